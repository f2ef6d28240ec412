#!/usr/bin/env python3
"""Our effects beside ImageMagick's on the same pictures, giving the same pixels.

Each row pairs one of our card benchmarks (the menu effects, the paste menu
and the fills as the main window runs them) with an ImageMagick 6 command on
the same 560 x 360 pictures (`convert -bench N ... null:`). Before any timing
the script checks the pixels: our benchmark writes what one click leaves
(`card_bench --write-results`), ImageMagick writes its result as a bitmap, and
`compare -metric AE` counts the pixels that differ. A row whose pixels are not
the same is marked ~ (approximate) and the 'pixels' column says how many
differ and by how much at most; the legend under the table names each row's
command. Per-channel maps that ImageMagick has no exact operation for run as
an exact lookup table (`-clut` with the table our effect computes).

The two sides are timed in alternation: each repetition runs, row by row, our
benchmark (with the canvas copy beside it), ImageMagick's command and
ImageMagick's reading of each of the command's input pictures alone, the side
that goes first changing from one repetition to the next. Every figure is the
median over the repetitions of the figures of one repetition, so a machine
that is busy for a while slows both sides of a ratio alike.

ImageMagick's time per iteration includes reading its input pictures. Beside
each ratio the table prints it net of that reading: ImageMagick's time less
one read of each input picture of the command, each timed alone in the same
repetition. That is how far each operation is from the floor of reading the
pictures alone, not just from ImageMagick. 'IM' is the fastest of the thread
counts ImageMagick tries, 'IM 1' one thread, as ours runs.

Usage: bench/compare_imagemagick.py [build folder] [repetitions]   (default: build 5)
"""
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

FADE = 50  # the fade panel's start value: each channel halfway to white
ALPHA = 120  # the alphablend slider's first move: 120 of 255 toward the panel's colour (black)

# Our benchmark, ImageMagick's arguments (its pictures by name) and what the legend says of the pairing.
ROWS = [
    ("BM_Menu/Grijswaarden", ["card.bmp", "-grayscale", "Average"], "(R + G + B) / 3, rounded"),
    ("BM_Menu/Spiegelbeeld", ["card.bmp", "-flop"], "mirrored left to right"),
    ("BM_Menu/Rotatie180Graden", ["card.bmp", "-flip"], "the menu's rotation turns the card upside down"),
    ("BM_Menu/KleurwisselingBGR", ["card.bmp", "-color-matrix", "0 0 1 0 1 0 1 0 0"], "red and blue swapped"),
    ("BM_Menu/Sepia", ["card.bmp", "-grayscale", "Average", "sepia.ppm", "-interpolate", "Nearest", "-clut"],
     "grey, then our sepia tint of each grey as a lookup table (-sepia-tone is another tint)"),
    ("BM_Menu/Negatief", ["card.bmp", "-negate"], "255 - each channel"),
    ("BM_Menu/Pentekening",
     ["card.bmp", "(", "+clone", "-negate", "-background", "black", "-splice", "1x1", "-crop", "560x360+0+0",
      "+repage", ")", "-evaluate-sequence", "Or"],
     "the card OR the negative of itself moved one pixel right and down"),
    ("BM_Menu/Neoneffect", ["card.bmp", "neon.pgm", "-interpolate", "Nearest", "-clut"],
     "each channel |2 (255 - 3c)| / 5 * 3, as a lookup table"),
    ("BM_Menu/TransparantWestOost", ["card.bmp", "fade.pgm", "-interpolate", "Nearest", "-clut"],
     f"the fade over the whole card (band 100%) is even: each channel ((100 - {FADE}) 255 + {FADE} c) / 100 "
     f"rounded half to even, as a lookup table (-colorize {100 - FADE}% white rounds halves up)"),
    ("BM_Menu/Border20", ["card.bmp", "-raise", "21"], "ImageMagick's own bevel of 21 pixels, other shades"),
    ("BM_Main_AlphablendSliderMove", ["card.bmp", "-fill", "black", "-colorize", f"{ALPHA / 2.55:.7f}%"],
     f"the card blended {ALPHA} of 255 toward black"),
    ("BM_Menu/GradientTop", ["-size", "560x360", "gradient:#FEFEFE-#010101"],
     "our gradient is drawn in bars of whole twips; ImageMagick's runs smoothly"),
    ("BM_Menu/GradientLinks", ["-size", "560x360", "-define", "gradient:direction=East", "gradient:#FEFEFE-#010101"],
     "the same from the left"),
    ("BM_Menu/GradientCirculair",
     ["-size", "560x360", "-define", "gradient:extent=Diagonal", "radial-gradient:#010101-#FEFEFE"],
     "our 255 filled circles beside a smooth radial gradient"),
    ("BM_Menu/GradientCirculairPen2",
     ["-size", "560x360", "-define", "gradient:extent=Diagonal", "radial-gradient:#010101-#FEFEFE"],
     "the circles with outlines 2 pixels wide"),
    ("BM_Menu/GradientCirculairPen9",
     ["-size", "560x360", "-define", "gradient:extent=Diagonal", "radial-gradient:#010101-#FEFEFE"],
     "the circles with outlines 9 pixels wide"),
    ("BM_Menu/RotatieSchuif", ["-size", "560x360", "-define", "gradient:angle=45", "gradient:#FEFEFE-#010101"],
     "a gradient at 45 degrees, spread differently over the card"),
    ("BM_Paste_Normaal", ["card.bmp", "object.bmp", "-geometry", "+1+1", "-composite"], "the object copied at (1, 1)"),
    ("BM_Paste_Transparant",
     ["card.bmp", "(", "object.bmp", "-background", "white", "-splice", "1x1", "-extent", "560x360", ")",
      "-evaluate-sequence", "And"],
     "the card AND the object at (1, 1)"),
    ("BM_Paste_ZonderAchtergrond",
     ["card.bmp", "(", "object.bmp", "-transparent", "white", ")", "-geometry", "+1+1", "-composite"],
     "the object's white left out"),
    ("BM_Paste_FlipHorizontaal", ["object.bmp", "-flop"], "the floating object mirrored"),
    ("BM_Paste_FlipVertikaal", ["object.bmp", "-flip"], "the floating object upside down"),
    ("BM_Paste_Negatief", ["object.bmp", "-negate"], "the floating object's negative"),
    ("BM_FloodFillTool_Maze", ["maze.bmp", "-fill", "red", "-draw", "color 0,0 floodfill"],
     "the white corridor filled red from (0, 0)"),
    ("BM_FloodFill_MazeBorderMode",
     ["maze.bmp", "-fill", "red", "-bordercolor", "black", "-draw", "color 0,0 filltoborder"],
     "filled red up to the black walls"),
] + [row for seed in (1, 2, 3) for row in (
    (f"BM_FloodFillTool_RandomMaze/{seed}", [f"maze{seed}.bmp", "-fill", "red", "-draw", "color 0,0 floodfill"],
     "the random maze's corridors filled red from (0, 0)"),
    (f"BM_FloodFill_RandomMazeBorderMode/{seed}",
     [f"maze{seed}.bmp", "-fill", "red", "-bordercolor", "black", "-draw", "color 0,0 filltoborder"],
     "filled red up to the black walls"),
)]
BASELINE = "BM_Baseline_CanvasCopy"
ITERATIONS = "20"
PICTURES = {"card.bmp", "object.bmp", "maze.bmp", "maze1.bmp", "maze2.bmp", "maze3.bmp",
            "neon.pgm", "fade.pgm", "sepia.ppm"}


