// The patrol, move-left and pop-up behaviours of bank 4. Their edge cases
// are single calls for the record at work_pointer, checked against what
// each frame must leave in the record; the longer stories (the patrol's
// turn after 255 frames, a struck pop-up's six-frame end, contact and a
// blocking byte) run through the home bank's object scan, driven pass
// after pass from bank 0x3F (support/object_behaviour_image.h), the pop-up
// in lockstep with the interpreter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/home_bank_image.h"
#include "support/lockstep.h"
#include "support/object_behaviour_image.h"
#include "support/routine_cases.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

namespace {

using objects::record;

const u16 kPlayerBox = kit::guest_addr("player_box");
const u16 kHitFlags = kit::guest_addr("object_hit_flags");
const u16 kPatrolRunning = kit::guest_addr("patrol_running");
const u16 kFrameOverride = kit::guest_addr("object_frame_override");
const u16 kOnlyType = kit::guest_addr("object_scan_only_type");
const u16 kAnimStep = kit::guest_addr("anim_step");
const u16 kActionFlags = kit::guest_addr("player_action_flags");
const u16 kPlayerX = kit::guest_addr("player_x");
const u16 kPlayerY = kit::guest_addr("player_y");
const u16 kHitBlocked = kit::guest_addr("hit_blocked");
using objects::kSlot;

// A record: y, x, flags (+7), class (+8), bytes +9..+13, script byte +6.
struct Record {
    u16 y = 0x0080, x = 0x0100;
    u8 flags = 0x00, cls = objects::kPatrol;
    u8 step = 0, timer = 0, counter = 0, state = 0, substate = 0;
    u8 script = 0x77;
};

// Record n in use and alone (support/object_behaviour_image.h), the player
// not striking, the scan's type filters off.
void scene(gb_context* c, int n, const Record& r) {
    const u8 bytes[16] = {static_cast<u8>(r.y), static_cast<u8>(r.y >> 8), static_cast<u8>(r.x), static_cast<u8>(r.x >> 8),
                          kSlot, 0x00, r.script, r.flags, r.cls, r.step, r.timer, r.counter, r.state, r.substate, 0x08, 0x10};
    objects::live_record(c, n, bytes);
    kit::bus_write(c, kAnimStep, 0x00);
    kit::bus_write(c, kActionFlags, 0x00);
    kit::bus_write(c, kHitBlocked, 0x00);
    kit::bus_write(c, kOnlyType, 0x00);
    kit::bus_write(c, static_cast<u16>(kOnlyType + 1), 0x00);
    kit::bus_write(c, kPatrolRunning, 0x00);
    kit::bus_write(c, kFrameOverride, 0x00);
}

// The player striking, with the strike point on an object at x 0x0100,
// y 0x0080.
void striking(gb_context* c) {
    kit::bus_write(c, kAnimStep, 0x20);
    kit::bus_write(c, kActionFlags, 0x01);
    kit::bus_write16(c, kPlayerX, 0x00CE);
    kit::bus_write16(c, kPlayerY, 0x0080);
}

// The player's box over an object at x 0x0100, y 0x0080 with the camera at 0.
void touching(gb_context* c) {
    kit::bus_write16(c, guest::camera_x, 0x0000);
    kit::bus_write16(c, guest::camera_y, 0x0000);
    const u8 box[4] = {0x40, 0x20, 0xB0, 0xA8};  // object edges 0x2A-0x3A, 0xA2-0xB2
    for (int k = 0; k < 4; ++k) kit::bus_write(c, static_cast<u16>(kPlayerBox + k), box[k]);
}

u8 rec(const gb_context* t, int n, int k) { return kit::ram(t, static_cast<u16>(record(n) + k)); }
u16 rec16(const gb_context* t, int n, int k) { return kit::ram16(t, static_cast<u16>(record(n) + k)); }

class Bank04PatrolPopup : public kit::TranslatedTest {
protected:
    Bank04PatrolPopup()
        : TranslatedTest(objects::image(), {"patrol_object_behaviour", "move_left_behaviour", "popup_object_behaviour",
                                            "test_object_hit", "test_object_player_contact"}) {}
};

struct Want {
    u16 x, y;
    u8 flags, step, timer, script;
    bool type_called = true;
    bool freed = false;
};

struct Row {
    const char* name;
    Record record;
    Want want;
    void (*extra)(gb_context*) = nullptr;
};

void run_rows(u16 entry, const std::vector<Row>& rows, const std::vector<std::string>& spans) {
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = entry;
        k.setup = [r](gb_context* c) {
            scene(c, 2, r.record);
            if (r.extra) r.extra(c);
        };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(rec16(t, 2, 2), r.want.x) << "x";
            EXPECT_EQ(rec16(t, 2, 0), r.want.y) << "y";
            EXPECT_EQ(rec(t, 2, 7), r.want.flags) << "flags";
            EXPECT_EQ(rec(t, 2, 9), r.want.step) << "step";
            EXPECT_EQ(rec(t, 2, 10), r.want.timer) << "timer";
            EXPECT_EQ(rec(t, 2, 6), r.want.script) << "script byte";
            EXPECT_EQ(kit::ram(t, static_cast<u16>(objects::kTypeCalls + 2)), r.want.type_called ? 1 : 0) << "type handler";
            EXPECT_EQ(rec(t, 2, 4) == 0xFD, r.want.freed) << "record freed";
        };
        k.spans = spans;
        k.max_interpreted_share = 0.9;  // the handlers are stand-ins
        cases.push_back(k);
    }
    kit::run_cases(objects::image(), cases, kit::from_rom_bank(4));
}

