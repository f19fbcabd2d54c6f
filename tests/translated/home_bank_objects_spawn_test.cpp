// Object records and spawning, the level spawn pass with its spawn routine
// and window test, the object type dispatch, the despawn check and the
// object services, on the synthetic cartridge, run translated and compared
// with the interpreter: single routines through the routine harness (whole
// machine at the return), the camera sweep in lockstep (every instruction
// boundary).
//
// The image adds to the home-bank one: fixtures/object_spawn_stand_ins.sm83
// (bank-1 set-up steps, the motion step and the test
// camera's windows; the bank-3 type handler and two class spawn routines
// (the starting-entry searches are the real ones); a bank-4 per-frame routine; drivers in bank
// 0x3E) and the data (the bank-3 window tests,
// guest/bank03/window_tests.sm83, are the home-bank image's own): three object types at 01:529A, two class rows at
// 03:5067, the spawn table at 03:4900, a 4-byte step table at 01:5500 and
// the scene patterns at 04:645E that the set-ups 0x0412 and 0x0535 unpack
// to VRAM bank 1 through 0x2C8D.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/status_split.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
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
const u16 kTypeWork = kit::guest_addr("spawn_type_work");
const u16 kStopFlags = kit::guest_addr("spawn_stop_flags");
const u16 kStopFlagsY = kit::guest_addr("spawn_stop_flags_y");
const u16 kSlotCounter = kit::guest_addr("spawn_slot_counter");
const u16 kSpawnTableBank = kit::guest_addr("spawn_table_bank");
const u16 kSpawnTablePointer = kit::guest_addr("spawn_table_pointer");
const u16 kDespawnBounds = kit::guest_addr("despawn_bounds");
const u16 kEntryDefaults = kit::guest_addr("spawn_entry_defaults");
const u16 kClassDefaults = kit::guest_addr("spawn_class_defaults");
const u16 kListSceneFlag = kit::guest_addr("spawn_list_scene_flag");
const u16 kPlaceX = kit::guest_addr("player_place_x");
const u16 kPlaceY = kit::guest_addr("player_place_y");
const u16 kStreamYA = kit::guest_addr("stream_y_a");
const u16 kStreamYB = kit::guest_addr("stream_y_b");
const u16 kSpawnLists = kit::guest_addr("scene_spawn_lists");
const u16 kSpawnTableOne = kit::guest_addr("spawn_table_one");
const u16 kSpawnTableTwo = kit::guest_addr("spawn_table_two");
const u16 kSpawnTableThree = kit::guest_addr("spawn_table_three");
const u16 kPlayerTimerA = kit::guest_addr("player_timer_a");
const u16 kMotionState = kit::guest_addr("motion_state");
const u16 kMotionSpeed = kit::guest_addr("motion_speed");
const u16 kMotionFraction = kit::guest_addr("motion_fraction");
const u16 kMotionGravity = kit::guest_addr("motion_gravity");
// Byte 0 is the number of logged calls and the call ids follow from byte 1. Clearing byte 0 is
// therefore enough to empty the log.
constexpr u16 kCallLog = 0xC900;
// The handler counts its calls in one of these two bytes. A case that dispatches expects the good
// count to match the number of dispatches and the bad count to stay 0.
constexpr u16 kHandlerGood = 0xC9E4;
constexpr u16 kHandlerBad = 0xC9E5;
constexpr u16 kFrameVisits = 0xC9E6;
constexpr u16 kCamera = 0xC9F0;
constexpr u16 kCameraStep = 0xC9F2;
constexpr u16 kFramesLeft = 0xC9F4;
constexpr u16 kFramesPerPhase = 0xC9F5;
constexpr u16 kPhasesLeft = 0xC9F6;
// Address of the next log row, set to kFrameLog before the sweep. A row is 16 bytes, eight slot
// statuses and then the slot bytes of the eight records, so the 80 rows of the sweep fill
// 0xCA00-0xCEFF.
constexpr u16 kLogPointer = 0xC9F8;
constexpr u16 kFrameLog = 0xCA00;
constexpr u16 kRepeatTarget = 0xC9D2;
// Three bytes for B, C and D in that order. They end at 0xC9D6, directly below the watch address
// at 0xC9D7.
constexpr u16 kRepeatBcd = 0xC9D4;
constexpr u16 kRepeatWatch = 0xC9D7;
constexpr u16 kRepeatLeft = 0xC9D9;
// Holds only the low byte of the next log position, so it starts at 0xA0 rather than at 0.
constexpr u16 kRepeatIndex = 0xC9DA;
// One byte per call of the repeated routine. The longest case logs 15, up to 0xC9AE, well short of
// the parameters that begin at 0xC9D2.
constexpr u16 kRepeatLog = 0xC9A0;
constexpr u8 kDriverBank = 0x3E;
constexpr u16 kSweepDriver = 0x4000;
// The sweep is over when the program counter reaches this address with the driver bank mapped.
constexpr u16 kSweepStop = 0x4F00;
constexpr u16 kListToRecord = 0x4100;
constexpr u16 kRepeatDriver = 0x4200;
constexpr u8 kSpawnBank = 3;
constexpr u16 kSpawnTable = 0x4900;
constexpr u16 kTypeRecords = 0x5400;  // bank 1, type t at + 0x20 * t
constexpr u16 kHandler = 0x6220;
constexpr u16 kStepTable = 0x5500;  // bank 1

// Type t's record: +0x0A metasprite word, +0x0C the handler, +0x0E/+0x0F
// the word new records take (0xE0 + t, 0xF0 + t), +0x10 the vertical
// offset 0x08 * (t + 1).
std::vector<u8> type_records() {
    // Three records of 0x20 bytes. Bytes not set below stay 0, and the values that are set differ
    // by type, so a routine that picks the wrong record gives a visibly wrong result.
    std::vector<u8> r(0x60, 0);
    for (int t = 0; t < 3; ++t) {
        u8* p = &r[static_cast<size_t>(0x20 * t)];
        p[0x0A] = static_cast<u8>(0x30 + t);
        p[0x0B] = 0x77;
        p[0x0C] = kHandler & 0xFF;
        p[0x0D] = kHandler >> 8;
        p[0x0E] = static_cast<u8>(0xE0 + t);
        p[0x0F] = static_cast<u8>(0xF0 + t);
        // Gives 0x08, 0x10 and 0x18 for types 0 to 2. The type-offset case relies on the 0x10 of
        // type 1.
        p[0x10] = static_cast<u8>(0x08 * (t + 1));
    }
    return r;
}
std::vector<u8> type_table() {
    std::vector<u8> t;
    for (int n = 0; n < 3; ++n) {
        // The table is a list of 16-bit addresses, low byte first: 0x5400, 0x5420 and 0x5440.
        const u16 a = static_cast<u16>(kTypeRecords + 0x20 * n);
        t.push_back(a & 0xFF);
        t.push_back(a >> 8);
    }
    return t;
}
// Class rows 0 and 1: the per-frame routine 04:6290 at +0, the spawn
// routines 03:6200 and 03:6210 at +4.
std::vector<u8> class_rows() {
    // Two rows of 16 bytes, addresses stored low byte first. Only the low byte of the spawn
    // routine differs between the rows, 0x00 or 0x10, and that selects the routine that leaves DE
    // or the one that moves it on.
    std::vector<u8> t(32, 0);
    for (int c = 0; c < 2; ++c) {
        t[static_cast<size_t>(16 * c)] = 0x90;
        t[static_cast<size_t>(16 * c + 1)] = 0x62;
        t[static_cast<size_t>(16 * c + 4)] = c == 0 ? 0x00 : 0x10;
        t[static_cast<size_t>(16 * c + 5)] = 0x62;
    }
    return t;
}

// A spawn entry: y, x, byte 4 (kind and slot), type, class.
struct Entry {
    u16 y, x;
    u8 b4, type, cls;
};
// Packs entries into 8 bytes each, y before x and both low byte first. The last byte is the filler
// 0x99, which no expected record or list contains.
std::vector<u8> entries(const std::vector<Entry>& es) {
    std::vector<u8> t;
    for (const Entry& e : es) {
        for (u8 b : {static_cast<u8>(e.y & 0xFF), static_cast<u8>(e.y >> 8), static_cast<u8>(e.x & 0xFF),
                     static_cast<u8>(e.x >> 8), e.b4, e.type, e.cls, static_cast<u8>(0x99)})
            t.push_back(b);
    }
    // The end entry, twice more behind it: the starting-entry search probes
    // every third entry.
    for (int n = 0; n < 3; ++n)
        for (u8 b : {0, 0, 0, 0, 0xFF, 0, 0, 0}) t.push_back(b);
    return t;
}
// The sweep's table, sorted by x, all at y = 0x40: slot 0 plain, 1 kind
// 0x40, 2 kind 0x80, 3 kind 0xC0, 4 removed for good (its status 0xF9), 5
// plain of class 1, 6 far beyond the sweep.
const std::vector<Entry> kSweepTable = {{0x40, 0x0100, 0x00, 0, 0}, {0x40, 0x0120, 0x41, 1, 1},
                                        {0x40, 0x0140, 0x82, 2, 0}, {0x40, 0x0160, 0xC3, 0, 1},
                                        {0x40, 0x0180, 0x04, 1, 0}, {0x40, 0x01A0, 0x05, 2, 1},
                                        {0x40, 0x0400, 0x06, 0, 0}};

