// gb_tick and its devices: counters and double speed, the yield and EI rules,
// the divider/TIMA timer with its write glitches, the serial port, the
// cartridge clock and the charging of owed DMA stall cycles.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <random>
#include <vector>

#include "apu.h"
#include "clock.h"
#include "ppu.h"
#include "machine_fixture.h"
#include "trace.h"

using namespace machine_fixture;

namespace {

class Clock : public ::testing::Test {
protected:
    std::vector<u8> image = make_image(1u << 20, 0x10, 3); // MBC3 with clock
    Machine m{Model::CgbNative, &image};
    gb_context* ctx = m.ctx;

    void SetUp() override {
        ASSERT_NE(ctx, nullptr);
        m.drop_picture_unit(); // keeps IF and the yield flag to what the clock does
        ctx->io[IO_IF] = 0;
        ctx->ime = 0;
        ctx->yield_flag = 0;
    }
    void set_timer(u8 tac, u8 tima, u8 tma, u16 divider) {
        ctx->io[IO_TAC] = tac;
        ctx->io[IO_TIMA] = tima;
        ctx->io[IO_TMA] = tma;
        ctx->divider = divider;
        ctx->tima_reload = 0;
    }
    u8 tima() const { return ctx->io[IO_TIMA]; }
    bool timer_irq() const { return (ctx->io[IO_IF] & INT_TIMER) != 0; }
};

// --- Counters, double speed, yield and EI ---------------------------------

TEST_F(Clock, DoubleSpeedHalvesCountersWithCarry) {
    struct { bool double_speed; std::vector<u32> ticks; std::vector<u32> advances; } cases[] = {
        {false, {3, 3, 4, 1}, {3, 3, 4, 1}},
        {true, {3, 3}, {1, 2}},
        {true, {4, 4, 4}, {2, 2, 2}},
        {true, {1, 1, 1, 1}, {0, 1, 0, 1}},
        {true, {5, 2, 7}, {2, 1, 4}},
    };
    for (const auto& c : cases) {
        ctx->double_speed = c.double_speed;
        ctx->speed_carry = 0;
        for (size_t i = 0; i < c.ticks.size(); ++i) {
            const u32 before = ctx->cycles;
            const u64 total_before = ctx->total_cycles;
            const u32 frame_before = ctx->frame_cycles;
            const u16 divider_before = ctx->divider;
            gb_tick(ctx, c.ticks[i]);
            EXPECT_EQ(ctx->cycles - before, c.advances[i]) << "tick " << i;
            EXPECT_EQ(ctx->total_cycles - total_before, c.advances[i]);
            EXPECT_EQ(ctx->frame_cycles - frame_before, c.advances[i]);
            // The timer always sees the full count.
            EXPECT_EQ(static_cast<u16>(ctx->divider - divider_before), c.ticks[i]);
        }
    }
}

TEST_F(Clock, ZeroTickChangesNoCounterButCompletesEi) {
    ctx->ei_pending = 1;
    const u32 cycles = ctx->cycles;
    const u16 divider = ctx->divider;
    gb_tick(ctx, 0);
    EXPECT_EQ(ctx->cycles, cycles);
    EXPECT_EQ(ctx->divider, divider);
    EXPECT_EQ(ctx->ime, 1);
    EXPECT_EQ(ctx->ei_pending, 0);
}

TEST_F(Clock, BudgetRaisesYieldWhenReachedEvenOnOvershoot) {
    for (u32 step : {24u, 25u, 7u}) { // 70224 = 2926 * 24 exactly; 25 and 7 overshoot
        ctx->run_budget = 70224;
        ctx->run_start = ctx->cycles = 0xFFFFFF00u; // the difference wraps
        ctx->ppu_synced_cycles = ctx->cycles;
        ctx->yield_flag = 0;
        const u32 silent_ticks = (70224 - 1) / step; // these stay below the budget
        for (u32 i = 0; i < silent_ticks; ++i) {
            gb_tick(ctx, step);
            ASSERT_EQ(ctx->yield_flag, 0) << step << " tick " << i;
        }
        gb_tick(ctx, step);
        EXPECT_EQ(ctx->yield_flag, 1) << step;
    }
}

TEST_F(Clock, EiTakesEffectAfterTheTickThatCarriesIt) {
    ctx->io[GB_IO_IE] = INT_TIMER;
    ctx->io[IO_IF] = INT_TIMER;
    ctx->ei_pending = 1;
    gb_tick(ctx, 4);
    EXPECT_EQ(ctx->ime, 1);
    EXPECT_EQ(ctx->yield_flag, 0);
    gb_tick(ctx, 4);
    EXPECT_EQ(ctx->yield_flag, 1);
}

TEST_F(Clock, YieldOnFrameReadyOrServiceableInterrupt) {
    struct { u8 ime; u8 ie; u8 iflag; u8 frame_ready; bool yields; } cases[] = {
        {1, 0x01, 0x01, 0, true},  {0, 0x01, 0x01, 0, false}, {1, 0x02, 0x01, 0, false},
        {1, 0xE0, 0xE0, 0, false}, {0, 0x00, 0x00, 1, true},  {1, 0x10, 0x10, 0, true},
    };
    for (auto c : cases) {
        ctx->ime = c.ime;
        ctx->io[GB_IO_IE] = c.ie;
        ctx->io[IO_IF] = c.iflag;
        ctx->frame_ready = c.frame_ready;
        ctx->yield_flag = 0;
        gb_tick(ctx, 4);
        EXPECT_EQ(ctx->yield_flag, c.yields ? 1 : 0) << int(c.ime) << " " << int(c.ie) << " " << int(c.iflag);
    }
}

TEST_F(Clock, LcdOffStatisticsCountOnlyWhileOff) {
    ctx->lcd_off = 1;
    const u64 before = ctx->lcd_off_cycles;
    gb_tick(ctx, 8);
    EXPECT_EQ(ctx->lcd_off_cycles - before, 8u);
    ctx->lcd_off = 0;
    gb_tick(ctx, 8);
    EXPECT_EQ(ctx->lcd_off_cycles - before, 8u);
}

// --- Timer ------------------------------------------------------------------

TEST_F(Clock, TimerCountsFallingEdgesOfTheSelectedBit) {
    struct { u8 tac; u16 divider; u32 ticks; u8 tima_after; u16 divider_after; } cases[] = {
        {0x05, 0x0000, 16, 1, 0x0010},   {0x05, 0x0000, 15, 0, 0x000F},   {0x05, 0x0008, 8, 1, 0x0010},
        {0x04, 0x0000, 1024, 1, 0x0400}, {0x04, 0x0000, 1023, 0, 0x03FF}, {0x06, 0x0000, 64 * 10, 10, 640},
        {0x07, 0x0080, 128, 1, 0x0100},  {0x01, 0x0000, 4096, 0, 0x1000}, {0x05, 0xFFF8, 8, 1, 0x0000},
    };
    for (auto c : cases) {
        set_timer(c.tac, 0, 0, c.divider);
        gb_tick(ctx, c.ticks);
        EXPECT_EQ(tima(), c.tima_after) << std::hex << int(c.tac) << " " << c.divider << " +" << std::dec << c.ticks;
        EXPECT_EQ(ctx->divider, c.divider_after);
        EXPECT_EQ(gb_read8(ctx, 0xFF04), c.divider_after >> 8);
    }
}

TEST_F(Clock, OverflowReloadsAfterFourCyclesThenHoldsAWindow) {
    set_timer(0x05, 0xFF, 0x40, 0x0008);
    gb_tick(ctx, 8);
    EXPECT_EQ(tima(), 0x00);
    EXPECT_FALSE(timer_irq());
    gb_tick(ctx, 3);
    EXPECT_EQ(tima(), 0x00);
    EXPECT_FALSE(timer_irq());
    gb_tick(ctx, 1);
    EXPECT_EQ(tima(), 0x40);
    EXPECT_TRUE(timer_irq());

    // For four cycles TIMA writes are ignored and TMA writes reach TIMA.
    for (int i = 0; i < 4; ++i) {
        gb_write8(ctx, 0xFF05, 0x99);
        EXPECT_EQ(tima(), i == 0 ? 0x40 : 0x50) << i;
        if (i == 0) {
            gb_write8(ctx, 0xFF06, 0x50);
            EXPECT_EQ(tima(), 0x50);
        }
        gb_tick(ctx, 1);
    }
    gb_write8(ctx, 0xFF05, 0x99);
    EXPECT_EQ(tima(), 0x99);
    gb_write8(ctx, 0xFF06, 0x60);
    EXPECT_EQ(tima(), 0x99);
}

TEST_F(Clock, TimaWriteBeforeReloadCancelsIt) {
    set_timer(0x05, 0xFF, 0x40, 0x0008);
    gb_tick(ctx, 8 + 2);
    gb_write8(ctx, 0xFF05, 0x12);
    gb_tick(ctx, 8);
    EXPECT_EQ(tima(), 0x12);
    EXPECT_FALSE(timer_irq());
}

TEST_F(Clock, OverflowInsideALongTickStillReloads) {
    // 3 edges to overflow (at cycle 16*3 - 8 = 40), then 4 cycles, then more edges.
    set_timer(0x05, 0xFD, 0xF0, 0x0008);
    gb_tick(ctx, 40 + 4 + 16 * 5);
    EXPECT_TRUE(timer_irq());
    EXPECT_EQ(tima(), 0xF5);
}

// The closed form must agree with stepping one cycle at a time, for every
// setting and for tick lengths that cross overflows and reload windows.
TEST_F(Clock, ClosedFormTimerMatchesSingleCycles) {
    Machine other(Model::CgbNative, &image);
    gb_context* ref = other.ctx;
    std::mt19937 rng(1234);
    const u32 lengths[] = {1, 2, 3, 4, 5, 8, 12, 16, 20, 24, 100, 256, 1000, 4100, 70224};
    for (int trial = 0; trial < 3000; ++trial) {
        const u8 tac = static_cast<u8>(rng() & 7);
        const u8 tima_start = static_cast<u8>(rng() % 4 == 0 ? 0xFC + rng() % 4 : rng());
        const u8 tma = static_cast<u8>(rng());
        const u16 divider = static_cast<u16>(rng());
        const u8 reload_states[] = {0, 0, 0, 4, 3, 2, 1, 0x84, 0x83, 0x82, 0x81};
        const u8 reload = reload_states[rng() % 11];
        const u32 n = lengths[rng() % 15];
        for (gb_context* c : {ctx, ref}) {
            c->io[IO_TAC] = tac;
            c->io[IO_TIMA] = tima_start;
            c->io[IO_TMA] = tma;
            c->io[IO_IF] = 0;
            c->divider = divider;
            c->tima_reload = reload;
        }
        gb_step_timer(ctx, n);
        gb_timer_step_scalar(ref, n);
        ASSERT_EQ(ctx->io[IO_TIMA], ref->io[IO_TIMA]) << "trial " << trial << " n " << n;
        ASSERT_EQ(ctx->divider, ref->divider) << "trial " << trial;
        ASSERT_EQ(ctx->tima_reload, ref->tima_reload) << "trial " << trial;
        ASSERT_EQ(ctx->io[IO_IF], ref->io[IO_IF]) << "trial " << trial;
        ASSERT_EQ(ctx->io[IO_DIV], ref->io[IO_DIV]) << "trial " << trial;
    }
}

TEST_F(Clock, DivWriteResetsAndMayClockTima) {
    struct { u8 tac; u16 divider; bool increments; } cases[] = {
        {0x05, 0x0008, true}, {0x05, 0x0010, false}, {0x01, 0x0008, false},
        {0x04, 0x0200, true}, {0x04, 0x01FF, false}, {0x07, 0x0080, true},
    };
    for (auto c : cases) {
        set_timer(c.tac, 0x10, 0, c.divider);
        gb_write8(ctx, 0xFF04, 0x77);
        EXPECT_EQ(tima(), c.increments ? 0x11 : 0x10) << std::hex << int(c.tac) << " " << c.divider;
        EXPECT_EQ(ctx->divider, 0);
        EXPECT_EQ(gb_read8(ctx, 0xFF04), 0);
    }
    // An increment from 0xFF overflows into the reload sequence.
    set_timer(0x05, 0xFF, 0x33, 0x0008);
    gb_write8(ctx, 0xFF04, 0);
    EXPECT_EQ(tima(), 0);
    gb_tick(ctx, 4);
    EXPECT_EQ(tima(), 0x33);
    EXPECT_TRUE(timer_irq());
}

TEST_F(Clock, TacWriteGlitches) {
    struct { Model model; u8 old_tac; u8 new_tac; u16 divider; bool increments; } cases[] = {
        {Model::CgbNative, 0x05, 0x04, 0x0008, true},  // bit 3 -> bit 9: 1 to 0
        {Model::CgbNative, 0x05, 0x04, 0x0208, false}, // bit 9 also 1
        {Model::CgbNative, 0x05, 0x06, 0x0000, false},
        {Model::CgbNative, 0x05, 0x00, 0x0008, false}, // disabling never clocks on the colour model
        {Model::Dmg, 0x05, 0x00, 0x0008, true},
        {Model::Dmg, 0x05, 0x00, 0x0000, false},
        {Model::CgbCompat, 0x05, 0x01, 0x0008, false},
        {Model::Dmg, 0x01, 0x05, 0x0010, true},        // enabling: bit now 0, was 1 one cycle ago
        {Model::Dmg, 0x01, 0x05, 0x0008, false},
        {Model::Dmg, 0x00, 0x01, 0x0010, false},       // both disabled
        {Model::CgbNative, 0x05, 0x05, 0x0008, false},
    };
    for (auto c : cases) {
        Machine mm(c.model, &image);
        gb_context* x = mm.ctx;
        x->io[IO_TAC] = c.old_tac;
        x->io[IO_TIMA] = 0x20;
        x->divider = c.divider;
        x->tima_reload = 0;
        gb_write8(x, 0xFF07, c.new_tac);
        EXPECT_EQ(x->io[IO_TIMA], c.increments ? 0x21 : 0x20)
            << int(c.model) << " " << std::hex << int(c.old_tac) << "->" << int(c.new_tac) << " @" << c.divider;
        EXPECT_EQ(gb_read8(x, 0xFF07), c.new_tac);
    }
}

// --- Serial -----------------------------------------------------------------

std::vector<std::pair<gb_context*, u8>> g_sent;
void record_sent(gb_context* ctx, u8 byte) { g_sent.emplace_back(ctx, byte); }

TEST_F(Clock, SerialTransfersCompleteAfterTheirDuration) {
    struct { Model model; u8 sc; u32 duration; u8 sc_after; } cases[] = {
        {Model::CgbNative, 0x83, 128, 0x7F}, {Model::CgbCompat, 0x83, 4096, 0x7F},
        {Model::CgbNative, 0x81, 4096, 0x7D}, {Model::Dmg, 0x81, 4096, 0x7F}, {Model::Dmg, 0x83, 4096, 0x7F},
    };
    for (auto c : cases) {
        Machine mm(c.model, &image);
        gb_context* x = mm.ctx;
        gb_platform_callbacks table{};
        table.serial_sent = record_sent;
        x->callbacks = table;
        g_sent.clear();
        x->io[IO_IF] = 0;
        gb_write8(x, 0xFF01, 0x5E);
        gb_write8(x, 0xFF02, c.sc);
        gb_tick(x, c.duration - 1);
        EXPECT_EQ(x->io[IO_IF] & INT_SERIAL, 0) << int(c.model) << " " << std::hex << int(c.sc);
        EXPECT_TRUE(g_sent.empty());
        gb_tick(x, 1);
        EXPECT_EQ(x->io[IO_IF] & INT_SERIAL, INT_SERIAL);
        EXPECT_EQ(gb_read8(x, 0xFF02), c.sc_after);
        EXPECT_EQ(gb_read8(x, 0xFF01), 0xFF);
        ASSERT_EQ(g_sent.size(), 1u);
        EXPECT_EQ(g_sent[0].first, x);
        EXPECT_EQ(g_sent[0].second, 0x5E);
        EXPECT_EQ(x->serial_active, 0);
        gb_tick(x, 10000);
        EXPECT_EQ(g_sent.size(), 1u);
    }
}

TEST_F(Clock, SerialThatNeverCompletes) {
    struct { u8 sc; u8 serial_completes; } cases[] = {
        {0x80, 1}, // external clock
        {0x81, 0}, // transfers switched off
        {0x01, 1}, // not started
    };
    for (auto c : cases) {
        ctx->config.serial_completes = c.serial_completes;
        ctx->io[IO_IF] = 0;
        gb_write8(ctx, 0xFF02, c.sc);
        gb_tick(ctx, 100000);
        EXPECT_EQ(ctx->io[IO_IF] & INT_SERIAL, 0) << std::hex << int(c.sc);
        EXPECT_EQ(gb_read8(ctx, 0xFF02) & 0x80, c.sc & 0x80);
    }
    // A second SC write stops a running countdown.
    ctx->config.serial_completes = 1;
    gb_write8(ctx, 0xFF02, 0x81);
    gb_tick(ctx, 4000);
    gb_write8(ctx, 0xFF02, 0x01);
    gb_tick(ctx, 4000);
    EXPECT_EQ(ctx->io[IO_IF] & INT_SERIAL, 0);
}

TEST_F(Clock, SerialCountsFullCyclesInDoubleSpeed) {
    ctx->double_speed = 1;
    gb_write8(ctx, 0xFF02, 0x83);
    gb_tick(ctx, 127);
    EXPECT_EQ(ctx->io[IO_IF] & INT_SERIAL, 0);
    gb_tick(ctx, 1);
    EXPECT_EQ(ctx->io[IO_IF] & INT_SERIAL, INT_SERIAL);
}

// --- Cartridge clock ----------------------------------------------------------

TEST_F(Clock, CartClockRollsOverAndSetsDayCarry) {
    ctx->rtc_s = 59;
    ctx->rtc_m = 59;
    ctx->rtc_h = 23;
    ctx->rtc_dl = 0xFF;
    ctx->rtc_dh = 0x01;
    ctx->rtc_cycles = 0;
    gb_tick(ctx, 0x400000 - 4);
    EXPECT_EQ(ctx->rtc_s, 59);
    gb_tick(ctx, 4);
    EXPECT_EQ(ctx->rtc_s, 0);
    EXPECT_EQ(ctx->rtc_m, 0);
    EXPECT_EQ(ctx->rtc_h, 0);
    EXPECT_EQ(ctx->rtc_dl, 0);
    EXPECT_EQ(ctx->rtc_dh, 0x80);
    EXPECT_EQ(ctx->rtc_cycles, 0u);
}

TEST_F(Clock, CartClockSecondsCarry) {
    struct { u8 s, m, h, dl, dh; u8 es, em, eh, edl, edh; } cases[] = {
        {0, 0, 0, 0, 0, 1, 0, 0, 0, 0},
        {59, 0, 0, 0, 0, 0, 1, 0, 0, 0},
        {59, 59, 0, 0, 0, 0, 0, 1, 0, 0},
        {59, 59, 23, 0x10, 0, 0, 0, 0, 0x11, 0},
        {59, 59, 23, 0xFF, 0x80, 0, 0, 0, 0x00, 0x81}, // into bit 8; an old carry stays
        {59, 59, 23, 0xFF, 0x81, 0, 0, 0, 0x00, 0x80},
        {70, 0, 0, 0, 0, 0, 1, 0, 0, 0},               // out-of-range seconds carry at once
    };
    for (auto c : cases) {
        ctx->rtc_s = c.s; ctx->rtc_m = c.m; ctx->rtc_h = c.h; ctx->rtc_dl = c.dl; ctx->rtc_dh = c.dh;
        gb_cart_clock_second(ctx);
        EXPECT_EQ(ctx->rtc_s, c.es);
        EXPECT_EQ(ctx->rtc_m, c.em);
        EXPECT_EQ(ctx->rtc_h, c.eh);
        EXPECT_EQ(ctx->rtc_dl, c.edl);
        EXPECT_EQ(ctx->rtc_dh, c.edh);
    }
}

TEST_F(Clock, CartClockStopsAndHalvesInDoubleSpeed) {
    gb_write8(ctx, 0x0000, 0x0A);
    gb_write8(ctx, 0x4000, 0x0C);
    gb_write8(ctx, 0xA000, 0x40); // halt
    ctx->rtc_cycles = 0;
    gb_tick(ctx, 0x500000);
    EXPECT_EQ(ctx->rtc_cycles, 0u);
    EXPECT_EQ(ctx->rtc_s, 0);
    gb_write8(ctx, 0xA000, 0x00);
    ctx->double_speed = 1;
    gb_tick(ctx, 0x400000);
    EXPECT_EQ(ctx->rtc_cycles, 0x200000u);
    EXPECT_EQ(ctx->rtc_s, 0);
    gb_tick(ctx, 0x400000);
    EXPECT_EQ(ctx->rtc_s, 1);
}

TEST_F(Clock, CartClockOnlyCountsForClockCartridges) {
    for (u8 type : {0x11, 0x13, 0x01}) {
        std::vector<u8> other = make_image(1u << 16, type, 3);
        Machine mm(Model::CgbNative, &other);
        mm.ctx->rtc_cycles = 0;
        gb_tick(mm.ctx, 0x400000);
        EXPECT_EQ(mm.ctx->rtc_s, 0) << int(type);
        EXPECT_EQ(mm.ctx->rtc_cycles, 0u) << int(type);
    }
}

// --- Picture-unit catch-up and owed stall cycles -----------------------------

TEST_F(Clock, OwedStallCyclesAreChargedOnceByTheNextCatchUp) {
    ctx->stall_cycles = 32;
    const u32 before = ctx->cycles;
    const u16 divider = ctx->divider;
    gb_ppu_catch_up(ctx);
    EXPECT_EQ(ctx->cycles - before, 32u);
    EXPECT_EQ(static_cast<u16>(ctx->divider - divider), 32);
    EXPECT_EQ(ctx->stall_cycles, 0);
    EXPECT_EQ(ctx->stall_guard, 0);
    EXPECT_EQ(ctx->ppu_synced_cycles, ctx->cycles);

    // Stall owed while the guard is up waits for a later pass.
    ctx->stall_cycles = 16;
    ctx->stall_guard = 1;
    gb_ppu_catch_up(ctx);
    EXPECT_EQ(ctx->stall_cycles, 16);
    ctx->stall_guard = 0;

    // In double speed, 64 owed CPU cycles advance the picture clock by 32.
    ctx->stall_cycles = 64;
    ctx->double_speed = 1;
    ctx->speed_carry = 0;
    const u32 before2 = ctx->cycles;
    gb_tick(ctx, 0); // a zero tick does not catch up
    EXPECT_EQ(ctx->stall_cycles, 64);
    gb_tick(ctx, 2);
    EXPECT_EQ(ctx->cycles - before2, 1u + 32u);
    EXPECT_EQ(ctx->stall_cycles, 0);
}

TEST(ClockWithPictureUnit, CatchUpBringsThePictureUnitToTheCycleCount) {
    std::vector<u8> image = make_image(1u << 15, 0x00);
    Machine m(Model::CgbNative, &image);
    gb_context* ctx = m.ctx;
    // Advance the counters by hand, as between two ticks.
    ctx->cycles += 456 * 3;
    ctx->frame_cycles += 456 * 3;
    const u8 ly_before = gb_read8(ctx, 0xFF44); // the register read catches up first
    EXPECT_EQ(ctx->ppu_synced_cycles, ctx->cycles);
    ctx->cycles += 456;
    EXPECT_EQ(static_cast<u8>(gb_read8(ctx, 0xFF44) - ly_before) % 154, 1);
}

// The clock leaves the picture unit behind, and LY and STAT reads inside a
// line's drawing answer without catching it up. Each machine pair ticks the
// same steps, one of them with every step forced full (so it is caught up
// at every step and at every read); LY, STAT and IF must agree after every
// step (IF cleared after each comparison, so each request shows at its own
// step), with reads at only some steps so that the clock's lag shows in IF
// between them, and the whole picture unit must agree at the end.
TEST(ClockWithPictureUnit, LaggingUnitReadsAndRequestsLikeAnEagerOne) {
    struct Case {
        const char* name;
        u8 stat; // interrupt sources enabled
        u8 lyc;
        bool objects_and_window;
        bool double_speed;
        bool hblank_dma;
    };
    const Case cases[] = {
        {"no sources", 0x00, 0, false, false, false},
        {"mode-0 source", 0x08, 0, true, false, false},
        {"mode-2 source", 0x20, 0, false, false, false},
        {"LYC source on a drawn line", 0x40, 61, true, false, false},
        {"LYC source on the last line before v-blank", 0x40, 143, false, false, false},
        {"v-blank source, double speed", 0x10, 0, true, true, false},
        {"h-blank DMA", 0x00, 0, true, false, true},
    };
    const u32 steps[] = {4, 8, 12, 16, 20, 24, 4, 4, 8, 12, 28, 4, 36, 8};
    std::vector<u8> image = make_image(1u << 15, 0x00);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Machine lazy(Model::CgbNative, &image), eager(Model::CgbNative, &image);
        for (gb_context* ctx : {lazy.ctx, eager.ctx}) {
            for (u32 i = 0; i < GB_VRAM_SIZE; i++) ctx->vram[i] = static_cast<u8>(i * 37 + (i >> 9));
            if (c.objects_and_window) {
                for (u32 i = 0; i < 10; i++) { // ten objects on lines 56-71, two of them off the left edge
                    ctx->oam[i * 4] = static_cast<u8>(72 + i);
                    ctx->oam[i * 4 + 1] = static_cast<u8>(i < 2 ? i * 3 : 20 + i * 13);
                }
                gb_write8(ctx, 0xFF4A, 50); // WY
                gb_write8(ctx, 0xFF4B, 60); // WX
                gb_write8(ctx, 0xFF40, 0xB3);
            }
            gb_write8(ctx, 0xFF45, c.lyc);
            gb_write8(ctx, 0xFF41, c.stat);
            if (c.hblank_dma) { // WRAM 0xC000 to tiles 0x8800, 0x80 blocks in h-blanks
                gb_write8(ctx, 0xFF51, 0xC0);
                gb_write8(ctx, 0xFF52, 0x00);
                gb_write8(ctx, 0xFF53, 0x08);
                gb_write8(ctx, 0xFF54, 0x00);
                gb_write8(ctx, 0xFF55, 0xFF);
            }
            ctx->double_speed = c.double_speed ? 1 : 0;
            ctx->ime = 0;
            ctx->io[IO_IF] = 0;
        }
        const u32 frames_of_steps = (c.double_speed ? 2 : 1) * 2 * 70224;
        u32 cycles = 0;
        for (u32 i = 0; cycles < frames_of_steps; i++) {
            const u32 n = steps[i % std::size(steps)];
            cycles += n;
            gb_tick(lazy.ctx, n);
            gbrt_force_full_tick = 1;
            gb_tick(eager.ctx, n);
            const bool read = i % 3 == 0;
            const u8 eager_stat = read ? gb_read8(eager.ctx, 0xFF41) : 0;
            const u8 eager_ly = read ? gb_read8(eager.ctx, 0xFF44) : 0;
            gbrt_force_full_tick = 0;
            if (read) {
                ASSERT_EQ(gb_read8(lazy.ctx, 0xFF41), eager_stat) << "step " << i << ", cycle " << cycles;
                ASSERT_EQ(gb_read8(lazy.ctx, 0xFF44), eager_ly) << "step " << i << ", cycle " << cycles;
            }
            ASSERT_EQ(lazy.ctx->io[IO_IF], eager.ctx->io[IO_IF]) << "step " << i << ", cycle " << cycles;
            ASSERT_EQ(lazy.ctx->cycles, eager.ctx->cycles) << "step " << i; // h-blank DMA stalls charged alike
            lazy.ctx->io[IO_IF] = 0;
            eager.ctx->io[IO_IF] = 0;
        }
        gb_ppu_catch_up(lazy.ctx);
        gb_ppu_catch_up(eager.ctx);
        EXPECT_EQ(std::memcmp(lazy.ctx->ppu, eager.ctx->ppu, sizeof(gb_ppu)), 0) << "picture units differ";
        EXPECT_EQ(std::memcmp(lazy.ctx->vram, eager.ctx->vram, GB_VRAM_SIZE), 0) << "video memory differs";
    }
}

} // namespace

