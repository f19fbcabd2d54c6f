// The object spawner with its set-ups and bank 2's area trigger and timed
// drop, the input-script start with the routines scripts call, and the scene
// value advance, on the synthetic home-bank cartridge with the stand-ins of
// fixtures/spawner_stand_ins.sm83 (object creation, drivers in bank 0x3D)
// and bank 1's real script stepper and pushed-object step:
// two driven scenarios in lockstep
// with the interpreter, then each routine's edge cases against the
// interpreter through the routine harness.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/translated_harness.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

// Both lockstep spawn tests check at the end of each pass that the mapped bank and its RAM copy
// are back at this value, so a far call inside a pass must restore the two together.
constexpr u8 kDriverBank = 0x3D;
const u16 kScriptFlag = kit::guest_addr("script_flag");
// The drivers (bank 0x3D): the spawn loop and its return; the script start
// and the per-frame step.
constexpr u16 kSpawnLoop = 0x4000, kSpawnReturn = 0x4003, kScriptStart = 0x4100, kScriptStep = 0x410B;
// The first spawn test compares the program counter with this address before stepping. It is the
// point where the spawner has given the counter back and the trigger, which clears the counter
// when it arms, has not yet run.
constexpr u16 kAfterSpawner = 0x05F1;  // set-up three, after its call of the spawner
// Marks of the stand-ins.
constexpr u16 kRiseFollow = 0x419D;  // bank 4's, far-called by the level logic
// These four addresses lie in 0xCA80-0xCAA0, the range level() zeroes, so counts begin at 0. A
// test that needs a value at kScriptAddr has to write it after level() has run, which the callback
// of driver_pair does.
constexpr u16 kLogicCalls = 0xCA80, kCreated = 0xCA88, kCreatedBank = 0xCA90, kScriptAddr = 0xCA9D;
// Guest state.
const u16 kCounter = kit::guest_addr("spawn_slot_counter");
// 0 means the drop is not armed. Once armed it holds the drop_phase_table entry for the
// difficulty, for example 0x22 at difficulty 1.
const u16 kDropPhase = kit::guest_addr("drop_phase");
// Goes up by one with each drop and is a single byte, so a drop at 0xFF brings it back to 0.
const u16 kDropCount = kit::guest_addr("drop_count");
// Arming loads 0x50, later calls count it down, and a call that finds 0 makes the drop and loads
// 0x50 again. From arming that is 80 calls down to 0 and the drop on the 81st.
const u16 kDropTimer = kit::guest_addr("drop_timer");
const u16 kValue = kit::guest_addr("scene_value");
// The tests keep values below 0x10 here. The scene's speed is added to it in eight bits; the high
// nibble of the sum goes to kValue and the low nibble stays here. With 0x0A + 0x18 = 0x22 the
// value rises by 2 and 2 remains.
const u16 kFraction = kit::guest_addr("scene_value_fraction");
const u16 kGuard = kit::guest_addr("scene_advance_guard");
// Set once the trigger has been seen nonzero. From then on the advance goes on even when the
// trigger reads 0 again.
const u16 kLatch = kit::guest_addr("scene_advance_latch");
const u16 kTrigger = kit::guest_addr("scene_advance_trigger");
const u16 kScriptFrames = kit::guest_addr("sequence_frames");
// Two 16-bit entries next to each other; the second is at + 2.
const u16 kMessages = kit::guest_addr("level_message_queue");

// Area records of bank 2 (scene, x minimum, x maximum, y minimum, y maximum):
// 02:4A98 belongs to scene 3, the other three to scene 5.
std::vector<u8> area_record(u8 scene, u16 xmin, u16 xmax, u16 ymin, u16 ymax) {
    // A record is nine bytes, the scene and four words. The four records patched in at 02:4A98
    // therefore start at 4A98, 4AA1, 4AAA and 4AB3, and the tests use these addresses directly. A
    // change of the record length moves all but the first.
    std::vector<u8> r = {scene};
    // Each limit is stored low byte first, so 0x0200 becomes 00 02.
    for (u16 v : {xmin, xmax, ymin, ymax}) {
        r.push_back(static_cast<u8>(v & 0xFF));
        r.push_back(static_cast<u8>(v >> 8));
    }
    return r;
}
// Joins the records without gaps, 36 bytes in all. The order matters because the tests pick a
// record by address: the first has the foreign scene, the third has the normal limits, and the
// last has minimums of 0 for the borrow cases.
std::vector<u8> area_records() {
    std::vector<u8> all;
    for (const std::vector<u8>& r :
         {area_record(0x03, 0x0100, 0x0200, 0x0040, 0x00C0), area_record(0x05, 0x0100, 0x0200, 0x0040, 0x00C0),
          area_record(0x05, 0x0100, 0x0200, 0x0040, 0x00C0), area_record(0x05, 0x0000, 0x7000, 0x0000, 0x7000)})
        all.insert(all.end(), r.begin(), r.end());
    return all;
}
// One entry per difficulty, 0 to 2. The values differ from each other and from 0, so the phase a
// test reads back shows both that the trigger armed and which entry it took.
const std::vector<u8> kDropTable = {0x11, 0x22, 0x33};

// The class rows of spawn_class_table (bank 3) up to class 0x26, the drop's
// class, whose spawn routine (row + 4) is the counting stand-in 03:7E00.
constexpr u8 kDropClass = 0x26;
// Builds 0x27 rows of 16 bytes, all zero but for the last. Row 0x26 starts at byte 0x260, and its
// bytes 4 and 5 hold 00 7E, the address 0x7E00 low byte first.
std::vector<u8> class_rows() {
    std::vector<u8> rows(16 * (kDropClass + 1), 0);
    rows[16 * kDropClass + 4] = 0x00;
    rows[16 * kDropClass + 5] = 0x7E;
    return rows;
}
// Three speeds per scene, indexed by difficulty: scene 0x1E at difficulty 1 uses the fifth, 0x18.
// 0xF8 is there to push the eight-bit sum with the fraction past 0xFF.
const std::vector<u8> kSpeeds = {0x10, 0x20, 0x30, 0x08, 0x18, 0xF8};  // scene 0x0D, then scene 0x1E

// Input scripts in the home bank's script area: 30 frames of A, a call of
// 0x2D9D, a restart; a first count of 0; a first count of 0xFF; a restart
// right after one frame.
constexpr u16 kMainScript = 0x2D79, kZeroScript = 0x2D84, kLongScript = 0x2D8B, kRestartScript = 0x2D92;
// Entries are a count and a button byte. 1E 01 holds button 0x01 for 30 frames, FD 00 is a call
// with its address following low byte first (9D 2D), and FE 00 restarts. The eight bytes end at
// 0x2D80, below the next script at 0x2D84.
const std::vector<u8> kMain = {0x1E, 0x01, 0xFD, 0x00, 0x9D, 0x2D, 0xFE, 0x00};
// The count 0 entry with buttons 0x02 is passed over on frame 1, which loads 02 04 and writes 0x04
// at once. Frames 2 and 3 count that entry down, so 0x04 is seen for three frames although its
// count is 2; frame 4 meets the end command and writes 0.
const std::vector<u8> kZero = {0x00, 0x02, 0x02, 0x04, 0xFF, 0x00};
// The same byte 0xFF has two meanings here. The start routine loads the first one as a plain count
// of 255, while the stepper, on reaching the second, takes it as the end of the script.
const std::vector<u8> kLong = {0xFF, 0x08, 0xFF, 0x00};
const std::vector<u8> kRestart = {0x01, 0x10, 0xFE, 0x00};

// The home bank's image without the shared scene stand-ins (their bank-3
// active-window test is bare; this test brings a working one), with the
// test levels.
kit::ImageBuilder spawner_builder() {
    kit::ImageBuilder b = base_builder();
    test_levels::add_to(b);
    return b;
}

