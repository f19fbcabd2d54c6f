// Interpreter throughput: a register-only loop in ROM, interpreted one
// straight stretch per call, and the OAM-DMA routine in high RAM run through
// the RAM-code executors.
#include <benchmark/benchmark.h>

#include <vector>

#include "gb.h"
#include "runtime/support/test_image.h"

namespace {

gb_context* boot_with(std::initializer_list<uint8_t> code, uint16_t at) {
    std::vector<uint8_t> image = test_image::make();
    test_image::put(image, at, code);
    gb_context* ctx = test_image::boot(image);
    ctx->io[GB_IO_IE] = 0;
    ctx->ime = 0;
    return ctx;
}

void BM_InterpretStraightStretch(benchmark::State& state) {
    // 0x0200: LD B,0 / 0x0202: INC A; ADD A,A; XOR B; SWAP A; DEC B; JR NZ,0x0202 / JR 0x0200
    gb_context* ctx = boot_with({0x06, 0x00, 0x3C, 0x87, 0xA8, 0xCB, 0x37, 0x05, 0x20, 0xF8, 0x18, 0xF4}, 0x0200);
    ctx->pc = 0x0200;
    const u64 start = ctx->interpreted_instructions;
    for (auto _ : state) {
        ctx->yield_flag = 0;
        gb_interpret(ctx, ctx->pc);
        if (ctx->frame_ready) gb_reset_frame(ctx);
    }
    state.SetItemsProcessed(static_cast<int64_t>(ctx->interpreted_instructions - start));
    gb_context_destroy(ctx);
}
BENCHMARK(BM_InterpretStraightStretch);

void BM_OamDmaRoutineThroughExecutors(benchmark::State& state) {
    gb_context* ctx = boot_with({0x00}, 0x0200);
    const uint8_t routine[] = {0x3E, 0xC0, 0xE0, 0x46, 0x3E, 0x28, 0x3D, 0x20, 0xFD, 0xC9};
    for (int i = 0; i < 10; i++) gb_write8(ctx, static_cast<u16>(0xFF80 + i), routine[i]);
    for (auto _ : state) {
        ctx->yield_flag = 0;
        ctx->sp = 0xCFFE;
        gb_write8(ctx, 0xCFFE, 0x00);
        gb_write8(ctx, 0xCFFF, 0x02);
        gbrt_try_execute_ram_stub(ctx, 0xFF80);
        if (!gbrt_try_execute_hram_stub(ctx, ctx->pc)) state.SkipWithError("routine not recognised");
        if (ctx->frame_ready) gb_reset_frame(ctx);
    }
    gb_context_destroy(ctx);
}
BENCHMARK(BM_OamDmaRoutineThroughExecutors);

} // namespace
