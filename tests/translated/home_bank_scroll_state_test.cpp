// The scroll-state reset, the scroll-register copy and the HUD row buffer's
// clear and frame tiles on the synthetic cartridge, run translated and
// compared with the interpreter through the routine harness (whole machine,
// spans on, nothing interpreted).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/translated_harness.h"
#include "support/translated_test.h"

using namespace home_bank;
using translated_harness::difference;
using translated_harness::set_all_regions;
using translated_harness::step;

namespace {

const u16 kSpawnStopFlags = kit::guest_addr("spawn_stop_flags");
const u16 kVblankWorkCount = kit::guest_addr("vblank_work_count");
const u16 kScrollWorkingScx = kit::guest_addr("scroll_working_scx");
const u16 kScrollWorkingScy = kit::guest_addr("scroll_working_scy");

// A byte that is never 0, different per address, so a cleared byte and a kept
// one are told apart.
u8 marker(u16 addr, int bank) { return static_cast<u8>(0x40 + ((addr * 7 + bank * 13) & 0x3F)); }

class HomeBankScrollState : public kit::TranslatedTest {
protected:
    HomeBankScrollState() : TranslatedTest(built(), {"scroll_state_reset"}) {}
};

// The reset clears the camera words, the first byte of each scroll value,
// the streaming bytes in high RAM, vblank_work_count, SCX and SCY, and the
// level bytes 0xDFBD-0xDFC8 and 0xDC72/0xDC73 of the WRAM bank selected
// only. Second bytes of the scroll values (0xC0A3 and the like), the
// neighbours of every cleared block and the other bank's copies keep their
// values; B, C, D and E come back as they were, A = H = L = 0, Z and N set.
TEST_F(HomeBankScrollState, ResetClearsTheScrollStateOfTheSelectedBank) {
    struct Case {
        const char* name;
        int wram_bank;
        u16 bc, de;
        bool carry_in;
    };
    const Case cases[] = {
        {"WRAM bank 1", 1, 0x1234, 0x5678, false},
        {"WRAM bank 3: its bytes cleared, bank 1's kept", 3, 0xBEEF, 0x0102, true},
        {"WRAM bank 7", 7, 0x0000, 0xFFFF, true},
    };
    const std::vector<u16> cleared_c0 = {0xC0A0, 0xC0A1, 0xC0A2, 0xC0A4, 0xC0A6, 0xC0A8, 0xC0AA, 0xC0AB, 0xC0AC,
                                         0xC0AD, 0xC0AE, 0xC0AF, 0xC0B0, 0xC0B1, 0xC0B2, 0xC0B4, 0xC0B6, 0xC0B8,
                                         0xC0B9, 0xC0BA, 0xC0BB};
    const std::vector<u16> kept_c0 = {0xC09F, 0xC0A3, 0xC0A5, 0xC0A7, 0xC0A9, 0xC0B3, 0xC0B5, 0xC0B7, 0xC0BC};
    std::vector<u16> banked_cleared = {0xDC72, 0xDC73};
    for (u16 a = 0xDFBD; a <= 0xDFC8; ++a) banked_cleared.push_back(a);
    const std::vector<u16> banked_kept = {0xDC71, 0xDC74, 0xDFBC, 0xDFC9};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::RoutineCall call;
        call.entry = 0x0C08;
        call.setup = [&](gb_context* ctx) {
            for (u16 a = 0xC09F; a <= 0xC0BC; ++a) kit::set_ram(ctx, a, marker(a, 0), 0);
            for (int bank = 1; bank < 8; ++bank) {
                for (u16 a : banked_cleared) kit::set_ram(ctx, a, marker(a, bank), bank);
                for (u16 a : banked_kept) kit::set_ram(ctx, a, marker(a, bank), bank);
            }
            for (u16 a = 0xFF91; a <= 0xFFA8; ++a) kit::set_ram(ctx, a, marker(a, 0));
            kit::bus_write(ctx, 0xFF42, 0x37);
            kit::bus_write(ctx, 0xFF43, 0x58);
            kit::bus_write(ctx, 0xFF70, static_cast<u8>(c.wram_bank));
            ctx->bc = c.bc;
            ctx->de = c.de;
            ctx->hl = 0x9ABC;
            ctx->a = 0x77;
            ctx->flag_c = c.carry_in;
            ctx->flag_h = 1;
            ctx->flag_z = 0;
            ctx->flag_n = 0;
        };
        const kit::RoutineRun run = kit::run_checked(built(), call);
        EXPECT_EQ(run.counted.interpreted, 0u);
        EXPECT_EQ(run.counted.native_in("scroll_state_reset"), 70u);
        const gb_context* ctx = run.translated.get();
        for (u16 a : cleared_c0) EXPECT_EQ(kit::ram(ctx, a, 0), 0) << std::hex << a;
        for (u16 a : kept_c0) EXPECT_EQ(kit::ram(ctx, a, 0), marker(a, 0)) << std::hex << a;
        EXPECT_EQ(kit::ram(ctx, 0xC0A3, 0), marker(0xC0A3, 0)) << "0xC0A3 kept while 0xC0A2 is cleared";
        for (int bank = 1; bank < 8; ++bank) {
            for (u16 a : banked_cleared)
                EXPECT_EQ(kit::ram(ctx, a, bank), bank == c.wram_bank ? 0 : marker(a, bank))
                    << "bank " << bank << " " << std::hex << a;
            for (u16 a : banked_kept) EXPECT_EQ(kit::ram(ctx, a, bank), marker(a, bank));
        }
        EXPECT_EQ(kit::ram(ctx, kVblankWorkCount), 0) << "vblank_work_count";
        for (u16 a = 0xFF92; a <= 0xFF99; ++a) EXPECT_EQ(kit::ram(ctx, a), marker(a, 0)) << std::hex << a;
        for (u16 a = 0xFF9A; a <= 0xFFA7; ++a) EXPECT_EQ(kit::ram(ctx, a), 0) << std::hex << a;
        EXPECT_EQ(kit::ram(ctx, kSpawnStopFlags), marker(0xFFA8, 0));
        EXPECT_EQ(ctx->io[0x42], 0);
        EXPECT_EQ(ctx->io[0x43], 0);
        EXPECT_EQ(ctx->io[0x70] & 0x07, c.wram_bank);
        EXPECT_EQ(ctx->a, 0);
        EXPECT_EQ(ctx->hl, 0x0000);
        EXPECT_EQ(ctx->bc, c.bc);
        EXPECT_EQ(ctx->de, c.de);
        EXPECT_EQ(ctx->flag_z, 1);
        EXPECT_EQ(ctx->flag_n, 1);
        EXPECT_EQ(ctx->flag_h, 0);
        EXPECT_EQ(ctx->flag_c, 0);
    }
}

