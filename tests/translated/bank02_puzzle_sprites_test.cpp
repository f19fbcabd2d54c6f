// The sliding piece's sprites (bank 2, game mode 2) on the home-bank image:
// the square of entries a sliding piece gets at each progress, in each
// direction and for 4- and 5-tile pieces, with the picture's own tiles and
// attribute bytes; nothing outside a slide; then the hiding of the entries
// after the last one written.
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

constexpr u16 kDrawPiece = 0x63FC, kHideRest = 0x64C8;
// The shadow OAM holds 40 entries of 4 bytes: 0xC0A0 - 0xC000 = 160. kOamEnd is the first address
// past it.
constexpr u16 kOam = 0xC000, kOamEnd = 0xC0A0;
constexpr u8 kUntouched = 0xA5;

const u16 kPicture = kit::guest_addr("tile_map_buffer");
const u16 kAttributes = kit::guest_addr("puzzle_picture_attributes");
const u16 kState = kit::guest_addr("slide_state");
const u16 kProgress = kit::guest_addr("slide_progress");
const u16 kTargetColumn = kit::guest_addr("slide_target_column");
const u16 kTargetRow = kit::guest_addr("slide_target_row");
const u16 kStepX = kit::guest_addr("slide_step_x");
const u16 kStepY = kit::guest_addr("slide_step_y");
const u16 kPiece = kit::guest_addr("slide_piece");
const u16 kPieceValue = kit::guest_addr("puzzle_piece_value");
const u16 kColumn = kit::guest_addr("puzzle_column");

// Picture tile k is 0x10 + k, its attribute byte k x 7 (both mod 256), so
// that every entry's tile and attribute name the picture byte they came from.
u8 tile_at(int k) { return static_cast<u8>(0x10 + k); }
// 7 is odd, so the 256 products mod 256 are all different and an attribute read from the wrong
// picture position shows up. Picture byte 68, for instance, gives 476 mod 256 = 0xDC.
u8 attribute_at(int k) { return static_cast<u8>(k * 7); }

struct Slide {
    const char* name;
    // Only state 1 draws. progress counts the pixels already travelled, column and row name the
    // cell being entered, and a step of 0xFF is -1. piece numbers the piece's home cell in the
    // solved picture, row by row from 0, whatever cell it is in now.
    u8 tiles, state, progress, column, row, step_x, step_y, piece;
    u8 first_x, first_y;  // the top-left entry's X and Y bytes
};

// hl is where the routine is to write its first entry, so the same value must go to expect_piece.
void put_slide(gb_context* m, const Slide& s, u16 hl) {
    // The integer division gives a 4 x 4 grid for 4-tile pieces and a 3 x 3 grid for 5-tile ones,
    // where one column and one row of the 16 x 16 picture belong to no piece.
    kit::put_puzzle_settings(m, static_cast<u8>(16 / s.tiles), s.tiles);
    for (int k = 0; k < 256; ++k) {
        kit::bus_write(m, static_cast<u16>(kPicture + k), tile_at(k));
        kit::bus_write(m, static_cast<u16>(kAttributes + k), attribute_at(k));
    }
    kit::bus_write(m, kState, s.state);
    kit::bus_write(m, kProgress, s.progress);
    kit::bus_write(m, kTargetColumn, s.column);
    kit::bus_write(m, kTargetRow, s.row);
    kit::bus_write(m, kStepX, s.step_x);
    kit::bus_write(m, kStepY, s.step_y);
    kit::bus_write(m, kPiece, s.piece);
    // The whole shadow OAM gets the marker, so a write on either side of the piece can be told
    // from a byte left alone.
    for (u16 a = kOam; a < kOamEnd; ++a) kit::bus_write(m, a, kUntouched);
    m->hl = hl;
}

