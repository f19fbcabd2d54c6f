// OAM DMA, HDMA and the monochrome OAM corruption.
#include "dma.h"

#include <cstdio>
#include <cstring>

#include "bus.h"
#include "clock.h"
#include "ppu.h"

// ---------------------------------------------------------------------------
// OAM DMA
// ---------------------------------------------------------------------------

void gb_oam_dma_start(gb_context* ctx, u8 value) {
    if (ctx->ppu) ctx->ppu->dma = value;
    ctx->io[IO_DMA] = value;
    ctx->oam_dma_source_written = value;
    // While a transfer runs, its source, index and count are left alone so it can go on copying
    // the old page; gb_step_oam_dma picks up the new page when the delay ends. 640 is 160 bytes at
    // 4 cycles each.
    if (!ctx->oam_dma_active) {
        ctx->oam_dma_source = value;
        ctx->oam_dma_index = 0;
        ctx->oam_dma_remaining = 640;
    }
    ctx->oam_dma_delay = 8;
    ctx->oam_dma_pending = 1;
}

void gb_step_oam_dma(gb_context* ctx, u32 n) {
    if (ctx->oam_dma_pending && ctx->oam_dma_delay != 0) {
        // Splits n where the delay ends. With 8 cycles of delay left and n = 12, the old transfer
        // gets 8 cycles, and the remaining 4 copy byte 0 of the new one.
        u32 m = n < ctx->oam_dma_delay ? n : ctx->oam_dma_delay;
        if (ctx->oam_dma_active) gb_oam_dma_copy(ctx, m);
        ctx->oam_dma_delay = (u8)(ctx->oam_dma_delay - m);
        if (ctx->oam_dma_delay > 0) return;
        n -= m;
        // Set again here because the old transfer may have finished during the delay and cleared
        // it.
        ctx->oam_dma_active = 1;
        ctx->oam_dma_pending = 0;
        ctx->oam_dma_source = ctx->oam_dma_source_written;
        ctx->oam_dma_index = 0;
        ctx->oam_dma_remaining = 640;
    }
    if (n > 0 && ctx->oam_dma_active) gb_oam_dma_copy(ctx, n);
}

static u8 oam_dma_source_byte(gb_context* ctx, u16 addr) {
    // The monochrome model folds E000 and up down by 2000, so page FE reads from DE00.
    if (addr >= 0xE000) {
        if (gb_is_cgb(ctx)) return 0xFF;
        addr = (u16)(addr - 0x2000);
    }
    return gb_dma_source_read(ctx, addr);
}

void gb_oam_dma_copy(gb_context* ctx, u32 n) {
    while (n > 0 && ctx->oam_dma_active) {
        // Cycles left until the current byte is due, so a transfer can be advanced in uneven
        // pieces. From 640, n = 6 copies byte 0 at 636 and stops at 634; the next call starts with
        // phase 2 and copies byte 1 at 632.
        u32 phase = ctx->oam_dma_remaining & 3u;
        u32 step = phase ? phase : 4u;
        if (n < step) step = n;
        ctx->oam_dma_remaining = (u16)(ctx->oam_dma_remaining - step);
        // A byte moves at the end of its 4 cycles. The index test keeps the write inside the 160
        // bytes of OAM.
        if ((ctx->oam_dma_remaining & 3u) == 0 && ctx->oam_dma_index <= 159) {
            u16 addr = (u16)(ctx->oam_dma_source * 0x100 + ctx->oam_dma_index);
            u8 byte = oam_dma_source_byte(ctx, addr);
            if (ctx->oam) ctx->oam[ctx->oam_dma_index] = byte;
            ctx->oam_dma_index++;
        }
        if (ctx->oam_dma_index > 159 || ctx->oam_dma_remaining == 0) ctx->oam_dma_active = 0;
        n -= step;
    }
}

// ---------------------------------------------------------------------------
// HDMA
// ---------------------------------------------------------------------------

u8 gb_hdma_status(const gb_context* ctx) {
    if (!gb_is_cgb_native(ctx)) return 0xFF;
    // Bit 7 clear means a transfer is in progress; the low bits hold the blocks left minus one.
    if (ctx->hdma_block_done || ctx->hdma_hblank_active) return (u8)((ctx->hdma_blocks - 1) & 0x7F);
    if (ctx->hdma_blocks == 0) return 0xFF;
    // Blocks remain but nothing is running: a stopped h-blank transfer. With 5 blocks left this
    // reads 84.
    return (u8)(0x80 | ((ctx->hdma_blocks - 1) & 0x7F));
}

// gb_hdma_start reads the first four registers back, so a transfer started without rewriting them
// continues from the advanced addresses.
void gb_hdma_refresh_registers(gb_context* ctx) {
    ctx->io[IO_HDMA1] = (u8)(ctx->hdma_source >> 8);
    ctx->io[IO_HDMA2] = (u8)(ctx->hdma_source & 0xF0);
    ctx->io[IO_HDMA3] = (u8)((ctx->hdma_dest >> 8) & 0x1F);
    ctx->io[IO_HDMA4] = (u8)(ctx->hdma_dest & 0xF0);
    ctx->io[IO_HDMA5] = gb_hdma_status(ctx);
}

