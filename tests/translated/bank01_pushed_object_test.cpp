// The pushed-object step (01:43FD, going on at 0x44A4 after its far call of
// the cell probe 04:42EC), translated and compared with the interpreter
// through the routine harness with bank 1 mapped, as its callers (home
// 0x05A2 and bank 1's spawn handlers) run it: a table of pushes (following,
// ending, blocked, held in place), a table of the scenes' blocking cell
// codes, and a blocked and a free push in lockstep.
//
// The image is the home-bank one with fixtures/pushed_object_stand_ins.sm83:
// the probe notes the point it was asked for and always names the one test
// cell, whose code each case sets.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

const u16 kPushState = kit::guest_addr("push_state");
const u16 kPushedRecord = kit::guest_addr("pushed_record");
const u16 kDirection = kit::guest_addr("player_direction");
const u16 kSavedX = kit::guest_addr("player_saved_x");
const u16 kProbeOffset = kit::guest_addr("map_probe_offset");
constexpr u16 kStep = 0x43FD;
// The probe stand-in's cell and notes.
constexpr u16 kCell = 0xCB40, kProbeX = 0xCB42, kProbeY = 0xCB44, kProbeCalls = 0xCB46;
// The pushed object: the third record.
const u16 kRecord = static_cast<u16>(guest::object_records + 2 * 16);
constexpr u16 kUntouched = 0x9999;

const kit::BuiltImage& image() {
    static const kit::BuiltImage built = [] {
        kit::ImageBuilder b = builder();
        b.without_listing("map_cell_probes.sm83");  // its stand-in notes the probe's input
        b.stand_ins({kit::fixture("pushed_object_stand_ins.sm83")});
        return b.build();
    }();
    return built;
}

struct Push {
    u8 state = 1, direction = 0, scene = 0x03, cell = 0x00;
    u16 player = 0x0100, x = 0x0110, y = 0x0080, saved = 0x0150;
    u8 flag = 1, side = 0x77;  // the record's +9 and +0x0D before the pass
};

Push with(Push p, void (*edit)(Push&)) {
    edit(p);
    return p;
}

void put(gb_context* c, const Push& p) {
    kit::map_rom_bank(c, 1);
    kit::bus_write(c, kPushState, p.state);
    kit::bus_write16(c, kPushedRecord, kRecord);
    kit::bus_write(c, kDirection, p.direction);
    kit::bus_write(c, guest::scene_number, p.scene);
    kit::bus_write16(c, guest::player_x, p.player);
    kit::bus_write16(c, kSavedX, p.saved);
    kit::bus_write16(c, kRecord, p.y);
    kit::bus_write16(c, static_cast<u16>(kRecord + 2), p.x);
    kit::bus_write(c, static_cast<u16>(kRecord + 9), p.flag);
    kit::bus_write(c, static_cast<u16>(kRecord + 0x0D), p.side);
    kit::bus_write(c, kCell, p.cell);
    for (u16 a = kProbeX; a <= kProbeCalls; ++a) kit::bus_write(c, a, 0);
    kit::bus_write16(c, guest::object_x, kUntouched);
    kit::bus_write16(c, guest::object_y, kUntouched);
    kit::bus_write16(c, kProbeOffset, 0x5555);
}

kit::RoutineCall call_of(const Push& p) {
    kit::RoutineCall call;
    call.entry = kStep;
    call.spans = {"pushed_object_step", "pushed_object_step_tail"};
    call.setup = [p](gb_context* c) { put(c, p); };
    call.max_interpreted_share = 0.15;  // the probe is a stand-in
    return call;
}

class Bank01PushedObject : public kit::TranslatedTest {
protected:
    Bank01PushedObject() : TranslatedTest(image(), {"pushed_object_step", "pushed_object_step_tail"}) {}
};