// The scene patterns at 04:645E, packed: 24 bytes for 0x9140 of VRAM bank 1.
const unpacker_stream::Stream& scene_patterns() {
    // Built once, because both the packed bytes for the image and the expected output come from
    // this one stream. Three literals followed by a match of 21 at distance 3 unpack to 24 bytes,
    // the same three values eight times over.
    static const unpacker_stream::Stream s = [] {
        unpacker_stream::Stream p(unpacker_stream::Signature::Rnx);
        for (u8 b : {0x5A, 0xA5, 0x3C}) p.literal(b);
        p.match(21, 3);
        p.end(false);
        return p;
    }();
    return s;
}
// Whether the scene patterns are in VRAM bank 1 from 0x9140 (and no further)
// with VRAM bank 0 selected again.
void expect_scene_patterns(const gb_context* c) {
    const std::vector<u8>& want = scene_patterns().out;
    // The array holds both VRAM banks in a row, so bank 1 starts at 0x2000 and address 0x9140 is
    // 0x1140 into it. The first byte checked is at index 0x3140.
    for (size_t k = 0; k < want.size(); ++k) EXPECT_EQ(c->vram[0x2000 + 0x1140 + k], want[k]) << "+" << k;
    // Holds only while nothing else has written this byte, because it counts on VRAM being 0
    // behind the patterns.
    EXPECT_EQ(c->vram[0x2000 + 0x1140 + want.size()], 0x00) << "no byte beyond";
    EXPECT_EQ(ram(c, guest::vram_bank_shadow), 0);
    EXPECT_EQ(c->vram_bank, 0);
}

// Bank 1's tile pair that 0x0412 copies into VRAM bank 1 at 0x9490
// (01:4A59): 32 bytes unlike the scene patterns.
std::vector<u8> vram1_tiles() {
    std::vector<u8> t;
    // Starts 0xC3, 0xC6, 0xC9. The products i * 5 stay below 256, so the 32 bytes all differ, and
    // a copy that is shifted or repeats a byte cannot pass for the right one.
    for (int i = 0; i < 32; ++i) t.push_back(static_cast<u8>(0xC3 ^ (i * 5)));
    return t;
}
// Answers yes or no and stops at the first difference, so the caller's message has to say which
// copy failed.
bool vram1_tiles_copied(const gb_context* c) {
    const std::vector<u8> want = vram1_tiles();
    for (u16 i = 0; i < 32; ++i)
        if (kit::vram(c, 1, static_cast<u16>(0x9490 + i)) != want[i]) return false;
    return true;
}

// The cartridge is assembled on first use and shared by the tests here. Changing a patch can
// affect several tests: the spawn table serves the despawn cases as well as the sweep, and the
// type records serve each case that spawns or dispatches.
const kit::BuiltImage& image_built() {
    static const kit::BuiltImage img =
        home_bank::builder()
            .stand_ins({kit::fixture("object_spawn_stand_ins.sm83")})
            .patch_at(4, 0x645E, scene_patterns().bytes, "scene patterns")
            .patch("object_type_table", type_table())
            .patch("vram1_tile_pair", vram1_tiles())
            .patch_at(1, kTypeRecords, type_records(), "object type records")
            .patch_at(kSpawnBank, 0x5067, class_rows(), "spawn class rows 0-1")
            .patch_at(kSpawnBank, kSpawnTable, entries(kSweepTable), "spawn table")
            .patch_at(1, kStepTable, {0x01, 0, 0, 0, 0x02, 0, 0, 0, 0xFF, 0, 0, 0}, "4-byte step table")
            .patch_at(kSpawnBank, 0x478B, entries({{0x0123, 0x0456, 0x07, 0x55, 0x66}}), "list source 0x478B")
            .build();
    return img;
}

// Reads the count first and then that many ids, so a log whose count is 0 gives an empty vector
// whatever bytes lie behind it.
std::vector<u8> call_log(const gb_context* c) {
    std::vector<u8> l;
    for (int n = 1; n <= ram(c, kCallLog); ++n) l.push_back(ram(c, static_cast<u16>(kCallLog + n)));
    return l;
}
// Records are 16 bytes and there are eight, so n runs from 0 to 7. Byte +4 holds the slot, or 0xFD
// when the record is free.
u16 record(int n) { return static_cast<u16>(guest::object_records + 16 * n); }
// The spawn buffer bank 1's choice (01:4BA7) stores for a scene: 0xD5A5 for
// scenes 0x0C, 0x0F, 0x18 and 0x1A, 0xD609 for 0x19, 0xD541 for 0x1B,
// 0xD4DD for every other.
u16 spawn_buffer_for(u8 scene) {
    switch (scene) {
    case 0x0C: case 0x0F: case 0x18: case 0x1A: return 0xD5A5;
    case 0x19: return 0xD609;
    case 0x1B: return 0xD541;
    default: return 0xD4DD;
    }
}
// The set-up made the spawn-buffer choice: spawn_buffer_pointer (marked
// 0x5555 before) holds the buffer of the scene.
void expect_spawn_buffer_chosen(const gb_context* c) {
    EXPECT_EQ(ram16(c, kit::guest_addr("spawn_buffer_pointer")), spawn_buffer_for(ram(c, guest::scene_number)));
}
void free_all_records(gb_context* c) {
    // Only the slot byte is written, since 0xFD there is what makes a record free. The other bytes
    // keep their old contents.
    for (int n = 0; n < 8; ++n) bus_write(c, static_cast<u16>(record(n) + 4), 0xFD);
}
// A live record: position, slot, type, class; the other bytes 0xA0 + k.
void put_record(gb_context* c, int n, u16 y, u16 x, u8 slot, u8 type, u8 cls) {
    for (int k = 0; k < 16; ++k) bus_write(c, static_cast<u16>(record(n) + k), static_cast<u8>(0xA0 + k));
    bus_write16(c, record(n), y);
    bus_write16(c, static_cast<u16>(record(n) + 2), x);
    bus_write(c, static_cast<u16>(record(n) + 4), slot);
    bus_write(c, static_cast<u16>(record(n) + 5), type);
    bus_write(c, static_cast<u16>(record(n) + 8), cls);
}
// Four words in the order x low, x high, y low, y high. A position is inside when position + 0xC8
// is above the low bound and not above the high bound, so low is exclusive and high inclusive.
void bounds(gb_context* c, u16 base, u16 xl, u16 xh, u16 yl, u16 yh) {
    bus_write16(c, base, xl);
    bus_write16(c, static_cast<u16>(base + 2), xh);
    bus_write16(c, static_cast<u16>(base + 4), yl);
    bus_write16(c, static_cast<u16>(base + 6), yh);
}
// A spawn table in work RAM at 0xC800 (the pass reads it whatever bank is
// mapped), the spawn bank mapped, the active window (0x200, 0x300] x
// (0x200, 0x300], all records free, difficulty 1, scene 5.
constexpr u16 kWramTable = 0xC800;
// Rows that need another scene or difficulty, or records that are not free, must write them after
// this call, because it sets them all. The table has 256 bytes before the call log at 0xC900: with
// the three end entries that leaves room for 29 entries.
void pass_setup(gb_context* c, const std::vector<Entry>& es) {
    const std::vector<u8> t = entries(es);
    for (size_t k = 0; k < t.size(); ++k) bus_write(c, static_cast<u16>(kWramTable + k), t[k]);
    map_rom_bank(c, kSpawnBank);
    bounds(c, guest::object_area_bounds, 0x0200, 0x0300, 0x0200, 0x0300);
    // A status of 0 means the slot may spawn. All 0x80 are cleared, so nothing from a slot outside
    // the table can affect the result.
    for (u16 a = guest::object_spawn_slots; a < guest::object_spawn_slots + 0x80; ++a) bus_write(c, a, 0);
    free_all_records(c);
    bus_write(c, guest::difficulty_level, 1);
    bus_write(c, guest::scene_number, 5);
    c->hl = kWramTable;
    bus_write16(c, kSpawnTablePointer, kWramTable);  // the list's entry 0, as the pass's caller loads HL from it
    c->de = guest::object_records;
}
// X or Y of a position whose x + 0xC8 is v.
constexpr u16 at(u16 v) { return static_cast<u16>(v - 0xC8); }

// The cases of this test, called from bank 1.
void run_cases(const std::vector<kit::Case>& cases) { kit::run_cases(image_built(), cases, kit::from_rom_bank(1)); }

class HomeBankObjectsSpawn : public kit::TranslatedTest {
protected:
    HomeBankObjectsSpawn() : TranslatedTest(image_built(), {"spawn_pass"}, {}) {}
};

// The pass's window, kinds and stops: statuses of slots 0-3 after one pass.
struct PassRow {
    const char* name;
    std::vector<Entry> table;
    u8 scene, difficulty;
    // When set, the eight records are occupied before the pass, so no entry can find a free one.
    bool all_live;
    std::vector<u8> statuses;  // slots 0, 1, 2, 3
};

