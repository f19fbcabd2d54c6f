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
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "gb.h"
#include "host_api.h"
#include "regions.h"
#include "runtime/support/test_image.h"
#include "support/image_builder.h"
#include "support/translated_harness.h"

namespace home_bank {

constexpr u8 kLivesTable[3] = {5, 3, 2};  // initial_lives_table at 0x0AC9

// The home bank's listings with the stand-ins, and the starting-lives table.
inline const kit::BuiltImage& built() {
    static const kit::BuiltImage image = kit::ImageBuilder()
                                             .listings({kit::guest_dir() + "/bank00"})
                                             .stand_ins({kit::fixture("home_bank_stand_ins.sm83")})
                                             .patch("initial_lives_table", {kLivesTable[0], kLivesTable[1], kLivesTable[2]})
                                             .build();
    return image;
}

// The image, built once per process; empty when the listings cannot be read.
inline const std::vector<u8>& image() {
    static const std::vector<u8> none;
    return built().ok() ? built().bytes : none;
}

inline int region_index(const char* name) { return gbrt_span_index(name); }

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

}  // namespace home_bank
