// The sliding picture puzzle's board routines (bank 2, game mode 2) on the
// home-bank image: the solved cell array, a cell's byte in puzzle_cells, a
// piece's block in the picture, a cell's block in the board buffer and in
// the BG map, and the block copy, each a table of boards against the
// addresses the board's layout gives; then the countdown and its bar values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/puzzle_settings.h"
#include "support/routine_cases.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

// The routines' entries.
constexpr u16 kInitCells = 0x65A4, kCellAddress = 0x64D4, kPictureAddress = 0x64F1, kBoardAddress = 0x6525,
              kMapAddress = 0x654D, kCopyBlock = 0x657E, kTimerTick = 0x61B3;

// The check span (routine) that starts at a bank-2 entry.
std::string routine_at(u16 entry) {
    // The names returned go into a case's spans, and they are the same strings the fixture's
    // constructor lists. The default branch serves kTimerTick, and would also give its name to an
    // entry that has no case here, so a new entry constant needs a case of its own.
    switch (entry) {
    case kInitCells: return "init_puzzle_cells";
    case kCellAddress: return "puzzle_cell_address";
    case kPictureAddress: return "piece_picture_address";
    case kBoardAddress: return "board_cell_address";
    case kMapAddress: return "bg_map_cell_address";
    case kCopyBlock: return "copy_piece_block";
    default: return "puzzle_timer_tick";
    }
}

const u16 kCells = kit::guest_addr("puzzle_cells");
const u16 kPicture = kit::guest_addr("tile_map_buffer");
const u16 kBoard = kit::guest_addr("puzzle_board_tiles");
const u16 kColumn = kit::guest_addr("puzzle_column");
const u16 kRow = kit::guest_addr("puzzle_row");
const u16 kPieceValue = kit::guest_addr("puzzle_piece_value");
const u16 kTimeLeft = kit::guest_addr("puzzle_time_left");
const u16 kCountdown = kit::guest_addr("puzzle_time_countdown");
const u16 kUnitFrames = kit::guest_addr("puzzle_time_unit_frames");
const u16 kPartial = kit::guest_addr("time_bar_partial_pixels");
const u16 kFull = kit::guest_addr("time_bar_full_tiles");
const u16 kEmpty = kit::guest_addr("time_bar_empty_tiles");

// grid is the number of cells along a side, tiles the number of tiles along a piece's side. The
// pairs in the address table (4 and 4, 3 and 5, 2 and 8) keep their product within the buffers'
// 16-byte row.
void put_board(gb_context* m, u8 grid, u8 tiles) { kit::put_puzzle_settings(m, grid, tiles); }

void put_cell(gb_context* m, u8 column, u8 row) {
    kit::bus_write(m, kColumn, column);
    kit::bus_write(m, kRow, row);
}

class Bank02PuzzleBoard : public kit::TranslatedTest {
protected:
    Bank02PuzzleBoard()
        : TranslatedTest(built(), {"init_puzzle_cells", "puzzle_cell_address", "piece_picture_address",
                                   "board_cell_address", "bg_map_cell_address", "copy_piece_block",
                                   "puzzle_timer_tick"}) {}
};

TEST_F(Bank02PuzzleBoard, InitPutsEveryPieceHomeAndTheEmptyMarkerLast) {
    std::vector<kit::Case> cases;
    // The marker's value is the cell count, not the last index, so one number is skipped: a 2 x 2
    // board reads 0, 1, 2, 4 and a 4 x 4 board ends 14, 16.
    for (u8 grid : {u8{4}, u8{3}, u8{2}}) {
        kit::Case c;
        c.name = "grid " + std::to_string(grid);
        c.entry = kInitCells;
        c.setup = [grid](gb_context* m) {
            put_board(m, grid, 4);
            // Twenty bytes cover the largest board's 16 cells and some beyond, so the check at
            // index count finds 0xEE for each grid. The fill also differs from every piece value,
            // so a cell that was skipped shows up.
            for (int i = 0; i < 20; ++i) kit::bus_write(m, static_cast<u16>(kCells + i), 0xEE);
        };
        c.check = [grid](gb_context* t) {
            const int count = grid * grid;
            for (int i = 0; i < count - 1; ++i) EXPECT_EQ(kit::ram(t, static_cast<u16>(kCells + i)), i) << "cell " << i;
            EXPECT_EQ(kit::ram(t, static_cast<u16>(kCells + count - 1)), count) << "the empty marker";
            EXPECT_EQ(kit::ram(t, static_cast<u16>(kCells + count)), 0xEE) << "nothing past the board";
            // HL is left on the marker's own cell, not one past it.
            EXPECT_EQ(t->hl, kCells + count - 1);
            EXPECT_EQ(t->a, count);
            EXPECT_EQ(t->b, 0);
        };
        c.spans = {routine_at(c.entry)};
        cases.push_back(c);
    }
    // These setups map no ROM bank themselves; the entries lie in bank 2, which the shared
    // argument supplies. The lockstep test further down has to map it in each setup instead.
    kit::run_cases(built(), cases, kit::from_rom_bank(2));
}

