// The player's per-frame step (01:63DD player_state_logic with its falling
// piece 01:79B9, 01:63B0 lock_timer_step, 01:6594 clear_push_jump_flag),
// translated and compared with the interpreter through the routine harness
// with bank 1 mapped and the player in the work area: the early returns, the
// input filter (input lock, push state, edge clamps, push surfaces, braking,
// the automatic run), the ground height and its result in HL, the spent
// player's fall to rest, scene 0x17's own step and scene 0x15's walking, and
// lockstep over a walking frame.
//
// The image is the home-bank one (the routines the step calls run as
// themselves, the climbing and bank 4's cell probes among them, over a map
// of 32 cells a column at 0xC835; bank 4's other calls are the stand-ins of
// fixtures/home_bank_scene_stand_ins.sm83) with surface_type_table naming
// surface 5 for cells 4-7 and 6 for cells 8-11, and top_speed_table.
#include <gtest/gtest.h>

#include <functional>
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

namespace {

const u16 kScene = kit::guest_addr("scene_number");
const u16 kHeld = kit::guest_addr("joypad_held");
const u16 kPressed = kit::guest_addr("joypad_pressed");
const u16 kStep = kit::guest_addr("script_step");
const u16 kObjectX = kit::guest_addr("object_x");
const u16 kObjectY = kit::guest_addr("object_y");
const u16 kSpeed = kit::guest_addr("move_speed");
const u16 kSurface = kit::guest_addr("surface_type");
const u16 kMode = kit::guest_addr("speed_mode");
const u16 kDirection = kit::guest_addr("move_direction");
const u16 kLanded = kit::guest_addr("landed_flag");
const u16 kPlayerState = kit::guest_addr("player_state");
const u16 kGroundY = kit::guest_addr("ground_y");
const u16 kPushJump = kit::guest_addr("push_jump_flag");
const u16 kDoor = kit::guest_addr("door_trigger");
const u16 kInputLock = kit::guest_addr("input_lock_timer");
const u16 kClimb = kit::guest_addr("climb_direction");
const u16 kLockTimer = kit::guest_addr("lock_timer");
const u16 kActionTimer = kit::guest_addr("player_action_timer");
const u16 kScriptArmed = kit::guest_addr("scripted_input_armed");
const u16 kPushState = kit::guest_addr("push_state");
const u16 kAutoScrollOff = kit::guest_addr("auto_scroll_off");
const u16 kJumpBlocked = kit::guest_addr("jump_blocked");
const u16 kLift = kit::guest_addr("y_lift_pending");
const u16 kDrop = kit::guest_addr("y_drop_pending");
const u16 kEdgeClamps = kit::guest_addr("jump_lock");
const u16 kAction = kit::guest_addr("action_state");
const u16 kKnockback = kit::guest_addr("knockback_active");
const u16 kForcedMove = kit::guest_addr("forced_move_state");
const u16 kFallPending = kit::guest_addr("fall_damage_pending");
const u16 kPlatform = kit::guest_addr("platform_index");
const u16 kCarried = kit::guest_addr("carried_object_index");
const u16 kCameraLockX = kit::guest_addr("camera_offset_lock");
const u16 kCameraLockY = kit::guest_addr("fall_test_guard");
const u16 kFrameCounter = kit::guest_addr("frame_counter");
const u16 kHealth = kit::guest_addr("health");
const u16 kMotionSpeed = kit::guest_addr("motion_speed");
const u16 kMotionFraction = kit::guest_addr("motion_fraction");
constexpr u16 kLogic = 0x63DD, kLockStep = 0x63B0, kClearPushJump = 0x6594;
constexpr u16 kCellMap = 0xC835, kColumnCells = 0x20;
const u16 kColumnTable = kit::guest_addr("map_column_table");
const u16 kClimbBounds = static_cast<u16>(kit::guest_addr("floor_cell_bounds") + 4);
constexpr double kStandInShare = 0.3;
constexpr u16 kSceneStep17 = 0xDF7E;  // set to 0x14 by scene 0x17's own step (02:5C48)
constexpr u8 kA = 0x01, kB = 0x02, kSelect = 0x04, kStart = 0x08, kRight = 0x10, kLeft = 0x20, kDown = 0x80;

// The test image: cells 4-7 are push surface 5, cells 8-11 push surface 6;
// the top speeds of speed_mode 0-2 are 0x18, 0x30 and 0x0C.
const kit::BuiltImage& image() {
    static const kit::BuiltImage built = home_bank::builder()
                                             .with_listing(home_bank::kCellProbes)
                                             .without_stand_in(home_bank::kCellLookup)
                                             .patch("surface_type_table", {0, 5, 6, 0, 0, 0, 0, 0, 0, 0})
                                             .patch("top_speed_table", {0x18, 0x30, 0x0C, 0x77})
                                             .build();
    return built;
}

class Bank01PlayerState : public kit::TranslatedTest {
protected:
    Bank01PlayerState()
        : TranslatedTest(image(), {"player_state_logic", "player_state_logic_tail", "player_falling_step",
                                   "lock_timer_step", "clear_push_jump_flag"}) {}
};

// The player standing at (0x50, 0x80) on cell 0 in scene 1, nothing held,
// nothing pending; ground_y 0x70 from an earlier frame.
struct Player {
    u8 scene = 0x01, held = 0, step = 0, speed = 0, cell = 0, mode = 0, direction = kRight, landed = 0xFF;
    u8 state = 0, push_jump = 0, door = 0, input_lock = 0, climb = 0, action_timer = 0, script_armed = 0;
    u8 push_state = 0, auto_scroll_off = 0, jump_blocked = 0, lift = 0, drop = 0, clamps = 0, action = 0;
    u8 knockback = 0, forced = 0, fall_pending = 0, climb_bound = 0xF0;
    u16 x = 0x0050, y = 0x0080, player_x = 0x0080, ground_y = 0x0070;
};

Player with(const std::function<void(Player&)>& edit) {
    Player p;
    edit(p);
    return p;
}

void put(gb_context* c, const Player& p) {
    kit::map_rom_bank(c, 1);
    kit::bus_write(c, kScene, p.scene);
    kit::bus_write(c, kHeld, p.held);
    kit::bus_write(c, kPressed, 0);
    kit::bus_write(c, kStep, p.step);
    kit::bus_write16(c, kObjectX, p.x);
    kit::bus_write16(c, kObjectY, p.y);
    kit::bus_write16(c, guest::player_x, p.player_x);
    kit::bus_write(c, kSpeed, p.speed);
    // Bank 4's cell probes over a map of 32 columns of 32 cells: the
    // player's column holds p.cell all the way down, every other cell 0.
    for (u16 col = 0; col < 0x20; ++col) {
        kit::bus_write16(c, static_cast<u16>(kColumnTable + 2 * col), static_cast<u16>(col * kColumnCells));
        for (u16 row = 0; row < kColumnCells; ++row)
            kit::bus_write(c, static_cast<u16>(kCellMap + col * kColumnCells + row), col == (p.x >> 4) ? p.cell : 0);
    }
    // The climb bounds: no cell of the map starts a climb unless a row asks.
    for (u16 k = 0; k < 4; ++k) kit::bus_write(c, static_cast<u16>(kClimbBounds + k), static_cast<u8>(p.climb_bound + k));
    kit::bus_write(c, kSurface, 0xEE);
    kit::bus_write(c, kMode, p.mode);
    kit::bus_write(c, kDirection, p.direction);
    kit::bus_write(c, kLanded, p.landed);
    kit::bus_write(c, kPlayerState, p.state);
    kit::bus_write16(c, kGroundY, p.ground_y);
    kit::bus_write(c, kPushJump, p.push_jump);
    kit::bus_write(c, kDoor, p.door);
    kit::bus_write(c, kInputLock, p.input_lock);
    kit::bus_write(c, kClimb, p.climb);
    kit::bus_write(c, kActionTimer, p.action_timer);
    kit::bus_write(c, kScriptArmed, p.script_armed);
    kit::bus_write(c, kPushState, p.push_state);
    kit::bus_write(c, kAutoScrollOff, p.auto_scroll_off);
    kit::bus_write(c, kJumpBlocked, p.jump_blocked);
    kit::bus_write(c, kLift, p.lift);
    kit::bus_write(c, kDrop, p.drop);
    kit::bus_write(c, kEdgeClamps, p.clamps);
    kit::bus_write(c, kAction, p.action);
    kit::bus_write(c, kKnockback, p.knockback);
    kit::bus_write(c, kForcedMove, p.forced);
    kit::bus_write(c, kFallPending, p.fall_pending);
    kit::bus_write(c, kPlatform, 0xFF);
    kit::bus_write(c, kCarried, 0xFF);
    kit::bus_write(c, kHealth, 3);
    kit::bus_write16(c, guest::camera_x, 0x0000);
    kit::bus_write(c, kSceneStep17, 0);
    kit::bus_write(c, kMotionSpeed, 0x20);  // in the air the jump code moves 2 pixels a frame
    kit::bus_write(c, kMotionFraction, 0);
}

using Check = std::function<void(gb_context*, const Player&)>;
struct Row {
    std::string name;
    Player in;
    Check check;
};

void run_rows(const std::vector<Row>& rows, u16 entry = kLogic) {
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = entry;
        k.spans = {entry == kLogic ? "player_state_logic" : entry == kLockStep ? "lock_timer_step" : "clear_push_jump_flag"};
        // Bank 4's stand-ins (the right-edge limit and two returns) run in
        // the interpreter.
        k.max_interpreted_share = kStandInShare;
        k.setup = [r](gb_context* c) { put(c, r.in); };
        k.check = [r](gb_context* t) { r.check(t, r.in); };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(1));
}

