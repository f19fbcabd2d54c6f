// The test kit itself: the synthetic-image builder keeps the listings' bytes,
// drops a stand-in that overlaps a listing whole and says so, fills named
// tables and refuses a table over code; the routine harness tells a
// translated run that differs from the interpreter, one whose routine is
// switched off, and one over its interpreted-share bound; the case runner
// judges every case under its name and hands its check the translated
// machine; the lockstep call fails a routine that never returns; guest names
// come from the listings; the two ways into memory stay apart; a lockstep run
// that never reaches its stop point fails; the fixture base resets the host
// and refuses an image with a problem or a dropped stand-in it does not allow.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <cstdio>
#include <stdexcept>
#include <utility>

#include "regions.h"
#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/home_bank_image.h"
#include "support/image_builder.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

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
    kit::RoutineRun run = kit::run_checked(home_bank::built(), call);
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
    // (The fixed far-call stub to 03:584F, whose routine a changed byte, the
    // mask of its first AND, switches off.)
    kit::BuiltImage target_off = home_bank::built();
    target_off.bytes[3 * 0x4000 + (0x5853 - 0x4000)] = 0xFF;
    kit::RoutineCall setup;
    setup.entry = 0x1A0B;
    setup.max_frames = 60;
    kit::RoutineRun mixed = kit::run_routine(target_off, setup);
    ASSERT_TRUE(mixed.returned) << mixed.difference;
    EXPECT_EQ(mixed.difference, "");
    EXPECT_GT(mixed.counted.interpreted, 0u);
    verdict = kit::matches_interpreter(mixed, setup);
    EXPECT_FALSE(verdict);
    EXPECT_NE(std::string(verdict.message()).find("the interpreter ran"), std::string::npos) << verdict.message();
    setup.max_interpreted_share = 0.99;
    EXPECT_TRUE(kit::matches_interpreter(mixed, setup));
}

namespace {

// The home-bank image with RST 18's LD H,A made LD H,B: its span switches
// off, the machines still agree.
const kit::BuiltImage& rst18_switched_off() {
    static const kit::BuiltImage changed = [] {
        kit::BuiltImage b = home_bank::built();
        b.bytes[0x001C] = 0x60;
        return b;
    }();
    return changed;
}

kit::Case rst18_case(const char* name, u16 want_hl) {
    return {name, 0x0018, [](gb_context* c) { c->a = 0x20, c->hl = 0x12F0; },
            [want_hl](gb_context* c) { EXPECT_EQ(c->hl, want_hl); }};
}

}  // namespace

TEST(RoutineCases, EachCaseIsJudgedUnderItsNameAndChecksTheTranslatedMachine) {
    ASSERT_TRUE(home_bank::built().ok()) << home_bank::built().report();
    // The check sees the translated machine at the return, after the shared
    // set-up and the shared check, in that order.
    std::vector<std::string> order;
    kit::Shared shared;
    shared.setup = [](gb_context* c) { c->bc = 0x4455; };
    shared.check = [&order](gb_context* c) {
        order.push_back("shared");
        EXPECT_EQ(c->bc, 0x4455) << "the shared set-up ran";
    };
    kit::Case good = rst18_case("adds A to HL", 0x1310);
    good.check = [&order](gb_context* c) {
        order.push_back("own");
        EXPECT_EQ(c->hl, 0x1310);
        EXPECT_EQ(c->pc, home_bank::built().return_trap + 1) << "at the return";
        EXPECT_EQ(c->span_off[kit::span_named("rst18")], 0) << "the translated machine";
    };
    kit::run_cases(home_bank::built(), {good}, shared);
    EXPECT_EQ(order, (std::vector<std::string>{"shared", "own"}));

    // A failing check, a switched-off span and a relied-on span that never
    // ran natively each fail, under the case's name.
    EXPECT_NONFATAL_FAILURE(kit::run_cases(home_bank::built(), {rst18_case("the wrong sum", 0x1311)}), "the wrong sum");
    // (LD H,B: H = 0 on both machines.)
    EXPECT_NONFATAL_FAILURE(kit::run_cases(rst18_switched_off(), {rst18_case("switched off", 0x0010)}),
                            "ran without its translation: rst18 switched off");
    kit::Case idle = rst18_case("far_call idle", 0x1310);
    idle.spans = {"rst18", "far_call"};
    EXPECT_NONFATAL_FAILURE(kit::run_cases(home_bank::built(), {idle}), "far_call ran no instruction natively");
    // Each case of a table runs though an earlier one failed.
    int checked = 0;
    kit::Case counted = rst18_case("second", 0x1310);
    counted.check = [&checked](gb_context*) { ++checked; };
    EXPECT_NONFATAL_FAILURE(kit::run_cases(home_bank::built(), {rst18_case("first fails", 0), counted}), "first fails");
    EXPECT_EQ(checked, 1);
}

