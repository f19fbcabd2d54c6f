// The translation templates against the interpreter: every instruction form
// (fixtures/every_form.sm83) run in lockstep, the hook sites with their
// region on and off, and the per-instruction flag tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host_api.h"
#include "regions.h"
#include "romtools.h"
#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/translated_harness.h"
#include "support/translated_test.h"

using namespace translated_harness;

namespace {

#ifdef DORVEX_TRANSLATION_DIR
const std::string kSparse = std::string(DORVEX_TRANSLATION_DIR) + "/image.txt";
#else
const std::string kSparse;
#endif

int region_named(const char* name) {
    for (u32 i = 0; i < gbrt_span_count(); ++i)
        if (std::string(gbrt_span_name(i)) == name) return static_cast<int>(i);
    return -1;
}

class Templates : public ::testing::Test {
protected:
    void SetUp() override {
        kit::reset_host_state();
        image = image_from_sparse(kSparse, 0x8000);
        if (image.empty() || region_named("every_form") < 0) {
            GTEST_SKIP() << "fixture translation not built";
        }
    }
    void TearDown() override { kit::reset_host_state(); }
    // Two machines on the image, both started at pc: one translated, one
    // with every region switched off.
    void start(u16 pc) {
        translated = std::make_unique<romtools::runner>(image, romtools::model::cgb);
        interpreted = std::make_unique<romtools::runner>(image, romtools::model::cgb);
        ASSERT_TRUE(translated->ok() && interpreted->ok());
        ASSERT_EQ(gbrt_check_spans(translated->context()), 0u);
        set_all_regions(interpreted->context(), 1);
        translated->context()->pc = pc;
        interpreted->context()->pc = pc;
    }
    std::vector<uint8_t> image;
    std::unique_ptr<romtools::runner> translated, interpreted;
};

} // namespace

TEST_F(Templates, EveryInstructionFormMatchesTheInterpreterStepByStep) {
    start(0x1000);
    gb_context* t = translated->context();
    gb_context* i = interpreted->context();
    std::string d;
    u64 steps = 0, interrupts = 0;
    while (d.empty() && t->wram[0xF1] != 0x99 && steps < 200000) {
        step(t);
        step(i);
        d = difference(t, i);
        ++steps;
        interrupts += t->pc == 0x0051;  // the timer handler's second instruction
    }
    // Timer interrupts broke into the translated code many times.
    EXPECT_GT(interrupts, 20u);
    EXPECT_EQ(d, "") << "after " << steps << " steps";
    EXPECT_EQ(t->wram[0xF1], 0x99) << "the fixture did not finish";
    EXPECT_EQ(t->wram[0xF0], 0x00);
    // The translation carried the work: the interpreter ran only what the
    // dispatcher could not place (targets inside regions without an entry).
    EXPECT_LT(t->interpreted_instructions * 10, i->interpreted_instructions);
}

TEST_F(Templates, EveryInstructionFormMatchesTheInterpreterInFreeRuns) {
    // Frame-sized runs: the translated code continues across instructions
    // without stopping, the interpreter stops at every transfer.
    start(0x1000);
    for (int f = 0; f < 10; ++f) {
        translated->run_frame();
        interpreted->run_frame();
    }
    EXPECT_EQ(translated->context()->wram[0xF1], 0x99);
    EXPECT_EQ(difference(translated->context(), interpreted->context()), "");
}

TEST_F(Templates, YieldRaisedInsideARoutineStopsAfterThatInstruction) {
    start(0x1000);
    gb_context* t = translated->context();
    // A one-cycle budget raises the yield flag in the first instruction's
    // clock step: exactly one instruction runs, pc names the next one.
    step(t);
    EXPECT_EQ(t->pc, 0x1003);
    EXPECT_EQ(t->sp, 0xDFF0);
    step(t);
    EXPECT_EQ(t->pc, 0x1005);
    EXPECT_EQ(t->a, 0xF0);
}