// Patrol: right while flags are 0, left otherwise, the turn when the
// counter (+12) reaches 0xFF; standing (+13 set) gives script byte 2.
TEST_F(Bank04PatrolPopup, PatrolStepsAndTurns) {
    Record right, counter_fe, other_flags, standing, turning_left;
    counter_fe.state = 0xFE;
    other_flags.flags = 0x04;
    other_flags.state = 0xFE;
    standing.substate = 0x01;
    standing.state = 0x10;
    turning_left.flags = 0x01;
    turning_left.state = 0xFE;
    run_rows(0x4849,
             {
                 {"right, counter 0 to 1", right, {0x0101, 0x0080, 0x00, 0, 0, 0x77}},
                 {"counter 0xFE: turns on this frame", counter_fe, {0x0101, 0x0080, 0x01, 0, 0, 0x77}},
                 {"flags 0x04 move left and turn into 0x05", other_flags, {0x00FF, 0x0080, 0x05, 0, 0, 0x77}},
                 {"left, turning right", turning_left, {0x00FF, 0x0080, 0x00, 0, 0, 0x77}},
                 {"standing: script byte 2, no step, no count", standing, {0x0100, 0x0080, 0x00, 0, 0, 0x02}},
             },
             {"patrol_object_behaviour", "test_object_player_contact"});
}

// Move-left: one pixel left while the step counts to 0x42 (wrapping past
// 0xFF); at 0x42 script byte 2, no type handler.
TEST_F(Bank04PatrolPopup, MoveLeftCountsToTheStop) {
    Record r10, r41, r42, rff;
    for (Record* r : {&r10, &r41, &r42, &rff}) r->cls = objects::kMoveLeft;
    r10.step = 0x10;
    r41.step = 0x41;
    r41.x = 0x0100;
    r42.step = 0x42;
    rff.step = 0xFF;
    rff.flags = 0x04;
    run_rows(0x488E,
             {
                 {"step 0x10", r10, {0x00FF, 0x0080, 0x01, 0x11, 0, 0x77}},
                 {"step 0x41 reaches the stop", r41, {0x00FF, 0x0080, 0x01, 0x42, 0, 0x77}},
                 {"step 0x42: stands", r42, {0x0100, 0x0080, 0x01, 0x42, 0, 0x02, false}},
                 {"step 0xFF wraps to 0", rff, {0x00FF, 0x0080, 0x05, 0x00, 0, 0x77}},
             },
             {"move_left_behaviour"});
}