TEST_F(HomeBankObjectsSpawn, SpawnPassWindowKindsAndStops) {
    // This is 0x01B8, which lands at 0x0280, in the middle of the window on either axis. An entry
    // that uses it for both coordinates can fail to spawn only through its kind, an earlier stop
    // or a lack of records.
    const u16 in = at(0x0280);
    // An expected 0x00 can mean out of the window, a skipped kind, a pass already stopped or no
    // free record. The rows that test a stop put a second entry inside the window behind the far
    // one: 0x0400 + 0xC8 is 0x04C8, beyond 0x0300, and whether slot 1 becomes 0xFF shows if the
    // pass went on. The axis that stops it is x in scene 5 and y in scene 0x15.
    const std::vector<PassRow> rows = {
        {"x + 0xC8 at the low bound is out, at the high bound in",
         {{in, at(0x0200), 0x00, 0, 0}, {in, at(0x0300), 0x01, 1, 0}}, 5, 1, false, {0x00, 0xFF, 0x00, 0x00}},
        {"y + 0xC8 at the low bound is out, at the high bound in",
         {{at(0x0200), in, 0x00, 0, 0}, {at(0x0300), in, 0x01, 1, 1}}, 5, 1, false, {0x00, 0xFF, 0x00, 0x00}},
        {"difficulty 0: kinds 0x00 and 0xC0",
         {{in, in, 0x00, 0, 0}, {in, in, 0x41, 0, 0}, {in, in, 0x82, 0, 0}, {in, in, 0xC3, 0, 0}}, 5, 0, false,
         {0xFF, 0x00, 0x00, 0xFF}},
        {"difficulty 1: kinds 0x00 and 0x40",
         {{in, in, 0x00, 0, 0}, {in, in, 0x41, 0, 0}, {in, in, 0x82, 0, 0}, {in, in, 0xC3, 0, 0}}, 5, 1, false,
         {0xFF, 0xFF, 0x00, 0x00}},
        {"difficulty 2: kinds 0x00, 0x40 and 0x80",
         {{in, in, 0x00, 0, 0}, {in, in, 0x41, 0, 0}, {in, in, 0x82, 0, 0}, {in, in, 0xC3, 0, 0}}, 5, 2, false,
         {0xFF, 0xFF, 0xFF, 0x00}},
        {"a skipped kind beyond the far x edge does not stop the pass",
         {{in, in, 0x00, 0, 0}, {in, 0x0400, 0x81, 0, 0}, {in, in, 0x02, 0, 0}}, 5, 1, false,
         {0xFF, 0x00, 0xFF, 0x00}},
        {"beyond the far x edge stops the pass",
         {{in, 0x0400, 0x00, 0, 0}, {in, in, 0x01, 0, 0}}, 5, 1, false, {0x00, 0x00, 0x00, 0x00}},
        {"beyond the far y edge does not stop it",
         {{0x0400, in, 0x00, 0, 0}, {in, in, 0x01, 0, 0}}, 5, 1, false, {0x00, 0xFF, 0x00, 0x00}},
        {"scene 0x15: beyond the far x edge does not stop it",
         {{in, 0x0400, 0x00, 0, 0}, {in, in, 0x01, 0, 0}}, 0x15, 1, false, {0x00, 0xFF, 0x00, 0x00}},
        {"scene 0x15: beyond the far y edge stops it",
         {{0x0400, in, 0x00, 0, 0}, {in, in, 0x01, 0, 0}}, 0x15, 1, false, {0x00, 0x00, 0x00, 0x00}},
        {"all eight records live: nothing changes",
         {{in, in, 0x00, 0, 0}, {in, in, 0x01, 0, 0}}, 5, 1, true, {0x00, 0x00, 0x00, 0x00}},
    };
    std::vector<kit::Case> cases;
    // The case lambdas keep a reference to the row, so the rows vector must stay alive and
    // unchanged until run_cases returns at the end of the test.
    for (const PassRow& r : rows) {
        // An entry of kind 0x80 is tested at the pass's end (0x215D).
        std::vector<std::string> spans = {"spawn_pass"};
        // One entry of kind 0x80 is enough to add the second span, whether or not the difficulty
        // lets that entry spawn.
        for (const Entry& e : r.table)
            if ((e.b4 & 0xC0) == 0x80) spans = {"spawn_pass", "spawn_pass_hard_kind"};
        cases.push_back({r.name, 0x2071,
                         [&r](gb_context* c) {
                             // Comes first because it sets scene 5 and difficulty 1 and frees the
                             // records. The row's own values are written over those.
                             pass_setup(c, r.table);
                             bus_write(c, guest::scene_number, r.scene);
                             bus_write(c, guest::difficulty_level, r.difficulty);
                             // The slots 0x50 to 0x57 are not 0xFD, so the search for a free
                             // record finds none. They also lie clear of slots 0 to 3, which the
                             // check reads.
                             if (r.all_live)
                                 for (int n = 0; n < 8; ++n) put_record(c, n, 0, 0, static_cast<u8>(0x50 + n), 0, 0);
                         },
                         [&r](const gb_context* c) {
                             for (int s = 0; s < 4; ++s)
                                 EXPECT_EQ(ram(c, static_cast<u16>(guest::object_spawn_slots + s)), r.statuses[static_cast<size_t>(s)])
                                     << "slot " << s;
                             // Records in table order, slot = byte 4 AND 0x3F.
                             int n = 0;
                             // n counts the records used so far. With difficulty 0 the slots 0 and
                             // 3 spawn, so record 0 must hold slot 0 and record 1 slot 3, with no
                             // gap for the two skipped entries.
                             for (int s = 0; s < 4; ++s)
                                 if (r.statuses[static_cast<size_t>(s)] == 0xFF) {
                                     EXPECT_EQ(ram(c, static_cast<u16>(record(n) + 4)), s) << "record " << n;
                                     ++n;
                                 }
                             // After the loop n is the number of spawned entries, so this is the
                             // first record that must still be free. It catches an extra spawn
                             // that the four statuses would not show.
                             if (!r.all_live) { EXPECT_EQ(ram(c, static_cast<u16>(record(n) + 4)), 0xFD); }
                             // No status is 0xFF in this row, so the loop above checked no record.
                             // The first record must still hold the slot it was given.
                             if (r.all_live) { EXPECT_EQ(ram(c, static_cast<u16>(record(0) + 4)), 0x50); }
                         },
                         spans, 0.5});
    }
    // The byte at 0x215E is the operand 0xD9 of the kind-0x80 test's load of
    // difficulty_level; entered as code it is a RETI (func_215e), which the
    // interpreter runs: back to the caller with interrupts enabled.
    kit::Case reti = {"0x215E is the RETI of the operand byte 0xD9", 0x215E, [](gb_context* c) { c->ime = 0; },
                      [](gb_context* c) { EXPECT_EQ(c->ime, 1); }};
    // This case runs in the interpreter from start to end, so the limit on the interpreted share
    // is lifted and no translated span is demanded.
    reti.max_interpreted_share = 1.0;
    reti.require_spans_on = false;
    cases.push_back(reti);
    run_cases(cases);
}

