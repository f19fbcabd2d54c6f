// The phase-y, screen-edge and once-only behaviours of bank 4, one frame
// per row for the record at work_pointer: the triangle offset of the
// phase byte at its turning points and past 0x60, the base height taken
// once, the screen-edge countdown and its end, and the once-only flags
// (one per scene, or once_flags + A) that remove the object for good.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/object_behaviour_image.h"
#include "support/routine_cases.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

namespace {

using objects::record;

const u16 kPhase = kit::guest_addr("phase_counter");
const u16 kSceneNumber = kit::guest_addr("scene_number");
const u16 kSceneDone = kit::guest_addr("scene_done_flags");
const u16 kOnceFlags = kit::guest_addr("once_flags");
using objects::kSlot;
constexpr int kN = 3;  // the record under test

void scene(gb_context* c, u8 cls, u16 y, u8 step, u8 timer, u8 flags = 0x00) {
    const u8 bytes[16] = {static_cast<u8>(y), static_cast<u8>(y >> 8), 0x00, 0x01, kSlot, 0x00, 0x77, flags,
                          cls, step, timer, 0x00, 0x00, 0x00, 0x08, 0x10};
    objects::live_record(c, kN, bytes);
}

u8 rec(const gb_context* t, int k) { return kit::ram(t, static_cast<u16>(record(kN) + k)); }
u16 rec16(const gb_context* t, int k) { return kit::ram16(t, static_cast<u16>(record(kN) + k)); }

class Bank04PhaseEdgeOnce : public kit::TranslatedTest {
protected:
    Bank04PhaseEdgeOnce()
        : TranslatedTest(objects::image(), {"phase_y_object_behaviour", "set_y_from_phase", "screen_edge_object_behaviour",
                                            "once_only_flag_behaviour", "once_only_scene_behaviour"}) {}
};

// The base 0x0140 kept in +9/+10; y = base + offset(phase + C).
TEST_F(Bank04PhaseEdgeOnce, PhaseOffsetIsATriangle) {
    struct Row {
        u8 phase;
        bool half;  // entry 0x46AC (C = 0x18)
        u16 want_y;
    };
    const Row rows[] = {
        {0x17, false, 0x0157}, {0x18, false, 0x0158}, {0x19, false, 0x0157}, {0x2F, false, 0x0141},
        {0x30, false, 0x0140}, {0x00, true, 0x0158},  {0x18, true, 0x0140},  {0x05, true, 0x0153},
        {0x65, false, 0x023B},  // 0x65 - 0x30 = 0x35: 0x30 - 0x35 = 0xFB, added as a byte
        {0xF0, true, 0x0148},   // 0xF0 + 0x18 = 0x08 (8-bit)
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        char name[64];
        std::snprintf(name, sizeof name, "phase 0x%02X%s", r.phase, r.half ? " + 0x18" : "");
        k.name = name;
        k.entry = r.half ? 0x46AC : 0x46A2;
        k.setup = [r](gb_context* c) {
            scene(c, r.half ? objects::kPhase18 : objects::kPhase0, 0x0333, 0x40, 0x01);
            kit::bus_write(c, kPhase, r.phase);
        };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(rec16(t, 0), r.want_y);
            EXPECT_EQ(rec(t, 9), 0x40) << "the base stays";
            EXPECT_EQ(rec(t, 10), 0x01);
            EXPECT_EQ(kit::ram(t, static_cast<u16>(objects::kTypeCalls + kN)), 0) << "no type handler";
        };
        k.spans = {"phase_y_object_behaviour", "set_y_from_phase", "test_object_player_contact"};
        k.max_interpreted_share = 0.6;
        cases.push_back(k);
    }
    // The base taken from y when +9 and +10 are both 0, again while y is 0.
    for (u16 y : {0x0234, 0x0000}) {
        kit::Case k;
        k.name = y ? "base taken from y" : "y 0: the base is taken again";
        k.entry = 0x46A2;
        k.setup = [y](gb_context* c) {
            scene(c, objects::kPhase0, y, 0x00, 0x00);
            kit::bus_write(c, kPhase, 0x00);
        };
        k.check = [y](gb_context* t) {
            EXPECT_EQ(rec16(t, 0), y);
            EXPECT_EQ(rec16(t, 9), y);
        };
        k.spans = {"phase_y_object_behaviour", "set_y_from_phase"};
        k.max_interpreted_share = 0.6;
        cases.push_back(k);
    }
    // A base whose two bytes add up to 0x100 is not 0: it stays.
    {
        kit::Case k;
        k.name = "base 0x01FF kept";
        k.entry = 0x46A2;
        k.setup = [](gb_context* c) {
            scene(c, objects::kPhase0, 0x0333, 0xFF, 0x01);
            kit::bus_write(c, kPhase, 0x00);
        };
        k.check = [](gb_context* t) {
            EXPECT_EQ(rec16(t, 0), 0x01FF);
            EXPECT_EQ(rec16(t, 9), 0x01FF);
        };
        k.spans = {"phase_y_object_behaviour", "set_y_from_phase"};
        k.max_interpreted_share = 0.6;
        cases.push_back(k);
    }
    kit::run_cases(objects::image(), cases, kit::from_rom_bank(4));
}

