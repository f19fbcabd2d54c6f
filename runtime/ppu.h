// The picture unit: LCD registers, the dot-by-dot mode machine with its
// interrupts, pixel rendering, the colour palettes and the frame buffers.
//
// The record is written raw into savestates, so every offset below is part of
// the savestate format. Multi-byte fields are little-endian; unused gaps are
// kept zero.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gb.h"

enum {
    PPU_PIXELS = GB_SCREEN_WIDTH * GB_SCREEN_HEIGHT, // 23,040
    PPU_MAX_SPRITES = 10,
    PPU_RECORD_SIZE = 161520,
};

// PPU modes as the mode machine and STAT use them.
enum { PPU_MODE_HBLANK = 0, PPU_MODE_VBLANK = 1, PPU_MODE_OAM = 2, PPU_MODE_DRAW = 3 };

struct gb_ppu {
    u8 lcdc;                              // 0x00 FF40
    u8 stat;                              // 0x01 FF41 (bit 7 shown as 1 on reads)
    u8 scy;                               // 0x02 FF42
    u8 scx;                               // 0x03 FF43
    u8 ly;                                // 0x04 FF44 as the guest reads it
    u8 line;                              // 0x05 internal line counter, 0-153
    u8 lyc;                               // 0x06 FF45
    u8 dma;                               // 0x07 last value written to FF46
    u8 bgp;                               // 0x08 FF47
    u8 obp0;                              // 0x09 FF48
    u8 obp1;                              // 0x0A FF49
    u8 wy;                                // 0x0B FF4A
    u8 wx;                                // 0x0C FF4B
    u8 bcps;                              // 0x0D FF68, bit 6 always 0
    u8 ocps;                              // 0x0E FF6A, bit 6 always 0
    u8 opri;                              // 0x0F FF6C bit 0 (object priority mode)
    u8 line_latch[8];                     // 0x10 LCDC SCY SCX BGP OBP0 OBP1 WY WX at mode-3 start
    u8 stat_line;                         // 0x18 STAT interrupt line after the last check
    u8 unused_19[3];                      // 0x19
    u32 mode;                             // 0x1C internal mode 0-3
    u8 visible_mode;                      // 0x20 mode shown in STAT bits 0-1
    u8 irq_mode;                          // 0x21 mode driving the STAT interrupt sources
    u8 dmg_vblank_oam;                    // 0x22 OAM source held for the instant of v-blank entry
    u8 lcd_startup;                       // 0x23 0 normal; 1, 2, 3 on the first line after LCD-on
    u32 dot;                              // 0x24 dots into the current stage
    u16 mode3_dots;                       // 0x28 length of the last mode 3
    u16 hblank_dots;                      // 0x2A length of the current or last h-blank
    u16 pixel_x;                          // 0x2C next pixel column of mode 3
    u8 fetch_delay;                       // 0x2E dots left before the first pixel
    u8 stall_dots;                        // 0x2F stall dots left
    u8 sprites;                           // 0x30 objects selected for this line
    u8 sprite_oam_index[PPU_MAX_SPRITES]; // 0x31
    u8 sprite_x[PPU_MAX_SPRITES];         // 0x3B
    u8 sprite_y[PPU_MAX_SPRITES];         // 0x45
    u8 sprite_height;                     // 0x4F 8 or 16
    u16 sprite_fetched;                   // 0x50 bit n: selected object n reached in mode 3
    u8 unused_52[6];                      // 0x52
    u64 penalty_columns;                  // 0x58 bits 0-31 background columns, 32-63 window columns
    u8 window_line;                       // 0x60
    u8 window_triggered;                  // 0x61
    u8 wy_latch;                          // 0x62
    u8 window_active;                     // 0x63
    u8 window_used;                       // 0x64
    u8 window_x;                          // 0x65
    u8 color_index[PPU_PIXELS];           // 0x66
    u16 frame_bgr555[PPU_PIXELS];         // 0x5A66
    u8 unused_10e66[2];                   // 0x10E66
    u32 frame_rgba[PPU_PIXELS];           // 0x10E68, 0xFFRRGGBB
    u8 bg_palette_ram[64];                // 0x27668
    u8 obj_palette_ram[64];               // 0x276A8
    u8 frame_done;                        // 0x276E8
    u8 unused_276e9[7];                   // 0x276E9
};

