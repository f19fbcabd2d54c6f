// Scene 0x0B through the real scene loop, host API ticks and the real
// course: the set-up (the course built from a script of all three run
// kinds, the first rows, the readouts), then ticks with B held and ticks
// with A held, each judged against the course's rules from the state
// before it: the gauge, the distance, the readouts and their tile map, the
// countdown's start, the speed tone, the segment's push and the three
// scroll layers it moves, and the objects and markers reaching the sprite
// routine in the order of the frame. Then the two endings: the goal
// reached, and the time run out. The eleven bytes before the frame step
// (02:6933) are NOPs here; the home sprite routine 0x389A is the course
// sprite tests' noting stand-in (its count cleared every tick), since no
// metasprite data for the course's objects is made here, and the player's
// sprite 0x38D2 returns at once. Prints the share of the run's guest
// instructions that ran native.
#include <gtest/gtest.h>

#include <array>
#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <optional>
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
const u16 kDrift = kit::guest_addr("course_drift");
const u16 kLayers = kit::guest_addr("layer_scroll");
const u16 kTone = kit::guest_addr("sound_tone_low");
const u16 kObjects = kit::guest_addr("course_objects");
const u16 kGoalReached = kit::guest_addr("course_goal_reached");
const u16 kTimeFrames = kit::guest_addr("course_time_frames");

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


std::array<u8, 3> tiles(int n) {
    return {static_cast<u8>(n / 100 + 2), static_cast<u8>(n / 10 % 10 + 2), static_cast<u8>(n % 10 + 2)};
}

// The state the player's sprite stand-in notes in each pass of the frame
// step (fixtures/course_sprite_stand_in.sm83), after the frame's updates and
// before its sprites, readouts and tone.
constexpr u16 kNoteCount = 0xD9FE, kNotes = 0xDB00;
struct Note {
    u8 frame, x, health, fraction, speed, drift, sprites_before, enabled, joypad, time, started;
    u16 block, distance, tone;
    std::array<u8, 9> digits;
    std::array<u8, 6> layers;
    std::array<u8, 21> objects;
};
u16 note_at(int k) { return static_cast<u16>(kNotes + 64 * (k & 3)); }
bool note_complete(const gb_context* c, int k) { return kit::ram(c, static_cast<u16>(note_at(k) + 63)) == 1; }
Note note(const gb_context* c, int k) {
    const u16 at = note_at(k);
    auto b = [c, at](int i) { return kit::ram(c, static_cast<u16>(at + i)); };
    Note n{b(0),  b(1),  b(2),  b(17), b(19), b(21), b(49), b(52), b(53), b(54), b(55),
           static_cast<u16>(b(13) | b(14) << 8), static_cast<u16>(b(15) | b(16) << 8),
           static_cast<u16>(b(50) | b(51) << 8), {}, {}, {}};
    for (int i = 0; i < 9; i++) n.digits[i] = b(3 + i);
    for (int i = 0; i < 6; i++) n.layers[i] = b(22 + i);
    for (int i = 0; i < 21; i++) n.objects[i] = b(28 + i);
    return n;
}

// The push of one frame on the segment under the player, in sixteenths of a
// pixel, as the course's rules give it: the kind's strength scaled by the
// difficulty, then by the gauge; nothing where the kind's flags are 0.
int push(u8 kind, u8 difficulty, u8 speed) {
    const u8 flags = course_objects::kDrift[kind & 7][0];
    int strength = course_objects::kDrift[kind & 7][1];
    if (difficulty == 0)
        strength >>= 1;
    else if (difficulty != 2)
        strength -= strength >> 2;
    if (flags == 0) return 0;
    return (5 * (speed >> 1) * (strength >> 1) / 112) & 0xFF;
}
bool pushes_right(u8 kind) { return course_objects::kDrift[kind & 7][0] & 0x10; }

