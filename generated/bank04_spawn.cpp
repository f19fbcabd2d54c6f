// Translated guest code, unit bank04_spawn. Written by dorvex-translate; do not edit.
#include "translated_unit.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static void spawn_entry_region(gb_context* ctx);
static void block_behaviour_region(gb_context* ctx);
void func_04_4df1(gb_context* ctx);
void func_04_5bab(gb_context* ctx);
void func_1a4f(gb_context* ctx);
void func_3382(gb_context* ctx);
void rst_08(gb_context* ctx);
void rst_10(gb_context* ctx);

// ---------------------------------------------------------------------------
// Region spawn_entry_region: bank 0x04, 238 instruction(s) in 2 routine(s):
//   save_object_spawn_entry      0x4DF1-0x4EA7  reconstructed
//   save_object_spawn_entry_copy 0x6DF1-0x6EA7  reconstructed
// ---------------------------------------------------------------------------
void func_04_4df1(gb_context* ctx) { spawn_entry_region(ctx); }
static void spawn_entry_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4DF1: L_4DF1: {
        // PUSH AF
        GBRT_COUNT_NATIVE(903);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x4DF2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DF2: L_4DF2: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(903);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x4DF4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DF4: L_4DF4: {
        // LD L,A
        GBRT_COUNT_NATIVE(903);
        ctx->l = ctx->a;
        ctx->pc = 0x4DF5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DF5: L_4DF5: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(903);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x4DF7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DF7: L_4DF7: {
        // LD H,A
        GBRT_COUNT_NATIVE(903);
        ctx->h = ctx->a;
        ctx->pc = 0x4DF8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DF8: L_4DF8: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(903);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DF9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DF9: L_4DF9: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(903);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x4DFB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DFB: L_4DFB: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(903);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DFC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DFC: L_4DFC: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(903);
        gb_timed_fast_write8(ctx, 0xFFAD, ctx->a, 12);
        ctx->pc = 0x4DFE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DFE: L_4DFE: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(903);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DFF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DFF: L_4DFF: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(903);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x4E01;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E01: L_4E01: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(903);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4E02;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E02: L_4E02: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(903);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 12);
        ctx->pc = 0x4E04;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E04: L_4E04: {
        // CALL 0x1A4F
        GBRT_COUNT_NATIVE(903);
        gbrt_timed_call(ctx, 0x1A4F, 0x4E07);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[30] && gb_rom_bank_of(ctx, 0x1A4F) == 0x00) return func_1a4f(ctx);
        return;
    }
    case 0x4E07: L_4E07: {
        // OR A
        GBRT_COUNT_NATIVE(903);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x4E08;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E08: L_4E08: {
        // JR NZ,33
        GBRT_COUNT_NATIVE(903);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4E2B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[903] && gb_rom_bank_of(ctx, 0x4E2B) == 0x04) goto L_4E2B;
            return;
        }
        gbrt_timed_jump(ctx, 0x4E0A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E0A: L_4E0A: {
        // PUSH HL
        GBRT_COUNT_NATIVE(903);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x4E0B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E0B: L_4E0B: {
        // INC L
        GBRT_COUNT_NATIVE(903);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x4E0C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E0C: L_4E0C: {
        // INC L
        GBRT_COUNT_NATIVE(903);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x4E0D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E0D: L_4E0D: {
        // INC L
        GBRT_COUNT_NATIVE(903);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x4E0E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E0E: L_4E0E: {
        // INC L
        GBRT_COUNT_NATIVE(903);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x4E0F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E0F: L_4E0F: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(903);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E10;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E10: L_4E10: {
        // CP 0x15
        GBRT_COUNT_NATIVE(903);
        gb_cp8(ctx, 0x15);
        ctx->pc = 0x4E12;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E12: L_4E12: {
        // JR NZ,20
        GBRT_COUNT_NATIVE(903);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4E28, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[903] && gb_rom_bank_of(ctx, 0x4E28) == 0x04) goto L_4E28;
            return;
        }
        gbrt_timed_jump(ctx, 0x4E14, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E14: L_4E14: {
        // INC L
        GBRT_COUNT_NATIVE(903);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x4E15;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E15: L_4E15: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(903);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E16;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E16: L_4E16: {
        // POP HL
        GBRT_COUNT_NATIVE(903);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4E17;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E17: L_4E17: {
        // CP 0x20
        GBRT_COUNT_NATIVE(903);
        gb_cp8(ctx, 0x20);
        ctx->pc = 0x4E19;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E19: L_4E19: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(903);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4E1D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[903] && gb_rom_bank_of(ctx, 0x4E1D) == 0x04) goto L_4E1D;
            return;
        }
        gbrt_timed_jump(ctx, 0x4E1B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E1B: L_4E1B: {
        // JR 14
        GBRT_COUNT_NATIVE(903);
        gbrt_timed_jump(ctx, 0x4E2B, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[903] && gb_rom_bank_of(ctx, 0x4E2B) == 0x04) goto L_4E2B;
        return;
    }
    case 0x4E1D: L_4E1D: {
        // LD B,0xC4
        GBRT_COUNT_NATIVE(903);
        ctx->b = 0xC4;
        ctx->pc = 0x4E1F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E1F: L_4E1F: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(903);
        ctx->a = 0x00;
        ctx->pc = 0x4E21;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E21: L_4E21: {
        // LD C,(HL)
        GBRT_COUNT_NATIVE(903);
        gb_tick(ctx, 7);
        ctx->c = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E22;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E22: L_4E22: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(903);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E23;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E23: L_4E23: {
        // LD A,0xFD
        GBRT_COUNT_NATIVE(903);
        ctx->a = 0xFD;
        ctx->pc = 0x4E25;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E25: L_4E25: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(903);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E26;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E26: L_4E26: {
        // POP AF
        GBRT_COUNT_NATIVE(903);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x4E27;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E27: L_4E27: {
        // RET
        GBRT_COUNT_NATIVE(903);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4E28: L_4E28: {
        // POP HL
        GBRT_COUNT_NATIVE(903);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4E29;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E29: L_4E29: {
        // JR -14
        GBRT_COUNT_NATIVE(903);
        gbrt_timed_jump(ctx, 0x4E1D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[903] && gb_rom_bank_of(ctx, 0x4E1D) == 0x04) goto L_4E1D;
        return;
    }
    case 0x4E2B: L_4E2B: {
        // POP AF
        GBRT_COUNT_NATIVE(903);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x4E2C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E2C: L_4E2C: {
        // ADD A,A
        GBRT_COUNT_NATIVE(903);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x4E2D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E2D: L_4E2D: {
        // ADD A,A
        GBRT_COUNT_NATIVE(903);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x4E2E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E2E: L_4E2E: {
        // ADD A,A
        GBRT_COUNT_NATIVE(903);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x4E2F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E2F: L_4E2F: {
        // ADD A,A
        GBRT_COUNT_NATIVE(903);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x4E30;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E30: L_4E30: {
        // PUSH AF
        GBRT_COUNT_NATIVE(903);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x4E31;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E31: L_4E31: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(903);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x4E33;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E33: L_4E33: {
        // CP 0x18
        GBRT_COUNT_NATIVE(903);
        gb_cp8(ctx, 0x18);
        ctx->pc = 0x4E35;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E35: L_4E35: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(903);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4E3D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[903] && gb_rom_bank_of(ctx, 0x4E3D) == 0x04) goto L_4E3D;
            return;
        }
        gbrt_timed_jump(ctx, 0x4E37, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E37: L_4E37: {
        // LD HL,0xD5A5
        GBRT_COUNT_NATIVE(903);
        ctx->hl = 0xD5A5;
        ctx->pc = 0x4E3A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E3A: L_4E3A: {
        // JP 0x4E79
        GBRT_COUNT_NATIVE(903);
        gbrt_timed_jump(ctx, 0x4E79, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[903] && gb_rom_bank_of(ctx, 0x4E79) == 0x04) goto L_4E79;
        return;
    }
    case 0x4E3D: L_4E3D: {
        // CP 0x0C
        GBRT_COUNT_NATIVE(903);
        gb_cp8(ctx, 0x0C);
        ctx->pc = 0x4E3F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E3F: L_4E3F: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(903);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4E47, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[903] && gb_rom_bank_of(ctx, 0x4E47) == 0x04) goto L_4E47;
            return;
        }
        gbrt_timed_jump(ctx, 0x4E41, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E41: L_4E41: {
        // LD HL,0xD5A5
        GBRT_COUNT_NATIVE(903);
        ctx->hl = 0xD5A5;
        ctx->pc = 0x4E44;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E44: L_4E44: {
        // JP 0x4E79
        GBRT_COUNT_NATIVE(903);
        gbrt_timed_jump(ctx, 0x4E79, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[903] && gb_rom_bank_of(ctx, 0x4E79) == 0x04) goto L_4E79;
        return;
    }
    case 0x4E47: L_4E47: {
        // CP 0x0F
        GBRT_COUNT_NATIVE(903);
        gb_cp8(ctx, 0x0F);
        ctx->pc = 0x4E49;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E49: L_4E49: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(903);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4E51, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[903] && gb_rom_bank_of(ctx, 0x4E51) == 0x04) goto L_4E51;
            return;
        }
        gbrt_timed_jump(ctx, 0x4E4B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E4B: L_4E4B: {
        // LD HL,0xD5A5
        GBRT_COUNT_NATIVE(903);
        ctx->hl = 0xD5A5;
        ctx->pc = 0x4E4E;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E4E: L_4E4E: {
        // JP 0x4E79
        GBRT_COUNT_NATIVE(903);
        gbrt_timed_jump(ctx, 0x4E79, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[903] && gb_rom_bank_of(ctx, 0x4E79) == 0x04) goto L_4E79;
        return;
    }
    case 0x4E51: L_4E51: {
        // CP 0x19
        GBRT_COUNT_NATIVE(903);
        gb_cp8(ctx, 0x19);
        ctx->pc = 0x4E53;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E53: L_4E53: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(903);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4E5B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[903] && gb_rom_bank_of(ctx, 0x4E5B) == 0x04) goto L_4E5B;
            return;
        }
        gbrt_timed_jump(ctx, 0x4E55, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E55: L_4E55: {
        // LD HL,0xD609
        GBRT_COUNT_NATIVE(903);
        ctx->hl = 0xD609;
        ctx->pc = 0x4E58;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E58: L_4E58: {
        // JP 0x4E79
        GBRT_COUNT_NATIVE(903);
        gbrt_timed_jump(ctx, 0x4E79, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[903] && gb_rom_bank_of(ctx, 0x4E79) == 0x04) goto L_4E79;
        return;
    }
    case 0x4E5B: L_4E5B: {
        // CP 0x1A
        GBRT_COUNT_NATIVE(903);
        gb_cp8(ctx, 0x1A);
        ctx->pc = 0x4E5D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E5D: L_4E5D: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(903);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4E65, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[903] && gb_rom_bank_of(ctx, 0x4E65) == 0x04) goto L_4E65;
            return;
        }
        gbrt_timed_jump(ctx, 0x4E5F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E5F: L_4E5F: {
        // LD HL,0xD5A5
        GBRT_COUNT_NATIVE(903);
        ctx->hl = 0xD5A5;
        ctx->pc = 0x4E62;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E62: L_4E62: {
        // JP 0x4E79
        GBRT_COUNT_NATIVE(903);
        gbrt_timed_jump(ctx, 0x4E79, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[903] && gb_rom_bank_of(ctx, 0x4E79) == 0x04) goto L_4E79;
        return;
    }
    case 0x4E65: L_4E65: {
        // CP 0x1B
        GBRT_COUNT_NATIVE(903);
        gb_cp8(ctx, 0x1B);
        ctx->pc = 0x4E67;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E67: L_4E67: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(903);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4E6F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[903] && gb_rom_bank_of(ctx, 0x4E6F) == 0x04) goto L_4E6F;
            return;
        }
        gbrt_timed_jump(ctx, 0x4E69, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E69: L_4E69: {
        // LD HL,0xD541
        GBRT_COUNT_NATIVE(903);
        ctx->hl = 0xD541;
        ctx->pc = 0x4E6C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E6C: L_4E6C: {
        // JP 0x4E79
        GBRT_COUNT_NATIVE(903);
        gbrt_timed_jump(ctx, 0x4E79, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[903] && gb_rom_bank_of(ctx, 0x4E79) == 0x04) goto L_4E79;
        return;
    }
    case 0x4E6F: L_4E6F: {
        // CP 0x1C
        GBRT_COUNT_NATIVE(903);
        gb_cp8(ctx, 0x1C);
        ctx->pc = 0x4E71;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E71: L_4E71: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(903);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4E79, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[903] && gb_rom_bank_of(ctx, 0x4E79) == 0x04) goto L_4E79;
            return;
        }
        gbrt_timed_jump(ctx, 0x4E73, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E73: L_4E73: {
        // LD HL,0xD4DD
        GBRT_COUNT_NATIVE(903);
        ctx->hl = 0xD4DD;
        ctx->pc = 0x4E76;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E76: L_4E76: {
        // JP 0x4E79
        GBRT_COUNT_NATIVE(903);
        gbrt_timed_jump(ctx, 0x4E79, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[903] && gb_rom_bank_of(ctx, 0x4E79) == 0x04) goto L_4E79;
        return;
    }
    case 0x4E79: L_4E79: {
        // POP AF
        GBRT_COUNT_NATIVE(903);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x4E7A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E7A: L_4E7A: {
        // ADD A,L
        GBRT_COUNT_NATIVE(903);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x4E7B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E7B: L_4E7B: {
        // LD L,A
        GBRT_COUNT_NATIVE(903);
        ctx->l = ctx->a;
        ctx->pc = 0x4E7C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E7C: L_4E7C: {
        // LD A,H
        GBRT_COUNT_NATIVE(903);
        ctx->a = ctx->h;
        ctx->pc = 0x4E7D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E7D: L_4E7D: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(903);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x4E7F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E7F: L_4E7F: {
        // LD H,A
        GBRT_COUNT_NATIVE(903);
        ctx->h = ctx->a;
        ctx->pc = 0x4E80;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E80: L_4E80: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(903);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x4E82;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E82: L_4E82: {
        // LD E,A
        GBRT_COUNT_NATIVE(903);
        ctx->e = ctx->a;
        ctx->pc = 0x4E83;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E83: L_4E83: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(903);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x4E85;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E85: L_4E85: {
        // LD D,A
        GBRT_COUNT_NATIVE(903);
        ctx->d = ctx->a;
        ctx->pc = 0x4E86;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E86: L_4E86: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(903);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E87;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E87: L_4E87: {
        // INC DE
        GBRT_COUNT_NATIVE(903);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4E88;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E88: L_4E88: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(903);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x4E89;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E89: L_4E89: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(903);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E8A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E8A: L_4E8A: {
        // INC DE
        GBRT_COUNT_NATIVE(903);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4E8B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E8B: L_4E8B: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(903);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x4E8C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E8C: L_4E8C: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(903);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E8D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E8D: L_4E8D: {
        // INC DE
        GBRT_COUNT_NATIVE(903);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4E8E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E8E: L_4E8E: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(903);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x4E8F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E8F: L_4E8F: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(903);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E90;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E90: L_4E90: {
        // INC DE
        GBRT_COUNT_NATIVE(903);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4E91;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E91: L_4E91: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(903);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x4E92;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E92: L_4E92: {
        // INC DE
        GBRT_COUNT_NATIVE(903);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4E93;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E93: L_4E93: {
        // INC HL
        GBRT_COUNT_NATIVE(903);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x4E94;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E94: L_4E94: {
        // INC DE
        GBRT_COUNT_NATIVE(903);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4E95;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E95: L_4E95: {
        // INC HL
        GBRT_COUNT_NATIVE(903);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x4E96;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E96: L_4E96: {
        // INC DE
        GBRT_COUNT_NATIVE(903);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4E97;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E97: L_4E97: {
        // INC HL
        GBRT_COUNT_NATIVE(903);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x4E98;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E98: L_4E98: {
        // INC DE
        GBRT_COUNT_NATIVE(903);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4E99;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E99: L_4E99: {
        // INC HL
        GBRT_COUNT_NATIVE(903);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x4E9A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E9A: L_4E9A: {
        // INC DE
        GBRT_COUNT_NATIVE(903);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4E9B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E9B: L_4E9B: {
        // INC HL
        GBRT_COUNT_NATIVE(903);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x4E9C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E9C: L_4E9C: {
        // INC DE
        GBRT_COUNT_NATIVE(903);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4E9D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E9D: L_4E9D: {
        // INC HL
        GBRT_COUNT_NATIVE(903);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x4E9E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E9E: L_4E9E: {
        // INC DE
        GBRT_COUNT_NATIVE(903);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4E9F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E9F: L_4E9F: {
        // INC HL
        GBRT_COUNT_NATIVE(903);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x4EA0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EA0: L_4EA0: {
        // INC DE
        GBRT_COUNT_NATIVE(903);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4EA1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EA1: L_4EA1: {
        // INC HL
        GBRT_COUNT_NATIVE(903);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x4EA2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EA2: L_4EA2: {
        // INC DE
        GBRT_COUNT_NATIVE(903);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4EA3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EA3: L_4EA3: {
        // INC HL
        GBRT_COUNT_NATIVE(903);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x4EA4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EA4: L_4EA4: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(903);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x4EA5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EA5: L_4EA5: {
        // INC DE
        GBRT_COUNT_NATIVE(903);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4EA6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EA6: L_4EA6: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(903);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x4EA7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EA7: L_4EA7: {
        // RET
        GBRT_COUNT_NATIVE(903);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6DF1: L_6DF1: {
        // PUSH AF
        GBRT_COUNT_NATIVE(904);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x6DF2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DF2: L_6DF2: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(904);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x6DF4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DF4: L_6DF4: {
        // LD L,A
        GBRT_COUNT_NATIVE(904);
        ctx->l = ctx->a;
        ctx->pc = 0x6DF5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DF5: L_6DF5: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(904);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x6DF7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DF7: L_6DF7: {
        // LD H,A
        GBRT_COUNT_NATIVE(904);
        ctx->h = ctx->a;
        ctx->pc = 0x6DF8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DF8: L_6DF8: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(904);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6DF9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DF9: L_6DF9: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(904);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x6DFB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DFB: L_6DFB: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(904);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6DFC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DFC: L_6DFC: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(904);
        gb_timed_fast_write8(ctx, 0xFFAD, ctx->a, 12);
        ctx->pc = 0x6DFE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DFE: L_6DFE: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(904);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6DFF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DFF: L_6DFF: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(904);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x6E01;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E01: L_6E01: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(904);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6E02;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E02: L_6E02: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(904);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 12);
        ctx->pc = 0x6E04;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E04: L_6E04: {
        // CALL 0x1A4F
        GBRT_COUNT_NATIVE(904);
        gbrt_timed_call(ctx, 0x1A4F, 0x6E07);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[30] && gb_rom_bank_of(ctx, 0x1A4F) == 0x00) return func_1a4f(ctx);
        return;
    }
    case 0x6E07: L_6E07: {
        // OR A
        GBRT_COUNT_NATIVE(904);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x6E08;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E08: L_6E08: {
        // JR NZ,33
        GBRT_COUNT_NATIVE(904);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6E2B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[904] && gb_rom_bank_of(ctx, 0x6E2B) == 0x04) goto L_6E2B;
            return;
        }
        gbrt_timed_jump(ctx, 0x6E0A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E0A: L_6E0A: {
        // PUSH HL
        GBRT_COUNT_NATIVE(904);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x6E0B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E0B: L_6E0B: {
        // INC L
        GBRT_COUNT_NATIVE(904);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x6E0C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E0C: L_6E0C: {
        // INC L
        GBRT_COUNT_NATIVE(904);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x6E0D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E0D: L_6E0D: {
        // INC L
        GBRT_COUNT_NATIVE(904);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x6E0E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E0E: L_6E0E: {
        // INC L
        GBRT_COUNT_NATIVE(904);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x6E0F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E0F: L_6E0F: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(904);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6E10;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E10: L_6E10: {
        // CP 0x15
        GBRT_COUNT_NATIVE(904);
        gb_cp8(ctx, 0x15);
        ctx->pc = 0x6E12;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E12: L_6E12: {
        // JR NZ,20
        GBRT_COUNT_NATIVE(904);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6E28, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[904] && gb_rom_bank_of(ctx, 0x6E28) == 0x04) goto L_6E28;
            return;
        }
        gbrt_timed_jump(ctx, 0x6E14, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E14: L_6E14: {
        // INC L
        GBRT_COUNT_NATIVE(904);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x6E15;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E15: L_6E15: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(904);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6E16;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E16: L_6E16: {
        // POP HL
        GBRT_COUNT_NATIVE(904);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6E17;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E17: L_6E17: {
        // CP 0x20
        GBRT_COUNT_NATIVE(904);
        gb_cp8(ctx, 0x20);
        ctx->pc = 0x6E19;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E19: L_6E19: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(904);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6E1D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[904] && gb_rom_bank_of(ctx, 0x6E1D) == 0x04) goto L_6E1D;
            return;
        }
        gbrt_timed_jump(ctx, 0x6E1B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E1B: L_6E1B: {
        // JR 14
        GBRT_COUNT_NATIVE(904);
        gbrt_timed_jump(ctx, 0x6E2B, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[904] && gb_rom_bank_of(ctx, 0x6E2B) == 0x04) goto L_6E2B;
        return;
    }
    case 0x6E1D: L_6E1D: {
        // LD B,0xC4
        GBRT_COUNT_NATIVE(904);
        ctx->b = 0xC4;
        ctx->pc = 0x6E1F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E1F: L_6E1F: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(904);
        ctx->a = 0x00;
        ctx->pc = 0x6E21;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E21: L_6E21: {
        // LD C,(HL)
        GBRT_COUNT_NATIVE(904);
        gb_tick(ctx, 7);
        ctx->c = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6E22;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E22: L_6E22: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(904);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6E23;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E23: L_6E23: {
        // LD A,0xFD
        GBRT_COUNT_NATIVE(904);
        ctx->a = 0xFD;
        ctx->pc = 0x6E25;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E25: L_6E25: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(904);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6E26;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E26: L_6E26: {
        // POP AF
        GBRT_COUNT_NATIVE(904);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x6E27;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E27: L_6E27: {
        // RET
        GBRT_COUNT_NATIVE(904);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6E28: L_6E28: {
        // POP HL
        GBRT_COUNT_NATIVE(904);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6E29;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E29: L_6E29: {
        // JR -14
        GBRT_COUNT_NATIVE(904);
        gbrt_timed_jump(ctx, 0x6E1D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[904] && gb_rom_bank_of(ctx, 0x6E1D) == 0x04) goto L_6E1D;
        return;
    }
    case 0x6E2B: L_6E2B: {
        // POP AF
        GBRT_COUNT_NATIVE(904);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x6E2C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E2C: L_6E2C: {
        // ADD A,A
        GBRT_COUNT_NATIVE(904);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x6E2D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E2D: L_6E2D: {
        // ADD A,A
        GBRT_COUNT_NATIVE(904);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x6E2E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E2E: L_6E2E: {
        // ADD A,A
        GBRT_COUNT_NATIVE(904);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x6E2F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E2F: L_6E2F: {
        // ADD A,A
        GBRT_COUNT_NATIVE(904);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x6E30;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E30: L_6E30: {
        // PUSH AF
        GBRT_COUNT_NATIVE(904);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x6E31;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E31: L_6E31: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(904);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x6E33;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E33: L_6E33: {
        // CP 0x18
        GBRT_COUNT_NATIVE(904);
        gb_cp8(ctx, 0x18);
        ctx->pc = 0x6E35;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E35: L_6E35: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(904);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6E3D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[904] && gb_rom_bank_of(ctx, 0x6E3D) == 0x04) goto L_6E3D;
            return;
        }
        gbrt_timed_jump(ctx, 0x6E37, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E37: L_6E37: {
        // LD HL,0xD5A5
        GBRT_COUNT_NATIVE(904);
        ctx->hl = 0xD5A5;
        ctx->pc = 0x6E3A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E3A: L_6E3A: {
        // JP 0x4E79
        GBRT_COUNT_NATIVE(904);
        gbrt_timed_jump(ctx, 0x4E79, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[903] && gb_rom_bank_of(ctx, 0x4E79) == 0x04) goto L_4E79;
        return;
    }
    case 0x6E3D: L_6E3D: {
        // CP 0x0C
        GBRT_COUNT_NATIVE(904);
        gb_cp8(ctx, 0x0C);
        ctx->pc = 0x6E3F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E3F: L_6E3F: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(904);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6E47, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[904] && gb_rom_bank_of(ctx, 0x6E47) == 0x04) goto L_6E47;
            return;
        }
        gbrt_timed_jump(ctx, 0x6E41, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E41: L_6E41: {
        // LD HL,0xD5A5
        GBRT_COUNT_NATIVE(904);
        ctx->hl = 0xD5A5;
        ctx->pc = 0x6E44;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E44: L_6E44: {
        // JP 0x4E79
        GBRT_COUNT_NATIVE(904);
        gbrt_timed_jump(ctx, 0x4E79, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[903] && gb_rom_bank_of(ctx, 0x4E79) == 0x04) goto L_4E79;
        return;
    }
    case 0x6E47: L_6E47: {
        // CP 0x0F
        GBRT_COUNT_NATIVE(904);
        gb_cp8(ctx, 0x0F);
        ctx->pc = 0x6E49;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E49: L_6E49: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(904);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6E51, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[904] && gb_rom_bank_of(ctx, 0x6E51) == 0x04) goto L_6E51;
            return;
        }
        gbrt_timed_jump(ctx, 0x6E4B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E4B: L_6E4B: {
        // LD HL,0xD5A5
        GBRT_COUNT_NATIVE(904);
        ctx->hl = 0xD5A5;
        ctx->pc = 0x6E4E;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E4E: L_6E4E: {
        // JP 0x4E79
        GBRT_COUNT_NATIVE(904);
        gbrt_timed_jump(ctx, 0x4E79, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[903] && gb_rom_bank_of(ctx, 0x4E79) == 0x04) goto L_4E79;
        return;
    }
    case 0x6E51: L_6E51: {
        // CP 0x19
        GBRT_COUNT_NATIVE(904);
        gb_cp8(ctx, 0x19);
        ctx->pc = 0x6E53;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E53: L_6E53: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(904);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6E5B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[904] && gb_rom_bank_of(ctx, 0x6E5B) == 0x04) goto L_6E5B;
            return;
        }
        gbrt_timed_jump(ctx, 0x6E55, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E55: L_6E55: {
        // LD HL,0xD609
        GBRT_COUNT_NATIVE(904);
        ctx->hl = 0xD609;
        ctx->pc = 0x6E58;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E58: L_6E58: {
        // JP 0x4E79
        GBRT_COUNT_NATIVE(904);
        gbrt_timed_jump(ctx, 0x4E79, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[903] && gb_rom_bank_of(ctx, 0x4E79) == 0x04) goto L_4E79;
        return;
    }
    case 0x6E5B: L_6E5B: {
        // CP 0x1A
        GBRT_COUNT_NATIVE(904);
        gb_cp8(ctx, 0x1A);
        ctx->pc = 0x6E5D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E5D: L_6E5D: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(904);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6E65, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[904] && gb_rom_bank_of(ctx, 0x6E65) == 0x04) goto L_6E65;
            return;
        }
        gbrt_timed_jump(ctx, 0x6E5F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E5F: L_6E5F: {
        // LD HL,0xD5A5
        GBRT_COUNT_NATIVE(904);
        ctx->hl = 0xD5A5;
        ctx->pc = 0x6E62;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E62: L_6E62: {
        // JP 0x4E79
        GBRT_COUNT_NATIVE(904);
        gbrt_timed_jump(ctx, 0x4E79, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[903] && gb_rom_bank_of(ctx, 0x4E79) == 0x04) goto L_4E79;
        return;
    }
    case 0x6E65: L_6E65: {
        // CP 0x1B
        GBRT_COUNT_NATIVE(904);
        gb_cp8(ctx, 0x1B);
        ctx->pc = 0x6E67;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E67: L_6E67: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(904);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6E6F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[904] && gb_rom_bank_of(ctx, 0x6E6F) == 0x04) goto L_6E6F;
            return;
        }
        gbrt_timed_jump(ctx, 0x6E69, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E69: L_6E69: {
        // LD HL,0xD541
        GBRT_COUNT_NATIVE(904);
        ctx->hl = 0xD541;
        ctx->pc = 0x6E6C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E6C: L_6E6C: {
        // JP 0x4E79
        GBRT_COUNT_NATIVE(904);
        gbrt_timed_jump(ctx, 0x4E79, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[903] && gb_rom_bank_of(ctx, 0x4E79) == 0x04) goto L_4E79;
        return;
    }
    case 0x6E6F: L_6E6F: {
        // CP 0x1C
        GBRT_COUNT_NATIVE(904);
        gb_cp8(ctx, 0x1C);
        ctx->pc = 0x6E71;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E71: L_6E71: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(904);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6E79, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[904] && gb_rom_bank_of(ctx, 0x6E79) == 0x04) goto L_6E79;
            return;
        }
        gbrt_timed_jump(ctx, 0x6E73, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E73: L_6E73: {
        // LD HL,0xD4DD
        GBRT_COUNT_NATIVE(904);
        ctx->hl = 0xD4DD;
        ctx->pc = 0x6E76;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E76: L_6E76: {
        // JP 0x4E79
        GBRT_COUNT_NATIVE(904);
        gbrt_timed_jump(ctx, 0x4E79, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[903] && gb_rom_bank_of(ctx, 0x4E79) == 0x04) goto L_4E79;
        return;
    }
    case 0x6E79: L_6E79: {
        // POP AF
        GBRT_COUNT_NATIVE(904);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x6E7A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E7A: L_6E7A: {
        // ADD A,L
        GBRT_COUNT_NATIVE(904);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x6E7B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E7B: L_6E7B: {
        // LD L,A
        GBRT_COUNT_NATIVE(904);
        ctx->l = ctx->a;
        ctx->pc = 0x6E7C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E7C: L_6E7C: {
        // LD A,H
        GBRT_COUNT_NATIVE(904);
        ctx->a = ctx->h;
        ctx->pc = 0x6E7D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E7D: L_6E7D: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(904);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x6E7F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E7F: L_6E7F: {
        // LD H,A
        GBRT_COUNT_NATIVE(904);
        ctx->h = ctx->a;
        ctx->pc = 0x6E80;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E80: L_6E80: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(904);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x6E82;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E82: L_6E82: {
        // LD E,A
        GBRT_COUNT_NATIVE(904);
        ctx->e = ctx->a;
        ctx->pc = 0x6E83;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E83: L_6E83: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(904);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x6E85;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E85: L_6E85: {
        // LD D,A
        GBRT_COUNT_NATIVE(904);
        ctx->d = ctx->a;
        ctx->pc = 0x6E86;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E86: L_6E86: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(904);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x6E87;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E87: L_6E87: {
        // INC DE
        GBRT_COUNT_NATIVE(904);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x6E88;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E88: L_6E88: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(904);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x6E89;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E89: L_6E89: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(904);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x6E8A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E8A: L_6E8A: {
        // INC DE
        GBRT_COUNT_NATIVE(904);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x6E8B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E8B: L_6E8B: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(904);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x6E8C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E8C: L_6E8C: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(904);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x6E8D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E8D: L_6E8D: {
        // INC DE
        GBRT_COUNT_NATIVE(904);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x6E8E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E8E: L_6E8E: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(904);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x6E8F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E8F: L_6E8F: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(904);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x6E90;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E90: L_6E90: {
        // INC DE
        GBRT_COUNT_NATIVE(904);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x6E91;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E91: L_6E91: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(904);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x6E92;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E92: L_6E92: {
        // INC DE
        GBRT_COUNT_NATIVE(904);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x6E93;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E93: L_6E93: {
        // INC HL
        GBRT_COUNT_NATIVE(904);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x6E94;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E94: L_6E94: {
        // INC DE
        GBRT_COUNT_NATIVE(904);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x6E95;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E95: L_6E95: {
        // INC HL
        GBRT_COUNT_NATIVE(904);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x6E96;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E96: L_6E96: {
        // INC DE
        GBRT_COUNT_NATIVE(904);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x6E97;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E97: L_6E97: {
        // INC HL
        GBRT_COUNT_NATIVE(904);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x6E98;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E98: L_6E98: {
        // INC DE
        GBRT_COUNT_NATIVE(904);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x6E99;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E99: L_6E99: {
        // INC HL
        GBRT_COUNT_NATIVE(904);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x6E9A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E9A: L_6E9A: {
        // INC DE
        GBRT_COUNT_NATIVE(904);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x6E9B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E9B: L_6E9B: {
        // INC HL
        GBRT_COUNT_NATIVE(904);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x6E9C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E9C: L_6E9C: {
        // INC DE
        GBRT_COUNT_NATIVE(904);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x6E9D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E9D: L_6E9D: {
        // INC HL
        GBRT_COUNT_NATIVE(904);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x6E9E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E9E: L_6E9E: {
        // INC DE
        GBRT_COUNT_NATIVE(904);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x6E9F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E9F: L_6E9F: {
        // INC HL
        GBRT_COUNT_NATIVE(904);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x6EA0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EA0: L_6EA0: {
        // INC DE
        GBRT_COUNT_NATIVE(904);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x6EA1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EA1: L_6EA1: {
        // INC HL
        GBRT_COUNT_NATIVE(904);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x6EA2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EA2: L_6EA2: {
        // INC DE
        GBRT_COUNT_NATIVE(904);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x6EA3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EA3: L_6EA3: {
        // INC HL
        GBRT_COUNT_NATIVE(904);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x6EA4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EA4: L_6EA4: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(904);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x6EA5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EA5: L_6EA5: {
        // INC DE
        GBRT_COUNT_NATIVE(904);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x6EA6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EA6: L_6EA6: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(904);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x6EA7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EA7: L_6EA7: {
        // RET
        GBRT_COUNT_NATIVE(904);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_4e08(gb_context* ctx) { spawn_entry_region(ctx); }
void func_04_4e0a(gb_context* ctx) { spawn_entry_region(ctx); }
void func_04_4e0d(gb_context* ctx) { spawn_entry_region(ctx); }
void func_04_4e1d(gb_context* ctx) { spawn_entry_region(ctx); }
void func_04_4e28(gb_context* ctx) { spawn_entry_region(ctx); }
void func_04_4e2b(gb_context* ctx) { spawn_entry_region(ctx); }
void func_04_4e2d(gb_context* ctx) { spawn_entry_region(ctx); }
void func_04_4e3d(gb_context* ctx) { spawn_entry_region(ctx); }
void func_04_4e47(gb_context* ctx) { spawn_entry_region(ctx); }
void func_04_4e51(gb_context* ctx) { spawn_entry_region(ctx); }
void func_04_4e5b(gb_context* ctx) { spawn_entry_region(ctx); }
void func_04_4e65(gb_context* ctx) { spawn_entry_region(ctx); }
void func_04_4e67(gb_context* ctx) { spawn_entry_region(ctx); }
void func_04_4e6f(gb_context* ctx) { spawn_entry_region(ctx); }
void func_04_4e71(gb_context* ctx) { spawn_entry_region(ctx); }
void func_04_4e79(gb_context* ctx) { spawn_entry_region(ctx); }
void func_04_4e9d(gb_context* ctx) { spawn_entry_region(ctx); }
void func_04_4ea4(gb_context* ctx) { spawn_entry_region(ctx); }
void func_04_6df1(gb_context* ctx) { spawn_entry_region(ctx); }
void func_04_6e19(gb_context* ctx) { spawn_entry_region(ctx); }
void func_04_6e1d(gb_context* ctx) { spawn_entry_region(ctx); }
void func_04_6e28(gb_context* ctx) { spawn_entry_region(ctx); }
void func_04_6e2b(gb_context* ctx) { spawn_entry_region(ctx); }
void func_04_6e3a(gb_context* ctx) { spawn_entry_region(ctx); }
void func_04_6e3d(gb_context* ctx) { spawn_entry_region(ctx); }
void func_04_6e47(gb_context* ctx) { spawn_entry_region(ctx); }
void func_04_6e51(gb_context* ctx) { spawn_entry_region(ctx); }
void func_04_6e5b(gb_context* ctx) { spawn_entry_region(ctx); }
void func_04_6e65(gb_context* ctx) { spawn_entry_region(ctx); }
void func_04_6e67(gb_context* ctx) { spawn_entry_region(ctx); }
void func_04_6e6f(gb_context* ctx) { spawn_entry_region(ctx); }
void func_04_6e79(gb_context* ctx) { spawn_entry_region(ctx); }
void func_04_6e88(gb_context* ctx) { spawn_entry_region(ctx); }

// ---------------------------------------------------------------------------
// Region block_behaviour_region: bank 0x04, 380 instruction(s) in 2 routine(s):
//   block_object_behaviour       0x4EC5-0x5016  reconstructed
//   block_object_behaviour_copy  0x6EC5-0x7016  reconstructed
// ---------------------------------------------------------------------------
void func_04_4ec5(gb_context* ctx) { block_behaviour_region(ctx); }
static void block_behaviour_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4EC5: L_4EC5: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(905);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x4EC7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EC7: L_4EC7: {
        // LD L,A
        GBRT_COUNT_NATIVE(905);
        ctx->l = ctx->a;
        ctx->pc = 0x4EC8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EC8: L_4EC8: {
        // PUSH HL
        GBRT_COUNT_NATIVE(905);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x4EC9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EC9: L_4EC9: {
        // LD DE,0xFFF6
        GBRT_COUNT_NATIVE(905);
        ctx->de = 0xFFF6;
        ctx->pc = 0x4ECC;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ECC: L_4ECC: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(905);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x4ECD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ECD: L_4ECD: {
        // LD A,L
        GBRT_COUNT_NATIVE(905);
        ctx->a = ctx->l;
        ctx->pc = 0x4ECE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ECE: L_4ECE: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(905);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x4ED0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ED0: L_4ED0: {
        // LD A,H
        GBRT_COUNT_NATIVE(905);
        ctx->a = ctx->h;
        ctx->pc = 0x4ED1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ED1: L_4ED1: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(905);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x4ED3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ED3: L_4ED3: {
        // RST 08H
        GBRT_COUNT_NATIVE(905);
        gbrt_timed_rst(ctx, 0x0008, 0x4ED4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x4ED7: L_4ED7: {
        // POP HL
        GBRT_COUNT_NATIVE(905);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4ED8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ED8: L_4ED8: {
        // LD A,L
        GBRT_COUNT_NATIVE(905);
        ctx->a = ctx->l;
        ctx->pc = 0x4ED9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ED9: L_4ED9: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(905);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x4EDB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EDB: L_4EDB: {
        // LD A,H
        GBRT_COUNT_NATIVE(905);
        ctx->a = ctx->h;
        ctx->pc = 0x4EDC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EDC: L_4EDC: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(905);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x4EDE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EDE: L_4EDE: {
        // LDH A,(0xFFEA)
        GBRT_COUNT_NATIVE(905);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFEA, 12);
        ctx->pc = 0x4EE0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EE0: L_4EE0: {
        // LD H,A
        GBRT_COUNT_NATIVE(905);
        ctx->h = ctx->a;
        ctx->pc = 0x4EE1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EE1: L_4EE1: {
        // LDH A,(0xFFE9)
        GBRT_COUNT_NATIVE(905);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE9, 12);
        ctx->pc = 0x4EE3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EE3: L_4EE3: {
        // LD L,A
        GBRT_COUNT_NATIVE(905);
        ctx->l = ctx->a;
        ctx->pc = 0x4EE4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EE4: L_4EE4: {
        // LD A,(0xDFDB)
        GBRT_COUNT_NATIVE(905);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFDB, 16);
        ctx->pc = 0x4EE7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EE7: L_4EE7: {
        // CP (HL)
        GBRT_COUNT_NATIVE(905);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x4EE8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EE8: L_4EE8: {
        // JR NC,72
        GBRT_COUNT_NATIVE(905);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4F32, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[905] && gb_rom_bank_of(ctx, 0x4F32) == 0x04) goto L_4F32;
            return;
        }
        gbrt_timed_jump(ctx, 0x4EEA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EEA: L_4EEA: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(905);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x4EEC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EEC: L_4EEC: {
        // LD H,A
        GBRT_COUNT_NATIVE(905);
        ctx->h = ctx->a;
        ctx->pc = 0x4EED;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EED: L_4EED: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(905);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x4EEF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EEF: L_4EEF: {
        // LD L,A
        GBRT_COUNT_NATIVE(905);
        ctx->l = ctx->a;
        ctx->pc = 0x4EF0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EF0: L_4EF0: {
        // PUSH HL
        GBRT_COUNT_NATIVE(905);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x4EF1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EF1: L_4EF1: {
        // LD DE,0x000A
        GBRT_COUNT_NATIVE(905);
        ctx->de = 0x000A;
        ctx->pc = 0x4EF4;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EF4: L_4EF4: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(905);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x4EF5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EF5: L_4EF5: {
        // LD A,L
        GBRT_COUNT_NATIVE(905);
        ctx->a = ctx->l;
        ctx->pc = 0x4EF6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EF6: L_4EF6: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(905);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x4EF8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EF8: L_4EF8: {
        // LD A,H
        GBRT_COUNT_NATIVE(905);
        ctx->a = ctx->h;
        ctx->pc = 0x4EF9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EF9: L_4EF9: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(905);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x4EFB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4EFB: L_4EFB: {
        // RST 08H
        GBRT_COUNT_NATIVE(905);
        gbrt_timed_rst(ctx, 0x0008, 0x4EFC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x4EFF: L_4EFF: {
        // POP HL
        GBRT_COUNT_NATIVE(905);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4F00;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F00: L_4F00: {
        // LD A,L
        GBRT_COUNT_NATIVE(905);
        ctx->a = ctx->l;
        ctx->pc = 0x4F01;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F01: L_4F01: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(905);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x4F03;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F03: L_4F03: {
        // LD A,H
        GBRT_COUNT_NATIVE(905);
        ctx->a = ctx->h;
        ctx->pc = 0x4F04;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F04: L_4F04: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(905);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x4F06;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F06: L_4F06: {
        // LDH A,(0xFFEA)
        GBRT_COUNT_NATIVE(905);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFEA, 12);
        ctx->pc = 0x4F08;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F08: L_4F08: {
        // LD H,A
        GBRT_COUNT_NATIVE(905);
        ctx->h = ctx->a;
        ctx->pc = 0x4F09;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F09: L_4F09: {
        // LDH A,(0xFFE9)
        GBRT_COUNT_NATIVE(905);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE9, 12);
        ctx->pc = 0x4F0B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F0B: L_4F0B: {
        // LD L,A
        GBRT_COUNT_NATIVE(905);
        ctx->l = ctx->a;
        ctx->pc = 0x4F0C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F0C: L_4F0C: {
        // LD A,(0xDFDB)
        GBRT_COUNT_NATIVE(905);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFDB, 16);
        ctx->pc = 0x4F0F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F0F: L_4F0F: {
        // CP (HL)
        GBRT_COUNT_NATIVE(905);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x4F10;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F10: L_4F10: {
        // JR NC,32
        GBRT_COUNT_NATIVE(905);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4F32, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[905] && gb_rom_bank_of(ctx, 0x4F32) == 0x04) goto L_4F32;
            return;
        }
        gbrt_timed_jump(ctx, 0x4F12, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F12: L_4F12: {
        // LD B,0x03
        GBRT_COUNT_NATIVE(905);
        ctx->b = 0x03;
        ctx->pc = 0x4F14;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F14: L_4F14: {
        // CALL 0x3382
        GBRT_COUNT_NATIVE(905);
        gbrt_timed_call(ctx, 0x3382, 0x4F17);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[47] && gb_rom_bank_of(ctx, 0x3382) == 0x00) return func_3382(ctx);
        return;
    }
    case 0x4F17: L_4F17: {
        // LDH A,(0xFFCC)
        GBRT_COUNT_NATIVE(905);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCC, 12);
        ctx->pc = 0x4F19;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F19: L_4F19: {
        // OR 0x80
        GBRT_COUNT_NATIVE(905);
        gb_or8(ctx, 0x80);
        ctx->pc = 0x4F1B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F1B: L_4F1B: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(905);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x4F1D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F1D: L_4F1D: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(905);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x4F1F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F1F: L_4F1F: {
        // OR A
        GBRT_COUNT_NATIVE(905);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x4F20;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F20: L_4F20: {
        // JP Z,0x5003
        GBRT_COUNT_NATIVE(905);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5003, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[905] && gb_rom_bank_of(ctx, 0x5003) == 0x04) goto L_5003;
            return;
        }
        gbrt_timed_jump(ctx, 0x4F23, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F23: L_4F23: {
        // XOR A
        GBRT_COUNT_NATIVE(905);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4F24;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F24: L_4F24: {
        // LD (0xDF6B),A
        GBRT_COUNT_NATIVE(905);
        gb_timed_fast_write8(ctx, 0xDF6B, ctx->a, 16);
        ctx->pc = 0x4F27;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F27: L_4F27: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(905);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x4F29;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F29: L_4F29: {
        // LD (0xDF6E),A
        GBRT_COUNT_NATIVE(905);
        gb_timed_fast_write8(ctx, 0xDF6E, ctx->a, 16);
        ctx->pc = 0x4F2C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F2C: L_4F2C: {
        // LD (0xDF6F),A
        GBRT_COUNT_NATIVE(905);
        gb_timed_fast_write8(ctx, 0xDF6F, ctx->a, 16);
        ctx->pc = 0x4F2F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F2F: L_4F2F: {
        // JP 0x5003
        GBRT_COUNT_NATIVE(905);
        gbrt_timed_jump(ctx, 0x5003, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[905] && gb_rom_bank_of(ctx, 0x5003) == 0x04) goto L_5003;
        return;
    }
    case 0x4F32: L_4F32: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(905);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x4F34;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F34: L_4F34: {
        // OR A
        GBRT_COUNT_NATIVE(905);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x4F35;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F35: L_4F35: {
        // JR Z,3
        GBRT_COUNT_NATIVE(905);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4F3A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[905] && gb_rom_bank_of(ctx, 0x4F3A) == 0x04) goto L_4F3A;
            return;
        }
        gbrt_timed_jump(ctx, 0x4F37, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F37: L_4F37: {
        // LD A,0x07
        GBRT_COUNT_NATIVE(905);
        ctx->a = 0x07;
        ctx->pc = 0x4F39;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F39: L_4F39: {
        // RST 10H
        GBRT_COUNT_NATIVE(905);
        gbrt_timed_rst(ctx, 0x0010, 0x4F3A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x4F3A: L_4F3A: {
        // XOR A
        GBRT_COUNT_NATIVE(905);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4F3B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F3B: L_4F3B: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(905);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x4F3D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F3D: L_4F3D: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(905);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x4F3F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F3F: L_4F3F: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(905);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x4F41;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F41: L_4F41: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(905);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x4F43;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F43: L_4F43: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(905);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x4F45;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F45: L_4F45: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(905);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x4F47;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F47: L_4F47: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(905);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x4F49;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F49: L_4F49: {
        // OR A
        GBRT_COUNT_NATIVE(905);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x4F4A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F4A: L_4F4A: {
        // JP Z,0x5003
        GBRT_COUNT_NATIVE(905);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5003, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[905] && gb_rom_bank_of(ctx, 0x5003) == 0x04) goto L_5003;
            return;
        }
        gbrt_timed_jump(ctx, 0x4F4D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F4D: L_4F4D: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(905);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x4F4F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F4F: L_4F4F: {
        // LD L,A
        GBRT_COUNT_NATIVE(905);
        ctx->l = ctx->a;
        ctx->pc = 0x4F50;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F50: L_4F50: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(905);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x4F52;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F52: L_4F52: {
        // LD H,A
        GBRT_COUNT_NATIVE(905);
        ctx->h = ctx->a;
        ctx->pc = 0x4F53;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F53: L_4F53: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(905);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 12);
        ctx->pc = 0x4F55;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F55: L_4F55: {
        // LD E,A
        GBRT_COUNT_NATIVE(905);
        ctx->e = ctx->a;
        ctx->pc = 0x4F56;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F56: L_4F56: {
        // LDH A,(0xFFF9)
        GBRT_COUNT_NATIVE(905);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF9, 12);
        ctx->pc = 0x4F58;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F58: L_4F58: {
        // LD D,A
        GBRT_COUNT_NATIVE(905);
        ctx->d = ctx->a;
        ctx->pc = 0x4F59;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F59: L_4F59: {
        // LD A,H
        GBRT_COUNT_NATIVE(905);
        ctx->a = ctx->h;
        ctx->pc = 0x4F5A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F5A: L_4F5A: {
        // CP D
        GBRT_COUNT_NATIVE(905);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x4F5B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F5B: L_4F5B: {
        // JP NZ,0x4F60
        GBRT_COUNT_NATIVE(905);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4F60, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[905] && gb_rom_bank_of(ctx, 0x4F60) == 0x04) goto L_4F60;
            return;
        }
        gbrt_timed_jump(ctx, 0x4F5E, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F5E: L_4F5E: {
        // LD A,L
        GBRT_COUNT_NATIVE(905);
        ctx->a = ctx->l;
        ctx->pc = 0x4F5F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F5F: L_4F5F: {
        // CP E
        GBRT_COUNT_NATIVE(905);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x4F60;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F60: L_4F60: {
        // JR Z,8
        GBRT_COUNT_NATIVE(905);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4F6A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[905] && gb_rom_bank_of(ctx, 0x4F6A) == 0x04) goto L_4F6A;
            return;
        }
        gbrt_timed_jump(ctx, 0x4F62, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F62: L_4F62: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(905);
        ctx->a = 0x03;
        ctx->pc = 0x4F64;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F64: L_4F64: {
        // LD (0xDF6B),A
        GBRT_COUNT_NATIVE(905);
        gb_timed_fast_write8(ctx, 0xDF6B, ctx->a, 16);
        ctx->pc = 0x4F67;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F67: L_4F67: {
        // JP 0x5003
        GBRT_COUNT_NATIVE(905);
        gbrt_timed_jump(ctx, 0x5003, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[905] && gb_rom_bank_of(ctx, 0x5003) == 0x04) goto L_5003;
        return;
    }
    case 0x4F6A: L_4F6A: {
        // LD A,(0xDFAC)
        GBRT_COUNT_NATIVE(905);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFAC, 16);
        ctx->pc = 0x4F6D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F6D: L_4F6D: {
        // AND 0x30
        GBRT_COUNT_NATIVE(905);
        gb_and8(ctx, 0x30);
        ctx->pc = 0x4F6F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F6F: L_4F6F: {
        // LD C,A
        GBRT_COUNT_NATIVE(905);
        ctx->c = ctx->a;
        ctx->pc = 0x4F70;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F70: L_4F70: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(905);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x4F72;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F72: L_4F72: {
        // AND 0x30
        GBRT_COUNT_NATIVE(905);
        gb_and8(ctx, 0x30);
        ctx->pc = 0x4F74;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F74: L_4F74: {
        // CP C
        GBRT_COUNT_NATIVE(905);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x4F75;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F75: L_4F75: {
        // JR Z,24
        GBRT_COUNT_NATIVE(905);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4F8F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[905] && gb_rom_bank_of(ctx, 0x4F8F) == 0x04) goto L_4F8F;
            return;
        }
        gbrt_timed_jump(ctx, 0x4F77, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F77: L_4F77: {
        // LD A,(0xDF6B)
        GBRT_COUNT_NATIVE(905);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF6B, 16);
        ctx->pc = 0x4F7A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F7A: L_4F7A: {
        // CP 0x01
        GBRT_COUNT_NATIVE(905);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x4F7C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F7C: L_4F7C: {
        // JR Z,17
        GBRT_COUNT_NATIVE(905);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4F8F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[905] && gb_rom_bank_of(ctx, 0x4F8F) == 0x04) goto L_4F8F;
            return;
        }
        gbrt_timed_jump(ctx, 0x4F7E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F7E: L_4F7E: {
        // XOR A
        GBRT_COUNT_NATIVE(905);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4F7F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F7F: L_4F7F: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(905);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x4F81;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F81: L_4F81: {
        // LD (0xDF7E),A
        GBRT_COUNT_NATIVE(905);
        gb_timed_fast_write8(ctx, 0xDF7E, ctx->a, 16);
        ctx->pc = 0x4F84;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F84: L_4F84: {
        // LD (0xDF7F),A
        GBRT_COUNT_NATIVE(905);
        gb_timed_fast_write8(ctx, 0xDF7F, ctx->a, 16);
        ctx->pc = 0x4F87;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F87: L_4F87: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(905);
        ctx->a = 0x03;
        ctx->pc = 0x4F89;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F89: L_4F89: {
        // LD (0xDF6B),A
        GBRT_COUNT_NATIVE(905);
        gb_timed_fast_write8(ctx, 0xDF6B, ctx->a, 16);
        ctx->pc = 0x4F8C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F8C: L_4F8C: {
        // JP 0x5003
        GBRT_COUNT_NATIVE(905);
        gbrt_timed_jump(ctx, 0x5003, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[905] && gb_rom_bank_of(ctx, 0x5003) == 0x04) goto L_5003;
        return;
    }
    case 0x4F8F: L_4F8F: {
        // LD A,(0xDF6B)
        GBRT_COUNT_NATIVE(905);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF6B, 16);
        ctx->pc = 0x4F92;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F92: L_4F92: {
        // CP 0x01
        GBRT_COUNT_NATIVE(905);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x4F94;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F94: L_4F94: {
        // JR NZ,109
        GBRT_COUNT_NATIVE(905);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5003, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[905] && gb_rom_bank_of(ctx, 0x5003) == 0x04) goto L_5003;
            return;
        }
        gbrt_timed_jump(ctx, 0x4F96, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F96: L_4F96: {
        // LDH A,(0xFFC7)
        GBRT_COUNT_NATIVE(905);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC7, 12);
        ctx->pc = 0x4F98;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F98: L_4F98: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(905);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x4F9A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F9A: L_4F9A: {
        // CP 0x20
        GBRT_COUNT_NATIVE(905);
        gb_cp8(ctx, 0x20);
        ctx->pc = 0x4F9C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F9C: L_4F9C: {
        // JR C,101
        GBRT_COUNT_NATIVE(905);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5003, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[905] && gb_rom_bank_of(ctx, 0x5003) == 0x04) goto L_5003;
            return;
        }
        gbrt_timed_jump(ctx, 0x4F9E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F9E: L_4F9E: {
        // LD A,(0xDF8B)
        GBRT_COUNT_NATIVE(905);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF8B, 16);
        ctx->pc = 0x4FA1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FA1: L_4FA1: {
        // OR A
        GBRT_COUNT_NATIVE(905);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x4FA2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FA2: L_4FA2: {
        // JR Z,55
        GBRT_COUNT_NATIVE(905);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4FDB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[905] && gb_rom_bank_of(ctx, 0x4FDB) == 0x04) goto L_4FDB;
            return;
        }
        gbrt_timed_jump(ctx, 0x4FA4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FA4: L_4FA4: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(905);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x4FA6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FA6: L_4FA6: {
        // LD L,A
        GBRT_COUNT_NATIVE(905);
        ctx->l = ctx->a;
        ctx->pc = 0x4FA7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FA7: L_4FA7: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(905);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x4FA9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FA9: L_4FA9: {
        // LD H,A
        GBRT_COUNT_NATIVE(905);
        ctx->h = ctx->a;
        ctx->pc = 0x4FAA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FAA: L_4FAA: {
        // LD DE,0xFFEA
        GBRT_COUNT_NATIVE(905);
        ctx->de = 0xFFEA;
        ctx->pc = 0x4FAD;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FAD: L_4FAD: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(905);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x4FAE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FAE: L_4FAE: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(905);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x4FB0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FB0: L_4FB0: {
        // LD C,A
        GBRT_COUNT_NATIVE(905);
        ctx->c = ctx->a;
        ctx->pc = 0x4FB1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FB1: L_4FB1: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(905);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x4FB3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FB3: L_4FB3: {
        // LD B,A
        GBRT_COUNT_NATIVE(905);
        ctx->b = ctx->a;
        ctx->pc = 0x4FB4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FB4: L_4FB4: {
        // LD A,H
        GBRT_COUNT_NATIVE(905);
        ctx->a = ctx->h;
        ctx->pc = 0x4FB5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FB5: L_4FB5: {
        // CP B
        GBRT_COUNT_NATIVE(905);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x4FB6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FB6: L_4FB6: {
        // JP NZ,0x4FBB
        GBRT_COUNT_NATIVE(905);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4FBB, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[905] && gb_rom_bank_of(ctx, 0x4FBB) == 0x04) goto L_4FBB;
            return;
        }
        gbrt_timed_jump(ctx, 0x4FB9, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FB9: L_4FB9: {
        // LD A,L
        GBRT_COUNT_NATIVE(905);
        ctx->a = ctx->l;
        ctx->pc = 0x4FBA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FBA: L_4FBA: {
        // CP C
        GBRT_COUNT_NATIVE(905);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x4FBB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FBB: L_4FBB: {
        // JR NC,15
        GBRT_COUNT_NATIVE(905);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4FCC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[905] && gb_rom_bank_of(ctx, 0x4FCC) == 0x04) goto L_4FCC;
            return;
        }
        gbrt_timed_jump(ctx, 0x4FBD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FBD: L_4FBD: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(905);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x4FBF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FBF: L_4FBF: {
        // LD L,A
        GBRT_COUNT_NATIVE(905);
        ctx->l = ctx->a;
        ctx->pc = 0x4FC0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FC0: L_4FC0: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(905);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x4FC2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FC2: L_4FC2: {
        // LD H,A
        GBRT_COUNT_NATIVE(905);
        ctx->h = ctx->a;
        ctx->pc = 0x4FC3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FC3: L_4FC3: {
        // DEC HL
        GBRT_COUNT_NATIVE(905);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x4FC4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FC4: L_4FC4: {
        // LD A,L
        GBRT_COUNT_NATIVE(905);
        ctx->a = ctx->l;
        ctx->pc = 0x4FC5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FC5: L_4FC5: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(905);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x4FC7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FC7: L_4FC7: {
        // LD A,H
        GBRT_COUNT_NATIVE(905);
        ctx->a = ctx->h;
        ctx->pc = 0x4FC8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FC8: L_4FC8: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(905);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x4FCA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FCA: L_4FCA: {
        // JR 55
        GBRT_COUNT_NATIVE(905);
        gbrt_timed_jump(ctx, 0x5003, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[905] && gb_rom_bank_of(ctx, 0x5003) == 0x04) goto L_5003;
        return;
    }
    case 0x4FCC: L_4FCC: {
        // LDH A,(0xFFC7)
        GBRT_COUNT_NATIVE(905);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC7, 12);
        ctx->pc = 0x4FCE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FCE: L_4FCE: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(905);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x4FD0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FD0: L_4FD0: {
        // CP 0x50
        GBRT_COUNT_NATIVE(905);
        gb_cp8(ctx, 0x50);
        ctx->pc = 0x4FD2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FD2: L_4FD2: {
        // JR C,47
        GBRT_COUNT_NATIVE(905);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5003, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[905] && gb_rom_bank_of(ctx, 0x5003) == 0x04) goto L_5003;
            return;
        }
        gbrt_timed_jump(ctx, 0x4FD4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FD4: L_4FD4: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(905);
        ctx->a = 0x02;
        ctx->pc = 0x4FD6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FD6: L_4FD6: {
        // LD (0xDF6B),A
        GBRT_COUNT_NATIVE(905);
        gb_timed_fast_write8(ctx, 0xDF6B, ctx->a, 16);
        ctx->pc = 0x4FD9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FD9: L_4FD9: {
        // JR 40
        GBRT_COUNT_NATIVE(905);
        gbrt_timed_jump(ctx, 0x5003, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[905] && gb_rom_bank_of(ctx, 0x5003) == 0x04) goto L_5003;
        return;
    }
    case 0x4FDB: L_4FDB: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(905);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x4FDD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FDD: L_4FDD: {
        // LD L,A
        GBRT_COUNT_NATIVE(905);
        ctx->l = ctx->a;
        ctx->pc = 0x4FDE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FDE: L_4FDE: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(905);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x4FE0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FE0: L_4FE0: {
        // LD H,A
        GBRT_COUNT_NATIVE(905);
        ctx->h = ctx->a;
        ctx->pc = 0x4FE1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FE1: L_4FE1: {
        // LD DE,0x0016
        GBRT_COUNT_NATIVE(905);
        ctx->de = 0x0016;
        ctx->pc = 0x4FE4;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FE4: L_4FE4: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(905);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x4FE5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FE5: L_4FE5: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(905);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x4FE7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FE7: L_4FE7: {
        // LD C,A
        GBRT_COUNT_NATIVE(905);
        ctx->c = ctx->a;
        ctx->pc = 0x4FE8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FE8: L_4FE8: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(905);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x4FEA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FEA: L_4FEA: {
        // LD B,A
        GBRT_COUNT_NATIVE(905);
        ctx->b = ctx->a;
        ctx->pc = 0x4FEB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FEB: L_4FEB: {
        // LD A,H
        GBRT_COUNT_NATIVE(905);
        ctx->a = ctx->h;
        ctx->pc = 0x4FEC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FEC: L_4FEC: {
        // CP B
        GBRT_COUNT_NATIVE(905);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x4FED;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FED: L_4FED: {
        // JP NZ,0x4FF2
        GBRT_COUNT_NATIVE(905);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4FF2, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[905] && gb_rom_bank_of(ctx, 0x4FF2) == 0x04) goto L_4FF2;
            return;
        }
        gbrt_timed_jump(ctx, 0x4FF0, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FF0: L_4FF0: {
        // LD A,L
        GBRT_COUNT_NATIVE(905);
        ctx->a = ctx->l;
        ctx->pc = 0x4FF1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FF1: L_4FF1: {
        // CP C
        GBRT_COUNT_NATIVE(905);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x4FF2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FF2: L_4FF2: {
        // JR C,-40
        GBRT_COUNT_NATIVE(905);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4FCC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[905] && gb_rom_bank_of(ctx, 0x4FCC) == 0x04) goto L_4FCC;
            return;
        }
        gbrt_timed_jump(ctx, 0x4FF4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FF4: L_4FF4: {
        // JR Z,-42
        GBRT_COUNT_NATIVE(905);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4FCC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[905] && gb_rom_bank_of(ctx, 0x4FCC) == 0x04) goto L_4FCC;
            return;
        }
        gbrt_timed_jump(ctx, 0x4FF6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FF6: L_4FF6: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(905);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x4FF8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FF8: L_4FF8: {
        // LD L,A
        GBRT_COUNT_NATIVE(905);
        ctx->l = ctx->a;
        ctx->pc = 0x4FF9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FF9: L_4FF9: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(905);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x4FFB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FFB: L_4FFB: {
        // LD H,A
        GBRT_COUNT_NATIVE(905);
        ctx->h = ctx->a;
        ctx->pc = 0x4FFC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FFC: L_4FFC: {
        // INC HL
        GBRT_COUNT_NATIVE(905);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x4FFD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FFD: L_4FFD: {
        // LD A,L
        GBRT_COUNT_NATIVE(905);
        ctx->a = ctx->l;
        ctx->pc = 0x4FFE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4FFE: L_4FFE: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(905);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x5000;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5000: L_5000: {
        // LD A,H
        GBRT_COUNT_NATIVE(905);
        ctx->a = ctx->h;
        ctx->pc = 0x5001;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5001: L_5001: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(905);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x5003;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5003: L_5003: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(905);
        gbrt_timed_call(ctx, 0x5BAB, 0x5006);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x5006: L_5006: {
        // PUSH HL
        GBRT_COUNT_NATIVE(905);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x5007;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5007: L_5007: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(905);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x5009;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5009: L_5009: {
        // ADD A,0x04
        GBRT_COUNT_NATIVE(905);
        gb_add8(ctx, 0x04);
        ctx->pc = 0x500B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x500B: L_500B: {
        // LD L,A
        GBRT_COUNT_NATIVE(905);
        ctx->l = ctx->a;
        ctx->pc = 0x500C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x500C: L_500C: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(905);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x500E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x500E: L_500E: {
        // LD H,A
        GBRT_COUNT_NATIVE(905);
        ctx->h = ctx->a;
        ctx->pc = 0x500F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x500F: L_500F: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(905);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x5010;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5010: L_5010: {
        // SUB 0x40
        GBRT_COUNT_NATIVE(905);
        gb_sub8(ctx, 0x40);
        ctx->pc = 0x5012;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5012: L_5012: {
        // POP HL
        GBRT_COUNT_NATIVE(905);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x5013;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5013: L_5013: {
        // CALL 0x4DF1
        GBRT_COUNT_NATIVE(905);
        gbrt_timed_call(ctx, 0x4DF1, 0x5016);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[903] && gb_rom_bank_of(ctx, 0x4DF1) == 0x04) return func_04_4df1(ctx);
        return;
    }
    case 0x5016: L_5016: {
        // RET
        GBRT_COUNT_NATIVE(905);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6EC5: L_6EC5: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(906);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x6EC7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EC7: L_6EC7: {
        // LD L,A
        GBRT_COUNT_NATIVE(906);
        ctx->l = ctx->a;
        ctx->pc = 0x6EC8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EC8: L_6EC8: {
        // PUSH HL
        GBRT_COUNT_NATIVE(906);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x6EC9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EC9: L_6EC9: {
        // LD DE,0xFFF6
        GBRT_COUNT_NATIVE(906);
        ctx->de = 0xFFF6;
        ctx->pc = 0x6ECC;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ECC: L_6ECC: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(906);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x6ECD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ECD: L_6ECD: {
        // LD A,L
        GBRT_COUNT_NATIVE(906);
        ctx->a = ctx->l;
        ctx->pc = 0x6ECE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ECE: L_6ECE: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(906);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x6ED0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ED0: L_6ED0: {
        // LD A,H
        GBRT_COUNT_NATIVE(906);
        ctx->a = ctx->h;
        ctx->pc = 0x6ED1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ED1: L_6ED1: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(906);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x6ED3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ED3: L_6ED3: {
        // RST 08H
        GBRT_COUNT_NATIVE(906);
        gbrt_timed_rst(ctx, 0x0008, 0x6ED4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x6ED7: L_6ED7: {
        // POP HL
        GBRT_COUNT_NATIVE(906);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6ED8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ED8: L_6ED8: {
        // LD A,L
        GBRT_COUNT_NATIVE(906);
        ctx->a = ctx->l;
        ctx->pc = 0x6ED9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6ED9: L_6ED9: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(906);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x6EDB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EDB: L_6EDB: {
        // LD A,H
        GBRT_COUNT_NATIVE(906);
        ctx->a = ctx->h;
        ctx->pc = 0x6EDC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EDC: L_6EDC: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(906);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x6EDE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EDE: L_6EDE: {
        // LDH A,(0xFFEA)
        GBRT_COUNT_NATIVE(906);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFEA, 12);
        ctx->pc = 0x6EE0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EE0: L_6EE0: {
        // LD H,A
        GBRT_COUNT_NATIVE(906);
        ctx->h = ctx->a;
        ctx->pc = 0x6EE1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EE1: L_6EE1: {
        // LDH A,(0xFFE9)
        GBRT_COUNT_NATIVE(906);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE9, 12);
        ctx->pc = 0x6EE3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EE3: L_6EE3: {
        // LD L,A
        GBRT_COUNT_NATIVE(906);
        ctx->l = ctx->a;
        ctx->pc = 0x6EE4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EE4: L_6EE4: {
        // LD A,(0xDFDB)
        GBRT_COUNT_NATIVE(906);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFDB, 16);
        ctx->pc = 0x6EE7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EE7: L_6EE7: {
        // CP (HL)
        GBRT_COUNT_NATIVE(906);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x6EE8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EE8: L_6EE8: {
        // JR NC,72
        GBRT_COUNT_NATIVE(906);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6F32, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[906] && gb_rom_bank_of(ctx, 0x6F32) == 0x04) goto L_6F32;
            return;
        }
        gbrt_timed_jump(ctx, 0x6EEA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EEA: L_6EEA: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(906);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x6EEC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EEC: L_6EEC: {
        // LD H,A
        GBRT_COUNT_NATIVE(906);
        ctx->h = ctx->a;
        ctx->pc = 0x6EED;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EED: L_6EED: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(906);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x6EEF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EEF: L_6EEF: {
        // LD L,A
        GBRT_COUNT_NATIVE(906);
        ctx->l = ctx->a;
        ctx->pc = 0x6EF0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EF0: L_6EF0: {
        // PUSH HL
        GBRT_COUNT_NATIVE(906);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x6EF1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EF1: L_6EF1: {
        // LD DE,0x000A
        GBRT_COUNT_NATIVE(906);
        ctx->de = 0x000A;
        ctx->pc = 0x6EF4;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EF4: L_6EF4: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(906);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x6EF5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EF5: L_6EF5: {
        // LD A,L
        GBRT_COUNT_NATIVE(906);
        ctx->a = ctx->l;
        ctx->pc = 0x6EF6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EF6: L_6EF6: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(906);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x6EF8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EF8: L_6EF8: {
        // LD A,H
        GBRT_COUNT_NATIVE(906);
        ctx->a = ctx->h;
        ctx->pc = 0x6EF9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EF9: L_6EF9: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(906);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x6EFB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6EFB: L_6EFB: {
        // RST 08H
        GBRT_COUNT_NATIVE(906);
        gbrt_timed_rst(ctx, 0x0008, 0x6EFC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x6EFF: L_6EFF: {
        // POP HL
        GBRT_COUNT_NATIVE(906);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6F00;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F00: L_6F00: {
        // LD A,L
        GBRT_COUNT_NATIVE(906);
        ctx->a = ctx->l;
        ctx->pc = 0x6F01;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F01: L_6F01: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(906);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x6F03;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F03: L_6F03: {
        // LD A,H
        GBRT_COUNT_NATIVE(906);
        ctx->a = ctx->h;
        ctx->pc = 0x6F04;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F04: L_6F04: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(906);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x6F06;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F06: L_6F06: {
        // LDH A,(0xFFEA)
        GBRT_COUNT_NATIVE(906);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFEA, 12);
        ctx->pc = 0x6F08;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F08: L_6F08: {
        // LD H,A
        GBRT_COUNT_NATIVE(906);
        ctx->h = ctx->a;
        ctx->pc = 0x6F09;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F09: L_6F09: {
        // LDH A,(0xFFE9)
        GBRT_COUNT_NATIVE(906);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE9, 12);
        ctx->pc = 0x6F0B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F0B: L_6F0B: {
        // LD L,A
        GBRT_COUNT_NATIVE(906);
        ctx->l = ctx->a;
        ctx->pc = 0x6F0C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F0C: L_6F0C: {
        // LD A,(0xDFDB)
        GBRT_COUNT_NATIVE(906);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFDB, 16);
        ctx->pc = 0x6F0F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F0F: L_6F0F: {
        // CP (HL)
        GBRT_COUNT_NATIVE(906);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x6F10;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F10: L_6F10: {
        // JR NC,32
        GBRT_COUNT_NATIVE(906);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6F32, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[906] && gb_rom_bank_of(ctx, 0x6F32) == 0x04) goto L_6F32;
            return;
        }
        gbrt_timed_jump(ctx, 0x6F12, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F12: L_6F12: {
        // LD B,0x03
        GBRT_COUNT_NATIVE(906);
        ctx->b = 0x03;
        ctx->pc = 0x6F14;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F14: L_6F14: {
        // CALL 0x3382
        GBRT_COUNT_NATIVE(906);
        gbrt_timed_call(ctx, 0x3382, 0x6F17);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[47] && gb_rom_bank_of(ctx, 0x3382) == 0x00) return func_3382(ctx);
        return;
    }
    case 0x6F17: L_6F17: {
        // LDH A,(0xFFCC)
        GBRT_COUNT_NATIVE(906);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCC, 12);
        ctx->pc = 0x6F19;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F19: L_6F19: {
        // OR 0x80
        GBRT_COUNT_NATIVE(906);
        gb_or8(ctx, 0x80);
        ctx->pc = 0x6F1B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F1B: L_6F1B: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(906);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x6F1D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F1D: L_6F1D: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(906);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x6F1F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F1F: L_6F1F: {
        // OR A
        GBRT_COUNT_NATIVE(906);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x6F20;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F20: L_6F20: {
        // JP Z,0x5003
        GBRT_COUNT_NATIVE(906);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5003, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[905] && gb_rom_bank_of(ctx, 0x5003) == 0x04) goto L_5003;
            return;
        }
        gbrt_timed_jump(ctx, 0x6F23, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F23: L_6F23: {
        // XOR A
        GBRT_COUNT_NATIVE(906);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6F24;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F24: L_6F24: {
        // LD (0xDF6B),A
        GBRT_COUNT_NATIVE(906);
        gb_timed_fast_write8(ctx, 0xDF6B, ctx->a, 16);
        ctx->pc = 0x6F27;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F27: L_6F27: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(906);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x6F29;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F29: L_6F29: {
        // LD (0xDF6E),A
        GBRT_COUNT_NATIVE(906);
        gb_timed_fast_write8(ctx, 0xDF6E, ctx->a, 16);
        ctx->pc = 0x6F2C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F2C: L_6F2C: {
        // LD (0xDF6F),A
        GBRT_COUNT_NATIVE(906);
        gb_timed_fast_write8(ctx, 0xDF6F, ctx->a, 16);
        ctx->pc = 0x6F2F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F2F: L_6F2F: {
        // JP 0x5003
        GBRT_COUNT_NATIVE(906);
        gbrt_timed_jump(ctx, 0x5003, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[905] && gb_rom_bank_of(ctx, 0x5003) == 0x04) goto L_5003;
        return;
    }
    case 0x6F32: L_6F32: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(906);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x6F34;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F34: L_6F34: {
        // OR A
        GBRT_COUNT_NATIVE(906);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x6F35;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F35: L_6F35: {
        // JR Z,3
        GBRT_COUNT_NATIVE(906);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6F3A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[906] && gb_rom_bank_of(ctx, 0x6F3A) == 0x04) goto L_6F3A;
            return;
        }
        gbrt_timed_jump(ctx, 0x6F37, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F37: L_6F37: {
        // LD A,0x07
        GBRT_COUNT_NATIVE(906);
        ctx->a = 0x07;
        ctx->pc = 0x6F39;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F39: L_6F39: {
        // RST 10H
        GBRT_COUNT_NATIVE(906);
        gbrt_timed_rst(ctx, 0x0010, 0x6F3A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x6F3A: L_6F3A: {
        // XOR A
        GBRT_COUNT_NATIVE(906);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6F3B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F3B: L_6F3B: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(906);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x6F3D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F3D: L_6F3D: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(906);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x6F3F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F3F: L_6F3F: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(906);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x6F41;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F41: L_6F41: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(906);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x6F43;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F43: L_6F43: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(906);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x6F45;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F45: L_6F45: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(906);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x6F47;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F47: L_6F47: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(906);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x6F49;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F49: L_6F49: {
        // OR A
        GBRT_COUNT_NATIVE(906);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x6F4A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F4A: L_6F4A: {
        // JP Z,0x5003
        GBRT_COUNT_NATIVE(906);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5003, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[905] && gb_rom_bank_of(ctx, 0x5003) == 0x04) goto L_5003;
            return;
        }
        gbrt_timed_jump(ctx, 0x6F4D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F4D: L_6F4D: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(906);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x6F4F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F4F: L_6F4F: {
        // LD L,A
        GBRT_COUNT_NATIVE(906);
        ctx->l = ctx->a;
        ctx->pc = 0x6F50;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F50: L_6F50: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(906);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x6F52;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F52: L_6F52: {
        // LD H,A
        GBRT_COUNT_NATIVE(906);
        ctx->h = ctx->a;
        ctx->pc = 0x6F53;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F53: L_6F53: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(906);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 12);
        ctx->pc = 0x6F55;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F55: L_6F55: {
        // LD E,A
        GBRT_COUNT_NATIVE(906);
        ctx->e = ctx->a;
        ctx->pc = 0x6F56;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F56: L_6F56: {
        // LDH A,(0xFFF9)
        GBRT_COUNT_NATIVE(906);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF9, 12);
        ctx->pc = 0x6F58;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F58: L_6F58: {
        // LD D,A
        GBRT_COUNT_NATIVE(906);
        ctx->d = ctx->a;
        ctx->pc = 0x6F59;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F59: L_6F59: {
        // LD A,H
        GBRT_COUNT_NATIVE(906);
        ctx->a = ctx->h;
        ctx->pc = 0x6F5A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F5A: L_6F5A: {
        // CP D
        GBRT_COUNT_NATIVE(906);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x6F5B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F5B: L_6F5B: {
        // JP NZ,0x4F60
        GBRT_COUNT_NATIVE(906);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4F60, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[905] && gb_rom_bank_of(ctx, 0x4F60) == 0x04) goto L_4F60;
            return;
        }
        gbrt_timed_jump(ctx, 0x6F5E, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F5E: L_6F5E: {
        // LD A,L
        GBRT_COUNT_NATIVE(906);
        ctx->a = ctx->l;
        ctx->pc = 0x6F5F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F5F: L_6F5F: {
        // CP E
        GBRT_COUNT_NATIVE(906);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x6F60;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F60: L_6F60: {
        // JR Z,8
        GBRT_COUNT_NATIVE(906);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6F6A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[906] && gb_rom_bank_of(ctx, 0x6F6A) == 0x04) goto L_6F6A;
            return;
        }
        gbrt_timed_jump(ctx, 0x6F62, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F62: L_6F62: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(906);
        ctx->a = 0x03;
        ctx->pc = 0x6F64;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F64: L_6F64: {
        // LD (0xDF6B),A
        GBRT_COUNT_NATIVE(906);
        gb_timed_fast_write8(ctx, 0xDF6B, ctx->a, 16);
        ctx->pc = 0x6F67;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F67: L_6F67: {
        // JP 0x5003
        GBRT_COUNT_NATIVE(906);
        gbrt_timed_jump(ctx, 0x5003, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[905] && gb_rom_bank_of(ctx, 0x5003) == 0x04) goto L_5003;
        return;
    }
    case 0x6F6A: L_6F6A: {
        // LD A,(0xDFAC)
        GBRT_COUNT_NATIVE(906);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFAC, 16);
        ctx->pc = 0x6F6D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F6D: L_6F6D: {
        // AND 0x30
        GBRT_COUNT_NATIVE(906);
        gb_and8(ctx, 0x30);
        ctx->pc = 0x6F6F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F6F: L_6F6F: {
        // LD C,A
        GBRT_COUNT_NATIVE(906);
        ctx->c = ctx->a;
        ctx->pc = 0x6F70;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F70: L_6F70: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(906);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x6F72;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F72: L_6F72: {
        // AND 0x30
        GBRT_COUNT_NATIVE(906);
        gb_and8(ctx, 0x30);
        ctx->pc = 0x6F74;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F74: L_6F74: {
        // CP C
        GBRT_COUNT_NATIVE(906);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x6F75;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F75: L_6F75: {
        // JR Z,24
        GBRT_COUNT_NATIVE(906);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6F8F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[906] && gb_rom_bank_of(ctx, 0x6F8F) == 0x04) goto L_6F8F;
            return;
        }
        gbrt_timed_jump(ctx, 0x6F77, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F77: L_6F77: {
        // LD A,(0xDF6B)
        GBRT_COUNT_NATIVE(906);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF6B, 16);
        ctx->pc = 0x6F7A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F7A: L_6F7A: {
        // CP 0x01
        GBRT_COUNT_NATIVE(906);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x6F7C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F7C: L_6F7C: {
        // JR Z,17
        GBRT_COUNT_NATIVE(906);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6F8F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[906] && gb_rom_bank_of(ctx, 0x6F8F) == 0x04) goto L_6F8F;
            return;
        }
        gbrt_timed_jump(ctx, 0x6F7E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F7E: L_6F7E: {
        // XOR A
        GBRT_COUNT_NATIVE(906);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6F7F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F7F: L_6F7F: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(906);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x6F81;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F81: L_6F81: {
        // LD (0xDF7E),A
        GBRT_COUNT_NATIVE(906);
        gb_timed_fast_write8(ctx, 0xDF7E, ctx->a, 16);
        ctx->pc = 0x6F84;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F84: L_6F84: {
        // LD (0xDF7F),A
        GBRT_COUNT_NATIVE(906);
        gb_timed_fast_write8(ctx, 0xDF7F, ctx->a, 16);
        ctx->pc = 0x6F87;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F87: L_6F87: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(906);
        ctx->a = 0x03;
        ctx->pc = 0x6F89;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F89: L_6F89: {
        // LD (0xDF6B),A
        GBRT_COUNT_NATIVE(906);
        gb_timed_fast_write8(ctx, 0xDF6B, ctx->a, 16);
        ctx->pc = 0x6F8C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F8C: L_6F8C: {
        // JP 0x5003
        GBRT_COUNT_NATIVE(906);
        gbrt_timed_jump(ctx, 0x5003, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[905] && gb_rom_bank_of(ctx, 0x5003) == 0x04) goto L_5003;
        return;
    }
    case 0x6F8F: L_6F8F: {
        // LD A,(0xDF6B)
        GBRT_COUNT_NATIVE(906);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF6B, 16);
        ctx->pc = 0x6F92;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F92: L_6F92: {
        // CP 0x01
        GBRT_COUNT_NATIVE(906);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x6F94;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F94: L_6F94: {
        // JR NZ,109
        GBRT_COUNT_NATIVE(906);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7003, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[906] && gb_rom_bank_of(ctx, 0x7003) == 0x04) goto L_7003;
            return;
        }
        gbrt_timed_jump(ctx, 0x6F96, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F96: L_6F96: {
        // LDH A,(0xFFC7)
        GBRT_COUNT_NATIVE(906);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC7, 12);
        ctx->pc = 0x6F98;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F98: L_6F98: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(906);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x6F9A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F9A: L_6F9A: {
        // CP 0x20
        GBRT_COUNT_NATIVE(906);
        gb_cp8(ctx, 0x20);
        ctx->pc = 0x6F9C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F9C: L_6F9C: {
        // JR C,101
        GBRT_COUNT_NATIVE(906);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7003, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[906] && gb_rom_bank_of(ctx, 0x7003) == 0x04) goto L_7003;
            return;
        }
        gbrt_timed_jump(ctx, 0x6F9E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6F9E: L_6F9E: {
        // LD A,(0xDF8B)
        GBRT_COUNT_NATIVE(906);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF8B, 16);
        ctx->pc = 0x6FA1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FA1: L_6FA1: {
        // OR A
        GBRT_COUNT_NATIVE(906);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x6FA2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FA2: L_6FA2: {
        // JR Z,55
        GBRT_COUNT_NATIVE(906);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6FDB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[906] && gb_rom_bank_of(ctx, 0x6FDB) == 0x04) goto L_6FDB;
            return;
        }
        gbrt_timed_jump(ctx, 0x6FA4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FA4: L_6FA4: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(906);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x6FA6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FA6: L_6FA6: {
        // LD L,A
        GBRT_COUNT_NATIVE(906);
        ctx->l = ctx->a;
        ctx->pc = 0x6FA7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FA7: L_6FA7: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(906);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x6FA9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FA9: L_6FA9: {
        // LD H,A
        GBRT_COUNT_NATIVE(906);
        ctx->h = ctx->a;
        ctx->pc = 0x6FAA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FAA: L_6FAA: {
        // LD DE,0xFFEA
        GBRT_COUNT_NATIVE(906);
        ctx->de = 0xFFEA;
        ctx->pc = 0x6FAD;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FAD: L_6FAD: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(906);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x6FAE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FAE: L_6FAE: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(906);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x6FB0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FB0: L_6FB0: {
        // LD C,A
        GBRT_COUNT_NATIVE(906);
        ctx->c = ctx->a;
        ctx->pc = 0x6FB1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FB1: L_6FB1: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(906);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x6FB3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FB3: L_6FB3: {
        // LD B,A
        GBRT_COUNT_NATIVE(906);
        ctx->b = ctx->a;
        ctx->pc = 0x6FB4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FB4: L_6FB4: {
        // LD A,H
        GBRT_COUNT_NATIVE(906);
        ctx->a = ctx->h;
        ctx->pc = 0x6FB5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FB5: L_6FB5: {
        // CP B
        GBRT_COUNT_NATIVE(906);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x6FB6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FB6: L_6FB6: {
        // JP NZ,0x4FBB
        GBRT_COUNT_NATIVE(906);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4FBB, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[905] && gb_rom_bank_of(ctx, 0x4FBB) == 0x04) goto L_4FBB;
            return;
        }
        gbrt_timed_jump(ctx, 0x6FB9, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FB9: L_6FB9: {
        // LD A,L
        GBRT_COUNT_NATIVE(906);
        ctx->a = ctx->l;
        ctx->pc = 0x6FBA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FBA: L_6FBA: {
        // CP C
        GBRT_COUNT_NATIVE(906);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x6FBB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FBB: L_6FBB: {
        // JR NC,15
        GBRT_COUNT_NATIVE(906);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6FCC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[906] && gb_rom_bank_of(ctx, 0x6FCC) == 0x04) goto L_6FCC;
            return;
        }
        gbrt_timed_jump(ctx, 0x6FBD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FBD: L_6FBD: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(906);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x6FBF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FBF: L_6FBF: {
        // LD L,A
        GBRT_COUNT_NATIVE(906);
        ctx->l = ctx->a;
        ctx->pc = 0x6FC0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FC0: L_6FC0: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(906);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x6FC2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FC2: L_6FC2: {
        // LD H,A
        GBRT_COUNT_NATIVE(906);
        ctx->h = ctx->a;
        ctx->pc = 0x6FC3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FC3: L_6FC3: {
        // DEC HL
        GBRT_COUNT_NATIVE(906);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x6FC4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FC4: L_6FC4: {
        // LD A,L
        GBRT_COUNT_NATIVE(906);
        ctx->a = ctx->l;
        ctx->pc = 0x6FC5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FC5: L_6FC5: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(906);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x6FC7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FC7: L_6FC7: {
        // LD A,H
        GBRT_COUNT_NATIVE(906);
        ctx->a = ctx->h;
        ctx->pc = 0x6FC8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FC8: L_6FC8: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(906);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x6FCA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FCA: L_6FCA: {
        // JR 55
        GBRT_COUNT_NATIVE(906);
        gbrt_timed_jump(ctx, 0x7003, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[906] && gb_rom_bank_of(ctx, 0x7003) == 0x04) goto L_7003;
        return;
    }
    case 0x6FCC: L_6FCC: {
        // LDH A,(0xFFC7)
        GBRT_COUNT_NATIVE(906);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC7, 12);
        ctx->pc = 0x6FCE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FCE: L_6FCE: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(906);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x6FD0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FD0: L_6FD0: {
        // CP 0x50
        GBRT_COUNT_NATIVE(906);
        gb_cp8(ctx, 0x50);
        ctx->pc = 0x6FD2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FD2: L_6FD2: {
        // JR C,47
        GBRT_COUNT_NATIVE(906);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7003, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[906] && gb_rom_bank_of(ctx, 0x7003) == 0x04) goto L_7003;
            return;
        }
        gbrt_timed_jump(ctx, 0x6FD4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FD4: L_6FD4: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(906);
        ctx->a = 0x02;
        ctx->pc = 0x6FD6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FD6: L_6FD6: {
        // LD (0xDF6B),A
        GBRT_COUNT_NATIVE(906);
        gb_timed_fast_write8(ctx, 0xDF6B, ctx->a, 16);
        ctx->pc = 0x6FD9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FD9: L_6FD9: {
        // JR 40
        GBRT_COUNT_NATIVE(906);
        gbrt_timed_jump(ctx, 0x7003, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[906] && gb_rom_bank_of(ctx, 0x7003) == 0x04) goto L_7003;
        return;
    }
    case 0x6FDB: L_6FDB: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(906);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x6FDD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FDD: L_6FDD: {
        // LD L,A
        GBRT_COUNT_NATIVE(906);
        ctx->l = ctx->a;
        ctx->pc = 0x6FDE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FDE: L_6FDE: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(906);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x6FE0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FE0: L_6FE0: {
        // LD H,A
        GBRT_COUNT_NATIVE(906);
        ctx->h = ctx->a;
        ctx->pc = 0x6FE1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FE1: L_6FE1: {
        // LD DE,0x0016
        GBRT_COUNT_NATIVE(906);
        ctx->de = 0x0016;
        ctx->pc = 0x6FE4;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FE4: L_6FE4: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(906);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x6FE5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FE5: L_6FE5: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(906);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x6FE7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FE7: L_6FE7: {
        // LD C,A
        GBRT_COUNT_NATIVE(906);
        ctx->c = ctx->a;
        ctx->pc = 0x6FE8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FE8: L_6FE8: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(906);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x6FEA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FEA: L_6FEA: {
        // LD B,A
        GBRT_COUNT_NATIVE(906);
        ctx->b = ctx->a;
        ctx->pc = 0x6FEB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FEB: L_6FEB: {
        // LD A,H
        GBRT_COUNT_NATIVE(906);
        ctx->a = ctx->h;
        ctx->pc = 0x6FEC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FEC: L_6FEC: {
        // CP B
        GBRT_COUNT_NATIVE(906);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x6FED;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FED: L_6FED: {
        // JP NZ,0x4FF2
        GBRT_COUNT_NATIVE(906);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4FF2, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[905] && gb_rom_bank_of(ctx, 0x4FF2) == 0x04) goto L_4FF2;
            return;
        }
        gbrt_timed_jump(ctx, 0x6FF0, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FF0: L_6FF0: {
        // LD A,L
        GBRT_COUNT_NATIVE(906);
        ctx->a = ctx->l;
        ctx->pc = 0x6FF1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FF1: L_6FF1: {
        // CP C
        GBRT_COUNT_NATIVE(906);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x6FF2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FF2: L_6FF2: {
        // JR C,-40
        GBRT_COUNT_NATIVE(906);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6FCC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[906] && gb_rom_bank_of(ctx, 0x6FCC) == 0x04) goto L_6FCC;
            return;
        }
        gbrt_timed_jump(ctx, 0x6FF4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FF4: L_6FF4: {
        // JR Z,-42
        GBRT_COUNT_NATIVE(906);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6FCC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[906] && gb_rom_bank_of(ctx, 0x6FCC) == 0x04) goto L_6FCC;
            return;
        }
        gbrt_timed_jump(ctx, 0x6FF6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FF6: L_6FF6: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(906);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x6FF8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FF8: L_6FF8: {
        // LD L,A
        GBRT_COUNT_NATIVE(906);
        ctx->l = ctx->a;
        ctx->pc = 0x6FF9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FF9: L_6FF9: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(906);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x6FFB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FFB: L_6FFB: {
        // LD H,A
        GBRT_COUNT_NATIVE(906);
        ctx->h = ctx->a;
        ctx->pc = 0x6FFC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FFC: L_6FFC: {
        // INC HL
        GBRT_COUNT_NATIVE(906);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x6FFD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FFD: L_6FFD: {
        // LD A,L
        GBRT_COUNT_NATIVE(906);
        ctx->a = ctx->l;
        ctx->pc = 0x6FFE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6FFE: L_6FFE: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(906);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x7000;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7000: L_7000: {
        // LD A,H
        GBRT_COUNT_NATIVE(906);
        ctx->a = ctx->h;
        ctx->pc = 0x7001;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7001: L_7001: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(906);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x7003;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7003: L_7003: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(906);
        gbrt_timed_call(ctx, 0x5BAB, 0x7006);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x7006: L_7006: {
        // PUSH HL
        GBRT_COUNT_NATIVE(906);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x7007;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7007: L_7007: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(906);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x7009;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7009: L_7009: {
        // ADD A,0x04
        GBRT_COUNT_NATIVE(906);
        gb_add8(ctx, 0x04);
        ctx->pc = 0x700B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x700B: L_700B: {
        // LD L,A
        GBRT_COUNT_NATIVE(906);
        ctx->l = ctx->a;
        ctx->pc = 0x700C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x700C: L_700C: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(906);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x700E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x700E: L_700E: {
        // LD H,A
        GBRT_COUNT_NATIVE(906);
        ctx->h = ctx->a;
        ctx->pc = 0x700F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x700F: L_700F: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(906);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x7010;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7010: L_7010: {
        // SUB 0x40
        GBRT_COUNT_NATIVE(906);
        gb_sub8(ctx, 0x40);
        ctx->pc = 0x7012;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7012: L_7012: {
        // POP HL
        GBRT_COUNT_NATIVE(906);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x7013;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7013: L_7013: {
        // CALL 0x4DF1
        GBRT_COUNT_NATIVE(906);
        gbrt_timed_call(ctx, 0x4DF1, 0x7016);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[903] && gb_rom_bank_of(ctx, 0x4DF1) == 0x04) return func_04_4df1(ctx);
        return;
    }
    case 0x7016: L_7016: {
        // RET
        GBRT_COUNT_NATIVE(906);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_4ec9(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4ed1(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4ef5(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4ef9(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4f00(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4f01(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4f03(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4f04(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4f06(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4f08(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4f0c(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4f0f(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4f10(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4f12(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4f19(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4f20(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4f2f(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4f32(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4f37(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4f3a(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4f3f(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4f43(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4f4a(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4f4d(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4f5f(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4f60(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4f6a(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4f7e(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4f7f(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4f81(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4f87(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4f8f(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4f94(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4f96(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4fa4(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4fb0(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4fbb(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4fc0(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4fc2(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4fc4(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4fc5(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4fc8(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4fca(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4fcc(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4fd9(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4fdb(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4fe0(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4fe1(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4fea(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4ff0(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_4ff2(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_5000(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_5001(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_5003(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_5006(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6ec5(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6ede(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6eea(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6f00(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6f03(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6f04(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6f06(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6f08(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6f0f(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6f10(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6f1d(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6f1f(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6f20(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6f2c(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6f2f(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6f32(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6f34(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6f3a(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6f3b(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6f3d(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6f3f(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6f4f(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6f5f(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6f67(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6f6a(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6f6d(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6f77(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6f81(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6f87(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6f8f(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6f9a(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6faa(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6fae(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6fb0(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6fb4(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6fb6(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6fb9(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6fba(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6fbf(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6fc0(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6fc2(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6fc4(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6fc8(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6fca(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6fcc(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6fd0(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6fdb(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6fde(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6fe5(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6fea(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6ff6(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6ff8(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_6ffe(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_7000(gb_context* ctx) { block_behaviour_region(ctx); }
void func_04_7003(gb_context* ctx) { block_behaviour_region(ctx); }
