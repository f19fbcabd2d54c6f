// The vertical-blank routines of game modes 3, 5, 6, 7, 9 and 10 (bank 2)
// and their two row copies, each called the way the home bank's handler
// calls it (ROM bank 2, WRAM bank 1, LCD off so VRAM takes every write):
// which background-map cells take which buffer bytes, in which VRAM bank,
// what the pending bytes and pointers become, whether the sprite DMA ran,
// and what the scroll registers hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

// The routines' entries.
constexpr u16 kMode3 = 0x7AD4, kMode5 = 0x7B85, kMode6 = 0x7BA4, kMode7 = 0x7B14, kMode9 = 0x7BCA, kMode10 = 0x7C26,
              kCopyRow = 0x7BC3;
const u16 kDigits = kit::guest_addr("mode3_digit_groups"), kHudRows = kit::guest_addr("hud_row_buffer"),
          kBandIndex = kit::guest_addr("raster_band_index"), kMode5Short = kit::guest_addr("mode5_short_row"),
          kMode5Long = kit::guest_addr("mode5_long_row"), kMode6Rows = kit::guest_addr("mode6_rows"),
          kRowsPending = kit::guest_addr("mode7_rows_pending"), kRowTiles = kit::guest_addr("mode7_row_tiles"),
          kRowAttributes = kit::guest_addr("mode7_row_attributes"), kTextPending = kit::guest_addr("text_rows_pending"),
          kTextRows = kit::guest_addr("text_window_buffer"), kMode10Pending = kit::guest_addr("mode10_row_pending"),
          kMode10Destination = kit::guest_addr("mode10_row_destination"),
          kMode10Source = kit::guest_addr("mode10_row_source");
constexpr u8 kVramFill = 0xFF, kOamFill = 0xEE, kScroll = 0x55;
// raster_table's first band: line 0x30, its scroll byte at 0xDCE3 (the near
// layer's pixels) holding 0x2A in WRAM bank 1.
constexpr u8 kBandLine = 0x30, kBandScroll = 0x2A;
constexpr u16 kBandValue = 0xDCE3;

const kit::BuiltImage& image_built() {
    static const kit::BuiltImage img =
        builder().patch("raster_table", {kBandLine, kBandValue & 0xFF, kBandValue >> 8}).build();
    return img;
}

// The byte a buffer at `base` holds at offset k: unlike the fills and unlike
// any other buffer's at the same offset.
u8 buffer_byte(u16 base, int k) { return static_cast<u8>((base >> 4) + 3 * k + 1); }

void fill_buffer(gb_context* c, u16 base, int n) {
    for (int k = 0; k < n; ++k) kit::set_ram(c, static_cast<u16>(base + k), buffer_byte(base, k));
}

// The handler's state: ROM bank 2, WRAM bank 1, VRAM bank 0, LCD off, both
// VRAM banks filled, OAM filled, the sprite DMA in high RAM and a shadow OAM
// of its own, both scroll registers at kScroll.
void vblank_state(gb_context* c) {
    kit::bus_write(c, 0xFF40, 0x00);
    kit::map_rom_bank(c, 2);
    kit::map_wram_bank(c, 1);
    kit::select_vram_bank(c, 0);
    for (u32 k = 0; k < 0x4000; ++k) c->vram[k] = kVramFill;
    for (int k = 0; k < 0xA0; ++k) {
        c->oam[k] = kOamFill;
        kit::set_ram(c, static_cast<u16>(0xC000 + k), static_cast<u8>(k * 5 + 1), 0);
    }
    for (int k = 0; k < 10; ++k) c->hram[k] = image_built().bytes[0x0B7D + k];
    kit::bus_write(c, 0xFF42, kScroll);
    kit::bus_write(c, 0xFF43, kScroll);
    kit::set_ram(c, kRowsPending, 0);
    kit::set_ram(c, kTextPending, 0);
    kit::set_ram(c, kMode10Pending, 0);
}

void expect_dma(const gb_context* t, bool ran) {
    for (int k = 0; k < 0xA0; ++k)
        ASSERT_EQ(t->oam[k], ran ? static_cast<u8>(k * 5 + 1) : kOamFill) << "OAM byte " << k;
}

void expect_scroll(const gb_context* t, u8 scy, u8 scx) {
    EXPECT_EQ(kit::io_register(t, 0xFF42), scy);
    EXPECT_EQ(kit::io_register(t, 0xFF43), scx);
}

