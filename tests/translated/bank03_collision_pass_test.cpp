// The player's whole collision pass, run translated on the bank-3 image and
// compared with the interpreter: the box cell range test (03:65DB, also
// through 0x2F34), the dispatcher (03:5C40 through 0x2F12) with its gates,
// its height clamp and scene 0x17's hazard push, and the per-frame wrapper
// (03:56E1 through 0x1A93) with the feet held at most 8 above the last
// ground y, on the test map (support/level_map.h).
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

constexpr u16 kCallerSp = 0xC100;  // the game's stack top
// Written to feet_row before a dispatcher case. The box set-up overwrites it, so a mark that is
// still there shows that a gate stopped the pass before its first step. The rows that do run
// expect feet rows 1 and 5, which cannot be mistaken for it.
constexpr u8 kMark = 0x99;

// These are the routines the groups below enter. Other routines that a pass runs through, such as
// the floor check, are named in the spans of the cases that reach them.
class Bank03CollisionPass : public kit::TranslatedTest {
protected:
    Bank03CollisionPass()
        : TranslatedTest(bank03::image(), {"test_box_cells_in_range", "bank03_state_dispatcher", "player_scene_update"}) {}
};



// ---------------------------------------------------------------------------
// The box test: columns left to right, rows head to feet, first hit wins.

TEST_F(Bank03CollisionPass, BoxCellRangeTest) {
    struct Row {
        const char* name;
        Box box;
        u8 low, high;
        std::vector<Cell> cells;
        u16 width;
        bool hit;
        // The column and row of the first hit; they are read only when a hit is expected, so the
        // other rows leave them 0.
        int column;
        u8 row;
    };
    // The edges are 0x34 and 0x4C, the head is at 0x58 - 0x10 = 0x48. With a 2 by 2 box the scan
    // order is visible: (3,5) is found before (4,4), because a column is finished before the next
    // one starts.
    const Box box{0x0040, 0x0058, 0x0040, 0x0058, 0x10, 0x0C};  // columns 3-4, rows 4-5
    // In the last row the box covers two columns of 0x80 cells, so the column past it begins
    // exactly 0x100 further on and has the same low address byte as the first one. The scan ends
    // there without reading a cell, although two cells in range are set.
    const Row rows[] = {
        {"nothing in range", box, 0x30, 0x4F, {{2, 5, 0x30}, {5, 5, 0x30}, {3, 6, 0x30}, {3, 3, 0x30}}, kWidth, false, 0, 0},
        {"the low bound counts", box, 0x30, 0x4F, {{3, 4, 0x30}}, kWidth, true, 3, 4},
        {"the high bound counts", box, 0x30, 0x4F, {{4, 5, 0x4F}}, kWidth, true, 4, 5},
        {"just outside either bound", box, 0x30, 0x4F, {{3, 4, 0x2F}, {4, 5, 0x50}}, kWidth, false, 0, 0},
        {"the first in scan order", box, 0x30, 0x4F, {{4, 4, 0x31}, {3, 5, 0x32}}, kWidth, true, 3, 5},
        {"low above high never hits", box, 0x4F, 0x30, {{3, 4, 0x40}, {4, 5, 0x30}, {4, 4, 0x4F}}, kWidth, false, 0, 0},
        {"one column", {0x0048, 0x0058, 0x0048, 0x0058, 0x10, 0x04}, 0x30, 0x4F, {{3, 5, 0x30}, {4, 5, 0x40}}, kWidth, true, 4, 5},
        {"stride 0x80: the end test passes at once", box, 0x30, 0x4F, {{3, 4, 0x30}, {4, 4, 0x30}}, 0x0080, false, 0, 0},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = 0x65DB;
        k.spans = {"test_box_cells_in_range", "body_cells_setup"};
        k.setup = [r](gb_context* c) {
            bank03::map_bank3(c);
            // The stride goes in with the cells, and the check below has to work out its addresses
            // with the same one.
            put_cells(c, r.cells, r.width);
            // Only the position and size are set here. The routine derives the rows and cells
            // itself, which the feet_row check at the end confirms.
            put_position(c, r.box);
            set_named(c, "box_range_low", r.low);
            set_named(c, "box_range_high", r.high);
        };
        k.check = [r](gb_context* t) {
            // The carry is the answer, set for a hit. The other registers show where the scan
            // stopped.
            EXPECT_EQ(t->flag_c, r.hit ? 1 : 0);
            const u16 head_left = cell_address(static_cast<u16>(r.box.x - r.box.half), head_row_of(r.box.y, r.box.height), r.width);
            if (r.hit) {
                // HL is left on the cell that hit and DE on the head row's cell of the same
                // column, so HL - DE is the number of rows passed in it.
                const u16 at = static_cast<u16>(map_base() + column_offset(r.column, r.width) + r.row);
                EXPECT_EQ(t->hl, at);
                EXPECT_EQ(t->de, static_cast<u16>(at - r.row + head_row_of(r.box.y, r.box.height))) << "the column's top cell";
                EXPECT_EQ(t->a, r.high);
                // The count includes the cell that hit: a hit in row 4 with the feet in row 5
                // leaves 2, a hit in the feet row itself leaves 1.
                EXPECT_EQ(t->b, row_of(r.box.y) - r.row + 1) << "cells of the column not passed";
            } else {
                // After a miss both pointers stand at the top of the column where the end test
                // stopped the scan, and A holds the low byte that this test compared.
                EXPECT_EQ(t->hl, t->de);
                EXPECT_EQ(t->a, t->l);
                if (r.width == 0x80) {
                    EXPECT_EQ(t->hl, head_left) << "no cell read";
                }
            }
            EXPECT_EQ(named(t, "feet_row"), row_of(r.box.y)) << "the body box set-up ran first";
        };
        cases.push_back(k);
    }
    // Bank 4's way in: the carry through 0x2F34, bank 4 again.
    kit::Case far;
    far.name = "through 0x2F34 from bank 4";
    far.entry = 0x2F34;
    far.spans = {"test_box_cells_in_range"};
    far.setup = [box](gb_context* c) {
        kit::map_rom_bank(c, 4);
        kit::map_wram_bank(c, 1);
        put_cells(c, {{4, 4, 0x10}});
        put_position(c, box);
        set_named(c, "box_range_low", 0x00);
        set_named(c, "box_range_high", 0x28);
    };
    far.check = [](gb_context* t) {
        // The carry has to survive the switch back to bank 4, since it is the only answer the far
        // caller gets.
        EXPECT_EQ(t->flag_c, 1);
        EXPECT_EQ(t->rom_bank, 4);
    };
    cases.push_back(far);
    kit::Shared shared;
    shared.sp = kCallerSp;
    kit::run_cases(bank03::image(), cases, shared);
}