// What a pass leaves. A pass that ends the push goes on with the record
// address 0x0000: it probes at the ROM's words 0x0000 (y) and 0x0002 (x) and
// its writes reach the cartridge controller, so the record keeps its x and
// its old +0x0D.
TEST_F(Bank01PushedObject, FollowsEndsAndStops) {
    struct Case {
        const char* name;
        Push in;
        bool ends;
        u16 x;       // the record's x after the pass
        u8 side;     // the record's +0x0D after the pass
        u16 player;  // player_x after the pass
        int probe_dx;  // probe x minus the x probed from (0x7FFF: no probe)
    };
    const Push right{};  // pushing to the right from the object's left
    const Push left = with(right, [](Push& p) { p.direction = 1; p.player = 0x0120; });
    const Push blocked = with(right, [](Push& p) { p.cell = 0x2A; });
    const Case cases[] = {
        {"pushing right: 22 pixels ahead", right, false, 0x0116, 0, 0x0100, 11},
        {"pushing left: 22 pixels behind", left, false, 0x010A, 0, 0x0120, -12},
        {"state 3 follows as well", with(right, [](Push& p) { p.state = 3; }), false, 0x0116, 0, 0x0100, 11},
        {"the carry into the high byte", with(right, [](Push& p) { p.player = 0x00F0; p.x = 0x00FA; }), false, 0x0106, 0, 0x00F0, 11},
        {"left across 0: the x wraps", with(left, [](Push& p) { p.player = 0x0005; p.x = 0x0000; }), false, 0xFFEF, 0, 0x0005, -12},
        {"high bytes decide: 0x00FF is below 0x0100", with(right, [](Push& p) { p.player = 0x00FF; p.x = 0x0100; }), false, 0x0115, 0, 0x00FF, 11},
        {"facing left at the object's x: goes on", with(left, [](Push& p) { p.player = 0x0110; }), false, 0x00FA, 0, 0x0110, -12},
        {"facing right at the object's x: the push ends", with(right, [](Push& p) { p.player = 0x0110; }), true, 0x0110, 0x77, 0x0110, 11},
        {"facing right past the object: ends", with(right, [](Push& p) { p.player = 0x0200; p.x = 0x01FF; }), true, 0x01FF, 0x77, 0x0200, 11},
        {"facing left past the object: ends", with(left, [](Push& p) { p.player = 0x010F; }), true, 0x0110, 0x77, 0x010F, -12},
        {"an ending pass on a blocking cell", with(blocked, [](Push& p) { p.player = 0x0110; }), true, 0x0110, 0x77, 0x0150, 11},
        {"blocked facing right", blocked, false, 0x0110, 1, 0x0150, 11},
        {"blocked facing left", with(left, [](Push& p) { p.cell = 0x2D; }), false, 0x0110, 2, 0x0150, -12},
        {"state 2 on a free cell: the object stays", with(right, [](Push& p) { p.state = 2; }), false, 0x0110, 0, 0x0100, 11},
        {"state 2 on a blocking cell", with(blocked, [](Push& p) { p.state = 2; }), false, 0x0110, 1, 0x0150, 11},
        {"no push: nothing", with(right, [](Push& p) { p.state = 0; }), false, 0x0110, 0x77, 0x0100, 0x7FFF},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        kit::run_checked(image(), call_of(k.in), [&k](gb_context* t) {
            const bool idle = k.probe_dx == 0x7FFF;
            EXPECT_EQ(kit::ram16(t, static_cast<u16>(kRecord + 2)), k.x);
            EXPECT_EQ(kit::ram16(t, kRecord), k.in.y) << "the record's y is never written";
            EXPECT_EQ(kit::ram(t, static_cast<u16>(kRecord + 0x0D)), k.side);
            EXPECT_EQ(kit::ram16(t, guest::player_x), k.player);
            EXPECT_EQ(kit::ram(t, static_cast<u16>(kRecord + 9)), k.ends ? 0 : k.in.flag);
            EXPECT_EQ(kit::ram(t, kPushState), k.ends ? 0 : k.in.state);
            EXPECT_EQ(kit::ram16(t, kPushedRecord), k.ends ? 0 : kRecord);
            EXPECT_EQ(kit::ram(t, kProbeCalls), idle ? 0 : 1);
            if (idle) {
                EXPECT_EQ(kit::ram16(t, guest::object_x), kUntouched);
                EXPECT_EQ(kit::ram16(t, guest::object_y), kUntouched);
                return;
            }
            // The object's position the pass worked from: the record's, or
            // the ROM's words once the push has ended.
            const u16 y = k.ends ? kit::bus_read16(t, 0x0000) : k.in.y;
            const u16 x = k.ends ? kit::bus_read16(t, 0x0002) : k.in.x;
            EXPECT_EQ(kit::ram16(t, kProbeX), static_cast<u16>(x + k.probe_dx));
            EXPECT_EQ(kit::ram16(t, kProbeY), static_cast<u16>(y + 2));
            EXPECT_EQ(kit::ram16(t, kProbeOffset), 0x0002);
            EXPECT_EQ(kit::ram16(t, guest::object_x), x) << "object_x is back after the probe";
            EXPECT_EQ(kit::ram16(t, guest::object_y), y);
            EXPECT_EQ(t->rom_bank, 1);
        });
    }
}

