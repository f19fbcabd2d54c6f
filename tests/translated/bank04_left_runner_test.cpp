// The left runner 04:4B43 and the same routine entered in the bank's copy
// at 04:6B43: one frame per row from either entry at the edges it draws
// (even and odd frames, the blocking cell 0x14 pixels to the left at both
// ends of blocking_tile_range, the player's height followed in states 0-2
// only, the strike and the near test with test_box kept, the countdown),
// and its stories through the home bank's object scan in lockstep, with
// behaviour rows naming 0x4B43 and 0x6B43: a strike leads through states
// 3 and 4 to state 5 with object_flags bit 2 set, the player coming near
// to state 1 and on to state 5.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/home_bank_image.h"
#include "support/native_count.h"
#include "support/object_behaviour_image.h"
#include "support/object_scan_pair.h"
#include "support/routine_cases.h"
#include "support/translated_test.h"

namespace {

using objects::cell;
using objects::kSlot;
using objects::record;

constexpr int kN = 3;
constexpr u16 kLower = 0x4B43, kCopy = 0x6B43;
enum Kind : u8 { kLowerKind, kCopyKind, kKinds };
constexpr u16 kRoutines[kKinds] = {kLower, kCopy};
constexpr u8 kType = 0x02;
constexpr u8 kLowest = 0x30, kHighest = 0x35;  // blocking_tile_range

const u16 kPlayerX = kit::guest_addr("player_x");
const u16 kPlayerY = kit::guest_addr("player_y");
const u16 kAnimStep = kit::guest_addr("anim_step");
const u16 kActionFlags = kit::guest_addr("player_action_flags");
const u16 kFrameCounter = kit::guest_addr("frame_counter");
const u16 kBlocking = kit::guest_addr("blocking_tile_range");
const u16 kTestBox = kit::guest_addr("test_box");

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
    std::vector<u8> type_record(0x10, 0);
    type_record[0x0C] = objects::kTypeHandler & 0xFF;
    type_record[0x0D] = objects::kTypeHandler >> 8;
    std::vector<u8> types;
    for (int k = 0; k <= kType; ++k) {
        types.push_back(objects::kTypeRecord & 0xFF);
        types.push_back(objects::kTypeRecord >> 8);
    }
    return home_bank::builder()
        .with_listing(home_bank::kCellProbes)
        .without_stand_in(home_bank::kCellLookup)
        .stand_ins({kit::fixture("object_behaviour_stand_ins.sm83")})
        .patch_at(3, kit::guest_addr("behaviour_class_table"), rows, "behaviour rows")
        .patch("object_type_table", types)
        .patch_at(1, objects::kTypeRecord, type_record, "the object type record")
        .build();
}

const kit::BuiltImage& image() {
    static const kit::BuiltImage img = build();
    return img;
}

u8 rec(const gb_context* t, int k) { return kit::ram(t, static_cast<u16>(record(kN) + k)); }
u16 rec16(const gb_context* t, int k) { return kit::ram16(t, static_cast<u16>(record(kN) + k)); }

// test_box before the frame; 0xFFB4 and 0xFFB6 are the work copies of the
// record's type and slot from the record load on.
constexpr u8 kBoxBefore[8] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88};
void expect_test_box_kept(const gb_context* t, const char* what) {
    for (int k = 0; k < 8; ++k) {
        const u8 want = k == 4 ? kType : k == 6 ? kSlot : kBoxBefore[k];
        EXPECT_EQ(kit::ram(t, static_cast<u16>(kTestBox + k)), want) << what << ": test_box + " << k;
    }
}

// Record 3 and the world around it: the object at (0x0100, 0x0080) on the
// small map of empty cells, blocking cells 0x30-0x35; the player at its
// height, far to the right and not striking.
struct World {
    u8 kind = kLowerKind;
    u16 x = 0x0100, y = 0x0080;
    u8 flags = 0x02, step = 0, timer = 5;
    u8 frame = 0x00;
    u16 player_x = 0x0400, player_y = 0x0080;
    bool striking = false;
    u8 action = 0x01;
    int blocking_cell = -1;  // the cell 0x14 pixels left of x - 1, at y
};