// The spawn routine fills a record (class 0 leaves DE, class 1 moves it on
// one), the running-slot entry wraps its counter, and with no free record
// nothing is written; the window test alone leaves the stop flags.
TEST_F(HomeBankObjectsSpawn, SpawnRoutineRecordsAndWindowTest) {
    // Returns a set-up that captures its arguments by value, so it can outlive this call. Records
    // 5 and 6 are the only free ones: the spawn must pass over five live records, take record 5
    // and leave record 6 alone.
    auto spawn_setup = [](u8 slot, u8 type, u8 cls) {
        return [=](gb_context* c) {
            map_rom_bank(c, kSpawnBank);
            for (u16 a = guest::object_spawn_slots; a < guest::object_spawn_slots + 0x80; ++a) bus_write(c, a, 0);
            for (int n = 0; n < 8; ++n) put_record(c, n, 0, 0, static_cast<u8>(0x50 + n), 0, 0);
            bus_write(c, static_cast<u16>(record(5) + 4), 0xFD);
            bus_write(c, static_cast<u16>(record(6) + 4), 0xFD);
            // The position to spawn at, y and then x. Both differ from the 0 in the live records,
            // so a write to the wrong record is visible.
            bus_write16(c, guest::work_position, 0x1234);
            bus_write16(c, guest::work_position + 2, 0x5678);
            // B is 0 and C the slot.
            c->bc = slot;
            // H is the class and L the type, so class 1 with type 1 gives 0x0101.
            c->hl = static_cast<u16>(cls << 8 | type);
        };
    };
    auto expect_record = [](const gb_context* c, u8 slot, u8 type, u8 cls) {
        const u16 r = record(5);
        // The first nine bytes of the new record: y and x low byte first, slot, type, two zeros
        // and the class. The zeros at +6 and +7 replace the filler 0xA6 and 0xA7, so they must
        // really have been written.
        const std::vector<u8> head = {0x34, 0x12, 0x78, 0x56, slot, type, 0x00, 0x00, cls};
        for (size_t k = 0; k < head.size(); ++k) EXPECT_EQ(ram(c, static_cast<u16>(r + k)), head[k]) << "+" << k;
        const u8 e = static_cast<u8>(0xE0 + type), f = static_cast<u8>(0xF0 + type);
        // The type's word lands where the class routine left DE. Class 0 puts it at +9 and +10,
        // and +11 keeps the filler 0xAB. Class 1 leaves 0x5A at +9 in place of the filler 0xA9 and
        // pushes the word to +10 and +11.
        if (cls == 0) {
            EXPECT_EQ(ram(c, static_cast<u16>(r + 9)), e);
            EXPECT_EQ(ram(c, static_cast<u16>(r + 10)), f);
            EXPECT_EQ(ram(c, static_cast<u16>(r + 11)), 0xAB);
        } else {
            EXPECT_EQ(ram(c, static_cast<u16>(r + 9)), 0x5A);
            EXPECT_EQ(ram(c, static_cast<u16>(r + 10)), e);
            EXPECT_EQ(ram(c, static_cast<u16>(r + 11)), f);
        }
        EXPECT_EQ(ram(c, static_cast<u16>(guest::object_spawn_slots + slot)), 0xFF);
        EXPECT_EQ(ram(c, static_cast<u16>(record(6) + 4)), 0xFD) << "only the first free record";
        EXPECT_EQ(ram(c, kTypeWork), type);
        // Carry tells the caller that a record was filled. The case without a free record expects
        // it clear, with A = 0.
        EXPECT_EQ(c->flag_c, 1);
        EXPECT_EQ(ram(c, guest::current_rom_bank), kSpawnBank);
    };
    // The checks hold references to the lambdas above, which is fine only because run_cases is
    // called before this function returns.
    std::vector<kit::Case> cases = {
        {"class 0, type 2, slot 0x11", 0x217E, spawn_setup(0x11, 2, 0),
         [&](const gb_context* c) { expect_record(c, 0x11, 2, 0); }, {"spawn_object", "free_record_search"}, 0.5},
        {"class 1, type 1, slot 0x3F", 0x217E, spawn_setup(0x3F, 1, 1),
         [&](const gb_context* c) { expect_record(c, 0x3F, 1, 1); }, {"spawn_object"}, 0.5},
        {"no free record: A = 0, carry clear, nothing written", 0x217E,
         [&](gb_context* c) {
             // Starts from the usual set-up and then occupies its two free records, so the eight
             // are all live.
             spawn_setup(0x11, 2, 0)(c);
             bus_write(c, static_cast<u16>(record(5) + 4), 0x55);
             bus_write(c, static_cast<u16>(record(6) + 4), 0x56);
         },
         [](const gb_context* c) {
             EXPECT_EQ(c->a, 0);
             EXPECT_EQ(c->flag_c, 0);
             EXPECT_EQ(ram(c, guest::object_spawn_slots + 0x11), 0x00);
             // The records were set up at y = 0 and the spawn position is 0x1234, so a 0 in each
             // shows that none was overwritten.
             for (int n = 0; n < 8; ++n) EXPECT_EQ(ram16(c, record(n)), 0x0000);
         },
         {"spawn_object", "free_record_search"}},
        {"running slot: counter 5 gives slot 0x66", 0x2167,
         [&](gb_context* c) {
             // The slot passed here is irrelevant, because this entry point works out its own. In
             // both rows it is 0x60 plus the counter after the step: 5 becomes 6 and gives 0x66.
             spawn_setup(0, 0, 0)(c);
             bus_write(c, kSlotCounter, 0x05);
         },
         [&](const gb_context* c) {
             EXPECT_EQ(ram(c, kSlotCounter), 0x06);
             expect_record(c, 0x66, 0, 0);
         },
         {"spawn_running_slot", "spawn_object"}, 0.5},
        {"running slot: counter 0x1F wraps to 1, slot 0x61", 0x2167,
         [&](gb_context* c) {
             spawn_setup(0, 0, 0)(c);
             bus_write(c, kSlotCounter, 0x1F);
         },
         [&](const gb_context* c) {
             // The counter wraps to 1 and not to 0. A step without the wrap would give 0x20 and so
             // slot 0x80, one past the 0x80 status bytes.
             EXPECT_EQ(ram(c, kSlotCounter), 0x01);
             expect_record(c, 0x61, 0, 0);
         },
         {"spawn_running_slot", "spawn_object"}, 0.5},
    };
    // The window test: A = E = 1 inside, BC and HL kept, stop flags alone.
    // The window (low, high] on both axes: 0x0200-0x0300, or 0x0100-0x0400,
    // wider than 256, where a position inside lies more than 256 below the
    // high bound (the comparisons are 16-bit).
    struct WindowRow {
        u16 y, x;
        u8 inside;
        u16 low = 0x0200, high = 0x0300;
    };
    for (const WindowRow w : {WindowRow{at(0x0280), at(0x0300), 1}, WindowRow{at(0x0280), at(0x0200), 0},
                              WindowRow{at(0x0300), at(0x0280), 1}, WindowRow{at(0x0200), at(0x0280), 0},
                              WindowRow{at(0x0280), at(0x0301), 0}, WindowRow{at(0x0301), at(0x0280), 0},
                              WindowRow{at(0x0200), at(0x0200), 1, 0x0100, 0x0400},
                              WindowRow{at(0x0101), at(0x0101), 1, 0x0100, 0x0400},
                              WindowRow{at(0x0200), at(0x0401), 0, 0x0100, 0x0400},
                              WindowRow{at(0x0401), at(0x0200), 0, 0x0100, 0x0400}}) {
        // The lambdas copy the row, unlike those of the spawn pass, because w exists only for this
        // turn of the loop while the cases run after it.
        cases.push_back({w.inside ? "window test: inside" : "window test: outside", 0x2213,
                         [w](gb_context* c) {
                             bounds(c, guest::object_area_bounds, w.low, w.high, w.low, w.high);
                             bus_write16(c, guest::work_position, w.y);
                             bus_write16(c, guest::work_position + 2, w.x);
                             // 0x77 in both stop flags and odd values in BC and HL are markers.
                             // The check wants them back unchanged, whichever way the test came
                             // out.
                             bus_write(c, kStopFlags, 0x77);
                             bus_write(c, kStopFlagsY, 0x77);
                             c->bc = 0xC412;
                             c->hl = 0x9876;
                         },
                         [w](const gb_context* c) {
                             EXPECT_EQ(c->a, w.inside);
                             // Masks DE down to E, since only the low half carries the answer and
                             // D is left unchecked.
                             EXPECT_EQ(c->de & 0xFF, w.inside);
                             EXPECT_EQ(c->bc, 0xC412);
                             EXPECT_EQ(c->hl, 0x9876);
                             EXPECT_EQ(ram(c, kStopFlags), 0x77);
                             EXPECT_EQ(ram(c, kStopFlagsY), 0x77);
                         },
                         {"area_test"}});
    }
    run_cases(cases);
}