// The copy puts the working scroll values into SCX and SCY and returns the
// SCY value in A; the flags and the other registers are untouched.
TEST_F(HomeBankScrollState, CopyPutsTheWorkingValuesInTheRegisters) {
    struct Case {
        u8 scx, scy;
        bool flags;
    };
    const Case cases[] = {{0x10, 0x20, false}, {0x00, 0xFF, true}, {0x9F, 0x00, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.scx));
        kit::RoutineCall call;
        call.entry = 0x0E87;
        call.setup = [&c](gb_context* ctx) {
            kit::set_ram(ctx, kScrollWorkingScx, c.scx, 0);
            kit::set_ram(ctx, 0xC0A3, 0xEE, 0);
            kit::set_ram(ctx, kScrollWorkingScy, c.scy, 0);
            kit::bus_write(ctx, 0xFF42, 0x55);
            kit::bus_write(ctx, 0xFF43, 0x66);
            ctx->bc = 0x1122;
            ctx->de = 0x3344;
            ctx->hl = 0x5566;
            ctx->flag_z = c.flags;
            ctx->flag_n = c.flags;
            ctx->flag_h = !c.flags;
            ctx->flag_c = c.flags;
        };
        const kit::RoutineRun run = kit::run_checked(built(), call);
        EXPECT_EQ(run.counted.interpreted, 0u);
        EXPECT_EQ(run.counted.native_in("scroll_register_copy"), 5u);
        const gb_context* ctx = run.translated.get();
        EXPECT_EQ(ctx->io[0x43], c.scx);
        EXPECT_EQ(ctx->io[0x42], c.scy);
        EXPECT_EQ(ctx->a, c.scy);
        EXPECT_EQ(ctx->bc, 0x1122);
        EXPECT_EQ(ctx->de, 0x3344);
        EXPECT_EQ(ctx->hl, 0x5566);
        EXPECT_EQ(ctx->flag_z, c.flags);
        EXPECT_EQ(ctx->flag_n, c.flags);
        EXPECT_EQ(ctx->flag_h, !c.flags);
        EXPECT_EQ(ctx->flag_c, c.flags);
    }
}

