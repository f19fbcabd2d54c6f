// Frames per second of a public ROM run through its translation (linked into
// this binary by the build) against the same ROM with every routine switched
// off, so the interpreter runs all of it. The counters give both rates and
// their ratio; the translated code aims at three times the interpreter.
//
// Built with DORVEX_BENCH_KIT_IMAGE, it runs the test kit's synthetic boot
// image against the committed translation instead: the very image the
// home-bank tests run (home_bank::builder(): the listings of banks 0 and 2,
// the stand-ins, the game-mode table and the test levels), with Start
// pressed and released every half second so the boot goes on past its
// title screen.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "host_api.h"
#include "regions.h"
#include "romtools.h"
#ifdef DORVEX_BENCH_KIT_IMAGE
#include "support/home_bank_image.h"
#endif

namespace {

#ifndef DORVEX_BENCH_ROM
#define DORVEX_BENCH_ROM ""
#endif

constexpr int kWarmupFrames = 300; // past the start-up screens
constexpr int kFramesPerRound = 120;

// The buttons held in a frame: Start every other half second for the kit's
// image, nothing for a public ROM.
void press_for(int frame) {
#ifdef DORVEX_BENCH_KIT_IMAGE
    g_joypad_buttons = (frame / 30) % 2 ? static_cast<u8>(~(DV_BUTTON_START >> 4)) : 0xFF;
#else
    (void)frame;
#endif
}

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
    for (int f = 0; f < kWarmupFrames; ++f) {
        press_for(f);
        m.runner->run_frame();
    }
    m.ok = true;
    return m;
}

double seconds_for(Machine& m, int frames) {
    auto t0 = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f) {
        press_for(m.runner->frames_run());
        m.runner->run_frame();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

std::optional<std::vector<uint8_t>> bench_image() {
#ifdef DORVEX_BENCH_KIT_IMAGE
    const kit::BuiltImage image = home_bank::builder().build();
    if (!image.ok() || !image.dropped.empty()) return std::nullopt;
    return image.bytes;
#else
    const std::string rom = DORVEX_BENCH_ROM;
    const std::string dir = romtools::testroms_dir(DORVEX_DEFAULT_TESTROMS);
    return rom.empty() || dir.empty() ? std::nullopt : romtools::read_file(dir + "/" + rom);
#endif
}

void BM_TranslatedVersusInterpreted(benchmark::State& state) {
    auto image = bench_image();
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
#ifdef DORVEX_BENCH_KIT_IMAGE
    state.SetLabel("synthetic boot image");
#else
    state.SetLabel(DORVEX_BENCH_ROM);
#endif
}
BENCHMARK(BM_TranslatedVersusInterpreted)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