// The spawn-list builder: BC = 3 writes 48 bytes from three entries 8
// apart, source bytes +5..+7 never reach a list entry; slot byte 0x05
// becomes 0x44 in the list and slot 0x45 in the record the allocator makes.
TEST_F(HomeBankObjectsSpawn, SpawnListsAndTheirSlots) {
    // Source entry e holds 0x10 * e + k in its first four bytes and 0xC5 + e in byte 4, followed
    // by 0xEE. The list area is filled with 0x77, so both a stray source byte and a write past the
    // end stand out.
    auto sources = [](gb_context* c) {
        for (int e = 0; e < 3; ++e)
            for (int k = 0; k < 8; ++k)
                bus_write(c, static_cast<u16>(0xC800 + 8 * e + k), static_cast<u8>(k < 4 ? 0x10 * e + k : k == 4 ? 0xC5 + e : 0xEE));
        for (u16 a = 0xD000; a < 0xD040; ++a) bus_write(c, a, 0x77);
        // These two defaults are what the builder puts at +5 and +8 of each list entry, in place
        // of the type and class of the source.
        bus_write(c, kEntryDefaults, 0x2A);
        bus_write(c, kClassDefaults, 0x3B);
    };
    std::vector<kit::Case> cases = {
        {"BC = 3", 0x0474,
         [&](gb_context* c) {
             sources(c);
             c->hl = 0xD000;
             c->de = 0xC800;
             c->bc = 3;
         },
         [](const gb_context* c) {
             for (int e = 0; e < 3; ++e) {
                 // Source entries are 8 bytes apart but list entries 16, so entry 2 is read at
                 // 0xC810 and written at 0xD020.
                 const u16 d = static_cast<u16>(0xD000 + 16 * e);
                 // The slot byte loses its two kind bits and then gains 0x3F. For entry 0, 0xC5
                 // AND 0x3F is 0x05 and the list gets 0x44; entries 1 and 2 get 0x45 and 0x46.
                 const std::vector<u8> want = {static_cast<u8>(0x10 * e), static_cast<u8>(0x10 * e + 1),
                                               static_cast<u8>(0x10 * e + 2), static_cast<u8>(0x10 * e + 3),
                                               static_cast<u8>(((0xC5 + e) & 0x3F) + 0x3F), 0x2A, 0, 0, 0x3B, 0, 0, 0, 0, 0,
                                               0x0B, 0x20};
                 for (size_t k = 0; k < 16; ++k)
                     EXPECT_EQ(ram(c, static_cast<u16>(d + k)), want[k]) << "entry " << e << " +" << k;
             }
             for (u16 a = 0xD030; a < 0xD040; ++a) EXPECT_EQ(ram(c, a), 0x77) << "byte 48 on is untouched";
             // Both pointers end just behind the data, 3 * 16 bytes on for HL and 3 * 8 bytes on
             // for DE, and BC has counted down to 0.
             EXPECT_EQ(c->hl, 0xD030);
             EXPECT_EQ(c->de, 0xC818);
             EXPECT_EQ(c->bc, 0);
             EXPECT_EQ(c->a, 0);
         },
         {"spawn_list_builder"}},
        {"slot 0x05 becomes list slot 0x44 and record slot 0x45", kListToRecord,
         [&](gb_context* c) {
             sources(c);
             // Replaces the 0xC5 of the first source entry by a slot without kind bits. The list
             // still gets 0x44, because 0x05 + 0x3F is 0x44.
             bus_write(c, 0xC804, 0x05);
             free_all_records(c);
             bus_write16(c, guest::object_x, 0);
             bus_write16(c, guest::object_y, 0);
             map_rom_bank(c, kDriverBank);
         },
         [](const gb_context* c) {
             EXPECT_EQ(ram(c, 0xD004), 0x44);
             // The record's slot is one above the list's 0x44, and the status at the new number is
             // the one that is set.
             EXPECT_EQ(ram(c, static_cast<u16>(record(0) + 4)), 0x45);
             EXPECT_EQ(ram(c, guest::object_spawn_slots + 0x45), 0xFF);
             EXPECT_EQ(ram(c, guest::object_number_counter), 0x01);
         },
         {"spawn_list_builder"}, 0.5},
    };
    run_cases(cases);
}

// The per-scene set-ups: the bank-1 steps they make, directly or through
// bank 2's HUD tile set-up (call log),
// the lists they build, the bank they leave mapped. They run with the LCD
// off, as a screen is set up (the scene patterns go straight to VRAM).
TEST_F(HomeBankObjectsSpawn, SceneSetUps) {
    auto base = [](gb_context* c) {
        // Turns the LCD off through its control register. With it on, VRAM cannot be reached
        // during part of each line, and the pattern writes would be lost then.
        kit::bus_write(c, 0xFF40, 0x00);
        bus_write(c, kCallLog, 0);
        bus_write(c, kSpawnTableBank, kSpawnBank);
        // The markers show where a set-up has built list entries: a built entry has 0x0B at +14,
        // an untouched one still has 0x77.
        for (u16 a = kSpawnLists; a < 0xD670; ++a) bus_write(c, a, 0x77);
        bus_write16(c, kit::guest_addr("spawn_buffer_pointer"), 0x5555);
    };
    std::vector<kit::Case> cases = {
        {"0x03B6 in bank 5: one list entry at 0xD5A5, bank 5 back", 0x03B6,
         [&](gb_context* c) {
             base(c);
             // Bank 5 is neither the bank with the list source nor one the set-up is named for, so
             // finding it mapped at the end shows that the caller's bank was put back.
             map_rom_bank(c, 5);
         },
         [](const gb_context* c) {
             EXPECT_TRUE(call_log(c).empty());
             expect_spawn_buffer_chosen(c);
             EXPECT_FALSE(kit::status_split_armed(c));
             EXPECT_EQ(ram(c, kEntryDefaults), 0x09);
             EXPECT_EQ(ram(c, kClassDefaults), 0x07);
             // Built from the entry patched in at 03:478B: y 0x0123, x 0x0456 and slot 0x07 + 0x3F
             // = 0x46. Its type 0x55 and class 0x66 must not appear, as the defaults 0x09 and 0x07
             // take their place.
             const std::vector<u8> want = {0x23, 0x01, 0x56, 0x04, 0x46, 0x09, 0, 0, 0x07, 0, 0, 0, 0, 0, 0x0B, 0x20};
             for (size_t k = 0; k < 16; ++k) EXPECT_EQ(ram(c, static_cast<u16>(kSpawnTableTwo + k)), want[k]) << "+" << k;
             // The first byte behind entry 0 is still the marker, so exactly one entry was built.
             EXPECT_EQ(ram(c, kSpawnTableTwo + 16), 0x77);
             EXPECT_EQ(ram(c, guest::current_rom_bank), 5);
         },
         {"scene_setup_03b6", "spawn_list_builder"}, 0.5},
        {"0x04A8 after scene 0x18: four lists, no placement", 0x04A8,
         [&](gb_context* c) {
             base(c);
             // The previous scene decides the path. 0x18 leads to the four lists, while the next
             // case uses 0x07 and gets the player placed instead.
             bus_write(c, guest::previous_scene, 0x18);
             // The value in A on entry has to turn up in timer_digits.
             c->a = 0x42;
         },
         [](const gb_context* c) {
             EXPECT_EQ(ram(c, guest::timer_digits), 0x42);
             EXPECT_EQ(ram(c, guest::area_inside_flag), 0x00);
             EXPECT_EQ(ram(c, kListSceneFlag), 0x01);
             EXPECT_TRUE(call_log(c).empty());
             expect_spawn_buffer_chosen(c);
             EXPECT_TRUE(kit::status_split_armed(c));
             EXPECT_EQ(ram(c, kEntryDefaults), 0x1B);
             EXPECT_EQ(ram(c, kClassDefaults), 0x15);
             // Byte +14 of a list's first entry is 0x0B once built, so this shows that each of the
             // four lists has at least one entry.
             for (u16 list : {kSpawnTableOne, kSpawnTableTwo, kSpawnTableThree, kSpawnLists}) EXPECT_EQ(ram(c, static_cast<u16>(list + 14)), 0x0B) << list;
             // Offset 47 is the last byte of the third entry, so a 0x20 there proves that three
             // entries were written.
             EXPECT_EQ(ram(c, kSpawnTableThree + 3 * 16 - 1), 0x20) << "three entries at 0xD541";
             EXPECT_EQ(ram(c, guest::current_rom_bank), 1);
         },
         {"scene_setup_04a8", "scene_setup_04e2", "spawn_list_builder"}, 0.5},
        {"0x04A8 after another scene: the player placed, no list", 0x04A8,
         [&](gb_context* c) {
             base(c);
             bus_write(c, guest::previous_scene, 0x07);
             bus_write16(c, kPlaceX, 0x0345);
             bus_write16(c, kPlaceY, 0x0678);
         },
         [](const gb_context* c) {
             EXPECT_TRUE(call_log(c).empty());
             expect_spawn_buffer_chosen(c);
             EXPECT_TRUE(kit::status_split_armed(c));
             // Bank 6's player-position initialiser: the player and the camera focus there.
             EXPECT_EQ(ram16(c, guest::player_x), 0x0345);
             EXPECT_EQ(ram16(c, guest::player_y), 0x0678);
             EXPECT_EQ(ram16(c, kit::guest_addr("camera_focus_x")), 0x0345);
             EXPECT_EQ(ram16(c, kit::guest_addr("camera_focus_y_previous")), 0x0678);
             EXPECT_EQ(ram16(c, guest::sequence_address), 0x2EDD);
             EXPECT_EQ(ram(c, guest::scene_exit_byte), 2);
             // The marker is still in place, so this path built no entry in the second table.
             EXPECT_EQ(ram(c, kSpawnTableTwo + 14), 0x77);
         },
         {"scene_setup_04a8", "init_player_position"}, 0.8},
        {"0x0535: stream values from player_y - 0x40", 0x0535,
         [&](gb_context* c) {
             base(c);
             bus_write16(c, guest::player_y, 0x0120);
             // Both bytes are marked, because the set-up changes only one of them.
             bus_write16(c, kStreamYB, 0xAAAA);
         },
         [](const gb_context* c) {
             EXPECT_TRUE(call_log(c).empty());
             EXPECT_TRUE(kit::status_split_armed(c));
             expect_scene_patterns(c);
             // 0x0120 - 0x40 is 0x00E0. The first stream value takes the whole word, the second
             // only its low byte, so 0xAAAA becomes 0xAAE0.
             EXPECT_EQ(ram16(c, kStreamYA), 0x00E0);
             EXPECT_EQ(ram16(c, kStreamYB), 0xAAE0);
             EXPECT_EQ(ram(c, guest::fall_test_guard), 1);
             EXPECT_EQ(ram16(c, guest::sequence_address), 0x2D79);
         },
         {"scene_setup_0535", "load_scene_patterns"}, 0.7},
        {"0x0412: steps, list and sequence 0x2D84", 0x0412, [&](gb_context* c) { base(c); },
         [](const gb_context* c) {
             EXPECT_TRUE(call_log(c).empty());
             expect_spawn_buffer_chosen(c);
             EXPECT_TRUE(vram1_tiles_copied(c)) << "01:4A59";
             EXPECT_TRUE(kit::status_split_armed(c));
             expect_scene_patterns(c);
             EXPECT_EQ(ram(c, guest::mode4_distance), 0x1E);
             EXPECT_EQ(ram(c, kSpawnTableTwo + 8), 0x07);
             EXPECT_EQ(ram(c, kSpawnTableTwo + 14), 0x0B);
             EXPECT_EQ(ram16(c, guest::sequence_address), 0x2D84);
         },
         {"scene_setup_0412", "load_scene_patterns"}, 0.7},
        {"0x03E2 in bank 5: two entries, 02:4A0A, bank 5 back", 0x03E2,
         [&](gb_context* c) {
             base(c);
             // Any value but 0 would do here: the check wants these five bytes cleared.
             for (u16 a = 0xDCD0; a <= 0xDCD4; ++a) bus_write(c, a, 0x5A);
             map_rom_bank(c, 5);
         },
         [](const gb_context* c) {
             // 02:4A0A, the HUD tile set-up: its bank-1 loader and the
             // scene patterns, the level event bytes cleared.
             EXPECT_TRUE(call_log(c).empty());
             expect_spawn_buffer_chosen(c);
             EXPECT_TRUE(kit::status_split_armed(c));
             expect_scene_patterns(c);
             for (u16 a = 0xDCD0; a <= 0xDCD4; ++a) EXPECT_EQ(ram(c, a), 0) << a;
             EXPECT_EQ(ram(c, kEntryDefaults), 0x1B);
             // Offset 31 is the last byte of the second entry, so both entries were built.
             EXPECT_EQ(ram(c, kSpawnTableTwo + 16 + 15), 0x20);
             EXPECT_EQ(ram(c, guest::current_rom_bank), 5);
         },
         {"scene_setup_03e2", "hud_tile_setup", "upload_hud_tiles", "load_scene_patterns"}, 0.5},
    };
    run_cases(cases);
}

