// The player's animation selector of bank 3 (03:67D6): the chain of state
// tests and its handlers, with the real primitives, ground poses, vertical
// step, home animation step and bank 1's movement state. A table of the
// chain's order and of each handler's outcome, entered at 0x67D6 against the
// interpreter; then frames through the home player update 0x34FF (both
// machines, compared after every frame): the landing, losing a life, the
// crouch phases with their variants and the scene-0x17 object.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/player_anim_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

using namespace player_anim;

namespace {

constexpr u16 kActorLogic = 0x67D6, kPlayerUpdate = 0x34FF;
const u16 kSequence = kit::guest_addr("anim_sequence");
const u16 kStep = kit::guest_addr("anim_step");
const u16 kScene = kit::guest_addr("scene_number");
const u16 kExit = kit::guest_addr("exit_target_scene");
const u16 kPanel = kit::guest_addr("status_panel_flag");
const u16 kHold = kit::guest_addr("player_hold_flags");
const u16 kPush = kit::guest_addr("push_state");
const u16 kTimer = kit::guest_addr("player_action_timer");
const u16 kAction = kit::guest_addr("player_action_byte");
const u16 kForced = kit::guest_addr("forced_move_state");
const u16 kVertical = kit::guest_addr("script_step");
const u16 kVerticalAtStart = kit::guest_addr("movement_state_at_start");
const u16 kPlayerState = kit::guest_addr("player_state");
const u16 kKnockback = kit::guest_addr("knockback_active");
const u16 kClimb = kit::guest_addr("climb_direction");
const u16 kCrouch = kit::guest_addr("crouch_state");
const u16 kStoredSpeed = kit::guest_addr("player_move_speed");
const u16 kPose = kit::guest_addr("object_pose");
const u16 kDirection = kit::guest_addr("object_direction");
const u16 kSpeed = kit::guest_addr("move_speed");
const u16 kSubpixel = kit::guest_addr("move_subpixel");
const u16 kVerticalSpeed = kit::guest_addr("motion_speed");
const u16 kObjectFlags = kit::guest_addr("pose_object_flags");
const u16 kExitHeld = kit::guest_addr("scripted_input_armed");
const u16 kEntryMode = kit::guest_addr("entry_motion_mode");
const u16 kObjectY = kit::guest_addr("object_y");
const u16 kEffects = kit::guest_addr("sound_effect_queue");
const u16 kSpawnCounter = kit::guest_addr("spawn_slot_counter");

constexpr u8 kRight = 0x10, kLeft = 0x20;
constexpr u8 kUploading = 0x02;  // actor_frame_state while an upload runs

class Bank03ActorLogic : public kit::TranslatedTest {
protected:
    Bank03ActorLogic()
        : TranslatedTest(image(), {"actor_logic", "scene17_poses", "push_poses", "action_timer_pose", "exit_poses",
                                   "action_byte_poses", "forced_move_poses", "air_pose", "panel_and_hold_poses",
                                   "knockback_pose", "crouch_poses", "scene16_poses"}) {}
};

// The player's bytes the chain reads; everything else 0.
struct Player {
    // The defaults describe a player standing in scene 1 with no state active, so a test sets just
    // the bytes it is about. Unchanged, they keep sequence 0x2F and move the step from 0x00 to
    // 0x01.
    u8 scene = 0x01, exit = 0, panel = 0, hold = 0, push = 0, timer = 0, action = 0, forced = 0;
    u8 vertical = 0, vertical_at_start = 0, state = 0, knockback = 0, climb = 0, crouch = 0;
    u8 stored_speed = 0, pose = 0, direction = 0, speed = 0, vertical_speed = 0;
    u8 object_flags = 0, exit_held = 0, entry_mode = 0, y = 0x40;
    // The frame state starts at a value other than 0x80. A row that ends on kUploading therefore
    // staged no frame, and one that ends on 0x80 staged one during the call.
    u8 shown = 0x2F, step = 0x00, frame_state = kUploading;
};

// Writes a complete starting state, defaults included, so nothing left from an earlier state in
// these bytes can decide a result. Work RAM bank 1 is mapped first because a write to
// 0xD000-0xDFFF lands in whichever bank is selected.
void put(gb_context* c, const Player& p) {
    kit::map_wram_bank(c, 1);
    kit::bus_write(c, kScene, p.scene);
    kit::bus_write(c, kExit, p.exit);
    kit::bus_write(c, kPanel, p.panel);
    kit::bus_write(c, kHold, p.hold);
    kit::bus_write(c, kPush, p.push);
    kit::bus_write(c, kTimer, p.timer);
    kit::bus_write(c, kAction, p.action);
    kit::bus_write(c, kForced, p.forced);
    kit::bus_write(c, kVertical, p.vertical);
    kit::bus_write(c, kVerticalAtStart, p.vertical_at_start);
    kit::bus_write(c, kPlayerState, p.state);
    kit::bus_write(c, kKnockback, p.knockback);
    kit::bus_write(c, kClimb, p.climb);
    kit::bus_write(c, kCrouch, p.crouch);
    kit::bus_write(c, kStoredSpeed, p.stored_speed);
    kit::bus_write(c, kPose, p.pose);
    kit::bus_write(c, kDirection, p.direction);
    kit::bus_write(c, kSpeed, p.speed);
    // Not zero on purpose: the check at the end of an action expects 0 here and would prove
    // nothing if it started at 0.
    kit::bus_write(c, kSubpixel, 0x0C);
    kit::bus_write(c, kVerticalSpeed, p.vertical_speed);
    kit::bus_write(c, kObjectFlags, p.object_flags);
    kit::bus_write(c, kExitHeld, p.exit_held);
    kit::bus_write(c, kEntryMode, p.entry_mode);
    // A 16-bit write of an 8-bit field, so the high byte becomes 0. A test that needs a larger y
    // has to write it again after put.
    kit::bus_write16(c, kObjectY, p.y);
    kit::bus_write(c, kSequence, p.shown);
    kit::bus_write(c, kStep, p.step);
    kit::bus_write(c, guest::actor_frame_state, p.frame_state);
    kit::bus_write(c, kit::guest_addr("attached_object_index"), 0xFF);
    // Zeroing the queue's count means effect() sees just what the run itself queued.
    kit::bus_write(c, kEffects, 0);
}

// The effect queued last, 0 when none.
u8 effect(const gb_context* t) {
    // The first byte of the queue is the count and the entries follow it, so the count is also the
    // offset of the last entry. With a count of 1 the effect is read from kEffects + 1.
    return kit::ram(t, kEffects) == 0 ? 0 : kit::ram(t, static_cast<u16>(kEffects + kit::ram(t, kEffects)));
}

// One call of the selector: the state before it and the three bytes expected after it. The extra
// check is optional; an empty one is tested for and skipped.
struct Row {
    const char* name;
    Player player;
    u8 sequence, step, frame_state;
    kit::Check also = {};
};

void run_rows(const std::vector<Row>& rows) {
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = kActorLogic;
        k.spans = {"actor_logic"};
        k.max_interpreted_share = 0.6;  // bank 1's movement state through the far call
        // The row is captured by value, so a case stays valid whatever happens to the vector it
        // came from.
        k.setup = [r](gb_context* c) { put(c, r.player); };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kSequence), r.sequence);
            EXPECT_EQ(kit::ram(t, kStep), r.step);
            EXPECT_EQ(kit::ram(t, guest::actor_frame_state), r.frame_state);
            if (r.also) r.also(t);
        };
        cases.push_back(k);
    }
    // The entry 0x67D6 is in the switchable ROM window, so the cases have to be run with bank 3
    // mapped.
    kit::run_cases(image(), cases, kit::from_rom_bank(3));
}

