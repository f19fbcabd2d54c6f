// Bank 2's free movement of scene 0x17 (02:5C48 through 0x2CEF, its player
// step 02:5C98 with the hurt flag, the halt, the two speed steps and the
// position steps), on the home-bank image with the home bank's real
// left-edge check: a table of single frames at the edges the movement's
// rules name, the horizontal position step's carry of the fraction, and 64
// scripted frames (Right, Up, Down against Up, A) in lockstep with the
// interpreter, each frame checked against a model of those rules.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/level_movement_image.h"
#include "support/routine_cases.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

namespace {

using level_movement::image;

constexpr u16 kStep = 0x5C98, kHorizontalMove = 0x5E33;
constexpr u16 kSpeed = 0xFFCB, kFraction = 0xFFCC, kVSpeed = 0xFFC9, kVFraction = 0xFFCA, kVDirection = 0xFFD4;
constexpr u16 kLimit = 0xFFD5, kSavedY = 0xFFE4, kSavedVSpeed = 0xFFE0;
constexpr u16 kDirection = 0xDFC9, kNoLatch = 0xDFA8, kLatchCount = 0xDF75, kHalt = 0xDCD4, kNoRightLimit = 0xDCCF;
constexpr u16 kExitOpen = 0xC2ED, kHurt = 0xDFA5, kInvincible = 0xDF77, kSavedSpeed = 0xDF7E, kMoveFlag = 0xDF8B;
constexpr u8 kA = 0x01, kB = 0x02, kRight = 0x10, kLeft = 0x20, kUp = 0x40, kDown = 0x80;
constexpr u16 kCamera = 0x0100;

// The player of scene 0x17 and what the rules read; kept in step by a model.
struct Player {
    u16 x = kCamera + 0x40, y = 0x0060, saved_y = 0x0060;
    u8 speed = 0, fraction = 0, vspeed = 0, vfraction = 0;
    u8 direction = kRight, vdirection = 0x10;  // as the scene's start leaves them
    u8 halt = 0xA0, no_right_limit = 0, exit_open = 0, no_latch = 0;
    u8 hurt = 0, invincible = 0, frame = 0;
    u8 held = 0, pressed = 0;
};

void put(gb_context* c, const Player& p) {
    kit::bus_write(c, guest::scene_number, 0x17);
    kit::bus_write(c, guest::health, 3);
    kit::bus_write(c, guest::player_state, 5);
    kit::bus_write16(c, guest::camera_x, kCamera);
    kit::bus_write16(c, guest::object_x, p.x);
    kit::bus_write16(c, guest::object_y, p.y);
    kit::bus_write16(c, kSavedY, p.saved_y);
    kit::bus_write(c, kSpeed, p.speed);
    kit::bus_write(c, kFraction, p.fraction);
    kit::bus_write(c, kVSpeed, p.vspeed);
    kit::bus_write(c, kVFraction, p.vfraction);
    kit::bus_write(c, kDirection, p.direction);
    kit::bus_write(c, kVDirection, p.vdirection);
    kit::bus_write(c, kHalt, p.halt);
    kit::bus_write(c, kNoRightLimit, p.no_right_limit);
    kit::bus_write(c, kExitOpen, p.exit_open);
    kit::bus_write(c, kNoLatch, p.no_latch);
    kit::bus_write(c, kHurt, p.hurt);
    kit::bus_write(c, kInvincible, p.invincible);
    kit::bus_write(c, guest::frame_counter, p.frame);
    kit::bus_write(c, guest::joypad_held, p.held);
    kit::bus_write(c, kit::guest_addr("joypad_pressed"), p.pressed);
    kit::bus_write(c, kLatchCount, 0x55);
    kit::bus_write(c, kMoveFlag, 0x55);
    kit::bus_write(c, kLimit, 0x55);
}

// One axis' speed step as the rules give it: latch from standstill, then
// accelerate by 2 to 0x20 while exactly the latched direction is held,
// brake by 2 against the opposite, coast down by 1 otherwise.
void speed_step(u8& speed, u8& dir, u8 held, u8 mask, u8 no_latch, bool& latched) {
    const u8 h = held & mask;
    if (speed == 0 && no_latch == 0 && h != 0) {
        dir = h;
        latched = true;
    }
    const u8 x = dir ^ h;
    if (x == 0) {
        const u8 t = static_cast<u8>(speed + 2);
        speed = 0x20 >= t ? t : 0x20;
    } else if ((x & mask) == mask) {
        speed = speed >= 2 ? static_cast<u8>(speed - 2) : 0;
    } else {
        speed = speed >= 1 ? static_cast<u8>(speed - 1) : 0;
    }
}
// Whole pixels of a position step, the fraction carried.
u8 position_step(u8 speed, u8& fraction) {
    const u8 t = static_cast<u8>((speed >> 1) + fraction);
    fraction = t & 0x0F;
    return static_cast<u8>(t >> 4);
}

struct Effects {
    bool speed_steps = false, latched = false, carried = false;
};

// One frame of the rules; the joypad byte as the step leaves it.
Effects model_frame(Player& p) {
    Effects fx;
    if (p.halt & 1) p.held &= 0xCF;
    if (p.x > kCamera + 0x78) {
        if (p.no_right_limit == 0 && p.exit_open == 0) {
            p.held &= 0xEF;
            fx.carried = (p.frame & 3) == 0;
        }
    } else {
        fx.carried = (p.frame & 3) == 0;
    }
    if (fx.carried) p.x = static_cast<u16>(p.x + 1);
    if (p.hurt) {
        p.hurt = 0;
        if (p.invincible == 0) p.invincible = 0x78;
    }
    if ((p.pressed & 3) && !(p.halt & 1)) {
        p.speed = 0;
        p.vspeed = 0;
        p.halt |= 1;
    }
    if (!(p.halt & 1)) {
        fx.speed_steps = true;
        speed_step(p.speed, p.direction, p.held, 0x30, p.no_latch, fx.latched);
        const u8 c = position_step(p.speed, p.fraction);
        if (p.direction & kLeft) p.x = static_cast<u16>(p.x - c);
        if (p.direction & kRight) p.x = static_cast<u16>(p.x + c);
        speed_step(p.vspeed, p.vdirection, p.held, 0xC0, p.no_latch, fx.latched);
        const u8 v = position_step(p.vspeed, p.vfraction);
        if (p.vdirection & kUp) p.y = static_cast<u16>(p.y - v);
        if (p.vdirection & kDown) p.y = static_cast<u16>(p.y + v);
        if ((p.y & 0xFF) >= 0x82) p.y = p.saved_y;
        if (static_cast<u16>(p.y - 0x3E) & 0x8000) p.y = static_cast<u16>((p.y & 0xFF00) | 0x3E);
        else if (!(static_cast<u16>(p.y - 0xA8) & 0x8000)) p.y = static_cast<u16>((p.y & 0xFF00) | 0xA8);
    }
    return fx;
}

void expect_player(const gb_context* t, const Player& p, const Effects& fx) {
    EXPECT_EQ(kit::ram16(t, guest::object_x), p.x);
    EXPECT_EQ(kit::ram16(t, guest::object_y), p.y);
    EXPECT_EQ(kit::ram(t, kSpeed), p.speed);
    EXPECT_EQ(kit::ram(t, kVSpeed), p.vspeed);
    EXPECT_EQ(kit::ram(t, kFraction), p.fraction);
    EXPECT_EQ(kit::ram(t, kVFraction), p.vfraction);
    EXPECT_EQ(kit::ram(t, kDirection), p.direction);
    EXPECT_EQ(kit::ram(t, kVDirection), p.vdirection);
    EXPECT_EQ(kit::ram(t, kHalt), p.halt) << "bit 0 the halt, the other bits kept";
    EXPECT_EQ(kit::ram(t, guest::joypad_held), p.held) << "Left/Right masked as the rules say";
    EXPECT_EQ(kit::ram(t, kHurt), p.hurt);
    EXPECT_EQ(kit::ram(t, kInvincible), p.invincible);
    EXPECT_EQ(kit::ram(t, kLimit), fx.speed_steps ? 0x20 : 0x55) << "the speed steps ran";
    EXPECT_EQ(kit::ram(t, kMoveFlag), fx.speed_steps && (p.direction & kRight) ? 0 : 0x55) << "0xDF8B by the right move";
    EXPECT_EQ(kit::ram(t, kLatchCount), fx.latched ? 0 : 0x55) << "0xDF75 by a latch";
    EXPECT_EQ(kit::ram(t, guest::player_state), 5) << "still in play";
}

class Bank02FreeMovement : public kit::TranslatedTest {
protected:
    Bank02FreeMovement() : TranslatedTest(image(), {"scene17_move_entry", "player_move_step"}) {}
};

struct FrameRow {
    const char* name;
    Player p;
};

std::vector<FrameRow> frame_rows() {
    std::vector<FrameRow> rows;
    auto row = [&rows](const char* name, auto change) {
        Player p;
        change(p);
        rows.push_back({name, p});
    };
    row("at camera + 120 exactly: Right kept, carried", [](Player& p) { p.x = kCamera + 120; p.held = kRight; });
    row("at camera + 121: Right cleared, still carried", [](Player& p) { p.x = kCamera + 121; p.held = kRight | kUp; });
    row("camera + 121 on a frame without the carry", [](Player& p) { p.x = kCamera + 121; p.held = kRight; p.frame = 2; });
    row("camera + 121 with the exit open: Right kept, no carry", [](Player& p) { p.x = kCamera + 121; p.held = kRight; p.exit_open = 1; });
    row("camera + 121 with 0xDCCF set: no carry", [](Player& p) { p.x = kCamera + 121; p.no_right_limit = 1; });
    row("A and B on one frame: halted, speeds 0, no speed step", [](Player& p) {
        p.speed = 0x20; p.vspeed = 0x10; p.held = kA | kB | kRight; p.pressed = kA | kB; });
    row("already halted: Left and Right masked, no speed step", [](Player& p) {
        p.halt = 0xA1; p.held = kLeft | kRight | kUp; p.pressed = kA; p.speed = 6; });
    row("hurt with no invincibility: 0x78 frames", [](Player& p) { p.hurt = 1; });
    row("hurt with 5 frames left: kept", [](Player& p) { p.hurt = 1; p.invincible = 5; });
    row("not hurt: the timer untouched", [](Player& p) { p.invincible = 5; });
    row("vertical at rest, 0xFFD4 = 0x10: stays 0", [](Player& p) { p.vdirection = 0x10; });
    row("vertical 0xFFD4 = 0: accumulates without moving", [](Player& p) { p.vdirection = 0; p.vspeed = 0x1F; });
    row("Up at 0x20, Down held: brakes to 0x1E", [](Player& p) { p.vdirection = kUp; p.vspeed = 0x20; p.held = kDown; });
    row("Up at 2, Down held: 0, not latched yet", [](Player& p) { p.vdirection = kUp; p.vspeed = 2; p.held = kDown; });
    row("Up at 0, Down held: latched, speed 2", [](Player& p) { p.vdirection = kUp; p.held = kDown; });
    row("no latch while 0xDFA8 is set", [](Player& p) { p.vdirection = kUp; p.held = kDown; p.no_latch = 1; });
    row("Left and Right from standstill: 0x30, no move", [](Player& p) { p.direction = 0; p.held = kLeft | kRight; p.frame = 1; });
    row("Left at speed 0x20: one pixel left", [](Player& p) { p.direction = kLeft; p.speed = 0x1E; p.held = kLeft; p.frame = 1; });
    row("Right released at 0x20: coasts to 0x1F", [](Player& p) { p.speed = 0x20; p.frame = 3; });
    row("Left against Right at 1: 0", [](Player& p) { p.speed = 1; p.held = kLeft; p.frame = 3; });
    return rows;
}

TEST_F(Bank02FreeMovement, OneFrameAtEachEdgeOfTheRules) {
    std::vector<kit::Case> cases;
    for (const FrameRow& r : frame_rows()) {
        Player after = r.p;
        const Effects fx = model_frame(after);
        kit::Case c;
        c.name = r.name;
        c.entry = kStep;
        c.spans = {"player_move_step"};
        c.setup = [p = r.p](gb_context* m) { put(m, p); };
        c.check = [after, fx](gb_context* t) { expect_player(t, after, fx); };
        cases.push_back(c);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(2));
}

// The horizontal position step alone: speed 0x20 with fraction 0 moves one
// pixel; 0x1F with 0x0F: 0x0F + 0x0F = 0x1E, one pixel, 0x0E carried;
// Left and Right both: no move, 0xDF8B cleared.
TEST_F(Bank02FreeMovement, HorizontalPositionStepCarriesTheFraction) {
    struct Row {
        u8 speed, fraction, direction;
        u16 x_after;
        u8 fraction_after;
    };
    const Row rows[] = {{0x20, 0x00, kRight, 0x0201, 0x00}, {0x1F, 0x0F, kRight, 0x0201, 0x0E},
                        {0x1F, 0x0F, kLeft, 0x01FF, 0x0E},  {0x40, 0x00, kLeft | kRight, 0x0200, 0x00},
                        {0x00, 0x0F, kRight, 0x0200, 0x0F}};
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case c;
        c.name = "speed " + std::to_string(r.speed) + ", fraction " + std::to_string(r.fraction) + ", direction " +
                 std::to_string(r.direction);
        c.entry = kHorizontalMove;
        c.spans = {"horizontal_move_step"};
        c.setup = [r](gb_context* m) {
            kit::bus_write(m, kSpeed, r.speed);
            kit::bus_write(m, kFraction, r.fraction);
            kit::bus_write(m, kDirection, r.direction);
            kit::bus_write16(m, guest::object_x, 0x0200);
            kit::bus_write(m, kMoveFlag, 0x55);
        };
        c.check = [r](gb_context* t) {
            EXPECT_EQ(kit::ram16(t, guest::object_x), r.x_after);
            EXPECT_EQ(kit::ram(t, kFraction), r.fraction_after);
            EXPECT_EQ(kit::ram(t, kMoveFlag), (r.direction & kRight) ? 0 : 0x55);
        };
        cases.push_back(c);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(2));
}

