/*
 * Runs a guest routine one instruction at a time, keeping its sound-register stores and its calls
 * into the sound driver's entry table in order. Each step works out the coming store from the code
 * bytes and registers, executes, then keeps the store only if pc shows that the instruction ran.
 * The call check wraps that step and compares where the machine stood with where it landed.
 * Recorded values are those written, not what the registers would read back.
 */
#include "sound_writes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>

#include "regions.h"
#include "runtime/support/test_image.h"
#include "translated_harness.h"

namespace kit {

std::ostream& operator<<(std::ostream& os, const SoundWrite& w) {
    char text[24];
    std::snprintf(text, sizeof text, "%04X<-%02X", w.addr, w.value);
    return os << text;
}

namespace {

bool sound_register(u16 addr) { return addr >= 0xFF10 && addr <= 0xFF3F; }

struct Store {
    u16 addr;
    u8 value;
    // Instruction size in bytes, which step_recording adds to the old pc to tell that the store
    // completed.
    u16 length;
};

u8 reg8(const gb_context* ctx, u8 code) {
    switch (code & 7) {
    case 0: return ctx->b;
    case 1: return ctx->c;
    case 2: return ctx->d;
    case 3: return ctx->e;
    case 4: return ctx->h;
    case 5: return ctx->l;
    default: return ctx->a;
    }
}

// The store the instruction at pc makes, decoded from its bytes.
std::optional<Store> store_at_pc(gb_context* ctx) {
    const u16 pc = ctx->pc;
    const u8 op = gb_read8(ctx, pc);
    auto byte = [&](u16 k) { return gb_read8(ctx, static_cast<u16>(pc + k)); };
    switch (op) {
    case 0xE0: return Store{static_cast<u16>(0xFF00 + byte(1)), ctx->a, 2};
    case 0xE2: return Store{static_cast<u16>(0xFF00 + ctx->c), ctx->a, 1};
    case 0xEA: return Store{static_cast<u16>(byte(1) | (byte(2) << 8)), ctx->a, 3};
    case 0x02: return Store{ctx->bc, ctx->a, 1};
    case 0x12: return Store{ctx->de, ctx->a, 1};
    case 0x22:
    case 0x32: return Store{ctx->hl, ctx->a, 1};
    case 0x36: return Store{ctx->hl, byte(1), 2};
    default: break;
    }
    // The low three bits pick the source register, so 0x70 stores B and 0x77 stores A; 0x76 is
    // HALT, which keeps reg8's default case to A alone.
    if (op >= 0x70 && op <= 0x77 && op != 0x76) return Store{ctx->hl, reg8(ctx, op), 1};
    return std::nullopt;
}

}  // namespace

void step_recording(gb_context* ctx, SoundWrites& record) {
    const u16 pc = ctx->pc;
    const bool halted = ctx->halted;
    // Decoded before the step, since HL+ and HL- change HL as they store; a halted machine has no
    // instruction under way at pc.
    const std::optional<Store> store = halted ? std::nullopt : store_at_pc(ctx);
    translated_harness::step(ctx);
    // An interrupt entry instead of the instruction leaves pc elsewhere.
    if (store && sound_register(store->addr) && ctx->pc == static_cast<u16>(pc + store->length))
        record.push_back({store->addr, store->value});
}

bool enters_driver_slot(u16 from_pc, u8 from_bank, const gb_context* ctx) {
    // from outside the driver (not 0F:4916's jump on to slot 0F:4098)
    const bool from_outside = from_pc < 0x4000 || from_pc >= 0x8000 || from_bank != 0x0F;
    const u16 pc = ctx->pc;
    // Slots are three bytes apart: 0x406B lies 0x21 past 0x404A, a multiple of 3, so it counts,
    // while 0x406C does not.
    return from_outside && ctx->rom_bank == 0x0F && !ctx->halted && pc >= 0x404A && pc <= 0x4098 && (pc - 0x404A) % 3 == 0;
}

void step_noting_calls(gb_context* ctx, SoundWrites& record, DriverCalls& calls) {
    const u16 from_pc = ctx->pc;
    // Taken before the step, which may itself switch the ROM bank.
    const u8 from_bank = static_cast<u8>(ctx->rom_bank);
    step_recording(ctx, record);
    if (enters_driver_slot(from_pc, from_bank, ctx)) calls.push_back({static_cast<u8>(ctx->pc & 0xFF), ctx->a, ctx->b, ctx->c});
}

SoundRun sound_run_of(const BuiltImage& image, const RoutineCall& call, uint64_t max_steps) {
    SoundRun run;
    test_image::context_ptr m(test_image::boot(image.bytes, call.model));
    if (!m || !image.return_trap) {
        ADD_FAILURE() << "no machine on the image";
        return run;
    }
    gb_context* ctx = m.get();
    gbrt_check_spans(ctx);
    enter(ctx, call, image.return_trap);
    for (uint64_t k = 0; k < max_steps; ++k) {
        // SP must match too, so passing the trap address at another stack depth does not end the
        // run.
        if (ctx->pc == image.return_trap && ctx->sp == call.sp) return run;
        step_noting_calls(ctx, run.writes, run.calls);
    }
    ADD_FAILURE() << "the routine at " << std::hex << call.entry << " did not return";
    return {};
}

SoundWrites sound_writes_of(const BuiltImage& image, const RoutineCall& call, uint64_t max_steps) {
    return sound_run_of(image, call, max_steps).writes;
}

std::vector<u8> writes_to(const SoundWrites& record, u16 addr) {
    std::vector<u8> values;
    for (const SoundWrite& w : record)
        if (w.addr == addr) values.push_back(w.value);
    return values;
}

}  // namespace kit
