// Bank 6's four routines inside its data (guest/bank06/data_area_routines.sm83):
// the status-bar tile upload 06:48BC, the colour fade step 06:4CA2, the
// frame attribute copy 06:4D39 and the text-variant pointer 06:6DBC, run
// translated and compared with the interpreter, their outcomes checked row
// by row; which bank-6 pcs reach them and which, in the data around them, go
// to the interpreter; and all four in lockstep, with a vertical blank inside
// the attribute copy and inside the fade loop.
//
// The image is the home-bank one (which holds the frame shapes at 0x16B9 and
// the attribute rows at 08:56F0, and bank 6's palette fade step 06:4C8A,
// which calls 06:4CA2 once per colour) with a
// 96-byte pattern in status_bar_tile_data, three text addresses in
// text_variant_pointer_table, a few data bytes around the routines, and the
// far-call driver of 06:48BC in bank 0x3B (fixtures/bank06_data_drivers.sm83).
// The other real callers run in their own tests: the actor staging 0x155C
// (home_bank_actor_test) and the message screen 0x3618
// (home_bank_graphics_loaders_test).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "support/guest_flags.h"
#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/routine_lockstep.h"
#include "support/translated_harness.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

using kit::set_flags;
using kit::flags_of;

constexpr u8 kDriverBank = 0x3B;
constexpr u16 kUploadDriver = 0x4000;
constexpr u16 kUpload = 0x48BC, kFade = 0x4CA2, kAttributes = 0x4D39, kTextPointer = 0x6DBC;
constexpr u16 kFadeLoop = 0x4C8A, kFadeLoopEnd = 0x4D29;  // bank 6's fade step and its frame wait

const u16 kSourcePointer = kit::guest_addr("fade_source_pointer");
const u16 kGreenScratch = kit::guest_addr("fade_component_scratch");
const u16 kRedScratch = kit::guest_addr("fade_red_scratch");
const u16 kShapeIndex = kit::guest_addr("frame_shape_index");
const u16 kMirrorFlag = kit::guest_addr("frame_mirror_flag");
const u16 kAttributeBuffer = kit::guest_addr("frame_attribute_buffer");
const u16 kRowsLeft = kit::guest_addr("frame_rows_left");
const u16 kColumns = kit::guest_addr("frame_columns");
constexpr u16 kVbk = 0xFF4F, kSvbk = 0xFF70;

// status_bar_tile_data: 96 distinct bytes.
u8 tile_pattern(int k) { return static_cast<u8>(0x3C ^ (5 * k)); }
// The three bank-5 text addresses of text_variant_pointer_table.
constexpr u16 kTexts[3] = {0x5123, 0x5456, 0x5789};
constexpr u8 kUntouched = 0x55;  // VRAM and buffers before a call

const kit::BuiltImage& image_built() {
    static const kit::BuiltImage img = [] {
        std::vector<u8> tiles, table;
        for (int k = 0; k < 96; ++k) tiles.push_back(tile_pattern(k));
        for (u16 t : kTexts) table.insert(table.end(), {static_cast<u8>(t & 0xFF), static_cast<u8>(t >> 8)});
        return builder()
            .stand_ins({kit::fixture("bank06_data_drivers.sm83")})
            .patch("status_bar_tile_data", tiles)
            .patch("text_variant_pointer_table", table)
            .patch_at(6, 0x4000, {0x08, 0x34, 0xC2}, "a scene header's first bytes")
            .patch_at(6, 0x4566, {0xD3}, "an undefined opcode in the tile data")
            .patch_at(6, 0x4E70, {0x3C}, "a byte of the data after the palette upload")
            .patch_at(6, 0x4EFD, {0x40}, "a table byte that reads as LD B,B")
            .patch_at(6, 0x4F31, {0x21, 0x99, 0x88}, "table bytes")
            .patch_at(6, 0x4F70, {0x05}, "a table byte")
            .patch_at(6, 0x4FDD, {0x40}, "a table byte that reads as LD B,B")
            .patch_at(6, 0x5040, {0xAF}, "a table byte")
            .build();
    }();
    return img;
}

class Bank06DataArea : public kit::TranslatedTest {
protected:
    Bank06DataArea()
        : TranslatedTest(image_built(), {"upload_status_bar_tiles", "fade_palette_color", "copy_frame_attributes",
                                         "text_variant_pointer"}) {}
};

void set_vram(gb_context* c, int bank, u16 a, u8 v) { c->vram[bank * 0x2000 + (a - 0x8000)] = v; }

// ------------------------------------------------------ status-bar tiles

