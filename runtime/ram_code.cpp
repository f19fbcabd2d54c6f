// Native executors for guest code that lives in RAM and so has no
// translation: the tail of the OAM-DMA routine that the game copies into high
// RAM, single control-flow instructions in 0xFF00-0xFF7F, and one instruction
// at a time from a fixed set in high RAM and in work RAM. Each executor
// returns 1 when it ran something (registers, flags, pc and cycles updated as
// the instruction requires) and 0, changing nothing, otherwise.
#include "alu.h"
#include "bus.h"
#include "clock.h"
#include "opcodes.h"
#include "owed_clock.h"
#include "ram_code.h"
#include "timed.h"

namespace {

// The tails of the OAM-DMA routine "LD A,0xC0; LDH (0x46),A; LD A,0x28;
// DEC A; JR NZ,-3; RET", as entered at the FF46 write, at LD A,0x28 and at
// DEC A.
constexpr u8 k_dma_tail_from_write[] = {0xE0, 0x46, 0x3E, 0x28, 0x3D, 0x20, 0xFD, 0xC9};
constexpr u8 k_dma_tail_from_load[] = {0x3E, 0x28, 0x3D, 0x20, 0xFD, 0xC9};
constexpr u8 k_dma_tail_from_loop[] = {0x3D, 0x20, 0xFD, 0xC9};

// True when the n bytes at pc all lie in 0xFF80-0xFFFE and equal pattern.
bool gbrt_match_hram_pattern(gb_context* ctx, u16 pc, const u8* pattern, u32 n) {
    if (pc < 0xFF80 || static_cast<u32>(pc) + n > 0xFFFF) return false;
    for (u32 i = 0; i < n; i++) {
        if (gb_bus_read(ctx, static_cast<u16>(pc + i), true) != pattern[i]) return false;
    }
    return true;
}

// Runs a matched routine tail as one lump of time: the FF46 write first (it
// starts the transfer), then every remaining cycle up to the RET in a single
// clock step, then the RET unless the step raised the yield flag.
void gbrt_run_hram_dma_stub(gb_context* ctx, u16 pc, bool with_write, bool with_load) {
    ctx->pc = pc;
    u32 owed = 0;
    if (with_write) {
        gb_bus_write(ctx, 0xFF46, ctx->a, true);
        pc = static_cast<u16>(pc + 2);
        owed += 12;
    }
    u32 loop;
    if (with_load) {
        pc = static_cast<u16>(pc + 2);
        owed += 8;
        loop = 39 * 16; // A starts at 0x28
    } else {
        loop = ((ctx->a - 1u) & 0xFF) * 16;
    }
    ctx->a = 0;
    ctx->flag_z = 1;
    ctx->flag_n = 1;
    ctx->flag_h = 0;
    ctx->pc = static_cast<u16>(pc + 3);    // the RET
    gb_tick_inline(ctx, owed + loop + 12); // + the last DEC A and the JR not taken
    if (ctx->yield_flag) return;           // the RET runs at the next dispatch
    gb_timed_pop(ctx, 4, true);
    gb_tick_inline(ctx, 4);
}

bool gbrt_condition_met(const gb_context* ctx, u32 cc) {
    switch (cc) {
    case 0: return ctx->flag_z == 0;
    case 1: return ctx->flag_z != 0;
    case 2: return ctx->flag_c == 0;
    case 3: return ctx->flag_c != 0;
    default: return false;
    }
}

// Stores pc, then charges the instruction's cycles in one step.
template <class Clock>
void finish(gb_context* ctx, Clock& clock, u16 next_pc, u32 cycles) {
    ctx->pc = next_pc;
    clock.charge(ctx, cycles);
}

// Register index of the SM83 encoding (bits 3-5 of INC r / DEC r / LD r,n).
u8* reg8(gb_context* ctx, u32 index) {
    switch (index) {
    case 0: return &ctx->b;
    case 1: return &ctx->c;
    case 2: return &ctx->d;
    case 3: return &ctx->e;
    case 4: return &ctx->h;
    case 5: return &ctx->l;
    default: return &ctx->a;
    }
}

template <class Clock>
u16 peek16(gb_context* ctx, u16 addr, Clock& clock) {
    const u8 low = clock.peek(ctx, addr);
    return static_cast<u16>(low | (clock.peek(ctx, static_cast<u16>(addr + 1)) << 8));
}

// Lengths and cycle counts come from the interpreter's instruction table, so
// both executors charge the same time for the same bytes. The timed helpers
// for returns, RETI, ADD SP,e, LD HL,SP+e and LD (HL+/-) count their own
// cycles (they are the ones translated code calls).
u16 after(u16 pc, u8 op) { return static_cast<u16>(pc + gb_opcodes[op].length); }
u32 cycles_of(u8 op) { return gb_opcodes[op].cycles; }
u32 taken_cycles_of(u8 op) { return gb_opcodes[op].cycles_taken; }
// The lead of a call or RST: everything before its two stack writes.
u32 push_lead_of(u8 op) { return gb_opcodes[op].cycles_taken - 8; }

// The target of JR / JR cc at pc with displacement e.
u16 relative(u16 pc, u8 op, u8 e) { return static_cast<u16>(after(pc, op) + static_cast<i8>(e)); }

} // namespace

