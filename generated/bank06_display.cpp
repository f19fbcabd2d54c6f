// Translated guest code, unit bank06_display. Written by dorvex-translate; do not edit.
#include "translated_unit.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static void step_by_sixteenth_region(gb_context* ctx);

// ---------------------------------------------------------------------------
// Region step_by_sixteenth_region: bank 0x06, 16 instruction(s) in 1 routine(s):
//   step_by_sixteenth            0x50F2-0x510F  exact
// ---------------------------------------------------------------------------
void func_06_50f2(gb_context* ctx) { step_by_sixteenth_region(ctx); }
static void step_by_sixteenth_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x50F2: L_50F2: {
        // LD L,A
        GBRT_COUNT_NATIVE(484);
        ctx->l = ctx->a;
        ctx->pc = 0x50F3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50F3: L_50F3: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(484);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x50F5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50F5: L_50F5: {
        // LD C,A
        GBRT_COUNT_NATIVE(484);
        ctx->c = ctx->a;
        ctx->pc = 0x50F6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50F6: L_50F6: {
        // SRA L
        GBRT_COUNT_NATIVE(484);
        ctx->l = gb_sra(ctx, ctx->l);
        ctx->pc = 0x50F8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50F8: L_50F8: {
        // SRA L
        GBRT_COUNT_NATIVE(484);
        ctx->l = gb_sra(ctx, ctx->l);
        ctx->pc = 0x50FA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50FA: L_50FA: {
        // SRA L
        GBRT_COUNT_NATIVE(484);
        ctx->l = gb_sra(ctx, ctx->l);
        ctx->pc = 0x50FC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50FC: L_50FC: {
        // SRA L
        GBRT_COUNT_NATIVE(484);
        ctx->l = gb_sra(ctx, ctx->l);
        ctx->pc = 0x50FE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50FE: L_50FE: {
        // LD A,(0xC482)
        GBRT_COUNT_NATIVE(484);
        ctx->a = gb_timed_fast_read8(ctx, 0xC482, 16);
        ctx->pc = 0x5101;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5101: L_5101: {
        // ADD A,C
        GBRT_COUNT_NATIVE(484);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x5102;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5102: L_5102: {
        // LD (0xC482),A
        GBRT_COUNT_NATIVE(484);
        gb_timed_fast_write8(ctx, 0xC482, ctx->a, 16);
        ctx->pc = 0x5105;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5105: L_5105: {
        // CP 0x0F
        GBRT_COUNT_NATIVE(484);
        gb_cp8(ctx, 0x0F);
        ctx->pc = 0x5107;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5107: L_5107: {
        // JR C,6
        GBRT_COUNT_NATIVE(484);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x510F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[484] && gb_rom_bank_of(ctx, 0x510F) == 0x06) goto L_510F;
            return;
        }
        gbrt_timed_jump(ctx, 0x5109, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5109: L_5109: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(484);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x510B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x510B: L_510B: {
        // LD (0xC482),A
        GBRT_COUNT_NATIVE(484);
        gb_timed_fast_write8(ctx, 0xC482, ctx->a, 16);
        ctx->pc = 0x510E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x510E: L_510E: {
        // INC L
        GBRT_COUNT_NATIVE(484);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x510F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x510F: L_510F: {
        // RET
        GBRT_COUNT_NATIVE(484);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_06_50f8(gb_context* ctx) { step_by_sixteenth_region(ctx); }
void func_06_510f(gb_context* ctx) { step_by_sixteenth_region(ctx); }
