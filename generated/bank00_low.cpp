// Translated guest code, unit bank00_low. Written by dorvex-translate; do not edit.
#include <cstdio>

#include "alu.h"
#include "banking.h"
#include "gb.h"
#include "regions.h"
#include "timed.h"
#include "trace.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static inline void gb_pack_flags(gb_context* ctx);
static void stat_window_split_region(gb_context* ctx);

// ---------------------------------------------------------------------------
// Region stat_window_split_region: bank 0x00, 31 instruction(s) in 1 routine(s):
//   stat_window_split            0x13D1-0x1401  reconstructed
// ---------------------------------------------------------------------------
void func_13d1(gb_context* ctx) { stat_window_split_region(ctx); }
static void stat_window_split_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x13D1: L_13D1: {
        // PUSH AF
        GBRT_COUNT_NATIVE(52);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x13D2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13D2: L_13D2: {
        // PUSH DE
        GBRT_COUNT_NATIVE(52);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x13D3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13D3: L_13D3: {
        // PUSH BC
        GBRT_COUNT_NATIVE(52);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x13D4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13D4: L_13D4: {
        // PUSH HL
        GBRT_COUNT_NATIVE(52);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x13D5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13D5: L_13D5: {
        // LD A,(0xC3EC)
        GBRT_COUNT_NATIVE(52);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC3EC) : ctx->wram[0x03EC]);
        gb_tick(ctx, 1);
        ctx->pc = 0x13D8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13D8: L_13D8: {
        // AND A
        GBRT_COUNT_NATIVE(52);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x13D9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13D9: L_13D9: {
        // JR NZ,8
        GBRT_COUNT_NATIVE(52);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x13E3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[52] && gb_rom_bank_of(ctx, 0x13E3) == 0x00) goto L_13E3;
            return;
        }
        gbrt_timed_jump(ctx, 0x13DB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13DB: L_13DB: {
        // CALL 0x13B0
        GBRT_COUNT_NATIVE(52);
        gbrt_timed_call(ctx, 0x13B0, 0x13DE);
        return;
    }
    case 0x13DE: L_13DE: {
        // POP HL
        GBRT_COUNT_NATIVE(52);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x13DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13DF: L_13DF: {
        // POP BC
        GBRT_COUNT_NATIVE(52);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x13E0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13E0: L_13E0: {
        // POP DE
        GBRT_COUNT_NATIVE(52);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x13E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13E1: L_13E1: {
        // POP AF
        GBRT_COUNT_NATIVE(52);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x13E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13E2: L_13E2: {
        // RETI
        GBRT_COUNT_NATIVE(52);
        gbrt_timed_reti(ctx);
        return;
    }
    case 0x13E3: L_13E3: {
        // XOR A
        GBRT_COUNT_NATIVE(52);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x13E4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13E4: L_13E4: {
        // LD (0xC3EC),A
        GBRT_COUNT_NATIVE(52);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC3EC, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC3EC, v);
            ctx->wram[0x03EC] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x13E7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13E7: L_13E7: {
        // LDH A,(0xFF41)
        GBRT_COUNT_NATIVE(52);
        gb_tick(ctx, 11);
        ctx->a = ((gbrt_benchmark_fast_tick_enabled == 1 && !ctx->oam_dma_active) ? ctx->io[0x41] : gb_read8(ctx, 0xFF41));
        gb_tick(ctx, 1);
        ctx->pc = 0x13E9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13E9: L_13E9: {
        // AND 0x03
        GBRT_COUNT_NATIVE(52);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x13EB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13EB: L_13EB: {
        // JR NZ,-6
        GBRT_COUNT_NATIVE(52);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x13E7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[52] && gb_rom_bank_of(ctx, 0x13E7) == 0x00) goto L_13E7;
            return;
        }
        gbrt_timed_jump(ctx, 0x13ED, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13ED: L_13ED: {
        // LD A,0xC8
        GBRT_COUNT_NATIVE(52);
        ctx->a = 0xC8;
        ctx->pc = 0x13EF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13EF: L_13EF: {
        // LDH (0xFF4A),A
        GBRT_COUNT_NATIVE(52);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4A, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x13F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13F1: L_13F1: {
        // LDH (0xFF4B),A
        GBRT_COUNT_NATIVE(52);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4B, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x13F3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13F3: L_13F3: {
        // LDH A,(0xFF40)
        GBRT_COUNT_NATIVE(52);
        gb_tick(ctx, 11);
        ctx->a = ((gbrt_benchmark_fast_tick_enabled == 1 && !ctx->oam_dma_active) ? ctx->io[0x40] : gb_read8(ctx, 0xFF40));
        gb_tick(ctx, 1);
        ctx->pc = 0x13F5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13F5: L_13F5: {
        // RES 5,A
        GBRT_COUNT_NATIVE(52);
        ctx->a &= static_cast<u8>(~0x20);
        ctx->pc = 0x13F7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13F7: L_13F7: {
        // LDH (0xFF40),A
        GBRT_COUNT_NATIVE(52);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF40, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x13F9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13F9: L_13F9: {
        // LD A,0x7F
        GBRT_COUNT_NATIVE(52);
        ctx->a = 0x7F;
        ctx->pc = 0x13FB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13FB: L_13FB: {
        // LDH (0xFF45),A
        GBRT_COUNT_NATIVE(52);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF45, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x13FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13FD: L_13FD: {
        // POP HL
        GBRT_COUNT_NATIVE(52);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x13FE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13FE: L_13FE: {
        // POP BC
        GBRT_COUNT_NATIVE(52);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x13FF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13FF: L_13FF: {
        // POP DE
        GBRT_COUNT_NATIVE(52);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1400;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1400: L_1400: {
        // POP AF
        GBRT_COUNT_NATIVE(52);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x1401;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1401: L_1401: {
        // RETI
        GBRT_COUNT_NATIVE(52);
        gbrt_timed_reti(ctx);
        return;
    }
    }
}
void func_13e3(gb_context* ctx) { stat_window_split_region(ctx); }
void func_13e7(gb_context* ctx) { stat_window_split_region(ctx); }

// ---------------------------------------------------------------------------
// Unit helpers.
// ---------------------------------------------------------------------------

// F from the four flag bytes, for PUSH AF.
static inline void gb_pack_flags(gb_context* ctx) {
    ctx->f = static_cast<u8>((ctx->flag_z ? 0x80 : 0) | (ctx->flag_n ? 0x40 : 0) | (ctx->flag_h ? 0x20 : 0) |
                             (ctx->flag_c ? 0x10 : 0));
}
