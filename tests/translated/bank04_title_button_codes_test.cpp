// Bank 4's title services: the sound effect at random intervals (04:6187,
// a counter byte at HL counted down, the effect in A queued at 0 and the
// counter reloaded with 0x20-0x3F from the random byte), and the button
// sequences the boot screen checks every frame (04:6224 with its matcher
// 04:6256): a frame's whole joypad_pressed byte against the next entry of
// the sequence button_code_stage selects, sound 0x0F and the stage one up
// at each completed sequence.
//
// The image is the home-bank one, whose three sequences at 04:6275,
// 04:627D and 04:6283 are title_graphics::sequence(0..2).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/native_count.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/scripted_run.h"
#include "support/sound_driver_data.h"
#include "support/title_graphics.h"
#include "support/translated_harness.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

constexpr u16 kRepeater = 0x6187, kCheck = 0x6224, kMatch = 0x6256, kBootScreen = 0x619A;
constexpr u16 kRepeaterCounter = 0xC3E0;  // the title's counter
constexpr u8 kRepeaterSound = 0x0C, kCompletedSound = 0x0F;

class Bank04TitleButtonCodes : public kit::TranslatedTest {
protected:
    Bank04TitleButtonCodes()
        : TranslatedTest(built(), {"random_interval_sound", "button_sequence_check", "match_button_sequence"}) {}
};

u8 queued_count(const gb_context* c) { return kit::ram(c, guest::sound_effect_queue); }
u8 queued_last(const gb_context* c) {
    const u8 n = queued_count(c);
    return n ? kit::ram(c, static_cast<u16>(guest::sound_effect_queue + n)) : 0;
}

// One frame's check: the stage and the match position before and after,
// the frame's new presses, whether 0x0F was queued.
struct CheckRow {
    const char* name;
    u8 stage, matched, pressed;
    u8 stage_after, matched_after;
    bool completed;
};

TEST_F(Bank04TitleButtonCodes, CheckMatchesAFramesPressesAgainstTheStagesSequence) {
    // Sequence 1: Up, Up, Down, Down, A; 2: Left, A with B, Right; 3: B, Up, Select.
    const std::vector<CheckRow> rows = {
        {"no press mid-sequence: nothing changes", 0x00, 3, 0x00, 0x00, 3, false},
        {"sequence 1, its second entry", 0x00, 1, 0x40, 0x00, 2, false},
        {"a wrong press starts over, not tried as the first entry", 0x00, 2, 0x40, 0x00, 0, false},
        {"a wrong first press", 0x00, 0, 0x80, 0x00, 0, false},
        {"sequence 1's last entry: stage 1, sound 0x0F", 0x00, 4, 0x01, 0x01, 0, true},
        {"stage 0: sequence 3's first entry is no match", 0x00, 0, 0x02, 0x00, 0, false},
        {"a combined press matches the combined entry", 0x01, 1, 0x03, 0x01, 2, false},
        {"one button of the combined entry does not", 0x01, 1, 0x01, 0x01, 0, false},
        {"a combined press against a one-button entry", 0x01, 0, 0x30, 0x01, 0, false},
        {"sequence 2's last entry: stage 2", 0x01, 2, 0x10, 0x02, 0, true},
        {"stage 2: sequence 3", 0x02, 0, 0x02, 0x02, 1, false},
        {"stage 2: sequence 1's first entry is no match", 0x02, 0, 0x40, 0x02, 0, false},
        {"stage 2 completes sequence 3: stage 3", 0x02, 2, 0x04, 0x03, 0, true},
        {"stage 3 completes sequence 3 again: stage 4", 0x03, 2, 0x04, 0x04, 0, true},
        {"stage 0xFF: sequence 3, the stage wraps to 0", 0xFF, 2, 0x04, 0x00, 0, true},
        {"stage 0xFF: the next entry", 0xFF, 1, 0x40, 0xFF, 2, false},
    };
    std::vector<kit::Case> cases;
    for (const CheckRow& r : rows)
        cases.push_back({r.name, kCheck,
                         [r](gb_context* c) {
                             kit::set_ram(c, guest::button_code_stage, r.stage);
                             kit::set_ram(c, guest::sequence_match_index, r.matched);
                             kit::set_ram(c, guest::joypad_pressed, r.pressed);
                             kit::set_ram(c, guest::sound_effect_queue, 0);
                         },
                         [r](gb_context* c) {
                             EXPECT_EQ(kit::ram(c, guest::button_code_stage), r.stage_after);
                             EXPECT_EQ(kit::ram(c, guest::sequence_match_index), r.matched_after);
                             EXPECT_EQ(kit::ram(c, guest::joypad_pressed), r.pressed);
                             EXPECT_EQ(queued_count(c), r.completed ? 1 : 0);
                             if (r.completed) {
                                 EXPECT_EQ(queued_last(c), kCompletedSound);
                             }
                         },
                         r.pressed ? std::vector<std::string>{"button_sequence_check", "match_button_sequence"}
                                   : std::vector<std::string>{"button_sequence_check"}});
    kit::run_cases(built(), cases, kit::from_rom_bank(4));
}

