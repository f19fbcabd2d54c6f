// Bank 4's horizontal movers, one frame per row for record 3 with
// work_pointer at it, and their stories through the home bank's object scan
// in lockstep: the platform (04:45AD) stepping every object_timer frames,
// carrying a player who stands on it and turning on its bound exactly; the
// wanderer (04:46EF, 04:4703, 04:4709) with its fractional step, its turns
// and its pauses; the timed mover (04:47EF, 04:47FB) waiting, then moving
// with its two sounds. The bounds come from the record's spawn entry
// (x +/- script_step), kept in work RAM for the test.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/home_bank_image.h"
#include "support/lockstep.h"
#include "support/native_count.h"
#include "support/object_behaviour_image.h"
#include "support/routine_cases.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

namespace {

using objects::kSlot;
using objects::record;
// Storing this index in standing_object_index makes the player stand on the record under test. Any
// other value used here, such as 2 or the default 0xFF, leaves player_x alone.
constexpr int kN = 3;
constexpr u16 kPlatform = 0x45AD, kWander = 0x46EF, kWander2 = 0x4703, kWander3 = 0x4709, kTimed = 0x47EF, kTimed2 = 0x47FB;
// The value serves three times: as the index into kRoutines, as the number of the 16-byte row in
// the behaviour table, and as byte +8 of the record. A new kind must therefore take the same place
// here and in kRoutines, ahead of kKinds.
enum Kind : u8 { kPlatformKind, kWanderKind, kWander2Kind, kWander3Kind, kTimedKind, kTimed2Kind, kKinds };
constexpr u16 kRoutines[kKinds] = {kPlatform, kWander, kWander2, kWander3, kTimed, kTimed2};
const u16 kStepKind = 0xFFF5;  // where the movement step keeps its B
const u16 kPlayerX = kit::guest_addr("player_x");
const u16 kStanding = kit::guest_addr("standing_object_index");
const u16 kCountdown = kit::guest_addr("wander_countdown");
const u16 kSpeed = kit::guest_addr("difficulty_byte");
const u16 kActionFlags = kit::guest_addr("player_action_flags");
constexpr u16 kSpawnTable = 0xD300;  // entry kSlot at + (8 * kSlot) & 0xFF
// The x word starts 2 bytes into the 8-byte entry. The offset is cut to one byte before that, so
// slots 32 apart would share an entry.
const u16 kSpawnX = static_cast<u16>(kSpawnTable + ((8 * kSlot) & 0xFF) + 2);

// Gives each kind a row of three little-endian addresses (its routine, the hit handler, the set-up
// return), so that a record's kind byte alone decides which mover the scan runs. The remaining ten
// bytes of a row stay zero.
kit::BuiltImage build() {
    std::vector<u8> rows(16 * kKinds, 0);
    for (int k = 0; k < kKinds; ++k) {
        rows[16 * k] = kRoutines[k] & 0xFF;
        rows[16 * k + 1] = kRoutines[k] >> 8;
        rows[16 * k + 2] = objects::kHitHandler & 0xFF;
        rows[16 * k + 3] = objects::kHitHandler >> 8;
        rows[16 * k + 4] = objects::kSetUpRet & 0xFF;
        rows[16 * k + 5] = objects::kSetUpRet >> 8;
    }
    // The dispatch is reached in two hops: object_type_table is patched to point at this record,
    // and the record holds the handler's address at +0x0C, low byte first. The handler's calls are
    // what PlatformFrame counts through kTypeCalls.
    std::vector<u8> type_record(0x10, 0);
    type_record[0x0C] = objects::kTypeHandler & 0xFF;
    type_record[0x0D] = objects::kTypeHandler >> 8;
    return home_bank::builder()
        .with_listing(home_bank::kCellProbes)
        .without_stand_in(home_bank::kCellLookup)
        .stand_ins({kit::fixture("object_behaviour_stand_ins.sm83")})
        .patch_at(3, kit::guest_addr("behaviour_class_table"), rows, "behaviour rows")
        .patch("object_type_table", {objects::kTypeRecord & 0xFF, objects::kTypeRecord >> 8})
        .patch_at(1, objects::kTypeRecord, type_record, "the object type record")
        .build();
}

const kit::BuiltImage& image() {
    // Built on the first call and then shared by every test in the file. It is const, so a test
    // that needs different memory has to write it into its own machine.
    static const kit::BuiltImage img = build();
    return img;
}

// k is the byte offset inside record 3, so the numbers in the checks (2, 6, 7, 11, 12, 13) are
// record offsets and match the array in put().
u8 rec(const gb_context* t, int k) { return kit::ram(t, static_cast<u16>(record(kN) + k)); }
u16 rec16(const gb_context* t, int k) { return kit::ram16(t, static_cast<u16>(record(kN) + k)); }
// The queue's first byte is its length and the sounds follow it. Asking past the end gives 0, so 0
// reads as "no sound" in the expectations.
u8 queued(const gb_context* t, int n = 0) {
    return kit::ram(t, guest::sound_effect_queue) > n ? kit::ram(t, static_cast<u16>(guest::sound_effect_queue + 1 + n)) : 0;
}

// Record 3: kind, x, +9 half-width (script_step), +10 timer, +11 counter,
// +12 state, +13 substate; its spawn entry's x; the player and the rest.
struct Rec {
    // The defaults describe a platform with bounds 0x0110 +/- 0x10, that is 0x0100 to 0x0120,
    // starting on its minimum and heading right. The rows name only what differs. Designated
    // initialisers must follow the declaration order, so moving a field here breaks rows that use
    // it.
    u8 kind = kPlatformKind;
    u16 x = 0x0100;
    // With timer and counter both 1 the platform steps on the very first frame and again on each
    // one after it, because the counter is reloaded from the timer.
    u8 step = 0x10, timer = 1, counter = 1, state = 0, substate = 0;
    u16 spawn_x = 0x0110;
    u8 standing = 0xFF;
    u16 player_x = 0x0200;
    // A countdown of 5 is far enough from 0 that a single frame queues no sound, speed 0x18 is one
    // and a half pixels per frame, and scene 0x01 keeps the timed mover's scene 0x18 case out of
    // the way.
    u8 countdown = 5, speed = 0x18, scene = 0x01;
};

// Sets every cell the checks rely on, so a case does not depend on what ran before it. Cases that
// want something different must write it after this call.
void put(gb_context* c, const Rec& r) {
    // The 0x77 at +6 and the 0x05 at +7 are markers: a check that still finds them knows the
    // routine left the script or the flags unwritten, as on a frame that only waits.
    const u8 bytes[16] = {0x80, 0x00, static_cast<u8>(r.x), static_cast<u8>(r.x >> 8), kSlot, 0x00, 0x77, 0x05,
                          r.kind, r.step, r.timer, r.counter, r.state, r.substate, 0x08, 0x10};
    objects::live_record(c, kN, bytes);
    // The spawn table is pointed at RAM, so the entry's x can be written per case. The bounds a
    // mover computes follow from that x and the record's +9.
    kit::bus_write16(c, kit::guest_addr("spawn_table_pointer"), kSpawnTable);
    kit::bus_write(c, kit::guest_addr("spawn_table_bank"), 4);
    kit::bus_write16(c, kSpawnX, r.spawn_x);
    kit::bus_write(c, kStanding, r.standing);
    kit::bus_write16(c, kPlayerX, r.player_x);
    kit::bus_write(c, kCountdown, r.countdown);
    kit::bus_write(c, kSpeed, r.speed);
    kit::bus_write(c, kit::guest_addr("scene_number"), r.scene);
    kit::bus_write(c, kActionFlags, 0x00);
    // An empty queue lets queued(t) be read as the sound made by this run alone.
    kit::bus_write(c, guest::sound_effect_queue, 0);
    // 0xEE is a marker too. The timed mover's step leaves 0x03 here, so a surviving 0xEE proves
    // that no step was made.
    kit::bus_write(c, kStepKind, 0xEE);
    // The bounds as a frame of this object left them: a wanderer whose
    // countdown is 0 steps against them without the spawn entry's.
    kit::bus_write16(c, kit::guest_addr("object_x_bounds"), static_cast<u16>(r.spawn_x - r.step));
    // The maximum is the second word, right after the minimum. For the default record the pair is
    // 0x0100 and 0x0120.
    kit::bus_write16(c, static_cast<u16>(kit::guest_addr("object_x_bounds") + 2), static_cast<u16>(r.spawn_x + r.step));
}

class Bank04Movers : public kit::TranslatedTest {
protected:
    Bank04Movers()
        : TranslatedTest(image(), {"horizontal_platform_behaviour", "horizontal_platform_left", "wandering_object_behaviour",
                                   "wandering_object_body", "fractional_step", "timed_mover_behaviour"}) {}
};

// Both later wanderer entries lie in one span, and both timed entries share the default branch. An
// address not listed here is thus taken for the timed mover, so a new routine needs its own case.
const char* span_of(u16 entry) {
    switch (entry) {
    case kPlatform: return "horizontal_platform_behaviour";
    case kWander: return "wandering_object_behaviour";
    case kWander2:
    case kWander3: return "wandering_object_body";
    default: return "timed_mover_behaviour";
    }
}

kit::Case frame(const std::string& name, u16 entry, const Rec& r, const kit::Check& check) {
    kit::Case k;
    k.name = name;
    k.entry = entry;
    // The record is captured by value because the setup runs later, when the row it came from may
    // be gone.
    k.setup = [r](gb_context* c) { put(c, r); };
    k.check = check;
    k.spans = {span_of(entry)};
    k.max_interpreted_share = 0.6;
    return k;
}

// Runs the scan driver for `passes` passes on both machines in lockstep;
// the routine of record 3's kind runs natively.
void scan_in_lockstep(int passes, const Rec& r, const std::function<void(const gb_context*)>& check) {
    // Two machines on the same image: t may run translated code, i is the reference it is compared
    // with. Both get identical memory and registers below, so a difference between them comes from
    // how the code was run.
    auto t = home_bank::machine(image().bytes, true), i = home_bank::machine(image().bytes, false);
    ASSERT_TRUE(t && i);
    for (gb_context* c : {t.get(), i.get()}) {
        put(c, r);
        // The pass count is a single byte in the guest, so passes must stay below 256.
        kit::bus_write(c, objects::kPassesLeft, static_cast<u8>(passes));
        kit::map_rom_bank(c, objects::kDriverBank);
        c->sp = 0xC0F0;
        c->pc = objects::kDriver;
        // Interrupts are off, so no handler runs between the passes and changes the cells being
        // checked.
        c->ime = 0;
    }
    // Taken before the run, so the count below covers these passes only.
    const kit::CountMark from = kit::mark(t.get());
    kit::Lockstep ls(t.get(), i.get());
    const std::string d = ls.until_pc(objects::kDriverStop, 3000000);
    // An empty string means the two machines agreed up to the stop address. A failed ASSERT leaves
    // only this helper, so a test that calls it several times goes on to its next scan.
    ASSERT_TRUE(d.empty()) << d;
    // Without this the comparison would also hold if the routine had merely been interpreted on
    // both sides.
    EXPECT_GT(kit::since(from, t.get()).native_in(span_of(kRoutines[r.kind])), 0u) << "ran natively";
    // Checking one machine is enough, since the two have just been found equal.
    check(t.get());
}

// One platform frame: x, player_x, state, flags (+7) and counter after it.
TEST_F(Bank04Movers, PlatformFrame) {
    struct Row {
        const char* name;
        Rec r;
        u16 x, player_x;
        u8 state, flags, counter;
    };
    // The bound is tested for equality after the step: from 0x011F the platform reaches 0x0120 and
    // turns, while from 0x0130 it goes to 0x0131 and keeps going. The flags show the direction of
    // the step just made and the state the direction of the next, so the turning row has flags
    // 0x00 with state 1. A counter of 3 drops to 2 and nothing else changes.
    const Row rows[] = {
        {"timer 1, right, stood on: both one right", Rec{.standing = kN}, 0x0101, 0x0201, 0, 0x00, 1},
        {"reaches the maximum: turns", Rec{.x = 0x011F}, 0x0120, 0x0200, 1, 0x00, 1},
        {"left, stood on, reaches the minimum: turns", Rec{.x = 0x0101, .state = 1, .standing = kN}, 0x0100, 0x01FF, 0, 0x01, 1},
        {"left, any state but 0", Rec{.x = 0x0108, .state = 0x80}, 0x0107, 0x0200, 0x80, 0x01, 1},
        {"another record stood on: player stays", Rec{.standing = 2}, 0x0101, 0x0200, 0, 0x00, 1},
        {"counter 3: waits", Rec{.counter = 3, .standing = kN}, 0x0100, 0x0200, 0, 0x05, 2},
        {"beyond the maximum: never turns", Rec{.x = 0x0130}, 0x0131, 0x0200, 0, 0x00, 1},
        {"beyond the minimum, left: never turns", Rec{.x = 0x00F0, .state = 1}, 0x00EF, 0x0200, 1, 0x01, 1},
        {"carries into the high bytes, turns at 0x0200",
         Rec{.x = 0x01FF, .spawn_x = 0x01F0, .standing = kN, .player_x = 0x02FF}, 0x0200, 0x0300, 1, 0x00, 1},
        {"borrows from the high bytes", Rec{.x = 0x0200, .state = 1, .spawn_x = 0x0220, .standing = kN, .player_x = 0x0300},
         0x01FF, 0x02FF, 1, 0x01, 1},
        {"timer 0: counter 0 after the step", Rec{.timer = 0}, 0x0101, 0x0200, 0, 0x00, 0},
    };
    std::vector<kit::Case> cases;
    for (const Row& w : rows)
        cases.push_back(frame(w.name, kPlatform, w.r, [w](gb_context* t) {
            EXPECT_EQ(rec16(t, 2), w.x);
            EXPECT_EQ(kit::ram16(t, kPlayerX), w.player_x);
            EXPECT_EQ(rec(t, 12), w.state);
            EXPECT_EQ(rec(t, 7), w.flags);
            EXPECT_EQ(rec(t, 11), w.counter);
            // Expected on every row, including the one where the counter only ticks down, so a
            // waiting platform must still reach the dispatch exactly once.
            EXPECT_EQ(kit::ram(t, static_cast<u16>(objects::kTypeCalls + kN)), 1) << "the type dispatch";
        }));
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

// Through the scan, timer 1, stood on: three frames right to its maximum
// (turning on the third), then two left; the player moves with it.
TEST_F(Bank04Movers, PlatformCarriesThePlayerAndTurns) {
    // x goes 0x011E, 0x011F, 0x0120, 0x011F, 0x011E and the player 0x0200 + 3 - 2 = 0x0201. The
    // check sees only the end of a run, so the scan of three passes below it pins down the turning
    // frame itself.
    scan_in_lockstep(5, Rec{.x = 0x011D, .standing = kN}, [](const gb_context* t) {
        EXPECT_EQ(rec16(t, 2), 0x011E);
        EXPECT_EQ(kit::ram16(t, kPlayerX), 0x0201);
        EXPECT_EQ(rec(t, 12), 1);
        EXPECT_EQ(rec(t, 7), 0x01);
    });
    scan_in_lockstep(3, Rec{.x = 0x011D, .standing = kN}, [](const gb_context* t) {
        EXPECT_EQ(rec16(t, 2), 0x0120);
        EXPECT_EQ(kit::ram16(t, kPlayerX), 0x0203);
        EXPECT_EQ(rec(t, 12), 1);
    });
}

// The wanderer, one frame: bounds 0x0140-0x01C0 (spawn x 0x0180, half-width
// 0x40); speed 0x18 sixteenths; +10 bit 7 the wander mode.
TEST_F(Bank04Movers, WandererFrame) {
    struct Row {
        const char* name;
        // The entry is called directly, so it need not agree with the kind in the record. All rows
        // keep kWanderKind, even those entering at 04:4703 or 04:4709.
        u16 entry;
        Rec r;
        u16 x;
        // State bit 7 set means left, and a turn flips that bit alone: 0x85 becomes 0x05. The
        // substate holds the pause, which is counted down only in wander mode. The script byte
        // keeps its 0x77 unless a pausing frame sets a pose.
        u8 state, substate, counter, flags, script;
    };
    const Rec base{.kind = kWanderKind, .x = 0x0180, .step = 0x40, .timer = 0x00, .counter = 0x00, .spawn_x = 0x0180};
    // Changes a copy of base, so no row can affect another.
    auto with = [&base](auto f) {
        Rec r = base;
        f(r);
        return r;
    };
    // The low nibble of the counter is a fraction of a sixteenth: 8 + 0x18 = 0x20 gives two pixels
    // and nothing left over. The sides differ: going right turns only past the maximum (0x01C1),
    // going left already on the minimum (0x0140). In wander mode the counter is decremented before
    // the fraction is added, so 0x22 becomes 0x21, then 1 + 0x18 = 0x19 leaves 0x29. Closer than
    // 0x14 to a bound it is not decremented, and 0x22 ends as 0x2A.
    const Row rows[] = {
        {"right, fraction 0 + 0x18: one pixel, 8 left over", kWander, base, 0x0181, 0x00, 0x00, 0x08, 0x00, 0x77},
        {"right, fraction 8 + 0x18: two pixels", kWander, with([](Rec& r) { r.counter = 0x08; }), 0x0182, 0x00, 0x00, 0x00, 0x00,
         0x77},
        {"the high nibble of the counter is kept", kWander, with([](Rec& r) { r.counter = 0x38; }), 0x0182, 0x00, 0x00, 0x30, 0x00,
         0x77},
        {"bit 7 of the counter stays out of the sum", kWander, with([](Rec& r) { r.counter = 0x98; }), 0x0182, 0x00, 0x00, 0x90, 0x00,
         0x77},
        {"speed 0: never moves", kWander, with([](Rec& r) { r.speed = 0x00; }), 0x0180, 0x00, 0x00, 0x00, 0x00, 0x77},
        {"speed 0xF8 + 8: the carry out is lost", kWander, with([](Rec& r) { r.speed = 0xF8; r.counter = 0x08; }), 0x0180, 0x00, 0x00,
         0x00, 0x00, 0x77},
        {"left: one pixel", kWander, with([](Rec& r) { r.state = 0x80; }), 0x017F, 0x80, 0x00, 0x08, 0x01, 0x77},
        {"right onto the maximum: no turn", kWander, with([](Rec& r) { r.x = 0x01BF; }), 0x01C0, 0x00, 0x00, 0x08, 0x00, 0x77},
        {"right past the maximum: turns, pause 0x10", kWander, with([](Rec& r) { r.x = 0x01C0; }), 0x01C1, 0x80, 0x10, 0x08, 0x00,
         0x77},
        {"left to one above the minimum: no turn", kWander, with([](Rec& r) { r.x = 0x0142; r.state = 0x80; }), 0x0141, 0x80, 0x00,
         0x08, 0x01, 0x77},
        {"left onto the minimum: turns", kWander, with([](Rec& r) { r.x = 0x0141; r.state = 0x85; }), 0x0140, 0x05, 0x10, 0x08, 0x01,
         0x77},
        {"left, minimum above in the high byte: turns", kWander, with([](Rec& r) { r.x = 0x0100; r.state = 0x80; }), 0x00FF, 0x00,
         0x10, 0x08, 0x01, 0x77},
        {"plain walking does not count the pause down", kWander, with([](Rec& r) { r.substate = 0x05; }), 0x0181, 0x00, 0x05, 0x08,
         0x00, 0x77},
        {"wander mode, pausing: pose 4, no step", kWander, with([](Rec& r) { r.timer = 0x80; r.counter = 0x22; r.substate = 3; }),
         0x0180, 0x00, 0x02, 0x22, 0x05, 0x04},
        {"wander mode, pausing from 4703: pose 2", kWander2, with([](Rec& r) { r.timer = 0x80; r.counter = 0x22; r.substate = 0x80; }),
         0x0180, 0x00, 0x7F, 0x22, 0x05, 0x02},
        {"wander mode, pausing from 4709: pose 2", kWander3, with([](Rec& r) { r.timer = 0x80; r.counter = 0x22; r.substate = 1; }),
         0x0180, 0x00, 0x00, 0x22, 0x05, 0x02},
        {"wander mode, away from the bounds: counted, moves", kWander, with([](Rec& r) { r.timer = 0x80; r.counter = 0x22; }),
         0x0181, 0x00, 0x00, 0x29, 0x00, 0x77},
        {"wander mode, 0x13 from the minimum: not counted", kWander,
         with([](Rec& r) { r.timer = 0x80; r.counter = 0x22; r.x = 0x0153; }), 0x0154, 0x00, 0x00, 0x2A, 0x00, 0x77},
        {"wander mode, 0x14 from the minimum: counted", kWander,
         with([](Rec& r) { r.timer = 0x80; r.counter = 0x22; r.x = 0x0154; }), 0x0155, 0x00, 0x00, 0x29, 0x00, 0x77},
        {"wander mode, 0x13 below the maximum: not counted", kWander,
         with([](Rec& r) { r.timer = 0x80; r.counter = 0x22; r.x = 0x01AD; }), 0x01AE, 0x00, 0x00, 0x2A, 0x00, 0x77},
    };
    std::vector<kit::Case> cases;
    for (const Row& w : rows)
        cases.push_back(frame(w.name, w.entry, w.r, [w](gb_context* t) {
            EXPECT_EQ(rec16(t, 2), w.x);
            EXPECT_EQ(rec(t, 12), w.state);
            EXPECT_EQ(rec(t, 13), w.substate);
            EXPECT_EQ(rec(t, 11), w.counter);
            EXPECT_EQ(rec(t, 7), w.flags);
            EXPECT_EQ(rec(t, 6), w.script);
            // The pausing row entered at 04:46EF expects 4 as well, so the shared countdown runs
            // even while the object stands still.
            EXPECT_EQ(kit::ram(t, kCountdown), w.entry == kWander ? 4 : 5) << "the shared countdown, from 04:46EF only";
        }));
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

// The wander mode's countdowns: at 1 away from the bounds a pause of 0x10
// and a new countdown 0x40-0x7F; at 0 on entry a new countdown, no pause;
// the shared countdown at 0: sound 0x0C and 0x20-0x3F again.
TEST_F(Bank04Movers, WandererCountdowns) {
    // Timer 0x80 sets only bit 7, the wander mode. The bounds are 0x0140 and 0x01C0, with x in the
    // middle and well away from both.
    const Rec base{.kind = kWanderKind, .x = 0x0180, .step = 0x40, .timer = 0x80, .counter = 0x00, .spawn_x = 0x0180};
    std::vector<kit::Case> cases;
    for (u8 counter : {0x01, 0x00}) {
        Rec r = base;
        r.counter = counter;
        cases.push_back(frame(counter ? "counter 1: pause and a new countdown" : "counter 0: a new countdown, no pause", kWander, r,
                              [counter](gb_context* t) {
                                  // The new countdown is random, so only its range can be checked.
                                  // The fractional step then runs on it in the same frame but
                                  // changes just the low nibble, which keeps the result within
                                  // 0x40-0x7F.
                                  EXPECT_GE(rec(t, 11) & 0xF0, 0x40);
                                  EXPECT_LE(rec(t, 11), 0x7F);
                                  EXPECT_EQ(rec(t, 13), counter ? 0x10 : 0x00);
                                  // The distance depends on the random low nibble: 0 + 0x18 gives
                                  // one pixel, 0x0F + 0x18 = 0x27 gives two. Hence the check asks
                                  // only that x has changed.
                                  EXPECT_NE(rec16(t, 2), 0x0180) << "it moves on that frame";
                              }));
        // Only these two cases also list random_byte, as they draw a new countdown.
        cases.back().spans.push_back("random_byte");
    }
    // With the countdown at 0 the bounds are not read again: a maximum
    // left below x turns the wanderer.
    Rec stale = base;
    cases.push_back(frame("counter 0: the bounds of the last frame", kWander, stale, [](gb_context* t) {
        EXPECT_EQ(rec(t, 12), 0x80);
        EXPECT_EQ(rec(t, 13), 0x10);
    }));
    // Replaces the setup frame() supplied. put() has to come first because it writes both bounds
    // itself. Afterwards the work RAM maximum is 0x0170 while the spawn entry still implies
    // 0x01C0: from 0x0180 a turn can come only from the stale value.
    cases.back().setup = [stale](gb_context* c) {
        put(c, stale);
        kit::bus_write16(c, static_cast<u16>(kit::guest_addr("object_x_bounds") + 2), 0x0170);
    };
    Rec r = base;
    r.countdown = 0;
    // A counter of 0x22 merely drops to 0x21, so this case stays clear of the random reload tested
    // above and isolates the shared countdown.
    r.counter = 0x22;
    cases.push_back(frame("shared countdown 0: sound 0x0C", kWander, r, [](gb_context* t) {
        EXPECT_EQ(queued(t), 0x0C);
        EXPECT_GE(kit::ram(t, kCountdown), 0x20);
        EXPECT_LE(kit::ram(t, kCountdown), 0x3F);
    }));
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

// The fractional step on its own: the speed added to the counter's low
// nibble, the new fraction back there (high nibble kept) and in D, the
// whole pixels in E and A with the flags of the SWAP, the carry out of the
// byte lost, HL and BC left alone.
TEST_F(Bank04Movers, FractionalStep) {
    // Traced for the first row: 0x0C + 0x05 = 0x11, so one whole pixel, fraction 1, and 0x3C
    // becomes 0x31. For 0x5F with speed 0xF1 the sum 0x100 wraps to 0, so there is no movement and
    // 0x50 remains.
    const struct {
        u8 counter, speed;
        u8 want_counter, whole;
    } rows[] = {{0x3C, 0x05, 0x31, 1}, {0x08, 0x18, 0x00, 2}, {0x9E, 0x12, 0x90, 2}, {0x0C, 0xF8, 0x04, 0},
                {0x5F, 0xF1, 0x50, 0}, {0x00, 0xFF, 0x0F, 0x0F}, {0xF7, 0x00, 0xF7, 0}};
    std::vector<kit::Case> cases;
    for (const auto& r : rows) {
        char name[48];
        std::snprintf(name, sizeof name, "counter 0x%02X, speed 0x%02X", r.counter, r.speed);
        kit::Case k;
        k.name = name;
        // The fractional step's own address in bank 4, called without any mover around it.
        k.entry = 0x47D4;
        k.setup = [r](gb_context* c) {
            // No record is laid out for this test; the counter goes straight into its work RAM
            // cell.
            kit::bus_write(c, kit::guest_addr("object_counter"), r.counter);
            kit::bus_write(c, kSpeed, r.speed);
            c->hl = 0xC123;
            c->bc = 0x4567;
            // Carry and half-carry start set, so finding them 0 afterwards shows that the routine
            // cleared them. HL and BC likewise get recognisable values to be found unchanged.
            c->flag_c = 1;
            c->flag_h = 1;
        };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kit::guest_addr("object_counter")), r.want_counter);
            EXPECT_EQ(t->e, r.whole);
            EXPECT_EQ(t->a, r.whole);
            EXPECT_EQ(t->d, r.want_counter & 0x0F);
            // SWAP sets Z from its result and clears N, H and C, so Z is 1 exactly when there is
            // no whole pixel to move.
            EXPECT_EQ(t->flag_z, r.whole == 0 ? 1 : 0);
            EXPECT_EQ(t->flag_n | t->flag_h | t->flag_c, 0);
            EXPECT_EQ(t->hl, 0xC123);
            EXPECT_EQ(t->bc, 0x4567);
        };
        k.spans = {"fractional_step"};
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

// Speed 0x18: one, two, one, two pixels on four frames through the scan.
TEST_F(Bank04Movers, WandererStepsOneTwoOneTwo) {
    const Rec r{.kind = kWanderKind, .x = 0x0180, .step = 0x40, .timer = 0x00, .counter = 0x00, .spawn_x = 0x0180};
    // The fraction alternates between 8 and 0: 0x18 gives one pixel and leaves 8, then 8 + 0x18 =
    // 0x20 gives two and leaves 0. That makes three pixels every two frames.
    const u16 want[] = {0x0181, 0x0183, 0x0184, 0x0186};
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        // Every n starts again from the same record, so run n shows the position after exactly n
        // frames.
        scan_in_lockstep(n, r, [&](const gb_context* t) { EXPECT_EQ(rec16(t, 2), want[n - 1]); });
    }
}

// One timed-mover frame: state, substate, the movement step's B, a sound.
TEST_F(Bank04Movers, TimedMoverFrame) {
    struct Row {
        const char* name;
        u8 state, substate;
        u8 want_state, want_substate, step, sound;
    };
    // Substate 0 idles, 1 waits, and the other values tried (2, 3 and 0xFF) move. The state is
    // decremented first and then tested for 0, so starting from 0 it wraps to 0xFF and lasts 256
    // frames. When the wait ends the state is loaded with 0x18; when a move ends it stays 0 and
    // the substate goes up by one.
    const Row rows[] = {
        {"idle", 0x05, 0, 0x05, 0, 0xEE, 0},
        {"waiting", 0x05, 1, 0x04, 1, 0xEE, 0},
        {"waiting ends: 0x18 frames on, sound 0x0D", 0x01, 1, 0x18, 2, 0xEE, 0x0D},
        {"waiting from 0: 256 frames", 0x00, 1, 0xFF, 1, 0xEE, 0},
        {"moving", 0x05, 2, 0x04, 2, 0x03, 0},
        {"moving, count ends: sound 0x11, next substate", 0x01, 2, 0x00, 3, 0x03, 0x11},
        {"moving on from 0", 0x00, 3, 0xFF, 3, 0x03, 0},
        {"substate 0xFF moves", 0x02, 0xFF, 0x01, 0xFF, 0x03, 0},
    };
    std::vector<kit::Case> cases;
    for (const Row& w : rows)
        for (u16 entry : {kTimed, kTimed2}) {
            Rec r{.kind = kTimedKind, .state = w.state, .substate = w.substate};
            cases.push_back(frame(std::string(w.name) + (entry == kTimed ? "" : " (second entry)"), entry, r, [w](gb_context* t) {
                EXPECT_EQ(rec(t, 12), w.want_state);
                EXPECT_EQ(rec(t, 13), w.want_substate);
                EXPECT_EQ(kit::bus_read(t, kStepKind), w.step);
                EXPECT_EQ(queued(t), w.sound);
                EXPECT_EQ(kit::ram(t, kActionFlags), 0) << "scene 1";
            }));
        }
    // 0x17 and 0x19 are the neighbours of 0x18 and show that the scene is compared for equality.
    // Case names print the number in decimal, so 0x18 appears as 24.
    for (u8 scene : {0x18, 0x17, 0x19})
        for (u16 entry : {kTimed, kTimed2}) {
            // Substate 0 keeps the mover idle: the action flag is set at the second entry before
            // or regardless of any movement.
            Rec r{.kind = kTimedKind, .state = 5, .substate = 0, .scene = scene};
            cases.push_back(frame("scene " + std::to_string(scene) + (entry == kTimed ? "" : " (second entry)"), entry, r,
                                  [scene, entry](gb_context* t) {
                                      EXPECT_EQ(kit::ram(t, kActionFlags), scene == 0x18 && entry == kTimed2 ? 1 : 0);
                                  }));
        }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

// Through the scan: the wait ends with sound 0x0D; 0x18 frames of moving,
// the last with sound 0x11 and substate 3.
TEST_F(Bank04Movers, TimedMoverQueuesMovesQueues) {
    const Rec r{.kind = kTimedKind, .state = 1, .substate = 1};
    scan_in_lockstep(1, r, [](const gb_context* t) {
        EXPECT_EQ(queued(t, 0), 0x0D);
        EXPECT_EQ(kit::ram(t, kStepKind), 0xEE) << "no step while waiting";
    });
    // The first pass ends the wait and loads 0x18, so 0x18 passes contain only 0x17 moves and
    // leave the state at 1. One more pass, as in the scan below, finishes the move.
    scan_in_lockstep(0x18, r, [](const gb_context* t) {
        EXPECT_EQ(kit::ram(t, guest::sound_effect_queue), 1);
        EXPECT_EQ(rec(t, 12), 0x01);
        EXPECT_EQ(rec(t, 13), 2);
        EXPECT_EQ(kit::ram(t, kStepKind), 0x03);
    });
    scan_in_lockstep(0x19, r, [](const gb_context* t) {
        EXPECT_EQ(queued(t, 0), 0x0D);
        // Both sounds are still in the queue, in the order they were made, since nothing in these
        // passes empties it.
        EXPECT_EQ(queued(t, 1), 0x11);
        EXPECT_EQ(rec(t, 12), 0x00);
        EXPECT_EQ(rec(t, 13), 3);
    });
}

TEST_F(Bank04Movers, InLockstep) {
    struct L {
        u16 entry;
        Rec r;
    };
    // Picked for the branches that do more than step: platform turns at both bounds, a wanderer
    // turning at each side, a wander countdown running out into a pause, the end of the timed
    // wait, and the end of a timed move in scene 0x18.
    const L calls[] = {
        {kPlatform, Rec{.x = 0x011F, .standing = kN}},
        {kPlatform, Rec{.x = 0x0101, .state = 1, .standing = kN}},
        {kWander, Rec{.kind = kWanderKind, .x = 0x01C0, .step = 0x40, .timer = 0x80, .counter = 0x05, .spawn_x = 0x0180}},
        {kWander2, Rec{.kind = kWanderKind, .x = 0x0141, .step = 0x40, .timer = 0x00, .state = 0x80, .spawn_x = 0x0180}},
        {kWander3, Rec{.kind = kWanderKind, .x = 0x0180, .step = 0x40, .timer = 0x80, .counter = 0x01, .spawn_x = 0x0180}},
        {kTimed, Rec{.kind = kTimedKind, .state = 1, .substate = 1}},
        {kTimed2, Rec{.kind = kTimedKind, .state = 1, .substate = 2, .scene = 0x18}},
    };
    for (const L& l : calls) {
        kit::RoutineCall call;
        call.entry = l.entry;
        call.setup = [l](gb_context* c) {
            // The entries lie in 0x4000-0x7FFF, the switchable ROM window, so bank 4 has to be
            // mapped before a direct call. The scan tests map the driver's bank instead.
            kit::map_rom_bank(c, 4);
            put(c, l.r);
        };
        call.spans = {span_of(l.entry)};
        call.max_interpreted_share = 0.6;
        kit::run_routine_lockstep(image(), call);
    }
}

// One frame of each entry: the share of the instructions run natively.
TEST_F(Bank04Movers, NativeShareOfOneFrameEach) {
    u64 native = 0, interpreted = 0;
    for (u16 entry : {kPlatform, kWander, kWander2, kWander3, kTimed, kTimed2}) {
        SCOPED_TRACE(entry);
        // The kind is picked by address order, which works because both timed entries lie above
        // the wanderer's. State 1 with substate 2 makes the timed mover finish a move, sends the
        // platform left, and leaves the wanderer walking right, as its bit 7 is clear.
        Rec r{.kind = entry == kPlatform ? kPlatformKind : entry >= kTimed ? kTimedKind : kWanderKind, .state = 1, .substate = 2};
        kit::Case k = frame("", entry, r, {});
        const kit::Shared shared = kit::from_rom_bank(4);
        const kit::RoutineRun run = kit::run_checked(image(), kit::call_of(k, shared), shared.check);
        EXPECT_GT(run.counted.native_in(span_of(entry)), 0u);
        native += run.counted.native_total;
        interpreted += run.counted.interpreted;
    }
    // The guard avoids dividing by zero when nothing was counted.
    const double share = native + interpreted ? static_cast<double>(native) / static_cast<double>(native + interpreted) : 0.0;
    std::printf("[ platform, wanderer, timed mover ] %llu native, %llu interpreted: native share %.4f\n",
                static_cast<unsigned long long>(native), static_cast<unsigned long long>(interpreted), share);
    // The combined share is printed and recorded but not compared with a limit here; the loop only
    // demands that each entry ran some native code.
    RecordProperty("native_share", std::to_string(share));
}

}  // namespace
