// A small level map for the tests of bank 3's collision routines, written
// straight into work RAM the way the level set-up leaves it: the column
// table (columns -3 to 336, multiples of the width), the cells of
// tile_map_buffer, and the scene's cell bounds. Cells not set are air.
#pragma once

#include <cstdint>
#include <vector>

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

struct Cell {
    int column;
    uint8_t row, value;
};

// put_map, then the cells given.
inline void put_cells(gb_context* c, const std::vector<Cell>& cells, uint16_t width = kWidth) {
    put_map(c, width);
    for (const Cell& k : cells) set_cell(c, k.column, k.row, k.value, width);
}

// A guest variable by its listing name (work-RAM bank 1 for 0xD000 on).
inline uint8_t named(const gb_context* t, const char* name) { return kit::ram(t, kit::guest_addr(name)); }
inline uint16_t named16(const gb_context* t, const char* name) { return kit::ram16(t, kit::guest_addr(name)); }
inline void set_named(gb_context* c, const char* name, uint8_t v) { kit::bus_write(c, kit::guest_addr(name), v); }
inline void set_named16(gb_context* c, const char* name, uint16_t v) { kit::bus_write16(c, kit::guest_addr(name), v); }

// The active object's box: x of its centre line, y of its feet, the
// position before the move, the body's height and half width.
struct Box {
    uint16_t x, y, start_x, start_y;
    uint8_t height, half;
};

inline uint8_t row_of(uint16_t y) { return static_cast<uint8_t>(y >> 4); }
inline uint8_t head_row_of(uint16_t y, uint8_t height) { return row_of(static_cast<uint16_t>(y - height)); }

// The box's position bytes only.
inline void put_position(gb_context* c, const Box& b) {
    kit::bus_write16(c, kit::guest_addr("object_x"), b.x);
    kit::bus_write16(c, kit::guest_addr("object_y"), b.y);
    kit::bus_write16(c, kit::guest_addr("collision_start_x"), b.start_x);
    kit::bus_write16(c, kit::guest_addr("collision_start_y"), b.start_y);
    kit::bus_write(c, kit::guest_addr("body_height"), b.height);
    kit::bus_write(c, kit::guest_addr("body_half_width"), b.half);
}

// The box with its rows and cells as the body box set-up leaves them, for
// a test of a routine that runs after it.
inline void put_box(gb_context* c, const Box& b, uint16_t width = kWidth) {
    put_position(c, b);
    const uint8_t feet = row_of(b.y), head = head_row_of(b.y, b.height);
    const uint8_t start_feet = row_of(b.start_y);
    const uint16_t left = static_cast<uint16_t>(b.x - b.half), right = static_cast<uint16_t>(b.x + b.half);
    kit::bus_write(c, kit::guest_addr("feet_row"), feet);
    kit::bus_write(c, kit::guest_addr("head_row"), head);
    kit::bus_write(c, kit::guest_addr("start_feet_row"), start_feet);
    kit::bus_write(c, kit::guest_addr("start_head_row"), head_row_of(b.start_y, b.height));
    kit::bus_write16(c, kit::guest_addr("feet_cell"), cell_address(b.x, feet, width));
    kit::bus_write16(c, kit::guest_addr("start_feet_cell"), cell_address(b.start_x, start_feet, width));
    kit::bus_write16(c, kit::guest_addr("feet_left_cell"), cell_address(left, feet, width));
    kit::bus_write16(c, kit::guest_addr("feet_right_cell"), cell_address(right, feet, width));
    kit::bus_write16(c, kit::guest_addr("head_left_cell"), cell_address(left, head, width));
    kit::bus_write16(c, kit::guest_addr("head_right_cell"), cell_address(right, head, width));
}

}  // namespace level_map
