// The player's ground poses of bank 3: select_moving_anim (03:6C0E),
// select_standing_anim (03:6C7D) and add_anim_variant_offset (03:6BB5),
// each asking bank 1's movement state (surface_speed_class, 01:65A4) through
// the home far call 0x34DA, with the real animation primitives and home step.
// Tables of cases against the interpreter, checked for the sequence and
// step chosen; one moving and one standing frame in lockstep.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/player_anim_image.h"
#include "support/routine_cases.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

using namespace player_anim;

namespace {

// Sets up the player's bytes, runs one pose routine and looks at the animation it chose. A Player
// holds the inputs; put writes them to guest memory, and run_pose_rows turns rows of inputs and
// expected results into cases for the moving and standing routines. The offset routine returns its
// result in registers, so its test builds its own cases around the same put. The lockstep tests
// reuse put for a single frame each.
constexpr u16 kMoving = 0x6C0E, kStanding = 0x6C7D, kOffset = 0x6BB5;
const u16 kSequence = kit::guest_addr("anim_sequence");
const u16 kStep = kit::guest_addr("anim_step");
const u16 kPose = kit::guest_addr("object_pose");
const u16 kDirection = kit::guest_addr("object_direction");
const u16 kMoveFlags = kit::guest_addr("player_move_flags");
const u16 kSpeed = kit::guest_addr("object_state");
const u16 kSlowRun = kit::guest_addr("slow_run_threshold");
const u16 kGuard = kit::guest_addr("scene_advance_guard");
const u16 kCrouch = kit::guest_addr("crouch_state");

// Direction matters in these rows for poses 3 and 4, which mirror each other: 3 facing right and 4
// facing left give one animation, 3 facing left and 4 facing right the other.
constexpr u8 kRight = 0x10, kLeft = 0x20;
// Bank 1's share of a call: the far call's bank switch.
constexpr double kStandInShare = 0.6;

class Bank03GroundPoses : public kit::TranslatedTest {
protected:
    Bank03GroundPoses()
        : TranslatedTest(image(), {"select_moving_anim", "select_standing_anim", "add_anim_variant_offset",
                                   "select_actor_anim"}) {}
};

// The player's bytes a pose reads.
struct Player {
    // All zero means no movement state, no braking and speed 0, so a row names only the bytes that
    // steer its choice.
    u8 pose = 0, direction = 0, move_flags = 0, speed = 0, slow_run = 0, guard = 0, crouch = 0;
    // The animation already on show and its step byte, with the step in the high nibble and the
    // frame counter in the low one. No row of the moving test expects 0x2F, so with this default a
    // changed sequence proves that the routine chose one.
    u8 shown = 0x2F, step = 0x00;
};

// Writes each byte of the Player for every case, defaults included, so nothing carries over from
// the case before. ROM bank 3 is mapped because the three entries lie in the switchable window.
void put(gb_context* c, const Player& p) {
    kit::map_rom_bank(c, 3);
    kit::map_wram_bank(c, 1);
    kit::bus_write(c, kPose, p.pose);
    kit::bus_write(c, kDirection, p.direction);
    kit::bus_write(c, kMoveFlags, p.move_flags);
    kit::bus_write(c, kSpeed, p.speed);
    kit::bus_write(c, kSlowRun, p.slow_run);
    kit::bus_write(c, kGuard, p.guard);
    kit::bus_write(c, kCrouch, p.crouch);
    kit::bus_write(c, kSequence, p.shown);
    kit::bus_write(c, kStep, p.step);
    // A marker that differs from the 0x80 of a staged frame; if it is still 0x02 afterwards, no
    // new frame was staged.
    kit::bus_write(c, guest::actor_frame_state, 0x02);
}

struct PoseRow {
    const char* name;
    Player player;
    u8 sequence, step;
    // Needed where the sequence stays the same and a frame is staged all the same: 0x26 going from
    // 0x01 to 0x10 ends step 0 and begins step 1.
    bool step_ended = false;  // the home step ended a step: a new frame is staged
};

// Runs each row from the given entry and compares sequence, step and frame state. Pass asks_state
// as false for rows that must not consult the movement state; otherwise the case would demand that
// surface_speed_class ran.
void run_pose_rows(u16 entry, const char* routine, const std::vector<PoseRow>& rows, bool asks_state = true) {
    std::vector<kit::Case> cases;
    for (const PoseRow& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = entry;
        k.spans = {routine, "select_actor_anim"};
        // Asked: the movement state ran, natively.
        if (asks_state) k.spans.push_back("surface_speed_class");
        k.max_interpreted_share = kStandInShare;
        k.setup = [r](gb_context* c) { put(c, r.player); };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kSequence), r.sequence);
            EXPECT_EQ(kit::ram(t, kStep), r.step);
            // A frame is staged when the sequence changes or a step runs out. Braking with 0x2C
            // already shown moves the step byte from 0x35 to 0x10 and still expects 0x02, since
            // setting the step for the speed is neither of these.
            const bool staged = r.sequence != r.player.shown || r.step_ended;
            EXPECT_EQ(kit::ram(t, guest::actor_frame_state), staged ? 0x80 : 0x02);
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(3));
}

