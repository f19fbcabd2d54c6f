// The puzzle's vertical-blank routine 02:677C (game mode 2), called the way
// the home bank's handler calls it (ROM bank 2, WRAM bank 1, LCD off so VRAM
// takes every write): the scroll reset, the sprite DMA, the queued piece
// block in both VRAM banks, the time bar in column 17 of the map at 0x9800
// for the bar values, the partly filled tile's image at 0x8F40 and the two
// status-bar rows. The two stretches its listing leaves to the image run
// the test image's stand-in bytes in the interpreter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/puzzle_image.h"
#include "support/routine_cases.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

namespace {

constexpr u16 kEntry = 0x677C;
const u16 kRequest = kit::guest_addr("piece_upload_request"), kDestination = kit::guest_addr("piece_upload_destination"),
          kTilesAt = kit::guest_addr("piece_upload_tiles"), kAttributesAt = kit::guest_addr("piece_upload_attributes"),
          kPieceTiles = kit::guest_addr("puzzle_piece_tiles"), kEmptyTiles = kit::guest_addr("time_bar_empty_tiles"),
          kFullTiles = kit::guest_addr("time_bar_full_tiles"), kPartial = kit::guest_addr("time_bar_partial_pixels"),
          kBarImages = kit::guest_addr("time_bar_graphics"), kHudRows = kit::guest_addr("hud_row_buffer"),
          kVramShadow = kit::guest_addr("vram_bank_shadow");
// Where the test puts a queued block's tile numbers and attribute bytes
// (rows 16 bytes apart).
constexpr u16 kBlockTiles = 0xC835, kBlockAttributes = 0xD5E1;
constexpr u16 kBarTop = 0x9811, kPartialTile = 0x8F40;
constexpr u8 kVramFill = 0xFF, kOamFill = 0xEE, kScroll = 0x55;
constexpr u8 kEmpty = 0xF5, kPartly = 0xF4, kFull = 0xF6;

u8 block_tile(int k) { return static_cast<u8>(0x40 + k); }
u8 block_attribute(int k) { return static_cast<u8>(0xC0 ^ k); }
u8 image_byte(int k) { return static_cast<u8>(0x11 + 3 * k); }  // byte k of time_bar_graphics
u8 hud_byte(int k) { return static_cast<u8>(0x60 + k); }
// High RAM from 0xFF90 holds this pattern, but for the two bank shadows.
constexpr int kHramFirst = 0x10, kVramShadowAt = 0x7C, kWramShadowAt = 0x7A;
u8 hram_byte(int k) { return static_cast<u8>(0xA5 ^ k); }

const kit::BuiltImage& image_built() { return puzzle_image::built(); }

// The handler's state: ROM bank 2, WRAM bank 1, VRAM bank `vram_bank`, LCD
// off, both VRAM banks and OAM filled, a shadow OAM of its own, the sprite
// DMA in high RAM, both scroll registers at kScroll, the nine bar images,
// the status rows, 4-tile pieces and no block queued.
void vblank_state(gb_context* c, u8 vram_bank) {
    kit::bus_write(c, 0xFF40, 0x00);
    kit::map_rom_bank(c, 2);
    kit::map_wram_bank(c, 1);
    kit::select_vram_bank(c, vram_bank);
    for (u32 k = 0; k < 0x4000; ++k) c->vram[k] = kVramFill;
    for (int k = 0; k < 0xA0; ++k) {
        c->oam[k] = kOamFill;
        kit::set_ram(c, static_cast<u16>(0xC000 + k), static_cast<u8>(k * 5 + 1), 0);
    }
    puzzle_image::put_oam_dma(c);
    kit::bus_write(c, 0xFF42, kScroll);
    kit::bus_write(c, 0xFF43, kScroll);
    for (int k = 0; k < 9 * 16; ++k) kit::set_ram(c, static_cast<u16>(kBarImages + k), image_byte(k));
    for (int k = 0; k < 40; ++k) kit::set_ram(c, static_cast<u16>(kHudRows + k), hud_byte(k));
    kit::set_ram(c, kPieceTiles, 4);
    kit::set_ram(c, kRequest, 0);
    for (int k = kHramFirst; k < 0x7F; ++k)
        if (k != kVramShadowAt && k != kWramShadowAt) c->hram[k] = hram_byte(k);
}

// One row of bar values and what the column shows: `empty` tiles 0xF5 from
// row 0, then the partly filled tile 0xF4 when `partly`, then `full` tiles
// 0xF6, and image `image` of the bar graphics at 0x8F40.
struct Bar {
    const char* name;
    u8 empty_value, full_value, partial_value;
    int empty;
    bool partly;
    int full, image;
};

// Bar values as the timer leaves them: 120 units (all full), 119 (the
// partly filled tile on top, seven eighths), 0 (all empty but the last
// tile), and a bar part way down; and a count with bit 7 alone set, which
// draws no empty tiles and no partial tile, or no full tiles.
const std::vector<Bar> kBars = {
    {"120 units", 0xFF, 15, 0, 0, false, 15, 0},
    {"119 units", 0, 14, 7, 0, true, 14, 7},
    {"0 units", 14, 0, 0, 14, true, 0, 0},
    {"part way", 5, 9, 3, 5, true, 9, 3},
    {"empty count 0x80", 0x80, 15, 2, 0, false, 15, 2},
    {"full count 0x80", 14, 0x80, 1, 14, true, 0, 1},
};

void set_bar(gb_context* c, const Bar& b) {
    kit::set_ram(c, kEmptyTiles, b.empty_value);
    kit::set_ram(c, kFullTiles, b.full_value);
    kit::set_ram(c, kPartial, b.partial_value);
}

// The column in VRAM bank `bank`: the bar in rows 0-14 and the row below
// untouched; the partial tile's image at 0x8F40 in the same bank, and the
// tile before and after it untouched.
void expect_bar(const gb_context* t, int bank, const Bar& b) {
    std::vector<u8> want(b.empty, kEmpty);
    if (b.partly) want.push_back(kPartly);
    want.insert(want.end(), static_cast<size_t>(b.full), kFull);
    ASSERT_EQ(want.size(), 15u) << "the row's own counts";
    for (int row = 0; row < 15; ++row)
        EXPECT_EQ(kit::vram(t, bank, static_cast<u16>(kBarTop + 0x20 * row)), want[static_cast<size_t>(row)]) << "row " << row;
    EXPECT_EQ(kit::vram(t, bank, static_cast<u16>(kBarTop + 0x20 * 15)), kVramFill) << "row 15";
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(kit::vram(t, bank, static_cast<u16>(kPartialTile + k)), image_byte(16 * b.image + k)) << "image byte " << k;
    EXPECT_EQ(kit::vram(t, bank, kPartialTile - 1), kVramFill);
    EXPECT_EQ(kit::vram(t, bank, kPartialTile + 16), kVramFill);
}

// What every call does: scroll 0, the shadow OAM in OAM, the status rows at
// 0x9E00 and 0x9E20 in VRAM bank `bank`; no high-RAM byte written but the
// VRAM bank's shadow.
void expect_frame(const gb_context* t, int bank) {
    EXPECT_EQ(kit::io_register(t, 0xFF42), 0);
    EXPECT_EQ(kit::io_register(t, 0xFF43), 0);
    for (int k = 0; k < 0xA0; ++k) ASSERT_EQ(t->oam[k], static_cast<u8>(k * 5 + 1)) << "OAM byte " << k;
    for (int k = 0; k < 20; ++k) {
        EXPECT_EQ(kit::vram(t, bank, static_cast<u16>(0x9E00 + k)), hud_byte(k));
        EXPECT_EQ(kit::vram(t, bank, static_cast<u16>(0x9E20 + k)), hud_byte(20 + k));
    }
    for (int k = kHramFirst; k < 0x7F; ++k) {
        if (k != kVramShadowAt && k != kWramShadowAt) {
            EXPECT_EQ(t->hram[k], hram_byte(k)) << "high RAM 0xFF" << std::hex << 0x80 + k;
        }
    }
}

// VRAM bytes (bank `bank`) that differ from the fill.
int written(const gb_context* t, int bank) {
    int n = 0;
    for (u32 k = 0; k < 0x2000; ++k) n += t->vram[0x2000 * static_cast<u32>(bank) + k] != kVramFill;
    return n;
}

// Interpreted per call: the stand-in bytes of the two unlisted stretches
// (the 16-byte image copy, and with a block the return to VRAM bank 0).
constexpr double kMaxInterpreted = 0.25;

class Bank02PuzzleVblank : public kit::TranslatedTest {
protected:
    Bank02PuzzleVblank()
        : TranslatedTest(image_built(), {"mode2_vblank_routine", "mode2_time_bar", "mode2_status_rows"}) {}
};

// No block queued: every row of bar values, once with VRAM bank 0 selected
// and once with bank 1. The bar, the image and the status rows go to the
// selected bank and nothing else is written; VBK and its shadow keep their
// values.
TEST_F(Bank02PuzzleVblank, TheBarShowsItsValuesInTheSelectedBank) {
    std::vector<kit::Case> cases;
    for (const Bar& b : kBars)
        for (u8 bank : {u8{0}, u8{1}}) {
            kit::Case c;
            c.name = std::string(b.name) + ", VRAM bank " + std::to_string(bank);
            c.entry = kEntry;
            c.spans = {"mode2_vblank_routine", "mode2_time_bar", "mode2_status_rows", "upload_hud_rows"};
            c.max_interpreted_share = kMaxInterpreted;
            c.setup = [b, bank](gb_context* m) {
                vblank_state(m, bank);
                set_bar(m, b);
            };
            c.check = [b, bank](gb_context* t) {
                expect_frame(t, bank);
                expect_bar(t, bank, b);
                EXPECT_EQ(written(t, bank), 15 + 16 + 40);
                EXPECT_EQ(written(t, 1 - bank), 0);
                EXPECT_EQ(kit::ram(t, kVramShadow), bank);
                EXPECT_EQ(kit::io_register(t, 0xFF4F) & 1, bank);
            };
            cases.push_back(c);
        }
    kit::run_cases(image_built(), cases, kit::from_rom_bank(2));
    for (const kit::Case& c : cases) kit::run_routine_lockstep(image_built(), kit::call_of(c), c.check);
}

// A queued 4 x 4 block whose columns 15-18 take in column 17 of the bar:
// its tile numbers in VRAM bank 0, its attribute bytes in bank 1, both at
// the destination with rows 32 bytes apart; the request cleared, bank 0
// selected (shadow and VBK) after, and the bar drawn over the block's
// column 17 in bank 0 in the same call, so the upload came first. Also a
// 3-tile block away from the bar with VRAM bank 1 selected: the tile numbers
// go to the bank selected at the call, where the attribute bytes then
// overwrite them, and bank 0 gets no block at all.
TEST_F(Bank02PuzzleVblank, AQueuedBlockGoesToBothBanksBeforeTheBar) {
    struct Row {
        const char* name;
        u16 destination;
        u8 tiles, bank;
    };
    const std::vector<Row> rows = {
        {"4 x 4 at column 15", 0x980F, 4, 0},
        {"3 x 3 at (2, 2), bank 1 selected", 0x9842, 3, 1},
    };
    const Bar& bar = kBars[3];
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case c;
        c.name = r.name;
        c.entry = kEntry;
        c.spans = {"mode2_vblank_routine", "mode2_time_bar", "mode2_status_rows", "copy_grid_cell_block",
                   "upload_hud_rows"};
        c.max_interpreted_share = kMaxInterpreted;
        c.setup = [r, bar](gb_context* m) {
            vblank_state(m, r.bank);
            set_bar(m, bar);
            kit::set_ram(m, kPieceTiles, r.tiles);
            for (int k = 0; k < 16 * r.tiles; ++k) {
                kit::set_ram(m, static_cast<u16>(kBlockTiles + k), block_tile(k));
                kit::set_ram(m, static_cast<u16>(kBlockAttributes + k), block_attribute(k));
            }
            kit::set_ram(m, kRequest, 1);
            kit::set_ram16(m, kDestination, r.destination);
            kit::set_ram16(m, kTilesAt, kBlockTiles);
            kit::set_ram16(m, kAttributesAt, kBlockAttributes);
        };
        c.check = [r, bar](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kRequest), 0);
            EXPECT_EQ(kit::ram(t, kVramShadow), 0);
            EXPECT_EQ(kit::io_register(t, 0xFF4F) & 1, 0);
            int in_bar = 0;
            for (int row = 0; row < r.tiles; ++row)
                for (int col = 0; col < r.tiles; ++col) {
                    const u16 at = static_cast<u16>(r.destination + 32 * row + col);
                    const bool bar_cell = (at & 0x1F) == 0x11 && at < kBarTop + 0x20 * 15;
                    in_bar += bar_cell;
                    if (!bar_cell) {
                        EXPECT_EQ(kit::vram(t, 0, at), r.bank == 0 ? block_tile(16 * row + col) : kVramFill) << "tile at " << at;
                    }
                    EXPECT_EQ(kit::vram(t, 1, at), block_attribute(16 * row + col)) << "attribute at " << at;
                }
            // The bank the handler found selected gets the bar only when
            // that was bank 0: after a block the routine draws in bank 0.
            expect_frame(t, 0);
            expect_bar(t, 0, bar);
            EXPECT_EQ(written(t, 0), (r.bank == 0 ? r.tiles * r.tiles - in_bar : 0) + 15 + 16 + 40);
            EXPECT_EQ(written(t, 1), r.tiles * r.tiles);
        };
        cases.push_back(c);
    }
    kit::run_cases(image_built(), cases, kit::from_rom_bank(2));
    for (const kit::Case& c : cases) kit::run_routine_lockstep(image_built(), kit::call_of(c), c.check);
}

}  // namespace
