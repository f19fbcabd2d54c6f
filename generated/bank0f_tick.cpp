// Translated guest code, unit bank0f_tick. Written by dorvex-translate; do not edit.
#include "translated_unit.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static void sound_tick(gb_context* ctx);
static void sound_silencing(gb_context* ctx);
void func_0f_40b7(gb_context* ctx);
void func_0f_41e8(gb_context* ctx);
void func_0f_4a80(gb_context* ctx);

// ---------------------------------------------------------------------------
// Region sound_tick: bank 0x0F, 180 instruction(s) in 7 routine(s):
//   tick_slot                    0x404A-0x404C  exact
//   sound_frame_tick             0x40F0-0x4174  reconstructed
//   write_wave_channel           0x4175-0x419C  reconstructed
//   write_panning                0x419D-0x41CA  reconstructed
//   tick_paused_path             0x41CB-0x41D7  reconstructed
//   stop_volume_sequence         0x46D5-0x46D9  reconstructed
//   master_volume_step           0x46DA-0x471C  reconstructed
// ---------------------------------------------------------------------------
void func_0f_404a(gb_context* ctx) { sound_tick(ctx); }
static void sound_tick(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x404A: L_404A: {
        // JP 0x40F0
        GBRT_COUNT_NATIVE(1041);
        gbrt_timed_jump(ctx, 0x40F0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1042] && gb_rom_bank_of(ctx, 0x40F0) == 0x0F) goto L_40F0;
        return;
    }
    case 0x40F0: L_40F0: {
        // LD A,(0xDC42)
        GBRT_COUNT_NATIVE(1042);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC42, 16);
        ctx->pc = 0x40F3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40F3: L_40F3: {
        // AND A
        GBRT_COUNT_NATIVE(1042);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x40F4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40F4: L_40F4: {
        // JP NZ,0x41CB
        GBRT_COUNT_NATIVE(1042);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x41CB, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[1045] && gb_rom_bank_of(ctx, 0x41CB) == 0x0F) goto L_41CB;
            return;
        }
        gbrt_timed_jump(ctx, 0x40F7, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40F7: L_40F7: {
        // LD H,0xDC
        GBRT_COUNT_NATIVE(1042);
        ctx->h = 0xDC;
        ctx->pc = 0x40F9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40F9: L_40F9: {
        // CALL 0x41E8
        GBRT_COUNT_NATIVE(1042);
        gbrt_timed_call(ctx, 0x41E8, 0x40FC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[934] && gb_rom_bank_of(ctx, 0x41E8) == 0x0F) return func_0f_41e8(ctx);
        return;
    }
    case 0x40FC: L_40FC: {
        // INC H
        GBRT_COUNT_NATIVE(1042);
        ctx->h = gb_inc8(ctx, ctx->h);
        ctx->pc = 0x40FD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40FD: L_40FD: {
        // CALL 0x41E8
        GBRT_COUNT_NATIVE(1042);
        gbrt_timed_call(ctx, 0x41E8, 0x4100);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[934] && gb_rom_bank_of(ctx, 0x41E8) == 0x0F) return func_0f_41e8(ctx);
        return;
    }
    case 0x4100: L_4100: {
        // INC H
        GBRT_COUNT_NATIVE(1042);
        ctx->h = gb_inc8(ctx, ctx->h);
        ctx->pc = 0x4101;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4101: L_4101: {
        // CALL 0x41E8
        GBRT_COUNT_NATIVE(1042);
        gbrt_timed_call(ctx, 0x41E8, 0x4104);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[934] && gb_rom_bank_of(ctx, 0x41E8) == 0x0F) return func_0f_41e8(ctx);
        return;
    }
    case 0x4104: L_4104: {
        // INC H
        GBRT_COUNT_NATIVE(1042);
        ctx->h = gb_inc8(ctx, ctx->h);
        ctx->pc = 0x4105;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4105: L_4105: {
        // CALL 0x41E8
        GBRT_COUNT_NATIVE(1042);
        gbrt_timed_call(ctx, 0x41E8, 0x4108);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[934] && gb_rom_bank_of(ctx, 0x41E8) == 0x0F) return func_0f_41e8(ctx);
        return;
    }
    case 0x4108: L_4108: {
        // CALL 0x4A80
        GBRT_COUNT_NATIVE(1042);
        gbrt_timed_call(ctx, 0x4A80, 0x410B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[941] && gb_rom_bank_of(ctx, 0x4A80) == 0x0F) return func_0f_4a80(ctx);
        return;
    }
    case 0x410B: L_410B: {
        // LD HL,0xDC25
        GBRT_COUNT_NATIVE(1042);
        ctx->hl = 0xDC25;
        ctx->pc = 0x410E;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x410E: L_410E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(1042);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x410F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x410F: L_410F: {
        // LD E,A
        GBRT_COUNT_NATIVE(1042);
        ctx->e = ctx->a;
        ctx->pc = 0x4110;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4110: L_4110: {
        // LD D,(HL)
        GBRT_COUNT_NATIVE(1042);
        gb_tick(ctx, 7);
        ctx->d = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4111;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4111: L_4111: {
        // LD L,0x05
        GBRT_COUNT_NATIVE(1042);
        ctx->l = 0x05;
        ctx->pc = 0x4113;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4113: L_4113: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(1042);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4114;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4114: L_4114: {
        // ADD A,E
        GBRT_COUNT_NATIVE(1042);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x4115;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4115: L_4115: {
        // LDH (0xFF13),A
        GBRT_COUNT_NATIVE(1042);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF13, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4117;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4117: L_4117: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(1042);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4118;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4118: L_4118: {
        // ADC A,D
        GBRT_COUNT_NATIVE(1042);
        gb_adc8(ctx, ctx->d);
        ctx->pc = 0x4119;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4119: L_4119: {
        // LD B,(HL)
        GBRT_COUNT_NATIVE(1042);
        gb_tick(ctx, 7);
        ctx->b = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x411A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x411A: L_411A: {
        // CP B
        GBRT_COUNT_NATIVE(1042);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x411B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x411B: L_411B: {
        // LD B,A
        GBRT_COUNT_NATIVE(1042);
        ctx->b = ctx->a;
        ctx->pc = 0x411C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x411C: L_411C: {
        // JR Z,13
        GBRT_COUNT_NATIVE(1042);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x412B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[1042] && gb_rom_bank_of(ctx, 0x412B) == 0x0F) goto L_412B;
            return;
        }
        gbrt_timed_jump(ctx, 0x411E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x411E: L_411E: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(1042);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x411F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x411F: L_411F: {
        // LD L,0x33
        GBRT_COUNT_NATIVE(1042);
        ctx->l = 0x33;
        ctx->pc = 0x4121;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4121: L_4121: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(1042);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4122;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4122: L_4122: {
        // AND A
        GBRT_COUNT_NATIVE(1042);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4123;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4123: L_4123: {
        // JR NZ,12
        GBRT_COUNT_NATIVE(1042);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4131, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[1042] && gb_rom_bank_of(ctx, 0x4131) == 0x0F) goto L_4131;
            return;
        }
        gbrt_timed_jump(ctx, 0x4125, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4125: L_4125: {
        // LD A,B
        GBRT_COUNT_NATIVE(1042);
        ctx->a = ctx->b;
        ctx->pc = 0x4126;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4126: L_4126: {
        // LDH (0xFF14),A
        GBRT_COUNT_NATIVE(1042);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF14, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4128;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4128: L_4128: {
        // JP 0x413B
        GBRT_COUNT_NATIVE(1042);
        gbrt_timed_jump(ctx, 0x413B, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1042] && gb_rom_bank_of(ctx, 0x413B) == 0x0F) goto L_413B;
        return;
    }
    case 0x412B: L_412B: {
        // LD L,0x33
        GBRT_COUNT_NATIVE(1042);
        ctx->l = 0x33;
        ctx->pc = 0x412D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x412D: L_412D: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(1042);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x412E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x412E: L_412E: {
        // AND A
        GBRT_COUNT_NATIVE(1042);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x412F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x412F: L_412F: {
        // JR Z,10
        GBRT_COUNT_NATIVE(1042);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x413B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[1042] && gb_rom_bank_of(ctx, 0x413B) == 0x0F) goto L_413B;
            return;
        }
        gbrt_timed_jump(ctx, 0x4131, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4131: L_4131: {
        // XOR A
        GBRT_COUNT_NATIVE(1042);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4132;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4132: L_4132: {
        // LD (HL-),A
        GBRT_COUNT_NATIVE(1042);
        gbrt_timed_hl_write_auto(ctx, ctx->a, -1);
        ctx->pc = 0x4133;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4133: L_4133: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(1042);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4134;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4134: L_4134: {
        // LDH (0xFF12),A
        GBRT_COUNT_NATIVE(1042);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF12, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4136;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4136: L_4136: {
        // LD A,B
        GBRT_COUNT_NATIVE(1042);
        ctx->a = ctx->b;
        ctx->pc = 0x4137;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4137: L_4137: {
        // OR 0x80
        GBRT_COUNT_NATIVE(1042);
        gb_or8(ctx, 0x80);
        ctx->pc = 0x4139;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4139: L_4139: {
        // LDH (0xFF14),A
        GBRT_COUNT_NATIVE(1042);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF14, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x413B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x413B: L_413B: {
        // LD HL,0xDD25
        GBRT_COUNT_NATIVE(1042);
        ctx->hl = 0xDD25;
        ctx->pc = 0x413E;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x413E: L_413E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(1042);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x413F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x413F: L_413F: {
        // LD E,A
        GBRT_COUNT_NATIVE(1042);
        ctx->e = ctx->a;
        ctx->pc = 0x4140;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4140: L_4140: {
        // LD D,(HL)
        GBRT_COUNT_NATIVE(1042);
        gb_tick(ctx, 7);
        ctx->d = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4141;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4141: L_4141: {
        // LD L,0x05
        GBRT_COUNT_NATIVE(1042);
        ctx->l = 0x05;
        ctx->pc = 0x4143;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4143: L_4143: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(1042);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4144;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4144: L_4144: {
        // ADD A,E
        GBRT_COUNT_NATIVE(1042);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x4145;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4145: L_4145: {
        // LDH (0xFF18),A
        GBRT_COUNT_NATIVE(1042);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF18, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4147;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4147: L_4147: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(1042);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4148;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4148: L_4148: {
        // ADC A,D
        GBRT_COUNT_NATIVE(1042);
        gb_adc8(ctx, ctx->d);
        ctx->pc = 0x4149;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4149: L_4149: {
        // LD B,(HL)
        GBRT_COUNT_NATIVE(1042);
        gb_tick(ctx, 7);
        ctx->b = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x414A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x414A: L_414A: {
        // CP B
        GBRT_COUNT_NATIVE(1042);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x414B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x414B: L_414B: {
        // LD B,A
        GBRT_COUNT_NATIVE(1042);
        ctx->b = ctx->a;
        ctx->pc = 0x414C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x414C: L_414C: {
        // JR Z,13
        GBRT_COUNT_NATIVE(1042);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x415B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[1042] && gb_rom_bank_of(ctx, 0x415B) == 0x0F) goto L_415B;
            return;
        }
        gbrt_timed_jump(ctx, 0x414E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x414E: L_414E: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(1042);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x414F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x414F: L_414F: {
        // LD L,0x33
        GBRT_COUNT_NATIVE(1042);
        ctx->l = 0x33;
        ctx->pc = 0x4151;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4151: L_4151: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(1042);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4152;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4152: L_4152: {
        // AND A
        GBRT_COUNT_NATIVE(1042);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4153;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4153: L_4153: {
        // JR NZ,12
        GBRT_COUNT_NATIVE(1042);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4161, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[1042] && gb_rom_bank_of(ctx, 0x4161) == 0x0F) goto L_4161;
            return;
        }
        gbrt_timed_jump(ctx, 0x4155, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4155: L_4155: {
        // LD A,B
        GBRT_COUNT_NATIVE(1042);
        ctx->a = ctx->b;
        ctx->pc = 0x4156;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4156: L_4156: {
        // LDH (0xFF19),A
        GBRT_COUNT_NATIVE(1042);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF19, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4158;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4158: L_4158: {
        // JP 0x416B
        GBRT_COUNT_NATIVE(1042);
        gbrt_timed_jump(ctx, 0x416B, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1042] && gb_rom_bank_of(ctx, 0x416B) == 0x0F) goto L_416B;
        return;
    }
    case 0x415B: L_415B: {
        // LD L,0x33
        GBRT_COUNT_NATIVE(1042);
        ctx->l = 0x33;
        ctx->pc = 0x415D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x415D: L_415D: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(1042);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x415E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x415E: L_415E: {
        // AND A
        GBRT_COUNT_NATIVE(1042);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x415F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x415F: L_415F: {
        // JR Z,10
        GBRT_COUNT_NATIVE(1042);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x416B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[1042] && gb_rom_bank_of(ctx, 0x416B) == 0x0F) goto L_416B;
            return;
        }
        gbrt_timed_jump(ctx, 0x4161, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4161: L_4161: {
        // XOR A
        GBRT_COUNT_NATIVE(1042);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4162;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4162: L_4162: {
        // LD (HL-),A
        GBRT_COUNT_NATIVE(1042);
        gbrt_timed_hl_write_auto(ctx, ctx->a, -1);
        ctx->pc = 0x4163;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4163: L_4163: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(1042);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4164;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4164: L_4164: {
        // LDH (0xFF17),A
        GBRT_COUNT_NATIVE(1042);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF17, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4166;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4166: L_4166: {
        // LD A,B
        GBRT_COUNT_NATIVE(1042);
        ctx->a = ctx->b;
        ctx->pc = 0x4167;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4167: L_4167: {
        // OR 0x80
        GBRT_COUNT_NATIVE(1042);
        gb_or8(ctx, 0x80);
        ctx->pc = 0x4169;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4169: L_4169: {
        // LDH (0xFF19),A
        GBRT_COUNT_NATIVE(1042);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF19, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x416B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x416B: L_416B: {
        // LD H,0xDF
        GBRT_COUNT_NATIVE(1042);
        ctx->h = 0xDF;
        ctx->pc = 0x416D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x416D: L_416D: {
        // LD A,(0xDF27)
        GBRT_COUNT_NATIVE(1042);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF27, 16);
        ctx->pc = 0x4170;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4170: L_4170: {
        // AND A
        GBRT_COUNT_NATIVE(1042);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4171;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4171: L_4171: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(1042);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4175, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[1043] && gb_rom_bank_of(ctx, 0x4175) == 0x0F) goto L_4175;
            return;
        }
        gbrt_timed_jump(ctx, 0x4173, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4173: L_4173: {
        // LD H,0xDE
        GBRT_COUNT_NATIVE(1042);
        ctx->h = 0xDE;
        ctx->pc = 0x4175;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (off[1043]) return;
        [[fallthrough]];
    }
    case 0x4175: L_4175: {
        // LD L,0x25
        GBRT_COUNT_NATIVE(1043);
        ctx->l = 0x25;
        ctx->pc = 0x4177;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4177: L_4177: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(1043);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4178;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4178: L_4178: {
        // LD E,A
        GBRT_COUNT_NATIVE(1043);
        ctx->e = ctx->a;
        ctx->pc = 0x4179;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4179: L_4179: {
        // LD D,(HL)
        GBRT_COUNT_NATIVE(1043);
        gb_tick(ctx, 7);
        ctx->d = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x417A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x417A: L_417A: {
        // LD L,0x05
        GBRT_COUNT_NATIVE(1043);
        ctx->l = 0x05;
        ctx->pc = 0x417C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x417C: L_417C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(1043);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x417D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x417D: L_417D: {
        // ADD A,E
        GBRT_COUNT_NATIVE(1043);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x417E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x417E: L_417E: {
        // LDH (0xFF1D),A
        GBRT_COUNT_NATIVE(1043);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF1D, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4180;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4180: L_4180: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(1043);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4181;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4181: L_4181: {
        // ADC A,D
        GBRT_COUNT_NATIVE(1043);
        gb_adc8(ctx, ctx->d);
        ctx->pc = 0x4182;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4182: L_4182: {
        // CP (HL)
        GBRT_COUNT_NATIVE(1043);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x4183;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4183: L_4183: {
        // JR Z,3
        GBRT_COUNT_NATIVE(1043);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4188, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[1043] && gb_rom_bank_of(ctx, 0x4188) == 0x0F) goto L_4188;
            return;
        }
        gbrt_timed_jump(ctx, 0x4185, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4185: L_4185: {
        // LDH (0xFF1E),A
        GBRT_COUNT_NATIVE(1043);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF1E, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4187;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4187: L_4187: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(1043);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4188;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4188: L_4188: {
        // LD L,0x08
        GBRT_COUNT_NATIVE(1043);
        ctx->l = 0x08;
        ctx->pc = 0x418A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x418A: L_418A: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(1043);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x418B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x418B: L_418B: {
        // ADD A,0xD8
        GBRT_COUNT_NATIVE(1043);
        gb_add8(ctx, 0xD8);
        ctx->pc = 0x418D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x418D: L_418D: {
        // LD E,A
        GBRT_COUNT_NATIVE(1043);
        ctx->e = ctx->a;
        ctx->pc = 0x418E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x418E: L_418E: {
        // ADC A,0x41
        GBRT_COUNT_NATIVE(1043);
        gb_adc8(ctx, 0x41);
        ctx->pc = 0x4190;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4190: L_4190: {
        // SUB E
        GBRT_COUNT_NATIVE(1043);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x4191;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4191: L_4191: {
        // LD D,A
        GBRT_COUNT_NATIVE(1043);
        ctx->d = ctx->a;
        ctx->pc = 0x4192;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4192: L_4192: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(1043);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x4193;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4193: L_4193: {
        // LD HL,0xDC44
        GBRT_COUNT_NATIVE(1043);
        ctx->hl = 0xDC44;
        ctx->pc = 0x4196;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4196: L_4196: {
        // CP (HL)
        GBRT_COUNT_NATIVE(1043);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x4197;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4197: L_4197: {
        // JR Z,4
        GBRT_COUNT_NATIVE(1043);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x419D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[1044] && gb_rom_bank_of(ctx, 0x419D) == 0x0F) goto L_419D;
            return;
        }
        gbrt_timed_jump(ctx, 0x4199, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4199: L_4199: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(1043);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x419A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x419A: L_419A: {
        // LD (0xFF1C),A
        GBRT_COUNT_NATIVE(1043);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF1C, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x419D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (off[1044]) return;
        [[fallthrough]];
    }
    case 0x419D: L_419D: {
        // LD A,(0xDC38)
        GBRT_COUNT_NATIVE(1044);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC38, 16);
        ctx->pc = 0x41A0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41A0: L_41A0: {
        // LD C,A
        GBRT_COUNT_NATIVE(1044);
        ctx->c = ctx->a;
        ctx->pc = 0x41A1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41A1: L_41A1: {
        // LD A,(0xDD38)
        GBRT_COUNT_NATIVE(1044);
        ctx->a = gb_timed_fast_read8(ctx, 0xDD38, 16);
        ctx->pc = 0x41A4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41A4: L_41A4: {
        // RLCA
        GBRT_COUNT_NATIVE(1044);
        gb_rlca(ctx);
        ctx->pc = 0x41A5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41A5: L_41A5: {
        // OR C
        GBRT_COUNT_NATIVE(1044);
        gb_or8(ctx, ctx->c);
        ctx->pc = 0x41A6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41A6: L_41A6: {
        // LD C,A
        GBRT_COUNT_NATIVE(1044);
        ctx->c = ctx->a;
        ctx->pc = 0x41A7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41A7: L_41A7: {
        // LD A,(0xDF27)
        GBRT_COUNT_NATIVE(1044);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF27, 16);
        ctx->pc = 0x41AA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41AA: L_41AA: {
        // AND A
        GBRT_COUNT_NATIVE(1044);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x41AB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41AB: L_41AB: {
        // LD A,(0xDE38)
        GBRT_COUNT_NATIVE(1044);
        ctx->a = gb_timed_fast_read8(ctx, 0xDE38, 16);
        ctx->pc = 0x41AE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41AE: L_41AE: {
        // JR Z,3
        GBRT_COUNT_NATIVE(1044);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x41B3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[1044] && gb_rom_bank_of(ctx, 0x41B3) == 0x0F) goto L_41B3;
            return;
        }
        gbrt_timed_jump(ctx, 0x41B0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41B0: L_41B0: {
        // LD A,(0xDF38)
        GBRT_COUNT_NATIVE(1044);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF38, 16);
        ctx->pc = 0x41B3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41B3: L_41B3: {
        // RLCA
        GBRT_COUNT_NATIVE(1044);
        gb_rlca(ctx);
        ctx->pc = 0x41B4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41B4: L_41B4: {
        // RLCA
        GBRT_COUNT_NATIVE(1044);
        gb_rlca(ctx);
        ctx->pc = 0x41B5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41B5: L_41B5: {
        // OR C
        GBRT_COUNT_NATIVE(1044);
        gb_or8(ctx, ctx->c);
        ctx->pc = 0x41B6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41B6: L_41B6: {
        // LD C,A
        GBRT_COUNT_NATIVE(1044);
        ctx->c = ctx->a;
        ctx->pc = 0x41B7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41B7: L_41B7: {
        // LD A,(0xDC46)
        GBRT_COUNT_NATIVE(1044);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC46, 16);
        ctx->pc = 0x41BA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41BA: L_41BA: {
        // OR C
        GBRT_COUNT_NATIVE(1044);
        gb_or8(ctx, ctx->c);
        ctx->pc = 0x41BB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41BB: L_41BB: {
        // LD C,A
        GBRT_COUNT_NATIVE(1044);
        ctx->c = ctx->a;
        ctx->pc = 0x41BC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41BC: L_41BC: {
        // LD A,(0xDC43)
        GBRT_COUNT_NATIVE(1044);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC43, 16);
        ctx->pc = 0x41BF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41BF: L_41BF: {
        // AND A
        GBRT_COUNT_NATIVE(1044);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x41C0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41C0: L_41C0: {
        // LD A,C
        GBRT_COUNT_NATIVE(1044);
        ctx->a = ctx->c;
        ctx->pc = 0x41C1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41C1: L_41C1: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(1044);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x41C5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[1044] && gb_rom_bank_of(ctx, 0x41C5) == 0x0F) goto L_41C5;
            return;
        }
        gbrt_timed_jump(ctx, 0x41C3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41C3: L_41C3: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(1044);
        ctx->a = 0xFF;
        ctx->pc = 0x41C5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41C5: L_41C5: {
        // LD (0xFF25),A
        GBRT_COUNT_NATIVE(1044);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF25, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x41C8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41C8: L_41C8: {
        // JP 0x46DA
        GBRT_COUNT_NATIVE(1044);
        gbrt_timed_jump(ctx, 0x46DA, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1047] && gb_rom_bank_of(ctx, 0x46DA) == 0x0F) goto L_46DA;
        return;
    }
    case 0x41CB: L_41CB: {
        // CALL 0x46DA
        GBRT_COUNT_NATIVE(1045);
        gbrt_timed_call(ctx, 0x46DA, 0x41CE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1047] && gb_rom_bank_of(ctx, 0x46DA) == 0x0F) goto L_46DA;
        return;
    }
    case 0x41CE: L_41CE: {
        // LD H,0xDF
        GBRT_COUNT_NATIVE(1045);
        ctx->h = 0xDF;
        ctx->pc = 0x41D0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41D0: L_41D0: {
        // CALL 0x41E8
        GBRT_COUNT_NATIVE(1045);
        gbrt_timed_call(ctx, 0x41E8, 0x41D3);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[934] && gb_rom_bank_of(ctx, 0x41E8) == 0x0F) return func_0f_41e8(ctx);
        return;
    }
    case 0x41D3: L_41D3: {
        // CALL 0x4175
        GBRT_COUNT_NATIVE(1045);
        gbrt_timed_call(ctx, 0x4175, 0x41D6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1043] && gb_rom_bank_of(ctx, 0x4175) == 0x0F) goto L_4175;
        return;
    }
    case 0x41D6: L_41D6: {
        // JR -59
        GBRT_COUNT_NATIVE(1045);
        gbrt_timed_jump(ctx, 0x419D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1044] && gb_rom_bank_of(ctx, 0x419D) == 0x0F) goto L_419D;
        return;
    }
    case 0x46D5: L_46D5: {
        // XOR A
        GBRT_COUNT_NATIVE(1046);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x46D6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46D6: L_46D6: {
        // LD (0xDC65),A
        GBRT_COUNT_NATIVE(1046);
        gb_timed_fast_write8(ctx, 0xDC65, ctx->a, 16);
        ctx->pc = 0x46D9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46D9: L_46D9: {
        // RET
        GBRT_COUNT_NATIVE(1046);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x46DA: L_46DA: {
        // LD A,(0xDC65)
        GBRT_COUNT_NATIVE(1047);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC65, 16);
        ctx->pc = 0x46DD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46DD: L_46DD: {
        // AND A
        GBRT_COUNT_NATIVE(1047);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x46DE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46DE: L_46DE: {
        // RET Z
        GBRT_COUNT_NATIVE(1047);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x46DF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46DF: L_46DF: {
        // LD HL,0xDC63
        GBRT_COUNT_NATIVE(1047);
        ctx->hl = 0xDC63;
        ctx->pc = 0x46E2;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46E2: L_46E2: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(1047);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x46E3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46E3: L_46E3: {
        // AND A
        GBRT_COUNT_NATIVE(1047);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x46E4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46E4: L_46E4: {
        // JR Z,2
        GBRT_COUNT_NATIVE(1047);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x46E8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[1047] && gb_rom_bank_of(ctx, 0x46E8) == 0x0F) goto L_46E8;
            return;
        }
        gbrt_timed_jump(ctx, 0x46E6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46E6: L_46E6: {
        // DEC (HL)
        GBRT_COUNT_NATIVE(1047);
        u16 addr = ctx->hl;
        u8 v = gb_dec8(ctx, gb_timed_read8(ctx, addr, 7));
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x46E7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46E7: L_46E7: {
        // RET
        GBRT_COUNT_NATIVE(1047);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x46E8: L_46E8: {
        // LD HL,0xDC60
        GBRT_COUNT_NATIVE(1047);
        ctx->hl = 0xDC60;
        ctx->pc = 0x46EB;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46EB: L_46EB: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(1047);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x46EC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46EC: L_46EC: {
        // LD H,(HL)
        GBRT_COUNT_NATIVE(1047);
        gb_tick(ctx, 7);
        ctx->h = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x46ED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46ED: L_46ED: {
        // LD L,A
        GBRT_COUNT_NATIVE(1047);
        ctx->l = ctx->a;
        ctx->pc = 0x46EE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46EE: L_46EE: {
        // LD A,(0xDC62)
        GBRT_COUNT_NATIVE(1047);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC62, 16);
        ctx->pc = 0x46F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46F1: L_46F1: {
        // LD E,A
        GBRT_COUNT_NATIVE(1047);
        ctx->e = ctx->a;
        ctx->pc = 0x46F2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46F2: L_46F2: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(1047);
        ctx->d = 0x00;
        ctx->pc = 0x46F4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46F4: L_46F4: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(1047);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x46F5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46F5: L_46F5: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(1047);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x46F6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46F6: L_46F6: {
        // CP 0x6A
        GBRT_COUNT_NATIVE(1047);
        gb_cp8(ctx, 0x6A);
        ctx->pc = 0x46F8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46F8: L_46F8: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(1047);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4700, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[1047] && gb_rom_bank_of(ctx, 0x4700) == 0x0F) goto L_4700;
            return;
        }
        gbrt_timed_jump(ctx, 0x46FA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46FA: L_46FA: {
        // XOR A
        GBRT_COUNT_NATIVE(1047);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x46FB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46FB: L_46FB: {
        // LD (0xDC62),A
        GBRT_COUNT_NATIVE(1047);
        gb_timed_fast_write8(ctx, 0xDC62, ctx->a, 16);
        ctx->pc = 0x46FE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46FE: L_46FE: {
        // JR -24
        GBRT_COUNT_NATIVE(1047);
        gbrt_timed_jump(ctx, 0x46E8, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1047] && gb_rom_bank_of(ctx, 0x46E8) == 0x0F) goto L_46E8;
        return;
    }
    case 0x4700: L_4700: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(1047);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x4702;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4702: L_4702: {
        // JR Z,-47
        GBRT_COUNT_NATIVE(1047);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x46D5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[1046] && gb_rom_bank_of(ctx, 0x46D5) == 0x0F) goto L_46D5;
            return;
        }
        gbrt_timed_jump(ctx, 0x4704, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4704: L_4704: {
        // CP 0x80
        GBRT_COUNT_NATIVE(1047);
        gb_cp8(ctx, 0x80);
        ctx->pc = 0x4706;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4706: L_4706: {
        // JR Z,16
        GBRT_COUNT_NATIVE(1047);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4718, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[1047] && gb_rom_bank_of(ctx, 0x4718) == 0x0F) goto L_4718;
            return;
        }
        gbrt_timed_jump(ctx, 0x4708, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4708: L_4708: {
        // LDH (0xFF24),A
        GBRT_COUNT_NATIVE(1047);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF24, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x470A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x470A: L_470A: {
        // LD A,(0xDC62)
        GBRT_COUNT_NATIVE(1047);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC62, 16);
        ctx->pc = 0x470D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x470D: L_470D: {
        // INC A
        GBRT_COUNT_NATIVE(1047);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x470E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x470E: L_470E: {
        // LD (0xDC62),A
        GBRT_COUNT_NATIVE(1047);
        gb_timed_fast_write8(ctx, 0xDC62, ctx->a, 16);
        ctx->pc = 0x4711;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4711: L_4711: {
        // LD A,(0xDC64)
        GBRT_COUNT_NATIVE(1047);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC64, 16);
        ctx->pc = 0x4714;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4714: L_4714: {
        // LD (0xDC63),A
        GBRT_COUNT_NATIVE(1047);
        gb_timed_fast_write8(ctx, 0xDC63, ctx->a, 16);
        ctx->pc = 0x4717;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4717: L_4717: {
        // RET
        GBRT_COUNT_NATIVE(1047);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4718: L_4718: {
        // CALL 0x40B7
        GBRT_COUNT_NATIVE(1047);
        gbrt_timed_call(ctx, 0x40B7, 0x471B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1050] && gb_rom_bank_of(ctx, 0x40B7) == 0x0F) return func_0f_40b7(ctx);
        return;
    }
    case 0x471B: L_471B: {
        // JR -72
        GBRT_COUNT_NATIVE(1047);
        gbrt_timed_jump(ctx, 0x46D5, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1046] && gb_rom_bank_of(ctx, 0x46D5) == 0x0F) goto L_46D5;
        return;
    }
    }
}
void func_0f_40f0(gb_context* ctx) { sound_tick(ctx); }
void func_0f_412b(gb_context* ctx) { sound_tick(ctx); }
void func_0f_4131(gb_context* ctx) { sound_tick(ctx); }
void func_0f_413b(gb_context* ctx) { sound_tick(ctx); }
void func_0f_415b(gb_context* ctx) { sound_tick(ctx); }
void func_0f_4161(gb_context* ctx) { sound_tick(ctx); }
void func_0f_416b(gb_context* ctx) { sound_tick(ctx); }
void func_0f_4175(gb_context* ctx) { sound_tick(ctx); }
void func_0f_4188(gb_context* ctx) { sound_tick(ctx); }
void func_0f_419d(gb_context* ctx) { sound_tick(ctx); }
void func_0f_41b3(gb_context* ctx) { sound_tick(ctx); }
void func_0f_41c5(gb_context* ctx) { sound_tick(ctx); }
void func_0f_41cb(gb_context* ctx) { sound_tick(ctx); }
void func_0f_46d5(gb_context* ctx) { sound_tick(ctx); }
void func_0f_46da(gb_context* ctx) { sound_tick(ctx); }
void func_0f_46e8(gb_context* ctx) { sound_tick(ctx); }
void func_0f_4700(gb_context* ctx) { sound_tick(ctx); }
void func_0f_4718(gb_context* ctx) { sound_tick(ctx); }

// ---------------------------------------------------------------------------
// Region sound_silencing: bank 0x0F, 156 instruction(s) in 9 routine(s):
//   stop_all_sound_slot          0x4053-0x4055  exact
//   sound_power_on_slot          0x4059-0x405B  exact
//   silence_music                0x40B0-0x40D1  reconstructed
//   sound_power_on               0x4529-0x4543  reconstructed
//   stop_all_sound               0x4544-0x4579  reconstructed
//   end_channel_track            0x457A-0x457A  reconstructed
//   reset_channel_record         0x457B-0x45A9  reconstructed
//   reset_sound_number_record    0x45AA-0x45BD  reconstructed
//   reload_wave_ram              0x477A-0x47C2  reconstructed
// ---------------------------------------------------------------------------
void func_0f_4053(gb_context* ctx) { sound_silencing(ctx); }
static void sound_silencing(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4053: L_4053: {
        // JP 0x4544
        GBRT_COUNT_NATIVE(1048);
        gbrt_timed_jump(ctx, 0x4544, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1052] && gb_rom_bank_of(ctx, 0x4544) == 0x0F) goto L_4544;
        return;
    }
    case 0x4059: L_4059: {
        // JP 0x4529
        GBRT_COUNT_NATIVE(1049);
        gbrt_timed_jump(ctx, 0x4529, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1051] && gb_rom_bank_of(ctx, 0x4529) == 0x0F) goto L_4529;
        return;
    }
    case 0x40B0: L_40B0: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(1050);
        ctx->a = 0x00;
        ctx->pc = 0x40B2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40B2: L_40B2: {
        // LD (0xDC42),A
        GBRT_COUNT_NATIVE(1050);
        gb_timed_fast_write8(ctx, 0xDC42, ctx->a, 16);
        ctx->pc = 0x40B5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40B5: L_40B5: {
        // JR 5
        GBRT_COUNT_NATIVE(1050);
        gbrt_timed_jump(ctx, 0x40BC, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1050] && gb_rom_bank_of(ctx, 0x40BC) == 0x0F) goto L_40BC;
        return;
    }
    case 0x40B7: L_40B7: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(1050);
        ctx->a = 0x01;
        ctx->pc = 0x40B9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40B9: L_40B9: {
        // LD (0xDC42),A
        GBRT_COUNT_NATIVE(1050);
        gb_timed_fast_write8(ctx, 0xDC42, ctx->a, 16);
        ctx->pc = 0x40BC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40BC: L_40BC: {
        // XOR A
        GBRT_COUNT_NATIVE(1050);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x40BD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40BD: L_40BD: {
        // LDH (0xFF12),A
        GBRT_COUNT_NATIVE(1050);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF12, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x40BF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40BF: L_40BF: {
        // LDH (0xFF17),A
        GBRT_COUNT_NATIVE(1050);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF17, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x40C1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40C1: L_40C1: {
        // LDH (0xFF1C),A
        GBRT_COUNT_NATIVE(1050);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF1C, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x40C3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40C3: L_40C3: {
        // LDH (0xFF21),A
        GBRT_COUNT_NATIVE(1050);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF21, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x40C5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40C5: L_40C5: {
        // LD A,0x80
        GBRT_COUNT_NATIVE(1050);
        ctx->a = 0x80;
        ctx->pc = 0x40C7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40C7: L_40C7: {
        // LDH (0xFF14),A
        GBRT_COUNT_NATIVE(1050);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF14, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x40C9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40C9: L_40C9: {
        // LDH (0xFF19),A
        GBRT_COUNT_NATIVE(1050);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF19, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x40CB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40CB: L_40CB: {
        // LDH (0xFF1E),A
        GBRT_COUNT_NATIVE(1050);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF1E, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x40CD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40CD: L_40CD: {
        // LDH (0xFF23),A
        GBRT_COUNT_NATIVE(1050);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF23, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x40CF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40CF: L_40CF: {
        // JP 0x45AA
        GBRT_COUNT_NATIVE(1050);
        gbrt_timed_jump(ctx, 0x45AA, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1055] && gb_rom_bank_of(ctx, 0x45AA) == 0x0F) goto L_45AA;
        return;
    }
    case 0x4529: L_4529: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(1051);
        ctx->a = 0xFF;
        ctx->pc = 0x452B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x452B: L_452B: {
        // LDH (0xFF26),A
        GBRT_COUNT_NATIVE(1051);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF26, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x452D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x452D: L_452D: {
        // LD A,0x71
        GBRT_COUNT_NATIVE(1051);
        ctx->a = 0x71;
        ctx->pc = 0x452F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x452F: L_452F: {
        // LD (0xDC4B),A
        GBRT_COUNT_NATIVE(1051);
        gb_timed_fast_write8(ctx, 0xDC4B, ctx->a, 16);
        ctx->pc = 0x4532;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4532: L_4532: {
        // LD A,0x45
        GBRT_COUNT_NATIVE(1051);
        ctx->a = 0x45;
        ctx->pc = 0x4534;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4534: L_4534: {
        // LD (0xDC4A),A
        GBRT_COUNT_NATIVE(1051);
        gb_timed_fast_write8(ctx, 0xDC4A, ctx->a, 16);
        ctx->pc = 0x4537;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4537: L_4537: {
        // XOR A
        GBRT_COUNT_NATIVE(1051);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4538;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4538: L_4538: {
        // LD (0xDC45),A
        GBRT_COUNT_NATIVE(1051);
        gb_timed_fast_write8(ctx, 0xDC45, ctx->a, 16);
        ctx->pc = 0x453B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x453B: L_453B: {
        // LD (0xDC42),A
        GBRT_COUNT_NATIVE(1051);
        gb_timed_fast_write8(ctx, 0xDC42, ctx->a, 16);
        ctx->pc = 0x453E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x453E: L_453E: {
        // LD (0xDC47),A
        GBRT_COUNT_NATIVE(1051);
        gb_timed_fast_write8(ctx, 0xDC47, ctx->a, 16);
        ctx->pc = 0x4541;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4541: L_4541: {
        // LD (0xDC5D),A
        GBRT_COUNT_NATIVE(1051);
        gb_timed_fast_write8(ctx, 0xDC5D, ctx->a, 16);
        ctx->pc = 0x4544;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (off[1052]) return;
        [[fallthrough]];
    }
    case 0x4544: L_4544: {
        // CALL 0x40B0
        GBRT_COUNT_NATIVE(1052);
        gbrt_timed_call(ctx, 0x40B0, 0x4547);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1050] && gb_rom_bank_of(ctx, 0x40B0) == 0x0F) goto L_40B0;
        return;
    }
    case 0x4547: L_4547: {
        // XOR A
        GBRT_COUNT_NATIVE(1052);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4548;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4548: L_4548: {
        // LDH (0xFF12),A
        GBRT_COUNT_NATIVE(1052);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF12, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x454A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x454A: L_454A: {
        // LDH (0xFF17),A
        GBRT_COUNT_NATIVE(1052);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF17, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x454C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x454C: L_454C: {
        // LDH (0xFF1C),A
        GBRT_COUNT_NATIVE(1052);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF1C, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x454E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x454E: L_454E: {
        // LDH (0xFF21),A
        GBRT_COUNT_NATIVE(1052);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF21, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4550;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4550: L_4550: {
        // LDH (0xFF14),A
        GBRT_COUNT_NATIVE(1052);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF14, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4552;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4552: L_4552: {
        // LDH (0xFF19),A
        GBRT_COUNT_NATIVE(1052);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF19, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4554;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4554: L_4554: {
        // LDH (0xFF1E),A
        GBRT_COUNT_NATIVE(1052);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF1E, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4556;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4556: L_4556: {
        // LDH (0xFF23),A
        GBRT_COUNT_NATIVE(1052);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF23, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4558;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4558: L_4558: {
        // LD (0xDC65),A
        GBRT_COUNT_NATIVE(1052);
        gb_timed_fast_write8(ctx, 0xDC65, ctx->a, 16);
        ctx->pc = 0x455B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x455B: L_455B: {
        // LD (0xDC52),A
        GBRT_COUNT_NATIVE(1052);
        gb_timed_fast_write8(ctx, 0xDC52, ctx->a, 16);
        ctx->pc = 0x455E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x455E: L_455E: {
        // LD (0xDC5C),A
        GBRT_COUNT_NATIVE(1052);
        gb_timed_fast_write8(ctx, 0xDC5C, ctx->a, 16);
        ctx->pc = 0x4561;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4561: L_4561: {
        // LD A,0x88
        GBRT_COUNT_NATIVE(1052);
        ctx->a = 0x88;
        ctx->pc = 0x4563;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4563: L_4563: {
        // LD (0xDC46),A
        GBRT_COUNT_NATIVE(1052);
        gb_timed_fast_write8(ctx, 0xDC46, ctx->a, 16);
        ctx->pc = 0x4566;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4566: L_4566: {
        // LD A,0x77
        GBRT_COUNT_NATIVE(1052);
        ctx->a = 0x77;
        ctx->pc = 0x4568;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4568: L_4568: {
        // LDH (0xFF24),A
        GBRT_COUNT_NATIVE(1052);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF24, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x456A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x456A: L_456A: {
        // LD H,0xDC
        GBRT_COUNT_NATIVE(1052);
        ctx->h = 0xDC;
        ctx->pc = 0x456C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x456C: L_456C: {
        // CALL 0x457B
        GBRT_COUNT_NATIVE(1052);
        gbrt_timed_call(ctx, 0x457B, 0x456F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1054] && gb_rom_bank_of(ctx, 0x457B) == 0x0F) goto L_457B;
        return;
    }
    case 0x456F: L_456F: {
        // INC H
        GBRT_COUNT_NATIVE(1052);
        ctx->h = gb_inc8(ctx, ctx->h);
        ctx->pc = 0x4570;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4570: L_4570: {
        // CALL 0x457B
        GBRT_COUNT_NATIVE(1052);
        gbrt_timed_call(ctx, 0x457B, 0x4573);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1054] && gb_rom_bank_of(ctx, 0x457B) == 0x0F) goto L_457B;
        return;
    }
    case 0x4573: L_4573: {
        // INC H
        GBRT_COUNT_NATIVE(1052);
        ctx->h = gb_inc8(ctx, ctx->h);
        ctx->pc = 0x4574;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4574: L_4574: {
        // CALL 0x457B
        GBRT_COUNT_NATIVE(1052);
        gbrt_timed_call(ctx, 0x457B, 0x4577);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1054] && gb_rom_bank_of(ctx, 0x457B) == 0x0F) goto L_457B;
        return;
    }
    case 0x4577: L_4577: {
        // INC H
        GBRT_COUNT_NATIVE(1052);
        ctx->h = gb_inc8(ctx, ctx->h);
        ctx->pc = 0x4578;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4578: L_4578: {
        // JR 1
        GBRT_COUNT_NATIVE(1052);
        gbrt_timed_jump(ctx, 0x457B, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1054] && gb_rom_bank_of(ctx, 0x457B) == 0x0F) goto L_457B;
        return;
    }
    case 0x457A: L_457A: {
        // POP AF
        GBRT_COUNT_NATIVE(1053);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x457B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (off[1054]) return;
        [[fallthrough]];
    }
    case 0x457B: L_457B: {
        // LD A,H
        GBRT_COUNT_NATIVE(1054);
        ctx->a = ctx->h;
        ctx->pc = 0x457C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x457C: L_457C: {
        // CP 0xDF
        GBRT_COUNT_NATIVE(1054);
        gb_cp8(ctx, 0xDF);
        ctx->pc = 0x457E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x457E: L_457E: {
        // JR Z,42
        GBRT_COUNT_NATIVE(1054);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x45AA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[1055] && gb_rom_bank_of(ctx, 0x45AA) == 0x0F) goto L_45AA;
            return;
        }
        gbrt_timed_jump(ctx, 0x4580, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4580: L_4580: {
        // LD L,0x38
        GBRT_COUNT_NATIVE(1054);
        ctx->l = 0x38;
        ctx->pc = 0x4582;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4582: L_4582: {
        // LD (HL),0x11
        GBRT_COUNT_NATIVE(1054);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x11);
        gb_tick(ctx, 1);
        ctx->pc = 0x4584;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4584: L_4584: {
        // DEC L
        GBRT_COUNT_NATIVE(1054);
        ctx->l = gb_dec8(ctx, ctx->l);
        ctx->pc = 0x4585;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4585: L_4585: {
        // XOR A
        GBRT_COUNT_NATIVE(1054);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4586;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4586: L_4586: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(1054);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4587;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4587: L_4587: {
        // LD L,0x27
        GBRT_COUNT_NATIVE(1054);
        ctx->l = 0x27;
        ctx->pc = 0x4589;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4589: L_4589: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(1054);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x458A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x458A: L_458A: {
        // LD L,0x08
        GBRT_COUNT_NATIVE(1054);
        ctx->l = 0x08;
        ctx->pc = 0x458C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x458C: L_458C: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(1054);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x458D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x458D: L_458D: {
        // LD L,0x04
        GBRT_COUNT_NATIVE(1054);
        ctx->l = 0x04;
        ctx->pc = 0x458F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x458F: L_458F: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(1054);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4590;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4590: L_4590: {
        // LD L,0x2F
        GBRT_COUNT_NATIVE(1054);
        ctx->l = 0x2F;
        ctx->pc = 0x4592;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4592: L_4592: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(1054);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4593;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4593: L_4593: {
        // LD L,0x2C
        GBRT_COUNT_NATIVE(1054);
        ctx->l = 0x2C;
        ctx->pc = 0x4595;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4595: L_4595: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(1054);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4596;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4596: L_4596: {
        // LD L,0x0F
        GBRT_COUNT_NATIVE(1054);
        ctx->l = 0x0F;
        ctx->pc = 0x4598;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4598: L_4598: {
        // LD (HL-),A
        GBRT_COUNT_NATIVE(1054);
        gbrt_timed_hl_write_auto(ctx, ctx->a, -1);
        ctx->pc = 0x4599;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4599: L_4599: {
        // LD (HL-),A
        GBRT_COUNT_NATIVE(1054);
        gbrt_timed_hl_write_auto(ctx, ctx->a, -1);
        ctx->pc = 0x459A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x459A: L_459A: {
        // LD (HL),0xF4
        GBRT_COUNT_NATIVE(1054);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0xF4);
        gb_tick(ctx, 1);
        ctx->pc = 0x459C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x459C: L_459C: {
        // LD L,0x0B
        GBRT_COUNT_NATIVE(1054);
        ctx->l = 0x0B;
        ctx->pc = 0x459E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x459E: L_459E: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(1054);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x459F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x459F: L_459F: {
        // LD L,0x0A
        GBRT_COUNT_NATIVE(1054);
        ctx->l = 0x0A;
        ctx->pc = 0x45A1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45A1: L_45A1: {
        // LD (HL),0x01
        GBRT_COUNT_NATIVE(1054);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x01);
        gb_tick(ctx, 1);
        ctx->pc = 0x45A3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45A3: L_45A3: {
        // LD L,0x33
        GBRT_COUNT_NATIVE(1054);
        ctx->l = 0x33;
        ctx->pc = 0x45A5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45A5: L_45A5: {
        // LD (HL),0x01
        GBRT_COUNT_NATIVE(1054);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x01);
        gb_tick(ctx, 1);
        ctx->pc = 0x45A7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45A7: L_45A7: {
        // DEC L
        GBRT_COUNT_NATIVE(1054);
        ctx->l = gb_dec8(ctx, ctx->l);
        ctx->pc = 0x45A8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45A8: L_45A8: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(1054);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x45A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45A9: L_45A9: {
        // RET
        GBRT_COUNT_NATIVE(1054);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x45AA: L_45AA: {
        // XOR A
        GBRT_COUNT_NATIVE(1055);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x45AB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45AB: L_45AB: {
        // LD (0xDF27),A
        GBRT_COUNT_NATIVE(1055);
        gb_timed_fast_write8(ctx, 0xDF27, ctx->a, 16);
        ctx->pc = 0x45AE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45AE: L_45AE: {
        // LD (0xDF08),A
        GBRT_COUNT_NATIVE(1055);
        gb_timed_fast_write8(ctx, 0xDF08, ctx->a, 16);
        ctx->pc = 0x45B1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45B1: L_45B1: {
        // LD (0xDC5E),A
        GBRT_COUNT_NATIVE(1055);
        gb_timed_fast_write8(ctx, 0xDC5E, ctx->a, 16);
        ctx->pc = 0x45B4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45B4: L_45B4: {
        // LD (0xDC5F),A
        GBRT_COUNT_NATIVE(1055);
        gb_timed_fast_write8(ctx, 0xDC5F, ctx->a, 16);
        ctx->pc = 0x45B7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45B7: L_45B7: {
        // DEC A
        GBRT_COUNT_NATIVE(1055);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x45B8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45B8: L_45B8: {
        // LD (0xDC44),A
        GBRT_COUNT_NATIVE(1055);
        gb_timed_fast_write8(ctx, 0xDC44, ctx->a, 16);
        ctx->pc = 0x45BB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45BB: L_45BB: {
        // JP 0x477A
        GBRT_COUNT_NATIVE(1055);
        gbrt_timed_jump(ctx, 0x477A, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1056] && gb_rom_bank_of(ctx, 0x477A) == 0x0F) goto L_477A;
        return;
    }
    case 0x477A: L_477A: {
        // XOR A
        GBRT_COUNT_NATIVE(1056);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x477B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x477B: L_477B: {
        // LDH (0xFF1A),A
        GBRT_COUNT_NATIVE(1056);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF1A, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x477D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x477D: L_477D: {
        // LD HL,0xDC4C
        GBRT_COUNT_NATIVE(1056);
        ctx->hl = 0xDC4C;
        ctx->pc = 0x4780;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4780: L_4780: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(1056);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4781;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4781: L_4781: {
        // LD H,(HL)
        GBRT_COUNT_NATIVE(1056);
        gb_tick(ctx, 7);
        ctx->h = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4782;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4782: L_4782: {
        // LD L,A
        GBRT_COUNT_NATIVE(1056);
        ctx->l = ctx->a;
        ctx->pc = 0x4783;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4783: L_4783: {
        // LD C,0x30
        GBRT_COUNT_NATIVE(1056);
        ctx->c = 0x30;
        ctx->pc = 0x4785;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4785: L_4785: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(1056);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4786;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4786: L_4786: {
        // LD (C),A
        GBRT_COUNT_NATIVE(1056);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4787;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4787: L_4787: {
        // INC C
        GBRT_COUNT_NATIVE(1056);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x4788;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4788: L_4788: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(1056);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4789;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4789: L_4789: {
        // LD (C),A
        GBRT_COUNT_NATIVE(1056);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x478A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x478A: L_478A: {
        // INC C
        GBRT_COUNT_NATIVE(1056);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x478B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x478B: L_478B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(1056);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x478C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x478C: L_478C: {
        // LD (C),A
        GBRT_COUNT_NATIVE(1056);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x478D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x478D: L_478D: {
        // INC C
        GBRT_COUNT_NATIVE(1056);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x478E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x478E: L_478E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(1056);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x478F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x478F: L_478F: {
        // LD (C),A
        GBRT_COUNT_NATIVE(1056);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4790;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4790: L_4790: {
        // INC C
        GBRT_COUNT_NATIVE(1056);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x4791;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4791: L_4791: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(1056);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4792;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4792: L_4792: {
        // LD (C),A
        GBRT_COUNT_NATIVE(1056);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4793;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4793: L_4793: {
        // INC C
        GBRT_COUNT_NATIVE(1056);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x4794;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4794: L_4794: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(1056);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4795;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4795: L_4795: {
        // LD (C),A
        GBRT_COUNT_NATIVE(1056);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4796;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4796: L_4796: {
        // INC C
        GBRT_COUNT_NATIVE(1056);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x4797;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4797: L_4797: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(1056);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4798;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4798: L_4798: {
        // LD (C),A
        GBRT_COUNT_NATIVE(1056);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4799;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4799: L_4799: {
        // INC C
        GBRT_COUNT_NATIVE(1056);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x479A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x479A: L_479A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(1056);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x479B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x479B: L_479B: {
        // LD (C),A
        GBRT_COUNT_NATIVE(1056);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x479C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x479C: L_479C: {
        // INC C
        GBRT_COUNT_NATIVE(1056);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x479D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x479D: L_479D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(1056);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x479E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x479E: L_479E: {
        // LD (C),A
        GBRT_COUNT_NATIVE(1056);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x479F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x479F: L_479F: {
        // INC C
        GBRT_COUNT_NATIVE(1056);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x47A0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47A0: L_47A0: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(1056);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x47A1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47A1: L_47A1: {
        // LD (C),A
        GBRT_COUNT_NATIVE(1056);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x47A2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47A2: L_47A2: {
        // INC C
        GBRT_COUNT_NATIVE(1056);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x47A3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47A3: L_47A3: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(1056);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x47A4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47A4: L_47A4: {
        // LD (C),A
        GBRT_COUNT_NATIVE(1056);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x47A5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47A5: L_47A5: {
        // INC C
        GBRT_COUNT_NATIVE(1056);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x47A6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47A6: L_47A6: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(1056);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x47A7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47A7: L_47A7: {
        // LD (C),A
        GBRT_COUNT_NATIVE(1056);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x47A8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47A8: L_47A8: {
        // INC C
        GBRT_COUNT_NATIVE(1056);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x47A9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47A9: L_47A9: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(1056);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x47AA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47AA: L_47AA: {
        // LD (C),A
        GBRT_COUNT_NATIVE(1056);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x47AB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47AB: L_47AB: {
        // INC C
        GBRT_COUNT_NATIVE(1056);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x47AC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47AC: L_47AC: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(1056);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x47AD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47AD: L_47AD: {
        // LD (C),A
        GBRT_COUNT_NATIVE(1056);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x47AE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47AE: L_47AE: {
        // INC C
        GBRT_COUNT_NATIVE(1056);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x47AF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47AF: L_47AF: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(1056);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x47B0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47B0: L_47B0: {
        // LD (C),A
        GBRT_COUNT_NATIVE(1056);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x47B1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47B1: L_47B1: {
        // INC C
        GBRT_COUNT_NATIVE(1056);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x47B2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47B2: L_47B2: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(1056);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x47B3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47B3: L_47B3: {
        // LD (C),A
        GBRT_COUNT_NATIVE(1056);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x47B4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47B4: L_47B4: {
        // LD A,(0xDC42)
        GBRT_COUNT_NATIVE(1056);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC42, 16);
        ctx->pc = 0x47B7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47B7: L_47B7: {
        // AND A
        GBRT_COUNT_NATIVE(1056);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x47B8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47B8: L_47B8: {
        // RET NZ
        GBRT_COUNT_NATIVE(1056);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x47B9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47B9: L_47B9: {
        // LD A,0x80
        GBRT_COUNT_NATIVE(1056);
        ctx->a = 0x80;
        ctx->pc = 0x47BB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47BB: L_47BB: {
        // LD (0xDE07),A
        GBRT_COUNT_NATIVE(1056);
        gb_timed_fast_write8(ctx, 0xDE07, ctx->a, 16);
        ctx->pc = 0x47BE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47BE: L_47BE: {
        // LDH (0xFF1A),A
        GBRT_COUNT_NATIVE(1056);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF1A, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x47C0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47C0: L_47C0: {
        // LDH (0xFF1E),A
        GBRT_COUNT_NATIVE(1056);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF1E, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x47C2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47C2: L_47C2: {
        // RET
        GBRT_COUNT_NATIVE(1056);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_0f_4059(gb_context* ctx) { sound_silencing(ctx); }
void func_0f_40b0(gb_context* ctx) { sound_silencing(ctx); }
void func_0f_40b7(gb_context* ctx) { sound_silencing(ctx); }
void func_0f_40bc(gb_context* ctx) { sound_silencing(ctx); }
void func_0f_4529(gb_context* ctx) { sound_silencing(ctx); }
void func_0f_4544(gb_context* ctx) { sound_silencing(ctx); }
void func_0f_457a(gb_context* ctx) { sound_silencing(ctx); }
void func_0f_457b(gb_context* ctx) { sound_silencing(ctx); }
void func_0f_45aa(gb_context* ctx) { sound_silencing(ctx); }
void func_0f_477a(gb_context* ctx) { sound_silencing(ctx); }