// Takes a copy, so the same base player can serve a row with a staged frame and one without.
Player staged(Player p) {
    p.frame_state = 0x80;
    return p;
}

// Applies a change to a default Player so that a row names just the fields that matter. The
// parameter is a plain function pointer, so the lambdas passed here cannot capture anything.
Player with(void (*change)(Player&)) {
    Player p;
    change(p);
    return p;
}

// The chain's order: scene 0x17 before everything, the exit before the
// states, and so on; a staged frame (0x80) stops the states that wait for
// it; the sequences each state picks.
TEST_F(Bank03ActorLogic, ChainPicksTheFirstStateThatHolds) {
    // A landing queues effect 4, so an empty queue shows that the chain never reached the landing,
    // even where vertical_at_start is 0x20.
    const auto no_effect = [](gb_context* t) { EXPECT_EQ(effect(t), 0); };
    // Rows about order make two or more states hold at once, and the sequence tells which won.
    // With the panel flag 1 and the hold at 0x02, 0x1E means the panel was tested first, since the
    // hold alone would give 0x1B.
    run_rows({
        {"scene 0x17 first, over an exit, the panel, a push and a landing",
         with([](Player& p) {
             p.scene = 0x17;
             p.exit = 0x85;
             p.panel = 1;
             p.push = 1;
             p.vertical_at_start = 0x20;
         }),
         0x24, 0x00, 0x80, no_effect},
        {"exit before the panel flag", with([](Player& p) {
             p.exit = 0x85;
             p.scene = 0x05;
             p.panel = 1;
         }),
         0x3F, 0x00, 0x80},
        {"panel flag before the hold", with([](Player& p) {
             p.panel = 1;
             p.hold = 0x02;
         }),
         0x1E, 0x00, 0x80},
        {"panel flag with a frame staged: nothing", with([](Player& p) {
             p.panel = 1;
             p.frame_state = 0x80;
         }),
         0x2F, 0x00, 0x80},
        {"hold bit 1: 0x1B back on step 0", with([](Player& p) {
             p.hold = 0x02;
             p.push = 1;
             p.shown = 0x1B;
             p.step = 0x21;
         }),
         0x1B, 0x00, kUploading},
        {"hold bit 0 only: not held", with([](Player& p) { p.hold = 0x01; }), 0x2F, 0x01, kUploading},
        {"hold with a frame staged: nothing", with([](Player& p) {
             p.hold = 0x02;
             p.shown = 0x1B;
             p.step = 0x21;
             p.frame_state = 0x80;
         }),
         0x1B, 0x21, 0x80},
        {"push before the timer", with([](Player& p) {
             p.push = 1;
             p.timer = 0x3C;
         }),
         0x1F, 0x00, 0x80},
        {"timer: 0x35 on step 0", with([](Player& p) {
             p.timer = 0x3C;
             p.action = 1;
         }),
         0x35, 0x00, 0x80},
        {"timer, 0x35 shown: kept where it is", with([](Player& p) {
             p.timer = 0x3C;
             p.shown = 0x35;
             p.step = 0x21;
         }),
         0x35, 0x21, kUploading},
        {"timer with a frame staged: nothing", with([](Player& p) {
             p.timer = 0x3C;
             p.frame_state = 0x80;
         }),
         0x2F, 0x00, 0x80},
        {"action byte before the forced move", with([](Player& p) {
             p.action = 1;
             p.forced = 0x10;
         }),
         0x22, 0x00, 0x80},
        {"forced move before scene 0x16", with([](Player& p) {
             p.forced = 0x10;
             p.scene = 0x16;
         }),
         0x37, 0x00, 0x80},
        {"scene 0x16 on the ground: 0x2A, before a landing", with([](Player& p) {
             p.scene = 0x16;
             p.vertical_at_start = 0x20;
         }),
         0x2A, 0x00, 0x80, no_effect},
        {"scene 0x16 in the air: 0x1D by the vertical step", with([](Player& p) {
             p.scene = 0x16;
             p.vertical = 0x10;
             p.vertical_speed = 0x20;
         }),
         0x1D, 0x00, 0x80},
        {"landing: effect 4, 0x1B staged", with([](Player& p) { p.vertical_at_start = 0x20; }), 0x1B, 0x00, 0x80,
         [](gb_context* t) { EXPECT_EQ(effect(t), 4); }},
        {"landing as a life is lost: effect 4, then 0x15 on step 1",
         with([](Player& p) {
             // Both rows with state 1 end on 0x15, but this one on step 1 and the rising one on
             // step 0. The queued 4 shows that the landing was handled and the chain still went on
             // to the lost life.
             p.vertical_at_start = 0x20;
             p.state = 1;
         }),
         0x15, 0x10, 0x80, [](gb_context* t) { EXPECT_EQ(effect(t), 4); }},
        {"losing a life while rising: 0x15 on step 0", with([](Player& p) {
             p.state = 1;
             p.vertical = 0x10;
         }),
         0x15, 0x00, 0x80, no_effect},
        {"losing a life, 0x16 first selected: not stepped", with([](Player& p) { p.state = 2; }), 0x16, 0x00, 0x80,
         [](gb_context* t) { EXPECT_EQ(kit::ram(t, kPlayerState), 2); }},
        {"knock-back before climbing", with([](Player& p) {
             // Climb 5 alone gives 0x36, as the next row shows, so 0x18 can only come from the
             // knock-back. Speed 0x0A puts that pose on step 2.
             p.knockback = 5;
             p.speed = 0x0A;
             p.climb = 5;
         }),
         0x18, 0x20, 0x80},
        {"climbing 5 before the air: the pick's 0x36", with([](Player& p) {
             p.climb = 5;
             p.vertical = 0x10;
         }),
         0x36, 0x00, 0x80},
        {"in the air: 0x19 by the vertical step", with([](Player& p) {
             // The vertical speed sets the step of 0x19: 0x10 while falling gives step 3 here, and
             // 0x05 while rising gives step 2 in the next row.
             p.vertical = 0x20;
             p.vertical_speed = 0x10;
         }),
         0x19, 0x30, 0x80},
        {"in the air before the crouch phases", with([](Player& p) {
             p.vertical = 0x10;
             p.vertical_speed = 0x05;
             p.crouch = 3;
         }),
         0x19, 0x20, 0x80},
        {"the landing pose running: it steps", with([](Player& p) {
             // From 0x10 to 0x11 the pose stays within step 1, so no new frame is staged and the
             // frame state keeps its starting value.
             p.shown = 0x1B;
             p.step = 0x10;
         }),
         0x1B, 0x11, kUploading},
        {"the landing pose in state 5: the ground poses", with([](Player& p) {
             // 0x31 is the last frame of 0x1B, yet state 5 does not wait for the wrap: the ground
             // pose 0x2D replaces it from step 0.
             p.shown = 0x1B;
             p.step = 0x31;
             p.pose = 5;
             p.stored_speed = 1;
         }),
         0x2D, 0x00, 0x80},
        {"standing", Player{}, 0x2F, 0x01, kUploading},
        {"moving", with([](Player& p) {
             p.stored_speed = 1;
             p.speed = 0x20;
         }),
         0x39, 0x00, 0x80},
    });
}

