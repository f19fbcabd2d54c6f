// Dispatch: fallback reasons and their statistics, the interpreter session
// table's order and eviction, and when a dispatch call returns.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "gb.h"
#include "support/test_image.h"

namespace {

using ContextPtr = test_image::context_ptr;

// The bytes 0x18 0xFE are JR -2. The instruction ends at 0x102 and jumps back to 0x100, so the
// program loops on itself without touching registers or memory.
ContextPtr spinning() {
    auto image = test_image::make(0x8000);
    test_image::put(image, 0x100, {0x18, 0xFE});
    return ContextPtr(test_image::boot(image));
}

// The tracking switch is a global, so it is tied to a scope. A failing ASSERT returns early from a
// test, and the destructor still turns tracking off for the tests that follow.
struct TrackingOn {
    TrackingOn() { gbrt_dispatch_fallback_tracking_enabled = 1; }
    ~TrackingOn() { gbrt_dispatch_fallback_tracking_enabled = 0; }
};

TEST(Dispatch, ReturnsAtOnceWhenTheYieldFlagIsSet) {
    ContextPtr ctx = spinning();
    ctx->yield_flag = 1;
    const u32 before = ctx->cycles;
    gb_dispatch(ctx.get(), 0x0150);
    // The target address is stored even though nothing runs, so a later dispatch can carry on from
    // it.
    EXPECT_EQ(ctx->pc, 0x0150);
    EXPECT_EQ(ctx->cycles, before);
}

TEST(Dispatch, ReturnsAtOnceWhileHalted) {
    ContextPtr ctx = spinning();
    // A halted CPU must not execute; the unchanged cycle count shows that the spin loop at 0x0100
    // was not entered.
    ctx->halted = 1;
    const u32 before = ctx->cycles;
    gb_dispatch(ctx.get(), 0x0100);
    EXPECT_EQ(ctx->cycles, before);
}

// Where code runs decides the fallback reason recorded for it.
TEST(Dispatch, FallbackReasonsByAddress) {
    struct Case {
        u16 pc;
        u8 opcode;  // placed at pc; a non-control-flow opcode no executor takes
        u32 reason;
    };
    const Case cases[] = {
        {0x0150, 0xF5, GB_FALLBACK_NO_ROW},         // ROM, no translation
        {0x8000, 0xF5, GB_FALLBACK_NO_DISPATCHER},  // video RAM
        {0xC010, 0xF5, GB_FALLBACK_NO_DISPATCHER},  // work RAM, PUSH AF is not an executor opcode
        {0xFF90, 0xF5, GB_FALLBACK_HRAM},           // high RAM, PUSH AF
        {0xFF10, 0xF5, GB_FALLBACK_NO_ROW},         // I/O area goes to page 0xFF's dispatcher
    };
    for (const Case& c : cases) {
        auto image = test_image::make(0x8000);
        // ROM bytes have to go into the image before booting, while the RAM opcodes are stored in
        // the live context afterwards.
        if (c.pc < 0x8000) image[c.pc] = c.opcode;
        ContextPtr ctx(test_image::boot(image));
        if (c.pc >= 0x8000 && c.pc < 0xA000) ctx->vram[c.pc - 0x8000] = c.opcode;
        if (c.pc >= 0xC000 && c.pc < 0xD000) ctx->wram[c.pc - 0xC000] = c.opcode;
        if (c.pc >= 0xFF80 && c.pc < 0xFFFF) ctx->hram[c.pc - 0xFF80] = c.opcode;
        // PUSH AF writes two bytes below SP, here 0xCFFF and 0xCFFE. That keeps the stack in work
        // RAM and clear of the opcodes placed at 0xC010 and 0xFF90.
        ctx->sp = 0xD000;
        TrackingOn tracking;
        ctx->yield_flag = 0;
        // The budget is counted in cycles from run_start. The shortest instruction takes 4, so a
        // budget of 1 is spent by the first one, and exactly one fallback is recorded.
        ctx->run_budget = 1;  // yield after the first instruction
        ctx->run_start = ctx->cycles;
        gb_dispatch(ctx.get(), c.pc);
        ASSERT_GE(ctx->fallback_site_count, 1) << "pc " << c.pc;
        EXPECT_EQ(ctx->fallback_sites[0].pc, c.pc);
        EXPECT_EQ(ctx->fallback_sites[0].reason, c.reason) << "pc " << c.pc;
        EXPECT_EQ(ctx->fallback_sites[0].hits, 1u);
        EXPECT_EQ(ctx->total_fallbacks, 1u);
        EXPECT_EQ(ctx->last_fallback_pc, c.pc);
    }
}

TEST(Dispatch, FallbackSiteTableOverflowsAfter256Places) {
    ContextPtr ctx = spinning();
    TrackingOn tracking;
    // NOPs everywhere in ROM: each PC in turn is a distinct place.
    for (u32 i = 0; i < 257; i++) {
        // Cleared on every round so that a yield left over from the previous call cannot affect
        // the next one.
        ctx->yield_flag = 0;
        // The addresses run from 0x0200 to 0x0300. The first 256 fill the table; the last finds no
        // free record, so it adds to the overflow counter and the total but not to the site count.
        gbrt_execute_dispatch_fallback(ctx.get(), 0, static_cast<u16>(0x0200 + i), GB_FALLBACK_NO_ROW, 0);
    }
    EXPECT_EQ(ctx->fallback_site_count, 256);
    EXPECT_EQ(ctx->fallback_site_overflow, 1u);
    EXPECT_EQ(ctx->total_fallbacks, 257u);
}

TEST(Dispatch, SessionTableKeepsTheCostliestEntriesSorted) {
    ContextPtr ctx = spinning();
    // Fills all sixteen records at rising cost: 0x1000 gets 100 cycles and 0x100F gets 115, so the
    // table must end up in the reverse of insertion order.
    for (u16 i = 0; i < 16; i++) {
        gbrt_note_interpreter_session(ctx.get(), 0, static_cast<u16>(0x1000 + i), 1, 100 + i);
    }
    EXPECT_EQ(ctx->session_table[0].pc, 0x100F);
    EXPECT_EQ(ctx->session_table[15].pc, 0x1000);
    EXPECT_EQ(ctx->interpreter_sessions, 16u);

    // A seventeenth place evicts the one that sorts last, however little it ran.
    gbrt_note_interpreter_session(ctx.get(), 0, 0x2000, 1, 1);
    bool found_new = false, found_evicted = false;
    for (const gb_interpreter_session& s : ctx->session_table) {
        found_new |= s.pc == 0x2000;
        found_evicted |= s.pc == 0x1000;
    }
    EXPECT_TRUE(found_new);
    EXPECT_FALSE(found_evicted);
    // With 1 cycle against at least 101 for the others, the newcomer sorts last and would be the
    // next to go.
    EXPECT_EQ(ctx->session_table[15].pc, 0x2000);

    // Ties on cycles are broken by calls, then instructions, bank and PC.
    gbrt_note_interpreter_session(ctx.get(), 0, 0x2000, 1, 200);
    // The repeat is added to the existing record: 1 + 200 = 201 cycles in 2 calls, which beats 115
    // and moves it from the last slot to the first.
    EXPECT_EQ(ctx->session_table[0].pc, 0x2000);
    EXPECT_EQ(ctx->session_table[0].calls, 2u);
    EXPECT_EQ(ctx->session_table[0].cycles, 201u);
    for (int i = 1; i < 16; i++) {
        EXPECT_GE(ctx->session_table[i - 1].cycles, ctx->session_table[i].cycles);
    }
}

// The table against a straightforward model: find or take a record (evicting
// the one that sorts last), update it, stable-sort everything.
TEST(Dispatch, SessionTableMatchesAFullSortModelOverRandomSessions) {
    // Used records come before unused ones, and two unused ones count as equal, as a strict
    // ordering requires. The three counters sort downwards, whereas bank and PC sort upwards, so
    // two different places never tie.
    auto sorts_before = [](const gb_interpreter_session& x, const gb_interpreter_session& y) {
        if (x.used != y.used) return x.used > y.used;
        if (!x.used) return false;
        if (x.cycles != y.cycles) return x.cycles > y.cycles;
        if (x.calls != y.calls) return x.calls > y.calls;
        if (x.instructions != y.instructions) return x.instructions > y.instructions;
        if (x.bank != y.bank) return x.bank < y.bank;
        return x.pc < y.pc;
    };
    ContextPtr ctx = spinning();
    std::vector<gb_interpreter_session> model(16);
    // The fixed seed makes each run repeat the same sessions, so a failing step number can be
    // reproduced.
    std::mt19937 rng(1234);
    for (int step = 0; step < 3000; step++) {
        // Three banks times twelve addresses make 36 places for 16 records, which forces both
        // repeat hits and evictions. The small instruction and cycle ranges also make ties likely.
        const u16 bank = static_cast<u16>(rng() % 3);
        const u16 pc = static_cast<u16>(0x4000 + rng() % 12);
        const u32 instructions = 1 + rng() % 20;
        const u32 cycles = 4 * instructions + rng() % 8;
        gbrt_note_interpreter_session(ctx.get(), bank, pc, instructions, cycles);

        gb_interpreter_session* record = nullptr;
        gb_interpreter_session* last = nullptr;
        for (auto& s : model) {
            // The model is sorted after each step, so used records come first. Reaching an unused
            // one means the place is not further on, and the search can stop and claim it.
            if (!s.used) {
                s = {};
                s.used = 1;
                s.bank = bank;
                s.pc = pc;
                record = &s;
                break;
            }
            if (s.bank == bank && s.pc == pc) {
                record = &s;
                break;
            }
            // Keeps the worst record seen so far: it is replaced whenever it sorts before the
            // current one. It matters only if the loop finds neither a match nor a free record.
            if (!last || sorts_before(*last, s)) last = &s;
        }
        if (!record) {
            record = last;
            *record = {};
            record->used = 1;
            record->bank = bank;
            record->pc = pc;
        }
        record->calls++;
        record->instructions += instructions;
        record->cycles += cycles;
        record->last_frame = ctx->frame_count + 1;
        std::stable_sort(model.begin(), model.end(), sorts_before);

        for (int i = 0; i < 16; i++) {
            const gb_interpreter_session& a = ctx->session_table[i];
            const gb_interpreter_session& b = model[i];
            ASSERT_TRUE(a.used == b.used && a.bank == b.bank && a.pc == b.pc && a.calls == b.calls &&
                        a.instructions == b.instructions && a.cycles == b.cycles)
                << "step " << step << " record " << i;
        }
    }
}

TEST(Dispatch, StatisticsSurviveUntilTheFrameResetClearsTheFrameFields) {
    ContextPtr ctx = spinning();
    TrackingOn tracking;
    gbrt_execute_dispatch_fallback(ctx.get(), 0, 0x0150, GB_FALLBACK_NO_ROW, 0);
    EXPECT_EQ(ctx->frame_fallbacks, 1u);
    EXPECT_EQ(ctx->frame_first_fallback_pc, 0x0150);
    EXPECT_GT(ctx->frame_interpreted_instructions, 0u);
    // The frame reset clears the per-frame counters and the first fallback address, while the
    // running totals must keep their values.
    gb_reset_frame(ctx.get());
    EXPECT_EQ(ctx->frame_fallbacks, 0u);
    EXPECT_EQ(ctx->frame_first_fallback_pc, 0);
    EXPECT_EQ(ctx->frame_interpreted_instructions, 0u);
    EXPECT_EQ(ctx->total_fallbacks, 1u);
    EXPECT_GT(ctx->interpreted_instructions, 0u);
}

}  // namespace