// 64 frames from the scene's start state through the fixed far call, the
// driver in bank 0x3A: Right for 12 frames, Up for 16, Down for 22 (16 of
// braking against the latched Up, then Down latched), A on frame 50, then
// Right held while halted. Every
// instruction agrees with the interpreter; after every frame the player is
// where the rules put it, the saved speeds are 0x14, and once halted the
// player moves only by the carry, one pixel on every fourth frame.
TEST_F(Bank02FreeMovement, SixtyFourScriptedFramesOfScene0x17) {
    constexpr u8 kDriverBank = 0x3A;
    constexpr u16 kDriver = 0x4000, kFrameDone = 0x4003;
    auto t = home_bank::machine(image().bytes, true), i = home_bank::machine(image().bytes, false);
    ASSERT_TRUE(t && i);
    Player p;
    for (gb_context* c : {t.get(), i.get()}) {
        put(c, p);
        kit::map_rom_bank(c, kDriverBank);
        c->ime = 0;
        c->sp = 0xC100;
        c->pc = kDriver;
    }
    const kit::CountMark from = kit::mark(t.get());
    kit::Lockstep ls(t.get(), i.get());
    u8 previous = 0;
    for (int n = 0; n < 64; ++n) {
        SCOPED_TRACE("frame " + std::to_string(n));
        const u8 held = n < 12 ? kRight : n < 28 ? kUp : n < 50 ? kDown : n == 50 ? kA : kRight;
        p.held = held;
        p.pressed = static_cast<u8>(held & ~previous);
        previous = held;
        p.frame = static_cast<u8>(n);
        for (gb_context* c : {t.get(), i.get()}) {
            kit::bus_write(c, guest::joypad_held, p.held);
            kit::bus_write(c, kit::guest_addr("joypad_pressed"), p.pressed);
            kit::bus_write(c, kLatchCount, 0x55);
            kit::bus_write(c, kMoveFlag, 0x55);
            kit::bus_write(c, kLimit, 0x55);
        }
        if (n > 0) { ASSERT_EQ(ls.step(), ""); }
        ASSERT_EQ(ls.until_pc(kFrameDone, 200000), "");
        const u16 x_before = p.x;
        const Effects fx = model_frame(p);
        expect_player(t.get(), p, fx);
        EXPECT_EQ(kit::ram(t.get(), kSavedSpeed), 0x14);
        EXPECT_EQ(kit::ram(t.get(), kSavedVSpeed), 0x14);
        if (n > 50) { EXPECT_EQ(p.x - x_before, n % 4 == 0 ? 1 : 0) << "halted: the carry alone"; }
    }
    EXPECT_EQ(p.speed, 0);
    EXPECT_EQ(p.vspeed, 0);
    EXPECT_EQ(p.halt & 1, 1);
    const kit::Counted counted = kit::since(from, t.get());
    std::printf("[ share    ] 64 frames of scene 0x17: %llu native, %llu interpreted (%.2f %% interpreted)\n",
                static_cast<unsigned long long>(counted.native_total), static_cast<unsigned long long>(counted.interpreted),
                100.0 * counted.interpreted_share());
    for (const char* span : {"scene17_move_entry", "player_move_step", "vertical_speed_step", "horizontal_speed_step",
                             "halt_on_a_or_b", "consume_hurt_flag", "horizontal_move_step", "vertical_move_step",
                             "object_x_add_c", "object_y_sub_c", "object_y_add_c"})
        EXPECT_GT(counted.native_in(span), 0u) << span;
    EXPECT_LT(counted.interpreted_share(), 0.05) << "the driver's four instructions a frame";
}

}  // namespace
