// Scene 0x0B's readouts (02:78B4): the speed, the time left and the
// distance still to go as three digit tiles each (digit + 2, leading zeros
// as the tile of 0), the distance the low byte of (course_length -
// course_position) / 16, and bank 3's lives digits called last through the
// fixed far call (the shared scene stand-in, which counts its calls).
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "support/course_objects_image.h"
#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/routine_cases.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

namespace {

constexpr u16 kDigits = 0x78B4;
// Nine cells in a row, three per readout, in the order time, speed, distance. Within a readout the
// hundreds tile comes first.
const u16 kGroups = kit::guest_addr("mode3_digit_groups");
const u16 kSpeed = kit::guest_addr("mode3_speed");
const u16 kTime = kit::guest_addr("mode3_time_left");
const u16 kLength = kit::guest_addr("course_length");
const u16 kPosition = kit::guest_addr("course_position");

const kit::BuiltImage& image() { return course_objects::image_built(); }

// The readouts end in the lives digits (0x1AB5, bank 3's 03:5687): 12
// lives at health 1 of 3 put the tiles 0x03 and 0x04 at hud_row_buffer + 27
// and + 28.
void set_lives(gb_context* m) {
    // 0xEE is neither of the tiles expected later, so a 0x03 or 0x04 found after the run was
    // written by the run and not left over.
    for (u16 k = 0; k < 40; ++k) kit::set_ram(m, static_cast<u16>(guest::hud_row_buffer + k), 0xEE);
    // The tens digit 1 becomes tile 1 + 2 = 0x03 and the ones digit 2 becomes 2 + 2 = 0x04.
    kit::set_ram(m, guest::lives_count, 12);
    kit::set_ram(m, guest::health, 1);
    kit::set_ram(m, kit::guest_addr("health_max"), 3);
}

void expect_lives_drawn(const gb_context* t) {
    EXPECT_EQ(kit::ram(t, static_cast<u16>(guest::hud_row_buffer + 27)), 0x03) << "the lives' tens";
    EXPECT_EQ(kit::ram(t, static_cast<u16>(guest::hud_row_buffer + 28)), 0x04) << "the lives' ones";
}

class Bank02CourseDigits : public kit::TranslatedTest {
protected:
    Bank02CourseDigits() : TranslatedTest(image(), {"put_mode3_digit_groups"}) {}
};

// The tiles of a three-digit number.
std::array<u8, 3> tiles(int n) {
    // Holds for 0 to 999, where the hundreds are a single digit: 35 splits into 0, 3, 5 and gives
    // the tiles 2, 5, 7. The readouts are bytes, so the largest number used is 255, as 4, 7, 7.
    return {static_cast<u8>(n / 100 + 2), static_cast<u8>(n / 10 % 10 + 2), static_cast<u8>(n % 10 + 2)};
}

TEST_F(Bank02CourseDigits, ReadoutsAreThreeDigitTilesOfSpeedTimeAndDistanceToGo) {
    struct Row {
        const char* name;
        u8 speed, time;
        u16 length, position;
        // Plain numbers, not tiles; the check turns them into tiles. The distance is a literal in
        // each row, so it does not depend on a second copy of the formula.
        int want_speed, want_time, want_distance;
    };
    // The subtraction is 16 bits wide and the result is cut to a byte only after the division.
    // 0x0123 - 0x0034 = 0x00EF gives 14, 0x0040 - 0x0041 = 0xFFFF gives 0xFFF and so 0xFF, and
    // 0x1000 to go gives 0x100, whose low byte is 0.
    const Row rows[] = {
        {"all zero", 0, 0, 0x0100, 0x0100, 0, 0, 0},
        {"speed 112, time 255", 112, 255, 0x0100, 0x0100, 112, 255, 0},
        {"speed 0x6F, time 9", 0x6F, 9, 0x0100, 0x0100, 111, 9, 0},
        {"15 to go shows 000", 1, 1, 0x0100, 0x00F1, 1, 1, 0},
        {"16 to go shows 001", 1, 1, 0x0100, 0x00F0, 1, 1, 1},
        {"0x0FFF to go shows 255", 1, 1, 0x1000, 0x0001, 1, 1, 255},
        {"0x1000 to go shows 000", 1, 1, 0x1234, 0x0234, 1, 1, 0},
        {"0x1234 to go: 0x123, whose low byte is 35", 1, 1, 0x1234, 0x0000, 1, 1, 35},
        {"a borrow out of the low bytes: 0x00EF to go shows 014", 1, 1, 0x0123, 0x0034, 1, 1, 14},
        {"one past the end wraps to 0xFFFF: 255", 1, 1, 0x0040, 0x0041, 1, 1, 255},
        {"0x0A00 to go (high byte bits into the low digit byte): 160", 1, 1, 0x0B00, 0x0100, 1, 1, 160},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case c;
        c.name = r.name;
        c.entry = kDigits;
        c.spans = {"put_mode3_digit_groups", "put_lives_digits"};
        c.setup = [r](gb_context* m) {
            kit::set_ram(m, kSpeed, r.speed);
            kit::set_ram(m, kTime, r.time);
            kit::set_ram16(m, kLength, r.length);
            kit::set_ram16(m, kPosition, r.position);
            // Digit tiles run from 2 to 11, so a cell the routine skips keeps 0xEE and fails the
            // comparison. The tenth cell, filled next, catches a write past the last group.
            for (int k = 0; k < 9; k++) kit::set_ram(m, static_cast<u16>(kGroups + k), 0xEE);
            kit::set_ram(m, static_cast<u16>(kGroups + 9), 0xEE);
            set_lives(m);
        };
        c.check = [r](gb_context* t) {
            // The groups lie in memory as time, speed, distance, while the row names the speed
            // first; swapping the first two here would break every row where they differ.
            const std::array<u8, 3> want[3] = {tiles(r.want_time), tiles(r.want_speed), tiles(r.want_distance)};
            for (int g = 0; g < 3; g++)
                for (int k = 0; k < 3; k++)
                    EXPECT_EQ(kit::ram(t, static_cast<u16>(kGroups + 3 * g + k)), want[g][k]) << "group " << g << ", digit " << k;
            EXPECT_EQ(kit::ram(t, static_cast<u16>(kGroups + 9)), 0xEE) << "nothing past the groups";
            expect_lives_drawn(t);
            // Length and position are inputs only: the subtraction must not be stored back into
            // either.
            EXPECT_EQ(kit::ram16(t, kLength), r.length);
            EXPECT_EQ(kit::ram16(t, kPosition), r.position);
        };
        cases.push_back(c);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(2));
}

// A run in lockstep with the interpreter.
TEST_F(Bank02CourseDigits, LockstepRun) {
    kit::RoutineCall call;
    call.entry = kDigits;
    call.spans = {"put_mode3_digit_groups", "put_lives_digits"};
    call.setup = [](gb_context* m) {
        // The entry lies in the switchable ROM window, so bank 2 has to be mapped before the call.
        kit::map_rom_bank(m, 2);
        kit::set_ram(m, kSpeed, 12);
        kit::set_ram(m, kTime, 34);
        kit::set_ram16(m, kLength, 0x0560);
        kit::set_ram16(m, kPosition, 0x0000);
        set_lives(m);
    };
    kit::run_routine_lockstep(image(), call, [](gb_context* t) {
        expect_lives_drawn(t);
        // Time 34 gives 2, 5, 6 and speed 12 gives 2, 3, 4. The distance is 0x0560 / 16 = 0x56 =
        // 86, which gives 2, 10, 8.
        const std::vector<u8> want = {2, 5, 6, 2, 3, 4, 2, 10, 8};
        for (int k = 0; k < 9; k++) EXPECT_EQ(kit::ram(t, static_cast<u16>(kGroups + k)), want[k]) << k;
    });
}

}  // namespace
