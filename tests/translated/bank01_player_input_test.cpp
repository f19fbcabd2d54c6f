// The player's input flags and the carried object's drop (01:7278
// player_input_flags, 01:730F action_input_check, 01:7378 carry_drop_check,
// 01:738E drop_carried_object), translated and compared with the
// interpreter through the routine harness with bank 1 mapped, as the player
// logic runs them with the player in the work area: tables of the speed
// modes and the latch, the action phases, the drop's conditions, its range
// test and its map cells, and lockstep over each routine.
//
// The image is the home-bank one with fixtures/player_damage_stand_ins.sm83:
// the drop's map lookup 04:429C notes the point it was given and names
// test cells from 0xCB70, with the column count from 0xCB67.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/player_damage_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

namespace {

// The work-area addresses come from the guest's name table. Some constants here read differently
// from the names they look up: kLastStep is player_jump_phase, kBoundsCopy is scene_block_first
// and kLock is jump_lock.
const u16 kMode = kit::guest_addr("speed_mode");
const u16 kLatch = kit::guest_addr("run_toggle_latch");
const u16 kSpeed = kit::guest_addr("move_speed");
const u16 kStep = kit::guest_addr("script_step");
const u16 kDirection = kit::guest_addr("move_direction");
const u16 kSurface = kit::guest_addr("surface_type");
const u16 kCarried = kit::guest_addr("carried_object_index");
const u16 kHeld = kit::guest_addr("joypad_held");
const u16 kPressed = kit::guest_addr("joypad_pressed");
const u16 kAction = kit::guest_addr("action_state");
const u16 kClimb = kit::guest_addr("climb_direction");
const u16 kLastStep = kit::guest_addr("player_jump_phase");
const u16 kScript = kit::guest_addr("sequence_address");
const u16 kLock = kit::guest_addr("jump_lock");
const u16 kLimit = kit::guest_addr("scene_limit_x");
const u16 kBounds = kit::guest_addr("floor_cell_bounds");
const u16 kBoundsCopy = kit::guest_addr("scene_block_first");
const u16 kColumnLength = kit::guest_addr("map_column_length");
// Entry points as seen with bank 1 mapped. They lie in the switchable ROM window, so a setup has
// to go through put(), which maps the bank, before one of them is called.
constexpr u16 kFlags = 0x7278, kAct = 0x730F, kCarryCheck = 0x7378, kDrop = 0x738E;
constexpr u16 kForceA = 0xDF68, kForceB = 0xDF69;
using player_damage::kCells;
using player_damage::kLookupCalls;
using player_damage::kLookupColumns;
using player_damage::kLookupX;
using player_damage::kLookupY;

using player_damage::image;

// The fixture names the four routines under test; the spans given to the cases below are taken
// from the same names.
class Bank01PlayerInput : public kit::TranslatedTest {
protected:
    Bank01PlayerInput()
        : TranslatedTest(image(), {"player_input_flags", "action_input_check", "carry_drop_check", "drop_carried_object"}) {}
};

// The player in the work area.
struct Input {
    // The defaults are a quiet player: on the ground, standing still, facing Left (0x20, the same
    // bit as kLeft) and carrying nothing (0xFF). A row then states just what differs from that.
    // Carried 0 is a real record, so "nothing" has to be written as 0xFF.
    u8 mode = 0, latch = 0, pressed = 0, held = 0, speed = 0, step = 0, direction = 0x20, carried = 0xFF;
    u8 lock = 0, force_a = 0, force_b = 0;
    u16 script = 0;
    u8 surface = 0, action = 0, climb = 0, last_step = 0;
};

// Builds an Input from the defaults and lets the lambda change single fields, so a table row can
// be written as one expression.
template <typename Edit>
Input with(Edit edit) {
    Input i;
    edit(i);
    return i;
}

// Writes each field of the Input, the defaults included, so a case doesn't depend on what the
// image left in these variables. It also overwrites the carried index and the pressed buttons; a
// setup that wants other values there must write them after this call.
void put(gb_context* c, const Input& i) {
    kit::map_rom_bank(c, 1);
    kit::bus_write(c, kMode, i.mode);
    kit::bus_write(c, kLatch, i.latch);
    kit::bus_write(c, kPressed, i.pressed);
    kit::bus_write(c, kHeld, i.held);
    kit::bus_write(c, kSpeed, i.speed);
    kit::bus_write(c, kStep, i.step);
    kit::bus_write(c, kDirection, i.direction);
    kit::bus_write(c, kCarried, i.carried);
    kit::bus_write(c, kLock, i.lock);
    kit::bus_write(c, kForceA, i.force_a);
    kit::bus_write(c, kForceB, i.force_b);
    kit::bus_write16(c, kScript, i.script);
    kit::bus_write(c, kSurface, i.surface);
    kit::bus_write(c, kAction, i.action);
    kit::bus_write(c, kClimb, i.climb);
    kit::bus_write(c, kLastStep, i.last_step);
}

// Button masks shared by the held and pressed bytes. The direction byte uses the same bits, which
// lets a row compare a held button with the way the player faces.
constexpr u8 kSelect = 0x04, kB = 0x02, kA = 0x01, kDown = 0x80, kLeft = 0x20, kRight = 0x10;

TEST_F(Bank01PlayerInput, SpeedModeAndLatch) {
    struct Row {
        const char* name;
        Input in;
        // Expected values after one call of the routine.
        u8 mode, latch;
    };
    // The speed rows fix top speed as exactly 0x21: with Select, 0x20 and 0x22 both walk and 0x21
    // runs. They also fix what happens to the latch: leaving mode 1 by Select clears it, while
    // leaving it by letting go, by a script or by carrying keeps it at 1.
    const Row rows[] = {
        // Forced starts.
        {"0xDF69: mode 2 becomes armed mode 1 without a button", with([](Input& i) { i.mode = 2; i.force_b = 1; }), 1, 1},
        {"bit 0 of 0xDF68 does the same", with([](Input& i) { i.mode = 2; i.force_a = 0x01; }), 1, 1},
        {"0xDF68 without bit 0: mode 2 stays", with([](Input& i) { i.mode = 2; i.force_a = 0xFE; i.latch = 7; }), 2, 7},
        {"forced while carrying, latch 1: mode 1 then 0 for the carry", with([](Input& i) {
             // The forced start and the mode 1 step happen in the same call: with latch 1 the
             // routine enters mode 1, then finds the carried object and falls back to 0, leaving
             // the latch at 1. Any other latch, such as 5 in the next row, is cleared before mode
             // 1 is reached.
             i.force_b = 1; i.carried = 3; i.latch = 1; i.mode = 2; i.held = 0x20; }), 0, 1},
        {"forced while carrying, latch 5: cleared", with([](Input& i) { i.force_b = 1; i.carried = 3; i.latch = 5; i.mode = 2; }), 0, 0},
        // Mode 0.
        {"Select arms mode 1", with([](Input& i) { i.pressed = kSelect; }), 1, 1},
        {"Select while carrying: latch 0, no mode", with([](Input& i) { i.pressed = kSelect; i.carried = 0; }), 0, 0},
        {"no Select, latch 1: mode 1 again", with([](Input& i) { i.latch = 1; i.held = 0x20; }), 1, 1},
        {"no Select, latch 2: the latch cleared", with([](Input& i) { i.latch = 2; }), 0, 0},
        {"held Select is not a press", with([](Input& i) { i.held = kSelect; }), 0, 0},
        // Mode 1 with Select.
        {"Select below top speed: walk", with([](Input& i) { i.mode = 1; i.latch = 1; i.pressed = kSelect; i.speed = 0x20; }), 0, 0},
        {"Select at top speed on the ground: run", with([](Input& i) { i.mode = 1; i.latch = 1; i.pressed = kSelect; i.speed = 0x21; }), 2, 0},
        {"Select at top speed in the air: walk", with([](Input& i) {
             // A step of 0x10 stands for being in the air, which turns the run of the row above
             // into a walk.
             i.mode = 1; i.latch = 1; i.pressed = kSelect; i.speed = 0x21; i.step = 0x10; }), 0, 0},
        {"Select at top speed in the air with 0xDF67: run", with([](Input& i) {
             // Differs from the row above by the lock byte alone, so it shows that a lock of 1
             // overrides the air test.
             i.mode = 1; i.latch = 1; i.pressed = kSelect; i.speed = 0x21; i.step = 0x10; i.lock = 1; }), 2, 0},
        {"Select at 0x22: walk", with([](Input& i) { i.mode = 1; i.pressed = kSelect; i.speed = 0x22; }), 0, 0},
        {"carrying, Select at top speed: run all the same", with([](Input& i) {
             // Select is decided before the carried object is looked at. Without the press,
             // carrying sends mode 1 back to 0, as the last row of the next group shows.
             i.mode = 1; i.latch = 1; i.pressed = kSelect; i.speed = 0x21; i.carried = 0; }), 2, 0},
        // Mode 1 without Select.
        {"Left held facing Left: nothing", with([](Input& i) { i.mode = 1; i.latch = 1; i.held = kLeft; i.speed = 0x21; }), 1, 1},
        {"Left and A held facing Left: nothing", with([](Input& i) { i.mode = 1; i.latch = 1; i.held = kLeft | kA; i.speed = 0x21; }), 1, 1},
        {"Right held facing Left at top speed: run", with([](Input& i) { i.mode = 1; i.latch = 1; i.held = kRight; i.speed = 0x21; }), 2, 1},
        {"Right held facing Left at 0x20: nothing", with([](Input& i) { i.mode = 1; i.latch = 1; i.held = kRight; i.speed = 0x20; }), 1, 1},
        {"nothing held at top speed: run", with([](Input& i) { i.mode = 1; i.latch = 1; i.speed = 0x21; }), 2, 1},
        {"a script running: walk", with([](Input& i) { i.mode = 1; i.latch = 1; i.held = kLeft; i.script = 0x0100; }), 0, 1},
        {"a script running (low byte): walk", with([](Input& i) { i.mode = 1; i.latch = 1; i.held = kLeft; i.script = 0x0001; }), 0, 1},
        {"carrying: walk", with([](Input& i) { i.mode = 1; i.latch = 1; i.held = kLeft; i.carried = 7; }), 0, 1},
        // Other modes.
        {"mode 2 stays", with([](Input& i) { i.mode = 2; i.latch = 1; i.pressed = kSelect; }), 2, 1},
        {"mode 3 stays", with([](Input& i) { i.mode = 3; i.latch = 1; i.pressed = kSelect; }), 3, 1},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = kFlags;
        k.spans = {"player_input_flags"};
        // The row is captured by value, so each case carries its own copy and doesn't refer back
        // to the loop variable.
        k.setup = [r](gb_context* c) { put(c, r.in); };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kMode), r.mode);
            EXPECT_EQ(kit::ram(t, kLatch), r.latch);
            // This routine reads the held buttons but must leave them as they were, unlike
            // action_input_check, which lets some of them go.
            EXPECT_EQ(kit::ram(t, kHeld), r.in.held);
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(1));
}