// The reset in lockstep with the interpreter, one instruction at a time,
// with a vertical blank raised before its first instruction, in the middle
// of the camera words, right before its SCY store and at its return. The
// handler (game mode 0) runs between two of the reset's instructions; the
// machines agree at every boundary, the reset's 70 instructions all run
// natively, and the scroll registers end at 0 whichever way the two
// interleave. It returns to the stand-in loop at 0x780F (bank 0x34).
TEST_F(HomeBankScrollState, ResetMatchesTheInterpreterWithAVerticalBlankInside) {
    constexpr u16 kLoop = 0x780F, kSp = 0xDFF0;
    const int raise_at[] = {0, 12, 51, 69};  // instructions of the reset run before the interrupt
    for (int k : raise_at) {
        SCOPED_TRACE(k);
        auto t = machine(image(), true), i = machine(image(), false);
        ASSERT_TRUE(t && i);
        for (gb_context* ctx : {t.get(), i.get()}) {
            ctx->sp = kSp;
            kit::bus_write(ctx, kSp - 1, kLoop >> 8);
            kit::bus_write(ctx, kSp - 2, kLoop & 0xFF);
            ctx->sp = kSp - 2;
            ctx->pc = 0x0C08;
            kit::map_rom_bank(ctx, 0x34);  // the loop's bank, the caller's
            kit::set_ram(ctx, guest::vblank_flag, 0);
            ctx->hram[0] = 0xC9;  // the sprite DMA routine the game mode calls: a lone RET
            kit::set_ram(ctx, guest::game_mode, 0, 0);  // game mode 0
            kit::set_ram(ctx, 0xC0A0, 0x31, 0);
            kit::set_ram(ctx, guest::scroll_published_scy, 0x42, 0);
            kit::bus_write(ctx, 0xFF42, 0x53);
            kit::bus_write(ctx, 0xFF43, 0x64);
            kit::bus_write(ctx, 0xFF40, 0x00);
            ctx->io[0x0F] = 0x00;
            ctx->io[0x80] = 0x01;
            ctx->ime = 1;
        }
        const kit::CountMark from = kit::mark(t.get());
        bool handled = false;
        int steps = 0;
        for (; steps < 20000 && !(t->pc == kLoop && handled); ++steps) {
            if (steps == k) {
                t->io[0x0F] |= 0x01;
                i->io[0x0F] |= 0x01;
            }
            step(t.get());
            step(i.get());
            const std::string d = difference(t.get(), i.get());
            ASSERT_TRUE(d.empty()) << "step " << steps << ": " << d;
            handled |= kit::ram(t.get(), guest::vblank_flag) == 1;  // vblank_flag, set last by the handler
        }
        ASSERT_TRUE(handled);
        ASSERT_EQ(t->pc, kLoop);
        const kit::Counted counted = kit::since(from, t.get());
        EXPECT_EQ(counted.native_in("scroll_state_reset"), 70u);
        EXPECT_GT(counted.native_in("vblank_handler"), 0u);
        EXPECT_EQ(t->io[0x42], 0);
        EXPECT_EQ(t->io[0x43], 0);
        EXPECT_EQ(t->sp, kSp);
    }
}

const u16 kHudEnd = static_cast<u16>(guest::hud_row_buffer + 39);  // two rows of 20 tiles

