// The run loop: interrupt dispatch (including a push that lands in IE),
// HALT and its bug, STOP and the speed switch, budgets and frame bookkeeping.
#include <gtest/gtest.h>

#include <memory>

#include "gb.h"
#include "support/test_image.h"

namespace {

using ContextPtr = test_image::context_ptr;

ContextPtr boot_with(std::initializer_list<u8> code_at_0x100, u32 model = GB_MODEL_CGB) {
    auto image = test_image::make(0x8000, 0x00, 0x80);
    test_image::put(image, 0x100, code_at_0x100);
    return ContextPtr(test_image::boot(image, model));
}

// A spinning program; interrupts are set up by each case directly.
ContextPtr spinning(u32 model = GB_MODEL_CGB) { return boot_with({0x18, 0xFE}, model); }

TEST(Interrupts, DispatchServesTheHighestPriorityAndTakesTwentyCycles) {
    ContextPtr ctx = spinning();
    ctx->ime = 1;
    ctx->sp = 0xD000;
    ctx->pc = 0x1234;
    ctx->io[GB_IO_IE] = 0x05;
    ctx->io[IO_IF] = 0x05;
    const u32 before = ctx->cycles;
    gb_handle_interrupts(ctx.get());
    EXPECT_EQ(ctx->cycles - before, 20u);
    EXPECT_EQ(ctx->pc, 0x0040);
    EXPECT_EQ(ctx->io[IO_IF] & 0x1F, 0x04);
    EXPECT_EQ(ctx->ime, 0);
    EXPECT_EQ(ctx->sp, 0xCFFE);
    EXPECT_EQ(ctx->wram[0x0FFF], 0x12);
    EXPECT_EQ(ctx->wram[0x0FFE], 0x34);
    EXPECT_EQ(ctx->yield_flag, 1);
}

// With SP at 0x0000 the high byte of PC is pushed into IE, which decides
// what is served.
TEST(Interrupts, PushIntoInterruptEnableRedecidesTheVector) {
    struct Case {
        u16 pc;
        u8 ie, iflag;
        u16 vector;
        u8 if_after;
    };
    const Case cases[] = {
        {0x1234, 0x01, 0x01, 0x0000, 0x01},  // IE becomes 0x12: nothing left, cancelled
        {0x0412, 0x05, 0x05, 0x0050, 0x01},  // IE becomes 0x04: timer instead of v-blank
    };
    for (const Case& c : cases) {
        ContextPtr ctx = spinning();
        ctx->ime = 1;
        ctx->sp = 0x0000;
        ctx->pc = c.pc;
        ctx->io[GB_IO_IE] = c.ie;
        ctx->io[IO_IF] = c.iflag;
        gb_handle_interrupts(ctx.get());
        EXPECT_EQ(ctx->pc, c.vector) << "pc " << c.pc;
        EXPECT_EQ(ctx->io[IO_IF] & 0x1F, c.if_after) << "pc " << c.pc;
        EXPECT_EQ(ctx->ime, 0);
    }
}

TEST(Interrupts, NothingHappensWithoutImeOrAnEnabledRequest) {
    ContextPtr ctx = spinning();
    ctx->pc = 0x2000;
    ctx->io[GB_IO_IE] = 0x01;
    ctx->io[IO_IF] = 0x01;
    const u32 before = ctx->cycles;
    gb_handle_interrupts(ctx.get());  // IME clear
    ctx->ime = 1;
    ctx->io[IO_IF] = 0x02;
    gb_handle_interrupts(ctx.get());  // requested but not enabled
    EXPECT_EQ(ctx->pc, 0x2000);
    EXPECT_EQ(ctx->cycles, before);
}

TEST(Halt, HaltsOrTriggersTheBugByPendingInterrupts) {
    ContextPtr ctx = spinning();
    ctx->ime = 0;
    ctx->io[GB_IO_IE] = 0x04;
    ctx->io[IO_IF] = 0x00;
    gbrt_execute_halt(ctx.get(), 0x0201, 4);
    EXPECT_EQ(ctx->pc, 0x0201);
    EXPECT_EQ(ctx->halted, 1);
    EXPECT_EQ(ctx->halt_bug, 0);

    ContextPtr bug = spinning();
    bug->ime = 0;
    bug->io[GB_IO_IE] = 0x04;
    bug->io[IO_IF] = 0x04;
    gbrt_execute_halt(bug.get(), 0x0201, 4);
    EXPECT_EQ(bug->halted, 0);
    EXPECT_EQ(bug->halt_bug, 1);
    EXPECT_EQ(bug->yield_flag, 0);
}

// HALT with IME clear: the timer's request wakes the CPU without a dispatch
// and it continues after the HALT.
TEST(Halt, WakesWithoutDispatchWhenImeIsClear) {
    // DI; LD A,4; LDH (FF),A (IE = timer); LD A,5; LDH (07),A (TAC on, fastest);
    // HALT; LD B,0x42; JR -2
    ContextPtr ctx = boot_with({0xF3, 0x3E, 0x04, 0xE0, 0xFF, 0x3E, 0x05, 0xE0, 0x07, 0x76, 0x06, 0x42, 0x18, 0xFE});
    ctx->io[IO_IF] = 0;
    gb_run_cycles(ctx.get(), 40000);
    EXPECT_EQ(ctx->b, 0x42);
    EXPECT_EQ(ctx->halted, 0);
    EXPECT_NE(ctx->io[IO_IF] & INT_TIMER, 0);  // never served
}

// The HALT bug: with IME clear and an interrupt already pending, the byte
// after HALT is read twice. INC A right after HALT runs twice.
TEST(Halt, BugRepeatsTheNextOpcodeAndEndsTheDispatchPass) {
    // DI; LD A,1; LDH (FF),A (IE = v-blank); LDH (0F),A (IF = v-blank);
    // XOR A; HALT; INC A; LD B,A; JR -2
    ContextPtr ctx =
        boot_with({0xF3, 0x3E, 0x01, 0xE0, 0xFF, 0xE0, 0x0F, 0xAF, 0x76, 0x3C, 0x47, 0x18, 0xFE});
    gb_run_cycles(ctx.get(), 2000);
    EXPECT_EQ(ctx->b, 2);
    EXPECT_EQ(ctx->halt_bug, 0);
}

TEST(Stop, ArmedSpeedSwitchTogglesDoubleSpeedOnlyOnTheColourModelNatively) {
    ContextPtr cgb = spinning(GB_MODEL_CGB);
    cgb->io[IO_KEY1] = 0x7F;
    gb_stop(cgb.get());
    EXPECT_EQ(cgb->double_speed, 1);
    EXPECT_EQ(cgb->io[IO_KEY1] & 1, 0);
    EXPECT_EQ(cgb->stopped, 0);
    EXPECT_EQ(cgb->yield_flag, 1);

    ContextPtr dmg = spinning(GB_MODEL_DMG);
    dmg->io[IO_KEY1] = 0x01;
    gb_stop(dmg.get());
    EXPECT_EQ(dmg->double_speed, 0);
    EXPECT_EQ(dmg->stopped, 1);
}

TEST(Stop, APressedSelectedLineWakesTheCpu) {
    ContextPtr ctx = spinning(GB_MODEL_DMG);
    ctx->io[IO_P1] = 0x20;  // directions selected
    ctx->stopped = 1;
    const u8 saved = g_joypad_dpad;
    g_joypad_dpad = 0xFF;
    gb_run_cycles(ctx.get(), 100);
    EXPECT_EQ(ctx->stopped, 1);
    g_joypad_dpad = 0xFE;  // Right pressed
    gb_run_cycles(ctx.get(), 100);
    EXPECT_EQ(ctx->stopped, 0);
    g_joypad_dpad = saved;
}

TEST(RunCycles, BudgetIsRunAndTheCallersBudgetRestored) {
    ContextPtr ctx = spinning();
    ctx->run_budget = 777;
    ctx->run_start = 5;
    const u32 ran = gb_run_cycles(ctx.get(), 100);
    EXPECT_GE(ran, 100u);
    EXPECT_LT(ran, 100u + 24u);
    EXPECT_EQ(ctx->run_budget, 777u);
    EXPECT_EQ(ctx->run_start, 5u);
}

TEST(RunCycles, AFinishedFrameReturnsAtOnceWhateverTheBudget) {
    for (u32 budget : {0u, 0xFFFFFFFFu, 100u}) {
        ContextPtr ctx = spinning();
        ctx->frame_ready = 1;
        EXPECT_EQ(gb_run_cycles(ctx.get(), budget), 0u) << budget;
    }
}

TEST(RunCycles, UnlimitedRunEndsAtTheNextFinishedFrame) {
    // LD A,0x91; LDH (40),A (LCD on); JR -2
    ContextPtr ctx = boot_with({0x3E, 0x91, 0xE0, 0x40, 0x18, 0xFE});
    const u32 ran = gb_run_cycles(ctx.get(), 0);
    EXPECT_EQ(ctx->frame_ready, 1);
    EXPECT_GT(ran, 0u);
    EXPECT_LE(ran, 2u * GB_CYCLES_PER_FRAME);
}

TEST(Frames, ResetFrameCountsOnlyFramesThatHappened) {
    ContextPtr ctx = spinning();
    ctx->frame_ready = 0;
    ctx->frame_cycles = 0;
    gb_reset_frame(ctx.get());
    EXPECT_EQ(ctx->frame_count, 0u);
    ctx->frame_cycles = 10;
    gb_reset_frame(ctx.get());
    EXPECT_EQ(ctx->frame_count, 1u);
    ctx->frame_ready = 1;
    gb_reset_frame(ctx.get());
    EXPECT_EQ(ctx->frame_count, 2u);
    EXPECT_EQ(ctx->frame_ready, 0);
    EXPECT_EQ(ctx->frame_cycles, 0u);
}

}  // namespace
