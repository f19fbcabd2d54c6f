// Translated guest code, unit bank00_low. Written by dorvex-translate; do not edit.
#include <cstdio>

#include "alu.h"
#include "banking.h"
#include "gb.h"
#include "regions.h"
#include "timed.h"
#include "trace.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static inline u8 gb_fast_read8(gb_context* ctx, u16 addr);
static inline void gb_fast_write8(gb_context* ctx, u16 addr, u8 value);
static inline u8 gb_timed_read8(gb_context* ctx, u16 addr, u32 lead);
static inline void gb_pack_flags(gb_context* ctx);
static void horizontal_clamp_region(gb_context* ctx);
static void object_place_region(gb_context* ctx);
static void farcall_return_region(gb_context* ctx);
static void vblank_wait_region(gb_context* ctx);
static void joypad_stat_region(gb_context* ctx);
static void lcd_control_region(gb_context* ctx);
static void map_buffer_setup_region(gb_context* ctx);
static void metasprite_setup_region(gb_context* ctx);
static void oam_dma_copy_region(gb_context* ctx);
static void player_box_region(gb_context* ctx);
static void sprite_step_region(gb_context* ctx);
static void stat_window_split_region(gb_context* ctx);
void func_19fa(gb_context* ctx);
void func_1a0b(gb_context* ctx);
void func_1cf2(gb_context* ctx);
void rst_00(gb_context* ctx);
void rst_08(gb_context* ctx);