// ---------------------------------------------------------------------------
// The dispatcher through 0x2F12: the gates, the height clamp, the lower
// limit, and scene 0x17.

struct Pass {
    // The defaults below open the gates: nothing climbed, no exit, no action, no level end, and a
    // lower limit well under the feet. A row then closes one gate at a time.
    Box box;
    u8 scene = 0x05;
    u8 climb = 0, exit = 0, action = 0, level_end = 0;
    // The pass is skipped once the feet are 0x80 or more below this limit. The default 0x0100 is
    // far below feet at 0x58, so it does not interfere.
    u16 limit_y = 0x0100;
    std::vector<Cell> cells = {};
    u8 health = 5;
};

// Bank 1 is mapped here, not bank 3, because these cases come in through far calls; the checks
// then expect bank 1 to be back.
void put_pass(gb_context* c, const Pass& p) {
    kit::map_rom_bank(c, 1);
    kit::map_wram_bank(c, 1);
    // With interrupts off, no handler can run in the middle of a case and change what is compared.
    c->ime = 0;
    put_cells(c, p.cells);
    put_position(c, p.box);
    kit::bus_write(c, guest::scene_number, p.scene);
    set_named(c, "climb_direction", p.climb);
    set_named(c, "exit_target_scene", p.exit);
    set_named(c, "player_action_byte", p.action);
    set_named(c, "level_end_flag", p.level_end);
    set_named16(c, "camera_limit_y", p.limit_y);
    set_named16(c, "camera_limit_x", 0x0100);
    set_named16(c, "map_left_limit", 0x0000);
    kit::bus_write(c, guest::health, p.health);
    kit::bus_write(c, guest::damage_cooldown, 0);  // no protection period running: a hit counts
    // The player is falling, both now and in the state saved at the start of the move. A case that
    // needs another state has to write both bytes after this call, as the wrapper cases do.
    kit::bus_write(c, guest::script_step, 0x20);
    set_named(c, "movement_state_at_start", 0x20);
    set_named(c, "landed_flag", 0x00);
    set_named(c, "feet_row", kMark);
}