void put(gb_context* c, const World& w) {
    const u8 bytes[16] = {static_cast<u8>(w.y), static_cast<u8>(w.y >> 8), static_cast<u8>(w.x), static_cast<u8>(w.x >> 8),
                          kSlot, kType, 0x77, w.flags, w.kind, w.step, w.timer, 0x0C, 0x0D, 0x0E, 0x08, 0x10};
    objects::live_record(c, kN, bytes);
    for (int m = 0; m < 8; ++m)
        if (m != kN)
            for (int k = 9; k < 14; ++k) kit::bus_write(c, static_cast<u16>(record(m) + k), 0);
    objects::small_map(c, 0x00);
    if (w.blocking_cell >= 0) {
        const u16 probe_x = static_cast<u16>(w.x - 1 - 0x14);
        kit::bus_write(c, cell(probe_x >> 4, w.y >> 4), static_cast<u8>(w.blocking_cell));
    }
    kit::bus_write(c, kBlocking, kLowest);
    kit::bus_write(c, static_cast<u16>(kBlocking + 1), kHighest);
    kit::bus_write(c, kFrameCounter, w.frame);
    kit::bus_write16(c, kPlayerX, w.player_x);
    kit::bus_write16(c, kPlayerY, w.player_y);
    kit::bus_write(c, kAnimStep, w.striking ? 0x20 : 0x00);
    kit::bus_write(c, kActionFlags, w.action);
    for (int k = 0; k < 8; ++k) kit::bus_write(c, static_cast<u16>(kTestBox + k), kBoxBefore[k]);
    kit::bus_write16(c, guest::camera_x, 0);
    kit::bus_write(c, kit::guest_addr("object_scan_only_type"), 0);
    kit::bus_write(c, kit::guest_addr("object_scan_skip_type"), 0);
}

class Bank04LeftRunner : public kit::TranslatedTest {
protected:
    Bank04LeftRunner()
        : TranslatedTest(image(), {"left_runner_object_behaviour", "left_runner_strike_change", "left_runner_states",
                                   "left_runner_near_test", "left_runner_copy", "left_runner_strike_change_copy",
                                   "left_runner_states_copy"},
                         {"stand_in_cell_lookup"}) {}
};

// What one frame leaves in the record.
struct After {
    u16 x, y;
    u8 flags, step, timer;
};

struct Row {
    const char* name;
    World w;
    After want;
    std::vector<std::string> spans;  // besides the state step's
};

