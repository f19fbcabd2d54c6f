// Game mode 3's raster (the step 0x37A2 and the LCD STAT handler 0x3775) and
// the tile-block copies (0x3641/0x3646, the picture block 0x3B7D, the
// level-select name 0x2CB6) on the synthetic cartridge, each run translated
// and compared with the interpreter; then game-mode-3 frames with the LCD on,
// the raster interrupts arriving in the middle of block copies, stepped in
// lockstep with the interpreter, and the picture's scroll checked band by
// band at normal and double speed.
#include <gtest/gtest.h>

#include <array>
#include <iostream>
#include <string>
#include <vector>

#include "ppu.h"
#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

const u16 kWorkByte = kit::guest_addr("work_byte_d5");
const u16 kTileOffset = kit::guest_addr("block_tile_offset");
const u16 kBandOn = kit::guest_addr("status_bar_enabled");
// The game's stack, in the fixed WRAM bank: the raster switches bank 1 in
// and out with values on the stack.
const u16 kRasterIndex = kit::guest_addr("raster_index");
const u16 kDigitGroups = kit::guest_addr("mode3_digit_groups");
constexpr u8 kDriverBank = 0x35;
constexpr u16 kDriver = 0x4000, kBlockSource = 0x5000;
constexpr u8 kVramFill = 0x77, kWramFill = 0xEE;

// raster_table: bands to lines 0x20 and 0x40, then one to 0x80 that hands
// over to the status bar; a fourth entry with line byte 0 (never matched).
// Each entry's scroll byte lies in WRAM bank 1; bank 2 holds other bytes at
// the same addresses. The byte after the table is 0x90, so an index past
// the table reads {0x90, 0xE5, 0xD5}: the handler's first two bytes make
// the address 0xD5E5.
struct Entry {
    u8 line;
    u16 value_at;
};
constexpr std::array<Entry, 4> kTable = {{{0x20, 0xDCE0}, {0x40, 0xDCE1}, {0x80, 0xDCE2}, {0x00, 0xDCE3}}};
constexpr std::array<u8, 4> kScroll = {3, 5, 6, 0x0B};
constexpr u8 kAfterTable = 0x90;
constexpr u16 kPastTableValue = 0xD5E5;
constexpr u8 kPastTableScroll = 0x2C;

// The block source at 35:5000: 0x5F, 0x60, 0x61, ... (256 bytes).
u8 source_byte(int k) { return static_cast<u8>(0x5F + k); }
// The picture buffer's 196 bytes.
u8 picture_byte(int k) { return static_cast<u8>(0x11 + 3 * k); }

// Scene names (bytes 2-5 of scene_table records) the tests read.
struct Name {
    u8 record;
    std::array<u8, 4> codes;
};
constexpr std::array<Name, 2> kNames = {{{0x05, {'D', 'O', 'R', 'V'}}, {0x1F, {0x63, 0x20, 0x62, 0xFF}}}};

const kit::BuiltImage& image_built() {
    static const kit::BuiltImage img = [] {
        std::vector<u8> table;
        for (const Entry& e : kTable) table.insert(table.end(), {e.line, static_cast<u8>(e.value_at & 0xFF), static_cast<u8>(e.value_at >> 8)});
        std::vector<u8> source;
        for (int k = 0; k < 256; k++) source.push_back(source_byte(k));
        kit::BuiltImage b = builder()
                                .stand_ins({kit::fixture("raster_stand_ins.sm83")})
                                .patch("raster_table", table)
                                .patch_at(0, 0x3774, {kAfterTable}, "the byte after raster_table")
                                .patch_at(kDriverBank, kBlockSource, source, "block copy source")
                                .build();
        if (!b.ok()) return b;
        // game_mode_vblank_table: mode 3 = 02:7AD4, mode 8 = 0x2CB6.
        b.bytes.at(0x0E68 + 6) = 0xD4;
        b.bytes.at(0x0E68 + 7) = 0x7A;
        b.bytes.at(0x0E68 + 16) = 0xB6;
        b.bytes.at(0x0E68 + 17) = 0x2C;
        for (const Name& n : kNames)
            for (int k = 0; k < 4; k++) b.bytes.at(6u * 0x4000u + (0x471Cu - 0x4000u) + 10u * n.record + 2u + k) = n.codes[k];
        return b;
    }();
    return img;
}

