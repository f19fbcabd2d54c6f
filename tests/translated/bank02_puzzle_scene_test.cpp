// Scene 0x1D, the sliding picture puzzle (game mode 2), through the real
// scene loop on the home-bank image with the puzzle's data: from the
// cartridge's entry with the scene requested and Start held, the loop's far
// call of the set-up 02:5FF5, which runs in lockstep with the interpreter
// into the shuffle's first moves and then on each machine alone to its
// return (the two compared whole there); the board it leaves; then, in
// lockstep again, the loop's passes of the frame 02:6126: a scripted slide
// frame by frame, and a board one move from solved, won with 60 units left:
// the 60 frames, the next scene, the bonus life screen waiting for a new
// press. The vertical blank runs the real handler 0x0DBA with entry 2 of the
// game-mode table at the puzzle's own routine 02:677C (the queued blocks,
// the time bar, the sprite DMA).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "host_api.h"
#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/puzzle_board_checks.h"
#include "support/puzzle_image.h"
#include "support/routine_harness.h"
#include "support/translated_test.h"
#include "support/start_up_presses.h"

using namespace home_bank;

namespace {

constexpr u8 kScene = 0x1D, kGrid = 4, kTiles = 4, kEmpty = 16;
// The scene loop's inline far call of the set-up and its return.
constexpr u16 kSetUpCall = 0x2546, kAfterSetUp = 0x254A;
constexpr u16 kFrameStep = 0x6126;
const u16 kAfterRandomMove = 0x65E1;  // in the shuffle, after each random move
const u16 kBonusWait = 0x619C;        // the bonus screen's loop: a frame and the joypad
const u16 kCells = kit::guest_addr("puzzle_cells");
const u16 kState = kit::guest_addr("slide_state");
const u16 kTimeLeft = kit::guest_addr("puzzle_time_left");
const u16 kRequest = kit::guest_addr("piece_upload_request");
constexpr u16 kOam = 0xC000, kOamEnd = 0xC0A0;

u8 buttons_line(u8 dv_buttons) { return static_cast<u8>(~(dv_buttons >> 4)); }

class Bank02PuzzleScene : public kit::TranslatedTest {
protected:
    Bank02PuzzleScene() : TranslatedTest(puzzle_image::with_mode2_vblank(), {"setup_game_mode_2", "mode2_frame_step"}) {}
    void TearDown() override {
        g_joypad_dpad = 0xFF;
        g_joypad_buttons = 0xFF;
        TranslatedTest::TearDown();
    }
};

// The cursor put on cell (c, r) on both machines, shown and target alike.
void put_cursor(Lockstep& run, int c, int r) {
    for (gb_context* m : {run.translated, run.interpreted}) {
        for (const char* n : {"puzzle_cursor_x", "puzzle_cursor_target_x"}) kit::set_ram(m, kit::guest_addr(n), static_cast<u8>(c * 8 * kTiles));
        for (const char* n : {"puzzle_cursor_y", "puzzle_cursor_target_y"}) kit::set_ram(m, kit::guest_addr(n), static_cast<u8>(r * 8 * kTiles));
    }
}

TEST_F(Bank02PuzzleScene, FromTheLoopSetUpSlideAndWinWithTheBonus) {
    const kit::BuiltImage& img = puzzle_image::with_mode2_vblank();
    g_joypad_dpad = 0xFF;
    auto t = machine(img.bytes, true), i = machine(img.bytes, false);
    ASSERT_TRUE(t && i);
    Lockstep run(t.get(), i.get(), kScene);
    // Past the boot screen, the text-variant choice, the title and the
    // opening's wait: the kit's start-up presses by the translated machine's
    // clock, then Start held.
    std::string d;
    for (u64 k = 0; k < kit::kStartUpSteps + 1000000 && d.empty() && !(t->pc == kSetUpCall && !t->halted); ++k) {
        g_joypad_buttons = kit::start_up_line(t.get());
        d = run.step();
    }
    g_joypad_buttons = kit::start_held_line();
    ASSERT_EQ(d, "");
    ASSERT_EQ(t->pc, kSetUpCall);
    ASSERT_EQ(kit::ram(t.get(), guest::scene_number), kScene);
    ASSERT_EQ(kit::ram(t.get(), guest::difficulty_level), 1) << "the boot's difficulty: the 4 x 4 row";
    // The set-up expects the LCD off, as the end of the scene before leaves
    // it; the way here from the entry (no cut-scene) left it on.
    for (gb_context* c : {t.get(), i.get()}) {
        const u8 lcdc = static_cast<u8>(kit::ram(c, guest::lcdc_shadow) & 0x7F);
        kit::set_ram(c, guest::lcdc_shadow, lcdc);
        kit::bus_write(c, 0xFF40, lcdc);
        kit::set_ram(c, guest::lcd_enabled_flag, 0);
    }
    const kit::CountMark from = kit::mark(t.get());

    // The set-up in lockstep into the shuffle's first three moves.
    for (int k = 0; k < 3; ++k) {
        d = run.until_pc(kAfterRandomMove, 12000000);
        ASSERT_EQ(d, "") << "move " << k;
        ASSERT_EQ(run.step(), "");
    }
    // Each machine alone to the set-up's return; alike there.
    ASSERT_TRUE(run_to(t.get(), kAfterSetUp, 40000000));
    ASSERT_TRUE(run_to(i.get(), kAfterSetUp, 40000000));
    ASSERT_EQ(kit::machine_difference_of(t.get(), i.get()), "");
    const kit::Counted set_up = kit::since(from, t.get());
    const gb_context* m = t.get();
    EXPECT_EQ(kit::ram(m, guest::game_mode), 2);
    EXPECT_EQ(kit::ram(m, kTimeLeft), 120);
    EXPECT_EQ(kit::ram(m, kState), 0);
    const int empty = puzzle_checks::expect_permutation(m, kGrid);
    ASSERT_GE(empty, 0);
    EXPECT_EQ(puzzle_checks::wrong_blocks(m, kGrid, kTiles, true), 0) << "cell blocks unlike their pieces'";
    for (int row = 0; row < 15; ++row) {
        EXPECT_EQ(kit::vram(m, 1, static_cast<u16>(0x9811 + 32 * row)), 6) << "row " << row;
        EXPECT_EQ(kit::vram(m, 0, static_cast<u16>(0x9811 + 32 * row)), 0xF6) << "120 units: a full bar, row " << row;
    }
    for (const char* span : {"setup_game_mode_2", "mode2_frame_step", "puzzle_intro_and_shuffle", "grid_random_move",
                             "init_puzzle_cells", "copy_piece_block", "puzzle_timer_tick", "upload_time_bar_tiles",
                             "mode2_vblank_routine", "mode2_time_bar", "mode2_status_rows"})
        EXPECT_GT(set_up.native_in(span), 0u) << span;

    // The loop stores the frame and calls it.
    g_joypad_buttons = 0xFF;
    d = run.until_pc(kFrameStep, 400000);
    ASSERT_EQ(d, "");
    EXPECT_EQ(kit::ram16(m, kit::guest_addr("per_scene_routine")), kFrameStep);
    EXPECT_EQ(kit::ram(m, kit::guest_addr("per_scene_routine_bank")), 2);

    // A slide: the piece left of the empty cell (right of it on column 0)
    // under the cursor, A pressed for one frame (frame n).
    const int ec = empty % kGrid, er = empty / kGrid;
    const int pc = ec > 0 ? ec - 1 : ec + 1;
    const int dir = pc < ec ? 1 : -1;
    const u8 piece = kit::ram(m, static_cast<u16>(kCells + er * kGrid + pc));
    put_cursor(run, pc, er);
    g_joypad_buttons = buttons_line(DV_BUTTON_A);
    for (int frame = 0; frame <= 9; ++frame) {
        SCOPED_TRACE("frame n+" + std::to_string(frame));
        ASSERT_EQ(run.step(), "");  // into the frame
        d = run.until_pc(kFrameStep, 400000);
        ASSERT_EQ(d, "");
        g_joypad_buttons = 0xFF;
        if (frame == 0) {
            EXPECT_EQ(kit::ram(m, static_cast<u16>(kCells + er * kGrid + ec)), piece) << "the piece in the empty cell";
            EXPECT_EQ(kit::ram(m, static_cast<u16>(kCells + er * kGrid + pc)), kEmpty) << "its old cell empty";
        }
        if (frame < 8) {
            EXPECT_EQ(kit::ram(m, kState), 1);
            // The piece's top-left sprite, kTiles x (8 - frame) pixels
            // before the target cell.
            const int progress = frame * kTiles;
            const int x = ec * 8 * kTiles - dir * (8 * kTiles - progress);
            EXPECT_EQ(kit::ram(m, kOam), er * 8 * kTiles + 16);
            EXPECT_EQ(kit::ram(m, kOam + 1), x + 8);
            const int k = puzzle_checks::picture_offset(piece, 0, 0, kGrid, kTiles);
            EXPECT_EQ(kit::ram(m, kOam + 2), puzzle_image::picture_tile(k));
            EXPECT_EQ(kit::ram(m, kOam + 3), puzzle_image::picture_attribute(k));
            EXPECT_EQ(kit::ram(m, static_cast<u16>(kOam + 4 * kTiles * kTiles)), 0xF0) << "the piece's entries only";
        } else if (frame == 8) {
            EXPECT_EQ(kit::ram(m, kState), 2) << "landed";
            EXPECT_EQ(kit::ram(m, kRequest), 1) << "its block queued";
            for (u16 a = kOam; a < kOamEnd; a += 4) EXPECT_EQ(kit::ram(m, a), 0xF0) << std::hex << a;
        } else {
            EXPECT_EQ(kit::ram(m, kState), 0);
            EXPECT_EQ(kit::ram(m, kRequest), 0) << "uploaded";
        }
    }
    EXPECT_EQ(puzzle_checks::wrong_blocks(m, kGrid, kTiles, true), 0) << "after the slide";

    // One move from solved: piece 14 in the last cell, the empty cell left
    // of it, the cursor on piece 14, exactly 60 units left (and more than a
    // slide's frames before the next unit goes); A pressed and held.
    for (gb_context* c : {t.get(), i.get()}) {
        for (int k = 0; k < 16; ++k) kit::set_ram(c, static_cast<u16>(kCells + k), static_cast<u8>(k));
        kit::set_ram(c, static_cast<u16>(kCells + 14), kEmpty);
        kit::set_ram(c, static_cast<u16>(kCells + 15), 14);
        kit::set_ram(c, kTimeLeft, 60);
        kit::set_ram16(c, kit::guest_addr("puzzle_time_countdown"), 0x0100);  // no unit ends in the slide
    }
    put_cursor(run, 3, 3);
    const u8 lives = kit::ram(m, guest::lives_count);
    g_joypad_buttons = buttons_line(DV_BUTTON_A);
    ASSERT_EQ(run.step(), "");
    d = run.until_pc(kBonusWait, 12000000);
    ASSERT_EQ(d, "") << "the bonus screen; slide_state " << int(kit::ram(m, kState)) << ", solved "
                     << int(kit::ram(m, kit::guest_addr("puzzle_solved"))) << ", cell 14 " << int(kit::ram(m, kCells + 14))
                     << ", cell 15 " << int(kit::ram(m, kCells + 15)) << ", request " << int(kit::ram(m, guest::scene_change_request));
    EXPECT_EQ(kit::ram(m, kit::guest_addr("puzzle_solved")), 1);
    EXPECT_EQ(kit::ram(m, guest::scene_change_request), kScene + 1);
    EXPECT_EQ(kit::ram(m, guest::lives_count), static_cast<u8>(lives + 1));
    EXPECT_EQ(kit::ram(m, guest::game_mode), 0);
    for (u16 a = kOam; a < kOamEnd; a += 4) EXPECT_EQ(kit::ram(m, a), 0) << "hidden by 02:5F2E at " << std::hex << a;
    // A held from before: five frames and still waiting; released, Select
    // pressed: still waiting; A pressed: the frame returns to the loop.
    for (int k = 0; k < 5; ++k) {
        ASSERT_EQ(run.step(), "");
        ASSERT_EQ(run.until_pc(kBonusWait, 400000), "") << "still waiting, frame " << k;
    }
    g_joypad_buttons = 0xFF;
    ASSERT_EQ(run.step(), "");
    ASSERT_EQ(run.until_pc(kBonusWait, 400000), "");
    // Select newly pressed does not end it.
    g_joypad_buttons = buttons_line(DV_BUTTON_SELECT);
    for (int k = 0; k < 2; ++k) {
        ASSERT_EQ(run.step(), "");
        ASSERT_EQ(run.until_pc(kBonusWait, 400000), "") << "Select, frame " << k;
    }
    g_joypad_buttons = 0xFF;
    ASSERT_EQ(run.step(), "");
    ASSERT_EQ(run.until_pc(kBonusWait, 400000), "");
    g_joypad_buttons = buttons_line(DV_BUTTON_A);
    d = run.until([](const gb_context* c) { return c->pc == 0x61A9; }, 400000);
    ASSERT_EQ(d, "") << "the bonus screen ends on the new press";
    g_joypad_buttons = 0xFF;

    const kit::Counted all = kit::since(from, m);
    std::printf("[ share    ] set-up: %llu native, %llu interpreted (%.2f %%); set-up, slide and win: %llu native, "
                "%llu interpreted (%.2f %%)\n",
                static_cast<unsigned long long>(set_up.native_total), static_cast<unsigned long long>(set_up.interpreted),
                100.0 * set_up.interpreted_share(), static_cast<unsigned long long>(all.native_total),
                static_cast<unsigned long long>(all.interpreted), 100.0 * all.interpreted_share());
    EXPECT_LT(set_up.interpreted_share(), 0.05);
    EXPECT_LT(all.interpreted_share(), 0.05);
}

}  // namespace