// An early return: no ground height, no surface, no walking.
void returned_early(gb_context* t, const Player& p) {
    EXPECT_EQ(kit::ram16(t, kGroundY), p.ground_y);
    EXPECT_EQ(kit::ram(t, kSurface), 0xEE);
    EXPECT_EQ(kit::ram16(t, kObjectX), p.x);
}
// The step ran to its end: ground_y follows the standing player and HL is
// object_y - ground_y.
void ran_to_the_end(gb_context* t, const Player&) {
    EXPECT_NE(kit::ram(t, kSurface), 0xEE);
    EXPECT_EQ(t->hl, static_cast<u16>(kit::ram16(t, kObjectY) - kit::ram16(t, kGroundY)));
}

// Whether the player acts at all: the flags tested before any input handling.
TEST_F(Bank01PlayerState, EarlyReturns) {
    const Check early = returned_early;
    const std::vector<Row> rows = {
        {"a door sequence: nothing, not even the input lock", with([](Player& p) { p.door = 1; p.input_lock = 1; p.held = 0xFF; }),
         [early](gb_context* t, const Player& p) { early(t, p); EXPECT_EQ(kit::ram(t, kHeld), 0xFF); }},
        {"input lock and a player at rest: only B, Select and Start kept", with([](Player& p) {
             p.input_lock = 1; p.state = 2; p.held = 0xFF; }),
         [early](gb_context* t, const Player& p) { early(t, p); EXPECT_EQ(kit::ram(t, kHeld), kB | kSelect | kStart); }},
        {"0xDFB4", with([](Player& p) { p.action_timer = 1; p.held = 0xFF; }),
         [early](gb_context* t, const Player& p) { early(t, p); EXPECT_EQ(kit::ram(t, kHeld), 0xFF); }},
        {"0xDEE9", with([](Player& p) { p.script_armed = 0x80; }), early},
        {"push state 1", with([](Player& p) { p.push_state = 1; }), early},
        {"push state 3", with([](Player& p) { p.push_state = 3; p.speed = 7; p.held = kB; }),
         [early](gb_context* t, const Player& p) { early(t, p); EXPECT_EQ(kit::ram(t, kSpeed), 7); EXPECT_EQ(kit::ram(t, kHeld), kB); }},
        {"push state 2, speed 7: capped at 5, B released, then on", with([](Player& p) {
             p.push_state = 2; p.speed = 7; p.held = kB | kSelect; p.jump_blocked = 1; }),
         [early](gb_context* t, const Player& p) {
             early(t, p);
             EXPECT_EQ(kit::ram(t, kSpeed), 5);
             EXPECT_EQ(kit::ram(t, kHeld), kSelect);
         }},
        {"push state 2, speed 4 stays", with([](Player& p) { p.push_state = 2; p.speed = 4; p.jump_blocked = 1; }),
         [early](gb_context* t, const Player& p) { early(t, p); EXPECT_EQ(kit::ram(t, kSpeed), 4); }},
        {"player at rest", with([](Player& p) { p.state = 2; }), early},
        {"0xDFAE", with([](Player& p) { p.jump_blocked = 1; }), early},
        {"0xDFB9", with([](Player& p) { p.lift = 1; }), early},
        {"0xDFB8", with([](Player& p) { p.drop = 1; }), early},
        {"0xDC67 skips the player state tests", with([](Player& p) { p.state = 2; p.auto_scroll_off = 1; }), ran_to_the_end},
        {"state 3 is not handled here", with([](Player& p) { p.state = 3; }), ran_to_the_end},
        {"nothing pending: to the end, standing", with([](Player&) {}),
         [](gb_context* t, const Player& p) {
             ran_to_the_end(t, p);
             EXPECT_EQ(kit::ram16(t, kGroundY), p.y);
             EXPECT_EQ(t->hl, 0);
             EXPECT_EQ(kit::ram(t, kSurface), 0);
         }},
    };
    run_rows(rows);
}

