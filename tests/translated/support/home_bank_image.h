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
#include "support/home_bank_builder.h"
#include "support/image_builder.h"
#include "support/lockstep.h"
#include "support/test_levels.h"
#include "support/native_count.h"
#include "support/translated_harness.h"

namespace home_bank {

using test_levels::intro_byte_offset;
using test_levels::kLevelMusic;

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

// The image with a password that the boot's check matches (the code no
// one entered, five zero symbols): it sets `scene` and `difficulty` and
// marks the password accepted.
inline kit::BuiltImage with_password(u8 scene, u8 difficulty) {
    return builder()
        .without("password_table")
        .patch("password_table", password_table({{0, 0, 0, 0, 0, difficulty, scene}}))
        .build();
}

// The sprite DMA routine in high RAM at 0xFF80, where the boot copies it
// from ROM 0x0B7D. A routine run without the boot before it needs it there
// once the level's vertical blank (0x0E92) does a finished frame's work.
inline void put_oam_dma(gb_context* c) {
    for (int k = 0; k < 10; ++k) c->hram[k] = built().bytes[0x0B7D + k];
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