int gbrt_try_execute_hram_stub(gb_context* ctx, u16 pc) {
    if (ctx == nullptr || pc < 0xFF80) return 0;
    if (gbrt_match_hram_pattern(ctx, pc, k_dma_tail_from_write, sizeof k_dma_tail_from_write)) {
        gbrt_run_hram_dma_stub(ctx, pc, true, true);
        return 1;
    }
    if (gbrt_match_hram_pattern(ctx, pc, k_dma_tail_from_load, sizeof k_dma_tail_from_load)) {
        gbrt_run_hram_dma_stub(ctx, pc, false, true);
        return 1;
    }
    if (gbrt_match_hram_pattern(ctx, pc, k_dma_tail_from_loop, sizeof k_dma_tail_from_loop)) {
        gbrt_run_hram_dma_stub(ctx, pc, false, false);
        return 1;
    }
    return 0;
}

int gbrt_try_execute_highmem_stub(gb_context* ctx, u16 pc) {
    if (ctx == nullptr || pc < 0xFF00 || pc > 0xFF7F || ctx->oam_dma_active) return 0;
    gb_direct_clock clock;
    const u8 op = clock.peek(ctx, pc);
    const u32 cc = (op >> 3) & 3;
    const u16 next = after(pc, op);
    switch (op) {
    case 0x00: finish(ctx, clock, next, cycles_of(op)); return 1;
    case 0x18: finish(ctx, clock, relative(pc, op, clock.peek(ctx, static_cast<u16>(pc + 1))), cycles_of(op)); return 1;
    case 0x20:
    case 0x28:
    case 0x30:
    case 0x38:
        if (gbrt_condition_met(ctx, cc)) {
            finish(ctx, clock, relative(pc, op, clock.peek(ctx, static_cast<u16>(pc + 1))), taken_cycles_of(op));
        } else {
            finish(ctx, clock, next, cycles_of(op));
        }
        return 1;
    case 0xC3: gbrt_timed_jump(ctx, peek16(ctx, static_cast<u16>(pc + 1), clock), cycles_of(op)); return 1;
    case 0xC2:
    case 0xCA:
    case 0xD2:
    case 0xDA:
        if (gbrt_condition_met(ctx, cc)) {
            gbrt_timed_jump(ctx, peek16(ctx, static_cast<u16>(pc + 1), clock), taken_cycles_of(op));
        } else {
            gbrt_timed_jump(ctx, next, cycles_of(op));
        }
        return 1;
    case 0xCD: gb_timed_push(ctx, next, push_lead_of(op), true, peek16(ctx, static_cast<u16>(pc + 1), clock)); return 1;
    case 0xC4:
    case 0xCC:
    case 0xD4:
    case 0xDC:
        if (gbrt_condition_met(ctx, cc)) {
            gb_timed_push(ctx, next, push_lead_of(op), true, peek16(ctx, static_cast<u16>(pc + 1), clock));
        } else {
            gbrt_timed_jump(ctx, next, cycles_of(op));
        }
        return 1;
    case 0xC9: gbrt_timed_ret(ctx); return 1;
    case 0xC0:
    case 0xC8:
    case 0xD0:
    case 0xD8:
        if (gbrt_condition_met(ctx, cc)) {
            gbrt_timed_ret_cc(ctx);
        } else {
            gbrt_timed_jump(ctx, next, cycles_of(op));
        }
        return 1;
    case 0xD9: gbrt_timed_reti(ctx); return 1;
    case 0xC7:
    case 0xCF:
    case 0xD7:
    case 0xDF:
    case 0xE7:
    case 0xEF:
    case 0xF7:
    case 0xFF: gb_timed_push(ctx, next, push_lead_of(op), true, op & 0x38); return 1;
    case 0xE9: gbrt_timed_jump(ctx, ctx->hl, cycles_of(op)); return 1;
    case 0xF3:
        ctx->ime = 0;
        finish(ctx, clock, next, cycles_of(op));
        return 1;
    case 0xFB:
        ctx->ime = 1;
        ctx->clock_quiet = 0; // an interrupt may be waiting for IME
        finish(ctx, clock, next, cycles_of(op));
        return 1;
    default: return 0;
    }
}