// The edge clamps on the low byte of player_x, only while 0xDF67 is set:
// Left released at 0x16-0x4D, Right at 0x8A-0xE9, with the speed stopped.
TEST_F(Bank01PlayerState, EdgeClamps) {
    struct Edge {
        u8 x;
        u8 released;
    };
    const Edge edges[] = {{0x15, 0},     {0x16, kLeft},  {0x4D, kLeft}, {0x4E, 0}, {0x89, 0},
                          {0x8A, kRight}, {0xE9, kRight}, {0xEA, 0},     {0x00, 0}, {0xFF, 0}};
    std::vector<Row> rows;
    for (const Edge& e : edges)
        for (u8 held : {kLeft, kRight})
            for (u8 clamps : {u8{1}, u8{0}}) {
                const bool released = clamps && e.released == held;
                rows.push_back({"x " + std::to_string(e.x) + (held == kLeft ? " Left" : " Right") +
                                    (clamps ? " with" : " without") + " the clamps",
                                with([&](Player& p) {
                                    p.player_x = static_cast<u16>(0x0100 | e.x);
                                    p.clamps = clamps;
                                    p.held = held | kSelect;
                                    p.direction = held;
                                    p.speed = 0x10;
                                    p.auto_scroll_off = 1;  // the scene's right-edge limit stays out
                                }),
                                [held, released, stopped = clamps && e.released != 0](gb_context* t, const Player&) {
                                    EXPECT_EQ(kit::ram(t, kHeld), released ? kSelect : held | kSelect);
                                    // Stopped at a clamp (either side's), the walk step starts
                                    // again from 0: with nothing held it stays stopped, with the
                                    // other direction held it gains at most the acceleration 4.
                                    if (released) EXPECT_EQ(kit::ram(t, kSpeed), 0);
                                    else if (stopped) EXPECT_EQ(kit::ram(t, kSpeed), 4);
                                    else EXPECT_GT(kit::ram(t, kSpeed), 0x10);
                                }});
            }
    run_rows(rows);
}