// The default speed 0x20 would by itself pick 0x39, which no row built here expects, so these rows
// also show that the movement state comes before the speed.
Player moving(u8 pose, u8 direction, u8 speed = 0x20) {
    Player p;
    p.pose = pose;
    p.direction = direction;
    p.speed = speed;
    return p;
}

// Pose 0 gives no movement state, which lets the braking flag decide. The speed then sets the
// step: below 8 it is 2, from 8 to 0x0F it is 1, from 0x10 on it is 0, stored in the high nibble
// as 0x20, 0x10 and 0x00.
Player braking(u8 speed, u8 shown = 0x2F, u8 step = 0x00) {
    Player p;
    p.move_flags = 2;
    p.speed = speed;
    p.shown = shown;
    p.step = step;
    return p;
}

// With neither a state nor braking, only the speed is left to decide. A nonzero slow_run moves the
// change from 0x39 to 0x26 down from 0x21 to 0x12, so the rows test the value on each side of both
// limits.
Player by_speed(u8 speed, u8 slow_run, u8 shown = 0x2F, u8 step = 0x00) {
    Player p;
    p.speed = speed;
    p.slow_run = slow_run;
    p.shown = shown;
    p.step = step;
    return p;
}

// The movement state picks 0x3D, 0x3B, 0x2D (a running one steps); with no
// state braking shows 0x2C at the step of the speed, else the speed picks
// 0x39 or 0x26 at 0x21, or at 0x12 while slow_run_threshold is set.
TEST_F(Bank03GroundPoses, MovingPoseFollowsStateBrakingAndSpeed) {
    // Same speed as the plain 0x20 row but with the guard byte set; both must give 0x39 at step
    // 0x00.
    Player guarded = by_speed(0x20, 0);
    guarded.guard = 1;
    Player running = moving(5, 0);
    // State 5 picks the sequence already shown, so it runs on and its counter goes from 0x00 to
    // 0x01; a newly chosen sequence would begin at 0x00 instead.
    running.shown = 0x2D;
    running.step = 0x00;
    run_pose_rows(kMoving, "select_moving_anim",
                  {
                      {"state 3 right: 0x3D", moving(3, kRight), 0x3D, 0x00},
                      {"state 3 left: 0x3B", moving(3, kLeft), 0x3B, 0x00},
                      {"state 4 left: 0x3D", moving(4, kLeft), 0x3D, 0x00},
                      {"state 4 right: 0x3B", moving(4, kRight), 0x3B, 0x00},
                      {"state 6: 0x2D", moving(6, kRight), 0x2D, 0x00},
                      {"state 5 running: one step", running, 0x2D, 0x01},
                      {"braking at 7: step 2", braking(7), 0x2C, 0x20},
                      {"braking at 8: step 1", braking(8), 0x2C, 0x10},
                      {"braking at 0x0F: step 1", braking(0x0F), 0x2C, 0x10},
                      {"braking at 0x10: step 0", braking(0x10), 0x2C, 0x00},
                      {"braking, running, at 8: step 1", braking(8, 0x2C, 0x35), 0x2C, 0x10},
                      {"speed 0x20: 0x39", by_speed(0x20, 0), 0x39, 0x00},
                      {"speed 0x21: 0x26", by_speed(0x21, 0), 0x26, 0x00},
                      {"slow run, 0x11: 0x39", by_speed(0x11, 1), 0x39, 0x00},
                      {"slow run, 0x12: 0x26", by_speed(0x12, 1), 0x26, 0x00},
                      {"0x26 running: one step", by_speed(0x30, 0, 0x26, 0x01), 0x26, 0x10, true},
                      {"guard set: the same pose", guarded, 0x39, 0x00},
                  });
}

