// Cycle-timed instruction helpers (see timed.h).
#include "timed.h"

#include "banking.h"
#include "bus.h"
#include "cartridge.h"
#include "clock.h"
#include "dma.h"

namespace {

// Inside the clock's quiet span (gb_clock_quiet_merge) every tick would only
// count, so accesses that no device can see (work RAM and high RAM; no OAM
// DMA runs inside the span) need not be interleaved with the ticks, and one
// tick of the total gives the same machine.
inline bool plain_ram(u16 addr) { return (addr >= 0xC000 && addr < 0xFE00) || (addr >= 0xFF80 && addr < 0xFFFF); }

// Reads of the cartridge ROM have no effect either (nor, in the span, a bus
// conflict): only the controller state, which no tick changes, picks the byte.
// Nor have reads of the cartridge RAM: no tick changes it or the controller
// state, and a latched clock register holds still (a running cartridge clock
// leaves the clock no quiet span).
inline bool cart_ram(u16 addr) { return addr >= 0xA000 && addr < 0xC000; }
inline bool plain_read(u16 addr) { return addr < 0x8000 || cart_ram(addr) || plain_ram(addr); }

// The bus access to plain memory, inline (no OAM DMA runs inside the span,
// so none collides with it).
inline u8 plain_byte(gb_context* ctx, u16 addr) {
    if (addr < 0x8000)
        return gbrt_rom_byte(ctx, static_cast<u64>(gb_rom_bank_of(ctx, addr)) * 0x4000 + (addr & 0x3FFF));
    if (cart_ram(addr)) return gb_cart_ram_read(ctx, addr);
    return *gb_ram_cell(ctx, addr);
}
inline void plain_store(gb_context* ctx, u16 addr, u8 value) {
    if (ctx->ppu_trace_file)
        gb_bus_write(ctx, addr, value, false); // the trace logs every write
    else
        *const_cast<u8*>(gb_ram_cell(ctx, addr)) = value;
}

// A 16-bit register value that can garble OAM when it is stepped (FE00-FEFF).
inline bool in_oam_rows(u16 value) { return value >= 0xFE00 && value <= 0xFEFF; }

// The instructions tick by tick, as the clock needs them outside the quiet
// span: out of line, so that the one-step paths need no stack frame.
[[gnu::noinline]] void push_in_steps(gb_context* ctx, u16 value, u32 lead, bool set_pc, u16 target) {
    // A lead of 4 gives a zero-cycle step, which still runs the clock's
    // yield test and completes a pending EI.
    gb_tick_inline(ctx, lead - 4);
    gb_oam_bug_write(ctx, ctx->sp);
    gb_tick_inline(ctx, 4);
    ctx->sp = static_cast<u16>(ctx->sp - 1);
    gb_oam_bug_write(ctx, ctx->sp);
    gb_tick_inline(ctx, 3);
    gb_bus_write(ctx, ctx->sp, static_cast<u8>(value >> 8), false);
    gb_tick_inline(ctx, 1);
    ctx->sp = static_cast<u16>(ctx->sp - 1);
    gb_oam_bug_write(ctx, ctx->sp);
    gb_tick_inline(ctx, 3);
    gb_bus_write(ctx, ctx->sp, static_cast<u8>(value), false);
    if (set_pc) ctx->pc = target;
    gb_tick_inline(ctx, 1);
}

[[gnu::noinline]] u16 pop_in_steps(gb_context* ctx, u32 lead, bool set_pc) {
    gb_tick_inline(ctx, lead);
    gb_oam_bug_read(ctx, ctx->sp);
    gb_tick_inline(ctx, 3);
    const u8 low = gb_bus_read(ctx, ctx->sp, false);
    ctx->sp = static_cast<u16>(ctx->sp + 1);
    gb_tick_inline(ctx, 1);
    gb_oam_bug_read(ctx, ctx->sp);
    gb_tick_inline(ctx, 3);
    const u8 high = gb_bus_read(ctx, ctx->sp, false);
    ctx->sp = static_cast<u16>(ctx->sp + 1);
    const u16 value = static_cast<u16>(low | (high << 8));
    if (set_pc) ctx->pc = value;
    gb_tick_inline(ctx, 1);
    return value;
}

[[gnu::noinline]] void jump_in_steps(gb_context* ctx, u16 target, u32 cycles) {
    gb_tick_inline(ctx, cycles - 1);
    ctx->pc = target;
    gb_tick_inline(ctx, 1);
}

[[gnu::noinline]] void inc16_in_steps(gb_context* ctx, u16* reg) {
    gb_tick_inline(ctx, 4);
    gb_oam_bug_write(ctx, *reg);
    *reg = static_cast<u16>(*reg + 1);
    gb_tick_inline(ctx, 4);
}

[[gnu::noinline]] void dec16_in_steps(gb_context* ctx, u16* reg) {
    gb_tick_inline(ctx, 4);
    gb_oam_bug_write(ctx, *reg);
    *reg = static_cast<u16>(*reg - 1);
    gb_tick_inline(ctx, 4);
}

[[gnu::noinline]] u8 hl_read_in_steps(gb_context* ctx, i16 delta) {
    const u16 addr = ctx->hl;
    if (!in_oam_rows(addr) && gb_clock_quiet_merge(ctx, 7)) {
        // Nothing between the first two steps (the OAM check passes over
        // this address): they are one step inside the span.
        ctx->hl = static_cast<u16>(addr + delta);
        gb_tick_quiet(ctx, 7);
    } else {
        gb_tick_inline(ctx, 4);
        ctx->hl = static_cast<u16>(addr + delta);
        gb_oam_bug_read(ctx, addr);
        gb_tick_inline(ctx, 3);
    }
    const u8 value = gb_bus_read(ctx, addr, false);
    gb_tick_inline(ctx, 1);
    return value;
}

[[gnu::noinline]] void hl_write_in_steps(gb_context* ctx, u8 value, i16 delta) {
    gb_tick_inline(ctx, 4);
    const u16 addr = ctx->hl;
    ctx->hl = static_cast<u16>(addr + delta);
    gb_oam_bug_write(ctx, addr);
    gb_tick_inline(ctx, 3);
    gb_bus_write(ctx, addr, value, false);
    gb_tick_inline(ctx, 1);
}

} // namespace