// Screen edge: x follows the camera (+0x98); the step counts down, flags
// cleared at 0x0F; at 0 y 0x1F1F and the record freed, not stored.
TEST_F(Bank04PhaseEdgeOnce, ScreenEdgeCountsDownAndLeaves) {
    struct Row {
        const char* name;
        u8 step;
        u8 want_step, want_flags;
        bool freed;
    };
    const Row rows[] = {
        {"step 0x10: 0x0F and flags cleared", 0x10, 0x0F, 0x00, false},
        {"step 5", 0x05, 0x04, 0x35, false},
        {"step 0: out", 0x00, 0x00, 0x35, true},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = 0x466D;
        k.setup = [r](gb_context* c) {
            scene(c, objects::kScreenEdge, 0x0080, r.step, 0x00, 0x35);
            kit::bus_write16(c, guest::camera_x, 0x0378);
        };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(rec(t, 9), r.want_step);
            EXPECT_EQ(rec(t, 7), r.want_flags);
            EXPECT_EQ(rec(t, 4) == 0xFD, r.freed);
            EXPECT_EQ(rec16(t, 0), r.freed ? 0x1F1F : 0x0080);
            EXPECT_EQ(rec16(t, 2), r.freed ? 0x0100 : 0x0410) << "x = camera + 0x98, stored unless leaving";
            EXPECT_EQ(kit::ram(t, static_cast<u16>(objects::kTypeCalls + kN)), 1);
        };
        k.spans = {"screen_edge_object_behaviour", "despawn_check"};
        k.max_interpreted_share = 0.6;
        cases.push_back(k);
    }
    kit::run_cases(objects::image(), cases, kit::from_rom_bank(4));
}

// Once only: a set flag removes the record for good (slot status 0xF9);
// otherwise contact and despawn check, the record kept.
TEST_F(Bank04PhaseEdgeOnce, OnceOnlyFlags) {
    struct Row {
        const char* name;
        u16 entry;
        u8 scene, a;
        u16 flag;
        bool set;
    };
    const Row rows[] = {
        {"scene 0x1F, its flag (0xDCB9) set", 0x617B, 0x1F, 0x00, static_cast<u16>(kSceneDone + 0x1F), true},
        {"scene 0x1F, another scene's flag set", 0x617B, 0x1F, 0x00, static_cast<u16>(kSceneDone + 0x1E), false},
        {"scene 0x66 reaches 0xDD00", 0x617B, 0x66, 0x00, static_cast<u16>(kSceneDone + 0x66), true},
        {"entry 0x6163: once_flags + 3", 0x6163, 0x00, 0x00, static_cast<u16>(kOnceFlags + 3), true},
        {"entry 0x6163: once_flags + 2 is not its flag", 0x6163, 0x00, 0x00, static_cast<u16>(kOnceFlags + 2), false},
        {"entry 0x615D with A = 1", 0x615D, 0x00, 0x01, static_cast<u16>(kOnceFlags + 1), true},
        {"entry 0x615D with A = 0x0A, no flag", 0x615D, 0x00, 0x0A, static_cast<u16>(kOnceFlags + 0x0B), false},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = r.entry;
        k.setup = [r](gb_context* c) {
            for (u16 a = kSceneDone; a < kSceneDone + 0x20; ++a) kit::bus_write(c, a, 0);
            for (u16 a = kOnceFlags; a < kOnceFlags + 0x10; ++a) kit::bus_write(c, a, 0);
            scene(c, objects::kOnceScene, 0x0080, 0x00, 0x00);
            kit::bus_write(c, kSceneNumber, r.scene);
            kit::bus_write(c, r.flag, 0x01);
            c->a = r.a;
        };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(rec(t, 4), r.set ? 0xFD : kSlot);
            EXPECT_EQ(kit::ram(t, static_cast<u16>(guest::object_spawn_slots + kSlot)), r.set ? 0xF9 : 0xFF);
        };
        k.spans = {r.entry == 0x617B ? "once_only_scene_behaviour" : "once_only_flag_behaviour"};
        if (r.entry == 0x617B) k.spans.push_back("once_only_flag_behaviour");
        k.max_interpreted_share = 0.6;
        cases.push_back(k);
    }
    kit::run_cases(objects::image(), cases, kit::from_rom_bank(4));
}

TEST_F(Bank04PhaseEdgeOnce, InLockstep) {
    for (u16 entry : {0x46AC, 0x466D, 0x617B}) {
        kit::RoutineCall call;
        call.entry = entry;
        call.setup = [](gb_context* c) {
            kit::map_rom_bank(c, 4);
            scene(c, objects::kPhase18, 0x0080, 0x00, 0x00);
            kit::bus_write(c, kPhase, 0x21);
            kit::bus_write(c, kSceneNumber, 0x02);
        };
        call.spans = {entry == 0x46AC ? "phase_y_object_behaviour" : entry == 0x466D ? "screen_edge_object_behaviour"
                                                                                     : "once_only_scene_behaviour"};
        call.max_interpreted_share = 0.6;
        kit::run_routine_lockstep(objects::image(), call);
    }
}

}  // namespace