TEST_F(Bank01PlayerInput, ActionPhases) {
    struct Row {
        const char* name;
        Input in;
        // Expected values after the call. Held has a column of its own because starting the action
        // changes it.
        u8 action, mode, held;
    };
    // Surface is tested before the phase, so 5 and 6 end the action from any phase shown here,
    // while 4 goes on. Phase 0 starts on a press of B or Down, on the ground and not climbing.
    // Phases 2 and 3 go to 4 once the speed is 0 and neither B nor Down is held; A doesn't hold
    // them back. Most rows start in mode 2, so an unwanted reset to walking would show.
    const Row rows[] = {
        {"surface 6 ends the action", with([](Input& i) { i.surface = 6; i.action = 3; i.mode = 2; }), 0, 2, 0},
        {"surface 5 ends the action", with([](Input& i) { i.surface = 5; i.action = 1; i.mode = 2; }), 0, 2, 0},
        {"surface 4: on to the phases", with([](Input& i) { i.surface = 4; i.action = 3; i.mode = 2; }), 4, 2, 0},
        {"B pressed with Left held: phase 1, walk, Left let go", with([](Input& i) {
             // Held is 0x20 | 0x02 | 0x01 = 0x23 before the call and 0x03 after it: the direction
             // bit goes, the buttons stay. The next row does the same for Right, 0x90 becoming
             // 0x80.
             i.pressed = kB; i.held = kLeft | kB | kA; i.mode = 2; }), 1, 0, kB | kA},
        {"Down pressed with Right held", with([](Input& i) { i.pressed = kDown; i.held = kRight | kDown; i.mode = 1; }), 1, 0, kDown},
        {"A pressed: nothing", with([](Input& i) { i.pressed = kA; i.held = kLeft; i.mode = 2; }), 0, 2, kLeft},
        {"in the air: nothing", with([](Input& i) { i.pressed = kB; i.step = 0x20; i.mode = 2; }), 0, 2, 0},
        {"climbing: nothing", with([](Input& i) { i.pressed = kB; i.climb = 1; i.mode = 2; }), 0, 2, 0},
        {"phase 1 stays", with([](Input& i) { i.action = 1; i.pressed = kB; i.mode = 2; }), 1, 2, 0},
        {"phase 3, stopped, released: phase 4", with([](Input& i) { i.action = 3; i.mode = 2; }), 4, 2, 0},
        {"phase 2, stopped, A held: phase 4", with([](Input& i) { i.action = 2; i.held = kA; i.mode = 2; }), 4, 2, kA},
        {"phase 3 while moving", with([](Input& i) { i.action = 3; i.speed = 1; i.mode = 2; }), 3, 2, 0},
        {"phase 3 with Down held", with([](Input& i) { i.action = 3; i.held = kDown; i.mode = 2; }), 3, 2, kDown},
        {"phase 2 with B held", with([](Input& i) { i.action = 2; i.held = kB; i.mode = 2; }), 2, 2, kB},
        {"phase 4 stays", with([](Input& i) { i.action = 4; i.mode = 2; }), 4, 2, 0},
        {"phase 5 stays", with([](Input& i) { i.action = 5; i.pressed = kB; i.mode = 2; }), 5, 2, 0},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = kAct;
        k.spans = {"action_input_check"};
        k.setup = [r](gb_context* c) { put(c, r.in); };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kAction), r.action);
            EXPECT_EQ(kit::ram(t, kMode), r.mode);
            EXPECT_EQ(kit::ram(t, kHeld), r.held);
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(1));
}