// The horizontal input filter: push surfaces force their direction, a new
// direction stops the player and is latched; 0xDFA4 releases Left and Right
// while moving; speed mode 2 releases the latched direction; the automatic
// run replaces A, B and the d-pad.
TEST_F(Bank01PlayerState, InputFilter) {
    const std::vector<Row> rows = {
        {"surface 5 facing right: Left forced, stopped, latched", with([](Player& p) {
             p.cell = 4; p.direction = kRight; p.speed = 0x08; p.held = kRight | kA; }),
         [](gb_context* t, const Player&) {
             EXPECT_EQ(kit::ram(t, kSurface), 5);
             EXPECT_EQ(kit::ram(t, kHeld) & 0x31, kLeft | kA);
             EXPECT_EQ(kit::ram(t, kDirection), kLeft);
         }},
        {"surface 5 already facing left: the speed kept", with([](Player& p) {
             p.cell = 7; p.direction = kLeft; p.speed = 0x08; }),
         [](gb_context* t, const Player&) {
             EXPECT_EQ(kit::ram(t, kHeld) & 0x30, kLeft);
             EXPECT_EQ(kit::ram(t, kDirection), kLeft);
             EXPECT_GE(kit::ram(t, kSpeed), 0x08) << "not stopped";
         }},
        {"surface 5 facing left, Start held too: only the d-pad compared, the speed kept", with([](Player& p) {
             p.cell = 6; p.direction = kLeft; p.speed = 0x08; p.held = kStart; }),
         [](gb_context* t, const Player&) {
             EXPECT_EQ(kit::ram(t, kHeld) & 0x38, kLeft | kStart);
             EXPECT_EQ(kit::ram(t, kDirection), kLeft);
             EXPECT_GE(kit::ram(t, kSpeed), 0x08) << "not stopped";
         }},
        {"surface 6 facing left: Right forced and latched", with([](Player& p) {
             p.cell = 8; p.direction = kLeft; p.held = kLeft; }),
         [](gb_context* t, const Player&) {
             EXPECT_EQ(kit::ram(t, kSurface), 6);
             EXPECT_EQ(kit::ram(t, kHeld) & 0x30, kRight);
             EXPECT_EQ(kit::ram(t, kDirection), kRight);
         }},
        {"0xDFA4 while moving: Left and Right released, the rest kept", with([](Player& p) {
             p.action = 1; p.speed = 0x04; p.held = kLeft | kRight | kStart | kSelect; }),
         [](gb_context* t, const Player&) { EXPECT_EQ(kit::ram(t, kHeld) & 0x3C, kStart | kSelect); }},
        {"0xDFA4 standing still: kept", with([](Player& p) { p.action = 1; p.held = kLeft | kStart; }),
         [](gb_context* t, const Player&) { EXPECT_EQ(kit::ram(t, kHeld) & 0x38, kLeft | kStart); }},
        {"speed mode 2: the latched Left released, Right kept", with([](Player& p) {
             p.mode = 2; p.direction = kLeft; p.held = kLeft | kRight; }),
         [](gb_context* t, const Player&) { EXPECT_EQ(kit::ram(t, kHeld) & 0x30, kRight); }},
        {"speed mode 1: both kept", with([](Player& p) { p.mode = 1; p.direction = kLeft; p.held = kLeft | kRight; }),
         [](gb_context* t, const Player&) { EXPECT_EQ(kit::ram(t, kHeld) & 0x30, kLeft | kRight); }},
        {"automatic run 0x31: only Select and Start", with([](Player& p) {
             p.forced = 0x31; p.held = kA | kB | kRight | kSelect | kStart; }),
         [](gb_context* t, const Player&) { EXPECT_EQ(kit::ram(t, kHeld), kSelect | kStart); }},
        {"automatic run 0x4F: only Select and Start", with([](Player& p) { p.forced = 0x4F; p.held = kLeft | kStart; }),
         [](gb_context* t, const Player&) { EXPECT_EQ(kit::ram(t, kHeld), kStart); }},
        {"automatic run 0x20: the latched direction held", with([](Player& p) {
             p.forced = 0x20; p.direction = kLeft; p.held = kA | kRight | kSelect; }),
         [](gb_context* t, const Player&) { EXPECT_EQ(kit::ram(t, kHeld), kLeft | kSelect); }},
    };
    run_rows(rows);
}

