// Picture unit: registers, the mode machine, STAT and v-blank interrupts.
//
// A line is 456 dots: mode 2 (80 dots), mode 3 (172 dots or more) and
// h-blank (the rest). Lines 144-153 are v-blank. The machine consumes whole
// spans of dots up to the next event, except in mode 3, where it steps one
// dot at a time, counts down waiting dots at once or renders a run of pixels
// at once.
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "dma.h"
#include "ppu.h"
#include "ppu_quiet.h"
#include "trace.h"

namespace {

// The CGB model, compatibility mode included.
inline bool cgb_model(const gb_context* ctx) { return ctx && ctx->config.model == GB_MODEL_CGB; }
// The CGB model outside compatibility mode.
inline bool cgb_native(const gb_context* ctx) { return ctx && gb_is_cgb_native(ctx); }

// Every path that changes STAT or LY during a line ends here, so the I/O copy follows the record.
// A null context or I/O block is tolerated because a register write may come without one.
inline void mirror_stat_ly(gb_ppu* ppu, gb_context* ctx) {
    if (!ctx || !ctx->io) return;
    ctx->io[IO_STAT] = ppu->stat;
    ctx->io[IO_LY] = ppu->ly;
}

// STAT from the visible mode and the current coincidence.
void compose_direct(gb_ppu* ppu, gb_context* ctx) {
    // Bits 3-7 survive and the low three are rebuilt: 0x40 in mode 3 with LY equal to LYC becomes
    // 0x47. The mode shown is visible_mode, which may lag both the stage in mode and irq_mode, the
    // one the interrupt sources use.
    ppu->stat = (u8)((ppu->stat & 0xF8) | (ppu->visible_mode & 3) | (ppu->ly == ppu->lyc ? 0x04 : 0));
    mirror_stat_ly(ppu, ctx);
}

// Requests already pending are kept by the OR. There is no null check here, so a caller must hold
// a context with its I/O block.
void raise_if(gb_context* ctx, u8 bits) { ctx->io[IO_IF] |= bits; }

// The STAT interrupt line's sources (bit 0 mode 0, 1 mode 1, 2 mode 2, 3
// LYC) and their enables in STAT, in the same bit order.
[[gnu::always_inline]] inline u8 stat_sources(const gb_ppu* ppu) {
    u8 sources = 0;
    // An irq_mode of 3 matches none of these tests, so drawing has no mode source of its own.
    if (ppu->irq_mode == 0) sources |= 0x01;
    if (ppu->irq_mode == 1) sources |= 0x02;
    if (ppu->irq_mode == 2 || ppu->dmg_vblank_oam) sources |= 0x04;
    // The LYC source is read from STAT bit 2, not from LY and LYC, so STAT must be composed before
    // a check that should see a new coincidence.
    if (ppu->stat & 0x04) sources |= 0x08;
    return sources;
}
// STAT bits 3-6 move down to bits 0-3 to line up with the sources: 0x48 gives 0x09, mode 0 and
// LYC.
[[gnu::always_inline]] inline u8 stat_enables(const gb_ppu* ppu) { return (u8)((ppu->stat >> 3) & 0x0F); }

// ppu_update_stat_irq for the mode machine, its usual case inline: no trace,
// and no rising edge of the line.
[[gnu::always_inline]] inline void stat_check(gb_ppu* ppu, gb_context* ctx, const char* reason) {
    // With no active source the line just falls, and with the line already high it stays high.
    // Neither can request an interrupt, so the full function is needed just for a rising edge, a
    // trace or a null context.
    const u8 active = stat_sources(ppu) & stat_enables(ppu);
    if (ctx && !ctx->ppu_trace_file && (!active || ppu->stat_line)) {
        ppu->stat_line = active ? 1 : 0;
        return;
    }
    ppu_update_stat_irq(ppu, ctx, reason);
}

// ---------------------------------------------------------------------------
// Mode 3
// ---------------------------------------------------------------------------

// The window start conditions except the position.
inline bool window_eligible(const gb_ppu* ppu, const gb_context* ctx) {
    // The window starts at most once a line, and only after wy_latch has been set by a line whose
    // LY equalled WY at the start of mode 3.
    if (ppu->window_active || !ppu->wy_latch || !(ppu->lcdc & 0x20)) return false;
    // Outside native CGB mode, clearing LCDC bit 0 suppresses the window as well.
    if (!cgb_native(ctx) && !(ppu->lcdc & 0x01)) return false;
    // WX 166 puts the window at column 159, the last one on screen.
    return ppu->wx <= 166;
}
// WX 7 is column 0. Smaller values also start at column 0, and mode3_dot makes up for the hidden
// pixels through window_x.
inline u32 window_column(const gb_ppu* ppu) { return (ppu->wx < 7 ? 7u : ppu->wx) - 7u; }

// The dot counter restarted when mode 3 began, so here it holds the length of mode 3. Callers must
// pass a non-null context.
void end_mode3(gb_ppu* ppu, gb_context* ctx) {
    ppu->mode3_dots = (u16)ppu->dot;
    if (ppu->lcd_startup == 2) {
        // The first line after LCD-on has 79 dots before mode 3 and 373 for mode 3 and h-blank
        // together, 452 in all instead of 456.
        ppu->hblank_dots = (u16)(ppu->dot >= 373 ? 0 : 373 - ppu->dot);
        ppu->lcd_startup = 3;
    } else {
        // Mode 3 and h-blank share the 376 dots left after mode 2: 172 dots of drawing leave 204,
        // and 175 leave 201. A mode 3 longer than 376 dots leaves an h-blank of zero rather than
        // wrapping.
        ppu->hblank_dots = (u16)(ppu->dot >= 376 ? 0 : 376 - ppu->dot);
    }
    // window_line advances only on lines where the window started, so lines without it do not skip
    // window rows.
    if (ppu->window_used) ppu->window_line++;
    if (ctx->ppu_trace_file) {
        if (ppu->ly == 0) gbrt_log_oam_snapshot(ctx, "scanline-0");
        gbrt_log_ppu_scanline(ctx, ppu->ly, ppu->mode, ppu->lcdc, ppu->stat, ppu->scx, ppu->scy, ppu->wx, ppu->wy,
                              ppu->bgp, ppu->obp0, ppu->obp1, ppu->window_line, ppu->window_triggered);
    }
    ppu->mode = PPU_MODE_HBLANK;
    ppu->irq_mode = 0;
    ppu->dot = 0;
    // With objects on the line STAT shows mode 0 at once. Without them it keeps showing mode 3
    // until dot 1 of h-blank, although the mode 0 interrupt source is already on in both cases.
    if (ppu->sprites > 0) ppu->visible_mode = 0;
    compose_direct(ppu, ctx);
    stat_check(ppu, ctx, "draw->hblank");
    gbrt_hdma_hblank(ctx);
}

// One dot of mode 3.
void mode3_dot(gb_ppu* ppu, gb_context* ctx) {
    // Each call spends one dot on one thing: the first fetch, a stall, a window start, an object
    // fetch or a pixel. The order of the tests below decides which comes first.
    ppu->dot++;
    // STAT goes on showing the previous mode for the first two dots and changes to 3 on the third.
    if (ppu->visible_mode != 3 && ppu->dot >= 3) {
        ppu->visible_mode = 3;
        compose_direct(ppu, ctx);
    }
    if (ppu->fetch_delay > 0) {
        ppu->fetch_delay--;
        return;
    }
    if (ppu->stall_dots > 0) {
        ppu->stall_dots--;
        return;
    }
    // The window is tested before the objects, so an object at the same column is charged after
    // the window's stall, against window columns.
    if (window_eligible(ppu, ctx) && window_column(ppu) == ppu->pixel_x) {
        ppu->window_active = 1;
        ppu->window_used = 1;
        ppu->window_triggered = 1;
        // With WX 3 the window begins four pixels left of the screen, so drawing starts at window
        // pixel 4.
        ppu->window_x = (u8)(ppu->wx < 7 ? 7 - ppu->wx : 0);
        // The dot that detects the start draws nothing either, so a start costs six dots in all,
        // or five when WX is 0 and SCX has a fine scroll.
        if (ppu->wx == 0)
            ppu->stall_dots = (ppu->scx & 7) ? 4 : 5;
        else
            ppu->stall_dots = 5;
        return;
    }
    if (ppu->sprites > 0) {
        u32 penalty = 0;
        // In native CGB mode objects cost time even when LCDC bit 1 hides them. Otherwise hidden
        // objects are marked as fetched without a charge.
        const bool charged = cgb_native(ctx) || (ppu->lcdc & 0x02);
        for (u32 n = 0; n < ppu->sprites; n++) {
            if (ppu->sprite_fetched & (1u << n)) continue;
            u32 x = ppu->sprite_x[n];
            if (x > 167) continue;
            // Objects partly off the left edge, with X below 8, are all fetched at column 0.
            u32 left = x < 8 ? 0 : x - 8;
            if (left != ppu->pixel_x) continue;
            // pixel_x does not move during the stall, so without this mark the same object would
            // be charged again when the stall ends.
            ppu->sprite_fetched = (u16)(ppu->sprite_fetched | (1u << n));
            if (!charged) continue;
            u32 cost = 6;
            u32 c, bit;
            if (ppu->window_active) {
                c = ppu->window_x;
                bit = 32 + c / 8;
            } else {
                // The column is the background pixel under the object's left edge, wrapped to the
                // 256-pixel map. Background tiles use bits 0-31 of penalty_columns and window
                // tiles start at bit 32, so the two never collide.
                c = (ppu->scx + x - 8) & 0xFF;
                bit = c / 8;
            }
            // Only the first object over a tile pays the alignment part. With SCX 0, an object at
            // X 8 costs 6 + 5 = 11 dots, and a second at X 10 falls in the same tile and costs 6.
            if (!(ppu->penalty_columns & (1ull << bit))) {
                u32 align = c & 7;
                cost += align < 5 ? 5 - align : 0;
                ppu->penalty_columns |= 1ull << bit;
            }
            penalty += cost;
        }
        if (penalty > 0) {
            // This dot is the first of the penalty, so one less remains. Objects that cost nothing
            // leave the penalty at zero, and the pixel is drawn on this same dot.
            ppu->stall_dots = (u8)(penalty - 1);
            return;
        }
    }
    ppu_render_pixel(ppu, ctx);
    ppu->pixel_x++;
    if (ppu->window_active) ppu->window_x++;
    // The line ends on the dot that draws pixel 159, with no extra dot in between.
    if (ppu->pixel_x >= 160) end_mode3(ppu, ctx);
}

// Pixels that can be drawn at once from here: 0 when the single-dot step
// must run. A run of one pixel gives what the single-dot step would.
u32 mode3_run_length(const gb_ppu* ppu, const gb_context* ctx, u32 dots) {
    // Any pending wait, a STAT that does not show mode 3 yet, or an open trace forces the slower
    // path.
    if (dots < 1 || ppu->fetch_delay || ppu->stall_dots || ppu->visible_mode != 3 || ctx->ppu_trace_file ||
        ppu->pixel_x > 159)
        return 0;
    u32 n = dots;
    if (n > 160u - ppu->pixel_x) n = 160u - ppu->pixel_x;
    // A run ends just before the window's column, and at that column 0 is returned so that
    // mode3_dot performs the start. From pixel 0 with WX 87 the run is at most 80 pixels.
    if (window_eligible(ppu, ctx)) {
        u32 w = window_column(ppu);
        if (w == ppu->pixel_x) return 0;
        if (w > ppu->pixel_x && n > w - ppu->pixel_x) n = w - ppu->pixel_x;
    }
    return n;
}

// mode3_run_length on a line with objects: the run also stops before the
// next object fetch (the run draws the objects over its pixels).
u32 mode3_run_length_objects(const gb_ppu* ppu, const gb_context* ctx, u32 dots) {
    if (dots < 1 || ppu->fetch_delay || ppu->stall_dots || ppu->visible_mode != 3 || ctx->ppu_trace_file ||
        ppu->pixel_x > 159)
        return 0;
    const u32 first = ppu->pixel_x;
    u32 n = dots;
    for (u32 s = 0; s < ppu->sprites; s++) {
        const u32 x = ppu->sprite_x[s];
        if (x > 167) continue; // never fetched, never on screen
        const u32 left = x < 8 ? 0 : x - 8;
        // Objects already fetched, or whose column has been passed, no longer limit the run. From
        // pixel 20, an unfetched object at X 50 has its left edge at 42 and cuts the run to 22.
        if (!(ppu->sprite_fetched & (1u << s)) && left >= first) {
            // Zero is returned even for an object that will cost nothing, since mode3_dot is what
            // marks it as fetched.
            if (left == first) return 0;
            if (n > left - first) n = left - first;
        }
    }
    // The background and window limits of the object-free case.
    return mode3_run_length(ppu, ctx, n);
}

// ---------------------------------------------------------------------------
// Line and frame events
// ---------------------------------------------------------------------------

void begin_mode3(gb_ppu* ppu, gb_context* ctx) {
    // The finished frame nobody has asked for yet is kept before drawing
    // goes over it.
    if (ctx->frame_rgb_owed == 1) {
        // An owed value of 1 means the frame is still in the buffer about to be drawn over, and 2
        // means it has been parked. The step therefore runs once per owed frame, at the first line
        // drawn after it.
        ppu_park_frame(ppu);
        ctx->frame_rgb_owed = 2;
    }
    ppu->mode = PPU_MODE_DRAW;
    // With no mode source active the interrupt line can fall here, which lets h-blank produce a
    // new rising edge. The dot counter is cleared in ppu_select_sprites.
    ppu->irq_mode = 3;
    ppu_select_sprites(ppu, ctx);
}

void enter_vblank(gb_ppu* ppu, gb_context* ctx) {
    ppu->mode = PPU_MODE_VBLANK;
    ppu->visible_mode = 1;
    ppu->irq_mode = 1;
    ppu->dmg_vblank_oam = cgb_model(ctx) ? 0 : 1;
    // The frame is announced once until frame_done is cleared, while the v-blank interrupt below
    // is requested on every entry.
    if (!ppu->frame_done) {
        // Converted to RGB when someone asks for it (gb_get_framebuffer).
        if (gbrt_rgb_framebuffer_enabled == 1) ctx->frame_rgb_owed = 1;
        ppu->frame_done = 1;
        ctx->frame_ready = 1;
    }
    raise_if(ctx, INT_VBLANK);
    compose_direct(ppu, ctx);
    stat_check(ppu, ctx, "hblank->next");
    if (ppu->dmg_vblank_oam) {
        ppu->dmg_vblank_oam = 0;
        stat_check(ppu, ctx, "vblank-oam-dmg-end");
    }
}

// End of a normal h-blank: the next line begins.
void end_hblank(gb_ppu* ppu, gb_context* ctx) {
    ppu->dot = 0;
    ppu->line++;
    // LY may already have been advanced by the early event. line is the real counter, so LY is
    // taken from it again.
    ppu->ly = ppu->line;
    if (ppu->line >= 144) {
        enter_vblank(ppu, ctx);
        return;
    }
    ppu->mode = PPU_MODE_OAM;
    ppu->visible_mode = 0;
    // An early event leaves irq_mode at 2, and keeping it avoids a drop and a second rising edge.
    // If none fired, settle turns the mode 2 source on at dot 3.
    if (ppu->irq_mode != 2) ppu->irq_mode = 0;
    // The refresh can clear the coincidence bit but not set it, so a new match appears in STAT
    // only when settle composes it at dot 4.
    ppu_refresh_stat(ppu, ctx);
    stat_check(ppu, ctx, "hblank->next");
}

// Dot of the early OAM event in this h-blank, or -1 when there is none.
int hblank_early_dot(const gb_ppu* ppu, const gb_context* ctx) {
    // No early event takes place on the first line after LCD-on, nor a second time once irq_mode
    // is 2.
    if (ppu->lcd_startup != 0 || ppu->irq_mode == 2) return -1;
    if (ppu->line == 143) {
        // Before v-blank only the CGB model has the event, four dots ahead of the line's end: dot
        // 200 of a 204-dot h-blank.
        if (cgb_model(ctx) && ppu->hblank_dots >= 4) return ppu->hblank_dots - 4;
        return -1;
    }
    if (ppu->hblank_dots == 0) return -1;
    // On other lines the event comes one dot before the end, dot 203 of 204. An h-blank of one dot
    // gives 0, which settle handles as due at once.
    return ppu->hblank_dots - 1;
}

void hblank_early_event(gb_ppu* ppu, gb_context* ctx) {
    if (ppu->line == 143) {
        ppu->irq_mode = 2;
        stat_check(ppu, ctx, "vblank-oam-cgb-early");
        return;
    }
    // LY shows the next line one dot early while line stays put, so end_hblank still counts from
    // the right number.
    ppu->ly = (u8)(ppu->line + 1);
    ppu_refresh_stat(ppu, ctx);
    ppu->irq_mode = 2;
    stat_check(ppu, ctx, "oam-irq-early");
}

void hblank_first_dot_event(gb_ppu* ppu, gb_context* ctx) {
    // Only STAT changes here. The mode 0 interrupt source was already switched on by end_mode3.
    ppu->visible_mode = 0;
    compose_direct(ppu, ctx);
}

// Fires every event due at the current dot. Returns the dot of the next
// event of the current stage (the stage's boundary), for the span step.
u32 settle(gb_ppu* ppu, gb_context* ctx) {
    // A stage change loops back because the new stage may have events due at its dot 0. Outside
    // mode 3 the dot returned lies ahead of the current one, so the span step stops exactly on it.
    for (;;) {
        switch (ppu->mode) {
        case PPU_MODE_OAM: {
            if (ppu->irq_mode != 2 && ppu->dot >= 3) {
                ppu->irq_mode = 2;
                stat_check(ppu, ctx, "oam-irq-early");
            }
            if (ppu->visible_mode == 0 && ppu->dot >= 4) {
                ppu->visible_mode = 2;
                compose_direct(ppu, ctx);
            }
            if (ppu->dot >= 80) {
                // begin_mode3 leaves visible_mode alone, so the STAT composed next still shows
                // mode 2 until the third dot of mode 3.
                begin_mode3(ppu, ctx);
                compose_direct(ppu, ctx);
                stat_check(ppu, ctx, "oam->draw");
                continue;
            }
            if (ppu->irq_mode != 2) return 3;
            if (ppu->visible_mode == 0) return 4;
            return 80;
        }
        case PPU_MODE_DRAW: return 0; // stepped dot by dot
        case PPU_MODE_HBLANK: {
            if (ppu->lcd_startup == 1) {
                // First line after LCD-on: no mode 2.
                if (ppu->dot >= 79) {
                    ppu->lcd_startup = 2;
                    // Unlike on a normal line, STAT shows mode 3 from its first dot here.
                    ppu->visible_mode = 3;
                    begin_mode3(ppu, ctx);
                    compose_direct(ppu, ctx);
                    stat_check(ppu, ctx, "lcd-startup-draw");
                    continue;
                }
                return 79;
            }
            int early = hblank_early_dot(ppu, ctx);
            // An event due at dot 0 must fire before the dot 1 test. Setting early to -1
            // afterwards keeps it from firing again or being returned as the next event.
            if (early == 0) {
                hblank_early_event(ppu, ctx);
                early = -1;
            }
            if (ppu->visible_mode == 3 && ppu->dot >= 1) hblank_first_dot_event(ppu, ctx);
            if (early > 0 && ppu->dot >= (u32)early) {
                hblank_early_event(ppu, ctx);
                early = -1;
            }
            if (ppu->dot >= ppu->hblank_dots) {
                if (ppu->lcd_startup == 3) {
                    ppu->dot = 0;
                    ppu->line = 1;
                    ppu->ly = 1;
                    ppu->mode = PPU_MODE_OAM;
                    ppu->visible_mode = 0;
                    ppu->irq_mode = 0;
                    ppu->lcd_startup = 0;
                    ppu_refresh_stat(ppu, ctx);
                    stat_check(ppu, ctx, "lcd-startup-line1");
                } else {
                    end_hblank(ppu, ctx);
                }
                continue;
            }
            // The nearest event wins. For a 204-dot h-blank without objects the stops are 1, 203
            // and 204.
            u32 next = ppu->hblank_dots;
            if (ppu->visible_mode == 3 && next > 1) next = 1;
            if (early > 0 && (u32)early < next) next = (u32)early;
            return next;
        }
        default: { // v-blank
            if (ppu->line == 153 && ppu->dot >= 4 && ppu->ly != 0) {
                ppu->ly = 0;
                compose_direct(ppu, ctx);
                stat_check(ppu, ctx, "ly153-dot4");
            }
            if (ppu->dot >= 456) {
                ppu->dot = 0;
                if (ppu->line < 153) {
                    ppu->line++;
                    ppu->ly = ppu->line;
                    ppu->visible_mode = 1;
                    ppu->irq_mode = 1;
                } else {
                    ppu->line = 0;
                    ppu->ly = 0;
                    ppu->window_line = 0;
                    ppu->window_triggered = 0;
                    ppu->wy_latch = 0;
                    ppu->window_active = 0;
                    ppu->window_used = 0;
                    ppu->mode = PPU_MODE_OAM;
                    ppu->visible_mode = 2;
                    ppu->irq_mode = 2;
                }
                compose_direct(ppu, ctx);
                stat_check(ppu, ctx, "vblank->next");
                continue;
            }
            if (ppu->line == 153 && ppu->ly != 0) return 4;
            return 456;
        }
        }
    }
}

void lcd_switch(gb_ppu* ppu, gb_context* ctx, bool on, u8 old_lcdc) {
    ppu->ly = 0;
    ppu->line = 0;
    ppu->mode = 0;
    ppu->visible_mode = 0;
    ppu->irq_mode = 0;
    ppu->lcd_startup = on ? 1 : 0;
    ppu->dot = 0;
    ppu->mode3_dots = 172;
    ppu->hblank_dots = 204;
    ppu->window_line = 0;
    ppu->window_triggered = 0;
    ppu->wy_latch = 0;
    ppu->window_active = 0;
    ppu->window_used = 0;
    ppu->frame_done = 0;
    if (on) {
        // LY is now 0, so the coincidence is simply whether LYC is 0. A match can request an
        // interrupt at once through the check below.
        ppu->stat = (u8)((ppu->stat & 0xF8) | (ppu->lyc == 0 ? 0x04 : 0));
        mirror_stat_ly(ppu, ctx);
        stat_check(ppu, ctx, "lcd-enable-lyc");
    } else {
        // Switching off clears the mode bits but keeps the coincidence bit, and the interrupt line
        // is not re-evaluated.
        ppu->stat &= 0xFC;
        mirror_stat_ly(ppu, ctx);
    }
    if (ctx) gbrt_note_lcd_transition(ctx, on, old_lcdc, ppu->lcdc, ppu->ly, ppu->mode);
}

} // namespace