// Built once, on the first call, and shared by the fixture, driver_pair and the routine cases, so
// every test in this group runs the same bytes. Because the tables above are namespace-scope
// vectors, the first call has to come after they are initialised, as it does from a running test.
const kit::BuiltImage& spawner_image() {
    static const kit::BuiltImage image = spawner_builder()
                                             .stand_ins({kit::fixture("spawner_stand_ins.sm83")})
                                             .patch("drop_phase_table", kDropTable)
                                             .patch("spawn_class_table", class_rows())
                                             .patch("scene_advance_speeds", kSpeeds)
                                             .patch_at(2, 0x4A98, area_records(), "area records")
                                             .patch_at(0, kMainScript, kMain, "input script")
                                             .patch_at(0, kZeroScript, kZero, "input script")
                                             .patch_at(0, kLongScript, kLong, "input script")
                                             .patch_at(0, kRestartScript, kRestart, "input script")
                                             .build();
    return image;
}

// A spawn entry: y, x, slot base, then bytes 5-15 = tag, tag + 1, ...
std::vector<u8> spawn_entry(u16 y, u16 x, u8 base, u8 tag) {
    // The entry is 16 bytes, words low byte first. spawn_entry(0x0050, 0x0120, 0x10, 0xA0) gives
    // 50 00 20 01 10 and then A0 to AA.
    std::vector<u8> e = {static_cast<u8>(y & 0xFF), static_cast<u8>(y >> 8), static_cast<u8>(x & 0xFF),
                         static_cast<u8>(x >> 8), base};
    // Byte 5, the tag itself, is what record_of_type reads as the type in the spawned record. The
    // tests use tags 0xA0, 0xB0 and 0xC0, whose runs do not overlap and do not contain 0x23, the
    // type of the dropped object.
    for (int k = 5; k < 16; ++k) e.push_back(static_cast<u8>(tag + k - 5));
    return e;
}
// The address is a local copy that runs on from entry to entry, so the entries lie back to back:
// three of them from 0xD541 occupy 0xD541, 0xD551 and 0xD561.
void put_entries(gb_context* ctx, u16 at, const std::vector<std::vector<u8>>& entries) {
    for (const std::vector<u8>& e : entries)
        for (u8 b : e) kit::bus_write(ctx, at++, b);
}
// The object record whose type byte (byte 5) is `type`, or -1.
int record_of_type(const gb_context* ctx, u8 type) {
    // Walks the eight 16-byte records and gives the lowest matching index, which callers multiply
    // by 16 to get the record's address. They must rule out -1 first.
    for (int r = 0; r < 8; ++r) {
        const u16 at = static_cast<u16>(guest::object_records + 16 * r);
        // 0xFD in byte 4 marks a free record. It is tested along with the type because freeing a
        // record here changes byte 4 alone, and the old type byte stays behind.
        if (kit::ram(ctx, static_cast<u16>(at + 4)) != 0xFD && kit::ram(ctx, static_cast<u16>(at + 5)) == type) return r;
    }
    return -1;
}
// Counts the records whose byte 4 is not 0xFD, from 0 to 8; each comparison adds 1 or 0.
int live_records(const gb_context* ctx) {
    int n = 0;
    for (int r = 0; r < 8; ++r) n += kit::ram(ctx, static_cast<u16>(guest::object_records + 16 * r + 4)) != 0xFD;
    return n;
}

// A level in scene 5 at difficulty 1: all records free, every spawn status
// 0, the active window x 0x0100-0x0300, y 0x0000-0x0200 (as the area test
// compares, 200 added to the point), the camera at (0x0180, 0x01FC), the
// reference height 0x0080, player_x 0x0100, the number counter 0x37, no
// drop phase.
void level(gb_context* ctx) {
    // Selects WRAM bank 1 before any other write, since addresses from 0xD000 to 0xDFFF go to
    // whichever bank is selected. The spawn tables at 0xD5xx and the flags at 0xDFCC and 0xDDC2
    // depend on it.
    kit::bus_write(ctx, 0xFF70, 1);
    kit::set_ram(ctx, guest::wram_bank_shadow, 1);
    kit::bus_write(ctx, guest::scene_number, 0x05);
    kit::bus_write(ctx, guest::difficulty_level, 1);
    // A nonzero start value tells two outcomes apart: the spawner hands 0x37 back, while arming
    // the drop leaves 0.
    kit::bus_write(ctx, kCounter, 0x37);
    // Fills all 16 bytes of the eight records, not just the marker in byte 4.
    for (u16 a = guest::object_records; a < guest::object_records + 0x80; ++a) kit::bus_write(ctx, a, 0xFD);
    // One status byte per slot. The tests find a table entry's own status at + 0x40 plus its
    // position in the table, and the status a spawned record sets at + 0x41 plus the entry's slot
    // base, for example + 0x51 for base 0x10.
    for (u16 a = guest::object_spawn_slots; a < guest::object_spawn_slots + 0x80; ++a) kit::bus_write(ctx, a, 0);
    kit::bus_write16(ctx, guest::object_area_bounds, 0x0100);
    kit::bus_write16(ctx, guest::object_area_bounds + 2, 0x0300);
    kit::bus_write16(ctx, guest::object_area_bounds + 4, 0x0000);
    kit::bus_write16(ctx, guest::object_area_bounds + 6, 0x0200);
    kit::bus_write16(ctx, guest::camera_x, 0x0180);
    // The drop appears 8 below this. 0x01FC + 8 = 0x0204 carries out of the low byte, so a sum
    // made in the low byte alone would give a wrong position.
    kit::bus_write16(ctx, guest::camera_y, 0x01FC);
    // Together with camera x 0x0180 this puts the watched point inside the area record 02:4AAA (x
    // 0x0100-0x0200, y 0x0040-0x00C0). A trigger call on that record arms by default, and the edge
    // cases move one coordinate at a time.
    kit::bus_write16(ctx, guest::player_y_copy, 0x0080);
    // Left of camera x on purpose, so that the clamp of an armed drop shows: 0x0100 becomes
    // 0x0180, and an unchanged 0x0100 means that the clamp did not run.
    kit::bus_write16(ctx, guest::player_x, 0x0100);
    // These start at 0 so that what arming writes can be seen, among it 1 at 0xDFCC and 0xC0 at
    // 0xDDC2.
    for (u16 a : {kDropPhase, guest::area_inside_flag, kDropCount, kDropTimer, static_cast<u16>(0xDFCC), static_cast<u16>(0xDDC2)})
        kit::bus_write(ctx, a, 0);
    for (u16 a = 0xCA80; a <= 0xCAA0; ++a) kit::bus_write(ctx, a, 0);
}

// Hands the patched image to the base class, the same one that driver_pair and the run_checked
// calls use.
class HomeBankSpawner : public kit::TranslatedTest {
protected:
    HomeBankSpawner() : TranslatedTest(spawner_image()) {}
};

// Two machines at a driver of bank 0x3D, interrupts off.
struct Pair {
    // t is the machine built with the flag true and is the one whose native instructions are
    // counted; i is built with false and is what it is compared with. The plain pointers the tests
    // take from them are good while the Pair lives.
    test_image::context_ptr t, i;
};
// Gives both machines the same start state and then calls set on each, last, so that a test can
// override the defaults: the vertical-blank test turns ime on again, and the script tests write
// kScriptAddr after level() has zeroed it. Memory written by set must be the same on both or the
// lockstep comparison fails.
Pair driver_pair(u16 pc, const std::function<void(gb_context*)>& set) {
    Pair p{machine(spawner_image().bytes, true), machine(spawner_image().bytes, false)};
    for (gb_context* c : {p.t.get(), p.i.get()}) {
        // A machine that could not be made is skipped here and reported by the ASSERT_TRUE that
        // follows each call of driver_pair.
        if (!c) continue;
        level(c);
        kit::map_rom_bank(c, kDriverBank);
        c->ime = 0;
        c->sp = 0xC100;
        c->pc = pc;
        set(c);
    }
    return p;
}