// ground_y and the result: standing stores object_y (in scene 0x0A only
// with 0xFFDF = 0xFF) and deals pending fall damage; in the air HL is the
// height since the ground, with the borrow when above it.
TEST_F(Bank01PlayerState, GroundHeight) {
    const std::vector<Row> rows = {
        {"scene 0x0A off a platform: stored", with([](Player& p) { p.scene = 0x0A; }),
         [](gb_context* t, const Player& p) { EXPECT_EQ(kit::ram16(t, kGroundY), p.y); EXPECT_EQ(t->hl, 0); }},
        {"scene 0x0A with 0xFFDF 0: not stored, no fall damage", with([](Player& p) {
             p.scene = 0x0A; p.landed = 0; p.fall_pending = 1; }),
         [](gb_context* t, const Player& p) {
             EXPECT_EQ(kit::ram16(t, kGroundY), p.ground_y);
             EXPECT_EQ(kit::ram(t, kFallPending), 1);
             EXPECT_EQ(t->hl, 0x0010);
         }},
        {"other scenes ignore 0xFFDF", with([](Player& p) { p.landed = 0; p.y = 0x0123; }),
         [](gb_context* t, const Player&) { EXPECT_EQ(kit::ram16(t, kGroundY), 0x0123); }},
        {"in the air below the ground: HL the distance fallen", with([](Player& p) {
             p.step = 0x20; p.clamps = 1; p.y = 0x0190; p.ground_y = 0x0088; }),
         [](gb_context* t, const Player&) {
             EXPECT_EQ(kit::ram16(t, kGroundY), 0x0088);
             EXPECT_EQ(t->hl, static_cast<u16>(kit::ram16(t, kObjectY) - 0x0088));
             EXPECT_FALSE(t->flag_c);
         }},
        {"in the air above the ground: borrow", with([](Player& p) {
             p.step = 0x10; p.clamps = 1; p.y = 0x0070; p.ground_y = 0x0088; }),
         [](gb_context* t, const Player&) {
             EXPECT_EQ(t->hl, static_cast<u16>(kit::ram16(t, kObjectY) - 0x0088));
             EXPECT_TRUE(t->flag_c);
         }},
    };
    run_rows(rows);
}

