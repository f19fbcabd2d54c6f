// Frames per second of a public ROM run through its translation (linked into
// this binary by the build) against the same ROM with every region switched
// off, so the interpreter runs all of it. The counters give both rates and
// their ratio; the translated code aims at three times the interpreter.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "regions.h"
#include "romtools.h"

namespace {

#ifndef DORVEX_BENCH_ROM
#define DORVEX_BENCH_ROM ""
#endif

constexpr int kWarmupFrames = 300; // past the start-up screens
constexpr int kFramesPerRound = 120;

struct Machine {
    std::unique_ptr<romtools::runner> runner;
    bool ok = false;
};

Machine start(const std::vector<uint8_t>& image, bool translated) {
    Machine m;
    m.runner = std::make_unique<romtools::runner>(image, romtools::model::cgb);
    if (!m.runner->ok()) return m;
    gb_context* ctx = m.runner->context();
    gbrt_check_spans(ctx);
    if (!translated)
        for (u32 i = 0; i < gbrt_span_count(); ++i) ctx->span_off[i] = 1;
    for (int f = 0; f < kWarmupFrames; ++f) m.runner->run_frame();
    m.ok = true;
    return m;
}

double seconds_for(Machine& m, int frames) {
    auto t0 = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f) m.runner->run_frame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_TranslatedVersusInterpreted(benchmark::State& state) {
    const std::string rom = DORVEX_BENCH_ROM;
    const std::string dir = romtools::testroms_dir(DORVEX_DEFAULT_TESTROMS);
    auto image = rom.empty() || dir.empty() ? std::nullopt : romtools::read_file(dir + "/" + rom);
    if (!image || gbrt_span_count() == 0) {
        state.SkipWithError("no ROM or no translation linked into this binary");
        return;
    }
    Machine translated = start(*image, true);
    Machine interpreted = start(*image, false);
    if (!translated.ok || !interpreted.ok) {
        state.SkipWithError("the ROM did not load");
        return;
    }
    double t_seconds = 0, i_seconds = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        t_seconds += seconds_for(translated, kFramesPerRound);
        i_seconds += seconds_for(interpreted, kFramesPerRound);
        frames += kFramesPerRound;
    }
    state.counters["translated_fps"] = frames / t_seconds;
    state.counters["interpreted_fps"] = frames / i_seconds;
    state.counters["ratio"] = i_seconds / t_seconds;
    state.SetLabel(DORVEX_BENCH_ROM);
}
BENCHMARK(BM_TranslatedVersusInterpreted)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
