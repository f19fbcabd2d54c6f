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

#include "support/home_bank_image.h"
#include "support/routine_harness.h"

using namespace home_bank;
using translated_harness::set_all_regions;

namespace {

constexpr u16 kCurrentBank = 0xFF8F, kVblankFlag = 0xFF8C, kRandomState = 0xC2E6;
// Drivers in the stand-in listing: an inline far call to 05:4100 (a target
// that returns A = 0x55 with carry set) that stops at kStopped, and one that
// returns.
constexpr u16 kFarCallStopping = 0x3850, kStopped = 0x3854, kFarCallReturning = 0x3856;
constexpr u16 kCallerSp = 0xDFF0;
constexpr u8 kCallerBank = 6;

// The caller's state: bank 6 selected the proper way, distinct registers,
// Z and N set, H and C clear, interrupts off.
void caller_state(gb_context* ctx) {
    ctx->hram[kCurrentBank - 0xFF80] = kCallerBank;
    gb_write8(ctx, 0x2000, kCallerBank);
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

class HomeBankFrameServices : public ::testing::Test {
protected:
    void SetUp() override {
        if (image().empty()) GTEST_SKIP() << "dorvex-translate not built; the test image needs it";
        if (region_index("far_call_return") < 0) GTEST_SKIP() << "generated/ holds no frame services";
        ASSERT_TRUE(built().dropped.empty()) << built().report();
    }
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
    call.setup = caller_state;
    call.spans = {"far_call_return", "rst08", "far_call"};
    call.max_interpreted_share = 0.3;
    const kit::RoutineRun run = kit::run_routine(built(), call);
    EXPECT_TRUE(kit::matches_interpreter(run, call));
    ASSERT_TRUE(run.returned) << run.difference;
    EXPECT_EQ(run.counted.interpreted, 5u);
    EXPECT_EQ(run.counted.native_in("far_call_return"), 4u);
    const gb_context* ctx = run.translated.get();
    EXPECT_EQ(ctx->a, kCallerBank);
    EXPECT_EQ(ctx->flag_z, 1);
    EXPECT_EQ(ctx->flag_n, 1);
    EXPECT_EQ(ctx->flag_h, 0);
    EXPECT_EQ(ctx->flag_c, 0) << "the target's carry does not come back";
    EXPECT_EQ(hram(ctx, kCurrentBank), kCallerBank);
    EXPECT_EQ(ctx->rom_bank, kCallerBank);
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
        caller_state(c);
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
    EXPECT_EQ(t->a, kCallerBank);
    EXPECT_EQ(t->flag_c, 0);
    EXPECT_EQ(t->rom_bank, kCallerBank);
}

// The random byte stepped against the interpreter with a vertical blank
// requested when the trampoline has written current_rom_bank but not yet the
// bank register (pc 0x1470): the handler, which writes the register from the
// shadow, runs there, and the trampoline resumes at 0x1470 and finishes with
// the caller's bank mapped, natively.
TEST_F(HomeBankFrameServices, RandomByteWithAnInterruptInsideTheTrampoline) {
    constexpr u16 kLoop = 0x380F;  // JR to itself in the stand-in listing
    test_image::context_ptr t(test_image::boot(image())), i(test_image::boot(image()));
    ASSERT_TRUE(t && i);
    gbrt_check_spans(t.get());
    gbrt_check_spans(i.get());
    set_all_regions(i.get(), 1);
    for (gb_context* c : {t.get(), i.get()}) {
        caller_state(c);
        c->sp = kCallerSp;
        gb_write8(c, static_cast<u16>(kCallerSp - 1), kLoop >> 8);
        gb_write8(c, static_cast<u16>(kCallerSp - 2), kLoop & 0xFF);
        c->sp = static_cast<u16>(kCallerSp - 2);
        gb_write8(c, 0xFFFF, 0x01);
        gb_write8(c, 0xFF0F, 0x00);
        c->ime = 1;
        c->pc = 0x1497;
    }
    Lockstep both(t.get(), i.get());
    const kit::CountMark from = kit::mark(t.get());
    bool injected = false, handled = false;
    for (int k = 0; k < 400 && t->pc != kLoop; ++k) {
        if (!injected && t->pc == 0x1470) {
            EXPECT_EQ(hram(t.get(), kCurrentBank), kCallerBank);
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
    EXPECT_EQ(native_since(from, "far_call_return"), 4u);
    EXPECT_EQ(native_since(from, "random_byte"), 5u);
    EXPECT_EQ(t->rom_bank, kCallerBank);
    EXPECT_EQ(t->a, static_cast<u8>(0x00 + 0x3B));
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
            ctx->hram[0xFF90 - 0xFF80] = 0x11;
            gb_write8(ctx, 0xFF40, 0x00);
            c.target(ctx);
        };
        call.spans = {c.span, "lcd_on"};
        const kit::RoutineRun run = kit::run_routine(built(), call);
        EXPECT_TRUE(kit::matches_interpreter(run, call));
        ASSERT_TRUE(run.returned) << run.difference;
        EXPECT_EQ(run.counted.native_in(c.span), c.entry == 0x1496 ? 1u : 2u);
        EXPECT_EQ(run.counted.native_in("lcd_on"), 11u);
        EXPECT_EQ(run.translated->io[0x40], 0x91) << "the target ran";
    }
}

// The random byte: one generator step through the inline far call (bank 1
// mapped for it), A = the new low byte of random_state; HL, BC, DE, the
// flags and the caller's bank come back. Two calls advance it twice.
TEST_F(HomeBankFrameServices, RandomByteStepsTheGeneratorAndKeepsTheCallersState) {
    for (int calls = 1; calls <= 2; ++calls) {
        SCOPED_TRACE(calls);
        kit::RoutineCall call;
        call.entry = 0x1497;
        call.sp = kCallerSp;
        call.setup = [calls](gb_context* ctx) {
            caller_state(ctx);
            ctx->flag_c = 1;
            // A second call is the same call after a first step.
            gb_write8(ctx, kRandomState, static_cast<u8>(0x10 + 0x3B * (calls - 1)));
        };
        call.spans = {"random_byte", "rst08", "far_call", "far_call_return"};
        call.max_interpreted_share = 0.2;
        const kit::RoutineRun run = kit::run_routine(built(), call);
        EXPECT_TRUE(kit::matches_interpreter(run, call));
        ASSERT_TRUE(run.returned) << run.difference;
        EXPECT_EQ(run.counted.interpreted, 5u) << "only the generator's step is a stand-in";
        const gb_context* ctx = run.translated.get();
        const u8 expect = static_cast<u8>(0x10 + 0x3B * calls);
        EXPECT_EQ(ctx->a, expect);
        EXPECT_EQ(wram1(ctx, kRandomState), expect);
        EXPECT_EQ(ctx->hl, 0x1234);
        EXPECT_EQ(ctx->bc, 0x0B0C);
        EXPECT_EQ(ctx->de, 0x0D0E);
        EXPECT_EQ(ctx->flag_z, 1);
        EXPECT_EQ(ctx->flag_n, 1);
        EXPECT_EQ(ctx->flag_h, 0);
        EXPECT_EQ(ctx->flag_c, 1);
        EXPECT_EQ(ctx->rom_bank, kCallerBank);
        EXPECT_EQ(hram(ctx, kCurrentBank), kCallerBank);
    }
}

// The frame wait lasts until the next vertical blank whether vblank_flag
// starts at 0 or at 1 (it is cleared first): it returns with the flag set by
// the handler, A = 1, Z clear, H set, and a frame's worth of polling behind
// it, not the 56 cycles of a flag taken as found.
TEST_F(HomeBankFrameServices, FrameWaitWaitsForTheNextVerticalBlank) {
    for (u8 flag : {0, 1}) {
        SCOPED_TRACE(static_cast<int>(flag));
        kit::RoutineCall call;
        call.entry = 0x14A1;
        call.setup = [flag](gb_context* ctx) {
            ctx->hram[kVblankFlag - 0xFF80] = flag;
            gb_write8(ctx, 0xFF40, 0x91);
            gb_write8(ctx, 0xFF0F, 0x00);
            gb_write8(ctx, 0xFFFF, 0x01);
            ctx->ime = 1;
            ctx->bc = 0x0102;
            ctx->de = 0x0304;
            ctx->hl = 0x0506;
        };
        call.spans = {"frame_wait", "int_vblank"};
        call.max_interpreted_share = 0.01;
        const kit::RoutineRun run = kit::run_routine(built(), call);
        EXPECT_TRUE(kit::matches_interpreter(run, call));
        ASSERT_TRUE(run.returned) << run.difference;
        const gb_context* ctx = run.translated.get();
        EXPECT_GT(run.cycles, 1000u);
        EXPECT_LE(run.cycles, 70224u + 200u);
        EXPECT_GT(run.counted.native_in("frame_wait"), 100u);
        EXPECT_EQ(hram(ctx, kVblankFlag), 1);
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
