#!/usr/bin/env python3
"""Our effects beside ImageMagick's on the same pictures.

Runs the card benchmarks of the menu effects, the paste menu and the fill as
the main window runs them, then ImageMagick 6 (`convert ... -bench N ...
null:`) on the same 560 x 360 pictures, and prints per operation our time,
ImageMagick's time per iteration (the fastest of the thread counts it tries,
and with one thread, as ours runs) and how many times faster we are than each.
Operations that ImageMagick has no single form for are left out; a few are its
nearest equivalent (marked ~).

ImageMagick's time per iteration includes reading its input pictures. Beside
each ratio the table prints it net of that reading (ImageMagick's time for
reading the same pictures without the operation, the least of three runs,
taken off first): how far each operation is from the floor of reading the BMP
alone, not just from ImageMagick.
The neon effect runs in ImageMagick as an exact lookup table (`-clut` with the
table our effect computes, which gives our pixels), not as an interpreted `-fx`.

Usage: bench/compare_imagemagick.py [build folder]   (default: build)
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

# Our benchmark, the input pictures of ImageMagick's command and its operations.
PAIRS = [
    ("BM_Menu/Grijswaarden", ["card.bmp"], ["-colorspace", "gray"], ""),
    ("BM_Menu/Spiegelbeeld", ["card.bmp"], ["-flop"], ""),
    ("BM_Menu/Rotatie180Graden", ["card.bmp"], ["-flip"], ""),
    ("BM_Menu/KleurwisselingBGR", ["card.bmp"], ["-color-matrix", "0 0 1 0 1 0 1 0 0"], ""),
    ("BM_Menu/Sepia", ["card.bmp"], ["-sepia-tone", "80%"], "~"),
    ("BM_Menu/Negatief", ["card.bmp"], ["-negate"], ""),
    ("BM_Menu/Pentekening", ["card.bmp"],
     ["(", "+clone", "-roll", "+1+1", "-negate", ")", "-compose", "Lighten", "-composite"], "~"),
    ("BM_Menu/Neoneffect", ["card.bmp", "neon.pgm"], ["-interpolate", "Integer", "-clut"], ""),
    ("BM_Menu/TransparantWestOost", ["card.bmp"], ["-fill", "white", "-colorize", "50%"], ""),
    ("BM_Menu/Border20", ["card.bmp"], ["-raise", "21"], "~"),
    ("BM_Main_AlphablendSliderMove", ["card.bmp"], ["-fill", "black", "-colorize", "47%"], ""),
    ("BM_Menu/GradientTop", [], ["-size", "560x360", "gradient:#FEFEFE-#010101"], ""),
    ("BM_Menu/GradientLinks", [],
     ["-size", "560x360", "-define", "gradient:direction=East", "gradient:#FEFEFE-#010101"], ""),
    ("BM_Menu/GradientCirculair", [], ["-size", "560x360", "radial-gradient:#010101-#FEFEFE"], "~"),
    ("BM_Menu/GradientCirculairPen2", [], ["-size", "560x360", "radial-gradient:#010101-#FEFEFE"], "~"),
    ("BM_Menu/GradientCirculairPen9", [], ["-size", "560x360", "radial-gradient:#010101-#FEFEFE"], "~"),
    ("BM_Menu/RotatieSchuif", [],
     ["-size", "560x360", "-define", "gradient:angle=45", "gradient:#FEFEFE-#010101"], ""),
    ("BM_Paste_Normaal", ["card.bmp", "object.bmp"], ["-geometry", "+1+1", "-composite"], ""),
    ("BM_Paste_Transparant", ["card.bmp", "object.bmp"],
     ["-geometry", "+1+1", "-compose", "Multiply", "-composite"], "~"),
    ("BM_Paste_ZonderAchtergrond", ["card.bmp"],
     ["(", "object.bmp", "-transparent", "white", ")", "-geometry", "+1+1", "-composite"], ""),
    ("BM_Paste_FlipHorizontaal", ["object.bmp"], ["-flop"], ""),
    ("BM_Paste_FlipVertikaal", ["object.bmp"], ["-flip"], ""),
    ("BM_Paste_Negatief", ["object.bmp"], ["-negate"], ""),
    ("BM_FloodFillTool_Maze", ["maze.bmp"], ["-fill", "red", "-draw", "color 0,0 floodfill"], ""),
    ("BM_FloodFill_MazeBorderMode", ["maze.bmp"],
     ["-fill", "red", "-bordercolor", "black", "-draw", "color 0,0 filltoborder"], ""),
] + [row for seed in (1, 2, 3) for row in (
    (f"BM_FloodFillTool_RandomMaze/{seed}", [f"maze{seed}.bmp"], ["-fill", "red", "-draw", "color 0,0 floodfill"], ""),
    (f"BM_FloodFill_RandomMazeBorderMode/{seed}", [f"maze{seed}.bmp"],
     ["-fill", "red", "-bordercolor", "black", "-draw", "color 0,0 filltoborder"], ""),
)]
BASELINE = "BM_Baseline_CanvasCopy"
ITERATIONS = "20"


def ours(bench, folder):
    """Median real time in nanoseconds of each benchmark of PAIRS and the baseline."""
    names = [BASELINE] + [p[0] for p in PAIRS]
    pattern = "^(" + "|".join(re.escape(n) for n in names) + ")$"
    result = os.path.join(folder, "ours.json")
    subprocess.run([bench, "--benchmark_filter=" + pattern, "--benchmark_out=" + result,
                    "--benchmark_out_format=json", "--benchmark_repetitions=5",
                    "--benchmark_report_aggregates_only=true"],
                   check=True, capture_output=True, text=True)
    scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}
    times = {}
    with open(result) as f:
        report = json.load(f)
    for b in report["benchmarks"]:
        if b.get("aggregate_name") == "median":
            times[b["run_name"]] = b["real_time"] * scale[b["time_unit"]]
    return times


def neon_table(folder):
    """The neon effect's lookup table as a 256 x 1 grey picture: each channel c
    becomes (36 |85 - c| + 5) div 10, at most 255, as the effect computes it."""
    table = bytes(min(255, (36 * abs(85 - c) + 5) // 10) for c in range(256))
    with open(os.path.join(folder, "neon.pgm"), "wb") as f:
        f.write(b"P5\n256 1\n255\n" + table)


def imagemagick(folder, inputs, operations):
    """ImageMagick's time per iteration in nanoseconds: the fastest thread count and one thread."""
    pictures = {name for _, ins, _, _ in PAIRS for name in ins} | {"object.bmp"}
    operations = [os.path.join(folder, o) if o in pictures else o for o in operations]
    command = ["convert"] + [os.path.join(folder, i) for i in inputs] + ["-bench", ITERATIONS] + operations + ["null:"]
    run = subprocess.run(command, capture_output=True, text=True)
    if run.returncode != 0 or "unrecognized" in run.stderr:
        return None
    ips = {int(t): float(v) for t, v in re.findall(r"Performance\[(\d+)\]: \d+i ([0-9.]+)ips", run.stderr)}
    if not ips:
        return None
    return 1e9 / max(ips.values()), 1e9 / ips.get(1, min(ips.values()))


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    bench = os.path.join(build, "bench", "card_bench")
    if shutil.which("convert") is None:
        print("ImageMagick (convert) is not installed: nothing to compare.")
        return 0
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([bench, "--write-pictures", folder], check=True)
        neon_table(folder)
        times = ours(bench, folder)
        base = times[BASELINE]
        reading = {}  # ImageMagick's time for reading each set of inputs alone
        print(f"One copy of the 560 x 360 canvas: {base / 1e3:.1f} us. ImageMagick: convert ... -bench {ITERATIONS}; "
              f"'net' leaves out its reading of the input pictures (the 'read' columns).")
        print(f"{'operation':38} {'ours us':>8} {'x copy':>7} {'IM us':>8} {'read us':>8} {'IM / ours':>10} {'net':>7} "
              f"{'IM 1 us':>8} {'read 1 us':>9} {'IM 1 / ours':>11} {'net':>7}")
        for name, inputs, operations, mark in PAIRS:
            im = imagemagick(folder, inputs, operations)
            if name not in times or im is None:
                print(f"{name:38} {'-':>8}")
                continue
            key = tuple(inputs)
            if key not in reading:
                # The least of three runs: reading alone is short, and a busy machine only adds to it.
                runs = [imagemagick(folder, inputs, []) for _ in range(3)] if inputs else []
                runs = [r for r in runs if r]
                reading[key] = (min(r[0] for r in runs), min(r[1] for r in runs)) if runs else (0.0, 0.0)
            t = times[name]
            best, one = im
            read_best, read_one = reading[key]

            def net(gross, read):
                return f"{(gross - read) / t:6.1f}x" if gross > read else f"{'~0':>7}"

            print(f"{mark + name:38} {t / 1e3:8.1f} {t / base:7.1f} {best / 1e3:8.1f} {read_best / 1e3:8.1f} "
                  f"{best / t:9.1f}x {net(best, read_best)} {one / 1e3:8.1f} {read_one / 1e3:9.1f} "
                  f"{one / t:10.1f}x {net(one, read_one)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