// The six map cells and their tile numbers, in the order they are written.
struct Cell {
    u16 at;
    u8 tile;
};
constexpr Cell kCells[6] = {{0x9E00, 0x7A}, {0x9E01, 0x7B}, {0x9E02, 0x7C}, {0x9E10, 0x7D}, {0x9E2F, 0x7E}, {0x9E30, 0x7F}};

struct UploadRow {
    const char* name;
    u8 shadow, vbk;  // vram_bank_shadow and VBK at entry
    u8 flags;
};
const UploadRow kUploadRows[] = {
    {"shadow 0, VBK 0", 0, 0, 0x00},
    {"shadow 1, VBK 1: the cells go to the attribute map", 1, 1, 0xF0},
    {"shadow 0, VBK 1: both back to 0", 0, 1, 0xA0},
    {"shadow 1, VBK 0: both back to 1", 1, 0, 0x50},
};

// LCD off, VRAM from 0x9780 of both banks at kUntouched, the banks and
// flags of the row, BC = 0x1234.
void upload_state(gb_context* c, const UploadRow& r) {
    kit::bus_write(c, 0xFF40, 0x00);
    for (int bank = 0; bank < 2; ++bank)
        for (u32 a = 0x9780; a < 0xA000; ++a) set_vram(c, bank, static_cast<u16>(a), kUntouched);
    kit::set_ram(c, guest::vram_bank_shadow, r.shadow);
    kit::bus_write(c, kVbk, r.vbk);
    c->bc = 0x1234;
    set_flags(c, r.flags);
}

// The tiles in VRAM bank 1 0x97A0-0x97FF and nowhere else; the cells in the
// bank the shadow named; VBK and the shadow both at the shadow's value.
void expect_uploaded(gb_context* t, const UploadRow& r) {
    for (int k = 0; k < 96; ++k) {
        const u16 a = static_cast<u16>(0x97A0 + k);
        ASSERT_EQ(kit::vram(t, 1, a), tile_pattern(k)) << "tile byte " << k;
        ASSERT_EQ(kit::vram(t, 0, a), kUntouched) << "VRAM bank 0 at " << std::hex << a;
    }
    EXPECT_EQ(kit::vram(t, 1, 0x979F), kUntouched);
    EXPECT_EQ(kit::vram(t, 1, 0x9800), kUntouched) << "the copy stops at 0x97FF";
    for (const Cell& cell : kCells) {
        EXPECT_EQ(kit::vram(t, r.shadow, cell.at), cell.tile) << std::hex << cell.at;
        EXPECT_EQ(kit::vram(t, 1 - r.shadow, cell.at), kUntouched) << std::hex << cell.at << " in the other bank";
    }
    for (u16 a : {0x9DFF, 0x9E03, 0x9E0F, 0x9E11, 0x9E2E, 0x9E31})
        for (int bank = 0; bank < 2; ++bank) EXPECT_EQ(kit::vram(t, bank, a), kUntouched) << std::hex << a;
    EXPECT_EQ(kit::ram(t, guest::vram_bank_shadow), r.shadow);
    EXPECT_EQ(kit::io_register(t, kVbk) & 1, r.shadow) << "VBK back at the shadow's value";
}

// Entered at 06:48BC with bank 6 mapped: the registers the routine leaves,
// the flags of entry at its RET.
TEST_F(Bank06DataArea, StatusBarUploadCopiesTheTilesAndWritesTheCellsInTheShadowsBank) {
    std::vector<kit::Case> cases;
    for (const UploadRow& r : kUploadRows)
        cases.push_back({r.name, kUpload, [r](gb_context* c) { upload_state(c, r); },
                         [r](gb_context* t) {
                             expect_uploaded(t, r);
                             EXPECT_EQ(t->a, 0x7F);
                             EXPECT_EQ(t->b, 0x00);
                             EXPECT_EQ(t->c, 0x34);
                             EXPECT_EQ(t->de, 0x9800);
                             EXPECT_EQ(t->hl, kUpload);
                             EXPECT_EQ(flags_of(t), r.flags) << "the flags of entry";
                         },
                         {"upload_status_bar_tiles"}});
    kit::run_cases(image_built(), cases, kit::from_rom_bank(6));
}

