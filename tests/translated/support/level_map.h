// A small level map for the tests of bank 3's collision routines, written
// straight into work RAM the way the level set-up leaves it: the column
// table (columns -3 to 336, multiples of the width), the cells of
// tile_map_buffer, and the scene's cell bounds. Cells not set are air.
#pragma once

#include <cstdint>

#include "gb.h"
#include "guest_memory.h"
#include "guest_names.h"

namespace level_map {

// A cell value that is neither a slope, a wall nor a floor.
constexpr uint8_t kAir = 0x60;
// The scene's bounds: walls and ceilings 0x30-0x3F, floors 0x30-0x4F.
constexpr uint8_t kSolidLow = 0x30, kSolidHigh = 0x3F, kFloorHigh = 0x4F;
constexpr uint8_t kWall = 0x30, kFloorOnly = 0x48;
constexpr uint16_t kWidth = 0x20;  // cells per column
constexpr int kColumns = 24;       // columns the tests fill (the rest stays as it was)

inline uint16_t map_base() { return kit::guest_addr("tile_map_buffer"); }
inline uint16_t column_table() { return kit::guest_addr("map_column_offsets"); }

// The column of pixel x as the table is read: x >> 4 of the 16-bit value,
// the guard columns -3 to -1 for x from -48 to -1.
inline int column_of(uint16_t x) { return static_cast<int16_t>(x) >> 4; }
inline uint16_t column_offset(int column, uint16_t width = kWidth) { return static_cast<uint16_t>(column * width); }
inline uint16_t cell_address(uint16_t x, uint8_t row, uint16_t width = kWidth) {
    return static_cast<uint16_t>(map_base() + column_offset(column_of(x), width) + row);
}

// The table for `width`, the first kColumns columns all air (at most the
// 0xF00 bytes up to the metatile tables), the bounds.
inline void put_map(gb_context* c, uint16_t width = kWidth) {
    kit::bus_write16(c, kit::guest_addr("scene_map_number"), width);
    for (int col = -3; col <= 336; ++col)
        kit::bus_write16(c, static_cast<uint16_t>(column_table() + 2 * col), column_offset(col, width));
    const int cells = kColumns * width < 0xF00 ? kColumns * width : 0xF00;  // below metatile_tiles
    for (int i = 0; i < cells; ++i) kit::bus_write(c, static_cast<uint16_t>(map_base() + i), kAir);
    kit::bus_write(c, kit::guest_addr("solid_cell_low"), kSolidLow);
    kit::bus_write(c, kit::guest_addr("solid_cell_high"), kSolidHigh);
    kit::bus_write(c, kit::guest_addr("floor_cell_high"), kFloorHigh);
}

inline void set_cell(gb_context* c, int column, uint8_t row, uint8_t value, uint16_t width = kWidth) {
    kit::bus_write(c, static_cast<uint16_t>(map_base() + column_offset(column, width) + row), value);
}

}  // namespace level_map
