// The synthetic cartridge of the home-bank tests as the kit builds it: the
// listings of banks 0 and 2 (guest/), the stand-ins of fixtures/ for the
// routines they reach elsewhere, the starting-lives and game-mode tables, the
// title graphics and the test levels. The tests run it (home_bank_image.h),
// and so do the benchmark and dorvex-kit-image, which writes it to a file.
#pragma once

#include <cstdint>
#include <vector>

#include "image_builder.h"
#include "test_levels.h"
#include "title_graphics.h"

namespace home_bank {

// initial_lives_table at 0x0AC9. No starting-lives setting (1-9) equals any
// of these bytes, so a test tells the table's value from the setting's.
constexpr uint8_t kLivesTable[3] = {0x4A, 0x5B, 0x6C};

// game_mode_vblank_table at 0x0E68, modes 0-10 (low byte first): mode 0 is
// the home bank's 0x0E7E, mode 4 its 0x0154, every other mode the bank-2
// stand-in at 02:7000, which notes the bank it is called with.
constexpr uint16_t kModeStandIn = 0x7000;
inline std::vector<uint8_t> game_mode_table() {
    std::vector<uint8_t> t;
    for (int mode = 0; mode <= 10; mode++) {
        const uint16_t routine = mode == 0 ? 0x0E7E : mode == 4 ? 0x0154 : kModeStandIn;
        t.push_back(static_cast<uint8_t>(routine & 0xFF));
        t.push_back(static_cast<uint8_t>(routine >> 8));
    }
    return t;
}

// The password record that the stand-in password check (03:7D11) reads:
// matched flag, scene, difficulty. Zero in the plain image (no match).
constexpr uint16_t kPasswordRecord = 0x7D40;

// The listings (banks 0, 2 and 3) with the boot's, the frame clock's and the player actor's
// stand-ins, the starting-lives table, the game-mode table and the title
// graphics, but no scene data and none of the scene stand-ins: for a test
// that brings its own scene table and its own stand-ins for what the scene
// set-up reaches.
inline kit::ImageBuilder base_builder() {
    kit::ImageBuilder b;
    b.listings({kit::guest_dir() + "/bank00", kit::guest_dir() + "/bank02", kit::guest_dir() + "/bank03"})
        .stand_ins({kit::fixture("home_bank_stand_ins.sm83"), kit::fixture("actor_stand_ins.sm83")})
        .patch("initial_lives_table", {kLivesTable[0], kLivesTable[1], kLivesTable[2]})
        .patch("game_mode_vblank_table", game_mode_table());
    title_graphics::add_to(b);
    return b;
}

// The home bank's listings with the stand-ins (the scene stand-ins, the
// bank-3 window tests that the spawner, the spawn lists and the despawn
// check reach, the fade-in's bank-6 step, and what game mode 4's set-up and
// frame reach), the starting-lives table and the test levels; tests add
// their own patches to it.
inline kit::ImageBuilder builder() {
    kit::ImageBuilder b = base_builder();
    b.stand_ins({kit::fixture("home_bank_scene_stand_ins.sm83"), kit::fixture("window_test_stand_ins.sm83"),
                 kit::fixture("palette_fade_step.sm83"), kit::fixture("mode4_scene_stand_ins.sm83")});
    test_levels::add_to(b);
    return b;
}

}  // namespace home_bank
