// The active object's jump start (01:7210) and vertical step (01:7426),
// translated and compared with the interpreter: single calls through the
// routine harness with bank 1 mapped, as bank 1's player logic makes them;
// the step through the home bank's gravity step 0x3382 for objects; whole
// jumps call by call (holding A through a landing, re-arming in the air);
// and a jump into its fall in lockstep.
//
// The image is the home-bank one; the routines read only work RAM and high
// RAM.
#include <gtest/gtest.h>

#include <algorithm>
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

const u16 kLock = kit::guest_addr("jump_lock");
const u16 kRearm = kit::guest_addr("jump_rearm");
const u16 kDirectionSet = kit::guest_addr("jump_direction_set");
const u16 kBlocked = kit::guest_addr("jump_blocked");
const u16 kSavedFraction = kit::guest_addr("saved_motion_fraction");
const u16 kLowBox = kit::guest_addr("player_low_box");
const u16 kPassActive = kit::guest_addr("object_pass_active");
const u16 kPose = kit::guest_addr("object_pose");
const u16 kDirection = kit::guest_addr("object_direction");
const u16 kStartState = kit::guest_addr("jump_start_state");
const u16 kStarted = kit::guest_addr("jump_started");
const u16 kStartSpeed = kit::guest_addr("jump_start_speed");
const u16 kState = kit::guest_addr("motion_state");
const u16 kSpeed = kit::guest_addr("motion_speed");
const u16 kFraction = kit::guest_addr("motion_fraction");
const u16 kGravity = kit::guest_addr("motion_gravity");
const u16 kObjectY = kit::guest_addr("object_y");
constexpr u16 kJumpStart = 0x7210, kStep = 0x7426, kGravityStep = 0x3382;
constexpr u8 kRising = 0x10, kFalling = 0x20;

// The bytes the two routines read and write.
struct Motion {
    u8 lock = 0, rearm = 1, held = 0x01;  // joypad_held: A
    u8 state = 0, speed = 0, fraction = 0, gravity = 3;
    u16 y = 0x0080;
    u8 pose = 0, direction = 0x00, direction_set = 0, blocked = 0;
    u8 pass_active = 0, scene = 0x02;
    // Marks that show whether a jump start wrote them.
    u8 start_state = 0x99, started = 0x99, start_speed = 0x99, saved_fraction = 0x99, low_box = 0x99;
};

void put(gb_context* c, const Motion& m) {
    kit::map_rom_bank(c, 1);
    kit::bus_write(c, kLock, m.lock);
    kit::bus_write(c, kRearm, m.rearm);
    kit::bus_write(c, guest::joypad_held, m.held);
    kit::bus_write(c, kState, m.state);
    kit::bus_write(c, kSpeed, m.speed);
    kit::bus_write(c, kFraction, m.fraction);
    kit::bus_write(c, kGravity, m.gravity);
    kit::bus_write16(c, kObjectY, m.y);
    kit::bus_write(c, kPose, m.pose);
    kit::bus_write(c, kDirection, m.direction);
    kit::bus_write(c, kDirectionSet, m.direction_set);
    kit::bus_write(c, kBlocked, m.blocked);
    kit::bus_write(c, kPassActive, m.pass_active);
    kit::bus_write(c, guest::scene_number, m.scene);
    kit::bus_write(c, kStartState, m.start_state);
    kit::bus_write(c, kStarted, m.started);
    kit::bus_write(c, kStartSpeed, m.start_speed);
    kit::bus_write(c, kSavedFraction, m.saved_fraction);
    kit::bus_write(c, kLowBox, m.low_box);
    c->bc = 0x5A5A;
}

Motion get(const gb_context* c, Motion m) {
    m.lock = kit::ram(c, kLock);
    m.rearm = kit::ram(c, kRearm);
    m.state = kit::ram(c, kState);
    m.speed = kit::ram(c, kSpeed);
    m.fraction = kit::ram(c, kFraction);
    m.gravity = kit::ram(c, kGravity);
    m.y = kit::ram16(c, kObjectY);
    m.direction = kit::ram(c, kDirection);
    m.direction_set = kit::ram(c, kDirectionSet);
    m.start_state = kit::ram(c, kStartState);
    m.started = kit::ram(c, kStarted);
    m.start_speed = kit::ram(c, kStartSpeed);
    m.saved_fraction = kit::ram(c, kSavedFraction);
    m.low_box = kit::ram(c, kLowBox);
    return m;
}

