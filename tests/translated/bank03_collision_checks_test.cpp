// The collision pass's checks on the level map, each run translated on the
// bank-3 image and compared with the interpreter: the feet-row floor check
// (03:5E15), the wall push (03:5EA7), the ceiling bump (03:6017), and the
// password cursor that shares the wall push's region (03:7CFB).
//
// The map (support/level_map.h): 0x20 cells a column, walls and ceilings
// 0x30-0x3F, floors 0x30-0x4F, air elsewhere; each case sets the cells it
// needs and the box's rows and cells as the body box set-up leaves them.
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

// The stack grows down from this address, so the first push lands at 0xC0FF and the bytes from
// 0xC100 up are left alone. The cursor cases rely on that: they keep a tile list pointer at
// 0xC114. The wall cases also compare the final SP with this value.
constexpr u16 kCallerSp = 0xC100;  // the game's stack top

// The names handed to the base class are the routines under test. Each comes back below as the
// span of its own group of cases, next to the address the group enters at.
class Bank03CollisionChecks : public kit::TranslatedTest {
protected:
    Bank03CollisionChecks()
        : TranslatedTest(bank03::image(), {"feet_floor_check", "wall_push_check", "ceiling_bump_check", "draw_password_cursor"}) {}
};

// What a check sees besides the box: the movement state, landed_flag, the
// counters, the map edges and the cells.
struct World {
    // A Box is written by position: x, y, start x, start y, height, half width. The y is that of
    // the feet, so the head is at y - height and the side edges are at x - half and x + half.
    Box box;
    // The step is 0x00 standing, 0x10 rising and 0x20 falling. A landed value of 0xFF matters when
    // no floor is found: it lets a standing player start to fall, while 0x00 leaves the state as
    // it was.
    u8 step = 0, landed = 0x00;
    std::vector<Cell> cells;
    // The rows fill this struct by position, so a row that changes this bound or one of the limits
    // after it has to spell out the step, the landed flag and the cells first.
    u8 solid_low = kSolidLow;
    // With these defaults both side tests of the wall push are open for the boxes near the map's
    // start; a row narrows one limit to close a side.
    u16 camera_limit_x = 0x0100, left_limit = 0x0000;
};

// Bank 3 is mapped before anything is written, as the cases enter the routines at their bank-3
// addresses directly and not through a far call.
void put_world(gb_context* c, const World& w) {
    bank03::map_bank3(c);
    put_cells(c, w.cells);
    kit::bus_write(c, kit::guest_addr("solid_cell_low"), w.solid_low);
    put_box(c, w.box);
    kit::bus_write(c, guest::script_step, w.step);
    kit::bus_write(c, kit::guest_addr("landed_flag"), w.landed);
    // 0x77 and the 0x66 below are marks that the checks look for afterwards. Landing and a bump
    // leave 0x00 in the speed and the start of a fall leaves 0x10, so finding 0x77 again means the
    // routine did not touch it.
    kit::bus_write(c, kit::guest_addr("motion_speed"), 0x77);
    kit::bus_write(c, kit::guest_addr("motion_fraction"), 0x66);
    kit::bus_write16(c, kit::guest_addr("camera_limit_x"), w.camera_limit_x);
    kit::bus_write16(c, kit::guest_addr("map_left_limit"), w.left_limit);
}


// ---------------------------------------------------------------------------
// The floor under the feet: a row of floor cells at row 5 (y 0x50-0x5F).

