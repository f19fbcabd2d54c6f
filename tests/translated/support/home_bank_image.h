// The synthetic cartridge of the home-bank tests: the bytes of the home
// bank's listings (guest/bank00), with the stand-ins of
// fixtures/home_bank_stand_ins.sm83 for the routines they reach elsewhere,
// on a 1 MiB MBC5 image made by the kit.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "gb.h"
#include "host_api.h"
#include "regions.h"
#include "runtime/support/test_image.h"
#include "support/image_builder.h"
#include "support/lockstep.h"
#include "support/test_levels.h"
#include "support/title_graphics.h"
#include "support/native_count.h"
#include "support/translated_harness.h"

namespace home_bank {

using test_levels::intro_byte_offset;
using test_levels::kLevelMusic;

// initial_lives_table at 0x0AC9. No starting-lives setting (1-9) equals any
// of these bytes, so a test tells the table's value from the setting's.
constexpr u8 kLivesTable[3] = {0x4A, 0x5B, 0x6C};

// game_mode_vblank_table at 0x0E68, modes 0-10 (low byte first): mode 0 is
// the home bank's 0x0E7E, mode 4 its 0x0154, every other mode the bank-2
// stand-in at 02:7000, which notes the bank it is called with.
constexpr u16 kModeStandIn = 0x7000;
inline std::vector<u8> game_mode_table() {
    std::vector<u8> t;
    for (int mode = 0; mode <= 10; mode++) {
        const u16 routine = mode == 0 ? 0x0E7E : mode == 4 ? 0x0154 : kModeStandIn;
        t.push_back(static_cast<u8>(routine & 0xFF));
        t.push_back(static_cast<u8>(routine >> 8));
    }
    return t;
}

// The password record that the stand-in password check (03:7D11) reads:
// matched flag, scene, difficulty. Zero in the plain image (no match).
constexpr u16 kPasswordRecord = 0x7D40;

// The listings with the boot's, the frame clock's and the player actor's
// stand-ins, the starting-lives table, the game-mode table and the title
// graphics, but no scene data and none of the scene stand-ins: for a test
// that brings its own scene table and its own stand-ins for what the scene
// set-up reaches.
inline kit::ImageBuilder base_builder() {
    kit::ImageBuilder b;
    b.listings({kit::guest_dir() + "/bank00", kit::guest_dir() + "/bank02"})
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

// The image, built once per process.
inline const kit::BuiltImage& built() {
    static const kit::BuiltImage image = builder().build();
    return image;
}

// Its bytes; empty when the listings cannot be read.
inline const std::vector<u8>& image() {
    static const std::vector<u8> none;
    return built().ok() ? built().bytes : none;
}

// The image with a password that matches: the check sets `scene` and
// `difficulty` and marks the password accepted.
inline kit::BuiltImage with_password(u8 scene, u8 difficulty) {
    return builder().patch_at(3, kPasswordRecord, {1, scene, difficulty}, "matching password record").build();
}

inline int region_index(const char* name) { return gbrt_span_index(name); }

// A machine on an image, with every routine the image matches on
// (translated) or with every routine switched off (all interpreted).
inline test_image::context_ptr machine(const std::vector<u8>& img, bool translated, u32 model = GB_MODEL_CGB) {
    test_image::context_ptr m(test_image::boot(img, model));
    if (!m) return m;
    gbrt_check_spans(m.get());
    if (!translated) translated_harness::set_all_regions(m.get(), 1);
    return m;
}

// Native instructions run in the span `name` since `from`, by whichever
// machine ran them (the counts are the process's, not a context's), so a
// count taken across dv_start_level, which replaces the machine, still holds.
inline uint64_t native_since(const kit::CountMark& from, const char* name) {
    const int k = kit::span_named(name);
    if (k < 0 || static_cast<size_t>(k) >= from.native.size()) return 0;
    return gbrt_native_count(static_cast<u32>(k)) - from.native[static_cast<size_t>(k)];
}

// Steps one instruction at a time until pc is reached (before it runs).
// False when max_steps pass first.
inline bool run_to(gb_context* ctx, u16 pc, uint64_t max_steps) {
    for (uint64_t i = 0; i < max_steps; ++i) {
        if (ctx->pc == pc && !ctx->halted) return true;
        translated_harness::step(ctx);
    }
    return ctx->pc == pc;
}

// Steps the machine on to its main line's wait for the vertical blank (the
// loop of 0x14A1), where a level's main line stands between two frames.
// False when max_steps pass first.
inline bool run_to_frame_wait(gb_context* ctx, uint64_t max_steps = 400000) {
    for (uint64_t i = 0; i < max_steps; ++i) {
        if (!ctx->halted && ctx->pc >= 0x14A4 && ctx->pc <= 0x14A8) return true;
        translated_harness::step(ctx);
    }
    return false;
}

using kit::Lockstep;
using kit::MachineRequest;

}  // namespace home_bank