// Pop-up, one frame per row. Random timers are checked for their range.
TEST_F(Bank04PatrolPopup, PopupPhases) {
    Record out30, out2f, out07, out00, in00, in05, hit3, hit_higher, hit1;
    for (Record* r : {&out30, &out2f, &out07, &out00, &in00, &in05, &hit3, &hit_higher, &hit1}) r->cls = objects::kPopup;
    out30.step = 1, out30.timer = 0x30;
    out2f.step = 1, out2f.timer = 0x2F;
    out07.step = 1, out07.timer = 0x07;
    out00.step = 1, out00.timer = 0x00;
    in00.step = 0, in00.timer = 0x00;
    in05.step = 0, in05.timer = 0x05;
    hit3.step = 2, hit3.timer = 0x03;
    hit_higher.step = 7, hit_higher.timer = 0x03;
    hit1.step = 2, hit1.timer = 0x01;
    const std::vector<Row> fixed = {
        {"out, timer 0x30: as withdrawn", out30, {0x0100, 0x0080, 0x05, 1, 0x2F, 0x77}},
        {"out, timer 0x2F: frame 5", out2f, {0x0100, 0x0080, 0x01, 1, 0x2E, objects::popup_frame(5)}},
        {"out, timer 0x07: frame 0", out07, {0x0100, 0x0080, 0x01, 1, 0x06, objects::popup_frame(0)}},
        {"withdrawn, timer 5", in05, {0x0100, 0x0080, 0x05, 0, 0x04, 0x77}},
        {"hit, timer 3: script byte 0", hit3, {0x0100, 0x0080, 0x01, 2, 0x02, 0x00}},
        {"state 7 counts down as hit", hit_higher, {0x0100, 0x0080, 0x01, 7, 0x02, 0x00}},
        {"hit, timer 1: the end, not stored", hit1, {0x0100, 0x1F1F, 0x00, 2, 0x01, 0x00, true, true}},
        {"out, struck: hit state", out2f, {0x0100, 0x0080, 0x01, 2, 0x06, 0x77}, striking},
    };
    run_rows(0x48BF, fixed, {"popup_object_behaviour"});

    // Timer 0 ends the phase: the other phase with 0x20-0x3F frames.
    std::vector<kit::Case> cases;
    for (const Record& r : {out00, in00}) {
        kit::Case k;
        k.name = r.step == 1 ? "out, timer 0: frame 0, then withdrawn" : "withdrawn, timer 0: out";
        k.entry = 0x48BF;
        k.setup = [r](gb_context* c) { scene(c, 2, r); };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(rec(t, 2, 9), r.step == 1 ? 0 : 1);
            EXPECT_GE(rec(t, 2, 10), 0x20);
            EXPECT_LE(rec(t, 2, 10), 0x3F);
            EXPECT_EQ(rec(t, 2, 6), r.step == 1 ? objects::popup_frame(0) : 0x77);
            EXPECT_EQ(rec(t, 2, 7), r.step == 1 ? 0x01 : 0x05);
        };
        k.spans = {"popup_object_behaviour", "random_byte"};
        k.max_interpreted_share = 0.8;
        cases.push_back(k);
    }
    kit::run_cases(objects::image(), cases, kit::from_rom_bank(4));
}

// Runs the scan driver for `passes` passes on both machines in lockstep.
void scan_in_lockstep(int passes, void (*setup)(gb_context*), void (*check)(const gb_context*)) {
    auto t = home_bank::machine(objects::image().bytes, true), i = home_bank::machine(objects::image().bytes, false);
    ASSERT_TRUE(t && i);
    for (gb_context* c : {t.get(), i.get()}) {
        setup(c);
        kit::bus_write(c, objects::kPassesLeft, static_cast<u8>(passes));
        kit::map_rom_bank(c, objects::kDriverBank);
        c->sp = 0xC0F0;
        c->pc = objects::kDriver;
        c->ime = 0;
    }
    const kit::CountMark from = kit::mark(t.get());
    kit::Lockstep ls(t.get(), i.get());
    const std::string d = ls.until_pc(objects::kDriverStop, 3000000);
    ASSERT_TRUE(d.empty()) << d;
    const kit::Counted counted = kit::since(from, t.get());
    ::testing::Test::RecordProperty("native_instructions", std::to_string(counted.native_total));
    ::testing::Test::RecordProperty("interpreted_instructions", std::to_string(counted.interpreted));
    check(t.get());
}

