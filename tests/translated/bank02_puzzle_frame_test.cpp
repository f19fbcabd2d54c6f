// The puzzle's frame (bank 2, game mode 2, 02:6126) on the home-bank image
// with the puzzle's data: one call as the scene loop makes it, after the
// vertical blank it waits for, on a 4 x 4 board of 4-tile pieces. A table
// of frames: idle (the cursor frame drawn), the frame in which a slide
// lands (no cursor and no piece), a time unit's boundary, the time-out, a
// solved board with 59 units left (60 frames, the next scene, no bonus)
// and a win in the frame in which the last unit would have run out. Then a
// timer unit boundary and a win frame in lockstep with the interpreter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/puzzle_image.h"
#include "support/puzzle_settings.h"
#include "support/routine_cases.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

constexpr u16 kFrameStep = 0x6126;
constexpr u8 kGrid = 4, kTiles = 4, kEmpty = 16, kUnitFrames = 8, kScene = 0x1D;
constexpr u16 kOam = 0xC000, kOamEnd = 0xC0A0;
// The status bar's row buffer, marked before a frame: the lives digits
// (03:5687) write the digit tiles at row 1, columns 7 and 8.
constexpr u8 kRowMark = 0xEE;

const u16 kCells = kit::guest_addr("puzzle_cells");
const u16 kState = kit::guest_addr("slide_state");
const u16 kProgress = kit::guest_addr("slide_progress");
const u16 kSolved = kit::guest_addr("puzzle_solved");
const u16 kTimeLeft = kit::guest_addr("puzzle_time_left");
const u16 kCountdown = kit::guest_addr("puzzle_time_countdown");
const u16 kUnit = kit::guest_addr("puzzle_time_unit_frames");
const u16 kFull = kit::guest_addr("time_bar_full_tiles");
const u16 kEmptyTiles = kit::guest_addr("time_bar_empty_tiles");
const u16 kPartial = kit::guest_addr("time_bar_partial_pixels");
const u16 kCursorX = kit::guest_addr("puzzle_cursor_x");
const u16 kCursorY = kit::guest_addr("puzzle_cursor_y");
const u16 kRequest = kit::guest_addr("piece_upload_request");
const u16 kTimeUp = kit::guest_addr("failure_message_flag");

class Bank02PuzzleFrame : public kit::TranslatedTest {
protected:
    Bank02PuzzleFrame() : TranslatedTest(puzzle_image::built(), {"mode2_frame_step", "puzzle_move_step", "puzzle_timer_tick"}) {}
};

struct Frame {
    const char* name;
    u8 state, progress, solved, time_left;
    u16 countdown;
    // expected
    bool cursor;      // the cursor frame's 12 entries first, then hidden ones
    bool next_scene;  // the end: 60 frames, scene_change_request = scene + 1
    u8 time_left_out;
    u16 countdown_out;
    u8 failure_out, state_out;
};

