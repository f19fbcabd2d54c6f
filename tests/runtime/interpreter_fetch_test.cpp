// The interpreter's instruction fetches read the mapped ROM banks straight
// from the image while nothing can interfere. These tests check the places
// where such a shortcut could go stale: a bank switch in the middle of a
// stretch of code, an OAM DMA that takes the bus, and state changed between
// stretches (a patch table, a bank register set directly, another image).
//
// The reference is the same machine with an empty ROM patch table attached:
// a patch table sends every ROM read through the bus, and an empty one
// changes no byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "cartridge.h"
#include "gb.h"
#include "support/test_image.h"

namespace {

using test_image::context_ptr;

// A 64 KiB MBC5 image (four banks). Bank n holds "LD B,n*0x11; HALT" at
// 0x4000, so B tells which bank the code at 0x4000 came from.
std::vector<u8> banked_image() {
    std::vector<u8> image = test_image::make(0x10000, 0x19, 0x80, 0x01);
    for (u8 bank = 1; bank < 4; bank++) {
        test_image::put(image, bank * 0x4000u, {0x06, static_cast<u8>(bank * 0x11), 0x76});
    }
    return image;
}

gb_data_mod* empty_patch_table() { return static_cast<gb_data_mod*>(std::calloc(1, sizeof(gb_data_mod))); }

context_ptr boot(const std::vector<u8>& image, u32 model, bool reference) {
    context_ptr ctx(test_image::boot(image, model));
    if (!ctx) return ctx;
    if (reference) ctx->data_mod = empty_patch_table();
    ctx->io[GB_IO_IE] = 0;
    ctx->io[IO_IF] = 0;
    ctx->ime = 0;
    ctx->sp = 0xD000;
    ctx->yield_flag = 0;
    return ctx;
}

// Interprets stretch after stretch from pc until HALT or the limit.
void run(gb_context* ctx, u16 pc, int stretches = 8) {
    ctx->pc = pc;
    for (int i = 0; i < stretches && !ctx->halted && !ctx->exit_flag; i++) gb_interpret(ctx, ctx->pc);
}

struct Outcome {
    u8 a, b, c, d, e, h, l, flags;
    u16 sp, pc;
    u32 cycles;
    u8 halted;
    std::vector<u8> stack;
};

Outcome outcome(gb_context* ctx) {
    Outcome o{ctx->a, ctx->b, ctx->c, ctx->d, ctx->e, ctx->h, ctx->l,
              static_cast<u8>(ctx->flag_z | ctx->flag_n << 1 | ctx->flag_h << 2 | ctx->flag_c << 3),
              ctx->sp, ctx->pc, ctx->cycles, ctx->halted, {}};
    for (u16 addr = 0xCFF0; addr < 0xD000; addr++) o.stack.push_back(gb_read8(ctx, addr));
    return o;
}

void expect_same(const Outcome& fast, const Outcome& bus, const std::string& label) {
    EXPECT_EQ(fast.a, bus.a) << label;
    EXPECT_EQ(fast.b, bus.b) << label;
    EXPECT_EQ(fast.c, bus.c) << label;
    EXPECT_EQ(fast.d, bus.d) << label;
    EXPECT_EQ(fast.e, bus.e) << label;
    EXPECT_EQ(fast.h, bus.h) << label;
    EXPECT_EQ(fast.l, bus.l) << label;
    EXPECT_EQ(fast.flags, bus.flags) << label;
    EXPECT_EQ(fast.sp, bus.sp) << label;
    EXPECT_EQ(fast.pc, bus.pc) << label;
    EXPECT_EQ(fast.cycles, bus.cycles) << label;
    EXPECT_EQ(fast.halted, bus.halted) << label;
    EXPECT_EQ(fast.stack, bus.stack) << label;
}

// Programs whose fetches the shortcut must not serve from a stale bank or
// across a DMA bus conflict; each runs with and without the shortcut.
TEST(InterpreterFetch, ProgramsRunAsWithFetchesThroughTheBus) {
    struct Case {
        const char* name;
        u32 model;
        u16 start;
        std::vector<std::pair<u16, std::vector<u8>>> code;
        std::function<void(gb_context*)> setup;
        std::function<void(const Outcome&)> check;
    } cases[] = {
        // LD A,2; LD (0x2000),A, then straight on past 0x3FFF into bank 2.
        {"bank register written, then straight into the switched bank",
         GB_MODEL_CGB, 0x3FF0, {{0x3FF0, {0x3E, 0x02, 0xEA, 0x00, 0x20}}}, nullptr,
         [](const Outcome& o) { EXPECT_EQ(0x22, o.b); EXPECT_EQ(1, o.halted); }},
        // PUSH BC with SP at 0x2002 writes 0x00 to 0x2001 and 0x03 to 0x2000.
        {"bank register written by a stack push", GB_MODEL_CGB, 0x3FF0, {{0x3FF0, {0xC5, 0x31, 0x00, 0xD0}}},
         [](gb_context* c) { c->sp = 0x2002; c->bc = 0x0003; },
         [](const Outcome& o) { EXPECT_EQ(0x33, o.b); EXPECT_EQ(1, o.halted); }},
        // An OAM DMA from ROM page 0x10: during it the colour console's CPU
        // reads 0xFF from the cartridge bus, i.e. RST 38.
        {"OAM DMA from ROM on the colour console", GB_MODEL_CGB, 0x0200,
         {{0x0200, {0x3E, 0x10, 0xE0, 0x46, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x44, 0x76}}}, nullptr,
         [](const Outcome& o) { EXPECT_NE(0x44, o.b); }},
        // The monochrome console reads the byte the DMA is moving instead.
        {"OAM DMA from ROM on the monochrome console", GB_MODEL_DMG, 0x0200,
         {{0x0200, {0x3E, 0x10, 0xE0, 0x46, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x44, 0x76}},
          {0x1000, {0x06, 0x55, 0x76}}},
         nullptr, [](const Outcome& o) { EXPECT_NE(0x44, o.b); }},
    };
    for (const Case& k : cases) {
        std::vector<u8> image = banked_image();
        for (const auto& [at, bytes] : k.code) {
            for (size_t i = 0; i < bytes.size(); i++) image.at(at + i) = bytes[i];
        }
        Outcome results[2];
        for (int reference = 0; reference < 2; reference++) {
            context_ptr ctx = boot(image, k.model, reference != 0);
            ASSERT_TRUE(ctx) << k.name;
            if (k.setup) k.setup(ctx.get());
            run(ctx.get(), k.start);
            results[reference] = outcome(ctx.get());
        }
        expect_same(results[0], results[1], k.name);
        k.check(results[0]);
    }
}

// State changed between two stretches, without any guest write: the next
// stretch must fetch from the new state.
TEST(InterpreterFetch, ChangesBetweenStretchesReachTheNextOne) {
    struct Case {
        const char* name;
        std::function<void(gb_context*)> change;
        u8 expect_b;
    } cases[] = {
        {"bank register set directly", [](gb_context* c) { c->bank_low = 3; }, 0x33},
        {"patch table attached",
         [](gb_context* c) {
             gb_data_mod* table = empty_patch_table();
             table->count = 1;
             table->entries = static_cast<gb_data_mod_entry*>(std::calloc(1, sizeof(gb_data_mod_entry)));
             table->entries[0].start = 0x4001; // the operand of LD B in bank 1
             table->entries[0].length = 1;
             table->entries[0].bytes = static_cast<u8*>(std::malloc(1));
             table->entries[0].bytes[0] = 0x99;
             c->data_mod = table;
         },
         0x99},
        {"another image installed",
         [](gb_context* c) {
             std::vector<u8> other = banked_image();
             other[0x4001] = 0x77;
             gb_context_load_rom(c, other.data(), other.size());
         },
         0x77},
    };
    const std::vector<u8> image = banked_image();
    for (const Case& k : cases) {
        context_ptr ctx = boot(image, GB_MODEL_CGB, false);
        ASSERT_TRUE(ctx) << k.name;
        run(ctx.get(), 0x4000);
        ASSERT_EQ(0x11, ctx->b) << k.name;

        k.change(ctx.get());
        ctx->halted = 0;
        ctx->b = 0;
        run(ctx.get(), 0x4000);
        EXPECT_EQ(k.expect_b, ctx->b) << k.name;
    }
}

// Two machines with different images taking turns on one thread.
TEST(InterpreterFetch, MachinesTakingTurnsEachFetchTheirOwnImage) {
    std::vector<u8> first = banked_image();
    std::vector<u8> second = banked_image();
    second[0x4001] = 0x5A;
    context_ptr a = boot(first, GB_MODEL_CGB, false);
    context_ptr b = boot(second, GB_MODEL_CGB, false);
    ASSERT_TRUE(a && b);
    for (int round = 0; round < 3; round++) {
        for (gb_context* c : {a.get(), b.get()}) {
            c->halted = 0;
            c->b = 0;
            run(c, 0x4000);
        }
        EXPECT_EQ(0x11, a->b) << "round " << round;
        EXPECT_EQ(0x5A, b->b) << "round " << round;
    }
}

} // namespace
