// The sliding picture puzzle's moves (bank 2, game mode 2) on a 4 x 4 board
// of 4-tile pieces: the frame's state machine (idle, sliding, landed, and
// nothing past that), the slide a held A or B starts next to the empty
// cell, the range test, and the opening shuffle's random move with its step
// routines, each against what the board must show afterwards. The cursor's
// glide (02:636D) is a counting stand-in here (its listing left out).
#include <gtest/gtest.h>

#include <array>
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

// Puts a known board into work RAM, calls one routine of the move code and compares the cells, the
// slide variables and the queued upload with a board worked out in C++. A slide runs through these
// routines in order: the move step tries one at the cursor, which swaps the two cells at once,
// queues the empty picture for the cell left and sets state 1; later frames advance the progress
// until the piece lands, and state 2 then compares the board with the solved order. The random
// move enters the same slide code from a chosen direction. put_board clears the slide variables,
// so a setup must write its own values after calling it.
constexpr u16 kMoveStep = 0x6201, kLand = 0x6241, kTryAtCursor = 0x6291, kTryIntoEmpty = 0x62DC, kInRange = 0x6363,
              kRandomMove = 0x660F, kRandomByte = 0x1497;
// The two tables stand back to back: four addresses of 2 bytes fill 0x6682 to 0x6689, four
// direction bytes fill 0x668A to 0x668D, and the first step routine follows at 0x668E. Neither
// table can grow without overwriting what comes next.
constexpr u16 kStepTable = 0x6682, kReverseTable = 0x668A;
constexpr u16 kStepRoutines[4] = {0x668E, 0x6696, 0x669E, 0x66A6};  // up, down, left, right
// Indexed by direction, in the order of kStepRoutines: up and down undo each other, and so do left
// and right, so kReverse[2] is 3.
constexpr u8 kReverse[4] = {1, 0, 3, 2};
// A counter byte in work RAM that shows how often the glide was called. put_board sets it to 0, so
// each case counts from there.
constexpr u16 kGlideCalls = 0xDAC8;
// The empty cell is numbered 16, one past the last cell index, so it cannot be taken for a piece.
// A solved board holds 0 to 14 and then 16; the number 15 does not occur.
constexpr u8 kGrid = 4, kTiles = 4, kEmpty = 16;

const u16 kCells = kit::guest_addr("puzzle_cells");
const u16 kPicture = kit::guest_addr("tile_map_buffer");
const u16 kColumn = kit::guest_addr("puzzle_column");
const u16 kRow = kit::guest_addr("puzzle_row");
const u16 kCursorX = kit::guest_addr("puzzle_cursor_x");
const u16 kCursorY = kit::guest_addr("puzzle_cursor_y");
const u16 kState = kit::guest_addr("slide_state");
const u16 kProgress = kit::guest_addr("slide_progress");
const u16 kTargetColumn = kit::guest_addr("slide_target_column");
const u16 kTargetRow = kit::guest_addr("slide_target_row");
const u16 kStepX = kit::guest_addr("slide_step_x");
const u16 kStepY = kit::guest_addr("slide_step_y");
const u16 kPiece = kit::guest_addr("slide_piece");
const u16 kSolved = kit::guest_addr("puzzle_solved");
const u16 kRequest = kit::guest_addr("piece_upload_request");
const u16 kDestination = kit::guest_addr("piece_upload_destination");
const u16 kUploadTiles = kit::guest_addr("piece_upload_tiles");
const u16 kUploadAttributes = kit::guest_addr("piece_upload_attributes");
const u16 kBlocked = kit::guest_addr("puzzle_blocked_direction");
const u16 kCandidates = kit::guest_addr("puzzle_move_candidates");
const u16 kRandomState = kit::guest_addr("random_state");

using Board = std::array<u8, 16>;

Board solved() {
    Board b{};
    for (int i = 0; i < 15; ++i) b[static_cast<size_t>(i)] = static_cast<u8>(i);
    b[15] = kEmpty;
    return b;
}