// The carried object: record 2 at x (per case), y 0x0090; the player at
// x 0x0155. Each drop leaves the index 0xFF, the bounds copied and B's
// press cleared.
struct Drop {
    const char* name;
    // By default x 0x0120 is well below the limit plus 0xA0, 0x0230 + 0xA0 = 0x02D0, so the range
    // test passes and the cells decide.
    u16 x = 0x0120, limit = 0x0230;
    // A cell blocks when it is above low and not above high: with these bounds 0x11 to 0x20 block,
    // while 0x10 and 0x21 are free. The default cells of 0x00 are therefore free. Columns is how
    // many cells the lookup reports.
    u8 low = 0x10, high = 0x20, first = 0x00, second = 0x00, columns = 1;
    // The two flags are separate because an object can be moved in two ways: by the range test,
    // before any lookup, or by a blocking cell found through the lookup.
    bool moved = false, looked_up = true;
    u8 index = 2;
};

// Records are 16 bytes apart, so index 2 lies at the base + 0x20 and index 7 at the base + 0x70.
// Within a record, y is the word at offset 0 and x the word at offset 2.
u16 record(u8 index) { return static_cast<u16>(guest::object_records + 16 * index); }

void put_drop(gb_context* c, const Drop& d) {
    Input i;
    i.carried = d.index;
    // Select and Down are pressed along with B so the check can tell clearing B's bit (0x86 to
    // 0x84) from clearing the whole byte.
    i.pressed = kB | kSelect | kDown;
    put(c, i);
    kit::bus_write16(c, record(d.index), 0x0090);
    kit::bus_write16(c, static_cast<u16>(record(d.index) + 2), d.x);
    kit::bus_write16(c, guest::player_x, 0x0155);
    kit::bus_write16(c, kLimit, d.limit);
    // The last two bytes have values of their own, so a copy that stops after two bytes or mixes
    // up the order is noticed.
    const u8 bounds[4] = {d.low, d.high, 0x5A, 0x6B};
    for (int k = 0; k < 4; ++k) {
        kit::bus_write(c, static_cast<u16>(kBounds + k), bounds[k]);
        // The destination is filled with 0xEE first; otherwise a copy that never happened could
        // pass on leftover bytes. NothingCarriedNothingDropped relies on this value too.
        kit::bus_write(c, static_cast<u16>(kBoundsCopy + k), 0xEE);
    }
    // The second column's cell is one column length further on, so this 0x13 and the offset used
    // for d.second below must change together.
    kit::bus_write16(c, kColumnLength, 0x0013);
    kit::bus_write(c, kCells, d.first);
    kit::bus_write(c, static_cast<u16>(kCells + 0x13), d.second);
    kit::bus_write(c, kLookupColumns, d.columns);
    kit::bus_write(c, kLookupCalls, 0);
}