// ROM bank, WRAM bank and VRAM bank selected the game's way (shadow, then
// register); LCD off, VRAM filled; the raster's scroll bytes in both WRAM
// banks.
void select_banks(gb_context* c, u8 rom, u8 wram, u8 vram_bank) {
    kit::map_rom_bank(c, rom);
    kit::map_wram_bank(c, wram);
    kit::select_vram_bank(c, vram_bank);
}
void routine_state(gb_context* c, u8 rom, u8 wram, u8 vram_bank) {
    kit::bus_write(c, 0xFF40, 0x00);
    select_banks(c, rom, wram, vram_bank);
    for (u32 k = 0; k < 0x4000; k++) c->vram[k] = kVramFill;
    for (size_t k = 0; k < kTable.size(); k++) {
        kit::set_ram(c, kTable[k].value_at, kScroll[k], 1);
        kit::set_ram(c, kTable[k].value_at, static_cast<u8>(0x71 + k), 2);
    }
    kit::set_ram(c, kPastTableValue, kPastTableScroll, 1);
    kit::set_ram(c, kPastTableValue, 0x99, 2);
    c->ime = 0;
    c->io[0x0F] = 0;
    c->io[0x80] = 0;
}

class HomeBankRaster : public kit::TranslatedTest {
protected:
    HomeBankRaster() : TranslatedTest(image_built(), {"raster_step", "tile_block_copy"}) {}
};

// One raster step per case, entered with WRAM bank 2 selected: the entry at
// 0x3768 + 3 x index (modulo 256) gives LYC = line - 1 and the address of
// the scroll byte, read in WRAM bank 1; the index goes one on; bank 2 comes
// back (shadow and register); BC kept. Line byte 0 gives LYC 0xFF; an index
// past the table reads the bytes that follow it; index 0x56 wraps to the
// entry address 0x376A.
TEST_F(HomeBankRaster, StepReadsItsEntryInBankOneAndMovesLycAndTheIndexOn) {
    struct Case {
        const char* name;
        u8 index;
        u8 lyc, value;
        u16 de, hl;
    };
    const Case cases[] = {
        {"entry 0", 0, 0x1F, kScroll[0], kTable[0].value_at, 0x376B},
        {"entry 2: the status bar's line next", 2, 0x7F, kScroll[2], kTable[2].value_at, 0x3771},
        {"line byte 0: LYC 0xFF", 3, 0xFF, kScroll[3], kTable[3].value_at, 0x3774},
        {"past the table: the bytes after it", 4, kAfterTable - 1, kPastTableScroll, kPastTableValue, 0x3777},
        {"index 0x56: 3 x 0x56 wraps to 2", 0x56, 0xDB, 0x3D, 0xE140, 0x376D},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::RoutineCall call;
        call.entry = 0x37A2;
        call.sp = guest::stack_top;
        call.spans = {"raster_step"};
        call.setup = [&c](gb_context* ctx) {
            routine_state(ctx, 5, 2, 0);
            kit::set_ram(ctx, kRasterIndex, c.index, 1);
            kit::set_ram(ctx, kRasterIndex, 0x42, 2);
            kit::set_ram(ctx, 0xC140, 0x3D, 0);  // 0xE140 mirrors it
            kit::bus_write(ctx, 0xFF45, 0x99);
            ctx->bc = 0x1234;
        };
        const kit::RoutineRun run = kit::run_checked(image_built(), call);
        const gb_context* t = run.translated.get();
        EXPECT_EQ(kit::io_register(t, 0xFF45), c.lyc);
        EXPECT_EQ(t->a, c.value);
        EXPECT_EQ(t->de, c.de);
        EXPECT_EQ(t->hl, c.hl);
        EXPECT_EQ(t->bc, 0x1234);
        EXPECT_EQ(kit::ram(t, kRasterIndex, 1), static_cast<u8>(c.index + 1));
        EXPECT_EQ(kit::ram(t, kRasterIndex, 2), 0x42) << "bank 2's byte untouched";
        EXPECT_EQ(kit::ram(t, guest::wram_bank_shadow), 2);
        EXPECT_EQ(t->wram_bank, 2);
        EXPECT_EQ(run.counted.interpreted, 0u);
    }
}

