// The puzzle's set-up (bank 2, game mode 2, 02:5FF5) on the home-bank image
// with the puzzle's data and its own vertical-blank routine 02:677C, which
// uploads the queued piece blocks: called as the scene loop calls it, with the LCD off
// and A held, for each difficulty's settings row (a 3 x 3 board of 5-tile
// pieces, the 4 x 4 board of 4-tile pieces, a 4 x 4 board of 3-tile pieces
// that leaves part of the 16 x 16 area outside the board). It selects game
// mode 2, takes the row, builds the solved board, clears and marks the
// attribute map, and after one frame, the fade, the opening and the shuffle
// leaves a shuffled board (in the cells, the board buffer and both map
// banks), the cursor on the empty cell and 120 units with the first unit
// two frames short.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/puzzle_board_checks.h"
#include "support/puzzle_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

constexpr u16 kSetUp = 0x5FF5;
// P1's two lines with A held (0 = pressed): the direction keys', the buttons'.
u8 kAHeld[2] = {0xFF, 0xFE};
// 01:4557's stand-in counts its calls here.
constexpr u16 kBank1StepCalls = 0xDAD0;

class Bank02PuzzleSetUp : public kit::TranslatedTest {
protected:
    Bank02PuzzleSetUp() : TranslatedTest(puzzle_image::with_mode2_vblank(), {"setup_game_mode_2", "mode2_frame_step"}) {}
};

// A machine as the scene loop leaves it before the far call: the LCD off,
// the vertical-blank interrupt enabled for when the set-up switches it on,
// game mode 0, dirty puzzle variables, the sprite DMA routine in high RAM.
void before_set_up(gb_context* m, u8 difficulty) {
    puzzle_image::put_oam_dma(m);
    kit::set_ram(m, guest::difficulty_level, difficulty);
    kit::set_ram(m, guest::game_mode, 0);
    kit::set_ram(m, kit::guest_addr("lcdc_shadow"), 0x11);
    kit::bus_write(m, 0xFF40, 0x11);
    kit::bus_write(m, 0xFF0F, 0x00);
    kit::bus_write(m, 0xFFFF, 0x01);
    m->ime = 1;
    for (u16 a = kit::guest_addr("piece_upload_request"); a <= kit::guest_addr("puzzle_row_stride"); ++a)
        kit::bus_write(m, a, 0x77);
    kit::set_ram(m, kBank1StepCalls, 0);
    for (u16 k = 0; k < 0x100; ++k) kit::bus_write(m, static_cast<u16>(kit::guest_addr("puzzle_board_tiles") + k), 0xEE);
    // A dirty attribute map, for the set-up to clear.
    kit::select_vram_bank(m, 1);
    for (u16 a = 0x9800; a < 0x9C00; ++a) kit::bus_write(m, a, 0x55);
    kit::select_vram_bank(m, 0);
    m->joypad_source = kAHeld;
}