// Through the inline far call game mode 3's set-up makes (from a driver in
// bank 0x3B): the same outcome, the caller's bank mapped again, A = that
// bank and the caller's flags.
TEST_F(Bank06DataArea, StatusBarUploadThroughTheFarCall) {
    std::vector<kit::Case> cases;
    for (const UploadRow& r : kUploadRows)
        cases.push_back({r.name, kUploadDriver, [r](gb_context* c) { upload_state(c, r); },
                         [r](gb_context* t) {
                             expect_uploaded(t, r);
                             EXPECT_EQ(t->a, kDriverBank);
                             EXPECT_EQ(flags_of(t), r.flags);
                             EXPECT_EQ(kit::ram(t, guest::current_rom_bank), kDriverBank);
                         },
                         {"upload_status_bar_tiles", "far_call"}, 0.05});
    kit::run_cases(image_built(), cases, kit::from_rom_bank(kDriverBank));
}

// ------------------------------------------------------------ colour fade

struct FadeRow {
    const char* name;
    u16 source;
    u8 step;  // D
    u16 want;
};
// Colour words: red bits 0-4, green 5-9, blue 10-14.
constexpr u16 rgb(int r, int g, int b) { return static_cast<u16>(r | g << 5 | b << 10); }
const FadeRow kFadeRows[] = {
    {"D 0 copies the word, bit 15 included", 0x8123, 0x00, 0x8123},
    {"D 0 copies 0xFFFF", 0xFFFF, 0x00, 0xFFFF},
    {"D 0x1F whitens black", 0x0000, 0x1F, 0x7FFF},
    {"D 0x7F whitens", 0x1234, 0x7F, 0x7FFF},
    {"D 0xE1 blackens white", 0x7FFF, 0xE1, 0x0000},
    {"D 0x80 blackens white", 0x7FFF, 0x80, 0x0000},
    {"red reaches exactly 31, green 30", rgb(21, 20, 5), 0x0A, rgb(31, 30, 15)},
    {"green reaches exactly 31, blue 30", rgb(5, 21, 20), 0x0A, rgb(15, 31, 30)},
    {"blue reaches exactly 31, red 30", rgb(20, 5, 21), 0x0A, rgb(30, 15, 31)},
    {"red at 256 - D", rgb(10, 11, 9), 0xF6, rgb(0, 1, 0)},
    {"green at 256 - D", rgb(9, 10, 11), 0xF6, rgb(0, 0, 1)},
    {"blue at 256 - D", rgb(11, 9, 10), 0xF6, rgb(1, 0, 0)},
    {"bit 15 dropped when D is not 0", static_cast<u16>(0x8000 | rgb(1, 2, 3)), 0x01, rgb(2, 3, 4)},
    {"white stays white with D 1", 0x7FFF, 0x01, 0x7FFF},
    {"black stays black with D 0xFF", 0x0000, 0xFF, 0x0000},
    {"a step up inside the range", rgb(3, 17, 25), 0x04, rgb(7, 21, 29)},
    {"a step down inside the range", rgb(3, 17, 25), 0xFC, rgb(0, 13, 21)},
};

constexpr u16 kSource = 0xD020, kDestination = 0xD0E0;
constexpr u8 kScratchBefore = 0xAA;

// WRAM bank 2 mapped, the source word at 0xD020 (0x5A5A after it), the
// destination words at 0xD0E0 0xEEEE, the scratch bytes kScratchBefore, D
// the step, E = 0x37, HL the destination.
void fade_state(gb_context* c, u16 source, u8 step) {
    kit::map_wram_bank(c, 2);
    kit::set_ram16(c, kSourcePointer, kSource);
    kit::set_ram16(c, kSource, source, 2);
    kit::set_ram16(c, kSource + 2, 0x5A5A, 2);
    kit::set_ram16(c, kDestination, 0xEEEE, 2);
    kit::set_ram16(c, kDestination + 2, 0xEEEE, 2);
    kit::set_ram(c, kRedScratch, kScratchBefore);
    kit::set_ram(c, kGreenScratch, kScratchBefore);
    c->d = step;
    c->e = 0x37;
    c->hl = kDestination;
    set_flags(c, 0x70);
}

