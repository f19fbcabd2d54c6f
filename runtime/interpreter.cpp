// The instruction interpreter: runs guest code one SM83 instruction at a
// time for every address that has no translation, and for the instruction
// after a HALT that hit the HALT bug. One call runs a straight stretch of
// code: it ends at the first control transfer that is taken, at HALT and
// STOP, or as soon as the clock raises the yield or exit flag.
//
// Cycle counts come from the opcode rows of opcodes.h. Memory operands are
// accessed in the last cycle of their machine cycle, as on the console, and
// the stack, jump, call and return instructions use the timed helpers shared
// with the translated code.
#include <cstdio>

#include "alu.h"
#include "host_api.h"
#include "opcodes.h"
#include "timed.h"
#include "trace.h"

namespace {

// The three instructions of the home bank's new-game code where the game
// hooks replace plain work (with the bytes that must stand there).
constexpr u16 k_hook_start_scene = 0x0A58;    // LDH A,(0xE8)
constexpr u16 k_hook_intro_previous = 0x0A5E; // LD (0xDFCA),A
constexpr u16 k_hook_initial_lives = 0x0A8A;  // LD A,(HL)

// Timed read: the access falls in the last cycle of the pending ones.
u8 gb_interp_read(gb_context* ctx, u16 addr, u32& pending) {
    gb_tick(ctx, pending - 1);
    const u8 value = gb_read8(ctx, addr);
    gb_tick(ctx, 1);
    pending = 0;
    return value;
}

void gb_interp_write(gb_context* ctx, u16 addr, u8 value, u32& pending) {
    gb_tick(ctx, pending - 1);
    gb_write8(ctx, addr, value);
    gb_tick(ctx, 1);
    pending = 0;
}

// Timed fetch of the 16-bit target of JP and CALL (12 cycles).
u16 gb_interp_fetch16(gb_context* ctx) {
    gb_tick(ctx, 7);
    const u8 low = gb_read8(ctx, ctx->pc);
    ctx->pc = static_cast<u16>(ctx->pc + 1);
    gb_tick(ctx, 1);
    gb_tick(ctx, 3);
    const u8 high = gb_read8(ctx, ctx->pc);
    ctx->pc = static_cast<u16>(ctx->pc + 1);
    gb_tick(ctx, 1);
    return static_cast<u16>(low | (high << 8));
}

// Register index of the SM83 encoding: 0 B, 1 C, 2 D, 3 E, 4 H, 5 L,
// 6 (HL), 7 A. Index 6 reads or writes memory without cycles.
u8 gb_interp_load_reg(gb_context* ctx, u32 index) {
    switch (index) {
    case 0: return ctx->b;
    case 1: return ctx->c;
    case 2: return ctx->d;
    case 3: return ctx->e;
    case 4: return ctx->h;
    case 5: return ctx->l;
    case 6: return gb_read8(ctx, ctx->hl);
    default: return ctx->a;
    }
}

void gb_interp_store_reg(gb_context* ctx, u32 index, u8 value) {
    switch (index) {
    case 0: ctx->b = value; break;
    case 1: ctx->c = value; break;
    case 2: ctx->d = value; break;
    case 3: ctx->e = value; break;
    case 4: ctx->h = value; break;
    case 5: ctx->l = value; break;
    case 6: gb_write8(ctx, ctx->hl, value); break;
    default: ctx->a = value; break;
    }
}

// Pair index of the 16-bit loads and arithmetic: 0 BC, 1 DE, 2 HL, 3 SP.
u16* gb_interp_pair(gb_context* ctx, u32 index) {
    switch (index) {
    case 0: return &ctx->bc;
    case 1: return &ctx->de;
    case 2: return &ctx->hl;
    default: return &ctx->sp;
    }
}

bool gb_interp_condition(const gb_context* ctx, u32 cc) {
    switch (cc & 3) {
    case 0: return ctx->flag_z == 0;
    case 1: return ctx->flag_z != 0;
    case 2: return ctx->flag_c == 0;
    default: return ctx->flag_c != 0;
    }
}

void gb_interp_trace_target(gb_context* ctx, u16 target) {
    gbrt_log_trace(ctx, target >= 0x4000 ? ctx->rom_bank : 0, target);
}

void gb_interp_alu(gb_context* ctx, u32 operation, u8 value) {
    switch (operation) {
    case 0: gb_add8(ctx, value); break;
    case 1: gb_adc8(ctx, value); break;
    case 2: gb_sub8(ctx, value); break;
    case 3: gb_sbc8(ctx, value); break;
    case 4: gb_and8(ctx, value); break;
    case 5: gb_xor8(ctx, value); break;
    case 6: gb_or8(ctx, value); break;
    default: gb_cp8(ctx, value); break;
    }
}

u8 gb_interp_shift(gb_context* ctx, u32 operation, u8 value) {
    switch (operation) {
    case 0: return gb_rlc(ctx, value);
    case 1: return gb_rrc(ctx, value);
    case 2: return gb_rl(ctx, value);
    case 3: return gb_rr(ctx, value);
    case 4: return gb_sla(ctx, value);
    case 5: return gb_sra(ctx, value);
    case 6: return gb_swap(ctx, value);
    default: return gb_srl(ctx, value);
    }
}

// Is the instruction at addr one of the hook sites of the home bank? The
// bytes must be the expected instruction, so other images run unchanged.
bool gb_interp_hook_site(gb_context* ctx, u16 addr, u8 opcode) {
    if (addr != k_hook_start_scene && addr != k_hook_intro_previous && addr != k_hook_initial_lives) {
        return false;
    }
    if (gb_resolve_rom_bank(ctx, addr) != 0) return false;
    switch (addr) {
    case k_hook_start_scene:
        return opcode == 0xF0 && gb_read8(ctx, static_cast<u16>(addr + 1)) == 0xE8;
    case k_hook_intro_previous:
        return opcode == 0xEA && gb_read16(ctx, static_cast<u16>(addr + 1)) == 0xDFCA;
    default:
        return opcode == 0x7E;
    }
}

// Runs the CB-prefixed instruction whose second byte is at pc.
void gb_interp_cb(gb_context* ctx, u32& pending) {
    const u8 op = gb_read8(ctx, ctx->pc);
    ctx->pc = static_cast<u16>(ctx->pc + 1);
    pending = gb_cb_opcodes[op].cycles;
    const u32 operand = op & 7;
    const u32 field = (op >> 3) & 7;

    u8 value;
    if (operand == 6) {
        gb_tick(ctx, 11);
        value = gb_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        pending = 0;
    } else {
        value = gb_interp_load_reg(ctx, operand);
    }

    u8 result;
    switch (op >> 6) {
    case 0: result = gb_interp_shift(ctx, field, value); break;
    case 1: gb_bit(ctx, static_cast<u8>(field), value); return; // BIT stores nothing
    case 2: result = static_cast<u8>(value & ~(1u << field)); break;
    default: result = static_cast<u8>(value | (1u << field)); break;
    }

    if (operand == 6) {
        gb_write8(ctx, ctx->hl, result);
        pending = 4;
    } else {
        gb_interp_store_reg(ctx, operand, result);
    }
}

} // namespace

