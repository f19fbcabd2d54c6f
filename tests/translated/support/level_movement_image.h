// The image of the tests of bank 2's level movement code and bank 3's
// animation pick: the home-bank one with fixtures/level_movement_stand_ins.sm83
// (scene 0x17's frame driver) and fixtures/cell_lookup_stand_in.sm83 (bank
// 4's cell lookup over a one-row map at 0xC835).
#pragma once

#include "support/home_bank_image.h"

namespace level_movement {

inline const kit::BuiltImage& image() {
    static const kit::BuiltImage img =
        home_bank::builder()
            .without_listing("map_cell_probes.sm83")  // the stand-in cell lookup stands for bank 4's
            .stand_ins({kit::fixture("level_movement_stand_ins.sm83"), kit::fixture("cell_lookup_stand_in.sm83")})
            .build();
    return img;
}

// What the stand-ins note.
constexpr uint16_t kCellMap = 0xC835, kCellAddress = 0xFFE9;

}  // namespace level_movement
