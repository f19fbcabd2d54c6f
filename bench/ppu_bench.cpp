// Cost of the picture unit for one LCD-on frame of a busy scene: ten objects
// on most lines, the window on the lower part of the screen, and the
// background scrolling every frame.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>

#include "gb.h"
#include "ppu.h"

namespace {

struct Scene {
    gb_context* ctx = nullptr;

    explicit Scene(bool with_objects) {
        gb_config config = *dorvex_default_config();
        ctx = gb_context_create(&config);
        std::mt19937 rng(99);
        for (u32 i = 0; i < GB_VRAM_SIZE; i++) ctx->vram[i] = (u8)rng();
        // Attributes: palettes and banks vary, flips too.
        std::memset(ctx->oam, 0, GB_OAM_SIZE);
        if (with_objects) {
            // Four bands of ten 8x16 objects: every line from 8 to 135 has ten.
            for (int i = 0; i < 40; i++) {
                ctx->oam[i * 4 + 0] = (u8)(16 + 8 + (i / 10) * 32);
                ctx->oam[i * 4 + 1] = (u8)(8 + (i % 10) * 15);
                ctx->oam[i * 4 + 2] = (u8)rng();
                ctx->oam[i * 4 + 3] = (u8)rng();
            }
        }
        for (u32 i = 0; i < 64; i++) {
            ctx->ppu->bg_palette_ram[i] = (u8)rng();
            ctx->ppu->obj_palette_ram[i] = (u8)rng();
        }
        ppu_write_register(ctx->ppu, ctx, 0xFF4A, 72);
        ppu_write_register(ctx->ppu, ctx, 0xFF4B, 7 + 40);
        ppu_write_register(ctx->ppu, ctx, 0xFF40, 0x00);
        ppu_write_register(ctx->ppu, ctx, 0xFF40, with_objects ? 0xE7 : 0xE1);
    }
    ~Scene() { gb_context_destroy(ctx); }

    // One frame in steps of `chunk` dots, as the clock hands them over.
    void frame(u32 chunk, u8 scroll) {
        ppu_write_register(ctx->ppu, ctx, 0xFF43, scroll);
        ppu_write_register(ctx->ppu, ctx, 0xFF42, (u8)(scroll / 2));
        for (u32 done = 0; done < GB_CYCLES_PER_FRAME; done += chunk) ppu_tick(ctx->ppu, ctx, chunk);
        ppu_clear_frame_ready(ctx->ppu);
        ctx->io[IO_IF] = 0;
    }
};

void BM_BusyFrame(benchmark::State& state) {
    Scene scene(state.range(1) != 0);
    const u32 chunk = (u32)state.range(0);
    u8 scroll = 0;
    for (auto _ : state) {
        scene.frame(chunk, scroll++);
        benchmark::DoNotOptimize(scene.ctx->ppu->frame_rgba[0]);
    }
    state.SetItemsProcessed(state.iterations());
}

// Chunks of 4 dots (one machine cycle per call) and of 456 dots (a line per
// call); with and without objects (runs are only taken on lines without).
BENCHMARK(BM_BusyFrame)->Args({4, 1})->Args({456, 1})->Args({4, 0})->Args({456, 0})->Unit(benchmark::kMicrosecond);

void BM_FrameConversion(benchmark::State& state) {
    Scene scene(false);
    for (auto _ : state) {
        ppu_convert_frame(scene.ctx->ppu);
        benchmark::DoNotOptimize(scene.ctx->ppu->frame_rgba[PPU_PIXELS - 1]);
    }
}
BENCHMARK(BM_FrameConversion)->Unit(benchmark::kMicrosecond);

} // namespace
