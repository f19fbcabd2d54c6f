// What a sprite grid writer leaves in shadow_oam, by the writers' rule: a
// grid of tile numbers (width bytes a row, 0 = no sprite), rows top to
// bottom and columns left to right on the screen (y + 8 per row, x + 8 per
// column), the orientation choosing which grid byte each place shows (bit 0
// mirrored left-right, bit 1 top-bottom), and a row begun only while the
// pointer's low byte is at most 0xA0 - 4 x width. A row count of 0 is 256;
// the top-bottom offset is (rows - 1) x width in 8 bits, as the writers
// compute it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace kit {

using OamEntry = std::array<uint8_t, 4>;  // y, x, tile, attribute

struct DrawnGrid {
    std::vector<OamEntry> entries;
    uint8_t rows_left = 0;
    uint16_t pointer = 0;
};

// `attribute`: the type record's attribute bits; the mirror bits are added.
inline DrawnGrid draw_grid(int width, int flip, uint8_t rows, const std::vector<uint8_t>& grid, uint8_t y, uint8_t x,
                           uint16_t pointer, uint8_t attribute) {
    DrawnGrid d;
    const uint8_t attr = static_cast<uint8_t>((flip << 5) | attribute);
    const int count = rows ? rows : 256;
    const int bottom = (static_cast<uint8_t>(rows - 1) * width) & 0xFF;
    for (int r = 0; r < count; ++r) {
        if ((pointer & 0xFF) > 0xA0 - 4 * width) {
            d.rows_left = static_cast<uint8_t>(count - r);
            break;
        }
        for (int c = 0; c < width; ++c) {
            int cell = 0;
            switch (flip) {
                case 0: cell = r * width + c; break;
                case 1: cell = r * width + width - 1 - c; break;
                case 2: cell = bottom - r * width + c; break;
                case 3: cell = bottom + width - 1 - r * width - c; break;
            }
            const uint8_t tile = grid.at(static_cast<size_t>(cell));
            if (tile) {
                d.entries.push_back({static_cast<uint8_t>(y + 8 * r), static_cast<uint8_t>(x + 8 * c), tile, attr});
                pointer = static_cast<uint16_t>(pointer + 4);
            }
        }
    }
    d.pointer = pointer;
    return d;
}

}  // namespace kit