// Type dispatch, despawn check, type offset and left-edge check.
TEST_F(HomeBankObjectsSpawn, DispatchDespawnAndServices) {
    // Puts one object in record 2 with two windows around it: the despawn window (0x0200, 0x0300]
    // and the wider active window (0x0100, 0x0400]. Leaving the first starts the check, and for an
    // ordinary slot the second then decides, by the spawn point from the table, between parking
    // and freeing.
    auto despawn = [](u16 y, u16 x, u8 slot, u8 status) {
        return [=](gb_context* c) {
            free_all_records(c);
            put_record(c, 2, y, x, slot, 1, 0);
            bus_write16(c, kWorkPointer, record(2));
            bus_write(c, static_cast<u16>(guest::object_spawn_slots + slot), status);
            bounds(c, kDespawnBounds, 0x0200, 0x0300, 0x0200, 0x0300);
            bounds(c, guest::object_area_bounds, 0x0100, 0x0400, 0x0100, 0x0400);
            bus_write(c, kSpawnTableBank, kSpawnBank);
            // The slot selects the spawn point from the sweep's table. Slot 0 has x 0x0100, which
            // gives 0x01C8 and y 0x0108, both inside the active window. Slot 6 has x 0x0400, which
            // gives 0x04C8 and lies outside it.
            bus_write16(c, kSpawnTablePointer, kSpawnTable);
            // Marks the bytes that testing a spawn point may change. The outcomes decided without
            // that test must leave the four of them at 0x77.
            for (u16 a : {u16{0xDF4D}, u16{0xDF4E}, kStopFlagsY, kStopFlags}) bus_write(c, a, 0x77);
            map_rom_bank(c, 4);
            c->hl = 0x1357;
        };
    };
    // A record_slot of 0xFD means the record was freed. A parked object keeps its slot in the
    // record and has status 0xFE. HL and the mapped bank must come back in each outcome.
    auto despawn_check = [](u8 slot, u8 record_slot, u8 status, bool flags_alone) {
        return [=](const gb_context* c) {
            EXPECT_EQ(ram(c, static_cast<u16>(record(2) + 4)), record_slot);
            EXPECT_EQ(ram(c, static_cast<u16>(guest::object_spawn_slots + slot)), status);
            EXPECT_EQ(c->hl, 0x1357);
            EXPECT_EQ(ram(c, guest::current_rom_bank), 4);
            // False for the two cases that look up the spawn point. There the four bytes are not
            // checked at all.
            if (flags_alone) {
                for (u16 a : {u16{0xDF4D}, u16{0xDF4E}, kStopFlagsY, kStopFlags}) EXPECT_EQ(ram(c, a), 0x77);
            }
        };
    };
    const u16 in = at(0x0280);
    std::vector<kit::Case> cases = {
        {"type dispatch: handler with A = 3, HL = record + 6; bank, flags and HL back", 0x3416,
         [](gb_context* c) {
             free_all_records(c);
             put_record(c, 3, 0, 0, 0x10, 2, 0);
             bus_write16(c, kWorkPointer, record(3));
             bus_write(c, kHandlerGood, 0);
             bus_write(c, kHandlerBad, 0);
             // A bank other than the handler's bank 3, so the mapping has to be changed for the
             // call and restored after it.
             map_rom_bank(c, 5);
             c->hl = 0x2468;
             // A mix of set and clear flags, so a dispatch that left the flags all set or all
             // clear would fail. N is set up but not checked.
             c->flag_z = 1;
             c->flag_n = 0;
             c->flag_h = 1;
             c->flag_c = 0;
         },
         [](const gb_context* c) {
             EXPECT_EQ(ram(c, kHandlerGood), 1);
             EXPECT_EQ(ram(c, kHandlerBad), 0);
             // A comes back as the restored bank number, not as the 3 the handler was given.
             EXPECT_EQ(c->a, 5);
             EXPECT_EQ(c->hl, 0x2468);
             // Type 2 has its record at 0x5440, so BC ends at 0x544A, its metasprite word.
             EXPECT_EQ(c->bc, kTypeRecords + 0x40 + 0x0A);
             EXPECT_EQ(c->de, kHandler);
             EXPECT_EQ(c->flag_z, 1);
             EXPECT_EQ(c->flag_h, 1);
             EXPECT_EQ(c->flag_c, 0);
         },
         {"type_dispatch"}, 0.5},
        {"despawn: inside changes nothing", 0x3457, despawn(in, in, 0x03, 0xFF), despawn_check(0x03, 0x03, 0xFF, true),
         {"despawn_check"}, 0.7},
        {"despawn: x + 0xC8 at the high bound stays", 0x3457, despawn(in, at(0x0300), 0x03, 0xFF),
         despawn_check(0x03, 0x03, 0xFF, true), {"despawn_check"}, 0.7},
        {"despawn: x + 0xC8 at the low bound, spawn point (slot 6) outside: freed, status 0", 0x3457,
         despawn(in, at(0x0200), 0x06, 0xFF), despawn_check(0x06, 0xFD, 0x00, false), {"despawn_check"}, 0.5},
        {"despawn: spawn point inside the active window: parked", 0x3457, despawn(in, at(0x0200), 0x00, 0xFF),
         despawn_check(0x00, 0x00, 0xFE, false), {"despawn_check"}, 0.5},
        {"despawn: status 0xF9 frees the record and stays", 0x3457, despawn(in, at(0x0380), 0x01, 0xF9),
         despawn_check(0x01, 0xFD, 0xF9, true), {"despawn_check"}, 0.5},
        {"despawn: list slot 0x45 frees with status 0", 0x3457, despawn(at(0x0380), in, 0x45, 0xFF),
         despawn_check(0x45, 0xFD, 0x00, true), {"despawn_check"}, 0.5},
        {"type offset: 0x0105 - 0x10 of type 1", 0x3732,
         [](gb_context* c) {
             put_record(c, 1, 0, 0, 0x10, 1, 0);
             // In this case the work pointer holds a plain value to be reduced, not the address of
             // a record. The record is passed in HL, pointing at its +2.
             bus_write16(c, kWorkPointer, 0x0105);
             c->hl = static_cast<u16>(record(1) + 2);
             c->bc = 0xBEEF;
             map_rom_bank(c, 6);
         },
         [](const gb_context* c) {
             // Type 1 has the offset 0x10. 0x0105 - 0x10 borrows from the high byte, so a
             // subtraction on the low byte alone would give 0x01F5.
             EXPECT_EQ(ram16(c, kWorkPointer), 0x00F5);
             EXPECT_EQ(c->de, 0x0010);
             EXPECT_EQ(c->bc, 0xBEEF);
             EXPECT_EQ(ram(c, guest::current_rom_bank), 6);
         },
         {"type_offset"}},
    };
    // Left edge: camera x 0x0200; margin 10 (20 in scene 0x17).
    struct EdgeRow {
        const char* name;
        u8 scene, health;
        u16 x;
        bool out;
    };
    for (const EdgeRow e : {EdgeRow{"camera - 10 stays", 5, 3, 0x01F6, false},
                            EdgeRow{"camera - 11 is out of play", 5, 3, 0x01F5, true},
                            EdgeRow{"scene 0x17: camera - 20 stays", 0x17, 3, 0x01EC, false},
                            EdgeRow{"scene 0x17: camera - 21 is out", 0x17, 3, 0x01EB, true},
                            EdgeRow{"scene 0x17 with health 0xFF: out anywhere", 0x17, 0xFF, 0x0400, true}}) {
        cases.push_back({e.name, 0x2D22,
                         [e](gb_context* c) {
                             bus_write(c, guest::scene_number, e.scene);
                             bus_write(c, guest::health, e.health);
                             bus_write16(c, guest::camera_x, 0x0200);
                             bus_write16(c, guest::object_x, e.x);
                             // State 1 and the two 9s differ from what an object out of play gets,
                             // state 3 and two zeros, so both outcomes are visible in the same
                             // three bytes.
                             bus_write(c, guest::player_state, 1);
                             bus_write(c, kPlayerTimerA, 9);
                             bus_write(c, guest::damage_cooldown, 9);
                         },
                         [e](const gb_context* c) {
                             EXPECT_EQ(ram(c, guest::player_state), e.out ? 3 : 1);
                             EXPECT_EQ(ram(c, kPlayerTimerA), e.out ? 0 : 9);
                             EXPECT_EQ(ram(c, guest::damage_cooldown), e.out ? 0 : 9);
                         },
                         {"left_edge_check"}});
    }
    run_cases(cases);
}

