// The test kit itself: the synthetic-image builder keeps the listings' bytes,
// drops a stand-in that overlaps a listing whole and says so, fills named
// tables and refuses a table over code; the routine harness tells a
// translated run that differs from the interpreter, one whose routine is
// switched off, and one over its interpreted-share bound.
#include <gtest/gtest.h>

#include "regions.h"
#include "support/home_bank_image.h"
#include "support/image_builder.h"
#include "support/routine_harness.h"

namespace {

std::string kit_fixture(const char* name) { return kit::fixture(std::string("kit/") + name); }

} // namespace

TEST(ImageBuilder, ListingsStandInsAndTablePatches) {
    kit::BuiltImage image = kit::ImageBuilder()
                                .listings({kit_fixture("listing.sm83")})
                                .stand_ins({kit_fixture("stand_ins.sm83")})
                                .patch("level_table", {9, 8, 7})
                                .patch("far_table", {0x55})
                                .patch_at(3, 0x4100, {0xAA, 0xBB}, "far-call operands")
                                .build();
    ASSERT_TRUE(image.ok()) << image.report();
    ASSERT_EQ(image.bytes.size(), 1u << 20);
    const uint8_t listing[] = {0x21, 0x00, 0x03, 0x7E, 0xC9};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(image.bytes[0x200 + k], listing[k]);
    // The stand-in beside the listing goes in; the overlapping one is left
    // out whole (its NOP at 0x0204 would have replaced the listing's RET,
    // and its RET at 0x0205 is not merged either).
    EXPECT_EQ(image.bytes[0x210], 0x3E);
    EXPECT_EQ(image.bytes[0x211], 0x07);
    EXPECT_EQ(image.bytes[0x205], 0x00);
    ASSERT_EQ(image.dropped.size(), 1u);
    EXPECT_NE(image.dropped[0].find("stand-in 'overlapping'"), std::string::npos) << image.dropped[0];
    EXPECT_NE(image.dropped[0].find("overlaps a listing at 00:0204"), std::string::npos) << image.dropped[0];
    EXPECT_EQ(image.bytes[0x8000], 0xC9);   // bank 2's stand-in
    EXPECT_EQ(image.bytes[0x300], 9);        // level_table
    EXPECT_EQ(image.bytes[0x302], 7);
    EXPECT_EQ(image.bytes[0x8800], 0x55);    // far_table in bank 2
    EXPECT_EQ(image.bytes[0xC100], 0xAA);    // bank 3, 0x4100
    EXPECT_EQ(image.bytes[0x147], 0x19);     // MBC5
    EXPECT_EQ(image.bytes[image.return_trap], 0x40);
}

TEST(ImageBuilder, PatchesThatCannotGoInAreProblems) {
    kit::BuiltImage unknown = kit::ImageBuilder().listings({kit_fixture("listing.sm83")}).patch("no_such_table", {1}).build();
    EXPECT_FALSE(unknown.ok());
    EXPECT_NE(unknown.report().find("no table named 'no_such_table'"), std::string::npos) << unknown.report();
    kit::BuiltImage over_code = kit::ImageBuilder().listings({kit_fixture("listing.sm83")}).patch_at(0, 0x0203, {0x00}, "a byte over code").build();
    EXPECT_FALSE(over_code.ok());
    EXPECT_NE(over_code.report().find("'a byte over code' at 00:0203 would overwrite code or data at 00:0203"), std::string::npos)
        << over_code.report();
    kit::BuiltImage broken = kit::ImageBuilder().listings({kit_fixture("missing.sm83")}).build();
    EXPECT_FALSE(broken.ok());
    EXPECT_TRUE(broken.bytes.empty());
}

namespace {

// RST 18 (HL += A) on the home-bank image.
kit::RoutineCall rst18_call() {
    kit::RoutineCall call;
    call.entry = 0x0018;
    call.setup = [](gb_context* ctx) {
        ctx->a = 0x20;
        ctx->hl = 0x12F0;
    };
    return call;
}

} // namespace

TEST(RoutineHarness, PassesOnlyTranslatedRunsThatMatchWithinTheirBound) {
    ASSERT_TRUE(home_bank::built().ok()) << home_bank::built().report();
    kit::RoutineCall call = rst18_call();
    kit::RoutineRun run = kit::run_routine(home_bank::built(), call);
    EXPECT_TRUE(kit::matches_interpreter(run, call));
    EXPECT_EQ(run.translated->hl, 0x1310);
    EXPECT_EQ(run.cycles, 4u + 4 + 4 + 4 + 4 + 16);  // the five instructions and RET
    EXPECT_EQ(run.counted.native_in("rst18"), 6u);

    // The routine switched off by a changed byte (LD H,A to LD H,B): the
    // machines agree, but the run is not the translation's.
    kit::BuiltImage changed = home_bank::built();
    changed.bytes[0x001C] = 0x60;
    kit::RoutineRun off = kit::run_routine(changed, call);
    EXPECT_TRUE(off.returned);
    EXPECT_EQ(off.difference, "");
    ASSERT_EQ(off.spans_off.size(), 1u);
    ::testing::AssertionResult verdict = kit::matches_interpreter(off, call);
    EXPECT_FALSE(verdict);
    EXPECT_NE(std::string(verdict.message()).find("ran without its translation: rst18 switched off"), std::string::npos)
        << verdict.message();

    // A routine that calls stand-ins (interpreted) is over a bound of 0.
    kit::RoutineCall setup;
    setup.entry = 0x0ACC;  // the hardware set-up calls seven stand-ins
    setup.max_frames = 60;
    kit::RoutineRun mixed = kit::run_routine(home_bank::built(), setup);
    ASSERT_TRUE(mixed.returned) << mixed.difference;
    EXPECT_EQ(mixed.difference, "");
    EXPECT_GT(mixed.counted.interpreted, 0u);
    verdict = kit::matches_interpreter(mixed, setup);
    EXPECT_FALSE(verdict);
    EXPECT_NE(std::string(verdict.message()).find("the interpreter ran"), std::string::npos) << verdict.message();
    setup.max_interpreted_share = 0.99;
    EXPECT_TRUE(kit::matches_interpreter(mixed, setup));
}