// A 4 x 4 board in play: the cells in solved order but for the empty cell
// at (1, 2), whose piece stands in (3, 3); the cursor on (2, 1); game mode 2
// with the LCD and the vertical-blank interrupt on, no button held.
void put_board(gb_context* m, const Frame& f) {
    puzzle_image::put_oam_dma(m);  // game mode 2's vertical blank calls it
    kit::put_puzzle_settings(m, kGrid, kTiles);
    for (int i = 0; i < 16; ++i) kit::bus_write(m, static_cast<u16>(kCells + i), static_cast<u8>(i));
    kit::bus_write(m, static_cast<u16>(kCells + 2 * kGrid + 1), kEmpty);
    kit::bus_write(m, static_cast<u16>(kCells + 15), 2 * kGrid + 1);
    kit::bus_write(m, kState, f.state);
    kit::bus_write(m, kProgress, f.progress);
    kit::bus_write(m, kit::guest_addr("slide_target_column"), 1);
    kit::bus_write(m, kit::guest_addr("slide_target_row"), 2);
    kit::bus_write(m, kit::guest_addr("slide_step_x"), 0xFF);
    kit::bus_write(m, kit::guest_addr("slide_step_y"), 0);
    kit::bus_write(m, kit::guest_addr("slide_piece"), 6);
    kit::bus_write(m, kSolved, f.solved);
    kit::bus_write(m, kTimeLeft, f.time_left);
    kit::bus_write16(m, kCountdown, f.countdown);
    kit::bus_write16(m, kUnit, kUnitFrames);
    kit::bus_write(m, kRequest, 0);
    for (u16 a : {kCursorX, kit::guest_addr("puzzle_cursor_target_x")}) kit::bus_write(m, a, 2 * 8 * kTiles);
    for (u16 a : {kCursorY, kit::guest_addr("puzzle_cursor_target_y")}) kit::bus_write(m, a, 1 * 8 * kTiles);
    for (u16 a = kOam; a < kOamEnd; ++a) kit::bus_write(m, a, 0x5A);
    kit::set_ram(m, guest::game_mode, 2);
    kit::set_ram(m, guest::scene_number, kScene);
    kit::set_ram(m, guest::scene_change_request, 0xFF);
    kit::set_ram(m, guest::failure_flag, 0);
    kit::set_ram(m, kTimeUp, 0);
    kit::set_ram(m, guest::lives_count, 3);
    kit::set_ram(m, kit::guest_addr("health_max"), 3);
    for (u16 a = guest::hud_row_buffer; a < guest::hud_row_buffer + 40; ++a) kit::set_ram(m, a, kRowMark);
    kit::set_ram(m, kit::guest_addr("lcdc_shadow"), 0x91);
    kit::bus_write(m, 0xFF40, 0x91);
    kit::bus_write(m, 0xFF0F, 0x00);
    kit::bus_write(m, 0xFFFF, 0x01);
    m->ime = 1;
}

void expect_frame(const gb_context* t, const Frame& f) {
    EXPECT_EQ(kit::ram(t, static_cast<u16>(guest::hud_row_buffer + 27)), 0x02) << "the status-bar values: lives tens";
    EXPECT_EQ(kit::ram(t, static_cast<u16>(guest::hud_row_buffer + 28)), 0x05) << "lives ones";
    EXPECT_EQ(kit::ram(t, kState), f.state_out);
    if (f.cursor) {
        // The cursor frame around (2, 1): its top-left corner sprite first.
        EXPECT_EQ(kit::ram(t, kOam), 1 * 8 * kTiles + 16);
        EXPECT_EQ(kit::ram(t, kOam + 1), 2 * 8 * kTiles + 8);
        EXPECT_EQ(kit::ram(t, kOam + 3), 0x10);
        for (u16 a = kOam + 12 * 4; a < kOamEnd; a += 4) EXPECT_EQ(kit::ram(t, a), 0xF0) << std::hex << a;
    } else {
        for (u16 a = kOam; a < kOamEnd; a += 4) EXPECT_EQ(kit::ram(t, a), 0xF0) << "all hidden at " << std::hex << a;
    }
    EXPECT_EQ(kit::ram(t, kTimeLeft), f.time_left_out);
    EXPECT_EQ(kit::ram16(t, kCountdown), f.countdown_out);
    EXPECT_EQ(kit::ram(t, guest::failure_flag), f.failure_out);
    EXPECT_EQ(kit::ram(t, kTimeUp), f.failure_out);
    EXPECT_EQ(kit::ram(t, guest::scene_change_request), f.next_scene ? kScene + 1 : 0xFF);
    EXPECT_EQ(kit::ram(t, guest::lives_count), 3) << "no bonus below 60 units";
    EXPECT_EQ(kit::ram(t, guest::game_mode), 2);
    // The bar from the units left (ticked or not).
    const u8 left = f.time_left_out;
    EXPECT_EQ(kit::ram(t, kFull), left >> 3);
    EXPECT_EQ(kit::ram(t, kPartial), left & 7);
    EXPECT_EQ(kit::ram(t, kEmptyTiles), static_cast<u8>(14 - (left >> 3)));
}

