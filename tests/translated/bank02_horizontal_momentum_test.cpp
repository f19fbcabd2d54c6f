// Bank 2's horizontal momentum step (02:6A64, moving through 02:6AB7 and the
// move routines 02:6ADB / 02:6AF0), translated and compared with the
// interpreter through the routine harness with bank 2 mapped: a table of
// speeds, directions and held buttons, a table of the move routines with
// their direction flag, and two calls in lockstep. Scene 0x16's frame code
// (02:413C) runs the step in the mode-4 frame tests.
//
// The image is the home-bank one; the routines read only work RAM and high
// RAM.
#include <gtest/gtest.h>

#include <iostream>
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

// Drives bank 2's sideways movement from hand-computed inputs and checks speed, fraction,
// direction, position and side effects afterwards. One Motion record holds the input state; put
// writes it into guest memory together with marker values, so that a missing or unwanted write
// shows. The expected results treat speed as sixteenths of a pixel per call: speed plus fraction
// gives whole pixels in the high nibble and the new fraction in the low one. The first test covers
// the whole step, the second enters the two move routines directly with B and C set, and the third
// repeats two whole steps in lockstep.
const u16 kSpeed = kit::guest_addr("move_speed");
const u16 kFraction = kit::guest_addr("move_fraction");
const u16 kLimit = kit::guest_addr("move_speed_limit");
const u16 kDeceleration = kit::guest_addr("move_deceleration");
const u16 kAcceleration = kit::guest_addr("move_acceleration");
const u16 kDirection = kit::guest_addr("object_direction");
const u16 kTurnLock = kit::guest_addr("jump_direction_set");
const u16 kHoldCounter = kit::guest_addr("player_hold_counters");
const u16 kMovedLeft = kit::guest_addr("player_direction");
constexpr u16 kStep = 0x6A64, kMoveLeft = 0x6ADB, kMoveRight = 0x6AF0;
// Right and left use the same bits in the held buttons and in the direction byte, so one constant
// serves both. kKept is neither 0 nor 1, the two values a move writes, so finding it afterwards
// proves that no move ran.
constexpr u8 kRight = 0x10, kLeft = 0x20, kKept = 0x77;

// The defaults describe an object at rest with no direction and nothing held. The low byte of x
// starts at 0x80, so small moves either way leave the high byte alone unless a case picks another
// x.
struct Motion {
    u8 speed = 0, fraction = 0, direction = 0, held = 0, acceleration = 6, deceleration = 8, lock = 0;
    u16 x = 0x0180;
};

// Takes the record by value, so an edit never reaches the base case it starts from. The edit is a
// plain function pointer, so the lambdas given to it cannot capture anything.
Motion with(Motion m, void (*edit)(Motion&)) {
    edit(m);
    return m;
}

void put(gb_context* c, const Motion& m) {
    kit::map_rom_bank(c, 2);
    kit::bus_write(c, kSpeed, m.speed);
    kit::bus_write(c, kFraction, m.fraction);
    kit::bus_write(c, kDirection, m.direction);
    // The low four bits are set in every case, so a step that compared the whole byte with a
    // direction would fail; only bits 4-5 may matter.
    kit::bus_write(c, guest::joypad_held, static_cast<u8>(m.held | 0x0F));  // A, B, Select, Start held too
    kit::bus_write(c, kAcceleration, m.acceleration);
    kit::bus_write(c, kDeceleration, m.deceleration);
    kit::bus_write(c, kTurnLock, m.lock);
    // A marker: the step has to store its own limit, 0x20, over this.
    kit::bus_write(c, kLimit, 0x55);
    // Must not be 0, because taking a direction is recognised by this counter being cleared.
    kit::bus_write(c, kHoldCounter, 0x55);
    kit::bus_write(c, kMovedLeft, kKept);
    kit::bus_write16(c, guest::object_x, m.x);
}

class Bank02HorizontalMomentum : public kit::TranslatedTest {
protected:
    Bank02HorizontalMomentum()
        : TranslatedTest(built(), {"update_horizontal_speed", "apply_horizontal_speed", "move_object_sideways"}) {}
};

