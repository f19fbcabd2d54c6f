// Bank 3's animation pick (03:6BCF, called by the actor logic with A =
// 0xDFA6), on the home-bank image with select_actor_anim (03:6CBF) standing
// in and the home bank's real animation step 0x35B5: a table of A, 0xFFCA
// and the sequence already shown, each row against the interpreter and
// checked for the sequence chosen and whether a frame was stepped.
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

constexpr u16 kPick = 0x6BCF;
constexpr u16 kFraction = 0xFFCA;
const u16 kSequence = kit::guest_addr("anim_sequence");
const u16 kStep = kit::guest_addr("anim_step");

struct Row {
    const char* name;
    u8 a, fraction, shown;
    u8 sequence;  // afterwards
    bool stepped;
};

const Row kRows[] = {
    {"1, new: 0x17 at frame 0, no step", 1, 0, 0x20, 0x17, false},
    {"1, already 0x17: one step", 1, 0, 0x17, 0x17, true},
    {"2, already 0x38: one step", 2, 0, 0x38, 0x38, true},
    {"2, new: 0x38", 2, 0, 0x17, 0x38, false},
    {"5: 0x36, never stepped", 5, 0, 0x36, 0x36, false},
    {"3, 0xFFCA 0x4F: 0x38 and a step", 3, 0x4F, 0x38, 0x38, true},
    {"3, 0xFFCA 0x50: 0x35, never stepped", 3, 0x50, 0x35, 0x35, false},
    {"4, 0xFFCA 0x1E: 0x17 and a step", 4, 0x1E, 0x17, 0x17, true},
    {"4, 0xFFCA 0x1D: 0x36", 4, 0x1D, 0x17, 0x36, false},
    {"0: nothing", 0, 0, 0x20, 0x20, false},
    {"6: nothing", 6, 0, 0x20, 0x20, false},
};

void put(gb_context* c, const Row& r) {
    c->a = r.a;
    kit::bus_write(c, kFraction, r.fraction);
    kit::bus_write(c, kSequence, r.shown);
    kit::bus_write(c, kStep, 0x21);
    kit::bus_write(c, guest::actor_frame_state, 0x00);
}

class Bank03ActorAnimPick : public kit::TranslatedTest {
protected:
    Bank03ActorAnimPick() : TranslatedTest(image(), {"pick_actor_anim"}) {}
};

TEST_F(Bank03ActorAnimPick, ValueAndFractionPickTheSequenceAndOnlyACurrentOneSteps) {
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.name);
        kit::RoutineCall call;
        call.entry = kPick;
        call.spans = {"pick_actor_anim"};
        call.max_interpreted_share = 0.8;  // the select stand-in, 14 of as few as 19
        call.setup = [&r](gb_context* m) {
            kit::map_rom_bank(m, 3);
            put(m, r);
        };
        const kit::RoutineRun run = kit::run_checked(image(), call, [&r](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kSequence), r.sequence);
            const bool selected_anew = r.sequence != r.shown;
            if (selected_anew) {
                EXPECT_EQ(kit::ram(t, kStep), 0) << "a new sequence starts at frame 0";
            } else if (!r.stepped) {
                EXPECT_EQ(kit::ram(t, kStep), 0x21) << "no step";
            }
            kit::expect_mapped_bank_is_current(t);
        });
        EXPECT_EQ(run.counted.native_in("animation_step") > 0, r.stepped) << "the home animation step";
    }
}

TEST_F(Bank03ActorAnimPick, StepRowMatchesTheInterpreterAtEveryInstruction) {
    const Row& r = kRows[7];
    kit::RoutineCall call;
    call.entry = kPick;
    call.spans = {"pick_actor_anim", "animation_step"};
    call.max_interpreted_share = 0.5;
    call.setup = [&r](gb_context* m) {
        kit::map_rom_bank(m, 3);
        put(m, r);
    };
    kit::run_routine_lockstep(image(), call, [&r](gb_context* t) { EXPECT_EQ(kit::ram(t, kSequence), r.sequence); });
}

}  // namespace
