// The slope lookups of bank 3 (03:608B, 60B0, 60DE, 6103), the snap onto a
// surface (03:6124), the steep step test (03:613E) and the start of a ledge
// fall (03:6166), run translated on the bank-3 image and compared with the
// interpreter; a lookup given a cell it does not take stays in its jump to
// itself, frame after frame, alike on both machines.
//
// surface_profile_table holds bank03_image.h's ten rows of test data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/bank03_image.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/level_map.h"
#include "support/lockstep.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/translated_test.h"

using namespace home_bank;
using namespace level_map;

namespace {

constexpr u16 kCallerSp = 0xC100;  // the game's stack top
constexpr u16 kCell = 0xC900;  // the cell the lookups are given

using bank03::profile;

const kit::BuiltImage& image_built() { return bank03::image(); }

class Bank03SurfaceProfiles : public kit::TranslatedTest {
protected:
    Bank03SurfaceProfiles()
        : TranslatedTest(image_built(), {"surface_height_at_x", "surface_height_at_x_or_solid", "surface_height_at_start_x",
                                         "surface_height_at_column", "snap_y_to_surface", "steep_step_test",
                                         "start_ledge_fall"}) {}
};

void bank3(gb_context* c) {
    kit::map_rom_bank(c, 3);
    kit::map_wram_bank(c, 1);
    c->ime = 0;
    kit::bus_write(c, kit::guest_addr("floor_cell_high"), kFloorHigh);
}

// Each lookup reads row (cell >> 2) at its own column: object_x & 15,
// collision_start_x & 15, or E as given (16 reads on into the next row);
// the flat cells up to floor_cell_high are 0 for the _or_solid member.
TEST_F(Bank03SurfaceProfiles, LookupsReadTheirColumnOfTheCellsRow) {
    struct Row {
        const char* routine;
        u16 entry;
        u8 cell;
        u16 x, start_x;
        u8 e;
        u8 want;
    };
    const Row rows[] = {
        {"surface_height_at_x", 0x608B, 0x00, 0x0120, 0x0003, 0, profile(0, 0)},
        {"surface_height_at_x", 0x608B, 0x03, 0x012F, 0x0003, 0, profile(0, 15)},
        {"surface_height_at_x", 0x608B, 0x02, 0x0015, 0x0003, 0, 0x80},
        {"surface_height_at_x", 0x608B, 0x13, 0x0047, 0x0003, 0, profile(4, 7)},
        {"surface_height_at_x", 0x608B, 0x27, 0x004F, 0x0003, 0, profile(9, 15)},
        {"surface_height_at_x_or_solid", 0x60B0, 0x14, 0x0049, 0x0003, 0, profile(5, 9)},
        {"surface_height_at_x_or_solid", 0x60B0, 0x27, 0x0041, 0x0003, 0, profile(9, 1)},
        {"surface_height_at_x_or_solid", 0x60B0, 0x28, 0x0049, 0x0003, 0, 0x00},
        {"surface_height_at_x_or_solid", 0x60B0, kFloorHigh, 0x0049, 0x0003, 0, 0x00},
        {"surface_height_at_start_x", 0x60DE, 0x0C, 0x0049, 0x0023, 0, profile(3, 3)},
        {"surface_height_at_start_x", 0x60DE, 0x01, 0x0049, 0x0035, 0, 0x80},
        {"surface_height_at_start_x", 0x60DE, 0x20, 0x0049, 0xFFFF, 0, profile(8, 15)},
        {"surface_height_at_column", 0x6103, 0x08, 0x0041, 0x0003, 7, profile(2, 7)},
        {"surface_height_at_column", 0x6103, 0x01, 0x0041, 0x0003, 0, profile(0, 0)},
        {"surface_height_at_column", 0x6103, 0x01, 0x0041, 0x0003, 16, profile(1, 0)},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = std::string(r.routine) + " cell " + std::to_string(r.cell);
        k.entry = r.entry;
        k.spans = {r.routine};
        k.setup = [r](gb_context* c) {
            bank3(c);
            kit::bus_write(c, kCell, r.cell);
            kit::bus_write16(c, guest::object_x, r.x);
            kit::bus_write16(c, kit::guest_addr("collision_start_x"), r.start_x);
            c->hl = kCell;
            c->e = r.e;
            c->bc = 0x2468;
        };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(t->a, r.want);
            EXPECT_EQ(t->hl, kCell) << "HL kept";
            EXPECT_EQ(t->bc, 0x2468);
        };
        cases.push_back(k);
    }
    kit::Shared shared;
    shared.sp = kCallerSp;
    kit::run_cases(image_built(), cases, shared);
}

