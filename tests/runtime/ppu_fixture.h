// Shared helpers for the picture-unit and DMA tests: a machine of a chosen
// model and small drivers that step the picture unit and watch its state.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

#include "dma.h"
#include "gb.h"
#include "ppu.h"

namespace ppu_test {

enum class Model { dmg, cgb, compat };

struct ContextDeleter {
    void operator()(gb_context* ctx) const { gb_context_destroy(ctx); }
};
using ContextPtr = std::unique_ptr<gb_context, ContextDeleter>;

inline gb_config config_for(Model m) {
    gb_config config = *dorvex_default_config();
    config.model = m == Model::dmg ? GB_MODEL_DMG : GB_MODEL_CGB;
    config.cgb_compat = m == Model::compat ? 1 : 0;
    return config;
}

inline ContextPtr make_context(Model m) {
    gb_config config = config_for(m);
    ContextPtr ctx(gb_context_create(&config));
    if (ctx) {
        // A known picture unit regardless of what creation did before.
        ppu_reset(ctx->ppu, ctx.get());
        ctx->io[IO_IF] = 0;
    }
    return ctx;
}

inline const char* model_name(Model m) {
    switch (m) {
    case Model::dmg: return "dmg";
    case Model::cgb: return "cgb";
    default: return "compat";
    }
}

// Switches the LCD off and on again with the given LCDC (bit 7 forced on).
inline void restart_lcd(gb_context* ctx, u8 lcdc) {
    ppu_write_register(ctx->ppu, ctx, 0xFF40, 0x00);
    ppu_write_register(ctx->ppu, ctx, 0xFF40, (u8)(lcdc | 0x80));
}

// Steps one dot at a time until pred holds; false after max_dots.
inline bool step_until(gb_context* ctx, const std::function<bool(const gb_ppu*)>& pred, u32 max_dots,
                       u32* taken = nullptr) {
    for (u32 i = 0; i <= max_dots; i++) {
        if (pred(ctx->ppu)) {
            if (taken) *taken = i;
            return true;
        }
        ppu_tick(ctx->ppu, ctx, 1);
    }
    return false;
}

// Brings the picture unit to dot 0 of line 0 of a regular frame (after a
// v-blank), so that every following line is a normal one.
inline void to_frame_start(gb_context* ctx) {
    ASSERT_TRUE(step_until(ctx, [](const gb_ppu* p) { return p->mode == PPU_MODE_VBLANK; }, 200000));
    ASSERT_TRUE(step_until(ctx, [](const gb_ppu* p) { return p->mode == PPU_MODE_OAM && p->line == 0; }, 200000));
}

// Writes an OAM entry.
inline void set_object(gb_context* ctx, int index, u8 y, u8 x, u8 tile, u8 attr) {
    ctx->oam[index * 4 + 0] = y;
    ctx->oam[index * 4 + 1] = x;
    ctx->oam[index * 4 + 2] = tile;
    ctx->oam[index * 4 + 3] = attr;
}

// Moves every object off screen.
inline void clear_objects(gb_context* ctx) { std::memset(ctx->oam, 0, GB_OAM_SIZE); }

} // namespace ppu_test