void gb_hdma_copy_block(gb_context* ctx) {
    if (!gb_is_cgb_native(ctx) || ctx->hdma_blocks == 0) return;
    for (u32 i = 0; i < 16; i++) {
        u16 d = (u16)(ctx->hdma_dest + i);
        if (d >= 0x8000 && d <= 0x9FFF) {
            u8 byte = gb_dma_source_read(ctx, (u16)(ctx->hdma_source + i));
            // Bit 0 of vram_bank selects the 8 KiB half, and the low 13 bits of the destination
            // are the offset within it.
            if (ctx->vram) ctx->vram[0x2000u * (ctx->vram_bank & 1u) + (d & 0x1FFFu)] = byte;
        }
    }
    ctx->hdma_source = (u16)(ctx->hdma_source + 16);
    ctx->hdma_dest = (u16)(ctx->hdma_dest + 16);
    ctx->hdma_blocks--;
    // A transfer starting at 9FF0 with 3 blocks moves one block, reaches A000 and drops the other
    // two.
    if (ctx->hdma_blocks == 0 || ctx->hdma_dest >= 0xA000) {
        // Finished: out of blocks, or the destination ran past 9FFF.
        ctx->hdma_hblank_active = 0;
        ctx->hdma_blocks = 0;
        ctx->hdma_block_done = 0;
    } else if (ctx->hdma_hblank_active) {
        // Lets the next h-blank move another block.
        ctx->hdma_block_done = 0;
    }
    gb_hdma_refresh_registers(ctx);
}

void gb_hdma_start(gb_context* ctx, u8 value) {
    if (!gb_is_cgb_native(ctx)) return;
    // Clearing bit 7 during an h-blank transfer stops it instead of starting a new one.
    // hdma_blocks is kept so that the status can still report what was left.
    if ((value & 0x80) == 0 && ctx->hdma_hblank_active) {
        ctx->hdma_hblank_active = 0;
        ctx->hdma_block_done = 0;
        gb_hdma_refresh_registers(ctx);
        return;
    }
    // The low seven bits hold the count minus one: 00 is one block, 7F is 128 blocks or 2048
    // bytes.
    ctx->hdma_blocks = (u8)((value & 0x7F) + 1);
    ctx->hdma_source = (u16)(ctx->io[IO_HDMA1] * 0x100 + (ctx->io[IO_HDMA2] & 0xF0));
    ctx->hdma_dest = (u16)(0x8000 + (ctx->io[IO_HDMA3] & 0x1F) * 0x100 + (ctx->io[IO_HDMA4] & 0xF0));
    ctx->hdma_hblank_active = (value & 0x80) ? 1 : 0;
    if (value & 0x80) {
        ctx->hdma_block_done = 0;
        gb_hdma_refresh_registers(ctx);
        return;
    }
    // Makes the status read as in progress while the loop below ticks the clock between blocks.
    ctx->hdma_block_done = 1;
    while (ctx->hdma_blocks > 0) {
        gb_hdma_copy_block(ctx);
        // Double speed charges twice the CPU cycles for the same real time.
        gb_tick(ctx, ctx->double_speed ? 64 : 32);
    }
    gb_hdma_refresh_registers(ctx);
}

void gbrt_hdma_hblank(gb_context* ctx) {
    if (!gb_is_cgb_native(ctx) || !ctx->hdma_hblank_active || ctx->hdma_block_done) return;
    // The transfer stays armed, and a later h-blank moves the block.
    if (ctx->halted || ctx->stopped) return;
    ctx->hdma_block_done = 1;
    gb_hdma_copy_block(ctx);
    // The cost is left in stall_cycles rather than ticked here, unlike the general-purpose form.
    ctx->stall_cycles = (u16)(ctx->stall_cycles + (ctx->double_speed ? 64 : 32));
}

// ---------------------------------------------------------------------------
// OAM corruption
// ---------------------------------------------------------------------------

bool gb_oam_bug_row(const gb_context* ctx, u32* row) {
    const gb_ppu* ppu = ctx->ppu;
    if (gb_is_cgb(ctx) || !ppu) return false;
    if (!(ppu->lcdc & 0x80) || ppu->ly >= 144) return false;
    u32 x;
    if (ppu->mode == PPU_MODE_OAM) {
        x = 2 * ppu->dot;
    } else if (ppu->mode == PPU_MODE_HBLANK && ppu->lcd_startup == 1) {
        if (ppu->dot < 6) return false;
        // The same scan shifted by 6 dots: dot 6 gives x = 0 and row offset 8.
        x = 2 * ppu->dot - 12;
    } else {
        return false;
    }
    if (x > 151) return false;
    // Rows are 8 bytes and each spans 4 dots: dots 0-3 give 8, dots 72-75 give 152. Row 0 is not
    // reported, so callers can reach back 8 bytes.
    if (row) *row = (x & 0xF8u) + 8;
    return true;
}

