// The timed and encounter objects of bank 4 and the step-speed
// accumulator: the encounter walkers and the message walker (the distance
// compared by its low byte, the message and sequence posted once, no
// despawn check before the encounter), the scene frame, the idle
// animation's phases, the periodic spawner's hold, countdown and creation,
// the timed vanish and the walker that waits for one sequence. Each case
// is one frame of the behaviour, run translated and interpreted.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/guest_flags.h"
#include "support/object_behaviour_image.h"
#include "support/routine_cases.h"
#include "support/translated_test.h"

namespace {

using objects::record;

constexpr u16 kAccumulate = 0x5CCB, kSpeedup = 0x5CEA, kTurnback = 0x5D02, kMessage = 0x5D39, kSceneFrame = 0x5D7F,
              kIdle = 0x5DA0, kPeriodic = 0x5E5D, kVanish = 0x5EAC, kSequence = 0x5F31, kSequenceCopy = 0x7F31;
constexpr u8 kMadeKind = 0x38;

// Rows for every kind up to the periodic spawner's 0x38: a RET as the
// behaviour, the bank-3 RET as the set-up routine; every object type uses
// the counting type handler.
kit::BuiltImage build() {
    return objects::plain_rows_builder(kMadeKind, 0x57A6)
        .build();
}

const kit::BuiltImage& image() {
    static const kit::BuiltImage img = build();
    return img;
}

const u16 kPlayerX = kit::guest_addr("player_x");
const u16 kMessagePointer = kit::guest_addr("message_pointer");
const u16 kSequenceAddress = kit::guest_addr("sequence_address");
const u16 kSceneNumber = kit::guest_addr("scene_number");
const u16 kStep = kit::guest_addr("script_step");
const u16 kTimer = kit::guest_addr("object_timer");
const u16 kRandom = kit::guest_addr("random_state");
constexpr u8 kSlot = objects::kSlot;

struct Rec {
    u16 y = 0x0080, x = 0x0100;
    u8 script = 0x77, flags = 0x00;
    u8 b9 = 0, b10 = 0, b11 = 0;
};

u8 rec(const gb_context* t, int n, int k) { return kit::ram(t, static_cast<u16>(record(n) + k)); }
u16 rec16(const gb_context* t, int n, int k) { return kit::ram16(t, static_cast<u16>(record(n) + k)); }

// Record 3 alone and live, the player at 0x0400, no message, no sequence.
void scene(gb_context* c, const Rec& r) {
    const u8 bytes[16] = {static_cast<u8>(r.y), static_cast<u8>(r.y >> 8), static_cast<u8>(r.x), static_cast<u8>(r.x >> 8),
                          kSlot, 0x00, r.script, r.flags, 0x10, r.b9, r.b10, r.b11, 0x00, 0x00, 0x08, 0x10};
    objects::live_record(c, 3, bytes);
    for (int m = 0; m < 8; ++m)
        if (m != 3)
            for (int k = 9; k < 14; ++k) kit::bus_write(c, static_cast<u16>(record(m) + k), 0);
    kit::bus_write16(c, kPlayerX, 0x0400);
    kit::bus_write16(c, kMessagePointer, 0x0000);
    kit::bus_write16(c, kSequenceAddress, 0x0000);
    for (int k = 0; k < 4; ++k) kit::bus_write(c, static_cast<u16>(kRandom + k), static_cast<u8>(0x6B + 0x2F * k));
    kit::map_rom_bank(c, 4);
}

class Bank04TimedEncounter : public kit::TranslatedTest {
protected:
    Bank04TimedEncounter()
        : TranslatedTest(image(),
                         {"accumulate_step_speed", "encounter_walker_speedup", "encounter_walker_turnback",
                          "encounter_step", "encounter_walker_message", "scene_frame_handler", "idle_animation_handler",
                          "periodic_spawn_handler", "timed_vanish_handler", "sequence_walker_d",
                          "sequence_walker_d_copy"},
                         {"stand_in_cell_lookup"}) {}
};

// B sixteenths into script_step, the carry into object_timer, C the step
// (8 at most), carry set below 8.
TEST_F(Bank04TimedEncounter, StepSpeedAccumulator) {
    struct Row {
        u8 step, timer, b;
        u8 want_step, want_timer, want_c;
    };
    const Row rows[] = {
        {0x00, 0, 1, 0x01, 0, 1}, {0x0E, 0, 1, 0x0F, 0, 1}, {0x0F, 0, 1, 0x00, 1, 2},
        {0x0F, 6, 1, 0x00, 8, 8}, {0x00, 7, 0, 0x00, 8, 8}, {0x05, 6, 0, 0x05, 6, 7},
        {0x0F, 0, 0x20, 0x1F, 1, 2}, {0x03, 8, 1, 0x04, 8, 8},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        char name[64];
        std::snprintf(name, sizeof name, "step 0x%02X, timer %u, B 0x%02X", r.step, r.timer, r.b);
        k.name = name;
        k.entry = kAccumulate;
        k.spans = {"accumulate_step_speed"};
        k.setup = [r](gb_context* c) {
            kit::bus_write(c, kStep, r.step);
            kit::bus_write(c, kTimer, r.timer);
            c->b = r.b;
            c->de = 0x1234;
        };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kStep), r.want_step);
            EXPECT_EQ(kit::ram(t, kTimer), r.want_timer);
            EXPECT_EQ(t->c, r.want_c);
            EXPECT_EQ(t->a, r.want_c);
            EXPECT_EQ(t->flag_c, r.want_c < 8 ? 1 : 0);
            EXPECT_EQ(t->b, r.b);
            EXPECT_EQ(t->de, 0x1234);
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

// The three encounter walkers before, at and after the encounter, the
// player at 0x0200.
TEST_F(Bank04TimedEncounter, EncounterWalkers) {
    struct Row {
        const char* name;
        u16 entry;
        u16 x;
        u8 counter;
        u16 want_x;
        bool encounter;
        u16 want_message;  // with the encounter
    };
    const Row rows[] = {
        {"speedup far", kSpeedup, 0x0100, 0, 0x0101, false, 0},
        {"speedup 0x14 left after the step", kSpeedup, 0x01EB, 0, 0x01EC, false, 0},
        {"speedup 0x13 left after the step", kSpeedup, 0x01EC, 0, 0x01ED, true, 0x60A4},
        {"speedup 0x113 right: the low byte counts", kSpeedup, 0x0312, 0, 0x0313, true, 0x60A4},
        {"speedup after the encounter", kSpeedup, 0x0100, 1, 0x0102, false, 0},
        {"turnback at the encounter", kTurnback, 0x01FF, 0, 0x0200, true, 0x60A4},
        {"turnback after the encounter", kTurnback, 0x0100, 1, 0x00FF, false, 0},
        {"turnback, flag 0x80: after the encounter", kTurnback, 0x0100, 0x80, 0x00FF, false, 0},
        {"message far", kMessage, 0x0100, 0, 0x0101, false, 0},
        {"message at the encounter", kMessage, 0x0210, 0, 0x0211, true, 0x60AA},
        {"message after the encounter", kMessage, 0x0100, 1, 0x0102, false, 0},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = r.entry;
        const char* own = r.entry == kSpeedup ? "encounter_walker_speedup"
                          : r.entry == kTurnback ? "encounter_walker_turnback"
                                                 : "encounter_walker_message";
        k.spans = {own};
        if (r.counter == 0) k.spans.push_back("encounter_test_step");
        if (r.counter == 0 && r.entry != kMessage) k.spans.push_back("encounter_step");
        k.max_interpreted_share = 0.5;
        k.setup = [r](gb_context* c) {
            Rec rc;
            rc.x = r.x;
            rc.b11 = r.counter;
            rc.flags = 0x04;
            scene(c, rc);
            kit::bus_write16(c, kPlayerX, 0x0200);
        };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(rec16(t, 3, 2), r.want_x);
            EXPECT_EQ(kit::ram16(t, kMessagePointer), r.encounter ? r.want_message : 0x0000);
            EXPECT_EQ(rec(t, 3, 11), r.encounter ? 1 : r.counter);
            EXPECT_EQ(rec(t, 3, 6), r.encounter ? 0x01 : 0x77);
            const bool sequence = r.encounter && r.entry != kMessage;
            EXPECT_EQ(kit::ram16(t, kSequenceAddress), sequence ? 0x2E17 : 0x0000);
            EXPECT_EQ(rec(t, 3, 7), sequence ? 0x05 : 0x04);
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

// Before the encounter no despawn check runs: a walker far outside the
// window keeps its record; after it, the check frees it.
TEST_F(Bank04TimedEncounter, DespawnOnlyAfterTheEncounter) {
    std::vector<kit::Case> cases;
    for (u16 entry : {kSpeedup, kTurnback, kMessage})
        for (u8 counter : {0, 1}) {
            kit::Case k;
            char name[48];
            std::snprintf(name, sizeof name, "0x%04X, encounter flag %u", entry, counter);
            k.name = name;
            k.entry = entry;
            k.spans = {entry == kSpeedup ? "encounter_walker_speedup"
                       : entry == kTurnback ? "encounter_walker_turnback"
                                            : "encounter_walker_message"};
            k.max_interpreted_share = 0.6;
            k.setup = [counter](gb_context* c) {
                Rec rc;
                rc.x = 0x2000;
                rc.b11 = counter;
                scene(c, rc);
            };
            k.check = [counter](gb_context* t) { EXPECT_EQ(rec(t, 3, 4) == 0xFD, counter == 1); };
            cases.push_back(k);
        }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

// Script byte 1 in scene 0x0D, 2 in its neighbours.
TEST_F(Bank04TimedEncounter, SceneFrame) {
    std::vector<kit::Case> cases;
    for (u8 scene_no : {0x0C, 0x0D, 0x0E}) {
        kit::Case k;
        k.name = "scene " + std::to_string(scene_no);
        k.entry = kSceneFrame;
        k.spans = {"scene_frame_handler", "set_script_byte"};
        k.max_interpreted_share = 0.3;
        k.setup = [scene_no](gb_context* c) {
            scene(c, Rec{});
            kit::bus_write(c, kSceneNumber, scene_no);
        };
        k.check = [scene_no](gb_context* t) { EXPECT_EQ(rec(t, 3, 6), scene_no == 0x0D ? 1 : 2); };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

// The idle animation: waiting shows 2 and counts down, then animates with
// the counter from 0: 0 for counts 1-7, 1 for 8-15, 2 for 16-0x17, and at
// 0x18 shows 2 and waits 0x20-0x5F frames.
TEST_F(Bank04TimedEncounter, IdleAnimationPhases) {
    struct Row {
        const char* name;
        u8 step, counter;
        u8 want_script, want_step;
        int want_counter;  // -1: a new wait of 0x20..0x5F
    };
    const Row rows[] = {
        {"waiting 5", 0, 5, 2, 0, 4},
        {"waiting 0: animates next", 0, 0, 2, 1, 0},
        {"count 0 to 1", 1, 0, 0, 1, 1},
        {"count 7 to 8", 1, 7, 1, 1, 8},
        {"count 0x0F to 0x10", 1, 0x0F, 2, 1, 0x10},
        {"count 0x16 to 0x17", 1, 0x16, 2, 1, 0x17},
        {"count 0x17: done, a new wait", 1, 0x17, 2, 0, -1},
        {"count 0x20: past 0x18, animates on", 1, 0x20, 4, 1, 0x21},
        {"any step not 0 animates", 0x80, 0x06, 0, 0x80, 7},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = kIdle;
        k.spans = {"idle_animation_handler"};
        k.max_interpreted_share = 0.5;
        k.setup = [r](gb_context* c) {
            Rec rc;
            rc.b9 = r.step;
            rc.b11 = r.counter;
            scene(c, rc);
        };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(rec(t, 3, 6), r.want_script);
            EXPECT_EQ(rec(t, 3, 9), r.want_step);
            if (r.want_counter < 0) {
                EXPECT_GE(rec(t, 3, 11), 0x20);
                EXPECT_LE(rec(t, 3, 11), 0x5F);
            } else {
                EXPECT_EQ(rec(t, 3, 11), r.want_counter);
            }
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

// The periodic spawner's hold (object_timer), its countdown (script_step,
// loaded with 0x46..0x55) and its creation 0x12 above and 0x0E left.
TEST_F(Bank04TimedEncounter, PeriodicSpawner) {
    struct Row {
        const char* name;
        u16 y, x;
        u8 timer, step;
        bool creates;
        int want_timer, want_step;  // -1: a new countdown of 0x46..0x55
    };
    const Row rows[] = {
        {"holding", 0x0080, 0x0100, 5, 9, false, 4, 9},
        {"hold ends, countdown loaded", 0x0080, 0x0100, 1, 0, false, 0, -1},
        {"counting down", 0x0080, 0x0100, 0, 9, false, 0, 8},
        {"countdown ends: created", 0x0080, 0x0100, 0, 1, true, 0x32, 0},
        {"near the top-left: the position wraps", 0x0005, 0x0008, 0, 1, true, 0x32, 0},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = kPeriodic;
        k.spans = {"periodic_spawn_handler"};
        k.max_interpreted_share = 0.7;
        k.setup = [r](gb_context* c) {
            Rec rc;
            rc.y = r.y;
            rc.x = r.x;
            rc.b9 = r.step;
            rc.b10 = r.timer;
            scene(c, rc);
        };
        k.check = [r](gb_context* t) {
            int made = -1;
            for (int m = 0; m < 8; ++m)
                if (m != 3 && rec(t, m, 4) != 0xFD) made = m;
            if (r.creates) {
                ASSERT_GE(made, 0);
                EXPECT_EQ(rec(t, made, 8), kMadeKind);
                EXPECT_EQ(rec(t, made, 5), 0x32);
                EXPECT_EQ(rec16(t, made, 0), static_cast<u16>(r.y - 0x12));
                EXPECT_EQ(rec16(t, made, 2), static_cast<u16>(r.x - 0x0E));
            } else {
                EXPECT_EQ(made, -1);
            }
            EXPECT_EQ(rec(t, 3, 10), r.want_timer);
            if (r.want_step < 0) {
                EXPECT_GE(rec(t, 3, 9), 0x46);
                EXPECT_LE(rec(t, 3, 9), 0x55);
            } else {
                EXPECT_EQ(rec(t, 3, 9), r.want_step);
            }
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

// The timed vanish: the age counts up; at 0x31 the record is freed and
// its spawn slot may spawn again, the age not stored.
TEST_F(Bank04TimedEncounter, TimedVanish) {
    std::vector<kit::Case> cases;
    for (u8 age : {0x00, 0x30, 0x31}) {
        kit::Case k;
        k.name = "age " + std::to_string(age);
        k.entry = kVanish;
        k.spans = {"timed_vanish_handler"};
        k.max_interpreted_share = 0.6;
        k.setup = [age](gb_context* c) {
            Rec rc;
            rc.b10 = age;
            scene(c, rc);
        };
        k.check = [age](gb_context* t) {
            const bool end = age == 0x31;
            EXPECT_EQ(rec(t, 3, 4), end ? 0xFD : kSlot);
            EXPECT_EQ(kit::ram(t, static_cast<u16>(guest::object_spawn_slots + kSlot)), end ? 0x00 : 0xFF);
            EXPECT_EQ(rec(t, 3, 10), end ? age : age + 1);
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

// The sequence walker, from both copies: one pixel right (flag 0, the
// type handler run) only while sequence_address is exactly 0x2DC3.
TEST_F(Bank04TimedEncounter, SequenceWalker) {
    std::vector<kit::Case> cases;
    for (u16 entry : {kSequence, kSequenceCopy})
        for (u16 seq : {0x2DC3, 0x2DC4, 0x2EC3, 0x0000}) {
            kit::Case k;
            char name[48];
            std::snprintf(name, sizeof name, "0x%04X, sequence 0x%04X", entry, seq);
            k.name = name;
            k.entry = entry;
            k.spans = {entry == kSequence ? "sequence_walker_d" : "sequence_walker_d_copy"};
            k.max_interpreted_share = 0.6;
            k.setup = [seq](gb_context* c) {
                scene(c, Rec{});
                kit::bus_write16(c, kSequenceAddress, seq);
            };
            k.check = [seq](gb_context* t) {
                const bool walks = seq == 0x2DC3;
                EXPECT_EQ(rec16(t, 3, 2), walks ? 0x0101 : 0x0100);
                EXPECT_EQ(rec(t, 3, 7), walks ? 0x00 : 0x01);
                EXPECT_EQ(rec(t, 3, 6), walks ? 0x77 : 0x02);
                EXPECT_EQ(kit::ram(t, static_cast<u16>(objects::kTypeCalls + 3)), walks ? 1 : 0);
            };
            cases.push_back(k);
        }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

}  // namespace