void expect_piece(const gb_context* t, const Slide& s, u16 hl) {
    const int n = s.tiles;
    const int grid = 16 / n;
    // Outside state 1 the routine must leave every entry and HL as they were and return with the
    // state in A, so the first_x and first_y of such rows are never read.
    if (s.state != 1) {
        for (u16 a = kOam; a < kOamEnd; ++a) EXPECT_EQ(kit::ram(t, a), kUntouched);
        EXPECT_EQ(t->hl, hl);
        EXPECT_EQ(t->a, s.state);
        return;
    }
    // Offset of the piece's top-left tile in the picture, whose rows are 16 bytes apart. Piece 5
    // of 4 tiles sits in home row 1, column 1: 1 * 64 + 1 * 4 = 68. Piece 7 of 5 tiles sits in row
    // 2, column 1: 2 * 80 + 5 = 165.
    const int home = (s.piece / grid) * 16 * n + (s.piece % grid) * n;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            // Entries run row by row and are packed n to a row, while the picture offset k moves
            // on 16 per row. The four bytes are Y, X, tile and attribute, in the hardware's OAM
            // order.
            const u16 at = static_cast<u16>(hl + 4 * (n * i + j));
            const int k = home + 16 * i + j;
            SCOPED_TRACE("entry row " + std::to_string(i) + " column " + std::to_string(j));
            EXPECT_EQ(kit::ram(t, at), static_cast<u8>(s.first_y + 8 * i));
            EXPECT_EQ(kit::ram(t, static_cast<u16>(at + 1)), static_cast<u8>(s.first_x + 8 * j));
            EXPECT_EQ(kit::ram(t, static_cast<u16>(at + 2)), tile_at(k));
            EXPECT_EQ(kit::ram(t, static_cast<u16>(at + 3)), attribute_at(k));
        }
    const u16 end = static_cast<u16>(hl + 4 * n * n);
    // HL must come back just past the last entry, the place from which hide_remaining_oam_entries
    // goes on: 64 bytes further for a 4-tile piece, 100 for a 5-tile one.
    EXPECT_EQ(t->hl, end);
    if (end < kOamEnd) {
        EXPECT_EQ(kit::ram(t, end), kUntouched) << "nothing past the piece";
    }
    // With HL at the start of the shadow OAM, the byte before it was never filled with the marker,
    // so there is nothing to compare.
    if (hl > kOam) {
        EXPECT_EQ(kit::ram(t, static_cast<u16>(hl - 1)), kUntouched) << "nothing before HL";
    }
    EXPECT_EQ(kit::ram(t, kPieceValue), s.piece);
    // The attribute pointer after the last row, left in 0xFFD5/0xFFD6.
    EXPECT_EQ(kit::ram(t, kColumn) | kit::ram(t, static_cast<u16>(kColumn + 1)) << 8, kAttributes + home + 16 * n);
}

// The first entry lies one cell back from the target, plus the pixels travelled, plus the
// hardware's sprite offsets of 8 in X and 16 in Y. Left into column 1 at progress 8: target 32,
// start 32 + 32 = 64, now 64 - 8 = 56, so X is 56 + 8. The lockstep test picks its row by index,
// so a new row belongs at the end.
const Slide kSlides[] = {
    {"no slide: nothing", 4, 0, 0, 2, 1, 1, 0, 5, 0, 0},
    {"landed: nothing", 4, 2, 0, 2, 1, 1, 0, 5, 0, 0},
    {"right into column 2, progress 0: one cell back", 4, 1, 0, 2, 1, 0x01, 0x00, 5, 32 + 8, 32 + 16},
    {"right into column 2, progress 16", 4, 1, 16, 2, 1, 0x01, 0x00, 5, 48 + 8, 32 + 16},
    {"left into column 0, progress 0", 4, 1, 0, 0, 3, 0xFF, 0x00, 13, 32 + 8, 96 + 16},
    {"left into column 0, progress 28: the last shown", 4, 1, 28, 0, 3, 0xFF, 0x00, 13, 4 + 8, 96 + 16},
    {"left into column 1, progress 8: the column's own x added", 4, 1, 8, 1, 2, 0xFF, 0x00, 6, 56 + 8, 64 + 16},
    {"down into row 1, progress 8", 4, 1, 8, 3, 1, 0x00, 0x01, 3, 96 + 8, 8 + 16},
    {"up into row 0, progress 4", 4, 1, 4, 1, 0, 0x00, 0xFF, 9, 32 + 8, 28 + 16},
    {"5-tile piece, 25 entries", 5, 1, 10, 1, 2, 0x01, 0x00, 7, 10 + 8, 80 + 16},
};