// ---------------------------------------------------------------------------
// Lifecycle
// ---------------------------------------------------------------------------

void ppu_init(gb_ppu* ppu) {
    // ppu_reset leaves some fields alone, such as the object arrays, so they are zeroed first. The
    // null context selects the values for a model other than CGB.
    std::memset(ppu, 0, sizeof(*ppu));
    ppu_reset(ppu, nullptr);
}

void ppu_reset(gb_ppu* ppu, gb_context* ctx) {
    ppu->lcdc = 0x91;
    ppu->stat = 0x81;
    ppu->scy = 0;
    ppu->scx = 0;
    ppu->ly = 0x91;
    ppu->line = 0x91;
    ppu->lyc = 0;
    ppu->dma = cgb_model(ctx) ? 0x00 : 0xFF;
    ppu->bgp = 0xFC;
    ppu->obp0 = 0xFF;
    ppu->obp1 = 0xFF;
    ppu->wy = 0;
    ppu->wx = 0;
    ppu->bcps = 0xC0;
    ppu->ocps = 0xC0;
    ppu->opri = cgb_native(ctx) ? 0 : 1;
    // The order matches the latch in ppu_select_sprites: LCDC, SCY, SCX, BGP, OBP0, OBP1, WY, WX.
    static const u8 latch[8] = {0x91, 0x00, 0x00, 0xFC, 0xFF, 0xFF, 0x00, 0x00};
    std::memcpy(ppu->line_latch, latch, sizeof(latch));
    ppu->stat_line = 0;
    std::memset(ppu->unused_19, 0, sizeof(ppu->unused_19));
    ppu->mode = PPU_MODE_VBLANK;
    ppu->visible_mode = 1;
    ppu->irq_mode = 1;
    ppu->dmg_vblank_oam = 0;
    ppu->lcd_startup = 0;
    ppu->dot = 4;
    ppu->mode3_dots = 172;
    ppu->hblank_dots = 204;
    ppu->pixel_x = 0;
    ppu->fetch_delay = 0;
    ppu->stall_dots = 0;
    ppu->sprites = 0;
    ppu->sprite_height = 8;
    ppu->sprite_fetched = 0;
    std::memset(ppu->unused_52, 0, sizeof(ppu->unused_52));
    ppu->penalty_columns = 0;
    ppu->window_line = 0;
    ppu->window_triggered = 0;
    ppu->wy_latch = 0;
    ppu->window_active = 0;
    ppu->window_used = 0;
    ppu->window_x = 0;
    std::memset(ppu->unused_10e66, 0, sizeof(ppu->unused_10e66));
    ppu->frame_done = 0;
    std::memset(ppu->unused_276e9, 0, sizeof(ppu->unused_276e9));
    ppu_reset_palettes(ppu, ctx);

    if (ctx && ctx->io) {
        ctx->io[IO_LCDC] = 0x91;
        // The values are copied as one block, so their order must be that of the addresses FF41 to
        // FF4B.
        const u8 regs[11] = {ppu->stat, ppu->scy,  ppu->scx,  ppu->ly, ppu->lyc, ppu->dma,
                             ppu->bgp,  ppu->obp0, ppu->obp1, ppu->wy, ppu->wx};
        std::memcpy(ctx->io + IO_STAT, regs, sizeof(regs));
        ctx->io[IO_BCPS] = (u8)(ppu->bcps | 0x40);
        ctx->io[IO_OCPS] = (u8)(ppu->ocps | 0x40);
        ctx->io[IO_OPRI] = (u8)(ppu->opri | 0xFE);
    }
}