// Addresses of cells and pieces: (grid, piece tiles, column, row or piece)
// against the address the buffers' layout gives.
struct AddressRow {
    const char* name;
    u16 entry;
    u8 grid, tiles, column, row;  // for the picture: row = the piece value
    u16 address;
    // Zero can serve as the mark for an untouched DE because no routine in the table is expected
    // to leave DE at 0; the others leave their buffer's base address there.
    u16 de_after;  // 0: DE kept (0x1234)
};

TEST_F(Bank02PuzzleBoard, CellAndPieceAddressesFollowTheBoardLayout) {
    // Picture and board rows are 16 bytes apart, map rows 32. Piece 5 of a 4 x 4 board is row 1,
    // column 1: 1 * 4 * 16 + 1 * 4 = 0x44. Map cell (1,1) is 0x9800 + 1 * 4 * 32 + 4 = 0x9884. The
    // marker 16 divides into row 4, column 0, hence 4 * 0x40, one piece row below the picture's
    // last.
    const AddressRow rows[] = {
        {"cell (0,0)", kCellAddress, 4, 4, 0, 0, kCells, 0},
        {"cell bottom right of 4 x 4", kCellAddress, 4, 4, 3, 3, static_cast<u16>(kCells + 15), 0},
        {"cell (2,1) of 3 x 3", kCellAddress, 3, 5, 2, 1, static_cast<u16>(kCells + 5), 0},
        {"piece 0", kPictureAddress, 4, 4, 0, 0, kPicture, kPicture},
        {"piece 3: last of the top row", kPictureAddress, 4, 4, 0, 3, static_cast<u16>(kPicture + 12), kPicture},
        {"piece 5: a row down, one across", kPictureAddress, 4, 4, 0, 5, static_cast<u16>(kPicture + 0x44), kPicture},
        {"the empty marker: below the bottom-left piece", kPictureAddress, 4, 4, 0, 16,
         static_cast<u16>(kPicture + 4 * 0x40), kPicture},
        {"piece 7 of 3 x 3, 5-tile pieces", kPictureAddress, 3, 5, 0, 7, static_cast<u16>(kPicture + 2 * 0x50 + 5),
         kPicture},
        {"board (0,0)", kBoardAddress, 4, 4, 0, 0, kBoard, kBoard},
        {"board (1,1)", kBoardAddress, 4, 4, 1, 1, static_cast<u16>(kBoard + 0x44), kBoard},
        {"board (3,2)", kBoardAddress, 4, 4, 3, 2, static_cast<u16>(kBoard + 0x80 + 12), kBoard},
        {"map (0,0)", kMapAddress, 4, 4, 0, 0, 0x9800, 0x9800},
        {"map (1,1)", kMapAddress, 4, 4, 1, 1, 0x9884, 0x9800},
        {"map (3,3)", kMapAddress, 4, 4, 3, 3, 0x998C, 0x9800},
        {"map (1,1) of 8-tile pieces: a cell row is 0x100", kMapAddress, 2, 8, 1, 1, 0x9908, 0x9800},
    };
    std::vector<kit::Case> cases;
    for (const AddressRow& r : rows) {
        kit::Case c;
        c.name = r.name;
        c.entry = r.entry;
        c.setup = [&r](gb_context* m) {
            put_board(m, r.grid, r.tiles);
            // The picture lookup takes its piece in A, not from the column and row variables.
            // These get 0x7E so that a lookup that used them would miss the address, and one that
            // wrote the column would fail the last check.
            if (r.entry == kPictureAddress) {
                m->a = r.row;
                put_cell(m, 0x7E, 0x7E);
            } else {
                put_cell(m, r.column, r.row);
            }
            m->de = 0x1234;
        };
        c.check = [&r](gb_context* t) {
            EXPECT_EQ(t->hl, r.address);
            EXPECT_EQ(t->de, r.de_after ? r.de_after : 0x1234);
            if (r.entry == kPictureAddress) {
                EXPECT_EQ(kit::ram(t, kPieceValue), r.row) << "the piece stays in 0xFFD9";
                EXPECT_EQ(t->bc, 0);
            }
            if (r.entry == kCellAddress) {
                // C keeps the row's share of the index before the column is added: for (2,1) of 3
                // x 3 it is 3, and 3 + 2 gives cell 5.
                EXPECT_EQ(t->c, static_cast<u8>(r.row * r.grid));
            }
            EXPECT_EQ(kit::ram(t, kColumn), r.entry == kPictureAddress ? 0x7E : r.column) << "the cell is only read";
        };
        c.spans = {routine_at(c.entry)};
        cases.push_back(c);
    }
    kit::run_cases(built(), cases, kit::from_rom_bank(2));
}

