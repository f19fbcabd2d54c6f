// Bank 3's level set-up steps behind the home map loader's fixed far calls:
// the tile fix-up (0x1A2D to 03:57B7, listed from its swap loop 03:57C1)
// and the map-column table (0x1A82 to 03:59D6), run translated through the
// stubs and compared with the interpreter.
//
// The image is bank03_image.h's: the fix-up's first ten bytes are a stand-in
// (a 16-byte swap of 0xC900 with 0xC910, the end address pushed), and so is
// bank 4's block copy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/bank03_image.h"
#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

const u16 kAllocIndex = kit::guest_addr("tile_alloc_index");
const u16 kMetatiles = kit::guest_addr("metatile_tiles");
const u16 kOverflowSlot = kit::guest_addr("tile_overflow_slot");
const u16 kMapWidth = kit::guest_addr("scene_map_number");
const u16 kColumns = kit::guest_addr("map_column_offsets");
const u16 kGuards = kit::guest_addr("map_column_guards");
constexpr u16 kSwapA = 0xC900, kSwapB = 0xC910;  // the stand-in's two blocks
constexpr u16 kCallerSp = 0xC100;  // the game's stack top

const kit::BuiltImage& image_built() { return bank03::image(); }

class Bank03LevelTiles : public kit::TranslatedTest {
protected:
    Bank03LevelTiles() : TranslatedTest(image_built(), {"fixup_level_tiles", "build_map_column_offsets"}) {}
};

// Metatile tile number i before the call: every value, 0x80 and above
// included, and the wrap case 0xF0 at i = 0.
u8 metatile_byte(int i) { return i == 0 ? 0xF0 : static_cast<u8>(i * 7 + 1); }
u8 vram_byte(int i) { return static_cast<u8>(i * 5 + 9); }

// The map loader's state at its call of 0x1A2D: the tiles unpacked from
// 0x8800 + 16 * alloc, DE = the address after them.
void loader_state(gb_context* c, u8 alloc, u16 end) {
    kit::map_rom_bank(c, 6);
    kit::map_wram_bank(c, 1);
    c->ime = 0;
    kit::bus_write(c, 0xFF40, 0x00);  // display off: VRAM open to every write
    kit::bus_write(c, kAllocIndex, alloc);
    for (int i = 0; i < 0x400; ++i) kit::bus_write(c, static_cast<u16>(kMetatiles + i), metatile_byte(i));
    kit::select_vram_bank(c, 0);
    for (int i = 0; i < 0x800; ++i) kit::bus_write(c, static_cast<u16>(0x8800 + i), vram_byte(i));
    for (int i = 0; i < 16; ++i) {
        kit::bus_write(c, static_cast<u16>(kSwapA + i), static_cast<u8>(0xA0 + i));
        kit::bus_write(c, static_cast<u16>(kSwapB + i), static_cast<u8>(0xB0 + i));
    }
    kit::bus_write(c, kOverflowSlot, 0x99);
    c->de = end;
}