// One colour, entered at 06:4CA2 with WRAM bank 2 mapped: the destination
// word, both pointers moved on by 2, the scratch bytes (kept when D is 0),
// D and E kept, the registers and flags the two paths leave.
TEST_F(Bank06DataArea, FadeStepMovesEachComponentByTheStepWithinTheRange) {
    std::vector<kit::Case> cases;
    for (const FadeRow& r : kFadeRows)
        cases.push_back({r.name, kFade, [r](gb_context* c) { fade_state(c, r.source, r.step); },
                         [r](gb_context* t) {
                             EXPECT_EQ(kit::ram16(t, kDestination, 2), r.want);
                             EXPECT_EQ(kit::ram16(t, kDestination + 2, 2), 0xEEEE);
                             EXPECT_EQ(kit::ram16(t, kSource, 2), r.source) << "the source is only read";
                             EXPECT_EQ(t->hl, kDestination + 2);
                             EXPECT_EQ(kit::ram16(t, kSourcePointer), kSource + 2);
                             EXPECT_EQ(t->d, r.step);
                             EXPECT_EQ(t->e, 0x37);
                             EXPECT_EQ(t->b, r.want >> 8);
                             EXPECT_EQ(t->a, r.want >> 8);
                             if (r.step == 0) {
                                 EXPECT_EQ(kit::ram(t, kRedScratch), kScratchBefore);
                                 EXPECT_EQ(kit::ram(t, kGreenScratch), kScratchBefore);
                                 EXPECT_EQ(t->c, r.want & 0xFF);
                                 EXPECT_EQ(flags_of(t), 0xC0) << "Z and N of the compare with D";
                             } else {
                                 EXPECT_EQ(kit::ram(t, kRedScratch), r.want & 0x1F);
                                 EXPECT_EQ(kit::ram(t, kGreenScratch), r.want >> 5 & 0x1F);
                                 EXPECT_EQ(t->c, r.want & 0x1F) << "the faded red";
                                 EXPECT_EQ(flags_of(t), (r.want & 0xFF) == 0 ? 0x80 : 0x00) << "the flags of the last OR";
                             }
                             EXPECT_EQ(t->wram_bank, 2);
                         },
                         {"fade_palette_color"}});
    kit::run_cases(image_built(), cases, kit::from_rom_bank(6));
}

// A component that reaches exactly 31 is clamped as one that goes past 31
// is (only a sum below 0x1F is kept as it is): the two calls take the same
// path, so the same cycles, channel by channel.
TEST_F(Bank06DataArea, FadeClampsAComponentAtExactly31AsOneAboveIt) {
    for (int channel = 0; channel < 3; ++channel) {
        SCOPED_TRACE(channel);
        u64 cycles[2] = {0, 0};
        for (int k = 0; k < 2; ++k) {
            const u16 source = static_cast<u16>((k == 0 ? 21 : 25) << (5 * channel));  // + 10: 31, or 35
            kit::Case c{"a component at or above 31", kFade,
                        [source](gb_context* ctx) {
                            kit::map_rom_bank(ctx, 6);
                            fade_state(ctx, source, 0x0A);
                        },
                        [channel](gb_context* t) {
                            EXPECT_EQ(kit::ram16(t, kDestination, 2), static_cast<u16>(rgb(10, 10, 10) | 31 << (5 * channel)));
                        },
                        {"fade_palette_color"}};
            cycles[k] = kit::run_checked(image_built(), kit::call_of(c), c.check).cycles;
        }
        EXPECT_NE(cycles[0], 0u);
        EXPECT_EQ(cycles[0], cycles[1]);
    }
}

// A component moved by a signed step and held to 0-31.
int faded_component(int v, u8 step) { return step & 0x80 ? std::max(0, v - (256 - step)) : std::min(31, v + step); }
u16 faded(u16 w, u8 step) {
    if (step == 0) return w;
    return rgb(faded_component(w & 0x1F, step), faded_component(w >> 5 & 0x1F, step), faded_component(w >> 10 & 0x1F, step));
}
u16 palette_colour(int n) { return static_cast<u16>((n * 0x2F5B + 0x1234) & 0xFFFF); }

// ------------------------------------------------------- attribute copy