// The blocking codes by scene, at the edges of each range.
TEST_F(Bank01PushedObject, BlockingCodesByScene) {
    struct Case {
        u8 scene, cell;
        bool blocks;
    };
    const Case cases[] = {
        {0x18, 0x33, false}, {0x18, 0x34, true},  {0x18, 0x35, true},  {0x18, 0x36, false}, {0x18, 0x2A, false},
        {0x0C, 0x28, false}, {0x0C, 0x30, false}, {0x0C, 0x31, true},  {0x0C, 0x32, true},  {0x0C, 0x33, false},
        {0x0E, 0x31, true},  {0x0E, 0x2A, false}, {0x0F, 0x32, true},  {0x10, 0x31, true},  {0x10, 0x33, false},
        {0x0D, 0x31, false}, {0x0D, 0x2D, true},  {0x11, 0x2D, true},  {0x11, 0x27, false}, {0x11, 0x28, true},
        {0x11, 0x2E, false}, {0x00, 0x2A, true},  {0x17, 0x34, false}, {0x19, 0x31, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("scene " + std::to_string(k.scene) + ", cell " + std::to_string(k.cell));
        Push in;
        in.scene = k.scene;
        in.cell = k.cell;
        kit::run_checked(image(), call_of(in), [&k](gb_context* t) {
            EXPECT_EQ(kit::ram(t, static_cast<u16>(kRecord + 0x0D)), k.blocks ? 1 : 0);
            EXPECT_EQ(kit::ram16(t, guest::player_x), k.blocks ? 0x0150 : 0x0100);
            EXPECT_EQ(kit::ram16(t, static_cast<u16>(kRecord + 2)), k.blocks ? 0x0110 : 0x0116);
        });
    }
}

// A blocked and a free push, instruction by instruction against the
// interpreter.
TEST_F(Bank01PushedObject, BlockedAndFreeInLockstep) {
    for (u8 cell : {u8{0x2B}, u8{0x00}}) {
        SCOPED_TRACE(cell ? "blocked" : "free");
        Push p;
        p.direction = 1;
        p.player = 0x0120;
        p.cell = cell;
        const kit::RoutineRun run = kit::run_routine_lockstep(image(), call_of(p), [cell](gb_context* t) {
            EXPECT_EQ(kit::ram16(t, static_cast<u16>(kRecord + 2)), cell ? 0x0110 : 0x010A);
            EXPECT_EQ(kit::ram(t, static_cast<u16>(kRecord + 0x0D)), cell ? 2 : 0);
        });
        // Only the probe stand-in (19 instructions) is interpreted.
        EXPECT_GT(run.counted.native_in("pushed_object_step_tail"), 0u);
        EXPECT_EQ(run.counted.interpreted, 19u);
        std::cout << (cell ? "a blocked" : "a free") << " push in lockstep: " << run.counted.native_total
                  << " native, " << run.counted.interpreted << " interpreted\n";
    }
}

}  // namespace