void expect_same(const Motion& got, const Motion& want) {
    EXPECT_EQ(got.rearm, want.rearm) << "jump_rearm";
    EXPECT_EQ(got.state, want.state) << "motion_state";
    EXPECT_EQ(got.speed, want.speed) << "motion_speed";
    EXPECT_EQ(got.fraction, want.fraction) << "motion_fraction";
    EXPECT_EQ(got.y, want.y) << "object_y";
    EXPECT_EQ(got.direction, want.direction) << "object_direction";
    EXPECT_EQ(got.direction_set, want.direction_set) << "jump_direction_set";
    EXPECT_EQ(got.start_state, want.start_state) << "jump_start_state";
    EXPECT_EQ(got.started, want.started) << "jump_started";
    EXPECT_EQ(got.start_speed, want.start_speed) << "jump_start_speed";
    EXPECT_EQ(got.saved_fraction, want.saved_fraction) << "saved_motion_fraction";
    EXPECT_EQ(got.low_box, want.low_box) << "player_low_box";
}

// One call from bank 1 (entry 0x7210 or 0x7426), or of the home bank's
// gravity step with B = the gravity; the state after it.
Motion call(u16 entry, const Motion& m, const std::vector<std::string>& spans, u8* b_after = nullptr) {
    kit::RoutineCall rc;
    rc.entry = entry;
    rc.spans = spans;
    rc.setup = [&m, entry](gb_context* c) {
        put(c, m);
        if (entry == kGravityStep) c->b = m.gravity;
    };
    Motion after = m;
    kit::run_checked(built(), rc, [&](gb_context* t) {
        after = get(t, m);
        if (b_after) *b_after = t->b;
        EXPECT_EQ(t->rom_bank, 1);
    });
    return after;
}

class Bank01JumpMotion : public kit::TranslatedTest {
protected:
    Bank01JumpMotion() : TranslatedTest(built(), {"jump_start", "vertical_step"}) {}
};

Motion with(Motion m, void (*edit)(Motion&)) {
    edit(m);
    return m;
}

const std::vector<std::string> kJumpSpans = {"jump_start", "vertical_step"};
const std::vector<std::string> kStartOnly = {"jump_start"};

// The first frame of a jump: the copies and flags, speed 0x3B less 3 of
// gravity, 3 pixels up with 0x0B sixteenths left over.
Motion jumped(Motion m) {
    m.rearm = 0;
    m.state = kRising;
    m.start_state = kRising;
    m.started = 0xFF;
    m.start_speed = 0x3B;
    m.saved_fraction = 0;
    m.low_box = 0;
    m.speed = static_cast<u8>(0x3B - m.gravity);
    m.fraction = 0x0B;
    m.y = static_cast<u16>(m.y - 3);
    return m;
}

// ---------------------------------------------------------------------------
// The jump start from each state.

