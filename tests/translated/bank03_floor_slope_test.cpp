// The floor and slope resolution (03:625C) with carry_clear (03:64DE), run
// translated on the bank-3 image and compared with the interpreter, each
// case a move over a few cells of the test map (support/level_map.h) and
// bank03_image.h's slope rows: cell 0x00 (row 0) has the heights 15 down
// to 0 by pixel column, cells 0x04 and 0x08 (rows 1 and 2) have -1 and -2
// in column 15, 0x20 is a steep kind, 0x40 a flat floor cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/bank03_image.h"
#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/level_map.h"
#include "support/routine_cases.h"
#include "support/translated_test.h"

using namespace level_map;

namespace {

// Feeds the floor resolution finished moves and checks how it corrects them. Each table row pairs
// a Move, the guest memory before the call, with an Outcome, the memory after it; put_move writes
// the first and the case's check reads back the second. The rows are turned into cases first and
// run together at the end, so a row must carry everything its case needs. The last test uses the
// same case runner on a tiny flag routine, where registers take the place of memory.
constexpr u16 kCallerSp = 0xC100;  // the game's stack top

class Bank03FloorSlope : public kit::TranslatedTest {
protected:
    Bank03FloorSlope() : TranslatedTest(bank03::image(), {"floor_slope_resolution", "floor_slope_blocked_and_fall", "carry_clear"}) {}
};

// One move as the routine finds it: the box already holds the new position beside the start
// position, and the cells are the map around it. In the rows the box begins with x, y, start x,
// start y, so {0x0043, 0x0058, 0x0042, 0x005D, ...} moved one pixel right and five up. A cell is
// column, row, value: {4, 5, 0x00} covers x 0x40-0x4F and y 0x50-0x5F.
struct Move {
    Box box;
    u8 state_at_start;  // movement_state_at_start; script_step starts equal to it
    // Seeds landed_flag. Rows that settle on a surface start it at 0x00 and want 0xFF, so the
    // routine has to write it; the rows that go from the ground into a fall start at 0xFF and end
    // at 0xFF.
    u8 landed;
    std::vector<Cell> cells;
    // The highest cell value that still counts as floor. It comes last and has a default so that
    // rows can leave it out; one row lowers it to 0x2F, which turns the cell 0x30 ahead from floor
    // into no floor.
    u8 floor_high = kFloorHigh;
};

// What the routine must leave behind, in the order the rows list it. The start position belongs
// here because the routine rewrites it: where a move settles, start y ends equal to the new y, and
// where it steps down from a slope, start x becomes the moved x (0x0040 to 0x0052).
struct Outcome {
    u16 x, y;
    // In these rows step is 0x00 on the ground, 0x10 rising and 0x20 falling. The blocked mark is
    // 1 only when a blocked move's x and start x differ in their low bytes: 0x0052 against 0x004C
    // marks, 0x014E against 0x004E does not.
    u8 step, landed, blocked_mark;
    u16 start_x, start_y;
};

// Writes the complete input of a case, so that no result depends on what an earlier case left in
// these variables.
void put_move(gb_context* c, const Move& m) {
    // The entry 0x625C lies in the switchable ROM window (0x4000-0x7FFF), so bank 3 has to be
    // mapped before the routine can run.
    bank03::map_bank3(c);
    put_cells(c, m.cells);
    set_named(c, "floor_cell_high", m.floor_high);
    put_box(c, m.box);
    kit::bus_write(c, kit::guest_addr("movement_state_at_start"), m.state_at_start);
    // Equal to the state at the start, so a step that differs from it afterwards was written by
    // the routine, as in the falls that go from 0x00 to 0x20.
    kit::bus_write(c, guest::script_step, m.state_at_start);
    kit::bus_write(c, kit::guest_addr("landed_flag"), m.landed);
    // The blocked mark is read back from this byte; clearing it first means that a 1 in the result
    // came from the routine.
    kit::bus_write(c, kit::guest_addr("object_state"), 0x00);
}

TEST_F(Bank03FloorSlope, MovesOverFloorsAndSlopes) {
    struct Row {
        const char* name;
        Move m;
        Outcome want;
    };
    // A settled y is the top of the cell's row plus the height at the pixel column. For x 0x0043
    // in cell 0x00 the column is 3, the height 15 - 3 = 12, and y becomes 0x50 + 12 = 0x5C. A
    // height of -1 at column 15 gives 0x50 - 1 = 0x4F, one row up, and -2 from 0x0100 gives
    // 0x00FE, which needs a 16-bit subtraction. With a slope in the row below, x 0x0052 gives 0x60
    // + 13 = 0x6D; in the row above, 0x40 + 13 = 0x4D.
    const Row rows[] = {
        // On the ground before the move.
        {"follows the slope inside one cell", {{0x0043, 0x0058, 0x0042, 0x005D, 0x1C, 0x04}, 0x00, 0x00, {{4, 5, 0x00}}},
         {0x0043, 0x005C, 0x00, 0xFF, 0x00, 0x0042, 0x005C}},
        {"a negative height puts the feet in the row above",
         {{0x004F, 0x0058, 0x004E, 0x0052, 0x1C, 0x04}, 0x00, 0x00, {{4, 5, 0x04}}},
         {0x004F, 0x004F, 0x00, 0xFF, 0x00, 0x004E, 0x004F}},
        {"snap 0x0102 with -2 borrows into the high byte",
         {{0x004F, 0x0102, 0x004E, 0x0104, 0x1C, 0x04}, 0x00, 0x00, {{4, 0x10, 0x08}}},
         {0x004F, 0x00FE, 0x00, 0xFF, 0x00, 0x004E, 0x00FE}},
        {"a flat floor cell ahead is height 0", {{0x0052, 0x0058, 0x0040, 0x005F, 0x1C, 0x04}, 0x00, 0x00, {{4, 5, 0x00}, {5, 5, 0x40}}},
         {0x0052, 0x0050, 0x00, 0xFF, 0x00, 0x0040, 0x0050}},
        {"lower half, nothing below: a step down, then a fall",
         {{0x0052, 0x0058, 0x0040, 0x005F, 0x1C, 0x04}, 0x00, 0xFF, {{4, 5, 0x00}}},
         {0x0052, 0x0060, 0x20, 0xFF, 0x00, 0x0052, 0x005F}},
        {"lower half, a cell far above floor_cell_high below: a step down, then a fall",
         {{0x0052, 0x0058, 0x0040, 0x005F, 0x1C, 0x04}, 0x00, 0xFF, {{4, 5, 0x00}, {5, 6, 0xE0}}},
         {0x0052, 0x0060, 0x20, 0xFF, 0x00, 0x0052, 0x005F}},
        {"lower half, a floor below the left edge: a step down onto it",
         {{0x0052, 0x0058, 0x0040, 0x005F, 0x1C, 0x0C}, 0x00, 0x00, {{4, 5, 0x00}, {4, 6, kWall}}},
         {0x0052, 0x0060, 0x00, 0xFF, 0x00, 0x0052, 0x005F}},
        {"lower half, a slope below: settle a row lower",
         {{0x0052, 0x0058, 0x0040, 0x005F, 0x1C, 0x04}, 0x00, 0x00, {{4, 5, 0x00}, {5, 6, 0x00}}},
         {0x0052, 0x006D, 0x00, 0xFF, 0x00, 0x0040, 0x006D}},
        {"upper half, a slope above: settle a row higher",
         {{0x0052, 0x0058, 0x004C, 0x0055, 0x1C, 0x04}, 0x00, 0x00, {{4, 5, 0x00}, {5, 4, 0x00}}},
         {0x0052, 0x004D, 0x00, 0xFF, 0x00, 0x004C, 0x004D}},
        {"upper half, a flat cell above: settle on its top",
         {{0x0052, 0x0058, 0x004C, 0x0055, 0x1C, 0x04}, 0x00, 0x00, {{4, 5, 0x00}, {5, 4, 0x40}}},
         {0x0052, 0x0040, 0x00, 0xFF, 0x00, 0x004C, 0x0040}},
        {"upper half, a steep cell above: blocked, the x low bytes differ",
         {{0x0052, 0x0055, 0x004C, 0x0055, 0x1C, 0x04}, 0x00, 0x00, {{4, 5, 0x00}, {5, 4, 0x20}}},
         {0x004C, 0x0055, 0x00, 0x00, 0x01, 0x004C, 0x0055}},
        {"upper half, nothing above: a fall", {{0x0052, 0x0058, 0x004C, 0x0055, 0x1C, 0x04}, 0x00, 0xFF, {{4, 5, 0x00}}},
         {0x0052, 0x0058, 0x20, 0xFF, 0x00, 0x004C, 0x0055}},
        {"the start above its surface, a slope above: settle a row higher",
         {{0x0052, 0x0058, 0x0040, 0x0050, 0x1C, 0x04}, 0x00, 0x00, {{4, 5, 0x01}, {5, 4, 0x00}}},
         {0x0052, 0x004D, 0x00, 0xFF, 0x00, 0x0040, 0x004D}},
        {"the start above its surface, nothing about: nothing",
         {{0x0052, 0x0058, 0x0040, 0x0050, 0x1C, 0x04}, 0x00, 0xFF, {{4, 5, 0x01}}},
         {0x0052, 0x0058, 0x00, 0xFF, 0x00, 0x0040, 0x0050}},
        {"from a floor into a steep cell above: blocked",
         {{0x0052, 0x0058, 0x004E, 0x0058, 0x1C, 0x04}, 0x00, 0x00, {{4, 5, kWall}, {5, 4, 0x20}}},
         {0x004E, 0x0058, 0x00, 0x00, 0x01, 0x004E, 0x0058}},
        {"blocked with equal x low bytes: no mark",
         {{0x014E, 0x0058, 0x004E, 0x0058, 0x1C, 0x04}, 0x00, 0x00, {{4, 5, kWall}, {20, 4, 0x0C}}},
         {0x004E, 0x0058, 0x00, 0x00, 0x00, 0x004E, 0x0058}},
        {"from a floor onto a slope under the feet", {{0x0052, 0x0058, 0x004E, 0x0058, 0x1C, 0x04}, 0x00, 0x00, {{4, 5, kWall}, {5, 5, 0x00}}},
         {0x0052, 0x005D, 0x00, 0xFF, 0x00, 0x004E, 0x005D}},
        {"from a floor onto a flat floor: nothing", {{0x0052, 0x0058, 0x004E, 0x0058, 0x1C, 0x04}, 0x00, 0x00, {{4, 5, kWall}, {5, 5, 0x40}}},
         {0x0052, 0x0058, 0x00, 0x00, 0x00, 0x004E, 0x0058}},
        // In the air before the move.
        {"a fall onto a slope: landed, x back", {{0x0046, 0x005F, 0x0040, 0x0048, 0x1C, 0x04}, 0x20, 0x00, {{4, 5, 0x00}}},
         {0x0040, 0x005F, 0x00, 0xFF, 0x00, 0x0040, 0x005F}},
        {"a fall above a slope's surface: on falling", {{0x0046, 0x0055, 0x0040, 0x0048, 0x1C, 0x04}, 0x20, 0x00, {{4, 5, 0x00}}},
         {0x0046, 0x0055, 0x20, 0x00, 0x00, 0x0040, 0x0055}},
        {"y moved by 0x100: no fall step", {{0x0040, 0x0150, 0x0040, 0x0050, 0x1C, 0x04}, 0x20, 0x00, {{4, 0x15, 0x00}}},
         {0x0040, 0x0150, 0x20, 0x00, 0x00, 0x0040, 0x0050}},
        {"rising onto a first-half slope moving right: settle",
         {{0x0043, 0x005C, 0x0042, 0x005D, 0x1C, 0x04}, 0x10, 0x00, {{4, 5, 0x00}}},
         {0x0043, 0x005C, 0x00, 0xFF, 0x00, 0x0042, 0x005C}},
        {"rising onto a second-half slope moving left: settle",
         {{0x0043, 0x0052, 0x0044, 0x0053, 0x1C, 0x04}, 0x10, 0x00, {{4, 5, 0x14}}},
         {0x0043, 0x0052, 0x00, 0xFF, 0x00, 0x0044, 0x0052}},
        {"rising from flat ground into the next column onto a slope: settle",
         {{0x0052, 0x005E, 0x004E, 0x005F, 0x1C, 0x04}, 0x10, 0x00, {{5, 5, 0x00}}},
         {0x0052, 0x005D, 0x00, 0xFF, 0x00, 0x004E, 0x005D}},
        {"rising out of a slope cell to the right: x held at its column 15",
         {{0x0052, 0x0052, 0x004C, 0x0053, 0x1C, 0x04}, 0x10, 0x00, {{4, 5, 0x00}}},
         {0x004F, 0x0050, 0x00, 0xFF, 0x00, 0x004C, 0x0050}},
        {"rising out of a slope cell to the left, on its surface: x held at its column 0",
         {{0x003A, 0x005F, 0x0040, 0x005F, 0x1C, 0x04}, 0x10, 0x00, {{4, 5, 0x00}}},
         {0x0040, 0x005F, 0x10, 0x00, 0x00, 0x0040, 0x005F}},
        {"rising out of a slope cell to the left, under its surface: the move stands",
         {{0x003A, 0x0055, 0x0040, 0x0056, 0x1C, 0x04}, 0x10, 0x00, {{4, 5, 0x00}}},
         {0x003A, 0x0055, 0x10, 0x00, 0x00, 0x0040, 0x0056}},
        {"on a second-half slope's surface, not moving: settle",
         {{0x0044, 0x0053, 0x0044, 0x0053, 0x1C, 0x04}, 0x10, 0x00, {{4, 5, 0x14}}},
         {0x0044, 0x0053, 0x00, 0xFF, 0x00, 0x0044, 0x0053}},
        {"a cell above floor_cell_high ahead is no floor: a step down",
         {{0x0052, 0x0058, 0x0040, 0x005F, 0x1C, 0x04}, 0x00, 0x00, {{4, 5, 0x00}, {5, 5, 0x30}}, 0x2F},
         {0x0052, 0x0060, 0x00, 0x00, 0x00, 0x0052, 0x005F}},
        {"rising under a slope's surface at the start: nothing",
         {{0x0043, 0x005E, 0x0042, 0x005F, 0x1C, 0x04}, 0x10, 0x00, {{4, 5, 0x00}}},
         {0x0043, 0x005E, 0x10, 0x00, 0x00, 0x0042, 0x005F}},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = 0x625C;
        // Only the main routine is named, since the rows take different branches and need not all
        // reach the other translated spans.
        k.spans = {"floor_slope_resolution"};
        // No interpreted instruction is allowed: everything the routine reaches in these cases has
        // to run translated.
        k.max_interpreted_share = 0.0;
        // The row is captured by copy, so the case keeps its own input and does not refer back to
        // the loop.
        k.setup = [r](gb_context* c) { put_move(c, r.m); };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(kit::ram16(t, guest::object_x), r.want.x);
            EXPECT_EQ(kit::ram16(t, guest::object_y), r.want.y);
            EXPECT_EQ(kit::ram(t, guest::script_step), r.want.step);
            EXPECT_EQ(kit::ram(t, kit::guest_addr("landed_flag")), r.want.landed);
            EXPECT_EQ(kit::ram(t, kit::guest_addr("object_state")), r.want.blocked_mark);
            EXPECT_EQ(kit::ram16(t, kit::guest_addr("collision_start_x")), r.want.start_x);
            EXPECT_EQ(kit::ram16(t, kit::guest_addr("collision_start_y")), r.want.start_y);
            // The expected cell combines the start's column with the row of the y passed in, not
            // of the corrected y. A move at y 0x0058 that settles at 0x004D ends in row 4, yet the
            // address must still be the one in row 5.
            EXPECT_EQ(kit::ram16(t, kit::guest_addr("start_column_feet_cell")),
                      cell_address(r.m.box.start_x, row_of(r.m.box.y)))
                << "the start column's cell at the feet row";
        };
        cases.push_back(k);
    }
    // The same stack pointer serves all the cases, as the routine is entered like a call and needs
    // a stack to return through.
    kit::Shared shared;
    shared.sp = kCallerSp;
    kit::run_cases(bank03::image(), cases, shared);
}

