// Bank 4's plain object handlers (04:5ED8-5F8D), the three sequence
// walkers (04:5F8E with its copy at 04:7F8E, 04:5FEC, 04:6027), the
// fixed-height and plain handlers (04:605F, 04:607B, 04:614A), the bare
// RET (04:6138), the lifetime count (04:6139) and the drift up and left
// from 04:60C0 with the object it makes at the top of the view. Each case
// is one frame of the behaviour, run translated and interpreted, on record
// 3 of object_records.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "support/object_behaviour_image.h"
#include "support/routine_cases.h"
#include "support/translated_test.h"

namespace {

using objects::record;

constexpr u16 kPurge = 0x5ED8, kFlag4 = 0x5EEB, kContactOnly = 0x5EFC, kTyped = 0x5F03, kStatic = 0x5F0D,
              kEventStage = 0x5F1A, kSceneDirection = 0x5F77, kWalkerA = 0x5F8E, kWalkerACopy = 0x7F8E,
              kWalkerB = 0x5FEC, kWalkerC = 0x6027, kFixedHeight = 0x605F, kStaticB = 0x607B, kDrift = 0x60C0,
              kBareRet = 0x6138, kLifetime = 0x6139, kStaticC = 0x614A;
constexpr u8 kMadeKind = 0x2C, kMadeType = 0x29;
constexpr u8 kSlot = objects::kSlot;

// Rows for every kind up to 0x2C, the drift's new object: a RET as the
// behaviour, the bank-3 RET as the set-up routine; every object type uses
// the counting type handler.
kit::BuiltImage build() {
    return objects::plain_rows_builder(kMadeKind, 0x6138)
        .build();
}

const kit::BuiltImage& image() {
    static const kit::BuiltImage img = build();
    return img;
}

const u16 kPurgeFlag = kit::guest_addr("purge_objects_flag");
const u16 kEventStageVar = kit::guest_addr("scene_event_stage");
const u16 kSceneNumber = kit::guest_addr("scene_number");
const u16 kSequenceAddress = kit::guest_addr("sequence_address");
const u16 kFrameCounter = kit::guest_addr("frame_counter");
const u16 kPatrolY = kit::guest_addr("patrol_y");
const u16 kCameraY = kit::guest_addr("camera_y");
const u16 kPlayerX = kit::guest_addr("player_x");
const u16 kObjectCounter = kit::guest_addr("object_counter");
const u16 kObjectParam = kit::guest_addr("object_param");

struct Rec {
    u16 y = 0x0080, x = 0x0100;
    u8 script = 0x77, flags = 0x05;
    u8 b9 = 0, b11 = 0, b13 = 0;
};

u8 rec(const gb_context* t, int n, int k) { return kit::ram(t, static_cast<u16>(record(n) + k)); }
u16 rec16(const gb_context* t, int n, int k) { return kit::ram16(t, static_cast<u16>(record(n) + k)); }
u8 slot_status(const gb_context* t) { return kit::ram(t, static_cast<u16>(guest::object_spawn_slots + kSlot)); }
u8 type_calls(const gb_context* t) { return kit::ram(t, static_cast<u16>(objects::kTypeCalls + 3)); }

// Record 3 alone and live; no purge, no event, scene 1, no sequence,
// patrol_y 0, the camera at y 0x0100, the player at x 0x0234.
void scene(gb_context* c, const Rec& r) {
    const u8 bytes[16] = {static_cast<u8>(r.y), static_cast<u8>(r.y >> 8), static_cast<u8>(r.x), static_cast<u8>(r.x >> 8),
                          kSlot, 0x00, r.script, r.flags, 0x10, r.b9, 0x00, r.b11, 0x00, r.b13, 0x08, 0x10};
    objects::live_record(c, 3, bytes);
    kit::bus_write(c, kPurgeFlag, 0);
    kit::bus_write(c, kEventStageVar, 0);
    kit::bus_write(c, kSceneNumber, 1);
    kit::bus_write16(c, kSequenceAddress, 0x0000);
    kit::bus_write(c, kFrameCounter, 0x00);
    kit::bus_write16(c, kPatrolY, 0x0000);
    kit::bus_write16(c, kCameraY, 0x0100);
    kit::bus_write16(c, kPlayerX, 0x0234);
    kit::map_rom_bank(c, 4);
}

class Bank04PlainWalkerHandlers : public kit::TranslatedTest {
protected:
    Bank04PlainWalkerHandlers()
        : TranslatedTest(image(),
                         {"purge_flag_handler", "flag4_static_handler", "contact_test_only_handler", "typed_static_handler",
                          "static_object_handler", "event_stage_removal_handler", "scene_direction_handler",
                          "sequence_walker_a", "sequence_walker_a_copy", "sequence_walker_b", "sequence_walker_c",
                          "fixed_height_handler", "static_object_handler_b", "drift_up_left_handler", "bare_ret",
                          "lifetime_count_handler", "static_object_handler_c"},
                         {"stand_in_cell_lookup"}) {}
};

std::string span_of(u16 entry) {
    switch (entry) {
    case kPurge: return "purge_flag_handler";
    case kFlag4: return "flag4_static_handler";
    case kContactOnly: return "contact_test_only_handler";
    case kTyped: return "typed_static_handler";
    case kStatic: return "static_object_handler";
    case kEventStage: return "event_stage_removal_handler";
    case kSceneDirection: return "scene_direction_handler";
    case kWalkerA: return "sequence_walker_a";
    case kWalkerACopy: return "sequence_walker_a_copy";
    case kWalkerB: return "sequence_walker_b";
    case kWalkerC: return "sequence_walker_c";
    case kFixedHeight: return "fixed_height_handler";
    case kStaticB: return "static_object_handler_b";
    case kDrift: return "drift_up_left_handler";
    case kBareRet: return "bare_ret";
    case kLifetime: return "lifetime_count_handler";
    case kStaticC: return "static_object_handler_c";
    default: return "";
    }
}

// The outcome of a frame on record 3: where it stands, its script and
// direction bytes, whether it is still live, its spawn slot's status, the
// type handler's calls.
struct Outcome {
    u16 y, x;
    u8 script, flags;
    bool live;
    u8 status;
    u8 typed;
};

struct Row {
    const char* name;
    u16 entry;
    Rec rec;
    std::function<void(gb_context*)> extra;  // after the scene
    Outcome want;
};

void run_rows(const std::vector<Row>& rows) {
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = r.entry;
        k.spans = {span_of(r.entry)};
        k.max_interpreted_share = 0.6;  // the home services' far calls return through the interpreter
        k.setup = [r](gb_context* c) {
            scene(c, r.rec);
            if (r.extra) r.extra(c);
        };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(rec16(t, 3, 0), r.want.y);
            EXPECT_EQ(rec16(t, 3, 2), r.want.x);
            EXPECT_EQ(rec(t, 3, 6), r.want.script);
            EXPECT_EQ(rec(t, 3, 7), r.want.flags);
            EXPECT_EQ(rec(t, 3, 4), r.want.live ? kSlot : 0xFD);
            EXPECT_EQ(slot_status(t), r.want.status);
            EXPECT_EQ(type_calls(t), r.want.typed);
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

const auto set = [](u16 addr, u8 value) { return [addr, value](gb_context* c) { kit::bus_write(c, addr, value); }; };

// The work area load/store is seen through a record byte the routine does
// not touch: an object moved to x 0x7F7F in the record lies outside the
// window, so the despawn check frees it (status 0).
TEST_F(Bank04PlainWalkerHandlers, PlainHandlers) {
    const Rec out{0x0080, 0x7F7F};
    const std::vector<Row> rows = {
        {"purge: flag 0, the object stays", kPurge, {}, {}, {0x0080, 0x0100, 0x77, 0x05, true, 0xFF, 0}},
        {"purge: flag 1, y 0x1F1F, freed", kPurge, {}, set(kPurgeFlag, 1), {0x1F1F, 0x0100, 0x77, 0x05, false, 0x00, 0}},
        {"purge: flag 0x80", kPurge, {}, set(kPurgeFlag, 0x80), {0x1F1F, 0x0100, 0x77, 0x05, false, 0x00, 0}},
        {"purge: flag 0, outside: freed by the check", kPurge, out, {}, {0x0080, 0x7F7F, 0x77, 0x05, false, 0x00, 0}},
        {"flag 4: from 5", kFlag4, {}, {}, {0x0080, 0x0100, 0x77, 0x04, true, 0xFF, 0}},
        {"flag 4: from 0, outside", kFlag4, {0x0080, 0x7F7F, 0x77, 0x00}, {}, {0x0080, 0x7F7F, 0x77, 0x04, false, 0x00, 0}},
        {"contact only", kContactOnly, {}, {}, {0x0080, 0x0100, 0x77, 0x05, true, 0xFF, 0}},
        {"contact only, outside", kContactOnly, out, {}, {0x0080, 0x7F7F, 0x77, 0x05, false, 0x00, 0}},
        {"typed: the type handler once", kTyped, {}, {}, {0x0080, 0x0100, 0x77, 0x05, true, 0xFF, 1}},
        {"static", kStatic, {}, {}, {0x0080, 0x0100, 0x77, 0x05, true, 0xFF, 0}},
        {"static, outside", kStatic, out, {}, {0x0080, 0x7F7F, 0x77, 0x05, false, 0x00, 0}},
        {"static b, outside", kStaticB, out, {}, {0x0080, 0x7F7F, 0x77, 0x05, false, 0x00, 0}},
        {"static c, outside", kStaticC, out, {}, {0x0080, 0x7F7F, 0x77, 0x05, false, 0x00, 0}},
        {"event stage 0: as static", kEventStage, {}, {}, {0x0080, 0x0100, 0x77, 0x05, true, 0xFF, 0}},
        {"event stage 1: gone for good", kEventStage, {}, set(kEventStageVar, 1), {0x0080, 0x0100, 0x77, 0x05, false, 0xF9, 0}},
        {"event stage 2, outside: gone for good, not by the check", kEventStage, out, set(kEventStageVar, 2),
         {0x0080, 0x7F7F, 0x77, 0x05, false, 0xF9, 0}},
        {"scene 0: the direction as loaded", kSceneDirection, {}, set(kSceneNumber, 0), {0x0080, 0x0100, 0x77, 0x05, true, 0xFF, 0}},
        {"scene 1: direction 1", kSceneDirection, {}, {}, {0x0080, 0x0100, 0x77, 0x01, true, 0xFF, 0}},
        {"scene 0x80: direction 1", kSceneDirection, {}, set(kSceneNumber, 0x80), {0x0080, 0x0100, 0x77, 0x01, true, 0xFF, 0}},
        {"bare RET: nothing", kBareRet, out, {}, {0x0080, 0x7F7F, 0x77, 0x05, true, 0xFF, 0}},
        {"fixed height: patrol_y high 0, y as loaded", kFixedHeight, {0x0123}, set(kPatrolY, 0x7F),
         {0x0123, 0x0100, 0x77, 0x05, true, 0xFF, 0}},
        {"fixed height: patrol_y high 1, y 0x0062", kFixedHeight, {0x0123}, set(static_cast<u16>(kPatrolY + 1), 1),
         {0x0062, 0x0100, 0x77, 0x05, true, 0xFF, 0}},
    };
    run_rows(rows);
}

// The walkers: sequence_address compared in full; walker a steps its
// script byte on frames whose frame_counter AND 7 is 0 (6 becomes 4).
TEST_F(Bank04PlainWalkerHandlers, SequenceWalkers) {
    const auto seq = [](u16 s, u8 frame = 0) {
        return [s, frame](gb_context* c) {
            kit::bus_write16(c, kSequenceAddress, s);
            kit::bus_write(c, kFrameCounter, frame);
        };
    };
    std::vector<Row> rows;
    for (u16 a : {kWalkerA, kWalkerACopy}) {
        const std::vector<Row> part = {
            {"a: its sequence, a step frame: 0x77 + 1", a, {}, seq(0x2DF5), {0x0080, 0x0101, 0x78, 0x01, true, 0xFF, 0}},
            {"a: script 5 becomes 4", a, {0x0080, 0x0100, 0x05}, seq(0x2DF5, 0x08), {0x0080, 0x0101, 0x04, 0x01, true, 0xFF, 0}},
            {"a: script 0 becomes 1", a, {0x0080, 0x0100, 0x00}, seq(0x2DF5, 0xF0), {0x0080, 0x0101, 0x01, 0x01, true, 0xFF, 0}},
            {"a: script 7 becomes 8", a, {0x0080, 0x0100, 0x07}, seq(0x2DF5), {0x0080, 0x0101, 0x08, 0x01, true, 0xFF, 0}},
            {"a: script 0xFF becomes 0", a, {0x0080, 0x0100, 0xFF}, seq(0x2DF5), {0x0080, 0x0101, 0x00, 0x01, true, 0xFF, 0}},
            {"a: not a step frame, x on still", a, {0x0080, 0x00FF, 0x05}, seq(0x2DF5, 0x01),
             {0x0080, 0x0100, 0x05, 0x01, true, 0xFF, 0}},
            {"a: frame 4 no step", a, {0x0080, 0x0100, 0x05}, seq(0x2DF5, 0x04), {0x0080, 0x0101, 0x05, 0x01, true, 0xFF, 0}},
            {"a: 0x2DF6 stands with 4", a, {0x0080, 0x0100, 0x05, 0x00}, seq(0x2DF6), {0x0080, 0x0100, 0x04, 0x00, true, 0xFF, 0}},
            {"a: 0x2EF5 stands", a, {0x0080, 0x0100, 0x05, 0x00}, seq(0x2EF5), {0x0080, 0x0100, 0x04, 0x00, true, 0xFF, 0}},
            {"a: 0xF52D stands", a, {}, seq(0xF52D), {0x0080, 0x0100, 0x04, 0x05, true, 0xFF, 0}},
        };
        rows.insert(rows.end(), part.begin(), part.end());
    }
    const std::vector<Row> others = {
        {"b: 0x2E02, one left, the type handler", kWalkerB, {}, seq(0x2E02), {0x0080, 0x00FF, 0x77, 0x00, true, 0xFF, 1}},
        {"b: 0x2E02 from x 0x0000", kWalkerB, {0x0080, 0x0000}, seq(0x2E02), {0x0080, 0xFFFF, 0x77, 0x00, true, 0xFF, 1}},
        {"b: 0x2E03 stands right with 1", kWalkerB, {}, seq(0x2E03), {0x0080, 0x0100, 0x01, 0x01, true, 0xFF, 0}},
        {"b: 0x2F02 stands", kWalkerB, {}, seq(0x2F02), {0x0080, 0x0100, 0x01, 0x01, true, 0xFF, 0}},
        {"c: 0x2DD0, one right", kWalkerC, {0x0080, 0x00FF}, seq(0x2DD0), {0x0080, 0x0100, 0x77, 0x01, true, 0xFF, 1}},
        {"c: 0x2DD1 stands with 1, direction kept", kWalkerC, {}, seq(0x2DD1), {0x0080, 0x0100, 0x01, 0x05, true, 0xFF, 0}},
        {"c: 0x2CD0 stands", kWalkerC, {0x0080, 0x0100, 0x77, 0x00}, seq(0x2CD0), {0x0080, 0x0100, 0x01, 0x00, true, 0xFF, 0}},
    };
    rows.insert(rows.end(), others.begin(), others.end());
    run_rows(rows);
}

// The lifetime count in record byte +9: stored while the new count is
// below 0x14, else the object goes for good (the count not stored).
TEST_F(Bank04PlainWalkerHandlers, LifetimeCount) {
    struct L {
        u8 before;
        bool removed;
    };
    std::vector<kit::Case> cases;
    for (const L& l : std::vector<L>{{0x00, false}, {0x12, false}, {0x13, true}, {0x20, true}, {0xFF, false}, {0x14, true}}) {
        kit::Case k;
        k.name = "byte +9 = " + std::to_string(l.before);
        k.entry = kLifetime;
        k.spans = {"lifetime_count_handler"};
        k.max_interpreted_share = 0.6;
        k.setup = [l](gb_context* c) { scene(c, Rec{0x0080, 0x0100, 0x77, 0x05, l.before}); };
        k.check = [l](gb_context* t) {
            EXPECT_EQ(rec(t, 3, 4), l.removed ? 0xFD : kSlot);
            EXPECT_EQ(slot_status(t), l.removed ? 0xF9 : 0xFF);
            EXPECT_EQ(rec(t, 3, 9), l.removed ? l.before : static_cast<u8>(l.before + 1));
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

// The drift from 0x60C0 with A = the x accumulator: x less A's high
// nibble, object_param its low nibble; object_counter + 0x19, its high
// nibble off y, its low nibble kept. At the left edge or up to 16 pixels
// above the camera it goes for good and an object of kind 0x2C, type 0x29
// is made at camera y + 8 and player_x (in record 0, the first free).
struct DriftRow {
    const char* name;
    u8 a;
    u16 y, x;
    u8 counter;
    u16 y_after, x_after;
    u8 counter_after;
    bool replaced;
    bool outside = false;  // kept, but outside the active window (x 0xC8 past it): freed by the despawn check
};

TEST_F(Bank04PlainWalkerHandlers, DriftUpAndLeft) {
    // The camera at y 0x0100.
    const std::vector<DriftRow> rows = {
        {"A 0x35: x - 3, fraction 5; 0x07 + 0x19: y - 2", 0x35, 0x0180, 0x0100, 0x07, 0x017E, 0x00FD, 0x00, false},
        {"0x06 + 0x19: y - 1, fraction 0x0F", 0x00, 0x0180, 0x0100, 0x06, 0x017F, 0x0100, 0x0F, false},
        {"0xF0 + 0x19: no y step, 0x09", 0xF0, 0x0180, 0x0100, 0xF0, 0x0180, 0x00F1, 0x09, false},
        {"x 0xFFF8: the left edge", 0x00, 0x0180, 0xFFF8, 0x00, 0, 0, 0x09, true},
        {"x 0xFFF0 after the step: the left edge", 0x10, 0x0180, 0xFFF1, 0x00, 0, 0, 0x09, true},
        {"x 0xFFEF after the step: kept", 0x10, 0x0180, 0xFFF0, 0x00, 0x017F, 0xFFEF, 0x09, false},
        {"x 0xFF00: the top decides, kept", 0x00, 0x0180, 0xFF00, 0x00, 0x017F, 0xFF00, 0x09, false, true},
        {"x 0x7FF8: no left edge", 0x00, 0x0180, 0x7FF8, 0x00, 0x017F, 0x7FF8, 0x09, false, true},
        {"y 10 above the top: replaced", 0x00, 0x00F7, 0x0100, 0x00, 0, 0, 0x09, true},
        {"y 16 above the top: replaced", 0x00, 0x00F1, 0x0100, 0x00, 0, 0, 0x09, true},
        {"y 17 above the top: kept", 0x00, 0x00F0, 0x0100, 0x00, 0x00EF, 0x0100, 0x09, false},
        {"y 20 above the top: kept", 0x00, 0x00ED, 0x0100, 0x00, 0x00EC, 0x0100, 0x09, false},
        {"y at the top: kept", 0x00, 0x0101, 0x0100, 0x00, 0x0100, 0x0100, 0x09, false},
    };
    std::vector<kit::Case> cases;
    for (const DriftRow& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = kDrift;
        k.spans = {"drift_up_left_handler"};
        k.max_interpreted_share = 0.6;
        k.setup = [r](gb_context* c) {
            scene(c, Rec{r.y, r.x, 0x77, 0x05, 0, r.counter, 0x0E});
            // The head's work: the record in the work area, A formed.
            kit::set_ram16(c, kit::guest_addr("object_y"), r.y);
            kit::set_ram16(c, kit::guest_addr("object_x"), r.x);
            kit::set_ram(c, kObjectCounter, r.counter);
            kit::set_ram(c, kObjectParam, 0x0E);
            kit::set_ram(c, kit::guest_addr("object_direction_flag"), 0x05);
            kit::set_ram(c, kit::guest_addr("script_step"), 0);
            c->a = r.a;
        };
        k.check = [r](gb_context* t) {
            if (!r.replaced) {
                EXPECT_EQ(rec(t, 3, 4), r.outside ? 0xFD : kSlot);
                EXPECT_EQ(slot_status(t), r.outside ? 0x00 : 0xFF);
                EXPECT_EQ(rec16(t, 3, 0), r.y_after);
                EXPECT_EQ(rec16(t, 3, 2), r.x_after);
                EXPECT_EQ(rec(t, 3, 11), r.counter_after);
                EXPECT_EQ(rec(t, 3, 13), r.a & 0x0F);
                EXPECT_EQ(rec(t, 0, 4), 0xFD) << "nothing made";
                return;
            }
            EXPECT_EQ(rec(t, 3, 4), 0xFD);
            EXPECT_EQ(slot_status(t), 0xF9);
            EXPECT_EQ(rec16(t, 3, 0), r.y) << "the record not stored";
            EXPECT_EQ(rec16(t, 3, 2), r.x);
            EXPECT_NE(rec(t, 0, 4), 0xFD) << "an object made";
            EXPECT_EQ(rec16(t, 0, 0), 0x0108) << "camera y + 8";
            EXPECT_EQ(rec16(t, 0, 2), 0x0234) << "player_x";
            EXPECT_EQ(rec(t, 0, 5), kMadeType);
            EXPECT_EQ(rec(t, 0, 8), kMadeKind);
            EXPECT_EQ(kit::ram(t, kObjectCounter), r.counter_after);
            EXPECT_EQ(kit::ram(t, kObjectParam), r.a & 0x0F);
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

// One frame of each routine from its entry: the share of the instructions
// run natively (the kit's count), each routine's own span among them.
TEST_F(Bank04PlainWalkerHandlers, NativeShareOfOneFrameEach) {
    u64 native = 0, interpreted = 0;
    for (u16 entry : {kPurge, kFlag4, kContactOnly, kTyped, kStatic, kEventStage, kSceneDirection, kWalkerA, kWalkerACopy, kWalkerB, kWalkerC, kFixedHeight, kStaticB, kBareRet, kLifetime, kStaticC}) {
        SCOPED_TRACE(span_of(entry));
        kit::Case k;
        k.entry = entry;
        k.spans = {span_of(entry)};
        k.max_interpreted_share = 0.6;
        k.setup = [](gb_context* c) { scene(c, Rec{}); };
        const kit::Shared shared = kit::from_rom_bank(4);
        const kit::RoutineRun run = kit::run_checked(image(), kit::call_of(k, shared), shared.check);
        EXPECT_GT(run.counted.native_in(span_of(entry)), 0u);
        native += run.counted.native_total;
        interpreted += run.counted.interpreted;
    }
    const double share = native + interpreted ? static_cast<double>(native) / static_cast<double>(native + interpreted) : 0.0;
    std::printf("[ plain and walker handlers ] %llu native, %llu interpreted: native share %.4f\n", static_cast<unsigned long long>(native),
                static_cast<unsigned long long>(interpreted), share);
    RecordProperty("native_share", std::to_string(share));
}

}  // namespace