TEST_F(Bank02HorizontalMomentum, SpeedDirectionAndMove) {
    // The Motion is the state before the call; the members after it are what must be found when it
    // returns.
    struct Case {
        const char* name;
        Motion in;
        u8 speed, fraction, direction;
        u16 x;
        u8 moved_left;     // player_direction after the call (kKept: not written)
        bool taken;        // the direction was taken from the d-pad (the hold counter cleared)
    };
    // The base for most rows: moving right with Right held, at exactly one pixel per call before
    // acceleration.
    const Motion right = with(Motion{}, [](Motion& m) { m.direction = kRight; m.held = kRight; m.speed = 0x10; });
    // Example for the capped row: 0x1E + 6 = 0x24 is cut to 0x20; adding fraction 0x0F gives 0x2F,
    // so two pixels and fraction 0x0F. The addition is 8-bit and the cap comes after it, hence
    // 0xFE + 6 becomes 4 and stays. Braking subtracts 8, or 16 against the opposite direction:
    // 0x11 becomes 1. When both moves run, the flag ends at 0, so the right move writes last.
    const Case cases[] = {
        {"standing, Right: taken, accelerating in the same call", with(Motion{}, [](Motion& m) { m.held = kRight; }),
         6, 6, kRight, 0x0180, 0, true},
        {"standing, Left: taken", with(Motion{}, [](Motion& m) { m.held = kLeft; m.acceleration = 0x12; }),
         0x12, 2, kLeft, 0x017F, 1, true},
        {"held: accelerating", right, 0x16, 6, kRight, 0x0181, 0, false},
        {"held: capped at 0x20", with(right, [](Motion& m) { m.speed = 0x1E; m.fraction = 0x0F; }),
         0x20, 0x0F, kRight, 0x0182, 0, false},
        {"held: the sum wraps below the limit", with(right, [](Motion& m) { m.speed = 0xFE; }),
         0x04, 0x04, kRight, 0x0180, 0, false},
        {"the fraction carries a pixel", with(right, [](Motion& m) { m.acceleration = 0; m.speed = 0x18; m.fraction = 0x0A; }),
         0x18, 0x02, kRight, 0x0182, 0, false},
        {"nothing held: braking", with(right, [](Motion& m) { m.held = 0; }), 0x08, 0x08, kRight, 0x0180, 0, false},
        {"braking past 0 stops at 0", with(right, [](Motion& m) { m.held = 0; m.speed = 5; }), 0, 0, kRight, 0x0180, 0, false},
        {"opposite held: braking twice as hard", with(right, [](Motion& m) { m.held = kLeft; m.speed = 0x11; }),
         0x01, 0x01, kRight, 0x0180, 0, false},
        {"opposite held: down to 0, no turn yet", with(right, [](Motion& m) { m.held = kLeft; }), 0, 0, kRight, 0x0180, 0, false},
        {"both held while moving: normal braking", with(right, [](Motion& m) { m.held = kLeft | kRight; }),
         0x08, 0x08, kRight, 0x0180, 0, false},
        {"moving left, both held: normal braking",
         with(right, [](Motion& m) { m.direction = kLeft; m.held = kLeft | kRight; }), 0x08, 0x08, kLeft, 0x0180, 1, false},
        {"standing, turning locked: braking against the old direction",
         with(Motion{}, [](Motion& m) { m.direction = kLeft; m.held = kRight; m.lock = 1; }), 0, 0, kLeft, 0x0180, 1, false},
        {"a direction byte with other bits: only bits 4-5 are the direction",
         with(right, [](Motion& m) { m.direction = kRight | 0x01; m.held = kLeft; m.speed = 0x20; }),
         0x10, 0x00, kRight | 0x01, 0x0181, 0, false},
        {"no direction, nothing held: speed without movement", Motion{}, 6, 6, 0, 0x0180, kKept, false},
        {"no direction, Right while moving: braking first",
         with(Motion{}, [](Motion& m) { m.speed = 0x10; m.held = kRight; }), 0x08, 0x08, 0, 0x0180, kKept, false},
        {"standing, both held: both moves, net 0",
         with(Motion{}, [](Motion& m) { m.held = kLeft | kRight; m.acceleration = 0x20; }), 0x20, 0, kLeft | kRight, 0x0180, 0, true},
        {"right: the carry into x's high byte",
         with(right, [](Motion& m) { m.acceleration = 0x10; m.x = 0x00FF; }), 0x20, 0, kRight, 0x0101, 0, false},
        {"left: the borrow from x's high byte",
         with(right, [](Motion& m) { m.direction = kLeft; m.held = kLeft; m.acceleration = 0x10; m.x = 0x0100; }),
         0x20, 0, kLeft, 0x00FE, 1, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        kit::RoutineCall call;
        call.entry = kStep;
        call.spans = {"update_horizontal_speed", "apply_horizontal_speed", "move_object_sideways"};
        call.setup = [&k](gb_context* c) { put(c, k.in); };
        kit::run_checked(built(), call, [&k](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kSpeed), k.speed);
            EXPECT_EQ(kit::ram(t, kFraction), k.fraction);
            EXPECT_EQ(kit::ram(t, kDirection), k.direction);
            EXPECT_EQ(kit::ram16(t, guest::object_x), k.x);
            EXPECT_EQ(kit::ram(t, kMovedLeft), k.moved_left);
            // A direction that was merely kept must leave the marker in place, which separates a
            // fresh take from continued movement.
            EXPECT_EQ(kit::ram(t, kHoldCounter), k.taken ? 0 : 0x55);
            // Expected in every row, braking and standing included, so storing the limit does not
            // depend on accelerating.
            EXPECT_EQ(kit::ram(t, kLimit), 0x20);
            EXPECT_EQ(t->b, 0);
            EXPECT_EQ(t->rom_bank, 2);
        });
    }
}