def half_even(n, d):
    """n / d rounded half to even, as the program's whole-number rounding does."""
    q, r = divmod(n, d)
    return q + 1 if 2 * r > d or (2 * r == d and q % 2 == 1) else q


def lookup_tables(folder):
    """The tables our per-channel effects compute, as 256 x 1 pictures for -clut."""
    def grey(name, table):
        with open(os.path.join(folder, name), "wb") as f:
            f.write(b"P5\n256 1\n255\n" + bytes(table))
    grey("neon.pgm", (min(255, (36 * abs(85 - c) + 5) // 10) for c in range(256)))
    grey("fade.pgm", (half_even((100 - FADE) * 255 + FADE * c, 100) for c in range(256)))
    # The sepia tint of a grey g: red g; green |g - 40|, or 0 above red; blue |g - 80|, or 0 above green.
    sepia = bytearray()
    for g in range(256):
        green = abs(g - 40) if abs(g - 40) <= g else 0
        sepia += bytes((g, green, abs(g - 80) if abs(g - 80) <= green else 0))
    with open(os.path.join(folder, "sepia.ppm"), "wb") as f:
        f.write(b"P6\n256 1\n255\n" + bytes(sepia))


def arguments(folder, args):
    return [os.path.join(folder, a) if a in PICTURES else a for a in args]


def inputs(args):
    return [a for a in args if a in PICTURES]


def result_file(folder, name):
    return os.path.join(folder, name.replace("/", "_") + ".png")


def pixels(folder, name, args):
    """How many pixels of ImageMagick's result differ from ours and by how much at most (0..255); None when unknown."""
    ours_file = result_file(folder, name)
    theirs = os.path.join(folder, "imagemagick.bmp")
    if not os.path.exists(ours_file):
        return None
    made = subprocess.run(["convert"] + arguments(folder, args) + ["BMP3:" + theirs], capture_output=True, text=True)
    if made.returncode != 0:
        return None

    def metric(m):
        run = subprocess.run(["compare", "-metric", m, ours_file, theirs, "null:"], capture_output=True, text=True)
        found = re.match(r"\s*([0-9.e+]+)(?:\s*\(([0-9.e+-]+)\))?", run.stderr)
        return None if found is None else float(found.group(2) if found.group(2) else found.group(1))
    differ, peak = metric("AE"), metric("PAE")
    if differ is None or peak is None:
        return None
    return int(differ), round(peak * 255)


def ours(bench, folder, name):
    """Our time and the canvas copy's, in nanoseconds, from one short run of the benchmark beside the copy."""
    pattern = "^(" + re.escape(BASELINE) + "|" + re.escape(name) + ")$"
    result = os.path.join(folder, "ours.json")
    subprocess.run([bench, "--benchmark_filter=" + pattern, "--benchmark_min_time=0.05",
                    "--benchmark_out=" + result, "--benchmark_out_format=json"],
                   check=True, capture_output=True, text=True)
    scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}
    with open(result) as f:
        times = {b["name"]: b["real_time"] * scale[b["time_unit"]] for b in json.load(f)["benchmarks"]}
    return times[name], times[BASELINE]


def imagemagick(folder, args):
    """ImageMagick's time per iteration in nanoseconds: the fastest thread count and one thread."""
    command = ["convert", "-bench", ITERATIONS] + arguments(folder, args) + ["null:"]
    run = subprocess.run(command, capture_output=True, text=True)
    if run.returncode != 0 or "unrecognized" in run.stderr:
        return None
    ips = {int(t): float(v) for t, v in re.findall(r"Performance\[(\d+)\]: \d+i ([0-9.]+)ips", run.stderr)}
    if not ips:
        return None
    return 1e9 / max(ips.values()), 1e9 / ips.get(1, min(ips.values()))


def measure(bench, folder, rows, repetitions):
    """Per row, one sample a repetition: (ours, copy, ImageMagick (best, one), the reads of its inputs)."""
    samples = {name: [] for name, _, _ in rows}
    for rep in range(repetitions):
        for name, args, _ in rows:
            def our_side():
                return ours(bench, folder, name)

            def their_side():
                im = imagemagick(folder, args)
                reads = [imagemagick(folder, [picture]) for picture in inputs(args)]
                return im, reads
            if rep % 2 == 0:
                t, copy = our_side()
                im, reads = their_side()
            else:
                im, reads = their_side()
                t, copy = our_side()
            if im is not None and None not in reads:
                samples[name].append((t, copy, im, reads))
        print(f"  repetition {rep + 1} of {repetitions} done", file=sys.stderr)
    return samples


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    repetitions = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    bench = os.path.join(build, "bench", "card_bench")
    if shutil.which("convert") is None or shutil.which("compare") is None:
        print("ImageMagick (convert, compare) is not installed: nothing to compare.")
        return 0
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([bench, "--write-pictures", folder], check=True, capture_output=True)
        # An older card_bench writes no results: every row is then unverified.
        subprocess.run([bench, "--write-results", folder], capture_output=True)
        lookup_tables(folder)
        verdicts = {name: pixels(folder, name, args) for name, args, _ in ROWS}
        samples = measure(bench, folder, ROWS, repetitions)

    med = statistics.median
    copies = [s[1] for rows in samples.values() for s in rows]
    print(f"One copy of the 560 x 360 canvas: {med(copies) / 1e3:.1f} us (median). ImageMagick: convert -bench "
          f"{ITERATIONS}; {repetitions} repetitions, the two sides in alternation, medians; 'net' leaves out one read "
          f"of each input picture (the 'read' columns, their sum).")
    print(f"{'operation':38} {'pixels':>12} {'ours us':>8} {'x copy':>7} {'IM us':>8} {'read us':>8} "
          f"{'IM / ours':>10} {'net':>7} {'IM 1 us':>8} {'read 1 us':>9} {'IM 1 / ours':>11} {'net':>7}")
    for name, args, _ in ROWS:
        rows = samples[name]
        verdict = verdicts[name]
        same = verdict is not None and verdict[0] == 0
        shown = "same" if same else "unchecked" if verdict is None else f"{verdict[0]} ±{verdict[1]}"
        label = ("" if same else "~") + name
        if not rows:
            print(f"{label:38} {shown:>12} {'-':>8}")
            continue
        t = med([s[0] for s in rows])
        x_copy = med([s[0] / s[1] for s in rows])
        best, one = med([s[2][0] for s in rows]), med([s[2][1] for s in rows])
        read_best, read_one = med([sum(r[0] for r in s[3]) for s in rows]), med([sum(r[1] for r in s[3]) for s in rows])

        def ratio(k):
            return med([s[2][k] / s[0] for s in rows])

        def net(k):
            value = med([(s[2][k] - sum(r[k] for r in s[3])) / s[0] for s in rows])
            return f"{value:6.1f}x" if value > 0 else f"{'~0':>7}"
        print(f"{label:38} {shown:>12} {t / 1e3:8.1f} {x_copy:7.1f} {best / 1e3:8.1f} {read_best / 1e3:8.1f} "
              f"{ratio(0):9.1f}x {net(0)} {one / 1e3:8.1f} {read_one / 1e3:9.1f} {ratio(1):10.1f}x {net(1)}")
    print("\n'pixels': same, or how many of ImageMagick's pixels differ from ours and by how much at most "
          "(~ marks such a row).\nImageMagick's commands:")
    for name, args, note in ROWS:
        shown = " ".join(f"'{a}'" if " " in a or a in "()" else a for a in args)
        print(f"  {name:36} convert {shown}\n  {'':36}   {note}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
