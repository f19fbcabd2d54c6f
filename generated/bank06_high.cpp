// Translated guest code, unit bank06_high. Written by dorvex-translate; do not edit.
#include "translated_unit.h"

#pragma GCC diagnostic ignored "-Wunused-label"


// ---------------------------------------------------------------------------
// Region init_player_position: bank 0x06, 23 instruction(s) in 1 routine(s):
//   init_player_position         0x68A3-0x68D9  exact
// ---------------------------------------------------------------------------
void func_06_68a3(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x68A3: L_68A3: {
        // LD A,L
        GBRT_COUNT_NATIVE(399);
        ctx->a = ctx->l;
        ctx->pc = 0x68A4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68A4: L_68A4: {
        // LDH (0xFFF6),A
        GBRT_COUNT_NATIVE(399);
        gb_timed_fast_write8(ctx, 0xFFF6, ctx->a, 12);
        ctx->pc = 0x68A6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68A6: L_68A6: {
        // LD (0xDF7A),A
        GBRT_COUNT_NATIVE(399);
        gb_timed_fast_write8(ctx, 0xDF7A, ctx->a, 16);
        ctx->pc = 0x68A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68A9: L_68A9: {
        // LD (0xC485),A
        GBRT_COUNT_NATIVE(399);
        gb_timed_fast_write8(ctx, 0xC485, ctx->a, 16);
        ctx->pc = 0x68AC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68AC: L_68AC: {
        // LD (0xC487),A
        GBRT_COUNT_NATIVE(399);
        gb_timed_fast_write8(ctx, 0xC487, ctx->a, 16);
        ctx->pc = 0x68AF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68AF: L_68AF: {
        // LD A,H
        GBRT_COUNT_NATIVE(399);
        ctx->a = ctx->h;
        ctx->pc = 0x68B0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68B0: L_68B0: {
        // LDH (0xFFF7),A
        GBRT_COUNT_NATIVE(399);
        gb_timed_fast_write8(ctx, 0xFFF7, ctx->a, 12);
        ctx->pc = 0x68B2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68B2: L_68B2: {
        // LD (0xDF7B),A
        GBRT_COUNT_NATIVE(399);
        gb_timed_fast_write8(ctx, 0xDF7B, ctx->a, 16);
        ctx->pc = 0x68B5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68B5: L_68B5: {
        // LD (0xC486),A
        GBRT_COUNT_NATIVE(399);
        gb_timed_fast_write8(ctx, 0xC486, ctx->a, 16);
        ctx->pc = 0x68B8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68B8: L_68B8: {
        // LD (0xC488),A
        GBRT_COUNT_NATIVE(399);
        gb_timed_fast_write8(ctx, 0xC488, ctx->a, 16);
        ctx->pc = 0x68BB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68BB: L_68BB: {
        // LD A,E
        GBRT_COUNT_NATIVE(399);
        ctx->a = ctx->e;
        ctx->pc = 0x68BC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68BC: L_68BC: {
        // LDH (0xFFF8),A
        GBRT_COUNT_NATIVE(399);
        gb_timed_fast_write8(ctx, 0xFFF8, ctx->a, 12);
        ctx->pc = 0x68BE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68BE: L_68BE: {
        // LD (0xDF7C),A
        GBRT_COUNT_NATIVE(399);
        gb_timed_fast_write8(ctx, 0xDF7C, ctx->a, 16);
        ctx->pc = 0x68C1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68C1: L_68C1: {
        // LD (0xDFA2),A
        GBRT_COUNT_NATIVE(399);
        gb_timed_fast_write8(ctx, 0xDFA2, ctx->a, 16);
        ctx->pc = 0x68C4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68C4: L_68C4: {
        // LD (0xDC6E),A
        GBRT_COUNT_NATIVE(399);
        gb_timed_fast_write8(ctx, 0xDC6E, ctx->a, 16);
        ctx->pc = 0x68C7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68C7: L_68C7: {
        // LD (0xDC70),A
        GBRT_COUNT_NATIVE(399);
        gb_timed_fast_write8(ctx, 0xDC70, ctx->a, 16);
        ctx->pc = 0x68CA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68CA: L_68CA: {
        // LD A,D
        GBRT_COUNT_NATIVE(399);
        ctx->a = ctx->d;
        ctx->pc = 0x68CB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68CB: L_68CB: {
        // LDH (0xFFF9),A
        GBRT_COUNT_NATIVE(399);
        gb_timed_fast_write8(ctx, 0xFFF9, ctx->a, 12);
        ctx->pc = 0x68CD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68CD: L_68CD: {
        // LD (0xDF7D),A
        GBRT_COUNT_NATIVE(399);
        gb_timed_fast_write8(ctx, 0xDF7D, ctx->a, 16);
        ctx->pc = 0x68D0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68D0: L_68D0: {
        // LD (0xDFA3),A
        GBRT_COUNT_NATIVE(399);
        gb_timed_fast_write8(ctx, 0xDFA3, ctx->a, 16);
        ctx->pc = 0x68D3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68D3: L_68D3: {
        // LD (0xDC6F),A
        GBRT_COUNT_NATIVE(399);
        gb_timed_fast_write8(ctx, 0xDC6F, ctx->a, 16);
        ctx->pc = 0x68D6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68D6: L_68D6: {
        // LD (0xDC71),A
        GBRT_COUNT_NATIVE(399);
        gb_timed_fast_write8(ctx, 0xDC71, ctx->a, 16);
        ctx->pc = 0x68D9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68D9: L_68D9: {
        // RET
        GBRT_COUNT_NATIVE(399);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