// ---------------------------------------------------------------------------
// Clocking
// ---------------------------------------------------------------------------

namespace {

// ppu_tick past the quick case.
[[gnu::noinline]] void step_events(gb_ppu* ppu, gb_context* ctx, u32 dots) {
    for (;;) {
        // Mode 3 has no stage events to settle: it is stepped below.
        u32 boundary = ppu->mode == PPU_MODE_DRAW ? 0 : settle(ppu, ctx);
        // Events are settled before this test, so one that falls on the last dot of the call fires
        // now and not in the next call.
        if (dots == 0) return;
        if (ppu->mode == PPU_MODE_DRAW) {
            if (ppu->visible_mode == 3 && (ppu->fetch_delay || ppu->stall_dots)) {
                // Waiting dots (the first fetch, a window start, object
                // fetches) only count down.
                u8& wait = ppu->fetch_delay ? ppu->fetch_delay : ppu->stall_dots;
                // The wait never drops below zero: with 12 waiting and 5 dots to spend, 7 remain.
                // A fetch delay is used up before any stall.
                const u32 k = wait < dots ? wait : dots;
                wait = (u8)(wait - k);
                ppu->dot += k;
                dots -= k;
                continue;
            }
            // The delay must cover all the dots up to the third, so that no pixel could fall
            // inside the jump. A call with fewer dots stops part-way, and the next one resumes
            // from there.
            if (ppu->visible_mode != 3 && ppu->dot < 3 && ppu->fetch_delay >= 3 - ppu->dot) {
                // The first dots, before STAT shows mode 3: the first fetch
                // only counts down (as the single-dot step does).
                const u32 k = 3 - ppu->dot < dots ? 3 - ppu->dot : dots;
                ppu->fetch_delay = (u8)(ppu->fetch_delay - k);
                ppu->dot += k;
                dots -= k;
                if (ppu->dot >= 3) {
                    ppu->visible_mode = 3;
                    compose_direct(ppu, ctx);
                }
                continue;
            }
            u32 n = ppu->sprites ? mode3_run_length_objects(ppu, ctx, dots) : mode3_run_length(ppu, ctx, dots);
            if (n) {
                // ppu_render_run is called before pixel_x and window_x advance, since the run
                // starts at their current values.
                ppu_render_run(ppu, ctx, n);
                ppu->pixel_x = (u16)(ppu->pixel_x + n);
                if (ppu->window_active) ppu->window_x = (u8)(ppu->window_x + n);
                ppu->dot += n;
                dots -= n;
                if (ppu->pixel_x >= 160) end_mode3(ppu, ctx); // as the single-dot step ends the line
            } else {
                // A run length of zero means this dot is something other than a plain pixel, or
                // that a trace is open.
                mode3_dot(ppu, ctx);
                dots--;
            }
            continue;
        }
        // From dot 10 of mode 2 with 100 dots to spend, the span is 70 up to dot 80, and the other
        // 30 go into mode 3. The fallback of 1 guarantees that the loop makes progress.
        u32 span = boundary > ppu->dot ? boundary - ppu->dot : 1;
        if (span > dots) span = dots;
        ppu->dot += span;
        dots -= span;
    }
}

} // namespace