void gb_timed_push(gb_context* ctx, u16 value, u32 lead, bool set_pc, u16 target) {
    const u16 high_at = static_cast<u16>(ctx->sp - 1), low_at = static_cast<u16>(ctx->sp - 2);
    const bool oam_row = ctx->sp >= 0xFE00 && ctx->sp <= 0xFEFF; // the first step's corruption check
    if (gb_clock_quiet_merge(ctx, lead + 8) && !oam_row && plain_ram(high_at) && plain_ram(low_at)) {
        plain_store(ctx, high_at, static_cast<u8>(value >> 8));
        plain_store(ctx, low_at, static_cast<u8>(value));
        ctx->sp = low_at;
        if (set_pc) ctx->pc = target;
        gb_tick_quiet(ctx, lead + 8);
        return;
    }
    push_in_steps(ctx, value, lead, set_pc, target);
}

u16 gb_timed_pop(gb_context* ctx, u32 lead, bool set_pc) {
    const u16 low_at = ctx->sp, high_at = static_cast<u16>(ctx->sp + 1);
    if (gb_clock_quiet_merge(ctx, lead + 8) && plain_read(low_at) && plain_read(high_at)) {
        const u16 value = static_cast<u16>(plain_byte(ctx, low_at) | (plain_byte(ctx, high_at) << 8));
        ctx->sp = static_cast<u16>(high_at + 1);
        if (set_pc) ctx->pc = value;
        gb_tick_quiet(ctx, lead + 8);
        return value;
    }
    return pop_in_steps(ctx, lead, set_pc);
}

void gbrt_timed_push16(gb_context* ctx, u16 value) { gb_timed_push(ctx, value, 8, false, 0); }

u16 gbrt_timed_pop16(gb_context* ctx) { return gb_timed_pop(ctx, 4, false); }

void gbrt_timed_call(gb_context* ctx, u16 target, u16 return_address) {
    gb_timed_push(ctx, return_address, 16, true, target);
}

