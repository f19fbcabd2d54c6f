// Bank 2's scroll target y (02:5EE8, the metatile expander's first far
// call) with its two b_hold_frames routines, on the home-bank image: a
// table of player positions, the stored y, crouch phases and the B button,
// each row against the interpreter and checked against what it must give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

// Each row is a small memory image plus the result it must give. put writes the inputs, the
// routine at 0x5EE8 runs, and expect_row reads back the target, the hold count and HL. The whole
// table goes through run_cases in the first test, and one row goes through the
// instruction-by-instruction run in the second. Both tests share put and expect_row, so a new
// input needs a Row field and a write in put.
constexpr u16 kUpdate = 0x5EE8;
const u16 kTarget = kit::guest_addr("scroll_target_y");
const u16 kCrouch = kit::guest_addr("crouch_state");
const u16 kHoldFrames = kit::guest_addr("b_hold_frames");
constexpr u16 kUseStored = 0xDDC2, kStoredY = 0xDFA2, kFrozen = 0xDFCD;
constexpr u8 kB = 0x02;
// put stores this in the target before the run, so finding it afterwards proves that nothing was
// written. No row can use 0x7E7E as a real target.
constexpr u16 kUntouched = 0x7E7E;
const std::vector<std::string> kSpans = {"update_scroll_target_y", "reset_b_hold_count", "count_b_hold"};

struct Row {
    const char* name;
    u16 player_y, stored_y;
    u8 use_stored, crouch, held, hold_frames, frozen;
    u16 target;  // kUntouched: not written
    u8 hold_after;
};

// Crouch 3 with B gives 0x00E0 + 0x2E = 0x010E, which an addition on the low byte alone would
// miss. 0xFD is each button bit except kB. The lockstep test picks a row by index, so the order
// matters.
const Row kRows[] = {
    {"upright: player_y", 0x0123, 0x0110, 0, 0, 0, 5, 0, 0x0123, 0},
    {"0xDDC2 set: the stored y", 0x0123, 0x0110, 1, 0, 0, 0, 0, 0x0110, 0},
    {"crouch 3 with B: 0x2E below, the carry into the high byte", 0x00E0, 0x0110, 0, 3, kB, 0, 0, 0x010E, 1},
    {"crouch 3 with B beats the stored y", 0x00E0, 0x0110, 1, 3, kB, 4, 0, 0x010E, 5},
    {"the count stops at 0xFA", 0x00E0, 0x0110, 0, 3, kB, 0xFA, 0, 0x010E, 0xFA},
    {"the count reaches 0xFA", 0x00E0, 0x0110, 0, 3, kB | 0x80, 0xF9, 0, 0x010E, 0xFA},
    {"crouch 2 with B: neither counted nor cleared", 0x00E0, 0x0110, 0, 2, kB, 7, 0, 0x00E0, 7},
    {"B released while crouching: cleared", 0x00E0, 0x0110, 0, 3, 0, 9, 0, 0x00E0, 0},
    {"crouch 3, other buttons only: cleared, unshifted", 0x00E0, 0x0110, 1, 3, 0xFD, 9, 0, 0x0110, 0},
    {"0xDFCD set: nothing changes", 0x0123, 0x0110, 0, 3, kB, 9, 1, kUntouched, 9},
};

void put(gb_context* c, const Row& r) {
    kit::bus_write16(c, guest::player_y, r.player_y);
    kit::bus_write16(c, kStoredY, r.stored_y);
    kit::bus_write(c, kUseStored, r.use_stored);
    kit::bus_write(c, kCrouch, r.crouch);
    kit::bus_write(c, guest::joypad_held, r.held);
    kit::bus_write(c, kHoldFrames, r.hold_frames);
    kit::bus_write(c, kFrozen, r.frozen);
    kit::bus_write16(c, kTarget, kUntouched);
}

void expect_row(const gb_context* t, const Row& r) {
    EXPECT_EQ(kit::ram16(t, kTarget), r.target);
    EXPECT_EQ(kit::ram(t, kHoldFrames), r.hold_after);
    if (r.target != kUntouched) { EXPECT_EQ(t->hl, r.target) << "HL = the value stored"; }
}

class Bank02ScrollTarget : public kit::TranslatedTest {
protected:
    Bank02ScrollTarget() : TranslatedTest(built(), kSpans) {}
};

TEST_F(Bank02ScrollTarget, TargetFollowsThePlayerTheStoredYOrLooksDown) {
    std::vector<kit::Case> cases;
    for (const Row& r : kRows) {
        kit::Case c;
        c.name = r.name;
        c.entry = kUpdate;
        // Capturing by reference is sound because kRows has static storage and outlives the cases.
        c.setup = [&r](gb_context* m) { put(m, r); };
        c.check = [&r](gb_context* t) { expect_row(t, r); };
        c.spans = {"update_scroll_target_y"};
        cases.push_back(c);
    }
    kit::run_cases(built(), cases, kit::from_rom_bank(2));
}

// The looking-down row in lockstep: both b_hold routines and the store.
TEST_F(Bank02ScrollTarget, LookingDownMatchesTheInterpreterAtEveryInstruction) {
    // Index 3 is the row where crouch 3 with B beats the stored y. A row inserted above it would
    // silently change what this test runs.
    const Row& r = kRows[3];
    kit::RoutineCall call;
    call.entry = kUpdate;
    call.spans = kSpans;
    call.setup = [&r](gb_context* m) {
        // 0x5EE8 lies in the switchable ROM window, so bank 2 has to be mapped before the call
        // enters there.
        kit::map_rom_bank(m, 2);
        put(m, r);
    };
    kit::run_routine_lockstep(built(), call, [&r](gb_context* t) { expect_row(t, r); });
}

}  // namespace
