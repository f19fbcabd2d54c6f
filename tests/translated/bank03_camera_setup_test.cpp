// A level's first screen: the camera placement (03:5AD9 through 0x1AA4) and
// the block draw (03:5B92), run translated on the bank-3 image and compared
// with the interpreter, once also in lockstep with a vertical blank taken
// inside the block draw. The cell tables differ between the WRAM banks
// (bank 1's at 0xD7FD and bank 2's at 0xDA30 hold the real bytes, the other
// bank's copies hold marks), so a read from the wrong bank shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/bank03_image.h"
#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/level_map.h"
#include "support/lockstep.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/translated_test.h"

using namespace level_map;

namespace {

constexpr u16 kCallerSp = 0xC100;  // the game's stack top
constexpr int kMapColumns = 40;

class Bank03CameraSetup : public kit::TranslatedTest {
protected:
    Bank03CameraSetup() : TranslatedTest(bank03::image(), {"set_camera_position", "copy_bg_block"}) {}
};

u8 cell_value(int column, int row) { return static_cast<u8>(column * 7 + row * 3); }
u8 tile_byte(int k) { return static_cast<u8>(k * 5 + 1); }       // bank 1, 0xD7FD + k
u8 attribute_byte(int k) { return static_cast<u8>(k * 11 + 3); }  // bank 2, 0xDA30 + k

// The map (cells for 40 columns of 0x20), both tables, LCD off, and the
// banks and shadows the caller has (WRAM 3, VRAM 1).
void screen_world(gb_context* c) {
    kit::map_rom_bank(c, 1);
    kit::map_wram_bank(c, 1);
    c->ime = 0;
    kit::bus_write(c, 0xFF40, 0x00);
    put_map(c);
    for (int col = 0; col < kMapColumns; ++col)
        for (int row = 0; row < 0x20; ++row) set_cell(c, col, static_cast<u8>(row), cell_value(col, row));
    // The tables overlap in address (0xDA30-0xDBFC); outside that each
    // table's address range holds a mark in the other bank.
    for (int k = 0; k < 0x400; ++k) {
        kit::set_ram(c, static_cast<u16>(0xD7FD + k), tile_byte(k), 1);
        kit::set_ram(c, static_cast<u16>(0xDA30 + k), attribute_byte(k), 2);
    }
    for (u16 a = 0xD7FD; a < 0xDA30; ++a) kit::set_ram(c, a, 0xEE, 2);
    for (u16 a = 0xDBFD; a < 0xDE30; ++a) kit::set_ram(c, a, 0xDD, 1);
    for (int bank = 0; bank < 2; ++bank) {
        kit::select_vram_bank(c, static_cast<u8>(bank));
        for (u16 a = 0x9800; a < 0x9C00; ++a) kit::bus_write(c, a, 0x77);
    }
    kit::map_wram_bank(c, 3);
    kit::select_vram_bank(c, 1);
    kit::bus_write(c, guest::wram_bank_shadow, 3);
    kit::bus_write(c, kit::guest_addr("vram_bank_shadow"), 1);
}

// The block from map cell (column, row) at background tile (tx, ty): each
// cell's four tiles (table bytes 4v..4v+3) at (tx + 2i, ty + 2j), both
// wrapping at 32; every other byte of the map untouched.
void expect_block(const gb_context* t, int column, int row, int tx, int ty) {
    std::vector<int> owner(0x400, -1);
    for (int i = 0; i < 14; ++i)
        for (int j = 0; j < 14; ++j) {
            const u8 v = cell_value(column + i, row + j);
            for (int q = 0; q < 4; ++q) {
                const int x = (tx + 2 * i + (q & 1)) & 31, y = (ty + 2 * j + (q >> 1)) & 31;
                owner[static_cast<size_t>(32 * y + x)] = 4 * v + q;
            }
        }
    for (int a = 0; a < 0x400; ++a) {
        const u16 at = static_cast<u16>(0x9800 + a);
        const int k = owner[static_cast<size_t>(a)];
        ASSERT_EQ(kit::vram(t, 0, at), k < 0 ? 0x77 : tile_byte(k)) << std::hex << at;
        ASSERT_EQ(kit::vram(t, 1, at), k < 0 ? 0x77 : attribute_byte(k)) << std::hex << at;
    }
}

void expect_banks_back(const gb_context* t) {
    EXPECT_EQ(t->wram_bank, 3);
    EXPECT_EQ(kit::ram(t, guest::wram_bank_shadow), 3);
    EXPECT_EQ(kit::io_register(t, 0xFF4F) & 1, 1);
    EXPECT_EQ(kit::ram(t, kit::guest_addr("vram_bank_shadow")), 1);
}

// The camera 32 up and left, not below 0; the block from its top-left cell.
TEST_F(Bank03CameraSetup, CameraPlacementAndFirstScreen) {
    struct Row {
        const char* name;
        u16 x, y, want_x, want_y;
    };
    const Row rows[] = {
        {"(0x0120, 0x0030) to (0x0100, 0x0010): from 0x9840", 0x0120, 0x0030, 0x0100, 0x0010},
        {"x 0x0010 stops at 0", 0x0010, 0x0080, 0x0000, 0x0060},
        {"y 0x0005 stops at 0", 0x0080, 0x0005, 0x0060, 0x0000},
        {"from tile column 30: the row wraps", 0x0110, 0x0020, 0x00F0, 0x0000},
        {"from tile row 28: the map wraps to its top", 0x0040, 0x00F0, 0x0020, 0x00D0},
        {"y 0x8030 reads as negative: 0", 0x0040, 0x8030, 0x0020, 0x0000},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = 0x1AA4;
        k.spans = {"set_camera_position", "copy_bg_block"};
        k.setup = [r](gb_context* c) {
            screen_world(c);
            kit::bus_write16(c, guest::camera_x, r.x);
            kit::bus_write16(c, guest::camera_y, r.y);
        };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(kit::ram16(t, guest::camera_x), r.want_x);
            EXPECT_EQ(kit::ram16(t, guest::camera_y), r.want_y);
            expect_block(t, r.want_x >> 4, r.want_y >> 4, 2 * ((r.want_x & 0xFF) >> 4), 2 * ((r.want_y & 0xFF) >> 4));
            expect_banks_back(t);
            EXPECT_EQ(t->rom_bank, 1);
        };
        cases.push_back(k);
    }
    kit::Shared shared;
    shared.sp = kCallerSp;
    kit::run_cases(bank03::image(), cases, shared);
}