// Crouch phases 2 and 3 show 3 without asking the state; otherwise 0x31,
// 0x33, 0x2F; then only the frame counter moves on, in its nibble.
TEST_F(Bank03GroundPoses, StandingPoseAdvancesOnlyTheFrameCounter) {
    // Crouch comes first in the arguments. The first table uses phases 0, 1 and 4, which all go on
    // to the movement state.
    auto standing = [](u8 crouch, u8 pose, u8 direction, u8 shown = 0x2F, u8 step = 0x00) {
        Player p;
        p.crouch = crouch;
        p.pose = pose;
        p.direction = direction;
        p.shown = shown;
        p.step = step;
        return p;
    };
    // A new sequence starts at 0x00 and the counter then moves on once, hence 0x01 even for the
    // row that held 0x22. For a sequence already shown 0x13 becomes 0x14, while 0x2F becomes 0x20:
    // the counter wraps without a carry into the step.
    run_pose_rows(kStanding, "select_standing_anim",
                  {
                      {"state 3 right: 0x31", standing(1, 3, kRight), 0x31, 0x01},
                      {"state 3 left: 0x33", standing(0, 3, kLeft), 0x33, 0x01},
                      {"state 4 left: 0x31", standing(4, 4, kLeft), 0x31, 0x01},
                      {"state 5: 0x2F", standing(0, 5, 0, 0x31, 0x22), 0x2F, 0x01},
                      {"still, shown: counter on", standing(0, 0, 0, 0x2F, 0x13), 0x2F, 0x14},
                      {"still, counter wraps in its nibble", standing(0, 0, 0, 0x2F, 0x2F), 0x2F, 0x20},
                  });
    // These rows need a call of their own because asks_state holds for a whole table. Pose 3
    // facing right would give 0x31 if the state were asked, so 0x03 shows that the crouch phase
    // decides first.
    run_pose_rows(kStanding, "select_standing_anim",
                  {
                      {"crouch 2: 3", standing(2, 3, kRight), 0x03, 0x01},
                      {"crouch 3: 3, shown", standing(3, 5, 0, 0x03, 0x4E), 0x03, 0x4F},
                  },
                  false);
}

TEST_F(Bank03GroundPoses, CrouchPhaseDoesNotAskTheMovementState) {
    kit::RoutineCall call;
    call.entry = kStanding;
    call.spans = {"select_standing_anim", "select_actor_anim"};
    call.setup = [](gb_context* c) {
        Player p;
        p.crouch = 2;
        p.pose = 3;
        put(c, p);
    };
    const kit::RoutineRun run = kit::run_routine_lockstep(image(), call, [](gb_context* t) {
        EXPECT_EQ(kit::ram(t, kSequence), 0x03);
    });
    // The table run with asks_state false merely stops requiring the movement state; this count
    // proves that none of it ran natively.
    EXPECT_EQ(run.counted.native_in("surface_speed_class"), 0u) << "the movement state not asked";
}

// The variant offset: 0 for state 0 (A = 0), 12 for 1 and 3, 6 for 2; B kept.
TEST_F(Bank03GroundPoses, VariantOffsetByMovementState) {
    // The row names give the movement state's answer. Starting from C = 0x05, an offset of 12
    // makes 0x11 and one of 6 makes 0x0B.
    struct Row {
        const char* name;
        u8 pose, direction, want;
    };
    const Row rows[] = {
        {"state 0", 0, 0, 0x05},
        {"r 1", 3, kRight, 0x05 + 12},
        {"r 2", 3, kLeft, 0x05 + 6},
        {"r 3", 6, 0, 0x05 + 12},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = kOffset;
        k.spans = {"add_anim_variant_offset"};
        k.max_interpreted_share = kStandInShare;
        k.setup = [r](gb_context* c) {
            Player p;
            p.pose = r.pose;
            p.direction = r.direction;
            put(c, p);
            // An arbitrary value that the routine has to preserve across its far call to bank 1.
            c->b = 0x77;
            // A nonzero base tells adding the offset apart from just loading it.
            c->c = 0x05;
        };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(t->c, r.want);
            // A returns the new C when an offset was added and 0 for state 0, the only row whose C
            // stays 0x05.
            EXPECT_EQ(t->a, r.want == 0x05 ? 0 : r.want);
            EXPECT_EQ(t->b, 0x77);
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(3));
}

TEST_F(Bank03GroundPoses, RunningFrameMatchesTheInterpreterAtEveryInstruction) {
    kit::RoutineCall call;
    call.entry = kMoving;
    // animation_step is required here because 0x26 is already on show and its step runs out, which
    // takes the call through the home step.
    call.spans = {"select_moving_anim", "select_actor_anim", "animation_step"};
    call.max_interpreted_share = kStandInShare;
    call.setup = [](gb_context* c) { put(c, by_speed(0x30, 0, 0x26, 0x01)); };
    kit::run_routine_lockstep(image(), call, [](gb_context* t) { EXPECT_EQ(kit::ram(t, kStep), 0x10); });
}

}  // namespace
