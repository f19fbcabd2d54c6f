// Game mode 3's small routines of the bank-2 tail: the raster's STAT handler
// installed, the three landscape layers moved (4.4 fixed point, the near
// layer by the step, the middle by half, the far by a quarter, the pixels
// backwards where the piece under the scroll position says so), the
// countdown of the time units with its sound effect, and the speed's tone
// word.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

// The routines' entries.
constexpr u16 kInstall = 0x791F, kLayers = 0x792A, kTimer = 0x7979, kTone = 0x79A0;
const u16 kPieceTable = kit::guest_addr("course_piece_table"), kCourse = kit::guest_addr("course_buffer"),
          kPosition = kit::guest_addr("course_position"), kStep = kit::guest_addr("layer_scroll_step"),
          kLayerScroll = kit::guest_addr("layer_scroll"), kTimeLeft = kit::guest_addr("mode3_time_left"),
          kFrames = kit::guest_addr("mode3_time_frames"), kEnabled = kit::guest_addr("mode3_timer_enabled"),
          kSpeed = kit::guest_addr("mode3_speed"), kQueue = kit::guest_addr("sound_effect_queue"),
          kQueueEntries = kit::guest_addr("sound_effect_entries"), kToneWord = kit::guest_addr("sound_tone_low");

// course_piece_table rows (byte 0, byte 1) for piece codes 0-2; bit 4 of
// byte 0 turns the layers back. The row a piece code 0x81 would have if its
// bit 7 were kept (0x7164 + 0x102) says forward, unlike piece 1's.
const std::vector<u8> kPieceRows = {0x00, 0xA0, 0x10, 0xA1, 0xEF, 0xA2};
constexpr u16 kRowOf81 = 0x7266;

const kit::BuiltImage& image_built() {
    static const kit::BuiltImage img = builder()
                                           .patch("course_piece_table", kPieceRows)
                                           .patch_at(2, kRowOf81, {0x00, 0xB1}, "the row piece 0x81 would have with bit 7")
                                           .build();
    return img;
}

class Bank02Mode3LayersTimer : public kit::TranslatedTest {
protected:
    Bank02Mode3LayersTimer()
        : TranslatedTest(image_built(), {"install_raster_stat_handler", "scroll_parallax_layers", "advance_layer_scroll",
                                         "mode3_timer_step", "set_speed_tone"}) {}
};

// The STAT vector jumps to the raster handler 0x3775, LYC 0xFF, interrupts
// on again; A = 0xFF, HL = 0x3775.
TEST_F(Bank02Mode3LayersTimer, InstallPointsTheStatVectorAtTheRasterHandler) {
    kit::Case c;
    c.name = "install";
    c.entry = kInstall;
    c.spans = {"install_raster_stat_handler", "stat_handler_install"};
    c.setup = [](gb_context* m) {
        kit::set_ram(m, guest::stat_jump_vector, 0xD9, 0);
        kit::bus_write(m, 0xFF45, 0x40);
        m->ime = 0;
    };
    c.check = [](gb_context* t) {
        EXPECT_EQ(kit::ram(t, guest::stat_jump_vector, 0), 0xC3);
        EXPECT_EQ(kit::ram16(t, guest::stat_jump_vector + 1, 0), 0x3775);
        EXPECT_EQ(kit::io_register(t, 0xFF45), 0xFF);
        EXPECT_EQ(t->ime, 1);
        EXPECT_EQ(t->a, 0xFF);
        EXPECT_EQ(t->hl, 0x3775);
    };
    kit::run_cases(image_built(), {c}, kit::from_rom_bank(2));
    kit::run_routine_lockstep(image_built(), kit::call_of(c, kit::from_rom_bank(2)), c.check);
}

// One move of the three layers per case: (fraction, pixels) of near, middle
// and far before and after. 0x23 on a near fraction of 0x0F makes 0x32:
// fraction 2, three pixels; a backward piece with pixels 1 and three pixels
// to go leaves 0xFE; a step of 1 moves only the near layer; a sum past 0xFF
// loses its carry; piece 0x81 reads piece 1's row (bit 7 dropped) at a
// position whose sum with course_buffer carries into the high byte.
TEST_F(Bank02Mode3LayersTimer, LayersMoveByTheStepItsHalfAndItsQuarter) {
    using Layers = std::array<u8, 6>;
    struct Row {
        const char* name;
        u16 position;
        u8 piece, step;
        Layers before, after;
    };
    const Row rows[] = {
        {"0x23 on fraction 0x0F", 5, 0, 0x23, {0x0F, 0x40, 0x05, 0x80, 0x0A, 0xC0}, {0x02, 0x43, 0x06, 0x81, 0x02, 0xC1}},
        {"backwards from pixel 1", 5, 1, 0x30, {0x00, 0x01, 0x00, 0x01, 0x00, 0x01}, {0x00, 0xFE, 0x08, 0x00, 0x0C, 0x01}},
        {"step 1: the near layer only", 5, 0, 0x01, {0x0F, 0xFF, 0x07, 0x10, 0x03, 0x20}, {0x00, 0x00, 0x07, 0x10, 0x03, 0x20}},
        {"sum past 0xFF loses its carry", 5, 0, 0xF8, {0x0F, 0x10, 0x0F, 0x10, 0x0F, 0x10}, {0x07, 0x10, 0x0B, 0x18, 0x0D, 0x14}},
        {"piece 0x81 reads piece 1's row", 0x0150, 0x81, 0x30, {0x00, 0x10, 0x00, 0x10, 0x00, 0x10}, {0x00, 0x0D, 0x08, 0x0F, 0x0C, 0x10}},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case c;
        c.name = r.name;
        c.entry = kLayers;
        c.spans = {"scroll_parallax_layers", "advance_layer_scroll"};
        c.setup = [r](gb_context* m) {
            for (u16 k = 0; k < 0x200; ++k) kit::set_ram(m, static_cast<u16>(kCourse + k), 2);
            kit::set_ram(m, static_cast<u16>(kCourse + r.position), r.piece);
            kit::set_ram16(m, kPosition, r.position);
            kit::set_ram(m, kStep, r.step);
            for (int k = 0; k < 6; ++k) kit::set_ram(m, static_cast<u16>(kLayerScroll + k), r.before[k]);
        };
        c.check = [r](gb_context* t) {
            for (int k = 0; k < 6; ++k) EXPECT_EQ(kit::ram(t, static_cast<u16>(kLayerScroll + k)), r.after[k]) << "byte " << k;
            const u8 p = r.piece & 0x7F;
            EXPECT_EQ(t->b, kPieceRows[2 * p]);
            EXPECT_EQ(t->de, kPieceTable + 2 * p + 1);
            EXPECT_EQ(t->hl, kLayerScroll + 6);
            EXPECT_EQ(kit::ram(t, kStep), r.step);
        };
        cases.push_back(c);
    }
    kit::run_cases(image_built(), cases, kit::from_rom_bank(2));
    kit::run_routine_lockstep(image_built(), kit::call_of(cases[1], kit::from_rom_bank(2)), cases[1].check);
}