struct AttributeRow {
    const char* name;
    u16 frame;       // HL
    u8 shape;        // frame_shape_index
    u8 select;       // actor_buffer_select
    u8 mirror;       // frame_mirror_flag
    u8 shadow, svbk; // WRAM bank shadow and register at entry
    // What the row reads: the address of the attribute row copied (ROM
    // bank 8, or the home bank where 16 x id + 0x56F0 passes 0xFFFF), the
    // shape entry, the half written and whether rows are reversed.
    u16 source;
    u8 rows, columns;
    u16 half;
    bool mirrored;
};
const u16 kAttributeTable = kit::guest_addr("frame_attribute_table");
u16 row_of(u16 frame) { return static_cast<u16>(kAttributeTable + 16 * frame); }
const AttributeRow kAttributeRows[] = {
    {"2 x 3 plain at 0xD000", 0x0003, 1, 0x00, 0x00, 1, 1, row_of(0x0003), 2, 3, 0x00, false},
    {"2 x 3 mirrored (flag 1)", 0x0003, 1, 0x00, 0x01, 1, 1, row_of(0x0003), 2, 3, 0x00, true},
    {"mirror flag 0x20", 0x0004, 1, 0x00, 0x20, 1, 1, row_of(0x0004), 2, 3, 0x00, true},
    {"mirror flag 0xFF", 0x0004, 1, 0x00, 0xFF, 1, 1, row_of(0x0004), 2, 3, 0x00, true},
    {"select 1 writes at 0xD010", 0x0006, 1, 0x01, 0x00, 1, 1, row_of(0x0006), 2, 3, 0x10, false},
    {"select 0xFF writes at 0xD010, mirrored", 0x0006, 1, 0xFF, 0x01, 1, 1, row_of(0x0006), 2, 3, 0x10, true},
    {"4 x 4 fills a half", 0x0002, 0, 0x00, 0x00, 1, 1, row_of(0x0002), 4, 4, 0x00, false},
    {"4 x 4 mirrored", 0x0002, 0, 0x01, 0x01, 1, 1, row_of(0x0002), 4, 4, 0x10, true},
    {"3 x 5 mirrored", 0x0010, 2, 0x01, 0x01, 1, 1, row_of(0x0010), 3, 5, 0x10, true},
    {"frame id 0x1000 wraps to 0", 0x1000, 0, 0x00, 0x00, 1, 1, row_of(0x0000), 4, 4, 0x00, false},
    {"frame id 0x1005 wraps to 5", 0x1005, 2, 0x00, 0x01, 1, 1, row_of(0x0005), 3, 5, 0x00, true},
    {"shape index 0x81 reads index 1", 0x0007, 0x81, 0x00, 0x00, 1, 1, row_of(0x0007), 2, 3, 0x00, false},
    {"WRAM bank 3 at entry comes back", 0x0003, 1, 0x00, 0x01, 3, 3, row_of(0x0003), 2, 3, 0x00, true},
    {"shadow 5 with SVBK 1: both 5 afterwards", 0x0003, 1, 0x01, 0x00, 5, 1, row_of(0x0003), 2, 3, 0x10, false},
    // 16 x 0x0A91 + 0x56F0 = 0x10000: the row at home 0x0000, and the carry
    // out of that sum does not reach the doubled shape index.
    {"frame id 0x0A91: source 0x0000, shape index 1", 0x0A91, 1, 0x00, 0x00, 1, 1, 0x0000, 2, 3, 0x00, false},
};
constexpr u8 kNoAttribute = 0xEE;

void attribute_state(gb_context* c, const AttributeRow& r) {
    for (u16 a = kAttributeBuffer; a < kAttributeBuffer + 0x20; ++a) kit::set_ram(c, a, kNoAttribute, 2);
    kit::set_ram(c, kShapeIndex, r.shape);
    kit::set_ram(c, guest::actor_buffer_select, r.select);
    kit::set_ram(c, kMirrorFlag, r.mirror);
    kit::set_ram(c, kRowsLeft, 0x77);
    kit::set_ram(c, kColumns, 0x77);
    kit::set_ram(c, guest::wram_bank_shadow, r.shadow);
    kit::bus_write(c, kSvbk, r.svbk);
    c->hl = r.frame;
    c->bc = 0x1234;
    c->de = 0x5678;
    c->a = 0x99;
    set_flags(c, 0x60);
}

// The half the row names holds its frame's attribute bytes, every row
// reversed when mirrored; every other byte of the buffer is as it was.
void expect_attribute_bytes(gb_context* t, const AttributeRow& r) {
    const u16 half = static_cast<u16>(kAttributeBuffer + r.half);
    for (int k = 0; k < 0x20; ++k) {
        const u16 a = static_cast<u16>(kAttributeBuffer + k);
        const int n = a - half, i = n / r.columns, j = n % r.columns;
        const bool written = n >= 0 && n < r.rows * r.columns;
        const int from = i * r.columns + (r.mirrored ? r.columns - 1 - j : j);
        const u8 want = !written           ? kNoAttribute
                        : r.source < 0x4000 ? image_built().bytes[static_cast<size_t>(r.source + from)]
                                            : frame_attribute_byte(static_cast<u16>((r.source - kAttributeTable) / 16), from);
        EXPECT_EQ(kit::ram(t, a, 2), want) << "byte " << std::hex << a;
    }
}

