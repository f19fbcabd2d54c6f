// The puzzle grid's small routines (bank 2, game mode 2) on the home-bank
// image with a cursor-frame template at 02:6772: scaling to pixels, the
// cursor's pixel position and state reset, the cursor frame's sprites and
// the copy of a cell's block into rows 32 bytes apart.
#include <gtest/gtest.h>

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

// Calls the grid's small routines by their addresses in bank 2 and compares registers and work RAM
// with numbers written out here or, for the frame, with a C++ model of the same drawing. Each case
// goes through the same path: a setup fills the inputs and puts marker bytes where nothing may be
// written, kit::run_cases makes the call, and a check reads the result back. The piece size in
// kPieceTiles and kPiecePixels is the state the routines share, so the setups write it before
// anything else. The last test repeats one frame drawing in lockstep with the interpreter.
constexpr u16 kScaleKeepDe = 0x66CB, kInitCursor = 0x66DB, kCursorPixels = 0x66F6, kScale = 0x670B,
              kDrawFrame = 0x6718, kCopyCell = 0x6831;
constexpr u16 kTemplate = 0x6772;
// A template byte with this value gives no sprite. Only the centre of kFrameTemplate holds it, so
// the middle of a cell stays uncovered and the frame is one tile thick.
constexpr u8 kEmptyPlace = 4;
// Corner, edge, corner / edge, centre, edge / corner, edge, corner: the
// centre place left empty.
const std::vector<u8> kFrameTemplate = {0x10, 0x11, 0x12, 0x13, kEmptyPlace, 0x14, 0x15, 0x16, 0x17};

const u16 kPieceTiles = kit::guest_addr("puzzle_piece_tiles");
const u16 kPiecePixels = kit::guest_addr("puzzle_piece_pixels");
const u16 kColumn = kit::guest_addr("puzzle_column");
const u16 kRow = kit::guest_addr("puzzle_row");
const u16 kCursorX = kit::guest_addr("puzzle_cursor_x");
const u16 kCursorY = kit::guest_addr("puzzle_cursor_y");
const u16 kTargetX = kit::guest_addr("puzzle_cursor_target_x");
const u16 kTargetY = kit::guest_addr("puzzle_cursor_target_y");
const u16 kUploadRequest = kit::guest_addr("piece_upload_request");
const u16 kSlideState = kit::guest_addr("slide_state");
const u16 kSlideProgress = kit::guest_addr("slide_progress");
const u16 kSolved = kit::guest_addr("puzzle_solved");
const u16 kTimeLeft = kit::guest_addr("puzzle_time_left");
const u16 kBlocked = kit::guest_addr("puzzle_blocked_direction");
const u16 kTargetColumn = kit::guest_addr("slide_target_column");

// The image is built on the first call and then shared by the fixture and the tests, because the
// static lives inside the function. Callers may keep the reference, but a change to the image
// would reach each of them.
const kit::BuiltImage& image_with_template() {
    static const kit::BuiltImage image =
        builder().patch_at(2, kTemplate, kFrameTemplate, "cursor frame template").build();
    return image;
}

// Used both for case names and for the spans, so the strings must match the listing names exactly.
// An address without its own case falls through to the copy routine's name; a new entry point
// needs a case here.
std::string routine_at(u16 entry) {
    switch (entry) {
    case kScaleKeepDe: return "grid_scale_keep_de";
    case kInitCursor: return "grid_init_cursor_state";
    case kCursorPixels: return "grid_cursor_pixels";
    case kScale: return "grid_scale";
    case kDrawFrame: return "draw_grid_cursor_frame";
    default: return "copy_grid_cell_block";
    }
}

// The two settings describe one size and are stored separately, so callers must keep pixels at 8
// times tiles, for example 5 and 40.
void put_pieces(gb_context* m, u8 tiles, u8 pixels) {
    kit::bus_write(m, kPieceTiles, tiles);
    kit::bus_write(m, kPiecePixels, pixels);
}