// A spent player (state 1) comes to rest when standing, or in the first
// frame in which the jump code leaves object_y where it was (0xDF67 stops
// the jump code); scene 0x17 leaves through its own bank-2 step; scene 0x15
// walks even while climbing.
TEST_F(Bank01PlayerState, FallToRestAndSceneSteps) {
    const std::vector<Row> rows = {
        {"state 1 standing: at rest", with([](Player& p) { p.state = 1; }),
         [](gb_context* t, const Player& p) { EXPECT_EQ(kit::ram(t, kPlayerState), 2); returned_early(t, p); }},
        {"state 1 in the air, moved: still 1", with([](Player& p) { p.state = 1; p.step = 0x20; }),
         [](gb_context* t, const Player& p) {
             EXPECT_NE(kit::ram16(t, kObjectY), p.y);
             EXPECT_EQ(kit::ram(t, kPlayerState), 1);
             EXPECT_EQ(kit::ram16(t, kGroundY), p.ground_y);
         }},
        {"state 1 in the air, not moved: at rest", with([](Player& p) {
             p.state = 1; p.step = 0x20; p.clamps = 1; p.y = 0x0180; }),
         [](gb_context* t, const Player& p) {
             EXPECT_EQ(kit::ram16(t, kObjectY), p.y);
             EXPECT_EQ(kit::ram(t, kPlayerState), 2);
         }},
        {"scene 0x17: its own step, nothing of this one", with([](Player& p) { p.scene = 0x17; p.push_jump = 1; }),
         [](gb_context* t, const Player& p) {
             EXPECT_EQ(kit::ram(t, kSceneStep17), 0x14);
             EXPECT_EQ(kit::ram(t, kPushJump), 0) << "cleared first";
             EXPECT_EQ(kit::ram16(t, kGroundY), p.ground_y);
             EXPECT_EQ(kit::ram(t, kSurface), 0xEE);
         }},
        {"scene 0x17 with 0xDC67: no automatic run, walks", with([](Player& p) {
             p.scene = 0x17; p.auto_scroll_off = 1; p.held = kRight; p.forced = 0x31; }),
         [](gb_context* t, const Player& p) {
             EXPECT_EQ(kit::ram(t, kSceneStep17), 0);
             EXPECT_EQ(kit::ram16(t, kGroundY), p.y);
             EXPECT_EQ(kit::ram(t, kHeld), kRight);
             EXPECT_GT(kit::ram(t, kSpeed), 0);
         }},
        {"scene 0x15 climbing: walks", with([](Player& p) { p.scene = 0x15; p.climb = 1; p.held = kRight; }),
         [](gb_context* t, const Player&) { EXPECT_GT(kit::ram(t, kSpeed), 0); }},
        {"scene 1 climbing: no walking", with([](Player& p) { p.climb = 1; p.held = kRight; }),
         [](gb_context* t, const Player&) { EXPECT_EQ(kit::ram(t, kSpeed), 0); }},
        {"scene 1, Down on a climb cell: 3 pixels down in the first frame", with([](Player& p) {
             p.held = kDown; p.climb_bound = 0; }),
         [](gb_context* t, const Player& p) {
             EXPECT_EQ(kit::ram(t, kClimb), 1);
             EXPECT_EQ(kit::ram16(t, kObjectY), p.y + 3);
         }},
        {"scene 1 walking", with([](Player& p) { p.held = kRight; }),
         [](gb_context* t, const Player&) { EXPECT_GT(kit::ram(t, kSpeed), 0); }},
        {"speed mode 2 braked to 0: mode 0", with([](Player& p) { p.mode = 2; p.speed = 1; }),
         [](gb_context* t, const Player&) { EXPECT_EQ(kit::ram(t, kSpeed), 0); EXPECT_EQ(kit::ram(t, kMode), 0); }},
        {"speed mode 2 still moving: kept", with([](Player& p) { p.mode = 2; p.speed = 0x20; }),
         [](gb_context* t, const Player&) { EXPECT_NE(kit::ram(t, kSpeed), 0); EXPECT_EQ(kit::ram(t, kMode), 2); }},
        {"knock-back: no walking", with([](Player& p) { p.knockback = 1; p.held = kRight; }),
         [](gb_context* t, const Player&) { EXPECT_EQ(kit::ram(t, kSpeed), 0); }},
        {"push-jump flag cleared once standing", with([](Player& p) { p.push_jump = 1; }),
         [](gb_context* t, const Player&) { EXPECT_EQ(kit::ram(t, kPushJump), 0); }},
    };
    run_rows(rows);
}

