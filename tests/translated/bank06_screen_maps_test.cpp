// Bank 6's full-screen map set-up (guest/bank06/full_screen_maps.sm83): the
// game-over screen's palettes and maps, the other screens' maps with 0x9F
// added to every tile, and the attribute clear of the map 0x9800, run
// translated (with the home bank's real palette load 0x196B and block copy
// 0x3641/0x3646) and compared with the interpreter; where each byte lands
// for either VRAM bank selected on entry, what stays untouched, the banks
// put back and the registers left.
//
// The image is the home-bank one with the game-over palettes at 13:60B8.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/guest_flags.h"
#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

using kit::flags_of;

constexpr u16 kPaletteAndMaps = 0x48F7, kMaps = 0x492F, kClear = 0x495E;
constexpr u16 kVbk = 0xFF4F;
const u16 kAttributes = kit::guest_addr("screen_attribute_buffer");
const u16 kTileOffset = kit::guest_addr("block_tile_offset");
const u16 kCopyBank = kit::guest_addr("work_byte_d5");
constexpr u8 kUntouched = 0x55;

// The 64 palette bytes at 13:60B8.
u8 palette_byte(int k) { return static_cast<u8>(0x90 + 3 * k); }
const kit::BuiltImage& image_built() {
    static const kit::BuiltImage img = [] {
        std::vector<u8> palettes;
        for (int k = 0; k < 64; ++k) palettes.push_back(palette_byte(k));
        return builder().patch("game_over_palettes", palettes).build();
    }();
    return img;
}

class Bank06ScreenMaps : public kit::TranslatedTest {
protected:
    Bank06ScreenMaps()
        : TranslatedTest(image_built(), {"load_screen_palette_and_maps", "copy_screen_maps", "clear_bg_map_attributes"}) {}
};

// Map cell k (row k / 20, column k % 20) of the unpacked maps: tile bytes
// that cross 0x61 and 0xE2, attribute bytes unlike them.
u8 tile_byte(int k) { return static_cast<u8>(k * 7 + 0x61); }
u8 attribute_byte(int k) { return static_cast<u8>(k * 5 + 0x0B); }

// ROM bank 6 mapped (as the far call leaves it), WRAM bank 1, the LCD off;
// both maps unpacked; both VRAM banks' 0x9800-0x9FFF, the base palettes and
// the shown background set kUntouched; VRAM bank `vram` selected; DE =
// 0x1357 and the flags 0x50.
void screen_state(gb_context* c, u8 vram) {
    kit::map_rom_bank(c, 6);
    kit::map_wram_bank(c, 1);
    kit::bus_write(c, 0xFF40, 0x00);
    for (int k = 0; k < 360; ++k) {
        kit::set_ram(c, static_cast<u16>(guest::tile_map_buffer + k), tile_byte(k));
        kit::set_ram(c, static_cast<u16>(kAttributes + k), attribute_byte(k));
    }
    for (int bank = 0; bank < 2; ++bank)
        for (u32 a = 0x9800; a < 0xA000; ++a) c->vram[bank * 0x2000 + (a - 0x8000)] = kUntouched;
    for (u16 a = 0xD020; a < 0xD120; ++a) kit::set_ram(c, a, kUntouched, 2);
    kit::set_ram(c, guest::vram_bank_shadow, vram);
    kit::bus_write(c, kVbk, vram);
    kit::set_ram(c, kTileOffset, 0x44);
    c->de = 0x1357;
    c->flag_z = 0;
    c->flag_n = 1;
    c->flag_h = 0;
    c->flag_c = 1;
}

// The cell's byte in VRAM bank `bank` of map 0x9800 after a map copy with
// VRAM bank `vram` selected on entry (`offset` added to the tiles).
int expected_cell(int bank, u32 a, u8 vram, u8 offset) {
    const int row = static_cast<int>((a - 0x9800) / 32), col = static_cast<int>((a - 0x9800) % 32);
    if (a >= 0x9C00 || row >= 18 || col >= 20) return kUntouched;
    const int k = 20 * row + col;
    if (bank == 1) return attribute_byte(k);  // the attributes, over the tiles when VRAM bank 1 was selected
    return vram == 0 ? static_cast<u8>(tile_byte(k) + offset) : kUntouched;
}

struct CopyRow {
    const char* name;
    u16 entry;
    u8 vram;
};
const CopyRow kCopyRows[] = {
    {"game-over screen, VRAM bank 0", kPaletteAndMaps, 0},
    {"game-over screen, VRAM bank 1: the tiles overwritten", kPaletteAndMaps, 1},
    {"other screens, VRAM bank 0", kMaps, 0},
    {"other screens, VRAM bank 1: the tiles overwritten", kMaps, 1},
};

