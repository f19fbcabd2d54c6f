// Translated guest code, unit bank03_low. Written by dorvex-translate; do not edit.
#include "translated_unit.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static void level_tiles_region(gb_context* ctx);
static void column_offsets_region(gb_context* ctx);
static void surface_height_at_x(gb_context* ctx);
static void surface_height_at_x_or_solid(gb_context* ctx);
static void surface_height_at_start_x(gb_context* ctx);
static void surface_height_at_column(gb_context* ctx);
static void snap_y_to_surface(gb_context* ctx);
static void steep_step_test(gb_context* ctx);
void func_03_5e00(gb_context* ctx);
void func_14b3(gb_context* ctx);
void func_14c2(gb_context* ctx);
void rst_08(gb_context* ctx);

// ---------------------------------------------------------------------------
// Region body_cells_setup: bank 0x03, 131 instruction(s) in 1 routine(s):
//   body_cells_setup             0x5D2B-0x5DFF  reconstructed
// ---------------------------------------------------------------------------
void func_03_5d2b(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5D2B: L_5D2B: {
        // LDH A,(0xFFE6)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFE6) : ctx->hram[0x66]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5D2D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D2D: L_5D2D: {
        // LD C,A
        GBRT_COUNT_NATIVE(305);
        ctx->c = ctx->a;
        ctx->pc = 0x5D2E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D2E: L_5D2E: {
        // LDH A,(0xFFE4)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFE4) : ctx->hram[0x64]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5D30;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D30: L_5D30: {
        // LD L,A
        GBRT_COUNT_NATIVE(305);
        ctx->l = ctx->a;
        ctx->pc = 0x5D31;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D31: L_5D31: {
        // LD E,A
        GBRT_COUNT_NATIVE(305);
        ctx->e = ctx->a;
        ctx->pc = 0x5D32;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D32: L_5D32: {
        // LDH A,(0xFFE5)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFE5) : ctx->hram[0x65]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5D34;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D34: L_5D34: {
        // LD H,A
        GBRT_COUNT_NATIVE(305);
        ctx->h = ctx->a;
        ctx->pc = 0x5D35;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D35: L_5D35: {
        // LD D,A
        GBRT_COUNT_NATIVE(305);
        ctx->d = ctx->a;
        ctx->pc = 0x5D36;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D36: L_5D36: {
        // CALL 0x14B3
        GBRT_COUNT_NATIVE(305);
        gbrt_timed_call(ctx, 0x14B3, 0x5D39);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[149] && gb_rom_bank_of(ctx, 0x14B3) == 0x00) return func_14b3(ctx);
        return;
    }
    case 0x5D39: L_5D39: {
        // LD (0xDF99),A
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF99, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF99, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F99] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x5D3C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D3C: L_5D3C: {
        // LD A,L
        GBRT_COUNT_NATIVE(305);
        ctx->a = ctx->l;
        ctx->pc = 0x5D3D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D3D: L_5D3D: {
        // SUB C
        GBRT_COUNT_NATIVE(305);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5D3E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D3E: L_5D3E: {
        // LD L,A
        GBRT_COUNT_NATIVE(305);
        ctx->l = ctx->a;
        ctx->pc = 0x5D3F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D3F: L_5D3F: {
        // LD A,H
        GBRT_COUNT_NATIVE(305);
        ctx->a = ctx->h;
        ctx->pc = 0x5D40;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D40: L_5D40: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(305);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x5D42;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D42: L_5D42: {
        // LD H,A
        GBRT_COUNT_NATIVE(305);
        ctx->h = ctx->a;
        ctx->pc = 0x5D43;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D43: L_5D43: {
        // CALL 0x14C2
        GBRT_COUNT_NATIVE(305);
        gbrt_timed_call(ctx, 0x14C2, 0x5D46);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[150] && gb_rom_bank_of(ctx, 0x14C2) == 0x00) return func_14c2(ctx);
        return;
    }
    case 0x5D46: L_5D46: {
        // LD (0xDF9D),A
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF9D, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF9D, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F9D] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x5D49;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D49: L_5D49: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFCF) : ctx->hram[0x4F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5D4B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D4B: L_5D4B: {
        // LD L,A
        GBRT_COUNT_NATIVE(305);
        ctx->l = ctx->a;
        ctx->pc = 0x5D4C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D4C: L_5D4C: {
        // LD E,A
        GBRT_COUNT_NATIVE(305);
        ctx->e = ctx->a;
        ctx->pc = 0x5D4D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D4D: L_5D4D: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFD0) : ctx->hram[0x50]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5D4F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D4F: L_5D4F: {
        // LD H,A
        GBRT_COUNT_NATIVE(305);
        ctx->h = ctx->a;
        ctx->pc = 0x5D50;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D50: L_5D50: {
        // LD D,A
        GBRT_COUNT_NATIVE(305);
        ctx->d = ctx->a;
        ctx->pc = 0x5D51;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D51: L_5D51: {
        // CALL 0x14B3
        GBRT_COUNT_NATIVE(305);
        gbrt_timed_call(ctx, 0x14B3, 0x5D54);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[149] && gb_rom_bank_of(ctx, 0x14B3) == 0x00) return func_14b3(ctx);
        return;
    }
    case 0x5D54: L_5D54: {
        // LD (0xDF97),A
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF97, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF97, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F97] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x5D57;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D57: L_5D57: {
        // LD A,L
        GBRT_COUNT_NATIVE(305);
        ctx->a = ctx->l;
        ctx->pc = 0x5D58;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D58: L_5D58: {
        // SUB C
        GBRT_COUNT_NATIVE(305);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5D59;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D59: L_5D59: {
        // LD L,A
        GBRT_COUNT_NATIVE(305);
        ctx->l = ctx->a;
        ctx->pc = 0x5D5A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D5A: L_5D5A: {
        // LD A,H
        GBRT_COUNT_NATIVE(305);
        ctx->a = ctx->h;
        ctx->pc = 0x5D5B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D5B: L_5D5B: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(305);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x5D5D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D5D: L_5D5D: {
        // LD H,A
        GBRT_COUNT_NATIVE(305);
        ctx->h = ctx->a;
        ctx->pc = 0x5D5E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D5E: L_5D5E: {
        // CALL 0x14C2
        GBRT_COUNT_NATIVE(305);
        gbrt_timed_call(ctx, 0x14C2, 0x5D61);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[150] && gb_rom_bank_of(ctx, 0x14C2) == 0x00) return func_14c2(ctx);
        return;
    }
    case 0x5D61: L_5D61: {
        // LD (0xDF95),A
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF95, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF95, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F95] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x5D64;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D64: L_5D64: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFCD) : ctx->hram[0x4D]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5D66;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D66: L_5D66: {
        // LD L,A
        GBRT_COUNT_NATIVE(305);
        ctx->l = ctx->a;
        ctx->pc = 0x5D67;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D67: L_5D67: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFCE) : ctx->hram[0x4E]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5D69;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D69: L_5D69: {
        // LD H,A
        GBRT_COUNT_NATIVE(305);
        ctx->h = ctx->a;
        ctx->pc = 0x5D6A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D6A: L_5D6A: {
        // CALL 0x5E00
        GBRT_COUNT_NATIVE(305);
        gbrt_timed_call(ctx, 0x5E00, 0x5D6D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[306] && gb_rom_bank_of(ctx, 0x5E00) == 0x03) return func_03_5e00(ctx);
        return;
    }
    case 0x5D6D: L_5D6D: {
        // LD A,(0xDF97)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDF97) : ctx->wram[(ctx->wram_bank << 12) | 0x0F97]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5D70;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D70: L_5D70: {
        // LD E,A
        GBRT_COUNT_NATIVE(305);
        ctx->e = ctx->a;
        ctx->pc = 0x5D71;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D71: L_5D71: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(305);
        ctx->d = 0x00;
        ctx->pc = 0x5D73;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D73: L_5D73: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(305);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x5D74;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D74: L_5D74: {
        // LD DE,0xC835
        GBRT_COUNT_NATIVE(305);
        ctx->de = 0xC835;
        ctx->pc = 0x5D77;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D77: L_5D77: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(305);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x5D78;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D78: L_5D78: {
        // LD A,L
        GBRT_COUNT_NATIVE(305);
        ctx->a = ctx->l;
        ctx->pc = 0x5D79;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D79: L_5D79: {
        // LDH (0xFFE9),A
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFE9, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFE9, v);
            ctx->hram[0x69] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x5D7B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D7B: L_5D7B: {
        // LD A,H
        GBRT_COUNT_NATIVE(305);
        ctx->a = ctx->h;
        ctx->pc = 0x5D7C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D7C: L_5D7C: {
        // LDH (0xFFEA),A
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFEA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFEA, v);
            ctx->hram[0x6A] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x5D7E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D7E: L_5D7E: {
        // LDH A,(0xFFE2)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFE2) : ctx->hram[0x62]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5D80;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D80: L_5D80: {
        // LD L,A
        GBRT_COUNT_NATIVE(305);
        ctx->l = ctx->a;
        ctx->pc = 0x5D81;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D81: L_5D81: {
        // LDH A,(0xFFE3)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFE3) : ctx->hram[0x63]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5D83;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D83: L_5D83: {
        // LD H,A
        GBRT_COUNT_NATIVE(305);
        ctx->h = ctx->a;
        ctx->pc = 0x5D84;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D84: L_5D84: {
        // CALL 0x5E00
        GBRT_COUNT_NATIVE(305);
        gbrt_timed_call(ctx, 0x5E00, 0x5D87);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[306] && gb_rom_bank_of(ctx, 0x5E00) == 0x03) return func_03_5e00(ctx);
        return;
    }
    case 0x5D87: L_5D87: {
        // LD A,(0xDF99)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDF99) : ctx->wram[(ctx->wram_bank << 12) | 0x0F99]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5D8A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D8A: L_5D8A: {
        // LD E,A
        GBRT_COUNT_NATIVE(305);
        ctx->e = ctx->a;
        ctx->pc = 0x5D8B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D8B: L_5D8B: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(305);
        ctx->d = 0x00;
        ctx->pc = 0x5D8D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D8D: L_5D8D: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(305);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x5D8E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D8E: L_5D8E: {
        // LD DE,0xC835
        GBRT_COUNT_NATIVE(305);
        ctx->de = 0xC835;
        ctx->pc = 0x5D91;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D91: L_5D91: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(305);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x5D92;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D92: L_5D92: {
        // LD A,L
        GBRT_COUNT_NATIVE(305);
        ctx->a = ctx->l;
        ctx->pc = 0x5D93;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D93: L_5D93: {
        // LDH (0xFFF3),A
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFF3, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFF3, v);
            ctx->hram[0x73] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x5D95;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D95: L_5D95: {
        // LD A,H
        GBRT_COUNT_NATIVE(305);
        ctx->a = ctx->h;
        ctx->pc = 0x5D96;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D96: L_5D96: {
        // LDH (0xFFF4),A
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFF4, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFF4, v);
            ctx->hram[0x74] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x5D98;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D98: L_5D98: {
        // LDH A,(0xFFE7)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFE7) : ctx->hram[0x67]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5D9A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D9A: L_5D9A: {
        // LD C,A
        GBRT_COUNT_NATIVE(305);
        ctx->c = ctx->a;
        ctx->pc = 0x5D9B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D9B: L_5D9B: {
        // LD B,0x00
        GBRT_COUNT_NATIVE(305);
        ctx->b = 0x00;
        ctx->pc = 0x5D9D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D9D: L_5D9D: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFCD) : ctx->hram[0x4D]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5D9F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D9F: L_5D9F: {
        // SUB C
        GBRT_COUNT_NATIVE(305);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5DA0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DA0: L_5DA0: {
        // LD L,A
        GBRT_COUNT_NATIVE(305);
        ctx->l = ctx->a;
        ctx->pc = 0x5DA1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DA1: L_5DA1: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFCE) : ctx->hram[0x4E]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5DA3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DA3: L_5DA3: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(305);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x5DA5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DA5: L_5DA5: {
        // LD H,A
        GBRT_COUNT_NATIVE(305);
        ctx->h = ctx->a;
        ctx->pc = 0x5DA6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DA6: L_5DA6: {
        // CALL 0x5E00
        GBRT_COUNT_NATIVE(305);
        gbrt_timed_call(ctx, 0x5E00, 0x5DA9);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[306] && gb_rom_bank_of(ctx, 0x5E00) == 0x03) return func_03_5e00(ctx);
        return;
    }
    case 0x5DA9: L_5DA9: {
        // PUSH HL
        GBRT_COUNT_NATIVE(305);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x5DAA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DAA: L_5DAA: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFCD) : ctx->hram[0x4D]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5DAC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DAC: L_5DAC: {
        // ADD A,C
        GBRT_COUNT_NATIVE(305);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x5DAD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DAD: L_5DAD: {
        // LD L,A
        GBRT_COUNT_NATIVE(305);
        ctx->l = ctx->a;
        ctx->pc = 0x5DAE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DAE: L_5DAE: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFCE) : ctx->hram[0x4E]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5DB0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DB0: L_5DB0: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(305);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5DB2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DB2: L_5DB2: {
        // LD H,A
        GBRT_COUNT_NATIVE(305);
        ctx->h = ctx->a;
        ctx->pc = 0x5DB3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DB3: L_5DB3: {
        // CALL 0x5E00
        GBRT_COUNT_NATIVE(305);
        gbrt_timed_call(ctx, 0x5E00, 0x5DB6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[306] && gb_rom_bank_of(ctx, 0x5E00) == 0x03) return func_03_5e00(ctx);
        return;
    }
    case 0x5DB6: L_5DB6: {
        // PUSH HL
        GBRT_COUNT_NATIVE(305);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x5DB7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DB7: L_5DB7: {
        // LD A,(0xDF97)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDF97) : ctx->wram[(ctx->wram_bank << 12) | 0x0F97]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5DBA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DBA: L_5DBA: {
        // LD E,A
        GBRT_COUNT_NATIVE(305);
        ctx->e = ctx->a;
        ctx->pc = 0x5DBB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DBB: L_5DBB: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(305);
        ctx->d = 0x00;
        ctx->pc = 0x5DBD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DBD: L_5DBD: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(305);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x5DBE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DBE: L_5DBE: {
        // LD DE,0xC835
        GBRT_COUNT_NATIVE(305);
        ctx->de = 0xC835;
        ctx->pc = 0x5DC1;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DC1: L_5DC1: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(305);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x5DC2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DC2: L_5DC2: {
        // LD A,L
        GBRT_COUNT_NATIVE(305);
        ctx->a = ctx->l;
        ctx->pc = 0x5DC3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DC3: L_5DC3: {
        // LDH (0xFFEF),A
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFEF, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFEF, v);
            ctx->hram[0x6F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x5DC5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DC5: L_5DC5: {
        // LD A,H
        GBRT_COUNT_NATIVE(305);
        ctx->a = ctx->h;
        ctx->pc = 0x5DC6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DC6: L_5DC6: {
        // LDH (0xFFF0),A
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFF0, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFF0, v);
            ctx->hram[0x70] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x5DC8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DC8: L_5DC8: {
        // POP DE
        GBRT_COUNT_NATIVE(305);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x5DC9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DC9: L_5DC9: {
        // POP HL
        GBRT_COUNT_NATIVE(305);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x5DCA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DCA: L_5DCA: {
        // PUSH DE
        GBRT_COUNT_NATIVE(305);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x5DCB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DCB: L_5DCB: {
        // PUSH HL
        GBRT_COUNT_NATIVE(305);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x5DCC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DCC: L_5DCC: {
        // LD A,(0xDF97)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDF97) : ctx->wram[(ctx->wram_bank << 12) | 0x0F97]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5DCF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DCF: L_5DCF: {
        // LD E,A
        GBRT_COUNT_NATIVE(305);
        ctx->e = ctx->a;
        ctx->pc = 0x5DD0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DD0: L_5DD0: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(305);
        ctx->d = 0x00;
        ctx->pc = 0x5DD2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DD2: L_5DD2: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(305);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x5DD3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DD3: L_5DD3: {
        // LD DE,0xC835
        GBRT_COUNT_NATIVE(305);
        ctx->de = 0xC835;
        ctx->pc = 0x5DD6;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DD6: L_5DD6: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(305);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x5DD7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DD7: L_5DD7: {
        // LD A,L
        GBRT_COUNT_NATIVE(305);
        ctx->a = ctx->l;
        ctx->pc = 0x5DD8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DD8: L_5DD8: {
        // LDH (0xFFED),A
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFED, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFED, v);
            ctx->hram[0x6D] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x5DDA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DDA: L_5DDA: {
        // LD A,H
        GBRT_COUNT_NATIVE(305);
        ctx->a = ctx->h;
        ctx->pc = 0x5DDB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DDB: L_5DDB: {
        // LDH (0xFFEE),A
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFEE, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFEE, v);
            ctx->hram[0x6E] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x5DDD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DDD: L_5DDD: {
        // POP BC
        GBRT_COUNT_NATIVE(305);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x5DDE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DDE: L_5DDE: {
        // POP HL
        GBRT_COUNT_NATIVE(305);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x5DDF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DDF: L_5DDF: {
        // LD A,(0xDF95)
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDF95) : ctx->wram[(ctx->wram_bank << 12) | 0x0F95]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5DE2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DE2: L_5DE2: {
        // LD E,A
        GBRT_COUNT_NATIVE(305);
        ctx->e = ctx->a;
        ctx->pc = 0x5DE3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DE3: L_5DE3: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(305);
        ctx->d = 0x00;
        ctx->pc = 0x5DE5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DE5: L_5DE5: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(305);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x5DE6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DE6: L_5DE6: {
        // PUSH DE
        GBRT_COUNT_NATIVE(305);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x5DE7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DE7: L_5DE7: {
        // LD DE,0xC835
        GBRT_COUNT_NATIVE(305);
        ctx->de = 0xC835;
        ctx->pc = 0x5DEA;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DEA: L_5DEA: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(305);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x5DEB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DEB: L_5DEB: {
        // LD A,L
        GBRT_COUNT_NATIVE(305);
        ctx->a = ctx->l;
        ctx->pc = 0x5DEC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DEC: L_5DEC: {
        // LDH (0xFFF1),A
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFF1, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFF1, v);
            ctx->hram[0x71] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x5DEE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DEE: L_5DEE: {
        // LD A,H
        GBRT_COUNT_NATIVE(305);
        ctx->a = ctx->h;
        ctx->pc = 0x5DEF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DEF: L_5DEF: {
        // LDH (0xFFF2),A
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFF2, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFF2, v);
            ctx->hram[0x72] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x5DF1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DF1: L_5DF1: {
        // POP DE
        GBRT_COUNT_NATIVE(305);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x5DF2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DF2: L_5DF2: {
        // LD H,B
        GBRT_COUNT_NATIVE(305);
        ctx->h = ctx->b;
        ctx->pc = 0x5DF3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DF3: L_5DF3: {
        // LD L,C
        GBRT_COUNT_NATIVE(305);
        ctx->l = ctx->c;
        ctx->pc = 0x5DF4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DF4: L_5DF4: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(305);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x5DF5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DF5: L_5DF5: {
        // LD DE,0xC835
        GBRT_COUNT_NATIVE(305);
        ctx->de = 0xC835;
        ctx->pc = 0x5DF8;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DF8: L_5DF8: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(305);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x5DF9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DF9: L_5DF9: {
        // LD A,L
        GBRT_COUNT_NATIVE(305);
        ctx->a = ctx->l;
        ctx->pc = 0x5DFA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DFA: L_5DFA: {
        // LDH (0xFFEB),A
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFEB, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFEB, v);
            ctx->hram[0x6B] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x5DFC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DFC: L_5DFC: {
        // LD A,H
        GBRT_COUNT_NATIVE(305);
        ctx->a = ctx->h;
        ctx->pc = 0x5DFD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DFD: L_5DFD: {
        // LDH (0xFFEC),A
        GBRT_COUNT_NATIVE(305);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFEC, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFEC, v);
            ctx->hram[0x6C] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x5DFF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DFF: L_5DFF: {
        // RET
        GBRT_COUNT_NATIVE(305);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region column_offset_at_x: bank 0x03, 15 instruction(s) in 1 routine(s):
//   column_offset_at_x           0x5E00-0x5E14  exact
// ---------------------------------------------------------------------------
void func_03_5e00(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5E00: L_5E00: {
        // LD A,L
        GBRT_COUNT_NATIVE(306);
        ctx->a = ctx->l;
        ctx->pc = 0x5E01;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E01: L_5E01: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(306);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x5E03;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E03: L_5E03: {
        // SRL H
        GBRT_COUNT_NATIVE(306);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x5E05;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E05: L_5E05: {
        // RRA
        GBRT_COUNT_NATIVE(306);
        gb_rra(ctx);
        ctx->pc = 0x5E06;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E06: L_5E06: {
        // SRL H
        GBRT_COUNT_NATIVE(306);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x5E08;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E08: L_5E08: {
        // RRA
        GBRT_COUNT_NATIVE(306);
        gb_rra(ctx);
        ctx->pc = 0x5E09;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E09: L_5E09: {
        // SRL H
        GBRT_COUNT_NATIVE(306);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x5E0B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E0B: L_5E0B: {
        // RRA
        GBRT_COUNT_NATIVE(306);
        gb_rra(ctx);
        ctx->pc = 0x5E0C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E0C: L_5E0C: {
        // LD L,A
        GBRT_COUNT_NATIVE(306);
        ctx->l = ctx->a;
        ctx->pc = 0x5E0D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E0D: L_5E0D: {
        // LD DE,0xC4B7
        GBRT_COUNT_NATIVE(306);
        ctx->de = 0xC4B7;
        ctx->pc = 0x5E10;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E10: L_5E10: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(306);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x5E11;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E11: L_5E11: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(306);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5E12;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E12: L_5E12: {
        // LD H,(HL)
        GBRT_COUNT_NATIVE(306);
        gb_tick(ctx, 7);
        ctx->h = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x5E13;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E13: L_5E13: {
        // LD L,A
        GBRT_COUNT_NATIVE(306);
        ctx->l = ctx->a;
        ctx->pc = 0x5E14;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E14: L_5E14: {
        // RET
        GBRT_COUNT_NATIVE(306);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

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
        GBRT_COUNT_NATIVE(307);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x57C2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57C2: L_57C2: {
        // LD (0xDFD2),A
        GBRT_COUNT_NATIVE(307);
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
        GBRT_COUNT_NATIVE(307);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x57C6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57C6: L_57C6: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(307);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x57C7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57C7: L_57C7: {
        // LD A,(0xDFD2)
        GBRT_COUNT_NATIVE(307);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDFD2) : ctx->wram[(ctx->wram_bank << 12) | 0x0FD2]);
        gb_tick(ctx, 1);
        ctx->pc = 0x57CA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57CA: L_57CA: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(307);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x57CB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57CB: L_57CB: {
        // INC DE
        GBRT_COUNT_NATIVE(307);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x57CC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57CC: L_57CC: {
        // DEC BC
        GBRT_COUNT_NATIVE(307);
        gbrt_timed_dec16(ctx, &ctx->bc);
        ctx->pc = 0x57CD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57CD: L_57CD: {
        // LD A,C
        GBRT_COUNT_NATIVE(307);
        ctx->a = ctx->c;
        ctx->pc = 0x57CE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57CE: L_57CE: {
        // OR B
        GBRT_COUNT_NATIVE(307);
        gb_or8(ctx, ctx->b);
        ctx->pc = 0x57CF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57CF: L_57CF: {
        // JR NZ,-16
        GBRT_COUNT_NATIVE(307);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x57C1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[307] && gb_rom_bank_of(ctx, 0x57C1) == 0x03) goto L_57C1;
            return;
        }
        gbrt_timed_jump(ctx, 0x57D1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57D1: L_57D1: {
        // LD A,(0xDF54)
        GBRT_COUNT_NATIVE(307);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDF54) : ctx->wram[(ctx->wram_bank << 12) | 0x0F54]);
        gb_tick(ctx, 1);
        ctx->pc = 0x57D4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57D4: L_57D4: {
        // LD D,A
        GBRT_COUNT_NATIVE(307);
        ctx->d = ctx->a;
        ctx->pc = 0x57D5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57D5: L_57D5: {
        // LD HL,0xD7FD
        GBRT_COUNT_NATIVE(307);
        ctx->hl = 0xD7FD;
        ctx->pc = 0x57D8;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57D8: L_57D8: {
        // LD BC,0x0400
        GBRT_COUNT_NATIVE(307);
        ctx->bc = 0x0400;
        ctx->pc = 0x57DB;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57DB: L_57DB: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(307);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x57DC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57DC: L_57DC: {
        // ADD A,D
        GBRT_COUNT_NATIVE(307);
        gb_add8(ctx, ctx->d);
        ctx->pc = 0x57DD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57DD: L_57DD: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(307);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x57DE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57DE: L_57DE: {
        // DEC BC
        GBRT_COUNT_NATIVE(307);
        gbrt_timed_dec16(ctx, &ctx->bc);
        ctx->pc = 0x57DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57DF: L_57DF: {
        // LD A,B
        GBRT_COUNT_NATIVE(307);
        ctx->a = ctx->b;
        ctx->pc = 0x57E0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57E0: L_57E0: {
        // OR C
        GBRT_COUNT_NATIVE(307);
        gb_or8(ctx, ctx->c);
        ctx->pc = 0x57E1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57E1: L_57E1: {
        // JR NZ,-8
        GBRT_COUNT_NATIVE(307);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x57DB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[307] && gb_rom_bank_of(ctx, 0x57DB) == 0x03) goto L_57DB;
            return;
        }
        gbrt_timed_jump(ctx, 0x57E3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57E3: L_57E3: {
        // POP DE
        GBRT_COUNT_NATIVE(307);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x57E4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57E4: L_57E4: {
        // LD A,D
        GBRT_COUNT_NATIVE(307);
        ctx->a = ctx->d;
        ctx->pc = 0x57E5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57E5: L_57E5: {
        // SUB 0x88
        GBRT_COUNT_NATIVE(307);
        gb_sub8(ctx, 0x88);
        ctx->pc = 0x57E7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57E7: L_57E7: {
        // LD D,A
        GBRT_COUNT_NATIVE(307);
        ctx->d = ctx->a;
        ctx->pc = 0x57E8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57E8: L_57E8: {
        // CALL 0x14B3
        GBRT_COUNT_NATIVE(307);
        gbrt_timed_call(ctx, 0x14B3, 0x57EB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[149] && gb_rom_bank_of(ctx, 0x14B3) == 0x00) return func_14b3(ctx);
        return;
    }
    case 0x57EB: L_57EB: {
        // LD A,(0xDF54)
        GBRT_COUNT_NATIVE(307);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDF54) : ctx->wram[(ctx->wram_bank << 12) | 0x0F54]);
        gb_tick(ctx, 1);
        ctx->pc = 0x57EE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57EE: L_57EE: {
        // LD B,A
        GBRT_COUNT_NATIVE(307);
        ctx->b = ctx->a;
        ctx->pc = 0x57EF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57EF: L_57EF: {
        // LD A,0x80
        GBRT_COUNT_NATIVE(307);
        ctx->a = 0x80;
        ctx->pc = 0x57F1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57F1: L_57F1: {
        // SUB B
        GBRT_COUNT_NATIVE(307);
        gb_sub8(ctx, ctx->b);
        ctx->pc = 0x57F2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57F2: L_57F2: {
        // LD C,A
        GBRT_COUNT_NATIVE(307);
        ctx->c = ctx->a;
        ctx->pc = 0x57F3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57F3: L_57F3: {
        // LD A,E
        GBRT_COUNT_NATIVE(307);
        ctx->a = ctx->e;
        ctx->pc = 0x57F4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57F4: L_57F4: {
        // SUB C
        GBRT_COUNT_NATIVE(307);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x57F5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57F5: L_57F5: {
        // SUB B
        GBRT_COUNT_NATIVE(307);
        gb_sub8(ctx, ctx->b);
        ctx->pc = 0x57F6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57F6: L_57F6: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(307);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x57F8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57F8: L_57F8: {
        // RET NZ
        GBRT_COUNT_NATIVE(307);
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
        GBRT_COUNT_NATIVE(307);
        ctx->e = ctx->a;
        ctx->pc = 0x57FA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57FA: L_57FA: {
        // LD A,0x80
        GBRT_COUNT_NATIVE(307);
        ctx->a = 0x80;
        ctx->pc = 0x57FC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57FC: L_57FC: {
        // SUB E
        GBRT_COUNT_NATIVE(307);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x57FD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57FD: L_57FD: {
        // LD (0xFFAA),A
        GBRT_COUNT_NATIVE(307);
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
        GBRT_COUNT_NATIVE(307);
        ctx->l = ctx->e;
        ctx->pc = 0x5801;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5801: L_5801: {
        // LD H,0x00
        GBRT_COUNT_NATIVE(307);
        ctx->h = 0x00;
        ctx->pc = 0x5803;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5803: L_5803: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(307);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x5804;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5804: L_5804: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(307);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x5805;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5805: L_5805: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(307);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x5806;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5806: L_5806: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(307);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x5807;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5807: L_5807: {
        // LD B,H
        GBRT_COUNT_NATIVE(307);
        ctx->b = ctx->h;
        ctx->pc = 0x5808;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5808: L_5808: {
        // LD C,L
        GBRT_COUNT_NATIVE(307);
        ctx->c = ctx->l;
        ctx->pc = 0x5809;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5809: L_5809: {
        // LD A,(0xFFAA)
        GBRT_COUNT_NATIVE(307);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFAA) : ctx->hram[0x2A]);
        gb_tick(ctx, 1);
        ctx->pc = 0x580C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x580C: L_580C: {
        // LD L,A
        GBRT_COUNT_NATIVE(307);
        ctx->l = ctx->a;
        ctx->pc = 0x580D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x580D: L_580D: {
        // LD H,0x00
        GBRT_COUNT_NATIVE(307);
        ctx->h = 0x00;
        ctx->pc = 0x580F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x580F: L_580F: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(307);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x5810;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5810: L_5810: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(307);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x5811;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5811: L_5811: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(307);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x5812;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5812: L_5812: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(307);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x5813;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5813: L_5813: {
        // LD DE,0x8800
        GBRT_COUNT_NATIVE(307);
        ctx->de = 0x8800;
        ctx->pc = 0x5816;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5816: L_5816: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(307);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x5817;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5817: L_5817: {
        // LD D,H
        GBRT_COUNT_NATIVE(307);
        ctx->d = ctx->h;
        ctx->pc = 0x5818;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5818: L_5818: {
        // LD E,L
        GBRT_COUNT_NATIVE(307);
        ctx->e = ctx->l;
        ctx->pc = 0x5819;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5819: L_5819: {
        // LD HL,0x8800
        GBRT_COUNT_NATIVE(307);
        ctx->hl = 0x8800;
        ctx->pc = 0x581C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x581C: L_581C: {
        // RST 08H
        GBRT_COUNT_NATIVE(307);
        gbrt_timed_rst(ctx, 0x0008, 0x581D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[128]) return rst_08(ctx);
        return;
    }
    case 0x5820: L_5820: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(307);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFAA) : ctx->hram[0x2A]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5822;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5822: L_5822: {
        // LD E,A
        GBRT_COUNT_NATIVE(307);
        ctx->e = ctx->a;
        ctx->pc = 0x5823;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5823: L_5823: {
        // LD A,(0xDF54)
        GBRT_COUNT_NATIVE(307);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDF54) : ctx->wram[(ctx->wram_bank << 12) | 0x0F54]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5826;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5826: L_5826: {
        // LD D,A
        GBRT_COUNT_NATIVE(307);
        ctx->d = ctx->a;
        ctx->pc = 0x5827;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5827: L_5827: {
        // LD HL,0xD7FD
        GBRT_COUNT_NATIVE(307);
        ctx->hl = 0xD7FD;
        ctx->pc = 0x582A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x582A: L_582A: {
        // LD BC,0x0400
        GBRT_COUNT_NATIVE(307);
        ctx->bc = 0x0400;
        ctx->pc = 0x582D;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x582D: L_582D: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(307);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x582E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x582E: L_582E: {
        // CP 0x80
        GBRT_COUNT_NATIVE(307);
        gb_cp8(ctx, 0x80);
        ctx->pc = 0x5830;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5830: L_5830: {
        // JR C,1
        GBRT_COUNT_NATIVE(307);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5833, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[307] && gb_rom_bank_of(ctx, 0x5833) == 0x03) goto L_5833;
            return;
        }
        gbrt_timed_jump(ctx, 0x5832, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5832: L_5832: {
        // ADD A,E
        GBRT_COUNT_NATIVE(307);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x5833;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5833: L_5833: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(307);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5834;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5834: L_5834: {
        // DEC BC
        GBRT_COUNT_NATIVE(307);
        gbrt_timed_dec16(ctx, &ctx->bc);
        ctx->pc = 0x5835;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5835: L_5835: {
        // LD A,B
        GBRT_COUNT_NATIVE(307);
        ctx->a = ctx->b;
        ctx->pc = 0x5836;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5836: L_5836: {
        // OR C
        GBRT_COUNT_NATIVE(307);
        gb_or8(ctx, ctx->c);
        ctx->pc = 0x5837;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5837: L_5837: {
        // JR NZ,-12
        GBRT_COUNT_NATIVE(307);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x582D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[307] && gb_rom_bank_of(ctx, 0x582D) == 0x03) goto L_582D;
            return;
        }
        gbrt_timed_jump(ctx, 0x5839, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5839: L_5839: {
        // RET
        GBRT_COUNT_NATIVE(307);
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
        GBRT_COUNT_NATIVE(308);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x59D7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59D7: L_59D7: {
        // LD H,A
        GBRT_COUNT_NATIVE(308);
        ctx->h = ctx->a;
        ctx->pc = 0x59D8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59D8: L_59D8: {
        // LD L,A
        GBRT_COUNT_NATIVE(308);
        ctx->l = ctx->a;
        ctx->pc = 0x59D9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59D9: L_59D9: {
        // LD E,0x03
        GBRT_COUNT_NATIVE(308);
        ctx->e = 0x03;
        ctx->pc = 0x59DB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59DB: L_59DB: {
        // LD A,(0xDF93)
        GBRT_COUNT_NATIVE(308);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDF93) : ctx->wram[(ctx->wram_bank << 12) | 0x0F93]);
        gb_tick(ctx, 1);
        ctx->pc = 0x59DE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59DE: L_59DE: {
        // LD C,A
        GBRT_COUNT_NATIVE(308);
        ctx->c = ctx->a;
        ctx->pc = 0x59DF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59DF: L_59DF: {
        // LD A,(0xDF94)
        GBRT_COUNT_NATIVE(308);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDF94) : ctx->wram[(ctx->wram_bank << 12) | 0x0F94]);
        gb_tick(ctx, 1);
        ctx->pc = 0x59E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59E2: L_59E2: {
        // LD B,A
        GBRT_COUNT_NATIVE(308);
        ctx->b = ctx->a;
        ctx->pc = 0x59E3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59E3: L_59E3: {
        // LD A,L
        GBRT_COUNT_NATIVE(308);
        ctx->a = ctx->l;
        ctx->pc = 0x59E4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59E4: L_59E4: {
        // SUB C
        GBRT_COUNT_NATIVE(308);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x59E5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59E5: L_59E5: {
        // LD L,A
        GBRT_COUNT_NATIVE(308);
        ctx->l = ctx->a;
        ctx->pc = 0x59E6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59E6: L_59E6: {
        // LD A,H
        GBRT_COUNT_NATIVE(308);
        ctx->a = ctx->h;
        ctx->pc = 0x59E7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59E7: L_59E7: {
        // SBC A,B
        GBRT_COUNT_NATIVE(308);
        gb_sbc8(ctx, ctx->b);
        ctx->pc = 0x59E8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59E8: L_59E8: {
        // LD H,A
        GBRT_COUNT_NATIVE(308);
        ctx->h = ctx->a;
        ctx->pc = 0x59E9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59E9: L_59E9: {
        // DEC E
        GBRT_COUNT_NATIVE(308);
        ctx->e = gb_dec8(ctx, ctx->e);
        ctx->pc = 0x59EA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59EA: L_59EA: {
        // JR NZ,-17
        GBRT_COUNT_NATIVE(308);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x59DB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[308] && gb_rom_bank_of(ctx, 0x59DB) == 0x03) goto L_59DB;
            return;
        }
        gbrt_timed_jump(ctx, 0x59EC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59EC: L_59EC: {
        // LD DE,0xC4B1
        GBRT_COUNT_NATIVE(308);
        ctx->de = 0xC4B1;
        ctx->pc = 0x59EF;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59EF: L_59EF: {
        // LD BC,0x0154
        GBRT_COUNT_NATIVE(308);
        ctx->bc = 0x0154;
        ctx->pc = 0x59F2;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59F2: L_59F2: {
        // LD A,L
        GBRT_COUNT_NATIVE(308);
        ctx->a = ctx->l;
        ctx->pc = 0x59F3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59F3: L_59F3: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(308);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x59F4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59F4: L_59F4: {
        // INC DE
        GBRT_COUNT_NATIVE(308);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x59F5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59F5: L_59F5: {
        // LD A,H
        GBRT_COUNT_NATIVE(308);
        ctx->a = ctx->h;
        ctx->pc = 0x59F6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59F6: L_59F6: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(308);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x59F7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59F7: L_59F7: {
        // INC DE
        GBRT_COUNT_NATIVE(308);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x59F8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59F8: L_59F8: {
        // LD A,(0xDF93)
        GBRT_COUNT_NATIVE(308);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDF93) : ctx->wram[(ctx->wram_bank << 12) | 0x0F93]);
        gb_tick(ctx, 1);
        ctx->pc = 0x59FB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59FB: L_59FB: {
        // ADD A,L
        GBRT_COUNT_NATIVE(308);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x59FC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59FC: L_59FC: {
        // LD L,A
        GBRT_COUNT_NATIVE(308);
        ctx->l = ctx->a;
        ctx->pc = 0x59FD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59FD: L_59FD: {
        // LD A,(0xDF94)
        GBRT_COUNT_NATIVE(308);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDF94) : ctx->wram[(ctx->wram_bank << 12) | 0x0F94]);
        gb_tick(ctx, 1);
        ctx->pc = 0x5A00;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A00: L_5A00: {
        // ADC A,H
        GBRT_COUNT_NATIVE(308);
        gb_adc8(ctx, ctx->h);
        ctx->pc = 0x5A01;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A01: L_5A01: {
        // LD H,A
        GBRT_COUNT_NATIVE(308);
        ctx->h = ctx->a;
        ctx->pc = 0x5A02;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A02: L_5A02: {
        // DEC BC
        GBRT_COUNT_NATIVE(308);
        gbrt_timed_dec16(ctx, &ctx->bc);
        ctx->pc = 0x5A03;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A03: L_5A03: {
        // LD A,B
        GBRT_COUNT_NATIVE(308);
        ctx->a = ctx->b;
        ctx->pc = 0x5A04;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A04: L_5A04: {
        // OR C
        GBRT_COUNT_NATIVE(308);
        gb_or8(ctx, ctx->c);
        ctx->pc = 0x5A05;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A05: L_5A05: {
        // JR NZ,-21
        GBRT_COUNT_NATIVE(308);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x59F2, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[308] && gb_rom_bank_of(ctx, 0x59F2) == 0x03) goto L_59F2;
            return;
        }
        gbrt_timed_jump(ctx, 0x5A07, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A07: L_5A07: {
        // RET
        GBRT_COUNT_NATIVE(308);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_59db(gb_context* ctx) { column_offsets_region(ctx); }
void func_03_59f2(gb_context* ctx) { column_offsets_region(ctx); }

// ---------------------------------------------------------------------------
// Region surface_height_at_x: bank 0x03, 24 instruction(s) in 1 routine(s):
//   surface_height_at_x          0x608B-0x60AF  reconstructed
// ---------------------------------------------------------------------------
void func_03_608b(gb_context* ctx) { surface_height_at_x(ctx); }
static void surface_height_at_x(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x608B: L_608B: {
        // PUSH HL
        GBRT_COUNT_NATIVE(309);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x608C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x608C: L_608C: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(309);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x608D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x608D: L_608D: {
        // CP 0x28
        GBRT_COUNT_NATIVE(309);
        gb_cp8(ctx, 0x28);
        ctx->pc = 0x608F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x608F: L_608F: {
        // JR NC,6
        GBRT_COUNT_NATIVE(309);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6097, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[309] && gb_rom_bank_of(ctx, 0x6097) == 0x03) goto L_6097;
            return;
        }
        gbrt_timed_jump(ctx, 0x6091, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6091: L_6091: {
        // SRL A
        GBRT_COUNT_NATIVE(309);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x6093;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6093: L_6093: {
        // SRL A
        GBRT_COUNT_NATIVE(309);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x6095;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6095: L_6095: {
        // JR 2
        GBRT_COUNT_NATIVE(309);
        gbrt_timed_jump(ctx, 0x6099, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[309] && gb_rom_bank_of(ctx, 0x6099) == 0x03) goto L_6099;
        return;
    }
    case 0x6097: L_6097: {
        // JR -2
        GBRT_COUNT_NATIVE(309);
        gbrt_timed_jump(ctx, 0x6097, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[309] && gb_rom_bank_of(ctx, 0x6097) == 0x03) goto L_6097;
        return;
    }
    case 0x6099: L_6099: {
        // LD L,A
        GBRT_COUNT_NATIVE(309);
        ctx->l = ctx->a;
        ctx->pc = 0x609A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x609A: L_609A: {
        // LD H,0x00
        GBRT_COUNT_NATIVE(309);
        ctx->h = 0x00;
        ctx->pc = 0x609C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x609C: L_609C: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(309);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x609D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x609D: L_609D: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(309);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x609E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x609E: L_609E: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(309);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x609F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x609F: L_609F: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(309);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x60A0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60A0: L_60A0: {
        // LD A,(0xFFCD)
        GBRT_COUNT_NATIVE(309);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFCD) : ctx->hram[0x4D]);
        gb_tick(ctx, 1);
        ctx->pc = 0x60A3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60A3: L_60A3: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(309);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x60A5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60A5: L_60A5: {
        // LD E,A
        GBRT_COUNT_NATIVE(309);
        ctx->e = ctx->a;
        ctx->pc = 0x60A6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60A6: L_60A6: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(309);
        ctx->d = 0x00;
        ctx->pc = 0x60A8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60A8: L_60A8: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(309);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x60A9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60A9: L_60A9: {
        // LD DE,0x617C
        GBRT_COUNT_NATIVE(309);
        ctx->de = 0x617C;
        ctx->pc = 0x60AC;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60AC: L_60AC: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(309);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x60AD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60AD: L_60AD: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(309);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x60AE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60AE: L_60AE: {
        // POP HL
        GBRT_COUNT_NATIVE(309);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x60AF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60AF: L_60AF: {
        // RET
        GBRT_COUNT_NATIVE(309);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_6097(gb_context* ctx) { surface_height_at_x(ctx); }
void func_03_6099(gb_context* ctx) { surface_height_at_x(ctx); }

// ---------------------------------------------------------------------------
// Region surface_height_at_x_or_solid: bank 0x03, 29 instruction(s) in 1 routine(s):
//   surface_height_at_x_or_solid 0x60B0-0x60DD  reconstructed
// ---------------------------------------------------------------------------
void func_03_60b0(gb_context* ctx) { surface_height_at_x_or_solid(ctx); }
static void surface_height_at_x_or_solid(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x60B0: L_60B0: {
        // PUSH HL
        GBRT_COUNT_NATIVE(310);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x60B1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60B1: L_60B1: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(310);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x60B2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60B2: L_60B2: {
        // CP 0x28
        GBRT_COUNT_NATIVE(310);
        gb_cp8(ctx, 0x28);
        ctx->pc = 0x60B4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60B4: L_60B4: {
        // JR C,9
        GBRT_COUNT_NATIVE(310);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x60BF, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[310] && gb_rom_bank_of(ctx, 0x60BF) == 0x03) goto L_60BF;
            return;
        }
        gbrt_timed_jump(ctx, 0x60B6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60B6: L_60B6: {
        // LD A,(0xDFDB)
        GBRT_COUNT_NATIVE(310);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDFDB) : ctx->wram[(ctx->wram_bank << 12) | 0x0FDB]);
        gb_tick(ctx, 1);
        ctx->pc = 0x60B9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60B9: L_60B9: {
        // CP (HL)
        GBRT_COUNT_NATIVE(310);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x60BA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60BA: L_60BA: {
        // JR C,9
        GBRT_COUNT_NATIVE(310);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x60C5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[310] && gb_rom_bank_of(ctx, 0x60C5) == 0x03) goto L_60C5;
            return;
        }
        gbrt_timed_jump(ctx, 0x60BC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60BC: L_60BC: {
        // XOR A
        GBRT_COUNT_NATIVE(310);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x60BD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60BD: L_60BD: {
        // JR 29
        GBRT_COUNT_NATIVE(310);
        gbrt_timed_jump(ctx, 0x60DC, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[310] && gb_rom_bank_of(ctx, 0x60DC) == 0x03) goto L_60DC;
        return;
    }
    case 0x60BF: L_60BF: {
        // SRL A
        GBRT_COUNT_NATIVE(310);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x60C1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60C1: L_60C1: {
        // SRL A
        GBRT_COUNT_NATIVE(310);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x60C3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60C3: L_60C3: {
        // JR 2
        GBRT_COUNT_NATIVE(310);
        gbrt_timed_jump(ctx, 0x60C7, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[310] && gb_rom_bank_of(ctx, 0x60C7) == 0x03) goto L_60C7;
        return;
    }
    case 0x60C5: L_60C5: {
        // JR -2
        GBRT_COUNT_NATIVE(310);
        gbrt_timed_jump(ctx, 0x60C5, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[310] && gb_rom_bank_of(ctx, 0x60C5) == 0x03) goto L_60C5;
        return;
    }
    case 0x60C7: L_60C7: {
        // LD L,A
        GBRT_COUNT_NATIVE(310);
        ctx->l = ctx->a;
        ctx->pc = 0x60C8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60C8: L_60C8: {
        // LD H,0x00
        GBRT_COUNT_NATIVE(310);
        ctx->h = 0x00;
        ctx->pc = 0x60CA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60CA: L_60CA: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(310);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x60CB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60CB: L_60CB: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(310);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x60CC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60CC: L_60CC: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(310);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x60CD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60CD: L_60CD: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(310);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x60CE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60CE: L_60CE: {
        // LD A,(0xFFCD)
        GBRT_COUNT_NATIVE(310);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFCD) : ctx->hram[0x4D]);
        gb_tick(ctx, 1);
        ctx->pc = 0x60D1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60D1: L_60D1: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(310);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x60D3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60D3: L_60D3: {
        // LD E,A
        GBRT_COUNT_NATIVE(310);
        ctx->e = ctx->a;
        ctx->pc = 0x60D4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60D4: L_60D4: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(310);
        ctx->d = 0x00;
        ctx->pc = 0x60D6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60D6: L_60D6: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(310);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x60D7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60D7: L_60D7: {
        // LD DE,0x617C
        GBRT_COUNT_NATIVE(310);
        ctx->de = 0x617C;
        ctx->pc = 0x60DA;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60DA: L_60DA: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(310);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x60DB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60DB: L_60DB: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(310);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x60DC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60DC: L_60DC: {
        // POP HL
        GBRT_COUNT_NATIVE(310);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x60DD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60DD: L_60DD: {
        // RET
        GBRT_COUNT_NATIVE(310);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_60bf(gb_context* ctx) { surface_height_at_x_or_solid(ctx); }
void func_03_60c5(gb_context* ctx) { surface_height_at_x_or_solid(ctx); }
void func_03_60c7(gb_context* ctx) { surface_height_at_x_or_solid(ctx); }
void func_03_60dc(gb_context* ctx) { surface_height_at_x_or_solid(ctx); }

// ---------------------------------------------------------------------------
// Region surface_height_at_start_x: bank 0x03, 24 instruction(s) in 1 routine(s):
//   surface_height_at_start_x    0x60DE-0x6102  reconstructed
// ---------------------------------------------------------------------------
void func_03_60de(gb_context* ctx) { surface_height_at_start_x(ctx); }
static void surface_height_at_start_x(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x60DE: L_60DE: {
        // PUSH HL
        GBRT_COUNT_NATIVE(311);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x60DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60DF: L_60DF: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(311);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x60E0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60E0: L_60E0: {
        // CP 0x28
        GBRT_COUNT_NATIVE(311);
        gb_cp8(ctx, 0x28);
        ctx->pc = 0x60E2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60E2: L_60E2: {
        // JR NC,6
        GBRT_COUNT_NATIVE(311);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x60EA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[311] && gb_rom_bank_of(ctx, 0x60EA) == 0x03) goto L_60EA;
            return;
        }
        gbrt_timed_jump(ctx, 0x60E4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60E4: L_60E4: {
        // SRL A
        GBRT_COUNT_NATIVE(311);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x60E6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60E6: L_60E6: {
        // SRL A
        GBRT_COUNT_NATIVE(311);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x60E8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60E8: L_60E8: {
        // JR 2
        GBRT_COUNT_NATIVE(311);
        gbrt_timed_jump(ctx, 0x60EC, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[311] && gb_rom_bank_of(ctx, 0x60EC) == 0x03) goto L_60EC;
        return;
    }
    case 0x60EA: L_60EA: {
        // JR -2
        GBRT_COUNT_NATIVE(311);
        gbrt_timed_jump(ctx, 0x60EA, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[311] && gb_rom_bank_of(ctx, 0x60EA) == 0x03) goto L_60EA;
        return;
    }
    case 0x60EC: L_60EC: {
        // LD L,A
        GBRT_COUNT_NATIVE(311);
        ctx->l = ctx->a;
        ctx->pc = 0x60ED;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60ED: L_60ED: {
        // LD H,0x00
        GBRT_COUNT_NATIVE(311);
        ctx->h = 0x00;
        ctx->pc = 0x60EF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60EF: L_60EF: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(311);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x60F0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60F0: L_60F0: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(311);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x60F1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60F1: L_60F1: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(311);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x60F2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60F2: L_60F2: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(311);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x60F3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60F3: L_60F3: {
        // LD A,(0xFFE2)
        GBRT_COUNT_NATIVE(311);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFE2) : ctx->hram[0x62]);
        gb_tick(ctx, 1);
        ctx->pc = 0x60F6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60F6: L_60F6: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(311);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x60F8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60F8: L_60F8: {
        // LD E,A
        GBRT_COUNT_NATIVE(311);
        ctx->e = ctx->a;
        ctx->pc = 0x60F9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60F9: L_60F9: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(311);
        ctx->d = 0x00;
        ctx->pc = 0x60FB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60FB: L_60FB: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(311);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x60FC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60FC: L_60FC: {
        // LD DE,0x617C
        GBRT_COUNT_NATIVE(311);
        ctx->de = 0x617C;
        ctx->pc = 0x60FF;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60FF: L_60FF: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(311);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x6100;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6100: L_6100: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(311);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6101;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6101: L_6101: {
        // POP HL
        GBRT_COUNT_NATIVE(311);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6102;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6102: L_6102: {
        // RET
        GBRT_COUNT_NATIVE(311);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_60ea(gb_context* ctx) { surface_height_at_start_x(ctx); }
void func_03_60ec(gb_context* ctx) { surface_height_at_start_x(ctx); }

// ---------------------------------------------------------------------------
// Region surface_height_at_column: bank 0x03, 21 instruction(s) in 1 routine(s):
//   surface_height_at_column     0x6103-0x6121  reconstructed
// ---------------------------------------------------------------------------
void func_03_6103(gb_context* ctx) { surface_height_at_column(ctx); }
static void surface_height_at_column(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6103: L_6103: {
        // PUSH HL
        GBRT_COUNT_NATIVE(312);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x6104;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6104: L_6104: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(312);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6105;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6105: L_6105: {
        // CP 0x28
        GBRT_COUNT_NATIVE(312);
        gb_cp8(ctx, 0x28);
        ctx->pc = 0x6107;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6107: L_6107: {
        // JR NC,6
        GBRT_COUNT_NATIVE(312);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x610F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[312] && gb_rom_bank_of(ctx, 0x610F) == 0x03) goto L_610F;
            return;
        }
        gbrt_timed_jump(ctx, 0x6109, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6109: L_6109: {
        // SRL A
        GBRT_COUNT_NATIVE(312);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x610B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x610B: L_610B: {
        // SRL A
        GBRT_COUNT_NATIVE(312);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x610D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x610D: L_610D: {
        // JR 2
        GBRT_COUNT_NATIVE(312);
        gbrt_timed_jump(ctx, 0x6111, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[312] && gb_rom_bank_of(ctx, 0x6111) == 0x03) goto L_6111;
        return;
    }
    case 0x610F: L_610F: {
        // JR -2
        GBRT_COUNT_NATIVE(312);
        gbrt_timed_jump(ctx, 0x610F, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[312] && gb_rom_bank_of(ctx, 0x610F) == 0x03) goto L_610F;
        return;
    }
    case 0x6111: L_6111: {
        // LD L,A
        GBRT_COUNT_NATIVE(312);
        ctx->l = ctx->a;
        ctx->pc = 0x6112;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6112: L_6112: {
        // LD H,0x00
        GBRT_COUNT_NATIVE(312);
        ctx->h = 0x00;
        ctx->pc = 0x6114;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6114: L_6114: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(312);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x6115;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6115: L_6115: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(312);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x6116;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6116: L_6116: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(312);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x6117;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6117: L_6117: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(312);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x6118;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6118: L_6118: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(312);
        ctx->d = 0x00;
        ctx->pc = 0x611A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x611A: L_611A: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(312);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x611B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x611B: L_611B: {
        // LD DE,0x617C
        GBRT_COUNT_NATIVE(312);
        ctx->de = 0x617C;
        ctx->pc = 0x611E;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x611E: L_611E: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(312);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x611F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x611F: L_611F: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(312);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6120;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6120: L_6120: {
        // POP HL
        GBRT_COUNT_NATIVE(312);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6121;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6121: L_6121: {
        // RET
        GBRT_COUNT_NATIVE(312);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_610f(gb_context* ctx) { surface_height_at_column(ctx); }
void func_03_6111(gb_context* ctx) { surface_height_at_column(ctx); }

// ---------------------------------------------------------------------------
// Region snap_y_to_surface: bank 0x03, 18 instruction(s) in 1 routine(s):
//   snap_y_to_surface            0x6124-0x613D  exact
// ---------------------------------------------------------------------------
void func_03_6124(gb_context* ctx) { snap_y_to_surface(ctx); }
static void snap_y_to_surface(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6124: L_6124: {
        // LD B,0x00
        GBRT_COUNT_NATIVE(313);
        ctx->b = 0x00;
        ctx->pc = 0x6126;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6126: L_6126: {
        // BIT 7,C
        GBRT_COUNT_NATIVE(313);
        gb_bit(ctx, 7, ctx->c);
        ctx->pc = 0x6128;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6128: L_6128: {
        // JR Z,1
        GBRT_COUNT_NATIVE(313);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x612B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[313] && gb_rom_bank_of(ctx, 0x612B) == 0x03) goto L_612B;
            return;
        }
        gbrt_timed_jump(ctx, 0x612A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x612A: L_612A: {
        // DEC B
        GBRT_COUNT_NATIVE(313);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x612B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x612B: L_612B: {
        // LD A,L
        GBRT_COUNT_NATIVE(313);
        ctx->a = ctx->l;
        ctx->pc = 0x612C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x612C: L_612C: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(313);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x612E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x612E: L_612E: {
        // ADD A,C
        GBRT_COUNT_NATIVE(313);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x612F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x612F: L_612F: {
        // LD L,A
        GBRT_COUNT_NATIVE(313);
        ctx->l = ctx->a;
        ctx->pc = 0x6130;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6130: L_6130: {
        // LD A,H
        GBRT_COUNT_NATIVE(313);
        ctx->a = ctx->h;
        ctx->pc = 0x6131;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6131: L_6131: {
        // ADC A,B
        GBRT_COUNT_NATIVE(313);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x6132;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6132: L_6132: {
        // LD H,A
        GBRT_COUNT_NATIVE(313);
        ctx->h = ctx->a;
        ctx->pc = 0x6133;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6133: L_6133: {
        // LD A,L
        GBRT_COUNT_NATIVE(313);
        ctx->a = ctx->l;
        ctx->pc = 0x6134;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6134: L_6134: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(313);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFCF, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFCF, v);
            ctx->hram[0x4F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x6136;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6136: L_6136: {
        // LDH (0xFFE4),A
        GBRT_COUNT_NATIVE(313);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFE4, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFE4, v);
            ctx->hram[0x64] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x6138;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6138: L_6138: {
        // LD A,H
        GBRT_COUNT_NATIVE(313);
        ctx->a = ctx->h;
        ctx->pc = 0x6139;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6139: L_6139: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(313);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFD0, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFD0, v);
            ctx->hram[0x50] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x613B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x613B: L_613B: {
        // LDH (0xFFE5),A
        GBRT_COUNT_NATIVE(313);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFE5, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFE5, v);
            ctx->hram[0x65] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x613D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x613D: L_613D: {
        // RET
        GBRT_COUNT_NATIVE(313);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_612b(gb_context* ctx) { snap_y_to_surface(ctx); }

// ---------------------------------------------------------------------------
// Region steep_step_test: bank 0x03, 40 instruction(s) in 2 routine(s):
//   steep_step_test              0x613E-0x6165  exact
//   start_ledge_fall             0x6166-0x617B  exact
// ---------------------------------------------------------------------------
void func_03_613e(gb_context* ctx) { steep_step_test(ctx); }
static void steep_step_test(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x613E: L_613E: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(314);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x613F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x613F: L_613F: {
        // CP 0x28
        GBRT_COUNT_NATIVE(314);
        gb_cp8(ctx, 0x28);
        ctx->pc = 0x6141;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6141: L_6141: {
        // JR NC,31
        GBRT_COUNT_NATIVE(314);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6162, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[314] && gb_rom_bank_of(ctx, 0x6162) == 0x03) goto L_6162;
            return;
        }
        gbrt_timed_jump(ctx, 0x6143, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6143: L_6143: {
        // CP 0x14
        GBRT_COUNT_NATIVE(314);
        gb_cp8(ctx, 0x14);
        ctx->pc = 0x6145;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6145: L_6145: {
        // JR C,2
        GBRT_COUNT_NATIVE(314);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6149, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[314] && gb_rom_bank_of(ctx, 0x6149) == 0x03) goto L_6149;
            return;
        }
        gbrt_timed_jump(ctx, 0x6147, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6147: L_6147: {
        // SUB 0x14
        GBRT_COUNT_NATIVE(314);
        gb_sub8(ctx, 0x14);
        ctx->pc = 0x6149;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6149: L_6149: {
        // CP 0x0C
        GBRT_COUNT_NATIVE(314);
        gb_cp8(ctx, 0x0C);
        ctx->pc = 0x614B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x614B: L_614B: {
        // CCF
        GBRT_COUNT_NATIVE(314);
        ctx->flag_n = 0;
        ctx->flag_h = 0;
        ctx->flag_c = ctx->flag_c ? 0 : 1;
        ctx->pc = 0x614C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x614C: L_614C: {
        // RET NC
        GBRT_COUNT_NATIVE(314);
        if (!ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x614D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x614D: L_614D: {
        // LDH A,(0xFFE4)
        GBRT_COUNT_NATIVE(314);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFE4) : ctx->hram[0x64]);
        gb_tick(ctx, 1);
        ctx->pc = 0x614F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x614F: L_614F: {
        // LD E,A
        GBRT_COUNT_NATIVE(314);
        ctx->e = ctx->a;
        ctx->pc = 0x6150;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6150: L_6150: {
        // LDH A,(0xFFE5)
        GBRT_COUNT_NATIVE(314);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFE5) : ctx->hram[0x65]);
        gb_tick(ctx, 1);
        ctx->pc = 0x6152;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6152: L_6152: {
        // LD D,A
        GBRT_COUNT_NATIVE(314);
        ctx->d = ctx->a;
        ctx->pc = 0x6153;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6153: L_6153: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(314);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFCF) : ctx->hram[0x4F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x6155;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6155: L_6155: {
        // SUB E
        GBRT_COUNT_NATIVE(314);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x6156;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6156: L_6156: {
        // LD E,A
        GBRT_COUNT_NATIVE(314);
        ctx->e = ctx->a;
        ctx->pc = 0x6157;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6157: L_6157: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(314);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFD0) : ctx->hram[0x50]);
        gb_tick(ctx, 1);
        ctx->pc = 0x6159;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6159: L_6159: {
        // SBC A,D
        GBRT_COUNT_NATIVE(314);
        gb_sbc8(ctx, ctx->d);
        ctx->pc = 0x615A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x615A: L_615A: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(314);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x615C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x615C: L_615C: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(314);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6164, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[314] && gb_rom_bank_of(ctx, 0x6164) == 0x03) goto L_6164;
            return;
        }
        gbrt_timed_jump(ctx, 0x615E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x615E: L_615E: {
        // LD A,E
        GBRT_COUNT_NATIVE(314);
        ctx->a = ctx->e;
        ctx->pc = 0x615F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x615F: L_615F: {
        // AND A
        GBRT_COUNT_NATIVE(314);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6160;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6160: L_6160: {
        // JR Z,2
        GBRT_COUNT_NATIVE(314);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6164, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[314] && gb_rom_bank_of(ctx, 0x6164) == 0x03) goto L_6164;
            return;
        }
        gbrt_timed_jump(ctx, 0x6162, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6162: L_6162: {
        // AND A
        GBRT_COUNT_NATIVE(314);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6163;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6163: L_6163: {
        // RET
        GBRT_COUNT_NATIVE(314);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6164: L_6164: {
        // SCF
        GBRT_COUNT_NATIVE(314);
        ctx->flag_n = 0;
        ctx->flag_h = 0;
        ctx->flag_c = 1;
        ctx->pc = 0x6165;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6165: L_6165: {
        // RET
        GBRT_COUNT_NATIVE(314);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6166: L_6166: {
        // LDH A,(0xFFDF)
        GBRT_COUNT_NATIVE(315);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFDF) : ctx->hram[0x5F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x6168;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6168: L_6168: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(315);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x616A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x616A: L_616A: {
        // RET NZ
        GBRT_COUNT_NATIVE(315);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x616B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x616B: L_616B: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(315);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFC8) : ctx->hram[0x48]);
        gb_tick(ctx, 1);
        ctx->pc = 0x616D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x616D: L_616D: {
        // CP 0x20
        GBRT_COUNT_NATIVE(315);
        gb_cp8(ctx, 0x20);
        ctx->pc = 0x616F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x616F: L_616F: {
        // RET Z
        GBRT_COUNT_NATIVE(315);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6170, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6170: L_6170: {
        // LD A,0x20
        GBRT_COUNT_NATIVE(315);
        ctx->a = 0x20;
        ctx->pc = 0x6172;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6172: L_6172: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(315);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFC8, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFC8, v);
            ctx->hram[0x48] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x6174;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6174: L_6174: {
        // XOR A
        GBRT_COUNT_NATIVE(315);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6175;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6175: L_6175: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(315);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFCA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFCA, v);
            ctx->hram[0x4A] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x6177;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6177: L_6177: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(315);
        ctx->a = 0x10;
        ctx->pc = 0x6179;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6179: L_6179: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(315);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFC9, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFC9, v);
            ctx->hram[0x49] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x617B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x617B: L_617B: {
        // RET
        GBRT_COUNT_NATIVE(315);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_6149(gb_context* ctx) { steep_step_test(ctx); }
void func_03_6162(gb_context* ctx) { steep_step_test(ctx); }
void func_03_6164(gb_context* ctx) { steep_step_test(ctx); }
void func_03_6166(gb_context* ctx) { steep_step_test(ctx); }