// A cell the lookup does not take: the guest stays in the jump to itself
// (12 cycles a turn), and frames go on completing; the translated and the
// interpreted machine agree at every instruction.
TEST_F(Bank03SurfaceProfiles, ACellAboveTheSlopesSpinsInTheJumpToItself) {
    struct Row {
        const char* routine;
        u16 entry, spin;
        u8 cell;
    };
    const Row rows[] = {
        {"surface_height_at_x", 0x608B, 0x6097, 0x28},
        {"surface_height_at_x_or_solid", 0x60B0, 0x60C5, kFloorHigh + 1},
        {"surface_height_at_start_x", 0x60DE, 0x60EA, 0x28},
        {"surface_height_at_start_x", 0x60DE, 0x60EA, 0xFF},
        {"surface_height_at_column", 0x6103, 0x610F, 0x28},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.routine);
        kit::RoutineCall call;
        call.entry = r.entry;
        call.sp = kCallerSp;
        call.spans = {r.routine};
        call.setup = [r](gb_context* c) {
            bank3(c);
            kit::bus_write(c, kCell, r.cell);
            c->hl = kCell;
        };
        kit::RoutineRun run;
        ASSERT_TRUE(kit::boot_pair(image_built(), call, run)) << run.difference;
        ASSERT_TRUE(run.spans_off.empty());
        gb_context* t = run.translated.get();
        gb_context* i = run.interpreted.get();
        kit::enter(t, call, image_built().return_trap);
        kit::enter(i, call, image_built().return_trap);
        const u64 frames = t->frame_count;
        const kit::CountMark from = kit::mark(t);
        kit::Lockstep both(t, i);
        EXPECT_EQ(both.until([&](const gb_context* m) { return m->frame_count >= frames + 3; }, 100000), "");
        EXPECT_EQ(t->pc, r.spin);
        EXPECT_EQ(i->pc, r.spin);
        EXPECT_GE(t->frame_count, frames + 3);
        EXPECT_EQ(kit::since(from, t).interpreted, 0u) << "the spin runs natively";
    }
}

// The snap: (HL & 0xFFF0) + C sign-extended into object_y and
// collision_start_y; A = its high byte, B = the sign byte.
TEST_F(Bank03SurfaceProfiles, SnapPutsTheFeetOnTheSurface) {
    struct Row {
        u16 hl;
        u8 c;
        u16 want;
    };
    const Row rows[] = {
        {0x0137, 0x05, 0x0135}, {0x0137, 0xFE, 0x012E}, {0x0102, 0xFE, 0x00FE},
        {0x00FF, 0x0F, 0x00FF}, {0x0000, 0xF0, 0xFFF0}, {0x12A9, 0x00, 0x12A0},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = "HL " + std::to_string(r.hl) + " C " + std::to_string(r.c);
        k.entry = 0x6124;
        k.spans = {"snap_y_to_surface"};
        k.setup = [r](gb_context* c) {
            bank3(c);
            kit::bus_write16(c, guest::object_y, 0x9999);
            kit::bus_write16(c, kit::guest_addr("collision_start_y"), 0x8888);
            c->hl = r.hl;
            c->c = r.c;
        };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(kit::ram16(t, guest::object_y), r.want);
            EXPECT_EQ(kit::ram16(t, kit::guest_addr("collision_start_y")), r.want);
            EXPECT_EQ(t->hl, r.want);
            EXPECT_EQ(t->a, r.want >> 8);
            EXPECT_EQ(t->b, (r.c & 0x80) ? 0xFF : 0x00);
        };
        cases.push_back(k);
    }
    kit::Shared shared;
    shared.sp = kCallerSp;
    kit::run_cases(image_built(), cases, shared);
}