// The board with the empty cell moved to (column, row) by swapping it with
// the piece there.
Board empty_at(int column, int row) {
    // The displaced piece goes to the bottom right: empty_at(1, 2) puts 16 in cell 9 and piece 9
    // in cell 15. For (3, 3) the cell is swapped with itself and the board stays solved.
    Board b = solved();
    std::swap(b[15], b[static_cast<size_t>(row * kGrid + column)]);
    return b;
}

// The picture buffer is 16 tiles wide, so one row of pieces takes 16 x 4 = 64 bytes. Piece 9 is in
// row 2, column 1: 2 x 64 + 4 = 132 bytes in. The number 16 gives 256, the block just below the
// bottom-left piece, which serves as the empty picture.
u16 picture_of(u8 piece) {
    return static_cast<u16>(kPicture + (piece / kGrid) * 16 * kTiles + (piece % kGrid) * kTiles);
}
// The background map at 0x9800 is 32 tiles wide, twice the picture buffer, so one row of cells
// takes 128 bytes. Cell (1, 2) begins at 0x9800 + 256 + 4 = 0x9904.
u16 map_of(int column, int row) { return static_cast<u16>(0x9800 + row * 32 * kTiles + column * kTiles); }

void put_board(gb_context* m, const Board& b) {
    kit::put_puzzle_settings(m, kGrid, kTiles);
    for (size_t i = 0; i < b.size(); ++i) kit::bus_write(m, static_cast<u16>(kCells + i), b[i]);
    // Clears what an earlier slide would leave: the upload request, the solved flag, state,
    // progress and the glide count. Checks for "nothing happened" rely on these zeros.
    for (u16 a : {kRequest, kSolved, kState, kProgress, kGlideCalls}) kit::bus_write(m, a, 0);
}

Board board_of(const gb_context* t) {
    Board b{};
    for (size_t i = 0; i < b.size(); ++i) b[i] = kit::ram(t, static_cast<u16>(kCells + i));
    return b;
}

// A slide queued for the map: the block at `block` in the picture, to the
// cell (column, row).
void expect_upload(const gb_context* t, u16 block, int column, int row) {
    EXPECT_EQ(kit::ram(t, kRequest), 1);
    EXPECT_EQ(kit::ram16(t, kUploadTiles), block);
    // Attributes lie in a buffer of their own with the same layout, so the block must have the
    // same offset there as in the tile buffer.
    EXPECT_EQ(kit::ram16(t, kUploadAttributes), block - kPicture + kit::guest_addr("puzzle_picture_attributes"));
    EXPECT_EQ(kit::ram16(t, kDestination), map_of(column, row));
}

// The glide's listing is removed before the fixture's routines are added, so that a glide call
// shows up in kGlideCalls. The step routine addresses are patched in low byte first, as the CPU
// reads them: 0x668E becomes 0x8E, 0x66.
const kit::BuiltImage& image_built() {
    static const kit::BuiltImage img =
        builder()
            .without_listing("puzzle_cursor_glide.sm83")
            .stand_ins({kit::fixture("puzzle_stand_ins.sm83")})
            .patch_at(2, kStepTable,
                      {kStepRoutines[0] & 0xFF, kStepRoutines[0] >> 8, kStepRoutines[1] & 0xFF, kStepRoutines[1] >> 8,
                       kStepRoutines[2] & 0xFF, kStepRoutines[2] >> 8, kStepRoutines[3] & 0xFF, kStepRoutines[3] >> 8},
                      "the random move's step routines")
            .patch_at(2, kReverseTable, {kReverse[0], kReverse[1], kReverse[2], kReverse[3]},
                      "the random move's reverse directions")
            .build();
    return img;
}

// The routines a successful slide passes through: the attempt at the cursor, the range test, and
// the three address calculations for the cell, its picture and its place in the map.
const std::vector<std::string> kSlideSpans = {"try_slide_at_cursor", "try_slide_into_empty", "cell_index_in_range",
                                              "puzzle_cell_address", "piece_picture_address", "bg_map_cell_address"};

