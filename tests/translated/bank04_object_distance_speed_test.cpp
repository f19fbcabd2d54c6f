// The near-player test, the difficulty step and the blocking test of bank
// 4's objects, at the edges they draw: a distance of 0x22 against 0x23 on
// both sides (and 0x8000, which the negation leaves negative), the step of
// each difficulty on even and odd frames, and the blocker's box (y within
// 8, x from blocker - 0x0A up to blocker + 0x0A) with the four pairs of
// side and direction bit.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/object_behaviour_image.h"
#include "support/routine_cases.h"
#include "support/translated_test.h"

namespace {

constexpr u16 kNear = 0x548C, kSpeed = 0x553B, kBlock = 0x56DD;
constexpr u16 kBx = 0x0200, kBy = 0x0080;  // the blocker's x and y
const u16 kPlayerX = kit::guest_addr("player_x");
const u16 kObjectX = kit::guest_addr("object_x");
const u16 kObjectY = kit::guest_addr("object_y");
const u16 kWorkPointer = kit::guest_addr("work_pointer");
const u16 kStep = kit::guest_addr("script_step");
const u16 kDirection = kit::guest_addr("object_direction_flag");
const u16 kDifficulty = kit::guest_addr("difficulty_level");
const u16 kFrameCounter = kit::guest_addr("frame_counter");

class Bank04DistanceSpeed : public kit::TranslatedTest {
protected:
    Bank04DistanceSpeed()
        : TranslatedTest(objects::image(), {"test_object_near_player_x", "difficulty_speed", "stop_at_blocking_object"},
                          {"stand_in_cell_lookup"}) {}
};

// Carry when |object_x - player_x| < 0x23; HL the distance.
TEST_F(Bank04DistanceSpeed, NearPlayerWithin0x23) {
    struct Row {
        const char* name;
        u16 object_x, player_x, hl;
        bool carry;
    };
    const Row rows[] = {
        {"+0x22", 0x0122, 0x0100, 0x0022, true},  {"-0x22", 0x00DE, 0x0100, 0x0022, true},
        {"+0x23", 0x0123, 0x0100, 0x0023, false}, {"-0x23", 0x00DD, 0x0100, 0x0023, false},
        {"same x", 0x0100, 0x0100, 0x0000, true}, {"0x0122 across the high byte", 0x0222, 0x0100, 0x0122, false},
        {"0x8000 stays negative", 0x8000, 0x0000, 0x8000, false},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = kNear;
        k.spans = {"test_object_near_player_x"};
        k.setup = [r](gb_context* c) {
            kit::bus_write16(c, kObjectX, r.object_x);
            kit::bus_write16(c, kPlayerX, r.player_x);
            c->de = 0x2468;
            c->bc = 0x1357;
        };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(t->flag_c, r.carry ? 1 : 0);
            EXPECT_EQ(t->hl, r.hl);
            EXPECT_EQ(t->flag_n, 1);
            EXPECT_EQ(t->de, 0x2468);
            EXPECT_EQ(t->bc, 0x1357);
        };
        cases.push_back(k);
    }
    kit::run_cases(objects::image(), cases, kit::from_rom_bank(4));
}

// DE = 1 at difficulty 0; at 1, 2 on even frames and 1 on odd ones; 2 from
// difficulty 2 up.
TEST_F(Bank04DistanceSpeed, StepByDifficulty) {
    struct Row {
        u8 level, frame;
        u16 de;
    };
    const Row rows[] = {{0, 0x00, 1}, {0, 0x01, 1}, {1, 0x10, 2}, {1, 0x11, 1},
                        {2, 0x01, 2}, {3, 0x00, 2}, {0xFF, 0x01, 2}};
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        char name[48];
        std::snprintf(name, sizeof name, "difficulty %u, frame 0x%02X", r.level, r.frame);
        k.name = name;
        k.entry = kSpeed;
        k.spans = {"difficulty_speed"};
        k.setup = [r](gb_context* c) {
            kit::bus_write(c, kDifficulty, r.level);
            kit::bus_write(c, kFrameCounter, r.frame);
            c->hl = 0x9ABC;
        };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(t->de, r.de);
            EXPECT_EQ(t->hl, 0x9ABC);
        };
        cases.push_back(k);
    }
    kit::run_cases(objects::image(), cases, kit::from_rom_bank(4));
}

