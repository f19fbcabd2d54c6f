// The small object services of bank 4: the distance to the player with its
// sign in Z and the borrow in C, the one-pixel encounter step that compares
// only the distance's low byte, the script byte write that keeps AF, the
// landing on a 16-pixel row and the particle burst's twelve entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "support/guest_flags.h"
#include "support/object_behaviour_image.h"
#include "support/routine_cases.h"
#include "support/translated_test.h"

namespace {

constexpr u16 kEncounterStep = 0x5D64, kDistance = 0x5DF3, kSetScript = 0x5E0F, kLand = 0x5E1B,
              kParticles = 0x5E2D;
const u16 kPlayerX = kit::guest_addr("player_x");
const u16 kObjectX = kit::guest_addr("object_x");
const u16 kObjectY = kit::guest_addr("object_y");
const u16 kWorkPointer = kit::guest_addr("work_pointer");
const u16 kCounter = kit::guest_addr("object_counter");
const u16 kStep = kit::guest_addr("script_step");
const u16 kTimer = kit::guest_addr("object_timer");
const u16 kLanded = kit::guest_addr("landed_flag");
const u16 kParticleTable = kit::guest_addr("particle_table");
const u16 kLead = kit::guest_addr("particle_burst_lead");
const u16 kRandom = kit::guest_addr("random_state");

class Bank04ObjectSupport : public kit::TranslatedTest {
protected:
    Bank04ObjectSupport()
        : TranslatedTest(objects::image(), {"encounter_test_step", "distance_to_player_x", "set_script_byte",
                                            "land_object", "init_particle_burst"},
                          {"stand_in_cell_lookup"}) {}
};

// DE = |object_x - player_x|; A the high byte of the difference; Z when the
// object is not left of the player; N clear, H set; C the borrow.
TEST_F(Bank04ObjectSupport, DistanceToPlayer) {
    struct Row {
        const char* name;
        u16 object_x, player_x, de;
        u8 a;
        bool z, c;
    };
    const Row rows[] = {
        {"same x", 0x0140, 0x0140, 0x0000, 0x00, true, false},
        {"one pixel left", 0x013F, 0x0140, 0x0001, 0xFF, false, true},
        {"0x123 right, across the high byte", 0x0263, 0x0140, 0x0123, 0x01, true, false},
        {"0x0000 against 0x8000", 0x0000, 0x8000, 0x8000, 0x80, false, true},
        {"0x8000 against 0x0000: negative without a borrow", 0x8000, 0x0000, 0x8000, 0x80, false, false},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = kDistance;
        k.spans = {"distance_to_player_x"};
        k.setup = [r](gb_context* c) {
            kit::bus_write16(c, kObjectX, r.object_x);
            kit::bus_write16(c, kPlayerX, r.player_x);
            c->hl = 0x4321;
            c->bc = 0x8765;
        };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(t->de, r.de);
            EXPECT_EQ(t->a, r.a);
            EXPECT_EQ(kit::flags_of(t), (r.z ? 0x80 : 0) | 0x20 | (r.c ? 0x10 : 0));
            EXPECT_EQ(t->hl, 0x4321);
            EXPECT_EQ(t->bc, 0x8765);
            EXPECT_EQ(kit::ram16(t, kObjectX), r.object_x);
        };
        cases.push_back(k);
    }
    kit::run_cases(objects::image(), cases, kit::from_rom_bank(4));
}

