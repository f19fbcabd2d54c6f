// The image of the tests of bank 1's player damage and input routines: the
// home-bank one with fixtures/player_damage_stand_ins.sm83 (the drop's map
// lookup 04:429C notes the point it was given and names test cells), and
// their lockstep runs,
// which print each relied-on span's native count.
#pragma once

#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/home_bank_image.h"
#include "support/routine_lockstep.h"

namespace player_damage {

// The map lookup's notes: the object's y and x, its calls; the column
// count it hands back; the test cells it names.
constexpr uint16_t kLookupY = 0xCB62, kLookupX = 0xCB64, kLookupCalls = 0xCB66, kLookupColumns = 0xCB67,
                   kCells = 0xCB70;

inline const kit::BuiltImage& image() {
    static const kit::BuiltImage built =
        home_bank::builder()
            .without_listing("map_cell_probes.sm83")  // the stand-in drop cells stand for bank 4's probe
            .stand_ins({kit::fixture("player_damage_stand_ins.sm83"), kit::fixture("cell_lookup_stand_in.sm83")})
            .build();
    return built;
}

// The call in lockstep; every span it relies on ran natively.
inline void lockstep(const kit::RoutineCall& call) {
    const kit::RoutineRun run = kit::run_routine_lockstep(image(), call);
    std::cout << "lockstep from " << std::hex << call.entry << std::dec << ":";
    for (const std::string& span : call.spans) {
        EXPECT_GT(run.counted.native_in(span), 0u) << span;
        std::cout << " " << span << " " << run.counted.native_in(span);
    }
    std::cout << " native, " << run.counted.interpreted << " interpreted\n";
}

}  // namespace player_damage
