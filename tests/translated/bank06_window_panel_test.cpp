// Bank 6's window panel copy (guest/bank06/window_panel_copy.sm83), run
// translated after its first bytes (the shared test image's own head at
// 06:4A6A, fixtures/window_panel_head.sm83, interpreted) and compared with the
// interpreter, with the LCD on at double speed as the game runs it: both
// passes' rows, one per horizontal blank, with no VRAM write lost; the
// attribute rows chosen by the two offsets (the sum wrapping); nine rows
// coming round on the first; a count of 0 running 256 rows; the banks and
// registers the copy returns with; a start in a horizontal blank and in the
// vertical blank; the level frame's call through 0x0768 and 0x17DE; the
// copy in lockstep.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/guest_flags.h"
#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/ppu_position.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

using kit::flags_of;

constexpr u16 kHead = 0x4A6A;  // window_panel_copy's entry: the head in front of the listed part
const u16 kPanelStep = 0x0768;  // the level frame's panel step: CALL 0x17DE while the panel is shown
const u16 kRows = kit::guest_addr("window_panel_rows");
const u16 kFrameOffset = kit::guest_addr("window_panel_frame_offset");
const u16 kSourceOffset = kit::guest_addr("window_panel_source_offset");
const u16 kAttributes = kit::guest_addr("window_panel_attribute_buffer");
constexpr u16 kTiles = 0xD200;  // the head's first-pass source, WRAM bank 1
constexpr u16 kMap = 0x9C00;
constexpr u16 kVbk = 0xFF4F, kSvbk = 0xFF70, kLy = 0xFF44;
constexpr u8 kUntouched = 0x55;
constexpr u8 kEntryFlags = 0xB0;
constexpr u8 kEntryC = 0x6D;
// The WRAM bank selected when the copy is called, put back on return.
constexpr u8 kEntryWramBank = 3;

class Bank06WindowPanel : public kit::TranslatedTest {
protected:
    Bank06WindowPanel() : TranslatedTest(built(), {"window_panel_copy"}) {}
};

// First-pass bytes (WRAM bank 1) and attribute bytes (WRAM bank 2, and the
// echo of bank 0 past 0xE000), each telling its address apart.
u8 tile_byte(u16 a) { return static_cast<u8>(a * 7 + 0x11); }
u8 attribute_byte(u16 a) { return static_cast<u8>(a * 3 + (a >> 8) + 0x40); }

struct Panel {
    u8 rows, frame_offset, source_offset;
    u8 vram_bank;  // selected when the copy is called, put back on return
};

// ROM bank 6; WRAM banks 1 and 2 and WRAM bank 0 at 0xC400-0xCFFF (which
// 0xE400-0xEFFF echo) filled with their pattern; the window map page of
// both VRAM banks untouched; the entry banks selected; the LCD on from line
// 0 at double speed, run to `line`'s `mode`.
void panel_state(gb_context* c, const Panel& p, u8 line, u8 mode) {
    kit::map_rom_bank(c, 6);
    c->ime = 0;
    c->double_speed = 1;
    for (u32 a = 0xD000; a < 0xE000; ++a) {
        kit::set_ram(c, static_cast<u16>(a), tile_byte(static_cast<u16>(a)), 1);
        kit::set_ram(c, static_cast<u16>(a), attribute_byte(static_cast<u16>(a)), 2);
    }
    for (u32 a = 0xC400; a < 0xD000; ++a) kit::set_ram(c, static_cast<u16>(a), attribute_byte(static_cast<u16>(a + 0x2000)));
    for (int bank = 0; bank < 2; ++bank)
        for (u32 a = kMap - 0x20; a < kMap + 0x120u; ++a) c->vram[bank * 0x2000 + (a - 0x8000)] = kUntouched;
    kit::set_ram(c, kRows, p.rows);
    kit::set_ram(c, kFrameOffset, p.frame_offset);
    kit::set_ram(c, kSourceOffset, p.source_offset);
    kit::select_vram_bank(c, p.vram_bank);
    kit::map_wram_bank(c, kEntryWramBank);
    kit::bus_write(c, 0xFF40, 0x91);
    kit::run_to_line_mode(c, line, mode);
    c->c = kEntryC;
    kit::set_flags(c, kEntryFlags);
}

