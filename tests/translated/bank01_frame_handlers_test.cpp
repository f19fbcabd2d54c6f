// Bank 1's entry-motion frame handler (01:4564) and the animated-tiles
// handler's trigger and pair dispatch (01:429A), translated and compared
// with the interpreter through the routine harness with bank 1 mapped, as
// the level loop calls them: the left-edge latch, countdown and clamp, the
// exit timer, the entry modes; the trigger's states and the pair rotation.
//
// The image is the home-bank one with the real 0x2D56, bank 4's walk
// towards 0xC2F0 (04:4211), and fixtures/frame_handler_stand_ins.sm83: the
// three tile-pair handlers 01:4313, 01:4361 and 01:43AF, each logging its
// call (their listing is left out so that the dispatch's choice shows);
// tile_pair_handler_table holds their addresses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/call_log.h"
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

const u16 kLatch = kit::guest_addr("scroll_lock_x");
const u16 kCameraX = kit::guest_addr("camera_x");
const u16 kSceneChange = kit::guest_addr("scene_change_request");
const u16 kTransition = kit::guest_addr("scene_exit_byte");
const u16 kEntryMode = kit::guest_addr("entry_motion_mode");
const u16 kAnimStep = static_cast<u16>(kit::guest_addr("anim_sequence") + 1);
const u16 kTriggerState = kit::guest_addr("trigger_state");
const u16 kPairIndex = kit::guest_addr("tile_pair_index");
const u16 kLevelEnd = kit::guest_addr("level_end_flag");
const u16 kExitArmed = kit::guest_addr("level_exit_armed");
const u16 kObjectHold = kit::guest_addr("exit_object_hold");
const u16 kVertical = kit::guest_addr("player_vertical_state");
constexpr u16 kCountdown = 0xDCE0, kExitTimer = 0xDCE2;
constexpr u16 kEntryMotion = 0x4564, kAnimatedTiles = 0x429A;
constexpr u16 kCallLog = 0xC600;
constexpr u16 kNoSequence = 0x5555;
constexpr u8 kPair0 = 0xA0;

const kit::BuiltImage& image() {
    static const kit::BuiltImage built = builder()
                                             .without_listing("animated_tile_pairs.sm83")
                                             .stand_ins({kit::fixture("frame_handler_stand_ins.sm83")})
                                             .patch("tile_pair_handler_table", {0x13, 0x43, 0x61, 0x43, 0xAF, 0x43})
                                             .build();
    return built;
}

std::vector<u8> call_log(const gb_context* c) { return kit::logged_calls(c, kCallLog); }

class Bank01FrameHandlers : public kit::TranslatedTest {
protected:
    Bank01FrameHandlers()
        : TranslatedTest(image(), {"entry_motion_frame_handler", "animated_tiles_handler"}) {}
};

struct Motion {
    u8 latch;
    u16 camera, countdown, x;
    u8 timer, frame, transition, mode, step;
    u16 y;
    u16 target = 0x0100;
};

void motion_setup(gb_context* c, const Motion& m) {
    kit::map_rom_bank(c, 1);
    kit::bus_write(c, kCallLog, 0);
    kit::bus_write(c, kLatch, m.latch);
    kit::bus_write16(c, kCameraX, m.camera);
    kit::bus_write16(c, kCountdown, m.countdown);
    kit::bus_write16(c, guest::player_x, m.x);
    kit::bus_write(c, kExitTimer, m.timer);
    kit::bus_write(c, kSceneChange, 0x00);
    kit::bus_write(c, guest::frame_counter, m.frame);
    kit::bus_write(c, kTransition, m.transition);
    kit::bus_write(c, kEntryMode, m.mode);
    kit::bus_write(c, kAnimStep, m.step);
    kit::bus_write16(c, guest::player_y, m.y);
    kit::bus_write16(c, kit::guest_addr("player_target_x"), m.target);
}