// What the sprite routine is given in the frame of `n`: the objects in use
// that lie level with the distance or behind it by less than 40 units, in
// record order (backward on odd frames), as (type, band); then the markers,
// at the distance's multiple of 0x100 and its odd multiple of 0x80, each
// behind by less than 80 units, in bands of 16.
using Drawn = std::vector<std::pair<u8, u8>>;
Drawn expected_sprites(const Note& n) {
    Drawn v;
    const bool odd = n.frame & 1;
    for (int i = 0; i < 3; i++) {
        const int r = 7 * (odd ? 2 - i : i);
        const u8 type = n.objects[r];
        const int behind = n.distance - (n.objects[r + 2] | n.objects[r + 3] << 8);
        if (type != 0 && behind >= 0 && behind < 40) v.push_back({type, static_cast<u8>(behind >> 3)});
    }
    for (const int low : {0x00, 0x80}) {
        const int behind = (n.distance & 0xFF) - low;
        if (behind >= 0 && behind < 80) v.push_back({4, static_cast<u8>(behind >> 4)});
    }
    return v;
}

struct PassTotals {
    int judged = 0, pushed = 0, pushes = 0, moved = 0, push_right = 0, still = 0, hits = 0;
    int ordered[2] = {0, 0};  // frames whose objects' order shows, by parity
};

// Judges one pass of the frame step against the pass before it, from the
// notes: the distance and gauge from the buttons the pass read (unless a hit
// emptied the gauge or the player left the band), the countdown's start,
// the readouts and tone word the last pass left, the push of the segment
// under the player, the layers it moves, the player's x, and the sprites of
// the frame.
void judge_pass(const Note& q, const Note& p, const Drawn& drawn, u8 difficulty, const gb_context* c, PassTotals& t) {
    SCOPED_TRACE("frame " + std::to_string(p.frame));
    t.judged++;
    const u8 kind = kit::ram(c, static_cast<u16>(kCourse + p.block));
    // A hit: an object in use 0x1E or 0x1F units behind the distance and
    // less than its type's width away sideways from the player.
    bool hit = false;
    for (int r = 0; r < 21; r += 7) {
        const u8 type = q.objects[r];
        const int d = static_cast<u16>(p.distance - (q.objects[r + 2] | q.objects[r + 3] << 8));
        const int apart = std::abs(q.objects[r + 5] - p.x);
        hit |= type >= 1 && type <= 3 && (d == 0x1E || d == 0x1F) && apart < course_objects::kWidth[type];
    }
    if (hit) EXPECT_EQ(p.speed, 0) << "a hit empties the gauge";
    hit |= p.health != q.health;
    t.hits += hit;
    const bool on_band = q.x >= 0x14 && q.x < 0x8C && p.x >= 0x14 && p.x < 0x8C;
    const int sum = (q.fraction & 0x0F) + (q.speed >> 1);
    EXPECT_EQ(p.fraction, sum & 0x0F);
    EXPECT_EQ(p.distance, static_cast<u16>(q.distance + (sum >> 4)));
    EXPECT_EQ(p.block, p.distance >> 3);
    const bool a = p.joypad & 1, b = p.joypad & 2;
    if (!hit && on_band) {
        const int speed = q.speed + (a ? -4 : b ? 2 : -1);
        EXPECT_EQ(p.speed, speed < 0 ? 0 : speed > 0x6F ? 0x6F : speed) << "joypad " << int(p.joypad);
    }
    EXPECT_EQ(p.started, q.started || (b && !a) ? 1 : 0);
    // The readouts and the tone of the last pass: time, speed, distance to go.
    const std::array<int, 3> shown = {q.time, q.speed, ((kGoal - q.block) >> 4) & 0xFF};
    for (int g = 0; g < 3; g++)
        for (int k = 0; k < 3; k++) EXPECT_EQ(p.digits[3 * g + k], tiles(shown[g])[k]) << "readout " << g;
    EXPECT_EQ(p.tone, 8 * q.speed) << "tone word";
    EXPECT_EQ(p.enabled, 1);
    if (!hit && on_band) {
        if (p.speed != 0) {
            EXPECT_EQ(p.drift, push(kind, difficulty, p.speed)) << "segment kind " << int(kind) << ", gauge " << int(p.speed);
            // No steering buttons are held: the player moves by the push,
            // give or take the sixteenths carried from frame to frame.
            const int signed_push = pushes_right(kind) ? p.drift : -p.drift;
            const int dx = 16 * static_cast<int8_t>(p.x - q.x);
            EXPECT_LT(std::abs(dx - signed_push), 16) << "moved " << dx << ", pushed " << signed_push;
            t.pushed += signed_push;
            t.pushes += p.drift;
            t.moved += dx;
            t.push_right += kind == 1 && p.drift != 0;
            t.still += kind == 0;
        } else {
            EXPECT_EQ(p.drift, q.drift) << "no steering with the gauge empty";
            EXPECT_EQ(p.x, q.x);
        }
    }
    // The three layers: the near one by the push, the middle one by half of
    // it, the far one by a quarter, in sixteenths that always count up, the
    // whole pixels the other way on a segment that pushes right.
    for (int layer = 0; layer < 3; layer++) {
        const int sixteenths = q.layers[2 * layer] + (p.drift >> layer);
        const int pixels = q.layers[2 * layer + 1] + (pushes_right(kind) ? -(sixteenths >> 4) : sixteenths >> 4);
        EXPECT_EQ(p.layers[2 * layer], sixteenths & 0x0F) << "layer " << layer;
        EXPECT_EQ(p.layers[2 * layer + 1], pixels & 0xFF) << "layer " << layer;
    }
    EXPECT_EQ(drawn, expected_sprites(p));
    Drawn objects;
    for (const auto& d : drawn)
        if (d.first != 4) objects.push_back(d);
    if (objects.size() >= 2 && !std::equal(objects.begin(), objects.end(), objects.rbegin())) t.ordered[p.frame & 1]++;
}