// The block draw from an odd place: from 0x98FE the second cell's first
// tile step leaves 0x98FF for 0x9900, whose low five bits are 0, so it
// lands at 0x99E0 (the row wrap keeps B).
TEST_F(Bank03CameraSetup, StepOutOf98FFLandsAt99E0) {
    kit::Case k;
    k.name = "BC 0x98FE";
    k.entry = 0x5B92;
    k.spans = {"copy_bg_block"};
    k.setup = [](gb_context* c) {
        screen_world(c);
        kit::map_rom_bank(c, 3);
        kit::bus_write16(c, kit::guest_addr("bg_block_source"), 0xD7FD);
        kit::bus_write(c, kit::guest_addr("bg_block_vram_bank"), 0);
        kit::bus_write(c, kit::guest_addr("bg_block_wram_bank"), 1);
        c->de = static_cast<u16>(map_base());  // column 0, row 0
        c->bc = 0x98FE;
    };
    k.check = [](gb_context* t) {
        const u8 first = cell_value(0, 0), second = cell_value(1, 0);
        EXPECT_EQ(kit::vram(t, 0, 0x98FE), tile_byte(4 * first));
        EXPECT_EQ(kit::vram(t, 0, 0x98FF), tile_byte(4 * first + 1));
        EXPECT_EQ(kit::vram(t, 0, 0x99E0), tile_byte(4 * second)) << "the step out of 0x98FF";
        EXPECT_EQ(kit::vram(t, 0, 0x99E1), tile_byte(4 * second + 1));
        EXPECT_EQ(kit::vram(t, 1, 0x99E0), 0x77) << "VRAM bank 0 only";
        expect_banks_back(t);
    };
    kit::Shared shared;
    shared.sp = kCallerSp;
    kit::run_cases(bank03::image(), {k}, shared);
}

// The whole first screen in lockstep, a vertical blank raised (and taken,
// its handler run) while the block draw has its own banks selected; the
// machines agree at every instruction and the banks come back.
TEST_F(Bank03CameraSetup, LockstepWithAVerticalBlankInsideTheBlockDraw) {
    kit::RoutineCall call;
    call.entry = 0x1AA4;
    call.sp = kCallerSp;
    call.spans = {"set_camera_position", "copy_bg_block"};
    call.setup = [](gb_context* c) {
        screen_world(c);
        kit::bus_write16(c, guest::camera_x, 0x0120);
        kit::bus_write16(c, guest::camera_y, 0x0030);
        kit::bus_write(c, 0xFFFF, 0x01);  // the vertical-blank interrupt on
        c->hram[0] = 0xC9;                 // the sprite DMA routine a lone RET
    };
    kit::RoutineRun run;
    ASSERT_TRUE(kit::boot_pair(bank03::image(), call, run)) << run.difference;
    ASSERT_TRUE(run.spans_off.empty());
    gb_context* t = run.translated.get();
    gb_context* i = run.interpreted.get();
    const kit::BreakpointOn breakpoint;
    const u16 trap = bank03::image().return_trap;
    kit::enter(t, call, trap);
    kit::enter(i, call, trap);
    const kit::CountMark from = kit::mark(t);
    kit::Lockstep both(t, i);
    kit::Lockstep::VblankSeen seen;
    const u16 inside = 0x5BB0;  // the first cell's read, WRAM bank 1 and VRAM bank 0 selected
    EXPECT_EQ(both.until_raising_vblank(
                  inside, true, [&](const gb_context* m) { return m->pc == trap && m->sp == kCallerSp; }, 2000000, seen),
              "");
    EXPECT_TRUE(seen.raised);
    EXPECT_GE(seen.handler_runs, 1);
    // (The handler's own video work writes the background map too, so the
    // block is checked above without it; here the machines agree.)
    expect_banks_back(t);
    EXPECT_EQ(kit::ram16(t, guest::camera_x), 0x0100);
    EXPECT_GT(kit::since(from, t).native_in("copy_bg_block"), 0u);
}

}  // namespace