// A struck pop-up: the hit frame stores state 2, timer 6; five countdown
// frames; on the sixth frame after the hit its y is 0x1F1F and the despawn
// check frees the record, which keeps the timer 1 of the frame before.
TEST_F(Bank04PatrolPopup, StruckPopupEndsOnTheSixthFrame) {
    auto setup = [](gb_context* c) {
        Record r;
        r.cls = objects::kPopup;
        r.step = 1;
        r.timer = 0x10;
        scene(c, 4, r);
        striking(c);
    };
    scan_in_lockstep(6, setup, [](const gb_context* t) {
        EXPECT_EQ(rec(t, 4, 4), kSlot) << "still in use after the fifth countdown frame";
        EXPECT_EQ(rec(t, 4, 9), 2);
        EXPECT_EQ(rec(t, 4, 10), 1);
    });
    scan_in_lockstep(7, setup, [](const gb_context* t) {
        EXPECT_EQ(rec(t, 4, 4), 0xFD) << "freed";
        EXPECT_EQ(rec16(t, 4, 0), 0x1F1F);
        EXPECT_EQ(rec(t, 4, 10), 1) << "the last frame's timer, not stored again";
        EXPECT_EQ(kit::ram(t, static_cast<u16>(guest::object_spawn_slots + kSlot)), 0x00);
        EXPECT_EQ(kit::ram(t, static_cast<u16>(objects::kTypeCalls + 4)), 7);
    });
}

// Contact through the scan: each frame marks the record and runs its hit
// handler; a blocking byte lets the mark through and skips the handler.
TEST_F(Bank04PatrolPopup, ContactThroughTheScan) {
    scan_in_lockstep(
        3,
        [](gb_context* c) {
            scene(c, 1, {});
            touching(c);
        },
        [](const gb_context* t) {
            EXPECT_EQ(kit::ram(t, static_cast<u16>(kHitFlags + 1)), 1);
            EXPECT_EQ(kit::ram(t, static_cast<u16>(objects::kHitCalls + 1)), 3);
            EXPECT_EQ(kit::ram(t, kPatrolRunning), 1);
            EXPECT_EQ(kit::ram(t, kFrameOverride), 1);
        });
    scan_in_lockstep(
        3,
        [](gb_context* c) {
            scene(c, 1, {});
            touching(c);
            kit::bus_write(c, kHitBlocked, 1);
        },
        [](const gb_context* t) {
            EXPECT_EQ(kit::ram(t, static_cast<u16>(kHitFlags + 1)), 1);
            EXPECT_EQ(kit::ram(t, static_cast<u16>(objects::kHitCalls + 1)), 0);
        });
}

// The patrol walks right for 255 frames, turns on the 255th and walks left.
TEST_F(Bank04PatrolPopup, PatrolTurnsAfter255Frames) {
    auto t = home_bank::machine(objects::image().bytes, true);
    ASSERT_TRUE(t);
    gb_context* c = t.get();
    scene(c, 0, {});
    kit::bus_write(c, objects::kPassesLeft, 255);
    kit::map_rom_bank(c, objects::kDriverBank);
    c->sp = 0xC0F0;
    c->pc = objects::kDriver;
    c->ime = 0;
    ASSERT_TRUE(home_bank::run_to(c, objects::kDriverStop, 3000000));
    EXPECT_EQ(rec16(c, 0, 2), 0x0100 + 255);
    EXPECT_EQ(rec(c, 0, 7), 0x01) << "turned";
    EXPECT_EQ(rec(c, 0, 12), 0x00);
    kit::bus_write(c, objects::kPassesLeft, 3);
    c->pc = objects::kDriver;
    ASSERT_TRUE(home_bank::run_to(c, objects::kDriverStop, 100000));
    EXPECT_EQ(rec16(c, 0, 2), 0x0100 + 255 - 3);
    EXPECT_EQ(rec(c, 0, 12), 0x03);
    EXPECT_EQ(kit::ram(c, static_cast<u16>(objects::kTypeCalls)), static_cast<u8>(255 + 3)) << "a byte count";
}

}  // namespace

namespace {

// Move-left's two paths, one frame each, in lockstep.
TEST_F(Bank04PatrolPopup, MoveLeftInLockstep) {
    for (u8 step : {0x10, 0x42}) {
        kit::RoutineCall call;
        call.entry = 0x488E;
        call.setup = [step](gb_context* c) {
            kit::map_rom_bank(c, 4);
            Record r;
            r.cls = objects::kMoveLeft;
            r.step = step;
            scene(c, 2, r);
        };
        call.spans = {"move_left_behaviour"};
        call.max_interpreted_share = 0.9;  // the handlers are stand-ins
        kit::run_routine_lockstep(objects::image(), call, [step](gb_context* t) {
            EXPECT_EQ(rec16(t, 2, 2), step == 0x42 ? 0x0100 : 0x00FF);
        });
    }
}

}  // namespace