// The fix-up: the swap always, the rebase always (8-bit wrap), and only
// when the tiles end past slot 0x7F the move of the overflow to the top of
// the area with the numbers of 0x80 and above renumbered by 0x80 - overflow.
TEST_F(Bank03LevelTiles, TileFixupSwapsRebasesAndMovesTheOverflow) {
    struct Row {
        const char* name;
        u8 alloc;
        u16 end;
        int overflow;  // tiles past 0x8FFF; -1: none
    };
    const Row rows[] = {
        {"ends well inside: swap and rebase only", 0x20, 0x8A00, -1},
        {"ends at slot 0x7F: no overflow", 0x10, 0x8FF0, -1},
        {"alloc 0: the numbers stay", 0x00, 0x8A00, -1},
        {"three tiles over", 0x20, 0x9030, 3},
        {"one tile over", 0x40, 0x9010, 1},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = 0x1A2D;
        k.spans = {"fixup_level_tiles"};
        k.max_interpreted_share = 0.4;  // the cartridge's first bytes and bank 4's copy
        k.setup = [r](gb_context* c) { loader_state(c, r.alloc, r.end); };
        k.check = [r](gb_context* t) {
            for (int i = 0; i < 16; ++i) {
                EXPECT_EQ(kit::ram(t, static_cast<u16>(kSwapA + i)), 0xB0 + i) << i;
                EXPECT_EQ(kit::ram(t, static_cast<u16>(kSwapB + i)), 0xA0 + i) << i;
            }
            const u8 shift = r.overflow < 0 ? 0 : static_cast<u8>(0x80 - r.overflow);
            for (int i = 0; i < 0x400; ++i) {
                u8 want = static_cast<u8>(metatile_byte(i) + r.alloc);
                if (r.overflow >= 0 && want >= 0x80) want = static_cast<u8>(want + shift);
                ASSERT_EQ(kit::ram(t, static_cast<u16>(kMetatiles + i), 1), want) << i;
            }
            if (r.alloc == 0x20) {
                EXPECT_EQ(kit::ram(t, kMetatiles, 1), 0x10) << "0xF0 + 0x20 wraps";
            }
            const int moved = r.overflow < 0 ? 0 : 16 * r.overflow;
            const int to = 0x800 - moved;  // the overflow's bytes land at the top of the area
            for (int i = 0; i < 0x800; ++i) {
                const u8 want = i >= to ? vram_byte(i - to) : vram_byte(i);
                ASSERT_EQ(kit::vram(t, 0, static_cast<u16>(0x8800 + i)), want) << i;
            }
            EXPECT_EQ(kit::ram(t, kOverflowSlot), r.overflow < 0 ? 0x99 : shift);
            EXPECT_EQ(kit::ram(t, kAllocIndex), r.alloc);
            EXPECT_EQ(t->rom_bank, 6);
        };
        cases.push_back(k);
    }
    kit::Shared shared;
    shared.sp = kCallerSp;
    kit::run_cases(image_built(), cases, shared);
}

// The column table: entry i (column i - 3) is (i - 3) * width, 16-bit
// two's complement, from 0xC4B1 to 0xC758; nothing after it.
TEST_F(Bank03LevelTiles, ColumnOffsetsAreMultiplesOfTheWidthFromColumnMinusThree) {
    const u16 widths[] = {0x0020, 0x0000, 0x0100, 0x0013, 0x01F3};
    std::vector<kit::Case> cases;
    for (u16 w : widths) {
        kit::Case k;
        k.name = "width " + std::to_string(w);
        k.entry = 0x1A82;
        k.spans = {"build_map_column_offsets"};
        k.setup = [w](gb_context* c) {
            kit::map_rom_bank(c, 6);
            kit::map_wram_bank(c, 1);
            kit::bus_write16(c, kMapWidth, w);
            for (u16 a = static_cast<u16>(kGuards - 2); a < 0xC760; ++a) kit::bus_write(c, a, 0x5A);
        };
        k.check = [w](gb_context* t) {
            for (int i = 0; i < 0x154; ++i) {
                const u16 a = static_cast<u16>(kGuards + 2 * i);
                ASSERT_EQ(kit::ram16(t, a), static_cast<u16>((i - 3) * w)) << "column " << i - 3;
            }
            EXPECT_EQ(kit::ram16(t, static_cast<u16>(kGuards - 2)), 0x5A5A);
            EXPECT_EQ(kit::ram(t, 0xC759), 0x5A) << "the table ends at 0xC758";
            EXPECT_EQ(kit::ram16(t, kMapWidth), w);
        };
        cases.push_back(k);
    }
    // The Part's figures for width 0x20.
    kit::Case named;
    named.name = "width 0x20 figures";
    named.entry = 0x1A82;
    named.spans = {"build_map_column_offsets"};
    named.setup = [](gb_context* c) {
        kit::map_rom_bank(c, 6);
        kit::bus_write16(c, kMapWidth, 0x20);
    };
    named.check = [](gb_context* t) {
        EXPECT_EQ(kit::ram16(t, 0xC4B1), 0xFFA0);
        EXPECT_EQ(kit::ram16(t, 0xC4B5), 0xFFE0);
        EXPECT_EQ(kit::ram16(t, kColumns), 0x0000);
        EXPECT_EQ(kit::ram16(t, 0xC4B9), 0x0020);
        EXPECT_EQ(kit::ram16(t, 0xC757), 0x2A00);
    };
    cases.push_back(named);
    kit::Shared shared;
    shared.sp = kCallerSp;
    kit::run_cases(image_built(), cases, shared);
}

}  // namespace