class Bank02CourseScene : public kit::TranslatedTest {
protected:
    Bank02CourseScene() : TranslatedTest(built(), {"setup_game_mode_3", "mode3_frame_step"}) {}
    void TearDown() override {
        dv_close();
        TranslatedTest::TearDown();
    }
    void start() {
        const std::vector<u8>& img = built().bytes;
        ASSERT_EQ(dv_load(img.data(), img.size()), 1);
        from_ = kit::mark(dv_current());
        ASSERT_EQ(dv_start_level(0x0B), 1);
        course_from_ = kit::mark(dv_current());
        difficulty_ = kit::ram(dv_current(), guest::difficulty_level);
        next_ = kit::ram(dv_current(), kNoteCount);
    }
    // One tick with `buttons` held; judges every pass whose next pass has
    // been noted (so that its sprites are all in), from the notes. Returns
    // the state after the tick.
    gb_context* tick(u8 buttons) {
        EXPECT_GT(dv_tick(buttons, frame_.data(), frame_.size()), 0u);
        ++ticks_;
        gb_context* c = dv_current();
        const u8 count = kit::ram(c, kNoteCount);
        EXPECT_LE(static_cast<u8>(count - next_), 4) << "the notes hold four passes";
        while (next_ != count && note_complete(c, next_)) {
            const Note n = note(c, next_);
            if (pending_) {
                Drawn drawn;
                for (u8 i = pending_->sprites_before; i != n.sprites_before; i++) {
                    const u16 at = static_cast<u16>(course_objects::kSpriteLog + 8 * (i & 31));
                    drawn.push_back({kit::ram(c, static_cast<u16>(at + 4)), kit::ram(c, static_cast<u16>(at + 5))});
                }
                if (last_ && static_cast<u8>(last_->frame + 1) == pending_->frame)
                    judge_pass(*last_, *pending_, drawn, difficulty_, c, totals_);
                last_ = pending_;
            }
            pending_ = n;
            kit::set_ram(c, static_cast<u16>(note_at(next_) + 63), 0);
            next_++;
        }
        return c;
    }
    // The routines of an ending ran native.
    void expect_native(std::initializer_list<const char*> spans) {
        const kit::Counted counted = kit::since(course_from_, dv_current());
        for (const char* span : spans) EXPECT_GT(counted.native_in(span), 0u) << span;
    }
    std::vector<u8> frame_ = std::vector<u8>(DV_FRAME_CAPACITY);
    kit::CountMark from_{}, course_from_{};
    std::optional<Note> last_, pending_;
    PassTotals totals_;
    u8 difficulty_ = 0, next_ = 0;
    int ticks_ = 0;
};

