// The clock as the interpreter and the RAM-code executors drive it through a
// straight run of guest code.
//
// Inside the clock's quiet span a tick only counts (gb_clock_quiet_merge), so
// the ticks of consecutive instructions can be owed and charged in one step,
// as long as nothing looks at the machine in between. Accesses to plain
// memory look at nothing: work RAM, high RAM and the mapped ROM banks, while
// no OAM DMA runs or starts, are seen by no device and change with no tick.
// Everything else (every other bus access, a timed helper, a stub that ticks
// itself, the end of the run) is preceded by paying what is owed, and the
// clock is looked at again after it, since it may have changed the plan.
// Where merging would not give the same machine (outside the span, or across
// a due sound sample), each tick is charged as it comes, as gb_tick would.
#pragma once

#include "banking.h"
#include "bus.h"
#include "clock.h"

// A register pair read as its two bytes. Instructions store the halves of a
// pair as bytes (LD L,A; INC L), and the host cannot forward two byte stores
// into one 16-bit load: such a load waits until both stores are written back.
// The empty asm keeps the compiler from joining the two loads into one.
[[gnu::always_inline]] inline u16 gb_pair_bytes(const u16* pair) {
    const u8* bytes = reinterpret_cast<const u8*>(pair);
    u8 high = bytes[1];
    asm("" : "+r"(high));
    return static_cast<u16>(bytes[0] | high << 8);
}

struct gb_owed_clock {
    u32 owed = 0; // cycles run but not charged yet
    u32 room = 0; // owed stays below this: what the clock allowed when last looked at
    // Whether no OAM DMA runs or starts (nothing collides with an access);
    // only a full tick or an FF46 write changes that.
    bool dma_idle = false;
    // The mapped ROM windows for plain reads below 0x8000 (null: through the
    // bus), from `view` when there is one, while no OAM DMA runs or starts.
    const u8* rom_window[2] = {nullptr, nullptr};
    gb_rom_view* view = nullptr;

    explicit gb_owed_clock(gb_rom_view* rom_view = nullptr) : view(rom_view) {}

    // After ticks that may have changed the clock's plan (owed is 0).
    [[gnu::always_inline]] void look(const gb_context* ctx) {
        room = gb_clock_merge_room(ctx);
        const bool idle = gb_oam_dma_idle(ctx);
        if (idle != dma_idle) [[unlikely]] {
            dma_idle = idle;
            take_windows();
        }
    }

    // After anything that went through the bus: the plan, and the ROM
    // mapping (only a bus write below 0x8000 switches banks).
    [[gnu::always_inline]] void resume(const gb_context* ctx) {
        look(ctx);
        if (view && !gb_rom_view_banks_current(ctx, *view)) [[unlikely]] {
            gb_rom_view_make(ctx, view);
            take_windows();
        }
    }

    void take_windows() {
        rom_window[0] = view && dma_idle ? view->window[0] : nullptr;
        rom_window[1] = view && dma_idle ? view->window[1] : nullptr;
    }

    // Charges what is owed.
    [[gnu::always_inline]] void pay(gb_context* ctx) {
        if (owed != 0) pay_now(ctx);
    }

    // n more cycles of the instruction stream.
    [[gnu::always_inline]] void charge(gb_context* ctx, u32 n) {
        if (owed + n < room) {
            owed += n;
            return;
        }
        charge_past_room(ctx, n);
    }

    // The bytes of plain memory a read or a write of addr reaches directly.
    [[gnu::always_inline]] const u8* plain_read_cell(const gb_context* ctx, u16 addr) const {
        if (addr < 0x8000) {
            const u8* window = rom_window[addr >> 14];
            return window ? window + (addr & 0x3FFF) : nullptr;
        }
        return dma_idle ? gb_ram_cell(ctx, addr) : nullptr;
    }
    [[gnu::always_inline]] u8* plain_write_cell(gb_context* ctx, u16 addr) const {
        if (addr < 0xC000 || !dma_idle || ctx->ppu_trace_file) return nullptr; // the trace logs every write
        return const_cast<u8*>(gb_ram_cell(ctx, addr));
    }

    // A read that charges nothing (an instruction or operand fetch).
    [[gnu::always_inline]] u8 peek(gb_context* ctx, u16 addr) {
        if (const u8* cell = plain_read_cell(ctx, addr)) return *cell;
        return peek_bus(ctx, addr);
    }

    // A write that charges nothing.
    [[gnu::always_inline]] void poke(gb_context* ctx, u16 addr, u8 value) {
        if (u8* cell = plain_write_cell(ctx, addr)) {
            *cell = value;
            return;
        }
        poke_bus(ctx, addr, value);
    }

    // A timed read: cycles - 1, the read, 1.
    [[gnu::always_inline]] u8 read(gb_context* ctx, u16 addr, u32 cycles) {
        if (const u8* cell = plain_read_cell(ctx, addr)) {
            const u8 value = *cell; // no tick changes plain memory
            if (owed + cycles < room) {
                owed += cycles;
            } else {
                charge_now(ctx, cycles - 1, 1);
            }
            return value;
        }
        return read_bus(ctx, addr, cycles);
    }

    // A timed write: cycles - 1, the write, 1.
    [[gnu::always_inline]] void write(gb_context* ctx, u16 addr, u8 value, u32 cycles) {
        u8* cell = plain_write_cell(ctx, addr);
        if (cell && owed + cycles < room) {
            // Inside the span nothing reads work RAM or high RAM either (the
            // h-blank DMA, which copies from it, ends the span).
            *cell = value;
            owed += cycles;
            return;
        }
        write_slow(ctx, addr, value, cycles);
    }

