// The vertical-phase step of bank 3 (03:6D0F): the sequence in C selected,
// then anim_step from script_step and the work byte 0xFFC9, the frame
// counter 0. A table of the bounds against the interpreter; a second call
// with the same sequence rewrites the step in lockstep.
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

// Checks how a routine turns a state byte and a speed byte into an animation step while selecting
// the sequence passed in C. Both tests prepare the guest through put, then call the same entry.
// The table compares end results across the speed bounds, while the lockstep test covers a
// sequence that is already shown.
constexpr u16 kPhaseStep = 0x6D0F;
const u16 kSequence = kit::guest_addr("anim_sequence");
const u16 kStep = kit::guest_addr("anim_step");
const u16 kState = kit::guest_addr("motion_state");
const u16 kSpeed = kit::guest_addr("motion_speed");

class Bank03VerticalPhase : public kit::TranslatedTest {
protected:
    Bank03VerticalPhase() : TranslatedTest(image(), {"vertical_phase_step", "select_actor_anim"}) {}
};

void put(gb_context* c, u8 sequence, u8 shown, u8 step, u8 state, u8 speed) {
    // The entry 0x6D0F lies in the switchable ROM window (0x4000-0x7FFF), so bank 3 must be mapped
    // there.
    kit::map_rom_bank(c, 3);
    kit::bus_write(c, kSequence, shown);
    kit::bus_write(c, kStep, step);
    kit::bus_write(c, kState, state);
    kit::bus_write(c, kSpeed, speed);
    kit::bus_write(c, guest::actor_frame_state, 0x02);
    c->c = sequence;
}

TEST_F(Bank03VerticalPhase, StepComesFromStateAndSpeed) {
    struct Row {
        const char* name;
        u8 shown, state, speed, want;
    };
    // Speed splits at 0x10 and 0x20. State 0x10 steps down through 0x20, 0x10, 0x00; the other
    // states tested step up through 0x20, 0x30, 0x40. Thus speed 0x1F gives 0x10 in state 0x10 but
    // 0x30 in state 0x11.
    const Row rows[] = {
        {"0x0F, rising", 0x2F, 0x10, 0x0F, 0x20}, {"0x0F, falling", 0x2F, 0x20, 0x0F, 0x20},
        {"0x10, rising", 0x2F, 0x10, 0x10, 0x10}, {"0x1F, rising", 0x19, 0x10, 0x1F, 0x10},
        {"0x20, rising", 0x19, 0x10, 0x20, 0x00}, {"0xFF, rising", 0x2F, 0x10, 0xFF, 0x00},
        {"0x1F, state 0x11", 0x2F, 0x11, 0x1F, 0x30}, {"0x10, falling", 0x19, 0x20, 0x10, 0x30},
        {"0x20, state 0x11", 0x2F, 0x11, 0x20, 0x40}, {"0x20, on the ground", 0x19, 0x00, 0x20, 0x40},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = kPhaseStep;
        k.spans = {"vertical_phase_step", "select_actor_anim"};
        // The old step 0x37 matches no expected result, so a missing write fails the check.
        k.setup = [r](gb_context* c) { put(c, 0x19, r.shown, 0x37, r.state, r.speed); };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kSequence), 0x19);
            EXPECT_EQ(kit::ram(t, kStep), r.want);
            EXPECT_EQ(t->a, r.want);
            EXPECT_EQ(t->c, r.want);
            // Selecting a new sequence sets 0x80; one already shown keeps the 0x02 from put.
            EXPECT_EQ(kit::ram(t, guest::actor_frame_state), r.shown == 0x19 ? 0x02 : 0x80);
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(3));
}

TEST_F(Bank03VerticalPhase, SameSequenceTwiceStillRewritesTheStep) {
    kit::RoutineCall call;
    call.entry = kPhaseStep;
    call.spans = {"vertical_phase_step", "select_actor_anim"};
    // State 0x20 with speed 0x1F falls in the middle band, so the stale 0x2B must become 0x30.
    call.setup = [](gb_context* c) { put(c, 0x1D, 0x1D, 0x2B, 0x20, 0x1F); };
    kit::run_routine_lockstep(image(), call, [](gb_context* t) {
        EXPECT_EQ(kit::ram(t, kSequence), 0x1D);
        EXPECT_EQ(kit::ram(t, kStep), 0x30);
    });
}

}  // namespace