// The counters through the repeat driver: 0x33A4 with B = 0, C = 4, D = 2
// from 0 steps at once (0x21) and then every third call through 2, 3, 0;
// 0x3382 with B = 4 from rest starts the fall with sound 0x0D once and
// reaches the cap 0x38 after 14 calls; 0x33C5 restarts its table at 0xFF.
TEST_F(HomeBankObjectsSpawn, CountersAndGravity) {
    // Prepares the driver to call one routine several times with the same B, C and D and to log
    // the watched byte after each call. Record 0 is the current object and its counter byte at +6
    // starts at 0.
    auto repeat = [](u16 target, u8 b, u8 cc, u8 d, u16 watch, u8 times) {
        return [=](gb_context* c) {
            bus_write16(c, kRepeatTarget, target);
            bus_write(c, kRepeatBcd, b);
            bus_write(c, kRepeatBcd + 1, cc);
            bus_write(c, kRepeatBcd + 2, d);
            bus_write16(c, kRepeatWatch, watch);
            bus_write(c, kRepeatLeft, times);
            bus_write(c, kRepeatIndex, kRepeatLog & 0xFF);
            free_all_records(c);
            put_record(c, 0, 0, 0, 0x10, 0, 0);
            bus_write(c, static_cast<u16>(record(0) + 6), 0x00);
            bus_write16(c, kWorkPointer, record(0));
            // The driver itself lies in the switchable area, so its bank must be mapped before the
            // case starts.
            map_rom_bank(c, kDriverBank);
        };
    };
    auto logged = [](const gb_context* c, int n) {
        std::vector<u8> l;
        for (int k = 0; k < n; ++k) l.push_back(ram(c, static_cast<u16>(kRepeatLog + k)));
        return l;
    };
    // The counter byte holds the delay in its high digit and the step in its low one. From 0x00
    // the delay has run out, so the step goes to 1 and the delay to D = 2, giving 0x21, then 0x11,
    // 0x01 and 0x22. After 0x03 the next step would be 4, which equals C, so it returns to B = 0
    // and the tenth entry is 0x20.
    std::vector<kit::Case> cases = {
        {"0x33A4 B = 0, C = 4, D = 2", kRepeatDriver, repeat(0x33A4, 0, 4, 2, static_cast<u16>(record(0) + 6), 10),
         [&](const gb_context* c) {
             EXPECT_EQ(logged(c, 10),
                       (std::vector<u8>{0x21, 0x11, 0x01, 0x22, 0x12, 0x02, 0x23, 0x13, 0x03, 0x20}));
         },
         {"step_counter", "delay_countdown"}, 0.6},
        {"0x3382 B = 4 from rest", kRepeatDriver,
         [&](gb_context* c) {
             repeat(0x3382, 4, 0, 0, kMotionSpeed, 15)(c);
             // State 0 is rest, and the speed and fraction hold leftovers. The first logged speed
             // is 4 and not 0x37, so the start of the fall must clear the old speed before gravity
             // is added.
             bus_write(c, kMotionState, 0);
             bus_write(c, kMotionSpeed, 0x33);
             bus_write(c, kMotionFraction, 0x0F);
             bus_write(c, 0xC489, 0);
             // The first byte of the queue is its count, so 0 makes it empty and the request lands
             // at +1.
             bus_write(c, guest::sound_effect_queue, 0);
             bus_write16(c, guest::object_y, 0x0100);
         },
         [&](const gb_context* c) {
             std::vector<u8> want;
             // Four more on each call up to 4 * 14 = 0x38. The fifteenth call shows that the speed
             // stays there.
             for (int k = 1; k <= 15; ++k) want.push_back(static_cast<u8>(std::min(4 * k, 0x38)));
             EXPECT_EQ(logged(c, 15), want);
             EXPECT_EQ(ram(c, kMotionState), 0x20);
             EXPECT_EQ(ram(c, kMotionGravity), 4);
             EXPECT_EQ(ram(c, guest::sound_effect_queue), 1) << "one sound request";
             EXPECT_EQ(ram(c, guest::sound_effect_queue + 1), 0x0D);
         },
         {"gravity_step", "start_fall", "vertical_step"}, 0.85},
        {"0x33C5 at the 0xFF entry restarts with D x 16", 0x33C5,
         [](gb_context* c) {
             put_record(c, 0, 0, 0, 0x10, 0, 0);
             bus_write(c, static_cast<u16>(record(0) + 6), 0x01);
             bus_write16(c, kWorkPointer, record(0));
             // BC points to a word in RAM that holds the table address, not to the table itself.
             bus_write16(c, 0xC880, kStepTable);
             c->bc = 0xC880;
             c->de = 0x0300;
             map_rom_bank(c, 5);
         },
         [](const gb_context* c) {
             // Counter 0x01 has no delay left and steps to entry 2, whose first byte is 0xFF. That
             // ends the table: the step returns to 0 and the delay becomes D = 3, hence 0x30. E
             // and BC still report the 0xFF entry at 0x5508.
             EXPECT_EQ(ram(c, static_cast<u16>(record(0) + 6)), 0x30);
             EXPECT_EQ(c->de & 0xFF, 0xFF);
             EXPECT_EQ(c->bc, kStepTable + 8);
             EXPECT_EQ(ram(c, guest::current_rom_bank), 5);
         },
         {"table_step", "delay_countdown"}},
        {"0x33C5 before the end: entry 1", 0x33C5,
         [](gb_context* c) {
             put_record(c, 0, 0, 0, 0x10, 0, 0);
             bus_write(c, static_cast<u16>(record(0) + 6), 0x00);
             bus_write16(c, kWorkPointer, record(0));
             bus_write16(c, 0xC880, kStepTable);
             c->bc = 0xC880;
             c->de = 0x0300;
         },
         [](const gb_context* c) {
             // From 0x00 the step becomes 1 with the delay 3, hence 0x31, and E is the first byte
             // of entry 1 at 0x5504.
             EXPECT_EQ(ram(c, static_cast<u16>(record(0) + 6)), 0x31);
             EXPECT_EQ(c->de & 0xFF, 0x02);
             EXPECT_EQ(c->bc, kStepTable + 4);
         },
         {"table_step"}},
    };
    run_cases(cases);
}