void gb_interpret(gb_context* ctx, u16 pc) {
    ctx->pc = pc;
    const u32 bank = gb_resolve_rom_bank(ctx, pc);
    const u32 start_cycles = ctx->cycles;
    u32 rounds = 0;

    gbrt_log_trace(ctx, bank, pc);

    while (!ctx->yield_flag) {
        // The debug instruction limit is counted once per dispatch pass by
        // the dispatcher, not here, so an interpreted stretch counts once.
        if (gbrt_trace_enabled == 1) {
            std::fprintf(stderr,
                         "[GB] Interpreter (0x%04X): Regs A=%02X B=%02X C=%02X D=%02X E=%02X H=%02X L=%02X "
                         "SP=%04X HL=%04X\n",
                         ctx->pc, ctx->a, ctx->b, ctx->c, ctx->d, ctx->e, ctx->h, ctx->l, ctx->sp, ctx->hl);
        }
        rounds++;

        const u16 at = ctx->pc;
        u8 op;
        if (ctx->halt_bug) {
            // The HALT bug: this byte is read again as the next one.
            op = gb_read8(ctx, at);
            ctx->halt_bug = 0;
        } else {
            if ((at & 0xFF80) == 0xFF00 && gbrt_try_execute_highmem_stub(ctx, at)) goto next;
            if (at >= 0xFF80 && at <= 0xFFFE && gbrt_try_execute_hram_stub(ctx, at)) goto next;
            if (at >= 0xC000 && at <= 0xFFFE && gbrt_try_execute_ram_stub(ctx, at)) goto next;
            op = gb_read8(ctx, at);
            ctx->pc = static_cast<u16>(at + 1);
        }

        {
            u32 pending = gb_opcodes[op].cycles;
            bool ends = false;

            switch (op) {
            // --- 8-bit loads ---------------------------------------------------
            case 0x06: case 0x0E: case 0x16: case 0x1E: case 0x26: case 0x2E: case 0x3E: {
                const u8 n = gb_read8(ctx, ctx->pc);
                ctx->pc = static_cast<u16>(ctx->pc + 1);
                gb_interp_store_reg(ctx, (op >> 3) & 7, n);
                break;
            }
            case 0x36: {
                const u8 n = gb_read8(ctx, ctx->pc);
                ctx->pc = static_cast<u16>(ctx->pc + 1);
                gb_interp_write(ctx, ctx->hl, n, pending);
                break;
            }
            case 0x02: gb_interp_write(ctx, ctx->bc, ctx->a, pending); break;
            case 0x12: gb_interp_write(ctx, ctx->de, ctx->a, pending); break;
            case 0x0A: ctx->a = gb_interp_read(ctx, ctx->bc, pending); break;
            case 0x1A: ctx->a = gb_interp_read(ctx, ctx->de, pending); break;
            case 0x22: case 0x32:
                gbrt_timed_hl_write_auto(ctx, ctx->a, op == 0x22 ? 1 : -1);
                pending = 0;
                break;
            case 0x2A: case 0x3A:
                ctx->a = gbrt_timed_hl_read_auto(ctx, op == 0x2A ? 1 : -1);
                pending = 0;
                break;
            case 0xE0: {
                const u8 n = gb_read8(ctx, ctx->pc);
                ctx->pc = static_cast<u16>(ctx->pc + 1);
                gb_interp_write(ctx, static_cast<u16>(0xFF00 + n), ctx->a, pending);
                break;
            }
            case 0xF0: {
                const u8 n = gb_read8(ctx, ctx->pc);
                ctx->pc = static_cast<u16>(ctx->pc + 1);
                ctx->a = gb_interp_read(ctx, static_cast<u16>(0xFF00 + n), pending);
                if (at == k_hook_start_scene && gb_interp_hook_site(ctx, at, op)) {
                    ctx->a = dorvex_apply_start_scene(ctx, ctx->a);
                }
                break;
            }
            case 0xE2: gb_interp_write(ctx, static_cast<u16>(0xFF00 + ctx->c), ctx->a, pending); break;
            case 0xF2: ctx->a = gb_interp_read(ctx, static_cast<u16>(0xFF00 + ctx->c), pending); break;
            case 0xEA: {
                const u16 addr = gb_read16(ctx, ctx->pc);
                ctx->pc = static_cast<u16>(ctx->pc + 2);
                u8 value = ctx->a;
                if (at == k_hook_intro_previous && gb_interp_hook_site(ctx, at, op)) {
                    value = dorvex_scene_intro_previous(value);
                }
                gb_interp_write(ctx, addr, value, pending);
                break;
            }
            case 0xFA: {
                const u16 addr = gb_read16(ctx, ctx->pc);
                ctx->pc = static_cast<u16>(ctx->pc + 2);
                ctx->a = gb_interp_read(ctx, addr, pending);
                break;
            }

            // --- 16-bit loads and arithmetic -------------------------------------
            case 0x01: case 0x11: case 0x21: case 0x31:
                *gb_interp_pair(ctx, op >> 4) = gb_read16(ctx, ctx->pc);
                ctx->pc = static_cast<u16>(ctx->pc + 2);
                break;
            case 0x08: {
                const u16 addr = gb_read16(ctx, ctx->pc);
                ctx->pc = static_cast<u16>(ctx->pc + 2);
                gb_write16(ctx, addr, ctx->sp);
                break;
            }
            case 0xF9: ctx->sp = ctx->hl; break;
            case 0x03: case 0x13: case 0x23: case 0x33:
                gbrt_timed_inc16(ctx, gb_interp_pair(ctx, op >> 4));
                pending = 0;
                break;
            case 0x0B: case 0x1B: case 0x2B: case 0x3B:
                gbrt_timed_dec16(ctx, gb_interp_pair(ctx, op >> 4));
                pending = 0;
                break;
            case 0x09: case 0x19: case 0x29: case 0x39:
                gb_add16(ctx, *gb_interp_pair(ctx, op >> 4));
                break;
            case 0xE8:
                gbrt_timed_add_sp(ctx, ctx->pc);
                ctx->pc = static_cast<u16>(ctx->pc + 1);
                pending = 0;
                break;
            case 0xF8:
                gbrt_timed_ld_hl_sp_n(ctx, ctx->pc);
                ctx->pc = static_cast<u16>(ctx->pc + 1);
                pending = 0;
                break;

            // --- stack -------------------------------------------------------------
            case 0xC5: case 0xD5: case 0xE5:
                gbrt_timed_push16(ctx, *gb_interp_pair(ctx, (op >> 4) & 3));
                pending = 0;
                break;
            case 0xF5:
                ctx->f = gb_flags_byte(ctx);
                gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
                pending = 0;
                break;
            case 0xC1: case 0xD1: case 0xE1:
                *gb_interp_pair(ctx, (op >> 4) & 3) = gbrt_timed_pop16(ctx);
                pending = 0;
                break;
            case 0xF1: {
                const u16 value = gbrt_timed_pop16(ctx);
                ctx->a = static_cast<u8>(value >> 8);
                gb_set_flags_byte(ctx, static_cast<u8>(value));
                pending = 0;
                break;
            }

            // --- 8-bit arithmetic ------------------------------------------------
            case 0x04: case 0x0C: case 0x14: case 0x1C: case 0x24: case 0x2C: case 0x3C: {
                const u32 r = (op >> 3) & 7;
                gb_interp_store_reg(ctx, r, gb_inc8(ctx, gb_interp_load_reg(ctx, r)));
                break;
            }
            case 0x05: case 0x0D: case 0x15: case 0x1D: case 0x25: case 0x2D: case 0x3D: {
                const u32 r = (op >> 3) & 7;
                gb_interp_store_reg(ctx, r, gb_dec8(ctx, gb_interp_load_reg(ctx, r)));
                break;
            }
            case 0x34: case 0x35: {
                pending = 8;
                const u8 value = gb_interp_read(ctx, ctx->hl, pending);
                gb_write8(ctx, ctx->hl, op == 0x34 ? gb_inc8(ctx, value) : gb_dec8(ctx, value));
                pending = 4;
                break;
            }
            case 0xC6: case 0xCE: case 0xD6: case 0xDE: case 0xE6: case 0xEE: case 0xF6: case 0xFE: {
                const u8 n = gb_read8(ctx, ctx->pc);
                ctx->pc = static_cast<u16>(ctx->pc + 1);
                gb_interp_alu(ctx, (op >> 3) & 7, n);
                break;
            }

            // --- accumulator and flag operations -------------------------------
            case 0x07: gb_rlca(ctx); break;
            case 0x0F: gb_rrca(ctx); break;
            case 0x17: gb_rla(ctx); break;
            case 0x1F: gb_rra(ctx); break;
            case 0x27: gb_daa(ctx); break;
            case 0x2F:
                ctx->a = static_cast<u8>(~ctx->a);
                ctx->flag_n = 1;
                ctx->flag_h = 1;
                break;
            case 0x37:
                ctx->flag_n = 0;
                ctx->flag_h = 0;
                ctx->flag_c = 1;
                break;
            case 0x3F:
                ctx->flag_n = 0;
                ctx->flag_h = 0;
                ctx->flag_c = ctx->flag_c ? 0 : 1;
                break;

            // --- CPU control -------------------------------------------------------
            case 0x00: break;
            case 0xF3:
                ctx->ime = 0;
                ctx->ei_pending = 0;
                break;
            case 0xFB: ctx->ei_pending = 1; break;
            case 0x10:
                gb_stop(ctx);
                ctx->pc = static_cast<u16>(ctx->pc + 1);
                break;
            case 0x76:
                gbrt_execute_halt(ctx, ctx->pc, pending);
                pending = 0;
                ends = true;
                break;
            case 0xCB: gb_interp_cb(ctx, pending); break;

            // --- jumps, calls, returns ---------------------------------------------
            case 0x18: case 0x20: case 0x28: case 0x30: case 0x38: {
                const i8 e = static_cast<i8>(gb_read8(ctx, ctx->pc));
                ctx->pc = static_cast<u16>(ctx->pc + 1);
                if (op == 0x18 || gb_interp_condition(ctx, (op >> 3) & 3)) {
                    const u16 target = static_cast<u16>(ctx->pc + e);
                    gb_interp_trace_target(ctx, target);
                    ctx->pc = target;
                    pending = gb_opcodes[op].cycles_taken;
                    ends = true;
                }
                break;
            }
            case 0xC3: case 0xC2: case 0xCA: case 0xD2: case 0xDA: {
                const u16 target = gb_interp_fetch16(ctx);
                pending = 0;
                if (op == 0xC3 || gb_interp_condition(ctx, (op >> 3) & 3)) {
                    gb_interp_trace_target(ctx, target);
                    gbrt_timed_jump(ctx, target, 4);
                    ends = true;
                }
                break;
            }
            case 0xCD: case 0xC4: case 0xCC: case 0xD4: case 0xDC: {
                const u16 target = gb_interp_fetch16(ctx);
                pending = 0;
                if (op == 0xCD || gb_interp_condition(ctx, (op >> 3) & 3)) {
                    gb_interp_trace_target(ctx, target);
                    gbrt_timed_call_after_imm16(ctx, target, ctx->pc);
                    ends = true;
                }
                break;
            }
            case 0xE9:
                gb_interp_trace_target(ctx, ctx->hl);
                gbrt_timed_jump(ctx, ctx->hl, 4);
                pending = 0;
                ends = true;
                break;
            case 0xC9:
                gbrt_timed_ret(ctx);
                pending = 0;
                ends = true;
                break;
            case 0xD9:
                gbrt_timed_reti(ctx);
                pending = 0;
                ends = true;
                break;
            case 0xC0: case 0xC8: case 0xD0: case 0xD8:
                if (gb_interp_condition(ctx, (op >> 3) & 3)) {
                    gbrt_timed_ret_cc(ctx);
                    pending = 0;
                    ends = true;
                }
                break;
            case 0xC7: case 0xCF: case 0xD7: case 0xDF: case 0xE7: case 0xEF: case 0xF7: case 0xFF:
                gbrt_timed_rst(ctx, op & 0x38, ctx->pc);
                pending = 0;
                ends = true;
                break;

            // --- register to register loads (0x40-0x7F) and ALU (0x80-0xBF) -------
            default:
                if (op == 0x40) {
                    if (gbrt_test_breakpoint_enabled == 1) ctx->yield_flag = 1;
                } else if (op >= 0x40 && op < 0x80) {
                    const u32 dst = (op >> 3) & 7;
                    const u32 src = op & 7;
                    if (src == 6) {
                        u8 value = gb_interp_read(ctx, ctx->hl, pending);
                        if (at == k_hook_initial_lives && gb_interp_hook_site(ctx, at, op)) {
                            const u8 lives = dorvex_initial_lives();
                            if (lives != 0) value = lives;
                        }
                        gb_interp_store_reg(ctx, dst, value);
                    } else if (dst == 6) {
                        gb_interp_write(ctx, ctx->hl, gb_interp_load_reg(ctx, src), pending);
                    } else {
                        gb_interp_store_reg(ctx, dst, gb_interp_load_reg(ctx, src));
                    }
                } else if (op >= 0x80 && op < 0xC0) {
                    const u32 src = op & 7;
                    const u8 value = src == 6 ? gb_interp_read(ctx, ctx->hl, pending) : gb_interp_load_reg(ctx, src);
                    gb_interp_alu(ctx, (op >> 3) & 7, value);
                } else {
                    // One of the opcodes without an instruction.
                    std::fprintf(stderr, "[GB] Interpreter (0x%04X): Executed unused opcode 0x%02X\n", at, op);
                }
                break;
            }

            if (pending) gb_tick(ctx, pending);
            if (ends) break;
        }
    next:
        if (ctx->exit_flag) break;
    }

    gbrt_note_interpreter_session(ctx, bank, pc, rounds, ctx->cycles - start_cycles);
}
