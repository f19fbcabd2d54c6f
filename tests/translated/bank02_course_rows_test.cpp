// The course rows of game mode 3 (02:6D46 with its HBlank copier 02:6DFE):
// the segment kind of the current block picks an upper block (rows 7-9) and
// a lower block (rows 10-15, by kind AND 3); tiles go to VRAM bank 0,
// attributes (0x0DAF bytes on, in WRAM bank 2) to VRAM bank 1, ten bytes at
// the start of each horizontal blank. Run translated with the LCD on and
// compared with the interpreter at the return; the rows are checked against
// the buffers the tables name, byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/course_image.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

constexpr u16 kUpload = 0x6D46, kCopy = 0x6DFE;
const u16 kCallerSp = guest::stack_top;  // in the fixed page: the routine switches WRAM banks
constexpr u8 kVramFill = 0x77;
const u16 kBlock = kit::guest_addr("course_block");
const u16 kMap = kit::guest_addr("course_map");
const u16 kSource = kit::guest_addr("course_row_source");

using course::buffer_byte;
using course::fill_buffers;
using course::image_built;
using course::lower_source;
using course::wait_for;

class Bank02CourseRows : public kit::TranslatedTest {
protected:
    Bank02CourseRows() : TranslatedTest(image_built(), {"upload_course_rows", "copy_bg_row_stat_wait"}) {}
};

struct UploadRow {
    const char* name;
    u8 kind;
    u16 block;
    u8 line, mode;        // where the PPU is at the call
    u8 vram_shadow, vbk;  // VBK's shadow and register at the call
    u8 wram_shadow, svbk;
    u8 first_line;        // the line of the first batch
};

// Every row of the course's picture lands (no batch in the drawing period,
// where VRAM drops writes), the banks of entry come back from their shadows
// and the 36 batches take 36 fresh blanks.
TEST_F(Bank02CourseRows, UploadWritesTheKindsRowsAndRestoresTheBanksFromTheirShadows) {
    const UploadRow rows[] = {
        {"kind 5 entered in a blank: that blank is not used", 5, 0, 0x10, 0, 0, 0, 1, 1, 0x11},
        {"kind 5 entered while drawing", 5, 0, 0x10, 3, 0, 0, 1, 1, 0x10},
        {"entered in the vertical blank: the first batch at line 0", 2, 0, 0x92, 1, 0, 0, 1, 1, 0x00},
        {"bit 7 of the kind picks the same upper block", 0x85, 3, 0x20, 2, 0, 0, 1, 1, 0x20},
        {"block 0x143: the map address carries into the high byte", 6, 0x143, 0x08, 2, 0, 0, 1, 1, 0x08},
        {"registers unlike their shadows end equal to the shadows", 1, 9, 0x30, 2, 1, 0, 3, 5, 0x30},
        {"kind 7: upper tiles read in the bank of entry", 7, 1, 0x30, 2, 0, 0, 3, 3, 0x30},
    };
    for (const UploadRow& r : rows) {
        SCOPED_TRACE(r.name);
        kit::RoutineCall call;
        call.entry = kUpload;
        call.sp = kCallerSp;
        call.spans = {"upload_course_rows", "copy_bg_row_stat_wait"};
        call.setup = [&r](gb_context* c) {
            kit::map_rom_bank(c, 2);
            c->ime = 0;
            for (u32 k = 0; k < 0x4000; k++) c->vram[k] = kVramFill;
            fill_buffers(c);
            // course_block and course_map are read in the bank mapped at entry.
            c->wram[r.svbk * 0x1000 + (kBlock - 0xD000)] = static_cast<u8>(r.block & 0xFF);
            c->wram[r.svbk * 0x1000 + (kBlock + 1 - 0xD000)] = static_cast<u8>(r.block >> 8);
            c->wram[r.svbk * 0x1000 + (kMap + r.block - 0xD000)] = r.kind;
            kit::bus_write(c, 0xFF40, 0x91);
            wait_for(c, r.line, r.mode);
            kit::select_vram_bank(c, r.vram_shadow);
            kit::bus_write(c, 0xFF4F, r.vbk);
            kit::map_wram_bank(c, r.wram_shadow);
            kit::bus_write(c, 0xFF70, r.svbk);
            c->flag_z = 1;
            c->flag_n = 0;
            c->flag_h = 1;
            c->flag_c = 0;
        };
        const kit::RoutineRun run = kit::run_checked(image_built(), call);
        ASSERT_TRUE(run.returned) << run.difference;
        const gb_context* t = run.translated.get();
        const int up_bank = r.kind == 7 ? r.svbk : 0;
        EXPECT_EQ(course::wrong_course_rows(t, r.kind, up_bank, kVramFill), 0)
            << "bytes of rows 7-15 (both banks, columns 20-31 untouched) not as the blocks give";
        for (int col = 0; col < 32; col++) {
            EXPECT_EQ(kit::vram(t, 0, static_cast<u16>(0x98C0 + col)), kVramFill) << "row 6";
            EXPECT_EQ(kit::vram(t, 0, static_cast<u16>(0x9A00 + col)), kVramFill) << "row 16";
        }
        EXPECT_EQ(kit::ram(t, guest::vram_bank_shadow), r.vram_shadow);
        EXPECT_EQ(kit::ram(t, guest::wram_bank_shadow), r.wram_shadow);
        EXPECT_EQ(kit::bus_read(run.translated.get(), 0xFF4F) & 1, r.vram_shadow);
        EXPECT_EQ(t->wram_bank, r.wram_shadow);
        EXPECT_EQ(t->a, r.vram_shadow) << "A ends as the VRAM bank";
        EXPECT_TRUE(t->flag_z && !t->flag_n && t->flag_h && !t->flag_c) << "F as at entry";
        EXPECT_EQ(kit::ram16(t, kSource), lower_source(r.kind)) << "left holding the lower block's source";
        EXPECT_EQ(t->sp, kCallerSp) << "three pushes and a pushed BC all popped";
        // 36 batches, each in a fresh blank: at least 36 lines from the
        // first batch's, and no more than two lines a batch.
        const int lines = (kit::bus_read(run.translated.get(), 0xFF44) - r.first_line + 154) % 154;
        EXPECT_GE(lines, 35) << "from line " << int(r.first_line);
        EXPECT_LT(lines, 72) << "from line " << int(r.first_line);
    }
}