// The camera sweep: each frame the test camera's windows, one object scan
// (per-frame routine: type dispatch and despawn check), the spawn pass and
// a log row; 40 frames to the right by 0x10, 40 back. Translated and
// interpreted in lockstep; every frame's slot and record bytes equal what
// the rules give (a model below), every handler call had A = 3, bank 3 and
// HL = record + 6.
struct Model {
    u8 status[8] = {0, 0, 0, 0, 0xF9, 0, 0, 0};
    u8 rec[8] = {0xFD, 0xFD, 0xFD, 0xFD, 0xFD, 0xFD, 0xFD, 0xFD};
    int visits = 0;
    // The sum wraps to 16 bits, then low is exclusive and high inclusive, as in the window tests
    // above.
    static bool in(u16 p, u16 lo, u16 hi) {
        const u16 v = static_cast<u16>(p + 0xC8);
        return lo < v && v <= hi;
    }
    // Looks at the spawn point from the table. The objects of the sweep do not move, so this is
    // also where the object is. The y part holds throughout: 0x40 + 0xC8 is 0x0108.
    bool active(int s, u16 cam) const {
        return in(kSweepTable[static_cast<size_t>(s)].x, cam, static_cast<u16>(cam + 0x100)) &&
               in(kSweepTable[static_cast<size_t>(s)].y, 0, 0x1000);
    }
    // Starts 0x40 further right than the active window and ends at the same place. An object near
    // the left edge is thus outside this window but still inside the active one, and that is where
    // it gets parked.
    bool despawn_in(int s, u16 cam) const {
        return in(kSweepTable[static_cast<size_t>(s)].x, static_cast<u16>(cam + 0x40), static_cast<u16>(cam + 0x100)) &&
               in(kSweepTable[static_cast<size_t>(s)].y, 0, 0x1000);
    }
    // The scan of the records comes before the spawn pass, as in the driver's frame. The order
    // matters: a record freed by the scan can be filled in the same frame, and a fresh spawn is
    // first visited in the next one.
    void frame(u16 cam) {
        for (int r = 0; r < 8; ++r) {
            if (rec[r] == 0xFD) continue;
            const int s = rec[r];
            if (status[s] == 0xFF || status[s] == 0xF9) {
                // Counts a call of the per-frame routine. Parked objects do not reach this line,
                // so they add no visit and no handler call.
                ++visits;
                if (despawn_in(s, cam)) continue;
                if (status[s] == 0xF9) {
                    rec[r] = 0xFD;
                } else if (active(s, cam)) {
                    // The record keeps its slot while parked. Slot 0 lies at 0x01C8, so with the
                    // camera at 0x0190 it is left of 0x01D0 but still right of 0x0190, and is
                    // parked.
                    status[s] = 0xFE;
                } else {
                    status[s] = 0;
                    rec[r] = 0xFD;
                }
            } else if (status[s] == 0xFE) {
                // A parked object is either released with its record or made live again. Near the
                // left edge it alternates: parked at camera 0x0190, live at 0x01A0, parked at
                // 0x01B0, live at 0x01C0, and freed at 0x01D0.
                if (!active(s, cam)) {
                    status[s] = 0;
                    for (int q = 0; q < 8; ++q)
                        if (rec[q] == s) {
                            rec[q] = 0xFD;
                            break;
                        }
                } else {
                    status[s] = 0xFF;
                }
            }
        }
        for (int s = 0; s < 7; ++s) {
            // Any status but 0 bars the slot, so live, parked and removed entries are passed over
            // before their position is looked at.
            if (status[s] != 0) continue;
            const u8 kind = kSweepTable[static_cast<size_t>(s)].b4 & 0xC0;
            if (kind == 0x80 || kind == 0xC0) continue;  // difficulty 1
            if (!active(s, cam)) {
                // The table is sorted by x, so an entry beyond the right edge ends the pass. One
                // that is out on the left only skips itself. Kinds are tested first, so a skipped
                // kind never ends the pass.
                if (static_cast<u16>(kSweepTable[static_cast<size_t>(s)].x + 0xC8) > cam + 0x100) break;
                continue;
            }
            for (int r = 0; r < 8; ++r)
                if (rec[r] == 0xFD) {
                    rec[r] = static_cast<u8>(s);
                    status[s] = 0xFF;
                    break;
                }
        }
    }
};

TEST_F(HomeBankObjectsSpawn, CameraSweepMatchesTheInterpreterAndTheRules) {
    // Two machines on the same image, the first running translated code and the second
    // interpreted. The loop below gives both the same start, which the comparison at each step
    // depends on.
    auto t = machine(image_built().bytes, true), i = machine(image_built().bytes, false);
    ASSERT_TRUE(t && i);
    constexpr int kFrames = 40;
    for (gb_context* c : {t.get(), i.get()}) {
        free_all_records(c);
        for (u16 a = guest::object_spawn_slots; a < guest::object_spawn_slots + 0x80; ++a) bus_write(c, a, 0);
        // Written after the clearing loop, which would wipe it. Slot 4 thereby counts as removed
        // from the start, as in the model.
        bus_write(c, guest::object_spawn_slots + 4, 0xF9);
        bus_write(c, kSpawnTableBank, kSpawnBank);
        bus_write16(c, kSpawnTablePointer, kSpawnTable);
        bus_write(c, guest::difficulty_level, 1);
        bus_write(c, guest::scene_number, 5);
        bus_write(c, guest::object_scan_only_type, 0);
        bus_write(c, guest::object_scan_skip_type, 0);
        bus_write(c, kHandlerGood, 0);
        bus_write(c, kHandlerBad, 0);
        bus_write(c, kFrameVisits, 0);
        // One step short of the first spawn: the window ends at 0x01C0 and slot 0 lies at 0x01C8.
        // It spawns in the second frame, with the camera at 0x00D0.
        bus_write16(c, kCamera, 0x00C0);
        bus_write16(c, kCameraStep, 0x0010);
        bus_write(c, kFramesLeft, kFrames);
        bus_write(c, kFramesPerPhase, kFrames);
        bus_write(c, kPhasesLeft, 2);
        bus_write16(c, kLogPointer, kFrameLog);
        // Must be mapped before the machine runs, as the driver's start address lies in the
        // switchable area.
        map_rom_bank(c, kDriverBank);
        c->sp = 0xC100;
        c->pc = kSweepDriver;
        c->ime = 0;
    }
    // Taken before the run, so the counts at the end cover the sweep alone.
    const kit::CountMark from = kit::mark(t.get());
    Lockstep ls(t.get(), i.get());
    // The address alone is not enough, because another bank may be executing at 0x4F00. The
    // resolver takes a non-const context, hence the cast.
    auto stopped = [](const gb_context* c) {
        return c->pc == kSweepStop && gb_resolve_rom_bank(const_cast<gb_context*>(c), 0x4000) == kDriverBank;
    };
    // An empty string means that the stop was reached without a difference. The rows read below
    // exist only then, so the test ends here otherwise.
    ASSERT_EQ(ls.until(stopped, 3000000), "");

    Model m;
    u16 cam = 0x00C0;
    bool saw_parked = false, saw_respawn = false;
    int slot0_spawns = 0;
    u8 slot0_before = 0;
    for (int f = 0; f < 2 * kFrames; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f) + ", camera " + std::to_string(cam));
        // The model takes its step first, and the row then holds the machine's state at the end of
        // that same frame.
        m.frame(cam);
        const u16 row = static_cast<u16>(kFrameLog + 16 * f);
        for (int s = 0; s < 8; ++s) EXPECT_EQ(ram(t.get(), static_cast<u16>(row + s)), m.status[s]) << "slot " << s;
        for (int r = 0; r < 8; ++r) EXPECT_EQ(ram(t.get(), static_cast<u16>(row + 8 + r)), m.rec[r]) << "record " << r;
        const u8 s0 = ram(t.get(), row);
        saw_parked |= s0 == 0xFE;
        // Counts only changes from 0 to 0xFF. A parked object coming back goes from 0xFE to 0xFF
        // and is no new spawn.
        if (s0 == 0xFF && slot0_before == 0x00) ++slot0_spawns;
        saw_respawn |= slot0_spawns == 2;
        slot0_before = s0;
        EXPECT_EQ(ram(t.get(), static_cast<u16>(row + 4)), 0xF9) << "removed for good";
        // Slots 2 and 3 have kinds that difficulty 1 skips. Slot 6 lies at 0x04C8, and the window
        // reaches at most 0x0440, when the camera is at 0x0340.
        for (int s : {2, 3, 6}) EXPECT_EQ(ram(t.get(), static_cast<u16>(row + s)), 0x00) << "never spawned: " << s;
        // The step is still added after frame 39, so the way back starts at 0x0340. It ends with
        // frame 79 at 0x00D0, one step from the start.
        if (f == kFrames - 1)
            cam = static_cast<u16>(cam + 0x10);  // the last step of the first phase
        else
            cam = static_cast<u16>(f < kFrames ? cam + 0x10 : cam - 0x10);
    }
    EXPECT_TRUE(saw_parked) << "slot 0 was parked on the way";
    EXPECT_TRUE(saw_respawn) << "slot 0 spawned again on the way back";
    EXPECT_GT(m.visits, 0);
    // The machine counts in single bytes. Only slots 0, 1 and 5 ever spawn, so 80 frames give at
    // most 240 visits, which fits. A longer sweep or more spawning slots could overflow the count.
    EXPECT_EQ(ram(t.get(), kFrameVisits), m.visits);
    EXPECT_EQ(ram(t.get(), kHandlerGood), m.visits);
    EXPECT_EQ(ram(t.get(), kHandlerBad), 0);
    // Each routine must have run some translated instructions during the sweep. Equal results
    // alone would not show that, as the interpreter could have done the work.
    for (const char* s : {"spawn_pass", "spawn_pass_hard_kind", "spawn_object", "free_record_search", "area_test",
                          "type_dispatch", "despawn_check"})
        EXPECT_GT(native_since(from, s), 0u) << s;
    // The stand-ins (camera, searches, window tests, handler, per-frame
    // routine, driver) run interpreted; the home-bank routines native.
    const kit::Counted n = kit::since(from, t.get());
    RecordProperty("native_instructions", std::to_string(n.native_total));
    RecordProperty("interpreted_instructions", std::to_string(n.interpreted));
    EXPECT_LT(n.interpreted_share(), 0.5) << n.native_total << " native, " << n.interpreted << " interpreted";
}

}  // namespace
