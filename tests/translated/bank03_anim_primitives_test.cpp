// The animation primitives of bank 3: select_actor_anim (03:6CBF) and
// select_actor_anim_at_step (03:6CB4), step_actor_anim_wrapped (03:6CD9)
// over the home bank's real animation step, and actor_anim_variant (03:6CE3),
// alone and under the home frame lookup 0x357C that calls it. Tables of
// cases against the interpreter, each checked for the values the routines
// are there to give; the step through the home bank in lockstep.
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

constexpr u16 kSelect = 0x6CBF, kSelectAtStep = 0x6CB4, kStepWrapped = 0x6CD9, kVariant = 0x6CE3;
constexpr u16 kFrameLookup = 0x357C;
const u16 kSequence = kit::guest_addr("anim_sequence");
const u16 kStep = kit::guest_addr("anim_step");
const u16 kAttached = kit::guest_addr("attached_object_index");

class Bank03AnimPrimitives : public kit::TranslatedTest {
protected:
    Bank03AnimPrimitives()
        : TranslatedTest(image(), {"select_actor_anim", "select_actor_anim_at_step", "step_actor_anim_wrapped",
                                   "actor_anim_variant"}) {}
};

void put_anim(gb_context* c, u8 sequence, u8 step, u8 frame_state) {
    kit::map_rom_bank(c, 3);
    kit::bus_write(c, kSequence, sequence);
    kit::bus_write(c, kStep, step);
    kit::bus_write(c, guest::actor_frame_state, frame_state);
}

// A sequence already running is left alone (carry clear, whatever the step
// and B); a new one starts at step 0, or at B for the _at_step entry, and a
// frame state of 0 stays 0 while any other becomes 0x80 (carry set). A comes
// back with the frame state left on a start (Z when it is 0), the sequence
// number while it runs.
TEST_F(Bank03AnimPrimitives, SelectStartsOnlyANewSequence) {
    struct Row {
        const char* name;
        bool at_step;
        u8 c, b, shown, step, frame_state;
        bool started;
        u8 step_after, frame_state_after;
    };
    const Row rows[] = {
        {"running, mid-sequence", false, 0x2F, 0x00, 0x2F, 0x23, 0x02, false, 0x23, 0x02},
        {"running, staged frame kept", false, 0x2F, 0x00, 0x2F, 0x10, 0x80, false, 0x10, 0x80},
        {"new, frame state 0 stays 0", false, 0x31, 0x00, 0x2F, 0x23, 0x00, true, 0x00, 0x00},
        {"new, upload under way: 0x80", false, 0x31, 0x00, 0x2F, 0x23, 0x02, true, 0x00, 0x80},
        {"new, already staged", false, 0x15, 0x77, 0x2F, 0x45, 0x80, true, 0x00, 0x80},
        {"at step: new starts at B", true, 0x38, 0x12, 0x2F, 0x45, 0x02, true, 0x12, 0x80},
        {"at step: new, frame state 0", true, 0x35, 0x00, 0x2F, 0x45, 0x00, true, 0x00, 0x00},
        {"at step: running ignores B", true, 0x38, 0x12, 0x38, 0x45, 0x02, false, 0x45, 0x02},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = r.at_step ? kSelectAtStep : kSelect;
        k.spans = {r.at_step ? "select_actor_anim_at_step" : "select_actor_anim"};
        k.setup = [r](gb_context* c) {
            put_anim(c, r.shown, r.step, r.frame_state);
            c->c = r.c;
            c->b = r.b;
            c->de = 0x1357;
            c->hl = 0x2468;
        };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(t->flag_c != 0, r.started);
            const u8 a_after = r.started ? r.frame_state_after : r.c;
            EXPECT_EQ(t->a, a_after);
            EXPECT_EQ(t->flag_z != 0, a_after == 0);
            EXPECT_EQ(kit::ram(t, kSequence), r.c);
            EXPECT_EQ(kit::ram(t, kStep), r.step_after);
            EXPECT_EQ(kit::ram(t, guest::actor_frame_state), r.frame_state_after);
            EXPECT_EQ(t->c, r.c);
            EXPECT_EQ(t->b, r.b);
            EXPECT_EQ(t->de, 0x1357);
            EXPECT_EQ(t->hl, 0x2468);
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(3));
}