// The handlers' own cases: the exit by scene and height, the push's end, the
// action byte's steps, the forced move's phases, the knock-back's step by
// speed, the landing pose's end with the chain run again.
TEST_F(Bank03ActorLogic, HandlersPickTheirSequencesAndSteps) {
    // The default height 0x40 is below the limit of 0x68, so a row that gives no y tests the scene
    // alone. In scene 6 the limit is pinned from both sides: 0x67 gives 0x3F and 0x68 gives 0x38.
    const auto exit_in = [](u8 scene, u8 y = 0x40) {
        Player p;
        p.exit = 0x81;
        p.scene = scene;
        p.y = y;
        return p;
    };
    // Scene 6 at the default height would give 0x3F, so the 0x40 expected for this player comes
    // from exit_held.
    Player held = exit_in(0x06);
    held.exit_held = 1;
    // Copied after exit_held is set, so it differs from held just in what is already shown. From
    // 0x21 the step goes straight to 0x30 with no frame staged, where ordinary stepping would move
    // the counter first.
    Player held_shown = held;
    held_shown.shown = 0x40;
    held_shown.step = 0x21;
    // Mode 3 gives 0x17 in scene 6, while mode 1 depends on the scene: 0x13 gives 0x17 and 0x14
    // gives 0x40.
    auto entry = [&exit_in](u8 mode, u8 scene) {
        Player p = exit_in(scene);
        p.entry_mode = mode;
        return p;
    };
    // Speed 0 holds the idle pose on step 0 but not on a later step. 0x01 stays at 0x01 when still
    // and goes to 0x10 when moving, while 0x11 goes on to 0x20 even at speed 0.
    auto scene17 = [](u8 step, u8 speed) {
        Player p;
        p.scene = 0x17;
        p.shown = 0x24;
        p.step = step;
        p.speed = speed;
        return p;
    };
    // Push 3 ends on reaching step 3, not when the sequence wraps. With four calls a step, 0x23
    // goes to 0x30 and clears the state, while 0x13 goes to 0x20 and leaves it at 3.
    auto push = [](u8 state, u8 shown = 0x2F, u8 step = 0x00) {
        Player p;
        p.push = state;
        p.shown = shown;
        p.step = step;
        return p;
    };
    // The returned check holds its own copy of v. A reference would dangle, because the parameter
    // is gone by the time the check runs.
    auto push_state_is = [](u8 v) { return [v](gb_context* t) { EXPECT_EQ(kit::ram(t, kPush), v); }; };
    run_rows({
        {"exit in scene 5: 0x3F", exit_in(0x05), 0x3F, 0x00, 0x80},
        {"exit in scene 0x1C: 0x3F", exit_in(0x1C, 0x70), 0x3F, 0x00, 0x80},
        {"exit in scene 6 above 0x68: 0x3F", exit_in(0x06, 0x67), 0x3F, 0x00, 0x80},
        {"exit in scene 6 at 0x68: 0x38 from step 1 frame 2", exit_in(0x06, 0x68), 0x38, 0x12, 0x80},
        {"exit in scene 0 at 0x68: 0x38", exit_in(0x00, 0x68), 0x38, 0x12, 0x80},
        {"exit in scene 0x1D at 0x68: 0x38", exit_in(0x1D, 0x68), 0x38, 0x12, 0x80},
        {"exit with a frame staged: nothing", staged(exit_in(0x05)), 0x2F, 0x00, 0x80},
        {"exit in scene 0x12: 0x38 whatever the height", exit_in(0x12, 0x10), 0x38, 0x12, 0x80},
        {"exit held: 0x40 selected, on step 0", held, 0x40, 0x00, 0x80},
        {"exit held, 0x40 shown: step 3 frame 0", held_shown, 0x40, 0x30, kUploading},
        {"entry mode 3: 0x17", entry(3, 0x06), 0x17, 0x00, 0x80},
        {"entry mode 1 in scene 0x13: 0x17", entry(1, 0x13), 0x17, 0x00, 0x80},
        {"entry mode 1 in scene 0x14: 0x40", entry(1, 0x14), 0x40, 0x00, 0x80},
        {"scene 0x17 still, idle on step 1: it steps on", scene17(0x11, 0), 0x24, 0x20, 0x80},
        {"scene 0x17 still, idle on step 0: nothing", scene17(0x01, 0), 0x24, 0x01, kUploading},
        {"scene 0x17, idle on step 0, moving: it steps", scene17(0x01, 0x08), 0x24, 0x10, 0x80},
        {"push 2: 0x20", push(2), 0x20, 0x00, 0x80, push_state_is(2)},
        {"push 3: 0x21", push(3), 0x21, 0x00, 0x80, push_state_is(3)},
        // 0x21 is the image's sequence of four calls a step.
        {"push 3, 0x21 reaching step 3: the push ends", push(3, 0x21, 0x23), 0x21, 0x30, 0x80, push_state_is(0)},
        {"push 3, 0x21 reaching step 2: on", push(3, 0x21, 0x13), 0x21, 0x20, 0x80, push_state_is(3)},
        {"push 3, 0x21 within step 2: on", push(3, 0x21, 0x21), 0x21, 0x22, kUploading, push_state_is(3)},
        {"push 1, 0x1F shown: it steps", push(1, 0x1F, 0x00), 0x1F, 0x01, kUploading, push_state_is(1)},
    });

    // Both vertical bytes start at 0x10 and the speed at 0x33, so the checks can tell a value that
    // was cleared from one that was left alone.
    auto action = [](u8 value, u8 shown, u8 step) {
        Player p;
        p.action = value;
        p.shown = shown;
        p.step = step;
        p.vertical = 0x10;
        p.vertical_at_start = 0x10;
        p.speed = 0x33;
        return p;
    };
    // The two bytes are expected to change together. Selecting 0x22 leaves them at 0x10; a call
    // that finds 0x22 already shown clears both, unless a staged frame holds it up.
    auto vertical_is = [](u8 v) {
        return [v](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kVertical), v);
            EXPECT_EQ(kit::ram(t, kVerticalAtStart), v);
        };
    };
    // The action, the speed and the subpixel byte all start above 0, so three zeros show that the
    // end of the action wrote each of them. Step 14 ends it on either frame, 0xE0 or 0xE1.
    auto ended = [](gb_context* t) {
        EXPECT_EQ(kit::ram(t, kAction), 0);
        EXPECT_EQ(kit::ram(t, kSpeed), 0);
        EXPECT_EQ(kit::ram(t, kSubpixel), 0);
    };
    // The high nibble chooses the phase, so 0x1F behaves as 0x10. A wrap from 0x31 turns 0x20 into
    // 0x30 and ends 0x10 and 0x40. Phase 0x30 goes by speed instead: 0 moves it to 0x40, 0x0F
    // shows 0x29 and 0x10 shows 0x28.
    auto forced = [](u8 value, u8 speed, u8 shown = 0x2F, u8 step = 0x00) {
        Player p;
        p.forced = value;
        p.speed = speed;
        p.shown = shown;
        p.step = step;
        return p;
    };
    auto forced_is = [](u8 v) { return [v](gb_context* t) { EXPECT_EQ(kit::ram(t, kForced), v); }; };
    // The speed alone sets the step, with rows on both sides of each limit: 0x1A gives step 0,
    // 0x12 to 0x19 step 1, 0x0A to 0x11 step 2, and 0x09 step 3. A frame is staged when the
    // sequence or step changes, so 0x20 at speed 0x0A stages nothing.
    auto knockback = [](u8 speed, u8 shown = 0x2F, u8 step = 0x00) {
        Player p;
        p.knockback = 3;
        p.speed = speed;
        p.shown = shown;
        p.step = step;
        return p;
    };
    // 0x31 is the second frame of the fourth step, so the next call wraps. The chain then runs
    // again in that same call, which is why the standing pose is expected at 0x01 and not at 0x00.
    Player landing_end;
    landing_end.shown = 0x1B;
    landing_end.step = 0x31;
    Player landing_end_moving = landing_end;
    landing_end_moving.stored_speed = 1;
    // One above the limit between the two moving poses: 0x20 gives 0x39 elsewhere in these tests,
    // and 0x21 gives 0x26.
    landing_end_moving.speed = 0x21;
    Player landing_end_staged = landing_end;
    landing_end_staged.frame_state = 0x80;
    run_rows({
        {"action 1, 0x22 selected: the vertical state kept", action(1, 0x2F, 0x00), 0x22, 0x00, 0x80,
         vertical_is(0x10)},
        {"action 1, 0x22 shown: steps, the vertical state cleared", action(1, 0x22, 0x00), 0x22, 0x01, kUploading,
         vertical_is(0)},
        {"action 2: 0x23", action(2, 0x2F, 0x00), 0x23, 0x00, 0x80, vertical_is(0x10)},
        {"action 1 with a frame staged: nothing", staged(action(1, 0x22, 0x00)), 0x22, 0x00, 0x80,
         vertical_is(0x10)},
        {"action 1 on step 14: the end, 0x2F", action(1, 0x22, 0xE0), 0x2F, 0x00, 0x80, ended},
        {"action 2 on step 14: the end", action(2, 0x23, 0xE1), 0x2F, 0x00, 0x80, ended},
        {"forced 0x20: 0x27", forced(0x20, 0), 0x27, 0x00, 0x80, forced_is(0x20)},
        {"forced 0x20, 0x27 wrapping: 0x30", forced(0x20, 0, 0x27, 0x31), 0x27, 0x00, 0x80, forced_is(0x30)},
        {"forced 0x10, 0x37 wrapping: off, speed 0", forced(0x1F, 0x33, 0x37, 0x31), 0x37, 0x00, 0x80,
         [](gb_context* t) {
             EXPECT_EQ(kit::ram(t, kForced), 0);
             EXPECT_EQ(kit::ram(t, kSpeed), 0);
         }},
        {"forced 0x30 at speed 0: 0x40, 0x2B selected", forced(0x30, 0), 0x2B, 0x00, 0x80, forced_is(0x40)},
        {"forced 0x30 at speed 0x0F: 0x29", forced(0x30, 0x0F), 0x29, 0x00, 0x80, forced_is(0x30)},
        {"forced 0x30 at speed 0x10: 0x28", forced(0x30, 0x10), 0x28, 0x00, 0x80, forced_is(0x30)},
        {"forced 0x40, 0x2B wrapping: off", forced(0x40, 0, 0x2B, 0x31), 0x2B, 0x00, 0x80, forced_is(0)},
        {"forced 0x50: nothing", forced(0x50, 0), 0x2F, 0x00, kUploading, forced_is(0x50)},
        {"knock-back at 0x1A: step 0", knockback(0x1A), 0x18, 0x00, 0x80},
        {"knock-back at 0x19: step 1", knockback(0x19), 0x18, 0x10, 0x80},
        {"knock-back at 0x12: step 1", knockback(0x12), 0x18, 0x10, 0x80},
        {"knock-back at 0x11: step 2", knockback(0x11), 0x18, 0x20, 0x80},
        {"knock-back at 0x0A: step 2", knockback(0x0A), 0x18, 0x20, 0x80},
        {"knock-back at 0x09: step 3", knockback(0x09), 0x18, 0x30, 0x80},
        {"knock-back shown, the same step: no frame staged", knockback(0x0A, 0x18, 0x20), 0x18, 0x20, kUploading},
        {"knock-back shown, another step: staged", knockback(0x09, 0x18, 0x23), 0x18, 0x30, 0x80},
        {"the landing pose ends: 0x2F, counter on", landing_end, 0x2F, 0x01, 0x80},
        {"the landing pose ends, moving: the moving pose at once", landing_end_moving, 0x26, 0x00, 0x80},
        {"the landing pose with a frame staged: nothing", landing_end_staged, 0x1B, 0x31, 0x80},
    });
}