class Bank02PuzzleMoves : public kit::TranslatedTest {
protected:
    Bank02PuzzleMoves()
        : TranslatedTest(image_built(), {"puzzle_move_step", "try_slide_at_cursor", "try_slide_into_empty",
                                         "cell_index_in_range", "grid_random_move", "grid_step_up", "grid_step_down",
                                         "grid_step_left", "grid_step_right", "grid_step_cursor"}) {}
};

// The frame's state machine: what each slide_state does to the board, the
// slide and the cursor glide (its calls counted).
TEST_F(Bank02PuzzleMoves, EachSlideStateDoesItsOwnStep) {
    // The first fields are the variables before the call, those ending in _after what they must be
    // one frame later. lands marks the single row in which the frame must also queue an upload.
    struct Row {
        const char* name;
        u8 state, progress;
        Board board;
        u8 state_after, progress_after, solved_after, glides;
        bool lands;
    };
    Board near = solved();
    // The empty cell stays in its solved place here, so a test that looked only for the empty cell
    // would wrongly report this board as solved.
    std::swap(near[13], near[14]);  // two pieces swapped: not solved
    // A frame adds 4 to the progress. From 8 it goes to 12 and the slide continues; from 28 it
    // would reach 32, the width of a 4-tile piece, so the piece lands, the progress returns to 0
    // and the state becomes 2. The comparison with the solved order waits for the next frame.
    const Row rows[] = {
        {"idle, no button: the glide only", 0, 0, empty_at(1, 2), 0, 0, 0, 1, false},
        {"sliding: a few pixels further", 1, 8, empty_at(1, 2), 1, 12, 0, 1, false},
        {"sliding: the eighth step lands", 1, 28, empty_at(1, 2), 2, 0, 0, 1, true},
        {"landed, pieces home: solved", 2, 0, solved(), 0, 0, 1, 1, false},
        {"landed, empty cell elsewhere: not solved", 2, 0, empty_at(2, 3), 0, 0, 0, 1, false},
        {"landed, two pieces swapped: not solved", 2, 0, near, 0, 0, 0, 1, false},
        {"state 3: nothing, not even the glide", 3, 0, empty_at(1, 2), 3, 0, 0, 0, false},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case c;
        c.name = r.name;
        c.entry = kMoveStep;
        c.spans = {"puzzle_move_step"};
        c.max_interpreted_share = 0.35;  // the glide's stand-in: 4 instructions
        c.setup = [&r](gb_context* m) {
            put_board(m, r.board);
            // State and progress are written after put_board, which would otherwise set them back
            // to 0.
            kit::bus_write(m, kState, r.state);
            kit::bus_write(m, kProgress, r.progress);
            kit::bus_write(m, kTargetColumn, 1);
            kit::bus_write(m, kTargetRow, 2);
            // With no button held the idle state cannot start a slide, so the first row sees the
            // glide alone.
            kit::bus_write(m, guest::joypad_held, 0);
        };
        c.check = [&r](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kState), r.state_after);
            EXPECT_EQ(kit::ram(t, kProgress), r.progress_after);
            EXPECT_EQ(kit::ram(t, kSolved), r.solved_after);
            EXPECT_EQ(kit::ram(t, kGlideCalls), r.glides);
            // The cells were already swapped when the slide began, so neither moving nor landing
            // may touch them again.
            EXPECT_EQ(board_of(t), r.board) << "the board itself never changes here";
            if (r.lands) {
                // The piece standing in the target cell (1, 2) is queued for it.
                expect_upload(t, picture_of(r.board[2 * kGrid + 1]), 1, 2);
                // Landing copies the slide's target into the shared cell variables, from which the
                // upload's addresses are worked out.
                EXPECT_EQ(kit::ram(t, kColumn), 1);
                EXPECT_EQ(kit::ram(t, kRow), 2);
            } else {
                EXPECT_EQ(kit::ram(t, kRequest), 0);
            }
        };
        cases.push_back(c);
    }
    kit::run_cases(image_built(), cases, kit::from_rom_bank(2));
}