void ppu_tick(gb_ppu* ppu, gb_context* ctx, u32 dots) {
    // With the LCD off time stands still, and nothing moves until lcd_switch starts a new first
    // line.
    if (dots == 0 || !(ppu->lcdc & 0x80) || !ctx) return;
    // Most catch-ups end before the stage's next event: only the dot moves.
    if (ppu->mode != PPU_MODE_DRAW && dots < ppu_quiet_dots(ppu, ctx)) {
        // The comparison is strict, so a call that would reach the event's dot goes through
        // step_events instead.
        ppu->dot += dots;
        return;
    }
    step_events(ppu, ctx, dots);
}

// ---------------------------------------------------------------------------
// STAT
// ---------------------------------------------------------------------------

void ppu_refresh_stat(gb_ppu* ppu, gb_context* ctx) {
    // The old bit is part of the test, so this can only keep or clear a coincidence. If LY moves
    // to 5 with LYC 5 and the bit clear, it stays clear until compose_direct runs.
    u8 coincidence = (ppu->ly == ppu->lyc && (ppu->stat & 0x04)) ? 0x04 : 0;
    ppu->stat = (u8)((ppu->stat & 0xF8) | (ppu->visible_mode & 3) | coincidence);
    mirror_stat_ly(ppu, ctx);
}