// The landing pose's last frame through 0x34FF, instruction by instruction
// against the interpreter: the wrap, 0x2F written, the chain again and the
// moving pose through bank 1's movement state, the counters and the frame
// lookup.
TEST_F(Bank03ActorLogic, LandingEndThroughThePlayerUpdateInLockstep) {
    kit::RoutineCall call;
    call.entry = kPlayerUpdate;
    call.spans = {"player_frame", "actor_logic", "select_moving_anim", "frame_id_lookup"};
    call.max_interpreted_share = 0.2;  // the far call's bank switch into bank 1
    call.setup = [](gb_context* c) {
        Player p;
        p.shown = 0x1B;
        p.step = 0x31;
        p.stored_speed = 1;
        p.speed = 0x20;
        // The home update at 0x34FF can be reached from any bank, but its caller runs in bank 1.
        // Mapping that bank here lets the last check show that the update gives it back after
        // using bank 3.
        kit::map_rom_bank(c, 1);
        put(c, p);
    };
    kit::run_routine_lockstep(image(), call, [](gb_context* t) {
        // Speed 0x20 is still on the slower side, so the moving pose is 0x39; the faster one would
        // be 0x26.
        EXPECT_EQ(kit::ram(t, kSequence), 0x39);
        EXPECT_EQ(kit::ram(t, kStep), 0x00);
        EXPECT_EQ(kit::mapped_rom_bank(t), 1u);
    });
}