// A held A or B at the cursor: (cursor pixels, empty cell) -> the slide.
TEST_F(Bank02PuzzleMoves, HeldButtonSlidesTheCursorPieceIntoTheEmptyNeighbour) {
    // column and row are what the shared cell variables must hold afterwards. A step of 0xFF is -1
    // in a byte, so 0xFF, 0x00 moves the piece one cell to the left.
    struct Row {
        const char* name;
        u8 held, cursor_x, cursor_y;
        int empty_column, empty_row;
        bool slides;
        int column, row;  // the cursor's cell
        u8 step_x, step_y;
    };
    // Held 0xF0 sets the four d-pad bits and neither A (0x01) nor B (0x02). Cursor pixels are
    // divided by the piece size and rounded down: 40 / 32 = 1 and 70 / 32 = 2, so a cursor between
    // cells acts on cell (1, 2).
    const Row rows[] = {
        {"no A or B: nothing", 0xF0, 0, 0, 1, 0, false, 0x7E, 0x7E, 0, 0},
        {"top left, empty to the right", 0x01, 0, 0, 1, 0, true, 0, 0, 0x01, 0x00},
        {"top left, empty below, with B", 0x02, 0, 0, 0, 1, true, 0, 0, 0x00, 0x01},
        {"column 1 moves left into column 0", 0x01, 32, 64, 0, 2, true, 1, 2, 0xFF, 0x00},
        {"moves up", 0x01, 96, 96, 3, 2, true, 3, 3, 0x00, 0xFF},
        {"between cells: the one under the top-left corner", 0x01, 40, 70, 2, 2, true, 1, 2, 0x01, 0x00},
        {"cursor on the empty cell: nothing", 0x01, 64, 32, 2, 1, false, 2, 1, 0, 0},
        {"no empty neighbour: nothing", 0x03, 0, 0, 3, 3, false, 0, 0, 0, 0},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case c;
        c.name = r.name;
        c.entry = kTryAtCursor;
        c.spans = kSlideSpans;
        // Rows without a slide stop at different points, the first before a cell is even worked
        // out, so just the entry routine can be named for them.
        if (!r.slides) c.spans = {"try_slide_at_cursor"};
        c.setup = [&r](gb_context* m) {
            put_board(m, empty_at(r.empty_column, r.empty_row));
            kit::bus_write(m, guest::joypad_held, r.held);
            kit::bus_write(m, kCursorX, r.cursor_x);
            kit::bus_write(m, kCursorY, r.cursor_y);
            // 0x7E is no possible cell. If it is still there after the call, the routine returned
            // before it converted the cursor's position, as it must without A or B.
            kit::bus_write(m, kColumn, 0x7E);
            kit::bus_write(m, kRow, 0x7E);
        };
        c.check = [&r](gb_context* t) {
            Board want = empty_at(r.empty_column, r.empty_row);
            // Checked before the split below, because a refused slide stores the cursor's cell as
            // well; the row without a button is the exception.
            EXPECT_EQ(kit::ram(t, kColumn), r.column);
            EXPECT_EQ(kit::ram(t, kRow), r.row);
            if (!r.slides) {
                EXPECT_EQ(board_of(t), want);
                EXPECT_EQ(kit::ram(t, kState), 0);
                EXPECT_EQ(kit::ram(t, kRequest), 0);
                return;
            }
            const size_t from = static_cast<size_t>(r.row * kGrid + r.column);
            const size_t to = static_cast<size_t>(r.empty_row * kGrid + r.empty_column);
            const u8 piece = want[from];
            // Builds the expected board with the same swap. In the row that moves left, cell 9
            // holds piece 9 and cell 8 is empty; afterwards cell 8 holds 9 and cell 9 holds 16.
            std::swap(want[from], want[to]);
            EXPECT_EQ(board_of(t), want) << "the cells are swapped at once";
            EXPECT_EQ(kit::ram(t, kPiece), piece);
            EXPECT_EQ(kit::ram(t, kTargetColumn), r.empty_column);
            EXPECT_EQ(kit::ram(t, kTargetRow), r.empty_row);
            EXPECT_EQ(kit::ram(t, kStepX), r.step_x);
            EXPECT_EQ(kit::ram(t, kStepY), r.step_y);
            // The call prepares the slide without moving the piece: state 1 with progress 0 leaves
            // the first pixels to a later frame.
            EXPECT_EQ(kit::ram(t, kState), 1);
            EXPECT_EQ(kit::ram(t, kProgress), 0);
            // The cursor cell now shows the empty picture: the block below
            // the bottom-left piece.
            expect_upload(t, static_cast<u16>(kPicture + kGrid * 16 * kTiles), r.column, r.row);
        };
        cases.push_back(c);
    }
    kit::run_cases(image_built(), cases, kit::from_rom_bank(2));
}