// The clear zeroes the buffer 0xDE7C-0xDEA3 through the overlapping copy
// and nothing either side of it, whatever the buffer held.
TEST_F(HomeBankScrollState, HudClearZeroesTheBufferOnly) {
    const u8 fills[] = {0x00, 0x5A, 0xFF};
    for (u8 fill : fills) {
        SCOPED_TRACE(static_cast<int>(fill));
        kit::RoutineCall call;
        call.entry = 0x2BDE;
        call.setup = [fill](gb_context* ctx) {
            kit::bus_write(ctx, 0xFF70, 1);
            for (u16 a = guest::hud_row_buffer; a <= kHudEnd; ++a) kit::set_ram(ctx, a, fill, 1);
            kit::set_ram(ctx, guest::hud_row_buffer - 1, 0x7B, 1);
            kit::set_ram(ctx, kHudEnd + 1, 0xA4, 1);
            ctx->flag_c = 1;
        };
        call.spans = {"clear_hud_row_buffer", "copy_bytes_vector", "copy_bytes_loop"};
        const kit::RoutineRun run = kit::run_checked(built(), call);
        EXPECT_EQ(run.counted.interpreted, 0u);
        EXPECT_EQ(run.counted.native_in("clear_hud_row_buffer"), 7u);
        const gb_context* ctx = run.translated.get();
        for (u16 a = guest::hud_row_buffer; a <= kHudEnd; ++a) EXPECT_EQ(kit::ram(ctx, a, 1), 0) << std::hex << a;
        EXPECT_EQ(kit::ram(ctx, guest::hud_row_buffer - 1, 1), 0x7B);
        EXPECT_EQ(kit::ram(ctx, kHudEnd + 1, 1), 0xA4);
        EXPECT_EQ(ctx->a, 0);
        EXPECT_EQ(ctx->bc, 0x0000);
        EXPECT_EQ(ctx->hl, 0xDEA3);
        EXPECT_EQ(ctx->de, 0xDEA4);
        EXPECT_EQ(ctx->flag_z, 1);
        EXPECT_EQ(ctx->flag_n, 0);
        EXPECT_EQ(ctx->flag_h, 0);
        EXPECT_EQ(ctx->flag_c, 0);
    }
}

// The frame tiles: 0x0C, 0x0D at 0xDE80/0xDE81 and 0x0E, 0x0F, 0x01 at
// 0xDE94-0xDE96; every other byte of the buffer as it was (a cleared buffer
// stays 0 elsewhere). A = 1, BC = 0xDE96, DE and HL kept, all flags clear
// (from the address addition), whatever they were before.
TEST_F(HomeBankScrollState, HudFrameTilesGoToTheirFivePlaces) {
    struct Case {
        u8 fill;
        bool flags_in;
    };
    const Case cases[] = {{0x00, true}, {0x33, false}};
    const std::pair<u16, u8> tiles[] = {{0xDE80, 0x0C}, {0xDE81, 0x0D}, {0xDE94, 0x0E}, {0xDE95, 0x0F}, {0xDE96, 0x01}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.fill));
        kit::RoutineCall call;
        call.entry = 0x2BEC;
        call.setup = [&c](gb_context* ctx) {
            kit::bus_write(ctx, 0xFF70, 1);
            for (u16 a = guest::hud_row_buffer; a <= kHudEnd; ++a) kit::set_ram(ctx, a, c.fill, 1);
            ctx->de = 0x0D0E;
            ctx->hl = 0x4142;
            ctx->flag_z = c.flags_in;
            ctx->flag_n = c.flags_in;
            ctx->flag_h = c.flags_in;
            ctx->flag_c = c.flags_in;
        };
        const kit::RoutineRun run = kit::run_checked(built(), call);
        EXPECT_EQ(run.counted.interpreted, 0u);
        EXPECT_EQ(run.counted.native_in("place_hud_frame_tiles"), 21u);
        const gb_context* ctx = run.translated.get();
        for (u16 a = guest::hud_row_buffer; a <= kHudEnd; ++a) {
            u8 want = c.fill;
            for (const auto& t : tiles)
                if (t.first == a) want = t.second;
            EXPECT_EQ(kit::ram(ctx, a, 1), want) << std::hex << a;
        }
        EXPECT_EQ(ctx->a, 0x01);
        EXPECT_EQ(ctx->bc, 0xDE96);
        EXPECT_EQ(ctx->de, 0x0D0E);
        EXPECT_EQ(ctx->hl, 0x4142);
        EXPECT_EQ(ctx->flag_z, 0);
        EXPECT_EQ(ctx->flag_n, 0);
        EXPECT_EQ(ctx->flag_h, 0);
        EXPECT_EQ(ctx->flag_c, 0);
    }
}

}  // namespace
