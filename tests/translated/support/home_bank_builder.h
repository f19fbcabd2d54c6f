// The synthetic cartridge of the home-bank tests as the kit builds it: the
// listings of banks 0, 1, 2, 3, 4, 6 and 0x0F (guest/), the stand-ins of fixtures/
// for the routines they reach elsewhere, the starting-lives and game-mode
// tables, the title graphics, the sound driver's tables and quiet music
// (sound_driver_data.h) and the test levels. The tests run it (home_bank_image.h),
// and so do the benchmark and dorvex-kit-image, which writes it to a file.
#pragma once

#include <cstdint>
#include <vector>

#include "course_data.h"
#include "image_builder.h"
#include "sound_driver_data.h"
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

// frame_shape_table at 0x16B9: rows, columns per shape index 0-2 (4 x 4,
// 2 x 3, 3 x 5). Every staging of an actor frame copies rows x columns
// attribute bytes, so the shape of each index a test stages is given.
const std::vector<uint8_t> kFrameShapes = {4, 4, 2, 3, 3, 5};
// frame_attribute_table (08:56F0, 16 bytes per frame id) for the ids 0-0x10:
// byte k of id's row, all bytes of a row distinct and unlike the other rows'.
constexpr uint16_t kAttributeRows = 0x11;
inline uint8_t frame_attribute_byte(uint16_t id, int k) {
    return static_cast<uint8_t>((id * 16 + k) * 7 + id / 16 + 1);
}
// Both tables into an image.
inline void add_frame_attributes(kit::ImageBuilder& b) {
    std::vector<uint8_t> rows;
    for (uint16_t id = 0; id < kAttributeRows; ++id)
        for (int k = 0; k < 16; ++k) rows.push_back(frame_attribute_byte(id, k));
    b.patch("frame_shape_table", kFrameShapes).patch("frame_attribute_table", rows);
}

// The password record that the stand-in password check (03:7D11) reads:
// matched flag, scene, difficulty. Zero in the plain image (no match).
constexpr uint16_t kPasswordRecord = 0x7D40;

// The listings with the boot's, the frame clock's and the player actor's
// stand-ins, the starting-lives table, the game-mode table, the title
// graphics, the sound driver's data and the actor frames' shapes and
// attribute rows, but no scene
// data and none of the scene stand-ins: for a test that brings its own scene
// table and its own stand-ins for what the scene set-up reaches.
inline kit::ImageBuilder base_builder() {
    kit::ImageBuilder b;
    b.listings({kit::guest_dir() + "/bank00", kit::guest_dir() + "/bank01", kit::guest_dir() + "/bank02",
                kit::guest_dir() + "/bank03", kit::guest_dir() + "/bank04", kit::guest_dir() + "/bank06",
                kit::guest_dir() + "/bank0f"})
        .stand_ins({kit::fixture("home_bank_stand_ins.sm83"), kit::fixture("actor_stand_ins.sm83")})
        .patch("initial_lives_table", {kLivesTable[0], kLivesTable[1], kLivesTable[2]})
        .patch("game_mode_vblank_table", game_mode_table());
    title_graphics::add_to(b);
    sound_data::add_to(b);
    add_frame_attributes(b);
    return b;
}

// The home bank's listings with the stand-ins (the scene stand-ins and what
// game mode 4's set-up and frame reach), the starting-lives table, the test
// levels and game mode 3's data (course_data.h); tests add their own patches to it.
inline kit::ImageBuilder builder() {
    kit::ImageBuilder b = base_builder();
    b.stand_ins({kit::fixture("home_bank_scene_stand_ins.sm83"), kit::fixture("mode4_scene_stand_ins.sm83"),
                  kit::fixture("window_panel_head.sm83")});
    test_levels::add_to(b);
    course_data::add_to(b);
    return b;
}

}  // namespace home_bank
