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

// Guest memory seen through WRAM bank 1 / high RAM, whatever is mapped.
inline u8 wram1(const gb_context* ctx, u16 addr) {
    return addr < 0xD000 ? ctx->wram[addr - 0xC000] : ctx->wram[0x1000 + (addr - 0xD000)];
}
inline u8 hram(const gb_context* ctx, u16 addr) { return ctx->hram[addr - 0xFF80]; }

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

// The start-scene request is one process-wide byte, and the first machine
// that passes 0x0A5E consumes it. Two machines run side by side keep one
// each: step() posts this machine's request before its instruction, notes
// whether it is still pending afterwards, and leaves none posted.
class MachineRequest {
public:
    explicit MachineRequest(u8 scene = DV_NO_SCENE_REQUEST) : scene_(scene), pending_(scene != DV_NO_SCENE_REQUEST) {}
    void step(gb_context* ctx) {
        dorvex_request_start_scene(pending_ ? scene_ : static_cast<u8>(DV_NO_SCENE_REQUEST));
        translated_harness::step(ctx);
        pending_ = dorvex_start_scene_pending() != 0;
        dorvex_request_start_scene(DV_NO_SCENE_REQUEST);
    }
    bool pending() const { return pending_; }

private:
    u8 scene_;
    bool pending_;
};

// A translated and an interpreted machine stepped together, each with its
// own start-scene request, compared after every instruction.
struct Lockstep {
    gb_context* translated;
    gb_context* interpreted;
    MachineRequest translated_request, interpreted_request;
    uint64_t steps = 0;
    u16 consumed_at = 0;  // pc of the instruction that consumed the request

    Lockstep(gb_context* t, gb_context* i, u8 request = DV_NO_SCENE_REQUEST)
        : translated(t), interpreted(i), translated_request(request), interpreted_request(request) {}

    // One instruction on each; the first difference, "" when they agree.
    std::string step() {
        const u16 pc = translated->pc;
        const bool was_pending = translated_request.pending();
        translated_request.step(translated);
        interpreted_request.step(interpreted);
        ++steps;
        if (was_pending && !translated_request.pending()) consumed_at = pc;
        std::string d = translated_harness::difference(translated, interpreted);
        if (d.empty() && translated_request.pending() != interpreted_request.pending())
            d = "the request is consumed on one machine only";
        return d.empty() ? d : "step " + std::to_string(steps) + ": " + d;
    }
    // Steps until `done` holds for the translated machine (checked before
    // each step) or max_steps pass; the first difference, or "" when none.
    std::string until(const std::function<bool(const gb_context*)>& done, uint64_t max_steps) {
        for (uint64_t k = 0; k < max_steps && !done(translated); ++k) {
            std::string d = step();
            if (!d.empty()) return d;
        }
        return "";
    }
    std::string until_pc(u16 pc, uint64_t max_steps) {
        return until([pc](const gb_context* c) { return c->pc == pc && !c->halted; }, max_steps);
    }

    // What until_raising_vblank saw: whether the interrupt was raised, and
    // how many times the vertical-blank handler (0x0DBA) was entered since.
    struct VblankSeen {
        bool raised = false;
        int handler_runs = 0;
    };
    // Like until(), but the first time the translated machine is about to
    // run `at`, the vertical-blank interrupt is raised on both machines (IF
    // bit 0, and IME too when `enable_ime`): for checks that a routine
    // interrupted at a given instruction still agrees with the interpreter.
    std::string until_raising_vblank(u16 at, bool enable_ime, const std::function<bool(const gb_context*)>& done,
                                     uint64_t max_steps, VblankSeen& seen) {
        return until(
            [&](const gb_context* c) {
                if (!seen.raised && c->pc == at) {
                    for (gb_context* m : {translated, interpreted}) {
                        if (enable_ime) m->ime = 1;
                        m->io[0x0F] |= 0x01;
                    }
                    seen.raised = true;
                }
                if (seen.raised && c->pc == 0x0DBA) ++seen.handler_runs;
                return done(c);
            },
            max_steps);
    }
};

}  // namespace home_bank
