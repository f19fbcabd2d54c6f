// The level loop's vertical-shift step (01:478E, with the drop 01:47EC),
// translated and compared with the interpreter through the routine harness
// with bank 1 mapped, as the level loop calls it at 0x2692 (the level-frame
// tests run that call): a table of the pending shifts against the player's
// animation, then a pass with both shifts in lockstep.
//
// The image is the home-bank one; the routines read only work RAM and high
// RAM.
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

// Gates both shifts: with 0 here a pending lift or drop stays pending and y does not move.
const u16 kShiftsOn = kit::guest_addr("vertical_shifts_on");
const u16 kLift = kit::guest_addr("y_lift_pending");
const u16 kDrop = kit::guest_addr("y_drop_pending");
const u16 kSequence = kit::guest_addr("anim_sequence");
// Packed byte: the rows read the high nibble as the step and the low nibble as the count, so 0x53
// is step 5, count 3.
const u16 kStep = kit::guest_addr("anim_step");
// The rows try 0, 1 and 0xFF here and expect the same y, so direction must not affect either
// shift.
const u16 kDirection = kit::guest_addr("player_direction");
const u16 kRefY = kit::guest_addr("player_ref_y");
constexpr u16 kShifts = 0x478E;

// Guest state before one pass. The defaults have shifts enabled but none pending, and the count
// already at 3, so a row changes only what it is about.
struct Shift {
    u8 on = 1, lift = 0, drop = 0, sequence = 0x10, step = 0x03, direction = 0;
    u16 y = 0x0100, x = 0x0234;
};

// Writes every field on each call, so no row depends on what an earlier one left in RAM.
void put(gb_context* c, const Shift& s) {
    kit::map_rom_bank(c, 1);
    kit::bus_write(c, kShiftsOn, s.on);
    kit::bus_write(c, kLift, s.lift);
    kit::bus_write(c, kDrop, s.drop);
    kit::bus_write(c, kSequence, s.sequence);
    kit::bus_write(c, kStep, s.step);
    kit::bus_write(c, kDirection, s.direction);
    kit::bus_write16(c, guest::player_y, s.y);
    kit::bus_write16(c, guest::player_x, s.x);
    // A marker that no row expects as a final y, so an unwritten reference stays recognisable.
    kit::bus_write16(c, kRefY, 0x9999);
}

class Bank01VerticalShifts : public kit::TranslatedTest {
protected:
    Bank01VerticalShifts() : TranslatedTest(built(), {"bank01_state_update", "apply_y_drop"}) {}
};

// Takes the base by value, so editing a row's copy leaves the shared lift and drop bases intact.
// The plain function pointer accepts only lambdas without captures.
Shift with(Shift s, void (*edit)(Shift&)) {
    edit(s);
    return s;
}

