// OAM DMA timing and restarts, general-purpose and h-blank HDMA, and the
// monochrome OAM corruption rows.
#include <array>
#include <string>
#include <vector>

#include "ppu_fixture.h"

using namespace ppu_test;

namespace {

// Since 7 is odd, all 256 indices give different bytes, so a byte copied from the wrong offset
// shows up. The sequence starts 3, 10, 17.
u8 source_byte(u32 i) { return (u8)(i * 7 + 3); }

// Writes go through the bus, so the page must be filled before a transfer starts: a CPU write that
// conflicts with a running one is dropped. The salt tells pages apart; 0xFF inverts every byte.
void fill_page(gb_context* ctx, u16 base, u8 salt) {
    for (u32 i = 0; i < 0x100; i++) gb_write8(ctx, (u16)(base + i), (u8)(source_byte(i) ^ salt));
}

// ---------------------------------------------------------------------------
// OAM DMA
// ---------------------------------------------------------------------------

TEST(OamDma, ByteTimingFromTheWrite) {
    for (Model m : {Model::dmg, Model::cgb}) {
        SCOPED_TRACE(model_name(m));
        ContextPtr ctx = make_context(m);
        gb_context* g = ctx.get();
        fill_page(g, 0xC100, 0);
        // The filler 0xEE equals source_byte only at index 253, beyond the 160 bytes copied, so it
        // always means "not written yet".
        std::memset(g->oam, 0xEE, GB_OAM_SIZE);
        gb_oam_dma_start(g, 0xC1);
        EXPECT_EQ(g->io[IO_DMA], 0xC1);
        EXPECT_EQ(g->ppu->dma, 0xC1);
        // Two steps of 4 use up the 8-cycle start delay. Only then does the transfer change from
        // pending to active.
        gb_step_oam_dma(g, 4);
        gb_step_oam_dma(g, 4);
        EXPECT_EQ(g->oam[0], 0xEE) << "nothing during the start delay";
        EXPECT_EQ(g->oam_dma_active, 1);
        EXPECT_EQ(g->oam_dma_pending, 0);
        for (u32 k = 0; k < 160; k++) {
            // Splitting each 4-cycle slot into 3 + 1 pins the copy to its last cycle: byte 0 lands
            // at cycle 12 and byte 159 at 648.
            gb_step_oam_dma(g, 3);
            ASSERT_EQ(g->oam[k], 0xEE) << "byte " << k << " one cycle early";
            gb_step_oam_dma(g, 1);
            ASSERT_EQ(g->oam[k], source_byte(k)) << "byte " << k << " at " << 8 + 4 * (k + 1);
            // The last byte is left out because copying it also ends the transfer, which is
            // checked after the loop.
            if (k < 159) {
                ASSERT_EQ(g->oam_dma_active, 1);
            }
        }
        EXPECT_EQ(g->oam_dma_active, 0) << "finished 648 cycles after the write";
    }
}

TEST(OamDma, DelayEndsInsideATick) {
    ContextPtr ctx = make_context(Model::cgb);
    gb_context* g = ctx.get();
    fill_page(g, 0xC100, 0);
    std::memset(g->oam, 0xEE, GB_OAM_SIZE);
    gb_oam_dma_start(g, 0xC1);
    // Seven of the eight delay cycles pass, leaving 1. The next step of 5 spends that one and has
    // 4 left, which is exactly one byte.
    gb_step_oam_dma(g, 7);
    EXPECT_EQ(g->oam_dma_pending, 1);
    EXPECT_EQ(g->oam_dma_delay, 1);
    gb_step_oam_dma(g, 5);
    EXPECT_EQ(g->oam[0], source_byte(0));
    EXPECT_EQ(g->oam[1], 0xEE);
    // A long tick copies many bytes at once.
    gb_step_oam_dma(g, 400);
    // 400 cycles are 100 bytes. Byte 0 was already done, so indices 1 to 100 are copied and 101
    // still holds the filler.
    EXPECT_EQ(g->oam[100], source_byte(100));
    EXPECT_EQ(g->oam[101], 0xEE);
}

TEST(OamDma, HighSourcePagesByModel) {
    ContextPtr cgb = make_context(Model::cgb);
    ContextPtr dmg = make_context(Model::dmg);
    for (gb_context* g : {cgb.get(), dmg.get()}) {
        // Page 0xFE minus the echo distance of 0x2000 is 0xDE. Both machines get the pattern
        // there, so the colour model's 0xFF bytes show that it did not read the echo.
        fill_page(g, 0xDE00, 0x33);
        std::memset(g->oam, 0x00, GB_OAM_SIZE);
        gb_oam_dma_start(g, 0xFE);
        gb_step_oam_dma(g, 648);
        EXPECT_EQ(g->oam_dma_active, 0);
    }
    for (u32 k = 0; k < 160; k++) {
        ASSERT_EQ(cgb->oam[k], 0xFF) << k;
        ASSERT_EQ(dmg->oam[k], (u8)(source_byte(k) ^ 0x33)) << "work-RAM echo, byte " << k;
    }
}

TEST(OamDma, SecondWriteRestartsAfterItsDelay) {
    ContextPtr ctx = make_context(Model::dmg);
    gb_context* g = ctx.get();
    fill_page(g, 0xC100, 0);
    fill_page(g, 0xC200, 0xFF);
    std::memset(g->oam, 0xEE, GB_OAM_SIZE);
    gb_oam_dma_start(g, 0xC1);
    // 48 cycles less the 8 of delay give 40, or bytes 0 to 9.
    gb_step_oam_dma(g, 8 + 40); // ten bytes
    ASSERT_EQ(g->oam[9], source_byte(9));
    gb_oam_dma_start(g, 0xC2);
    EXPECT_EQ(g->oam_dma_source, 0xC1) << "the running transfer keeps its page";
    // The second request waits out its own 8 cycles, in which the first transfer still copies
    // bytes 10 and 11. At the end of the delay the source switches and the index returns to 0.
    gb_step_oam_dma(g, 8);
    EXPECT_EQ(g->oam[10], source_byte(10)) << "the first transfer went on during the delay";
    EXPECT_EQ(g->oam[11], source_byte(11));
    EXPECT_EQ(g->oam[12], 0xEE);
    EXPECT_EQ(g->oam_dma_source, 0xC2);
    EXPECT_EQ(g->oam_dma_index, 0);
    // The new transfer replaces byte 0 while byte 1 still comes from the old page, so both sources
    // are visible in OAM at this point.
    gb_step_oam_dma(g, 4);
    EXPECT_EQ(g->oam[0], (u8)(source_byte(0) ^ 0xFF));
    EXPECT_EQ(g->oam[1], source_byte(1));
    // 4 + 636 = 640 cycles, the full 160 bytes at 4 cycles each, counted from the end of the
    // second delay.
    gb_step_oam_dma(g, 636);
    EXPECT_EQ(g->oam_dma_active, 0);
    for (u32 k = 0; k < 160; k++) ASSERT_EQ(g->oam[k], (u8)(source_byte(k) ^ 0xFF)) << k;
}

TEST(OamDma, DrivenByTheBusAndClock) {
    ContextPtr ctx = make_context(Model::dmg);
    gb_context* g = ctx.get();
    fill_page(g, 0xC300, 0x5A);
    // The same transfer, but started by a register write and advanced by the general clock rather
    // than by direct calls to the DMA functions.
    gb_write8(g, 0xFF46, 0xC3);
    gb_tick(g, 648);
    EXPECT_EQ(g->oam_dma_active, 0);
    EXPECT_EQ(g->oam[0], (u8)(source_byte(0) ^ 0x5A));
    EXPECT_EQ(g->oam[159], (u8)(source_byte(159) ^ 0x5A));
    EXPECT_EQ(gb_read8(g, 0xFF46), 0xC3);
}

TEST(OamDma, CpuAccessesDuringATransfer) {
    struct Case {
        const char* name;
        Model model;
        u32 cycles; // after the FF46 write
        u16 addr;
        int expected; // -1: the normal content
    };
    // After 8 + 12 cycles bytes 0 to 2 have been copied, so a conflicting monochrome read sees
    // byte 2, which is 17, whatever address it asked for. In the last half of the delay no byte is
    // in flight yet and the read gives 0xFF. The colour model returns 0xFF for a blocked bus
    // instead of the byte.
    const Case cases[] = {
        {"dmg: delay's first cycles are free", Model::dmg, 3, 0xC005, -1},
        {"dmg: delay's last four cycles conflict", Model::dmg, 4, 0xC005, 0xFF},
        {"dmg: byte in flight", Model::dmg, 8 + 12, 0xC005, source_byte(2)},
        {"dmg: byte in flight on a ROM read", Model::dmg, 8 + 12, 0x0150, source_byte(2)},
        {"dmg: vram is another bus", Model::dmg, 8 + 12, 0x8000, -1},
        {"dmg: oam is blocked", Model::dmg, 8 + 12, 0xFE00, 0xFF},
        {"dmg: high ram is free", Model::dmg, 8 + 12, 0xFF80, -1},
        {"dmg: free after the transfer", Model::dmg, 648, 0xC005, -1},
        {"cgb: work-ram bus blocked", Model::cgb, 8 + 12, 0xD000, 0xFF},
        {"cgb: vram bus free", Model::cgb, 8 + 12, 0x8000, -1},
        {"cgb: oam free", Model::cgb, 8 + 12, 0xFE00, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + model_name(c.model));
        ContextPtr ctx = make_context(c.model);
        gb_context* g = ctx.get();
        fill_page(g, 0xC100, 0);
        // Each probed RAM area gets its own marker, so a read that returns the normal content can
        // be told from 0xFF and from the byte in flight. This replaces byte 5 of the source page.
        gb_write8(g, 0xC005, 0x77);
        gb_write8(g, 0xD000, 0x66);
        g->vram[0] = 0x55;
        g->hram[0] = 0x44;
        // OAM readable: LCD off.
        ppu_write_register(g->ppu, g, 0xFF40, 0x00);
        // The reference value is taken before the transfer starts, while nothing blocks the bus.
        const u8 normal = gb_read8(g, c.addr);
        gb_oam_dma_start(g, 0xC1);
        gb_step_oam_dma(g, c.cycles);
        const u8 got = gb_read8(g, c.addr);
        // OAM itself is being filled by the transfer.
        const u8 now = c.addr == 0xFE00 ? g->oam[0] : normal;
        EXPECT_EQ(got, c.expected < 0 ? now : (u8)c.expected);
    }
    // A conflicting write is dropped.
    ContextPtr ctx = make_context(Model::dmg);
    gb_context* g = ctx.get();
    gb_write8(g, 0xC010, 0x12);
    gb_oam_dma_start(g, 0xC1);
    gb_step_oam_dma(g, 20);
    // This write falls 20 cycles into the transfer, on the bus that the DMA is using.
    gb_write8(g, 0xC010, 0x34);
    // The total of 660 cycles is past the end at 648, so the final read is not blocked and shows
    // what is really stored.
    gb_step_oam_dma(g, 640);
    EXPECT_EQ(gb_read8(g, 0xC010), 0x12);
}

// ---------------------------------------------------------------------------
// HDMA
// ---------------------------------------------------------------------------

void set_hdma_addresses(gb_context* g, u16 source, u16 dest) {
    // Source and destination are each written high byte first, into FF51 to FF54. This has to come
    // before the start call, which takes its addresses from these registers.
    gb_write8(g, 0xFF51, (u8)(source >> 8));
    gb_write8(g, 0xFF52, (u8)source);
    gb_write8(g, 0xFF53, (u8)(dest >> 8));
    gb_write8(g, 0xFF54, (u8)dest);
}

TEST(Hdma, GeneralPurposeTransfer) {
    ContextPtr ctx = make_context(Model::cgb);
    gb_context* g = ctx.get();
    fill_page(g, 0xC000, 0x11);
    // Bank 1 begins at offset 0x2000 of the flat video RAM array, which is why the checks below
    // add that amount.
    g->vram_bank = 1;
    set_hdma_addresses(g, 0xC000, 0x8800);
    const u32 before = g->cycles;
    // Bit 7 clear asks for a general-purpose transfer, and the low seven bits hold the block count
    // minus one. So 0x03 means 4 blocks of 16 bytes, 64 in all, copied before the call returns.
    gb_hdma_start(g, 0x03);
    EXPECT_EQ(g->cycles - before, 128u) << "4 blocks of 32 cycles inside the write";
    EXPECT_EQ(gb_hdma_status(g), 0xFF);
    EXPECT_EQ(g->io[IO_HDMA5], 0xFF);
    EXPECT_EQ(g->io[IO_HDMA1], 0xC0);
    // The address registers move on with the copy. The source ends at 0xC000 + 0x40 = 0xC040, and
    // the destination reads back as 0x0840, its offset within video RAM rather than 0x8840.
    EXPECT_EQ(g->io[IO_HDMA2], 0x40);
    EXPECT_EQ(g->io[IO_HDMA3], 0x08);
    EXPECT_EQ(g->io[IO_HDMA4], 0x40);
    for (u32 i = 0; i < 64; i++) ASSERT_EQ(g->vram[0x2000 + 0x0800 + i], (u8)(source_byte(i) ^ 0x11)) << i;
    // A fifth block would put a non-zero byte here, as source_byte(64) ^ 0x11 is 0xD2.
    EXPECT_EQ(g->vram[0x2000 + 0x0840], 0) << "no fifth block";
    EXPECT_EQ(g->vram[0x0800], 0) << "bank 0 untouched";
}

TEST(Hdma, DestinationPastVramEndsTheTransfer) {
    ContextPtr ctx = make_context(Model::cgb);
    gb_context* g = ctx.get();
    fill_page(g, 0xC000, 0);
    // Only 16 bytes remain from 0x9FF0 to the end of video RAM. Of the four blocks requested, one
    // is copied, costing 32 cycles, and the status then reports the transfer as finished.
    set_hdma_addresses(g, 0xC000, 0x9FF0);
    const u32 before = g->cycles;
    gb_hdma_start(g, 0x03);
    EXPECT_EQ(g->cycles - before, 32u);
    EXPECT_EQ(gb_hdma_status(g), 0xFF);
    EXPECT_EQ(g->vram[0x1FF0], source_byte(0));
    EXPECT_EQ(g->vram[0x1FFF], source_byte(15));
}

TEST(Hdma, HblankBlocksAndStallCycles) {
    for (u8 speed : {0, 1}) {
        SCOPED_TRACE(speed ? "double speed" : "normal speed");
        ContextPtr ctx = make_context(Model::cgb);
        gb_context* g = ctx.get();
        g->double_speed = speed;
        fill_page(g, 0xC000, 0x22);
        set_hdma_addresses(g, 0xC000, 0x8000);
        g->stall_cycles = 0;
        // Bit 7 set selects the h-blank form, here with 1 + 1 = 2 blocks. While it is active the
        // status reads as the blocks left minus one: 0x01, then 0x00, then 0xFF when done.
        gb_hdma_start(g, 0x81);
        EXPECT_EQ(gb_hdma_status(g), 0x01);
        EXPECT_EQ(g->io[IO_HDMA5], 0x01);
        EXPECT_EQ(g->vram[0], 0) << "nothing copied by the write";
        gbrt_hdma_hblank(g);
        EXPECT_EQ(gb_hdma_status(g), 0x00);
        // The cost is added to stall_cycles instead of advancing the clock. In double speed the
        // CPU runs twice as many cycles in the same time, so a block costs 64 rather than 32.
        EXPECT_EQ(g->stall_cycles, speed ? 64 : 32);
        EXPECT_EQ(g->vram[15], (u8)(source_byte(15) ^ 0x22));
        EXPECT_EQ(g->vram[16], 0);
        gbrt_hdma_hblank(g);
        EXPECT_EQ(gb_hdma_status(g), 0xFF);
        // The stalls accumulate until something consumes them, so the second block doubles the
        // figure.
        EXPECT_EQ(g->stall_cycles, speed ? 128 : 64);
        EXPECT_EQ(g->vram[31], (u8)(source_byte(31) ^ 0x22));
        gbrt_hdma_hblank(g);
        EXPECT_EQ(g->stall_cycles, speed ? 128 : 64) << "finished: nothing more";
        g->stall_cycles = 0;
    }
}

TEST(Hdma, CancelHaltAndRestart) {
    ContextPtr ctx = make_context(Model::cgb);
    gb_context* g = ctx.get();
    fill_page(g, 0xC000, 0);
    set_hdma_addresses(g, 0xC000, 0x8000);
    gb_hdma_start(g, 0x81);
    g->halted = 1;
    // The h-blank is skipped rather than used up: the count stays at two blocks, and the same
    // block is copied at the next h-blank after the CPU wakes.
    gbrt_hdma_hblank(g);
    EXPECT_EQ(g->vram[0], 0) << "halted CPU: no block";
    EXPECT_EQ(gb_hdma_status(g), 0x01);
    g->halted = 0;
    gbrt_hdma_hblank(g);
    EXPECT_EQ(g->vram[0], source_byte(0));
    // With an h-blank transfer active, a value with bit 7 clear stops it and does not start a
    // general-purpose copy. The status then has bit 7 set above the remaining count minus one,
    // which makes 0x80 for one block.
    gb_hdma_start(g, 0x00); // cancel with one block left
    EXPECT_EQ(gb_hdma_status(g), 0x80);
    EXPECT_EQ(g->io[IO_HDMA5], 0x80);
    gbrt_hdma_hblank(g);
    EXPECT_EQ(g->vram[16], 0) << "cancelled";
    // A new h-blank transfer continues from the refreshed addresses.
    gb_hdma_start(g, 0x80);
    // The first block left the addresses at 0xC010 and 0x8010, so this single block starts with
    // source byte 16 although no address was written again.
    gbrt_hdma_hblank(g);
    EXPECT_EQ(g->vram[16], source_byte(16));
    EXPECT_EQ(gb_hdma_status(g), 0xFF);
}

TEST(Hdma, IgnoredOutsideColourMode) {
    for (Model m : {Model::dmg, Model::compat}) {
        SCOPED_TRACE(model_name(m));
        ContextPtr ctx = make_context(m);
        gb_context* g = ctx.get();
        // The addresses are put straight into the register array, so it is the start call itself
        // that refuses and not a lack of addresses.
        g->io[IO_HDMA1] = 0xC0;
        g->io[IO_HDMA3] = 0x00;
        gb_hdma_start(g, 0x81);
        EXPECT_EQ(g->hdma_blocks, 0);
        EXPECT_EQ(g->hdma_hblank_active, 0);
        EXPECT_EQ(gb_hdma_status(g), 0xFF);
        // The general-purpose form, with bit 7 clear, has to be refused as well.
        gb_hdma_start(g, 0x01);
        EXPECT_EQ(g->hdma_blocks, 0);
    }
}

TEST(Hdma, OneBlockPerVisibleLine) {
    ContextPtr ctx = make_context(Model::cgb);
    gb_context* g = ctx.get();
    fill_page(g, 0xC000, 0x44);
    set_hdma_addresses(g, 0xC000, 0x8000);
    restart_lcd(g, 0x91);
    to_frame_start(g);
    gb_hdma_start(g, 0x83);
    // Lines 0 and 1: two h-blanks, two blocks.
    ASSERT_TRUE(step_until(g, [](const gb_ppu* p) { return p->line == 2; }, 2000));
    // Two of the four blocks are left, and the status shows that count minus one. The stall total
    // is 2 x 32 cycles.
    EXPECT_EQ(gb_hdma_status(g), 0x01);
    EXPECT_EQ(g->vram[31], (u8)(source_byte(31) ^ 0x44));
    EXPECT_EQ(g->vram[32], 0);
    EXPECT_EQ(g->stall_cycles, 64);
}

// ---------------------------------------------------------------------------
// OAM corruption
// ---------------------------------------------------------------------------

struct RowCase {
    const char* name;
    Model model;
    u8 lcdc, ly;
    u32 mode;
    u8 startup;
    u32 dot;
    int row; // -1: none
};

TEST(OamBug, ScannedRow) {
    // In mode 2 the row offset is 8 x (dot / 4) + 8: dot 10 gives 2 x 8 + 8 = 24 and dot 75 gives
    // 152. Dot 76 would give 160, past the end of OAM. The start-up line runs 6 dots later while
    // reporting mode 0, so dot 6 gives 8, dot 20 gives 32 and dot 82 gives none.
    const RowCase cases[] = {
        {"mode 2 dot 0", Model::dmg, 0x91, 10, 2, 0, 0, 8},
        {"mode 2 dot 10", Model::dmg, 0x91, 10, 2, 0, 10, 24},
        {"mode 2 dot 75", Model::dmg, 0x91, 10, 2, 0, 75, 152},
        {"mode 2 dot 76", Model::dmg, 0x91, 10, 2, 0, 76, -1},
        {"mode 3", Model::dmg, 0x91, 10, 3, 0, 10, -1},
        {"h-blank", Model::dmg, 0x91, 10, 0, 0, 10, -1},
        {"start-up line dot 5", Model::dmg, 0x91, 0, 0, 1, 5, -1},
        {"start-up line dot 6", Model::dmg, 0x91, 0, 0, 1, 6, 8},
        {"start-up line dot 20", Model::dmg, 0x91, 0, 0, 1, 20, 32},
        {"start-up line dot 82", Model::dmg, 0x91, 0, 0, 1, 82, -1},
        {"LCD off", Model::dmg, 0x11, 10, 2, 0, 10, -1},
        {"LY 144", Model::dmg, 0x91, 144, 2, 0, 10, -1},
        {"colour model", Model::cgb, 0x91, 10, 2, 0, 10, -1},
        {"compatibility mode", Model::compat, 0x91, 10, 2, 0, 10, -1},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        ContextPtr ctx = make_context(c.model);
        gb_ppu* p = ctx->ppu;
        // The picture unit's state is set by hand and not stepped afterwards, so each case tests
        // just the combination in its row.
        p->lcdc = c.lcdc;
        p->ly = c.ly;
        p->mode = c.mode;
        p->lcd_startup = c.startup;
        p->dot = c.dot;
        u32 row = 999;
        const bool scanned = gb_oam_bug_row(ctx.get(), &row);
        EXPECT_EQ(scanned, c.row >= 0);
        if (c.row >= 0) {
            EXPECT_EQ(row, (u32)c.row);
        }
    }
}

using Oam = std::array<u8, 160>;

Oam pseudo_random_oam() {
    Oam o{};
    u32 x = 7;
    for (auto& b : o) {
        // A fixed seed and plain integer arithmetic give the same 160 bytes on every platform. The
        // literal rows in the tests below depend on them, so changing a constant here invalidates
        // those. The byte comes from bits 16 to 23, as the low bits of such a generator repeat
        // quickly.
        x = (x * 1103515245u + 12345u) & 0x7FFFFFFFu;
        b = (u8)(x >> 16);
    }
    return o;
}

// Runs one corruption on a DMG context in mode 2 at the given dot.
Oam corrupt(const Oam& start, bool write, u32 dot, u16 addr = 0xFE00) {
    ContextPtr ctx = make_context(Model::dmg);
    std::memcpy(ctx->oam, start.data(), 160);
    ctx->ppu->lcdc = 0x91;
    ctx->ppu->ly = 20;
    ctx->ppu->mode = PPU_MODE_OAM;
    ctx->ppu->dot = dot;
    if (write)
        gb_oam_bug_write(ctx.get(), addr);
    else
        gb_oam_bug_read(ctx.get(), addr);
    Oam out;
    std::memcpy(out.data(), ctx->oam, 160);
    return out;
}

// Expected rows (byte offset -> eight bytes); all other rows unchanged.
void expect_rows(const Oam& before, const Oam& after, const std::vector<std::pair<u32, std::array<u8, 8>>>& rows) {
    // All 20 rows are compared, so a stray write outside the listed ones also fails.
    for (u32 r = 0; r < 160; r += 8) {
        std::array<u8, 8> want;
        std::memcpy(want.data(), before.data() + r, 8);
        // Offsets must be multiples of 8; any other value never equals r, and its expectation
        // would be passed over silently.
        for (const auto& [offset, bytes] : rows)
            if (offset == r) want = bytes;
        std::array<u8, 8> got;
        std::memcpy(got.data(), after.data() + r, 8);
        EXPECT_EQ(got, want) << "row " << r;
    }
}

TEST(OamBug, WriteAndReadForms) {
    const Oam o = pseudo_random_oam();
    // Write form at row 8: W(8) = (W(8) & (W(0) ^ W(4))) | (W(0) & W(4)), then
    // bytes 10-15 take bytes 2-7.
    expect_rows(o, corrupt(o, true, 0), {{8, {0x31, 0x25, 0x74, 0x92, 0x13, 0x25, 0x22, 0x2E}}});
    // Read forms by row.
    const std::array<u8, 8> r24 = {0xED, 0x66, 0xCE, 0x24, 0xFC, 0x23, 0xD7, 0xDA};
    expect_rows(o, corrupt(o, false, 10), {{16, r24}, {24, r24}});
    const std::array<u8, 8> r16 = {0x39, 0x22, 0xCD, 0x13, 0xBE, 0x12, 0xED, 0x42};
    expect_rows(o, corrupt(o, false, 4), {{0, r16}, {8, r16}, {16, r16}});
    const std::array<u8, 8> r32 = {0xCD, 0x22, 0x97, 0x61, 0x6A, 0x06, 0x95, 0x6E};
    expect_rows(o, corrupt(o, false, 12), {{0, r32}, {16, r32}, {24, r32}, {32, r32}});
    const std::array<u8, 8> r128 = {0xED, 0xCD, 0x8C, 0xBF, 0xF5, 0xBF, 0xBE, 0xC2};
    expect_rows(o, corrupt(o, false, 60), {{0, r128}, {96, r128}, {112, r128}, {120, r128}, {128, r128}});
    // Only FE00-FEFF corrupts; FEA0-FEFF does.
    expect_rows(o, corrupt(o, true, 0, 0xFDFF), {});
    // 0xFF00 is the first address above the range, as 0xFDFF is the last below it; both must leave
    // OAM unchanged.
    expect_rows(o, corrupt(o, false, 10, 0xFF00), {});
    expect_rows(o, corrupt(o, false, 10, 0xFEFF), {{16, r24}, {24, r24}});
}

TEST(OamBug, ReadFormTermsOfRows64And96) {
    // Words are stored low byte first, so 0x00F0 becomes the bytes F0 00.
    auto set_word = [](Oam& o, u32 offset, u16 v) {
        o[offset] = (u8)v;
        o[offset + 1] = (u8)(v >> 8);
    };
    // Row 64: v = (b & (a|c|d|e|(f & ~g))) | (a & d & e) with only the f & ~g
    // term open.
    Oam o{};
    // Dot 28 scans row 64. With a, c, d and e zero, v = 0xFFFF & (0x00F0 & ~0x0030) = 0x00C0. The
    // rest of the row is copied from row 56, whose second word is g, hence the bytes 30 00 after
    // C0 00.
    set_word(o, 56, 0xFFFF); // b
    set_word(o, 50, 0x00F0); // f
    set_word(o, 58, 0x0030); // g
    Oam after = corrupt(o, false, 28);
    const std::array<u8, 8> r64 = {0xC0, 0x00, 0x30, 0x00, 0, 0, 0, 0};
    expect_rows(o, after, {{32, r64}, {48, r64}, {56, r64}, {64, r64}});
    // Row 96: v = (b & (a|c|d|e)) | (a & d & e); c does not take part in the
    // second term.
    Oam q{};
    // Dot 44 scans row 96. The first term is 0xF000 & 0x0FFF = 0, and the second is 0x0F0F &
    // 0x00FF & 0x0F0F = 0x000F. Since c is zero, v would be 0 if c were part of the second term.
    set_word(q, 80, 0x0F0F); // a
    set_word(q, 92, 0x00FF); // d
    set_word(q, 64, 0x0F0F); // e
    set_word(q, 88, 0xF000); // b
    after = corrupt(q, false, 44);
    // The first word is v, low byte first. The FF at byte 4 is d, which sits at offset 92 in row
    // 88 and is copied along with the rest of that row.
    std::array<u8, 8> r96 = {0x0F, 0x00, 0, 0, 0xFF, 0x00, 0, 0};
    expect_rows(q, after, {{64, r96}, {80, r96}, {88, r96}, {96, r96}});
}

} // namespace
