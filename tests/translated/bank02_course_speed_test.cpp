// Scene 0x0B's distance (02:69B2), drive step (02:6A0C), speed gauge
// (02:6A18) and course band (02:6B04), each a table of cases against the
// rules of the course: half the gauge in sixteenths of a unit per frame,
// blocks of eight units, the goal flag on equality only; steering only with
// a gauge above 0; the gauge by the buttons within 0-0x6F; x kept on the
// screen and the gauge cut off the band.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/course_image.h"
#include "support/course_objects_image.h"
#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/routine_cases.h"
#include "support/translated_test.h"

namespace {

constexpr u16 kDistanceStep = 0x69B2, kDrive = 0x6A0C, kGauge = 0x6A18, kClamp = 0x6B04;
const u16 kSpeed = kit::guest_addr("course_speed");
const u16 kDistance = kit::guest_addr("course_distance");
const u16 kFraction = kit::guest_addr("course_distance_fraction");
const u16 kStep = kit::guest_addr("course_distance_step");
const u16 kBlock = kit::guest_addr("course_block");
const u16 kGoal = kit::guest_addr("course_goal");
const u16 kGoalReached = kit::guest_addr("course_goal_reached");
const u16 kTimerStarted = kit::guest_addr("course_timer_started");

class Bank02CourseSpeed : public kit::TranslatedTest {
protected:
    Bank02CourseSpeed()
        : TranslatedTest(course::image_built(), {"update_course_distance", "mode3_drive_step", "clamp_course_x"}) {}
};

TEST_F(Bank02CourseSpeed, DistanceGrowsByHalfTheGaugeInSixteenthsAndFlagsTheGoalBlock) {
    struct Row {
        const char* name;
        u8 speed, fraction;
        u16 distance, goal;
        u8 flag;
        u8 want_fraction;
        u16 want_distance;
        u8 want_flag;
    };
    // Full gauge traced: 0x6F >> 1 is 0x37, plus the fraction 0x0F gives 0x46, so four units are
    // added and 6 sixteenths stay. For the goal row, 0x00FF + 1 is 0x0100, and 0x0100 >> 3 is
    // block 0x20, equal to the goal in both bytes.
    const Row rows[] = {
        {"0x20: one unit", 0x20, 0x00, 0x0000, 0x0100, 0, 0x00, 0x0001, 0},
        {"0x1F: sixteenths only", 0x1F, 0x00, 0x0005, 0x0100, 0, 0x0F, 0x0005, 0},
        {"the fraction carries", 0x1F, 0x01, 0x0005, 0x0100, 0, 0x00, 0x0006, 0},
        {"a stray high nibble in the fraction is dropped", 0x02, 0xF3, 0x0005, 0x0100, 0, 0x04, 0x0005, 0},
        {"full gauge 0x6F with 15/16: four units", 0x6F, 0x0F, 0x0005, 0x0100, 0, 0x06, 0x0009, 0},
        {"odd gauge: the low bit is lost", 0x21, 0x00, 0x0005, 0x0100, 0, 0x00, 0x0006, 0},
        {"low byte carries into the high byte", 0x20, 0x00, 0x00FF, 0x0100, 0, 0x00, 0x0100, 0},
        {"the distance wraps at 0xFFFF", 0x20, 0x00, 0xFFFF, 0x0100, 0, 0x00, 0x0000, 0},
        {"block reaches the goal", 0x20, 0x00, 0x00FF, 0x0020, 0, 0x00, 0x0100, 1},
        {"low bytes equal, high not", 0x20, 0x00, 0x00FF, 0x0120, 0, 0x00, 0x0100, 0},
        {"high bytes equal, low not", 0x20, 0x00, 0x00FF, 0x0021, 0, 0x00, 0x0100, 0},
        {"the flag is never cleared", 0x20, 0x00, 0x0000, 0x0100, 1, 0x00, 0x0001, 1},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case c;
        c.name = r.name;
        c.entry = kDistanceStep;
        c.spans = {"update_course_distance"};
        // The row is captured by value, so a case does not depend on the loop variable when it
        // runs later.
        c.setup = [r](gb_context* m) {
            kit::set_ram(m, kSpeed, r.speed);
            kit::set_ram(m, kFraction, r.fraction);
            kit::set_ram16(m, kDistance, r.distance);
            kit::set_ram16(m, kGoal, r.goal);
            kit::set_ram(m, kGoalReached, r.flag);
            // Neither fill value can be a right answer: the step is at most 7 and the block at
            // most 0x1FFF. A routine that failed to write them would be noticed.
            kit::set_ram(m, kStep, 0xEE);
            kit::set_ram16(m, kBlock, 0xEEEE);
        };
        c.check = [r](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kFraction), r.want_fraction);
            EXPECT_EQ(kit::ram16(t, kDistance), r.want_distance);
            // The distance splits into a step of 0-7 inside the block and the block number; 0x0009
            // gives step 1, block 1. The block must also be left in HL.
            EXPECT_EQ(kit::ram(t, kStep), r.want_distance & 7);
            EXPECT_EQ(kit::ram16(t, kBlock), r.want_distance >> 3);
            EXPECT_EQ(t->hl, r.want_distance >> 3);
            EXPECT_EQ(kit::ram(t, kGoalReached), r.want_flag);
        };
        cases.push_back(c);
    }
    kit::run_cases(course::image_built(), cases, kit::from_rom_bank(2));
}