    // The timed helpers' one-step paths (timed.cpp) with the cycles owed:
    // each takes the instruction's `cycles` in one step where the helper,
    // called after paying, would (the owed cycles and these stay inside the
    // span, and the accesses reach plain memory), and returns false,
    // changing nothing, where the helper would go tick by tick; the caller
    // then pays and calls the helper.

    // Whether `cycles` more fit in one step.
    [[gnu::always_inline]] bool fits(u32 cycles) const { return owed + cycles < room; }

    // PUSH, CALL and RST: the value below sp (high byte first), sp down by 2.
    [[gnu::always_inline]] bool push(gb_context* ctx, u16 value, u32 cycles) {
        const u16 sp = ctx->sp;
        if (!fits(cycles) || (sp >= 0xFE00 && sp <= 0xFEFF)) return false; // the first step's OAM check
        u8* high = plain_write_cell(ctx, static_cast<u16>(sp - 1));
        u8* low = plain_write_cell(ctx, static_cast<u16>(sp - 2));
        if (!high || !low) return false;
        *high = static_cast<u8>(value >> 8);
        *low = static_cast<u8>(value);
        ctx->sp = static_cast<u16>(sp - 2);
        owed += cycles;
        return true;
    }

    // POP and the returns' pop: the word at sp into value, sp up by 2.
    [[gnu::always_inline]] bool pop(gb_context* ctx, u16& value, u32 cycles) {
        if (!fits(cycles)) return false;
        const u16 sp = ctx->sp;
        const u8* low = plain_read_cell(ctx, sp);
        const u8* high = plain_read_cell(ctx, static_cast<u16>(sp + 1));
        if (!low || !high) return false;
        value = static_cast<u16>(*low | (*high << 8));
        ctx->sp = static_cast<u16>(sp + 2);
        owed += cycles;
        return true;
    }

    // INC rr and DEC rr (8 cycles), outside the OAM rows.
    [[gnu::always_inline]] bool step16(u16* reg, int delta) {
        const u16 value = gb_pair_bytes(reg);
        if (!fits(8) || (value >= 0xFE00 && value <= 0xFEFF)) return false;
        *reg = static_cast<u16>(value + delta);
        owed += 8;
        return true;
    }

    // LD (HL+),A and LD (HL-),A (8 cycles).
    [[gnu::always_inline]] bool hl_write_step(gb_context* ctx, u8 value, int delta) {
        if (!fits(8)) return false;
        const u16 hl = gb_pair_bytes(&ctx->hl);
        u8* cell = plain_write_cell(ctx, hl);
        if (!cell) return false;
        *cell = value;
        ctx->hl = static_cast<u16>(hl + delta);
        owed += 8;
        return true;
    }

    // LD A,(HL+) and LD A,(HL-) (8 cycles).
    [[gnu::always_inline]] bool hl_read_step(gb_context* ctx, u8& value, int delta) {
        if (!fits(8)) return false;
        const u16 hl = gb_pair_bytes(&ctx->hl);
        const u8* cell = plain_read_cell(ctx, hl);
        if (!cell) return false;
        value = *cell;
        ctx->hl = static_cast<u16>(hl + delta);
        owed += 8;
        return true;
    }

    // The rest, out of line: the hot paths above stay small (the
    // interpreter inlines them at every instruction, and its code must stay
    // small enough for the host's instruction cache).
    void pay_now(gb_context* ctx);
    void charge_past_room(gb_context* ctx, u32 n);
    void charge_now(gb_context* ctx, u32 first, u32 second);
    u8 peek_bus(gb_context* ctx, u16 addr);
    void poke_bus(gb_context* ctx, u16 addr, u8 value);
    u8 read_bus(gb_context* ctx, u16 addr, u32 cycles);
    void write_slow(gb_context* ctx, u16 addr, u8 value, u32 cycles);
};

// The same interface over the clock itself: every tick charged as it comes,
// every access through the bus at its own cycle.
struct gb_direct_clock {
    [[gnu::always_inline]] void look(const gb_context*) {}
    [[gnu::always_inline]] void resume(const gb_context*) {}
    [[gnu::always_inline]] void pay(gb_context*) {}
    [[gnu::always_inline]] void charge(gb_context* ctx, u32 n) { gb_tick_inline(ctx, n); }
    [[gnu::always_inline]] u8 peek(gb_context* ctx, u16 addr) {
        if (const u8* cell = gb_plain_ram_cell(ctx, addr)) return *cell;
        return gb_bus_read(ctx, addr, true);
    }
    [[gnu::always_inline]] void poke(gb_context* ctx, u16 addr, u8 value) { gb_bus_write(ctx, addr, value, true); }
    [[gnu::always_inline]] u8 read(gb_context* ctx, u16 addr, u32 cycles) {
        gb_tick_inline(ctx, cycles - 1);
        const u8 value = gb_bus_read(ctx, addr, true);
        gb_tick_inline(ctx, 1);
        return value;
    }
    [[gnu::always_inline]] void write(gb_context* ctx, u16 addr, u8 value, u32 cycles) {
        gb_tick_inline(ctx, cycles - 1);
        gb_bus_write(ctx, addr, value, true);
        gb_tick_inline(ctx, 1);
    }
};