void ppu_update_stat_irq(gb_ppu* ppu, gb_context* ctx, const char* reason) {
    const u8 sources = stat_sources(ppu);
    const u8 enables = stat_enables(ppu);
    const u8 active = sources & enables;
    if (!ctx) { // no interrupt register to raise
        ppu->stat_line = active ? 1 : 0;
        return;
    }
    if (ctx->ppu_trace_file)
        gbrt_log_stat_irq_check(ctx, reason, ppu->ly, ppu->mode, ppu->stat, sources, enables, active, ppu->stat_line,
                                active != 0);
    // All sources share one line, and only its rise makes a request. With STAT enables 0x28, the
    // mode 0 source hands over to mode 2 without a gap, so the second source requests nothing.
    if (active && !ppu->stat_line) {
        u8 before = ctx->io[IO_IF];
        raise_if(ctx, INT_STAT);
        if (ctx->ppu_trace_file)
            gbrt_log_stat_irq_request(ctx, reason, ppu->ly, ppu->mode, ppu->stat, active, before, ctx->io[IO_IF]);
    }
    ppu->stat_line = active ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Mode-3 set-up
// ---------------------------------------------------------------------------

void ppu_select_sprites(gb_ppu* ppu, gb_context* ctx) {
    // These are the register values as they stand when mode 3 begins.
    const u8 latch[8] = {ppu->lcdc, ppu->scy, ppu->scx, ppu->bgp, ppu->obp0, ppu->obp1, ppu->wy, ppu->wx};
    std::memcpy(ppu->line_latch, latch, sizeof(latch));
    const u32 height = (ppu->lcdc & 0x04) ? 16 : 8;
    ppu->sprite_height = (u8)height;
    u32 found = 0;
    if (ctx && ctx->oam) {
        const u8* oam = ctx->oam;
        // An object is on line LY when LY - (Y - 16) lies in 0 .. height - 1.
        // Found into locals: stores into the record could alias OAM. The
        // entries past the last one found stay as they were, and the whole
        // arrays are copied, which needs no call.
        const u32 line = (u32)ppu->ly + 16;
        u8 index[PPU_MAX_SPRITES], xs[PPU_MAX_SPRITES], ys[PPU_MAX_SPRITES];
        std::memcpy(index, ppu->sprite_oam_index, sizeof index);
        std::memcpy(xs, ppu->sprite_x, sizeof xs);
        std::memcpy(ys, ppu->sprite_y, sizeof ys);
#if defined(__SSE2__)
        // All 40 tests at once: the Y bytes are gathered sixteen to a vector
        // (four objects per load, then packed), and tested together. LY + 16
        // is at most 159, so (LY + 16 - Y) mod 256 is below the height exactly
        // when the unsigned difference is: Y above LY + 16 wraps to 17 or more.
        static_assert(GB_OAM_SIZE == 160, "ten groups of four objects");
        // Y is the first byte of each four-byte entry, the low byte of a 32-bit lane. Masked
        // values are at most 255, so neither signed pack below can saturate.
        const __m128i y_byte = _mm_set1_epi32(0xFF);
        __m128i words[5]; // objects 8k to 8k + 7, one Y per 16-bit lane
        for (u32 k = 0; k < 5; k++) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(oam + k * 32));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(oam + k * 32 + 16));
            words[k] = _mm_packs_epi32(_mm_and_si128(a, y_byte), _mm_and_si128(b, y_byte));
        }
        // There are only 40 objects, so the last eight are packed twice to fill the third vector.
        // The copies land in bits 40-47 and are masked off below.
        const __m128i y_vectors[3] = {_mm_packus_epi16(words[0], words[1]), _mm_packus_epi16(words[2], words[3]),
                                      _mm_packus_epi16(words[4], words[4])};
        const __m128i lines = _mm_set1_epi8(static_cast<char>(line));
        const __m128i last_row = _mm_set1_epi8(static_cast<char>(height - 1));
        u64 hits = 0; // bit i: object i is on the line
        for (u32 k = 0; k < 3; k++) {
            const __m128i row = _mm_sub_epi8(lines, y_vectors[k]);
            // SSE2 has no unsigned byte comparison. The minimum of row and last_row equals row
            // exactly when row is not above last_row.
            const __m128i on = _mm_cmpeq_epi8(_mm_min_epu8(row, last_row), row);
            hits |= (u64)(u32)_mm_movemask_epi8(on) << (16 * k);
        }
        hits &= (1ull << 40) - 1;
        // Hits are taken from the lowest bit up, so the objects earliest in OAM win when more than
        // the limit share a line.
        for (; hits != 0 && found < PPU_MAX_SPRITES; hits &= hits - 1) {
            const u32 i = (u32)std::countr_zero(hits);
            index[found] = (u8)i;
            xs[found] = oam[i * 4 + 1];
            ys[found] = oam[i * 4];
            found++;
        }