// The gauge's routine runs every frame; the steering only when it leaves the
// gauge above 0 (its stand-in leaves the gauge as it found it).
TEST_F(Bank02CourseSpeed, DriveSteersOnlyWithAGauge) {
    std::vector<kit::Case> cases;
    for (u8 speed : {u8{0}, u8{1}, u8{0x6F}}) {
        kit::Case c;
        c.name = "gauge " + std::to_string(speed);
        c.entry = kDrive;
        c.spans = {"mode3_drive_step"};
        c.max_interpreted_share = 0.8;  // the two stand-ins
        c.setup = [speed](gb_context* m) {
            kit::set_ram(m, kSpeed, speed);
            kit::set_ram(m, course::kCallCount, 0);
        };
        c.check = [speed](gb_context* t) {
            const std::vector<int> want = speed ? std::vector<int>{12, 13} : std::vector<int>{12};
            EXPECT_EQ(course::call_log(t), want);
        };
        cases.push_back(c);
    }
    kit::run_cases(course::image_built(), cases, kit::from_rom_bank(2));
}

// The gauge runs on the image with every listing (the order-of-calls image
// above keeps a stand-in in its place).
class Bank02CourseGauge : public kit::TranslatedTest {
protected:
    Bank02CourseGauge() : TranslatedTest(course_objects::image_built(), {"update_course_speed"}) {}
};

TEST_F(Bank02CourseGauge, ButtonsMoveTheGaugeWithinItsBoundsAndBStartsTheCountdown) {
    // The two low bits of the held buttons; 0xFC in the rows below is every other bit.
    constexpr u8 kA = 0x01, kB = 0x02;
    struct Row {
        const char* name;
        u8 held, speed, started;
        u8 want_speed, want_started, want_step;
    };
    // The step is added as a byte, then the sum is bounded: 0xF0 and up becomes 0, anything else
    // above 0x6F becomes 0x6F. So 0x03 - 4 = 0xFF gives 0, and 0x6E + 2 = 0x70 gives 0x6F. The
    // rows at 0xF4 and 0xF3 pin the border between the two cases.
    const Row rows[] = {
        {"A brakes by 4", kA, 0x30, 0, 0x2C, 0, 0xFC},
        {"A and B: A wins, the countdown stays off", kA | kB, 0x30, 0, 0x2C, 0, 0xFC},
        {"B accelerates by 2 and starts the countdown", kB, 0x30, 0, 0x32, 1, 0x02},
        {"B with the countdown running", kB, 0x30, 1, 0x32, 1, 0x02},
        {"no button: 1 less", 0x00, 0x30, 0, 0x2F, 0, 0xFF},
        {"the other buttons count as none", 0xFC, 0x30, 0, 0x2F, 0, 0xFF},
        {"A at 0 stays 0", kA, 0x00, 0, 0x00, 0, 0xFC},
        {"A at 3 stays 0", kA, 0x03, 0, 0x00, 0, 0xFC},
        {"A at 4 gives 0", kA, 0x04, 0, 0x00, 0, 0xFC},
        {"no button at 0 stays 0", 0x00, 0x00, 0, 0x00, 0, 0xFF},
        {"B at 0x6D gives 0x6F", kB, 0x6D, 0, 0x6F, 1, 0x02},
        {"B at 0x6E stops at 0x6F", kB, 0x6E, 0, 0x6F, 1, 0x02},
        {"B at 0x6F stays 0x6F", kB, 0x6F, 0, 0x6F, 1, 0x02},
        {"no button at 0x6F gives 0x6E", 0x00, 0x6F, 0, 0x6E, 0, 0xFF},
        {"a gauge of 0x80 comes back to 0x6F", 0x00, 0x80, 0, 0x6F, 0, 0xFF},
        {"A at 0xF4: 0xF0 counts as below 0", kA, 0xF4, 0, 0x00, 0, 0xFC},
        {"A at 0xF3: 0xEF counts as above 0x6F", kA, 0xF3, 0, 0x6F, 0, 0xFC},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case c;
        c.name = r.name;
        c.entry = kGauge;
        c.spans = {"update_course_speed"};
        c.setup = [r](gb_context* m) {
            kit::set_ram(m, guest::joypad_held, r.held);
            kit::set_ram(m, kSpeed, r.speed);
            kit::set_ram(m, kTimerStarted, r.started);
        };
        c.check = [r](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kSpeed), r.want_speed);
            // The registers count as results too: A holds the bounded gauge, B the step before any
            // bounding (0xFC is -4, 0xFF is -1), C the buttons as read.
            EXPECT_EQ(t->a, r.want_speed);
            EXPECT_EQ(kit::ram(t, kTimerStarted), r.want_started);
            EXPECT_EQ(t->b, r.want_step);
            EXPECT_EQ(t->c, r.held);
        };
        cases.push_back(c);
    }
    kit::run_cases(course_objects::image_built(), cases, kit::from_rom_bank(2));
}