// Entered at 06:4D39 with bank 6 mapped (BC = 0x1234): the bytes, the
// registers and work bytes it leaves, and the WRAM bank the shadow named at entry selected
// again (SVBK 0 is bank 1), shadow first.
TEST_F(Bank06DataArea, AttributeCopyWritesTheFrameRowsPlainOrMirroredIntoTheSelectedHalf) {
    std::vector<kit::Case> cases;
    for (const AttributeRow& r : kAttributeRows)
        cases.push_back({r.name, kAttributes, [r](gb_context* c) { attribute_state(c, r); },
                         [r](gb_context* t) {
                             expect_attribute_bytes(t, r);
                             EXPECT_EQ(t->hl, r.frame) << "the frame id again";
                             EXPECT_EQ(t->de, kAttributeBuffer + r.half + r.rows * r.columns);
                             // The mirrored copy sets B = 0 for its row steps;
                             // the plain one leaves B alone.
                             EXPECT_EQ(t->b, r.mirrored ? 0x00 : 0x12);
                             EXPECT_EQ(t->c, r.mirrored ? 2 * r.columns : 0);
                             EXPECT_EQ(kit::ram(t, kRowsLeft), 0);
                             EXPECT_EQ(kit::ram(t, kColumns), r.columns);
                             EXPECT_EQ(t->a, r.shadow) << "the saved shadow, popped with the flags";
                             EXPECT_EQ(flags_of(t), 0x60);
                             EXPECT_EQ(kit::ram(t, guest::wram_bank_shadow), r.shadow);
                             EXPECT_EQ(kit::io_register(t, kSvbk) & 7, r.shadow);
                             EXPECT_EQ(t->wram_bank, r.shadow ? r.shadow : 1);
                         },
                         {"copy_frame_attributes", "far_copy_1958"}});
    kit::run_cases(image_built(), cases, kit::from_rom_bank(6));
}

// --------------------------------------------------- text-variant pointer

// DE = the table entry of text_variant_index, HL on its high byte, A = E;
// index 3 has no range test and reads the routine's first bytes as the
// address.
TEST_F(Bank06DataArea, TextVariantPointerReturnsTheEntryOfTheIndex) {
    std::vector<kit::Case> cases;
    for (u8 index = 0; index < 4; ++index)
        cases.push_back({"an index", kTextPointer,
                         [index](gb_context* c) {
                             kit::set_ram(c, guest::text_variant_index, index);
                             c->bc = 0x1234;
                         },
                         [index](gb_context* t) {
                             SCOPED_TRACE(index);
                             const u16 want = index < 3 ? kTexts[index] : kit::bus_read16(t, kTextPointer);
                             EXPECT_EQ(t->de, want);
                             EXPECT_EQ(t->hl, 0x6DB7 + 2 * index);
                             EXPECT_EQ(t->a, want & 0xFF);
                             EXPECT_EQ(t->bc, 0x1234);
                         },
                         {"text_variant_pointer"}});
    kit::run_cases(image_built(), cases, kit::from_rom_bank(6));
}

// ------------------------------------------------------------- dispatch

// One instruction from each pc with bank 6 mapped, on the translated machine
// and on the all-interpreted one, which must agree: the routine starts (also
// 06:48BC, which has a case but no stub of the original's own) run natively;
// the operand byte 06:48BD and the data bytes around the routines (scene
// headers, an undefined opcode, the table areas and their LD B,B decodes)
// run in the interpreter.
TEST_F(Bank06DataArea, RoutineStartsReachTheRegionAndTheDataAroundThemTheInterpreter) {
    struct Row {
        u16 pc;
        const char* span;  // nullptr: the interpreter
    };
    const Row rows[] = {
        {kUpload, "upload_status_bar_tiles"}, {kFade, "fade_palette_color"}, {kAttributes, "copy_frame_attributes"},
        {kTextPointer, "text_variant_pointer"}, {0x4D7E, "copy_frame_attributes"}, {0x4D99, "copy_frame_attributes"},
        {0x48BD, nullptr}, {0x4000, nullptr}, {0x4566, nullptr}, {0x4E70, nullptr}, {0x4EFD, nullptr},
        {0x4F31, nullptr}, {0x4F70, nullptr}, {0x4FDD, nullptr}, {0x5040, nullptr}, {0x4CA1, nullptr},
        {0x4DAB, "copy_frame_attributes"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.pc);
        auto t = machine(image_built().bytes, true), i = machine(image_built().bytes, false);
        ASSERT_TRUE(t && i);
        for (gb_context* c : {t.get(), i.get()}) {
            kit::map_rom_bank(c, 6);
            kit::map_wram_bank(c, 2);
            c->hl = 0xD0E0;
            c->de = 0x0102;
            c->sp = 0xC100;
            c->pc = r.pc;
        }
        const kit::CountMark from = kit::mark(t.get());
        translated_harness::step(t.get());
        translated_harness::step(i.get());
        EXPECT_EQ(translated_harness::difference(t.get(), i.get()), "");
        const kit::Counted counted = kit::since(from, t.get());
        if (r.span) {
            EXPECT_EQ(counted.native_in(r.span), 1u);
            EXPECT_EQ(counted.interpreted, 0u);
        } else {
            EXPECT_EQ(counted.native_total, 0u);
            EXPECT_EQ(counted.interpreted, 1u);
        }
    }
}

