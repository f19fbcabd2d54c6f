// The level-object behaviours of bank 4 between 04:5124 and 04:57A6: the
// drifters, the timed spawners, the dropping object, the walking fallers,
// the herald and the follower. Their stories run through the home bank's
// object scan, driven pass after pass from bank 0x3F, on a translated and
// an interpreted machine in lockstep; single frames at the thresholds run
// as calls of the behaviour. The image's behaviour rows name these
// routines (kinds below), every object type uses the counting type
// handler, and every kind's set-up routine is a bank-3 RET.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/home_bank_image.h"
#include "support/lockstep.h"
#include "support/native_count.h"
#include "support/object_behaviour_image.h"
#include "support/object_scan_pair.h"
#include "support/routine_cases.h"
#include "support/translated_test.h"

namespace {

using objects::record;

// Kinds (record byte +8) and the routines their rows name.
enum Kind : u8 {
    kDrifter = 0x00,
    kBouncer = 0x01,
    kSpawnerA = 0x02,
    kSpawnerB = 0x03,
    kDropShort = 0x04,
    kChildB = 0x05,  // spawner b's children: drifters
    kChildA = 0x06,  // spawner a's children: drifters
    kDropLong = 0x07,
    kDropMiddle = 0x08,
    kWalkRight = 0x09,
    kWalkLeft = 0x0A,
    kHerald = 0x0B,
    kFollower = 0x0C,
    kBlocker = 0x24,
    kHeraldMade = 0x2A,
    kKinds = 0x2B,
};
constexpr u16 kStill = 0x57A6;     // a RET: objects that stay as they are
constexpr u16 kSetUpRet = 0x4F2B;  // bank 3: a RET of the stand-in handlers

std::vector<u8> rows() {
    std::vector<u8> t(16 * kKinds, 0);
    auto row = [&t](u8 kind, u16 routine) {
        t[16 * kind] = routine & 0xFF;
        t[16 * kind + 1] = routine >> 8;
        t[16 * kind + 2] = objects::kHitHandler & 0xFF;
        t[16 * kind + 3] = objects::kHitHandler >> 8;
    };
    for (u8 k = 0; k < kKinds; ++k) row(k, kStill);
    row(kDrifter, 0x5124);
    row(kBouncer, 0x5198);
    row(kSpawnerA, 0x5246);
    row(kSpawnerB, 0x52B5);
    row(kDropShort, 0x531E);
    row(kChildB, 0x5124);
    row(kChildA, 0x5124);
    row(kDropLong, 0x532E);
    row(kDropMiddle, 0x533C);
    row(kWalkRight, 0x54AC);
    row(kWalkLeft, 0x54BE);
    row(kHerald, 0x5556);
    row(kFollower, 0x55F5);
    for (u8 k = 0; k < kKinds; ++k) {
        t[16 * k + 4] = kSetUpRet & 0xFF;
        t[16 * k + 5] = kSetUpRet >> 8;
    }
    return t;
}

// The right step of the dropping object's shake (04:53D1-53E7), which no
// listing holds: object_x + 1, then on to the common end.
const std::vector<u8> kShakeRight = {0xF0, 0xCD, 0xC6, 0x01, 0xE0, 0xCD, 0xF0, 0xCE,
                                     0xCE, 0x00, 0xE0, 0xCE, 0xC3, 0x89, 0x54};

kit::BuiltImage build() {
    std::vector<u8> type_record(0x10, 0);
    type_record[0x0C] = objects::kTypeHandler & 0xFF;
    type_record[0x0D] = objects::kTypeHandler >> 8;
    std::vector<u8> types;
    for (int k = 0; k < 0x30; ++k) {
        types.push_back(objects::kTypeRecord & 0xFF);
        types.push_back(objects::kTypeRecord >> 8);
    }
    return home_bank::builder()
        .with_listing(home_bank::kCellProbes)
        .without_stand_in(home_bank::kCellLookup)
        .stand_ins({kit::fixture("object_behaviour_stand_ins.sm83")})
        .patch_at(3, kit::guest_addr("behaviour_class_table"), rows(), "behaviour rows")
        .patch("object_type_table", types)
        .patch_at(1, objects::kTypeRecord, type_record, "the object type record")
        .patch_at(4, 0x53D1, kShakeRight, "the shake's right step")
        .build();
}

const kit::BuiltImage& image() {
    static const kit::BuiltImage img = build();
    return img;
}

const u16 kChildCount = kit::guest_addr("child_object_count");
const u16 kPlayerX = kit::guest_addr("player_x");
const u16 kPlayerY = kit::guest_addr("player_y");
const u16 kFrameCounter = kit::guest_addr("frame_counter");
const u16 kFloorBounds = kit::guest_addr("floor_code_bounds");
const u16 kSoundQueue = kit::guest_addr("sound_effect_queue");
const u16 kDifficulty = kit::guest_addr("difficulty_level");
const u16 kViewLeft = kit::guest_addr("view_left_x");
const u16 kCameraY = kit::guest_addr("camera_y");
const u16 kFacingLeft = kit::guest_addr("player_facing_left");
const u16 kRandom = kit::guest_addr("random_state");
constexpr u8 kFloor = 0x24;  // inside floor_code_bounds, below the solid cells (0x28 on)
constexpr u8 kWall = 0x30;   // a solid cell
constexpr u8 kSlot = objects::kSlot;

// A record: y, x, +5 type, +6 script, +7 flags, +8 kind, +9..+13.
struct Rec {
    u16 y = 0x0080, x = 0x0100;
    u8 type = 0x00, script = 0x77, flags = 0x00, kind = kDrifter;
    u8 b9 = 0, b10 = 0, b11 = 0, b12 = 0, b13 = 0;
};

u8 rec(const gb_context* t, int n, int k) { return kit::ram(t, static_cast<u16>(record(n) + k)); }
u16 rec16(const gb_context* t, int n, int k) { return kit::ram16(t, static_cast<u16>(record(n) + k)); }

// Record n alone and live (support/object_behaviour_image.h), the player
// far off at (0x0400, 0x0080), no children, an empty sound queue, a map of
// empty cells with floor codes 0x20..0x3F, the camera at 0, difficulty 0.
void scene(gb_context* c, int n, const Rec& r) {
    const u8 bytes[16] = {static_cast<u8>(r.y), static_cast<u8>(r.y >> 8), static_cast<u8>(r.x), static_cast<u8>(r.x >> 8),
                          kSlot, r.type, r.script, r.flags, r.kind, r.b9, r.b10, r.b11, r.b12, r.b13, 0x08, 0x10};
    objects::live_record(c, n, bytes);
    // The object creator leaves +9..+13 of a record as it finds them.
    for (int m = 0; m < 8; ++m)
        if (m != n)
            for (int k = 9; k < 14; ++k) kit::bus_write(c, static_cast<u16>(record(m) + k), 0);
    objects::small_map(c, 0x00);
    kit::bus_write(c, kFloorBounds, 0x20);
    kit::bus_write(c, static_cast<u16>(kFloorBounds + 3), 0x3F);
    kit::bus_write16(c, kPlayerX, 0x0400);
    kit::bus_write16(c, kPlayerY, 0x0080);
    kit::bus_write(c, kChildCount, 0);
    for (int k = 0; k < 5; ++k) kit::bus_write(c, static_cast<u16>(kSoundQueue + k), 0);
    kit::bus_write16(c, guest::camera_x, 0);
    kit::bus_write16(c, kCameraY, 0);
    kit::bus_write(c, kDifficulty, 0);
    kit::bus_write16(c, kViewLeft, 0x0000);
    kit::bus_write(c, kFacingLeft, 0);
    kit::bus_write(c, kFrameCounter, 0);
    for (int k = 0; k < 4; ++k) kit::bus_write(c, static_cast<u16>(kRandom + k), static_cast<u8>(0x35 + 0x44 * k));
    kit::bus_write(c, kit::guest_addr("object_scan_only_type"), 0);
    kit::bus_write(c, kit::guest_addr("object_scan_skip_type"), 0);
}

// A second live record m in the same scene.
void add_record(gb_context* c, int m, const Rec& r, u8 slot) {
    const u8 bytes[16] = {static_cast<u8>(r.y), static_cast<u8>(r.y >> 8), static_cast<u8>(r.x), static_cast<u8>(r.x >> 8),
                          slot, r.type, r.script, r.flags, r.kind, r.b9, r.b10, r.b11, r.b12, r.b13, 0x08, 0x10};
    for (int k = 0; k < 16; ++k) kit::bus_write(c, static_cast<u16>(record(m) + k), bytes[k]);
    kit::bus_write(c, static_cast<u16>(guest::object_spawn_slots + slot), 0xFF);
}

// The map cell under a point of the small map.
void floor_at(gb_context* c, u16 x, u16 y, u8 code) { kit::bus_write(c, objects::cell(x >> 4, y >> 4), code); }

class Bank04Behaviours : public kit::TranslatedTest {
protected:
    Bank04Behaviours()
        : TranslatedTest(image(),
                         {"drift_left_expire_handler", "bounce_drift_handler", "timed_spawner_a_handler",
                          "timed_spawner_b_handler", "drop_object_handler", "drop_object_release_fall",
                          "walk_right_faller_handler", "walk_left_faller_handler", "walker_fall_step",
                          "herald_charger_handler", "follower_walker_handler", "follower_walker_idle",
                          "store_and_despawn_tail"},
                         {"stand_in_cell_lookup"}) {}
};

// Both machines on this test's image at the scan driver.
class ScanPair : public objects::ScanPair {
public:
    explicit ScanPair(const std::function<void(gb_context*)>& setup) : objects::ScanPair(image().bytes, setup) {}
};

// Drifter: x - 1 a frame; bit 2 of +7 on one frame in four from the count
// 0x32; moved out and freed at 0x64, the child count lowered once.
TEST_F(Bank04Behaviours, DrifterFlickersAndEnds) {
    Rec r;
    r.kind = kDrifter;
    r.b9 = 0x2E;
    ScanPair s([&](gb_context* c) {
        scene(c, 3, r);
        kit::bus_write(c, kChildCount, 2);
    });
    std::vector<int> bit2;
    for (int f = 0; f < 0x64 - 0x2E; ++f) {
        ASSERT_TRUE(s.passes(1)) << "frame " << f;
        if (f < 0x64 - 0x2E - 1) {
            EXPECT_EQ(rec16(s.t(), 3, 2), 0x0100 - f - 1) << f;
            EXPECT_EQ(rec(s.t(), 3, 9), 0x2F + f) << f;
            bit2.push_back(rec(s.t(), 3, 7) >> 2 & 1);
        }
    }
    // Counts 0x2F..0x31 do not flicker; from 0x32 on, frame_counter (f on
    // the f-th pass, before its increment) & 3 == 0 sets the bit.
    for (size_t f = 0; f < bit2.size(); ++f) {
        const int count = 0x2F + static_cast<int>(f);
        EXPECT_EQ(bit2[f], count >= 0x32 && (f & 3) == 0 ? 1 : 0) << "count 0x" << std::hex << count;
    }
    EXPECT_EQ(rec(s.t(), 3, 4), 0xFD) << "freed";
    EXPECT_EQ(rec16(s.t(), 3, 2), 0x7F7F);
    EXPECT_EQ(kit::ram(s.t(), kChildCount), 1) << "lowered once";
    s.expect_native({"drift_left_expire_handler", "store_and_despawn_tail", "load_object_record", "store_object_record"});
    ::testing::Test::RecordProperty("native_share_percent", static_cast<int>(100 * s.native_share()));
    EXPECT_GT(s.native_share(), 0.5);
}

// One frame of the drifter at its thresholds, and a drifter the despawn
// check frees before its time.
TEST_F(Bank04Behaviours, DrifterThresholds) {
    struct Row {
        const char* name;
        u16 x;
        u8 count, frame;
        u8 flags, children_after;
        bool freed;
    };
    const Row rows[] = {
        {"0x30 to 0x31: no flicker", 0x0100, 0x30, 0x00, 0x00, 2, false},
        {"0x31 to 0x32: flickers on frame 4", 0x0100, 0x31, 0x04, 0x04, 2, false},
        {"0x31 to 0x32 on frame 1: cleared", 0x0100, 0x31, 0x01, 0x00, 2, false},
        {"0x62 to 0x63", 0x0100, 0x62, 0x00, 0x04, 2, false},
        {"0x63 to 0x64: the end", 0x0100, 0x63, 0x00, 0x00, 1, true},
        {"x 0 borrows into the high byte", 0x0000, 0x10, 0x00, 0x00, 2, false},
        {"outside the window: freed, one child less", 0x1100, 0x10, 0x00, 0x00, 1, true},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = 0x5124;
        k.setup = [r](gb_context* c) {
            Rec rc;
            rc.x = r.x;
            rc.b9 = r.count;
            rc.flags = 0x00;
            scene(c, 2, rc);
            kit::bus_write(c, kChildCount, 2);
            kit::bus_write(c, kFrameCounter, r.frame);
            kit::map_rom_bank(c, 4);
        };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(rec(t, 2, 4) == 0xFD, r.freed);
            EXPECT_EQ(kit::ram(t, kChildCount), r.children_after);
            if (r.count == 0x63) {
                EXPECT_EQ(rec16(t, 2, 2), 0x7F7F);
            } else {
                EXPECT_EQ(rec16(t, 2, 2), static_cast<u16>(r.x - 1));
                EXPECT_EQ(rec(t, 2, 7), r.flags);
                EXPECT_EQ(rec(t, 2, 9), r.count + 1);
            }
        };
        k.spans = {"drift_left_expire_handler"};
        if (r.count == 0x63) k.spans.push_back("store_and_despawn_tail");
        k.max_interpreted_share = 0.6;  // the contact test's callee and the type handler
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

// The bouncing drifter from 04:5198 (A = 4 from the scan): it falls under
// gravity 5, lands on a floor cell and rises again 0x1A slower; a landing
// below 0x1A leaves it standing, and the motion step turns it into a fall.
TEST_F(Bank04Behaviours, BouncerLandsAndBounces) {
    struct Row {
        const char* name;
        u8 state, speed;
        bool floor;
        u8 want_state, want_speed, want_fraction;
    };
    const Row rows[] = {
        // Falling at 0x30 onto a floor cell: lands, rises at 0x35 - 0x1A
        // (the motion step added 5 before the landing).
        {"landing at 0x35: rises at 0x1B", 0x20, 0x30, true, 0x10, 0x1B, 0x00},
        {"landing at 0x19: stands", 0x20, 0x14, true, 0x10, 0x00, 0x00},
        {"no floor: keeps falling", 0x20, 0x30, false, 0x20, 0x35, 0x04},
        {"state 0, no floor: falls, and a rise starts anyway", 0x00, 0x30, false, 0x10, 0x1B, 0x04},
    };
    // Through the scan, which loads no record before 0x5198: the part
    // takes the work area as it finds it, here the record's own bytes.
    for (const Row& r : rows) {
        ScanPair s([&](gb_context* c) {
            Rec rc;
            rc.kind = kBouncer;
            rc.y = 0x0085;
            rc.b9 = r.state;
            rc.b10 = r.speed;
            scene(c, 1, rc);
            if (r.floor)
                for (u16 y = 0x80; y < 0xB0; y += 0x10) floor_at(c, 0x0100, y, kFloor);
            const u8 work[6] = {rc.b9, rc.b10, rc.b11, rc.b12, rc.b13, 0};
            for (int b = 0; b < 5; ++b) kit::bus_write(c, static_cast<u16>(0xFFC8 + b), work[b]);
            kit::bus_write16(c, kit::guest_addr("object_y"), rc.y);
            kit::bus_write16(c, kit::guest_addr("object_x"), rc.x);
        });
        ASSERT_TRUE(s.passes(1)) << r.name;
        EXPECT_EQ(rec(s.t(), 1, 9), r.want_state) << r.name;
        EXPECT_EQ(rec(s.t(), 1, 10), r.want_speed) << r.name;
        EXPECT_EQ(rec(s.t(), 1, 11), r.want_fraction) << r.name;
        EXPECT_EQ(rec(s.t(), 1, 13), 0x01) << r.name;
        EXPECT_EQ(rec16(s.t(), 1, 2), 0x00FF) << r.name;
        s.expect_native({"bounce_drift_handler", "store_object_record"});
        if (r.floor) s.expect_native({"land_object"});
    }
}


// The bouncer's life count (0xFFCB): flickering from 0x64 on, moved out
// and freed at 0x96 with one child less, and one child less as well when
// the despawn check frees it earlier. No floor under it: it keeps falling.
TEST_F(Bank04Behaviours, BouncerLifeCount) {
    struct Row {
        const char* name;
        u16 x;
        u8 count, frame, flags;
        u16 want_x;
        u8 want_flags, children_after;
        bool freed;
    };
    const Row rows[] = {
        {"0x62 to 0x63: the bit left alone", 0x0100, 0x62, 0x00, 0x04, 0x00FF, 0x04, 2, false},
        {"0x63 to 0x64 on frame 0: set", 0x0100, 0x63, 0x00, 0x00, 0x00FF, 0x04, 2, false},
        {"0x63 to 0x64 on frame 1: cleared", 0x0100, 0x63, 0x01, 0x04, 0x00FF, 0x00, 2, false},
        {"0x94 to 0x95 on frame 2: cleared", 0x0100, 0x94, 0x02, 0x04, 0x00FF, 0x00, 2, false},
        {"0x95 to 0x96: the end", 0x0100, 0x95, 0x00, 0x00, 0x7F7F, 0x00, 1, true},
        {"outside the window: freed, one child less", 0x1100, 0x10, 0x00, 0x00, 0x10FF, 0x00, 1, true},
    };
    for (const Row& r : rows) {
        ScanPair s([&](gb_context* c) {
            Rec rc;
            rc.kind = kBouncer;
            rc.x = r.x;
            rc.b9 = 0x20;
            rc.b12 = r.count;
            rc.flags = r.flags;
            scene(c, 1, rc);
            kit::bus_write(c, kChildCount, 2);
            kit::bus_write(c, kFrameCounter, r.frame);
            const u8 work[5] = {rc.b9, rc.b10, rc.b11, rc.b12, rc.b13};
            for (int b = 0; b < 5; ++b) kit::bus_write(c, static_cast<u16>(0xFFC8 + b), work[b]);
            kit::bus_write(c, kit::guest_addr("object_direction_flag"), r.flags);
            kit::bus_write16(c, kit::guest_addr("object_y"), rc.y);
            kit::bus_write16(c, kit::guest_addr("object_x"), rc.x);
        });
        ASSERT_TRUE(s.passes(1)) << r.name;
        EXPECT_EQ(rec16(s.t(), 1, 2), r.want_x) << r.name;
        EXPECT_EQ(rec(s.t(), 1, 7) & 0x04, r.want_flags) << r.name;
        EXPECT_EQ(kit::ram(s.t(), kChildCount), r.children_after) << r.name;
        EXPECT_EQ(rec(s.t(), 1, 4) == 0xFD, r.freed) << r.name;
        if (r.want_x != 0x7F7F) {
            EXPECT_EQ(rec(s.t(), 1, 12), r.count + 1) << r.name;
        }
        s.expect_native({"bounce_drift_handler"});
    }
}

// The record holding kind `kind` other than record `not_n`, or -1.
int find_kind(const gb_context* t, u8 kind, int not_n) {
    for (int m = 0; m < 8; ++m)
        if (m != not_n && rec(t, m, 4) != 0xFD && rec(t, m, 8) == kind) return m;
    return -1;
}

// Spawner b, its script at step 0 and its countdown 0, the player left of
// it: byte 0 now, the wait byte 0x29 frames later (nothing holds it), the
// create byte 0x29 frames after that: one child of kind 5, type 7 at the
// spawner's place, child_object_count 1; from then on it holds at the
// wait byte while the child lives.
TEST_F(Bank04Behaviours, SpawnerBMakesOneChildThenHolds) {
    Rec r;
    r.kind = kSpawnerB;
    ScanPair s([&](gb_context* c) {
        scene(c, 5, r);
        kit::bus_write16(c, kPlayerX, 0x0080);
    });
    ASSERT_TRUE(s.passes(1));
    EXPECT_EQ(rec(s.t(), 5, 6), 0x00);
    EXPECT_EQ(rec(s.t(), 5, 11), 0x28);
    ASSERT_TRUE(s.passes(0x29));
    EXPECT_EQ(rec(s.t(), 5, 6), 0x03) << "the wait byte, passed";
    EXPECT_EQ(find_kind(s.t(), kChildB, 5), -1);
    ASSERT_TRUE(s.passes(0x28));
    EXPECT_EQ(find_kind(s.t(), kChildB, 5), -1) << "not before the 0x29th frame";
    ASSERT_TRUE(s.passes(1));
    const int child = find_kind(s.t(), kChildB, 5);
    ASSERT_GE(child, 0);
    EXPECT_EQ(rec(s.t(), child, 5), 0x07);
    EXPECT_EQ(rec16(s.t(), child, 2), 0x0100);
    EXPECT_EQ(rec16(s.t(), child, 0), 0x0080);
    EXPECT_EQ(kit::ram(s.t(), static_cast<u16>(guest::object_spawn_slots + rec(s.t(), child, 4))), 0xFF);
    EXPECT_EQ(kit::ram(s.t(), kChildCount), 1);
    EXPECT_EQ(rec(s.t(), 5, 6), 0x02);
    EXPECT_EQ(rec(s.t(), 5, 11), 0x0A);
    // Two more steps (byte 0 again, then the wait byte, held) and frames
    // beyond: still one child, the script held at the wait byte.
    ASSERT_TRUE(s.passes(0x0B + 0x29 + 0x0A));
    EXPECT_EQ(rec(s.t(), 5, 6), 0x03);
    EXPECT_EQ(rec(s.t(), 5, 9), 0x01) << "held at the wait byte";
    EXPECT_EQ(kit::ram(s.t(), kChildCount), 1);
    int children = 0;
    for (int m = 0; m < 8; ++m)
        if (m != 5) children += rec(s.t(), m, 4) != 0xFD ? 1 : 0;
    EXPECT_EQ(children, 1);
    s.expect_native({"timed_spawner_b_handler", "store_and_despawn_tail"});
}

// One step of each spawner at its create byte and at its wait byte, with
// the count and the player around the edges.
TEST_F(Bank04Behaviours, SpawnerSteps) {
    struct Row {
        const char* name;
        u8 kind, step, children;
        u16 player_x;
        bool full;  // no free record
        u8 want_children, want_step, want_counter;
        int want_child_x;  // -1: none made
    };
    const Row rows[] = {
        {"a: create 10 left, 8 above", kSpawnerA, 2, 0, 0x0080, false, 1, 3, 0x0A, 0x00F6},
        {"a: one child blocks the create", kSpawnerA, 2, 1, 0x0080, false, 1, 3, 0x0A, -1},
        {"a: two children do not", kSpawnerA, 2, 2, 0x0080, false, 3, 3, 0x0A, 0x00F6},
        {"b: no free record, the count still rises", kSpawnerB, 2, 0, 0x0080, true, 1, 3, 0x0A, -1},
        {"a: wait, player right of it", kSpawnerA, 1, 0, 0x0101, false, 0, 1, 0x28, -1},
        {"a: wait, player at its x: moves on", kSpawnerA, 1, 0, 0x0100, false, 0, 2, 0x28, -1},
        {"a: wait, player left but a child", kSpawnerA, 1, 1, 0x00FF, false, 1, 1, 0x28, -1},
        {"b: wait, player a page left", kSpawnerB, 1, 0, 0x0001, false, 0, 2, 0x28, -1},
        {"b: wait, player a page right, low byte below", kSpawnerB, 1, 0, 0x0200, false, 0, 1, 0x28, -1},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = r.kind == kSpawnerA ? 0x5246 : 0x52B5;
        k.setup = [r](gb_context* c) {
            Rec rc;
            rc.kind = r.kind;
            rc.b9 = r.step;
            scene(c, 0, rc);
            kit::bus_write(c, kChildCount, r.children);
            kit::bus_write16(c, kPlayerX, r.player_x);
            if (r.full)
                for (int m = 1; m < 8; ++m) add_record(c, m, Rec{}, static_cast<u8>(0x50 + m));
            kit::map_rom_bank(c, 4);
        };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kChildCount), r.want_children);
            EXPECT_EQ(rec(t, 0, 9), r.want_step);
            EXPECT_EQ(rec(t, 0, 11), r.want_counter);
            const u8 kind = r.kind == kSpawnerA ? kChildA : kChildB;
            const int child = find_kind(t, kind, 0);
            if (r.want_child_x < 0) {
                EXPECT_EQ(child, -1);
            } else {
                ASSERT_GE(child, 0);
                EXPECT_EQ(rec16(t, child, 2), r.want_child_x);
                EXPECT_EQ(rec16(t, child, 0), r.kind == kSpawnerA ? 0x0078 : 0x0080);
                EXPECT_EQ(rec(t, child, 5), r.kind == kSpawnerA ? 0x08 : 0x07);
            }
        };
        k.spans = {r.kind == kSpawnerA ? "timed_spawner_a_handler" : "timed_spawner_b_handler", "store_and_despawn_tail"};
        k.max_interpreted_share = 0.5;
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

// The dropping object (the entry with the script 1, 2, 3): it hangs until
// the player comes within 0x23 pixels, falls (sound 0x0D), lands on the
// floor row with y a multiple of 16 (sound 0x11), shows script bytes 1, 2
// and 3 a step every third frame, flickers for ten counts and goes.
TEST_F(Bank04Behaviours, DroppingObjectStory) {
    Rec r;
    r.kind = kDropLong;
    r.y = 0x0043;
    r.script = 0x00;
    ScanPair s([&](gb_context* c) {
        scene(c, 2, r);
        floor_at(c, 0x0100, 0x0080, kFloor);
    });
    ASSERT_TRUE(s.passes(3));
    EXPECT_EQ(rec16(s.t(), 2, 0), 0x0043) << "hangs while the player is far";
    EXPECT_EQ(kit::ram(s.t(), kSoundQueue), 0);
    // The player comes near (both machines).
    ScanPair near([&](gb_context* c) {
        scene(c, 2, r);
        floor_at(c, 0x0100, 0x0080, kFloor);
        kit::bus_write16(c, kPlayerX, 0x0122);
    });
    std::vector<u8> scripts;
    int landed_frame = -1, frames = 0;
    while (rec(near.t(), 2, 4) != 0xFD && frames < 400) {
        ASSERT_TRUE(near.passes(1)) << "frame " << frames;
        ++frames;
        const u8 b = rec(near.t(), 2, 6);
        if (scripts.empty() ? b != 0 : b != scripts.back()) scripts.push_back(b);
        if (landed_frame < 0 && rec(near.t(), 2, 13) == 2) {
            landed_frame = frames;
            EXPECT_EQ(rec16(near.t(), 2, 0), 0x0080) << "landed on the row's top";
        }
    }
    EXPECT_EQ(rec(near.t(), 2, 4), 0xFD) << "freed";
    EXPECT_GT(landed_frame, 1);
    EXPECT_EQ(scripts, (std::vector<u8>{1, 2, 3}));
    EXPECT_EQ(kit::ram(near.t(), kSoundQueue), 2);
    EXPECT_EQ(kit::ram(near.t(), static_cast<u16>(kSoundQueue + 1)), 0x0D);
    EXPECT_EQ(kit::ram(near.t(), static_cast<u16>(kSoundQueue + 2)), 0x11);
    EXPECT_EQ(rec(near.t(), 2, 11), 0x0A) << "ten flicker counts";
    EXPECT_EQ(rec16(near.t(), 2, 2), 0x7F7F);
    near.expect_native({"drop_object_handler", "drop_object_release_fall", "test_object_near_player_x", "land_object"});
}

// One frame of the dropping object in each state, the waiting types among
// them.
TEST_F(Bank04Behaviours, DroppingObjectStates) {
    struct Row {
        const char* name;
        u16 entry;
        u8 type, state, step, counter, pace, frame;
        u16 player_x, player_y;
        u8 want_state, want_step;
        u16 want_x, want_y;
        u8 want_flags;
    };
    const u16 X = 0x0100, Y = 0x0050;
    const Row rows[] = {
        {"waiting, player 0x23 away", 0x532E, 0x00, 0, 0, 0, 0, 0, X + 0x23, 0x90, 0, 0, X, Y, 0x04},
        {"waiting, player 0x22 away: released", 0x532E, 0x00, 0, 0, 0, 0, 0, X - 0x22, 0x90, 1, 0x20, X, Y, 0x04},
        {"type 5 near: four frames of shaking", 0x532E, 0x05, 0, 0, 0, 0, 0, X, 0x90, 4, 0x03, X - 1, Y, 0x04},
        {"type 0x16 far: hidden", 0x532E, 0x16, 0, 0, 0, 0, 0, X + 0x40, 0x90, 0, 0, X, Y, 0x04},
        {"type 0x17 near: at the view's top", 0x532E, 0x17, 0, 0, 0, 0, 0, X, 0x90, 4, 0x4F, X - 1, 0x0008, 0x00},
        {"type 0x16, player level with it: gone", 0x532E, 0x16, 0, 0, 0, 0, 0, X, Y, 0, 0, 0x7F7F, Y, 0x04},
        {"state 5 counts as waiting", 0x533C, 0x00, 5, 0, 0, 0, 0, X + 0x40, 0x90, 5, 0, X, Y, 0x04},
        {"shaking, odd frame: still", 0x532E, 0x00, 4, 3, 0, 0, 1, X, 0x90, 4, 2, X, Y, 0x04},
        {"shaking, frame 4: right", 0x532E, 0x00, 4, 3, 0, 0, 4, X, 0x90, 4, 2, X + 1, Y, 0x04},
        {"shaking, frame 2: left", 0x532E, 0x00, 4, 3, 0, 0, 2, X, 0x90, 4, 2, X - 1, Y, 0x04},
        {"shaking done: released", 0x532E, 0x00, 4, 0, 0, 0, 0, X, 0x90, 1, 0x20, X, Y, 0x04},
        {"script, pace 1: no step", 0x531E, 0x00, 2, 0, 0, 1, 0, X, 0x90, 2, 0, X, Y, 0x04},
        {"script of 0x531E at its end mark: flicker", 0x531E, 0x00, 2, 1, 0, 2, 0, X, 0x90, 3, 1, X, Y, 0x04},
        {"script, pace 3 wraps the long way", 0x532E, 0x00, 2, 0, 0, 3, 0, X, 0x90, 2, 0, X, Y, 0x04},
        {"flicker, count 9 on frame 0: gone", 0x532E, 0x00, 3, 0, 9, 0, 0, X, 0x90, 3, 0, 0x7F7F, Y, 0x04},
        {"flicker, frame 1: bit 2 cleared", 0x532E, 0x00, 3, 0, 9, 0, 1, X, 0x90, 3, 0, X, Y, 0x00},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = r.entry;
        k.setup = [r, X, Y](gb_context* c) {
            Rec rc;
            rc.kind = kDropLong;
            rc.x = X;
            rc.y = Y;
            rc.type = r.type;
            rc.flags = 0x04;
            rc.b9 = r.step;
            rc.b11 = r.counter;
            rc.b12 = r.pace;
            rc.b13 = r.state;
            rc.script = 0x00;
            scene(c, 2, rc);
            kit::bus_write16(c, kPlayerX, r.player_x);
            kit::bus_write16(c, kPlayerY, r.player_y);
            kit::bus_write(c, kFrameCounter, r.frame);
            // The script address of the entry, for a frame that starts past it.
            const u16 script = r.entry == 0x531E ? 0x531C : r.entry == 0x532E ? 0x532A : 0x5339;
            kit::bus_write16(c, kit::guest_addr("drop_script_address"), script);
            kit::map_rom_bank(c, 4);
        };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(rec(t, 2, 13), r.want_state);
            EXPECT_EQ(rec(t, 2, 9), r.want_step);
            EXPECT_EQ(rec16(t, 2, 2), r.want_x);
            EXPECT_EQ(rec16(t, 2, 0), r.want_y);
            EXPECT_EQ(rec(t, 2, 7) & 0x04, r.want_flags);
        };
        k.spans = {"drop_object_handler", "store_and_despawn_tail"};
        k.max_interpreted_share = 0.5;
        k.require_spans_on = true;
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

// One falling frame of the dropping object under gravity 3: without a
// floor it speeds up; on a floor it lands (sound 0x11) and goes on to its
// script, or, of type 5, drops the low byte of its y and shakes again.
TEST_F(Bank04Behaviours, DroppingObjectFalls) {
    struct Row {
        const char* name;
        u8 type;
        u16 y;
        bool floor;
        u8 want_state, want_step, want_speed;
        u16 want_x, want_y;
        u8 want_sounds;
    };
    const u16 X = 0x0100;
    const Row rows[] = {
        {"no floor: a pixel down, 3 faster", 0x00, 0x0050, false, 1, 0x20, 0x13, X, 0x0051, 0},
        {"a floor: lands, the script's pace starts", 0x00, 0x0050, true, 2, 0x00, 0x00, X, 0x0050, 1},
        {"type 5 lands: y low byte 0, shaking 0x3C", 0x05, 0x0150, true, 4, 0x3B, 0x00, X - 1, 0x0100, 1},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = 0x532E;
        k.setup = [r, X](gb_context* c) {
            Rec rc;
            rc.kind = kDropLong;
            rc.x = X;
            rc.y = r.y;
            rc.type = r.type;
            rc.b9 = 0x20;
            rc.b10 = 0x10;
            rc.b13 = 1;
            rc.script = 0x00;
            scene(c, 2, rc);
            if (r.floor) floor_at(c, X, r.y, kFloor);
            kit::map_rom_bank(c, 4);
        };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(rec(t, 2, 13), r.want_state);
            EXPECT_EQ(rec(t, 2, 9), r.want_step);
            EXPECT_EQ(rec(t, 2, 10), r.want_speed);
            EXPECT_EQ(rec16(t, 2, 2), r.want_x);
            EXPECT_EQ(rec16(t, 2, 0), r.want_y);
            EXPECT_EQ(kit::ram(t, kSoundQueue), r.want_sounds);
            if (r.want_sounds) {
                EXPECT_EQ(kit::ram(t, static_cast<u16>(kSoundQueue + 1)), 0x11);
            }
        };
        k.spans = {"drop_object_handler", "drop_object_release_fall", "store_and_despawn_tail"};
        k.max_interpreted_share = 0.5;
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

// The walker at difficulty 1 steps 2, 1, 2, 1 on a floor and is freed at
// the life count 0x6E; the left walker mirrors it.
TEST_F(Bank04Behaviours, WalkerStepsAndEnds) {
    for (u8 kind : {kWalkRight, kWalkLeft}) {
        Rec r;
        r.kind = kind;
        ScanPair s([&](gb_context* c) {
            scene(c, 5, r);
            kit::bus_write(c, kDifficulty, 1);
            kit::bus_write16(c, kViewLeft, 0x0200);
            for (u16 x = 0x0000; x < 0x0200; x += 0x10) floor_at(c, x, 0x0080, kFloor);
        });
        const int sign = kind == kWalkRight ? 1 : -1;
        int x = 0x0100;
        for (int step : {2, 1, 2, 1}) {
            ASSERT_TRUE(s.passes(1));
            x += sign * step;
            EXPECT_EQ(rec16(s.t(), 5, 2), x);
            EXPECT_EQ(rec16(s.t(), 5, 0), 0x0080) << "stands on the floor";
            EXPECT_EQ(rec(s.t(), 5, 7) & 0x01, 1);
        }
        ASSERT_TRUE(s.passes(0x6E - 4 - 1));
        EXPECT_EQ(rec(s.t(), 5, 12), 0x6D);
        EXPECT_NE(rec(s.t(), 5, 4), 0xFD);
        ASSERT_TRUE(s.passes(1));
        EXPECT_EQ(rec(s.t(), 5, 4), 0xFD) << "freed at 0x6E";
        EXPECT_EQ(rec16(s.t(), 5, 2), 0x7F7F);
        s.expect_native({kind == kWalkRight ? "walk_right_faller_handler" : "walk_left_faller_handler", "walker_fall_step",
                         "difficulty_speed"});
    }
}

// One frame of the right walker at the view's edge and with x negative:
// beyond the edge (or negative) it walks but neither falls nor ages.
TEST_F(Bank04Behaviours, WalkerViewEdge) {
    struct Row {
        const char* name;
        u16 x_after;  // x after the step of 1
        bool full;
    };
    const Row rows[] = {
        {"at view_left_x + 0xA0: full frame", 0x01A0, true},
        {"at + 0xA1: walking only", 0x01A1, false},
        {"a page beyond", 0x02A0, false},
        {"x 0x8000: walking only", 0x8000, false},
        {"x 0x7FFF, far beyond the view", 0x7FFF, false},
        {"view's left part", 0x0101, true},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = 0x54AC;
        k.setup = [r](gb_context* c) {
            Rec rc;
            rc.kind = kWalkRight;
            rc.x = static_cast<u16>(r.x_after - 1);
            rc.b9 = 0x20;
            rc.b10 = 0x10;
            scene(c, 1, rc);
            kit::bus_write16(c, kViewLeft, 0x0100);
            kit::map_rom_bank(c, 4);
        };
        k.check = [r](gb_context* t) {
            if (r.full) {
                EXPECT_EQ(rec(t, 1, 12), 1) << "aged";
                EXPECT_EQ(rec(t, 1, 7) & 0x01, 1);
                EXPECT_EQ(rec(t, 1, 10), 0x13) << "the fall's speed grew by gravity 3";
            } else {
                EXPECT_EQ(rec(t, 1, 12), 0);
                EXPECT_EQ(rec(t, 1, 10), 0x10);
                EXPECT_EQ(rec16(t, 1, 0), 0x0080);
            }
            EXPECT_EQ(kit::ram(t, kit::guest_addr("walker_motion_state")), 0x20);
        };
        k.spans = {"walk_right_faller_handler", "walker_fall_step", "store_and_despawn_tail"};
        k.max_interpreted_share = 0.6;
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

// The herald: on its first frame a kind-0x2A, type-0x27 object 0x55
// pixels right of the player at its own height, and sound 3; 0x1D frames
// still; then left by 1 for 15 frames, 2 from the 16th, ... 6 from the
// 80th.
TEST_F(Bank04Behaviours, HeraldChargesFaster) {
    Rec r;
    r.kind = kHerald;
    r.x = 0x0600;
    r.y = 0x0070;
    ScanPair s([&](gb_context* c) {
        scene(c, 0, r);
        kit::bus_write16(c, kPlayerX, 0x0100);
    });
    ASSERT_TRUE(s.passes(1));
    const int made = find_kind(s.t(), kHeraldMade, 0);
    ASSERT_GE(made, 0);
    EXPECT_EQ(rec(s.t(), made, 5), 0x27);
    EXPECT_EQ(rec16(s.t(), made, 2), 0x0155);
    EXPECT_EQ(rec16(s.t(), made, 0), 0x0070);
    EXPECT_EQ(kit::ram(s.t(), kSoundQueue), 1);
    EXPECT_EQ(kit::ram(s.t(), static_cast<u16>(kSoundQueue + 1)), 0x03);
    EXPECT_EQ(rec16(s.t(), 0, 2), 0x0600) << "x restored";
    ASSERT_TRUE(s.passes(0x1C));
    EXPECT_EQ(rec16(s.t(), 0, 2), 0x0600) << "still for 0x1D frames";
    int x = 0x0600;
    for (int f = 1; f <= 96; ++f) {
        ASSERT_TRUE(s.passes(1)) << f;
        const int speed = std::min(6, f / 16 + 1);
        x -= speed;
        ASSERT_EQ(rec16(s.t(), 0, 2), x) << "charging frame " << f;
    }
    EXPECT_EQ(find_kind(s.t(), kHeraldMade, 0), made) << "made once";
    s.expect_native({"herald_charger_handler", "accumulate_step_speed"});
}

// The herald's first frame left of the player removes it; at the
// player's x it stays.
TEST_F(Bank04Behaviours, HeraldFirstFrame) {
    for (u16 x : {0x00FF, 0x0100}) {
        kit::Case k;
        k.name = x == 0x00FF ? "left of the player" : "at the player's x";
        k.entry = 0x5556;
        k.setup = [x](gb_context* c) {
            Rec rc;
            rc.kind = kHerald;
            rc.x = x;
            scene(c, 0, rc);
            kit::bus_write16(c, kPlayerX, 0x0100);
            kit::map_rom_bank(c, 4);
        };
        k.check = [x](gb_context* t) {
            if (x == 0x00FF) {
                EXPECT_EQ(rec(t, 0, 4), 0xFD);
                EXPECT_EQ(find_kind(t, kHeraldMade, 0), -1);
            } else {
                EXPECT_EQ(rec(t, 0, 12), 1);
                EXPECT_GE(find_kind(t, kHeraldMade, 0), 0);
            }
        };
        k.spans = {"herald_charger_handler"};
        k.max_interpreted_share = 0.6;
        kit::run_cases(image(), {k}, kit::from_rom_bank(4));
    }
}

// The follower walking right into a kind-0x24 object: put 9 pixels left
// of it, its stand script restarted (script byte 0x00); idle, it wakes
// when the player is within 0x50 pixels.
TEST_F(Bank04Behaviours, FollowerBlockedAndWoken) {
    auto map = [](gb_context* c) {
        for (u16 x = 0x00E0; x < 0x0140; x += 0x10) {
            floor_at(c, x, 0x0080, kFloor);
            floor_at(c, x, 0x0070, kWall);
        }
    };
    {
        Rec r;
        r.kind = kFollower;
        r.b12 = 1;
        ScanPair s([&](gb_context* c) {
            scene(c, 2, r);
            map(c);
            kit::bus_write16(c, kPlayerX, 0x0200);
            Rec b;
            b.kind = kBlocker;
            b.x = 0x0108;
            add_record(c, 6, b, 0x56);
        });
        ASSERT_TRUE(s.passes(1));
        EXPECT_EQ(rec16(s.t(), 2, 2), 0x00FF) << "9 left of the blocker";
        EXPECT_EQ(rec(s.t(), 2, 6), 0x00);
        EXPECT_EQ(rec(s.t(), 2, 9), 0x01);
        EXPECT_EQ(rec(s.t(), 2, 7) & 0x01, 0);
        s.expect_native({"follower_walker_handler", "stop_at_blocking_object"});
    }
    for (u16 player : {0x014F, 0x0150}) {
        Rec r;
        r.kind = kFollower;
        r.b11 = 5;
        ScanPair s([&](gb_context* c) {
            scene(c, 2, r);
            map(c);
            kit::bus_write16(c, kPlayerX, player);
        });
        ASSERT_TRUE(s.passes(1));
        EXPECT_EQ(rec(s.t(), 2, 12), player == 0x014F ? 1 : 0) << player;
        EXPECT_EQ(rec(s.t(), 2, 11), 4) << "the idle countdown";
        EXPECT_EQ(rec16(s.t(), 2, 2), 0x0100);
        s.expect_native({"follower_walker_idle"});
    }
}

// One active frame of the follower: the step by distance and side, the
// sub-pixel carry, the map's stop and the walk script's pace.
TEST_F(Bank04Behaviours, FollowerActiveFrame) {
    struct Row {
        const char* name;
        u16 player_x;
        u8 param, frame;
        bool wall;  // the cell above the floor is solid (the walk goes on)
        u16 want_x;
        u8 want_flags, want_script, want_param;
        u8 floor = kFloor;  // the code of the cells under it
    };
    const Row rows[] = {
        {"player far right: 2 right", 0x0200, 0, 1, true, 0x0102, 0x00, 0x77, 0},
        {"player far left: 2 left", 0x0000, 0, 1, true, 0x00FE, 0x01, 0x77, 0},
        {"distance 1: 1 right", 0x0101, 0, 1, true, 0x0101, 0x00, 0x77, 0},
        {"at the player: the stand frame", 0x0100, 0, 1, true, 0x0100, 0x00, 0x00, 0},
        {"frame 0x10: the walk script steps", 0x0200, 0, 0x10, true, 0x0102, 0x00, 0x02, 0},
        {"carry 0x13: one pixel more", 0x0200, 0x13, 1, true, 0x0103, 0x00, 0x77, 0x03},
        {"carry 0x13 left: one pixel more", 0x0000, 0x13, 1, true, 0x00FD, 0x01, 0x77, 0x03},
        {"carry 0x93: the high bits go too", 0x0200, 0x93, 1, true, 0x0103, 0x00, 0x77, 0x03},
        {"no wall: back to its start, the walk restarts", 0x0200, 0, 1, false, 0x0100, 0x00, 0x03, 0},
        {"cell above the floor codes: back to its start", 0x0200, 0, 1, true, 0x0100, 0x00, 0x03, 0, 0x45},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = 0x55F5;
        k.setup = [r](gb_context* c) {
            Rec rc;
            rc.kind = kFollower;
            rc.b12 = 1;
            rc.b13 = r.param;
            rc.flags = 0x01;
            scene(c, 2, rc);
            for (u16 x = 0x00E0; x < 0x0140; x += 0x10) {
                floor_at(c, x, 0x0080, r.floor);
                floor_at(c, x, 0x0070, r.wall ? kWall : 0x00);
            }
            kit::bus_write16(c, kPlayerX, r.player_x);
            kit::bus_write(c, kFrameCounter, r.frame);
            kit::map_rom_bank(c, 4);
        };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(rec16(t, 2, 2), r.want_x);
            EXPECT_EQ(rec(t, 2, 7) & 0x01, r.want_flags);
            EXPECT_EQ(rec(t, 2, 6), r.want_script);
            EXPECT_EQ(rec(t, 2, 13), r.want_param);
        };
        k.spans = {"follower_walker_handler", "store_and_despawn_tail"};
        k.max_interpreted_share = 0.5;
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}


// The bytes again at 04:7124-77A6: entered there, each behaviour leaves
// the same record, children and sounds as from its lower entry.
TEST_F(Bank04Behaviours, UpperCopyRunsTheSameFrames) {
    struct Row {
        const char* name;
        u16 entry;
        const char* copy_span;
        Rec rec;
        u16 player_x;
        u8 frame;
    };
    Rec drifter;
    drifter.b9 = 0x31;
    Rec drifter_end;
    drifter_end.b9 = 0x63;
    Rec spawner;
    spawner.kind = kSpawnerB;
    spawner.b9 = 2;
    Rec waiting;
    waiting.kind = kSpawnerA;
    waiting.b9 = 1;
    Rec walker;
    walker.kind = kWalkRight;
    walker.b9 = 0x20;
    walker.b10 = 0x10;
    walker.b12 = 0x3C;
    Rec herald;
    herald.kind = kHerald;
    herald.x = 0x0300;
    Rec charging = herald;
    charging.b11 = 0x1D;
    charging.b12 = 1;
    charging.b9 = 0x0F;
    charging.b10 = 5;
    Rec follower;
    follower.kind = kFollower;
    follower.b12 = 1;
    follower.b13 = 0x12;
    Rec idle;
    idle.kind = kFollower;
    idle.b11 = 1;
    Rec shaking;
    shaking.kind = kDropLong;
    shaking.b13 = 4;
    shaking.b9 = 5;
    Rec script;
    script.kind = kDropLong;
    script.b13 = 2;
    script.b12 = 2;
    script.b9 = 1;
    const Row rows[] = {
        {"drifter flicker", 0x5124, "drift_left_expire_handler_copy", drifter, 0x0400, 0x04},
        {"drifter end", 0x5124, "drift_left_expire_handler_copy", drifter_end, 0x0400, 0x00},
        {"spawner b creates", 0x52B5, "bounce_spawner_drop_copy", spawner, 0x0080, 0x00},
        {"spawner a waits", 0x5246, "bounce_spawner_drop_copy", waiting, 0x0200, 0x00},
        {"walker right ages and flickers", 0x54AC, "walking_fallers_copy", walker, 0x0400, 0x00},
        {"walker left", 0x54BE, "walking_fallers_copy", walker, 0x0400, 0x01},
        {"herald first frame", 0x5556, "herald_follower_copy", herald, 0x0100, 0x00},
        {"herald charging", 0x5556, "herald_follower_copy", charging, 0x0100, 0x00},
        {"follower walking", 0x55F5, "herald_follower_copy", follower, 0x0200, 0x10},
        {"follower idle, near", 0x55F5, "herald_follower_copy", idle, 0x0120, 0x00},
        {"drop shaking", 0x532E, "bounce_spawner_drop_copy", shaking, 0x0400, 0x02},
        {"drop script step", 0x532E, "bounce_spawner_drop_copy", script, 0x0400, 0x00},
    };
    for (const Row& r : rows) {
        std::vector<u8> seen[2];
        for (int upper = 0; upper < 2; ++upper) {
            kit::Case k;
            k.name = std::string(r.name) + (upper ? " (copy)" : "");
            k.entry = static_cast<u16>(r.entry + (upper ? 0x2000 : 0));
            k.setup = [r](gb_context* c) {
                scene(c, 2, r.rec);
                for (u16 x = 0x00C0; x < 0x0340; x += 0x10) {
                    floor_at(c, x, 0x0080, kFloor);
                    floor_at(c, x, 0x0070, kWall);
                }
                kit::bus_write16(c, kPlayerX, r.player_x);
                kit::bus_write16(c, kViewLeft, 0x0100);
                kit::bus_write(c, kFrameCounter, r.frame);
                kit::bus_write16(c, kit::guest_addr("drop_script_address"), 0x532A);
                kit::map_rom_bank(c, 4);
            };
            std::vector<u8>* out = &seen[upper];
            k.check = [out](gb_context* t) {
                for (u16 a = guest::object_records; a < guest::object_records + 0x80; ++a) out->push_back(kit::ram(t, a));
                out->push_back(kit::ram(t, kChildCount));
                for (int b = 0; b < 5; ++b) out->push_back(kit::ram(t, static_cast<u16>(kSoundQueue + b)));
            };
            k.spans = {upper ? r.copy_span : "store_object_record"};
            k.max_interpreted_share = 0.6;
            kit::run_cases(image(), {k}, kit::from_rom_bank(4));
        }
        EXPECT_EQ(seen[0], seen[1]) << r.name;
        EXPECT_FALSE(seen[0].empty()) << r.name;
    }
}

}  // namespace
