// The image of the tests of bank 2's level movement code and bank 3's
// animation pick: the home-bank one with fixtures/level_movement_stand_ins.sm83
// (scene 0x17's frame driver); bank 4's cell lookup is the shared image's
// stand-in over a one-row map at 0xC835 (fixtures/cell_lookup_stand_in.sm83).
#pragma once

#include "support/home_bank_image.h"

namespace level_movement {

inline const kit::BuiltImage& image() {
    static const kit::BuiltImage img =
        home_bank::builder()
            .stand_ins({kit::fixture("level_movement_stand_ins.sm83")})
            .build();
    return img;
}

// What the stand-ins note.
constexpr uint16_t kCellMap = 0xC835, kCellAddress = 0xFFE9;

}  // namespace level_movement