TEST_F(Bank03CollisionChecks, FeetRowFloorLandsOrStartsAFall) {
    std::vector<Cell> floor;
    // Eight columns cover x 0x00 to 0x7F, so both edges of the boxes used here, 0x34 to 0x52 at
    // the widest, have floor below them.
    for (int col = 0; col < 8; ++col) floor.push_back({col, 5, kWall});
    struct Row {
        const char* name;
        World w;
        u16 y, x;      // after
        // The speed tells the three outcomes apart: 0x00 after a landing, 0x10 when a fall starts,
        // 0x77 when nothing happened.
        u8 step, landed, speed;
    };
    // Feet row 5 before and after the move, edges at 0x34 and 0x4C, so columns 3 and 4 are under
    // the feet. A single cell in either column is enough for a landing, which takes y from 0x57 to
    // 0x50.
    const Box ground{0x0040, 0x0057, 0x0040, 0x0057, 0x1C, 0x0C};
    // The feet go from row 4 (0x48) to row 5 (0x52), the change of row that a falling player needs
    // in order to land. x has moved from 0x40 to 0x46, which makes its return to the start
    // visible.
    const Box falling_in{0x0046, 0x0052, 0x0040, 0x0048, 0x1C, 0x0C};
    // In the last two rows column 3 holds a wall and only the cell at the start x, column 4,
    // differs: 0x10 there stops the landing that the wall would give, 0x28 does not. The row with
    // feet at 0x0257 shows that only the low four bits of y are cleared: 0x0257 becomes 0x0250.
    const Row rows[] = {
        {"rising: nothing even over a floor", {falling_in, 0x10, 0xFF, floor}, 0x0052, 0x0046, 0x10, 0xFF, 0x77},
        {"falling inside one row: nothing", {{0x0046, 0x0057, 0x0040, 0x0052, 0x1C, 0x0C}, 0x20, 0x00, floor},
         0x0057, 0x0046, 0x20, 0x00, 0x77},
        {"standing on a floor: feet to the row's top", {ground, 0x00, 0x00, floor}, 0x0050, 0x0040, 0x00, 0xFF, 0x00},
        {"falling into a floor row: x back to the start", {falling_in, 0x20, 0x00, floor}, 0x0050, 0x0040, 0x00, 0xFF, 0x00},
        {"the high byte of y stays", {{0x0040, 0x0257, 0x0040, 0x0257, 0x1C, 0x0C}, 0x00, 0x00, {{3, 0x25, kFloorOnly}}},
         0x0250, 0x0040, 0x00, 0xFF, 0x00},
        {"a floor only under the right edge", {ground, 0x00, 0x00, {{4, 5, kFloorOnly}}}, 0x0050, 0x0040, 0x00, 0xFF, 0x00},
        {"a floor only under the left edge", {ground, 0x00, 0x00, {{3, 5, kFloorHigh}}}, 0x0050, 0x0040, 0x00, 0xFF, 0x00},
        {"above floor_cell_high: no floor, a fall", {ground, 0x00, 0xFF, {{4, 5, kFloorHigh + 1}}}, 0x0057, 0x0040, 0x20, 0xFF, 0x10},
        {"below solid_cell_low: no floor, a fall", {ground, 0x00, 0xFF, {{4, 5, kSolidLow - 1}}}, 0x0057, 0x0040, 0x20, 0xFF, 0x10},
        {"no floor, not landed: no fall", {ground, 0x00, 0x00, {}}, 0x0057, 0x0040, 0x00, 0x00, 0x77},
        {"solid_cell_low 0: no cell is a floor", {ground, 0x00, 0xFF, floor, 0x00}, 0x0057, 0x0040, 0x20, 0xFF, 0x10},
        {"the start column's cell a slope: no landing", {ground, 0x00, 0x00, {{3, 5, kWall}, {4, 5, 0x10}}}, 0x0057, 0x0040,
         0x00, 0x00, 0x77},
        {"the start column's cell 0x28: landing", {ground, 0x00, 0x00, {{3, 5, kWall}, {4, 5, 0x28}}}, 0x0050, 0x0040, 0x00,
         0xFF, 0x00},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = 0x5E15;
        k.spans = {"feet_floor_check"};
        // The lambdas copy their row, as they are called by run_cases after the loop that made
        // them is over.
        k.setup = [r](gb_context* c) { put_world(c, r.w); };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(kit::ram16(t, guest::object_y), r.y);
            EXPECT_EQ(kit::ram16(t, guest::object_x), r.x);
            EXPECT_EQ(kit::ram(t, guest::script_step), r.step);
            EXPECT_EQ(named(t, "landed_flag"), r.landed);
            EXPECT_EQ(named(t, "motion_speed"), r.speed);
            const bool landed = r.speed == 0x00;
            // Landing and the start of a fall both clear the fraction, so the mark 0x66 survives
            // only where the speed mark 0x77 does.
            EXPECT_EQ(named(t, "motion_fraction"), r.speed == 0x77 ? 0x66 : 0x00);
            // The floor check corrects y but leaves the start y as it found it, unlike the ceiling
            // bump, which stores a new one.
            EXPECT_EQ(named16(t, "collision_start_y"), r.w.box.start_y);
            if (landed) {
                EXPECT_EQ(r.y & 0x0F, 0);
            }
        };
        cases.push_back(k);
    }
    kit::Shared shared;
    shared.sp = kCallerSp;
    kit::run_cases(bank03::image(), cases, shared);
}