// `n` bytes of the buffer at `src` at `dst` in VRAM bank `bank`, the bytes
// either side untouched.
void expect_run(const gb_context* t, int bank, u16 dst, u16 src, int n) {
    EXPECT_EQ(kit::vram(t, bank, static_cast<u16>(dst - 1)), kVramFill) << "before " << dst;
    for (int k = 0; k < n; ++k)
        EXPECT_EQ(kit::vram(t, bank, static_cast<u16>(dst + k)), buffer_byte(src, k)) << "at " << dst + k;
    EXPECT_EQ(kit::vram(t, bank, static_cast<u16>(dst + n)), kVramFill) << "after " << dst + n - 1;
}

// Counts VRAM bytes (both banks) that differ from the fill.
int vram_written(const gb_context* t) {
    int n = 0;
    for (u32 k = 0; k < 0x4000; ++k) n += t->vram[k] != kVramFill;
    return n;
}

class Bank02GameModeVblanks : public kit::TranslatedTest {
protected:
    Bank02GameModeVblanks()
        : TranslatedTest(image_built(), {"mode3_vblank_routine", "mode5_vblank_routine", "mode6_vblank_routine",
                                         "mode7_vblank_routine", "mode9_vblank_routine", "mode10_vblank_routine"}) {}
};

// Mode 3: no scroll, the sprite DMA (the bank-2 call of 0xFF80 leaves bank 2
// for the high-RAM routine), the status rows from hud_row_buffer at 0x9E00 and 0x9E20, the
// digit groups over three of their cells (speed at 0x9E20, time at 0x9E11,
// distance at 0x9E31), the raster at its first band: LYC = line - 1, the
// index 1 and the band's scroll in SCX.
TEST_F(Bank02GameModeVblanks, ModeThreeShowsTheDigitsOverTheStatusRowsAndRestartsTheRaster) {
    kit::RoutineCall call;
    call.entry = kMode3;
    call.sp = guest::stack_top;
    call.spans = {"mode3_vblank_routine", "upload_hud_rows", "raster_step"};
    call.setup = [](gb_context* c) {
        vblank_state(c);
        fill_buffer(c, kHudRows, 40);
        for (int k = 0; k < 9; ++k) kit::set_ram(c, static_cast<u16>(kDigits + k), static_cast<u8>(0xD0 + k));
        kit::set_ram(c, kBandIndex, 7);
        kit::set_ram(c, kBandValue, kBandScroll);
        kit::bus_write(c, 0xFF45, 0x99);
    };
    const auto check = [](gb_context* t) {
        expect_dma(t, true);
        expect_scroll(t, 0, kBandScroll);
        EXPECT_EQ(kit::io_register(t, 0xFF45), kBandLine - 1);
        EXPECT_EQ(kit::ram(t, kBandIndex), 1);
        for (int k = 0; k < 20; ++k) {
            const u16 top = static_cast<u16>(0x9E00 + k), bottom = static_cast<u16>(0x9E20 + k);
            u8 want_top = buffer_byte(kHudRows, k), want_bottom = buffer_byte(kHudRows, 20 + k);
            if (k >= 0x11) want_top = static_cast<u8>(0xD0 + k - 0x11);   // time
            if (k < 3) want_bottom = static_cast<u8>(0xD3 + k);            // speed
            if (k >= 0x11) want_bottom = static_cast<u8>(0xD6 + k - 0x11); // distance
            EXPECT_EQ(kit::vram(t, 0, top), want_top) << top;
            EXPECT_EQ(kit::vram(t, 0, bottom), want_bottom) << bottom;
        }
        EXPECT_EQ(vram_written(t), 40);
    };
    kit::run_checked(image_built(), call, check);
    kit::run_routine_lockstep(image_built(), call, check);
}