TEST_F(Bank01VerticalShifts, ShiftsMeetTheirAnimationFrames) {
    // The input, then what must remain: both pending flags, the player's y, and whether the
    // reference y was rewritten.
    struct Case {
        const char* name;
        Shift in;
        u8 lift, drop;
        u16 y;
        bool ref_set;
    };
    // Meets the lift's condition: y falls by 0x30, from 0x0100 to 0x00D0, and the flag clears.
    // Sequence 0x23 also lets a lift through, but only at step 0, count 3.
    const Shift lift = with(Shift{}, [](Shift& s) { s.lift = 1; s.sequence = 0x21; });
    // Meets the drop's condition: y rises by 0x30, from 0x0100 to 0x0130. Unlike the lift, the
    // drop needs count 3 but accepts other steps.
    const Shift drop = with(Shift{}, [](Shift& s) { s.drop = 1; s.sequence = 0x23; });
    const Case cases[] = {
        {"lift at step 0, count 3", lift, 0, 0, 0x00D0, true},
        {"lift moving left", with(lift, [](Shift& s) { s.direction = 1; }), 0, 0, 0x00D0, true},
        {"lift with a flag of 0x80", with(lift, [](Shift& s) { s.lift = 0x80; }), 0, 0, 0x00D0, true},
        {"lift in sequence 0x22: waits", with(lift, [](Shift& s) { s.sequence = 0x22; }), 1, 0, 0x0100, false},
        {"lift at step 1, count 3: waits", with(lift, [](Shift& s) { s.step = 0x13; }), 1, 0, 0x0100, false},
        {"lift at count 2: waits", with(lift, [](Shift& s) { s.step = 0x02; }), 1, 0, 0x0100, false},
        {"lift at count 4: waits", with(lift, [](Shift& s) { s.step = 0x04; }), 1, 0, 0x0100, false},
        {"lift from y 0x0010 wraps", with(lift, [](Shift& s) { s.y = 0x0010; }), 0, 0, 0xFFE0, true},
        {"lift, the borrow from the high byte", with(lift, [](Shift& s) { s.y = 0x0120; }), 0, 0, 0x00F0, true},
        {"drop at count 3", drop, 0, 0, 0x0130, true},
        {"drop at step 5, count 3", with(drop, [](Shift& s) { s.step = 0x53; }), 0, 0, 0x0130, true},
        {"drop moving left", with(drop, [](Shift& s) { s.direction = 0xFF; }), 0, 0, 0x0130, true},
        {"drop in sequence 0x21: waits", with(drop, [](Shift& s) { s.sequence = 0x21; }), 0, 1, 0x0100, false},
        {"drop at count 4: waits", with(drop, [](Shift& s) { s.step = 0x04; }), 0, 1, 0x0100, false},
        {"drop from y 0xFFE0 wraps", with(drop, [](Shift& s) { s.y = 0xFFE0; }), 0, 0, 0x0010, true},
        {"drop, the carry into the high byte", with(drop, [](Shift& s) { s.y = 0x01E0; }), 0, 0, 0x0210, true},
        {"both in sequence 0x23 at step 0, count 3: both", with(drop, [](Shift& s) { s.lift = 1; }), 0, 0, 0x0100, true},
        {"both at step 2: the drop only", with(drop, [](Shift& s) { s.lift = 1; s.step = 0x23; }), 1, 0, 0x0130, true},
        {"nothing pending", Shift{}, 0, 0, 0x0100, false},
        {"shifts off: the lift stays", with(lift, [](Shift& s) { s.on = 0; }), 1, 0, 0x0100, false},
        {"shifts off: the drop stays", with(drop, [](Shift& s) { s.on = 0; }), 0, 1, 0x0100, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        kit::RoutineCall call;
        call.entry = kShifts;
        call.spans = {"bank01_state_update"};
        // The reference stays valid because k names an element of the cases array, which outlives
        // the loop.
        call.setup = [&k](gb_context* c) { put(c, k.in); };
        kit::run_checked(built(), call, [&k](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kLift), k.lift);
            EXPECT_EQ(kit::ram(t, kDrop), k.drop);
            EXPECT_EQ(kit::ram16(t, guest::player_y), k.y);
            EXPECT_EQ(kit::ram16(t, guest::player_x), k.in.x) << "the horizontal adjustment is 0";
            // A shift that happens must copy the new y here. This also tells the row where both
            // shifts cancel at 0x0100 from one where nothing ran.
            EXPECT_EQ(kit::ram16(t, kRefY), k.ref_set ? k.y : 0x9999);
            EXPECT_EQ(t->rom_bank, 1);
        });
    }
}

// Both shifts in one pass, in lockstep with the interpreter.
TEST_F(Bank01VerticalShifts, BothShiftsInLockstep) {
    kit::RoutineCall call;
    call.entry = kShifts;
    call.spans = {"bank01_state_update", "apply_y_drop"};
    call.setup = [](gb_context* c) {
        // The default step 0x03 is kept: step 0, count 3 is where sequence 0x23 admits both
        // shifts.
        Shift s;
        s.lift = 1;
        s.drop = 1;
        s.sequence = 0x23;
        // Small enough that the lift alone would borrow: 0x0008 - 0x30 = 0xFFD8, and adding 0x30
        // carries back to 0x0008.
        s.y = 0x0008;
        put(c, s);
    };
    kit::run_routine_lockstep(built(), call, [](gb_context* t) {
        // The final y equals the starting one, so this check alone would pass if nothing ran; the
        // reference leaving 0x9999 and the two cleared flags show that both shifts were taken.
        EXPECT_EQ(kit::ram16(t, guest::player_y), 0x0008);
        EXPECT_EQ(kit::ram16(t, kRefY), 0x0008);
        EXPECT_EQ(kit::ram(t, kLift), 0);
        EXPECT_EQ(kit::ram(t, kDrop), 0);
    });
}

}  // namespace