class Bank02PuzzleGridCursor : public kit::TranslatedTest {
protected:
    Bank02PuzzleGridCursor()
        : TranslatedTest(image_with_template(),
                         {"grid_scale_keep_de", "grid_init_cursor_state", "grid_cursor_pixels", "grid_scale",
                          "draw_grid_cursor_frame", "draw_cursor_frame_row", "put_cursor_frame_sprite",
                          "copy_grid_cell_block"}) {}
};

// Both scalers: (A, pixels) -> the low byte of the product; the one keeps
// DE, the other leaves B = pixels and C = 0 (and returns at once on 0).
TEST_F(Bank02PuzzleGridCursor, ScalingKeepsTheLowByteOfTheProduct) {
    // product is the low byte alone: 9 x 40 = 360 = 0x168 gives 0x68, and 7 x 40 = 280 = 0x118
    // gives 0x18. The rows with 96 stay below 256 and show the plain product.
    struct Row {
        u16 entry;
        u8 a, pixels, product;
    };
    const Row rows[] = {
        {kScale, 0, 32, 0},          {kScale, 3, 32, 96},          {kScale, 9, 40, 0x68},
        {kScaleKeepDe, 0, 32, 0},    {kScaleKeepDe, 3, 32, 96},    {kScaleKeepDe, 7, 40, 0x18},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case c;
        c.name = routine_at(r.entry) + " of " + std::to_string(r.a) + " x " + std::to_string(r.pixels);
        c.entry = r.entry;
        c.spans = {routine_at(r.entry)};
        // Capturing by reference works because rows lives until the end of the test, after
        // run_cases has called the lambdas.
        c.setup = [&r](gb_context* m) {
            put_pieces(m, r.pixels / 8, r.pixels);
            m->a = r.a;
            // BC and DE start with values that no row produces, so a register that comes back
            // unchanged can be told from one that was rewritten.
            m->bc = 0x5A5B;
            m->de = 0x6C6D;
        };
        c.check = [&r](gb_context* t) {
            EXPECT_EQ(t->a, r.product);
            if (r.entry == kScaleKeepDe) {
                EXPECT_EQ(t->de, 0x6C6D);
                EXPECT_EQ(t->bc, 0x5A5B);
            } else if (r.a == 0) {
                EXPECT_EQ(t->flag_z, 1);
                EXPECT_EQ(t->bc, 0x5A5B) << "nothing scaled";
            } else {
                EXPECT_EQ(t->b, r.pixels);
                EXPECT_EQ(t->c, 0);
            }
        };
        cases.push_back(c);
    }
    kit::run_cases(image_with_template(), cases, kit::from_rom_bank(2));
}

// The cursor's pixel position from its cell, alone and as part of the
// state reset, which also clears the slide and restarts the clock.
TEST_F(Bank02PuzzleGridCursor, CursorPixelsAndStateResetFollowTheCell) {
    std::vector<kit::Case> cases;
    // Both entries get the same setup and check; the state reset must give the same cursor
    // position as the plain conversion, plus its own writes.
    for (u16 entry : {kCursorPixels, kInitCursor}) {
        kit::Case c;
        c.name = routine_at(entry);
        c.entry = entry;
        c.spans = {routine_at(entry), "grid_cursor_pixels", "grid_scale"};
        c.setup = [](gb_context* m) {
            put_pieces(m, 4, 32);
            kit::bus_write(m, kColumn, 2);
            kit::bus_write(m, kRow, 3);
            // 0x5E differs from the reset values 0, 120 and 0xFF, so the check can tell a written
            // variable from one left alone. For the plain conversion all seven must still hold it.
            for (u16 a : {kUploadRequest, kSlideState, kSlideProgress, kSolved, kTimeLeft, kBlocked, kTargetColumn})
                kit::bus_write(m, a, 0x5E);
        };
        c.check = [entry](gb_context* t) {
            // Column 2 x 32 pixels = 64 and row 3 x 32 = 96. Shown position and target come out
            // equal, so the cursor starts at rest and not in the middle of a glide.
            EXPECT_EQ(kit::ram(t, kCursorX), 64);
            EXPECT_EQ(kit::ram(t, kTargetX), 64);
            EXPECT_EQ(kit::ram(t, kCursorY), 96);
            EXPECT_EQ(kit::ram(t, kTargetY), 96);
            const bool reset = entry == kInitCursor;
            for (u16 a : {kUploadRequest, kSlideState, kSlideProgress, kSolved})
                EXPECT_EQ(kit::ram(t, a), reset ? 0 : 0x5E) << std::hex << a;
            EXPECT_EQ(kit::ram(t, kTimeLeft), reset ? 120 : 0x5E);
            EXPECT_EQ(kit::ram(t, kBlocked), reset ? 0xFF : 0x5E);
            EXPECT_EQ(kit::ram(t, kTargetColumn), 0x5E) << "the slide's target is left alone";
            if (reset) {
                // The reset returns with A = 0xFF, the same value it leaves in the blocked
                // direction.
                EXPECT_EQ(t->a, 0xFF);
            }
        };
        cases.push_back(c);
    }
    kit::run_cases(image_with_template(), cases, kit::from_rom_bank(2));
}