TEST_F(Bank03CollisionPass, DispatcherGatesAndClamps) {
    const Box falling{0x0040, 0x0058, 0x0040, 0x0048, 0x1C, 0x0C};
    struct Row {
        const char* name;
        Pass p;
        bool runs;
        u8 height;
    };
    // The Pass is taken by value, so an edit changes a copy and base stays as it is for the next
    // row. The edit is a plain function pointer, so the lambdas given to it cannot capture
    // anything.
    auto with = [](Pass p, void (*edit)(Pass&)) {
        edit(p);
        return p;
    };
    const Pass base{falling};
    // With the feet at 0x10, a body of 0x1C would put the head at a negative y, so the height is
    // cut to 0x10 and the head is at 0. At 0x1C the head is already at 0 and nothing is cut. The
    // limits 0x58 - 0x7F and 0x58 - 0x80 wrap below zero as 16-bit values, yet the distance to the
    // feet still comes out as 0x7F and 0x80.
    const Row rows[] = {
        {"the chain runs", base, true, 0x1C},
        {"climbing: nothing", with(base, [](Pass& p) { p.climb = 1; }), false, 0x1C},
        {"leaving: nothing", with(base, [](Pass& p) { p.exit = 0x81; }), false, 0x1C},
        {"in an action: nothing", with(base, [](Pass& p) { p.action = 1; }), false, 0x1C},
        {"at the level's end: nothing", with(base, [](Pass& p) { p.level_end = 1; }), false, 0x1C},
        {"feet above the map: nothing", with(base, [](Pass& p) { p.box.y = 0xFFF8; p.box.start_y = 0xFFF0; }), false, 0x1C},
        {"feet at 0x10: the body cut to 0x10", with(base, [](Pass& p) { p.box.y = 0x0010; p.box.start_y = 0x0008; }), true, 0x10},
        {"feet at the body height: not cut", with(base, [](Pass& p) { p.box.y = 0x001C; p.box.start_y = 0x0010; }), true, 0x1C},
        {"feet at 0x4058: bit 6 of the high byte is no sign", with(base, [](Pass& p) { p.box.y = 0x4058; p.box.start_y = 0x4048; p.limit_y = 0x4000; }), true, 0x1C},
        {"feet at camera_limit_y + 0x7F: runs", with(base, [](Pass& p) { p.limit_y = 0x0058 - 0x7F; }), true, 0x1C},
        {"feet at camera_limit_y + 0x80: nothing", with(base, [](Pass& p) { p.limit_y = 0x0058 - 0x80; }), false, 0x1C},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = 0x2F12;
        k.spans = {"bank03_state_dispatcher"};
        k.setup = [r](gb_context* c) { put_pass(c, r.p); };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(named(t, "feet_row"), r.runs ? row_of(r.p.box.y) : kMark);
            // A closed gate also leaves the height alone: the cut belongs to a pass that runs.
            EXPECT_EQ(named(t, "body_height"), r.height);
            if (!r.runs) {
                EXPECT_EQ(kit::ram16(t, guest::object_y), r.p.box.y);
                EXPECT_EQ(kit::ram16(t, guest::object_x), r.p.box.x);
            }
            EXPECT_EQ(t->rom_bank, 1);
        };
        cases.push_back(k);
    }
    kit::Shared shared;
    shared.sp = kCallerSp;
    kit::run_cases(bank03::image(), cases, shared);
}

