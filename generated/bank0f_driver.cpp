// Translated guest code, unit bank0f_driver. Written by dorvex-translate; do not edit.
#include "translated_unit.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static void channel_step(gb_context* ctx);
static void start_sound_sequence(gb_context* ctx);
static void sound_command_handler(gb_context* ctx);
static void sound_sequence_step(gb_context* ctx);
static void set_release_command(gb_context* ctx);
static void pattern_flow(gb_context* ctx);
static void set_envelope_command(gb_context* ctx);
static void pan_cycle(gb_context* ctx);
static void wave_pattern_command(gb_context* ctx);
static void volume_step(gb_context* ctx);
static void sequence_reader(gb_context* ctx);
static void vibrato_depth_commands(gb_context* ctx);
static void release_step(gb_context* ctx);
void func_0f_4289(gb_context* ctx);
void func_0f_4348(gb_context* ctx);
void func_0f_444e(gb_context* ctx);
void func_0f_461b(gb_context* ctx);
void func_0f_4646(gb_context* ctx);
void func_0f_4677(gb_context* ctx);
void func_0f_48a2(gb_context* ctx);
void func_0f_498f(gb_context* ctx);
void func_0f_4995(gb_context* ctx);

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
        GBRT_COUNT_NATIVE(934);
        ctx->l = 0x27;
        ctx->pc = 0x41EA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41EA: L_41EA: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(934);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x41EB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41EB: L_41EB: {
        // AND A
        GBRT_COUNT_NATIVE(934);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x41EC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41EC: L_41EC: {
        // RET Z
        GBRT_COUNT_NATIVE(934);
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
        GBRT_COUNT_NATIVE(934);
        ctx->l = 0x2F;
        ctx->pc = 0x41EF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41EF: L_41EF: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(934);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x41F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41F0: L_41F0: {
        // AND A
        GBRT_COUNT_NATIVE(934);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x41F1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41F1: L_41F1: {
        // CALL NZ,0x4677
        GBRT_COUNT_NATIVE(934);
        if (!ctx->flag_z) {
            gbrt_timed_call(ctx, 0x4677, 0x41F4);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[1008] && gb_rom_bank_of(ctx, 0x4677) == 0x0F) return func_0f_4677(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x41F4, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41F4: L_41F4: {
        // LD L,0x2C
        GBRT_COUNT_NATIVE(934);
        ctx->l = 0x2C;
        ctx->pc = 0x41F6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41F6: L_41F6: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(934);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x41F7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41F7: L_41F7: {
        // AND A
        GBRT_COUNT_NATIVE(934);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x41F8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41F8: L_41F8: {
        // CALL NZ,0x4646
        GBRT_COUNT_NATIVE(934);
        if (!ctx->flag_z) {
            gbrt_timed_call(ctx, 0x4646, 0x41FB);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[956] && gb_rom_bank_of(ctx, 0x4646) == 0x0F) return func_0f_4646(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x41FB, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41FB: L_41FB: {
        // LD L,0x02
        GBRT_COUNT_NATIVE(934);
        ctx->l = 0x02;
        ctx->pc = 0x41FD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41FD: L_41FD: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(934);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x41FE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41FE: L_41FE: {
        // LD E,A
        GBRT_COUNT_NATIVE(934);
        ctx->e = ctx->a;
        ctx->pc = 0x41FF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41FF: L_41FF: {
        // LD D,(HL)
        GBRT_COUNT_NATIVE(934);
        gb_tick(ctx, 7);
        ctx->d = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4200;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4200: L_4200: {
        // LD L,0x0A
        GBRT_COUNT_NATIVE(934);
        ctx->l = 0x0A;
        ctx->pc = 0x4202;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4202: L_4202: {
        // DEC (HL)
        GBRT_COUNT_NATIVE(934);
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
        GBRT_COUNT_NATIVE(934);
        if (ctx->flag_z) {
            gbrt_timed_call(ctx, 0x4289, 0x4206);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[960] && gb_rom_bank_of(ctx, 0x4289) == 0x0F) return func_0f_4289(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4206, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4206: L_4206: {
        // LD L,0x04
        GBRT_COUNT_NATIVE(934);
        ctx->l = 0x04;
        ctx->pc = 0x4208;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4208: L_4208: {
        // BIT 0,(HL)
        GBRT_COUNT_NATIVE(934);
        gb_bit(ctx, 0, gb_timed_read8(ctx, ctx->hl, 11));
        ctx->pc = 0x420A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x420A: L_420A: {
        // JR Z,32
        GBRT_COUNT_NATIVE(934);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x422C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[934] && gb_rom_bank_of(ctx, 0x422C) == 0x0F) goto L_422C;
            return;
        }
        gbrt_timed_jump(ctx, 0x420C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x420C: L_420C: {
        // PUSH DE
        GBRT_COUNT_NATIVE(934);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x420D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x420D: L_420D: {
        // LD L,0x1D
        GBRT_COUNT_NATIVE(934);
        ctx->l = 0x1D;
        ctx->pc = 0x420F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x420F: L_420F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(934);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4210;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4210: L_4210: {
        // LD C,A
        GBRT_COUNT_NATIVE(934);
        ctx->c = ctx->a;
        ctx->pc = 0x4211;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4211: L_4211: {
        // LD B,(HL)
        GBRT_COUNT_NATIVE(934);
        gb_tick(ctx, 7);
        ctx->b = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4212;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4212: L_4212: {
        // LD L,0x1F
        GBRT_COUNT_NATIVE(934);
        ctx->l = 0x1F;
        ctx->pc = 0x4214;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4214: L_4214: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(934);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4215;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4215: L_4215: {
        // ADD A,C
        GBRT_COUNT_NATIVE(934);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x4216;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4216: L_4216: {
        // LD C,A
        GBRT_COUNT_NATIVE(934);
        ctx->c = ctx->a;
        ctx->pc = 0x4217;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4217: L_4217: {
        // JR NC,1
        GBRT_COUNT_NATIVE(934);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x421A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[934] && gb_rom_bank_of(ctx, 0x421A) == 0x0F) goto L_421A;
            return;
        }
        gbrt_timed_jump(ctx, 0x4219, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4219: L_4219: {
        // INC B
        GBRT_COUNT_NATIVE(934);
        ctx->b = gb_inc8(ctx, ctx->b);
        ctx->pc = 0x421A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x421A: L_421A: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(934);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x421B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x421B: L_421B: {
        // CP 0x6A
        GBRT_COUNT_NATIVE(934);
        gb_cp8(ctx, 0x6A);
        ctx->pc = 0x421D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x421D: L_421D: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(934);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4223, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[934] && gb_rom_bank_of(ctx, 0x4223) == 0x0F) goto L_4223;
            return;
        }
        gbrt_timed_jump(ctx, 0x421F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x421F: L_421F: {
        // XOR A
        GBRT_COUNT_NATIVE(934);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4220;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4220: L_4220: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(934);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4221;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4221: L_4221: {
        // JR -22
        GBRT_COUNT_NATIVE(934);
        gbrt_timed_jump(ctx, 0x420D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[934] && gb_rom_bank_of(ctx, 0x420D) == 0x0F) goto L_420D;
        return;
    }
    case 0x4223: L_4223: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(934);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x4225;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4225: L_4225: {
        // JR Z,4
        GBRT_COUNT_NATIVE(934);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x422B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[934] && gb_rom_bank_of(ctx, 0x422B) == 0x0F) goto L_422B;
            return;
        }
        gbrt_timed_jump(ctx, 0x4227, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4227: L_4227: {
        // INC (HL)
        GBRT_COUNT_NATIVE(934);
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
        GBRT_COUNT_NATIVE(934);
        ctx->l = 0x0E;
        ctx->pc = 0x422A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x422A: L_422A: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(934);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x422B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x422B: L_422B: {
        // POP DE
        GBRT_COUNT_NATIVE(934);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x422C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x422C: L_422C: {
        // LD L,0x0B
        GBRT_COUNT_NATIVE(934);
        ctx->l = 0x0B;
        ctx->pc = 0x422E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x422E: L_422E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(934);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x422F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x422F: L_422F: {
        // ADD A,(HL)
        GBRT_COUNT_NATIVE(934);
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
        GBRT_COUNT_NATIVE(934);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x4231;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4231: L_4231: {
        // ADD A,(HL)
        GBRT_COUNT_NATIVE(934);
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
        GBRT_COUNT_NATIVE(934);
        ctx->l = 0x0E;
        ctx->pc = 0x4234;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4234: L_4234: {
        // ADD A,(HL)
        GBRT_COUNT_NATIVE(934);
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
        GBRT_COUNT_NATIVE(934);
        ctx->l = 0x0F;
        ctx->pc = 0x4237;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4237: L_4237: {
        // ADD A,(HL)
        GBRT_COUNT_NATIVE(934);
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
        GBRT_COUNT_NATIVE(934);
        gb_cp8(ctx, 0x50);
        ctx->pc = 0x423A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x423A: L_423A: {
        // JR C,1
        GBRT_COUNT_NATIVE(934);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x423D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[934] && gb_rom_bank_of(ctx, 0x423D) == 0x0F) goto L_423D;
            return;
        }
        gbrt_timed_jump(ctx, 0x423C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x423C: L_423C: {
        // XOR A
        GBRT_COUNT_NATIVE(934);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x423D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x423D: L_423D: {
        // ADD A,A
        GBRT_COUNT_NATIVE(934);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x423E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x423E: L_423E: {
        // LD C,A
        GBRT_COUNT_NATIVE(934);
        ctx->c = ctx->a;
        ctx->pc = 0x423F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x423F: L_423F: {
        // LD B,0x48
        GBRT_COUNT_NATIVE(934);
        ctx->b = 0x48;
        ctx->pc = 0x4241;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4241: L_4241: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(934);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x4242;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4242: L_4242: {
        // LD L,0x05
        GBRT_COUNT_NATIVE(934);
        ctx->l = 0x05;
        ctx->pc = 0x4244;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4244: L_4244: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(934);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x4245;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4245: L_4245: {
        // INC C
        GBRT_COUNT_NATIVE(934);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x4246;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4246: L_4246: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(934);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x4247;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4247: L_4247: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(934);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4248;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4248: L_4248: {
        // CALL 0x48A2
        GBRT_COUNT_NATIVE(934);
        gbrt_timed_call(ctx, 0x48A2, 0x424B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[959] && gb_rom_bank_of(ctx, 0x48A2) == 0x0F) return func_0f_48a2(ctx);
        return;
    }
    case 0x424B: L_424B: {
        // CALL 0x444E
        GBRT_COUNT_NATIVE(934);
        gbrt_timed_call(ctx, 0x444E, 0x424E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[980] && gb_rom_bank_of(ctx, 0x444E) == 0x0F) return func_0f_444e(ctx);
        return;
    }
    case 0x424E: L_424E: {
        // LD L,0x04
        GBRT_COUNT_NATIVE(934);
        ctx->l = 0x04;
        ctx->pc = 0x4250;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4250: L_4250: {
        // BIT 3,(HL)
        GBRT_COUNT_NATIVE(934);
        gb_bit(ctx, 3, gb_timed_read8(ctx, ctx->hl, 11));
        ctx->pc = 0x4252;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4252: L_4252: {
        // RET Z
        GBRT_COUNT_NATIVE(934);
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
        GBRT_COUNT_NATIVE(934);
        ctx->l = 0x21;
        ctx->pc = 0x4255;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4255: L_4255: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(934);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4256;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4256: L_4256: {
        // AND A
        GBRT_COUNT_NATIVE(934);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4257;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4257: L_4257: {
        // JR Z,2
        GBRT_COUNT_NATIVE(934);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x425B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[934] && gb_rom_bank_of(ctx, 0x425B) == 0x0F) goto L_425B;
            return;
        }
        gbrt_timed_jump(ctx, 0x4259, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4259: L_4259: {
        // DEC (HL)
        GBRT_COUNT_NATIVE(934);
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
        GBRT_COUNT_NATIVE(934);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x425B: L_425B: {
        // LD L,0x04
        GBRT_COUNT_NATIVE(934);
        ctx->l = 0x04;
        ctx->pc = 0x425D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x425D: L_425D: {
        // BIT 4,(HL)
        GBRT_COUNT_NATIVE(934);
        gb_bit(ctx, 4, gb_timed_read8(ctx, ctx->hl, 11));
        ctx->pc = 0x425F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x425F: L_425F: {
        // LD L,0x23
        GBRT_COUNT_NATIVE(934);
        ctx->l = 0x23;
        ctx->pc = 0x4261;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4261: L_4261: {
        // JR Z,13
        GBRT_COUNT_NATIVE(934);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4270, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[934] && gb_rom_bank_of(ctx, 0x4270) == 0x0F) goto L_4270;
            return;
        }
        gbrt_timed_jump(ctx, 0x4263, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4263: L_4263: {
        // DEC (HL)
        GBRT_COUNT_NATIVE(934);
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
        GBRT_COUNT_NATIVE(934);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x427E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[934] && gb_rom_bank_of(ctx, 0x427E) == 0x0F) goto L_427E;
            return;
        }
        gbrt_timed_jump(ctx, 0x4266, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4266: L_4266: {
        // LD L,0x22
        GBRT_COUNT_NATIVE(934);
        ctx->l = 0x22;
        ctx->pc = 0x4268;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4268: L_4268: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(934);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4269;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4269: L_4269: {
        // LD L,0x25
        GBRT_COUNT_NATIVE(934);
        ctx->l = 0x25;
        ctx->pc = 0x426B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x426B: L_426B: {
        // ADD A,(HL)
        GBRT_COUNT_NATIVE(934);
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
        GBRT_COUNT_NATIVE(934);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x426D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x426D: L_426D: {
        // RET NC
        GBRT_COUNT_NATIVE(934);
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
        GBRT_COUNT_NATIVE(934);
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
        GBRT_COUNT_NATIVE(934);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4270: L_4270: {
        // DEC (HL)
        GBRT_COUNT_NATIVE(934);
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
        GBRT_COUNT_NATIVE(934);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x427E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[934] && gb_rom_bank_of(ctx, 0x427E) == 0x0F) goto L_427E;
            return;
        }
        gbrt_timed_jump(ctx, 0x4273, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4273: L_4273: {
        // LD L,0x22
        GBRT_COUNT_NATIVE(934);
        ctx->l = 0x22;
        ctx->pc = 0x4275;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4275: L_4275: {
        // LD C,(HL)
        GBRT_COUNT_NATIVE(934);
        gb_tick(ctx, 7);
        ctx->c = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4276;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4276: L_4276: {
        // LD L,0x25
        GBRT_COUNT_NATIVE(934);
        ctx->l = 0x25;
        ctx->pc = 0x4278;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4278: L_4278: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(934);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4279;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4279: L_4279: {
        // SUB C
        GBRT_COUNT_NATIVE(934);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x427A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x427A: L_427A: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(934);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x427B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x427B: L_427B: {
        // RET NC
        GBRT_COUNT_NATIVE(934);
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
        GBRT_COUNT_NATIVE(934);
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
        GBRT_COUNT_NATIVE(934);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x427E: L_427E: {
        // INC L
        GBRT_COUNT_NATIVE(934);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x427F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x427F: L_427F: {
        // LD A,(HL-)
        GBRT_COUNT_NATIVE(934);
        ctx->a = gbrt_timed_hl_read_auto(ctx, -1);
        ctx->pc = 0x4280;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4280: L_4280: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(934);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4281;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4281: L_4281: {
        // LD L,0x04
        GBRT_COUNT_NATIVE(934);
        ctx->l = 0x04;
        ctx->pc = 0x4283;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4283: L_4283: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(934);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4284;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4284: L_4284: {
        // XOR 0x10
        GBRT_COUNT_NATIVE(934);
        gb_xor8(ctx, 0x10);
        ctx->pc = 0x4286;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4286: L_4286: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(934);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4287;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4287: L_4287: {
        // RET
        GBRT_COUNT_NATIVE(934);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x737D: L_737D: {
        // XOR A
        GBRT_COUNT_NATIVE(935);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x737E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x737E: L_737E: {
        // LD (0xDC5B),A
        GBRT_COUNT_NATIVE(935);
        gb_timed_fast_write8(ctx, 0xDC5B, ctx->a, 16);
        ctx->pc = 0x7381;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7381: L_7381: {
        // INC A
        GBRT_COUNT_NATIVE(935);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x7382;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7382: L_7382: {
        // LD (0xDC5C),A
        GBRT_COUNT_NATIVE(935);
        gb_timed_fast_write8(ctx, 0xDC5C, ctx->a, 16);
        ctx->pc = 0x7385;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7385: L_7385: {
        // LD A,0x13
        GBRT_COUNT_NATIVE(935);
        ctx->a = 0x13;
        ctx->pc = 0x7387;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7387: L_7387: {
        // LD (0xDC47),A
        GBRT_COUNT_NATIVE(935);
        gb_timed_fast_write8(ctx, 0xDC47, ctx->a, 16);
        ctx->pc = 0x738A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x738A: L_738A: {
        // CALL 0x498F
        GBRT_COUNT_NATIVE(935);
        gbrt_timed_call(ctx, 0x498F, 0x738D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[938] && gb_rom_bank_of(ctx, 0x498F) == 0x0F) return func_0f_498f(ctx);
        return;
    }
    case 0x738D: L_738D: {
        // LD A,0xF2
        GBRT_COUNT_NATIVE(935);
        ctx->a = 0xF2;
        ctx->pc = 0x738F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x738F: L_738F: {
        // LDH (0xFF21),A
        GBRT_COUNT_NATIVE(935);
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
        GBRT_COUNT_NATIVE(935);
        ctx->a = 0x80;
        ctx->pc = 0x7393;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7393: L_7393: {
        // LDH (0xFF23),A
        GBRT_COUNT_NATIVE(935);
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
        GBRT_COUNT_NATIVE(935);
        ctx->a = 0x73;
        ctx->pc = 0x7397;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7397: L_7397: {
        // LD (0xDC57),A
        GBRT_COUNT_NATIVE(935);
        gb_timed_fast_write8(ctx, 0xDC57, ctx->a, 16);
        ctx->pc = 0x739A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x739A: L_739A: {
        // LD A,0x61
        GBRT_COUNT_NATIVE(935);
        ctx->a = 0x61;
        ctx->pc = 0x739C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x739C: L_739C: {
        // LD (0xDC58),A
        GBRT_COUNT_NATIVE(935);
        gb_timed_fast_write8(ctx, 0xDC58, ctx->a, 16);
        ctx->pc = 0x739F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x739F: L_739F: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(935);
        ctx->a = 0x00;
        ctx->pc = 0x73A1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73A1: L_73A1: {
        // LD (0xDC59),A
        GBRT_COUNT_NATIVE(935);
        gb_timed_fast_write8(ctx, 0xDC59, ctx->a, 16);
        ctx->pc = 0x73A4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73A4: L_73A4: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(935);
        ctx->a = 0x00;
        ctx->pc = 0x73A6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73A6: L_73A6: {
        // LD (0xDC5A),A
        GBRT_COUNT_NATIVE(935);
        gb_timed_fast_write8(ctx, 0xDC5A, ctx->a, 16);
        ctx->pc = 0x73A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x73A9: L_73A9: {
        // RET
        GBRT_COUNT_NATIVE(935);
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

// ---------------------------------------------------------------------------
// Region stop_sound_sequence: bank 0x0F, 3 instruction(s) in 1 routine(s):
//   stop_sound_sequence          0x4964-0x4968  reconstructed
// ---------------------------------------------------------------------------
void func_0f_4964(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4964: L_4964: {
        // XOR A
        GBRT_COUNT_NATIVE(936);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4965;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4965: L_4965: {
        // LD (0xDC52),A
        GBRT_COUNT_NATIVE(936);
        gb_timed_fast_write8(ctx, 0xDC52, ctx->a, 16);
        ctx->pc = 0x4968;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4968: L_4968: {
        // RET
        GBRT_COUNT_NATIVE(936);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region start_sound_sequence: bank 0x0F, 21 instruction(s) in 2 routine(s):
//   start_sound_sequence         0x4969-0x498E  reconstructed
//   center_noise_panning         0x498F-0x4994  exact
// ---------------------------------------------------------------------------
void func_0f_4969(gb_context* ctx) { start_sound_sequence(ctx); }
static void start_sound_sequence(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4969: L_4969: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(937);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x496A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x496A: L_496A: {
        // INC DE
        GBRT_COUNT_NATIVE(937);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x496B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x496B: L_496B: {
        // LD (0xDC53),A
        GBRT_COUNT_NATIVE(937);
        gb_timed_fast_write8(ctx, 0xDC53, ctx->a, 16);
        ctx->pc = 0x496E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x496E: L_496E: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(937);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x496F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x496F: L_496F: {
        // INC DE
        GBRT_COUNT_NATIVE(937);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4970;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4970: L_4970: {
        // LD (0xDC50),A
        GBRT_COUNT_NATIVE(937);
        gb_timed_fast_write8(ctx, 0xDC50, ctx->a, 16);
        ctx->pc = 0x4973;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4973: L_4973: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(937);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x4974;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4974: L_4974: {
        // INC DE
        GBRT_COUNT_NATIVE(937);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4975;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4975: L_4975: {
        // LD (0xDC4F),A
        GBRT_COUNT_NATIVE(937);
        gb_timed_fast_write8(ctx, 0xDC4F, ctx->a, 16);
        ctx->pc = 0x4978;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4978: L_4978: {
        // XOR A
        GBRT_COUNT_NATIVE(937);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4979;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4979: L_4979: {
        // LD (0xDC51),A
        GBRT_COUNT_NATIVE(937);
        gb_timed_fast_write8(ctx, 0xDC51, ctx->a, 16);
        ctx->pc = 0x497C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x497C: L_497C: {
        // LD (0xDC5D),A
        GBRT_COUNT_NATIVE(937);
        gb_timed_fast_write8(ctx, 0xDC5D, ctx->a, 16);
        ctx->pc = 0x497F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x497F: L_497F: {
        // LD (0xDC5E),A
        GBRT_COUNT_NATIVE(937);
        gb_timed_fast_write8(ctx, 0xDC5E, ctx->a, 16);
        ctx->pc = 0x4982;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4982: L_4982: {
        // LD (0xDC5F),A
        GBRT_COUNT_NATIVE(937);
        gb_timed_fast_write8(ctx, 0xDC5F, ctx->a, 16);
        ctx->pc = 0x4985;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4985: L_4985: {
        // LD (0xDC4E),A
        GBRT_COUNT_NATIVE(937);
        gb_timed_fast_write8(ctx, 0xDC4E, ctx->a, 16);
        ctx->pc = 0x4988;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4988: L_4988: {
        // INC A
        GBRT_COUNT_NATIVE(937);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x4989;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4989: L_4989: {
        // LD (0xDC52),A
        GBRT_COUNT_NATIVE(937);
        gb_timed_fast_write8(ctx, 0xDC52, ctx->a, 16);
        ctx->pc = 0x498C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x498C: L_498C: {
        // LD (0xDC54),A
        GBRT_COUNT_NATIVE(937);
        gb_timed_fast_write8(ctx, 0xDC54, ctx->a, 16);
        ctx->pc = 0x498F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (off[938]) return;
        [[fallthrough]];
    }
    case 0x498F: L_498F: {
        // LD A,0x88
        GBRT_COUNT_NATIVE(938);
        ctx->a = 0x88;
        ctx->pc = 0x4991;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4991: L_4991: {
        // LD (0xDC46),A
        GBRT_COUNT_NATIVE(938);
        gb_timed_fast_write8(ctx, 0xDC46, ctx->a, 16);
        ctx->pc = 0x4994;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4994: L_4994: {
        // RET
        GBRT_COUNT_NATIVE(938);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_0f_498f(gb_context* ctx) { start_sound_sequence(ctx); }

// ---------------------------------------------------------------------------
// Region sound_command_handler: bank 0x0F, 106 instruction(s) in 2 routine(s):
//   sound_command_handler        0x4995-0x49F3  reconstructed
//   sound_command_codes          0x4A0A-0x4A7F  reconstructed
// ---------------------------------------------------------------------------
void func_0f_4995(gb_context* ctx) { sound_command_handler(ctx); }
static void sound_command_handler(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4995: L_4995: {
        // LD A,(0xDC52)
        GBRT_COUNT_NATIVE(939);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC52, 16);
        ctx->pc = 0x4998;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4998: L_4998: {
        // AND A
        GBRT_COUNT_NATIVE(939);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4999;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4999: L_4999: {
        // RET Z
        GBRT_COUNT_NATIVE(939);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x499A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x499A: L_499A: {
        // LD A,(0xDC53)
        GBRT_COUNT_NATIVE(939);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC53, 16);
        ctx->pc = 0x499D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x499D: L_499D: {
        // LD (0xDC54),A
        GBRT_COUNT_NATIVE(939);
        gb_timed_fast_write8(ctx, 0xDC54, ctx->a, 16);
        ctx->pc = 0x49A0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49A0: L_49A0: {
        // LD HL,0xDC51
        GBRT_COUNT_NATIVE(939);
        ctx->hl = 0xDC51;
        ctx->pc = 0x49A3;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49A3: L_49A3: {
        // LD C,(HL)
        GBRT_COUNT_NATIVE(939);
        gb_tick(ctx, 7);
        ctx->c = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x49A4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49A4: L_49A4: {
        // INC (HL)
        GBRT_COUNT_NATIVE(939);
        u16 addr = ctx->hl;
        u8 v = gb_inc8(ctx, gb_timed_read8(ctx, addr, 7));
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x49A5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49A5: L_49A5: {
        // LD HL,0xDC4F
        GBRT_COUNT_NATIVE(939);
        ctx->hl = 0xDC4F;
        ctx->pc = 0x49A8;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49A8: L_49A8: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(939);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x49A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49A9: L_49A9: {
        // LD L,(HL)
        GBRT_COUNT_NATIVE(939);
        gb_tick(ctx, 7);
        ctx->l = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x49AA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49AA: L_49AA: {
        // LD H,A
        GBRT_COUNT_NATIVE(939);
        ctx->h = ctx->a;
        ctx->pc = 0x49AB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49AB: L_49AB: {
        // LD B,0x00
        GBRT_COUNT_NATIVE(939);
        ctx->b = 0x00;
        ctx->pc = 0x49AD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49AD: L_49AD: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(939);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x49AE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49AE: L_49AE: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(939);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x49AF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49AF: L_49AF: {
        // AND A
        GBRT_COUNT_NATIVE(939);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x49B0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49B0: L_49B0: {
        // RET Z
        GBRT_COUNT_NATIVE(939);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x49B1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49B1: L_49B1: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(939);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x49B3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49B3: L_49B3: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(939);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x49BB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[939] && gb_rom_bank_of(ctx, 0x49BB) == 0x0F) goto L_49BB;
            return;
        }
        gbrt_timed_jump(ctx, 0x49B5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49B5: L_49B5: {
        // XOR A
        GBRT_COUNT_NATIVE(939);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x49B6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49B6: L_49B6: {
        // LD (0xDC51),A
        GBRT_COUNT_NATIVE(939);
        gb_timed_fast_write8(ctx, 0xDC51, ctx->a, 16);
        ctx->pc = 0x49B9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49B9: L_49B9: {
        // JR -27
        GBRT_COUNT_NATIVE(939);
        gbrt_timed_jump(ctx, 0x49A0, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[939] && gb_rom_bank_of(ctx, 0x49A0) == 0x0F) goto L_49A0;
        return;
    }
    case 0x49BB: L_49BB: {
        // CP 0x32
        GBRT_COUNT_NATIVE(939);
        gb_cp8(ctx, 0x32);
        ctx->pc = 0x49BD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49BD: L_49BD: {
        // JR Z,75
        GBRT_COUNT_NATIVE(939);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4A0A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[940] && gb_rom_bank_of(ctx, 0x4A0A) == 0x0F) goto L_4A0A;
            return;
        }
        gbrt_timed_jump(ctx, 0x49BF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49BF: L_49BF: {
        // CP 0x33
        GBRT_COUNT_NATIVE(939);
        gb_cp8(ctx, 0x33);
        ctx->pc = 0x49C1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49C1: L_49C1: {
        // JR Z,78
        GBRT_COUNT_NATIVE(939);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4A11, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[940] && gb_rom_bank_of(ctx, 0x4A11) == 0x0F) goto L_4A11;
            return;
        }
        gbrt_timed_jump(ctx, 0x49C3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49C3: L_49C3: {
        // CP 0x34
        GBRT_COUNT_NATIVE(939);
        gb_cp8(ctx, 0x34);
        ctx->pc = 0x49C5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49C5: L_49C5: {
        // JR Z,87
        GBRT_COUNT_NATIVE(939);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4A1E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[940] && gb_rom_bank_of(ctx, 0x4A1E) == 0x0F) goto L_4A1E;
            return;
        }
        gbrt_timed_jump(ctx, 0x49C7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49C7: L_49C7: {
        // CP 0x35
        GBRT_COUNT_NATIVE(939);
        gb_cp8(ctx, 0x35);
        ctx->pc = 0x49C9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49C9: L_49C9: {
        // JR Z,96
        GBRT_COUNT_NATIVE(939);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4A2B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[940] && gb_rom_bank_of(ctx, 0x4A2B) == 0x0F) goto L_4A2B;
            return;
        }
        gbrt_timed_jump(ctx, 0x49CB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49CB: L_49CB: {
        // CP 0x36
        GBRT_COUNT_NATIVE(939);
        gb_cp8(ctx, 0x36);
        ctx->pc = 0x49CD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49CD: L_49CD: {
        // JR Z,106
        GBRT_COUNT_NATIVE(939);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4A39, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[940] && gb_rom_bank_of(ctx, 0x4A39) == 0x0F) goto L_4A39;
            return;
        }
        gbrt_timed_jump(ctx, 0x49CF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49CF: L_49CF: {
        // CP 0xC2
        GBRT_COUNT_NATIVE(939);
        gb_cp8(ctx, 0xC2);
        ctx->pc = 0x49D1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49D1: L_49D1: {
        // JR NC,120
        GBRT_COUNT_NATIVE(939);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4A4B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[940] && gb_rom_bank_of(ctx, 0x4A4B) == 0x0F) goto L_4A4B;
            return;
        }
        gbrt_timed_jump(ctx, 0x49D3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49D3: L_49D3: {
        // CP 0x5B
        GBRT_COUNT_NATIVE(939);
        gb_cp8(ctx, 0x5B);
        ctx->pc = 0x49D5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49D5: L_49D5: {
        // JR NC,126
        GBRT_COUNT_NATIVE(939);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4A55, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[940] && gb_rom_bank_of(ctx, 0x4A55) == 0x0F) goto L_4A55;
            return;
        }
        gbrt_timed_jump(ctx, 0x49D7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49D7: L_49D7: {
        // CP 0x47
        GBRT_COUNT_NATIVE(939);
        gb_cp8(ctx, 0x47);
        ctx->pc = 0x49D9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49D9: L_49D9: {
        // JP NC,0x4A62
        GBRT_COUNT_NATIVE(939);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4A62, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[940] && gb_rom_bank_of(ctx, 0x4A62) == 0x0F) goto L_4A62;
            return;
        }
        gbrt_timed_jump(ctx, 0x49DC, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49DC: L_49DC: {
        // CP 0x37
        GBRT_COUNT_NATIVE(939);
        gb_cp8(ctx, 0x37);
        ctx->pc = 0x49DE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49DE: L_49DE: {
        // JP NC,0x4A6D
        GBRT_COUNT_NATIVE(939);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4A6D, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[940] && gb_rom_bank_of(ctx, 0x4A6D) == 0x0F) goto L_4A6D;
            return;
        }
        gbrt_timed_jump(ctx, 0x49E1, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49E1: L_49E1: {
        // LD B,A
        GBRT_COUNT_NATIVE(939);
        ctx->b = ctx->a;
        ctx->pc = 0x49E2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49E2: L_49E2: {
        // LD A,(0xDC47)
        GBRT_COUNT_NATIVE(939);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC47, 16);
        ctx->pc = 0x49E5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49E5: L_49E5: {
        // AND A
        GBRT_COUNT_NATIVE(939);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x49E6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49E6: L_49E6: {
        // RET NZ
        GBRT_COUNT_NATIVE(939);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x49E7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49E7: L_49E7: {
        // LD A,B
        GBRT_COUNT_NATIVE(939);
        ctx->a = ctx->b;
        ctx->pc = 0x49E8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49E8: L_49E8: {
        // LD HL,0x49F2
        GBRT_COUNT_NATIVE(939);
        ctx->hl = 0x49F2;
        ctx->pc = 0x49EB;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49EB: L_49EB: {
        // LD B,0x00
        GBRT_COUNT_NATIVE(939);
        ctx->b = 0x00;
        ctx->pc = 0x49ED;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49ED: L_49ED: {
        // LD C,A
        GBRT_COUNT_NATIVE(939);
        ctx->c = ctx->a;
        ctx->pc = 0x49EE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49EE: L_49EE: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(939);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x49EF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49EF: L_49EF: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(939);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x49F0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49F0: L_49F0: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(939);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x49F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49F1: L_49F1: {
        // LD H,(HL)
        GBRT_COUNT_NATIVE(939);
        gb_tick(ctx, 7);
        ctx->h = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x49F2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49F2: L_49F2: {
        // LD L,A
        GBRT_COUNT_NATIVE(939);
        ctx->l = ctx->a;
        ctx->pc = 0x49F3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49F3: L_49F3: {
        // JP (HL)
        GBRT_COUNT_NATIVE(939);
        gbrt_timed_jump(ctx, ctx->hl, 4);
        return;
    }
    case 0x4A0A: L_4A0A: {
        // LD A,0x88
        GBRT_COUNT_NATIVE(940);
        ctx->a = 0x88;
        ctx->pc = 0x4A0C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A0C: L_4A0C: {
        // LD (0xDC46),A
        GBRT_COUNT_NATIVE(940);
        gb_timed_fast_write8(ctx, 0xDC46, ctx->a, 16);
        ctx->pc = 0x4A0F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A0F: L_4A0F: {
        // JR 100
        GBRT_COUNT_NATIVE(940);
        gbrt_timed_jump(ctx, 0x4A75, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[940] && gb_rom_bank_of(ctx, 0x4A75) == 0x0F) goto L_4A75;
        return;
    }
    case 0x4A11: L_4A11: {
        // LD A,(0xDC47)
        GBRT_COUNT_NATIVE(940);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC47, 16);
        ctx->pc = 0x4A14;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A14: L_4A14: {
        // AND A
        GBRT_COUNT_NATIVE(940);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4A15;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A15: L_4A15: {
        // JR NZ,94
        GBRT_COUNT_NATIVE(940);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4A75, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[940] && gb_rom_bank_of(ctx, 0x4A75) == 0x0F) goto L_4A75;
            return;
        }
        gbrt_timed_jump(ctx, 0x4A17, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A17: L_4A17: {
        // LD A,0x08
        GBRT_COUNT_NATIVE(940);
        ctx->a = 0x08;
        ctx->pc = 0x4A19;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A19: L_4A19: {
        // LD (0xDC46),A
        GBRT_COUNT_NATIVE(940);
        gb_timed_fast_write8(ctx, 0xDC46, ctx->a, 16);
        ctx->pc = 0x4A1C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A1C: L_4A1C: {
        // JR 87
        GBRT_COUNT_NATIVE(940);
        gbrt_timed_jump(ctx, 0x4A75, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[940] && gb_rom_bank_of(ctx, 0x4A75) == 0x0F) goto L_4A75;
        return;
    }
    case 0x4A1E: L_4A1E: {
        // LD A,(0xDC47)
        GBRT_COUNT_NATIVE(940);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC47, 16);
        ctx->pc = 0x4A21;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A21: L_4A21: {
        // AND A
        GBRT_COUNT_NATIVE(940);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4A22;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A22: L_4A22: {
        // JR NZ,81
        GBRT_COUNT_NATIVE(940);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4A75, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[940] && gb_rom_bank_of(ctx, 0x4A75) == 0x0F) goto L_4A75;
            return;
        }
        gbrt_timed_jump(ctx, 0x4A24, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A24: L_4A24: {
        // LD A,0x80
        GBRT_COUNT_NATIVE(940);
        ctx->a = 0x80;
        ctx->pc = 0x4A26;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A26: L_4A26: {
        // LD (0xDC46),A
        GBRT_COUNT_NATIVE(940);
        gb_timed_fast_write8(ctx, 0xDC46, ctx->a, 16);
        ctx->pc = 0x4A29;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A29: L_4A29: {
        // JR 74
        GBRT_COUNT_NATIVE(940);
        gbrt_timed_jump(ctx, 0x4A75, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[940] && gb_rom_bank_of(ctx, 0x4A75) == 0x0F) goto L_4A75;
        return;
    }
    case 0x4A2B: L_4A2B: {
        // INC HL
        GBRT_COUNT_NATIVE(940);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x4A2C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A2C: L_4A2C: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(940);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4A2D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A2D: L_4A2D: {
        // LD (0xDC4E),A
        GBRT_COUNT_NATIVE(940);
        gb_timed_fast_write8(ctx, 0xDC4E, ctx->a, 16);
        ctx->pc = 0x4A30;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A30: L_4A30: {
        // LD A,(0xDC51)
        GBRT_COUNT_NATIVE(940);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC51, 16);
        ctx->pc = 0x4A33;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A33: L_4A33: {
        // INC A
        GBRT_COUNT_NATIVE(940);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x4A34;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A34: L_4A34: {
        // LD (0xDC51),A
        GBRT_COUNT_NATIVE(940);
        gb_timed_fast_write8(ctx, 0xDC51, ctx->a, 16);
        ctx->pc = 0x4A37;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A37: L_4A37: {
        // JR 60
        GBRT_COUNT_NATIVE(940);
        gbrt_timed_jump(ctx, 0x4A75, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[940] && gb_rom_bank_of(ctx, 0x4A75) == 0x0F) goto L_4A75;
        return;
    }
    case 0x4A39: L_4A39: {
        // LD A,(0xDC55)
        GBRT_COUNT_NATIVE(940);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC55, 16);
        ctx->pc = 0x4A3C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A3C: L_4A3C: {
        // DEC A
        GBRT_COUNT_NATIVE(940);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x4A3D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A3D: L_4A3D: {
        // JR Z,54
        GBRT_COUNT_NATIVE(940);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4A75, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[940] && gb_rom_bank_of(ctx, 0x4A75) == 0x0F) goto L_4A75;
            return;
        }
        gbrt_timed_jump(ctx, 0x4A3F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A3F: L_4A3F: {
        // LD (0xDC55),A
        GBRT_COUNT_NATIVE(940);
        gb_timed_fast_write8(ctx, 0xDC55, ctx->a, 16);
        ctx->pc = 0x4A42;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A42: L_4A42: {
        // LD A,(0xDC56)
        GBRT_COUNT_NATIVE(940);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC56, 16);
        ctx->pc = 0x4A45;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A45: L_4A45: {
        // LD (0xDC51),A
        GBRT_COUNT_NATIVE(940);
        gb_timed_fast_write8(ctx, 0xDC51, ctx->a, 16);
        ctx->pc = 0x4A48;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A48: L_4A48: {
        // JP 0x49A0
        GBRT_COUNT_NATIVE(940);
        gbrt_timed_jump(ctx, 0x49A0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[939] && gb_rom_bank_of(ctx, 0x49A0) == 0x0F) goto L_49A0;
        return;
    }
    case 0x4A4B: L_4A4B: {
        // SUB 0xC1
        GBRT_COUNT_NATIVE(940);
        gb_sub8(ctx, 0xC1);
        ctx->pc = 0x4A4D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A4D: L_4A4D: {
        // LD (0xDC53),A
        GBRT_COUNT_NATIVE(940);
        gb_timed_fast_write8(ctx, 0xDC53, ctx->a, 16);
        ctx->pc = 0x4A50;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A50: L_4A50: {
        // LD (0xDC54),A
        GBRT_COUNT_NATIVE(940);
        gb_timed_fast_write8(ctx, 0xDC54, ctx->a, 16);
        ctx->pc = 0x4A53;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A53: L_4A53: {
        // JR 32
        GBRT_COUNT_NATIVE(940);
        gbrt_timed_jump(ctx, 0x4A75, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[940] && gb_rom_bank_of(ctx, 0x4A75) == 0x0F) goto L_4A75;
        return;
    }
    case 0x4A55: L_4A55: {
        // SUB 0x5A
        GBRT_COUNT_NATIVE(940);
        gb_sub8(ctx, 0x5A);
        ctx->pc = 0x4A57;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A57: L_4A57: {
        // LD (0xDC55),A
        GBRT_COUNT_NATIVE(940);
        gb_timed_fast_write8(ctx, 0xDC55, ctx->a, 16);
        ctx->pc = 0x4A5A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A5A: L_4A5A: {
        // LD A,(0xDC51)
        GBRT_COUNT_NATIVE(940);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC51, 16);
        ctx->pc = 0x4A5D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A5D: L_4A5D: {
        // LD (0xDC56),A
        GBRT_COUNT_NATIVE(940);
        gb_timed_fast_write8(ctx, 0xDC56, ctx->a, 16);
        ctx->pc = 0x4A60;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A60: L_4A60: {
        // JR 19
        GBRT_COUNT_NATIVE(940);
        gbrt_timed_jump(ctx, 0x4A75, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[940] && gb_rom_bank_of(ctx, 0x4A75) == 0x0F) goto L_4A75;
        return;
    }
    case 0x4A62: L_4A62: {
        // SUB 0x47
        GBRT_COUNT_NATIVE(940);
        gb_sub8(ctx, 0x47);
        ctx->pc = 0x4A64;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A64: L_4A64: {
        // LD (0xDC5F),A
        GBRT_COUNT_NATIVE(940);
        gb_timed_fast_write8(ctx, 0xDC5F, ctx->a, 16);
        ctx->pc = 0x4A67;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A67: L_4A67: {
        // XOR A
        GBRT_COUNT_NATIVE(940);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4A68;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A68: L_4A68: {
        // LD (0xDC5E),A
        GBRT_COUNT_NATIVE(940);
        gb_timed_fast_write8(ctx, 0xDC5E, ctx->a, 16);
        ctx->pc = 0x4A6B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A6B: L_4A6B: {
        // JR 8
        GBRT_COUNT_NATIVE(940);
        gbrt_timed_jump(ctx, 0x4A75, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[940] && gb_rom_bank_of(ctx, 0x4A75) == 0x0F) goto L_4A75;
        return;
    }
    case 0x4A6D: L_4A6D: {
        // SUB 0x37
        GBRT_COUNT_NATIVE(940);
        gb_sub8(ctx, 0x37);
        ctx->pc = 0x4A6F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A6F: L_4A6F: {
        // CPL
        GBRT_COUNT_NATIVE(940);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x4A70;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A70: L_4A70: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(940);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x4A72;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A72: L_4A72: {
        // LD (0xDC5D),A
        GBRT_COUNT_NATIVE(940);
        gb_timed_fast_write8(ctx, 0xDC5D, ctx->a, 16);
        ctx->pc = 0x4A75;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A75: L_4A75: {
        // LD A,(0xDC51)
        GBRT_COUNT_NATIVE(940);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC51, 16);
        ctx->pc = 0x4A78;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A78: L_4A78: {
        // INC A
        GBRT_COUNT_NATIVE(940);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x4A79;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A79: L_4A79: {
        // LD (0xDC51),A
        GBRT_COUNT_NATIVE(940);
        gb_timed_fast_write8(ctx, 0xDC51, ctx->a, 16);
        ctx->pc = 0x4A7C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A7C: L_4A7C: {
        // INC HL
        GBRT_COUNT_NATIVE(940);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x4A7D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A7D: L_4A7D: {
        // JP 0x49AE
        GBRT_COUNT_NATIVE(940);
        gbrt_timed_jump(ctx, 0x49AE, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[939] && gb_rom_bank_of(ctx, 0x49AE) == 0x0F) goto L_49AE;
        return;
    }
    }
}
void func_0f_49a0(gb_context* ctx) { sound_command_handler(ctx); }
void func_0f_49ae(gb_context* ctx) { sound_command_handler(ctx); }
void func_0f_49bb(gb_context* ctx) { sound_command_handler(ctx); }
void func_0f_4a0a(gb_context* ctx) { sound_command_handler(ctx); }
void func_0f_4a11(gb_context* ctx) { sound_command_handler(ctx); }
void func_0f_4a1e(gb_context* ctx) { sound_command_handler(ctx); }
void func_0f_4a2b(gb_context* ctx) { sound_command_handler(ctx); }
void func_0f_4a39(gb_context* ctx) { sound_command_handler(ctx); }
void func_0f_4a4b(gb_context* ctx) { sound_command_handler(ctx); }
void func_0f_4a55(gb_context* ctx) { sound_command_handler(ctx); }
void func_0f_4a62(gb_context* ctx) { sound_command_handler(ctx); }
void func_0f_4a6d(gb_context* ctx) { sound_command_handler(ctx); }
void func_0f_4a75(gb_context* ctx) { sound_command_handler(ctx); }

// ---------------------------------------------------------------------------
// Region sound_sequence_step: bank 0x0F, 92 instruction(s) in 1 routine(s):
//   sound_sequence_step          0x4A80-0x4B23  reconstructed
// ---------------------------------------------------------------------------
void func_0f_4a80(gb_context* ctx) { sound_sequence_step(ctx); }
static void sound_sequence_step(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4A80: L_4A80: {
        // LD A,(0xDC47)
        GBRT_COUNT_NATIVE(941);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC47, 16);
        ctx->pc = 0x4A83;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A83: L_4A83: {
        // AND A
        GBRT_COUNT_NATIVE(941);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4A84;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A84: L_4A84: {
        // JR Z,4
        GBRT_COUNT_NATIVE(941);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4A8A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[941] && gb_rom_bank_of(ctx, 0x4A8A) == 0x0F) goto L_4A8A;
            return;
        }
        gbrt_timed_jump(ctx, 0x4A86, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A86: L_4A86: {
        // DEC A
        GBRT_COUNT_NATIVE(941);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x4A87;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A87: L_4A87: {
        // LD (0xDC47),A
        GBRT_COUNT_NATIVE(941);
        gb_timed_fast_write8(ctx, 0xDC47, ctx->a, 16);
        ctx->pc = 0x4A8A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A8A: L_4A8A: {
        // LD HL,0xDC54
        GBRT_COUNT_NATIVE(941);
        ctx->hl = 0xDC54;
        ctx->pc = 0x4A8D;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A8D: L_4A8D: {
        // DEC (HL)
        GBRT_COUNT_NATIVE(941);
        u16 addr = ctx->hl;
        u8 v = gb_dec8(ctx, gb_timed_read8(ctx, addr, 7));
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x4A8E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A8E: L_4A8E: {
        // CALL Z,0x4995
        GBRT_COUNT_NATIVE(941);
        if (ctx->flag_z) {
            gbrt_timed_call(ctx, 0x4995, 0x4A91);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[939] && gb_rom_bank_of(ctx, 0x4995) == 0x0F) return func_0f_4995(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4A91, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A91: L_4A91: {
        // LD A,(0xDC5C)
        GBRT_COUNT_NATIVE(941);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC5C, 16);
        ctx->pc = 0x4A94;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A94: L_4A94: {
        // AND A
        GBRT_COUNT_NATIVE(941);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4A95;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A95: L_4A95: {
        // RET Z
        GBRT_COUNT_NATIVE(941);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4A96, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A96: L_4A96: {
        // LD HL,0xDC5E
        GBRT_COUNT_NATIVE(941);
        ctx->hl = 0xDC5E;
        ctx->pc = 0x4A99;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A99: L_4A99: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(941);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4A9A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A9A: L_4A9A: {
        // AND A
        GBRT_COUNT_NATIVE(941);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4A9B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A9B: L_4A9B: {
        // JR Z,2
        GBRT_COUNT_NATIVE(941);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4A9F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[941] && gb_rom_bank_of(ctx, 0x4A9F) == 0x0F) goto L_4A9F;
            return;
        }
        gbrt_timed_jump(ctx, 0x4A9D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A9D: L_4A9D: {
        // DEC (HL)
        GBRT_COUNT_NATIVE(941);
        u16 addr = ctx->hl;
        u8 v = gb_dec8(ctx, gb_timed_read8(ctx, addr, 7));
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x4A9E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A9E: L_4A9E: {
        // RET
        GBRT_COUNT_NATIVE(941);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4A9F: L_4A9F: {
        // LD A,(0xDC5F)
        GBRT_COUNT_NATIVE(941);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC5F, 16);
        ctx->pc = 0x4AA2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AA2: L_4AA2: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(941);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4AA3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AA3: L_4AA3: {
        // LD A,(0xDC5B)
        GBRT_COUNT_NATIVE(941);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC5B, 16);
        ctx->pc = 0x4AA6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AA6: L_4AA6: {
        // LD C,A
        GBRT_COUNT_NATIVE(941);
        ctx->c = ctx->a;
        ctx->pc = 0x4AA7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AA7: L_4AA7: {
        // INC A
        GBRT_COUNT_NATIVE(941);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x4AA8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AA8: L_4AA8: {
        // LD (0xDC5B),A
        GBRT_COUNT_NATIVE(941);
        gb_timed_fast_write8(ctx, 0xDC5B, ctx->a, 16);
        ctx->pc = 0x4AAB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AAB: L_4AAB: {
        // LD A,(0xDC57)
        GBRT_COUNT_NATIVE(941);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC57, 16);
        ctx->pc = 0x4AAE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AAE: L_4AAE: {
        // LD H,A
        GBRT_COUNT_NATIVE(941);
        ctx->h = ctx->a;
        ctx->pc = 0x4AAF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AAF: L_4AAF: {
        // LD A,(0xDC58)
        GBRT_COUNT_NATIVE(941);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC58, 16);
        ctx->pc = 0x4AB2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AB2: L_4AB2: {
        // LD L,A
        GBRT_COUNT_NATIVE(941);
        ctx->l = ctx->a;
        ctx->pc = 0x4AB3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AB3: L_4AB3: {
        // LD B,0x00
        GBRT_COUNT_NATIVE(941);
        ctx->b = 0x00;
        ctx->pc = 0x4AB5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AB5: L_4AB5: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(941);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x4AB6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AB6: L_4AB6: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(941);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4AB7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AB7: L_4AB7: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(941);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x4AB9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AB9: L_4AB9: {
        // JR NZ,9
        GBRT_COUNT_NATIVE(941);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4AC4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[941] && gb_rom_bank_of(ctx, 0x4AC4) == 0x0F) goto L_4AC4;
            return;
        }
        gbrt_timed_jump(ctx, 0x4ABB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ABB: L_4ABB: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(941);
        ctx->a = 0x00;
        ctx->pc = 0x4ABD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ABD: L_4ABD: {
        // LD (0xDC5B),A
        GBRT_COUNT_NATIVE(941);
        gb_timed_fast_write8(ctx, 0xDC5B, ctx->a, 16);
        ctx->pc = 0x4AC0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AC0: L_4AC0: {
        // LD (0xDC5C),A
        GBRT_COUNT_NATIVE(941);
        gb_timed_fast_write8(ctx, 0xDC5C, ctx->a, 16);
        ctx->pc = 0x4AC3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AC3: L_4AC3: {
        // RET
        GBRT_COUNT_NATIVE(941);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4AC4: L_4AC4: {
        // LDH (0xFF22),A
        GBRT_COUNT_NATIVE(941);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF22, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4AC6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AC6: L_4AC6: {
        // LD A,(0xDC59)
        GBRT_COUNT_NATIVE(941);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC59, 16);
        ctx->pc = 0x4AC9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AC9: L_4AC9: {
        // AND A
        GBRT_COUNT_NATIVE(941);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4ACA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ACA: L_4ACA: {
        // JR Z,37
        GBRT_COUNT_NATIVE(941);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4AF1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[941] && gb_rom_bank_of(ctx, 0x4AF1) == 0x0F) goto L_4AF1;
            return;
        }
        gbrt_timed_jump(ctx, 0x4ACC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ACC: L_4ACC: {
        // LD H,A
        GBRT_COUNT_NATIVE(941);
        ctx->h = ctx->a;
        ctx->pc = 0x4ACD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ACD: L_4ACD: {
        // LD A,(0xDC5A)
        GBRT_COUNT_NATIVE(941);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC5A, 16);
        ctx->pc = 0x4AD0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AD0: L_4AD0: {
        // LD L,A
        GBRT_COUNT_NATIVE(941);
        ctx->l = ctx->a;
        ctx->pc = 0x4AD1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AD1: L_4AD1: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(941);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x4AD2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AD2: L_4AD2: {
        // LD A,(0xDC47)
        GBRT_COUNT_NATIVE(941);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC47, 16);
        ctx->pc = 0x4AD5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AD5: L_4AD5: {
        // AND A
        GBRT_COUNT_NATIVE(941);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4AD6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AD6: L_4AD6: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(941);
        ctx->a = 0x00;
        ctx->pc = 0x4AD8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AD8: L_4AD8: {
        // JR NZ,3
        GBRT_COUNT_NATIVE(941);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4ADD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[941] && gb_rom_bank_of(ctx, 0x4ADD) == 0x0F) goto L_4ADD;
            return;
        }
        gbrt_timed_jump(ctx, 0x4ADA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ADA: L_4ADA: {
        // LD A,(0xDC5D)
        GBRT_COUNT_NATIVE(941);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC5D, 16);
        ctx->pc = 0x4ADD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ADD: L_4ADD: {
        // SWAP A
        GBRT_COUNT_NATIVE(941);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x4ADF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ADF: L_4ADF: {
        // LD E,A
        GBRT_COUNT_NATIVE(941);
        ctx->e = ctx->a;
        ctx->pc = 0x4AE0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AE0: L_4AE0: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(941);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4AE1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AE1: L_4AE1: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(941);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x4AE3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AE3: L_4AE3: {
        // JR Z,12
        GBRT_COUNT_NATIVE(941);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4AF1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[941] && gb_rom_bank_of(ctx, 0x4AF1) == 0x0F) goto L_4AF1;
            return;
        }
        gbrt_timed_jump(ctx, 0x4AE5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AE5: L_4AE5: {
        // SUB E
        GBRT_COUNT_NATIVE(941);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x4AE6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AE6: L_4AE6: {
        // JR NC,3
        GBRT_COUNT_NATIVE(941);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4AEB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[941] && gb_rom_bank_of(ctx, 0x4AEB) == 0x0F) goto L_4AEB;
            return;
        }
        gbrt_timed_jump(ctx, 0x4AE8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AE8: L_4AE8: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(941);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4AE9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AE9: L_4AE9: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(941);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x4AEB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AEB: L_4AEB: {
        // LDH (0xFF21),A
        GBRT_COUNT_NATIVE(941);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF21, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4AED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AED: L_4AED: {
        // LD A,0x80
        GBRT_COUNT_NATIVE(941);
        ctx->a = 0x80;
        ctx->pc = 0x4AEF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AEF: L_4AEF: {
        // LDH (0xFF23),A
        GBRT_COUNT_NATIVE(941);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF23, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4AF1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AF1: L_4AF1: {
        // LD A,(0xDC47)
        GBRT_COUNT_NATIVE(941);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC47, 16);
        ctx->pc = 0x4AF4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AF4: L_4AF4: {
        // AND A
        GBRT_COUNT_NATIVE(941);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4AF5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AF5: L_4AF5: {
        // RET NZ
        GBRT_COUNT_NATIVE(941);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4AF6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AF6: L_4AF6: {
        // LD A,(0xDC4E)
        GBRT_COUNT_NATIVE(941);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC4E, 16);
        ctx->pc = 0x4AF9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AF9: L_4AF9: {
        // AND A
        GBRT_COUNT_NATIVE(941);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4AFA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AFA: L_4AFA: {
        // RET Z
        GBRT_COUNT_NATIVE(941);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4AFB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AFB: L_4AFB: {
        // LD D,A
        GBRT_COUNT_NATIVE(941);
        ctx->d = ctx->a;
        ctx->pc = 0x4AFC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AFC: L_4AFC: {
        // LD A,C
        GBRT_COUNT_NATIVE(941);
        ctx->a = ctx->c;
        ctx->pc = 0x4AFD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AFD: L_4AFD: {
        // CP 0x00
        GBRT_COUNT_NATIVE(941);
        gb_cp8(ctx, 0x00);
        ctx->pc = 0x4AFF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AFF: L_4AFF: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(941);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4B07, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[941] && gb_rom_bank_of(ctx, 0x4B07) == 0x0F) goto L_4B07;
            return;
        }
        gbrt_timed_jump(ctx, 0x4B01, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B01: L_4B01: {
        // LD A,0x88
        GBRT_COUNT_NATIVE(941);
        ctx->a = 0x88;
        ctx->pc = 0x4B03;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B03: L_4B03: {
        // LD (0xDC46),A
        GBRT_COUNT_NATIVE(941);
        gb_timed_fast_write8(ctx, 0xDC46, ctx->a, 16);
        ctx->pc = 0x4B06;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B06: L_4B06: {
        // RET
        GBRT_COUNT_NATIVE(941);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4B07: L_4B07: {
        // CP D
        GBRT_COUNT_NATIVE(941);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x4B08;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B08: L_4B08: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(941);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4B10, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[941] && gb_rom_bank_of(ctx, 0x4B10) == 0x0F) goto L_4B10;
            return;
        }
        gbrt_timed_jump(ctx, 0x4B0A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B0A: L_4B0A: {
        // LD A,0x08
        GBRT_COUNT_NATIVE(941);
        ctx->a = 0x08;
        ctx->pc = 0x4B0C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B0C: L_4B0C: {
        // LD (0xDC46),A
        GBRT_COUNT_NATIVE(941);
        gb_timed_fast_write8(ctx, 0xDC46, ctx->a, 16);
        ctx->pc = 0x4B0F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B0F: L_4B0F: {
        // RET
        GBRT_COUNT_NATIVE(941);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4B10: L_4B10: {
        // LD A,D
        GBRT_COUNT_NATIVE(941);
        ctx->a = ctx->d;
        ctx->pc = 0x4B11;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B11: L_4B11: {
        // ADD A,A
        GBRT_COUNT_NATIVE(941);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x4B12;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B12: L_4B12: {
        // CP C
        GBRT_COUNT_NATIVE(941);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x4B13;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B13: L_4B13: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(941);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4B1B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[941] && gb_rom_bank_of(ctx, 0x4B1B) == 0x0F) goto L_4B1B;
            return;
        }
        gbrt_timed_jump(ctx, 0x4B15, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B15: L_4B15: {
        // LD A,0x80
        GBRT_COUNT_NATIVE(941);
        ctx->a = 0x80;
        ctx->pc = 0x4B17;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B17: L_4B17: {
        // LD (0xDC46),A
        GBRT_COUNT_NATIVE(941);
        gb_timed_fast_write8(ctx, 0xDC46, ctx->a, 16);
        ctx->pc = 0x4B1A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B1A: L_4B1A: {
        // RET
        GBRT_COUNT_NATIVE(941);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4B1B: L_4B1B: {
        // ADD A,D
        GBRT_COUNT_NATIVE(941);
        gb_add8(ctx, ctx->d);
        ctx->pc = 0x4B1C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B1C: L_4B1C: {
        // CP C
        GBRT_COUNT_NATIVE(941);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x4B1D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B1D: L_4B1D: {
        // RET NZ
        GBRT_COUNT_NATIVE(941);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4B1E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B1E: L_4B1E: {
        // LD A,0x88
        GBRT_COUNT_NATIVE(941);
        ctx->a = 0x88;
        ctx->pc = 0x4B20;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B20: L_4B20: {
        // LD (0xDC46),A
        GBRT_COUNT_NATIVE(941);
        gb_timed_fast_write8(ctx, 0xDC46, ctx->a, 16);
        ctx->pc = 0x4B23;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B23: L_4B23: {
        // RET
        GBRT_COUNT_NATIVE(941);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_0f_4a8a(gb_context* ctx) { sound_sequence_step(ctx); }
void func_0f_4a91(gb_context* ctx) { sound_sequence_step(ctx); }
void func_0f_4a9f(gb_context* ctx) { sound_sequence_step(ctx); }
void func_0f_4ac4(gb_context* ctx) { sound_sequence_step(ctx); }
void func_0f_4add(gb_context* ctx) { sound_sequence_step(ctx); }
void func_0f_4aeb(gb_context* ctx) { sound_sequence_step(ctx); }
void func_0f_4af1(gb_context* ctx) { sound_sequence_step(ctx); }
void func_0f_4b07(gb_context* ctx) { sound_sequence_step(ctx); }
void func_0f_4b10(gb_context* ctx) { sound_sequence_step(ctx); }
void func_0f_4b1b(gb_context* ctx) { sound_sequence_step(ctx); }

// ---------------------------------------------------------------------------
// Region set_release_command: bank 0x0F, 15 instruction(s) in 1 routine(s):
//   set_release_command          0x44B3-0x44C7  reconstructed
// ---------------------------------------------------------------------------
void func_0f_44b3(gb_context* ctx) { set_release_command(ctx); }
static void set_release_command(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x44B3: L_44B3: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(942);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x44B4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44B4: L_44B4: {
        // INC DE
        GBRT_COUNT_NATIVE(942);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x44B5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44B5: L_44B5: {
        // AND A
        GBRT_COUNT_NATIVE(942);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x44B6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44B6: L_44B6: {
        // JR NZ,5
        GBRT_COUNT_NATIVE(942);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x44BD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[942] && gb_rom_bank_of(ctx, 0x44BD) == 0x0F) goto L_44BD;
            return;
        }
        gbrt_timed_jump(ctx, 0x44B8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44B8: L_44B8: {
        // LD L,0x04
        GBRT_COUNT_NATIVE(942);
        ctx->l = 0x04;
        ctx->pc = 0x44BA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44BA: L_44BA: {
        // RES 1,(HL)
        GBRT_COUNT_NATIVE(942);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v &= static_cast<u8>(~0x02);
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x44BC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44BC: L_44BC: {
        // RET
        GBRT_COUNT_NATIVE(942);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x44BD: L_44BD: {
        // LD L,0x34
        GBRT_COUNT_NATIVE(942);
        ctx->l = 0x34;
        ctx->pc = 0x44BF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44BF: L_44BF: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(942);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x44C0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44C0: L_44C0: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(942);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x44C1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44C1: L_44C1: {
        // INC DE
        GBRT_COUNT_NATIVE(942);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x44C2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44C2: L_44C2: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(942);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x44C3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44C3: L_44C3: {
        // LD L,0x04
        GBRT_COUNT_NATIVE(942);
        ctx->l = 0x04;
        ctx->pc = 0x44C5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44C5: L_44C5: {
        // SET 1,(HL)
        GBRT_COUNT_NATIVE(942);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v |= 0x02;
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x44C7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44C7: L_44C7: {
        // RET
        GBRT_COUNT_NATIVE(942);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_0f_44bd(gb_context* ctx) { set_release_command(ctx); }

// ---------------------------------------------------------------------------
// Region set_transpose_command: bank 0x0F, 6 instruction(s) in 1 routine(s):
//   set_transpose_command        0x44C8-0x44CF  reconstructed
// ---------------------------------------------------------------------------
void func_0f_44c8(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x44C8: L_44C8: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(943);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x44C9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44C9: L_44C9: {
        // INC DE
        GBRT_COUNT_NATIVE(943);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x44CA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44CA: L_44CA: {
        // ADD A,0xF4
        GBRT_COUNT_NATIVE(943);
        gb_add8(ctx, 0xF4);
        ctx->pc = 0x44CC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44CC: L_44CC: {
        // LD L,0x0D
        GBRT_COUNT_NATIVE(943);
        ctx->l = 0x0D;
        ctx->pc = 0x44CE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44CE: L_44CE: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(943);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x44CF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44CF: L_44CF: {
        // RET
        GBRT_COUNT_NATIVE(943);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region set_glide_command: bank 0x0F, 5 instruction(s) in 1 routine(s):
//   set_glide_command            0x44D0-0x44D5  reconstructed
// ---------------------------------------------------------------------------
void func_0f_44d0(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x44D0: L_44D0: {
        // LD L,0x0B
        GBRT_COUNT_NATIVE(944);
        ctx->l = 0x0B;
        ctx->pc = 0x44D2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44D2: L_44D2: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(944);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x44D3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44D3: L_44D3: {
        // INC DE
        GBRT_COUNT_NATIVE(944);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x44D4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44D4: L_44D4: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(944);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x44D5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44D5: L_44D5: {
        // RET
        GBRT_COUNT_NATIVE(944);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region clear_glide_command: bank 0x0F, 3 instruction(s) in 1 routine(s):
//   clear_glide_command          0x44D6-0x44DA  reconstructed
// ---------------------------------------------------------------------------
void func_0f_44d6(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x44D6: L_44D6: {
        // LD L,0x0B
        GBRT_COUNT_NATIVE(945);
        ctx->l = 0x0B;
        ctx->pc = 0x44D8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44D8: L_44D8: {
        // LD (HL),0x00
        GBRT_COUNT_NATIVE(945);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x00);
        gb_tick(ctx, 1);
        ctx->pc = 0x44DA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44DA: L_44DA: {
        // RET
        GBRT_COUNT_NATIVE(945);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region vibrato_off_command: bank 0x0F, 5 instruction(s) in 1 routine(s):
//   vibrato_off_command          0x44EF-0x44F5  reconstructed
// ---------------------------------------------------------------------------
void func_0f_44ef(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x44EF: L_44EF: {
        // LD L,0x04
        GBRT_COUNT_NATIVE(946);
        ctx->l = 0x04;
        ctx->pc = 0x44F1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44F1: L_44F1: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(946);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x44F2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44F2: L_44F2: {
        // AND 0xE7
        GBRT_COUNT_NATIVE(946);
        gb_and8(ctx, 0xE7);
        ctx->pc = 0x44F4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44F4: L_44F4: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(946);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x44F5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44F5: L_44F5: {
        // RET
        GBRT_COUNT_NATIVE(946);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region set_global_transpose_command: bank 0x0F, 6 instruction(s) in 1 routine(s):
//   set_global_transpose_command 0x45BE-0x45C9  reconstructed
// ---------------------------------------------------------------------------
void func_0f_45be(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x45BE: L_45BE: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(947);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x45BF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45BF: L_45BF: {
        // INC DE
        GBRT_COUNT_NATIVE(947);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x45C0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45C0: L_45C0: {
        // LD (0xDC0F),A
        GBRT_COUNT_NATIVE(947);
        gb_timed_fast_write8(ctx, 0xDC0F, ctx->a, 16);
        ctx->pc = 0x45C3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45C3: L_45C3: {
        // LD (0xDD0F),A
        GBRT_COUNT_NATIVE(947);
        gb_timed_fast_write8(ctx, 0xDD0F, ctx->a, 16);
        ctx->pc = 0x45C6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45C6: L_45C6: {
        // LD (0xDE0F),A
        GBRT_COUNT_NATIVE(947);
        gb_timed_fast_write8(ctx, 0xDE0F, ctx->a, 16);
        ctx->pc = 0x45C9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45C9: L_45C9: {
        // RET
        GBRT_COUNT_NATIVE(947);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region pattern_flow: bank 0x0F, 45 instruction(s) in 2 routine(s):
//   pattern_return               0x45CA-0x45D1  reconstructed
//   end_pattern_command          0x45E6-0x4614  reconstructed
// ---------------------------------------------------------------------------
void func_0f_45ca(gb_context* ctx) { pattern_flow(ctx); }
static void pattern_flow(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x45CA: L_45CA: {
        // LD L,0x36
        GBRT_COUNT_NATIVE(948);
        ctx->l = 0x36;
        ctx->pc = 0x45CC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45CC: L_45CC: {
        // LD E,(HL)
        GBRT_COUNT_NATIVE(948);
        gb_tick(ctx, 7);
        ctx->e = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x45CD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45CD: L_45CD: {
        // INC L
        GBRT_COUNT_NATIVE(948);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x45CE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45CE: L_45CE: {
        // LD D,(HL)
        GBRT_COUNT_NATIVE(948);
        gb_tick(ctx, 7);
        ctx->d = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x45CF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45CF: L_45CF: {
        // LD (HL),0x00
        GBRT_COUNT_NATIVE(948);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x00);
        gb_tick(ctx, 1);
        ctx->pc = 0x45D1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45D1: L_45D1: {
        // RET
        GBRT_COUNT_NATIVE(948);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x45E6: L_45E6: {
        // LD L,0x37
        GBRT_COUNT_NATIVE(949);
        ctx->l = 0x37;
        ctx->pc = 0x45E8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45E8: L_45E8: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(949);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x45E9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45E9: L_45E9: {
        // AND A
        GBRT_COUNT_NATIVE(949);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x45EA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45EA: L_45EA: {
        // JR NZ,-34
        GBRT_COUNT_NATIVE(949);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x45CA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[948] && gb_rom_bank_of(ctx, 0x45CA) == 0x0F) goto L_45CA;
            return;
        }
        gbrt_timed_jump(ctx, 0x45EC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45EC: L_45EC: {
        // LD L,0x00
        GBRT_COUNT_NATIVE(949);
        ctx->l = 0x00;
        ctx->pc = 0x45EE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45EE: L_45EE: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(949);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x45EF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45EF: L_45EF: {
        // LD C,A
        GBRT_COUNT_NATIVE(949);
        ctx->c = ctx->a;
        ctx->pc = 0x45F0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45F0: L_45F0: {
        // LD B,(HL)
        GBRT_COUNT_NATIVE(949);
        gb_tick(ctx, 7);
        ctx->b = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x45F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45F1: L_45F1: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(949);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x45F2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45F2: L_45F2: {
        // LD E,A
        GBRT_COUNT_NATIVE(949);
        ctx->e = ctx->a;
        ctx->pc = 0x45F3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45F3: L_45F3: {
        // INC BC
        GBRT_COUNT_NATIVE(949);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x45F4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45F4: L_45F4: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(949);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x45F5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45F5: L_45F5: {
        // LD D,A
        GBRT_COUNT_NATIVE(949);
        ctx->d = ctx->a;
        ctx->pc = 0x45F6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45F6: L_45F6: {
        // INC BC
        GBRT_COUNT_NATIVE(949);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x45F7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45F7: L_45F7: {
        // OR E
        GBRT_COUNT_NATIVE(949);
        gb_or8(ctx, ctx->e);
        ctx->pc = 0x45F8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45F8: L_45F8: {
        // JR Z,7
        GBRT_COUNT_NATIVE(949);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4601, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[949] && gb_rom_bank_of(ctx, 0x4601) == 0x0F) goto L_4601;
            return;
        }
        gbrt_timed_jump(ctx, 0x45FA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45FA: L_45FA: {
        // LD L,0x01
        GBRT_COUNT_NATIVE(949);
        ctx->l = 0x01;
        ctx->pc = 0x45FC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45FC: L_45FC: {
        // LD (HL),B
        GBRT_COUNT_NATIVE(949);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->b);
        gb_tick(ctx, 1);
        ctx->pc = 0x45FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45FD: L_45FD: {
        // LD L,0x00
        GBRT_COUNT_NATIVE(949);
        ctx->l = 0x00;
        ctx->pc = 0x45FF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45FF: L_45FF: {
        // LD (HL),C
        GBRT_COUNT_NATIVE(949);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->c);
        gb_tick(ctx, 1);
        ctx->pc = 0x4600;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4600: L_4600: {
        // RET
        GBRT_COUNT_NATIVE(949);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4601: L_4601: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(949);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x4602;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4602: L_4602: {
        // LD E,A
        GBRT_COUNT_NATIVE(949);
        ctx->e = ctx->a;
        ctx->pc = 0x4603;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4603: L_4603: {
        // INC BC
        GBRT_COUNT_NATIVE(949);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x4604;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4604: L_4604: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(949);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x4605;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4605: L_4605: {
        // LD D,A
        GBRT_COUNT_NATIVE(949);
        ctx->d = ctx->a;
        ctx->pc = 0x4606;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4606: L_4606: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(949);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x4607;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4607: L_4607: {
        // LD C,A
        GBRT_COUNT_NATIVE(949);
        ctx->c = ctx->a;
        ctx->pc = 0x4608;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4608: L_4608: {
        // INC DE
        GBRT_COUNT_NATIVE(949);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4609;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4609: L_4609: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(949);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x460A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x460A: L_460A: {
        // LD B,A
        GBRT_COUNT_NATIVE(949);
        ctx->b = ctx->a;
        ctx->pc = 0x460B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x460B: L_460B: {
        // INC DE
        GBRT_COUNT_NATIVE(949);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x460C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x460C: L_460C: {
        // LD L,0x01
        GBRT_COUNT_NATIVE(949);
        ctx->l = 0x01;
        ctx->pc = 0x460E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x460E: L_460E: {
        // LD (HL),D
        GBRT_COUNT_NATIVE(949);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->d);
        gb_tick(ctx, 1);
        ctx->pc = 0x460F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x460F: L_460F: {
        // LD L,0x00
        GBRT_COUNT_NATIVE(949);
        ctx->l = 0x00;
        ctx->pc = 0x4611;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4611: L_4611: {
        // LD (HL),E
        GBRT_COUNT_NATIVE(949);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->e);
        gb_tick(ctx, 1);
        ctx->pc = 0x4612;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4612: L_4612: {
        // LD E,C
        GBRT_COUNT_NATIVE(949);
        ctx->e = ctx->c;
        ctx->pc = 0x4613;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4613: L_4613: {
        // LD D,B
        GBRT_COUNT_NATIVE(949);
        ctx->d = ctx->b;
        ctx->pc = 0x4614;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4614: L_4614: {
        // RET
        GBRT_COUNT_NATIVE(949);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_0f_45e6(gb_context* ctx) { pattern_flow(ctx); }
void func_0f_4601(gb_context* ctx) { pattern_flow(ctx); }

// ---------------------------------------------------------------------------
// Region pattern_call_command: bank 0x0F, 12 instruction(s) in 1 routine(s):
//   pattern_call_command         0x45D2-0x45DE  reconstructed
// ---------------------------------------------------------------------------
void func_0f_45d2(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x45D2: L_45D2: {
        // LD L,0x36
        GBRT_COUNT_NATIVE(950);
        ctx->l = 0x36;
        ctx->pc = 0x45D4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45D4: L_45D4: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(950);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x45D5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45D5: L_45D5: {
        // LD C,A
        GBRT_COUNT_NATIVE(950);
        ctx->c = ctx->a;
        ctx->pc = 0x45D6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45D6: L_45D6: {
        // INC DE
        GBRT_COUNT_NATIVE(950);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x45D7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45D7: L_45D7: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(950);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x45D8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45D8: L_45D8: {
        // INC DE
        GBRT_COUNT_NATIVE(950);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x45D9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45D9: L_45D9: {
        // LD (HL),E
        GBRT_COUNT_NATIVE(950);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->e);
        gb_tick(ctx, 1);
        ctx->pc = 0x45DA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45DA: L_45DA: {
        // INC L
        GBRT_COUNT_NATIVE(950);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x45DB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45DB: L_45DB: {
        // LD (HL),D
        GBRT_COUNT_NATIVE(950);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->d);
        gb_tick(ctx, 1);
        ctx->pc = 0x45DC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45DC: L_45DC: {
        // LD D,A
        GBRT_COUNT_NATIVE(950);
        ctx->d = ctx->a;
        ctx->pc = 0x45DD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45DD: L_45DD: {
        // LD E,C
        GBRT_COUNT_NATIVE(950);
        ctx->e = ctx->c;
        ctx->pc = 0x45DE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45DE: L_45DE: {
        // RET
        GBRT_COUNT_NATIVE(950);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region sequence_jump_command: bank 0x0F, 7 instruction(s) in 1 routine(s):
//   sequence_jump_command        0x45DF-0x45E5  reconstructed
// ---------------------------------------------------------------------------
void func_0f_45df(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x45DF: L_45DF: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(951);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x45E0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45E0: L_45E0: {
        // LD C,A
        GBRT_COUNT_NATIVE(951);
        ctx->c = ctx->a;
        ctx->pc = 0x45E1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45E1: L_45E1: {
        // INC DE
        GBRT_COUNT_NATIVE(951);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x45E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45E2: L_45E2: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(951);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x45E3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45E3: L_45E3: {
        // LD D,A
        GBRT_COUNT_NATIVE(951);
        ctx->d = ctx->a;
        ctx->pc = 0x45E4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45E4: L_45E4: {
        // LD E,C
        GBRT_COUNT_NATIVE(951);
        ctx->e = ctx->c;
        ctx->pc = 0x45E5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45E5: L_45E5: {
        // RET
        GBRT_COUNT_NATIVE(951);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region set_note_length_command: bank 0x0F, 5 instruction(s) in 1 routine(s):
//   set_note_length_command      0x4615-0x461A  reconstructed
// ---------------------------------------------------------------------------
void func_0f_4615(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4615: L_4615: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(952);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x4616;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4616: L_4616: {
        // INC DE
        GBRT_COUNT_NATIVE(952);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4617;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4617: L_4617: {
        // LD L,0x09
        GBRT_COUNT_NATIVE(952);
        ctx->l = 0x09;
        ctx->pc = 0x4619;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4619: L_4619: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(952);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x461A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x461A: L_461A: {
        // RET
        GBRT_COUNT_NATIVE(952);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region envelope_passthrough: bank 0x0F, 3 instruction(s) in 1 routine(s):
//   envelope_passthrough         0x461B-0x461E  exact
// ---------------------------------------------------------------------------
void func_0f_461b(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x461B: L_461B: {
        // LD C,0x00
        GBRT_COUNT_NATIVE(953);
        ctx->c = 0x00;
        ctx->pc = 0x461D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x461D: L_461D: {
        // SUB C
        GBRT_COUNT_NATIVE(953);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x461E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x461E: L_461E: {
        // RET
        GBRT_COUNT_NATIVE(953);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region set_envelope_command: bank 0x0F, 22 instruction(s) in 1 routine(s):
//   set_envelope_command         0x461F-0x463C  reconstructed
// ---------------------------------------------------------------------------
void func_0f_461f(gb_context* ctx) { set_envelope_command(ctx); }
static void set_envelope_command(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x461F: L_461F: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(954);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x4620;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4620: L_4620: {
        // INC DE
        GBRT_COUNT_NATIVE(954);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4621;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4621: L_4621: {
        // CALL 0x461B
        GBRT_COUNT_NATIVE(954);
        gbrt_timed_call(ctx, 0x461B, 0x4624);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[953] && gb_rom_bank_of(ctx, 0x461B) == 0x0F) return func_0f_461b(ctx);
        return;
    }
    case 0x4624: L_4624: {
        // LD L,0x32
        GBRT_COUNT_NATIVE(954);
        ctx->l = 0x32;
        ctx->pc = 0x4626;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4626: L_4626: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(954);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4627;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4627: L_4627: {
        // LD L,0x28
        GBRT_COUNT_NATIVE(954);
        ctx->l = 0x28;
        ctx->pc = 0x4629;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4629: L_4629: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(954);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x462A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x462A: L_462A: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(954);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x462B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x462B: L_462B: {
        // INC DE
        GBRT_COUNT_NATIVE(954);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x462C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x462C: L_462C: {
        // AND A
        GBRT_COUNT_NATIVE(954);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x462D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x462D: L_462D: {
        // JR NZ,3
        GBRT_COUNT_NATIVE(954);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4632, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[954] && gb_rom_bank_of(ctx, 0x4632) == 0x0F) goto L_4632;
            return;
        }
        gbrt_timed_jump(ctx, 0x462F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x462F: L_462F: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(954);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x4630;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4630: L_4630: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(954);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4631;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4631: L_4631: {
        // RET
        GBRT_COUNT_NATIVE(954);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4632: L_4632: {
        // INC A
        GBRT_COUNT_NATIVE(954);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x4633;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4633: L_4633: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(954);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x4634;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4634: L_4634: {
        // LD L,0x2B
        GBRT_COUNT_NATIVE(954);
        ctx->l = 0x2B;
        ctx->pc = 0x4636;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4636: L_4636: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(954);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x4637;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4637: L_4637: {
        // INC DE
        GBRT_COUNT_NATIVE(954);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4638;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4638: L_4638: {
        // CALL 0x461B
        GBRT_COUNT_NATIVE(954);
        gbrt_timed_call(ctx, 0x461B, 0x463B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[953] && gb_rom_bank_of(ctx, 0x461B) == 0x0F) return func_0f_461b(ctx);
        return;
    }
    case 0x463B: L_463B: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(954);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x463C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x463C: L_463C: {
        // RET
        GBRT_COUNT_NATIVE(954);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_0f_4632(gb_context* ctx) { set_envelope_command(ctx); }

// ---------------------------------------------------------------------------
// Region pan_cycle_command: bank 0x0F, 7 instruction(s) in 1 routine(s):
//   pan_cycle_command            0x463D-0x4645  reconstructed
// ---------------------------------------------------------------------------
void func_0f_463d(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x463D: L_463D: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(955);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x463E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x463E: L_463E: {
        // INC DE
        GBRT_COUNT_NATIVE(955);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x463F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x463F: L_463F: {
        // LD L,0x2C
        GBRT_COUNT_NATIVE(955);
        ctx->l = 0x2C;
        ctx->pc = 0x4641;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4641: L_4641: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(955);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x4642;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4642: L_4642: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(955);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x4643;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4643: L_4643: {
        // LD (HL),0x01
        GBRT_COUNT_NATIVE(955);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x01);
        gb_tick(ctx, 1);
        ctx->pc = 0x4645;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4645: L_4645: {
        // RET
        GBRT_COUNT_NATIVE(955);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region pan_cycle: bank 0x0F, 27 instruction(s) in 2 routine(s):
//   pan_cycle_step               0x4646-0x465E  reconstructed
//   pan_commands                 0x465F-0x466D  reconstructed
// ---------------------------------------------------------------------------
void func_0f_4646(gb_context* ctx) { pan_cycle(ctx); }
static void pan_cycle(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4646: L_4646: {
        // LD L,0x2D
        GBRT_COUNT_NATIVE(956);
        ctx->l = 0x2D;
        ctx->pc = 0x4648;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4648: L_4648: {
        // DEC (HL)
        GBRT_COUNT_NATIVE(956);
        u16 addr = ctx->hl;
        u8 v = gb_dec8(ctx, gb_timed_read8(ctx, addr, 7));
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x4649;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4649: L_4649: {
        // RET NZ
        GBRT_COUNT_NATIVE(956);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x464A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x464A: L_464A: {
        // DEC L
        GBRT_COUNT_NATIVE(956);
        ctx->l = gb_dec8(ctx, ctx->l);
        ctx->pc = 0x464B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x464B: L_464B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(956);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x464C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x464C: L_464C: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(956);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x464D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x464D: L_464D: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(956);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x464E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x464E: L_464E: {
        // INC (HL)
        GBRT_COUNT_NATIVE(956);
        u16 addr = ctx->hl;
        u8 v = gb_inc8(ctx, gb_timed_read8(ctx, addr, 7));
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x464F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x464F: L_464F: {
        // AND A
        GBRT_COUNT_NATIVE(956);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4650;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4650: L_4650: {
        // JR Z,13
        GBRT_COUNT_NATIVE(956);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x465F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[957] && gb_rom_bank_of(ctx, 0x465F) == 0x0F) goto L_465F;
            return;
        }
        gbrt_timed_jump(ctx, 0x4652, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4652: L_4652: {
        // DEC A
        GBRT_COUNT_NATIVE(956);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x4653;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4653: L_4653: {
        // JR Z,15
        GBRT_COUNT_NATIVE(956);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4664, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[957] && gb_rom_bank_of(ctx, 0x4664) == 0x0F) goto L_4664;
            return;
        }
        gbrt_timed_jump(ctx, 0x4655, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4655: L_4655: {
        // DEC A
        GBRT_COUNT_NATIVE(956);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x4656;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4656: L_4656: {
        // JR Z,7
        GBRT_COUNT_NATIVE(956);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x465F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[957] && gb_rom_bank_of(ctx, 0x465F) == 0x0F) goto L_465F;
            return;
        }
        gbrt_timed_jump(ctx, 0x4658, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4658: L_4658: {
        // DEC A
        GBRT_COUNT_NATIVE(956);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x4659;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4659: L_4659: {
        // JR Z,14
        GBRT_COUNT_NATIVE(956);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4669, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[957] && gb_rom_bank_of(ctx, 0x4669) == 0x0F) goto L_4669;
            return;
        }
        gbrt_timed_jump(ctx, 0x465B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x465B: L_465B: {
        // LD (HL),0x01
        GBRT_COUNT_NATIVE(956);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x01);
        gb_tick(ctx, 1);
        ctx->pc = 0x465D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x465D: L_465D: {
        // JR 0
        GBRT_COUNT_NATIVE(956);
        gbrt_timed_jump(ctx, 0x465F, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[957] && gb_rom_bank_of(ctx, 0x465F) == 0x0F) goto L_465F;
        return;
    }
    case 0x465F: L_465F: {
        // LD L,0x38
        GBRT_COUNT_NATIVE(957);
        ctx->l = 0x38;
        ctx->pc = 0x4661;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4661: L_4661: {
        // LD (HL),0x11
        GBRT_COUNT_NATIVE(957);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x11);
        gb_tick(ctx, 1);
        ctx->pc = 0x4663;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4663: L_4663: {
        // RET
        GBRT_COUNT_NATIVE(957);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4664: L_4664: {
        // LD L,0x38
        GBRT_COUNT_NATIVE(957);
        ctx->l = 0x38;
        ctx->pc = 0x4666;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4666: L_4666: {
        // LD (HL),0x01
        GBRT_COUNT_NATIVE(957);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x01);
        gb_tick(ctx, 1);
        ctx->pc = 0x4668;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4668: L_4668: {
        // RET
        GBRT_COUNT_NATIVE(957);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4669: L_4669: {
        // LD L,0x38
        GBRT_COUNT_NATIVE(957);
        ctx->l = 0x38;
        ctx->pc = 0x466B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x466B: L_466B: {
        // LD (HL),0x10
        GBRT_COUNT_NATIVE(957);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x10);
        gb_tick(ctx, 1);
        ctx->pc = 0x466D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x466D: L_466D: {
        // RET
        GBRT_COUNT_NATIVE(957);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_0f_465f(gb_context* ctx) { pan_cycle(ctx); }
void func_0f_4664(gb_context* ctx) { pan_cycle(ctx); }
void func_0f_4669(gb_context* ctx) { pan_cycle(ctx); }

// ---------------------------------------------------------------------------
// Region wave_pattern_command: bank 0x0F, 78 instruction(s) in 1 routine(s):
//   wave_pattern_command         0x471D-0x4779  reconstructed
// ---------------------------------------------------------------------------
void func_0f_471d(gb_context* ctx) { wave_pattern_command(ctx); }
static void wave_pattern_command(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x471D: L_471D: {
        // LD A,H
        GBRT_COUNT_NATIVE(958);
        ctx->a = ctx->h;
        ctx->pc = 0x471E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x471E: L_471E: {
        // CP 0xDE
        GBRT_COUNT_NATIVE(958);
        gb_cp8(ctx, 0xDE);
        ctx->pc = 0x4720;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4720: L_4720: {
        // JR NZ,16
        GBRT_COUNT_NATIVE(958);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4732, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[958] && gb_rom_bank_of(ctx, 0x4732) == 0x0F) goto L_4732;
            return;
        }
        gbrt_timed_jump(ctx, 0x4722, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4722: L_4722: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(958);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x4723;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4723: L_4723: {
        // LD (0xDC4C),A
        GBRT_COUNT_NATIVE(958);
        gb_timed_fast_write8(ctx, 0xDC4C, ctx->a, 16);
        ctx->pc = 0x4726;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4726: L_4726: {
        // INC DE
        GBRT_COUNT_NATIVE(958);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4727;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4727: L_4727: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(958);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x4728;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4728: L_4728: {
        // LD (0xDC4D),A
        GBRT_COUNT_NATIVE(958);
        gb_timed_fast_write8(ctx, 0xDC4D, ctx->a, 16);
        ctx->pc = 0x472B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x472B: L_472B: {
        // LD A,(0xDF27)
        GBRT_COUNT_NATIVE(958);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF27, 16);
        ctx->pc = 0x472E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x472E: L_472E: {
        // AND A
        GBRT_COUNT_NATIVE(958);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x472F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x472F: L_472F: {
        // JR NZ,71
        GBRT_COUNT_NATIVE(958);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4778, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[958] && gb_rom_bank_of(ctx, 0x4778) == 0x0F) goto L_4778;
            return;
        }
        gbrt_timed_jump(ctx, 0x4731, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4731: L_4731: {
        // DEC DE
        GBRT_COUNT_NATIVE(958);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x4732;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4732: L_4732: {
        // PUSH HL
        GBRT_COUNT_NATIVE(958);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x4733;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4733: L_4733: {
        // XOR A
        GBRT_COUNT_NATIVE(958);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4734;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4734: L_4734: {
        // LDH (0xFF1A),A
        GBRT_COUNT_NATIVE(958);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF1A, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4736;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4736: L_4736: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(958);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x4737;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4737: L_4737: {
        // LD L,A
        GBRT_COUNT_NATIVE(958);
        ctx->l = ctx->a;
        ctx->pc = 0x4738;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4738: L_4738: {
        // INC DE
        GBRT_COUNT_NATIVE(958);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4739;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4739: L_4739: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(958);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x473A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x473A: L_473A: {
        // LD H,A
        GBRT_COUNT_NATIVE(958);
        ctx->h = ctx->a;
        ctx->pc = 0x473B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x473B: L_473B: {
        // INC DE
        GBRT_COUNT_NATIVE(958);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x473C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x473C: L_473C: {
        // LD C,0x30
        GBRT_COUNT_NATIVE(958);
        ctx->c = 0x30;
        ctx->pc = 0x473E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x473E: L_473E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(958);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x473F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x473F: L_473F: {
        // LD (C),A
        GBRT_COUNT_NATIVE(958);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4740;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4740: L_4740: {
        // INC C
        GBRT_COUNT_NATIVE(958);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x4741;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4741: L_4741: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(958);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4742;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4742: L_4742: {
        // LD (C),A
        GBRT_COUNT_NATIVE(958);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4743;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4743: L_4743: {
        // INC C
        GBRT_COUNT_NATIVE(958);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x4744;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4744: L_4744: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(958);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4745;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4745: L_4745: {
        // LD (C),A
        GBRT_COUNT_NATIVE(958);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4746;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4746: L_4746: {
        // INC C
        GBRT_COUNT_NATIVE(958);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x4747;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4747: L_4747: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(958);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4748;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4748: L_4748: {
        // LD (C),A
        GBRT_COUNT_NATIVE(958);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4749;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4749: L_4749: {
        // INC C
        GBRT_COUNT_NATIVE(958);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x474A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x474A: L_474A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(958);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x474B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x474B: L_474B: {
        // LD (C),A
        GBRT_COUNT_NATIVE(958);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x474C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x474C: L_474C: {
        // INC C
        GBRT_COUNT_NATIVE(958);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x474D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x474D: L_474D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(958);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x474E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x474E: L_474E: {
        // LD (C),A
        GBRT_COUNT_NATIVE(958);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x474F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x474F: L_474F: {
        // INC C
        GBRT_COUNT_NATIVE(958);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x4750;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4750: L_4750: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(958);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4751;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4751: L_4751: {
        // LD (C),A
        GBRT_COUNT_NATIVE(958);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4752;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4752: L_4752: {
        // INC C
        GBRT_COUNT_NATIVE(958);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x4753;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4753: L_4753: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(958);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4754;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4754: L_4754: {
        // LD (C),A
        GBRT_COUNT_NATIVE(958);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4755;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4755: L_4755: {
        // INC C
        GBRT_COUNT_NATIVE(958);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x4756;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4756: L_4756: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(958);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4757;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4757: L_4757: {
        // LD (C),A
        GBRT_COUNT_NATIVE(958);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4758;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4758: L_4758: {
        // INC C
        GBRT_COUNT_NATIVE(958);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x4759;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4759: L_4759: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(958);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x475A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x475A: L_475A: {
        // LD (C),A
        GBRT_COUNT_NATIVE(958);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x475B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x475B: L_475B: {
        // INC C
        GBRT_COUNT_NATIVE(958);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x475C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x475C: L_475C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(958);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x475D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x475D: L_475D: {
        // LD (C),A
        GBRT_COUNT_NATIVE(958);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x475E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x475E: L_475E: {
        // INC C
        GBRT_COUNT_NATIVE(958);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x475F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x475F: L_475F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(958);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4760;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4760: L_4760: {
        // LD (C),A
        GBRT_COUNT_NATIVE(958);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4761;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4761: L_4761: {
        // INC C
        GBRT_COUNT_NATIVE(958);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x4762;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4762: L_4762: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(958);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4763;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4763: L_4763: {
        // LD (C),A
        GBRT_COUNT_NATIVE(958);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4764;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4764: L_4764: {
        // INC C
        GBRT_COUNT_NATIVE(958);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x4765;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4765: L_4765: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(958);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4766;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4766: L_4766: {
        // LD (C),A
        GBRT_COUNT_NATIVE(958);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4767;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4767: L_4767: {
        // INC C
        GBRT_COUNT_NATIVE(958);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x4768;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4768: L_4768: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(958);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4769;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4769: L_4769: {
        // LD (C),A
        GBRT_COUNT_NATIVE(958);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x476A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x476A: L_476A: {
        // INC C
        GBRT_COUNT_NATIVE(958);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x476B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x476B: L_476B: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(958);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x476C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x476C: L_476C: {
        // LD (C),A
        GBRT_COUNT_NATIVE(958);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x476D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x476D: L_476D: {
        // POP HL
        GBRT_COUNT_NATIVE(958);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x476E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x476E: L_476E: {
        // LD L,0x07
        GBRT_COUNT_NATIVE(958);
        ctx->l = 0x07;
        ctx->pc = 0x4770;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4770: L_4770: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(958);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4771;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4771: L_4771: {
        // OR 0x80
        GBRT_COUNT_NATIVE(958);
        gb_or8(ctx, 0x80);
        ctx->pc = 0x4773;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4773: L_4773: {
        // LDH (0xFF1A),A
        GBRT_COUNT_NATIVE(958);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF1A, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4775;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4775: L_4775: {
        // LDH (0xFF1E),A
        GBRT_COUNT_NATIVE(958);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF1E, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4777;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4777: L_4777: {
        // RET
        GBRT_COUNT_NATIVE(958);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4778: L_4778: {
        // INC DE
        GBRT_COUNT_NATIVE(958);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4779;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4779: L_4779: {
        // RET
        GBRT_COUNT_NATIVE(958);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_0f_4732(gb_context* ctx) { wave_pattern_command(ctx); }
void func_0f_4778(gb_context* ctx) { wave_pattern_command(ctx); }

// ---------------------------------------------------------------------------
// Region volume_step: bank 0x0F, 58 instruction(s) in 1 routine(s):
//   volume_step                  0x48A2-0x48EF  reconstructed
// ---------------------------------------------------------------------------
void func_0f_48a2(gb_context* ctx) { volume_step(ctx); }
static void volume_step(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x48A2: L_48A2: {
        // LD A,H
        GBRT_COUNT_NATIVE(959);
        ctx->a = ctx->h;
        ctx->pc = 0x48A3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48A3: L_48A3: {
        // CP 0xDE
        GBRT_COUNT_NATIVE(959);
        gb_cp8(ctx, 0xDE);
        ctx->pc = 0x48A5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48A5: L_48A5: {
        // JR NC,16
        GBRT_COUNT_NATIVE(959);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x48B7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[959] && gb_rom_bank_of(ctx, 0x48B7) == 0x0F) goto L_48B7;
            return;
        }
        gbrt_timed_jump(ctx, 0x48A7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48A7: L_48A7: {
        // LD L,0x2A
        GBRT_COUNT_NATIVE(959);
        ctx->l = 0x2A;
        ctx->pc = 0x48A9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48A9: L_48A9: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(959);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x48AA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48AA: L_48AA: {
        // AND A
        GBRT_COUNT_NATIVE(959);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x48AB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48AB: L_48AB: {
        // RET Z
        GBRT_COUNT_NATIVE(959);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x48AC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48AC: L_48AC: {
        // DEC (HL)
        GBRT_COUNT_NATIVE(959);
        u16 addr = ctx->hl;
        u8 v = gb_dec8(ctx, gb_timed_read8(ctx, addr, 7));
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x48AD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48AD: L_48AD: {
        // RET NZ
        GBRT_COUNT_NATIVE(959);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x48AE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48AE: L_48AE: {
        // LD L,0x2B
        GBRT_COUNT_NATIVE(959);
        ctx->l = 0x2B;
        ctx->pc = 0x48B0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48B0: L_48B0: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(959);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x48B1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48B1: L_48B1: {
        // LD L,0x32
        GBRT_COUNT_NATIVE(959);
        ctx->l = 0x32;
        ctx->pc = 0x48B3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48B3: L_48B3: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(959);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x48B4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48B4: L_48B4: {
        // LD (HL),0x01
        GBRT_COUNT_NATIVE(959);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x01);
        gb_tick(ctx, 1);
        ctx->pc = 0x48B6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48B6: L_48B6: {
        // RET
        GBRT_COUNT_NATIVE(959);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x48B7: L_48B7: {
        // LD L,0x11
        GBRT_COUNT_NATIVE(959);
        ctx->l = 0x11;
        ctx->pc = 0x48B9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48B9: L_48B9: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(959);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x48BA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48BA: L_48BA: {
        // AND A
        GBRT_COUNT_NATIVE(959);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x48BB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48BB: L_48BB: {
        // JR Z,23
        GBRT_COUNT_NATIVE(959);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x48D4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[959] && gb_rom_bank_of(ctx, 0x48D4) == 0x0F) goto L_48D4;
            return;
        }
        gbrt_timed_jump(ctx, 0x48BD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48BD: L_48BD: {
        // LD L,0x18
        GBRT_COUNT_NATIVE(959);
        ctx->l = 0x18;
        ctx->pc = 0x48BF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48BF: L_48BF: {
        // DEC (HL)
        GBRT_COUNT_NATIVE(959);
        u16 addr = ctx->hl;
        u8 v = gb_dec8(ctx, gb_timed_read8(ctx, addr, 7));
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x48C0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48C0: L_48C0: {
        // RET NZ
        GBRT_COUNT_NATIVE(959);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x48C1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48C1: L_48C1: {
        // INC L
        GBRT_COUNT_NATIVE(959);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x48C2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48C2: L_48C2: {
        // LD A,(HL-)
        GBRT_COUNT_NATIVE(959);
        ctx->a = gbrt_timed_hl_read_auto(ctx, -1);
        ctx->pc = 0x48C3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48C3: L_48C3: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(959);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x48C4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48C4: L_48C4: {
        // LD L,0x11
        GBRT_COUNT_NATIVE(959);
        ctx->l = 0x11;
        ctx->pc = 0x48C6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48C6: L_48C6: {
        // DEC (HL)
        GBRT_COUNT_NATIVE(959);
        u16 addr = ctx->hl;
        u8 v = gb_dec8(ctx, gb_timed_read8(ctx, addr, 7));
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x48C7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48C7: L_48C7: {
        // INC L
        GBRT_COUNT_NATIVE(959);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x48C8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48C8: L_48C8: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(959);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x48C9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48C9: L_48C9: {
        // LD L,0x08
        GBRT_COUNT_NATIVE(959);
        ctx->l = 0x08;
        ctx->pc = 0x48CB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48CB: L_48CB: {
        // ADD A,(HL)
        GBRT_COUNT_NATIVE(959);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_add8(ctx, v);
        ctx->pc = 0x48CC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48CC: L_48CC: {
        // CP 0x0F
        GBRT_COUNT_NATIVE(959);
        gb_cp8(ctx, 0x0F);
        ctx->pc = 0x48CE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48CE: L_48CE: {
        // JR C,2
        GBRT_COUNT_NATIVE(959);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x48D2, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[959] && gb_rom_bank_of(ctx, 0x48D2) == 0x0F) goto L_48D2;
            return;
        }
        gbrt_timed_jump(ctx, 0x48D0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48D0: L_48D0: {
        // LD A,0x0F
        GBRT_COUNT_NATIVE(959);
        ctx->a = 0x0F;
        ctx->pc = 0x48D2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48D2: L_48D2: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(959);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x48D3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48D3: L_48D3: {
        // RET
        GBRT_COUNT_NATIVE(959);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x48D4: L_48D4: {
        // LD L,0x14
        GBRT_COUNT_NATIVE(959);
        ctx->l = 0x14;
        ctx->pc = 0x48D6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48D6: L_48D6: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(959);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x48D7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48D7: L_48D7: {
        // AND A
        GBRT_COUNT_NATIVE(959);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x48D8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48D8: L_48D8: {
        // RET Z
        GBRT_COUNT_NATIVE(959);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x48D9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48D9: L_48D9: {
        // LD L,0x1A
        GBRT_COUNT_NATIVE(959);
        ctx->l = 0x1A;
        ctx->pc = 0x48DB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48DB: L_48DB: {
        // DEC (HL)
        GBRT_COUNT_NATIVE(959);
        u16 addr = ctx->hl;
        u8 v = gb_dec8(ctx, gb_timed_read8(ctx, addr, 7));
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x48DC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48DC: L_48DC: {
        // RET NZ
        GBRT_COUNT_NATIVE(959);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x48DD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48DD: L_48DD: {
        // INC L
        GBRT_COUNT_NATIVE(959);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x48DE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48DE: L_48DE: {
        // LD A,(HL-)
        GBRT_COUNT_NATIVE(959);
        ctx->a = gbrt_timed_hl_read_auto(ctx, -1);
        ctx->pc = 0x48DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48DF: L_48DF: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(959);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x48E0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48E0: L_48E0: {
        // LD L,0x14
        GBRT_COUNT_NATIVE(959);
        ctx->l = 0x14;
        ctx->pc = 0x48E2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48E2: L_48E2: {
        // DEC (HL)
        GBRT_COUNT_NATIVE(959);
        u16 addr = ctx->hl;
        u8 v = gb_dec8(ctx, gb_timed_read8(ctx, addr, 7));
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x48E3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48E3: L_48E3: {
        // INC L
        GBRT_COUNT_NATIVE(959);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x48E4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48E4: L_48E4: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(959);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x48E5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48E5: L_48E5: {
        // LD C,A
        GBRT_COUNT_NATIVE(959);
        ctx->c = ctx->a;
        ctx->pc = 0x48E6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48E6: L_48E6: {
        // LD L,0x08
        GBRT_COUNT_NATIVE(959);
        ctx->l = 0x08;
        ctx->pc = 0x48E8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48E8: L_48E8: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(959);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x48E9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48E9: L_48E9: {
        // SUB C
        GBRT_COUNT_NATIVE(959);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x48EA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48EA: L_48EA: {
        // JR NC,2
        GBRT_COUNT_NATIVE(959);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x48EE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[959] && gb_rom_bank_of(ctx, 0x48EE) == 0x0F) goto L_48EE;
            return;
        }
        gbrt_timed_jump(ctx, 0x48EC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48EC: L_48EC: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(959);
        ctx->a = 0x00;
        ctx->pc = 0x48EE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48EE: L_48EE: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(959);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x48EF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48EF: L_48EF: {
        // RET
        GBRT_COUNT_NATIVE(959);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_0f_48b7(gb_context* ctx) { volume_step(ctx); }
void func_0f_48d2(gb_context* ctx) { volume_step(ctx); }
void func_0f_48d4(gb_context* ctx) { volume_step(ctx); }
void func_0f_48ee(gb_context* ctx) { volume_step(ctx); }

// ---------------------------------------------------------------------------
// Region sequence_reader: bank 0x0F, 299 instruction(s) in 13 routine(s):
//   sequence_reader              0x4289-0x4296  reconstructed
//   note_start                   0x4297-0x430B  reconstructed
//   loop_start_code              0x4316-0x4320  reconstructed
//   command_classify             0x4321-0x4347  reconstructed
//   note_length_code             0x434A-0x4351  reconstructed
//   wave_instrument_code         0x4352-0x437B  reconstructed
//   load_wave_instrument_from_bc 0x437C-0x43A2  reconstructed
//   note_offset_list_code        0x43A3-0x43C1  reconstructed
//   sub_sequence_start           0x43C2-0x43FE  reconstructed
//   sub_sequence_read            0x43FF-0x440D  reconstructed
//   vibrato_command              0x44DB-0x44EE  reconstructed
//   rest_command                 0x44F6-0x4508  reconstructed
//   tie_command                  0x4509-0x4528  reconstructed
// ---------------------------------------------------------------------------
void func_0f_4289(gb_context* ctx) { sequence_reader(ctx); }
static void sequence_reader(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4289: L_4289: {
        // LD A,(0xDC45)
        GBRT_COUNT_NATIVE(960);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC45, 16);
        ctx->pc = 0x428C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x428C: L_428C: {
        // AND A
        GBRT_COUNT_NATIVE(960);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x428D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x428D: L_428D: {
        // JP NZ,0x43FF
        GBRT_COUNT_NATIVE(960);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x43FF, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[969] && gb_rom_bank_of(ctx, 0x43FF) == 0x0F) goto L_43FF;
            return;
        }
        gbrt_timed_jump(ctx, 0x4290, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4290: L_4290: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(960);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x4291;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4291: L_4291: {
        // INC DE
        GBRT_COUNT_NATIVE(960);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4292;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4292: L_4292: {
        // CP 0x60
        GBRT_COUNT_NATIVE(960);
        gb_cp8(ctx, 0x60);
        ctx->pc = 0x4294;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4294: L_4294: {
        // JP NC,0x4321
        GBRT_COUNT_NATIVE(960);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4321, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[963] && gb_rom_bank_of(ctx, 0x4321) == 0x0F) goto L_4321;
            return;
        }
        gbrt_timed_jump(ctx, 0x4297, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (off[961]) return;
        [[fallthrough]];
    }
    case 0x4297: L_4297: {
        // LD C,A
        GBRT_COUNT_NATIVE(961);
        ctx->c = ctx->a;
        ctx->pc = 0x4298;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4298: L_4298: {
        // LD L,0x04
        GBRT_COUNT_NATIVE(961);
        ctx->l = 0x04;
        ctx->pc = 0x429A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x429A: L_429A: {
        // BIT 5,(HL)
        GBRT_COUNT_NATIVE(961);
        gb_bit(ctx, 5, gb_timed_read8(ctx, ctx->hl, 11));
        ctx->pc = 0x429C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x429C: L_429C: {
        // JR Z,17
        GBRT_COUNT_NATIVE(961);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x42AF, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[961] && gb_rom_bank_of(ctx, 0x42AF) == 0x0F) goto L_42AF;
            return;
        }
        gbrt_timed_jump(ctx, 0x429E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x429E: L_429E: {
        // LD L,0x3D
        GBRT_COUNT_NATIVE(961);
        ctx->l = 0x3D;
        ctx->pc = 0x42A0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42A0: L_42A0: {
        // LD A,(HL-)
        GBRT_COUNT_NATIVE(961);
        ctx->a = gbrt_timed_hl_read_auto(ctx, -1);
        ctx->pc = 0x42A1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42A1: L_42A1: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(961);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x42A2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42A2: L_42A2: {
        // LD (HL),C
        GBRT_COUNT_NATIVE(961);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->c);
        gb_tick(ctx, 1);
        ctx->pc = 0x42A3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42A3: L_42A3: {
        // LD A,C
        GBRT_COUNT_NATIVE(961);
        ctx->a = ctx->c;
        ctx->pc = 0x42A4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42A4: L_42A4: {
        // PUSH AF
        GBRT_COUNT_NATIVE(961);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x42A5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42A5: L_42A5: {
        // LD L,0x3E
        GBRT_COUNT_NATIVE(961);
        ctx->l = 0x3E;
        ctx->pc = 0x42A7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42A7: L_42A7: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(961);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x42A8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42A8: L_42A8: {
        // LD C,A
        GBRT_COUNT_NATIVE(961);
        ctx->c = ctx->a;
        ctx->pc = 0x42A9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42A9: L_42A9: {
        // LD B,(HL)
        GBRT_COUNT_NATIVE(961);
        gb_tick(ctx, 7);
        ctx->b = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x42AA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42AA: L_42AA: {
        // LD A,B
        GBRT_COUNT_NATIVE(961);
        ctx->a = ctx->b;
        ctx->pc = 0x42AB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42AB: L_42AB: {
        // CALL 0x4348
        GBRT_COUNT_NATIVE(961);
        gbrt_timed_call(ctx, 0x4348, 0x42AE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[974] && gb_rom_bank_of(ctx, 0x4348) == 0x0F) return func_0f_4348(ctx);
        return;
    }
    case 0x42AE: L_42AE: {
        // POP AF
        GBRT_COUNT_NATIVE(961);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x42AF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42AF: L_42AF: {
        // LD L,0x02
        GBRT_COUNT_NATIVE(961);
        ctx->l = 0x02;
        ctx->pc = 0x42B1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42B1: L_42B1: {
        // LD (HL),E
        GBRT_COUNT_NATIVE(961);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->e);
        gb_tick(ctx, 1);
        ctx->pc = 0x42B2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42B2: L_42B2: {
        // INC L
        GBRT_COUNT_NATIVE(961);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x42B3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42B3: L_42B3: {
        // LD (HL),D
        GBRT_COUNT_NATIVE(961);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->d);
        gb_tick(ctx, 1);
        ctx->pc = 0x42B4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42B4: L_42B4: {
        // LD L,0x0C
        GBRT_COUNT_NATIVE(961);
        ctx->l = 0x0C;
        ctx->pc = 0x42B6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42B6: L_42B6: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(961);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x42B7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42B7: L_42B7: {
        // LD L,0x1F
        GBRT_COUNT_NATIVE(961);
        ctx->l = 0x1F;
        ctx->pc = 0x42B9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42B9: L_42B9: {
        // LD (HL),0x00
        GBRT_COUNT_NATIVE(961);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x00);
        gb_tick(ctx, 1);
        ctx->pc = 0x42BB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42BB: L_42BB: {
        // LD L,0x09
        GBRT_COUNT_NATIVE(961);
        ctx->l = 0x09;
        ctx->pc = 0x42BD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42BD: L_42BD: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(961);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x42BE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42BE: L_42BE: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(961);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x42BF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42BF: L_42BF: {
        // XOR A
        GBRT_COUNT_NATIVE(961);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x42C0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42C0: L_42C0: {
        // LD L,0x26
        GBRT_COUNT_NATIVE(961);
        ctx->l = 0x26;
        ctx->pc = 0x42C2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42C2: L_42C2: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(961);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x42C3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42C3: L_42C3: {
        // LD L,0x25
        GBRT_COUNT_NATIVE(961);
        ctx->l = 0x25;
        ctx->pc = 0x42C5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42C5: L_42C5: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(961);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x42C6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42C6: L_42C6: {
        // LD L,0x24
        GBRT_COUNT_NATIVE(961);
        ctx->l = 0x24;
        ctx->pc = 0x42C8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42C8: L_42C8: {
        // LD A,(HL-)
        GBRT_COUNT_NATIVE(961);
        ctx->a = gbrt_timed_hl_read_auto(ctx, -1);
        ctx->pc = 0x42C9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42C9: L_42C9: {
        // SRL A
        GBRT_COUNT_NATIVE(961);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x42CB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42CB: L_42CB: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(961);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x42CC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42CC: L_42CC: {
        // LD L,0x20
        GBRT_COUNT_NATIVE(961);
        ctx->l = 0x20;
        ctx->pc = 0x42CE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42CE: L_42CE: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(961);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x42CF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42CF: L_42CF: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(961);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x42D0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42D0: L_42D0: {
        // LD L,0x04
        GBRT_COUNT_NATIVE(961);
        ctx->l = 0x04;
        ctx->pc = 0x42D2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42D2: L_42D2: {
        // RES 4,(HL)
        GBRT_COUNT_NATIVE(961);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v &= static_cast<u8>(~0x10);
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x42D4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42D4: L_42D4: {
        // BIT 1,(HL)
        GBRT_COUNT_NATIVE(961);
        gb_bit(ctx, 1, gb_timed_read8(ctx, ctx->hl, 11));
        ctx->pc = 0x42D6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42D6: L_42D6: {
        // JR Z,9
        GBRT_COUNT_NATIVE(961);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x42E1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[961] && gb_rom_bank_of(ctx, 0x42E1) == 0x0F) goto L_42E1;
            return;
        }
        gbrt_timed_jump(ctx, 0x42D8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42D8: L_42D8: {
        // RES 2,(HL)
        GBRT_COUNT_NATIVE(961);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v &= static_cast<u8>(~0x04);
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x42DA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42DA: L_42DA: {
        // LD L,0x17
        GBRT_COUNT_NATIVE(961);
        ctx->l = 0x17;
        ctx->pc = 0x42DC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42DC: L_42DC: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(961);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x42DD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42DD: L_42DD: {
        // LD L,0x1A
        GBRT_COUNT_NATIVE(961);
        ctx->l = 0x1A;
        ctx->pc = 0x42DF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42DF: L_42DF: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(961);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x42E0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42E0: L_42E0: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(961);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x42E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42E1: L_42E1: {
        // LD A,H
        GBRT_COUNT_NATIVE(961);
        ctx->a = ctx->h;
        ctx->pc = 0x42E2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42E2: L_42E2: {
        // CP 0xDE
        GBRT_COUNT_NATIVE(961);
        gb_cp8(ctx, 0xDE);
        ctx->pc = 0x42E4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42E4: L_42E4: {
        // JR C,25
        GBRT_COUNT_NATIVE(961);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x42FF, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[961] && gb_rom_bank_of(ctx, 0x42FF) == 0x0F) goto L_42FF;
            return;
        }
        gbrt_timed_jump(ctx, 0x42E6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42E6: L_42E6: {
        // LD L,0x10
        GBRT_COUNT_NATIVE(961);
        ctx->l = 0x10;
        ctx->pc = 0x42E8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42E8: L_42E8: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(961);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x42E9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42E9: L_42E9: {
        // LD B,A
        GBRT_COUNT_NATIVE(961);
        ctx->b = ctx->a;
        ctx->pc = 0x42EA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42EA: L_42EA: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(961);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x42EC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42EC: L_42EC: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(961);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x42ED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42ED: L_42ED: {
        // XOR B
        GBRT_COUNT_NATIVE(961);
        gb_xor8(ctx, ctx->b);
        ctx->pc = 0x42EE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42EE: L_42EE: {
        // SWAP A
        GBRT_COUNT_NATIVE(961);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x42F0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42F0: L_42F0: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(961);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x42F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42F1: L_42F1: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(961);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x42F2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42F2: L_42F2: {
        // LD B,A
        GBRT_COUNT_NATIVE(961);
        ctx->b = ctx->a;
        ctx->pc = 0x42F3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42F3: L_42F3: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(961);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x42F5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42F5: L_42F5: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(961);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x42F6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42F6: L_42F6: {
        // XOR B
        GBRT_COUNT_NATIVE(961);
        gb_xor8(ctx, ctx->b);
        ctx->pc = 0x42F7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42F7: L_42F7: {
        // SWAP A
        GBRT_COUNT_NATIVE(961);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x42F9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42F9: L_42F9: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(961);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x42FA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42FA: L_42FA: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(961);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x42FB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42FB: L_42FB: {
        // LD L,0x08
        GBRT_COUNT_NATIVE(961);
        ctx->l = 0x08;
        ctx->pc = 0x42FD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42FD: L_42FD: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(961);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x42FE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42FE: L_42FE: {
        // RET
        GBRT_COUNT_NATIVE(961);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x42FF: L_42FF: {
        // LD L,0x28
        GBRT_COUNT_NATIVE(961);
        ctx->l = 0x28;
        ctx->pc = 0x4301;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4301: L_4301: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(961);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4302;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4302: L_4302: {
        // LD L,0x32
        GBRT_COUNT_NATIVE(961);
        ctx->l = 0x32;
        ctx->pc = 0x4304;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4304: L_4304: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(961);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x4305;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4305: L_4305: {
        // LD (HL),0x01
        GBRT_COUNT_NATIVE(961);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x01);
        gb_tick(ctx, 1);
        ctx->pc = 0x4307;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4307: L_4307: {
        // LD L,0x29
        GBRT_COUNT_NATIVE(961);
        ctx->l = 0x29;
        ctx->pc = 0x4309;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4309: L_4309: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(961);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x430A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x430A: L_430A: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(961);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x430B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x430B: L_430B: {
        // RET
        GBRT_COUNT_NATIVE(961);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4316: L_4316: {
        // SUB 0xF0
        GBRT_COUNT_NATIVE(962);
        gb_sub8(ctx, 0xF0);
        ctx->pc = 0x4318;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4318: L_4318: {
        // LD L,0x39
        GBRT_COUNT_NATIVE(962);
        ctx->l = 0x39;
        ctx->pc = 0x431A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x431A: L_431A: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(962);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x431B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x431B: L_431B: {
        // LD (HL),E
        GBRT_COUNT_NATIVE(962);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->e);
        gb_tick(ctx, 1);
        ctx->pc = 0x431C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x431C: L_431C: {
        // INC L
        GBRT_COUNT_NATIVE(962);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x431D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x431D: L_431D: {
        // LD (HL),D
        GBRT_COUNT_NATIVE(962);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->d);
        gb_tick(ctx, 1);
        ctx->pc = 0x431E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x431E: L_431E: {
        // JP 0x4290
        GBRT_COUNT_NATIVE(962);
        gbrt_timed_jump(ctx, 0x4290, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[960] && gb_rom_bank_of(ctx, 0x4290) == 0x0F) goto L_4290;
        return;
    }
    case 0x4321: L_4321: {
        // CP 0xF2
        GBRT_COUNT_NATIVE(963);
        gb_cp8(ctx, 0xF2);
        ctx->pc = 0x4323;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4323: L_4323: {
        // JR NC,-15
        GBRT_COUNT_NATIVE(963);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4316, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[962] && gb_rom_bank_of(ctx, 0x4316) == 0x0F) goto L_4316;
            return;
        }
        gbrt_timed_jump(ctx, 0x4325, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4325: L_4325: {
        // CP 0xC2
        GBRT_COUNT_NATIVE(963);
        gb_cp8(ctx, 0xC2);
        ctx->pc = 0x4327;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4327: L_4327: {
        // JR NC,33
        GBRT_COUNT_NATIVE(963);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x434A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[964] && gb_rom_bank_of(ctx, 0x434A) == 0x0F) goto L_434A;
            return;
        }
        gbrt_timed_jump(ctx, 0x4329, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4329: L_4329: {
        // CP 0xB2
        GBRT_COUNT_NATIVE(963);
        gb_cp8(ctx, 0xB2);
        ctx->pc = 0x432B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x432B: L_432B: {
        // JR NC,37
        GBRT_COUNT_NATIVE(963);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4352, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[965] && gb_rom_bank_of(ctx, 0x4352) == 0x0F) goto L_4352;
            return;
        }
        gbrt_timed_jump(ctx, 0x432D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x432D: L_432D: {
        // CP 0x96
        GBRT_COUNT_NATIVE(963);
        gb_cp8(ctx, 0x96);
        ctx->pc = 0x432F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x432F: L_432F: {
        // JR NC,114
        GBRT_COUNT_NATIVE(963);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x43A3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[967] && gb_rom_bank_of(ctx, 0x43A3) == 0x0F) goto L_43A3;
            return;
        }
        gbrt_timed_jump(ctx, 0x4331, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4331: L_4331: {
        // CP 0x85
        GBRT_COUNT_NATIVE(963);
        gb_cp8(ctx, 0x85);
        ctx->pc = 0x4333;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4333: L_4333: {
        // JP NC,0x43C2
        GBRT_COUNT_NATIVE(963);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x43C2, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[968] && gb_rom_bank_of(ctx, 0x43C2) == 0x0F) goto L_43C2;
            return;
        }
        gbrt_timed_jump(ctx, 0x4336, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4336: L_4336: {
        // SUB 0x60
        GBRT_COUNT_NATIVE(963);
        gb_sub8(ctx, 0x60);
        ctx->pc = 0x4338;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4338: L_4338: {
        // ADD A,A
        GBRT_COUNT_NATIVE(963);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x4339;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4339: L_4339: {
        // LD C,A
        GBRT_COUNT_NATIVE(963);
        ctx->c = ctx->a;
        ctx->pc = 0x433A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x433A: L_433A: {
        // LD B,0x40
        GBRT_COUNT_NATIVE(963);
        ctx->b = 0x40;
        ctx->pc = 0x433C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x433C: L_433C: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(963);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x433D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x433D: L_433D: {
        // LD L,A
        GBRT_COUNT_NATIVE(963);
        ctx->l = ctx->a;
        ctx->pc = 0x433E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x433E: L_433E: {
        // INC C
        GBRT_COUNT_NATIVE(963);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x433F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x433F: L_433F: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(963);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x4340;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4340: L_4340: {
        // LD B,A
        GBRT_COUNT_NATIVE(963);
        ctx->b = ctx->a;
        ctx->pc = 0x4341;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4341: L_4341: {
        // LD C,L
        GBRT_COUNT_NATIVE(963);
        ctx->c = ctx->l;
        ctx->pc = 0x4342;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4342: L_4342: {
        // CALL 0x4348
        GBRT_COUNT_NATIVE(963);
        gbrt_timed_call(ctx, 0x4348, 0x4345);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[974] && gb_rom_bank_of(ctx, 0x4348) == 0x0F) return func_0f_4348(ctx);
        return;
    }
    case 0x4345: L_4345: {
        // JP 0x4289
        GBRT_COUNT_NATIVE(963);
        gbrt_timed_jump(ctx, 0x4289, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[960] && gb_rom_bank_of(ctx, 0x4289) == 0x0F) goto L_4289;
        return;
    }
    case 0x434A: L_434A: {
        // SUB 0xC1
        GBRT_COUNT_NATIVE(964);
        gb_sub8(ctx, 0xC1);
        ctx->pc = 0x434C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x434C: L_434C: {
        // LD L,0x09
        GBRT_COUNT_NATIVE(964);
        ctx->l = 0x09;
        ctx->pc = 0x434E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x434E: L_434E: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(964);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x434F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x434F: L_434F: {
        // JP 0x4289
        GBRT_COUNT_NATIVE(964);
        gbrt_timed_jump(ctx, 0x4289, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[960] && gb_rom_bank_of(ctx, 0x4289) == 0x0F) goto L_4289;
        return;
    }
    case 0x4352: L_4352: {
        // SUB 0xB2
        GBRT_COUNT_NATIVE(965);
        gb_sub8(ctx, 0xB2);
        ctx->pc = 0x4354;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4354: L_4354: {
        // LD L,0x16
        GBRT_COUNT_NATIVE(965);
        ctx->l = 0x16;
        ctx->pc = 0x4356;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4356: L_4356: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(965);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4357;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4357: L_4357: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(965);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x4358;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4358: L_4358: {
        // INC DE
        GBRT_COUNT_NATIVE(965);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4359;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4359: L_4359: {
        // LD L,0x10
        GBRT_COUNT_NATIVE(965);
        ctx->l = 0x10;
        ctx->pc = 0x435B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x435B: L_435B: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(965);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x435C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x435C: L_435C: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(965);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x435D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x435D: L_435D: {
        // INC DE
        GBRT_COUNT_NATIVE(965);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x435E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x435E: L_435E: {
        // LD L,0x13
        GBRT_COUNT_NATIVE(965);
        ctx->l = 0x13;
        ctx->pc = 0x4360;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4360: L_4360: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(965);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4361;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4361: L_4361: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(965);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x4362;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4362: L_4362: {
        // INC DE
        GBRT_COUNT_NATIVE(965);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4363;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4363: L_4363: {
        // LD B,A
        GBRT_COUNT_NATIVE(965);
        ctx->b = ctx->a;
        ctx->pc = 0x4364;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4364: L_4364: {
        // SWAP A
        GBRT_COUNT_NATIVE(965);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x4366;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4366: L_4366: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(965);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x4368;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4368: L_4368: {
        // LD L,0x18
        GBRT_COUNT_NATIVE(965);
        ctx->l = 0x18;
        ctx->pc = 0x436A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x436A: L_436A: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(965);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x436B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x436B: L_436B: {
        // INC L
        GBRT_COUNT_NATIVE(965);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x436C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x436C: L_436C: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(965);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x436D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x436D: L_436D: {
        // LD A,B
        GBRT_COUNT_NATIVE(965);
        ctx->a = ctx->b;
        ctx->pc = 0x436E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x436E: L_436E: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(965);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x4370;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4370: L_4370: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(965);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x4371;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4371: L_4371: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(965);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4372;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4372: L_4372: {
        // LD L,0x17
        GBRT_COUNT_NATIVE(965);
        ctx->l = 0x17;
        ctx->pc = 0x4374;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4374: L_4374: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(965);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4375;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4375: L_4375: {
        // LD L,0x11
        GBRT_COUNT_NATIVE(965);
        ctx->l = 0x11;
        ctx->pc = 0x4377;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4377: L_4377: {
        // LD (HL),0x00
        GBRT_COUNT_NATIVE(965);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x00);
        gb_tick(ctx, 1);
        ctx->pc = 0x4379;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4379: L_4379: {
        // JP 0x4289
        GBRT_COUNT_NATIVE(965);
        gbrt_timed_jump(ctx, 0x4289, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[960] && gb_rom_bank_of(ctx, 0x4289) == 0x0F) goto L_4289;
        return;
    }
    case 0x437C: L_437C: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(966);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x437D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x437D: L_437D: {
        // LD L,0x16
        GBRT_COUNT_NATIVE(966);
        ctx->l = 0x16;
        ctx->pc = 0x437F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x437F: L_437F: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(966);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4380;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4380: L_4380: {
        // INC BC
        GBRT_COUNT_NATIVE(966);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x4381;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4381: L_4381: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(966);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x4382;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4382: L_4382: {
        // LD L,0x10
        GBRT_COUNT_NATIVE(966);
        ctx->l = 0x10;
        ctx->pc = 0x4384;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4384: L_4384: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(966);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4385;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4385: L_4385: {
        // INC BC
        GBRT_COUNT_NATIVE(966);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x4386;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4386: L_4386: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(966);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x4387;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4387: L_4387: {
        // LD L,0x13
        GBRT_COUNT_NATIVE(966);
        ctx->l = 0x13;
        ctx->pc = 0x4389;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4389: L_4389: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(966);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x438A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x438A: L_438A: {
        // INC BC
        GBRT_COUNT_NATIVE(966);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x438B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x438B: L_438B: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(966);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x438C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x438C: L_438C: {
        // SWAP A
        GBRT_COUNT_NATIVE(966);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x438E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x438E: L_438E: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(966);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x4390;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4390: L_4390: {
        // LD L,0x18
        GBRT_COUNT_NATIVE(966);
        ctx->l = 0x18;
        ctx->pc = 0x4392;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4392: L_4392: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(966);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4393;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4393: L_4393: {
        // INC L
        GBRT_COUNT_NATIVE(966);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x4394;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4394: L_4394: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(966);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4395;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4395: L_4395: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(966);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x4396;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4396: L_4396: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(966);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x4398;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4398: L_4398: {
        // INC L
        GBRT_COUNT_NATIVE(966);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x4399;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4399: L_4399: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(966);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x439A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x439A: L_439A: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(966);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x439B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x439B: L_439B: {
        // LD L,0x17
        GBRT_COUNT_NATIVE(966);
        ctx->l = 0x17;
        ctx->pc = 0x439D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x439D: L_439D: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(966);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x439E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x439E: L_439E: {
        // LD L,0x11
        GBRT_COUNT_NATIVE(966);
        ctx->l = 0x11;
        ctx->pc = 0x43A0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43A0: L_43A0: {
        // LD (HL),0x00
        GBRT_COUNT_NATIVE(966);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x00);
        gb_tick(ctx, 1);
        ctx->pc = 0x43A2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43A2: L_43A2: {
        // RET
        GBRT_COUNT_NATIVE(966);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x43A3: L_43A3: {
        // SUB 0x96
        GBRT_COUNT_NATIVE(967);
        gb_sub8(ctx, 0x96);
        ctx->pc = 0x43A5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43A5: L_43A5: {
        // ADD A,A
        GBRT_COUNT_NATIVE(967);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x43A6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43A6: L_43A6: {
        // PUSH HL
        GBRT_COUNT_NATIVE(967);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x43A7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43A7: L_43A7: {
        // LD HL,0xDC4A
        GBRT_COUNT_NATIVE(967);
        ctx->hl = 0xDC4A;
        ctx->pc = 0x43AA;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43AA: L_43AA: {
        // ADD A,(HL)
        GBRT_COUNT_NATIVE(967);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_add8(ctx, v);
        ctx->pc = 0x43AB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43AB: L_43AB: {
        // LD C,A
        GBRT_COUNT_NATIVE(967);
        ctx->c = ctx->a;
        ctx->pc = 0x43AC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43AC: L_43AC: {
        // INC HL
        GBRT_COUNT_NATIVE(967);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x43AD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43AD: L_43AD: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(967);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x43AE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43AE: L_43AE: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(967);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x43B0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43B0: L_43B0: {
        // LD B,A
        GBRT_COUNT_NATIVE(967);
        ctx->b = ctx->a;
        ctx->pc = 0x43B1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43B1: L_43B1: {
        // POP HL
        GBRT_COUNT_NATIVE(967);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x43B2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43B2: L_43B2: {
        // LD L,0x1D
        GBRT_COUNT_NATIVE(967);
        ctx->l = 0x1D;
        ctx->pc = 0x43B4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43B4: L_43B4: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(967);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x43B5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43B5: L_43B5: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(967);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x43B6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43B6: L_43B6: {
        // INC BC
        GBRT_COUNT_NATIVE(967);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x43B7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43B7: L_43B7: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(967);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x43B8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43B8: L_43B8: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(967);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x43B9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43B9: L_43B9: {
        // LD (HL),0x00
        GBRT_COUNT_NATIVE(967);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x00);
        gb_tick(ctx, 1);
        ctx->pc = 0x43BB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43BB: L_43BB: {
        // LD L,0x04
        GBRT_COUNT_NATIVE(967);
        ctx->l = 0x04;
        ctx->pc = 0x43BD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43BD: L_43BD: {
        // SET 0,(HL)
        GBRT_COUNT_NATIVE(967);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v |= 0x01;
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x43BF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43BF: L_43BF: {
        // JP 0x4289
        GBRT_COUNT_NATIVE(967);
        gbrt_timed_jump(ctx, 0x4289, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[960] && gb_rom_bank_of(ctx, 0x4289) == 0x0F) goto L_4289;
        return;
    }
    case 0x43C2: L_43C2: {
        // PUSH DE
        GBRT_COUNT_NATIVE(968);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x43C3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43C3: L_43C3: {
        // LD B,A
        GBRT_COUNT_NATIVE(968);
        ctx->b = ctx->a;
        ctx->pc = 0x43C4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43C4: L_43C4: {
        // LD L,0x04
        GBRT_COUNT_NATIVE(968);
        ctx->l = 0x04;
        ctx->pc = 0x43C6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43C6: L_43C6: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(968);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x43C7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43C7: L_43C7: {
        // AND 0xFE
        GBRT_COUNT_NATIVE(968);
        gb_and8(ctx, 0xFE);
        ctx->pc = 0x43C9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43C9: L_43C9: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(968);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x43CA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43CA: L_43CA: {
        // XOR A
        GBRT_COUNT_NATIVE(968);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x43CB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43CB: L_43CB: {
        // LD L,0x0B
        GBRT_COUNT_NATIVE(968);
        ctx->l = 0x0B;
        ctx->pc = 0x43CD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43CD: L_43CD: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(968);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x43CE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43CE: L_43CE: {
        // LD L,0x0E
        GBRT_COUNT_NATIVE(968);
        ctx->l = 0x0E;
        ctx->pc = 0x43D0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43D0: L_43D0: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(968);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x43D1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43D1: L_43D1: {
        // LD A,H
        GBRT_COUNT_NATIVE(968);
        ctx->a = ctx->h;
        ctx->pc = 0x43D2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43D2: L_43D2: {
        // CP 0xDC
        GBRT_COUNT_NATIVE(968);
        gb_cp8(ctx, 0xDC);
        ctx->pc = 0x43D4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43D4: L_43D4: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(968);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x43DC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[968] && gb_rom_bank_of(ctx, 0x43DC) == 0x0F) goto L_43DC;
            return;
        }
        gbrt_timed_jump(ctx, 0x43D6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43D6: L_43D6: {
        // LD A,0x80
        GBRT_COUNT_NATIVE(968);
        ctx->a = 0x80;
        ctx->pc = 0x43D8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43D8: L_43D8: {
        // LDH (0xFF11),A
        GBRT_COUNT_NATIVE(968);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF11, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x43DA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43DA: L_43DA: {
        // JR 8
        GBRT_COUNT_NATIVE(968);
        gbrt_timed_jump(ctx, 0x43E4, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[968] && gb_rom_bank_of(ctx, 0x43E4) == 0x0F) goto L_43E4;
        return;
    }
    case 0x43DC: L_43DC: {
        // CP 0xDD
        GBRT_COUNT_NATIVE(968);
        gb_cp8(ctx, 0xDD);
        ctx->pc = 0x43DE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43DE: L_43DE: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(968);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x43E4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[968] && gb_rom_bank_of(ctx, 0x43E4) == 0x0F) goto L_43E4;
            return;
        }
        gbrt_timed_jump(ctx, 0x43E0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43E0: L_43E0: {
        // LD A,0x80
        GBRT_COUNT_NATIVE(968);
        ctx->a = 0x80;
        ctx->pc = 0x43E2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43E2: L_43E2: {
        // LDH (0xFF16),A
        GBRT_COUNT_NATIVE(968);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF16, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x43E4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43E4: L_43E4: {
        // LD A,B
        GBRT_COUNT_NATIVE(968);
        ctx->a = ctx->b;
        ctx->pc = 0x43E5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43E5: L_43E5: {
        // SUB 0x84
        GBRT_COUNT_NATIVE(968);
        gb_sub8(ctx, 0x84);
        ctx->pc = 0x43E7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43E7: L_43E7: {
        // ADD A,A
        GBRT_COUNT_NATIVE(968);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x43E8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43E8: L_43E8: {
        // PUSH HL
        GBRT_COUNT_NATIVE(968);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x43E9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43E9: L_43E9: {
        // LD HL,0xDC48
        GBRT_COUNT_NATIVE(968);
        ctx->hl = 0xDC48;
        ctx->pc = 0x43EC;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43EC: L_43EC: {
        // ADD A,(HL)
        GBRT_COUNT_NATIVE(968);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_add8(ctx, v);
        ctx->pc = 0x43ED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43ED: L_43ED: {
        // LD E,A
        GBRT_COUNT_NATIVE(968);
        ctx->e = ctx->a;
        ctx->pc = 0x43EE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43EE: L_43EE: {
        // INC HL
        GBRT_COUNT_NATIVE(968);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x43EF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43EF: L_43EF: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(968);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x43F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43F0: L_43F0: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(968);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x43F2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43F2: L_43F2: {
        // LD D,A
        GBRT_COUNT_NATIVE(968);
        ctx->d = ctx->a;
        ctx->pc = 0x43F3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43F3: L_43F3: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(968);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x43F4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43F4: L_43F4: {
        // LD L,A
        GBRT_COUNT_NATIVE(968);
        ctx->l = ctx->a;
        ctx->pc = 0x43F5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43F5: L_43F5: {
        // INC DE
        GBRT_COUNT_NATIVE(968);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x43F6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43F6: L_43F6: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(968);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x43F7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43F7: L_43F7: {
        // LD D,A
        GBRT_COUNT_NATIVE(968);
        ctx->d = ctx->a;
        ctx->pc = 0x43F8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43F8: L_43F8: {
        // LD E,L
        GBRT_COUNT_NATIVE(968);
        ctx->e = ctx->l;
        ctx->pc = 0x43F9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43F9: L_43F9: {
        // POP HL
        GBRT_COUNT_NATIVE(968);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x43FA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43FA: L_43FA: {
        // LD A,0xC9
        GBRT_COUNT_NATIVE(968);
        ctx->a = 0xC9;
        ctx->pc = 0x43FC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43FC: L_43FC: {
        // LD (0xDC45),A
        GBRT_COUNT_NATIVE(968);
        gb_timed_fast_write8(ctx, 0xDC45, ctx->a, 16);
        ctx->pc = 0x43FF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (off[969]) return;
        [[fallthrough]];
    }
    case 0x43FF: L_43FF: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(969);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x4400;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4400: L_4400: {
        // INC DE
        GBRT_COUNT_NATIVE(969);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4401;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4401: L_4401: {
        // CP 0x68
        GBRT_COUNT_NATIVE(969);
        gb_cp8(ctx, 0x68);
        ctx->pc = 0x4403;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4403: L_4403: {
        // JP NZ,0x4321
        GBRT_COUNT_NATIVE(969);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4321, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[963] && gb_rom_bank_of(ctx, 0x4321) == 0x0F) goto L_4321;
            return;
        }
        gbrt_timed_jump(ctx, 0x4406, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4406: L_4406: {
        // XOR A
        GBRT_COUNT_NATIVE(969);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4407;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4407: L_4407: {
        // LD (0xDC45),A
        GBRT_COUNT_NATIVE(969);
        gb_timed_fast_write8(ctx, 0xDC45, ctx->a, 16);
        ctx->pc = 0x440A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x440A: L_440A: {
        // POP DE
        GBRT_COUNT_NATIVE(969);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x440B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x440B: L_440B: {
        // JP 0x4290
        GBRT_COUNT_NATIVE(969);
        gbrt_timed_jump(ctx, 0x4290, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[960] && gb_rom_bank_of(ctx, 0x4290) == 0x0F) goto L_4290;
        return;
    }
    case 0x44DB: L_44DB: {
        // LD L,0x20
        GBRT_COUNT_NATIVE(970);
        ctx->l = 0x20;
        ctx->pc = 0x44DD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44DD: L_44DD: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(970);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x44DE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44DE: L_44DE: {
        // INC DE
        GBRT_COUNT_NATIVE(970);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x44DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44DF: L_44DF: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(970);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x44E0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44E0: L_44E0: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(970);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x44E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44E1: L_44E1: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(970);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x44E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44E2: L_44E2: {
        // INC DE
        GBRT_COUNT_NATIVE(970);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x44E3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44E3: L_44E3: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(970);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x44E4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44E4: L_44E4: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(970);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x44E5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44E5: L_44E5: {
        // INC DE
        GBRT_COUNT_NATIVE(970);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x44E6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44E6: L_44E6: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(970);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x44E7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44E7: L_44E7: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(970);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x44E8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44E8: L_44E8: {
        // LD L,0x04
        GBRT_COUNT_NATIVE(970);
        ctx->l = 0x04;
        ctx->pc = 0x44EA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44EA: L_44EA: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(970);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x44EB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44EB: L_44EB: {
        // OR 0x18
        GBRT_COUNT_NATIVE(970);
        gb_or8(ctx, 0x18);
        ctx->pc = 0x44ED;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44ED: L_44ED: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(970);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x44EE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44EE: L_44EE: {
        // RET
        GBRT_COUNT_NATIVE(970);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x44F6: L_44F6: {
        // POP BC
        GBRT_COUNT_NATIVE(971);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x44F7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44F7: L_44F7: {
        // XOR A
        GBRT_COUNT_NATIVE(971);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x44F8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44F8: L_44F8: {
        // LD L,0x08
        GBRT_COUNT_NATIVE(971);
        ctx->l = 0x08;
        ctx->pc = 0x44FA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44FA: L_44FA: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(971);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x44FB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44FB: L_44FB: {
        // LD A,H
        GBRT_COUNT_NATIVE(971);
        ctx->a = ctx->h;
        ctx->pc = 0x44FC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44FC: L_44FC: {
        // CP 0xDE
        GBRT_COUNT_NATIVE(971);
        gb_cp8(ctx, 0xDE);
        ctx->pc = 0x44FE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44FE: L_44FE: {
        // JR NC,31
        GBRT_COUNT_NATIVE(971);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x451F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[972] && gb_rom_bank_of(ctx, 0x451F) == 0x0F) goto L_451F;
            return;
        }
        gbrt_timed_jump(ctx, 0x4500, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4500: L_4500: {
        // XOR A
        GBRT_COUNT_NATIVE(971);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4501;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4501: L_4501: {
        // LD L,0x32
        GBRT_COUNT_NATIVE(971);
        ctx->l = 0x32;
        ctx->pc = 0x4503;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4503: L_4503: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(971);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x4504;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4504: L_4504: {
        // LD (HL),0x01
        GBRT_COUNT_NATIVE(971);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x01);
        gb_tick(ctx, 1);
        ctx->pc = 0x4506;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4506: L_4506: {
        // JP 0x451F
        GBRT_COUNT_NATIVE(971);
        gbrt_timed_jump(ctx, 0x451F, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[972] && gb_rom_bank_of(ctx, 0x451F) == 0x0F) goto L_451F;
        return;
    }
    case 0x4509: L_4509: {
        // POP BC
        GBRT_COUNT_NATIVE(972);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x450A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x450A: L_450A: {
        // LD L,0x04
        GBRT_COUNT_NATIVE(972);
        ctx->l = 0x04;
        ctx->pc = 0x450C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x450C: L_450C: {
        // BIT 5,(HL)
        GBRT_COUNT_NATIVE(972);
        gb_bit(ctx, 5, gb_timed_read8(ctx, ctx->hl, 11));
        ctx->pc = 0x450E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x450E: L_450E: {
        // JR Z,15
        GBRT_COUNT_NATIVE(972);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x451F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[972] && gb_rom_bank_of(ctx, 0x451F) == 0x0F) goto L_451F;
            return;
        }
        gbrt_timed_jump(ctx, 0x4510, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4510: L_4510: {
        // LD L,0x40
        GBRT_COUNT_NATIVE(972);
        ctx->l = 0x40;
        ctx->pc = 0x4512;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4512: L_4512: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(972);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4513;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4513: L_4513: {
        // LD C,A
        GBRT_COUNT_NATIVE(972);
        ctx->c = ctx->a;
        ctx->pc = 0x4514;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4514: L_4514: {
        // LD B,(HL)
        GBRT_COUNT_NATIVE(972);
        gb_tick(ctx, 7);
        ctx->b = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4515;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4515: L_4515: {
        // LD A,B
        GBRT_COUNT_NATIVE(972);
        ctx->a = ctx->b;
        ctx->pc = 0x4516;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4516: L_4516: {
        // CALL 0x4348
        GBRT_COUNT_NATIVE(972);
        gbrt_timed_call(ctx, 0x4348, 0x4519);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[974] && gb_rom_bank_of(ctx, 0x4348) == 0x0F) return func_0f_4348(ctx);
        return;
    }
    case 0x4519: L_4519: {
        // LD L,0x3C
        GBRT_COUNT_NATIVE(972);
        ctx->l = 0x3C;
        ctx->pc = 0x451B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x451B: L_451B: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(972);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x451C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x451C: L_451C: {
        // JP 0x42AF
        GBRT_COUNT_NATIVE(972);
        gbrt_timed_jump(ctx, 0x42AF, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[961] && gb_rom_bank_of(ctx, 0x42AF) == 0x0F) goto L_42AF;
        return;
    }
    case 0x451F: L_451F: {
        // LD L,0x09
        GBRT_COUNT_NATIVE(972);
        ctx->l = 0x09;
        ctx->pc = 0x4521;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4521: L_4521: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(972);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4522;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4522: L_4522: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(972);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4523;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4523: L_4523: {
        // LD L,0x02
        GBRT_COUNT_NATIVE(972);
        ctx->l = 0x02;
        ctx->pc = 0x4525;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4525: L_4525: {
        // LD (HL),E
        GBRT_COUNT_NATIVE(972);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->e);
        gb_tick(ctx, 1);
        ctx->pc = 0x4526;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4526: L_4526: {
        // INC L
        GBRT_COUNT_NATIVE(972);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x4527;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4527: L_4527: {
        // LD (HL),D
        GBRT_COUNT_NATIVE(972);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->d);
        gb_tick(ctx, 1);
        ctx->pc = 0x4528;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4528: L_4528: {
        // RET
        GBRT_COUNT_NATIVE(972);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_0f_4290(gb_context* ctx) { sequence_reader(ctx); }
void func_0f_4297(gb_context* ctx) { sequence_reader(ctx); }
void func_0f_42af(gb_context* ctx) { sequence_reader(ctx); }
void func_0f_42e1(gb_context* ctx) { sequence_reader(ctx); }
void func_0f_42ff(gb_context* ctx) { sequence_reader(ctx); }
void func_0f_4316(gb_context* ctx) { sequence_reader(ctx); }
void func_0f_4321(gb_context* ctx) { sequence_reader(ctx); }
void func_0f_4336(gb_context* ctx) { sequence_reader(ctx); }
void func_0f_4345(gb_context* ctx) { sequence_reader(ctx); }
void func_0f_434a(gb_context* ctx) { sequence_reader(ctx); }
void func_0f_4352(gb_context* ctx) { sequence_reader(ctx); }
void func_0f_437c(gb_context* ctx) { sequence_reader(ctx); }
void func_0f_43a3(gb_context* ctx) { sequence_reader(ctx); }
void func_0f_43c2(gb_context* ctx) { sequence_reader(ctx); }
void func_0f_43dc(gb_context* ctx) { sequence_reader(ctx); }
void func_0f_43e4(gb_context* ctx) { sequence_reader(ctx); }
void func_0f_43ff(gb_context* ctx) { sequence_reader(ctx); }
void func_0f_44db(gb_context* ctx) { sequence_reader(ctx); }
void func_0f_44f6(gb_context* ctx) { sequence_reader(ctx); }
void func_0f_4509(gb_context* ctx) { sequence_reader(ctx); }
void func_0f_451f(gb_context* ctx) { sequence_reader(ctx); }

// ---------------------------------------------------------------------------
// Region loop_end_command: bank 0x0F, 9 instruction(s) in 1 routine(s):
//   loop_end_command             0x430C-0x4315  reconstructed
// ---------------------------------------------------------------------------
void func_0f_430c(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x430C: L_430C: {
        // LD L,0x39
        GBRT_COUNT_NATIVE(973);
        ctx->l = 0x39;
        ctx->pc = 0x430E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x430E: L_430E: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(973);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x430F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x430F: L_430F: {
        // DEC A
        GBRT_COUNT_NATIVE(973);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x4310;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4310: L_4310: {
        // RET Z
        GBRT_COUNT_NATIVE(973);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4311, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4311: L_4311: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(973);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x4312;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4312: L_4312: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(973);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4313;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4313: L_4313: {
        // LD E,A
        GBRT_COUNT_NATIVE(973);
        ctx->e = ctx->a;
        ctx->pc = 0x4314;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4314: L_4314: {
        // LD D,(HL)
        GBRT_COUNT_NATIVE(973);
        gb_tick(ctx, 7);
        ctx->d = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4315;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4315: L_4315: {
        // RET
        GBRT_COUNT_NATIVE(973);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region jump_to_bc: bank 0x0F, 2 instruction(s) in 1 routine(s):
//   jump_to_bc                   0x4348-0x4349  exact
// ---------------------------------------------------------------------------
void func_0f_4348(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4348: L_4348: {
        // PUSH BC
        GBRT_COUNT_NATIVE(974);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x4349;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4349: L_4349: {
        // RET
        GBRT_COUNT_NATIVE(974);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region vibrato_depth_commands: bank 0x0F, 36 instruction(s) in 2 routine(s):
//   vibrato_depth_command        0x440E-0x4435  reconstructed
//   note_offset_list_off_command 0x4445-0x444D  reconstructed
// ---------------------------------------------------------------------------
void func_0f_440e(gb_context* ctx) { vibrato_depth_commands(ctx); }
static void vibrato_depth_commands(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x440E: L_440E: {
        // XOR A
        GBRT_COUNT_NATIVE(975);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x440F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x440F: L_440F: {
        // LD L,0x20
        GBRT_COUNT_NATIVE(975);
        ctx->l = 0x20;
        ctx->pc = 0x4411;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4411: L_4411: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(975);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x4412;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4412: L_4412: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(975);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x4413;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4413: L_4413: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(975);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x4414;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4414: L_4414: {
        // INC DE
        GBRT_COUNT_NATIVE(975);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4415;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4415: L_4415: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(975);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x4416;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4416: L_4416: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(975);
        ctx->a = 0x01;
        ctx->pc = 0x4418;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4418: L_4418: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(975);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x4419;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4419: L_4419: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(975);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x441A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x441A: L_441A: {
        // LD L,0x04
        GBRT_COUNT_NATIVE(975);
        ctx->l = 0x04;
        ctx->pc = 0x441C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x441C: L_441C: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(975);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x441D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x441D: L_441D: {
        // OR 0x18
        GBRT_COUNT_NATIVE(975);
        gb_or8(ctx, 0x18);
        ctx->pc = 0x441F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x441F: L_441F: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(975);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4420;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4420: L_4420: {
        // RET
        GBRT_COUNT_NATIVE(975);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4421: L_4421: {
        // XOR A
        GBRT_COUNT_NATIVE(975);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4422;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4422: L_4422: {
        // LD L,0x20
        GBRT_COUNT_NATIVE(975);
        ctx->l = 0x20;
        ctx->pc = 0x4424;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4424: L_4424: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(975);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x4425;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4425: L_4425: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(975);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x4426;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4426: L_4426: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(975);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x4427;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4427: L_4427: {
        // INC DE
        GBRT_COUNT_NATIVE(975);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4428;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4428: L_4428: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(975);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x4429;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4429: L_4429: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(975);
        ctx->a = 0x01;
        ctx->pc = 0x442B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x442B: L_442B: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(975);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x442C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x442C: L_442C: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(975);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x442D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x442D: L_442D: {
        // LD L,0x04
        GBRT_COUNT_NATIVE(975);
        ctx->l = 0x04;
        ctx->pc = 0x442F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x442F: L_442F: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(975);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4430;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4430: L_4430: {
        // OR 0x18
        GBRT_COUNT_NATIVE(975);
        gb_or8(ctx, 0x18);
        ctx->pc = 0x4432;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4432: L_4432: {
        // AND 0xEF
        GBRT_COUNT_NATIVE(975);
        gb_and8(ctx, 0xEF);
        ctx->pc = 0x4434;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4434: L_4434: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(975);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4435;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4435: L_4435: {
        // RET
        GBRT_COUNT_NATIVE(975);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4445: L_4445: {
        // LD L,0x04
        GBRT_COUNT_NATIVE(976);
        ctx->l = 0x04;
        ctx->pc = 0x4447;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4447: L_4447: {
        // RES 0,(HL)
        GBRT_COUNT_NATIVE(976);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v &= static_cast<u8>(~0x01);
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x4449;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4449: L_4449: {
        // LD L,0x0E
        GBRT_COUNT_NATIVE(976);
        ctx->l = 0x0E;
        ctx->pc = 0x444B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x444B: L_444B: {
        // LD (HL),0x00
        GBRT_COUNT_NATIVE(976);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x00);
        gb_tick(ctx, 1);
        ctx->pc = 0x444D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x444D: L_444D: {
        // RET
        GBRT_COUNT_NATIVE(976);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_0f_4421(gb_context* ctx) { vibrato_depth_commands(ctx); }
void func_0f_4445(gb_context* ctx) { vibrato_depth_commands(ctx); }

// ---------------------------------------------------------------------------
// Region wave_start_level_command: bank 0x0F, 5 instruction(s) in 1 routine(s):
//   wave_start_level_command     0x4436-0x443B  reconstructed
// ---------------------------------------------------------------------------
void func_0f_4436(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4436: L_4436: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(977);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x4437;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4437: L_4437: {
        // INC DE
        GBRT_COUNT_NATIVE(977);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4438;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4438: L_4438: {
        // LD L,0x16
        GBRT_COUNT_NATIVE(977);
        ctx->l = 0x16;
        ctx->pc = 0x443A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x443A: L_443A: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(977);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x443B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x443B: L_443B: {
        // RET
        GBRT_COUNT_NATIVE(977);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region inline_routine_command: bank 0x0F, 8 instruction(s) in 1 routine(s):
//   inline_routine_command       0x443C-0x4443  exact
// ---------------------------------------------------------------------------
void func_0f_443c(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x443C: L_443C: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(978);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x443D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x443D: L_443D: {
        // LD C,A
        GBRT_COUNT_NATIVE(978);
        ctx->c = ctx->a;
        ctx->pc = 0x443E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x443E: L_443E: {
        // INC DE
        GBRT_COUNT_NATIVE(978);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x443F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x443F: L_443F: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(978);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x4440;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4440: L_4440: {
        // LD B,A
        GBRT_COUNT_NATIVE(978);
        ctx->b = ctx->a;
        ctx->pc = 0x4441;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4441: L_4441: {
        // INC DE
        GBRT_COUNT_NATIVE(978);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4442;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4442: L_4442: {
        // PUSH BC
        GBRT_COUNT_NATIVE(978);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x4443;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4443: L_4443: {
        // RET
        GBRT_COUNT_NATIVE(978);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region return_4444: bank 0x0F, 1 instruction(s) in 1 routine(s):
//   return_4444                  0x4444-0x4444  exact
// ---------------------------------------------------------------------------
void func_0f_4444(gb_context* ctx) {
    // RET
    GBRT_COUNT_NATIVE(979);
    gbrt_timed_ret(ctx);
}

// ---------------------------------------------------------------------------
// Region release_step: bank 0x0F, 65 instruction(s) in 1 routine(s):
//   release_step                 0x444E-0x44B1  reconstructed
// ---------------------------------------------------------------------------
void func_0f_444e(gb_context* ctx) { release_step(ctx); }
static void release_step(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x444E: L_444E: {
        // LD L,0x34
        GBRT_COUNT_NATIVE(980);
        ctx->l = 0x34;
        ctx->pc = 0x4450;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4450: L_4450: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(980);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4451;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4451: L_4451: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(980);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x4453;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4453: L_4453: {
        // JR Z,14
        GBRT_COUNT_NATIVE(980);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4463, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[980] && gb_rom_bank_of(ctx, 0x4463) == 0x0F) goto L_4463;
            return;
        }
        gbrt_timed_jump(ctx, 0x4455, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4455: L_4455: {
        // SRL A
        GBRT_COUNT_NATIVE(980);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x4457;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4457: L_4457: {
        // SRL A
        GBRT_COUNT_NATIVE(980);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x4459;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4459: L_4459: {
        // SRL A
        GBRT_COUNT_NATIVE(980);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x445B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x445B: L_445B: {
        // SRL A
        GBRT_COUNT_NATIVE(980);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x445D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x445D: L_445D: {
        // LD B,A
        GBRT_COUNT_NATIVE(980);
        ctx->b = ctx->a;
        ctx->pc = 0x445E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x445E: L_445E: {
        // LD L,0x09
        GBRT_COUNT_NATIVE(980);
        ctx->l = 0x09;
        ctx->pc = 0x4460;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4460: L_4460: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(980);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4461;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4461: L_4461: {
        // CP B
        GBRT_COUNT_NATIVE(980);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x4462;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4462: L_4462: {
        // RET C
        GBRT_COUNT_NATIVE(980);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4463, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4463: L_4463: {
        // LD L,0x04
        GBRT_COUNT_NATIVE(980);
        ctx->l = 0x04;
        ctx->pc = 0x4465;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4465: L_4465: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(980);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4466;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4466: L_4466: {
        // AND 0x02
        GBRT_COUNT_NATIVE(980);
        gb_and8(ctx, 0x02);
        ctx->pc = 0x4468;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4468: L_4468: {
        // RET Z
        GBRT_COUNT_NATIVE(980);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4469, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4469: L_4469: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(980);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x446A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x446A: L_446A: {
        // AND 0x04
        GBRT_COUNT_NATIVE(980);
        gb_and8(ctx, 0x04);
        ctx->pc = 0x446C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x446C: L_446C: {
        // RET NZ
        GBRT_COUNT_NATIVE(980);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x446D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x446D: L_446D: {
        // LD L,0x34
        GBRT_COUNT_NATIVE(980);
        ctx->l = 0x34;
        ctx->pc = 0x446F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x446F: L_446F: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(980);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4470;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4470: L_4470: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(980);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x4472;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4472: L_4472: {
        // LD B,A
        GBRT_COUNT_NATIVE(980);
        ctx->b = ctx->a;
        ctx->pc = 0x4473;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4473: L_4473: {
        // LD L,0x0A
        GBRT_COUNT_NATIVE(980);
        ctx->l = 0x0A;
        ctx->pc = 0x4475;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4475: L_4475: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(980);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4476;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4476: L_4476: {
        // CP B
        GBRT_COUNT_NATIVE(980);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x4477;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4477: L_4477: {
        // RET NZ
        GBRT_COUNT_NATIVE(980);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4478, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4478: L_4478: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(980);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x4479;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4479: L_4479: {
        // CP 0x65
        GBRT_COUNT_NATIVE(980);
        gb_cp8(ctx, 0x65);
        ctx->pc = 0x447B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x447B: L_447B: {
        // RET Z
        GBRT_COUNT_NATIVE(980);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x447C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x447C: L_447C: {
        // LD L,0x35
        GBRT_COUNT_NATIVE(980);
        ctx->l = 0x35;
        ctx->pc = 0x447E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x447E: L_447E: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(980);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x447F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x447F: L_447F: {
        // LD C,A
        GBRT_COUNT_NATIVE(980);
        ctx->c = ctx->a;
        ctx->pc = 0x4480;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4480: L_4480: {
        // LD A,H
        GBRT_COUNT_NATIVE(980);
        ctx->a = ctx->h;
        ctx->pc = 0x4481;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4481: L_4481: {
        // CP 0xDE
        GBRT_COUNT_NATIVE(980);
        gb_cp8(ctx, 0xDE);
        ctx->pc = 0x4483;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4483: L_4483: {
        // JR Z,15
        GBRT_COUNT_NATIVE(980);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4494, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[980] && gb_rom_bank_of(ctx, 0x4494) == 0x0F) goto L_4494;
            return;
        }
        gbrt_timed_jump(ctx, 0x4485, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4485: L_4485: {
        // CP 0xDF
        GBRT_COUNT_NATIVE(980);
        gb_cp8(ctx, 0xDF);
        ctx->pc = 0x4487;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4487: L_4487: {
        // JR Z,11
        GBRT_COUNT_NATIVE(980);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4494, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[980] && gb_rom_bank_of(ctx, 0x4494) == 0x0F) goto L_4494;
            return;
        }
        gbrt_timed_jump(ctx, 0x4489, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4489: L_4489: {
        // LD A,C
        GBRT_COUNT_NATIVE(980);
        ctx->a = ctx->c;
        ctx->pc = 0x448A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x448A: L_448A: {
        // LD L,0x32
        GBRT_COUNT_NATIVE(980);
        ctx->l = 0x32;
        ctx->pc = 0x448C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x448C: L_448C: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(980);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x448D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x448D: L_448D: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(980);
        ctx->a = 0x01;
        ctx->pc = 0x448F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x448F: L_448F: {
        // LD L,0x33
        GBRT_COUNT_NATIVE(980);
        ctx->l = 0x33;
        ctx->pc = 0x4491;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4491: L_4491: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(980);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4492;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4492: L_4492: {
        // JR 23
        GBRT_COUNT_NATIVE(980);
        gbrt_timed_jump(ctx, 0x44AB, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[980] && gb_rom_bank_of(ctx, 0x44AB) == 0x0F) goto L_44AB;
        return;
    }
    case 0x4494: L_4494: {
        // LD A,C
        GBRT_COUNT_NATIVE(980);
        ctx->a = ctx->c;
        ctx->pc = 0x4495;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4495: L_4495: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(980);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x4497;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4497: L_4497: {
        // LD L,0x1B
        GBRT_COUNT_NATIVE(980);
        ctx->l = 0x1B;
        ctx->pc = 0x4499;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4499: L_4499: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(980);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x449A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x449A: L_449A: {
        // LD L,0x1A
        GBRT_COUNT_NATIVE(980);
        ctx->l = 0x1A;
        ctx->pc = 0x449C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x449C: L_449C: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(980);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x449D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x449D: L_449D: {
        // LD A,C
        GBRT_COUNT_NATIVE(980);
        ctx->a = ctx->c;
        ctx->pc = 0x449E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x449E: L_449E: {
        // SRL A
        GBRT_COUNT_NATIVE(980);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x44A0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44A0: L_44A0: {
        // SRL A
        GBRT_COUNT_NATIVE(980);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x44A2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44A2: L_44A2: {
        // SRL A
        GBRT_COUNT_NATIVE(980);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x44A4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44A4: L_44A4: {
        // SRL A
        GBRT_COUNT_NATIVE(980);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x44A6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44A6: L_44A6: {
        // JR Z,3
        GBRT_COUNT_NATIVE(980);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x44AB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[980] && gb_rom_bank_of(ctx, 0x44AB) == 0x0F) goto L_44AB;
            return;
        }
        gbrt_timed_jump(ctx, 0x44A8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44A8: L_44A8: {
        // LD L,0x08
        GBRT_COUNT_NATIVE(980);
        ctx->l = 0x08;
        ctx->pc = 0x44AA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44AA: L_44AA: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(980);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x44AB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44AB: L_44AB: {
        // LD L,0x04
        GBRT_COUNT_NATIVE(980);
        ctx->l = 0x04;
        ctx->pc = 0x44AD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44AD: L_44AD: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(980);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x44AE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44AE: L_44AE: {
        // OR 0x04
        GBRT_COUNT_NATIVE(980);
        gb_or8(ctx, 0x04);
        ctx->pc = 0x44B0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44B0: L_44B0: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(980);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x44B1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44B1: L_44B1: {
        // RET
        GBRT_COUNT_NATIVE(980);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_0f_4463(gb_context* ctx) { release_step(ctx); }
void func_0f_4494(gb_context* ctx) { release_step(ctx); }
void func_0f_44ab(gb_context* ctx) { release_step(ctx); }