// One pixel right, then near when the low byte of the distance is below
// 0x14: 0x0113 counts as near, 0x14 not.
TEST_F(Bank04ObjectSupport, EncounterStepComparesTheLowByte) {
    struct Row {
        const char* name;
        u16 object_x;  // before the step; the player stands at 0x0200
        bool near;
    };
    const Row rows[] = {
        {"0x14 left after the step", 0x01EB, false},
        {"0x13 left after the step", 0x01EC, true},
        {"on the player after the step", 0x01FF, true},
        {"0x13 right after the step", 0x0212, true},
        {"0x14 right after the step", 0x0213, false},
        {"0x113 right: its low byte 0x13", 0x0312, true},
        {"0x114 right: its low byte 0x14", 0x0313, false},
    };
    const u16 record = objects::record(1);
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = kEncounterStep;
        k.setup = [r, record](gb_context* c) {
            kit::bus_write16(c, kObjectX, r.object_x);
            kit::bus_write16(c, kPlayerX, 0x0200);
            kit::bus_write16(c, kWorkPointer, record);
            kit::bus_write(c, static_cast<u16>(record + 6), 0x77);
            kit::bus_write(c, kCounter, 0x00);
        };
        k.check = [r, record](gb_context* t) {
            EXPECT_EQ(kit::ram16(t, kObjectX), r.object_x + 1);
            EXPECT_EQ(t->flag_c, r.near ? 1 : 0);
            EXPECT_EQ(kit::ram(t, kCounter), r.near ? 1 : 0);
            EXPECT_EQ(kit::ram(t, static_cast<u16>(record + 6)), r.near ? 0x01 : 0x77);
        };
        k.spans = {"encounter_test_step", "distance_to_player_x"};
        if (r.near) k.spans.push_back("set_script_byte");
        cases.push_back(k);
    }
    kit::run_cases(objects::image(), cases, kit::from_rom_bank(4));
}

// Record byte +6 = A with A and every flag kept, for records 0 and 7.
TEST_F(Bank04ObjectSupport, SetScriptByteKeepsAF) {
    struct Row {
        int record;
        u8 a, f;
    };
    const Row rows[] = {{0, 0x02, 0x00}, {7, 0xFE, 0xF0}, {3, 0x00, 0x90}};
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = "record " + std::to_string(r.record);
        k.entry = kSetScript;
        k.spans = {"set_script_byte"};
        const u16 record = objects::record(r.record);
        k.setup = [r, record](gb_context* c) {
            for (int b = 0; b < 16; ++b) kit::bus_write(c, static_cast<u16>(record + b), 0x55);
            kit::bus_write16(c, kWorkPointer, record);
            c->a = r.a;
            kit::set_flags(c, r.f);
        };
        k.check = [r, record](gb_context* t) {
            for (int b = 0; b < 16; ++b)
                EXPECT_EQ(kit::ram(t, static_cast<u16>(record + b)), b == 6 ? r.a : 0x55) << "+" << b;
            EXPECT_EQ(t->a, r.a);
            EXPECT_EQ(kit::flags_of(t), r.f);
            EXPECT_EQ(t->hl, record + 6);
        };
        cases.push_back(k);
    }
    kit::run_cases(objects::image(), cases, kit::from_rom_bank(4));
}

// y down to its 16-pixel row (the high byte untouched), the fall's state
// cleared, landed_flag and A 0xFF, Z set from the XOR.
TEST_F(Bank04ObjectSupport, LandingAlignsAndClears) {
    for (u16 y : {0x013F, 0x0130, 0xFF0F}) {
        kit::Case k;
        k.entry = kLand;
        k.spans = {"land_object"};
        k.setup = [y](gb_context* c) {
            kit::bus_write16(c, kObjectY, y);
            kit::bus_write(c, kStep, 0x20);
            kit::bus_write(c, kTimer, 0x37);
            kit::bus_write(c, kCounter, 0x0C);
            kit::bus_write(c, kLanded, 0x00);
            kit::bus_write(c, static_cast<u16>(kCounter + 1), 0x66);
            kit::set_flags(c, 0x70);
        };
        k.check = [y](gb_context* t) {
            EXPECT_EQ(kit::ram16(t, kObjectY), y & 0xFFF0);
            EXPECT_EQ(kit::ram(t, kStep), 0);
            EXPECT_EQ(kit::ram(t, kTimer), 0);
            EXPECT_EQ(kit::ram(t, kCounter), 0);
            EXPECT_EQ(kit::ram(t, static_cast<u16>(kCounter + 1)), 0x66);
            EXPECT_EQ(kit::ram(t, kLanded), 0xFF);
            EXPECT_EQ(t->a, 0xFF);
            EXPECT_EQ(kit::flags_of(t), 0x80);
        };
        kit::run_cases(objects::image(), {k}, kit::from_rom_bank(4));
    }
}

