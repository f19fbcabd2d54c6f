// Whole-machine speed: frames per second of real cartridges, reported as a
// multiple of real time (59.73 frames per second).
#include <benchmark/benchmark.h>

#include <string>

#include "romtools.h"

namespace {

constexpr double kRealTimeFps = 4194304.0 / 70224.0;

// Both benchmarks share this body. Every early return comes after SkipWithError and before the
// timed loop, so a missing or refused image is reported as skipped and yields no figures.
void run_rom(benchmark::State& state, const char* rom, romtools::model model) {
    const std::string dir = romtools::testroms_dir(DORVEX_DEFAULT_TESTROMS);
    // An unset directory and an unreadable file both end as an empty optional, so one check covers
    // them.
    auto image = dir.empty() ? std::nullopt : romtools::read_file(dir + "/" + rom);
    if (!image) {
        state.SkipWithError("test ROM not found (set DORVEX_TESTROMS)");
        return;
    }
    romtools::runner runner(*image, model);
    if (!runner.ok()) {
        state.SkipWithError("image not installed");
        return;
    }
    // Get past the start-up screens first.
    for (int i = 0; i < 120; i++) runner.run_frame();
    int64_t frames = 0;
    for (auto _ : state) {
        runner.run_frame();
        frames++;
    }
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    // kIsRate divides the value by the measured time. 600 frames in one second are stored as 600 /
    // 59.73, about 10, which reads as ten times real time.
    state.counters["x_real_time"] =
        benchmark::Counter(static_cast<double>(frames) / kRealTimeFps, benchmark::Counter::kIsRate);
}

void BM_BackToColor_Interpreted(benchmark::State& state) {
    run_rom(state, "homebrew/back-to-color/back-to-color.gbc", romtools::model::cgb);
}
void BM_CpuInstrs_Interpreted(benchmark::State& state) {
    run_rom(state, "blargg/cpu_instrs/cpu_instrs.gb", romtools::model::cgb);
}

BENCHMARK(BM_BackToColor_Interpreted)->Unit(benchmark::kMicrosecond)->MinTime(3.0);
BENCHMARK(BM_CpuInstrs_Interpreted)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

} // namespace