// ------------------------------------------------- frames through 0x34FF

// Two machines calling the home player update from bank 1 once a frame, as
// the level does; between frames the staging takes a staged frame (0x80 to
// 1) and the next frame's start copies the vertical state.
class Frames {
public:
    // Boots the pair and writes the same player into both machines, so a later difference can only
    // come from the frames. The count mark is taken last and leaves the boot out of counted().
    // After a failed boot neither the player nor the mark is set.
    explicit Frames(const Player& p) {
        call_.entry = kPlayerUpdate;
        call_.spans = {"player_frame", "actor_logic"};
        ok_ = kit::boot_pair(image(), call_, run_);
        if (!ok_) return;
        for (gb_context* m : {t(), run_.interpreted.get()}) {
            kit::map_rom_bank(m, 1);
            put(m, p);
        }
        from_ = kit::mark(t());
    }
    // Tests assert this before the first frame, because frame() does not check it again. It is
    // also false when run_ lists a span as off.
    bool ok() const { return ok_ && run_.spans_off.empty(); }
    gb_context* t() { return run_.translated.get(); }
    // One frame; the change is made on both machines first.
    ::testing::AssertionResult frame(void (*change)(gb_context*) = nullptr) {
        const kit::BreakpointOn breakpoint;
        for (gb_context* m : {t(), run_.interpreted.get()}) {
            // This stands in for the upload that the update does not do itself. A frame left at
            // 0x80 would stop the states that wait for it, and their poses would never advance.
            if (kit::ram(m, guest::actor_frame_state) == 0x80) kit::bus_write(m, guest::actor_frame_state, 1);
            // Copied before the change is applied, so a test can still override the value for this
            // one frame. The next frame copies it afresh.
            kit::bus_write(m, kVerticalAtStart, kit::ram(m, kVertical));
            if (change) change(m);
            // A machine that does not return fails the frame at once, since comparing one finished
            // and one unfinished machine would say nothing useful.
            if (!kit::run_to_return(m, call_, image().return_trap))
                return ::testing::AssertionFailure() << "no return";
        }
        // The comparison comes after both machines have run; an empty text means that they agree.
        const std::string d = kit::machine_difference_of(t(), run_.interpreted.get());
        if (!d.empty()) return ::testing::AssertionFailure() << d;
        return ::testing::AssertionSuccess();
    }
    u8 sequence() { return kit::ram(t(), kSequence); }
    u8 step() { return kit::ram(t(), kStep); }
    kit::Counted counted() { return kit::since(from_, t()); }

private:
    kit::RoutineCall call_;
    kit::RoutineRun run_;
    kit::CountMark from_;
    // Stays false until the boot succeeds, so an early return from the constructor needs no
    // clean-up.
    bool ok_ = false;
};

