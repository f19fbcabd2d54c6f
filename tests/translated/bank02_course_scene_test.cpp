// Scene 0x0B through the real scene loop, host API ticks and the real
// course: the set-up (the course built from a script of all three run
// kinds, the first rows, the readouts), then ticks with B held and ticks
// with A held, each judged against the course's rules from the state
// before it: the gauge, the distance, the readouts and their tile map, the
// countdown's start. The eleven bytes before the frame step (02:6933) are
// NOPs here; the home sprite routine 0x389A is the course sprite tests'
// noting stand-in (its count cleared every tick), since no metasprite data
// for the course's objects is made here. Prints the share of the run's guest instructions that ran
// native.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "host_api.h"
#include "support/course_image.h"
#include "support/course_objects_image.h"
#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/native_count.h"
#include "support/translated_test.h"

namespace {

constexpr u8 kTimeUnits = 0x30;
constexpr u16 kGoal = 0x0080;
const u16 kPerScene = kit::guest_addr("per_scene_routine");
const u16 kSpeed = kit::guest_addr("course_speed");
const u16 kDistance = kit::guest_addr("course_distance");
const u16 kFraction = kit::guest_addr("course_distance_fraction");
const u16 kBlock = kit::guest_addr("course_block");
const u16 kLength = kit::guest_addr("course_length");
const u16 kTime = kit::guest_addr("course_time_units");
const u16 kStarted = kit::guest_addr("course_timer_started");
const u16 kDigits = kit::guest_addr("mode3_digit_groups");
const u16 kCourse = kit::guest_addr("course_map");
const u16 kFrameCounter = kit::guest_addr("frame_counter");

// Piece codes 0-7 only (the tables cover kinds 0-7): kind 0's string
// {0, 1} (a still and a push-right segment), kind 1's {2}, {3}, {4},
// kind 2's {5}, {6}, {7}.
std::vector<u8> strings_area() {
    std::vector<u8> area(0x43, 0x5A);
    auto put = [&area](u16 at, std::vector<u8> codes) {
        for (size_t k = 0; k < codes.size(); ++k) area[at + k] = codes[k];
        area[at + codes.size()] = 0xFF;
    };
    put(0x00, {0, 1});
    put(0x05, {2});
    put(0x39, {3});
    put(0x1F, {4});
    put(0x12, {5});
    put(0x3E, {6});
    put(0x2C, {7});
    return area;
}
const std::vector<u8> kScript = {0x03, 0x42, 0x81, 0xFF};

// The course the builder makes of kScript for kGoal blocks: 13 blocks a
// pass of the script while fewer than kGoal - 50 are written, then 0-3.
std::vector<u8> expected_course() {
    const std::vector<u8> pass = {0, 1, 0, 1, 0, 1, 2, 3, 3, 4, 5, 6, 7};
    std::vector<u8> c;
    do c.insert(c.end(), pass.begin(), pass.end());
    while (c.size() < kGoal - 50);
    for (u8 v = 0; c.size() < kGoal; v = (v + 1) & 3) c.push_back(v);
    return c;
}

const kit::BuiltImage& built() {
    static const kit::BuiltImage img = [] {
        std::vector<uint16_t> upper, lower;
        for (int k = 0; k < 8; k++) upper.push_back(course::upper_source(k));
        for (int k = 0; k < 4; k++) lower.push_back(course::lower_source(k));
        std::vector<u8> script = kScript;
        script.resize(15, 0xFF);
        kit::ImageBuilder b = home_bank::builder();
        b.without_listing("sprite_writers.sm83")
            .without_listing("gaps.sm83")
            .stand_ins({kit::fixture("course_sprite_stand_in.sm83")})
            .without_stand_in(home_bank::kMode3Routine)
            .patch_at(2, 0x6933, std::vector<u8>(11, 0x00), "02:6933-693D, which no description gives: NOPs")
            .patch_at(2, kit::guest_addr("course_upper_rows_table"), course::words(upper), "the upper row blocks")
            .patch_at(2, kit::guest_addr("course_lower_rows_table"), course::words(lower), "the lower row blocks")
            .patch("course_code_strings", strings_area())
            .patch("course_run_routines", {0x6B, 0x7A, 0x72, 0x7A, 0x8B, 0x7A})
            .patch("course_script", script);
        for (u16 row = 0x6F28; row < 0x6F31; row += 3)
            b.patch_at(2, row, {kTimeUnits, kGoal & 0xFF, kGoal >> 8}, "course_row_table, levels 0-2");
        course_objects::add_tables(b);
        return b.build();
    }();
    return img;
}

class Bank02CourseScene : public kit::TranslatedTest {
protected:
    Bank02CourseScene() : TranslatedTest(built(), {"setup_game_mode_3", "mode3_frame_step"}) {}
    void TearDown() override {
        dv_close();
        TranslatedTest::TearDown();
    }
};

std::array<u8, 3> tiles(int n) {
    return {static_cast<u8>(n / 100 + 2), static_cast<u8>(n / 10 % 10 + 2), static_cast<u8>(n % 10 + 2)};
}

struct Snapshot {
    u8 speed, fraction, time, started, health, frame;
    u16 distance, block, x;
};
Snapshot snap(const gb_context* c) {
    return {kit::ram(c, kSpeed),       kit::ram(c, kFraction),        kit::ram(c, kTime),
            kit::ram(c, kStarted),     kit::ram(c, guest::health),    kit::ram(c, kFrameCounter),
            kit::ram16(c, kDistance),  kit::ram16(c, kBlock),         kit::ram16(c, guest::player_x)};
}

// One tick of the course from `before`, with `buttons` held: each pass of
// the frame step (the bytes before it wait for nothing here, so a tick may
// hold several) adds the gauge before it, halved, to the distance in
// sixteenths and then moves the gauge by the buttons; unless a hit emptied
// the gauge or the player left the band. The readouts show the values after
// the last pass.
void judge_tick(const Snapshot& before, const Snapshot& after, bool a, bool b, const gb_context* c, int tick) {
    SCOPED_TRACE("tick " + std::to_string(tick));
    const int passes = static_cast<u8>(after.frame - before.frame);
    ASSERT_GE(passes, 1) << "the frame step runs in every tick";
    const bool hit = after.health != before.health;
    const bool on_band = (before.x & 0xFF) >= 0x14 && (before.x & 0xFF) < 0x8C && (after.x & 0xFF) >= 0x14 &&
                         (after.x & 0xFF) < 0x8C;
    // The speed the last pass started from: a tick may end inside a pass,
    // after the gauge and before the readouts.
    int last_start = before.speed;
    if (!hit && on_band) {
        int speed = before.speed, fraction = before.fraction & 0x0F;
        u16 distance = before.distance;
        for (int k = 0; k < passes; k++) {
            last_start = speed;
            const int t = fraction + (speed >> 1);
            fraction = t & 0x0F;
            distance = static_cast<u16>(distance + (t >> 4));
            speed += a ? -4 : b ? 2 : -1;
            speed = speed < 0 ? 0 : speed > 0x6F ? 0x6F : speed;
        }
        EXPECT_EQ(after.speed, speed);
        EXPECT_EQ(after.fraction, fraction);
        EXPECT_EQ(after.distance, distance);
    }
    EXPECT_EQ(after.block, after.distance >> 3);
    EXPECT_EQ(after.started, before.started || (b && !a) ? 1 : 0);
    // The readouts: of the values after the tick, or of those the last pass
    // started from when the tick ended before its readouts.
    auto shows = [c](int group, int value) {
        const std::array<u8, 3> want = tiles(value);
        for (int k = 0; k < 3; k++)
            if (kit::ram(c, static_cast<u16>(kDigits + 3 * group + k)) != want[k]) return false;
        return true;
    };
    EXPECT_TRUE(shows(0, after.time) || shows(0, after.time + 1)) << "time " << int(after.time);
    if (!hit && on_band) EXPECT_TRUE(shows(1, after.speed) || shows(1, last_start)) << "speed " << int(after.speed);
    EXPECT_TRUE(shows(2, ((kGoal - after.block) >> 4) & 0xFF) || shows(2, ((kGoal - before.block) >> 4) & 0xFF) ||
                shows(2, ((kGoal - after.block - 1) >> 4) & 0xFF))
        << "distance to go " << (kGoal - after.block);
}

TEST_F(Bank02CourseScene, CourseRunsFromTheSceneLoopWithBThenA) {
    const std::vector<u8>& img = built().bytes;
    ASSERT_EQ(dv_load(img.data(), img.size()), 1);
    const kit::CountMark from = kit::mark(dv_current());
    ASSERT_EQ(dv_start_level(0x0B), 1);
    gb_context* ctx = dv_current();
    const kit::CountMark course_from = kit::mark(ctx);
    EXPECT_EQ(kit::ram(ctx, guest::game_mode), 3);
    EXPECT_EQ(kit::ram16(ctx, kPerScene), 0x6933);
    EXPECT_EQ(kit::ram(ctx, kPerScene + 2), 2);
    EXPECT_EQ(kit::ram16(ctx, kLength), kGoal);
    EXPECT_EQ(kit::ram(ctx, kTime), kTimeUnits);
    const std::vector<u8> course = expected_course();
    for (size_t k = 0; k < course.size(); ++k)
        ASSERT_EQ(kit::ram(ctx, static_cast<u16>(kCourse + k)), course[k]) << "course_map block " << k;
    EXPECT_EQ(ctx->io[0x45], 0xFF) << "LYC";
    std::vector<u8> frame(DV_FRAME_CAPACITY);
    int ticks = 0;
    std::array<u8, 9> digits_before{};
    auto tick = [&](u8 buttons) {
        kit::set_ram(dv_current(), course_objects::kSpriteCount, 0);
        for (int k = 0; k < 9; k++) digits_before[k] = kit::ram(dv_current(), static_cast<u16>(kDigits + k));
        const Snapshot before = snap(dv_current());
        ASSERT_GT(dv_tick(buttons, frame.data(), frame.size()), 0u);
        const gb_context* c = dv_current();
        judge_tick(before, snap(c), buttons & DV_BUTTON_A, buttons & DV_BUTTON_B, c, ++ticks);
    };
    // B held from a standing start.
    for (int k = 0; k < 25 && !HasFatalFailure(); k++) tick(DV_BUTTON_B);
    ctx = dv_current();
    EXPECT_EQ(kit::ram(ctx, kStarted), 1);
    EXPECT_GT(kit::ram16(ctx, kDistance), 0x10) << "the course was travelled";
    EXPECT_EQ(kit::ram(ctx, guest::scene_change_request), 0xFF) << "the goal is far";
    // The vertical blank copied the readouts into the status strip (those
    // of this tick, or of the last when its vertical blank came first).
    for (const u16 at : {u16{0x9E11}, u16{0x9E20}, u16{0x9E31}}) {
        const int group = at == 0x9E11 ? 0 : at == 0x9E20 ? 1 : 2;
        bool now = true, last = true;
        for (int k = 0; k < 3; k++) {
            const u8 tile = kit::vram(ctx, 0, static_cast<u16>(at + k));
            now &= tile == kit::ram(ctx, static_cast<u16>(kDigits + 3 * group + k));
            last &= tile == digits_before[3 * group + k];
        }
        EXPECT_TRUE(now || last) << "status strip at 0x" << std::hex << at;
    }
    // Then A: the gauge falls by 4 a frame down to 0.
    for (int k = 0; k < 30 && !HasFatalFailure(); k++) tick(DV_BUTTON_A);
    ctx = dv_current();
    EXPECT_EQ(kit::ram(ctx, kSpeed), 0);
    EXPECT_EQ(kit::ram(ctx, guest::game_mode), 3);
    const kit::Counted counted = kit::since(from, ctx);
    for (const char* span : {"setup_game_mode_3", "build_course", "upload_course_rows", "mode3_frame_step",
                             "update_course_distance", "update_course_speed", "update_course_objects",
                             "place_course_object", "put_mode3_digit_groups", "mode3_vblank_routine"})
        EXPECT_GT(counted.native_in(span), 0u) << span;
    const kit::Counted frames = kit::since(course_from, ctx);
    std::printf("course scene from the load: %llu native, %llu interpreted, native share %.3f\n",
                static_cast<unsigned long long>(counted.native_total),
                static_cast<unsigned long long>(counted.interpreted), 1.0 - counted.interpreted_share());
    std::printf("course scene, %d ticks of the course: %llu native, %llu interpreted, native share %.3f\n", ticks,
                static_cast<unsigned long long>(frames.native_total),
                static_cast<unsigned long long>(frames.interpreted), 1.0 - frames.interpreted_share());
}

}  // namespace
