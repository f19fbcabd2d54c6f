// The translated code of fixtures/deep_chain.sm83 (linked into this test):
// a million transfers between regions, half of them calls that branch
// straight into another region's stub, and a recursion 1,500 levels deep
// made of such calls, on a small native stack; the page dispatcher rows and
// their switch-off, and lockstep against the interpreter.
#include <gtest/gtest.h>
#include <pthread.h>

#include <cstring>
#include <string>

#include "dispatchers.h"
#include "regions.h"
#include "romtools.h"
#include "support/translated_harness.h"

using namespace translated_harness;

namespace {

#ifdef DORVEX_TRANSLATION_DIR
const std::string kSparse = std::string(DORVEX_TRANSLATION_DIR) + "/image.txt";
#else
const std::string kSparse;
#endif

std::vector<uint8_t> chain_image() { return image_from_sparse(kSparse, 0x8000); }

u32 rounds(gb_context* ctx, u16 at) {
    return ctx->wram[at - 0xC000] | ctx->wram[at - 0xC000 + 1] << 8 | ctx->wram[at - 0xC000 + 2] << 16;
}

u16 bottom_sp(gb_context* ctx) { return static_cast<u16>(ctx->wram[0x20] | ctx->wram[0x21] << 8); }

// Runs frames until the program marks itself done (or a frame limit).
void run_to_done(romtools::runner& r, int max_frames = 2000) {
    for (int i = 0; i < max_frames && r.context()->wram[0] != 0x42; ++i) r.run_frame();
}

int region_named(const char* name) {
    for (u32 i = 0; i < gbrt_span_count(); ++i)
        if (std::string(gbrt_span_name(i)) == name) return static_cast<int>(i);
    return -1;
}

class DeepChain : public ::testing::Test {
protected:
    void SetUp() override {
        image = chain_image();
        if (image.empty() || gbrt_span_count() == 0) {
            GTEST_SKIP() << "deep-chain translation not built";
        }
    }
    std::vector<uint8_t> image;
};

struct ThreadRun {
    romtools::runner* runner;
};

void* run_thread(void* arg) {
    run_to_done(*static_cast<ThreadRun*>(arg)->runner);
    return nullptr;
}

} // namespace

TEST_F(DeepChain, MillionsOfTransfersAndDeepGuestCallsRunOnASmallNativeStack) {
    romtools::runner r(image, romtools::model::cgb);
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(gbrt_check_spans(r.context()), 0u);
    // 64 KiB of native stack: the recursion's 3,000 nested guest calls
    // branch from region to region, so one native frame each would need far
    // more.
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    ASSERT_EQ(pthread_attr_setstacksize(&attr, 64 * 1024), 0);
    ThreadRun arg{&r};
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, &attr, &run_thread, &arg), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);

    gb_context* ctx = r.context();
    EXPECT_EQ(ctx->wram[0], 0x42);
    EXPECT_EQ(rounds(ctx, 0xC001), 250000u);  // four transfers between regions each
    EXPECT_EQ(bottom_sp(ctx), 0xC890);        // 2,999 return addresses deep
    EXPECT_EQ(ctx->sp, 0xDFFE);
    // All of it ran translated: the interpreter saw at most the idle loop.
    EXPECT_LT(ctx->interpreted_instructions, 16u);
}

TEST_F(DeepChain, MatchesTheInterpreterInstructionByInstruction) {
    romtools::runner translated(image, romtools::model::cgb);
    romtools::runner interpreted(image, romtools::model::cgb);
    ASSERT_TRUE(translated.ok() && interpreted.ok());
    ASSERT_EQ(gbrt_check_spans(translated.context()), 0u);
    set_all_regions(interpreted.context(), 1);
    // Through the recursion and well into the rounds.
    EXPECT_EQ(lockstep(translated.context(), interpreted.context(), 200000), "");
    EXPECT_GT(rounds(translated.context(), 0xC001), 1000u);
    // Stepping one instruction at a time, the translated machine still ran
    // its cases: the interpreter saw only the first instruction.
    EXPECT_LT(translated.context()->interpreted_instructions, 4u);
}

TEST_F(DeepChain, ChangedByteSwitchesOffOnlyItsRegionAndTheRunFollowsTheImage) {
    // The innermost routine counts at C005 instead of C001 in this image.
    ASSERT_EQ(image[0x4101], 0x01);
    image[0x4101] = 0x05;
    romtools::runner translated(image, romtools::model::cgb);
    romtools::runner interpreted(image, romtools::model::cgb);
    ASSERT_TRUE(translated.ok() && interpreted.ok());
    EXPECT_EQ(gbrt_check_spans(translated.context()), 1u);
    int far_b = region_named("far_b");
    ASSERT_GE(far_b, 0);
    for (u32 i = 0; i < gbrt_span_count(); ++i)
        EXPECT_EQ(translated.context()->span_off[i], static_cast<int>(i) == far_b ? 1 : 0) << gbrt_span_name(i);
    set_all_regions(interpreted.context(), 1);
    EXPECT_EQ(lockstep(translated.context(), interpreted.context(), 50000), "");
    run_to_done(translated);
    run_to_done(interpreted);
    EXPECT_EQ(rounds(translated.context(), 0xC005), 250000u);
    EXPECT_EQ(rounds(translated.context(), 0xC001), 0u);
    // Same frames run on both sides: the machines end identical.
    while (interpreted.frames_run() < translated.frames_run()) interpreted.run_frame();
    while (translated.frames_run() < interpreted.frames_run()) translated.run_frame();
    EXPECT_EQ(difference(translated.context(), interpreted.context()), "");
}

