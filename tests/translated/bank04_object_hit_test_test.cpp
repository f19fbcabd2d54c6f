// The player's hit on the active object (04:4943): the strike step first
// (no proximity test without it, so work_position and test_box keep what
// they held), then the strike point; a hit gives state 2 and timer 6 from
// any state.
#include <gtest/gtest.h>

#include <vector>

#include "support/object_behaviour_image.h"
#include "support/routine_cases.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

namespace {

// Seeds guest memory with one strike per table row, calls the routine at 0x4943, and reads back
// the carry, the state and timer bytes and work_position. The rows run as one batch with ROM bank
// 4, then the first is run again in lockstep. Seeded values differ from those a hit or a proximity
// test leaves, so an untouched byte can be told from a written one.
constexpr u16 kHitTest = 0x4943;
const u16 kAnimStep = kit::guest_addr("anim_step");
const u16 kActionFlags = kit::guest_addr("player_action_flags");
const u16 kPlayerX = kit::guest_addr("player_x");
const u16 kPlayerY = kit::guest_addr("player_y");
const u16 kObjectX = kit::guest_addr("object_x");
const u16 kObjectY = kit::guest_addr("object_y");
const u16 kWorkPosition = kit::guest_addr("work_position");
const u16 kStep = kit::guest_addr("script_step");
const u16 kTimer = kit::guest_addr("object_timer");

struct Row {
    const char* name;
    u8 anim, flags;
    u16 player_x;  // the object at x 0x0100: hits for player_x in (0xBA, 0xE2]
    u8 state;
    // Kept apart because a strike can be tested and still miss: player_x 0x00BA reaches the strike
    // point but gives no carry.
    bool hit, tested;
};

class Bank04ObjectHit : public kit::TranslatedTest {
protected:
    Bank04ObjectHit() : TranslatedTest(objects::image(), {"test_object_hit", "test_strike_step", "test_strike_point"}) {}
};

TEST_F(Bank04ObjectHit, HitNeedsTheStrikeStepAndThePoint) {
    // The first row has to stay a hit, since the lockstep run at the end takes cases[0] and
    // expects state 2.
    const Row rows[] = {
        {"strike at the object", 0x20, 0x01, 0x00CE, 0x00, true, true},
        {"strike on the x minimum", 0x20, 0x01, 0x00BA, 0x00, false, true},
        {"strike on the x maximum", 0x20, 0x01, 0x00E2, 0x01, true, true},
        {"hit from state 1 with its timer", 0x20, 0x01, 0x00CE, 0x01, true, true},
        {"action 0: no test", 0x20, 0x00, 0x00CE, 0x00, false, false},
        {"action 2: no test", 0x20, 0x02, 0x00CE, 0x00, false, false},
        {"step 3: no test", 0x30, 0x01, 0x00CE, 0x00, false, false},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = kHitTest;
        // The row is captured by value, so each stored case keeps its own copy after the loop
        // moves on.
        k.setup = [r](gb_context* c) {
            kit::bus_write(c, kAnimStep, r.anim);
            kit::bus_write(c, kActionFlags, r.flags);
            kit::bus_write16(c, kObjectX, 0x0100);
            kit::bus_write16(c, kObjectY, 0x0080);
            kit::bus_write16(c, kPlayerX, r.player_x);
            kit::bus_write16(c, kPlayerY, 0x0080);
            // Must differ from 0x0080, the value a tested row is expected to leave here.
            kit::bus_write16(c, kWorkPosition, 0xA1A2);
            kit::bus_write(c, kStep, r.state);
            // Any value but 6 would do; 6 would make a miss look like a hit.
            kit::bus_write(c, kTimer, 0x33);
        };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(t->flag_c, r.hit ? 1 : 0);
            EXPECT_EQ(kit::ram(t, kStep), r.hit ? 2 : r.state);
            EXPECT_EQ(kit::ram(t, kTimer), r.hit ? 6 : 0x33);
            EXPECT_EQ(kit::ram16(t, kWorkPosition), r.tested ? 0x0080 : 0xA1A2) << "the proximity test ran";
            // A is checked only when the point test ran and failed; rows stopped at the strike
            // step leave it unchecked.
            if (r.tested && !r.hit) {
                EXPECT_EQ(t->a, 0x00);
            }
        };
        k.spans = {"test_object_hit", "test_strike_step"};
        // Listed only for rows expected to get past the strike step.
        if (r.tested) k.spans.push_back("test_strike_point");
        k.max_interpreted_share = 0.5;
        cases.push_back(k);
    }
    kit::run_cases(objects::image(), cases, kit::from_rom_bank(4));

    kit::RoutineCall call = kit::call_of(cases[0], kit::from_rom_bank(4));
    kit::run_routine_lockstep(objects::image(), call, [](gb_context* t) { EXPECT_EQ(kit::ram(t, kStep), 2); });
}

}  // namespace
