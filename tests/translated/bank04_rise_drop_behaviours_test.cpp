// Bank 4's rise-and-leap and drop objects (04:5BD4, 04:5C43, with their
// upper copies at 04:7BD4 and 04:7C43) and the wake test they share
// (04:5C78): a box around the object that the first record's position
// must enter; then 0x30 frames of rising with the sway (one pixel up
// every 16th), sound 0x0D and a leap of 2 pixels a frame toward the
// player, or a fall to y low byte 0x70, sound 0x11, and rest. Each case is
// one frame, run translated and interpreted, on record 3.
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

constexpr u16 kRise = 0x5BD4, kRiseCopy = 0x7BD4, kDrop = 0x5C43, kDropCopy = 0x7C43, kWake = 0x5C78;
constexpr u16 kSway = 0x5C3B;  // four signed x offsets, the cartridge's: stand-ins here
const std::vector<u8> kSwayBytes = {0x01, 0x00, 0x03, 0x00, 0xFF, 0xFF, 0xFD, 0xFF};  // +1, +3, -1, -3
constexpr u8 kMadeKind = 0x10;
constexpr u8 kSlot = objects::kSlot;

// Rows for kinds up to 0x10: a RET as the behaviour, the bank-3 RET as the
// set-up routine; every object type uses the counting type handler; the
// sway table.
kit::BuiltImage build() {
    return objects::plain_rows_builder(kMadeKind, 0x6138)
        .patch_at(4, kSway, kSwayBytes, "the sway table")
        .build();
}

const kit::BuiltImage& image() {
    static const kit::BuiltImage img = build();
    return img;
}

const u16 kPlayerX = kit::guest_addr("player_x");
const u16 kChaseTimer = kit::guest_addr("patrol_chase_timer");
const u16 kQueue = kit::guest_addr("sound_effect_queue");

u8 rec(const gb_context* t, int n, int k) { return kit::ram(t, static_cast<u16>(record(n) + k)); }
u16 rec16(const gb_context* t, int n, int k) { return kit::ram16(t, static_cast<u16>(record(n) + k)); }

// Record 3 at (y, x) with state (+12) and param (+13), the vertical
// motion bytes +9..+11; the first record's position at (py, px); the
// player at x 0x0200; no sound queued, no chase.
struct Obj {
    u16 y = 0x0080, x = 0x0100;
    u8 state = 0, param = 0;
    u8 step = 0x00, timer = 0x00, counter = 0x00;
};
void scene(gb_context* c, const Obj& o, u16 py, u16 px) {
    const u8 bytes[16] = {static_cast<u8>(o.y), static_cast<u8>(o.y >> 8), static_cast<u8>(o.x), static_cast<u8>(o.x >> 8),
                          kSlot, 0x00, 0x00, 0x00, 0x10, o.step, o.timer, o.counter, o.state, o.param, 0x08, 0x10};
    objects::live_record(c, 3, bytes);
    kit::bus_write16(c, record(0), py);
    kit::bus_write16(c, static_cast<u16>(record(0) + 2), px);
    kit::bus_write16(c, kPlayerX, 0x0200);
    kit::bus_write(c, kChaseTimer, 0);
    kit::bus_write(c, kQueue, 0);
    kit::map_rom_bank(c, 4);
}

class Bank04RiseDropBehaviours : public kit::TranslatedTest {
protected:
    Bank04RiseDropBehaviours()
        : TranslatedTest(image(),
                         {"rise_and_leap_handler", "drop_on_approach_handler", "behaviour_epilogue", "state_zero_tail",
                          "rise_and_leap_copy", "drop_on_approach_copy", "wake_on_first_record_near"},
                         {"stand_in_cell_lookup"}) {}
};

std::vector<u8> queued(const gb_context* t) {
    std::vector<u8> q;
    for (int k = 0; k < kit::ram(t, kQueue); ++k) q.push_back(kit::ram(t, static_cast<u16>(kQueue + 1 + k)));
    return q;
}

