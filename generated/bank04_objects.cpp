// Translated guest code, unit bank04_objects. Written by dorvex-translate; do not edit.
#include "translated_unit.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static void test_object_near_player_x_region(gb_context* ctx);
static void difficulty_speed_region(gb_context* ctx);
static void stop_at_blocking_object_region(gb_context* ctx);
void func_3320(gb_context* ctx);

// ---------------------------------------------------------------------------
// Region test_object_near_player_x_region: bank 0x04, 24 instruction(s) in 1 routine(s):
//   test_object_near_player_x    0x548C-0x54AB  reconstructed
// ---------------------------------------------------------------------------
void func_04_548c(gb_context* ctx) { test_object_near_player_x_region(ctx); }
static void test_object_near_player_x_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x548C: L_548C: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(681);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x548E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x548E: L_548E: {
        // LD H,A
        GBRT_COUNT_NATIVE(681);
        ctx->h = ctx->a;
        ctx->pc = 0x548F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x548F: L_548F: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(681);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x5491;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5491: L_5491: {
        // LD L,A
        GBRT_COUNT_NATIVE(681);
        ctx->l = ctx->a;
        ctx->pc = 0x5492;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5492: L_5492: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(681);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x5494;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5494: L_5494: {
        // SUB L
        GBRT_COUNT_NATIVE(681);
        gb_sub8(ctx, ctx->l);
        ctx->pc = 0x5495;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5495: L_5495: {
        // LD L,A
        GBRT_COUNT_NATIVE(681);
        ctx->l = ctx->a;
        ctx->pc = 0x5496;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5496: L_5496: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(681);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x5498;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5498: L_5498: {
        // SBC A,H
        GBRT_COUNT_NATIVE(681);
        gb_sbc8(ctx, ctx->h);
        ctx->pc = 0x5499;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5499: L_5499: {
        // LD H,A
        GBRT_COUNT_NATIVE(681);
        ctx->h = ctx->a;
        ctx->pc = 0x549A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x549A: L_549A: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(681);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x549C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x549C: L_549C: {
        // JR Z,7
        GBRT_COUNT_NATIVE(681);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x54A5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[681] && gb_rom_bank_of(ctx, 0x54A5) == 0x04) goto L_54A5;
            return;
        }
        gbrt_timed_jump(ctx, 0x549E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x549E: L_549E: {
        // LD A,L
        GBRT_COUNT_NATIVE(681);
        ctx->a = ctx->l;
        ctx->pc = 0x549F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x549F: L_549F: {
        // CPL
        GBRT_COUNT_NATIVE(681);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x54A0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54A0: L_54A0: {
        // LD L,A
        GBRT_COUNT_NATIVE(681);
        ctx->l = ctx->a;
        ctx->pc = 0x54A1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54A1: L_54A1: {
        // LD A,H
        GBRT_COUNT_NATIVE(681);
        ctx->a = ctx->h;
        ctx->pc = 0x54A2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54A2: L_54A2: {
        // CPL
        GBRT_COUNT_NATIVE(681);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x54A3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54A3: L_54A3: {
        // LD H,A
        GBRT_COUNT_NATIVE(681);
        ctx->h = ctx->a;
        ctx->pc = 0x54A4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54A4: L_54A4: {
        // INC HL
        GBRT_COUNT_NATIVE(681);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x54A5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54A5: L_54A5: {
        // LD A,L
        GBRT_COUNT_NATIVE(681);
        ctx->a = ctx->l;
        ctx->pc = 0x54A6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54A6: L_54A6: {
        // SUB 0x23
        GBRT_COUNT_NATIVE(681);
        gb_sub8(ctx, 0x23);
        ctx->pc = 0x54A8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54A8: L_54A8: {
        // LD A,H
        GBRT_COUNT_NATIVE(681);
        ctx->a = ctx->h;
        ctx->pc = 0x54A9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54A9: L_54A9: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(681);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x54AB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x54AB: L_54AB: {
        // RET
        GBRT_COUNT_NATIVE(681);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_54a5(gb_context* ctx) { test_object_near_player_x_region(ctx); }

// ---------------------------------------------------------------------------
// Region difficulty_speed_region: bank 0x04, 15 instruction(s) in 1 routine(s):
//   difficulty_speed             0x553B-0x5555  reconstructed
// ---------------------------------------------------------------------------
void func_04_553b(gb_context* ctx) { difficulty_speed_region(ctx); }
static void difficulty_speed_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x553B: L_553B: {
        // LD A,(0xDED9)
        GBRT_COUNT_NATIVE(682);
        ctx->a = gb_timed_fast_read8(ctx, 0xDED9, 16);
        ctx->pc = 0x553E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x553E: L_553E: {
        // AND A
        GBRT_COUNT_NATIVE(682);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x553F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x553F: L_553F: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(682);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5545, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[682] && gb_rom_bank_of(ctx, 0x5545) == 0x04) goto L_5545;
            return;
        }
        gbrt_timed_jump(ctx, 0x5541, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5541: L_5541: {
        // LD DE,0x0001
        GBRT_COUNT_NATIVE(682);
        ctx->de = 0x0001;
        ctx->pc = 0x5544;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5544: L_5544: {
        // RET
        GBRT_COUNT_NATIVE(682);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5545: L_5545: {
        // DEC A
        GBRT_COUNT_NATIVE(682);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5546;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5546: L_5546: {
        // JR NZ,10
        GBRT_COUNT_NATIVE(682);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5552, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[682] && gb_rom_bank_of(ctx, 0x5552) == 0x04) goto L_5552;
            return;
        }
        gbrt_timed_jump(ctx, 0x5548, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5548: L_5548: {
        // LD DE,0x0002
        GBRT_COUNT_NATIVE(682);
        ctx->de = 0x0002;
        ctx->pc = 0x554B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x554B: L_554B: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(682);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x554D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x554D: L_554D: {
        // BIT 0,A
        GBRT_COUNT_NATIVE(682);
        gb_bit(ctx, 0, ctx->a);
        ctx->pc = 0x554F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x554F: L_554F: {
        // RET Z
        GBRT_COUNT_NATIVE(682);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x5550, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5550: L_5550: {
        // DEC DE
        GBRT_COUNT_NATIVE(682);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x5551;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5551: L_5551: {
        // RET
        GBRT_COUNT_NATIVE(682);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5552: L_5552: {
        // LD DE,0x0002
        GBRT_COUNT_NATIVE(682);
        ctx->de = 0x0002;
        ctx->pc = 0x5555;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5555: L_5555: {
        // RET
        GBRT_COUNT_NATIVE(682);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_5545(gb_context* ctx) { difficulty_speed_region(ctx); }
void func_04_5551(gb_context* ctx) { difficulty_speed_region(ctx); }
void func_04_5552(gb_context* ctx) { difficulty_speed_region(ctx); }

// ---------------------------------------------------------------------------
// Region stop_at_blocking_object_region: bank 0x04, 90 instruction(s) in 1 routine(s):
//   stop_at_blocking_object      0x56DD-0x5763  reconstructed
// ---------------------------------------------------------------------------
void func_04_56dd(gb_context* ctx) { stop_at_blocking_object_region(ctx); }
static void stop_at_blocking_object_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x56DD: L_56DD: {
        // PUSH HL
        GBRT_COUNT_NATIVE(683);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x56DE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56DE: L_56DE: {
        // PUSH BC
        GBRT_COUNT_NATIVE(683);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x56DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56DF: L_56DF: {
        // LD A,L
        GBRT_COUNT_NATIVE(683);
        ctx->a = ctx->l;
        ctx->pc = 0x56E0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56E0: L_56E0: {
        // SUB 0x08
        GBRT_COUNT_NATIVE(683);
        gb_sub8(ctx, 0x08);
        ctx->pc = 0x56E2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56E2: L_56E2: {
        // LD L,A
        GBRT_COUNT_NATIVE(683);
        ctx->l = ctx->a;
        ctx->pc = 0x56E3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56E3: L_56E3: {
        // LD A,H
        GBRT_COUNT_NATIVE(683);
        ctx->a = ctx->h;
        ctx->pc = 0x56E4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56E4: L_56E4: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(683);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x56E6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56E6: L_56E6: {
        // LD H,A
        GBRT_COUNT_NATIVE(683);
        ctx->h = ctx->a;
        ctx->pc = 0x56E7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56E7: L_56E7: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(683);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x56E8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56E8: L_56E8: {
        // LD C,A
        GBRT_COUNT_NATIVE(683);
        ctx->c = ctx->a;
        ctx->pc = 0x56E9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56E9: L_56E9: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(683);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x56EA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56EA: L_56EA: {
        // LD B,A
        GBRT_COUNT_NATIVE(683);
        ctx->b = ctx->a;
        ctx->pc = 0x56EB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56EB: L_56EB: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(683);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x56ED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56ED: L_56ED: {
        // SUB C
        GBRT_COUNT_NATIVE(683);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x56EE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56EE: L_56EE: {
        // LD C,A
        GBRT_COUNT_NATIVE(683);
        ctx->c = ctx->a;
        ctx->pc = 0x56EF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56EF: L_56EF: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(683);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x56F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56F1: L_56F1: {
        // SBC A,B
        GBRT_COUNT_NATIVE(683);
        gb_sbc8(ctx, ctx->b);
        ctx->pc = 0x56F2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56F2: L_56F2: {
        // LD B,A
        GBRT_COUNT_NATIVE(683);
        ctx->b = ctx->a;
        ctx->pc = 0x56F3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56F3: L_56F3: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(683);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x56F5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56F5: L_56F5: {
        // JR Z,7
        GBRT_COUNT_NATIVE(683);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x56FE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[683] && gb_rom_bank_of(ctx, 0x56FE) == 0x04) goto L_56FE;
            return;
        }
        gbrt_timed_jump(ctx, 0x56F7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56F7: L_56F7: {
        // LD A,C
        GBRT_COUNT_NATIVE(683);
        ctx->a = ctx->c;
        ctx->pc = 0x56F8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56F8: L_56F8: {
        // CPL
        GBRT_COUNT_NATIVE(683);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x56F9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56F9: L_56F9: {
        // LD C,A
        GBRT_COUNT_NATIVE(683);
        ctx->c = ctx->a;
        ctx->pc = 0x56FA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56FA: L_56FA: {
        // LD A,B
        GBRT_COUNT_NATIVE(683);
        ctx->a = ctx->b;
        ctx->pc = 0x56FB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56FB: L_56FB: {
        // CPL
        GBRT_COUNT_NATIVE(683);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x56FC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56FC: L_56FC: {
        // LD B,A
        GBRT_COUNT_NATIVE(683);
        ctx->b = ctx->a;
        ctx->pc = 0x56FD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56FD: L_56FD: {
        // INC BC
        GBRT_COUNT_NATIVE(683);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x56FE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56FE: L_56FE: {
        // LD A,C
        GBRT_COUNT_NATIVE(683);
        ctx->a = ctx->c;
        ctx->pc = 0x56FF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56FF: L_56FF: {
        // SUB 0x08
        GBRT_COUNT_NATIVE(683);
        gb_sub8(ctx, 0x08);
        ctx->pc = 0x5701;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5701: L_5701: {
        // LD A,B
        GBRT_COUNT_NATIVE(683);
        ctx->a = ctx->b;
        ctx->pc = 0x5702;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5702: L_5702: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(683);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x5704;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5704: L_5704: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(683);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x5706;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5706: L_5706: {
        // JR Z,89
        GBRT_COUNT_NATIVE(683);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5761, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[683] && gb_rom_bank_of(ctx, 0x5761) == 0x04) goto L_5761;
            return;
        }
        gbrt_timed_jump(ctx, 0x5708, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5708: L_5708: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(683);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5709;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5709: L_5709: {
        // LD H,(HL)
        GBRT_COUNT_NATIVE(683);
        gb_tick(ctx, 7);
        ctx->h = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x570A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x570A: L_570A: {
        // LD L,A
        GBRT_COUNT_NATIVE(683);
        ctx->l = ctx->a;
        ctx->pc = 0x570B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x570B: L_570B: {
        // LD B,H
        GBRT_COUNT_NATIVE(683);
        ctx->b = ctx->h;
        ctx->pc = 0x570C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x570C: L_570C: {
        // LD C,L
        GBRT_COUNT_NATIVE(683);
        ctx->c = ctx->l;
        ctx->pc = 0x570D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x570D: L_570D: {
        // LD DE,0x000A
        GBRT_COUNT_NATIVE(683);
        ctx->de = 0x000A;
        ctx->pc = 0x5710;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5710: L_5710: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(683);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x5711;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5711: L_5711: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(683);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x5713;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5713: L_5713: {
        // SUB L
        GBRT_COUNT_NATIVE(683);
        gb_sub8(ctx, ctx->l);
        ctx->pc = 0x5714;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5714: L_5714: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(683);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x5716;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5716: L_5716: {
        // SBC A,H
        GBRT_COUNT_NATIVE(683);
        gb_sbc8(ctx, ctx->h);
        ctx->pc = 0x5717;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5717: L_5717: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(683);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x5719;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5719: L_5719: {
        // JR Z,70
        GBRT_COUNT_NATIVE(683);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5761, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[683] && gb_rom_bank_of(ctx, 0x5761) == 0x04) goto L_5761;
            return;
        }
        gbrt_timed_jump(ctx, 0x571B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x571B: L_571B: {
        // LD A,C
        GBRT_COUNT_NATIVE(683);
        ctx->a = ctx->c;
        ctx->pc = 0x571C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x571C: L_571C: {
        // SUB E
        GBRT_COUNT_NATIVE(683);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x571D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x571D: L_571D: {
        // LD L,A
        GBRT_COUNT_NATIVE(683);
        ctx->l = ctx->a;
        ctx->pc = 0x571E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x571E: L_571E: {
        // LD A,B
        GBRT_COUNT_NATIVE(683);
        ctx->a = ctx->b;
        ctx->pc = 0x571F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x571F: L_571F: {
        // SBC A,D
        GBRT_COUNT_NATIVE(683);
        gb_sbc8(ctx, ctx->d);
        ctx->pc = 0x5720;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5720: L_5720: {
        // LD H,A
        GBRT_COUNT_NATIVE(683);
        ctx->h = ctx->a;
        ctx->pc = 0x5721;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5721: L_5721: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(683);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x5723;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5723: L_5723: {
        // SUB L
        GBRT_COUNT_NATIVE(683);
        gb_sub8(ctx, ctx->l);
        ctx->pc = 0x5724;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5724: L_5724: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(683);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x5726;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5726: L_5726: {
        // SBC A,H
        GBRT_COUNT_NATIVE(683);
        gb_sbc8(ctx, ctx->h);
        ctx->pc = 0x5727;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5727: L_5727: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(683);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x5729;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5729: L_5729: {
        // JR NZ,54
        GBRT_COUNT_NATIVE(683);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5761, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[683] && gb_rom_bank_of(ctx, 0x5761) == 0x04) goto L_5761;
            return;
        }
        gbrt_timed_jump(ctx, 0x572B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x572B: L_572B: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(683);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x572D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x572D: L_572D: {
        // SUB C
        GBRT_COUNT_NATIVE(683);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x572E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x572E: L_572E: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(683);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x5730;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5730: L_5730: {
        // SBC A,B
        GBRT_COUNT_NATIVE(683);
        gb_sbc8(ctx, ctx->b);
        ctx->pc = 0x5731;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5731: L_5731: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(683);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x5733;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5733: L_5733: {
        // JR NZ,18
        GBRT_COUNT_NATIVE(683);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5747, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[683] && gb_rom_bank_of(ctx, 0x5747) == 0x04) goto L_5747;
            return;
        }
        gbrt_timed_jump(ctx, 0x5735, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5735: L_5735: {
        // LDH A,(0xFFB8)
        GBRT_COUNT_NATIVE(683);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB8, 12);
        ctx->pc = 0x5737;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5737: L_5737: {
        // BIT 0,A
        GBRT_COUNT_NATIVE(683);
        gb_bit(ctx, 0, ctx->a);
        ctx->pc = 0x5739;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5739: L_5739: {
        // JR Z,38
        GBRT_COUNT_NATIVE(683);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5761, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[683] && gb_rom_bank_of(ctx, 0x5761) == 0x04) goto L_5761;
            return;
        }
        gbrt_timed_jump(ctx, 0x573B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x573B: L_573B: {
        // LD A,C
        GBRT_COUNT_NATIVE(683);
        ctx->a = ctx->c;
        ctx->pc = 0x573C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x573C: L_573C: {
        // ADD A,0x09
        GBRT_COUNT_NATIVE(683);
        gb_add8(ctx, 0x09);
        ctx->pc = 0x573E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x573E: L_573E: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(683);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x5740;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5740: L_5740: {
        // LD A,B
        GBRT_COUNT_NATIVE(683);
        ctx->a = ctx->b;
        ctx->pc = 0x5741;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5741: L_5741: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(683);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5743;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5743: L_5743: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(683);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x5745;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5745: L_5745: {
        // JR 16
        GBRT_COUNT_NATIVE(683);
        gbrt_timed_jump(ctx, 0x5757, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[683] && gb_rom_bank_of(ctx, 0x5757) == 0x04) goto L_5757;
        return;
    }
    case 0x5747: L_5747: {
        // LDH A,(0xFFB8)
        GBRT_COUNT_NATIVE(683);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB8, 12);
        ctx->pc = 0x5749;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5749: L_5749: {
        // BIT 0,A
        GBRT_COUNT_NATIVE(683);
        gb_bit(ctx, 0, ctx->a);
        ctx->pc = 0x574B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x574B: L_574B: {
        // JR NZ,20
        GBRT_COUNT_NATIVE(683);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5761, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[683] && gb_rom_bank_of(ctx, 0x5761) == 0x04) goto L_5761;
            return;
        }
        gbrt_timed_jump(ctx, 0x574D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x574D: L_574D: {
        // LD A,C
        GBRT_COUNT_NATIVE(683);
        ctx->a = ctx->c;
        ctx->pc = 0x574E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x574E: L_574E: {
        // SUB 0x09
        GBRT_COUNT_NATIVE(683);
        gb_sub8(ctx, 0x09);
        ctx->pc = 0x5750;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5750: L_5750: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(683);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x5752;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5752: L_5752: {
        // LD A,B
        GBRT_COUNT_NATIVE(683);
        ctx->a = ctx->b;
        ctx->pc = 0x5753;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5753: L_5753: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(683);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x5755;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5755: L_5755: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(683);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x5757;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5757: L_5757: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(683);
        ctx->a = 0x01;
        ctx->pc = 0x5759;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5759: L_5759: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(683);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x575B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x575B: L_575B: {
        // LD HL,0x55F3
        GBRT_COUNT_NATIVE(683);
        ctx->hl = 0x55F3;
        ctx->pc = 0x575E;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x575E: L_575E: {
        // CALL 0x3320
        GBRT_COUNT_NATIVE(683);
        gbrt_timed_call(ctx, 0x3320, 0x5761);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[246] && gb_rom_bank_of(ctx, 0x3320) == 0x00) return func_3320(ctx);
        return;
    }
    case 0x5761: L_5761: {
        // POP BC
        GBRT_COUNT_NATIVE(683);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x5762;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5762: L_5762: {
        // POP HL
        GBRT_COUNT_NATIVE(683);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x5763;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5763: L_5763: {
        // RET
        GBRT_COUNT_NATIVE(683);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_56ea(gb_context* ctx) { stop_at_blocking_object_region(ctx); }
void func_04_56fe(gb_context* ctx) { stop_at_blocking_object_region(ctx); }
void func_04_570a(gb_context* ctx) { stop_at_blocking_object_region(ctx); }
void func_04_571b(gb_context* ctx) { stop_at_blocking_object_region(ctx); }
void func_04_5720(gb_context* ctx) { stop_at_blocking_object_region(ctx); }
void func_04_5721(gb_context* ctx) { stop_at_blocking_object_region(ctx); }
void func_04_573e(gb_context* ctx) { stop_at_blocking_object_region(ctx); }
void func_04_5747(gb_context* ctx) { stop_at_blocking_object_region(ctx); }
void func_04_5757(gb_context* ctx) { stop_at_blocking_object_region(ctx); }
void func_04_5761(gb_context* ctx) { stop_at_blocking_object_region(ctx); }