#else
        for (u32 i = 0; i < 40; i++) {
            const u32 y = oam[i * 4];
            // The subtraction is unsigned, so a Y above LY + 16 wraps to a huge value and is
            // rejected by the same test. With LY 0 and height 8, Y 16 is row 0 and Y 17 is not on
            // the line.
            if (line - y >= height) continue;
            index[found] = (u8)i;
            xs[found] = oam[i * 4 + 1];
            ys[found] = (u8)y;
            if (++found == PPU_MAX_SPRITES) break;
        }
#endif
        std::memcpy(ppu->sprite_oam_index, index, sizeof index);
        std::memcpy(ppu->sprite_x, xs, sizeof xs);
        std::memcpy(ppu->sprite_y, ys, sizeof ys);
    }
    ppu->sprites = (u8)found;
    // Mode 3 counts its dots from zero, which the lengths worked out in end_mode3 rely on.
    ppu->dot = 0;
    ppu->mode3_dots = 0;
    ppu->pixel_x = 0;
    // The first fetch takes 12 dots plus the fine scroll. SCX 5 gives 17, and a line without
    // window or objects then lasts 177 dots.
    ppu->fetch_delay = (u8)((ppu->scx & 7) + 12);
    ppu->stall_dots = 0;
    ppu->sprite_fetched = 0;
    ppu->penalty_columns = 0;
    ppu->window_active = 0;
    ppu->window_used = 0;
    ppu->window_x = 0;
    // Equality at this moment sets the latch for the rest of the frame, so moving WY afterwards
    // does not undo it.
    if (ppu->ly == ppu->wy) ppu->wy_latch = 1;
}

