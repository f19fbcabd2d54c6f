// Translated guest code, unit bank00_main. Written by dorvex-translate; do not edit.
#include <cstdio>

#include "alu.h"
#include "banking.h"
#include "gb.h"
#include "host_api.h"
#include "regions.h"
#include "timed.h"
#include "trace.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static inline u8 gb_fast_read8(gb_context* ctx, u16 addr);
static inline void gb_fast_write8(gb_context* ctx, u16 addr, u8 value);
static inline u8 gb_timed_read8(gb_context* ctx, u16 addr, u32 lead);
static inline void gb_pack_flags(gb_context* ctx);
static void home_main_region(gb_context* ctx);
static void copy_bytes_region(gb_context* ctx);
void dorvex_upload_actor_tile_quarter(gb_context* ctx);
void func_0561(gb_context* ctx);
void func_05a2(gb_context* ctx);
void func_0b2f(gb_context* ctx);
void func_0b37(gb_context* ctx);
void func_0b39(gb_context* ctx);
void func_0b3b(gb_context* ctx);
void func_0b6f(gb_context* ctx);
void func_0b87(gb_context* ctx);
void func_0b98(gb_context* ctx);
void func_0bcf(gb_context* ctx);
void func_0bda(gb_context* ctx);
void func_0be5(gb_context* ctx);
void func_0c08(gb_context* ctx);
void func_0caa(gb_context* ctx);
void func_13b0(gb_context* ctx);
void func_1496(gb_context* ctx);
void func_1497(gb_context* ctx);
void func_14a1(gb_context* ctx);
void func_14c2(gb_context* ctx);
void func_1506(gb_context* ctx);
void func_1ad7(gb_context* ctx);
void func_1b58(gb_context* ctx);
void func_1bca(gb_context* ctx);
void func_1c2f(gb_context* ctx);
void func_1c81(gb_context* ctx);
void func_1cb5(gb_context* ctx);
void func_1ce5(gb_context* ctx);
void func_2202(gb_context* ctx);
void func_2390(gb_context* ctx);
void func_23d7(gb_context* ctx);
void func_27c5(gb_context* ctx);
void func_2998(gb_context* ctx);
void func_2a19(gb_context* ctx);
void func_2a23(gb_context* ctx);
void func_2b75(gb_context* ctx);
void func_2d56(gb_context* ctx);
void func_31cf(gb_context* ctx);
void rst_00(gb_context* ctx);

// ---------------------------------------------------------------------------
// Region home_main_region: bank 0x00, 2866 instruction(s) in 90 routine(s):
//   cartridge_entry              0x0100-0x0103  exact
//   start_jump                   0x0150-0x0152  exact
//   boot                         0x09CA-0x0A7F  reconstructed
//   game_init                    0x0A80-0x0AC8  reconstructed
//   hw_init                      0x0ACC-0x0B1E  reconstructed
//   object_slot_setup            0x0978-0x09A7  reconstructed
//   far_call                     0x1436-0x146C  reconstructed
//   fade_in                      0x1474-0x1480  reconstructed
//   fade_in_level                0x1481-0x148D  reconstructed
//   fade_out                     0x148E-0x1495  exact
//   select_bank_tail             0x022A-0x022F  reconstructed
//   bank_register_tail           0x040E-0x0411  exact
//   far_read_0463                0x0463-0x0473  reconstructed
//   far_read_371e                0x371E-0x3731  reconstructed
//   far_read_3359                0x3359-0x3375  reconstructed
//   far_copy_1958                0x1958-0x196A  reconstructed
//   bank6_calls                  0x18E0-0x18F1  exact
//   far_stubs_09a8               0x09A8-0x09C9  reconstructed
//   far_stubs_1402               0x1402-0x1434  reconstructed
//   far_stubs_2cde               0x2CDE-0x2D10  reconstructed
//   far_stubs_2f12               0x2F12-0x2F44  exact
//   far_stubs_34da               0x34DA-0x34EA  reconstructed
//   bank_restore                 0x19E0-0x1AD6  exact
//   wrap_016c                    0x016C-0x0184  reconstructed
//   wrap_0185                    0x0185-0x019B  reconstructed
//   wrap_1548                    0x1548-0x155B  reconstructed
//   wrap_17de                    0x17DE-0x17F1  exact
//   wrap_225e                    0x225E-0x2271  reconstructed
//   wrap_34eb                    0x34EB-0x34FE  reconstructed
//   wrap_370a                    0x370A-0x371D  reconstructed
//   wrap_3f7e                    0x3F7E-0x3F91  reconstructed
//   level_frame                  0x2661-0x27C4  reconstructed
//   stand_on_object              0x245F-0x24B6  reconstructed
//   level_setup                  0x27DB-0x285A  reconstructed
//   leave_scene                  0x2AA5-0x2AB1  reconstructed
//   life_lost                    0x2AB2-0x2B53  reconstructed
//   message_queue_step           0x2C0A-0x2C8C  reconstructed
//   left_edge_check              0x2D22-0x2D53  reconstructed
//   start_fall                   0x2D67-0x2D70  reconstructed
//   gravity_step                 0x3382-0x33A3  reconstructed
//   step_counter                 0x33A4-0x33C4  reconstructed
//   table_step                   0x33C5-0x33F3  reconstructed
//   delay_countdown              0x33F4-0x340E  reconstructed
//   type_dispatch                0x3416-0x3456  reconstructed
//   despawn_check                0x3457-0x34CE  reconstructed
//   type_offset                  0x3732-0x3763  reconstructed
//   scene_setup_03b6             0x03B6-0x03E1  reconstructed
//   scene_setup_03e2             0x03E2-0x040D  reconstructed
//   scene_setup_0412             0x0412-0x0453  reconstructed
//   spawn_list_builder           0x0474-0x04A6  reconstructed
//   scene_setup_04a8             0x04A8-0x04D2  reconstructed
//   scene_setup_04e2             0x04E2-0x0534  reconstructed
//   scene_setup_0535             0x0535-0x055B  reconstructed
//   spawn_pass                   0x2071-0x2127  reconstructed
//   spawn_running_slot           0x2167-0x217D  reconstructed
//   spawn_object                 0x217E-0x21DD  reconstructed
//   free_record_search           0x21EA-0x2200  reconstructed
//   area_test                    0x2213-0x224B  reconstructed
//   tile_block_copy              0x3641-0x366E  reconstructed
//   picture_block_copy           0x3B7D-0x3B99  reconstructed
//   scene_name_writer            0x2CB6-0x2CDD  reconstructed
//   raster_stat_handler          0x3775-0x37A1  reconstructed
//   raster_step                  0x37A2-0x37D1  reconstructed
//   frame_handler_05f8           0x05F8-0x0641  reconstructed
//   frame_handler_band           0x065F-0x067C  reconstructed
//   frame_handler_timer          0x06A6-0x0776  reconstructed
//   timed_table_step             0x0777-0x07B3  reconstructed
//   scene_loop                   0x24D2-0x2660  reconstructed
//   scene_setup                  0x1CF2-0x2070  reconstructed
//   rst10_queue                  0x3F92-0x3FAC  reconstructed
//   sound_request                0x3FAD-0x3FE8  reconstructed
//   sound_silence_request        0x3FE9-0x3FFB  reconstructed
//   sound_tone_stop              0x38FD-0x390B  reconstructed
//   level_start_up_frames        0x18F2-0x194E  reconstructed
//   start_up_routine_call        0x194F-0x1957  reconstructed
//   vblank_handler               0x0DBA-0x0E67  reconstructed
//   vblank_mode0                 0x0E7E-0x0E86  reconstructed
//   vblank_mode_hud              0x0154-0x016B  reconstructed
//   random_step                  0x151E-0x1547  reconstructed
//   rst08                        0x0008-0x000A  exact
//   rst10                        0x0010-0x0012  exact
//   rst18                        0x0018-0x001D  exact
//   rst20                        0x0020-0x0025  exact
//   rst28                        0x0028-0x002E  exact
//   rst30                        0x0030-0x0034  exact
//   int_vblank                   0x0040-0x0042  exact
//   int_lcd_stat                 0x0048-0x004A  exact
//   int_timer                    0x0050-0x0050  exact
//   int_serial                   0x0058-0x0058  exact
//   int_joypad                   0x0060-0x0060  exact
// ---------------------------------------------------------------------------
void rst_08(gb_context* ctx) { home_main_region(ctx); }
static void home_main_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x0008: L_0008: {
        // JP 0x1436
        GBRT_COUNT_NATIVE(155);
        gbrt_timed_jump(ctx, 0x1436, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[82] && gb_rom_bank_of(ctx, 0x1436) == 0x00) goto L_1436;
        return;
    }
    case 0x0010: L_0010: {
        // JP 0x3F92
        GBRT_COUNT_NATIVE(156);
        gbrt_timed_jump(ctx, 0x3F92, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[145] && gb_rom_bank_of(ctx, 0x3F92) == 0x00) goto L_3F92;
        return;
    }
    case 0x0018: L_0018: {
        // ADD A,L
        GBRT_COUNT_NATIVE(157);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x0019;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0019: L_0019: {
        // LD L,A
        GBRT_COUNT_NATIVE(157);
        ctx->l = ctx->a;
        ctx->pc = 0x001A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x001A: L_001A: {
        // ADC A,H
        GBRT_COUNT_NATIVE(157);
        gb_adc8(ctx, ctx->h);
        ctx->pc = 0x001B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x001B: L_001B: {
        // SUB L
        GBRT_COUNT_NATIVE(157);
        gb_sub8(ctx, ctx->l);
        ctx->pc = 0x001C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x001C: L_001C: {
        // LD H,A
        GBRT_COUNT_NATIVE(157);
        ctx->h = ctx->a;
        ctx->pc = 0x001D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x001D: L_001D: {
        // RET
        GBRT_COUNT_NATIVE(157);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x0020: L_0020: {
        // ADD A,E
        GBRT_COUNT_NATIVE(158);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x0021;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0021: L_0021: {
        // LD E,A
        GBRT_COUNT_NATIVE(158);
        ctx->e = ctx->a;
        ctx->pc = 0x0022;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0022: L_0022: {
        // ADC A,D
        GBRT_COUNT_NATIVE(158);
        gb_adc8(ctx, ctx->d);
        ctx->pc = 0x0023;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0023: L_0023: {
        // SUB E
        GBRT_COUNT_NATIVE(158);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x0024;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0024: L_0024: {
        // LD D,A
        GBRT_COUNT_NATIVE(158);
        ctx->d = ctx->a;
        ctx->pc = 0x0025;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0025: L_0025: {
        // RET
        GBRT_COUNT_NATIVE(158);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x0028: L_0028: {
        // PUSH AF
        GBRT_COUNT_NATIVE(159);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x0029;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0029: L_0029: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(159);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x002A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x002A: L_002A: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(159);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x002B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x002B: L_002B: {
        // INC DE
        GBRT_COUNT_NATIVE(159);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x002C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x002C: L_002C: {
        // POP AF
        GBRT_COUNT_NATIVE(159);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x002D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x002D: L_002D: {
        // DEC BC
        GBRT_COUNT_NATIVE(159);
        gbrt_timed_dec16(ctx, &ctx->bc);
        ctx->pc = 0x002E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x002E: L_002E: {
        // RET
        GBRT_COUNT_NATIVE(159);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x0030: L_0030: {
        // PUSH HL
        GBRT_COUNT_NATIVE(160);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x0031;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0031: L_0031: {
        // PUSH DE
        GBRT_COUNT_NATIVE(160);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x0032;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0032: L_0032: {
        // POP HL
        GBRT_COUNT_NATIVE(160);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x0033;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0033: L_0033: {
        // POP DE
        GBRT_COUNT_NATIVE(160);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x0034;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0034: L_0034: {
        // RET
        GBRT_COUNT_NATIVE(160);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x0040: L_0040: {
        // JP 0x0DBA
        GBRT_COUNT_NATIVE(161);
        gbrt_timed_jump(ctx, 0x0DBA, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[151] && gb_rom_bank_of(ctx, 0x0DBA) == 0x00) goto L_0DBA;
        return;
    }
    case 0x0048: L_0048: {
        // JP 0xC2D4
        GBRT_COUNT_NATIVE(162);
        gbrt_timed_jump(ctx, 0xC2D4, 16);
        return;
    }
    case 0x0050: L_0050: {
        // RETI
        GBRT_COUNT_NATIVE(163);
        gbrt_timed_reti(ctx);
        return;
    }
    case 0x0058: L_0058: {
        // RETI
        GBRT_COUNT_NATIVE(164);
        gbrt_timed_reti(ctx);
        return;
    }
    case 0x0060: L_0060: {
        // RETI
        GBRT_COUNT_NATIVE(165);
        gbrt_timed_reti(ctx);
        return;
    }
    case 0x0100: L_0100: {
        // NOP
        GBRT_COUNT_NATIVE(76);
        ctx->pc = 0x0101;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0101: L_0101: {
        // JP 0x0150
        GBRT_COUNT_NATIVE(76);
        gbrt_timed_jump(ctx, 0x0150, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[77] && gb_rom_bank_of(ctx, 0x0150) == 0x00) goto L_0150;
        return;
    }
    case 0x0150: L_0150: {
        // JP 0x09CA
        GBRT_COUNT_NATIVE(77);
        gbrt_timed_jump(ctx, 0x09CA, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[78] && gb_rom_bank_of(ctx, 0x09CA) == 0x00) goto L_09CA;
        return;
    }
    case 0x0154: L_0154: {
        // XOR A
        GBRT_COUNT_NATIVE(153);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x0155;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0155: L_0155: {
        // LDH (0xFF42),A
        GBRT_COUNT_NATIVE(153);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF42, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0157;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0157: L_0157: {
        // LDH (0xFF43),A
        GBRT_COUNT_NATIVE(153);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF43, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0159;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0159: L_0159: {
        // CALL 0xFF80
        GBRT_COUNT_NATIVE(153);
        gbrt_timed_call(ctx, 0xFF80, 0x015C);
        return;
    }
    case 0x015C: L_015C: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(153);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x015E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x015E: L_015E: {
        // PUSH AF
        GBRT_COUNT_NATIVE(153);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x015F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x015F: L_015F: {
        // CALL 0x1314
        GBRT_COUNT_NATIVE(153);
        gbrt_timed_call(ctx, 0x1314, 0x0162);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[7] && gb_rom_bank_of(ctx, 0x1314) == 0x00) return dorvex_upload_actor_tile_quarter(ctx);
        return;
    }
    case 0x0162: L_0162: {
        // POP AF
        GBRT_COUNT_NATIVE(153);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x0163;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0163: L_0163: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(153);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0165;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0165: L_0165: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(153);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0168;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x0168) != 0x00) return;
        [[fallthrough]];
    }
    case 0x0168: L_0168: {
        // CALL 0x1413
        GBRT_COUNT_NATIVE(153);
        gbrt_timed_call(ctx, 0x1413, 0x016B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[94] && gb_rom_bank_of(ctx, 0x1413) == 0x00) goto L_1413;
        return;
    }
    case 0x016B: L_016B: {
        // RET
        GBRT_COUNT_NATIVE(153);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x016C: L_016C: {
        // LD C,A
        GBRT_COUNT_NATIVE(99);
        ctx->c = ctx->a;
        ctx->pc = 0x016D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x016D: L_016D: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(99);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x016F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x016F: L_016F: {
        // PUSH AF
        GBRT_COUNT_NATIVE(99);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x0170;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0170: L_0170: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(99);
        ctx->a = 0x01;
        ctx->pc = 0x0172;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0172: L_0172: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(99);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0174;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0174: L_0174: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(99);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0177;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x0177) != 0x00) return;
        [[fallthrough]];
    }
    case 0x0177: L_0177: {
        // LD A,C
        GBRT_COUNT_NATIVE(99);
        ctx->a = ctx->c;
        ctx->pc = 0x0178;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0178: L_0178: {
        // CALL 0x1BCA
        GBRT_COUNT_NATIVE(99);
        gbrt_timed_call(ctx, 0x1BCA, 0x017B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[33] && gb_rom_bank_of(ctx, 0x1BCA) == 0x00) return func_1bca(ctx);
        return;
    }
    case 0x017B: L_017B: {
        // CALL 0x1B58
        GBRT_COUNT_NATIVE(99);
        gbrt_timed_call(ctx, 0x1B58, 0x017E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[74] && gb_rom_bank_of(ctx, 0x1B58) == 0x00) return func_1b58(ctx);
        return;
    }
    case 0x017E: L_017E: {
        // POP AF
        GBRT_COUNT_NATIVE(99);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x017F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x017F: L_017F: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(99);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0181;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0181: L_0181: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(99);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0184;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x0184) != 0x00) return;
        [[fallthrough]];
    }
    case 0x0184: L_0184: {
        // RET
        GBRT_COUNT_NATIVE(99);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x0185: L_0185: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(100);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0187;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0187: L_0187: {
        // PUSH AF
        GBRT_COUNT_NATIVE(100);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x0188;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0188: L_0188: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(100);
        ctx->a = 0x01;
        ctx->pc = 0x018A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x018A: L_018A: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(100);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x018C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x018C: L_018C: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(100);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x018F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x018F) != 0x00) return;
        [[fallthrough]];
    }
    case 0x018F: L_018F: {
        // CALL 0x7522
        GBRT_COUNT_NATIVE(100);
        gbrt_timed_call(ctx, 0x7522, 0x0192);
        return;
    }
    case 0x0192: L_0192: {
        // CALL 0x61C5
        GBRT_COUNT_NATIVE(100);
        gbrt_timed_call(ctx, 0x61C5, 0x0195);
        return;
    }
    case 0x0195: L_0195: {
        // POP AF
        GBRT_COUNT_NATIVE(100);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x0196;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0196: L_0196: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(100);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0198;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0198: L_0198: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(100);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x019B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x019B) != 0x00) return;
        [[fallthrough]];
    }
    case 0x019B: L_019B: {
        // RET
        GBRT_COUNT_NATIVE(100);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x022A: L_022A: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(86);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x022C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x022C: L_022C: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(86);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x022F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x022F) != 0x00) return;
        [[fallthrough]];
    }
    case 0x022F: L_022F: {
        // RET
        GBRT_COUNT_NATIVE(86);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x03B6: L_03B6: {
        // LD A,0x09
        GBRT_COUNT_NATIVE(122);
        ctx->a = 0x09;
        ctx->pc = 0x03B8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x03B8: L_03B8: {
        // LD (0xDC68),A
        GBRT_COUNT_NATIVE(122);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC68, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC68, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C68] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x03BB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x03BB: L_03BB: {
        // LD A,0x07
        GBRT_COUNT_NATIVE(122);
        ctx->a = 0x07;
        ctx->pc = 0x03BD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x03BD: L_03BD: {
        // LD (0xDC69),A
        GBRT_COUNT_NATIVE(122);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC69, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC69, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C69] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x03C0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x03C0: L_03C0: {
        // RST 08H
        GBRT_COUNT_NATIVE(122);
        gbrt_timed_rst(ctx, 0x0008, 0x03C1);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155]) goto L_0008;
        return;
    }
    case 0x03C4: L_03C4: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(122);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x03C6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x03C6: L_03C6: {
        // PUSH AF
        GBRT_COUNT_NATIVE(122);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x03C7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x03C7: L_03C7: {
        // LD A,(0xC4A8)
        GBRT_COUNT_NATIVE(122);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC4A8) : ctx->wram[0x04A8]);
        gb_tick(ctx, 1);
        ctx->pc = 0x03CA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x03CA: L_03CA: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(122);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x03CC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x03CC: L_03CC: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(122);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x03CF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x03CF) != 0x00) return;
        [[fallthrough]];
    }
    case 0x03CF: L_03CF: {
        // LD DE,0x478B
        GBRT_COUNT_NATIVE(122);
        ctx->de = 0x478B;
        ctx->pc = 0x03D2;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x03D2: L_03D2: {
        // LD BC,0x0001
        GBRT_COUNT_NATIVE(122);
        ctx->bc = 0x0001;
        ctx->pc = 0x03D5;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x03D5: L_03D5: {
        // LD HL,0xD5A5
        GBRT_COUNT_NATIVE(122);
        ctx->hl = 0xD5A5;
        ctx->pc = 0x03D8;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x03D8: L_03D8: {
        // CALL 0x0474
        GBRT_COUNT_NATIVE(122);
        gbrt_timed_call(ctx, 0x0474, 0x03DB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[125] && gb_rom_bank_of(ctx, 0x0474) == 0x00) goto L_0474;
        return;
    }
    case 0x03DB: L_03DB: {
        // POP AF
        GBRT_COUNT_NATIVE(122);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x03DC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x03DC: L_03DC: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(122);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x03DE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x03DE: L_03DE: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(122);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x03E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x03E1) != 0x00) return;
        [[fallthrough]];
    }
    case 0x03E1: L_03E1: {
        // RET
        GBRT_COUNT_NATIVE(122);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x03E2: L_03E2: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(123);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x03E4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x03E4: L_03E4: {
        // PUSH AF
        GBRT_COUNT_NATIVE(123);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x03E5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x03E5: L_03E5: {
        // LD A,(0xC4A8)
        GBRT_COUNT_NATIVE(123);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC4A8) : ctx->wram[0x04A8]);
        gb_tick(ctx, 1);
        ctx->pc = 0x03E8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x03E8: L_03E8: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(123);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x03EA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x03EA: L_03EA: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(123);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x03ED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x03ED) != 0x00) return;
        [[fallthrough]];
    }
    case 0x03ED: L_03ED: {
        // LD A,0x1B
        GBRT_COUNT_NATIVE(123);
        ctx->a = 0x1B;
        ctx->pc = 0x03EF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x03EF: L_03EF: {
        // LD (0xDC68),A
        GBRT_COUNT_NATIVE(123);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC68, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC68, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C68] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x03F2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x03F2: L_03F2: {
        // LD A,0x15
        GBRT_COUNT_NATIVE(123);
        ctx->a = 0x15;
        ctx->pc = 0x03F4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x03F4: L_03F4: {
        // LD (0xDC69),A
        GBRT_COUNT_NATIVE(123);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC69, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC69, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C69] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x03F7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x03F7: L_03F7: {
        // RST 08H
        GBRT_COUNT_NATIVE(123);
        gbrt_timed_rst(ctx, 0x0008, 0x03F8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155]) goto L_0008;
        return;
    }
    case 0x03FB: L_03FB: {
        // LD DE,0x4D50
        GBRT_COUNT_NATIVE(123);
        ctx->de = 0x4D50;
        ctx->pc = 0x03FE;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x03FE: L_03FE: {
        // LD BC,0x0002
        GBRT_COUNT_NATIVE(123);
        ctx->bc = 0x0002;
        ctx->pc = 0x0401;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0401: L_0401: {
        // LD HL,0xD5A5
        GBRT_COUNT_NATIVE(123);
        ctx->hl = 0xD5A5;
        ctx->pc = 0x0404;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0404: L_0404: {
        // CALL 0x0474
        GBRT_COUNT_NATIVE(123);
        gbrt_timed_call(ctx, 0x0474, 0x0407);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[125] && gb_rom_bank_of(ctx, 0x0474) == 0x00) goto L_0474;
        return;
    }
    case 0x0407: L_0407: {
        // RST 08H
        GBRT_COUNT_NATIVE(123);
        gbrt_timed_rst(ctx, 0x0008, 0x0408);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155]) goto L_0008;
        return;
    }
    case 0x040B: L_040B: {
        // POP AF
        GBRT_COUNT_NATIVE(123);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x040C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x040C: L_040C: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(123);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x040E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (off[87]) return;
        [[fallthrough]];
    }
    case 0x040E: L_040E: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(87);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0411;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x0411) != 0x00) return;
        [[fallthrough]];
    }
    case 0x0411: L_0411: {
        // RET
        GBRT_COUNT_NATIVE(87);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x0412: L_0412: {
        // CALL 0x4BFB
        GBRT_COUNT_NATIVE(124);
        gbrt_timed_call(ctx, 0x4BFB, 0x0415);
        return;
    }
    case 0x0415: L_0415: {
        // LD A,0x1E
        GBRT_COUNT_NATIVE(124);
        ctx->a = 0x1E;
        ctx->pc = 0x0417;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0417: L_0417: {
        // LD (0xDCD9),A
        GBRT_COUNT_NATIVE(124);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDCD9, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDCD9, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0CD9] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x041A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x041A: L_041A: {
        // CALL 0x4A59
        GBRT_COUNT_NATIVE(124);
        gbrt_timed_call(ctx, 0x4A59, 0x041D);
        return;
    }
    case 0x041D: L_041D: {
        // CALL 0x2C8D
        GBRT_COUNT_NATIVE(124);
        gbrt_timed_call(ctx, 0x2C8D, 0x0420);
        return;
    }
    case 0x0420: L_0420: {
        // LD A,0x09
        GBRT_COUNT_NATIVE(124);
        ctx->a = 0x09;
        ctx->pc = 0x0422;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0422: L_0422: {
        // LD (0xDC68),A
        GBRT_COUNT_NATIVE(124);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC68, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC68, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C68] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0425;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0425: L_0425: {
        // LD A,0x07
        GBRT_COUNT_NATIVE(124);
        ctx->a = 0x07;
        ctx->pc = 0x0427;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0427: L_0427: {
        // LD (0xDC69),A
        GBRT_COUNT_NATIVE(124);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC69, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC69, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C69] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x042A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x042A: L_042A: {
        // RST 08H
        GBRT_COUNT_NATIVE(124);
        gbrt_timed_rst(ctx, 0x0008, 0x042B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155]) goto L_0008;
        return;
    }
    case 0x042E: L_042E: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(124);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0430;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0430: L_0430: {
        // PUSH AF
        GBRT_COUNT_NATIVE(124);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x0431;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0431: L_0431: {
        // LD A,(0xC4A8)
        GBRT_COUNT_NATIVE(124);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC4A8) : ctx->wram[0x04A8]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0434;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0434: L_0434: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(124);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0436;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0436: L_0436: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(124);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0439;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x0439) != 0x00) return;
        [[fallthrough]];
    }
    case 0x0439: L_0439: {
        // LD DE,0x4588
        GBRT_COUNT_NATIVE(124);
        ctx->de = 0x4588;
        ctx->pc = 0x043C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x043C: L_043C: {
        // LD BC,0x0001
        GBRT_COUNT_NATIVE(124);
        ctx->bc = 0x0001;
        ctx->pc = 0x043F;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x043F: L_043F: {
        // LD HL,0xD5A5
        GBRT_COUNT_NATIVE(124);
        ctx->hl = 0xD5A5;
        ctx->pc = 0x0442;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0442: L_0442: {
        // CALL 0x0474
        GBRT_COUNT_NATIVE(124);
        gbrt_timed_call(ctx, 0x0474, 0x0445);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[125] && gb_rom_bank_of(ctx, 0x0474) == 0x00) goto L_0474;
        return;
    }
    case 0x0445: L_0445: {
        // POP AF
        GBRT_COUNT_NATIVE(124);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x0446;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0446: L_0446: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(124);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0448;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0448: L_0448: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(124);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x044B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x044B) != 0x00) return;
        [[fallthrough]];
    }
    case 0x044B: L_044B: {
        // LD HL,0x2D84
        GBRT_COUNT_NATIVE(124);
        ctx->hl = 0x2D84;
        ctx->pc = 0x044E;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x044E: L_044E: {
        // CALL 0x2D56
        GBRT_COUNT_NATIVE(124);
        gbrt_timed_call(ctx, 0x2D56, 0x0451);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[171] && gb_rom_bank_of(ctx, 0x2D56) == 0x00) return func_2d56(ctx);
        return;
    }
    case 0x0451: L_0451: {
        // JP 0x454B
        GBRT_COUNT_NATIVE(124);
        gbrt_timed_jump(ctx, 0x454B, 16);
        return;
    }
    case 0x0463: L_0463: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(88);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0465;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0465: L_0465: {
        // PUSH AF
        GBRT_COUNT_NATIVE(88);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x0466;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0466: L_0466: {
        // LD A,E
        GBRT_COUNT_NATIVE(88);
        ctx->a = ctx->e;
        ctx->pc = 0x0467;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0467: L_0467: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(88);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0469;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0469: L_0469: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(88);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x046C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x046C) != 0x00) return;
        [[fallthrough]];
    }
    case 0x046C: L_046C: {
        // LD E,(HL)
        GBRT_COUNT_NATIVE(88);
        gb_tick(ctx, 7);
        ctx->e = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x046D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x046D: L_046D: {
        // POP AF
        GBRT_COUNT_NATIVE(88);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x046E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x046E: L_046E: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(88);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0470;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0470: L_0470: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(88);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0473;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x0473) != 0x00) return;
        [[fallthrough]];
    }
    case 0x0473: L_0473: {
        // RET
        GBRT_COUNT_NATIVE(88);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x0474: L_0474: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(125);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x0475;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0475: L_0475: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(125);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x0476;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0476: L_0476: {
        // INC DE
        GBRT_COUNT_NATIVE(125);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x0477;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0477: L_0477: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(125);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x0478;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0478: L_0478: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(125);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x0479;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0479: L_0479: {
        // INC DE
        GBRT_COUNT_NATIVE(125);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x047A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x047A: L_047A: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(125);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x047B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x047B: L_047B: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(125);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x047C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x047C: L_047C: {
        // INC DE
        GBRT_COUNT_NATIVE(125);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x047D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x047D: L_047D: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(125);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x047E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x047E: L_047E: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(125);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x047F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x047F: L_047F: {
        // INC DE
        GBRT_COUNT_NATIVE(125);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x0480;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0480: L_0480: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(125);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x0481;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0481: L_0481: {
        // AND 0x3F
        GBRT_COUNT_NATIVE(125);
        gb_and8(ctx, 0x3F);
        ctx->pc = 0x0483;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0483: L_0483: {
        // ADD A,0x3F
        GBRT_COUNT_NATIVE(125);
        gb_add8(ctx, 0x3F);
        ctx->pc = 0x0485;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0485: L_0485: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(125);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x0486;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0486: L_0486: {
        // LD A,(0xDC68)
        GBRT_COUNT_NATIVE(125);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDC68) : ctx->wram[(ctx->wram_bank << 12) | 0x0C68]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0489;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0489: L_0489: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(125);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x048A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x048A: L_048A: {
        // XOR A
        GBRT_COUNT_NATIVE(125);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x048B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x048B: L_048B: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(125);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x048C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x048C: L_048C: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(125);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x048D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x048D: L_048D: {
        // LD A,(0xDC69)
        GBRT_COUNT_NATIVE(125);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDC69) : ctx->wram[(ctx->wram_bank << 12) | 0x0C69]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0490;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0490: L_0490: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(125);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x0491;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0491: L_0491: {
        // XOR A
        GBRT_COUNT_NATIVE(125);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x0492;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0492: L_0492: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(125);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x0493;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0493: L_0493: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(125);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x0494;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0494: L_0494: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(125);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x0495;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0495: L_0495: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(125);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x0496;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0496: L_0496: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(125);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x0497;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0497: L_0497: {
        // LD A,0x0B
        GBRT_COUNT_NATIVE(125);
        ctx->a = 0x0B;
        ctx->pc = 0x0499;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0499: L_0499: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(125);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x049A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x049A: L_049A: {
        // LD A,0x20
        GBRT_COUNT_NATIVE(125);
        ctx->a = 0x20;
        ctx->pc = 0x049C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x049C: L_049C: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(125);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x049D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x049D: L_049D: {
        // INC DE
        GBRT_COUNT_NATIVE(125);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x049E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x049E: L_049E: {
        // INC DE
        GBRT_COUNT_NATIVE(125);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x049F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x049F: L_049F: {
        // INC DE
        GBRT_COUNT_NATIVE(125);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x04A0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x04A0: L_04A0: {
        // INC DE
        GBRT_COUNT_NATIVE(125);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x04A1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x04A1: L_04A1: {
        // DEC BC
        GBRT_COUNT_NATIVE(125);
        gbrt_timed_dec16(ctx, &ctx->bc);
        ctx->pc = 0x04A2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x04A2: L_04A2: {
        // LD A,B
        GBRT_COUNT_NATIVE(125);
        ctx->a = ctx->b;
        ctx->pc = 0x04A3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x04A3: L_04A3: {
        // OR C
        GBRT_COUNT_NATIVE(125);
        gb_or8(ctx, ctx->c);
        ctx->pc = 0x04A4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x04A4: L_04A4: {
        // JR NZ,-50
        GBRT_COUNT_NATIVE(125);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0474, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[125] && gb_rom_bank_of(ctx, 0x0474) == 0x00) goto L_0474;
            return;
        }
        gbrt_timed_jump(ctx, 0x04A6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x04A6: L_04A6: {
        // RET
        GBRT_COUNT_NATIVE(125);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x04A8: L_04A8: {
        // LD (0xDCD2),A
        GBRT_COUNT_NATIVE(126);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDCD2, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDCD2, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0CD2] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x04AB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x04AB: L_04AB: {
        // XOR A
        GBRT_COUNT_NATIVE(126);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x04AC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x04AC: L_04AC: {
        // LD (0xDCCF),A
        GBRT_COUNT_NATIVE(126);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDCCF, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDCCF, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0CCF] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x04AF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x04AF: L_04AF: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(126);
        ctx->a = 0x01;
        ctx->pc = 0x04B1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x04B1: L_04B1: {
        // LD (0xDEF5),A
        GBRT_COUNT_NATIVE(126);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDEF5, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDEF5, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0EF5] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x04B4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x04B4: L_04B4: {
        // LD A,(0xDF62)
        GBRT_COUNT_NATIVE(126);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDF62) : ctx->wram[(ctx->wram_bank << 12) | 0x0F62]);
        gb_tick(ctx, 1);
        ctx->pc = 0x04B7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x04B7: L_04B7: {
        // CP 0x18
        GBRT_COUNT_NATIVE(126);
        gb_cp8(ctx, 0x18);
        ctx->pc = 0x04B9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x04B9: L_04B9: {
        // JR Z,39
        GBRT_COUNT_NATIVE(126);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x04E2, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[127] && gb_rom_bank_of(ctx, 0x04E2) == 0x00) goto L_04E2;
            return;
        }
        gbrt_timed_jump(ctx, 0x04BB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x04BB: L_04BB: {
        // RST 08H
        GBRT_COUNT_NATIVE(126);
        gbrt_timed_rst(ctx, 0x0008, 0x04BC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155]) goto L_0008;
        return;
    }
    case 0x04C2: L_04C2: {
        // LD L,A
        GBRT_COUNT_NATIVE(126);
        ctx->l = ctx->a;
        ctx->pc = 0x04C3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x04C3: L_04C3: {
        // LD A,(0xDFB1)
        GBRT_COUNT_NATIVE(126);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDFB1) : ctx->wram[(ctx->wram_bank << 12) | 0x0FB1]);
        gb_tick(ctx, 1);
        ctx->pc = 0x04C6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x04C6: L_04C6: {
        // LD H,A
        GBRT_COUNT_NATIVE(126);
        ctx->h = ctx->a;
        ctx->pc = 0x04C7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x04C7: L_04C7: {
        // LD A,(0xDFB2)
        GBRT_COUNT_NATIVE(126);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDFB2) : ctx->wram[(ctx->wram_bank << 12) | 0x0FB2]);
        gb_tick(ctx, 1);
        ctx->pc = 0x04CA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x04CA: L_04CA: {
        // LD E,A
        GBRT_COUNT_NATIVE(126);
        ctx->e = ctx->a;
        ctx->pc = 0x04CB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x04CB: L_04CB: {
        // LD A,(0xDFB3)
        GBRT_COUNT_NATIVE(126);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDFB3) : ctx->wram[(ctx->wram_bank << 12) | 0x0FB3]);
        gb_tick(ctx, 1);
        ctx->pc = 0x04CE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x04CE: L_04CE: {
        // LD D,A
        GBRT_COUNT_NATIVE(126);
        ctx->d = ctx->a;
        ctx->pc = 0x04CF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x04CF: L_04CF: {
        // RST 08H
        GBRT_COUNT_NATIVE(126);
        gbrt_timed_rst(ctx, 0x0008, 0x04D0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155]) goto L_0008;
        return;
    }
    case 0x04E2: L_04E2: {
        // CALL 0x454B
        GBRT_COUNT_NATIVE(127);
        gbrt_timed_call(ctx, 0x454B, 0x04E5);
        return;
    }
    case 0x04E5: L_04E5: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(127);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x04E7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x04E7: L_04E7: {
        // PUSH AF
        GBRT_COUNT_NATIVE(127);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x04E8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x04E8: L_04E8: {
        // LD A,(0xC4A8)
        GBRT_COUNT_NATIVE(127);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC4A8) : ctx->wram[0x04A8]);
        gb_tick(ctx, 1);
        ctx->pc = 0x04EB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x04EB: L_04EB: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(127);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x04ED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x04ED: L_04ED: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(127);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x04F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x04F0) != 0x00) return;
        [[fallthrough]];
    }
    case 0x04F0: L_04F0: {
        // LD A,0x1B
        GBRT_COUNT_NATIVE(127);
        ctx->a = 0x1B;
        ctx->pc = 0x04F2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x04F2: L_04F2: {
        // LD (0xDC68),A
        GBRT_COUNT_NATIVE(127);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC68, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC68, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C68] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x04F5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x04F5: L_04F5: {
        // LD A,0x15
        GBRT_COUNT_NATIVE(127);
        ctx->a = 0x15;
        ctx->pc = 0x04F7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x04F7: L_04F7: {
        // LD (0xDC69),A
        GBRT_COUNT_NATIVE(127);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC69, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC69, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C69] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x04FA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x04FA: L_04FA: {
        // RST 08H
        GBRT_COUNT_NATIVE(127);
        gbrt_timed_rst(ctx, 0x0008, 0x04FB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155]) goto L_0008;
        return;
    }
    case 0x04FE: L_04FE: {
        // LD DE,0x4ED1
        GBRT_COUNT_NATIVE(127);
        ctx->de = 0x4ED1;
        ctx->pc = 0x0501;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0501: L_0501: {
        // LD BC,0x0001
        GBRT_COUNT_NATIVE(127);
        ctx->bc = 0x0001;
        ctx->pc = 0x0504;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0504: L_0504: {
        // LD HL,0xD609
        GBRT_COUNT_NATIVE(127);
        ctx->hl = 0xD609;
        ctx->pc = 0x0507;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0507: L_0507: {
        // CALL 0x0474
        GBRT_COUNT_NATIVE(127);
        gbrt_timed_call(ctx, 0x0474, 0x050A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[125] && gb_rom_bank_of(ctx, 0x0474) == 0x00) goto L_0474;
        return;
    }
    case 0x050A: L_050A: {
        // LD DE,0x4F01
        GBRT_COUNT_NATIVE(127);
        ctx->de = 0x4F01;
        ctx->pc = 0x050D;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x050D: L_050D: {
        // LD BC,0x0001
        GBRT_COUNT_NATIVE(127);
        ctx->bc = 0x0001;
        ctx->pc = 0x0510;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0510: L_0510: {
        // LD HL,0xD5A5
        GBRT_COUNT_NATIVE(127);
        ctx->hl = 0xD5A5;
        ctx->pc = 0x0513;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0513: L_0513: {
        // CALL 0x0474
        GBRT_COUNT_NATIVE(127);
        gbrt_timed_call(ctx, 0x0474, 0x0516);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[125] && gb_rom_bank_of(ctx, 0x0474) == 0x00) goto L_0474;
        return;
    }
    case 0x0516: L_0516: {
        // LD DE,0x4F31
        GBRT_COUNT_NATIVE(127);
        ctx->de = 0x4F31;
        ctx->pc = 0x0519;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0519: L_0519: {
        // LD BC,0x0003
        GBRT_COUNT_NATIVE(127);
        ctx->bc = 0x0003;
        ctx->pc = 0x051C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x051C: L_051C: {
        // LD HL,0xD541
        GBRT_COUNT_NATIVE(127);
        ctx->hl = 0xD541;
        ctx->pc = 0x051F;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x051F: L_051F: {
        // CALL 0x0474
        GBRT_COUNT_NATIVE(127);
        gbrt_timed_call(ctx, 0x0474, 0x0522);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[125] && gb_rom_bank_of(ctx, 0x0474) == 0x00) goto L_0474;
        return;
    }
    case 0x0522: L_0522: {
        // LD DE,0x4F71
        GBRT_COUNT_NATIVE(127);
        ctx->de = 0x4F71;
        ctx->pc = 0x0525;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0525: L_0525: {
        // LD BC,0x0001
        GBRT_COUNT_NATIVE(127);
        ctx->bc = 0x0001;
        ctx->pc = 0x0528;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0528: L_0528: {
        // LD HL,0xD4DD
        GBRT_COUNT_NATIVE(127);
        ctx->hl = 0xD4DD;
        ctx->pc = 0x052B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x052B: L_052B: {
        // CALL 0x0474
        GBRT_COUNT_NATIVE(127);
        gbrt_timed_call(ctx, 0x0474, 0x052E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[125] && gb_rom_bank_of(ctx, 0x0474) == 0x00) goto L_0474;
        return;
    }
    case 0x052E: L_052E: {
        // POP AF
        GBRT_COUNT_NATIVE(127);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x052F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x052F: L_052F: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(127);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0531;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0531: L_0531: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(127);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0534;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x0534) != 0x00) return;
        [[fallthrough]];
    }
    case 0x0534: L_0534: {
        // RET
        GBRT_COUNT_NATIVE(127);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x0535: L_0535: {
        // XOR A
        GBRT_COUNT_NATIVE(128);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x0536;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0536: L_0536: {
        // LD (0xDCCF),A
        GBRT_COUNT_NATIVE(128);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDCCF, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDCCF, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0CCF] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0539;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0539: L_0539: {
        // CALL 0x454B
        GBRT_COUNT_NATIVE(128);
        gbrt_timed_call(ctx, 0x454B, 0x053C);
        return;
    }
    case 0x053C: L_053C: {
        // CALL 0x2C8D
        GBRT_COUNT_NATIVE(128);
        gbrt_timed_call(ctx, 0x2C8D, 0x053F);
        return;
    }
    case 0x053F: L_053F: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(128);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFF8) : ctx->hram[0x78]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0541;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0541: L_0541: {
        // SUB 0x40
        GBRT_COUNT_NATIVE(128);
        gb_sub8(ctx, 0x40);
        ctx->pc = 0x0543;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0543: L_0543: {
        // LD (0xDC6E),A
        GBRT_COUNT_NATIVE(128);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC6E, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC6E, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C6E] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0546;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0546: L_0546: {
        // LD (0xDC70),A
        GBRT_COUNT_NATIVE(128);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC70, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC70, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C70] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0549;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0549: L_0549: {
        // LDH A,(0xFFF9)
        GBRT_COUNT_NATIVE(128);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFF9) : ctx->hram[0x79]);
        gb_tick(ctx, 1);
        ctx->pc = 0x054B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x054B: L_054B: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(128);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x054D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x054D: L_054D: {
        // LD (0xDC6F),A
        GBRT_COUNT_NATIVE(128);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC6F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC6F, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C6F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0550;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0550: L_0550: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(128);
        ctx->a = 0x01;
        ctx->pc = 0x0552;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0552: L_0552: {
        // LD (0xDFCD),A
        GBRT_COUNT_NATIVE(128);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFCD, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFCD, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FCD] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0555;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0555: L_0555: {
        // LD HL,0x2D79
        GBRT_COUNT_NATIVE(128);
        ctx->hl = 0x2D79;
        ctx->pc = 0x0558;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0558: L_0558: {
        // CALL 0x2D56
        GBRT_COUNT_NATIVE(128);
        gbrt_timed_call(ctx, 0x2D56, 0x055B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[171] && gb_rom_bank_of(ctx, 0x2D56) == 0x00) return func_2d56(ctx);
        return;
    }
    case 0x055B: L_055B: {
        // RET
        GBRT_COUNT_NATIVE(128);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x05F8: L_05F8: {
        // CALL 0x05A2
        GBRT_COUNT_NATIVE(139);
        gbrt_timed_call(ctx, 0x05A2, 0x05FB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[37] && gb_rom_bank_of(ctx, 0x05A2) == 0x00) return func_05a2(ctx);
        return;
    }
    case 0x05FB: L_05FB: {
        // LD DE,0x0001
        GBRT_COUNT_NATIVE(139);
        ctx->de = 0x0001;
        ctx->pc = 0x05FE;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x05FE: L_05FE: {
        // LD HL,0xD4DD
        GBRT_COUNT_NATIVE(139);
        ctx->hl = 0xD4DD;
        ctx->pc = 0x0601;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0601: L_0601: {
        // CALL 0x0561
        GBRT_COUNT_NATIVE(139);
        gbrt_timed_call(ctx, 0x0561, 0x0604);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[36] && gb_rom_bank_of(ctx, 0x0561) == 0x00) return func_0561(ctx);
        return;
    }
    case 0x0604: L_0604: {
        // LD BC,0x4AB3
        GBRT_COUNT_NATIVE(139);
        ctx->bc = 0x4AB3;
        ctx->pc = 0x0607;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0607: L_0607: {
        // CALL 0x09B9
        GBRT_COUNT_NATIVE(139);
        gbrt_timed_call(ctx, 0x09B9, 0x060A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[93] && gb_rom_bank_of(ctx, 0x09B9) == 0x00) goto L_09B9;
        return;
    }
    case 0x060A: L_060A: {
        // LDH A,(0xFFF9)
        GBRT_COUNT_NATIVE(139);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFF9) : ctx->hram[0x79]);
        gb_tick(ctx, 1);
        ctx->pc = 0x060C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x060C: L_060C: {
        // CP 0x01
        GBRT_COUNT_NATIVE(139);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x060E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x060E: L_060E: {
        // RET NZ
        GBRT_COUNT_NATIVE(139);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x060F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x060F: L_060F: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(139);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFF8) : ctx->hram[0x78]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0611;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0611: L_0611: {
        // CP 0x70
        GBRT_COUNT_NATIVE(139);
        gb_cp8(ctx, 0x70);
        ctx->pc = 0x0613;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0613: L_0613: {
        // RET NZ
        GBRT_COUNT_NATIVE(139);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x0614, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0614: L_0614: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(139);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFF6) : ctx->hram[0x76]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0616;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0616: L_0616: {
        // SUB 0x78
        GBRT_COUNT_NATIVE(139);
        gb_sub8(ctx, 0x78);
        ctx->pc = 0x0618;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0618: L_0618: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(139);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFF7) : ctx->hram[0x77]);
        gb_tick(ctx, 1);
        ctx->pc = 0x061A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x061A: L_061A: {
        // SBC A,0x02
        GBRT_COUNT_NATIVE(139);
        gb_sbc8(ctx, 0x02);
        ctx->pc = 0x061C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x061C: L_061C: {
        // RET C
        GBRT_COUNT_NATIVE(139);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x061D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x061D: L_061D: {
        // LD A,(0xDCD2)
        GBRT_COUNT_NATIVE(139);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDCD2) : ctx->wram[(ctx->wram_bank << 12) | 0x0CD2]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0620;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0620: L_0620: {
        // AND A
        GBRT_COUNT_NATIVE(139);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x0621;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0621: L_0621: {
        // RET NZ
        GBRT_COUNT_NATIVE(139);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x0622, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0622: L_0622: {
        // LD A,(0xC0B8)
        GBRT_COUNT_NATIVE(139);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC0B8) : ctx->wram[0x00B8]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0625;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0625: L_0625: {
        // ADD A,0x50
        GBRT_COUNT_NATIVE(139);
        gb_add8(ctx, 0x50);
        ctx->pc = 0x0627;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0627: L_0627: {
        // LD (0xC485),A
        GBRT_COUNT_NATIVE(139);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC485, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC485, v);
            ctx->wram[0x0485] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x062A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x062A: L_062A: {
        // LD A,(0xC0B9)
        GBRT_COUNT_NATIVE(139);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC0B9) : ctx->wram[0x00B9]);
        gb_tick(ctx, 1);
        ctx->pc = 0x062D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x062D: L_062D: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(139);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x062F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x062F: L_062F: {
        // LD (0xC486),A
        GBRT_COUNT_NATIVE(139);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC486, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC486, v);
            ctx->wram[0x0486] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0632;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0632: L_0632: {
        // LD A,0x30
        GBRT_COUNT_NATIVE(139);
        ctx->a = 0x30;
        ctx->pc = 0x0634;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0634: L_0634: {
        // LD (0xDF91),A
        GBRT_COUNT_NATIVE(139);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF91, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF91, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F91] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0637;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0637: L_0637: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(139);
        ctx->a = 0x02;
        ctx->pc = 0x0639;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0639: L_0639: {
        // LD (0xDF92),A
        GBRT_COUNT_NATIVE(139);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF92, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF92, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F92] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x063C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x063C: L_063C: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(139);
        ctx->a = 0x01;
        ctx->pc = 0x063E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x063E: L_063E: {
        // LD (0xDCD2),A
        GBRT_COUNT_NATIVE(139);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDCD2, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDCD2, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0CD2] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0641;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0641: L_0641: {
        // RET
        GBRT_COUNT_NATIVE(139);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x065F: L_065F: {
        // LD A,(0xFFF9)
        GBRT_COUNT_NATIVE(140);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFF9) : ctx->hram[0x79]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0662;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0662: L_0662: {
        // CP 0x09
        GBRT_COUNT_NATIVE(140);
        gb_cp8(ctx, 0x09);
        ctx->pc = 0x0664;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0664: L_0664: {
        // JR NZ,100
        GBRT_COUNT_NATIVE(140);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x06CA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[141] && gb_rom_bank_of(ctx, 0x06CA) == 0x00) goto L_06CA;
            return;
        }
        gbrt_timed_jump(ctx, 0x0666, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0666: L_0666: {
        // LD A,(0xFFF8)
        GBRT_COUNT_NATIVE(140);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFF8) : ctx->hram[0x78]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0669;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0669: L_0669: {
        // CP 0xE8
        GBRT_COUNT_NATIVE(140);
        gb_cp8(ctx, 0xE8);
        ctx->pc = 0x066B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x066B: L_066B: {
        // JR C,93
        GBRT_COUNT_NATIVE(140);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x06CA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[141] && gb_rom_bank_of(ctx, 0x06CA) == 0x00) goto L_06CA;
            return;
        }
        gbrt_timed_jump(ctx, 0x066D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x066D: L_066D: {
        // CP 0xF1
        GBRT_COUNT_NATIVE(140);
        gb_cp8(ctx, 0xF1);
        ctx->pc = 0x066F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x066F: L_066F: {
        // JR NC,89
        GBRT_COUNT_NATIVE(140);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x06CA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[141] && gb_rom_bank_of(ctx, 0x06CA) == 0x00) goto L_06CA;
            return;
        }
        gbrt_timed_jump(ctx, 0x0671, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0671: L_0671: {
        // LD A,(0xDCD5)
        GBRT_COUNT_NATIVE(140);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDCD5) : ctx->wram[(ctx->wram_bank << 12) | 0x0CD5]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0674;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0674: L_0674: {
        // AND A
        GBRT_COUNT_NATIVE(140);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x0675;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0675: L_0675: {
        // JR Z,60
        GBRT_COUNT_NATIVE(140);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x06B3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[141] && gb_rom_bank_of(ctx, 0x06B3) == 0x00) goto L_06B3;
            return;
        }
        gbrt_timed_jump(ctx, 0x0677, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0677: L_0677: {
        // CP 0x01
        GBRT_COUNT_NATIVE(140);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x0679;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0679: L_0679: {
        // JR Z,43
        GBRT_COUNT_NATIVE(140);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x06A6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[141] && gb_rom_bank_of(ctx, 0x06A6) == 0x00) goto L_06A6;
            return;
        }
        gbrt_timed_jump(ctx, 0x067B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x067B: L_067B: {
        // JR 67
        GBRT_COUNT_NATIVE(140);
        gbrt_timed_jump(ctx, 0x06C0, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[141] && gb_rom_bank_of(ctx, 0x06C0) == 0x00) goto L_06C0;
        return;
    }
    case 0x06A6: L_06A6: {
        // LD (0xC2ED),A
        GBRT_COUNT_NATIVE(141);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2ED, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2ED, v);
            ctx->wram[0x02ED] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x06A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x06A9: L_06A9: {
        // LD (0xDF5A),A
        GBRT_COUNT_NATIVE(141);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF5A, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF5A, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F5A] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x06AC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x06AC: L_06AC: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(141);
        ctx->a = 0x02;
        ctx->pc = 0x06AE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x06AE: L_06AE: {
        // LD (0xDCD5),A
        GBRT_COUNT_NATIVE(141);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDCD5, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDCD5, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0CD5] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x06B1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x06B1: L_06B1: {
        // JR 13
        GBRT_COUNT_NATIVE(141);
        gbrt_timed_jump(ctx, 0x06C0, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[141] && gb_rom_bank_of(ctx, 0x06C0) == 0x00) goto L_06C0;
        return;
    }
    case 0x06B3: L_06B3: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(141);
        ctx->a = 0x01;
        ctx->pc = 0x06B5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x06B5: L_06B5: {
        // LD (0xDCD5),A
        GBRT_COUNT_NATIVE(141);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDCD5, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDCD5, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0CD5] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x06B8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x06B8: L_06B8: {
        // LD HL,0x2E14
        GBRT_COUNT_NATIVE(141);
        ctx->hl = 0x2E14;
        ctx->pc = 0x06BB;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x06BB: L_06BB: {
        // CALL 0x2D56
        GBRT_COUNT_NATIVE(141);
        gbrt_timed_call(ctx, 0x2D56, 0x06BE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[171] && gb_rom_bank_of(ctx, 0x2D56) == 0x00) return func_2d56(ctx);
        return;
    }
    case 0x06BE: L_06BE: {
        // JR 10
        GBRT_COUNT_NATIVE(141);
        gbrt_timed_jump(ctx, 0x06CA, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[141] && gb_rom_bank_of(ctx, 0x06CA) == 0x00) goto L_06CA;
        return;
    }
    case 0x06C0: L_06C0: {
        // LDH A,(0xFFDB)
        GBRT_COUNT_NATIVE(141);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFDB) : ctx->hram[0x5B]);
        gb_tick(ctx, 1);
        ctx->pc = 0x06C2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x06C2: L_06C2: {
        // AND A
        GBRT_COUNT_NATIVE(141);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x06C3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x06C3: L_06C3: {
        // JR NZ,5
        GBRT_COUNT_NATIVE(141);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x06CA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[141] && gb_rom_bank_of(ctx, 0x06CA) == 0x00) goto L_06CA;
            return;
        }
        gbrt_timed_jump(ctx, 0x06C5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x06C5: L_06C5: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(141);
        ctx->a = 0x01;
        ctx->pc = 0x06C7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x06C7: L_06C7: {
        // LD (0xDF5B),A
        GBRT_COUNT_NATIVE(141);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF5B, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF5B, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F5B] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x06CA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x06CA: L_06CA: {
        // LD A,(0xDF67)
        GBRT_COUNT_NATIVE(141);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDF67) : ctx->wram[(ctx->wram_bank << 12) | 0x0F67]);
        gb_tick(ctx, 1);
        ctx->pc = 0x06CD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x06CD: L_06CD: {
        // AND A
        GBRT_COUNT_NATIVE(141);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x06CE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x06CE: L_06CE: {
        // RET Z
        GBRT_COUNT_NATIVE(141);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x06CF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x06CF: L_06CF: {
        // LD A,(0xDCD0)
        GBRT_COUNT_NATIVE(141);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDCD0) : ctx->wram[(ctx->wram_bank << 12) | 0x0CD0]);
        gb_tick(ctx, 1);
        ctx->pc = 0x06D2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x06D2: L_06D2: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(141);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x06D4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x06D4: L_06D4: {
        // RET Z
        GBRT_COUNT_NATIVE(141);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x06D5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x06D5: L_06D5: {
        // LD HL,0xDCD1
        GBRT_COUNT_NATIVE(141);
        ctx->hl = 0xDCD1;
        ctx->pc = 0x06D8;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x06D8: L_06D8: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(141);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x06D9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x06D9: L_06D9: {
        // INC A
        GBRT_COUNT_NATIVE(141);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x06DA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x06DA: L_06DA: {
        // CP 0x2D
        GBRT_COUNT_NATIVE(141);
        gb_cp8(ctx, 0x2D);
        ctx->pc = 0x06DC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x06DC: L_06DC: {
        // JR Z,3
        GBRT_COUNT_NATIVE(141);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x06E1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[141] && gb_rom_bank_of(ctx, 0x06E1) == 0x00) goto L_06E1;
            return;
        }
        gbrt_timed_jump(ctx, 0x06DE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x06DE: L_06DE: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(141);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x06DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x06DF: L_06DF: {
        // JR 14
        GBRT_COUNT_NATIVE(141);
        gbrt_timed_jump(ctx, 0x06EF, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[141] && gb_rom_bank_of(ctx, 0x06EF) == 0x00) goto L_06EF;
        return;
    }
    case 0x06E1: L_06E1: {
        // DEC HL
        GBRT_COUNT_NATIVE(141);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x06E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x06E2: L_06E2: {
        // DEC (HL)
        GBRT_COUNT_NATIVE(141);
        u16 addr = ctx->hl;
        u8 v = gb_dec8(ctx, gb_timed_read8(ctx, addr, 7));
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x06E3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x06E3: L_06E3: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(141);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x06E4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x06E4: L_06E4: {
        // CP 0x05
        GBRT_COUNT_NATIVE(141);
        gb_cp8(ctx, 0x05);
        ctx->pc = 0x06E6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x06E6: L_06E6: {
        // JR NC,3
        GBRT_COUNT_NATIVE(141);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x06EB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[141] && gb_rom_bank_of(ctx, 0x06EB) == 0x00) goto L_06EB;
            return;
        }
        gbrt_timed_jump(ctx, 0x06E8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x06E8: L_06E8: {
        // LD A,0x06
        GBRT_COUNT_NATIVE(141);
        ctx->a = 0x06;
        ctx->pc = 0x06EA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x06EA: L_06EA: {
        // RST 10H
        GBRT_COUNT_NATIVE(141);
        gbrt_timed_rst(ctx, 0x0010, 0x06EB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[156]) goto L_0010;
        return;
    }
    case 0x06EB: L_06EB: {
        // XOR A
        GBRT_COUNT_NATIVE(141);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x06EC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x06EC: L_06EC: {
        // LD (0xDCD1),A
        GBRT_COUNT_NATIVE(141);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDCD1, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDCD1, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0CD1] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x06EF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x06EF: L_06EF: {
        // LD A,(0xDCD0)
        GBRT_COUNT_NATIVE(141);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDCD0) : ctx->wram[(ctx->wram_bank << 12) | 0x0CD0]);
        gb_tick(ctx, 1);
        ctx->pc = 0x06F2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x06F2: L_06F2: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(141);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x06F4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x06F4: L_06F4: {
        // JR NZ,12
        GBRT_COUNT_NATIVE(141);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0702, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[141] && gb_rom_bank_of(ctx, 0x0702) == 0x00) goto L_0702;
            return;
        }
        gbrt_timed_jump(ctx, 0x06F6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x06F6: L_06F6: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(141);
        ctx->a = 0x01;
        ctx->pc = 0x06F8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x06F8: L_06F8: {
        // LD (0xDEE8),A
        GBRT_COUNT_NATIVE(141);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDEE8, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDEE8, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0EE8] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x06FB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x06FB: L_06FB: {
        // LD (0xC2EE),A
        GBRT_COUNT_NATIVE(141);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2EE, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2EE, v);
            ctx->wram[0x02EE] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x06FE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x06FE: L_06FE: {
        // XOR A
        GBRT_COUNT_NATIVE(141);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x06FF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x06FF: L_06FF: {
        // LD (0xDCD0),A
        GBRT_COUNT_NATIVE(141);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDCD0, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDCD0, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0CD0] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0702;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0702: L_0702: {
        // LD A,(0xDCD0)
        GBRT_COUNT_NATIVE(141);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDCD0) : ctx->wram[(ctx->wram_bank << 12) | 0x0CD0]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0705;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0705: L_0705: {
        // LD HL,0xDCD2
        GBRT_COUNT_NATIVE(141);
        ctx->hl = 0xDCD2;
        ctx->pc = 0x0708;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0708: L_0708: {
        // CALL 0x1506
        GBRT_COUNT_NATIVE(141);
        gbrt_timed_call(ctx, 0x1506, 0x070B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[11] && gb_rom_bank_of(ctx, 0x1506) == 0x00) return func_1506(ctx);
        return;
    }
    case 0x070B: L_070B: {
        // LD HL,0xDCD2
        GBRT_COUNT_NATIVE(141);
        ctx->hl = 0xDCD2;
        ctx->pc = 0x070E;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x070E: L_070E: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(141);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x070F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x070F: L_070F: {
        // ADD A,0x02
        GBRT_COUNT_NATIVE(141);
        gb_add8(ctx, 0x02);
        ctx->pc = 0x0711;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0711: L_0711: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(141);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x0712;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0712: L_0712: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(141);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x0713;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0713: L_0713: {
        // ADD A,0x02
        GBRT_COUNT_NATIVE(141);
        gb_add8(ctx, 0x02);
        ctx->pc = 0x0715;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0715: L_0715: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(141);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x0716;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0716: L_0716: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(141);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x0717;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0717: L_0717: {
        // ADD A,0x02
        GBRT_COUNT_NATIVE(141);
        gb_add8(ctx, 0x02);
        ctx->pc = 0x0719;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0719: L_0719: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(141);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x071A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x071A: L_071A: {
        // LD A,(0xFFF9)
        GBRT_COUNT_NATIVE(141);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFF9) : ctx->hram[0x79]);
        gb_tick(ctx, 1);
        ctx->pc = 0x071D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x071D: L_071D: {
        // CP 0x0A
        GBRT_COUNT_NATIVE(141);
        gb_cp8(ctx, 0x0A);
        ctx->pc = 0x071F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x071F: L_071F: {
        // JR NC,11
        GBRT_COUNT_NATIVE(141);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x072C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[141] && gb_rom_bank_of(ctx, 0x072C) == 0x00) goto L_072C;
            return;
        }
        gbrt_timed_jump(ctx, 0x0721, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0721: L_0721: {
        // CP 0x09
        GBRT_COUNT_NATIVE(141);
        gb_cp8(ctx, 0x09);
        ctx->pc = 0x0723;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0723: L_0723: {
        // JR C,38
        GBRT_COUNT_NATIVE(141);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x074B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[141] && gb_rom_bank_of(ctx, 0x074B) == 0x00) goto L_074B;
            return;
        }
        gbrt_timed_jump(ctx, 0x0725, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0725: L_0725: {
        // LD A,(0xFFF8)
        GBRT_COUNT_NATIVE(141);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFF8) : ctx->hram[0x78]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0728;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0728: L_0728: {
        // CP 0xC0
        GBRT_COUNT_NATIVE(141);
        gb_cp8(ctx, 0xC0);
        ctx->pc = 0x072A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x072A: L_072A: {
        // JR C,11
        GBRT_COUNT_NATIVE(141);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x0737, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[141] && gb_rom_bank_of(ctx, 0x0737) == 0x00) goto L_0737;
            return;
        }
        gbrt_timed_jump(ctx, 0x072C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x072C: L_072C: {
        // LD A,(0xDF67)
        GBRT_COUNT_NATIVE(141);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDF67) : ctx->wram[(ctx->wram_bank << 12) | 0x0F67]);
        gb_tick(ctx, 1);
        ctx->pc = 0x072F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x072F: L_072F: {
        // AND A
        GBRT_COUNT_NATIVE(141);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x0730;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0730: L_0730: {
        // JR Z,3
        GBRT_COUNT_NATIVE(141);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0735, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[141] && gb_rom_bank_of(ctx, 0x0735) == 0x00) goto L_0735;
            return;
        }
        gbrt_timed_jump(ctx, 0x0732, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0732: L_0732: {
        // CALL 0x7954
        GBRT_COUNT_NATIVE(141);
        gbrt_timed_call(ctx, 0x7954, 0x0735);
        return;
    }
    case 0x0735: L_0735: {
        // JR 20
        GBRT_COUNT_NATIVE(141);
        gbrt_timed_jump(ctx, 0x074B, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[141] && gb_rom_bank_of(ctx, 0x074B) == 0x00) goto L_074B;
        return;
    }
    case 0x0737: L_0737: {
        // LD A,(0xFFF8)
        GBRT_COUNT_NATIVE(141);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFF8) : ctx->hram[0x78]);
        gb_tick(ctx, 1);
        ctx->pc = 0x073A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x073A: L_073A: {
        // LD L,A
        GBRT_COUNT_NATIVE(141);
        ctx->l = ctx->a;
        ctx->pc = 0x073B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x073B: L_073B: {
        // LD A,(0xFFF9)
        GBRT_COUNT_NATIVE(141);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFF9) : ctx->hram[0x79]);
        gb_tick(ctx, 1);
        ctx->pc = 0x073E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x073E: L_073E: {
        // LD H,A
        GBRT_COUNT_NATIVE(141);
        ctx->h = ctx->a;
        ctx->pc = 0x073F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x073F: L_073F: {
        // LD DE,0xF64A
        GBRT_COUNT_NATIVE(141);
        ctx->de = 0xF64A;
        ctx->pc = 0x0742;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0742: L_0742: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(141);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x0743;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0743: L_0743: {
        // JP NC,0x074B
        GBRT_COUNT_NATIVE(141);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x074B, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[141] && gb_rom_bank_of(ctx, 0x074B) == 0x00) goto L_074B;
            return;
        }
        gbrt_timed_jump(ctx, 0x0746, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0746: L_0746: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(141);
        ctx->a = 0x01;
        ctx->pc = 0x0748;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0748: L_0748: {
        // LD (0xDCCF),A
        GBRT_COUNT_NATIVE(141);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDCCF, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDCCF, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0CCF] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x074B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x074B: L_074B: {
        // LD A,(0xFFF8)
        GBRT_COUNT_NATIVE(141);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFF8) : ctx->hram[0x78]);
        gb_tick(ctx, 1);
        ctx->pc = 0x074E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x074E: L_074E: {
        // LD (0xDFA2),A
        GBRT_COUNT_NATIVE(141);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFA2, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFA2, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FA2] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0751;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0751: L_0751: {
        // LD A,(0xFFF9)
        GBRT_COUNT_NATIVE(141);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFF9) : ctx->hram[0x79]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0754;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0754: L_0754: {
        // LD (0xDFA3),A
        GBRT_COUNT_NATIVE(141);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFA3, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFA3, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FA3] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0757;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0757: L_0757: {
        // LD A,(0xDF86)
        GBRT_COUNT_NATIVE(141);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDF86) : ctx->wram[(ctx->wram_bank << 12) | 0x0F86]);
        gb_tick(ctx, 1);
        ctx->pc = 0x075A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x075A: L_075A: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(141);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x075C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x075C: L_075C: {
        // JP NZ,0x0768
        GBRT_COUNT_NATIVE(141);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0768, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[141] && gb_rom_bank_of(ctx, 0x0768) == 0x00) goto L_0768;
            return;
        }
        gbrt_timed_jump(ctx, 0x075F, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x075F: L_075F: {
        // RST 08H
        GBRT_COUNT_NATIVE(141);
        gbrt_timed_rst(ctx, 0x0008, 0x0760);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155]) goto L_0008;
        return;
    }
    case 0x0763: L_0763: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(141);
        ctx->a = 0x01;
        ctx->pc = 0x0765;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0765: L_0765: {
        // LD (0xDFCD),A
        GBRT_COUNT_NATIVE(141);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFCD, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFCD, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FCD] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0768;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0768: L_0768: {
        // LD A,(0xDF67)
        GBRT_COUNT_NATIVE(141);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDF67) : ctx->wram[(ctx->wram_bank << 12) | 0x0F67]);
        gb_tick(ctx, 1);
        ctx->pc = 0x076B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x076B: L_076B: {
        // OR A
        GBRT_COUNT_NATIVE(141);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x076C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x076C: L_076C: {
        // JR Z,4
        GBRT_COUNT_NATIVE(141);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0772, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[141] && gb_rom_bank_of(ctx, 0x0772) == 0x00) goto L_0772;
            return;
        }
        gbrt_timed_jump(ctx, 0x076E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x076E: L_076E: {
        // CALL 0x17DE
        GBRT_COUNT_NATIVE(141);
        gbrt_timed_call(ctx, 0x17DE, 0x0771);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[102] && gb_rom_bank_of(ctx, 0x17DE) == 0x00) goto L_17DE;
        return;
    }
    case 0x0771: L_0771: {
        // RET
        GBRT_COUNT_NATIVE(141);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x0772: L_0772: {
        // RST 08H
        GBRT_COUNT_NATIVE(141);
        gbrt_timed_rst(ctx, 0x0008, 0x0773);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155]) goto L_0008;
        return;
    }
    case 0x0776: L_0776: {
        // RET
        GBRT_COUNT_NATIVE(141);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x0777: L_0777: {
        // LD A,(0xDC95)
        GBRT_COUNT_NATIVE(142);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDC95) : ctx->wram[(ctx->wram_bank << 12) | 0x0C95]);
        gb_tick(ctx, 1);
        ctx->pc = 0x077A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x077A: L_077A: {
        // AND A
        GBRT_COUNT_NATIVE(142);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x077B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x077B: L_077B: {
        // RET NZ
        GBRT_COUNT_NATIVE(142);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x077C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x077C: L_077C: {
        // LD A,(0xDF63)
        GBRT_COUNT_NATIVE(142);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDF63) : ctx->wram[(ctx->wram_bank << 12) | 0x0F63]);
        gb_tick(ctx, 1);
        ctx->pc = 0x077F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x077F: L_077F: {
        // LD B,A
        GBRT_COUNT_NATIVE(142);
        ctx->b = ctx->a;
        ctx->pc = 0x0780;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0780: L_0780: {
        // LD A,(0xDF64)
        GBRT_COUNT_NATIVE(142);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDF64) : ctx->wram[(ctx->wram_bank << 12) | 0x0F64]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0783;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0783: L_0783: {
        // ADD A,B
        GBRT_COUNT_NATIVE(142);
        gb_add8(ctx, ctx->b);
        ctx->pc = 0x0784;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0784: L_0784: {
        // LD (0xDF63),A
        GBRT_COUNT_NATIVE(142);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF63, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF63, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F63] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0787;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0787: L_0787: {
        // JR C,1
        GBRT_COUNT_NATIVE(142);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x078A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[142] && gb_rom_bank_of(ctx, 0x078A) == 0x00) goto L_078A;
            return;
        }
        gbrt_timed_jump(ctx, 0x0789, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0789: L_0789: {
        // RET
        GBRT_COUNT_NATIVE(142);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x078A: L_078A: {
        // LD A,(0xC3EE)
        GBRT_COUNT_NATIVE(142);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC3EE) : ctx->wram[0x03EE]);
        gb_tick(ctx, 1);
        ctx->pc = 0x078D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x078D: L_078D: {
        // INC A
        GBRT_COUNT_NATIVE(142);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x078E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x078E: L_078E: {
        // LD (0xC3EE),A
        GBRT_COUNT_NATIVE(142);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC3EE, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC3EE, v);
            ctx->wram[0x03EE] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0791;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0791: L_0791: {
        // ADD A,A
        GBRT_COUNT_NATIVE(142);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x0792;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0792: L_0792: {
        // LD HL,0x0657
        GBRT_COUNT_NATIVE(142);
        ctx->hl = 0x0657;
        ctx->pc = 0x0795;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0795: L_0795: {
        // ADD A,L
        GBRT_COUNT_NATIVE(142);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x0796;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0796: L_0796: {
        // LD L,A
        GBRT_COUNT_NATIVE(142);
        ctx->l = ctx->a;
        ctx->pc = 0x0797;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0797: L_0797: {
        // JR NC,1
        GBRT_COUNT_NATIVE(142);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x079A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[142] && gb_rom_bank_of(ctx, 0x079A) == 0x00) goto L_079A;
            return;
        }
        gbrt_timed_jump(ctx, 0x0799, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0799: L_0799: {
        // INC H
        GBRT_COUNT_NATIVE(142);
        ctx->h = gb_inc8(ctx, ctx->h);
        ctx->pc = 0x079A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x079A: L_079A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(142);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x079B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x079B: L_079B: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(142);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x079D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x079D: L_079D: {
        // JR Z,8
        GBRT_COUNT_NATIVE(142);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x07A7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[142] && gb_rom_bank_of(ctx, 0x07A7) == 0x00) goto L_07A7;
            return;
        }
        gbrt_timed_jump(ctx, 0x079F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x079F: L_079F: {
        // LD (0xC3EF),A
        GBRT_COUNT_NATIVE(142);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC3EF, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC3EF, v);
            ctx->wram[0x03EF] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x07A2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x07A2: L_07A2: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(142);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x07A3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x07A3: L_07A3: {
        // LD (0xC3ED),A
        GBRT_COUNT_NATIVE(142);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC3ED, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC3ED, v);
            ctx->wram[0x03ED] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x07A6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x07A6: L_07A6: {
        // RET
        GBRT_COUNT_NATIVE(142);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x07A7: L_07A7: {
        // XOR A
        GBRT_COUNT_NATIVE(142);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x07A8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x07A8: L_07A8: {
        // LD (0xC3EE),A
        GBRT_COUNT_NATIVE(142);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC3EE, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC3EE, v);
            ctx->wram[0x03EE] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x07AB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x07AB: L_07AB: {
        // LD (0xC3EF),A
        GBRT_COUNT_NATIVE(142);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC3EF, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC3EF, v);
            ctx->wram[0x03EF] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x07AE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x07AE: L_07AE: {
        // LD A,0x06
        GBRT_COUNT_NATIVE(142);
        ctx->a = 0x06;
        ctx->pc = 0x07B0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x07B0: L_07B0: {
        // LD (0xC3ED),A
        GBRT_COUNT_NATIVE(142);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC3ED, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC3ED, v);
            ctx->wram[0x03ED] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x07B3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x07B3: L_07B3: {
        // RET
        GBRT_COUNT_NATIVE(142);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x0978: L_0978: {
        // CALL 0x43FD
        GBRT_COUNT_NATIVE(81);
        gbrt_timed_call(ctx, 0x43FD, 0x097B);
        return;
    }
    case 0x097B: L_097B: {
        // LD A,(0xFF8F)
        GBRT_COUNT_NATIVE(81);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x097E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x097E: L_097E: {
        // PUSH AF
        GBRT_COUNT_NATIVE(81);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x097F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x097F: L_097F: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(81);
        ctx->a = 0x03;
        ctx->pc = 0x0981;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0981: L_0981: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(81);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0983;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0983: L_0983: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(81);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0986;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x0986) != 0x00) return;
        [[fallthrough]];
    }
    case 0x0986: L_0986: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(81);
        ctx->a = 0x00;
        ctx->pc = 0x0988;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0988: L_0988: {
        // LD (0xFFCD),A
        GBRT_COUNT_NATIVE(81);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFCD, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFCD, v);
            ctx->hram[0x4D] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x098B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x098B: L_098B: {
        // LD (0xFFCE),A
        GBRT_COUNT_NATIVE(81);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFCE, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFCE, v);
            ctx->hram[0x4E] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x098E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x098E: L_098E: {
        // LD (0xFFCF),A
        GBRT_COUNT_NATIVE(81);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFCF, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFCF, v);
            ctx->hram[0x4F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0991;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0991: L_0991: {
        // LD (0xFFD0),A
        GBRT_COUNT_NATIVE(81);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFD0, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFD0, v);
            ctx->hram[0x50] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0994;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0994: L_0994: {
        // LD HL,0xD5A5
        GBRT_COUNT_NATIVE(81);
        ctx->hl = 0xD5A5;
        ctx->pc = 0x0997;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0997: L_0997: {
        // LD DE,0x0001
        GBRT_COUNT_NATIVE(81);
        ctx->de = 0x0001;
        ctx->pc = 0x099A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x099A: L_099A: {
        // CALL 0x0561
        GBRT_COUNT_NATIVE(81);
        gbrt_timed_call(ctx, 0x0561, 0x099D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[36] && gb_rom_bank_of(ctx, 0x0561) == 0x00) return func_0561(ctx);
        return;
    }
    case 0x099D: L_099D: {
        // POP AF
        GBRT_COUNT_NATIVE(81);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x099E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x099E: L_099E: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(81);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x09A0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09A0: L_09A0: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(81);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x09A3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x09A3) != 0x00) return;
        [[fallthrough]];
    }
    case 0x09A3: L_09A3: {
        // RST 08H
        GBRT_COUNT_NATIVE(81);
        gbrt_timed_rst(ctx, 0x0008, 0x09A4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155]) goto L_0008;
        return;
    }
    case 0x09A7: L_09A7: {
        // RET
        GBRT_COUNT_NATIVE(81);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x09A8: L_09A8: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(93);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x09AA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09AA: L_09AA: {
        // PUSH AF
        GBRT_COUNT_NATIVE(93);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x09AB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09AB: L_09AB: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(93);
        ctx->a = 0x02;
        ctx->pc = 0x09AD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09AD: L_09AD: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(93);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x09AF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09AF: L_09AF: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(93);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x09B2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x09B2) != 0x00) return;
        [[fallthrough]];
    }
    case 0x09B2: L_09B2: {
        // CALL 0x4C14
        GBRT_COUNT_NATIVE(93);
        gbrt_timed_call(ctx, 0x4C14, 0x09B5);
        return;
    }
    case 0x09B5: L_09B5: {
        // POP BC
        GBRT_COUNT_NATIVE(93);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x09B6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09B6: L_09B6: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(93);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[98] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x09B9: L_09B9: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(93);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x09BB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09BB: L_09BB: {
        // PUSH AF
        GBRT_COUNT_NATIVE(93);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x09BC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09BC: L_09BC: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(93);
        ctx->a = 0x02;
        ctx->pc = 0x09BE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09BE: L_09BE: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(93);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x09C0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09C0: L_09C0: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(93);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x09C3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x09C3) != 0x00) return;
        [[fallthrough]];
    }
    case 0x09C3: L_09C3: {
        // CALL 0x4ABC
        GBRT_COUNT_NATIVE(93);
        gbrt_timed_call(ctx, 0x4ABC, 0x09C6);
        return;
    }
    case 0x09C6: L_09C6: {
        // POP BC
        GBRT_COUNT_NATIVE(93);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x09C7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09C7: L_09C7: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(93);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[98] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x09CA: L_09CA: {
        // CP 0x11
        GBRT_COUNT_NATIVE(78);
        gb_cp8(ctx, 0x11);
        ctx->pc = 0x09CC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09CC: L_09CC: {
        // JR Z,10
        GBRT_COUNT_NATIVE(78);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x09D8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[78] && gb_rom_bank_of(ctx, 0x09D8) == 0x00) goto L_09D8;
            return;
        }
        gbrt_timed_jump(ctx, 0x09CE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09CE: L_09CE: {
        // LD A,0x06
        GBRT_COUNT_NATIVE(78);
        ctx->a = 0x06;
        ctx->pc = 0x09D0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09D0: L_09D0: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(78);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x09D2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09D2: L_09D2: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(78);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x09D5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x09D5) != 0x00) return;
        [[fallthrough]];
    }
    case 0x09D5: L_09D5: {
        // JP 0x6C8A
        GBRT_COUNT_NATIVE(78);
        gbrt_timed_jump(ctx, 0x6C8A, 16);
        return;
    }
    case 0x09D8: L_09D8: {
        // DI
        GBRT_COUNT_NATIVE(78);
        ctx->ime = 0;
        ctx->ei_pending = 0;
        ctx->pc = 0x09D9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09D9: L_09D9: {
        // LD SP,0xC100
        GBRT_COUNT_NATIVE(78);
        ctx->sp = 0xC100;
        ctx->pc = 0x09DC;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09DC: L_09DC: {
        // XOR A
        GBRT_COUNT_NATIVE(78);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x09DD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09DD: L_09DD: {
        // LD (0xFFFF),A
        GBRT_COUNT_NATIVE(78);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFFFF, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x09E0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09E0: L_09E0: {
        // LD C,0x80
        GBRT_COUNT_NATIVE(78);
        ctx->c = 0x80;
        ctx->pc = 0x09E2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09E2: L_09E2: {
        // LD (C),A
        GBRT_COUNT_NATIVE(78);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x09E3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09E3: L_09E3: {
        // INC C
        GBRT_COUNT_NATIVE(78);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x09E4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09E4: L_09E4: {
        // JR NZ,-4
        GBRT_COUNT_NATIVE(78);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x09E2, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[78] && gb_rom_bank_of(ctx, 0x09E2) == 0x00) goto L_09E2;
            return;
        }
        gbrt_timed_jump(ctx, 0x09E6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09E6: L_09E6: {
        // LD HL,0xC000
        GBRT_COUNT_NATIVE(78);
        ctx->hl = 0xC000;
        ctx->pc = 0x09E9;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09E9: L_09E9: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(78);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x09EA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09EA: L_09EA: {
        // LD DE,0xC001
        GBRT_COUNT_NATIVE(78);
        ctx->de = 0xC001;
        ctx->pc = 0x09ED;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09ED: L_09ED: {
        // LD BC,0x2000
        GBRT_COUNT_NATIVE(78);
        ctx->bc = 0x2000;
        ctx->pc = 0x09F0;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09F0: L_09F0: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(78);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x09F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09F1: L_09F1: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(78);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x09F2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09F2: L_09F2: {
        // INC DE
        GBRT_COUNT_NATIVE(78);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x09F3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09F3: L_09F3: {
        // DEC BC
        GBRT_COUNT_NATIVE(78);
        gbrt_timed_dec16(ctx, &ctx->bc);
        ctx->pc = 0x09F4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09F4: L_09F4: {
        // LD A,B
        GBRT_COUNT_NATIVE(78);
        ctx->a = ctx->b;
        ctx->pc = 0x09F5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09F5: L_09F5: {
        // OR C
        GBRT_COUNT_NATIVE(78);
        gb_or8(ctx, ctx->c);
        ctx->pc = 0x09F6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09F6: L_09F6: {
        // JR NZ,-8
        GBRT_COUNT_NATIVE(78);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x09F0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[78] && gb_rom_bank_of(ctx, 0x09F0) == 0x00) goto L_09F0;
            return;
        }
        gbrt_timed_jump(ctx, 0x09F8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09F8: L_09F8: {
        // RST 08H
        GBRT_COUNT_NATIVE(78);
        gbrt_timed_rst(ctx, 0x0008, 0x09F9);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155]) goto L_0008;
        return;
    }
    case 0x09FC: L_09FC: {
        // CALL 0x0ACC
        GBRT_COUNT_NATIVE(78);
        gbrt_timed_call(ctx, 0x0ACC, 0x09FF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[80] && gb_rom_bank_of(ctx, 0x0ACC) == 0x00) goto L_0ACC;
        return;
    }
    case 0x09FF: L_09FF: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(78);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0A01;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A01: L_0A01: {
        // PUSH AF
        GBRT_COUNT_NATIVE(78);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x0A02;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A02: L_0A02: {
        // XOR A
        GBRT_COUNT_NATIVE(78);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x0A03;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A03: L_0A03: {
        // LD (0xDDC3),A
        GBRT_COUNT_NATIVE(78);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDDC3, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDDC3, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0DC3] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0A06;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A06: L_0A06: {
        // CALL 0x3FE9
        GBRT_COUNT_NATIVE(78);
        gbrt_timed_call(ctx, 0x3FE9, 0x0A09);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[147] && gb_rom_bank_of(ctx, 0x3FE9) == 0x00) goto L_3FE9;
        return;
    }
    case 0x0A09: L_0A09: {
        // LD A,0x0F
        GBRT_COUNT_NATIVE(78);
        ctx->a = 0x0F;
        ctx->pc = 0x0A0B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A0B: L_0A0B: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(78);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0A0D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A0D: L_0A0D: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(78);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0A10;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x0A10) != 0x00) return;
        [[fallthrough]];
    }
    case 0x0A10: L_0A10: {
        // CALL 0x4059
        GBRT_COUNT_NATIVE(78);
        gbrt_timed_call(ctx, 0x4059, 0x0A13);
        return;
    }
    case 0x0A13: L_0A13: {
        // CALL 0x4053
        GBRT_COUNT_NATIVE(78);
        gbrt_timed_call(ctx, 0x4053, 0x0A16);
        return;
    }
    case 0x0A16: L_0A16: {
        // POP AF
        GBRT_COUNT_NATIVE(78);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x0A17;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A17: L_0A17: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(78);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0A19;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A19: L_0A19: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(78);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0A1C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x0A1C) != 0x00) return;
        [[fallthrough]];
    }
    case 0x0A1C: L_0A1C: {
        // XOR A
        GBRT_COUNT_NATIVE(78);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x0A1D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A1D: L_0A1D: {
        // LD (0xC2FF),A
        GBRT_COUNT_NATIVE(78);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2FF, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2FF, v);
            ctx->wram[0x02FF] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0A20;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A20: L_0A20: {
        // CALL 0x3E8F
        GBRT_COUNT_NATIVE(78);
        gbrt_timed_call(ctx, 0x3E8F, 0x0A23);
        return;
    }
    case 0x0A23: L_0A23: {
        // RST 08H
        GBRT_COUNT_NATIVE(78);
        gbrt_timed_rst(ctx, 0x0008, 0x0A24);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155]) goto L_0008;
        return;
    }
    case 0x0A27: L_0A27: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(78);
        ctx->a = 0x01;
        ctx->pc = 0x0A29;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A29: L_0A29: {
        // LD (0xDED9),A
        GBRT_COUNT_NATIVE(78);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDED9, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDED9, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0ED9] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0A2C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A2C: L_0A2C: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(78);
        ctx->a = 0x00;
        ctx->pc = 0x0A2E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A2E: L_0A2E: {
        // LD (0xDEDA),A
        GBRT_COUNT_NATIVE(78);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDEDA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDEDA, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0EDA] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0A31;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A31: L_0A31: {
        // LD (0xC3DE),A
        GBRT_COUNT_NATIVE(78);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC3DE, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC3DE, v);
            ctx->wram[0x03DE] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0A34;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A34: L_0A34: {
        // LD (0xDED8),A
        GBRT_COUNT_NATIVE(78);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDED8, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDED8, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0ED8] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0A37;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A37: L_0A37: {
        // LD (0xC3EB),A
        GBRT_COUNT_NATIVE(78);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC3EB, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC3EB, v);
            ctx->wram[0x03EB] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0A3A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A3A: L_0A3A: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(78);
        ctx->a = 0x00;
        ctx->pc = 0x0A3C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A3C: L_0A3C: {
        // LD (0xFFE8),A
        GBRT_COUNT_NATIVE(78);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFE8, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFE8, v);
            ctx->hram[0x68] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0A3F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A3F: L_0A3F: {
        // LD (0xDEE6),A
        GBRT_COUNT_NATIVE(78);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDEE6, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDEE6, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0EE6] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0A42;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A42: L_0A42: {
        // RST 08H
        GBRT_COUNT_NATIVE(78);
        gbrt_timed_rst(ctx, 0x0008, 0x0A43);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155]) goto L_0008;
        return;
    }
    case 0x0A46: L_0A46: {
        // LD B,0x04
        GBRT_COUNT_NATIVE(78);
        ctx->b = 0x04;
        ctx->pc = 0x0A48;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A48: L_0A48: {
        // LD A,(0xDED9)
        GBRT_COUNT_NATIVE(78);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDED9) : ctx->wram[(ctx->wram_bank << 12) | 0x0ED9]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0A4B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A4B: L_0A4B: {
        // CP 0x02
        GBRT_COUNT_NATIVE(78);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x0A4D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A4D: L_0A4D: {
        // JR NZ,1
        GBRT_COUNT_NATIVE(78);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0A50, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[78] && gb_rom_bank_of(ctx, 0x0A50) == 0x00) goto L_0A50;
            return;
        }
        gbrt_timed_jump(ctx, 0x0A4F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A4F: L_0A4F: {
        // DEC B
        GBRT_COUNT_NATIVE(78);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x0A50;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A50: L_0A50: {
        // LD A,B
        GBRT_COUNT_NATIVE(78);
        ctx->a = ctx->b;
        ctx->pc = 0x0A51;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A51: L_0A51: {
        // LD (0xDEF1),A
        GBRT_COUNT_NATIVE(78);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDEF1, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDEF1, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0EF1] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0A54;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A54: L_0A54: {
        // RST 08H
        GBRT_COUNT_NATIVE(78);
        gbrt_timed_rst(ctx, 0x0008, 0x0A55);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155]) goto L_0008;
        return;
    }
    case 0x0A58: L_0A58: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(78);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFE8) : ctx->hram[0x68]);
        gb_tick(ctx, 1);
        ctx->a = dorvex_apply_start_scene(ctx, ctx->a);
        ctx->pc = 0x0A5A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A5A: L_0A5A: {
        // DEC A
        GBRT_COUNT_NATIVE(78);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x0A5B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A5B: L_0A5B: {
        // LD (0xDF62),A
        GBRT_COUNT_NATIVE(78);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF62, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF62, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F62] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0A5E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A5E: L_0A5E: {
        // LD (0xDFCA),A
        GBRT_COUNT_NATIVE(78);
        gb_tick(ctx, 15);
        u8 v = dorvex_scene_intro_previous(ctx->a);
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFCA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFCA, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FCA] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0A61;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A61: L_0A61: {
        // CALL 0x0A80
        GBRT_COUNT_NATIVE(78);
        gbrt_timed_call(ctx, 0x0A80, 0x0A64);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[79] && gb_rom_bank_of(ctx, 0x0A80) == 0x00) goto L_0A80;
        return;
    }
    case 0x0A64: L_0A64: {
        // CALL 0x3FE9
        GBRT_COUNT_NATIVE(78);
        gbrt_timed_call(ctx, 0x3FE9, 0x0A67);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[147] && gb_rom_bank_of(ctx, 0x3FE9) == 0x00) goto L_3FE9;
        return;
    }
    case 0x0A67: L_0A67: {
        // LD A,0x0F
        GBRT_COUNT_NATIVE(78);
        ctx->a = 0x0F;
        ctx->pc = 0x0A69;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A69: L_0A69: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(78);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0A6B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A6B: L_0A6B: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(78);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0A6E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x0A6E) != 0x00) return;
        [[fallthrough]];
    }
    case 0x0A6E: L_0A6E: {
        // CALL 0x4053
        GBRT_COUNT_NATIVE(78);
        gbrt_timed_call(ctx, 0x4053, 0x0A71);
        return;
    }
    case 0x0A71: L_0A71: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(78);
        ctx->a = 0x01;
        ctx->pc = 0x0A73;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A73: L_0A73: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(78);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0A75;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A75: L_0A75: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(78);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0A78;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x0A78) != 0x00) return;
        [[fallthrough]];
    }
    case 0x0A78: L_0A78: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(78);
        ctx->a = 0x01;
        ctx->pc = 0x0A7A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A7A: L_0A7A: {
        // LD (0xC2F2),A
        GBRT_COUNT_NATIVE(78);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2F2, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2F2, v);
            ctx->wram[0x02F2] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0A7D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A7D: L_0A7D: {
        // JP 0x24D2
        GBRT_COUNT_NATIVE(78);
        gbrt_timed_jump(ctx, 0x24D2, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[143] && gb_rom_bank_of(ctx, 0x24D2) == 0x00) goto L_24D2;
        return;
    }
    case 0x0A80: L_0A80: {
        // LD A,(0xDED9)
        GBRT_COUNT_NATIVE(79);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDED9) : ctx->wram[(ctx->wram_bank << 12) | 0x0ED9]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0A83;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A83: L_0A83: {
        // ADD A,0xC9
        GBRT_COUNT_NATIVE(79);
        gb_add8(ctx, 0xC9);
        ctx->pc = 0x0A85;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A85: L_0A85: {
        // LD L,A
        GBRT_COUNT_NATIVE(79);
        ctx->l = ctx->a;
        ctx->pc = 0x0A86;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A86: L_0A86: {
        // ADC A,0x0A
        GBRT_COUNT_NATIVE(79);
        gb_adc8(ctx, 0x0A);
        ctx->pc = 0x0A88;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A88: L_0A88: {
        // SUB L
        GBRT_COUNT_NATIVE(79);
        gb_sub8(ctx, ctx->l);
        ctx->pc = 0x0A89;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A89: L_0A89: {
        // LD H,A
        GBRT_COUNT_NATIVE(79);
        ctx->h = ctx->a;
        ctx->pc = 0x0A8A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A8A: L_0A8A: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(79);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        if (u8 lives = dorvex_initial_lives()) ctx->a = lives;
        ctx->pc = 0x0A8B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A8B: L_0A8B: {
        // LD (0xDF87),A
        GBRT_COUNT_NATIVE(79);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF87, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF87, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F87] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0A8E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A8E: L_0A8E: {
        // XOR A
        GBRT_COUNT_NATIVE(79);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x0A8F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A8F: L_0A8F: {
        // LD (0xFFD3),A
        GBRT_COUNT_NATIVE(79);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFD3, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFD3, v);
            ctx->hram[0x53] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0A92;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A92: L_0A92: {
        // LD A,(0xDEF1)
        GBRT_COUNT_NATIVE(79);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDEF1) : ctx->wram[(ctx->wram_bank << 12) | 0x0EF1]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0A95;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A95: L_0A95: {
        // LD (0xDF86),A
        GBRT_COUNT_NATIVE(79);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF86, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF86, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F86] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0A98;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A98: L_0A98: {
        // XOR A
        GBRT_COUNT_NATIVE(79);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x0A99;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A99: L_0A99: {
        // LD (0xDF5A),A
        GBRT_COUNT_NATIVE(79);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF5A, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF5A, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F5A] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0A9C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A9C: L_0A9C: {
        // LD (0xDF59),A
        GBRT_COUNT_NATIVE(79);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF59, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF59, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F59] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0A9F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A9F: L_0A9F: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(79);
        ctx->a = 0xFF;
        ctx->pc = 0x0AA1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AA1: L_0AA1: {
        // LD (0xDF85),A
        GBRT_COUNT_NATIVE(79);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF85, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF85, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F85] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0AA4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AA4: L_0AA4: {
        // LD A,0xF4
        GBRT_COUNT_NATIVE(79);
        ctx->a = 0xF4;
        ctx->pc = 0x0AA6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AA6: L_0AA6: {
        // LD (0xDF88),A
        GBRT_COUNT_NATIVE(79);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF88, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF88, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F88] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0AA9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AA9: L_0AA9: {
        // LD A,0x0E
        GBRT_COUNT_NATIVE(79);
        ctx->a = 0x0E;
        ctx->pc = 0x0AAB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AAB: L_0AAB: {
        // LD (0xDF89),A
        GBRT_COUNT_NATIVE(79);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF89, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF89, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F89] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0AAE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AAE: L_0AAE: {
        // XOR A
        GBRT_COUNT_NATIVE(79);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x0AAF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AAF: L_0AAF: {
        // LD (0xC2E1),A
        GBRT_COUNT_NATIVE(79);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2E1, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2E1, v);
            ctx->wram[0x02E1] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0AB2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AB2: L_0AB2: {
        // LD (0xC2E2),A
        GBRT_COUNT_NATIVE(79);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2E2, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2E2, v);
            ctx->wram[0x02E2] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0AB5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AB5: L_0AB5: {
        // LD (0xC2E3),A
        GBRT_COUNT_NATIVE(79);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2E3, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2E3, v);
            ctx->wram[0x02E3] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0AB8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AB8: L_0AB8: {
        // LD (0xC2E4),A
        GBRT_COUNT_NATIVE(79);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2E4, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2E4, v);
            ctx->wram[0x02E4] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0ABB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0ABB: L_0ABB: {
        // LD (0xC2E5),A
        GBRT_COUNT_NATIVE(79);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2E5, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2E5, v);
            ctx->wram[0x02E5] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0ABE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0ABE: L_0ABE: {
        // LD HL,0xDC9A
        GBRT_COUNT_NATIVE(79);
        ctx->hl = 0xDC9A;
        ctx->pc = 0x0AC1;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AC1: L_0AC1: {
        // LD B,0x20
        GBRT_COUNT_NATIVE(79);
        ctx->b = 0x20;
        ctx->pc = 0x0AC3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AC3: L_0AC3: {
        // XOR A
        GBRT_COUNT_NATIVE(79);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x0AC4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AC4: L_0AC4: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(79);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x0AC5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AC5: L_0AC5: {
        // DEC B
        GBRT_COUNT_NATIVE(79);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x0AC6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AC6: L_0AC6: {
        // JR NZ,-4
        GBRT_COUNT_NATIVE(79);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0AC4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[79] && gb_rom_bank_of(ctx, 0x0AC4) == 0x00) goto L_0AC4;
            return;
        }
        gbrt_timed_jump(ctx, 0x0AC8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AC8: L_0AC8: {
        // RET
        GBRT_COUNT_NATIVE(79);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x0ACC: L_0ACC: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(80);
        ctx->a = 0x01;
        ctx->pc = 0x0ACE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0ACE: L_0ACE: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(80);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0AD1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x0AD1) != 0x00) return;
        [[fallthrough]];
    }
    case 0x0AD1: L_0AD1: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(80);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0AD3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AD3: L_0AD3: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(80);
        ctx->a = 0x01;
        ctx->pc = 0x0AD5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AD5: L_0AD5: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(80);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFFA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFFA, v);
            ctx->hram[0x7A] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0AD7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AD7: L_0AD7: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(80);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0AD9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AD9: L_0AD9: {
        // XOR A
        GBRT_COUNT_NATIVE(80);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x0ADA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0ADA: L_0ADA: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(80);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFFC, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFFC, v);
            ctx->hram[0x7C] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0ADC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0ADC: L_0ADC: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(80);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0ADE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0ADE: L_0ADE: {
        // CALL 0x0B98
        GBRT_COUNT_NATIVE(80);
        gbrt_timed_call(ctx, 0x0B98, 0x0AE1);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[28] && gb_rom_bank_of(ctx, 0x0B98) == 0x00) return func_0b98(ctx);
        return;
    }
    case 0x0AE1: L_0AE1: {
        // LD A,0x43
        GBRT_COUNT_NATIVE(80);
        ctx->a = 0x43;
        ctx->pc = 0x0AE3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AE3: L_0AE3: {
        // LDH (0xFF90),A
        GBRT_COUNT_NATIVE(80);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF90, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF90, v);
            ctx->hram[0x10] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0AE5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AE5: L_0AE5: {
        // CALL 0x0B6F
        GBRT_COUNT_NATIVE(80);
        gbrt_timed_call(ctx, 0x0B6F, 0x0AE8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[34] && gb_rom_bank_of(ctx, 0x0B6F) == 0x00) return func_0b6f(ctx);
        return;
    }
    case 0x0AE8: L_0AE8: {
        // CALL 0x0B2F
        GBRT_COUNT_NATIVE(80);
        gbrt_timed_call(ctx, 0x0B2F, 0x0AEB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[24] && gb_rom_bank_of(ctx, 0x0B2F) == 0x00) return func_0b2f(ctx);
        return;
    }
    case 0x0AEB: L_0AEB: {
        // CALL 0x0BDA
        GBRT_COUNT_NATIVE(80);
        gbrt_timed_call(ctx, 0x0BDA, 0x0AEE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[46] && gb_rom_bank_of(ctx, 0x0BDA) == 0x00) return func_0bda(ctx);
        return;
    }
    case 0x0AEE: L_0AEE: {
        // CALL 0x0C08
        GBRT_COUNT_NATIVE(80);
        gbrt_timed_call(ctx, 0x0C08, 0x0AF1);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x0C08) == 0x00) return func_0c08(ctx);
        return;
    }
    case 0x0AF1: L_0AF1: {
        // LDH A,(0xFF41)
        GBRT_COUNT_NATIVE(80);
        gb_tick(ctx, 11);
        ctx->a = ((gbrt_benchmark_fast_tick_enabled == 1 && !ctx->oam_dma_active) ? ctx->io[0x41] : gb_read8(ctx, 0xFF41));
        gb_tick(ctx, 1);
        ctx->pc = 0x0AF3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AF3: L_0AF3: {
        // AND 0x87
        GBRT_COUNT_NATIVE(80);
        gb_and8(ctx, 0x87);
        ctx->pc = 0x0AF5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AF5: L_0AF5: {
        // OR 0x40
        GBRT_COUNT_NATIVE(80);
        gb_or8(ctx, 0x40);
        ctx->pc = 0x0AF7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AF7: L_0AF7: {
        // LDH (0xFF41),A
        GBRT_COUNT_NATIVE(80);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF41, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0AF9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AF9: L_0AF9: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(80);
        ctx->a = 0x03;
        ctx->pc = 0x0AFB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AFB: L_0AFB: {
        // LD (0xFFFF),A
        GBRT_COUNT_NATIVE(80);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFFFF, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0AFE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AFE: L_0AFE: {
        // XOR A
        GBRT_COUNT_NATIVE(80);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x0AFF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AFF: L_0AFF: {
        // LDH (0xFF47),A
        GBRT_COUNT_NATIVE(80);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF47, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0B01;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B01: L_0B01: {
        // LDH (0xFF48),A
        GBRT_COUNT_NATIVE(80);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF48, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0B03;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B03: L_0B03: {
        // LDH (0xFF49),A
        GBRT_COUNT_NATIVE(80);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF49, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0B05;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B05: L_0B05: {
        // LDH (0xFF02),A
        GBRT_COUNT_NATIVE(80);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF02, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0B07;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B07: L_0B07: {
        // LD A,0x80
        GBRT_COUNT_NATIVE(80);
        ctx->a = 0x80;
        ctx->pc = 0x0B09;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B09: L_0B09: {
        // LDH (0xFF02),A
        GBRT_COUNT_NATIVE(80);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF02, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0B0B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B0B: L_0B0B: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(80);
        ctx->a = 0x00;
        ctx->pc = 0x0B0D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B0D: L_0B0D: {
        // LDH (0xFF05),A
        GBRT_COUNT_NATIVE(80);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF05, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0B0F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B0F: L_0B0F: {
        // LD A,0x77
        GBRT_COUNT_NATIVE(80);
        ctx->a = 0x77;
        ctx->pc = 0x0B11;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B11: L_0B11: {
        // LDH (0xFF06),A
        GBRT_COUNT_NATIVE(80);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF06, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0B13;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B13: L_0B13: {
        // LD A,0x04
        GBRT_COUNT_NATIVE(80);
        ctx->a = 0x04;
        ctx->pc = 0x0B15;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B15: L_0B15: {
        // LDH (0xFF07),A
        GBRT_COUNT_NATIVE(80);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF07, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0B17;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B17: L_0B17: {
        // CALL 0x0BE5
        GBRT_COUNT_NATIVE(80);
        gbrt_timed_call(ctx, 0x0BE5, 0x0B1A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[47] && gb_rom_bank_of(ctx, 0x0BE5) == 0x00) return func_0be5(ctx);
        return;
    }
    case 0x0B1A: L_0B1A: {
        // EI
        GBRT_COUNT_NATIVE(80);
        ctx->ei_pending = 1;
        ctx->pc = 0x0B1B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B1B: L_0B1B: {
        // CALL 0x0BCF
        GBRT_COUNT_NATIVE(80);
        gbrt_timed_call(ctx, 0x0BCF, 0x0B1E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[45] && gb_rom_bank_of(ctx, 0x0BCF) == 0x00) return func_0bcf(ctx);
        return;
    }
    case 0x0B1E: L_0B1E: {
        // RET
        GBRT_COUNT_NATIVE(80);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x0DBA: L_0DBA: {
        // PUSH AF
        GBRT_COUNT_NATIVE(151);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x0DBB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DBB: L_0DBB: {
        // PUSH BC
        GBRT_COUNT_NATIVE(151);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x0DBC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DBC: L_0DBC: {
        // PUSH DE
        GBRT_COUNT_NATIVE(151);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x0DBD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DBD: L_0DBD: {
        // PUSH HL
        GBRT_COUNT_NATIVE(151);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x0DBE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DBE: L_0DBE: {
        // LDH A,(0xFFFA)
        GBRT_COUNT_NATIVE(151);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFFA) : ctx->hram[0x7A]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0DC0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DC0: L_0DC0: {
        // PUSH AF
        GBRT_COUNT_NATIVE(151);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x0DC1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DC1: L_0DC1: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(151);
        ctx->a = 0x01;
        ctx->pc = 0x0DC3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DC3: L_0DC3: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(151);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFFA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFFA, v);
            ctx->hram[0x7A] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0DC5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DC5: L_0DC5: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(151);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0DC7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DC7: L_0DC7: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(151);
        ctx->a = 0x03;
        ctx->pc = 0x0DC9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DC9: L_0DC9: {
        // LDH (0xFFFF),A
        GBRT_COUNT_NATIVE(151);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFFFF, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0DCB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DCB: L_0DCB: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(151);
        ctx->a = 0x02;
        ctx->pc = 0x0DCD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DCD: L_0DCD: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(151);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0DD0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x0DD0) != 0x00) return;
        [[fallthrough]];
    }
    case 0x0DD0: L_0DD0: {
        // LDH A,(0xFF90)
        GBRT_COUNT_NATIVE(151);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF90) : ctx->hram[0x10]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0DD2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DD2: L_0DD2: {
        // LDH (0xFF40),A
        GBRT_COUNT_NATIVE(151);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF40, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0DD4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DD4: L_0DD4: {
        // LD A,(0xC2D7)
        GBRT_COUNT_NATIVE(151);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC2D7) : ctx->wram[0x02D7]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0DD7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DD7: L_0DD7: {
        // ADD A,A
        GBRT_COUNT_NATIVE(151);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x0DD8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DD8: L_0DD8: {
        // LD E,A
        GBRT_COUNT_NATIVE(151);
        ctx->e = ctx->a;
        ctx->pc = 0x0DD9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DD9: L_0DD9: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(151);
        ctx->d = 0x00;
        ctx->pc = 0x0DDB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DDB: L_0DDB: {
        // LD HL,0x0E68
        GBRT_COUNT_NATIVE(151);
        ctx->hl = 0x0E68;
        ctx->pc = 0x0DDE;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DDE: L_0DDE: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(151);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x0DDF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DDF: L_0DDF: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(151);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0DE0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DE0: L_0DE0: {
        // LD H,(HL)
        GBRT_COUNT_NATIVE(151);
        gb_tick(ctx, 7);
        ctx->h = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x0DE1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DE1: L_0DE1: {
        // LD L,A
        GBRT_COUNT_NATIVE(151);
        ctx->l = ctx->a;
        ctx->pc = 0x0DE2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DE2: L_0DE2: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(151);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0DE4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DE4: L_0DE4: {
        // PUSH AF
        GBRT_COUNT_NATIVE(151);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x0DE5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DE5: L_0DE5: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(151);
        ctx->a = 0x02;
        ctx->pc = 0x0DE7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DE7: L_0DE7: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(151);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0DE9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DE9: L_0DE9: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(151);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0DEC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x0DEC) != 0x00) return;
        [[fallthrough]];
    }
    case 0x0DEC: L_0DEC: {
        // CALL 0x1496
        GBRT_COUNT_NATIVE(151);
        gbrt_timed_call(ctx, 0x1496, 0x0DEF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[21] && gb_rom_bank_of(ctx, 0x1496) == 0x00) return func_1496(ctx);
        return;
    }
    case 0x0DEF: L_0DEF: {
        // POP AF
        GBRT_COUNT_NATIVE(151);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x0DF0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DF0: L_0DF0: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(151);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0DF2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DF2: L_0DF2: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(151);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0DF5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x0DF5) != 0x00) return;
        [[fallthrough]];
    }
    case 0x0DF5: L_0DF5: {
        // CALL 0x1424
        GBRT_COUNT_NATIVE(151);
        gbrt_timed_call(ctx, 0x1424, 0x0DF8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[94] && gb_rom_bank_of(ctx, 0x1424) == 0x00) goto L_1424;
        return;
    }
    case 0x0DF8: L_0DF8: {
        // LDH A,(0xFFFA)
        GBRT_COUNT_NATIVE(151);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFFA) : ctx->hram[0x7A]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0DFA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DFA: L_0DFA: {
        // PUSH AF
        GBRT_COUNT_NATIVE(151);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x0DFB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DFB: L_0DFB: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(151);
        ctx->a = 0x02;
        ctx->pc = 0x0DFD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DFD: L_0DFD: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(151);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFFA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFFA, v);
            ctx->hram[0x7A] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0DFF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DFF: L_0DFF: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(151);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0E01;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E01: L_0E01: {
        // CALL 0x18E0
        GBRT_COUNT_NATIVE(151);
        gbrt_timed_call(ctx, 0x18E0, 0x0E04);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[92] && gb_rom_bank_of(ctx, 0x18E0) == 0x00) goto L_18E0;
        return;
    }
    case 0x0E04: L_0E04: {
        // CALL 0x18E9
        GBRT_COUNT_NATIVE(151);
        gbrt_timed_call(ctx, 0x18E9, 0x0E07);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[92] && gb_rom_bank_of(ctx, 0x18E9) == 0x00) goto L_18E9;
        return;
    }
    case 0x0E07: L_0E07: {
        // POP AF
        GBRT_COUNT_NATIVE(151);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x0E08;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E08: L_0E08: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(151);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFFA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFFA, v);
            ctx->hram[0x7A] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0E0A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E0A: L_0E0A: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(151);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0E0C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E0C: L_0E0C: {
        // LD A,0x0F
        GBRT_COUNT_NATIVE(151);
        ctx->a = 0x0F;
        ctx->pc = 0x0E0E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E0E: L_0E0E: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(151);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0E11;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x0E11) != 0x00) return;
        [[fallthrough]];
    }
    case 0x0E11: L_0E11: {
        // LD A,(0xC2E5)
        GBRT_COUNT_NATIVE(151);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC2E5) : ctx->wram[0x02E5]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0E14;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E14: L_0E14: {
        // AND A
        GBRT_COUNT_NATIVE(151);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x0E15;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E15: L_0E15: {
        // JR Z,11
        GBRT_COUNT_NATIVE(151);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0E22, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[151] && gb_rom_bank_of(ctx, 0x0E22) == 0x00) goto L_0E22;
            return;
        }
        gbrt_timed_jump(ctx, 0x0E17, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E17: L_0E17: {
        // LD A,(0xC2F5)
        GBRT_COUNT_NATIVE(151);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC2F5) : ctx->wram[0x02F5]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0E1A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E1A: L_0E1A: {
        // LD C,A
        GBRT_COUNT_NATIVE(151);
        ctx->c = ctx->a;
        ctx->pc = 0x0E1B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E1B: L_0E1B: {
        // LD A,(0xC2F6)
        GBRT_COUNT_NATIVE(151);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC2F6) : ctx->wram[0x02F6]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0E1E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E1E: L_0E1E: {
        // LD B,A
        GBRT_COUNT_NATIVE(151);
        ctx->b = ctx->a;
        ctx->pc = 0x0E1F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E1F: L_0E1F: {
        // CALL 0x4062
        GBRT_COUNT_NATIVE(151);
        gbrt_timed_call(ctx, 0x4062, 0x0E22);
        return;
    }
    case 0x0E22: L_0E22: {
        // LD A,(0xC2E1)
        GBRT_COUNT_NATIVE(151);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC2E1) : ctx->wram[0x02E1]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0E25;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E25: L_0E25: {
        // LD L,A
        GBRT_COUNT_NATIVE(151);
        ctx->l = ctx->a;
        ctx->pc = 0x0E26;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E26: L_0E26: {
        // LD A,(0xC2E2)
        GBRT_COUNT_NATIVE(151);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC2E2) : ctx->wram[0x02E2]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0E29;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E29: L_0E29: {
        // LD H,A
        GBRT_COUNT_NATIVE(151);
        ctx->h = ctx->a;
        ctx->pc = 0x0E2A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E2A: L_0E2A: {
        // OR L
        GBRT_COUNT_NATIVE(151);
        gb_or8(ctx, ctx->l);
        ctx->pc = 0x0E2B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E2B: L_0E2B: {
        // JR Z,13
        GBRT_COUNT_NATIVE(151);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0E3A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[151] && gb_rom_bank_of(ctx, 0x0E3A) == 0x00) goto L_0E3A;
            return;
        }
        gbrt_timed_jump(ctx, 0x0E2D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E2D: L_0E2D: {
        // XOR A
        GBRT_COUNT_NATIVE(151);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x0E2E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E2E: L_0E2E: {
        // LD (0xC2E1),A
        GBRT_COUNT_NATIVE(151);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2E1, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2E1, v);
            ctx->wram[0x02E1] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0E31;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E31: L_0E31: {
        // LD (0xC2E2),A
        GBRT_COUNT_NATIVE(151);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2E2, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2E2, v);
            ctx->wram[0x02E2] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0E34;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E34: L_0E34: {
        // LD A,(0xC2E0)
        GBRT_COUNT_NATIVE(151);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC2E0) : ctx->wram[0x02E0]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0E37;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E37: L_0E37: {
        // CALL 0x1496
        GBRT_COUNT_NATIVE(151);
        gbrt_timed_call(ctx, 0x1496, 0x0E3A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[21] && gb_rom_bank_of(ctx, 0x1496) == 0x00) return func_1496(ctx);
        return;
    }
    case 0x0E3A: L_0E3A: {
        // LD A,(0xC2DA)
        GBRT_COUNT_NATIVE(151);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC2DA) : ctx->wram[0x02DA]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0E3D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E3D: L_0E3D: {
        // AND A
        GBRT_COUNT_NATIVE(151);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x0E3E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E3E: L_0E3E: {
        // JR Z,15
        GBRT_COUNT_NATIVE(151);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0E4F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[151] && gb_rom_bank_of(ctx, 0x0E4F) == 0x00) goto L_0E4F;
            return;
        }
        gbrt_timed_jump(ctx, 0x0E40, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E40: L_0E40: {
        // DEC A
        GBRT_COUNT_NATIVE(151);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x0E41;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E41: L_0E41: {
        // LD (0xC2DA),A
        GBRT_COUNT_NATIVE(151);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2DA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2DA, v);
            ctx->wram[0x02DA] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0E44;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E44: L_0E44: {
        // ADD A,0xDB
        GBRT_COUNT_NATIVE(151);
        gb_add8(ctx, 0xDB);
        ctx->pc = 0x0E46;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E46: L_0E46: {
        // LD L,A
        GBRT_COUNT_NATIVE(151);
        ctx->l = ctx->a;
        ctx->pc = 0x0E47;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E47: L_0E47: {
        // LD H,0xC2
        GBRT_COUNT_NATIVE(151);
        ctx->h = 0xC2;
        ctx->pc = 0x0E49;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E49: L_0E49: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(151);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x0E4A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E4A: L_0E4A: {
        // PUSH HL
        GBRT_COUNT_NATIVE(151);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x0E4B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E4B: L_0E4B: {
        // CALL 0x4056
        GBRT_COUNT_NATIVE(151);
        gbrt_timed_call(ctx, 0x4056, 0x0E4E);
        return;
    }
    case 0x0E4E: L_0E4E: {
        // POP HL
        GBRT_COUNT_NATIVE(151);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x0E4F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E4F: L_0E4F: {
        // CALL 0x404A
        GBRT_COUNT_NATIVE(151);
        gbrt_timed_call(ctx, 0x404A, 0x0E52);
        return;
    }
    case 0x0E52: L_0E52: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(151);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0E54;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E54: L_0E54: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(151);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0E57;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x0E57) != 0x00) return;
        [[fallthrough]];
    }
    case 0x0E57: L_0E57: {
        // CALL 0x1497
        GBRT_COUNT_NATIVE(151);
        gbrt_timed_call(ctx, 0x1497, 0x0E5A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[12] && gb_rom_bank_of(ctx, 0x1497) == 0x00) return func_1497(ctx);
        return;
    }
    case 0x0E5A: L_0E5A: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(151);
        ctx->a = 0x01;
        ctx->pc = 0x0E5C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E5C: L_0E5C: {
        // LDH (0xFF8C),A
        GBRT_COUNT_NATIVE(151);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8C, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8C, v);
            ctx->hram[0x0C] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0E5E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E5E: L_0E5E: {
        // POP AF
        GBRT_COUNT_NATIVE(151);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x0E5F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E5F: L_0E5F: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(151);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFFA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFFA, v);
            ctx->hram[0x7A] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0E61;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E61: L_0E61: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(151);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0E63;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E63: L_0E63: {
        // POP HL
        GBRT_COUNT_NATIVE(151);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x0E64;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E64: L_0E64: {
        // POP DE
        GBRT_COUNT_NATIVE(151);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x0E65;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E65: L_0E65: {
        // POP BC
        GBRT_COUNT_NATIVE(151);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x0E66;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E66: L_0E66: {
        // POP AF
        GBRT_COUNT_NATIVE(151);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x0E67;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E67: L_0E67: {
        // RETI
        GBRT_COUNT_NATIVE(151);
        gbrt_timed_reti(ctx);
        return;
    }
    case 0x0E7E: L_0E7E: {
        // XOR A
        GBRT_COUNT_NATIVE(152);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x0E7F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E7F: L_0E7F: {
        // LDH (0xFF42),A
        GBRT_COUNT_NATIVE(152);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF42, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0E81;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E81: L_0E81: {
        // LDH (0xFF43),A
        GBRT_COUNT_NATIVE(152);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF43, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0E83;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E83: L_0E83: {
        // CALL 0xFF80
        GBRT_COUNT_NATIVE(152);
        gbrt_timed_call(ctx, 0xFF80, 0x0E86);
        return;
    }
    case 0x0E86: L_0E86: {
        // RET
        GBRT_COUNT_NATIVE(152);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x1402: L_1402: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(94);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1404;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1404: L_1404: {
        // PUSH AF
        GBRT_COUNT_NATIVE(94);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1405;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1405: L_1405: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(94);
        ctx->a = 0x02;
        ctx->pc = 0x1407;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1407: L_1407: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(94);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1409;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1409: L_1409: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(94);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x140C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x140C) != 0x00) return;
        [[fallthrough]];
    }
    case 0x140C: L_140C: {
        // CALL 0x4CC5
        GBRT_COUNT_NATIVE(94);
        gbrt_timed_call(ctx, 0x4CC5, 0x140F);
        return;
    }
    case 0x140F: L_140F: {
        // POP BC
        GBRT_COUNT_NATIVE(94);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1410;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1410: L_1410: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(94);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[98] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x1413: L_1413: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(94);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1415;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1415: L_1415: {
        // PUSH AF
        GBRT_COUNT_NATIVE(94);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1416;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1416: L_1416: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(94);
        ctx->a = 0x02;
        ctx->pc = 0x1418;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1418: L_1418: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(94);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x141A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x141A: L_141A: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(94);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x141D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x141D) != 0x00) return;
        [[fallthrough]];
    }
    case 0x141D: L_141D: {
        // CALL 0x4CA8
        GBRT_COUNT_NATIVE(94);
        gbrt_timed_call(ctx, 0x4CA8, 0x1420);
        return;
    }
    case 0x1420: L_1420: {
        // POP BC
        GBRT_COUNT_NATIVE(94);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1421;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1421: L_1421: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(94);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[98] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x1424: L_1424: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(94);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1426;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1426: L_1426: {
        // PUSH AF
        GBRT_COUNT_NATIVE(94);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1427;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1427: L_1427: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(94);
        ctx->a = 0x02;
        ctx->pc = 0x1429;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1429: L_1429: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(94);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x142B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x142B: L_142B: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(94);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x142E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x142E) != 0x00) return;
        [[fallthrough]];
    }
    case 0x142E: L_142E: {
        // CALL 0x4C1E
        GBRT_COUNT_NATIVE(94);
        gbrt_timed_call(ctx, 0x4C1E, 0x1431);
        return;
    }
    case 0x1431: L_1431: {
        // POP BC
        GBRT_COUNT_NATIVE(94);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1432;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1432: L_1432: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(94);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[98] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x1436: L_1436: {
        // LD A,L
        GBRT_COUNT_NATIVE(82);
        ctx->a = ctx->l;
        ctx->pc = 0x1437;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1437: L_1437: {
        // LD (0xDEED),A
        GBRT_COUNT_NATIVE(82);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDEED, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDEED, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0EED] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x143A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x143A: L_143A: {
        // LD A,H
        GBRT_COUNT_NATIVE(82);
        ctx->a = ctx->h;
        ctx->pc = 0x143B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x143B: L_143B: {
        // LD (0xDEEE),A
        GBRT_COUNT_NATIVE(82);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDEEE, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDEEE, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0EEE] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x143E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x143E: L_143E: {
        // LD A,D
        GBRT_COUNT_NATIVE(82);
        ctx->a = ctx->d;
        ctx->pc = 0x143F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x143F: L_143F: {
        // LD (0xDEF0),A
        GBRT_COUNT_NATIVE(82);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDEF0, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDEF0, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0EF0] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1442;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1442: L_1442: {
        // LD A,E
        GBRT_COUNT_NATIVE(82);
        ctx->a = ctx->e;
        ctx->pc = 0x1443;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1443: L_1443: {
        // LD (0xDEEF),A
        GBRT_COUNT_NATIVE(82);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDEEF, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDEEF, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0EEF] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1446;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1446: L_1446: {
        // POP HL
        GBRT_COUNT_NATIVE(82);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1447;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1447: L_1447: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(82);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1448;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1448: L_1448: {
        // LD E,A
        GBRT_COUNT_NATIVE(82);
        ctx->e = ctx->a;
        ctx->pc = 0x1449;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1449: L_1449: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(82);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x144A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x144A: L_144A: {
        // LD D,A
        GBRT_COUNT_NATIVE(82);
        ctx->d = ctx->a;
        ctx->pc = 0x144B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x144B: L_144B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(82);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x144C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x144C: L_144C: {
        // PUSH HL
        GBRT_COUNT_NATIVE(82);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x144D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x144D: L_144D: {
        // LD L,A
        GBRT_COUNT_NATIVE(82);
        ctx->l = ctx->a;
        ctx->pc = 0x144E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x144E: L_144E: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(82);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1450;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1450: L_1450: {
        // PUSH AF
        GBRT_COUNT_NATIVE(82);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1451;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1451: L_1451: {
        // LD A,L
        GBRT_COUNT_NATIVE(82);
        ctx->a = ctx->l;
        ctx->pc = 0x1452;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1452: L_1452: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(82);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1454;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1454: L_1454: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(82);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1457;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1457) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1457: L_1457: {
        // LD HL,0x146D
        GBRT_COUNT_NATIVE(82);
        ctx->hl = 0x146D;
        ctx->pc = 0x145A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x145A: L_145A: {
        // PUSH HL
        GBRT_COUNT_NATIVE(82);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x145B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x145B: L_145B: {
        // PUSH DE
        GBRT_COUNT_NATIVE(82);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x145C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x145C: L_145C: {
        // LD A,(0xDEF0)
        GBRT_COUNT_NATIVE(82);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDEF0) : ctx->wram[(ctx->wram_bank << 12) | 0x0EF0]);
        gb_tick(ctx, 1);
        ctx->pc = 0x145F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x145F: L_145F: {
        // LD D,A
        GBRT_COUNT_NATIVE(82);
        ctx->d = ctx->a;
        ctx->pc = 0x1460;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1460: L_1460: {
        // LD A,(0xDEEF)
        GBRT_COUNT_NATIVE(82);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDEEF) : ctx->wram[(ctx->wram_bank << 12) | 0x0EEF]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1463;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1463: L_1463: {
        // LD E,A
        GBRT_COUNT_NATIVE(82);
        ctx->e = ctx->a;
        ctx->pc = 0x1464;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1464: L_1464: {
        // LD A,(0xDEEE)
        GBRT_COUNT_NATIVE(82);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDEEE) : ctx->wram[(ctx->wram_bank << 12) | 0x0EEE]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1467;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1467: L_1467: {
        // LD H,A
        GBRT_COUNT_NATIVE(82);
        ctx->h = ctx->a;
        ctx->pc = 0x1468;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1468: L_1468: {
        // LD A,(0xDEED)
        GBRT_COUNT_NATIVE(82);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDEED) : ctx->wram[(ctx->wram_bank << 12) | 0x0EED]);
        gb_tick(ctx, 1);
        ctx->pc = 0x146B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x146B: L_146B: {
        // LD L,A
        GBRT_COUNT_NATIVE(82);
        ctx->l = ctx->a;
        ctx->pc = 0x146C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x146C: L_146C: {
        // RET
        GBRT_COUNT_NATIVE(82);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x1474: L_1474: {
        // CALL 0x0B87
        GBRT_COUNT_NATIVE(83);
        gbrt_timed_call(ctx, 0x0B87, 0x1477);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[27] && gb_rom_bank_of(ctx, 0x0B87) == 0x00) return func_0b87(ctx);
        return;
    }
    case 0x1477: L_1477: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(83);
        ctx->a = 0x00;
        ctx->pc = 0x1479;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1479: L_1479: {
        // LD (0xC3EB),A
        GBRT_COUNT_NATIVE(83);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC3EB, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC3EB, v);
            ctx->wram[0x03EB] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x147C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x147C: L_147C: {
        // RST 08H
        GBRT_COUNT_NATIVE(83);
        gbrt_timed_rst(ctx, 0x0008, 0x147D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155]) goto L_0008;
        return;
    }
    case 0x1480: L_1480: {
        // RET
        GBRT_COUNT_NATIVE(83);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x1481: L_1481: {
        // CALL 0x0B87
        GBRT_COUNT_NATIVE(84);
        gbrt_timed_call(ctx, 0x0B87, 0x1484);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[27] && gb_rom_bank_of(ctx, 0x0B87) == 0x00) return func_0b87(ctx);
        return;
    }
    case 0x1484: L_1484: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(84);
        ctx->a = 0x01;
        ctx->pc = 0x1486;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1486: L_1486: {
        // LD (0xC3EB),A
        GBRT_COUNT_NATIVE(84);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC3EB, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC3EB, v);
            ctx->wram[0x03EB] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1489;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1489: L_1489: {
        // RST 08H
        GBRT_COUNT_NATIVE(84);
        gbrt_timed_rst(ctx, 0x0008, 0x148A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155]) goto L_0008;
        return;
    }
    case 0x148D: L_148D: {
        // RET
        GBRT_COUNT_NATIVE(84);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x148E: L_148E: {
        // RST 08H
        GBRT_COUNT_NATIVE(85);
        gbrt_timed_rst(ctx, 0x0008, 0x148F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155]) goto L_0008;
        return;
    }
    case 0x1492: L_1492: {
        // CALL 0x0B98
        GBRT_COUNT_NATIVE(85);
        gbrt_timed_call(ctx, 0x0B98, 0x1495);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[28] && gb_rom_bank_of(ctx, 0x0B98) == 0x00) return func_0b98(ctx);
        return;
    }
    case 0x1495: L_1495: {
        // RET
        GBRT_COUNT_NATIVE(85);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x151E: L_151E: {
        // LD A,(0xC2E9)
        GBRT_COUNT_NATIVE(154);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC2E9) : ctx->wram[0x02E9]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1521;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1521: L_1521: {
        // SRL A
        GBRT_COUNT_NATIVE(154);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x1523;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1523: L_1523: {
        // SRL A
        GBRT_COUNT_NATIVE(154);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x1525;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1525: L_1525: {
        // LD HL,0xC2E8
        GBRT_COUNT_NATIVE(154);
        ctx->hl = 0xC2E8;
        ctx->pc = 0x1528;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1528: L_1528: {
        // XOR (HL)
        GBRT_COUNT_NATIVE(154);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_xor8(ctx, v);
        ctx->pc = 0x1529;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1529: L_1529: {
        // SRL A
        GBRT_COUNT_NATIVE(154);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x152B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x152B: L_152B: {
        // SRL A
        GBRT_COUNT_NATIVE(154);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x152D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x152D: L_152D: {
        // SRL A
        GBRT_COUNT_NATIVE(154);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x152F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x152F: L_152F: {
        // SRL A
        GBRT_COUNT_NATIVE(154);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x1531;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1531: L_1531: {
        // LD HL,0xC2E6
        GBRT_COUNT_NATIVE(154);
        ctx->hl = 0xC2E6;
        ctx->pc = 0x1534;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1534: L_1534: {
        // XOR (HL)
        GBRT_COUNT_NATIVE(154);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_xor8(ctx, v);
        ctx->pc = 0x1535;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1535: L_1535: {
        // SRL A
        GBRT_COUNT_NATIVE(154);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x1537;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1537: L_1537: {
        // XOR (HL)
        GBRT_COUNT_NATIVE(154);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_xor8(ctx, v);
        ctx->pc = 0x1538;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1538: L_1538: {
        // XOR 0x01
        GBRT_COUNT_NATIVE(154);
        gb_xor8(ctx, 0x01);
        ctx->pc = 0x153A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x153A: L_153A: {
        // SRL A
        GBRT_COUNT_NATIVE(154);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x153C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x153C: L_153C: {
        // RL (HL)
        GBRT_COUNT_NATIVE(154);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v = gb_rl(ctx, v);
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x153E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x153E: L_153E: {
        // INC HL
        GBRT_COUNT_NATIVE(154);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x153F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x153F: L_153F: {
        // RL (HL)
        GBRT_COUNT_NATIVE(154);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v = gb_rl(ctx, v);
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x1541;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1541: L_1541: {
        // INC HL
        GBRT_COUNT_NATIVE(154);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x1542;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1542: L_1542: {
        // RL (HL)
        GBRT_COUNT_NATIVE(154);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v = gb_rl(ctx, v);
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x1544;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1544: L_1544: {
        // INC HL
        GBRT_COUNT_NATIVE(154);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x1545;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1545: L_1545: {
        // RL (HL)
        GBRT_COUNT_NATIVE(154);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v = gb_rl(ctx, v);
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x1547;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1547: L_1547: {
        // RET
        GBRT_COUNT_NATIVE(154);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x1548: L_1548: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(101);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x154A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x154A: L_154A: {
        // PUSH AF
        GBRT_COUNT_NATIVE(101);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x154B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x154B: L_154B: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(101);
        ctx->a = 0x02;
        ctx->pc = 0x154D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x154D: L_154D: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(101);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x154F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x154F: L_154F: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(101);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1552;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1552) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1552: L_1552: {
        // CALL 0x5F2E
        GBRT_COUNT_NATIVE(101);
        gbrt_timed_call(ctx, 0x5F2E, 0x1555);
        return;
    }
    case 0x1555: L_1555: {
        // POP AF
        GBRT_COUNT_NATIVE(101);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x1556;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1556: L_1556: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(101);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1558;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1558: L_1558: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(101);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x155B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x155B) != 0x00) return;
        [[fallthrough]];
    }
    case 0x155B: L_155B: {
        // RET
        GBRT_COUNT_NATIVE(101);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x17DE: L_17DE: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(102);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x17E0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x17E0: L_17E0: {
        // PUSH AF
        GBRT_COUNT_NATIVE(102);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x17E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x17E1: L_17E1: {
        // LD A,0x06
        GBRT_COUNT_NATIVE(102);
        ctx->a = 0x06;
        ctx->pc = 0x17E3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x17E3: L_17E3: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(102);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x17E5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x17E5: L_17E5: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(102);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x17E8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x17E8) != 0x00) return;
        [[fallthrough]];
    }
    case 0x17E8: L_17E8: {
        // CALL 0x4A6A
        GBRT_COUNT_NATIVE(102);
        gbrt_timed_call(ctx, 0x4A6A, 0x17EB);
        return;
    }
    case 0x17EB: L_17EB: {
        // POP AF
        GBRT_COUNT_NATIVE(102);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x17EC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x17EC: L_17EC: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(102);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x17EE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x17EE: L_17EE: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(102);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x17F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x17F1) != 0x00) return;
        [[fallthrough]];
    }
    case 0x17F1: L_17F1: {
        // RET
        GBRT_COUNT_NATIVE(102);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x18E0: L_18E0: {
        // LD A,0x06
        GBRT_COUNT_NATIVE(92);
        ctx->a = 0x06;
        ctx->pc = 0x18E2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x18E2: L_18E2: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(92);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x18E5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x18E5) != 0x00) return;
        [[fallthrough]];
    }
    case 0x18E5: L_18E5: {
        // CALL 0x4E2D
        GBRT_COUNT_NATIVE(92);
        gbrt_timed_call(ctx, 0x4E2D, 0x18E8);
        return;
    }
    case 0x18E8: L_18E8: {
        // RET
        GBRT_COUNT_NATIVE(92);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x18E9: L_18E9: {
        // LD A,0x06
        GBRT_COUNT_NATIVE(92);
        ctx->a = 0x06;
        ctx->pc = 0x18EB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x18EB: L_18EB: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(92);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x18EE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x18EE) != 0x00) return;
        [[fallthrough]];
    }
    case 0x18EE: L_18EE: {
        // CALL 0x4E39
        GBRT_COUNT_NATIVE(92);
        gbrt_timed_call(ctx, 0x4E39, 0x18F1);
        return;
    }
    case 0x18F1: L_18F1: {
        // RET
        GBRT_COUNT_NATIVE(92);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x18F2: L_18F2: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x18F4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x18F4: L_18F4: {
        // PUSH AF
        GBRT_COUNT_NATIVE(149);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x18F5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x18F5: L_18F5: {
        // LD B,0x10
        GBRT_COUNT_NATIVE(149);
        ctx->b = 0x10;
        ctx->pc = 0x18F7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x18F7: L_18F7: {
        // CALL 0x0B87
        GBRT_COUNT_NATIVE(149);
        gbrt_timed_call(ctx, 0x0B87, 0x18FA);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[27] && gb_rom_bank_of(ctx, 0x0B87) == 0x00) return func_0b87(ctx);
        return;
    }
    case 0x18FA: L_18FA: {
        // PUSH BC
        GBRT_COUNT_NATIVE(149);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x18FB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x18FB: L_18FB: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(149);
        ctx->a = 0x02;
        ctx->pc = 0x18FD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x18FD: L_18FD: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x18FF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x18FF: L_18FF: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1902;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1902) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1902: L_1902: {
        // CALL 0x1314
        GBRT_COUNT_NATIVE(149);
        gbrt_timed_call(ctx, 0x1314, 0x1905);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[7] && gb_rom_bank_of(ctx, 0x1314) == 0x00) return dorvex_upload_actor_tile_quarter(ctx);
        return;
    }
    case 0x1905: L_1905: {
        // POP BC
        GBRT_COUNT_NATIVE(149);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1906;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1906: L_1906: {
        // LD A,B
        GBRT_COUNT_NATIVE(149);
        ctx->a = ctx->b;
        ctx->pc = 0x1907;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1907: L_1907: {
        // CP 0x08
        GBRT_COUNT_NATIVE(149);
        gb_cp8(ctx, 0x08);
        ctx->pc = 0x1909;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1909: L_1909: {
        // JR NC,8
        GBRT_COUNT_NATIVE(149);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x1913, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[149] && gb_rom_bank_of(ctx, 0x1913) == 0x00) goto L_1913;
            return;
        }
        gbrt_timed_jump(ctx, 0x190B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x190B: L_190B: {
        // LD A,(0xC48C)
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC48C) : ctx->wram[0x048C]);
        gb_tick(ctx, 1);
        ctx->pc = 0x190E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x190E: L_190E: {
        // XOR 0xFF
        GBRT_COUNT_NATIVE(149);
        gb_xor8(ctx, 0xFF);
        ctx->pc = 0x1910;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1910: L_1910: {
        // LD (0xC48C),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC48C, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC48C, v);
            ctx->wram[0x048C] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1913;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1913: L_1913: {
        // DEC B
        GBRT_COUNT_NATIVE(149);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x1914;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1914: L_1914: {
        // JR NZ,-28
        GBRT_COUNT_NATIVE(149);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x18FA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[149] && gb_rom_bank_of(ctx, 0x18FA) == 0x00) goto L_18FA;
            return;
        }
        gbrt_timed_jump(ctx, 0x1916, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1916: L_1916: {
        // LD A,(0xC4B0)
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC4B0) : ctx->wram[0x04B0]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1919;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1919: L_1919: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x191B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x191B: L_191B: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x191E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x191E) != 0x00) return;
        [[fallthrough]];
    }
    case 0x191E: L_191E: {
        // LD B,0x08
        GBRT_COUNT_NATIVE(149);
        ctx->b = 0x08;
        ctx->pc = 0x1920;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1920: L_1920: {
        // PUSH BC
        GBRT_COUNT_NATIVE(149);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x1921;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1921: L_1921: {
        // CALL 0x194F
        GBRT_COUNT_NATIVE(149);
        gbrt_timed_call(ctx, 0x194F, 0x1924);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[150] && gb_rom_bank_of(ctx, 0x194F) == 0x00) goto L_194F;
        return;
    }
    case 0x1924: L_1924: {
        // POP BC
        GBRT_COUNT_NATIVE(149);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1925;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1925: L_1925: {
        // DEC B
        GBRT_COUNT_NATIVE(149);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x1926;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1926: L_1926: {
        // JR NZ,-8
        GBRT_COUNT_NATIVE(149);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1920, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[149] && gb_rom_bank_of(ctx, 0x1920) == 0x00) goto L_1920;
            return;
        }
        gbrt_timed_jump(ctx, 0x1928, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1928: L_1928: {
        // LD A,(0xFFFF)
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 15);
        ctx->a = gb_read8(ctx, 0xFFFF);
        gb_tick(ctx, 1);
        ctx->pc = 0x192B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x192B: L_192B: {
        // LDH (0xFF8E),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8E, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8E, v);
            ctx->hram[0x0E] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x192D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x192D: L_192D: {
        // RES 0,A
        GBRT_COUNT_NATIVE(149);
        ctx->a &= static_cast<u8>(~0x01);
        ctx->pc = 0x192F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x192F: L_192F: {
        // LDH (0xFFFF),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFFFF, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1931;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1931: L_1931: {
        // LDH A,(0xFF44)
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 11);
        ctx->a = ((gbrt_benchmark_fast_tick_enabled == 1 && !ctx->oam_dma_active) ? ctx->io[0x44] : gb_read8(ctx, 0xFF44));
        gb_tick(ctx, 1);
        ctx->pc = 0x1933;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1933: L_1933: {
        // CP 0x91
        GBRT_COUNT_NATIVE(149);
        gb_cp8(ctx, 0x91);
        ctx->pc = 0x1935;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1935: L_1935: {
        // JR NZ,-6
        GBRT_COUNT_NATIVE(149);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1931, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[149] && gb_rom_bank_of(ctx, 0x1931) == 0x00) goto L_1931;
            return;
        }
        gbrt_timed_jump(ctx, 0x1937, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1937: L_1937: {
        // LDH A,(0xFF90)
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF90) : ctx->hram[0x10]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1939;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1939: L_1939: {
        // AND 0x7F
        GBRT_COUNT_NATIVE(149);
        gb_and8(ctx, 0x7F);
        ctx->pc = 0x193B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x193B: L_193B: {
        // LDH (0xFF40),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF40, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x193D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x193D: L_193D: {
        // LDH (0xFF90),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF90, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF90, v);
            ctx->hram[0x10] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x193F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x193F: L_193F: {
        // LDH A,(0xFF8E)
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8E) : ctx->hram[0x0E]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1941;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1941: L_1941: {
        // LDH (0xFFFF),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFFFF, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1943;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1943: L_1943: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(149);
        ctx->a = 0x00;
        ctx->pc = 0x1945;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1945: L_1945: {
        // LDH (0xFF8D),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8D, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8D, v);
            ctx->hram[0x0D] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1947;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1947: L_1947: {
        // DI
        GBRT_COUNT_NATIVE(149);
        ctx->ime = 0;
        ctx->ei_pending = 0;
        ctx->pc = 0x1948;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1948: L_1948: {
        // POP AF
        GBRT_COUNT_NATIVE(149);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x1949;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1949: L_1949: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x194B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x194B: L_194B: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x194E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x194E) != 0x00) return;
        [[fallthrough]];
    }
    case 0x194E: L_194E: {
        // RET
        GBRT_COUNT_NATIVE(149);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x194F: L_194F: {
        // LD A,(0xC4AF)
        GBRT_COUNT_NATIVE(150);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC4AF) : ctx->wram[0x04AF]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1952;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1952: L_1952: {
        // LD H,A
        GBRT_COUNT_NATIVE(150);
        ctx->h = ctx->a;
        ctx->pc = 0x1953;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1953: L_1953: {
        // LD A,(0xC4AE)
        GBRT_COUNT_NATIVE(150);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC4AE) : ctx->wram[0x04AE]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1956;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1956: L_1956: {
        // LD L,A
        GBRT_COUNT_NATIVE(150);
        ctx->l = ctx->a;
        ctx->pc = 0x1957;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1957: L_1957: {
        // JP (HL)
        GBRT_COUNT_NATIVE(150);
        gbrt_timed_jump(ctx, ctx->hl, 4);
        return;
    }
    case 0x1958: L_1958: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(91);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x195A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x195A: L_195A: {
        // PUSH AF
        GBRT_COUNT_NATIVE(91);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x195B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x195B: L_195B: {
        // LD A,0x08
        GBRT_COUNT_NATIVE(91);
        ctx->a = 0x08;
        ctx->pc = 0x195D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x195D: L_195D: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(91);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x195F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x195F: L_195F: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(91);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1962;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1962) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1962: L_1962: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(91);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x1963;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1963: L_1963: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(91);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1964;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1964: L_1964: {
        // POP AF
        GBRT_COUNT_NATIVE(91);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x1965;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1965: L_1965: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(91);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1967;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1967: L_1967: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(91);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x196A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x196A) != 0x00) return;
        [[fallthrough]];
    }
    case 0x196A: L_196A: {
        // RET
        GBRT_COUNT_NATIVE(91);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x19E0: L_19E0: {
        // LD C,A
        GBRT_COUNT_NATIVE(98);
        ctx->c = ctx->a;
        ctx->pc = 0x19E1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x19E1: L_19E1: {
        // LD A,B
        GBRT_COUNT_NATIVE(98);
        ctx->a = ctx->b;
        ctx->pc = 0x19E2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x19E2: L_19E2: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(98);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x19E4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x19E4: L_19E4: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(98);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x19E7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x19E7) != 0x00) return;
        [[fallthrough]];
    }
    case 0x19E7: L_19E7: {
        // LD A,C
        GBRT_COUNT_NATIVE(98);
        ctx->a = ctx->c;
        ctx->pc = 0x19E8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x19E8: L_19E8: {
        // RET
        GBRT_COUNT_NATIVE(98);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x19E9: L_19E9: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(98);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x19EB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x19EB: L_19EB: {
        // PUSH AF
        GBRT_COUNT_NATIVE(98);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x19EC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x19EC: L_19EC: {
        // LD A,0x06
        GBRT_COUNT_NATIVE(98);
        ctx->a = 0x06;
        ctx->pc = 0x19EE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x19EE: L_19EE: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(98);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x19F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x19F0: L_19F0: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(98);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x19F3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x19F3) != 0x00) return;
        [[fallthrough]];
    }
    case 0x19F3: L_19F3: {
        // CALL 0x5110
        GBRT_COUNT_NATIVE(98);
        gbrt_timed_call(ctx, 0x5110, 0x19F6);
        return;
    }
    case 0x19F6: L_19F6: {
        // POP BC
        GBRT_COUNT_NATIVE(98);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x19F7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x19F7: L_19F7: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(98);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[98] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x19FA: L_19FA: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(98);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x19FC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x19FC: L_19FC: {
        // PUSH AF
        GBRT_COUNT_NATIVE(98);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x19FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x19FD: L_19FD: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(98);
        ctx->a = 0x03;
        ctx->pc = 0x19FF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x19FF: L_19FF: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(98);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1A01;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A01: L_1A01: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(98);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1A04;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1A04) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1A04: L_1A04: {
        // CALL 0x5862
        GBRT_COUNT_NATIVE(98);
        gbrt_timed_call(ctx, 0x5862, 0x1A07);
        return;
    }
    case 0x1A07: L_1A07: {
        // POP BC
        GBRT_COUNT_NATIVE(98);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1A08;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A08: L_1A08: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(98);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[98] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x1A0B: L_1A0B: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(98);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1A0D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A0D: L_1A0D: {
        // PUSH AF
        GBRT_COUNT_NATIVE(98);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1A0E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A0E: L_1A0E: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(98);
        ctx->a = 0x03;
        ctx->pc = 0x1A10;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A10: L_1A10: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(98);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1A12;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A12: L_1A12: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(98);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1A15;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1A15) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1A15: L_1A15: {
        // CALL 0x584F
        GBRT_COUNT_NATIVE(98);
        gbrt_timed_call(ctx, 0x584F, 0x1A18);
        return;
    }
    case 0x1A18: L_1A18: {
        // POP BC
        GBRT_COUNT_NATIVE(98);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1A19;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A19: L_1A19: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(98);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[98] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x1A1C: L_1A1C: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(98);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1A1E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A1E: L_1A1E: {
        // PUSH AF
        GBRT_COUNT_NATIVE(98);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1A1F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A1F: L_1A1F: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(98);
        ctx->a = 0x03;
        ctx->pc = 0x1A21;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A21: L_1A21: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(98);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1A23;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A23: L_1A23: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(98);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1A26;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1A26) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1A26: L_1A26: {
        // CALL 0x583A
        GBRT_COUNT_NATIVE(98);
        gbrt_timed_call(ctx, 0x583A, 0x1A29);
        return;
    }
    case 0x1A29: L_1A29: {
        // POP BC
        GBRT_COUNT_NATIVE(98);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1A2A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A2A: L_1A2A: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(98);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[98] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x1A2D: L_1A2D: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(98);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1A2F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A2F: L_1A2F: {
        // PUSH AF
        GBRT_COUNT_NATIVE(98);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1A30;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A30: L_1A30: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(98);
        ctx->a = 0x03;
        ctx->pc = 0x1A32;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A32: L_1A32: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(98);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1A34;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A34: L_1A34: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(98);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1A37;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1A37) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1A37: L_1A37: {
        // CALL 0x57B7
        GBRT_COUNT_NATIVE(98);
        gbrt_timed_call(ctx, 0x57B7, 0x1A3A);
        return;
    }
    case 0x1A3A: L_1A3A: {
        // POP BC
        GBRT_COUNT_NATIVE(98);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1A3B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A3B: L_1A3B: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(98);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[98] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x1A3E: L_1A3E: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(98);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1A40;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A40: L_1A40: {
        // PUSH AF
        GBRT_COUNT_NATIVE(98);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1A41;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A41: L_1A41: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(98);
        ctx->a = 0x03;
        ctx->pc = 0x1A43;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A43: L_1A43: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(98);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1A45;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A45: L_1A45: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(98);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1A48;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1A48) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1A48: L_1A48: {
        // CALL 0x58C2
        GBRT_COUNT_NATIVE(98);
        gbrt_timed_call(ctx, 0x58C2, 0x1A4B);
        return;
    }
    case 0x1A4B: L_1A4B: {
        // POP BC
        GBRT_COUNT_NATIVE(98);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1A4C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A4C: L_1A4C: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(98);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[98] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x1A4F: L_1A4F: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(98);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1A51;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A51: L_1A51: {
        // PUSH AF
        GBRT_COUNT_NATIVE(98);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1A52;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A52: L_1A52: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(98);
        ctx->a = 0x03;
        ctx->pc = 0x1A54;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A54: L_1A54: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(98);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1A56;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A56: L_1A56: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(98);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1A59;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1A59) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1A59: L_1A59: {
        // CALL 0x5930
        GBRT_COUNT_NATIVE(98);
        gbrt_timed_call(ctx, 0x5930, 0x1A5C);
        return;
    }
    case 0x1A5C: L_1A5C: {
        // POP BC
        GBRT_COUNT_NATIVE(98);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1A5D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A5D: L_1A5D: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(98);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[98] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x1A60: L_1A60: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(98);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1A62;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A62: L_1A62: {
        // PUSH AF
        GBRT_COUNT_NATIVE(98);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1A63;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A63: L_1A63: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(98);
        ctx->a = 0x03;
        ctx->pc = 0x1A65;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A65: L_1A65: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(98);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1A67;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A67: L_1A67: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(98);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1A6A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1A6A) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1A6A: L_1A6A: {
        // CALL 0x5879
        GBRT_COUNT_NATIVE(98);
        gbrt_timed_call(ctx, 0x5879, 0x1A6D);
        return;
    }
    case 0x1A6D: L_1A6D: {
        // POP BC
        GBRT_COUNT_NATIVE(98);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1A6E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A6E: L_1A6E: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(98);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[98] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x1A71: L_1A71: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(98);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1A73;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A73: L_1A73: {
        // PUSH AF
        GBRT_COUNT_NATIVE(98);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1A74;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A74: L_1A74: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(98);
        ctx->a = 0x03;
        ctx->pc = 0x1A76;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A76: L_1A76: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(98);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1A78;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A78: L_1A78: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(98);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1A7B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1A7B) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1A7B: L_1A7B: {
        // CALL 0x5979
        GBRT_COUNT_NATIVE(98);
        gbrt_timed_call(ctx, 0x5979, 0x1A7E);
        return;
    }
    case 0x1A7E: L_1A7E: {
        // POP BC
        GBRT_COUNT_NATIVE(98);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1A7F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A7F: L_1A7F: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(98);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[98] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x1A82: L_1A82: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(98);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1A84;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A84: L_1A84: {
        // PUSH AF
        GBRT_COUNT_NATIVE(98);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1A85;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A85: L_1A85: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(98);
        ctx->a = 0x03;
        ctx->pc = 0x1A87;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A87: L_1A87: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(98);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1A89;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A89: L_1A89: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(98);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1A8C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1A8C) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1A8C: L_1A8C: {
        // CALL 0x59D6
        GBRT_COUNT_NATIVE(98);
        gbrt_timed_call(ctx, 0x59D6, 0x1A8F);
        return;
    }
    case 0x1A8F: L_1A8F: {
        // POP BC
        GBRT_COUNT_NATIVE(98);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1A90;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A90: L_1A90: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(98);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[98] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x1A93: L_1A93: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(98);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1A95;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A95: L_1A95: {
        // PUSH AF
        GBRT_COUNT_NATIVE(98);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1A96;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A96: L_1A96: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(98);
        ctx->a = 0x03;
        ctx->pc = 0x1A98;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A98: L_1A98: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(98);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1A9A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A9A: L_1A9A: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(98);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1A9D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1A9D) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1A9D: L_1A9D: {
        // CALL 0x56E1
        GBRT_COUNT_NATIVE(98);
        gbrt_timed_call(ctx, 0x56E1, 0x1AA0);
        return;
    }
    case 0x1AA0: L_1AA0: {
        // POP BC
        GBRT_COUNT_NATIVE(98);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1AA1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1AA1: L_1AA1: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(98);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[98] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x1AA4: L_1AA4: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(98);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1AA6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1AA6: L_1AA6: {
        // PUSH AF
        GBRT_COUNT_NATIVE(98);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1AA7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1AA7: L_1AA7: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(98);
        ctx->a = 0x03;
        ctx->pc = 0x1AA9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1AA9: L_1AA9: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(98);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1AAB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1AAB: L_1AAB: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(98);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1AAE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1AAE) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1AAE: L_1AAE: {
        // CALL 0x5AD9
        GBRT_COUNT_NATIVE(98);
        gbrt_timed_call(ctx, 0x5AD9, 0x1AB1);
        return;
    }
    case 0x1AB1: L_1AB1: {
        // POP BC
        GBRT_COUNT_NATIVE(98);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1AB2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1AB2: L_1AB2: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(98);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[98] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x1AB5: L_1AB5: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(98);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1AB7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1AB7: L_1AB7: {
        // PUSH AF
        GBRT_COUNT_NATIVE(98);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1AB8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1AB8: L_1AB8: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(98);
        ctx->a = 0x03;
        ctx->pc = 0x1ABA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1ABA: L_1ABA: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(98);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1ABC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1ABC: L_1ABC: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(98);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1ABF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1ABF) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1ABF: L_1ABF: {
        // CALL 0x5687
        GBRT_COUNT_NATIVE(98);
        gbrt_timed_call(ctx, 0x5687, 0x1AC2);
        return;
    }
    case 0x1AC2: L_1AC2: {
        // POP BC
        GBRT_COUNT_NATIVE(98);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1AC3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1AC3: L_1AC3: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(98);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[98] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x1AC6: L_1AC6: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(98);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1AC8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1AC8: L_1AC8: {
        // PUSH AF
        GBRT_COUNT_NATIVE(98);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1AC9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1AC9: L_1AC9: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(98);
        ctx->a = 0x03;
        ctx->pc = 0x1ACB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1ACB: L_1ACB: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(98);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1ACD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1ACD: L_1ACD: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(98);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1AD0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1AD0) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1AD0: L_1AD0: {
        // CALL 0x5650
        GBRT_COUNT_NATIVE(98);
        gbrt_timed_call(ctx, 0x5650, 0x1AD3);
        return;
    }
    case 0x1AD3: L_1AD3: {
        // POP BC
        GBRT_COUNT_NATIVE(98);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1AD4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1AD4: L_1AD4: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(98);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[98] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x1CF2: L_1CF2: {
        // LD A,(0xFFE8)
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFE8) : ctx->hram[0x68]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1CF5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CF5: L_1CF5: {
        // LD DE,0x471C
        GBRT_COUNT_NATIVE(144);
        ctx->de = 0x471C;
        ctx->pc = 0x1CF8;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CF8: L_1CF8: {
        // PUSH DE
        GBRT_COUNT_NATIVE(144);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x1CF9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CF9: L_1CF9: {
        // CALL 0x1CE5
        GBRT_COUNT_NATIVE(144);
        gbrt_timed_call(ctx, 0x1CE5, 0x1CFC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[42] && gb_rom_bank_of(ctx, 0x1CE5) == 0x00) return func_1ce5(ctx);
        return;
    }
    case 0x1CFC: L_1CFC: {
        // POP DE
        GBRT_COUNT_NATIVE(144);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1CFD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CFD: L_1CFD: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1CFE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CFE: L_1CFE: {
        // LD H,(HL)
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 7);
        ctx->h = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x1CFF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CFF: L_1CFF: {
        // LD L,A
        GBRT_COUNT_NATIVE(144);
        ctx->l = ctx->a;
        ctx->pc = 0x1D00;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D00: L_1D00: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1D01;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D01: L_1D01: {
        // LD (0xDF93),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF93, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF93, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F93] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1D04;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D04: L_1D04: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(144);
        ctx->a = 0x00;
        ctx->pc = 0x1D06;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D06: L_1D06: {
        // LD (0xDF94),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF94, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF94, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F94] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1D09;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D09: L_1D09: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1D0A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D0A: L_1D0A: {
        // LD (0xFFF6),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFF6, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFF6, v);
            ctx->hram[0x76] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1D0D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D0D: L_1D0D: {
        // LD (0xDF7A),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF7A, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF7A, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F7A] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1D10;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D10: L_1D10: {
        // LD (0xC485),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC485, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC485, v);
            ctx->wram[0x0485] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1D13;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D13: L_1D13: {
        // LD (0xC487),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC487, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC487, v);
            ctx->wram[0x0487] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1D16;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D16: L_1D16: {
        // LD (0xDFC4),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFC4, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFC4, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FC4] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1D19;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D19: L_1D19: {
        // LD (0xDC72),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC72, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC72, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C72] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1D1C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D1C: L_1D1C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1D1D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D1D: L_1D1D: {
        // LD (0xFFF7),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFF7, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFF7, v);
            ctx->hram[0x77] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1D20;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D20: L_1D20: {
        // LD (0xDF7B),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF7B, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF7B, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F7B] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1D23;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D23: L_1D23: {
        // LD (0xC486),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC486, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC486, v);
            ctx->wram[0x0486] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1D26;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D26: L_1D26: {
        // LD (0xC488),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC488, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC488, v);
            ctx->wram[0x0488] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1D29;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D29: L_1D29: {
        // LD (0xDFC5),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFC5, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFC5, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FC5] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1D2C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D2C: L_1D2C: {
        // LD (0xDC73),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC73, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC73, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C73] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1D2F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D2F: L_1D2F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1D30;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D30: L_1D30: {
        // LD (0xFFF8),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFF8, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFF8, v);
            ctx->hram[0x78] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1D33;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D33: L_1D33: {
        // LD (0xDF7C),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF7C, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF7C, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F7C] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1D36;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D36: L_1D36: {
        // LD (0xDFA2),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFA2, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFA2, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FA2] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1D39;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D39: L_1D39: {
        // LD (0xDC6E),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC6E, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC6E, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C6E] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1D3C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D3C: L_1D3C: {
        // LD (0xDC70),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC70, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC70, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C70] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1D3F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D3F: L_1D3F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1D40;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D40: L_1D40: {
        // LD (0xFFF9),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFF9, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFF9, v);
            ctx->hram[0x79] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1D43;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D43: L_1D43: {
        // LD (0xDF7D),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF7D, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF7D, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F7D] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1D46;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D46: L_1D46: {
        // LD (0xDFA3),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFA3, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFA3, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FA3] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1D49;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D49: L_1D49: {
        // LD (0xDC6F),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC6F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC6F, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C6F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1D4C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D4C: L_1D4C: {
        // LD (0xDC71),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC71, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC71, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C71] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1D4F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D4F: L_1D4F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1D50;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D50: L_1D50: {
        // LD (0xDFCE),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFCE, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFCE, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FCE] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1D53;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D53: L_1D53: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1D54;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D54: L_1D54: {
        // LD (0xDFCF),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFCF, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFCF, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FCF] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1D57;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D57: L_1D57: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1D58;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D58: L_1D58: {
        // LD (0xDFE4),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFE4, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFE4, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FE4] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1D5B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D5B: L_1D5B: {
        // LD (0xDFD8),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFD8, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFD8, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FD8] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1D5E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D5E: L_1D5E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1D5F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D5F: L_1D5F: {
        // LD (0xDFE5),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFE5, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFE5, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FE5] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1D62;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D62: L_1D62: {
        // LD (0xDFD9),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFD9, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFD9, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FD9] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1D65;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D65: L_1D65: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFE8) : ctx->hram[0x68]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1D67;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D67: L_1D67: {
        // CP 0x0A
        GBRT_COUNT_NATIVE(144);
        gb_cp8(ctx, 0x0A);
        ctx->pc = 0x1D69;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D69: L_1D69: {
        // JR Z,54
        GBRT_COUNT_NATIVE(144);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1DA1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[144] && gb_rom_bank_of(ctx, 0x1DA1) == 0x00) goto L_1DA1;
            return;
        }
        gbrt_timed_jump(ctx, 0x1D6B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D6B: L_1D6B: {
        // CP 0x0E
        GBRT_COUNT_NATIVE(144);
        gb_cp8(ctx, 0x0E);
        ctx->pc = 0x1D6D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D6D: L_1D6D: {
        // JR Z,50
        GBRT_COUNT_NATIVE(144);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1DA1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[144] && gb_rom_bank_of(ctx, 0x1DA1) == 0x00) goto L_1DA1;
            return;
        }
        gbrt_timed_jump(ctx, 0x1D6F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D6F: L_1D6F: {
        // CP 0x0F
        GBRT_COUNT_NATIVE(144);
        gb_cp8(ctx, 0x0F);
        ctx->pc = 0x1D71;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D71: L_1D71: {
        // JR Z,46
        GBRT_COUNT_NATIVE(144);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1DA1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[144] && gb_rom_bank_of(ctx, 0x1DA1) == 0x00) goto L_1DA1;
            return;
        }
        gbrt_timed_jump(ctx, 0x1D73, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D73: L_1D73: {
        // CP 0x11
        GBRT_COUNT_NATIVE(144);
        gb_cp8(ctx, 0x11);
        ctx->pc = 0x1D75;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D75: L_1D75: {
        // JR Z,27
        GBRT_COUNT_NATIVE(144);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1D92, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[144] && gb_rom_bank_of(ctx, 0x1D92) == 0x00) goto L_1D92;
            return;
        }
        gbrt_timed_jump(ctx, 0x1D77, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D77: L_1D77: {
        // CP 0x12
        GBRT_COUNT_NATIVE(144);
        gb_cp8(ctx, 0x12);
        ctx->pc = 0x1D79;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D79: L_1D79: {
        // JR Z,23
        GBRT_COUNT_NATIVE(144);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1D92, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[144] && gb_rom_bank_of(ctx, 0x1D92) == 0x00) goto L_1D92;
            return;
        }
        gbrt_timed_jump(ctx, 0x1D7B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D7B: L_1D7B: {
        // CP 0x13
        GBRT_COUNT_NATIVE(144);
        gb_cp8(ctx, 0x13);
        ctx->pc = 0x1D7D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D7D: L_1D7D: {
        // JR Z,19
        GBRT_COUNT_NATIVE(144);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1D92, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[144] && gb_rom_bank_of(ctx, 0x1D92) == 0x00) goto L_1D92;
            return;
        }
        gbrt_timed_jump(ctx, 0x1D7F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D7F: L_1D7F: {
        // CP 0x05
        GBRT_COUNT_NATIVE(144);
        gb_cp8(ctx, 0x05);
        ctx->pc = 0x1D81;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D81: L_1D81: {
        // JR C,30
        GBRT_COUNT_NATIVE(144);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x1DA1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[144] && gb_rom_bank_of(ctx, 0x1DA1) == 0x00) goto L_1DA1;
            return;
        }
        gbrt_timed_jump(ctx, 0x1D83, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D83: L_1D83: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1D84;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D84: L_1D84: {
        // LD (0xDFDA),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFDA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFDA, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FDA] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1D87;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D87: L_1D87: {
        // LD (0xDFE6),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFE6, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFE6, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FE6] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1D8A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D8A: L_1D8A: {
        // LD (0xDFEE),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFEE, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFEE, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FEE] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1D8D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D8D: L_1D8D: {
        // LD (0xDFF6),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFF6, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFF6, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FF6] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1D90;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D90: L_1D90: {
        // JR 46
        GBRT_COUNT_NATIVE(144);
        gbrt_timed_jump(ctx, 0x1DC0, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[144] && gb_rom_bank_of(ctx, 0x1DC0) == 0x00) goto L_1DC0;
        return;
    }
    case 0x1D92: L_1D92: {
        // LD A,(0xDFD8)
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDFD8) : ctx->wram[(ctx->wram_bank << 12) | 0x0FD8]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1D95;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D95: L_1D95: {
        // LD (0xDFEC),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFEC, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFEC, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FEC] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1D98;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D98: L_1D98: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1D99;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D99: L_1D99: {
        // LD (0xDFDA),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFDA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFDA, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FDA] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1D9C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D9C: L_1D9C: {
        // LD (0xDFE6),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFE6, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFE6, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FE6] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1D9F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1D9F: L_1D9F: {
        // JR 31
        GBRT_COUNT_NATIVE(144);
        gbrt_timed_jump(ctx, 0x1DC0, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[144] && gb_rom_bank_of(ctx, 0x1DC0) == 0x00) goto L_1DC0;
        return;
    }
    case 0x1DA1: L_1DA1: {
        // LD A,(0xDFD8)
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDFD8) : ctx->wram[(ctx->wram_bank << 12) | 0x0FD8]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1DA4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1DA4: L_1DA4: {
        // LD (0xDFDA),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFDA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFDA, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FDA] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1DA7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1DA7: L_1DA7: {
        // LD (0xDFE6),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFE6, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFE6, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FE6] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1DAA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1DAA: L_1DAA: {
        // LD A,(0xDFD9)
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDFD9) : ctx->wram[(ctx->wram_bank << 12) | 0x0FD9]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1DAD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1DAD: L_1DAD: {
        // LD (0xDFDB),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFDB, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFDB, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FDB] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1DB0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1DB0: L_1DB0: {
        // LD (0xDFE7),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFE7, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFE7, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FE7] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1DB3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1DB3: L_1DB3: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1DB4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1DB4: L_1DB4: {
        // LD (0xDFDC),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFDC, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFDC, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FDC] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1DB7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1DB7: L_1DB7: {
        // LD (0xDFDD),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFDD, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFDD, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FDD] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1DBA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1DBA: L_1DBA: {
        // LD (0xDFE8),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFE8, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFE8, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FE8] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1DBD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1DBD: L_1DBD: {
        // LD (0xDFE9),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFE9, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFE9, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FE9] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1DC0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1DC0: L_1DC0: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFE8) : ctx->hram[0x68]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1DC2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1DC2: L_1DC2: {
        // CP 0x0A
        GBRT_COUNT_NATIVE(144);
        gb_cp8(ctx, 0x0A);
        ctx->pc = 0x1DC4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1DC4: L_1DC4: {
        // JR Z,48
        GBRT_COUNT_NATIVE(144);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1DF6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[144] && gb_rom_bank_of(ctx, 0x1DF6) == 0x00) goto L_1DF6;
            return;
        }
        gbrt_timed_jump(ctx, 0x1DC6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1DC6: L_1DC6: {
        // CP 0x0E
        GBRT_COUNT_NATIVE(144);
        gb_cp8(ctx, 0x0E);
        ctx->pc = 0x1DC8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1DC8: L_1DC8: {
        // JR Z,44
        GBRT_COUNT_NATIVE(144);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1DF6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[144] && gb_rom_bank_of(ctx, 0x1DF6) == 0x00) goto L_1DF6;
            return;
        }
        gbrt_timed_jump(ctx, 0x1DCA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1DCA: L_1DCA: {
        // CP 0x0F
        GBRT_COUNT_NATIVE(144);
        gb_cp8(ctx, 0x0F);
        ctx->pc = 0x1DCC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1DCC: L_1DCC: {
        // JR Z,40
        GBRT_COUNT_NATIVE(144);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1DF6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[144] && gb_rom_bank_of(ctx, 0x1DF6) == 0x00) goto L_1DF6;
            return;
        }
        gbrt_timed_jump(ctx, 0x1DCE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1DCE: L_1DCE: {
        // CP 0x11
        GBRT_COUNT_NATIVE(144);
        gb_cp8(ctx, 0x11);
        ctx->pc = 0x1DD0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1DD0: L_1DD0: {
        // JR Z,27
        GBRT_COUNT_NATIVE(144);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1DED, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[144] && gb_rom_bank_of(ctx, 0x1DED) == 0x00) goto L_1DED;
            return;
        }
        gbrt_timed_jump(ctx, 0x1DD2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1DD2: L_1DD2: {
        // CP 0x12
        GBRT_COUNT_NATIVE(144);
        gb_cp8(ctx, 0x12);
        ctx->pc = 0x1DD4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1DD4: L_1DD4: {
        // JR Z,23
        GBRT_COUNT_NATIVE(144);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1DED, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[144] && gb_rom_bank_of(ctx, 0x1DED) == 0x00) goto L_1DED;
            return;
        }
        gbrt_timed_jump(ctx, 0x1DD6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1DD6: L_1DD6: {
        // CP 0x13
        GBRT_COUNT_NATIVE(144);
        gb_cp8(ctx, 0x13);
        ctx->pc = 0x1DD8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1DD8: L_1DD8: {
        // JR Z,19
        GBRT_COUNT_NATIVE(144);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1DED, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[144] && gb_rom_bank_of(ctx, 0x1DED) == 0x00) goto L_1DED;
            return;
        }
        gbrt_timed_jump(ctx, 0x1DDA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1DDA: L_1DDA: {
        // CP 0x05
        GBRT_COUNT_NATIVE(144);
        gb_cp8(ctx, 0x05);
        ctx->pc = 0x1DDC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1DDC: L_1DDC: {
        // JR C,24
        GBRT_COUNT_NATIVE(144);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x1DF6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[144] && gb_rom_bank_of(ctx, 0x1DF6) == 0x00) goto L_1DF6;
            return;
        }
        gbrt_timed_jump(ctx, 0x1DDE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1DDE: L_1DDE: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1DDF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1DDF: L_1DDF: {
        // LD (0xDFDB),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFDB, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFDB, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FDB] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1DE2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1DE2: L_1DE2: {
        // LD (0xDFE7),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFE7, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFE7, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FE7] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1DE5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1DE5: L_1DE5: {
        // LD (0xDFEF),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFEF, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFEF, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FEF] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1DE8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1DE8: L_1DE8: {
        // LD (0xDFF7),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFF7, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFF7, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FF7] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1DEB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1DEB: L_1DEB: {
        // JR 22
        GBRT_COUNT_NATIVE(144);
        gbrt_timed_jump(ctx, 0x1E03, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[144] && gb_rom_bank_of(ctx, 0x1E03) == 0x00) goto L_1E03;
        return;
    }
    case 0x1DED: L_1DED: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1DEE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1DEE: L_1DEE: {
        // LD (0xDFDB),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFDB, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFDB, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FDB] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1DF1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1DF1: L_1DF1: {
        // LD (0xDFE7),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFE7, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFE7, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FE7] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1DF4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1DF4: L_1DF4: {
        // JR 13
        GBRT_COUNT_NATIVE(144);
        gbrt_timed_jump(ctx, 0x1E03, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[144] && gb_rom_bank_of(ctx, 0x1E03) == 0x00) goto L_1E03;
        return;
    }
    case 0x1DF6: L_1DF6: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1DF7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1DF7: L_1DF7: {
        // LD (0xDFDE),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFDE, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFDE, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FDE] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1DFA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1DFA: L_1DFA: {
        // LD (0xDFDF),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFDF, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFDF, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FDF] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1DFD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1DFD: L_1DFD: {
        // LD (0xDFEA),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFEA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFEA, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FEA] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1E00;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E00: L_1E00: {
        // LD (0xDFEB),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFEB, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFEB, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FEB] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1E03;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E03: L_1E03: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFE8) : ctx->hram[0x68]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1E05;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E05: L_1E05: {
        // CP 0x0A
        GBRT_COUNT_NATIVE(144);
        gb_cp8(ctx, 0x0A);
        ctx->pc = 0x1E07;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E07: L_1E07: {
        // JR Z,45
        GBRT_COUNT_NATIVE(144);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1E36, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[144] && gb_rom_bank_of(ctx, 0x1E36) == 0x00) goto L_1E36;
            return;
        }
        gbrt_timed_jump(ctx, 0x1E09, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E09: L_1E09: {
        // CP 0x0E
        GBRT_COUNT_NATIVE(144);
        gb_cp8(ctx, 0x0E);
        ctx->pc = 0x1E0B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E0B: L_1E0B: {
        // JR Z,41
        GBRT_COUNT_NATIVE(144);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1E36, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[144] && gb_rom_bank_of(ctx, 0x1E36) == 0x00) goto L_1E36;
            return;
        }
        gbrt_timed_jump(ctx, 0x1E0D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E0D: L_1E0D: {
        // CP 0x0F
        GBRT_COUNT_NATIVE(144);
        gb_cp8(ctx, 0x0F);
        ctx->pc = 0x1E0F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E0F: L_1E0F: {
        // JR Z,37
        GBRT_COUNT_NATIVE(144);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1E36, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[144] && gb_rom_bank_of(ctx, 0x1E36) == 0x00) goto L_1E36;
            return;
        }
        gbrt_timed_jump(ctx, 0x1E11, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E11: L_1E11: {
        // CP 0x11
        GBRT_COUNT_NATIVE(144);
        gb_cp8(ctx, 0x11);
        ctx->pc = 0x1E13;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E13: L_1E13: {
        // JR Z,18
        GBRT_COUNT_NATIVE(144);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1E27, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[144] && gb_rom_bank_of(ctx, 0x1E27) == 0x00) goto L_1E27;
            return;
        }
        gbrt_timed_jump(ctx, 0x1E15, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E15: L_1E15: {
        // CP 0x12
        GBRT_COUNT_NATIVE(144);
        gb_cp8(ctx, 0x12);
        ctx->pc = 0x1E17;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E17: L_1E17: {
        // JR Z,14
        GBRT_COUNT_NATIVE(144);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1E27, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[144] && gb_rom_bank_of(ctx, 0x1E27) == 0x00) goto L_1E27;
            return;
        }
        gbrt_timed_jump(ctx, 0x1E19, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E19: L_1E19: {
        // CP 0x13
        GBRT_COUNT_NATIVE(144);
        gb_cp8(ctx, 0x13);
        ctx->pc = 0x1E1B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E1B: L_1E1B: {
        // JR Z,10
        GBRT_COUNT_NATIVE(144);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1E27, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[144] && gb_rom_bank_of(ctx, 0x1E27) == 0x00) goto L_1E27;
            return;
        }
        gbrt_timed_jump(ctx, 0x1E1D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E1D: L_1E1D: {
        // CP 0x05
        GBRT_COUNT_NATIVE(144);
        gb_cp8(ctx, 0x05);
        ctx->pc = 0x1E1F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E1F: L_1E1F: {
        // JR C,21
        GBRT_COUNT_NATIVE(144);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x1E36, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[144] && gb_rom_bank_of(ctx, 0x1E36) == 0x00) goto L_1E36;
            return;
        }
        gbrt_timed_jump(ctx, 0x1E21, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E21: L_1E21: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1E22;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E22: L_1E22: {
        // LD (0xDFDC),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFDC, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFDC, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FDC] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1E25;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E25: L_1E25: {
        // JR 19
        GBRT_COUNT_NATIVE(144);
        gbrt_timed_jump(ctx, 0x1E3A, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[144] && gb_rom_bank_of(ctx, 0x1E3A) == 0x00) goto L_1E3A;
        return;
    }
    case 0x1E27: L_1E27: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1E28;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E28: L_1E28: {
        // LD (0xDFDC),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFDC, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFDC, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FDC] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1E2B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E2B: L_1E2B: {
        // LD (0xDFE8),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFE8, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFE8, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FE8] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1E2E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E2E: L_1E2E: {
        // LD (0xDFDD),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFDD, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFDD, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FDD] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1E31;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E31: L_1E31: {
        // LD (0xDFE9),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFE9, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFE9, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FE9] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1E34;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E34: L_1E34: {
        // JR 4
        GBRT_COUNT_NATIVE(144);
        gbrt_timed_jump(ctx, 0x1E3A, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[144] && gb_rom_bank_of(ctx, 0x1E3A) == 0x00) goto L_1E3A;
        return;
    }
    case 0x1E36: L_1E36: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1E37;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E37: L_1E37: {
        // LD (0xDFEC),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFEC, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFEC, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FEC] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1E3A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E3A: L_1E3A: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFE8) : ctx->hram[0x68]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1E3C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E3C: L_1E3C: {
        // CP 0x0A
        GBRT_COUNT_NATIVE(144);
        gb_cp8(ctx, 0x0A);
        ctx->pc = 0x1E3E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E3E: L_1E3E: {
        // JR Z,45
        GBRT_COUNT_NATIVE(144);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1E6D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[144] && gb_rom_bank_of(ctx, 0x1E6D) == 0x00) goto L_1E6D;
            return;
        }
        gbrt_timed_jump(ctx, 0x1E40, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E40: L_1E40: {
        // CP 0x0E
        GBRT_COUNT_NATIVE(144);
        gb_cp8(ctx, 0x0E);
        ctx->pc = 0x1E42;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E42: L_1E42: {
        // JR Z,41
        GBRT_COUNT_NATIVE(144);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1E6D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[144] && gb_rom_bank_of(ctx, 0x1E6D) == 0x00) goto L_1E6D;
            return;
        }
        gbrt_timed_jump(ctx, 0x1E44, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E44: L_1E44: {
        // CP 0x0F
        GBRT_COUNT_NATIVE(144);
        gb_cp8(ctx, 0x0F);
        ctx->pc = 0x1E46;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E46: L_1E46: {
        // JR Z,37
        GBRT_COUNT_NATIVE(144);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1E6D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[144] && gb_rom_bank_of(ctx, 0x1E6D) == 0x00) goto L_1E6D;
            return;
        }
        gbrt_timed_jump(ctx, 0x1E48, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E48: L_1E48: {
        // CP 0x11
        GBRT_COUNT_NATIVE(144);
        gb_cp8(ctx, 0x11);
        ctx->pc = 0x1E4A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E4A: L_1E4A: {
        // JR Z,18
        GBRT_COUNT_NATIVE(144);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1E5E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[144] && gb_rom_bank_of(ctx, 0x1E5E) == 0x00) goto L_1E5E;
            return;
        }
        gbrt_timed_jump(ctx, 0x1E4C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E4C: L_1E4C: {
        // CP 0x12
        GBRT_COUNT_NATIVE(144);
        gb_cp8(ctx, 0x12);
        ctx->pc = 0x1E4E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E4E: L_1E4E: {
        // JR Z,14
        GBRT_COUNT_NATIVE(144);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1E5E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[144] && gb_rom_bank_of(ctx, 0x1E5E) == 0x00) goto L_1E5E;
            return;
        }
        gbrt_timed_jump(ctx, 0x1E50, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E50: L_1E50: {
        // CP 0x13
        GBRT_COUNT_NATIVE(144);
        gb_cp8(ctx, 0x13);
        ctx->pc = 0x1E52;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E52: L_1E52: {
        // JR Z,10
        GBRT_COUNT_NATIVE(144);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1E5E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[144] && gb_rom_bank_of(ctx, 0x1E5E) == 0x00) goto L_1E5E;
            return;
        }
        gbrt_timed_jump(ctx, 0x1E54, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E54: L_1E54: {
        // CP 0x05
        GBRT_COUNT_NATIVE(144);
        gb_cp8(ctx, 0x05);
        ctx->pc = 0x1E56;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E56: L_1E56: {
        // JR C,21
        GBRT_COUNT_NATIVE(144);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x1E6D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[144] && gb_rom_bank_of(ctx, 0x1E6D) == 0x00) goto L_1E6D;
            return;
        }
        gbrt_timed_jump(ctx, 0x1E58, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E58: L_1E58: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1E59;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E59: L_1E59: {
        // LD (0xDFDE),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFDE, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFDE, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FDE] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1E5C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E5C: L_1E5C: {
        // JR 19
        GBRT_COUNT_NATIVE(144);
        gbrt_timed_jump(ctx, 0x1E71, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[144] && gb_rom_bank_of(ctx, 0x1E71) == 0x00) goto L_1E71;
        return;
    }
    case 0x1E5E: L_1E5E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1E5F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E5F: L_1E5F: {
        // LD (0xDFDE),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFDE, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFDE, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FDE] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1E62;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E62: L_1E62: {
        // LD (0xDFEA),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFEA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFEA, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FEA] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1E65;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E65: L_1E65: {
        // LD (0xDFDF),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFDF, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFDF, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FDF] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1E68;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E68: L_1E68: {
        // LD (0xDFEB),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFEB, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFEB, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FEB] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1E6B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E6B: L_1E6B: {
        // JR 4
        GBRT_COUNT_NATIVE(144);
        gbrt_timed_jump(ctx, 0x1E71, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[144] && gb_rom_bank_of(ctx, 0x1E71) == 0x00) goto L_1E71;
        return;
    }
    case 0x1E6D: L_1E6D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1E6E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E6E: L_1E6E: {
        // LD (0xDFED),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFED, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFED, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FED] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1E71;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E71: L_1E71: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFE8) : ctx->hram[0x68]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1E73;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E73: L_1E73: {
        // CP 0x0A
        GBRT_COUNT_NATIVE(144);
        gb_cp8(ctx, 0x0A);
        ctx->pc = 0x1E75;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E75: L_1E75: {
        // JR Z,44
        GBRT_COUNT_NATIVE(144);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1EA3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[144] && gb_rom_bank_of(ctx, 0x1EA3) == 0x00) goto L_1EA3;
            return;
        }
        gbrt_timed_jump(ctx, 0x1E77, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E77: L_1E77: {
        // CP 0x0E
        GBRT_COUNT_NATIVE(144);
        gb_cp8(ctx, 0x0E);
        ctx->pc = 0x1E79;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E79: L_1E79: {
        // JR Z,40
        GBRT_COUNT_NATIVE(144);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1EA3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[144] && gb_rom_bank_of(ctx, 0x1EA3) == 0x00) goto L_1EA3;
            return;
        }
        gbrt_timed_jump(ctx, 0x1E7B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E7B: L_1E7B: {
        // CP 0x0F
        GBRT_COUNT_NATIVE(144);
        gb_cp8(ctx, 0x0F);
        ctx->pc = 0x1E7D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E7D: L_1E7D: {
        // JR Z,36
        GBRT_COUNT_NATIVE(144);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1EA3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[144] && gb_rom_bank_of(ctx, 0x1EA3) == 0x00) goto L_1EA3;
            return;
        }
        gbrt_timed_jump(ctx, 0x1E7F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E7F: L_1E7F: {
        // CP 0x11
        GBRT_COUNT_NATIVE(144);
        gb_cp8(ctx, 0x11);
        ctx->pc = 0x1E81;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E81: L_1E81: {
        // JR Z,22
        GBRT_COUNT_NATIVE(144);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1E99, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[144] && gb_rom_bank_of(ctx, 0x1E99) == 0x00) goto L_1E99;
            return;
        }
        gbrt_timed_jump(ctx, 0x1E83, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E83: L_1E83: {
        // CP 0x12
        GBRT_COUNT_NATIVE(144);
        gb_cp8(ctx, 0x12);
        ctx->pc = 0x1E85;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E85: L_1E85: {
        // JR Z,18
        GBRT_COUNT_NATIVE(144);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1E99, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[144] && gb_rom_bank_of(ctx, 0x1E99) == 0x00) goto L_1E99;
            return;
        }
        gbrt_timed_jump(ctx, 0x1E87, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E87: L_1E87: {
        // CP 0x13
        GBRT_COUNT_NATIVE(144);
        gb_cp8(ctx, 0x13);
        ctx->pc = 0x1E89;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E89: L_1E89: {
        // JR Z,14
        GBRT_COUNT_NATIVE(144);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1E99, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[144] && gb_rom_bank_of(ctx, 0x1E99) == 0x00) goto L_1E99;
            return;
        }
        gbrt_timed_jump(ctx, 0x1E8B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E8B: L_1E8B: {
        // CP 0x05
        GBRT_COUNT_NATIVE(144);
        gb_cp8(ctx, 0x05);
        ctx->pc = 0x1E8D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E8D: L_1E8D: {
        // JR C,20
        GBRT_COUNT_NATIVE(144);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x1EA3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[144] && gb_rom_bank_of(ctx, 0x1EA3) == 0x00) goto L_1EA3;
            return;
        }
        gbrt_timed_jump(ctx, 0x1E8F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E8F: L_1E8F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1E90;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E90: L_1E90: {
        // LD (0xDFDD),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFDD, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFDD, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FDD] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1E93;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E93: L_1E93: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1E94;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E94: L_1E94: {
        // LD (0xDFDF),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFDF, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFDF, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FDF] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1E97;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E97: L_1E97: {
        // JR 18
        GBRT_COUNT_NATIVE(144);
        gbrt_timed_jump(ctx, 0x1EAB, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[144] && gb_rom_bank_of(ctx, 0x1EAB) == 0x00) goto L_1EAB;
        return;
    }
    case 0x1E99: L_1E99: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1E9A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E9A: L_1E9A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1E9B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E9B: L_1E9B: {
        // LD (0xDFED),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFED, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFED, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FED] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1E9E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1E9E: L_1E9E: {
        // LD (0xDFEF),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFEF, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFEF, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FEF] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1EA1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1EA1: L_1EA1: {
        // JR 8
        GBRT_COUNT_NATIVE(144);
        gbrt_timed_jump(ctx, 0x1EAB, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[144] && gb_rom_bank_of(ctx, 0x1EAB) == 0x00) goto L_1EAB;
        return;
    }
    case 0x1EA3: L_1EA3: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1EA4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1EA4: L_1EA4: {
        // LD (0xDFEE),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFEE, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFEE, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FEE] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1EA7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1EA7: L_1EA7: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1EA8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1EA8: L_1EA8: {
        // LD (0xDFEF),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFEF, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFEF, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FEF] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1EAB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1EAB: L_1EAB: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1EAC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1EAC: L_1EAC: {
        // LD (0xDFFC),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFFC, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFFC, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FFC] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1EAF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1EAF: L_1EAF: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1EB0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1EB0: L_1EB0: {
        // LD (0xDFFD),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFFD, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFFD, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FFD] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1EB3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1EB3: L_1EB3: {
        // INC HL
        GBRT_COUNT_NATIVE(144);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x1EB4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1EB4: L_1EB4: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1EB5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1EB5: L_1EB5: {
        // LD (0xC49B),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC49B, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC49B, v);
            ctx->wram[0x049B] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1EB8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1EB8: L_1EB8: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1EB9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1EB9: L_1EB9: {
        // LD (0xC49C),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC49C, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC49C, v);
            ctx->wram[0x049C] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1EBC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1EBC: L_1EBC: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1EBD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1EBD: L_1EBD: {
        // LD (0xC49D),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC49D, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC49D, v);
            ctx->wram[0x049D] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1EC0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1EC0: L_1EC0: {
        // LD (0xDC74),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC74, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC74, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C74] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1EC3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1EC3: L_1EC3: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1EC4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1EC4: L_1EC4: {
        // LD (0xC49E),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC49E, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC49E, v);
            ctx->wram[0x049E] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1EC7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1EC7: L_1EC7: {
        // LD (0xDC75),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC75, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC75, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C75] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1ECA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1ECA: L_1ECA: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(144);
        ctx->a = 0x00;
        ctx->pc = 0x1ECC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1ECC: L_1ECC: {
        // LD (0xDC76),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC76, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC76, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C76] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1ECF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1ECF: L_1ECF: {
        // LD A,0xC4
        GBRT_COUNT_NATIVE(144);
        ctx->a = 0xC4;
        ctx->pc = 0x1ED1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1ED1: L_1ED1: {
        // LD (0xDC77),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC77, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC77, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C77] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1ED4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1ED4: L_1ED4: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1ED5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1ED5: L_1ED5: {
        // LD (0xC4A7),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC4A7, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC4A7, v);
            ctx->wram[0x04A7] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1ED8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1ED8: L_1ED8: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1ED9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1ED9: L_1ED9: {
        // LD (0xC4A8),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC4A8, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC4A8, v);
            ctx->wram[0x04A8] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1EDC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1EDC: L_1EDC: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1EDD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1EDD: L_1EDD: {
        // LD (0xC49F),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC49F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC49F, v);
            ctx->wram[0x049F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1EE0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1EE0: L_1EE0: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1EE1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1EE1: L_1EE1: {
        // LD (0xC4A0),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC4A0, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC4A0, v);
            ctx->wram[0x04A0] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1EE4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1EE4: L_1EE4: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1EE5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1EE5: L_1EE5: {
        // LD (0xC4A9),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC4A9, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC4A9, v);
            ctx->wram[0x04A9] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1EE8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1EE8: L_1EE8: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1EE9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1EE9: L_1EE9: {
        // LD (0xC4A1),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC4A1, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC4A1, v);
            ctx->wram[0x04A1] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1EEC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1EEC: L_1EEC: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1EED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1EED: L_1EED: {
        // LD (0xC4A2),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC4A2, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC4A2, v);
            ctx->wram[0x04A2] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1EF0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1EF0: L_1EF0: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1EF1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1EF1: L_1EF1: {
        // LD (0xC4AA),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC4AA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC4AA, v);
            ctx->wram[0x04AA] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1EF4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1EF4: L_1EF4: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1EF5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1EF5: L_1EF5: {
        // LD (0xC4A3),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC4A3, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC4A3, v);
            ctx->wram[0x04A3] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1EF8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1EF8: L_1EF8: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1EF9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1EF9: L_1EF9: {
        // LD (0xC4A4),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC4A4, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC4A4, v);
            ctx->wram[0x04A4] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1EFC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1EFC: L_1EFC: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1EFD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1EFD: L_1EFD: {
        // LD (0xC4AB),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC4AB, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC4AB, v);
            ctx->wram[0x04AB] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1F00;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F00: L_1F00: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1F01;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F01: L_1F01: {
        // LD (0xC4A5),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC4A5, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC4A5, v);
            ctx->wram[0x04A5] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1F04;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F04: L_1F04: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1F05;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F05: L_1F05: {
        // LD (0xC4A6),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC4A6, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC4A6, v);
            ctx->wram[0x04A6] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1F08;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F08: L_1F08: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1F09;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F09: L_1F09: {
        // LD (0xC4AC),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC4AC, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC4AC, v);
            ctx->wram[0x04AC] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1F0C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F0C: L_1F0C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1F0D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F0D: L_1F0D: {
        // LD (0xDF91),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF91, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF91, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F91] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1F10;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F10: L_1F10: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1F11;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F11: L_1F11: {
        // LD (0xDF92),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF92, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF92, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F92] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1F14;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F14: L_1F14: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1F15;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F15: L_1F15: {
        // LD (0xDF8C),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF8C, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF8C, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F8C] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1F18;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F18: L_1F18: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1F19;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F19: L_1F19: {
        // LD (0xDF8D),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF8D, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF8D, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F8D] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1F1C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F1C: L_1F1C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1F1D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F1D: L_1F1D: {
        // LD (0xDF42),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF42, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF42, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F42] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1F20;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F20: L_1F20: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1F21;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F21: L_1F21: {
        // LD (0xDF43),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF43, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF43, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F43] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1F24;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F24: L_1F24: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1F25;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F25: L_1F25: {
        // LD (0xDF44),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF44, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF44, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F44] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1F28;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F28: L_1F28: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1F29;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F29: L_1F29: {
        // LD (0xDF45),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF45, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF45, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F45] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1F2C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F2C: L_1F2C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1F2D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F2D: L_1F2D: {
        // LD (0xDF46),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF46, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF46, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F46] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1F30;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F30: L_1F30: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1F31;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F31: L_1F31: {
        // LD (0xDF47),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF47, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF47, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F47] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1F34;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F34: L_1F34: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1F35;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F35: L_1F35: {
        // LD (0xDF48),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF48, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF48, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F48] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1F38;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F38: L_1F38: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1F39;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F39: L_1F39: {
        // LD (0xDF49),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF49, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF49, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F49] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1F3C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F3C: L_1F3C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1F3D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F3D: L_1F3D: {
        // LD (0xDF55),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF55, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF55, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F55] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1F40;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F40: L_1F40: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1F41;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F41: L_1F41: {
        // LD (0xDF56),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF56, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF56, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F56] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1F44;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F44: L_1F44: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1F45;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F45: L_1F45: {
        // LD (0xC480),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC480, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC480, v);
            ctx->wram[0x0480] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1F48;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F48: L_1F48: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1F49;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F49: L_1F49: {
        // LD (0xC481),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC481, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC481, v);
            ctx->wram[0x0481] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1F4C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F4C: L_1F4C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1F4D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F4D: L_1F4D: {
        // LD (0xDC96),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC96, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC96, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C96] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1F50;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F50: L_1F50: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1F51;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F51: L_1F51: {
        // LD (0xDC97),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC97, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC97, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C97] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1F54;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F54: L_1F54: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1F55;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F55: L_1F55: {
        // LD C,A
        GBRT_COUNT_NATIVE(144);
        ctx->c = ctx->a;
        ctx->pc = 0x1F56;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F56: L_1F56: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1F57;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F57: L_1F57: {
        // LD B,A
        GBRT_COUNT_NATIVE(144);
        ctx->b = ctx->a;
        ctx->pc = 0x1F58;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F58: L_1F58: {
        // PUSH BC
        GBRT_COUNT_NATIVE(144);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x1F59;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F59: L_1F59: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1F5A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F5A: L_1F5A: {
        // XOR A
        GBRT_COUNT_NATIVE(144);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x1F5B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F5B: L_1F5B: {
        // LD (0xDF54),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF54, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF54, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F54] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1F5E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F5E: L_1F5E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1F5F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F5F: L_1F5F: {
        // LD B,A
        GBRT_COUNT_NATIVE(144);
        ctx->b = ctx->a;
        ctx->pc = 0x1F60;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F60: L_1F60: {
        // PUSH HL
        GBRT_COUNT_NATIVE(144);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x1F61;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F61: L_1F61: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1F62;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F62: L_1F62: {
        // LD H,(HL)
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 7);
        ctx->h = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x1F63;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F63: L_1F63: {
        // LD L,A
        GBRT_COUNT_NATIVE(144);
        ctx->l = ctx->a;
        ctx->pc = 0x1F64;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F64: L_1F64: {
        // LD DE,0xD020
        GBRT_COUNT_NATIVE(144);
        ctx->de = 0xD020;
        ctx->pc = 0x1F67;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F67: L_1F67: {
        // LD C,0x40
        GBRT_COUNT_NATIVE(144);
        ctx->c = 0x40;
        ctx->pc = 0x1F69;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F69: L_1F69: {
        // CALL 0x196B
        GBRT_COUNT_NATIVE(144);
        gbrt_timed_call(ctx, 0x196B, 0x1F6C);
        return;
    }
    case 0x1F6C: L_1F6C: {
        // POP HL
        GBRT_COUNT_NATIVE(144);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1F6D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F6D: L_1F6D: {
        // INC HL
        GBRT_COUNT_NATIVE(144);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x1F6E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F6E: L_1F6E: {
        // INC HL
        GBRT_COUNT_NATIVE(144);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x1F6F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F6F: L_1F6F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1F70;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F70: L_1F70: {
        // LD B,A
        GBRT_COUNT_NATIVE(144);
        ctx->b = ctx->a;
        ctx->pc = 0x1F71;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F71: L_1F71: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1F72;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F72: L_1F72: {
        // LD E,A
        GBRT_COUNT_NATIVE(144);
        ctx->e = ctx->a;
        ctx->pc = 0x1F73;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F73: L_1F73: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1F74;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F74: L_1F74: {
        // LD D,A
        GBRT_COUNT_NATIVE(144);
        ctx->d = ctx->a;
        ctx->pc = 0x1F75;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F75: L_1F75: {
        // PUSH HL
        GBRT_COUNT_NATIVE(144);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x1F76;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F76: L_1F76: {
        // LD H,D
        GBRT_COUNT_NATIVE(144);
        ctx->h = ctx->d;
        ctx->pc = 0x1F77;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F77: L_1F77: {
        // LD L,E
        GBRT_COUNT_NATIVE(144);
        ctx->l = ctx->e;
        ctx->pc = 0x1F78;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F78: L_1F78: {
        // LD DE,0xD060
        GBRT_COUNT_NATIVE(144);
        ctx->de = 0xD060;
        ctx->pc = 0x1F7B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F7B: L_1F7B: {
        // LD C,0x40
        GBRT_COUNT_NATIVE(144);
        ctx->c = 0x40;
        ctx->pc = 0x1F7D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F7D: L_1F7D: {
        // CALL 0x1997
        GBRT_COUNT_NATIVE(144);
        gbrt_timed_call(ctx, 0x1997, 0x1F80);
        return;
    }
    case 0x1F80: L_1F80: {
        // POP HL
        GBRT_COUNT_NATIVE(144);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1F81;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F81: L_1F81: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1F82;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F82: L_1F82: {
        // LD E,A
        GBRT_COUNT_NATIVE(144);
        ctx->e = ctx->a;
        ctx->pc = 0x1F83;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F83: L_1F83: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x1F84;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F84: L_1F84: {
        // LD D,A
        GBRT_COUNT_NATIVE(144);
        ctx->d = ctx->a;
        ctx->pc = 0x1F85;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F85: L_1F85: {
        // PUSH DE
        GBRT_COUNT_NATIVE(144);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x1F86;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F86: L_1F86: {
        // LD A,(0xFFE8)
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFE8) : ctx->hram[0x68]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1F89;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F89: L_1F89: {
        // CP 0x15
        GBRT_COUNT_NATIVE(144);
        gb_cp8(ctx, 0x15);
        ctx->pc = 0x1F8B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F8B: L_1F8B: {
        // LD C,0x18
        GBRT_COUNT_NATIVE(144);
        ctx->c = 0x18;
        ctx->pc = 0x1F8D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F8D: L_1F8D: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(144);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1F91, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[144] && gb_rom_bank_of(ctx, 0x1F91) == 0x00) goto L_1F91;
            return;
        }
        gbrt_timed_jump(ctx, 0x1F8F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F8F: L_1F8F: {
        // LD C,0x20
        GBRT_COUNT_NATIVE(144);
        ctx->c = 0x20;
        ctx->pc = 0x1F91;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F91: L_1F91: {
        // LD B,0x13
        GBRT_COUNT_NATIVE(144);
        ctx->b = 0x13;
        ctx->pc = 0x1F93;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F93: L_1F93: {
        // LD HL,0x4E78
        GBRT_COUNT_NATIVE(144);
        ctx->hl = 0x4E78;
        ctx->pc = 0x1F96;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F96: L_1F96: {
        // LD DE,0xD060
        GBRT_COUNT_NATIVE(144);
        ctx->de = 0xD060;
        ctx->pc = 0x1F99;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F99: L_1F99: {
        // CALL 0x1997
        GBRT_COUNT_NATIVE(144);
        gbrt_timed_call(ctx, 0x1997, 0x1F9C);
        return;
    }
    case 0x1F9C: L_1F9C: {
        // POP DE
        GBRT_COUNT_NATIVE(144);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1F9D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1F9D: L_1F9D: {
        // LD A,(0xC3DE)
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC3DE) : ctx->wram[0x03DE]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1FA0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1FA0: L_1FA0: {
        // CP 0x00
        GBRT_COUNT_NATIVE(144);
        gb_cp8(ctx, 0x00);
        ctx->pc = 0x1FA2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1FA2: L_1FA2: {
        // JR NZ,7
        GBRT_COUNT_NATIVE(144);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1FAB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[144] && gb_rom_bank_of(ctx, 0x1FAB) == 0x00) goto L_1FAB;
            return;
        }
        gbrt_timed_jump(ctx, 0x1FA4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1FA4: L_1FA4: {
        // LD C,0x00
        GBRT_COUNT_NATIVE(144);
        ctx->c = 0x00;
        ctx->pc = 0x1FA6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1FA6: L_1FA6: {
        // CALL 0x3FB8
        GBRT_COUNT_NATIVE(144);
        gbrt_timed_call(ctx, 0x3FB8, 0x1FA9);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[146] && gb_rom_bank_of(ctx, 0x3FB8) == 0x00) goto L_3FB8;
        return;
    }
    case 0x1FA9: L_1FA9: {
        // JR 10
        GBRT_COUNT_NATIVE(144);
        gbrt_timed_jump(ctx, 0x1FB5, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[144] && gb_rom_bank_of(ctx, 0x1FB5) == 0x00) goto L_1FB5;
        return;
    }
    case 0x1FAB: L_1FAB: {
        // LD C,0x00
        GBRT_COUNT_NATIVE(144);
        ctx->c = 0x00;
        ctx->pc = 0x1FAD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1FAD: L_1FAD: {
        // CALL 0x3FAD
        GBRT_COUNT_NATIVE(144);
        gbrt_timed_call(ctx, 0x3FAD, 0x1FB0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[146] && gb_rom_bank_of(ctx, 0x3FAD) == 0x00) goto L_3FAD;
        return;
    }
    case 0x1FB0: L_1FB0: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(144);
        ctx->a = 0x00;
        ctx->pc = 0x1FB2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1FB2: L_1FB2: {
        // LD (0xC3DE),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC3DE, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC3DE, v);
            ctx->wram[0x03DE] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1FB5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1FB5: L_1FB5: {
        // LD A,(0xFF8F)
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1FB8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1FB8: L_1FB8: {
        // PUSH AF
        GBRT_COUNT_NATIVE(144);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1FB9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1FB9: L_1FB9: {
        // LD A,(0xC4AA)
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC4AA) : ctx->wram[0x04AA]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1FBC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1FBC: L_1FBC: {
        // LD (0xFF8F),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1FBF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1FBF: L_1FBF: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1FC2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1FC2) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1FC2: L_1FC2: {
        // LD A,(0xC4A1)
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC4A1) : ctx->wram[0x04A1]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1FC5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1FC5: L_1FC5: {
        // LD L,A
        GBRT_COUNT_NATIVE(144);
        ctx->l = ctx->a;
        ctx->pc = 0x1FC6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1FC6: L_1FC6: {
        // LD A,(0xC4A2)
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC4A2) : ctx->wram[0x04A2]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1FC9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1FC9: L_1FC9: {
        // LD H,A
        GBRT_COUNT_NATIVE(144);
        ctx->h = ctx->a;
        ctx->pc = 0x1FCA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1FCA: L_1FCA: {
        // LD DE,0xC835
        GBRT_COUNT_NATIVE(144);
        ctx->de = 0xC835;
        ctx->pc = 0x1FCD;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1FCD: L_1FCD: {
        // LD BC,0x0F00
        GBRT_COUNT_NATIVE(144);
        ctx->bc = 0x0F00;
        ctx->pc = 0x1FD0;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1FD0: L_1FD0: {
        // CALL 0x0CAA
        GBRT_COUNT_NATIVE(144);
        gbrt_timed_call(ctx, 0x0CAA, 0x1FD3);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[19] && gb_rom_bank_of(ctx, 0x0CAA) == 0x00) return func_0caa(ctx);
        return;
    }
    case 0x1FD3: L_1FD3: {
        // CALL 0x1C81
        GBRT_COUNT_NATIVE(144);
        gbrt_timed_call(ctx, 0x1C81, 0x1FD6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[30] && gb_rom_bank_of(ctx, 0x1C81) == 0x00) return func_1c81(ctx);
        return;
    }
    case 0x1FD6: L_1FD6: {
        // LD A,(0xC4AB)
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC4AB) : ctx->wram[0x04AB]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1FD9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1FD9: L_1FD9: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1FDB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1FDB: L_1FDB: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1FDE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1FDE) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1FDE: L_1FDE: {
        // LD A,(0xC4A3)
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC4A3) : ctx->wram[0x04A3]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1FE1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1FE1: L_1FE1: {
        // LD L,A
        GBRT_COUNT_NATIVE(144);
        ctx->l = ctx->a;
        ctx->pc = 0x1FE2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1FE2: L_1FE2: {
        // LD A,(0xC4A4)
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC4A4) : ctx->wram[0x04A4]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1FE5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1FE5: L_1FE5: {
        // LD H,A
        GBRT_COUNT_NATIVE(144);
        ctx->h = ctx->a;
        ctx->pc = 0x1FE6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1FE6: L_1FE6: {
        // LD DE,0xD7FD
        GBRT_COUNT_NATIVE(144);
        ctx->de = 0xD7FD;
        ctx->pc = 0x1FE9;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1FE9: L_1FE9: {
        // LD BC,0x0400
        GBRT_COUNT_NATIVE(144);
        ctx->bc = 0x0400;
        ctx->pc = 0x1FEC;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1FEC: L_1FEC: {
        // CALL 0x0CAA
        GBRT_COUNT_NATIVE(144);
        gbrt_timed_call(ctx, 0x0CAA, 0x1FEF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[19] && gb_rom_bank_of(ctx, 0x0CAA) == 0x00) return func_0caa(ctx);
        return;
    }
    case 0x1FEF: L_1FEF: {
        // LDH A,(0xFFFA)
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFFA) : ctx->hram[0x7A]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1FF1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1FF1: L_1FF1: {
        // PUSH AF
        GBRT_COUNT_NATIVE(144);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1FF2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1FF2: L_1FF2: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(144);
        ctx->a = 0x02;
        ctx->pc = 0x1FF4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1FF4: L_1FF4: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFFA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFFA, v);
            ctx->hram[0x7A] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1FF6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1FF6: L_1FF6: {
        // LD (0xFF70),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1FF9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1FF9: L_1FF9: {
        // LD A,(0xC4AC)
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC4AC) : ctx->wram[0x04AC]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1FFC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1FFC: L_1FFC: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1FFE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1FFE: L_1FFE: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x2001;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x2001) != 0x00) return;
        [[fallthrough]];
    }
    case 0x2001: L_2001: {
        // LD A,(0xC4A5)
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC4A5) : ctx->wram[0x04A5]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2004;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2004: L_2004: {
        // LD L,A
        GBRT_COUNT_NATIVE(144);
        ctx->l = ctx->a;
        ctx->pc = 0x2005;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2005: L_2005: {
        // LD A,(0xC4A6)
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC4A6) : ctx->wram[0x04A6]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2008;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2008: L_2008: {
        // LD H,A
        GBRT_COUNT_NATIVE(144);
        ctx->h = ctx->a;
        ctx->pc = 0x2009;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2009: L_2009: {
        // LD DE,0xDA30
        GBRT_COUNT_NATIVE(144);
        ctx->de = 0xDA30;
        ctx->pc = 0x200C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x200C: L_200C: {
        // LD BC,0x0400
        GBRT_COUNT_NATIVE(144);
        ctx->bc = 0x0400;
        ctx->pc = 0x200F;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x200F: L_200F: {
        // CALL 0x0CAA
        GBRT_COUNT_NATIVE(144);
        gbrt_timed_call(ctx, 0x0CAA, 0x2012);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[19] && gb_rom_bank_of(ctx, 0x0CAA) == 0x00) return func_0caa(ctx);
        return;
    }
    case 0x2012: L_2012: {
        // POP AF
        GBRT_COUNT_NATIVE(144);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x2013;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2013: L_2013: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFFA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFFA, v);
            ctx->hram[0x7A] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2015;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2015: L_2015: {
        // LD (0xFF70),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x2018;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2018: L_2018: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(144);
        ctx->a = 0x00;
        ctx->pc = 0x201A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x201A: L_201A: {
        // LD (0x9800),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x9800, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x201D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x201D: L_201D: {
        // LD HL,0x9800
        GBRT_COUNT_NATIVE(144);
        ctx->hl = 0x9800;
        ctx->pc = 0x2020;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2020: L_2020: {
        // LD DE,0x9801
        GBRT_COUNT_NATIVE(144);
        ctx->de = 0x9801;
        ctx->pc = 0x2023;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2023: L_2023: {
        // LD BC,0x03FF
        GBRT_COUNT_NATIVE(144);
        ctx->bc = 0x03FF;
        ctx->pc = 0x2026;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2026: L_2026: {
        // RST 00H
        GBRT_COUNT_NATIVE(144);
        gbrt_timed_rst(ctx, 0x0000, 0x2027);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[167]) return rst_00(ctx);
        return;
    }
    case 0x2027: L_2027: {
        // LD A,(0xC4A9)
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC4A9) : ctx->wram[0x04A9]);
        gb_tick(ctx, 1);
        ctx->pc = 0x202A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x202A: L_202A: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x202C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x202C: L_202C: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x202F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x202F) != 0x00) return;
        [[fallthrough]];
    }
    case 0x202F: L_202F: {
        // LD A,(0xDF54)
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDF54) : ctx->wram[(ctx->wram_bank << 12) | 0x0F54]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2032;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2032: L_2032: {
        // LD L,A
        GBRT_COUNT_NATIVE(144);
        ctx->l = ctx->a;
        ctx->pc = 0x2033;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2033: L_2033: {
        // LD H,0x00
        GBRT_COUNT_NATIVE(144);
        ctx->h = 0x00;
        ctx->pc = 0x2035;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2035: L_2035: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(144);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x2036;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2036: L_2036: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(144);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x2037;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2037: L_2037: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(144);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x2038;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2038: L_2038: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(144);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x2039;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2039: L_2039: {
        // LD DE,0x8800
        GBRT_COUNT_NATIVE(144);
        ctx->de = 0x8800;
        ctx->pc = 0x203C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x203C: L_203C: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(144);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x203D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x203D: L_203D: {
        // LD D,H
        GBRT_COUNT_NATIVE(144);
        ctx->d = ctx->h;
        ctx->pc = 0x203E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x203E: L_203E: {
        // LD E,L
        GBRT_COUNT_NATIVE(144);
        ctx->e = ctx->l;
        ctx->pc = 0x203F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x203F: L_203F: {
        // LD A,(0xC49F)
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC49F) : ctx->wram[0x049F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2042;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2042: L_2042: {
        // LD L,A
        GBRT_COUNT_NATIVE(144);
        ctx->l = ctx->a;
        ctx->pc = 0x2043;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2043: L_2043: {
        // LD A,(0xC4A0)
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC4A0) : ctx->wram[0x04A0]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2046;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2046: L_2046: {
        // LD H,A
        GBRT_COUNT_NATIVE(144);
        ctx->h = ctx->a;
        ctx->pc = 0x2047;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2047: L_2047: {
        // LD BC,0x0200
        GBRT_COUNT_NATIVE(144);
        ctx->bc = 0x0200;
        ctx->pc = 0x204A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x204A: L_204A: {
        // CALL 0x0CAA
        GBRT_COUNT_NATIVE(144);
        gbrt_timed_call(ctx, 0x0CAA, 0x204D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[19] && gb_rom_bank_of(ctx, 0x0CAA) == 0x00) return func_0caa(ctx);
        return;
    }
    case 0x204D: L_204D: {
        // POP AF
        GBRT_COUNT_NATIVE(144);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x204E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x204E: L_204E: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2050;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2050: L_2050: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x2053;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x2053) != 0x00) return;
        [[fallthrough]];
    }
    case 0x2053: L_2053: {
        // PUSH DE
        GBRT_COUNT_NATIVE(144);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x2054;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2054: L_2054: {
        // CALL 0x1A2D
        GBRT_COUNT_NATIVE(144);
        gbrt_timed_call(ctx, 0x1A2D, 0x2057);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[98] && gb_rom_bank_of(ctx, 0x1A2D) == 0x00) goto L_1A2D;
        return;
    }
    case 0x2057: L_2057: {
        // POP DE
        GBRT_COUNT_NATIVE(144);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x2058;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2058: L_2058: {
        // LD A,D
        GBRT_COUNT_NATIVE(144);
        ctx->a = ctx->d;
        ctx->pc = 0x2059;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2059: L_2059: {
        // SUB 0x88
        GBRT_COUNT_NATIVE(144);
        gb_sub8(ctx, 0x88);
        ctx->pc = 0x205B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x205B: L_205B: {
        // LD H,A
        GBRT_COUNT_NATIVE(144);
        ctx->h = ctx->a;
        ctx->pc = 0x205C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x205C: L_205C: {
        // LD L,E
        GBRT_COUNT_NATIVE(144);
        ctx->l = ctx->e;
        ctx->pc = 0x205D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x205D: L_205D: {
        // CALL 0x14C2
        GBRT_COUNT_NATIVE(144);
        gbrt_timed_call(ctx, 0x14C2, 0x2060);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[9] && gb_rom_bank_of(ctx, 0x14C2) == 0x00) return func_14c2(ctx);
        return;
    }
    case 0x2060: L_2060: {
        // LD A,L
        GBRT_COUNT_NATIVE(144);
        ctx->a = ctx->l;
        ctx->pc = 0x2061;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2061: L_2061: {
        // LD (0xDC66),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC66, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC66, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C66] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2064;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2064: L_2064: {
        // LD (0xDF54),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF54, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF54, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F54] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2067;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2067: L_2067: {
        // LD A,0x05
        GBRT_COUNT_NATIVE(144);
        ctx->a = 0x05;
        ctx->pc = 0x2069;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2069: L_2069: {
        // LD (0xDF90),A
        GBRT_COUNT_NATIVE(144);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF90, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF90, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F90] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x206C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x206C: L_206C: {
        // CALL 0x1A82
        GBRT_COUNT_NATIVE(144);
        gbrt_timed_call(ctx, 0x1A82, 0x206F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[98] && gb_rom_bank_of(ctx, 0x1A82) == 0x00) goto L_1A82;
        return;
    }
    case 0x206F: L_206F: {
        // POP BC
        GBRT_COUNT_NATIVE(144);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x2070;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2070: L_2070: {
        // RET
        GBRT_COUNT_NATIVE(144);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x2071: L_2071: {
        // LD BC,0xC400
        GBRT_COUNT_NATIVE(129);
        ctx->bc = 0xC400;
        ctx->pc = 0x2074;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2074: L_2074: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(129);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFE8) : ctx->hram[0x68]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2076;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2076: L_2076: {
        // CP 0x15
        GBRT_COUNT_NATIVE(129);
        gb_cp8(ctx, 0x15);
        ctx->pc = 0x2078;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2078: L_2078: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(129);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2080, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[129] && gb_rom_bank_of(ctx, 0x2080) == 0x00) goto L_2080;
            return;
        }
        gbrt_timed_jump(ctx, 0x207A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x207A: L_207A: {
        // RST 08H
        GBRT_COUNT_NATIVE(129);
        gbrt_timed_rst(ctx, 0x0008, 0x207B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155]) goto L_0008;
        return;
    }
    case 0x207E: L_207E: {
        // JR 4
        GBRT_COUNT_NATIVE(129);
        gbrt_timed_jump(ctx, 0x2084, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[129] && gb_rom_bank_of(ctx, 0x2084) == 0x00) goto L_2084;
        return;
    }
    case 0x2080: L_2080: {
        // RST 08H
        GBRT_COUNT_NATIVE(129);
        gbrt_timed_rst(ctx, 0x0008, 0x2081);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155]) goto L_0008;
        return;
    }
    case 0x2084: L_2084: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(129);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x2085;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2085: L_2085: {
        // AND A
        GBRT_COUNT_NATIVE(129);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x2086;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2086: L_2086: {
        // JR NZ,126
        GBRT_COUNT_NATIVE(129);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2106, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[129] && gb_rom_bank_of(ctx, 0x2106) == 0x00) goto L_2106;
            return;
        }
        gbrt_timed_jump(ctx, 0x2088, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2088: L_2088: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(129);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x2089;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2089: L_2089: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(129);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFAC, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFAC, v);
            ctx->hram[0x2C] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x208B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x208B: L_208B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(129);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x208C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x208C: L_208C: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(129);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFAD, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFAD, v);
            ctx->hram[0x2D] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x208E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x208E: L_208E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(129);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x208F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x208F: L_208F: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(129);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFAE, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFAE, v);
            ctx->hram[0x2E] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2091;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2091: L_2091: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(129);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x2092;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2092: L_2092: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(129);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFAF, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFAF, v);
            ctx->hram[0x2F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2094;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2094: L_2094: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(129);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x2095;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2095: L_2095: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(129);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x2097;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2097: L_2097: {
        // RET Z
        GBRT_COUNT_NATIVE(129);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x2098, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2098: L_2098: {
        // AND 0xC0
        GBRT_COUNT_NATIVE(129);
        gb_and8(ctx, 0xC0);
        ctx->pc = 0x209A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x209A: L_209A: {
        // JR Z,20
        GBRT_COUNT_NATIVE(129);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x20B0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[129] && gb_rom_bank_of(ctx, 0x20B0) == 0x00) goto L_20B0;
            return;
        }
        gbrt_timed_jump(ctx, 0x209C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x209C: L_209C: {
        // CP 0x80
        GBRT_COUNT_NATIVE(129);
        gb_cp8(ctx, 0x80);
        ctx->pc = 0x209E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x209E: L_209E: {
        // LD A,(0xDED9)
        GBRT_COUNT_NATIVE(129);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDED9) : ctx->wram[(ctx->wram_bank << 12) | 0x0ED9]);
        gb_tick(ctx, 1);
        ctx->pc = 0x20A1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20A1: L_20A1: {
        // JR C,10
        GBRT_COUNT_NATIVE(129);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x20AD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[129] && gb_rom_bank_of(ctx, 0x20AD) == 0x00) goto L_20AD;
            return;
        }
        gbrt_timed_jump(ctx, 0x20A3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20A3: L_20A3: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(129);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x20A7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[129] && gb_rom_bank_of(ctx, 0x20A7) == 0x00) goto L_20A7;
            return;
        }
        gbrt_timed_jump(ctx, 0x20A5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20A5: L_20A5: {
        // SUB 0x02
        GBRT_COUNT_NATIVE(129);
        gb_sub8(ctx, 0x02);
        ctx->pc = 0x20A7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20A7: L_20A7: {
        // AND A
        GBRT_COUNT_NATIVE(129);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x20A8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20A8: L_20A8: {
        // JR Z,6
        GBRT_COUNT_NATIVE(129);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x20B0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[129] && gb_rom_bank_of(ctx, 0x20B0) == 0x00) goto L_20B0;
            return;
        }
        gbrt_timed_jump(ctx, 0x20AA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20AA: L_20AA: {
        // JP 0x2101
        GBRT_COUNT_NATIVE(129);
        gbrt_timed_jump(ctx, 0x2101, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[129] && gb_rom_bank_of(ctx, 0x2101) == 0x00) goto L_2101;
        return;
    }
    case 0x20AD: L_20AD: {
        // AND A
        GBRT_COUNT_NATIVE(129);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x20AE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20AE: L_20AE: {
        // JR Z,81
        GBRT_COUNT_NATIVE(129);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2101, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[129] && gb_rom_bank_of(ctx, 0x2101) == 0x00) goto L_2101;
            return;
        }
        gbrt_timed_jump(ctx, 0x20B0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20B0: L_20B0: {
        // XOR A
        GBRT_COUNT_NATIVE(129);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x20B1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20B1: L_20B1: {
        // LDH (0xFFA8),A
        GBRT_COUNT_NATIVE(129);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFA8, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFA8, v);
            ctx->hram[0x28] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x20B3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20B3: L_20B3: {
        // LD (0xDF4F),A
        GBRT_COUNT_NATIVE(129);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF4F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF4F, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F4F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x20B6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20B6: L_20B6: {
        // LDH A,(0xFFAE)
        GBRT_COUNT_NATIVE(129);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFAE) : ctx->hram[0x2E]);
        gb_tick(ctx, 1);
        ctx->pc = 0x20B8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20B8: L_20B8: {
        // ADD A,0xC8
        GBRT_COUNT_NATIVE(129);
        gb_add8(ctx, 0xC8);
        ctx->pc = 0x20BA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20BA: L_20BA: {
        // LD E,A
        GBRT_COUNT_NATIVE(129);
        ctx->e = ctx->a;
        ctx->pc = 0x20BB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20BB: L_20BB: {
        // LDH A,(0xFFAF)
        GBRT_COUNT_NATIVE(129);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFAF) : ctx->hram[0x2F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x20BD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20BD: L_20BD: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(129);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x20BF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20BF: L_20BF: {
        // LD D,A
        GBRT_COUNT_NATIVE(129);
        ctx->d = ctx->a;
        ctx->pc = 0x20C0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20C0: L_20C0: {
        // LD A,(0xDC7C)
        GBRT_COUNT_NATIVE(129);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDC7C) : ctx->wram[(ctx->wram_bank << 12) | 0x0C7C]);
        gb_tick(ctx, 1);
        ctx->pc = 0x20C3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20C3: L_20C3: {
        // SUB E
        GBRT_COUNT_NATIVE(129);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x20C4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20C4: L_20C4: {
        // LD A,(0xDC7D)
        GBRT_COUNT_NATIVE(129);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDC7D) : ctx->wram[(ctx->wram_bank << 12) | 0x0C7D]);
        gb_tick(ctx, 1);
        ctx->pc = 0x20C7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20C7: L_20C7: {
        // SBC A,D
        GBRT_COUNT_NATIVE(129);
        gb_sbc8(ctx, ctx->d);
        ctx->pc = 0x20C8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20C8: L_20C8: {
        // JR NC,79
        GBRT_COUNT_NATIVE(129);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x2119, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[129] && gb_rom_bank_of(ctx, 0x2119) == 0x00) goto L_2119;
            return;
        }
        gbrt_timed_jump(ctx, 0x20CA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20CA: L_20CA: {
        // LD A,(0xDC7E)
        GBRT_COUNT_NATIVE(129);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDC7E) : ctx->wram[(ctx->wram_bank << 12) | 0x0C7E]);
        gb_tick(ctx, 1);
        ctx->pc = 0x20CD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20CD: L_20CD: {
        // SUB E
        GBRT_COUNT_NATIVE(129);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x20CE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20CE: L_20CE: {
        // LD A,(0xDC7F)
        GBRT_COUNT_NATIVE(129);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDC7F) : ctx->wram[(ctx->wram_bank << 12) | 0x0C7F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x20D1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20D1: L_20D1: {
        // SBC A,D
        GBRT_COUNT_NATIVE(129);
        gb_sbc8(ctx, ctx->d);
        ctx->pc = 0x20D2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20D2: L_20D2: {
        // JR C,58
        GBRT_COUNT_NATIVE(129);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x210E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[129] && gb_rom_bank_of(ctx, 0x210E) == 0x00) goto L_210E;
            return;
        }
        gbrt_timed_jump(ctx, 0x20D4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20D4: L_20D4: {
        // LDH A,(0xFFAC)
        GBRT_COUNT_NATIVE(129);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFAC) : ctx->hram[0x2C]);
        gb_tick(ctx, 1);
        ctx->pc = 0x20D6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20D6: L_20D6: {
        // ADD A,0xC8
        GBRT_COUNT_NATIVE(129);
        gb_add8(ctx, 0xC8);
        ctx->pc = 0x20D8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20D8: L_20D8: {
        // LD E,A
        GBRT_COUNT_NATIVE(129);
        ctx->e = ctx->a;
        ctx->pc = 0x20D9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20D9: L_20D9: {
        // LDH A,(0xFFAD)
        GBRT_COUNT_NATIVE(129);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFAD) : ctx->hram[0x2D]);
        gb_tick(ctx, 1);
        ctx->pc = 0x20DB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20DB: L_20DB: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(129);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x20DD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20DD: L_20DD: {
        // LD D,A
        GBRT_COUNT_NATIVE(129);
        ctx->d = ctx->a;
        ctx->pc = 0x20DE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20DE: L_20DE: {
        // LD A,(0xDC80)
        GBRT_COUNT_NATIVE(129);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDC80) : ctx->wram[(ctx->wram_bank << 12) | 0x0C80]);
        gb_tick(ctx, 1);
        ctx->pc = 0x20E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20E1: L_20E1: {
        // SUB E
        GBRT_COUNT_NATIVE(129);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x20E2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20E2: L_20E2: {
        // LD A,(0xDC81)
        GBRT_COUNT_NATIVE(129);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDC81) : ctx->wram[(ctx->wram_bank << 12) | 0x0C81]);
        gb_tick(ctx, 1);
        ctx->pc = 0x20E5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20E5: L_20E5: {
        // SBC A,D
        GBRT_COUNT_NATIVE(129);
        gb_sbc8(ctx, ctx->d);
        ctx->pc = 0x20E6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20E6: L_20E6: {
        // JR NC,49
        GBRT_COUNT_NATIVE(129);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x2119, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[129] && gb_rom_bank_of(ctx, 0x2119) == 0x00) goto L_2119;
            return;
        }
        gbrt_timed_jump(ctx, 0x20E8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20E8: L_20E8: {
        // LD A,(0xDC82)
        GBRT_COUNT_NATIVE(129);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDC82) : ctx->wram[(ctx->wram_bank << 12) | 0x0C82]);
        gb_tick(ctx, 1);
        ctx->pc = 0x20EB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20EB: L_20EB: {
        // SUB E
        GBRT_COUNT_NATIVE(129);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x20EC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20EC: L_20EC: {
        // LD A,(0xDC83)
        GBRT_COUNT_NATIVE(129);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDC83) : ctx->wram[(ctx->wram_bank << 12) | 0x0C83]);
        gb_tick(ctx, 1);
        ctx->pc = 0x20EF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20EF: L_20EF: {
        // SBC A,D
        GBRT_COUNT_NATIVE(129);
        gb_sbc8(ctx, ctx->d);
        ctx->pc = 0x20F0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20F0: L_20F0: {
        // JR C,34
        GBRT_COUNT_NATIVE(129);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x2114, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[129] && gb_rom_bank_of(ctx, 0x2114) == 0x00) goto L_2114;
            return;
        }
        gbrt_timed_jump(ctx, 0x20F2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20F2: L_20F2: {
        // PUSH HL
        GBRT_COUNT_NATIVE(129);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x20F3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20F3: L_20F3: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(129);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x20F4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20F4: L_20F4: {
        // AND 0x3F
        GBRT_COUNT_NATIVE(129);
        gb_and8(ctx, 0x3F);
        ctx->pc = 0x20F6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20F6: L_20F6: {
        // LD E,A
        GBRT_COUNT_NATIVE(129);
        ctx->e = ctx->a;
        ctx->pc = 0x20F7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20F7: L_20F7: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(129);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x20F8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20F8: L_20F8: {
        // LD H,(HL)
        GBRT_COUNT_NATIVE(129);
        gb_tick(ctx, 7);
        ctx->h = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x20F9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20F9: L_20F9: {
        // LD L,A
        GBRT_COUNT_NATIVE(129);
        ctx->l = ctx->a;
        ctx->pc = 0x20FA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20FA: L_20FA: {
        // PUSH BC
        GBRT_COUNT_NATIVE(129);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x20FB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20FB: L_20FB: {
        // LD C,E
        GBRT_COUNT_NATIVE(129);
        ctx->c = ctx->e;
        ctx->pc = 0x20FC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x20FC: L_20FC: {
        // CALL 0x217E
        GBRT_COUNT_NATIVE(129);
        gbrt_timed_call(ctx, 0x217E, 0x20FF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131] && gb_rom_bank_of(ctx, 0x217E) == 0x00) goto L_217E;
        return;
    }
    case 0x20FF: L_20FF: {
        // POP BC
        GBRT_COUNT_NATIVE(129);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x2100;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2100: L_2100: {
        // POP HL
        GBRT_COUNT_NATIVE(129);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x2101;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2101: L_2101: {
        // LD DE,0x0004
        GBRT_COUNT_NATIVE(129);
        ctx->de = 0x0004;
        ctx->pc = 0x2104;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2104: L_2104: {
        // JR 3
        GBRT_COUNT_NATIVE(129);
        gbrt_timed_jump(ctx, 0x2109, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[129] && gb_rom_bank_of(ctx, 0x2109) == 0x00) goto L_2109;
        return;
    }
    case 0x2106: L_2106: {
        // LD DE,0x0008
        GBRT_COUNT_NATIVE(129);
        ctx->de = 0x0008;
        ctx->pc = 0x2109;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2109: L_2109: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(129);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x210A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x210A: L_210A: {
        // INC C
        GBRT_COUNT_NATIVE(129);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x210B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x210B: L_210B: {
        // JP 0x2084
        GBRT_COUNT_NATIVE(129);
        gbrt_timed_jump(ctx, 0x2084, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[129] && gb_rom_bank_of(ctx, 0x2084) == 0x00) goto L_2084;
        return;
    }
    case 0x210E: L_210E: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(129);
        ctx->a = 0x01;
        ctx->pc = 0x2110;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2110: L_2110: {
        // LDH (0xFFA8),A
        GBRT_COUNT_NATIVE(129);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFA8, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFA8, v);
            ctx->hram[0x28] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2112;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2112: L_2112: {
        // JR 5
        GBRT_COUNT_NATIVE(129);
        gbrt_timed_jump(ctx, 0x2119, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[129] && gb_rom_bank_of(ctx, 0x2119) == 0x00) goto L_2119;
        return;
    }
    case 0x2114: L_2114: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(129);
        ctx->a = 0x01;
        ctx->pc = 0x2116;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2116: L_2116: {
        // LD (0xDF4F),A
        GBRT_COUNT_NATIVE(129);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF4F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF4F, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F4F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2119;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2119: L_2119: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(129);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFE8) : ctx->hram[0x68]);
        gb_tick(ctx, 1);
        ctx->pc = 0x211B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x211B: L_211B: {
        // CP 0x15
        GBRT_COUNT_NATIVE(129);
        gb_cp8(ctx, 0x15);
        ctx->pc = 0x211D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x211D: L_211D: {
        // LDH A,(0xFFA8)
        GBRT_COUNT_NATIVE(129);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFA8) : ctx->hram[0x28]);
        gb_tick(ctx, 1);
        ctx->pc = 0x211F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x211F: L_211F: {
        // JR NZ,3
        GBRT_COUNT_NATIVE(129);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2124, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[129] && gb_rom_bank_of(ctx, 0x2124) == 0x00) goto L_2124;
            return;
        }
        gbrt_timed_jump(ctx, 0x2121, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2121: L_2121: {
        // LD A,(0xDF4F)
        GBRT_COUNT_NATIVE(129);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDF4F) : ctx->wram[(ctx->wram_bank << 12) | 0x0F4F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2124;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2124: L_2124: {
        // DEC A
        GBRT_COUNT_NATIVE(129);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x2125;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2125: L_2125: {
        // RET Z
        GBRT_COUNT_NATIVE(129);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x2126, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2126: L_2126: {
        // JR -39
        GBRT_COUNT_NATIVE(129);
        gbrt_timed_jump(ctx, 0x2101, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[129] && gb_rom_bank_of(ctx, 0x2101) == 0x00) goto L_2101;
        return;
    }
    case 0x2167: L_2167: {
        // LD A,(0xDEF2)
        GBRT_COUNT_NATIVE(130);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDEF2) : ctx->wram[(ctx->wram_bank << 12) | 0x0EF2]);
        gb_tick(ctx, 1);
        ctx->pc = 0x216A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x216A: L_216A: {
        // INC A
        GBRT_COUNT_NATIVE(130);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x216B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x216B: L_216B: {
        // LD (0xDEF2),A
        GBRT_COUNT_NATIVE(130);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDEF2, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDEF2, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0EF2] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x216E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x216E: L_216E: {
        // ADD A,0x60
        GBRT_COUNT_NATIVE(130);
        gb_add8(ctx, 0x60);
        ctx->pc = 0x2170;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2170: L_2170: {
        // CP 0x80
        GBRT_COUNT_NATIVE(130);
        gb_cp8(ctx, 0x80);
        ctx->pc = 0x2172;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2172: L_2172: {
        // JR C,9
        GBRT_COUNT_NATIVE(130);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x217D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[130] && gb_rom_bank_of(ctx, 0x217D) == 0x00) goto L_217D;
            return;
        }
        gbrt_timed_jump(ctx, 0x2174, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2174: L_2174: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(130);
        ctx->a = 0x01;
        ctx->pc = 0x2176;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2176: L_2176: {
        // LD (0xDEF2),A
        GBRT_COUNT_NATIVE(130);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDEF2, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDEF2, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0EF2] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2179;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2179: L_2179: {
        // LD C,0x61
        GBRT_COUNT_NATIVE(130);
        ctx->c = 0x61;
        ctx->pc = 0x217B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x217B: L_217B: {
        // JR 1
        GBRT_COUNT_NATIVE(130);
        gbrt_timed_jump(ctx, 0x217E, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131] && gb_rom_bank_of(ctx, 0x217E) == 0x00) goto L_217E;
        return;
    }
    case 0x217D: L_217D: {
        // LD C,A
        GBRT_COUNT_NATIVE(130);
        ctx->c = ctx->a;
        ctx->pc = 0x217E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (off[131]) return;
        [[fallthrough]];
    }
    case 0x217E: L_217E: {
        // PUSH BC
        GBRT_COUNT_NATIVE(131);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x217F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x217F: L_217F: {
        // PUSH HL
        GBRT_COUNT_NATIVE(131);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x2180;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2180: L_2180: {
        // CALL 0x21EA
        GBRT_COUNT_NATIVE(131);
        gbrt_timed_call(ctx, 0x21EA, 0x2183);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[132] && gb_rom_bank_of(ctx, 0x21EA) == 0x00) goto L_21EA;
        return;
    }
    case 0x2183: L_2183: {
        // LD A,C
        GBRT_COUNT_NATIVE(131);
        ctx->a = ctx->c;
        ctx->pc = 0x2184;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2184: L_2184: {
        // POP HL
        GBRT_COUNT_NATIVE(131);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x2185;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2185: L_2185: {
        // POP BC
        GBRT_COUNT_NATIVE(131);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x2186;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2186: L_2186: {
        // AND A
        GBRT_COUNT_NATIVE(131);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x2187;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2187: L_2187: {
        // RET Z
        GBRT_COUNT_NATIVE(131);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x2188, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2188: L_2188: {
        // CALL 0x2202
        GBRT_COUNT_NATIVE(131);
        gbrt_timed_call(ctx, 0x2202, 0x218B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[43] && gb_rom_bank_of(ctx, 0x2202) == 0x00) return func_2202(ctx);
        return;
    }
    case 0x218B: L_218B: {
        // LD A,C
        GBRT_COUNT_NATIVE(131);
        ctx->a = ctx->c;
        ctx->pc = 0x218C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x218C: L_218C: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(131);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x218D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x218D: L_218D: {
        // INC E
        GBRT_COUNT_NATIVE(131);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x218E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x218E: L_218E: {
        // LD B,0xC4
        GBRT_COUNT_NATIVE(131);
        ctx->b = 0xC4;
        ctx->pc = 0x2190;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2190: L_2190: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(131);
        ctx->a = 0xFF;
        ctx->pc = 0x2192;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2192: L_2192: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(131);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x2193;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2193: L_2193: {
        // LD A,L
        GBRT_COUNT_NATIVE(131);
        ctx->a = ctx->l;
        ctx->pc = 0x2194;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2194: L_2194: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(131);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x2195;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2195: L_2195: {
        // LDH (0xFFB6),A
        GBRT_COUNT_NATIVE(131);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFB6, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFB6, v);
            ctx->hram[0x36] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2197;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2197: L_2197: {
        // INC E
        GBRT_COUNT_NATIVE(131);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x2198;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2198: L_2198: {
        // XOR A
        GBRT_COUNT_NATIVE(131);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x2199;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2199: L_2199: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(131);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x219A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x219A: L_219A: {
        // INC E
        GBRT_COUNT_NATIVE(131);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x219B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x219B: L_219B: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(131);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x219C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x219C: L_219C: {
        // INC E
        GBRT_COUNT_NATIVE(131);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x219D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x219D: L_219D: {
        // LD A,H
        GBRT_COUNT_NATIVE(131);
        ctx->a = ctx->h;
        ctx->pc = 0x219E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x219E: L_219E: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(131);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x219F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x219F: L_219F: {
        // INC E
        GBRT_COUNT_NATIVE(131);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x21A0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21A0: L_21A0: {
        // LD L,H
        GBRT_COUNT_NATIVE(131);
        ctx->l = ctx->h;
        ctx->pc = 0x21A1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21A1: L_21A1: {
        // LD H,0x00
        GBRT_COUNT_NATIVE(131);
        ctx->h = 0x00;
        ctx->pc = 0x21A3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21A3: L_21A3: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(131);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x21A4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21A4: L_21A4: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(131);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x21A5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21A5: L_21A5: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(131);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x21A6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21A6: L_21A6: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(131);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x21A7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21A7: L_21A7: {
        // LD BC,0x5067
        GBRT_COUNT_NATIVE(131);
        ctx->bc = 0x5067;
        ctx->pc = 0x21AA;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21AA: L_21AA: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(131);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x21AB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21AB: L_21AB: {
        // INC HL
        GBRT_COUNT_NATIVE(131);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x21AC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21AC: L_21AC: {
        // INC HL
        GBRT_COUNT_NATIVE(131);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x21AD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21AD: L_21AD: {
        // INC HL
        GBRT_COUNT_NATIVE(131);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x21AE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21AE: L_21AE: {
        // INC HL
        GBRT_COUNT_NATIVE(131);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x21AF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21AF: L_21AF: {
        // LD C,(HL)
        GBRT_COUNT_NATIVE(131);
        gb_tick(ctx, 7);
        ctx->c = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x21B0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21B0: L_21B0: {
        // INC HL
        GBRT_COUNT_NATIVE(131);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x21B1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21B1: L_21B1: {
        // LD B,(HL)
        GBRT_COUNT_NATIVE(131);
        gb_tick(ctx, 7);
        ctx->b = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x21B2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21B2: L_21B2: {
        // INC HL
        GBRT_COUNT_NATIVE(131);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x21B3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21B3: L_21B3: {
        // CALL 0x0B39
        GBRT_COUNT_NATIVE(131);
        gbrt_timed_call(ctx, 0x0B39, 0x21B6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[26] && gb_rom_bank_of(ctx, 0x0B39) == 0x00) return func_0b39(ctx);
        return;
    }
    case 0x21B6: L_21B6: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(131);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x21B8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21B8: L_21B8: {
        // PUSH AF
        GBRT_COUNT_NATIVE(131);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x21B9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21B9: L_21B9: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(131);
        ctx->a = 0x01;
        ctx->pc = 0x21BB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21BB: L_21BB: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(131);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x21BD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21BD: L_21BD: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(131);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x21C0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x21C0) != 0x00) return;
        [[fallthrough]];
    }
    case 0x21C0: L_21C0: {
        // LDH A,(0xFFB6)
        GBRT_COUNT_NATIVE(131);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFB6) : ctx->hram[0x36]);
        gb_tick(ctx, 1);
        ctx->pc = 0x21C2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21C2: L_21C2: {
        // ADD A,A
        GBRT_COUNT_NATIVE(131);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x21C3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21C3: L_21C3: {
        // LD L,A
        GBRT_COUNT_NATIVE(131);
        ctx->l = ctx->a;
        ctx->pc = 0x21C4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21C4: L_21C4: {
        // LD H,0x00
        GBRT_COUNT_NATIVE(131);
        ctx->h = 0x00;
        ctx->pc = 0x21C6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21C6: L_21C6: {
        // LD BC,0x529A
        GBRT_COUNT_NATIVE(131);
        ctx->bc = 0x529A;
        ctx->pc = 0x21C9;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21C9: L_21C9: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(131);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x21CA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21CA: L_21CA: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(131);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x21CB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21CB: L_21CB: {
        // LD H,(HL)
        GBRT_COUNT_NATIVE(131);
        gb_tick(ctx, 7);
        ctx->h = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x21CC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21CC: L_21CC: {
        // LD L,A
        GBRT_COUNT_NATIVE(131);
        ctx->l = ctx->a;
        ctx->pc = 0x21CD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21CD: L_21CD: {
        // LD BC,0x000E
        GBRT_COUNT_NATIVE(131);
        ctx->bc = 0x000E;
        ctx->pc = 0x21D0;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21D0: L_21D0: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(131);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x21D1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21D1: L_21D1: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(131);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x21D2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21D2: L_21D2: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(131);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x21D3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21D3: L_21D3: {
        // INC E
        GBRT_COUNT_NATIVE(131);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x21D4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21D4: L_21D4: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(131);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x21D5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21D5: L_21D5: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(131);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x21D6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21D6: L_21D6: {
        // POP AF
        GBRT_COUNT_NATIVE(131);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x21D7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21D7: L_21D7: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(131);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x21D9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21D9: L_21D9: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(131);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x21DC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x21DC) != 0x00) return;
        [[fallthrough]];
    }
    case 0x21DC: L_21DC: {
        // SCF
        GBRT_COUNT_NATIVE(131);
        ctx->flag_n = 0;
        ctx->flag_h = 0;
        ctx->flag_c = 1;
        ctx->pc = 0x21DD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21DD: L_21DD: {
        // RET
        GBRT_COUNT_NATIVE(131);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x21EA: L_21EA: {
        // LD DE,0xDD46
        GBRT_COUNT_NATIVE(132);
        ctx->de = 0xDD46;
        ctx->pc = 0x21ED;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21ED: L_21ED: {
        // LD C,0x08
        GBRT_COUNT_NATIVE(132);
        ctx->c = 0x08;
        ctx->pc = 0x21EF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21EF: L_21EF: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(132);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x21F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21F0: L_21F0: {
        // CP 0xFD
        GBRT_COUNT_NATIVE(132);
        gb_cp8(ctx, 0xFD);
        ctx->pc = 0x21F2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21F2: L_21F2: {
        // JR Z,8
        GBRT_COUNT_NATIVE(132);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x21FC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[132] && gb_rom_bank_of(ctx, 0x21FC) == 0x00) goto L_21FC;
            return;
        }
        gbrt_timed_jump(ctx, 0x21F4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21F4: L_21F4: {
        // LD A,E
        GBRT_COUNT_NATIVE(132);
        ctx->a = ctx->e;
        ctx->pc = 0x21F5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21F5: L_21F5: {
        // ADD A,0x10
        GBRT_COUNT_NATIVE(132);
        gb_add8(ctx, 0x10);
        ctx->pc = 0x21F7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21F7: L_21F7: {
        // LD E,A
        GBRT_COUNT_NATIVE(132);
        ctx->e = ctx->a;
        ctx->pc = 0x21F8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21F8: L_21F8: {
        // DEC C
        GBRT_COUNT_NATIVE(132);
        ctx->c = gb_dec8(ctx, ctx->c);
        ctx->pc = 0x21F9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21F9: L_21F9: {
        // JR NZ,-12
        GBRT_COUNT_NATIVE(132);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x21EF, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[132] && gb_rom_bank_of(ctx, 0x21EF) == 0x00) goto L_21EF;
            return;
        }
        gbrt_timed_jump(ctx, 0x21FB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21FB: L_21FB: {
        // RET
        GBRT_COUNT_NATIVE(132);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x21FC: L_21FC: {
        // LD A,E
        GBRT_COUNT_NATIVE(132);
        ctx->a = ctx->e;
        ctx->pc = 0x21FD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21FD: L_21FD: {
        // SUB 0x04
        GBRT_COUNT_NATIVE(132);
        gb_sub8(ctx, 0x04);
        ctx->pc = 0x21FF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x21FF: L_21FF: {
        // LD E,A
        GBRT_COUNT_NATIVE(132);
        ctx->e = ctx->a;
        ctx->pc = 0x2200;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2200: L_2200: {
        // RET
        GBRT_COUNT_NATIVE(132);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x2213: L_2213: {
        // PUSH HL
        GBRT_COUNT_NATIVE(133);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x2214;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2214: L_2214: {
        // LDH A,(0xFFAE)
        GBRT_COUNT_NATIVE(133);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFAE) : ctx->hram[0x2E]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2216;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2216: L_2216: {
        // ADD A,0xC8
        GBRT_COUNT_NATIVE(133);
        gb_add8(ctx, 0xC8);
        ctx->pc = 0x2218;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2218: L_2218: {
        // LD E,A
        GBRT_COUNT_NATIVE(133);
        ctx->e = ctx->a;
        ctx->pc = 0x2219;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2219: L_2219: {
        // LDH A,(0xFFAF)
        GBRT_COUNT_NATIVE(133);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFAF) : ctx->hram[0x2F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x221B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x221B: L_221B: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(133);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x221D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x221D: L_221D: {
        // LD D,A
        GBRT_COUNT_NATIVE(133);
        ctx->d = ctx->a;
        ctx->pc = 0x221E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x221E: L_221E: {
        // LD HL,0xDC7C
        GBRT_COUNT_NATIVE(133);
        ctx->hl = 0xDC7C;
        ctx->pc = 0x2221;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2221: L_2221: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(133);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x2222;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2222: L_2222: {
        // SUB E
        GBRT_COUNT_NATIVE(133);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x2223;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2223: L_2223: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(133);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x2224;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2224: L_2224: {
        // SBC A,D
        GBRT_COUNT_NATIVE(133);
        gb_sbc8(ctx, ctx->d);
        ctx->pc = 0x2225;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2225: L_2225: {
        // JR NC,33
        GBRT_COUNT_NATIVE(133);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x2248, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[133] && gb_rom_bank_of(ctx, 0x2248) == 0x00) goto L_2248;
            return;
        }
        gbrt_timed_jump(ctx, 0x2227, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2227: L_2227: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(133);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x2228;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2228: L_2228: {
        // SUB E
        GBRT_COUNT_NATIVE(133);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x2229;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2229: L_2229: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(133);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x222A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x222A: L_222A: {
        // SBC A,D
        GBRT_COUNT_NATIVE(133);
        gb_sbc8(ctx, ctx->d);
        ctx->pc = 0x222B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x222B: L_222B: {
        // JR C,27
        GBRT_COUNT_NATIVE(133);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x2248, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[133] && gb_rom_bank_of(ctx, 0x2248) == 0x00) goto L_2248;
            return;
        }
        gbrt_timed_jump(ctx, 0x222D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x222D: L_222D: {
        // LDH A,(0xFFAC)
        GBRT_COUNT_NATIVE(133);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFAC) : ctx->hram[0x2C]);
        gb_tick(ctx, 1);
        ctx->pc = 0x222F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x222F: L_222F: {
        // ADD A,0xC8
        GBRT_COUNT_NATIVE(133);
        gb_add8(ctx, 0xC8);
        ctx->pc = 0x2231;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2231: L_2231: {
        // LD E,A
        GBRT_COUNT_NATIVE(133);
        ctx->e = ctx->a;
        ctx->pc = 0x2232;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2232: L_2232: {
        // LDH A,(0xFFAD)
        GBRT_COUNT_NATIVE(133);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFAD) : ctx->hram[0x2D]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2234;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2234: L_2234: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(133);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x2236;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2236: L_2236: {
        // LD D,A
        GBRT_COUNT_NATIVE(133);
        ctx->d = ctx->a;
        ctx->pc = 0x2237;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2237: L_2237: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(133);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x2238;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2238: L_2238: {
        // SUB E
        GBRT_COUNT_NATIVE(133);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x2239;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2239: L_2239: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(133);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x223A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x223A: L_223A: {
        // SBC A,D
        GBRT_COUNT_NATIVE(133);
        gb_sbc8(ctx, ctx->d);
        ctx->pc = 0x223B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x223B: L_223B: {
        // JR NC,11
        GBRT_COUNT_NATIVE(133);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x2248, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[133] && gb_rom_bank_of(ctx, 0x2248) == 0x00) goto L_2248;
            return;
        }
        gbrt_timed_jump(ctx, 0x223D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x223D: L_223D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(133);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x223E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x223E: L_223E: {
        // SUB E
        GBRT_COUNT_NATIVE(133);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x223F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x223F: L_223F: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(133);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x2240;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2240: L_2240: {
        // SBC A,D
        GBRT_COUNT_NATIVE(133);
        gb_sbc8(ctx, ctx->d);
        ctx->pc = 0x2241;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2241: L_2241: {
        // JR C,5
        GBRT_COUNT_NATIVE(133);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x2248, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[133] && gb_rom_bank_of(ctx, 0x2248) == 0x00) goto L_2248;
            return;
        }
        gbrt_timed_jump(ctx, 0x2243, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2243: L_2243: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(133);
        ctx->a = 0x01;
        ctx->pc = 0x2245;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2245: L_2245: {
        // LD E,A
        GBRT_COUNT_NATIVE(133);
        ctx->e = ctx->a;
        ctx->pc = 0x2246;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2246: L_2246: {
        // POP HL
        GBRT_COUNT_NATIVE(133);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x2247;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2247: L_2247: {
        // RET
        GBRT_COUNT_NATIVE(133);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x2248: L_2248: {
        // XOR A
        GBRT_COUNT_NATIVE(133);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x2249;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2249: L_2249: {
        // LD E,A
        GBRT_COUNT_NATIVE(133);
        ctx->e = ctx->a;
        ctx->pc = 0x224A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x224A: L_224A: {
        // POP HL
        GBRT_COUNT_NATIVE(133);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x224B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x224B: L_224B: {
        // RET
        GBRT_COUNT_NATIVE(133);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x225E: L_225E: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(103);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2260;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2260: L_2260: {
        // PUSH AF
        GBRT_COUNT_NATIVE(103);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x2261;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2261: L_2261: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(103);
        ctx->a = 0x01;
        ctx->pc = 0x2263;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2263: L_2263: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(103);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2265;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2265: L_2265: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(103);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x2268;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x2268) != 0x00) return;
        [[fallthrough]];
    }
    case 0x2268: L_2268: {
        // CALL 0x2272
        GBRT_COUNT_NATIVE(103);
        gbrt_timed_call(ctx, 0x2272, 0x226B);
        return;
    }
    case 0x226B: L_226B: {
        // POP AF
        GBRT_COUNT_NATIVE(103);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x226C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x226C: L_226C: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(103);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x226E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x226E: L_226E: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(103);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x2271;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x2271) != 0x00) return;
        [[fallthrough]];
    }
    case 0x2271: L_2271: {
        // RET
        GBRT_COUNT_NATIVE(103);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x245F: L_245F: {
        // LDH A,(0xFFDC)
        GBRT_COUNT_NATIVE(108);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFDC) : ctx->hram[0x5C]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2461;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2461: L_2461: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(108);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x2463;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2463: L_2463: {
        // RET Z
        GBRT_COUNT_NATIVE(108);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x2464, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2464: L_2464: {
        // SWAP A
        GBRT_COUNT_NATIVE(108);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x2466;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2466: L_2466: {
        // LD E,A
        GBRT_COUNT_NATIVE(108);
        ctx->e = ctx->a;
        ctx->pc = 0x2467;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2467: L_2467: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(108);
        ctx->d = 0x00;
        ctx->pc = 0x2469;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2469: L_2469: {
        // LD HL,0xDD42
        GBRT_COUNT_NATIVE(108);
        ctx->hl = 0xDD42;
        ctx->pc = 0x246C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x246C: L_246C: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(108);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x246D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x246D: L_246D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(108);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x246E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x246E: L_246E: {
        // LDH (0xFFF8),A
        GBRT_COUNT_NATIVE(108);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFF8, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFF8, v);
            ctx->hram[0x78] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2470;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2470: L_2470: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(108);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x2471;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2471: L_2471: {
        // LDH (0xFFF9),A
        GBRT_COUNT_NATIVE(108);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFF9, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFF9, v);
            ctx->hram[0x79] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2473;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2473: L_2473: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(108);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x2474;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2474: L_2474: {
        // LD E,A
        GBRT_COUNT_NATIVE(108);
        ctx->e = ctx->a;
        ctx->pc = 0x2475;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2475: L_2475: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(108);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x2476;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2476: L_2476: {
        // LD D,A
        GBRT_COUNT_NATIVE(108);
        ctx->d = ctx->a;
        ctx->pc = 0x2477;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2477: L_2477: {
        // INC HL
        GBRT_COUNT_NATIVE(108);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x2478;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2478: L_2478: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(108);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x2479;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2479: L_2479: {
        // AND A
        GBRT_COUNT_NATIVE(108);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x247A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x247A: L_247A: {
        // JR Z,18
        GBRT_COUNT_NATIVE(108);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x248E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[108] && gb_rom_bank_of(ctx, 0x248E) == 0x00) goto L_248E;
            return;
        }
        gbrt_timed_jump(ctx, 0x247C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x247C: L_247C: {
        // LD L,A
        GBRT_COUNT_NATIVE(108);
        ctx->l = ctx->a;
        ctx->pc = 0x247D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x247D: L_247D: {
        // LD H,0x00
        GBRT_COUNT_NATIVE(108);
        ctx->h = 0x00;
        ctx->pc = 0x247F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x247F: L_247F: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(108);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x2480;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2480: L_2480: {
        // LD DE,0x529A
        GBRT_COUNT_NATIVE(108);
        ctx->de = 0x529A;
        ctx->pc = 0x2483;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2483: L_2483: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(108);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x2484;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2484: L_2484: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(108);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x2485;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2485: L_2485: {
        // LD H,(HL)
        GBRT_COUNT_NATIVE(108);
        gb_tick(ctx, 7);
        ctx->h = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x2486;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2486: L_2486: {
        // LD L,A
        GBRT_COUNT_NATIVE(108);
        ctx->l = ctx->a;
        ctx->pc = 0x2487;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2487: L_2487: {
        // LD DE,0x0010
        GBRT_COUNT_NATIVE(108);
        ctx->de = 0x0010;
        ctx->pc = 0x248A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x248A: L_248A: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(108);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x248B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x248B: L_248B: {
        // LD C,(HL)
        GBRT_COUNT_NATIVE(108);
        gb_tick(ctx, 7);
        ctx->c = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x248C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x248C: L_248C: {
        // JR 29
        GBRT_COUNT_NATIVE(108);
        gbrt_timed_jump(ctx, 0x24AB, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[108] && gb_rom_bank_of(ctx, 0x24AB) == 0x00) goto L_24AB;
        return;
    }
    case 0x248E: L_248E: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(108);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFF6) : ctx->hram[0x76]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2490;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2490: L_2490: {
        // SUB E
        GBRT_COUNT_NATIVE(108);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x2491;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2491: L_2491: {
        // LD E,A
        GBRT_COUNT_NATIVE(108);
        ctx->e = ctx->a;
        ctx->pc = 0x2492;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2492: L_2492: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(108);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFF7) : ctx->hram[0x77]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2494;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2494: L_2494: {
        // SBC A,D
        GBRT_COUNT_NATIVE(108);
        gb_sbc8(ctx, ctx->d);
        ctx->pc = 0x2495;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2495: L_2495: {
        // LD D,A
        GBRT_COUNT_NATIVE(108);
        ctx->d = ctx->a;
        ctx->pc = 0x2496;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2496: L_2496: {
        // LD HL,0x6E6A
        GBRT_COUNT_NATIVE(108);
        ctx->hl = 0x6E6A;
        ctx->pc = 0x2499;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2499: L_2499: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(108);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x249A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x249A: L_249A: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(108);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x249C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x249C: L_249C: {
        // PUSH AF
        GBRT_COUNT_NATIVE(108);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x249D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x249D: L_249D: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(108);
        ctx->a = 0x03;
        ctx->pc = 0x249F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x249F: L_249F: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(108);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x24A1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x24A1: L_24A1: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(108);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x24A4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x24A4) != 0x00) return;
        [[fallthrough]];
    }
    case 0x24A4: L_24A4: {
        // LD C,(HL)
        GBRT_COUNT_NATIVE(108);
        gb_tick(ctx, 7);
        ctx->c = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x24A5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x24A5: L_24A5: {
        // POP AF
        GBRT_COUNT_NATIVE(108);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x24A6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x24A6: L_24A6: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(108);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x24A8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x24A8: L_24A8: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(108);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x24AB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x24AB) != 0x00) return;
        [[fallthrough]];
    }
    case 0x24AB: L_24AB: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(108);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFF8) : ctx->hram[0x78]);
        gb_tick(ctx, 1);
        ctx->pc = 0x24AD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x24AD: L_24AD: {
        // SUB C
        GBRT_COUNT_NATIVE(108);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x24AE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x24AE: L_24AE: {
        // LDH (0xFFF8),A
        GBRT_COUNT_NATIVE(108);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFF8, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFF8, v);
            ctx->hram[0x78] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x24B0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x24B0: L_24B0: {
        // LDH A,(0xFFF9)
        GBRT_COUNT_NATIVE(108);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFF9) : ctx->hram[0x79]);
        gb_tick(ctx, 1);
        ctx->pc = 0x24B2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x24B2: L_24B2: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(108);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x24B4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x24B4: L_24B4: {
        // LDH (0xFFF9),A
        GBRT_COUNT_NATIVE(108);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFF9, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFF9, v);
            ctx->hram[0x79] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x24B6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x24B6: L_24B6: {
        // RET
        GBRT_COUNT_NATIVE(108);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x24D2: L_24D2: {
        // DI
        GBRT_COUNT_NATIVE(143);
        ctx->ime = 0;
        ctx->ei_pending = 0;
        ctx->pc = 0x24D3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x24D3: L_24D3: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(143);
        ctx->a = 0x01;
        ctx->pc = 0x24D5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x24D5: L_24D5: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x24D7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x24D7: L_24D7: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x24DA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x24DA) != 0x00) return;
        [[fallthrough]];
    }
    case 0x24DA: L_24DA: {
        // LD A,(0xC2F2)
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC2F2) : ctx->wram[0x02F2]);
        gb_tick(ctx, 1);
        ctx->pc = 0x24DD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x24DD: L_24DD: {
        // LD B,A
        GBRT_COUNT_NATIVE(143);
        ctx->b = ctx->a;
        ctx->pc = 0x24DE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x24DE: L_24DE: {
        // XOR A
        GBRT_COUNT_NATIVE(143);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x24DF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x24DF: L_24DF: {
        // LD (0xC2F2),A
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2F2, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2F2, v);
            ctx->wram[0x02F2] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x24E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x24E2: L_24E2: {
        // OR B
        GBRT_COUNT_NATIVE(143);
        gb_or8(ctx, ctx->b);
        ctx->pc = 0x24E3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x24E3: L_24E3: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(143);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x24E9, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[143] && gb_rom_bank_of(ctx, 0x24E9) == 0x00) goto L_24E9;
            return;
        }
        gbrt_timed_jump(ctx, 0x24E5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x24E5: L_24E5: {
        // RST 08H
        GBRT_COUNT_NATIVE(143);
        gbrt_timed_rst(ctx, 0x0008, 0x24E6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155]) goto L_0008;
        return;
    }
    case 0x24E9: L_24E9: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFE8) : ctx->hram[0x68]);
        gb_tick(ctx, 1);
        ctx->pc = 0x24EB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x24EB: L_24EB: {
        // LD (0xC3E3),A
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC3E3, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC3E3, v);
            ctx->wram[0x03E3] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x24EE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x24EE: L_24EE: {
        // LD A,(0xDFCA)
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDFCA) : ctx->wram[(ctx->wram_bank << 12) | 0x0FCA]);
        gb_tick(ctx, 1);
        ctx->pc = 0x24F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x24F1: L_24F1: {
        // LD B,A
        GBRT_COUNT_NATIVE(143);
        ctx->b = ctx->a;
        ctx->pc = 0x24F2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x24F2: L_24F2: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFE8) : ctx->hram[0x68]);
        gb_tick(ctx, 1);
        ctx->pc = 0x24F4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x24F4: L_24F4: {
        // CP B
        GBRT_COUNT_NATIVE(143);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x24F5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x24F5: L_24F5: {
        // JR Z,59
        GBRT_COUNT_NATIVE(143);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2532, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[143] && gb_rom_bank_of(ctx, 0x2532) == 0x00) goto L_2532;
            return;
        }
        gbrt_timed_jump(ctx, 0x24F7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x24F7: L_24F7: {
        // LD DE,0x4722
        GBRT_COUNT_NATIVE(143);
        ctx->de = 0x4722;
        ctx->pc = 0x24FA;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x24FA: L_24FA: {
        // CALL 0x1CE5
        GBRT_COUNT_NATIVE(143);
        gbrt_timed_call(ctx, 0x1CE5, 0x24FD);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[42] && gb_rom_bank_of(ctx, 0x1CE5) == 0x00) return func_1ce5(ctx);
        return;
    }
    case 0x24FD: L_24FD: {
        // CALL 0x1AD7
        GBRT_COUNT_NATIVE(143);
        gbrt_timed_call(ctx, 0x1AD7, 0x2500);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[72] && gb_rom_bank_of(ctx, 0x1AD7) == 0x00) return func_1ad7(ctx);
        return;
    }
    case 0x2500: L_2500: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(143);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x2502;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2502: L_2502: {
        // JR Z,46
        GBRT_COUNT_NATIVE(143);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2532, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[143] && gb_rom_bank_of(ctx, 0x2532) == 0x00) goto L_2532;
            return;
        }
        gbrt_timed_jump(ctx, 0x2504, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2504: L_2504: {
        // LD E,A
        GBRT_COUNT_NATIVE(143);
        ctx->e = ctx->a;
        ctx->pc = 0x2505;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2505: L_2505: {
        // PUSH DE
        GBRT_COUNT_NATIVE(143);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x2506;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2506: L_2506: {
        // CALL 0x5F4C
        GBRT_COUNT_NATIVE(143);
        gbrt_timed_call(ctx, 0x5F4C, 0x2509);
        return;
    }
    case 0x2509: L_2509: {
        // POP DE
        GBRT_COUNT_NATIVE(143);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x250A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x250A: L_250A: {
        // LD A,E
        GBRT_COUNT_NATIVE(143);
        ctx->a = ctx->e;
        ctx->pc = 0x250B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x250B: L_250B: {
        // CP 0x20
        GBRT_COUNT_NATIVE(143);
        gb_cp8(ctx, 0x20);
        ctx->pc = 0x250D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x250D: L_250D: {
        // JR NZ,12
        GBRT_COUNT_NATIVE(143);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x251B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[143] && gb_rom_bank_of(ctx, 0x251B) == 0x00) goto L_251B;
            return;
        }
        gbrt_timed_jump(ctx, 0x250F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x250F: L_250F: {
        // PUSH DE
        GBRT_COUNT_NATIVE(143);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x2510;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2510: L_2510: {
        // LD DE,0x4089
        GBRT_COUNT_NATIVE(143);
        ctx->de = 0x4089;
        ctx->pc = 0x2513;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2513: L_2513: {
        // LD C,0x00
        GBRT_COUNT_NATIVE(143);
        ctx->c = 0x00;
        ctx->pc = 0x2515;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2515: L_2515: {
        // CALL 0x3FD4
        GBRT_COUNT_NATIVE(143);
        gbrt_timed_call(ctx, 0x3FD4, 0x2518);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[146] && gb_rom_bank_of(ctx, 0x3FD4) == 0x00) goto L_3FD4;
        return;
    }
    case 0x2518: L_2518: {
        // POP DE
        GBRT_COUNT_NATIVE(143);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x2519;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2519: L_2519: {
        // JR 20
        GBRT_COUNT_NATIVE(143);
        gbrt_timed_jump(ctx, 0x252F, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[143] && gb_rom_bank_of(ctx, 0x252F) == 0x00) goto L_252F;
        return;
    }
    case 0x251B: L_251B: {
        // PUSH DE
        GBRT_COUNT_NATIVE(143);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x251C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x251C: L_251C: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(143);
        ctx->a = 0x00;
        ctx->pc = 0x251E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x251E: L_251E: {
        // LD (0xC2E3),A
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2E3, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2E3, v);
            ctx->wram[0x02E3] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2521;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2521: L_2521: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(143);
        ctx->a = 0x00;
        ctx->pc = 0x2523;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2523: L_2523: {
        // LD (0xC2E4),A
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2E4, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2E4, v);
            ctx->wram[0x02E4] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2526;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2526: L_2526: {
        // LD DE,0x4053
        GBRT_COUNT_NATIVE(143);
        ctx->de = 0x4053;
        ctx->pc = 0x2529;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2529: L_2529: {
        // LD C,0x00
        GBRT_COUNT_NATIVE(143);
        ctx->c = 0x00;
        ctx->pc = 0x252B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x252B: L_252B: {
        // CALL 0x3FC1
        GBRT_COUNT_NATIVE(143);
        gbrt_timed_call(ctx, 0x3FC1, 0x252E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[146] && gb_rom_bank_of(ctx, 0x3FC1) == 0x00) goto L_3FC1;
        return;
    }
    case 0x252E: L_252E: {
        // POP DE
        GBRT_COUNT_NATIVE(143);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x252F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x252F: L_252F: {
        // CALL 0x3C5F
        GBRT_COUNT_NATIVE(143);
        gbrt_timed_call(ctx, 0x3C5F, 0x2532);
        return;
    }
    case 0x2532: L_2532: {
        // CALL 0x7522
        GBRT_COUNT_NATIVE(143);
        gbrt_timed_call(ctx, 0x7522, 0x2535);
        return;
    }
    case 0x2535: L_2535: {
        // CALL 0x0C08
        GBRT_COUNT_NATIVE(143);
        gbrt_timed_call(ctx, 0x0C08, 0x2538);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x0C08) == 0x00) return func_0c08(ctx);
        return;
    }
    case 0x2538: L_2538: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFE8) : ctx->hram[0x68]);
        gb_tick(ctx, 1);
        ctx->pc = 0x253A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x253A: L_253A: {
        // CP 0x1D
        GBRT_COUNT_NATIVE(143);
        gb_cp8(ctx, 0x1D);
        ctx->pc = 0x253C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x253C: L_253C: {
        // JR NZ,30
        GBRT_COUNT_NATIVE(143);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x255C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[143] && gb_rom_bank_of(ctx, 0x255C) == 0x00) goto L_255C;
            return;
        }
        gbrt_timed_jump(ctx, 0x253E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x253E: L_253E: {
        // LD DE,0x406B
        GBRT_COUNT_NATIVE(143);
        ctx->de = 0x406B;
        ctx->pc = 0x2541;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2541: L_2541: {
        // LD C,0x00
        GBRT_COUNT_NATIVE(143);
        ctx->c = 0x00;
        ctx->pc = 0x2543;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2543: L_2543: {
        // CALL 0x3FAD
        GBRT_COUNT_NATIVE(143);
        gbrt_timed_call(ctx, 0x3FAD, 0x2546);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[146] && gb_rom_bank_of(ctx, 0x3FAD) == 0x00) goto L_3FAD;
        return;
    }
    case 0x2546: L_2546: {
        // RST 08H
        GBRT_COUNT_NATIVE(143);
        gbrt_timed_rst(ctx, 0x0008, 0x2547);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155]) goto L_0008;
        return;
    }
    case 0x254A: L_254A: {
        // LD A,0x26
        GBRT_COUNT_NATIVE(143);
        ctx->a = 0x26;
        ctx->pc = 0x254C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x254C: L_254C: {
        // LD (0xDEDE),A
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDEDE, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDEDE, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0EDE] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x254F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x254F: L_254F: {
        // LD A,0x61
        GBRT_COUNT_NATIVE(143);
        ctx->a = 0x61;
        ctx->pc = 0x2551;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2551: L_2551: {
        // LD (0xDEDF),A
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDEDF, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDEDF, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0EDF] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2554;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2554: L_2554: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(143);
        ctx->a = 0x02;
        ctx->pc = 0x2556;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2556: L_2556: {
        // LD (0xDEE0),A
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDEE0, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDEE0, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0EE0] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2559;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2559: L_2559: {
        // JP 0x25C2
        GBRT_COUNT_NATIVE(143);
        gbrt_timed_jump(ctx, 0x25C2, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[143] && gb_rom_bank_of(ctx, 0x25C2) == 0x00) goto L_25C2;
        return;
    }
    case 0x255C: L_255C: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFE8) : ctx->hram[0x68]);
        gb_tick(ctx, 1);
        ctx->pc = 0x255E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x255E: L_255E: {
        // CP 0x0B
        GBRT_COUNT_NATIVE(143);
        gb_cp8(ctx, 0x0B);
        ctx->pc = 0x2560;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2560: L_2560: {
        // JR NZ,30
        GBRT_COUNT_NATIVE(143);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2580, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[143] && gb_rom_bank_of(ctx, 0x2580) == 0x00) goto L_2580;
            return;
        }
        gbrt_timed_jump(ctx, 0x2562, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2562: L_2562: {
        // RST 08H
        GBRT_COUNT_NATIVE(143);
        gbrt_timed_rst(ctx, 0x0008, 0x2563);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155]) goto L_0008;
        return;
    }
    case 0x2566: L_2566: {
        // LD DE,0x4080
        GBRT_COUNT_NATIVE(143);
        ctx->de = 0x4080;
        ctx->pc = 0x2569;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2569: L_2569: {
        // LD C,0x00
        GBRT_COUNT_NATIVE(143);
        ctx->c = 0x00;
        ctx->pc = 0x256B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x256B: L_256B: {
        // CALL 0x3FAD
        GBRT_COUNT_NATIVE(143);
        gbrt_timed_call(ctx, 0x3FAD, 0x256E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[146] && gb_rom_bank_of(ctx, 0x3FAD) == 0x00) goto L_3FAD;
        return;
    }
    case 0x256E: L_256E: {
        // LD A,0x33
        GBRT_COUNT_NATIVE(143);
        ctx->a = 0x33;
        ctx->pc = 0x2570;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2570: L_2570: {
        // LD (0xDEDE),A
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDEDE, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDEDE, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0EDE] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2573;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2573: L_2573: {
        // LD A,0x69
        GBRT_COUNT_NATIVE(143);
        ctx->a = 0x69;
        ctx->pc = 0x2575;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2575: L_2575: {
        // LD (0xDEDF),A
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDEDF, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDEDF, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0EDF] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2578;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2578: L_2578: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(143);
        ctx->a = 0x02;
        ctx->pc = 0x257A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x257A: L_257A: {
        // LD (0xDEE0),A
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDEE0, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDEE0, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0EE0] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x257D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x257D: L_257D: {
        // JP 0x25C2
        GBRT_COUNT_NATIVE(143);
        gbrt_timed_jump(ctx, 0x25C2, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[143] && gb_rom_bank_of(ctx, 0x25C2) == 0x00) goto L_25C2;
        return;
    }
    case 0x2580: L_2580: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFE8) : ctx->hram[0x68]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2582;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2582: L_2582: {
        // CP 0x16
        GBRT_COUNT_NATIVE(143);
        gb_cp8(ctx, 0x16);
        ctx->pc = 0x2584;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2584: L_2584: {
        // JR NZ,30
        GBRT_COUNT_NATIVE(143);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x25A4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[143] && gb_rom_bank_of(ctx, 0x25A4) == 0x00) goto L_25A4;
            return;
        }
        gbrt_timed_jump(ctx, 0x2586, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2586: L_2586: {
        // RST 08H
        GBRT_COUNT_NATIVE(143);
        gbrt_timed_rst(ctx, 0x0008, 0x2587);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155]) goto L_0008;
        return;
    }
    case 0x258A: L_258A: {
        // LD DE,0x4074
        GBRT_COUNT_NATIVE(143);
        ctx->de = 0x4074;
        ctx->pc = 0x258D;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x258D: L_258D: {
        // LD C,0x00
        GBRT_COUNT_NATIVE(143);
        ctx->c = 0x00;
        ctx->pc = 0x258F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x258F: L_258F: {
        // CALL 0x3FAD
        GBRT_COUNT_NATIVE(143);
        gbrt_timed_call(ctx, 0x3FAD, 0x2592);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[146] && gb_rom_bank_of(ctx, 0x3FAD) == 0x00) goto L_3FAD;
        return;
    }
    case 0x2592: L_2592: {
        // LD A,0xBE
        GBRT_COUNT_NATIVE(143);
        ctx->a = 0xBE;
        ctx->pc = 0x2594;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2594: L_2594: {
        // LD (0xDEDE),A
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDEDE, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDEDE, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0EDE] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2597;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2597: L_2597: {
        // LD A,0x40
        GBRT_COUNT_NATIVE(143);
        ctx->a = 0x40;
        ctx->pc = 0x2599;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2599: L_2599: {
        // LD (0xDEDF),A
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDEDF, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDEDF, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0EDF] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x259C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x259C: L_259C: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(143);
        ctx->a = 0x02;
        ctx->pc = 0x259E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x259E: L_259E: {
        // LD (0xDEE0),A
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDEE0, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDEE0, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0EE0] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x25A1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x25A1: L_25A1: {
        // JP 0x25C2
        GBRT_COUNT_NATIVE(143);
        gbrt_timed_jump(ctx, 0x25C2, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[143] && gb_rom_bank_of(ctx, 0x25C2) == 0x00) goto L_25C2;
        return;
    }
    case 0x25A4: L_25A4: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFE8) : ctx->hram[0x68]);
        gb_tick(ctx, 1);
        ctx->pc = 0x25A6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x25A6: L_25A6: {
        // CP 0x1F
        GBRT_COUNT_NATIVE(143);
        gb_cp8(ctx, 0x1F);
        ctx->pc = 0x25A8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x25A8: L_25A8: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(143);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x25B0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[143] && gb_rom_bank_of(ctx, 0x25B0) == 0x00) goto L_25B0;
            return;
        }
        gbrt_timed_jump(ctx, 0x25AA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x25AA: L_25AA: {
        // CALL 0x3F7E
        GBRT_COUNT_NATIVE(143);
        gbrt_timed_call(ctx, 0x3F7E, 0x25AD);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[106] && gb_rom_bank_of(ctx, 0x3F7E) == 0x00) goto L_3F7E;
        return;
    }
    case 0x25AD: L_25AD: {
        // JP 0x09D8
        GBRT_COUNT_NATIVE(143);
        gbrt_timed_jump(ctx, 0x09D8, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[78] && gb_rom_bank_of(ctx, 0x09D8) == 0x00) goto L_09D8;
        return;
    }
    case 0x25B0: L_25B0: {
        // CALL 0x27DB
        GBRT_COUNT_NATIVE(143);
        gbrt_timed_call(ctx, 0x27DB, 0x25B3);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[109] && gb_rom_bank_of(ctx, 0x27DB) == 0x00) goto L_27DB;
        return;
    }
    case 0x25B3: L_25B3: {
        // LD A,0x61
        GBRT_COUNT_NATIVE(143);
        ctx->a = 0x61;
        ctx->pc = 0x25B5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x25B5: L_25B5: {
        // LD (0xDEDE),A
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDEDE, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDEDE, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0EDE] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x25B8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x25B8: L_25B8: {
        // LD A,0x26
        GBRT_COUNT_NATIVE(143);
        ctx->a = 0x26;
        ctx->pc = 0x25BA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x25BA: L_25BA: {
        // LD (0xDEDF),A
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDEDF, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDEDF, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0EDF] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x25BD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x25BD: L_25BD: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(143);
        ctx->a = 0x01;
        ctx->pc = 0x25BF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x25BF: L_25BF: {
        // LD (0xDEE0),A
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDEE0, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDEE0, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0EE0] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x25C2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x25C2: L_25C2: {
        // LD A,(0xDEE0)
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDEE0) : ctx->wram[(ctx->wram_bank << 12) | 0x0EE0]);
        gb_tick(ctx, 1);
        ctx->pc = 0x25C5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x25C5: L_25C5: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x25C7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x25C7: L_25C7: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x25CA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x25CA) != 0x00) return;
        [[fallthrough]];
    }
    case 0x25CA: L_25CA: {
        // LD A,(0xDEDE)
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDEDE) : ctx->wram[(ctx->wram_bank << 12) | 0x0EDE]);
        gb_tick(ctx, 1);
        ctx->pc = 0x25CD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x25CD: L_25CD: {
        // LD L,A
        GBRT_COUNT_NATIVE(143);
        ctx->l = ctx->a;
        ctx->pc = 0x25CE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x25CE: L_25CE: {
        // LD A,(0xDEDF)
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDEDF) : ctx->wram[(ctx->wram_bank << 12) | 0x0EDF]);
        gb_tick(ctx, 1);
        ctx->pc = 0x25D1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x25D1: L_25D1: {
        // LD H,A
        GBRT_COUNT_NATIVE(143);
        ctx->h = ctx->a;
        ctx->pc = 0x25D2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x25D2: L_25D2: {
        // CALL 0x1496
        GBRT_COUNT_NATIVE(143);
        gbrt_timed_call(ctx, 0x1496, 0x25D5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[21] && gb_rom_bank_of(ctx, 0x1496) == 0x00) return func_1496(ctx);
        return;
    }
    case 0x25D5: L_25D5: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(143);
        ctx->a = 0x01;
        ctx->pc = 0x25D7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x25D7: L_25D7: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x25D9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x25D9: L_25D9: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x25DC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x25DC) != 0x00) return;
        [[fallthrough]];
    }
    case 0x25DC: L_25DC: {
        // LD A,(0xDF84)
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDF84) : ctx->wram[(ctx->wram_bank << 12) | 0x0F84]);
        gb_tick(ctx, 1);
        ctx->pc = 0x25DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x25DF: L_25DF: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(143);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x25E1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x25E1: L_25E1: {
        // JR NZ,19
        GBRT_COUNT_NATIVE(143);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x25F6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[143] && gb_rom_bank_of(ctx, 0x25F6) == 0x00) goto L_25F6;
            return;
        }
        gbrt_timed_jump(ctx, 0x25E3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x25E3: L_25E3: {
        // LD A,(0xDEE8)
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDEE8) : ctx->wram[(ctx->wram_bank << 12) | 0x0EE8]);
        gb_tick(ctx, 1);
        ctx->pc = 0x25E6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x25E6: L_25E6: {
        // AND A
        GBRT_COUNT_NATIVE(143);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x25E7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x25E7: L_25E7: {
        // JR NZ,73
        GBRT_COUNT_NATIVE(143);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2632, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[143] && gb_rom_bank_of(ctx, 0x2632) == 0x00) goto L_2632;
            return;
        }
        gbrt_timed_jump(ctx, 0x25E9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x25E9: L_25E9: {
        // CALL 0x2C0A
        GBRT_COUNT_NATIVE(143);
        gbrt_timed_call(ctx, 0x2C0A, 0x25EC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[112] && gb_rom_bank_of(ctx, 0x2C0A) == 0x00) goto L_2C0A;
        return;
    }
    case 0x25EC: L_25EC: {
        // CALL 0x6269
        GBRT_COUNT_NATIVE(143);
        gbrt_timed_call(ctx, 0x6269, 0x25EF);
        return;
    }
    case 0x25EF: L_25EF: {
        // XOR A
        GBRT_COUNT_NATIVE(143);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x25F0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x25F0: L_25F0: {
        // LD (0xDC95),A
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC95, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC95, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C95] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x25F3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x25F3: L_25F3: {
        // JP 0x25C2
        GBRT_COUNT_NATIVE(143);
        gbrt_timed_jump(ctx, 0x25C2, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[143] && gb_rom_bank_of(ctx, 0x25C2) == 0x00) goto L_25C2;
        return;
    }
    case 0x25F6: L_25F6: {
        // LD B,A
        GBRT_COUNT_NATIVE(143);
        ctx->b = ctx->a;
        ctx->pc = 0x25F7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x25F7: L_25F7: {
        // AND 0x80
        GBRT_COUNT_NATIVE(143);
        gb_and8(ctx, 0x80);
        ctx->pc = 0x25F9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x25F9: L_25F9: {
        // JR Z,21
        GBRT_COUNT_NATIVE(143);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2610, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[143] && gb_rom_bank_of(ctx, 0x2610) == 0x00) goto L_2610;
            return;
        }
        gbrt_timed_jump(ctx, 0x25FB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x25FB: L_25FB: {
        // LD A,B
        GBRT_COUNT_NATIVE(143);
        ctx->a = ctx->b;
        ctx->pc = 0x25FC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x25FC: L_25FC: {
        // AND 0x7F
        GBRT_COUNT_NATIVE(143);
        gb_and8(ctx, 0x7F);
        ctx->pc = 0x25FE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x25FE: L_25FE: {
        // LDH (0xFFE8),A
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFE8, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFE8, v);
            ctx->hram[0x68] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2600;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2600: L_2600: {
        // DEC A
        GBRT_COUNT_NATIVE(143);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x2601;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2601: L_2601: {
        // LD (0xDF62),A
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF62, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF62, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F62] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2604;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2604: L_2604: {
        // LD (0xDFCA),A
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFCA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFCA, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FCA] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2607;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2607: L_2607: {
        // CALL 0x4BFB
        GBRT_COUNT_NATIVE(143);
        gbrt_timed_call(ctx, 0x4BFB, 0x260A);
        return;
    }
    case 0x260A: L_260A: {
        // CALL 0x2AA5
        GBRT_COUNT_NATIVE(143);
        gbrt_timed_call(ctx, 0x2AA5, 0x260D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[110] && gb_rom_bank_of(ctx, 0x2AA5) == 0x00) goto L_2AA5;
        return;
    }
    case 0x260D: L_260D: {
        // JP 0x24D2
        GBRT_COUNT_NATIVE(143);
        gbrt_timed_jump(ctx, 0x24D2, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[143] && gb_rom_bank_of(ctx, 0x24D2) == 0x00) goto L_24D2;
        return;
    }
    case 0x2610: L_2610: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFE8) : ctx->hram[0x68]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2612;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2612: L_2612: {
        // LD (0xDF62),A
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF62, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF62, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F62] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2615;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2615: L_2615: {
        // LD DE,0x4722
        GBRT_COUNT_NATIVE(143);
        ctx->de = 0x4722;
        ctx->pc = 0x2618;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2618: L_2618: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFE8) : ctx->hram[0x68]);
        gb_tick(ctx, 1);
        ctx->pc = 0x261A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x261A: L_261A: {
        // CALL 0x1CE5
        GBRT_COUNT_NATIVE(143);
        gbrt_timed_call(ctx, 0x1CE5, 0x261D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[42] && gb_rom_bank_of(ctx, 0x1CE5) == 0x00) return func_1ce5(ctx);
        return;
    }
    case 0x261D: L_261D: {
        // CALL 0x1AD7
        GBRT_COUNT_NATIVE(143);
        gbrt_timed_call(ctx, 0x1AD7, 0x2620);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[72] && gb_rom_bank_of(ctx, 0x1AD7) == 0x00) return func_1ad7(ctx);
        return;
    }
    case 0x2620: L_2620: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(143);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x2622;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2622: L_2622: {
        // JR Z,5
        GBRT_COUNT_NATIVE(143);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2629, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[143] && gb_rom_bank_of(ctx, 0x2629) == 0x00) goto L_2629;
            return;
        }
        gbrt_timed_jump(ctx, 0x2624, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2624: L_2624: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFE8) : ctx->hram[0x68]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2626;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2626: L_2626: {
        // LD (0xDFCA),A
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFCA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFCA, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FCA] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2629;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2629: L_2629: {
        // LD A,B
        GBRT_COUNT_NATIVE(143);
        ctx->a = ctx->b;
        ctx->pc = 0x262A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x262A: L_262A: {
        // LDH (0xFFE8),A
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFE8, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFE8, v);
            ctx->hram[0x68] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x262C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x262C: L_262C: {
        // CALL 0x2AA5
        GBRT_COUNT_NATIVE(143);
        gbrt_timed_call(ctx, 0x2AA5, 0x262F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[110] && gb_rom_bank_of(ctx, 0x2AA5) == 0x00) goto L_2AA5;
        return;
    }
    case 0x262F: L_262F: {
        // JP 0x24D2
        GBRT_COUNT_NATIVE(143);
        gbrt_timed_jump(ctx, 0x24D2, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[143] && gb_rom_bank_of(ctx, 0x24D2) == 0x00) goto L_24D2;
        return;
    }
    case 0x2632: L_2632: {
        // CALL 0x2AB2
        GBRT_COUNT_NATIVE(143);
        gbrt_timed_call(ctx, 0x2AB2, 0x2635);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[111] && gb_rom_bank_of(ctx, 0x2AB2) == 0x00) goto L_2AB2;
        return;
    }
    case 0x2635: L_2635: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(143);
        ctx->a = 0x01;
        ctx->pc = 0x2637;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2637: L_2637: {
        // LD (0xC3DE),A
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC3DE, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC3DE, v);
            ctx->wram[0x03DE] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x263A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x263A: L_263A: {
        // LD A,(0xC2EE)
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC2EE) : ctx->wram[0x02EE]);
        gb_tick(ctx, 1);
        ctx->pc = 0x263D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x263D: L_263D: {
        // AND A
        GBRT_COUNT_NATIVE(143);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x263E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x263E: L_263E: {
        // JR Z,9
        GBRT_COUNT_NATIVE(143);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2649, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[143] && gb_rom_bank_of(ctx, 0x2649) == 0x00) goto L_2649;
            return;
        }
        gbrt_timed_jump(ctx, 0x2640, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2640: L_2640: {
        // CALL 0x00B0
        GBRT_COUNT_NATIVE(143);
        gbrt_timed_call(ctx, 0x00B0, 0x2643);
        return;
    }
    case 0x2643: L_2643: {
        // LD A,(0xDEF1)
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDEF1) : ctx->wram[(ctx->wram_bank << 12) | 0x0EF1]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2646;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2646: L_2646: {
        // LD (0xDF86),A
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF86, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF86, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F86] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2649;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2649: L_2649: {
        // LD A,(0xDF87)
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDF87) : ctx->wram[(ctx->wram_bank << 12) | 0x0F87]);
        gb_tick(ctx, 1);
        ctx->pc = 0x264C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x264C: L_264C: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(143);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x264E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x264E: L_264E: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(143);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2656, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[143] && gb_rom_bank_of(ctx, 0x2656) == 0x00) goto L_2656;
            return;
        }
        gbrt_timed_jump(ctx, 0x2650, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2650: L_2650: {
        // CALL 0x3EF6
        GBRT_COUNT_NATIVE(143);
        gbrt_timed_call(ctx, 0x3EF6, 0x2653);
        return;
    }
    case 0x2653: L_2653: {
        // JP 0x0A3A
        GBRT_COUNT_NATIVE(143);
        gbrt_timed_jump(ctx, 0x0A3A, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[78] && gb_rom_bank_of(ctx, 0x0A3A) == 0x00) goto L_0A3A;
        return;
    }
    case 0x2656: L_2656: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFE8) : ctx->hram[0x68]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2658;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2658: L_2658: {
        // LD (0xDFCA),A
        GBRT_COUNT_NATIVE(143);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFCA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFCA, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FCA] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x265B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x265B: L_265B: {
        // CALL 0x5F4C
        GBRT_COUNT_NATIVE(143);
        gbrt_timed_call(ctx, 0x5F4C, 0x265E);
        return;
    }
    case 0x265E: L_265E: {
        // JP 0x24D2
        GBRT_COUNT_NATIVE(143);
        gbrt_timed_jump(ctx, 0x24D2, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[143] && gb_rom_bank_of(ctx, 0x24D2) == 0x00) goto L_24D2;
        return;
    }
    case 0x2661: L_2661: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFE8) : ctx->hram[0x68]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2663;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2663: L_2663: {
        // CP 0x15
        GBRT_COUNT_NATIVE(107);
        gb_cp8(ctx, 0x15);
        ctx->pc = 0x2665;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2665: L_2665: {
        // JR NZ,22
        GBRT_COUNT_NATIVE(107);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x267D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[107] && gb_rom_bank_of(ctx, 0x267D) == 0x00) goto L_267D;
            return;
        }
        gbrt_timed_jump(ctx, 0x2667, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2667: L_2667: {
        // LD A,(0xDF67)
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDF67) : ctx->wram[(ctx->wram_bank << 12) | 0x0F67]);
        gb_tick(ctx, 1);
        ctx->pc = 0x266A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x266A: L_266A: {
        // AND A
        GBRT_COUNT_NATIVE(107);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x266B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x266B: L_266B: {
        // JR Z,16
        GBRT_COUNT_NATIVE(107);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x267D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[107] && gb_rom_bank_of(ctx, 0x267D) == 0x00) goto L_267D;
            return;
        }
        gbrt_timed_jump(ctx, 0x266D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x266D: L_266D: {
        // LDH A,(0xFF8C)
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8C) : ctx->hram[0x0C]);
        gb_tick(ctx, 1);
        ctx->pc = 0x266F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x266F: L_266F: {
        // AND A
        GBRT_COUNT_NATIVE(107);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x2670;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2670: L_2670: {
        // JR NZ,3
        GBRT_COUNT_NATIVE(107);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2675, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[107] && gb_rom_bank_of(ctx, 0x2675) == 0x00) goto L_2675;
            return;
        }
        gbrt_timed_jump(ctx, 0x2672, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2672: L_2672: {
        // CALL 0x14A1
        GBRT_COUNT_NATIVE(107);
        gbrt_timed_call(ctx, 0x14A1, 0x2675);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[13] && gb_rom_bank_of(ctx, 0x14A1) == 0x00) return func_14a1(ctx);
        return;
    }
    case 0x2675: L_2675: {
        // CALL 0x14A1
        GBRT_COUNT_NATIVE(107);
        gbrt_timed_call(ctx, 0x14A1, 0x2678);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[13] && gb_rom_bank_of(ctx, 0x14A1) == 0x00) return func_14a1(ctx);
        return;
    }
    case 0x2678: L_2678: {
        // XOR A
        GBRT_COUNT_NATIVE(107);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x2679;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2679: L_2679: {
        // LDH (0xFF8C),A
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8C, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8C, v);
            ctx->hram[0x0C] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x267B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x267B: L_267B: {
        // JR 3
        GBRT_COUNT_NATIVE(107);
        gbrt_timed_jump(ctx, 0x2680, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[107] && gb_rom_bank_of(ctx, 0x2680) == 0x00) goto L_2680;
        return;
    }
    case 0x267D: L_267D: {
        // CALL 0x14A1
        GBRT_COUNT_NATIVE(107);
        gbrt_timed_call(ctx, 0x14A1, 0x2680);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[13] && gb_rom_bank_of(ctx, 0x14A1) == 0x00) return func_14a1(ctx);
        return;
    }
    case 0x2680: L_2680: {
        // LD A,(0xC480)
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC480) : ctx->wram[0x0480]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2683;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2683: L_2683: {
        // LD L,A
        GBRT_COUNT_NATIVE(107);
        ctx->l = ctx->a;
        ctx->pc = 0x2684;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2684: L_2684: {
        // LD A,(0xC481)
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC481) : ctx->wram[0x0481]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2687;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2687: L_2687: {
        // LD H,A
        GBRT_COUNT_NATIVE(107);
        ctx->h = ctx->a;
        ctx->pc = 0x2688;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2688: L_2688: {
        // CALL 0x1496
        GBRT_COUNT_NATIVE(107);
        gbrt_timed_call(ctx, 0x1496, 0x268B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[21] && gb_rom_bank_of(ctx, 0x1496) == 0x00) return func_1496(ctx);
        return;
    }
    case 0x268B: L_268B: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(107);
        ctx->a = 0x01;
        ctx->pc = 0x268D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x268D: L_268D: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x268F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x268F: L_268F: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x2692;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x2692) != 0x00) return;
        [[fallthrough]];
    }
    case 0x2692: L_2692: {
        // CALL 0x478E
        GBRT_COUNT_NATIVE(107);
        gbrt_timed_call(ctx, 0x478E, 0x2695);
        return;
    }
    case 0x2695: L_2695: {
        // XOR A
        GBRT_COUNT_NATIVE(107);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x2696;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2696: L_2696: {
        // LD (0xDFBE),A
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFBE, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFBE, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FBE] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2699;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2699: L_2699: {
        // LD (0xDFBD),A
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFBD, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFBD, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FBD] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x269C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x269C: L_269C: {
        // LD (0xDFC0),A
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFC0, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFC0, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FC0] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x269F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x269F: L_269F: {
        // LD (0xDFBF),A
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFBF, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFBF, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FBF] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x26A2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x26A2: L_26A2: {
        // CALL 0x19E9
        GBRT_COUNT_NATIVE(107);
        gbrt_timed_call(ctx, 0x19E9, 0x26A5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[98] && gb_rom_bank_of(ctx, 0x19E9) == 0x00) goto L_19E9;
        return;
    }
    case 0x26A5: L_26A5: {
        // RST 08H
        GBRT_COUNT_NATIVE(107);
        gbrt_timed_rst(ctx, 0x0008, 0x26A6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155]) goto L_0008;
        return;
    }
    case 0x26AC: L_26AC: {
        // CALL 0x0B3B
        GBRT_COUNT_NATIVE(107);
        gbrt_timed_call(ctx, 0x0B3B, 0x26AF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[23] && gb_rom_bank_of(ctx, 0x0B3B) == 0x00) return func_0b3b(ctx);
        return;
    }
    case 0x26AF: L_26AF: {
        // CALL 0x778F
        GBRT_COUNT_NATIVE(107);
        gbrt_timed_call(ctx, 0x778F, 0x26B2);
        return;
    }
    case 0x26B2: L_26B2: {
        // CALL 0x7493
        GBRT_COUNT_NATIVE(107);
        gbrt_timed_call(ctx, 0x7493, 0x26B5);
        return;
    }
    case 0x26B5: L_26B5: {
        // CALL 0x2390
        GBRT_COUNT_NATIVE(107);
        gbrt_timed_call(ctx, 0x2390, 0x26B8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[0] && gb_rom_bank_of(ctx, 0x2390) == 0x00) return func_2390(ctx);
        return;
    }
    case 0x26B8: L_26B8: {
        // CALL 0x63DD
        GBRT_COUNT_NATIVE(107);
        gbrt_timed_call(ctx, 0x63DD, 0x26BB);
        return;
    }
    case 0x26BB: L_26BB: {
        // CALL 0x2A23
        GBRT_COUNT_NATIVE(107);
        gbrt_timed_call(ctx, 0x2A23, 0x26BE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[206] && gb_rom_bank_of(ctx, 0x2A23) == 0x00) return func_2a23(ctx);
        return;
    }
    case 0x26BE: L_26BE: {
        // CALL 0x1A93
        GBRT_COUNT_NATIVE(107);
        gbrt_timed_call(ctx, 0x1A93, 0x26C1);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[98] && gb_rom_bank_of(ctx, 0x1A93) == 0x00) goto L_1A93;
        return;
    }
    case 0x26C1: L_26C1: {
        // CALL 0x34FF
        GBRT_COUNT_NATIVE(107);
        gbrt_timed_call(ctx, 0x34FF, 0x26C4);
        return;
    }
    case 0x26C4: L_26C4: {
        // CALL 0x74EC
        GBRT_COUNT_NATIVE(107);
        gbrt_timed_call(ctx, 0x74EC, 0x26C7);
        return;
    }
    case 0x26C7: L_26C7: {
        // XOR A
        GBRT_COUNT_NATIVE(107);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x26C8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x26C8: L_26C8: {
        // LD (0xC3DC),A
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC3DC, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC3DC, v);
            ctx->wram[0x03DC] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x26CB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x26CB: L_26CB: {
        // LD HL,0xFFB0
        GBRT_COUNT_NATIVE(107);
        ctx->hl = 0xFFB0;
        ctx->pc = 0x26CE;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x26CE: L_26CE: {
        // LD (HL),0x00
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x00);
        gb_tick(ctx, 1);
        ctx->pc = 0x26D0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x26D0: L_26D0: {
        // INC HL
        GBRT_COUNT_NATIVE(107);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x26D1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x26D1: L_26D1: {
        // LD (HL),0xC0
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0xC0);
        gb_tick(ctx, 1);
        ctx->pc = 0x26D3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x26D3: L_26D3: {
        // LD A,(0xDFA7)
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDFA7) : ctx->wram[(ctx->wram_bank << 12) | 0x0FA7]);
        gb_tick(ctx, 1);
        ctx->pc = 0x26D6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x26D6: L_26D6: {
        // CP 0x02
        GBRT_COUNT_NATIVE(107);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x26D8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x26D8: L_26D8: {
        // JP Z,0x26DE
        GBRT_COUNT_NATIVE(107);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x26DE, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[107] && gb_rom_bank_of(ctx, 0x26DE) == 0x00) goto L_26DE;
            return;
        }
        gbrt_timed_jump(ctx, 0x26DB, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x26DB: L_26DB: {
        // CALL 0x27C5
        GBRT_COUNT_NATIVE(107);
        gbrt_timed_call(ctx, 0x27C5, 0x26DE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[2] && gb_rom_bank_of(ctx, 0x27C5) == 0x00) return func_27c5(ctx);
        return;
    }
    case 0x26DE: L_26DE: {
        // CALL 0x23D7
        GBRT_COUNT_NATIVE(107);
        gbrt_timed_call(ctx, 0x23D7, 0x26E1);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1] && gb_rom_bank_of(ctx, 0x23D7) == 0x00) return func_23d7(ctx);
        return;
    }
    case 0x26E1: L_26E1: {
        // XOR A
        GBRT_COUNT_NATIVE(107);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x26E2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x26E2: L_26E2: {
        // LD (0xDFB5),A
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFB5, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFB5, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FB5] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x26E5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x26E5: L_26E5: {
        // LD A,(0xC2EA)
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC2EA) : ctx->wram[0x02EA]);
        gb_tick(ctx, 1);
        ctx->pc = 0x26E8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x26E8: L_26E8: {
        // RES 7,A
        GBRT_COUNT_NATIVE(107);
        ctx->a &= static_cast<u8>(~0x80);
        ctx->pc = 0x26EA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x26EA: L_26EA: {
        // LD (0xC2EA),A
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2EA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2EA, v);
            ctx->wram[0x02EA] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x26ED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x26ED: L_26ED: {
        // CALL 0x1C2F
        GBRT_COUNT_NATIVE(107);
        gbrt_timed_call(ctx, 0x1C2F, 0x26F0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[41] && gb_rom_bank_of(ctx, 0x1C2F) == 0x00) return func_1c2f(ctx);
        return;
    }
    case 0x26F0: L_26F0: {
        // XOR A
        GBRT_COUNT_NATIVE(107);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x26F1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x26F1: L_26F1: {
        // LD HL,0xC2C0
        GBRT_COUNT_NATIVE(107);
        ctx->hl = 0xC2C0;
        ctx->pc = 0x26F4;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x26F4: L_26F4: {
        // LD BC,0x0010
        GBRT_COUNT_NATIVE(107);
        ctx->bc = 0x0010;
        ctx->pc = 0x26F7;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x26F7: L_26F7: {
        // XOR A
        GBRT_COUNT_NATIVE(107);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x26F8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x26F8: L_26F8: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(107);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x26F9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x26F9: L_26F9: {
        // DEC BC
        GBRT_COUNT_NATIVE(107);
        gbrt_timed_dec16(ctx, &ctx->bc);
        ctx->pc = 0x26FA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x26FA: L_26FA: {
        // LD A,B
        GBRT_COUNT_NATIVE(107);
        ctx->a = ctx->b;
        ctx->pc = 0x26FB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x26FB: L_26FB: {
        // OR C
        GBRT_COUNT_NATIVE(107);
        gb_or8(ctx, ctx->c);
        ctx->pc = 0x26FC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x26FC: L_26FC: {
        // JR NZ,-7
        GBRT_COUNT_NATIVE(107);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x26F7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[107] && gb_rom_bank_of(ctx, 0x26F7) == 0x00) goto L_26F7;
            return;
        }
        gbrt_timed_jump(ctx, 0x26FE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x26FE: L_26FE: {
        // LD A,(0xDFBC)
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDFBC) : ctx->wram[(ctx->wram_bank << 12) | 0x0FBC]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2701;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2701: L_2701: {
        // CP 0xC8
        GBRT_COUNT_NATIVE(107);
        gb_cp8(ctx, 0xC8);
        ctx->pc = 0x2703;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2703: L_2703: {
        // JR NZ,3
        GBRT_COUNT_NATIVE(107);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2708, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[107] && gb_rom_bank_of(ctx, 0x2708) == 0x00) goto L_2708;
            return;
        }
        gbrt_timed_jump(ctx, 0x2705, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2705: L_2705: {
        // JP 0x272E
        GBRT_COUNT_NATIVE(107);
        gbrt_timed_jump(ctx, 0x272E, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[107] && gb_rom_bank_of(ctx, 0x272E) == 0x00) goto L_272E;
        return;
    }
    case 0x2708: L_2708: {
        // LDH A,(0xFFB0)
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFB0) : ctx->hram[0x30]);
        gb_tick(ctx, 1);
        ctx->pc = 0x270A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x270A: L_270A: {
        // LD L,A
        GBRT_COUNT_NATIVE(107);
        ctx->l = ctx->a;
        ctx->pc = 0x270B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x270B: L_270B: {
        // LDH A,(0xFFB1)
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFB1) : ctx->hram[0x31]);
        gb_tick(ctx, 1);
        ctx->pc = 0x270D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x270D: L_270D: {
        // LD H,A
        GBRT_COUNT_NATIVE(107);
        ctx->h = ctx->a;
        ctx->pc = 0x270E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x270E: L_270E: {
        // PUSH HL
        GBRT_COUNT_NATIVE(107);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x270F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x270F: L_270F: {
        // LD A,(0xDFBC)
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDFBC) : ctx->wram[(ctx->wram_bank << 12) | 0x0FBC]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2712;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2712: L_2712: {
        // LD (0xDFBA),A
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFBA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFBA, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FBA] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2715;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2715: L_2715: {
        // XOR A
        GBRT_COUNT_NATIVE(107);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x2716;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2716: L_2716: {
        // LD (0xDFBB),A
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFBB, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFBB, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FBB] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2719;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2719: L_2719: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(107);
        ctx->a = 0x01;
        ctx->pc = 0x271B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x271B: L_271B: {
        // LD (0xC489),A
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC489, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC489, v);
            ctx->wram[0x0489] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x271E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x271E: L_271E: {
        // LD A,0x08
        GBRT_COUNT_NATIVE(107);
        ctx->a = 0x08;
        ctx->pc = 0x2720;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2720: L_2720: {
        // CALL 0x31CF
        GBRT_COUNT_NATIVE(107);
        gbrt_timed_call(ctx, 0x31CF, 0x2723);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[191] && gb_rom_bank_of(ctx, 0x31CF) == 0x00) return func_31cf(ctx);
        return;
    }
    case 0x2723: L_2723: {
        // XOR A
        GBRT_COUNT_NATIVE(107);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x2724;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2724: L_2724: {
        // LD (0xC489),A
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC489, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC489, v);
            ctx->wram[0x0489] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2727;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2727: L_2727: {
        // POP HL
        GBRT_COUNT_NATIVE(107);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x2728;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2728: L_2728: {
        // LD A,L
        GBRT_COUNT_NATIVE(107);
        ctx->a = ctx->l;
        ctx->pc = 0x2729;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2729: L_2729: {
        // LDH (0xFFB0),A
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFB0, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFB0, v);
            ctx->hram[0x30] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x272B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x272B: L_272B: {
        // LD A,H
        GBRT_COUNT_NATIVE(107);
        ctx->a = ctx->h;
        ctx->pc = 0x272C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x272C: L_272C: {
        // LDH (0xFFB1),A
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFB1, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFB1, v);
            ctx->hram[0x31] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x272E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x272E: L_272E: {
        // CALL 0x5F60
        GBRT_COUNT_NATIVE(107);
        gbrt_timed_call(ctx, 0x5F60, 0x2731);
        return;
    }
    case 0x2731: L_2731: {
        // LDH A,(0xFFB0)
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFB0) : ctx->hram[0x30]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2733;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2733: L_2733: {
        // LD L,A
        GBRT_COUNT_NATIVE(107);
        ctx->l = ctx->a;
        ctx->pc = 0x2734;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2734: L_2734: {
        // LDH A,(0xFFB1)
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFB1) : ctx->hram[0x31]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2736;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2736: L_2736: {
        // LD H,A
        GBRT_COUNT_NATIVE(107);
        ctx->h = ctx->a;
        ctx->pc = 0x2737;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2737: L_2737: {
        // PUSH HL
        GBRT_COUNT_NATIVE(107);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x2738;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2738: L_2738: {
        // LD A,(0xDFBC)
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDFBC) : ctx->wram[(ctx->wram_bank << 12) | 0x0FBC]);
        gb_tick(ctx, 1);
        ctx->pc = 0x273B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x273B: L_273B: {
        // LD (0xDFBB),A
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFBB, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFBB, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FBB] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x273E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x273E: L_273E: {
        // XOR A
        GBRT_COUNT_NATIVE(107);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x273F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x273F: L_273F: {
        // LD (0xDFBA),A
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFBA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFBA, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FBA] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2742;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2742: L_2742: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(107);
        ctx->a = 0x01;
        ctx->pc = 0x2744;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2744: L_2744: {
        // LD (0xC489),A
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC489, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC489, v);
            ctx->wram[0x0489] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2747;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2747: L_2747: {
        // LD A,0x08
        GBRT_COUNT_NATIVE(107);
        ctx->a = 0x08;
        ctx->pc = 0x2749;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2749: L_2749: {
        // CALL 0x31CF
        GBRT_COUNT_NATIVE(107);
        gbrt_timed_call(ctx, 0x31CF, 0x274C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[191] && gb_rom_bank_of(ctx, 0x31CF) == 0x00) return func_31cf(ctx);
        return;
    }
    case 0x274C: L_274C: {
        // XOR A
        GBRT_COUNT_NATIVE(107);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x274D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x274D: L_274D: {
        // LD (0xC489),A
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC489, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC489, v);
            ctx->wram[0x0489] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2750;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2750: L_2750: {
        // POP HL
        GBRT_COUNT_NATIVE(107);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x2751;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2751: L_2751: {
        // LD A,L
        GBRT_COUNT_NATIVE(107);
        ctx->a = ctx->l;
        ctx->pc = 0x2752;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2752: L_2752: {
        // LDH (0xFFB0),A
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFB0, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFB0, v);
            ctx->hram[0x30] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2754;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2754: L_2754: {
        // LD A,H
        GBRT_COUNT_NATIVE(107);
        ctx->a = ctx->h;
        ctx->pc = 0x2755;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2755: L_2755: {
        // LDH (0xFFB1),A
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFB1, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFB1, v);
            ctx->hram[0x31] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2757;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2757: L_2757: {
        // LD A,(0xDFA7)
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDFA7) : ctx->wram[(ctx->wram_bank << 12) | 0x0FA7]);
        gb_tick(ctx, 1);
        ctx->pc = 0x275A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x275A: L_275A: {
        // CP 0x02
        GBRT_COUNT_NATIVE(107);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x275C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x275C: L_275C: {
        // JR NZ,3
        GBRT_COUNT_NATIVE(107);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2761, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[107] && gb_rom_bank_of(ctx, 0x2761) == 0x00) goto L_2761;
            return;
        }
        gbrt_timed_jump(ctx, 0x275E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x275E: L_275E: {
        // CALL 0x27C5
        GBRT_COUNT_NATIVE(107);
        gbrt_timed_call(ctx, 0x27C5, 0x2761);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[2] && gb_rom_bank_of(ctx, 0x27C5) == 0x00) return func_27c5(ctx);
        return;
    }
    case 0x2761: L_2761: {
        // LD A,(0xDFB5)
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDFB5) : ctx->wram[(ctx->wram_bank << 12) | 0x0FB5]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2764;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2764: L_2764: {
        // AND A
        GBRT_COUNT_NATIVE(107);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x2765;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2765: L_2765: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(107);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x276B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[107] && gb_rom_bank_of(ctx, 0x276B) == 0x00) goto L_276B;
            return;
        }
        gbrt_timed_jump(ctx, 0x2767, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2767: L_2767: {
        // XOR A
        GBRT_COUNT_NATIVE(107);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x2768;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2768: L_2768: {
        // LD (0xDFB6),A
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFB6, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFB6, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FB6] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x276B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x276B: L_276B: {
        // LD A,(0xC2EA)
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC2EA) : ctx->wram[0x02EA]);
        gb_tick(ctx, 1);
        ctx->pc = 0x276E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x276E: L_276E: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(107);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x2770;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2770: L_2770: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(107);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2776, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[107] && gb_rom_bank_of(ctx, 0x2776) == 0x00) goto L_2776;
            return;
        }
        gbrt_timed_jump(ctx, 0x2772, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2772: L_2772: {
        // XOR A
        GBRT_COUNT_NATIVE(107);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x2773;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2773: L_2773: {
        // LD (0xC2EA),A
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2EA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2EA, v);
            ctx->wram[0x02EA] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2776;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2776: L_2776: {
        // RST 08H
        GBRT_COUNT_NATIVE(107);
        gbrt_timed_rst(ctx, 0x0008, 0x2777);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155]) goto L_0008;
        return;
    }
    case 0x277A: L_277A: {
        // CALL 0x285C
        GBRT_COUNT_NATIVE(107);
        gbrt_timed_call(ctx, 0x285C, 0x277D);
        return;
    }
    case 0x277D: L_277D: {
        // CALL 0x1548
        GBRT_COUNT_NATIVE(107);
        gbrt_timed_call(ctx, 0x1548, 0x2780);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[101] && gb_rom_bank_of(ctx, 0x1548) == 0x00) goto L_1548;
        return;
    }
    case 0x2780: L_2780: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2782;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2782: L_2782: {
        // PUSH AF
        GBRT_COUNT_NATIVE(107);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x2783;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2783: L_2783: {
        // LD A,(0xC4A8)
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC4A8) : ctx->wram[0x04A8]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2786;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2786: L_2786: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2788;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2788: L_2788: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x278B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x278B) != 0x00) return;
        [[fallthrough]];
    }
    case 0x278B: L_278B: {
        // LD A,(0xC49D)
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC49D) : ctx->wram[0x049D]);
        gb_tick(ctx, 1);
        ctx->pc = 0x278E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x278E: L_278E: {
        // LD L,A
        GBRT_COUNT_NATIVE(107);
        ctx->l = ctx->a;
        ctx->pc = 0x278F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x278F: L_278F: {
        // LD A,(0xC49E)
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC49E) : ctx->wram[0x049E]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2792;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2792: L_2792: {
        // LD H,A
        GBRT_COUNT_NATIVE(107);
        ctx->h = ctx->a;
        ctx->pc = 0x2793;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2793: L_2793: {
        // LD DE,0xDD42
        GBRT_COUNT_NATIVE(107);
        ctx->de = 0xDD42;
        ctx->pc = 0x2796;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2796: L_2796: {
        // CALL 0x2071
        GBRT_COUNT_NATIVE(107);
        gbrt_timed_call(ctx, 0x2071, 0x2799);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[129] && gb_rom_bank_of(ctx, 0x2071) == 0x00) goto L_2071;
        return;
    }
    case 0x2799: L_2799: {
        // POP AF
        GBRT_COUNT_NATIVE(107);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x279A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x279A: L_279A: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x279C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x279C: L_279C: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x279F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x279F) != 0x00) return;
        [[fallthrough]];
    }
    case 0x279F: L_279F: {
        // CALL 0x245F
        GBRT_COUNT_NATIVE(107);
        gbrt_timed_call(ctx, 0x245F, 0x27A2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[108] && gb_rom_bank_of(ctx, 0x245F) == 0x00) goto L_245F;
        return;
    }
    case 0x27A2: L_27A2: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFDD) : ctx->hram[0x5D]);
        gb_tick(ctx, 1);
        ctx->pc = 0x27A4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x27A4: L_27A4: {
        // INC A
        GBRT_COUNT_NATIVE(107);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x27A5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x27A5: L_27A5: {
        // LDH (0xFFDD),A
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFDD, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFDD, v);
            ctx->hram[0x5D] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x27A7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x27A7: L_27A7: {
        // CALL 0x6391
        GBRT_COUNT_NATIVE(107);
        gbrt_timed_call(ctx, 0x6391, 0x27AA);
        return;
    }
    case 0x27AA: L_27AA: {
        // CALL 0x2998
        GBRT_COUNT_NATIVE(107);
        gbrt_timed_call(ctx, 0x2998, 0x27AD);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[198] && gb_rom_bank_of(ctx, 0x2998) == 0x00) return func_2998(ctx);
        return;
    }
    case 0x27AD: L_27AD: {
        // CALL 0x2A19
        GBRT_COUNT_NATIVE(107);
        gbrt_timed_call(ctx, 0x2A19, 0x27B0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[199] && gb_rom_bank_of(ctx, 0x2A19) == 0x00) return func_2a19(ctx);
        return;
    }
    case 0x27B0: L_27B0: {
        // CALL 0x1AB5
        GBRT_COUNT_NATIVE(107);
        gbrt_timed_call(ctx, 0x1AB5, 0x27B3);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[98] && gb_rom_bank_of(ctx, 0x1AB5) == 0x00) goto L_1AB5;
        return;
    }
    case 0x27B3: L_27B3: {
        // LD A,(0xC0A2)
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC0A2) : ctx->wram[0x00A2]);
        gb_tick(ctx, 1);
        ctx->pc = 0x27B6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x27B6: L_27B6: {
        // LD (0xC0A0),A
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC0A0, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC0A0, v);
            ctx->wram[0x00A0] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x27B9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x27B9: L_27B9: {
        // LD A,(0xC0A4)
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC0A4) : ctx->wram[0x00A4]);
        gb_tick(ctx, 1);
        ctx->pc = 0x27BC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x27BC: L_27BC: {
        // LD (0xC0A1),A
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC0A1, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC0A1, v);
            ctx->wram[0x00A1] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x27BF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x27BF: L_27BF: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(107);
        ctx->a = 0x01;
        ctx->pc = 0x27C1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x27C1: L_27C1: {
        // LD (0xDC94),A
        GBRT_COUNT_NATIVE(107);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC94, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC94, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C94] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x27C4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x27C4: L_27C4: {
        // RET
        GBRT_COUNT_NATIVE(107);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x27DB: L_27DB: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(109);
        ctx->a = 0x01;
        ctx->pc = 0x27DD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x27DD: L_27DD: {
        // LD (0xC2D7),A
        GBRT_COUNT_NATIVE(109);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2D7, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2D7, v);
            ctx->wram[0x02D7] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x27E0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x27E0: L_27E0: {
        // LD HL,0xDD42
        GBRT_COUNT_NATIVE(109);
        ctx->hl = 0xDD42;
        ctx->pc = 0x27E3;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x27E3: L_27E3: {
        // LD A,0xFD
        GBRT_COUNT_NATIVE(109);
        ctx->a = 0xFD;
        ctx->pc = 0x27E5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x27E5: L_27E5: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(109);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x27E6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x27E6: L_27E6: {
        // LD DE,0xDD43
        GBRT_COUNT_NATIVE(109);
        ctx->de = 0xDD43;
        ctx->pc = 0x27E9;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x27E9: L_27E9: {
        // LD BC,0x007F
        GBRT_COUNT_NATIVE(109);
        ctx->bc = 0x007F;
        ctx->pc = 0x27EC;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x27EC: L_27EC: {
        // RST 00H
        GBRT_COUNT_NATIVE(109);
        gbrt_timed_rst(ctx, 0x0000, 0x27ED);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[167]) return rst_00(ctx);
        return;
    }
    case 0x27ED: L_27ED: {
        // LD HL,0xC400
        GBRT_COUNT_NATIVE(109);
        ctx->hl = 0xC400;
        ctx->pc = 0x27F0;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x27F0: L_27F0: {
        // XOR A
        GBRT_COUNT_NATIVE(109);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x27F1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x27F1: L_27F1: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(109);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x27F2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x27F2: L_27F2: {
        // LD DE,0xC401
        GBRT_COUNT_NATIVE(109);
        ctx->de = 0xC401;
        ctx->pc = 0x27F5;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x27F5: L_27F5: {
        // LD BC,0x007F
        GBRT_COUNT_NATIVE(109);
        ctx->bc = 0x007F;
        ctx->pc = 0x27F8;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x27F8: L_27F8: {
        // RST 00H
        GBRT_COUNT_NATIVE(109);
        gbrt_timed_rst(ctx, 0x0000, 0x27F9);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[167]) return rst_00(ctx);
        return;
    }
    case 0x27F9: L_27F9: {
        // CALL 0x1CB5
        GBRT_COUNT_NATIVE(109);
        gbrt_timed_call(ctx, 0x1CB5, 0x27FC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[31] && gb_rom_bank_of(ctx, 0x1CB5) == 0x00) return func_1cb5(ctx);
        return;
    }
    case 0x27FC: L_27FC: {
        // PUSH BC
        GBRT_COUNT_NATIVE(109);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x27FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x27FD: L_27FD: {
        // CALL 0x2B75
        GBRT_COUNT_NATIVE(109);
        gbrt_timed_call(ctx, 0x2B75, 0x2800);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[170] && gb_rom_bank_of(ctx, 0x2B75) == 0x00) return func_2b75(ctx);
        return;
    }
    case 0x2800: L_2800: {
        // LD A,(0xC49B)
        GBRT_COUNT_NATIVE(109);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC49B) : ctx->wram[0x049B]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2803;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2803: L_2803: {
        // LD L,A
        GBRT_COUNT_NATIVE(109);
        ctx->l = ctx->a;
        ctx->pc = 0x2804;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2804: L_2804: {
        // LD A,(0xC49C)
        GBRT_COUNT_NATIVE(109);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC49C) : ctx->wram[0x049C]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2807;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2807: L_2807: {
        // LD H,A
        GBRT_COUNT_NATIVE(109);
        ctx->h = ctx->a;
        ctx->pc = 0x2808;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2808: L_2808: {
        // CALL 0x225E
        GBRT_COUNT_NATIVE(109);
        gbrt_timed_call(ctx, 0x225E, 0x280B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[103] && gb_rom_bank_of(ctx, 0x225E) == 0x00) goto L_225E;
        return;
    }
    case 0x280B: L_280B: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(109);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFAA) : ctx->hram[0x2A]);
        gb_tick(ctx, 1);
        ctx->pc = 0x280D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x280D: L_280D: {
        // LD (0xDF4A),A
        GBRT_COUNT_NATIVE(109);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF4A, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF4A, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F4A] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2810;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2810: L_2810: {
        // LD L,A
        GBRT_COUNT_NATIVE(109);
        ctx->l = ctx->a;
        ctx->pc = 0x2811;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2811: L_2811: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(109);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFAB) : ctx->hram[0x2B]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2813;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2813: L_2813: {
        // LD (0xDF4B),A
        GBRT_COUNT_NATIVE(109);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF4B, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF4B, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F4B] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2816;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2816: L_2816: {
        // SUB 0x80
        GBRT_COUNT_NATIVE(109);
        gb_sub8(ctx, 0x80);
        ctx->pc = 0x2818;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2818: L_2818: {
        // LD H,A
        GBRT_COUNT_NATIVE(109);
        ctx->h = ctx->a;
        ctx->pc = 0x2819;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2819: L_2819: {
        // CALL 0x14C2
        GBRT_COUNT_NATIVE(109);
        gbrt_timed_call(ctx, 0x14C2, 0x281C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[9] && gb_rom_bank_of(ctx, 0x14C2) == 0x00) return func_14c2(ctx);
        return;
    }
    case 0x281C: L_281C: {
        // LD A,L
        GBRT_COUNT_NATIVE(109);
        ctx->a = ctx->l;
        ctx->pc = 0x281D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x281D: L_281D: {
        // LD (0xDF4C),A
        GBRT_COUNT_NATIVE(109);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF4C, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF4C, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F4C] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2820;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2820: L_2820: {
        // POP BC
        GBRT_COUNT_NATIVE(109);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x2821;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2821: L_2821: {
        // CALL 0x0B39
        GBRT_COUNT_NATIVE(109);
        gbrt_timed_call(ctx, 0x0B39, 0x2824);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[26] && gb_rom_bank_of(ctx, 0x0B39) == 0x00) return func_0b39(ctx);
        return;
    }
    case 0x2824: L_2824: {
        // CALL 0x19E9
        GBRT_COUNT_NATIVE(109);
        gbrt_timed_call(ctx, 0x19E9, 0x2827);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[98] && gb_rom_bank_of(ctx, 0x19E9) == 0x00) goto L_19E9;
        return;
    }
    case 0x2827: L_2827: {
        // CALL 0x1AA4
        GBRT_COUNT_NATIVE(109);
        gbrt_timed_call(ctx, 0x1AA4, 0x282A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[98] && gb_rom_bank_of(ctx, 0x1AA4) == 0x00) goto L_1AA4;
        return;
    }
    case 0x282A: L_282A: {
        // CALL 0x155C
        GBRT_COUNT_NATIVE(109);
        gbrt_timed_call(ctx, 0x155C, 0x282D);
        return;
    }
    case 0x282D: L_282D: {
        // LD HL,0x8000
        GBRT_COUNT_NATIVE(109);
        ctx->hl = 0x8000;
        ctx->pc = 0x2830;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2830: L_2830: {
        // XOR A
        GBRT_COUNT_NATIVE(109);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x2831;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2831: L_2831: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(109);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x2832;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2832: L_2832: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(109);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x2833;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2833: L_2833: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(109);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x2834;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2834: L_2834: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(109);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x2835;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2835: L_2835: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(109);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x2836;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2836: L_2836: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(109);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x2837;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2837: L_2837: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(109);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x2838;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2838: L_2838: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(109);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x2839;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2839: L_2839: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(109);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x283A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x283A: L_283A: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(109);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x283B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x283B: L_283B: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(109);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x283C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x283C: L_283C: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(109);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x283D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x283D: L_283D: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(109);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x283E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x283E: L_283E: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(109);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x283F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x283F: L_283F: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(109);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x2840;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2840: L_2840: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(109);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x2841;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2841: L_2841: {
        // RST 08H
        GBRT_COUNT_NATIVE(109);
        gbrt_timed_rst(ctx, 0x0008, 0x2842);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155]) goto L_0008;
        return;
    }
    case 0x2845: L_2845: {
        // LD A,0x61
        GBRT_COUNT_NATIVE(109);
        ctx->a = 0x61;
        ctx->pc = 0x2847;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2847: L_2847: {
        // LD (0xC4AE),A
        GBRT_COUNT_NATIVE(109);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC4AE, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC4AE, v);
            ctx->wram[0x04AE] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x284A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x284A: L_284A: {
        // LD A,0x26
        GBRT_COUNT_NATIVE(109);
        ctx->a = 0x26;
        ctx->pc = 0x284C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x284C: L_284C: {
        // LD (0xC4AF),A
        GBRT_COUNT_NATIVE(109);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC4AF, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC4AF, v);
            ctx->wram[0x04AF] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x284F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x284F: L_284F: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(109);
        ctx->a = 0x01;
        ctx->pc = 0x2851;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2851: L_2851: {
        // LD (0xC4B0),A
        GBRT_COUNT_NATIVE(109);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC4B0, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC4B0, v);
            ctx->wram[0x04B0] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2854;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2854: L_2854: {
        // CALL 0x18F2
        GBRT_COUNT_NATIVE(109);
        gbrt_timed_call(ctx, 0x18F2, 0x2857);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[149] && gb_rom_bank_of(ctx, 0x18F2) == 0x00) goto L_18F2;
        return;
    }
    case 0x2857: L_2857: {
        // CALL 0x1481
        GBRT_COUNT_NATIVE(109);
        gbrt_timed_call(ctx, 0x1481, 0x285A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[84] && gb_rom_bank_of(ctx, 0x1481) == 0x00) goto L_1481;
        return;
    }
    case 0x285A: L_285A: {
        // RET
        GBRT_COUNT_NATIVE(109);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x2AA5: L_2AA5: {
        // RST 08H
        GBRT_COUNT_NATIVE(110);
        gbrt_timed_rst(ctx, 0x0008, 0x2AA6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155]) goto L_0008;
        return;
    }
    case 0x2AA9: L_2AA9: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(110);
        ctx->a = 0x00;
        ctx->pc = 0x2AAB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2AAB: L_2AAB: {
        // LD (0xC2D7),A
        GBRT_COUNT_NATIVE(110);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2D7, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2D7, v);
            ctx->wram[0x02D7] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2AAE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2AAE: L_2AAE: {
        // CALL 0x0ACC
        GBRT_COUNT_NATIVE(110);
        gbrt_timed_call(ctx, 0x0ACC, 0x2AB1);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[80] && gb_rom_bank_of(ctx, 0x0ACC) == 0x00) goto L_0ACC;
        return;
    }
    case 0x2AB1: L_2AB1: {
        // RET
        GBRT_COUNT_NATIVE(110);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x2AB2: L_2AB2: {
        // RST 08H
        GBRT_COUNT_NATIVE(111);
        gbrt_timed_rst(ctx, 0x0008, 0x2AB3);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155]) goto L_0008;
        return;
    }
    case 0x2AB6: L_2AB6: {
        // LD A,(0xC2FF)
        GBRT_COUNT_NATIVE(111);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC2FF) : ctx->wram[0x02FF]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2AB9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2AB9: L_2AB9: {
        // CP 0x02
        GBRT_COUNT_NATIVE(111);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x2ABB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2ABB: L_2ABB: {
        // JR NC,7
        GBRT_COUNT_NATIVE(111);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x2AC4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[111] && gb_rom_bank_of(ctx, 0x2AC4) == 0x00) goto L_2AC4;
            return;
        }
        gbrt_timed_jump(ctx, 0x2ABD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2ABD: L_2ABD: {
        // LD A,(0xDF87)
        GBRT_COUNT_NATIVE(111);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDF87) : ctx->wram[(ctx->wram_bank << 12) | 0x0F87]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2AC0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2AC0: L_2AC0: {
        // DEC A
        GBRT_COUNT_NATIVE(111);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x2AC1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2AC1: L_2AC1: {
        // LD (0xDF87),A
        GBRT_COUNT_NATIVE(111);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF87, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF87, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F87] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2AC4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2AC4: L_2AC4: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(111);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFE8) : ctx->hram[0x68]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2AC6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2AC6: L_2AC6: {
        // CP 0x06
        GBRT_COUNT_NATIVE(111);
        gb_cp8(ctx, 0x06);
        ctx->pc = 0x2AC8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2AC8: L_2AC8: {
        // JR Z,68
        GBRT_COUNT_NATIVE(111);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2B0E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[111] && gb_rom_bank_of(ctx, 0x2B0E) == 0x00) goto L_2B0E;
            return;
        }
        gbrt_timed_jump(ctx, 0x2ACA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2ACA: L_2ACA: {
        // CP 0x07
        GBRT_COUNT_NATIVE(111);
        gb_cp8(ctx, 0x07);
        ctx->pc = 0x2ACC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2ACC: L_2ACC: {
        // JR Z,64
        GBRT_COUNT_NATIVE(111);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2B0E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[111] && gb_rom_bank_of(ctx, 0x2B0E) == 0x00) goto L_2B0E;
            return;
        }
        gbrt_timed_jump(ctx, 0x2ACE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2ACE: L_2ACE: {
        // CP 0x08
        GBRT_COUNT_NATIVE(111);
        gb_cp8(ctx, 0x08);
        ctx->pc = 0x2AD0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2AD0: L_2AD0: {
        // JR Z,60
        GBRT_COUNT_NATIVE(111);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2B0E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[111] && gb_rom_bank_of(ctx, 0x2B0E) == 0x00) goto L_2B0E;
            return;
        }
        gbrt_timed_jump(ctx, 0x2AD2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2AD2: L_2AD2: {
        // CP 0x09
        GBRT_COUNT_NATIVE(111);
        gb_cp8(ctx, 0x09);
        ctx->pc = 0x2AD4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2AD4: L_2AD4: {
        // JR Z,56
        GBRT_COUNT_NATIVE(111);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2B0E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[111] && gb_rom_bank_of(ctx, 0x2B0E) == 0x00) goto L_2B0E;
            return;
        }
        gbrt_timed_jump(ctx, 0x2AD6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2AD6: L_2AD6: {
        // CP 0x19
        GBRT_COUNT_NATIVE(111);
        gb_cp8(ctx, 0x19);
        ctx->pc = 0x2AD8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2AD8: L_2AD8: {
        // JR Z,66
        GBRT_COUNT_NATIVE(111);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2B1C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[111] && gb_rom_bank_of(ctx, 0x2B1C) == 0x00) goto L_2B1C;
            return;
        }
        gbrt_timed_jump(ctx, 0x2ADA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2ADA: L_2ADA: {
        // CP 0x1A
        GBRT_COUNT_NATIVE(111);
        gb_cp8(ctx, 0x1A);
        ctx->pc = 0x2ADC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2ADC: L_2ADC: {
        // JR Z,62
        GBRT_COUNT_NATIVE(111);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2B1C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[111] && gb_rom_bank_of(ctx, 0x2B1C) == 0x00) goto L_2B1C;
            return;
        }
        gbrt_timed_jump(ctx, 0x2ADE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2ADE: L_2ADE: {
        // CP 0x1B
        GBRT_COUNT_NATIVE(111);
        gb_cp8(ctx, 0x1B);
        ctx->pc = 0x2AE0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2AE0: L_2AE0: {
        // JR Z,58
        GBRT_COUNT_NATIVE(111);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2B1C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[111] && gb_rom_bank_of(ctx, 0x2B1C) == 0x00) goto L_2B1C;
            return;
        }
        gbrt_timed_jump(ctx, 0x2AE2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2AE2: L_2AE2: {
        // CP 0x1C
        GBRT_COUNT_NATIVE(111);
        gb_cp8(ctx, 0x1C);
        ctx->pc = 0x2AE4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2AE4: L_2AE4: {
        // JR Z,54
        GBRT_COUNT_NATIVE(111);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2B1C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[111] && gb_rom_bank_of(ctx, 0x2B1C) == 0x00) goto L_2B1C;
            return;
        }
        gbrt_timed_jump(ctx, 0x2AE6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2AE6: L_2AE6: {
        // CP 0x00
        GBRT_COUNT_NATIVE(111);
        gb_cp8(ctx, 0x00);
        ctx->pc = 0x2AE8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2AE8: L_2AE8: {
        // JR C,4
        GBRT_COUNT_NATIVE(111);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x2AEE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[111] && gb_rom_bank_of(ctx, 0x2AEE) == 0x00) goto L_2AEE;
            return;
        }
        gbrt_timed_jump(ctx, 0x2AEA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2AEA: L_2AEA: {
        // CP 0x06
        GBRT_COUNT_NATIVE(111);
        gb_cp8(ctx, 0x06);
        ctx->pc = 0x2AEC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2AEC: L_2AEC: {
        // JR C,60
        GBRT_COUNT_NATIVE(111);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x2B2A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[111] && gb_rom_bank_of(ctx, 0x2B2A) == 0x00) goto L_2B2A;
            return;
        }
        gbrt_timed_jump(ctx, 0x2AEE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2AEE: L_2AEE: {
        // CP 0x0E
        GBRT_COUNT_NATIVE(111);
        gb_cp8(ctx, 0x0E);
        ctx->pc = 0x2AF0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2AF0: L_2AF0: {
        // JR Z,70
        GBRT_COUNT_NATIVE(111);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2B38, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[111] && gb_rom_bank_of(ctx, 0x2B38) == 0x00) goto L_2B38;
            return;
        }
        gbrt_timed_jump(ctx, 0x2AF2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2AF2: L_2AF2: {
        // CP 0x0F
        GBRT_COUNT_NATIVE(111);
        gb_cp8(ctx, 0x0F);
        ctx->pc = 0x2AF4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2AF4: L_2AF4: {
        // JR Z,66
        GBRT_COUNT_NATIVE(111);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2B38, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[111] && gb_rom_bank_of(ctx, 0x2B38) == 0x00) goto L_2B38;
            return;
        }
        gbrt_timed_jump(ctx, 0x2AF6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2AF6: L_2AF6: {
        // CP 0x10
        GBRT_COUNT_NATIVE(111);
        gb_cp8(ctx, 0x10);
        ctx->pc = 0x2AF8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2AF8: L_2AF8: {
        // CP 0x11
        GBRT_COUNT_NATIVE(111);
        gb_cp8(ctx, 0x11);
        ctx->pc = 0x2AFA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2AFA: L_2AFA: {
        // JR Z,74
        GBRT_COUNT_NATIVE(111);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2B46, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[111] && gb_rom_bank_of(ctx, 0x2B46) == 0x00) goto L_2B46;
            return;
        }
        gbrt_timed_jump(ctx, 0x2AFC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2AFC: L_2AFC: {
        // CP 0x12
        GBRT_COUNT_NATIVE(111);
        gb_cp8(ctx, 0x12);
        ctx->pc = 0x2AFE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2AFE: L_2AFE: {
        // JR Z,70
        GBRT_COUNT_NATIVE(111);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2B46, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[111] && gb_rom_bank_of(ctx, 0x2B46) == 0x00) goto L_2B46;
            return;
        }
        gbrt_timed_jump(ctx, 0x2B00, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B00: L_2B00: {
        // CP 0x13
        GBRT_COUNT_NATIVE(111);
        gb_cp8(ctx, 0x13);
        ctx->pc = 0x2B02;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B02: L_2B02: {
        // JR Z,66
        GBRT_COUNT_NATIVE(111);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2B46, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[111] && gb_rom_bank_of(ctx, 0x2B46) == 0x00) goto L_2B46;
            return;
        }
        gbrt_timed_jump(ctx, 0x2B04, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B04: L_2B04: {
        // CALL 0x0ACC
        GBRT_COUNT_NATIVE(111);
        gbrt_timed_call(ctx, 0x0ACC, 0x2B07);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[80] && gb_rom_bank_of(ctx, 0x0ACC) == 0x00) goto L_0ACC;
        return;
    }
    case 0x2B07: L_2B07: {
        // LD A,(0xDEF1)
        GBRT_COUNT_NATIVE(111);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDEF1) : ctx->wram[(ctx->wram_bank << 12) | 0x0EF1]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2B0A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B0A: L_2B0A: {
        // LD (0xDF86),A
        GBRT_COUNT_NATIVE(111);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF86, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF86, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F86] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2B0D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B0D: L_2B0D: {
        // RET
        GBRT_COUNT_NATIVE(111);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x2B0E: L_2B0E: {
        // LD A,0x06
        GBRT_COUNT_NATIVE(111);
        ctx->a = 0x06;
        ctx->pc = 0x2B10;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B10: L_2B10: {
        // LDH (0xFFE8),A
        GBRT_COUNT_NATIVE(111);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFE8, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFE8, v);
            ctx->hram[0x68] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2B12;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B12: L_2B12: {
        // LD (0xDFCA),A
        GBRT_COUNT_NATIVE(111);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFCA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFCA, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FCA] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2B15;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B15: L_2B15: {
        // LD A,0x05
        GBRT_COUNT_NATIVE(111);
        ctx->a = 0x05;
        ctx->pc = 0x2B17;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B17: L_2B17: {
        // LD (0xDF62),A
        GBRT_COUNT_NATIVE(111);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF62, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF62, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F62] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2B1A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B1A: L_2B1A: {
        // JR -24
        GBRT_COUNT_NATIVE(111);
        gbrt_timed_jump(ctx, 0x2B04, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[111] && gb_rom_bank_of(ctx, 0x2B04) == 0x00) goto L_2B04;
        return;
    }
    case 0x2B1C: L_2B1C: {
        // LD A,0x19
        GBRT_COUNT_NATIVE(111);
        ctx->a = 0x19;
        ctx->pc = 0x2B1E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B1E: L_2B1E: {
        // LDH (0xFFE8),A
        GBRT_COUNT_NATIVE(111);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFE8, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFE8, v);
            ctx->hram[0x68] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2B20;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B20: L_2B20: {
        // LD (0xDFCA),A
        GBRT_COUNT_NATIVE(111);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFCA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFCA, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FCA] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2B23;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B23: L_2B23: {
        // LD A,0x18
        GBRT_COUNT_NATIVE(111);
        ctx->a = 0x18;
        ctx->pc = 0x2B25;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B25: L_2B25: {
        // LD (0xDF62),A
        GBRT_COUNT_NATIVE(111);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF62, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF62, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F62] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2B28;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B28: L_2B28: {
        // JR -38
        GBRT_COUNT_NATIVE(111);
        gbrt_timed_jump(ctx, 0x2B04, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[111] && gb_rom_bank_of(ctx, 0x2B04) == 0x00) goto L_2B04;
        return;
    }
    case 0x2B2A: L_2B2A: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(111);
        ctx->a = 0x00;
        ctx->pc = 0x2B2C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B2C: L_2B2C: {
        // LDH (0xFFE8),A
        GBRT_COUNT_NATIVE(111);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFE8, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFE8, v);
            ctx->hram[0x68] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2B2E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B2E: L_2B2E: {
        // LD (0xDFCA),A
        GBRT_COUNT_NATIVE(111);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFCA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFCA, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FCA] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2B31;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B31: L_2B31: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(111);
        ctx->a = 0xFF;
        ctx->pc = 0x2B33;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B33: L_2B33: {
        // LD (0xDF62),A
        GBRT_COUNT_NATIVE(111);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF62, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF62, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F62] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2B36;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B36: L_2B36: {
        // JR -52
        GBRT_COUNT_NATIVE(111);
        gbrt_timed_jump(ctx, 0x2B04, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[111] && gb_rom_bank_of(ctx, 0x2B04) == 0x00) goto L_2B04;
        return;
    }
    case 0x2B38: L_2B38: {
        // LD A,0x0E
        GBRT_COUNT_NATIVE(111);
        ctx->a = 0x0E;
        ctx->pc = 0x2B3A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B3A: L_2B3A: {
        // LDH (0xFFE8),A
        GBRT_COUNT_NATIVE(111);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFE8, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFE8, v);
            ctx->hram[0x68] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2B3C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B3C: L_2B3C: {
        // LD (0xDFCA),A
        GBRT_COUNT_NATIVE(111);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFCA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFCA, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FCA] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2B3F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B3F: L_2B3F: {
        // LD A,0x0D
        GBRT_COUNT_NATIVE(111);
        ctx->a = 0x0D;
        ctx->pc = 0x2B41;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B41: L_2B41: {
        // LD (0xDF62),A
        GBRT_COUNT_NATIVE(111);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF62, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF62, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F62] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2B44;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B44: L_2B44: {
        // JR -66
        GBRT_COUNT_NATIVE(111);
        gbrt_timed_jump(ctx, 0x2B04, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[111] && gb_rom_bank_of(ctx, 0x2B04) == 0x00) goto L_2B04;
        return;
    }
    case 0x2B46: L_2B46: {
        // LD A,0x11
        GBRT_COUNT_NATIVE(111);
        ctx->a = 0x11;
        ctx->pc = 0x2B48;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B48: L_2B48: {
        // LDH (0xFFE8),A
        GBRT_COUNT_NATIVE(111);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFE8, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFE8, v);
            ctx->hram[0x68] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2B4A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B4A: L_2B4A: {
        // LD (0xDFCA),A
        GBRT_COUNT_NATIVE(111);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFCA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFCA, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FCA] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2B4D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B4D: L_2B4D: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(111);
        ctx->a = 0x10;
        ctx->pc = 0x2B4F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B4F: L_2B4F: {
        // LD (0xDF62),A
        GBRT_COUNT_NATIVE(111);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF62, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF62, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F62] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2B52;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B52: L_2B52: {
        // JR -80
        GBRT_COUNT_NATIVE(111);
        gbrt_timed_jump(ctx, 0x2B04, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[111] && gb_rom_bank_of(ctx, 0x2B04) == 0x00) goto L_2B04;
        return;
    }
    case 0x2C0A: L_2C0A: {
        // LD A,(0xDECE)
        GBRT_COUNT_NATIVE(112);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDECE) : ctx->wram[(ctx->wram_bank << 12) | 0x0ECE]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2C0D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C0D: L_2C0D: {
        // LD B,A
        GBRT_COUNT_NATIVE(112);
        ctx->b = ctx->a;
        ctx->pc = 0x2C0E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C0E: L_2C0E: {
        // LD A,(0xDECF)
        GBRT_COUNT_NATIVE(112);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDECF) : ctx->wram[(ctx->wram_bank << 12) | 0x0ECF]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2C11;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C11: L_2C11: {
        // OR B
        GBRT_COUNT_NATIVE(112);
        gb_or8(ctx, ctx->b);
        ctx->pc = 0x2C12;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C12: L_2C12: {
        // JP Z,0x2C82
        GBRT_COUNT_NATIVE(112);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2C82, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[112] && gb_rom_bank_of(ctx, 0x2C82) == 0x00) goto L_2C82;
            return;
        }
        gbrt_timed_jump(ctx, 0x2C15, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C15: L_2C15: {
        // LD A,(0xDED2)
        GBRT_COUNT_NATIVE(112);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDED2) : ctx->wram[(ctx->wram_bank << 12) | 0x0ED2]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2C18;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C18: L_2C18: {
        // AND A
        GBRT_COUNT_NATIVE(112);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x2C19;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C19: L_2C19: {
        // JR Z,25
        GBRT_COUNT_NATIVE(112);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2C34, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[112] && gb_rom_bank_of(ctx, 0x2C34) == 0x00) goto L_2C34;
            return;
        }
        gbrt_timed_jump(ctx, 0x2C1B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C1B: L_2C1B: {
        // DEC A
        GBRT_COUNT_NATIVE(112);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x2C1C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C1C: L_2C1C: {
        // JR Z,51
        GBRT_COUNT_NATIVE(112);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2C51, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[112] && gb_rom_bank_of(ctx, 0x2C51) == 0x00) goto L_2C51;
            return;
        }
        gbrt_timed_jump(ctx, 0x2C1E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C1E: L_2C1E: {
        // LD (0xDED2),A
        GBRT_COUNT_NATIVE(112);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDED2, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDED2, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0ED2] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2C21;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C21: L_2C21: {
        // LDH A,(0xFF40)
        GBRT_COUNT_NATIVE(112);
        gb_tick(ctx, 11);
        ctx->a = ((gbrt_benchmark_fast_tick_enabled == 1 && !ctx->oam_dma_active) ? ctx->io[0x40] : gb_read8(ctx, 0xFF40));
        gb_tick(ctx, 1);
        ctx->pc = 0x2C23;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C23: L_2C23: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(112);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x2C25;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C25: L_2C25: {
        // JR Z,-29
        GBRT_COUNT_NATIVE(112);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2C0A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[112] && gb_rom_bank_of(ctx, 0x2C0A) == 0x00) goto L_2C0A;
            return;
        }
        gbrt_timed_jump(ctx, 0x2C27, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C27: L_2C27: {
        // XOR A
        GBRT_COUNT_NATIVE(112);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x2C28;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C28: L_2C28: {
        // LDH (0xFF8C),A
        GBRT_COUNT_NATIVE(112);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8C, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8C, v);
            ctx->hram[0x0C] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2C2A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C2A: L_2C2A: {
        // HALT
        GBRT_COUNT_NATIVE(112);
        gbrt_execute_halt(ctx, 0x2C2B, 4);
        return;
    }
    case 0x2C2B: L_2C2B: {
        // NOP
        GBRT_COUNT_NATIVE(112);
        ctx->pc = 0x2C2C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C2C: L_2C2C: {
        // LDH A,(0xFF8C)
        GBRT_COUNT_NATIVE(112);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8C) : ctx->hram[0x0C]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2C2E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C2E: L_2C2E: {
        // AND A
        GBRT_COUNT_NATIVE(112);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x2C2F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C2F: L_2C2F: {
        // JR Z,-7
        GBRT_COUNT_NATIVE(112);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2C2A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[112] && gb_rom_bank_of(ctx, 0x2C2A) == 0x00) goto L_2C2A;
            return;
        }
        gbrt_timed_jump(ctx, 0x2C31, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C31: L_2C31: {
        // JP 0x2C0A
        GBRT_COUNT_NATIVE(112);
        gbrt_timed_jump(ctx, 0x2C0A, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[112] && gb_rom_bank_of(ctx, 0x2C0A) == 0x00) goto L_2C0A;
        return;
    }
    case 0x2C34: L_2C34: {
        // LD A,(0xDECC)
        GBRT_COUNT_NATIVE(112);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDECC) : ctx->wram[(ctx->wram_bank << 12) | 0x0ECC]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2C37;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C37: L_2C37: {
        // LD E,A
        GBRT_COUNT_NATIVE(112);
        ctx->e = ctx->a;
        ctx->pc = 0x2C38;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C38: L_2C38: {
        // LD A,(0xDECD)
        GBRT_COUNT_NATIVE(112);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDECD) : ctx->wram[(ctx->wram_bank << 12) | 0x0ECD]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2C3B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C3B: L_2C3B: {
        // LD D,A
        GBRT_COUNT_NATIVE(112);
        ctx->d = ctx->a;
        ctx->pc = 0x2C3C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C3C: L_2C3C: {
        // OR E
        GBRT_COUNT_NATIVE(112);
        gb_or8(ctx, ctx->e);
        ctx->pc = 0x2C3D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C3D: L_2C3D: {
        // JP NZ,0x2C47
        GBRT_COUNT_NATIVE(112);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2C47, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[112] && gb_rom_bank_of(ctx, 0x2C47) == 0x00) goto L_2C47;
            return;
        }
        gbrt_timed_jump(ctx, 0x2C40, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C40: L_2C40: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(112);
        ctx->a = 0x01;
        ctx->pc = 0x2C42;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C42: L_2C42: {
        // LD (0xDED2),A
        GBRT_COUNT_NATIVE(112);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDED2, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDED2, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0ED2] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2C45;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C45: L_2C45: {
        // JR -61
        GBRT_COUNT_NATIVE(112);
        gbrt_timed_jump(ctx, 0x2C0A, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[112] && gb_rom_bank_of(ctx, 0x2C0A) == 0x00) goto L_2C0A;
        return;
    }
    case 0x2C47: L_2C47: {
        // CALL 0x020E
        GBRT_COUNT_NATIVE(112);
        gbrt_timed_call(ctx, 0x020E, 0x2C4A);
        return;
    }
    case 0x2C4A: L_2C4A: {
        // LD A,0x14
        GBRT_COUNT_NATIVE(112);
        ctx->a = 0x14;
        ctx->pc = 0x2C4C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C4C: L_2C4C: {
        // LD (0xDED2),A
        GBRT_COUNT_NATIVE(112);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDED2, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDED2, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0ED2] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2C4F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C4F: L_2C4F: {
        // JR -71
        GBRT_COUNT_NATIVE(112);
        gbrt_timed_jump(ctx, 0x2C0A, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[112] && gb_rom_bank_of(ctx, 0x2C0A) == 0x00) goto L_2C0A;
        return;
    }
    case 0x2C51: L_2C51: {
        // LD HL,0xDECE
        GBRT_COUNT_NATIVE(112);
        ctx->hl = 0xDECE;
        ctx->pc = 0x2C54;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C54: L_2C54: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(112);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x2C55;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C55: L_2C55: {
        // LD D,(HL)
        GBRT_COUNT_NATIVE(112);
        gb_tick(ctx, 7);
        ctx->d = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x2C56;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C56: L_2C56: {
        // LD E,A
        GBRT_COUNT_NATIVE(112);
        ctx->e = ctx->a;
        ctx->pc = 0x2C57;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C57: L_2C57: {
        // CALL 0x020E
        GBRT_COUNT_NATIVE(112);
        gbrt_timed_call(ctx, 0x020E, 0x2C5A);
        return;
    }
    case 0x2C5A: L_2C5A: {
        // LD HL,0xDED0
        GBRT_COUNT_NATIVE(112);
        ctx->hl = 0xDED0;
        ctx->pc = 0x2C5D;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C5D: L_2C5D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(112);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x2C5E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C5E: L_2C5E: {
        // OR (HL)
        GBRT_COUNT_NATIVE(112);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_or8(ctx, v);
        ctx->pc = 0x2C5F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C5F: L_2C5F: {
        // JR Z,21
        GBRT_COUNT_NATIVE(112);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2C76, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[112] && gb_rom_bank_of(ctx, 0x2C76) == 0x00) goto L_2C76;
            return;
        }
        gbrt_timed_jump(ctx, 0x2C61, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C61: L_2C61: {
        // DEC HL
        GBRT_COUNT_NATIVE(112);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x2C62;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C62: L_2C62: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(112);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x2C63;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C63: L_2C63: {
        // LD (0xDECE),A
        GBRT_COUNT_NATIVE(112);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDECE, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDECE, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0ECE] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2C66;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C66: L_2C66: {
        // XOR A
        GBRT_COUNT_NATIVE(112);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x2C67;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C67: L_2C67: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(112);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x2C68;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C68: L_2C68: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(112);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x2C69;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C69: L_2C69: {
        // LD (0xDECF),A
        GBRT_COUNT_NATIVE(112);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDECF, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDECF, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0ECF] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2C6C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C6C: L_2C6C: {
        // XOR A
        GBRT_COUNT_NATIVE(112);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x2C6D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C6D: L_2C6D: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(112);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x2C6E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C6E: L_2C6E: {
        // LD A,0x14
        GBRT_COUNT_NATIVE(112);
        ctx->a = 0x14;
        ctx->pc = 0x2C70;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C70: L_2C70: {
        // LD (0xDED2),A
        GBRT_COUNT_NATIVE(112);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDED2, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDED2, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0ED2] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2C73;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C73: L_2C73: {
        // JP 0x2C0A
        GBRT_COUNT_NATIVE(112);
        gbrt_timed_jump(ctx, 0x2C0A, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[112] && gb_rom_bank_of(ctx, 0x2C0A) == 0x00) goto L_2C0A;
        return;
    }
    case 0x2C76: L_2C76: {
        // XOR A
        GBRT_COUNT_NATIVE(112);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x2C77;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C77: L_2C77: {
        // LD HL,0xDECC
        GBRT_COUNT_NATIVE(112);
        ctx->hl = 0xDECC;
        ctx->pc = 0x2C7A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C7A: L_2C7A: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(112);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x2C7B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C7B: L_2C7B: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(112);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x2C7C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C7C: L_2C7C: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(112);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x2C7D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C7D: L_2C7D: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(112);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x2C7E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C7E: L_2C7E: {
        // LD (0xDED2),A
        GBRT_COUNT_NATIVE(112);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDED2, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDED2, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0ED2] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2C81;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C81: L_2C81: {
        // RET
        GBRT_COUNT_NATIVE(112);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x2C82: L_2C82: {
        // LD A,(0xDED3)
        GBRT_COUNT_NATIVE(112);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDED3) : ctx->wram[(ctx->wram_bank << 12) | 0x0ED3]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2C85;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C85: L_2C85: {
        // AND A
        GBRT_COUNT_NATIVE(112);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x2C86;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C86: L_2C86: {
        // JR Z,4
        GBRT_COUNT_NATIVE(112);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2C8C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[112] && gb_rom_bank_of(ctx, 0x2C8C) == 0x00) goto L_2C8C;
            return;
        }
        gbrt_timed_jump(ctx, 0x2C88, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C88: L_2C88: {
        // DEC A
        GBRT_COUNT_NATIVE(112);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x2C89;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C89: L_2C89: {
        // LD (0xDED3),A
        GBRT_COUNT_NATIVE(112);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDED3, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDED3, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0ED3] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2C8C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C8C: L_2C8C: {
        // RET
        GBRT_COUNT_NATIVE(112);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x2CB6: L_2CB6: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(136);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2CB8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2CB8: L_2CB8: {
        // PUSH AF
        GBRT_COUNT_NATIVE(136);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x2CB9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2CB9: L_2CB9: {
        // LD A,0x06
        GBRT_COUNT_NATIVE(136);
        ctx->a = 0x06;
        ctx->pc = 0x2CBB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2CBB: L_2CBB: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(136);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2CBD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2CBD: L_2CBD: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(136);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x2CC0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x2CC0) != 0x00) return;
        [[fallthrough]];
    }
    case 0x2CC0: L_2CC0: {
        // LD A,(0xFFD5)
        GBRT_COUNT_NATIVE(136);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFD5) : ctx->hram[0x55]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2CC3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2CC3: L_2CC3: {
        // LD DE,0x471E
        GBRT_COUNT_NATIVE(136);
        ctx->de = 0x471E;
        ctx->pc = 0x2CC6;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2CC6: L_2CC6: {
        // CALL 0x1CE5
        GBRT_COUNT_NATIVE(136);
        gbrt_timed_call(ctx, 0x1CE5, 0x2CC9);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[42] && gb_rom_bank_of(ctx, 0x1CE5) == 0x00) return func_1ce5(ctx);
        return;
    }
    case 0x2CC9: L_2CC9: {
        // LD DE,0x9E08
        GBRT_COUNT_NATIVE(136);
        ctx->de = 0x9E08;
        ctx->pc = 0x2CCC;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2CCC: L_2CCC: {
        // LD B,0x04
        GBRT_COUNT_NATIVE(136);
        ctx->b = 0x04;
        ctx->pc = 0x2CCE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2CCE: L_2CCE: {
        // LD C,0x9D
        GBRT_COUNT_NATIVE(136);
        ctx->c = 0x9D;
        ctx->pc = 0x2CD0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2CD0: L_2CD0: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(136);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x2CD1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2CD1: L_2CD1: {
        // ADD A,C
        GBRT_COUNT_NATIVE(136);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x2CD2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2CD2: L_2CD2: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(136);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x2CD3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2CD3: L_2CD3: {
        // INC DE
        GBRT_COUNT_NATIVE(136);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x2CD4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2CD4: L_2CD4: {
        // DEC B
        GBRT_COUNT_NATIVE(136);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x2CD5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2CD5: L_2CD5: {
        // JR NZ,-7
        GBRT_COUNT_NATIVE(136);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2CD0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[136] && gb_rom_bank_of(ctx, 0x2CD0) == 0x00) goto L_2CD0;
            return;
        }
        gbrt_timed_jump(ctx, 0x2CD7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2CD7: L_2CD7: {
        // POP AF
        GBRT_COUNT_NATIVE(136);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x2CD8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2CD8: L_2CD8: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(136);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2CDA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2CDA: L_2CDA: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(136);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x2CDD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x2CDD) != 0x00) return;
        [[fallthrough]];
    }
    case 0x2CDD: L_2CDD: {
        // RET
        GBRT_COUNT_NATIVE(136);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x2CDE: L_2CDE: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(95);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2CE0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2CE0: L_2CE0: {
        // PUSH AF
        GBRT_COUNT_NATIVE(95);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x2CE1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2CE1: L_2CE1: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(95);
        ctx->a = 0x02;
        ctx->pc = 0x2CE3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2CE3: L_2CE3: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(95);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2CE5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2CE5: L_2CE5: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(95);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x2CE8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x2CE8) != 0x00) return;
        [[fallthrough]];
    }
    case 0x2CE8: L_2CE8: {
        // CALL 0x5E73
        GBRT_COUNT_NATIVE(95);
        gbrt_timed_call(ctx, 0x5E73, 0x2CEB);
        return;
    }
    case 0x2CEB: L_2CEB: {
        // POP BC
        GBRT_COUNT_NATIVE(95);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x2CEC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2CEC: L_2CEC: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(95);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[98] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x2CEF: L_2CEF: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(95);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2CF1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2CF1: L_2CF1: {
        // PUSH AF
        GBRT_COUNT_NATIVE(95);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x2CF2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2CF2: L_2CF2: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(95);
        ctx->a = 0x02;
        ctx->pc = 0x2CF4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2CF4: L_2CF4: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(95);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2CF6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2CF6: L_2CF6: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(95);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x2CF9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x2CF9) != 0x00) return;
        [[fallthrough]];
    }
    case 0x2CF9: L_2CF9: {
        // CALL 0x5C48
        GBRT_COUNT_NATIVE(95);
        gbrt_timed_call(ctx, 0x5C48, 0x2CFC);
        return;
    }
    case 0x2CFC: L_2CFC: {
        // POP BC
        GBRT_COUNT_NATIVE(95);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x2CFD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2CFD: L_2CFD: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(95);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[98] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x2D00: L_2D00: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(95);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2D02;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D02: L_2D02: {
        // PUSH AF
        GBRT_COUNT_NATIVE(95);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x2D03;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D03: L_2D03: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(95);
        ctx->a = 0x02;
        ctx->pc = 0x2D05;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D05: L_2D05: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(95);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2D07;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D07: L_2D07: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(95);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x2D0A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x2D0A) != 0x00) return;
        [[fallthrough]];
    }
    case 0x2D0A: L_2D0A: {
        // CALL 0x5C55
        GBRT_COUNT_NATIVE(95);
        gbrt_timed_call(ctx, 0x5C55, 0x2D0D);
        return;
    }
    case 0x2D0D: L_2D0D: {
        // POP BC
        GBRT_COUNT_NATIVE(95);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x2D0E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D0E: L_2D0E: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(95);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[98] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x2D22: L_2D22: {
        // LD BC,0xFFF6
        GBRT_COUNT_NATIVE(113);
        ctx->bc = 0xFFF6;
        ctx->pc = 0x2D25;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D25: L_2D25: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(113);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFE8) : ctx->hram[0x68]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2D27;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D27: L_2D27: {
        // CP 0x17
        GBRT_COUNT_NATIVE(113);
        gb_cp8(ctx, 0x17);
        ctx->pc = 0x2D29;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D29: L_2D29: {
        // JR NZ,9
        GBRT_COUNT_NATIVE(113);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2D34, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[113] && gb_rom_bank_of(ctx, 0x2D34) == 0x00) goto L_2D34;
            return;
        }
        gbrt_timed_jump(ctx, 0x2D2B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D2B: L_2D2B: {
        // LD BC,0xFFEC
        GBRT_COUNT_NATIVE(113);
        ctx->bc = 0xFFEC;
        ctx->pc = 0x2D2E;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D2E: L_2D2E: {
        // LD A,(0xDF86)
        GBRT_COUNT_NATIVE(113);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDF86) : ctx->wram[(ctx->wram_bank << 12) | 0x0F86]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2D31;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D31: L_2D31: {
        // INC A
        GBRT_COUNT_NATIVE(113);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x2D32;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D32: L_2D32: {
        // JR Z,19
        GBRT_COUNT_NATIVE(113);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2D47, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[113] && gb_rom_bank_of(ctx, 0x2D47) == 0x00) goto L_2D47;
            return;
        }
        gbrt_timed_jump(ctx, 0x2D34, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D34: L_2D34: {
        // LD A,(0xC0B8)
        GBRT_COUNT_NATIVE(113);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC0B8) : ctx->wram[0x00B8]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2D37;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D37: L_2D37: {
        // ADD A,C
        GBRT_COUNT_NATIVE(113);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x2D38;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D38: L_2D38: {
        // LD C,A
        GBRT_COUNT_NATIVE(113);
        ctx->c = ctx->a;
        ctx->pc = 0x2D39;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D39: L_2D39: {
        // LD A,(0xC0B9)
        GBRT_COUNT_NATIVE(113);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC0B9) : ctx->wram[0x00B9]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2D3C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D3C: L_2D3C: {
        // ADC A,B
        GBRT_COUNT_NATIVE(113);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x2D3D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D3D: L_2D3D: {
        // LD B,A
        GBRT_COUNT_NATIVE(113);
        ctx->b = ctx->a;
        ctx->pc = 0x2D3E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D3E: L_2D3E: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(113);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFCD) : ctx->hram[0x4D]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2D40;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D40: L_2D40: {
        // SUB C
        GBRT_COUNT_NATIVE(113);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x2D41;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D41: L_2D41: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(113);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFCE) : ctx->hram[0x4E]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2D43;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D43: L_2D43: {
        // SBC A,B
        GBRT_COUNT_NATIVE(113);
        gb_sbc8(ctx, ctx->b);
        ctx->pc = 0x2D44;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D44: L_2D44: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(113);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x2D46;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D46: L_2D46: {
        // RET Z
        GBRT_COUNT_NATIVE(113);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x2D47, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D47: L_2D47: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(113);
        ctx->a = 0x03;
        ctx->pc = 0x2D49;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D49: L_2D49: {
        // LD (0xDFA1),A
        GBRT_COUNT_NATIVE(113);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFA1, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFA1, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FA1] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2D4C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D4C: L_2D4C: {
        // XOR A
        GBRT_COUNT_NATIVE(113);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x2D4D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D4D: L_2D4D: {
        // LD (0xDFA5),A
        GBRT_COUNT_NATIVE(113);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFA5, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFA5, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FA5] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2D50;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D50: L_2D50: {
        // LD (0xDF77),A
        GBRT_COUNT_NATIVE(113);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF77, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF77, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F77] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2D53;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D53: L_2D53: {
        // RET
        GBRT_COUNT_NATIVE(113);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x2D67: L_2D67: {
        // LD A,0x20
        GBRT_COUNT_NATIVE(114);
        ctx->a = 0x20;
        ctx->pc = 0x2D69;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D69: L_2D69: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(114);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFC8, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFC8, v);
            ctx->hram[0x48] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2D6B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D6B: L_2D6B: {
        // XOR A
        GBRT_COUNT_NATIVE(114);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x2D6C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D6C: L_2D6C: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(114);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFCA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFCA, v);
            ctx->hram[0x4A] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2D6E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D6E: L_2D6E: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(114);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFC9, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFC9, v);
            ctx->hram[0x49] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2D70;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D70: L_2D70: {
        // RET
        GBRT_COUNT_NATIVE(114);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x2F12: L_2F12: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(96);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2F14;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F14: L_2F14: {
        // PUSH AF
        GBRT_COUNT_NATIVE(96);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x2F15;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F15: L_2F15: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(96);
        ctx->a = 0x03;
        ctx->pc = 0x2F17;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F17: L_2F17: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(96);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2F19;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F19: L_2F19: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(96);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x2F1C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x2F1C) != 0x00) return;
        [[fallthrough]];
    }
    case 0x2F1C: L_2F1C: {
        // CALL 0x5C40
        GBRT_COUNT_NATIVE(96);
        gbrt_timed_call(ctx, 0x5C40, 0x2F1F);
        return;
    }
    case 0x2F1F: L_2F1F: {
        // POP BC
        GBRT_COUNT_NATIVE(96);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x2F20;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F20: L_2F20: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(96);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[98] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x2F23: L_2F23: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(96);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2F25;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F25: L_2F25: {
        // PUSH AF
        GBRT_COUNT_NATIVE(96);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x2F26;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F26: L_2F26: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(96);
        ctx->a = 0x03;
        ctx->pc = 0x2F28;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F28: L_2F28: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(96);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2F2A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F2A: L_2F2A: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(96);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x2F2D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x2F2D) != 0x00) return;
        [[fallthrough]];
    }
    case 0x2F2D: L_2F2D: {
        // CALL 0x5E00
        GBRT_COUNT_NATIVE(96);
        gbrt_timed_call(ctx, 0x5E00, 0x2F30);
        return;
    }
    case 0x2F30: L_2F30: {
        // POP BC
        GBRT_COUNT_NATIVE(96);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x2F31;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F31: L_2F31: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(96);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[98] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x2F34: L_2F34: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(96);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2F36;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F36: L_2F36: {
        // PUSH AF
        GBRT_COUNT_NATIVE(96);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x2F37;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F37: L_2F37: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(96);
        ctx->a = 0x03;
        ctx->pc = 0x2F39;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F39: L_2F39: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(96);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2F3B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F3B: L_2F3B: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(96);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x2F3E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x2F3E) != 0x00) return;
        [[fallthrough]];
    }
    case 0x2F3E: L_2F3E: {
        // CALL 0x65DB
        GBRT_COUNT_NATIVE(96);
        gbrt_timed_call(ctx, 0x65DB, 0x2F41);
        return;
    }
    case 0x2F41: L_2F41: {
        // POP BC
        GBRT_COUNT_NATIVE(96);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x2F42;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F42: L_2F42: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(96);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[98] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x3359: L_3359: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(90);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x335B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x335B: L_335B: {
        // PUSH AF
        GBRT_COUNT_NATIVE(90);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x335C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x335C: L_335C: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(90);
        ctx->a = 0x01;
        ctx->pc = 0x335E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x335E: L_335E: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(90);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x3360;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3360: L_3360: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(90);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x3363;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x3363) != 0x00) return;
        [[fallthrough]];
    }
    case 0x3363: L_3363: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(90);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x3364;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3364: L_3364: {
        // ADD A,D
        GBRT_COUNT_NATIVE(90);
        gb_add8(ctx, ctx->d);
        ctx->pc = 0x3365;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3365: L_3365: {
        // LD L,A
        GBRT_COUNT_NATIVE(90);
        ctx->l = ctx->a;
        ctx->pc = 0x3366;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3366: L_3366: {
        // INC BC
        GBRT_COUNT_NATIVE(90);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x3367;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3367: L_3367: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(90);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x3368;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3368: L_3368: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(90);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x336A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x336A: L_336A: {
        // LD H,A
        GBRT_COUNT_NATIVE(90);
        ctx->h = ctx->a;
        ctx->pc = 0x336B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x336B: L_336B: {
        // DEC BC
        GBRT_COUNT_NATIVE(90);
        gbrt_timed_dec16(ctx, &ctx->bc);
        ctx->pc = 0x336C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x336C: L_336C: {
        // LD E,(HL)
        GBRT_COUNT_NATIVE(90);
        gb_tick(ctx, 7);
        ctx->e = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x336D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x336D: L_336D: {
        // LD D,H
        GBRT_COUNT_NATIVE(90);
        ctx->d = ctx->h;
        ctx->pc = 0x336E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x336E: L_336E: {
        // POP AF
        GBRT_COUNT_NATIVE(90);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x336F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x336F: L_336F: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(90);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x3371;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3371: L_3371: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(90);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x3374;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x3374) != 0x00) return;
        [[fallthrough]];
    }
    case 0x3374: L_3374: {
        // LD A,E
        GBRT_COUNT_NATIVE(90);
        ctx->a = ctx->e;
        ctx->pc = 0x3375;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3375: L_3375: {
        // RET
        GBRT_COUNT_NATIVE(90);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x3382: L_3382: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(115);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFC8) : ctx->hram[0x48]);
        gb_tick(ctx, 1);
        ctx->pc = 0x3384;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3384: L_3384: {
        // AND A
        GBRT_COUNT_NATIVE(115);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x3385;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3385: L_3385: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(115);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x338D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[115] && gb_rom_bank_of(ctx, 0x338D) == 0x00) goto L_338D;
            return;
        }
        gbrt_timed_jump(ctx, 0x3387, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3387: L_3387: {
        // CALL 0x2D67
        GBRT_COUNT_NATIVE(115);
        gbrt_timed_call(ctx, 0x2D67, 0x338A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[114] && gb_rom_bank_of(ctx, 0x2D67) == 0x00) goto L_2D67;
        return;
    }
    case 0x338A: L_338A: {
        // LD A,0x0D
        GBRT_COUNT_NATIVE(115);
        ctx->a = 0x0D;
        ctx->pc = 0x338C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x338C: L_338C: {
        // RST 10H
        GBRT_COUNT_NATIVE(115);
        gbrt_timed_rst(ctx, 0x0010, 0x338D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[156]) goto L_0010;
        return;
    }
    case 0x338D: L_338D: {
        // LD A,B
        GBRT_COUNT_NATIVE(115);
        ctx->a = ctx->b;
        ctx->pc = 0x338E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x338E: L_338E: {
        // LDH (0xFFF5),A
        GBRT_COUNT_NATIVE(115);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFF5, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFF5, v);
            ctx->hram[0x75] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x3390;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3390: L_3390: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(115);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x3392;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3392: L_3392: {
        // PUSH AF
        GBRT_COUNT_NATIVE(115);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x3393;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3393: L_3393: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(115);
        ctx->a = 0x01;
        ctx->pc = 0x3395;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3395: L_3395: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(115);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x3397;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3397: L_3397: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(115);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x339A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x339A) != 0x00) return;
        [[fallthrough]];
    }
    case 0x339A: L_339A: {
        // CALL 0x7426
        GBRT_COUNT_NATIVE(115);
        gbrt_timed_call(ctx, 0x7426, 0x339D);
        return;
    }
    case 0x339D: L_339D: {
        // POP AF
        GBRT_COUNT_NATIVE(115);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x339E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x339E: L_339E: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(115);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x33A0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33A0: L_33A0: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(115);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x33A3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x33A3) != 0x00) return;
        [[fallthrough]];
    }
    case 0x33A3: L_33A3: {
        // RET
        GBRT_COUNT_NATIVE(115);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x33A4: L_33A4: {
        // CALL 0x33F4
        GBRT_COUNT_NATIVE(116);
        gbrt_timed_call(ctx, 0x33F4, 0x33A7);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[118] && gb_rom_bank_of(ctx, 0x33F4) == 0x00) goto L_33F4;
        return;
    }
    case 0x33A7: L_33A7: {
        // RET NC
        GBRT_COUNT_NATIVE(116);
        if (!ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x33A8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33A8: L_33A8: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(116);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x33AA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33AA: L_33AA: {
        // PUSH AF
        GBRT_COUNT_NATIVE(116);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x33AB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33AB: L_33AB: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(116);
        ctx->a = 0x01;
        ctx->pc = 0x33AD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33AD: L_33AD: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(116);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x33AF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33AF: L_33AF: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(116);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x33B2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x33B2) != 0x00) return;
        [[fallthrough]];
    }
    case 0x33B2: L_33B2: {
        // INC (HL)
        GBRT_COUNT_NATIVE(116);
        u16 addr = ctx->hl;
        u8 v = gb_inc8(ctx, gb_timed_read8(ctx, addr, 7));
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x33B3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33B3: L_33B3: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(116);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x33B4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33B4: L_33B4: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(116);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x33B6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33B6: L_33B6: {
        // CP C
        GBRT_COUNT_NATIVE(116);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x33B7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33B7: L_33B7: {
        // JR C,5
        GBRT_COUNT_NATIVE(116);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x33BE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[116] && gb_rom_bank_of(ctx, 0x33BE) == 0x00) goto L_33BE;
            return;
        }
        gbrt_timed_jump(ctx, 0x33B9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33B9: L_33B9: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(116);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x33BA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33BA: L_33BA: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(116);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x33BC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33BC: L_33BC: {
        // OR B
        GBRT_COUNT_NATIVE(116);
        gb_or8(ctx, ctx->b);
        ctx->pc = 0x33BD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33BD: L_33BD: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(116);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x33BE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33BE: L_33BE: {
        // POP AF
        GBRT_COUNT_NATIVE(116);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x33BF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33BF: L_33BF: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(116);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x33C1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33C1: L_33C1: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(116);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x33C4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x33C4) != 0x00) return;
        [[fallthrough]];
    }
    case 0x33C4: L_33C4: {
        // RET
        GBRT_COUNT_NATIVE(116);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x33C5: L_33C5: {
        // CALL 0x33F4
        GBRT_COUNT_NATIVE(117);
        gbrt_timed_call(ctx, 0x33F4, 0x33C8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[118] && gb_rom_bank_of(ctx, 0x33F4) == 0x00) goto L_33F4;
        return;
    }
    case 0x33C8: L_33C8: {
        // RET NC
        GBRT_COUNT_NATIVE(117);
        if (!ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x33C9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33C9: L_33C9: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(117);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x33CB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33CB: L_33CB: {
        // PUSH AF
        GBRT_COUNT_NATIVE(117);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x33CC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33CC: L_33CC: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(117);
        ctx->a = 0x01;
        ctx->pc = 0x33CE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33CE: L_33CE: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(117);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x33D0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33D0: L_33D0: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(117);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x33D3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x33D3) != 0x00) return;
        [[fallthrough]];
    }
    case 0x33D3: L_33D3: {
        // INC (HL)
        GBRT_COUNT_NATIVE(117);
        u16 addr = ctx->hl;
        u8 v = gb_inc8(ctx, gb_timed_read8(ctx, addr, 7));
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x33D4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33D4: L_33D4: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(117);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x33D5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33D5: L_33D5: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(117);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x33D7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33D7: L_33D7: {
        // ADD A,A
        GBRT_COUNT_NATIVE(117);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x33D8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33D8: L_33D8: {
        // ADD A,A
        GBRT_COUNT_NATIVE(117);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x33D9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33D9: L_33D9: {
        // LD E,A
        GBRT_COUNT_NATIVE(117);
        ctx->e = ctx->a;
        ctx->pc = 0x33DA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33DA: L_33DA: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(117);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x33DB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33DB: L_33DB: {
        // ADD A,E
        GBRT_COUNT_NATIVE(117);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x33DC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33DC: L_33DC: {
        // LD E,A
        GBRT_COUNT_NATIVE(117);
        ctx->e = ctx->a;
        ctx->pc = 0x33DD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33DD: L_33DD: {
        // INC BC
        GBRT_COUNT_NATIVE(117);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x33DE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33DE: L_33DE: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(117);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x33DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33DF: L_33DF: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(117);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x33E1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33E1: L_33E1: {
        // LD B,A
        GBRT_COUNT_NATIVE(117);
        ctx->b = ctx->a;
        ctx->pc = 0x33E2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33E2: L_33E2: {
        // LD C,E
        GBRT_COUNT_NATIVE(117);
        ctx->c = ctx->e;
        ctx->pc = 0x33E3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33E3: L_33E3: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(117);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x33E4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33E4: L_33E4: {
        // LD E,A
        GBRT_COUNT_NATIVE(117);
        ctx->e = ctx->a;
        ctx->pc = 0x33E5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33E5: L_33E5: {
        // POP AF
        GBRT_COUNT_NATIVE(117);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x33E6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33E6: L_33E6: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(117);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x33E8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33E8: L_33E8: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(117);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x33EB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x33EB) != 0x00) return;
        [[fallthrough]];
    }
    case 0x33EB: L_33EB: {
        // LD A,E
        GBRT_COUNT_NATIVE(117);
        ctx->a = ctx->e;
        ctx->pc = 0x33EC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33EC: L_33EC: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(117);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x33EE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33EE: L_33EE: {
        // RET NZ
        GBRT_COUNT_NATIVE(117);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x33EF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33EF: L_33EF: {
        // LD A,D
        GBRT_COUNT_NATIVE(117);
        ctx->a = ctx->d;
        ctx->pc = 0x33F0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33F0: L_33F0: {
        // SWAP A
        GBRT_COUNT_NATIVE(117);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x33F2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33F2: L_33F2: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(117);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x33F3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33F3: L_33F3: {
        // RET
        GBRT_COUNT_NATIVE(117);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x33F4: L_33F4: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(118);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFAA) : ctx->hram[0x2A]);
        gb_tick(ctx, 1);
        ctx->pc = 0x33F6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33F6: L_33F6: {
        // ADD A,0x06
        GBRT_COUNT_NATIVE(118);
        gb_add8(ctx, 0x06);
        ctx->pc = 0x33F8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33F8: L_33F8: {
        // LD L,A
        GBRT_COUNT_NATIVE(118);
        ctx->l = ctx->a;
        ctx->pc = 0x33F9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33F9: L_33F9: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(118);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFAB) : ctx->hram[0x2B]);
        gb_tick(ctx, 1);
        ctx->pc = 0x33FB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33FB: L_33FB: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(118);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x33FD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33FD: L_33FD: {
        // LD H,A
        GBRT_COUNT_NATIVE(118);
        ctx->h = ctx->a;
        ctx->pc = 0x33FE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33FE: L_33FE: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(118);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x33FF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x33FF: L_33FF: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(118);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x3401;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3401: L_3401: {
        // JR Z,5
        GBRT_COUNT_NATIVE(118);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x3408, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[118] && gb_rom_bank_of(ctx, 0x3408) == 0x00) goto L_3408;
            return;
        }
        gbrt_timed_jump(ctx, 0x3403, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3403: L_3403: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(118);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x3404;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3404: L_3404: {
        // SUB 0x10
        GBRT_COUNT_NATIVE(118);
        gb_sub8(ctx, 0x10);
        ctx->pc = 0x3406;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3406: L_3406: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(118);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x3407;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3407: L_3407: {
        // RET
        GBRT_COUNT_NATIVE(118);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x3408: L_3408: {
        // LD A,D
        GBRT_COUNT_NATIVE(118);
        ctx->a = ctx->d;
        ctx->pc = 0x3409;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3409: L_3409: {
        // SWAP A
        GBRT_COUNT_NATIVE(118);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x340B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x340B: L_340B: {
        // OR (HL)
        GBRT_COUNT_NATIVE(118);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_or8(ctx, v);
        ctx->pc = 0x340C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x340C: L_340C: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(118);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x340D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x340D: L_340D: {
        // SCF
        GBRT_COUNT_NATIVE(118);
        ctx->flag_n = 0;
        ctx->flag_h = 0;
        ctx->flag_c = 1;
        ctx->pc = 0x340E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x340E: L_340E: {
        // RET
        GBRT_COUNT_NATIVE(118);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x3416: L_3416: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(119);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x3418;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3418: L_3418: {
        // PUSH AF
        GBRT_COUNT_NATIVE(119);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x3419;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3419: L_3419: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(119);
        ctx->a = 0x01;
        ctx->pc = 0x341B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x341B: L_341B: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(119);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x341D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x341D: L_341D: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(119);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x3420;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x3420) != 0x00) return;
        [[fallthrough]];
    }
    case 0x3420: L_3420: {
        // PUSH HL
        GBRT_COUNT_NATIVE(119);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x3421;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3421: L_3421: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(119);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFAA) : ctx->hram[0x2A]);
        gb_tick(ctx, 1);
        ctx->pc = 0x3423;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3423: L_3423: {
        // LD L,A
        GBRT_COUNT_NATIVE(119);
        ctx->l = ctx->a;
        ctx->pc = 0x3424;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3424: L_3424: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(119);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFAB) : ctx->hram[0x2B]);
        gb_tick(ctx, 1);
        ctx->pc = 0x3426;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3426: L_3426: {
        // LD H,A
        GBRT_COUNT_NATIVE(119);
        ctx->h = ctx->a;
        ctx->pc = 0x3427;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3427: L_3427: {
        // LD A,L
        GBRT_COUNT_NATIVE(119);
        ctx->a = ctx->l;
        ctx->pc = 0x3428;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3428: L_3428: {
        // ADD A,0x05
        GBRT_COUNT_NATIVE(119);
        gb_add8(ctx, 0x05);
        ctx->pc = 0x342A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x342A: L_342A: {
        // LD L,A
        GBRT_COUNT_NATIVE(119);
        ctx->l = ctx->a;
        ctx->pc = 0x342B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x342B: L_342B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(119);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x342C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x342C: L_342C: {
        // ADD A,A
        GBRT_COUNT_NATIVE(119);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x342D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x342D: L_342D: {
        // LD E,A
        GBRT_COUNT_NATIVE(119);
        ctx->e = ctx->a;
        ctx->pc = 0x342E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x342E: L_342E: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(119);
        ctx->d = 0x00;
        ctx->pc = 0x3430;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3430: L_3430: {
        // PUSH HL
        GBRT_COUNT_NATIVE(119);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x3431;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3431: L_3431: {
        // LD HL,0x529A
        GBRT_COUNT_NATIVE(119);
        ctx->hl = 0x529A;
        ctx->pc = 0x3434;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3434: L_3434: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(119);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x3435;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3435: L_3435: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(119);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x3436;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3436: L_3436: {
        // LD H,(HL)
        GBRT_COUNT_NATIVE(119);
        gb_tick(ctx, 7);
        ctx->h = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x3437;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3437: L_3437: {
        // LD L,A
        GBRT_COUNT_NATIVE(119);
        ctx->l = ctx->a;
        ctx->pc = 0x3438;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3438: L_3438: {
        // LD BC,0x000C
        GBRT_COUNT_NATIVE(119);
        ctx->bc = 0x000C;
        ctx->pc = 0x343B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x343B: L_343B: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(119);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x343C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x343C: L_343C: {
        // LD E,(HL)
        GBRT_COUNT_NATIVE(119);
        gb_tick(ctx, 7);
        ctx->e = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x343D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x343D: L_343D: {
        // INC HL
        GBRT_COUNT_NATIVE(119);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x343E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x343E: L_343E: {
        // LD D,(HL)
        GBRT_COUNT_NATIVE(119);
        gb_tick(ctx, 7);
        ctx->d = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x343F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x343F: L_343F: {
        // DEC HL
        GBRT_COUNT_NATIVE(119);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x3440;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3440: L_3440: {
        // DEC HL
        GBRT_COUNT_NATIVE(119);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x3441;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3441: L_3441: {
        // DEC HL
        GBRT_COUNT_NATIVE(119);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x3442;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3442: L_3442: {
        // LD B,H
        GBRT_COUNT_NATIVE(119);
        ctx->b = ctx->h;
        ctx->pc = 0x3443;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3443: L_3443: {
        // LD C,L
        GBRT_COUNT_NATIVE(119);
        ctx->c = ctx->l;
        ctx->pc = 0x3444;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3444: L_3444: {
        // POP HL
        GBRT_COUNT_NATIVE(119);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x3445;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3445: L_3445: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(119);
        ctx->a = 0x03;
        ctx->pc = 0x3447;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3447: L_3447: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(119);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x3449;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3449: L_3449: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(119);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x344C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x344C) != 0x00) return;
        [[fallthrough]];
    }
    case 0x344C: L_344C: {
        // CALL 0x0B37
        GBRT_COUNT_NATIVE(119);
        gbrt_timed_call(ctx, 0x0B37, 0x344F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[25] && gb_rom_bank_of(ctx, 0x0B37) == 0x00) return func_0b37(ctx);
        return;
    }
    case 0x344F: L_344F: {
        // POP HL
        GBRT_COUNT_NATIVE(119);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x3450;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3450: L_3450: {
        // POP AF
        GBRT_COUNT_NATIVE(119);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x3451;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3451: L_3451: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(119);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x3453;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3453: L_3453: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(119);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x3456;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x3456) != 0x00) return;
        [[fallthrough]];
    }
    case 0x3456: L_3456: {
        // RET
        GBRT_COUNT_NATIVE(119);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x3457: L_3457: {
        // PUSH HL
        GBRT_COUNT_NATIVE(120);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x3458;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3458: L_3458: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(120);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFAA) : ctx->hram[0x2A]);
        gb_tick(ctx, 1);
        ctx->pc = 0x345A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x345A: L_345A: {
        // LD L,A
        GBRT_COUNT_NATIVE(120);
        ctx->l = ctx->a;
        ctx->pc = 0x345B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x345B: L_345B: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(120);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFAB) : ctx->hram[0x2B]);
        gb_tick(ctx, 1);
        ctx->pc = 0x345D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x345D: L_345D: {
        // LD H,A
        GBRT_COUNT_NATIVE(120);
        ctx->h = ctx->a;
        ctx->pc = 0x345E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x345E: L_345E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(120);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x345F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x345F: L_345F: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(120);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFAC, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFAC, v);
            ctx->hram[0x2C] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x3461;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3461: L_3461: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(120);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x3462;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3462: L_3462: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(120);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFAD, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFAD, v);
            ctx->hram[0x2D] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x3464;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3464: L_3464: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(120);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x3465;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3465: L_3465: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(120);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFAE, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFAE, v);
            ctx->hram[0x2E] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x3467;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3467: L_3467: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(120);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x3468;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3468: L_3468: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(120);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFAF, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFAF, v);
            ctx->hram[0x2F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x346A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x346A: L_346A: {
        // CALL 0x1A4F
        GBRT_COUNT_NATIVE(120);
        gbrt_timed_call(ctx, 0x1A4F, 0x346D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[98] && gb_rom_bank_of(ctx, 0x1A4F) == 0x00) goto L_1A4F;
        return;
    }
    case 0x346D: L_346D: {
        // AND A
        GBRT_COUNT_NATIVE(120);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x346E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x346E: L_346E: {
        // JR Z,2
        GBRT_COUNT_NATIVE(120);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x3472, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[120] && gb_rom_bank_of(ctx, 0x3472) == 0x00) goto L_3472;
            return;
        }
        gbrt_timed_jump(ctx, 0x3470, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3470: L_3470: {
        // POP HL
        GBRT_COUNT_NATIVE(120);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x3471;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3471: L_3471: {
        // RET
        GBRT_COUNT_NATIVE(120);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x3472: L_3472: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(120);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFAA) : ctx->hram[0x2A]);
        gb_tick(ctx, 1);
        ctx->pc = 0x3474;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3474: L_3474: {
        // ADD A,0x04
        GBRT_COUNT_NATIVE(120);
        gb_add8(ctx, 0x04);
        ctx->pc = 0x3476;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3476: L_3476: {
        // LD L,A
        GBRT_COUNT_NATIVE(120);
        ctx->l = ctx->a;
        ctx->pc = 0x3477;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3477: L_3477: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(120);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFAB) : ctx->hram[0x2B]);
        gb_tick(ctx, 1);
        ctx->pc = 0x3479;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3479: L_3479: {
        // LD H,A
        GBRT_COUNT_NATIVE(120);
        ctx->h = ctx->a;
        ctx->pc = 0x347A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x347A: L_347A: {
        // LD E,(HL)
        GBRT_COUNT_NATIVE(120);
        gb_tick(ctx, 7);
        ctx->e = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x347B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x347B: L_347B: {
        // LD D,0xC4
        GBRT_COUNT_NATIVE(120);
        ctx->d = 0xC4;
        ctx->pc = 0x347D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x347D: L_347D: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(120);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x347E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x347E: L_347E: {
        // CP 0xF9
        GBRT_COUNT_NATIVE(120);
        gb_cp8(ctx, 0xF9);
        ctx->pc = 0x3480;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3480: L_3480: {
        // JR Z,73
        GBRT_COUNT_NATIVE(120);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x34CB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[120] && gb_rom_bank_of(ctx, 0x34CB) == 0x00) goto L_34CB;
            return;
        }
        gbrt_timed_jump(ctx, 0x3482, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3482: L_3482: {
        // LD A,E
        GBRT_COUNT_NATIVE(120);
        ctx->a = ctx->e;
        ctx->pc = 0x3483;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3483: L_3483: {
        // CP 0x40
        GBRT_COUNT_NATIVE(120);
        gb_cp8(ctx, 0x40);
        ctx->pc = 0x3485;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3485: L_3485: {
        // JR NC,66
        GBRT_COUNT_NATIVE(120);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x34C9, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[120] && gb_rom_bank_of(ctx, 0x34C9) == 0x00) goto L_34C9;
            return;
        }
        gbrt_timed_jump(ctx, 0x3487, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3487: L_3487: {
        // PUSH HL
        GBRT_COUNT_NATIVE(120);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x3488;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3488: L_3488: {
        // LD L,E
        GBRT_COUNT_NATIVE(120);
        ctx->l = ctx->e;
        ctx->pc = 0x3489;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3489: L_3489: {
        // LD H,0x00
        GBRT_COUNT_NATIVE(120);
        ctx->h = 0x00;
        ctx->pc = 0x348B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x348B: L_348B: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(120);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x348C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x348C: L_348C: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(120);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x348D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x348D: L_348D: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(120);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x348E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x348E: L_348E: {
        // LD A,(0xC49D)
        GBRT_COUNT_NATIVE(120);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC49D) : ctx->wram[0x049D]);
        gb_tick(ctx, 1);
        ctx->pc = 0x3491;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3491: L_3491: {
        // LD C,A
        GBRT_COUNT_NATIVE(120);
        ctx->c = ctx->a;
        ctx->pc = 0x3492;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3492: L_3492: {
        // LD A,(0xC49E)
        GBRT_COUNT_NATIVE(120);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC49E) : ctx->wram[0x049E]);
        gb_tick(ctx, 1);
        ctx->pc = 0x3495;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3495: L_3495: {
        // LD B,A
        GBRT_COUNT_NATIVE(120);
        ctx->b = ctx->a;
        ctx->pc = 0x3496;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3496: L_3496: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(120);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x3497;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3497: L_3497: {
        // LD B,H
        GBRT_COUNT_NATIVE(120);
        ctx->b = ctx->h;
        ctx->pc = 0x3498;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3498: L_3498: {
        // LD C,L
        GBRT_COUNT_NATIVE(120);
        ctx->c = ctx->l;
        ctx->pc = 0x3499;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3499: L_3499: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(120);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x349B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x349B: L_349B: {
        // PUSH AF
        GBRT_COUNT_NATIVE(120);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x349C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x349C: L_349C: {
        // LD A,(0xC4A8)
        GBRT_COUNT_NATIVE(120);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC4A8) : ctx->wram[0x04A8]);
        gb_tick(ctx, 1);
        ctx->pc = 0x349F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x349F: L_349F: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(120);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x34A1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34A1: L_34A1: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(120);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x34A4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x34A4) != 0x00) return;
        [[fallthrough]];
    }
    case 0x34A4: L_34A4: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(120);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x34A5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34A5: L_34A5: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(120);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFAC, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFAC, v);
            ctx->hram[0x2C] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x34A7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34A7: L_34A7: {
        // INC BC
        GBRT_COUNT_NATIVE(120);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x34A8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34A8: L_34A8: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(120);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x34A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34A9: L_34A9: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(120);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFAD, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFAD, v);
            ctx->hram[0x2D] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x34AB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34AB: L_34AB: {
        // INC BC
        GBRT_COUNT_NATIVE(120);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x34AC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34AC: L_34AC: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(120);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x34AD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34AD: L_34AD: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(120);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFAE, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFAE, v);
            ctx->hram[0x2E] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x34AF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34AF: L_34AF: {
        // INC BC
        GBRT_COUNT_NATIVE(120);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x34B0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34B0: L_34B0: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(120);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x34B1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34B1: L_34B1: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(120);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFAF, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFAF, v);
            ctx->hram[0x2F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x34B3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34B3: L_34B3: {
        // POP AF
        GBRT_COUNT_NATIVE(120);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x34B4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34B4: L_34B4: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(120);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x34B6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34B6: L_34B6: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(120);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x34B9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x34B9) != 0x00) return;
        [[fallthrough]];
    }
    case 0x34B9: L_34B9: {
        // POP HL
        GBRT_COUNT_NATIVE(120);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x34BA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34BA: L_34BA: {
        // PUSH HL
        GBRT_COUNT_NATIVE(120);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x34BB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34BB: L_34BB: {
        // PUSH DE
        GBRT_COUNT_NATIVE(120);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x34BC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34BC: L_34BC: {
        // CALL 0x1A3E
        GBRT_COUNT_NATIVE(120);
        gbrt_timed_call(ctx, 0x1A3E, 0x34BF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[98] && gb_rom_bank_of(ctx, 0x1A3E) == 0x00) goto L_1A3E;
        return;
    }
    case 0x34BF: L_34BF: {
        // POP DE
        GBRT_COUNT_NATIVE(120);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x34C0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34C0: L_34C0: {
        // POP HL
        GBRT_COUNT_NATIVE(120);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x34C1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34C1: L_34C1: {
        // AND A
        GBRT_COUNT_NATIVE(120);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x34C2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34C2: L_34C2: {
        // JR Z,5
        GBRT_COUNT_NATIVE(120);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x34C9, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[120] && gb_rom_bank_of(ctx, 0x34C9) == 0x00) goto L_34C9;
            return;
        }
        gbrt_timed_jump(ctx, 0x34C4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34C4: L_34C4: {
        // LD A,0xFE
        GBRT_COUNT_NATIVE(120);
        ctx->a = 0xFE;
        ctx->pc = 0x34C6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34C6: L_34C6: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(120);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x34C7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34C7: L_34C7: {
        // POP HL
        GBRT_COUNT_NATIVE(120);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x34C8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34C8: L_34C8: {
        // RET
        GBRT_COUNT_NATIVE(120);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x34C9: L_34C9: {
        // XOR A
        GBRT_COUNT_NATIVE(120);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x34CA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34CA: L_34CA: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(120);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x34CB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34CB: L_34CB: {
        // LD (HL),0xFD
        GBRT_COUNT_NATIVE(120);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0xFD);
        gb_tick(ctx, 1);
        ctx->pc = 0x34CD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34CD: L_34CD: {
        // POP HL
        GBRT_COUNT_NATIVE(120);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x34CE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34CE: L_34CE: {
        // RET
        GBRT_COUNT_NATIVE(120);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x34DA: L_34DA: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(97);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x34DC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34DC: L_34DC: {
        // PUSH AF
        GBRT_COUNT_NATIVE(97);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x34DD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34DD: L_34DD: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(97);
        ctx->a = 0x01;
        ctx->pc = 0x34DF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34DF: L_34DF: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(97);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x34E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34E1: L_34E1: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(97);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x34E4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x34E4) != 0x00) return;
        [[fallthrough]];
    }
    case 0x34E4: L_34E4: {
        // CALL 0x65A4
        GBRT_COUNT_NATIVE(97);
        gbrt_timed_call(ctx, 0x65A4, 0x34E7);
        return;
    }
    case 0x34E7: L_34E7: {
        // POP BC
        GBRT_COUNT_NATIVE(97);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x34E8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34E8: L_34E8: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(97);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[98] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x34EB: L_34EB: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(104);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x34ED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34ED: L_34ED: {
        // PUSH AF
        GBRT_COUNT_NATIVE(104);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x34EE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34EE: L_34EE: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(104);
        ctx->a = 0x01;
        ctx->pc = 0x34F0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34F0: L_34F0: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(104);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x34F2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34F2: L_34F2: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(104);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x34F5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x34F5) != 0x00) return;
        [[fallthrough]];
    }
    case 0x34F5: L_34F5: {
        // CALL 0x3382
        GBRT_COUNT_NATIVE(104);
        gbrt_timed_call(ctx, 0x3382, 0x34F8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[115] && gb_rom_bank_of(ctx, 0x3382) == 0x00) goto L_3382;
        return;
    }
    case 0x34F8: L_34F8: {
        // POP AF
        GBRT_COUNT_NATIVE(104);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x34F9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34F9: L_34F9: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(104);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x34FB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34FB: L_34FB: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(104);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x34FE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x34FE) != 0x00) return;
        [[fallthrough]];
    }
    case 0x34FE: L_34FE: {
        // RET
        GBRT_COUNT_NATIVE(104);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x3641: L_3641: {
        // PUSH AF
        GBRT_COUNT_NATIVE(134);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x3642;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3642: L_3642: {
        // XOR A
        GBRT_COUNT_NATIVE(134);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x3643;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3643: L_3643: {
        // LDH (0xFFD6),A
        GBRT_COUNT_NATIVE(134);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFD6, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFD6, v);
            ctx->hram[0x56] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x3645;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3645: L_3645: {
        // POP AF
        GBRT_COUNT_NATIVE(134);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x3646;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3646: L_3646: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(134);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFD5, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFD5, v);
            ctx->hram[0x55] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x3648;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3648: L_3648: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(134);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x364A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x364A: L_364A: {
        // PUSH AF
        GBRT_COUNT_NATIVE(134);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x364B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x364B: L_364B: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(134);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFD5) : ctx->hram[0x55]);
        gb_tick(ctx, 1);
        ctx->pc = 0x364D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x364D: L_364D: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(134);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x364F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x364F: L_364F: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(134);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x3652;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x3652) != 0x00) return;
        [[fallthrough]];
    }
    case 0x3652: L_3652: {
        // PUSH BC
        GBRT_COUNT_NATIVE(134);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x3653;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3653: L_3653: {
        // LDH A,(0xFFD6)
        GBRT_COUNT_NATIVE(134);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFD6) : ctx->hram[0x56]);
        gb_tick(ctx, 1);
        ctx->pc = 0x3655;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3655: L_3655: {
        // ADD A,(HL)
        GBRT_COUNT_NATIVE(134);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_add8(ctx, v);
        ctx->pc = 0x3656;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3656: L_3656: {
        // INC HL
        GBRT_COUNT_NATIVE(134);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x3657;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3657: L_3657: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(134);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x3658;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3658: L_3658: {
        // INC DE
        GBRT_COUNT_NATIVE(134);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x3659;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3659: L_3659: {
        // DEC C
        GBRT_COUNT_NATIVE(134);
        ctx->c = gb_dec8(ctx, ctx->c);
        ctx->pc = 0x365A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x365A: L_365A: {
        // JR NZ,-9
        GBRT_COUNT_NATIVE(134);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x3653, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[134] && gb_rom_bank_of(ctx, 0x3653) == 0x00) goto L_3653;
            return;
        }
        gbrt_timed_jump(ctx, 0x365C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x365C: L_365C: {
        // POP BC
        GBRT_COUNT_NATIVE(134);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x365D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x365D: L_365D: {
        // LD A,0x20
        GBRT_COUNT_NATIVE(134);
        ctx->a = 0x20;
        ctx->pc = 0x365F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x365F: L_365F: {
        // SUB C
        GBRT_COUNT_NATIVE(134);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x3660;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3660: L_3660: {
        // ADD A,E
        GBRT_COUNT_NATIVE(134);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x3661;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3661: L_3661: {
        // LD E,A
        GBRT_COUNT_NATIVE(134);
        ctx->e = ctx->a;
        ctx->pc = 0x3662;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3662: L_3662: {
        // JR NC,1
        GBRT_COUNT_NATIVE(134);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x3665, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[134] && gb_rom_bank_of(ctx, 0x3665) == 0x00) goto L_3665;
            return;
        }
        gbrt_timed_jump(ctx, 0x3664, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3664: L_3664: {
        // INC D
        GBRT_COUNT_NATIVE(134);
        ctx->d = gb_inc8(ctx, ctx->d);
        ctx->pc = 0x3665;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3665: L_3665: {
        // DEC B
        GBRT_COUNT_NATIVE(134);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x3666;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3666: L_3666: {
        // JR NZ,-22
        GBRT_COUNT_NATIVE(134);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x3652, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[134] && gb_rom_bank_of(ctx, 0x3652) == 0x00) goto L_3652;
            return;
        }
        gbrt_timed_jump(ctx, 0x3668, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3668: L_3668: {
        // POP AF
        GBRT_COUNT_NATIVE(134);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x3669;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3669: L_3669: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(134);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x366B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x366B: L_366B: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(134);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x366E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x366E) != 0x00) return;
        [[fallthrough]];
    }
    case 0x366E: L_366E: {
        // RET
        GBRT_COUNT_NATIVE(134);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x370A: L_370A: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(105);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x370C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x370C: L_370C: {
        // PUSH AF
        GBRT_COUNT_NATIVE(105);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x370D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x370D: L_370D: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(105);
        ctx->a = 0x01;
        ctx->pc = 0x370F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x370F: L_370F: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(105);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x3711;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3711: L_3711: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(105);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x3714;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x3714) != 0x00) return;
        [[fallthrough]];
    }
    case 0x3714: L_3714: {
        // CALL 0x76C5
        GBRT_COUNT_NATIVE(105);
        gbrt_timed_call(ctx, 0x76C5, 0x3717);
        return;
    }
    case 0x3717: L_3717: {
        // POP AF
        GBRT_COUNT_NATIVE(105);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x3718;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3718: L_3718: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(105);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x371A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x371A: L_371A: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(105);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x371D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x371D) != 0x00) return;
        [[fallthrough]];
    }
    case 0x371D: L_371D: {
        // RET
        GBRT_COUNT_NATIVE(105);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x371E: L_371E: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(89);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x3720;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3720: L_3720: {
        // PUSH AF
        GBRT_COUNT_NATIVE(89);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x3721;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3721: L_3721: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(89);
        ctx->a = 0x01;
        ctx->pc = 0x3723;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3723: L_3723: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(89);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x3725;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3725: L_3725: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(89);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x3728;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x3728) != 0x00) return;
        [[fallthrough]];
    }
    case 0x3728: L_3728: {
        // LD C,(HL)
        GBRT_COUNT_NATIVE(89);
        gb_tick(ctx, 7);
        ctx->c = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x3729;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3729: L_3729: {
        // INC HL
        GBRT_COUNT_NATIVE(89);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x372A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x372A: L_372A: {
        // LD B,(HL)
        GBRT_COUNT_NATIVE(89);
        gb_tick(ctx, 7);
        ctx->b = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x372B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x372B: L_372B: {
        // POP AF
        GBRT_COUNT_NATIVE(89);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x372C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x372C: L_372C: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(89);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x372E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x372E: L_372E: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(89);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x3731;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x3731) != 0x00) return;
        [[fallthrough]];
    }
    case 0x3731: L_3731: {
        // RET
        GBRT_COUNT_NATIVE(89);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x3732: L_3732: {
        // PUSH BC
        GBRT_COUNT_NATIVE(121);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x3733;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3733: L_3733: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(121);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x3735;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3735: L_3735: {
        // PUSH AF
        GBRT_COUNT_NATIVE(121);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x3736;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3736: L_3736: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(121);
        ctx->a = 0x01;
        ctx->pc = 0x3738;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3738: L_3738: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(121);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x373A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x373A: L_373A: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(121);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x373D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x373D) != 0x00) return;
        [[fallthrough]];
    }
    case 0x373D: L_373D: {
        // LD A,L
        GBRT_COUNT_NATIVE(121);
        ctx->a = ctx->l;
        ctx->pc = 0x373E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x373E: L_373E: {
        // ADD A,0x03
        GBRT_COUNT_NATIVE(121);
        gb_add8(ctx, 0x03);
        ctx->pc = 0x3740;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3740: L_3740: {
        // LD L,A
        GBRT_COUNT_NATIVE(121);
        ctx->l = ctx->a;
        ctx->pc = 0x3741;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3741: L_3741: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(121);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x3742;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3742: L_3742: {
        // ADD A,A
        GBRT_COUNT_NATIVE(121);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x3743;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3743: L_3743: {
        // LD E,A
        GBRT_COUNT_NATIVE(121);
        ctx->e = ctx->a;
        ctx->pc = 0x3744;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3744: L_3744: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(121);
        ctx->d = 0x00;
        ctx->pc = 0x3746;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3746: L_3746: {
        // LD HL,0x529A
        GBRT_COUNT_NATIVE(121);
        ctx->hl = 0x529A;
        ctx->pc = 0x3749;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3749: L_3749: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(121);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x374A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x374A: L_374A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(121);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x374B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x374B: L_374B: {
        // LD H,(HL)
        GBRT_COUNT_NATIVE(121);
        gb_tick(ctx, 7);
        ctx->h = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x374C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x374C: L_374C: {
        // LD L,A
        GBRT_COUNT_NATIVE(121);
        ctx->l = ctx->a;
        ctx->pc = 0x374D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x374D: L_374D: {
        // LD DE,0x0010
        GBRT_COUNT_NATIVE(121);
        ctx->de = 0x0010;
        ctx->pc = 0x3750;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3750: L_3750: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(121);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x3751;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3751: L_3751: {
        // LD E,(HL)
        GBRT_COUNT_NATIVE(121);
        gb_tick(ctx, 7);
        ctx->e = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x3752;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3752: L_3752: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(121);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFAA) : ctx->hram[0x2A]);
        gb_tick(ctx, 1);
        ctx->pc = 0x3754;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3754: L_3754: {
        // SUB E
        GBRT_COUNT_NATIVE(121);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x3755;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3755: L_3755: {
        // LDH (0xFFAA),A
        GBRT_COUNT_NATIVE(121);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFAA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFAA, v);
            ctx->hram[0x2A] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x3757;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3757: L_3757: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(121);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFAB) : ctx->hram[0x2B]);
        gb_tick(ctx, 1);
        ctx->pc = 0x3759;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3759: L_3759: {
        // SBC A,D
        GBRT_COUNT_NATIVE(121);
        gb_sbc8(ctx, ctx->d);
        ctx->pc = 0x375A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x375A: L_375A: {
        // LDH (0xFFAB),A
        GBRT_COUNT_NATIVE(121);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFAB, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFAB, v);
            ctx->hram[0x2B] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x375C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x375C: L_375C: {
        // POP AF
        GBRT_COUNT_NATIVE(121);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x375D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x375D: L_375D: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(121);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x375F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x375F: L_375F: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(121);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x3762;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x3762) != 0x00) return;
        [[fallthrough]];
    }
    case 0x3762: L_3762: {
        // POP BC
        GBRT_COUNT_NATIVE(121);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x3763;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3763: L_3763: {
        // RET
        GBRT_COUNT_NATIVE(121);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x3775: L_3775: {
        // PUSH HL
        GBRT_COUNT_NATIVE(137);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x3776;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3776: L_3776: {
        // PUSH DE
        GBRT_COUNT_NATIVE(137);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x3777;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3777: L_3777: {
        // PUSH AF
        GBRT_COUNT_NATIVE(137);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x3778;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3778: L_3778: {
        // LDH A,(0xFFFA)
        GBRT_COUNT_NATIVE(137);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFFA) : ctx->hram[0x7A]);
        gb_tick(ctx, 1);
        ctx->pc = 0x377A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x377A: L_377A: {
        // PUSH AF
        GBRT_COUNT_NATIVE(137);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x377B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x377B: L_377B: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(137);
        ctx->a = 0x01;
        ctx->pc = 0x377D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x377D: L_377D: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(137);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFFA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFFA, v);
            ctx->hram[0x7A] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x377F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x377F: L_377F: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(137);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x3781;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3781: L_3781: {
        // LDH A,(0xFF45)
        GBRT_COUNT_NATIVE(137);
        gb_tick(ctx, 11);
        ctx->a = ((gbrt_benchmark_fast_tick_enabled == 1 && !ctx->oam_dma_active) ? ctx->io[0x45] : gb_read8(ctx, 0xFF45));
        gb_tick(ctx, 1);
        ctx->pc = 0x3783;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3783: L_3783: {
        // CP 0x7F
        GBRT_COUNT_NATIVE(137);
        gb_cp8(ctx, 0x7F);
        ctx->pc = 0x3785;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3785: L_3785: {
        // JR Z,15
        GBRT_COUNT_NATIVE(137);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x3796, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[137] && gb_rom_bank_of(ctx, 0x3796) == 0x00) goto L_3796;
            return;
        }
        gbrt_timed_jump(ctx, 0x3787, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3787: L_3787: {
        // CALL 0x37A2
        GBRT_COUNT_NATIVE(137);
        gbrt_timed_call(ctx, 0x37A2, 0x378A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[138] && gb_rom_bank_of(ctx, 0x37A2) == 0x00) goto L_37A2;
        return;
    }
    case 0x378A: L_378A: {
        // LD E,A
        GBRT_COUNT_NATIVE(137);
        ctx->e = ctx->a;
        ctx->pc = 0x378B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x378B: L_378B: {
        // LDH A,(0xFF41)
        GBRT_COUNT_NATIVE(137);
        gb_tick(ctx, 11);
        ctx->a = ((gbrt_benchmark_fast_tick_enabled == 1 && !ctx->oam_dma_active) ? ctx->io[0x41] : gb_read8(ctx, 0xFF41));
        gb_tick(ctx, 1);
        ctx->pc = 0x378D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x378D: L_378D: {
        // AND 0x03
        GBRT_COUNT_NATIVE(137);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x378F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x378F: L_378F: {
        // JR NZ,-6
        GBRT_COUNT_NATIVE(137);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x378B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[137] && gb_rom_bank_of(ctx, 0x378B) == 0x00) goto L_378B;
            return;
        }
        gbrt_timed_jump(ctx, 0x3791, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3791: L_3791: {
        // LD A,E
        GBRT_COUNT_NATIVE(137);
        ctx->a = ctx->e;
        ctx->pc = 0x3792;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3792: L_3792: {
        // LDH (0xFF43),A
        GBRT_COUNT_NATIVE(137);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF43, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x3794;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3794: L_3794: {
        // JR 3
        GBRT_COUNT_NATIVE(137);
        gbrt_timed_jump(ctx, 0x3799, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[137] && gb_rom_bank_of(ctx, 0x3799) == 0x00) goto L_3799;
        return;
    }
    case 0x3796: L_3796: {
        // CALL 0x13B0
        GBRT_COUNT_NATIVE(137);
        gbrt_timed_call(ctx, 0x13B0, 0x3799);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[69] && gb_rom_bank_of(ctx, 0x13B0) == 0x00) return func_13b0(ctx);
        return;
    }
    case 0x3799: L_3799: {
        // POP AF
        GBRT_COUNT_NATIVE(137);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x379A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x379A: L_379A: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(137);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFFA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFFA, v);
            ctx->hram[0x7A] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x379C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x379C: L_379C: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(137);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x379E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x379E: L_379E: {
        // POP AF
        GBRT_COUNT_NATIVE(137);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x379F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x379F: L_379F: {
        // POP DE
        GBRT_COUNT_NATIVE(137);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x37A0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x37A0: L_37A0: {
        // POP HL
        GBRT_COUNT_NATIVE(137);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x37A1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x37A1: L_37A1: {
        // RETI
        GBRT_COUNT_NATIVE(137);
        gbrt_timed_reti(ctx);
        return;
    }
    case 0x37A2: L_37A2: {
        // PUSH BC
        GBRT_COUNT_NATIVE(138);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x37A3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x37A3: L_37A3: {
        // LDH A,(0xFFFA)
        GBRT_COUNT_NATIVE(138);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFFA) : ctx->hram[0x7A]);
        gb_tick(ctx, 1);
        ctx->pc = 0x37A5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x37A5: L_37A5: {
        // PUSH AF
        GBRT_COUNT_NATIVE(138);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x37A6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x37A6: L_37A6: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(138);
        ctx->a = 0x01;
        ctx->pc = 0x37A8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x37A8: L_37A8: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(138);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFFA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFFA, v);
            ctx->hram[0x7A] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x37AA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x37AA: L_37AA: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(138);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x37AC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x37AC: L_37AC: {
        // LD A,(0xDCE8)
        GBRT_COUNT_NATIVE(138);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDCE8) : ctx->wram[(ctx->wram_bank << 12) | 0x0CE8]);
        gb_tick(ctx, 1);
        ctx->pc = 0x37AF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x37AF: L_37AF: {
        // LD C,A
        GBRT_COUNT_NATIVE(138);
        ctx->c = ctx->a;
        ctx->pc = 0x37B0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x37B0: L_37B0: {
        // ADD A,A
        GBRT_COUNT_NATIVE(138);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x37B1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x37B1: L_37B1: {
        // ADD A,C
        GBRT_COUNT_NATIVE(138);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x37B2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x37B2: L_37B2: {
        // LD C,A
        GBRT_COUNT_NATIVE(138);
        ctx->c = ctx->a;
        ctx->pc = 0x37B3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x37B3: L_37B3: {
        // LD B,0x00
        GBRT_COUNT_NATIVE(138);
        ctx->b = 0x00;
        ctx->pc = 0x37B5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x37B5: L_37B5: {
        // LD HL,0x3768
        GBRT_COUNT_NATIVE(138);
        ctx->hl = 0x3768;
        ctx->pc = 0x37B8;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x37B8: L_37B8: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(138);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x37B9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x37B9: L_37B9: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(138);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x37BA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x37BA: L_37BA: {
        // DEC A
        GBRT_COUNT_NATIVE(138);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x37BB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x37BB: L_37BB: {
        // LDH (0xFF45),A
        GBRT_COUNT_NATIVE(138);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF45, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x37BD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x37BD: L_37BD: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(138);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x37BE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x37BE: L_37BE: {
        // LD E,A
        GBRT_COUNT_NATIVE(138);
        ctx->e = ctx->a;
        ctx->pc = 0x37BF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x37BF: L_37BF: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(138);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x37C0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x37C0: L_37C0: {
        // LD D,A
        GBRT_COUNT_NATIVE(138);
        ctx->d = ctx->a;
        ctx->pc = 0x37C1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x37C1: L_37C1: {
        // LD A,(0xDCE8)
        GBRT_COUNT_NATIVE(138);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDCE8) : ctx->wram[(ctx->wram_bank << 12) | 0x0CE8]);
        gb_tick(ctx, 1);
        ctx->pc = 0x37C4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x37C4: L_37C4: {
        // INC A
        GBRT_COUNT_NATIVE(138);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x37C5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x37C5: L_37C5: {
        // LD (0xDCE8),A
        GBRT_COUNT_NATIVE(138);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDCE8, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDCE8, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0CE8] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x37C8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x37C8: L_37C8: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(138);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x37C9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x37C9: L_37C9: {
        // LD C,A
        GBRT_COUNT_NATIVE(138);
        ctx->c = ctx->a;
        ctx->pc = 0x37CA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x37CA: L_37CA: {
        // POP AF
        GBRT_COUNT_NATIVE(138);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x37CB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x37CB: L_37CB: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(138);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFFA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFFA, v);
            ctx->hram[0x7A] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x37CD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x37CD: L_37CD: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(138);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x37CF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x37CF: L_37CF: {
        // LD A,C
        GBRT_COUNT_NATIVE(138);
        ctx->a = ctx->c;
        ctx->pc = 0x37D0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x37D0: L_37D0: {
        // POP BC
        GBRT_COUNT_NATIVE(138);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x37D1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x37D1: L_37D1: {
        // RET
        GBRT_COUNT_NATIVE(138);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x38FD: L_38FD: {
        // XOR A
        GBRT_COUNT_NATIVE(148);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x38FE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x38FE: L_38FE: {
        // LD (0xC2F5),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2F5, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2F5, v);
            ctx->wram[0x02F5] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x3901;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3901: L_3901: {
        // LD (0xC2F6),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2F6, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2F6, v);
            ctx->wram[0x02F6] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x3904;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3904: L_3904: {
        // CALL 0x14A1
        GBRT_COUNT_NATIVE(148);
        gbrt_timed_call(ctx, 0x14A1, 0x3907);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[13] && gb_rom_bank_of(ctx, 0x14A1) == 0x00) return func_14a1(ctx);
        return;
    }
    case 0x3907: L_3907: {
        // XOR A
        GBRT_COUNT_NATIVE(148);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x3908;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3908: L_3908: {
        // LD (0xC2E5),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2E5, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2E5, v);
            ctx->wram[0x02E5] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x390B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x390B: L_390B: {
        // RET
        GBRT_COUNT_NATIVE(148);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x3B7D: L_3B7D: {
        // LD HL,0xC835
        GBRT_COUNT_NATIVE(135);
        ctx->hl = 0xC835;
        ctx->pc = 0x3B80;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3B80: L_3B80: {
        // LD DE,0x9883
        GBRT_COUNT_NATIVE(135);
        ctx->de = 0x9883;
        ctx->pc = 0x3B83;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3B83: L_3B83: {
        // LD C,0x0E
        GBRT_COUNT_NATIVE(135);
        ctx->c = 0x0E;
        ctx->pc = 0x3B85;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3B85: L_3B85: {
        // PUSH DE
        GBRT_COUNT_NATIVE(135);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x3B86;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3B86: L_3B86: {
        // LD B,0x0E
        GBRT_COUNT_NATIVE(135);
        ctx->b = 0x0E;
        ctx->pc = 0x3B88;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3B88: L_3B88: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(135);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x3B89;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3B89: L_3B89: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(135);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x3B8A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3B8A: L_3B8A: {
        // INC DE
        GBRT_COUNT_NATIVE(135);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x3B8B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3B8B: L_3B8B: {
        // DEC B
        GBRT_COUNT_NATIVE(135);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x3B8C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3B8C: L_3B8C: {
        // JR NZ,-6
        GBRT_COUNT_NATIVE(135);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x3B88, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[135] && gb_rom_bank_of(ctx, 0x3B88) == 0x00) goto L_3B88;
            return;
        }
        gbrt_timed_jump(ctx, 0x3B8E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3B8E: L_3B8E: {
        // POP DE
        GBRT_COUNT_NATIVE(135);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x3B8F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3B8F: L_3B8F: {
        // LD A,E
        GBRT_COUNT_NATIVE(135);
        ctx->a = ctx->e;
        ctx->pc = 0x3B90;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3B90: L_3B90: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(135);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x3B92;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3B92: L_3B92: {
        // LD E,A
        GBRT_COUNT_NATIVE(135);
        ctx->e = ctx->a;
        ctx->pc = 0x3B93;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3B93: L_3B93: {
        // JR NC,1
        GBRT_COUNT_NATIVE(135);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x3B96, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[135] && gb_rom_bank_of(ctx, 0x3B96) == 0x00) goto L_3B96;
            return;
        }
        gbrt_timed_jump(ctx, 0x3B95, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3B95: L_3B95: {
        // INC D
        GBRT_COUNT_NATIVE(135);
        ctx->d = gb_inc8(ctx, ctx->d);
        ctx->pc = 0x3B96;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3B96: L_3B96: {
        // DEC C
        GBRT_COUNT_NATIVE(135);
        ctx->c = gb_dec8(ctx, ctx->c);
        ctx->pc = 0x3B97;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3B97: L_3B97: {
        // JR NZ,-20
        GBRT_COUNT_NATIVE(135);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x3B85, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[135] && gb_rom_bank_of(ctx, 0x3B85) == 0x00) goto L_3B85;
            return;
        }
        gbrt_timed_jump(ctx, 0x3B99, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3B99: L_3B99: {
        // RET
        GBRT_COUNT_NATIVE(135);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x3F7E: L_3F7E: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(106);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x3F80;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3F80: L_3F80: {
        // PUSH AF
        GBRT_COUNT_NATIVE(106);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x3F81;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3F81: L_3F81: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(106);
        ctx->a = 0x03;
        ctx->pc = 0x3F83;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3F83: L_3F83: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(106);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x3F85;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3F85: L_3F85: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(106);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x3F88;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x3F88) != 0x00) return;
        [[fallthrough]];
    }
    case 0x3F88: L_3F88: {
        // CALL 0x7EEA
        GBRT_COUNT_NATIVE(106);
        gbrt_timed_call(ctx, 0x7EEA, 0x3F8B);
        return;
    }
    case 0x3F8B: L_3F8B: {
        // POP AF
        GBRT_COUNT_NATIVE(106);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x3F8C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3F8C: L_3F8C: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(106);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x3F8E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3F8E: L_3F8E: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(106);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x3F91;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x3F91) != 0x00) return;
        [[fallthrough]];
    }
    case 0x3F91: L_3F91: {
        // RET
        GBRT_COUNT_NATIVE(106);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x3F92: L_3F92: {
        // PUSH HL
        GBRT_COUNT_NATIVE(145);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x3F93;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3F93: L_3F93: {
        // PUSH BC
        GBRT_COUNT_NATIVE(145);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x3F94;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3F94: L_3F94: {
        // LD C,A
        GBRT_COUNT_NATIVE(145);
        ctx->c = ctx->a;
        ctx->pc = 0x3F95;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3F95: L_3F95: {
        // LD A,(0xC2DA)
        GBRT_COUNT_NATIVE(145);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC2DA) : ctx->wram[0x02DA]);
        gb_tick(ctx, 1);
        ctx->pc = 0x3F98;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3F98: L_3F98: {
        // CP 0x04
        GBRT_COUNT_NATIVE(145);
        gb_cp8(ctx, 0x04);
        ctx->pc = 0x3F9A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3F9A: L_3F9A: {
        // JP Z,0x3FAA
        GBRT_COUNT_NATIVE(145);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x3FAA, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[145] && gb_rom_bank_of(ctx, 0x3FAA) == 0x00) goto L_3FAA;
            return;
        }
        gbrt_timed_jump(ctx, 0x3F9D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3F9D: L_3F9D: {
        // LD B,A
        GBRT_COUNT_NATIVE(145);
        ctx->b = ctx->a;
        ctx->pc = 0x3F9E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3F9E: L_3F9E: {
        // LD A,0xDB
        GBRT_COUNT_NATIVE(145);
        ctx->a = 0xDB;
        ctx->pc = 0x3FA0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FA0: L_3FA0: {
        // ADD A,B
        GBRT_COUNT_NATIVE(145);
        gb_add8(ctx, ctx->b);
        ctx->pc = 0x3FA1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FA1: L_3FA1: {
        // LD L,A
        GBRT_COUNT_NATIVE(145);
        ctx->l = ctx->a;
        ctx->pc = 0x3FA2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FA2: L_3FA2: {
        // LD H,0xC2
        GBRT_COUNT_NATIVE(145);
        ctx->h = 0xC2;
        ctx->pc = 0x3FA4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FA4: L_3FA4: {
        // LD (HL),C
        GBRT_COUNT_NATIVE(145);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->c);
        gb_tick(ctx, 1);
        ctx->pc = 0x3FA5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FA5: L_3FA5: {
        // LD A,B
        GBRT_COUNT_NATIVE(145);
        ctx->a = ctx->b;
        ctx->pc = 0x3FA6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FA6: L_3FA6: {
        // INC A
        GBRT_COUNT_NATIVE(145);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x3FA7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FA7: L_3FA7: {
        // LD (0xC2DA),A
        GBRT_COUNT_NATIVE(145);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2DA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2DA, v);
            ctx->wram[0x02DA] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x3FAA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FAA: L_3FAA: {
        // POP BC
        GBRT_COUNT_NATIVE(145);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x3FAB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FAB: L_3FAB: {
        // POP HL
        GBRT_COUNT_NATIVE(145);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x3FAC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FAC: L_3FAC: {
        // RET
        GBRT_COUNT_NATIVE(145);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x3FAD: L_3FAD: {
        // LD A,(0xDED8)
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDED8) : ctx->wram[(ctx->wram_bank << 12) | 0x0ED8]);
        gb_tick(ctx, 1);
        ctx->pc = 0x3FB0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FB0: L_3FB0: {
        // AND A
        GBRT_COUNT_NATIVE(146);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x3FB1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FB1: L_3FB1: {
        // JR Z,3
        GBRT_COUNT_NATIVE(146);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x3FB6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[146] && gb_rom_bank_of(ctx, 0x3FB6) == 0x00) goto L_3FB6;
            return;
        }
        gbrt_timed_jump(ctx, 0x3FB3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FB3: L_3FB3: {
        // LD DE,0x4053
        GBRT_COUNT_NATIVE(146);
        ctx->de = 0x4053;
        ctx->pc = 0x3FB6;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FB6: L_3FB6: {
        // JR 28
        GBRT_COUNT_NATIVE(146);
        gbrt_timed_jump(ctx, 0x3FD4, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[146] && gb_rom_bank_of(ctx, 0x3FD4) == 0x00) goto L_3FD4;
        return;
    }
    case 0x3FB8: L_3FB8: {
        // LD A,(0xDED8)
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDED8) : ctx->wram[(ctx->wram_bank << 12) | 0x0ED8]);
        gb_tick(ctx, 1);
        ctx->pc = 0x3FBB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FBB: L_3FBB: {
        // AND A
        GBRT_COUNT_NATIVE(146);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x3FBC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FBC: L_3FBC: {
        // JR Z,3
        GBRT_COUNT_NATIVE(146);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x3FC1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[146] && gb_rom_bank_of(ctx, 0x3FC1) == 0x00) goto L_3FC1;
            return;
        }
        gbrt_timed_jump(ctx, 0x3FBE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FBE: L_3FBE: {
        // LD DE,0x4053
        GBRT_COUNT_NATIVE(146);
        ctx->de = 0x4053;
        ctx->pc = 0x3FC1;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FC1: L_3FC1: {
        // LD A,(0xC2E3)
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC2E3) : ctx->wram[0x02E3]);
        gb_tick(ctx, 1);
        ctx->pc = 0x3FC4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FC4: L_3FC4: {
        // CP E
        GBRT_COUNT_NATIVE(146);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x3FC5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FC5: L_3FC5: {
        // JR NZ,13
        GBRT_COUNT_NATIVE(146);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x3FD4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[146] && gb_rom_bank_of(ctx, 0x3FD4) == 0x00) goto L_3FD4;
            return;
        }
        gbrt_timed_jump(ctx, 0x3FC7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FC7: L_3FC7: {
        // LD A,(0xC2E4)
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC2E4) : ctx->wram[0x02E4]);
        gb_tick(ctx, 1);
        ctx->pc = 0x3FCA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FCA: L_3FCA: {
        // CP D
        GBRT_COUNT_NATIVE(146);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x3FCB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FCB: L_3FCB: {
        // JR NZ,7
        GBRT_COUNT_NATIVE(146);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x3FD4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[146] && gb_rom_bank_of(ctx, 0x3FD4) == 0x00) goto L_3FD4;
            return;
        }
        gbrt_timed_jump(ctx, 0x3FCD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FCD: L_3FCD: {
        // LD DE,0x405C
        GBRT_COUNT_NATIVE(146);
        ctx->de = 0x405C;
        ctx->pc = 0x3FD0;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FD0: L_3FD0: {
        // LD C,0x02
        GBRT_COUNT_NATIVE(146);
        ctx->c = 0x02;
        ctx->pc = 0x3FD2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FD2: L_3FD2: {
        // JR 8
        GBRT_COUNT_NATIVE(146);
        gbrt_timed_jump(ctx, 0x3FDC, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[146] && gb_rom_bank_of(ctx, 0x3FDC) == 0x00) goto L_3FDC;
        return;
    }
    case 0x3FD4: L_3FD4: {
        // LD A,E
        GBRT_COUNT_NATIVE(146);
        ctx->a = ctx->e;
        ctx->pc = 0x3FD5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FD5: L_3FD5: {
        // LD (0xC2E3),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2E3, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2E3, v);
            ctx->wram[0x02E3] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x3FD8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FD8: L_3FD8: {
        // LD A,D
        GBRT_COUNT_NATIVE(146);
        ctx->a = ctx->d;
        ctx->pc = 0x3FD9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FD9: L_3FD9: {
        // LD (0xC2E4),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2E4, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2E4, v);
            ctx->wram[0x02E4] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x3FDC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FDC: L_3FDC: {
        // LD A,E
        GBRT_COUNT_NATIVE(146);
        ctx->a = ctx->e;
        ctx->pc = 0x3FDD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FDD: L_3FDD: {
        // LD (0xC2E1),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2E1, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2E1, v);
            ctx->wram[0x02E1] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x3FE0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FE0: L_3FE0: {
        // LD A,D
        GBRT_COUNT_NATIVE(146);
        ctx->a = ctx->d;
        ctx->pc = 0x3FE1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FE1: L_3FE1: {
        // LD (0xC2E2),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2E2, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2E2, v);
            ctx->wram[0x02E2] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x3FE4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FE4: L_3FE4: {
        // LD A,C
        GBRT_COUNT_NATIVE(146);
        ctx->a = ctx->c;
        ctx->pc = 0x3FE5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FE5: L_3FE5: {
        // LD (0xC2E0),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2E0, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2E0, v);
            ctx->wram[0x02E0] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x3FE8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FE8: L_3FE8: {
        // RET
        GBRT_COUNT_NATIVE(146);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x3FE9: L_3FE9: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(147);
        ctx->a = 0x00;
        ctx->pc = 0x3FEB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FEB: L_3FEB: {
        // LD (0xC2E3),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2E3, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2E3, v);
            ctx->wram[0x02E3] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x3FEE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FEE: L_3FEE: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(147);
        ctx->a = 0x00;
        ctx->pc = 0x3FF0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FF0: L_3FF0: {
        // LD (0xC2E4),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2E4, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2E4, v);
            ctx->wram[0x02E4] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x3FF3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FF3: L_3FF3: {
        // LD DE,0x4053
        GBRT_COUNT_NATIVE(147);
        ctx->de = 0x4053;
        ctx->pc = 0x3FF6;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FF6: L_3FF6: {
        // LD C,0x00
        GBRT_COUNT_NATIVE(147);
        ctx->c = 0x00;
        ctx->pc = 0x3FF8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FF8: L_3FF8: {
        // CALL 0x3FC1
        GBRT_COUNT_NATIVE(147);
        gbrt_timed_call(ctx, 0x3FC1, 0x3FFB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[146] && gb_rom_bank_of(ctx, 0x3FC1) == 0x00) goto L_3FC1;
        return;
    }
    case 0x3FFB: L_3FFB: {
        // RET
        GBRT_COUNT_NATIVE(147);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void rst_10(gb_context* ctx) { home_main_region(ctx); }
void rst_18(gb_context* ctx) { home_main_region(ctx); }
void rst_20(gb_context* ctx) { home_main_region(ctx); }
void rst_28(gb_context* ctx) { home_main_region(ctx); }
void rst_30(gb_context* ctx) { home_main_region(ctx); }
void int_vblank(gb_context* ctx) { home_main_region(ctx); }
void int_lcd_stat(gb_context* ctx) { home_main_region(ctx); }
void int_timer(gb_context* ctx) { home_main_region(ctx); }
void int_serial(gb_context* ctx) { home_main_region(ctx); }
void int_joypad(gb_context* ctx) { home_main_region(ctx); }
void gb_main(gb_context* ctx) { home_main_region(ctx); }
void func_0150(gb_context* ctx) { home_main_region(ctx); }
void func_0154(gb_context* ctx) { home_main_region(ctx); }
void func_016c(gb_context* ctx) { home_main_region(ctx); }
void func_0185(gb_context* ctx) { home_main_region(ctx); }
void func_022a(gb_context* ctx) { home_main_region(ctx); }
void func_03b6(gb_context* ctx) { home_main_region(ctx); }
void func_03e2(gb_context* ctx) { home_main_region(ctx); }
void func_040e(gb_context* ctx) { home_main_region(ctx); }
void func_0412(gb_context* ctx) { home_main_region(ctx); }
void func_0463(gb_context* ctx) { home_main_region(ctx); }
void func_0474(gb_context* ctx) { home_main_region(ctx); }
void func_04a8(gb_context* ctx) { home_main_region(ctx); }
void func_04e2(gb_context* ctx) { home_main_region(ctx); }
void func_0535(gb_context* ctx) { home_main_region(ctx); }
void func_05f8(gb_context* ctx) { home_main_region(ctx); }
void func_065f(gb_context* ctx) { home_main_region(ctx); }
void func_06a6(gb_context* ctx) { home_main_region(ctx); }
void func_06b3(gb_context* ctx) { home_main_region(ctx); }
void func_06c0(gb_context* ctx) { home_main_region(ctx); }
void func_06ca(gb_context* ctx) { home_main_region(ctx); }
void func_06cd(gb_context* ctx) { home_main_region(ctx); }
void func_06de(gb_context* ctx) { home_main_region(ctx); }
void func_06e1(gb_context* ctx) { home_main_region(ctx); }
void func_06eb(gb_context* ctx) { home_main_region(ctx); }
void func_06ef(gb_context* ctx) { home_main_region(ctx); }
void func_0702(gb_context* ctx) { home_main_region(ctx); }
void func_0711(gb_context* ctx) { home_main_region(ctx); }
void func_071a(gb_context* ctx) { home_main_region(ctx); }
void func_072c(gb_context* ctx) { home_main_region(ctx); }
void func_0735(gb_context* ctx) { home_main_region(ctx); }
void func_0737(gb_context* ctx) { home_main_region(ctx); }
void func_074b(gb_context* ctx) { home_main_region(ctx); }
void func_0768(gb_context* ctx) { home_main_region(ctx); }
void func_0772(gb_context* ctx) { home_main_region(ctx); }
void func_0777(gb_context* ctx) { home_main_region(ctx); }
void func_078a(gb_context* ctx) { home_main_region(ctx); }
void func_079a(gb_context* ctx) { home_main_region(ctx); }
void func_07a7(gb_context* ctx) { home_main_region(ctx); }
void func_0978(gb_context* ctx) { home_main_region(ctx); }
void func_097b(gb_context* ctx) { home_main_region(ctx); }
void func_09a8(gb_context* ctx) { home_main_region(ctx); }
void func_09b9(gb_context* ctx) { home_main_region(ctx); }
void func_09ca(gb_context* ctx) { home_main_region(ctx); }
void func_09d8(gb_context* ctx) { home_main_region(ctx); }
void func_09e2(gb_context* ctx) { home_main_region(ctx); }
void func_09f0(gb_context* ctx) { home_main_region(ctx); }
void func_0a3a(gb_context* ctx) { home_main_region(ctx); }
void func_0a50(gb_context* ctx) { home_main_region(ctx); }
void func_0a80(gb_context* ctx) { home_main_region(ctx); }
void func_0ac4(gb_context* ctx) { home_main_region(ctx); }
void func_0acc(gb_context* ctx) { home_main_region(ctx); }
void func_0dba(gb_context* ctx) { home_main_region(ctx); }
void func_0e22(gb_context* ctx) { home_main_region(ctx); }
void func_0e3a(gb_context* ctx) { home_main_region(ctx); }
void func_0e4f(gb_context* ctx) { home_main_region(ctx); }
void func_0e7e(gb_context* ctx) { home_main_region(ctx); }
void func_1402(gb_context* ctx) { home_main_region(ctx); }
void func_1413(gb_context* ctx) { home_main_region(ctx); }
void func_1424(gb_context* ctx) { home_main_region(ctx); }
void func_1436(gb_context* ctx) { home_main_region(ctx); }
void func_1474(gb_context* ctx) { home_main_region(ctx); }
void func_1481(gb_context* ctx) { home_main_region(ctx); }
void func_148e(gb_context* ctx) { home_main_region(ctx); }
void func_151e(gb_context* ctx) { home_main_region(ctx); }
void func_1548(gb_context* ctx) { home_main_region(ctx); }
void func_17de(gb_context* ctx) { home_main_region(ctx); }
void func_18e0(gb_context* ctx) { home_main_region(ctx); }
void func_18e9(gb_context* ctx) { home_main_region(ctx); }
void func_18f2(gb_context* ctx) { home_main_region(ctx); }
void func_18fa(gb_context* ctx) { home_main_region(ctx); }
void func_1913(gb_context* ctx) { home_main_region(ctx); }
void func_1916(gb_context* ctx) { home_main_region(ctx); }
void func_1920(gb_context* ctx) { home_main_region(ctx); }
void func_1931(gb_context* ctx) { home_main_region(ctx); }
void func_194f(gb_context* ctx) { home_main_region(ctx); }
void func_1958(gb_context* ctx) { home_main_region(ctx); }
void func_19e0(gb_context* ctx) { home_main_region(ctx); }
void func_19e9(gb_context* ctx) { home_main_region(ctx); }
void func_19fa(gb_context* ctx) { home_main_region(ctx); }
void func_1a0b(gb_context* ctx) { home_main_region(ctx); }
void func_1a1c(gb_context* ctx) { home_main_region(ctx); }
void func_1a2d(gb_context* ctx) { home_main_region(ctx); }
void func_1a3e(gb_context* ctx) { home_main_region(ctx); }
void func_1a4f(gb_context* ctx) { home_main_region(ctx); }
void func_1a60(gb_context* ctx) { home_main_region(ctx); }
void func_1a71(gb_context* ctx) { home_main_region(ctx); }
void func_1a82(gb_context* ctx) { home_main_region(ctx); }
void func_1a93(gb_context* ctx) { home_main_region(ctx); }
void func_1aa4(gb_context* ctx) { home_main_region(ctx); }
void func_1ab5(gb_context* ctx) { home_main_region(ctx); }
void func_1ac6(gb_context* ctx) { home_main_region(ctx); }
void func_1cf2(gb_context* ctx) { home_main_region(ctx); }
void func_1d92(gb_context* ctx) { home_main_region(ctx); }
void func_1da1(gb_context* ctx) { home_main_region(ctx); }
void func_1dc0(gb_context* ctx) { home_main_region(ctx); }
void func_1ded(gb_context* ctx) { home_main_region(ctx); }
void func_1df6(gb_context* ctx) { home_main_region(ctx); }
void func_1e03(gb_context* ctx) { home_main_region(ctx); }
void func_1e27(gb_context* ctx) { home_main_region(ctx); }
void func_1e36(gb_context* ctx) { home_main_region(ctx); }
void func_1e3a(gb_context* ctx) { home_main_region(ctx); }
void func_1e5e(gb_context* ctx) { home_main_region(ctx); }
void func_1e6d(gb_context* ctx) { home_main_region(ctx); }
void func_1e71(gb_context* ctx) { home_main_region(ctx); }
void func_1e99(gb_context* ctx) { home_main_region(ctx); }
void func_1ea3(gb_context* ctx) { home_main_region(ctx); }
void func_1eab(gb_context* ctx) { home_main_region(ctx); }
void func_1f91(gb_context* ctx) { home_main_region(ctx); }
void func_1fab(gb_context* ctx) { home_main_region(ctx); }
void func_1fb5(gb_context* ctx) { home_main_region(ctx); }
void func_2071(gb_context* ctx) { home_main_region(ctx); }
void func_2080(gb_context* ctx) { home_main_region(ctx); }
void func_2084(gb_context* ctx) { home_main_region(ctx); }
void func_20a7(gb_context* ctx) { home_main_region(ctx); }
void func_20ad(gb_context* ctx) { home_main_region(ctx); }
void func_20b0(gb_context* ctx) { home_main_region(ctx); }
void func_2101(gb_context* ctx) { home_main_region(ctx); }
void func_2106(gb_context* ctx) { home_main_region(ctx); }
void func_2109(gb_context* ctx) { home_main_region(ctx); }
void func_210e(gb_context* ctx) { home_main_region(ctx); }
void func_2114(gb_context* ctx) { home_main_region(ctx); }
void func_2119(gb_context* ctx) { home_main_region(ctx); }
void func_2124(gb_context* ctx) { home_main_region(ctx); }
void func_2167(gb_context* ctx) { home_main_region(ctx); }
void func_217d(gb_context* ctx) { home_main_region(ctx); }
void func_217e(gb_context* ctx) { home_main_region(ctx); }
void func_21ea(gb_context* ctx) { home_main_region(ctx); }
void func_21ef(gb_context* ctx) { home_main_region(ctx); }
void func_21fc(gb_context* ctx) { home_main_region(ctx); }
void func_2213(gb_context* ctx) { home_main_region(ctx); }
void func_2248(gb_context* ctx) { home_main_region(ctx); }
void func_225e(gb_context* ctx) { home_main_region(ctx); }
void func_245f(gb_context* ctx) { home_main_region(ctx); }
void func_248e(gb_context* ctx) { home_main_region(ctx); }
void func_24ab(gb_context* ctx) { home_main_region(ctx); }
void func_24d2(gb_context* ctx) { home_main_region(ctx); }
void func_24e9(gb_context* ctx) { home_main_region(ctx); }
void func_251b(gb_context* ctx) { home_main_region(ctx); }
void func_252f(gb_context* ctx) { home_main_region(ctx); }
void func_2532(gb_context* ctx) { home_main_region(ctx); }
void func_255c(gb_context* ctx) { home_main_region(ctx); }
void func_2580(gb_context* ctx) { home_main_region(ctx); }
void func_25a4(gb_context* ctx) { home_main_region(ctx); }
void func_25b0(gb_context* ctx) { home_main_region(ctx); }
void func_25c2(gb_context* ctx) { home_main_region(ctx); }
void func_25f6(gb_context* ctx) { home_main_region(ctx); }
void func_2610(gb_context* ctx) { home_main_region(ctx); }
void func_261a(gb_context* ctx) { home_main_region(ctx); }
void func_2629(gb_context* ctx) { home_main_region(ctx); }
void func_2632(gb_context* ctx) { home_main_region(ctx); }
void func_2646(gb_context* ctx) { home_main_region(ctx); }
void func_2649(gb_context* ctx) { home_main_region(ctx); }
void func_2656(gb_context* ctx) { home_main_region(ctx); }
void func_2661(gb_context* ctx) { home_main_region(ctx); }
void func_266f(gb_context* ctx) { home_main_region(ctx); }
void func_2675(gb_context* ctx) { home_main_region(ctx); }
void func_267d(gb_context* ctx) { home_main_region(ctx); }
void func_2680(gb_context* ctx) { home_main_region(ctx); }
void func_26de(gb_context* ctx) { home_main_region(ctx); }
void func_26e1(gb_context* ctx) { home_main_region(ctx); }
void func_26f7(gb_context* ctx) { home_main_region(ctx); }
void func_2708(gb_context* ctx) { home_main_region(ctx); }
void func_272e(gb_context* ctx) { home_main_region(ctx); }
void func_2761(gb_context* ctx) { home_main_region(ctx); }
void func_276b(gb_context* ctx) { home_main_region(ctx); }
void func_2776(gb_context* ctx) { home_main_region(ctx); }
void func_27db(gb_context* ctx) { home_main_region(ctx); }
void func_27e3(gb_context* ctx) { home_main_region(ctx); }
void func_2818(gb_context* ctx) { home_main_region(ctx); }
void func_283d(gb_context* ctx) { home_main_region(ctx); }
void func_2aa5(gb_context* ctx) { home_main_region(ctx); }
void func_2ab2(gb_context* ctx) { home_main_region(ctx); }
void func_2ac4(gb_context* ctx) { home_main_region(ctx); }
void func_2aee(gb_context* ctx) { home_main_region(ctx); }
void func_2b04(gb_context* ctx) { home_main_region(ctx); }
void func_2b0e(gb_context* ctx) { home_main_region(ctx); }
void func_2b1c(gb_context* ctx) { home_main_region(ctx); }
void func_2b2a(gb_context* ctx) { home_main_region(ctx); }
void func_2b38(gb_context* ctx) { home_main_region(ctx); }
void func_2b46(gb_context* ctx) { home_main_region(ctx); }
void func_2c0a(gb_context* ctx) { home_main_region(ctx); }
void func_2c2a(gb_context* ctx) { home_main_region(ctx); }
void func_2c2b(gb_context* ctx) { home_main_region(ctx); }
void func_2c34(gb_context* ctx) { home_main_region(ctx); }
void func_2c47(gb_context* ctx) { home_main_region(ctx); }
void func_2c51(gb_context* ctx) { home_main_region(ctx); }
void func_2c76(gb_context* ctx) { home_main_region(ctx); }
void func_2c82(gb_context* ctx) { home_main_region(ctx); }
void func_2c8c(gb_context* ctx) { home_main_region(ctx); }
void func_2cb6(gb_context* ctx) { home_main_region(ctx); }
void func_2cd0(gb_context* ctx) { home_main_region(ctx); }
void func_2cde(gb_context* ctx) { home_main_region(ctx); }
void func_2cef(gb_context* ctx) { home_main_region(ctx); }
void func_2d00(gb_context* ctx) { home_main_region(ctx); }
void func_2d22(gb_context* ctx) { home_main_region(ctx); }
void func_2d34(gb_context* ctx) { home_main_region(ctx); }
void func_2d47(gb_context* ctx) { home_main_region(ctx); }
void func_2d67(gb_context* ctx) { home_main_region(ctx); }
void func_2f12(gb_context* ctx) { home_main_region(ctx); }
void func_2f23(gb_context* ctx) { home_main_region(ctx); }
void func_2f34(gb_context* ctx) { home_main_region(ctx); }
void func_3359(gb_context* ctx) { home_main_region(ctx); }
void func_3382(gb_context* ctx) { home_main_region(ctx); }
void func_338d(gb_context* ctx) { home_main_region(ctx); }
void func_33a4(gb_context* ctx) { home_main_region(ctx); }
void func_33be(gb_context* ctx) { home_main_region(ctx); }
void func_33c5(gb_context* ctx) { home_main_region(ctx); }
void func_33f4(gb_context* ctx) { home_main_region(ctx); }
void func_3408(gb_context* ctx) { home_main_region(ctx); }
void func_3416(gb_context* ctx) { home_main_region(ctx); }
void func_3457(gb_context* ctx) { home_main_region(ctx); }
void func_3472(gb_context* ctx) { home_main_region(ctx); }
void func_34c9(gb_context* ctx) { home_main_region(ctx); }
void func_34cb(gb_context* ctx) { home_main_region(ctx); }
void func_34da(gb_context* ctx) { home_main_region(ctx); }
void func_34eb(gb_context* ctx) { home_main_region(ctx); }
void func_3641(gb_context* ctx) { home_main_region(ctx); }
void func_3646(gb_context* ctx) { home_main_region(ctx); }
void func_3652(gb_context* ctx) { home_main_region(ctx); }
void func_3653(gb_context* ctx) { home_main_region(ctx); }
void func_3665(gb_context* ctx) { home_main_region(ctx); }
void func_370a(gb_context* ctx) { home_main_region(ctx); }
void func_371e(gb_context* ctx) { home_main_region(ctx); }
void func_3732(gb_context* ctx) { home_main_region(ctx); }
void func_3775(gb_context* ctx) { home_main_region(ctx); }
void func_378b(gb_context* ctx) { home_main_region(ctx); }
void func_3796(gb_context* ctx) { home_main_region(ctx); }
void func_3799(gb_context* ctx) { home_main_region(ctx); }
void func_37a2(gb_context* ctx) { home_main_region(ctx); }
void func_38fd(gb_context* ctx) { home_main_region(ctx); }
void func_3b7d(gb_context* ctx) { home_main_region(ctx); }
void func_3b85(gb_context* ctx) { home_main_region(ctx); }
void func_3b88(gb_context* ctx) { home_main_region(ctx); }
void func_3b96(gb_context* ctx) { home_main_region(ctx); }
void func_3f7e(gb_context* ctx) { home_main_region(ctx); }
void func_3f92(gb_context* ctx) { home_main_region(ctx); }
void func_3faa(gb_context* ctx) { home_main_region(ctx); }
void func_3fad(gb_context* ctx) { home_main_region(ctx); }
void func_3fb6(gb_context* ctx) { home_main_region(ctx); }
void func_3fb8(gb_context* ctx) { home_main_region(ctx); }
void func_3fc1(gb_context* ctx) { home_main_region(ctx); }
void func_3fd4(gb_context* ctx) { home_main_region(ctx); }
void func_3fdc(gb_context* ctx) { home_main_region(ctx); }
void func_3fe9(gb_context* ctx) { home_main_region(ctx); }
void rst_38(gb_context* ctx) {
    // 0x0038 has no case: the interpreter runs it.
    gbrt_execute_dispatch_fallback(ctx, gb_rom_bank_of(ctx, ctx->pc), ctx->pc, GB_FALLBACK_NO_ROW, 0);
}

// ---------------------------------------------------------------------------
// Region copy_bytes_region: bank 0x00, 9 instruction(s) in 2 routine(s):
//   copy_bytes_loop              0x14AA-0x14B2  reconstructed
//   copy_bytes_vector            0x0000-0x0002  exact
// ---------------------------------------------------------------------------
void rst_00(gb_context* ctx) { copy_bytes_region(ctx); }
static void copy_bytes_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x0000: L_0000: {
        // JP 0x14AA
        GBRT_COUNT_NATIVE(167);
        gbrt_timed_jump(ctx, 0x14AA, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[166] && gb_rom_bank_of(ctx, 0x14AA) == 0x00) goto L_14AA;
        return;
    }
    case 0x14AA: L_14AA: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(166);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x14AB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14AB: L_14AB: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(166);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x14AC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14AC: L_14AC: {
        // INC DE
        GBRT_COUNT_NATIVE(166);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x14AD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14AD: L_14AD: {
        // DEC BC
        GBRT_COUNT_NATIVE(166);
        gbrt_timed_dec16(ctx, &ctx->bc);
        ctx->pc = 0x14AE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14AE: L_14AE: {
        // LD A,B
        GBRT_COUNT_NATIVE(166);
        ctx->a = ctx->b;
        ctx->pc = 0x14AF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14AF: L_14AF: {
        // OR C
        GBRT_COUNT_NATIVE(166);
        gb_or8(ctx, ctx->c);
        ctx->pc = 0x14B0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14B0: L_14B0: {
        // JR NZ,-8
        GBRT_COUNT_NATIVE(166);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x14AA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[166] && gb_rom_bank_of(ctx, 0x14AA) == 0x00) goto L_14AA;
            return;
        }
        gbrt_timed_jump(ctx, 0x14B2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14B2: L_14B2: {
        // RET
        GBRT_COUNT_NATIVE(166);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_14aa(gb_context* ctx) { copy_bytes_region(ctx); }
void func_14ab(gb_context* ctx) { copy_bytes_region(ctx); }
void func_14ae(gb_context* ctx) { copy_bytes_region(ctx); }
void func_14af(gb_context* ctx) { copy_bytes_region(ctx); }
void func_14b0(gb_context* ctx) { copy_bytes_region(ctx); }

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