TEST_F(Bank02CourseScene, CourseRunsFromTheSceneLoopWithBThenA) {
    ASSERT_NO_FATAL_FAILURE(start());
    gb_context* ctx = dv_current();
    EXPECT_EQ(kit::ram(ctx, guest::game_mode), 3);
    EXPECT_EQ(kit::ram16(ctx, kPerScene), 0x6933);
    EXPECT_EQ(kit::ram(ctx, kPerScene + 2), 2);
    EXPECT_EQ(kit::ram16(ctx, kLength), kGoal);
    EXPECT_EQ(kit::ram(ctx, kTime), kTimeUnits);
    const std::vector<u8> course = expected_course();
    for (size_t k = 0; k < course.size(); ++k)
        ASSERT_EQ(kit::ram(ctx, static_cast<u16>(kCourse + k)), course[k]) << "course_map block " << k;
    EXPECT_EQ(ctx->io[0x45], 0xFF) << "LYC";
    // B held from a standing start.
    for (int k = 0; k < 25 && !HasFailure(); k++) ctx = tick(DV_BUTTON_B);
    EXPECT_EQ(kit::ram(ctx, kStarted), 1);
    EXPECT_GT(kit::ram16(ctx, kDistance), 0x10) << "the course was travelled";
    EXPECT_EQ(kit::ram(ctx, guest::scene_change_request), 0xFF) << "the goal is far";
    // The vertical blank copies the readouts into the status strip: those
    // of the last pass, or of one of the passes before it in the tick
    // (their readouts are in the notes of the passes after them).
    for (const u16 at : {u16{0x9E11}, u16{0x9E20}, u16{0x9E31}}) {
        const int group = at == 0x9E11 ? 0 : at == 0x9E20 ? 1 : 2;
        std::array<u8, 3> strip{};
        for (int k = 0; k < 3; k++) strip[k] = kit::vram(ctx, 0, static_cast<u16>(at + k));
        bool shown = true;
        for (int k = 0; k < 3; k++) shown &= strip[k] == kit::ram(ctx, static_cast<u16>(kDigits + 3 * group + k));
        for (int back = 0; back < 4 && !shown; back++) {
            const Note n = note(ctx, static_cast<u8>(next_ - 1 - back));
            shown = std::equal(strip.begin(), strip.end(), n.digits.begin() + 3 * group);
        }
        EXPECT_TRUE(shown) << "status strip at 0x" << std::hex << at;
    }
    // Then A: the gauge falls by 4 a frame down to 0.
    for (int k = 0; k < 30 && !HasFailure(); k++) ctx = tick(DV_BUTTON_A);
    EXPECT_EQ(kit::ram(ctx, kSpeed), 0);
    EXPECT_EQ(kit::ram(ctx, guest::game_mode), 3);
    // The pushes carried the player (no steering buttons were held) through
    // the sixteenths that carry over from frame to frame.
    EXPECT_GT(totals_.judged, 50) << "passes judged";
    EXPECT_GT(totals_.push_right, 4) << "frames on the push-right segment";
    EXPECT_GT(totals_.still, 4) << "frames on the still segment";
    EXPECT_GT(totals_.pushes, 16 * 8) << "sixteenths pushed either way";
    EXPECT_LT(std::abs(totals_.moved - totals_.pushed), 16)
        << "moved " << totals_.moved << " sixteenths, pushed " << totals_.pushed;
    EXPECT_GT(totals_.ordered[0], 0) << "even frames with objects in an order that shows";
    EXPECT_GT(totals_.ordered[1], 0) << "odd frames with objects in an order that shows";
    const kit::Counted counted = kit::since(from_, ctx);
    for (const char* span : {"setup_game_mode_3", "build_course", "upload_course_rows", "mode3_frame_step",
                             "update_course_distance", "update_course_speed", "update_course_objects",
                             "place_course_object", "put_mode3_digit_groups", "mode3_vblank_routine",
                             "apply_course_drift", "scroll_parallax_layers", "set_speed_tone", "draw_course_objects"})
        EXPECT_GT(counted.native_in(span), 0u) << span;
    const kit::Counted frames = kit::since(course_from_, ctx);
    std::printf("course scene from the load: %llu native, %llu interpreted, native share %.3f\n",
                static_cast<unsigned long long>(counted.native_total),
                static_cast<unsigned long long>(counted.interpreted), 1.0 - counted.interpreted_share());
    std::printf("course scene, %d ticks of the course (%d passes judged): %llu native, %llu interpreted, native share %.3f\n",
                ticks_, totals_.judged, static_cast<unsigned long long>(frames.native_total),
                static_cast<unsigned long long>(frames.interpreted), 1.0 - frames.interpreted_share());
}