// ---------------------------------------------------------------------------
// Registers
// ---------------------------------------------------------------------------

u8 ppu_read_register(gb_ppu* ppu, u16 addr) {
    switch (addr) {
    case 0xFF40: return ppu->lcdc;
    case 0xFF41: return (u8)(ppu->stat | 0x80);
    case 0xFF42: return ppu->scy;
    case 0xFF43: return ppu->scx;
    case 0xFF44: return ppu->ly;
    case 0xFF45: return ppu->lyc;
    case 0xFF46: return ppu->dma;
    case 0xFF47: return ppu->bgp;
    case 0xFF48: return ppu->obp0;
    case 0xFF49: return ppu->obp1;
    case 0xFF4A: return ppu->wy;
    case 0xFF4B: return ppu->wx;
    case 0xFF68: return (u8)(ppu->bcps | 0x40);
    // Palette reads are blocked by the mode STAT shows, while palette_data_write goes by the real
    // stage, so the two can differ for a few dots.
    case 0xFF69: return ppu->visible_mode == 3 ? 0xFF : ppu->bg_palette_ram[ppu->bcps & 0x3F];
    case 0xFF6A: return (u8)(ppu->ocps | 0x40);
    case 0xFF6B: return ppu->visible_mode == 3 ? 0xFF : ppu->obj_palette_ram[ppu->ocps & 0x3F];
    default: return 0xFF;
    }
}