// Modes 5 and 6: no scroll, their rows at their map cells, the sprite DMA.
TEST_F(Bank02GameModeVblanks, ModesFiveAndSixCopyTheirRowsAndRunTheDma) {
    struct Run {
        u16 dst, src;
        int n;
    };
    struct Row {
        const char* name;
        u16 entry;
        std::vector<Run> runs;
    };
    const std::vector<Row> rows = {
        {"mode 5", kMode5, {{0x98AD, kMode5Short, 3}, {0x98ED, kMode5Long, 8}}},
        {"mode 6", kMode6, {{0x98C2, kMode6Rows, 20}, {0x9902, static_cast<u16>(kMode6Rows + 20), 5}}},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case c;
        c.name = r.name;
        c.entry = r.entry;
        c.spans = {r.entry == kMode5 ? "mode5_vblank_routine" : "mode6_vblank_routine", "copy_row_bytes"};
        c.setup = [r](gb_context* m) {
            vblank_state(m);
            for (const Run& run : r.runs) fill_buffer(m, run.src, run.n);
        };
        c.check = [r](gb_context* t) {
            expect_dma(t, true);
            expect_scroll(t, 0, 0);
            int n = 0;
            for (const Run& run : r.runs) {
                expect_run(t, 0, run.dst, run.src, run.n);
                n += run.n;
            }
            EXPECT_EQ(vram_written(t), n);
        };
        cases.push_back(c);
    }
    kit::run_cases(image_built(), cases, kit::from_rom_bank(2));
    for (const kit::Case& c : cases) kit::run_routine_lockstep(image_built(), kit::call_of(c), c.check);
}

// Mode 7: the DMA every frame; no rows pending, nothing else; n rows, n x 14
// tiles in VRAM bank 0 and n x 14 attributes in bank 1, row i at 0x98C3 +
// 32 i (the third row past the page at 0x9903); VRAM bank 0 again (shadow
// and register), nothing pending, the scroll untouched.
TEST_F(Bank02GameModeVblanks, ModeSevenCopiesPendingTileAndAttributeRowsIntoBothVramBanks) {
    std::vector<kit::Case> cases;
    for (u8 n : {u8{0}, u8{1}, u8{3}}) {
        kit::Case c;
        c.name = std::to_string(n) + " rows";
        c.entry = kMode7;
        c.spans = {"mode7_vblank_routine"};
        if (n) c.spans.push_back("copy_14_row_bytes");
        c.setup = [n](gb_context* m) {
            vblank_state(m);
            fill_buffer(m, kRowTiles, 14 * 4);
            fill_buffer(m, kRowAttributes, 14 * 4);
            kit::set_ram(m, kRowsPending, n);
        };
        c.check = [n](gb_context* t) {
            expect_dma(t, true);
            expect_scroll(t, kScroll, kScroll);
            for (int i = 0; i < n; ++i) {
                const u16 dst = static_cast<u16>(0x98C3 + 32 * i);
                for (int k = 0; k < 14; ++k) {
                    EXPECT_EQ(kit::vram(t, 0, static_cast<u16>(dst + k)), buffer_byte(kRowTiles, 14 * i + k));
                    EXPECT_EQ(kit::vram(t, 1, static_cast<u16>(dst + k)), buffer_byte(kRowAttributes, 14 * i + k));
                }
                EXPECT_EQ(kit::vram(t, 0, static_cast<u16>(dst + 14)), kVramFill);
            }
            EXPECT_EQ(vram_written(t), 2 * 14 * n);
            EXPECT_EQ(kit::ram(t, kRowsPending), 0);
            EXPECT_EQ(kit::ram(t, guest::vram_bank_shadow), 0);
            EXPECT_EQ(t->vram_bank, 0);
        };
        cases.push_back(c);
    }
    kit::run_cases(image_built(), cases, kit::from_rom_bank(2));
    kit::run_routine_lockstep(image_built(), kit::call_of(cases.back()), cases.back().check);
}

// Mode 9: the three text rows to map rows 0-2, columns 0-19, only while
// pending (then cleared); the DMA either way; the scroll untouched.
TEST_F(Bank02GameModeVblanks, ModeNineCopiesTheTextRowsOnlyWhilePending) {
    std::vector<kit::Case> cases;
    for (u8 pending : {u8{0}, u8{0x80}}) {
        kit::Case c;
        c.name = pending ? "pending" : "idle";
        c.entry = kMode9;
        c.spans = {"mode9_vblank_routine"};
        c.setup = [pending](gb_context* m) {
            vblank_state(m);
            fill_buffer(m, kTextRows, 60);
            kit::set_ram(m, kTextPending, pending);
        };
        c.check = [pending](gb_context* t) {
            expect_dma(t, true);
            expect_scroll(t, kScroll, kScroll);
            if (pending)
                for (int r = 0; r < 3; ++r) {
                    const u16 dst = static_cast<u16>(0x9800 + 32 * r);
                    for (int k = 0; k < 20; ++k)
                        EXPECT_EQ(kit::vram(t, 0, static_cast<u16>(dst + k)), buffer_byte(kTextRows, 20 * r + k));
                    EXPECT_EQ(kit::vram(t, 0, static_cast<u16>(dst + 20)), kVramFill);
                }
            EXPECT_EQ(vram_written(t), pending ? 60 : 0);
            EXPECT_EQ(kit::ram(t, kTextPending), 0);
        };
        cases.push_back(c);
    }
    kit::run_cases(image_built(), cases, kit::from_rom_bank(2));
    kit::run_routine_lockstep(image_built(), kit::call_of(cases.back()), cases.back().check);
}