TEST_F(Templates, ExitFlagStopsTranslatedCodeAfterOneInstruction) {
    start(0x1000);
    gb_context* t = translated->context();
    t->exit_flag = 1;
    gb_dispatch(t, 0x1000);
    EXPECT_EQ(t->pc, 0x1003);
    EXPECT_EQ(t->sp, 0xDFF0);
}

TEST_F(Templates, BreakpointSwitchYieldsAtLdBBWithoutCycles) {
    // every_form runs LD B,B (opcode 0x40) in its first pass: step up to it.
    start(0x1000);
    gb_context* t = translated->context();
    for (int n = 0; n < 5000 && !(t->pc >= 0x1000 && t->rom[t->pc] == 0x40); ++n) step(t);
    ASSERT_EQ(t->rom[t->pc], 0x40);
    const u16 pc = t->pc;
    const u32 before = t->cycles;
    const u8 saved = gbrt_test_breakpoint_enabled;
    gbrt_test_breakpoint_enabled = 1;
    t->yield_flag = 0;
    gb_dispatch(t, pc);
    gbrt_test_breakpoint_enabled = saved;
    EXPECT_EQ(t->pc, pc + 1);
    EXPECT_EQ(t->cycles, before);
    EXPECT_EQ(t->yield_flag, 1);
}

namespace {

struct HookCase {
    const char* name;
    bool region_on;
    int request;       // scene to request, or -1
    u8 lives_setting;  // 0: the table's value
};

class HookSites : public Templates, public ::testing::WithParamInterface<HookCase> {};

} // namespace

TEST_P(HookSites, SameEffectsWithTheRegionOnOrOff) {
    const HookCase& c = GetParam();
    image[0x0AC9 + 2] = 4;  // the table's lives for difficulty 2
    translated = std::make_unique<romtools::runner>(image, romtools::model::cgb);
    ASSERT_TRUE(translated->ok());
    gb_context* ctx = translated->context();
    ASSERT_EQ(gbrt_check_spans(ctx), 0u);
    if (!c.region_on) {
        ctx->span_off[region_named("hook_scene")] = 1;
        ctx->span_off[region_named("hook_lives")] = 1;
    }
    kit::set_ram(ctx, guest::scene_number, 7);
    kit::bus_write(ctx, guest::difficulty_level, 2);
    dorvex_set_initial_lives(c.lives_setting);
    if (c.request >= 0) {
        ASSERT_EQ(dorvex_request_start_scene(static_cast<u8>(c.request)), 1);
    }
    ctx->pc = 0x0A58;
    for (int f = 0; f < 3; ++f) translated->run_frame();
    const u8 scene = c.request >= 0 ? static_cast<u8>(c.request) : 7;
    EXPECT_EQ(kit::ram(ctx, guest::scene_number), scene);
    EXPECT_EQ(kit::bus_read(ctx, guest::previous_scene), static_cast<u8>(scene - 1));
    // With a request the marker takes the requested scene itself.
    EXPECT_EQ(kit::bus_read(ctx, kit::guest_addr("scene_intro_previous")), c.request >= 0 ? scene : static_cast<u8>(scene - 1));
    EXPECT_EQ(kit::bus_read(ctx, guest::lives_count), c.lives_setting ? c.lives_setting : 4);
    EXPECT_EQ(dorvex_start_scene_pending(), 0);
    EXPECT_EQ(ctx->pc, 0x0A8F);  // halted after the HALT
    EXPECT_EQ(ctx->halted, 1);
}

INSTANTIATE_TEST_SUITE_P(Hooks, HookSites,
                         ::testing::Values(HookCase{"on_no_request", true, -1, 0}, HookCase{"off_no_request", false, -1, 0},
                                           HookCase{"on_request", true, 12, 0}, HookCase{"off_request", false, 12, 0},
                                           HookCase{"on_lives", true, -1, 9}, HookCase{"off_lives", false, 3, 9}),
                         [](const ::testing::TestParamInfo<HookCase>& info) { return std::string(info.param.name); });