// The copier alone: HL and DE end past the rows, B = 0, C kept; a
// destination that crosses a 256-byte page wraps E within the row.
TEST_F(Bank02CourseRows, CopierStepsRowsAndWrapsEWithoutCarry) {
    struct Row {
        const char* name;
        u16 dest;
        u8 rows;
        u16 want_de;
    };
    const Row rows[] = {
        {"one row", 0x98E0, 1, 0x9900},
        {"three rows", 0x98E0, 3, 0x9940},
        {"a row across 0x9900: E wraps to 0x9800", 0x98F0, 1, 0x9810},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        kit::RoutineCall call;
        call.entry = kCopy;
        call.sp = kCallerSp;
        call.spans = {"copy_bg_row_stat_wait"};
        call.setup = [&r](gb_context* c) {
            kit::map_rom_bank(c, 2);
            c->ime = 0;
            for (u32 k = 0; k < 0x4000; k++) c->vram[k] = kVramFill;
            fill_buffers(c);
            kit::bus_write(c, 0xFF40, 0x91);
            wait_for(c, 0x20, 2);
            c->hl = 0xC4B1;
            c->de = r.dest;
            c->b = r.rows;
            c->c = 0x5A;
        };
        const kit::RoutineRun run = kit::run_checked(image_built(), call);
        ASSERT_TRUE(run.returned) << run.difference;
        const gb_context* t = run.translated.get();
        EXPECT_EQ(t->hl, 0xC4B1 + 20 * r.rows);
        EXPECT_EQ(t->de, r.want_de);
        EXPECT_EQ(t->b, 0);
        EXPECT_EQ(t->c, 0x5A);
        for (int row = 0; row < r.rows; row++)
            for (int k = 0; k < 20; k++) {
                const u16 at = static_cast<u16>((r.dest + 32 * row) & 0xFF00) |
                               static_cast<u16>((r.dest + 32 * row + k) & 0xFF);
                EXPECT_EQ(kit::vram(t, 0, at), buffer_byte(static_cast<u16>(0xC4B1 + 20 * row + k), 0))
                    << "row " << row << " byte " << k;
            }
        if (r.dest == 0x98F0) {
            EXPECT_EQ(kit::vram(t, 0, 0x9900), kVramFill) << "no carry into D";
            EXPECT_EQ(kit::vram(t, 0, 0x9803), buffer_byte(0xC4B1 + 19, 0));
        }
    }
}

