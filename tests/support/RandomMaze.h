#pragma once
// A random perfect maze of one-pixel corridors (the tests and the benchmarks
// fill it): white cells at every even column and row, black walls between
// them, and one white pixel opened between two cells wherever the maze joins
// them. The maze is dug by a depth-first walk from the top-left cell that
// turns at random (the recursive backtracker, without recursion), so every
// cell is reached by exactly one path. The same seed gives the same maze.

#include "platform/Surface.h"

#include <cstdint>
#include <vector>

namespace TestSupport {

inline Vb::Surface RandomMaze(int width, int height, std::uint32_t seed)
{
    Vb::Surface s(width, height, 0x000000);
    const int cols = (width + 1) / 2, rows = (height + 1) / 2;
    auto open = [&s](int x, int y) { s.image().setPixel(x, y, 0xFFFFFFFFu); };
    std::uint32_t v = seed;
    auto next = [&v](unsigned n) {
        v = v * 1103515245u + 12345u;
        return (v >> 16) % n;
    };
    std::vector<char> seen(std::size_t(cols) * std::size_t(rows), 0);
    std::vector<std::pair<int, int>> path{{0, 0}};
    seen[0] = 1;
    open(0, 0);
    const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
    while (!path.empty()) {
        const auto [cx, cy] = path.back();
        int choices[4], n = 0;
        for (int d = 0; d < 4; ++d) {
            const int nx = cx + dx[d], ny = cy + dy[d];
            if (nx >= 0 && ny >= 0 && nx < cols && ny < rows && !seen[std::size_t(ny) * std::size_t(cols) + std::size_t(nx)])
                choices[n++] = d;
        }
        if (n == 0) {
            path.pop_back();
            continue;
        }
        const int d = choices[next(unsigned(n))];
        const int nx = cx + dx[d], ny = cy + dy[d];
        seen[std::size_t(ny) * std::size_t(cols) + std::size_t(nx)] = 1;
        open(2 * cx + dx[d], 2 * cy + dy[d]);
        open(2 * nx, 2 * ny);
        path.push_back({nx, ny});
    }
    return s;
}

} // namespace TestSupport
