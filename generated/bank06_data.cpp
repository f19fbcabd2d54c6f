// Translated guest code, unit bank06_data. Written by dorvex-translate; do not edit.
#include "translated_unit.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static void bank06_data_region(gb_context* ctx);
void func_1958(gb_context* ctx);

// ---------------------------------------------------------------------------
// Region bank06_data_region: bank 0x06, 198 instruction(s) in 4 routine(s):
//   upload_status_bar_tiles      0x48BC-0x48F6  exact
//   fade_palette_color           0x4CA2-0x4D28  exact
//   copy_frame_attributes        0x4D39-0x4DAB  exact
//   text_variant_pointer         0x6DBC-0x6DCA  exact
// ---------------------------------------------------------------------------
void func_06_48bc(gb_context* ctx) { bank06_data_region(ctx); }
static void bank06_data_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x48BC: L_48BC: {
        // LDH A,(0xFFFC)
        GBRT_COUNT_NATIVE(907);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFFC, 12);
        ctx->pc = 0x48BE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48BE: L_48BE: {
        // PUSH AF
        GBRT_COUNT_NATIVE(907);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x48BF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48BF: L_48BF: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(907);
        ctx->a = 0x01;
        ctx->pc = 0x48C1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48C1: L_48C1: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(907);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x48C3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48C3: L_48C3: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(907);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x48C5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48C5: L_48C5: {
        // LD HL,0x485C
        GBRT_COUNT_NATIVE(907);
        ctx->hl = 0x485C;
        ctx->pc = 0x48C8;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48C8: L_48C8: {
        // LD B,0x60
        GBRT_COUNT_NATIVE(907);
        ctx->b = 0x60;
        ctx->pc = 0x48CA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48CA: L_48CA: {
        // LD DE,0x97A0
        GBRT_COUNT_NATIVE(907);
        ctx->de = 0x97A0;
        ctx->pc = 0x48CD;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48CD: L_48CD: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(907);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x48CE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48CE: L_48CE: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(907);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x48CF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48CF: L_48CF: {
        // INC DE
        GBRT_COUNT_NATIVE(907);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x48D0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48D0: L_48D0: {
        // DEC B
        GBRT_COUNT_NATIVE(907);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x48D1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48D1: L_48D1: {
        // JR NZ,-6
        GBRT_COUNT_NATIVE(907);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x48CD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[907] && gb_rom_bank_of(ctx, 0x48CD) == 0x06) goto L_48CD;
            return;
        }
        gbrt_timed_jump(ctx, 0x48D3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48D3: L_48D3: {
        // POP AF
        GBRT_COUNT_NATIVE(907);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x48D4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48D4: L_48D4: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(907);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x48D6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48D6: L_48D6: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(907);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x48D8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48D8: L_48D8: {
        // LD A,0x7A
        GBRT_COUNT_NATIVE(907);
        ctx->a = 0x7A;
        ctx->pc = 0x48DA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48DA: L_48DA: {
        // LD (0x9E00),A
        GBRT_COUNT_NATIVE(907);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x9E00, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x48DD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48DD: L_48DD: {
        // LD A,0x7B
        GBRT_COUNT_NATIVE(907);
        ctx->a = 0x7B;
        ctx->pc = 0x48DF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48DF: L_48DF: {
        // LD (0x9E01),A
        GBRT_COUNT_NATIVE(907);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x9E01, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x48E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48E2: L_48E2: {
        // LD A,0x7C
        GBRT_COUNT_NATIVE(907);
        ctx->a = 0x7C;
        ctx->pc = 0x48E4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48E4: L_48E4: {
        // LD (0x9E02),A
        GBRT_COUNT_NATIVE(907);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x9E02, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x48E7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48E7: L_48E7: {
        // LD A,0x7D
        GBRT_COUNT_NATIVE(907);
        ctx->a = 0x7D;
        ctx->pc = 0x48E9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48E9: L_48E9: {
        // LD (0x9E10),A
        GBRT_COUNT_NATIVE(907);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x9E10, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x48EC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48EC: L_48EC: {
        // LD A,0x7E
        GBRT_COUNT_NATIVE(907);
        ctx->a = 0x7E;
        ctx->pc = 0x48EE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48EE: L_48EE: {
        // LD (0x9E2F),A
        GBRT_COUNT_NATIVE(907);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x9E2F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x48F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48F1: L_48F1: {
        // LD A,0x7F
        GBRT_COUNT_NATIVE(907);
        ctx->a = 0x7F;
        ctx->pc = 0x48F3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48F3: L_48F3: {
        // LD (0x9E30),A
        GBRT_COUNT_NATIVE(907);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x9E30, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x48F6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48F6: L_48F6: {
        // RET
        GBRT_COUNT_NATIVE(907);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4CA2: L_4CA2: {
        // PUSH HL
        GBRT_COUNT_NATIVE(908);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x4CA3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CA3: L_4CA3: {
        // LD A,(0xC3F0)
        GBRT_COUNT_NATIVE(908);
        ctx->a = gb_timed_fast_read8(ctx, 0xC3F0, 16);
        ctx->pc = 0x4CA6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CA6: L_4CA6: {
        // LD L,A
        GBRT_COUNT_NATIVE(908);
        ctx->l = ctx->a;
        ctx->pc = 0x4CA7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CA7: L_4CA7: {
        // LD A,(0xC3F1)
        GBRT_COUNT_NATIVE(908);
        ctx->a = gb_timed_fast_read8(ctx, 0xC3F1, 16);
        ctx->pc = 0x4CAA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CAA: L_4CAA: {
        // LD H,A
        GBRT_COUNT_NATIVE(908);
        ctx->h = ctx->a;
        ctx->pc = 0x4CAB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CAB: L_4CAB: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(908);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4CAC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CAC: L_4CAC: {
        // LD C,A
        GBRT_COUNT_NATIVE(908);
        ctx->c = ctx->a;
        ctx->pc = 0x4CAD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CAD: L_4CAD: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(908);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4CAE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CAE: L_4CAE: {
        // LD B,A
        GBRT_COUNT_NATIVE(908);
        ctx->b = ctx->a;
        ctx->pc = 0x4CAF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CAF: L_4CAF: {
        // LD A,L
        GBRT_COUNT_NATIVE(908);
        ctx->a = ctx->l;
        ctx->pc = 0x4CB0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CB0: L_4CB0: {
        // LD (0xC3F0),A
        GBRT_COUNT_NATIVE(908);
        gb_timed_fast_write8(ctx, 0xC3F0, ctx->a, 16);
        ctx->pc = 0x4CB3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CB3: L_4CB3: {
        // LD A,H
        GBRT_COUNT_NATIVE(908);
        ctx->a = ctx->h;
        ctx->pc = 0x4CB4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CB4: L_4CB4: {
        // LD (0xC3F1),A
        GBRT_COUNT_NATIVE(908);
        gb_timed_fast_write8(ctx, 0xC3F1, ctx->a, 16);
        ctx->pc = 0x4CB7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CB7: L_4CB7: {
        // POP HL
        GBRT_COUNT_NATIVE(908);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4CB8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CB8: L_4CB8: {
        // XOR A
        GBRT_COUNT_NATIVE(908);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4CB9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CB9: L_4CB9: {
        // CP D
        GBRT_COUNT_NATIVE(908);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x4CBA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CBA: L_4CBA: {
        // JR Z,104
        GBRT_COUNT_NATIVE(908);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4D24, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[908] && gb_rom_bank_of(ctx, 0x4D24) == 0x06) goto L_4D24;
            return;
        }
        gbrt_timed_jump(ctx, 0x4CBC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CBC: L_4CBC: {
        // LD A,C
        GBRT_COUNT_NATIVE(908);
        ctx->a = ctx->c;
        ctx->pc = 0x4CBD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CBD: L_4CBD: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(908);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x4CBF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CBF: L_4CBF: {
        // BIT 7,D
        GBRT_COUNT_NATIVE(908);
        gb_bit(ctx, 7, ctx->d);
        ctx->pc = 0x4CC1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CC1: L_4CC1: {
        // JR NZ,9
        GBRT_COUNT_NATIVE(908);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4CCC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[908] && gb_rom_bank_of(ctx, 0x4CCC) == 0x06) goto L_4CCC;
            return;
        }
        gbrt_timed_jump(ctx, 0x4CC3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CC3: L_4CC3: {
        // ADD A,D
        GBRT_COUNT_NATIVE(908);
        gb_add8(ctx, ctx->d);
        ctx->pc = 0x4CC4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CC4: L_4CC4: {
        // CP 0x1F
        GBRT_COUNT_NATIVE(908);
        gb_cp8(ctx, 0x1F);
        ctx->pc = 0x4CC6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CC6: L_4CC6: {
        // JR C,8
        GBRT_COUNT_NATIVE(908);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4CD0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[908] && gb_rom_bank_of(ctx, 0x4CD0) == 0x06) goto L_4CD0;
            return;
        }
        gbrt_timed_jump(ctx, 0x4CC8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CC8: L_4CC8: {
        // LD A,0x1F
        GBRT_COUNT_NATIVE(908);
        ctx->a = 0x1F;
        ctx->pc = 0x4CCA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CCA: L_4CCA: {
        // JR 4
        GBRT_COUNT_NATIVE(908);
        gbrt_timed_jump(ctx, 0x4CD0, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[908] && gb_rom_bank_of(ctx, 0x4CD0) == 0x06) goto L_4CD0;
        return;
    }
    case 0x4CCC: L_4CCC: {
        // ADD A,D
        GBRT_COUNT_NATIVE(908);
        gb_add8(ctx, ctx->d);
        ctx->pc = 0x4CCD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CCD: L_4CCD: {
        // JR C,1
        GBRT_COUNT_NATIVE(908);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4CD0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[908] && gb_rom_bank_of(ctx, 0x4CD0) == 0x06) goto L_4CD0;
            return;
        }
        gbrt_timed_jump(ctx, 0x4CCF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CCF: L_4CCF: {
        // XOR A
        GBRT_COUNT_NATIVE(908);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4CD0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CD0: L_4CD0: {
        // LD (0xC3F6),A
        GBRT_COUNT_NATIVE(908);
        gb_timed_fast_write8(ctx, 0xC3F6, ctx->a, 16);
        ctx->pc = 0x4CD3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CD3: L_4CD3: {
        // LD A,C
        GBRT_COUNT_NATIVE(908);
        ctx->a = ctx->c;
        ctx->pc = 0x4CD4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CD4: L_4CD4: {
        // LD C,B
        GBRT_COUNT_NATIVE(908);
        ctx->c = ctx->b;
        ctx->pc = 0x4CD5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CD5: L_4CD5: {
        // ADD A,A
        GBRT_COUNT_NATIVE(908);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x4CD6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CD6: L_4CD6: {
        // RL B
        GBRT_COUNT_NATIVE(908);
        ctx->b = gb_rl(ctx, ctx->b);
        ctx->pc = 0x4CD8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CD8: L_4CD8: {
        // ADD A,A
        GBRT_COUNT_NATIVE(908);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x4CD9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CD9: L_4CD9: {
        // RL B
        GBRT_COUNT_NATIVE(908);
        ctx->b = gb_rl(ctx, ctx->b);
        ctx->pc = 0x4CDB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CDB: L_4CDB: {
        // ADD A,A
        GBRT_COUNT_NATIVE(908);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x4CDC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CDC: L_4CDC: {
        // RL B
        GBRT_COUNT_NATIVE(908);
        ctx->b = gb_rl(ctx, ctx->b);
        ctx->pc = 0x4CDE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CDE: L_4CDE: {
        // LD A,B
        GBRT_COUNT_NATIVE(908);
        ctx->a = ctx->b;
        ctx->pc = 0x4CDF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CDF: L_4CDF: {
        // LD B,C
        GBRT_COUNT_NATIVE(908);
        ctx->b = ctx->c;
        ctx->pc = 0x4CE0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CE0: L_4CE0: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(908);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x4CE2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CE2: L_4CE2: {
        // BIT 7,D
        GBRT_COUNT_NATIVE(908);
        gb_bit(ctx, 7, ctx->d);
        ctx->pc = 0x4CE4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CE4: L_4CE4: {
        // JR NZ,9
        GBRT_COUNT_NATIVE(908);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4CEF, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[908] && gb_rom_bank_of(ctx, 0x4CEF) == 0x06) goto L_4CEF;
            return;
        }
        gbrt_timed_jump(ctx, 0x4CE6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CE6: L_4CE6: {
        // ADD A,D
        GBRT_COUNT_NATIVE(908);
        gb_add8(ctx, ctx->d);
        ctx->pc = 0x4CE7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CE7: L_4CE7: {
        // CP 0x1F
        GBRT_COUNT_NATIVE(908);
        gb_cp8(ctx, 0x1F);
        ctx->pc = 0x4CE9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CE9: L_4CE9: {
        // JR C,8
        GBRT_COUNT_NATIVE(908);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4CF3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[908] && gb_rom_bank_of(ctx, 0x4CF3) == 0x06) goto L_4CF3;
            return;
        }
        gbrt_timed_jump(ctx, 0x4CEB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CEB: L_4CEB: {
        // LD A,0x1F
        GBRT_COUNT_NATIVE(908);
        ctx->a = 0x1F;
        ctx->pc = 0x4CED;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CED: L_4CED: {
        // JR 4
        GBRT_COUNT_NATIVE(908);
        gbrt_timed_jump(ctx, 0x4CF3, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[908] && gb_rom_bank_of(ctx, 0x4CF3) == 0x06) goto L_4CF3;
        return;
    }
    case 0x4CEF: L_4CEF: {
        // ADD A,D
        GBRT_COUNT_NATIVE(908);
        gb_add8(ctx, ctx->d);
        ctx->pc = 0x4CF0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CF0: L_4CF0: {
        // JR C,1
        GBRT_COUNT_NATIVE(908);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4CF3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[908] && gb_rom_bank_of(ctx, 0x4CF3) == 0x06) goto L_4CF3;
            return;
        }
        gbrt_timed_jump(ctx, 0x4CF2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CF2: L_4CF2: {
        // XOR A
        GBRT_COUNT_NATIVE(908);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4CF3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CF3: L_4CF3: {
        // LD (0xC3F4),A
        GBRT_COUNT_NATIVE(908);
        gb_timed_fast_write8(ctx, 0xC3F4, ctx->a, 16);
        ctx->pc = 0x4CF6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CF6: L_4CF6: {
        // SRL B
        GBRT_COUNT_NATIVE(908);
        ctx->b = gb_srl(ctx, ctx->b);
        ctx->pc = 0x4CF8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CF8: L_4CF8: {
        // SRL B
        GBRT_COUNT_NATIVE(908);
        ctx->b = gb_srl(ctx, ctx->b);
        ctx->pc = 0x4CFA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CFA: L_4CFA: {
        // LD A,B
        GBRT_COUNT_NATIVE(908);
        ctx->a = ctx->b;
        ctx->pc = 0x4CFB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CFB: L_4CFB: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(908);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x4CFD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CFD: L_4CFD: {
        // BIT 7,D
        GBRT_COUNT_NATIVE(908);
        gb_bit(ctx, 7, ctx->d);
        ctx->pc = 0x4CFF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CFF: L_4CFF: {
        // JR NZ,9
        GBRT_COUNT_NATIVE(908);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4D0A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[908] && gb_rom_bank_of(ctx, 0x4D0A) == 0x06) goto L_4D0A;
            return;
        }
        gbrt_timed_jump(ctx, 0x4D01, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D01: L_4D01: {
        // ADD A,D
        GBRT_COUNT_NATIVE(908);
        gb_add8(ctx, ctx->d);
        ctx->pc = 0x4D02;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D02: L_4D02: {
        // CP 0x1F
        GBRT_COUNT_NATIVE(908);
        gb_cp8(ctx, 0x1F);
        ctx->pc = 0x4D04;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D04: L_4D04: {
        // JR C,8
        GBRT_COUNT_NATIVE(908);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4D0E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[908] && gb_rom_bank_of(ctx, 0x4D0E) == 0x06) goto L_4D0E;
            return;
        }
        gbrt_timed_jump(ctx, 0x4D06, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D06: L_4D06: {
        // LD A,0x1F
        GBRT_COUNT_NATIVE(908);
        ctx->a = 0x1F;
        ctx->pc = 0x4D08;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D08: L_4D08: {
        // JR 4
        GBRT_COUNT_NATIVE(908);
        gbrt_timed_jump(ctx, 0x4D0E, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[908] && gb_rom_bank_of(ctx, 0x4D0E) == 0x06) goto L_4D0E;
        return;
    }
    case 0x4D0A: L_4D0A: {
        // ADD A,D
        GBRT_COUNT_NATIVE(908);
        gb_add8(ctx, ctx->d);
        ctx->pc = 0x4D0B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D0B: L_4D0B: {
        // JR C,1
        GBRT_COUNT_NATIVE(908);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4D0E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[908] && gb_rom_bank_of(ctx, 0x4D0E) == 0x06) goto L_4D0E;
            return;
        }
        gbrt_timed_jump(ctx, 0x4D0D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D0D: L_4D0D: {
        // XOR A
        GBRT_COUNT_NATIVE(908);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4D0E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D0E: L_4D0E: {
        // LD B,A
        GBRT_COUNT_NATIVE(908);
        ctx->b = ctx->a;
        ctx->pc = 0x4D0F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D0F: L_4D0F: {
        // LD A,(0xC3F6)
        GBRT_COUNT_NATIVE(908);
        ctx->a = gb_timed_fast_read8(ctx, 0xC3F6, 16);
        ctx->pc = 0x4D12;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D12: L_4D12: {
        // LD C,A
        GBRT_COUNT_NATIVE(908);
        ctx->c = ctx->a;
        ctx->pc = 0x4D13;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D13: L_4D13: {
        // LD A,(0xC3F4)
        GBRT_COUNT_NATIVE(908);
        ctx->a = gb_timed_fast_read8(ctx, 0xC3F4, 16);
        ctx->pc = 0x4D16;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D16: L_4D16: {
        // ADD A,A
        GBRT_COUNT_NATIVE(908);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x4D17;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D17: L_4D17: {
        // ADD A,A
        GBRT_COUNT_NATIVE(908);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x4D18;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D18: L_4D18: {
        // ADD A,A
        GBRT_COUNT_NATIVE(908);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x4D19;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D19: L_4D19: {
        // ADD A,A
        GBRT_COUNT_NATIVE(908);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x4D1A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D1A: L_4D1A: {
        // RL B
        GBRT_COUNT_NATIVE(908);
        ctx->b = gb_rl(ctx, ctx->b);
        ctx->pc = 0x4D1C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D1C: L_4D1C: {
        // ADD A,A
        GBRT_COUNT_NATIVE(908);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x4D1D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D1D: L_4D1D: {
        // RL B
        GBRT_COUNT_NATIVE(908);
        ctx->b = gb_rl(ctx, ctx->b);
        ctx->pc = 0x4D1F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D1F: L_4D1F: {
        // OR C
        GBRT_COUNT_NATIVE(908);
        gb_or8(ctx, ctx->c);
        ctx->pc = 0x4D20;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D20: L_4D20: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(908);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x4D21;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D21: L_4D21: {
        // LD A,B
        GBRT_COUNT_NATIVE(908);
        ctx->a = ctx->b;
        ctx->pc = 0x4D22;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D22: L_4D22: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(908);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x4D23;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D23: L_4D23: {
        // RET
        GBRT_COUNT_NATIVE(908);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4D24: L_4D24: {
        // LD A,C
        GBRT_COUNT_NATIVE(908);
        ctx->a = ctx->c;
        ctx->pc = 0x4D25;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D25: L_4D25: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(908);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x4D26;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D26: L_4D26: {
        // LD A,B
        GBRT_COUNT_NATIVE(908);
        ctx->a = ctx->b;
        ctx->pc = 0x4D27;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D27: L_4D27: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(908);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x4D28;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D28: L_4D28: {
        // RET
        GBRT_COUNT_NATIVE(908);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4D39: L_4D39: {
        // LDH A,(0xFFFA)
        GBRT_COUNT_NATIVE(909);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFFA, 12);
        ctx->pc = 0x4D3B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D3B: L_4D3B: {
        // PUSH AF
        GBRT_COUNT_NATIVE(909);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x4D3C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D3C: L_4D3C: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(909);
        ctx->a = 0x02;
        ctx->pc = 0x4D3E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D3E: L_4D3E: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(909);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x4D40;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D40: L_4D40: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(909);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4D42;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D42: L_4D42: {
        // PUSH HL
        GBRT_COUNT_NATIVE(909);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x4D43;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D43: L_4D43: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(909);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x4D44;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D44: L_4D44: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(909);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x4D45;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D45: L_4D45: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(909);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x4D46;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D46: L_4D46: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(909);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x4D47;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D47: L_4D47: {
        // LD DE,0x56F0
        GBRT_COUNT_NATIVE(909);
        ctx->de = 0x56F0;
        ctx->pc = 0x4D4A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D4A: L_4D4A: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(909);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x4D4B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D4B: L_4D4B: {
        // LD A,(0xC48D)
        GBRT_COUNT_NATIVE(909);
        ctx->a = gb_timed_fast_read8(ctx, 0xC48D, 16);
        ctx->pc = 0x4D4E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D4E: L_4D4E: {
        // ADD A,A
        GBRT_COUNT_NATIVE(909);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x4D4F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D4F: L_4D4F: {
        // ADD A,0xB9
        GBRT_COUNT_NATIVE(909);
        gb_add8(ctx, 0xB9);
        ctx->pc = 0x4D51;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D51: L_4D51: {
        // LD E,A
        GBRT_COUNT_NATIVE(909);
        ctx->e = ctx->a;
        ctx->pc = 0x4D52;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D52: L_4D52: {
        // ADC A,0x16
        GBRT_COUNT_NATIVE(909);
        gb_adc8(ctx, 0x16);
        ctx->pc = 0x4D54;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D54: L_4D54: {
        // SUB E
        GBRT_COUNT_NATIVE(909);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x4D55;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D55: L_4D55: {
        // LD D,A
        GBRT_COUNT_NATIVE(909);
        ctx->d = ctx->a;
        ctx->pc = 0x4D56;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D56: L_4D56: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(909);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x4D57;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D57: L_4D57: {
        // INC DE
        GBRT_COUNT_NATIVE(909);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4D58;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D58: L_4D58: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(909);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x4D5A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D5A: L_4D5A: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(909);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x4D5B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D5B: L_4D5B: {
        // LDH (0xFFD6),A
        GBRT_COUNT_NATIVE(909);
        gb_timed_fast_write8(ctx, 0xFFD6, ctx->a, 12);
        ctx->pc = 0x4D5D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D5D: L_4D5D: {
        // LD A,(0xC48C)
        GBRT_COUNT_NATIVE(909);
        ctx->a = gb_timed_fast_read8(ctx, 0xC48C, 16);
        ctx->pc = 0x4D60;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D60: L_4D60: {
        // AND A
        GBRT_COUNT_NATIVE(909);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4D61;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D61: L_4D61: {
        // JR Z,5
        GBRT_COUNT_NATIVE(909);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4D68, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[909] && gb_rom_bank_of(ctx, 0x4D68) == 0x06) goto L_4D68;
            return;
        }
        gbrt_timed_jump(ctx, 0x4D63, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D63: L_4D63: {
        // LD DE,0xD010
        GBRT_COUNT_NATIVE(909);
        ctx->de = 0xD010;
        ctx->pc = 0x4D66;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D66: L_4D66: {
        // JR 3
        GBRT_COUNT_NATIVE(909);
        gbrt_timed_jump(ctx, 0x4D6B, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[909] && gb_rom_bank_of(ctx, 0x4D6B) == 0x06) goto L_4D6B;
        return;
    }
    case 0x4D68: L_4D68: {
        // LD DE,0xD000
        GBRT_COUNT_NATIVE(909);
        ctx->de = 0xD000;
        ctx->pc = 0x4D6B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D6B: L_4D6B: {
        // LD A,(0xC494)
        GBRT_COUNT_NATIVE(909);
        ctx->a = gb_timed_fast_read8(ctx, 0xC494, 16);
        ctx->pc = 0x4D6E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D6E: L_4D6E: {
        // AND A
        GBRT_COUNT_NATIVE(909);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4D6F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D6F: L_4D6F: {
        // JR Z,34
        GBRT_COUNT_NATIVE(909);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4D93, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[909] && gb_rom_bank_of(ctx, 0x4D93) == 0x06) goto L_4D93;
            return;
        }
        gbrt_timed_jump(ctx, 0x4D71, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D71: L_4D71: {
        // LD B,0x00
        GBRT_COUNT_NATIVE(909);
        ctx->b = 0x00;
        ctx->pc = 0x4D73;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D73: L_4D73: {
        // LDH A,(0xFFD6)
        GBRT_COUNT_NATIVE(909);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD6, 12);
        ctx->pc = 0x4D75;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D75: L_4D75: {
        // LD C,A
        GBRT_COUNT_NATIVE(909);
        ctx->c = ctx->a;
        ctx->pc = 0x4D76;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D76: L_4D76: {
        // DEC BC
        GBRT_COUNT_NATIVE(909);
        gbrt_timed_dec16(ctx, &ctx->bc);
        ctx->pc = 0x4D77;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D77: L_4D77: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(909);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x4D78;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D78: L_4D78: {
        // LDH A,(0xFFD6)
        GBRT_COUNT_NATIVE(909);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD6, 12);
        ctx->pc = 0x4D7A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D7A: L_4D7A: {
        // LD C,A
        GBRT_COUNT_NATIVE(909);
        ctx->c = ctx->a;
        ctx->pc = 0x4D7B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D7B: L_4D7B: {
        // CALL 0x1958
        GBRT_COUNT_NATIVE(909);
        gbrt_timed_call(ctx, 0x1958, 0x4D7E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[23] && gb_rom_bank_of(ctx, 0x1958) == 0x00) return func_1958(ctx);
        return;
    }
    case 0x4D7E: L_4D7E: {
        // DEC HL
        GBRT_COUNT_NATIVE(909);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x4D7F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D7F: L_4D7F: {
        // INC DE
        GBRT_COUNT_NATIVE(909);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4D80;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D80: L_4D80: {
        // DEC C
        GBRT_COUNT_NATIVE(909);
        ctx->c = gb_dec8(ctx, ctx->c);
        ctx->pc = 0x4D81;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D81: L_4D81: {
        // JR NZ,-8
        GBRT_COUNT_NATIVE(909);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4D7B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[909] && gb_rom_bank_of(ctx, 0x4D7B) == 0x06) goto L_4D7B;
            return;
        }
        gbrt_timed_jump(ctx, 0x4D83, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D83: L_4D83: {
        // LDH A,(0xFFD6)
        GBRT_COUNT_NATIVE(909);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD6, 12);
        ctx->pc = 0x4D85;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D85: L_4D85: {
        // ADD A,A
        GBRT_COUNT_NATIVE(909);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x4D86;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D86: L_4D86: {
        // LD C,A
        GBRT_COUNT_NATIVE(909);
        ctx->c = ctx->a;
        ctx->pc = 0x4D87;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D87: L_4D87: {
        // LD B,0x00
        GBRT_COUNT_NATIVE(909);
        ctx->b = 0x00;
        ctx->pc = 0x4D89;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D89: L_4D89: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(909);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x4D8A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D8A: L_4D8A: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(909);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x4D8C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D8C: L_4D8C: {
        // DEC A
        GBRT_COUNT_NATIVE(909);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x4D8D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D8D: L_4D8D: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(909);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x4D8F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D8F: L_4D8F: {
        // JR NZ,-25
        GBRT_COUNT_NATIVE(909);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4D78, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[909] && gb_rom_bank_of(ctx, 0x4D78) == 0x06) goto L_4D78;
            return;
        }
        gbrt_timed_jump(ctx, 0x4D91, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D91: L_4D91: {
        // JR 18
        GBRT_COUNT_NATIVE(909);
        gbrt_timed_jump(ctx, 0x4DA5, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[909] && gb_rom_bank_of(ctx, 0x4DA5) == 0x06) goto L_4DA5;
        return;
    }
    case 0x4D93: L_4D93: {
        // LDH A,(0xFFD6)
        GBRT_COUNT_NATIVE(909);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD6, 12);
        ctx->pc = 0x4D95;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D95: L_4D95: {
        // LD C,A
        GBRT_COUNT_NATIVE(909);
        ctx->c = ctx->a;
        ctx->pc = 0x4D96;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D96: L_4D96: {
        // CALL 0x1958
        GBRT_COUNT_NATIVE(909);
        gbrt_timed_call(ctx, 0x1958, 0x4D99);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[23] && gb_rom_bank_of(ctx, 0x1958) == 0x00) return func_1958(ctx);
        return;
    }
    case 0x4D99: L_4D99: {
        // INC HL
        GBRT_COUNT_NATIVE(909);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x4D9A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D9A: L_4D9A: {
        // INC DE
        GBRT_COUNT_NATIVE(909);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4D9B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D9B: L_4D9B: {
        // DEC C
        GBRT_COUNT_NATIVE(909);
        ctx->c = gb_dec8(ctx, ctx->c);
        ctx->pc = 0x4D9C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D9C: L_4D9C: {
        // JR NZ,-8
        GBRT_COUNT_NATIVE(909);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4D96, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[909] && gb_rom_bank_of(ctx, 0x4D96) == 0x06) goto L_4D96;
            return;
        }
        gbrt_timed_jump(ctx, 0x4D9E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D9E: L_4D9E: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(909);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x4DA0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DA0: L_4DA0: {
        // DEC A
        GBRT_COUNT_NATIVE(909);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x4DA1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DA1: L_4DA1: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(909);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x4DA3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DA3: L_4DA3: {
        // JR NZ,-18
        GBRT_COUNT_NATIVE(909);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4D93, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[909] && gb_rom_bank_of(ctx, 0x4D93) == 0x06) goto L_4D93;
            return;
        }
        gbrt_timed_jump(ctx, 0x4DA5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DA5: L_4DA5: {
        // POP HL
        GBRT_COUNT_NATIVE(909);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4DA6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DA6: L_4DA6: {
        // POP AF
        GBRT_COUNT_NATIVE(909);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x4DA7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DA7: L_4DA7: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(909);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x4DA9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DA9: L_4DA9: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(909);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DAB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DAB: L_4DAB: {
        // RET
        GBRT_COUNT_NATIVE(909);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6DBC: L_6DBC: {
        // LD A,(0xDEF6)
        GBRT_COUNT_NATIVE(910);
        ctx->a = gb_timed_fast_read8(ctx, 0xDEF6, 16);
        ctx->pc = 0x6DBF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DBF: L_6DBF: {
        // ADD A,A
        GBRT_COUNT_NATIVE(910);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x6DC0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DC0: L_6DC0: {
        // ADD A,0xB6
        GBRT_COUNT_NATIVE(910);
        gb_add8(ctx, 0xB6);
        ctx->pc = 0x6DC2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DC2: L_6DC2: {
        // LD L,A
        GBRT_COUNT_NATIVE(910);
        ctx->l = ctx->a;
        ctx->pc = 0x6DC3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DC3: L_6DC3: {
        // ADC A,0x6D
        GBRT_COUNT_NATIVE(910);
        gb_adc8(ctx, 0x6D);
        ctx->pc = 0x6DC5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DC5: L_6DC5: {
        // SUB L
        GBRT_COUNT_NATIVE(910);
        gb_sub8(ctx, ctx->l);
        ctx->pc = 0x6DC6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DC6: L_6DC6: {
        // LD H,A
        GBRT_COUNT_NATIVE(910);
        ctx->h = ctx->a;
        ctx->pc = 0x6DC7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DC7: L_6DC7: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(910);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6DC8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DC8: L_6DC8: {
        // LD E,A
        GBRT_COUNT_NATIVE(910);
        ctx->e = ctx->a;
        ctx->pc = 0x6DC9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DC9: L_6DC9: {
        // LD D,(HL)
        GBRT_COUNT_NATIVE(910);
        gb_tick(ctx, 7);
        ctx->d = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6DCA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DCA: L_6DCA: {
        // RET
        GBRT_COUNT_NATIVE(910);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_06_48ca(gb_context* ctx) { bank06_data_region(ctx); }
void func_06_48cd(gb_context* ctx) { bank06_data_region(ctx); }
void func_06_48ee(gb_context* ctx) { bank06_data_region(ctx); }
void func_06_4ca2(gb_context* ctx) { bank06_data_region(ctx); }
void func_06_4cb3(gb_context* ctx) { bank06_data_region(ctx); }
void func_06_4cb4(gb_context* ctx) { bank06_data_region(ctx); }
void func_06_4ccc(gb_context* ctx) { bank06_data_region(ctx); }
void func_06_4ccd(gb_context* ctx) { bank06_data_region(ctx); }
void func_06_4cd0(gb_context* ctx) { bank06_data_region(ctx); }
void func_06_4ce4(gb_context* ctx) { bank06_data_region(ctx); }
void func_06_4cef(gb_context* ctx) { bank06_data_region(ctx); }
void func_06_4cf3(gb_context* ctx) { bank06_data_region(ctx); }
void func_06_4d0a(gb_context* ctx) { bank06_data_region(ctx); }
void func_06_4d0e(gb_context* ctx) { bank06_data_region(ctx); }
void func_06_4d20(gb_context* ctx) { bank06_data_region(ctx); }
void func_06_4d21(gb_context* ctx) { bank06_data_region(ctx); }
void func_06_4d24(gb_context* ctx) { bank06_data_region(ctx); }
void func_06_4d28(gb_context* ctx) { bank06_data_region(ctx); }
void func_06_4d39(gb_context* ctx) { bank06_data_region(ctx); }
void func_06_4d40(gb_context* ctx) { bank06_data_region(ctx); }
void func_06_4d45(gb_context* ctx) { bank06_data_region(ctx); }
void func_06_4d68(gb_context* ctx) { bank06_data_region(ctx); }
void func_06_4d6b(gb_context* ctx) { bank06_data_region(ctx); }
void func_06_4d71(gb_context* ctx) { bank06_data_region(ctx); }
void func_06_4d78(gb_context* ctx) { bank06_data_region(ctx); }
void func_06_4d7b(gb_context* ctx) { bank06_data_region(ctx); }
void func_06_4d81(gb_context* ctx) { bank06_data_region(ctx); }
void func_06_4d91(gb_context* ctx) { bank06_data_region(ctx); }
void func_06_4d93(gb_context* ctx) { bank06_data_region(ctx); }
void func_06_4d96(gb_context* ctx) { bank06_data_region(ctx); }
void func_06_4da5(gb_context* ctx) { bank06_data_region(ctx); }
void func_06_6dbc(gb_context* ctx) { bank06_data_region(ctx); }
void func_06_6dc2(gb_context* ctx) { bank06_data_region(ctx); }