// carry_clear: A kept, Z from A, N clear, H set, carry clear.
TEST_F(Bank03FloorSlope, CarryClear) {
    std::vector<kit::Case> cases;
    // Zero is the one value that must set Z; 0x01, 0x80 and 0xFF check that a low bit, the top bit
    // or all bits alone keep it clear.
    for (u8 a : {0x00, 0x01, 0x80, 0xFF}) {
        kit::Case k;
        k.name = "A " + std::to_string(a);
        k.entry = 0x64DE;
        k.spans = {"carry_clear"};
        // The capture must be by value: the cases run after the loop, when its variable no longer
        // exists.
        k.setup = [a](gb_context* c) {
            bank03::map_bank3(c);
            c->a = a;
            // Carry, N and H start as the opposite of what is wanted, so a routine that left them
            // alone would fail the check.
            c->flag_c = 1;
            c->flag_n = 1;
            c->flag_h = 0;
        };
        k.check = [a](gb_context* t) {
            EXPECT_EQ(t->a, a);
            EXPECT_EQ(t->flag_z, a == 0 ? 1 : 0);
            EXPECT_EQ(t->flag_n, 0);
            EXPECT_EQ(t->flag_h, 1);
            EXPECT_EQ(t->flag_c, 0);
        };
        cases.push_back(k);
    }
    kit::Shared shared;
    shared.sp = kCallerSp;
    kit::run_cases(bank03::image(), cases, shared);
}

}  // namespace
