// Sound output cost per video frame: one frame's worth of cycles (70,224)
// handed to the sound unit, with every channel playing, in the spans the
// clock uses (one run per due sample) and in a single span.
#include <benchmark/benchmark.h>

#include "apu.h"
#include "gb.h"

namespace {

u64 g_sink = 0;
void count_sample(gb_context*, i16 left, i16 right) { g_sink += static_cast<u16>(left) + static_cast<u16>(right); }

gb_context* playing_machine() {
    gb_context* ctx = gb_context_create(dorvex_default_config());
    ctx->callbacks.audio_sample = count_sample;
    const struct {
        u16 addr;
        u8 value;
    } program[] = {
        {0xFF24, 0x77}, {0xFF25, 0xFF}, {0xFF10, 0x16}, {0xFF11, 0x80}, {0xFF12, 0xF3}, {0xFF13, 0x40}, {0xFF14, 0x87},
        {0xFF16, 0x40}, {0xFF17, 0xF0}, {0xFF18, 0x10}, {0xFF19, 0x86}, {0xFF30, 0x01}, {0xFF31, 0x23}, {0xFF32, 0x45},
        {0xFF33, 0x67}, {0xFF34, 0x89}, {0xFF35, 0xAB}, {0xFF36, 0xCD}, {0xFF37, 0xEF}, {0xFF1A, 0x80}, {0xFF1C, 0x20},
        {0xFF1D, 0x00}, {0xFF1E, 0x87}, {0xFF21, 0xF1}, {0xFF22, 0x21}, {0xFF23, 0x80},
    };
    for (const auto& p : program) gb_audio_write(ctx, p.addr, p.value);
    return ctx;
}

// The way the clock hands cycles over: a run per due sample.
void BM_FrameOfSamplesAtDuePoints(benchmark::State& state) {
    gb_context* ctx = playing_machine();
    u16 divider = 0;
    for (auto _ : state) {
        u32 left = GB_CYCLES_PER_FRAME;
        while (left > 0) {
            u32 run = gb_audio_cycles_until_sample(ctx->apu);
            if (run > left) run = left;
            gb_audio_step_timed(ctx, divider, run, false, 0);
            divider = static_cast<u16>(divider + run);
            left -= run;
        }
    }
    benchmark::DoNotOptimize(g_sink);
    state.SetItemsProcessed(state.iterations() * 738);
    gb_context_destroy(ctx);
}
BENCHMARK(BM_FrameOfSamplesAtDuePoints);

// Through gb_tick: a frame of 4-cycle instruction ticks, as the guest runs
// (this includes the rest of the clock step: timer, picture unit).
void BM_FrameOfTicks(benchmark::State& state) {
    gb_context* ctx = playing_machine();
    for (auto _ : state) {
        for (u32 i = 0; i < GB_CYCLES_PER_FRAME / 4; ++i) gb_tick(ctx, 4);
        gbrt_audio_sync(ctx);
    }
    benchmark::DoNotOptimize(g_sink);
    gb_context_destroy(ctx);
}
BENCHMARK(BM_FrameOfTicks);

// One frame of cycles in a single hand-over.
void BM_FrameOfSamplesInOneSpan(benchmark::State& state) {
    gb_context* ctx = playing_machine();
    u16 divider = 0;
    for (auto _ : state) {
        gb_audio_step_timed(ctx, divider, GB_CYCLES_PER_FRAME, false, 0);
        divider = static_cast<u16>(divider + GB_CYCLES_PER_FRAME);
    }
    benchmark::DoNotOptimize(g_sink);
    gb_context_destroy(ctx);
}
BENCHMARK(BM_FrameOfSamplesInOneSpan);

} // namespace
