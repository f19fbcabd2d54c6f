// Translated guest code, unit bank02_streamer. Written by dorvex-translate; do not edit.
#include "translated_unit.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static void bg_map_streamer(gb_context* ctx);
void func_02_5e1b(gb_context* ctx);
void func_02_5e27(gb_context* ctx);
void func_1506(gb_context* ctx);
void func_1ab5(gb_context* ctx);
void rst_08(gb_context* ctx);

// ---------------------------------------------------------------------------
// Region bg_map_streamer: bank 0x02, 3268 instruction(s) in 4 routine(s):
//   bg_map_streamer              0x4CC5-0x5C32  exact
//   put_mode3_digit_groups       0x78B4-0x791E  reconstructed
//   run_speed_step               0x5C55-0x5C8F  reconstructed
//   vertical_move_step           0x5DC6-0x5E19  reconstructed
// ---------------------------------------------------------------------------
void func_02_4cc5(gb_context* ctx) { bg_map_streamer(ctx); }
static void bg_map_streamer(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4CC5: L_4CC5: {
        // LDH A,(0xFF9A)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF9A, 12);
        ctx->pc = 0x4CC7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CC7: L_4CC7: {
        // BIT 0,A
        GBRT_COUNT_NATIVE(464);
        gb_bit(ctx, 0, ctx->a);
        ctx->pc = 0x4CC9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CC9: L_4CC9: {
        // JP Z,0x4EF6
        GBRT_COUNT_NATIVE(464);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4EF6, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x4EF6) == 0x02) goto L_4EF6;
            return;
        }
        gbrt_timed_jump(ctx, 0x4CCC, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CCC: L_4CCC: {
        // AND 0xFE
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0xFE);
        ctx->pc = 0x4CCE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CCE: L_4CCE: {
        // LDH (0xFF9A),A
        GBRT_COUNT_NATIVE(464);
        gb_timed_fast_write8(ctx, 0xFF9A, ctx->a, 12);
        ctx->pc = 0x4CD0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CD0: L_4CD0: {
        // LDH A,(0xFFA4)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFA4, 12);
        ctx->pc = 0x4CD2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CD2: L_4CD2: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4CD3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CD3: L_4CD3: {
        // LDH A,(0xFFA5)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFA5, 12);
        ctx->pc = 0x4CD5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CD5: L_4CD5: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4CD6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CD6: L_4CD6: {
        // LD HL,0xC260
        GBRT_COUNT_NATIVE(464);
        ctx->hl = 0xC260;
        ctx->pc = 0x4CD9;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CD9: L_4CD9: {
        // INC BC
        GBRT_COUNT_NATIVE(464);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x4CDA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CDA: L_4CDA: {
        // LD A,L
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->l;
        ctx->pc = 0x4CDB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CDB: L_4CDB: {
        // ADD A,0x18
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x18);
        ctx->pc = 0x4CDD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CDD: L_4CDD: {
        // LD L,A
        GBRT_COUNT_NATIVE(464);
        ctx->l = ctx->a;
        ctx->pc = 0x4CDE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CDE: L_4CDE: {
        // ADC A,H
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->h);
        ctx->pc = 0x4CDF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CDF: L_4CDF: {
        // SUB L
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->l);
        ctx->pc = 0x4CE0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CE0: L_4CE0: {
        // LD H,A
        GBRT_COUNT_NATIVE(464);
        ctx->h = ctx->a;
        ctx->pc = 0x4CE1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CE1: L_4CE1: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4CE2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CE2: L_4CE2: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4CE3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CE3: L_4CE3: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4CE4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CE4: L_4CE4: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4CE6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CE6: L_4CE6: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4CE7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CE7: L_4CE7: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4CE8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CE8: L_4CE8: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4CE9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CE9: L_4CE9: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4CEA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CEA: L_4CEA: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4CEB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CEB: L_4CEB: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4CEC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CEC: L_4CEC: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4CED;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CED: L_4CED: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4CEF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CEF: L_4CEF: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4CF0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CF0: L_4CF0: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4CF1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CF1: L_4CF1: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4CF2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CF2: L_4CF2: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4CF3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CF3: L_4CF3: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x4CF5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CF5: L_4CF5: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4CF6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CF6: L_4CF6: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4CF7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CF7: L_4CF7: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4CF8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CF8: L_4CF8: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4CFA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CFA: L_4CFA: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4CFB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CFB: L_4CFB: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4CFC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CFC: L_4CFC: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4CFD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CFD: L_4CFD: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4CFE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CFE: L_4CFE: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4CFF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CFF: L_4CFF: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4D00;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D00: L_4D00: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4D01;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D01: L_4D01: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4D03;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D03: L_4D03: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4D04;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D04: L_4D04: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4D05;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D05: L_4D05: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4D06;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D06: L_4D06: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4D07;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D07: L_4D07: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x4D09;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D09: L_4D09: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4D0A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D0A: L_4D0A: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4D0B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D0B: L_4D0B: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4D0C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D0C: L_4D0C: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4D0E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D0E: L_4D0E: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4D0F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D0F: L_4D0F: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4D10;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D10: L_4D10: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4D11;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D11: L_4D11: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4D12;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D12: L_4D12: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4D13;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D13: L_4D13: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4D14;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D14: L_4D14: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4D15;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D15: L_4D15: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4D17;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D17: L_4D17: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4D18;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D18: L_4D18: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4D19;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D19: L_4D19: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4D1A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D1A: L_4D1A: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4D1B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D1B: L_4D1B: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x4D1D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D1D: L_4D1D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4D1E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D1E: L_4D1E: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4D1F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D1F: L_4D1F: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4D20;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D20: L_4D20: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4D22;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D22: L_4D22: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4D23;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D23: L_4D23: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4D24;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D24: L_4D24: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4D25;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D25: L_4D25: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4D26;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D26: L_4D26: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4D27;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D27: L_4D27: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4D28;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D28: L_4D28: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4D29;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D29: L_4D29: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4D2B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D2B: L_4D2B: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4D2C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D2C: L_4D2C: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4D2D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D2D: L_4D2D: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4D2E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D2E: L_4D2E: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4D2F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D2F: L_4D2F: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x4D31;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D31: L_4D31: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4D32;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D32: L_4D32: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4D33;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D33: L_4D33: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4D34;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D34: L_4D34: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4D36;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D36: L_4D36: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4D37;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D37: L_4D37: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4D38;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D38: L_4D38: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4D39;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D39: L_4D39: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4D3A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D3A: L_4D3A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4D3B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D3B: L_4D3B: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4D3C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D3C: L_4D3C: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4D3D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D3D: L_4D3D: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4D3F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D3F: L_4D3F: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4D40;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D40: L_4D40: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4D41;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D41: L_4D41: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4D42;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D42: L_4D42: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4D43;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D43: L_4D43: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x4D45;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D45: L_4D45: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4D46;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D46: L_4D46: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4D47;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D47: L_4D47: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4D48;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D48: L_4D48: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4D4A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D4A: L_4D4A: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4D4B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D4B: L_4D4B: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4D4C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D4C: L_4D4C: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4D4D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D4D: L_4D4D: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4D4E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D4E: L_4D4E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4D4F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D4F: L_4D4F: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4D50;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D50: L_4D50: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4D51;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D51: L_4D51: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4D53;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D53: L_4D53: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4D54;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D54: L_4D54: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4D55;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D55: L_4D55: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4D56;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D56: L_4D56: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4D57;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D57: L_4D57: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x4D59;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D59: L_4D59: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4D5A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D5A: L_4D5A: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4D5B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D5B: L_4D5B: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4D5C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D5C: L_4D5C: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4D5E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D5E: L_4D5E: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4D5F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D5F: L_4D5F: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4D60;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D60: L_4D60: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4D61;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D61: L_4D61: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4D62;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D62: L_4D62: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4D63;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D63: L_4D63: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4D64;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D64: L_4D64: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4D65;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D65: L_4D65: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4D67;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D67: L_4D67: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4D68;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D68: L_4D68: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4D69;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D69: L_4D69: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4D6A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D6A: L_4D6A: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4D6B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D6B: L_4D6B: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x4D6D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D6D: L_4D6D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4D6E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D6E: L_4D6E: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4D6F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D6F: L_4D6F: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4D70;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D70: L_4D70: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4D72;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D72: L_4D72: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4D73;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D73: L_4D73: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4D74;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D74: L_4D74: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4D75;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D75: L_4D75: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4D76;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D76: L_4D76: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4D77;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D77: L_4D77: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4D78;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D78: L_4D78: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4D79;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D79: L_4D79: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4D7B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D7B: L_4D7B: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4D7C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D7C: L_4D7C: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4D7D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D7D: L_4D7D: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4D7E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D7E: L_4D7E: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4D7F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D7F: L_4D7F: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x4D81;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D81: L_4D81: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4D82;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D82: L_4D82: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4D83;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D83: L_4D83: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4D84;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D84: L_4D84: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4D86;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D86: L_4D86: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4D87;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D87: L_4D87: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4D88;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D88: L_4D88: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4D89;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D89: L_4D89: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4D8A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D8A: L_4D8A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4D8B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D8B: L_4D8B: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4D8C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D8C: L_4D8C: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4D8D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D8D: L_4D8D: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4D8F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D8F: L_4D8F: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4D90;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D90: L_4D90: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4D91;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D91: L_4D91: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4D92;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D92: L_4D92: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4D93;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D93: L_4D93: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x4D95;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D95: L_4D95: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4D96;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D96: L_4D96: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4D97;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D97: L_4D97: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4D98;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D98: L_4D98: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4D9A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D9A: L_4D9A: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4D9B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D9B: L_4D9B: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4D9C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D9C: L_4D9C: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4D9D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D9D: L_4D9D: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4D9E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D9E: L_4D9E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4D9F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D9F: L_4D9F: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DA0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DA0: L_4DA0: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4DA1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DA1: L_4DA1: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4DA3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DA3: L_4DA3: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4DA4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DA4: L_4DA4: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4DA5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DA5: L_4DA5: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4DA6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DA6: L_4DA6: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4DA7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DA7: L_4DA7: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x4DA9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DA9: L_4DA9: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DAA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DAA: L_4DAA: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DAB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DAB: L_4DAB: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4DAC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DAC: L_4DAC: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4DAE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DAE: L_4DAE: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4DAF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DAF: L_4DAF: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4DB0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DB0: L_4DB0: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4DB1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DB1: L_4DB1: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4DB2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DB2: L_4DB2: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DB3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DB3: L_4DB3: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DB4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DB4: L_4DB4: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4DB5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DB5: L_4DB5: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4DB7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DB7: L_4DB7: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4DB8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DB8: L_4DB8: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4DB9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DB9: L_4DB9: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4DBA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DBA: L_4DBA: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4DBB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DBB: L_4DBB: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x4DBD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DBD: L_4DBD: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DBE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DBE: L_4DBE: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DBF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DBF: L_4DBF: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4DC0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DC0: L_4DC0: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4DC2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DC2: L_4DC2: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4DC3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DC3: L_4DC3: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4DC4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DC4: L_4DC4: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4DC5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DC5: L_4DC5: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4DC6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DC6: L_4DC6: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DC7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DC7: L_4DC7: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DC8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DC8: L_4DC8: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4DC9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DC9: L_4DC9: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4DCB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DCB: L_4DCB: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4DCC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DCC: L_4DCC: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4DCD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DCD: L_4DCD: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4DCE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DCE: L_4DCE: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4DCF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DCF: L_4DCF: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x4DD1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DD1: L_4DD1: {
        // LDH A,(0xFFFC)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFFC, 12);
        ctx->pc = 0x4DD3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DD3: L_4DD3: {
        // PUSH AF
        GBRT_COUNT_NATIVE(464);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x4DD4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DD4: L_4DD4: {
        // LDH A,(0xFFFA)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFFA, 12);
        ctx->pc = 0x4DD6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DD6: L_4DD6: {
        // PUSH AF
        GBRT_COUNT_NATIVE(464);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x4DD7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DD7: L_4DD7: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(464);
        ctx->a = 0x02;
        ctx->pc = 0x4DD9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DD9: L_4DD9: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(464);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x4DDB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DDB: L_4DDB: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DDD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DDD: L_4DDD: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(464);
        ctx->a = 0x01;
        ctx->pc = 0x4DDF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DDF: L_4DDF: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(464);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x4DE1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DE1: L_4DE1: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DE3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DE3: L_4DE3: {
        // LDH A,(0xFFA4)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFA4, 12);
        ctx->pc = 0x4DE5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DE5: L_4DE5: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4DE6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DE6: L_4DE6: {
        // LDH A,(0xFFA5)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFA5, 12);
        ctx->pc = 0x4DE8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DE8: L_4DE8: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4DE9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DE9: L_4DE9: {
        // LD HL,0xD200
        GBRT_COUNT_NATIVE(464);
        ctx->hl = 0xD200;
        ctx->pc = 0x4DEC;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DEC: L_4DEC: {
        // INC BC
        GBRT_COUNT_NATIVE(464);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x4DED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DED: L_4DED: {
        // LD A,L
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->l;
        ctx->pc = 0x4DEE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DEE: L_4DEE: {
        // ADD A,0x18
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x18);
        ctx->pc = 0x4DF0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DF0: L_4DF0: {
        // LD L,A
        GBRT_COUNT_NATIVE(464);
        ctx->l = ctx->a;
        ctx->pc = 0x4DF1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DF1: L_4DF1: {
        // ADC A,H
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->h);
        ctx->pc = 0x4DF2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DF2: L_4DF2: {
        // SUB L
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->l);
        ctx->pc = 0x4DF3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DF3: L_4DF3: {
        // LD H,A
        GBRT_COUNT_NATIVE(464);
        ctx->h = ctx->a;
        ctx->pc = 0x4DF4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DF4: L_4DF4: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DF5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DF5: L_4DF5: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DF6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DF6: L_4DF6: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4DF7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DF7: L_4DF7: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4DF9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DF9: L_4DF9: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4DFA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DFA: L_4DFA: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4DFB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DFB: L_4DFB: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4DFC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DFC: L_4DFC: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4DFD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DFD: L_4DFD: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DFE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DFE: L_4DFE: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DFF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DFF: L_4DFF: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4E00;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E00: L_4E00: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4E02;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E02: L_4E02: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4E03;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E03: L_4E03: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4E04;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E04: L_4E04: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4E05;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E05: L_4E05: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4E06;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E06: L_4E06: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x4E08;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E08: L_4E08: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4E09;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E09: L_4E09: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E0A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E0A: L_4E0A: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4E0B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E0B: L_4E0B: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4E0D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E0D: L_4E0D: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4E0E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E0E: L_4E0E: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4E0F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E0F: L_4E0F: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4E10;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E10: L_4E10: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4E11;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E11: L_4E11: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4E12;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E12: L_4E12: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E13;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E13: L_4E13: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4E14;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E14: L_4E14: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4E16;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E16: L_4E16: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4E17;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E17: L_4E17: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4E18;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E18: L_4E18: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4E19;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E19: L_4E19: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4E1A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E1A: L_4E1A: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x4E1C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E1C: L_4E1C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4E1D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E1D: L_4E1D: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E1E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E1E: L_4E1E: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4E1F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E1F: L_4E1F: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4E21;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E21: L_4E21: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4E22;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E22: L_4E22: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4E23;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E23: L_4E23: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4E24;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E24: L_4E24: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4E25;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E25: L_4E25: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4E26;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E26: L_4E26: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E27;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E27: L_4E27: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4E28;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E28: L_4E28: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4E2A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E2A: L_4E2A: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4E2B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E2B: L_4E2B: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4E2C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E2C: L_4E2C: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4E2D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E2D: L_4E2D: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4E2E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E2E: L_4E2E: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x4E30;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E30: L_4E30: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4E31;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E31: L_4E31: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E32;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E32: L_4E32: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4E33;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E33: L_4E33: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4E35;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E35: L_4E35: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4E36;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E36: L_4E36: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4E37;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E37: L_4E37: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4E38;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E38: L_4E38: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4E39;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E39: L_4E39: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4E3A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E3A: L_4E3A: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E3B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E3B: L_4E3B: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4E3C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E3C: L_4E3C: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4E3E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E3E: L_4E3E: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4E3F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E3F: L_4E3F: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4E40;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E40: L_4E40: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4E41;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E41: L_4E41: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4E42;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E42: L_4E42: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x4E44;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E44: L_4E44: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4E45;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E45: L_4E45: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E46;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E46: L_4E46: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4E47;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E47: L_4E47: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4E49;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E49: L_4E49: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4E4A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E4A: L_4E4A: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4E4B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E4B: L_4E4B: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4E4C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E4C: L_4E4C: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4E4D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E4D: L_4E4D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4E4E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E4E: L_4E4E: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E4F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E4F: L_4E4F: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4E50;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E50: L_4E50: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4E52;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E52: L_4E52: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4E53;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E53: L_4E53: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4E54;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E54: L_4E54: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4E55;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E55: L_4E55: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4E56;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E56: L_4E56: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x4E58;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E58: L_4E58: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4E59;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E59: L_4E59: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E5A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E5A: L_4E5A: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4E5B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E5B: L_4E5B: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4E5D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E5D: L_4E5D: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4E5E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E5E: L_4E5E: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4E5F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E5F: L_4E5F: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4E60;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E60: L_4E60: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4E61;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E61: L_4E61: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4E62;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E62: L_4E62: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E63;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E63: L_4E63: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4E64;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E64: L_4E64: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4E66;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E66: L_4E66: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4E67;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E67: L_4E67: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4E68;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E68: L_4E68: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4E69;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E69: L_4E69: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4E6A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E6A: L_4E6A: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x4E6C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E6C: L_4E6C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4E6D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E6D: L_4E6D: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E6E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E6E: L_4E6E: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4E6F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E6F: L_4E6F: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4E71;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E71: L_4E71: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4E72;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E72: L_4E72: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4E73;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E73: L_4E73: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4E74;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E74: L_4E74: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4E75;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E75: L_4E75: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4E76;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E76: L_4E76: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E77;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E77: L_4E77: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4E78;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E78: L_4E78: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4E7A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E7A: L_4E7A: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4E7B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E7B: L_4E7B: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4E7C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E7C: L_4E7C: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4E7D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E7D: L_4E7D: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4E7E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E7E: L_4E7E: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x4E80;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E80: L_4E80: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4E81;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E81: L_4E81: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E82;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E82: L_4E82: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4E83;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E83: L_4E83: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4E85;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E85: L_4E85: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4E86;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E86: L_4E86: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4E87;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E87: L_4E87: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4E88;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E88: L_4E88: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4E89;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E89: L_4E89: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4E8A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E8A: L_4E8A: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E8B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E8B: L_4E8B: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4E8C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E8C: L_4E8C: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4E8E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E8E: L_4E8E: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4E8F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E8F: L_4E8F: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4E90;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E90: L_4E90: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4E91;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E91: L_4E91: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4E92;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E92: L_4E92: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x4E94;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E94: L_4E94: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4E95;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E95: L_4E95: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E96;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E96: L_4E96: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4E97;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E97: L_4E97: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4E99;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E99: L_4E99: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4E9A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E9A: L_4E9A: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4E9B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E9B: L_4E9B: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4E9C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E9C: L_4E9C: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4E9D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E9D: L_4E9D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4E9E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E9E: L_4E9E: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E9F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E9F: L_4E9F: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4EA0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EA0: L_4EA0: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4EA2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EA2: L_4EA2: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4EA3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EA3: L_4EA3: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4EA4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EA4: L_4EA4: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4EA5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EA5: L_4EA5: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4EA6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EA6: L_4EA6: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x4EA8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EA8: L_4EA8: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4EA9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EA9: L_4EA9: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4EAA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EAA: L_4EAA: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4EAB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EAB: L_4EAB: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4EAD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EAD: L_4EAD: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4EAE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EAE: L_4EAE: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4EAF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EAF: L_4EAF: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4EB0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EB0: L_4EB0: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4EB1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EB1: L_4EB1: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4EB2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EB2: L_4EB2: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4EB3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EB3: L_4EB3: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4EB4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EB4: L_4EB4: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4EB6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EB6: L_4EB6: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4EB7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EB7: L_4EB7: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4EB8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EB8: L_4EB8: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4EB9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EB9: L_4EB9: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4EBA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EBA: L_4EBA: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x4EBC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EBC: L_4EBC: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4EBD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EBD: L_4EBD: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4EBE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EBE: L_4EBE: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4EBF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EBF: L_4EBF: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4EC1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EC1: L_4EC1: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4EC2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EC2: L_4EC2: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4EC3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EC3: L_4EC3: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4EC4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EC4: L_4EC4: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4EC5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EC5: L_4EC5: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4EC6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EC6: L_4EC6: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4EC7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EC7: L_4EC7: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4EC8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EC8: L_4EC8: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4ECA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ECA: L_4ECA: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4ECB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ECB: L_4ECB: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4ECC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ECC: L_4ECC: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4ECD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ECD: L_4ECD: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4ECE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ECE: L_4ECE: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x4ED0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ED0: L_4ED0: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4ED1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ED1: L_4ED1: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4ED2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ED2: L_4ED2: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4ED3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ED3: L_4ED3: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4ED5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ED5: L_4ED5: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4ED6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ED6: L_4ED6: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4ED7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ED7: L_4ED7: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4ED8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ED8: L_4ED8: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4ED9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ED9: L_4ED9: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4EDA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EDA: L_4EDA: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4EDB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EDB: L_4EDB: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4EDC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EDC: L_4EDC: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4EDE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EDE: L_4EDE: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4EDF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EDF: L_4EDF: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4EE0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EE0: L_4EE0: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4EE1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EE1: L_4EE1: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4EE2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EE2: L_4EE2: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x4EE4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EE4: L_4EE4: {
        // POP AF
        GBRT_COUNT_NATIVE(464);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x4EE5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EE5: L_4EE5: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(464);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x4EE7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EE7: L_4EE7: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4EE9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EE9: L_4EE9: {
        // POP AF
        GBRT_COUNT_NATIVE(464);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x4EEA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EEA: L_4EEA: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(464);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x4EEC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EEC: L_4EEC: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4EEE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EEE: L_4EEE: {
        // LDH A,(0xFF9C)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF9C, 12);
        ctx->pc = 0x4EF0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EF0: L_4EF0: {
        // DEC A
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x4EF1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EF1: L_4EF1: {
        // LDH (0xFF9C),A
        GBRT_COUNT_NATIVE(464);
        gb_timed_fast_write8(ctx, 0xFF9C, ctx->a, 12);
        ctx->pc = 0x4EF3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EF3: L_4EF3: {
        // JP 0x5C32
        GBRT_COUNT_NATIVE(464);
        gbrt_timed_jump(ctx, 0x5C32, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[464] && gb_rom_bank_of(ctx, 0x5C32) == 0x02) goto L_5C32;
        return;
    }
    case 0x4EF6: L_4EF6: {
        // LDH A,(0xFF9A)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF9A, 12);
        ctx->pc = 0x4EF8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EF8: L_4EF8: {
        // BIT 1,A
        GBRT_COUNT_NATIVE(464);
        gb_bit(ctx, 1, ctx->a);
        ctx->pc = 0x4EFA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EFA: L_4EFA: {
        // JP Z,0x5117
        GBRT_COUNT_NATIVE(464);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5117, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5117) == 0x02) goto L_5117;
            return;
        }
        gbrt_timed_jump(ctx, 0x4EFD, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EFD: L_4EFD: {
        // AND 0xFD
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0xFD);
        ctx->pc = 0x4EFF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EFF: L_4EFF: {
        // LDH (0xFF9A),A
        GBRT_COUNT_NATIVE(464);
        gb_timed_fast_write8(ctx, 0xFF9A, ctx->a, 12);
        ctx->pc = 0x4F01;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F01: L_4F01: {
        // LDH A,(0xFFA6)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFA6, 12);
        ctx->pc = 0x4F03;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F03: L_4F03: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4F04;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F04: L_4F04: {
        // LDH A,(0xFFA7)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFA7, 12);
        ctx->pc = 0x4F06;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F06: L_4F06: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4F07;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F07: L_4F07: {
        // LD HL,0xC290
        GBRT_COUNT_NATIVE(464);
        ctx->hl = 0xC290;
        ctx->pc = 0x4F0A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F0A: L_4F0A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4F0B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F0B: L_4F0B: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4F0C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F0C: L_4F0C: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4F0D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F0D: L_4F0D: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4F0F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F0F: L_4F0F: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4F10;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F10: L_4F10: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4F11;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F11: L_4F11: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4F12;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F12: L_4F12: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4F13;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F13: L_4F13: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4F14;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F14: L_4F14: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4F15;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F15: L_4F15: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4F16;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F16: L_4F16: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4F18;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F18: L_4F18: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4F19;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F19: L_4F19: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4F1A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F1A: L_4F1A: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4F1B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F1B: L_4F1B: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4F1C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F1C: L_4F1C: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x4F1E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F1E: L_4F1E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4F1F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F1F: L_4F1F: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4F20;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F20: L_4F20: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4F21;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F21: L_4F21: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4F23;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F23: L_4F23: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4F24;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F24: L_4F24: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4F25;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F25: L_4F25: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4F26;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F26: L_4F26: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4F27;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F27: L_4F27: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4F28;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F28: L_4F28: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4F29;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F29: L_4F29: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4F2A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F2A: L_4F2A: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4F2C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F2C: L_4F2C: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4F2D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F2D: L_4F2D: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4F2E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F2E: L_4F2E: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4F2F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F2F: L_4F2F: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4F30;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F30: L_4F30: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x4F32;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F32: L_4F32: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4F33;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F33: L_4F33: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4F34;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F34: L_4F34: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4F35;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F35: L_4F35: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4F37;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F37: L_4F37: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4F38;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F38: L_4F38: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4F39;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F39: L_4F39: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4F3A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F3A: L_4F3A: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4F3B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F3B: L_4F3B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4F3C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F3C: L_4F3C: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4F3D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F3D: L_4F3D: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4F3E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F3E: L_4F3E: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4F40;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F40: L_4F40: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4F41;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F41: L_4F41: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4F42;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F42: L_4F42: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4F43;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F43: L_4F43: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4F44;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F44: L_4F44: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x4F46;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F46: L_4F46: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4F47;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F47: L_4F47: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4F48;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F48: L_4F48: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4F49;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F49: L_4F49: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4F4B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F4B: L_4F4B: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4F4C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F4C: L_4F4C: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4F4D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F4D: L_4F4D: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4F4E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F4E: L_4F4E: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4F4F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F4F: L_4F4F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4F50;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F50: L_4F50: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4F51;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F51: L_4F51: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4F52;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F52: L_4F52: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4F54;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F54: L_4F54: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4F55;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F55: L_4F55: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4F56;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F56: L_4F56: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4F57;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F57: L_4F57: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4F58;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F58: L_4F58: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x4F5A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F5A: L_4F5A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4F5B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F5B: L_4F5B: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4F5C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F5C: L_4F5C: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4F5D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F5D: L_4F5D: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4F5F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F5F: L_4F5F: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4F60;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F60: L_4F60: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4F61;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F61: L_4F61: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4F62;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F62: L_4F62: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4F63;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F63: L_4F63: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4F64;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F64: L_4F64: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4F65;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F65: L_4F65: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4F66;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F66: L_4F66: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4F68;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F68: L_4F68: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4F69;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F69: L_4F69: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4F6A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F6A: L_4F6A: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4F6B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F6B: L_4F6B: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4F6C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F6C: L_4F6C: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x4F6E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F6E: L_4F6E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4F6F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F6F: L_4F6F: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4F70;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F70: L_4F70: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4F71;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F71: L_4F71: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4F73;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F73: L_4F73: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4F74;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F74: L_4F74: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4F75;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F75: L_4F75: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4F76;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F76: L_4F76: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4F77;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F77: L_4F77: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4F78;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F78: L_4F78: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4F79;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F79: L_4F79: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4F7A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F7A: L_4F7A: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4F7C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F7C: L_4F7C: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4F7D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F7D: L_4F7D: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4F7E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F7E: L_4F7E: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4F7F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F7F: L_4F7F: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4F80;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F80: L_4F80: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x4F82;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F82: L_4F82: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4F83;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F83: L_4F83: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4F84;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F84: L_4F84: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4F85;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F85: L_4F85: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4F87;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F87: L_4F87: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4F88;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F88: L_4F88: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4F89;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F89: L_4F89: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4F8A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F8A: L_4F8A: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4F8B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F8B: L_4F8B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4F8C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F8C: L_4F8C: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4F8D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F8D: L_4F8D: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4F8E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F8E: L_4F8E: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4F90;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F90: L_4F90: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4F91;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F91: L_4F91: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4F92;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F92: L_4F92: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4F93;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F93: L_4F93: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4F94;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F94: L_4F94: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x4F96;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F96: L_4F96: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4F97;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F97: L_4F97: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4F98;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F98: L_4F98: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4F99;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F99: L_4F99: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4F9B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F9B: L_4F9B: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4F9C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F9C: L_4F9C: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4F9D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F9D: L_4F9D: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4F9E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F9E: L_4F9E: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4F9F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F9F: L_4F9F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4FA0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FA0: L_4FA0: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4FA1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FA1: L_4FA1: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4FA2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FA2: L_4FA2: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4FA4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FA4: L_4FA4: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4FA5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FA5: L_4FA5: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4FA6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FA6: L_4FA6: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4FA7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FA7: L_4FA7: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4FA8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FA8: L_4FA8: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x4FAA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FAA: L_4FAA: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4FAB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FAB: L_4FAB: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4FAC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FAC: L_4FAC: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4FAD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FAD: L_4FAD: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4FAF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FAF: L_4FAF: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4FB0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FB0: L_4FB0: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4FB1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FB1: L_4FB1: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4FB2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FB2: L_4FB2: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4FB3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FB3: L_4FB3: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4FB4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FB4: L_4FB4: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4FB5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FB5: L_4FB5: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4FB6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FB6: L_4FB6: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4FB8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FB8: L_4FB8: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4FB9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FB9: L_4FB9: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4FBA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FBA: L_4FBA: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4FBB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FBB: L_4FBB: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4FBC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FBC: L_4FBC: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x4FBE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FBE: L_4FBE: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4FBF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FBF: L_4FBF: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4FC0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FC0: L_4FC0: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4FC1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FC1: L_4FC1: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4FC3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FC3: L_4FC3: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4FC4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FC4: L_4FC4: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4FC5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FC5: L_4FC5: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4FC6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FC6: L_4FC6: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4FC7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FC7: L_4FC7: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4FC8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FC8: L_4FC8: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4FC9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FC9: L_4FC9: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4FCA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FCA: L_4FCA: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4FCC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FCC: L_4FCC: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4FCD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FCD: L_4FCD: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4FCE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FCE: L_4FCE: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4FCF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FCF: L_4FCF: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4FD0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FD0: L_4FD0: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x4FD2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FD2: L_4FD2: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4FD3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FD3: L_4FD3: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4FD4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FD4: L_4FD4: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4FD5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FD5: L_4FD5: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4FD7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FD7: L_4FD7: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4FD8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FD8: L_4FD8: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4FD9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FD9: L_4FD9: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4FDA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FDA: L_4FDA: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4FDB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FDB: L_4FDB: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4FDC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FDC: L_4FDC: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4FDD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FDD: L_4FDD: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4FDE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FDE: L_4FDE: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4FE0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FE0: L_4FE0: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4FE1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FE1: L_4FE1: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4FE2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FE2: L_4FE2: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4FE3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FE3: L_4FE3: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4FE4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FE4: L_4FE4: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x4FE6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FE6: L_4FE6: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4FE7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FE7: L_4FE7: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4FE8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FE8: L_4FE8: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4FE9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FE9: L_4FE9: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4FEB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FEB: L_4FEB: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4FEC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FEC: L_4FEC: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4FED;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FED: L_4FED: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4FEE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FEE: L_4FEE: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4FEF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FEF: L_4FEF: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4FF0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FF0: L_4FF0: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4FF1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FF1: L_4FF1: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x4FF2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FF2: L_4FF2: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x4FF4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FF4: L_4FF4: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x4FF5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FF5: L_4FF5: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x4FF6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FF6: L_4FF6: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4FF7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FF7: L_4FF7: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x4FF8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FF8: L_4FF8: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x4FFA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FFA: L_4FFA: {
        // LDH A,(0xFFFC)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFFC, 12);
        ctx->pc = 0x4FFC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FFC: L_4FFC: {
        // PUSH AF
        GBRT_COUNT_NATIVE(464);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x4FFD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FFD: L_4FFD: {
        // LDH A,(0xFFFA)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFFA, 12);
        ctx->pc = 0x4FFF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FFF: L_4FFF: {
        // PUSH AF
        GBRT_COUNT_NATIVE(464);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x5000;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5000: L_5000: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(464);
        ctx->a = 0x02;
        ctx->pc = 0x5002;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5002: L_5002: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(464);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x5004;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5004: L_5004: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x5006;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5006: L_5006: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(464);
        ctx->a = 0x01;
        ctx->pc = 0x5008;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5008: L_5008: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(464);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x500A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x500A: L_500A: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x500C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x500C: L_500C: {
        // LDH A,(0xFFA6)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFA6, 12);
        ctx->pc = 0x500E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x500E: L_500E: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x500F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x500F: L_500F: {
        // LDH A,(0xFFA7)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFA7, 12);
        ctx->pc = 0x5011;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5011: L_5011: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5012;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5012: L_5012: {
        // LD HL,0xD230
        GBRT_COUNT_NATIVE(464);
        ctx->hl = 0xD230;
        ctx->pc = 0x5015;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5015: L_5015: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5016;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5016: L_5016: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5017;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5017: L_5017: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5018;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5018: L_5018: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x501A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x501A: L_501A: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x501B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x501B: L_501B: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x501C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x501C: L_501C: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x501D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x501D: L_501D: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x501E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x501E: L_501E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x501F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x501F: L_501F: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5020;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5020: L_5020: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5021;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5021: L_5021: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5023;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5023: L_5023: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5024;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5024: L_5024: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5025;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5025: L_5025: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5026;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5026: L_5026: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5027;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5027: L_5027: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x5029;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5029: L_5029: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x502A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x502A: L_502A: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x502B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x502B: L_502B: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x502C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x502C: L_502C: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x502E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x502E: L_502E: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x502F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x502F: L_502F: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5030;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5030: L_5030: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5031;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5031: L_5031: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5032;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5032: L_5032: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5033;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5033: L_5033: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5034;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5034: L_5034: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5035;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5035: L_5035: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5037;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5037: L_5037: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5038;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5038: L_5038: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5039;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5039: L_5039: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x503A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x503A: L_503A: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x503B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x503B: L_503B: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x503D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x503D: L_503D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x503E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x503E: L_503E: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x503F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x503F: L_503F: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5040;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5040: L_5040: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5042;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5042: L_5042: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5043;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5043: L_5043: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5044;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5044: L_5044: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5045;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5045: L_5045: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5046;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5046: L_5046: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5047;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5047: L_5047: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5048;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5048: L_5048: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5049;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5049: L_5049: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x504B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x504B: L_504B: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x504C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x504C: L_504C: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x504D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x504D: L_504D: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x504E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x504E: L_504E: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x504F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x504F: L_504F: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x5051;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5051: L_5051: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5052;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5052: L_5052: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5053;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5053: L_5053: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5054;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5054: L_5054: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5056;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5056: L_5056: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5057;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5057: L_5057: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5058;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5058: L_5058: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5059;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5059: L_5059: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x505A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x505A: L_505A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x505B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x505B: L_505B: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x505C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x505C: L_505C: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x505D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x505D: L_505D: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x505F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x505F: L_505F: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5060;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5060: L_5060: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5061;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5061: L_5061: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5062;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5062: L_5062: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5063;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5063: L_5063: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x5065;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5065: L_5065: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5066;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5066: L_5066: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5067;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5067: L_5067: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5068;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5068: L_5068: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x506A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x506A: L_506A: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x506B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x506B: L_506B: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x506C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x506C: L_506C: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x506D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x506D: L_506D: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x506E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x506E: L_506E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x506F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x506F: L_506F: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5070;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5070: L_5070: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5071;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5071: L_5071: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5073;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5073: L_5073: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5074;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5074: L_5074: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5075;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5075: L_5075: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5076;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5076: L_5076: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5077;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5077: L_5077: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x5079;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5079: L_5079: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x507A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x507A: L_507A: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x507B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x507B: L_507B: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x507C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x507C: L_507C: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x507E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x507E: L_507E: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x507F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x507F: L_507F: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5080;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5080: L_5080: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5081;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5081: L_5081: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5082;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5082: L_5082: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5083;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5083: L_5083: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5084;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5084: L_5084: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5085;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5085: L_5085: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5087;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5087: L_5087: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5088;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5088: L_5088: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5089;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5089: L_5089: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x508A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x508A: L_508A: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x508B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x508B: L_508B: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x508D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x508D: L_508D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x508E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x508E: L_508E: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x508F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x508F: L_508F: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5090;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5090: L_5090: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5092;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5092: L_5092: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5093;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5093: L_5093: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5094;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5094: L_5094: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5095;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5095: L_5095: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5096;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5096: L_5096: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5097;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5097: L_5097: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5098;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5098: L_5098: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5099;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5099: L_5099: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x509B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x509B: L_509B: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x509C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x509C: L_509C: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x509D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x509D: L_509D: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x509E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x509E: L_509E: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x509F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x509F: L_509F: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x50A1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50A1: L_50A1: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x50A2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50A2: L_50A2: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x50A3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50A3: L_50A3: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x50A4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50A4: L_50A4: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x50A6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50A6: L_50A6: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x50A7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50A7: L_50A7: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x50A8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50A8: L_50A8: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x50A9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50A9: L_50A9: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x50AA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50AA: L_50AA: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x50AB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50AB: L_50AB: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x50AC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50AC: L_50AC: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x50AD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50AD: L_50AD: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x50AF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50AF: L_50AF: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x50B0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50B0: L_50B0: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x50B1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50B1: L_50B1: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x50B2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50B2: L_50B2: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x50B3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50B3: L_50B3: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x50B5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50B5: L_50B5: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x50B6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50B6: L_50B6: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x50B7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50B7: L_50B7: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x50B8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50B8: L_50B8: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x50BA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50BA: L_50BA: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x50BB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50BB: L_50BB: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x50BC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50BC: L_50BC: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x50BD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50BD: L_50BD: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x50BE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50BE: L_50BE: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x50BF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50BF: L_50BF: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x50C0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50C0: L_50C0: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x50C1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50C1: L_50C1: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x50C3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50C3: L_50C3: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x50C4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50C4: L_50C4: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x50C5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50C5: L_50C5: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x50C6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50C6: L_50C6: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x50C7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50C7: L_50C7: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x50C9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50C9: L_50C9: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x50CA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50CA: L_50CA: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x50CB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50CB: L_50CB: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x50CC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50CC: L_50CC: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x50CE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50CE: L_50CE: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x50CF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50CF: L_50CF: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x50D0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50D0: L_50D0: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x50D1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50D1: L_50D1: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x50D2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50D2: L_50D2: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x50D3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50D3: L_50D3: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x50D4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50D4: L_50D4: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x50D5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50D5: L_50D5: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x50D7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50D7: L_50D7: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x50D8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50D8: L_50D8: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x50D9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50D9: L_50D9: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x50DA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50DA: L_50DA: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x50DB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50DB: L_50DB: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x50DD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50DD: L_50DD: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x50DE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50DE: L_50DE: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x50DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50DF: L_50DF: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x50E0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50E0: L_50E0: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x50E2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50E2: L_50E2: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x50E3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50E3: L_50E3: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x50E4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50E4: L_50E4: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x50E5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50E5: L_50E5: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x50E6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50E6: L_50E6: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x50E7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50E7: L_50E7: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x50E8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50E8: L_50E8: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x50E9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50E9: L_50E9: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x50EB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50EB: L_50EB: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x50EC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50EC: L_50EC: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x50ED;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50ED: L_50ED: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x50EE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50EE: L_50EE: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x50EF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50EF: L_50EF: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x50F1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50F1: L_50F1: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x50F2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50F2: L_50F2: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x50F3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50F3: L_50F3: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x50F4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50F4: L_50F4: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x50F6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50F6: L_50F6: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x50F7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50F7: L_50F7: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x50F8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50F8: L_50F8: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x50F9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50F9: L_50F9: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x50FA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50FA: L_50FA: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x50FB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50FB: L_50FB: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x50FC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50FC: L_50FC: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x50FD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50FD: L_50FD: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x50FF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50FF: L_50FF: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5100;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5100: L_5100: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5101;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5101: L_5101: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5102;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5102: L_5102: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5103;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5103: L_5103: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x5105;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5105: L_5105: {
        // POP AF
        GBRT_COUNT_NATIVE(464);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x5106;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5106: L_5106: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(464);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x5108;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5108: L_5108: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x510A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x510A: L_510A: {
        // POP AF
        GBRT_COUNT_NATIVE(464);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x510B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x510B: L_510B: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(464);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x510D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x510D: L_510D: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x510F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x510F: L_510F: {
        // LDH A,(0xFF9D)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF9D, 12);
        ctx->pc = 0x5111;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5111: L_5111: {
        // DEC A
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5112;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5112: L_5112: {
        // LDH (0xFF9D),A
        GBRT_COUNT_NATIVE(464);
        gb_timed_fast_write8(ctx, 0xFF9D, ctx->a, 12);
        ctx->pc = 0x5114;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5114: L_5114: {
        // JP 0x5C32
        GBRT_COUNT_NATIVE(464);
        gbrt_timed_jump(ctx, 0x5C32, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[464] && gb_rom_bank_of(ctx, 0x5C32) == 0x02) goto L_5C32;
        return;
    }
    case 0x5117: L_5117: {
        // LDH A,(0xFF9B)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF9B, 12);
        ctx->pc = 0x5119;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5119: L_5119: {
        // BIT 0,A
        GBRT_COUNT_NATIVE(464);
        gb_bit(ctx, 0, ctx->a);
        ctx->pc = 0x511B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x511B: L_511B: {
        // JP Z,0x52DC
        GBRT_COUNT_NATIVE(464);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x52DC, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x52DC) == 0x02) goto L_52DC;
            return;
        }
        gbrt_timed_jump(ctx, 0x511E, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x511E: L_511E: {
        // AND 0xFE
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0xFE);
        ctx->pc = 0x5120;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5120: L_5120: {
        // LDH (0xFF9B),A
        GBRT_COUNT_NATIVE(464);
        gb_timed_fast_write8(ctx, 0xFF9B, ctx->a, 12);
        ctx->pc = 0x5122;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5122: L_5122: {
        // LDH A,(0xFFA0)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFA0, 12);
        ctx->pc = 0x5124;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5124: L_5124: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5125;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5125: L_5125: {
        // LDH A,(0xFFA1)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFA1, 12);
        ctx->pc = 0x5127;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5127: L_5127: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5128;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5128: L_5128: {
        // LD HL,0xC200
        GBRT_COUNT_NATIVE(464);
        ctx->hl = 0xC200;
        ctx->pc = 0x512B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x512B: L_512B: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x512C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x512C: L_512C: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x512E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x512E: L_512E: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x512F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x512F: L_512F: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5130;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5130: L_5130: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5131;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5131: L_5131: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5132;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5132: L_5132: {
        // LD A,L
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->l;
        ctx->pc = 0x5133;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5133: L_5133: {
        // ADD A,0x18
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x18);
        ctx->pc = 0x5135;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5135: L_5135: {
        // LD L,A
        GBRT_COUNT_NATIVE(464);
        ctx->l = ctx->a;
        ctx->pc = 0x5136;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5136: L_5136: {
        // ADC A,H
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->h);
        ctx->pc = 0x5137;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5137: L_5137: {
        // SUB L
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->l);
        ctx->pc = 0x5138;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5138: L_5138: {
        // LD H,A
        GBRT_COUNT_NATIVE(464);
        ctx->h = ctx->a;
        ctx->pc = 0x5139;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5139: L_5139: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x513A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x513A: L_513A: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x513B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x513B: L_513B: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x513C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x513C: L_513C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x513D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x513D: L_513D: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x513E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x513E: L_513E: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x513F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x513F: L_513F: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5140;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5140: L_5140: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5142;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5142: L_5142: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5148, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5148) == 0x02) goto L_5148;
            return;
        }
        gbrt_timed_jump(ctx, 0x5144, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5144: L_5144: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5145;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5145: L_5145: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5147;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5147: L_5147: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5148;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5148: L_5148: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5149;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5149: L_5149: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x514A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x514A: L_514A: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x514B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x514B: L_514B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x514C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x514C: L_514C: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x514D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x514D: L_514D: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x514E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x514E: L_514E: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x514F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x514F: L_514F: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5151;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5151: L_5151: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5157, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5157) == 0x02) goto L_5157;
            return;
        }
        gbrt_timed_jump(ctx, 0x5153, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5153: L_5153: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5154;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5154: L_5154: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5156;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5156: L_5156: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5157;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5157: L_5157: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5158;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5158: L_5158: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5159;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5159: L_5159: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x515A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x515A: L_515A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x515B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x515B: L_515B: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x515C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x515C: L_515C: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x515D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x515D: L_515D: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x515E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x515E: L_515E: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5160;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5160: L_5160: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5166, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5166) == 0x02) goto L_5166;
            return;
        }
        gbrt_timed_jump(ctx, 0x5162, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5162: L_5162: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5163;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5163: L_5163: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5165;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5165: L_5165: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5166;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5166: L_5166: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5167;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5167: L_5167: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5168;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5168: L_5168: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5169;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5169: L_5169: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x516A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x516A: L_516A: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x516B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x516B: L_516B: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x516C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x516C: L_516C: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x516D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x516D: L_516D: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x516F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x516F: L_516F: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5175, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5175) == 0x02) goto L_5175;
            return;
        }
        gbrt_timed_jump(ctx, 0x5171, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5171: L_5171: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5172;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5172: L_5172: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5174;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5174: L_5174: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5175;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5175: L_5175: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5176;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5176: L_5176: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5177;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5177: L_5177: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5178;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5178: L_5178: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5179;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5179: L_5179: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x517A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x517A: L_517A: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x517B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x517B: L_517B: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x517C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x517C: L_517C: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x517E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x517E: L_517E: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5184, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5184) == 0x02) goto L_5184;
            return;
        }
        gbrt_timed_jump(ctx, 0x5180, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5180: L_5180: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5181;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5181: L_5181: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5183;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5183: L_5183: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5184;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5184: L_5184: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5185;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5185: L_5185: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5186;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5186: L_5186: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5187;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5187: L_5187: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5188;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5188: L_5188: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5189;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5189: L_5189: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x518A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x518A: L_518A: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x518B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x518B: L_518B: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x518D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x518D: L_518D: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5193, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5193) == 0x02) goto L_5193;
            return;
        }
        gbrt_timed_jump(ctx, 0x518F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x518F: L_518F: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5190;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5190: L_5190: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5192;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5192: L_5192: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5193;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5193: L_5193: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5194;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5194: L_5194: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5195;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5195: L_5195: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5196;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5196: L_5196: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5197;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5197: L_5197: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5198;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5198: L_5198: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5199;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5199: L_5199: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x519A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x519A: L_519A: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x519C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x519C: L_519C: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x51A2, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x51A2) == 0x02) goto L_51A2;
            return;
        }
        gbrt_timed_jump(ctx, 0x519E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x519E: L_519E: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x519F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x519F: L_519F: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x51A1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51A1: L_51A1: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x51A2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51A2: L_51A2: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x51A3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51A3: L_51A3: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x51A4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51A4: L_51A4: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x51A5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51A5: L_51A5: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x51A6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51A6: L_51A6: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x51A7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51A7: L_51A7: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x51A8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51A8: L_51A8: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x51A9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51A9: L_51A9: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x51AB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51AB: L_51AB: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x51B1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x51B1) == 0x02) goto L_51B1;
            return;
        }
        gbrt_timed_jump(ctx, 0x51AD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51AD: L_51AD: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x51AE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51AE: L_51AE: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x51B0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51B0: L_51B0: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x51B1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51B1: L_51B1: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x51B2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51B2: L_51B2: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x51B3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51B3: L_51B3: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x51B4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51B4: L_51B4: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x51B5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51B5: L_51B5: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x51B6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51B6: L_51B6: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x51B7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51B7: L_51B7: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x51B8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51B8: L_51B8: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x51BA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51BA: L_51BA: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x51C0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x51C0) == 0x02) goto L_51C0;
            return;
        }
        gbrt_timed_jump(ctx, 0x51BC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51BC: L_51BC: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x51BD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51BD: L_51BD: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x51BF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51BF: L_51BF: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x51C0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51C0: L_51C0: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x51C1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51C1: L_51C1: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x51C2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51C2: L_51C2: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x51C3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51C3: L_51C3: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x51C4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51C4: L_51C4: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x51C5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51C5: L_51C5: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x51C6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51C6: L_51C6: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x51C7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51C7: L_51C7: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x51C9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51C9: L_51C9: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x51CF, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x51CF) == 0x02) goto L_51CF;
            return;
        }
        gbrt_timed_jump(ctx, 0x51CB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51CB: L_51CB: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x51CC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51CC: L_51CC: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x51CE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51CE: L_51CE: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x51CF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51CF: L_51CF: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x51D0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51D0: L_51D0: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x51D1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51D1: L_51D1: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x51D2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51D2: L_51D2: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x51D3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51D3: L_51D3: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x51D4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51D4: L_51D4: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x51D5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51D5: L_51D5: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x51D6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51D6: L_51D6: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x51D8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51D8: L_51D8: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x51DE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x51DE) == 0x02) goto L_51DE;
            return;
        }
        gbrt_timed_jump(ctx, 0x51DA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51DA: L_51DA: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x51DB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51DB: L_51DB: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x51DD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51DD: L_51DD: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x51DE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51DE: L_51DE: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x51DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51DF: L_51DF: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x51E0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51E0: L_51E0: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x51E1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51E1: L_51E1: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x51E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51E2: L_51E2: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x51E3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51E3: L_51E3: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x51E4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51E4: L_51E4: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x51E5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51E5: L_51E5: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x51E7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51E7: L_51E7: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x51ED, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x51ED) == 0x02) goto L_51ED;
            return;
        }
        gbrt_timed_jump(ctx, 0x51E9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51E9: L_51E9: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x51EA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51EA: L_51EA: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x51EC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51EC: L_51EC: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x51ED;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51ED: L_51ED: {
        // LDH A,(0xFFFC)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFFC, 12);
        ctx->pc = 0x51EF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51EF: L_51EF: {
        // PUSH AF
        GBRT_COUNT_NATIVE(464);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x51F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51F0: L_51F0: {
        // LDH A,(0xFFFA)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFFA, 12);
        ctx->pc = 0x51F2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51F2: L_51F2: {
        // PUSH AF
        GBRT_COUNT_NATIVE(464);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x51F3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51F3: L_51F3: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(464);
        ctx->a = 0x02;
        ctx->pc = 0x51F5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51F5: L_51F5: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(464);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x51F7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51F7: L_51F7: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x51F9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51F9: L_51F9: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(464);
        ctx->a = 0x01;
        ctx->pc = 0x51FB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51FB: L_51FB: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(464);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x51FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51FD: L_51FD: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x51FF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x51FF: L_51FF: {
        // LDH A,(0xFFA0)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFA0, 12);
        ctx->pc = 0x5201;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5201: L_5201: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5202;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5202: L_5202: {
        // LDH A,(0xFFA1)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFA1, 12);
        ctx->pc = 0x5204;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5204: L_5204: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5205;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5205: L_5205: {
        // LD HL,0xD1A0
        GBRT_COUNT_NATIVE(464);
        ctx->hl = 0xD1A0;
        ctx->pc = 0x5208;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5208: L_5208: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5209;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5209: L_5209: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x520B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x520B: L_520B: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x520C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x520C: L_520C: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x520D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x520D: L_520D: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x520E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x520E: L_520E: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x520F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x520F: L_520F: {
        // LD A,L
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->l;
        ctx->pc = 0x5210;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5210: L_5210: {
        // ADD A,0x18
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x18);
        ctx->pc = 0x5212;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5212: L_5212: {
        // LD L,A
        GBRT_COUNT_NATIVE(464);
        ctx->l = ctx->a;
        ctx->pc = 0x5213;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5213: L_5213: {
        // ADC A,H
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->h);
        ctx->pc = 0x5214;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5214: L_5214: {
        // SUB L
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->l);
        ctx->pc = 0x5215;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5215: L_5215: {
        // LD H,A
        GBRT_COUNT_NATIVE(464);
        ctx->h = ctx->a;
        ctx->pc = 0x5216;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5216: L_5216: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5217;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5217: L_5217: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5218;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5218: L_5218: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5219;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5219: L_5219: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x521A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x521A: L_521A: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x521B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x521B: L_521B: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x521C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x521C: L_521C: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x521D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x521D: L_521D: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x521F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x521F: L_521F: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5225, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5225) == 0x02) goto L_5225;
            return;
        }
        gbrt_timed_jump(ctx, 0x5221, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5221: L_5221: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5222;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5222: L_5222: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5224;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5224: L_5224: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5225;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5225: L_5225: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5226;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5226: L_5226: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5227;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5227: L_5227: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5228;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5228: L_5228: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5229;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5229: L_5229: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x522A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x522A: L_522A: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x522B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x522B: L_522B: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x522C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x522C: L_522C: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x522E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x522E: L_522E: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5234, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5234) == 0x02) goto L_5234;
            return;
        }
        gbrt_timed_jump(ctx, 0x5230, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5230: L_5230: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5231;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5231: L_5231: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5233;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5233: L_5233: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5234;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5234: L_5234: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5235;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5235: L_5235: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5236;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5236: L_5236: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5237;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5237: L_5237: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5238;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5238: L_5238: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5239;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5239: L_5239: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x523A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x523A: L_523A: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x523B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x523B: L_523B: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x523D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x523D: L_523D: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5243, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5243) == 0x02) goto L_5243;
            return;
        }
        gbrt_timed_jump(ctx, 0x523F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x523F: L_523F: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5240;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5240: L_5240: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5242;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5242: L_5242: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5243;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5243: L_5243: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5244;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5244: L_5244: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5245;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5245: L_5245: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5246;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5246: L_5246: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5247;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5247: L_5247: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5248;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5248: L_5248: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5249;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5249: L_5249: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x524A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x524A: L_524A: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x524C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x524C: L_524C: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5252, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5252) == 0x02) goto L_5252;
            return;
        }
        gbrt_timed_jump(ctx, 0x524E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x524E: L_524E: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x524F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x524F: L_524F: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5251;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5251: L_5251: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5252;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5252: L_5252: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5253;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5253: L_5253: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5254;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5254: L_5254: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5255;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5255: L_5255: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5256;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5256: L_5256: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5257;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5257: L_5257: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5258;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5258: L_5258: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5259;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5259: L_5259: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x525B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x525B: L_525B: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5261, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5261) == 0x02) goto L_5261;
            return;
        }
        gbrt_timed_jump(ctx, 0x525D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x525D: L_525D: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x525E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x525E: L_525E: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5260;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5260: L_5260: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5261;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5261: L_5261: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5262;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5262: L_5262: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5263;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5263: L_5263: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5264;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5264: L_5264: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5265;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5265: L_5265: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5266;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5266: L_5266: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5267;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5267: L_5267: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5268;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5268: L_5268: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x526A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x526A: L_526A: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5270, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5270) == 0x02) goto L_5270;
            return;
        }
        gbrt_timed_jump(ctx, 0x526C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x526C: L_526C: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x526D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x526D: L_526D: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x526F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x526F: L_526F: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5270;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5270: L_5270: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5271;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5271: L_5271: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5272;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5272: L_5272: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5273;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5273: L_5273: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5274;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5274: L_5274: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5275;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5275: L_5275: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5276;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5276: L_5276: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5277;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5277: L_5277: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5279;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5279: L_5279: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x527F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x527F) == 0x02) goto L_527F;
            return;
        }
        gbrt_timed_jump(ctx, 0x527B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x527B: L_527B: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x527C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x527C: L_527C: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x527E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x527E: L_527E: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x527F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x527F: L_527F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5280;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5280: L_5280: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5281;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5281: L_5281: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5282;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5282: L_5282: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5283;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5283: L_5283: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5284;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5284: L_5284: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5285;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5285: L_5285: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5286;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5286: L_5286: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5288;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5288: L_5288: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x528E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x528E) == 0x02) goto L_528E;
            return;
        }
        gbrt_timed_jump(ctx, 0x528A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x528A: L_528A: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x528B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x528B: L_528B: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x528D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x528D: L_528D: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x528E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x528E: L_528E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x528F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x528F: L_528F: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5290;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5290: L_5290: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5291;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5291: L_5291: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5292;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5292: L_5292: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5293;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5293: L_5293: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5294;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5294: L_5294: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5295;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5295: L_5295: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5297;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5297: L_5297: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x529D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x529D) == 0x02) goto L_529D;
            return;
        }
        gbrt_timed_jump(ctx, 0x5299, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5299: L_5299: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x529A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x529A: L_529A: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x529C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x529C: L_529C: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x529D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x529D: L_529D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x529E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x529E: L_529E: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x529F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x529F: L_529F: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x52A0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52A0: L_52A0: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x52A1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52A1: L_52A1: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x52A2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52A2: L_52A2: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x52A3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52A3: L_52A3: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x52A4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52A4: L_52A4: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x52A6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52A6: L_52A6: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x52AC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x52AC) == 0x02) goto L_52AC;
            return;
        }
        gbrt_timed_jump(ctx, 0x52A8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52A8: L_52A8: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x52A9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52A9: L_52A9: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x52AB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52AB: L_52AB: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x52AC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52AC: L_52AC: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x52AD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52AD: L_52AD: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x52AE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52AE: L_52AE: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x52AF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52AF: L_52AF: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x52B0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52B0: L_52B0: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x52B1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52B1: L_52B1: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x52B2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52B2: L_52B2: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x52B3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52B3: L_52B3: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x52B5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52B5: L_52B5: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x52BB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x52BB) == 0x02) goto L_52BB;
            return;
        }
        gbrt_timed_jump(ctx, 0x52B7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52B7: L_52B7: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x52B8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52B8: L_52B8: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x52BA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52BA: L_52BA: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x52BB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52BB: L_52BB: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x52BC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52BC: L_52BC: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x52BD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52BD: L_52BD: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x52BE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52BE: L_52BE: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x52BF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52BF: L_52BF: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x52C0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52C0: L_52C0: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x52C1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52C1: L_52C1: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x52C2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52C2: L_52C2: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x52C4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52C4: L_52C4: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x52CA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x52CA) == 0x02) goto L_52CA;
            return;
        }
        gbrt_timed_jump(ctx, 0x52C6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52C6: L_52C6: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x52C7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52C7: L_52C7: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x52C9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52C9: L_52C9: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x52CA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52CA: L_52CA: {
        // POP AF
        GBRT_COUNT_NATIVE(464);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x52CB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52CB: L_52CB: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(464);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x52CD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52CD: L_52CD: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x52CF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52CF: L_52CF: {
        // POP AF
        GBRT_COUNT_NATIVE(464);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x52D0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52D0: L_52D0: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(464);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x52D2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52D2: L_52D2: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x52D4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52D4: L_52D4: {
        // LDH A,(0xFF9E)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF9E, 12);
        ctx->pc = 0x52D6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52D6: L_52D6: {
        // DEC A
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x52D7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52D7: L_52D7: {
        // LDH (0xFF9E),A
        GBRT_COUNT_NATIVE(464);
        gb_timed_fast_write8(ctx, 0xFF9E, ctx->a, 12);
        ctx->pc = 0x52D9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52D9: L_52D9: {
        // JP 0x5C32
        GBRT_COUNT_NATIVE(464);
        gbrt_timed_jump(ctx, 0x5C32, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[464] && gb_rom_bank_of(ctx, 0x5C32) == 0x02) goto L_5C32;
        return;
    }
    case 0x52DC: L_52DC: {
        // LDH A,(0xFF9B)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF9B, 12);
        ctx->pc = 0x52DE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52DE: L_52DE: {
        // BIT 1,A
        GBRT_COUNT_NATIVE(464);
        gb_bit(ctx, 1, ctx->a);
        ctx->pc = 0x52E0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52E0: L_52E0: {
        // JP Z,0x5485
        GBRT_COUNT_NATIVE(464);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5485, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5485) == 0x02) goto L_5485;
            return;
        }
        gbrt_timed_jump(ctx, 0x52E3, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52E3: L_52E3: {
        // AND 0xFD
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0xFD);
        ctx->pc = 0x52E5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52E5: L_52E5: {
        // LDH (0xFF9B),A
        GBRT_COUNT_NATIVE(464);
        gb_timed_fast_write8(ctx, 0xFF9B, ctx->a, 12);
        ctx->pc = 0x52E7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52E7: L_52E7: {
        // LDH A,(0xFFA2)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFA2, 12);
        ctx->pc = 0x52E9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52E9: L_52E9: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x52EA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52EA: L_52EA: {
        // LDH A,(0xFFA3)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFA3, 12);
        ctx->pc = 0x52EC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52EC: L_52EC: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x52ED;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52ED: L_52ED: {
        // LD HL,0xC230
        GBRT_COUNT_NATIVE(464);
        ctx->hl = 0xC230;
        ctx->pc = 0x52F0;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52F0: L_52F0: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x52F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52F1: L_52F1: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x52F2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52F2: L_52F2: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x52F3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52F3: L_52F3: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x52F4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52F4: L_52F4: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x52F5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52F5: L_52F5: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x52F6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52F6: L_52F6: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x52F7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52F7: L_52F7: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x52F9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52F9: L_52F9: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x52FF, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x52FF) == 0x02) goto L_52FF;
            return;
        }
        gbrt_timed_jump(ctx, 0x52FB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52FB: L_52FB: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x52FC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52FC: L_52FC: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x52FE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52FE: L_52FE: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x52FF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x52FF: L_52FF: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5300;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5300: L_5300: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5301;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5301: L_5301: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5302;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5302: L_5302: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5303;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5303: L_5303: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5304;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5304: L_5304: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5305;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5305: L_5305: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5306;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5306: L_5306: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5308;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5308: L_5308: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x530E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x530E) == 0x02) goto L_530E;
            return;
        }
        gbrt_timed_jump(ctx, 0x530A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x530A: L_530A: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x530B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x530B: L_530B: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x530D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x530D: L_530D: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x530E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x530E: L_530E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x530F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x530F: L_530F: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5310;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5310: L_5310: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5311;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5311: L_5311: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5312;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5312: L_5312: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5313;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5313: L_5313: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5314;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5314: L_5314: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5315;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5315: L_5315: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5317;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5317: L_5317: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x531D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x531D) == 0x02) goto L_531D;
            return;
        }
        gbrt_timed_jump(ctx, 0x5319, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5319: L_5319: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x531A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x531A: L_531A: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x531C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x531C: L_531C: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x531D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x531D: L_531D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x531E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x531E: L_531E: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x531F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x531F: L_531F: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5320;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5320: L_5320: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5321;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5321: L_5321: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5322;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5322: L_5322: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5323;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5323: L_5323: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5324;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5324: L_5324: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5326;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5326: L_5326: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x532C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x532C) == 0x02) goto L_532C;
            return;
        }
        gbrt_timed_jump(ctx, 0x5328, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5328: L_5328: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5329;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5329: L_5329: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x532B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x532B: L_532B: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x532C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x532C: L_532C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x532D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x532D: L_532D: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x532E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x532E: L_532E: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x532F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x532F: L_532F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5330;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5330: L_5330: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5331;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5331: L_5331: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5332;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5332: L_5332: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5333;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5333: L_5333: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5335;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5335: L_5335: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x533B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x533B) == 0x02) goto L_533B;
            return;
        }
        gbrt_timed_jump(ctx, 0x5337, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5337: L_5337: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5338;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5338: L_5338: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x533A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x533A: L_533A: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x533B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x533B: L_533B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x533C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x533C: L_533C: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x533D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x533D: L_533D: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x533E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x533E: L_533E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x533F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x533F: L_533F: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5340;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5340: L_5340: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5341;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5341: L_5341: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5342;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5342: L_5342: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5344;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5344: L_5344: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x534A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x534A) == 0x02) goto L_534A;
            return;
        }
        gbrt_timed_jump(ctx, 0x5346, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5346: L_5346: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5347;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5347: L_5347: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5349;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5349: L_5349: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x534A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x534A: L_534A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x534B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x534B: L_534B: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x534C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x534C: L_534C: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x534D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x534D: L_534D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x534E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x534E: L_534E: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x534F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x534F: L_534F: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5350;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5350: L_5350: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5351;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5351: L_5351: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5353;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5353: L_5353: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5359, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5359) == 0x02) goto L_5359;
            return;
        }
        gbrt_timed_jump(ctx, 0x5355, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5355: L_5355: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5356;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5356: L_5356: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5358;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5358: L_5358: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5359;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5359: L_5359: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x535A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x535A: L_535A: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x535B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x535B: L_535B: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x535C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x535C: L_535C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x535D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x535D: L_535D: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x535E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x535E: L_535E: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x535F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x535F: L_535F: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5360;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5360: L_5360: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5362;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5362: L_5362: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5368, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5368) == 0x02) goto L_5368;
            return;
        }
        gbrt_timed_jump(ctx, 0x5364, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5364: L_5364: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5365;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5365: L_5365: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5367;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5367: L_5367: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5368;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5368: L_5368: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5369;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5369: L_5369: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x536A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x536A: L_536A: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x536B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x536B: L_536B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x536C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x536C: L_536C: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x536D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x536D: L_536D: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x536E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x536E: L_536E: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x536F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x536F: L_536F: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5371;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5371: L_5371: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5377, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5377) == 0x02) goto L_5377;
            return;
        }
        gbrt_timed_jump(ctx, 0x5373, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5373: L_5373: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5374;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5374: L_5374: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5376;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5376: L_5376: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5377;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5377: L_5377: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5378;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5378: L_5378: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5379;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5379: L_5379: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x537A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x537A: L_537A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x537B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x537B: L_537B: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x537C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x537C: L_537C: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x537D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x537D: L_537D: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x537E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x537E: L_537E: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5380;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5380: L_5380: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5386, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5386) == 0x02) goto L_5386;
            return;
        }
        gbrt_timed_jump(ctx, 0x5382, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5382: L_5382: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5383;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5383: L_5383: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5385;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5385: L_5385: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5386;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5386: L_5386: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5387;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5387: L_5387: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5388;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5388: L_5388: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5389;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5389: L_5389: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x538A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x538A: L_538A: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x538B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x538B: L_538B: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x538C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x538C: L_538C: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x538D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x538D: L_538D: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x538F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x538F: L_538F: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5395, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5395) == 0x02) goto L_5395;
            return;
        }
        gbrt_timed_jump(ctx, 0x5391, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5391: L_5391: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5392;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5392: L_5392: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5394;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5394: L_5394: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5395;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5395: L_5395: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5396;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5396: L_5396: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5397;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5397: L_5397: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5398;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5398: L_5398: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5399;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5399: L_5399: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x539A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x539A: L_539A: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x539B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x539B: L_539B: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x539C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x539C: L_539C: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x539E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x539E: L_539E: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x53A4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x53A4) == 0x02) goto L_53A4;
            return;
        }
        gbrt_timed_jump(ctx, 0x53A0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53A0: L_53A0: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x53A1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53A1: L_53A1: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x53A3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53A3: L_53A3: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x53A4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53A4: L_53A4: {
        // LDH A,(0xFFFC)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFFC, 12);
        ctx->pc = 0x53A6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53A6: L_53A6: {
        // PUSH AF
        GBRT_COUNT_NATIVE(464);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x53A7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53A7: L_53A7: {
        // LDH A,(0xFFFA)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFFA, 12);
        ctx->pc = 0x53A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53A9: L_53A9: {
        // PUSH AF
        GBRT_COUNT_NATIVE(464);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x53AA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53AA: L_53AA: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(464);
        ctx->a = 0x02;
        ctx->pc = 0x53AC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53AC: L_53AC: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(464);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x53AE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53AE: L_53AE: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x53B0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53B0: L_53B0: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(464);
        ctx->a = 0x01;
        ctx->pc = 0x53B2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53B2: L_53B2: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(464);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x53B4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53B4: L_53B4: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x53B6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53B6: L_53B6: {
        // LDH A,(0xFFA2)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFA2, 12);
        ctx->pc = 0x53B8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53B8: L_53B8: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x53B9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53B9: L_53B9: {
        // LDH A,(0xFFA3)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFA3, 12);
        ctx->pc = 0x53BB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53BB: L_53BB: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x53BC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53BC: L_53BC: {
        // LD HL,0xD1D0
        GBRT_COUNT_NATIVE(464);
        ctx->hl = 0xD1D0;
        ctx->pc = 0x53BF;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53BF: L_53BF: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x53C0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53C0: L_53C0: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x53C1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53C1: L_53C1: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x53C2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53C2: L_53C2: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x53C3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53C3: L_53C3: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x53C4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53C4: L_53C4: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x53C5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53C5: L_53C5: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x53C6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53C6: L_53C6: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x53C8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53C8: L_53C8: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x53CE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x53CE) == 0x02) goto L_53CE;
            return;
        }
        gbrt_timed_jump(ctx, 0x53CA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53CA: L_53CA: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x53CB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53CB: L_53CB: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x53CD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53CD: L_53CD: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x53CE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53CE: L_53CE: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x53CF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53CF: L_53CF: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x53D0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53D0: L_53D0: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x53D1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53D1: L_53D1: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x53D2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53D2: L_53D2: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x53D3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53D3: L_53D3: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x53D4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53D4: L_53D4: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x53D5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53D5: L_53D5: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x53D7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53D7: L_53D7: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x53DD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x53DD) == 0x02) goto L_53DD;
            return;
        }
        gbrt_timed_jump(ctx, 0x53D9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53D9: L_53D9: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x53DA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53DA: L_53DA: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x53DC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53DC: L_53DC: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x53DD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53DD: L_53DD: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x53DE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53DE: L_53DE: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x53DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53DF: L_53DF: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x53E0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53E0: L_53E0: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x53E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53E1: L_53E1: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x53E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53E2: L_53E2: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x53E3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53E3: L_53E3: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x53E4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53E4: L_53E4: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x53E6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53E6: L_53E6: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x53EC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x53EC) == 0x02) goto L_53EC;
            return;
        }
        gbrt_timed_jump(ctx, 0x53E8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53E8: L_53E8: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x53E9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53E9: L_53E9: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x53EB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53EB: L_53EB: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x53EC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53EC: L_53EC: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x53ED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53ED: L_53ED: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x53EE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53EE: L_53EE: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x53EF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53EF: L_53EF: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x53F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53F0: L_53F0: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x53F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53F1: L_53F1: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x53F2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53F2: L_53F2: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x53F3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53F3: L_53F3: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x53F5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53F5: L_53F5: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x53FB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x53FB) == 0x02) goto L_53FB;
            return;
        }
        gbrt_timed_jump(ctx, 0x53F7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53F7: L_53F7: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x53F8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53F8: L_53F8: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x53FA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53FA: L_53FA: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x53FB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53FB: L_53FB: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x53FC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53FC: L_53FC: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x53FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53FD: L_53FD: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x53FE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53FE: L_53FE: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x53FF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x53FF: L_53FF: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5400;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5400: L_5400: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5401;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5401: L_5401: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5402;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5402: L_5402: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5404;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5404: L_5404: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x540A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x540A) == 0x02) goto L_540A;
            return;
        }
        gbrt_timed_jump(ctx, 0x5406, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5406: L_5406: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5407;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5407: L_5407: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5409;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5409: L_5409: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x540A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x540A: L_540A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x540B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x540B: L_540B: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x540C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x540C: L_540C: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x540D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x540D: L_540D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x540E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x540E: L_540E: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x540F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x540F: L_540F: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5410;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5410: L_5410: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5411;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5411: L_5411: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5413;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5413: L_5413: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5419, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5419) == 0x02) goto L_5419;
            return;
        }
        gbrt_timed_jump(ctx, 0x5415, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5415: L_5415: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5416;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5416: L_5416: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5418;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5418: L_5418: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5419;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5419: L_5419: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x541A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x541A: L_541A: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x541B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x541B: L_541B: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x541C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x541C: L_541C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x541D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x541D: L_541D: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x541E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x541E: L_541E: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x541F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x541F: L_541F: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5420;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5420: L_5420: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5422;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5422: L_5422: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5428, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5428) == 0x02) goto L_5428;
            return;
        }
        gbrt_timed_jump(ctx, 0x5424, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5424: L_5424: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5425;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5425: L_5425: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5427;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5427: L_5427: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5428;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5428: L_5428: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5429;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5429: L_5429: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x542A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x542A: L_542A: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x542B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x542B: L_542B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x542C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x542C: L_542C: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x542D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x542D: L_542D: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x542E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x542E: L_542E: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x542F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x542F: L_542F: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5431;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5431: L_5431: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5437, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5437) == 0x02) goto L_5437;
            return;
        }
        gbrt_timed_jump(ctx, 0x5433, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5433: L_5433: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5434;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5434: L_5434: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5436;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5436: L_5436: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5437;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5437: L_5437: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5438;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5438: L_5438: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5439;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5439: L_5439: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x543A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x543A: L_543A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x543B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x543B: L_543B: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x543C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x543C: L_543C: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x543D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x543D: L_543D: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x543E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x543E: L_543E: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5440;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5440: L_5440: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5446, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5446) == 0x02) goto L_5446;
            return;
        }
        gbrt_timed_jump(ctx, 0x5442, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5442: L_5442: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5443;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5443: L_5443: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5445;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5445: L_5445: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5446;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5446: L_5446: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5447;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5447: L_5447: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5448;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5448: L_5448: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5449;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5449: L_5449: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x544A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x544A: L_544A: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x544B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x544B: L_544B: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x544C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x544C: L_544C: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x544D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x544D: L_544D: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x544F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x544F: L_544F: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5455, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5455) == 0x02) goto L_5455;
            return;
        }
        gbrt_timed_jump(ctx, 0x5451, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5451: L_5451: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5452;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5452: L_5452: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5454;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5454: L_5454: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5455;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5455: L_5455: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5456;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5456: L_5456: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5457;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5457: L_5457: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5458;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5458: L_5458: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5459;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5459: L_5459: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x545A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x545A: L_545A: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x545B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x545B: L_545B: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x545C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x545C: L_545C: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x545E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x545E: L_545E: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5464, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5464) == 0x02) goto L_5464;
            return;
        }
        gbrt_timed_jump(ctx, 0x5460, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5460: L_5460: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5461;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5461: L_5461: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5463;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5463: L_5463: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5464;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5464: L_5464: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5465;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5465: L_5465: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5466;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5466: L_5466: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5467;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5467: L_5467: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5468;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5468: L_5468: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5469;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5469: L_5469: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x546A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x546A: L_546A: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x546B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x546B: L_546B: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x546D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x546D: L_546D: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5473, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5473) == 0x02) goto L_5473;
            return;
        }
        gbrt_timed_jump(ctx, 0x546F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x546F: L_546F: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5470;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5470: L_5470: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5472;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5472: L_5472: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5473;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5473: L_5473: {
        // POP AF
        GBRT_COUNT_NATIVE(464);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x5474;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5474: L_5474: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(464);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x5476;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5476: L_5476: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x5478;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5478: L_5478: {
        // POP AF
        GBRT_COUNT_NATIVE(464);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x5479;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5479: L_5479: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(464);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x547B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x547B: L_547B: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x547D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x547D: L_547D: {
        // LDH A,(0xFF9F)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF9F, 12);
        ctx->pc = 0x547F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x547F: L_547F: {
        // DEC A
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5480;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5480: L_5480: {
        // LDH (0xFF9F),A
        GBRT_COUNT_NATIVE(464);
        gb_timed_fast_write8(ctx, 0xFF9F, ctx->a, 12);
        ctx->pc = 0x5482;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5482: L_5482: {
        // JP 0x5C32
        GBRT_COUNT_NATIVE(464);
        gbrt_timed_jump(ctx, 0x5C32, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[464] && gb_rom_bank_of(ctx, 0x5C32) == 0x02) goto L_5C32;
        return;
    }
    case 0x5485: L_5485: {
        // LDH A,(0xFF9C)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF9C, 12);
        ctx->pc = 0x5487;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5487: L_5487: {
        // OR A
        GBRT_COUNT_NATIVE(464);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x5488;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5488: L_5488: {
        // JP Z,0x56A2
        GBRT_COUNT_NATIVE(464);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x56A2, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x56A2) == 0x02) goto L_56A2;
            return;
        }
        gbrt_timed_jump(ctx, 0x548B, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x548B: L_548B: {
        // LDH A,(0xFFA4)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFA4, 12);
        ctx->pc = 0x548D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x548D: L_548D: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x548E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x548E: L_548E: {
        // LDH A,(0xFFA5)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFA5, 12);
        ctx->pc = 0x5490;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5490: L_5490: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5491;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5491: L_5491: {
        // LD HL,0xC260
        GBRT_COUNT_NATIVE(464);
        ctx->hl = 0xC260;
        ctx->pc = 0x5494;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5494: L_5494: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5495;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5495: L_5495: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5496;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5496: L_5496: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5497;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5497: L_5497: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5499;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5499: L_5499: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x549A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x549A: L_549A: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x549B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x549B: L_549B: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x549C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x549C: L_549C: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x549D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x549D: L_549D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x549E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x549E: L_549E: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x549F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x549F: L_549F: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x54A0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54A0: L_54A0: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x54A2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54A2: L_54A2: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x54A3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54A3: L_54A3: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x54A4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54A4: L_54A4: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x54A5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54A5: L_54A5: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x54A6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54A6: L_54A6: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x54A8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54A8: L_54A8: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x54A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54A9: L_54A9: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x54AA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54AA: L_54AA: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x54AB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54AB: L_54AB: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x54AD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54AD: L_54AD: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x54AE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54AE: L_54AE: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x54AF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54AF: L_54AF: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x54B0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54B0: L_54B0: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x54B1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54B1: L_54B1: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x54B2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54B2: L_54B2: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x54B3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54B3: L_54B3: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x54B4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54B4: L_54B4: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x54B6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54B6: L_54B6: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x54B7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54B7: L_54B7: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x54B8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54B8: L_54B8: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x54B9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54B9: L_54B9: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x54BA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54BA: L_54BA: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x54BC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54BC: L_54BC: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x54BD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54BD: L_54BD: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x54BE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54BE: L_54BE: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x54BF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54BF: L_54BF: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x54C1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54C1: L_54C1: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x54C2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54C2: L_54C2: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x54C3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54C3: L_54C3: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x54C4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54C4: L_54C4: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x54C5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54C5: L_54C5: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x54C6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54C6: L_54C6: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x54C7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54C7: L_54C7: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x54C8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54C8: L_54C8: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x54CA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54CA: L_54CA: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x54CB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54CB: L_54CB: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x54CC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54CC: L_54CC: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x54CD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54CD: L_54CD: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x54CE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54CE: L_54CE: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x54D0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54D0: L_54D0: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x54D1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54D1: L_54D1: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x54D2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54D2: L_54D2: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x54D3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54D3: L_54D3: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x54D5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54D5: L_54D5: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x54D6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54D6: L_54D6: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x54D7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54D7: L_54D7: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x54D8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54D8: L_54D8: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x54D9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54D9: L_54D9: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x54DA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54DA: L_54DA: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x54DB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54DB: L_54DB: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x54DC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54DC: L_54DC: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x54DE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54DE: L_54DE: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x54DF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54DF: L_54DF: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x54E0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54E0: L_54E0: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x54E1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54E1: L_54E1: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x54E2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54E2: L_54E2: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x54E4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54E4: L_54E4: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x54E5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54E5: L_54E5: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x54E6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54E6: L_54E6: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x54E7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54E7: L_54E7: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x54E9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54E9: L_54E9: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x54EA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54EA: L_54EA: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x54EB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54EB: L_54EB: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x54EC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54EC: L_54EC: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x54ED;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54ED: L_54ED: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x54EE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54EE: L_54EE: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x54EF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54EF: L_54EF: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x54F0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54F0: L_54F0: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x54F2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54F2: L_54F2: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x54F3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54F3: L_54F3: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x54F4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54F4: L_54F4: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x54F5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54F5: L_54F5: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x54F6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54F6: L_54F6: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x54F8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54F8: L_54F8: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x54F9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54F9: L_54F9: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x54FA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54FA: L_54FA: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x54FB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54FB: L_54FB: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x54FD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54FD: L_54FD: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x54FE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54FE: L_54FE: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x54FF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54FF: L_54FF: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5500;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5500: L_5500: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5501;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5501: L_5501: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5502;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5502: L_5502: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5503;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5503: L_5503: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5504;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5504: L_5504: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5506;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5506: L_5506: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5507;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5507: L_5507: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5508;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5508: L_5508: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5509;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5509: L_5509: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x550A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x550A: L_550A: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x550C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x550C: L_550C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x550D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x550D: L_550D: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x550E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x550E: L_550E: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x550F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x550F: L_550F: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5511;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5511: L_5511: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5512;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5512: L_5512: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5513;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5513: L_5513: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5514;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5514: L_5514: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5515;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5515: L_5515: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5516;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5516: L_5516: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5517;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5517: L_5517: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5518;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5518: L_5518: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x551A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x551A: L_551A: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x551B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x551B: L_551B: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x551C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x551C: L_551C: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x551D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x551D: L_551D: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x551E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x551E: L_551E: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x5520;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5520: L_5520: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5521;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5521: L_5521: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5522;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5522: L_5522: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5523;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5523: L_5523: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5525;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5525: L_5525: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5526;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5526: L_5526: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5527;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5527: L_5527: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5528;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5528: L_5528: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5529;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5529: L_5529: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x552A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x552A: L_552A: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x552B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x552B: L_552B: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x552C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x552C: L_552C: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x552E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x552E: L_552E: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x552F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x552F: L_552F: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5530;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5530: L_5530: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5531;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5531: L_5531: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5532;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5532: L_5532: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x5534;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5534: L_5534: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5535;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5535: L_5535: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5536;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5536: L_5536: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5537;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5537: L_5537: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5539;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5539: L_5539: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x553A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x553A: L_553A: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x553B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x553B: L_553B: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x553C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x553C: L_553C: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x553D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x553D: L_553D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x553E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x553E: L_553E: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x553F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x553F: L_553F: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5540;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5540: L_5540: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5542;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5542: L_5542: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5543;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5543: L_5543: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5544;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5544: L_5544: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5545;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5545: L_5545: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5546;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5546: L_5546: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x5548;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5548: L_5548: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5549;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5549: L_5549: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x554A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x554A: L_554A: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x554B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x554B: L_554B: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x554D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x554D: L_554D: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x554E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x554E: L_554E: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x554F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x554F: L_554F: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5550;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5550: L_5550: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5551;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5551: L_5551: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5552;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5552: L_5552: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5553;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5553: L_5553: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5554;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5554: L_5554: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5556;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5556: L_5556: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5557;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5557: L_5557: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5558;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5558: L_5558: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5559;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5559: L_5559: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x555A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x555A: L_555A: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x555C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x555C: L_555C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x555D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x555D: L_555D: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x555E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x555E: L_555E: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x555F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x555F: L_555F: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5561;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5561: L_5561: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5562;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5562: L_5562: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5563;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5563: L_5563: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5564;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5564: L_5564: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5565;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5565: L_5565: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5566;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5566: L_5566: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5567;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5567: L_5567: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5568;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5568: L_5568: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x556A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x556A: L_556A: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x556B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x556B: L_556B: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x556C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x556C: L_556C: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x556D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x556D: L_556D: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x556E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x556E: L_556E: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x5570;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5570: L_5570: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5571;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5571: L_5571: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5572;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5572: L_5572: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5573;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5573: L_5573: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5575;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5575: L_5575: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5576;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5576: L_5576: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5577;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5577: L_5577: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5578;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5578: L_5578: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5579;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5579: L_5579: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x557A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x557A: L_557A: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x557B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x557B: L_557B: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x557C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x557C: L_557C: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x557E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x557E: L_557E: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x557F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x557F: L_557F: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5580;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5580: L_5580: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5581;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5581: L_5581: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5582;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5582: L_5582: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x5584;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5584: L_5584: {
        // LDH A,(0xFFFC)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFFC, 12);
        ctx->pc = 0x5586;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5586: L_5586: {
        // PUSH AF
        GBRT_COUNT_NATIVE(464);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x5587;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5587: L_5587: {
        // LDH A,(0xFFFA)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFFA, 12);
        ctx->pc = 0x5589;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5589: L_5589: {
        // PUSH AF
        GBRT_COUNT_NATIVE(464);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x558A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x558A: L_558A: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(464);
        ctx->a = 0x02;
        ctx->pc = 0x558C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x558C: L_558C: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(464);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x558E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x558E: L_558E: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x5590;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5590: L_5590: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(464);
        ctx->a = 0x01;
        ctx->pc = 0x5592;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5592: L_5592: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(464);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x5594;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5594: L_5594: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x5596;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5596: L_5596: {
        // LDH A,(0xFFA4)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFA4, 12);
        ctx->pc = 0x5598;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5598: L_5598: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5599;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5599: L_5599: {
        // LDH A,(0xFFA5)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFA5, 12);
        ctx->pc = 0x559B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x559B: L_559B: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x559C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x559C: L_559C: {
        // LD HL,0xD200
        GBRT_COUNT_NATIVE(464);
        ctx->hl = 0xD200;
        ctx->pc = 0x559F;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x559F: L_559F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x55A0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55A0: L_55A0: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x55A1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55A1: L_55A1: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x55A2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55A2: L_55A2: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x55A4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55A4: L_55A4: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x55A5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55A5: L_55A5: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x55A6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55A6: L_55A6: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x55A7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55A7: L_55A7: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x55A8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55A8: L_55A8: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x55A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55A9: L_55A9: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x55AA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55AA: L_55AA: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x55AB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55AB: L_55AB: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x55AD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55AD: L_55AD: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x55AE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55AE: L_55AE: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x55AF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55AF: L_55AF: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x55B0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55B0: L_55B0: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x55B1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55B1: L_55B1: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x55B3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55B3: L_55B3: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x55B4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55B4: L_55B4: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x55B5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55B5: L_55B5: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x55B6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55B6: L_55B6: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x55B8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55B8: L_55B8: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x55B9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55B9: L_55B9: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x55BA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55BA: L_55BA: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x55BB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55BB: L_55BB: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x55BC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55BC: L_55BC: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x55BD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55BD: L_55BD: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x55BE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55BE: L_55BE: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x55BF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55BF: L_55BF: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x55C1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55C1: L_55C1: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x55C2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55C2: L_55C2: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x55C3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55C3: L_55C3: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x55C4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55C4: L_55C4: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x55C5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55C5: L_55C5: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x55C7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55C7: L_55C7: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x55C8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55C8: L_55C8: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x55C9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55C9: L_55C9: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x55CA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55CA: L_55CA: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x55CC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55CC: L_55CC: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x55CD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55CD: L_55CD: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x55CE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55CE: L_55CE: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x55CF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55CF: L_55CF: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x55D0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55D0: L_55D0: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x55D1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55D1: L_55D1: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x55D2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55D2: L_55D2: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x55D3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55D3: L_55D3: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x55D5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55D5: L_55D5: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x55D6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55D6: L_55D6: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x55D7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55D7: L_55D7: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x55D8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55D8: L_55D8: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x55D9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55D9: L_55D9: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x55DB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55DB: L_55DB: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x55DC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55DC: L_55DC: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x55DD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55DD: L_55DD: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x55DE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55DE: L_55DE: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x55E0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55E0: L_55E0: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x55E1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55E1: L_55E1: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x55E2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55E2: L_55E2: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x55E3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55E3: L_55E3: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x55E4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55E4: L_55E4: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x55E5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55E5: L_55E5: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x55E6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55E6: L_55E6: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x55E7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55E7: L_55E7: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x55E9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55E9: L_55E9: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x55EA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55EA: L_55EA: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x55EB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55EB: L_55EB: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x55EC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55EC: L_55EC: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x55ED;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55ED: L_55ED: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x55EF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55EF: L_55EF: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x55F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55F0: L_55F0: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x55F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55F1: L_55F1: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x55F2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55F2: L_55F2: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x55F4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55F4: L_55F4: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x55F5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55F5: L_55F5: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x55F6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55F6: L_55F6: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x55F7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55F7: L_55F7: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x55F8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55F8: L_55F8: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x55F9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55F9: L_55F9: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x55FA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55FA: L_55FA: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x55FB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55FB: L_55FB: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x55FD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55FD: L_55FD: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x55FE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55FE: L_55FE: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x55FF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x55FF: L_55FF: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5600;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5600: L_5600: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5601;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5601: L_5601: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x5603;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5603: L_5603: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5604;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5604: L_5604: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5605;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5605: L_5605: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5606;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5606: L_5606: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5608;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5608: L_5608: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5609;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5609: L_5609: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x560A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x560A: L_560A: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x560B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x560B: L_560B: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x560C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x560C: L_560C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x560D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x560D: L_560D: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x560E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x560E: L_560E: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x560F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x560F: L_560F: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5611;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5611: L_5611: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5612;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5612: L_5612: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5613;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5613: L_5613: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5614;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5614: L_5614: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5615;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5615: L_5615: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x5617;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5617: L_5617: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5618;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5618: L_5618: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5619;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5619: L_5619: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x561A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x561A: L_561A: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x561C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x561C: L_561C: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x561D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x561D: L_561D: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x561E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x561E: L_561E: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x561F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x561F: L_561F: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5620;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5620: L_5620: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5621;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5621: L_5621: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5622;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5622: L_5622: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5623;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5623: L_5623: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5625;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5625: L_5625: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5626;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5626: L_5626: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5627;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5627: L_5627: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5628;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5628: L_5628: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5629;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5629: L_5629: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x562B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x562B: L_562B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x562C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x562C: L_562C: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x562D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x562D: L_562D: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x562E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x562E: L_562E: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5630;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5630: L_5630: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5631;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5631: L_5631: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5632;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5632: L_5632: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5633;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5633: L_5633: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5634;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5634: L_5634: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5635;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5635: L_5635: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5636;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5636: L_5636: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5637;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5637: L_5637: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5639;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5639: L_5639: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x563A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x563A: L_563A: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x563B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x563B: L_563B: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x563C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x563C: L_563C: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x563D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x563D: L_563D: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x563F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x563F: L_563F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5640;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5640: L_5640: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5641;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5641: L_5641: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5642;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5642: L_5642: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5644;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5644: L_5644: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5645;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5645: L_5645: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5646;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5646: L_5646: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5647;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5647: L_5647: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5648;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5648: L_5648: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5649;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5649: L_5649: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x564A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x564A: L_564A: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x564B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x564B: L_564B: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x564D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x564D: L_564D: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x564E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x564E: L_564E: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x564F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x564F: L_564F: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5650;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5650: L_5650: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5651;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5651: L_5651: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x5653;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5653: L_5653: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5654;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5654: L_5654: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5655;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5655: L_5655: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5656;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5656: L_5656: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5658;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5658: L_5658: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5659;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5659: L_5659: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x565A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x565A: L_565A: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x565B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x565B: L_565B: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x565C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x565C: L_565C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x565D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x565D: L_565D: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x565E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x565E: L_565E: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x565F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x565F: L_565F: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5661;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5661: L_5661: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5662;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5662: L_5662: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5663;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5663: L_5663: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5664;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5664: L_5664: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5665;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5665: L_5665: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x5667;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5667: L_5667: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5668;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5668: L_5668: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5669;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5669: L_5669: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x566A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x566A: L_566A: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x566C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x566C: L_566C: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x566D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x566D: L_566D: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x566E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x566E: L_566E: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x566F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x566F: L_566F: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5670;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5670: L_5670: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5671;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5671: L_5671: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5672;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5672: L_5672: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5673;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5673: L_5673: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5675;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5675: L_5675: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5676;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5676: L_5676: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5677;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5677: L_5677: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5678;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5678: L_5678: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5679;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5679: L_5679: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x567B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x567B: L_567B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x567C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x567C: L_567C: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x567D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x567D: L_567D: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x567E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x567E: L_567E: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5680;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5680: L_5680: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5681;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5681: L_5681: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5682;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5682: L_5682: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5683;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5683: L_5683: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5684;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5684: L_5684: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5685;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5685: L_5685: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5686;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5686: L_5686: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5687;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5687: L_5687: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5689;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5689: L_5689: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x568A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x568A: L_568A: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x568B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x568B: L_568B: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x568C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x568C: L_568C: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x568D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x568D: L_568D: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x568F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x568F: L_568F: {
        // POP AF
        GBRT_COUNT_NATIVE(464);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x5690;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5690: L_5690: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(464);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x5692;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5692: L_5692: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x5694;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5694: L_5694: {
        // POP AF
        GBRT_COUNT_NATIVE(464);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x5695;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5695: L_5695: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(464);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x5697;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5697: L_5697: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x5699;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5699: L_5699: {
        // LDH A,(0xFF9A)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF9A, 12);
        ctx->pc = 0x569B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x569B: L_569B: {
        // OR 0x01
        GBRT_COUNT_NATIVE(464);
        gb_or8(ctx, 0x01);
        ctx->pc = 0x569D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x569D: L_569D: {
        // LDH (0xFF9A),A
        GBRT_COUNT_NATIVE(464);
        gb_timed_fast_write8(ctx, 0xFF9A, ctx->a, 12);
        ctx->pc = 0x569F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x569F: L_569F: {
        // JP 0x5C32
        GBRT_COUNT_NATIVE(464);
        gbrt_timed_jump(ctx, 0x5C32, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[464] && gb_rom_bank_of(ctx, 0x5C32) == 0x02) goto L_5C32;
        return;
    }
    case 0x56A2: L_56A2: {
        // LDH A,(0xFF9D)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF9D, 12);
        ctx->pc = 0x56A4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56A4: L_56A4: {
        // OR A
        GBRT_COUNT_NATIVE(464);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x56A5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56A5: L_56A5: {
        // JP Z,0x58CF
        GBRT_COUNT_NATIVE(464);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x58CF, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x58CF) == 0x02) goto L_58CF;
            return;
        }
        gbrt_timed_jump(ctx, 0x56A8, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56A8: L_56A8: {
        // LDH A,(0xFFA6)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFA6, 12);
        ctx->pc = 0x56AA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56AA: L_56AA: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x56AB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56AB: L_56AB: {
        // LDH A,(0xFFA7)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFA7, 12);
        ctx->pc = 0x56AD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56AD: L_56AD: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x56AE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56AE: L_56AE: {
        // LD HL,0xC290
        GBRT_COUNT_NATIVE(464);
        ctx->hl = 0xC290;
        ctx->pc = 0x56B1;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56B1: L_56B1: {
        // INC BC
        GBRT_COUNT_NATIVE(464);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x56B2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56B2: L_56B2: {
        // LD A,L
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->l;
        ctx->pc = 0x56B3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56B3: L_56B3: {
        // ADD A,0x18
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x18);
        ctx->pc = 0x56B5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56B5: L_56B5: {
        // LD L,A
        GBRT_COUNT_NATIVE(464);
        ctx->l = ctx->a;
        ctx->pc = 0x56B6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56B6: L_56B6: {
        // ADC A,H
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->h);
        ctx->pc = 0x56B7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56B7: L_56B7: {
        // SUB L
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->l);
        ctx->pc = 0x56B8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56B8: L_56B8: {
        // LD H,A
        GBRT_COUNT_NATIVE(464);
        ctx->h = ctx->a;
        ctx->pc = 0x56B9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56B9: L_56B9: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x56BA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56BA: L_56BA: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x56BB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56BB: L_56BB: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x56BC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56BC: L_56BC: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x56BE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56BE: L_56BE: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x56BF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56BF: L_56BF: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x56C0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56C0: L_56C0: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x56C1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56C1: L_56C1: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x56C2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56C2: L_56C2: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x56C3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56C3: L_56C3: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x56C4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56C4: L_56C4: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x56C5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56C5: L_56C5: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x56C7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56C7: L_56C7: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x56C8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56C8: L_56C8: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x56C9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56C9: L_56C9: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x56CA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56CA: L_56CA: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x56CB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56CB: L_56CB: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x56CD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56CD: L_56CD: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x56CE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56CE: L_56CE: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x56CF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56CF: L_56CF: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x56D0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56D0: L_56D0: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x56D2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56D2: L_56D2: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x56D3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56D3: L_56D3: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x56D4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56D4: L_56D4: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x56D5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56D5: L_56D5: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x56D6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56D6: L_56D6: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x56D7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56D7: L_56D7: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x56D8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56D8: L_56D8: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x56D9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56D9: L_56D9: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x56DB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56DB: L_56DB: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x56DC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56DC: L_56DC: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x56DD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56DD: L_56DD: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x56DE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56DE: L_56DE: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x56DF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56DF: L_56DF: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x56E1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56E1: L_56E1: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x56E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56E2: L_56E2: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x56E3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56E3: L_56E3: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x56E4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56E4: L_56E4: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x56E6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56E6: L_56E6: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x56E7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56E7: L_56E7: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x56E8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56E8: L_56E8: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x56E9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56E9: L_56E9: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x56EA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56EA: L_56EA: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x56EB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56EB: L_56EB: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x56EC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56EC: L_56EC: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x56ED;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56ED: L_56ED: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x56EF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56EF: L_56EF: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x56F0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56F0: L_56F0: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x56F1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56F1: L_56F1: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x56F2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56F2: L_56F2: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x56F3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56F3: L_56F3: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x56F5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56F5: L_56F5: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x56F6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56F6: L_56F6: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x56F7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56F7: L_56F7: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x56F8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56F8: L_56F8: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x56FA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56FA: L_56FA: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x56FB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56FB: L_56FB: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x56FC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56FC: L_56FC: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x56FD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56FD: L_56FD: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x56FE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56FE: L_56FE: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x56FF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56FF: L_56FF: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5700;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5700: L_5700: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5701;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5701: L_5701: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5703;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5703: L_5703: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5704;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5704: L_5704: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5705;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5705: L_5705: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5706;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5706: L_5706: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5707;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5707: L_5707: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x5709;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5709: L_5709: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x570A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x570A: L_570A: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x570B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x570B: L_570B: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x570C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x570C: L_570C: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x570E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x570E: L_570E: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x570F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x570F: L_570F: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5710;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5710: L_5710: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5711;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5711: L_5711: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5712;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5712: L_5712: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5713;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5713: L_5713: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5714;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5714: L_5714: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5715;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5715: L_5715: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5717;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5717: L_5717: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5718;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5718: L_5718: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5719;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5719: L_5719: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x571A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x571A: L_571A: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x571B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x571B: L_571B: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x571D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x571D: L_571D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x571E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x571E: L_571E: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x571F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x571F: L_571F: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5720;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5720: L_5720: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5722;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5722: L_5722: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5723;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5723: L_5723: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5724;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5724: L_5724: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5725;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5725: L_5725: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5726;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5726: L_5726: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5727;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5727: L_5727: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5728;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5728: L_5728: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5729;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5729: L_5729: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x572B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x572B: L_572B: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x572C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x572C: L_572C: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x572D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x572D: L_572D: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x572E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x572E: L_572E: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x572F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x572F: L_572F: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x5731;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5731: L_5731: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5732;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5732: L_5732: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5733;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5733: L_5733: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5734;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5734: L_5734: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5736;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5736: L_5736: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5737;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5737: L_5737: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5738;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5738: L_5738: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5739;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5739: L_5739: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x573A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x573A: L_573A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x573B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x573B: L_573B: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x573C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x573C: L_573C: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x573D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x573D: L_573D: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x573F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x573F: L_573F: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5740;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5740: L_5740: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5741;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5741: L_5741: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5742;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5742: L_5742: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5743;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5743: L_5743: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x5745;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5745: L_5745: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5746;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5746: L_5746: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5747;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5747: L_5747: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5748;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5748: L_5748: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x574A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x574A: L_574A: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x574B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x574B: L_574B: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x574C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x574C: L_574C: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x574D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x574D: L_574D: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x574E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x574E: L_574E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x574F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x574F: L_574F: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5750;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5750: L_5750: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5751;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5751: L_5751: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5753;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5753: L_5753: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5754;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5754: L_5754: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5755;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5755: L_5755: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5756;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5756: L_5756: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5757;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5757: L_5757: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x5759;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5759: L_5759: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x575A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x575A: L_575A: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x575B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x575B: L_575B: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x575C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x575C: L_575C: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x575E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x575E: L_575E: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x575F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x575F: L_575F: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5760;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5760: L_5760: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5761;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5761: L_5761: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5762;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5762: L_5762: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5763;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5763: L_5763: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5764;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5764: L_5764: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5765;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5765: L_5765: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5767;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5767: L_5767: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5768;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5768: L_5768: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5769;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5769: L_5769: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x576A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x576A: L_576A: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x576B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x576B: L_576B: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x576D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x576D: L_576D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x576E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x576E: L_576E: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x576F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x576F: L_576F: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5770;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5770: L_5770: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5772;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5772: L_5772: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5773;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5773: L_5773: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5774;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5774: L_5774: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5775;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5775: L_5775: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5776;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5776: L_5776: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5777;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5777: L_5777: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5778;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5778: L_5778: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5779;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5779: L_5779: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x577B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x577B: L_577B: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x577C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x577C: L_577C: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x577D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x577D: L_577D: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x577E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x577E: L_577E: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x577F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x577F: L_577F: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x5781;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5781: L_5781: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5782;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5782: L_5782: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5783;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5783: L_5783: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5784;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5784: L_5784: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5786;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5786: L_5786: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5787;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5787: L_5787: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5788;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5788: L_5788: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5789;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5789: L_5789: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x578A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x578A: L_578A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x578B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x578B: L_578B: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x578C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x578C: L_578C: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x578D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x578D: L_578D: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x578F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x578F: L_578F: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5790;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5790: L_5790: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5791;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5791: L_5791: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5792;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5792: L_5792: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5793;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5793: L_5793: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x5795;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5795: L_5795: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5796;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5796: L_5796: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5797;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5797: L_5797: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5798;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5798: L_5798: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x579A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x579A: L_579A: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x579B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x579B: L_579B: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x579C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x579C: L_579C: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x579D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x579D: L_579D: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x579E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x579E: L_579E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x579F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x579F: L_579F: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x57A0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57A0: L_57A0: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x57A1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57A1: L_57A1: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x57A3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57A3: L_57A3: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x57A4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57A4: L_57A4: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x57A5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57A5: L_57A5: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x57A6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57A6: L_57A6: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x57A7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57A7: L_57A7: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x57A9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57A9: L_57A9: {
        // LDH A,(0xFFFC)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFFC, 12);
        ctx->pc = 0x57AB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57AB: L_57AB: {
        // PUSH AF
        GBRT_COUNT_NATIVE(464);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x57AC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57AC: L_57AC: {
        // LDH A,(0xFFFA)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFFA, 12);
        ctx->pc = 0x57AE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57AE: L_57AE: {
        // PUSH AF
        GBRT_COUNT_NATIVE(464);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x57AF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57AF: L_57AF: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(464);
        ctx->a = 0x02;
        ctx->pc = 0x57B1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57B1: L_57B1: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(464);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x57B3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57B3: L_57B3: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x57B5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57B5: L_57B5: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(464);
        ctx->a = 0x01;
        ctx->pc = 0x57B7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57B7: L_57B7: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(464);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x57B9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57B9: L_57B9: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x57BB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57BB: L_57BB: {
        // LDH A,(0xFFA6)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFA6, 12);
        ctx->pc = 0x57BD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57BD: L_57BD: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x57BE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57BE: L_57BE: {
        // LDH A,(0xFFA7)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFA7, 12);
        ctx->pc = 0x57C0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57C0: L_57C0: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x57C1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57C1: L_57C1: {
        // LD HL,0xD230
        GBRT_COUNT_NATIVE(464);
        ctx->hl = 0xD230;
        ctx->pc = 0x57C4;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57C4: L_57C4: {
        // INC BC
        GBRT_COUNT_NATIVE(464);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x57C5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57C5: L_57C5: {
        // LD A,L
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->l;
        ctx->pc = 0x57C6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57C6: L_57C6: {
        // ADD A,0x18
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x18);
        ctx->pc = 0x57C8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57C8: L_57C8: {
        // LD L,A
        GBRT_COUNT_NATIVE(464);
        ctx->l = ctx->a;
        ctx->pc = 0x57C9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57C9: L_57C9: {
        // ADC A,H
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->h);
        ctx->pc = 0x57CA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57CA: L_57CA: {
        // SUB L
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->l);
        ctx->pc = 0x57CB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57CB: L_57CB: {
        // LD H,A
        GBRT_COUNT_NATIVE(464);
        ctx->h = ctx->a;
        ctx->pc = 0x57CC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57CC: L_57CC: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x57CD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57CD: L_57CD: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x57CE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57CE: L_57CE: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x57CF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57CF: L_57CF: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x57D1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57D1: L_57D1: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x57D2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57D2: L_57D2: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x57D3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57D3: L_57D3: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x57D4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57D4: L_57D4: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x57D5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57D5: L_57D5: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x57D6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57D6: L_57D6: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x57D7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57D7: L_57D7: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x57D8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57D8: L_57D8: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x57DA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57DA: L_57DA: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x57DB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57DB: L_57DB: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x57DC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57DC: L_57DC: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x57DD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57DD: L_57DD: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x57DE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57DE: L_57DE: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x57E0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57E0: L_57E0: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x57E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57E1: L_57E1: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x57E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57E2: L_57E2: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x57E3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57E3: L_57E3: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x57E5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57E5: L_57E5: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x57E6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57E6: L_57E6: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x57E7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57E7: L_57E7: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x57E8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57E8: L_57E8: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x57E9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57E9: L_57E9: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x57EA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57EA: L_57EA: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x57EB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57EB: L_57EB: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x57EC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57EC: L_57EC: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x57EE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57EE: L_57EE: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x57EF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57EF: L_57EF: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x57F0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57F0: L_57F0: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x57F1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57F1: L_57F1: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x57F2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57F2: L_57F2: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x57F4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57F4: L_57F4: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x57F5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57F5: L_57F5: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x57F6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57F6: L_57F6: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x57F7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57F7: L_57F7: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x57F9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57F9: L_57F9: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x57FA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57FA: L_57FA: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x57FB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57FB: L_57FB: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x57FC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57FC: L_57FC: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x57FD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57FD: L_57FD: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x57FE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57FE: L_57FE: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x57FF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57FF: L_57FF: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5800;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5800: L_5800: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5802;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5802: L_5802: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5803;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5803: L_5803: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5804;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5804: L_5804: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5805;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5805: L_5805: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5806;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5806: L_5806: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x5808;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5808: L_5808: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5809;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5809: L_5809: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x580A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x580A: L_580A: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x580B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x580B: L_580B: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x580D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x580D: L_580D: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x580E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x580E: L_580E: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x580F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x580F: L_580F: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5810;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5810: L_5810: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5811;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5811: L_5811: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5812;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5812: L_5812: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5813;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5813: L_5813: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5814;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5814: L_5814: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5816;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5816: L_5816: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5817;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5817: L_5817: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5818;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5818: L_5818: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5819;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5819: L_5819: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x581A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x581A: L_581A: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x581C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x581C: L_581C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x581D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x581D: L_581D: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x581E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x581E: L_581E: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x581F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x581F: L_581F: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5821;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5821: L_5821: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5822;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5822: L_5822: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5823;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5823: L_5823: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5824;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5824: L_5824: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5825;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5825: L_5825: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5826;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5826: L_5826: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5827;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5827: L_5827: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5828;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5828: L_5828: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x582A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x582A: L_582A: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x582B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x582B: L_582B: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x582C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x582C: L_582C: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x582D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x582D: L_582D: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x582E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x582E: L_582E: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x5830;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5830: L_5830: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5831;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5831: L_5831: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5832;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5832: L_5832: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5833;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5833: L_5833: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5835;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5835: L_5835: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5836;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5836: L_5836: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5837;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5837: L_5837: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5838;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5838: L_5838: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5839;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5839: L_5839: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x583A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x583A: L_583A: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x583B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x583B: L_583B: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x583C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x583C: L_583C: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x583E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x583E: L_583E: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x583F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x583F: L_583F: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5840;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5840: L_5840: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5841;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5841: L_5841: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5842;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5842: L_5842: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x5844;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5844: L_5844: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5845;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5845: L_5845: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5846;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5846: L_5846: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5847;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5847: L_5847: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5849;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5849: L_5849: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x584A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x584A: L_584A: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x584B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x584B: L_584B: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x584C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x584C: L_584C: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x584D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x584D: L_584D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x584E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x584E: L_584E: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x584F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x584F: L_584F: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5850;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5850: L_5850: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5852;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5852: L_5852: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5853;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5853: L_5853: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5854;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5854: L_5854: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5855;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5855: L_5855: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5856;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5856: L_5856: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x5858;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5858: L_5858: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5859;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5859: L_5859: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x585A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x585A: L_585A: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x585B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x585B: L_585B: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x585D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x585D: L_585D: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x585E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x585E: L_585E: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x585F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x585F: L_585F: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5860;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5860: L_5860: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5861;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5861: L_5861: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5862;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5862: L_5862: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5863;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5863: L_5863: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5864;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5864: L_5864: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5866;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5866: L_5866: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5867;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5867: L_5867: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5868;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5868: L_5868: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5869;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5869: L_5869: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x586A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x586A: L_586A: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x586C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x586C: L_586C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x586D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x586D: L_586D: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x586E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x586E: L_586E: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x586F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x586F: L_586F: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5871;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5871: L_5871: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5872;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5872: L_5872: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5873;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5873: L_5873: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5874;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5874: L_5874: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5875;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5875: L_5875: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5876;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5876: L_5876: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5877;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5877: L_5877: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5878;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5878: L_5878: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x587A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x587A: L_587A: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x587B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x587B: L_587B: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x587C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x587C: L_587C: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x587D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x587D: L_587D: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x587E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x587E: L_587E: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x5880;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5880: L_5880: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5881;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5881: L_5881: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5882;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5882: L_5882: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5883;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5883: L_5883: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5885;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5885: L_5885: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5886;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5886: L_5886: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5887;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5887: L_5887: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5888;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5888: L_5888: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5889;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5889: L_5889: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x588A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x588A: L_588A: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x588B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x588B: L_588B: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x588C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x588C: L_588C: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x588E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x588E: L_588E: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x588F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x588F: L_588F: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x5890;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5890: L_5890: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5891;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5891: L_5891: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5892;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5892: L_5892: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x5894;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5894: L_5894: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5895;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5895: L_5895: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5896;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5896: L_5896: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5897;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5897: L_5897: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5899;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5899: L_5899: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x589A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x589A: L_589A: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x589B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x589B: L_589B: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x589C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x589C: L_589C: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x589D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x589D: L_589D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x589E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x589E: L_589E: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x589F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x589F: L_589F: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x58A0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58A0: L_58A0: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x58A2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58A2: L_58A2: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x58A3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58A3: L_58A3: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x58A4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58A4: L_58A4: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x58A5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58A5: L_58A5: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x58A6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58A6: L_58A6: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x58A8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58A8: L_58A8: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x58A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58A9: L_58A9: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x58AA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58AA: L_58AA: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x58AB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58AB: L_58AB: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x58AD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58AD: L_58AD: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x58AE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58AE: L_58AE: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x58AF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58AF: L_58AF: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x58B0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58B0: L_58B0: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x58B1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58B1: L_58B1: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x58B2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58B2: L_58B2: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x58B3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58B3: L_58B3: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x58B4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58B4: L_58B4: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x58B6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58B6: L_58B6: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x58B7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58B7: L_58B7: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x58B8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58B8: L_58B8: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x58B9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58B9: L_58B9: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x58BA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58BA: L_58BA: {
        // RES 2,B
        GBRT_COUNT_NATIVE(464);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x58BC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58BC: L_58BC: {
        // POP AF
        GBRT_COUNT_NATIVE(464);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x58BD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58BD: L_58BD: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(464);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x58BF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58BF: L_58BF: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x58C1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58C1: L_58C1: {
        // POP AF
        GBRT_COUNT_NATIVE(464);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x58C2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58C2: L_58C2: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(464);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x58C4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58C4: L_58C4: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x58C6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58C6: L_58C6: {
        // LDH A,(0xFF9A)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF9A, 12);
        ctx->pc = 0x58C8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58C8: L_58C8: {
        // OR 0x02
        GBRT_COUNT_NATIVE(464);
        gb_or8(ctx, 0x02);
        ctx->pc = 0x58CA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58CA: L_58CA: {
        // LDH (0xFF9A),A
        GBRT_COUNT_NATIVE(464);
        gb_timed_fast_write8(ctx, 0xFF9A, ctx->a, 12);
        ctx->pc = 0x58CC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58CC: L_58CC: {
        // JP 0x5C32
        GBRT_COUNT_NATIVE(464);
        gbrt_timed_jump(ctx, 0x5C32, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[464] && gb_rom_bank_of(ctx, 0x5C32) == 0x02) goto L_5C32;
        return;
    }
    case 0x58CF: L_58CF: {
        // LDH A,(0xFF9F)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF9F, 12);
        ctx->pc = 0x58D1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58D1: L_58D1: {
        // OR A
        GBRT_COUNT_NATIVE(464);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x58D2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58D2: L_58D2: {
        // JP Z,0x5A90
        GBRT_COUNT_NATIVE(464);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5A90, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5A90) == 0x02) goto L_5A90;
            return;
        }
        gbrt_timed_jump(ctx, 0x58D5, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58D5: L_58D5: {
        // LDH A,(0xFFA2)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFA2, 12);
        ctx->pc = 0x58D7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58D7: L_58D7: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x58D8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58D8: L_58D8: {
        // LDH A,(0xFFA3)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFA3, 12);
        ctx->pc = 0x58DA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58DA: L_58DA: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x58DB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58DB: L_58DB: {
        // LD HL,0xC230
        GBRT_COUNT_NATIVE(464);
        ctx->hl = 0xC230;
        ctx->pc = 0x58DE;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58DE: L_58DE: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x58DF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58DF: L_58DF: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x58E1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58E1: L_58E1: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x58E2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58E2: L_58E2: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x58E3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58E3: L_58E3: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x58E4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58E4: L_58E4: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x58E5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58E5: L_58E5: {
        // LD A,L
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->l;
        ctx->pc = 0x58E6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58E6: L_58E6: {
        // ADD A,0x18
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x18);
        ctx->pc = 0x58E8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58E8: L_58E8: {
        // LD L,A
        GBRT_COUNT_NATIVE(464);
        ctx->l = ctx->a;
        ctx->pc = 0x58E9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58E9: L_58E9: {
        // ADC A,H
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->h);
        ctx->pc = 0x58EA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58EA: L_58EA: {
        // SUB L
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->l);
        ctx->pc = 0x58EB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58EB: L_58EB: {
        // LD H,A
        GBRT_COUNT_NATIVE(464);
        ctx->h = ctx->a;
        ctx->pc = 0x58EC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58EC: L_58EC: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x58ED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58ED: L_58ED: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x58EE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58EE: L_58EE: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x58EF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58EF: L_58EF: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x58F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58F0: L_58F0: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x58F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58F1: L_58F1: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x58F2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58F2: L_58F2: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x58F3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58F3: L_58F3: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x58F5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58F5: L_58F5: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x58FB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x58FB) == 0x02) goto L_58FB;
            return;
        }
        gbrt_timed_jump(ctx, 0x58F7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58F7: L_58F7: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x58F8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58F8: L_58F8: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x58FA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58FA: L_58FA: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x58FB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58FB: L_58FB: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x58FC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58FC: L_58FC: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x58FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58FD: L_58FD: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x58FE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58FE: L_58FE: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x58FF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58FF: L_58FF: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5900;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5900: L_5900: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5901;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5901: L_5901: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5902;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5902: L_5902: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5904;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5904: L_5904: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x590A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x590A) == 0x02) goto L_590A;
            return;
        }
        gbrt_timed_jump(ctx, 0x5906, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5906: L_5906: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5907;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5907: L_5907: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5909;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5909: L_5909: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x590A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x590A: L_590A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x590B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x590B: L_590B: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x590C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x590C: L_590C: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x590D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x590D: L_590D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x590E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x590E: L_590E: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x590F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x590F: L_590F: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5910;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5910: L_5910: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5911;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5911: L_5911: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5913;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5913: L_5913: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5919, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5919) == 0x02) goto L_5919;
            return;
        }
        gbrt_timed_jump(ctx, 0x5915, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5915: L_5915: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5916;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5916: L_5916: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5918;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5918: L_5918: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5919;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5919: L_5919: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x591A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x591A: L_591A: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x591B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x591B: L_591B: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x591C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x591C: L_591C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x591D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x591D: L_591D: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x591E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x591E: L_591E: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x591F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x591F: L_591F: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5920;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5920: L_5920: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5922;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5922: L_5922: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5928, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5928) == 0x02) goto L_5928;
            return;
        }
        gbrt_timed_jump(ctx, 0x5924, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5924: L_5924: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5925;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5925: L_5925: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5927;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5927: L_5927: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5928;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5928: L_5928: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5929;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5929: L_5929: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x592A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x592A: L_592A: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x592B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x592B: L_592B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x592C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x592C: L_592C: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x592D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x592D: L_592D: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x592E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x592E: L_592E: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x592F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x592F: L_592F: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5931;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5931: L_5931: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5937, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5937) == 0x02) goto L_5937;
            return;
        }
        gbrt_timed_jump(ctx, 0x5933, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5933: L_5933: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5934;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5934: L_5934: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5936;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5936: L_5936: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5937;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5937: L_5937: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5938;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5938: L_5938: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5939;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5939: L_5939: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x593A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x593A: L_593A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x593B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x593B: L_593B: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x593C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x593C: L_593C: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x593D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x593D: L_593D: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x593E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x593E: L_593E: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5940;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5940: L_5940: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5946, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5946) == 0x02) goto L_5946;
            return;
        }
        gbrt_timed_jump(ctx, 0x5942, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5942: L_5942: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5943;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5943: L_5943: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5945;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5945: L_5945: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5946;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5946: L_5946: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5947;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5947: L_5947: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5948;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5948: L_5948: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5949;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5949: L_5949: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x594A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x594A: L_594A: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x594B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x594B: L_594B: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x594C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x594C: L_594C: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x594D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x594D: L_594D: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x594F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x594F: L_594F: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5955, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5955) == 0x02) goto L_5955;
            return;
        }
        gbrt_timed_jump(ctx, 0x5951, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5951: L_5951: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5952;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5952: L_5952: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5954;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5954: L_5954: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5955;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5955: L_5955: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5956;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5956: L_5956: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5957;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5957: L_5957: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5958;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5958: L_5958: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5959;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5959: L_5959: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x595A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x595A: L_595A: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x595B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x595B: L_595B: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x595C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x595C: L_595C: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x595E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x595E: L_595E: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5964, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5964) == 0x02) goto L_5964;
            return;
        }
        gbrt_timed_jump(ctx, 0x5960, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5960: L_5960: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5961;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5961: L_5961: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5963;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5963: L_5963: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5964;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5964: L_5964: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5965;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5965: L_5965: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5966;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5966: L_5966: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5967;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5967: L_5967: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5968;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5968: L_5968: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5969;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5969: L_5969: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x596A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x596A: L_596A: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x596B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x596B: L_596B: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x596D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x596D: L_596D: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5973, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5973) == 0x02) goto L_5973;
            return;
        }
        gbrt_timed_jump(ctx, 0x596F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x596F: L_596F: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5970;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5970: L_5970: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5972;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5972: L_5972: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5973;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5973: L_5973: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5974;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5974: L_5974: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5975;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5975: L_5975: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5976;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5976: L_5976: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5977;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5977: L_5977: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5978;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5978: L_5978: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5979;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5979: L_5979: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x597A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x597A: L_597A: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x597C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x597C: L_597C: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5982, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5982) == 0x02) goto L_5982;
            return;
        }
        gbrt_timed_jump(ctx, 0x597E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x597E: L_597E: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x597F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x597F: L_597F: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5981;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5981: L_5981: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5982;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5982: L_5982: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5983;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5983: L_5983: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5984;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5984: L_5984: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5985;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5985: L_5985: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5986;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5986: L_5986: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5987;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5987: L_5987: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5988;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5988: L_5988: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5989;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5989: L_5989: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x598B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x598B: L_598B: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5991, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5991) == 0x02) goto L_5991;
            return;
        }
        gbrt_timed_jump(ctx, 0x598D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x598D: L_598D: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x598E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x598E: L_598E: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5990;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5990: L_5990: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5991;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5991: L_5991: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5992;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5992: L_5992: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5993;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5993: L_5993: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5994;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5994: L_5994: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5995;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5995: L_5995: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5996;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5996: L_5996: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5997;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5997: L_5997: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5998;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5998: L_5998: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x599A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x599A: L_599A: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x59A0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x59A0) == 0x02) goto L_59A0;
            return;
        }
        gbrt_timed_jump(ctx, 0x599C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x599C: L_599C: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x599D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x599D: L_599D: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x599F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x599F: L_599F: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x59A0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59A0: L_59A0: {
        // LDH A,(0xFFFC)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFFC, 12);
        ctx->pc = 0x59A2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59A2: L_59A2: {
        // PUSH AF
        GBRT_COUNT_NATIVE(464);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x59A3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59A3: L_59A3: {
        // LDH A,(0xFFFA)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFFA, 12);
        ctx->pc = 0x59A5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59A5: L_59A5: {
        // PUSH AF
        GBRT_COUNT_NATIVE(464);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x59A6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59A6: L_59A6: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(464);
        ctx->a = 0x02;
        ctx->pc = 0x59A8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59A8: L_59A8: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(464);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x59AA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59AA: L_59AA: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x59AC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59AC: L_59AC: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(464);
        ctx->a = 0x01;
        ctx->pc = 0x59AE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59AE: L_59AE: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(464);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x59B0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59B0: L_59B0: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x59B2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59B2: L_59B2: {
        // LDH A,(0xFFA2)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFA2, 12);
        ctx->pc = 0x59B4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59B4: L_59B4: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x59B5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59B5: L_59B5: {
        // LDH A,(0xFFA3)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFA3, 12);
        ctx->pc = 0x59B7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59B7: L_59B7: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x59B8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59B8: L_59B8: {
        // LD HL,0xD1D0
        GBRT_COUNT_NATIVE(464);
        ctx->hl = 0xD1D0;
        ctx->pc = 0x59BB;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59BB: L_59BB: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x59BC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59BC: L_59BC: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x59BE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59BE: L_59BE: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x59BF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59BF: L_59BF: {
        // ADC A,B
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x59C0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59C0: L_59C0: {
        // SUB C
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x59C1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59C1: L_59C1: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x59C2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59C2: L_59C2: {
        // LD A,L
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->l;
        ctx->pc = 0x59C3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59C3: L_59C3: {
        // ADD A,0x18
        GBRT_COUNT_NATIVE(464);
        gb_add8(ctx, 0x18);
        ctx->pc = 0x59C5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59C5: L_59C5: {
        // LD L,A
        GBRT_COUNT_NATIVE(464);
        ctx->l = ctx->a;
        ctx->pc = 0x59C6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59C6: L_59C6: {
        // ADC A,H
        GBRT_COUNT_NATIVE(464);
        gb_adc8(ctx, ctx->h);
        ctx->pc = 0x59C7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59C7: L_59C7: {
        // SUB L
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, ctx->l);
        ctx->pc = 0x59C8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59C8: L_59C8: {
        // LD H,A
        GBRT_COUNT_NATIVE(464);
        ctx->h = ctx->a;
        ctx->pc = 0x59C9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59C9: L_59C9: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x59CA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59CA: L_59CA: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x59CB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59CB: L_59CB: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x59CC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59CC: L_59CC: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x59CD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59CD: L_59CD: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x59CE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59CE: L_59CE: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x59CF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59CF: L_59CF: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x59D0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59D0: L_59D0: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x59D2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59D2: L_59D2: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x59D8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x59D8) == 0x02) goto L_59D8;
            return;
        }
        gbrt_timed_jump(ctx, 0x59D4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59D4: L_59D4: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x59D5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59D5: L_59D5: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x59D7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59D7: L_59D7: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x59D8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59D8: L_59D8: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x59D9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59D9: L_59D9: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x59DA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59DA: L_59DA: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x59DB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59DB: L_59DB: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x59DC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59DC: L_59DC: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x59DD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59DD: L_59DD: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x59DE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59DE: L_59DE: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x59DF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59DF: L_59DF: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x59E1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59E1: L_59E1: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x59E7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x59E7) == 0x02) goto L_59E7;
            return;
        }
        gbrt_timed_jump(ctx, 0x59E3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59E3: L_59E3: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x59E4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59E4: L_59E4: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x59E6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59E6: L_59E6: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x59E7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59E7: L_59E7: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x59E8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59E8: L_59E8: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x59E9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59E9: L_59E9: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x59EA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59EA: L_59EA: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x59EB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59EB: L_59EB: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x59EC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59EC: L_59EC: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x59ED;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59ED: L_59ED: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x59EE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59EE: L_59EE: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x59F0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59F0: L_59F0: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x59F6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x59F6) == 0x02) goto L_59F6;
            return;
        }
        gbrt_timed_jump(ctx, 0x59F2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59F2: L_59F2: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x59F3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59F3: L_59F3: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x59F5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59F5: L_59F5: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x59F6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59F6: L_59F6: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x59F7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59F7: L_59F7: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x59F8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59F8: L_59F8: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x59F9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59F9: L_59F9: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x59FA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59FA: L_59FA: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x59FB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59FB: L_59FB: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x59FC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59FC: L_59FC: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x59FD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59FD: L_59FD: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x59FF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59FF: L_59FF: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5A05, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5A05) == 0x02) goto L_5A05;
            return;
        }
        gbrt_timed_jump(ctx, 0x5A01, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A01: L_5A01: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5A02;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A02: L_5A02: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5A04;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A04: L_5A04: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5A05;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A05: L_5A05: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5A06;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A06: L_5A06: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5A07;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A07: L_5A07: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5A08;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A08: L_5A08: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5A09;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A09: L_5A09: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5A0A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A0A: L_5A0A: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5A0B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A0B: L_5A0B: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5A0C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A0C: L_5A0C: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5A0E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A0E: L_5A0E: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5A14, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5A14) == 0x02) goto L_5A14;
            return;
        }
        gbrt_timed_jump(ctx, 0x5A10, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A10: L_5A10: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5A11;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A11: L_5A11: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5A13;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A13: L_5A13: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5A14;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A14: L_5A14: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5A15;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A15: L_5A15: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5A16;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A16: L_5A16: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5A17;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A17: L_5A17: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5A18;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A18: L_5A18: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5A19;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A19: L_5A19: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5A1A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A1A: L_5A1A: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5A1B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A1B: L_5A1B: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5A1D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A1D: L_5A1D: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5A23, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5A23) == 0x02) goto L_5A23;
            return;
        }
        gbrt_timed_jump(ctx, 0x5A1F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A1F: L_5A1F: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5A20;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A20: L_5A20: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5A22;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A22: L_5A22: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5A23;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A23: L_5A23: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5A24;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A24: L_5A24: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5A25;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A25: L_5A25: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5A26;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A26: L_5A26: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5A27;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A27: L_5A27: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5A28;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A28: L_5A28: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5A29;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A29: L_5A29: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5A2A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A2A: L_5A2A: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5A2C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A2C: L_5A2C: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5A32, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5A32) == 0x02) goto L_5A32;
            return;
        }
        gbrt_timed_jump(ctx, 0x5A2E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A2E: L_5A2E: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5A2F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A2F: L_5A2F: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5A31;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A31: L_5A31: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5A32;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A32: L_5A32: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5A33;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A33: L_5A33: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5A34;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A34: L_5A34: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5A35;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A35: L_5A35: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5A36;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A36: L_5A36: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5A37;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A37: L_5A37: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5A38;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A38: L_5A38: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5A39;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A39: L_5A39: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5A3B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A3B: L_5A3B: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5A41, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5A41) == 0x02) goto L_5A41;
            return;
        }
        gbrt_timed_jump(ctx, 0x5A3D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A3D: L_5A3D: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5A3E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A3E: L_5A3E: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5A40;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A40: L_5A40: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5A41;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A41: L_5A41: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5A42;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A42: L_5A42: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5A43;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A43: L_5A43: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5A44;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A44: L_5A44: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5A45;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A45: L_5A45: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5A46;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A46: L_5A46: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5A47;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A47: L_5A47: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5A48;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A48: L_5A48: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5A4A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A4A: L_5A4A: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5A50, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5A50) == 0x02) goto L_5A50;
            return;
        }
        gbrt_timed_jump(ctx, 0x5A4C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A4C: L_5A4C: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5A4D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A4D: L_5A4D: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5A4F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A4F: L_5A4F: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5A50;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A50: L_5A50: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5A51;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A51: L_5A51: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5A52;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A52: L_5A52: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5A53;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A53: L_5A53: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5A54;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A54: L_5A54: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5A55;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A55: L_5A55: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5A56;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A56: L_5A56: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5A57;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A57: L_5A57: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5A59;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A59: L_5A59: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5A5F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5A5F) == 0x02) goto L_5A5F;
            return;
        }
        gbrt_timed_jump(ctx, 0x5A5B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A5B: L_5A5B: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5A5C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A5C: L_5A5C: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5A5E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A5E: L_5A5E: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5A5F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A5F: L_5A5F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5A60;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A60: L_5A60: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5A61;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A61: L_5A61: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5A62;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A62: L_5A62: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5A63;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A63: L_5A63: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5A64;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A64: L_5A64: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5A65;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A65: L_5A65: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5A66;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A66: L_5A66: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5A68;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A68: L_5A68: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5A6E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5A6E) == 0x02) goto L_5A6E;
            return;
        }
        gbrt_timed_jump(ctx, 0x5A6A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A6A: L_5A6A: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5A6B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A6B: L_5A6B: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5A6D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A6D: L_5A6D: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5A6E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A6E: L_5A6E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5A6F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A6F: L_5A6F: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5A70;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A70: L_5A70: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5A71;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A71: L_5A71: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5A72;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A72: L_5A72: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5A73;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A73: L_5A73: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5A74;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A74: L_5A74: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5A75;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A75: L_5A75: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5A77;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A77: L_5A77: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5A7D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5A7D) == 0x02) goto L_5A7D;
            return;
        }
        gbrt_timed_jump(ctx, 0x5A79, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A79: L_5A79: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5A7A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A7A: L_5A7A: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5A7C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A7C: L_5A7C: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5A7D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A7D: L_5A7D: {
        // POP AF
        GBRT_COUNT_NATIVE(464);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x5A7E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A7E: L_5A7E: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(464);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x5A80;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A80: L_5A80: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x5A82;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A82: L_5A82: {
        // POP AF
        GBRT_COUNT_NATIVE(464);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x5A83;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A83: L_5A83: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(464);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x5A85;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A85: L_5A85: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x5A87;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A87: L_5A87: {
        // LDH A,(0xFF9B)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF9B, 12);
        ctx->pc = 0x5A89;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A89: L_5A89: {
        // OR 0x02
        GBRT_COUNT_NATIVE(464);
        gb_or8(ctx, 0x02);
        ctx->pc = 0x5A8B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A8B: L_5A8B: {
        // LDH (0xFF9B),A
        GBRT_COUNT_NATIVE(464);
        gb_timed_fast_write8(ctx, 0xFF9B, ctx->a, 12);
        ctx->pc = 0x5A8D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A8D: L_5A8D: {
        // JP 0x5C32
        GBRT_COUNT_NATIVE(464);
        gbrt_timed_jump(ctx, 0x5C32, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[464] && gb_rom_bank_of(ctx, 0x5C32) == 0x02) goto L_5C32;
        return;
    }
    case 0x5A90: L_5A90: {
        // LDH A,(0xFF9E)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF9E, 12);
        ctx->pc = 0x5A92;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A92: L_5A92: {
        // OR A
        GBRT_COUNT_NATIVE(464);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x5A93;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A93: L_5A93: {
        // JP Z,0x5C32
        GBRT_COUNT_NATIVE(464);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5C32, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5C32) == 0x02) goto L_5C32;
            return;
        }
        gbrt_timed_jump(ctx, 0x5A96, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A96: L_5A96: {
        // LDH A,(0xFFA0)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFA0, 12);
        ctx->pc = 0x5A98;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A98: L_5A98: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5A99;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A99: L_5A99: {
        // LDH A,(0xFFA1)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFA1, 12);
        ctx->pc = 0x5A9B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A9B: L_5A9B: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5A9C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A9C: L_5A9C: {
        // LD HL,0xC200
        GBRT_COUNT_NATIVE(464);
        ctx->hl = 0xC200;
        ctx->pc = 0x5A9F;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A9F: L_5A9F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5AA0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AA0: L_5AA0: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5AA1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AA1: L_5AA1: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5AA2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AA2: L_5AA2: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5AA3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AA3: L_5AA3: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5AA4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AA4: L_5AA4: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5AA5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AA5: L_5AA5: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5AA6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AA6: L_5AA6: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5AA8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AA8: L_5AA8: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5AAE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5AAE) == 0x02) goto L_5AAE;
            return;
        }
        gbrt_timed_jump(ctx, 0x5AAA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AAA: L_5AAA: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5AAB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AAB: L_5AAB: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5AAD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AAD: L_5AAD: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5AAE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AAE: L_5AAE: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5AAF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AAF: L_5AAF: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5AB0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AB0: L_5AB0: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5AB1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AB1: L_5AB1: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5AB2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AB2: L_5AB2: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5AB3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AB3: L_5AB3: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5AB4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AB4: L_5AB4: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5AB5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AB5: L_5AB5: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5AB7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AB7: L_5AB7: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5ABD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5ABD) == 0x02) goto L_5ABD;
            return;
        }
        gbrt_timed_jump(ctx, 0x5AB9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AB9: L_5AB9: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5ABA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ABA: L_5ABA: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5ABC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ABC: L_5ABC: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5ABD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ABD: L_5ABD: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5ABE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ABE: L_5ABE: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5ABF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ABF: L_5ABF: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5AC0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AC0: L_5AC0: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5AC1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AC1: L_5AC1: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5AC2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AC2: L_5AC2: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5AC3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AC3: L_5AC3: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5AC4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AC4: L_5AC4: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5AC6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AC6: L_5AC6: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5ACC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5ACC) == 0x02) goto L_5ACC;
            return;
        }
        gbrt_timed_jump(ctx, 0x5AC8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AC8: L_5AC8: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5AC9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AC9: L_5AC9: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5ACB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ACB: L_5ACB: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5ACC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ACC: L_5ACC: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5ACD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ACD: L_5ACD: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5ACE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ACE: L_5ACE: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5ACF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ACF: L_5ACF: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5AD0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AD0: L_5AD0: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5AD1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AD1: L_5AD1: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5AD2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AD2: L_5AD2: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5AD3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AD3: L_5AD3: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5AD5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AD5: L_5AD5: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5ADB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5ADB) == 0x02) goto L_5ADB;
            return;
        }
        gbrt_timed_jump(ctx, 0x5AD7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AD7: L_5AD7: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5AD8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AD8: L_5AD8: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5ADA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ADA: L_5ADA: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5ADB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ADB: L_5ADB: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5ADC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ADC: L_5ADC: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5ADD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ADD: L_5ADD: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5ADE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ADE: L_5ADE: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5ADF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ADF: L_5ADF: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5AE0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AE0: L_5AE0: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5AE1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AE1: L_5AE1: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5AE2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AE2: L_5AE2: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5AE4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AE4: L_5AE4: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5AEA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5AEA) == 0x02) goto L_5AEA;
            return;
        }
        gbrt_timed_jump(ctx, 0x5AE6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AE6: L_5AE6: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5AE7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AE7: L_5AE7: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5AE9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AE9: L_5AE9: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5AEA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AEA: L_5AEA: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5AEB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AEB: L_5AEB: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5AEC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AEC: L_5AEC: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5AED;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AED: L_5AED: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5AEE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AEE: L_5AEE: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5AEF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AEF: L_5AEF: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5AF0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AF0: L_5AF0: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5AF1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AF1: L_5AF1: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5AF3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AF3: L_5AF3: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5AF9, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5AF9) == 0x02) goto L_5AF9;
            return;
        }
        gbrt_timed_jump(ctx, 0x5AF5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AF5: L_5AF5: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5AF6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AF6: L_5AF6: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5AF8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AF8: L_5AF8: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5AF9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AF9: L_5AF9: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5AFA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AFA: L_5AFA: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5AFB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AFB: L_5AFB: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5AFC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AFC: L_5AFC: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5AFD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AFD: L_5AFD: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5AFE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AFE: L_5AFE: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5AFF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AFF: L_5AFF: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5B00;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B00: L_5B00: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5B02;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B02: L_5B02: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5B08, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5B08) == 0x02) goto L_5B08;
            return;
        }
        gbrt_timed_jump(ctx, 0x5B04, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B04: L_5B04: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5B05;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B05: L_5B05: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5B07;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B07: L_5B07: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5B08;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B08: L_5B08: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5B09;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B09: L_5B09: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5B0A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B0A: L_5B0A: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5B0B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B0B: L_5B0B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5B0C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B0C: L_5B0C: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5B0D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B0D: L_5B0D: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5B0E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B0E: L_5B0E: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5B0F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B0F: L_5B0F: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5B11;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B11: L_5B11: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5B17, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5B17) == 0x02) goto L_5B17;
            return;
        }
        gbrt_timed_jump(ctx, 0x5B13, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B13: L_5B13: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5B14;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B14: L_5B14: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5B16;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B16: L_5B16: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5B17;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B17: L_5B17: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5B18;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B18: L_5B18: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5B19;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B19: L_5B19: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5B1A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B1A: L_5B1A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5B1B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B1B: L_5B1B: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5B1C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B1C: L_5B1C: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5B1D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B1D: L_5B1D: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5B1E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B1E: L_5B1E: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5B20;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B20: L_5B20: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5B26, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5B26) == 0x02) goto L_5B26;
            return;
        }
        gbrt_timed_jump(ctx, 0x5B22, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B22: L_5B22: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5B23;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B23: L_5B23: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5B25;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B25: L_5B25: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5B26;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B26: L_5B26: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5B27;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B27: L_5B27: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5B28;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B28: L_5B28: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5B29;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B29: L_5B29: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5B2A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B2A: L_5B2A: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5B2B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B2B: L_5B2B: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5B2C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B2C: L_5B2C: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5B2D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B2D: L_5B2D: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5B2F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B2F: L_5B2F: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5B35, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5B35) == 0x02) goto L_5B35;
            return;
        }
        gbrt_timed_jump(ctx, 0x5B31, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B31: L_5B31: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5B32;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B32: L_5B32: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5B34;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B34: L_5B34: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5B35;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B35: L_5B35: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5B36;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B36: L_5B36: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5B37;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B37: L_5B37: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5B38;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B38: L_5B38: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5B39;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B39: L_5B39: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5B3A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B3A: L_5B3A: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5B3B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B3B: L_5B3B: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5B3C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B3C: L_5B3C: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5B3E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B3E: L_5B3E: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5B44, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5B44) == 0x02) goto L_5B44;
            return;
        }
        gbrt_timed_jump(ctx, 0x5B40, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B40: L_5B40: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5B41;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B41: L_5B41: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5B43;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B43: L_5B43: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5B44;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B44: L_5B44: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5B45;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B45: L_5B45: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5B46;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B46: L_5B46: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5B47;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B47: L_5B47: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5B48;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B48: L_5B48: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5B49;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B49: L_5B49: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5B4A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B4A: L_5B4A: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5B4B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B4B: L_5B4B: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5B4D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B4D: L_5B4D: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5B53, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5B53) == 0x02) goto L_5B53;
            return;
        }
        gbrt_timed_jump(ctx, 0x5B4F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B4F: L_5B4F: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5B50;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B50: L_5B50: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5B52;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B52: L_5B52: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5B53;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B53: L_5B53: {
        // LDH A,(0xFFFC)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFFC, 12);
        ctx->pc = 0x5B55;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B55: L_5B55: {
        // PUSH AF
        GBRT_COUNT_NATIVE(464);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x5B56;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B56: L_5B56: {
        // LDH A,(0xFFFA)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFFA, 12);
        ctx->pc = 0x5B58;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B58: L_5B58: {
        // PUSH AF
        GBRT_COUNT_NATIVE(464);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x5B59;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B59: L_5B59: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(464);
        ctx->a = 0x02;
        ctx->pc = 0x5B5B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B5B: L_5B5B: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(464);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x5B5D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B5D: L_5B5D: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x5B5F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B5F: L_5B5F: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(464);
        ctx->a = 0x01;
        ctx->pc = 0x5B61;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B61: L_5B61: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(464);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x5B63;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B63: L_5B63: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x5B65;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B65: L_5B65: {
        // LDH A,(0xFFA0)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFA0, 12);
        ctx->pc = 0x5B67;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B67: L_5B67: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5B68;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B68: L_5B68: {
        // LDH A,(0xFFA1)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFA1, 12);
        ctx->pc = 0x5B6A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B6A: L_5B6A: {
        // LD B,A
        GBRT_COUNT_NATIVE(464);
        ctx->b = ctx->a;
        ctx->pc = 0x5B6B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B6B: L_5B6B: {
        // LD HL,0xD1A0
        GBRT_COUNT_NATIVE(464);
        ctx->hl = 0xD1A0;
        ctx->pc = 0x5B6E;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B6E: L_5B6E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5B6F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B6F: L_5B6F: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5B70;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B70: L_5B70: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5B71;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B71: L_5B71: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5B72;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B72: L_5B72: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5B73;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B73: L_5B73: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5B74;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B74: L_5B74: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5B75;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B75: L_5B75: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5B77;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B77: L_5B77: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5B7D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5B7D) == 0x02) goto L_5B7D;
            return;
        }
        gbrt_timed_jump(ctx, 0x5B79, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B79: L_5B79: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5B7A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B7A: L_5B7A: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5B7C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B7C: L_5B7C: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5B7D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B7D: L_5B7D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5B7E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B7E: L_5B7E: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5B7F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B7F: L_5B7F: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5B80;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B80: L_5B80: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5B81;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B81: L_5B81: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5B82;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B82: L_5B82: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5B83;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B83: L_5B83: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5B84;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B84: L_5B84: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5B86;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B86: L_5B86: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5B8C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5B8C) == 0x02) goto L_5B8C;
            return;
        }
        gbrt_timed_jump(ctx, 0x5B88, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B88: L_5B88: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5B89;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B89: L_5B89: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5B8B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B8B: L_5B8B: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5B8C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B8C: L_5B8C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5B8D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B8D: L_5B8D: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5B8E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B8E: L_5B8E: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5B8F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B8F: L_5B8F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5B90;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B90: L_5B90: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5B91;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B91: L_5B91: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5B92;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B92: L_5B92: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5B93;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B93: L_5B93: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5B95;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B95: L_5B95: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5B9B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5B9B) == 0x02) goto L_5B9B;
            return;
        }
        gbrt_timed_jump(ctx, 0x5B97, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B97: L_5B97: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5B98;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B98: L_5B98: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5B9A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B9A: L_5B9A: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5B9B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B9B: L_5B9B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5B9C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B9C: L_5B9C: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5B9D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B9D: L_5B9D: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5B9E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B9E: L_5B9E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5B9F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B9F: L_5B9F: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5BA0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BA0: L_5BA0: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5BA1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BA1: L_5BA1: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5BA2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BA2: L_5BA2: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5BA4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BA4: L_5BA4: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5BAA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5BAA) == 0x02) goto L_5BAA;
            return;
        }
        gbrt_timed_jump(ctx, 0x5BA6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BA6: L_5BA6: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5BA7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BA7: L_5BA7: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5BA9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BA9: L_5BA9: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5BAA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BAA: L_5BAA: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5BAB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BAB: L_5BAB: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5BAC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BAC: L_5BAC: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5BAD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BAD: L_5BAD: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5BAE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BAE: L_5BAE: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5BAF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BAF: L_5BAF: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5BB0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BB0: L_5BB0: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5BB1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BB1: L_5BB1: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5BB3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BB3: L_5BB3: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5BB9, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5BB9) == 0x02) goto L_5BB9;
            return;
        }
        gbrt_timed_jump(ctx, 0x5BB5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BB5: L_5BB5: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5BB6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BB6: L_5BB6: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5BB8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BB8: L_5BB8: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5BB9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BB9: L_5BB9: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5BBA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BBA: L_5BBA: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5BBB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BBB: L_5BBB: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5BBC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BBC: L_5BBC: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5BBD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BBD: L_5BBD: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5BBE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BBE: L_5BBE: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5BBF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BBF: L_5BBF: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5BC0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BC0: L_5BC0: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5BC2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BC2: L_5BC2: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5BC8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5BC8) == 0x02) goto L_5BC8;
            return;
        }
        gbrt_timed_jump(ctx, 0x5BC4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BC4: L_5BC4: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5BC5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BC5: L_5BC5: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5BC7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BC7: L_5BC7: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5BC8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BC8: L_5BC8: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5BC9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BC9: L_5BC9: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5BCA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BCA: L_5BCA: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5BCB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BCB: L_5BCB: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5BCC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BCC: L_5BCC: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5BCD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BCD: L_5BCD: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5BCE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BCE: L_5BCE: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5BCF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BCF: L_5BCF: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5BD1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BD1: L_5BD1: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5BD7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5BD7) == 0x02) goto L_5BD7;
            return;
        }
        gbrt_timed_jump(ctx, 0x5BD3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BD3: L_5BD3: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5BD4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BD4: L_5BD4: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5BD6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BD6: L_5BD6: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5BD7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BD7: L_5BD7: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5BD8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BD8: L_5BD8: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5BD9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BD9: L_5BD9: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5BDA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BDA: L_5BDA: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5BDB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BDB: L_5BDB: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5BDC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BDC: L_5BDC: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5BDD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BDD: L_5BDD: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5BDE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BDE: L_5BDE: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5BE0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BE0: L_5BE0: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5BE6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5BE6) == 0x02) goto L_5BE6;
            return;
        }
        gbrt_timed_jump(ctx, 0x5BE2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BE2: L_5BE2: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5BE3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BE3: L_5BE3: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5BE5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BE5: L_5BE5: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5BE6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BE6: L_5BE6: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5BE7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BE7: L_5BE7: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5BE8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BE8: L_5BE8: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5BE9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BE9: L_5BE9: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5BEA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BEA: L_5BEA: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5BEB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BEB: L_5BEB: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5BEC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BEC: L_5BEC: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5BED;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BED: L_5BED: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5BEF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BEF: L_5BEF: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5BF5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5BF5) == 0x02) goto L_5BF5;
            return;
        }
        gbrt_timed_jump(ctx, 0x5BF1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BF1: L_5BF1: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5BF2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BF2: L_5BF2: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5BF4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BF4: L_5BF4: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5BF5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BF5: L_5BF5: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5BF6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BF6: L_5BF6: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5BF7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BF7: L_5BF7: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5BF8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BF8: L_5BF8: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5BF9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BF9: L_5BF9: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5BFA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BFA: L_5BFA: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5BFB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BFB: L_5BFB: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5BFC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BFC: L_5BFC: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5BFE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BFE: L_5BFE: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5C04, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5C04) == 0x02) goto L_5C04;
            return;
        }
        gbrt_timed_jump(ctx, 0x5C00, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C00: L_5C00: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5C01;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C01: L_5C01: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5C03;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C03: L_5C03: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5C04;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C04: L_5C04: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5C05;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C05: L_5C05: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5C06;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C06: L_5C06: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5C07;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C07: L_5C07: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5C08;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C08: L_5C08: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5C09;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C09: L_5C09: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5C0A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C0A: L_5C0A: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5C0B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C0B: L_5C0B: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5C0D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C0D: L_5C0D: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5C13, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5C13) == 0x02) goto L_5C13;
            return;
        }
        gbrt_timed_jump(ctx, 0x5C0F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C0F: L_5C0F: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5C10;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C10: L_5C10: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5C12;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C12: L_5C12: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5C13;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C13: L_5C13: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5C14;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C14: L_5C14: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5C15;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C15: L_5C15: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5C16;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C16: L_5C16: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5C17;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C17: L_5C17: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5C18;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C18: L_5C18: {
        // INC C
        GBRT_COUNT_NATIVE(464);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5C19;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C19: L_5C19: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5C1A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C1A: L_5C1A: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(464);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5C1C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C1C: L_5C1C: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(464);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5C22, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[464] && gb_rom_bank_of(ctx, 0x5C22) == 0x02) goto L_5C22;
            return;
        }
        gbrt_timed_jump(ctx, 0x5C1E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C1E: L_5C1E: {
        // LD A,C
        GBRT_COUNT_NATIVE(464);
        ctx->a = ctx->c;
        ctx->pc = 0x5C1F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C1F: L_5C1F: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(464);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5C21;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C21: L_5C21: {
        // LD C,A
        GBRT_COUNT_NATIVE(464);
        ctx->c = ctx->a;
        ctx->pc = 0x5C22;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C22: L_5C22: {
        // POP AF
        GBRT_COUNT_NATIVE(464);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x5C23;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C23: L_5C23: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(464);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x5C25;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C25: L_5C25: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x5C27;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C27: L_5C27: {
        // POP AF
        GBRT_COUNT_NATIVE(464);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x5C28;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C28: L_5C28: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(464);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x5C2A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C2A: L_5C2A: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(464);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x5C2C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C2C: L_5C2C: {
        // LDH A,(0xFF9B)
        GBRT_COUNT_NATIVE(464);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF9B, 12);
        ctx->pc = 0x5C2E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C2E: L_5C2E: {
        // OR 0x01
        GBRT_COUNT_NATIVE(464);
        gb_or8(ctx, 0x01);
        ctx->pc = 0x5C30;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C30: L_5C30: {
        // LDH (0xFF9B),A
        GBRT_COUNT_NATIVE(464);
        gb_timed_fast_write8(ctx, 0xFF9B, ctx->a, 12);
        ctx->pc = 0x5C32;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C32: L_5C32: {
        // RET
        GBRT_COUNT_NATIVE(464);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5C55: L_5C55: {
        // XOR A
        GBRT_COUNT_NATIVE(466);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5C56;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C56: L_5C56: {
        // LDH (0xFFD2),A
        GBRT_COUNT_NATIVE(466);
        gb_timed_fast_write8(ctx, 0xFFD2, ctx->a, 12);
        ctx->pc = 0x5C58;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C58: L_5C58: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(466);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x5C5A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C5A: L_5C5A: {
        // BIT 4,A
        GBRT_COUNT_NATIVE(466);
        gb_bit(ctx, 4, ctx->a);
        ctx->pc = 0x5C5C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C5C: L_5C5C: {
        // JR Z,14
        GBRT_COUNT_NATIVE(466);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5C6C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[466] && gb_rom_bank_of(ctx, 0x5C6C) == 0x02) goto L_5C6C;
            return;
        }
        gbrt_timed_jump(ctx, 0x5C5E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C5E: L_5C5E: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(466);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x5C60;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C60: L_5C60: {
        // ADD A,0x02
        GBRT_COUNT_NATIVE(466);
        gb_add8(ctx, 0x02);
        ctx->pc = 0x5C62;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C62: L_5C62: {
        // CP 0x24
        GBRT_COUNT_NATIVE(466);
        gb_cp8(ctx, 0x24);
        ctx->pc = 0x5C64;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C64: L_5C64: {
        // JR C,2
        GBRT_COUNT_NATIVE(466);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5C68, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[466] && gb_rom_bank_of(ctx, 0x5C68) == 0x02) goto L_5C68;
            return;
        }
        gbrt_timed_jump(ctx, 0x5C66, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C66: L_5C66: {
        // LD A,0x24
        GBRT_COUNT_NATIVE(466);
        ctx->a = 0x24;
        ctx->pc = 0x5C68;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C68: L_5C68: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(466);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x5C6A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C6A: L_5C6A: {
        // JR 32
        GBRT_COUNT_NATIVE(466);
        gbrt_timed_jump(ctx, 0x5C8C, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[466] && gb_rom_bank_of(ctx, 0x5C8C) == 0x02) goto L_5C8C;
        return;
    }
    case 0x5C6C: L_5C6C: {
        // BIT 5,A
        GBRT_COUNT_NATIVE(466);
        gb_bit(ctx, 5, ctx->a);
        ctx->pc = 0x5C6E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C6E: L_5C6E: {
        // JR Z,8
        GBRT_COUNT_NATIVE(466);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5C78, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[466] && gb_rom_bank_of(ctx, 0x5C78) == 0x02) goto L_5C78;
            return;
        }
        gbrt_timed_jump(ctx, 0x5C70, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C70: L_5C70: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(466);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x5C72;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C72: L_5C72: {
        // SUB 0x04
        GBRT_COUNT_NATIVE(466);
        gb_sub8(ctx, 0x04);
        ctx->pc = 0x5C74;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C74: L_5C74: {
        // JR C,17
        GBRT_COUNT_NATIVE(466);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5C87, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[466] && gb_rom_bank_of(ctx, 0x5C87) == 0x02) goto L_5C87;
            return;
        }
        gbrt_timed_jump(ctx, 0x5C76, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C76: L_5C76: {
        // JR 7
        GBRT_COUNT_NATIVE(466);
        gbrt_timed_jump(ctx, 0x5C7F, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[466] && gb_rom_bank_of(ctx, 0x5C7F) == 0x02) goto L_5C7F;
        return;
    }
    case 0x5C78: L_5C78: {
        // LD A,(0xFFCB)
        GBRT_COUNT_NATIVE(466);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 16);
        ctx->pc = 0x5C7B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C7B: L_5C7B: {
        // SUB 0x02
        GBRT_COUNT_NATIVE(466);
        gb_sub8(ctx, 0x02);
        ctx->pc = 0x5C7D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C7D: L_5C7D: {
        // JR C,8
        GBRT_COUNT_NATIVE(466);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5C87, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[466] && gb_rom_bank_of(ctx, 0x5C87) == 0x02) goto L_5C87;
            return;
        }
        gbrt_timed_jump(ctx, 0x5C7F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C7F: L_5C7F: {
        // LD (0xFFCB),A
        GBRT_COUNT_NATIVE(466);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 16);
        ctx->pc = 0x5C82;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C82: L_5C82: {
        // CP 0x04
        GBRT_COUNT_NATIVE(466);
        gb_cp8(ctx, 0x04);
        ctx->pc = 0x5C84;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C84: L_5C84: {
        // JP NC,0x5C8C
        GBRT_COUNT_NATIVE(466);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5C8C, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[466] && gb_rom_bank_of(ctx, 0x5C8C) == 0x02) goto L_5C8C;
            return;
        }
        gbrt_timed_jump(ctx, 0x5C87, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C87: L_5C87: {
        // LD A,0x04
        GBRT_COUNT_NATIVE(466);
        ctx->a = 0x04;
        ctx->pc = 0x5C89;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C89: L_5C89: {
        // LD (0xFFCB),A
        GBRT_COUNT_NATIVE(466);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 16);
        ctx->pc = 0x5C8C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C8C: L_5C8C: {
        // RST 08H
        GBRT_COUNT_NATIVE(466);
        gbrt_timed_rst(ctx, 0x0008, 0x5C8D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x5DC6: L_5DC6: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(467);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x5DC8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DC8: L_5DC8: {
        // SRL A
        GBRT_COUNT_NATIVE(467);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x5DCA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DCA: L_5DCA: {
        // LD C,A
        GBRT_COUNT_NATIVE(467);
        ctx->c = ctx->a;
        ctx->pc = 0x5DCB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DCB: L_5DCB: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(467);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x5DCD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DCD: L_5DCD: {
        // ADD A,C
        GBRT_COUNT_NATIVE(467);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x5DCE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DCE: L_5DCE: {
        // LD C,A
        GBRT_COUNT_NATIVE(467);
        ctx->c = ctx->a;
        ctx->pc = 0x5DCF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DCF: L_5DCF: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(467);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x5DD1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DD1: L_5DD1: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(467);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x5DD3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DD3: L_5DD3: {
        // LD A,C
        GBRT_COUNT_NATIVE(467);
        ctx->a = ctx->c;
        ctx->pc = 0x5DD4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DD4: L_5DD4: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(467);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x5DD6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DD6: L_5DD6: {
        // SWAP A
        GBRT_COUNT_NATIVE(467);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x5DD8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DD8: L_5DD8: {
        // LD C,A
        GBRT_COUNT_NATIVE(467);
        ctx->c = ctx->a;
        ctx->pc = 0x5DD9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DD9: L_5DD9: {
        // LDH A,(0xFFD4)
        GBRT_COUNT_NATIVE(467);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD4, 12);
        ctx->pc = 0x5DDB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DDB: L_5DDB: {
        // BIT 6,A
        GBRT_COUNT_NATIVE(467);
        gb_bit(ctx, 6, ctx->a);
        ctx->pc = 0x5DDD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DDD: L_5DDD: {
        // CALL NZ,0x5E1B
        GBRT_COUNT_NATIVE(467);
        if (!ctx->flag_z) {
            gbrt_timed_call(ctx, 0x5E1B, 0x5DE0);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[525] && gb_rom_bank_of(ctx, 0x5E1B) == 0x02) return func_02_5e1b(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x5DE0, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DE0: L_5DE0: {
        // LDH A,(0xFFD4)
        GBRT_COUNT_NATIVE(467);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD4, 12);
        ctx->pc = 0x5DE2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DE2: L_5DE2: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(467);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x5DE4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DE4: L_5DE4: {
        // CALL NZ,0x5E27
        GBRT_COUNT_NATIVE(467);
        if (!ctx->flag_z) {
            gbrt_timed_call(ctx, 0x5E27, 0x5DE7);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[526] && gb_rom_bank_of(ctx, 0x5E27) == 0x02) return func_02_5e27(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x5DE7, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DE7: L_5DE7: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(467);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x5DE9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DE9: L_5DE9: {
        // CP 0x82
        GBRT_COUNT_NATIVE(467);
        gb_cp8(ctx, 0x82);
        ctx->pc = 0x5DEB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DEB: L_5DEB: {
        // JR C,12
        GBRT_COUNT_NATIVE(467);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5DF9, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[467] && gb_rom_bank_of(ctx, 0x5DF9) == 0x02) goto L_5DF9;
            return;
        }
        gbrt_timed_jump(ctx, 0x5DED, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DED: L_5DED: {
        // LDH A,(0xFFE4)
        GBRT_COUNT_NATIVE(467);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE4, 12);
        ctx->pc = 0x5DEF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DEF: L_5DEF: {
        // LD L,A
        GBRT_COUNT_NATIVE(467);
        ctx->l = ctx->a;
        ctx->pc = 0x5DF0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DF0: L_5DF0: {
        // LDH A,(0xFFE5)
        GBRT_COUNT_NATIVE(467);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE5, 12);
        ctx->pc = 0x5DF2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DF2: L_5DF2: {
        // LD H,A
        GBRT_COUNT_NATIVE(467);
        ctx->h = ctx->a;
        ctx->pc = 0x5DF3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DF3: L_5DF3: {
        // LD A,L
        GBRT_COUNT_NATIVE(467);
        ctx->a = ctx->l;
        ctx->pc = 0x5DF4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DF4: L_5DF4: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(467);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x5DF6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DF6: L_5DF6: {
        // LD A,H
        GBRT_COUNT_NATIVE(467);
        ctx->a = ctx->h;
        ctx->pc = 0x5DF7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DF7: L_5DF7: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(467);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x5DF9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DF9: L_5DF9: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(467);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x5DFB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DFB: L_5DFB: {
        // SUB 0x3E
        GBRT_COUNT_NATIVE(467);
        gb_sub8(ctx, 0x3E);
        ctx->pc = 0x5DFD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DFD: L_5DFD: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(467);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x5DFF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DFF: L_5DFF: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(467);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x5E01;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E01: L_5E01: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(467);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x5E03;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E03: L_5E03: {
        // JR Z,5
        GBRT_COUNT_NATIVE(467);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5E0A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[467] && gb_rom_bank_of(ctx, 0x5E0A) == 0x02) goto L_5E0A;
            return;
        }
        gbrt_timed_jump(ctx, 0x5E05, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E05: L_5E05: {
        // LD A,0x3E
        GBRT_COUNT_NATIVE(467);
        ctx->a = 0x3E;
        ctx->pc = 0x5E07;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E07: L_5E07: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(467);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x5E09;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E09: L_5E09: {
        // RET
        GBRT_COUNT_NATIVE(467);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5E0A: L_5E0A: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(467);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x5E0C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E0C: L_5E0C: {
        // SUB 0xA8
        GBRT_COUNT_NATIVE(467);
        gb_sub8(ctx, 0xA8);
        ctx->pc = 0x5E0E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E0E: L_5E0E: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(467);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x5E10;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E10: L_5E10: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(467);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x5E12;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E12: L_5E12: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(467);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x5E14;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E14: L_5E14: {
        // RET NZ
        GBRT_COUNT_NATIVE(467);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x5E15, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E15: L_5E15: {
        // LD A,0xA8
        GBRT_COUNT_NATIVE(467);
        ctx->a = 0xA8;
        ctx->pc = 0x5E17;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E17: L_5E17: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(467);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x5E19;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E19: L_5E19: {
        // RET
        GBRT_COUNT_NATIVE(467);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x78B4: L_78B4: {
        // LD A,(0xDCDF)
        GBRT_COUNT_NATIVE(465);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDF, 16);
        ctx->pc = 0x78B7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78B7: L_78B7: {
        // LD HL,0xDCD2
        GBRT_COUNT_NATIVE(465);
        ctx->hl = 0xDCD2;
        ctx->pc = 0x78BA;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78BA: L_78BA: {
        // CALL 0x1506
        GBRT_COUNT_NATIVE(465);
        gbrt_timed_call(ctx, 0x1506, 0x78BD);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[154] && gb_rom_bank_of(ctx, 0x1506) == 0x00) return func_1506(ctx);
        return;
    }
    case 0x78BD: L_78BD: {
        // LD HL,0xDCD2
        GBRT_COUNT_NATIVE(465);
        ctx->hl = 0xDCD2;
        ctx->pc = 0x78C0;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78C0: L_78C0: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(465);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x78C1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78C1: L_78C1: {
        // ADD A,0x02
        GBRT_COUNT_NATIVE(465);
        gb_add8(ctx, 0x02);
        ctx->pc = 0x78C3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78C3: L_78C3: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(465);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x78C4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78C4: L_78C4: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(465);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x78C5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78C5: L_78C5: {
        // ADD A,0x02
        GBRT_COUNT_NATIVE(465);
        gb_add8(ctx, 0x02);
        ctx->pc = 0x78C7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78C7: L_78C7: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(465);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x78C8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78C8: L_78C8: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(465);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x78C9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78C9: L_78C9: {
        // ADD A,0x02
        GBRT_COUNT_NATIVE(465);
        gb_add8(ctx, 0x02);
        ctx->pc = 0x78CB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78CB: L_78CB: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(465);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x78CC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78CC: L_78CC: {
        // LD A,(0xDCE9)
        GBRT_COUNT_NATIVE(465);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE9, 16);
        ctx->pc = 0x78CF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78CF: L_78CF: {
        // LD HL,0xDCCF
        GBRT_COUNT_NATIVE(465);
        ctx->hl = 0xDCCF;
        ctx->pc = 0x78D2;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78D2: L_78D2: {
        // CALL 0x1506
        GBRT_COUNT_NATIVE(465);
        gbrt_timed_call(ctx, 0x1506, 0x78D5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[154] && gb_rom_bank_of(ctx, 0x1506) == 0x00) return func_1506(ctx);
        return;
    }
    case 0x78D5: L_78D5: {
        // LD HL,0xDCCF
        GBRT_COUNT_NATIVE(465);
        ctx->hl = 0xDCCF;
        ctx->pc = 0x78D8;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78D8: L_78D8: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(465);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x78D9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78D9: L_78D9: {
        // ADD A,0x02
        GBRT_COUNT_NATIVE(465);
        gb_add8(ctx, 0x02);
        ctx->pc = 0x78DB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78DB: L_78DB: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(465);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x78DC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78DC: L_78DC: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(465);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x78DD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78DD: L_78DD: {
        // ADD A,0x02
        GBRT_COUNT_NATIVE(465);
        gb_add8(ctx, 0x02);
        ctx->pc = 0x78DF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78DF: L_78DF: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(465);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x78E0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78E0: L_78E0: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(465);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x78E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78E1: L_78E1: {
        // ADD A,0x02
        GBRT_COUNT_NATIVE(465);
        gb_add8(ctx, 0x02);
        ctx->pc = 0x78E3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78E3: L_78E3: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(465);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x78E4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78E4: L_78E4: {
        // LD HL,0xC2FD
        GBRT_COUNT_NATIVE(465);
        ctx->hl = 0xC2FD;
        ctx->pc = 0x78E7;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78E7: L_78E7: {
        // LD A,(0xDCD9)
        GBRT_COUNT_NATIVE(465);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD9, 16);
        ctx->pc = 0x78EA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78EA: L_78EA: {
        // LD C,A
        GBRT_COUNT_NATIVE(465);
        ctx->c = ctx->a;
        ctx->pc = 0x78EB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78EB: L_78EB: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(465);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x78EC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78EC: L_78EC: {
        // SUB C
        GBRT_COUNT_NATIVE(465);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x78ED;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78ED: L_78ED: {
        // LD E,A
        GBRT_COUNT_NATIVE(465);
        ctx->e = ctx->a;
        ctx->pc = 0x78EE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78EE: L_78EE: {
        // PUSH AF
        GBRT_COUNT_NATIVE(465);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x78EF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78EF: L_78EF: {
        // LD A,(0xDCDA)
        GBRT_COUNT_NATIVE(465);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDA, 16);
        ctx->pc = 0x78F2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78F2: L_78F2: {
        // LD C,A
        GBRT_COUNT_NATIVE(465);
        ctx->c = ctx->a;
        ctx->pc = 0x78F3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78F3: L_78F3: {
        // POP AF
        GBRT_COUNT_NATIVE(465);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x78F4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78F4: L_78F4: {
        // LD A,(0xC2FE)
        GBRT_COUNT_NATIVE(465);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2FE, 16);
        ctx->pc = 0x78F7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78F7: L_78F7: {
        // SBC A,C
        GBRT_COUNT_NATIVE(465);
        gb_sbc8(ctx, ctx->c);
        ctx->pc = 0x78F8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78F8: L_78F8: {
        // LD D,A
        GBRT_COUNT_NATIVE(465);
        ctx->d = ctx->a;
        ctx->pc = 0x78F9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78F9: L_78F9: {
        // LD A,E
        GBRT_COUNT_NATIVE(465);
        ctx->a = ctx->e;
        ctx->pc = 0x78FA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78FA: L_78FA: {
        // SRL D
        GBRT_COUNT_NATIVE(465);
        ctx->d = gb_srl(ctx, ctx->d);
        ctx->pc = 0x78FC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78FC: L_78FC: {
        // RRA
        GBRT_COUNT_NATIVE(465);
        gb_rra(ctx);
        ctx->pc = 0x78FD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78FD: L_78FD: {
        // SRL D
        GBRT_COUNT_NATIVE(465);
        ctx->d = gb_srl(ctx, ctx->d);
        ctx->pc = 0x78FF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78FF: L_78FF: {
        // RRA
        GBRT_COUNT_NATIVE(465);
        gb_rra(ctx);
        ctx->pc = 0x7900;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7900: L_7900: {
        // SRL D
        GBRT_COUNT_NATIVE(465);
        ctx->d = gb_srl(ctx, ctx->d);
        ctx->pc = 0x7902;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7902: L_7902: {
        // RRA
        GBRT_COUNT_NATIVE(465);
        gb_rra(ctx);
        ctx->pc = 0x7903;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7903: L_7903: {
        // SRL D
        GBRT_COUNT_NATIVE(465);
        ctx->d = gb_srl(ctx, ctx->d);
        ctx->pc = 0x7905;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7905: L_7905: {
        // RRA
        GBRT_COUNT_NATIVE(465);
        gb_rra(ctx);
        ctx->pc = 0x7906;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7906: L_7906: {
        // LD HL,0xDCD5
        GBRT_COUNT_NATIVE(465);
        ctx->hl = 0xDCD5;
        ctx->pc = 0x7909;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7909: L_7909: {
        // CALL 0x1506
        GBRT_COUNT_NATIVE(465);
        gbrt_timed_call(ctx, 0x1506, 0x790C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[154] && gb_rom_bank_of(ctx, 0x1506) == 0x00) return func_1506(ctx);
        return;
    }
    case 0x790C: L_790C: {
        // LD HL,0xDCD5
        GBRT_COUNT_NATIVE(465);
        ctx->hl = 0xDCD5;
        ctx->pc = 0x790F;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x790F: L_790F: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(465);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x7910;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7910: L_7910: {
        // ADD A,0x02
        GBRT_COUNT_NATIVE(465);
        gb_add8(ctx, 0x02);
        ctx->pc = 0x7912;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7912: L_7912: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(465);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x7913;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7913: L_7913: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(465);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x7914;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7914: L_7914: {
        // ADD A,0x02
        GBRT_COUNT_NATIVE(465);
        gb_add8(ctx, 0x02);
        ctx->pc = 0x7916;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7916: L_7916: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(465);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x7917;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7917: L_7917: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(465);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x7918;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7918: L_7918: {
        // ADD A,0x02
        GBRT_COUNT_NATIVE(465);
        gb_add8(ctx, 0x02);
        ctx->pc = 0x791A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x791A: L_791A: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(465);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x791B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x791B: L_791B: {
        // CALL 0x1AB5
        GBRT_COUNT_NATIVE(465);
        gbrt_timed_call(ctx, 0x1AB5, 0x791E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[30] && gb_rom_bank_of(ctx, 0x1AB5) == 0x00) return func_1ab5(ctx);
        return;
    }
    case 0x791E: L_791E: {
        // RET
        GBRT_COUNT_NATIVE(465);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_4dcd(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_4ea4(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_4ed1(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_4ef6(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5011(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_50c9(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_50ca(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_50ff(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5117(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5148(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_514f(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5157(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5166(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5175(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5184(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5193(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_51a2(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_51b1(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_51c0(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_51c9(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_51cf(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_51de(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_51ed(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5225(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5226(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5228(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_522c(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5234(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5243(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5244(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5245(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5247(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5252(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5261(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5270(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_527f(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_528e(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_529d(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_52ac(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_52bb(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_52ca(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_52dc(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_52ff(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5308(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_530e(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5311(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_531d(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_532c(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5331(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5332(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5333(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_533b(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5341(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_534a(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5359(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5368(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_536f(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5377(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5386(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5395(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_53a4(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_53ce(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_53dd(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_53ec(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_53fb(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5400(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_540a(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5411(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5419(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5428(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5437(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5446(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5449(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_544d(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5452(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5455(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5463(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5464(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5467(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_546f(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5473(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5474(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5485(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5650(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_565f(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5687(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_56a2(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_57dc(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_58c2(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_58cf(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_58fb(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_58fe(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_590a(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5919(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5920(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5928(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5937(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_593d(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5946(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5955(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5964(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5973(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5977(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5979(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5982(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5991(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_59a0(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_59cd(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_59d8(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_59e7(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_59ea(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_59f6(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5a05(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5a14(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5a23(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5a24(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5a28(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5a32(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5a41(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5a50(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5a5f(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5a6e(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5a79(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5a7d(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5a90(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5aae(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5abd(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5acc(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5adb(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5ae0(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5aea(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5af9(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5afa(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5b08(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5b17(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5b20(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5b26(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5b28(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5b35(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5b38(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5b3e(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5b44(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5b53(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5b7d(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5b8c(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5b9b(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5baa(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5bb9(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5bc8(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5bd7(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5be6(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5bea(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5bf5(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5c04(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5c13(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5c18(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5c22(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5c23(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5c32(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5c55(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5c5e(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5c68(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5c6c(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5c78(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5c7f(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5c87(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5c8c(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5dc6(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5dca(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5dcd(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5df9(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5e0a(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_5e19(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_78b4(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_78ba(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_78c1(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_78c5(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_78cb(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_78cf(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_78d5(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_78d8(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_78dc(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_78df(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_78e7(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_78ea(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_78eb(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_78fc(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_78ff(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_7900(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_7902(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_7905(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_7909(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_790c(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_7912(gb_context* ctx) { bg_map_streamer(ctx); }
void func_02_791a(gb_context* ctx) { bg_map_streamer(ctx); }