TEST_F(Bank01JumpMotion, JumpStart) {
    struct Case {
        const char* name;
        Motion in, want;
        bool step_runs;
    };
    const Motion rest;  // resting, armed, A held
    const Motion air = with(rest, [](Motion& m) { m.state = kRising; m.speed = 0x20; m.fraction = 0x04; });
    // One step of `air`: 0x24 sixteenths, 2 pixels up, 4 left over; speed - 3.
    const Motion air_after = with(air, [](Motion& m) { m.y = 0x007E; m.speed = 0x1D; });
    const Case cases[] = {
        {"resting, armed, A held: a jump", rest, jumped(rest), true},
        {"pose 6: to the right", with(rest, [](Motion& m) { m.pose = 6; }),
         with(jumped(rest), [](Motion& m) { m.pose = 6; m.direction = 0x10; m.direction_set = 1; }), true},
        {"pose 5: to the left", with(rest, [](Motion& m) { m.pose = 5; m.direction = 0x10; }),
         with(jumped(rest), [](Motion& m) { m.pose = 5; m.direction = 0x20; m.direction_set = 1; }), true},
        {"pose 4: the direction kept", with(rest, [](Motion& m) { m.pose = 4; m.direction = 0x30; m.direction_set = 7; }),
         with(jumped(rest), [](Motion& m) { m.pose = 4; m.direction = 0x30; m.direction_set = 7; }), true},
        {"gravity 0 on the first frame", with(rest, [](Motion& m) { m.gravity = 0; }),
         jumped(with(rest, [](Motion& m) { m.gravity = 0; })), true},
        {"jump_lock: nothing, A released", with(rest, [](Motion& m) { m.lock = 1; m.rearm = 0; m.held = 0; }),
         with(rest, [](Motion& m) { m.lock = 1; m.rearm = 0; m.held = 0; }), false},
        {"jump_lock: nothing in the air", with(air, [](Motion& m) { m.lock = 0x80; }),
         with(air, [](Motion& m) { m.lock = 0x80; }), false},
        {"A released re-arms, no jump in that call", with(rest, [](Motion& m) { m.rearm = 0; m.held = 0x02; }),
         with(rest, [](Motion& m) { m.rearm = 1; m.held = 0x02; }), false},
        {"not armed, A held: nothing", with(rest, [](Motion& m) { m.rearm = 0; }), with(rest, [](Motion& m) { m.rearm = 0; }),
         false},
        {"armed with 2 counts as armed", with(rest, [](Motion& m) { m.rearm = 2; }), jumped(rest), true},
        {"armed, A released: nothing", with(rest, [](Motion& m) { m.held = 0xFE; }),
         with(rest, [](Motion& m) { m.held = 0xFE; }), false},
        {"jump_blocked: no jump", with(rest, [](Motion& m) { m.blocked = 1; }), with(rest, [](Motion& m) { m.blocked = 1; }),
         false},
        {"in the air: the step, A held", air, air_after, true},
        {"in the air, A released: re-armed and the step", with(air, [](Motion& m) { m.rearm = 0; m.held = 0; }),
         with(air_after, [](Motion& m) { m.rearm = 1; m.held = 0; }), true},
        {"jump_blocked in the air: the step still runs", with(air, [](Motion& m) { m.blocked = 2; }),
         with(air_after, [](Motion& m) { m.blocked = 2; }), true},
        {"falling: the step", with(rest, [](Motion& m) { m.state = kFalling; m.speed = 0x10; }),
         with(rest, [](Motion& m) { m.state = kFalling; m.speed = 0x13; m.y = 0x0081; }), true},
        {"state 0x80 is in the air: the falling step", with(rest, [](Motion& m) { m.state = 0x80; m.speed = 0x10; }),
         with(rest, [](Motion& m) { m.state = 0x80; m.speed = 0x13; m.y = 0x0081; }), true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        u8 b = 0;
        const Motion got = call(kJumpStart, k.in, k.step_runs ? kJumpSpans : kStartOnly, &b);
        expect_same(got, k.want);
        EXPECT_EQ(b, 0x5A) << "B is kept on the player's path";
    }
}

// ---------------------------------------------------------------------------
// The vertical step on its own: the move with the speed before gravity,
// 16-bit y, the rising speed running out, the falling limits.

TEST_F(Bank01JumpMotion, VerticalStep) {
    struct Case {
        const char* name;
        Motion in;
        u8 state, speed, fraction;
        u16 y;
    };
    const Motion rising = with(Motion{}, [](Motion& m) { m.state = kRising; m.speed = 0x18; m.fraction = 0x0F; });
    const Motion falling = with(Motion{}, [](Motion& m) { m.state = kFalling; m.speed = 0x18; m.fraction = 0x0F; });
    const Case cases[] = {
        {"rising: 0x27 sixteenths, 2 up", rising, kRising, 0x15, 0x07, 0x007E},
        {"rising, speed equal to gravity: 0, still rising", with(rising, [](Motion& m) { m.speed = 3; m.fraction = 0; }),
         kRising, 0x00, 0x03, 0x0080},
        {"rising, speed 0: falls from 0", with(rising, [](Motion& m) { m.speed = 0; m.fraction = 0x0C; }), kFalling, 0x00,
         0x0C, 0x0080},
        {"rising, speed below gravity: falls from 0", with(rising, [](Motion& m) { m.speed = 2; m.fraction = 0x0E; }),
         kFalling, 0x00, 0x00, 0x007F},
        {"rising with gravity 0 keeps its speed", with(rising, [](Motion& m) { m.gravity = 0; }), kRising, 0x18, 0x07, 0x007E},
        {"rising across 0: y wraps", with(rising, [](Motion& m) { m.y = 0x0001; }), kRising, 0x15, 0x07, 0xFFFF},
        {"falling: 2 down", falling, kFalling, 0x1B, 0x07, 0x0082},
        {"falling across 0xFFFF: y wraps", with(falling, [](Motion& m) { m.y = 0xFFFF; }), kFalling, 0x1B, 0x07, 0x0001},
        {"falling, low byte carries", with(falling, [](Motion& m) { m.y = 0x01FF; }), kFalling, 0x1B, 0x07, 0x0201},
        {"any state but 0x10 falls: 0x30", with(falling, [](Motion& m) { m.state = 0x30; }), 0x30, 0x1B, 0x07, 0x0082},
        {"resting state 0 falls too", with(falling, [](Motion& m) { m.state = 0; }), 0x00, 0x1B, 0x07, 0x0082},
        {"the player's limit: 0x34 + 3", with(falling, [](Motion& m) { m.speed = 0x34; m.fraction = 0; }), kFalling, 0x37, 0x04,
         0x0083},
        {"the player's limit: 0x35 + 3 is 0x38", with(falling, [](Motion& m) { m.speed = 0x35; m.fraction = 0; }), kFalling, 0x38,
         0x05, 0x0083},
        {"the player's limit: 0x36 + 3 stops at 0x38", with(falling, [](Motion& m) { m.speed = 0x36; m.fraction = 0; }),
         kFalling, 0x38, 0x06, 0x0083},
        {"the player above the limit: set to 0x38", with(falling, [](Motion& m) { m.speed = 0x50; m.fraction = 0; }), kFalling,
         0x38, 0x00, 0x0085},
        {"an object: 0x3E + 3 stops at 0x3F", with(falling, [](Motion& m) { m.speed = 0x3E; m.fraction = 0; m.pass_active = 1; }),
         kFalling, 0x3F, 0x0E, 0x0083},
        {"an object: 0x3B + 3 is 0x3E", with(falling, [](Motion& m) { m.speed = 0x3B; m.fraction = 0; m.pass_active = 1; }),
         kFalling, 0x3E, 0x0B, 0x0083},
        {"an object in scene 0x15: up to 0x6F",
         with(falling, [](Motion& m) { m.speed = 0x6D; m.fraction = 0; m.pass_active = 1; m.scene = 0x15; }), kFalling, 0x6F,
         0x0D, 0x0086},
        {"an object in scene 0x15 below the limit",
         with(falling, [](Motion& m) { m.speed = 0x40; m.fraction = 0; m.pass_active = 2; m.scene = 0x15; }), kFalling, 0x43,
         0x00, 0x0084},
        {"the player in scene 0x15 keeps 0x38", with(falling, [](Motion& m) { m.speed = 0x40; m.fraction = 0; m.scene = 0x15; }),
         kFalling, 0x38, 0x00, 0x0084},
        {"sum past 0xFF: 8-bit, below the limit",
         with(falling, [](Motion& m) { m.speed = 0xFE; m.gravity = 4; m.fraction = 0; m.pass_active = 1; }), kFalling, 0x02,
         0x0E, 0x008F},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        u8 b = 0;
        const Motion got = call(kStep, k.in, {"vertical_step"}, &b);
        EXPECT_EQ(got.state, k.state);
        EXPECT_EQ(got.speed, k.speed);
        EXPECT_EQ(got.fraction, k.fraction);
        EXPECT_EQ(got.y, k.y);
        const bool object_fall = k.in.state != kRising && k.in.pass_active;
        EXPECT_EQ(b, object_fall ? (k.in.scene == 0x15 ? 0x6F : 0x3F) : 0x5A) << "B holds an object's limit";
    }
}

// The home bank's gravity step: an object (object_pass_active set) starts
// falling from rest and its speed grows by B up to 0x3F, or 0x6F in scene
// 0x15; the player's stops at 0x38.
TEST_F(Bank01JumpMotion, FallsThroughTheHomeGravityStep) {
    struct Case {
        const char* name;
        u8 pass_active, scene, gravity, cap;
    };
    const Case cases[] = {
        {"the player", 0, 0x02, 5, 0x38},
        {"an object", 1, 0x02, 5, 0x3F},
        {"an object in scene 0x15", 1, 0x15, 7, 0x6F},
        {"the player in scene 0x15", 0, 0x15, 7, 0x38},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Motion m;
        m.pass_active = k.pass_active;
        m.scene = k.scene;
        m.gravity = k.gravity;
        m.speed = 0x44;  // dropped by the start of the fall
        m.fraction = 0x09;
        u8 speed = 0;
        for (int frame = 1; frame <= 20; ++frame) {
            m = call(kGravityStep, m, {"gravity_step", "vertical_step"});
            speed = static_cast<u8>(std::min(speed + k.gravity, static_cast<int>(k.cap)));
            ASSERT_EQ(m.state, kFalling) << "frame " << frame;
            ASSERT_EQ(m.speed, speed) << "frame " << frame;
        }
    }
}

// ---------------------------------------------------------------------------
// Whole jumps, call by call, with the landing done as the caller does it
// (state 0 when y is back on the ground).

// The calls' outcome: in which calls a jump started, in which the object
// landed.
struct Jumps {
    std::vector<int> starts, landings;
};

// Runs one call per joypad byte; lands the object (state 0, speed 0) after
// a call that leaves it falling at or below `ground`.
Jumps run_jumps(const std::vector<u8>& held, u16 ground) {
    Motion m;
    m.y = ground;
    m.rearm = 0;
    Jumps j;
    for (size_t k = 0; k < held.size(); ++k) {
        m.held = held[k];
        const u8 before = m.state;
        m = call(kJumpStart, m, before ? kJumpSpans : kStartOnly);
        if (before == 0 && m.state == kRising) j.starts.push_back(static_cast<int>(k));
        if (m.state == kFalling && m.y >= ground) {
            m.state = 0;
            m.speed = 0;
            m.y = ground;
            j.landings.push_back(static_cast<int>(k));
        }
    }
    return j;
}

TEST_F(Bank01JumpMotion, HoldingAThroughALandingGivesNoSecondJump) {
    // Released once, then held for 60 calls: one jump, and a landing long
    // before the end.
    std::vector<u8> held(61, 0x01);
    held[0] = 0x00;
    const Jumps j = run_jumps(held, 0x0080);
    EXPECT_EQ(j.starts, std::vector<int>{1});
    ASSERT_EQ(j.landings.size(), 1u);
    EXPECT_LT(j.landings[0], 50);
}

TEST_F(Bank01JumpMotion, ReleasingInTheAirJumpsAgainOnTheFirstRestingCall) {
    // Released, held (a jump), released once in the air, then held: the
    // second jump starts in the call after the landing.
    std::vector<u8> held(61, 0x01);
    held[0] = 0x00;
    held[5] = 0x00;
    const Jumps j = run_jumps(held, 0x0080);
    ASSERT_EQ(j.starts.size(), 2u);
    ASSERT_GE(j.landings.size(), 1u);
    EXPECT_EQ(j.starts[0], 1);
    EXPECT_EQ(j.starts[1], j.landings[0] + 1);
}

// A jump into its fall in lockstep with the interpreter, call by call: the
// climb by the Part's numbers (speed 0x3B, gravity 3, the fraction carried),
// the turn to falling and the fall up to the player's limit 0x38.
TEST_F(Bank01JumpMotion, AJumpIntoItsFallInLockstep) {
    Motion m;
    u8 speed = 0x3B, fraction = 0, state = kRising;
    u16 y = m.y;
    u64 native = 0, interpreted = 0;
    bool turned = false, capped = false;
    for (int frame = 0; frame < 60; ++frame) {
        SCOPED_TRACE("call " + std::to_string(frame));
        kit::RoutineCall rc;
        rc.entry = kJumpStart;
        rc.spans = kJumpSpans;
        rc.setup = [m](gb_context* c) { put(c, m); };
        Motion after = m;
        const kit::RoutineRun run = kit::run_routine_lockstep(built(), rc, [&](gb_context* t) { after = get(t, m); });
        native += run.counted.native_total;
        interpreted += run.counted.interpreted;
        // The step by the rule: move with the old speed, then gravity.
        const u8 s = static_cast<u8>(speed + fraction);
        fraction = s & 0x0F;
        y = static_cast<u16>(state == kRising ? y - (s >> 4) : y + (s >> 4));
        if (state == kRising) {
            if (speed >= 3) {
                speed = static_cast<u8>(speed - 3);
            } else {
                state = kFalling;
                speed = 0;
                turned = true;
            }
        } else {
            speed = static_cast<u8>(std::min(speed + 3, 0x38));
            capped = capped || speed == 0x38;
        }
        ASSERT_EQ(after.state, state);
        ASSERT_EQ(after.speed, speed);
        ASSERT_EQ(after.fraction, fraction);
        ASSERT_EQ(after.y, y);
        m = after;
    }
    EXPECT_TRUE(turned);
    EXPECT_TRUE(capped);
    std::cout << "a jump, 60 calls in lockstep: " << native << " native, " << interpreted << " interpreted\n";
    EXPECT_EQ(interpreted, 0u);
}

}  // namespace