TEST_F(Bank02PuzzleFrame, OneFrameOfPlayTheTimerAndTheEnd) {
    // The solved rows leave the bar as the preceding frame left it: the
    // case puts the bar of its units there first.
    const Frame frames[] = {
        {"idle: cursor, timer counts a frame", 0, 0, 0, 50, 5, true, false, 50, 4, 0, 0},
        {"a slide lands: neither cursor nor piece", 1, 28, 0, 50, 5, false, false, 50, 4, 0, 2},
        {"a unit's last frame: a unit goes, the countdown reloads", 0, 0, 0, 2, 1, true, false, 1, kUnitFrames, 0, 0},
        {"the last unit goes: time-out, the countdown kept", 0, 0, 0, 1, 1, true, false, 0, 1, 1, 0},
        {"solved with 59 left: 60 frames and the next scene", 0, 0, 1, 59, 5, true, true, 59, 5, 0, 0},
        {"solved in the last unit's last frame: no time-out", 0, 0, 1, 1, 1, true, true, 1, 1, 0, 0},
    };
    std::vector<kit::Case> cases;
    for (const Frame& f : frames) {
        kit::Case c;
        c.name = f.name;
        c.entry = kFrameStep;
        c.spans = {"mode2_frame_step", "puzzle_move_step", "hide_remaining_oam_entries"};
        if (!f.solved) c.spans.push_back("puzzle_timer_tick");
        if (f.cursor) c.spans.push_back("draw_grid_cursor_frame");
        c.max_interpreted_share = 0.05;
        c.setup = [f](gb_context* m) {
            put_board(m, f);
            kit::bus_write(m, kFull, f.time_left >> 3);
            kit::bus_write(m, kPartial, f.time_left & 7);
            kit::bus_write(m, kEmptyTiles, static_cast<u8>(14 - (f.time_left >> 3)));
        };
        c.check = [f](gb_context* t) { expect_frame(t, f); };
        cases.push_back(c);
    }
    kit::run_cases(puzzle_image::built(), cases, kit::from_rom_bank(2));
    // The end's wait: the frame's own vertical blank, then 60 more.
    static u64 frames_at_call;
    kit::Case end = cases[4];
    const kit::Setup board = end.setup;
    end.setup = [board](gb_context* m) {
        board(m);
        frames_at_call = m->frame_count;
    };
    end.check = [](gb_context* t) { EXPECT_EQ(t->frame_count - frames_at_call, 61u) << "vertical blanks in the call"; };
    kit::run_checked(puzzle_image::built(), kit::call_of(end, kit::from_rom_bank(2)), end.check);
}

// A unit's boundary and a win frame (59 units: the 60 frames of the end),
// compared with the interpreter at every instruction.
TEST_F(Bank02PuzzleFrame, UnitBoundaryAndWinFrameInLockstep) {
    const Frame boundary = {"", 0, 0, 0, 2, 1, true, false, 1, kUnitFrames, 0, 0};
    const Frame win = {"", 0, 0, 1, 59, 5, true, true, 59, 5, 0, 0};
    for (const Frame& f : {boundary, win}) {
        kit::Case c;
        c.entry = kFrameStep;
        c.spans = {"mode2_frame_step"};
        c.max_interpreted_share = 0.05;
        c.setup = [f](gb_context* m) { put_board(m, f); };
        kit::run_routine_lockstep(puzzle_image::built(), kit::call_of(c, kit::from_rom_bank(2)),
                                  [f](gb_context* t) {
                                      EXPECT_EQ(kit::ram(t, kTimeLeft), f.time_left_out);
                                      EXPECT_EQ(kit::ram(t, guest::scene_change_request), f.next_scene ? kScene + 1 : 0xFF);
                                  },
                                  3000000);
    }
}

}  // namespace