// A landing queues effect 4 and stages 0x1B; its four steps of two frames
// play once, and the frame it wraps on shows 0x2F (standing, its counter
// already on) or, while the stored speed is not 0, the moving pose.
TEST_F(Bank03ActorLogic, LandingPlaysOnceThenTheGroundPose) {
    for (bool moving : {false, true}) {
        SCOPED_TRACE(moving ? "moving" : "standing");
        Player p;
        p.shown = 0x19;
        p.step = 0x20;
        p.vertical_at_start = 0x20;
        p.stored_speed = moving ? 1 : 0;
        p.speed = 0x30;
        Frames f(p);
        ASSERT_TRUE(f.ok());
        // The 0x20 has to be written again here: frame() has just copied the vertical state, which
        // is 0, over the value from put, and without it there would be no landing.
        ASSERT_TRUE(f.frame([](gb_context* m) { kit::bus_write(m, kVerticalAtStart, 0x20); }));
        EXPECT_EQ(effect(f.t()), 4);
        EXPECT_EQ(f.sequence(), 0x1B);
        EXPECT_EQ(f.step(), 0x00);
        // Frame 1 selected the pose at 0x00. The seven calls that follow go through 0x01, 0x10,
        // 0x11, 0x20, 0x21 and 0x30 to 0x31, so the ninth frame is the one that wraps.
        for (int n = 2; n <= 8; ++n) {
            ASSERT_TRUE(f.frame()) << "frame " << n;
            EXPECT_EQ(f.sequence(), 0x1B) << "frame " << n;
        }
        EXPECT_EQ(f.step(), 0x31);
        ASSERT_TRUE(f.frame());
        EXPECT_EQ(f.sequence(), moving ? 0x26 : 0x2F);
        EXPECT_EQ(f.step(), moving ? 0x00 : 0x01);
        // This reads the queue's count and not an entry, so a second effect of any kind during the
        // nine frames would fail here.
        EXPECT_EQ(kit::ram(f.t(), kEffects), 1) << "one effect in nine frames";
        const kit::Counted counted = f.counted();
        EXPECT_LT(counted.interpreted_share(), 0.2);
        std::printf("[ share    ] nine frames of a landing (%s): %llu native, %llu interpreted (%.1f%% native)\n",
                    moving ? "moving" : "standing", static_cast<unsigned long long>(counted.native_total),
                    static_cast<unsigned long long>(counted.interpreted), 100.0 * (1.0 - counted.interpreted_share()));
    }
}