// Set-up three over and over: spawn entries at 0xD541 inside, outside, and
// marked 0xFF; the area record 02:4AAA around the camera. The first pass
// spawns one record and arms the drop phase; the record is spawned again on
// each pass until all eight are used; 81 passes later (two records freed
// first) an object of type 0x23, class 0x26, drops at (the clamped player
// x, camera y + 8) into a free record.
TEST_F(HomeBankSpawner, SpawnSetupArmsTheDropAndDropsOn81stCall) {
    const std::vector<u8> inside = spawn_entry(0x0050, 0x0120, 0x10, 0xA0);
    Pair p = driver_pair(kSpawnLoop, [&](gb_context* c) {
        put_entries(c, 0xD541, {inside, spawn_entry(0x0050, 0x0400, 0x11, 0xB0), spawn_entry(0x0050, 0x0120, 0x12, 0xC0)});
        // Entry three lies inside the window like entry one, so this status byte alone keeps it
        // from spawning.
        kit::bus_write(c, guest::object_spawn_slots + 0x42, 0xFF);
    });
    ASSERT_TRUE(p.t && p.i);
    gb_context* t = p.t.get();
    Lockstep both(t, p.i.get());
    // Taken before the first step, so the native counts read with it at the end cover the whole
    // run.
    const kit::CountMark from = kit::mark(t);
    int passes = 0, spawner_returns = 0, follow_calls = 0;
    // Each turn looks at the instruction about to run and then steps both machines. The limit on k
    // ends a run that goes astray, and the check of passes after the loop then fails with the
    // program counter.
    for (u64 k = 0; k < 200000 && passes < 82; ++k) {
        // The counter is examined at the first return alone, because the trigger of that same pass
        // clears it and later passes no longer start from 0x37.
        if (t->pc == kAfterSpawner && ++spawner_returns == 1) {
            EXPECT_EQ(kit::ram(t, kCounter), 0x37) << "the spawner gives the counter back";
        }
        if (t->pc == kSpawnReturn) {
            ++passes;
            SCOPED_TRACE("pass " + std::to_string(passes));
            ASSERT_EQ(t->rom_bank, kDriverBank);
            ASSERT_EQ(kit::ram(t, guest::current_rom_bank), kDriverBank);
            // Entry one's own status, + 0x40, stays 0, so it spawns again on each pass and fills
            // one more record until all eight are taken. On pass 82 the spawner and the drop use
            // the two freed records, and the count is 8 once more.
            EXPECT_EQ(live_records(t), passes < 8 ? passes : 8);
            EXPECT_EQ(kit::ram(t, guest::object_spawn_slots + 0x51), 0xFF);
            EXPECT_EQ(kit::ram(t, guest::object_spawn_slots + 0x40), 0);
            EXPECT_EQ(kit::ram(t, guest::object_spawn_slots + 0x41), 0) << "the outside entry";
            EXPECT_EQ(kit::ram(t, guest::object_spawn_slots + 0x42), 0xFF);
            EXPECT_EQ(kit::ram(t, kDropPhase), 0x22);
            EXPECT_EQ(kit::ram(t, kLogicCalls), passes);
            EXPECT_EQ(follow_calls, passes) << "bank 4's rise follow once a pass";
            if (passes == 1) {
                EXPECT_EQ(kit::ram16(t, guest::object_records), 0x0050);
                EXPECT_EQ(kit::ram16(t, guest::object_records + 2), 0x0120);
                // The record does not keep the entry's slot base as it is: byte 4 becomes 0x41 +
                // 0x10 = 0x51, the index of the status byte that was set to 0xFF.
                EXPECT_EQ(kit::ram(t, guest::object_records + 4), 0x41 + 0x10);
                for (int b = 5; b < 16; ++b) EXPECT_EQ(kit::ram(t, static_cast<u16>(guest::object_records + b)), inside[b]) << b;
                EXPECT_EQ(kit::ram(t, kDropTimer), 0x50);
                EXPECT_EQ(kit::ram(t, kDropCount), 0);
                EXPECT_EQ(kit::ram(t, guest::area_inside_flag), 1);
                EXPECT_EQ(kit::ram(t, 0xDFCC), 1);
                EXPECT_EQ(kit::ram(t, 0xDDC2), 0xC0);
                EXPECT_EQ(kit::ram(t, kCounter), 0) << "arming clears the counter after the spawner";
                EXPECT_EQ(kit::ram16(t, guest::player_x), 0x0100) << "no clamp while the area is watched";
            } else {
                EXPECT_EQ(kit::ram16(t, guest::player_x), 0x0180) << "clamped to camera x";
            }
            // Pass 1 arms without counting. Pass 2 leaves 0x4F and pass 81 leaves 0x50 - 80 = 0
            // with nothing created yet; pass 82 is the one that finds 0 and drops.
            if (passes >= 2 && passes <= 81) {
                EXPECT_EQ(kit::ram(t, kDropTimer), 0x50 - (passes - 1));
                EXPECT_EQ(kit::ram(t, kCreated), 0);
            }
            // The drop creates its object in a free record: two records
            // freed on both machines before the last pass, one for the
            // spawner to take again, one for the drop.
            if (passes == 81)
                for (gb_context* c : {t, p.i.get()})
                    for (int r : {6, 7}) kit::bus_write(c, static_cast<u16>(guest::object_records + 16 * r + 4), 0xFD);
        }
        if (t->pc == kRiseFollow) ++follow_calls;
        // Steps both machines by one instruction and gives an empty string while they agree. The
        // assert stops at the first difference, so the message belongs to the instruction that
        // caused it.
        const std::string d = both.step();
        ASSERT_EQ(d, "");
    }
    ASSERT_EQ(passes, 82) << "stopped at pc " << std::hex << t->pc;
    EXPECT_EQ(kit::ram(t, kCreated), 1) << "the drop's class spawn routine, once";
    // The class row leads to 0x7E00 in the switchable area, so the bank noted there shows that
    // bank 3 was mapped when the spawn routine ran.
    EXPECT_EQ(kit::ram(t, kCreatedBank), 3);
    {
        const int r = record_of_type(t, 0x23);
        ASSERT_GE(r, 0) << "a record of type 0x23";
        const u16 at = static_cast<u16>(guest::object_records + 16 * r);
        EXPECT_EQ(kit::ram(t, static_cast<u16>(at + 8)), kDropClass);
        EXPECT_EQ(kit::ram16(t, at), 0x0204) << "camera y + 8";
        EXPECT_EQ(kit::ram16(t, static_cast<u16>(at + 2)), 0x0180) << "the clamped player x";
    }
    EXPECT_EQ(kit::ram(t, kDropTimer), 0x50);
    EXPECT_EQ(kit::ram(t, kDropCount), 1);
    const kit::Counted counted = kit::since(from, t);
    RecordProperty("native_instructions", std::to_string(counted.native_total));
    RecordProperty("interpreted_instructions", std::to_string(counted.interpreted));
    u64 own = 0;
    // Matching the interpreter is not enough, because a routine that fell back to interpretation
    // would match as well. Each of these must have executed native instructions on the translated
    // machine.
    for (const char* s : {"object_spawner", "spawn_prepare", "spawn_setup_three", "area_trigger_step", "drop_count_step"}) {
        EXPECT_GT(native_since(from, s), 0u) << s;
        own += native_since(from, s);
    }
    RecordProperty("spawn_and_trigger_native_instructions", std::to_string(own));
}