// ---------------------------------------------------------------------------
// Walls: feet row 4 (y 0x4F), head row 3 with the body 0x1C high; in the air
// both rows are scanned, on the ground the head row alone.

TEST_F(Bank03CollisionChecks, WallsPushTheBoxOutSideways) {
    // The value in A is the side that was hit: 1 for the left, with a push to the right, 2 for the
    // right, with a push to the left, and 0 for no push.
    struct Row {
        const char* name;
        World w;
        u8 a;
        u16 x;
    };
    // The right edge is 0x37 + 0x0C = 0x43, in column 4. A push puts it on the last pixel before
    // that column, 0x3F, so x becomes 0x3F - 0x0C = 0x33.
    const Box right{0x0037, 0x004F, 0x0037, 0x004F, 0x1C, 0x0C};  // columns 2 and 4
    // The left edge is 0x35 - 0x0C = 0x29, in column 2. A push puts it on the first pixel of
    // column 3, 0x30, so x becomes 0x30 + 0x0C = 0x3C.
    const Box left{0x0035, 0x004F, 0x0035, 0x004F, 0x1C, 0x0C};   // columns 2 and 4
    // While falling, the feet row counts for walls only if the move began in that row. Here it
    // began in row 3 (0x3A), so a wall in row 4 pushes when rising but not when falling.
    const Box into_row{0x0037, 0x004F, 0x0037, 0x003A, 0x1C, 0x0C};  // feet row 4, start row 3
    // The right side is tested while x + half - 0xA0 is not past camera_limit_x: 0xA0 + 0x0C -
    // 0xA0 = 0x0C passes at limit 0x0C and fails at 0x0B. Near the map's start the sum wraps: 0x43
    // - 0xA0 = 0xFFA3, which is 0xA3 past a limit of 0xFF00 but counts as before the default
    // 0x0100. The left side needs x of at least map_left_limit + half: 0x29 + 0x0C = 0x35 passes,
    // 0x2A + 0x0C = 0x36 does not.
    const Row rows[] = {
        {"a wall on the right above the feet: pushed left", {right, 0x20, 0, {{4, 3, kWall}}}, 2, 0x0033},
        {"standing, the head row alone, start row = feet row", {right, 0x00, 0, {{4, 3, kWall}}}, 2, 0x0033},
        {"a wall on the left: pushed right", {left, 0x20, 0, {{2, 3, kWall}}}, 1, 0x003C},
        {"walls both sides: the right side wins", {left, 0x20, 0, {{2, 3, kWall}, {4, 3, kWall}}}, 2, 0x0033},
        {"solid_cell_high counts, 0x40 does not", {left, 0x20, 0, {{2, 3, 0x40}, {4, 4, kSolidHigh}}}, 2, 0x0033},
        {"falling into the row: the feet row's wall does not push", {into_row, 0x20, 0, {{4, 4, kWall}}}, 0, 0x0037},
        {"falling into the row, on the left: no push", {into_row, 0x20, 0, {{2, 4, kWall}}}, 0, 0x0037},
        {"rising: the feet row's wall pushes", {into_row, 0x10, 0, {{4, 4, kWall}}}, 2, 0x0033},
        {"falling in the start row: the feet row's wall pushes", {{0x0037, 0x004F, 0x0037, 0x0045, 0x1C, 0x0C}, 0x20, 0,
                                                                  {{4, 4, kWall}}},
         2, 0x0033},
        {"head and feet in one row on the ground: no scan", {{0x0037, 0x004F, 0x0037, 0x004F, 0x08, 0x0C}, 0x00, 0,
                                                             {{4, 4, kWall}, {2, 4, kWall}}},
         0, 0x0037},
        {"right of the map's right edge: the right side is not tested",
         {right, 0x20, 0, {{4, 3, kWall}}, kSolidLow, 0xFF00, 0x0000}, 0, 0x0037},
        {"right of the edge by a high byte with bit 1 clear: not tested",
         {right, 0x20, 0, {{4, 3, kWall}}, kSolidLow, 0xFD00, 0x0000}, 0, 0x0037},
        {"the edge test borrows into the high byte", {{0x0137, 0x004F, 0x0137, 0x004F, 0x1C, 0x0C}, 0x20, 0,
                                                      {{20, 3, kWall}}, kSolidLow, 0x00A3},
         2, 0x0133},
        {"x + half - 0xA0 exactly at camera_limit_x: tested", {{0x00A0, 0x004F, 0x00A0, 0x004F, 0x1C, 0x0C}, 0x20, 0,
                                                               {{10, 3, kWall}}, kSolidLow, 0x000C},
         2, 0x0093},
        {"x + half - 0xA0 one past camera_limit_x: not tested", {{0x00A0, 0x004F, 0x00A0, 0x004F, 0x1C, 0x0C}, 0x20, 0,
                                                                 {{10, 3, kWall}}, kSolidLow, 0x000B},
         0, 0x00A0},
        {"left of map_left_limit + half: the left side is not tested",
         {left, 0x20, 0, {{2, 3, kWall}}, kSolidLow, 0x0100, 0x002A}, 0, 0x0035},
        {"at map_left_limit + half: tested", {left, 0x20, 0, {{2, 3, kWall}}, kSolidLow, 0x0100, 0x0029}, 1, 0x003C},
        {"a push left across a 256-pixel boundary borrows into the high byte",
         {{0x0102, 0x004F, 0x0102, 0x004F, 0x1C, 0x0C}, 0x20, 0, {{16, 3, kWall}}}, 2, 0x00F3},
        {"a push right across a 256-pixel boundary carries into the high byte",
         {{0x00FF, 0x004F, 0x00FF, 0x004F, 0x1C, 0x0C}, 0x20, 0, {{15, 3, kWall}}}, 1, 0x010C},
        {"nothing: A = 0", {left, 0x20, 0, {}}, 0, 0x0035},
        {"solid_cell_low - 1 under air on the left: no wall", {{0x0035, 0x004F, 0x0035, 0x0045, 0x1C, 0x0C}, 0x20, 0,
                                                                {{2, 4, kSolidLow - 1}}},
         0, 0x0035},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = 0x5EA7;
        k.spans = {"wall_push_check"};
        k.setup = [r](gb_context* c) { put_world(c, r.w); };
        k.check = [r](gb_context* t) {
            const Box& b = r.w.box;
            EXPECT_EQ(t->a, r.a);
            EXPECT_EQ(kit::ram16(t, guest::object_x), r.x);
            // Rows and edges are worked out from the box as it was before the push, since object_x
            // already holds the corrected value by now.
            const u8 feet = row_of(b.y), head = head_row_of(b.y, b.height);
            const u16 left_x = static_cast<u16>(b.x - b.half), right_x = static_cast<u16>(b.x + b.half);
            u16 feet_left = cell_address(left_x, feet), feet_right = cell_address(right_x, feet);
            // For the box at 0x35 the left edge goes from column 2 to column 3, one column of
            // kWidth cells on, while the right edge follows the new x: 0x3C + 0x0C = 0x48, still
            // column 4.
            if (r.a == 1) {  // the left cell one column on, the right one from the new x
                feet_left = static_cast<u16>(feet_left + kWidth);
                feet_right = cell_address(static_cast<u16>(r.x + b.half), feet);
            } else if (r.a == 2) {
                feet_right = static_cast<u16>(feet_right - kWidth);
                feet_left = cell_address(static_cast<u16>(r.x - b.half), feet);
            }
            EXPECT_EQ(named16(t, "feet_left_cell"), feet_left);
            EXPECT_EQ(named16(t, "feet_right_cell"), feet_right);
            // After a push the head cells still belong to the old x, so code that runs later must
            // not take them for the cells at the corrected position.
            EXPECT_EQ(named16(t, "head_left_cell"), cell_address(left_x, head)) << "head cells are not updated";
            EXPECT_EQ(named16(t, "head_right_cell"), cell_address(right_x, head));
            EXPECT_EQ(t->sp, kCallerSp) << "the saved count is dropped on every path";
        };
        cases.push_back(k);
    }
    kit::Shared shared;
    shared.sp = kCallerSp;
    kit::run_cases(bank03::image(), cases, shared);
}

