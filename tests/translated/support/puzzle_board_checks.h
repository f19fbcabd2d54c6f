// What a puzzle board looks like after its set-up or a move (game mode 2),
// for the tests of the puzzle: the cells a permutation with the empty
// marker where puzzle_column/puzzle_row say, and each cell's block of the
// background map (tile numbers in VRAM bank 0, attribute bytes in bank 1)
// equal to its piece's block of the picture that puzzle_image puts on the
// image.
#pragma once

#include <gtest/gtest.h>

#include <set>

#include "gb.h"
#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/puzzle_image.h"

namespace puzzle_checks {

// Byte (x, y) of the block of piece value v in the picture's 16-byte rows,
// with the 0x50 zero bytes the loader puts after each map.
inline int picture_offset(int v, int x, int y, int grid, int tiles) {
    return ((v / grid) * tiles + y) * 16 + (v % grid) * tiles + x;
}
inline u8 picture_tile_or_zero(int k) { return k < 256 ? puzzle_image::picture_tile(k) : 0; }
inline u8 picture_attribute_or_zero(int k) { return k < 256 ? puzzle_image::picture_attribute(k) : 0; }

// The cells: every piece once, the marker once, at puzzle_row x grid +
// puzzle_column. Returns the empty cell's index (-1 when missing).
inline int expect_permutation(const gb_context* t, int grid) {
    const u16 cells = kit::guest_addr("puzzle_cells");
    const int n = grid * grid;
    std::multiset<int> seen, want;
    int empty = -1;
    for (int i = 0; i < n; ++i) {
        const int v = kit::ram(t, static_cast<u16>(cells + i));
        seen.insert(v);
        if (v == n) empty = i;
        want.insert(i == n - 1 ? n : i);
    }
    EXPECT_EQ(seen, want) << "every piece once and the empty marker once";
    EXPECT_EQ(empty, kit::ram(t, kit::guest_addr("puzzle_row")) * grid + kit::ram(t, kit::guest_addr("puzzle_column")))
        << "the empty cell is puzzle_column/puzzle_row";
    return empty;
}

// Each cell's block of the background map at 0x9800 (tile numbers in VRAM
// bank 0, attribute bytes in bank 1) is its piece's, by puzzle_cells; and,
// when `buffer`, each cell's block of puzzle_board_tiles is the piece's that
// the set-up built it with (the solved order, the empty marker last: the
// moves redraw the map, not the buffer). Counts the wrong bytes.
inline int wrong_blocks(const gb_context* t, int grid, int tiles, bool buffer) {
    const u16 cells = kit::guest_addr("puzzle_cells");
    const u16 board = kit::guest_addr("puzzle_board_tiles");
    int wrong = 0;
    for (int r = 0; r < grid; ++r)
        for (int c = 0; c < grid; ++c) {
            const int index = r * grid + c;
            const int v = kit::ram(t, static_cast<u16>(cells + index));
            const int built = index == grid * grid - 1 ? grid * grid : index;
            for (int y = 0; y < tiles; ++y)
                for (int x = 0; x < tiles; ++x) {
                    const int k = picture_offset(v, x, y, grid, tiles);
                    const int row = r * tiles + y, column = c * tiles + x;
                    const u16 at = static_cast<u16>(0x9800 + row * 32 + column);
                    wrong += kit::vram(t, 0, at) != picture_tile_or_zero(k);
                    wrong += kit::vram(t, 1, at) != picture_attribute_or_zero(k);
                    if (buffer)
                        wrong += kit::ram(t, static_cast<u16>(board + row * 16 + column)) !=
                                 picture_tile_or_zero(picture_offset(built, x, y, grid, tiles));
                }
        }
    return wrong;
}

}  // namespace puzzle_checks