// The same passes with a vertical blank raised inside each one, at a
// different instruction every pass (the spawner, the area tests, the far
// calls and the trigger all get interrupted): the handler runs game mode
// 0's routine and gives the driver its bank back; both machines agree at
// every instruction and the outcomes are those of the passes without it.
TEST_F(HomeBankSpawner, SpawnPassesWithAVerticalBlankInsideMatchTheInterpreter) {
    Pair p = driver_pair(kSpawnLoop, [](gb_context* c) {
        put_entries(c, 0xD541, {spawn_entry(0x0050, 0x0120, 0x10, 0xA0), spawn_entry(0x0050, 0x0400, 0x11, 0xB0),
                                spawn_entry(0x0050, 0x0120, 0x12, 0xC0)});
        kit::bus_write(c, guest::object_spawn_slots + 0x42, 0xFF);
        c->hram[0] = 0xC9;  // the sprite DMA routine that game mode 0 calls: a lone RET
        kit::bus_write(c, guest::game_mode, 0);
        // With the LCD off the display raises no vertical blank of its own. The requests the loop
        // sets by hand are then the ones counted, which makes the totals of 20 exact.
        kit::bus_write(c, 0xFF40, 0x00);
        kit::set_ram(c, guest::lcdc_shadow, 0x00);
        // Enables the vertical-blank interrupt alone. The pending flags are cleared and ime is set
        // after this, so no leftover request is taken at the first instruction.
        kit::bus_write(c, 0xFFFF, 0x01);
        kit::bus_write(c, 0xFF0F, 0x00);
        c->ime = 1;
    });
    ASSERT_TRUE(p.t && p.i);
    gb_context* t = p.t.get();
    Lockstep both(t, p.i.get());
    const kit::CountMark from = kit::mark(t);
    int passes = 0, raised = 0, handled = 0;
    u64 in_pass = 0;
    for (u64 k = 0; k < 100000 && passes < 20; ++k) {
        if (t->pc == kSpawnReturn) {
            ++passes;
            SCOPED_TRACE("pass " + std::to_string(passes));
            ASSERT_EQ(t->rom_bank, kDriverBank);
            ASSERT_EQ(kit::ram(t, guest::current_rom_bank), kDriverBank);
            EXPECT_EQ(live_records(t), passes < 8 ? passes : 8);
            EXPECT_EQ(kit::ram(t, kDropPhase), 0x22);
            EXPECT_EQ(kit::ram(t, kDropTimer), passes == 1 ? 0x50 : 0x50 - (passes - 1));
            EXPECT_EQ(kit::ram16(t, guest::player_x), passes == 1 ? 0x0100 : 0x0180);
            // Restarts the instruction count at the pass's return, so the position of the next
            // request is measured from there.
            in_pass = 0;
        }
        // The position is 1 in the first pass, then 38, 75, 112, 149, 186, 23 and so on. 37 and
        // 200 share no factor, so no position repeats within the 20 passes, and the + 1 keeps the
        // request off the return itself. The highest is 193, so a pass has to be at least that
        // long for its request to be raised.
        if (in_pass == (37u * static_cast<u64>(passes)) % 200u + 1u) {
            // Sets bit 0 of the interrupt flags on both machines between two steps. Doing it on
            // one alone would make them part at once.
            p.t->io[0x0F] |= 0x01;
            p.i->io[0x0F] |= 0x01;
            ++raised;
        }
        if (t->pc == 0x0DBA) ++handled;  // the vertical-blank handler
        ++in_pass;
        const std::string d = both.step();
        ASSERT_EQ(d, "");
    }
    ASSERT_EQ(passes, 20) << "stopped at pc " << std::hex << t->pc;
    EXPECT_EQ(raised, 20);
    EXPECT_EQ(handled, 20) << "every vertical blank raised was taken";
    for (const char* s : {"object_spawner", "spawn_prepare", "spawn_setup_three", "area_trigger_step"})
        EXPECT_GT(native_since(from, s), 0u) << s;
}

// The script 0x2D79 through bank 1's stepper, one step a frame: A on frames
// 1-30, nothing on 31 (the call of 0x2D9D sets both message entries) and 32
// (the restart, which writes no buttons), A again from 33.
TEST_F(HomeBankSpawner, InputScriptDrivesTheJoypadFrameByFrame) {
    Pair p = driver_pair(kScriptStart, [](gb_context* c) {
        kit::bus_write16(c, kScriptAddr, kMainScript);
        kit::bus_write16(c, kMessages, 0);
        kit::bus_write16(c, kMessages + 2, 0);
        // A value the script does not use, so the first frame recorded shows the script's own
        // write and not what was left in memory.
        kit::bus_write(c, guest::joypad_held, 0x80);
        kit::bus_write(c, guest::joypad_pressed, 0x80);
    });
    ASSERT_TRUE(p.t && p.i);
    gb_context* t = p.t.get();
    Lockstep both(t, p.i.get());
    const kit::CountMark from = kit::mark(t);
    std::vector<u8> held, pressed;
    int arrivals = 0;
    for (u64 k = 0; k < 100000 && arrivals < 64; ++k) {
        // The step address is reached before a frame's step runs. Arrival 0 therefore precedes
        // frame 1, and arrival n shows the state that frame n left, which is why nothing is
        // recorded at arrival 0.
        if (t->pc == kScriptStep) {
            if (arrivals > 0) {
                held.push_back(kit::ram(t, guest::joypad_held));
                pressed.push_back(kit::ram(t, guest::joypad_pressed));
            }
            if (arrivals == 30) { EXPECT_EQ(kit::ram16(t, kMessages), 0) << "no call before frame 31"; }
            if (arrivals == 31) {
                EXPECT_EQ(kit::ram16(t, kMessages), 0x613A);
                EXPECT_EQ(kit::ram16(t, kMessages + 2), 0x6140);
                EXPECT_EQ(kit::ram(t, guest::sequence_pointer), 2);
            }
            if (arrivals == 32) {
                EXPECT_EQ(kit::ram(t, guest::sequence_pointer), 0) << "restarted";
                EXPECT_EQ(kit::ram(t, kScriptFrames), 0x1E);
            }
            ++arrivals;
        }
        const std::string d = both.step();
        ASSERT_EQ(d, "");
    }
    // Arrivals 0 to 63 give 63 recorded frames. The run ends as frame 64 begins, before its
    // restart, and the instruction counts below rely on that.
    ASSERT_EQ(arrivals, 64);
    std::vector<u8> expected;
    // Frame 63 is 0 because it makes the script's second call. The list is compared with pressed
    // as well as held: the script writes its buttons to both on each frame, not just to held when
    // a button goes down.
    for (int f = 1; f <= 63; ++f) expected.push_back(f <= 30 || (f >= 33 && f <= 62) ? 0x01 : 0x00);
    EXPECT_EQ(held, expected);
    EXPECT_EQ(pressed, expected);
    EXPECT_EQ(kit::ram16(t, guest::sequence_address), kMainScript);
    const kit::Counted counted = kit::since(from, t);
    RecordProperty("native_instructions", std::to_string(counted.native_total));
    RecordProperty("interpreted_instructions", std::to_string(counted.interpreted));
    // One run is the start and one the restart on frame 32; the next restart would fall on frame
    // 64. The calls of the message routine are on frames 31 and 63.
    EXPECT_EQ(native_since(from, "set_sequence_pointer"), 2u * 9) << "the start and the restart, nine instructions each";
    EXPECT_EQ(native_since(from, "script_message_pair"), 2u * 9) << "two calls, nine instructions each";
}