// One home animation step (2 calls a step, four steps, then the end mark),
// carry exactly when anim_step comes back to 0; the one-step sequence of
// one call a step wraps on every call.
TEST_F(Bank03AnimPrimitives, StepReportsTheWrapToTheFirstFrame) {
    struct Row {
        const char* name;
        u8 sequence, step, frame_state;
        u8 step_after, frame_state_after;
        bool wrapped;
    };
    const Row rows[] = {
        {"counter on", 0x01, 0x00, 0x02, 0x01, 0x02, false},
        {"next step", 0x01, 0x01, 0x02, 0x10, 0x80, false},
        {"next step, nothing staged", 0x01, 0x21, 0x00, 0x30, 0x00, false},
        {"last step ends: wrap", 0x01, 0x31, 0x02, 0x00, 0x80, true},
        {"one call a step: wrap", kOneStep, 0x00, 0x00, 0x00, 0x00, true},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = kStepWrapped;
        k.spans = {"step_actor_anim_wrapped", "animation_step"};
        k.setup = [r](gb_context* c) { put_anim(c, r.sequence, r.step, r.frame_state); };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(t->flag_c != 0, r.wrapped);
            EXPECT_EQ(t->a, r.step_after);
            EXPECT_EQ(kit::ram(t, kStep), r.step_after);
            EXPECT_EQ(kit::ram(t, kSequence), r.sequence);
            EXPECT_EQ(kit::ram(t, guest::actor_frame_state), r.frame_state_after);
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(3));
}

TEST_F(Bank03AnimPrimitives, OneStepSequenceWrapsOnEveryCallInLockstep) {
    for (int call_number = 0; call_number < 2; ++call_number) {
        SCOPED_TRACE(call_number);
        kit::RoutineCall call;
        call.entry = kStepWrapped;
        call.spans = {"step_actor_anim_wrapped", "animation_step"};
        call.setup = [](gb_context* c) { put_anim(c, kOneStep, 0x00, 0x02); };
        kit::run_routine_lockstep(image(), call, [](gb_context* t) {
            EXPECT_NE(t->flag_c, 0);
            EXPECT_EQ(kit::ram(t, kStep), 0x00);
        });
    }
}

// The variant: the next sequence number only when attached_object_index is
// not 0xFF and the sequence's limit byte has bit 7; DE kept.
TEST_F(Bank03AnimPrimitives, VariantNeedsAnAttachedIndexAndBit7) {
    struct Row {
        const char* name;
        u8 sequence, attached, want;
    };
    const Row rows[] = {
        {"no attachment", kWithVariant, 0xFF, kWithVariant},
        {"0xFE, entry 0x84", kWithVariant, 0xFE, kWithVariant + 1},
        {"0xFE, entry 0x04", kNoVariant, 0xFE, kNoVariant},
        {"index 0, entry 0x84", kWithVariant, 0x00, kWithVariant + 1},
        {"index 0, entry 0x02", 0x01, 0x00, 0x01},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = kVariant;
        k.spans = {"actor_anim_variant"};
        k.setup = [r](gb_context* c) {
            kit::map_rom_bank(c, 3);
            kit::bus_write(c, kAttached, r.attached);
            c->a = r.sequence;
            c->de = 0x1357;
            c->b = 0x42;
        };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(t->a, r.want);
            EXPECT_EQ(t->c, r.want);
            EXPECT_EQ(t->de, 0x1357);
            EXPECT_EQ(t->b, 0x42);
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(3));
}

// The home frame lookup shows the variant's frame list: sequence
// kWithVariant with an attached object reads the offset of kWithVariant + 1.
TEST_F(Bank03AnimPrimitives, FrameLookupTakesTheVariantsList) {
    kit::RoutineCall call;
    call.entry = kFrameLookup;
    call.spans = {"frame_id_lookup", "actor_anim_variant"};
    call.setup = [](gb_context* c) {
        put_anim(c, kWithVariant, 0x00, 0x00);
        kit::bus_write(c, kAttached, 0x03);
    };
    kit::run_routine_lockstep(image(), call, [](gb_context* t) {
        // kWithVariant + 1 has the one-step list (id 5), kWithVariant the other (id 1).
        EXPECT_EQ(kit::ram(t, kit::guest_addr("actor_frame_id")), 0x05);
    });
}

}  // namespace
