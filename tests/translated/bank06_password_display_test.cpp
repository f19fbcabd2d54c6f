// Bank 6's password display (guest/bank06/password_display.sm83), run
// translated and compared with the interpreter: the five codes drawn as
// blocks of 2 x 3 tile numbers and attributes from the two glyph tables,
// the blank columns between them, the blank tile cleared in VRAM, the rows
// requested from the vertical blank; a code above 4 reading past its table;
// the buffers in the WRAM bank selected; the string routine alone with one
// code; and a redraw in lockstep.
//
// The image is the home-bank one with both glyph tables at 06:497A.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

constexpr u16 kDisplay = 0x49B6, kGlyphs = 0x4A05;
const u16 kEntry = kit::guest_addr("password_entry");
const u16 kRowsPending = kit::guest_addr("password_rows_pending");
const u16 kTiles = kit::guest_addr("password_tile_buffer");
const u16 kAttributes = kit::guest_addr("password_attribute_buffer");
const u16 kTablePointer = kit::guest_addr("glyph_table_pointer");
const u16 kValueBase = kit::guest_addr("glyph_value_base");
const u16 kTileTable = kit::guest_addr("password_glyph_tiles");
const u16 kAttributeTable = kit::guest_addr("password_glyph_attributes");
constexpr u8 kUntouched = 0x55;

// Table byte k (row k / 6) of each glyph table.
u8 tile_table_byte(int k) { return static_cast<u8>(0x10 + 3 * k); }
u8 attribute_table_byte(int k) { return static_cast<u8>(0x40 + 5 * k); }
// The bytes after the attribute table: the display routine's own first
// instructions (LD HL,0x8800; LD B,0x10; XOR A), read as code 5's attributes.
const std::array<u8, 6> kAfterTables = {0x21, 0x00, 0x88, 0x06, 0x10, 0xAF};

const kit::BuiltImage& image_built() {
    static const kit::BuiltImage img = [] {
        std::vector<u8> tiles, attributes;
        for (int k = 0; k < 30; ++k) {
            tiles.push_back(tile_table_byte(k));
            attributes.push_back(attribute_table_byte(k));
        }
        return builder().patch("password_glyph_tiles", tiles).patch("password_glyph_attributes", attributes).build();
    }();
    return img;
}

class Bank06PasswordDisplay : public kit::TranslatedTest {
protected:
    Bank06PasswordDisplay()
        : TranslatedTest(image_built(), {"draw_password_display", "draw_password_glyphs", "draw_password_glyph"}) {}
};

// Code 0x17: 6 x 0x17 = 0x8A past either table carries into the address's
// high byte: the tile pass reads 06:4A04 (RET; LD A,(HL+); PUSH HL; PUSH
// DE; PUSH BC; CALL), the attribute pass 06:4A22 (ADD A,L; LD L,A; LDH
// A,(0xD8); ADC A,0).
constexpr u8 kCarryCode = 0x17;
const std::array<u8, 6> kCarryTiles = {0xC9, 0x2A, 0xE5, 0xD5, 0xC5, 0xCD};
const std::array<u8, 6> kCarryAttributes = {0x85, 0x6F, 0xF0, 0xD8, 0xCE, 0x00};

// Byte j (0-5) of code v's block in the tile and the attribute pass: its
// table row, or past the tables for a code above 4.
u8 glyph_tile(int v, int j) {
    if (v == kCarryCode) return static_cast<u8>(kCarryTiles[static_cast<size_t>(j)] + 0x81);
    return static_cast<u8>((v < 5 ? tile_table_byte(6 * v + j) : attribute_table_byte(6 * (v - 5) + j)) + 0x81);
}
u8 glyph_attribute(int v, int j) {
    if (v == kCarryCode) return kCarryAttributes[static_cast<size_t>(j)];
    return v < 5 ? attribute_table_byte(6 * v + j) : kAfterTables[static_cast<size_t>(j)];
}

struct DisplayRow {
    const char* name;
    std::array<u8, 5> codes;
    u8 wram_bank;
};
const DisplayRow kDisplayRows[] = {
    {"codes 0-4", {0, 1, 2, 3, 4}, 1},
    {"codes 4-0", {4, 3, 2, 1, 0}, 1},
    {"code 5 reads past the tables", {5, 0, 0, 2, 2}, 1},
    {"code 0x17: the row address carries into its high byte", {0, kCarryCode, 4, 4, 1}, 1},
    {"WRAM bank 3 selected: the buffers there", {1, 1, 3, 3, 0}, 3},
};

// ROM bank 6, the LCD off, WRAM bank `bank` selected; the codes; the
// buffers (both banks), tile 0x80 and its neighbours kUntouched; rows
// pending 0 and the glyph arguments something else.
void display_state(gb_context* c, const DisplayRow& r) {
    kit::map_rom_bank(c, 6);
    kit::bus_write(c, 0xFF40, 0x00);
    kit::select_vram_bank(c, 0);
    for (u32 a = 0x87F0; a < 0x8820; ++a) c->vram[a - 0x8000] = kUntouched;
    for (int bank : {1, 3}) {
        for (int k = 0; k < 44; ++k) {
            kit::set_ram(c, static_cast<u16>(kTiles - 1 + k), kUntouched, bank);
            kit::set_ram(c, static_cast<u16>(kAttributes - 1 + k), kUntouched, bank);
        }
        for (int i = 0; i < 5; ++i) kit::set_ram(c, static_cast<u16>(kEntry + i), r.codes[static_cast<size_t>(i)], bank);
        kit::set_ram(c, kRowsPending, 0, bank);
    }
    kit::map_wram_bank(c, r.wram_bank);
    kit::set_ram(c, kValueBase, 0x77);
    kit::set_ram16(c, kTablePointer, 0x1234);
}