static inline u16 oam_word(const u8* oam, u32 offset) { return (u16)(oam[offset] | (oam[offset + 1] << 8)); }
static inline void set_oam_word(u8* oam, u32 offset, u16 value) {
    oam[offset] = (u8)value;
    oam[offset + 1] = (u8)(value >> 8);
}
static inline void copy_row(u8* oam, u32 to, u32 from) { std::memmove(oam + to, oam + from, 8); }

static void oam_bug_trace(const gb_context* ctx, const char* access, u16 addr, bool scanned, u32 row) {
    // Callers trace before testing scanned, so accesses that corrupt nothing are logged too, with
    // "none/0" as the row.
    if (gbrt_trace_enabled != 1) return;
    const gb_ppu* ppu = ctx->ppu;
    std::fprintf(stderr,
                 "[OAM-BUG] access=%s addr=%04X model=%u ly=%u mode=%u visible=%u startup=%u dot=%u row=%s%zu "
                 "cycles=%u pc=%04X\n",
                 access, addr, ctx->config.model, ppu ? ppu->ly : 0u, ppu ? ppu->mode : 0u,
                 ppu ? ppu->visible_mode : 0u, ppu ? ppu->lcd_startup : 0u, ppu ? ppu->dot : 0u, scanned ? "" : "none/",
                 (size_t)(scanned ? row : 0), ctx->cycles, ctx->pc);
}

void gb_oam_bug_write(gb_context* ctx, u16 addr) {
    if (addr < 0xFE00 || addr > 0xFEFF) return;
    gb_ppu_catch_up(ctx); // the row depends on the picture unit's dot
    u32 r = 0;
    bool scanned = gb_oam_bug_row(ctx, &r);
    oam_bug_trace(ctx, "write", addr, scanned, r);
    if (!scanned || !ctx->oam) return;
    u8* oam = ctx->oam;
    u16 c = oam_word(oam, r), b = oam_word(oam, r - 8), d = oam_word(oam, r - 4);
    // Bitwise majority of the three words: where b and d agree the bit is theirs, otherwise c
    // decides. For example, c = 0F, b = 33 and d = 55 give 17.
    set_oam_word(oam, r, (u16)((c & (b ^ d)) | (b & d)));
    // The row's other three words come straight from the row before.
    std::memmove(oam + r + 2, oam + r - 6, 6);
}

void gb_oam_bug_read(gb_context* ctx, u16 addr) {
    if (addr < 0xFE00 || addr > 0xFEFF) return;
    gb_ppu_catch_up(ctx); // the row depends on the picture unit's dot
    u32 r = 0;
    bool scanned = gb_oam_bug_row(ctx, &r);
    oam_bug_trace(ctx, "read", addr, scanned, r);
    if (!scanned || !ctx->oam) return;
    u8* oam = ctx->oam;
    // Words of rows that do not exist (above row 0) are never used by the
    // rows that reach for them; read them as 0 to stay inside OAM.
    auto w = [&](i32 off) -> u16 { return off >= 0 ? oam_word(oam, (u32)off) : 0; };
    i32 ri = (i32)r;
    // b and d are the first and third words of the row before, g its second; a and f are the first
    // and second words two rows up, and e is the first word four rows up.
    u16 a = w(ri - 16), b = w(ri - 8), c = w(ri), d = w(ri - 4), e = w(ri - 32), f = w(ri - 14), g = w(ri - 6);
    // Row offsets are multiples of 8, so m is 0, 8, 16 or 24 and decides how many rows are
    // overwritten.
    u32 m = r % 32;
    if (m == 8 || m == 24) {
        u16 v = (u16)(b | (c & d));
        set_oam_word(oam, r - 8, v);
        set_oam_word(oam, r, v);
        copy_row(oam, r, r - 8);
    } else if (m == 16) {
        u16 v = (u16)((b & (a | c | d)) | (a & c & d));
        set_oam_word(oam, r - 8, v);
        // The changed row before must be complete first, as it is the source for both copies.
        copy_row(oam, r - 16, r - 8);
        copy_row(oam, r, r - 8);
    } else {
        // r is a multiple of 32: 32, 64, 96 or 128.
        u16 v;
        switch (r) {
        case 32: v = (u16)((b & (a | c | d | e)) | (a & c & d & e)); break;
        case 64: v = (u16)((b & (a | c | d | e | (f & (u16)~g))) | (a & d & e)); break;
        case 96: v = (u16)((b & (a | c | d | e)) | (a & d & e)); break;
        default: v = (u16)(b | (a & c & d & e)); break; // 128
        }
        set_oam_word(oam, r - 8, v);
        copy_row(oam, r - 16, r - 8);
        // These offsets also spread the row before to four rows up; for r = 32 that is row 0.
        copy_row(oam, r - 32, r - 8);
        copy_row(oam, r, r - 8);
        if (r == 128) copy_row(oam, 0, 128);
    }
}
