// Translated guest code, unit bank00_high. Written by dorvex-translate; do not edit.
#include <cstdio>

#include "alu.h"
#include "banking.h"
#include "gb.h"
#include "regions.h"
#include "timed.h"
#include "trace.h"

#pragma GCC diagnostic ignored "-Wunused-label"


// ---------------------------------------------------------------------------
// Region func_ff80: bank 0x00, 6 instruction(s) in 1 routine(s):
//   oam_dma_hram                 0xFF80-0xFF89  exact
// ---------------------------------------------------------------------------
void func_ff80(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0xFF80: L_FF80: {
        // LD A,0xC0
        GBRT_COUNT_NATIVE(65);
        ctx->a = 0xC0;
        ctx->pc = 0xFF82;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0xFF82: L_FF82: {
        // LDH (0xFF46),A
        GBRT_COUNT_NATIVE(65);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF46, v);
        gb_tick(ctx, 1);
        ctx->pc = 0xFF84;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0xFF84: L_FF84: {
        // LD A,0x28
        GBRT_COUNT_NATIVE(65);
        ctx->a = 0x28;
        ctx->pc = 0xFF86;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0xFF86: L_FF86: {
        // DEC A
        GBRT_COUNT_NATIVE(65);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0xFF87;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0xFF87: L_FF87: {
        // JR NZ,-3
        GBRT_COUNT_NATIVE(65);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0xFF86, 12);
            return;
        }
        gbrt_timed_jump(ctx, 0xFF89, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0xFF89: L_FF89: {
        // RET
        GBRT_COUNT_NATIVE(65);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