// ---------------------------------------------------------------------------
// Region horizontal_clamp_region: bank 0x00, 43 instruction(s) in 1 routine(s):
//   horizontal_clamp             0x2390-0x23D6  reconstructed
// ---------------------------------------------------------------------------
void func_2390(gb_context* ctx) { horizontal_clamp_region(ctx); }
static void horizontal_clamp_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x2390: L_2390: {
        // LD A,(0xDF5E)
        GBRT_COUNT_NATIVE(0);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDF5E) : ctx->wram[(ctx->wram_bank << 12) | 0x0F5E]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2393;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2393: L_2393: {
        // AND A
        GBRT_COUNT_NATIVE(0);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x2394;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2394: L_2394: {
        // RET NZ
        GBRT_COUNT_NATIVE(0);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x2395, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2395: L_2395: {
        // LD A,(0xDF5F)
        GBRT_COUNT_NATIVE(0);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDF5F) : ctx->wram[(ctx->wram_bank << 12) | 0x0F5F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2398;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2398: L_2398: {
        // AND A
        GBRT_COUNT_NATIVE(0);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x2399;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2399: L_2399: {
        // RET NZ
        GBRT_COUNT_NATIVE(0);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x239A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x239A: L_239A: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(0);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFCD) : ctx->hram[0x4D]);
        gb_tick(ctx, 1);
        ctx->pc = 0x239C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x239C: L_239C: {
        // LD L,A
        GBRT_COUNT_NATIVE(0);
        ctx->l = ctx->a;
        ctx->pc = 0x239D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x239D: L_239D: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(0);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFCE) : ctx->hram[0x4E]);
        gb_tick(ctx, 1);
        ctx->pc = 0x239F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x239F: L_239F: {
        // LD H,A
        GBRT_COUNT_NATIVE(0);
        ctx->h = ctx->a;
        ctx->pc = 0x23A0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23A0: L_23A0: {
        // LD DE,0x0008
        GBRT_COUNT_NATIVE(0);
        ctx->de = 0x0008;
        ctx->pc = 0x23A3;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23A3: L_23A3: {
        // LD A,H
        GBRT_COUNT_NATIVE(0);
        ctx->a = ctx->h;
        ctx->pc = 0x23A4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23A4: L_23A4: {
        // CP D
        GBRT_COUNT_NATIVE(0);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x23A5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23A5: L_23A5: {
        // JR C,6
        GBRT_COUNT_NATIVE(0);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x23AD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[0] && gb_rom_bank_of(ctx, 0x23AD) == 0x00) goto L_23AD;
            return;
        }
        gbrt_timed_jump(ctx, 0x23A7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23A7: L_23A7: {
        // JR NZ,13
        GBRT_COUNT_NATIVE(0);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x23B6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[0] && gb_rom_bank_of(ctx, 0x23B6) == 0x00) goto L_23B6;
            return;
        }
        gbrt_timed_jump(ctx, 0x23A9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23A9: L_23A9: {
        // LD A,L
        GBRT_COUNT_NATIVE(0);
        ctx->a = ctx->l;
        ctx->pc = 0x23AA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23AA: L_23AA: {
        // CP E
        GBRT_COUNT_NATIVE(0);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x23AB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23AB: L_23AB: {
        // JR NC,9
        GBRT_COUNT_NATIVE(0);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x23B6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[0] && gb_rom_bank_of(ctx, 0x23B6) == 0x00) goto L_23B6;
            return;
        }
        gbrt_timed_jump(ctx, 0x23AD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23AD: L_23AD: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(0);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8A) : ctx->hram[0x0A]);
        gb_tick(ctx, 1);
        ctx->pc = 0x23AF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23AF: L_23AF: {
        // AND 0xDF
        GBRT_COUNT_NATIVE(0);
        gb_and8(ctx, 0xDF);
        ctx->pc = 0x23B1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23B1: L_23B1: {
        // LDH (0xFF8A),A
        GBRT_COUNT_NATIVE(0);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8A, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8A, v);
            ctx->hram[0x0A] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x23B3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23B3: L_23B3: {
        // XOR A
        GBRT_COUNT_NATIVE(0);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x23B4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23B4: L_23B4: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(0);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFCB, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFCB, v);
            ctx->hram[0x4B] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x23B6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23B6: L_23B6: {
        // LD A,(0xDF92)
        GBRT_COUNT_NATIVE(0);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDF92) : ctx->wram[(ctx->wram_bank << 12) | 0x0F92]);
        gb_tick(ctx, 1);
        ctx->pc = 0x23B9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23B9: L_23B9: {
        // LD D,A
        GBRT_COUNT_NATIVE(0);
        ctx->d = ctx->a;
        ctx->pc = 0x23BA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23BA: L_23BA: {
        // LD A,(0xDF91)
        GBRT_COUNT_NATIVE(0);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDF91) : ctx->wram[(ctx->wram_bank << 12) | 0x0F91]);
        gb_tick(ctx, 1);
        ctx->pc = 0x23BD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23BD: L_23BD: {
        // ADD A,0x98
        GBRT_COUNT_NATIVE(0);
        gb_add8(ctx, 0x98);
        ctx->pc = 0x23BF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23BF: L_23BF: {
        // LD E,A
        GBRT_COUNT_NATIVE(0);
        ctx->e = ctx->a;
        ctx->pc = 0x23C0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23C0: L_23C0: {
        // JR NC,1
        GBRT_COUNT_NATIVE(0);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x23C3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[0] && gb_rom_bank_of(ctx, 0x23C3) == 0x00) goto L_23C3;
            return;
        }
        gbrt_timed_jump(ctx, 0x23C2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23C2: L_23C2: {
        // INC D
        GBRT_COUNT_NATIVE(0);
        ctx->d = gb_inc8(ctx, ctx->d);
        ctx->pc = 0x23C3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23C3: L_23C3: {
        // LD A,H
        GBRT_COUNT_NATIVE(0);
        ctx->a = ctx->h;
        ctx->pc = 0x23C4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23C4: L_23C4: {
        // CP D
        GBRT_COUNT_NATIVE(0);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x23C5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23C5: L_23C5: {
        // JR C,15
        GBRT_COUNT_NATIVE(0);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x23D6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[0] && gb_rom_bank_of(ctx, 0x23D6) == 0x00) goto L_23D6;
            return;
        }
        gbrt_timed_jump(ctx, 0x23C7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23C7: L_23C7: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(0);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x23CD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[0] && gb_rom_bank_of(ctx, 0x23CD) == 0x00) goto L_23CD;
            return;
        }
        gbrt_timed_jump(ctx, 0x23C9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23C9: L_23C9: {
        // LD A,L
        GBRT_COUNT_NATIVE(0);
        ctx->a = ctx->l;
        ctx->pc = 0x23CA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23CA: L_23CA: {
        // CP E
        GBRT_COUNT_NATIVE(0);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x23CB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23CB: L_23CB: {
        // JR C,9
        GBRT_COUNT_NATIVE(0);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x23D6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[0] && gb_rom_bank_of(ctx, 0x23D6) == 0x00) goto L_23D6;
            return;
        }
        gbrt_timed_jump(ctx, 0x23CD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23CD: L_23CD: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(0);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8A) : ctx->hram[0x0A]);
        gb_tick(ctx, 1);
        ctx->pc = 0x23CF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23CF: L_23CF: {
        // AND 0xEF
        GBRT_COUNT_NATIVE(0);
        gb_and8(ctx, 0xEF);
        ctx->pc = 0x23D1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23D1: L_23D1: {
        // LDH (0xFF8A),A
        GBRT_COUNT_NATIVE(0);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8A, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8A, v);
            ctx->hram[0x0A] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x23D3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23D3: L_23D3: {
        // XOR A
        GBRT_COUNT_NATIVE(0);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x23D4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23D4: L_23D4: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(0);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFCB, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFCB, v);
            ctx->hram[0x4B] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x23D6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23D6: L_23D6: {
        // RET
        GBRT_COUNT_NATIVE(0);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_23ad(gb_context* ctx) { horizontal_clamp_region(ctx); }
void func_23b6(gb_context* ctx) { horizontal_clamp_region(ctx); }
void func_23c3(gb_context* ctx) { horizontal_clamp_region(ctx); }
void func_23cd(gb_context* ctx) { horizontal_clamp_region(ctx); }
void func_23d6(gb_context* ctx) { horizontal_clamp_region(ctx); }

// ---------------------------------------------------------------------------
// Region object_place_region: bank 0x00, 80 instruction(s) in 1 routine(s):
//   attached_object_place        0x23D7-0x245E  reconstructed
// ---------------------------------------------------------------------------
void func_23d7(gb_context* ctx) { object_place_region(ctx); }
static void object_place_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x23D7: L_23D7: {
        // LDH A,(0xFFE1)
        GBRT_COUNT_NATIVE(1);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFE1) : ctx->hram[0x61]);
        gb_tick(ctx, 1);
        ctx->pc = 0x23D9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23D9: L_23D9: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(1);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x23DB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23DB: L_23DB: {
        // RET Z
        GBRT_COUNT_NATIVE(1);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x23DC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23DC: L_23DC: {
        // LD A,(0xC495)
        GBRT_COUNT_NATIVE(1);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC495) : ctx->wram[0x0495]);
        gb_tick(ctx, 1);
        ctx->pc = 0x23DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23DF: L_23DF: {
        // LD L,A
        GBRT_COUNT_NATIVE(1);
        ctx->l = ctx->a;
        ctx->pc = 0x23E0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23E0: L_23E0: {
        // LD A,(0xC496)
        GBRT_COUNT_NATIVE(1);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC496) : ctx->wram[0x0496]);
        gb_tick(ctx, 1);
        ctx->pc = 0x23E3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23E3: L_23E3: {
        // LD H,A
        GBRT_COUNT_NATIVE(1);
        ctx->h = ctx->a;
        ctx->pc = 0x23E4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23E4: L_23E4: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(1);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x23E5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23E5: L_23E5: {
        // LD DE,0x6CB4
        GBRT_COUNT_NATIVE(1);
        ctx->de = 0x6CB4;
        ctx->pc = 0x23E8;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23E8: L_23E8: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(1);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x23E9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23E9: L_23E9: {
        // LD A,0x11
        GBRT_COUNT_NATIVE(1);
        ctx->a = 0x11;
        ctx->pc = 0x23EB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23EB: L_23EB: {
        // CALL 0x14D1
        GBRT_COUNT_NATIVE(1);
        gbrt_timed_call(ctx, 0x14D1, 0x23EE);
        return;
    }
    case 0x23EE: L_23EE: {
        // LD A,E
        GBRT_COUNT_NATIVE(1);
        ctx->a = ctx->e;
        ctx->pc = 0x23EF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23EF: L_23EF: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(1);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x23F1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23F1: L_23F1: {
        // LD C,A
        GBRT_COUNT_NATIVE(1);
        ctx->c = ctx->a;
        ctx->pc = 0x23F2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23F2: L_23F2: {
        // LD A,D
        GBRT_COUNT_NATIVE(1);
        ctx->a = ctx->d;
        ctx->pc = 0x23F3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23F3: L_23F3: {
        // ADD A,0x02
        GBRT_COUNT_NATIVE(1);
        gb_add8(ctx, 0x02);
        ctx->pc = 0x23F5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23F5: L_23F5: {
        // LD B,A
        GBRT_COUNT_NATIVE(1);
        ctx->b = ctx->a;
        ctx->pc = 0x23F6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23F6: L_23F6: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(1);
        ctx->a = 0x00;
        ctx->pc = 0x23F8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23F8: L_23F8: {
        // LDH (0xFFB2),A
        GBRT_COUNT_NATIVE(1);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFB2, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFB2, v);
            ctx->hram[0x32] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x23FA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23FA: L_23FA: {
        // LD A,(0xC48F)
        GBRT_COUNT_NATIVE(1);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC48F) : ctx->wram[0x048F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x23FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23FD: L_23FD: {
        // AND A
        GBRT_COUNT_NATIVE(1);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x23FE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23FE: L_23FE: {
        // JR Z,8
        GBRT_COUNT_NATIVE(1);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2408, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[1] && gb_rom_bank_of(ctx, 0x2408) == 0x00) goto L_2408;
            return;
        }
        gbrt_timed_jump(ctx, 0x2400, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2400: L_2400: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(1);
        ctx->a = 0x01;
        ctx->pc = 0x2402;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2402: L_2402: {
        // LDH (0xFFB2),A
        GBRT_COUNT_NATIVE(1);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFB2, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFB2, v);
            ctx->hram[0x32] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2404;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2404: L_2404: {
        // LD A,C
        GBRT_COUNT_NATIVE(1);
        ctx->a = ctx->c;
        ctx->pc = 0x2405;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2405: L_2405: {
        // CPL
        GBRT_COUNT_NATIVE(1);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x2406;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2406: L_2406: {
        // INC A
        GBRT_COUNT_NATIVE(1);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x2407;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2407: L_2407: {
        // LD C,A
        GBRT_COUNT_NATIVE(1);
        ctx->c = ctx->a;
        ctx->pc = 0x2408;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2408: L_2408: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(1);
        ctx->d = 0x00;
        ctx->pc = 0x240A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x240A: L_240A: {
        // BIT 7,B
        GBRT_COUNT_NATIVE(1);
        gb_bit(ctx, 7, ctx->b);
        ctx->pc = 0x240C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x240C: L_240C: {
        // JR Z,2
        GBRT_COUNT_NATIVE(1);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2410, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[1] && gb_rom_bank_of(ctx, 0x2410) == 0x00) goto L_2410;
            return;
        }
        gbrt_timed_jump(ctx, 0x240E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x240E: L_240E: {
        // LD D,0xFF
        GBRT_COUNT_NATIVE(1);
        ctx->d = 0xFF;
        ctx->pc = 0x2410;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2410: L_2410: {
        // LD E,0x00
        GBRT_COUNT_NATIVE(1);
        ctx->e = 0x00;
        ctx->pc = 0x2412;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2412: L_2412: {
        // BIT 7,C
        GBRT_COUNT_NATIVE(1);
        gb_bit(ctx, 7, ctx->c);
        ctx->pc = 0x2414;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2414: L_2414: {
        // JR Z,2
        GBRT_COUNT_NATIVE(1);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2418, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[1] && gb_rom_bank_of(ctx, 0x2418) == 0x00) goto L_2418;
            return;
        }
        gbrt_timed_jump(ctx, 0x2416, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2416: L_2416: {
        // LD E,0xFF
        GBRT_COUNT_NATIVE(1);
        ctx->e = 0xFF;
        ctx->pc = 0x2418;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2418: L_2418: {
        // LD A,(0xC0BA)
        GBRT_COUNT_NATIVE(1);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC0BA) : ctx->wram[0x00BA]);
        gb_tick(ctx, 1);
        ctx->pc = 0x241B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x241B: L_241B: {
        // LD L,A
        GBRT_COUNT_NATIVE(1);
        ctx->l = ctx->a;
        ctx->pc = 0x241C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x241C: L_241C: {
        // LD A,(0xC0BB)
        GBRT_COUNT_NATIVE(1);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC0BB) : ctx->wram[0x00BB]);
        gb_tick(ctx, 1);
        ctx->pc = 0x241F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x241F: L_241F: {
        // LD H,A
        GBRT_COUNT_NATIVE(1);
        ctx->h = ctx->a;
        ctx->pc = 0x2420;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2420: L_2420: {
        // LD A,(0xDE78)
        GBRT_COUNT_NATIVE(1);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDE78) : ctx->wram[(ctx->wram_bank << 12) | 0x0E78]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2423;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2423: L_2423: {
        // ADD A,L
        GBRT_COUNT_NATIVE(1);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x2424;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2424: L_2424: {
        // LDH (0xFFAA),A
        GBRT_COUNT_NATIVE(1);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFAA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFAA, v);
            ctx->hram[0x2A] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2426;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2426: L_2426: {
        // LD A,H
        GBRT_COUNT_NATIVE(1);
        ctx->a = ctx->h;
        ctx->pc = 0x2427;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2427: L_2427: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(1);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x2429;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2429: L_2429: {
        // LDH (0xFFAB),A
        GBRT_COUNT_NATIVE(1);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFAB, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFAB, v);
            ctx->hram[0x2B] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x242B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x242B: L_242B: {
        // LD A,(0xC0B8)
        GBRT_COUNT_NATIVE(1);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC0B8) : ctx->wram[0x00B8]);
        gb_tick(ctx, 1);
        ctx->pc = 0x242E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x242E: L_242E: {
        // LD L,A
        GBRT_COUNT_NATIVE(1);
        ctx->l = ctx->a;
        ctx->pc = 0x242F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x242F: L_242F: {
        // LD A,(0xC0B9)
        GBRT_COUNT_NATIVE(1);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC0B9) : ctx->wram[0x00B9]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2432;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2432: L_2432: {
        // LD H,A
        GBRT_COUNT_NATIVE(1);
        ctx->h = ctx->a;
        ctx->pc = 0x2433;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2433: L_2433: {
        // LD A,(0xDE79)
        GBRT_COUNT_NATIVE(1);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDE79) : ctx->wram[(ctx->wram_bank << 12) | 0x0E79]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2436;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2436: L_2436: {
        // ADD A,L
        GBRT_COUNT_NATIVE(1);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x2437;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2437: L_2437: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(1);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFAC, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFAC, v);
            ctx->hram[0x2C] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2439;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2439: L_2439: {
        // LD A,H
        GBRT_COUNT_NATIVE(1);
        ctx->a = ctx->h;
        ctx->pc = 0x243A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x243A: L_243A: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(1);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x243C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x243C: L_243C: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(1);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFAD, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFAD, v);
            ctx->hram[0x2D] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x243E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x243E: L_243E: {
        // LDH A,(0xFFE1)
        GBRT_COUNT_NATIVE(1);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFE1) : ctx->hram[0x61]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2440;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2440: L_2440: {
        // SWAP A
        GBRT_COUNT_NATIVE(1);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x2442;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2442: L_2442: {
        // ADD A,0x42
        GBRT_COUNT_NATIVE(1);
        gb_add8(ctx, 0x42);
        ctx->pc = 0x2444;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2444: L_2444: {
        // LD L,A
        GBRT_COUNT_NATIVE(1);
        ctx->l = ctx->a;
        ctx->pc = 0x2445;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2445: L_2445: {
        // LD H,0xDD
        GBRT_COUNT_NATIVE(1);
        ctx->h = 0xDD;
        ctx->pc = 0x2447;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2447: L_2447: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(1);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFAA) : ctx->hram[0x2A]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2449;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2449: L_2449: {
        // ADD A,B
        GBRT_COUNT_NATIVE(1);
        gb_add8(ctx, ctx->b);
        ctx->pc = 0x244A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x244A: L_244A: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(1);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x244B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x244B: L_244B: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(1);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFAB) : ctx->hram[0x2B]);
        gb_tick(ctx, 1);
        ctx->pc = 0x244D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x244D: L_244D: {
        // ADC A,D
        GBRT_COUNT_NATIVE(1);
        gb_adc8(ctx, ctx->d);
        ctx->pc = 0x244E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x244E: L_244E: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(1);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x244F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x244F: L_244F: {
        // LDH A,(0xFFAC)
        GBRT_COUNT_NATIVE(1);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFAC) : ctx->hram[0x2C]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2451;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2451: L_2451: {
        // ADD A,C
        GBRT_COUNT_NATIVE(1);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x2452;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2452: L_2452: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(1);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x2453;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2453: L_2453: {
        // LDH A,(0xFFAD)
        GBRT_COUNT_NATIVE(1);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFAD) : ctx->hram[0x2D]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2455;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2455: L_2455: {
        // ADC A,E
        GBRT_COUNT_NATIVE(1);
        gb_adc8(ctx, ctx->e);
        ctx->pc = 0x2456;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2456: L_2456: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(1);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x2457;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2457: L_2457: {
        // LD A,L
        GBRT_COUNT_NATIVE(1);
        ctx->a = ctx->l;
        ctx->pc = 0x2458;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2458: L_2458: {
        // ADD A,0x03
        GBRT_COUNT_NATIVE(1);
        gb_add8(ctx, 0x03);
        ctx->pc = 0x245A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x245A: L_245A: {
        // LD L,A
        GBRT_COUNT_NATIVE(1);
        ctx->l = ctx->a;
        ctx->pc = 0x245B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x245B: L_245B: {
        // LDH A,(0xFFB2)
        GBRT_COUNT_NATIVE(1);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFB2) : ctx->hram[0x32]);
        gb_tick(ctx, 1);
        ctx->pc = 0x245D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x245D: L_245D: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(1);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x245E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x245E: L_245E: {
        // RET
        GBRT_COUNT_NATIVE(1);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_2408(gb_context* ctx) { object_place_region(ctx); }
void func_2410(gb_context* ctx) { object_place_region(ctx); }
void func_2418(gb_context* ctx) { object_place_region(ctx); }

// ---------------------------------------------------------------------------
// Region actor_frame_call_region: bank 0x00, 10 instruction(s) in 1 routine(s):
//   actor_frame_update           0x27C5-0x27DA  exact
// ---------------------------------------------------------------------------
void func_27c5(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x27C5: L_27C5: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(2);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x27C7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x27C7: L_27C7: {
        // PUSH AF
        GBRT_COUNT_NATIVE(2);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x27C8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x27C8: L_27C8: {
        // CALL 0x19FA
        GBRT_COUNT_NATIVE(2);
        gbrt_timed_call(ctx, 0x19FA, 0x27CB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[47] && gb_rom_bank_of(ctx, 0x19FA) == 0x00) return func_19fa(ctx);
        return;
    }
    case 0x27CB: L_27CB: {
        // CALL 0x155C
        GBRT_COUNT_NATIVE(2);
        gbrt_timed_call(ctx, 0x155C, 0x27CE);
        return;
    }
    case 0x27CE: L_27CE: {
        // CALL 0x178F
        GBRT_COUNT_NATIVE(2);
        gbrt_timed_call(ctx, 0x178F, 0x27D1);
        return;
    }
    case 0x27D1: L_27D1: {
        // CALL 0x1A0B
        GBRT_COUNT_NATIVE(2);
        gbrt_timed_call(ctx, 0x1A0B, 0x27D4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[47] && gb_rom_bank_of(ctx, 0x1A0B) == 0x00) return func_1a0b(ctx);
        return;
    }
    case 0x27D4: L_27D4: {
        // POP AF
        GBRT_COUNT_NATIVE(2);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x27D5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x27D5: L_27D5: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(2);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x27D7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x27D7: L_27D7: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(2);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x27DA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x27DA) != 0x00) return;
        [[fallthrough]];
    }
    case 0x27DA: L_27DA: {
        // RET
        GBRT_COUNT_NATIVE(2);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region banked_byte_read_region: bank 0x00, 10 instruction(s) in 1 routine(s):
//   banked_byte_read             0x1AEC-0x1AFD  exact
// ---------------------------------------------------------------------------
void func_1aec(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x1AEC: L_1AEC: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(3);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1AEE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1AEE: L_1AEE: {
        // PUSH AF
        GBRT_COUNT_NATIVE(3);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1AEF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1AEF: L_1AEF: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(3);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFBA) : ctx->hram[0x3A]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1AF1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1AF1: L_1AF1: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(3);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1AF3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1AF3: L_1AF3: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(3);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1AF6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1AF6) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1AF6: L_1AF6: {
        // LD E,(HL)
        GBRT_COUNT_NATIVE(3);
        gb_tick(ctx, 7);
        ctx->e = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x1AF7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1AF7: L_1AF7: {
        // POP AF
        GBRT_COUNT_NATIVE(3);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x1AF8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1AF8: L_1AF8: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(3);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1AFA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1AFA: L_1AFA: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(3);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1AFD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1AFD) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1AFD: L_1AFD: {
        // RET
        GBRT_COUNT_NATIVE(3);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region farcall_return_region: bank 0x00, 4 instruction(s) in 1 routine(s):
//   far_call_return              0x146D-0x1473  exact
// ---------------------------------------------------------------------------
void func_146d(gb_context* ctx) { farcall_return_region(ctx); }
static void farcall_return_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x146D: L_146D: {
        // POP AF
        GBRT_COUNT_NATIVE(4);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x146E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x146E: L_146E: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(4);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1470;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1470: L_1470: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(4);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1473;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1473) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1473: L_1473: {
        // RET
        GBRT_COUNT_NATIVE(4);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_146e(gb_context* ctx) { farcall_return_region(ctx); }

// ---------------------------------------------------------------------------
// Region func_1496: bank 0x00, 1 instruction(s) in 1 routine(s):
//   computed_call                0x1496-0x1496  exact
// ---------------------------------------------------------------------------
void func_1496(gb_context* ctx) {
    // JP (HL)
    GBRT_COUNT_NATIVE(5);
    gbrt_timed_jump(ctx, ctx->hl, 4);
}

// ---------------------------------------------------------------------------
// Region vblank_wait_region: bank 0x00, 11 instruction(s) in 2 routine(s):
//   random_byte                  0x1497-0x14A0  exact
//   frame_wait                   0x14A1-0x14A9  exact
// ---------------------------------------------------------------------------
void func_1497(gb_context* ctx) { vblank_wait_region(ctx); }
static void vblank_wait_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x1497: L_1497: {
        // PUSH HL
        GBRT_COUNT_NATIVE(6);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x1498;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1498: L_1498: {
        // RST 08H
        GBRT_COUNT_NATIVE(6);
        gbrt_timed_rst(ctx, 0x0008, 0x1499);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[78]) return rst_08(ctx);
        return;
    }
    case 0x149C: L_149C: {
        // LD A,(0xC2E6)
        GBRT_COUNT_NATIVE(6);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC2E6) : ctx->wram[0x02E6]);
        gb_tick(ctx, 1);
        ctx->pc = 0x149F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x149F: L_149F: {
        // POP HL
        GBRT_COUNT_NATIVE(6);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x14A0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14A0: L_14A0: {
        // RET
        GBRT_COUNT_NATIVE(6);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x14A1: L_14A1: {
        // XOR A
        GBRT_COUNT_NATIVE(7);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x14A2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14A2: L_14A2: {
        // LDH (0xFF8C),A
        GBRT_COUNT_NATIVE(7);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8C, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8C, v);
            ctx->hram[0x0C] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x14A4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14A4: L_14A4: {
        // LDH A,(0xFF8C)
        GBRT_COUNT_NATIVE(7);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8C) : ctx->hram[0x0C]);
        gb_tick(ctx, 1);
        ctx->pc = 0x14A6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14A6: L_14A6: {
        // AND A
        GBRT_COUNT_NATIVE(7);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x14A7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14A7: L_14A7: {
        // JR Z,-5
        GBRT_COUNT_NATIVE(7);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x14A4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[7] && gb_rom_bank_of(ctx, 0x14A4) == 0x00) goto L_14A4;
            return;
        }
        gbrt_timed_jump(ctx, 0x14A9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14A9: L_14A9: {
        // RET
        GBRT_COUNT_NATIVE(7);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_149c(gb_context* ctx) { vblank_wait_region(ctx); }
void func_14a1(gb_context* ctx) { vblank_wait_region(ctx); }
void func_14a4(gb_context* ctx) { vblank_wait_region(ctx); }

// ---------------------------------------------------------------------------
// Region joypad_stat_region: bank 0x00, 51 instruction(s) in 2 routine(s):
//   stat_handler_install         0x0B1F-0x0B2E  exact
//   joypad_read                  0x0B3B-0x0B6E  exact
// ---------------------------------------------------------------------------
void func_0b1f(gb_context* ctx) { joypad_stat_region(ctx); }
static void joypad_stat_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x0B1F: L_0B1F: {
        // DI
        GBRT_COUNT_NATIVE(8);
        ctx->ime = 0;
        ctx->ei_pending = 0;
        ctx->pc = 0x0B20;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B20: L_0B20: {
        // LD A,0xC3
        GBRT_COUNT_NATIVE(8);
        ctx->a = 0xC3;
        ctx->pc = 0x0B22;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B22: L_0B22: {
        // LD (0xC2D4),A
        GBRT_COUNT_NATIVE(8);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2D4, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2D4, v);
            ctx->wram[0x02D4] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0B25;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B25: L_0B25: {
        // LD A,L
        GBRT_COUNT_NATIVE(8);
        ctx->a = ctx->l;
        ctx->pc = 0x0B26;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B26: L_0B26: {
        // LD (0xC2D5),A
        GBRT_COUNT_NATIVE(8);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2D5, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2D5, v);
            ctx->wram[0x02D5] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0B29;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B29: L_0B29: {
        // LD A,H
        GBRT_COUNT_NATIVE(8);
        ctx->a = ctx->h;
        ctx->pc = 0x0B2A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B2A: L_0B2A: {
        // LD (0xC2D6),A
        GBRT_COUNT_NATIVE(8);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2D6, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2D6, v);
            ctx->wram[0x02D6] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0B2D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B2D: L_0B2D: {
        // EI
        GBRT_COUNT_NATIVE(8);
        ctx->ei_pending = 1;
        ctx->pc = 0x0B2E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B2E: L_0B2E: {
        // RET
        GBRT_COUNT_NATIVE(8);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x0B3B: L_0B3B: {
        // PUSH BC
        GBRT_COUNT_NATIVE(9);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x0B3C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B3C: L_0B3C: {
        // LD C,0x00
        GBRT_COUNT_NATIVE(9);
        ctx->c = 0x00;
        ctx->pc = 0x0B3E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B3E: L_0B3E: {
        // LD A,0x20
        GBRT_COUNT_NATIVE(9);
        ctx->a = 0x20;
        ctx->pc = 0x0B40;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B40: L_0B40: {
        // LD (C),A
        GBRT_COUNT_NATIVE(9);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0B41;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B41: L_0B41: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(9);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B42;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B42: L_0B42: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(9);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B43;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B43: L_0B43: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(9);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B44;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B44: L_0B44: {
        // LD B,A
        GBRT_COUNT_NATIVE(9);
        ctx->b = ctx->a;
        ctx->pc = 0x0B45;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B45: L_0B45: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(9);
        ctx->a = 0x10;
        ctx->pc = 0x0B47;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B47: L_0B47: {
        // LD (C),A
        GBRT_COUNT_NATIVE(9);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0B48;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B48: L_0B48: {
        // LD A,B
        GBRT_COUNT_NATIVE(9);
        ctx->a = ctx->b;
        ctx->pc = 0x0B49;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B49: L_0B49: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(9);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x0B4B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B4B: L_0B4B: {
        // SWAP A
        GBRT_COUNT_NATIVE(9);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x0B4D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B4D: L_0B4D: {
        // LD B,A
        GBRT_COUNT_NATIVE(9);
        ctx->b = ctx->a;
        ctx->pc = 0x0B4E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B4E: L_0B4E: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(9);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B4F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B4F: L_0B4F: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(9);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B50;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B50: L_0B50: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(9);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B51;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B51: L_0B51: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(9);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B52;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B52: L_0B52: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(9);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B53;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B53: L_0B53: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(9);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B54;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B54: L_0B54: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(9);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B55;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B55: L_0B55: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(9);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B56;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B56: L_0B56: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(9);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B57;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B57: L_0B57: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(9);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B58;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B58: L_0B58: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(9);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B59;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B59: L_0B59: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(9);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B5A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B5A: L_0B5A: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(9);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B5B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B5B: L_0B5B: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(9);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B5C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B5C: L_0B5C: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(9);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x0B5E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B5E: L_0B5E: {
        // OR B
        GBRT_COUNT_NATIVE(9);
        gb_or8(ctx, ctx->b);
        ctx->pc = 0x0B5F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B5F: L_0B5F: {
        // CPL
        GBRT_COUNT_NATIVE(9);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x0B60;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B60: L_0B60: {
        // LD B,A
        GBRT_COUNT_NATIVE(9);
        ctx->b = ctx->a;
        ctx->pc = 0x0B61;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B61: L_0B61: {
        // LD A,0x30
        GBRT_COUNT_NATIVE(9);
        ctx->a = 0x30;
        ctx->pc = 0x0B63;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B63: L_0B63: {
        // LD (C),A
        GBRT_COUNT_NATIVE(9);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0B64;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B64: L_0B64: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(9);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8A) : ctx->hram[0x0A]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0B66;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B66: L_0B66: {
        // XOR B
        GBRT_COUNT_NATIVE(9);
        gb_xor8(ctx, ctx->b);
        ctx->pc = 0x0B67;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B67: L_0B67: {
        // AND B
        GBRT_COUNT_NATIVE(9);
        gb_and8(ctx, ctx->b);
        ctx->pc = 0x0B68;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B68: L_0B68: {
        // LDH (0xFF8B),A
        GBRT_COUNT_NATIVE(9);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8B, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8B, v);
            ctx->hram[0x0B] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0B6A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B6A: L_0B6A: {
        // LD A,B
        GBRT_COUNT_NATIVE(9);
        ctx->a = ctx->b;
        ctx->pc = 0x0B6B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B6B: L_0B6B: {
        // LDH (0xFF8A),A
        GBRT_COUNT_NATIVE(9);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8A, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8A, v);
            ctx->hram[0x0A] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0B6D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B6D: L_0B6D: {
        // POP BC
        GBRT_COUNT_NATIVE(9);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x0B6E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B6E: L_0B6E: {
        // RET
        GBRT_COUNT_NATIVE(9);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_0b3b(gb_context* ctx) { joypad_stat_region(ctx); }

// ---------------------------------------------------------------------------
// Region stat_disable_region: bank 0x00, 5 instruction(s) in 1 routine(s):
//   stat_handler_off             0x0B2F-0x0B36  exact
// ---------------------------------------------------------------------------
void func_0b2f(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x0B2F: L_0B2F: {
        // DI
        GBRT_COUNT_NATIVE(10);
        ctx->ime = 0;
        ctx->ei_pending = 0;
        ctx->pc = 0x0B30;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B30: L_0B30: {
        // LD A,0xD9
        GBRT_COUNT_NATIVE(10);
        ctx->a = 0xD9;
        ctx->pc = 0x0B32;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B32: L_0B32: {
        // LD (0xC2D4),A
        GBRT_COUNT_NATIVE(10);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2D4, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2D4, v);
            ctx->wram[0x02D4] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0B35;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B35: L_0B35: {
        // EI
        GBRT_COUNT_NATIVE(10);
        ctx->ei_pending = 1;
        ctx->pc = 0x0B36;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B36: L_0B36: {
        // RET
        GBRT_COUNT_NATIVE(10);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region jump_de_region: bank 0x00, 2 instruction(s) in 1 routine(s):
//   jump_de                      0x0B37-0x0B38  exact
// ---------------------------------------------------------------------------
void func_0b37(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x0B37: L_0B37: {
        // PUSH DE
        GBRT_COUNT_NATIVE(11);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x0B38;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B38: L_0B38: {
        // RET
        GBRT_COUNT_NATIVE(11);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region jump_bc_region: bank 0x00, 2 instruction(s) in 1 routine(s):
//   jump_bc                      0x0B39-0x0B3A  exact
// ---------------------------------------------------------------------------
void func_0b39(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x0B39: L_0B39: {
        // PUSH BC
        GBRT_COUNT_NATIVE(12);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x0B3A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B3A: L_0B3A: {
        // RET
        GBRT_COUNT_NATIVE(12);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region lcd_on_region: bank 0x00, 11 instruction(s) in 1 routine(s):
//   lcd_on                       0x0B87-0x0B97  exact
// ---------------------------------------------------------------------------
void func_0b87(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x0B87: L_0B87: {
        // PUSH AF
        GBRT_COUNT_NATIVE(13);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x0B88;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B88: L_0B88: {
        // DI
        GBRT_COUNT_NATIVE(13);
        ctx->ime = 0;
        ctx->ei_pending = 0;
        ctx->pc = 0x0B89;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B89: L_0B89: {
        // LDH A,(0xFF90)
        GBRT_COUNT_NATIVE(13);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF90) : ctx->hram[0x10]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0B8B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B8B: L_0B8B: {
        // OR 0x80
        GBRT_COUNT_NATIVE(13);
        gb_or8(ctx, 0x80);
        ctx->pc = 0x0B8D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B8D: L_0B8D: {
        // LDH (0xFF40),A
        GBRT_COUNT_NATIVE(13);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF40, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0B8F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B8F: L_0B8F: {
        // LDH (0xFF90),A
        GBRT_COUNT_NATIVE(13);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF90, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF90, v);
            ctx->hram[0x10] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0B91;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B91: L_0B91: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(13);
        ctx->a = 0x01;
        ctx->pc = 0x0B93;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B93: L_0B93: {
        // LDH (0xFF8D),A
        GBRT_COUNT_NATIVE(13);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8D, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8D, v);
            ctx->hram[0x0D] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0B95;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B95: L_0B95: {
        // POP AF
        GBRT_COUNT_NATIVE(13);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x0B96;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B96: L_0B96: {
        // EI
        GBRT_COUNT_NATIVE(13);
        ctx->ei_pending = 1;
        ctx->pc = 0x0B97;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B97: L_0B97: {
        // RET
        GBRT_COUNT_NATIVE(13);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region lcd_control_region: bank 0x00, 29 instruction(s) in 1 routine(s):
//   lcd_off                      0x0B98-0x0BCE  reconstructed
// ---------------------------------------------------------------------------
void func_0b98(gb_context* ctx) { lcd_control_region(ctx); }
static void lcd_control_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x0B98: L_0B98: {
        // PUSH AF
        GBRT_COUNT_NATIVE(14);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x0B99;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B99: L_0B99: {
        // DI
        GBRT_COUNT_NATIVE(14);
        ctx->ime = 0;
        ctx->ei_pending = 0;
        ctx->pc = 0x0B9A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B9A: L_0B9A: {
        // LDH A,(0xFF40)
        GBRT_COUNT_NATIVE(14);
        gb_tick(ctx, 11);
        ctx->a = ((gbrt_benchmark_fast_tick_enabled == 1 && !ctx->oam_dma_active) ? ctx->io[0x40] : gb_read8(ctx, 0xFF40));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B9C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B9C: L_0B9C: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(14);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x0B9E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B9E: L_0B9E: {
        // JR Z,31
        GBRT_COUNT_NATIVE(14);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0BBF, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[14] && gb_rom_bank_of(ctx, 0x0BBF) == 0x00) goto L_0BBF;
            return;
        }
        gbrt_timed_jump(ctx, 0x0BA0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BA0: L_0BA0: {
        // LD A,(0xFFFF)
        GBRT_COUNT_NATIVE(14);
        gb_tick(ctx, 15);
        ctx->a = gb_read8(ctx, 0xFFFF);
        gb_tick(ctx, 1);
        ctx->pc = 0x0BA3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BA3: L_0BA3: {
        // LDH (0xFF8E),A
        GBRT_COUNT_NATIVE(14);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8E, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8E, v);
            ctx->hram[0x0E] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0BA5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BA5: L_0BA5: {
        // RES 0,A
        GBRT_COUNT_NATIVE(14);
        ctx->a &= static_cast<u8>(~0x01);
        ctx->pc = 0x0BA7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BA7: L_0BA7: {
        // LDH (0xFFFF),A
        GBRT_COUNT_NATIVE(14);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFFFF, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0BA9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BA9: L_0BA9: {
        // LDH A,(0xFF44)
        GBRT_COUNT_NATIVE(14);
        gb_tick(ctx, 11);
        ctx->a = ((gbrt_benchmark_fast_tick_enabled == 1 && !ctx->oam_dma_active) ? ctx->io[0x44] : gb_read8(ctx, 0xFF44));
        gb_tick(ctx, 1);
        ctx->pc = 0x0BAB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BAB: L_0BAB: {
        // CP 0x91
        GBRT_COUNT_NATIVE(14);
        gb_cp8(ctx, 0x91);
        ctx->pc = 0x0BAD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BAD: L_0BAD: {
        // JR NZ,-6
        GBRT_COUNT_NATIVE(14);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0BA9, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[14] && gb_rom_bank_of(ctx, 0x0BA9) == 0x00) goto L_0BA9;
            return;
        }
        gbrt_timed_jump(ctx, 0x0BAF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BAF: L_0BAF: {
        // LDH A,(0xFF90)
        GBRT_COUNT_NATIVE(14);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF90) : ctx->hram[0x10]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0BB1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BB1: L_0BB1: {
        // AND 0x7F
        GBRT_COUNT_NATIVE(14);
        gb_and8(ctx, 0x7F);
        ctx->pc = 0x0BB3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BB3: L_0BB3: {
        // LDH (0xFF40),A
        GBRT_COUNT_NATIVE(14);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF40, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0BB5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BB5: L_0BB5: {
        // LDH (0xFF90),A
        GBRT_COUNT_NATIVE(14);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF90, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF90, v);
            ctx->hram[0x10] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0BB7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BB7: L_0BB7: {
        // LDH A,(0xFF8E)
        GBRT_COUNT_NATIVE(14);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8E) : ctx->hram[0x0E]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0BB9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BB9: L_0BB9: {
        // LDH (0xFFFF),A
        GBRT_COUNT_NATIVE(14);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFFFF, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0BBB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BBB: L_0BBB: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(14);
        ctx->a = 0x00;
        ctx->pc = 0x0BBD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BBD: L_0BBD: {
        // LDH (0xFF8D),A
        GBRT_COUNT_NATIVE(14);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8D, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8D, v);
            ctx->hram[0x0D] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0BBF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BBF: L_0BBF: {
        // LD HL,0x8000
        GBRT_COUNT_NATIVE(14);
        ctx->hl = 0x8000;
        ctx->pc = 0x0BC2;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BC2: L_0BC2: {
        // LD DE,0x8001
        GBRT_COUNT_NATIVE(14);
        ctx->de = 0x8001;
        ctx->pc = 0x0BC5;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BC5: L_0BC5: {
        // LD BC,0x1FFF
        GBRT_COUNT_NATIVE(14);
        ctx->bc = 0x1FFF;
        ctx->pc = 0x0BC8;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BC8: L_0BC8: {
        // LD A,0xAA
        GBRT_COUNT_NATIVE(14);
        ctx->a = 0xAA;
        ctx->pc = 0x0BCA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BCA: L_0BCA: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(14);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0BCB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BCB: L_0BCB: {
        // RST 00H
        GBRT_COUNT_NATIVE(14);
        gbrt_timed_rst(ctx, 0x0000, 0x0BCC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[90]) return rst_00(ctx);
        return;
    }
    case 0x0BCC: L_0BCC: {
        // EI
        GBRT_COUNT_NATIVE(14);
        ctx->ei_pending = 1;
        ctx->pc = 0x0BCD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BCD: L_0BCD: {
        // POP AF
        GBRT_COUNT_NATIVE(14);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x0BCE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BCE: L_0BCE: {
        // RET
        GBRT_COUNT_NATIVE(14);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_0ba9(gb_context* ctx) { lcd_control_region(ctx); }
void func_0bbf(gb_context* ctx) { lcd_control_region(ctx); }

// ---------------------------------------------------------------------------
// Region map_buffer_setup_region: bank 0x00, 51 instruction(s) in 2 routine(s):
//   map_buffer_fill              0x1C81-0x1CB4  reconstructed
//   scene_record_load            0x1CB5-0x1CE4  reconstructed
// ---------------------------------------------------------------------------
void func_1c81(gb_context* ctx) { map_buffer_setup_region(ctx); }
static void map_buffer_setup_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x1C81: L_1C81: {
        // LD HL,0xD4DD
        GBRT_COUNT_NATIVE(15);
        ctx->hl = 0xD4DD;
        ctx->pc = 0x1C84;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C84: L_1C84: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(15);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFE8) : ctx->hram[0x68]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1C86;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C86: L_1C86: {
        // CP 0x19
        GBRT_COUNT_NATIVE(15);
        gb_cp8(ctx, 0x19);
        ctx->pc = 0x1C88;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C88: L_1C88: {
        // JR Z,15
        GBRT_COUNT_NATIVE(15);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1C99, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[15] && gb_rom_bank_of(ctx, 0x1C99) == 0x00) goto L_1C99;
            return;
        }
        gbrt_timed_jump(ctx, 0x1C8A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C8A: L_1C8A: {
        // CP 0x1A
        GBRT_COUNT_NATIVE(15);
        gb_cp8(ctx, 0x1A);
        ctx->pc = 0x1C8C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C8C: L_1C8C: {
        // JR Z,11
        GBRT_COUNT_NATIVE(15);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1C99, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[15] && gb_rom_bank_of(ctx, 0x1C99) == 0x00) goto L_1C99;
            return;
        }
        gbrt_timed_jump(ctx, 0x1C8E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C8E: L_1C8E: {
        // CP 0x1B
        GBRT_COUNT_NATIVE(15);
        gb_cp8(ctx, 0x1B);
        ctx->pc = 0x1C90;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C90: L_1C90: {
        // JR Z,7
        GBRT_COUNT_NATIVE(15);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1C99, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[15] && gb_rom_bank_of(ctx, 0x1C99) == 0x00) goto L_1C99;
            return;
        }
        gbrt_timed_jump(ctx, 0x1C92, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C92: L_1C92: {
        // CP 0x1C
        GBRT_COUNT_NATIVE(15);
        gb_cp8(ctx, 0x1C);
        ctx->pc = 0x1C94;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C94: L_1C94: {
        // JR Z,3
        GBRT_COUNT_NATIVE(15);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1C99, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[15] && gb_rom_bank_of(ctx, 0x1C99) == 0x00) goto L_1C99;
            return;
        }
        gbrt_timed_jump(ctx, 0x1C96, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C96: L_1C96: {
        // LD HL,0xD7FD
        GBRT_COUNT_NATIVE(15);
        ctx->hl = 0xD7FD;
        ctx->pc = 0x1C99;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C99: L_1C99: {
        // LD A,L
        GBRT_COUNT_NATIVE(15);
        ctx->a = ctx->l;
        ctx->pc = 0x1C9A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C9A: L_1C9A: {
        // SUB E
        GBRT_COUNT_NATIVE(15);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x1C9B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C9B: L_1C9B: {
        // LD C,A
        GBRT_COUNT_NATIVE(15);
        ctx->c = ctx->a;
        ctx->pc = 0x1C9C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C9C: L_1C9C: {
        // LD A,H
        GBRT_COUNT_NATIVE(15);
        ctx->a = ctx->h;
        ctx->pc = 0x1C9D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C9D: L_1C9D: {
        // SBC A,D
        GBRT_COUNT_NATIVE(15);
        gb_sbc8(ctx, ctx->d);
        ctx->pc = 0x1C9E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C9E: L_1C9E: {
        // LD B,A
        GBRT_COUNT_NATIVE(15);
        ctx->b = ctx->a;
        ctx->pc = 0x1C9F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C9F: L_1C9F: {
        // LD H,D
        GBRT_COUNT_NATIVE(15);
        ctx->h = ctx->d;
        ctx->pc = 0x1CA0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CA0: L_1CA0: {
        // LD L,E
        GBRT_COUNT_NATIVE(15);
        ctx->l = ctx->e;
        ctx->pc = 0x1CA1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CA1: L_1CA1: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(15);
        ctx->a = 0xFF;
        ctx->pc = 0x1CA3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CA3: L_1CA3: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(15);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x1CA4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CA4: L_1CA4: {
        // DEC BC
        GBRT_COUNT_NATIVE(15);
        gbrt_timed_dec16(ctx, &ctx->bc);
        ctx->pc = 0x1CA5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CA5: L_1CA5: {
        // LD A,B
        GBRT_COUNT_NATIVE(15);
        ctx->a = ctx->b;
        ctx->pc = 0x1CA6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CA6: L_1CA6: {
        // OR C
        GBRT_COUNT_NATIVE(15);
        gb_or8(ctx, ctx->c);
        ctx->pc = 0x1CA7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CA7: L_1CA7: {
        // JR NZ,-8
        GBRT_COUNT_NATIVE(15);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1CA1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[15] && gb_rom_bank_of(ctx, 0x1CA1) == 0x00) goto L_1CA1;
            return;
        }
        gbrt_timed_jump(ctx, 0x1CA9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CA9: L_1CA9: {
        // LD HL,0xC76D
        GBRT_COUNT_NATIVE(15);
        ctx->hl = 0xC76D;
        ctx->pc = 0x1CAC;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CAC: L_1CAC: {
        // LD B,0xC8
        GBRT_COUNT_NATIVE(15);
        ctx->b = 0xC8;
        ctx->pc = 0x1CAE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CAE: L_1CAE: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(15);
        ctx->a = 0xFF;
        ctx->pc = 0x1CB0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CB0: L_1CB0: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(15);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x1CB1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CB1: L_1CB1: {
        // DEC B
        GBRT_COUNT_NATIVE(15);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x1CB2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CB2: L_1CB2: {
        // JR NZ,-4
        GBRT_COUNT_NATIVE(15);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1CB0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[15] && gb_rom_bank_of(ctx, 0x1CB0) == 0x00) goto L_1CB0;
            return;
        }
        gbrt_timed_jump(ctx, 0x1CB4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CB4: L_1CB4: {
        // RET
        GBRT_COUNT_NATIVE(15);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x1CB5: L_1CB5: {
        // RST 08H
        GBRT_COUNT_NATIVE(16);
        gbrt_timed_rst(ctx, 0x0008, 0x1CB6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[78]) return rst_08(ctx);
        return;
    }
    case 0x1CB9: L_1CB9: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(16);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1CBB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CBB: L_1CBB: {
        // PUSH AF
        GBRT_COUNT_NATIVE(16);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1CBC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CBC: L_1CBC: {
        // LD A,0x06
        GBRT_COUNT_NATIVE(16);
        ctx->a = 0x06;
        ctx->pc = 0x1CBE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CBE: L_1CBE: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(16);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1CC0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CC0: L_1CC0: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(16);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1CC3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1CC3) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1CC3: L_1CC3: {
        // CALL 0x1CF2
        GBRT_COUNT_NATIVE(16);
        gbrt_timed_call(ctx, 0x1CF2, 0x1CC6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[67] && gb_rom_bank_of(ctx, 0x1CF2) == 0x00) return func_1cf2(ctx);
        return;
    }
    case 0x1CC6: L_1CC6: {
        // POP AF
        GBRT_COUNT_NATIVE(16);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x1CC7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CC7: L_1CC7: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(16);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1CC9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CC9: L_1CC9: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(16);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1CCC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1CCC) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1CCC: L_1CCC: {
        // LD A,(0xDFD8)
        GBRT_COUNT_NATIVE(16);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDFD8) : ctx->wram[(ctx->wram_bank << 12) | 0x0FD8]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1CCF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CCF: L_1CCF: {
        // LD (0xDFE0),A
        GBRT_COUNT_NATIVE(16);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFE0, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFE0, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FE0] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1CD2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CD2: L_1CD2: {
        // LD A,(0xDFD9)
        GBRT_COUNT_NATIVE(16);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDFD9) : ctx->wram[(ctx->wram_bank << 12) | 0x0FD9]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1CD5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CD5: L_1CD5: {
        // LD (0xDFE1),A
        GBRT_COUNT_NATIVE(16);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFE1, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFE1, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FE1] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1CD8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CD8: L_1CD8: {
        // LD A,(0xDFDA)
        GBRT_COUNT_NATIVE(16);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDFDA) : ctx->wram[(ctx->wram_bank << 12) | 0x0FDA]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1CDB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CDB: L_1CDB: {
        // LD (0xDFE2),A
        GBRT_COUNT_NATIVE(16);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFE2, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFE2, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FE2] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1CDE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CDE: L_1CDE: {
        // LD A,(0xDFDB)
        GBRT_COUNT_NATIVE(16);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDFDB) : ctx->wram[(ctx->wram_bank << 12) | 0x0FDB]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1CE1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CE1: L_1CE1: {
        // LD (0xDFE3),A
        GBRT_COUNT_NATIVE(16);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFE3, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFE3, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FE3] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1CE4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CE4: L_1CE4: {
        // RET
        GBRT_COUNT_NATIVE(16);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_1c99(gb_context* ctx) { map_buffer_setup_region(ctx); }
void func_1ca1(gb_context* ctx) { map_buffer_setup_region(ctx); }
void func_1cb0(gb_context* ctx) { map_buffer_setup_region(ctx); }
void func_1cb5(gb_context* ctx) { map_buffer_setup_region(ctx); }

// ---------------------------------------------------------------------------
// Region metasprite_setup_region: bank 0x00, 79 instruction(s) in 2 routine(s):
//   store_oam_pointer            0x1BC3-0x1BC9  exact
//   metasprite_setup             0x1BCA-0x1C2E  reconstructed
// ---------------------------------------------------------------------------
void func_1bc3(gb_context* ctx) { metasprite_setup_region(ctx); }
static void metasprite_setup_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x1BC3: L_1BC3: {
        // LD A,L
        GBRT_COUNT_NATIVE(17);
        ctx->a = ctx->l;
        ctx->pc = 0x1BC4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BC4: L_1BC4: {
        // LDH (0xFFB0),A
        GBRT_COUNT_NATIVE(17);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFB0, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFB0, v);
            ctx->hram[0x30] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1BC6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BC6: L_1BC6: {
        // LD A,H
        GBRT_COUNT_NATIVE(17);
        ctx->a = ctx->h;
        ctx->pc = 0x1BC7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BC7: L_1BC7: {
        // LDH (0xFFB1),A
        GBRT_COUNT_NATIVE(17);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFB1, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFB1, v);
            ctx->hram[0x31] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1BC9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BC9: L_1BC9: {
        // RET
        GBRT_COUNT_NATIVE(17);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x1BCA: L_1BCA: {
        // PUSH AF
        GBRT_COUNT_NATIVE(18);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1BCB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BCB: L_1BCB: {
        // ADD A,A
        GBRT_COUNT_NATIVE(18);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x1BCC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BCC: L_1BCC: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(18);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFAC, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFAC, v);
            ctx->hram[0x2C] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1BCE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BCE: L_1BCE: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(18);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1BD0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BD0: L_1BD0: {
        // PUSH AF
        GBRT_COUNT_NATIVE(18);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1BD1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BD1: L_1BD1: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(18);
        ctx->a = 0x01;
        ctx->pc = 0x1BD3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BD3: L_1BD3: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(18);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1BD5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BD5: L_1BD5: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(18);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1BD8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1BD8) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1BD8: L_1BD8: {
        // LDH A,(0xFFAC)
        GBRT_COUNT_NATIVE(18);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFAC) : ctx->hram[0x2C]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1BDA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BDA: L_1BDA: {
        // ADD A,0x9A
        GBRT_COUNT_NATIVE(18);
        gb_add8(ctx, 0x9A);
        ctx->pc = 0x1BDC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BDC: L_1BDC: {
        // LD E,A
        GBRT_COUNT_NATIVE(18);
        ctx->e = ctx->a;
        ctx->pc = 0x1BDD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BDD: L_1BDD: {
        // ADC A,0x52
        GBRT_COUNT_NATIVE(18);
        gb_adc8(ctx, 0x52);
        ctx->pc = 0x1BDF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BDF: L_1BDF: {
        // SUB E
        GBRT_COUNT_NATIVE(18);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x1BE0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BE0: L_1BE0: {
        // LD D,A
        GBRT_COUNT_NATIVE(18);
        ctx->d = ctx->a;
        ctx->pc = 0x1BE1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BE1: L_1BE1: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(18);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x1BE2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BE2: L_1BE2: {
        // LD C,A
        GBRT_COUNT_NATIVE(18);
        ctx->c = ctx->a;
        ctx->pc = 0x1BE3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BE3: L_1BE3: {
        // INC DE
        GBRT_COUNT_NATIVE(18);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x1BE4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BE4: L_1BE4: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(18);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x1BE5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BE5: L_1BE5: {
        // LD B,A
        GBRT_COUNT_NATIVE(18);
        ctx->b = ctx->a;
        ctx->pc = 0x1BE6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BE6: L_1BE6: {
        // PUSH BC
        GBRT_COUNT_NATIVE(18);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x1BE7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BE7: L_1BE7: {
        // LDH A,(0xFFBB)
        GBRT_COUNT_NATIVE(18);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFBB) : ctx->hram[0x3B]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1BE9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BE9: L_1BE9: {
        // LD D,A
        GBRT_COUNT_NATIVE(18);
        ctx->d = ctx->a;
        ctx->pc = 0x1BEA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BEA: L_1BEA: {
        // SLA D
        GBRT_COUNT_NATIVE(18);
        ctx->d = gb_sla(ctx, ctx->d);
        ctx->pc = 0x1BEC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BEC: L_1BEC: {
        // SLA D
        GBRT_COUNT_NATIVE(18);
        ctx->d = gb_sla(ctx, ctx->d);
        ctx->pc = 0x1BEE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BEE: L_1BEE: {
        // LD HL,0x000A
        GBRT_COUNT_NATIVE(18);
        ctx->hl = 0x000A;
        ctx->pc = 0x1BF1;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BF1: L_1BF1: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(18);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x1BF2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BF2: L_1BF2: {
        // LD C,L
        GBRT_COUNT_NATIVE(18);
        ctx->c = ctx->l;
        ctx->pc = 0x1BF3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BF3: L_1BF3: {
        // LD B,H
        GBRT_COUNT_NATIVE(18);
        ctx->b = ctx->h;
        ctx->pc = 0x1BF4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BF4: L_1BF4: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(18);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x1BF5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BF5: L_1BF5: {
        // ADD A,D
        GBRT_COUNT_NATIVE(18);
        gb_add8(ctx, ctx->d);
        ctx->pc = 0x1BF6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BF6: L_1BF6: {
        // LD L,A
        GBRT_COUNT_NATIVE(18);
        ctx->l = ctx->a;
        ctx->pc = 0x1BF7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BF7: L_1BF7: {
        // INC BC
        GBRT_COUNT_NATIVE(18);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x1BF8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BF8: L_1BF8: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(18);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x1BF9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BF9: L_1BF9: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(18);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x1BFB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BFB: L_1BFB: {
        // LD B,A
        GBRT_COUNT_NATIVE(18);
        ctx->b = ctx->a;
        ctx->pc = 0x1BFC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BFC: L_1BFC: {
        // LD C,L
        GBRT_COUNT_NATIVE(18);
        ctx->c = ctx->l;
        ctx->pc = 0x1BFD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BFD: L_1BFD: {
        // LDH A,(0xFFAC)
        GBRT_COUNT_NATIVE(18);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFAC) : ctx->hram[0x2C]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1BFF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BFF: L_1BFF: {
        // ADD A,0x00
        GBRT_COUNT_NATIVE(18);
        gb_add8(ctx, 0x00);
        ctx->pc = 0x1C01;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C01: L_1C01: {
        // LD E,A
        GBRT_COUNT_NATIVE(18);
        ctx->e = ctx->a;
        ctx->pc = 0x1C02;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C02: L_1C02: {
        // ADC A,0xC1
        GBRT_COUNT_NATIVE(18);
        gb_adc8(ctx, 0xC1);
        ctx->pc = 0x1C04;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C04: L_1C04: {
        // SUB E
        GBRT_COUNT_NATIVE(18);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x1C05;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C05: L_1C05: {
        // LD D,A
        GBRT_COUNT_NATIVE(18);
        ctx->d = ctx->a;
        ctx->pc = 0x1C06;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C06: L_1C06: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(18);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x1C07;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C07: L_1C07: {
        // LD L,A
        GBRT_COUNT_NATIVE(18);
        ctx->l = ctx->a;
        ctx->pc = 0x1C08;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C08: L_1C08: {
        // INC E
        GBRT_COUNT_NATIVE(18);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x1C09;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C09: L_1C09: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(18);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x1C0A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C0A: L_1C0A: {
        // LD H,A
        GBRT_COUNT_NATIVE(18);
        ctx->h = ctx->a;
        ctx->pc = 0x1C0B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C0B: L_1C0B: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(18);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x1C0C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C0C: L_1C0C: {
        // ADD A,L
        GBRT_COUNT_NATIVE(18);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x1C0D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C0D: L_1C0D: {
        // LD L,A
        GBRT_COUNT_NATIVE(18);
        ctx->l = ctx->a;
        ctx->pc = 0x1C0E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C0E: L_1C0E: {
        // INC BC
        GBRT_COUNT_NATIVE(18);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x1C0F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C0F: L_1C0F: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(18);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x1C10;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C10: L_1C10: {
        // ADC A,H
        GBRT_COUNT_NATIVE(18);
        gb_adc8(ctx, ctx->h);
        ctx->pc = 0x1C11;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C11: L_1C11: {
        // LD H,A
        GBRT_COUNT_NATIVE(18);
        ctx->h = ctx->a;
        ctx->pc = 0x1C12;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C12: L_1C12: {
        // INC BC
        GBRT_COUNT_NATIVE(18);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x1C13;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C13: L_1C13: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(18);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x1C14;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C14: L_1C14: {
        // LD D,A
        GBRT_COUNT_NATIVE(18);
        ctx->d = ctx->a;
        ctx->pc = 0x1C15;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C15: L_1C15: {
        // LDH A,(0xFFAE)
        GBRT_COUNT_NATIVE(18);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFAE) : ctx->hram[0x2E]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1C17;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C17: L_1C17: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(18);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x1C19;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C19: L_1C19: {
        // ADD A,D
        GBRT_COUNT_NATIVE(18);
        gb_add8(ctx, ctx->d);
        ctx->pc = 0x1C1A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C1A: L_1C1A: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(18);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFAE, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFAE, v);
            ctx->hram[0x2E] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1C1C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C1C: L_1C1C: {
        // INC BC
        GBRT_COUNT_NATIVE(18);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x1C1D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C1D: L_1C1D: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(18);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x1C1E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C1E: L_1C1E: {
        // LD D,A
        GBRT_COUNT_NATIVE(18);
        ctx->d = ctx->a;
        ctx->pc = 0x1C1F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C1F: L_1C1F: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(18);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFAA) : ctx->hram[0x2A]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1C21;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C21: L_1C21: {
        // ADD A,0x10
        GBRT_COUNT_NATIVE(18);
        gb_add8(ctx, 0x10);
        ctx->pc = 0x1C23;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C23: L_1C23: {
        // ADD A,D
        GBRT_COUNT_NATIVE(18);
        gb_add8(ctx, ctx->d);
        ctx->pc = 0x1C24;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C24: L_1C24: {
        // LDH (0xFFAA),A
        GBRT_COUNT_NATIVE(18);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFAA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFAA, v);
            ctx->hram[0x2A] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1C26;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C26: L_1C26: {
        // POP BC
        GBRT_COUNT_NATIVE(18);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1C27;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C27: L_1C27: {
        // POP AF
        GBRT_COUNT_NATIVE(18);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x1C28;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C28: L_1C28: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(18);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1C2A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C2A: L_1C2A: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(18);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1C2D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1C2D) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1C2D: L_1C2D: {
        // POP AF
        GBRT_COUNT_NATIVE(18);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x1C2E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C2E: L_1C2E: {
        // RET
        GBRT_COUNT_NATIVE(18);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_1bca(gb_context* ctx) { metasprite_setup_region(ctx); }

// ---------------------------------------------------------------------------
// Region oam_dma_copy_region: bank 0x00, 9 instruction(s) in 1 routine(s):
//   oam_dma_copy                 0x0B6F-0x0B86  exact
// ---------------------------------------------------------------------------
void func_0b6f(gb_context* ctx) { oam_dma_copy_region(ctx); }
static void oam_dma_copy_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x0B6F: L_0B6F: {
        // LD C,0x80
        GBRT_COUNT_NATIVE(19);
        ctx->c = 0x80;
        ctx->pc = 0x0B71;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B71: L_0B71: {
        // LD B,0x0A
        GBRT_COUNT_NATIVE(19);
        ctx->b = 0x0A;
        ctx->pc = 0x0B73;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B73: L_0B73: {
        // LD HL,0x0B7D
        GBRT_COUNT_NATIVE(19);
        ctx->hl = 0x0B7D;
        ctx->pc = 0x0B76;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B76: L_0B76: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(19);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0B77;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B77: L_0B77: {
        // LD (C),A
        GBRT_COUNT_NATIVE(19);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0B78;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B78: L_0B78: {
        // INC C
        GBRT_COUNT_NATIVE(19);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0B79;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B79: L_0B79: {
        // DEC B
        GBRT_COUNT_NATIVE(19);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x0B7A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B7A: L_0B7A: {
        // JR NZ,-6
        GBRT_COUNT_NATIVE(19);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0B76, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[19] && gb_rom_bank_of(ctx, 0x0B76) == 0x00) goto L_0B76;
            return;
        }
        gbrt_timed_jump(ctx, 0x0B7C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B7C: L_0B7C: {
        // RET
        GBRT_COUNT_NATIVE(19);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_0b76(gb_context* ctx) { oam_dma_copy_region(ctx); }

// ---------------------------------------------------------------------------
// Region player_box_region: bank 0x00, 43 instruction(s) in 1 routine(s):
//   player_collision_box         0x1C2F-0x1C80  reconstructed
// ---------------------------------------------------------------------------
void func_1c2f(gb_context* ctx) { player_box_region(ctx); }
static void player_box_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x1C2F: L_1C2F: {
        // LD A,(0xC0BA)
        GBRT_COUNT_NATIVE(20);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC0BA) : ctx->wram[0x00BA]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1C32;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C32: L_1C32: {
        // LD D,A
        GBRT_COUNT_NATIVE(20);
        ctx->d = ctx->a;
        ctx->pc = 0x1C33;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C33: L_1C33: {
        // LD E,0x1C
        GBRT_COUNT_NATIVE(20);
        ctx->e = 0x1C;
        ctx->pc = 0x1C35;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C35: L_1C35: {
        // LD A,(0xDFA4)
        GBRT_COUNT_NATIVE(20);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDFA4) : ctx->wram[(ctx->wram_bank << 12) | 0x0FA4]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1C38;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C38: L_1C38: {
        // AND A
        GBRT_COUNT_NATIVE(20);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x1C39;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C39: L_1C39: {
        // JR Z,2
        GBRT_COUNT_NATIVE(20);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1C3D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[20] && gb_rom_bank_of(ctx, 0x1C3D) == 0x00) goto L_1C3D;
            return;
        }
        gbrt_timed_jump(ctx, 0x1C3B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C3B: L_1C3B: {
        // LD E,0x12
        GBRT_COUNT_NATIVE(20);
        ctx->e = 0x12;
        ctx->pc = 0x1C3D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C3D: L_1C3D: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(20);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFE8) : ctx->hram[0x68]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1C3F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C3F: L_1C3F: {
        // CP 0x17
        GBRT_COUNT_NATIVE(20);
        gb_cp8(ctx, 0x17);
        ctx->pc = 0x1C41;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C41: L_1C41: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(20);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1C45, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[20] && gb_rom_bank_of(ctx, 0x1C45) == 0x00) goto L_1C45;
            return;
        }
        gbrt_timed_jump(ctx, 0x1C43, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C43: L_1C43: {
        // LD E,0x0A
        GBRT_COUNT_NATIVE(20);
        ctx->e = 0x0A;
        ctx->pc = 0x1C45;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C45: L_1C45: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(20);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFF8) : ctx->hram[0x78]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1C47;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C47: L_1C47: {
        // SUB D
        GBRT_COUNT_NATIVE(20);
        gb_sub8(ctx, ctx->d);
        ctx->pc = 0x1C48;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C48: L_1C48: {
        // SUB E
        GBRT_COUNT_NATIVE(20);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x1C49;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C49: L_1C49: {
        // ADD A,0x32
        GBRT_COUNT_NATIVE(20);
        gb_add8(ctx, 0x32);
        ctx->pc = 0x1C4B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C4B: L_1C4B: {
        // LD (0xDC7B),A
        GBRT_COUNT_NATIVE(20);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC7B, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC7B, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C7B] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1C4E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C4E: L_1C4E: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(20);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFF8) : ctx->hram[0x78]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1C50;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C50: L_1C50: {
        // SUB D
        GBRT_COUNT_NATIVE(20);
        gb_sub8(ctx, ctx->d);
        ctx->pc = 0x1C51;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C51: L_1C51: {
        // ADD A,0x32
        GBRT_COUNT_NATIVE(20);
        gb_add8(ctx, 0x32);
        ctx->pc = 0x1C53;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C53: L_1C53: {
        // LD (0xDC7A),A
        GBRT_COUNT_NATIVE(20);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC7A, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC7A, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C7A] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1C56;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C56: L_1C56: {
        // LD A,(0xC0B8)
        GBRT_COUNT_NATIVE(20);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC0B8) : ctx->wram[0x00B8]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1C59;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C59: L_1C59: {
        // LD D,A
        GBRT_COUNT_NATIVE(20);
        ctx->d = ctx->a;
        ctx->pc = 0x1C5A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C5A: L_1C5A: {
        // LD C,0x04
        GBRT_COUNT_NATIVE(20);
        ctx->c = 0x04;
        ctx->pc = 0x1C5C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C5C: L_1C5C: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(20);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFE8) : ctx->hram[0x68]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1C5E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C5E: L_1C5E: {
        // CP 0x17
        GBRT_COUNT_NATIVE(20);
        gb_cp8(ctx, 0x17);
        ctx->pc = 0x1C60;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C60: L_1C60: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(20);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1C64, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[20] && gb_rom_bank_of(ctx, 0x1C64) == 0x00) goto L_1C64;
            return;
        }
        gbrt_timed_jump(ctx, 0x1C62, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C62: L_1C62: {
        // LD C,0x0C
        GBRT_COUNT_NATIVE(20);
        ctx->c = 0x0C;
        ctx->pc = 0x1C64;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C64: L_1C64: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(20);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFF6) : ctx->hram[0x76]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1C66;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C66: L_1C66: {
        // SUB D
        GBRT_COUNT_NATIVE(20);
        gb_sub8(ctx, ctx->d);
        ctx->pc = 0x1C67;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C67: L_1C67: {
        // ADD A,C
        GBRT_COUNT_NATIVE(20);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x1C68;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C68: L_1C68: {
        // ADD A,0x32
        GBRT_COUNT_NATIVE(20);
        gb_add8(ctx, 0x32);
        ctx->pc = 0x1C6A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C6A: L_1C6A: {
        // LD (0xDC78),A
        GBRT_COUNT_NATIVE(20);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC78, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC78, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C78] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1C6D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C6D: L_1C6D: {
        // LD C,0x04
        GBRT_COUNT_NATIVE(20);
        ctx->c = 0x04;
        ctx->pc = 0x1C6F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C6F: L_1C6F: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(20);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFE8) : ctx->hram[0x68]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1C71;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C71: L_1C71: {
        // CP 0x17
        GBRT_COUNT_NATIVE(20);
        gb_cp8(ctx, 0x17);
        ctx->pc = 0x1C73;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C73: L_1C73: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(20);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1C77, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[20] && gb_rom_bank_of(ctx, 0x1C77) == 0x00) goto L_1C77;
            return;
        }
        gbrt_timed_jump(ctx, 0x1C75, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C75: L_1C75: {
        // LD C,0x14
        GBRT_COUNT_NATIVE(20);
        ctx->c = 0x14;
        ctx->pc = 0x1C77;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C77: L_1C77: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(20);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFF6) : ctx->hram[0x76]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1C79;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C79: L_1C79: {
        // SUB D
        GBRT_COUNT_NATIVE(20);
        gb_sub8(ctx, ctx->d);
        ctx->pc = 0x1C7A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C7A: L_1C7A: {
        // SUB C
        GBRT_COUNT_NATIVE(20);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x1C7B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C7B: L_1C7B: {
        // ADD A,0x32
        GBRT_COUNT_NATIVE(20);
        gb_add8(ctx, 0x32);
        ctx->pc = 0x1C7D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C7D: L_1C7D: {
        // LD (0xDC79),A
        GBRT_COUNT_NATIVE(20);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC79, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC79, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C79] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1C80;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C80: L_1C80: {
        // RET
        GBRT_COUNT_NATIVE(20);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_1c3d(gb_context* ctx) { player_box_region(ctx); }
void func_1c45(gb_context* ctx) { player_box_region(ctx); }
void func_1c64(gb_context* ctx) { player_box_region(ctx); }
void func_1c77(gb_context* ctx) { player_box_region(ctx); }

// ---------------------------------------------------------------------------
// Region scroll_state_reset: bank 0x00, 70 instruction(s) in 1 routine(s):
//   scroll_state_reset           0x0C08-0x0CA8  exact
// ---------------------------------------------------------------------------
void func_0c08(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x0C08: L_0C08: {
        // SUB A
        GBRT_COUNT_NATIVE(21);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x0C09;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C09: L_0C09: {
        // LD H,A
        GBRT_COUNT_NATIVE(21);
        ctx->h = ctx->a;
        ctx->pc = 0x0C0A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C0A: L_0C0A: {
        // LD L,A
        GBRT_COUNT_NATIVE(21);
        ctx->l = ctx->a;
        ctx->pc = 0x0C0B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C0B: L_0C0B: {
        // LD A,L
        GBRT_COUNT_NATIVE(21);
        ctx->a = ctx->l;
        ctx->pc = 0x0C0C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C0C: L_0C0C: {
        // LD (0xC0AA),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC0AA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC0AA, v);
            ctx->wram[0x00AA] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C0F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C0F: L_0C0F: {
        // LD A,H
        GBRT_COUNT_NATIVE(21);
        ctx->a = ctx->h;
        ctx->pc = 0x0C10;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C10: L_0C10: {
        // LD (0xC0AB),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC0AB, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC0AB, v);
            ctx->wram[0x00AB] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C13;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C13: L_0C13: {
        // LD A,L
        GBRT_COUNT_NATIVE(21);
        ctx->a = ctx->l;
        ctx->pc = 0x0C14;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C14: L_0C14: {
        // LD (0xC0AC),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC0AC, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC0AC, v);
            ctx->wram[0x00AC] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C17;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C17: L_0C17: {
        // LD A,H
        GBRT_COUNT_NATIVE(21);
        ctx->a = ctx->h;
        ctx->pc = 0x0C18;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C18: L_0C18: {
        // LD (0xC0AD),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC0AD, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC0AD, v);
            ctx->wram[0x00AD] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C1B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C1B: L_0C1B: {
        // LD A,L
        GBRT_COUNT_NATIVE(21);
        ctx->a = ctx->l;
        ctx->pc = 0x0C1C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C1C: L_0C1C: {
        // LD (0xC0AE),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC0AE, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC0AE, v);
            ctx->wram[0x00AE] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C1F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C1F: L_0C1F: {
        // LD A,H
        GBRT_COUNT_NATIVE(21);
        ctx->a = ctx->h;
        ctx->pc = 0x0C20;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C20: L_0C20: {
        // LD (0xC0AF),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC0AF, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC0AF, v);
            ctx->wram[0x00AF] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C23;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C23: L_0C23: {
        // LD A,L
        GBRT_COUNT_NATIVE(21);
        ctx->a = ctx->l;
        ctx->pc = 0x0C24;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C24: L_0C24: {
        // LD (0xC0B0),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC0B0, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC0B0, v);
            ctx->wram[0x00B0] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C27;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C27: L_0C27: {
        // LD A,H
        GBRT_COUNT_NATIVE(21);
        ctx->a = ctx->h;
        ctx->pc = 0x0C28;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C28: L_0C28: {
        // LD (0xC0B1),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC0B1, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC0B1, v);
            ctx->wram[0x00B1] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C2B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C2B: L_0C2B: {
        // LD A,L
        GBRT_COUNT_NATIVE(21);
        ctx->a = ctx->l;
        ctx->pc = 0x0C2C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C2C: L_0C2C: {
        // LD (0xC0B8),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC0B8, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC0B8, v);
            ctx->wram[0x00B8] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C2F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C2F: L_0C2F: {
        // LD A,H
        GBRT_COUNT_NATIVE(21);
        ctx->a = ctx->h;
        ctx->pc = 0x0C30;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C30: L_0C30: {
        // LD (0xC0B9),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC0B9, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC0B9, v);
            ctx->wram[0x00B9] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C33;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C33: L_0C33: {
        // LD A,L
        GBRT_COUNT_NATIVE(21);
        ctx->a = ctx->l;
        ctx->pc = 0x0C34;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C34: L_0C34: {
        // LD (0xC0BA),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC0BA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC0BA, v);
            ctx->wram[0x00BA] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C37;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C37: L_0C37: {
        // LD A,H
        GBRT_COUNT_NATIVE(21);
        ctx->a = ctx->h;
        ctx->pc = 0x0C38;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C38: L_0C38: {
        // LD (0xC0BB),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC0BB, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC0BB, v);
            ctx->wram[0x00BB] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C3B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C3B: L_0C3B: {
        // LDH (0xFF9C),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF9C, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF9C, v);
            ctx->hram[0x1C] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C3D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C3D: L_0C3D: {
        // LDH (0xFF9D),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF9D, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF9D, v);
            ctx->hram[0x1D] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C3F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C3F: L_0C3F: {
        // LDH (0xFF9E),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF9E, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF9E, v);
            ctx->hram[0x1E] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C41;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C41: L_0C41: {
        // LDH (0xFF9F),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF9F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF9F, v);
            ctx->hram[0x1F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C43;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C43: L_0C43: {
        // LD (0xDFC3),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFC3, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFC3, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FC3] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C46;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C46: L_0C46: {
        // LD (0xDFC2),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFC2, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFC2, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FC2] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C49;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C49: L_0C49: {
        // LDH (0xFF9A),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF9A, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF9A, v);
            ctx->hram[0x1A] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C4B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C4B: L_0C4B: {
        // LDH (0xFF9B),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF9B, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF9B, v);
            ctx->hram[0x1B] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C4D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C4D: L_0C4D: {
        // LD (0xDFBD),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFBD, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFBD, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FBD] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C50;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C50: L_0C50: {
        // LD (0xDFBE),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFBE, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFBE, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FBE] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C53;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C53: L_0C53: {
        // LDH (0xFF91),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF91, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF91, v);
            ctx->hram[0x11] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C55;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C55: L_0C55: {
        // LD (0xC0B4),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC0B4, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC0B4, v);
            ctx->wram[0x00B4] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C58;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C58: L_0C58: {
        // LD (0xC0B6),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC0B6, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC0B6, v);
            ctx->wram[0x00B6] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C5B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C5B: L_0C5B: {
        // LD (0xC0A2),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC0A2, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC0A2, v);
            ctx->wram[0x00A2] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C5E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C5E: L_0C5E: {
        // LD (0xC0A4),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC0A4, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC0A4, v);
            ctx->wram[0x00A4] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C61;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C61: L_0C61: {
        // LD (0xC0A0),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC0A0, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC0A0, v);
            ctx->wram[0x00A0] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C64;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C64: L_0C64: {
        // LD (0xC0A1),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC0A1, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC0A1, v);
            ctx->wram[0x00A1] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C67;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C67: L_0C67: {
        // LD (0xC0A6),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC0A6, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC0A6, v);
            ctx->wram[0x00A6] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C6A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C6A: L_0C6A: {
        // LD (0xC0A8),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC0A8, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC0A8, v);
            ctx->wram[0x00A8] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C6D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C6D: L_0C6D: {
        // LD (0xC0B2),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC0B2, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC0B2, v);
            ctx->wram[0x00B2] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C70;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C70: L_0C70: {
        // LD (0xDFBE),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFBE, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFBE, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FBE] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C73;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C73: L_0C73: {
        // LD (0xDFBD),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFBD, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFBD, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FBD] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C76;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C76: L_0C76: {
        // LD (0xDFC0),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFC0, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFC0, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FC0] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C79;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C79: L_0C79: {
        // LD (0xDFBF),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFBF, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFBF, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FBF] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C7C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C7C: L_0C7C: {
        // LDH (0xFF42),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF42, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0C7E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C7E: L_0C7E: {
        // LDH (0xFF43),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF43, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0C80;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C80: L_0C80: {
        // LD (0xDFC1),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFC1, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFC1, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FC1] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C83;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C83: L_0C83: {
        // LD (0xDFC4),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFC4, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFC4, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FC4] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C86;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C86: L_0C86: {
        // LD (0xDFC5),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFC5, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFC5, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FC5] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C89;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C89: L_0C89: {
        // LD (0xDFC6),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFC6, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFC6, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FC6] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C8C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C8C: L_0C8C: {
        // LD (0xDFC7),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFC7, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFC7, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FC7] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C8F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C8F: L_0C8F: {
        // LD (0xDC72),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC72, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC72, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C72] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C92;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C92: L_0C92: {
        // LD (0xDC73),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC73, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC73, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C73] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C95;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C95: L_0C95: {
        // LD (0xDFC8),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFC8, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFC8, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FC8] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C98;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C98: L_0C98: {
        // LDH (0xFFA0),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFA0, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFA0, v);
            ctx->hram[0x20] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C9A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C9A: L_0C9A: {
        // LDH (0xFFA1),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFA1, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFA1, v);
            ctx->hram[0x21] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C9C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C9C: L_0C9C: {
        // LDH (0xFFA2),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFA2, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFA2, v);
            ctx->hram[0x22] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C9E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C9E: L_0C9E: {
        // LDH (0xFFA3),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFA3, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFA3, v);
            ctx->hram[0x23] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0CA0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CA0: L_0CA0: {
        // LDH (0xFFA4),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFA4, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFA4, v);
            ctx->hram[0x24] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0CA2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CA2: L_0CA2: {
        // LDH (0xFFA5),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFA5, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFA5, v);
            ctx->hram[0x25] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0CA4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CA4: L_0CA4: {
        // LDH (0xFFA6),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFA6, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFA6, v);
            ctx->hram[0x26] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0CA6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CA6: L_0CA6: {
        // LDH (0xFFA7),A
        GBRT_COUNT_NATIVE(21);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFA7, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFA7, v);
            ctx->hram[0x27] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0CA8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CA8: L_0CA8: {
        // RET
        GBRT_COUNT_NATIVE(21);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region alt_scroll_copy_region: bank 0x00, 5 instruction(s) in 1 routine(s):
//   scroll_register_copy         0x0E87-0x0E91  exact
// ---------------------------------------------------------------------------
void func_0e87(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x0E87: L_0E87: {
        // LD A,(0xC0A2)
        GBRT_COUNT_NATIVE(22);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC0A2) : ctx->wram[0x00A2]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0E8A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E8A: L_0E8A: {
        // LDH (0xFF43),A
        GBRT_COUNT_NATIVE(22);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF43, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0E8C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E8C: L_0E8C: {
        // LD A,(0xC0A4)
        GBRT_COUNT_NATIVE(22);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC0A4) : ctx->wram[0x00A4]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0E8F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E8F: L_0E8F: {
        // LDH (0xFF42),A
        GBRT_COUNT_NATIVE(22);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF42, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0E91;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E91: L_0E91: {
        // RET
        GBRT_COUNT_NATIVE(22);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region sprite_step_region: bank 0x00, 52 instruction(s) in 1 routine(s):
//   sprite_bounce_step           0x28EC-0x2931  reconstructed
// ---------------------------------------------------------------------------
void func_28ec(gb_context* ctx) { sprite_step_region(ctx); }
static void sprite_step_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x28EC: L_28EC: {
        // PUSH HL
        GBRT_COUNT_NATIVE(23);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x28ED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x28ED: L_28ED: {
        // INC HL
        GBRT_COUNT_NATIVE(23);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x28EE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x28EE: L_28EE: {
        // INC HL
        GBRT_COUNT_NATIVE(23);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x28EF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x28EF: L_28EF: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(23);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x28F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x28F0: L_28F0: {
        // ADD A,(HL)
        GBRT_COUNT_NATIVE(23);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_add8(ctx, v);
        ctx->pc = 0x28F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x28F1: L_28F1: {
        // LD C,A
        GBRT_COUNT_NATIVE(23);
        ctx->c = ctx->a;
        ctx->pc = 0x28F2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x28F2: L_28F2: {
        // DEC HL
        GBRT_COUNT_NATIVE(23);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x28F3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x28F3: L_28F3: {
        // DEC HL
        GBRT_COUNT_NATIVE(23);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x28F4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x28F4: L_28F4: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(23);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x28F5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x28F5: L_28F5: {
        // AND A
        GBRT_COUNT_NATIVE(23);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x28F6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x28F6: L_28F6: {
        // JR Z,15
        GBRT_COUNT_NATIVE(23);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2907, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[23] && gb_rom_bank_of(ctx, 0x2907) == 0x00) goto L_2907;
            return;
        }
        gbrt_timed_jump(ctx, 0x28F8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x28F8: L_28F8: {
        // LD A,C
        GBRT_COUNT_NATIVE(23);
        ctx->a = ctx->c;
        ctx->pc = 0x28F9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x28F9: L_28F9: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(23);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x28FB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x28FB: L_28FB: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(23);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x28FC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x28FC: L_28FC: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(23);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x28FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x28FD: L_28FD: {
        // ADD A,0x02
        GBRT_COUNT_NATIVE(23);
        gb_add8(ctx, 0x02);
        ctx->pc = 0x28FF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x28FF: L_28FF: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(23);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x2900;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2900: L_2900: {
        // LD A,C
        GBRT_COUNT_NATIVE(23);
        ctx->a = ctx->c;
        ctx->pc = 0x2901;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2901: L_2901: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(23);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x2903;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2903: L_2903: {
        // SWAP A
        GBRT_COUNT_NATIVE(23);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x2905;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2905: L_2905: {
        // JR 26
        GBRT_COUNT_NATIVE(23);
        gbrt_timed_jump(ctx, 0x2921, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[23] && gb_rom_bank_of(ctx, 0x2921) == 0x00) goto L_2921;
        return;
    }
    case 0x2907: L_2907: {
        // LD A,C
        GBRT_COUNT_NATIVE(23);
        ctx->a = ctx->c;
        ctx->pc = 0x2908;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2908: L_2908: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(23);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x290A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x290A: L_290A: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(23);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x290B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x290B: L_290B: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(23);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x290C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x290C: L_290C: {
        // SUB 0x02
        GBRT_COUNT_NATIVE(23);
        gb_sub8(ctx, 0x02);
        ctx->pc = 0x290E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x290E: L_290E: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(23);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x290F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x290F: L_290F: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(23);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x2911;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2911: L_2911: {
        // JR Z,7
        GBRT_COUNT_NATIVE(23);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x291A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[23] && gb_rom_bank_of(ctx, 0x291A) == 0x00) goto L_291A;
            return;
        }
        gbrt_timed_jump(ctx, 0x2913, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2913: L_2913: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(23);
        ctx->a = 0x00;
        ctx->pc = 0x2915;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2915: L_2915: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(23);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x2916;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2916: L_2916: {
        // DEC HL
        GBRT_COUNT_NATIVE(23);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x2917;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2917: L_2917: {
        // DEC HL
        GBRT_COUNT_NATIVE(23);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x2918;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2918: L_2918: {
        // JR 21
        GBRT_COUNT_NATIVE(23);
        gbrt_timed_jump(ctx, 0x292F, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[23] && gb_rom_bank_of(ctx, 0x292F) == 0x00) goto L_292F;
        return;
    }
    case 0x291A: L_291A: {
        // LD A,C
        GBRT_COUNT_NATIVE(23);
        ctx->a = ctx->c;
        ctx->pc = 0x291B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x291B: L_291B: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(23);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x291D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x291D: L_291D: {
        // SWAP A
        GBRT_COUNT_NATIVE(23);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x291F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x291F: L_291F: {
        // CPL
        GBRT_COUNT_NATIVE(23);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x2920;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2920: L_2920: {
        // INC A
        GBRT_COUNT_NATIVE(23);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x2921;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2921: L_2921: {
        // POP HL
        GBRT_COUNT_NATIVE(23);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x2922;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2922: L_2922: {
        // ADD A,(HL)
        GBRT_COUNT_NATIVE(23);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_add8(ctx, v);
        ctx->pc = 0x2923;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2923: L_2923: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(23);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x2924;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2924: L_2924: {
        // CP 0xB0
        GBRT_COUNT_NATIVE(23);
        gb_cp8(ctx, 0xB0);
        ctx->pc = 0x2926;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2926: L_2926: {
        // JR C,2
        GBRT_COUNT_NATIVE(23);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x292A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[23] && gb_rom_bank_of(ctx, 0x292A) == 0x00) goto L_292A;
            return;
        }
        gbrt_timed_jump(ctx, 0x2928, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2928: L_2928: {
        // LD (HL),0xB0
        GBRT_COUNT_NATIVE(23);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0xB0);
        gb_tick(ctx, 1);
        ctx->pc = 0x292A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x292A: L_292A: {
        // INC HL
        GBRT_COUNT_NATIVE(23);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x292B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x292B: L_292B: {
        // INC HL
        GBRT_COUNT_NATIVE(23);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x292C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x292C: L_292C: {
        // INC HL
        GBRT_COUNT_NATIVE(23);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x292D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x292D: L_292D: {
        // INC HL
        GBRT_COUNT_NATIVE(23);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x292E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x292E: L_292E: {
        // RET
        GBRT_COUNT_NATIVE(23);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x292F: L_292F: {
        // INC (HL)
        GBRT_COUNT_NATIVE(23);
        u16 addr = ctx->hl;
        u8 v = gb_inc8(ctx, gb_timed_read8(ctx, addr, 7));
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x2930;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2930: L_2930: {
        // JR -24
        GBRT_COUNT_NATIVE(23);
        gbrt_timed_jump(ctx, 0x291A, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[23] && gb_rom_bank_of(ctx, 0x291A) == 0x00) goto L_291A;
        return;
    }
    }
}
void func_2907(gb_context* ctx) { sprite_step_region(ctx); }
void func_291a(gb_context* ctx) { sprite_step_region(ctx); }
void func_2921(gb_context* ctx) { sprite_step_region(ctx); }
void func_2928(gb_context* ctx) { sprite_step_region(ctx); }
void func_292a(gb_context* ctx) { sprite_step_region(ctx); }
void func_292f(gb_context* ctx) { sprite_step_region(ctx); }

// ---------------------------------------------------------------------------
// Region stat_window_split_region: bank 0x00, 31 instruction(s) in 1 routine(s):
//   stat_window_split            0x13D1-0x1401  reconstructed
// ---------------------------------------------------------------------------
void func_13d1(gb_context* ctx) { stat_window_split_region(ctx); }
static void stat_window_split_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x13D1: L_13D1: {
        // PUSH AF
        GBRT_COUNT_NATIVE(24);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x13D2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13D2: L_13D2: {
        // PUSH DE
        GBRT_COUNT_NATIVE(24);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x13D3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13D3: L_13D3: {
        // PUSH BC
        GBRT_COUNT_NATIVE(24);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x13D4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13D4: L_13D4: {
        // PUSH HL
        GBRT_COUNT_NATIVE(24);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x13D5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13D5: L_13D5: {
        // LD A,(0xC3EC)
        GBRT_COUNT_NATIVE(24);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC3EC) : ctx->wram[0x03EC]);
        gb_tick(ctx, 1);
        ctx->pc = 0x13D8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13D8: L_13D8: {
        // AND A
        GBRT_COUNT_NATIVE(24);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x13D9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13D9: L_13D9: {
        // JR NZ,8
        GBRT_COUNT_NATIVE(24);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x13E3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[24] && gb_rom_bank_of(ctx, 0x13E3) == 0x00) goto L_13E3;
            return;
        }
        gbrt_timed_jump(ctx, 0x13DB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13DB: L_13DB: {
        // CALL 0x13B0
        GBRT_COUNT_NATIVE(24);
        gbrt_timed_call(ctx, 0x13B0, 0x13DE);
        return;
    }
    case 0x13DE: L_13DE: {
        // POP HL
        GBRT_COUNT_NATIVE(24);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x13DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13DF: L_13DF: {
        // POP BC
        GBRT_COUNT_NATIVE(24);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x13E0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13E0: L_13E0: {
        // POP DE
        GBRT_COUNT_NATIVE(24);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x13E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13E1: L_13E1: {
        // POP AF
        GBRT_COUNT_NATIVE(24);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x13E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13E2: L_13E2: {
        // RETI
        GBRT_COUNT_NATIVE(24);
        gbrt_timed_reti(ctx);
        return;
    }
    case 0x13E3: L_13E3: {
        // XOR A
        GBRT_COUNT_NATIVE(24);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x13E4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13E4: L_13E4: {
        // LD (0xC3EC),A
        GBRT_COUNT_NATIVE(24);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC3EC, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC3EC, v);
            ctx->wram[0x03EC] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x13E7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13E7: L_13E7: {
        // LDH A,(0xFF41)
        GBRT_COUNT_NATIVE(24);
        gb_tick(ctx, 11);
        ctx->a = ((gbrt_benchmark_fast_tick_enabled == 1 && !ctx->oam_dma_active) ? ctx->io[0x41] : gb_read8(ctx, 0xFF41));
        gb_tick(ctx, 1);
        ctx->pc = 0x13E9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13E9: L_13E9: {
        // AND 0x03
        GBRT_COUNT_NATIVE(24);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x13EB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13EB: L_13EB: {
        // JR NZ,-6
        GBRT_COUNT_NATIVE(24);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x13E7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[24] && gb_rom_bank_of(ctx, 0x13E7) == 0x00) goto L_13E7;
            return;
        }
        gbrt_timed_jump(ctx, 0x13ED, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13ED: L_13ED: {
        // LD A,0xC8
        GBRT_COUNT_NATIVE(24);
        ctx->a = 0xC8;
        ctx->pc = 0x13EF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13EF: L_13EF: {
        // LDH (0xFF4A),A
        GBRT_COUNT_NATIVE(24);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4A, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x13F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13F1: L_13F1: {
        // LDH (0xFF4B),A
        GBRT_COUNT_NATIVE(24);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4B, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x13F3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13F3: L_13F3: {
        // LDH A,(0xFF40)
        GBRT_COUNT_NATIVE(24);
        gb_tick(ctx, 11);
        ctx->a = ((gbrt_benchmark_fast_tick_enabled == 1 && !ctx->oam_dma_active) ? ctx->io[0x40] : gb_read8(ctx, 0xFF40));
        gb_tick(ctx, 1);
        ctx->pc = 0x13F5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13F5: L_13F5: {
        // RES 5,A
        GBRT_COUNT_NATIVE(24);
        ctx->a &= static_cast<u8>(~0x20);
        ctx->pc = 0x13F7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13F7: L_13F7: {
        // LDH (0xFF40),A
        GBRT_COUNT_NATIVE(24);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF40, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x13F9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13F9: L_13F9: {
        // LD A,0x7F
        GBRT_COUNT_NATIVE(24);
        ctx->a = 0x7F;
        ctx->pc = 0x13FB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13FB: L_13FB: {
        // LDH (0xFF45),A
        GBRT_COUNT_NATIVE(24);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF45, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x13FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13FD: L_13FD: {
        // POP HL
        GBRT_COUNT_NATIVE(24);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x13FE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13FE: L_13FE: {
        // POP BC
        GBRT_COUNT_NATIVE(24);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x13FF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13FF: L_13FF: {
        // POP DE
        GBRT_COUNT_NATIVE(24);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1400;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1400: L_1400: {
        // POP AF
        GBRT_COUNT_NATIVE(24);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x1401;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1401: L_1401: {
        // RETI
        GBRT_COUNT_NATIVE(24);
        gbrt_timed_reti(ctx);
        return;
    }
    }
}
void func_13e3(gb_context* ctx) { stat_window_split_region(ctx); }
void func_13e7(gb_context* ctx) { stat_window_split_region(ctx); }

// ---------------------------------------------------------------------------
// Unit helpers.
// ---------------------------------------------------------------------------

// Work RAM and high RAM directly (trace hook first), everything else and
// every access during OAM DMA through the bus.
static inline void gb_fast_write8(gb_context* ctx, u16 addr, u8 value) {
    if (addr < 0x8000 || ctx->oam_dma_active) {
        gb_write8(ctx, addr, value);
        return;
    }
    u8* cell;
    if (addr >= 0xD000 && addr <= 0xDFFF) cell = &ctx->wram[(ctx->wram_bank << 12) | (addr - 0xD000)];
    else if (addr >= 0xC000 && addr <= 0xCFFF) cell = &ctx->wram[addr - 0xC000];
    else if (addr >= 0xFF80 && addr <= 0xFFFE) cell = &ctx->hram[addr - 0xFF80];
    else {
        gb_write8(ctx, addr, value);
        return;
    }
    if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, addr, value);
    *cell = value;
}

// Work RAM and high RAM directly; a few picture-unit registers and DIV
// directly only behind the benchmark switch; everything else through the bus.
static inline u8 gb_fast_read8(gb_context* ctx, u16 addr) {
    if (ctx->oam_dma_active || addr < 0x8000) return gb_read8(ctx, addr);
    if (addr >= 0xC000 && addr <= 0xCFFF) return ctx->wram[addr - 0xC000];
    if (addr >= 0xD000 && addr <= 0xDFFF) return ctx->wram[(ctx->wram_bank << 12) | (addr - 0xD000)];
    if (addr >= 0xFF80 && addr <= 0xFFFE) return ctx->hram[addr - 0xFF80];
    if (gbrt_benchmark_fast_tick_enabled == 1) {
        if (addr == 0xFF44) return ctx->io[0x44];
        if (addr >= 0xFF40 && addr <= 0xFF4B) return ctx->io[addr & 0x4F];
        if (addr == 0xFF04) return static_cast<u8>(ctx->divider >> 8);
    }
    return gb_read8(ctx, addr);
}

// A bus read in the last cycle of its machine cycle.
static inline u8 gb_timed_read8(gb_context* ctx, u16 addr, u32 lead) {
    gb_tick(ctx, lead);
    u8 value = gb_read8(ctx, addr);
    gb_tick(ctx, 1);
    return value;
}

// F from the four flag bytes, for PUSH AF.
static inline void gb_pack_flags(gb_context* ctx) {
    ctx->f = static_cast<u8>((ctx->flag_z ? 0x80 : 0) | (ctx->flag_n ? 0x40 : 0) | (ctx->flag_h ? 0x20 : 0) |
                             (ctx->flag_c ? 0x10 : 0));
}