// The entry-motion handler's three parts, each row against what it must
// leave: the latch and the countdown (set to 0x14 and stepped on the same
// call, stepped to 0 and no further), the clamp at 0x0280 (also with the
// camera scrolled back), the exit timer (0xEF -> 0xF0 requests 0x0A, 0xF0
// -> 0xF1 does not, 0xFF -> 0 and stops), and the modes: 1 waits for step
// 6 (the high nibble of 0xFFC7 only) and then sinks at once, 3 sinks (carrying into the high byte), others
// walk and rise while player_y's low byte is 0x68 or more.
TEST_F(Bank01FrameHandlers, EntryMotionLatchTimerAndModes) {
    struct Row {
        const char* name;
        Motion in;
        u8 latch;
        u16 countdown, x;
        u8 timer, request, mode;
        u16 y;
    };
    // Defaults: odd frame (no motion), timer idle.
    const Row rows[] = {
        {"camera 0x027F: no latch, no clamp", {0, 0x027F, 0x0005, 0x0100, 0, 1, 2, 1, 0x60, 0x0050},
         0, 0x0005, 0x0100, 0, 0, 1, 0x0050},
        {"camera 0x0280: latched, 0x13, clamped", {0, 0x0280, 0x0000, 0x0100, 0, 1, 2, 1, 0x60, 0x0050},
         1, 0x0013, 0x0280, 0, 0, 1, 0x0050},
        {"latched, camera back, clamp holds", {1, 0x0010, 0x0100, 0x027F, 0, 1, 0, 1, 0, 0x0050},
         1, 0x00FF, 0x0280, 0, 0, 1, 0x0050},
        {"latched, countdown at 0 stays", {1, 0x0010, 0x0000, 0x0281, 0, 1, 0, 1, 0, 0x0050},
         1, 0x0000, 0x0281, 0, 0, 1, 0x0050},
        // The countdown is 16-bit: non-zero while either byte is.
        {"latched, countdown 0x8080 counts down", {1, 0x0010, 0x8080, 0x0281, 0, 1, 0, 1, 0, 0x0050},
         1, 0x807F, 0x0281, 0, 0, 1, 0x0050},
        {"latched, x 0x01FF clamped", {1, 0x0300, 0x0001, 0x01FF, 0, 1, 0, 1, 0, 0x0050},
         1, 0x0000, 0x0280, 0, 0, 1, 0x0050},
        {"timer 0xEF requests 0x0A", {0, 0x0000, 0, 0x0100, 0xEF, 1, 0, 1, 0, 0x0050},
         0, 0, 0x0100, 0xF0, 0x0A, 1, 0x0050},
        {"timer 0xF0 requests nothing", {0, 0x0000, 0, 0x0100, 0xF0, 1, 0, 1, 0, 0x0050},
         0, 0, 0x0100, 0xF1, 0, 1, 0x0050},
        {"timer 0xFF wraps to 0", {0, 0x0000, 0, 0x0100, 0xFF, 1, 0, 1, 0, 0x0050},
         0, 0, 0x0100, 0x00, 0, 1, 0x0050},
        {"mode 1, odd frame, step 6", {0, 0, 0, 0x0100, 0, 3, 2, 1, 0x60, 0x00FF},
         0, 0, 0x0100, 0, 0, 1, 0x00FF},
        {"mode 1, step 5", {0, 0, 0, 0x0100, 0, 2, 2, 1, 0x5F, 0x00FF},
         0, 0, 0x0100, 0, 0, 1, 0x00FF},
        {"mode 1, step 1 (0xFFC7 = 0x10)", {0, 0, 0, 0x0100, 0, 2, 2, 1, 0x10, 0x00FF},
         0, 0, 0x0100, 0, 0, 1, 0x00FF},
        {"mode 1, step 6: mode 3 and sinks", {0, 0, 0, 0x0100, 0, 2, 2, 1, 0x60, 0x00FF},
         0, 0, 0x0100, 0, 0, 3, 0x0100},
        {"mode 3 sinks", {0, 0, 0, 0x0100, 0, 0, 2, 3, 0, 0x01FF},
         0, 0, 0x0100, 0, 0, 3, 0x0200},
        {"mode 3, scene_exit_byte 0", {0, 0, 0, 0x0100, 0, 0, 0, 3, 0, 0x01FF},
         0, 0, 0x0100, 0, 0, 3, 0x01FF},
        {"mode 2, y 0x0168 rises, steps right", {0, 0, 0, 0x0100, 0, 0, 2, 2, 0, 0x0168, 0x0120},
         0, 0, 0x0101, 0, 0, 2, 0x0167},
        {"mode 0, y 0x0100: low byte below 0x68, stays, steps left", {0, 0, 0, 0x0100, 0, 0, 2, 0, 0, 0x0100, 0x00F0},
         0, 0, 0x00FF, 0, 0, 0, 0x0100},
        {"mode 2, y 0x0067 stays, at the target x", {0, 0, 0, 0x0100, 0, 0, 2, 2, 0, 0x0067, 0x0100},
         0, 0, 0x0100, 0, 0, 2, 0x0067},
        {"mode 2, y 0x0070 rises; target 0x7FFF right counts as left", {0, 0, 0, 0x0100, 0, 0, 2, 2, 0, 0x0070, 0x8101},
         0, 0, 0x00FF, 0, 0, 2, 0x006F},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = kEntryMotion;
        k.spans = {"entry_motion_frame_handler"};
        k.setup = [r](gb_context* c) { motion_setup(c, r.in); };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kLatch), r.latch);
            EXPECT_EQ(kit::ram16(t, kCountdown), r.countdown);
            EXPECT_EQ(kit::ram16(t, guest::player_x), r.x);
            EXPECT_EQ(kit::ram(t, kExitTimer), r.timer);
            EXPECT_EQ(kit::ram(t, kSceneChange), r.request);
            EXPECT_EQ(kit::ram(t, kEntryMode), r.mode);
            EXPECT_EQ(kit::ram16(t, guest::player_y), r.y);
            EXPECT_TRUE(call_log(t).empty());
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(1));
}

