// A level's map set-up, first screen and player collision end to end, on
// one pair of machines (translated, all interpreted) in lockstep, every call
// through the home bank's fixed far-call stubs as the game makes it: the
// map columns (0x1A82), the tile fix-up with three tiles over (0x1A2D), the
// camera and first screen (0x1AA4), then five moves of the player through
// the per-frame collision (0x1A93): a landing, a wall, a ceiling, a slope
// and scene 0x17's hazard. Prints the scenario's native share.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "support/bank03_image.h"
#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/level_map.h"
#include "support/lockstep.h"
#include "support/native_count.h"
#include "support/routine_harness.h"
#include "support/translated_test.h"

using namespace level_map;

namespace {

constexpr u16 kCallerSp = 0xC100;  // the game's stack top

class Bank03Scenario : public kit::TranslatedTest {
protected:
    Bank03Scenario()
        : TranslatedTest(bank03::image(), {"build_map_column_offsets", "fixup_level_tiles", "set_camera_position",
                                           "copy_bg_block", "player_scene_update", "bank03_state_dispatcher"}) {}
};


// The level: a floor along row 7 (columns 0-9), a wall in column 8 above
// it (rows 5-6), a ceiling cell at column 2 row 3 over air, a slope cell
// (0x00: heights 15 - column) at column 10 row 7, a hazard at column 12
// row 5; bounds 0x30/0x3F/0x4F.
void build_level(gb_context* c) {
    put_map(c);
    for (int col = 0; col < 10; ++col) set_cell(c, col, 7, kWall);
    set_cell(c, 8, 5, kWall);
    set_cell(c, 8, 6, kWall);
    set_cell(c, 2, 3, kWall);
    set_cell(c, 10, 7, 0x00);
    set_cell(c, 12, 5, kWall);
}

// One move: the player's position and movement state as the bank-1 logic
// leaves them, the scene.
struct Move {
    const char* name;
    u8 scene;
    Box box;
    u8 state, landed;
    // after
    u16 x, y, start_y;
    u8 step, landed_after, health;
};

TEST_F(Bank03Scenario, MapSetUpFirstScreenAndMovesInLockstep) {
    kit::RoutineCall boot;
    boot.entry = 0x1A82;
    boot.sp = kCallerSp;
    kit::RoutineRun run;
    ASSERT_TRUE(kit::boot_pair(bank03::image(), boot, run)) << run.difference;
    ASSERT_TRUE(run.spans_off.empty());
    gb_context* t = run.translated.get();
    gb_context* i = run.interpreted.get();
    const kit::BreakpointOn breakpoint;
    const u16 trap = bank03::image().return_trap;
    const kit::CountMark from = kit::mark(t);
    kit::Lockstep both(t, i);

    // A far call from bank 1, as the game's routines make them, in lockstep
    // to its return.
    auto call = [&](u16 entry, const std::function<void(gb_context*)>& setup) {
        kit::RoutineCall k;
        k.entry = entry;
        k.sp = kCallerSp;
        k.setup = [&setup](gb_context* c) {
            kit::map_rom_bank(c, 1);
            kit::map_wram_bank(c, 1);
            c->ime = 0;
            setup(c);
        };
        kit::enter(t, k, trap);
        kit::enter(i, k, trap);
        EXPECT_EQ(both.until([&](const gb_context* m) { return m->pc == trap && m->sp == kCallerSp; }, 2000000), "")
            << "entry " << entry;
        EXPECT_EQ(t->rom_bank, 1);
    };

    // The map loader's two calls: the columns, then the tiles.
    call(0x1A82, [](gb_context* c) {
        build_level(c);
        kit::bus_write(c, 0xFF40, 0x00);
    });
    EXPECT_EQ(kit::ram16(t, 0xC4B1), 0xFFA0);
    EXPECT_EQ(kit::ram16(t, column_table()), 0x0000);
    EXPECT_EQ(kit::ram16(t, 0xC757), 0x2A00);
    call(0x1A2D, [](gb_context* c) {
        set_named(c, "tile_alloc_index", 0x20);
        kit::set_ram(c, kit::guest_addr("metatile_tiles"), 0xF0, 1);
        kit::set_ram(c, static_cast<u16>(kit::guest_addr("metatile_tiles") + 1), 0x70, 1);
        kit::select_vram_bank(c, 0);
        for (int k = 0; k < 0x30; ++k) kit::bus_write(c, static_cast<u16>(0x8800 + k), static_cast<u8>(0xA0 + k));
        c->de = 0x9030;  // three tiles past 0x8FFF
    });
    EXPECT_EQ(kit::ram(t, kit::guest_addr("metatile_tiles"), 1), 0x10) << "0xF0 + 0x20 wraps";
    EXPECT_EQ(kit::ram(t, static_cast<u16>(kit::guest_addr("metatile_tiles") + 1), 1), 0x90 + 0x7D - 0x100)
        << "0x70 + 0x20 = 0x90, then + 0x7D";
    for (int k = 0; k < 0x30; ++k) EXPECT_EQ(kit::vram(t, 0, static_cast<u16>(0x8FD0 + k)), 0xA0 + k) << k;
    EXPECT_EQ(named(t, "tile_overflow_slot"), 0x7D);

    // The first screen: the camera 32 up and left, the block from 0x9840.
    call(0x1AA4, [](gb_context* c) {
        kit::bus_write16(c, guest::camera_x, 0x0120);
        kit::bus_write16(c, guest::camera_y, 0x0030);
        kit::set_ram(c, static_cast<u16>(kit::guest_addr("metatile_tiles") + 4 * kAir), 0x5E, 1);
        kit::set_ram(c, static_cast<u16>(kit::guest_addr("metatile_attributes") + 4 * kAir), 0x0A, 2);
        kit::map_wram_bank(c, 3);
        kit::select_vram_bank(c, 1);
    });
    EXPECT_EQ(kit::ram16(t, guest::camera_x), 0x0100);
    EXPECT_EQ(kit::ram16(t, guest::camera_y), 0x0010);
    EXPECT_EQ(kit::vram(t, 0, 0x9840), 0x5E) << "the top-left tile of air (column 0x10, row 1)";
    EXPECT_EQ(kit::vram(t, 1, 0x9840), 0x0A) << "its attribute";
    EXPECT_EQ(t->wram_bank, 3);
    EXPECT_EQ(kit::ram(t, guest::wram_bank_shadow), 3);

    // The moves.
    const Move moves[] = {
        {"landing from a fall: y on the floor's top, x back", 0x05, {0x0046, 0x0072, 0x0040, 0x0068, 0x1C, 0x0C}, 0x20, 0x00,
         0x0040, 0x0070, 0x0070, 0x00, 0xFF, 5},
        {"a wall above the floor: pushed left", 0x05, {0x0075, 0x0070, 0x0070, 0x0070, 0x1C, 0x0C}, 0x00, 0xFF, 0x0073,
         0x0070, 0x0070, 0x00, 0xFF, 5},
        {"a ceiling over air: the rise ends", 0x05, {0x0028, 0x005A, 0x0028, 0x0064, 0x1C, 0x0C}, 0x10, 0x00, 0x0028,
         0x005C, 0x005C, 0x20, 0x00, 5},
        {"along a slope: onto its surface", 0x05, {0x00A3, 0x007D, 0x00A2, 0x007D, 0x1C, 0x02}, 0x00, 0xFF, 0x00A3,
         0x007C, 0x007C, 0x00, 0xFF, 5},
        {"scene 0x17, into a hazard sideways: x back, a point lost", 0x17, {0x00B8, 0x0058, 0x00B0, 0x0058, 0x1C, 0x0C},
         0x00, 0x00, 0x00B0, 0x0058, 0x0058, 0x00, 0x00, 4},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.name);
        call(0x1A93, [&m](gb_context* c) {
            kit::bus_write(c, guest::scene_number, m.scene);
            put_position(c, m.box);
            kit::bus_write(c, guest::script_step, m.state);
            set_named(c, "movement_state_at_start", m.state);
            set_named(c, "landed_flag", m.landed);
            set_named16(c, "last_ground_y", m.box.start_y);
            set_named16(c, "camera_limit_y", 0x0100);
            set_named16(c, "camera_limit_x", 0x0100);
            set_named16(c, "map_left_limit", 0x0000);
            kit::bus_write(c, guest::health, 5);
            kit::bus_write(c, guest::damage_cooldown, 0);  // the last hit's protection period over
        });
        EXPECT_EQ(kit::ram16(t, guest::object_x), m.x);
        EXPECT_EQ(kit::ram16(t, guest::object_y), m.y);
        EXPECT_EQ(named16(t, "collision_start_y"), m.start_y);
        EXPECT_EQ(kit::ram(t, guest::script_step), m.step);
        EXPECT_EQ(named(t, "landed_flag"), m.landed_after);
        EXPECT_EQ(kit::ram(t, guest::health), m.health);
    }

    const kit::Counted counted = kit::since(from, t);
    for (const char* span : {"build_map_column_offsets", "fixup_level_tiles", "set_camera_position", "copy_bg_block",
                             "player_scene_update", "bank03_state_dispatcher", "body_cells_setup", "column_offset_at_x",
                             "ceiling_bump_check", "wall_push_check", "feet_floor_check", "floor_slope_resolution",
                             "surface_height_at_x", "surface_height_at_start_x", "snap_y_to_surface",
                             "test_box_cells_in_range"})
        EXPECT_GT(counted.native_in(span), 0u) << span;
    EXPECT_LT(counted.interpreted_share(), 0.05) << "the cartridge's first bytes and bank 4's copy alone";
    std::printf("[ share    ] bank-3 scenario: %llu native, %llu interpreted (%.2f %% native)\n",
                static_cast<unsigned long long>(counted.native_total),
                static_cast<unsigned long long>(counted.interpreted), 100.0 * (1.0 - counted.interpreted_share()));
}

}  // namespace
