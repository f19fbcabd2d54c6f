// Translated guest code, unit bank0f_effects. Written by dorvex-translate; do not edit.
#include "translated_unit.h"

#pragma GCC diagnostic ignored "-Wunused-label"

void func_0f_498f(gb_context* ctx);

// ---------------------------------------------------------------------------
// Region start_sound_effect_73aa: bank 0x0F, 20 instruction(s) in 1 routine(s):
//   start_sound_effect_73aa      0x73AA-0x73D6  exact
// ---------------------------------------------------------------------------
void func_0f_73aa(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x73AA: L_73AA: {
        // XOR A
        GBRT_COUNT_NATIVE(981);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x73AB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73AB: L_73AB: {
        // LD (0xDC5B),A
        GBRT_COUNT_NATIVE(981);
        gb_timed_fast_write8(ctx, 0xDC5B, ctx->a, 16);
        ctx->pc = 0x73AE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73AE: L_73AE: {
        // INC A
        GBRT_COUNT_NATIVE(981);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x73AF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73AF: L_73AF: {
        // LD (0xDC5C),A
        GBRT_COUNT_NATIVE(981);
        gb_timed_fast_write8(ctx, 0xDC5C, ctx->a, 16);
        ctx->pc = 0x73B2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73B2: L_73B2: {
        // LD A,0x13
        GBRT_COUNT_NATIVE(981);
        ctx->a = 0x13;
        ctx->pc = 0x73B4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73B4: L_73B4: {
        // LD (0xDC47),A
        GBRT_COUNT_NATIVE(981);
        gb_timed_fast_write8(ctx, 0xDC47, ctx->a, 16);
        ctx->pc = 0x73B7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73B7: L_73B7: {
        // CALL 0x498F
        GBRT_COUNT_NATIVE(981);
        gbrt_timed_call(ctx, 0x498F, 0x73BA);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[938] && gb_rom_bank_of(ctx, 0x498F) == 0x0F) return func_0f_498f(ctx);
        return;
    }
    case 0x73BA: L_73BA: {
        // LD A,0xF1
        GBRT_COUNT_NATIVE(981);
        ctx->a = 0xF1;
        ctx->pc = 0x73BC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73BC: L_73BC: {
        // LDH (0xFF21),A
        GBRT_COUNT_NATIVE(981);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF21, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x73BE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73BE: L_73BE: {
        // LD A,0x80
        GBRT_COUNT_NATIVE(981);
        ctx->a = 0x80;
        ctx->pc = 0x73C0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73C0: L_73C0: {
        // LDH (0xFF23),A
        GBRT_COUNT_NATIVE(981);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF23, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x73C2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73C2: L_73C2: {
        // LD A,0x73
        GBRT_COUNT_NATIVE(981);
        ctx->a = 0x73;
        ctx->pc = 0x73C4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73C4: L_73C4: {
        // LD (0xDC57),A
        GBRT_COUNT_NATIVE(981);
        gb_timed_fast_write8(ctx, 0xDC57, ctx->a, 16);
        ctx->pc = 0x73C7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73C7: L_73C7: {
        // LD A,0x61
        GBRT_COUNT_NATIVE(981);
        ctx->a = 0x61;
        ctx->pc = 0x73C9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73C9: L_73C9: {
        // LD (0xDC58),A
        GBRT_COUNT_NATIVE(981);
        gb_timed_fast_write8(ctx, 0xDC58, ctx->a, 16);
        ctx->pc = 0x73CC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73CC: L_73CC: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(981);
        ctx->a = 0x00;
        ctx->pc = 0x73CE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73CE: L_73CE: {
        // LD (0xDC59),A
        GBRT_COUNT_NATIVE(981);
        gb_timed_fast_write8(ctx, 0xDC59, ctx->a, 16);
        ctx->pc = 0x73D1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73D1: L_73D1: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(981);
        ctx->a = 0x00;
        ctx->pc = 0x73D3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73D3: L_73D3: {
        // LD (0xDC5A),A
        GBRT_COUNT_NATIVE(981);
        gb_timed_fast_write8(ctx, 0xDC5A, ctx->a, 16);
        ctx->pc = 0x73D6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73D6: L_73D6: {
        // RET
        GBRT_COUNT_NATIVE(981);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region start_sound_effect_73d7: bank 0x0F, 15 instruction(s) in 1 routine(s):
//   start_sound_effect_73d7      0x73D7-0x73F8  exact
// ---------------------------------------------------------------------------
void func_0f_73d7(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x73D7: L_73D7: {
        // LD A,0x08
        GBRT_COUNT_NATIVE(982);
        ctx->a = 0x08;
        ctx->pc = 0x73D9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73D9: L_73D9: {
        // LD (0xDC47),A
        GBRT_COUNT_NATIVE(982);
        gb_timed_fast_write8(ctx, 0xDC47, ctx->a, 16);
        ctx->pc = 0x73DC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73DC: L_73DC: {
        // XOR A
        GBRT_COUNT_NATIVE(982);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x73DD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73DD: L_73DD: {
        // LD (0xDC5B),A
        GBRT_COUNT_NATIVE(982);
        gb_timed_fast_write8(ctx, 0xDC5B, ctx->a, 16);
        ctx->pc = 0x73E0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73E0: L_73E0: {
        // INC A
        GBRT_COUNT_NATIVE(982);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x73E1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73E1: L_73E1: {
        // LD (0xDC5C),A
        GBRT_COUNT_NATIVE(982);
        gb_timed_fast_write8(ctx, 0xDC5C, ctx->a, 16);
        ctx->pc = 0x73E4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73E4: L_73E4: {
        // LD A,0x73
        GBRT_COUNT_NATIVE(982);
        ctx->a = 0x73;
        ctx->pc = 0x73E6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73E6: L_73E6: {
        // LD (0xDC57),A
        GBRT_COUNT_NATIVE(982);
        gb_timed_fast_write8(ctx, 0xDC57, ctx->a, 16);
        ctx->pc = 0x73E9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73E9: L_73E9: {
        // LD A,0xF9
        GBRT_COUNT_NATIVE(982);
        ctx->a = 0xF9;
        ctx->pc = 0x73EB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73EB: L_73EB: {
        // LD (0xDC58),A
        GBRT_COUNT_NATIVE(982);
        gb_timed_fast_write8(ctx, 0xDC58, ctx->a, 16);
        ctx->pc = 0x73EE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73EE: L_73EE: {
        // LD A,0x74
        GBRT_COUNT_NATIVE(982);
        ctx->a = 0x74;
        ctx->pc = 0x73F0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73F0: L_73F0: {
        // LD (0xDC59),A
        GBRT_COUNT_NATIVE(982);
        gb_timed_fast_write8(ctx, 0xDC59, ctx->a, 16);
        ctx->pc = 0x73F3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73F3: L_73F3: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(982);
        ctx->a = 0x01;
        ctx->pc = 0x73F5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73F5: L_73F5: {
        // LD (0xDC5A),A
        GBRT_COUNT_NATIVE(982);
        gb_timed_fast_write8(ctx, 0xDC5A, ctx->a, 16);
        ctx->pc = 0x73F8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73F8: L_73F8: {
        // RET
        GBRT_COUNT_NATIVE(982);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region start_sound_effect_7408: bank 0x0F, 15 instruction(s) in 1 routine(s):
//   start_sound_effect_7408      0x7408-0x7429  exact
// ---------------------------------------------------------------------------
void func_0f_7408(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7408: L_7408: {
        // LD A,0x0F
        GBRT_COUNT_NATIVE(983);
        ctx->a = 0x0F;
        ctx->pc = 0x740A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x740A: L_740A: {
        // LD (0xDC47),A
        GBRT_COUNT_NATIVE(983);
        gb_timed_fast_write8(ctx, 0xDC47, ctx->a, 16);
        ctx->pc = 0x740D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x740D: L_740D: {
        // XOR A
        GBRT_COUNT_NATIVE(983);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x740E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x740E: L_740E: {
        // LD (0xDC5B),A
        GBRT_COUNT_NATIVE(983);
        gb_timed_fast_write8(ctx, 0xDC5B, ctx->a, 16);
        ctx->pc = 0x7411;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7411: L_7411: {
        // INC A
        GBRT_COUNT_NATIVE(983);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x7412;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7412: L_7412: {
        // LD (0xDC5C),A
        GBRT_COUNT_NATIVE(983);
        gb_timed_fast_write8(ctx, 0xDC5C, ctx->a, 16);
        ctx->pc = 0x7415;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7415: L_7415: {
        // LD A,0x74
        GBRT_COUNT_NATIVE(983);
        ctx->a = 0x74;
        ctx->pc = 0x7417;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7417: L_7417: {
        // LD (0xDC57),A
        GBRT_COUNT_NATIVE(983);
        gb_timed_fast_write8(ctx, 0xDC57, ctx->a, 16);
        ctx->pc = 0x741A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x741A: L_741A: {
        // LD A,0x4C
        GBRT_COUNT_NATIVE(983);
        ctx->a = 0x4C;
        ctx->pc = 0x741C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x741C: L_741C: {
        // LD (0xDC58),A
        GBRT_COUNT_NATIVE(983);
        gb_timed_fast_write8(ctx, 0xDC58, ctx->a, 16);
        ctx->pc = 0x741F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x741F: L_741F: {
        // LD A,0x74
        GBRT_COUNT_NATIVE(983);
        ctx->a = 0x74;
        ctx->pc = 0x7421;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7421: L_7421: {
        // LD (0xDC59),A
        GBRT_COUNT_NATIVE(983);
        gb_timed_fast_write8(ctx, 0xDC59, ctx->a, 16);
        ctx->pc = 0x7424;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7424: L_7424: {
        // LD A,0x66
        GBRT_COUNT_NATIVE(983);
        ctx->a = 0x66;
        ctx->pc = 0x7426;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7426: L_7426: {
        // LD (0xDC5A),A
        GBRT_COUNT_NATIVE(983);
        gb_timed_fast_write8(ctx, 0xDC5A, ctx->a, 16);
        ctx->pc = 0x7429;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7429: L_7429: {
        // RET
        GBRT_COUNT_NATIVE(983);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region start_sound_effect_742a: bank 0x0F, 15 instruction(s) in 1 routine(s):
//   start_sound_effect_742a      0x742A-0x744B  exact
// ---------------------------------------------------------------------------
void func_0f_742a(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x742A: L_742A: {
        // LD A,0x0F
        GBRT_COUNT_NATIVE(984);
        ctx->a = 0x0F;
        ctx->pc = 0x742C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x742C: L_742C: {
        // LD (0xDC47),A
        GBRT_COUNT_NATIVE(984);
        gb_timed_fast_write8(ctx, 0xDC47, ctx->a, 16);
        ctx->pc = 0x742F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x742F: L_742F: {
        // XOR A
        GBRT_COUNT_NATIVE(984);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7430;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7430: L_7430: {
        // LD (0xDC5B),A
        GBRT_COUNT_NATIVE(984);
        gb_timed_fast_write8(ctx, 0xDC5B, ctx->a, 16);
        ctx->pc = 0x7433;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7433: L_7433: {
        // INC A
        GBRT_COUNT_NATIVE(984);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x7434;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7434: L_7434: {
        // LD (0xDC5C),A
        GBRT_COUNT_NATIVE(984);
        gb_timed_fast_write8(ctx, 0xDC5C, ctx->a, 16);
        ctx->pc = 0x7437;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7437: L_7437: {
        // LD A,0x74
        GBRT_COUNT_NATIVE(984);
        ctx->a = 0x74;
        ctx->pc = 0x7439;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7439: L_7439: {
        // LD (0xDC57),A
        GBRT_COUNT_NATIVE(984);
        gb_timed_fast_write8(ctx, 0xDC57, ctx->a, 16);
        ctx->pc = 0x743C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x743C: L_743C: {
        // LD A,0x59
        GBRT_COUNT_NATIVE(984);
        ctx->a = 0x59;
        ctx->pc = 0x743E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x743E: L_743E: {
        // LD (0xDC58),A
        GBRT_COUNT_NATIVE(984);
        gb_timed_fast_write8(ctx, 0xDC58, ctx->a, 16);
        ctx->pc = 0x7441;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7441: L_7441: {
        // LD A,0x74
        GBRT_COUNT_NATIVE(984);
        ctx->a = 0x74;
        ctx->pc = 0x7443;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7443: L_7443: {
        // LD (0xDC59),A
        GBRT_COUNT_NATIVE(984);
        gb_timed_fast_write8(ctx, 0xDC59, ctx->a, 16);
        ctx->pc = 0x7446;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7446: L_7446: {
        // LD A,0x66
        GBRT_COUNT_NATIVE(984);
        ctx->a = 0x66;
        ctx->pc = 0x7448;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7448: L_7448: {
        // LD (0xDC5A),A
        GBRT_COUNT_NATIVE(984);
        gb_timed_fast_write8(ctx, 0xDC5A, ctx->a, 16);
        ctx->pc = 0x744B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x744B: L_744B: {
        // RET
        GBRT_COUNT_NATIVE(984);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region start_sound_effect_7473: bank 0x0F, 15 instruction(s) in 1 routine(s):
//   start_sound_effect_7473      0x7473-0x7494  exact
// ---------------------------------------------------------------------------
void func_0f_7473(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7473: L_7473: {
        // LD A,0x04
        GBRT_COUNT_NATIVE(985);
        ctx->a = 0x04;
        ctx->pc = 0x7475;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7475: L_7475: {
        // LD (0xDC47),A
        GBRT_COUNT_NATIVE(985);
        gb_timed_fast_write8(ctx, 0xDC47, ctx->a, 16);
        ctx->pc = 0x7478;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7478: L_7478: {
        // XOR A
        GBRT_COUNT_NATIVE(985);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7479;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7479: L_7479: {
        // LD (0xDC5B),A
        GBRT_COUNT_NATIVE(985);
        gb_timed_fast_write8(ctx, 0xDC5B, ctx->a, 16);
        ctx->pc = 0x747C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x747C: L_747C: {
        // INC A
        GBRT_COUNT_NATIVE(985);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x747D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x747D: L_747D: {
        // LD (0xDC5C),A
        GBRT_COUNT_NATIVE(985);
        gb_timed_fast_write8(ctx, 0xDC5C, ctx->a, 16);
        ctx->pc = 0x7480;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7480: L_7480: {
        // LD A,0x74
        GBRT_COUNT_NATIVE(985);
        ctx->a = 0x74;
        ctx->pc = 0x7482;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7482: L_7482: {
        // LD (0xDC57),A
        GBRT_COUNT_NATIVE(985);
        gb_timed_fast_write8(ctx, 0xDC57, ctx->a, 16);
        ctx->pc = 0x7485;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7485: L_7485: {
        // LD A,0x95
        GBRT_COUNT_NATIVE(985);
        ctx->a = 0x95;
        ctx->pc = 0x7487;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7487: L_7487: {
        // LD (0xDC58),A
        GBRT_COUNT_NATIVE(985);
        gb_timed_fast_write8(ctx, 0xDC58, ctx->a, 16);
        ctx->pc = 0x748A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x748A: L_748A: {
        // LD A,0x74
        GBRT_COUNT_NATIVE(985);
        ctx->a = 0x74;
        ctx->pc = 0x748C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x748C: L_748C: {
        // LD (0xDC59),A
        GBRT_COUNT_NATIVE(985);
        gb_timed_fast_write8(ctx, 0xDC59, ctx->a, 16);
        ctx->pc = 0x748F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x748F: L_748F: {
        // LD A,0x9B
        GBRT_COUNT_NATIVE(985);
        ctx->a = 0x9B;
        ctx->pc = 0x7491;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7491: L_7491: {
        // LD (0xDC5A),A
        GBRT_COUNT_NATIVE(985);
        gb_timed_fast_write8(ctx, 0xDC5A, ctx->a, 16);
        ctx->pc = 0x7494;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7494: L_7494: {
        // RET
        GBRT_COUNT_NATIVE(985);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region start_sound_effect_74a0: bank 0x0F, 15 instruction(s) in 1 routine(s):
//   start_sound_effect_74a0      0x74A0-0x74C1  exact
// ---------------------------------------------------------------------------
void func_0f_74a0(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x74A0: L_74A0: {
        // LD A,0x0A
        GBRT_COUNT_NATIVE(986);
        ctx->a = 0x0A;
        ctx->pc = 0x74A2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74A2: L_74A2: {
        // LD (0xDC47),A
        GBRT_COUNT_NATIVE(986);
        gb_timed_fast_write8(ctx, 0xDC47, ctx->a, 16);
        ctx->pc = 0x74A5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74A5: L_74A5: {
        // XOR A
        GBRT_COUNT_NATIVE(986);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x74A6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74A6: L_74A6: {
        // LD (0xDC5B),A
        GBRT_COUNT_NATIVE(986);
        gb_timed_fast_write8(ctx, 0xDC5B, ctx->a, 16);
        ctx->pc = 0x74A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74A9: L_74A9: {
        // INC A
        GBRT_COUNT_NATIVE(986);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x74AA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74AA: L_74AA: {
        // LD (0xDC5C),A
        GBRT_COUNT_NATIVE(986);
        gb_timed_fast_write8(ctx, 0xDC5C, ctx->a, 16);
        ctx->pc = 0x74AD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74AD: L_74AD: {
        // LD A,0x74
        GBRT_COUNT_NATIVE(986);
        ctx->a = 0x74;
        ctx->pc = 0x74AF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74AF: L_74AF: {
        // LD (0xDC57),A
        GBRT_COUNT_NATIVE(986);
        gb_timed_fast_write8(ctx, 0xDC57, ctx->a, 16);
        ctx->pc = 0x74B2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74B2: L_74B2: {
        // LD A,0xC2
        GBRT_COUNT_NATIVE(986);
        ctx->a = 0xC2;
        ctx->pc = 0x74B4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74B4: L_74B4: {
        // LD (0xDC58),A
        GBRT_COUNT_NATIVE(986);
        gb_timed_fast_write8(ctx, 0xDC58, ctx->a, 16);
        ctx->pc = 0x74B7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74B7: L_74B7: {
        // LD A,0x74
        GBRT_COUNT_NATIVE(986);
        ctx->a = 0x74;
        ctx->pc = 0x74B9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74B9: L_74B9: {
        // LD (0xDC59),A
        GBRT_COUNT_NATIVE(986);
        gb_timed_fast_write8(ctx, 0xDC59, ctx->a, 16);
        ctx->pc = 0x74BC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74BC: L_74BC: {
        // LD A,0xCE
        GBRT_COUNT_NATIVE(986);
        ctx->a = 0xCE;
        ctx->pc = 0x74BE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74BE: L_74BE: {
        // LD (0xDC5A),A
        GBRT_COUNT_NATIVE(986);
        gb_timed_fast_write8(ctx, 0xDC5A, ctx->a, 16);
        ctx->pc = 0x74C1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74C1: L_74C1: {
        // RET
        GBRT_COUNT_NATIVE(986);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region start_sound_effect_74d9: bank 0x0F, 19 instruction(s) in 1 routine(s):
//   start_sound_effect_74d9      0x74D9-0x7502  exact
// ---------------------------------------------------------------------------
void func_0f_74d9(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x74D9: L_74D9: {
        // LD A,0x0F
        GBRT_COUNT_NATIVE(987);
        ctx->a = 0x0F;
        ctx->pc = 0x74DB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74DB: L_74DB: {
        // LD (0xDC47),A
        GBRT_COUNT_NATIVE(987);
        gb_timed_fast_write8(ctx, 0xDC47, ctx->a, 16);
        ctx->pc = 0x74DE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74DE: L_74DE: {
        // XOR A
        GBRT_COUNT_NATIVE(987);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x74DF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74DF: L_74DF: {
        // LD (0xDC5B),A
        GBRT_COUNT_NATIVE(987);
        gb_timed_fast_write8(ctx, 0xDC5B, ctx->a, 16);
        ctx->pc = 0x74E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74E2: L_74E2: {
        // INC A
        GBRT_COUNT_NATIVE(987);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x74E3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74E3: L_74E3: {
        // LD (0xDC5C),A
        GBRT_COUNT_NATIVE(987);
        gb_timed_fast_write8(ctx, 0xDC5C, ctx->a, 16);
        ctx->pc = 0x74E6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74E6: L_74E6: {
        // LD A,0xF2
        GBRT_COUNT_NATIVE(987);
        ctx->a = 0xF2;
        ctx->pc = 0x74E8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74E8: L_74E8: {
        // LDH (0xFF21),A
        GBRT_COUNT_NATIVE(987);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF21, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x74EA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74EA: L_74EA: {
        // LD A,0x82
        GBRT_COUNT_NATIVE(987);
        ctx->a = 0x82;
        ctx->pc = 0x74EC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74EC: L_74EC: {
        // LDH (0xFF23),A
        GBRT_COUNT_NATIVE(987);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF23, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x74EE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74EE: L_74EE: {
        // LD A,0x75
        GBRT_COUNT_NATIVE(987);
        ctx->a = 0x75;
        ctx->pc = 0x74F0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74F0: L_74F0: {
        // LD (0xDC57),A
        GBRT_COUNT_NATIVE(987);
        gb_timed_fast_write8(ctx, 0xDC57, ctx->a, 16);
        ctx->pc = 0x74F3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74F3: L_74F3: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(987);
        ctx->a = 0x03;
        ctx->pc = 0x74F5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74F5: L_74F5: {
        // LD (0xDC58),A
        GBRT_COUNT_NATIVE(987);
        gb_timed_fast_write8(ctx, 0xDC58, ctx->a, 16);
        ctx->pc = 0x74F8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74F8: L_74F8: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(987);
        ctx->a = 0x00;
        ctx->pc = 0x74FA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74FA: L_74FA: {
        // LD (0xDC59),A
        GBRT_COUNT_NATIVE(987);
        gb_timed_fast_write8(ctx, 0xDC59, ctx->a, 16);
        ctx->pc = 0x74FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74FD: L_74FD: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(987);
        ctx->a = 0x00;
        ctx->pc = 0x74FF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74FF: L_74FF: {
        // LD (0xDC5A),A
        GBRT_COUNT_NATIVE(987);
        gb_timed_fast_write8(ctx, 0xDC5A, ctx->a, 16);
        ctx->pc = 0x7502;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7502: L_7502: {
        // RET
        GBRT_COUNT_NATIVE(987);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region start_sound_effect_750d: bank 0x0F, 15 instruction(s) in 1 routine(s):
//   start_sound_effect_750d      0x750D-0x752E  exact
// ---------------------------------------------------------------------------
void func_0f_750d(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x750D: L_750D: {
        // LD A,0x0F
        GBRT_COUNT_NATIVE(988);
        ctx->a = 0x0F;
        ctx->pc = 0x750F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x750F: L_750F: {
        // LD (0xDC47),A
        GBRT_COUNT_NATIVE(988);
        gb_timed_fast_write8(ctx, 0xDC47, ctx->a, 16);
        ctx->pc = 0x7512;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7512: L_7512: {
        // XOR A
        GBRT_COUNT_NATIVE(988);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7513;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7513: L_7513: {
        // LD (0xDC5B),A
        GBRT_COUNT_NATIVE(988);
        gb_timed_fast_write8(ctx, 0xDC5B, ctx->a, 16);
        ctx->pc = 0x7516;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7516: L_7516: {
        // INC A
        GBRT_COUNT_NATIVE(988);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x7517;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7517: L_7517: {
        // LD (0xDC5C),A
        GBRT_COUNT_NATIVE(988);
        gb_timed_fast_write8(ctx, 0xDC5C, ctx->a, 16);
        ctx->pc = 0x751A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x751A: L_751A: {
        // LD A,0x75
        GBRT_COUNT_NATIVE(988);
        ctx->a = 0x75;
        ctx->pc = 0x751C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x751C: L_751C: {
        // LD (0xDC57),A
        GBRT_COUNT_NATIVE(988);
        gb_timed_fast_write8(ctx, 0xDC57, ctx->a, 16);
        ctx->pc = 0x751F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x751F: L_751F: {
        // LD A,0x2F
        GBRT_COUNT_NATIVE(988);
        ctx->a = 0x2F;
        ctx->pc = 0x7521;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7521: L_7521: {
        // LD (0xDC58),A
        GBRT_COUNT_NATIVE(988);
        gb_timed_fast_write8(ctx, 0xDC58, ctx->a, 16);
        ctx->pc = 0x7524;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7524: L_7524: {
        // LD A,0x75
        GBRT_COUNT_NATIVE(988);
        ctx->a = 0x75;
        ctx->pc = 0x7526;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7526: L_7526: {
        // LD (0xDC59),A
        GBRT_COUNT_NATIVE(988);
        gb_timed_fast_write8(ctx, 0xDC59, ctx->a, 16);
        ctx->pc = 0x7529;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7529: L_7529: {
        // LD A,0x37
        GBRT_COUNT_NATIVE(988);
        ctx->a = 0x37;
        ctx->pc = 0x752B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x752B: L_752B: {
        // LD (0xDC5A),A
        GBRT_COUNT_NATIVE(988);
        gb_timed_fast_write8(ctx, 0xDC5A, ctx->a, 16);
        ctx->pc = 0x752E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x752E: L_752E: {
        // RET
        GBRT_COUNT_NATIVE(988);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region start_sound_effect_753e: bank 0x0F, 15 instruction(s) in 1 routine(s):
//   start_sound_effect_753e      0x753E-0x755F  exact
// ---------------------------------------------------------------------------
void func_0f_753e(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x753E: L_753E: {
        // LD A,0x0F
        GBRT_COUNT_NATIVE(989);
        ctx->a = 0x0F;
        ctx->pc = 0x7540;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7540: L_7540: {
        // LD (0xDC47),A
        GBRT_COUNT_NATIVE(989);
        gb_timed_fast_write8(ctx, 0xDC47, ctx->a, 16);
        ctx->pc = 0x7543;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7543: L_7543: {
        // XOR A
        GBRT_COUNT_NATIVE(989);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7544;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7544: L_7544: {
        // LD (0xDC5B),A
        GBRT_COUNT_NATIVE(989);
        gb_timed_fast_write8(ctx, 0xDC5B, ctx->a, 16);
        ctx->pc = 0x7547;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7547: L_7547: {
        // INC A
        GBRT_COUNT_NATIVE(989);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x7548;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7548: L_7548: {
        // LD (0xDC5C),A
        GBRT_COUNT_NATIVE(989);
        gb_timed_fast_write8(ctx, 0xDC5C, ctx->a, 16);
        ctx->pc = 0x754B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x754B: L_754B: {
        // LD A,0x75
        GBRT_COUNT_NATIVE(989);
        ctx->a = 0x75;
        ctx->pc = 0x754D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x754D: L_754D: {
        // LD (0xDC57),A
        GBRT_COUNT_NATIVE(989);
        gb_timed_fast_write8(ctx, 0xDC57, ctx->a, 16);
        ctx->pc = 0x7550;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7550: L_7550: {
        // LD A,0x60
        GBRT_COUNT_NATIVE(989);
        ctx->a = 0x60;
        ctx->pc = 0x7552;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7552: L_7552: {
        // LD (0xDC58),A
        GBRT_COUNT_NATIVE(989);
        gb_timed_fast_write8(ctx, 0xDC58, ctx->a, 16);
        ctx->pc = 0x7555;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7555: L_7555: {
        // LD A,0x75
        GBRT_COUNT_NATIVE(989);
        ctx->a = 0x75;
        ctx->pc = 0x7557;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7557: L_7557: {
        // LD (0xDC59),A
        GBRT_COUNT_NATIVE(989);
        gb_timed_fast_write8(ctx, 0xDC59, ctx->a, 16);
        ctx->pc = 0x755A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x755A: L_755A: {
        // LD A,0x68
        GBRT_COUNT_NATIVE(989);
        ctx->a = 0x68;
        ctx->pc = 0x755C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x755C: L_755C: {
        // LD (0xDC5A),A
        GBRT_COUNT_NATIVE(989);
        gb_timed_fast_write8(ctx, 0xDC5A, ctx->a, 16);
        ctx->pc = 0x755F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x755F: L_755F: {
        // RET
        GBRT_COUNT_NATIVE(989);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region start_sound_effect_756f: bank 0x0F, 15 instruction(s) in 1 routine(s):
//   start_sound_effect_756f      0x756F-0x7590  exact
// ---------------------------------------------------------------------------
void func_0f_756f(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x756F: L_756F: {
        // LD A,0x0F
        GBRT_COUNT_NATIVE(990);
        ctx->a = 0x0F;
        ctx->pc = 0x7571;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7571: L_7571: {
        // LD (0xDC47),A
        GBRT_COUNT_NATIVE(990);
        gb_timed_fast_write8(ctx, 0xDC47, ctx->a, 16);
        ctx->pc = 0x7574;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7574: L_7574: {
        // XOR A
        GBRT_COUNT_NATIVE(990);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7575;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7575: L_7575: {
        // LD (0xDC5B),A
        GBRT_COUNT_NATIVE(990);
        gb_timed_fast_write8(ctx, 0xDC5B, ctx->a, 16);
        ctx->pc = 0x7578;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7578: L_7578: {
        // INC A
        GBRT_COUNT_NATIVE(990);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x7579;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7579: L_7579: {
        // LD (0xDC5C),A
        GBRT_COUNT_NATIVE(990);
        gb_timed_fast_write8(ctx, 0xDC5C, ctx->a, 16);
        ctx->pc = 0x757C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x757C: L_757C: {
        // LD A,0x75
        GBRT_COUNT_NATIVE(990);
        ctx->a = 0x75;
        ctx->pc = 0x757E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x757E: L_757E: {
        // LD (0xDC57),A
        GBRT_COUNT_NATIVE(990);
        gb_timed_fast_write8(ctx, 0xDC57, ctx->a, 16);
        ctx->pc = 0x7581;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7581: L_7581: {
        // LD A,0x91
        GBRT_COUNT_NATIVE(990);
        ctx->a = 0x91;
        ctx->pc = 0x7583;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7583: L_7583: {
        // LD (0xDC58),A
        GBRT_COUNT_NATIVE(990);
        gb_timed_fast_write8(ctx, 0xDC58, ctx->a, 16);
        ctx->pc = 0x7586;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7586: L_7586: {
        // LD A,0x75
        GBRT_COUNT_NATIVE(990);
        ctx->a = 0x75;
        ctx->pc = 0x7588;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7588: L_7588: {
        // LD (0xDC59),A
        GBRT_COUNT_NATIVE(990);
        gb_timed_fast_write8(ctx, 0xDC59, ctx->a, 16);
        ctx->pc = 0x758B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x758B: L_758B: {
        // LD A,0x95
        GBRT_COUNT_NATIVE(990);
        ctx->a = 0x95;
        ctx->pc = 0x758D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x758D: L_758D: {
        // LD (0xDC5A),A
        GBRT_COUNT_NATIVE(990);
        gb_timed_fast_write8(ctx, 0xDC5A, ctx->a, 16);
        ctx->pc = 0x7590;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7590: L_7590: {
        // RET
        GBRT_COUNT_NATIVE(990);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region start_sound_effect_7598: bank 0x0F, 15 instruction(s) in 1 routine(s):
//   start_sound_effect_7598      0x7598-0x75B9  exact
// ---------------------------------------------------------------------------
void func_0f_7598(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7598: L_7598: {
        // LD A,0x0F
        GBRT_COUNT_NATIVE(991);
        ctx->a = 0x0F;
        ctx->pc = 0x759A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x759A: L_759A: {
        // LD (0xDC47),A
        GBRT_COUNT_NATIVE(991);
        gb_timed_fast_write8(ctx, 0xDC47, ctx->a, 16);
        ctx->pc = 0x759D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x759D: L_759D: {
        // XOR A
        GBRT_COUNT_NATIVE(991);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x759E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x759E: L_759E: {
        // LD (0xDC5B),A
        GBRT_COUNT_NATIVE(991);
        gb_timed_fast_write8(ctx, 0xDC5B, ctx->a, 16);
        ctx->pc = 0x75A1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75A1: L_75A1: {
        // INC A
        GBRT_COUNT_NATIVE(991);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x75A2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75A2: L_75A2: {
        // LD (0xDC5C),A
        GBRT_COUNT_NATIVE(991);
        gb_timed_fast_write8(ctx, 0xDC5C, ctx->a, 16);
        ctx->pc = 0x75A5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75A5: L_75A5: {
        // LD A,0x75
        GBRT_COUNT_NATIVE(991);
        ctx->a = 0x75;
        ctx->pc = 0x75A7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75A7: L_75A7: {
        // LD (0xDC57),A
        GBRT_COUNT_NATIVE(991);
        gb_timed_fast_write8(ctx, 0xDC57, ctx->a, 16);
        ctx->pc = 0x75AA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75AA: L_75AA: {
        // LD A,0xBA
        GBRT_COUNT_NATIVE(991);
        ctx->a = 0xBA;
        ctx->pc = 0x75AC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75AC: L_75AC: {
        // LD (0xDC58),A
        GBRT_COUNT_NATIVE(991);
        gb_timed_fast_write8(ctx, 0xDC58, ctx->a, 16);
        ctx->pc = 0x75AF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75AF: L_75AF: {
        // LD A,0x75
        GBRT_COUNT_NATIVE(991);
        ctx->a = 0x75;
        ctx->pc = 0x75B1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75B1: L_75B1: {
        // LD (0xDC59),A
        GBRT_COUNT_NATIVE(991);
        gb_timed_fast_write8(ctx, 0xDC59, ctx->a, 16);
        ctx->pc = 0x75B4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75B4: L_75B4: {
        // LD A,0xC0
        GBRT_COUNT_NATIVE(991);
        ctx->a = 0xC0;
        ctx->pc = 0x75B6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75B6: L_75B6: {
        // LD (0xDC5A),A
        GBRT_COUNT_NATIVE(991);
        gb_timed_fast_write8(ctx, 0xDC5A, ctx->a, 16);
        ctx->pc = 0x75B9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75B9: L_75B9: {
        // RET
        GBRT_COUNT_NATIVE(991);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region start_sound_effect_75c5: bank 0x0F, 15 instruction(s) in 1 routine(s):
//   start_sound_effect_75c5      0x75C5-0x75E6  exact
// ---------------------------------------------------------------------------
void func_0f_75c5(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x75C5: L_75C5: {
        // LD A,0x08
        GBRT_COUNT_NATIVE(992);
        ctx->a = 0x08;
        ctx->pc = 0x75C7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75C7: L_75C7: {
        // LD (0xDC47),A
        GBRT_COUNT_NATIVE(992);
        gb_timed_fast_write8(ctx, 0xDC47, ctx->a, 16);
        ctx->pc = 0x75CA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75CA: L_75CA: {
        // XOR A
        GBRT_COUNT_NATIVE(992);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x75CB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75CB: L_75CB: {
        // LD (0xDC5B),A
        GBRT_COUNT_NATIVE(992);
        gb_timed_fast_write8(ctx, 0xDC5B, ctx->a, 16);
        ctx->pc = 0x75CE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75CE: L_75CE: {
        // INC A
        GBRT_COUNT_NATIVE(992);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x75CF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75CF: L_75CF: {
        // LD (0xDC5C),A
        GBRT_COUNT_NATIVE(992);
        gb_timed_fast_write8(ctx, 0xDC5C, ctx->a, 16);
        ctx->pc = 0x75D2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75D2: L_75D2: {
        // LD A,0x75
        GBRT_COUNT_NATIVE(992);
        ctx->a = 0x75;
        ctx->pc = 0x75D4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75D4: L_75D4: {
        // LD (0xDC57),A
        GBRT_COUNT_NATIVE(992);
        gb_timed_fast_write8(ctx, 0xDC57, ctx->a, 16);
        ctx->pc = 0x75D7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75D7: L_75D7: {
        // LD A,0xE7
        GBRT_COUNT_NATIVE(992);
        ctx->a = 0xE7;
        ctx->pc = 0x75D9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75D9: L_75D9: {
        // LD (0xDC58),A
        GBRT_COUNT_NATIVE(992);
        gb_timed_fast_write8(ctx, 0xDC58, ctx->a, 16);
        ctx->pc = 0x75DC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75DC: L_75DC: {
        // LD A,0x75
        GBRT_COUNT_NATIVE(992);
        ctx->a = 0x75;
        ctx->pc = 0x75DE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75DE: L_75DE: {
        // LD (0xDC59),A
        GBRT_COUNT_NATIVE(992);
        gb_timed_fast_write8(ctx, 0xDC59, ctx->a, 16);
        ctx->pc = 0x75E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75E1: L_75E1: {
        // LD A,0xED
        GBRT_COUNT_NATIVE(992);
        ctx->a = 0xED;
        ctx->pc = 0x75E3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75E3: L_75E3: {
        // LD (0xDC5A),A
        GBRT_COUNT_NATIVE(992);
        gb_timed_fast_write8(ctx, 0xDC5A, ctx->a, 16);
        ctx->pc = 0x75E6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75E6: L_75E6: {
        // RET
        GBRT_COUNT_NATIVE(992);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region start_sound_effect_75f2: bank 0x0F, 15 instruction(s) in 1 routine(s):
//   start_sound_effect_75f2      0x75F2-0x7613  exact
// ---------------------------------------------------------------------------
void func_0f_75f2(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x75F2: L_75F2: {
        // LD A,0x04
        GBRT_COUNT_NATIVE(993);
        ctx->a = 0x04;
        ctx->pc = 0x75F4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75F4: L_75F4: {
        // LD (0xDC47),A
        GBRT_COUNT_NATIVE(993);
        gb_timed_fast_write8(ctx, 0xDC47, ctx->a, 16);
        ctx->pc = 0x75F7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75F7: L_75F7: {
        // XOR A
        GBRT_COUNT_NATIVE(993);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x75F8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75F8: L_75F8: {
        // LD (0xDC5B),A
        GBRT_COUNT_NATIVE(993);
        gb_timed_fast_write8(ctx, 0xDC5B, ctx->a, 16);
        ctx->pc = 0x75FB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75FB: L_75FB: {
        // INC A
        GBRT_COUNT_NATIVE(993);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x75FC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75FC: L_75FC: {
        // LD (0xDC5C),A
        GBRT_COUNT_NATIVE(993);
        gb_timed_fast_write8(ctx, 0xDC5C, ctx->a, 16);
        ctx->pc = 0x75FF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x75FF: L_75FF: {
        // LD A,0x76
        GBRT_COUNT_NATIVE(993);
        ctx->a = 0x76;
        ctx->pc = 0x7601;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7601: L_7601: {
        // LD (0xDC57),A
        GBRT_COUNT_NATIVE(993);
        gb_timed_fast_write8(ctx, 0xDC57, ctx->a, 16);
        ctx->pc = 0x7604;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7604: L_7604: {
        // LD A,0x14
        GBRT_COUNT_NATIVE(993);
        ctx->a = 0x14;
        ctx->pc = 0x7606;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7606: L_7606: {
        // LD (0xDC58),A
        GBRT_COUNT_NATIVE(993);
        gb_timed_fast_write8(ctx, 0xDC58, ctx->a, 16);
        ctx->pc = 0x7609;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7609: L_7609: {
        // LD A,0x76
        GBRT_COUNT_NATIVE(993);
        ctx->a = 0x76;
        ctx->pc = 0x760B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x760B: L_760B: {
        // LD (0xDC59),A
        GBRT_COUNT_NATIVE(993);
        gb_timed_fast_write8(ctx, 0xDC59, ctx->a, 16);
        ctx->pc = 0x760E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x760E: L_760E: {
        // LD A,0x1B
        GBRT_COUNT_NATIVE(993);
        ctx->a = 0x1B;
        ctx->pc = 0x7610;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7610: L_7610: {
        // LD (0xDC5A),A
        GBRT_COUNT_NATIVE(993);
        gb_timed_fast_write8(ctx, 0xDC5A, ctx->a, 16);
        ctx->pc = 0x7613;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7613: L_7613: {
        // RET
        GBRT_COUNT_NATIVE(993);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region start_sound_effect_7621: bank 0x0F, 15 instruction(s) in 1 routine(s):
//   start_sound_effect_7621      0x7621-0x7642  exact
// ---------------------------------------------------------------------------
void func_0f_7621(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7621: L_7621: {
        // LD A,0x0A
        GBRT_COUNT_NATIVE(994);
        ctx->a = 0x0A;
        ctx->pc = 0x7623;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7623: L_7623: {
        // LD (0xDC47),A
        GBRT_COUNT_NATIVE(994);
        gb_timed_fast_write8(ctx, 0xDC47, ctx->a, 16);
        ctx->pc = 0x7626;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7626: L_7626: {
        // XOR A
        GBRT_COUNT_NATIVE(994);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7627;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7627: L_7627: {
        // LD (0xDC5B),A
        GBRT_COUNT_NATIVE(994);
        gb_timed_fast_write8(ctx, 0xDC5B, ctx->a, 16);
        ctx->pc = 0x762A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x762A: L_762A: {
        // INC A
        GBRT_COUNT_NATIVE(994);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x762B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x762B: L_762B: {
        // LD (0xDC5C),A
        GBRT_COUNT_NATIVE(994);
        gb_timed_fast_write8(ctx, 0xDC5C, ctx->a, 16);
        ctx->pc = 0x762E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x762E: L_762E: {
        // LD A,0x76
        GBRT_COUNT_NATIVE(994);
        ctx->a = 0x76;
        ctx->pc = 0x7630;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7630: L_7630: {
        // LD (0xDC57),A
        GBRT_COUNT_NATIVE(994);
        gb_timed_fast_write8(ctx, 0xDC57, ctx->a, 16);
        ctx->pc = 0x7633;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7633: L_7633: {
        // LD A,0x43
        GBRT_COUNT_NATIVE(994);
        ctx->a = 0x43;
        ctx->pc = 0x7635;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7635: L_7635: {
        // LD (0xDC58),A
        GBRT_COUNT_NATIVE(994);
        gb_timed_fast_write8(ctx, 0xDC58, ctx->a, 16);
        ctx->pc = 0x7638;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7638: L_7638: {
        // LD A,0x76
        GBRT_COUNT_NATIVE(994);
        ctx->a = 0x76;
        ctx->pc = 0x763A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x763A: L_763A: {
        // LD (0xDC59),A
        GBRT_COUNT_NATIVE(994);
        gb_timed_fast_write8(ctx, 0xDC59, ctx->a, 16);
        ctx->pc = 0x763D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x763D: L_763D: {
        // LD A,0x4C
        GBRT_COUNT_NATIVE(994);
        ctx->a = 0x4C;
        ctx->pc = 0x763F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x763F: L_763F: {
        // LD (0xDC5A),A
        GBRT_COUNT_NATIVE(994);
        gb_timed_fast_write8(ctx, 0xDC5A, ctx->a, 16);
        ctx->pc = 0x7642;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7642: L_7642: {
        // RET
        GBRT_COUNT_NATIVE(994);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region start_sound_effect_7654: bank 0x0F, 19 instruction(s) in 1 routine(s):
//   start_sound_effect_7654      0x7654-0x767E  exact
// ---------------------------------------------------------------------------
void func_0f_7654(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7654: L_7654: {
        // LD A,0x32
        GBRT_COUNT_NATIVE(995);
        ctx->a = 0x32;
        ctx->pc = 0x7656;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7656: L_7656: {
        // LD (0xDC47),A
        GBRT_COUNT_NATIVE(995);
        gb_timed_fast_write8(ctx, 0xDC47, ctx->a, 16);
        ctx->pc = 0x7659;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7659: L_7659: {
        // XOR A
        GBRT_COUNT_NATIVE(995);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x765A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x765A: L_765A: {
        // LD (0xDC5B),A
        GBRT_COUNT_NATIVE(995);
        gb_timed_fast_write8(ctx, 0xDC5B, ctx->a, 16);
        ctx->pc = 0x765D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x765D: L_765D: {
        // INC A
        GBRT_COUNT_NATIVE(995);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x765E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x765E: L_765E: {
        // LD (0xDC5C),A
        GBRT_COUNT_NATIVE(995);
        gb_timed_fast_write8(ctx, 0xDC5C, ctx->a, 16);
        ctx->pc = 0x7661;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7661: L_7661: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(995);
        ctx->a = 0x03;
        ctx->pc = 0x7663;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7663: L_7663: {
        // LD (0xDC5F),A
        GBRT_COUNT_NATIVE(995);
        gb_timed_fast_write8(ctx, 0xDC5F, ctx->a, 16);
        ctx->pc = 0x7666;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7666: L_7666: {
        // XOR A
        GBRT_COUNT_NATIVE(995);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7667;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7667: L_7667: {
        // LD (0xDC5E),A
        GBRT_COUNT_NATIVE(995);
        gb_timed_fast_write8(ctx, 0xDC5E, ctx->a, 16);
        ctx->pc = 0x766A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x766A: L_766A: {
        // LD A,0x76
        GBRT_COUNT_NATIVE(995);
        ctx->a = 0x76;
        ctx->pc = 0x766C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x766C: L_766C: {
        // LD (0xDC57),A
        GBRT_COUNT_NATIVE(995);
        gb_timed_fast_write8(ctx, 0xDC57, ctx->a, 16);
        ctx->pc = 0x766F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x766F: L_766F: {
        // LD A,0x7F
        GBRT_COUNT_NATIVE(995);
        ctx->a = 0x7F;
        ctx->pc = 0x7671;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7671: L_7671: {
        // LD (0xDC58),A
        GBRT_COUNT_NATIVE(995);
        gb_timed_fast_write8(ctx, 0xDC58, ctx->a, 16);
        ctx->pc = 0x7674;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7674: L_7674: {
        // LD A,0x76
        GBRT_COUNT_NATIVE(995);
        ctx->a = 0x76;
        ctx->pc = 0x7676;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7676: L_7676: {
        // LD (0xDC59),A
        GBRT_COUNT_NATIVE(995);
        gb_timed_fast_write8(ctx, 0xDC59, ctx->a, 16);
        ctx->pc = 0x7679;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7679: L_7679: {
        // LD A,0x89
        GBRT_COUNT_NATIVE(995);
        ctx->a = 0x89;
        ctx->pc = 0x767B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x767B: L_767B: {
        // LD (0xDC5A),A
        GBRT_COUNT_NATIVE(995);
        gb_timed_fast_write8(ctx, 0xDC5A, ctx->a, 16);
        ctx->pc = 0x767E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x767E: L_767E: {
        // RET
        GBRT_COUNT_NATIVE(995);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region start_sound_effect_7692: bank 0x0F, 15 instruction(s) in 1 routine(s):
//   start_sound_effect_7692      0x7692-0x76B3  exact
// ---------------------------------------------------------------------------
void func_0f_7692(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7692: L_7692: {
        // LD A,0x19
        GBRT_COUNT_NATIVE(996);
        ctx->a = 0x19;
        ctx->pc = 0x7694;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7694: L_7694: {
        // LD (0xDC47),A
        GBRT_COUNT_NATIVE(996);
        gb_timed_fast_write8(ctx, 0xDC47, ctx->a, 16);
        ctx->pc = 0x7697;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7697: L_7697: {
        // XOR A
        GBRT_COUNT_NATIVE(996);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7698;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7698: L_7698: {
        // LD (0xDC5B),A
        GBRT_COUNT_NATIVE(996);
        gb_timed_fast_write8(ctx, 0xDC5B, ctx->a, 16);
        ctx->pc = 0x769B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x769B: L_769B: {
        // INC A
        GBRT_COUNT_NATIVE(996);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x769C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x769C: L_769C: {
        // LD (0xDC5C),A
        GBRT_COUNT_NATIVE(996);
        gb_timed_fast_write8(ctx, 0xDC5C, ctx->a, 16);
        ctx->pc = 0x769F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x769F: L_769F: {
        // LD A,0x76
        GBRT_COUNT_NATIVE(996);
        ctx->a = 0x76;
        ctx->pc = 0x76A1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76A1: L_76A1: {
        // LD (0xDC57),A
        GBRT_COUNT_NATIVE(996);
        gb_timed_fast_write8(ctx, 0xDC57, ctx->a, 16);
        ctx->pc = 0x76A4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76A4: L_76A4: {
        // LD A,0xB4
        GBRT_COUNT_NATIVE(996);
        ctx->a = 0xB4;
        ctx->pc = 0x76A6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76A6: L_76A6: {
        // LD (0xDC58),A
        GBRT_COUNT_NATIVE(996);
        gb_timed_fast_write8(ctx, 0xDC58, ctx->a, 16);
        ctx->pc = 0x76A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76A9: L_76A9: {
        // LD A,0x76
        GBRT_COUNT_NATIVE(996);
        ctx->a = 0x76;
        ctx->pc = 0x76AB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76AB: L_76AB: {
        // LD (0xDC59),A
        GBRT_COUNT_NATIVE(996);
        gb_timed_fast_write8(ctx, 0xDC59, ctx->a, 16);
        ctx->pc = 0x76AE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76AE: L_76AE: {
        // LD A,0xBA
        GBRT_COUNT_NATIVE(996);
        ctx->a = 0xBA;
        ctx->pc = 0x76B0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76B0: L_76B0: {
        // LD (0xDC5A),A
        GBRT_COUNT_NATIVE(996);
        gb_timed_fast_write8(ctx, 0xDC5A, ctx->a, 16);
        ctx->pc = 0x76B3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76B3: L_76B3: {
        // RET
        GBRT_COUNT_NATIVE(996);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region noise_note_7926: bank 0x0F, 13 instruction(s) in 1 routine(s):
//   noise_note_7926              0x7926-0x7942  exact
// ---------------------------------------------------------------------------
void func_0f_7926(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7926: L_7926: {
        // XOR A
        GBRT_COUNT_NATIVE(997);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7927;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7927: L_7927: {
        // LD (0xDC5B),A
        GBRT_COUNT_NATIVE(997);
        gb_timed_fast_write8(ctx, 0xDC5B, ctx->a, 16);
        ctx->pc = 0x792A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x792A: L_792A: {
        // INC A
        GBRT_COUNT_NATIVE(997);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x792B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x792B: L_792B: {
        // LD (0xDC5C),A
        GBRT_COUNT_NATIVE(997);
        gb_timed_fast_write8(ctx, 0xDC5C, ctx->a, 16);
        ctx->pc = 0x792E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x792E: L_792E: {
        // LD A,0x78
        GBRT_COUNT_NATIVE(997);
        ctx->a = 0x78;
        ctx->pc = 0x7930;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7930: L_7930: {
        // LD (0xDC57),A
        GBRT_COUNT_NATIVE(997);
        gb_timed_fast_write8(ctx, 0xDC57, ctx->a, 16);
        ctx->pc = 0x7933;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7933: L_7933: {
        // LD A,0xDF
        GBRT_COUNT_NATIVE(997);
        ctx->a = 0xDF;
        ctx->pc = 0x7935;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7935: L_7935: {
        // LD (0xDC58),A
        GBRT_COUNT_NATIVE(997);
        gb_timed_fast_write8(ctx, 0xDC58, ctx->a, 16);
        ctx->pc = 0x7938;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7938: L_7938: {
        // LD A,0x78
        GBRT_COUNT_NATIVE(997);
        ctx->a = 0x78;
        ctx->pc = 0x793A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x793A: L_793A: {
        // LD (0xDC59),A
        GBRT_COUNT_NATIVE(997);
        gb_timed_fast_write8(ctx, 0xDC59, ctx->a, 16);
        ctx->pc = 0x793D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x793D: L_793D: {
        // LD A,0xE7
        GBRT_COUNT_NATIVE(997);
        ctx->a = 0xE7;
        ctx->pc = 0x793F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x793F: L_793F: {
        // LD (0xDC5A),A
        GBRT_COUNT_NATIVE(997);
        gb_timed_fast_write8(ctx, 0xDC5A, ctx->a, 16);
        ctx->pc = 0x7942;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7942: L_7942: {
        // RET
        GBRT_COUNT_NATIVE(997);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region noise_note_7943: bank 0x0F, 13 instruction(s) in 1 routine(s):
//   noise_note_7943              0x7943-0x795F  exact
// ---------------------------------------------------------------------------
void func_0f_7943(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7943: L_7943: {
        // XOR A
        GBRT_COUNT_NATIVE(998);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7944;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7944: L_7944: {
        // LD (0xDC5B),A
        GBRT_COUNT_NATIVE(998);
        gb_timed_fast_write8(ctx, 0xDC5B, ctx->a, 16);
        ctx->pc = 0x7947;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7947: L_7947: {
        // INC A
        GBRT_COUNT_NATIVE(998);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x7948;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7948: L_7948: {
        // LD (0xDC5C),A
        GBRT_COUNT_NATIVE(998);
        gb_timed_fast_write8(ctx, 0xDC5C, ctx->a, 16);
        ctx->pc = 0x794B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x794B: L_794B: {
        // LD A,0x79
        GBRT_COUNT_NATIVE(998);
        ctx->a = 0x79;
        ctx->pc = 0x794D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x794D: L_794D: {
        // LD (0xDC57),A
        GBRT_COUNT_NATIVE(998);
        gb_timed_fast_write8(ctx, 0xDC57, ctx->a, 16);
        ctx->pc = 0x7950;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7950: L_7950: {
        // LD A,0x60
        GBRT_COUNT_NATIVE(998);
        ctx->a = 0x60;
        ctx->pc = 0x7952;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7952: L_7952: {
        // LD (0xDC58),A
        GBRT_COUNT_NATIVE(998);
        gb_timed_fast_write8(ctx, 0xDC58, ctx->a, 16);
        ctx->pc = 0x7955;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7955: L_7955: {
        // LD A,0x79
        GBRT_COUNT_NATIVE(998);
        ctx->a = 0x79;
        ctx->pc = 0x7957;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7957: L_7957: {
        // LD (0xDC59),A
        GBRT_COUNT_NATIVE(998);
        gb_timed_fast_write8(ctx, 0xDC59, ctx->a, 16);
        ctx->pc = 0x795A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x795A: L_795A: {
        // LD A,0x66
        GBRT_COUNT_NATIVE(998);
        ctx->a = 0x66;
        ctx->pc = 0x795C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x795C: L_795C: {
        // LD (0xDC5A),A
        GBRT_COUNT_NATIVE(998);
        gb_timed_fast_write8(ctx, 0xDC5A, ctx->a, 16);
        ctx->pc = 0x795F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x795F: L_795F: {
        // RET
        GBRT_COUNT_NATIVE(998);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region noise_note_796b: bank 0x0F, 13 instruction(s) in 1 routine(s):
//   noise_note_796b              0x796B-0x7987  exact
// ---------------------------------------------------------------------------
void func_0f_796b(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x796B: L_796B: {
        // XOR A
        GBRT_COUNT_NATIVE(999);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x796C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x796C: L_796C: {
        // LD (0xDC5B),A
        GBRT_COUNT_NATIVE(999);
        gb_timed_fast_write8(ctx, 0xDC5B, ctx->a, 16);
        ctx->pc = 0x796F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x796F: L_796F: {
        // INC A
        GBRT_COUNT_NATIVE(999);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x7970;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7970: L_7970: {
        // LD (0xDC5C),A
        GBRT_COUNT_NATIVE(999);
        gb_timed_fast_write8(ctx, 0xDC5C, ctx->a, 16);
        ctx->pc = 0x7973;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7973: L_7973: {
        // LD A,0x79
        GBRT_COUNT_NATIVE(999);
        ctx->a = 0x79;
        ctx->pc = 0x7975;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7975: L_7975: {
        // LD (0xDC57),A
        GBRT_COUNT_NATIVE(999);
        gb_timed_fast_write8(ctx, 0xDC57, ctx->a, 16);
        ctx->pc = 0x7978;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7978: L_7978: {
        // LD A,0x88
        GBRT_COUNT_NATIVE(999);
        ctx->a = 0x88;
        ctx->pc = 0x797A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x797A: L_797A: {
        // LD (0xDC58),A
        GBRT_COUNT_NATIVE(999);
        gb_timed_fast_write8(ctx, 0xDC58, ctx->a, 16);
        ctx->pc = 0x797D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x797D: L_797D: {
        // LD A,0x79
        GBRT_COUNT_NATIVE(999);
        ctx->a = 0x79;
        ctx->pc = 0x797F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x797F: L_797F: {
        // LD (0xDC59),A
        GBRT_COUNT_NATIVE(999);
        gb_timed_fast_write8(ctx, 0xDC59, ctx->a, 16);
        ctx->pc = 0x7982;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7982: L_7982: {
        // LD A,0x90
        GBRT_COUNT_NATIVE(999);
        ctx->a = 0x90;
        ctx->pc = 0x7984;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7984: L_7984: {
        // LD (0xDC5A),A
        GBRT_COUNT_NATIVE(999);
        gb_timed_fast_write8(ctx, 0xDC5A, ctx->a, 16);
        ctx->pc = 0x7987;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7987: L_7987: {
        // RET
        GBRT_COUNT_NATIVE(999);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region noise_note_7997: bank 0x0F, 13 instruction(s) in 1 routine(s):
//   noise_note_7997              0x7997-0x79B3  exact
// ---------------------------------------------------------------------------
void func_0f_7997(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7997: L_7997: {
        // XOR A
        GBRT_COUNT_NATIVE(1000);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7998;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7998: L_7998: {
        // LD (0xDC5B),A
        GBRT_COUNT_NATIVE(1000);
        gb_timed_fast_write8(ctx, 0xDC5B, ctx->a, 16);
        ctx->pc = 0x799B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x799B: L_799B: {
        // INC A
        GBRT_COUNT_NATIVE(1000);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x799C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x799C: L_799C: {
        // LD (0xDC5C),A
        GBRT_COUNT_NATIVE(1000);
        gb_timed_fast_write8(ctx, 0xDC5C, ctx->a, 16);
        ctx->pc = 0x799F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x799F: L_799F: {
        // LD A,0x79
        GBRT_COUNT_NATIVE(1000);
        ctx->a = 0x79;
        ctx->pc = 0x79A1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79A1: L_79A1: {
        // LD (0xDC57),A
        GBRT_COUNT_NATIVE(1000);
        gb_timed_fast_write8(ctx, 0xDC57, ctx->a, 16);
        ctx->pc = 0x79A4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79A4: L_79A4: {
        // LD A,0x17
        GBRT_COUNT_NATIVE(1000);
        ctx->a = 0x17;
        ctx->pc = 0x79A6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79A6: L_79A6: {
        // LD (0xDC58),A
        GBRT_COUNT_NATIVE(1000);
        gb_timed_fast_write8(ctx, 0xDC58, ctx->a, 16);
        ctx->pc = 0x79A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79A9: L_79A9: {
        // LD A,0x79
        GBRT_COUNT_NATIVE(1000);
        ctx->a = 0x79;
        ctx->pc = 0x79AB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79AB: L_79AB: {
        // LD (0xDC59),A
        GBRT_COUNT_NATIVE(1000);
        gb_timed_fast_write8(ctx, 0xDC59, ctx->a, 16);
        ctx->pc = 0x79AE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79AE: L_79AE: {
        // LD A,0x1F
        GBRT_COUNT_NATIVE(1000);
        ctx->a = 0x1F;
        ctx->pc = 0x79B0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79B0: L_79B0: {
        // LD (0xDC5A),A
        GBRT_COUNT_NATIVE(1000);
        gb_timed_fast_write8(ctx, 0xDC5A, ctx->a, 16);
        ctx->pc = 0x79B3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79B3: L_79B3: {
        // RET
        GBRT_COUNT_NATIVE(1000);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region noise_note_79b4: bank 0x0F, 13 instruction(s) in 1 routine(s):
//   noise_note_79b4              0x79B4-0x79D0  exact
// ---------------------------------------------------------------------------
void func_0f_79b4(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x79B4: L_79B4: {
        // XOR A
        GBRT_COUNT_NATIVE(1001);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x79B5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79B5: L_79B5: {
        // LD (0xDC5B),A
        GBRT_COUNT_NATIVE(1001);
        gb_timed_fast_write8(ctx, 0xDC5B, ctx->a, 16);
        ctx->pc = 0x79B8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79B8: L_79B8: {
        // INC A
        GBRT_COUNT_NATIVE(1001);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x79B9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79B9: L_79B9: {
        // LD (0xDC5C),A
        GBRT_COUNT_NATIVE(1001);
        gb_timed_fast_write8(ctx, 0xDC5C, ctx->a, 16);
        ctx->pc = 0x79BC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79BC: L_79BC: {
        // LD A,0x79
        GBRT_COUNT_NATIVE(1001);
        ctx->a = 0x79;
        ctx->pc = 0x79BE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79BE: L_79BE: {
        // LD (0xDC57),A
        GBRT_COUNT_NATIVE(1001);
        gb_timed_fast_write8(ctx, 0xDC57, ctx->a, 16);
        ctx->pc = 0x79C1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79C1: L_79C1: {
        // LD A,0x08
        GBRT_COUNT_NATIVE(1001);
        ctx->a = 0x08;
        ctx->pc = 0x79C3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79C3: L_79C3: {
        // LD (0xDC58),A
        GBRT_COUNT_NATIVE(1001);
        gb_timed_fast_write8(ctx, 0xDC58, ctx->a, 16);
        ctx->pc = 0x79C6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79C6: L_79C6: {
        // LD A,0x79
        GBRT_COUNT_NATIVE(1001);
        ctx->a = 0x79;
        ctx->pc = 0x79C8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79C8: L_79C8: {
        // LD (0xDC59),A
        GBRT_COUNT_NATIVE(1001);
        gb_timed_fast_write8(ctx, 0xDC59, ctx->a, 16);
        ctx->pc = 0x79CB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79CB: L_79CB: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(1001);
        ctx->a = 0x10;
        ctx->pc = 0x79CD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79CD: L_79CD: {
        // LD (0xDC5A),A
        GBRT_COUNT_NATIVE(1001);
        gb_timed_fast_write8(ctx, 0xDC5A, ctx->a, 16);
        ctx->pc = 0x79D0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79D0: L_79D0: {
        // RET
        GBRT_COUNT_NATIVE(1001);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region noise_note_79d1: bank 0x0F, 13 instruction(s) in 1 routine(s):
//   noise_note_79d1              0x79D1-0x79ED  exact
// ---------------------------------------------------------------------------
void func_0f_79d1(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x79D1: L_79D1: {
        // XOR A
        GBRT_COUNT_NATIVE(1002);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x79D2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79D2: L_79D2: {
        // LD (0xDC5B),A
        GBRT_COUNT_NATIVE(1002);
        gb_timed_fast_write8(ctx, 0xDC5B, ctx->a, 16);
        ctx->pc = 0x79D5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79D5: L_79D5: {
        // INC A
        GBRT_COUNT_NATIVE(1002);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x79D6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79D6: L_79D6: {
        // LD (0xDC5C),A
        GBRT_COUNT_NATIVE(1002);
        gb_timed_fast_write8(ctx, 0xDC5C, ctx->a, 16);
        ctx->pc = 0x79D9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79D9: L_79D9: {
        // LD A,0x78
        GBRT_COUNT_NATIVE(1002);
        ctx->a = 0x78;
        ctx->pc = 0x79DB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79DB: L_79DB: {
        // LD (0xDC57),A
        GBRT_COUNT_NATIVE(1002);
        gb_timed_fast_write8(ctx, 0xDC57, ctx->a, 16);
        ctx->pc = 0x79DE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79DE: L_79DE: {
        // LD A,0xF9
        GBRT_COUNT_NATIVE(1002);
        ctx->a = 0xF9;
        ctx->pc = 0x79E0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79E0: L_79E0: {
        // LD (0xDC58),A
        GBRT_COUNT_NATIVE(1002);
        gb_timed_fast_write8(ctx, 0xDC58, ctx->a, 16);
        ctx->pc = 0x79E3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79E3: L_79E3: {
        // LD A,0x79
        GBRT_COUNT_NATIVE(1002);
        ctx->a = 0x79;
        ctx->pc = 0x79E5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79E5: L_79E5: {
        // LD (0xDC59),A
        GBRT_COUNT_NATIVE(1002);
        gb_timed_fast_write8(ctx, 0xDC59, ctx->a, 16);
        ctx->pc = 0x79E8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79E8: L_79E8: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(1002);
        ctx->a = 0x01;
        ctx->pc = 0x79EA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79EA: L_79EA: {
        // LD (0xDC5A),A
        GBRT_COUNT_NATIVE(1002);
        gb_timed_fast_write8(ctx, 0xDC5A, ctx->a, 16);
        ctx->pc = 0x79ED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79ED: L_79ED: {
        // RET
        GBRT_COUNT_NATIVE(1002);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region noise_note_79ee: bank 0x0F, 13 instruction(s) in 1 routine(s):
//   noise_note_79ee              0x79EE-0x7A0A  exact
// ---------------------------------------------------------------------------
void func_0f_79ee(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x79EE: L_79EE: {
        // XOR A
        GBRT_COUNT_NATIVE(1003);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x79EF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79EF: L_79EF: {
        // LD (0xDC5B),A
        GBRT_COUNT_NATIVE(1003);
        gb_timed_fast_write8(ctx, 0xDC5B, ctx->a, 16);
        ctx->pc = 0x79F2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79F2: L_79F2: {
        // INC A
        GBRT_COUNT_NATIVE(1003);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x79F3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79F3: L_79F3: {
        // LD (0xDC5C),A
        GBRT_COUNT_NATIVE(1003);
        gb_timed_fast_write8(ctx, 0xDC5C, ctx->a, 16);
        ctx->pc = 0x79F6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79F6: L_79F6: {
        // LD A,0x78
        GBRT_COUNT_NATIVE(1003);
        ctx->a = 0x78;
        ctx->pc = 0x79F8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79F8: L_79F8: {
        // LD (0xDC57),A
        GBRT_COUNT_NATIVE(1003);
        gb_timed_fast_write8(ctx, 0xDC57, ctx->a, 16);
        ctx->pc = 0x79FB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79FB: L_79FB: {
        // LD A,0xEE
        GBRT_COUNT_NATIVE(1003);
        ctx->a = 0xEE;
        ctx->pc = 0x79FD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79FD: L_79FD: {
        // LD (0xDC58),A
        GBRT_COUNT_NATIVE(1003);
        gb_timed_fast_write8(ctx, 0xDC58, ctx->a, 16);
        ctx->pc = 0x7A00;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A00: L_7A00: {
        // LD A,0x78
        GBRT_COUNT_NATIVE(1003);
        ctx->a = 0x78;
        ctx->pc = 0x7A02;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A02: L_7A02: {
        // LD (0xDC59),A
        GBRT_COUNT_NATIVE(1003);
        gb_timed_fast_write8(ctx, 0xDC59, ctx->a, 16);
        ctx->pc = 0x7A05;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A05: L_7A05: {
        // LD A,0xF4
        GBRT_COUNT_NATIVE(1003);
        ctx->a = 0xF4;
        ctx->pc = 0x7A07;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A07: L_7A07: {
        // LD (0xDC5A),A
        GBRT_COUNT_NATIVE(1003);
        gb_timed_fast_write8(ctx, 0xDC5A, ctx->a, 16);
        ctx->pc = 0x7A0A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A0A: L_7A0A: {
        // RET
        GBRT_COUNT_NATIVE(1003);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region noise_note_7a0b: bank 0x0F, 13 instruction(s) in 1 routine(s):
//   noise_note_7a0b              0x7A0B-0x7A27  exact
// ---------------------------------------------------------------------------
void func_0f_7a0b(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7A0B: L_7A0B: {
        // XOR A
        GBRT_COUNT_NATIVE(1004);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7A0C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A0C: L_7A0C: {
        // LD (0xDC5B),A
        GBRT_COUNT_NATIVE(1004);
        gb_timed_fast_write8(ctx, 0xDC5B, ctx->a, 16);
        ctx->pc = 0x7A0F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A0F: L_7A0F: {
        // INC A
        GBRT_COUNT_NATIVE(1004);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x7A10;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A10: L_7A10: {
        // LD (0xDC5C),A
        GBRT_COUNT_NATIVE(1004);
        gb_timed_fast_write8(ctx, 0xDC5C, ctx->a, 16);
        ctx->pc = 0x7A13;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A13: L_7A13: {
        // LD A,0x7A
        GBRT_COUNT_NATIVE(1004);
        ctx->a = 0x7A;
        ctx->pc = 0x7A15;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A15: L_7A15: {
        // LD (0xDC57),A
        GBRT_COUNT_NATIVE(1004);
        gb_timed_fast_write8(ctx, 0xDC57, ctx->a, 16);
        ctx->pc = 0x7A18;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A18: L_7A18: {
        // LD A,0x28
        GBRT_COUNT_NATIVE(1004);
        ctx->a = 0x28;
        ctx->pc = 0x7A1A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A1A: L_7A1A: {
        // LD (0xDC58),A
        GBRT_COUNT_NATIVE(1004);
        gb_timed_fast_write8(ctx, 0xDC58, ctx->a, 16);
        ctx->pc = 0x7A1D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A1D: L_7A1D: {
        // LD A,0x7A
        GBRT_COUNT_NATIVE(1004);
        ctx->a = 0x7A;
        ctx->pc = 0x7A1F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A1F: L_7A1F: {
        // LD (0xDC59),A
        GBRT_COUNT_NATIVE(1004);
        gb_timed_fast_write8(ctx, 0xDC59, ctx->a, 16);
        ctx->pc = 0x7A22;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A22: L_7A22: {
        // LD A,0x2B
        GBRT_COUNT_NATIVE(1004);
        ctx->a = 0x2B;
        ctx->pc = 0x7A24;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A24: L_7A24: {
        // LD (0xDC5A),A
        GBRT_COUNT_NATIVE(1004);
        gb_timed_fast_write8(ctx, 0xDC5A, ctx->a, 16);
        ctx->pc = 0x7A27;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A27: L_7A27: {
        // RET
        GBRT_COUNT_NATIVE(1004);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region noise_note_7a2d: bank 0x0F, 13 instruction(s) in 1 routine(s):
//   noise_note_7a2d              0x7A2D-0x7A49  exact
// ---------------------------------------------------------------------------
void func_0f_7a2d(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7A2D: L_7A2D: {
        // XOR A
        GBRT_COUNT_NATIVE(1005);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7A2E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A2E: L_7A2E: {
        // LD (0xDC5B),A
        GBRT_COUNT_NATIVE(1005);
        gb_timed_fast_write8(ctx, 0xDC5B, ctx->a, 16);
        ctx->pc = 0x7A31;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A31: L_7A31: {
        // INC A
        GBRT_COUNT_NATIVE(1005);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x7A32;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A32: L_7A32: {
        // LD (0xDC5C),A
        GBRT_COUNT_NATIVE(1005);
        gb_timed_fast_write8(ctx, 0xDC5C, ctx->a, 16);
        ctx->pc = 0x7A35;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A35: L_7A35: {
        // LD A,0x7A
        GBRT_COUNT_NATIVE(1005);
        ctx->a = 0x7A;
        ctx->pc = 0x7A37;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A37: L_7A37: {
        // LD (0xDC57),A
        GBRT_COUNT_NATIVE(1005);
        gb_timed_fast_write8(ctx, 0xDC57, ctx->a, 16);
        ctx->pc = 0x7A3A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A3A: L_7A3A: {
        // LD A,0x4A
        GBRT_COUNT_NATIVE(1005);
        ctx->a = 0x4A;
        ctx->pc = 0x7A3C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A3C: L_7A3C: {
        // LD (0xDC58),A
        GBRT_COUNT_NATIVE(1005);
        gb_timed_fast_write8(ctx, 0xDC58, ctx->a, 16);
        ctx->pc = 0x7A3F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A3F: L_7A3F: {
        // LD A,0x7A
        GBRT_COUNT_NATIVE(1005);
        ctx->a = 0x7A;
        ctx->pc = 0x7A41;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A41: L_7A41: {
        // LD (0xDC59),A
        GBRT_COUNT_NATIVE(1005);
        gb_timed_fast_write8(ctx, 0xDC59, ctx->a, 16);
        ctx->pc = 0x7A44;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A44: L_7A44: {
        // LD A,0x4D
        GBRT_COUNT_NATIVE(1005);
        ctx->a = 0x4D;
        ctx->pc = 0x7A46;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A46: L_7A46: {
        // LD (0xDC5A),A
        GBRT_COUNT_NATIVE(1005);
        gb_timed_fast_write8(ctx, 0xDC5A, ctx->a, 16);
        ctx->pc = 0x7A49;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A49: L_7A49: {
        // RET
        GBRT_COUNT_NATIVE(1005);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