// The other scripts: a first count of 0 moves on at the first frame; a
// first entry that is an end command holds its buttons for 255 frames; a
// restart starts over on the same frame without writing the buttons.
TEST_F(HomeBankSpawner, ScriptEdgesCountsOfZeroAnd255AndTheRestart) {
    struct Case {
        const char* name;
        u16 script;
        int frames;
        // Lists just the frames worth checking; frames between them, such as 2 to 254 of the long
        // script, are stepped but not compared with a value.
        std::vector<std::pair<int, u8>> held;  // frame, buttons after it
        // May be null, in which case nothing is changed between frames. Otherwise it is called on
        // both machines with the number of the frame about to run.
        std::function<void(gb_context*, int)> before;  // before frame n runs
        std::function<void(const gb_context*)> check;
    };
    const Case cases[] = {
        {"count 0", kZeroScript, 5, {{1, 0x04}, {2, 0x04}, {3, 0x04}, {4, 0x00}, {5, 0x00}}, nullptr,
         [](const gb_context* c) { EXPECT_EQ(kit::ram16(c, guest::sequence_address), 0) << "ended"; }},
        {"count 0xFF", kLongScript, 257, {{1, 0x08}, {255, 0x08}, {256, 0x00}, {257, 0x00}}, nullptr,
         [](const gb_context* c) { EXPECT_EQ(kit::ram16(c, guest::sequence_address), 0); }},
        {"restart on the same frame", kRestartScript, 3, {{1, 0x10}, {2, 0x77}, {3, 0x10}},
         [](gb_context* c, int frame) {
             // Frame 2 is the one that restarts. With 0x77 planted just before it, reading 0x77
             // afterwards proves that no buttons were written, where a repeated 0x10 would leave
             // it open.
             if (frame == 2) {
                 kit::bus_write(c, guest::joypad_held, 0x77);
                 kit::bus_write(c, guest::joypad_pressed, 0x77);
             }
         },
         [](const gb_context* c) {
             EXPECT_EQ(kit::ram(c, guest::sequence_pointer), 0);
             // The restart on frame 2 loaded the count 1 again, and frame 3 used it up.
             EXPECT_EQ(kit::ram(c, kScriptFrames), 0);
             EXPECT_EQ(kit::ram16(c, guest::sequence_address), kRestartScript);
         }},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        Pair p = driver_pair(kScriptStart, [&](gb_context* c) { kit::bus_write16(c, kScriptAddr, cs.script); });
        ASSERT_TRUE(p.t && p.i);
        gb_context* t = p.t.get();
        Lockstep both(t, p.i.get());
        const kit::CountMark from = kit::mark(t);
        int arrivals = 0;
        for (u64 k = 0; k < 200000 && arrivals <= cs.frames; ++k) {
            if (t->pc == kScriptStep) {
                for (const auto& [frame, buttons] : cs.held)
                    if (frame == arrivals) { EXPECT_EQ(kit::ram(t, guest::joypad_held), buttons) << "frame " << frame; }
                if (cs.before)
                    for (gb_context* c : {t, p.i.get()}) cs.before(c, arrivals + 1);
                // Before the first step the start routine has already loaded the first count byte
                // as it stands, 0 and 0xFF included.
                if (arrivals == 0) { EXPECT_EQ(kit::ram(t, kScriptFrames), cs.script == kZeroScript ? 0 : cs.script == kLongScript ? 0xFF : 1); }
                ++arrivals;
                // Leaves before another step, so that check sees the state as the last frame left
                // it.
                if (arrivals > cs.frames) break;
            }
            const std::string d = both.step();
            ASSERT_EQ(d, "");
        }
        ASSERT_EQ(arrivals, cs.frames + 1);
        cs.check(t);
        EXPECT_GT(native_since(from, "set_sequence_pointer"), 0u);
    }
}

// The spawner alone over tables at 0xD5F0 (three entries: inside, outside,
// inside) with the caller's flags and the counter 0x37.
TEST_F(HomeBankSpawner, SpawnerEdgeCases) {
    struct Case {
        const char* name;
        // The table goes in HL and the number of entries in DE. records is the number of live
        // records expected afterwards, counting those the case itself marked as used.
        u16 table;
        u16 count;
        std::function<void(gb_context*)> set;
        int records;
        std::function<void(const gb_context*)> check;
    };
    const Case cases[] = {
        {"an entry marked 0xFF is skipped unread", 0xD5F0, 1,
         [](gb_context* c) { kit::bus_write(c, guest::object_spawn_slots + 0x40, 0xFF); }, 0,
         [](const gb_context* c) {
             // The setup plants 0x5A5A and 0x77; both surviving means that the entry was dropped
             // on its status byte before its position was copied or tested.
             EXPECT_EQ(kit::ram16(c, guest::work_position), 0x5A5A) << "no position copied";
             EXPECT_EQ(kit::ram(c, 0xDF4D), 0x77) << "no area test";
         }},
        {"outside: no record, status kept", 0xD600, 1, [](gb_context*) {}, 0,
         [](const gb_context* c) { EXPECT_EQ(kit::ram(c, guest::object_spawn_slots + 0x40), 0); }},
        {"three entries: two records, slots 0x41 + base", 0xD5F0, 3, [](gb_context*) {}, 2,
         [](const gb_context* c) {
             EXPECT_EQ(kit::ram(c, guest::object_records + 4), 0x41 + 0x10);
             EXPECT_EQ(kit::ram(c, guest::object_records + 16 + 4), 0x41 + 0x12);
             EXPECT_EQ(kit::ram(c, guest::object_records + 16 + 5), 0xC0) << "the third entry's bytes";
             EXPECT_EQ(kit::ram(c, guest::object_spawn_slots + 0x51), 0xFF);
             // The status index comes from the entry's slot base, not from the record used: the
             // third entry takes the second record and sets 0x41 + 0x12 = 0x53.
             EXPECT_EQ(kit::ram(c, guest::object_spawn_slots + 0x53), 0xFF);
             EXPECT_EQ(kit::ram(c, guest::object_spawn_slots + 0x41), 0);
         }},
        {"all records used: nothing, the walk goes on", 0xD5F0, 3,
         [](gb_context* c) {
             // Any marker other than 0xFD counts as used, so 0x01 takes all eight records. The
             // final HL and DE below still show a walk of three entries.
             for (int r = 0; r < 8; ++r) kit::bus_write(c, static_cast<u16>(guest::object_records + 16 * r + 4), 0x01);
         },
         8,
         [](const gb_context* c) {
             for (int r = 0; r < 8; ++r) EXPECT_EQ(kit::ram(c, static_cast<u16>(guest::object_records + 16 * r + 4)), 0x01);
             EXPECT_EQ(kit::ram(c, guest::object_spawn_slots + 0x51), 0);
         }},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        kit::RoutineCall call;
        call.entry = 0x0561;
        call.spans = {"object_spawner"};
        call.max_interpreted_share = 0.6;  // the area test is a stand-in
        call.setup = [&cs](gb_context* c) {
            level(c);
            kit::map_rom_bank(c, 1);
            // 0xD5F0: inside; 0xD600: outside; 0xD610: inside.
            put_entries(c, 0xD5F0, {spawn_entry(0x0050, 0x0120, 0x10, 0xA0), spawn_entry(0x0050, 0x0400, 0x11, 0xB0),
                                    spawn_entry(0x0060, 0x0130, 0x12, 0xC0)});
            kit::bus_write16(c, guest::work_position, 0x5A5A);
            kit::bus_write(c, 0xDF4D, 0x77);
            // Runs after level() and the table are in place so that a case can override them. The
            // registers come last and are the same for all cases apart from HL and DE.
            cs.set(c);
            c->a = 0x99;
            c->flag_z = 1;
            c->flag_n = 1;
            c->flag_h = 0;
            c->flag_c = 1;
            c->hl = cs.table;
            c->de = cs.count;
            c->bc = 0x1234;
        };
        const kit::RoutineRun run = kit::run_checked(spawner_image(), call);
        const gb_context* c = run.translated.get();
        EXPECT_EQ(live_records(c), cs.records);
        EXPECT_EQ(kit::ram(c, kCounter), 0x37);
        // A comes back holding the counter and not the 0x99 it had on entry, while the flags keep
        // the caller's pattern.
        EXPECT_EQ(c->a, 0x37);
        EXPECT_EQ(c->flag_z, 1);
        EXPECT_EQ(c->flag_n, 1);
        EXPECT_EQ(c->flag_h, 0);
        EXPECT_EQ(c->flag_c, 1);
        // HL ends just past the table, 0xD5F0 + 48 = 0xD620 for three entries, also when entries
        // were skipped or found no free record. BC ends at 0xC440 plus the count, whatever it held
        // on entry.
        EXPECT_EQ(c->hl, cs.table + 16 * cs.count);
        EXPECT_EQ(c->de, 0);
        EXPECT_EQ(c->bc, 0xC440 + cs.count);
        cs.check(c);
    }
}

// A table at 0x..F8: its second entry starts in the next page.
TEST_F(HomeBankSpawner, SpawnerStepsAcrossAPage) {
    kit::RoutineCall call;
    call.entry = 0x0561;
    call.max_interpreted_share = 0.6;
    call.setup = [](gb_context* c) {
        level(c);
        // The first entry is outside and runs from 0xD5F8 to 0xD607, so the step of 16 carries
        // into the high byte. Without the carry the second entry would be read from 0xD508 instead
        // of 0xD608, and its record with 0x52 and 0xB0 would be missing.
        put_entries(c, 0xD5F8, {spawn_entry(0x0050, 0x0400, 0x10, 0xA0), spawn_entry(0x0050, 0x0120, 0x11, 0xB0)});
        c->hl = 0xD5F8;
        c->de = 2;
    };
    const kit::RoutineRun run = kit::run_checked(spawner_image(), call);
    const gb_context* c = run.translated.get();
    EXPECT_EQ(live_records(c), 1);
    EXPECT_EQ(kit::ram(c, guest::object_records + 4), 0x41 + 0x11);
    EXPECT_EQ(kit::ram(c, guest::object_records + 5), 0xB0);
    EXPECT_EQ(c->hl, 0xD618);
}

