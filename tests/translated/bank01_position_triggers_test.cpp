// Bank 1's position-trigger frame handlers (01:46DA, 01:486F, 01:48CB),
// translated and compared with the interpreter through the routine harness
// with bank 1 mapped, as the level loop calls them: the thresholds on
// player_x and the height tests, the states stepping 0 -> 1 -> 2 with their
// sequences, the level-end flag from state 1 on, trigger A's flags and its
// drop test with the copy of the level's tile set.
//
// The image is the home-bank one with the real hazard check 01:7614 (the
// player invincible: it returns after its first test), the real 0x2D56, and
// fixtures/position_trigger_stand_ins.sm83 for the head of trigger A's
// middle (0x46EC-0x46FF: height test, state load), which no listing gives
// (run by the interpreter).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

const u16 kTriggerState = kit::guest_addr("trigger_state");
const u16 kCheckState = kit::guest_addr("position_check_state");
const u16 kLevelEnd = kit::guest_addr("level_end_flag");
const u16 kExitArmed = kit::guest_addr("level_exit_armed");
const u16 kObjectHold = kit::guest_addr("exit_object_hold");
const u16 kVertical = kit::guest_addr("player_vertical_state");
const u16 kRefY = kit::guest_addr("player_ref_y");
const u16 kModeByte = kit::guest_addr("scene_0a_byte");
const u16 kLimits = kit::guest_addr("position_limits");
const u16 kLimitSets = kit::guest_addr("position_limit_sets");
constexpr u16 kTriggerA = 0x46DA, kTriggerB = 0x486F, kCheck = 0x48CB;
constexpr u16 kNoSequence = 0x5555;

const kit::BuiltImage& image() {
    static const kit::BuiltImage built =
        builder().stand_ins({kit::fixture("position_trigger_stand_ins.sm83")}).build();
    return built;
}

class Bank01PositionTriggers : public kit::TranslatedTest {
protected:
    Bank01PositionTriggers()
        : TranslatedTest(image(), {"position_trigger_a", "position_trigger_a_states", "position_trigger_a_tail",
                                   "position_trigger_b", "player_position_check"}) {}
};

// One pass's input: the player's position, the state byte, 0xFFDB and, for
// trigger B, player_ref_y.
struct Pass {
    u16 x, y, ref_y;
    u8 state, vertical;
};

// Bank 1 mapped, the player invincible (the hazard check returns at once),
// no sequence, the flags and the tile-set copy clear, the level's tile set
// 0xA0-0xA7 to be copied.
void base(gb_context* c, const Pass& p, u16 state_byte) {
    kit::map_rom_bank(c, 1);
    kit::bus_write(c, kit::guest_addr("invincibility_mode"), 2);
    kit::bus_write16(c, guest::player_x, p.x);
    kit::bus_write16(c, guest::player_y, p.y);
    kit::bus_write16(c, kRefY, p.ref_y);
    kit::bus_write(c, state_byte, p.state);
    kit::bus_write(c, kVertical, p.vertical);
    kit::bus_write16(c, guest::sequence_address, kNoSequence);
    for (u16 a : {kLevelEnd, kExitArmed, kObjectHold, kModeByte}) kit::bus_write(c, a, 0x00);
    for (u16 k = 0; k < 8; ++k) {
        kit::bus_write(c, static_cast<u16>(kLimits + k), 0x11);
        kit::bus_write(c, static_cast<u16>(kLimitSets + k), static_cast<u8>(0xA0 + k));
    }
}

struct Row {
    const char* name;
    Pass in;
    u8 state;      // after the pass
    u16 sequence;  // kNoSequence: none started
    u8 level_end;
};

void run_rows(u16 entry, u16 state_byte, const char* span, const std::vector<Row>& rows) {
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = entry;
        k.spans = {span, "hazard_cell_check"};
        k.setup = [r, state_byte](gb_context* c) { base(c, r.in, state_byte); };
        k.check = [r, state_byte](gb_context* t) {
            EXPECT_EQ(kit::ram(t, state_byte), r.state);
            EXPECT_EQ(kit::ram16(t, guest::sequence_address), r.sequence);
            EXPECT_EQ(kit::ram(t, kLevelEnd), r.level_end);
            EXPECT_EQ(kit::ram(t, kExitArmed), 0);
            EXPECT_EQ(kit::ram(t, kObjectHold), 0);
            EXPECT_EQ(kit::ram(t, kModeByte), 0) << "only trigger A has the drop test";
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(1));
}

