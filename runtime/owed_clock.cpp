// The owed clock's slower paths (see owed_clock.h): a timed access the span
// cannot take in one step, and the accesses that go through the bus.
#include "owed_clock.h"

void gb_owed_clock::pay_now(gb_context* ctx) {
    gb_tick_quiet(ctx, owed); // the owed ticks were all short: so is their sum
    room -= owed;
    owed = 0;
}

// Where the n cycles reach the end of the room: what is owed, then the n
// cycles as gb_tick charges them, then the clock's new plan. Where the n
// cycles stay inside the quiet span (the room ended at a sound sample falling
// due), the two short steps are one: a short step of a + b cycles leaves the
// counters, the divider, the speed carry and the sound run exactly as a short
// step of a and one of b do, and hands over a sample falling due in the b
// cycles at the same point, the end of the step.
void gb_owed_clock::charge_past_room(gb_context* ctx, u32 n) {
    if (gb_clock_quiet_for(ctx, owed + n)) {
        gb_tick_quiet(ctx, owed + n);
        owed = 0;
    } else {
        pay(ctx);
        gb_tick_inline(ctx, n);
    }
    look(ctx);
}

void gb_owed_clock::charge_now(gb_context* ctx, u32 first, u32 second) {
    charge(ctx, first);
    charge(ctx, second);
}

u8 gb_owed_clock::peek_bus(gb_context* ctx, u16 addr) {
    pay(ctx);
    const u8 value = gb_bus_read(ctx, addr, true);
    resume(ctx);
    return value;
}

void gb_owed_clock::poke_bus(gb_context* ctx, u16 addr, u8 value) {
    pay(ctx);
    gb_bus_write(ctx, addr, value, true);
    resume(ctx);
}

u8 gb_owed_clock::read_bus(gb_context* ctx, u16 addr, u32 cycles) {
    charge(ctx, cycles - 1);
    const u8 value = peek_bus(ctx, addr);
    charge(ctx, 1);
    return value;
}

void gb_owed_clock::write_slow(gb_context* ctx, u16 addr, u8 value, u32 cycles) {
    charge(ctx, cycles - 1);
    if (u8* cell = plain_write_cell(ctx, addr))
        *cell = value;
    else
        poke_bus(ctx, addr, value);
    charge(ctx, 1);
}
