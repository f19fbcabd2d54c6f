// The object-record services, the scene requests, the map probes, the
// behaviour-handler call, the patrol bounds, the delta-table steps, the
// object script step, the allocator and the object scan on the synthetic
// cartridge, run translated and compared with the interpreter: single
// services through the routine harness (whole machine at the return), the
// allocator's paths and the level loop's two scans in lockstep (every
// instruction boundary).
//
// The image adds to the home-bank one: fixtures/object_records_stand_ins.sm83
// (the shift and banked read the services reach, bank-4 behaviour routines
// counting their visits, a bank-3 handler, the scan driver in bank 0x3F)
// and the data the routines read (the bank-3 window tests behind the
// despawn check, guest/bank03/window_tests.sm83, are the home-bank
// image's own): the handler
// table at 03:5067, the ground-height rows at 03:617C, the spawn positions
// in bank 0x21, the delta table in bank 0x20 and a hold script in bank 4.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

using namespace home_bank;
using kit::bus_write;
using kit::bus_write16;
using kit::map_rom_bank;
using kit::mapped_rom_bank;
using kit::ram;
using kit::ram16;

namespace {

const u16 kWorkPointer = kit::guest_addr("work_pointer");
const u16 kPositionTableBank = kit::guest_addr("position_table_bank");
const u16 kPositionPointer = kit::guest_addr("position_table_pointer");
const u16 kDespawnBounds = kit::guest_addr("despawn_bounds");
const u16 kScanLeft = kit::guest_addr("object_scan_left");
const u16 kAdvanceTrigger = kit::guest_addr("scene_advance_trigger");  // and the state byte beside it
const u16 kInputArmed = kit::guest_addr("scripted_input_armed");
const u16 kBlockFirst = kit::guest_addr("scene_block_first");
const u16 kBlockLast = kit::guest_addr("scene_block_last");
const u16 kPatrolRecord = kit::guest_addr("patrol_record");
const u16 kPatrolLower = kit::guest_addr("patrol_lower");
const u16 kPatrolUpper = kit::guest_addr("patrol_upper");
const u16 kDeltaTableBank = kit::guest_addr("delta_table_bank");
const u16 kHoldFlag = kit::guest_addr("script_hold_flag");
const u16 kFlagsWork = kit::guest_addr("object_flags_work");
const u16 kTurnX = kit::guest_addr("object_turn_x");
constexpr u16 kVisits = 0xC800;
constexpr u16 kHandlerSeen = 0xC810;
constexpr u16 kNearCameraSeen = 0xC81A;
constexpr u16 kPassesLeft = 0xC820;
constexpr u16 kBankAfterScan = 0xC821;
constexpr u16 kProbeMap = 0xC900;
constexpr u16 kDriverStop = 0x7F00;  // bank 0x3F: JR to itself
constexpr u8 kDriverBank = 0x3F;
constexpr u8 kPositionBank = 0x21;
constexpr u16 kPositionTable = 0x6000;
constexpr u8 kDeltaBank = 0x20;
constexpr u16 kDeltaTable = 0x4000;
constexpr u16 kRowScript = 0x6410;   // bank 4: 0x05, 0x07, 0xFF
constexpr u16 kHoldScript = 0x6414;  // bank 4, after the row script: 0x05, 0xFE

// Behaviour rows 0-4: per-frame routines in bank 4; row 2 alone names the
// bank-3 handler, so a wrong row would call 0x0000.
std::vector<u8> handler_table() {
    const u16 routines[5] = {0x6310, 0x6320, 0x6330, 0x6350, 0x6370};
    std::vector<u8> t(16 * 5, 0);
    for (int n = 0; n < 5; ++n) {
        t[16 * n] = routines[n] & 0xFF;
        t[16 * n + 1] = routines[n] >> 8;
    }
    t[16 * 2 + 2] = 0x21;
    t[16 * 2 + 3] = 0x62;
    return t;
}

// Ground-height rows 0-9: row 0 columns 0-3 are 0x05, 0xFB (-5), 0x80, 0x80;
// row 1 (16 on) has 0x03 and 0x08 under the two 0x80s; row 9 (blocks
// 0x24-0x27) is 0x02 throughout; every other byte 0x05.
std::vector<u8> ground_rows() {
    std::vector<u8> t(16 * 10, 0x05);
    t[1] = 0xFB;
    t[2] = 0x80;
    t[3] = 0x80;
    t[16 + 2] = 0x03;
    t[16 + 3] = 0x08;
    for (int c = 0; c < 16; ++c) t[16 * 9 + c] = 0x02;
    return t;
}

// Spawn position of slot s (8-byte records, y then x): x high byte 0 is
// inside the window for the stand-in area test.
struct Spawn {
    u8 slot;
    u16 y, x;
};
const Spawn kSpawns[] = {{0x03, 0x0105, 0x0005}, {0x13, 0x0040, 0x0520}, {0x14, 0x0040, 0x0040},
                         {0x16, 0x0030, 0x0030}, {0x00, 0x0011, 0x0022}};
std::vector<u8> spawn_positions() {
    std::vector<u8> t(8 * 0x20, 0);
    for (const Spawn& s : kSpawns) {
        t[8 * s.slot] = s.y & 0xFF;
        t[8 * s.slot + 1] = s.y >> 8;
        t[8 * s.slot + 2] = s.x & 0xFF;
        t[8 * s.slot + 3] = s.x >> 8;
    }
    return t;
}

// Four (dx, dy) entries: (-2, +1), (0, 0), (+2, -1), (-4, 0).
const std::vector<u8> kDeltas = {0xFE, 0x01, 0x00, 0x00, 0x02, 0xFF, 0xFC, 0x00};

const kit::BuiltImage& image_built() {
    static const kit::BuiltImage img =
        home_bank::builder()
            .stand_ins({kit::fixture("object_records_stand_ins.sm83")})
            .patch_at(3, 0x5067, handler_table(), "behaviour handler table rows 0-4")
            .patch_at(3, 0x617C, ground_rows(), "ground-height rows 0-9")
            .patch_at(kPositionBank, kPositionTable, spawn_positions(), "spawn positions")
            .patch_at(kDeltaBank, kDeltaTable, kDeltas, "delta table")
            .patch_at(4, kHoldScript, {0x05, 0xFE}, "hold script")
            .build();
    return img;
}

void flags(gb_context* c, bool z, bool n, bool h, bool cy) {
    c->flag_z = z;
    c->flag_n = n;
    c->flag_h = h;
    c->flag_c = cy;
}

// Object record n.
u16 record(int n) { return static_cast<u16>(guest::object_records + 16 * n); }

// One object record: position, slot, type, flags, behaviour row, step and
// mirror byte.
struct Record {
    u16 y, x;
    u8 slot, type, flags, row, step, mirror;
};
void put_record(gb_context* c, int n, const Record& r) {
    const u16 a = static_cast<u16>(guest::object_records + 16 * n);
    for (int k = 0; k < 16; ++k) bus_write(c, static_cast<u16>(a + k), static_cast<u8>(0xA0 + k));
    bus_write16(c, a, r.y);
    bus_write16(c, static_cast<u16>(a + 2), r.x);
    bus_write(c, static_cast<u16>(a + 4), r.slot);
    bus_write(c, static_cast<u16>(a + 5), r.type);
    bus_write(c, static_cast<u16>(a + 6), 0x00);
    bus_write(c, static_cast<u16>(a + 7), r.flags);
    bus_write(c, static_cast<u16>(a + 8), r.row);
    bus_write(c, static_cast<u16>(a + 9), r.step);
    bus_write(c, static_cast<u16>(a + 10), r.mirror);
}
void free_all_records(gb_context* c) {
    for (u16 a = guest::object_records; a < guest::object_records + 128; ++a) bus_write(c, a, 0xFD);
}
// The spawn table, and an active window that the area test 0x2213 finds a
// position inside exactly when its x is below 0x100:
// x + 0xC8 in (0, 0x1C7], y + 0xC8 in (0, 0xFFFF].
void level_tables(gb_context* c) {
    bus_write(c, kPositionTableBank, kPositionBank);
    bus_write16(c, kPositionPointer, kPositionTable);
    bus_write16(c, guest::object_area_bounds, 0x0000);
    bus_write16(c, guest::object_area_bounds + 2, 0x01C7);
    bus_write16(c, guest::object_area_bounds + 4, 0x0000);
    bus_write16(c, guest::object_area_bounds + 6, 0xFFFF);
}

// Stand-ins for the shift 0x14B3 and the banked read 0x1AEC, which listings
// of their own replace.
const char* const kReplaceable[] = {"stand_in_shift_de", "stand_in_banked_byte_read"};

class HomeBankObjectRecords : public kit::TranslatedTest {
protected:
    HomeBankObjectRecords()
        : TranslatedTest(image_built(), {"object_scan"}, {std::begin(kReplaceable), std::end(kReplaceable)}) {}
};

// The cases of this test, called from bank 1.
void run_cases(const std::vector<kit::Case>& cases) { kit::run_cases(image_built(), cases, kit::from_rom_bank(1)); }

// The record services: 16-bit moves of the active object with their carry
// and borrow, the record index, the field address, the banked position load
// (also when its bank is the current one), remove-for-good, the slot status
// address, the 0x1F pair and the near-camera test of the mapped bank.
TEST_F(HomeBankObjectRecords, RecordServicesDoTheirWork) {
    std::vector<kit::Case> cases = {
        {"x + 0x10 from 0x00F8 carries into the high byte", 0x2F46,
         [](gb_context* c) {
             bus_write16(c, guest::object_x, 0x00F8);
             c->de = 0x0010;
             c->bc = 0x1234;
             c->hl = 0x5678;
         },
         [](const gb_context* c) {
             EXPECT_EQ(ram16(c, guest::object_x), 0x0108);
             EXPECT_EQ(c->a, 0x01);
             EXPECT_EQ(c->flag_c, 0);
             EXPECT_EQ(c->bc, 0x1234);
             EXPECT_EQ(c->de, 0x0010);
             EXPECT_EQ(c->hl, 0x5678);
         }},
        {"x + 0x10 from 0xFFF8 wraps with carry", 0x2F46, [](gb_context* c) { bus_write16(c, guest::object_x, 0xFFF8), c->de = 0x0010; },
         [](const gb_context* c) {
             EXPECT_EQ(ram16(c, guest::object_x), 0x0008);
             EXPECT_EQ(c->flag_c, 1);
         }},
        {"x - 8 from 4 borrows", 0x2F51, [](gb_context* c) { bus_write16(c, guest::object_x, 0x0004), c->de = 0x0008; },
         [](const gb_context* c) {
             EXPECT_EQ(ram16(c, guest::object_x), 0xFFFC);
             EXPECT_EQ(c->a, 0xFF);
             EXPECT_EQ(c->flag_c, 1);
         }},
        {"y + 0x20", 0x2F5C, [](gb_context* c) { bus_write16(c, guest::object_y, 0x01F0), c->de = 0x0020, bus_write16(c, guest::object_x, 0x7777); },
         [](const gb_context* c) {
             EXPECT_EQ(ram16(c, guest::object_y), 0x0210);
             EXPECT_EQ(ram16(c, guest::object_x), 0x7777);
             EXPECT_EQ(c->flag_c, 0);
         }},
        {"index of record 0", 0x2F67, [](gb_context* c) { c->de = guest::object_records, c->bc = 0x4321; },
         [](const gb_context* c) {
             EXPECT_EQ(c->a, 0);
             EXPECT_EQ(c->de, 0x0000);
             EXPECT_EQ(c->bc, 0x4321);
         },
         {"object_record_index"}, 0.7},
        {"index of record 7", 0x2F67, [](gb_context* c) { c->de = record(7); },
         [](const gb_context* c) {
             EXPECT_EQ(c->a, 7);
             EXPECT_EQ(c->de, 0x0007);
         },
         {"object_record_index"}, 0.7},
        {"field 0x0F of record 7", 0x2F74, [](gb_context* c) { bus_write16(c, kWorkPointer, record(7)), c->de = 0x990F, c->hl = 0x1111; },
         [](const gb_context* c) {
             EXPECT_EQ(c->de, record(7) + 0x0F);
             EXPECT_EQ(c->a, 0xDD);
             EXPECT_EQ(c->hl, 0x1111);
         }},
        {"position load from bank 0x21 with bank 5 mapped", 0x2F7C,
         [](gb_context* c) {
             level_tables(c);
             map_rom_bank(c, 5);
             c->hl = kPositionTable + 8 * 0x14;
             c->de = 0x2222;
             c->bc = 0x3333;
             flags(c, true, false, true, false);
         },
         [](const gb_context* c) {
             EXPECT_EQ(ram16(c, guest::work_position), 0x0040);
             EXPECT_EQ(ram16(c, guest::work_position + 2), 0x0040);
             EXPECT_EQ(c->hl, kPositionTable + 8 * 0x14 + 4);
             EXPECT_EQ(c->a, 5);
             EXPECT_EQ(c->flag_z, 1);
             EXPECT_EQ(c->flag_h, 1);
             EXPECT_EQ(c->de, 0x2222);
             EXPECT_EQ(c->bc, 0x3333);
             EXPECT_EQ(ram(c, guest::current_rom_bank), 5);
         }},
        {"position load with [0xC4A8] = the current bank", 0x2F7C,
         [](gb_context* c) {
             level_tables(c);
             map_rom_bank(c, kPositionBank);
             c->hl = kPositionTable + 8 * 0x13;
         },
         [](const gb_context* c) {
             EXPECT_EQ(ram16(c, guest::work_position + 2), 0x0520);
             EXPECT_EQ(c->a, kPositionBank);
             EXPECT_EQ(ram(c, guest::current_rom_bank), kPositionBank);
         }},
        {"remove for good", 0x2F9A,
         [](gb_context* c) {
             bus_write16(c, kWorkPointer, record(1));
             bus_write(c, record(1) + 4, 0x12);
             bus_write(c, guest::object_spawn_slots + 0x12, 0xFF);
             c->de = 0x4444;
         },
         [](const gb_context* c) {
             EXPECT_EQ(ram(c, record(1) + 4), 0xFD);
             EXPECT_EQ(ram(c, guest::object_spawn_slots + 0x12), 0xF9);
             EXPECT_EQ(c->a, 0xF9);
             EXPECT_EQ(c->bc, guest::object_spawn_slots + 0x12);
             EXPECT_EQ(c->hl, record(1) + 4);
             EXPECT_EQ(c->de, 0x4444);
         }},
        {"slot status address", 0x2FAB,
         [](gb_context* c) {
             bus_write16(c, kWorkPointer, record(1));
             bus_write(c, record(1) + 4, 0x12);
         },
         [](const gb_context* c) {
             EXPECT_EQ(c->hl, guest::object_spawn_slots + 0x12);
             EXPECT_EQ(c->de, 0x0004);
             EXPECT_EQ(c->a, 0x52);
             EXPECT_EQ(ram(c, record(1) + 4), 0x12);
         }},
        {"0x1F pair", 0x3376, [](gb_context* c) { bus_write(c, 0xC125, 0), c->hl = 0xC123, flags(c, true, true, false, true); },
         [](const gb_context* c) {
             EXPECT_EQ(ram(c, 0xC123), 0x1F);
             EXPECT_EQ(ram(c, 0xC124), 0x1F);
             EXPECT_EQ(ram(c, 0xC125), 0x00);
             EXPECT_EQ(c->hl, 0xC125);
             EXPECT_EQ(c->a, 0x1F);
             EXPECT_EQ(c->flag_z, 1);
             EXPECT_EQ(c->flag_c, 1);
         }},
    };
    // Record 0 (slot 0x45, a list slot) lies outside the despawn window: the
    // despawn check after the mapped bank's test at 0x423C frees it with
    // status 0. In bank 4 that is the contact test: the player's box over
    // the record marks it in object_hit_flags (a blocking byte keeps the
    // hit handler from running); bank 5's stand-in notes its bank.
    const u16 hit_flags = kit::guest_addr("object_hit_flags");
    const u16 hit_blocked = kit::guest_addr("hit_blocked");
    const u16 player_box = kit::guest_addr("player_box");
    for (u8 bank : {4, 5}) {
        cases.push_back({bank == 4 ? "contact test of bank 4, then the despawn check" : "near-camera test of bank 5 mapped",
                         0x337B,
                         [=](gb_context* c) {
                             free_all_records(c);
                             put_record(c, 0, {0x0040, 0x0300, 0x45, 0x02, 0x00, 0x00, 0x00, 0x00});
                             bus_write(c, static_cast<u16>(guest::object_records + 0x0E), 0x08);
                             bus_write(c, static_cast<u16>(guest::object_records + 0x0F), 0x10);
                             bus_write16(c, guest::camera_x, 0x0300);
                             bus_write16(c, guest::camera_y, 0x0000);
                             const u8 box[4] = {0x40, 0x20, 0x70, 0x68};  // the record's edges 0x2A-0x3A, 0x62-0x72
                             for (u16 k = 0; k < 4; ++k) bus_write(c, static_cast<u16>(player_box + k), box[k]);
                             bus_write(c, hit_flags, 0x00);
                             bus_write(c, hit_blocked, 0x01);
                             bus_write(c, static_cast<u16>(guest::object_spawn_slots + 0x45), 0xFF);
                             bus_write16(c, kWorkPointer, guest::object_records);
                             for (u16 a = kDespawnBounds; a < kDespawnBounds + 8; a += 2) bus_write16(c, a, 0x0000);
                             bus_write16(c, kDespawnBounds + 2, 0x0100);
                             bus_write16(c, kDespawnBounds + 6, 0xFFFF);
                             bus_write(c, kNearCameraSeen, 0x00);
                             map_rom_bank(c, bank);
                         },
                         [=](const gb_context* c) {
                             EXPECT_EQ(ram(c, kNearCameraSeen), bank == 4 ? 0 : bank);
                             EXPECT_EQ(ram(c, hit_flags), bank == 4 ? 1 : 0) << "the contact test of bank 4";
                             EXPECT_EQ(ram(c, static_cast<u16>(guest::object_records + 4)), 0xFD);
                             EXPECT_EQ(ram(c, static_cast<u16>(guest::object_spawn_slots + 0x45)), 0x00);
                         },
                         {"despawn_after_test", "despawn_check"}, 0.9});
    }
    run_cases(cases);
}

// The scene requests and setters: next scene from scene_number, the named
// scene from 0xDFAF with bit 7 dropped (0 is a request too), and the three
// state-byte setters; none touches scene_number.
TEST_F(HomeBankObjectRecords, SceneRequestsAndSetters) {
    const std::vector<kit::Case> cases = {
        {"next scene after 5", 0x2A97,
         [](gb_context* c) {
             bus_write(c, guest::scene_number, 0x05);
             bus_write(c, kAdvanceTrigger, 0x33);
             bus_write(c, kAdvanceTrigger + 1, 0x44);
             c->bc = 0x0102;
             c->de = 0x0304;
             c->hl = 0x0506;
         },
         [](const gb_context* c) {
             EXPECT_EQ(ram(c, guest::scene_change_request), 0x06);
             EXPECT_EQ(ram(c, kAdvanceTrigger), 0);
             EXPECT_EQ(ram(c, kAdvanceTrigger + 1), 0);
             EXPECT_EQ(ram(c, guest::scene_number), 0x05);
             EXPECT_EQ(c->a, 0);
             EXPECT_EQ(c->flag_z, 1);
             EXPECT_EQ(c->flag_n, 1);
             EXPECT_EQ(c->bc, 0x0102);
             EXPECT_EQ(c->de, 0x0304);
             EXPECT_EQ(c->hl, 0x0506);
         }},
        {"named scene 0x8C", 0x2B5A, [](gb_context* c) { bus_write(c, guest::scene_exit_byte, 0x8C), bus_write(c, guest::scene_change_request, 0xFF); },
         [](const gb_context* c) {
             EXPECT_EQ(ram(c, guest::scene_change_request), 0x0C);
             EXPECT_EQ(c->a, 0x0C);
             EXPECT_EQ(c->flag_z, 0);
             EXPECT_EQ(c->flag_h, 1);
         }},
        {"named scene 0 is a request", 0x2B5A, [](gb_context* c) { bus_write(c, guest::scene_exit_byte, 0x00), bus_write(c, guest::scene_change_request, 0xFF); },
         [](const gb_context* c) {
             EXPECT_EQ(ram(c, guest::scene_change_request), 0x00);
             EXPECT_EQ(c->flag_z, 1);
         }},
        {"0xDEE9 = 1, flags kept", 0x2B54, [](gb_context* c) { bus_write(c, kInputArmed, 0), flags(c, true, false, false, true); },
         [](const gb_context* c) {
             EXPECT_EQ(ram(c, kInputArmed), 1);
             EXPECT_EQ(c->a, 1);
             EXPECT_EQ(c->flag_z, 1);
             EXPECT_EQ(c->flag_c, 1);
         }},
        {"clear 0xDFAF", 0x2B63, [](gb_context* c) { bus_write(c, guest::scene_exit_byte, 0x9A); },
         [](const gb_context* c) {
             EXPECT_EQ(ram(c, guest::scene_exit_byte), 0);
             EXPECT_EQ(c->flag_n, 1);
         }},
        {"clear 0xDFAF (copy)", 0x2B68, [](gb_context* c) { bus_write(c, guest::scene_exit_byte, 0x9A); },
         [](const gb_context* c) { EXPECT_EQ(ram(c, guest::scene_exit_byte), 0); }},
        {"clear 0xDF7E and 0xDF7F: A = 0, Z and N set, H and C clear", 0x2B6D,
         [](gb_context* c) {
             bus_write(c, kAdvanceTrigger, 1), bus_write(c, kAdvanceTrigger + 1, 2), bus_write(c, 0xDF80, 3);
             flags(c, false, false, true, true);
         },
         [](const gb_context* c) {
             EXPECT_EQ(ram(c, kAdvanceTrigger), 0);
             EXPECT_EQ(ram(c, kAdvanceTrigger + 1), 0);
             EXPECT_EQ(ram(c, 0xDF80), 3);
             EXPECT_EQ(c->a, 0);
             EXPECT_EQ(c->flag_z, 1);
             EXPECT_EQ(c->flag_n, 1);
             EXPECT_EQ(c->flag_h, 0);
             EXPECT_EQ(c->flag_c, 0);
         }},
    };
    run_cases(cases);
}

// The map probes: the snap test's bounds (0x30-0x33 snaps 0x30 to 0x34),
// block 0x27 going to the ground-height probe, the probe's four encodings
// (plain, negative, 0x80 with the byte one row on, the carry into the high
// byte) and the neighbour search below, above and all solid.
TEST_F(HomeBankObjectRecords, MapProbesSettleTheObject) {
    struct Probe {
        const char* name;
        u16 entry;
        u8 above, block, below;
        u8 column;
        u16 y_in, y_out;
    };
    const Probe probes[] = {
        {"block 0x27 always probes (row 9)", 0x2FB9, 0x30, 0x27, 0x30, 0, 0x0123, 0x0122},
        {"block 0x2F below the bounds", 0x2FB9, 0, 0x2F, 0, 0, 0x0123, 0x0123},
        {"block 0x30 snaps", 0x2FB9, 0, 0x30, 0, 0, 0x0123, 0x0120},
        {"block 0x34 (last + 1) snaps", 0x2FB9, 0, 0x34, 0, 0, 0x01FF, 0x01F0},
        {"block 0x35 above the bounds", 0x2FB9, 0, 0x35, 0, 0, 0x0123, 0x0123},
        {"probe 0x05", 0x2FB9, 0, 0x01, 0, 0, 0x0123, 0x0125},
        {"probe 0xFB is 5 as well", 0x2FB9, 0, 0x02, 0, 1, 0x0123, 0x0125},
        {"probe 0x80, then 0x03 + 16", 0x2FB9, 0, 0x03, 0, 2, 0x0123, 0x0133},
        {"0x01F7 with 0x18 gives 0x0208", 0x2FB9, 0, 0x00, 0, 3, 0x01F7, 0x0208},
        {"neighbour: the block itself", 0x301F, 0x30, 0x01, 0x30, 0, 0x0123, 0x0125},
        {"neighbour below, 16 lower", 0x301F, 0x30, 0x30, 0x01, 0, 0x0123, 0x0135},
        {"neighbour above, 16 higher", 0x301F, 0x01, 0x30, 0x30, 0, 0x0123, 0x0115},
        {"all three solid", 0x301F, 0x30, 0x30, 0x30, 0, 0x0123, 0x0123},
    };
    std::vector<kit::Case> cases;
    for (const Probe& p : probes) {
        cases.push_back({p.name, p.entry,
                         [p](gb_context* c) {
                             map_rom_bank(c, 5);
                             bus_write(c, kProbeMap - 1, p.above);
                             bus_write(c, kProbeMap, p.block);
                             bus_write(c, kProbeMap + 1, p.below);
                             bus_write(c, kBlockFirst, 0x30);
                             bus_write(c, kBlockLast, 0x33);
                             bus_write16(c, guest::object_x, static_cast<u16>(0x0150 + p.column));
                             bus_write16(c, guest::object_y, p.y_in);
                             c->hl = kProbeMap;
                             flags(c, false, true, false, true);
                         },
                         [p](const gb_context* c) {
                             EXPECT_EQ(ram16(c, guest::object_y), p.y_out);
                             EXPECT_EQ(ram(c, guest::current_rom_bank), 5);
                             if (p.entry == 0x301F && p.y_in == p.y_out) {
                                 EXPECT_EQ(c->hl, kProbeMap - 1);
                                 EXPECT_EQ(c->flag_c, 0);
                             }
                         }});
    }
    run_cases(cases);
}

// The behaviour-handler call: blocked by a game-state byte it returns that
// byte and calls nothing; otherwise the handler of row 2 (03:5089) runs
// with bank 3 and the registers the handlers expect, and work_pointer and
// the bank come back. The patrol bounds on x and y, with the record number
// wrapping at 0x20. The delta-table step with and without the mirror, and
// its wrap at C.
TEST_F(HomeBankObjectRecords, BehaviourCallBoundsAndDeltaStep) {
    std::vector<kit::Case> cases = {
        {"blocked by 0xDFAE", 0x304D,
         [](gb_context* c) {
             for (u16 a : {0xDF5A, 0xDFAF, 0xDFB9, 0xDFB8, kHandlerSeen + 7}) bus_write(c, a, 0);
             bus_write(c, 0xDFAE, 1);
             bus_write16(c, kWorkPointer, record(2));
             bus_write(c, record(2) + 8, 2);
             c->hl = 0x1357;
         },
         [](const gb_context* c) {
             EXPECT_EQ(c->a, 1);
             EXPECT_EQ(c->flag_z, 0);
             EXPECT_EQ(c->hl, 0x1357);
             EXPECT_EQ(ram(c, kHandlerSeen + 7), 0);
         }},
        {"handler of row 2", 0x304D,
         [](gb_context* c) {
             for (u16 a : {0xDF5A, 0xDFAF, 0xDFAE, 0xDFB9, 0xDFB8}) bus_write(c, a, 0);
             map_rom_bank(c, 5);
             bus_write16(c, kWorkPointer, record(2));
             bus_write(c, record(2) + 8, 2);
         },
         [](const gb_context* c) {
             EXPECT_EQ(ram(c, kHandlerSeen), 0x62);
             EXPECT_EQ(ram(c, kHandlerSeen + 1), 0xDD);
             EXPECT_EQ(ram(c, kHandlerSeen + 2), 0x6A);
             EXPECT_EQ(ram(c, kHandlerSeen + 3), 0x62) << "D, E: the handler's address";
             EXPECT_EQ(ram(c, kHandlerSeen + 4), 0x21);
             EXPECT_EQ(ram(c, kHandlerSeen + 5), 0xDD);
             EXPECT_EQ(ram(c, kHandlerSeen + 6), 0x62);
             EXPECT_EQ(ram(c, kHandlerSeen + 7), 3);
             EXPECT_EQ(ram16(c, kWorkPointer), record(2));
             EXPECT_EQ(c->hl, record(2));
             EXPECT_EQ(c->a, 5);
             EXPECT_EQ(c->bc, 0xBBCC);
             EXPECT_EQ(c->de, 0xDDEE);
         },
         {"behaviour_handler_call"}, 0.5},
    };
    struct Bounds {
        const char* name;
        u16 entry;
        u8 record, width;
        u16 lower, upper, hl;
    };
    const Bounds bounds[] = {
        {"x bounds of record 3", 0x30D1, 0x03, 0x10, 0xFFF5, 0x0015, kPositionTable + 24 + 4},
        {"y bounds of record 3", 0x30B3, 0x03, 0x10, 0x00F5, 0x0115, kPositionTable + 24 + 2},
        {"record 0x20 wraps to record 0", 0x30D1, 0x20, 0x02, 0x0020, 0x0024, kPositionTable + 4},
    };
    for (const Bounds& b : bounds) {
        cases.push_back({b.name, b.entry,
                         [b](gb_context* c) {
                             level_tables(c);
                             map_rom_bank(c, 6);
                             bus_write(c, kPatrolRecord, b.record);
                             bus_write(c, guest::script_step, b.width);
                             c->de = 0x2468;
                             flags(c, true, true, true, false);
                         },
                         [b](const gb_context* c) {
                             EXPECT_EQ(ram16(c, kPatrolLower), b.lower);
                             EXPECT_EQ(ram16(c, kPatrolUpper), b.upper);
                             EXPECT_EQ(c->hl, b.hl);
                             EXPECT_EQ(c->a, 6);
                             EXPECT_EQ(c->flag_z, 1);
                             EXPECT_EQ(c->flag_c, 0);
                             EXPECT_EQ(c->c, b.width);
                             EXPECT_EQ(c->de, 0x2468);
                         }});
    }
    struct Step {
        const char* name;
        u16 entry;
        u8 mirror, count, step_in, step_out;
        u16 x_out, y_out;
        int facing;  // -1: not a facing routine
    };
    const Step steps[] = {
        {"delta step 0: x - 2, y + 1", 0x310F, 0, 4, 0, 1, 0x00FE, 0x0201, -1},
        {"delta step 0 mirrored both ways", 0x310F, 3, 4, 0, 1, 0x0102, 0x01FF, -1},
        {"delta step 3 wraps at C = 4", 0x310F, 0, 4, 3, 0, 0x00FC, 0x0200, -1},
        {"movement left sets the facing bit", 0x3160, 0, 4, 0, 1, 0x00FE, 0x0201, 1},
        {"mirrored movement right clears it", 0x3160, 1, 4, 0, 1, 0x0102, 0x0201, 0},
        {"no x movement keeps it", 0x3160, 0, 4, 1, 2, 0x0100, 0x0200, 1},
        {"movement wraps at C = 4", 0x3160, 0, 4, 3, 0, 0x00FC, 0x0200, 1},
        {"C = 0 does not wrap at step 3", 0x3160, 0, 0, 3, 4, 0x00FC, 0x0200, 1},
    };
    for (const Step& s : steps) {
        cases.push_back({s.name, s.entry,
                         [s](gb_context* c) {
                             map_rom_bank(c, 4);
                             bus_write(c, kDeltaTableBank, kDeltaBank);
                             bus_write(c, guest::script_step, s.step_in);
                             bus_write16(c, guest::object_x, 0x0100);
                             bus_write16(c, kTurnX, 0x0100);
                             bus_write16(c, guest::object_y, 0x0200);
                             bus_write(c, kFlagsWork, s.name[0] == 'n' ? 0x81 : 0x80 | (s.mirror & 1));
                             c->hl = kDeltaTable;
                             c->b = s.mirror;
                             c->c = s.count;
                         },
                         [s](const gb_context* c) {
                             EXPECT_EQ(ram16(c, guest::object_x), s.x_out);
                             EXPECT_EQ(ram16(c, guest::object_y), s.y_out);
                             EXPECT_EQ(ram(c, guest::script_step), s.step_out);
                             EXPECT_EQ(c->a, s.step_out);
                             EXPECT_EQ(c->flag_z, s.step_out == 0);
                             EXPECT_EQ(ram(c, guest::current_rom_bank), 4);
                             if (s.facing >= 0) {
                                 EXPECT_EQ(ram(c, kFlagsWork), 0x80 | s.facing);
                                 EXPECT_EQ(c->hl, kFlagsWork);
                                 EXPECT_EQ(c->de, static_cast<u16>(s.x_out - 0x0100));
                             } else {
                                 EXPECT_EQ(c->hl, kDeltaTable + 2 * s.step_in + 1);
                             }
                         },
                         {s.entry == 0x310F ? "delta_table_step" : "scripted_movement"}, 0.5});
    }
    run_cases(cases);
}

// The script step: an ordinary byte goes to the record's +6; 0xFF restarts
// and reads offset 0 in the same call; 0xFE holds (step back on it, hold
// flag 1, +6 untouched, HL = the script) on every call.
TEST_F(HomeBankObjectRecords, ScriptStepRestartsAndHolds) {
    struct Script {
        const char* name;
        u16 script;
        u8 step_in, step_out, byte6, hold;
    };
    const Script scripts[] = {
        {"byte 0x07 at step 1", kRowScript, 1, 2, 0x07, 0},
        {"0xFF restarts at 0x05", kRowScript, 2, 1, 0x05, 0},
        {"0xFE holds", kHoldScript, 1, 1, 0xEE, 1},
    };
    std::vector<kit::Case> cases;
    for (const Script& s : scripts) {
        cases.push_back({s.name, 0x3320,
                         [s](gb_context* c) {
                             map_rom_bank(c, 4);
                             bus_write16(c, kWorkPointer, record(3));
                             bus_write(c, record(3) + 6, 0xEE);
                             bus_write(c, guest::script_step, s.step_in);
                             bus_write(c, kHoldFlag, 0x01 - s.hold + 0x40);
                             c->hl = s.script;
                             c->bc = 0x1122;
                             c->de = 0x3344;
                             c->a = 0x55;
                             flags(c, true, false, true, false);
                         },
                         [s](const gb_context* c) {
                             EXPECT_EQ(ram(c, guest::script_step), s.step_out);
                             EXPECT_EQ(ram(c, record(3) + 6), s.byte6);
                             EXPECT_EQ(ram(c, kHoldFlag), s.hold);
                             EXPECT_EQ(c->hl, s.hold ? s.script : record(3) + 6);
                             EXPECT_EQ(c->a, 0x55);
                             EXPECT_EQ(c->bc, 0x1122);
                             EXPECT_EQ(c->de, 0x3344);
                             EXPECT_EQ(c->flag_z, 1);
                             EXPECT_EQ(c->flag_h, 1);
                         }});
    }
    run_cases(cases);
}

// Calls `entry` with bank 0x3F mapped and interrupts off, in lockstep with
// the interpreter to its return (kit::run_routine_lockstep); `check` gets
// the translated machine.
void lockstep_call(u16 entry, const kit::Setup& setup, const std::vector<std::string>& spans, double share,
                   const kit::Check& check) {
    kit::RoutineCall call;
    call.entry = entry;
    call.setup = [&setup](gb_context* c) {
        setup(c);
        map_rom_bank(c, kDriverBank);
        c->ime = 0;
    };
    call.sp = 0xC0F0;
    call.spans = spans;
    call.max_interpreted_share = share;
    kit::run_routine_lockstep(image_built(), call, check, 200000);
}

// Every path of the allocator, in lockstep: all eight records in use
// (nothing written, HL kept), the first free record taken, the slot from
// the counter (0x40 + 5, and 0x7E + 5 restarting at 1), the template's
// offsets wrapping and carrying, and the eleven copied bytes.
TEST_F(HomeBankObjectRecords, AllocatorPathsInLockstep) {
    static constexpr u16 kTemplate = 0xC880;
    struct Alloc {
        const char* name;
        int in_use;  // records 0..in_use-1 in use
        u8 counter, base;
        u16 dy, dx, oy, ox;
        int record;  // -1: none free
        u8 slot, counter_out;
        u16 y, x;
    };
    const Alloc allocs[] = {
        {"all eight in use", 8, 0x40, 0x05, 0, 0, 0, 0, -1, 0, 0x40, 0, 0},
        {"first free is record 2", 2, 0x40, 0x05, 0x0010, 0x0020, 0x0100, 0x0200, 2, 0x46, 0x41, 0x0110, 0x0220},
        {"counter 0x7E + 5 restarts: slot 6", 0, 0x7E, 0x05, 0, 0, 0x0050, 0x0060, 0, 0x06, 0x01, 0x0050, 0x0060},
        {"counter 0x79 + 1, + 5 = 0x7F: no restart", 0, 0x79, 0x05, 0, 0, 0x0050, 0x0060, 0, 0x7F, 0x7A, 0x0050, 0x0060},
        {"counter 0x7A + 1, + 5 = 0x80 restarts: slot 6", 0, 0x7A, 0x05, 0, 0, 0x0050, 0x0060, 0, 0x06, 0x01, 0x0050, 0x0060},
        {"offsets wrap and carry", 5, 0x10, 0x20, 0xFFF0, 0x0010, 0x0008, 0x00F8, 5, 0x31, 0x11, 0xFFF8, 0x0108},
    };
    for (const Alloc& a : allocs) {
        SCOPED_TRACE(a.name);
        const kit::Setup setup = [&a](gb_context* c) {
            free_all_records(c);
            for (int n = 0; n < a.in_use; ++n) put_record(c, n, {0x1111, 0x2222, static_cast<u8>(0x50 + n), 1, 0, 0, 0, 0});
            for (u16 s = 0; s < 0x80; ++s) bus_write(c, static_cast<u16>(guest::object_spawn_slots + s), 0x00);
            bus_write(c, guest::object_number_counter, a.counter);
            bus_write16(c, kTemplate, a.dy);
            bus_write16(c, kTemplate + 2, a.dx);
            bus_write(c, kTemplate + 4, a.base);
            for (int k = 5; k < 16; ++k) bus_write(c, static_cast<u16>(kTemplate + k), static_cast<u8>(0x30 + k));
            bus_write16(c, guest::object_y, a.oy);
            bus_write16(c, guest::object_x, a.ox);
            c->hl = kTemplate;
            c->de = 0x1234;
            c->bc = 0x5678;
            c->a = 0x9A;
            flags(c, true, false, true, true);
        };
        const kit::Check check = [&a](gb_context* c) {
            EXPECT_EQ(c->de, 0x1234);
            EXPECT_EQ(c->bc, 0x5678);
            EXPECT_EQ(c->a, 0x9A);
            EXPECT_EQ(c->flag_c, 1);
            EXPECT_EQ(mapped_rom_bank(c), kDriverBank);
            EXPECT_EQ(ram(c, guest::current_rom_bank), kDriverBank);
            if (a.record < 0) {
                EXPECT_EQ(c->hl, kTemplate);
                EXPECT_EQ(ram(c, guest::object_number_counter), a.counter);
                for (u16 s = 0; s < 0x80; ++s) EXPECT_EQ(ram(c, static_cast<u16>(guest::object_spawn_slots + s)), 0) << s;
                for (int n = 0; n < 8; ++n) EXPECT_EQ(ram16(c, record(n)), 0x1111);
                return;
            }
            const u16 rec = static_cast<u16>(guest::object_records + 16 * a.record);
            EXPECT_EQ(c->hl, kTemplate + 15);
            EXPECT_EQ(ram16(c, rec), a.y);
            EXPECT_EQ(ram16(c, rec + 2), a.x);
            EXPECT_EQ(ram(c, rec + 4), a.slot);
            EXPECT_EQ(ram(c, static_cast<u16>(guest::object_spawn_slots + a.slot)), 0xFF);
            EXPECT_EQ(ram(c, guest::object_number_counter), a.counter_out);
            for (int k = 5; k < 16; ++k) EXPECT_EQ(ram(c, static_cast<u16>(rec + k)), 0x30 + k) << k;
            for (int n = a.record + 1; n < 8; ++n) EXPECT_EQ(ram(c, static_cast<u16>(guest::object_records + 16 * n + 4)), 0xFD) << n;
        };
        lockstep_call(0x32AA, setup, {"object_allocate"}, 0.0, check);
    }
}

// The level loop's two object scans, 16 passes from the bank-0x3F driver,
// in lockstep with the interpreter. Records: 0 type 1 row 0 (x + 0x10), 1
// type 2 row 1 (script) with status 0xF9, 2 type 3 row 2 (delta movement),
// 3 parked with its spawn point outside (freed at once), 4 parked with spawn
// point and object inside (live again, then row 4, which maps bank 7), 5
// live but with status 0x00 (never run), 6 parked with its spawn point
// inside but the object outside (stays parked), 7 type 3 row 3 (neighbour
// search). The first scan runs only type 3, the second all but type 3.
// The search for record 3's slot (0x13) must match it exactly and step
// from slot byte to slot byte: record 2 before it carries a higher slot
// (0x1A), and record 5's step byte (never read, status 0x00) holds 0x13.
TEST_F(HomeBankObjectRecords, LevelLoopScansInLockstep) {
    constexpr int kPasses = 16;
    const Record records[8] = {
        {0x0040, 0x00F8, 0x10, 1, 0x00, 0, 0, 0}, {0x0050, 0x0060, 0x11, 2, 0x00, 1, 0, 0},
        {0x0200, 0x0100, 0x1A, 3, 0x00, 2, 0, 0}, {0x0030, 0x0030, 0x13, 5, 0x00, 4, 0, 0},
        {0x0030, 0x0030, 0x14, 5, 0x00, 4, 0, 0}, {0x0070, 0x0070, 0x15, 1, 0x00, 0, 0x13, 0},
        {0x0030, 0x0330, 0x16, 1, 0x00, 0, 0, 0}, {0x0123, 0x0150, 0x17, 3, 0x00, 3, 0, 0},
    };
    const u8 status[8] = {0xFF, 0xF9, 0xFF, 0xFE, 0xFE, 0x00, 0xFE, 0xFF};
    auto t = machine(image_built().bytes, true), i = machine(image_built().bytes, false);
    ASSERT_TRUE(t && i);
    for (gb_context* c : {t.get(), i.get()}) {
        free_all_records(c);
        for (int n = 0; n < 8; ++n) {
            put_record(c, n, records[n]);
            bus_write(c, static_cast<u16>(guest::object_spawn_slots + records[n].slot), status[n]);
        }
        level_tables(c);
        bus_write(c, kProbeMap - 1, 0x01);  // the neighbour search finds the block above
        bus_write(c, kProbeMap, 0x30);
        bus_write(c, kProbeMap + 1, 0x30);
        bus_write(c, kPassesLeft, kPasses);
        bus_write(c, kBankAfterScan + 2 * kPasses, 0);  // the log's index: from the first byte
        map_rom_bank(c, kDriverBank);
        c->sp = 0xC0F0;
        c->pc = 0x4000;
        c->ime = 0;
    }
    const kit::CountMark from = kit::mark(t.get());
    Lockstep ls(t.get(), i.get());
    const std::string d = ls.until_pc(kDriverStop, 2000000);
    ASSERT_TRUE(d.empty()) << d;
    const kit::Counted counted = kit::since(from, t.get());
    // The run's split between native and interpreted instructions (the
    // stand-ins and the driver run in the interpreter), for the record.
    RecordProperty("native_instructions", std::to_string(counted.native_total));
    RecordProperty("interpreted_instructions", std::to_string(counted.interpreted));
    for (const char* span : {"object_scan", "parked_slot_recheck", "object_x_add", "object_script_step",
                             "scripted_movement", "neighbour_search", "ground_height_probe", "banked_position_load"})
        EXPECT_GT(counted.native_in(span), 0u) << span;

    const gb_context* c = t.get();
    for (int k = 0; k < 2 * kPasses; ++k) EXPECT_EQ(ram(c, static_cast<u16>(kBankAfterScan + k)), kDriverBank) << k;
    // Visits per row: rows 2 and 3 (type 3) in the first scan, rows 0, 1 and
    // 4 in the second; record 4 runs from the first pass on.
    for (int row = 0; row < 5; ++row) EXPECT_EQ(ram(c, static_cast<u16>(kVisits + row)), kPasses) << row;
    auto rec = [c](int n, int k) { return ram(c, static_cast<u16>(guest::object_records + 16 * n + k)); };
    auto rec16 = [c](int n, int k) { return ram16(c, static_cast<u16>(guest::object_records + 16 * n + k)); };
    EXPECT_EQ(rec16(0, 2), 0x00F8 + 0x10 * kPasses);
    EXPECT_EQ(rec(1, 6), 0x07) << "the script 05 07 FF after 16 steps";
    EXPECT_EQ(rec(1, 9), 2);
    EXPECT_EQ(rec16(2, 2), 0x0100 - 4 * (kPasses / 4));
    EXPECT_EQ(rec16(2, 0), 0x0200);
    EXPECT_EQ(rec(2, 7) & 1, 1) << "facing left after the last step, -4";
    EXPECT_EQ(rec(2, 9), 0) << "the step wrapped at 4";
    EXPECT_EQ(rec(2, 4), 0x1A) << "a higher slot before the parked record is not it";
    EXPECT_EQ(ram(c, guest::object_spawn_slots + 0x1A), 0xFF);
    EXPECT_EQ(rec(5, 9), 0x13) << "only slot bytes are compared with the slot";
    EXPECT_EQ(rec(3, 4), 0xFD);
    EXPECT_EQ(ram(c, guest::object_spawn_slots + 0x13), 0x00);
    EXPECT_EQ(ram(c, guest::object_spawn_slots + 0x14), 0xFF);
    EXPECT_EQ(rec(4, 4), 0x14);
    EXPECT_EQ(ram(c, guest::object_spawn_slots + 0x15), 0x00);
    EXPECT_EQ(rec16(5, 2), 0x0070) << "status 0x00: never run";
    EXPECT_EQ(ram(c, guest::object_spawn_slots + 0x16), 0xFE);
    EXPECT_EQ(rec(6, 4), 0x16);
    // Each pass: 16 higher, then the ground line 5 below the block's top.
    EXPECT_EQ(rec16(7, 0), 0x0115 - 0x10 * (kPasses - 1));
    EXPECT_EQ(ram(c, kScanLeft), 0);
    EXPECT_EQ(mapped_rom_bank(t.get()), kDriverBank);
}

// The scan's filters and statuses one call at a time, in lockstep: only type
// 3 runs the type-3 records in record order; skip type 3 all others;
// status 0x00 and free records never run; fewer than eight records scanned
// when A says so.
TEST_F(HomeBankObjectRecords, ScanFiltersInLockstep) {
    struct Filter {
        const char* name;
        u8 only, skip, count;
        u8 visits[5];
    };
    const Filter filters[] = {
        {"only type 3", 3, 0, 8, {0, 0, 1, 1, 0}},
        {"skip type 3", 0, 3, 8, {1, 1, 0, 0, 1}},
        {"no filter", 0, 0, 8, {1, 1, 1, 1, 1}},
        {"no filter, four records", 0, 0, 4, {1, 1, 1, 0, 0}},
    };
    for (const Filter& f : filters) {
        SCOPED_TRACE(f.name);
        std::array<u8, 0x7F> hram_before{};
        const kit::Setup setup = [&f, &hram_before](gb_context* c) {
            free_all_records(c);
            level_tables(c);
            const Record recs[7] = {{0x40, 0x40, 0x20, 1, 0, 0, 0, 0}, {0x40, 0x40, 0x21, 2, 0, 1, 0, 0},
                                    {0x40, 0x40, 0x22, 3, 0, 2, 0, 0}, {0x40, 0x40, 0x23, 1, 0, 0, 0, 0},
                                    {0x40, 0x40, 0x24, 3, 0, 3, 0, 0}, {0x40, 0x40, 0x25, 4, 0, 4, 0, 0},
                                    {0x40, 0x40, 0x26, 2, 0, 0, 0, 0}};
            const u8 st[7] = {0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0x00};
            for (int n = 0; n < 7; ++n) {
                put_record(c, n, recs[n]);
                bus_write(c, static_cast<u16>(guest::object_spawn_slots + recs[n].slot), st[n]);
            }
            bus_write(c, kProbeMap, 0x01);
            bus_write(c, guest::object_scan_only_type, f.only);
            bus_write(c, guest::object_scan_skip_type, f.skip);
            c->a = f.count;
            bus_write(c, guest::lcdc_shadow, 0xE3);
            for (u16 k = 0; k < 0x7F; ++k) hram_before[k] = ram(c, static_cast<u16>(0xFF80 + k));
        };
        const kit::Check check = [&f, &hram_before](gb_context* c) {
            // High RAM: the scan writes its count, work_pointer and the
            // bank shadow (back to the caller's bank); the behaviour rows
            // write the active object's bytes. Nothing else changes, the
            // display's LCDC copy least of all.
            EXPECT_EQ(ram(c, guest::lcdc_shadow), 0xE3);
            EXPECT_EQ(ram(c, guest::current_rom_bank), kDriverBank);
            const std::vector<std::pair<u16, int>> written = {
                {kScanLeft, 1},         {kWorkPointer, 2},  {guest::current_rom_bank, 1},
                {guest::work_position, 4}, {guest::object_x, 2}, {guest::object_y, 2},
                {kit::guest_addr("object_turn_x"), 2}, {kit::guest_addr("object_flags_work"), 1},
                {guest::script_step, 1}, {kit::guest_addr("delta_table_bank"), 1}};
            for (u16 k = 0; k < 0x7F; ++k) {
                const u16 at = static_cast<u16>(0xFF80 + k);
                bool theirs = false;
                for (const auto& [from, n] : written) theirs |= at >= from && at < from + n;
                if (!theirs) { EXPECT_EQ(ram(c, at), hram_before[k]) << std::hex << at; }
            }
            // The behaviour routines the scan calls are stand-ins, run interpreted.
            for (int row = 0; row < 5; ++row) EXPECT_EQ(ram(c, static_cast<u16>(kVisits + row)), f.visits[row]) << row;
            EXPECT_EQ(ram16(c, record(3) + 2), 0x0040) << "status 0x00 is not run";
            EXPECT_EQ(mapped_rom_bank(c), kDriverBank);
        };
        lockstep_call(0x31CF, setup, {"object_scan"}, 1.0, check);
    }
}

}  // namespace
