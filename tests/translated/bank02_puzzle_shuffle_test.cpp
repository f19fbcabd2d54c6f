// The puzzle's opening (bank 2, game mode 2) on the home-bank image with a
// cursor-frame template and the random move's tables, the LCD and the
// vertical-blank interrupt on and A held on the joypad lines: 100 frames of
// the solved picture, one frame for the held button, then 100 moves of two
// frames each, leaving a board the moves can reach, the empty cell named by
// puzzle_column/puzzle_row and the cursor frame on the last moved piece.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/puzzle_settings.h"
#include "support/routine_cases.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

constexpr u16 kShuffle = 0x65B7;
constexpr u16 kTemplate = 0x6772, kStepTable = 0x6682, kReverseTable = 0x668A;
constexpr u8 kGrid = 4, kTiles = 4, kEmpty = 16;
// Corner 0x10, edge 0x11, centre empty.
const std::vector<u8> kFrameTemplate = {0x10, 0x11, 0x10, 0x11, 0x04, 0x11, 0x10, 0x11, 0x10};
// P1's two lines with A held (0 = pressed): the direction keys' and the buttons'.
u8 kAHeld[2] = {0xFF, 0xFE};

const u16 kCells = kit::guest_addr("puzzle_cells");
const u16 kColumn = kit::guest_addr("puzzle_column");
const u16 kRow = kit::guest_addr("puzzle_row");
const u16 kState = kit::guest_addr("slide_state");
const u16 kBlocked = kit::guest_addr("puzzle_blocked_direction");
const u16 kTargetColumn = kit::guest_addr("slide_target_column");
const u16 kTargetRow = kit::guest_addr("slide_target_row");

const kit::BuiltImage& image_built() {
    static const kit::BuiltImage img =
        builder()
            .stand_ins({kit::fixture("puzzle_vblank_gaps.sm83")})
            .patch_at(2, kTemplate, kFrameTemplate, "cursor frame template")
            .patch_at(2, kStepTable, {0x8E, 0x66, 0x96, 0x66, 0x9E, 0x66, 0xA6, 0x66}, "the random move's step routines")
            .patch_at(2, kReverseTable, {1, 0, 3, 2}, "the random move's reverse directions")
            .build();
    return img;
}

class Bank02PuzzleShuffle : public kit::TranslatedTest {
protected:
    Bank02PuzzleShuffle()
        : TranslatedTest(image_built(), {"puzzle_intro_and_shuffle", "grid_random_move", "puzzle_move_step",
                                         "draw_grid_cursor_frame", "hide_remaining_oam_entries"}) {}
};

TEST_F(Bank02PuzzleShuffle, HundredFramesAButtonThenHundredMovesOfTwoFrames) {
    kit::Case c;
    c.name = "4 x 4 board, A held";
    c.entry = kShuffle;
    c.spans = {"puzzle_intro_and_shuffle", "grid_random_move", "grid_step_cursor", "try_slide_into_empty",
               "puzzle_move_step", "grid_cursor_pixels", "draw_grid_cursor_frame", "hide_remaining_oam_entries"};
    // The vertical-blank handler's interpreted entry and return, and the
    // stand-in bytes inside game mode 2's vertical blank, every frame.
    c.max_interpreted_share = 0.05;
    c.max_frames = 400;
    c.setup = [](gb_context* m) {
        // Game mode 2's vertical blank calls the sprite DMA routine in high RAM.
        for (int k = 0; k < 10; ++k) m->hram[k] = image_built().bytes[0x0B7D + k];
        kit::put_puzzle_settings(m, kGrid, kTiles);
        for (int i = 0; i < 15; ++i) kit::bus_write(m, static_cast<u16>(kCells + i), static_cast<u8>(i));
        kit::bus_write(m, static_cast<u16>(kCells + 15), kEmpty);
        kit::bus_write(m, kBlocked, 0xFF);
        kit::bus_write(m, kState, 0);
        kit::set_ram(m, guest::game_mode, 2);
        kit::set_ram(m, kit::guest_addr("lcdc_shadow"), 0x91);
        kit::bus_write(m, 0xFF40, 0x91);
        kit::bus_write(m, 0xFF0F, 0x00);
        kit::bus_write(m, 0xFFFF, 0x01);
        m->ime = 1;
        m->joypad_source = kAHeld;
    };
    c.check = [](gb_context* t) {
        std::multiset<u8> cells;
        int empty = -1;
        for (int i = 0; i < 16; ++i) {
            const u8 v = kit::ram(t, static_cast<u16>(kCells + i));
            cells.insert(v);
            if (v == kEmpty) empty = i;
        }
        std::multiset<u8> want;
        for (u8 v = 0; v < 15; ++v) want.insert(v);
        want.insert(kEmpty);
        EXPECT_EQ(cells, want) << "every piece once and the empty marker once";
        EXPECT_EQ(empty, kit::ram(t, kRow) * kGrid + kit::ram(t, kColumn)) << "the empty cell is puzzle_column/row";
        EXPECT_EQ(kit::ram(t, kState), 2) << "the last piece landed";
        EXPECT_NE(kit::ram(t, kBlocked), 0xFF);
        // The cursor frame on the cell that received the last piece, 12
        // sprites (the centre places are empty), then hidden entries.
        const u8 x = static_cast<u8>(kit::ram(t, kTargetColumn) * 8 * kTiles + 8);
        const u8 y = static_cast<u8>(kit::ram(t, kTargetRow) * 8 * kTiles + 16);
        EXPECT_EQ(kit::ram(t, 0xC000), y);
        EXPECT_EQ(kit::ram(t, 0xC001), x);
        EXPECT_EQ(kit::ram(t, 0xC002), static_cast<u8>(0x10 - 9));
        EXPECT_EQ(kit::ram(t, 0xC003), 0x10);
        EXPECT_EQ(kit::ram(t, 0xC02C), static_cast<u8>(y + 24)) << "the last frame sprite: bottom right";
        EXPECT_EQ(kit::ram(t, 0xC02D), static_cast<u8>(x + 24));
        for (u16 a = 0xC030; a < 0xC0A0; a += 4) EXPECT_EQ(kit::ram(t, a), 0xF0) << std::hex << a;
    };
    const kit::RoutineRun run = kit::run_checked(image_built(), kit::call_of(c, kit::from_rom_bank(2)), c.check);
    // 100 frames of pause, the frame in which the held A is read, two per
    // move: the return comes in frame 301 or 302 of the call.
    const uint64_t frames = run.cycles / GB_CYCLES_PER_FRAME;
    EXPECT_GE(frames, 300u);
    EXPECT_LE(frames, 302u);
    if (run.translated) run.translated->joypad_source = nullptr;
    if (run.interpreted) run.interpreted->joypad_source = nullptr;
}

}  // namespace
