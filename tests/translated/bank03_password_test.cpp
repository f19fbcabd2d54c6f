// The password check (03:7D11) and the password entry screen (03:7C45),
// translated and compared with the interpreter. The check: a table of
// codes, the first match applied (difficulty, scene, the scene before it,
// accepted), an earlier record beating a later one with the same code, a
// difference in the last symbol, the end marker first (no match: scene 0,
// the scene before it 0xFF, difficulty and the accepted flag kept). The
// screen, run frame by frame under a button script: cursor steps and their
// ends, symbol wraps both ways, the first of several buttons acting alone,
// Start in the same frame as an edit checking the edited code; and one run
// in lockstep.
//
// The image is the home-bank one with the password table below.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/scripted_run.h"
#include "support/translated_test.h"
#include "support/translated_harness.h"

using namespace home_bank;

namespace {

constexpr u16 kCheck = 0x7D11;
constexpr u16 kScreen = 0x7C45;
const u16 kTable = kit::guest_addr("password_table");
const u16 kEntry = kit::guest_addr("password_entry");
const u16 kCursor = kit::guest_addr("password_cursor");
const u16 kAccepted = kit::guest_addr("password_accepted");
using Code = std::array<u8, 5>;

// Records: code, difficulty, scene. Record 2 repeats record 0's code.
struct Record {
    Code code;
    u8 difficulty, scene;
};
const Record kRecords[] = {
    {{1, 2, 3, 4, 0}, 2, 0x09},
    {{0, 0, 0, 0, 0}, 1, 0x05},
    {{1, 2, 3, 4, 0}, 3, 0x11},
    {{4, 4, 4, 4, 4}, 0, 0x1E},
};
constexpr int kRecordCount = 4;

const kit::BuiltImage& image_built() {
    static const kit::BuiltImage img = [] {
        std::vector<std::vector<u8>> rows;
        for (const Record& r : kRecords) {
            std::vector<u8> row(r.code.begin(), r.code.end());
            row.push_back(r.difficulty);
            row.push_back(r.scene);
            rows.push_back(row);
        }
        return builder().without("password_table").patch("password_table", password_table(rows)).build();
    }();
    return img;
}

class Bank03Password : public kit::TranslatedTest {
protected:
    Bank03Password() : TranslatedTest(image_built(), {"password_check", "password_entry_screen"}) {}
};

void set_code(gb_context* c, const Code& code) {
    for (int i = 0; i < 5; ++i) kit::set_ram(c, static_cast<u16>(kEntry + i), code[static_cast<size_t>(i)]);
}
Code code_of(const gb_context* c) {
    Code code{};
    for (int i = 0; i < 5; ++i) code[static_cast<size_t>(i)] = kit::ram(c, static_cast<u16>(kEntry + i));
    return code;
}

// What the check leaves: a match (record `record`) or none (-1), from a
// difficulty of 0x77 and an accepted flag of 0x33.
void expect_checked(const gb_context* t, int record, u16 table = kTable) {
    if (record >= 0) {
        const Record& r = kRecords[record];
        EXPECT_EQ(kit::ram(t, guest::difficulty_level), r.difficulty);
        EXPECT_EQ(kit::ram(t, guest::scene_number), r.scene);
        EXPECT_EQ(kit::ram(t, guest::previous_scene), static_cast<u8>(r.scene - 1));
        EXPECT_EQ(kit::ram(t, kAccepted), 1);
        (void)table;
    } else {
        EXPECT_EQ(kit::ram(t, guest::difficulty_level), 0x77) << "kept";
        EXPECT_EQ(kit::ram(t, guest::scene_number), 0);
        EXPECT_EQ(kit::ram(t, guest::previous_scene), 0xFF);
        EXPECT_EQ(kit::ram(t, kAccepted), 0x33) << "kept";
    }
}

void before_check(gb_context* c, const Code& code) {
    set_code(c, code);
    kit::set_ram(c, guest::difficulty_level, 0x77);
    kit::set_ram(c, kAccepted, 0x33);
    kit::set_ram(c, guest::scene_number, 0x44);
    kit::set_ram(c, guest::previous_scene, 0x55);
    c->c = 0xC7;
}

// The check on its own: HL at the matching record (or at the end marker),
// C kept, the code untouched.
TEST_F(Bank03Password, CheckAppliesTheFirstRecordWithTheCode) {
    struct Row {
        const char* name;
        Code code;
        int record;
    };
    const Row rows[] = {
        {"the second record", {0, 0, 0, 0, 0}, 1},
        {"two records with the code: the earlier", {1, 2, 3, 4, 0}, 0},
        {"the last record before the marker", {4, 4, 4, 4, 4}, 3},
        {"the last symbol differs from every record", {1, 2, 3, 4, 1}, -1},
        {"the first symbol differs from every record", {3, 2, 3, 4, 0}, -1},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows)
        cases.push_back({r.name, kCheck, [r](gb_context* c) { before_check(c, r.code); },
                         [r](gb_context* t) {
                             expect_checked(t, r.record);
                             const int at = r.record >= 0 ? r.record : kRecordCount;
                             EXPECT_EQ(t->h << 8 | t->l, kTable + 7 * at) << "HL";
                             EXPECT_EQ(t->c, 0xC7);
                             EXPECT_EQ(code_of(t), r.code);
                         },
                         {"password_check"}});
    kit::run_cases(image_built(), cases, kit::from_rom_bank(3));
}

// A table that starts with the end marker (the plain image's) matches
// nothing, not even the code of five zero symbols.
TEST_F(Bank03Password, CheckOfAnEmptyTableMatchesNothing) {
    kit::run_cases(built(),
                   {{"marker first", kCheck, [](gb_context* c) { before_check(c, {0, 0, 0, 0, 0}); },
                     [](gb_context* t) {
                         expect_checked(t, -1);
                         EXPECT_EQ(t->h << 8 | t->l, kTable);
                     },
                     {"password_check"}}},
                   kit::from_rom_bank(3));
}

// The screen as the options screen calls it: ROM bank 3, the LCD off, the
// vertical-blank interrupt on, the code and cursor given, the last tune a
// slot the sound data counts.
struct Before {
    Code code = {0, 0, 0, 0, 0};
    u8 cursor = 3;  // cleared by the screen
};
void screen_setup(gb_context* c, const Before& w) {
    kit::map_rom_bank(c, 3);
    kit::map_wram_bank(c, 1);
    kit::set_ram(c, guest::lcdc_shadow, 0x11);
    kit::bus_write(c, 0xFF40, 0x11);
    kit::bus_write(c, 0xFF0F, 0x00);
    kit::bus_write(c, 0xFFFF, 0x01);
    c->ime = 1;
    kit::set_ram(c, guest::game_mode, 0);
    // The sprite DMA routine in high RAM, as the boot copies it.
    for (u16 k = 0; k < 10; ++k) kit::set_ram(c, static_cast<u16>(0xFF80 + k), image_built().bytes.at(0x0B7D + k));
    kit::set_ram(c, guest::stat_jump_vector, 0xD9);  // RETI
    kit::set_ram16(c, guest::sound_call_address, 0);
    kit::set_ram(c, guest::sound_call_request, 0);
    kit::set_ram(c, kCursor, w.cursor);
    kit::set_ram(c, guest::sound_effect_queue, 0);
    kit::set_ram16(c, guest::last_sound_call, 0x4068);
    for (u16 mark : {sound_data::kLastSoundNumber, sound_data::kSoundStarts}) kit::set_ram(c, mark, 0);
    before_check(c, w.code);
}

kit::RoutineCall screen_call(const Before& w) {
    kit::RoutineCall call;
    call.entry = kScreen;
    call.spans = {"password_entry_screen", "password_check", "draw_password_cursor", "draw_password_display"};
    // The two far-call returns, the display's first instructions and the
    // first instruction after each interrupt return run in the interpreter.
    call.max_interpreted_share = 0.05;
    call.setup = [w](gb_context* c) { screen_setup(c, w); };
    return call;
}

// Effects the sound driver started (each queued effect starts in the next
// vertical blank): the count, and the number of the last.
u8 effects_started(const gb_context* c) { return kit::ram(c, sound_data::kSoundStarts); }

// The frame from which the screen's loop reads the joypad: the set-up and
// the LCD switch-on (whose fade takes some 32 frames) come first.
constexpr int kLoop = 40;

struct ScreenRow {
    const char* name;
    Before before;
    kit::ButtonScript script;
    Code code;       // at the return
    u8 cursor;       // at the return
    int record;      // the check's match, -1 none
    u8 moves;        // effect-5 changes (each a start of effect 5)
    bool edit_with_start = false;  // effects 5 and 6 queued in the last frame
};

// Each row ends with Start; the check's outcome, the code and the cursor at
// the return; game mode 7 and the LCD off; effect 6 at the start and at the
// end, effect 5 once per change and never for a step that changes nothing.
TEST_F(Bank03Password, ScreenEditsTheCodeAndChecksItOnStart) {
    using namespace kit;
    const ScreenRow rows[] = {
        {"Start at once: the code entered before, checked", {{0, 0, 0, 0, 0}}, ButtonScript{}.press(kLoop + 3, kButtonStart),
         {0, 0, 0, 0, 0}, 0, 1, 0},
        {"Left at 0 and Right at 4 change nothing",
         {{1, 2, 3, 4, 1}},
         ButtonScript{}
             .press(kLoop + 2, kButtonLeft).press(kLoop + 4, kButtonRight).press(kLoop + 6, kButtonRight).press(kLoop + 8, kButtonRight)
             .press(kLoop + 10, kButtonRight).press(kLoop + 12, kButtonRight).press(kLoop + 14, kButtonStart),
         {1, 2, 3, 4, 1}, 4, -1, 4},
        {"Up on 4 and A on 4 give 0, Down on 0 and B on 0 give 4",
         {{4, 0, 4, 0, 0}},
         ButtonScript{}
             .press(kLoop + 2, kButtonUp).press(kLoop + 4, kButtonRight).press(kLoop + 6, kButtonDown).press(kLoop + 8, kButtonRight)
             .press(kLoop + 10, kButtonA).press(kLoop + 12, kButtonRight).press(kLoop + 14, kButtonB).press(kLoop + 16, kButtonStart),
         {0, 4, 0, 4, 0}, 3, -1, 7},
        {"Up then Down on one symbol: back where it was",
         {{0, 0, 0, 0, 0}},
         ButtonScript{}.press(kLoop + 2, kButtonUp).press(kLoop + 4, kButtonDown).press(kLoop + 6, kButtonStart),
         {0, 0, 0, 0, 0}, 0, 1, 2},
        {"several buttons: Left before Right, Up, Down, A and B",
         {{2, 2, 2, 2, 2}},
         ButtonScript{}
             .press(kLoop + 2, kButtonRight)
             .press(kLoop + 4, kButtonLeft | kButtonRight | kButtonUp | kButtonDown | kButtonA | kButtonB)
             .press(kLoop + 6, kButtonStart),
         {2, 2, 2, 2, 2}, 0, -1, 2},
        {"several buttons: Right before Up, Up before Down, Down before A, A before B",
         {{2, 2, 2, 2, 2}},
         ButtonScript{}
             .press(kLoop + 2, kButtonRight | kButtonUp | kButtonDown)
             .press(kLoop + 4, kButtonUp | kButtonDown | kButtonA)
             .press(kLoop + 6, kButtonDown | kButtonA | kButtonB)
             .press(kLoop + 8, kButtonA | kButtonB)
             .press(kLoop + 10, kButtonStart),
         {2, 3, 2, 2, 2}, 1, -1, 4},
        {"Start with an edit in the same frame checks the edited code",
         {{1, 2, 3, 4, 1}},
         ButtonScript{}
             .press(kLoop + 2, kButtonRight).press(kLoop + 4, kButtonRight).press(kLoop + 6, kButtonRight).press(kLoop + 8, kButtonRight)
             .press(kLoop + 10, kButtonDown | kButtonStart),
         {1, 2, 3, 4, 0}, 4, 0, 5, true},
    };
    for (const ScreenRow& r : rows) {
        SCOPED_TRACE(r.name);
        // The number of each effect started, as the frames before the return
        // see them (effects started in one frame all take its last number).
        std::vector<u8> started;
        u8 starts_seen = 0;
        const auto note_starts = [&](gb_context* t, int) {
            for (; starts_seen != effects_started(t); ++starts_seen)
                started.push_back(kit::ram(t, sound_data::kLastSoundNumber));
        };
        const ScriptedRun run = run_scripted(image_built(), screen_call(r.before), r.script, false, 600, note_starts);
        ASSERT_TRUE(run.run.returned) << run.run.difference;
        const gb_context* t = run.run.translated.get();
        EXPECT_EQ(code_of(t), r.code);
        EXPECT_EQ(kit::ram(t, kCursor), r.cursor);
        expect_checked(t, r.record);
        EXPECT_EQ(kit::ram(t, guest::game_mode), 7);
        EXPECT_EQ(kit::io_register(t, 0xFF40) & 0x80, 0) << "the LCD off";
        // Effect 6 at the start, effect 5 per change, effect 6 after the check.
        EXPECT_EQ(effects_started(t), 2 + r.moves);
        // (Effects 5 and 6 queued in one frame start in the driver's order.)
        if (!r.edit_with_start) EXPECT_EQ(kit::ram(t, sound_data::kLastSoundNumber), 6);
        // Each change, a cursor step or a symbol's, is effect 5.
        ASSERT_FALSE(started.empty());
        EXPECT_EQ(started.front(), 6);
        EXPECT_EQ(std::count(started.begin(), started.end(), 5), r.moves);
        EXPECT_EQ(std::count(started.begin(), started.end(), 5) + std::count(started.begin(), started.end(), 6),
                  static_cast<long>(started.size()));
        EXPECT_GT(run.run.counted.native_in("password_entry_screen"), 0u);
        EXPECT_GT(run.run.counted.native_in("password_check"), 0u);
    }
}

// Buttons that are not Start never end the screen.
TEST_F(Bank03Password, OnlyStartEndsTheScreen) {
    using namespace kit;
    ButtonScript script;
    for (int f = 2; f < 40; f += 2) script.press(f, kButtonSelect);
    script.press(kLoop + 40, kButtonStart);
    const ScriptedRun run = run_scripted(image_built(), screen_call({}), script);
    ASSERT_TRUE(run.run.returned);
    EXPECT_GE(run.frames, kLoop + 40);
}

// A short edit in lockstep: every instruction compared.
TEST_F(Bank03Password, ScreenMatchesTheInterpreterAtEveryInstruction) {
    using namespace kit;
    const ScriptedRun run = run_scripted(
        image_built(), screen_call({{1, 2, 3, 4, 1}}),
        ButtonScript{}.press(kLoop + 2, kButtonLeft).press(kLoop + 3, kButtonRight).press(kLoop + 5, kButtonB | kButtonStart), true);
    ASSERT_TRUE(run.run.returned) << run.run.difference;
    EXPECT_EQ(code_of(run.run.translated.get()), (Code{1, 1, 3, 4, 1}));
}

}  // namespace