// The set-ups: each prepares (bank 4's and the caller's level logic, object
// position 0), spawns its own table and runs the trigger on its own record;
// set-up two skips the trigger at difficulty 0.
TEST_F(HomeBankSpawner, SetupsRunTheirTableAndRecord) {
    struct Case {
        const char* name;
        u16 entry;
        u16 table;
        u8 difficulty;
        // Whether the trigger is expected to arm; the drop phase must then be the table entry of
        // the case's difficulty, and 0 otherwise.
        bool armed;
    };
    const Case cases[] = {
        {"set-up one: record 02:4A98 is another scene's", 0x05B9, 0xD609, 1, false},
        {"set-up two at difficulty 1", 0x05CC, 0xD5A5, 1, true},
        {"set-up two at difficulty 0 skips the trigger", 0x05CC, 0xD5A5, 0, false},
        {"set-up three", 0x05E5, 0xD541, 2, true},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        kit::RoutineCall call;
        call.entry = cs.entry;
        call.max_interpreted_share = 0.6;
        call.setup = [&cs](gb_context* c) {
            level(c);
            kit::map_rom_bank(c, 1);
            kit::bus_write(c, guest::difficulty_level, cs.difficulty);
            kit::bus_write(c, guest::scene_exit_byte, 0);
            // Nonzero on entry so that a set-up which failed to clear the object position would be
            // noticed below.
            for (u16 a = 0xFFCD; a <= 0xFFD0; ++a) kit::bus_write(c, a, 0x08);
            put_entries(c, cs.table, {spawn_entry(0x0050, 0x0120, 0x10, 0xA0)});
            // This table is walked for three entries, so the two after the first are placed
            // outside the window. That keeps the expected result of one live record the same for
            // all set-ups.
            if (cs.table == 0xD541)
                put_entries(c, 0xD551, {spawn_entry(0x0050, 0x0400, 0x11, 0xB0), spawn_entry(0x0050, 0x0400, 0x11, 0xB0)});
        };
        const kit::RoutineRun run = kit::run_checked(spawner_image(), call);
        const gb_context* c = run.translated.get();
        EXPECT_EQ(live_records(c), 1);
        EXPECT_EQ(kit::ram16(c, guest::object_records), 0x0050) << "object_y was zeroed first";
        EXPECT_EQ(kit::ram16(c, guest::object_records + 2), 0x0120);
        for (u16 a = 0xFFCD; a <= 0xFFD0; ++a) EXPECT_EQ(kit::ram(c, a), 0);
        EXPECT_GT(run.counted.native_in("pushed_object_step"), 0u) << "bank 1's pushed-object step ran";
        EXPECT_EQ(run.counted.native_in("player_rise_follow"), 3u) << "bank 4's rise follow, not active: its load, test and RET Z";
        EXPECT_EQ(kit::ram(c, kDropPhase), cs.armed ? kDropTable[cs.difficulty] : 0);
        EXPECT_EQ(kit::ram(c, guest::area_inside_flag), cs.armed ? 1 : 0);
        // The set-ups call into other banks. Both the mapped bank and its RAM copy must be back at
        // the caller's bank 1 at the end.
        EXPECT_EQ(c->rom_bank, 1);
        EXPECT_EQ(kit::ram(c, guest::current_rom_bank), 1);
        EXPECT_GT(run.counted.native_in("spawn_prepare"), 0u);
        EXPECT_GT(run.counted.native_in("object_spawner"), 0u);
    }
}