// Mode 10: one pending row of 20 tiles at the destination, which moves one
// map row down (0x9A60 -> 0x9A80; 0x9BE0 wraps to 0x9800), the source 20
// bytes on, nothing pending; idle, nothing at all: no DMA either.
TEST_F(Bank02GameModeVblanks, ModeTenCopiesOneRowAndMovesItsDestinationDownWithTheWrap) {
    struct Row {
        const char* name;
        u8 pending;
        u16 destination, next;
    };
    const Row rows[] = {
        {"0x9A60", 1, 0x9A60, 0x9A80},
        {"0x9BE0 wraps", 0xFF, 0x9BE0, 0x9800},
        {"idle", 0, 0x9A60, 0x9A60},
    };
    constexpr u16 kSource = 0xD300;
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case c;
        c.name = r.name;
        c.entry = kMode10;
        c.spans = {"mode10_vblank_routine"};
        c.setup = [r](gb_context* m) {
            vblank_state(m);
            fill_buffer(m, kSource, 40);
            kit::set_ram(m, kMode10Pending, r.pending);
            kit::set_ram16(m, kMode10Destination, r.destination);
            kit::set_ram16(m, kMode10Source, kSource);
        };
        c.check = [r](gb_context* t) {
            expect_dma(t, false);
            expect_scroll(t, kScroll, kScroll);
            if (r.pending) expect_run(t, 0, r.destination, kSource, 20);
            EXPECT_EQ(vram_written(t), r.pending ? 20 : 0);
            EXPECT_EQ(kit::ram16(t, kMode10Destination), r.next);
            EXPECT_EQ(kit::ram16(t, kMode10Source), r.pending ? kSource + 20 : kSource);
            EXPECT_EQ(kit::ram(t, kMode10Pending), 0);
        };
        cases.push_back(c);
    }
    kit::run_cases(image_built(), cases, kit::from_rom_bank(2));
    kit::run_routine_lockstep(image_built(), kit::call_of(cases[1]), cases[1].check);
}

// copy_row_bytes: B bytes, only E stepping, so a row that starts at 0x..FE
// goes on at 0x..00 of the same page; HL behind the source, B = 0. B = 0
// copies 256 bytes.
TEST_F(Bank02GameModeVblanks, RowCopyStaysInsideItsPage) {
    struct Row {
        const char* name;
        u16 destination;
        u8 count;
        int n;
    };
    const Row rows[] = {{"three at 0x98FE", 0x98FE, 3, 3}, {"B = 0 at 0x9900", 0x9900, 0, 256}};
    constexpr u16 kSource = 0xD400;
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case c;
        c.name = r.name;
        c.entry = kCopyRow;
        c.spans = {"copy_row_bytes"};
        c.setup = [r](gb_context* m) {
            vblank_state(m);
            fill_buffer(m, kSource, 256);
            m->hl = kSource;
            m->de = r.destination;
            m->b = r.count;
        };
        c.check = [r](gb_context* t) {
            for (int k = 0; k < r.n; ++k) {
                const u16 at = static_cast<u16>((r.destination & 0xFF00) | ((r.destination + k) & 0xFF));
                EXPECT_EQ(kit::vram(t, 0, at), buffer_byte(kSource, k)) << at;
            }
            int differ = 0;
            for (int k = 0; k < r.n; ++k) differ += buffer_byte(kSource, k) != kVramFill;
            EXPECT_EQ(vram_written(t), differ) << "nothing outside the row";
            EXPECT_EQ(t->hl, kSource + r.n);
            EXPECT_EQ(t->d, r.destination >> 8);
            EXPECT_EQ(t->e, static_cast<u8>(r.destination + r.n));
            EXPECT_EQ(t->b, 0);
        };
        cases.push_back(c);
    }
    kit::run_cases(image_built(), cases, kit::from_rom_bank(2));
}

}  // namespace
