// The sprite DMA on the synthetic cartridge: the copy of the DMA routine into
// high RAM through the routine harness, and the high-RAM routine's
// translation (func_ff80) against the runtime's executors for code in RAM,
// which take its six addresses while its bytes are in place, and against the
// interpreter.
#include <gtest/gtest.h>

#include <string>

#include "dispatchers.h"
#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

constexpr u8 kDmaRoutine[10] = {0x3E, 0xC0, 0xE0, 0x46, 0x3E, 0x28, 0x3D, 0x20, 0xFD, 0xC9};

class HomeBankOamDma : public kit::TranslatedTest {
protected:
    HomeBankOamDma() : TranslatedTest(built(), {"oam_dma_copy"}) {}
};

TEST_F(HomeBankOamDma, CopyPutsTheRoutineImageIntoHighRam) {
    kit::RoutineCall call;
    call.entry = 0x0B6F;
    call.setup = [](gb_context* ctx) {
        for (int k = 0; k < 10; ++k) ctx->hram[k] = 0x00;
    };
    const kit::RoutineRun run = kit::run_checked(built(), call);
    EXPECT_EQ(run.counted.interpreted, 0u);
    EXPECT_EQ(run.counted.native_in("oam_dma_copy"), 3u + 10u * 5u + 1u);
    const gb_context* ctx = run.translated.get();
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(ctx->hram[k], image()[0x0B7D + k]) << k;
        EXPECT_EQ(ctx->hram[k], kDmaRoutine[k]) << k;
    }
    EXPECT_EQ(ctx->a, 0xC9);
    EXPECT_EQ(ctx->b, 0x00);
    EXPECT_EQ(ctx->c, 0x8A);
    EXPECT_EQ(ctx->hl, 0x0B87);
    EXPECT_EQ(ctx->flag_z, 1);
}

// A machine about to run the high-RAM routine at `pc` with A = `a`: the
// routine in place, shadow_oam filled with a pattern, interrupts off, the
// image's return trap on the stack as the return address, carry set.
test_image::context_ptr at_routine(u16 pc, u8 a) {
    const u16 trap = built().return_trap;
    test_image::context_ptr m(test_image::boot(image()));
    if (!m) return m;
    gb_context* ctx = m.get();
    gbrt_check_spans(ctx);
    for (int k = 0; k < 10; ++k) ctx->hram[k] = kDmaRoutine[k];
    for (int k = 0; k < 0xA0; ++k) kit::bus_write(ctx, static_cast<u16>(0xC000 + k), static_cast<u8>(k * 7 + 3));
    kit::bus_write(ctx, 0xFFFF, 0x00);
    ctx->ime = 0;
    ctx->sp = 0xC0F0;
    kit::bus_write(ctx, 0xC0EE, trap & 0xFF);
    kit::bus_write(ctx, 0xC0EF, trap >> 8);
    ctx->sp = 0xC0EE;
    ctx->a = a;
    ctx->flag_c = 1;
    ctx->pc = pc;
    return m;
}

bool in_routine(const gb_context* ctx) { return ctx->pc >= 0xFF80 && ctx->pc <= 0xFF89; }

// func_ff80 entered at 0xFF80 and at 0xFF86 with A = 1 gives what the
// executors and the interpreter give: A = 0, Z and N set, H clear, carry
// kept, the return taken, OAM = shadow_oam from 0xFF80, and 680 and 28
// cycles. Every instruction of the translated run is native.
TEST_F(HomeBankOamDma, HighRamRoutineMatchesTheExecutorsAndTheInterpreter) {
    struct Case {
        u16 pc;
        u8 a;
        u64 cycles;
        u64 instructions;
        bool transfer;
    };
    const Case cases[] = {{0xFF80, 0x00, 680, 3 + 40 * 2 + 1, true}, {0xFF86, 0x01, 28, 3, false}};
    const int span = kit::span_named("oam_dma_hram");
    ASSERT_GE(span, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pc);
        auto translated = at_routine(c.pc, c.a), executors = at_routine(c.pc, c.a), interpreted = at_routine(c.pc, c.a);
        ASSERT_TRUE(translated && executors && interpreted);
        const u64 start = translated->total_cycles;
        const u64 native = gbrt_native_count(static_cast<u32>(span));
        // Each machine runs to the return trap and through it (with the
        // test breakpoint on it yields there at no cost): the translation
        // entered straight through the high-RAM page's dispatcher, the
        // others through the run loop's dispatcher and the interpreter.
        const u16 past_trap = static_cast<u16>(built().return_trap + 1);
        kit::BreakpointOn breakpoint;
        for (int k = 0; k < 1000 && in_routine(translated.get()); ++k) {
            translated->yield_flag = 0;
            dorvex_dispatch_ff(translated.get(), translated->pc, 0);
        }
        const u64 routine_cycles = translated->total_cycles - start;
        EXPECT_EQ(translated->pc, built().return_trap);
        translated->yield_flag = 0;
        gb_dispatch(translated.get(), translated->pc);
        for (int k = 0; k < 1000 && executors->pc != past_trap; ++k) {
            executors->yield_flag = 0;
            gb_dispatch(executors.get(), executors->pc);
        }
        for (int k = 0; k < 1000 && interpreted->pc != past_trap; ++k) {
            interpreted->yield_flag = 0;
            gb_interpret(interpreted.get(), interpreted->pc);
        }
        EXPECT_EQ(gbrt_native_count(static_cast<u32>(span)) - native, c.instructions);
        EXPECT_EQ(translated_harness::difference(translated.get(), executors.get()), "");
        EXPECT_EQ(translated_harness::difference(translated.get(), interpreted.get()), "");
        gb_context* ctx = translated.get();
        EXPECT_EQ(ctx->pc, past_trap);
        EXPECT_EQ(ctx->sp, 0xC0F0);
        EXPECT_EQ(routine_cycles, c.cycles);
        EXPECT_EQ(ctx->a, 0x00);
        EXPECT_EQ(ctx->flag_z, 1);
        EXPECT_EQ(ctx->flag_n, 1);
        EXPECT_EQ(ctx->flag_h, 0);
        EXPECT_EQ(ctx->flag_c, 1);
        if (c.transfer) {
            EXPECT_EQ(ctx->oam_dma_active, 0);
            for (int k = 0; k < 0xA0; ++k) EXPECT_EQ(ctx->oam[k], static_cast<u8>(k * 7 + 3)) << k;
        }
    }
}

}  // namespace