namespace {

// The benchmark mode's short tick must keep the counters, the divider and the
// timer exactly where the full tick keeps them.
TEST(ClockBenchmarkMode, ShortTicksKeepCountersAndTimerExact) {
    std::vector<u8> image = make_image(1u << 15, 0x00);
    Machine full(Model::CgbNative, &image);
    Machine quick(Model::CgbNative, &image);
    for (gb_context* c : {full.ctx, quick.ctx}) {
        std::free(c->ppu);
        c->ppu = nullptr;
        c->io[IO_TAC] = 0x00;
    }
    const u8 saved = gbrt_benchmark_fast_tick_enabled;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 5000; ++i) {
            const u32 n = (i % 7 == 0) ? 12 : 4;
            gbrt_benchmark_fast_tick_enabled = 0;
            gb_tick(full.ctx, n);
            gbrt_benchmark_fast_tick_enabled = 1;
            gb_tick(quick.ctx, n);
        }
        gbrt_benchmark_fast_tick_enabled = saved;
        EXPECT_EQ(quick.ctx->cycles, full.ctx->cycles);
        EXPECT_EQ(quick.ctx->divider, full.ctx->divider);
        EXPECT_EQ(quick.ctx->io[IO_TIMA], full.ctx->io[IO_TIMA]);
        EXPECT_EQ(quick.ctx->io[IO_IF] & INT_TIMER, full.ctx->io[IO_IF] & INT_TIMER);
        // Second round with the timer running (set behind the clock's back, so
        // it must forget the quiet span it planned).
        for (gb_context* c : {full.ctx, quick.ctx}) {
            c->io[IO_TAC] = 0x05;
            c->clock_quiet = 0;
        }
    }
    EXPECT_NE(full.ctx->io[IO_TIMA], 0);
}

} // namespace