// The entries the frame must give: row by row, the template's first byte,
// its middle byte for each inner place and its last byte; no entry where
// the byte is 4, X advancing by 8 all the same.
std::vector<u8> expected_frame(u8 tiles, u8 x, u8 y) {
    std::vector<u8> out;
    for (int r = 0; r < tiles; ++r) {
        // Folds a place in the cell onto the template's three rows: the first to 0, the last to 2,
        // everything between to 1. A 4-tile cell uses the rows 0, 1, 1, 2; the columns below are
        // folded the same way.
        const int trow = r == 0 ? 0 : (r == tiles - 1 ? 2 : 1);
        for (int c = 0; c < tiles; ++c) {
            const int tcol = c == 0 ? 0 : (c == tiles - 1 ? 2 : 1);
            const u8 byte = kFrameTemplate[static_cast<size_t>(3 * trow + tcol)];
            if (byte == kEmptyPlace) continue;
            // One entry in the order of the sprite table: Y, X, tile, attributes. The hardware
            // counts Y from 16 and X from 8, hence the offsets. The tile is the template byte less
            // 9, so at x 32, y 64 the first corner 0x10 gives 80, 40, 7, 0x10.
            out.insert(out.end(), {static_cast<u8>(y + 16 + 8 * r), static_cast<u8>(x + 8 + 8 * c),
                                   static_cast<u8>(byte - 9), 0x10});
        }
    }
    return out;
}

void put_frame(gb_context* m, u8 tiles, u8 x, u8 y) {
    put_pieces(m, tiles, static_cast<u8>(8 * tiles));
    kit::bus_write(m, kCursorX, x);
    kit::bus_write(m, kCursorY, y);
    // Fills all 40 entries of the sprite buffer before the call, so a write before or after the
    // expected ones shows up as a changed marker.
    for (u16 a = 0xC000; a < 0xC0A0; ++a) kit::bus_write(m, a, 0xA5);
    // Starting at the third entry shows that drawing begins where HL points and not at the
    // buffer's start.
    m->hl = 0xC008;
}

void expect_frame(const gb_context* t, u8 tiles, u8 x, u8 y) {
    const std::vector<u8> want = expected_frame(tiles, x, y);
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_EQ(kit::ram(t, static_cast<u16>(0xC008 + i)), want[i]) << "byte " << i;
    // HL must end on the next free entry, since sprites drawn later continue from there. Twelve
    // entries of 4 bytes move it from 0xC008 to 0xC038.
    EXPECT_EQ(t->hl, 0xC008 + want.size());
    EXPECT_EQ(kit::ram(t, static_cast<u16>(0xC008 + want.size())), 0xA5) << "nothing past the last entry";
    EXPECT_EQ(kit::ram(t, 0xC007), 0xA5) << "nothing before HL";
}