// The shared check for a finished drop. A moved object takes the player's x, 0x0155, and keeps its
// own y in either case.
void expect_dropped(gb_context* t, const Drop& d) {
    EXPECT_EQ(kit::ram16(t, static_cast<u16>(record(d.index) + 2)), d.moved ? 0x0155 : d.x);
    EXPECT_EQ(kit::ram16(t, record(d.index)), 0x0090);
    EXPECT_EQ(kit::ram(t, kLookupCalls), d.looked_up ? 1 : 0);
    if (d.looked_up) {
        // The lookup must be given the object's x from before any move, so this compares with d.x
        // even when d.moved is set.
        EXPECT_EQ(kit::ram16(t, kLookupX), d.x);
        EXPECT_EQ(kit::ram16(t, kLookupY), 0x0090);
    }
    EXPECT_EQ(kit::ram(t, kCarried), 0xFF);
    const u8 bounds[4] = {d.low, d.high, 0x5A, 0x6B};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(kit::ram(t, static_cast<u16>(kBoundsCopy + k)), bounds[k]) << k;
    EXPECT_EQ(kit::ram(t, kPressed), kSelect | kDown);
}

TEST_F(Bank01PlayerInput, DropKeepsOrMovesTheObject) {
    auto drop = [](const char* name, auto edit) {
        Drop d;
        d.name = name;
        edit(d);
        return d;
    };
    // The range rows test a full 16-bit comparison with the limit plus 0xA0. For limit 0x0170 the
    // sum is 0x0210, so 0x020F is looked up and 0x0210 is moved. The mixed rows would fail if the
    // bytes were compared separately: 0x0301 against 0x0205 is past the limit though its low byte
    // is smaller, and 0x01FF against 0x0210 is within it though its low byte is larger.
    const Drop drops[] = {
        drop("a free cell: kept", [](Drop&) {}),
        drop("x bit 7: moved without a lookup", [](Drop& d) { d.x = 0xFFF0; d.moved = true; d.looked_up = false; }),
        // Only bit 7 of x's high byte means "past the level": 0x1000, below
        // the limit 0x0F70 + 0xA0, is looked up like any other x.
        drop("x 0x1000 below the limit + 0xA0: looked up, kept", [](Drop& d) { d.limit = 0x0F70; d.x = 0x1000; }),
        drop("at scene_limit_x + 0xA0: moved", [](Drop& d) { d.x = 0x02D0; d.moved = true; d.looked_up = false; }),
        drop("one below it: looked up, kept", [](Drop& d) { d.x = 0x02CF; }),
        drop("the limit's low byte carries: 0x0170 + 0xA0", [](Drop& d) { d.limit = 0x0170; d.x = 0x020F; }),
        drop("at the carried sum 0x0210: moved", [](Drop& d) { d.limit = 0x0170; d.x = 0x0210; d.moved = true; d.looked_up = false; }),
        drop("high byte above, low byte below", [](Drop& d) { d.x = 0x0301; d.limit = 0x0165; d.moved = true; d.looked_up = false; }),
        drop("high byte below, low byte above", [](Drop& d) { d.x = 0x01FF; d.limit = 0x0170; }),
        drop("cell 0x10 = the low bound: kept", [](Drop& d) { d.first = 0x10; }),
        drop("cell 0x11 blocks", [](Drop& d) { d.first = 0x11; d.moved = true; }),
        drop("cell 0x20 = the high bound blocks", [](Drop& d) { d.first = 0x20; d.moved = true; }),
        drop("cell 0x21: kept", [](Drop& d) { d.first = 0x21; }),
        drop("two columns, the second blocks", [](Drop& d) { d.columns = 2; d.second = 0x15; d.moved = true; }),
        drop("two columns, both free", [](Drop& d) { d.columns = 2; d.first = 0x05; d.second = 0x30; }),
        drop("one column: the second is not looked at", [](Drop& d) { d.second = 0x15; }),
        drop("the last record", [](Drop& d) { d.index = 7; d.first = 0x18; d.moved = true; }),
        drop("the first record", [](Drop& d) { d.index = 0; d.first = 0x18; d.moved = true; }),
    };
    std::vector<kit::Case> cases;
    for (const Drop& d : drops) {
        kit::Case k;
        k.name = d.name;
        k.entry = kDrop;
        k.spans = {"drop_carried_object"};
        k.max_interpreted_share = 0.35;  // the far call and the lookup's stand-in
        k.setup = [d](gb_context* c) { put_drop(c, d); };
        k.check = [d](gb_context* t) { expect_dropped(t, d); };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(1));
}

