// The home bank's interrupt vectors on the synthetic cartridge: vertical
// blank jumps to its handler, LCD STAT to the instruction kept in work RAM,
// and timer, serial and joypad return at once; translated and interpreted
// alike, one instruction at a time, with the vectors and the raster handler
// counted as run natively.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/translated_test.h"

using namespace home_bank;
using translated_harness::difference;
using translated_harness::set_all_regions;
using translated_harness::step;

namespace {

constexpr u16 kLoop = 0x780F;  // JR to itself in the stand-in listing, in bank 0x34
constexpr u8 kLoopBank = 0x34;
constexpr u16 kSp = 0xDFF0;

class HomeBankVectors : public kit::TranslatedTest {
protected:
    HomeBankVectors() : TranslatedTest(built(), {"int_vblank", "stat_window_split"}) {}
};

TEST_F(HomeBankVectors, EachInterruptReachesItsVectorAndReturnsToTheInterruptedLoop) {
    struct Case {
        const char* name;
        u8 bit;
        u16 handler;  // where the vector leads (0: the vector returns itself)
        bool sets_frame_flag;
        const char* vector;  // the vector's routine
    };
    const Case cases[] = {
        {"vertical blank (0x0040)", 0, 0x0DBA, true, "int_vblank"},
        {"LCD STAT (0x0048) with a reti in work RAM", 1, 0xC2D4, false, "int_lcd_stat"},
        {"timer (0x0050)", 2, 0, false, "int_timer"},
        {"serial (0x0058)", 3, 0, false, "int_serial"},
        {"joypad (0x0060)", 4, 0, false, "int_joypad"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto t = machine(image(), true), i = machine(image(), false);
        ASSERT_TRUE(t && i);
        for (gb_context* ctx : {t.get(), i.get()}) {
            ctx->pc = kLoop;
            ctx->sp = kSp;
            ctx->af = 0x5A00;
            ctx->flag_z = 0;
            ctx->flag_n = 1;
            ctx->flag_h = 0;
            ctx->flag_c = 1;
            ctx->bc = 0x1122;
            ctx->de = 0x3344;
            ctx->hl = 0x5566;
            kit::map_rom_bank(ctx, kLoopBank);
            kit::bus_write(ctx, guest::stat_jump_vector, 0xD9);
            ctx->hram[0] = 0xC9;  // the sprite DMA routine at 0xFF80: a lone RET
            kit::bus_write(ctx, kSp - 2, 0);
            kit::bus_write(ctx, kSp - 1, 0);
            ctx->io[0x80] = static_cast<u8>(1u << c.bit);
            ctx->io[0x0F] = static_cast<u8>(1u << c.bit);
            ctx->ime = 1;
        }
        // The interrupt entry and the vector's first instruction run in one
        // pass; the entry shows as the interrupted pc left on the stack.
        bool taken = false, at_handler = c.handler == 0;
        int steps = 0;
        const kit::CountMark from = kit::mark(t.get());
        for (; steps < 1000; steps++) {
            step(t.get());
            step(i.get());
            std::string d = difference(t.get(), i.get());
            ASSERT_TRUE(d.empty()) << "step " << steps << ": " << d;
            taken |= kit::bus_read(t.get(), kSp - 2) == (kLoop & 0xFF) && kit::bus_read(t.get(), kSp - 1) == (kLoop >> 8);
            if (c.handler) at_handler |= t->pc == c.handler;
            if (taken && t->pc == kLoop && t->ime) break;
        }
        EXPECT_TRUE(taken);
        EXPECT_TRUE(at_handler);
        const kit::Counted counted = kit::since(from, t.get());
        EXPECT_EQ(counted.native_in(c.vector), 1u) << "the vector's instruction ran natively, once";
        EXPECT_EQ(t->pc, kLoop);
        EXPECT_EQ(t->sp, kSp);
        EXPECT_EQ(t->a, 0x5A);
        EXPECT_EQ(t->bc, 0x1122);
        EXPECT_EQ(t->de, 0x3344);
        EXPECT_EQ(t->hl, 0x5566);
        EXPECT_EQ(t->flag_n, 1);
        EXPECT_EQ(t->flag_c, 1);
        EXPECT_EQ(t->io[0x0F] & (1u << c.bit), 0u);
        EXPECT_EQ(kit::ram(t.get(), guest::vblank_flag), c.sets_frame_flag ? 1 : 0);
    }
}

// The window raster split behind the STAT vector: two interrupts, the first
// (flag set) hides the window and arms LYC for line 0x7F, the second (flag
// clear) switches to the status-bar settings. Translated and interpreted
// machines agree at every instruction, waits for horizontal blank included.
// The vector and the handler run natively (the jump kept in work RAM is run
// by the runtime's RAM-code executor), and so does the status-bar routine
// 0x13B0 that the second phase calls: the interpreter runs nothing.
TEST_F(HomeBankVectors, WindowRasterSplitRunsItsTwoPhases) {
    auto t = machine(image(), true), i = machine(image(), false);
    ASSERT_TRUE(t && i);
    for (gb_context* ctx : {t.get(), i.get()}) {
        ctx->pc = kLoop;
        kit::map_rom_bank(ctx, kLoopBank);
        ctx->sp = kSp;
        ctx->af = 0x6600;
        ctx->bc = 0x1122;
        ctx->de = 0x3344;
        ctx->hl = 0x5566;
        kit::bus_write(ctx, guest::stat_jump_vector, 0xC3);  // jp 0x13D1
        kit::bus_write(ctx, 0xC2D5, 0xD1);
        kit::bus_write(ctx, 0xC2D6, 0x13);
        kit::bus_write(ctx, 0xC3EC, 1);     // window_raster_flag
        kit::bus_write(ctx, 0xFF40, 0xF3);  // LCD, window, sprites on
        kit::bus_write(ctx, 0xFF4A, 0x10);
        kit::bus_write(ctx, 0xFF4B, 0x20);
        kit::bus_write(ctx, 0xFF42, 0x33);
        kit::bus_write(ctx, 0xFF43, 0x44);
        ctx->io[0x80] = 0x02;
        ctx->ime = 1;
    }
    auto interrupt = [&](const char* phase, bool calls_bar_on) {
        SCOPED_TRACE(phase);
        t->io[0x0F] |= 0x02;
        i->io[0x0F] |= 0x02;
        bool in_handler = false;
        int steps = 0;
        const kit::CountMark from = kit::mark(t.get());
        for (; steps < 20000; steps++) {
            step(t.get());
            step(i.get());
            std::string d = difference(t.get(), i.get());
            ASSERT_TRUE(d.empty()) << "step " << steps << ": " << d;
            in_handler |= t->pc == 0x13D1;
            if (in_handler && t->pc == kLoop && t->ime) break;
        }
        ASSERT_TRUE(in_handler);
        ASSERT_EQ(t->pc, kLoop);
        const kit::Counted counted = kit::since(from, t.get());
        EXPECT_EQ(counted.native_in("int_lcd_stat"), 1u);
        EXPECT_GT(counted.native_in("stat_window_split"), 0u);
        EXPECT_EQ(counted.interpreted, 0u) << "nothing outside the listings runs";
        EXPECT_EQ(counted.native_in("status_bar_on") > 0, calls_bar_on);
        EXPECT_EQ(t->sp, kSp);
        EXPECT_EQ(t->a, 0x66);
        EXPECT_EQ(t->bc, 0x1122);
        EXPECT_EQ(t->de, 0x3344);
        EXPECT_EQ(t->hl, 0x5566);
    };
    interrupt("flag set", false);
    EXPECT_EQ(t->io[0x4A], 0xC8);
    EXPECT_EQ(t->io[0x4B], 0xC8);
    EXPECT_EQ(t->io[0x40] & 0x20, 0);
    EXPECT_EQ(t->io[0x45], 0x7F);
    EXPECT_EQ(kit::ram(t.get(), 0xC3EC), 0);
    EXPECT_EQ(t->io[0x42], 0x33) << "scroll untouched in the first phase";
    interrupt("flag clear", true);
    EXPECT_EQ(t->io[0x40] & 0x08, 0x08);
    EXPECT_EQ(t->io[0x40] & 0x02, 0);
    EXPECT_EQ(t->io[0x42], 0);
    EXPECT_EQ(t->io[0x43], 0);
}

}  // namespace