// Scene 0x17: a box 6 high and 0x0C either side against the cells
// solid_cell_low..floor_cell_high; a hit costs a point and undoes each axis
// whose move alone still hits. The rest of the chain never runs.
TEST_F(Bank03CollisionPass, HazardPushBackInScene17) {
    struct Row {
        const char* name;
        Box box;
        std::vector<Cell> cells;
        u16 x, y;
        u8 health;
    };
    const Box right{0x0040, 0x0058, 0x0050, 0x0058, 0x1C, 0x04};  // moved right; the start is the new y
    // From (0x40, 0x48) to (0x50, 0x58). With the 6 by 0x0C box, the x move alone covers columns 4
    // and 5 in row 4, and the y move alone covers columns 3 and 4 in row 5. Cells (5,4) and (4,5)
    // therefore hit one axis each, and with (4,5) alone only y goes back.
    const Box diagonal{0x0050, 0x0058, 0x0040, 0x0048, 0x1C, 0x04};
    // One point is lost per pass, from 5 to 4, even when both axes hit.
    const Row rows[] = {
        {"no hazard: the move stands", {0x0050, 0x0058, 0x0040, 0x0048, 0x1C, 0x04}, {{6, 5, kWall}}, 0x0050, 0x0058, 5},
        {"into a hazard sideways: x back, y kept", {0x0050, 0x0058, 0x0040, 0x0058, 0x1C, 0x04}, {{5, 5, kWall}}, 0x0040, 0x0058, 4},
        {"a floor-only value is a hazard too", {0x0050, 0x0058, 0x0040, 0x0058, 0x1C, 0x04}, {{5, 5, kFloorHigh}}, 0x0040, 0x0058, 4},
        {"both axes alone hit: back to the start", diagonal, {{5, 4, kWall}, {4, 5, kWall}}, 0x0040, 0x0048, 4},
        {"only the y move hits: y back, x kept", diagonal, {{4, 5, kWall}}, 0x0050, 0x0048, 4},
        {"already inside at the start: both back", right, {{3, 5, kWall}, {4, 5, kWall}, {5, 5, kWall}}, 0x0050, 0x0058, 4},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = 0x2F12;
        k.spans = {"bank03_state_dispatcher", "test_box_cells_in_range"};
        k.max_interpreted_share = 0.3;  // the far call's return point
        k.setup = [r](gb_context* c) {
            Pass p{r.box};
            p.scene = 0x17;
            p.cells = r.cells;
            p.climb = 1;  // no effect in scene 0x17
            put_pass(c, p);
        };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(kit::ram16(t, guest::object_x), r.x);
            EXPECT_EQ(kit::ram16(t, guest::object_y), r.y);
            EXPECT_EQ(kit::ram(t, guest::health), r.health);
            // The set-up wrote 0x1C and 4, so 6 and 0x0C here show that the scene puts its own box
            // in place of the player's.
            EXPECT_EQ(named(t, "body_height"), 6);
            EXPECT_EQ(named(t, "body_half_width"), 0x0C);
            EXPECT_EQ(kit::ram(t, guest::script_step), 0x20) << "no floor or fall logic";
            EXPECT_EQ(t->rom_bank, 1);
        };
        cases.push_back(k);
    }
    kit::Shared shared;
    shared.sp = kCallerSp;
    kit::run_cases(bank03::image(), cases, shared);
}

// ---------------------------------------------------------------------------
// The wrapper through 0x1A93: a floor along row 7 (y 0x70-0x7F), the
// player falling at x 0x40 with last_ground_y 0x0080 unless a row says
// otherwise. Held 8 or more above the last ground y, the pass sees the feet
// at last_ground_y - 8 and its result is moved back by the hold.