// ------------------------------------------------------------- lockstep

// The counts of every run of the scenario below, together.
struct Share {
    u64 native = 0, interpreted = 0;
    void add(const kit::Counted& c) {
        native += c.native_total;
        interpreted += c.interpreted;
    }
};

// A call entered as the harness enters it, IME on and the vertical blank
// enabled, game mode 0 with a lone RET as its sprite DMA.
void enter_with_interrupts(gb_context* c, const kit::RoutineCall& call) {
    kit::enter(c, call, image_built().return_trap);
    c->hram[0] = 0xC9;
    kit::bus_write(c, guest::game_mode, 0);
    c->io[0x80] = 0x01;
    c->ime = 1;
}

// Both machines from the call, in lockstep up to `stop`, the vertical blank
// raised the first time the translated one is about to run `inject`.
struct InterruptedRun {
    std::string difference;
    kit::Lockstep::VblankSeen seen;
    kit::Counted counted;
    test_image::context_ptr t, i;
};
InterruptedRun run_with_vblank(const kit::RoutineCall& call, u16 inject, const kit::Lockstep::Stop& stop, uint64_t max_steps) {
    InterruptedRun r;
    r.t = machine(image_built().bytes, true);
    r.i = machine(image_built().bytes, false);
    if (!r.t || !r.i) {
        r.difference = "no machine";
        return r;
    }
    kit::BreakpointOn breakpoint;
    enter_with_interrupts(r.t.get(), call);
    enter_with_interrupts(r.i.get(), call);
    const kit::CountMark from = kit::mark(r.t.get());
    kit::Lockstep both(r.t.get(), r.i.get());
    r.difference = both.until_raising_vblank(inject, false, stop, max_steps, r.seen);
    r.counted = kit::since(from, r.t.get());
    return r;
}

