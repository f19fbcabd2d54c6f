// The body box's rows and map cells (03:5D2B) and the column offset of a
// pixel x (03:5E00, also reached from bank 4 through 0x2F23), run
// translated on the bank-3 image and compared with the interpreter. The
// cells are checked against 0xC835 + the column's offset + the row, the
// column of a negative x being a guard column read through the echo of work
// RAM.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/bank03_image.h"
#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/level_map.h"
#include "support/routine_cases.h"
#include "support/translated_test.h"

using namespace home_bank;
using namespace level_map;

namespace {

constexpr u16 kCallerSp = 0xC100;  // the game's stack top

const kit::BuiltImage& image_built() { return bank03::image(); }

class Bank03BodyCells : public kit::TranslatedTest {
protected:
    Bank03BodyCells() : TranslatedTest(image_built(), {"body_cells_setup", "column_offset_at_x"}) {}
};

// The rows and cells of a box, worked out from the box alone.
void expect_cells(gb_context* t, const Box& b, u16 width = kWidth) {
    const u8 feet = row_of(b.y), head = head_row_of(b.y, b.height);
    const u8 start_feet = row_of(b.start_y), start_head = head_row_of(b.start_y, b.height);
    const u16 left = static_cast<u16>(b.x - b.half), right = static_cast<u16>(b.x + b.half);
    EXPECT_EQ(kit::ram(t, kit::guest_addr("feet_row")), feet);
    EXPECT_EQ(kit::ram(t, kit::guest_addr("head_row")), head);
    EXPECT_EQ(kit::ram(t, kit::guest_addr("start_feet_row")), start_feet);
    EXPECT_EQ(kit::ram(t, kit::guest_addr("start_head_row")), start_head);
    EXPECT_EQ(kit::ram16(t, kit::guest_addr("feet_cell")), cell_address(b.x, feet, width));
    EXPECT_EQ(kit::ram16(t, kit::guest_addr("start_feet_cell")), cell_address(b.start_x, start_feet, width));
    EXPECT_EQ(kit::ram16(t, kit::guest_addr("feet_left_cell")), cell_address(left, feet, width));
    EXPECT_EQ(kit::ram16(t, kit::guest_addr("feet_right_cell")), cell_address(right, feet, width));
    EXPECT_EQ(kit::ram16(t, kit::guest_addr("head_left_cell")), cell_address(left, head, width));
    EXPECT_EQ(kit::ram16(t, kit::guest_addr("head_right_cell")), cell_address(right, head, width));
}

void bank3(gb_context* c) {
    kit::map_rom_bank(c, 3);
    kit::map_wram_bank(c, 1);
    c->ime = 0;
}

// Geometry of the box: rows from the feet and the head (also of the start
// position), the corner columns, and x left of column 0.
TEST_F(Bank03BodyCells, RowsAndCellsOfTheBox) {
    struct Row {
        const char* name;
        Box box;
        u16 width = kWidth;
    };
    const Row rows[] = {
        {"feet row 3, head row 1; columns 0 and 2", {0x0018, 0x0030, 0x0018, 0x0030, 0x1C, 0x0C}},
        {"feet at 0x20: head row 0", {0x0018, 0x0020, 0x0018, 0x0020, 0x1C, 0x0C}},
        {"x 0x000F and 0x0010 either side of a column", {0x0010, 0x0040, 0x000F, 0x0040, 0x10, 0x01}},
        {"left and right in one column: equal corners", {0x0025, 0x0050, 0x0025, 0x0050, 0x08, 0x04}},
        {"start position elsewhere", {0x0018, 0x0030, 0x0050, 0x0047, 0x1C, 0x0C}},
        {"x - half = 0xFFF4 reads the guard of column -1", {0x0000, 0x0030, 0x0000, 0x0030, 0x1C, 0x0C}},
        {"x - half = -48 reads the guard of column -3", {0x0008, 0x0030, 0x0008, 0x0030, 0x1C, 0x38}},
        {"feet above the body height: head row 0xFF", {0x0030, 0x0010, 0x0030, 0x0010, 0x1C, 0x0C}},
        {"a row past 0xFF of the offset carries", {0x0070, 0x0300, 0x0070, 0x0300, 0x1C, 0x0C}},
        {"a wide map", {0x0123, 0x0045, 0x0133, 0x0065, 0x20, 0x10}, 0x01F3},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = 0x5D2B;
        k.spans = {"body_cells_setup", "column_offset_at_x"};
        k.setup = [r](gb_context* c) {
            bank3(c);
            put_map(c, r.width);
            put_position(c, r.box);
        };
        k.check = [r](gb_context* t) { expect_cells(t, r.box, r.width); };
        cases.push_back(k);
    }
    kit::Shared shared;
    shared.sp = kCallerSp;
    kit::run_cases(image_built(), cases, shared);
}

// The column offset of x in HL; A = its low byte, DE = the table. Negative
// x reaches the guard entries (0xC4B1-0xC4B6) through the echo mirror
// (0xE4B1-0xE4B6): guard values distinct from every real entry show it.
TEST_F(Bank03BodyCells, ColumnOffsetOfX) {
    struct Row {
        u16 x;
        u16 want;
    };
    const Row rows[] = {
        {0x0000, 0x0000}, {0x000F, 0x0000}, {0x0010, 0x0020}, {0x0123, 0x0240}, {0x14FF, 0x29E0},
        {0xFFF4, 0xAAA1}, {0xFFFF, 0xAAA1}, {0xFFF0, 0xAAA1}, {0xFFEF, 0xAAA2}, {0xFFD0, 0xAAA3},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = "x " + std::to_string(r.x);
        k.entry = 0x5E00;
        k.spans = {"column_offset_at_x"};
        k.setup = [r](gb_context* c) {
            bank3(c);
            put_map(c);
            kit::bus_write16(c, 0xC4B5, 0xAAA1);
            kit::bus_write16(c, 0xC4B3, 0xAAA2);
            kit::bus_write16(c, 0xC4B1, 0xAAA3);
            c->hl = r.x;
            c->bc = 0x1357;
        };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(t->hl, r.want);
            EXPECT_EQ(t->a, r.want & 0xFF);
            EXPECT_EQ(t->de, column_table());
            EXPECT_EQ(t->bc, 0x1357);
        };
        cases.push_back(k);
    }
    // Bank 4's way in: the stub 0x2F23 hands HL back and bank 4 again.
    kit::Case far;
    far.name = "through 0x2F23 from bank 4";
    far.entry = 0x2F23;
    far.spans = {"column_offset_at_x"};
    far.setup = [](gb_context* c) {
        kit::map_rom_bank(c, 4);
        kit::map_wram_bank(c, 1);
        c->ime = 0;
        put_map(c);
        kit::bus_write16(c, 0xC4B5, 0xAAA1);
        c->hl = 0xFFF4;
    };
    far.check = [](gb_context* t) {
        EXPECT_EQ(t->hl, 0xAAA1);
        EXPECT_EQ(t->rom_bank, 4);
        EXPECT_EQ(kit::ram(t, guest::current_rom_bank), 4);
    };
    cases.push_back(far);
    kit::Shared shared;
    shared.sp = kCallerSp;
    kit::run_cases(image_built(), cases, shared);
}

}  // namespace