TEST_F(Bank02PuzzleSetUp, EachSettingsRowGivesItsShuffledBoard) {
    std::vector<kit::Case> cases;
    for (u8 d = 0; d < 3; ++d) {
        const puzzle_image::Settings s = puzzle_image::kSettings[d];
        kit::Case c;
        c.name = "difficulty " + std::to_string(d);
        c.entry = kSetUp;
        c.spans = {"setup_game_mode_2", "mode2_frame_step", "puzzle_intro_and_shuffle", "init_puzzle_cells",
                   "copy_piece_block", "grid_init_cursor_state", "puzzle_timer_tick"};
        // The vertical-blank handler's interpreted entry and return and the
        // stand-in bytes in the puzzle's vertical blank, every frame;
        // 01:4557; the two return points.
        c.max_interpreted_share = 0.05;
        c.max_frames = 500;
        c.setup = [d](gb_context* m) { before_set_up(m, d); };
        c.check = [s](gb_context* t) {
            t->joypad_source = nullptr;
            const int g = s.grid, n = s.tiles;
            EXPECT_EQ(kit::ram(t, guest::game_mode), 2);
            EXPECT_EQ(kit::ram(t, kit::guest_addr("puzzle_grid_size")), g);
            EXPECT_EQ(kit::ram(t, kit::guest_addr("puzzle_piece_tiles")), n);
            EXPECT_EQ(kit::ram(t, kit::guest_addr("puzzle_piece_pixels")), 8 * n);
            EXPECT_EQ(kit::ram(t, kit::guest_addr("puzzle_row_stride")), 16 * n);
            EXPECT_EQ(kit::ram(t, kit::guest_addr("puzzle_cell_count")), g * g);
            EXPECT_EQ(kit::ram16(t, kit::guest_addr("puzzle_time_unit_frames")), s.unit_frames);
            EXPECT_EQ(kit::ram16(t, kit::guest_addr("puzzle_time_countdown")), s.unit_frames - 2)
                << "one count in the set-up, one in its frame";
            EXPECT_EQ(kit::ram(t, kit::guest_addr("puzzle_time_left")), 120);
            EXPECT_EQ(kit::ram(t, kit::guest_addr("slide_state")), 0);
            EXPECT_EQ(kit::ram(t, kit::guest_addr("puzzle_solved")), 0);
            EXPECT_EQ(kit::ram(t, kit::guest_addr("piece_upload_request")), 0);
            EXPECT_EQ(kit::ram(t, kBank1StepCalls), 1) << "01:4557 once";
            EXPECT_EQ(kit::ram(t, guest::vram_bank_shadow), 0);
            EXPECT_EQ(t->vram_bank, 0);
            EXPECT_NE(kit::ram(t, kit::guest_addr("lcdc_shadow")) & 0x80, 0) << "LCD on";
            const int empty = puzzle_checks::expect_permutation(t, g);
            int solved = 0;
            for (int i = 0; i < g * g; ++i) solved += kit::ram(t, static_cast<u16>(kit::guest_addr("puzzle_cells") + i)) == i;
            EXPECT_LT(solved, g * g - 1) << "shuffled";
            EXPECT_EQ(puzzle_checks::wrong_blocks(t, g, n, true), 0) << "cell blocks unlike their pieces'";
            // The cursor on the empty cell.
            EXPECT_EQ(kit::ram(t, kit::guest_addr("puzzle_cursor_x")), (empty % g) * 8 * n);
            EXPECT_EQ(kit::ram(t, kit::guest_addr("puzzle_cursor_y")), (empty / g) * 8 * n);
            // Outside the board: tile 0 with the picture's attributes in
            // the 16 x 16 area; column 16 nothing; column 17 attribute 6 in
            // rows 0-14 only.
            int wrong = 0;
            for (int row = 0; row < 16; ++row)
                for (int col = 0; col < 16; ++col) {
                    if (row < g * n && col < g * n) continue;
                    const u16 at = static_cast<u16>(0x9800 + 32 * row + col);
                    wrong += kit::vram(t, 0, at) != 0;
                    wrong += kit::vram(t, 1, at) != puzzle_image::picture_attribute(16 * row + col);
                    wrong += kit::ram(t, static_cast<u16>(kit::guest_addr("puzzle_board_tiles") + 16 * row + col)) != 0;
                }
            EXPECT_EQ(wrong, 0) << "outside the board";
            for (int row = 0; row < 32; ++row) {
                EXPECT_EQ(kit::vram(t, 1, static_cast<u16>(0x9810 + 32 * row)), 0) << "column 16, row " << row;
                EXPECT_EQ(kit::vram(t, 1, static_cast<u16>(0x9811 + 32 * row)), row < 15 ? 6 : 0) << "column 17, row " << row;
            }
        };
        cases.push_back(c);
    }
    kit::run_cases(puzzle_image::with_mode2_vblank(), cases, kit::from_rom_bank(2));
}

// The set-up stopped before its frame (02:610D): the board built in solved
// order on the map, VRAM bank 0 selected again, the cursor and
// puzzle_column/puzzle_row on the bottom-right cell, one count off the
// countdown.
TEST_F(Bank02PuzzleSetUp, BeforeItsFrameTheSolvedBoardIsOnTheMap) {
    const kit::BuiltImage& img = puzzle_image::with_mode2_vblank();
    auto t = machine(img.bytes, true);
    ASSERT_TRUE(t);
    kit::RoutineCall call;
    call.entry = kSetUp;
    call.setup = [](gb_context* m) {
        kit::map_rom_bank(m, 2);
        before_set_up(m, 1);
    };
    kit::enter(t.get(), call, img.return_trap);
    const kit::CountMark from = kit::mark(t.get());
    ASSERT_TRUE(run_to(t.get(), 0x610D, 20000000));
    EXPECT_GT(kit::since(from, t.get()).native_in("setup_game_mode_2"), 0u) << "the set-up ran natively";
    t->joypad_source = nullptr;
    const puzzle_image::Settings s = puzzle_image::kSettings[1];
    // The empty cell (the last) shows the marker's block of tiles, but its
    // attribute bytes are still the picture's own there: those 16 bytes
    // alone differ from the marker's block.
    EXPECT_EQ(puzzle_checks::wrong_blocks(t.get(), s.grid, s.tiles, true), s.tiles * s.tiles) << "the solved board";
    for (int y = 0; y < s.tiles; ++y)
        for (int x = 0; x < s.tiles; ++x) {
            const int row = (s.grid - 1) * s.tiles + y, col = (s.grid - 1) * s.tiles + x;
            EXPECT_EQ(kit::vram(t.get(), 1, static_cast<u16>(0x9800 + 32 * row + col)), puzzle_image::picture_attribute(16 * row + col));
        }
    EXPECT_EQ(kit::ram(t.get(), guest::vram_bank_shadow), 0);
    EXPECT_EQ(t->vram_bank, 0);
    EXPECT_EQ(kit::ram(t.get(), kit::guest_addr("puzzle_column")), s.grid - 1);
    EXPECT_EQ(kit::ram(t.get(), kit::guest_addr("puzzle_row")), s.grid - 1);
    EXPECT_EQ(kit::ram(t.get(), kit::guest_addr("puzzle_cursor_x")), (s.grid - 1) * 8 * s.tiles);
    EXPECT_EQ(kit::ram(t.get(), kit::guest_addr("puzzle_cursor_y")), (s.grid - 1) * 8 * s.tiles);
    EXPECT_EQ(kit::ram16(t.get(), kit::guest_addr("puzzle_time_countdown")), s.unit_frames - 1);
}

}  // namespace