// The four routines one instruction at a time against the interpreter: the
// upload entered directly and through its far call, one colour, a mirrored
// and a plain attribute copy, the pointer; then the fade loop over the 96
// colours of WRAM bank 2 and an attribute copy, each with a vertical blank
// raised inside (the handler selects WRAM bank 2 itself and puts the bank
// back). The native share of all these runs is the kit's count.
TEST_F(Bank06DataArea, AllFourInLockstepWithVerticalBlanksInside) {
    Share share;
    const auto upload = [](const UploadRow& r, u8 bank) {
        return [r, bank](gb_context* c) {
            kit::map_rom_bank(c, bank);
            upload_state(c, r);
        };
    };
    const auto from_bank6 = [](const std::function<void(gb_context*)>& f) {
        return [f](gb_context* c) {
            kit::map_rom_bank(c, 6);
            f(c);
        };
    };
    {
        kit::RoutineCall call;
        call.entry = kUpload;
        call.setup = upload(kUploadRows[3], 6);
        call.spans = {"upload_status_bar_tiles"};
        share.add(kit::run_routine_lockstep(image_built(), call, [](gb_context* t) { expect_uploaded(t, kUploadRows[3]); }).counted);
        call.entry = kUploadDriver;
        call.setup = upload(kUploadRows[2], kDriverBank);
        call.spans = {"upload_status_bar_tiles", "far_call"};
        call.max_interpreted_share = 0.05;
        share.add(kit::run_routine_lockstep(image_built(), call, [](gb_context* t) { expect_uploaded(t, kUploadRows[2]); }).counted);
    }
    {
        const FadeRow& r = kFadeRows[6];
        kit::RoutineCall call;
        call.entry = kFade;
        call.setup = from_bank6([r](gb_context* c) { fade_state(c, r.source, r.step); });
        call.spans = {"fade_palette_color"};
        share.add(kit::run_routine_lockstep(image_built(), call, [r](gb_context* t) {
                      EXPECT_EQ(kit::ram16(t, kDestination, 2), r.want);
                  }).counted);
    }
    for (const AttributeRow* r : {&kAttributeRows[8], &kAttributeRows[4]}) {
        kit::RoutineCall call;
        call.entry = kAttributes;
        call.setup = from_bank6([r](gb_context* c) { attribute_state(c, *r); });
        call.spans = {"copy_frame_attributes", "far_copy_1958"};
        share.add(kit::run_routine_lockstep(image_built(), call, [r](gb_context* t) { expect_attribute_bytes(t, *r); }).counted);
    }
    {
        kit::RoutineCall call;
        call.entry = kTextPointer;
        call.setup = from_bank6([](gb_context* c) { kit::set_ram(c, guest::text_variant_index, 2); });
        call.spans = {"text_variant_pointer"};
        share.add(kit::run_routine_lockstep(image_built(), call, [](gb_context* t) { EXPECT_EQ(t->de, kTexts[2]); }).counted);
    }

    // The fade loop (bank 6's fade step 06:4C8A, E = 0x60 calls of 06:4CA2)
    // to its frame wait, a vertical blank raised the first time the given
    // pc of the fade step comes.
    struct LoopRow {
        u8 step;
        u16 inject;
    };
    const u16 trap = image_built().return_trap;
    for (const LoopRow& l : {LoopRow{0x05, 0x4CF6}, LoopRow{0xFB, 0x4D20}, LoopRow{0x00, 0x4D26}}) {
        SCOPED_TRACE(l.step);
        kit::RoutineCall call;
        call.entry = kFadeLoop;
        call.setup = from_bank6([l](gb_context* c) {
            kit::map_wram_bank(c, 2);
            for (int n = 0; n < 96; ++n) {
                kit::set_ram16(c, static_cast<u16>(kSource + 2 * n), palette_colour(n), 2);
                kit::set_ram16(c, static_cast<u16>(kDestination + 2 * n), 0xEEEE, 2);
            }
            c->d = l.step;
        });
        const InterruptedRun run =
            run_with_vblank(call, l.inject, [](const gb_context* c) { return c->pc == kFadeLoopEnd && !c->halted; }, 2000000);
        ASSERT_EQ(run.difference, "");
        EXPECT_GT(run.seen.handler_runs, 0) << "the vertical-blank handler ran inside the loop";
        const gb_context* t = run.t.get();
        for (int n = 0; n < 96; ++n)
            ASSERT_EQ(kit::ram16(t, static_cast<u16>(kDestination + 2 * n), 2), faded(palette_colour(n), l.step)) << "colour " << n;
        EXPECT_EQ(kit::ram16(t, kSourcePointer), kSource + 0xC0);
        EXPECT_EQ(t->wram_bank, 2) << "the loop's bank after the handler";
        EXPECT_GT(run.counted.native_in("fade_palette_color"), 96u * 5u);
        share.add(run.counted);
    }

    // An attribute copy of a mirrored row from WRAM bank 3 with a vertical
    // blank after a byte, and between the shadow's and SVBK's writes of the
    // WRAM bank on the way in (2) and out (3): the handler takes the shadow
    // as the bank to put back, so the bytes still land in bank 2 and bank 3
    // is selected at the return.
    for (u16 inject : {0x4D7E, 0x4D40, 0x4DA9}) {
        SCOPED_TRACE(inject);
        const AttributeRow& r = kAttributeRows[12];
        kit::RoutineCall call;
        call.entry = kAttributes;
        call.setup = from_bank6([r](gb_context* c) { attribute_state(c, r); });
        const InterruptedRun run =
            run_with_vblank(call, inject, [trap](const gb_context* c) { return c->pc == trap && c->sp == 0xC100; }, 400000);
        ASSERT_EQ(run.difference, "");
        EXPECT_GT(run.seen.handler_runs, 0) << "the vertical-blank handler ran inside the copy";
        gb_context* t = run.t.get();
        expect_attribute_bytes(t, r);
        EXPECT_EQ(kit::ram(t, guest::wram_bank_shadow), r.shadow);
        EXPECT_EQ(t->wram_bank, r.shadow);
        EXPECT_GT(run.counted.native_in("copy_frame_attributes"), 0u);
        share.add(run.counted);
    }

    const double native_share = share.native + share.interpreted
                                    ? static_cast<double>(share.native) / static_cast<double>(share.native + share.interpreted)
                                    : 0;
    std::printf("[ share    ] bank 6's data-area routines: %llu instructions native, %llu interpreted (%.2f%% native)\n",
                static_cast<unsigned long long>(share.native), static_cast<unsigned long long>(share.interpreted),
                100.0 * native_share);
    RecordProperty("native_share", std::to_string(native_share));
    EXPECT_GT(native_share, 0.9);
}

}  // namespace
