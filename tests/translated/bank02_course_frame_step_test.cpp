// Scene 0x0B's frame (02:693E, from its first translated instruction) and
// its sprite pass (02:699C) on the home-bank image with the course's
// stand-ins, each noting its id in a call log: the three endings (time up,
// goal, health) against a plain frame, the order of the frame's services,
// and the shadow OAM pointer the sprite pass starts from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/course_image.h"
#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/routine_cases.h"
#include "support/translated_test.h"

namespace {

constexpr u16 kFrame = 0x693E, kSpritePass = 0x699C;
const u16 kTimeUnits = kit::guest_addr("course_time_units");
const u16 kGoalReached = kit::guest_addr("course_goal_reached");
const u16 kSpeed = kit::guest_addr("course_speed");
const u16 kDistance = kit::guest_addr("course_distance");
const u16 kGoal = kit::guest_addr("course_goal");
const u16 kMessage = kit::guest_addr("failure_message_flag");

// The stand-ins' ids.
enum : int { kDigits = 2, kTimeLimit = 5, kCourseStep, kPlace, kUpdate, kTone, kObjectSprites, kMarkers, kGauge, kSteer };

class Bank02CourseFrame : public kit::TranslatedTest {
protected:
    Bank02CourseFrame()
        : TranslatedTest(course::image_built(), {"mode3_frame_step", "mode3_sprite_pass", "update_course_distance",
                                                 "mode3_drive_step", "upload_course_rows"}) {}
};

struct FrameRow {
    const char* name;
    u8 time_units, speed, health;
    u16 distance, goal;
    std::vector<int> log;
    u8 message, failure, goal_reached;
    u16 want_distance;
};

TEST_F(Bank02CourseFrame, FrameEndsOnTimeGoalOrHealthAndOtherwiseRunsEveryStepInOrder) {
    const std::vector<int> full = {kTimeLimit, kGauge, kSteer, kCourseStep, kPlace,     kUpdate,
                                   kObjectSprites, kMarkers, kTone, kDigits};
    const std::vector<int> standing = {kTimeLimit, kGauge, kCourseStep, kPlace, kUpdate,
                                       kObjectSprites, kMarkers, kTone, kDigits};
    const FrameRow rows[] = {
        {"a plain frame: every step, the distance grows", 5, 0x40, 3, 0x0010, 0x0100, full, 0, 0, 0, 0x0012},
        {"gauge empty: no steering", 5, 0, 3, 0x0010, 0x0100, standing, 0, 0, 0, 0x0010},
        {"the time is up: nothing else in this frame", 0xFF, 0x40, 3, 0x0010, 0x0002, {kTimeLimit}, 1, 1, 0,
         0x0010},
        {"the goal block reached: the frame ends before the drive", 5, 0x40, 3, 0x000F, 0x0002, {kTimeLimit}, 0, 0, 1,
         0x0011},
        {"health used up: the whole frame, then the failure", 5, 0x40, 0xFF, 0x0010, 0x0100, full, 0, 1, 0, 0x0012},
    };
    for (const FrameRow& r : rows) {
        SCOPED_TRACE(r.name);
        kit::RoutineCall call;
        call.entry = kFrame;
        call.sp = guest::stack_top;
        call.spans = {"mode3_frame_step", "update_course_distance"};
        if (r.log.size() > 1) call.spans = {"mode3_frame_step", "update_course_distance", "mode3_drive_step",
                                            "upload_course_rows", "copy_bg_row_stat_wait", "mode3_sprite_pass"};
        call.max_interpreted_share = 0.5;
        call.setup = [&r](gb_context* c) {
            course::mode3_machine(c);
            kit::set_ram(c, guest::vblank_flag, 1);
            kit::set_ram(c, guest::frame_counter, 0x7F);
            kit::set_ram(c, kTimeUnits, r.time_units);
            kit::set_ram(c, kSpeed, r.speed);
            kit::set_ram16(c, kDistance, r.distance);
            kit::set_ram16(c, kGoal, r.goal);
            kit::set_ram(c, kGoalReached, 0);
            kit::set_ram(c, guest::health, r.health);
            kit::set_ram(c, guest::failure_flag, 0);
            kit::set_ram(c, kMessage, 0);
            kit::set_ram(c, course::kCallCount, 0);
            course::fill_buffers(c);
        };
        const kit::RoutineRun run = kit::run_checked(course::image_built(), call);
        ASSERT_TRUE(run.returned) << run.difference;
        const gb_context* t = run.translated.get();
        EXPECT_EQ(course::call_log(t), r.log);
        if (!r.failure && !r.goal_reached) EXPECT_EQ(kit::ram(t, guest::vblank_flag), 0) << "cleared (the endings wait for a vertical blank)";
        EXPECT_EQ(kit::ram(t, guest::frame_counter), 0x80);
        EXPECT_EQ(kit::ram(t, kMessage), r.message);
        EXPECT_EQ(kit::ram(t, guest::failure_flag), r.failure);
        EXPECT_EQ(kit::ram(t, kGoalReached), r.goal_reached);
        EXPECT_EQ(kit::ram16(t, kDistance), r.want_distance);
    }
}

// The sprite pass writes from the start of the shadow OAM, whatever the
// pointer held, runs the objects' and the markers' sprites in order and
// hides the entries left over.
TEST_F(Bank02CourseFrame, SpritePassStartsAtTheShadowOam) {
    kit::Case c;
    c.name = "pointer at 0xC0A0 before";
    c.entry = kSpritePass;
    c.spans = {"mode3_sprite_pass"};
    c.max_interpreted_share = 0.5;
    c.setup = [](gb_context* m) {
        kit::set_ram16(m, guest::oam_write_pointer, 0xC0A0);
        for (u16 a = 0xC000; a < 0xC0A0; a++) kit::set_ram(m, a, 0x55);
        kit::set_ram(m, course::kCallCount, 0);
    };
    c.check = [](gb_context* t) {
        EXPECT_EQ(course::call_log(t), (std::vector<int>{kObjectSprites, kMarkers}));
        // From 0xC0A0 nothing would be hidden: from the start, the entries
        // after the player's are.
        EXPECT_NE(kit::ram(t, 0xC09C), 0x55) << "the last entry hidden";
    };
    kit::run_cases(course::image_built(), {c}, kit::from_rom_bank(2));
}

}  // namespace