// Blocked (carry) only for the steep kinds 0x0C-0x13 and 0x20-0x27 with the
// feet not below the start: moved up, not moved, or a whole 256 down
// (the low byte of the difference is 0).
TEST_F(Bank03SurfaceProfiles, SteepStepTest) {
    struct Row {
        u8 cell;
        u16 y, start_y;
        bool blocked;
    };
    const Row rows[] = {
        {0x20, 0x0050, 0x0050, true},  {0x0C, 0x0050, 0x0050, true},  {0x13, 0x0040, 0x0050, true},
        {0x27, 0x0150, 0x0050, true},  {0x20, 0x0051, 0x0050, false}, {0x10, 0x0060, 0x0050, false},
        {0x0B, 0x0040, 0x0050, false}, {0x1F, 0x0050, 0x0050, false}, {0x14, 0x0050, 0x0050, false},
        {0x00, 0x0040, 0x0050, false}, {0x28, 0x0050, 0x0050, false}, {0x3F, 0x0040, 0x0050, false},
        {0x20, 0x00D0, 0x0050, false},  // 0x80 below: the low byte's bit 7 alone

    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = "cell " + std::to_string(r.cell) + " y " + std::to_string(r.y);
        k.entry = 0x613E;
        k.spans = {"steep_step_test"};
        k.setup = [r](gb_context* c) {
            bank3(c);
            kit::bus_write(c, kCell, r.cell);
            kit::bus_write16(c, guest::object_y, r.y);
            kit::bus_write16(c, kit::guest_addr("collision_start_y"), r.start_y);
            c->hl = kCell;
            c->flag_c = r.blocked ? 0 : 1;
        };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(t->flag_c, r.blocked ? 1 : 0);
            EXPECT_EQ(t->hl, kCell);
        };
        cases.push_back(k);
    }
    kit::Shared shared;
    shared.sp = kCallerSp;
    kit::run_cases(image_built(), cases, shared);
}

// A fall starts only after a landing and not while falling.
TEST_F(Bank03SurfaceProfiles, LedgeFallStartsOnlyFromTheGround) {
    struct Row {
        u8 landed, step;
        bool falls;
    };
    const Row rows[] = {{0xFF, 0x00, true}, {0xFF, 0x10, true}, {0xFF, 0x20, false}, {0xFE, 0x00, false}, {0x00, 0x00, false}};
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = "landed " + std::to_string(r.landed) + " step " + std::to_string(r.step);
        k.entry = 0x6166;
        k.spans = {"start_ledge_fall"};
        k.setup = [r](gb_context* c) {
            bank3(c);
            kit::bus_write(c, kit::guest_addr("landed_flag"), r.landed);
            kit::bus_write(c, guest::script_step, r.step);
            kit::bus_write(c, kit::guest_addr("motion_speed"), 0x77);
            kit::bus_write(c, kit::guest_addr("motion_fraction"), 0x66);
        };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(kit::ram(t, guest::script_step), r.falls ? 0x20 : r.step);
            EXPECT_EQ(kit::ram(t, kit::guest_addr("motion_speed")), r.falls ? 0x10 : 0x77);
            EXPECT_EQ(kit::ram(t, kit::guest_addr("motion_fraction")), r.falls ? 0x00 : 0x66);
            EXPECT_EQ(kit::ram(t, kit::guest_addr("landed_flag")), r.landed);
        };
        cases.push_back(k);
    }
    kit::Shared shared;
    shared.sp = kCallerSp;
    kit::run_cases(image_built(), cases, shared);
}

}  // namespace