// ---------------------------------------------------------------------------
// Ceilings: rising from head row 7 into row 6 (y 0x0085, body 0x1C, start
// y 0x0090), columns 2 to 4.

TEST_F(Bank03CollisionChecks, CeilingStopsARiseAtItsLowerFace) {
    // The head goes from 0x90 - 0x1C = 0x74, row 7, to 0x85 - 0x1C = 0x69, row 6. A bump moves it
    // down to the lower face of row 6, 0x70, which makes y 0x70 + 0x1C = 0x8C.
    const Box rise{0x0037, 0x0085, 0x0037, 0x0090, 0x1C, 0x0C};
    // Here the head is at 0x7C - 0x1C = 0x60, the top pixel of row 6. The bump still happens and
    // stops the rise, but y is not moved.
    const Box aligned{0x0037, 0x007C, 0x0037, 0x0090, 0x1C, 0x0C};  // head at 0x60
    struct Row {
        const char* name;
        World w;
        bool bump;
        u16 y;  // after a bump
    };
    // A cell stops the rise only if it is solid and the one below it, in row 7, is not. A solid
    // pair is passed over and the scan goes on, so column 4 can still bump after column 3 has been
    // skipped.
    const Row rows[] = {
        {"a ceiling over air: bump, head to 0x70", {rise, 0x10, 0, {{3, 6, kWall}}}, true, 0x008C},
        {"the right edge's cell is tested", {rise, 0x10, 0, {{4, 6, kSolidHigh}}}, true, 0x008C},
        {"the left edge's cell is tested", {rise, 0x10, 0, {{2, 6, kSolidLow}}}, true, 0x008C},
        {"a solid cell with a solid one below: passed", {rise, 0x10, 0, {{3, 6, kWall}, {3, 7, kWall}}}, false, 0},
        {"solid over solid, and a lower face in the next column", {rise, 0x10, 0, {{3, 6, kWall}, {3, 7, kWall}, {4, 6, kWall}}},
         true, 0x008C},
        {"a floor-only cell is no ceiling", {rise, 0x10, 0, {{3, 6, kFloorOnly}}}, false, 0},
        {"head already on a row boundary: y stays", {aligned, 0x10, 0, {{3, 6, kWall}}}, true, 0x007C},
        {"solid_cell_low 0: nothing is solid", {rise, 0x10, 0, {{3, 6, kWall}}, 0x00}, false, 0},
        {"falling: nothing", {rise, 0x20, 0, {{3, 6, kWall}}}, false, 0},
        {"standing: nothing", {rise, 0x00, 0, {{3, 6, kWall}}}, false, 0},
        {"the head row unchanged: nothing", {{0x0037, 0x0085, 0x0037, 0x0087, 0x1C, 0x0C}, 0x10, 0, {{3, 6, kWall}}}, false, 0},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = 0x6017;
        k.spans = {"ceiling_bump_check"};
        k.setup = [r](gb_context* c) { put_world(c, r.w); };
        k.check = [r](gb_context* t) {
            const Box& b = r.w.box;
            // A bump turns the rise into a fall from rest: the state becomes 0x20 and both speed
            // bytes are cleared.
            if (r.bump) {
                EXPECT_EQ(kit::ram16(t, guest::object_y), r.y);
                EXPECT_EQ(kit::ram(t, guest::script_step), 0x20);
                EXPECT_EQ(named(t, "motion_speed"), 0x00);
                EXPECT_EQ(named(t, "motion_fraction"), 0x00);
                EXPECT_EQ(named16(t, "collision_start_y"), b.y) << "the start is the y before the correction";
                EXPECT_EQ(named(t, "head_row"), head_row_of(r.y, b.height)) << "rows and cells again";
                // With the start y replaced by the y before the correction, 0x85, the start head
                // row becomes 6 while the head row is 7 again: the box now reads as having moved
                // down.
                EXPECT_EQ(named(t, "start_head_row"), head_row_of(b.y, b.height));
                EXPECT_EQ(named16(t, "feet_cell"), cell_address(b.x, row_of(r.y)));
            } else {
                // Without a bump nothing is written back, so y, the state, the speed mark and the
                // start y are those of the set-up.
                EXPECT_EQ(kit::ram16(t, guest::object_y), b.y);
                EXPECT_EQ(kit::ram(t, guest::script_step), r.w.step);
                EXPECT_EQ(named(t, "motion_speed"), 0x77);
                EXPECT_EQ(named16(t, "collision_start_y"), b.start_y);
            }
        };
        cases.push_back(k);
    }
    kit::Shared shared;
    shared.sp = kCallerSp;
    kit::run_cases(bank03::image(), cases, shared);
}

