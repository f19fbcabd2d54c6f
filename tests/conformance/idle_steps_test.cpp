// A halted CPU's idle time is taken in long steps wherever nothing inside
// them can raise an interrupt or needs a finer step. Running the same cartridge with a budget of 4 cycles
// per run-loop call forces every idle step down to 4 cycles, so both machines
// must stay identical frame after frame, and a run with a budget must stop
// at the same cycle as 4-cycle steps do.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>

#include "apu.h"
#include "gb.h"
#include "ppu.h"
#include "romtools.h"
#include "support/machine_difference.h"
#include "runtime/support/test_image.h"

namespace {

// The run loop of romtools::runner::run_frame with an optional per-call cap.
void run_frame(gb_context* ctx, u32 cap) {
    u32 remaining = GB_CYCLES_PER_FRAME;
    while (remaining > 0) {
        if (ctx->frame_ready) gb_reset_frame(ctx);
        const u32 budget = cap && cap < remaining ? cap : remaining;
        const u32 ran = gb_run_cycles(ctx, budget);
        if (ran == 0) break;
        remaining = ran >= remaining ? 0 : remaining - ran;
    }
}


// A program that sets up one interrupt source, enables only it and halts
// in a loop; the handlers count in high RAM (timer FF80, STAT FF81).
std::vector<u8> halt_loop_image(u8 cgb_flag, std::initializer_list<u8> setup) {
    std::vector<u8> image = test_image::make(0x8000, 0x00, cgb_flag);
    test_image::put(image, 0x0048, {0xF0, 0x81, 0x3C, 0xE0, 0x81, 0xD9}); // LDH A,(81); INC A; LDH (81),A; RETI
    test_image::put(image, 0x0050, {0xF0, 0x80, 0x3C, 0xE0, 0x80, 0xD9}); // LDH A,(80); INC A; LDH (80),A; RETI
    test_image::put(image, 0x0100, {0x00, 0xC3, 0x50, 0x01});             // NOP; JP 0150
    size_t at = 0x0150;
    for (u8 b : setup) image.at(at++) = b;
    test_image::put(image, at, {0xFB, 0x76, 0x00, 0x18, 0xFC}); // EI; HALT; NOP; JR -4
    return image;
}

// The timer overflows every 16,384 cycles (TMA F0, TAC 04); only its
// interrupt is enabled.
std::vector<u8> timer_halt_image(u8 cgb_flag) {
    return halt_loop_image(cgb_flag, {0x3E, 0xF0, 0xE0, 0x06, 0x3E, 0x04, 0xE0, 0x07, 0x3E, 0x04, 0xE0, 0xFF});
}

// The STAT interrupt on h-blank (STAT bit 3) is the only one enabled, so
// the CPU wakes at the end of every line's mode 3.
std::vector<u8> hblank_halt_image(u8 cgb_flag) {
    return halt_loop_image(cgb_flag, {0x3E, 0x08, 0xE0, 0x41, 0x3E, 0x02, 0xE0, 0xFF});
}

// Whole frames on one machine and 4-cycle steps on the other, compared after
// every frame.
void expect_same_frames(gb_context* whole, gb_context* fine, int frames) {
    for (int frame = 0; frame < frames; frame++) {
        run_frame(whole, 0);
        run_frame(fine, 4);
        const std::string d = machine_difference(whole, fine);
        ASSERT_TRUE(d.empty()) << "frame " << frame << ": " << d;
    }
}

// 997-cycle runs on one machine; after each, the other is taken by 4-cycle
// steps to the same cycle count, which it must hit exactly.
void expect_same_slices(gb_context* sliced, gb_context* fine, int slices) {
    for (int slice = 0; slice < slices; slice++) {
        if (sliced->frame_ready) gb_reset_frame(sliced);
        gb_run_cycles(sliced, 997);
        while (static_cast<i32>(sliced->cycles - fine->cycles) > 0) {
            if (fine->frame_ready) gb_reset_frame(fine);
            gb_run_cycles(fine, 4);
        }
        const std::string d = machine_difference(sliced, fine);
        ASSERT_TRUE(d.empty()) << "slice " << slice << ": " << d;
    }
}

TEST(IdleSteps, HaltedTimerLoopMatchesFourCycleSteps) {
    for (const u32 model : {GB_MODEL_CGB, GB_MODEL_DMG}) {
        SCOPED_TRACE(model == GB_MODEL_CGB ? "colour" : "monochrome");
        const std::vector<u8> image = timer_halt_image(model == GB_MODEL_CGB ? 0x80 : 0x00);
        gb_context* m[4];
        for (gb_context*& ctx : m) {
            ctx = test_image::boot(image, model);
            ASSERT_NE(ctx, nullptr);
        }
        expect_same_frames(m[0], m[2], 20);
        expect_same_slices(m[1], m[3], 20 * GB_CYCLES_PER_FRAME / 997);
        // The handler ran: the first overflow after 3.7 frames, then one
        // every 16,384 cycles (70 in all).
        EXPECT_EQ(m[2]->hram[0], 70);
        for (gb_context* ctx : m) gb_context_destroy(ctx);
    }
}

// Colour model only: a halted monochrome console with the timer off takes
// its own stage-long idle steps, which a budget cuts short.
TEST(IdleSteps, HaltedHblankLoopMatchesFourCycleSteps) {
    const std::vector<u8> image = hblank_halt_image(0x80);
    gb_context* m[4];
    for (gb_context*& ctx : m) {
        ctx = test_image::boot(image, GB_MODEL_CGB);
        ASSERT_NE(ctx, nullptr);
    }
    expect_same_frames(m[0], m[2], 10);
    expect_same_slices(m[1], m[3], 10 * GB_CYCLES_PER_FRAME / 997);
    // One wake-up per visible line: 1,440 in ten frames, counted modulo 256.
    EXPECT_EQ(m[2]->hram[1], static_cast<u8>(1440));
    for (gb_context* ctx : m) gb_context_destroy(ctx);
}

TEST(IdleSteps, CartridgesMatchFourCycleSteps) {
    const std::string dir = romtools::testroms_dir(DORVEX_DEFAULT_TESTROMS);
    if (dir.empty()) GTEST_SKIP() << "test ROMs not found (set DORVEX_TESTROMS or provide ../shared/testroms)";
    struct Case {
        const char* rom;
        romtools::model model;
        int frames;
    };
    // A colour game that halts every frame with sound on; timer, halt and
    // double-speed tests.
    const Case cases[] = {
        {"homebrew/back-to-color/back-to-color.gbc", romtools::model::cgb, 200},
        {"mooneye/acceptance/timer/tim00.gb", romtools::model::dmg, 30},
        {"mooneye/acceptance/timer/tim01.gb", romtools::model::cgb, 30},
        {"mooneye/acceptance/halt_ime1_timing2-GS.gb", romtools::model::cgb, 30},
        {"blargg/instr_timing/instr_timing.gb", romtools::model::cgb, 40},
        {"blargg/interrupt_time/interrupt_time.gb", romtools::model::cgb, 60},
    };
    int ran = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rom);
        auto image = romtools::read_file(dir + "/" + c.rom);
        if (!image) continue;
        romtools::runner whole(*image, c.model), fine(*image, c.model);
        ASSERT_TRUE(whole.ok() && fine.ok());
        // Compared at frame ends only: where a run with a budget stops inside
        // a frame also depends on the step sizes of translated code and the
        // RAM-code executors, not only on idle steps.
        expect_same_frames(whole.context(), fine.context(), c.frames);
        ran++;
    }
    if (ran == 0) GTEST_SKIP() << "none of the test ROMs is present";
}

} // namespace