// The STAT handler entered directly (LCD off: STAT mode 0, so the wait
// reads STAT once), WRAM bank 2 selected: at LYC 0x7F only the status bar
// (map 0x9C00, no sprites, no scroll; LYC and the index as they were);
// otherwise the next step and its value in SCX. Every register and the WRAM
// bank come back; RETI turns interrupts on.
TEST_F(HomeBankRaster, StatHandlerStepsTheRasterOrShowsTheStatusBar) {
    struct Case {
        const char* name;
        u8 lyc, index;
        u8 scx, scy, lcdc, lyc_out, index_out;
        bool bar;
    };
    const Case cases[] = {
        {"LYC 0x1F: the second band", 0x1F, 1, kScroll[1], 0x12, 0x13, 0x3F, 2, false},
        {"LYC 0x3F: the third band", 0x3F, 2, kScroll[2], 0x12, 0x13, 0x7F, 3, false},
        {"LYC 0x7F: the status bar only", 0x7F, 3, 0x00, 0x00, 0x19, 0x7F, 3, true},
        {"index past the table", 0x20, 4, kPastTableScroll, 0x12, 0x13, kAfterTable - 1, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::RoutineCall call;
        call.entry = 0x3775;
        call.sp = guest::stack_top;
        call.spans = {"raster_stat_handler", c.bar ? "status_bar_on" : "raster_step"};
        call.setup = [&c](gb_context* ctx) {
            routine_state(ctx, 5, 2, 0);
            kit::bus_write(ctx, 0xFF40, 0x13);  // LCD off, map 0x9800, sprites and BG on
            kit::bus_write(ctx, 0xFF42, 0x12);
            kit::bus_write(ctx, 0xFF43, 0x34);
            kit::bus_write(ctx, 0xFF45, c.lyc);
            kit::set_ram(ctx, kRasterIndex, c.index, 1);
            ctx->af = 0x6600;
            ctx->flag_z = 1;
            ctx->flag_n = 1;
            ctx->flag_h = 0;
            ctx->flag_c = 1;
            ctx->bc = 0x1122;
            ctx->de = 0x3344;
            ctx->hl = 0x5566;
        };
        const kit::RoutineRun run = kit::run_checked(image_built(), call);
        const gb_context* t = run.translated.get();
        EXPECT_EQ(kit::io_register(t, 0xFF43), c.scx);
        EXPECT_EQ(kit::io_register(t, 0xFF42), c.scy);
        EXPECT_EQ(kit::io_register(t, 0xFF40), c.lcdc);
        EXPECT_EQ(kit::io_register(t, 0xFF45), c.lyc_out);
        EXPECT_EQ(kit::ram(t, kRasterIndex, 1), c.index_out);
        EXPECT_EQ(t->a, 0x66);
        EXPECT_EQ(t->flag_z, 1);
        EXPECT_EQ(t->flag_n, 1);
        EXPECT_EQ(t->flag_h, 0);
        EXPECT_EQ(t->flag_c, 1);
        EXPECT_EQ(t->bc, 0x1122);
        EXPECT_EQ(t->de, 0x3344);
        EXPECT_EQ(t->hl, 0x5566);
        EXPECT_EQ(kit::ram(t, guest::wram_bank_shadow), 2);
        EXPECT_EQ(t->wram_bank, 2);
        EXPECT_EQ(t->ime, 1);
        EXPECT_EQ(run.counted.interpreted, 0u);
        // 26 instructions on a band's path with one STAT read, 19 on the
        // status bar's.
        EXPECT_EQ(run.counted.native_in("raster_stat_handler"), c.bar ? 19u : 26u);
    }
}

// The block copy, one case per use: a whole attribute screen from the map
// buffer into VRAM bank 1; a row from ROM bank 0x35 through 0x3641 (which
// clears the offset but keeps A, the bank); the offset 0x9F through 0x3646
// (0x60 -> 0xFF, 0x61 -> 0x00); 32 columns (the row step adds 0: rows run
// on); a column count of 0 (256 bytes, then the step of 0x20). The
// caller's ROM bank 5 comes back; HL runs on over the source; what lies
// outside the block stays.
TEST_F(HomeBankRaster, BlockCopyPlacesItsRectangleWithTheOffsetAndRestoresTheBank) {
    struct Case {
        const char* name;
        u16 entry;
        u8 bank;
        u16 src, dst;
        u8 rows, cols, offset_in;
        u8 vram_bank;
        u16 hl_out, de_out;
        u8 offset_out;
    };
    const Case cases[] = {
        {"screen of attributes from the map buffer", 0x3641, 1, 0xC835, 0x9800, 18, 20, 0x44, 1, 0xC835 + 360, 0x9A40, 0},
        {"a row of 20 from bank 0x35 through 0x3641", 0x3641, kDriverBank, kBlockSource, 0x9A20, 1, 20, 0x44, 0, 0x5014, 0x9A40, 0},
        {"offset 0x9F through 0x3646", 0x3646, kDriverBank, kBlockSource, 0x9883, 2, 3, 0x9F, 0, 0x5006, 0x98C3, 0x9F},
        {"32 columns: the rows follow without a gap", 0x3641, kDriverBank, kBlockSource, 0xCB00, 2, 0x20, 0, 0, 0x5040, 0xCB40, 0},
        {"0 columns: 256 bytes", 0x3641, kDriverBank, kBlockSource, 0xCB00, 1, 0, 0, 0, 0x5100, 0xCC20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::RoutineCall call;
        call.entry = c.entry;
        call.sp = guest::stack_top;
        call.spans = {"tile_block_copy"};
        call.setup = [&c](gb_context* ctx) {
            routine_state(ctx, 5, 1, c.vram_bank);
            for (int k = 0; k < 360; k++) kit::set_ram(ctx, static_cast<u16>(0xC835 + k), static_cast<u8>(k * 7), 1);
            for (u16 a = 0xCB00; a < 0xCD00; a++) kit::set_ram(ctx, a, kWramFill, 1);
            kit::set_ram(ctx, kTileOffset, c.offset_in);
            ctx->a = c.bank;
            ctx->hl = c.src;
            ctx->de = c.dst;
            ctx->b = c.rows;
            ctx->c = c.cols;
        };
        const kit::RoutineRun run = kit::run_checked(image_built(), call);
        const gb_context* t = run.translated.get();
        auto source = [&c](int k) { return c.src == 0xC835 ? static_cast<u8>(k * 7) : source_byte(k); };
        auto dest = [&c, t](u16 a) { return a >= 0xC000 ? kit::ram(t, a, 1) : kit::vram(t, c.vram_bank, a); };
        const int cols = c.cols ? c.cols : 256;
        std::vector<bool> written(0x10000, false);
        for (int r = 0; r < c.rows; r++)
            for (int k = 0; k < cols; k++) {
                const u16 at = static_cast<u16>(c.dst + 32 * r + k);
                written[at] = true;
                ASSERT_EQ(dest(at), static_cast<u8>(source(r * cols + k) + c.offset_in * (c.entry == 0x3646)))
                    << "row " << r << " column " << k;
            }
        if (c.entry == 0x3646) {
            EXPECT_EQ(dest(static_cast<u16>(c.dst + 1)), 0xFF) << "0x60 + 0x9F";
            EXPECT_EQ(dest(static_cast<u16>(c.dst + 2)), 0x00) << "0x61 + 0x9F wraps";
        }
        // Everything around the block: the map rows or the WRAM stretch, and
        // the other VRAM bank.
        const u16 lo = c.dst >= 0xC000 ? 0xCB00 : 0x9800, hi = c.dst >= 0xC000 ? 0xCD00 : 0x9C00;
        const u8 fill = c.dst >= 0xC000 ? kWramFill : kVramFill;
        for (u32 a = lo; a < hi; a++) {
            if (written[a]) continue;
            ASSERT_EQ(dest(static_cast<u16>(a)), fill) << std::hex << a;
        }
        for (u16 a = 0x9800; a < 0x9C00; a++) ASSERT_EQ(kit::vram(t, 1 - c.vram_bank, a), kVramFill) << std::hex << a;
        EXPECT_EQ(t->hl, c.hl_out);
        EXPECT_EQ(t->de, c.de_out);
        EXPECT_EQ(t->b, 0);
        EXPECT_EQ(t->c, c.cols);
        EXPECT_EQ(t->a, 5) << "A = the caller's bank, put back";
        EXPECT_EQ(kit::ram(t, guest::current_rom_bank), 5);
        EXPECT_EQ(t->rom_bank, 5);
        EXPECT_EQ(kit::ram(t, kTileOffset), c.offset_out);
        EXPECT_EQ(kit::ram(t, kWorkByte), c.bank);
        EXPECT_EQ(run.counted.interpreted, 0u);
    }
}

// The 14 x 14 picture block from the map buffer to rows 4-17, columns 3-16,
// in whichever VRAM bank is selected; the cells beside it and the other
// bank untouched; no bank switch.
TEST_F(HomeBankRaster, PictureBlockLandsAtRowFourColumnThree) {
    for (u8 bank : {u8{0}, u8{1}}) {
        SCOPED_TRACE(bank);
        kit::RoutineCall call;
        call.entry = 0x3B7D;
        call.sp = guest::stack_top;
        call.spans = {"picture_block_copy"};
        call.setup = [bank](gb_context* ctx) {
            routine_state(ctx, 5, 1, bank);
            for (int k = 0; k < 196 + 20; k++) kit::set_ram(ctx, static_cast<u16>(guest::tile_map_buffer + k), picture_byte(k), 1);
        };
        const kit::RoutineRun run = kit::run_checked(image_built(), call);
        const gb_context* t = run.translated.get();
        for (int row = 0; row < 32; row++)
            for (int col = 0; col < 32; col++) {
                const u16 at = static_cast<u16>(0x9800 + 32 * row + col);
                const bool inside = row >= 4 && row < 18 && col >= 3 && col < 17;
                ASSERT_EQ(kit::vram(t, bank, at), inside ? picture_byte(14 * (row - 4) + col - 3) : kVramFill) << row << "," << col;
                ASSERT_EQ(kit::vram(t, 1 - bank, at), kVramFill);
            }
        EXPECT_EQ(t->hl, guest::tile_map_buffer + 196);
        EXPECT_EQ(t->de, 0x9883 + 14 * 32);
        EXPECT_EQ(t->rom_bank, 5);
        EXPECT_EQ(run.counted.interpreted, 0u);
    }
}

// The level select's name: bytes 2-5 of the scene record in work_byte_d5,
// each + 0x9D, at 0x9E08-0x9E0B of the VRAM bank selected (0x63 wraps to
// tile 0x00, the space 0x20 is the font's first tile 0xBD); ROM bank 6 only
// while it reads. Directly, and as game mode 8's routine of the
// vertical-blank handler.
TEST_F(HomeBankRaster, NameWriterPutsTheScenesNameInTheWindowMap) {
    struct Case {
        const char* name;
        u16 entry;
        const Name& scene;
        u8 vram_bank;
        std::array<u8, 4> tiles;
    };
    const Case cases[] = {
        {"record 5", 0x2CB6, kNames[0], 0, {0xE1, 0xEC, 0xEF, 0xF3}},
        {"record 0x1F in VRAM bank 1: wrapping codes", 0x2CB6, kNames[1], 1, {0x00, 0xBD, 0xFF, 0x9C}},
        {"game mode 8 in the vertical blank", 0x0DBA, kNames[0], 0, {0xE1, 0xEC, 0xEF, 0xF3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::RoutineCall call;
        call.entry = c.entry;
        call.sp = guest::stack_top;
        call.spans = {"scene_name_writer", "table_row_address"};
        if (c.entry == 0x0DBA) {
            call.spans.push_back("vblank_handler");
            call.max_interpreted_share = 0.3;  // the sound driver's and the palette uploads' stand-ins
        }
        call.setup = [&c](gb_context* ctx) {
            routine_state(ctx, 5, 1, c.vram_bank);
            kit::set_ram(ctx, kWorkByte, c.scene.record);
            kit::set_ram(ctx, guest::scene_number, 0x03);
            kit::set_ram(ctx, guest::game_mode, 8, 0);
            kit::set_ram(ctx, kBandOn, 0, 1);
            kit::set_ram(ctx, guest::lcdc_shadow, 0x13);
        };
        const kit::RoutineRun run = kit::run_checked(image_built(), call);
        const gb_context* t = run.translated.get();
        for (int k = 0; k < 4; k++) EXPECT_EQ(kit::vram(t, c.vram_bank, static_cast<u16>(0x9E08 + k)), c.tiles[k]) << k;
        EXPECT_EQ(kit::vram(t, c.vram_bank, 0x9E07), kVramFill);
        EXPECT_EQ(kit::vram(t, c.vram_bank, 0x9E0C), kVramFill);
        for (int k = 0; k < 4; k++) EXPECT_EQ(kit::vram(t, 1 - c.vram_bank, static_cast<u16>(0x9E08 + k)), kVramFill);
        EXPECT_EQ(kit::ram(t, guest::current_rom_bank), 5);
        EXPECT_EQ(t->rom_bank, 5);
        EXPECT_GT(run.counted.native_in("scene_name_writer"), 0u);
    }
}

// Game-mode-3 frames: the main line (35:4000) installs the raster and copies
// blocks into WRAM bank 2 for ever; the real vertical-blank handler runs the
// mode's routine (02:7AD4: the status rows, the first step, SCX from line 0) and the STAT
// handler takes each band at LYC. Stepped against the interpreter after
// every instruction up to the third vertical blank. The handler runs at
// lines 0x1F, 0x3F and 0x7F of each frame; its ~530 cycles before the STAT
// read put each band's scroll one line after its line byte at normal speed,
// on it at double speed; the status bar shows map 0x9C00 from line 0x80.
// The copies land in WRAM bank 2 only, interrupted or not.
TEST_F(HomeBankRaster, GameModeThreeFramesScrollBandByBandInLockstep) {
    // BG palette 0: colour 0 grey, 1 red, 2 green. Tile 0 has its first
    // column in colour 1, tile 1 is all colour 2.
    constexpr u16 kGrey = 0x4210, kRed = 0x001F, kGreen = 0x03E0;
    auto start = [](gb_context* m, bool double_speed) {
        kit::bus_write(m, 0xFF40, 0x00);
        select_banks(m, kDriverBank, 1, 0);
        for (u32 k = 0; k < 0x4000; k++) m->vram[k] = 0;
        for (int r = 0; r < 8; r++) {
            m->vram[0x00 + 2 * r] = 0x80;
            m->vram[0x10 + 2 * r + 1] = 0xFF;
        }
        for (u16 a = 0x9C00; a < 0xA000; a++) m->vram[a - 0x8000] = 1;
        // The colours in palette RAM and in palette_display_buffer, which
        // every vertical blank uploads again.
        kit::bus_write(m, 0xFF68, 0x80);
        u16 shown = guest::palette_display_buffer;
        for (u16 colour : {kGrey, kRed, kGreen, kGrey}) {
            kit::bus_write(m, 0xFF69, static_cast<u8>(colour & 0xFF));
            kit::bus_write(m, 0xFF69, static_cast<u8>(colour >> 8));
            kit::set_ram16(m, shown, colour, 2);
            shown = static_cast<u16>(shown + 2);
        }
        for (int k = 0; k < 10; k++) m->hram[k] = image_built().bytes[0x0B7D + k];  // the sprite DMA
        for (u16 a = 0xC000; a < 0xC0A0; a++) kit::set_ram(m, a, 0, 0);                // no sprites
        for (size_t k = 0; k < kTable.size(); k++) {
            kit::set_ram(m, kTable[k].value_at, kScroll[k], 1);
            kit::set_ram(m, kTable[k].value_at, static_cast<u8>(0x71 + k), 2);
        }
        for (int bank = 1; bank <= 2; bank++)
            for (u16 a = 0xD100; a < 0xD400; a++) kit::set_ram(m, a, kWramFill, bank);
        // The mode's status rows and digit groups, which its vertical blank
        // copies to map rows 16 and 17 (the status bar's lines): tile 1.
        for (u16 k = 0; k < 40; k++) kit::set_ram(m, static_cast<u16>(guest::hud_row_buffer + k), 1, 1);
        for (u16 k = 0; k < 9; k++) kit::set_ram(m, static_cast<u16>(kDigitGroups + k), 1, 1);
        kit::set_ram(m, guest::scene_number, 0x03);
        kit::set_ram(m, guest::lcdc_shadow, 0x93);  // LCD on, tiles at 0x8000, map 0x9800, sprites, BG
        kit::set_ram(m, kBandOn, 0, 1);
        kit::set_ram(m, guest::game_mode, 0, 0);
        kit::set_ram(m, guest::stat_jump_vector, 0xD9, 0);
        kit::bus_write(m, 0xFF45, 0xFF);
        kit::bus_write(m, 0xFF41, 0x40);  // the STAT interrupt on LY = LYC only
        kit::bus_write(m, 0xFF42, 0);
        kit::bus_write(m, 0xFF43, 0);
        m->double_speed = double_speed ? 1 : 0;
        m->io[0x0F] = 0;
        m->io[0x80] = 0x03;
        m->ime = 0;
        m->sp = guest::stack_top;
        m->pc = kDriver;
        kit::bus_write(m, 0xFF40, 0x93);
    };
    for (bool double_speed : {false, true}) {
        SCOPED_TRACE(double_speed ? "double speed" : "normal speed");
        test_image::context_ptr t = machine(image_built().bytes, true), i = machine(image_built().bytes, false);
        ASSERT_TRUE(t && i);
        start(t.get(), double_speed);
        start(i.get(), double_speed);
        Lockstep both(t.get(), i.get());
        std::vector<u8> handler_lines;
        int vblanks = 0, mid_copy = 0;
        u16 last_pc = 0;  // the pc before the step, to see where an interrupt came in
        const kit::CountMark from = kit::mark(t.get());
        const u64 interpreted_before = i->interpreted_instructions;
        for (u64 k = 0; k < 600000; ++k) {
            const u16 pc = t->pc;
            if ((pc == 0x0048 || pc == guest::stat_jump_vector) && last_pc >= 0x3641 && last_pc <= 0x366E) ++mid_copy;
            last_pc = pc;
            if (pc == 0x0DBA && ++vblanks == 3) break;
            if (pc == 0x3775 && vblanks >= 1) handler_lines.push_back(kit::io_register(t.get(), 0xFF44));
            const std::string d = both.step();
            ASSERT_EQ(d, "");
        }
        ASSERT_EQ(vblanks, 3);
        EXPECT_EQ(handler_lines, (std::vector<u8>{0x1F, 0x3F, 0x7F, 0x1F, 0x3F, 0x7F}));
        EXPECT_GE(mid_copy, 3) << "raster interrupts in the middle of a block copy";
        const gb_context* c = t.get();
        // The picture of the second frame: each line's stripes show its SCX.
        const int shift = double_speed ? 0 : 1;
        auto scroll_of = [shift](int y) {
            for (size_t k = 0; k + 1 < kTable.size(); k++)
                if (y < kTable[k].line + shift) return kScroll[k];
            return kScroll[2];
        };
        const u16* px = c->ppu->frame_bgr555;
        for (int y = 0; y < 144; y++)
            for (int x = 0; x < 160; x++) {
                const u16 want = y >= 0x80 ? kGreen : ((x + scroll_of(y)) % 8 == 0 ? kRed : kGrey);
                ASSERT_EQ(px[y * 160 + x], want) << "line " << y << " x " << x;
            }
        EXPECT_EQ(kit::io_register(c, 0xFF43), 0) << "the status bar's scroll";
        // The main line's copies, in WRAM bank 2 only.
        for (int r = 0; r < 6; r++)
            for (int k = 0; k < 20; k++) {
                const u16 at = static_cast<u16>(32 * r + k);
                ASSERT_EQ(kit::ram(c, 0xD100 + at, 2), source_byte(20 * r + k));
                ASSERT_EQ(kit::ram(c, 0xD300 + at, 2), static_cast<u8>(source_byte(20 * r + k) + 0x9F));
                ASSERT_EQ(kit::ram(c, 0xD100 + at, 1), kWramFill);
                ASSERT_EQ(kit::ram(c, 0xD300 + at, 1), kWramFill);
            }
        EXPECT_EQ(kit::ram(c, guest::wram_bank_shadow), 2);
        // The share of guest instructions run native.
        const kit::Counted counted = kit::since(from, c);
        const u64 all = i->interpreted_instructions - interpreted_before;
        for (const char* span : {"raster_stat_handler", "raster_step", "tile_block_copy", "status_bar_on", "vblank_handler",
                                 "mode3_vblank_routine", "install_raster_stat_handler"})
            EXPECT_GT(counted.native_in(span), 0u) << span;
        std::cout << "[ scenario ] " << (double_speed ? "double" : "normal") << " speed: " << all << " guest instructions, "
                  << counted.interpreted << " interpreted in the translated run ("
                  << 100.0 * static_cast<double>(counted.interpreted) / static_cast<double>(all) << " %)\n";
        EXPECT_LT(counted.interpreted * 20, all) << "at least 95 % native";
    }
}

}  // namespace