// The check 01:48CB: from 0x0C20 with player_y <= 0x70 (0x0100 and 0x8010
// fail on their high byte), state 0 starts 0x2E12 and returns before the
// level-end test; state 1 from 0x0C64 starts 0x2E46 and goes to 2 (0x0D00:
// high bytes decide); from state 1 on the level-end flag while 0xFFDB is 0;
// a state of 2 or more never changes.
TEST_F(Bank01PositionTriggers, PositionCheckStepsThroughItsStates) {
    run_rows(kCheck, kCheckState, "player_position_check",
             {
                 {"left of the threshold", {0x0C1F, 0x0070, 0, 0, 0}, 0, kNoSequence, 0},
                 {"at the threshold, state 0", {0x0C20, 0x0070, 0, 0, 0}, 1, 0x2E12, 0},
                 {"too low", {0x0C20, 0x0071, 0, 0, 0}, 0, kNoSequence, 0},
                 {"y 0x0100", {0x0C80, 0x0100, 0, 1, 0}, 1, kNoSequence, 0},
                 {"y 0x8010: high byte 0x80", {0x0C20, 0x8010, 0, 0, 0}, 0, kNoSequence, 0},
                 {"x 0x0BFF", {0x0BFF, 0x0010, 0, 1, 0}, 1, kNoSequence, 0},
                 {"state 1 below the second threshold", {0x0C63, 0x0010, 0, 1, 0}, 1, kNoSequence, 1},
                 {"state 1 at the second threshold", {0x0C64, 0x0000, 0, 1, 0}, 2, 0x2E46, 1},
                 {"state 1 at 0x0D00", {0x0D00, 0x0070, 0, 1, 0}, 2, 0x2E46, 1},
                 {"state 1, 0xFFDB set", {0x0C64, 0x0070, 0, 1, 0x20}, 2, 0x2E46, 0},
                 {"state 2", {0x2000, 0x0070, 0, 2, 0}, 2, kNoSequence, 1},
                 {"state 5", {0x0C20, 0x0070, 0, 5, 0}, 5, kNoSequence, 1},
             });
}

// Trigger B 01:486F: from 0x1230 with player_ref_y exactly 0x0070 (player_y
// plays no part; 0x0170 and 0x8070 fail on their high byte); sequences
// 0x2E3C and, from 0x1268, 0x2E3F.
TEST_F(Bank01PositionTriggers, TriggerBNeedsTheReferenceHeightExactly) {
    run_rows(kTriggerB, kTriggerState, "position_trigger_b",
             {
                 {"left of the threshold", {0x122F, 0x0070, 0x0070, 0, 0}, 0, kNoSequence, 0},
                 {"at the threshold, state 0", {0x1230, 0x0200, 0x0070, 0, 0}, 1, 0x2E3C, 0},
                 {"reference 0x006F", {0x1230, 0x0070, 0x006F, 0, 0}, 0, kNoSequence, 0},
                 {"reference 0x0071", {0x1230, 0x0070, 0x0071, 1, 0}, 1, kNoSequence, 0},
                 {"reference 0x0170", {0x1300, 0x0070, 0x0170, 1, 0}, 1, kNoSequence, 0},
                 {"reference 0x8070", {0x1230, 0x0070, 0x8070, 0, 0}, 0, kNoSequence, 0},
                 {"x 0x11FF", {0x11FF, 0x0070, 0x0070, 1, 0}, 1, kNoSequence, 0},
                 {"state 1 below the second threshold", {0x1267, 0x0070, 0x0070, 1, 0}, 1, kNoSequence, 1},
                 {"state 1 at the second threshold", {0x1268, 0x0070, 0x0070, 1, 0}, 2, 0x2E3F, 1},
                 {"state 1 at 0x1300", {0x1300, 0x0070, 0x0070, 1, 0}, 2, 0x2E3F, 1},
                 {"state 1, 0xFFDB set", {0x1268, 0x0070, 0x0070, 1, 0x01}, 2, 0x2E3F, 0},
                 {"state 3", {0x1268, 0x0070, 0x0070, 3, 0}, 3, kNoSequence, 1},
             });
}

