// Fuzz target: any byte string as a cartridge image, run for a bounded time
// through the run loop (dispatch, interpreter, RAM-code executors) and then
// through the interpreter directly at addresses taken from the input.
#include <cstddef>
#include <cstdint>

#include "gb.h"

namespace {

constexpr u32 kRunPasses = 8;
constexpr u32 kCyclesPerPass = 8192;
constexpr u32 kDirectEntries = 4;

u16 address_from(const uint8_t* data, size_t size, size_t i) {
    if (size < 2) return 0x0100;
    const size_t at = (i * 2) % (size - 1);
    return static_cast<u16>(data[at] | (data[at + 1] << 8));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gb_config config = *dorvex_default_config();
    // Exercise both console models.
    config.model = size > 0 && (data[0] & 1) ? GB_MODEL_DMG : GB_MODEL_CGB;
    gb_context* ctx = gb_context_create(&config);
    if (ctx == nullptr) return 0;
    if (!gb_context_load_rom(ctx, data, size)) {
        gb_context_destroy(ctx);
        return 0;
    }
    gb_context_reset(ctx, true);

    for (u32 pass = 0; pass < kRunPasses && !ctx->exit_flag; pass++) {
        gb_run_cycles(ctx, kCyclesPerPass);
        if (ctx->frame_ready) gb_reset_frame(ctx);
    }

    // The interpreter on its own, from arbitrary addresses, with a budget so
    // that a straight stretch without transfers still ends.
    for (u32 i = 0; i < kDirectEntries && !ctx->exit_flag; i++) {
        ctx->yield_flag = 0;
        ctx->halted = 0;
        ctx->run_start = ctx->cycles;
        ctx->run_budget = kCyclesPerPass;
        gb_interpret(ctx, address_from(data, size, i));
    }

    gb_context_destroy(ctx);
    return 0;
}