static_assert(sizeof(gb_ppu) == PPU_RECORD_SIZE, "gb_ppu is 161,520 bytes");
static_assert(offsetof(gb_ppu, opri) == 0x0F);
static_assert(offsetof(gb_ppu, line_latch) == 0x10);
static_assert(offsetof(gb_ppu, stat_line) == 0x18);
static_assert(offsetof(gb_ppu, mode) == 0x1C);
static_assert(offsetof(gb_ppu, visible_mode) == 0x20);
static_assert(offsetof(gb_ppu, lcd_startup) == 0x23);
static_assert(offsetof(gb_ppu, dot) == 0x24);
static_assert(offsetof(gb_ppu, mode3_dots) == 0x28);
static_assert(offsetof(gb_ppu, hblank_dots) == 0x2A);
static_assert(offsetof(gb_ppu, pixel_x) == 0x2C);
static_assert(offsetof(gb_ppu, stall_dots) == 0x2F);
static_assert(offsetof(gb_ppu, sprites) == 0x30);
static_assert(offsetof(gb_ppu, sprite_oam_index) == 0x31);
static_assert(offsetof(gb_ppu, sprite_x) == 0x3B);
static_assert(offsetof(gb_ppu, sprite_y) == 0x45);
static_assert(offsetof(gb_ppu, sprite_height) == 0x4F);
static_assert(offsetof(gb_ppu, sprite_fetched) == 0x50);
static_assert(offsetof(gb_ppu, penalty_columns) == 0x58);
static_assert(offsetof(gb_ppu, window_line) == 0x60);
static_assert(offsetof(gb_ppu, window_x) == 0x65);
static_assert(offsetof(gb_ppu, color_index) == 0x66);
static_assert(offsetof(gb_ppu, frame_bgr555) == 0x5A66);
static_assert(offsetof(gb_ppu, frame_rgba) == 0x10E68);
static_assert(offsetof(gb_ppu, bg_palette_ram) == 0x27668);
static_assert(offsetof(gb_ppu, obj_palette_ram) == 0x276A8);
static_assert(offsetof(gb_ppu, frame_done) == 0x276E8);

// Converts each finished frame to 0xFFRRGGBB words when 1 (it is 1 in this
// program). Defined with the other debug switches.
extern u8 gbrt_rgb_framebuffer_enabled;

// ---------------------------------------------------------------------------
// Lifecycle, clocking and registers (ppu_timing.cpp)
// ---------------------------------------------------------------------------
// Zeroes the whole record, then resets it as a non-CGB unit without a context.
void ppu_init(gb_ppu* ppu);
// Post-boot state of the context's model (non-CGB when ctx is null). With a
// context the IO mirror of the picture unit's registers is written too.
void ppu_reset(gb_ppu* ppu, gb_context* ctx);
// Advances the mode machine by `dots` dots. Dropped while the LCD is off.
void ppu_tick(gb_ppu* ppu, gb_context* ctx, u32 dots);
// FF40-FF4B and FF68-FF6B; any other address reads 0xFF.
u8 ppu_read_register(gb_ppu* ppu, u16 addr);
void ppu_write_register(gb_ppu* ppu, gb_context* ctx, u16 addr, u8 value);

// Internal to the picture unit, exposed for its tests.
void ppu_update_stat_irq(gb_ppu* ppu, gb_context* ctx, const char* reason);
void ppu_select_sprites(gb_ppu* ppu, gb_context* ctx);
void ppu_refresh_stat(gb_ppu* ppu, gb_context* ctx);

// ---------------------------------------------------------------------------
// Rendering, palettes and frame buffers (ppu_render.cpp)
// ---------------------------------------------------------------------------
u16 ppu_bg_color(const gb_ppu* ppu, const gb_context* ctx, u8 palette, u8 color, u8 dmg_palette);
u16 ppu_obj_color(const gb_ppu* ppu, const gb_context* ctx, u8 palette, u8 color, u8 dmg_palette);
// n background or window pixels from pixel_x on line LY, with the registers
// as they stand; no counter changes.
void ppu_render_run(gb_ppu* ppu, gb_context* ctx, u32 n);
void ppu_clear_frame_ready(gb_ppu* ppu);
const u32* ppu_get_framebuffer(const gb_ppu* ppu);

// Internal to the picture unit.
// The pixel at (pixel_x, LY), background/window and objects combined.
void ppu_render_pixel(gb_ppu* ppu, gb_context* ctx);
// frame_bgr555 -> frame_rgba for the whole frame.
void ppu_convert_frame(gb_ppu* ppu);
// Keeps the finished frame in frame_rgba's memory, as BGR555, before the
// next frame is drawn over frame_bgr555; ppu_convert_parked_frame converts
// it there.
void ppu_park_frame(gb_ppu* ppu);
void ppu_convert_parked_frame(gb_ppu* ppu);
// One 5-bit component to 8 bits: c * 255 / 31 rounded down.
static inline u32 ppu_expand5(u32 c) { return (c * 255u) / 31u; }
// One BGR555 colour to 0xFFRRGGBB.
static inline u32 ppu_bgr555_to_rgba(u16 c) {
    return 0xFF000000u | (ppu_expand5(c & 31u) << 16) | (ppu_expand5((c >> 5) & 31u) << 8) |
        ppu_expand5((c >> 10) & 31u);
}
// Palette memories and frame arrays as the reset leaves them.
void ppu_reset_palettes(gb_ppu* ppu, const gb_context* ctx);