// After an ending the frame step returns before the sprites: the last note
// is of the pass before the ending's, and none follows. The tone stop
// clears the word and, a frame later, switches the driver's tone off; the
// checks come a few ticks after the ending, when that is done.
void expect_ended_after(const Note& last, gb_context* ctx) {
    EXPECT_EQ(kit::ram16(ctx, kTone), 0) << "the tone word cleared";
    EXPECT_EQ(kit::ram(ctx, guest::sound_driver_enabled), 0) << "the driver's tone off";
    EXPECT_EQ(kit::ram(ctx, kSpeed), last.speed) << "the gauge is not moved";
    EXPECT_EQ(kit::ram(ctx, guest::player_x), last.x) << "the player is not moved";
}

TEST_F(Bank02CourseScene, TimeRunningOutEndsTheCourseAsAFailure) {
    ASSERT_NO_FATAL_FAILURE(start());
    gb_context* ctx = dv_current();
    for (int k = 0; k < 20 && !HasFailure(); k++) ctx = tick(DV_BUTTON_B);
    // The 45th frame of the last time unit comes next.
    kit::set_ram(ctx, kTime, 0);
    kit::set_ram(ctx, kTimeFrames, 44);
    ctx = tick(DV_BUTTON_B);
    ASSERT_TRUE(pending_.has_value());
    const u8 notes = kit::ram(ctx, kNoteCount);
    for (int k = 0; k < 3; k++) ctx = tick(DV_BUTTON_B);
    EXPECT_EQ(kit::ram(ctx, kNoteCount), notes) << "no frame step reached its sprites";
    EXPECT_EQ(kit::ram(ctx, kTime), 0xFF);
    EXPECT_EQ(kit::ram(ctx, kit::guest_addr("failure_message_flag")), 1);
    EXPECT_EQ(kit::ram(ctx, guest::failure_flag), 1);
    EXPECT_EQ(kit::ram(ctx, guest::scene_change_request), 0xFF) << "no next scene";
    // The frame that ran out of time travelled no further either.
    EXPECT_EQ(kit::ram16(ctx, kDistance), pending_->distance);
    expect_ended_after(*pending_, ctx);
    expect_native({"mode3_frame_step", "mode3_timer_step"});
}

TEST_F(Bank02CourseScene, ReachingTheGoalRequestsTheNextScene) {
    ASSERT_NO_FATAL_FAILURE(start());
    gb_context* ctx = dv_current();
    for (int k = 0; k < 900 && !HasFailure() && !kit::ram(ctx, kGoalReached); k++) ctx = tick(DV_BUTTON_B);
    ASSERT_EQ(kit::ram(ctx, kGoalReached), 1) << "the goal after " << ticks_ << " ticks";
    ASSERT_TRUE(pending_.has_value());
    EXPECT_EQ(kit::ram16(ctx, kBlock), kGoal) << "the goal is met exactly";
    const u16 distance = kit::ram16(ctx, kDistance);
    const u8 notes = kit::ram(ctx, kNoteCount);
    for (int k = 0; k < 3; k++) ctx = tick(DV_BUTTON_B);
    EXPECT_EQ(kit::ram(ctx, kNoteCount), notes) << "no frame step reached its sprites";
    EXPECT_EQ(kit::ram16(ctx, kDistance), distance);
    EXPECT_EQ(kit::ram(ctx, guest::scene_change_request), 0x0C) << "the scene after 0x0B";
    EXPECT_EQ(kit::ram(ctx, guest::failure_flag), 0);
    EXPECT_EQ(kit::ram(ctx, kit::guest_addr("failure_message_flag")), 0);
    expect_ended_after(*pending_, ctx);
    // The whole course was judged pass by pass on the way.
    EXPECT_GT(totals_.judged, 1000);
    EXPECT_GT(totals_.ordered[0], 0);
    EXPECT_GT(totals_.ordered[1], 0);
    expect_native({"mode3_frame_step", "update_course_distance"});
    std::printf("goal after %d ticks, %d passes judged, %d hits\n", ticks_, totals_.judged, totals_.hits);
}

}  // namespace
