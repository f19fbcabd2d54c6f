// Bank 4's runner (04:6960), entered in the upper copy and finishing every
// frame in the lower one (04:497F-4B3C): record 2 with work_pointer at it.
// One frame per row from the routine's entry: the wait in state 6 and its
// release exactly when camera x + 0x32 reaches object_x + 0x46, the step of
// three pixels in four frames, the blocking cell 0x14 pixels ahead, the
// inline strike with test_box kept, the near test's box and what it leaves
// in test_box. The mid-routine entries of both copies are entered directly,
// with the words the routine would have pushed on the stack. Through the
// home bank's object scan in lockstep: the wait, the release, a strike and
// state 5 36 frames later; a near event and state 5 72 frames later.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/home_bank_image.h"
#include "support/lockstep.h"
#include "support/native_count.h"
#include "support/object_behaviour_image.h"
#include "support/object_scan_pair.h"
#include "support/routine_cases.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

namespace {

using objects::cell;
using objects::kSlot;
using objects::record;
constexpr int kN = 2;
constexpr u16 kRunner = 0x6960;
constexpr const char* kUpper = "runner_object_behaviour";
constexpr const char* kBody = "runner_body";

const u16 kCamera = kit::guest_addr("camera_x");
const u16 kPlayerX = kit::guest_addr("player_x");
const u16 kPlayerY = kit::guest_addr("player_y");
const u16 kAnim = kit::guest_addr("anim_step");
const u16 kAction = kit::guest_addr("player_action_flags");
const u16 kFrame = kit::guest_addr("frame_counter");
const u16 kBlocking = kit::guest_addr("blocking_tile_range");
const u16 kBox = kit::guest_addr("test_box");
const u16 kPoint = kit::guest_addr("work_position");
const u16 kObjectX = kit::guest_addr("object_x");
const u16 kObjectY = kit::guest_addr("object_y");
const u16 kFlags = kit::guest_addr("object_flags");
const u16 kStep = kit::guest_addr("script_step");
const u16 kTimer = kit::guest_addr("object_timer");
const u16 kCounter = kit::guest_addr("object_counter");
const u16 kState = kit::guest_addr("object_state");
const u16 kSubstate = kit::guest_addr("object_substate");

// The record's bytes +11..+13, which the runner does not use.
constexpr u8 kRecCounter = 0x3C, kRecState = 0x4D, kRecSubstate = 0x5E;
// blocking_tile_range, and the free cells of the map.
constexpr u8 kLow = 0x50, kHigh = 0x52, kFree = 0x10;

const kit::BuiltImage& image() {
    static const kit::BuiltImage img = [] {
        kit::ImageBuilder b = objects::plain_rows_builder(0, kRunner);
        b.with_listing(home_bank::kCellProbes).without_stand_in(home_bank::kCellLookup);
        return b.build();
    }();
    return img;
}

u8 rec(const gb_context* t, int k) { return kit::ram(t, static_cast<u16>(record(kN) + k)); }
u16 rec16(const gb_context* t, int k) { return kit::ram16(t, static_cast<u16>(record(kN) + k)); }
u16 box(const gb_context* t, int k) { return kit::ram16(t, static_cast<u16>(kBox + 2 * k)); }

// Record 2 at (x, y) with its flags (+7), state (+9) and timer (+10); the
// camera, the player, its animation step and action flags; frame_counter;
// a map of free cells with the given ones. test_box holds 0xA0..0xA7 and
// work_position 0x90..0x93 before the frame (the record load then puts the
// type 0 at 0xFFB4 and the slot at 0xFFB6).
struct Put {
    u16 x = 0x0100, y = 0x0080;
    u8 flags = 0x01, step = 0, timer = 0x09;
    u16 camera = 0x0000;
    u16 player_x = 0x0400, player_y = 0x0080;
    u8 anim = 0x00, action = 0x00, frame = 0x01;
    std::vector<std::pair<u16, u8>> cells = {};
};

void put(gb_context* c, const Put& p) {
    kit::map_wram_bank(c, 1);
    const u8 bytes[16] = {static_cast<u8>(p.y), static_cast<u8>(p.y >> 8), static_cast<u8>(p.x), static_cast<u8>(p.x >> 8),
                          kSlot, 0x00, 0x77, p.flags, 0x00, p.step, p.timer, kRecCounter, kRecState, kRecSubstate, 0x08, 0x10};
    objects::live_record(c, kN, bytes);
    objects::small_map(c, kFree);
    for (const auto& [a, v] : p.cells) kit::bus_write(c, a, v);
    kit::bus_write(c, kBlocking, kLow);
    kit::bus_write(c, static_cast<u16>(kBlocking + 1), kHigh);
    kit::bus_write16(c, kCamera, p.camera);
    kit::bus_write16(c, kPlayerX, p.player_x);
    kit::bus_write16(c, kPlayerY, p.player_y);
    kit::bus_write(c, kAnim, p.anim);
    kit::bus_write(c, kAction, p.action);
    kit::bus_write(c, kFrame, p.frame);
    for (int k = 0; k < 8; ++k) kit::bus_write(c, static_cast<u16>(kBox + k), static_cast<u8>(0xA0 + k));
    for (int k = 0; k < 4; ++k) kit::bus_write(c, static_cast<u16>(kPoint + k), static_cast<u8>(0x90 + k));
}

// test_box as the record load leaves it: the type at 0xFFB4, the slot at 0xFFB6.
const u16 kBoxBefore[4] = {0xA1A0, 0xA3A2, 0xA500, static_cast<u16>(0xA700 | kSlot)};

// The near test's box around the player.
void expect_near_box(const gb_context* t, const Put& p, int pairs) {
    const u16 want[3] = {static_cast<u16>(p.player_y - 0x1E), static_cast<u16>(p.player_y + 0x14),
                         static_cast<u16>(p.player_x - 0x32)};
    for (int k = 0; k < pairs; ++k) EXPECT_EQ(box(t, k), want[k]) << "test_box pair " << k;
}

void expect_box_before(const gb_context* t, int from, int to) {
    for (int k = from; k <= to; ++k) EXPECT_EQ(box(t, k), kBoxBefore[k]) << "test_box pair " << k << " as before";
}

class Bank04Runner : public kit::TranslatedTest {
protected:
    Bank04Runner() : TranslatedTest(image(), {kUpper, kBody, "runner_upper_copy_rest"}) {}
};

// One frame from the routine's entry, translated and interpreted in lockstep.
void frame(const std::string& name, const Put& p, const kit::Check& check) {
    SCOPED_TRACE(name);
    kit::Case k;
    k.name = name;
    k.entry = kRunner;
    k.setup = [p](gb_context* c) { put(c, p); };
    k.spans = {kUpper};
    k.max_interpreted_share = 0.6;
    kit::run_routine_lockstep(image(), kit::call_of(k, kit::from_rom_bank(4)), [&](gb_context* t) {
        kit::expect_mapped_bank_is_current(t);
        check(t);
    });
}

// The wait in state 6: released when camera x + 0x32 >= object_x + 0x46
// (16-bit, high bytes first), and then it runs on the same frame; while
// waiting nothing else happens, not even a strike test.
TEST_F(Bank04Runner, WaitAndRelease) {
    struct Row {
        const char* name;
        u16 x, camera;
        u8 flags;
        bool released;
    };
    const Row rows[] = {
        {"camera x + 0x32 = object_x + 0x46: released", 0x0100, 0x0114, 0x05, true},
        {"one short: waits, bit 2 set", 0x0100, 0x0113, 0x01, false},
        {"high byte above: released in the lower copy", 0x00B0, 0x00D0, 0x05, true},
        {"high byte below: waits", 0x00C0, 0x00A0, 0x01, false},
        {"high bytes equal, low one short: waits", 0x00F0, 0x0103, 0x00, false},
        {"high bytes equal, low equal: released", 0x00F0, 0x0104, 0x04, true},
        {"released: only bit 2 cleared", 0x0100, 0x0114, 0xFF, true},
        {"waiting: only bit 2 set", 0x0100, 0x0113, 0xFA, false},
    };
    for (const Row& r : rows) {
        const Put p{.x = r.x, .flags = r.flags, .step = 6, .camera = r.camera, .anim = 0x20, .action = 0x01};
        frame(r.name, p, [r](gb_context* t) {
            if (r.released) {
                EXPECT_EQ(rec(t, 9), 0) << "state 0";
                EXPECT_EQ(rec(t, 7), r.flags & 0xFB) << "bit 2 cleared";
                EXPECT_EQ(rec16(t, 2), r.x + 1) << "runs on the same frame";
            } else {
                EXPECT_EQ(rec(t, 9), 6);
                EXPECT_EQ(rec(t, 7), r.flags | 0x04) << "bit 2 set";
                EXPECT_EQ(rec16(t, 2), r.x);
                EXPECT_EQ(rec(t, 10), 0x09) << "no countdown";
                expect_box_before(t, 0, 3);
            }
            EXPECT_EQ(rec(t, 11), kRecCounter);
            EXPECT_EQ(rec(t, 12), kRecState);
            EXPECT_EQ(rec(t, 13), kRecSubstate);
        });
    }
}

// The run: one pixel unless frame_counter AND 3 is 0, then one pixel back
// when the cell 0x14 pixels ahead (at the new x) lies in
// blocking_tile_range, both ends included.
TEST_F(Bank04Runner, RunAndBlock) {
    const u16 ahead = cell(0x11, 8);  // x 0x0101 + 0x14, y 0x80
    const u16 ahead_still = cell(0x11, 8);  // x 0x0100 + 0x14 is column 0x11 as well
    struct Row {
        const char* name;
        u8 frame;
        std::vector<std::pair<u16, u8>> cells;
        u16 x;
    };
    const Row rows[] = {
        {"frame 1: one pixel", 0x01, {}, 0x0101},
        {"frame 2", 0x02, {}, 0x0101},
        {"frame 3", 0x03, {}, 0x0101},
        {"frame 4 (AND 3 = 0): no step", 0x04, {}, 0x0100},
        {"frame 0x80: no step", 0x80, {}, 0x0100},
        {"frame 4, blocked: one pixel back", 0x04, {{ahead_still, kLow}}, 0x00FF},
        {"cell = lowest blocking value: blocked", 0x01, {{ahead, kLow}}, 0x0100},
        {"cell = highest blocking value: blocked", 0x01, {{ahead, kHigh}}, 0x0100},
        {"cell inside the range: blocked", 0x01, {{ahead, kLow + 1}}, 0x0100},
        {"cell below the range: free", 0x01, {{ahead, kLow - 1}}, 0x0101},
        {"cell above the range: free", 0x01, {{ahead, kHigh + 1}}, 0x0101},
        {"a blocking cell one column further: free", 0x01, {{cell(0x12, 8), kLow}}, 0x0101},
    };
    for (const Row& r : rows) {
        const Put p{.frame = r.frame, .cells = r.cells};
        frame(r.name, p, [r](gb_context* t) {
            EXPECT_EQ(rec16(t, 2), r.x);
            EXPECT_EQ(rec16(t, 0), 0x0080);
            EXPECT_EQ(rec(t, 9), 0);
        });
    }
    // Across the high byte: 0x00FF steps to 0x0100.
    frame("carry into the high byte", Put{.x = 0x00FF, .cells = {}}, [](gb_context* t) { EXPECT_EQ(rec16(t, 2), 0x0100); });
}

// Every other frame one pixel towards the player's height (the vertical
// step 04:4D0B), after the run.
TEST_F(Bank04Runner, FollowsThePlayersHeight) {
    frame("even frame, player below", Put{.player_y = 0x00A0, .frame = 0x02}, [](gb_context* t) { EXPECT_EQ(rec16(t, 0), 0x0081); });
    frame("even frame, player above", Put{.player_y = 0x0060, .frame = 0x02}, [](gb_context* t) { EXPECT_EQ(rec16(t, 0), 0x007F); });
    frame("odd frame: stays", Put{.player_y = 0x00A0, .frame = 0x03}, [](gb_context* t) { EXPECT_EQ(rec16(t, 0), 0x0080); });
}

// The strike, made inline: animation step 2 and player_action_flags 1,
// then the strike point (player_x + 0x32, player_y) in object_x +/- 0x14 by
// object_y +/- 0x0A. test_box is kept across it on both outcomes. A hit in
// states 0-2 gives state 2, timer 1, which the same frame's countdown turns
// into state 3, timer 0x12; in states 3-5 it changes nothing.
TEST_F(Bank04Runner, Strike) {
    struct Row {
        const char* name;
        u8 step, timer, anim, action;
        bool point_on;
        u8 want_step, want_timer;
    };
    const Row rows[] = {
        {"state 0, hit: state 3, timer 0x12", 0, 0x09, 0x20, 0x01, true, 3, 0x12},
        {"state 1, hit", 1, 0x09, 0x23, 0x01, true, 3, 0x12},
        {"state 2, hit", 2, 0x09, 0x2F, 0x01, true, 3, 0x12},
        {"state 3, hit: no change but the countdown", 3, 0x05, 0x20, 0x01, true, 3, 0x04},
        {"state 4, hit, timer 1: the countdown's next state", 4, 0x01, 0x20, 0x01, true, 5, 0x12},
        {"state 5, hit: no change", 5, 0x05, 0x20, 0x01, true, 5, 0x05},
        {"state 3, missed: test_box kept", 3, 0x05, 0x20, 0x01, false, 3, 0x04},
        {"state 1, missed", 1, 0x05, 0x20, 0x01, false, 1, 0x04},
        {"action flags 0: no strike", 1, 0x05, 0x20, 0x00, true, 1, 0x04},
        {"action flags 3: no strike", 1, 0x05, 0x20, 0x03, true, 1, 0x04},
        {"step 1: no strike", 1, 0x05, 0x10, 0x01, true, 1, 0x04},
        {"step 3: no strike", 1, 0x05, 0x30, 0x01, true, 1, 0x04},
    };
    for (const Row& r : rows) {
        // The point lands on object_x + 1 (after the step) when on, 0x15 beyond it when not.
        const u16 player_x = static_cast<u16>(r.point_on ? 0x0101 - 0x32 : 0x0101 + 0x15 - 0x32);
        const Put p{.step = r.step, .timer = r.timer, .player_x = player_x, .player_y = 0x0080, .anim = r.anim, .action = r.action};
        frame(r.name, p, [r](gb_context* t) {
            EXPECT_EQ(rec(t, 9), r.want_step);
            EXPECT_EQ(rec(t, 10), r.want_timer);
            expect_box_before(t, 0, 3);
            EXPECT_EQ(rec16(t, 2), 0x0101);
        });
    }
    // The edges of the strike box: x minimum and y minimum outside, the maxima inside.
    struct Edge {
        const char* name;
        u16 px, py;
        bool hit;
    };
    const Edge edges[] = {
        {"point at x minimum: missed", 0x0101 - 0x14, 0x0080, false},
        {"point at x maximum: hit", 0x0101 + 0x14, 0x0080, true},
        {"point at y minimum: missed", 0x0101, 0x0080 - 0x0A, false},
        {"point at y maximum: hit", 0x0101, 0x0080 + 0x0A, true},
    };
    for (const Edge& e : edges) {
        const Put p{.step = 1, .timer = 0x09, .player_x = static_cast<u16>(e.px - 0x32), .player_y = e.py, .anim = 0x20,
                    .action = 0x01, .frame = 0x01};
        frame(e.name, p, [e](gb_context* t) {
            EXPECT_EQ(rec(t, 9), e.hit ? 3 : 1);
            EXPECT_EQ(rec(t, 10), e.hit ? 0x12 : 0x08);
        });
    }
}

// The near test in state 0: the object's position (after the run) inside
// player_x - 0x32 < x <= player_x + 0x32, player_y - 0x1E < y <= player_y +
// 0x14 gives state 1, timer 0x12. What test_box holds afterwards: the near
// box in 0xFFB0-0xFFB5 after a near event; after a miss 0xFFB0-0xFFB3 the
// near box, 0xFFB4/0xFFB5 the bytes of 0xFFCC/0xFFCD and 0xFFB6/0xFFB7 as
// before.
TEST_F(Bank04Runner, NearTest) {
    struct Row {
        const char* name;
        u16 x, y;
        bool near;
    };
    // The player at (0x0150, 0x0090); x steps by one on frame 1, y stays.
    const Row rows[] = {
        {"x = player_x - 0x32: outside", 0x011D, 0x0090, false},
        {"x = player_x - 0x31: inside", 0x011E, 0x0090, true},
        {"x = player_x + 0x32: inside", 0x0181, 0x0090, true},
        {"x = player_x + 0x33: outside", 0x0182, 0x0090, false},
        {"y = player_y - 0x1E: outside", 0x014F, 0x0072, false},
        {"y = player_y - 0x1D: inside", 0x014F, 0x0073, true},
        {"y = player_y + 0x14: inside", 0x014F, 0x00A4, true},
        {"y = player_y + 0x15: outside", 0x014F, 0x00A5, false},
    };
    for (const Row& r : rows) {
        const Put p{.x = r.x, .y = r.y, .timer = 0x07, .player_x = 0x0150, .player_y = 0x0090, .frame = 0x01};
        frame(r.name, p, [r, p](gb_context* t) {
            EXPECT_EQ(rec(t, 9), r.near ? 1 : 0);
            EXPECT_EQ(rec(t, 10), r.near ? 0x12 : 0x07);
            if (r.near) {
                expect_near_box(t, p, 3);
            } else {
                expect_near_box(t, p, 2);
                EXPECT_EQ(kit::ram(t, static_cast<u16>(kBox + 4)), kRecSubstate) << "0xFFCC's byte";
                EXPECT_EQ(kit::ram(t, static_cast<u16>(kBox + 5)), static_cast<u8>(r.x + 1)) << "0xFFCD's byte";
            }
            expect_box_before(t, 3, 3);
            EXPECT_EQ(kit::ram(t, kSubstate), kRecSubstate);
            EXPECT_EQ(kit::ram16(t, kObjectX), r.x + 1);
            EXPECT_EQ(rec(t, 11), kRecCounter);
            EXPECT_EQ(rec(t, 12), kRecState);
            EXPECT_EQ(rec(t, 13), kRecSubstate);
        });
    }
    // y maximum carrying out of its high byte (player_y 0xFFF0) leaves x minimum as it is.
    const Put high{.x = 0x014F, .y = 0xFFF0, .timer = 0x07, .player_x = 0x0150, .player_y = 0xFFF0, .frame = 0x01};
    frame("y maximum wraps to 0x0004", high, [high](gb_context* t) {
        EXPECT_EQ(rec(t, 9), 1);
        EXPECT_EQ(box(t, 1), 0x0004);
        expect_near_box(t, high, 3);
    });
    // A hit and a near player on one frame: the hit first, so no near test.
    const Put both{.player_x = 0x0101 - 0x32, .player_y = 0x0080, .anim = 0x20, .action = 0x01};
    frame("hit and near: the hit wins", both, [](gb_context* t) {
        EXPECT_EQ(rec(t, 9), 3);
        EXPECT_EQ(rec(t, 10), 0x12);
        expect_box_before(t, 0, 3);
    });
}

// The countdown of states 1-4: timer 1 gives the next state with 0x12;
// state 5 keeps everything.
TEST_F(Bank04Runner, Countdown) {
    struct Row {
        u8 step, timer, want_step, want_timer;
    };
    const Row rows[] = {{1, 0x05, 1, 0x04}, {1, 0x01, 2, 0x12}, {2, 0x01, 3, 0x12}, {3, 0x01, 4, 0x12},
                        {4, 0x01, 5, 0x12}, {4, 0x00, 4, 0xFF}, {5, 0x01, 5, 0x01}, {5, 0x00, 5, 0x00}};
    for (const Row& r : rows) {
        frame("state " + std::to_string(r.step) + " timer " + std::to_string(r.timer), Put{.step = r.step, .timer = r.timer},
              [r](gb_context* t) {
                  EXPECT_EQ(rec(t, 9), r.want_step);
                  EXPECT_EQ(rec(t, 10), r.want_timer);
                  EXPECT_EQ(rec16(t, 2), 0x0101) << "runs in every state but 6";
              });
    }
}

// The work area as the record load (04:5B76) leaves it.
void load_work(gb_context* c) {
    const u16 r = record(kN);
    for (int k = 0; k < 2; ++k) {
        kit::set_ram(c, static_cast<u16>(kObjectY + k), kit::ram(c, static_cast<u16>(r + k)));
        kit::set_ram(c, static_cast<u16>(kObjectX + k), kit::ram(c, static_cast<u16>(r + 2 + k)));
    }
    kit::set_ram(c, 0xFFB6, kit::ram(c, static_cast<u16>(r + 4)));
    kit::set_ram(c, 0xFFB4, kit::ram(c, static_cast<u16>(r + 5)));
    kit::set_ram(c, kFlags, kit::ram(c, static_cast<u16>(r + 7)));
    for (int k = 0; k < 5; ++k) kit::set_ram(c, static_cast<u16>(kStep + k), kit::ram(c, static_cast<u16>(r + 9 + k)));
}

// A mid-routine entry: the work area loaded, the registers and flags the
// row gives, the row's words on the stack (the first is popped first) above
// the return trap; run in lockstep to the return.
struct Entry {
    const char* name;
    u16 entry;
    Put put;
    std::function<void(gb_context*)> regs;
    std::vector<u16> words;
    kit::Check check;
};

void enter_in_lockstep(const Entry& e) {
    SCOPED_TRACE(e.name);
    auto t = home_bank::machine(image().bytes, true), i = home_bank::machine(image().bytes, false);
    ASSERT_TRUE(t && i);
    constexpr u16 kTop = 0xC0F0;
    for (gb_context* c : {t.get(), i.get()}) {
        put(c, e.put);
        load_work(c);
        kit::map_rom_bank(c, 4);
        u16 sp = static_cast<u16>(kTop - 2);
        kit::bus_write16(c, sp, image().return_trap);
        for (size_t k = e.words.size(); k-- > 0;) {
            sp = static_cast<u16>(sp - 2);
            kit::bus_write16(c, sp, e.words[k]);
        }
        c->sp = sp;
        c->ime = 0;
        if (e.regs) e.regs(c);
        c->pc = e.entry;
    }
    const kit::CountMark from = kit::mark(t.get());
    kit::Lockstep ls(t.get(), i.get());
    const std::string d = ls.until_pc(image().return_trap, 400000);
    ASSERT_TRUE(d.empty()) << d;
    EXPECT_EQ(t->sp, kTop) << "returned with the stack balanced";
    const kit::Counted k = kit::since(from, t.get());
    EXPECT_GT(k.native_in(kBody), 0u) << "the lower copy ran natively";
    if (e.entry >= 0x6000) {
        EXPECT_GT(k.native_in(kUpper), 0u) << "the upper copy ran natively";
    }
    EXPECT_EQ(kit::mapped_rom_bank(t.get()), 4u);
    e.check(t.get());
}

void flags_of(gb_context* c, u8 z, u8 carry) {
    c->flag_z = z;
    c->flag_c = carry;
    c->flag_n = 0;
    c->flag_h = 0;
}

TEST_F(Bank04Runner, MidRoutineEntries) {
    const Put waiting{.flags = 0x01, .step = 6, .camera = 0x0113};
    const Put running{.timer = 0x07};
    const Put struck{.timer = 0x07, .player_x = 0x0101 - 0x32, .anim = 0x20, .action = 0x01};
    const Put near{.x = 0x0150, .y = 0x0090, .timer = 0x07, .player_x = 0x0150, .player_y = 0x0090};
    const std::vector<u16> box_words = {0x1B1A, 0x2B2A, 0x3B3A, 0x4B4A};
    auto a_is = [](u8 a) { return [a](gb_context* c) { c->a = a; }; };
    const std::vector<Entry> entries = {
        {"6965, A = 6: waits", 0x6965, waiting, a_is(6), {},
         [](gb_context* t) {
             EXPECT_EQ(rec(t, 9), 6);
             EXPECT_EQ(rec(t, 7), 0x05);
             EXPECT_EQ(rec16(t, 2), 0x0100);
         }},
        {"6965, A = 0: runs", 0x6965, waiting, a_is(0), {},
         [](gb_context* t) {
             EXPECT_EQ(rec(t, 9), 6) << "the state is not changed";
             EXPECT_EQ(rec(t, 7), 0x01);
             EXPECT_EQ(rec16(t, 2), 0x0101);
         }},
        {"6967, Z set: waits", 0x6967, waiting, [](gb_context* c) { flags_of(c, 1, 0); }, {},
         [](gb_context* t) { EXPECT_EQ(rec(t, 7), 0x05); }},
        {"6967, Z clear: runs", 0x6967, waiting, [](gb_context* c) { flags_of(c, 0, 0); }, {},
         [](gb_context* t) { EXPECT_EQ(rec16(t, 2), 0x0101); }},
        {"69C9, A = lowest, cell in range: one pixel back", 0x69C9, running,
         [](gb_context* c) {
             c->a = kLow;
             c->hl = cell(0x11, 8);
             kit::bus_write(c, cell(0x11, 8), kHigh);
         },
         {}, [](gb_context* t) { EXPECT_EQ(rec16(t, 2), 0x00FF); }},
        {"498C, carry: the frame ends", 0x498C, waiting, [](gb_context* c) { flags_of(c, 0, 1); }, {},
         [](gb_context* t) {
             EXPECT_EQ(rec(t, 9), 6);
             EXPECT_EQ(rec16(t, 2), 0x0100);
         }},
        {"498C, no carry: released", 0x498C, waiting, [](gb_context* c) { flags_of(c, 0, 0); }, {},
         [](gb_context* t) {
             EXPECT_EQ(rec(t, 9), 0);
             EXPECT_EQ(rec16(t, 2), 0x0101);
         }},
        {"49C2, borrow: the high byte less one", 0x49C2, running,
         [](gb_context* c) {
             c->a = 0x01;
             flags_of(c, 0, 1);
             c->hl = cell(0x11, 8);
         },
         {}, [](gb_context* t) { EXPECT_EQ(rec16(t, 2), 0x0000); }},
        {"49CE, cell above the range: free", 0x49CE, running,
         [](gb_context* c) {
             c->hl = cell(0x11, 8);
             kit::bus_write(c, cell(0x11, 8), kHigh + 1);
         },
         {}, [](gb_context* t) { EXPECT_EQ(rec16(t, 2), 0x0100); }},
        {"49CE, cell at the highest: blocked", 0x49CE, running,
         [](gb_context* c) {
             c->hl = cell(0x11, 8);
             kit::bus_write(c, cell(0x11, 8), kHigh);
         },
         {}, [](gb_context* t) { EXPECT_EQ(rec16(t, 2), 0x00FF); }},
        {"49E0: the vertical step", 0x49E0, Put{.player_y = 0x0070, .frame = 0x02}, {}, {},
         [](gb_context* t) { EXPECT_EQ(rec16(t, 0), 0x007F); }},
        {"49F8: the strike with test_box kept", 0x49F8, struck, {}, {},
         [](gb_context* t) {
             EXPECT_EQ(rec(t, 9), 3);
             EXPECT_EQ(rec(t, 10), 0x12);
             expect_box_before(t, 0, 3);
         }},
        {"4A18, Z clear: struck, the words back into test_box", 0x4A18, running, [](gb_context* c) { flags_of(c, 0, 0); }, box_words,
         [](gb_context* t) {
             EXPECT_EQ(rec(t, 9), 3);
             for (int k = 0; k < 4; ++k) EXPECT_EQ(box(t, k), 0x4B4A - 0x1010 * k) << k;
         }},
        {"4A18, Z set: missed, the words back into test_box", 0x4A18, Put{.step = 3, .timer = 0x07},
         [](gb_context* c) { flags_of(c, 1, 0); }, box_words,
         [](gb_context* t) {
             EXPECT_EQ(rec(t, 9), 3);
             EXPECT_EQ(rec(t, 10), 0x06);
             for (int k = 0; k < 4; ++k) EXPECT_EQ(box(t, k), 0x4B4A - 0x1010 * k) << k;
         }},
        {"4A1B: missed", 0x4A1B, Put{.step = 3, .timer = 0x07}, {}, box_words,
         [](gb_context* t) {
             EXPECT_EQ(rec(t, 9), 3);
             EXPECT_EQ(rec(t, 10), 0x06);
             for (int k = 0; k < 4; ++k) EXPECT_EQ(box(t, k), 0x4B4A - 0x1010 * k) << k;
         }},
        {"4A28: H into 0xFFB5, two words to 0xFFB2 and 0xFFB0", 0x4A28, Put{.step = 1, .timer = 0x07},
         [](gb_context* c) {
             c->hl = 0x6C6D;
             kit::set_ram(c, 0xFFB4, 0x77);
         },
         {0x2B2A, 0x1B1A},
         [](gb_context* t) {
             EXPECT_EQ(box(t, 2), 0x6C77);
             EXPECT_EQ(box(t, 1), 0x2B2A);
             EXPECT_EQ(box(t, 0), 0x1B1A);
             EXPECT_EQ(rec(t, 9), 3) << "the hit path: state 2, then the countdown";
             EXPECT_EQ(rec(t, 10), 0x12);
         }},
        {"4A49, A = 7: the timer, then the countdown", 0x4A49, Put{.step = 2, .timer = 0x01}, a_is(7), {},
         [](gb_context* t) {
             EXPECT_EQ(rec(t, 9), 2);
             EXPECT_EQ(rec(t, 10), 0x06);
         }},
        {"4A59: H into 0xFFB5 on the miss path", 0x4A59, Put{.step = 1, .timer = 0x07}, [](gb_context* c) { c->hl = 0x6C6D; },
         {0x2B2A, 0x1B1A},
         [](gb_context* t) {
             EXPECT_EQ(kit::ram(t, 0xFFB5), 0x6C);
             EXPECT_EQ(box(t, 0), 0x1B1A);
             EXPECT_EQ(rec(t, 9), 1);
             EXPECT_EQ(rec(t, 10), 0x06);
         }},
        {"4A6A: the states", 0x4A6A, Put{.step = 4, .timer = 0x01}, {}, {},
         [](gb_context* t) {
             EXPECT_EQ(rec(t, 9), 5);
             EXPECT_EQ(rec(t, 10), 0x12);
         }},
        {"4A6D: state 0 goes to the near test", 0x4A6D, near, {}, {},
         [](gb_context* t) {
             EXPECT_EQ(rec(t, 9), 1);
             EXPECT_EQ(rec(t, 10), 0x12);
         }},
        {"4AB3, near: the words back, then state 1", 0x4AB3, near,
         [](gb_context* c) {
             c->a = 0x50;
             kit::set_ram16(c, kPoint, 0x0090);
         },
         {0x1B1A, 0x2B2A, 0x3B3A, 0x4B4A},
         [](gb_context* t) {
             EXPECT_EQ(rec(t, 9), 1);
             EXPECT_EQ(rec(t, 10), 0x12);
             EXPECT_EQ(kit::ram16(t, 0xFFB6), 0x1B1A);
             EXPECT_EQ(kit::ram16(t, kSubstate), 0x2B2A) << "0xFFCC/0xFFCD";
             EXPECT_EQ(rec(t, 13), 0x2A);
             EXPECT_EQ(rec(t, 2), 0x2B);
             EXPECT_EQ(rec(t, 11), 0x3A);
             EXPECT_EQ(rec(t, 12), 0x3B);
         }},
        {"4AB3, not near: the second word into 0xFFB4", 0x4AB3, Put{.x = 0x0150, .y = 0x0090, .player_x = 0x0300}, a_is(0x50),
         {0x1B1A, 0x2B2A, 0x3B3A, 0x4B4A},
         [](gb_context* t) {
             EXPECT_EQ(kit::ram16(t, 0xFFB6), 0x1B1A);
             EXPECT_EQ(kit::ram16(t, 0xFFB4), 0x2B2A);
             EXPECT_EQ(rec(t, 11), 0x3A);
             EXPECT_EQ(rec(t, 12), 0x3B);
             EXPECT_EQ(rec(t, 9), 0x4A);
             EXPECT_EQ(rec(t, 10), 0x4B);
             EXPECT_EQ(rec(t, 13), kRecSubstate);
         }},
        {"4ACD: y maximum's high byte with the carry", 0x4ACD, near,
         [](gb_context* c) {
             c->a = 0x00;
             flags_of(c, 0, 1);
         },
         {0x1B1A, 0x2B2A, 0x3B3A, 0x4B4A}, [](gb_context* t) { EXPECT_EQ(kit::ram(t, 0xFFB3), 0x01); }},
        {"4B13: the record stored", 0x4B13, running, [](gb_context* c) { kit::set_ram(c, kStep, 0x04); }, {},
         [](gb_context* t) {
             EXPECT_EQ(rec(t, 9), 4);
             EXPECT_EQ(rec16(t, 2), 0x0100);
         }},
        {"4B1F: A into 0xFFB7, three words", 0x4B1F, running, a_is(0x99), {0x2B2A, 0x3B3A, 0x4B4A},
         [](gb_context* t) {
             EXPECT_EQ(kit::ram(t, 0xFFB7), 0x99);
             EXPECT_EQ(kit::ram16(t, 0xFFB4), 0x2B2A);
             EXPECT_EQ(rec(t, 11), 0x3A);
             EXPECT_EQ(rec(t, 12), 0x3B);
             EXPECT_EQ(rec(t, 9), 0x4A);
             EXPECT_EQ(rec(t, 10), 0x4B);
         }},
        {"4B30: HL into the state and timer", 0x4B30, running, [](gb_context* c) { c->hl = 0x0305; }, {},
         [](gb_context* t) {
             EXPECT_EQ(rec(t, 9), 0x05);
             EXPECT_EQ(rec(t, 10), 0x03);
         }},
    };
    for (const Entry& e : entries) enter_in_lockstep(e);
}

// Both machines on this test's image at the scan driver.
class ScanPair : public objects::ScanPair {
public:
    explicit ScanPair(const Put& p) : objects::ScanPair(image().bytes, [p](gb_context* c) { put(c, p); }) {}
    u8 step() const { return ram(static_cast<u16>(record(kN) + 9)); }
    u8 timer() const { return ram(static_cast<u16>(record(kN) + 10)); }
    u16 x() const { return ram16(static_cast<u16>(record(kN) + 2)); }
};

void report(const ScanPair& s, const char* what) {
    const kit::Counted k = s.counted();
    std::printf("%s: %llu native, %llu interpreted instructions (%.2f %% native)\n", what,
                static_cast<unsigned long long>(k.native_total), static_cast<unsigned long long>(k.interpreted),
                100.0 * s.native_share());
    ::testing::Test::RecordProperty("native_share_percent", static_cast<int>(100 * s.native_share()));
}

// Through the object scan: the runner waits while the camera comes closer,
// leaves state 6 on the pass where camera x + 0x32 = object_x + 0x46, runs
// three pixels in four passes, is struck, and is in state 5 36 passes
// after the strike.
TEST_F(Bank04Runner, ScanWaitReleaseStrike) {
    const u16 x0 = 0x0100;
    ScanPair s(Put{.x = x0, .flags = 0x01, .step = 6, .camera = static_cast<u16>(x0 + 0x14 - 3), .frame = 0x00});
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(s.passes(1));
        EXPECT_EQ(s.step(), 6) << k;
        EXPECT_EQ(s.ram(static_cast<u16>(record(kN) + 7)), 0x05);
        EXPECT_EQ(s.x(), x0);
        s.write16(kCamera, static_cast<u16>(s.ram16(kCamera) + 1));
    }
    EXPECT_EQ(s.ram16(kCamera) + 0x32, x0 + 0x46);
    ASSERT_TRUE(s.passes(1));  // frame_counter 3
    EXPECT_EQ(s.step(), 0) << "released";
    EXPECT_EQ(s.ram(static_cast<u16>(record(kN) + 7)), 0x01);
    EXPECT_EQ(s.x(), x0 + 1);
    ASSERT_TRUE(s.passes(8));  // frame_counter 4 to 11: six pixels
    EXPECT_EQ(s.x(), x0 + 7);
    EXPECT_EQ(s.step(), 0);

