// Translated guest code, unit bank01_high. Written by dorvex-translate; do not edit.
#include "translated_unit.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static void scene_row_flag(gb_context* ctx);
void func_1ad7(gb_context* ctx);
void func_1ce5(gb_context* ctx);

// ---------------------------------------------------------------------------
// Region reset_game_state: bank 0x01, 59 instruction(s) in 1 routine(s):
//   reset_game_state             0x61C5-0x6265  reconstructed
// ---------------------------------------------------------------------------
void func_01_61c5(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x61C5: L_61C5: {
        // XOR A
        GBRT_COUNT_NATIVE(267);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x61C6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61C6: L_61C6: {
        // LD (0xDF59),A
        GBRT_COUNT_NATIVE(267);
        gb_timed_fast_write8(ctx, 0xDF59, ctx->a, 16);
        ctx->pc = 0x61C9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61C9: L_61C9: {
        // LD (0xDC95),A
        GBRT_COUNT_NATIVE(267);
        gb_timed_fast_write8(ctx, 0xDC95, ctx->a, 16);
        ctx->pc = 0x61CC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61CC: L_61CC: {
        // LD (0xDF5B),A
        GBRT_COUNT_NATIVE(267);
        gb_timed_fast_write8(ctx, 0xDF5B, ctx->a, 16);
        ctx->pc = 0x61CF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61CF: L_61CF: {
        // LD (0xDF5A),A
        GBRT_COUNT_NATIVE(267);
        gb_timed_fast_write8(ctx, 0xDF5A, ctx->a, 16);
        ctx->pc = 0x61D2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61D2: L_61D2: {
        // LD (0xDF9B),A
        GBRT_COUNT_NATIVE(267);
        gb_timed_fast_write8(ctx, 0xDF9B, ctx->a, 16);
        ctx->pc = 0x61D5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61D5: L_61D5: {
        // LD (0xDF9C),A
        GBRT_COUNT_NATIVE(267);
        gb_timed_fast_write8(ctx, 0xDF9C, ctx->a, 16);
        ctx->pc = 0x61D8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61D8: L_61D8: {
        // LD (0xDF5E),A
        GBRT_COUNT_NATIVE(267);
        gb_timed_fast_write8(ctx, 0xDF5E, ctx->a, 16);
        ctx->pc = 0x61DB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61DB: L_61DB: {
        // LD (0xDF5F),A
        GBRT_COUNT_NATIVE(267);
        gb_timed_fast_write8(ctx, 0xDF5F, ctx->a, 16);
        ctx->pc = 0x61DE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61DE: L_61DE: {
        // LD (0xDF77),A
        GBRT_COUNT_NATIVE(267);
        gb_timed_fast_write8(ctx, 0xDF77, ctx->a, 16);
        ctx->pc = 0x61E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61E1: L_61E1: {
        // LD (0xDFD5),A
        GBRT_COUNT_NATIVE(267);
        gb_timed_fast_write8(ctx, 0xDFD5, ctx->a, 16);
        ctx->pc = 0x61E4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61E4: L_61E4: {
        // LD (0xC483),A
        GBRT_COUNT_NATIVE(267);
        gb_timed_fast_write8(ctx, 0xC483, ctx->a, 16);
        ctx->pc = 0x61E7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61E7: L_61E7: {
        // LD (0xDF8A),A
        GBRT_COUNT_NATIVE(267);
        gb_timed_fast_write8(ctx, 0xDF8A, ctx->a, 16);
        ctx->pc = 0x61EA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61EA: L_61EA: {
        // LD (0xC485),A
        GBRT_COUNT_NATIVE(267);
        gb_timed_fast_write8(ctx, 0xC485, ctx->a, 16);
        ctx->pc = 0x61ED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61ED: L_61ED: {
        // LD (0xC486),A
        GBRT_COUNT_NATIVE(267);
        gb_timed_fast_write8(ctx, 0xC486, ctx->a, 16);
        ctx->pc = 0x61F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61F0: L_61F0: {
        // LD (0xC487),A
        GBRT_COUNT_NATIVE(267);
        gb_timed_fast_write8(ctx, 0xC487, ctx->a, 16);
        ctx->pc = 0x61F3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61F3: L_61F3: {
        // LD (0xC488),A
        GBRT_COUNT_NATIVE(267);
        gb_timed_fast_write8(ctx, 0xC488, ctx->a, 16);
        ctx->pc = 0x61F6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61F6: L_61F6: {
        // LD (0xDC6E),A
        GBRT_COUNT_NATIVE(267);
        gb_timed_fast_write8(ctx, 0xDC6E, ctx->a, 16);
        ctx->pc = 0x61F9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61F9: L_61F9: {
        // LD (0xDC6F),A
        GBRT_COUNT_NATIVE(267);
        gb_timed_fast_write8(ctx, 0xDC6F, ctx->a, 16);
        ctx->pc = 0x61FC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61FC: L_61FC: {
        // LD (0xDC70),A
        GBRT_COUNT_NATIVE(267);
        gb_timed_fast_write8(ctx, 0xDC70, ctx->a, 16);
        ctx->pc = 0x61FF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61FF: L_61FF: {
        // LD (0xDC71),A
        GBRT_COUNT_NATIVE(267);
        gb_timed_fast_write8(ctx, 0xDC71, ctx->a, 16);
        ctx->pc = 0x6202;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6202: L_6202: {
        // LD (0xC482),A
        GBRT_COUNT_NATIVE(267);
        gb_timed_fast_write8(ctx, 0xC482, ctx->a, 16);
        ctx->pc = 0x6205;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6205: L_6205: {
        // LD (0xDFB8),A
        GBRT_COUNT_NATIVE(267);
        gb_timed_fast_write8(ctx, 0xDFB8, ctx->a, 16);
        ctx->pc = 0x6208;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6208: L_6208: {
        // LD (0xDFB9),A
        GBRT_COUNT_NATIVE(267);
        gb_timed_fast_write8(ctx, 0xDFB9, ctx->a, 16);
        ctx->pc = 0x620B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x620B: L_620B: {
        // LD (0xC2D9),A
        GBRT_COUNT_NATIVE(267);
        gb_timed_fast_write8(ctx, 0xC2D9, ctx->a, 16);
        ctx->pc = 0x620E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x620E: L_620E: {
        // LD (0xDFCC),A
        GBRT_COUNT_NATIVE(267);
        gb_timed_fast_write8(ctx, 0xDFCC, ctx->a, 16);
        ctx->pc = 0x6211;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6211: L_6211: {
        // LD (0xDFCD),A
        GBRT_COUNT_NATIVE(267);
        gb_timed_fast_write8(ctx, 0xDFCD, ctx->a, 16);
        ctx->pc = 0x6214;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6214: L_6214: {
        // LD (0xDDC2),A
        GBRT_COUNT_NATIVE(267);
        gb_timed_fast_write8(ctx, 0xDDC2, ctx->a, 16);
        ctx->pc = 0x6217;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6217: L_6217: {
        // LD (0xC2EA),A
        GBRT_COUNT_NATIVE(267);
        gb_timed_fast_write8(ctx, 0xC2EA, ctx->a, 16);
        ctx->pc = 0x621A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x621A: L_621A: {
        // LD (0xDEF2),A
        GBRT_COUNT_NATIVE(267);
        gb_timed_fast_write8(ctx, 0xDEF2, ctx->a, 16);
        ctx->pc = 0x621D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x621D: L_621D: {
        // LD (0xDEDC),A
        GBRT_COUNT_NATIVE(267);
        gb_timed_fast_write8(ctx, 0xDEDC, ctx->a, 16);
        ctx->pc = 0x6220;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6220: L_6220: {
        // LD (0xDEDD),A
        GBRT_COUNT_NATIVE(267);
        gb_timed_fast_write8(ctx, 0xDEDD, ctx->a, 16);
        ctx->pc = 0x6223;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6223: L_6223: {
        // LD (0xDEE8),A
        GBRT_COUNT_NATIVE(267);
        gb_timed_fast_write8(ctx, 0xDEE8, ctx->a, 16);
        ctx->pc = 0x6226;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6226: L_6226: {
        // LD (0xC2ED),A
        GBRT_COUNT_NATIVE(267);
        gb_timed_fast_write8(ctx, 0xC2ED, ctx->a, 16);
        ctx->pc = 0x6229;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6229: L_6229: {
        // LD (0xC2EF),A
        GBRT_COUNT_NATIVE(267);
        gb_timed_fast_write8(ctx, 0xC2EF, ctx->a, 16);
        ctx->pc = 0x622C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x622C: L_622C: {
        // LD (0xC2EE),A
        GBRT_COUNT_NATIVE(267);
        gb_timed_fast_write8(ctx, 0xC2EE, ctx->a, 16);
        ctx->pc = 0x622F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x622F: L_622F: {
        // LD (0xC3E2),A
        GBRT_COUNT_NATIVE(267);
        gb_timed_fast_write8(ctx, 0xC3E2, ctx->a, 16);
        ctx->pc = 0x6232;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6232: L_6232: {
        // LD (0xC3DF),A
        GBRT_COUNT_NATIVE(267);
        gb_timed_fast_write8(ctx, 0xC3DF, ctx->a, 16);
        ctx->pc = 0x6235;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6235: L_6235: {
        // LD (0xC3E0),A
        GBRT_COUNT_NATIVE(267);
        gb_timed_fast_write8(ctx, 0xC3E0, ctx->a, 16);
        ctx->pc = 0x6238;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6238: L_6238: {
        // LD (0xC4AD),A
        GBRT_COUNT_NATIVE(267);
        gb_timed_fast_write8(ctx, 0xC4AD, ctx->a, 16);
        ctx->pc = 0x623B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x623B: L_623B: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(267);
        ctx->a = 0xFF;
        ctx->pc = 0x623D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x623D: L_623D: {
        // LD (0xDF84),A
        GBRT_COUNT_NATIVE(267);
        gb_timed_fast_write8(ctx, 0xDF84, ctx->a, 16);
        ctx->pc = 0x6240;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6240: L_6240: {
        // LDH (0xFFDC),A
        GBRT_COUNT_NATIVE(267);
        gb_timed_fast_write8(ctx, 0xFFDC, ctx->a, 12);
        ctx->pc = 0x6242;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6242: L_6242: {
        // LD HL,0x6266
        GBRT_COUNT_NATIVE(267);
        ctx->hl = 0x6266;
        ctx->pc = 0x6245;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6245: L_6245: {
        // LD A,(0xDED9)
        GBRT_COUNT_NATIVE(267);
        ctx->a = gb_timed_fast_read8(ctx, 0xDED9, 16);
        ctx->pc = 0x6248;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6248: L_6248: {
        // LD E,A
        GBRT_COUNT_NATIVE(267);
        ctx->e = ctx->a;
        ctx->pc = 0x6249;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6249: L_6249: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(267);
        ctx->d = 0x00;
        ctx->pc = 0x624B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x624B: L_624B: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(267);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x624C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x624C: L_624C: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(267);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x624D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x624D: L_624D: {
        // LD (0xC3E1),A
        GBRT_COUNT_NATIVE(267);
        gb_timed_fast_write8(ctx, 0xC3E1, ctx->a, 16);
        ctx->pc = 0x6250;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6250: L_6250: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(267);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x6252;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6252: L_6252: {
        // LD DE,0x4724
        GBRT_COUNT_NATIVE(267);
        ctx->de = 0x4724;
        ctx->pc = 0x6255;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6255: L_6255: {
        // CALL 0x1CE5
        GBRT_COUNT_NATIVE(267);
        gbrt_timed_call(ctx, 0x1CE5, 0x6258);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[185] && gb_rom_bank_of(ctx, 0x1CE5) == 0x00) return func_1ce5(ctx);
        return;
    }
    case 0x6258: L_6258: {
        // CALL 0x1AD7
        GBRT_COUNT_NATIVE(267);
        gbrt_timed_call(ctx, 0x1AD7, 0x625B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[215] && gb_rom_bank_of(ctx, 0x1AD7) == 0x00) return func_1ad7(ctx);
        return;
    }
    case 0x625B: L_625B: {
        // INC HL
        GBRT_COUNT_NATIVE(267);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x625C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x625C: L_625C: {
        // LD (0xC2F3),A
        GBRT_COUNT_NATIVE(267);
        gb_timed_fast_write8(ctx, 0xC2F3, ctx->a, 16);
        ctx->pc = 0x625F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x625F: L_625F: {
        // CALL 0x1AD7
        GBRT_COUNT_NATIVE(267);
        gbrt_timed_call(ctx, 0x1AD7, 0x6262);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[215] && gb_rom_bank_of(ctx, 0x1AD7) == 0x00) return func_1ad7(ctx);
        return;
    }
    case 0x6262: L_6262: {
        // LD (0xC2F4),A
        GBRT_COUNT_NATIVE(267);
        gb_timed_fast_write8(ctx, 0xC2F4, ctx->a, 16);
        ctx->pc = 0x6265;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6265: L_6265: {
        // RET
        GBRT_COUNT_NATIVE(267);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region scene_row_flag: bank 0x01, 13 instruction(s) in 1 routine(s):
//   scene_row_flag               0x637C-0x6390  reconstructed
// ---------------------------------------------------------------------------
void func_01_637c(gb_context* ctx) { scene_row_flag(ctx); }
static void scene_row_flag(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x637C: L_637C: {
        // LD B,A
        GBRT_COUNT_NATIVE(268);
        ctx->b = ctx->a;
        ctx->pc = 0x637D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x637D: L_637D: {
        // PUSH DE
        GBRT_COUNT_NATIVE(268);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x637E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x637E: L_637E: {
        // LD DE,0x4723
        GBRT_COUNT_NATIVE(268);
        ctx->de = 0x4723;
        ctx->pc = 0x6381;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6381: L_6381: {
        // CALL 0x1CE5
        GBRT_COUNT_NATIVE(268);
        gbrt_timed_call(ctx, 0x1CE5, 0x6384);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[185] && gb_rom_bank_of(ctx, 0x1CE5) == 0x00) return func_1ce5(ctx);
        return;
    }
    case 0x6384: L_6384: {
        // POP DE
        GBRT_COUNT_NATIVE(268);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6385;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6385: L_6385: {
        // CALL 0x1AD7
        GBRT_COUNT_NATIVE(268);
        gbrt_timed_call(ctx, 0x1AD7, 0x6388);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[215] && gb_rom_bank_of(ctx, 0x1AD7) == 0x00) return func_1ad7(ctx);
        return;
    }
    case 0x6388: L_6388: {
        // CP 0x00
        GBRT_COUNT_NATIVE(268);
        gb_cp8(ctx, 0x00);
        ctx->pc = 0x638A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x638A: L_638A: {
        // LD A,B
        GBRT_COUNT_NATIVE(268);
        ctx->a = ctx->b;
        ctx->pc = 0x638B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x638B: L_638B: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(268);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x638F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[268] && gb_rom_bank_of(ctx, 0x638F) == 0x01) goto L_638F;
            return;
        }
        gbrt_timed_jump(ctx, 0x638D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x638D: L_638D: {
        // AND A
        GBRT_COUNT_NATIVE(268);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x638E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x638E: L_638E: {
        // RET
        GBRT_COUNT_NATIVE(268);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x638F: L_638F: {
        // SCF
        GBRT_COUNT_NATIVE(268);
        ctx->flag_n = 0;
        ctx->flag_h = 0;
        ctx->flag_c = 1;
        ctx->pc = 0x6390;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6390: L_6390: {
        // RET
        GBRT_COUNT_NATIVE(268);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_638f(gb_context* ctx) { scene_row_flag(ctx); }
