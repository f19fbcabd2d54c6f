// Timed instruction helpers: total cycles, and the cycle inside the
// instruction at which each memory access happens.
//
// The cycle of an access is observed through the divider, which counts CPU
// cycles: a write to DIV (0xFF04) clears it, so the divider afterwards tells
// how many cycles followed the write; a read of DIV returns its high byte,
// so starting the divider k cycles before a carry into the high byte tells
// whether the read came before or after cycle k.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "clock.h"
#include "dma.h"
#include "gb.h"
#include "ppu.h"
#include "support/test_image.h"
#include "timed.h"
#include "trace.h"

namespace {

struct Machine {
    gb_context* ctx;
    explicit Machine(u32 model = GB_MODEL_CGB) {
        static const std::vector<uint8_t> image = test_image::make();
        ctx = test_image::boot(image, model);
        if (ctx) {
            ctx->io[GB_IO_IE] = 0; // no interrupt can raise the yield flag
            ctx->ime = 0;
        }
    }
    ~Machine() { gb_context_destroy(ctx); }
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;
};

using Action = std::function<void(gb_context*)>;

// Runs the action on a fresh machine prepared by setup; returns the cycles it
// charged and the cycle (counted from its start, 1-based end of the cycle)
// at which it wrote DIV.
struct WriteProbe {
    u32 total;
    u32 write_cycle;
};

WriteProbe probe_div_write(const Action& setup, const Action& action) {
    Machine m;
    setup(m.ctx);
    m.ctx->divider = 0x1234; // anything that a clear makes visible
    const u32 start = m.ctx->cycles;
    action(m.ctx);
    const u32 total = m.ctx->cycles - start;
    return {total, total - m.ctx->divider};
}

// The cycle at which the action read DIV: the largest k for which a divider
// started k cycles before its high-byte carry read as carried. `observe`
// returns the byte the action read (from a register or pc).
u32 probe_div_read(const Action& setup, const Action& action, const std::function<u8(gb_context*)>& observe,
                   u32 limit) {
    u32 found = 0;
    for (u32 k = 1; k <= limit; k++) {
        Machine m;
        setup(m.ctx);
        m.ctx->divider = static_cast<u16>(0x0100 - k);
        action(m.ctx);
        if (observe(m.ctx) == 0x01) found = k;
    }
    return found;
}

u32 cycles_of(const Action& setup, const Action& action) {
    Machine m;
    setup(m.ctx);
    const u32 start = m.ctx->cycles;
    action(m.ctx);
    return m.ctx->cycles - start;
}

// --- writes -------------------------------------------------------------

TEST(TimedHelpers, StackWritesFallInTheLastCycleOfTheirMachineCycle) {
    struct Case {
        const char* name;
        u16 sp;            // chosen so that the byte of interest lands on DIV
        Action action;
        u32 total, write_cycle;
    } cases[] = {
        {"PUSH high byte", 0xFF05, [](gb_context* c) { gbrt_timed_push16(c, 0xABCD); }, 16, 11},
        {"PUSH low byte", 0xFF06, [](gb_context* c) { gbrt_timed_push16(c, 0xABCD); }, 16, 15},
        {"CALL high byte", 0xFF05, [](gb_context* c) { gbrt_timed_call(c, 0x2000, 0x1003); }, 24, 19},
        {"CALL low byte", 0xFF06, [](gb_context* c) { gbrt_timed_call(c, 0x2000, 0x1003); }, 24, 23},
        {"CALL after fetch, high", 0xFF05, [](gb_context* c) { gbrt_timed_call_after_imm16(c, 0x2000, 0x1003); },
         12, 7},
        {"CALL after fetch, low", 0xFF06, [](gb_context* c) { gbrt_timed_call_after_imm16(c, 0x2000, 0x1003); },
         12, 11},
        {"RST high byte", 0xFF05, [](gb_context* c) { gbrt_timed_rst(c, 0x38, 0x1001); }, 16, 11},
        {"RST low byte", 0xFF06, [](gb_context* c) { gbrt_timed_rst(c, 0x38, 0x1001); }, 16, 15},
    };
    for (const Case& k : cases) {
        const WriteProbe p = probe_div_write([&](gb_context* c) { c->sp = k.sp; }, k.action);
        EXPECT_EQ(k.total, p.total) << k.name;
        EXPECT_EQ(k.write_cycle, p.write_cycle) << k.name;
    }
}

TEST(TimedHelpers, AutoSteppingHlWriteAccessesTheOldAddressInItsLastCycle) {
    for (i16 delta : {1, -1}) {
        const WriteProbe p = probe_div_write([](gb_context* c) { c->hl = 0xFF04; },
                                             [&](gb_context* c) {
                                                 gbrt_timed_hl_write_auto(c, 0x77, delta);
                                                 EXPECT_EQ(static_cast<u16>(0xFF04 + delta), c->hl);
                                             });
        EXPECT_EQ(8u, p.total);
        EXPECT_EQ(7u, p.write_cycle);
    }
}

TEST(TimedHelpers, CallPushesReturnAddressAndJumps) {
    Machine m;
    gb_context* c = m.ctx;
    c->sp = 0xD000;
    c->pc = 0x1000;
    const u32 start = c->cycles;
    gbrt_timed_call(c, 0x2000, 0x1003);
    EXPECT_EQ(24u, c->cycles - start);
    EXPECT_EQ(0xCFFE, c->sp);
    EXPECT_EQ(0x10, gb_read8(c, 0xCFFF));
    EXPECT_EQ(0x03, gb_read8(c, 0xCFFE));
    EXPECT_EQ(0x2000, c->pc);
}

TEST(TimedHelpers, PushWrapsTheStackPointerAt16Bits) {
    Machine m;
    gb_context* c = m.ctx;
    c->sp = 0x0001;
    gbrt_timed_push16(c, 0x1F22);
    EXPECT_EQ(0xFFFF, c->sp);
    EXPECT_EQ(0x22, c->io[GB_IO_IE]); // the low byte went to 0xFFFF, the high one to 0x0000
}

// --- reads ------------------------------------------------------------------

TEST(TimedHelpers, StackReadsFallInTheLastCycleOfTheirMachineCycle) {
    struct Case {
        const char* name;
        u16 sp;
        Action action;
        std::function<u8(gb_context*)> observe;
        u32 total, read_cycle;
    } cases[] = {
        {"POP low byte", 0xFF04, [](gb_context* c) { c->bc = gbrt_timed_pop16(c); },
         [](gb_context* c) { return c->c; }, 12, 7},
        {"POP high byte", 0xFF03, [](gb_context* c) { c->bc = gbrt_timed_pop16(c); },
         [](gb_context* c) { return c->b; }, 12, 11},
        {"RET low byte", 0xFF04, [](gb_context* c) { gbrt_timed_ret(c); },
         [](gb_context* c) { return static_cast<u8>(c->pc); }, 16, 7},
        {"RET high byte", 0xFF03, [](gb_context* c) { gbrt_timed_ret(c); },
         [](gb_context* c) { return static_cast<u8>(c->pc >> 8); }, 16, 11},
        {"RET cc low byte", 0xFF04, [](gb_context* c) { gbrt_timed_ret_cc(c); },
         [](gb_context* c) { return static_cast<u8>(c->pc); }, 20, 11},
        {"RET cc high byte", 0xFF03, [](gb_context* c) { gbrt_timed_ret_cc(c); },
         [](gb_context* c) { return static_cast<u8>(c->pc >> 8); }, 20, 15},
        {"RETI low byte", 0xFF04, [](gb_context* c) { gbrt_timed_reti(c); },
         [](gb_context* c) { return static_cast<u8>(c->pc); }, 16, 7},
        {"RETI high byte", 0xFF03, [](gb_context* c) { gbrt_timed_reti(c); },
         [](gb_context* c) { return static_cast<u8>(c->pc >> 8); }, 16, 11},
    };
    for (const Case& k : cases) {
        auto setup = [&](gb_context* c) { c->sp = k.sp; };
        EXPECT_EQ(k.total, cycles_of(setup, k.action)) << k.name;
        EXPECT_EQ(k.read_cycle, probe_div_read(setup, k.action, k.observe, k.total)) << k.name;
    }
}

TEST(TimedHelpers, OperandAndAutoSteppingReadsFallInTheLastCycleOfTheirMachineCycle) {
    struct Case {
        const char* name;
        Action action;
        std::function<u8(gb_context*)> observe;
        u32 total, read_cycle;
    } cases[] = {
        {"LD A,(HL+)", [](gb_context* c) { c->hl = 0xFF04; c->a = gbrt_timed_hl_read_auto(c, 1); },
         [](gb_context* c) { return c->a; }, 8, 7},
        {"LD A,(HL-)", [](gb_context* c) { c->hl = 0xFF04; c->a = gbrt_timed_hl_read_auto(c, -1); },
         [](gb_context* c) { return c->a; }, 8, 7},
        {"ADD SP,e", [](gb_context* c) { c->sp = 0xD000; gbrt_timed_add_sp(c, 0xFF04); },
         [](gb_context* c) { return static_cast<u8>(c->sp - 0xD000); }, 16, 7},
        {"LD HL,SP+e", [](gb_context* c) { c->sp = 0xD000; gbrt_timed_ld_hl_sp_n(c, 0xFF04); },
         [](gb_context* c) { return static_cast<u8>(c->hl - 0xD000); }, 12, 7},
    };
    for (const Case& k : cases) {
        auto setup = [](gb_context*) {};
        EXPECT_EQ(k.total, cycles_of(setup, k.action)) << k.name;
        EXPECT_EQ(k.read_cycle, probe_div_read(setup, k.action, k.observe, k.total)) << k.name;
    }
}

// Reads that the quiet span takes in one step (cartridge ROM and RAM, work
// RAM) and those that go through the bus step by step (video RAM, I/O) give
// the machine that the full step on every tick gives: the byte, the
// registers and the cycles. The cartridge has RAM in four banks, bank 2
// selected.
TEST(TimedHelpers, ReadsInsideTheQuietSpanMatchTheFullStepOnEveryTick) {
    struct Case {
        const char* name;
        bool ram_enabled;
        u16 at;
        bool pop; // POP BC from `at`, else LD A,(HL+) from it
    } cases[] = {
        {"LD A,(HL+) from cartridge RAM", true, 0xA010, false},
        {"LD A,(HL+) from disabled cartridge RAM", false, 0xA010, false},
        {"LD A,(HL+) from the last cartridge RAM byte", true, 0xBFFF, false},
        {"LD A,(HL+) from the switched ROM bank", true, 0x4010, false},
        {"LD A,(HL+) from video RAM", true, 0x8010, false},
        {"LD A,(HL+) from work RAM", true, 0xC010, false},
        {"POP from cartridge RAM", true, 0xA010, true},
        {"POP across the end of cartridge RAM", true, 0xBFFF, true},
    };
    std::vector<u8> image = test_image::make(0x10000, 0x1B, 0x80, 0x01, 0x03); // MBC5 + RAM, 64 KiB ROM
    for (u32 i = 0x4000; i < 0x8000; i++) image[i] = static_cast<u8>(i * 7);
    for (const Case& k : cases) {
        struct Outcome {
            u8 a, b, c;
            u16 hl, sp;
            u32 cycles;
            u16 divider;
        } outcome[2];
        for (int full = 0; full < 2; full++) {
            test_image::context_ptr m(test_image::boot(image));
            gb_context* c = m.get();
            ASSERT_NE(c, nullptr);
            ASSERT_GE(c->ext_ram_size, 0x8000u) << k.name;
            c->io[GB_IO_IE] = 0;
            c->ime = 0;
            for (u32 j = 0; j < c->ext_ram_size; j++) c->ext_ram[j] = static_cast<u8>(j * 13 + 5);
            for (u32 j = 0; j < 0x2000; j++) c->wram[j] = static_cast<u8>(j * 3 + 1);
            gb_write8(c, 0x0000, k.ram_enabled ? 0x0A : 0x00);
            gb_write8(c, 0x4000, 0x02);
            gbrt_force_full_tick = static_cast<u8>(full);
            gb_tick(c, 4); // the clock plans its span
            if (!full) ASSERT_TRUE(gb_clock_quiet_for(c, 64)) << k.name;
            const u32 start = c->cycles;
            if (k.pop) {
                c->sp = k.at;
                c->bc = gbrt_timed_pop16(c);
            } else {
                c->hl = k.at;
                c->a = gbrt_timed_hl_read_auto(c, 1);
            }
            gbrt_force_full_tick = 0;
            outcome[full] = {c->a, c->b, c->c, c->hl, c->sp, c->cycles - start, c->divider};
        }
        EXPECT_EQ(outcome[0].a, outcome[1].a) << k.name;
        EXPECT_EQ(outcome[0].b, outcome[1].b) << k.name;
        EXPECT_EQ(outcome[0].c, outcome[1].c) << k.name;
        EXPECT_EQ(outcome[0].hl, outcome[1].hl) << k.name;
        EXPECT_EQ(outcome[0].sp, outcome[1].sp) << k.name;
        EXPECT_EQ(outcome[0].cycles, outcome[1].cycles) << k.name;
        EXPECT_EQ(outcome[0].divider, outcome[1].divider) << k.name;
        if (k.at >= 0xA000 && k.at < 0xC000 && !k.pop)
            EXPECT_EQ(outcome[0].a, k.ram_enabled ? static_cast<u8>((0x4000 + k.at - 0xA000) * 13 + 5) : 0xFF) << k.name;
    }
}

TEST(TimedHelpers, PopAndReturnsReadLowByteFirstAndStepSp) {
    for (int which = 0; which < 3; which++) {
        Machine m;
        gb_context* c = m.ctx;
        c->sp = 0xD000;
        gb_write8(c, 0xD000, 0x34);
        gb_write8(c, 0xD001, 0x12);
        u16 value = 0;
        if (which == 0) value = gbrt_timed_pop16(c);
        if (which == 1) { gbrt_timed_ret(c); value = c->pc; }
        if (which == 2) { gbrt_timed_ret_cc(c); value = c->pc; }
        EXPECT_EQ(0x1234, value) << which;
        EXPECT_EQ(0xD002, c->sp) << which;
    }
}

// --- state changes ------------------------------------------------------------

TEST(TimedHelpers, RetiEnablesInterruptsAndYieldsOnlyForAWaitingEnabledInterrupt) {
    struct Case {
        u8 if_bits, ie_bits, ei_pending, yield;
    } cases[] = {
        {0x04, 0x04, 0, 1},
        {0x04, 0x01, 0, 0}, // requested but not enabled
        {0x00, 0x1F, 1, 0}, // a pending EI is cancelled, nothing waiting
        {0xE0, 0xE0, 0, 0}, // only the five interrupt bits count
    };
    for (const auto& k : cases) {
        Machine m;
        gb_context* c = m.ctx;
        c->sp = 0xD000;
        c->io[IO_IF] = k.if_bits;
        c->io[GB_IO_IE] = k.ie_bits;
        c->ei_pending = k.ei_pending;
        c->yield_flag = 0;
        gbrt_timed_reti(c);
        EXPECT_EQ(1, c->ime);
        EXPECT_EQ(0, c->ei_pending);
        EXPECT_EQ(k.yield, c->yield_flag) << "IF=" << int(k.if_bits) << " IE=" << int(k.ie_bits);
    }
}

TEST(TimedHelpers, JumpChargesItsCyclesAroundThePcChange) {
    Machine m;
    gb_context* c = m.ctx;
    u32 start = c->cycles;
    gbrt_timed_jump(c, 0x1234, 0);
    EXPECT_EQ(0x1234, c->pc);
    EXPECT_EQ(0u, c->cycles - start);
    start = c->cycles;
    gbrt_timed_jump(c, 0x4321, 4);
    EXPECT_EQ(0x4321, c->pc);
    EXPECT_EQ(4u, c->cycles - start);
}

TEST(TimedHelpers, SixteenBitIncrementAndDecrementWrapAndTake8Cycles) {
    struct Case {
        bool inc;
        u16 before, after;
    } cases[] = {{true, 0xFFFF, 0x0000}, {true, 0x00FF, 0x0100}, {false, 0x0000, 0xFFFF}, {false, 0x0100, 0x00FF}};
    for (const auto& k : cases) {
        Machine m;
        gb_context* c = m.ctx;
        c->de = k.before;
        c->flag_z = c->flag_n = c->flag_h = c->flag_c = 1;
        const u32 start = c->cycles;
        if (k.inc) gbrt_timed_inc16(c, &c->de);
        else gbrt_timed_dec16(c, &c->de);
        EXPECT_EQ(k.after, c->de);
        EXPECT_EQ(8u, c->cycles - start);
        EXPECT_TRUE(c->flag_z && c->flag_n && c->flag_h && c->flag_c) << "no flag may change";
    }
}

TEST(TimedHelpers, StackPointerOffsetFlagsComeFromTheLowByte) {
    struct Case {
        u16 sp;
        u8 e;
        u16 result;
        u8 h, c;
    } cases[] = {
        {0x00FF, 0x01, 0x0100, 1, 1},
        {0x0000, 0xFF, 0xFFFF, 0, 0},
        {0xFFF8, 0x08, 0x0000, 1, 1},
        {0x1000, 0x80, 0x0F80, 0, 0},
        {0x10F0, 0x10, 0x1100, 0, 1},
        {0x000F, 0x01, 0x0010, 1, 0},
    };
    for (const auto& k : cases) {
        for (int form = 0; form < 2; form++) {
            Machine m;
            gb_context* c = m.ctx;
            c->sp = k.sp;
            c->hl = 0x5555;
            gb_write8(c, 0xC000, k.e);
            c->flag_z = c->flag_n = 1;
            if (form == 0) {
                gbrt_timed_add_sp(c, 0xC000);
                EXPECT_EQ(k.result, c->sp);
                EXPECT_EQ(0x5555, c->hl);
            } else {
                gbrt_timed_ld_hl_sp_n(c, 0xC000);
                EXPECT_EQ(k.result, c->hl);
                EXPECT_EQ(k.sp, c->sp);
            }
            EXPECT_EQ(0, c->flag_z);
            EXPECT_EQ(0, c->flag_n);
            EXPECT_EQ(k.h, c->flag_h) << "sp=" << k.sp << " e=" << int(k.e);
            EXPECT_EQ(k.c, c->flag_c) << "sp=" << k.sp << " e=" << int(k.e);
        }
    }
}

// --- OAM corruption checks ------------------------------------------------------

// OAM contents that make any garbling visible; stores write the bytes that
// are already there, so only the corruption can change OAM.
u8 oam_pattern(int i) { return static_cast<u8>(i * 37 + 11); }

// Lets time pass until the picture unit starts scanning OAM on a visible
// line, so that the next few machine cycles fall inside the scan.
bool wait_for_oam_scan(gb_context* c) {
    for (int i = 0; i < 2 * GB_CYCLES_PER_FRAME; i++) {
        gb_ppu_catch_up(c); // the clock may have left the picture unit behind
        const gb_ppu* ppu = c->ppu;
        if (ppu && ppu->mode == PPU_MODE_OAM && ppu->dot <= 2 && ppu->ly > 0 && ppu->ly < 144) return true;
        gb_tick(c, 1);
    }
    return false;
}

TEST(TimedHelpers, HelpersAddressingOamCorruptItDuringTheScanOnMonochromeOnly) {
    struct Case {
        const char* name;
        Action action;
    } cases[] = {
        {"INC rr", [](gb_context* c) { c->bc = 0xFE40; gbrt_timed_inc16(c, &c->bc); }},
        {"DEC rr", [](gb_context* c) { c->bc = 0xFE40; gbrt_timed_dec16(c, &c->bc); }},
        {"LD A,(HL-)", [](gb_context* c) { c->hl = 0xFE40; c->a = gbrt_timed_hl_read_auto(c, -1); }},
        {"LD (HL+),A", [](gb_context* c) { c->hl = 0xFE40; gbrt_timed_hl_write_auto(c, oam_pattern(0x40), 1); }},
        {"PUSH", [](gb_context* c) {
             c->sp = 0xFE40;
             gbrt_timed_push16(c, static_cast<u16>(oam_pattern(0x3F) << 8 | oam_pattern(0x3E)));
         }},
        {"POP", [](gb_context* c) { c->sp = 0xFE40; gbrt_timed_pop16(c); }},
    };
    for (const Case& k : cases) {
        for (u32 model : {GB_MODEL_DMG, GB_MODEL_CGB}) {
            Machine m(model);
            gb_context* c = m.ctx;
            ASSERT_TRUE(wait_for_oam_scan(c)) << k.name;
            std::vector<u8> pattern(GB_OAM_SIZE);
            for (int i = 0; i < GB_OAM_SIZE; i++) pattern[i] = oam_pattern(i);
            std::copy(pattern.begin(), pattern.end(), c->oam);
            k.action(c);
            const bool changed = !std::equal(pattern.begin(), pattern.end(), c->oam);
            EXPECT_EQ(model == GB_MODEL_DMG, changed) << k.name << (model == GB_MODEL_DMG ? " (DMG)" : " (CGB)");
        }
    }
}

} // namespace