// Twelve entries: 0x00/0x80 by turns, 0x68, 0, 0, 0x24..0x33, 0x9C, 0,
// 0..7; the lead byte back at 0; HL just past the table, B 0, C kept.
TEST_F(Bank04ObjectSupport, ParticleBurstFillsTheTable) {
    std::vector<u8> all_speeds;
    for (u32 seed : {0x00000000u, 0x5A3C96E1u, 0xC3A5F00Fu}) {
        kit::Case k;
        k.entry = kParticles;
        k.spans = {"init_particle_burst"};
        k.setup = [seed](gb_context* c) {
            for (int b = 0; b < 4; ++b) kit::bus_write(c, static_cast<u16>(kRandom + b), static_cast<u8>(seed >> (8 * b)));
            for (int b = 0; b < 0x60; ++b) kit::bus_write(c, static_cast<u16>(kParticleTable + b), 0xEE);
            kit::bus_write(c, static_cast<u16>(kParticleTable + 0x60), 0xEE);
            kit::bus_write(c, kLead, 0x55);
            c->c = 0x3C;
        };
        k.check = [&all_speeds](gb_context* t) {
            std::vector<u8> random_bytes;
            for (int n = 0; n < 12; ++n) {
                const u16 e = static_cast<u16>(kParticleTable + 8 * n);
                EXPECT_EQ(kit::ram(t, e), n % 2 ? 0x80 : 0x00) << n;
                EXPECT_EQ(kit::ram(t, static_cast<u16>(e + 1)), 0x68) << n;
                EXPECT_EQ(kit::ram(t, static_cast<u16>(e + 2)), 0x00) << n;
                EXPECT_EQ(kit::ram(t, static_cast<u16>(e + 3)), 0x00) << n;
                const u8 speed = kit::ram(t, static_cast<u16>(e + 4));
                EXPECT_GE(speed, 0x24) << n;
                EXPECT_LE(speed, 0x33) << n;
                EXPECT_EQ(kit::ram(t, static_cast<u16>(e + 5)), 0x9C) << n;
                EXPECT_EQ(kit::ram(t, static_cast<u16>(e + 6)), 0x00) << n;
                EXPECT_LE(kit::ram(t, static_cast<u16>(e + 7)), 0x07) << n;
                random_bytes.push_back(speed);
                all_speeds.push_back(speed);
            }
            EXPECT_EQ(kit::ram(t, static_cast<u16>(kParticleTable + 0x60)), 0xEE);
            EXPECT_EQ(kit::ram(t, kLead), 0x00);
            EXPECT_EQ(t->hl, kParticleTable + 0x60);
            EXPECT_EQ(t->b, 0x00);
            EXPECT_EQ(t->c, 0x3C);
            EXPECT_EQ(t->a, 0x00);
            EXPECT_EQ(t->flag_z, 1);
            // The random generator moved: not every entry got the same byte.
            bool varied = false;
            for (u8 v : random_bytes) varied |= v != random_bytes[0];
            EXPECT_TRUE(varied);
        };
        k.max_interpreted_share = 0.0;
        kit::run_cases(objects::image(), {k}, kit::from_rom_bank(4));
    }
    // The third seed's draws reach both ends of the speed range.
    ASSERT_FALSE(all_speeds.empty());
    EXPECT_EQ(*std::min_element(all_speeds.begin(), all_speeds.end()), 0x24);
    EXPECT_EQ(*std::max_element(all_speeds.begin(), all_speeds.end()), 0x33);
}

}  // namespace