void gbrt_timed_call_after_imm16(gb_context* ctx, u16 target, u16 return_address) {
    gb_timed_push(ctx, return_address, 4, true, target);
}

void gbrt_timed_rst(gb_context* ctx, u16 vector, u16 return_address) {
    gb_timed_push(ctx, return_address, 8, true, vector);
}

void gbrt_timed_ret(gb_context* ctx) {
    gb_timed_pop(ctx, 4, true);
    gb_tick_inline(ctx, 4);
}

void gbrt_timed_ret_cc(gb_context* ctx) {
    gb_timed_pop(ctx, 8, true);
    gb_tick_inline(ctx, 4);
}

void gbrt_timed_reti(gb_context* ctx) {
    gbrt_timed_ret(ctx);
    ctx->ime = 1;
    ctx->ei_pending = 0;
    if (ctx->io[IO_IF] & ctx->io[GB_IO_IE] & 0x1F) ctx->yield_flag = 1;
}

void gbrt_timed_jump(gb_context* ctx, u16 target, u32 cycles) {
    if (cycles == 0) {
        ctx->pc = target;
        return;
    }
    if (gb_clock_quiet_merge(ctx, cycles)) { // nothing looks at pc inside the span
        ctx->pc = target;
        gb_tick_quiet(ctx, cycles);
        return;
    }
    jump_in_steps(ctx, target, cycles);
}

void gbrt_timed_inc16(gb_context* ctx, u16* reg) {
    if (gb_clock_quiet_merge(ctx, 8) && !in_oam_rows(*reg)) {
        *reg = static_cast<u16>(*reg + 1);
        gb_tick_quiet(ctx, 8);
        return;
    }
    inc16_in_steps(ctx, reg);
}

void gbrt_timed_dec16(gb_context* ctx, u16* reg) {
    if (gb_clock_quiet_merge(ctx, 8) && !in_oam_rows(*reg)) {
        *reg = static_cast<u16>(*reg - 1);
        gb_tick_quiet(ctx, 8);
        return;
    }
    dec16_in_steps(ctx, reg);
}

u8 gbrt_timed_hl_read_auto(gb_context* ctx, i16 delta) {
    if (gb_clock_quiet_merge(ctx, 8) && plain_read(ctx->hl)) {
        const u16 addr = ctx->hl;
        ctx->hl = static_cast<u16>(addr + delta);
        const u8 value = plain_byte(ctx, addr);
        gb_tick_quiet(ctx, 8);
        return value;
    }
    return hl_read_in_steps(ctx, delta);
}

void gbrt_timed_hl_write_auto(gb_context* ctx, u8 value, i16 delta) {
    if (gb_clock_quiet_merge(ctx, 8) && plain_ram(ctx->hl)) {
        const u16 addr = ctx->hl;
        ctx->hl = static_cast<u16>(addr + delta);
        plain_store(ctx, addr, value);
        gb_tick_quiet(ctx, 8);
        return;
    }
    hl_write_in_steps(ctx, value, delta);
}

// Flags of ADD SP,e and LD HL,SP+e, from sp before the change; returns the
// sum with e taken as signed.
static u16 sp_offset(gb_context* ctx, u8 e) {
    const u16 sp = ctx->sp;
    ctx->flag_z = 0;
    ctx->flag_n = 0;
    ctx->flag_h = ((sp & 0xF) + (e & 0xF)) > 0xF;
    ctx->flag_c = ((sp & 0xFF) + e) > 0xFF;
    return static_cast<u16>(sp + static_cast<i8>(e));
}

void gbrt_timed_add_sp(gb_context* ctx, u16 operand_addr) {
    gb_tick_inline(ctx, 7);
    const u8 e = gb_bus_read(ctx, operand_addr, true);
    gb_tick_inline(ctx, 9);
    ctx->sp = sp_offset(ctx, e);
}

void gbrt_timed_ld_hl_sp_n(gb_context* ctx, u16 operand_addr) {
    gb_tick_inline(ctx, 7);
    const u8 e = gb_bus_read(ctx, operand_addr, true);
    gb_tick_inline(ctx, 5);
    ctx->hl = sp_offset(ctx, e);
}
