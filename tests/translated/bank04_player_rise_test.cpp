// Bank 4's player rise: the per-frame step 04:41AF, the follow 04:419D and
// the one-pixel x step 04:4211 they share, called from bank 4 and compared
// with the interpreter on the home-bank image. Rows give the sequence's
// state (frame, active flag, phase, scene, animation step, player and
// target x, player y) and what a call must leave; a run of frames shows the
// climb rate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/translated_test.h"

namespace {

constexpr u16 kFollow = 0x419D, kStep = 0x41AF, kTowardTarget = 0x4211;
const u16 kActive = kit::guest_addr("player_rise_active");
const u16 kPhase = kit::guest_addr("player_rise_phase");
const u16 kTarget = kit::guest_addr("player_target_x");
const u16 kAnimStep = kit::guest_addr("anim_step");
const u16 kScene = kit::guest_addr("scene_number");
// The bytes beside player_x and player_y, which no step may write.
const u16 kBeside[] = {static_cast<u16>(guest::player_x - 1), static_cast<u16>(guest::player_y + 2)};

const kit::BuiltImage& image() {
    static const kit::BuiltImage img = home_bank::builder().build();
    return img;
}

class Bank04PlayerRise : public kit::TranslatedTest {
protected:
    Bank04PlayerRise()
        : TranslatedTest(image(), {"player_rise_follow", "player_rise_step", "move_player_toward_target_x"}) {}
};

struct State {
    u8 frame = 0x00, active = 1, phase = 0, scene = 0x03, anim = 0x30;
    u16 x = 0x0100, target = 0x0120, y = 0x0080;
};

void put(gb_context* c, const State& s) {
    kit::bus_write(c, guest::frame_counter, s.frame);
    kit::bus_write(c, kActive, s.active);
    kit::bus_write(c, kPhase, s.phase);
    kit::bus_write(c, kScene, s.scene);
    kit::bus_write(c, kAnimStep, s.anim);
    kit::bus_write16(c, guest::player_x, s.x);
    kit::bus_write16(c, kTarget, s.target);
    kit::bus_write16(c, guest::player_y, s.y);
    for (u16 a : kBeside) kit::bus_write(c, a, 0x5A);
}

struct Row {
    const char* name;
    u16 entry;
    State in;
    u16 x, y;
    u8 phase;
};

void run(const std::vector<Row>& rows) {
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = r.entry;
        // The rows whose call reaches the x step rely on it as well.
        const bool rising = r.in.active != 0 && r.in.phase != 1 && r.in.phase != 3;
        const bool steers = r.entry == kTowardTarget || (rising && (r.entry == kFollow || (r.in.frame & 1) == 0));
        if (r.entry == kStep) k.spans.push_back("player_rise_step");
        if (r.entry == kFollow) k.spans.push_back("player_rise_follow");
        if (steers) k.spans.push_back("move_player_toward_target_x");
        k.setup = [r](gb_context* c) { put(c, r.in); };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(kit::ram16(t, guest::player_x), r.x);
            EXPECT_EQ(kit::ram16(t, guest::player_y), r.y);
            EXPECT_EQ(kit::ram(t, kPhase), r.phase);
            EXPECT_EQ(kit::ram16(t, kTarget), r.in.target) << "the target stays";
            EXPECT_EQ(kit::ram(t, kActive), r.in.active);
            for (u16 a : kBeside) EXPECT_EQ(kit::ram(t, a), 0x5A) << "beside the position: " << std::hex << a;
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

// The step: its frame and active guards, the rise with its limit (0x68, 0xE8
// in scene 5, low byte only) and its extra pixel, the wait that turns into
// the descent on the same call, and the descent.
TEST_F(Bank04PlayerRise, StepRisesWaitsAndDescends) {
    run({
        {"odd frame: nothing", kStep, {.frame = 0x01}, 0x0100, 0x0080, 0},
        {"not active: nothing", kStep, {.active = 0}, 0x0100, 0x0080, 0},
            {"active 0x80: any non-zero value counts", kStep, {.active = 0x80}, 0x0101, 0x007F, 0},
        {"rise: up one, one towards the target", kStep, {.phase = 2}, 0x0101, 0x007F, 2},
        {"rise at the limit 0x68: up once more", kStep, {.target = 0x00F0, .y = 0x0068}, 0x00FF, 0x0067, 0},
        {"rise at 0x67: steered only", kStep, {.y = 0x0067}, 0x0101, 0x0067, 0},
        {"rise, high byte set, low byte below the limit", kStep, {.y = 0x0150}, 0x0101, 0x0150, 0},
        {"rise, scene 5: limit 0xE8", kStep, {.scene = 0x05, .y = 0x00E7}, 0x0101, 0x00E7, 0},
        {"rise, scene 5 at 0xE8 with a high byte", kStep, {.scene = 0x05, .y = 0x01E8}, 0x0101, 0x01E7, 0},
        {"rise, another scene at 0xE7", kStep, {.scene = 0x04, .y = 0x00E7}, 0x0101, 0x00E6, 0},
        {"rise, step 1, frame 4: two pixels",
         kStep,
         {.frame = 0x04, .phase = 0xFF, .anim = 0x1F},
         0x0101,
         0x007E,
         0xFF},
        {"rise, step 0, frame 2: one pixel", kStep, {.frame = 0x02, .anim = 0x00}, 0x0101, 0x007F, 0},
        {"rise, step 2, frame 0: one pixel", kStep, {.anim = 0x20}, 0x0101, 0x007F, 0},
        {"rise, step 1, frame 0, at the target",
         kStep,
         {.anim = 0x10, .target = 0x0100, .y = 0x0169},
         0x0100,
         0x0167,
         0},
        {"wait, step 5: nothing", kStep, {.phase = 1, .anim = 0x5F, .y = 0x00FF}, 0x0100, 0x00FF, 1},
        {"wait, step 6: descends at once", kStep, {.phase = 1, .anim = 0x60, .y = 0x00FF}, 0x0100, 0x0100, 3},
        {"wait, step 0x0F", kStep, {.phase = 1, .anim = 0xF0, .y = 0x0020}, 0x0100, 0x0021, 3},
        {"descend: down one, x not steered", kStep, {.phase = 3, .y = 0x01FF}, 0x0100, 0x0200, 3},
        {"descend below any limit", kStep, {.phase = 3, .y = 0x0020}, 0x0100, 0x0021, 3},
        {"descend, odd frame: nothing", kStep, {.frame = 0x03, .phase = 3}, 0x0100, 0x0080, 3},
    });
}

// The follow steers on every frame, outside the wait and the descent.
TEST_F(Bank04PlayerRise, FollowSteersOutsideWaitAndDescent) {
    run({
        {"odd frame: steered", kFollow, {.frame = 0x01}, 0x0101, 0x0080, 0},
        {"phase 2, target left", kFollow, {.phase = 2, .target = 0x0080}, 0x00FF, 0x0080, 2},
        {"not active", kFollow, {.active = 0}, 0x0100, 0x0080, 0},
            {"active 0x80", kFollow, {.active = 0x80}, 0x0101, 0x0080, 0},
        {"wait", kFollow, {.phase = 1}, 0x0100, 0x0080, 1},
        {"descent", kFollow, {.phase = 3}, 0x0100, 0x0080, 3},
    });
}

// The x step: the sign of player_x - target picks the direction, across the
// byte boundary and at 0x8000.
TEST_F(Bank04PlayerRise, StepTowardTargetX) {
    run({
        {"at the target", kTowardTarget, {.x = 0x0234, .target = 0x0234}, 0x0234, 0x0080, 0},
        {"target right, carry into the high byte", kTowardTarget, {.x = 0x00FF, .target = 0x0200}, 0x0100, 0x0080, 0},
        {"target left, borrow from the high byte", kTowardTarget, {.x = 0x0100, .target = 0x0000}, 0x00FF, 0x0080, 0},
        {"difference 0xFF00: right", kTowardTarget, {.x = 0x0100, .target = 0x0200}, 0x0101, 0x0080, 0},
        {"one apart", kTowardTarget, {.x = 0x0121, .target = 0x0120}, 0x0120, 0x0080, 0},
        {"difference 0x7FFF: left", kTowardTarget, {.x = 0x7FFF, .target = 0x0000}, 0x7FFE, 0x0080, 0},
        {"difference 0x8000 counts as negative: right",
         kTowardTarget,
         {.x = 0x8000, .target = 0x0000},
         0x8001,
         0x0080,
         0},
        {"same low byte, high bytes apart", kTowardTarget, {.x = 0x0320, .target = 0x0120}, 0x031F, 0x0080, 0},
    });
}

// Sixteen frames of the rise from the given y with the animation at step 1,
// each frame a call on a fresh machine that starts where the last left: one
// pixel on every even frame and a second on every fourth (twelve in all),
// x steered on the even frames only; a limit reached on the way stops the
// climb but not the steering.
TEST_F(Bank04PlayerRise, RiseOverSixteenFrames) {
    struct Run {
        const char* name;
        u16 y0, y, x;
    };
    for (const Run& r : {Run{"free climb", 0x0080, 0x0074, 0x0108}, Run{"stops below 0x68", 0x006C, 0x0067, 0x0108},
                         Run{"target reached", 0x0080, 0x0074, 0x0105}}) {
        SCOPED_TRACE(r.name);
        State s{.phase = 2, .anim = 0x10, .x = 0x0100, .target = r.x, .y = r.y0};
        if (r.x == 0x0108) s.target = 0x0140;
        for (u8 frame = 0; frame < 16; ++frame) {
            s.frame = frame;
            kit::RoutineCall call =
                kit::call_of(kit::Case{.entry = kStep,
                                       .setup = [s](gb_context* c) { put(c, s); },
                                       .spans = {"player_rise_step", "move_player_toward_target_x"}},
                             kit::from_rom_bank(4));
            const kit::RoutineRun run = kit::run_checked(image(), call);
            ASSERT_TRUE(run.returned) << run.difference;
            s.x = kit::ram16(run.translated.get(), guest::player_x);
            s.y = kit::ram16(run.translated.get(), guest::player_y);
        }
        EXPECT_EQ(s.y, r.y);
        EXPECT_EQ(s.x, r.x);
    }
}

} // namespace
