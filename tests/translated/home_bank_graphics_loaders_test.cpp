// The screen graphics loaders on the synthetic cartridge: each run
// translated and compared with the interpreter, at its return (routine
// harness: the whole machine) and at every instruction (lockstep, with a
// vertical blank between a shadow write and its register write), its
// outcome checked (where each step's data lands, the tile-number rebasing,
// the attribute bits, the bold font, the column of tile 0xF6, the zero
// bytes after the 0x100-byte maps, the font only for a text address other
// than 0xFFFF), the banks of entry back afterwards, and the boot through the
// title loader 0x3E8F into the title screen.
//
// The image is the home-bank one (with the title graphics and the title
// screen's stand-in) plus fixtures/graphics_loader_stand_ins.sm83 and small
// source data of our own, plain where the loader passes a count and packed
// (the unpacker's RNX form) where it passes none.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/scripted_run.h"
#include "support/translated_harness.h"
#include "support/translated_test.h"

using namespace home_bank;
using unpacker_stream::Signature;
using unpacker_stream::Stream;

namespace {

const u16 kBgTileCount = kit::guest_addr("bg_tile_count");
const u16 kFirstScanType = kit::guest_addr("first_scan_type");
const u16 kWindowRowsLeft = kit::guest_addr("window_rows_left");

constexpr u8 kEntryBank = 0x2B;  // the ROM bank the callers have mapped (holds nothing)
constexpr u8 kMark = 0x5A;       // bytes a loader must leave alone

// Plain source data: never starts with the packed forms' signature.
std::vector<u8> plain(size_t n, u8 seed) {
    std::vector<u8> v(n);
    for (size_t k = 0; k < n; ++k) v[k] = static_cast<u8>(seed + 13 * k + (k >> 4));
    if (v[0] == 0x52) v[0] = 0x53;
    return v;
}
// Packed source data: an RNX stream that stands for n bytes.
Stream packed(size_t n, u8 seed) {
    Stream s(Signature::Rnx);
    const int literals = 6;
    for (int k = 0; k < literals; ++k) s.literal(static_cast<u8>(seed + 29 * k));
    for (int left = static_cast<int>(n) - literals; left > 0;) {
        const int m = left > 256 ? 256 : left;
        s.match(m, literals);
        left -= m;
    }
    s.end(false);
    return s;
}

struct Source {
    const char* what;
    u8 bank;
    u16 addr;
    std::vector<u8> bytes, out;  // in the image, and what a loader makes of them
};
Source plain_at(const char* what, u8 bank, u16 addr, size_t n, u8 seed) {
    std::vector<u8> v = plain(n, seed);
    return {what, bank, addr, v, v};
}
Source packed_at(const char* what, u8 bank, u16 addr, size_t n, u8 seed) {
    const Stream s = packed(n, seed);
    return {what, bank, addr, s.bytes, s.out};
}

// Every source the loaders read, named by the step that reads it.
struct Data {
    Source m4_tiles = packed_at("mode 4 tiles", 0x0B, 0x5B28, 0x40, 0x10);
    Source m4_view = plain_at("mode 4 view data", 0x0C, 0x7548, 0x72C, 0x21);
    Source m4_bank2 = plain_at("mode 4 bank-2 data", 0x0D, 0x4000, 0x72C, 0x32);
    Source panel_tiles = plain_at("panel tiles", 0x10, 0x5E30, 0x440, 0x43);
    Source panel_map = plain_at("panel map", 0x13, 0x4170, 0x78, 0x07);
    Source panel_bank2 = plain_at("panel bank-2 data", 0x13, 0x41E8, 0x78, 0x54);
    Source scene_patterns = packed_at("scene patterns", 0x04, 0x645E, 0x30, 0x11);
    Source m2_tiles = packed_at("mode 2 tiles", 0x0B, 0x4920, 0x30, 0x65);
    Source time_bar = packed_at("time bar images", 0x05, 0x756A, 0x90, 0x76);
    Source m2_maps = plain_at("mode 2 maps", 0x12, 0x4FA4, 0x200, 0x87);
    Source m2_more_tiles = packed_at("mode 2 tiles 0xF7-0xFF", 0x05, 0x7512, 0x90, 0x98);
    Source m3_tiles = packed_at("mode 3 tiles", 0x0D, 0x4E18, 0x50, 0xA9);
    Source m3_rows = plain_at("mode 3 map rows and attributes", 0x12, 0x5A00, 0x1C0, 0xBA);
    Source m3_bank1_tiles = plain_at("mode 3 VRAM-bank-1 tiles", 0x11, 0x6ADC, 0x1D5, 0xCB);
    Source m3_course = plain_at("mode 3 course data", 0x0A, 0x4AB8, 0x14A0, 0xDC);
    Source variant_tiles = plain_at("variant screen tiles", 0x12, 0x7D48, 0x81, 0xED);
    Source variant_map = packed_at("variant screen map", 0x13, 0x6490, 0x168, 0x0E);
    Source variant_attr = packed_at("variant screen attributes", 0x0C, 0x7FD8, 0x168, 0x1F);
    Source menu_tiles = packed_at("menu tiles", 0x11, 0x59A0, 0x100, 0x2F);
    Source menu_map = plain_at("menu map", 0x12, 0x7A88, 0x168, 0x3F);
    Source menu_attr = plain_at("menu attributes", 0x13, 0x6650, 0x168, 0x4F);
    Source pw_tiles = plain_at("password tiles", 0x11, 0x6E84, 0x1F0, 0x5F);
    Source pw_more_tiles = packed_at("password tiles 0x9F on", 0x10, 0x7B08, 0x60, 0x6F);
    Source pw_map = plain_at("password map", 0x12, 0x5E3C, 0x168, 0x7F);
    Source pw_attr = plain_at("password attributes", 0x13, 0x6138, 0x168, 0x8F);
    Source picture = packed_at("picture patterns", 0x0E, 0x4000, 0x1000, 0x9F);
    Source picture_map = plain_at("picture tile map", 0x15, 0x6000, 0xC4, 0xAF);
    Source picture_attr = plain_at("picture attributes", 0x14, 0x4000, 0xC4, 0xBF);
    Source title_picture = packed_at("title picture", 0x0A, 0x7394, 0x1000, 0xCF);
    Source title_map = plain_at("title picture map", 0x12, 0x4618, 0x123, 0xDF);
    Source title_attr = plain_at("title picture attributes", 0x13, 0x440C, 0x67, 0xEF);
    Data() {
        // Tile numbers whose rebasing wraps: + 0x88 turns 0x78 into 0x00,
        // + 0x80 turns 0x80 into 0x00.
        panel_map.bytes[0] = panel_map.out[0] = 0x78;
        panel_map.bytes[1] = panel_map.out[1] = 0x80;
        panel_map.bytes[2] = panel_map.out[2] = 0x00;
        panel_map.bytes[3] = panel_map.out[3] = 0xFF;
        m3_rows.bytes[0] = m3_rows.out[0] = 0x80;
        m3_rows.bytes[1] = m3_rows.out[1] = 0x7F;
        m3_rows.bytes[0xE0] = m3_rows.out[0xE0] = 0x08;
        m3_rows.bytes[0xE1] = m3_rows.out[0xE1] = 0xF7;
    }
    std::vector<const Source*> all() const {
        return {&m4_tiles,      &m4_view,       &m4_bank2,     &panel_tiles,    &panel_map,     &panel_bank2,
                &scene_patterns, &m2_tiles,     &time_bar,     &m2_maps,        &m2_more_tiles, &m3_tiles,
                &m3_rows,       &m3_bank1_tiles, &m3_course,   &variant_tiles,  &variant_map,   &variant_attr,
                &menu_tiles,    &menu_map,      &menu_attr,    &pw_tiles,       &pw_more_tiles, &pw_map,
                &pw_attr,       &picture,       &picture_map,  &picture_attr,   &title_picture, &title_map,
                &title_attr};
    }
};
const Data& data() {
    static const Data d;
    return d;
}
// The font at 04:62A2 and the title's data, which every home-bank image has.
const std::vector<u8>& font() { return title_graphics::sources()[0].stream.out; }
const std::vector<u8>& title_source(int k) { return title_graphics::sources()[static_cast<size_t>(k)].stream.out; }

// The message screen's texts in bank 5 (one line of one code each, 'A' +
// variant) and the table of their addresses that 06:6DBC reads.
constexpr u16 kTexts = 0x5000;
constexpr u8 kFirstCode = 0x22;  // 'A'

// Stand-ins of this fixture that stand for routines other listings hold;
// they give way to those listings, which do the same on these inputs.

const kit::BuiltImage& image_built() {
    static const kit::BuiltImage img = [] {
        kit::ImageBuilder b = base_builder();
        b.stand_ins({kit::fixture("graphics_loader_stand_ins.sm83")});
        for (const Source* s : data().all()) b.patch_at(s->bank, s->addr, s->bytes, s->what);
        b.patch("screen_object_types", {0xFF});
        std::vector<u8> table;
        for (int v = 0; v < 3; ++v) {
            const u16 text = static_cast<u16>(kTexts + 0x10 * v);
            b.patch_at(5, text, {static_cast<u8>(kFirstCode + v), 0xFF}, "message text");
            table.push_back(text & 0xFF);
            table.push_back(text >> 8);
        }
        b.patch("text_variant_pointer_table", table);
        return b.build();
    }();
    return img;
}

// Work RAM: 0xC000-0xCFFF, or 0xD000-0xDFFF of `bank`.
void set_vram(gb_context* c, int bank, u16 a, u8 v) { c->vram[bank * 0x2000 + (a - 0x8000)] = v; }
using Reader = std::function<u8(u16)>;
Reader vram_of(const gb_context* c, int bank) {
    return [c, bank](u16 a) { return kit::vram(c, bank, a); };
}
Reader wram_of(const gb_context* c, int bank) {
    return [c, bank](u16 a) { return kit::ram(c, a, bank); };
}
// Whether `want` lies at `addr` as `at` reads it.
::testing::AssertionResult holds(const Reader& at, u16 addr, const std::vector<u8>& want, size_t from = 0,
                                 size_t count = ~size_t{0}) {
    const size_t n = std::min(count, want.size() - from);
    for (size_t k = 0; k < n; ++k) {
        const u16 a = static_cast<u16>(addr + k);
        if (at(a) != want[from + k]) {
            char buf[96];
            std::snprintf(buf, sizeof buf, "at 0x%04X: 0x%02X, want 0x%02X (%zu of %zu bytes)", a, at(a), want[from + k], k, n);
            return ::testing::AssertionFailure() << buf;
        }
    }
    return ::testing::AssertionSuccess();
}
std::vector<u8> bytes_of(const Reader& at, u16 addr, size_t n) {
    std::vector<u8> v(n);
    for (size_t k = 0; k < n; ++k) v[k] = at(static_cast<u16>(addr + k));
    return v;
}

void select_wram(gb_context* c, u8 bank) {
    kit::map_wram_bank(c, bank);
}
void select_vram(gb_context* c, u8 bank) {
    kit::select_vram_bank(c, bank);
}
// The state a screen set-up calls a loader in: LCD off, interrupts off, the
// caller's ROM bank, work-RAM bank `wram_bank`, VRAM bank `vram_bank`.
void entry_state(gb_context* c, u8 wram_bank = 1, u8 vram_bank = 0) {
    kit::bus_write(c, 0xFF40, 0x00);
    c->ime = 0;
    c->io[0x0F] = 0;
    kit::map_rom_bank(c, kEntryBank);
    select_wram(c, wram_bank);
    select_vram(c, vram_bank);
}
// The vertical blank on, with the sprite DMA routine in high RAM that its
// handler calls: the title screen 0x3E8F calls (04:619A) waits for frames.
void vblank_on(gb_context* c) {
    for (u16 k = 0; k < 10; ++k) kit::set_ram(c, static_cast<u16>(0xFF80 + k), image_built().bytes.at(0x0B7D + k));
    kit::set_ram(c, guest::stat_jump_vector, 0xD9);
    kit::bus_write(c, 0xFFFF, 0x01);
    c->ime = 1;
}
// The banks as the loader found them: shadows and registers.
void expect_banks(const gb_context* c, u8 rom, u8 wram_bank, u8 vram_bank) {
    EXPECT_EQ(kit::ram(c, guest::current_rom_bank), rom);
    EXPECT_EQ(c->rom_bank, rom);
    EXPECT_EQ(kit::ram(c, guest::wram_bank_shadow), wram_bank);
    EXPECT_EQ(c->wram_bank, wram_bank);
    EXPECT_EQ(kit::ram(c, guest::vram_bank_shadow), vram_bank);
    EXPECT_EQ(c->vram_bank, vram_bank);
}
// The pattern loader's pointers at their starts (the list at 0x39CB is
// empty): the loader ran.
void expect_type_list_loaded(const gb_context* c) {
    EXPECT_EQ(kit::ram(c, 0xFFAA), 0x10);
    EXPECT_EQ(kit::ram(c, guest::pattern_load_end_high), 0x80);
    EXPECT_EQ(kit::ram(c, 0xFFAC), 0x00);
    EXPECT_EQ(kit::ram(c, 0xFFAE), 0x00);
    EXPECT_EQ(kit::ram(c, 0xFFAF), 0xC3);
}
void mark_type_list_pointers(gb_context* c) {
    for (u16 a = 0xFFAA; a <= 0xFFAF; ++a) kit::set_ram(c, a, kMark);
}

// The cut-scene picture's descriptor: patterns 0E:4000, tile map 15:6000,
// attributes 14:4000, and the text address.
void put_descriptor(gb_context* c, u16 text) {
    const u8 d[11] = {0x00, 0x40, 0x00, 0x60, 0x0E, 0x15, static_cast<u8>(text & 0xFF), static_cast<u8>(text >> 8),
                      0x00, 0x40, 0x14};
    for (int k = 0; k < 11; ++k) c->hram[0xFFAE - 0xFF80 + k] = d[k];
}
// The picture as 0x3AF6 leaves it in VRAM bank 0: patterns 0-255 (the font
// over tiles 0xC5-0xFF when loaded), the BG map 0xC5 around the 14 x 14
// tile map at 0x9883; and in VRAM bank 1 the attributes, 7 around the block.
void expect_picture(const gb_context* c, bool font_loaded) {
    const Data& d = data();
    EXPECT_TRUE(holds(vram_of(c, 0), 0x9000, d.picture.out, 0, 0x800));
    EXPECT_TRUE(holds(vram_of(c, 0), 0x8800, d.picture.out, 0x800, 0x450));
    EXPECT_TRUE(holds(vram_of(c, 0), 0x8C50, font_loaded ? font() : d.picture.out, font_loaded ? 0 : 0xC50, 0x3B0));
    for (int bank = 0; bank < 2; ++bank) {
        const std::vector<u8>& block = bank == 0 ? d.picture_map.out : d.picture_attr.out;
        int wrong = 0;
        for (int r = 0; r < 32; ++r)
            for (int col = 0; col < 32; ++col) {
                const bool inside = r >= 4 && r < 18 && col >= 3 && col < 17;
                const u8 want = inside ? block[static_cast<size_t>(14 * (r - 4) + (col - 3))] : (bank == 0 ? 0xC5 : 0x07);
                wrong += kit::vram(c, bank, static_cast<u16>(0x9800 + 32 * r + col)) != want;
            }
        EXPECT_EQ(wrong, 0) << "BG map of VRAM bank " << bank;
    }
}

// The cases: the entry state first, the entry's own span relied on besides
// the case's, the stand-ins allowed a tenth of the instructions.
void run_cases(std::vector<kit::Case> cases) {
    for (kit::Case& c : cases) {
        const int own = kit::span_at(0, c.entry);
        ASSERT_GE(own, 0) << c.name;
        c.spans.insert(c.spans.begin(), gbrt_span_name(static_cast<u32>(own)));
        c.max_interpreted_share = 0.1;
    }
    kit::Shared shared;
    shared.setup = [](gb_context* ctx) { entry_state(ctx); };
    kit::run_cases(image_built(), cases, shared);
}

class HomeBankGraphicsLoaders : public kit::TranslatedTest {
protected:
    // Only the stand-ins for other listings' routines may give way.
    HomeBankGraphicsLoaders() : TranslatedTest(image_built(), {"load_title"}, {"stand_in_text_expander"}) {}
};

// Where each loader's steps put their data, in order (a later step over an
// earlier one), with the loaders' own work on it; the banks of entry back.
TEST_F(HomeBankGraphicsLoaders, EachLoaderPutsItsScreensDataInPlace) {
    const Data& d = data();
    auto banks_back = [](const gb_context* c) { expect_banks(c, kEntryBank, 1, 0); };
    const std::vector<kit::Case> cases = {
        {"0x019C, game mode 4: tiles twice, the font under the view data, bank-2 data, HUD, 0x14 tiles", 0x019C,
         [](gb_context* c) { kit::set_ram(c, kBgTileCount, kMark, 1); },
         [&](const gb_context* c) {
             banks_back(c);
             EXPECT_TRUE(holds(vram_of(c, 0), 0x8000, d.m4_tiles.out));
             EXPECT_EQ(bytes_of(vram_of(c, 0), 0x9000, 0x800), bytes_of(vram_of(c, 0), 0x8000, 0x800));
             EXPECT_TRUE(holds(wram_of(c, 1), 0xC835, font(), 0, 0xCB05 - 0xC835));
             EXPECT_TRUE(holds(wram_of(c, 1), 0xCB05, d.m4_view.out));
             EXPECT_TRUE(holds(wram_of(c, 2), 0xD260, d.m4_bank2.out));
             EXPECT_EQ(kit::ram(c, kBgTileCount, 1), 0x14);
         },
         {"load_hud_tiles"}},
        {"0x08A9, status panel: timer, tiles, rebased map, bank-2 bytes, window map, STAT handler, state", 0x08A9,
         [](gb_context* c) {
             kit::set_ram(c, guest::difficulty_level, 1, 1);
             for (u16 a : {0xDCCF, 0xDCD0, 0xDCD1, 0xDCD5, 0xC3ED, 0xC3EE, 0xC3EF, 0xC3F8, 0xC3F9, 0xDF63, 0xDF64,
                           0xDF67, 0xDF6C, 0xDF6D, 0xDFBC})
                 kit::set_ram(c, a, kMark, 1);
             for (int bank = 0; bank < 2; ++bank) set_vram(c, bank, 0x9CC0, kMark);
         },
         [&](const gb_context* c) {
             banks_back(c);
             EXPECT_EQ(kit::ram(c, 0xDCD0, 1), 0x14);
             for (u16 a : {0xDCD1, 0xDCCF, 0xDCD5}) EXPECT_EQ(kit::ram(c, a, 1), 0) << a;
             EXPECT_TRUE(holds(vram_of(c, 0), 0x8880, d.panel_tiles.out));
             std::vector<u8> rebased = d.panel_map.out;
             for (u8& b : rebased) b = static_cast<u8>(b + 0x88);
             EXPECT_EQ(rebased[0], 0x00);
             EXPECT_TRUE(holds(wram_of(c, 1), 0xD6FD, rebased));
             EXPECT_TRUE(holds(wram_of(c, 2), 0xDE30, d.panel_bank2.out));
             EXPECT_EQ(kit::ram(c, 0xFFD5), 0x88);
             EXPECT_TRUE(holds(vram_of(c, 0), 0x9C00, std::vector<u8>(0xC0, 0x88)));
             EXPECT_TRUE(holds(vram_of(c, 1), 0x9C00, std::vector<u8>(0xC0, 0x06)));
             EXPECT_EQ(kit::vram(c, 0, 0x9CC0), kMark);
             EXPECT_EQ(kit::vram(c, 1, 0x9CC0), kMark);
             EXPECT_EQ(kit::ram(c, guest::stat_jump_vector, 0), 0xC3);
             EXPECT_EQ(kit::ram(c, 0xC2D5, 0), 0xD1);
             EXPECT_EQ(kit::ram(c, 0xC2D6, 0), 0x13);
             EXPECT_TRUE(c->ime || c->ei_pending) << "interrupts left enabled";
             for (u16 a : {0xC3EE, 0xC3EF, 0xC3F9, 0xDF6D, 0xDF6C, 0xDF63, 0xDF64}) EXPECT_EQ(kit::ram(c, a, 1), 0) << a;
             EXPECT_EQ(kit::ram(c, 0xDF67, 1), 1);
             EXPECT_EQ(kit::ram(c, 0xC3ED, 1), 6);
             EXPECT_EQ(kit::ram(c, kWindowRowsLeft, 1), 5);
             EXPECT_EQ(kit::ram(c, kFirstScanType, 1), 0x29);
         },
         {"stat_handler_install"}},
        {"0x2C8D, scene patterns into VRAM bank 1", 0x2C8D, {},
         [&](const gb_context* c) {
             banks_back(c);
             EXPECT_TRUE(holds(vram_of(c, 1), 0x9140, d.scene_patterns.out));
             EXPECT_EQ(kit::vram(c, 0, 0x9140), 0x00) << "VRAM bank 0 untouched";
         },
         {"data_unpacker"}},
        {"0x366F, game mode 2: tiles, time bar, two maps each with 0x50 zeros, tiles 0xF7 on, column of 0xF6", 0x366F,
         [](gb_context* c) {
             for (u16 a = 0xC835; a < 0xC990; ++a) kit::set_ram(c, a, kMark, 1);
             for (u16 a = 0xD5E1; a < 0xD740; ++a) kit::set_ram(c, a, kMark, 1);
             set_vram(c, 0, 0x9A31, kMark);
         },
         [&](const gb_context* c) {
             banks_back(c);
             EXPECT_TRUE(holds(vram_of(c, 0), 0x8000, d.m2_tiles.out));
             EXPECT_EQ(bytes_of(vram_of(c, 0), 0x9000, 0x800), bytes_of(vram_of(c, 0), 0x8000, 0x800));
             EXPECT_TRUE(holds(wram_of(c, 1), 0xCCEE, d.time_bar.out));
             EXPECT_TRUE(holds(vram_of(c, 0), 0x8F50, d.time_bar.out, 0x00, 0x10));
             EXPECT_TRUE(holds(vram_of(c, 0), 0x8F60, d.time_bar.out, 0x80, 0x10));
             EXPECT_TRUE(holds(wram_of(c, 1), 0xC835, d.m2_maps.out, 0, 0x100));
             EXPECT_TRUE(holds(wram_of(c, 1), 0xC935, std::vector<u8>(0x50, 0)));
             EXPECT_EQ(kit::ram(c, 0xC985, 1), kMark);
             EXPECT_TRUE(holds(wram_of(c, 1), 0xD5E1, d.m2_maps.out, 0x100, 0x100));
             EXPECT_TRUE(holds(wram_of(c, 1), 0xD6E1, std::vector<u8>(0x50, 0)));
             EXPECT_EQ(kit::ram(c, 0xD731, 1), kMark);
             EXPECT_TRUE(holds(vram_of(c, 0), 0x8F70, d.m2_more_tiles.out));
             for (int r = 0; r < 15; ++r) EXPECT_EQ(kit::vram(c, 0, static_cast<u16>(0x9811 + 0x20 * r)), 0xF6) << r;
             EXPECT_EQ(kit::vram(c, 0, 0x9A31), kMark) << "row 15 untouched";
         },
         {"copy_256_bytes", "fill_80_bytes", "upload_time_bar_tiles"}},
        {"0x37D2, game mode 3: tiles, rows + 0x80, VRAM-bank-1 tiles and attributes | 8, course data", 0x37D2,
         [](gb_context* c) {
             for (int bank = 0; bank < 2; ++bank) set_vram(c, bank, 0x98E0, kMark);
         },
         [&](const gb_context* c) {
             banks_back(c);
             EXPECT_TRUE(holds(vram_of(c, 0), 0x8000, d.m3_tiles.out));
             EXPECT_EQ(bytes_of(vram_of(c, 0), 0x9000, 0x800), bytes_of(vram_of(c, 0), 0x8000, 0x800));
             std::vector<u8> rows(d.m3_rows.out.begin(), d.m3_rows.out.begin() + 0xE0);
             std::vector<u8> attrs(d.m3_rows.out.begin() + 0xE0, d.m3_rows.out.end());
             for (u8& b : rows) b = static_cast<u8>(b + 0x80);
             for (u8& b : attrs) b |= 0x08;
             EXPECT_EQ(rows[0], 0x00);
             EXPECT_EQ(rows[1], 0xFF);
             EXPECT_EQ(attrs[1], 0xFF);
             EXPECT_TRUE(holds(vram_of(c, 0), 0x9800, rows));
             EXPECT_TRUE(holds(vram_of(c, 1), 0x9800, attrs));
             EXPECT_EQ(kit::vram(c, 0, 0x98E0), kMark);
             EXPECT_EQ(kit::vram(c, 1, 0x98E0), kMark);
             EXPECT_TRUE(holds(vram_of(c, 1), 0x8800, d.m3_bank1_tiles.out));
             EXPECT_TRUE(holds(wram_of(c, 1), 0xC4B1, d.m3_course.out, 0, 0xA50));
             EXPECT_TRUE(holds(wram_of(c, 2), 0xD260, d.m3_course.out, 0xA50, 0xA50));
         },
         {}},
        {"0x395A, the font at tile 0xBD and the screen's object types", 0x395A, mark_type_list_pointers,
         [&](const gb_context* c) {
             banks_back(c);
             EXPECT_TRUE(holds(vram_of(c, 0), 0x8BD0, font()));
             expect_type_list_loaded(c);
         },
         {"wrap_225e"}},
        {"0x3981, the variant screen: tiles, tile map, attributes, object types", 0x3981, mark_type_list_pointers,
         [&](const gb_context* c) {
             banks_back(c);
             EXPECT_TRUE(holds(vram_of(c, 0), 0x9000, d.variant_tiles.out));
             EXPECT_TRUE(holds(wram_of(c, 1), 0xC835, d.variant_map.out));
             EXPECT_TRUE(holds(wram_of(c, 1), 0xCC1D, d.variant_attr.out));
             expect_type_list_loaded(c);
         },
         {"wrap_225e"}},
        {"0x3A06, the menu screen: tiles, tile map, attributes", 0x3A06, {},
         [&](const gb_context* c) {
             banks_back(c);
             EXPECT_TRUE(holds(vram_of(c, 0), 0x9000, d.menu_tiles.out));
             EXPECT_TRUE(holds(wram_of(c, 1), 0xC835, d.menu_map.out));
             EXPECT_TRUE(holds(wram_of(c, 1), 0xCC1D, d.menu_attr.out));
         },
         {}},
        {"0x3A46, the password screen: the second tiles over the first's end, maps, object types", 0x3A46,
         mark_type_list_pointers,
         [&](const gb_context* c) {
             banks_back(c);
             EXPECT_TRUE(holds(vram_of(c, 0), 0x8810, d.pw_tiles.out, 0, 0x89F0 - 0x8810));
             EXPECT_TRUE(holds(vram_of(c, 0), 0x89F0, d.pw_more_tiles.out));
             EXPECT_TRUE(holds(wram_of(c, 1), 0xC835, d.pw_map.out));
             EXPECT_TRUE(holds(wram_of(c, 1), 0xCC1D, d.pw_attr.out));
             expect_type_list_loaded(c);
         },
         {"wrap_225e"}},
        {"0x3AA6 in the caller's bank 0x0E: 256 patterns through the buffer", 0x3AA6,
         [](gb_context* c) {
             kit::map_rom_bank(c, 0x0E);
             c->hl = 0x4000;
         },
         [&](const gb_context* c) {
             expect_banks(c, 0x0E, 1, 0);
             EXPECT_TRUE(holds(wram_of(c, 1), 0xC835, d.picture.out));
             EXPECT_TRUE(holds(vram_of(c, 0), 0x9000, d.picture.out, 0, 0x800));
             EXPECT_TRUE(holds(vram_of(c, 0), 0x8800, d.picture.out, 0x800, 0x800));
         },
         {}},
        {"0x3AF6, the cut-scene picture with a text", 0x3AF6, [](gb_context* c) { put_descriptor(c, 0x5000); },
         [&](const gb_context* c) {
             banks_back(c);
             expect_picture(c, true);
             EXPECT_TRUE(holds(wram_of(c, 1), 0xC835, d.picture_attr.out));
         },
         {"load_picture_patterns", "load_fixed_tile_block", "first_map_fill", "picture_block_copy"}},
        {"0x3B9A, the bold font: b | b >> 1 (0x81 -> 0xC1, 0x01 -> 0x01)", 0x3B9A, {},
         [&](const gb_context* c) {
             banks_back(c);
             std::vector<u8> bold = font();
             for (u8& b : bold) b = static_cast<u8>(b | (b >> 1));
             ASSERT_EQ(font()[0], 0x81);
             ASSERT_EQ(font()[1], 0x01);
             EXPECT_EQ(kit::vram(c, 0, 0x8C50), 0xC1);
             EXPECT_EQ(kit::vram(c, 0, 0x8C51), 0x01);
             EXPECT_TRUE(holds(vram_of(c, 0), 0x8C50, bold));
             EXPECT_TRUE(holds(wram_of(c, 1), 0xC835, font()));
         },
         {}},
        // The attribute map's 0x67 bytes end at 0xD06B: the picture's bytes
        // stay after it, up to 0xD834, and nothing is written past them.
        {"0x3E3E, the title picture: patterns through the buffer, tile map, attribute map", 0x3E3E,
         [](gb_context* c) {
             for (u16 a = 0xD835; a < 0xD900; ++a) kit::set_ram(c, a, kMark, 1);
         },
         [&](const gb_context* c) {
             banks_back(c);
             EXPECT_TRUE(holds(vram_of(c, 0), 0x9000, d.title_picture.out, 0, 0x800));
             EXPECT_TRUE(holds(vram_of(c, 0), 0x8800, d.title_picture.out, 0x800, 0x800));
             EXPECT_TRUE(holds(wram_of(c, 1), 0xC835, d.title_picture.out, 0, 0xCC1D - 0xC835));
             EXPECT_TRUE(holds(wram_of(c, 1), 0xCC1D, d.title_map.out));
             EXPECT_TRUE(holds(wram_of(c, 1), 0xD005, d.title_attr.out));
             EXPECT_TRUE(holds(wram_of(c, 1), 0xD06C, d.title_picture.out, 0xD06C - 0xC835, 0xD835 - 0xD06C));
             EXPECT_TRUE(holds(wram_of(c, 1), 0xD835, std::vector<u8>(0xD900 - 0xD835, kMark)));
         },
         {}},
        // The screen 04:619A, with no button pressed, waits out its 0x300
        // frames.
        {"0x3E8F, the title: font, tiles, maps, then the title screen with bank 4", 0x3E8F, vblank_on,
         [&](const gb_context* c) {
             banks_back(c);
             EXPECT_TRUE(holds(wram_of(c, 1), 0xCC1D, title_source(2)));
             EXPECT_TRUE(holds(wram_of(c, 1), 0xD005, title_source(3)));
             // The screen switched the LCD off on leaving, which fills VRAM
             // bank 0 with 0xAA (the font and tiles are checked in the boot
             // below, while the screen shows).
             EXPECT_EQ(std::count(c->vram, c->vram + 0x2000, 0xAA), 0x2000);
         },
         {"load_fixed_tile_block", "scene_screen_setup"},
         0.0,
         true,
         900},
    };
    run_cases(cases);
}

// The message screen: both BG maps tile 0xC5, and the message of the text
// variant expanded from row 9, centred, tile base 0xC5, no translation; the
// caller's bank back.
TEST_F(HomeBankGraphicsLoaders, MessageScreenShowsTheVariantsMessage) {
    std::vector<kit::Case> cases;
    for (u8 v = 0; v < 3; ++v) {
        cases.push_back({v == 0 ? "variant 0" : v == 1 ? "variant 1" : "variant 2", 0x3618,
                         [v](gb_context* c) { kit::set_ram(c, guest::text_variant_index, v, 1); },
                         [v](const gb_context* c) {
                             expect_banks(c, kEntryBank, 1, 0);
                             int wrong = 0;
                             for (u16 a = 0x9800; a < 0xA000; ++a)
                                 wrong += kit::vram(c, 0, a) != (a == 0x9929 ? static_cast<u8>(0xC5 + kFirstCode + v - 1) : 0xC5);
                             EXPECT_EQ(wrong, 0);
                             EXPECT_EQ(kit::vram(c, 0, 0x9929), 0xE6 + v);
                             EXPECT_EQ(kit::ram(c, 0xFFAE), 0x02) << "centred, no frame";
                             EXPECT_EQ(kit::ram(c, 0xFFB0), 0xC5);
                             EXPECT_EQ(kit::ram(c, 0xFFB2), 0x00);
                             EXPECT_EQ(kit::ram(c, 0xFFAC), 1);
                         },
                         {"first_map_fill", "second_map_fill", "far_call"}});
    }
    run_cases(cases);
}

// The status panel's timer: 18 units at difficulty 2, 20 at any other.
TEST_F(HomeBankGraphicsLoaders, StatusPanelTimerByDifficulty) {
    const u8 units[4] = {0x14, 0x14, 0x12, 0x14};
    std::vector<kit::Case> cases;
    for (u8 level = 0; level < 4; ++level)
        cases.push_back({"difficulty", 0x08A9, [level](gb_context* c) { kit::set_ram(c, guest::difficulty_level, level, 1); },
                         [level, &units](const gb_context* c) {
                             EXPECT_EQ(kit::ram(c, 0xDCD0, 1), units[level]) << "difficulty " << int{level};
                         },
                         {}});
    run_cases(cases);
}

// The font goes over tiles 0xC5-0xFF unless the text address is exactly
// 0xFFFF; the rest of the picture is the same either way.
TEST_F(HomeBankGraphicsLoaders, CutScenePictureTakesTheFontUnlessTheTextAddressIsFFFF) {
    struct Row {
        const char* name;
        u16 text;
        bool font;
    };
    const Row rows[] = {{"0xFFFF: no text", 0xFFFF, false}, {"0x00FF", 0x00FF, true}, {"0xFF00", 0xFF00, true},
                        {"0xFFFE", 0xFFFE, true}};
    std::vector<kit::Case> cases;
    for (const Row& r : rows)
        cases.push_back({r.name, 0x3AF6, [r](gb_context* c) { put_descriptor(c, r.text); },
                         [r](const gb_context* c) {
                             expect_banks(c, kEntryBank, 1, 0);
                             expect_picture(c, r.font);
                         },
                         {}});
    run_cases(cases);
}

// Every loader returns with the ROM bank, the work-RAM bank and the VRAM bank
// of entry selected (shadows and registers), here work-RAM bank 3 and VRAM
// bank 1, including 0x3E8F, whose title screen runs with ROM bank 4; 0x3AA6
// works in the caller's bank and keeps it.
TEST_F(HomeBankGraphicsLoaders, EveryLoaderReturnsWithTheBanksOfEntry) {
    const u16 entries[] = {0x019C, 0x08A9, 0x2C8D, 0x3618, 0x366F, 0x37D2, 0x395A, 0x3981,
                           0x3A06, 0x3A46, 0x3AA6, 0x3AF6, 0x3B9A, 0x3E3E, 0x3E8F};
    for (u16 entry : entries) {
        SCOPED_TRACE(entry);
        kit::RoutineCall call;
        call.entry = entry;
        call.setup = [entry](gb_context* c) {
            entry_state(c, 3, 1);
            put_descriptor(c, 0x1234);
            if (entry == 0x3AA6) c->hl = 0x4000;
            if (entry == 0x3E8F) vblank_on(c);
        };
        call.max_frames = 900;
        call.max_interpreted_share = 0.1;
        const kit::RoutineRun run = kit::run_checked(image_built(), call);
        EXPECT_GT(run.counted.native_total, 0u);
        expect_banks(run.translated.get(), kEntryBank, 3, 1);
    }
}

// Each loader stepped one instruction at a time against the interpreter,
// with a vertical blank requested where the loader has written a bank's
// shadow but not yet its register (the handler writes the ROM bank register
// from the shadow and puts the work-RAM bank back): the machines agree at
// every boundary and the loader still ends with the banks of entry. The
// native share of all the runs together comes from the kit's count.
TEST_F(HomeBankGraphicsLoaders, LoadersInLockstepWithAVerticalBlankBetweenShadowAndRegister) {
    struct Row {
        u16 entry;
        u16 inject;  // pc of the register write after a shadow write, 0 = none
    };
    const Row rows[] = {
        {0x019C, 0x01E3}, {0x08A9, 0x092C}, {0x2C8D, 0x2C97}, {0x3618, 0x361F}, {0x366F, 0x36A7},
        {0x37D2, 0x3818}, {0x395A, 0x3971}, {0x3981, 0x39BB}, {0x3A06, 0x3A30}, {0x3A46, 0x3A60},
        {0x3AA6, 0},      {0x3AF6, 0x3B54}, {0x3B9A, 0x3BC5}, {0x3E3E, 0x3E79}, {0x3E8F, 0x3EC9},
    };
    const u16 trap = image_built().return_trap;
    u64 native = 0, interpreted = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.entry);
        auto t = machine(image_built().bytes, true), i = machine(image_built().bytes, false);
        ASSERT_TRUE(t && i);
        for (gb_context* c : {t.get(), i.get()}) {
            entry_state(c);
            put_descriptor(c, 0x1234);
            if (r.entry == 0x3AA6) c->hl = 0x4000;
            c->hram[0] = 0xC9;  // the sprite DMA routine game mode 0 calls: a lone RET
            kit::bus_write(c, guest::game_mode, 0);
            c->io[0x80] = 0x01;  // IE: vertical blank
            c->ime = 1;
            c->sp = 0xC100;
            kit::bus_write(c, 0xC0FF, trap >> 8);
            kit::bus_write(c, 0xC0FE, trap & 0xFF);
            c->sp = 0xC0FE;
            c->pc = r.entry;
        }
        const kit::CountMark from = kit::mark(t.get());
        Lockstep both(t.get(), i.get());
        Lockstep::VblankSeen seen;
        const auto returned = [trap](const gb_context* c) { return c->pc == trap && c->sp == 0xC100; };
        // 0x3E8F's screen (04:619A), with no button pressed, waits out its
        // 0x300 frames.
        const uint64_t max_steps = r.entry == 0x3E8F ? 10000000 : 400000;
        const std::string d = r.inject ? both.until_raising_vblank(r.inject, false, returned, max_steps, seen)
                                       : both.until(returned, max_steps);
        ASSERT_EQ(d, "");
        EXPECT_EQ(seen.handler_runs > 0, r.inject != 0) << "the vertical-blank handler ran inside the loader";
        expect_banks(t.get(), kEntryBank, 1, 0);
        const kit::Counted counted = kit::since(from, t.get());
        const int own = kit::span_at(0, r.entry);
        ASSERT_GE(own, 0);
        EXPECT_GT(counted.native_in(gbrt_span_name(static_cast<u32>(own))), 0u);
        native += counted.native_total;
        interpreted += counted.interpreted;
    }
    const double share = native + interpreted ? static_cast<double>(native) / static_cast<double>(native + interpreted) : 0;
    std::printf("[ loaders ] %llu instructions native, %llu interpreted: native share %.4f\n",
                static_cast<unsigned long long>(native), static_cast<unsigned long long>(interpreted), share);
    RecordProperty("native_share", std::to_string(share));
    EXPECT_GT(share, 0.95);
}

