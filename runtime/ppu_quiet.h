// How far the picture unit can run with nothing happening.
//
// The clock asks this on every tick: when the dots it owes the picture unit
// end before the next event of the current stage, it only moves the dot
// counter forward and skips the full step. The rules below must match the
// event tests in ppu_timing.cpp (settle) exactly.
#pragma once

#include "ppu.h"

// Dots that can pass from the current dot without any event firing, counting
// the dot that reaches the next event: a step of fewer dots than the result
// only adds to `dot`. 0 when an event is due now or the stage is stepped
// dot by dot (mode 3).
static inline u32 ppu_quiet_dots(const gb_ppu* ppu, const gb_context* ctx) {
    const u32 dot = ppu->dot;
    u32 boundary;
    switch (ppu->mode) {
    case PPU_MODE_OAM: boundary = ppu->irq_mode != 2 ? 3 : (ppu->visible_mode == 0 ? 4 : 80); break;
    case PPU_MODE_HBLANK: {
        if (ppu->lcd_startup == 1) {
            boundary = 79;
            break;
        }
        if (ppu->visible_mode == 3) return 0; // the first h-blank dot is one step away at most
        boundary = ppu->hblank_dots;
        if (ppu->lcd_startup == 0 && ppu->irq_mode != 2) {
            int early;
            if (ppu->line == 143)
                early = (ctx->config.model == GB_MODEL_CGB && ppu->hblank_dots >= 4) ? ppu->hblank_dots - 4 : -1;
            else
                early = ppu->hblank_dots == 0 ? -1 : ppu->hblank_dots - 1;
            if (early == 0) return 0;
            if (early > 0 && (u32)early < boundary) boundary = (u32)early;
        }
        break;
    }
    case PPU_MODE_VBLANK: boundary = (ppu->line == 153 && ppu->ly != 0) ? 4 : 456; break;
    default: return 0;
    }
    return boundary > dot ? boundary - dot : 0;
}

// Dots of mode 3 that can pass from the current dot with nothing visible
// outside the picture unit happening: its end (and the h-blank interrupt and
// DMA with it) comes no sooner than one dot per pixel still to draw after the
// delays already known. 0 before STAT shows mode 3 or while tracing.
static inline u32 ppu_draw_quiet_dots(const gb_ppu* ppu, const gb_context* ctx) {
    if (ppu->visible_mode != 3 || ctx->ppu_trace_file || ppu->pixel_x >= 160) return 0;
    return ppu->fetch_delay + ppu->stall_dots + (160u - ppu->pixel_x);
}

// Dots from the current dot until the picture unit next does something that
// can be seen without catching it up first: an interrupt request, the h-blank
// DMA and the end of the line's drawing, the end of a frame. The events in
// between (STAT's mode bits, LY, the line's set-up) only change what its
// registers and memories read, and every access to those catches the unit up
// first. Only the clock uses this (for its quiet span, and to leave the unit
// behind); stepping the unit itself goes event by event. Never less than
// ppu_quiet_dots.
static inline u32 ppu_unseen_dots(const gb_ppu* ppu, const gb_context* ctx) {
    if (ppu->lcd_startup == 0 && !ctx->ppu_trace_file) {
        const u32 dot = ppu->dot;
        const u8 stat = ppu->stat;
        constexpr u32 kShortestDraw = 12 + 160; // the first fetch, then a dot per pixel
        switch (ppu->mode) {
        // Not with the mode-2 STAT source (its request comes at dot 3), nor with
        // the LYC source on a line whose LY matches LYC unless its request is
        // already up: the coincidence flag is set again at several events (the
        // start of mode 3 among them), and the STAT checks at dot 3 and at
        // the start of mode 3 raise the request when it is not up yet. While
        // the flag is set and the request is up, they keep it up: nothing to
        // raise until LY changes.
        // A flag not set yet is set at dot 4 and raises the request at the
        // start of mode 3, the first STAT check after it.
        case PPU_MODE_OAM:
            if (dot < 80 && !(stat & 0x20)) {
                if (!((stat & 0x40) && ppu->ly == ppu->lyc && !((stat & 0x04) && ppu->stat_line)))
                    return 80 - dot + kShortestDraw;
                if (!(stat & 0x04)) return 80 - dot;
            }
            break;
        // The same for the next line; line 143 leads into v-blank. The rest of
        // an h-blank has no STAT check before LY changes (the early OAM event
        // moves LY on first), so a match on this line raises nothing more;
        // a match on the next line raises its request at its start of mode 3
        // at the earliest (its flag is clear until dot 4).
        case PPU_MODE_HBLANK:
            if (ppu->line < 143 && dot < ppu->hblank_dots && !(stat & 0x20)) {
                if (!((stat & 0x40) && ppu->line + 1u == ppu->lyc))
                    return ppu->hblank_dots - dot + 80 + kShortestDraw; // beyond every stage event on the way
                return ppu->hblank_dots - dot + 80;
            }
            break;
        default: break;
        }
    }
    return ppu_quiet_dots(ppu, ctx);
}

// ppu_draw_quiet_dots for the clock, which may also leave the unit behind
// past the end of the drawing when nothing there can be seen: no h-blank DMA
// waits for it, neither the mode-0 nor the mode-2 STAT source is enabled, the
// line is not the last before v-blank, and LYC is not enabled on the next
// line's number (then the unit runs on until the end of the next line's OAM
// scan). The line ends 376 dots after its drawing began whatever the drawing
// took (a longer drawing only ends it later), and from there on the bounds of
// ppu_unseen_dots's h-blank case apply. Never less than ppu_draw_quiet_dots.
static inline u32 ppu_draw_unseen_dots(const gb_ppu* ppu, const gb_context* ctx) {
    const u32 draw = ppu_draw_quiet_dots(ppu, ctx);
    if (draw == 0 || ppu->lcd_startup != 0 || ppu->line >= 143 || ppu->dot >= 376 || ctx->hdma_hblank_active ||
        (ppu->stat & 0x28))
        return draw;
    constexpr u32 kShortestDraw = 12 + 160;
    const u32 line_end = 376 - ppu->dot;
    const u32 ahead =
        ((ppu->stat & 0x40) && ppu->line + 1u == ppu->lyc) ? line_end + 80 : line_end + 80 + kShortestDraw;
    return ahead > draw ? ahead : draw;
}