TEST(RoutineLockstep, RunsToTheReturnOrFailsNamingWhereItStopped) {
    ASSERT_TRUE(home_bank::built().ok()) << home_bank::built().report();
    const kit::Case c = rst18_case("rst18", 0x1310);
    const kit::RoutineCall call = kit::call_of(c);
    bool checked = false;
    const kit::RoutineRun run = kit::run_routine_lockstep(home_bank::built(), call, [&checked](gb_context* t) {
        checked = true;
        EXPECT_EQ(t->hl, 0x1310);
    });
    EXPECT_TRUE(run.returned);
    EXPECT_TRUE(checked);
    // The same cycles as the run to the trap, trap excluded.
    EXPECT_EQ(run.cycles, kit::run_routine(home_bank::built(), call).cycles);
    EXPECT_EQ(run.counted.native_in("rst18"), 6u);

    // The endless vertical-blank wait never returns: the run fails with the
    // pc it stopped at, and the check is not called.
    kit::RoutineCall endless;
    endless.entry = 0x03B1;
    endless.spans = {"endless_vblank_wait"};
    checked = false;
    EXPECT_NONFATAL_FAILURE(
        kit::run_routine_lockstep(home_bank::built(), endless, [&checked](gb_context*) { checked = true; }, 2000),
        "stopped at pc 0x");
    EXPECT_FALSE(checked);
}

TEST(GuestNames, ComeFromTheListings) {
    ASSERT_TRUE(home_bank::built().ok()) << home_bank::built().report();
    const kit::BuiltImage& image = home_bank::built();
    // The table the builder patched by name lies where the name says.
    const u16 lives = image.addr("initial_lives_table");
    for (int k = 0; k < 3; ++k) EXPECT_EQ(image.bytes[lives + k], home_bank::kLivesTable[k]);
    // variables.inc's names are the image's names.
    for (const char* name : {"current_rom_bank", "game_mode", "scene_number", "wram_bank_shadow"})
        EXPECT_EQ(kit::guest_addr(name), image.addr(name)) << name;
    auto message_of = [](auto lookup) {
        try {
            lookup();
        } catch (const std::out_of_range& e) {
            return std::string(e.what());
        }
        return std::string("no exception");
    };
    EXPECT_NE(message_of([] { kit::guest_addr("no_such_variable"); }).find("'no_such_variable'"), std::string::npos);
    EXPECT_NE(message_of([&image] { image.addr("no_such_table"); }).find("'no_such_table'"), std::string::npos);
}

TEST(GuestMemory, TheBusSeesTheMappedBanksRamTheBankAsked) {
    ASSERT_TRUE(home_bank::built().ok()) << home_bank::built().report();
    auto m = home_bank::machine(home_bank::image(), true);
    ASSERT_TRUE(m);
    gb_context* c = m.get();
    kit::bus_write(c, 0xFF70, 2);  // SVBK: WRAM bank 2 at 0xD000
    kit::set_ram(c, 0xD123, 0x11);
    kit::set_ram(c, 0xD123, 0x22, 2);
    EXPECT_EQ(kit::bus_read(c, 0xD123), 0x22);
    EXPECT_EQ(kit::ram(c, 0xD123), 0x11);
    kit::bus_write16(c, 0xD200, 0xBEEF);
    EXPECT_EQ(kit::ram16(c, 0xD200, 2), 0xBEEF);
    EXPECT_EQ(kit::ram(c, 0xD200, 2), 0xEF) << "low byte first";
    EXPECT_NE(kit::ram16(c, 0xD200), 0xBEEF);
    // Bank 0 and high RAM are the same both ways.
    kit::set_ram16(c, 0xC345, 0x1234);
    EXPECT_EQ(kit::bus_read16(c, 0xC345), 0x1234);
    kit::set_ram(c, 0xFFB0, 0x5A);
    EXPECT_EQ(kit::bus_read(c, 0xFFB0), 0x5A);
    // The game's way of mapping a ROM bank.
    kit::map_rom_bank(c, 7);
    EXPECT_EQ(kit::mapped_rom_bank(c), 7u);
    EXPECT_EQ(kit::ram(c, kit::guest_addr("current_rom_bank")), 7);
    // Neither work RAM nor high RAM.
    for (u16 a : {0x8000, 0xA000, 0xE000, 0xFF44, 0xFFFF}) EXPECT_THROW(kit::ram(c, a), std::out_of_range) << a;
    EXPECT_THROW(kit::ram(c, 0xD000, 0), std::out_of_range);
    EXPECT_THROW(kit::vram(c, 2, 0x8000), std::out_of_range);
}

