// The home bank's frame services on the synthetic cartridge: the far-call
// return trampoline, the computed call, the random-byte call and the frame
// wait, each run translated and compared with the interpreter through the
// routine harness; the trampoline also in lockstep, where a yield after every
// instruction makes it resume at 0x1470 and 0x1473.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/translated_test.h"

using namespace home_bank;
using translated_harness::set_all_regions;

namespace {

// Drivers in the stand-in listing, in the spare bank 0x34 (their far calls
// return to that bank): an inline far call to 05:4100 (a target that
// returns A = 0x55 with carry set) that stops at kStopped, and one that
// returns.
constexpr u8 kDriverBank = 0x34;
constexpr u16 kFarCallStopping = 0x7850, kStopped = 0x7854, kFarCallReturning = 0x7856;
constexpr u16 kCallerSp = 0xDFF0;
constexpr u8 kCallerBank = 6;

// The caller's state: its bank (6 for a home-bank routine, the driver's
// bank for a driver) selected the proper way, distinct registers, Z and N
// set, H and C clear, interrupts off.
void caller_state(gb_context* ctx, u8 bank = kCallerBank) {
    kit::map_rom_bank(ctx, bank);
    ctx->a = 0x42;
    ctx->bc = 0x0B0C;
    ctx->de = 0x0D0E;
    ctx->hl = 0x1234;
    ctx->flag_z = 1;
    ctx->flag_n = 1;
    ctx->flag_h = 0;
    ctx->flag_c = 0;
    ctx->ime = 0;
}

// random_state, the generator's 32 bits, low byte first.
void set_random(gb_context* ctx, u32 state) {
    for (int k = 0; k < 4; k++) kit::bus_write(ctx, static_cast<u16>(guest::random_state + k), static_cast<u8>(state >> (8 * k)));
}
u32 random_of(const gb_context* ctx) {
    u32 state = 0;
    for (int k = 0; k < 4; k++) state |= static_cast<u32>(kit::ram(ctx, static_cast<u16>(guest::random_state + k))) << (8 * k);
    return state;
}

class HomeBankFrameServices : public kit::TranslatedTest {
protected:
    HomeBankFrameServices() : TranslatedTest(built(), {"far_call_return"}) {}
};

// A far-call target that returns A = 0x55 with carry set: the trampoline
// gives the caller its bank (in A, current_rom_bank and the register) and
// its flags back; the other registers are the target's. The trampoline, the
// RST and the far call run native; only the driver (RST, RET) and the
// target (3) are stand-ins.
TEST_F(HomeBankFrameServices, FarReturnHandsTheCallerItsBankAndFlags) {
    kit::RoutineCall call;
    call.entry = kFarCallReturning;
    call.sp = kCallerSp;
    call.setup = [](gb_context* c) { caller_state(c, kDriverBank); };
    call.spans = {"far_call_return", "rst08", "far_call"};
    call.max_interpreted_share = 0.3;
    const kit::RoutineRun run = kit::run_checked(built(), call);
    EXPECT_EQ(run.counted.interpreted, 5u);
    EXPECT_EQ(run.counted.native_in("far_call_return"), 4u);
    const gb_context* ctx = run.translated.get();
    EXPECT_EQ(ctx->a, kDriverBank);
    EXPECT_EQ(ctx->flag_z, 1);
    EXPECT_EQ(ctx->flag_n, 1);
    EXPECT_EQ(ctx->flag_h, 0);
    EXPECT_EQ(ctx->flag_c, 0) << "the target's carry does not come back";
    EXPECT_EQ(kit::ram(ctx, guest::current_rom_bank), kDriverBank);
    EXPECT_EQ(ctx->rom_bank, kDriverBank);
    EXPECT_EQ(ctx->sp, kCallerSp);
}

// The same far call stepped one instruction at a time against the
// interpreter: every instruction ends in a yield, so the trampoline is
// resumed by the dispatcher at 0x146E, 0x1470 and 0x1473, and each of its
// instructions still runs native.
TEST_F(HomeBankFrameServices, TrampolineResumedAfterEachYieldMatchesTheInterpreter) {
    test_image::context_ptr t(test_image::boot(image())), i(test_image::boot(image()));
    ASSERT_TRUE(t && i);
    gbrt_check_spans(t.get());
    gbrt_check_spans(i.get());
    set_all_regions(i.get(), 1);
    for (gb_context* c : {t.get(), i.get()}) {
        caller_state(c, kDriverBank);
        c->sp = kCallerSp;
        c->pc = kFarCallStopping;
    }
    Lockstep both(t.get(), i.get());
    std::set<u16> seen;
    const kit::CountMark from = kit::mark(t.get());
    for (int k = 0; k < 200 && t->pc != kStopped; ++k) {
        seen.insert(t->pc);
        const std::string d = both.step();
        ASSERT_EQ(d, "");
    }
    ASSERT_EQ(t->pc, kStopped);
    for (u16 pc : {0x146D, 0x146E, 0x1470, 0x1473}) EXPECT_TRUE(seen.count(pc)) << pc;
    EXPECT_EQ(native_since(from, "far_call_return"), 4u);
    EXPECT_EQ(t->a, kDriverBank);
    EXPECT_EQ(t->flag_c, 0);
    EXPECT_EQ(t->rom_bank, kDriverBank);
}

// The random byte stepped against the interpreter with a vertical blank
// requested when the trampoline has written current_rom_bank but not yet the
// bank register (pc 0x1470): the handler, which writes the register from the
// shadow, runs there, and the trampoline resumes at 0x1470 and finishes with
// the caller's bank mapped, natively. The handler makes a random byte call of
// its own, so the generator has moved twice when the caller's call reads the
// low byte: 0x12345678 -> 0x2468ACF0 (the caller's step, new bit 0) ->
// 0x48D159E0 (the handler's, new bit 0), A = 0xE0.
TEST_F(HomeBankFrameServices, RandomByteWithAnInterruptInsideTheTrampoline) {
    constexpr u16 kLoop = 0x780F;  // JR to itself in the stand-in listing (bank 0x34)
    test_image::context_ptr t(test_image::boot(image())), i(test_image::boot(image()));
    ASSERT_TRUE(t && i);
    gbrt_check_spans(t.get());
    gbrt_check_spans(i.get());
    set_all_regions(i.get(), 1);
    for (gb_context* c : {t.get(), i.get()}) {
        caller_state(c);
        set_random(c, 0x12345678);
        // The sprite DMA routine the handler's game mode calls: a lone RET, which
        // the RAM-code executor runs (not the interpreter).
        c->hram[0] = 0xC9;
        c->sp = kCallerSp;
        kit::bus_write(c, static_cast<u16>(kCallerSp - 1), kLoop >> 8);
        kit::bus_write(c, static_cast<u16>(kCallerSp - 2), kLoop & 0xFF);
        c->sp = static_cast<u16>(kCallerSp - 2);
        kit::bus_write(c, 0xFFFF, 0x01);
        kit::bus_write(c, 0xFF0F, 0x00);
        c->ime = 1;
        c->pc = 0x1497;
    }
    Lockstep both(t.get(), i.get());
    const kit::CountMark from = kit::mark(t.get());
    bool injected = false, handled = false;
    for (int k = 0; k < 2000 && t->pc != kLoop; ++k) {
        if (!injected && t->pc == 0x1470) {
            EXPECT_EQ(kit::ram(t.get(), guest::current_rom_bank), kCallerBank);
            EXPECT_EQ(t->rom_bank, 1) << "the generator's bank is still mapped";
            t->io[0x0F] |= 0x01;
            i->io[0x0F] |= 0x01;
            injected = true;
        }
        handled |= injected && t->pc == 0x0DBA;
        const std::string d = both.step();
        ASSERT_EQ(d, "");
    }
    ASSERT_EQ(t->pc, kLoop);
    EXPECT_TRUE(handled);
    // Twice each: the caller's call and the handler's own.
    EXPECT_EQ(native_since(from, "far_call_return"), 2 * 4u);
    EXPECT_EQ(native_since(from, "random_byte"), 2 * 5u);
    EXPECT_EQ(native_since(from, "random_step"), 2 * 23u);
    EXPECT_EQ(t->rom_bank, kCallerBank);
    EXPECT_EQ(random_of(t.get()), 0x48D159E0u);
    EXPECT_EQ(t->a, 0xE0);
    EXPECT_EQ(t->hl, 0x1234);
}

// Calls through 0x1496 (HL), 0x0B37 (DE) and 0x0B39 (BC) into LCD on: the
// target runs and its RET returns to the caller of the jump.
TEST_F(HomeBankFrameServices, ComputedCallsRunTheTargetAndReturnToTheCaller) {
    struct Case {
        const char* name;
        u16 entry;
        const char* span;
        void (*target)(gb_context*);
    };
    const Case cases[] = {
        {"JP (HL)", 0x1496, "computed_call", [](gb_context* c) { c->hl = 0x0B87; }},
        {"PUSH DE; RET", 0x0B37, "jump_de", [](gb_context* c) { c->de = 0x0B87; }},
        {"PUSH BC; RET", 0x0B39, "jump_bc", [](gb_context* c) { c->bc = 0x0B87; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::RoutineCall call;
        call.entry = c.entry;
        call.setup = [&c](gb_context* ctx) {
            kit::set_ram(ctx, guest::lcdc_shadow, 0x11);
            kit::bus_write(ctx, 0xFF40, 0x00);
            c.target(ctx);
        };
        call.spans = {c.span, "lcd_on"};
        const kit::RoutineRun run = kit::run_checked(built(), call);
        EXPECT_EQ(run.counted.native_in(c.span), c.entry == 0x1496 ? 1u : 2u);
        EXPECT_EQ(run.counted.native_in("lcd_on"), 11u);
        EXPECT_EQ(run.translated->io[0x40], 0x91) << "the target ran";
    }
}

// The random byte: one generator step through the inline far call (bank 1
// mapped for it), A = the new low byte of random_state; HL, BC, DE, the
// flags and the caller's bank come back. The step shifts the 32-bit state
// left with the new bit 0 = NOT(bit 31 XOR bit 21 XOR bit 1 XOR bit 0): a
// case per tap, the all-ones fixed point, and two steps in a row from
// 0x12345678. Everything runs native, the step (0x151E) included.
TEST_F(HomeBankFrameServices, RandomByteStepsTheGeneratorAndKeepsTheCallersState) {
    struct Case {
        const char* name;
        u32 before, after;
    };
    const Case cases[] = {
        {"zero: new bit 1", 0x00000000, 0x00000001},
        {"bit 0 alone", 0x00000001, 0x00000002},
        {"bit 1 alone", 0x00000002, 0x00000004},
        {"bit 21 alone", 0x00200000, 0x00400000},
        {"bit 31 alone, shifted out", 0x80000000, 0x00000000},
        {"all ones stay", 0xFFFFFFFF, 0xFFFFFFFF},
        {"first of two steps: bit 21 set", 0x12345678, 0x2468ACF0},
        {"second of two steps", 0x2468ACF0, 0x48D159E0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::RoutineCall call;
        call.entry = 0x1497;
        call.sp = kCallerSp;
        call.setup = [&c](gb_context* ctx) {
            caller_state(ctx);
            ctx->flag_c = 1;
            set_random(ctx, c.before);
        };
        call.spans = {"random_byte", "rst08", "far_call", "far_call_return", "random_step"};
        const kit::RoutineRun run = kit::run_checked(built(), call);
        EXPECT_EQ(run.counted.interpreted, 0u);
        EXPECT_EQ(run.counted.native_in("random_byte"), 5u);
        EXPECT_EQ(run.counted.native_in("random_step"), 23u);
        EXPECT_EQ(run.counted.native_in("far_call_return"), 4u);
        const gb_context* ctx = run.translated.get();
        EXPECT_EQ(random_of(ctx), c.after);
        EXPECT_EQ(ctx->a, static_cast<u8>(c.after & 0xFF));
        EXPECT_EQ(ctx->hl, 0x1234);
        EXPECT_EQ(ctx->bc, 0x0B0C);
        EXPECT_EQ(ctx->de, 0x0D0E);
        EXPECT_EQ(ctx->flag_z, 1);
        EXPECT_EQ(ctx->flag_n, 1);
        EXPECT_EQ(ctx->flag_h, 0);
        EXPECT_EQ(ctx->flag_c, 1);
        EXPECT_EQ(ctx->rom_bank, kCallerBank);
        EXPECT_EQ(kit::ram(ctx, guest::current_rom_bank), kCallerBank);
    }
}

// The frame wait lasts until the next vertical blank whether vblank_flag
// starts at 0 or at 1 (it is cleared first): it returns with the flag set by
// the handler, A = 1, Z clear, H set, and a frame's worth of polling behind
// it, not the 56 cycles of a flag taken as found: at most a frame until the
// vertical blank, plus the handler's own run (measured alone from the same
// state) and the interrupt's entry. The handler runs once, natively on its
// shortest path (72 instructions), the status-bar split, the two palette
// uploads (134 instructions each) and the sound driver's tick too: nothing
// is interpreted.
TEST_F(HomeBankFrameServices, FrameWaitWaitsForTheNextVerticalBlank) {
    for (u8 flag : {0, 1}) {
        SCOPED_TRACE(static_cast<int>(flag));
        const kit::Setup setup = [flag](gb_context* ctx) {
            kit::set_ram(ctx, guest::vblank_flag, flag);
            // The sprite DMA routine the handler's game mode calls: a lone RET, which
            // the RAM-code executor runs (not the interpreter).
            ctx->hram[0] = 0xC9;
            kit::bus_write(ctx, 0xFF40, 0x91);
            kit::bus_write(ctx, 0xFF0F, 0x00);
            kit::bus_write(ctx, 0xFFFF, 0x01);
            ctx->ime = 1;
            ctx->bc = 0x0102;
            ctx->de = 0x0304;
            ctx->hl = 0x0506;
        };
        kit::RoutineCall handler_alone;
        handler_alone.entry = 0x0DBA;
        handler_alone.setup = [&setup](gb_context* ctx) {
            setup(ctx);
            ctx->ime = 0;  // as the interrupt's entry leaves it
        };
        handler_alone.max_interpreted_share = 0.5;
        const kit::RoutineRun handler = kit::run_checked(built(), handler_alone);
        ASSERT_TRUE(handler.returned);

        kit::RoutineCall call;
        call.entry = 0x14A1;
        call.setup = setup;
        call.spans = {"frame_wait", "int_vblank", "vblank_handler"};
        call.max_interpreted_share = 0.01;
        const kit::RoutineRun run = kit::run_checked(built(), call);
        const gb_context* ctx = run.translated.get();
        EXPECT_GT(run.cycles, 1000u);
        EXPECT_LE(run.cycles, 70224u + handler.cycles + 200u);
        EXPECT_GT(run.counted.native_in("frame_wait"), 100u);
        EXPECT_EQ(run.counted.native_in("int_vblank"), 1u);
        EXPECT_EQ(run.counted.native_in("vblank_handler"), 72u);
        EXPECT_EQ(run.counted.native_in("upload_cgb_palettes"), 2 * 134u);
        EXPECT_GT(run.counted.native_in("sound_frame_tick"), 0u);
        EXPECT_EQ(run.counted.interpreted, 0u);
        EXPECT_EQ(kit::ram(ctx, guest::vblank_flag), 1);
        EXPECT_EQ(ctx->a, 1);
        EXPECT_EQ(ctx->flag_z, 0);
        EXPECT_EQ(ctx->flag_n, 0);
        EXPECT_EQ(ctx->flag_h, 1);
        EXPECT_EQ(ctx->flag_c, 0);
        EXPECT_EQ(ctx->bc, 0x0102);
        EXPECT_EQ(ctx->de, 0x0304);
        EXPECT_EQ(ctx->hl, 0x0506);
    }
}

}  // namespace