// The range test and a neighbour off the board, called directly.
TEST_F(Bank02PuzzleMoves, NeighboursOffTheBoardAreRefused) {
    std::vector<kit::Case> cases;
    // Both ends of the range and the first value beyond each. 0xFF is what column 0 less 1 becomes
    // in a byte; compared without a sign it is above 3, so one test covers both edges.
    for (u8 a : {u8{0}, u8{3}, u8{4}, u8{0xFF}}) {
        kit::Case c;
        c.name = "in range: " + std::to_string(a);
        c.entry = kInRange;
        c.spans = {"cell_index_in_range"};
        c.setup = [a](gb_context* m) {
            put_board(m, solved());
            m->a = a;
            m->bc = 0x1234;
        };
        c.check = [a](gb_context* t) {
            // Carry set means in range. A and BC must survive, since the caller still needs the
            // index and the step.
            EXPECT_EQ(t->flag_c, a < kGrid ? 1 : 0);
            EXPECT_EQ(t->a, a);
            EXPECT_EQ(t->bc, 0x1234);
        };
        cases.push_back(c);
    }
    for (u8 step : {u8{0xFF}, u8{0x01}}) {
        kit::Case c;
        c.name = step == 0xFF ? "left of column 0" : "right of column 3";
        c.entry = kTryIntoEmpty;
        c.spans = {"try_slide_into_empty", "cell_index_in_range"};
        c.setup = [step](gb_context* m) {
            // The empty cell wraps round to the other edge's row: a missing
            // range test would slide into it.
            Board b = step == 0xFF ? empty_at(3, 0) : empty_at(0, 2);
            put_board(m, b);
            kit::bus_write(m, kColumn, step == 0xFF ? 0 : 3);
            kit::bus_write(m, kRow, step == 0xFF ? 1 : 1);
            m->b = step;
            m->c = 0;
            // DE points to the cell the step starts from, in row 1: cell 4 at the left edge, cell
            // 7 at the right. One cell on from there is index 3, which is (3, 0), or index 8,
            // which is (0, 2), the places where the setup put the empty cell.
            m->de = static_cast<u16>(kCells + (step == 0xFF ? 4 : 7));
        };
        c.check = [step](gb_context* t) {
            EXPECT_EQ(board_of(t), step == 0xFF ? empty_at(3, 0) : empty_at(0, 2));
            EXPECT_EQ(kit::ram(t, kState), 0);
            // A refused step leaves the cell variables at the starting cell, so a caller can try
            // another direction from the same place.
            EXPECT_EQ(kit::ram(t, kColumn), step == 0xFF ? 0 : 3);
            EXPECT_EQ(kit::ram(t, kRow), 1);
        };
        cases.push_back(c);
    }
    kit::run_cases(image_built(), cases, kit::from_rom_bank(2));
}

// The random byte the home bank's generator gives from a state.
u8 random_byte(u32 seed) {
    // Runs the generator itself instead of repeating its arithmetic in C++, so the expected
    // directions follow the routine's own bytes. It lies in the home bank, which is always mapped,
    // so no bank is chosen.
    kit::RoutineCall call;
    call.entry = kRandomByte;
    call.setup = [seed](gb_context* m) {
        // The seed goes in low byte first: 0x12345678 is stored as 78 56 34 12. The random move's
        // setup must use the same order, or its byte would differ from the one predicted here.
        for (int i = 0; i < 4; ++i) kit::bus_write(m, static_cast<u16>(kRandomState + i), static_cast<u8>(seed >> (8 * i)));
    };
    kit::RoutineRun run = kit::run_checked(image_built(), call);
    // Without a translated result the function returns 0, so the caller has a number to go on
    // with.
    return run.translated ? run.translated->a : 0;
}