// The matcher alone: C = the presses, HL = a sequence and the position at
// sequence_match_index; A = 0 (the position back to 0), 1 (one on, more
// follow) or 0xFF (one on, the closing 0 next).
struct MatchRow {
    const char* name;
    u16 sequence;
    u8 matched, pressed;
    u8 a, matched_after;
};

constexpr u16 kRamSequence = 0xD0FE;  // a sequence whose entry 2 lies across a page

TEST_F(Bank04TitleButtonCodes, MatcherAnswersNoMatchMoreOrComplete) {
    const std::vector<MatchRow> rows = {
        {"first entry", title_graphics::kSequence1, 0, 0x40, 0x01, 1},
        {"entry 4 of 5: more follow", title_graphics::kSequence1, 3, 0x80, 0x01, 4},
        {"last entry: complete", title_graphics::kSequence1, 4, 0x01, 0xFF, 5},
        {"no match at the last entry", title_graphics::kSequence1, 4, 0x02, 0x00, 0},
        {"sequence 2's last entry", title_graphics::kSequence2, 2, 0x10, 0xFF, 3},
        {"the position's carry reaches H", kRamSequence, 2, 0x11, 0xFF, 3},
        {"a press that matches only the byte the carry would miss", kRamSequence, 2, 0x22, 0x00, 0},
    };
    std::vector<kit::Case> cases;
    for (const MatchRow& r : rows)
        cases.push_back({r.name, kMatch,
                         [r](gb_context* c) {
                             // At 0xD100: 0x11, the end; 0xD000 (no carry) would give 0x22.
                             kit::set_ram(c, 0xD100, 0x11);
                             kit::set_ram(c, 0xD101, 0x00);
                             kit::set_ram(c, 0xD000, 0x22);
                             kit::set_ram(c, 0xD001, 0x33);
                             c->hl = r.sequence;
                             c->c = r.pressed;
                             kit::set_ram(c, guest::sequence_match_index, r.matched);
                         },
                         [r](gb_context* c) {
                             EXPECT_EQ(c->a, r.a);
                             EXPECT_EQ(kit::ram(c, guest::sequence_match_index), r.matched_after);
                         },
                         {"match_button_sequence"}});
    kit::run_cases(built(), cases, kit::from_rom_bank(4));
}

// The repeater with HL = the counter and A = the effect: above 0 it counts
// down; at 0 the effect is queued and the counter reloaded with the random
// byte's low five bits + 0x20 (the byte is random_state's low one after the
// step, 0xC2E6).
struct RepeaterRow {
    const char* name;
    u16 counter;
    u8 before;
    u32 random;  // random_state before the call
};

TEST_F(Bank04TitleButtonCodes, RepeaterCountsDownThenPlaysAndReloads) {
    const std::vector<RepeaterRow> rows = {
        {"counter 1: down to 0, nothing played", kRepeaterCounter, 0x01, 0x12345678},
        {"counter 0x3F: down to 0x3E", kRepeaterCounter, 0x3F, 0x12345678},
        {"counter 0: played and reloaded", kRepeaterCounter, 0x00, 0x12345678},
        {"counter 0 with another random state", kRepeaterCounter, 0x00, 0x9ABCDEF1},
        {"counter 0 with a third", kRepeaterCounter, 0x00, 0x00000000},
        {"a counter elsewhere (WRAM bank 1)", 0xD3E0, 0x00, 0x0F0F0F0F},
    };
    std::vector<kit::Case> cases;
    for (const RepeaterRow& r : rows) {
        kit::Case k{r.name, kRepeater,
                    [r](gb_context* c) {
                        c->a = kRepeaterSound;
                        c->hl = r.counter;
                        kit::set_ram(c, r.counter, r.before);
                        for (u16 i = 0; i < 4; ++i)
                            kit::set_ram(c, static_cast<u16>(guest::random_state + i), static_cast<u8>(r.random >> (8 * i)));
                        kit::set_ram(c, guest::sound_effect_queue, 0);
                    },
                    [r](gb_context* c) {
                        if (r.before) {
                            EXPECT_EQ(kit::ram(c, r.counter), r.before - 1);
                            EXPECT_EQ(queued_count(c), 0);
                            return;
                        }
                        const u8 random = kit::ram(c, guest::random_state);
                        EXPECT_EQ(kit::ram(c, r.counter), (random & 0x1F) + 0x20);
                        EXPECT_EQ(queued_count(c), 1);
                        EXPECT_EQ(queued_last(c), kRepeaterSound);
                        EXPECT_EQ(c->hl, r.counter);
                    },
                    {"random_interval_sound"}};
        // The random byte's far call returns through the interpreter.
        if (!r.before) k.max_interpreted_share = 0.35;
        cases.push_back(k);
    }
    kit::run_cases(built(), cases, kit::from_rom_bank(4));
}

}  // namespace