// A block: source rows 16 bytes apart, the destination's bytes beside and
// below the block untouched; the source placed across a page boundary so
// the carry into the high byte counts.
TEST_F(Bank02PuzzleBoard, CopyMovesOneBlockAndNothingBesideIt) {
    std::vector<kit::Case> cases;
    for (u8 tiles : {u8{4}, u8{5}, u8{2}}) {
        // With 16-byte rows the source's second row starts at 0xC905 and the destination's at
        // 0xCB00, so both pointers must carry into their high byte after the first row. The two
        // 0x70-byte areas do not overlap.
        const u16 source = 0xC8F5, destination = 0xCAF0;
        kit::Case c;
        c.name = std::to_string(tiles) + "-tile pieces";
        c.entry = kCopyBlock;
        c.setup = [=](gb_context* m) {
            // Integer division gives grids 4, 3 and 8 for pieces of 4, 5 and 2 tiles.
            put_board(m, 16 / tiles, tiles);
            for (int i = 0; i < 0x70; ++i) {
                // Source bytes run from 0x40 to 0xAF, each different and none equal to the 0xEE
                // filler, so a misplaced byte can be told from an untouched one.
                kit::bus_write(m, static_cast<u16>(source + i), static_cast<u8>(0x40 + i));
                kit::bus_write(m, static_cast<u16>(destination + i), 0xEE);
            }
            m->de = source;
            m->hl = destination;
        };
        c.check = [=](gb_context* t) {
            // Seven rows of 16 are exactly the 0x70 bytes filled. The largest block, 5 x 5, still
            // leaves two rows below it and eleven columns beside it to check.
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 16; ++col) {
                    const u16 at = static_cast<u16>(destination + 16 * row + col);
                    const bool in_block = row < tiles && col < tiles;
                    EXPECT_EQ(kit::ram(t, at), in_block ? 0x40 + 16 * row + col : 0xEE) << "row " << row << " col " << col;
                }
            // Both pointers move on by a full row even after the last one, so they end at the
            // block's left edge, one row below it. C holds the step from a row's end to the next
            // row's start, 12 for 4-tile pieces.
            EXPECT_EQ(t->de, source + 16 * tiles);
            EXPECT_EQ(t->hl, destination + 16 * tiles);
            EXPECT_EQ(t->b, 0);
            EXPECT_EQ(t->c, 16 - tiles);
        };
        c.spans = {routine_at(c.entry)};
        cases.push_back(c);
    }
    kit::run_cases(built(), cases, kit::from_rom_bank(2));
}

// The countdown: (countdown, time left) in, the stored countdown, time
// left, carry and bar values out. BC and DE must survive.
struct TimerRow {
    const char* name;
    u16 countdown;
    u8 left;
    u16 countdown_after;
    u8 left_after;
    bool carry;
    u8 full, empty, partial;
};