// ---------------------------------------------------------------------------
// The password cursor: x = 0x20 + 24 * position, y 0x58, then the player
// sprite is drawn from those bytes. Its image adds what the player sprite
// (0x39CD) reads: object type 0x0A (one tile, one frame) in bank 1 and the
// sprite writers (fixtures/sprite_writers_stand_ins.sm83).

const kit::BuiltImage& cursor_image() {
    // The image is built on the first call and kept for the rest of the run, so the returned
    // reference stays valid.
    static const kit::BuiltImage img = [] {
        kit::ImageBuilder b = home_bank::base_builder();
        b.stand_ins({kit::fixture("map_collision_stand_ins.sm83"), kit::fixture("sprite_writers_stand_ins.sm83")});
        constexpr u16 kRecord = 0x5400, kFrames = 0x5500, kWriters = 0x7C00;
        // One pointer of two bytes, low byte first, for each type from 0 to 0x0A. Only the last
        // one, at offset 0x14, is filled in, and it leads to the record at 0x5400.
        std::vector<u8> table(2 * 0x0B, 0);
        table[2 * 0x0A] = kRecord & 0xFF;
        table[2 * 0x0A + 1] = kRecord >> 8;
        b.patch("object_type_table", table);
        std::vector<u8> record(0x12, 0);
        record[0] = 1;
        record[1] = 1;
        // The record's own pointer, also low byte first, leads to the frame data at 0x5500.
        record[0x0A] = kFrames & 0xFF;
        record[0x0B] = kFrames >> 8;
        b.patch_at(1, kRecord, record, "object type 0x0A");
        b.patch_at(1, kFrames, std::vector<u8>(16, 0), "its frames");
        std::vector<u8> writers;
        // Sixteen entries with the same address, so the writer reached does not depend on which of
        // them is picked.
        for (int k = 0; k < 16; ++k) {
            writers.push_back(kWriters & 0xFF);
            writers.push_back(kWriters >> 8);
        }
        b.patch_at(1, 0x5F23, writers, "the metasprite writer table");
        return b.build();
    }();
    return img;
}

