// Game mode 3's set-up (02:6860) on the home-bank image with the course's
// stand-ins: entered as the scene loop enters it (LCD off, interrupts off),
// for each difficulty level's row of course_row_table, run translated and
// compared with the interpreter at its return; then the mode, the palettes,
// the cleared course variables, the time and the goal of the row, the
// player's start, the order of the course services and the first course
// rows in VRAM (uploaded with the LCD on) are checked.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/course_image.h"
#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/translated_test.h"

namespace {

constexpr u16 kSetup = 0x6860;
constexpr u8 kJunk = 0xA5, kVramFill = 0x77;
const u16 kTimeUnits = kit::guest_addr("course_time_units");
const u16 kGoal = kit::guest_addr("course_goal");
const u16 kMoveDirection = kit::guest_addr("player_move_direction");
const u16 kSpeedX = kit::guest_addr("player_speed_x");
const u16 kJumpDirection = kit::guest_addr("jump_direction_set");

// The course variables the set-up clears: 0xDCD8-0xDCDD, the speed, the
// drift, the timer flag, 0xDCE2-0xDCE7, the raster index, the goal flag and
// the frame count.
std::vector<u16> cleared_bytes() {
    std::vector<u16> v = {kit::guest_addr("course_distance_step"), kit::guest_addr("course_block"),
                          static_cast<u16>(kit::guest_addr("course_block") + 1), kit::guest_addr("course_distance"),
                          static_cast<u16>(kit::guest_addr("course_distance") + 1),
                          kit::guest_addr("course_distance_fraction"), kit::guest_addr("course_speed"),
                          kit::guest_addr("course_drift"), kit::guest_addr("course_timer_started"),
                          kit::guest_addr("course_goal_reached"),
                          kit::guest_addr("course_time_frames")};
    for (u16 a = 0xDCE2; a <= 0xDCE7; a++) v.push_back(a);
    return v;
}

class Bank02CourseSetup : public kit::TranslatedTest {
protected:
    Bank02CourseSetup()
        : TranslatedTest(course::image_built(), {"setup_game_mode_3", "upload_course_rows", "copy_bg_row_stat_wait"}) {}
};

TEST_F(Bank02CourseSetup, SetUpTakesTheLevelsRowClearsTheCourseAndUploadsTheFirstRows) {
    for (const course::Settings& s : course::kSettings) {
        SCOPED_TRACE("difficulty level " + std::to_string(s.level));
        kit::RoutineCall call;
        call.entry = kSetup;
        call.sp = guest::stack_top;
        call.spans = {"setup_game_mode_3", "upload_course_rows", "copy_bg_row_stat_wait"};
        call.max_interpreted_share = 0.5;
        call.setup = [&s](gb_context* c) {
            course::mode3_machine(c);
            c->ime = 0;
            kit::set_ram(c, guest::game_mode, 0);
            kit::set_ram(c, guest::lcdc_shadow, 0x13);
            kit::bus_write(c, 0xFF40, 0x13);
            kit::set_ram(c, guest::lcd_enabled_flag, 0);
            kit::set_ram(c, guest::difficulty_level, s.level);
            for (u16 a : cleared_bytes()) kit::set_ram(c, a, kJunk);
            kit::set_ram(c, kit::guest_addr("raster_index"), kJunk);
            for (u16 a : {kTimeUnits, kGoal, static_cast<u16>(kGoal + 1), kSpeedX, static_cast<u16>(kSpeedX + 1),
                          kJumpDirection, kMoveDirection})
                kit::set_ram(c, a, kJunk);
            kit::set_ram(c, guest::sound_driver_enabled, 0);
            kit::set_ram(c, course::kCallCount, 0);
            for (u32 k = 0; k < 0x4000; k++) c->vram[k] = kVramFill;
        };
        const kit::RoutineRun run = kit::run_checked(course::image_built(), call);
        ASSERT_TRUE(run.returned) << run.difference;
        const gb_context* t = run.translated.get();
        EXPECT_EQ(kit::ram(t, guest::game_mode), 3);
        EXPECT_EQ(kit::bus_read(run.translated.get(), 0xFF47), 0xE4);
        EXPECT_EQ(kit::bus_read(run.translated.get(), 0xFF48), 0xD0);
        EXPECT_EQ(kit::bus_read(run.translated.get(), 0xFF49), 0xD0);
        // The palette sets of bank 0x13 in WRAM bank 2: background colours
        // at palette_buffers (the last palette, 0x38-0x3F, is the status
        // window's, which the far call to 06:4B72 puts there afterwards),
        // object colours at object_palette_buffer.
        for (int k = 0; k < 0x40; k++) {
            if (k < 0x38)
                EXPECT_EQ(kit::ram(t, static_cast<u16>(kit::guest_addr("palette_buffers") + k), 2),
                          course_data::palette_byte(0, k)) << "background palette byte " << k;
            EXPECT_EQ(kit::ram(t, static_cast<u16>(kit::guest_addr("object_palette_buffer") + k), 2),
                      course_data::palette_byte(1, k)) << "object palette byte " << k;
        }
        // With no object types to load, D is still what the object palettes'
        // copy left (DE just past its 64 bytes at 0xD060): course_steps is it
        // shifted right three times.
        EXPECT_EQ(kit::ram(t, kit::guest_addr("course_steps")), 0xD0 >> 3);
        for (u16 a : cleared_bytes()) EXPECT_EQ(kit::ram(t, a), 0) << "course byte 0x" << std::hex << a;
        // raster_index is cleared too; once the display is on, game mode 3's
        // real vertical-blank routine restarts the raster at entry 1.
        EXPECT_LE(kit::ram(t, kit::guest_addr("raster_index")), 1);
        EXPECT_EQ(kit::ram(t, kTimeUnits), s.time_units);
        EXPECT_EQ(kit::ram16(t, kGoal), s.goal);
        EXPECT_EQ(kit::ram16(t, guest::player_x), 0x0050);
        EXPECT_EQ(kit::ram16(t, kSpeedX), 0) << "speed and fraction";
        EXPECT_EQ(kit::ram(t, kJumpDirection), 0);
        EXPECT_EQ(kit::ram(t, kMoveDirection), 0x10) << "moving right";
        EXPECT_EQ(kit::ram(t, guest::sound_driver_enabled), 1);
        EXPECT_EQ(course::call_log(t), (std::vector<int>{1, 4, 2, 3}))
            << "builder, objects cleared, readouts, raster handler";
        // The builder stand-in's kind 5 at block 0: its rows, with the LCD
        // switched on for the HBlank waits (off, they would never end).
        EXPECT_EQ(course::wrong_course_rows(t, 5, 1, kVramFill), 0)
            << "the row buffers come from the graphics loader's packed streams";
        EXPECT_EQ(kit::bus_read(run.translated.get(), 0xFF40) & 0x80, 0x80) << "the display on at the end";
        EXPECT_EQ(kit::ram(t, guest::wram_bank_shadow), 1);
        std::printf("set-up, level %d: %llu native, %llu interpreted\n", s.level,
                    static_cast<unsigned long long>(run.counted.native_total),
                    static_cast<unsigned long long>(run.counted.interpreted));
    }
}

}  // namespace