// Losing a life: 0x16 is selected on the first frame, plays its four steps
// once, and the frame it wraps on puts the player out of play (3).
TEST_F(Bank03ActorLogic, LosingALifePlaysOnceThenOutOfPlay) {
    Player p;
    p.state = 2;
    Frames f(p);
    ASSERT_TRUE(f.ok());
    // The first frame selects 0x16 without stepping it and the next seven reach 0x31. The player
    // state has to stay 2 for all eight, since it changes on the wrap and not on the last frame
    // shown.
    for (int n = 1; n <= 8; ++n) {
        ASSERT_TRUE(f.frame()) << "frame " << n;
        EXPECT_EQ(f.sequence(), 0x16);
        EXPECT_EQ(kit::ram(f.t(), kPlayerState), 2) << "frame " << n;
    }
    EXPECT_EQ(f.step(), 0x31);
    ASSERT_TRUE(f.frame());
    EXPECT_EQ(f.step(), 0x00);
    EXPECT_EQ(kit::ram(f.t(), kPlayerState), 3);
}

// The crouch phases, each sequence offset by the movement state (0, 6 or
// 12): phase 1 plays 1 + v once and becomes 2; phase 2 lasts one frame and
// becomes 3 (no animation call); phase 3 steps 3 + v; phase 4 plays 5 + v
// once and ends (0).
TEST_F(Bank03ActorLogic, CrouchPhasesWithTheirVariants) {
    // Within this test the local type hides the Row used by run_rows.
    struct Row {
        const char* name;
        u8 pose, direction, offset;
    };
    // The offset is added to the base sequences 1, 3 and 5. Facing right in state 3, the phases
    // therefore show 13, 15 and 17, and the three variants never share a number.
    const Row rows[] = {{"state 0", 0, 0, 0}, {"state 3 facing left", 3, kLeft, 6}, {"state 3 facing right", 3, kRight, 12}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Player p;
        p.crouch = 1;
        p.pose = r.pose;
        p.direction = r.direction;
        Frames f(p);
        ASSERT_TRUE(f.ok());
        // One frame selects the sequence, seven step it to 0x31 and the ninth wraps. The phase is
        // already 2 at the end of that ninth frame, while the sequence is still the one from phase
        // 1.
        for (int n = 1; n <= 9; ++n) {
            ASSERT_TRUE(f.frame()) << "frame " << n;
            EXPECT_EQ(f.sequence(), 1 + r.offset);
            EXPECT_EQ(kit::ram(f.t(), kCrouch), n < 9 ? 1 : 2) << "frame " << n;
        }
        ASSERT_TRUE(f.frame());
        EXPECT_EQ(kit::ram(f.t(), kCrouch), 3);
        EXPECT_EQ(f.sequence(), 1 + r.offset) << "phase 2 leaves the sequence";
        // Still the 0x00 left by the wrap. An animation call in phase 2 would have moved it to
        // 0x01.
        EXPECT_EQ(f.step(), 0x00);
        ASSERT_TRUE(f.frame());
        // The first frame of phase 3 only selects the sequence, so the step counter moves on the
        // frame after it.
        EXPECT_EQ(f.sequence(), 3 + r.offset);
        ASSERT_TRUE(f.frame());
        EXPECT_EQ(f.step(), 0x01) << "phase 3 steps";
        EXPECT_EQ(kit::ram(f.t(), kCrouch), 3);
        // Phase 3 goes on until something else changes it, so the test writes 4 itself, on both
        // machines and before the call. That same frame already selects the sequence of phase 4.
        ASSERT_TRUE(f.frame([](gb_context* m) { kit::bus_write(m, kCrouch, 4); }));
        EXPECT_EQ(f.sequence(), 5 + r.offset);
        // The selection was done by the frame above, so these eight are seven steps to 0x31 and
        // the wrap that clears the crouch state.
        for (int n = 1; n <= 8; ++n) ASSERT_TRUE(f.frame()) << "phase 4 frame " << n;
        EXPECT_EQ(f.step(), 0x00);
        EXPECT_EQ(kit::ram(f.t(), kCrouch), 0);
        EXPECT_GT(f.counted().native_in("crouch_poses"), 0u);
        EXPECT_GT(f.counted().native_in("add_anim_variant_offset"), 0u);
    }
}

// Scene 0x17's object pose (six steps of two frames): the object creation
// (0x2167, which counts in spawn_slot_counter) runs once, on step 4's first
// frame, not on its second, at player_y + 4 and
// player_x + 0x14; the pose's wrap clears bit 0 of pose_object_flags.
TEST_F(Bank03ActorLogic, Scene17PoseCreatesOneObjectOnStep4) {
    Player p;
    p.scene = 0x17;
    // Bit 7 is set beside bit 0, so the 0x80 expected at the end shows that just the one bit was
    // cleared.
    p.object_flags = 0x81;
    p.shown = kSixSteps;
    p.step = 0x30;
    Frames f(p);
    ASSERT_TRUE(f.ok());
    // Read from the machine and not assumed to be 0, so the checks are about the change. The
    // expected value is cast to u8 because the counter is a byte and would wrap from 0xFF to 0.
    const u8 counter = kit::ram(f.t(), kSpawnCounter);
    // put does not write the position, so it is set here and stays in memory for the next frame,
    // which creates the object. Both sums carry into the high byte: 0x01FE + 4 = 0x0202 and 0x00F0
    // + 0x14 = 0x0104.
    ASSERT_TRUE(f.frame([](gb_context* m) {
        kit::bus_write16(m, guest::player_y, 0x01FE);
        kit::bus_write16(m, guest::player_x, 0x00F0);
    }));
    EXPECT_EQ(f.step(), 0x31);
    EXPECT_EQ(kit::ram(f.t(), kSpawnCounter), counter) << "no object before step 4";
    ASSERT_TRUE(f.frame());
    EXPECT_EQ(f.step(), 0x40);
    EXPECT_EQ(kit::ram(f.t(), kSpawnCounter), static_cast<u8>(counter + 1));
    EXPECT_EQ(kit::ram16(f.t(), guest::work_position), 0x0202);
    EXPECT_EQ(kit::ram16(f.t(), static_cast<u16>(guest::work_position + 2)), 0x0104);
    ASSERT_TRUE(f.frame());
    EXPECT_EQ(f.step(), 0x41);
    EXPECT_EQ(kit::ram(f.t(), kSpawnCounter), static_cast<u8>(counter + 1)) << "one object a pass";
    // Three calls take 0x41 through 0x50 and 0x51 to the wrap at 0x00.
    for (int n = 0; n < 3; ++n) ASSERT_TRUE(f.frame());
    EXPECT_EQ(f.step(), 0x00);
    EXPECT_EQ(kit::ram(f.t(), kObjectFlags), 0x80) << "bit 0 cleared at the wrap";
    EXPECT_EQ(f.sequence(), kSixSteps);
}

}  // namespace

