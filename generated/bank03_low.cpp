// Translated guest code, unit bank03_low. Written by dorvex-translate; do not edit.
#include "translated_unit.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static void level_tiles_region(gb_context* ctx);
static void column_offsets_region(gb_context* ctx);
void func_14b3(gb_context* ctx);
void rst_08(gb_context* ctx);

// ---------------------------------------------------------------------------
// Region level_tiles_region: bank 0x03, 78 instruction(s) in 1 routine(s):
//   fixup_level_tiles            0x57C1-0x5839  reconstructed
// ---------------------------------------------------------------------------
void func_03_57c1(gb_context* ctx) { level_tiles_region(ctx); }
static void level_tiles_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x57C1: L_57C1: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x57C2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57C2: L_57C2: {
        // LD (0xDFD2),A
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFD2, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFD2, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FD2] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x57C5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57C5: L_57C5: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x57C6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57C6: L_57C6: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(305);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x57C7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57C7: L_57C7: {
        // LD A,(0xDFD2)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDFD2) : ctx->wram[(ctx->wram_bank << 12) | 0x0FD2]);
        gb_tick(ctx, 1);
        ctx->pc = 0x57CA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57CA: L_57CA: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x57CB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57CB: L_57CB: {
        // INC DE
        GBRT_COUNT_NATIVE(305);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x57CC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57CC: L_57CC: {
        // DEC BC
        GBRT_COUNT_NATIVE(305);
        gbrt_timed_dec16(ctx, &ctx->bc);
        ctx->pc = 0x57CD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57CD: L_57CD: {
        // LD A,C
        GBRT_COUNT_NATIVE(305);
        ctx->a = ctx->c;
        ctx->pc = 0x57CE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57CE: L_57CE: {
        // OR B
        GBRT_COUNT_NATIVE(305);
        gb_or8(ctx, ctx->b);
        ctx->pc = 0x57CF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57CF: L_57CF: {
        // JR NZ,-16
        GBRT_COUNT_NATIVE(305);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x57C1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[305] && gb_rom_bank_of(ctx, 0x57C1) == 0x03) goto L_57C1;
            return;
        }
        gbrt_timed_jump(ctx, 0x57D1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57D1: L_57D1: {
        // LD A,(0xDF54)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDF54) : ctx->wram[(ctx->wram_bank << 12) | 0x0F54]);
        gb_tick(ctx, 1);
        ctx->pc = 0x57D4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57D4: L_57D4: {
        // LD D,A
        GBRT_COUNT_NATIVE(305);
        ctx->d = ctx->a;
        ctx->pc = 0x57D5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57D5: L_57D5: {
        // LD HL,0xD7FD
        GBRT_COUNT_NATIVE(305);
        ctx->hl = 0xD7FD;
        ctx->pc = 0x57D8;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57D8: L_57D8: {
        // LD BC,0x0400
        GBRT_COUNT_NATIVE(305);
        ctx->bc = 0x0400;
        ctx->pc = 0x57DB;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57DB: L_57DB: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x57DC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57DC: L_57DC: {
        // ADD A,D
        GBRT_COUNT_NATIVE(305);
        gb_add8(ctx, ctx->d);
        ctx->pc = 0x57DD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57DD: L_57DD: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(305);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x57DE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57DE: L_57DE: {
        // DEC BC
        GBRT_COUNT_NATIVE(305);
        gbrt_timed_dec16(ctx, &ctx->bc);
        ctx->pc = 0x57DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57DF: L_57DF: {
        // LD A,B
        GBRT_COUNT_NATIVE(305);
        ctx->a = ctx->b;
        ctx->pc = 0x57E0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57E0: L_57E0: {
        // OR C
        GBRT_COUNT_NATIVE(305);
        gb_or8(ctx, ctx->c);
        ctx->pc = 0x57E1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57E1: L_57E1: {
        // JR NZ,-8
        GBRT_COUNT_NATIVE(305);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x57DB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[305] && gb_rom_bank_of(ctx, 0x57DB) == 0x03) goto L_57DB;
            return;
        }
        gbrt_timed_jump(ctx, 0x57E3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57E3: L_57E3: {
        // POP DE
        GBRT_COUNT_NATIVE(305);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x57E4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57E4: L_57E4: {
        // LD A,D
        GBRT_COUNT_NATIVE(305);
        ctx->a = ctx->d;
        ctx->pc = 0x57E5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57E5: L_57E5: {
        // SUB 0x88
        GBRT_COUNT_NATIVE(305);
        gb_sub8(ctx, 0x88);
        ctx->pc = 0x57E7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57E7: L_57E7: {
        // LD D,A
        GBRT_COUNT_NATIVE(305);
        ctx->d = ctx->a;
        ctx->pc = 0x57E8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57E8: L_57E8: {
        // CALL 0x14B3
        GBRT_COUNT_NATIVE(305);
        gbrt_timed_call(ctx, 0x14B3, 0x57EB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[149] && gb_rom_bank_of(ctx, 0x14B3) == 0x00) return func_14b3(ctx);
        return;
    }
    case 0x57EB: L_57EB: {
        // LD A,(0xDF54)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDF54) : ctx->wram[(ctx->wram_bank << 12) | 0x0F54]);
        gb_tick(ctx, 1);
        ctx->pc = 0x57EE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57EE: L_57EE: {
        // LD B,A
        GBRT_COUNT_NATIVE(305);
        ctx->b = ctx->a;
        ctx->pc = 0x57EF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57EF: L_57EF: {
        // LD A,0x80
        GBRT_COUNT_NATIVE(305);
        ctx->a = 0x80;
        ctx->pc = 0x57F1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57F1: L_57F1: {
        // SUB B
        GBRT_COUNT_NATIVE(305);
        gb_sub8(ctx, ctx->b);
        ctx->pc = 0x57F2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57F2: L_57F2: {
        // LD C,A
        GBRT_COUNT_NATIVE(305);
        ctx->c = ctx->a;
        ctx->pc = 0x57F3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57F3: L_57F3: {
        // LD A,E
        GBRT_COUNT_NATIVE(305);
        ctx->a = ctx->e;
        ctx->pc = 0x57F4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57F4: L_57F4: {
        // SUB C
        GBRT_COUNT_NATIVE(305);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x57F5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57F5: L_57F5: {
        // SUB B
        GBRT_COUNT_NATIVE(305);
        gb_sub8(ctx, ctx->b);
        ctx->pc = 0x57F6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57F6: L_57F6: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(305);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x57F8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57F8: L_57F8: {
        // RET NZ
        GBRT_COUNT_NATIVE(305);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x57F9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57F9: L_57F9: {
        // LD E,A
        GBRT_COUNT_NATIVE(305);
        ctx->e = ctx->a;
        ctx->pc = 0x57FA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57FA: L_57FA: {
        // LD A,0x80
        GBRT_COUNT_NATIVE(305);
        ctx->a = 0x80;
        ctx->pc = 0x57FC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57FC: L_57FC: {
        // SUB E
        GBRT_COUNT_NATIVE(305);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x57FD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57FD: L_57FD: {
        // LD (0xFFAA),A
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFAA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFAA, v);
            ctx->hram[0x2A] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x5800;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5800: L_5800: {
        // LD L,E
        GBRT_COUNT_NATIVE(305);
        ctx->l = ctx->e;
        ctx->pc = 0x5801;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5801: L_5801: {
        // LD H,0x00
        GBRT_COUNT_NATIVE(305);
        ctx->h = 0x00;
        ctx->pc = 0x5803;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5803: L_5803: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(305);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x5804;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5804: L_5804: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(305);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x5805;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5805: L_5805: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(305);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x5806;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5806: L_5806: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(305);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x5807;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5807: L_5807: {
        // LD B,H
        GBRT_COUNT_NATIVE(305);
        ctx->b = ctx->h;
        ctx->pc = 0x5808;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5808: L_5808: {
        // LD C,L
        GBRT_COUNT_NATIVE(305);
        ctx->c = ctx->l;
        ctx->pc = 0x5809;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5809: L_5809: {
        // LD A,(0xFFAA)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFAA) : ctx->hram[0x2A]);
        gb_tick(ctx, 1);
        ctx->pc = 0x580C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x580C: L_580C: {
        // LD L,A
        GBRT_COUNT_NATIVE(305);
        ctx->l = ctx->a;
        ctx->pc = 0x580D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x580D: L_580D: {
        // LD H,0x00
        GBRT_COUNT_NATIVE(305);
        ctx->h = 0x00;
        ctx->pc = 0x580F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x580F: L_580F: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(305);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x5810;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5810: L_5810: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(305);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x5811;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5811: L_5811: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(305);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x5812;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5812: L_5812: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(305);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x5813;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5813: L_5813: {
        // LD DE,0x8800
        GBRT_COUNT_NATIVE(305);
        ctx->de = 0x8800;
        ctx->pc = 0x5816;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5816: L_5816: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(305);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x5817;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5817: L_5817: {
        // LD D,H
        GBRT_COUNT_NATIVE(305);
        ctx->d = ctx->h;
        ctx->pc = 0x5818;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5818: L_5818: {
        // LD E,L
        GBRT_COUNT_NATIVE(305);
        ctx->e = ctx->l;
        ctx->pc = 0x5819;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5819: L_5819: {
        // LD HL,0x8800
        GBRT_COUNT_NATIVE(305);
        ctx->hl = 0x8800;
        ctx->pc = 0x581C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x581C: L_581C: {
        // RST 08H
        GBRT_COUNT_NATIVE(305);
        gbrt_timed_rst(ctx, 0x0008, 0x581D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[128]) return rst_08(ctx);
        return;
    }
    case 0x5820: L_5820: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFAA) : ctx->hram[0x2A]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5822;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5822: L_5822: {
        // LD E,A
        GBRT_COUNT_NATIVE(305);
        ctx->e = ctx->a;
        ctx->pc = 0x5823;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5823: L_5823: {
        // LD A,(0xDF54)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDF54) : ctx->wram[(ctx->wram_bank << 12) | 0x0F54]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5826;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5826: L_5826: {
        // LD D,A
        GBRT_COUNT_NATIVE(305);
        ctx->d = ctx->a;
        ctx->pc = 0x5827;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5827: L_5827: {
        // LD HL,0xD7FD
        GBRT_COUNT_NATIVE(305);
        ctx->hl = 0xD7FD;
        ctx->pc = 0x582A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x582A: L_582A: {
        // LD BC,0x0400
        GBRT_COUNT_NATIVE(305);
        ctx->bc = 0x0400;
        ctx->pc = 0x582D;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x582D: L_582D: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x582E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x582E: L_582E: {
        // CP 0x80
        GBRT_COUNT_NATIVE(305);
        gb_cp8(ctx, 0x80);
        ctx->pc = 0x5830;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5830: L_5830: {
        // JR C,1
        GBRT_COUNT_NATIVE(305);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5833, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[305] && gb_rom_bank_of(ctx, 0x5833) == 0x03) goto L_5833;
            return;
        }
        gbrt_timed_jump(ctx, 0x5832, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5832: L_5832: {
        // ADD A,E
        GBRT_COUNT_NATIVE(305);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x5833;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5833: L_5833: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(305);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5834;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5834: L_5834: {
        // DEC BC
        GBRT_COUNT_NATIVE(305);
        gbrt_timed_dec16(ctx, &ctx->bc);
        ctx->pc = 0x5835;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5835: L_5835: {
        // LD A,B
        GBRT_COUNT_NATIVE(305);
        ctx->a = ctx->b;
        ctx->pc = 0x5836;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5836: L_5836: {
        // OR C
        GBRT_COUNT_NATIVE(305);
        gb_or8(ctx, ctx->c);
        ctx->pc = 0x5837;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5837: L_5837: {
        // JR NZ,-12
        GBRT_COUNT_NATIVE(305);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x582D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[305] && gb_rom_bank_of(ctx, 0x582D) == 0x03) goto L_582D;
            return;
        }
        gbrt_timed_jump(ctx, 0x5839, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5839: L_5839: {
        // RET
        GBRT_COUNT_NATIVE(305);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_57cd(gb_context* ctx) { level_tiles_region(ctx); }
void func_03_57db(gb_context* ctx) { level_tiles_region(ctx); }
void func_03_582d(gb_context* ctx) { level_tiles_region(ctx); }
void func_03_5833(gb_context* ctx) { level_tiles_region(ctx); }

// ---------------------------------------------------------------------------
// Region column_offsets_region: bank 0x03, 35 instruction(s) in 1 routine(s):
//   build_map_column_offsets     0x59D6-0x5A07  exact
// ---------------------------------------------------------------------------
void func_03_59d6(gb_context* ctx) { column_offsets_region(ctx); }
static void column_offsets_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x59D6: L_59D6: {
        // SUB A
        GBRT_COUNT_NATIVE(306);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x59D7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59D7: L_59D7: {
        // LD H,A
        GBRT_COUNT_NATIVE(306);
        ctx->h = ctx->a;
        ctx->pc = 0x59D8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59D8: L_59D8: {
        // LD L,A
        GBRT_COUNT_NATIVE(306);
        ctx->l = ctx->a;
        ctx->pc = 0x59D9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59D9: L_59D9: {
        // LD E,0x03
        GBRT_COUNT_NATIVE(306);
        ctx->e = 0x03;
        ctx->pc = 0x59DB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59DB: L_59DB: {
        // LD A,(0xDF93)
        GBRT_COUNT_NATIVE(306);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDF93) : ctx->wram[(ctx->wram_bank << 12) | 0x0F93]);
        gb_tick(ctx, 1);
        ctx->pc = 0x59DE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59DE: L_59DE: {
        // LD C,A
        GBRT_COUNT_NATIVE(306);
        ctx->c = ctx->a;
        ctx->pc = 0x59DF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59DF: L_59DF: {
        // LD A,(0xDF94)
        GBRT_COUNT_NATIVE(306);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDF94) : ctx->wram[(ctx->wram_bank << 12) | 0x0F94]);
        gb_tick(ctx, 1);
        ctx->pc = 0x59E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59E2: L_59E2: {
        // LD B,A
        GBRT_COUNT_NATIVE(306);
        ctx->b = ctx->a;
        ctx->pc = 0x59E3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59E3: L_59E3: {
        // LD A,L
        GBRT_COUNT_NATIVE(306);
        ctx->a = ctx->l;
        ctx->pc = 0x59E4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59E4: L_59E4: {
        // SUB C
        GBRT_COUNT_NATIVE(306);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x59E5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59E5: L_59E5: {
        // LD L,A
        GBRT_COUNT_NATIVE(306);
        ctx->l = ctx->a;
        ctx->pc = 0x59E6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59E6: L_59E6: {
        // LD A,H
        GBRT_COUNT_NATIVE(306);
        ctx->a = ctx->h;
        ctx->pc = 0x59E7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59E7: L_59E7: {
        // SBC A,B
        GBRT_COUNT_NATIVE(306);
        gb_sbc8(ctx, ctx->b);
        ctx->pc = 0x59E8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59E8: L_59E8: {
        // LD H,A
        GBRT_COUNT_NATIVE(306);
        ctx->h = ctx->a;
        ctx->pc = 0x59E9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59E9: L_59E9: {
        // DEC E
        GBRT_COUNT_NATIVE(306);
        ctx->e = gb_dec8(ctx, ctx->e);
        ctx->pc = 0x59EA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59EA: L_59EA: {
        // JR NZ,-17
        GBRT_COUNT_NATIVE(306);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x59DB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[306] && gb_rom_bank_of(ctx, 0x59DB) == 0x03) goto L_59DB;
            return;
        }
        gbrt_timed_jump(ctx, 0x59EC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59EC: L_59EC: {
        // LD DE,0xC4B1
        GBRT_COUNT_NATIVE(306);
        ctx->de = 0xC4B1;
        ctx->pc = 0x59EF;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59EF: L_59EF: {
        // LD BC,0x0154
        GBRT_COUNT_NATIVE(306);
        ctx->bc = 0x0154;
        ctx->pc = 0x59F2;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59F2: L_59F2: {
        // LD A,L
        GBRT_COUNT_NATIVE(306);
        ctx->a = ctx->l;
        ctx->pc = 0x59F3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59F3: L_59F3: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(306);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x59F4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59F4: L_59F4: {
        // INC DE
        GBRT_COUNT_NATIVE(306);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x59F5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59F5: L_59F5: {
        // LD A,H
        GBRT_COUNT_NATIVE(306);
        ctx->a = ctx->h;
        ctx->pc = 0x59F6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59F6: L_59F6: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(306);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x59F7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59F7: L_59F7: {
        // INC DE
        GBRT_COUNT_NATIVE(306);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x59F8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59F8: L_59F8: {
        // LD A,(0xDF93)
        GBRT_COUNT_NATIVE(306);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDF93) : ctx->wram[(ctx->wram_bank << 12) | 0x0F93]);
        gb_tick(ctx, 1);
        ctx->pc = 0x59FB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59FB: L_59FB: {
        // ADD A,L
        GBRT_COUNT_NATIVE(306);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x59FC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59FC: L_59FC: {
        // LD L,A
        GBRT_COUNT_NATIVE(306);
        ctx->l = ctx->a;
        ctx->pc = 0x59FD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59FD: L_59FD: {
        // LD A,(0xDF94)
        GBRT_COUNT_NATIVE(306);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDF94) : ctx->wram[(ctx->wram_bank << 12) | 0x0F94]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5A00;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A00: L_5A00: {
        // ADC A,H
        GBRT_COUNT_NATIVE(306);
        gb_adc8(ctx, ctx->h);
        ctx->pc = 0x5A01;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A01: L_5A01: {
        // LD H,A
        GBRT_COUNT_NATIVE(306);
        ctx->h = ctx->a;
        ctx->pc = 0x5A02;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A02: L_5A02: {
        // DEC BC
        GBRT_COUNT_NATIVE(306);
        gbrt_timed_dec16(ctx, &ctx->bc);
        ctx->pc = 0x5A03;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A03: L_5A03: {
        // LD A,B
        GBRT_COUNT_NATIVE(306);
        ctx->a = ctx->b;
        ctx->pc = 0x5A04;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A04: L_5A04: {
        // OR C
        GBRT_COUNT_NATIVE(306);
        gb_or8(ctx, ctx->c);
        ctx->pc = 0x5A05;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A05: L_5A05: {
        // JR NZ,-21
        GBRT_COUNT_NATIVE(306);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x59F2, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[306] && gb_rom_bank_of(ctx, 0x59F2) == 0x03) goto L_59F2;
            return;
        }
        gbrt_timed_jump(ctx, 0x5A07, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A07: L_5A07: {
        // RET
        GBRT_COUNT_NATIVE(306);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_59db(gb_context* ctx) { column_offsets_region(ctx); }
void func_03_59f2(gb_context* ctx) { column_offsets_region(ctx); }