TEST_F(Bank01PlayerInput, NothingCarriedNothingDropped) {
    kit::RoutineCall call;
    call.entry = kDrop;
    call.spans = {"drop_carried_object"};
    call.setup = [](gb_context* c) {
        Drop d;
        put_drop(c, d);
        // Written after put_drop, which has just stored index 2. Passing 0xFF as d.index instead
        // would make put_drop write a record at the base + 0xFF0.
        kit::bus_write(c, kCarried, 0xFF);
    };
    kit::run_checked(image(), call, [](gb_context* t) {
        // With nothing carried the routine leaves early: B's press is still there for later
        // readers, the bounds copy keeps its 0xEE and no lookup is made.
        EXPECT_EQ(kit::ram(t, kPressed), kB | kSelect | kDown);
        EXPECT_EQ(kit::ram(t, kBoundsCopy), 0xEE);
        EXPECT_EQ(kit::ram(t, kLookupCalls), 0);
    });
}

// B drops what is carried only on the ground, out of the action.
TEST_F(Bank01PlayerInput, CarryDropCheck) {
    struct Row {
        const char* name;
        u8 carried, action, last_step, pressed;
        bool drops;
    };
    // The refusing rows each change one condition of the first row, so a failure points at the
    // test that went wrong. The ground is judged here by last_step; script_step stays 0
    // throughout.
    const Row rows[] = {
        {"B on the ground: dropped", 2, 0, 0, kB, true},
        {"B with A: dropped", 2, 0, 0, kB | kA, true},
        {"nothing carried", 0xFF, 0, 0, kB, false},
        {"in the action", 2, 1, 0, kB, false},
        {"in the air last frame", 2, 0, 0x10, kB, false},
        {"A alone", 2, 0, 0, kA, false},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = kCarryCheck;
        k.spans = {"carry_drop_check"};
        // The drop routine is listed as covered just for rows that reach it.
        if (r.drops) k.spans.push_back("drop_carried_object");
        k.max_interpreted_share = 0.35;
        k.setup = [r](gb_context* c) {
            Drop d;
            put_drop(c, d);
            // These writes replace the carried index and pressed buttons that put_drop stored, so
            // they have to follow it. A carried 2 matches the record put_drop filled in by
            // default.
            kit::bus_write(c, kCarried, r.carried);
            kit::bus_write(c, kAction, r.action);
            kit::bus_write(c, kLastStep, r.last_step);
            kit::bus_write(c, kPressed, r.pressed);
        };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kCarried), r.drops ? 0xFF : r.carried);
            EXPECT_EQ(kit::ram(t, kLookupCalls), r.drops ? 1 : 0);
            // A drop takes away B alone: B with A, 0x03, leaves 0x01. A refused press stays as it
            // was.
            EXPECT_EQ(kit::ram(t, kPressed), r.drops ? (r.pressed & ~kB) : r.pressed);
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(1));
}