// The move routines alone: C pixels, and the flag the other way round when
// B is not 0; a step of 0 still writes both.
TEST_F(Bank02HorizontalMomentum, MovesAndTheirDirectionFlag) {
    struct Case {
        u16 entry;
        u8 b, c;
        u16 x;
        u8 moved_left;
    };
    // C is an unsigned count: 0x81 moves 129 pixels left, 0x0180 to 0x00FF, borrowing from the
    // high byte, and 0x80 to the right carries into 0x0200. B values 1, 5, 0x80 and 0xFF show that
    // the whole byte is tested against 0, not a single bit.
    const Case cases[] = {
        {kMoveLeft, 0, 3, 0x017D, 1}, {kMoveLeft, 1, 3, 0x017D, 0}, {kMoveLeft, 0x80, 0, 0x0180, 0},
        {kMoveLeft, 0, 0x81, 0x00FF, 1}, {kMoveRight, 0, 3, 0x0183, 0}, {kMoveRight, 5, 3, 0x0183, 1},
        {kMoveRight, 0, 0, 0x0180, 0}, {kMoveRight, 0xFF, 0x80, 0x0200, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.entry == kMoveLeft ? "left" : "right") + ", B " + std::to_string(k.b) + ", C " +
                     std::to_string(k.c));
        kit::RoutineCall call;
        call.entry = k.entry;
        call.spans = {"move_object_sideways"};
        call.setup = [&k](gb_context* c) {
            // Also resets the direction flag to its marker, so the rows with C = 0 still prove
            // that the flag is written.
            put(c, Motion{});
            c->b = k.b;
            c->c = k.c;
        };
        kit::run_checked(built(), call, [&k](gb_context* t) {
            EXPECT_EQ(kit::ram16(t, guest::object_x), k.x);
            EXPECT_EQ(kit::ram(t, kMovedLeft), k.moved_left);
            // B and C must come back unchanged, so a caller can make a second move with the same
            // count without reloading them.
            EXPECT_EQ(t->b, k.b);
            EXPECT_EQ(t->c, k.c);
        });
    }
}

// A turn from standing and a braking pass against the opposite direction,
// instruction by instruction against the interpreter.
TEST_F(Bank02HorizontalMomentum, TurnAndBrakeInLockstep) {
    // Speed goes from 0 to 0x20; with fraction 0x0F the sum is 0x2F, so x drops by two to 0x017E.
    const Motion turn = with(Motion{}, [](Motion& m) { m.held = kLeft; m.acceleration = 0x20; m.fraction = 0x0F; });
    // Double braking takes 0x1F to 0x0F; with fraction 3 the sum is 0x12, so the object still
    // slides one pixel left, to 0x017F.
    const Motion brake = with(Motion{}, [](Motion& m) { m.direction = kLeft; m.held = kRight; m.speed = 0x1F; m.fraction = 3; });
    for (const Motion& m : {turn, brake}) {
        kit::RoutineCall call;
        call.entry = kStep;
        call.spans = {"update_horizontal_speed", "apply_horizontal_speed", "move_object_sideways"};
        call.setup = [m](gb_context* c) { put(c, m); };
        const kit::RoutineRun run = kit::run_routine_lockstep(built(), call, [&m](gb_context* t) {
            // The held button tells the two runs apart. The flag is 1 in both, since the braking
            // object keeps its old direction, left.
            EXPECT_EQ(kit::ram16(t, guest::object_x), m.held == kLeft ? 0x017E : 0x017F);
            EXPECT_EQ(kit::ram(t, kMovedLeft), 1);
        });
        // Requires the whole call to run as translated code; a fallback to the interpreter could
        // otherwise give the right result unnoticed.
        EXPECT_EQ(run.counted.interpreted, 0u);
        std::cout << (m.held == kLeft ? "a turn" : "a braking pass") << " in lockstep: " << run.counted.native_total
                  << " native, " << run.counted.interpreted << " interpreted\n";
    }
}

}  // namespace