// Row r of a pass lands at page offset 32 * (r mod 8), so with more than
// eight rows the last row to reach a place is the one that shows.
int last_row_at(int place, int rows) {
    int last = -1;
    for (int r = 0; r < rows; ++r)
        if (r % 8 == place) last = r;
    return last;
}

u16 attribute_rows(const Panel& p) {
    return static_cast<u16>(kAttributes + static_cast<u8>(p.frame_offset + p.source_offset));
}

// Each of the 8 map rows of the page in both VRAM banks: columns 0-7 the
// bytes of the last row that landed there (bank 0 from the first pass's
// source, bank 1 from the attribute rows), everything else untouched; the
// banks and their shadows back.
void expect_rows(gb_context* t, const Panel& p) {
    const int rows = p.rows == 0 ? 256 : p.rows;
    const u16 attributes = attribute_rows(p);
    for (int place = 0; place < 8; ++place) {
        const int r = last_row_at(place, rows);
        for (int k = 0; k < 32; ++k) {
            const u16 at = static_cast<u16>(kMap + 32 * place + k);
            const bool written = r >= 0 && k < 8;
            const u16 tile_from = static_cast<u16>(kTiles + 8 * r + k);
            const u16 attribute_from = static_cast<u16>(attributes + 8 * r + k);
            ASSERT_EQ(kit::vram(t, 0, at), written ? tile_byte(tile_from) : kUntouched) << "tile at " << std::hex << at;
            ASSERT_EQ(kit::vram(t, 1, at), written ? attribute_byte(attribute_from) : kUntouched)
                << "attribute at " << std::hex << at;
        }
    }
    for (int bank = 0; bank < 2; ++bank) {
        EXPECT_EQ(kit::vram(t, bank, kMap - 1), kUntouched) << "below the page, VRAM bank " << bank;
        EXPECT_EQ(kit::vram(t, bank, kMap + 0x100), kUntouched) << "above the page, VRAM bank " << bank;
    }
    EXPECT_EQ(kit::ram(t, guest::vram_bank_shadow), p.vram_bank);
    EXPECT_EQ(kit::io_register(t, kVbk) & 1, p.vram_bank);
    EXPECT_EQ(kit::ram(t, guest::wram_bank_shadow), kEntryWramBank);
    EXPECT_EQ(kit::io_register(t, kSvbk) & 7, kEntryWramBank);
}

// expect_rows, and the registers the copy returns with.
void expect_copied(gb_context* t, const Panel& p) {
    expect_rows(t, p);
    const int rows = p.rows == 0 ? 256 : p.rows;
    EXPECT_EQ(t->a, kEntryWramBank) << "A from the second AF word";
    EXPECT_EQ(flags_of(t), kEntryFlags);
    EXPECT_EQ(t->b, 0);
    EXPECT_EQ(t->c, kEntryC);
    EXPECT_EQ(t->d, 0x9C);
    EXPECT_EQ(t->e, static_cast<u8>(32 * rows));
    EXPECT_EQ(t->hl, static_cast<u16>(attribute_rows(p) + 8 * rows));
}

kit::RoutineCall panel_call(const Panel& p, u8 line, u8 mode) {
    kit::RoutineCall call;
    call.entry = kHead;
    call.setup = [p, line, mode](gb_context* c) { panel_state(c, p, line, mode); };
    call.spans = {"window_panel_copy"};
    // The head's 19 instructions and the copy's first ones up to its first
    // wait, about 30: a seventh of a one-row run.
    call.max_interpreted_share = 0.15;
    return call;
}

struct PanelRow {
    const char* name;
    Panel panel;
};
const PanelRow kPanelRows[] = {
    {"5 rows of frame 0x28: attributes 0xDE58-0xDE7F", {5, 0x28, 0, 1}},
    {"offsets 0x14 + 0x0C, called with VRAM bank 0", {5, 0x14, 0x0C, 0}},
    {"offsets 0xFC + 0xFC wrap to 0xF8: attributes from 0xDF28", {2, 0xFC, 0xFC, 1}},
    {"one row", {1, 0, 0, 0}},
    {"9 rows: the ninth lands on the first", {9, 0x08, 0, 1}},
    {"a count of 0 runs 256 rows, the attributes running on into the echo of bank 0", {0, 0x28, 0, 1}},
};

