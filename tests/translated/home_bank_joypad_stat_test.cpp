// The joypad read and the LCD STAT handler's install and removal on the
// synthetic cartridge, run translated and compared with the interpreter
// through the routine harness. The joypad lines come from g_joypad_dpad and
// g_joypad_buttons (0 = pressed), which both machines read.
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

class HomeBankJoypadStat : public kit::TranslatedTest {
protected:
    HomeBankJoypadStat() : TranslatedTest(built(), {"joypad_read"}) {}
};

// Each read: the old joypad_held, the lines, and the held and pressed bytes
// (bit 7 Down, 6 Up, 5 Left, 4 Right, 3 Start, 2 Select, 1 B, 0 A) with Z.
TEST_F(HomeBankJoypadStat, JoypadReadReportsHeldAndNewlyPressedButtons) {
    struct Case {
        const char* name;
        u8 old_held;
        u8 dpad, buttons;  // lines, 0 = pressed
        u8 held, pressed;
    };
    const Case cases[] = {
        {"nothing pressed", 0x00, 0xFF, 0xFF, 0x00, 0x00},
        {"every button", 0x00, 0xF0, 0xF0, 0xFF, 0xFF},
        {"Down and A, first read", 0x00, 0xF7, 0xFE, 0x81, 0x81},
        {"Down and A held twice", 0x81, 0xF7, 0xFE, 0x81, 0x00},
        {"A cleared by the game while held", 0x80, 0xF7, 0xFE, 0x81, 0x01},
        {"Left and Right together", 0x00, 0xFC, 0xFF, 0x30, 0x30},
        {"Start added to a held Select", 0x04, 0xFF, 0xF3, 0x0C, 0x08},
        {"released", 0xFF, 0xFF, 0xFF, 0x00, 0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_joypad_dpad = c.dpad;
        g_joypad_buttons = c.buttons;
        kit::RoutineCall call;
        call.entry = 0x0B3B;
        call.setup = [&c](gb_context* ctx) {
            kit::set_ram(ctx, guest::joypad_held, c.old_held);
            kit::set_ram(ctx, guest::joypad_pressed, 0x5A);
            ctx->bc = 0xBBCC;
        };
        const kit::RoutineRun run = kit::run_checked(built(), call);
        EXPECT_EQ(run.counted.interpreted, 0u);
        EXPECT_EQ(run.counted.native_in("joypad_read"), 42u);
        gb_context* ctx = run.translated.get();
        EXPECT_EQ(kit::ram(ctx, guest::joypad_held), c.held);
        EXPECT_EQ(kit::ram(ctx, guest::joypad_pressed), c.pressed);
        EXPECT_EQ(ctx->a, c.held);
        EXPECT_EQ(ctx->flag_z, c.pressed == 0);
        EXPECT_EQ(ctx->flag_n, 0);
        EXPECT_EQ(ctx->flag_h, 1);
        EXPECT_EQ(ctx->flag_c, 0);
        EXPECT_EQ(ctx->bc, 0xBBCC);
        EXPECT_EQ(kit::bus_read(ctx, 0xFF00) & 0x30, 0x30) << "both halves deselected";
    }
}

// Install and removal of the STAT handler, entered with interrupts off:
// both leave them on. Install writes JP HL (A = H, flags kept); removal a
// lone RETI, the address bytes kept (A = 0xD9).
TEST_F(HomeBankJoypadStat, StatHandlerInstallAndOffLeaveInterruptsOn) {
    struct Case {
        const char* name;
        u16 entry;
        u8 vector[3];
        u8 a;
    };
    const Case cases[] = {
        {"install 0x13D1", 0x0B1F, {0xC3, 0xD1, 0x13}, 0x13},
        {"off", 0x0B2F, {0xD9, 0x66, 0x77}, 0xD9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::RoutineCall call;
        call.entry = c.entry;
        call.setup = [](gb_context* ctx) {
            kit::bus_write(ctx, guest::stat_jump_vector, 0xC3);
            kit::bus_write(ctx, guest::stat_jump_vector + 1, 0x66);
            kit::bus_write(ctx, guest::stat_jump_vector + 2, 0x77);
            kit::bus_write(ctx, 0xFFFF, 0x00);
            ctx->ime = 0;
            ctx->hl = 0x13D1;
            ctx->flag_z = 1;
            ctx->flag_c = 1;
        };
        const kit::RoutineRun run = kit::run_checked(built(), call);
        EXPECT_EQ(run.counted.interpreted, 0u);
        gb_context* ctx = run.translated.get();
        for (int k = 0; k < 3; ++k) EXPECT_EQ(kit::ram(ctx, static_cast<u16>(guest::stat_jump_vector + k)), c.vector[k]) << k;
        EXPECT_EQ(ctx->ime, 1);
        EXPECT_EQ(ctx->a, c.a);
        EXPECT_EQ(ctx->flag_z, 1);
        EXPECT_EQ(ctx->flag_c, 1);
        EXPECT_EQ(ctx->hl, 0x13D1);
    }
}

// The joypad read stepped one instruction at a time against the
// interpreter, with a vertical blank requested in the middle of the fourteen
// button reads: the handler runs between two reads and the read finishes
// with the same bytes; every instruction of the read runs native.
TEST_F(HomeBankJoypadStat, JoypadReadInterruptedMidwayMatchesTheInterpreter) {
    constexpr u16 kLoop = 0x780F;  // JR to itself in the stand-in listing, in bank 0x34
    constexpr u16 kInject = 0x0B52;
    g_joypad_dpad = 0xFB;     // Up
    g_joypad_buttons = 0xF7;  // Start
    test_image::context_ptr t(test_image::boot(image())), i(test_image::boot(image()));
    ASSERT_TRUE(t && i);
    gbrt_check_spans(t.get());
    gbrt_check_spans(i.get());
    translated_harness::set_all_regions(i.get(), 1);
    for (gb_context* c : {t.get(), i.get()}) {
        kit::set_ram(c, guest::joypad_held, 0x08);
        kit::map_rom_bank(c, 0x34);  // the caller's bank: the loop's
        c->sp = 0xC0F0;
        kit::bus_write(c, 0xC0EE, kLoop & 0xFF);
        kit::bus_write(c, 0xC0EF, kLoop >> 8);
        c->sp = 0xC0EE;
        kit::bus_write(c, 0xFFFF, 0x01);
        kit::bus_write(c, 0xFF0F, 0x00);
        c->ime = 1;
        c->pc = 0x0B3B;
    }
    Lockstep both(t.get(), i.get());
    const kit::CountMark from = kit::mark(t.get());
    bool injected = false, handled = false;
    for (int k = 0; k < 1000 && t->pc != kLoop; ++k) {
        if (!injected && t->pc == kInject) {
            t->io[0x0F] |= 0x01;
            i->io[0x0F] |= 0x01;
            injected = true;
        }
        handled |= injected && t->pc == 0x0DBA;
        const std::string d = both.step();
        ASSERT_EQ(d, "");
    }
    ASSERT_EQ(t->pc, kLoop);
    EXPECT_TRUE(handled) << "the vertical blank came in the middle of the read";
    EXPECT_EQ(native_since(from, "joypad_read"), 42u);
    EXPECT_EQ(kit::ram(t.get(), guest::joypad_held), 0x48);
    EXPECT_EQ(kit::ram(t.get(), guest::joypad_pressed), 0x40);
}

}  // namespace
