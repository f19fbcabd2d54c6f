// Translated guest code, unit bank02_high_tail. Written by dorvex-translate; do not edit.
#include "translated_unit.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static void pick_actor_anim(gb_context* ctx);
static void patch_c838_block(gb_context* ctx);
static void find_spawn_start_x(gb_context* ctx);
static void find_spawn_start_y(gb_context* ctx);
void func_03_5598(gb_context* ctx);
void func_03_6cbf(gb_context* ctx);
void func_35b5(gb_context* ctx);

// ---------------------------------------------------------------------------
// Region pick_actor_anim: bank 0x03, 32 instruction(s) in 1 routine(s):
//   pick_actor_anim              0x6BCF-0x6C0D  reconstructed
// ---------------------------------------------------------------------------
void func_03_6bcf(gb_context* ctx) { pick_actor_anim(ctx); }
static void pick_actor_anim(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6BCF: L_6BCF: {
        // CP 0x01
        GBRT_COUNT_NATIVE(435);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x6BD1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BD1: L_6BD1: {
        // JR Z,49
        GBRT_COUNT_NATIVE(435);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6C04, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[435] && gb_rom_bank_of(ctx, 0x6C04) == 0x03) goto L_6C04;
            return;
        }
        gbrt_timed_jump(ctx, 0x6BD3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BD3: L_6BD3: {
        // CP 0x02
        GBRT_COUNT_NATIVE(435);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x6BD5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BD5: L_6BD5: {
        // JR Z,21
        GBRT_COUNT_NATIVE(435);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6BEC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[435] && gb_rom_bank_of(ctx, 0x6BEC) == 0x03) goto L_6BEC;
            return;
        }
        gbrt_timed_jump(ctx, 0x6BD7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BD7: L_6BD7: {
        // CP 0x05
        GBRT_COUNT_NATIVE(435);
        gb_cp8(ctx, 0x05);
        ctx->pc = 0x6BD9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BD9: L_6BD9: {
        // JR Z,35
        GBRT_COUNT_NATIVE(435);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6BFE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[435] && gb_rom_bank_of(ctx, 0x6BFE) == 0x03) goto L_6BFE;
            return;
        }
        gbrt_timed_jump(ctx, 0x6BDB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BDB: L_6BDB: {
        // CP 0x03
        GBRT_COUNT_NATIVE(435);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x6BDD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BDD: L_6BDD: {
        // JR Z,17
        GBRT_COUNT_NATIVE(435);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6BF0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[435] && gb_rom_bank_of(ctx, 0x6BF0) == 0x03) goto L_6BF0;
            return;
        }
        gbrt_timed_jump(ctx, 0x6BDF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BDF: L_6BDF: {
        // CP 0x04
        GBRT_COUNT_NATIVE(435);
        gb_cp8(ctx, 0x04);
        ctx->pc = 0x6BE1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BE1: L_6BE1: {
        // RET NZ
        GBRT_COUNT_NATIVE(435);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6BE2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BE2: L_6BE2: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(435);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x6BE4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BE4: L_6BE4: {
        // CP 0x1E
        GBRT_COUNT_NATIVE(435);
        gb_cp8(ctx, 0x1E);
        ctx->pc = 0x6BE6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BE6: L_6BE6: {
        // JR C,22
        GBRT_COUNT_NATIVE(435);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6BFE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[435] && gb_rom_bank_of(ctx, 0x6BFE) == 0x03) goto L_6BFE;
            return;
        }
        gbrt_timed_jump(ctx, 0x6BE8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BE8: L_6BE8: {
        // LD C,0x17
        GBRT_COUNT_NATIVE(435);
        ctx->c = 0x17;
        ctx->pc = 0x6BEA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BEA: L_6BEA: {
        // JR 26
        GBRT_COUNT_NATIVE(435);
        gbrt_timed_jump(ctx, 0x6C06, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[435] && gb_rom_bank_of(ctx, 0x6C06) == 0x03) goto L_6C06;
        return;
    }
    case 0x6BEC: L_6BEC: {
        // LD C,0x38
        GBRT_COUNT_NATIVE(435);
        ctx->c = 0x38;
        ctx->pc = 0x6BEE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BEE: L_6BEE: {
        // JR 22
        GBRT_COUNT_NATIVE(435);
        gbrt_timed_jump(ctx, 0x6C06, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[435] && gb_rom_bank_of(ctx, 0x6C06) == 0x03) goto L_6C06;
        return;
    }
    case 0x6BF0: L_6BF0: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(435);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x6BF2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BF2: L_6BF2: {
        // CP 0x50
        GBRT_COUNT_NATIVE(435);
        gb_cp8(ctx, 0x50);
        ctx->pc = 0x6BF4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BF4: L_6BF4: {
        // JR NC,4
        GBRT_COUNT_NATIVE(435);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6BFA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[435] && gb_rom_bank_of(ctx, 0x6BFA) == 0x03) goto L_6BFA;
            return;
        }
        gbrt_timed_jump(ctx, 0x6BF6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BF6: L_6BF6: {
        // LD C,0x38
        GBRT_COUNT_NATIVE(435);
        ctx->c = 0x38;
        ctx->pc = 0x6BF8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BF8: L_6BF8: {
        // JR 12
        GBRT_COUNT_NATIVE(435);
        gbrt_timed_jump(ctx, 0x6C06, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[435] && gb_rom_bank_of(ctx, 0x6C06) == 0x03) goto L_6C06;
        return;
    }
    case 0x6BFA: L_6BFA: {
        // LD C,0x35
        GBRT_COUNT_NATIVE(435);
        ctx->c = 0x35;
        ctx->pc = 0x6BFC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BFC: L_6BFC: {
        // JR 2
        GBRT_COUNT_NATIVE(435);
        gbrt_timed_jump(ctx, 0x6C00, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[435] && gb_rom_bank_of(ctx, 0x6C00) == 0x03) goto L_6C00;
        return;
    }
    case 0x6BFE: L_6BFE: {
        // LD C,0x36
        GBRT_COUNT_NATIVE(435);
        ctx->c = 0x36;
        ctx->pc = 0x6C00;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C00: L_6C00: {
        // CALL 0x6CBF
        GBRT_COUNT_NATIVE(435);
        gbrt_timed_call(ctx, 0x6CBF, 0x6C03);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[443] && gb_rom_bank_of(ctx, 0x6CBF) == 0x03) return func_03_6cbf(ctx);
        return;
    }
    case 0x6C03: L_6C03: {
        // RET
        GBRT_COUNT_NATIVE(435);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6C04: L_6C04: {
        // LD C,0x17
        GBRT_COUNT_NATIVE(435);
        ctx->c = 0x17;
        ctx->pc = 0x6C06;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C06: L_6C06: {
        // CALL 0x6CBF
        GBRT_COUNT_NATIVE(435);
        gbrt_timed_call(ctx, 0x6CBF, 0x6C09);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[443] && gb_rom_bank_of(ctx, 0x6CBF) == 0x03) return func_03_6cbf(ctx);
        return;
    }
    case 0x6C09: L_6C09: {
        // RET C
        GBRT_COUNT_NATIVE(435);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6C0A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C0A: L_6C0A: {
        // CALL 0x35B5
        GBRT_COUNT_NATIVE(435);
        gbrt_timed_call(ctx, 0x35B5, 0x6C0D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[2] && gb_rom_bank_of(ctx, 0x35B5) == 0x00) return func_35b5(ctx);
        return;
    }
    case 0x6C0D: L_6C0D: {
        // RET
        GBRT_COUNT_NATIVE(435);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_6bea(gb_context* ctx) { pick_actor_anim(ctx); }
void func_03_6bec(gb_context* ctx) { pick_actor_anim(ctx); }
void func_03_6bf0(gb_context* ctx) { pick_actor_anim(ctx); }
void func_03_6bfa(gb_context* ctx) { pick_actor_anim(ctx); }
void func_03_6bfe(gb_context* ctx) { pick_actor_anim(ctx); }
void func_03_6c00(gb_context* ctx) { pick_actor_anim(ctx); }
void func_03_6c04(gb_context* ctx) { pick_actor_anim(ctx); }
void func_03_6c06(gb_context* ctx) { pick_actor_anim(ctx); }

// ---------------------------------------------------------------------------
// Region patch_c838_block: bank 0x03, 47 instruction(s) in 1 routine(s):
//   patch_c838_block             0x5650-0x5686  reconstructed
// ---------------------------------------------------------------------------
void func_03_5650(gb_context* ctx) { patch_c838_block(ctx); }
static void patch_c838_block(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5650: L_5650: {
        // PUSH DE
        GBRT_COUNT_NATIVE(436);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x5651;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5651: L_5651: {
        // LD DE,0xC838
        GBRT_COUNT_NATIVE(436);
        ctx->de = 0xC838;
        ctx->pc = 0x5654;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5654: L_5654: {
        // LD A,B
        GBRT_COUNT_NATIVE(436);
        ctx->a = ctx->b;
        ctx->pc = 0x5655;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5655: L_5655: {
        // CP D
        GBRT_COUNT_NATIVE(436);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x5656;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5656: L_5656: {
        // JP NZ,0x565B
        GBRT_COUNT_NATIVE(436);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x565B, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[436] && gb_rom_bank_of(ctx, 0x565B) == 0x03) goto L_565B;
            return;
        }
        gbrt_timed_jump(ctx, 0x5659, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5659: L_5659: {
        // LD A,C
        GBRT_COUNT_NATIVE(436);
        ctx->a = ctx->c;
        ctx->pc = 0x565A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x565A: L_565A: {
        // CP E
        GBRT_COUNT_NATIVE(436);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x565B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x565B: L_565B: {
        // POP DE
        GBRT_COUNT_NATIVE(436);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x565C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x565C: L_565C: {
        // RET NZ
        GBRT_COUNT_NATIVE(436);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x565D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x565D: L_565D: {
        // LD HL,0x5648
        GBRT_COUNT_NATIVE(436);
        ctx->hl = 0x5648;
        ctx->pc = 0x5660;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5660: L_5660: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(436);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5661;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5661: L_5661: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(436);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5662;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5662: L_5662: {
        // INC BC
        GBRT_COUNT_NATIVE(436);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x5663;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5663: L_5663: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(436);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5664;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5664: L_5664: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(436);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5665;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5665: L_5665: {
        // INC BC
        GBRT_COUNT_NATIVE(436);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x5666;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5666: L_5666: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(436);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5667;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5667: L_5667: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(436);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5668;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5668: L_5668: {
        // INC BC
        GBRT_COUNT_NATIVE(436);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x5669;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5669: L_5669: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(436);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x566A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x566A: L_566A: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(436);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x566B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x566B: L_566B: {
        // INC BC
        GBRT_COUNT_NATIVE(436);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x566C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x566C: L_566C: {
        // LD A,C
        GBRT_COUNT_NATIVE(436);
        ctx->a = ctx->c;
        ctx->pc = 0x566D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x566D: L_566D: {
        // ADD A,0x04
        GBRT_COUNT_NATIVE(436);
        gb_add8(ctx, 0x04);
        ctx->pc = 0x566F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x566F: L_566F: {
        // LD C,A
        GBRT_COUNT_NATIVE(436);
        ctx->c = ctx->a;
        ctx->pc = 0x5670;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5670: L_5670: {
        // ADC A,B
        GBRT_COUNT_NATIVE(436);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5671;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5671: L_5671: {
        // SUB C
        GBRT_COUNT_NATIVE(436);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5672;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5672: L_5672: {
        // LD B,A
        GBRT_COUNT_NATIVE(436);
        ctx->b = ctx->a;
        ctx->pc = 0x5673;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5673: L_5673: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(436);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5674;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5674: L_5674: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(436);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5675;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5675: L_5675: {
        // INC BC
        GBRT_COUNT_NATIVE(436);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x5676;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5676: L_5676: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(436);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5677;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5677: L_5677: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(436);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5678;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5678: L_5678: {
        // INC BC
        GBRT_COUNT_NATIVE(436);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x5679;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5679: L_5679: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(436);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x567A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x567A: L_567A: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(436);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x567B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x567B: L_567B: {
        // INC BC
        GBRT_COUNT_NATIVE(436);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x567C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x567C: L_567C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(436);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x567D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x567D: L_567D: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(436);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x567E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x567E: L_567E: {
        // INC BC
        GBRT_COUNT_NATIVE(436);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x567F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x567F: L_567F: {
        // LD A,C
        GBRT_COUNT_NATIVE(436);
        ctx->a = ctx->c;
        ctx->pc = 0x5680;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5680: L_5680: {
        // ADD A,0x04
        GBRT_COUNT_NATIVE(436);
        gb_add8(ctx, 0x04);
        ctx->pc = 0x5682;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5682: L_5682: {
        // LD C,A
        GBRT_COUNT_NATIVE(436);
        ctx->c = ctx->a;
        ctx->pc = 0x5683;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5683: L_5683: {
        // ADC A,B
        GBRT_COUNT_NATIVE(436);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5684;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5684: L_5684: {
        // SUB C
        GBRT_COUNT_NATIVE(436);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5685;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5685: L_5685: {
        // LD B,A
        GBRT_COUNT_NATIVE(436);
        ctx->b = ctx->a;
        ctx->pc = 0x5686;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5686: L_5686: {
        // RET
        GBRT_COUNT_NATIVE(436);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_565b(gb_context* ctx) { patch_c838_block(ctx); }

// ---------------------------------------------------------------------------
// Region spawn_slot_address: bank 0x03, 18 instruction(s) in 1 routine(s):
//   spawn_slot_address           0x5598-0x55B4  reconstructed
// ---------------------------------------------------------------------------
void func_03_5598(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5598: L_5598: {
        // LD A,(0xC49D)
        GBRT_COUNT_NATIVE(437);
        ctx->a = gb_timed_fast_read8(ctx, 0xC49D, 16);
        ctx->pc = 0x559B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x559B: L_559B: {
        // LD C,A
        GBRT_COUNT_NATIVE(437);
        ctx->c = ctx->a;
        ctx->pc = 0x559C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x559C: L_559C: {
        // LD A,(0xC49E)
        GBRT_COUNT_NATIVE(437);
        ctx->a = gb_timed_fast_read8(ctx, 0xC49E, 16);
        ctx->pc = 0x559F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x559F: L_559F: {
        // LD B,A
        GBRT_COUNT_NATIVE(437);
        ctx->b = ctx->a;
        ctx->pc = 0x55A0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55A0: L_55A0: {
        // LD A,L
        GBRT_COUNT_NATIVE(437);
        ctx->a = ctx->l;
        ctx->pc = 0x55A1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55A1: L_55A1: {
        // SUB C
        GBRT_COUNT_NATIVE(437);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x55A2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55A2: L_55A2: {
        // LD C,A
        GBRT_COUNT_NATIVE(437);
        ctx->c = ctx->a;
        ctx->pc = 0x55A3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55A3: L_55A3: {
        // LD A,H
        GBRT_COUNT_NATIVE(437);
        ctx->a = ctx->h;
        ctx->pc = 0x55A4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55A4: L_55A4: {
        // SBC A,B
        GBRT_COUNT_NATIVE(437);
        gb_sbc8(ctx, ctx->b);
        ctx->pc = 0x55A5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55A5: L_55A5: {
        // SRL A
        GBRT_COUNT_NATIVE(437);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x55A7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55A7: L_55A7: {
        // RR C
        GBRT_COUNT_NATIVE(437);
        ctx->c = gb_rr(ctx, ctx->c);
        ctx->pc = 0x55A9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55A9: L_55A9: {
        // SRL A
        GBRT_COUNT_NATIVE(437);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x55AB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55AB: L_55AB: {
        // RR C
        GBRT_COUNT_NATIVE(437);
        ctx->c = gb_rr(ctx, ctx->c);
        ctx->pc = 0x55AD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55AD: L_55AD: {
        // SRL A
        GBRT_COUNT_NATIVE(437);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x55AF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55AF: L_55AF: {
        // RR C
        GBRT_COUNT_NATIVE(437);
        ctx->c = gb_rr(ctx, ctx->c);
        ctx->pc = 0x55B1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55B1: L_55B1: {
        // ADD A,0xC4
        GBRT_COUNT_NATIVE(437);
        gb_add8(ctx, 0xC4);
        ctx->pc = 0x55B3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55B3: L_55B3: {
        // LD B,A
        GBRT_COUNT_NATIVE(437);
        ctx->b = ctx->a;
        ctx->pc = 0x55B4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55B4: L_55B4: {
        // RET
        GBRT_COUNT_NATIVE(437);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region find_spawn_start_x: bank 0x03, 40 instruction(s) in 2 routine(s):
//   find_spawn_start_x           0x55B6-0x55D5  reconstructed
//   find_spawn_start_x_exit      0x55D7-0x55F8  reconstructed
// ---------------------------------------------------------------------------
void func_03_55b6(gb_context* ctx) { find_spawn_start_x(ctx); }
static void find_spawn_start_x(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x55B6: L_55B6: {
        // LD BC,0x0014
        GBRT_COUNT_NATIVE(438);
        ctx->bc = 0x0014;
        ctx->pc = 0x55B9;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55B9: L_55B9: {
        // INC HL
        GBRT_COUNT_NATIVE(438);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x55BA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55BA: L_55BA: {
        // INC HL
        GBRT_COUNT_NATIVE(438);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x55BB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55BB: L_55BB: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(438);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x55BC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55BC: L_55BC: {
        // ADD A,0xC8
        GBRT_COUNT_NATIVE(438);
        gb_add8(ctx, 0xC8);
        ctx->pc = 0x55BE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55BE: L_55BE: {
        // LD E,A
        GBRT_COUNT_NATIVE(438);
        ctx->e = ctx->a;
        ctx->pc = 0x55BF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55BF: L_55BF: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(438);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x55C0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55C0: L_55C0: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(438);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x55C2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55C2: L_55C2: {
        // LD D,A
        GBRT_COUNT_NATIVE(438);
        ctx->d = ctx->a;
        ctx->pc = 0x55C3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55C3: L_55C3: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(438);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x55C4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55C4: L_55C4: {
        // INC A
        GBRT_COUNT_NATIVE(438);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x55C5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55C5: L_55C5: {
        // JR Z,16
        GBRT_COUNT_NATIVE(438);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x55D7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[439] && gb_rom_bank_of(ctx, 0x55D7) == 0x03) goto L_55D7;
            return;
        }
        gbrt_timed_jump(ctx, 0x55C7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55C7: L_55C7: {
        // LD A,(0xDC7D)
        GBRT_COUNT_NATIVE(438);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC7D, 16);
        ctx->pc = 0x55CA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55CA: L_55CA: {
        // CP D
        GBRT_COUNT_NATIVE(438);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x55CB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55CB: L_55CB: {
        // JR NZ,39
        GBRT_COUNT_NATIVE(438);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x55F4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[439] && gb_rom_bank_of(ctx, 0x55F4) == 0x03) goto L_55F4;
            return;
        }
        gbrt_timed_jump(ctx, 0x55CD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55CD: L_55CD: {
        // LD A,(0xDC7C)
        GBRT_COUNT_NATIVE(438);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC7C, 16);
        ctx->pc = 0x55D0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55D0: L_55D0: {
        // CP E
        GBRT_COUNT_NATIVE(438);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x55D1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55D1: L_55D1: {
        // JR C,4
        GBRT_COUNT_NATIVE(438);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x55D7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[439] && gb_rom_bank_of(ctx, 0x55D7) == 0x03) goto L_55D7;
            return;
        }
        gbrt_timed_jump(ctx, 0x55D3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55D3: L_55D3: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(438);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x55D4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55D4: L_55D4: {
        // JR -29
        GBRT_COUNT_NATIVE(438);
        gbrt_timed_jump(ctx, 0x55B9, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[438] && gb_rom_bank_of(ctx, 0x55B9) == 0x03) goto L_55B9;
        return;
    }
    case 0x55D7: L_55D7: {
        // LD BC,0xFFE4
        GBRT_COUNT_NATIVE(439);
        ctx->bc = 0xFFE4;
        ctx->pc = 0x55DA;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55DA: L_55DA: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(439);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x55DB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55DB: L_55DB: {
        // LD A,(0xC49D)
        GBRT_COUNT_NATIVE(439);
        ctx->a = gb_timed_fast_read8(ctx, 0xC49D, 16);
        ctx->pc = 0x55DE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55DE: L_55DE: {
        // LD C,A
        GBRT_COUNT_NATIVE(439);
        ctx->c = ctx->a;
        ctx->pc = 0x55DF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55DF: L_55DF: {
        // LD A,(0xC49E)
        GBRT_COUNT_NATIVE(439);
        ctx->a = gb_timed_fast_read8(ctx, 0xC49E, 16);
        ctx->pc = 0x55E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55E2: L_55E2: {
        // LD B,A
        GBRT_COUNT_NATIVE(439);
        ctx->b = ctx->a;
        ctx->pc = 0x55E3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55E3: L_55E3: {
        // LD A,L
        GBRT_COUNT_NATIVE(439);
        ctx->a = ctx->l;
        ctx->pc = 0x55E4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55E4: L_55E4: {
        // SUB C
        GBRT_COUNT_NATIVE(439);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x55E5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55E5: L_55E5: {
        // LD A,H
        GBRT_COUNT_NATIVE(439);
        ctx->a = ctx->h;
        ctx->pc = 0x55E6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55E6: L_55E6: {
        // SBC A,B
        GBRT_COUNT_NATIVE(439);
        gb_sbc8(ctx, ctx->b);
        ctx->pc = 0x55E7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55E7: L_55E7: {
        // RLA
        GBRT_COUNT_NATIVE(439);
        gb_rla(ctx);
        ctx->pc = 0x55E8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55E8: L_55E8: {
        // JR C,4
        GBRT_COUNT_NATIVE(439);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x55EE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[439] && gb_rom_bank_of(ctx, 0x55EE) == 0x03) goto L_55EE;
            return;
        }
        gbrt_timed_jump(ctx, 0x55EA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55EA: L_55EA: {
        // CALL 0x5598
        GBRT_COUNT_NATIVE(439);
        gbrt_timed_call(ctx, 0x5598, 0x55ED);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[437] && gb_rom_bank_of(ctx, 0x5598) == 0x03) return func_03_5598(ctx);
        return;
    }
    case 0x55ED: L_55ED: {
        // RET
        GBRT_COUNT_NATIVE(439);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x55EE: L_55EE: {
        // LD H,B
        GBRT_COUNT_NATIVE(439);
        ctx->h = ctx->b;
        ctx->pc = 0x55EF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55EF: L_55EF: {
        // LD L,C
        GBRT_COUNT_NATIVE(439);
        ctx->l = ctx->c;
        ctx->pc = 0x55F0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55F0: L_55F0: {
        // LD BC,0xC400
        GBRT_COUNT_NATIVE(439);
        ctx->bc = 0xC400;
        ctx->pc = 0x55F3;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55F3: L_55F3: {
        // RET
        GBRT_COUNT_NATIVE(439);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x55F4: L_55F4: {
        // JR C,-31
        GBRT_COUNT_NATIVE(439);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x55D7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[439] && gb_rom_bank_of(ctx, 0x55D7) == 0x03) goto L_55D7;
            return;
        }
        gbrt_timed_jump(ctx, 0x55F6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55F6: L_55F6: {
        // JP 0x55D3
        GBRT_COUNT_NATIVE(439);
        gbrt_timed_jump(ctx, 0x55D3, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[438] && gb_rom_bank_of(ctx, 0x55D3) == 0x03) goto L_55D3;
        return;
    }
    }
}
void func_03_55b9(gb_context* ctx) { find_spawn_start_x(ctx); }
void func_03_55ca(gb_context* ctx) { find_spawn_start_x(ctx); }
void func_03_55cd(gb_context* ctx) { find_spawn_start_x(ctx); }
void func_03_55d3(gb_context* ctx) { find_spawn_start_x(ctx); }
void func_03_55d7(gb_context* ctx) { find_spawn_start_x(ctx); }
void func_03_55ea(gb_context* ctx) { find_spawn_start_x(ctx); }
void func_03_55ee(gb_context* ctx) { find_spawn_start_x(ctx); }
void func_03_55f4(gb_context* ctx) { find_spawn_start_x(ctx); }

// ---------------------------------------------------------------------------
// Region find_spawn_start_y: bank 0x03, 40 instruction(s) in 2 routine(s):
//   find_spawn_start_y           0x55FF-0x561E  reconstructed
//   find_spawn_start_y_exit      0x5620-0x5641  reconstructed
// ---------------------------------------------------------------------------
void func_03_55ff(gb_context* ctx) { find_spawn_start_y(ctx); }
static void find_spawn_start_y(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x55FF: L_55FF: {
        // LD BC,0x0014
        GBRT_COUNT_NATIVE(440);
        ctx->bc = 0x0014;
        ctx->pc = 0x5602;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5602: L_5602: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(440);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5603;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5603: L_5603: {
        // ADD A,0xC8
        GBRT_COUNT_NATIVE(440);
        gb_add8(ctx, 0xC8);
        ctx->pc = 0x5605;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5605: L_5605: {
        // LD E,A
        GBRT_COUNT_NATIVE(440);
        ctx->e = ctx->a;
        ctx->pc = 0x5606;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5606: L_5606: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(440);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5607;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5607: L_5607: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(440);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5609;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5609: L_5609: {
        // LD D,A
        GBRT_COUNT_NATIVE(440);
        ctx->d = ctx->a;
        ctx->pc = 0x560A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x560A: L_560A: {
        // INC HL
        GBRT_COUNT_NATIVE(440);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x560B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x560B: L_560B: {
        // INC HL
        GBRT_COUNT_NATIVE(440);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x560C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x560C: L_560C: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(440);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x560D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x560D: L_560D: {
        // INC A
        GBRT_COUNT_NATIVE(440);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x560E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x560E: L_560E: {
        // JR Z,16
        GBRT_COUNT_NATIVE(440);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5620, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[441] && gb_rom_bank_of(ctx, 0x5620) == 0x03) goto L_5620;
            return;
        }
        gbrt_timed_jump(ctx, 0x5610, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5610: L_5610: {
        // LD A,(0xDC81)
        GBRT_COUNT_NATIVE(440);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC81, 16);
        ctx->pc = 0x5613;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5613: L_5613: {
        // CP D
        GBRT_COUNT_NATIVE(440);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x5614;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5614: L_5614: {
        // JR NZ,39
        GBRT_COUNT_NATIVE(440);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x563D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[441] && gb_rom_bank_of(ctx, 0x563D) == 0x03) goto L_563D;
            return;
        }
        gbrt_timed_jump(ctx, 0x5616, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5616: L_5616: {
        // LD A,(0xDC80)
        GBRT_COUNT_NATIVE(440);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC80, 16);
        ctx->pc = 0x5619;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5619: L_5619: {
        // CP E
        GBRT_COUNT_NATIVE(440);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x561A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x561A: L_561A: {
        // JR C,4
        GBRT_COUNT_NATIVE(440);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5620, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[441] && gb_rom_bank_of(ctx, 0x5620) == 0x03) goto L_5620;
            return;
        }
        gbrt_timed_jump(ctx, 0x561C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x561C: L_561C: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(440);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x561D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x561D: L_561D: {
        // JR -29
        GBRT_COUNT_NATIVE(440);
        gbrt_timed_jump(ctx, 0x5602, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[440] && gb_rom_bank_of(ctx, 0x5602) == 0x03) goto L_5602;
        return;
    }
    case 0x5620: L_5620: {
        // LD BC,0xFFE4
        GBRT_COUNT_NATIVE(441);
        ctx->bc = 0xFFE4;
        ctx->pc = 0x5623;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5623: L_5623: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(441);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x5624;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5624: L_5624: {
        // LD A,(0xC49D)
        GBRT_COUNT_NATIVE(441);
        ctx->a = gb_timed_fast_read8(ctx, 0xC49D, 16);
        ctx->pc = 0x5627;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5627: L_5627: {
        // LD C,A
        GBRT_COUNT_NATIVE(441);
        ctx->c = ctx->a;
        ctx->pc = 0x5628;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5628: L_5628: {
        // LD A,(0xC49E)
        GBRT_COUNT_NATIVE(441);
        ctx->a = gb_timed_fast_read8(ctx, 0xC49E, 16);
        ctx->pc = 0x562B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x562B: L_562B: {
        // LD B,A
        GBRT_COUNT_NATIVE(441);
        ctx->b = ctx->a;
        ctx->pc = 0x562C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x562C: L_562C: {
        // LD A,L
        GBRT_COUNT_NATIVE(441);
        ctx->a = ctx->l;
        ctx->pc = 0x562D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x562D: L_562D: {
        // SUB C
        GBRT_COUNT_NATIVE(441);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x562E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x562E: L_562E: {
        // LD A,H
        GBRT_COUNT_NATIVE(441);
        ctx->a = ctx->h;
        ctx->pc = 0x562F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x562F: L_562F: {
        // SBC A,B
        GBRT_COUNT_NATIVE(441);
        gb_sbc8(ctx, ctx->b);
        ctx->pc = 0x5630;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5630: L_5630: {
        // RLA
        GBRT_COUNT_NATIVE(441);
        gb_rla(ctx);
        ctx->pc = 0x5631;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5631: L_5631: {
        // JR C,4
        GBRT_COUNT_NATIVE(441);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5637, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[441] && gb_rom_bank_of(ctx, 0x5637) == 0x03) goto L_5637;
            return;
        }
        gbrt_timed_jump(ctx, 0x5633, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5633: L_5633: {
        // CALL 0x5598
        GBRT_COUNT_NATIVE(441);
        gbrt_timed_call(ctx, 0x5598, 0x5636);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[437] && gb_rom_bank_of(ctx, 0x5598) == 0x03) return func_03_5598(ctx);
        return;
    }
    case 0x5636: L_5636: {
        // RET
        GBRT_COUNT_NATIVE(441);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5637: L_5637: {
        // LD H,B
        GBRT_COUNT_NATIVE(441);
        ctx->h = ctx->b;
        ctx->pc = 0x5638;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5638: L_5638: {
        // LD L,C
        GBRT_COUNT_NATIVE(441);
        ctx->l = ctx->c;
        ctx->pc = 0x5639;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5639: L_5639: {
        // LD BC,0xC400
        GBRT_COUNT_NATIVE(441);
        ctx->bc = 0xC400;
        ctx->pc = 0x563C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x563C: L_563C: {
        // RET
        GBRT_COUNT_NATIVE(441);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x563D: L_563D: {
        // JR C,-31
        GBRT_COUNT_NATIVE(441);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5620, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[441] && gb_rom_bank_of(ctx, 0x5620) == 0x03) goto L_5620;
            return;
        }
        gbrt_timed_jump(ctx, 0x563F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x563F: L_563F: {
        // JP 0x561C
        GBRT_COUNT_NATIVE(441);
        gbrt_timed_jump(ctx, 0x561C, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[440] && gb_rom_bank_of(ctx, 0x561C) == 0x03) goto L_561C;
        return;
    }
    }
}
void func_03_5602(gb_context* ctx) { find_spawn_start_y(ctx); }
void func_03_561c(gb_context* ctx) { find_spawn_start_y(ctx); }
void func_03_5620(gb_context* ctx) { find_spawn_start_y(ctx); }
void func_03_5628(gb_context* ctx) { find_spawn_start_y(ctx); }
void func_03_5637(gb_context* ctx) { find_spawn_start_y(ctx); }
void func_03_563d(gb_context* ctx) { find_spawn_start_y(ctx); }