TEST_F(Bank01PlayerInput, Lockstep) {
    struct Run {
        u16 entry;
        std::vector<std::string> spans;
        Input in;
    };
    // The rows repeat paths from the tables above, without expected values: the comparison is left
    // to the lockstep helper.
    const Run runs[] = {
        {kFlags, {"player_input_flags"}, with([](Input& i) { i.force_b = 1; i.carried = 1; i.latch = 1; })},
        {kFlags, {"player_input_flags"}, with([](Input& i) { i.mode = 1; i.pressed = kSelect; i.speed = 0x21; i.step = 0x10; })},
        {kFlags, {"player_input_flags"}, with([](Input& i) { i.mode = 1; i.held = kRight; i.speed = 0x21; })},
        {kAct, {"action_input_check"}, with([](Input& i) { i.pressed = kB; i.held = kLeft | kB; })},
        {kAct, {"action_input_check"}, with([](Input& i) { i.action = 3; })},
        {kCarryCheck, {"carry_drop_check", "drop_carried_object"}, with([](Input& i) { i.carried = 2; i.pressed = kB; })},
    };
    for (const Run& r : runs) {
        kit::RoutineCall call;
        call.entry = r.entry;
        call.spans = r.spans;
        call.max_interpreted_share = 0.35;
        call.setup = [r](gb_context* c) {
            Drop d;
            d.columns = 2;
            // 0x15 lies within the blocking bounds 0x10 to 0x20 and the first cell is free, so the
            // carrying run goes through both columns before it moves the object to the player.
            d.second = 0x15;
            put_drop(c, d);
            // Comes second on purpose: put_drop stores its own carried index and buttons, and the
            // run's Input must win. The record, bounds and cells are not touched by put(), so they
            // stay ready for the run that carries record 2.
            put(c, r.in);
        };
        player_damage::lockstep(call);
    }
}

}  // namespace