TEST_F(DeepChain, ImageTooShortForARegionSwitchesItOff) {
    romtools::runner r(image, romtools::model::cgb);
    ASSERT_TRUE(r.ok());
    // A context whose image ends before bank 1's code: the three bank-1 regions off.
    u64 saved = r.context()->rom_size;
    r.context()->rom_size = 0x4000;
    EXPECT_EQ(gbrt_check_spans(r.context()), 3u);
    EXPECT_EQ(r.context()->span_off[region_named("far_a")], 1);
    EXPECT_EQ(r.context()->span_off[region_named("far_b")], 1);
    EXPECT_EQ(r.context()->span_off[region_named("far_form")], 1);
    EXPECT_EQ(r.context()->span_off[region_named("chain_main")], 0);
    r.context()->rom_size = saved;
    EXPECT_EQ(gbrt_check_spans(r.context()), 0u);
}

namespace {

struct RowCase {
    const char* name;
    u16 pc;
    u32 bank;
    bool switch_off;          // the row's region switched off first
    bool translated;          // runs the stub (no interpreter session)
    u32 reason;               // else: fallback reason recorded
    u16 candidates;
};

class Rows : public DeepChain, public ::testing::WithParamInterface<RowCase> {};

} // namespace

TEST_P(Rows, PcAndBankSelectTheStubOrTheInterpreter) {
    const RowCase& c = GetParam();
    romtools::runner r(image, romtools::model::cgb);
    ASSERT_TRUE(r.ok());
    gb_context* ctx = r.context();
    ASSERT_EQ(gbrt_check_spans(ctx), 0u);
    if (c.switch_off) ctx->span_off[region_named(c.pc >= 0x4000 ? "far_b" : "chain_a")] = 1;
    const u8 saved = gbrt_dispatch_fallback_tracking_enabled;
    gbrt_dispatch_fallback_tracking_enabled = 1;
    ctx->sp = 0xDFF0;
    ctx->pc = c.pc;
    ctx->yield_flag = 0;
    ctx->run_budget = 1;          // stop after one instruction
    ctx->run_start = ctx->cycles;
    const u64 sessions = ctx->interpreter_sessions;
    dorvex_page_dispatcher page = nullptr;
    switch (c.pc >> 8) {
    case 0x02: page = dorvex_dispatch_02; break;
    case 0x41: page = dorvex_dispatch_41; break;
    case 0x07: page = dorvex_dispatch_07; break;
    }
    ASSERT_NE(page, nullptr);
    page(ctx, c.pc, c.bank);
    gbrt_dispatch_fallback_tracking_enabled = saved;
    if (c.translated) {
        EXPECT_EQ(ctx->interpreter_sessions, sessions);
        EXPECT_EQ(ctx->fallback_site_count, 0);
    } else {
        EXPECT_EQ(ctx->interpreter_sessions, sessions + 1);
        ASSERT_EQ(ctx->fallback_site_count, 1);
        EXPECT_EQ(ctx->fallback_sites[0].reason, c.reason);
        EXPECT_EQ(ctx->fallback_sites[0].candidates, c.candidates);
        EXPECT_EQ(ctx->fallback_sites[0].pc, c.pc);
    }
}

INSTANTIATE_TEST_SUITE_P(
    DeepChainRows, Rows,
    ::testing::Values(RowCase{"home_pc_bank0", 0x0200, 0, false, true, 0, 0},
                      RowCase{"home_pc_other_bank", 0x0200, 1, false, false, 2, 1},
                      RowCase{"home_pc_switched_off", 0x0200, 0, true, false, 1, 0},
                      RowCase{"inside_instruction", 0x0201, 0, false, false, 1, 0},
                      RowCase{"page_without_rows", 0x0700, 0, false, false, 1, 0},
                      RowCase{"bank1_pc", 0x4103, 1, false, true, 0, 0},
                      RowCase{"bank1_pc_bank2", 0x4103, 2, false, false, 2, 1},
                      RowCase{"bank1_pc_switched_off", 0x4103, 1, true, false, 1, 0},
                      RowCase{"bank1_inside_instruction", 0x4101, 1, false, false, 1, 0}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });
