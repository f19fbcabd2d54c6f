// The home bank's interrupt vectors on the synthetic cartridge: vertical
// blank jumps to its handler, LCD STAT to the instruction kept in work RAM,
// and timer, serial and joypad return at once; translated and interpreted
// alike, one instruction at a time, with the vectors and the raster handler
// counted as run natively.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/home_bank_image.h"

using namespace home_bank;
using translated_harness::difference;
using translated_harness::set_all_regions;
using translated_harness::step;

namespace {

constexpr u16 kLoop = 0x780F;  // JR to itself in the stand-in listing, in bank 0x34
constexpr u8 kLoopBank = 0x34;
constexpr u16 kSp = 0xDFF0;

// Maps the loop's bank the way the game selects banks (shadow, then register).
void map_loop_bank(gb_context* ctx) {
    ctx->hram[0x8F - 0x80] = kLoopBank;
    gb_write8(ctx, 0x2000, kLoopBank);
}


TEST(HomeBankVectors, EachInterruptReachesItsVectorAndReturnsToTheInterruptedLoop) {
    if (image().empty()) GTEST_SKIP() << "dorvex-translate not built; the test image needs it";
    if (region_index("int_vblank") < 0) GTEST_SKIP() << "generated/ holds no home-bank unit";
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
            map_loop_bank(ctx);
            gb_write8(ctx, 0xC2D4, 0xD9);
            ctx->hram[0] = 0xC9;  // the sprite DMA routine at 0xFF80: a lone RET
            gb_write8(ctx, kSp - 2, 0);
            gb_write8(ctx, kSp - 1, 0);
            ctx->io[0x80] = static_cast<u8>(1u << c.bit);
            ctx->io[0x0F] = static_cast<u8>(1u << c.bit);
            ctx->ime = 1;
        }
        // The interrupt entry and the vector's first instruction run in one
        // pass; the entry shows as the interrupted pc left on the stack.
        bool taken = false, at_handler = c.handler == 0;
        int steps = 0;
        const kit::CountMark from = kit::mark(t.get());
        for (; steps < 400; steps++) {
            step(t.get());
            step(i.get());
            std::string d = difference(t.get(), i.get());
            ASSERT_TRUE(d.empty()) << "step " << steps << ": " << d;
            taken |= gb_read8(t.get(), kSp - 2) == (kLoop & 0xFF) && gb_read8(t.get(), kSp - 1) == (kLoop >> 8);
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
        EXPECT_EQ(hram(t.get(), 0xFF8C), c.sets_frame_flag ? 1 : 0);
    }
}

// The window raster split behind the STAT vector: two interrupts, the first
// (flag set) hides the window and arms LYC for line 0x7F, the second (flag
// clear) switches to the status-bar settings. Translated and interpreted
// machines agree at every instruction, waits for horizontal blank included.
// The vector and the handler run natively (the jump kept in work RAM is run
// by the runtime's RAM-code executor), and so does the status-bar routine
// 0x13B0 that the second phase calls: the interpreter runs nothing.
TEST(HomeBankVectors, WindowRasterSplitRunsItsTwoPhases) {
    if (image().empty()) GTEST_SKIP() << "dorvex-translate not built; the test image needs it";
    if (region_index("stat_window_split") < 0) GTEST_SKIP() << "generated/ holds no home-bank unit";
    auto t = machine(image(), true), i = machine(image(), false);
    ASSERT_TRUE(t && i);
    for (gb_context* ctx : {t.get(), i.get()}) {
        ctx->pc = kLoop;
        map_loop_bank(ctx);
        ctx->sp = kSp;
        ctx->af = 0x6600;
        ctx->bc = 0x1122;
        ctx->de = 0x3344;
        ctx->hl = 0x5566;
        gb_write8(ctx, 0xC2D4, 0xC3);  // jp 0x13D1
        gb_write8(ctx, 0xC2D5, 0xD1);
        gb_write8(ctx, 0xC2D6, 0x13);
        gb_write8(ctx, 0xC3EC, 1);     // window_raster_flag
        gb_write8(ctx, 0xFF40, 0xF3);  // LCD, window, sprites on
        gb_write8(ctx, 0xFF4A, 0x10);
        gb_write8(ctx, 0xFF4B, 0x20);
        gb_write8(ctx, 0xFF42, 0x33);
        gb_write8(ctx, 0xFF43, 0x44);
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
    EXPECT_EQ(wram1(t.get(), 0xC3EC), 0);
    EXPECT_EQ(t->io[0x42], 0x33) << "scroll untouched in the first phase";
    interrupt("flag clear", true);
    EXPECT_EQ(t->io[0x40] & 0x08, 0x08);
    EXPECT_EQ(t->io[0x40] & 0x02, 0);
    EXPECT_EQ(t->io[0x42], 0);
    EXPECT_EQ(t->io[0x43], 0);
}

}  // namespace