// A full tile stands for 8 units: 50 left is 6 full tiles and 2 pixels, with 14 - 6 = 8 empty. At
// 120 there are 15 full tiles, and 14 - 15 wraps to 0xFF. At the time-out the countdown stays at
// 1, since neither the decrement nor the reload is stored.
const TimerRow kTimerRows[] = {
    {"0x0100 counts down to 0x00FF", 0x0100, 50, 0x00FF, 50, true, 6, 8, 2},
    {"a unit goes: reloaded", 1, 2, 0x0123, 1, true, 0, 14, 1},
    {"the last unit: time up, no reload", 1, 1, 1, 0, false, 0, 14, 0},
    {"120 left: a full bar", 5, 120, 4, 120, true, 15, 0xFF, 0},
    {"119 left", 5, 119, 4, 119, true, 14, 0, 7},
    {"a unit goes at 121 -> 120", 1, 121, 0x0123, 120, true, 15, 0xFF, 0},
};

void put_timer(gb_context* m, const TimerRow& r) {
    kit::bus_write16(m, kCountdown, r.countdown);
    kit::bus_write(m, kTimeLeft, r.left);
    // The reload value has two different non-zero bytes, so a reload that swapped or dropped one
    // would be seen.
    kit::bus_write16(m, kUnitFrames, 0x0123);
    // The bar variables start at a value no row expects, so a result of 0 proves that the routine
    // wrote it.
    for (u16 a : {kPartial, kFull, kEmpty}) kit::bus_write(m, a, 0x7E);
    m->bc = 0x5A5B;
    m->de = 0x6C6D;
}

void expect_timer(const gb_context* t, const TimerRow& r) {
    EXPECT_EQ(kit::ram16(t, kCountdown), r.countdown_after);
    EXPECT_EQ(kit::ram(t, kTimeLeft), r.left_after);
    EXPECT_EQ(t->flag_c, r.carry ? 1 : 0);
    // Z tells the time-out apart and does not follow A: in the first row the stored high byte is
    // 0, yet Z must be clear.
    EXPECT_EQ(t->flag_z, r.carry ? 0 : 1);
    EXPECT_EQ(t->a, r.carry ? r.countdown_after >> 8 : 0) << "A = the high byte stored, 0 at the time-out";
    EXPECT_EQ(kit::ram(t, kFull), r.full);
    EXPECT_EQ(kit::ram(t, kEmpty), r.empty);
    EXPECT_EQ(kit::ram(t, kPartial), r.partial);
    EXPECT_EQ(t->bc, 0x5A5B);
    EXPECT_EQ(t->de, 0x6C6D);
}

TEST_F(Bank02PuzzleBoard, TimerTakesAUnitWhenTheCountdownRunsOutAndRedrawsTheBar) {
    std::vector<kit::Case> cases;
    for (const TimerRow& r : kTimerRows) {
        kit::Case c;
        c.name = r.name;
        c.entry = kTimerTick;
        // Capturing the row by reference is sound because kTimerRows lives at namespace scope and
        // outlasts the cases.
        c.setup = [&r](gb_context* m) { put_timer(m, r); };
        c.check = [&r](gb_context* t) { expect_timer(t, r); };
        c.spans = {routine_at(c.entry)};
        cases.push_back(c);
    }
    kit::run_cases(built(), cases, kit::from_rom_bank(2));
}

// A unit boundary and a piece lookup, instruction by instruction.
TEST_F(Bank02PuzzleBoard, UnitBoundaryAndPieceLookupMatchTheInterpreterAtEveryInstruction) {
    // This row has countdown 1 and 2 units left, so it takes the longer path: a unit is removed
    // and the countdown reloaded with 0x0123.
    const TimerRow& r = kTimerRows[1];
    kit::RoutineCall timer;
    timer.entry = kTimerTick;
    timer.spans = {routine_at(kTimerTick)};
    timer.setup = [&r](gb_context* m) {
        kit::map_rom_bank(m, 2);
        put_timer(m, r);
    };
    kit::run_routine_lockstep(built(), timer, [&r](gb_context* t) { expect_timer(t, r); });

    kit::RoutineCall piece;
    piece.entry = kPictureAddress;
    piece.spans = {routine_at(kPictureAddress)};
    // Column and row are left unset, as the lookup needs only A and the board settings. Piece 7 of
    // a 3 x 3 board is row 2, column 1: two piece rows of 5 * 16 = 0x50 bytes, then 5 tiles
    // across.
    piece.setup = [](gb_context* m) {
        kit::map_rom_bank(m, 2);
        put_board(m, 3, 5);
        m->a = 7;
    };
    kit::run_routine_lockstep(built(), piece,
                              [](gb_context* t) { EXPECT_EQ(t->hl, kPicture + 2 * 0x50 + 5); });
}

}  // namespace