// A lockstep run passes only when it reaches its stop point: one that runs
// out of steps first fails, naming the pc it stopped at; a stop point reached
// on the very last step counts.
TEST(Lockstep, AStopPointNeverReachedFailsWithThePcItStoppedAt) {
    ASSERT_TRUE(home_bank::built().ok()) << home_bank::built().report();
    auto boot_pair = [] {
        std::pair<test_image::context_ptr, test_image::context_ptr> m{home_bank::machine(home_bank::image(), true),
                                                                      home_bank::machine(home_bank::image(), false)};
        for (gb_context* c : {m.first.get(), m.second.get()}) {
            c->sp = 0xC0F0;
            c->pc = 0x03B1;  // the endless vertical-blank wait
        }
        return m;
    };
    {
        auto [t, i] = boot_pair();
        kit::Lockstep ls(t.get(), i.get());
        const std::string d = ls.until_pc(0x4000, 500);
        EXPECT_EQ(ls.steps, 500u);
        char where[32];
        std::snprintf(where, sizeof where, "stopped at pc 0x%04X", t->pc);
        EXPECT_EQ(d.rfind("pc 0x4000 not reached in 500 steps: " + std::string(where), 0), 0u) << d;
        auto [t2, i2] = boot_pair();
        kit::Lockstep other(t2.get(), i2.get());
        const std::string e = other.until([](const gb_context* c) { return c->pc >= 0x4000; }, 300);
        std::snprintf(where, sizeof where, "stopped at pc 0x%04X", t2->pc);
        EXPECT_EQ(e.rfind("the stop point not reached in 300 steps: " + std::string(where), 0), 0u) << e;
    }
    {
        // Where the wait is after 7 steps, asked with a budget of exactly 7.
        auto [t, i] = boot_pair();
        kit::Lockstep probe(t.get(), i.get());
        for (int k = 0; k < 7; ++k) ASSERT_EQ(probe.step(), "");
        const u16 seventh = t->pc;
        auto [t2, i2] = boot_pair();
        kit::Lockstep ls(t2.get(), i2.get());
        EXPECT_EQ(ls.until([seventh, &ls](const gb_context* c) { return ls.steps == 7 && c->pc == seventh; }, 7), "");
        EXPECT_EQ(ls.steps, 7u);
    }
}

namespace {

// The fixture base outside a test run, to call its SetUp.
struct FixtureProbe : kit::TranslatedTest {
    explicit FixtureProbe(const kit::BuiltImage& image, std::vector<std::string> spans = {},
                          std::vector<std::string> may_drop = {})
        : TranslatedTest(image, std::move(spans), std::move(may_drop)) {}
    void TestBody() override {}
    using TranslatedTest::SetUp;
};

// The kit fixture's listing with its stand-ins: 'overlapping' is dropped.
const kit::BuiltImage& with_a_dropped_stand_in() {
    static const kit::BuiltImage image =
        kit::ImageBuilder().listings({kit_fixture("listing.sm83")}).stand_ins({kit_fixture("stand_ins.sm83")}).build();
    return image;
}
const kit::BuiltImage& unreadable() {
    static const kit::BuiltImage image = kit::ImageBuilder().listings({kit_fixture("missing.sm83")}).build();
    return image;
}

}  // namespace

// Before each test the host state is back at its start; an image with a
// problem, or one that dropped a stand-in the test does not allow, fails.
TEST(TranslatedTest, SetUpResetsTheHostAndJudgesTheImage) {
    ASSERT_EQ(with_a_dropped_stand_in().dropped.size(), 1u) << with_a_dropped_stand_in().report();
    g_joypad_dpad = 0x00;
    g_joypad_buttons = 0x0A;
    ASSERT_EQ(dorvex_set_initial_lives(5), 1);
    ASSERT_EQ(dorvex_request_start_scene(3), 1);
    FixtureProbe allowed(with_a_dropped_stand_in(), {}, {"overlapping"});
    allowed.SetUp();
    EXPECT_FALSE(::testing::Test::HasFailure());
    EXPECT_EQ(g_joypad_dpad, 0xFF);
    EXPECT_EQ(g_joypad_buttons, 0xFF);
    EXPECT_EQ(dorvex_initial_lives(), 0);
    EXPECT_EQ(dorvex_start_scene_pending(), 0);

    EXPECT_NONFATAL_FAILURE(FixtureProbe(with_a_dropped_stand_in()).SetUp(), "stand-in 'overlapping'");
    EXPECT_FATAL_FAILURE(FixtureProbe(unreadable()).SetUp(), "the test image could not be built");
}