// The boot from the cartridge entry to the title screen's return, in
// lockstep: the warm start, the hardware set-up and the sound driver, then
// the real 0x3E8F (font, tiles, maps, the title screen 04:619A with ROM bank
// 4 mapped), after which the boot goes on with bank 1, as 0x0ACC left it.
TEST_F(HomeBankGraphicsLoaders, BootLoadsTheTitleThroughTheRealLoader) {
    const std::vector<u8>& img = image_built().bytes;
    auto t = machine(img, true), i = machine(img, false);
    ASSERT_TRUE(t && i);
    ASSERT_EQ(t->pc, 0x0100);
    const kit::CountMark from = kit::mark(t.get());
    Lockstep both(t.get(), i.get());
    // The screen takes a new Start from its frame 0x78 on: pressed on both
    // machines once it has run 0x80 frames (as the calls of its
    // button-sequence check from 0x6204 count them), so taken in frame 0x81. Meanwhile
    // the font and the title's tiles stand in VRAM.
    u8 lines[2][2];
    kit::joypad_lines_of(0, lines[0]);
    kit::joypad_lines_of(0, lines[1]);
    t->joypad_source = lines[0];
    i->joypad_source = lines[1];
    bool title_ran = false, shown = false;
    int checks = 0;
    std::string d;
    for (uint64_t k = 0; k < 8000000 && d.empty() && t->pc != 0x0A23; ++k) {
        if (t->pc == 0x619A && !title_ran) {
            title_ran = true;
            EXPECT_EQ(t->rom_bank, 0x04);
        }
        if (title_ran && checks >= 0x80) {
            if (!shown) {
                shown = true;
                EXPECT_TRUE(holds(vram_of(t.get(), 0), 0x8C50, font()));
                EXPECT_TRUE(holds(vram_of(t.get(), 0), 0x9000, title_source(1)));
                EXPECT_TRUE(holds(vram_of(t.get(), 0), 0x9800, title_source(2), 0, 20)) << "the tile map's first row";
            }
            for (auto& l : lines) kit::joypad_lines_of(kit::kButtonStart, l);
        }
        const u16 before = t->pc;
        d = both.step();
        if (t->pc == 0x6224 && before == 0x6204) ++checks;
    }
    t->joypad_source = nullptr;
    i->joypad_source = nullptr;
    ASSERT_EQ(d, "");
    ASSERT_EQ(t->pc, 0x0A23);
    EXPECT_TRUE(title_ran);
    const gb_context* c = t.get();
    EXPECT_TRUE(shown);
    EXPECT_EQ(checks, 0x81) << "left on Start";
    EXPECT_EQ(kit::ram(c, guest::current_rom_bank), 0x01);
    EXPECT_EQ(c->rom_bank, 0x01);
    EXPECT_EQ(std::count(c->vram, c->vram + 0x2000, 0xAA), 0x2000) << "VRAM bank 0 as the screen's LCD-off left it";
    EXPECT_TRUE(holds(wram_of(c, 1), 0xCC1D, title_source(2)));
    EXPECT_TRUE(holds(wram_of(c, 1), 0xD005, title_source(3)));
    const kit::Counted counted = kit::since(from, t.get());
    EXPECT_GT(counted.native_in("load_title"), 0u);
    EXPECT_GT(counted.native_in("load_fixed_tile_block"), 0u);
    EXPECT_GT(counted.native_in("data_unpacker"), 0u);
    EXPECT_LT(counted.interpreted_share(), 0.01);
}

}  // namespace