// The blocker in record 4 at (y 0x0080, x 0x0200); the object at its own
// x and y with its direction bit. Inside the box it is put at x + 9 (at or
// right of the blocker, bit 0 set) or x - 9 (left, bit 0 clear), and the
// stand script starts again (script_step 1, then the step wraps to the
// script's first byte 0x00 in record byte +6).
TEST_F(Bank04DistanceSpeed, BlockingObject) {
    struct Row {
        const char* name;
        u16 x, y;
        u8 direction;
        u16 want_x;  // 0: unchanged
    };
    const Row rows[] = {
        {"y 7 below, right side facing left", 0x0203, 0x0087, 0x01, kBx + 9},
        {"y 7 above, right side facing left", 0x0203, 0x0079, 0x01, kBx + 9},
        {"y 8 below: nothing", 0x0203, 0x0088, 0x01, 0},
        {"y 8 above: nothing", 0x0203, 0x0078, 0x01, 0},
        {"y 0x0200 below: nothing", 0x0203, kBy + 0x0200, 0x01, 0},
        {"x - 0x0A facing right: to the left", kBx - 0x0A, kBy, 0x00, kBx - 9},
        {"x - 0x0B: nothing", kBx - 0x0B, kBy, 0x00, 0},
        {"x + 0x09 facing left: to the right", kBx + 0x09, kBy, 0x01, kBx + 9},
        {"x + 0x0A: nothing", kBx + 0x0A, kBy, 0x01, 0},
        {"same x, bit 0 set: right", kBx, kBy, 0x01, kBx + 9},
        {"same x, bit 0 clear: nothing", kBx, kBy, 0x00, 0},
        {"left side, bit 0 set: nothing", kBx - 1, kBy, 0x05, 0},
        {"left side, other bits set, bit 0 clear", kBx - 1, kBy, 0xFE, kBx - 9},
    };
    const u16 self = objects::record(1), blocker = objects::record(4);
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = kBlock;
        k.spans = {"stop_at_blocking_object"};
        k.setup = [r, self, blocker](gb_context* c) {
            kit::bus_write16(c, blocker, kBy);
            kit::bus_write16(c, static_cast<u16>(blocker + 2), kBx);
            kit::bus_write(c, static_cast<u16>(blocker + 8), 0x24);
            kit::bus_write16(c, kWorkPointer, self);
            kit::bus_write(c, static_cast<u16>(self + 6), 0x77);
            kit::bus_write16(c, kObjectX, r.x);
            kit::bus_write16(c, kObjectY, r.y);
            kit::bus_write(c, kDirection, r.direction);
            kit::bus_write(c, kStep, 0x05);
            c->hl = static_cast<u16>(blocker + 8);
            c->bc = 0x0306;
            c->de = 0x5555;
        };
        k.check = [r, self, blocker](gb_context* t) {
            const bool moved = r.want_x != 0;
            EXPECT_EQ(kit::ram16(t, kObjectX), moved ? r.want_x : r.x);
            EXPECT_EQ(kit::ram(t, static_cast<u16>(self + 6)), moved ? 0x00 : 0x77) << "script byte";
            EXPECT_EQ(kit::ram(t, kStep), moved ? 0x01 : 0x05);
            EXPECT_EQ(kit::ram(t, kDirection), r.direction);
            EXPECT_EQ(t->hl, blocker + 8);
            EXPECT_EQ(t->bc, 0x0306);
            // DE holds 0x000A once the y test passed.
            const bool y_near = (r.y > kBy ? r.y - kBy : kBy - r.y) < 8;
            EXPECT_EQ(t->de, y_near ? 0x000A : 0x5555);
            EXPECT_EQ(kit::ram16(t, blocker), kBy);
            EXPECT_EQ(kit::ram16(t, static_cast<u16>(blocker + 2)), kBx);
        };
        cases.push_back(k);
    }
    kit::run_cases(objects::image(), cases, kit::from_rom_bank(4));
}

}  // namespace