    // The strike: the point on the object after this pass's step (frame_counter 12: no step).
    s.write16(kPlayerX, static_cast<u16>(s.x() - 0x32));
    s.write(kAnim, 0x20);
    s.write(kAction, 0x01);
    ASSERT_TRUE(s.passes(1));
    EXPECT_EQ(s.step(), 3);
    EXPECT_EQ(s.timer(), 0x12);
    s.write(kAnim, 0x00);
    s.write16(kPlayerX, 0x0400);
    ASSERT_TRUE(s.passes(17));
    EXPECT_EQ(s.step(), 3);
    EXPECT_EQ(s.timer(), 0x01);
    ASSERT_TRUE(s.passes(1));
    EXPECT_EQ(s.step(), 4) << "18 passes after the strike";
    ASSERT_TRUE(s.passes(17));
    EXPECT_EQ(s.step(), 4) << "35 passes after the strike";
    ASSERT_TRUE(s.passes(1));
    EXPECT_EQ(s.step(), 5) << "36 passes after the strike";
    const u16 x5 = s.x();
    ASSERT_TRUE(s.passes(8));
    EXPECT_EQ(s.step(), 5) << "stays";
    EXPECT_EQ(s.x(), x5 + 6) << "and keeps running";
    s.expect_native({kUpper, kBody, "map_cell_at_object", "track_player_vertically", "test_strike_point"});
    report(s, "runner scenario");
    EXPECT_GT(s.native_share(), 0.5);
}

// A near event in state 0, then 0x12 passes per state: state 5 72 passes later.
TEST_F(Bank04Runner, ScanNearToFinal) {
    ScanPair s(Put{.x = 0x0100, .step = 0, .player_x = 0x0400, .frame = 0x00});
    ASSERT_TRUE(s.passes(2));
    EXPECT_EQ(s.step(), 0);
    s.write16(kPlayerX, static_cast<u16>(s.x() + 0x20));
    ASSERT_TRUE(s.passes(1));
    EXPECT_EQ(s.step(), 1);
    EXPECT_EQ(s.timer(), 0x12);
    ASSERT_TRUE(s.passes(71));
    EXPECT_EQ(s.step(), 4);
    EXPECT_EQ(s.timer(), 0x01);
    ASSERT_TRUE(s.passes(1));
    EXPECT_EQ(s.step(), 5);
    s.expect_native({kUpper, kBody});
    report(s, "runner near scenario");
}

}  // namespace