// lock_timer_step in scenes 0x19-0x1C: at 0 the camera locks go; otherwise
// one count on odd frames. clear_push_jump_flag: only standing.
TEST_F(Bank01PlayerState, LockTimerAndPushJumpFlag) {
    struct Lock {
        u8 scene, timer, frame, timer_out, locks_out;
    };
    const Lock locks[] = {{0x19, 5, 1, 4, 1}, {0x1A, 5, 2, 5, 1}, {0x1B, 0, 1, 0, 0}, {0x1C, 1, 3, 0, 1},
                          {0x18, 5, 1, 5, 1}, {0x1D, 0, 1, 0, 1}};
    std::vector<kit::Case> cases;
    for (const Lock& l : locks) {
        kit::Case k;
        k.name = "scene " + std::to_string(l.scene) + " timer " + std::to_string(l.timer) + " frame " + std::to_string(l.frame);
        k.entry = kLockStep;
        k.spans = {"lock_timer_step"};
        k.setup = [l](gb_context* c) {
            kit::bus_write(c, kScene, l.scene);
            kit::bus_write(c, kLockTimer, l.timer);
            kit::bus_write(c, kFrameCounter, l.frame);
            kit::bus_write(c, kCameraLockX, 1);
            kit::bus_write(c, kCameraLockY, 1);
        };
        k.check = [l](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kLockTimer), l.timer_out);
            EXPECT_EQ(kit::ram(t, kCameraLockX), l.locks_out);
            EXPECT_EQ(kit::ram(t, kCameraLockY), l.locks_out);
        };
        cases.push_back(k);
    }
    for (u8 step : {u8{0}, u8{0x10}})
        for (u8 flag : {u8{0}, u8{1}}) {
            kit::Case k;
            k.name = "push-jump flag " + std::to_string(flag) + " step " + std::to_string(step);
            k.entry = kClearPushJump;
            k.spans = {"clear_push_jump_flag"};
            k.setup = [step, flag](gb_context* c) {
                kit::bus_write(c, kStep, step);
                kit::bus_write(c, kPushJump, flag);
            };
            k.check = [step, flag](gb_context* t) { EXPECT_EQ(kit::ram(t, kPushJump), step ? flag : 0); };
            cases.push_back(k);
        }
    kit::run_cases(image(), cases, kit::from_rom_bank(1));
}

// A walking frame and a spent player's fall in lockstep; every span relied
// on runs natively.
TEST_F(Bank01PlayerState, Lockstep) {
    struct Run {
        Player in;
        std::vector<std::string> spans;
    };
    const Run runs[] = {
        {with([](Player& p) { p.held = kRight; p.speed = 0x10; }),
         {"player_state_logic", "player_state_logic_tail", "walk_speed_step", "clear_push_jump_flag", "lock_timer_step"}},
        {with([](Player& p) { p.state = 1; p.step = 0x20; }), {"player_state_logic", "player_falling_step"}},
    };
    for (const Run& r : runs) {
        kit::RoutineCall call;
        call.entry = kLogic;
        call.spans = r.spans;
        call.max_interpreted_share = kStandInShare;
        call.setup = [r](gb_context* c) { put(c, r.in); };
        const kit::RoutineRun run = kit::run_routine_lockstep(image(), call);
        std::cout << "lockstep:";
        for (const std::string& span : r.spans) {
            EXPECT_GT(run.counted.native_in(span), 0u) << span;
            std::cout << " " << span << " " << run.counted.native_in(span);
        }
        std::cout << "; in all " << run.counted.native_total << " native, " << run.counted.interpreted << " interpreted\n";
    }
}

}  // namespace
