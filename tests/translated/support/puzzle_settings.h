// The sliding puzzle's settings as its set-up leaves them for a grid size
// and a piece size (game mode 2): the tests of the puzzle's routines put a
// board in place with them.
#pragma once

#include "gb.h"
#include "support/guest_memory.h"
#include "support/guest_names.h"

namespace kit {

inline void put_puzzle_settings(gb_context* m, u8 grid, u8 tiles) {
    bus_write(m, guest_addr("puzzle_grid_size"), grid);
    bus_write(m, guest_addr("puzzle_piece_tiles"), tiles);
    bus_write(m, guest_addr("puzzle_piece_pixels"), static_cast<u8>(8 * tiles));
    bus_write(m, guest_addr("puzzle_cell_count"), static_cast<u8>(grid * grid));
    bus_write(m, guest_addr("puzzle_row_stride"), static_cast<u8>(16 * tiles));
}

}  // namespace kit