// Started at line 0x10's OAM scan, every byte of every row lands: the
// bytes of a row move inside one horizontal blank at double speed.
TEST_F(Bank06WindowPanel, BothPassesCopyEveryRowIntoTheWindowMapPage) {
    for (const PanelRow& r : kPanelRows) {
        SCOPED_TRACE(r.name);
        const Panel p = r.panel;
        const kit::RoutineRun run = kit::run_checked(built(), panel_call(p, 0x10, 2),
                                                     [p](gb_context* t) { expect_copied(t, p); });
        EXPECT_GT(run.counted.native_in("window_panel_copy"), 0u);
    }
}

// The line a run returns in shows which horizontal blanks the rows used:
// one row per line, from the blank of the line it starts in when it starts
// before that blank, else from the next line's; from the vertical blank,
// from line 0 of the next frame. The return comes within the last row's
// line or just after it.
TEST_F(Bank06WindowPanel, EachRowWaitsForAHorizontalBlankOfItsOwn) {
    const Panel p = {5, 0x28, 0, 1};
    struct StartRow {
        const char* name;
        u8 line, mode;
        u8 first_row_line;
    };
    const StartRow starts[] = {
        {"in line 0x20's OAM scan", 0x20, 2, 0x20},
        {"in line 0x20's drawing", 0x20, 3, 0x20},
        {"in line 0x20's horizontal blank", 0x20, 0, 0x21},
        {"in the vertical blank", 144, 1, 0},
    };
    u8 returned_in[4] = {};
    for (int s = 0; s < 4; ++s) {
        const StartRow& r = starts[s];
        SCOPED_TRACE(r.name);
        const kit::RoutineRun run = kit::run_checked(built(), panel_call(p, r.line, r.mode),
                                                     [p](gb_context* t) { expect_copied(t, p); });
        ASSERT_TRUE(run.returned);
        const u8 last_row_line = static_cast<u8>(r.first_row_line + 2 * p.rows - 1);
        returned_in[s] = kit::bus_read(run.translated.get(), kLy);
        EXPECT_GE(returned_in[s], last_row_line);
        EXPECT_LE(returned_in[s], last_row_line + 1);
    }
    EXPECT_EQ(returned_in[1], returned_in[0]) << "a start in the same line's drawing uses the same blanks";
    EXPECT_EQ(returned_in[2], returned_in[0] + 1) << "a blank under way is not used";
}

// The level frame's panel step with the panel shown and ROM bank 3 mapped:
// 0x17DE maps bank 6 for the copy and bank 3 again after it, and hands
// back A = 3.
TEST_F(Bank06WindowPanel, LevelFrameCallsTheCopyThroughItsBankWrapper) {
    const Panel p = {5, 0x28, 0, 1};
    kit::RoutineCall call = panel_call(p, 0x10, 2);
    call.entry = kPanelStep;
    call.setup = [p](gb_context* c) {
        panel_state(c, p, 0x10, 2);
        kit::map_rom_bank(c, 3);
        kit::set_ram(c, kit::guest_addr("window_panel_active"), 1, kEntryWramBank);
    };
    call.spans = {"window_panel_copy", "wrap_17de"};
    kit::run_checked(built(), call, [p](gb_context* t) {
        expect_rows(t, p);
        EXPECT_EQ(t->a, 3);
        EXPECT_EQ(kit::mapped_rom_bank(t), 3u);
        EXPECT_EQ(kit::ram(t, guest::current_rom_bank), 3);
    });
}

// The copy one instruction at a time against the interpreter, through both
// passes' waits.
TEST_F(Bank06WindowPanel, CopyInLockstep) {
    const Panel p = {5, 0x28, 0, 1};
    kit::run_routine_lockstep(built(), panel_call(p, 0x10, 0), [p](gb_context* t) { expect_copied(t, p); });
}

}  // namespace
