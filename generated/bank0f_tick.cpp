// Translated guest code, unit bank0f_tick. Written by dorvex-translate; do not edit.
#include "translated_unit.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static void sound_tick(gb_context* ctx);
void func_0f_41e8(gb_context* ctx);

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
        GBRT_COUNT_NATIVE(307);
        gbrt_timed_jump(ctx, 0x40F0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[308] && gb_rom_bank_of(ctx, 0x40F0) == 0x0F) goto L_40F0;
        return;
    }
    case 0x40F0: L_40F0: {
        // LD A,(0xDC42)
        GBRT_COUNT_NATIVE(308);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDC42) : ctx->wram[(ctx->wram_bank << 12) | 0x0C42]);
        gb_tick(ctx, 1);
        ctx->pc = 0x40F3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40F3: L_40F3: {
        // AND A
        GBRT_COUNT_NATIVE(308);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x40F4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40F4: L_40F4: {
        // JP NZ,0x41CB
        GBRT_COUNT_NATIVE(308);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x41CB, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[311] && gb_rom_bank_of(ctx, 0x41CB) == 0x0F) goto L_41CB;
            return;
        }
        gbrt_timed_jump(ctx, 0x40F7, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40F7: L_40F7: {
        // LD H,0xDC
        GBRT_COUNT_NATIVE(308);
        ctx->h = 0xDC;
        ctx->pc = 0x40F9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40F9: L_40F9: {
        // CALL 0x41E8
        GBRT_COUNT_NATIVE(308);
        gbrt_timed_call(ctx, 0x41E8, 0x40FC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[305] && gb_rom_bank_of(ctx, 0x41E8) == 0x0F) return func_0f_41e8(ctx);
        return;
    }
    case 0x40FC: L_40FC: {
        // INC H
        GBRT_COUNT_NATIVE(308);
        ctx->h = gb_inc8(ctx, ctx->h);
        ctx->pc = 0x40FD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40FD: L_40FD: {
        // CALL 0x41E8
        GBRT_COUNT_NATIVE(308);
        gbrt_timed_call(ctx, 0x41E8, 0x4100);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[305] && gb_rom_bank_of(ctx, 0x41E8) == 0x0F) return func_0f_41e8(ctx);
        return;
    }
    case 0x4100: L_4100: {
        // INC H
        GBRT_COUNT_NATIVE(308);
        ctx->h = gb_inc8(ctx, ctx->h);
        ctx->pc = 0x4101;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4101: L_4101: {
        // CALL 0x41E8
        GBRT_COUNT_NATIVE(308);
        gbrt_timed_call(ctx, 0x41E8, 0x4104);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[305] && gb_rom_bank_of(ctx, 0x41E8) == 0x0F) return func_0f_41e8(ctx);
        return;
    }
    case 0x4104: L_4104: {
        // INC H
        GBRT_COUNT_NATIVE(308);
        ctx->h = gb_inc8(ctx, ctx->h);
        ctx->pc = 0x4105;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4105: L_4105: {
        // CALL 0x41E8
        GBRT_COUNT_NATIVE(308);
        gbrt_timed_call(ctx, 0x41E8, 0x4108);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[305] && gb_rom_bank_of(ctx, 0x41E8) == 0x0F) return func_0f_41e8(ctx);
        return;
    }
    case 0x4108: L_4108: {
        // CALL 0x4A80
        GBRT_COUNT_NATIVE(308);
        gbrt_timed_call(ctx, 0x4A80, 0x410B);
        return;
    }
    case 0x410B: L_410B: {
        // LD HL,0xDC25
        GBRT_COUNT_NATIVE(308);
        ctx->hl = 0xDC25;
        ctx->pc = 0x410E;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x410E: L_410E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(308);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x410F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x410F: L_410F: {
        // LD E,A
        GBRT_COUNT_NATIVE(308);
        ctx->e = ctx->a;
        ctx->pc = 0x4110;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4110: L_4110: {
        // LD D,(HL)
        GBRT_COUNT_NATIVE(308);
        gb_tick(ctx, 7);
        ctx->d = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4111;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4111: L_4111: {
        // LD L,0x05
        GBRT_COUNT_NATIVE(308);
        ctx->l = 0x05;
        ctx->pc = 0x4113;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4113: L_4113: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(308);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4114;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4114: L_4114: {
        // ADD A,E
        GBRT_COUNT_NATIVE(308);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x4115;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4115: L_4115: {
        // LDH (0xFF13),A
        GBRT_COUNT_NATIVE(308);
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
        GBRT_COUNT_NATIVE(308);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4118;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4118: L_4118: {
        // ADC A,D
        GBRT_COUNT_NATIVE(308);
        gb_adc8(ctx, ctx->d);
        ctx->pc = 0x4119;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4119: L_4119: {
        // LD B,(HL)
        GBRT_COUNT_NATIVE(308);
        gb_tick(ctx, 7);
        ctx->b = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x411A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x411A: L_411A: {
        // CP B
        GBRT_COUNT_NATIVE(308);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x411B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x411B: L_411B: {
        // LD B,A
        GBRT_COUNT_NATIVE(308);
        ctx->b = ctx->a;
        ctx->pc = 0x411C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x411C: L_411C: {
        // JR Z,13
        GBRT_COUNT_NATIVE(308);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x412B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[308] && gb_rom_bank_of(ctx, 0x412B) == 0x0F) goto L_412B;
            return;
        }
        gbrt_timed_jump(ctx, 0x411E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x411E: L_411E: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(308);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x411F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x411F: L_411F: {
        // LD L,0x33
        GBRT_COUNT_NATIVE(308);
        ctx->l = 0x33;
        ctx->pc = 0x4121;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4121: L_4121: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(308);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4122;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4122: L_4122: {
        // AND A
        GBRT_COUNT_NATIVE(308);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4123;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4123: L_4123: {
        // JR NZ,12
        GBRT_COUNT_NATIVE(308);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4131, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[308] && gb_rom_bank_of(ctx, 0x4131) == 0x0F) goto L_4131;
            return;
        }
        gbrt_timed_jump(ctx, 0x4125, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4125: L_4125: {
        // LD A,B
        GBRT_COUNT_NATIVE(308);
        ctx->a = ctx->b;
        ctx->pc = 0x4126;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4126: L_4126: {
        // LDH (0xFF14),A
        GBRT_COUNT_NATIVE(308);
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
        GBRT_COUNT_NATIVE(308);
        gbrt_timed_jump(ctx, 0x413B, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[308] && gb_rom_bank_of(ctx, 0x413B) == 0x0F) goto L_413B;
        return;
    }
    case 0x412B: L_412B: {
        // LD L,0x33
        GBRT_COUNT_NATIVE(308);
        ctx->l = 0x33;
        ctx->pc = 0x412D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x412D: L_412D: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(308);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x412E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x412E: L_412E: {
        // AND A
        GBRT_COUNT_NATIVE(308);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x412F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x412F: L_412F: {
        // JR Z,10
        GBRT_COUNT_NATIVE(308);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x413B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[308] && gb_rom_bank_of(ctx, 0x413B) == 0x0F) goto L_413B;
            return;
        }
        gbrt_timed_jump(ctx, 0x4131, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4131: L_4131: {
        // XOR A
        GBRT_COUNT_NATIVE(308);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4132;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4132: L_4132: {
        // LD (HL-),A
        GBRT_COUNT_NATIVE(308);
        gbrt_timed_hl_write_auto(ctx, ctx->a, -1);
        ctx->pc = 0x4133;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4133: L_4133: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(308);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4134;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4134: L_4134: {
        // LDH (0xFF12),A
        GBRT_COUNT_NATIVE(308);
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
        GBRT_COUNT_NATIVE(308);
        ctx->a = ctx->b;
        ctx->pc = 0x4137;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4137: L_4137: {
        // OR 0x80
        GBRT_COUNT_NATIVE(308);
        gb_or8(ctx, 0x80);
        ctx->pc = 0x4139;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4139: L_4139: {
        // LDH (0xFF14),A
        GBRT_COUNT_NATIVE(308);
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
        GBRT_COUNT_NATIVE(308);
        ctx->hl = 0xDD25;
        ctx->pc = 0x413E;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x413E: L_413E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(308);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x413F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x413F: L_413F: {
        // LD E,A
        GBRT_COUNT_NATIVE(308);
        ctx->e = ctx->a;
        ctx->pc = 0x4140;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4140: L_4140: {
        // LD D,(HL)
        GBRT_COUNT_NATIVE(308);
        gb_tick(ctx, 7);
        ctx->d = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4141;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4141: L_4141: {
        // LD L,0x05
        GBRT_COUNT_NATIVE(308);
        ctx->l = 0x05;
        ctx->pc = 0x4143;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4143: L_4143: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(308);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4144;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4144: L_4144: {
        // ADD A,E
        GBRT_COUNT_NATIVE(308);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x4145;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4145: L_4145: {
        // LDH (0xFF18),A
        GBRT_COUNT_NATIVE(308);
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
        GBRT_COUNT_NATIVE(308);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4148;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4148: L_4148: {
        // ADC A,D
        GBRT_COUNT_NATIVE(308);
        gb_adc8(ctx, ctx->d);
        ctx->pc = 0x4149;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4149: L_4149: {
        // LD B,(HL)
        GBRT_COUNT_NATIVE(308);
        gb_tick(ctx, 7);
        ctx->b = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x414A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x414A: L_414A: {
        // CP B
        GBRT_COUNT_NATIVE(308);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x414B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x414B: L_414B: {
        // LD B,A
        GBRT_COUNT_NATIVE(308);
        ctx->b = ctx->a;
        ctx->pc = 0x414C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x414C: L_414C: {
        // JR Z,13
        GBRT_COUNT_NATIVE(308);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x415B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[308] && gb_rom_bank_of(ctx, 0x415B) == 0x0F) goto L_415B;
            return;
        }
        gbrt_timed_jump(ctx, 0x414E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x414E: L_414E: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(308);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x414F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x414F: L_414F: {
        // LD L,0x33
        GBRT_COUNT_NATIVE(308);
        ctx->l = 0x33;
        ctx->pc = 0x4151;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4151: L_4151: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(308);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4152;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4152: L_4152: {
        // AND A
        GBRT_COUNT_NATIVE(308);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4153;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4153: L_4153: {
        // JR NZ,12
        GBRT_COUNT_NATIVE(308);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4161, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[308] && gb_rom_bank_of(ctx, 0x4161) == 0x0F) goto L_4161;
            return;
        }
        gbrt_timed_jump(ctx, 0x4155, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4155: L_4155: {
        // LD A,B
        GBRT_COUNT_NATIVE(308);
        ctx->a = ctx->b;
        ctx->pc = 0x4156;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4156: L_4156: {
        // LDH (0xFF19),A
        GBRT_COUNT_NATIVE(308);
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
        GBRT_COUNT_NATIVE(308);
        gbrt_timed_jump(ctx, 0x416B, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[308] && gb_rom_bank_of(ctx, 0x416B) == 0x0F) goto L_416B;
        return;
    }
    case 0x415B: L_415B: {
        // LD L,0x33
        GBRT_COUNT_NATIVE(308);
        ctx->l = 0x33;
        ctx->pc = 0x415D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x415D: L_415D: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(308);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x415E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x415E: L_415E: {
        // AND A
        GBRT_COUNT_NATIVE(308);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x415F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x415F: L_415F: {
        // JR Z,10
        GBRT_COUNT_NATIVE(308);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x416B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[308] && gb_rom_bank_of(ctx, 0x416B) == 0x0F) goto L_416B;
            return;
        }
        gbrt_timed_jump(ctx, 0x4161, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4161: L_4161: {
        // XOR A
        GBRT_COUNT_NATIVE(308);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4162;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4162: L_4162: {
        // LD (HL-),A
        GBRT_COUNT_NATIVE(308);
        gbrt_timed_hl_write_auto(ctx, ctx->a, -1);
        ctx->pc = 0x4163;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4163: L_4163: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(308);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4164;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4164: L_4164: {
        // LDH (0xFF17),A
        GBRT_COUNT_NATIVE(308);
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
        GBRT_COUNT_NATIVE(308);
        ctx->a = ctx->b;
        ctx->pc = 0x4167;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4167: L_4167: {
        // OR 0x80
        GBRT_COUNT_NATIVE(308);
        gb_or8(ctx, 0x80);
        ctx->pc = 0x4169;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4169: L_4169: {
        // LDH (0xFF19),A
        GBRT_COUNT_NATIVE(308);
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
        GBRT_COUNT_NATIVE(308);
        ctx->h = 0xDF;
        ctx->pc = 0x416D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x416D: L_416D: {
        // LD A,(0xDF27)
        GBRT_COUNT_NATIVE(308);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDF27) : ctx->wram[(ctx->wram_bank << 12) | 0x0F27]);
        gb_tick(ctx, 1);
        ctx->pc = 0x4170;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4170: L_4170: {
        // AND A
        GBRT_COUNT_NATIVE(308);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4171;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4171: L_4171: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(308);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4175, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[309] && gb_rom_bank_of(ctx, 0x4175) == 0x0F) goto L_4175;
            return;
        }
        gbrt_timed_jump(ctx, 0x4173, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4173: L_4173: {
        // LD H,0xDE
        GBRT_COUNT_NATIVE(308);
        ctx->h = 0xDE;
        ctx->pc = 0x4175;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (off[309]) return;
        [[fallthrough]];
    }
    case 0x4175: L_4175: {
        // LD L,0x25
        GBRT_COUNT_NATIVE(309);
        ctx->l = 0x25;
        ctx->pc = 0x4177;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4177: L_4177: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(309);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4178;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4178: L_4178: {
        // LD E,A
        GBRT_COUNT_NATIVE(309);
        ctx->e = ctx->a;
        ctx->pc = 0x4179;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4179: L_4179: {
        // LD D,(HL)
        GBRT_COUNT_NATIVE(309);
        gb_tick(ctx, 7);
        ctx->d = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x417A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x417A: L_417A: {
        // LD L,0x05
        GBRT_COUNT_NATIVE(309);
        ctx->l = 0x05;
        ctx->pc = 0x417C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x417C: L_417C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(309);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x417D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x417D: L_417D: {
        // ADD A,E
        GBRT_COUNT_NATIVE(309);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x417E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x417E: L_417E: {
        // LDH (0xFF1D),A
        GBRT_COUNT_NATIVE(309);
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
        GBRT_COUNT_NATIVE(309);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4181;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4181: L_4181: {
        // ADC A,D
        GBRT_COUNT_NATIVE(309);
        gb_adc8(ctx, ctx->d);
        ctx->pc = 0x4182;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4182: L_4182: {
        // CP (HL)
        GBRT_COUNT_NATIVE(309);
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
        GBRT_COUNT_NATIVE(309);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4188, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[309] && gb_rom_bank_of(ctx, 0x4188) == 0x0F) goto L_4188;
            return;
        }
        gbrt_timed_jump(ctx, 0x4185, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4185: L_4185: {
        // LDH (0xFF1E),A
        GBRT_COUNT_NATIVE(309);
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
        GBRT_COUNT_NATIVE(309);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4188;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4188: L_4188: {
        // LD L,0x08
        GBRT_COUNT_NATIVE(309);
        ctx->l = 0x08;
        ctx->pc = 0x418A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x418A: L_418A: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(309);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x418B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x418B: L_418B: {
        // ADD A,0xD8
        GBRT_COUNT_NATIVE(309);
        gb_add8(ctx, 0xD8);
        ctx->pc = 0x418D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x418D: L_418D: {
        // LD E,A
        GBRT_COUNT_NATIVE(309);
        ctx->e = ctx->a;
        ctx->pc = 0x418E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x418E: L_418E: {
        // ADC A,0x41
        GBRT_COUNT_NATIVE(309);
        gb_adc8(ctx, 0x41);
        ctx->pc = 0x4190;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4190: L_4190: {
        // SUB E
        GBRT_COUNT_NATIVE(309);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x4191;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4191: L_4191: {
        // LD D,A
        GBRT_COUNT_NATIVE(309);
        ctx->d = ctx->a;
        ctx->pc = 0x4192;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4192: L_4192: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(309);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x4193;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4193: L_4193: {
        // LD HL,0xDC44
        GBRT_COUNT_NATIVE(309);
        ctx->hl = 0xDC44;
        ctx->pc = 0x4196;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4196: L_4196: {
        // CP (HL)
        GBRT_COUNT_NATIVE(309);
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
        GBRT_COUNT_NATIVE(309);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x419D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[310] && gb_rom_bank_of(ctx, 0x419D) == 0x0F) goto L_419D;
            return;
        }
        gbrt_timed_jump(ctx, 0x4199, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4199: L_4199: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(309);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x419A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x419A: L_419A: {
        // LD (0xFF1C),A
        GBRT_COUNT_NATIVE(309);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF1C, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x419D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (off[310]) return;
        [[fallthrough]];
    }
    case 0x419D: L_419D: {
        // LD A,(0xDC38)
        GBRT_COUNT_NATIVE(310);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDC38) : ctx->wram[(ctx->wram_bank << 12) | 0x0C38]);
        gb_tick(ctx, 1);
        ctx->pc = 0x41A0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41A0: L_41A0: {
        // LD C,A
        GBRT_COUNT_NATIVE(310);
        ctx->c = ctx->a;
        ctx->pc = 0x41A1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41A1: L_41A1: {
        // LD A,(0xDD38)
        GBRT_COUNT_NATIVE(310);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDD38) : ctx->wram[(ctx->wram_bank << 12) | 0x0D38]);
        gb_tick(ctx, 1);
        ctx->pc = 0x41A4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41A4: L_41A4: {
        // RLCA
        GBRT_COUNT_NATIVE(310);
        gb_rlca(ctx);
        ctx->pc = 0x41A5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41A5: L_41A5: {
        // OR C
        GBRT_COUNT_NATIVE(310);
        gb_or8(ctx, ctx->c);
        ctx->pc = 0x41A6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41A6: L_41A6: {
        // LD C,A
        GBRT_COUNT_NATIVE(310);
        ctx->c = ctx->a;
        ctx->pc = 0x41A7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41A7: L_41A7: {
        // LD A,(0xDF27)
        GBRT_COUNT_NATIVE(310);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDF27) : ctx->wram[(ctx->wram_bank << 12) | 0x0F27]);
        gb_tick(ctx, 1);
        ctx->pc = 0x41AA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41AA: L_41AA: {
        // AND A
        GBRT_COUNT_NATIVE(310);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x41AB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41AB: L_41AB: {
        // LD A,(0xDE38)
        GBRT_COUNT_NATIVE(310);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDE38) : ctx->wram[(ctx->wram_bank << 12) | 0x0E38]);
        gb_tick(ctx, 1);
        ctx->pc = 0x41AE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41AE: L_41AE: {
        // JR Z,3
        GBRT_COUNT_NATIVE(310);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x41B3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[310] && gb_rom_bank_of(ctx, 0x41B3) == 0x0F) goto L_41B3;
            return;
        }
        gbrt_timed_jump(ctx, 0x41B0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41B0: L_41B0: {
        // LD A,(0xDF38)
        GBRT_COUNT_NATIVE(310);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDF38) : ctx->wram[(ctx->wram_bank << 12) | 0x0F38]);
        gb_tick(ctx, 1);
        ctx->pc = 0x41B3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41B3: L_41B3: {
        // RLCA
        GBRT_COUNT_NATIVE(310);
        gb_rlca(ctx);
        ctx->pc = 0x41B4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41B4: L_41B4: {
        // RLCA
        GBRT_COUNT_NATIVE(310);
        gb_rlca(ctx);
        ctx->pc = 0x41B5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41B5: L_41B5: {
        // OR C
        GBRT_COUNT_NATIVE(310);
        gb_or8(ctx, ctx->c);
        ctx->pc = 0x41B6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41B6: L_41B6: {
        // LD C,A
        GBRT_COUNT_NATIVE(310);
        ctx->c = ctx->a;
        ctx->pc = 0x41B7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41B7: L_41B7: {
        // LD A,(0xDC46)
        GBRT_COUNT_NATIVE(310);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDC46) : ctx->wram[(ctx->wram_bank << 12) | 0x0C46]);
        gb_tick(ctx, 1);
        ctx->pc = 0x41BA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41BA: L_41BA: {
        // OR C
        GBRT_COUNT_NATIVE(310);
        gb_or8(ctx, ctx->c);
        ctx->pc = 0x41BB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41BB: L_41BB: {
        // LD C,A
        GBRT_COUNT_NATIVE(310);
        ctx->c = ctx->a;
        ctx->pc = 0x41BC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41BC: L_41BC: {
        // LD A,(0xDC43)
        GBRT_COUNT_NATIVE(310);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDC43) : ctx->wram[(ctx->wram_bank << 12) | 0x0C43]);
        gb_tick(ctx, 1);
        ctx->pc = 0x41BF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41BF: L_41BF: {
        // AND A
        GBRT_COUNT_NATIVE(310);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x41C0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41C0: L_41C0: {
        // LD A,C
        GBRT_COUNT_NATIVE(310);
        ctx->a = ctx->c;
        ctx->pc = 0x41C1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41C1: L_41C1: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(310);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x41C5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[310] && gb_rom_bank_of(ctx, 0x41C5) == 0x0F) goto L_41C5;
            return;
        }
        gbrt_timed_jump(ctx, 0x41C3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41C3: L_41C3: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(310);
        ctx->a = 0xFF;
        ctx->pc = 0x41C5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41C5: L_41C5: {
        // LD (0xFF25),A
        GBRT_COUNT_NATIVE(310);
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
        GBRT_COUNT_NATIVE(310);
        gbrt_timed_jump(ctx, 0x46DA, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[313] && gb_rom_bank_of(ctx, 0x46DA) == 0x0F) goto L_46DA;
        return;
    }
    case 0x41CB: L_41CB: {
        // CALL 0x46DA
        GBRT_COUNT_NATIVE(311);
        gbrt_timed_call(ctx, 0x46DA, 0x41CE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[313] && gb_rom_bank_of(ctx, 0x46DA) == 0x0F) goto L_46DA;
        return;
    }
    case 0x41CE: L_41CE: {
        // LD H,0xDF
        GBRT_COUNT_NATIVE(311);
        ctx->h = 0xDF;
        ctx->pc = 0x41D0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41D0: L_41D0: {
        // CALL 0x41E8
        GBRT_COUNT_NATIVE(311);
        gbrt_timed_call(ctx, 0x41E8, 0x41D3);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[305] && gb_rom_bank_of(ctx, 0x41E8) == 0x0F) return func_0f_41e8(ctx);
        return;
    }
    case 0x41D3: L_41D3: {
        // CALL 0x4175
        GBRT_COUNT_NATIVE(311);
        gbrt_timed_call(ctx, 0x4175, 0x41D6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[309] && gb_rom_bank_of(ctx, 0x4175) == 0x0F) goto L_4175;
        return;
    }
    case 0x41D6: L_41D6: {
        // JR -59
        GBRT_COUNT_NATIVE(311);
        gbrt_timed_jump(ctx, 0x419D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[310] && gb_rom_bank_of(ctx, 0x419D) == 0x0F) goto L_419D;
        return;
    }
    case 0x46D5: L_46D5: {
        // XOR A
        GBRT_COUNT_NATIVE(312);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x46D6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46D6: L_46D6: {
        // LD (0xDC65),A
        GBRT_COUNT_NATIVE(312);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC65, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC65, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C65] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x46D9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46D9: L_46D9: {
        // RET
        GBRT_COUNT_NATIVE(312);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x46DA: L_46DA: {
        // LD A,(0xDC65)
        GBRT_COUNT_NATIVE(313);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDC65) : ctx->wram[(ctx->wram_bank << 12) | 0x0C65]);
        gb_tick(ctx, 1);
        ctx->pc = 0x46DD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46DD: L_46DD: {
        // AND A
        GBRT_COUNT_NATIVE(313);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x46DE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46DE: L_46DE: {
        // RET Z
        GBRT_COUNT_NATIVE(313);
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
        GBRT_COUNT_NATIVE(313);
        ctx->hl = 0xDC63;
        ctx->pc = 0x46E2;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46E2: L_46E2: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(313);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x46E3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46E3: L_46E3: {
        // AND A
        GBRT_COUNT_NATIVE(313);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x46E4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46E4: L_46E4: {
        // JR Z,2
        GBRT_COUNT_NATIVE(313);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x46E8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[313] && gb_rom_bank_of(ctx, 0x46E8) == 0x0F) goto L_46E8;
            return;
        }
        gbrt_timed_jump(ctx, 0x46E6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46E6: L_46E6: {
        // DEC (HL)
        GBRT_COUNT_NATIVE(313);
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
        GBRT_COUNT_NATIVE(313);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x46E8: L_46E8: {
        // LD HL,0xDC60
        GBRT_COUNT_NATIVE(313);
        ctx->hl = 0xDC60;
        ctx->pc = 0x46EB;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46EB: L_46EB: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(313);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x46EC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46EC: L_46EC: {
        // LD H,(HL)
        GBRT_COUNT_NATIVE(313);
        gb_tick(ctx, 7);
        ctx->h = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x46ED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46ED: L_46ED: {
        // LD L,A
        GBRT_COUNT_NATIVE(313);
        ctx->l = ctx->a;
        ctx->pc = 0x46EE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46EE: L_46EE: {
        // LD A,(0xDC62)
        GBRT_COUNT_NATIVE(313);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDC62) : ctx->wram[(ctx->wram_bank << 12) | 0x0C62]);
        gb_tick(ctx, 1);
        ctx->pc = 0x46F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46F1: L_46F1: {
        // LD E,A
        GBRT_COUNT_NATIVE(313);
        ctx->e = ctx->a;
        ctx->pc = 0x46F2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46F2: L_46F2: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(313);
        ctx->d = 0x00;
        ctx->pc = 0x46F4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46F4: L_46F4: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(313);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x46F5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46F5: L_46F5: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(313);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x46F6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46F6: L_46F6: {
        // CP 0x6A
        GBRT_COUNT_NATIVE(313);
        gb_cp8(ctx, 0x6A);
        ctx->pc = 0x46F8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46F8: L_46F8: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(313);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4700, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[313] && gb_rom_bank_of(ctx, 0x4700) == 0x0F) goto L_4700;
            return;
        }
        gbrt_timed_jump(ctx, 0x46FA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46FA: L_46FA: {
        // XOR A
        GBRT_COUNT_NATIVE(313);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x46FB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46FB: L_46FB: {
        // LD (0xDC62),A
        GBRT_COUNT_NATIVE(313);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC62, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC62, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C62] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x46FE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46FE: L_46FE: {
        // JR -24
        GBRT_COUNT_NATIVE(313);
        gbrt_timed_jump(ctx, 0x46E8, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[313] && gb_rom_bank_of(ctx, 0x46E8) == 0x0F) goto L_46E8;
        return;
    }
    case 0x4700: L_4700: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(313);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x4702;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4702: L_4702: {
        // JR Z,-47
        GBRT_COUNT_NATIVE(313);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x46D5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[312] && gb_rom_bank_of(ctx, 0x46D5) == 0x0F) goto L_46D5;
            return;
        }
        gbrt_timed_jump(ctx, 0x4704, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4704: L_4704: {
        // CP 0x80
        GBRT_COUNT_NATIVE(313);
        gb_cp8(ctx, 0x80);
        ctx->pc = 0x4706;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4706: L_4706: {
        // JR Z,16
        GBRT_COUNT_NATIVE(313);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4718, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[313] && gb_rom_bank_of(ctx, 0x4718) == 0x0F) goto L_4718;
            return;
        }
        gbrt_timed_jump(ctx, 0x4708, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4708: L_4708: {
        // LDH (0xFF24),A
        GBRT_COUNT_NATIVE(313);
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
        GBRT_COUNT_NATIVE(313);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDC62) : ctx->wram[(ctx->wram_bank << 12) | 0x0C62]);
        gb_tick(ctx, 1);
        ctx->pc = 0x470D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x470D: L_470D: {
        // INC A
        GBRT_COUNT_NATIVE(313);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x470E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x470E: L_470E: {
        // LD (0xDC62),A
        GBRT_COUNT_NATIVE(313);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC62, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC62, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C62] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x4711;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4711: L_4711: {
        // LD A,(0xDC64)
        GBRT_COUNT_NATIVE(313);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDC64) : ctx->wram[(ctx->wram_bank << 12) | 0x0C64]);
        gb_tick(ctx, 1);
        ctx->pc = 0x4714;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4714: L_4714: {
        // LD (0xDC63),A
        GBRT_COUNT_NATIVE(313);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC63, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC63, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C63] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x4717;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4717: L_4717: {
        // RET
        GBRT_COUNT_NATIVE(313);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4718: L_4718: {
        // CALL 0x40B7
        GBRT_COUNT_NATIVE(313);
        gbrt_timed_call(ctx, 0x40B7, 0x471B);
        return;
    }
    case 0x471B: L_471B: {
        // JR -72
        GBRT_COUNT_NATIVE(313);
        gbrt_timed_jump(ctx, 0x46D5, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[312] && gb_rom_bank_of(ctx, 0x46D5) == 0x0F) goto L_46D5;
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
