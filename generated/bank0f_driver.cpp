// Translated guest code, unit bank0f_driver. Written by dorvex-translate; do not edit.
#include "translated_unit.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static void channel_step(gb_context* ctx);

// ---------------------------------------------------------------------------
// Region channel_step: bank 0x0F, 130 instruction(s) in 2 routine(s):
//   channel_sequence_step        0x41E8-0x4287  reconstructed
//   start_sound_effect_737d      0x737D-0x73A9  exact
// ---------------------------------------------------------------------------
void func_0f_41e8(gb_context* ctx) { channel_step(ctx); }
static void channel_step(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x41E8: L_41E8: {
        // LD L,0x27
        GBRT_COUNT_NATIVE(305);
        ctx->l = 0x27;
        ctx->pc = 0x41EA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41EA: L_41EA: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x41EB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41EB: L_41EB: {
        // AND A
        GBRT_COUNT_NATIVE(305);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x41EC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41EC: L_41EC: {
        // RET Z
        GBRT_COUNT_NATIVE(305);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x41ED, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41ED: L_41ED: {
        // LD L,0x2F
        GBRT_COUNT_NATIVE(305);
        ctx->l = 0x2F;
        ctx->pc = 0x41EF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41EF: L_41EF: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x41F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41F0: L_41F0: {
        // AND A
        GBRT_COUNT_NATIVE(305);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x41F1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41F1: L_41F1: {
        // CALL NZ,0x4677
        GBRT_COUNT_NATIVE(305);
        if (!ctx->flag_z) {
            gbrt_timed_call(ctx, 0x4677, 0x41F4);
            return;
        }
        gbrt_timed_jump(ctx, 0x41F4, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41F4: L_41F4: {
        // LD L,0x2C
        GBRT_COUNT_NATIVE(305);
        ctx->l = 0x2C;
        ctx->pc = 0x41F6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41F6: L_41F6: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x41F7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41F7: L_41F7: {
        // AND A
        GBRT_COUNT_NATIVE(305);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x41F8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41F8: L_41F8: {
        // CALL NZ,0x4646
        GBRT_COUNT_NATIVE(305);
        if (!ctx->flag_z) {
            gbrt_timed_call(ctx, 0x4646, 0x41FB);
            return;
        }
        gbrt_timed_jump(ctx, 0x41FB, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41FB: L_41FB: {
        // LD L,0x02
        GBRT_COUNT_NATIVE(305);
        ctx->l = 0x02;
        ctx->pc = 0x41FD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41FD: L_41FD: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(305);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x41FE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41FE: L_41FE: {
        // LD E,A
        GBRT_COUNT_NATIVE(305);
        ctx->e = ctx->a;
        ctx->pc = 0x41FF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41FF: L_41FF: {
        // LD D,(HL)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 7);
        ctx->d = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4200;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4200: L_4200: {
        // LD L,0x0A
        GBRT_COUNT_NATIVE(305);
        ctx->l = 0x0A;
        ctx->pc = 0x4202;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4202: L_4202: {
        // DEC (HL)
        GBRT_COUNT_NATIVE(305);
        u16 addr = ctx->hl;
        u8 v = gb_dec8(ctx, gb_timed_read8(ctx, addr, 7));
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x4203;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4203: L_4203: {
        // CALL Z,0x4289
        GBRT_COUNT_NATIVE(305);
        if (ctx->flag_z) {
            gbrt_timed_call(ctx, 0x4289, 0x4206);
            return;
        }
        gbrt_timed_jump(ctx, 0x4206, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4206: L_4206: {
        // LD L,0x04
        GBRT_COUNT_NATIVE(305);
        ctx->l = 0x04;
        ctx->pc = 0x4208;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4208: L_4208: {
        // BIT 0,(HL)
        GBRT_COUNT_NATIVE(305);
        gb_bit(ctx, 0, gb_timed_read8(ctx, ctx->hl, 11));
        ctx->pc = 0x420A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x420A: L_420A: {
        // JR Z,32
        GBRT_COUNT_NATIVE(305);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x422C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[305] && gb_rom_bank_of(ctx, 0x422C) == 0x0F) goto L_422C;
            return;
        }
        gbrt_timed_jump(ctx, 0x420C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x420C: L_420C: {
        // PUSH DE
        GBRT_COUNT_NATIVE(305);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x420D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x420D: L_420D: {
        // LD L,0x1D
        GBRT_COUNT_NATIVE(305);
        ctx->l = 0x1D;
        ctx->pc = 0x420F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x420F: L_420F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(305);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4210;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4210: L_4210: {
        // LD C,A
        GBRT_COUNT_NATIVE(305);
        ctx->c = ctx->a;
        ctx->pc = 0x4211;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4211: L_4211: {
        // LD B,(HL)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 7);
        ctx->b = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4212;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4212: L_4212: {
        // LD L,0x1F
        GBRT_COUNT_NATIVE(305);
        ctx->l = 0x1F;
        ctx->pc = 0x4214;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4214: L_4214: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4215;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4215: L_4215: {
        // ADD A,C
        GBRT_COUNT_NATIVE(305);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x4216;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4216: L_4216: {
        // LD C,A
        GBRT_COUNT_NATIVE(305);
        ctx->c = ctx->a;
        ctx->pc = 0x4217;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4217: L_4217: {
        // JR NC,1
        GBRT_COUNT_NATIVE(305);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x421A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[305] && gb_rom_bank_of(ctx, 0x421A) == 0x0F) goto L_421A;
            return;
        }
        gbrt_timed_jump(ctx, 0x4219, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4219: L_4219: {
        // INC B
        GBRT_COUNT_NATIVE(305);
        ctx->b = gb_inc8(ctx, ctx->b);
        ctx->pc = 0x421A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x421A: L_421A: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x421B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x421B: L_421B: {
        // CP 0x6A
        GBRT_COUNT_NATIVE(305);
        gb_cp8(ctx, 0x6A);
        ctx->pc = 0x421D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x421D: L_421D: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(305);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4223, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[305] && gb_rom_bank_of(ctx, 0x4223) == 0x0F) goto L_4223;
            return;
        }
        gbrt_timed_jump(ctx, 0x421F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x421F: L_421F: {
        // XOR A
        GBRT_COUNT_NATIVE(305);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4220;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4220: L_4220: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4221;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4221: L_4221: {
        // JR -22
        GBRT_COUNT_NATIVE(305);
        gbrt_timed_jump(ctx, 0x420D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[305] && gb_rom_bank_of(ctx, 0x420D) == 0x0F) goto L_420D;
        return;
    }
    case 0x4223: L_4223: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(305);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x4225;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4225: L_4225: {
        // JR Z,4
        GBRT_COUNT_NATIVE(305);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x422B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[305] && gb_rom_bank_of(ctx, 0x422B) == 0x0F) goto L_422B;
            return;
        }
        gbrt_timed_jump(ctx, 0x4227, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4227: L_4227: {
        // INC (HL)
        GBRT_COUNT_NATIVE(305);
        u16 addr = ctx->hl;
        u8 v = gb_inc8(ctx, gb_timed_read8(ctx, addr, 7));
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x4228;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4228: L_4228: {
        // LD L,0x0E
        GBRT_COUNT_NATIVE(305);
        ctx->l = 0x0E;
        ctx->pc = 0x422A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x422A: L_422A: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x422B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x422B: L_422B: {
        // POP DE
        GBRT_COUNT_NATIVE(305);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x422C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x422C: L_422C: {
        // LD L,0x0B
        GBRT_COUNT_NATIVE(305);
        ctx->l = 0x0B;
        ctx->pc = 0x422E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x422E: L_422E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(305);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x422F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x422F: L_422F: {
        // ADD A,(HL)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_add8(ctx, v);
        ctx->pc = 0x4230;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4230: L_4230: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(305);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x4231;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4231: L_4231: {
        // ADD A,(HL)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_add8(ctx, v);
        ctx->pc = 0x4232;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4232: L_4232: {
        // LD L,0x0E
        GBRT_COUNT_NATIVE(305);
        ctx->l = 0x0E;
        ctx->pc = 0x4234;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4234: L_4234: {
        // ADD A,(HL)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_add8(ctx, v);
        ctx->pc = 0x4235;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4235: L_4235: {
        // LD L,0x0F
        GBRT_COUNT_NATIVE(305);
        ctx->l = 0x0F;
        ctx->pc = 0x4237;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4237: L_4237: {
        // ADD A,(HL)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_add8(ctx, v);
        ctx->pc = 0x4238;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4238: L_4238: {
        // CP 0x50
        GBRT_COUNT_NATIVE(305);
        gb_cp8(ctx, 0x50);
        ctx->pc = 0x423A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x423A: L_423A: {
        // JR C,1
        GBRT_COUNT_NATIVE(305);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x423D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[305] && gb_rom_bank_of(ctx, 0x423D) == 0x0F) goto L_423D;
            return;
        }
        gbrt_timed_jump(ctx, 0x423C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x423C: L_423C: {
        // XOR A
        GBRT_COUNT_NATIVE(305);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x423D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x423D: L_423D: {
        // ADD A,A
        GBRT_COUNT_NATIVE(305);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x423E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x423E: L_423E: {
        // LD C,A
        GBRT_COUNT_NATIVE(305);
        ctx->c = ctx->a;
        ctx->pc = 0x423F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x423F: L_423F: {
        // LD B,0x48
        GBRT_COUNT_NATIVE(305);
        ctx->b = 0x48;
        ctx->pc = 0x4241;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4241: L_4241: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x4242;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4242: L_4242: {
        // LD L,0x05
        GBRT_COUNT_NATIVE(305);
        ctx->l = 0x05;
        ctx->pc = 0x4244;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4244: L_4244: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(305);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x4245;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4245: L_4245: {
        // INC C
        GBRT_COUNT_NATIVE(305);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x4246;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4246: L_4246: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x4247;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4247: L_4247: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4248;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4248: L_4248: {
        // CALL 0x48A2
        GBRT_COUNT_NATIVE(305);
        gbrt_timed_call(ctx, 0x48A2, 0x424B);
        return;
    }
    case 0x424B: L_424B: {
        // CALL 0x444E
        GBRT_COUNT_NATIVE(305);
        gbrt_timed_call(ctx, 0x444E, 0x424E);
        return;
    }
    case 0x424E: L_424E: {
        // LD L,0x04
        GBRT_COUNT_NATIVE(305);
        ctx->l = 0x04;
        ctx->pc = 0x4250;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4250: L_4250: {
        // BIT 3,(HL)
        GBRT_COUNT_NATIVE(305);
        gb_bit(ctx, 3, gb_timed_read8(ctx, ctx->hl, 11));
        ctx->pc = 0x4252;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4252: L_4252: {
        // RET Z
        GBRT_COUNT_NATIVE(305);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4253, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4253: L_4253: {
        // LD L,0x21
        GBRT_COUNT_NATIVE(305);
        ctx->l = 0x21;
        ctx->pc = 0x4255;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4255: L_4255: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4256;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4256: L_4256: {
        // AND A
        GBRT_COUNT_NATIVE(305);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4257;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4257: L_4257: {
        // JR Z,2
        GBRT_COUNT_NATIVE(305);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x425B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[305] && gb_rom_bank_of(ctx, 0x425B) == 0x0F) goto L_425B;
            return;
        }
        gbrt_timed_jump(ctx, 0x4259, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4259: L_4259: {
        // DEC (HL)
        GBRT_COUNT_NATIVE(305);
        u16 addr = ctx->hl;
        u8 v = gb_dec8(ctx, gb_timed_read8(ctx, addr, 7));
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x425A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x425A: L_425A: {
        // RET
        GBRT_COUNT_NATIVE(305);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x425B: L_425B: {
        // LD L,0x04
        GBRT_COUNT_NATIVE(305);
        ctx->l = 0x04;
        ctx->pc = 0x425D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x425D: L_425D: {
        // BIT 4,(HL)
        GBRT_COUNT_NATIVE(305);
        gb_bit(ctx, 4, gb_timed_read8(ctx, ctx->hl, 11));
        ctx->pc = 0x425F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x425F: L_425F: {
        // LD L,0x23
        GBRT_COUNT_NATIVE(305);
        ctx->l = 0x23;
        ctx->pc = 0x4261;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4261: L_4261: {
        // JR Z,13
        GBRT_COUNT_NATIVE(305);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4270, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[305] && gb_rom_bank_of(ctx, 0x4270) == 0x0F) goto L_4270;
            return;
        }
        gbrt_timed_jump(ctx, 0x4263, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4263: L_4263: {
        // DEC (HL)
        GBRT_COUNT_NATIVE(305);
        u16 addr = ctx->hl;
        u8 v = gb_dec8(ctx, gb_timed_read8(ctx, addr, 7));
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x4264;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4264: L_4264: {
        // JR Z,24
        GBRT_COUNT_NATIVE(305);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x427E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[305] && gb_rom_bank_of(ctx, 0x427E) == 0x0F) goto L_427E;
            return;
        }
        gbrt_timed_jump(ctx, 0x4266, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4266: L_4266: {
        // LD L,0x22
        GBRT_COUNT_NATIVE(305);
        ctx->l = 0x22;
        ctx->pc = 0x4268;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4268: L_4268: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4269;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4269: L_4269: {
        // LD L,0x25
        GBRT_COUNT_NATIVE(305);
        ctx->l = 0x25;
        ctx->pc = 0x426B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x426B: L_426B: {
        // ADD A,(HL)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_add8(ctx, v);
        ctx->pc = 0x426C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x426C: L_426C: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(305);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x426D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x426D: L_426D: {
        // RET NC
        GBRT_COUNT_NATIVE(305);
        if (!ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x426E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x426E: L_426E: {
        // INC (HL)
        GBRT_COUNT_NATIVE(305);
        u16 addr = ctx->hl;
        u8 v = gb_inc8(ctx, gb_timed_read8(ctx, addr, 7));
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x426F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x426F: L_426F: {
        // RET
        GBRT_COUNT_NATIVE(305);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4270: L_4270: {
        // DEC (HL)
        GBRT_COUNT_NATIVE(305);
        u16 addr = ctx->hl;
        u8 v = gb_dec8(ctx, gb_timed_read8(ctx, addr, 7));
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x4271;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4271: L_4271: {
        // JR Z,11
        GBRT_COUNT_NATIVE(305);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x427E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[305] && gb_rom_bank_of(ctx, 0x427E) == 0x0F) goto L_427E;
            return;
        }
        gbrt_timed_jump(ctx, 0x4273, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4273: L_4273: {
        // LD L,0x22
        GBRT_COUNT_NATIVE(305);
        ctx->l = 0x22;
        ctx->pc = 0x4275;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4275: L_4275: {
        // LD C,(HL)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 7);
        ctx->c = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4276;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4276: L_4276: {
        // LD L,0x25
        GBRT_COUNT_NATIVE(305);
        ctx->l = 0x25;
        ctx->pc = 0x4278;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4278: L_4278: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4279;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4279: L_4279: {
        // SUB C
        GBRT_COUNT_NATIVE(305);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x427A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x427A: L_427A: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(305);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x427B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x427B: L_427B: {
        // RET NC
        GBRT_COUNT_NATIVE(305);
        if (!ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x427C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x427C: L_427C: {
        // DEC (HL)
        GBRT_COUNT_NATIVE(305);
        u16 addr = ctx->hl;
        u8 v = gb_dec8(ctx, gb_timed_read8(ctx, addr, 7));
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x427D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x427D: L_427D: {
        // RET
        GBRT_COUNT_NATIVE(305);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x427E: L_427E: {
        // INC L
        GBRT_COUNT_NATIVE(305);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x427F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x427F: L_427F: {
        // LD A,(HL-)
        GBRT_COUNT_NATIVE(305);
        ctx->a = gbrt_timed_hl_read_auto(ctx, -1);
        ctx->pc = 0x4280;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4280: L_4280: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4281;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4281: L_4281: {
        // LD L,0x04
        GBRT_COUNT_NATIVE(305);
        ctx->l = 0x04;
        ctx->pc = 0x4283;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4283: L_4283: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4284;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4284: L_4284: {
        // XOR 0x10
        GBRT_COUNT_NATIVE(305);
        gb_xor8(ctx, 0x10);
        ctx->pc = 0x4286;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4286: L_4286: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4287;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4287: L_4287: {
        // RET
        GBRT_COUNT_NATIVE(305);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x737D: L_737D: {
        // XOR A
        GBRT_COUNT_NATIVE(306);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x737E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x737E: L_737E: {
        // LD (0xDC5B),A
        GBRT_COUNT_NATIVE(306);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC5B, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC5B, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C5B] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x7381;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7381: L_7381: {
        // INC A
        GBRT_COUNT_NATIVE(306);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x7382;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7382: L_7382: {
        // LD (0xDC5C),A
        GBRT_COUNT_NATIVE(306);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC5C, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC5C, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C5C] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x7385;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7385: L_7385: {
        // LD A,0x13
        GBRT_COUNT_NATIVE(306);
        ctx->a = 0x13;
        ctx->pc = 0x7387;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7387: L_7387: {
        // LD (0xDC47),A
        GBRT_COUNT_NATIVE(306);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC47, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC47, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C47] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x738A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x738A: L_738A: {
        // CALL 0x498F
        GBRT_COUNT_NATIVE(306);
        gbrt_timed_call(ctx, 0x498F, 0x738D);
        return;
    }
    case 0x738D: L_738D: {
        // LD A,0xF2
        GBRT_COUNT_NATIVE(306);
        ctx->a = 0xF2;
        ctx->pc = 0x738F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x738F: L_738F: {
        // LDH (0xFF21),A
        GBRT_COUNT_NATIVE(306);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF21, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x7391;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7391: L_7391: {
        // LD A,0x80
        GBRT_COUNT_NATIVE(306);
        ctx->a = 0x80;
        ctx->pc = 0x7393;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7393: L_7393: {
        // LDH (0xFF23),A
        GBRT_COUNT_NATIVE(306);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF23, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x7395;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7395: L_7395: {
        // LD A,0x73
        GBRT_COUNT_NATIVE(306);
        ctx->a = 0x73;
        ctx->pc = 0x7397;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7397: L_7397: {
        // LD (0xDC57),A
        GBRT_COUNT_NATIVE(306);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC57, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC57, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C57] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x739A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x739A: L_739A: {
        // LD A,0x61
        GBRT_COUNT_NATIVE(306);
        ctx->a = 0x61;
        ctx->pc = 0x739C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x739C: L_739C: {
        // LD (0xDC58),A
        GBRT_COUNT_NATIVE(306);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC58, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC58, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C58] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x739F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x739F: L_739F: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(306);
        ctx->a = 0x00;
        ctx->pc = 0x73A1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73A1: L_73A1: {
        // LD (0xDC59),A
        GBRT_COUNT_NATIVE(306);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC59, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC59, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C59] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x73A4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73A4: L_73A4: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(306);
        ctx->a = 0x00;
        ctx->pc = 0x73A6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73A6: L_73A6: {
        // LD (0xDC5A),A
        GBRT_COUNT_NATIVE(306);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC5A, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC5A, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C5A] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x73A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73A9: L_73A9: {
        // RET
        GBRT_COUNT_NATIVE(306);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_0f_420d(gb_context* ctx) { channel_step(ctx); }
void func_0f_421a(gb_context* ctx) { channel_step(ctx); }
void func_0f_4223(gb_context* ctx) { channel_step(ctx); }
void func_0f_422b(gb_context* ctx) { channel_step(ctx); }
void func_0f_422c(gb_context* ctx) { channel_step(ctx); }
void func_0f_423d(gb_context* ctx) { channel_step(ctx); }
void func_0f_425b(gb_context* ctx) { channel_step(ctx); }
void func_0f_4270(gb_context* ctx) { channel_step(ctx); }
void func_0f_427e(gb_context* ctx) { channel_step(ctx); }
void func_0f_737d(gb_context* ctx) { channel_step(ctx); }