TEST_F(Bank03CollisionChecks, PasswordCursorOverTheCodePosition) {
    std::vector<kit::Case> cases;
    // The five positions give x 0x20, 0x38, 0x50, 0x68 and 0x80, so the sum fits in a byte.
    for (u8 cursor = 0; cursor <= 4; ++cursor) {
        kit::Case k;
        k.name = "position " + std::to_string(cursor);
        k.entry = 0x7CFB;
        k.spans = {"draw_password_cursor"};
        k.max_interpreted_share = 0.7;  // the sprite writer's and the hiding's stand-ins
        k.setup = [cursor](gb_context* c) {
            bank03::map_bank3(c);
            kit::bus_write(c, kit::guest_addr("password_cursor"), cursor);
            // The high bytes 0x12 here and 0x56 below are there to be found again: the cursor
            // routine replaces only the low bytes, and 0x1234 becomes 0x1220 at position 0.
            kit::bus_write16(c, guest::player_x, 0x1234);
            kit::bus_write16(c, guest::player_y, 0x5678);
            kit::bus_write16(c, 0xC100 + 2 * 0x0A, 0xC300);  // the type's tile list
            kit::bus_write(c, 0xC300, 0x40);
        };
        k.check = [cursor](gb_context* t) {
            const u8 x = static_cast<u8>(0x20 + 24 * cursor);
            EXPECT_EQ(kit::ram16(t, guest::player_x), 0x1200 | x);
            EXPECT_EQ(kit::ram16(t, guest::player_y), 0x5658);
            // The sprite drawn from those bytes (the set-up's screen offsets
            // 8 down, 4 right of them).
            EXPECT_EQ(kit::ram(t, guest::shadow_oam), 0x58 + 8);
            EXPECT_EQ(kit::ram(t, guest::shadow_oam + 1), x + 4);
        };
        cases.push_back(k);
    }
    kit::Shared shared;
    shared.sp = kCallerSp;
    // These cases run on cursor_image() and not on the image given to the fixture, because the
    // routine goes on to draw the sprite and needs the records and tables patched in above.
    kit::run_cases(cursor_image(), cases, shared);
}

}  // namespace