// The directions a piece borders the empty cell from, in list order.
std::vector<u8> candidates(int column, int row) {
    // The order left, right, up, down is part of the expected result, because the random byte
    // picks by position. The corner (3, 3) gives {2, 0}, the inner cell (1, 2) gives {2, 3, 0, 1}.
    std::vector<u8> list;
    if (column != 0) list.push_back(2);
    if (column != kGrid - 1) list.push_back(3);
    if (row != 0) list.push_back(0);
    if (row != kGrid - 1) list.push_back(1);
    return list;
}

TEST_F(Bank02PuzzleMoves, RandomMoveTakesALegalDirectionButNeverTheReverse) {
    // column and row give the empty cell, which decides how many directions are legal. Barring the
    // picked direction forces the routine to go on to another candidate.
    struct Row {
        const char* name;
        int column, row;
        u32 seed;             // 0: the first seed whose byte picks the last candidate
        bool block_the_pick;  // bar the direction the byte picks
    };
    const Row rows[] = {
        {"corner: 2 directions", 3, 3, 0x12345678, false},
        {"corner, the pick barred", 3, 3, 0x12345678, true},
        {"border: 3 directions", 3, 1, 0x0BADF00D, false},
        {"border, the pick barred", 3, 1, 0x0BADF00D, true},
        {"top-left corner", 0, 0, 0x00C0FFEE, true},
        {"inner: 4 directions", 1, 2, 0xCAFEBABE, false},
        {"inner, the pick barred", 1, 2, 0xCAFEBABE, true},
        {"inner, another byte", 2, 1, 0x01020304, true},
        // The last candidate barred: the next one round is the first.
        {"corner, the last barred: wraps to the first", 3, 3, 0, true},
        {"inner, the last barred: wraps to the first", 1, 1, 0, true},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        const std::vector<u8> list = candidates(r.column, r.row);
        u32 seed = r.seed;
        if (r.seed == 0) {
            // Tries seeds from 1 upwards until the byte, modulo the list's length, gives the last
            // position. With two candidates that is the first odd byte. The loop has no body since
            // the condition does the work, and the limit of 1000 keeps it from running on.
            for (seed = 1; seed < 1000 && random_byte(seed) % list.size() != list.size() - 1; ++seed) {
            }
            ASSERT_LT(seed, 1000u) << r.name << ": no seed picks the last candidate";
        }
        const size_t picked = random_byte(seed) % list.size();
        // 0xFF is no direction, so it bars nothing.
        const u8 blocked = r.block_the_pick ? list[picked] : 0xFF;
        // A barred pick gives way to the next candidate, and after the last comes the first. In
        // the corner with {2, 0} and 0 barred, position 1 becomes (1 + 1) % 2 = 0, so direction 2
        // is taken.
        const u8 chosen = r.block_the_pick ? list[(picked + 1) % list.size()] : list[picked];
        kit::Case c;
        c.name = r.name;
        c.entry = kRandomMove;
        c.spans = {"grid_random_move", "grid_step_cursor", "try_slide_into_empty", "puzzle_cell_address"};
        // The row, seed and barred direction are captured by value: seed and blocked belong to one
        // pass of the loop and are gone when run_cases calls the lambda.
        c.setup = [r, seed, blocked](gb_context* m) {
            put_board(m, empty_at(r.column, r.row));
            kit::bus_write(m, kColumn, static_cast<u8>(r.column));
            kit::bus_write(m, kRow, static_cast<u8>(r.row));
            kit::bus_write(m, kBlocked, blocked);
            for (int i = 0; i < 4; ++i)
                kit::bus_write(m, static_cast<u16>(kRandomState + i), static_cast<u8>(seed >> (8 * i)));
        };
        c.check = [r, list, chosen](gb_context* t) {
            for (size_t i = 0; i < list.size(); ++i)
                EXPECT_EQ(kit::ram(t, static_cast<u16>(kCandidates + i)), list[i]) << "candidate " << i;
            // dx and dy lead from the empty cell to the piece that will move. Direction 2 at (3,
            // 3) gives -1, 0: the piece at (2, 3).
            const int dx = chosen == 2 ? -1 : chosen == 3 ? 1 : 0;
            const int dy = chosen == 0 ? -1 : chosen == 1 ? 1 : 0;
            const int pc = r.column + dx, pr = r.row + dy;  // the piece that moves
            Board want = empty_at(r.column, r.row);
            const u8 piece = want[static_cast<size_t>(pr * kGrid + pc)];
            std::swap(want[static_cast<size_t>(pr * kGrid + pc)], want[static_cast<size_t>(r.row * kGrid + r.column)]);
            EXPECT_EQ(board_of(t), want) << "direction " << int(chosen);
            // Stores the opposite of the direction taken, so the next random move cannot undo this
            // one. After direction 2 the barred one is 3.
            EXPECT_EQ(kit::ram(t, kBlocked), kReverse[chosen]);
            EXPECT_EQ(kit::ram(t, kColumn), pc) << "the empty cell follows the piece's old cell";
            EXPECT_EQ(kit::ram(t, kRow), pr);
            EXPECT_EQ(kit::ram(t, kTargetColumn), r.column);
            EXPECT_EQ(kit::ram(t, kTargetRow), r.row);
            // The piece travels against the direction in which it was found: a piece to the left
            // of the empty cell, dx = -1, moves right with a step of 0x01.
            EXPECT_EQ(kit::ram(t, kStepX), static_cast<u8>(-dx));
            EXPECT_EQ(kit::ram(t, kStepY), static_cast<u8>(-dy));
            EXPECT_EQ(kit::ram(t, kPiece), piece);
            EXPECT_EQ(kit::ram(t, kState), 1);
            expect_upload(t, static_cast<u16>(kPicture + kGrid * 16 * kTiles), pc, pr);
        };
        cases.push_back(c);
    }
    kit::run_cases(image_built(), cases, kit::from_rom_bank(2));
}