namespace {

// The action byte's map test at step 11, with a stand-in cell probe
// (04:42EC: notes object_y + map_probe_offset at 0xCB68, returns HL = 0xCB6A,
// the test's cell).
const kit::BuiltImage& probe_image() {
    // Built on first use and kept until the program ends, so the fixture and the cases can share
    // one image by reference.
    static const kit::BuiltImage img =
        player_anim::builder().stand_ins({kit::fixture("door_entry_stand_ins.sm83")}).build();
    return img;
}
constexpr u16 kProbedY = 0xCB68, kCell = 0xCB6A;
const u16 kSolidLow = kit::guest_addr("solid_cell_low");
const u16 kFloorHigh = kit::guest_addr("floor_cell_high");
const u16 kFraction = kit::guest_addr("motion_fraction");

class Bank03ActorMapTest : public kit::TranslatedTest {
protected:
    Bank03ActorMapTest() : TranslatedTest(probe_image(), {"action_byte_poses", "action_map_test"}) {}
};

// 0x23 on step 11 asks the cell 3 below object_y: a cell from solid_cell_low
// to floor_cell_high (both bounds in) lands the player on the next multiple
// of 16 (kept when already one) and moves to step 12 with a frame staged;
// any other cell leaves the step for the next frame. The rounding's carry
// out of the high byte (from 0xFFF5) clears the motion all the same.
TEST_F(Bank03ActorMapTest, CellWithinTheFloorBoundsLandsOnStep12) {
    struct Row {
        const char* name;
        u8 cell;
        u16 y;
        bool lands;
        u16 y_after;
    };
    // The cells sit on both bounds, 0x20 and 0x24, and one outside each, 0x1F and 0x25. The
    // landing heights equal (y + 15) & 0xFFF0: 0x0131 gives 0x0140, 0x0140 stays, and 0xFFF5
    // passes 0xFFFF and becomes 0x0000.
    const Row rows[] = {
        {"the low bound", 0x20, 0x0125, true, 0x0130},   {"the high bound", 0x24, 0x01F5, true, 0x0200},
        {"below the low bound", 0x1F, 0x0125, false, 0x0125}, {"above the high bound", 0x25, 0x0125, false, 0x0125},
        {"on a multiple of 16", 0x22, 0x0140, true, 0x0140},
        {"one past a multiple of 16", 0x22, 0x0131, true, 0x0140},
        {"rounded up across 0x0000", 0x22, 0xFFF5, true, 0x0000},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = kActorLogic;
        k.spans = {"actor_logic", "action_byte_poses", "action_map_test"};
        k.max_interpreted_share = 0.3;  // the stand-in probe
        k.setup = [r](gb_context* c) {
            Player p;
            p.action = 2;
            p.shown = 0x23;
            // Step 11, frame 0. A cell outside the bounds has to leave exactly this value, so that
            // the next frame asks again.
            p.step = 0xB0;
            p.vertical = 0x20;  // falling at 1/16: the jump step at 01:7426 leaves y
            p.vertical_speed = 0x01;
            p.y = static_cast<u8>(r.y);
            put(c, p);
            // put has stored only the low byte of y with a high byte of 0, so the full value has
            // to be written after it.
            kit::bus_write16(c, kObjectY, r.y);
            // Together with the vertical state and speed set above, this gives a landing three
            // values to clear that do not start at 0.
            kit::bus_write(c, kFraction, 0x05);
            kit::bus_write(c, kSolidLow, 0x20);
            kit::bus_write(c, kFloorHigh, 0x24);
            kit::bus_write(c, kCell, r.cell);
        };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kProbedY), static_cast<u8>(r.y + 3)) << "the probe 3 below object_y";
            EXPECT_EQ(kit::ram16(t, kObjectY), r.y_after);
            EXPECT_EQ(kit::ram(t, kSequence), 0x23);
            EXPECT_EQ(kit::ram(t, kStep), r.lands ? 0xC0 : 0xB0);
            EXPECT_EQ(kit::ram(t, guest::actor_frame_state), r.lands ? 0x80 : kUploading);
            if (r.lands) {
                EXPECT_EQ(kit::ram(t, kVertical), 0);
                EXPECT_EQ(kit::ram(t, kVerticalSpeed), 0);
                EXPECT_EQ(kit::ram(t, kFraction), 0);
            }
            // Landing moves the pose to step 12 but does not end the action, so the byte stays 2
            // in each row.
            EXPECT_EQ(kit::ram(t, kAction), 2);
            if (!r.lands) EXPECT_NE(kit::ram(t, kVerticalSpeed), 0) << "the map test alone clears it";
        };
        cases.push_back(k);
    }
    kit::run_cases(probe_image(), cases, kit::from_rom_bank(3));
}

}  // namespace
