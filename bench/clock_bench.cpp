// The hot paths of the machine clock and the bus: gb_tick as translated code
// calls it after every instruction, and the slow-path accessors.
#include <benchmark/benchmark.h>

#include <vector>

#include "gb.h"

namespace {

struct BenchMachine {
    gb_context* ctx;
    explicit BenchMachine(u8 tac) {
        gb_config config = *dorvex_default_config();
        config.model = GB_MODEL_CGB;
        ctx = gb_context_create(&config);
        std::vector<u8> image(1u << 20, 0);
        image[0x147] = 0x1B;
        image[0x149] = 0x03;
        gb_context_load_rom(ctx, image.data(), image.size());
        gb_context_reset(ctx, true);
        ctx->io[IO_TAC] = tac;
    }
    ~BenchMachine() { gb_context_destroy(ctx); }
};

// One video frame of 4-cycle ticks, with the timer off or on.
void BM_TickFrame(benchmark::State& state) {
    BenchMachine m(static_cast<u8>(state.range(0)));
    for (auto _ : state) {
        for (u32 done = 0; done < GB_CYCLES_PER_FRAME; done += 4) gb_tick(m.ctx, 4);
        m.ctx->frame_ready = 0;
        m.ctx->yield_flag = 0;
    }
    state.SetItemsProcessed(state.iterations() * (GB_CYCLES_PER_FRAME / 4));
}
BENCHMARK(BM_TickFrame)->Arg(0x00)->Arg(0x05);

// Bus reads over the ROM, work RAM, echo and I/O areas.
void BM_BusRead(benchmark::State& state) {
    BenchMachine m(0);
    const u16 addrs[] = {0x0150, 0x4000, 0xC000, 0xD123, 0xE010, 0xFF44, 0xFF80, 0xA000};
    u32 sum = 0;
    for (auto _ : state) {
        for (u16 a : addrs) sum += gb_read8(m.ctx, a);
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(BM_BusRead);

void BM_BusWriteWram(benchmark::State& state) {
    BenchMachine m(0);
    u8 v = 0;
    for (auto _ : state) {
        for (u16 a = 0xC000; a < 0xC100; ++a) gb_write8(m.ctx, a, v++);
    }
    state.SetItemsProcessed(state.iterations() * 256);
}
BENCHMARK(BM_BusWriteWram);

} // namespace