// Trigger A 01:46DA: from 0x1320 with player_y <= 0x70; state 0 starts
// 0x2E14 and skips the level-end test; state 1 from 0x1342 raises
// level_exit_armed and exit_object_hold and goes to 2 without a sequence
// (0x1330 and 0x1341 below it, 0x1350, 0x1400 and 0x1420 above it, high
// bytes first); a state of 2 or more changes nothing but runs the level-end
// test.
// Every pass ends in the drop test: HL = player_ref_y + 0x00DC against DE =
// player_y + 0x00C8; below HL >= DE the mode byte is 1 and the level's tile
// set is copied. With player_y 0x40 the low sum carries (DE 0x0108): a
// reference of 0x2B copies, 0x2C does not.
TEST_F(Bank01PositionTriggers, TriggerAStepsAndRunsItsDropTestOnEveryPass) {
    struct RowA {
        const char* name;
        Pass in;
        u8 state;
        u16 sequence;
        u8 level_end, flags;
        bool copied;
    };
    const RowA rows[] = {
        {"left of the threshold, copied", {0x131F, 0x0040, 0x002B, 0, 0}, 0, kNoSequence, 0, 0, true},
        {"left of the threshold, not copied", {0x131F, 0x0040, 0x002C, 0, 0}, 0, kNoSequence, 0, 0, false},
        {"at the threshold, state 0", {0x1320, 0x0070, 0x0100, 0, 0}, 1, 0x2E14, 0, 0, false},
        {"too low (0x0100), copied", {0x1400, 0x0100, 0x0050, 1, 0}, 1, kNoSequence, 0, 0, true},
        {"too low (0x71)", {0x1400, 0x0071, 0x0100, 1, 0}, 1, kNoSequence, 0, 0, false},
        {"state 1 below the second threshold", {0x1341, 0x0070, 0x0100, 1, 0}, 1, kNoSequence, 1, 0, false},
        {"state 1 at the second threshold", {0x1342, 0x0070, 0x0100, 1, 0}, 2, kNoSequence, 1, 1, false},
        {"state 1 at 0x1400, 0xFFDB set", {0x1400, 0x0070, 0x0100, 1, 0x20}, 2, kNoSequence, 0, 1, false},
        {"state 1 at 0x1420: the high byte decides", {0x1420, 0x0000, 0x0100, 1, 0}, 2, kNoSequence, 1, 1, false},
        {"state 1 at 0x1330", {0x1330, 0x0070, 0x0100, 1, 0}, 1, kNoSequence, 1, 0, false},
        {"state 1 at 0x1350: the low byte decides", {0x1350, 0x0070, 0x0100, 1, 0}, 2, kNoSequence, 1, 1, false},
        {"state 0 at 0x1342, 0xFFDB 0", {0x1342, 0x0000, 0x0100, 0, 0}, 1, 0x2E14, 0, 0, false},
        {"state 2, equal sums", {0x1500, 0x0064, 0x0050, 2, 0}, 2, kNoSequence, 1, 0, false},
        {"state 2, DE one more", {0x1500, 0x0065, 0x0050, 2, 0}, 2, kNoSequence, 1, 0, true},
        {"state 3 at 0x1342", {0x1342, 0x0070, 0x0100, 3, 0}, 3, kNoSequence, 1, 0, false},
        {"state 0xFF, 0xFFDB set", {0x1400, 0x0070, 0x0100, 0xFF, 0x20}, 0xFF, kNoSequence, 0, 0, false},
    };
    std::vector<kit::Case> cases;
    for (const RowA& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = kTriggerA;
        // Past the height test state 0 jumps to its start at 0x4711; the
        // other states reach 0x4700 by falling through the interpreted head,
        // and the interpreter goes on to the next taken jump.
        const bool states = r.in.x >= 0x1320 && r.in.y <= 0x0070 && r.in.state == 0;
        k.spans = {"position_trigger_a", "position_trigger_a_tail", "hazard_cell_check"};
        if (states) k.spans.push_back("position_trigger_a_states");
        k.require_spans_on = true;
        k.max_interpreted_share = 0.6;  // the stand-in head and the far call's return point
        k.setup = [r](gb_context* c) { base(c, r.in, kTriggerState); };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kTriggerState), r.state);
            EXPECT_EQ(kit::ram16(t, guest::sequence_address), r.sequence);
            EXPECT_EQ(kit::ram(t, kLevelEnd), r.level_end);
            EXPECT_EQ(kit::ram(t, kExitArmed), r.flags);
            EXPECT_EQ(kit::ram(t, kObjectHold), r.flags);
            EXPECT_EQ(kit::ram(t, kModeByte), r.copied ? 1 : 0);
            for (u16 k = 0; k < 8; ++k)
                EXPECT_EQ(kit::ram(t, static_cast<u16>(kLimits + k)), r.copied ? 0xA0 + k : 0x11) << "byte " << k;
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(1));
}

// One pass of each handler in lockstep with the interpreter, each on the
// path that runs most of its code; trigger A also in state 0.
TEST_F(Bank01PositionTriggers, HandlersInLockstep) {
    struct Run {
        u16 entry, state_byte;
        Pass in;
        std::vector<std::string> spans;
        double interpreted;
        u8 state_after = 2;
    };
    const Run runs[] = {
        {kCheck, kCheckState, {0x0C64, 0x0070, 0, 1, 0}, {"player_position_check"}, 0.0},
        {kTriggerB, kTriggerState, {0x1268, 0x0070, 0x0070, 1, 0}, {"position_trigger_b"}, 0.0},
        {kTriggerA, kTriggerState, {0x1342, 0x0070, 0x0010, 1, 0}, {"position_trigger_a", "position_trigger_a_tail"}, 0.6},
        {kTriggerA, kTriggerState, {0x1342, 0x0070, 0x0010, 0, 0},
         {"position_trigger_a", "position_trigger_a_states", "position_trigger_a_tail"}, 0.6, 1},
    };
    for (const Run& r : runs) {
        SCOPED_TRACE(r.entry);
        kit::RoutineCall call;
        call.entry = r.entry;
        call.spans = r.spans;
        call.max_interpreted_share = r.interpreted;
        call.setup = [r](gb_context* c) { base(c, r.in, r.state_byte); };
        kit::run_routine_lockstep(image(), call,
                                  [r](gb_context* t) { EXPECT_EQ(kit::ram(t, r.state_byte), r.state_after); });
    }
}

}  // namespace