// The upload's last switch: VBK = 0 at 0x6DF0, then, after the pops, the
// bank of entry from its shadow at 0x6DFB. An interrupt handler taken in
// between sees VBK 0, and mode 3's vertical-blank routine (02:7AD4), which
// writes its readouts without choosing a bank, puts them into VRAM bank 0.
// Timed with the real raster handler 0x3775 and two raster bands below the
// picture (0x8E, then 0x90): the last batch at line 140; the band at LYC
// 0x8D is taken at the copier's RET and waits for line 142's blank; the next
// band's interrupt (LYC 0x8F) comes at 0x6DF8, and its handler's wait for a
// blank runs through the vertical blank, which is taken at its RETI (in
// line 0's blank), still between the two writes.
TEST_F(Bank02CourseRows, VerticalBlankBetweenTheLastBankWritesSeesVramBankZero) {
    static const kit::BuiltImage banded = [] {
        const u16 band_scroll = kit::guest_addr("layer_scroll");
        return course::image_builder()
            .patch("raster_table", {0x90, static_cast<u8>(band_scroll & 0xFF), static_cast<u8>(band_scroll >> 8), 0x00,
                                    static_cast<u8>(band_scroll & 0xFF), static_cast<u8>(band_scroll >> 8)})
            .build();
    }();
    const u16 digits = kit::guest_addr("mode3_digit_groups");
    const u16 stat_vector = kit::guest_addr("stat_jump_vector");
    kit::RoutineCall call;
    call.entry = kUpload;
    call.sp = kCallerSp;
    call.spans = {"upload_course_rows", "copy_bg_row_stat_wait"};
    call.max_interpreted_share = 0.5;  // the handlers' return paths and the band steps
    call.setup = [&](gb_context* c) {
        for (u32 k = 0; k < 0x4000; k++) c->vram[k] = kVramFill;
        fill_buffers(c);
        course::mode3_machine(c);
        kit::set_ram(c, kBlock, 0);
        kit::set_ram(c, static_cast<u16>(kBlock + 1), 0);
        kit::set_ram(c, kMap, 5);
        for (int k = 0; k < 9; k++) kit::set_ram(c, static_cast<u16>(digits + k), static_cast<u8>(0xA0 + k));
        kit::set_ram(c, stat_vector, 0xC3);  // JP 0x3775
        kit::set_ram(c, static_cast<u16>(stat_vector + 1), 0x75);
        kit::set_ram(c, static_cast<u16>(stat_vector + 2), 0x37);
        kit::set_ram(c, kit::guest_addr("raster_band_index"), 0);
        kit::bus_write(c, 0xFF45, 0x8D);
        kit::bus_write(c, 0xFF41, 0x40);
        kit::bus_write(c, 0xFFFF, 0x03);
        c->ime = 0;
        wait_for(c, 101, 2);
        c->io[0x0F] = 0;
        c->ime = 1;
    };
    const kit::RoutineRun run = kit::run_checked(banded, call);
    ASSERT_TRUE(run.returned) << run.difference;
    const gb_context* t = run.translated.get();
    // The interrupt's return address stays in the stack below the caller's.
    bool in_window = false;
    for (u16 a = static_cast<u16>(kCallerSp - 10); a < kCallerSp; a++) {
        const u16 w = static_cast<u16>(kit::ram(t, a) | kit::ram(t, static_cast<u16>(a + 1)) << 8);
        in_window = in_window || (w >= 0x6DF2 && w <= 0x6DFA);
    }
    ASSERT_TRUE(in_window) << "no interrupt was taken between 0x6DF0 and 0x6DFB: the timing moved";
    // The handler runs from line 0's blank on, so only its writes made in a
    // blank land: the time's first digit at 0x9E20 does, in VRAM bank 0, and
    // nothing of the handler's reaches bank 1's map at 0x9C00.
    EXPECT_EQ(kit::vram(t, 0, 0x9E20), 0xA3) << "the time's first digit";
    int bank1_written = 0;
    for (u16 a = 0x9C00; a < 0xA000; a++) bank1_written += kit::vram(t, 1, a) != kVramFill;
    EXPECT_EQ(bank1_written, 0) << "cells of VRAM bank 1's map at 0x9C00 written";
    EXPECT_EQ(course::wrong_course_rows(t, 5, 0, kVramFill), 0);
    EXPECT_EQ(kit::ram(t, guest::vram_bank_shadow), 0);
    EXPECT_EQ(kit::bus_read(run.translated.get(), 0xFF4F) & 1, 0);
}

}  // namespace