// A slide at the cursor and a random move, instruction by instruction.
TEST_F(Bank02PuzzleMoves, SlideAndRandomMoveMatchTheInterpreterAtEveryInstruction) {
    // Starts at the move step in its idle state, not at the slide routine, so the way from state 0
    // into a slide is compared too. The cursor at 32, 64 is on cell (1, 2), whose piece 9 goes
    // left into cell 8.
    kit::RoutineCall slide;
    slide.entry = kMoveStep;
    slide.spans = kSlideSpans;
    slide.max_interpreted_share = 0.02;  // the glide's stand-in
    slide.setup = [](gb_context* m) {
        kit::map_rom_bank(m, 2);
        put_board(m, empty_at(0, 2));
        kit::bus_write(m, guest::joypad_held, 0x01);
        kit::bus_write(m, kCursorX, 32);
        kit::bus_write(m, kCursorY, 64);
    };
    kit::run_routine_lockstep(image_built(), slide, [](gb_context* t) {
        EXPECT_EQ(kit::ram(t, kState), 1);
        EXPECT_EQ(kit::ram(t, static_cast<u16>(kCells + 8)), 9);
    });

    kit::RoutineCall random;
    random.entry = kRandomMove;
    random.spans = {"grid_random_move", "grid_step_cursor", "try_slide_into_empty"};
    random.setup = [](gb_context* m) {
        kit::map_rom_bank(m, 2);
        put_board(m, empty_at(1, 2));
        kit::bus_write(m, kColumn, 1);
        kit::bus_write(m, kRow, 2);
        // No direction is barred and no seed is written, so the check does not name a direction;
        // it asks just that a slide has begun.
        kit::bus_write(m, kBlocked, 0xFF);
    };
    kit::run_routine_lockstep(image_built(), random, [](gb_context* t) { EXPECT_EQ(kit::ram(t, kState), 1); });
}

}  // namespace