namespace {

// The RAM executor over a clock (owed_clock.h): the clock itself, or the
// interpreter's owed clock. Helpers that tick the clock themselves are
// preceded by paying what is owed.
// Whether the RAM executor may run code at pc (high RAM, or work RAM while
// no OAM DMA runs).
bool ram_stub_area(const gb_context* ctx, u16 pc) {
    const bool hram = pc >= 0xFF80 && pc <= 0xFFFE;
    const bool wram = pc >= 0xC000 && pc <= 0xFDFF && !ctx->oam_dma_active;
    return hram || wram;
}

// The instruction op at pc, in the RAM executor's area.
template <class Clock>
int execute_ram_stub(gb_context* ctx, u16 pc, u8 op, Clock& clock) {
    const u32 cc = (op >> 3) & 3;
    const u16 operand = static_cast<u16>(pc + 1);
    const u16 next = after(pc, op);
    const u32 cycles = cycles_of(op);
    switch (op) {
    case 0x00: finish(ctx, clock, next, cycles); return 1;
    case 0x04:
    case 0x0C:
    case 0x14:
    case 0x1C:
    case 0x24:
    case 0x2C:
    case 0x3C: {
        u8* r = reg8(ctx, (op >> 3) & 7);
        *r = gb_inc8(ctx, *r);
        finish(ctx, clock, next, cycles);
        return 1;
    }
    case 0x05:
    case 0x0D:
    case 0x15:
    case 0x1D:
    case 0x25:
    case 0x2D:
    case 0x3D: {
        u8* r = reg8(ctx, (op >> 3) & 7);
        *r = gb_dec8(ctx, *r);
        finish(ctx, clock, next, cycles);
        return 1;
    }
    case 0x06:
    case 0x0E:
    case 0x16:
    case 0x1E:
    case 0x26:
    case 0x2E:
    case 0x3E:
        *reg8(ctx, (op >> 3) & 7) = clock.peek(ctx, operand);
        finish(ctx, clock, next, cycles);
        return 1;
    case 0x18: finish(ctx, clock, relative(pc, op, clock.peek(ctx, operand)), cycles); return 1;
    case 0x20:
    case 0x28:
    case 0x30:
    case 0x38:
        if (gbrt_condition_met(ctx, cc)) {
            finish(ctx, clock, relative(pc, op, clock.peek(ctx, operand)), taken_cycles_of(op));
        } else {
            finish(ctx, clock, next, cycles);
        }
        return 1;
    case 0x22:
    case 0x32:
        clock.pay(ctx);
        gbrt_timed_hl_write_auto(ctx, ctx->a, op == 0x22 ? 1 : -1);
        clock.resume(ctx);
        ctx->pc = next;
        return 1;
    case 0x2A:
    case 0x3A:
        clock.pay(ctx);
        ctx->a = gbrt_timed_hl_read_auto(ctx, op == 0x2A ? 1 : -1);
        clock.resume(ctx);
        ctx->pc = next;
        return 1;
    case 0x40:
        finish(ctx, clock, next, cycles);
        if (gbrt_test_breakpoint_enabled == 1) ctx->yield_flag = 1;
        return 1;
    case 0x77:
        clock.write(ctx, ctx->hl, ctx->a, cycles);
        ctx->pc = next;
        return 1;
    case 0x7E:
        ctx->a = clock.read(ctx, ctx->hl, cycles);
        ctx->pc = next;
        return 1;
    case 0xAF:
        gb_xor8(ctx, ctx->a);
        finish(ctx, clock, next, cycles);
        return 1;
    case 0xC3:
        clock.pay(ctx);
        gbrt_timed_jump(ctx, peek16(ctx, operand, clock), cycles);
        clock.resume(ctx);
        return 1;
    case 0xC2:
    case 0xCA:
    case 0xD2:
    case 0xDA:
        if (pc > 0xFFFD) return 0;
        clock.pay(ctx);
        if (gbrt_condition_met(ctx, cc)) {
            gbrt_timed_jump(ctx, peek16(ctx, operand, clock), taken_cycles_of(op));
        } else {
            gbrt_timed_jump(ctx, next, cycles);
        }
        clock.resume(ctx);
        return 1;
    case 0xCD:
        if (pc > 0xFFFC) return 0;
        clock.pay(ctx);
        gb_timed_push(ctx, next, push_lead_of(op), true, peek16(ctx, operand, clock));
        clock.resume(ctx);
        return 1;
    case 0xC4:
    case 0xCC:
    case 0xD4:
    case 0xDC:
        if (pc > 0xFFFC) return 0;
        clock.pay(ctx);
        if (gbrt_condition_met(ctx, cc)) {
            gb_timed_push(ctx, next, push_lead_of(op), true, peek16(ctx, operand, clock));
        } else {
            gbrt_timed_jump(ctx, next, cycles);
        }
        clock.resume(ctx);
        return 1;
    case 0xC9:
        clock.pay(ctx);
        gbrt_timed_ret(ctx);
        clock.resume(ctx);
        return 1;
    case 0xC0:
    case 0xC8:
    case 0xD0:
    case 0xD8:
        clock.pay(ctx);
        if (gbrt_condition_met(ctx, cc)) {
            gbrt_timed_ret_cc(ctx);
        } else {
            gbrt_timed_jump(ctx, next, cycles);
        }
        clock.resume(ctx);
        return 1;
    case 0xD9:
        clock.pay(ctx);
        gbrt_timed_reti(ctx);
        clock.resume(ctx);
        return 1;
    case 0xE0:
        clock.write(ctx, static_cast<u16>(0xFF00 + clock.peek(ctx, operand)), ctx->a, cycles);
        ctx->pc = next;
        return 1;
    case 0xE2:
        clock.write(ctx, static_cast<u16>(0xFF00 + ctx->c), ctx->a, cycles);
        ctx->pc = next;
        return 1;
    case 0xE6:
        gb_and8(ctx, clock.peek(ctx, operand));
        finish(ctx, clock, next, cycles);
        return 1;
    case 0xE8:
        ctx->pc = next;
        clock.pay(ctx);
        gbrt_timed_add_sp(ctx, operand);
        clock.resume(ctx);
        return 1;
    case 0xE9:
        clock.pay(ctx);
        gbrt_timed_jump(ctx, ctx->hl, cycles);
        clock.resume(ctx);
        return 1;
    case 0xEA:
        if (pc > 0xFFFD) return 0;
        clock.write(ctx, peek16(ctx, operand, clock), ctx->a, cycles);
        ctx->pc = next;
        return 1;
    case 0xEE:
        gb_xor8(ctx, clock.peek(ctx, operand));
        finish(ctx, clock, next, cycles);
        return 1;
    case 0xF0:
        ctx->a = clock.read(ctx, static_cast<u16>(0xFF00 + clock.peek(ctx, operand)), cycles);
        ctx->pc = next;
        return 1;
    case 0xF2:
        ctx->a = clock.read(ctx, static_cast<u16>(0xFF00 + ctx->c), cycles);
        ctx->pc = next;
        return 1;
    case 0xF6:
        gb_or8(ctx, clock.peek(ctx, operand));
        finish(ctx, clock, next, cycles);
        return 1;
    case 0xF8:
        ctx->pc = next;
        clock.pay(ctx);
        gbrt_timed_ld_hl_sp_n(ctx, operand);
        clock.resume(ctx);
        return 1;
    case 0xFA:
        if (pc > 0xFFFD) return 0;
        ctx->a = clock.read(ctx, peek16(ctx, operand, clock), cycles);
        ctx->pc = next;
        return 1;
    case 0xFE:
        gb_cp8(ctx, clock.peek(ctx, operand));
        finish(ctx, clock, next, cycles);
        return 1;
    default: return 0;
    }
}

} // namespace

int gbrt_try_execute_ram_stub(gb_context* ctx, u16 pc) {
    if (ctx == nullptr || !ram_stub_area(ctx, pc)) return 0;
    gb_direct_clock clock;
    return execute_ram_stub(ctx, pc, clock.peek(ctx, pc), clock);
}

int gbrt_try_execute_ram_stub_owed(gb_context* ctx, u16 pc, u8 op, gb_owed_clock& clock) {
    if (!ram_stub_area(ctx, pc)) return 0;
    return execute_ram_stub(ctx, pc, op, clock);
}
