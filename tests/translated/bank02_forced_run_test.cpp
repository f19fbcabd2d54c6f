// Bank 2's forced-run check (02:5E73, through 0x2CDE in the game), on the
// home-bank image with bank 4's cell lookup standing in over a one-row map:
// a table of scenes, states, cells, speeds and speed classes, each row
// against the interpreter and checked against what the row must do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/level_movement_image.h"
#include "support/routine_cases.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

using namespace level_movement;

namespace {

constexpr u16 kCheck = 0x5E73, kStub = 0x2CDE;
const u16 kForcedMoveState = kit::guest_addr("forced_move_state");
const u16 kCrouch = kit::guest_addr("crouch_state");
constexpr u16 kSpeed = 0xFFCB, kSpeedClass = 0xFFD2;
constexpr u16 kPlayerX = 0x0153;  // cell 0x15 of the map
constexpr u16 kCell = kCellMap + (kPlayerX >> 4);

struct Row {
    const char* name;
    u8 scene, state, crouch, cell, speed, speed_class;
    bool looked_up;            // the far call made
    u8 state_after, speed_after, class_after;
};

const Row kRows[] = {
    {"scene 5: nothing", 5, 0, 0, 0x30, 8, 0, false, 0, 8, 0},
    {"scene 0x0A: nothing", 0x0A, 0, 0, 0x30, 8, 0, false, 0, 8, 0},
    {"scene 6, class 0: 0x12 and state 0x10", 6, 0, 0, 0x30, 4, 0, true, 0x10, 0x12, 0},
    {"scene 9, class 1: 0x21 and state 0x20", 9, 0, 0, 0x30, 0x20, 1, true, 0x20, 0x21, 1},
    {"scene 7, class 2: 0x21, state 0x20, class 1", 7, 0, 0, 0x30, 4, 2, true, 0x20, 0x21, 1},
    {"scene 7, class 3: nothing written", 7, 0, 0, 0x30, 4, 3, true, 0, 4, 3},
    {"scene 7, speed 3: only the lookup", 7, 0, 0, 0x30, 3, 0, true, 0, 3, 0},
    {"scene 7, cell 0x31: nothing", 7, 0, 0, 0x31, 8, 0, true, 0, 8, 0},
    {"scene 7, cell 0x2F: nothing", 7, 0, 0, 0x2F, 8, 0, true, 0, 8, 0},
    {"a forced run of the actor logic (0x30) is not restarted", 7, 0x30, 0, 0x30, 8, 0, false, 0x30, 8, 0},
    {"crouching: nothing", 8, 0, 2, 0x30, 8, 0, false, 0, 8, 0},
};

void put(gb_context* c, const Row& r) {
    kit::bus_write(c, guest::scene_number, r.scene);
    kit::bus_write(c, kForcedMoveState, r.state);
    kit::bus_write(c, kCrouch, r.crouch);
    kit::bus_write(c, kSpeed, r.speed);
    kit::bus_write(c, kSpeedClass, r.speed_class);
    kit::bus_write16(c, guest::object_x, kPlayerX);
    for (u16 k = 0; k < 0x20; ++k) kit::bus_write(c, static_cast<u16>(kCellMap + k), 0x30);
    kit::bus_write(c, kCell, r.cell);
    kit::bus_write16(c, kCellAddress, 0x5555);
}

void expect_row(const gb_context* t, const Row& r) {
    EXPECT_EQ(kit::ram(t, kForcedMoveState), r.state_after);
    EXPECT_EQ(kit::ram(t, kSpeed), r.speed_after);
    EXPECT_EQ(kit::ram(t, kSpeedClass), r.class_after);
    EXPECT_EQ(kit::ram16(t, kCellAddress), r.looked_up ? kCell : 0x5555) << "the cell lookup";
    EXPECT_EQ(kit::ram(t, kCrouch), r.crouch);
}

class Bank02ForcedRun : public kit::TranslatedTest {
protected:
    Bank02ForcedRun() : TranslatedTest(image(), {"forced_run_cell_check"}) {}
};

TEST_F(Bank02ForcedRun, OnlyAnUprightFastPlayerOverCell0x30InScenes6To9IsSetRunning) {
    std::vector<kit::Case> cases;
    for (const Row& r : kRows) {
        kit::Case c;
        c.name = r.name;
        c.entry = kCheck;
        c.setup = [&r](gb_context* m) { put(m, r); };
        c.check = [&r](gb_context* t) { expect_row(t, r); };
        c.spans = {"forced_run_cell_check"};
        c.max_interpreted_share = 0.6;  // the lookup stand-in
        cases.push_back(c);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(2));
}

// Through the fixed far call from bank 1, as the player logic calls it, and
// in lockstep for one row that sets the run.
TEST_F(Bank02ForcedRun, FarCallAndLockstepSetTheRun) {
    const Row& r = kRows[4];
    kit::RoutineCall call;
    call.entry = kStub;
    call.spans = {"forced_run_cell_check"};
    call.max_interpreted_share = 0.6;
    call.setup = [&r](gb_context* m) {
        kit::map_rom_bank(m, 1);
        put(m, r);
    };
    kit::run_checked(image(), call, [&r](gb_context* t) {
        expect_row(t, r);
        EXPECT_EQ(kit::ram(t, guest::current_rom_bank), 1);
        kit::expect_mapped_bank_is_current(t);
    });
    call.entry = kCheck;
    call.setup = [&r](gb_context* m) {
        kit::map_rom_bank(m, 2);
        put(m, r);
    };
    kit::run_routine_lockstep(image(), call, [&r](gb_context* t) { expect_row(t, r); });
}

}  // namespace