namespace {

// The sound unit is fed lazily: cycles pile up until a sample falls due (or
// the speed changes, or DIV is written) and are then handed over in one go.
TEST(ClockLazyAudio, CyclesAreCollectedUntilASampleIsDue) {
    std::vector<u8> image = make_image(1u << 15, 0x00);
    Machine m(Model::CgbNative, &image);
    gb_context* ctx = m.ctx;
    ASSERT_NE(ctx->apu, nullptr);
    m.drop_picture_unit();
    gb_write8(ctx, 0xFF26, 0x80);
    gbrt_audio_sync(ctx);
    ASSERT_EQ(ctx->audio_pending_cycles, 0u);

    const u32 until = gb_audio_cycles_until_sample(ctx->apu);
    ASSERT_NE(until, GB_AUDIO_NO_SAMPLE);
    const u16 divider_at_start = ctx->divider;
    gb_tick(ctx, 4);
    EXPECT_EQ(ctx->audio_divider_start, divider_at_start);
    EXPECT_EQ(ctx->audio_speed_start, 0);
    if (until > 4) {
        EXPECT_EQ(ctx->audio_pending_cycles, 4u);
        EXPECT_EQ(ctx->audio_cycles_to_sample, until - 4);
    }
    u32 ticks = 1;
    while (ctx->audio_pending_cycles != 0 && ticks < 1000) {
        gb_tick(ctx, 4);
        ++ticks;
    }
    EXPECT_EQ(ticks, (until + 3) / 4); // handed over by the tick that reaches the sample
    EXPECT_EQ(ctx->audio_cycles_to_sample, 0u);

    // A DIV write hands over what is pending first.
    gb_tick(ctx, 4);
    ASSERT_NE(ctx->audio_pending_cycles, 0u);
    gb_write8(ctx, 0xFF04, 0);
    EXPECT_EQ(ctx->audio_pending_cycles, 0u);

    // A speed change closes the run and opens one at the new speed.
    gb_tick(ctx, 4);
    ASSERT_NE(ctx->audio_pending_cycles, 0u);
    ctx->double_speed = 1;
    ctx->speed_carry = 0;
    ctx->clock_quiet = 0; // changed behind the clock's back
    gb_tick(ctx, 8);
    EXPECT_EQ(ctx->audio_speed_start, 1);
    EXPECT_EQ(ctx->audio_pending_cycles, 8u); // only the new run's cycles are pending
    // The new run counts down by the halved cycles from the unit's answer.
    EXPECT_EQ(ctx->audio_cycles_to_sample + 4, gb_audio_cycles_until_sample(ctx->apu));
    ctx->double_speed = 0;
    gbrt_audio_sync(ctx);

    // Powered off: nothing is collected.
    gb_write8(ctx, 0xFF26, 0x00);
    gbrt_audio_sync(ctx);
    for (int i = 0; i < 100; ++i) gb_tick(ctx, 4);
    EXPECT_EQ(ctx->audio_pending_cycles, 0u);
}

} // namespace