// One call of the trigger through 0x09B9 on record 02:4AAA (scene 5, x
// 0x0100-0x0200, y 0x0040-0x00C0) or 02:4A98 (scene 3).
TEST_F(HomeBankSpawner, AreaTriggerEdgeCases) {
    struct Case {
        const char* name;
        u16 record;
        std::function<void(gb_context*)> set;
        std::function<void(const gb_context*)> check;
    };
    // Puts the trigger in the state after arming: phase set, area already entered, five calls
    // left. A call that runs the drop phase leaves 4 in the timer, and one that ignores the record
    // leaves 5.
    auto drop_phase = [](gb_context* c) {
        kit::bus_write(c, kDropPhase, 0x22);
        kit::bus_write(c, guest::area_inside_flag, 1);
        kit::bus_write(c, kDropTimer, 5);
    };
    const Case cases[] = {
        {"another scene's record, drop phase: nothing", 0x4A98,
         [&](gb_context* c) { drop_phase(c); },
         [](const gb_context* c) {
             EXPECT_EQ(kit::ram16(c, guest::player_x), 0x0100);
             EXPECT_EQ(kit::ram(c, kDropTimer), 5);
         }},
        {"x = minimum is outside", 0x4AAA, [](gb_context* c) { kit::bus_write16(c, guest::camera_x, 0x0100); },
         [](const gb_context* c) {
             EXPECT_EQ(kit::ram(c, kDropPhase), 0);
             EXPECT_EQ(kit::ram(c, guest::area_inside_flag), 0);
         }},
        {"x = maximum is inside: armed at difficulty 1", 0x4AAA, [](gb_context* c) { kit::bus_write16(c, guest::camera_x, 0x0200); },
         [](const gb_context* c) {
             // The lower limits are exclusive and the upper ones inclusive: 0x0100 is out and
             // 0x0200 is in.
             EXPECT_EQ(kit::ram(c, kDropPhase), 0x22);
             EXPECT_EQ(kit::ram(c, guest::area_inside_flag), 1);
             EXPECT_EQ(kit::ram(c, kDropTimer), 0x50);
             EXPECT_EQ(kit::ram(c, kCounter), 0);
         }},
        {"y = maximum is inside: armed at difficulty 2", 0x4AAA,
         [](gb_context* c) {
             kit::bus_write16(c, guest::player_y_copy, 0x00C0);
             kit::bus_write(c, guest::difficulty_level, 2);
         },
         [](const gb_context* c) { EXPECT_EQ(kit::ram(c, kDropPhase), 0x33); }},
        {"y = minimum is outside", 0x4AAA, [](gb_context* c) { kit::bus_write16(c, guest::player_y_copy, 0x0040); },
         [](const gb_context* c) { EXPECT_EQ(kit::ram(c, kDropPhase), 0); }},
        {"inside again: nothing", 0x4AAA, [](gb_context* c) { kit::bus_write(c, guest::area_inside_flag, 1); },
         [](const gb_context* c) {
             // The area flag is already 1, so this call is no entry. Arming happens on the change
             // from outside to inside, and the phase and the timer stay 0.
             EXPECT_EQ(kit::ram(c, kDropPhase), 0);
             EXPECT_EQ(kit::ram(c, guest::area_inside_flag), 1);
             EXPECT_EQ(kit::ram(c, kDropTimer), 0);
         }},
        {"margin 100 while inside: x minimum - 99 still inside", 0x4AAA,
         [](gb_context* c) {
             // Once inside, the limits widen by 100 on each side with the same comparison: x must
             // be above 256 - 100 = 156 and at most 512 + 100 = 612. 157 is still in and 156 is
             // out, which stops the flag from flickering at the border.
             kit::bus_write(c, guest::area_inside_flag, 1);
             kit::bus_write16(c, guest::camera_x, 0x0100 - 99);
         },
         [](const gb_context* c) { EXPECT_EQ(kit::ram(c, guest::area_inside_flag), 1); }},
        {"margin 100 while inside: x minimum - 100 is out", 0x4AAA,
         [](gb_context* c) {
             kit::bus_write(c, guest::area_inside_flag, 1);
             kit::bus_write16(c, guest::camera_x, 0x0100 - 100);
         },
         [](const gb_context* c) { EXPECT_EQ(kit::ram(c, guest::area_inside_flag), 0); }},
        {"margin 100 while inside: x maximum + 100 still inside", 0x4AAA,
         [](gb_context* c) {
             kit::bus_write(c, guest::area_inside_flag, 1);
             kit::bus_write16(c, guest::camera_x, 0x0200 + 100);
         },
         [](const gb_context* c) { EXPECT_EQ(kit::ram(c, guest::area_inside_flag), 1); }},
        {"margin 100 while inside: y maximum + 101 is out", 0x4AAA,
         [](gb_context* c) {
             kit::bus_write(c, guest::area_inside_flag, 1);
             kit::bus_write16(c, guest::player_y_copy, 0x00C0 + 101);
         },
         [](const gb_context* c) { EXPECT_EQ(kit::ram(c, guest::area_inside_flag), 0); }},
        {"margin 100 while inside: y maximum + 100 still inside", 0x4AAA,
         [](gb_context* c) {
             kit::bus_write(c, guest::area_inside_flag, 1);
             kit::bus_write16(c, guest::player_y_copy, 0x00C0 + 100);
         },
         [](const gb_context* c) { EXPECT_EQ(kit::ram(c, guest::area_inside_flag), 1); }},
        {"margin 100 while inside: y minimum - 99 (below 0) still inside", 0x4AAA,
         [](gb_context* c) {
             // 64 - 99 = -35 is stored as 0xFFDD and the widened minimum is -36, or 0xFFDC. The
             // comparison has to be signed: taken as unsigned, 0xFFDD would lie far above the
             // maximum of 292 and count as outside.
             kit::bus_write(c, guest::area_inside_flag, 1);
             kit::bus_write16(c, guest::player_y_copy, static_cast<u16>(0x0040 - 99));
         },
         [](const gb_context* c) { EXPECT_EQ(kit::ram(c, guest::area_inside_flag), 1); }},
        {"margin 100 while inside: y minimum - 100 (below 0) is out", 0x4AAA,
         [](gb_context* c) {
             kit::bus_write(c, guest::area_inside_flag, 1);
             kit::bus_write16(c, guest::player_y_copy, static_cast<u16>(0x0040 - 100));
         },
         [](const gb_context* c) { EXPECT_EQ(kit::ram(c, guest::area_inside_flag), 0); }},
        // Record 02:4AB3 has x minimum 0: its margin borrows, which the x
        // maximum's own addition must not take in.
        {"x minimum 0, margin 100 while inside: x maximum + 100 still inside", 0x4AB3,
         [](gb_context* c) {
             kit::bus_write(c, guest::area_inside_flag, 1);
             kit::bus_write16(c, guest::camera_x, 0x7000 + 100);
         },
         [](const gb_context* c) { EXPECT_EQ(kit::ram(c, guest::area_inside_flag), 1); }},
        {"x minimum 0, margin 100 while inside: x maximum + 101 is out", 0x4AB3,
         [](gb_context* c) {
             // The widened maximum is 0x7064 and this is 0x7065. If the borrow from 0 - 100 were
             // added to the maximum, the limit would become 0x7065 and this point would wrongly
             // stay inside.
             kit::bus_write(c, guest::area_inside_flag, 1);
             kit::bus_write16(c, guest::camera_x, 0x7000 + 101);
         },
         [](const gb_context* c) { EXPECT_EQ(kit::ram(c, guest::area_inside_flag), 0); }},
        {"clamp: left of the camera becomes camera x", 0x4AAA,
         [&](gb_context* c) {
             drop_phase(c);
             kit::bus_write16(c, guest::player_x, 0x00FF);
         },
         [](const gb_context* c) {
             EXPECT_EQ(kit::ram16(c, guest::player_x), 0x0180);
             // The clamp and the countdown happen in the same call, so the timer has gone from 5
             // to 4.
             EXPECT_EQ(kit::ram(c, kDropTimer), 4);
         }},
        {"clamp: camera x + 160 stays", 0x4AAA,
         [&](gb_context* c) {
             drop_phase(c);
             // 0x0180 + 160 = 0x0220 is the right limit and is itself allowed.
             kit::bus_write16(c, guest::player_x, 0x0180 + 160);
         },
         [](const gb_context* c) { EXPECT_EQ(kit::ram16(c, guest::player_x), 0x0220); }},
        {"clamp: beyond camera x + 160 (carry) comes back", 0x4AAA,
         [&](gb_context* c) {
             drop_phase(c);
             // 0xF0 + 0xA0 overflows the low byte, so the limit is 0x0290 once the carry reaches
             // the high byte. Player x 0x02FF is beyond it and is set to the limit.
             kit::bus_write16(c, guest::camera_x, 0x01F0);
             kit::bus_write16(c, guest::player_x, 0x02FF);
         },
         [](const gb_context* c) { EXPECT_EQ(kit::ram16(c, guest::player_x), 0x0290); }},
        {"clamp: a page beyond camera x + 160 comes back", 0x4AAA,
         [&](gb_context* c) {
             drop_phase(c);
             // The low byte 0x00 is below the limit's 0x20 although 0x0300 is beyond 0x0220, so
             // the high bytes have to decide before the low bytes are compared.
             kit::bus_write16(c, guest::player_x, 0x0300);
         },
         [](const gb_context* c) {
             EXPECT_EQ(kit::ram16(c, guest::player_x), 0x0220);
             EXPECT_EQ(kit::ram(c, kDropTimer), 4);
         }},
        {"clamp: inside the screen stays", 0x4AAA,
         [&](gb_context* c) {
             drop_phase(c);
             kit::bus_write16(c, guest::player_x, 0x021F);
         },
         [](const gb_context* c) { EXPECT_EQ(kit::ram16(c, guest::player_x), 0x021F); }},
        {"timer 1: counted down, no drop", 0x4AAA,
         [&](gb_context* c) {
             drop_phase(c);
             // Going from 1 to 0 is an ordinary count. The drop belongs to the next call, the one
             // that finds 0 on entry.
             kit::bus_write(c, kDropTimer, 1);
         },
         [](const gb_context* c) {
             EXPECT_EQ(kit::ram(c, kDropTimer), 0);
             EXPECT_EQ(kit::ram(c, kCreated), 0);
             EXPECT_EQ(kit::ram(c, kDropCount), 0);
         }},
        {"timer 0: a drop", 0x4AAA,
         [&](gb_context* c) {
             drop_phase(c);
             kit::bus_write(c, kDropTimer, 0);
             kit::bus_write(c, kDropCount, 0xFF);
             // Between camera x 0x0180 and the limit 0x0220, so the clamp leaves it alone and the
             // object must appear at exactly this x.
             kit::bus_write16(c, guest::player_x, 0x01A0);
         },
         [](const gb_context* c) {
             EXPECT_EQ(kit::ram(c, kDropTimer), 0x50);
             EXPECT_EQ(kit::ram(c, kCreated), 1);
             const int r = record_of_type(c, 0x23);
             ASSERT_GE(r, 0) << "a record of type 0x23";
             const u16 at = static_cast<u16>(guest::object_records + 16 * r);
             EXPECT_EQ(kit::ram(c, static_cast<u16>(at + 8)), kDropClass);
             EXPECT_EQ(kit::ram16(c, static_cast<u16>(at + 2)), 0x01A0);
             EXPECT_EQ(kit::ram16(c, at), 0x0204);
             EXPECT_EQ(kit::ram(c, kDropCount), 0) << "the count wraps";
         }},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        kit::RoutineCall call;
        call.entry = 0x09B9;
        call.spans = {"area_trigger_step"};
        call.max_interpreted_share = 0.7;
        call.setup = [&cs](gb_context* c) {
            level(c);
            kit::map_rom_bank(c, 1);
            cs.set(c);
            // The record's address goes in BC and points into bank 2 while bank 1 is mapped. The
            // routine has to bring in bank 2 to read the record, and the check below wants bank 1
            // back.
            c->bc = cs.record;
        };
        const kit::RoutineRun run = kit::run_checked(spawner_image(), call);
        const gb_context* c = run.translated.get();
        EXPECT_EQ(c->rom_bank, 1);
        EXPECT_GT(run.counted.native_in("area_trigger_step"), 0u);
        cs.check(c);
    }
}

