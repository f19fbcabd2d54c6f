// Frames per second of a public ROM run through its translation (linked into
// this binary by the build) against the same ROM with every routine switched
// off, so the interpreter runs all of it. The counters give both rates and
// their ratio; the translated code aims at three times the interpreter.
//
// Built with DORVEX_BENCH_KIT_IMAGE, it runs the test kit's synthetic boot
// image against the committed translation instead: the very image the
// home-bank tests run (home_bank::builder(): the listings of banks 0 and 2,
// the stand-ins, the game-mode table and the test levels), with the kit's
// start-up presses (a new Start every other frame while no game mode runs)
// walking it through the screens that wait for the player.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "host_api.h"
#include "regions.h"
#include "romtools.h"
#ifdef DORVEX_BENCH_KIT_IMAGE
#include "support/home_bank_image.h"
#include "support/start_up_presses.h"
#endif

namespace {

#ifndef DORVEX_BENCH_ROM
#define DORVEX_BENCH_ROM ""
#endif

constexpr int kWarmupFrames = 300;
// The kit's image: frames the start-up screens may take at most before a
// game mode runs.
constexpr int kStartUpFramesMax = 1200;
constexpr int kFramesPerRound = 120;

// The buttons held in a frame: the start-up presses on the kit's image,
// nothing for a public ROM.
#ifdef DORVEX_BENCH_KIT_IMAGE
bool in_game(const gb_context* ctx) { return ctx->wram[guest::game_mode - 0xC000] != 0; }
#endif

void press_for(const gb_context* ctx, uint64_t frame) {
#ifdef DORVEX_BENCH_KIT_IMAGE
    g_joypad_buttons = in_game(ctx) ? 0xFF : static_cast<u8>(~(kit::start_up_buttons(frame) >> 4));
#else
    (void)ctx;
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
        press_for(ctx, f);
        m.runner->run_frame();
    }
#ifdef DORVEX_BENCH_KIT_IMAGE
    // Measure the level, not the screens.
    while (!in_game(ctx)) {
        if (m.runner->frames_run() >= kStartUpFramesMax) return m;
        press_for(ctx, m.runner->frames_run());
        m.runner->run_frame();
    }
#endif
    m.ok = true;
    return m;
}

double seconds_for(Machine& m, int frames) {
    auto t0 = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f) {
        press_for(m.runner->context(), m.runner->frames_run());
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
        state.SkipWithError("the ROM did not load, or the kit image did not get past its start-up screens");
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