TEST_F(Bank02CourseSpeed, CourseBandKeepsXOnScreenAndCutsTheGaugeAtTheEdges) {
    struct Row {
        const char* name;
        u8 x_low, x_high, speed;
        u8 want_low, want_high, want_speed;
    };
    // Only the low byte of x decides. 0xF6-0xFF counts as left of the screen and gives 0,
    // 0xA0-0xF5 gives 0x9F, and both clear the high byte. The moved x is then tested for the
    // edges, below 0x14 or from 0x8C up, where a gauge of at least 0x14 loses 4. That is why 0xF6
    // ends at x 0 with 0x30 cut to 0x2C.
    const Row rows[] = {
        {"past the left border: 0xF6 -> 0", 0xF6, 0x01, 0x30, 0x00, 0x00, 0x2C},
        {"0xFF -> 0", 0xFF, 0xFF, 0x30, 0x00, 0x00, 0x2C},
        {"0xF5 -> 0x9F, an edge", 0xF5, 0x00, 0x30, 0x9F, 0x00, 0x2C},
        {"0xA0 -> 0x9F", 0xA0, 0x00, 0x14, 0x9F, 0x00, 0x10},
        {"0x9F kept, an edge", 0x9F, 0x00, 0x30, 0x9F, 0x00, 0x2C},
        {"on the course: high byte left alone", 0x50, 0x01, 0x30, 0x50, 0x01, 0x30},
        {"0x13: edge", 0x13, 0x00, 0x30, 0x13, 0x00, 0x2C},
        {"0x14: course", 0x14, 0x00, 0x30, 0x14, 0x00, 0x30},
        {"0x8B: course", 0x8B, 0x00, 0x30, 0x8B, 0x00, 0x30},
        {"0x8C: edge", 0x8C, 0x00, 0x30, 0x8C, 0x00, 0x2C},
        {"edge with a gauge of 0x13: kept", 0x10, 0x00, 0x13, 0x10, 0x00, 0x13},
        {"edge with a gauge of 0x14: 0x10", 0x10, 0x00, 0x14, 0x10, 0x00, 0x10},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case c;
        c.name = r.name;
        c.entry = kClamp;
        c.spans = {"clamp_course_x"};
        c.setup = [r](gb_context* m) {
            kit::set_ram(m, guest::object_x, r.x_low);
            kit::set_ram(m, static_cast<u16>(guest::object_x + 1), r.x_high);
            kit::set_ram(m, kSpeed, r.speed);
        };
        c.check = [r](gb_context* t) {
            EXPECT_EQ(kit::ram(t, guest::object_x), r.want_low);
            EXPECT_EQ(kit::ram(t, static_cast<u16>(guest::object_x + 1)), r.want_high);
            EXPECT_EQ(kit::ram(t, kSpeed), r.want_speed);
        };
        cases.push_back(c);
    }
    kit::run_cases(course::image_built(), cases, kit::from_rom_bank(2));
}

}  // namespace
