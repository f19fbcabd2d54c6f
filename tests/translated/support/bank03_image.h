// The image of the tests of bank 3's map set-up and collision: the
// home-bank listings (banks 0, 1, 2, 3 and 6, bank 6's player damage among
// them) with fixtures/map_collision_stand_ins.sm83 (the tile set-up's first
// bytes; bank 4's block copy is its listing)
// and ten rows of surface_profile_table: row 0 the heights 15 down to 0
// with no surface (0x80) in column 5, the other rows distinct values,
// negative ones (the surface in the cell above) in column 15.
#pragma once

#include <cstdint>
#include <vector>

#include "gb.h"
#include "guest_memory.h"
#include "home_bank_builder.h"
#include "image_builder.h"

namespace bank03 {

inline uint8_t profile(int row, int column) {
    if (row == 0) return column == 5 ? 0x80 : static_cast<uint8_t>(15 - column);
    if (column == 15) return static_cast<uint8_t>(0x100 - row);
    return static_cast<uint8_t>((row * 3 + column) & 0x0F);
}

inline std::vector<uint8_t> profile_table() {
    std::vector<uint8_t> t;
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 16; ++c) t.push_back(profile(r, c));
    return t;
}

inline const kit::BuiltImage& image() {
    static const kit::BuiltImage img = home_bank::base_builder()
                                           .stand_ins({kit::fixture("map_collision_stand_ins.sm83")})
                                           .patch("surface_profile_table", profile_table())
                                           .build();
    return img;
}

// Bank 3 mapped the game's way, work-RAM bank 1, interrupts off.
inline void map_bank3(gb_context* c) {
    kit::map_rom_bank(c, 3);
    kit::map_wram_bank(c, 1);
    c->ime = 0;
}

}  // namespace bank03