// Rows 0-17, columns 0-19 of the map: the tiles (plus 0x9F for the other
// screens, with wrap) in the VRAM bank of entry, the attributes in bank 1;
// the rest of both maps untouched. The game-over screen's palettes in the
// base buffer of WRAM bank 2 and its shown background set white. The VRAM
// bank of entry selected again (shadow and VBK), A = it, the flags of
// entry; BC = 0x0014, DE = 0x9A40, HL = 0xCD85, 0xFFD5 = 1, 0xFFD6 = 0.
TEST_F(Bank06ScreenMaps, MapCopiesPutTilesAndAttributesInTheirBanks) {
    std::vector<kit::Case> cases;
    for (const CopyRow& r : kCopyRows) {
        const bool palettes = r.entry == kPaletteAndMaps;
        cases.push_back({r.name, r.entry, [r](gb_context* c) { screen_state(c, r.vram); },
                         [r, palettes](gb_context* t) {
                             const u8 offset = palettes ? 0x00 : 0x9F;
                             for (int bank = 0; bank < 2; ++bank)
                                 for (u32 a = 0x9800; a < 0xA000; ++a)
                                     ASSERT_EQ(kit::vram(t, bank, static_cast<u16>(a)), expected_cell(bank, a, r.vram, offset))
                                         << "VRAM bank " << bank << " at " << std::hex << a;
                             if (!palettes && r.vram == 0) {
                                 EXPECT_EQ(kit::vram(t, 0, 0x9800), 0x00) << "0x61 + 0x9F wraps to 0";
                                 EXPECT_EQ(kit::vram(t, 0, 0x9813), static_cast<u8>(tile_byte(19) + 0x9F));
                             }
                             for (int k = 0; k < 64; ++k)
                                 ASSERT_EQ(kit::ram(t, static_cast<u16>(0xD020 + k), 2), palettes ? palette_byte(k) : kUntouched) << k;
                             for (u16 a = 0xD0E0; a < 0xD120; ++a)
                                 ASSERT_EQ(kit::ram(t, a, 2), palettes ? (a % 2 ? 0x7F : 0xFF) : kUntouched) << std::hex << a;
                             EXPECT_EQ(t->wram_bank, 1);
                             EXPECT_EQ(kit::ram(t, guest::vram_bank_shadow), r.vram);
                             EXPECT_EQ(kit::io_register(t, kVbk) & 1, r.vram);
                             EXPECT_EQ(t->a, r.vram);
                             EXPECT_EQ(flags_of(t), 0x50);
                             EXPECT_EQ(t->bc, 0x0014);
                             EXPECT_EQ(t->de, 0x9A40);
                             EXPECT_EQ(t->hl, 0xCD85);
                             EXPECT_EQ(kit::ram(t, kCopyBank), 1);
                             EXPECT_EQ(kit::ram(t, kTileOffset), 0);
                         },
                         {palettes ? "load_screen_palette_and_maps" : "copy_screen_maps"}});
    }
    kit::run_cases(image_built(), cases, kit::from_rom_bank(6));
}

// The attribute clear: all 1024 bytes of 0x9800-0x9BFF in VRAM bank 1 to 0,
// columns 20-31 included; VRAM bank 0 and the map 0x9C00 untouched; the
// VRAM bank of entry selected again, A = it, the flags of entry; BC = 0, HL
// = 0x9C00, DE kept.
TEST_F(Bank06ScreenMaps, AttributeClearZeroesTheWholeMapInVramBankOne) {
    std::vector<kit::Case> cases;
    for (u8 vram : {0, 1})
        cases.push_back({"VRAM bank " + std::to_string(vram), kClear, [vram](gb_context* c) { screen_state(c, vram); },
                         [vram](gb_context* t) {
                             for (int bank = 0; bank < 2; ++bank)
                                 for (u32 a = 0x9800; a < 0xA000; ++a)
                                     ASSERT_EQ(kit::vram(t, bank, static_cast<u16>(a)), bank == 1 && a < 0x9C00 ? 0 : kUntouched)
                                         << "VRAM bank " << bank << " at " << std::hex << a;
                             EXPECT_EQ(kit::ram(t, guest::vram_bank_shadow), vram);
                             EXPECT_EQ(kit::io_register(t, kVbk) & 1, vram);
                             EXPECT_EQ(t->a, vram);
                             EXPECT_EQ(flags_of(t), 0x50);
                             EXPECT_EQ(t->bc, 0);
                             EXPECT_EQ(t->hl, 0x9C00);
                             EXPECT_EQ(t->de, 0x1357);
                         },
                         {"clear_bg_map_attributes"}});
    kit::run_cases(image_built(), cases, kit::from_rom_bank(6));
}

}  // namespace
