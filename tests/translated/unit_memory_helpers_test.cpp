// The memory helpers every translated unit keeps (translated_unit.h): the
// fast read and write take work RAM (the SVBK bank for 0xD000-0xDFFF) and
// high RAM directly and leave IE, echo RAM, the rest and every access during
// OAM DMA to the bus; the timed read charges its lead before the read and
// one cycle after; PUSH AF's flag byte counts any non-zero flag byte as set.
#include <gtest/gtest.h>

#include "runtime/support/test_image.h"
#include "translated_unit.h"

namespace {

test_image::context_ptr machine() { return test_image::context_ptr(test_image::boot(test_image::make())); }

TEST(UnitMemoryHelpers, FastPathsAreWorkAndHighRamOnlyTheRestGoesThroughTheBus) {
    auto m = machine();
    ASSERT_TRUE(m);
    gb_context* c = m.get();
    gb_write8(c, 0xFF70, 3);
    ASSERT_EQ(c->wram_bank, 3);
    c->wram[0x3123] = 0x5A;
    c->wram[0x1123] = 0x11;
    EXPECT_EQ(gb_fast_read8(c, 0xD123), 0x5A) << "0xD123 in bank 3 is work-RAM index 0x3123";
    gb_fast_write8(c, 0xD124, 0x6B);
    EXPECT_EQ(c->wram[0x3124], 0x6B);

    // Echo RAM mirrors 0xC000-0xDDFF through the bus.
    c->wram[0x0123] = 0x77;
    EXPECT_EQ(gb_fast_read8(c, 0xE123), 0x77);
    gb_fast_write8(c, 0xE124, 0x66);
    EXPECT_EQ(c->wram[0x0124], 0x66);

    // IE is not high RAM.
    gb_fast_write8(c, 0xFFFF, 0x15);
    EXPECT_EQ(c->io[0x80], 0x15);
    EXPECT_EQ(gb_fast_read8(c, 0xFFFF), gb_read8(c, 0xFFFF));
    c->hram[0x7E] = 0x42;
    EXPECT_EQ(gb_fast_read8(c, 0xFFFE), 0x42);
    gb_fast_write8(c, 0xFF80, 0x24);
    EXPECT_EQ(c->hram[0], 0x24);

    // During OAM DMA a work-RAM read is the bus's, not the stored byte.
    c->wram[0x0010] = 0x99;
    gb_write8(c, 0xFF46, 0xC1);
    gb_tick(c, 8);
    ASSERT_NE(c->oam_dma_active, 0);
    EXPECT_EQ(gb_fast_read8(c, 0xC010), gb_read8(c, 0xC010));
}

TEST(UnitMemoryHelpers, TimedReadChargesItsLeadThenOneCycle) {
    auto m = machine();
    ASSERT_TRUE(m);
    gb_context* c = m.get();
    c->wram[0x0200] = 0x3C;
    for (u32 lead : {3u, 7u, 11u}) {
        const u64 before = c->total_cycles;
        EXPECT_EQ(gb_timed_read8(c, 0xC200, lead), 0x3C);
        EXPECT_EQ(c->total_cycles - before, lead + 1) << "lead " << lead;
    }
}

TEST(UnitMemoryHelpers, PackedFlagsCountAnyNonZeroByteAsSet) {
    auto m = machine();
    ASSERT_TRUE(m);
    gb_context* c = m.get();
    struct Row {
        u8 z, n, h, cy, f;
    };
    const Row rows[] = {{2, 0xFF, 0, 1, 0xD0}, {0, 0, 0, 0, 0x00}, {1, 0, 0x80, 0, 0xA0}, {0, 1, 0, 0x10, 0x50}};
    for (const Row& r : rows) {
        c->f = 0x0F;
        c->flag_z = r.z;
        c->flag_n = r.n;
        c->flag_h = r.h;
        c->flag_c = r.cy;
        gb_pack_flags(c);
        EXPECT_EQ(c->f, r.f);
    }
}

}  // namespace