static void palette_data_write(gb_ppu* ppu, u8* ram, u8* index, u8 value) {
    if (ppu->mode != PPU_MODE_DRAW) ram[*index & 0x3F] = value;
    // The index advances even when the write was dropped during mode 3. It wraps within 64 bytes
    // and keeps the increment flag: 0xBF becomes 0x80.
    if (*index & 0x80) *index = (u8)(0x80 | ((*index + 1) & 0x3F));
}

void ppu_write_register(gb_ppu* ppu, gb_context* ctx, u16 addr, u8 value) {
    const bool known = (addr >= 0xFF40 && addr <= 0xFF4B) || (addr >= 0xFF68 && addr <= 0xFF6B);
    if (!known) return;
    const u8 before = ctx && ctx->ppu_trace_file ? ppu_read_register(ppu, addr) : 0; // for the trace
    // Taken before the write, though only the STAT and LYC cases use it, and neither changes LCDC.
    const bool lcd_on = ppu->lcdc & 0x80;
    switch (addr) {
    case 0xFF40: {
        const u8 old = ppu->lcdc;
        ppu->lcdc = value;
        // Only a change of bit 7 restarts the picture. Other LCDC bits take effect in place.
        if ((old ^ value) & 0x80) lcd_switch(ppu, ctx, (value & 0x80) != 0, old);
        break;
    }
    case 0xFF41:
        if (lcd_on) {
            // Only bits 3-6 can be written. The composition that follows fills in the low three,
            // and the check may raise an interrupt if a newly enabled source is already on.
            ppu->stat = (u8)(value & 0x78);
            compose_direct(ppu, ctx);
            ppu_update_stat_irq(ppu, ctx, "stat-write");
        } else {
            // With the LCD off the mode and coincidence bits are carried over, and no interrupt
            // check is made.
            ppu->stat = (u8)((value & 0x78) | (ppu->stat & 0x07));
        }
        break;
    case 0xFF42: ppu->scy = value; break;
    case 0xFF43: ppu->scx = value; break;
    case 0xFF44: break;
    case 0xFF45:
        // While the LCD is off only the value is stored; lcd_switch compares it with LY 0 when the
        // LCD comes on.
        ppu->lyc = value;
        if (lcd_on) {
            compose_direct(ppu, ctx);
            ppu_update_stat_irq(ppu, ctx, "lyc-write");
        }
        break;
    case 0xFF46: ppu->dma = value; break;
    case 0xFF47: ppu->bgp = value; break;
    case 0xFF48: ppu->obp0 = value; break;
    case 0xFF49: ppu->obp1 = value; break;
    case 0xFF4A: ppu->wy = value; break;
    case 0xFF4B: ppu->wx = value; break;
    // Bit 6 is dropped when stored and set again on every read.
    case 0xFF68: ppu->bcps = (u8)(value & 0xBF); break;
    case 0xFF69: palette_data_write(ppu, ppu->bg_palette_ram, &ppu->bcps, value); break;
    case 0xFF6A: ppu->ocps = (u8)(value & 0xBF); break;
    case 0xFF6B: palette_data_write(ppu, ppu->obj_palette_ram, &ppu->ocps, value); break;
    }
    // The mirror is written after the switch so that it holds the final state. A palette data
    // write may move its index, so it refreshes the index register's copy rather than one of its
    // own.
    if (ctx && ctx->io) {
        if (addr <= 0xFF4B)
            ctx->io[addr - 0xFF00] = ppu_read_register(ppu, addr);
        else if (addr <= 0xFF69)
            ctx->io[IO_BCPS] = (u8)(ppu->bcps | 0x40);
        else
            ctx->io[IO_OCPS] = (u8)(ppu->ocps | 0x40);
    }
    if (ctx && ctx->ppu_trace_file)
        gbrt_log_ppu_register_write(ctx, addr, before, ppu_read_register(ppu, addr), ppu->ly, ppu->mode);
}