// The countdown per call: nothing while time is up (0xFF) or the timer is
// not exactly 1; a frame counted below 45; at the 45th a unit goes and the
// frames start again, with sound effect 6 queued when the new count is
// below 5 (4 down to 0), not at 5 and not for the silent step 0 -> 0xFF.
TEST_F(Bank02Mode3LayersTimer, TimerTakesAUnitEveryFortyFiveFramesAndSoundsTheLastFive) {
    struct Row {
        const char* name;
        u8 left, enabled, frames;
        u8 left_after, frames_after;
        bool sound;
    };
    const Row rows[] = {
        {"time up", 0xFF, 1, 44, 0xFF, 44, false},
        {"not started", 9, 0, 44, 9, 44, false},
        {"enabled 2 stops it too", 9, 2, 44, 9, 44, false},
        {"a frame counted", 9, 1, 43, 9, 44, false},
        {"6 -> 5: silent", 6, 1, 44, 5, 0, false},
        {"5 -> 4: effect 6", 5, 1, 44, 4, 0, true},
        {"1 -> 0: effect 6", 1, 1, 44, 0, 0, true},
        {"0 -> 0xFF: silent", 0, 1, 44, 0xFF, 0, false},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case c;
        c.name = r.name;
        c.entry = kTimer;
        c.spans = {"mode3_timer_step"};
        if (r.sound) c.spans.push_back("rst10_queue");
        c.setup = [r](gb_context* m) {
            kit::set_ram(m, kTimeLeft, r.left);
            kit::set_ram(m, kEnabled, r.enabled);
            kit::set_ram(m, kFrames, r.frames);
            kit::set_ram(m, kQueue, 1, 0);
            kit::set_ram(m, kQueueEntries, 0x21, 0);
            kit::set_ram(m, kQueueEntries + 1, 0x00, 0);
        };
        c.check = [r](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kTimeLeft), r.left_after);
            EXPECT_EQ(kit::ram(t, kFrames), r.frames_after);
            EXPECT_EQ(kit::ram(t, kEnabled), r.enabled);
            EXPECT_EQ(kit::ram(t, kQueue, 0), r.sound ? 2 : 1);
            EXPECT_EQ(kit::ram(t, kQueueEntries + 1, 0), r.sound ? 6 : 0);
            EXPECT_EQ(kit::ram(t, kQueueEntries, 0), 0x21);
        };
        cases.push_back(c);
    }
    kit::run_cases(image_built(), cases, kit::from_rom_bank(2));
    kit::run_routine_lockstep(image_built(), kit::call_of(cases[5], kit::from_rom_bank(2)), cases[5].check);
}

// The tone word is 8 x the speed: low byte to 0xC2F5, high to 0xC2F6; HL
// the word, A its high byte.
TEST_F(Bank02Mode3LayersTimer, ToneWordIsEightTimesTheSpeed) {
    std::vector<kit::Case> cases;
    for (u8 speed : {u8{0}, u8{0x40}, u8{0x6F}, u8{0xFF}}) {
        const u16 word = static_cast<u16>(8 * speed);
        kit::Case c;
        c.name = "speed " + std::to_string(speed);
        c.entry = kTone;
        c.spans = {"set_speed_tone"};
        c.setup = [speed](gb_context* m) {
            kit::set_ram(m, kSpeed, speed);
            kit::set_ram16(m, kToneWord, 0xABCD, 0);
        };
        c.check = [word](gb_context* t) {
            EXPECT_EQ(kit::ram16(t, kToneWord, 0), word);
            EXPECT_EQ(t->hl, word);
            EXPECT_EQ(t->a, word >> 8);
        };
        cases.push_back(c);
    }
    kit::run_cases(image_built(), cases, kit::from_rom_bank(2));
}

}  // namespace