// Both buffers of the bank drawn: code i's block at columns 3i and 3i + 1
// of rows 0-2 (row stride 14), the blank tile 0x80 and attribute 0 at
// columns 2, 5, 8 and 11; the byte before and after each buffer and the
// other bank's buffers untouched.
void expect_drawn(gb_context* t, const DisplayRow& r) {
    const int other = r.wram_bank == 1 ? 3 : 1;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 14; ++col) {
            const int i = col / 3, j = col % 3;
            const u16 off = static_cast<u16>(14 * row + col);
            const int v = r.codes[static_cast<size_t>(i)];
            const u8 tile = j == 2 ? 0x80 : glyph_tile(v, 2 * row + j);
            const u8 attribute = j == 2 ? 0x00 : glyph_attribute(v, 2 * row + j);
            ASSERT_EQ(kit::ram(t, static_cast<u16>(kTiles + off), r.wram_bank), tile) << "tile row " << row << " column " << col;
            ASSERT_EQ(kit::ram(t, static_cast<u16>(kAttributes + off), r.wram_bank), attribute)
                << "attribute row " << row << " column " << col;
            ASSERT_EQ(kit::ram(t, static_cast<u16>(kTiles + off), other), kUntouched);
        }
    for (u16 at : {static_cast<u16>(kTiles - 1), static_cast<u16>(kTiles + 42), static_cast<u16>(kAttributes - 1),
                   static_cast<u16>(kAttributes + 42)})
        EXPECT_EQ(kit::ram(t, at, r.wram_bank), kUntouched) << std::hex << at;
}

// The whole display: the buffers; tile 0x80 (0x8800-0x880F) cleared and
// its neighbours kept; rows pending 3; A = 3, B = 0, HL = 0xDEE6, DE =
// 0xD9B8, glyph_value_base 0, the pointer at the attribute table.
TEST_F(Bank06PasswordDisplay, DisplayDrawsEveryCodeAsItsBlockAndRequestsTheRows) {
    std::vector<kit::Case> cases;
    for (const DisplayRow& r : kDisplayRows)
        cases.push_back({r.name, kDisplay, [r](gb_context* c) { display_state(c, r); },
                         [r](gb_context* t) {
                             expect_drawn(t, r);
                             for (u32 a = 0x87F0; a < 0x8820; ++a)
                                 ASSERT_EQ(kit::vram(t, 0, static_cast<u16>(a)), a >= 0x8800 && a < 0x8810 ? 0 : kUntouched)
                                     << std::hex << a;
                             EXPECT_EQ(kit::ram(t, kRowsPending, r.wram_bank), 3);
                             EXPECT_EQ(t->a, 3);
                             EXPECT_EQ(t->b, 0);
                             EXPECT_EQ(t->hl, 0xDEE6);
                             EXPECT_EQ(t->de, 0xD9B8);
                             EXPECT_EQ(kit::ram(t, kValueBase), 0);
                             EXPECT_EQ(kit::ram16(t, kTablePointer), kAttributeTable);
                         },
                         {"draw_password_display", "draw_password_glyphs", "draw_password_glyph"}});
    kit::run_cases(image_built(), cases, kit::from_rom_bank(6));
}

// The string routine alone with B = 1 (code 2 at the buffer's second
// block): that block only, rows pending 3 all the same; HL past the code,
// DE three columns on, B = 0, A = 3.
TEST_F(Bank06PasswordDisplay, OneCodeStillRequestsAllRows) {
    kit::RoutineCall call;
    call.entry = kGlyphs;
    call.spans = {"draw_password_glyphs", "draw_password_glyph"};
    call.setup = [](gb_context* c) {
        display_state(c, kDisplayRows[0]);
        kit::set_ram(c, kValueBase, 0x81);
        kit::set_ram16(c, kTablePointer, kTileTable);
        c->hl = static_cast<u16>(kEntry + 2);
        c->de = static_cast<u16>(kTiles + 3);
        c->b = 1;
    };
    kit::run_checked(image_built(), call, [](gb_context* t) {
        for (int off = -1; off < 43; ++off) {
            const int row = off / 14, col = off % 14;
            const bool block = off >= 0 && off < 42 && (col == 3 || col == 4);
            const u8 want = block ? glyph_tile(2, 2 * row + col - 3) : kUntouched;
            ASSERT_EQ(kit::ram(t, static_cast<u16>(kTiles + off)), want) << off;
        }
        EXPECT_EQ(kit::ram(t, kRowsPending), 3);
        EXPECT_EQ(t->hl, kEntry + 3);
        EXPECT_EQ(t->de, kTiles + 6);
        EXPECT_EQ(t->b, 0);
        EXPECT_EQ(t->a, 3);
    });
}

// A redraw one instruction at a time against the interpreter.
TEST_F(Bank06PasswordDisplay, RedrawInLockstep) {
    const DisplayRow& r = kDisplayRows[1];
    kit::RoutineCall call;
    call.entry = kDisplay;
    call.spans = {"draw_password_display", "draw_password_glyphs", "draw_password_glyph"};
    call.setup = [r](gb_context* c) { display_state(c, r); };
    kit::run_routine_lockstep(image_built(), call, [r](gb_context* t) { expect_drawn(t, r); });
}

}  // namespace
