// Translated guest code, unit bank02_low_tail. Written by dorvex-translate; do not edit.
#include <cstdio>

#include "alu.h"
#include "banking.h"
#include "gb.h"
#include "regions.h"
#include "timed.h"
#include "trace.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static inline void gb_fast_write8(gb_context* ctx, u16 addr, u8 value);
static void status_bar_split(gb_context* ctx);
static void upload_hud_rows(gb_context* ctx);
void func_0b1f(gb_context* ctx);

// ---------------------------------------------------------------------------
// Region status_bar_split: bank 0x02, 98 instruction(s) in 2 routine(s):
//   status_bar_split             0x4C1E-0x4C96  reconstructed
//   status_bar_split_band_off    0x4C9F-0x4CA7  reconstructed
// ---------------------------------------------------------------------------
void func_02_4c1e(gb_context* ctx) { status_bar_split(ctx); }
static void status_bar_split(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4C1E: L_4C1E: {
        // LD A,(0xFFE8)
        GBRT_COUNT_NATIVE(158);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFE8) : ctx->hram[0x68]);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C21;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C21: L_4C21: {
        // CP 0x15
        GBRT_COUNT_NATIVE(158);
        gb_cp8(ctx, 0x15);
        ctx->pc = 0x4C23;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C23: L_4C23: {
        // RET Z
        GBRT_COUNT_NATIVE(158);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4C24, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C24: L_4C24: {
        // LD A,(0xDEF7)
        GBRT_COUNT_NATIVE(158);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDEF7) : ctx->wram[(ctx->wram_bank << 12) | 0x0EF7]);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C27;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C27: L_4C27: {
        // AND A
        GBRT_COUNT_NATIVE(158);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4C28;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C28: L_4C28: {
        // JR Z,117
        GBRT_COUNT_NATIVE(158);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4C9F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[159] && gb_rom_bank_of(ctx, 0x4C9F) == 0x02) goto L_4C9F;
            return;
        }
        gbrt_timed_jump(ctx, 0x4C2A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C2A: L_4C2A: {
        // XOR A
        GBRT_COUNT_NATIVE(158);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4C2B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C2B: L_4C2B: {
        // LDH (0xFF43),A
        GBRT_COUNT_NATIVE(158);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF43, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C2D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C2D: L_4C2D: {
        // LDH (0xFF42),A
        GBRT_COUNT_NATIVE(158);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF42, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C2F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C2F: L_4C2F: {
        // LDH A,(0xFF40)
        GBRT_COUNT_NATIVE(158);
        gb_tick(ctx, 11);
        ctx->a = ((gbrt_benchmark_fast_tick_enabled == 1 && !ctx->oam_dma_active) ? ctx->io[0x40] : gb_read8(ctx, 0xFF40));
        gb_tick(ctx, 1);
        ctx->pc = 0x4C31;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C31: L_4C31: {
        // OR 0x08
        GBRT_COUNT_NATIVE(158);
        gb_or8(ctx, 0x08);
        ctx->pc = 0x4C33;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C33: L_4C33: {
        // AND 0xFD
        GBRT_COUNT_NATIVE(158);
        gb_and8(ctx, 0xFD);
        ctx->pc = 0x4C35;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C35: L_4C35: {
        // LDH (0xFF40),A
        GBRT_COUNT_NATIVE(158);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF40, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C37;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C37: L_4C37: {
        // LD A,(0xDEF8)
        GBRT_COUNT_NATIVE(158);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDEF8) : ctx->wram[(ctx->wram_bank << 12) | 0x0EF8]);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C3A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C3A: L_4C3A: {
        // ADD A,A
        GBRT_COUNT_NATIVE(158);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x4C3B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C3B: L_4C3B: {
        // ADD A,A
        GBRT_COUNT_NATIVE(158);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x4C3C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C3C: L_4C3C: {
        // ADD A,A
        GBRT_COUNT_NATIVE(158);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x4C3D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C3D: L_4C3D: {
        // DEC A
        GBRT_COUNT_NATIVE(158);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x4C3E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C3E: L_4C3E: {
        // LDH (0xFF45),A
        GBRT_COUNT_NATIVE(158);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF45, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C40;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C40: L_4C40: {
        // LD HL,0x1366
        GBRT_COUNT_NATIVE(158);
        ctx->hl = 0x1366;
        ctx->pc = 0x4C43;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C43: L_4C43: {
        // CALL 0x0B1F
        GBRT_COUNT_NATIVE(158);
        gbrt_timed_call(ctx, 0x0B1F, 0x4C46);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[13] && gb_rom_bank_of(ctx, 0x0B1F) == 0x00) return func_0b1f(ctx);
        return;
    }
    case 0x4C46: L_4C46: {
        // LD HL,0xD6FD
        GBRT_COUNT_NATIVE(158);
        ctx->hl = 0xD6FD;
        ctx->pc = 0x4C49;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C49: L_4C49: {
        // LD DE,0x9C00
        GBRT_COUNT_NATIVE(158);
        ctx->de = 0x9C00;
        ctx->pc = 0x4C4C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C4C: L_4C4C: {
        // LD A,(0xDEF8)
        GBRT_COUNT_NATIVE(158);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDEF8) : ctx->wram[(ctx->wram_bank << 12) | 0x0EF8]);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C4F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C4F: L_4C4F: {
        // LD B,A
        GBRT_COUNT_NATIVE(158);
        ctx->b = ctx->a;
        ctx->pc = 0x4C50;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C50: L_4C50: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(158);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C51;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C51: L_4C51: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(158);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C52;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C52: L_4C52: {
        // INC E
        GBRT_COUNT_NATIVE(158);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4C53;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C53: L_4C53: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(158);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C54;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C54: L_4C54: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(158);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C55;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C55: L_4C55: {
        // INC E
        GBRT_COUNT_NATIVE(158);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4C56;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C56: L_4C56: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(158);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C57;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C57: L_4C57: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(158);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C58;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C58: L_4C58: {
        // INC E
        GBRT_COUNT_NATIVE(158);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4C59;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C59: L_4C59: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(158);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C5A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C5A: L_4C5A: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(158);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C5B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C5B: L_4C5B: {
        // INC E
        GBRT_COUNT_NATIVE(158);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4C5C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C5C: L_4C5C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(158);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C5D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C5D: L_4C5D: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(158);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C5E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C5E: L_4C5E: {
        // INC E
        GBRT_COUNT_NATIVE(158);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4C5F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C5F: L_4C5F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(158);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C60;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C60: L_4C60: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(158);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C61;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C61: L_4C61: {
        // INC E
        GBRT_COUNT_NATIVE(158);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4C62;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C62: L_4C62: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(158);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C63;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C63: L_4C63: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(158);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C64;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C64: L_4C64: {
        // INC E
        GBRT_COUNT_NATIVE(158);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4C65;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C65: L_4C65: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(158);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C66;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C66: L_4C66: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(158);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C67;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C67: L_4C67: {
        // INC E
        GBRT_COUNT_NATIVE(158);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4C68;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C68: L_4C68: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(158);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C69;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C69: L_4C69: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(158);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C6A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C6A: L_4C6A: {
        // INC E
        GBRT_COUNT_NATIVE(158);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4C6B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C6B: L_4C6B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(158);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C6C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C6C: L_4C6C: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(158);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C6D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C6D: L_4C6D: {
        // INC E
        GBRT_COUNT_NATIVE(158);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4C6E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C6E: L_4C6E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(158);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C6F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C6F: L_4C6F: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(158);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C70;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C70: L_4C70: {
        // INC E
        GBRT_COUNT_NATIVE(158);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4C71;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C71: L_4C71: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(158);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C72;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C72: L_4C72: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(158);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C73;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C73: L_4C73: {
        // INC E
        GBRT_COUNT_NATIVE(158);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4C74;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C74: L_4C74: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(158);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C75;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C75: L_4C75: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(158);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C76;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C76: L_4C76: {
        // INC E
        GBRT_COUNT_NATIVE(158);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4C77;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C77: L_4C77: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(158);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C78;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C78: L_4C78: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(158);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C79;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C79: L_4C79: {
        // INC E
        GBRT_COUNT_NATIVE(158);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4C7A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C7A: L_4C7A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(158);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C7B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C7B: L_4C7B: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(158);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C7C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C7C: L_4C7C: {
        // INC E
        GBRT_COUNT_NATIVE(158);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4C7D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C7D: L_4C7D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(158);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C7E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C7E: L_4C7E: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(158);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C7F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C7F: L_4C7F: {
        // INC E
        GBRT_COUNT_NATIVE(158);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4C80;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C80: L_4C80: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(158);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C81;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C81: L_4C81: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(158);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C82;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C82: L_4C82: {
        // INC E
        GBRT_COUNT_NATIVE(158);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4C83;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C83: L_4C83: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(158);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C84;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C84: L_4C84: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(158);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C85;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C85: L_4C85: {
        // INC E
        GBRT_COUNT_NATIVE(158);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4C86;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C86: L_4C86: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(158);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C87;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C87: L_4C87: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(158);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C88;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C88: L_4C88: {
        // INC E
        GBRT_COUNT_NATIVE(158);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4C89;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C89: L_4C89: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(158);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C8A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C8A: L_4C8A: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(158);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C8B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C8B: L_4C8B: {
        // LD A,E
        GBRT_COUNT_NATIVE(158);
        ctx->a = ctx->e;
        ctx->pc = 0x4C8C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C8C: L_4C8C: {
        // ADD A,0x0D
        GBRT_COUNT_NATIVE(158);
        gb_add8(ctx, 0x0D);
        ctx->pc = 0x4C8E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C8E: L_4C8E: {
        // LD E,A
        GBRT_COUNT_NATIVE(158);
        ctx->e = ctx->a;
        ctx->pc = 0x4C8F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C8F: L_4C8F: {
        // LD A,D
        GBRT_COUNT_NATIVE(158);
        ctx->a = ctx->d;
        ctx->pc = 0x4C90;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C90: L_4C90: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(158);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x4C92;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C92: L_4C92: {
        // LD D,A
        GBRT_COUNT_NATIVE(158);
        ctx->d = ctx->a;
        ctx->pc = 0x4C93;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C93: L_4C93: {
        // DEC B
        GBRT_COUNT_NATIVE(158);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x4C94;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C94: L_4C94: {
        // JR NZ,-70
        GBRT_COUNT_NATIVE(158);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4C50, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[158] && gb_rom_bank_of(ctx, 0x4C50) == 0x02) goto L_4C50;
            return;
        }
        gbrt_timed_jump(ctx, 0x4C96, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C96: L_4C96: {
        // RET
        GBRT_COUNT_NATIVE(158);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4C9F: L_4C9F: {
        // LDH A,(0xFF40)
        GBRT_COUNT_NATIVE(159);
        gb_tick(ctx, 11);
        ctx->a = ((gbrt_benchmark_fast_tick_enabled == 1 && !ctx->oam_dma_active) ? ctx->io[0x40] : gb_read8(ctx, 0xFF40));
        gb_tick(ctx, 1);
        ctx->pc = 0x4CA1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CA1: L_4CA1: {
        // AND 0xF7
        GBRT_COUNT_NATIVE(159);
        gb_and8(ctx, 0xF7);
        ctx->pc = 0x4CA3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CA3: L_4CA3: {
        // OR 0x02
        GBRT_COUNT_NATIVE(159);
        gb_or8(ctx, 0x02);
        ctx->pc = 0x4CA5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CA5: L_4CA5: {
        // LDH (0xFF40),A
        GBRT_COUNT_NATIVE(159);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF40, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4CA7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CA7: L_4CA7: {
        // RET
        GBRT_COUNT_NATIVE(159);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_4c50(gb_context* ctx) { status_bar_split(ctx); }
void func_02_4c9f(gb_context* ctx) { status_bar_split(ctx); }

// ---------------------------------------------------------------------------
// Region upload_hud_rows: bank 0x02, 17 instruction(s) in 1 routine(s):
//   upload_hud_rows              0x4CA8-0x4CC4  exact
// ---------------------------------------------------------------------------
void func_02_4ca8(gb_context* ctx) { upload_hud_rows(ctx); }
static void upload_hud_rows(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4CA8: L_4CA8: {
        // LD HL,0xDE7C
        GBRT_COUNT_NATIVE(160);
        ctx->hl = 0xDE7C;
        ctx->pc = 0x4CAB;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CAB: L_4CAB: {
        // LD DE,0x9E00
        GBRT_COUNT_NATIVE(160);
        ctx->de = 0x9E00;
        ctx->pc = 0x4CAE;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CAE: L_4CAE: {
        // LD B,0x14
        GBRT_COUNT_NATIVE(160);
        ctx->b = 0x14;
        ctx->pc = 0x4CB0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CB0: L_4CB0: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(160);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4CB1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CB1: L_4CB1: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(160);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4CB2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CB2: L_4CB2: {
        // INC E
        GBRT_COUNT_NATIVE(160);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4CB3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CB3: L_4CB3: {
        // DEC B
        GBRT_COUNT_NATIVE(160);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x4CB4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CB4: L_4CB4: {
        // JR NZ,-6
        GBRT_COUNT_NATIVE(160);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4CB0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[160] && gb_rom_bank_of(ctx, 0x4CB0) == 0x02) goto L_4CB0;
            return;
        }
        gbrt_timed_jump(ctx, 0x4CB6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CB6: L_4CB6: {
        // LD HL,0xDE90
        GBRT_COUNT_NATIVE(160);
        ctx->hl = 0xDE90;
        ctx->pc = 0x4CB9;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CB9: L_4CB9: {
        // LD DE,0x9E20
        GBRT_COUNT_NATIVE(160);
        ctx->de = 0x9E20;
        ctx->pc = 0x4CBC;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CBC: L_4CBC: {
        // LD B,0x14
        GBRT_COUNT_NATIVE(160);
        ctx->b = 0x14;
        ctx->pc = 0x4CBE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CBE: L_4CBE: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(160);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4CBF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CBF: L_4CBF: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(160);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4CC0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CC0: L_4CC0: {
        // INC E
        GBRT_COUNT_NATIVE(160);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4CC1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CC1: L_4CC1: {
        // DEC B
        GBRT_COUNT_NATIVE(160);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x4CC2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CC2: L_4CC2: {
        // JR NZ,-6
        GBRT_COUNT_NATIVE(160);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4CBE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[160] && gb_rom_bank_of(ctx, 0x4CBE) == 0x02) goto L_4CBE;
            return;
        }
        gbrt_timed_jump(ctx, 0x4CC4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CC4: L_4CC4: {
        // RET
        GBRT_COUNT_NATIVE(160);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_4cb0(gb_context* ctx) { upload_hud_rows(ctx); }
void func_02_4cbe(gb_context* ctx) { upload_hud_rows(ctx); }

// ---------------------------------------------------------------------------
// Unit helpers.
// ---------------------------------------------------------------------------

// Work RAM and high RAM directly (trace hook first), everything else and
// every access during OAM DMA through the bus.
static inline void gb_fast_write8(gb_context* ctx, u16 addr, u8 value) {
    if (addr < 0x8000 || ctx->oam_dma_active) {
        gb_write8(ctx, addr, value);
        return;
    }
    u8* cell;
    if (addr >= 0xD000 && addr <= 0xDFFF) cell = &ctx->wram[(ctx->wram_bank << 12) | (addr - 0xD000)];
    else if (addr >= 0xC000 && addr <= 0xCFFF) cell = &ctx->wram[addr - 0xC000];
    else if (addr >= 0xFF80 && addr <= 0xFFFE) cell = &ctx->hram[addr - 0xFF80];
    else {
        gb_write8(ctx, addr, value);
        return;
    }
    if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, addr, value);
    *cell = value;
}