// Each row from both entries; the lower entry's first instructions run in
// the interpreter, the copy's natively.
void run_rows(const std::vector<Row>& rows) {
    std::vector<kit::Case> cases;
    for (u16 entry : {kLower, kCopy})
        for (const Row& r : rows) {
            kit::Case k;
            k.name = std::string(entry == kLower ? "lower: " : "copy: ") + r.name;
            k.entry = entry;
            k.setup = [r](gb_context* c) { put(c, r.w); };
            k.check = [r](gb_context* t) {
                EXPECT_EQ(rec16(t, 2), r.want.x) << "x";
                EXPECT_EQ(rec16(t, 0), r.want.y) << "y";
                EXPECT_EQ(rec(t, 7), r.want.flags) << "object_flags";
                EXPECT_EQ(rec(t, 9), r.want.step) << "script_step";
                EXPECT_EQ(rec(t, 10), r.want.timer) << "object_timer";
                EXPECT_EQ(rec(t, 4), kSlot) << "still live";
                EXPECT_EQ(rec(t, 11), 0x0C);
                expect_test_box_kept(t, "after the frame");
            };
            k.spans = {"left_runner_near_test", "load_object_record", "store_object_record"};
            if (entry == kCopy) k.spans.push_back("left_runner_copy");
            // From the copy, states 3 and above leave it at its JP NC (0x6B9C)
            // for the lower code.
            const bool in_copy = entry == kCopy && r.w.step < 3;
            for (const std::string& s : r.spans) k.spans.push_back(in_copy && s == "left_runner_strike_change" ? s + "_copy" : s);
            k.max_interpreted_share = entry == kLower ? 0.6 : 0.3;
            cases.push_back(k);
        }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

// Walking frames: one pixel left with object_flags = 1, unless the cell
// 0x14 pixels left of the new x lies in blocking_tile_range (both ends
// included); odd frames leave x and the flags.
TEST_F(Bank04LeftRunner, WalksLeftOnEvenFramesUntilBlocked) {
    auto w = [](u8 frame, int blocking) {
        World v;
        v.frame = frame;
        v.blocking_cell = blocking;
        return v;
    };
    const std::vector<Row> rows = {
        {"frame 0: one left", w(0x00, -1), {0x00FF, 0x0080, 0x01, 0, 5}, {}},
        {"frame 2 (frame & 3 not 0): one left", w(0x02, -1), {0x00FF, 0x0080, 0x01, 0, 5}, {}},
        {"frame 1: no walk", w(0x01, -1), {0x0100, 0x0080, 0x02, 0, 5}, {}},
        {"frame 3: no walk", w(0x03, -1), {0x0100, 0x0080, 0x02, 0, 5}, {}},
        {"the lowest blocking cell: stays", w(0x00, kLowest), {0x0100, 0x0080, 0x01, 0, 5}, {}},
        {"the highest blocking cell: stays", w(0x00, kHighest), {0x0100, 0x0080, 0x01, 0, 5}, {}},
        {"a cell below the range: walks", w(0x00, kLowest - 1), {0x00FF, 0x0080, 0x01, 0, 5}, {}},
        {"a cell above the range: walks", w(0x00, kHighest + 1), {0x00FF, 0x0080, 0x01, 0, 5}, {}},
        {"odd frame: the blocking cell is not looked at", w(0x01, kLowest), {0x0100, 0x0080, 0x02, 0, 5}, {}},
    };
    run_rows(rows);
    // x 0x0200 borrows from the high byte: 0x01FF, and back across it with a block.
    World low = w(0x00, -1);
    low.x = 0x0200;
    World blocked = w(0x00, kLowest);
    blocked.x = 0x0200;
    run_rows({{"x 0x0200: borrows", low, {0x01FF, 0x0080, 0x01, 0, 5}, {}},
              {"x 0x0200 blocked: back across the high byte", blocked, {0x0200, 0x0080, 0x01, 0, 5}, {}}});
}

// The player 0x10 pixels higher: states 0-2 step y towards it on even
// frames, states 3-5 (and any state above 5) don't; states 1-4 count down,
// state 5 sets object_flags bit 2, a state above 5 counts on.
TEST_F(Bank04LeftRunner, FollowsTheHeightInStatesZeroToTwoOnly) {
    auto w = [](u8 step, u8 timer, u8 frame) {
        World v;
        v.step = step;
        v.timer = timer;
        v.frame = frame;
        v.player_y = 0x0070;
        return v;
    };
    const std::vector<Row> rows = {
        {"state 0: up", w(0, 5, 0x00), {0x00FF, 0x007F, 0x01, 0, 5}, {}},
        {"state 0, odd frame: no step", w(0, 5, 0x01), {0x0100, 0x0080, 0x02, 0, 5}, {}},
        {"state 1: up, counts down", w(1, 5, 0x00), {0x00FF, 0x007F, 0x01, 1, 4}, {}},
        {"state 2: up, timer 1: state 3", w(2, 1, 0x00), {0x00FF, 0x007F, 0x01, 3, 0x12}, {}},
        {"state 3: stays", w(3, 5, 0x00), {0x00FF, 0x0080, 0x01, 3, 4}, {}},
        {"state 4, timer 1: state 5", w(4, 1, 0x00), {0x00FF, 0x0080, 0x01, 5, 0x12}, {}},
        {"state 5: stays, bit 2", w(5, 5, 0x00), {0x00FF, 0x0080, 0x05, 5, 5}, {}},
        {"state 5, odd frame: bit 2 on the flags as they were", w(5, 5, 0x01), {0x0100, 0x0080, 0x06, 5, 5}, {}},
        {"state 6, timer 1: state 7, no step", w(6, 1, 0x00), {0x00FF, 0x0080, 0x01, 7, 0x12}, {}},
    };
    run_rows(rows);
}

// The strike: step 2 with player_action_flags 1 and the point (player_x +
// 0x32, player_y) within 0x14 of the object; states 0-2 go to 2 with
// timer 1, which the same frame counts into state 3; other states stay.
// test_box is kept around the test. Odd frames: x stays 0x0100.
TEST_F(Bank04LeftRunner, StrikeLeadsToStateThree) {
    auto w = [](u8 step, u8 timer, u16 player_x, u8 action = 0x01) {
        World v;
        v.step = step;
        v.timer = timer;
        v.frame = 0x01;
        v.striking = true;
        v.action = action;
        v.player_x = player_x;
        return v;
    };
    const std::vector<std::string> change = {"left_runner_strike_change"};
    const std::vector<Row> rows = {
        {"state 0 struck (and near): state 3", w(0, 5, 0x00CE), {0x0100, 0x0080, 0x02, 3, 0x12}, change},
        {"state 1 struck: state 3", w(1, 9, 0x00CE), {0x0100, 0x0080, 0x02, 3, 0x12}, change},
        {"state 2 struck: state 3", w(2, 9, 0x00CE), {0x0100, 0x0080, 0x02, 3, 0x12}, change},
        {"state 3 struck: counts down only", w(3, 9, 0x00CE), {0x0100, 0x0080, 0x02, 3, 8}, change},
        {"state 5 struck: no change", w(5, 9, 0x00CE), {0x0100, 0x0080, 0x06, 5, 9}, change},
        {"state 1, the point on the box's minimum: counts down", w(1, 9, 0x00BA), {0x0100, 0x0080, 0x02, 1, 8}, {}},
        {"state 1, the point on the box's maximum: state 3", w(1, 9, 0x00E2), {0x0100, 0x0080, 0x02, 3, 0x12}, change},
        {"state 1, player_action_flags 3: counts down", w(1, 9, 0x00CE, 0x03), {0x0100, 0x0080, 0x02, 1, 8}, {}},
    };
    run_rows(rows);
}

// The near test in state 0: the object's x in (player_x - 0x32, player_x +
// 0x32] and y in (player_y - 0x1E, player_y + 0x14] wakes it (state 1,
// timer 0x12); test_box is kept on both outcomes. Odd frames.
TEST_F(Bank04LeftRunner, NearTestBounds) {
    auto w = [](u16 player_x, u16 player_y) {
        World v;
        v.frame = 0x01;
        v.player_x = player_x;
        v.player_y = player_y;
        return v;
    };
    const After woken{0x0100, 0x0080, 0x02, 1, 0x12}, asleep{0x0100, 0x0080, 0x02, 0, 5};
    const std::vector<Row> rows = {
        {"x = player_x + 0x32: near", w(0x00CE, 0x0080), woken, {}},
        {"x = player_x - 0x32: not near", w(0x0132, 0x0080), asleep, {}},
        {"x = player_x - 0x31: near", w(0x0131, 0x0080), woken, {}},
        {"x = player_x + 0x33: not near", w(0x00CD, 0x0080), asleep, {}},
        {"y = player_y + 0x14: near", w(0x0100, 0x006C), woken, {}},
        {"y = player_y + 0x15: not near", w(0x0100, 0x006B), asleep, {}},
        {"y = player_y - 0x1E: not near", w(0x0100, 0x009E), asleep, {}},
        {"y = player_y - 0x1D: near", w(0x0100, 0x009D), woken, {}},
    };
    run_rows(rows);
}

// Both machines through the object scan with record 3 of the given kind.
class ScanPair : public objects::ScanPair {
public:
    explicit ScanPair(const World& w) : objects::ScanPair(image().bytes, [w](gb_context* c) { put(c, w); }) {}
};

// The routine's spans that run natively on every frame from either entry
// (the copy's state step leads into the lower one only for state 5).
std::vector<const char*> native_spans(u8 kind) {
    if (kind == kLowerKind) return {"left_runner_object_behaviour", "left_runner_states", "left_runner_near_test"};
    return {"left_runner_copy", "left_runner_states_copy", "left_runner_near_test"};
}

// Walks four frames (two steps), is struck: state 3 with timer 0x12, then
// 0x12 frames a state to state 5, without following the player's height
// (now 0x10 pixels higher); one frame in state 5 sets object_flags bit 2.
TEST_F(Bank04LeftRunner, StrikeThenTheSequenceToStateFive) {
    for (u8 kind : {kLowerKind, kCopyKind}) {
        SCOPED_TRACE(kind == kLowerKind ? "row naming 0x4B43" : "row naming 0x6B43");
        World w;
        w.kind = kind;
        ScanPair s(w);
        ASSERT_TRUE(s.passes(4));
        EXPECT_EQ(rec16(s.t(), 2), 0x00FE);
        EXPECT_EQ(rec(s.t(), 7), 0x01);
        EXPECT_EQ(rec(s.t(), 9), 0);
        // Frame 4: walks to 0x00FD, struck (the point at 0x00FE).
        s.write(kAnimStep, 0x20);
        s.write16(kPlayerX, 0x00CC);
        ASSERT_TRUE(s.passes(1));
        EXPECT_EQ(rec(s.t(), 9), 3);
        EXPECT_EQ(rec(s.t(), 10), 0x12);
        s.write(kAnimStep, 0x00);
        s.write16(kPlayerY, 0x0070);
        ASSERT_TRUE(s.passes(35));
        EXPECT_EQ(rec(s.t(), 9), 4) << "state 4 after 35 frames";
        EXPECT_EQ(rec(s.t(), 10), 1);
        ASSERT_TRUE(s.passes(1));
        EXPECT_EQ(rec(s.t(), 9), 5) << "state 5 36 frames after the strike";
        EXPECT_EQ(rec(s.t(), 7) & 0x04, 0) << "not yet on the frame it reaches 5";
        ASSERT_TRUE(s.passes(1));
        EXPECT_EQ(rec(s.t(), 7), 0x05);
        EXPECT_EQ(rec16(s.t(), 0), 0x0080) << "the height not followed in states 3-5";
        // 4 + 1 + 37 frames, 21 of them even: 0x0100 - 21.
        EXPECT_EQ(rec16(s.t(), 2), 0x0100 - 21);
        s.expect_native({"load_object_record", "store_object_record", "test_strike_step", "test_strike_point",
                         "left_runner_states"});
        s.expect_native({kind == kLowerKind ? "left_runner_strike_change" : "left_runner_strike_change_copy"});
        for (const char* span : native_spans(kind)) s.expect_native({span});
        ::testing::Test::RecordProperty(kind == kLowerKind ? "native_share_percent_lower" : "native_share_percent_copy",
                                        static_cast<int>(100 * s.native_share()));
        std::printf("strike story, %s: native share %.1f%%\n", kind == kLowerKind ? "0x4B43" : "0x6B43",
                    100 * s.native_share());
        EXPECT_GT(s.native_share(), kind == kLowerKind ? 0.85 : 0.9);
    }
}

// The player near on the first frame: state 1 with timer 0x12, then 0x12
// frames a state to state 5 (72 frames), following the player's height
// in states 1 and 2 (one pixel on each even frame while they differ).
TEST_F(Bank04LeftRunner, NearThenTheSequenceToStateFive) {
    for (u8 kind : {kLowerKind, kCopyKind}) {
        SCOPED_TRACE(kind == kLowerKind ? "row naming 0x4B43" : "row naming 0x6B43");
        World w;
        w.kind = kind;
        w.player_x = 0x00CD;  // the object walks to 0x00FF first: on the box's maximum
        ScanPair s(w);
        ASSERT_TRUE(s.passes(1));
        EXPECT_EQ(rec(s.t(), 9), 1);
        EXPECT_EQ(rec(s.t(), 10), 0x12);
        s.write16(kPlayerX, 0x0400);
        s.write16(kPlayerY, 0x0060);
        ASSERT_TRUE(s.passes(71));
        EXPECT_EQ(rec(s.t(), 9), 4);
        EXPECT_EQ(rec(s.t(), 10), 1);
        // States 1 and 2 took 36 frames (frames 1-36), 18 of them even.
        EXPECT_EQ(rec16(s.t(), 0), 0x0080 - 18);
        ASSERT_TRUE(s.passes(1));
        EXPECT_EQ(rec(s.t(), 9), 5) << "72 frames after the near test";
        s.expect_native({"load_object_record", "store_object_record", "track_player_vertically", "test_point_in_box"});
        for (const char* span : native_spans(kind)) s.expect_native({span});
        std::printf("near story, %s: native share %.1f%%\n", kind == kLowerKind ? "0x4B43" : "0x6B43",
                    100 * s.native_share());
        EXPECT_GT(s.native_share(), kind == kLowerKind ? 0.85 : 0.9);
    }
}

}  // namespace