// The wake, through both behaviours in state 0: the first record's point
// in (x - 0x1E, x + 0x1E] and (y - 0x14, y + 0x28] wakes the object
// (state 1 stored, chase timer 1); nothing else moves that frame.
TEST_F(Bank04RiseDropBehaviours, WakeBox) {
    struct W {
        const char* name;
        u16 py, px;
        bool wakes;
    };
    const std::vector<W> points = {
        {"on the object", 0x0080, 0x0100, true},
        {"0x1E left: not", 0x0080, 0x00E2, false},
        {"0x1D left", 0x0080, 0x00E3, true},
        {"0x1E right", 0x0080, 0x011E, true},
        {"0x1F right: not", 0x0080, 0x011F, false},
        {"0x14 above: not", 0x006C, 0x0100, false},
        {"0x13 above", 0x006D, 0x0100, true},
        {"0x28 below", 0x00A8, 0x0100, true},
        {"0x29 below: not", 0x00A9, 0x0100, false},
        {"x in, y 0x0180: not", 0x0180, 0x0100, false},
    };
    std::vector<kit::Case> cases;
    for (u16 entry : {kRise, kDrop})
        for (const W& w : points) {
            kit::Case k;
            k.name = std::string(entry == kRise ? "rise: " : "drop: ") + w.name;
            k.entry = entry;
            k.spans = {entry == kRise ? "rise_and_leap_handler" : "drop_on_approach_handler", "state_zero_tail",
                       "wake_on_first_record_near", "behaviour_epilogue"};
            k.max_interpreted_share = 0.6;
            k.setup = [w](gb_context* c) { scene(c, Obj{}, w.py, w.px); };
            k.check = [w, entry](gb_context* t) {
                EXPECT_EQ(rec(t, 3, 12), w.wakes ? 1 : 0);
                EXPECT_EQ(kit::ram(t, kChaseTimer), w.wakes ? 1 : 0);
                EXPECT_EQ(rec16(t, 3, 0), 0x0080);
                EXPECT_EQ(rec16(t, 3, 2), 0x0100);
                EXPECT_EQ(rec(t, 3, 4), kSlot) << "bytes +4, +5 not stored from the box";
                EXPECT_EQ(rec(t, 3, 5), 0x00);
                EXPECT_EQ(kit::ram(t, static_cast<u16>(objects::kTypeCalls + 3)), entry == kRise ? 2 : 1)
                    << "the type handler: the rise's first call and the epilogue's";
                EXPECT_TRUE(queued(t).empty());
            };
            cases.push_back(k);
        }
    // The test alone, on the work area: A = 1 or 0, the box left in
    // 0xFFB0-0xFFB7 (y - 0x14, y + 0x28, x - 0x1E, x + 0x1E), the point in
    // work_position.
    for (bool in : {true, false}) {
        kit::Case k;
        k.name = in ? "the test alone: woken" : "the test alone: not";
        k.entry = kWake;
        k.spans = {"wake_on_first_record_near"};
        k.max_interpreted_share = 0.6;
        k.setup = [in](gb_context* c) {
            scene(c, Obj{}, 0x0090, in ? 0x0010 : 0x0040);
            kit::set_ram16(c, kit::guest_addr("object_x"), 0x0020);
            kit::set_ram16(c, kit::guest_addr("object_y"), 0x0090);
            kit::set_ram(c, kit::guest_addr("object_state"), 0);
        };
        k.check = [in](gb_context* t) {
            EXPECT_EQ(t->a, in ? 1 : 0);
            EXPECT_EQ(kit::ram(t, kit::guest_addr("object_state")), in ? 1 : 0);
            EXPECT_EQ(kit::ram(t, kChaseTimer), in ? 1 : 0);
            const u16 box[4] = {0x007C, 0x00B8, 0x0002, 0x003E};
            for (int b = 0; b < 4; ++b) EXPECT_EQ(kit::ram16(t, static_cast<u16>(0xFFB0 + 2 * b)), box[b]) << b;
            EXPECT_EQ(kit::ram16(t, kit::guest_addr("work_position")), 0x0090);
            EXPECT_EQ(kit::ram16(t, static_cast<u16>(kit::guest_addr("work_position") + 2)), in ? 0x0010 : 0x0040);
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

// The rise (state 1): the count in param one on, a pixel up (low byte
// only) when it reaches a multiple of 16, the sway row count AND 3; at
// 0x30 sound 0x0D, state 2 and the step toward the player (2 left of the
// player, 0xFE at or right of it). The motion bytes +9..+11 are 0x10, 0, 0.
// The leap (state 2 and above): x += the signed step, then the vertical
// motion step with acceleration 2.
struct RiseRow {
    const char* name;
    Obj obj;
    u16 y_after, x_after;
    u8 state_after, param_after;
    bool sound;
};

TEST_F(Bank04RiseDropBehaviours, RiseAndLeap) {
    const std::vector<RiseRow> rows = {
        {"count 0 -> 1: sway +3", {0x0080, 0x0100, 1, 0x00}, 0x0080, 0x0103, 1, 0x01, false},
        {"count 0x0E -> 0x0F: sway -3", {0x0080, 0x0100, 1, 0x0E}, 0x0080, 0x00FD, 1, 0x0F, false},
        {"count 0x0F -> 0x10: a pixel up, sway +1", {0x0080, 0x0100, 1, 0x0F}, 0x007F, 0x0101, 1, 0x10, false},
        {"y 0x0100: only the low byte", {0x0100, 0x0100, 1, 0x0F}, 0x01FF, 0x0101, 1, 0x10, false},
        {"count 0x2F -> 0x30, left of the player: step 2", {0x0080, 0x0100, 1, 0x2F}, 0x007F, 0x0101, 2, 0x02, true},
        {"count 0x2F, at the player after the sway: step 0xFE", {0x0080, 0x01FF, 1, 0x2F}, 0x007F, 0x0200, 2, 0xFE, true},
        {"count 0x2F, right of the player: step 0xFE", {0x0080, 0x0300, 1, 0x2F}, 0x007F, 0x0301, 2, 0xFE, true},
        {"count 0x30 -> 0x31: no second leap start", {0x0080, 0x0100, 1, 0x30}, 0x0080, 0x0103, 1, 0x31, false},
    };
    std::vector<kit::Case> cases;
    for (u16 entry : {kRise, kRiseCopy})
        for (const RiseRow& r : rows) {
            kit::Case k;
            k.name = std::string(entry == kRise ? "" : "copy: ") + r.name;
            k.entry = entry;
            k.spans = {entry == kRise ? "rise_and_leap_handler" : "rise_and_leap_copy"};
            k.max_interpreted_share = 0.6;
            k.setup = [r](gb_context* c) { scene(c, r.obj, 0x0400, 0x0400); };
            k.check = [r](gb_context* t) {
                EXPECT_EQ(rec16(t, 3, 0), r.y_after);
                EXPECT_EQ(rec16(t, 3, 2), r.x_after);
                EXPECT_EQ(rec(t, 3, 12), r.state_after);
                EXPECT_EQ(rec(t, 3, 13), r.param_after);
                EXPECT_EQ(rec(t, 3, 9), 0x10);
                EXPECT_EQ(rec(t, 3, 10), 0x00);
                EXPECT_EQ(rec(t, 3, 11), 0x00);
                EXPECT_EQ(queued(t), r.sound ? std::vector<u8>{0x0D} : std::vector<u8>{});
            };
            cases.push_back(k);
        }
    // The leap: step 2 or 0xFE; the motion step finds the phase rising at
    // speed 0 and turns it to falling (0x20) at speed 0.
    for (u16 entry : {kRise, kRiseCopy})
        for (u8 step : {0x02, 0xFE}) {
            kit::Case k;
            k.name = std::string(entry == kRise ? "" : "copy: ") + "leap with step " + std::to_string(step);
            k.entry = entry;
            k.spans = {entry == kRise ? "rise_and_leap_handler" : "rise_and_leap_copy"};
            k.max_interpreted_share = 0.6;
            k.setup = [step](gb_context* c) { scene(c, Obj{0x0080, 0x0100, 2, step, 0x10, 0x00, 0x00}, 0x0400, 0x0400); };
            k.check = [step](gb_context* t) {
                EXPECT_EQ(rec16(t, 3, 2), step == 0x02 ? 0x0102 : 0x00FE);
                EXPECT_EQ(rec(t, 3, 12), 2);
                EXPECT_EQ(rec(t, 3, 13), step);
                EXPECT_EQ(rec(t, 3, 9), 0x20) << "falling";
                EXPECT_EQ(rec(t, 3, 10), 0x00) << "speed";
                EXPECT_TRUE(queued(t).empty());
            };
            cases.push_back(k);
        }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

// The drop (state 1): the motion step (its first frame starts the fall
// and queues 0x0D); landed once y's low byte is 0x70 or more, whatever
// the high byte: state 2, param 0x14, sound 0x11. State 2 only keeps the
// record.
TEST_F(Bank04RiseDropBehaviours, DropOnApproach) {
    struct D {
        const char* name;
        Obj obj;
        u8 state_after, param_after;
        std::vector<u8> sounds;
    };
    const std::vector<D> rows = {
        {"first fall frame: the fall starts, 0x0D", {0x0040, 0x0100, 1, 0x00, 0x00}, 1, 0x00, {0x0D}},
        {"falling at 0x6F: on", {0x006F, 0x0100, 1, 0x00, 0x20, 0x00, 0x00}, 1, 0x00, {}},
        {"falling at 0x70: landed", {0x0070, 0x0100, 1, 0x00, 0x20, 0x00, 0x00}, 2, 0x14, {0x11}},
        {"falling at 0x016F, high byte set: on", {0x016F, 0x0100, 1, 0x00, 0x20, 0x00, 0x00}, 1, 0x00, {}},
        {"falling at 0x0170, high byte set: landed", {0x0170, 0x0100, 1, 0x00, 0x20, 0x00, 0x00}, 2, 0x14, {0x11}},
        {"landed: the record kept", {0x0070, 0x0100, 2, 0x14, 0x20, 0x05, 0x00}, 2, 0x14, {}},
        {"state 0x80: as landed", {0x0070, 0x0100, 0x80, 0x33, 0x20, 0x05, 0x00}, 0x80, 0x33, {}},
    };
    std::vector<kit::Case> cases;
    for (u16 entry : {kDrop, kDropCopy})
        for (const D& r : rows) {
            kit::Case k;
            k.name = std::string(entry == kDrop ? "" : "copy: ") + r.name;
            k.entry = entry;
            k.spans = {entry == kDrop ? "drop_on_approach_handler" : "drop_on_approach_copy"};
            k.max_interpreted_share = 0.6;
            k.setup = [r](gb_context* c) { scene(c, r.obj, 0x0400, 0x0400); };
            k.check = [r](gb_context* t) {
                EXPECT_EQ(rec(t, 3, 12), r.state_after);
                EXPECT_EQ(rec(t, 3, 13), r.param_after);
                EXPECT_EQ(queued(t), r.sounds);
                const bool still = r.obj.state != 1;
                if (still) {
                    EXPECT_EQ(rec16(t, 3, 0), r.obj.y) << "not moved";
                    EXPECT_EQ(rec(t, 3, 10), r.obj.timer);
                } else {
                    EXPECT_GE(rec16(t, 3, 0), r.obj.y) << "falls";
                }
                EXPECT_EQ(kit::ram(t, static_cast<u16>(objects::kTypeCalls + 3)), 1);
            };
            cases.push_back(k);
        }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

std::string span_of(u16 entry) {
    switch (entry) {
    case kRise: return "rise_and_leap_handler";
    case kRiseCopy: return "rise_and_leap_copy";
    case kDrop: return "drop_on_approach_handler";
    default: return "drop_on_approach_copy";
    }
}

// One frame of each routine from its entry: the share of the instructions
// run natively (the kit's count), each routine's own span among them.
TEST_F(Bank04RiseDropBehaviours, NativeShareOfOneFrameEach) {
    u64 native = 0, interpreted = 0;
    for (u16 entry : {kRise, kRiseCopy, kDrop, kDropCopy}) {
        SCOPED_TRACE(span_of(entry));
        kit::Case k;
        k.entry = entry;
        k.spans = {span_of(entry)};
        k.max_interpreted_share = 0.6;
        k.setup = [](gb_context* c) { scene(c, Obj{0x0080, 0x0100, 1, 0x2F}, 0x0400, 0x0400); };
        const kit::Shared shared = kit::from_rom_bank(4);
        const kit::RoutineRun run = kit::run_checked(image(), kit::call_of(k, shared), shared.check);
        EXPECT_GT(run.counted.native_in(span_of(entry)), 0u);
        native += run.counted.native_total;
        interpreted += run.counted.interpreted;
    }
    const double share = native + interpreted ? static_cast<double>(native) / static_cast<double>(native + interpreted) : 0.0;
    std::printf("[ rise and drop ] %llu native, %llu interpreted: native share %.4f\n", static_cast<unsigned long long>(native),
                static_cast<unsigned long long>(interpreted), share);
    RecordProperty("native_share", std::to_string(share));
}

}  // namespace
