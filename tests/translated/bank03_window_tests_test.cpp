// The point-in-window tests of bank 3, each through its home far call from
// bank 2: test_area_bounds (03:58C2, 0x1A3E) with its side flags,
// test_activity_window (03:5930, 0x1A4F), test_sprite_window (03:5879,
// 0x1A60) and test_point_in_box (03:5979, 0x1A71), on the home-bank image.
// One table of bounds and points for all four (the three windows hold the
// bias 0xC8 already, the box gets it), run against the interpreter and
// checked for the answer and, for test_area_bounds, the one flag set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

const u16 kPoint = kit::guest_addr("work_position");  // y, then x
const u16 kBox = kit::guest_addr("test_box");         // y lower, y upper, x lower, x upper
const u16 kLeft = kit::guest_addr("area_left_flag");
const u16 kRight = kit::guest_addr("area_right_flag");
const u16 kTop = kit::guest_addr("area_top_flag");
const u16 kBottom = kit::guest_addr("area_bottom_flag");

const kit::BuiltImage& image() {
    static const kit::BuiltImage img = builder().build();
    return img;
}

class Bank03WindowTests : public kit::TranslatedTest {
protected:
    Bank03WindowTests()
        : TranslatedTest(image(), {"test_area_bounds", "test_activity_window", "test_sprite_window", "test_point_in_box"}) {}
};

struct Member {
    const char* routine;
    u16 stub;
    u16 window;  // 0: the box
};
const Member kMembers[] = {
    {"test_area_bounds", 0x1A3E, kit::guest_addr("spawn_window")},
    {"test_activity_window", 0x1A4F, kit::guest_addr("activity_window")},
    {"test_sprite_window", 0x1A60, kit::guest_addr("sprite_window")},
    {"test_point_in_box", 0x1A71, 0},
};

// Biased bounds (what a window holds; the box gets them less 0xC8).
struct Bounds {
    u16 x_lower, x_upper, y_lower, y_upper;
};
enum Side { kInside, kLeftSide, kRightSide, kTopSide, kBottomSide };

void put_bounds(gb_context* c, const Member& m, const Bounds& b) {
    if (m.window) {
        kit::bus_write16(c, m.window, b.x_lower);
        kit::bus_write16(c, static_cast<u16>(m.window + 2), b.x_upper);
        kit::bus_write16(c, static_cast<u16>(m.window + 4), b.y_lower);
        kit::bus_write16(c, static_cast<u16>(m.window + 6), b.y_upper);
    } else {
        kit::bus_write16(c, kBox, static_cast<u16>(b.y_lower - 0xC8));
        kit::bus_write16(c, static_cast<u16>(kBox + 2), static_cast<u16>(b.y_upper - 0xC8));
        kit::bus_write16(c, static_cast<u16>(kBox + 4), static_cast<u16>(b.x_lower - 0xC8));
        kit::bus_write16(c, static_cast<u16>(kBox + 6), static_cast<u16>(b.x_upper - 0xC8));
    }
}