TEST_F(Bank02PuzzleGridCursor, FrameWritesOneSpritePerPlaceButTheEmptyOnes) {
    struct Row {
        u8 tiles, x, y;
        // The number of sprites counted by hand, places less inner places: 16 - 4 = 12, 9 - 1 = 8
        // and 25 - 9 = 16. It is compared with the model's size, so an error in expected_frame
        // cannot pass unnoticed by agreeing with the routine.
        size_t entries;
    };
    const Row rows[] = {{4, 32, 64, 12}, {3, 0, 0, 8}, {5, 80, 40, 16}};
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case c;
        c.name = std::to_string(r.tiles) + "-tile cell";
        c.entry = kDrawFrame;
        c.spans = {"draw_grid_cursor_frame", "draw_cursor_frame_row", "put_cursor_frame_sprite"};
        c.setup = [&r](gb_context* m) { put_frame(m, r.tiles, r.x, r.y); };
        c.check = [&r](gb_context* t) {
            EXPECT_EQ(expected_frame(r.tiles, r.x, r.y).size(), 4 * r.entries);
            expect_frame(t, r.tiles, r.x, r.y);
        };
        cases.push_back(c);
    }
    kit::run_cases(image_with_template(), cases, kit::from_rom_bank(2));
}

// A cell's block: 16-byte source rows into 32-byte destination rows, the
// bytes beside the block kept, the carries of both row steps crossing a
// page (source 0xC8F8, destination 0xC3E0).
TEST_F(Bank02PuzzleGridCursor, CellCopyLaysSourceRowsOntoMapRows) {
    constexpr u16 kSource = 0xC8F8, kDestination = 0xC3E0;
    std::vector<kit::Case> cases;
    for (u8 tiles : {u8{4}, u8{2}, u8{3}}) {
        kit::Case c;
        c.name = std::to_string(tiles) + "-tile cell";
        c.entry = kCopyCell;
        c.setup = [=](gb_context* m) {
            put_pieces(m, tiles, static_cast<u8>(8 * tiles));
            // Five source rows of 16 bytes, numbered from 0x30 to 0x7F. Each byte differs from the
            // others and from the 0xEE of the destination, so a wrong byte reveals which place it
            // came from.
            for (int i = 0; i < 0x50; ++i) kit::bus_write(m, static_cast<u16>(kSource + i), static_cast<u8>(0x30 + i));
            for (int i = 0; i < 0xA0; ++i) kit::bus_write(m, static_cast<u16>(kDestination + i), 0xEE);
            m->hl = kSource;
            m->de = kDestination;
        };
        c.check = [=](gb_context* t) {
            // Checks five rows although the largest block has four, so at least one full row below
            // the block must be untouched. For 3 tiles, row 2 column 1 must hold 0x30 + 32 + 1 =
            // 0x51.
            for (int row = 0; row < 5; ++row)
                for (int col = 0; col < 32; ++col) {
                    const bool in_block = row < tiles && col < tiles;
                    EXPECT_EQ(kit::ram(t, static_cast<u16>(kDestination + 32 * row + col)),
                              in_block ? 0x30 + 16 * row + col : 0xEE)
                        << "row " << row << " col " << col;
                }
            // Both pointers end at the start of the row after the block: for 4 tiles HL is 0xC938
            // and DE is 0xC460.
            EXPECT_EQ(t->hl, kSource + 16 * tiles);
            EXPECT_EQ(t->de, kDestination + 32 * tiles);
        };
        c.spans = {"copy_grid_cell_block"};
        cases.push_back(c);
    }
    kit::run_cases(image_with_template(), cases, kit::from_rom_bank(2));
}

TEST_F(Bank02PuzzleGridCursor, FrameMatchesTheInterpreterAtEveryInstruction) {
    kit::RoutineCall call;
    call.entry = kDrawFrame;
    call.spans = {"draw_grid_cursor_frame", "draw_cursor_frame_row", "put_cursor_frame_sprite"};
    call.setup = [](gb_context* m) {
        // The entry lies in the switchable ROM window, so bank 2 has to be mapped before the call.
        // This call is built by hand and does it in its own setup.
        kit::map_rom_bank(m, 2);
        put_frame(m, 4, 32, 64);
    };
    kit::run_routine_lockstep(image_with_template(), call, [](gb_context* t) { expect_frame(t, 4, 32, 64); });
}

}  // namespace