// Bank 1 mapped, the call log empty, no sequence, the flags clear; the
// player, the trigger state, 0xFFDB and the pair index as given.
void tiles_setup(gb_context* c, u16 x, u16 y, u8 state, u8 vertical, u8 index) {
    kit::map_rom_bank(c, 1);
    kit::bus_write(c, kCallLog, 0);
    kit::bus_write16(c, guest::player_x, x);
    kit::bus_write16(c, guest::player_y, y);
    kit::bus_write(c, kTriggerState, state);
    kit::bus_write(c, kVertical, vertical);
    kit::bus_write(c, kPairIndex, index);
    kit::bus_write16(c, guest::sequence_address, kNoSequence);
    for (u16 a : {kLevelEnd, kExitArmed, kObjectHold}) kit::bus_write(c, a, 0);
}

// The animated-tiles handler's trigger (from 0x0AF0 with player_y <= 0x90;
// 0x2E14 at state 0 without the level-end test; from 0x0B40 in state 1 the
// two flags and state 2) and its dispatch: tile_pair_index one on, 2 back
// to 0, the pair's handler run through the table.
TEST_F(Bank01FrameHandlers, AnimatedTilesTriggerAndPairRotation) {
    struct Row {
        const char* name;
        u16 x, y;
        u8 state, vertical, index;
        u8 state_after;
        u16 sequence;
        u8 level_end, flags, pair;
    };
    const Row rows[] = {
        {"x 0x0AEF", 0x0AEF, 0x0010, 0, 0, 0, 0, kNoSequence, 0, 0, 1},
        {"y 0x0091", 0x0B00, 0x0091, 1, 0, 1, 1, kNoSequence, 0, 0, 2},
        {"y 0x0100", 0x0B00, 0x0100, 1, 0, 2, 1, kNoSequence, 0, 0, 0},
        {"state 0 at the threshold", 0x0AF0, 0x0090, 0, 0, 0, 1, 0x2E14, 0, 0, 1},
        {"state 1 below 0x0B40", 0x0B3F, 0x0090, 1, 0, 0, 1, kNoSequence, 1, 0, 1},
        {"state 1 at 0x0AF0: high byte below 0x0B", 0x0AF0, 0x0090, 1, 0, 0, 1, kNoSequence, 1, 0, 1},
        {"state 1 at 0x0B40", 0x0B40, 0x0090, 1, 0, 0, 2, kNoSequence, 1, 1, 1},
        {"state 1 at 0x0C00, 0xFFDB set", 0x0C00, 0x0000, 1, 0x20, 0, 2, kNoSequence, 0, 1, 1},
        {"state 2", 0x0AF0, 0x0000, 2, 0, 2, 2, kNoSequence, 1, 0, 0},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = kAnimatedTiles;
        k.spans = {"animated_tiles_handler"};
        k.max_interpreted_share = 0.5;  // the pair handlers' stand-ins
        k.setup = [r](gb_context* c) { tiles_setup(c, r.x, r.y, r.state, r.vertical, r.index); };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kTriggerState), r.state_after);
            EXPECT_EQ(kit::ram16(t, guest::sequence_address), r.sequence);
            EXPECT_EQ(kit::ram(t, kLevelEnd), r.level_end);
            EXPECT_EQ(kit::ram(t, kExitArmed), r.flags);
            EXPECT_EQ(kit::ram(t, kObjectHold), r.flags);
            EXPECT_EQ(kit::ram(t, kPairIndex), r.pair);
            EXPECT_EQ(call_log(t), std::vector<u8>{static_cast<u8>(kPair0 + r.pair)});
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(1));
}

// One pass of each handler in lockstep with the interpreter.
TEST_F(Bank01FrameHandlers, HandlersInLockstep) {
    {
        kit::RoutineCall call;
        call.entry = kEntryMotion;
        call.spans = {"entry_motion_frame_handler"};
        call.setup = [](gb_context* c) { motion_setup(c, {0, 0x0280, 0, 0x0100, 0xEF, 2, 2, 1, 0x60, 0x00FF}); };
        kit::run_routine_lockstep(image(), call, [](gb_context* t) { EXPECT_EQ(kit::ram16(t, guest::player_y), 0x0100); });
    }
    {
        kit::RoutineCall call;
        call.entry = kAnimatedTiles;
        call.spans = {"animated_tiles_handler"};
        call.max_interpreted_share = 0.5;
        call.setup = [](gb_context* c) { tiles_setup(c, 0x0B40, 0x0010, 1, 0, 2); };
        kit::run_routine_lockstep(image(), call, [](gb_context* t) { EXPECT_EQ(kit::ram(t, kTriggerState), 2); });
    }
}

}  // namespace
