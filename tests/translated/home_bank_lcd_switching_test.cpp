// Switching the LCD on and off on the synthetic cartridge, run translated and
// compared with the interpreter through the routine harness: LCD on takes
// its bit from the game's LCDC shadow; LCD off waits for line 0x91 only when
// the display is on and always fills the selected VRAM bank with 0xAA.
#include <gtest/gtest.h>

#include <string>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

const u16 kSavedIe = kit::guest_addr("saved_interrupt_enable");

class HomeBankLcdSwitching : public kit::TranslatedTest {
protected:
    HomeBankLcdSwitching() : TranslatedTest(built(), {"lcd_on"}) {}
};

// LCD on ORs bit 7 into the shadow (not into LCDC as it stands), writes it to
// LCDC and the shadow, sets lcd_enabled_flag; AF kept, interrupts on.
TEST_F(HomeBankLcdSwitching, LcdOnOrsTheShadowNotTheRegister) {
    struct Case {
        u8 shadow, lcdc;
    };
    const Case cases[] = {{0x03, 0x00}, {0x63, 0x11}, {0x80, 0x00}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.shadow));
        kit::RoutineCall call;
        call.entry = 0x0B87;
        call.setup = [&c](gb_context* ctx) {
            kit::set_ram(ctx, guest::lcdc_shadow, c.shadow);
            kit::set_ram(ctx, guest::lcd_enabled_flag, 0);
            kit::bus_write(ctx, 0xFF40, c.lcdc);
            kit::bus_write(ctx, 0xFFFF, 0x00);
            ctx->ime = 0;
            ctx->a = 0x5E;
            ctx->flag_z = 1;
            ctx->flag_h = 1;
        };
        const kit::RoutineRun run = kit::run_checked(built(), call);
        EXPECT_EQ(run.counted.interpreted, 0u);
        EXPECT_EQ(run.counted.native_in("lcd_on"), 11u);
        const gb_context* ctx = run.translated.get();
        EXPECT_EQ(ctx->io[0x40], c.shadow | 0x80);
        EXPECT_EQ(kit::ram(ctx, guest::lcdc_shadow), c.shadow | 0x80);
        EXPECT_EQ(kit::ram(ctx, guest::lcd_enabled_flag), 1);
        EXPECT_EQ(ctx->a, 0x5E);
        EXPECT_EQ(ctx->flag_z, 1);
        EXPECT_EQ(ctx->flag_h, 1);
        EXPECT_EQ(ctx->ime, 1);
    }
}

// LCD off from a display that is on: LCDC and the shadow end equal with bit
// 7 clear, IE parked and put back as it was, the flag 0. From a display that
// is off: no wait for a line (LY stays 0 there, so a wait would never end),
// the shadow, IE and the flag untouched. Either way the selected VRAM bank
// reads 0xAA throughout and the other bank is left alone; AF kept,
// interrupts on. No vertical blank is pending at the call (the machine
// starts at line 0x91, in the blank), so the handler stays out, except
// where the display is restarted at line 0 first: the wait then passes line
// 0x90, and the vertical blank it raises is taken right after the EI, before
// the return, now that IE has its bit back. The handler runs natively on its
// shortest path (72 instructions), leaves IE = 3 and writes LCDC from the
// shadow the routine has just cleared; the status-bar split, the two
// palette uploads (134 instructions each) and the sound driver's tick run
// natively too: nothing is interpreted.
TEST_F(HomeBankLcdSwitching, LcdOffFillsTheSelectedVramBank) {
    struct Case {
        const char* name;
        bool on;
        bool from_line_0;  // the display restarted at line 0 before the call
        u8 vram_bank;
    };
    const Case cases[] = {
        {"on, bank 0", true, false, 0},
        {"off, bank 1", false, false, 1},
        {"on from line 0, bank 1: the vertical blank of the wait comes after it", true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::RoutineCall call;
        call.entry = 0x0B98;
        call.setup = [&c](gb_context* ctx) {
            kit::set_ram(ctx, guest::lcdc_shadow, 0xE3);
            kit::set_ram(ctx, guest::lcd_enabled_flag, 0x77);
            kit::set_ram(ctx, kSavedIe, 0x00);
            kit::set_ram(ctx, guest::vblank_flag, 0x00);
            // The sprite DMA routine the handler's game mode calls: a lone RET, which
            // the RAM-code executor runs (not the interpreter).
            ctx->hram[0] = 0xC9;
            if (c.from_line_0) kit::bus_write(ctx, 0xFF40, 0x00);
            kit::bus_write(ctx, 0xFF40, c.on ? 0xE3 : 0x63);
            kit::bus_write(ctx, 0xFF4F, c.vram_bank);
            kit::bus_write(ctx, 0xFF0F, 0x00);
            kit::bus_write(ctx, 0xFFFF, 0x05);
            ctx->ime = 0;
            ctx->a = 0x3C;
            ctx->flag_c = 1;
        };
        call.spans = {"lcd_off", "copy_bytes_vector", "copy_bytes_loop"};
        if (c.from_line_0) call.spans.push_back("vblank_handler");
        call.max_interpreted_share = 0.001;
        call.max_frames = 20;
        const kit::RoutineRun run = kit::run_checked(built(), call);
        EXPECT_EQ(run.counted.native_in("vblank_handler"), c.from_line_0 ? 72u : 0u);
        EXPECT_EQ(run.counted.native_in("upload_cgb_palettes"), c.from_line_0 ? 2 * 134u : 0u);
        EXPECT_EQ(run.counted.native_in("sound_frame_tick") > 0, c.from_line_0);
        EXPECT_EQ(run.counted.interpreted, 0u);
        gb_context* ctx = run.translated.get();
        EXPECT_EQ(ctx->io[0x40], 0x63);
        EXPECT_EQ(kit::ram(ctx, guest::lcdc_shadow), c.on ? 0x63 : 0xE3);
        EXPECT_EQ(kit::ram(ctx, guest::lcd_enabled_flag), c.on ? 0x00 : 0x77);
        EXPECT_EQ(kit::ram(ctx, kSavedIe), c.on ? 0x05 : 0x00);
        EXPECT_EQ(kit::ram(ctx, guest::vblank_flag), c.from_line_0 ? 1 : 0) << "the handler ran once IE had its bit back";
        EXPECT_EQ(kit::bus_read(ctx, 0xFFFF), c.from_line_0 ? 0x03 : 0x05);
        EXPECT_EQ(ctx->a, 0x3C);
        EXPECT_EQ(ctx->flag_c, 1);
        EXPECT_EQ(ctx->ime, 1);
        EXPECT_EQ(ctx->hl, 0x9FFF);
        EXPECT_EQ(ctx->de, 0xA000);
        EXPECT_EQ(ctx->bc, 0x0000);
        const u8* selected = ctx->vram + 0x2000 * c.vram_bank;
        const u8* other = ctx->vram + 0x2000 * (1 - c.vram_bank);
        int not_aa = 0, other_aa = 0;
        for (int k = 0; k < 0x2000; ++k) {
            not_aa += selected[k] != 0xAA;
            other_aa += other[k] == 0xAA;
        }
        EXPECT_EQ(not_aa, 0);
        EXPECT_EQ(other_aa, 0);
    }
}

}  // namespace