// The scene value advance: a table of scenes, frames and speeds.
TEST_F(HomeBankSpawner, SceneValueAdvance) {
    struct Case {
        const char* name;
        // These are set before the call, as are value and fraction; the fields ending in _after
        // are what the call must leave. trigger has no such field because it must come back
        // unchanged.
        u8 scene, frame, difficulty, guard, state, latch, trigger;
        u16 value;
        u8 fraction;
        u16 value_after;
        u8 fraction_after, latch_after;
    };
    // In scene 0x17 the value rises by 1 and the fraction is untouched. In scenes 0x0D and 0x1E
    // the speed is added to the fraction: 0x0F + 0x30 = 0x3F gives + 3 and leaves 0x0F, while 0x0F
    // + 0xF8 = 0x107 is cut to 0x07, which gives + 0 and leaves 7. The guard and player_state rows
    // set latch and trigger too, so that nothing else holds the value back.
    const Case cases[] = {
        {"scene 0x17 frame 4: +1 with the carry", 0x17, 4, 0, 0, 0, 0, 0, 0x00FF, 0x0A, 0x0100, 0x0A, 0},
        {"scene 0x17 frame 5: nothing", 0x17, 5, 0, 0, 0, 0, 0, 0x0100, 0x0A, 0x0100, 0x0A, 0},
        {"scene 0x0D, trigger 0: nothing", 0x0D, 4, 1, 0, 0, 0, 0, 0x1234, 0x0A, 0x1234, 0x0A, 0},
        {"scene 0x0D, trigger seen: latched, speed 0x10", 0x0D, 4, 0, 0, 0, 0, 1, 0x00FF, 0x03, 0x0100, 0x03, 1},
        {"scene 0x0D latched, trigger 0: goes on", 0x0D, 4, 2, 0, 0, 1, 0, 0x0010, 0x0F, 0x0013, 0x0F, 1},
        {"scene 0x1E difficulty 1: 0x0A + 0x18", 0x1E, 4, 1, 0, 0, 1, 0, 0x0100, 0x0A, 0x0102, 0x02, 1},
        {"scene 0x1E difficulty 2: the ninth bit lost", 0x1E, 4, 2, 0, 0, 1, 0, 0x0100, 0x0F, 0x0100, 0x07, 1},
        {"guard set: nothing", 0x1E, 4, 1, 1, 0, 1, 1, 0x0100, 0x0A, 0x0100, 0x0A, 1},
        {"player_state set: nothing", 0x17, 4, 1, 0, 3, 1, 1, 0x0100, 0x0A, 0x0100, 0x0A, 1},
        {"another scene: nothing", 0x05, 4, 1, 0, 0, 0, 1, 0x0100, 0x0A, 0x0100, 0x0A, 0},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        kit::RoutineCall call;
        call.entry = 0x2A23;
        call.setup = [&cs](gb_context* c) {
            // This setup does not go through level(), so it selects WRAM bank 1 itself before it
            // writes the variables.
            kit::bus_write(c, 0xFF70, 1);
            kit::bus_write(c, guest::scene_number, cs.scene);
            kit::bus_write(c, guest::frame_counter, cs.frame);
            kit::bus_write(c, guest::difficulty_level, cs.difficulty);
            kit::bus_write(c, kGuard, cs.guard);
            kit::bus_write(c, guest::player_state, cs.state);
            kit::bus_write(c, kLatch, cs.latch);
            kit::bus_write(c, kTrigger, cs.trigger);
            kit::bus_write16(c, kValue, cs.value);
            kit::bus_write(c, kFraction, cs.fraction);
            c->bc = 0x1234;
            c->de = 0x5678;
        };
        const kit::RoutineRun run = kit::run_checked(spawner_image(), call);
        EXPECT_EQ(run.counted.interpreted, 0u);
        const gb_context* c = run.translated.get();
        EXPECT_EQ(kit::ram16(c, kValue), cs.value_after);
        EXPECT_EQ(kit::ram(c, kFraction), cs.fraction_after);
        EXPECT_EQ(kit::ram(c, kLatch), cs.latch_after);
        EXPECT_EQ(kit::ram(c, kTrigger), cs.trigger);
        // B and DE are expected back as they were. C is not checked, so callers should not count
        // on it from this test.
        EXPECT_EQ(c->b, 0x12);
        EXPECT_EQ(c->de, 0x5678);
    }
}

// What the script routines give back: the start routine's A, HL and flags
// with BC and DE kept; the called routines' A with the flags and the other
// registers kept.
TEST_F(HomeBankSpawner, ScriptRoutinesReturnTheirRegisters) {
    struct Case {
        u16 entry;
        const char* span;
        u8 a;
        std::function<void(const gb_context*)> check;
    };
    const Case cases[] = {
        {0x2D56, "set_sequence_pointer", 0x1E,
         [](const gb_context* c) {
             // HL has moved one past the count byte, and A holds the count that was read, 0x1E.
             // All four flags differ from the values set on entry, so none can pass by being left
             // alone.
             EXPECT_EQ(c->hl, kMainScript + 1);
             EXPECT_EQ(c->flag_z, 1);
             EXPECT_EQ(c->flag_n, 0);
             EXPECT_EQ(c->flag_h, 0);
             EXPECT_EQ(c->flag_c, 0);
             EXPECT_EQ(kit::ram16(c, guest::sequence_address), kMainScript);
             EXPECT_EQ(kit::ram(c, guest::sequence_pointer), 0);
             EXPECT_EQ(kit::ram(c, kScriptFrames), 0x1E);
         }},
        {0x2D9D, "script_message_pair", 0x61,
         [](const gb_context* c) {
             // A is expected as 0x61, the high byte of the message addresses stored.
             EXPECT_EQ(kit::ram16(c, kMessages), 0x613A);
             EXPECT_EQ(kit::ram16(c, kMessages + 2), 0x6140);
         }},
        {0x2DB2, "script_second_message", 0x61,
         [](const gb_context* c) {
             // The first entry still has the planted 0xEEEE, so this routine writes the second
             // entry alone.
             EXPECT_EQ(kit::ram16(c, kMessages), 0xEEEE);
             EXPECT_EQ(kit::ram16(c, kMessages + 2), 0x6146);
         }},
        {0x2DBD, "script_flag_set", 0x01, [](const gb_context* c) { EXPECT_EQ(kit::ram(c, kScriptFlag), 1); }},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.span);
        kit::RoutineCall call;
        call.entry = cs.entry;
        call.spans = {cs.span};
        call.setup = [](gb_context* c) {
            kit::bus_write(c, 0xFF70, 1);
            kit::bus_write16(c, kMessages, 0xEEEE);
            kit::bus_write16(c, kMessages + 2, 0xEEEE);
            // Nonzero, so that the start routine's reset of the pointer to 0 is visible.
            kit::bus_write(c, guest::sequence_pointer, 7);
            kit::bus_write(c, kScriptFlag, 0);
            c->a = 0x99;
            c->bc = 0x1122;
            c->de = 0x3344;
            // For the start routine this is the argument, the script to run; for the other three
            // it is a register they must hand back unchanged.
            c->hl = kMainScript;
            c->flag_z = 0;
            c->flag_n = 1;
            c->flag_h = 1;
            c->flag_c = 1;
        };
        const kit::RoutineRun run = kit::run_checked(spawner_image(), call);
        EXPECT_EQ(run.counted.interpreted, 0u);
        const gb_context* c = run.translated.get();
        EXPECT_EQ(c->a, cs.a);
        EXPECT_EQ(c->bc, 0x1122);
        EXPECT_EQ(c->de, 0x3344);
        // The start routine changes HL and the flags, and its own check covers them.
        if (cs.entry != 0x2D56) {
            EXPECT_EQ(c->hl, kMainScript);
            EXPECT_EQ(c->flag_z, 0);
            EXPECT_EQ(c->flag_n, 1);
            EXPECT_EQ(c->flag_h, 1);
            EXPECT_EQ(c->flag_c, 1);
        }
        cs.check(c);
    }
}

}  // namespace
