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
#include "screen_graphics.h"
#include "title_graphics.h"

namespace home_bank {

// initial_lives_table at 0x0AC9. No starting-lives setting (1-9) equals any
// of these bytes, so a test tells the table's value from the setting's.
constexpr uint8_t kLivesTable[3] = {0x4A, 0x5B, 0x6C};

// game_mode_vblank_table at 0x0E68, modes 0-10 (low byte first): the home
// bank's 0x0E7E, the level routine 0x0E92, 0x0154 and 0x2CB6, bank 2's
// routines of modes 3, 5, 6, 7, 9 and 10, and the puzzle's 02:677C (the
// puzzle images put their own stand-in there).
inline std::vector<uint8_t> game_mode_table() {
    const uint16_t routines[11] = {0x0E7E, 0x0E92, 0x677C, 0x7AD4, 0x0154, 0x7B85,
                                   0x7BA4, 0x7B14, 0x2CB6, 0x7BCA, 0x7C26};
    std::vector<uint8_t> t;
    for (uint16_t routine : routines) {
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

// The password table that the password check (03:7D11) searches: records
// of five symbols, difficulty and scene, ended by 0xFF. The plain image's
// table is the end marker alone (no code matches: scene 0).
inline std::vector<uint8_t> password_table(const std::vector<std::vector<uint8_t>>& records) {
    std::vector<uint8_t> t;
    for (const std::vector<uint8_t>& r : records) t.insert(t.end(), r.begin(), r.end());
    t.push_back(0xFF);
    return t;
}

// The start-up screens' listing (the text-variant choice 03:7696, the
// title 03:7764 and their menus) and the picture screens' (03:7E86, the
// message and game-over screens' show-and-wait step, and 03:7EB2): the
// shared images run them, so a boot walks through the real screens with new
// presses of Start (boot_presses.h). A test that puts its own stand-in at one
// of them takes the listing out.
constexpr const char* kStartUpScreens = "title_screens.sm83";
constexpr const char* kPictureScreens = "picture_screens.sm83";

// Bank 4's map cell probes (04:429C-435D), which the scene images leave out for a stand-in
// cell lookup over a one-row map at 0xC835; bank 4's own tests put the
// listing back and take the stand-in out.
constexpr const char* kCellProbes = "map_cell_probes.sm83";
constexpr const char* kCellLookup = "cell_lookup_stand_in.sm83";
// Game mode 3's per-scene routine at 02:6933 (counting passes at 0xDAEF).
constexpr const char* kMode3Routine = "mode3_routine_stand_in.sm83";
// The two passage checks the player logic far-calls (04:4048 and, through
// the patched low byte at 01:652A, 04:4047): returns. The passage tests
// take the file out and run the real checks.
constexpr const char* kPassageCalls = "passage_call_stand_ins.sm83";
constexpr const char* kFarCallLowByte = "the low byte of the far call at 01:6529";

// The listings with the boot's and the frame clock's stand-ins, the
// starting-lives table, the game-mode table, the title graphics, the sound
// driver's data and the actor frames' shapes and attribute rows, but no scene
// data and none of the scene stand-ins: for a test that brings its own scene
// table and its own stand-ins for what the scene set-up reaches.
inline kit::ImageBuilder base_builder() {
    kit::ImageBuilder b;
    b.listings({kit::guest_dir() + "/bank00", kit::guest_dir() + "/bank01", kit::guest_dir() + "/bank02",
                kit::guest_dir() + "/bank03", kit::guest_dir() + "/bank04", kit::guest_dir() + "/bank06",
                kit::guest_dir() + "/bank0f"})
        .stand_ins({kit::fixture("home_bank_stand_ins.sm83")})
        .patch("initial_lives_table", {kLivesTable[0], kLivesTable[1], kLivesTable[2]})
        .patch("game_mode_vblank_table", game_mode_table())
        .patch("password_table", password_table({}));
    title_graphics::add_to(b);
    sound_data::add_to(b);
    add_frame_attributes(b);
    return b;
}

// The home bank's listings with the stand-ins (the scene stand-ins and what
// game mode 4's set-up and frame reach), the starting-lives table, the test
// levels, game mode 3's data (course_data.h) and the start-up screens'
// graphics (screen_graphics.h); tests add their own patches to it.
inline kit::ImageBuilder builder() {
    kit::ImageBuilder b = base_builder();
    // A stand-in cell lookup stands for bank 4's (kCellLookup).
    b.without_listing(kCellProbes);
    b.stand_ins({kit::fixture("home_bank_scene_stand_ins.sm83"), kit::fixture("mode4_scene_stand_ins.sm83"),
                  kit::fixture("window_panel_head.sm83"), kit::fixture(kCellLookup), kit::fixture(kMode3Routine),
                  kit::fixture(kPassageCalls)});
    // The low byte of the player logic's second far call into bank 4 (the
    // cartridge's): the stand-in at 04:4047, a byte no listing holds.
    b.patch_at(1, 0x652A, {0x47}, kFarCallLowByte);
    test_levels::add_to(b);
    course_data::add_to(b);
    screen_graphics::add_to(b);
    return b;
}

}  // namespace home_bank