class Bank02PuzzleSprites : public kit::TranslatedTest {
protected:
    Bank02PuzzleSprites() : TranslatedTest(built(), {"draw_sliding_piece", "hide_remaining_oam_entries"}) {}
};

TEST_F(Bank02PuzzleSprites, SlidingPieceIsASquareOfPictureTilesOnItsWay) {
    std::vector<kit::Case> cases;
    for (const Slide& s : kSlides) {
        // The 4-tile rows start eight entries in, which lets expect_piece look at the byte before
        // HL. The 5-tile row starts at the first entry and ends at 0xC064.
        const u16 hl = s.tiles == 5 ? kOam : static_cast<u16>(kOam + 0x20);
        kit::Case c;
        c.name = s.name;
        c.entry = kDrawPiece;
        c.spans = {"draw_sliding_piece"};
        if (s.state == 1) c.spans = {"draw_sliding_piece", "grid_scale_keep_de", "piece_picture_address"};
        // s refers to an element of the static table and can be captured by reference. hl is a
        // local of the loop body and must be copied, because the cases run after the loop has
        // ended.
        c.setup = [&s, hl](gb_context* m) { put_slide(m, s, hl); };
        c.check = [&s, hl](gb_context* t) { expect_piece(t, s, hl); };
        cases.push_back(c);
    }
    kit::run_cases(built(), cases, kit::from_rom_bank(2));
}

// Y = 0xF0 from HL to the end of the shadow OAM, the other three bytes of
// each entry and everything before HL kept.
TEST_F(Bank02PuzzleSprites, HidingMovesEveryLaterEntryBelowTheScreen) {
    std::vector<kit::Case> cases;
    // 0xC064 is where a 5-tile piece drawn from the start leaves HL, 0xC000 hides all 40 entries
    // and 0xC09C only the last. 0xC0A0 is already the end, so nothing may be written.
    for (u16 from : {u16{0xC064}, u16{0xC000}, u16{0xC09C}, u16{0xC0A0}}) {
        kit::Case c;
        c.name = "from " + std::to_string(from - kOam);
        c.entry = kHideRest;
        c.setup = [from](gb_context* m) {
            // The marker goes one entry past the end, to 0xC0A3, so that a loop running one entry
            // too far is caught.
            for (u16 a = kOam; a < 0xC0A4; ++a) kit::bus_write(m, a, kUntouched);
            m->hl = from;
        };
        c.check = [from](gb_context* t) {
            for (u16 a = kOam; a < 0xC0A4; ++a) {
                const bool hidden = a >= from && a < kOamEnd && (a - kOam) % 4 == 0;
                EXPECT_EQ(kit::ram(t, a), hidden ? 0xF0 : kUntouched) << std::hex << a;
            }
            // The end state is the same for all four starts, including the one with nothing to
            // hide: HL at the end, its low byte 0xA0 in A, and the zero flag set.
            EXPECT_EQ(t->hl, kOamEnd);
            EXPECT_EQ(t->a, 0xA0);
            EXPECT_EQ(t->flag_z, 1);
        };
        c.spans = {"hide_remaining_oam_entries"};
        cases.push_back(c);
    }
    kit::run_cases(built(), cases, kit::from_rom_bank(2));
}

TEST_F(Bank02PuzzleSprites, SlidingPieceMatchesTheInterpreterAtEveryInstruction) {
    // The row going left at progress 28: a negative step with 4 pixels still to travel.
    const Slide& s = kSlides[5];
    kit::RoutineCall call;
    call.entry = kDrawPiece;
    call.spans = {"draw_sliding_piece", "grid_scale_keep_de", "piece_picture_address"};
    call.setup = [&s](gb_context* m) {
        // The bank is mapped in the setup here, where the table tests pass from_rom_bank(2) to
        // run_cases instead.
        kit::map_rom_bank(m, 2);
        put_slide(m, s, 0xC020);
    };
    kit::run_routine_lockstep(built(), call, [&s](gb_context* t) { expect_piece(t, s, 0xC020); });
}

}  // namespace