TEST_F(Bank03CollisionPass, WrapperHoldsTheFeetNearTheLastGround) {
    struct Row {
        const char* name;
        u8 scene;
        u8 step;
        // The hold is the distance from the feet to last_ground_y - 8. It applies only while
        // falling, and a distance of 0x80 or more counts as being below the ground: 0x0100 - 0x58
        // = 0xA8 gives no hold.
        u16 y, start_y, last_ground;
        u8 climb, byte_d7;
        // The start y expected afterwards equals the final y in each row, so the wrapper leaves no
        // movement behind for a later pass to see.
        u16 want_y, want_start_y;
        u8 want_step;
    };
    // First row traced: the ground is at 0x80, so the pass sees the feet at 0x78, which is 0x20
    // lower than 0x58. They land on row 7 at 0x70, and taking the 0x20 off again gives 0x50.
    // Without the hold the feet stay in row 5, where there is no floor, so the plain scenes keep y
    // 0x58 and go on falling.
    const Row rows[] = {
        {"40 above: held, lands in the pass, moved back", 0x02, 0x20, 0x0058, 0x0048, 0x0080, 0, 0, 0x0050, 0x0050, 0x00},
        {"scene 0x0E holds too", 0x0E, 0x20, 0x0058, 0x0048, 0x0080, 0, 0, 0x0050, 0x0050, 0x00},
        {"scene 0x0F holds too", 0x0F, 0x20, 0x0058, 0x0048, 0x0080, 0, 0, 0x0050, 0x0050, 0x00},
        {"8 above: held at the same y", 0x02, 0x20, 0x0078, 0x0068, 0x0080, 0, 0, 0x0070, 0x0070, 0x00},
        {"7 above: not held, the same landing", 0x02, 0x20, 0x0079, 0x0069, 0x0080, 0, 0, 0x0070, 0x0070, 0x00},
        {"below the last ground: not held", 0x02, 0x20, 0x0058, 0x0048, 0x0050, 0, 0, 0x0058, 0x0058, 0x20},
        {"0x80 or more above reads as below", 0x02, 0x20, 0x0058, 0x0048, 0x0100, 0, 0, 0x0058, 0x0058, 0x20},
        {"on the ground: not held", 0x02, 0x00, 0x0058, 0x0058, 0x0080, 0, 0, 0x0058, 0x0058, 0x00},
        {"scene 5: the plain call", 0x05, 0x20, 0x0058, 0x0048, 0x0080, 0, 0, 0x0058, 0x0058, 0x20},
        {"scene 0x0A: plain with 0xDFD7 = 2", 0x0A, 0x20, 0x0058, 0x0048, 0x0080, 0, 2, 0x0058, 0x0058, 0x20},
        {"scene 0x0A: plain with 0xDFD7 = 0", 0x0A, 0x20, 0x0058, 0x0048, 0x0080, 0, 0, 0x0058, 0x0058, 0x20},
        {"scene 0x11: plain", 0x11, 0x20, 0x0058, 0x0048, 0x0080, 0, 0, 0x0058, 0x0058, 0x20},
        {"scene 0x13: plain", 0x13, 0x20, 0x0058, 0x0048, 0x0080, 0, 0, 0x0058, 0x0058, 0x20},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = 0x1A93;
        k.spans = {"player_scene_update", "bank03_state_dispatcher", "body_cells_setup", "feet_floor_check",
                   "floor_slope_resolution"};
        k.setup = [r](gb_context* c) {
            std::vector<Cell> floor;
            // Ten columns reach x 0x9F, well past the box's edges at 0x34 and 0x4C, so whether the
            // player lands depends on the feet row alone.
            for (int col = 0; col < 10; ++col) floor.push_back({col, 7, kWall});
            Pass p{{0x0040, r.y, 0x0040, r.start_y, 0x1C, 0x0C}};
            p.scene = r.scene;
            p.cells = floor;
            put_pass(c, p);
            // These two writes must follow put_pass, which sets both bytes to falling; otherwise
            // the row on the ground would be held like the others.
            kit::bus_write(c, guest::script_step, r.step);
            set_named(c, "movement_state_at_start", r.step);
            set_named16(c, "last_ground_y", r.last_ground);
            set_named(c, "scene_0a_byte", r.byte_d7);
        };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(kit::ram16(t, guest::object_y), r.want_y);
            EXPECT_EQ(named16(t, "collision_start_y"), r.want_start_y);
            EXPECT_EQ(kit::ram(t, guest::script_step), r.want_step);
            EXPECT_EQ(kit::ram16(t, guest::object_x), 0x0040);
            // The last ground y is only read: even a landing does not move it in this call.
            EXPECT_EQ(named16(t, "last_ground_y"), r.last_ground);
            EXPECT_EQ(t->sp, kCallerSp);
            EXPECT_EQ(t->rom_bank, 1);
        };
        cases.push_back(k);
    }
    kit::Shared shared;
    shared.sp = kCallerSp;
    kit::run_cases(bank03::image(), cases, shared);
}

}  // namespace