// inside: lower < value + 0xC8 <= upper on both axes, 16-bit unsigned; the
// x test first, so a point outside on both axes names only its x side.
TEST_F(Bank03WindowTests, InsideMeansAboveTheLowerAndUpToTheUpperBound) {
    const Bounds window = {0x0100, 0x0200, 0x0180, 0x0280};
    struct Row {
        const char* name;
        Bounds bounds;
        u16 x, y;
        Side side;
    };
    const Row rows[] = {
        {"well inside", window, 0x0080, 0x0100, kInside},
        {"on the lower x bound", window, 0x0100 - 0xC8, 0x0100, kLeftSide},
        {"just above the lower x bound", window, 0x0101 - 0xC8, 0x0100, kInside},
        {"on the upper x bound", window, 0x0200 - 0xC8, 0x0100, kInside},
        {"above the upper x bound", window, 0x0201 - 0xC8, 0x0100, kRightSide},
        {"on the lower y bound", window, 0x0080, 0x0180 - 0xC8, kTopSide},
        {"on the upper y bound", window, 0x0080, 0x0280 - 0xC8, kInside},
        {"above the upper y bound", window, 0x0080, 0x0281 - 0xC8, kBottomSide},
        {"outside on both axes", window, 0x0300, 0x0300, kRightSide},
        {"left and above", window, 0x0000, 0x0000, kLeftSide},
        {"high bytes decide: 0x01FF under 0x0200", window, 0x01FF - 0xC8, 0x0100, kInside},
        {"high bytes decide: 0x0110 over 0x00F0", {0x00F0, 0x0200, 0x0180, 0x0280}, 0x0110 - 0xC8, 0x0100, kInside},
        {"x -192 with the lower bound 0", {0x0000, 0x0200, 0x0180, 0x0280}, 0xFF40, 0x0100, kInside},
        {"high bytes decide: x 0x0150 under 0x0210", {0x0210, 0x0300, 0x0180, 0x0280}, 0x0150 - 0xC8, 0x0100, kLeftSide},
        {"high bytes decide: y 0x0150 under 0x0210", {0x0100, 0x0200, 0x0210, 0x0300}, 0x0080, 0x0150 - 0xC8, kTopSide},
        {"y -16 wraps to 0x00B8, under the lower bound 0x00C0", {0x0100, 0x0200, 0x00C0, 0x0280}, 0x0080, 0xFFF0,
         kTopSide},
        {"y -16 wraps to 0x00B8, above the lower bound 0x00B0", {0x0100, 0x0200, 0x00B0, 0x0280}, 0x0080, 0xFFF0, kInside},
    };
    std::vector<kit::Case> cases;
    for (const Member& m : kMembers) {
        for (const Row& r : rows) {
            kit::Case k;
            k.name = std::string(m.routine) + ": " + r.name;
            k.entry = m.stub;
            k.spans = {m.routine};
            k.setup = [m, r](gb_context* c) {
                put_bounds(c, m, r.bounds);
                kit::bus_write16(c, kPoint, r.y);
                kit::bus_write16(c, static_cast<u16>(kPoint + 2), r.x);
                for (u16 f : {kLeft, kRight, kTop, kBottom}) kit::bus_write(c, f, 1);
            };
            k.check = [m, r](gb_context* t) {
                EXPECT_EQ(t->a, r.side == kInside ? 1 : 0);
                EXPECT_EQ(kit::bus_read16(t, kPoint), r.y) << "the point is left as it was";
                EXPECT_EQ(kit::bus_read16(t, static_cast<u16>(kPoint + 2)), r.x);
                const bool flags = std::string(m.routine) == "test_area_bounds";
                EXPECT_EQ(kit::bus_read(t, kLeft), flags ? r.side == kLeftSide : 1);
                EXPECT_EQ(kit::bus_read(t, kRight), flags ? r.side == kRightSide : 1);
                EXPECT_EQ(kit::bus_read(t, kTop), flags ? r.side == kTopSide : 1);
                EXPECT_EQ(kit::bus_read(t, kBottom), flags ? r.side == kBottomSide : 1);
            };
            cases.push_back(k);
        }
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(2));
}

// The box's bounds are unbiased: a lower bound of -16 and a point x of 0
// become 0x00B8 and 0x00C8 and the point is inside.
TEST_F(Bank03WindowTests, BoxBoundsBelowZeroStillOrderAfterTheBias) {
    kit::Case k;
    k.name = "box from -16";
    k.entry = 0x1A71;
    k.spans = {"test_point_in_box"};
    k.setup = [](gb_context* c) {
        kit::bus_write16(c, kBox, 0xFFF0);
        kit::bus_write16(c, static_cast<u16>(kBox + 2), 0x0010);
        kit::bus_write16(c, static_cast<u16>(kBox + 4), 0xFFF0);
        kit::bus_write16(c, static_cast<u16>(kBox + 6), 0x0010);
        kit::bus_write16(c, kPoint, 0x0000);
        kit::bus_write16(c, static_cast<u16>(kPoint + 2), 0x0000);
    };
    k.check = [](gb_context* t) { EXPECT_EQ(t->a, 1); };
    kit::Case outside = k;
    outside.name = "box from -16, point at -16";
    outside.setup = [setup = k.setup](gb_context* c) {
        setup(c);
        kit::bus_write16(c, static_cast<u16>(kPoint + 2), 0xFFF0);
    };
    outside.check = [](gb_context* t) { EXPECT_EQ(t->a, 0); };
    kit::run_cases(image(), {k, outside}, kit::from_rom_bank(2));
}

}  // namespace
