// Picture unit: pixels, palettes and the frame buffers.
//
// Pixels are produced during mode 3, one per dot or a run of pixels at once
// (the background, then the objects over the pixels they reach); both paths
// give the same result.
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "ppu.h"

namespace {

enum Model { MODEL_DMG, MODEL_COMPAT, MODEL_CGB };

inline Model model_of(const gb_context* ctx) {
    if (!ctx || ctx->config.model != GB_MODEL_CGB) return MODEL_DMG;
    return (ctx->config.cgb_compat & 1) ? MODEL_COMPAT : MODEL_CGB;
}

const u16 kDmgShades[4] = {0x67DC, 0x32EE, 0x2A66, 0x0841};

[[gnu::always_inline]] inline u8 vram_byte(const gb_context* ctx, u32 bank, u32 offset) {
    if (!ctx || !ctx->vram) return 0xFF;
    return ctx->vram[bank * 0x2000u + (offset & 0x1FFFu)];
}

// A little-endian colour word of palette memory.
inline u16 palette_word(const u8* ram, u32 offset) {
    if constexpr (std::endian::native == std::endian::little) {
        u16 word;
        std::memcpy(&word, ram + offset, sizeof word);
        return word;
    }
    return (u16)(ram[offset] | (ram[offset + 1] << 8));
}

// One background or window tile row, ready for column lookups.
struct TileRow {
    u8 lo, hi;  // the two bit planes
    u8 attr;    // CGB map attribute (0 elsewhere)
    bool blank; // background switched off on DMG / compatibility mode
    bool xflip;
};

// Fetches the tile row under pixel (pixel_x + ahead, LY), `ahead` pixels
// further along the same background or window line, and returns its column.
[[gnu::always_inline]] inline u32 fetch_bg_row(const gb_ppu* ppu, const gb_context* ctx, Model model, TileRow* row,
                                               u32 ahead = 0) {
    row->lo = row->hi = row->attr = 0;
    row->xflip = false;
    row->blank = false;
    if (model != MODEL_CGB && !(ppu->lcdc & 0x01)) {
        row->blank = true;
        return 0;
    }
    u32 px, py;
    bool high_map;
    if (ppu->window_active) {
        px = ppu->window_x + ahead;
        py = ppu->window_line;
        high_map = ppu->lcdc & 0x40;
    } else {
        px = (ppu->scx + ppu->pixel_x + ahead) & 0xFFu;
        py = (ppu->scy + ppu->ly) & 0xFFu;
        high_map = ppu->lcdc & 0x08;
    }
    const u32 map = (high_map ? 0x1C00u : 0x1800u) + (py / 8) * 32 + (px & 0xFFu) / 8;
    const u8 tile = vram_byte(ctx, 0, map);
    u32 r = py & 7;
    u32 bank = 0;
    if (model == MODEL_CGB) {
        row->attr = vram_byte(ctx, 1, map);
        row->xflip = row->attr & 0x20;
        if (row->attr & 0x40) r = 7 - r;
        if (row->attr & 0x08) bank = 1;
    }
    u32 addr = (ppu->lcdc & 0x10) ? tile * 16u : (u32)(0x1000 + (i8)tile * 16);
    addr += r * 2;
    row->lo = vram_byte(ctx, bank, addr);
    row->hi = vram_byte(ctx, bank, addr + 1);
    return px & 7;
}

inline u32 reverse_bits(u32 b) {
    b = ((b & 0xF0u) >> 4) | ((b & 0x0Fu) << 4);
    b = ((b & 0xCCu) >> 2) | ((b & 0x33u) << 2);
    return ((b & 0xAAu) >> 1) | ((b & 0x55u) << 1);
}

inline u8 row_color(const TileRow& row, u32 column) {
    if (row.blank) return 0;
    u32 c = row.xflip ? 7 - column : column;
    u32 bit = 7 - c;
    return (u8)(((row.lo >> bit) & 1) | (((row.hi >> bit) & 1) << 1));
}

// The colour lookup of ppu_bg_color is done in place here: this runs for
// every background pixel.
[[gnu::always_inline]] inline void store_bg_pixel(gb_ppu* ppu, const gb_context* ctx, Model model, u32 x, u8 color,
                                                  u8 attr) {
    const u32 i = (u32)ppu->ly * GB_SCREEN_WIDTH + x;
    if (model == MODEL_CGB) {
        ppu->color_index[i] = color;
        ppu->frame_bgr555[i] = palette_word(ppu->bg_palette_ram, (attr & 7u) * 8 + (color & 3u) * 2);
        return;
    }
    const u8 shade = (u8)((ppu->bgp >> (2 * (color & 3))) & 3);
    ppu->color_index[i] = (u8)((ppu->bgp >> (2 * color)) & 3);
    ppu->frame_bgr555[i] = model == MODEL_COMPAT ? palette_word(ppu->bg_palette_ram, shade * 2u) : kDmgShades[shade];
}

// Compatibility palettes chosen from the cartridge header.
const u8 kTitleChecksums[94] = {
    0x00, 0x88, 0x16, 0x36, 0xD1, 0xDB, 0xF2, 0x3C, 0x8C, 0x92, 0x3D, 0x5C, 0x58, 0xC9, 0x3E, 0x70, 0x1D, 0x59, 0x69,
    0x19, 0x35, 0xA8, 0x14, 0xAA, 0x75, 0x95, 0x99, 0x34, 0x6F, 0x15, 0xFF, 0x97, 0x4B, 0x90, 0x17, 0x10, 0x39, 0xF7,
    0xF6, 0xA2, 0x49, 0x4E, 0x43, 0x68, 0xE0, 0x8B, 0xF0, 0xCE, 0x0C, 0x29, 0xE8, 0xB7, 0x86, 0x9A, 0x52, 0x01, 0x9D,
    0x71, 0x9C, 0xBD, 0x5D, 0x6D, 0x67, 0x3F, 0x6B, 0xB3, 0x46, 0x28, 0xA5, 0xC6, 0xD3, 0x27, 0x61, 0x18, 0x66, 0x6A,
    0xBF, 0x0D, 0xF4, 0xB3, 0x46, 0x28, 0xA5, 0xC6, 0xD3, 0x27, 0x61, 0x18, 0x66, 0x6A, 0xBF, 0x0D, 0xF4, 0xB3};

const u8 kPaletteSets[94] = {
    0x00, 0x04, 0x05, 0x23, 0x22, 0x03, 0x1F, 0x0F, 0x0A, 0x05, 0x13, 0x24, 0x87, 0x25, 0x1E, 0x2C, 0x15, 0x20, 0x1F,
    0x14, 0x05, 0x21, 0x0D, 0x0E, 0x05, 0x1D, 0x05, 0x12, 0x09, 0x03, 0x02, 0x1A, 0x19, 0x19, 0x29, 0x2A, 0x1A, 0x2D,
    0x2A, 0x2D, 0x24, 0x26, 0x9A, 0x2A, 0x1E, 0x29, 0x22, 0x22, 0x05, 0x2A, 0x06, 0x05, 0x21, 0x19, 0x2A, 0x2A, 0x28,
    0x02, 0x10, 0x19, 0x2A, 0x2A, 0x05, 0x00, 0x27, 0x24, 0x16, 0x19, 0x06, 0x20, 0x0C, 0x24, 0x0B, 0x27, 0x12, 0x27,
    0x18, 0x1F, 0x32, 0x11, 0x2E, 0x06, 0x1B, 0x00, 0x2F, 0x29, 0x29, 0x00, 0x00, 0x13, 0x22, 0x17, 0x12, 0x1D};

const char kTitleLetters[] = "BEFAARBEKEK R-URAR INAILICE R";

// Colour offsets of object palette 0, object palette 1 and background palette 0.
const u8 kSetTriples[51][3] = {
    {0x10, 0x10, 0x74}, {0x48, 0x48, 0x48}, {0x50, 0x50, 0x50}, {0x60, 0x60, 0x60}, {0x24, 0x24, 0x24},
    {0x00, 0x00, 0x00}, {0x6C, 0x6C, 0x6C}, {0x14, 0x14, 0x14}, {0x30, 0x30, 0x30}, {0x68, 0x68, 0x68},
    {0x40, 0x20, 0x20}, {0x10, 0x70, 0x70}, {0x10, 0x08, 0x08}, {0x0C, 0x10, 0x10}, {0x10, 0x74, 0x74},
    {0x70, 0x10, 0x70}, {0x08, 0x44, 0x08}, {0x40, 0x40, 0x20}, {0x10, 0x10, 0x1C}, {0x10, 0x10, 0x48},
    {0x10, 0x10, 0x50}, {0x4C, 0x4C, 0x24}, {0x0F, 0x0F, 0x2C}, {0x44, 0x44, 0x08}, {0x10, 0x10, 0x08},
    {0x10, 0x10, 0x0C}, {0x70, 0x70, 0x00}, {0x0C, 0x0C, 0x00}, {0x00, 0x00, 0x04}, {0x48, 0x58, 0x48},
    {0x50, 0x58, 0x50}, {0x60, 0x58, 0x60}, {0x40, 0x58, 0x20}, {0x44, 0x10, 0x34}, {0x6F, 0x00, 0x38},
    {0x6F, 0x10, 0x3C}, {0x4C, 0x5B, 0x24}, {0x40, 0x70, 0x28}, {0x10, 0x5C, 0x70}, {0x44, 0x58, 0x08},
    {0x10, 0x00, 0x08}, {0x10, 0x70, 0x0C}, {0x70, 0x0C, 0x00}, {0x0C, 0x70, 0x10}, {0x54, 0x70, 0x10},
    {0x0C, 0x70, 0x00}, {0x64, 0x0C, 0x70}, {0x00, 0x70, 0x20}, {0x10, 0x0C, 0x70}, {0x70, 0x0C, 0x18},
    {0x10, 0x70, 0x74}};

const u16 kCompatColors[128] = {
    0x7FFF, 0x32BF, 0x00D0, 0x0000, 0x639F, 0x4279, 0x15B0, 0x04CB, 0x7FFF, 0x6E31, 0x454A, 0x0000, 0x7FFF,
    0x1BEF, 0x0200, 0x0000, 0x7FFF, 0x421F, 0x1CF2, 0x0000, 0x7FFF, 0x5294, 0x294A, 0x0000, 0x7FFF, 0x03FF,
    0x012F, 0x0000, 0x7FFF, 0x03EF, 0x01D6, 0x0000, 0x7FFF, 0x42B5, 0x3DC8, 0x0000, 0x7E74, 0x03FF, 0x0180,
    0x0000, 0x67FF, 0x77AC, 0x1A13, 0x2D6B, 0x7ED6, 0x4BFF, 0x2175, 0x0000, 0x53FF, 0x4A5F, 0x7E52, 0x0000,
    0x4FFF, 0x7ED2, 0x3A4C, 0x1CE0, 0x03ED, 0x7FFF, 0x255F, 0x0000, 0x036A, 0x021F, 0x03FF, 0x7FFF, 0x7FFF,
    0x01DF, 0x0112, 0x0000, 0x231F, 0x035F, 0x00F2, 0x0009, 0x7FFF, 0x03EA, 0x011F, 0x0000, 0x299F, 0x001A,
    0x000C, 0x0000, 0x7FFF, 0x027F, 0x001F, 0x0000, 0x7FFF, 0x03E0, 0x0206, 0x0120, 0x7FFF, 0x7EEB, 0x001F,
    0x7C00, 0x7FFF, 0x3FFF, 0x7E00, 0x001F, 0x7FFF, 0x03FF, 0x001F, 0x0000, 0x03FF, 0x001F, 0x000C, 0x0000,
    0x7FFF, 0x033F, 0x0193, 0x0000, 0x0000, 0x4200, 0x037F, 0x7FFF, 0x7FFF, 0x7E8C, 0x7C00, 0x0000, 0x7FFF,
    0x1BEF, 0x6180, 0x0000, 0x7FFF, 0x7FEA, 0x7D5F, 0x0000, 0x4778, 0x3290, 0x1D87, 0x0861};

u32 compat_palette_set(const gb_context* ctx) {
    if (!ctx || !ctx->rom || ctx->rom_size < 0x14C) return 0;
    const u8* rom = ctx->rom;
    const bool nintendo = rom[0x14B] == 0x01 || (rom[0x14B] == 0x33 && rom[0x144] == '0' && rom[0x145] == '1');
    if (!nintendo) return 0;
    u32 sum = 0;
    for (u32 a = 0x134; a <= 0x143; a++) sum += rom[a];
    const u8 checksum = (u8)sum;
    for (u32 i = 0; i < 94; i++) {
        if (kTitleChecksums[i] != checksum) continue;
        if (i < 65 || rom[0x137] == (u8)kTitleLetters[i - 65]) return kPaletteSets[i] & 0x7F;
    }
    return 0;
}

void fill_palette(u8* ram, u32 palette, u32 color_offset) {
    for (u32 c = 0; c < 4; c++) {
        const u16 v = kCompatColors[(color_offset + c) & 127];
        ram[palette * 8 + c * 2] = (u8)v;
        ram[palette * 8 + c * 2 + 1] = (u8)(v >> 8);
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Colour lookup
// ---------------------------------------------------------------------------

u16 ppu_bg_color(const gb_ppu* ppu, const gb_context* ctx, u8 palette, u8 color, u8 dmg_palette) {
    switch (model_of(ctx)) {
    case MODEL_CGB: return palette_word(ppu->bg_palette_ram, (palette & 7u) * 8 + (color & 3u) * 2);
    case MODEL_COMPAT: return palette_word(ppu->bg_palette_ram, ((dmg_palette >> (2 * (color & 3))) & 3u) * 2);
    default: return kDmgShades[(dmg_palette >> (2 * (color & 3))) & 3];
    }
}

u16 ppu_obj_color(const gb_ppu* ppu, const gb_context* ctx, u8 palette, u8 color, u8 dmg_palette) {
    switch (model_of(ctx)) {
    case MODEL_CGB: return palette_word(ppu->obj_palette_ram, (palette & 7u) * 8 + (color & 3u) * 2);
    case MODEL_COMPAT:
        return palette_word(ppu->obj_palette_ram, (palette & 1u) * 8 + ((dmg_palette >> (2 * (color & 3))) & 3u) * 2);
    default: return kDmgShades[(dmg_palette >> (2 * (color & 3))) & 3];
    }
}

// ---------------------------------------------------------------------------
// Pixels
// ---------------------------------------------------------------------------

namespace {

// A bit plane spread over eight bytes: byte k holds the bit of pixel k
// (bit 7 - k), so two planes give a tile row's eight colours in one word.
struct PlaneBytes {
    u64 v[256];
    constexpr PlaneBytes() : v() {
        for (u32 b = 0; b < 256; b++) {
            u64 s = 0;
            for (u32 k = 0; k < 8; k++) s |= (u64)((b >> (7 - k)) & 1u) << (8 * k);
            v[b] = s;
        }
    }
};
constexpr PlaneBytes kPlaneBytes;

#if defined(__SSE2__)
// A bit plane as eight 16-bit masks: lane k is all ones when pixel k's bit
// (bit 7 - k) is set.
struct PlaneMasks {
    alignas(16) u16 v[256][8];
    constexpr PlaneMasks() : v() {
        for (u32 b = 0; b < 256; b++)
            for (u32 k = 0; k < 8; k++) v[b][k] = ((b >> (7 - k)) & 1u) ? 0xFFFF : 0;
    }
};
constexpr PlaneMasks kPlaneMasks;

// The colour words of a whole tile row: each pixel picks one of the four
// words of `palette` (palette memory, little-endian) by its two plane bits.
[[gnu::always_inline]] inline void colour_tile_row(u16* out, const u8* palette, u32 lo, u32 hi) {
    const __m128i low_bits = _mm_load_si128(reinterpret_cast<const __m128i*>(kPlaneMasks.v[lo]));
    const __m128i high_bits = _mm_load_si128(reinterpret_cast<const __m128i*>(kPlaneMasks.v[hi]));
    const __m128i words = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(palette));
    const __m128i pairs = _mm_unpacklo_epi16(words, words);
    const __m128i c0 = _mm_shuffle_epi32(pairs, 0x00);
    const __m128i c1 = _mm_shuffle_epi32(pairs, 0x55);
    const __m128i c2 = _mm_shuffle_epi32(pairs, 0xAA);
    const __m128i c3 = _mm_shuffle_epi32(pairs, 0xFF);
    // a ^ ((a ^ b) & mask) takes b where the mask is set, a elsewhere.
    const __m128i even = _mm_xor_si128(c0, _mm_and_si128(_mm_xor_si128(c0, c1), low_bits)); // colour 0 or 1
    const __m128i odd = _mm_xor_si128(c2, _mm_and_si128(_mm_xor_si128(c2, c3), low_bits));  // colour 2 or 3
    const __m128i colours = _mm_xor_si128(even, _mm_and_si128(_mm_xor_si128(even, odd), high_bits));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), colours);
}
#endif

#if defined(__SSE2__)
// render_run's loop on the colour console, video memory present: every tile
// row is coloured whole, and a run that starts or ends inside a tile takes
// its part of the row.
template <bool Capture, bool UnsignedTiles>
[[gnu::always_inline]] inline void render_run_colour(const gb_ppu* ppu, const u8* vram, u32 n, u32 px, u32 row_base,
                                                     u32 fine_y, u8* index_out, u16* colour_out, u8* raw_out,
                                                     u8* attr_out) {
    constexpr bool unsigned_tiles = UnsignedTiles;
    u32 done = 0;
    while (done < n) {
        const u32 x = (px + done) & 0xFFu;
        const u32 column = x & 7;
        const u32 map = row_base + x / 8;
        const u32 tile = vram[map];
        const u32 attr = vram[0x2000u + map];
        const u32 r = (attr & 0x40) ? 7 - fine_y : fine_y;
        const u32 bank = (attr & 0x08) << 10; // 0x2000 for bank 1
        const u32 addr = bank + (unsigned_tiles ? tile * 16u : (u32)(0x1000 + (i8)tile * 16)) + r * 2;
        u32 lo = vram[addr], hi = vram[addr + 1];
        if (attr & 0x20) { // mirror the planes: bit 7 - column is the pixel
            lo = reverse_bits(lo);
            hi = reverse_bits(hi);
        }
        const u64 colors = kPlaneBytes.v[lo] | (kPlaneBytes.v[hi] << 1); // byte k: pixel k's colour
        const u8* palette = ppu->bg_palette_ram + (attr & 7u) * 8;
        if (Capture) { // a whole row's worth: attr_out has room past the end
            const u64 attrs = 0x0101010101010101ull * attr;
            std::memcpy(attr_out + done, &attrs, 8);
        }
        if (column == 0 && n - done >= 8) {
            std::memcpy(index_out + done, &colors, 8);
            if (Capture) std::memcpy(raw_out + done, &colors, 8);
            colour_tile_row(colour_out + done, palette, lo, hi);
            done += 8;
            continue;
        }
        u32 span = 8 - column;
        if (span > n - done) span = n - done;
        u16 row[8];
        colour_tile_row(row, palette, lo, hi);
        for (u32 k = 0; k < span; k++) {
            const u8 color = (u8)(colors >> (8 * (column + k)));
            index_out[done + k] = color;
            colour_out[done + k] = row[column + k];
            if (Capture) raw_out[done + k] = color;
        }
        done += span;
    }
}
#endif

// n background or window pixels from pixel_x: the registers cannot change
// inside a run, so everything that stays the same is read once into locals
// (the byte stores below could otherwise alias any field), then each tile
// costs one map read (two in colour), two pattern bytes and its pixels.
// With Capture, the raw colour and the colour attribute of each pixel also
// go to raw_out and attr_out (which needs room for 7 bytes past the run), for
// the objects drawn over the run.
template <Model M, bool Capture = false>
void render_run(gb_ppu* ppu, gb_context* ctx, u32 n, u8* raw_out = nullptr, u8* attr_out = nullptr) {
    const u32 first = (u32)ppu->ly * GB_SCREEN_WIDTH + ppu->pixel_x;
    u8* index_out = ppu->color_index + first;
    u16* colour_out = ppu->frame_bgr555 + first;
    const u8* vram = ctx ? ctx->vram : nullptr;
    const u8 lcdc = ppu->lcdc;
    const bool blank = M != MODEL_CGB && !(lcdc & 0x01);
    u32 px, py, map_base;
    if (ppu->window_active) {
        px = ppu->window_x;
        py = ppu->window_line;
        map_base = (lcdc & 0x40) ? 0x1C00u : 0x1800u;
    } else {
        px = ppu->scx + ppu->pixel_x;
        py = (ppu->scy + ppu->ly) & 0xFFu;
        map_base = (lcdc & 0x08) ? 0x1C00u : 0x1800u;
    }
    const u32 row_base = map_base + (py / 8) * 32;
    const u32 fine_y = py & 7;
    const bool unsigned_tiles = lcdc & 0x10;
#if defined(__SSE2__)
    if constexpr (M == MODEL_CGB) {
        if (vram) {
            if (unsigned_tiles)
                render_run_colour<Capture, true>(ppu, vram, n, px, row_base, fine_y, index_out, colour_out, raw_out,
                                                 attr_out);
            else
                render_run_colour<Capture, false>(ppu, vram, n, px, row_base, fine_y, index_out, colour_out, raw_out,
                                                  attr_out);
            return;
        }
    }
#endif
    u16 colours[4];
    u8 indices[4];
    if (M != MODEL_CGB) {
        for (u32 c = 0; c < 4; c++) {
            const u8 shade = (u8)((ppu->bgp >> (2 * c)) & 3);
            indices[c] = shade;
            colours[c] = M == MODEL_COMPAT ? palette_word(ppu->bg_palette_ram, shade * 2u) : kDmgShades[shade];
        }
    }
    u32 done = 0;
    while (done < n) {
        const u32 x = (px + done) & 0xFFu;
        const u32 column = x & 7;
        u32 span = 8 - column;
        if (span > n - done) span = n - done;
        u32 lo = 0, hi = 0, attr = 0;
        if (!blank) {
            const u32 map = row_base + x / 8;
            const u32 tile = vram ? vram[map] : 0xFFu;
            u32 r = fine_y;
            u32 bank = 0;
            if (M == MODEL_CGB) {
                attr = vram ? vram[0x2000u + map] : 0xFFu;
                if (attr & 0x40) r = 7 - r;
                if (attr & 0x08) bank = 0x2000u;
            }
            const u32 addr = (unsigned_tiles ? tile * 16u : (u32)(0x1000 + (i8)tile * 16)) + r * 2;
            lo = vram ? vram[bank + (addr & 0x1FFFu)] : 0xFFu;
            hi = vram ? vram[bank + ((addr + 1) & 0x1FFFu)] : 0xFFu;
            if (M == MODEL_CGB && (attr & 0x20)) { // mirror the planes: bit 7 - column is the pixel
                lo = reverse_bits(lo);
                hi = reverse_bits(hi);
            }
        }
        const u64 colors = kPlaneBytes.v[lo] | (kPlaneBytes.v[hi] << 1); // byte k: pixel k's colour
        u8* indices_out = index_out + done;
        u16* colours_out = colour_out + done;
        if (M == MODEL_CGB && span == 8 && std::endian::native == std::endian::little) {
            // A whole tile row, the usual case: all eight colours at once.
            std::memcpy(indices_out, &colors, 8);
            if (Capture) std::memcpy(raw_out + done, &colors, 8);
            const u8* palette = ppu->bg_palette_ram + (attr & 7u) * 8;
#if defined(__SSE2__)
            colour_tile_row(colours_out, palette, lo, hi);
#else
            const u16 words[4] = {palette_word(palette, 0), palette_word(palette, 2), palette_word(palette, 4),
                                  palette_word(palette, 6)};
            for (u32 k = 0; k < 8; k++) colours_out[k] = words[(colors >> (8 * k)) & 3];
#endif
        } else if (M == MODEL_CGB) {
            const u8* palette = ppu->bg_palette_ram + (attr & 7u) * 8;
            for (u32 k = 0; k < span; k++) {
                const u32 color = (colors >> (8 * (column + k))) & 3;
                indices_out[k] = (u8)color;
                colours_out[k] = palette_word(palette, color * 2);
                if (Capture) raw_out[done + k] = (u8)color;
            }
        } else {
            for (u32 k = 0; k < span; k++) {
                const u32 color = (colors >> (8 * (column + k))) & 3;
                indices_out[k] = indices[color];
                colours_out[k] = colours[color];
                if (Capture) raw_out[done + k] = (u8)color;
            }
        }
        if (Capture) { // a whole row's worth: attr_out has room past the end
            const u64 attrs = 0x0101010101010101ull * attr;
            std::memcpy(attr_out + done, &attrs, 8);
        }
        done += span;
    }
}

// One selected object's row on line LY, as the objects' pixels need it.
struct ObjectRow {
    int left;  // screen column of its first pixel
    u8 lo, hi; // the row's bit planes
    u8 attr;
    bool on_line; // false when its row is not on this line after all
};

// The row of selected object n on line LY.
template <Model model>
[[gnu::always_inline]] inline void fetch_object_row(const gb_ppu* ppu, const gb_context* ctx, u32 n, ObjectRow* row) {
    row->left = (int)ppu->sprite_x[n] - 8;
    const u8* entry = ctx->oam + ppu->sprite_oam_index[n] * 4u;
    row->attr = entry[3];
    u8 tile = entry[2];
    int r = (int)ppu->ly + 16 - (int)ppu->sprite_y[n];
    if (row->attr & 0x40) r = ppu->sprite_height - 1 - r;
    row->on_line = r >= 0 && r < ppu->sprite_height;
    if (!row->on_line) return;
    if (ppu->sprite_height == 16) tile &= 0xFE;
    const u32 bank = (model == MODEL_CGB && (row->attr & 0x08)) ? 1 : 0;
    const u32 addr = tile * 16u + (u32)r * 2;
    row->lo = vram_byte(ctx, bank, addr);
    row->hi = vram_byte(ctx, bank, addr + 1);
}

// The rows of the selected objects that cover column x; the others are
// marked as not on the line.
template <Model model>
void fetch_object_rows_at(const gb_ppu* ppu, const gb_context* ctx, u32 x, ObjectRow* rows) {
    for (u32 n = 0; n < ppu->sprites; n++) {
        const int left = (int)ppu->sprite_x[n] - 8;
        if ((int)x < left || (int)x >= left + 8) {
            rows[n].left = left;
            rows[n].on_line = false;
            continue;
        }
        fetch_object_row<model>(ppu, ctx, n, &rows[n]);
    }
}

// The winning object pixel (colour c, attributes obj_attr) at column x of
// line LY, written to the frame unless the background pixel of raw colour bg
// (and colour attribute bg_attr) has priority; false when the background stays.
template <Model model>
[[gnu::always_inline]] inline bool show_object_pixel(gb_ppu* ppu, gb_context* ctx, u32 x, u8 c, u8 obj_attr, u8 bg,
                                                     u8 bg_attr) {
    if (bg != 0) {
        const bool behind =
            model == MODEL_CGB ? (ppu->lcdc & 0x01) && ((bg_attr & 0x80) || (obj_attr & 0x80)) : (obj_attr & 0x80) != 0;
        if (behind) return false;
    }
    const u32 i = (u32)ppu->ly * GB_SCREEN_WIDTH + x;
    const u8 palette = model == MODEL_CGB ? (obj_attr & 7) : ((obj_attr >> 4) & 1);
    const u8 dmg_palette = palette ? ppu->obp1 : ppu->obp0;
    ppu->color_index[i] = model == MODEL_CGB ? c : (u8)((dmg_palette >> (2 * c)) & 3);
    ppu->frame_bgr555[i] = ppu_obj_color(ppu, ctx, palette, c, dmg_palette);
    return true;
}

// The object pixel that shows over a background pixel of raw colour bg (and
// colour attribute bg_attr) at column x of line LY, written to the frame;
// false when the background pixel stays.
template <Model model>
[[gnu::always_inline]] inline bool draw_object_pixel(gb_ppu* ppu, gb_context* ctx, u32 x, u8 bg, u8 bg_attr,
                                                     const ObjectRow* rows) {
    // Objects: the winning non-transparent pixel among the selected ones.
    int winner = -1;
    u8 obj_color = 0, obj_attr = 0;
    const bool oam_order = model == MODEL_CGB && !(ppu->opri & 1);
    int best_left = 0;
    for (u32 n = 0; n < ppu->sprites; n++) {
        const ObjectRow& row = rows[n];
        const int col = (int)x - row.left;
        if (col < 0 || col > 7 || !row.on_line) continue;
        const u32 bit = (row.attr & 0x20) ? (u32)col : 7u - (u32)col;
        const u8 color = (u8)(((row.lo >> bit) & 1) | (((row.hi >> bit) & 1) << 1));
        if (color == 0) continue;
        if (winner < 0 || (!oam_order && row.left < best_left)) {
            winner = (int)n;
            best_left = row.left;
            obj_color = color;
            obj_attr = row.attr;
            if (oam_order) break;
        }
    }
    if (winner < 0) return false;
    return show_object_pixel<model>(ppu, ctx, x, obj_color, obj_attr, bg, bg_attr);
}

inline bool objects_drawn(const gb_ppu* ppu, const gb_context* ctx) {
    return ppu->sprites > 0 && (ppu->lcdc & 0x02) && ctx && ctx->oam;
}

template <Model model>
void render_pixel(gb_ppu* ppu, gb_context* ctx) {
    const u32 x = ppu->pixel_x;
    TileRow row;
    const u32 column = fetch_bg_row(ppu, ctx, model, &row);
    const u8 bg = row_color(row, column);
    if (objects_drawn(ppu, ctx)) {
        ObjectRow rows[PPU_MAX_SPRITES];
        fetch_object_rows_at<model>(ppu, ctx, x, rows);
        if (draw_object_pixel<model>(ppu, ctx, x, bg, row.attr, rows)) return;
    }
    store_bg_pixel(ppu, ctx, model, x, bg, row.attr);
}

// A run with objects on the line: the background first, then the objects
// over it, exactly as the single-pixel path draws them. Each object paints its
// pixels inside the run, in reverse order of priority, so that every pixel
// ends up with the winner that draw_object_pixel would pick; then the winner's
// pixel shows unless the background has priority there.
template <Model M>
void render_run_objects(gb_ppu* ppu, gb_context* ctx, u32 n) {
    u8 raw[GB_SCREEN_WIDTH], attr[GB_SCREEN_WIDTH + 8];
    render_run<M, true>(ppu, ctx, n, raw, attr);
    const int first = ppu->pixel_x;
    const int end = first + (int)n;
    // Painting order: with OAM priority the lowest index wins, so the highest
    // paints first; otherwise the leftmost wins, ties going to the lower index.
    // Only the objects that reach the run are fetched.
    ObjectRow rows[PPU_MAX_SPRITES];
    u8 order[PPU_MAX_SPRITES];
    u32 count = 0;
    const bool oam_order = M == MODEL_CGB && !(ppu->opri & 1);
    for (u32 s = ppu->sprites; s-- > 0;) {
        const int left = (int)ppu->sprite_x[s] - 8;
        if (left >= end || left + 8 <= first) continue;
        ObjectRow& row = rows[s];
        fetch_object_row<M>(ppu, ctx, s, &row);
        if (!row.on_line) continue;
        u32 at = count++;
        if (!oam_order) // keep descending left; equal lefts stay in descending index order
            for (; at > 0 && rows[order[at - 1]].left < row.left; at--) order[at] = order[at - 1];
        order[at] = (u8)s;
    }
    if (count == 0) return;

    u8 colour[GB_SCREEN_WIDTH], object_attr[GB_SCREEN_WIDTH]; // the winner at each pixel of the run
    int from = end, to = first;
    for (u32 k = 0; k < count; k++) {
        const ObjectRow& row = rows[order[k]];
        const int left = row.left > first ? row.left : first;
        const int right = row.left + 8 < end ? row.left + 8 : end;
        if (left < from) from = left;
        if (right > to) to = right;
    }
    std::memset(colour + (from - first), 0, (size_t)(to - from));
    for (u32 k = 0; k < count; k++) {
        const ObjectRow& row = rows[order[k]];
        const int left = row.left > first ? row.left : first;
        const int right = row.left + 8 < end ? row.left + 8 : end;
        const bool xflip = row.attr & 0x20;
        for (int x = left; x < right; x++) {
            const u32 col = (u32)(x - row.left);
            const u32 bit = xflip ? col : 7u - col;
            const u8 c = (u8)(((row.lo >> bit) & 1) | (((row.hi >> bit) & 1) << 1));
            if (c == 0) continue;
            colour[x - first] = c;
            object_attr[x - first] = row.attr;
        }
    }

    for (int x = from; x < to; x++) {
        const u32 k = (u32)(x - first);
        if (colour[k] != 0) show_object_pixel<M>(ppu, ctx, (u32)x, colour[k], object_attr[k], raw[k], attr[k]);
    }
}

template <Model M>
void render_any_run(gb_ppu* ppu, gb_context* ctx, u32 n) {
    if (objects_drawn(ppu, ctx))
        render_run_objects<M>(ppu, ctx, n);
    else
        render_run<M>(ppu, ctx, n);
}

} // namespace

void ppu_render_run(gb_ppu* ppu, gb_context* ctx, u32 n) {
    switch (model_of(ctx)) {
    case MODEL_CGB: render_any_run<MODEL_CGB>(ppu, ctx, n); break;
    case MODEL_COMPAT: render_any_run<MODEL_COMPAT>(ppu, ctx, n); break;
    default: render_any_run<MODEL_DMG>(ppu, ctx, n); break;
    }
}

void ppu_render_pixel(gb_ppu* ppu, gb_context* ctx) {
    switch (model_of(ctx)) {
    case MODEL_CGB: render_pixel<MODEL_CGB>(ppu, ctx); break;
    case MODEL_COMPAT: render_pixel<MODEL_COMPAT>(ppu, ctx); break;
    default: render_pixel<MODEL_DMG>(ppu, ctx); break;
    }
}

// ---------------------------------------------------------------------------
// Frames
// ---------------------------------------------------------------------------

void ppu_convert_frame(gb_ppu* ppu) {
    const u16* src = ppu->frame_bgr555;
    u32* dst = ppu->frame_rgba;
#if defined(__SSE2__)
    // Eight pixels at a time. A 5-bit component c becomes c * 255 / 31
    // rounded down, which is (c * 1053) >> 7 for every c in 0-31. For the
    // upper two components that is one high-half multiply of the component
    // in place: (c << 5) * (1053 << 4) >> 16 and (c << 9) * 1053 >> 16.
    static_assert(PPU_PIXELS % 8 == 0, "whole groups of eight");
    const __m128i five_bits = _mm_set1_epi16(31);
    const __m128i scale = _mm_set1_epi16(1053);
    const __m128i green_bits = _mm_set1_epi16(0x03E0);
    const __m128i green_scale = _mm_set1_epi16(static_cast<short>(1053 << 4));
    const __m128i blue_bits = _mm_set1_epi16(0x3E00); // after a shift by one
    const __m128i alpha = _mm_set1_epi16(static_cast<short>(0xFF00));
    for (u32 i = 0; i < PPU_PIXELS; i += 8) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i r = _mm_srli_epi16(_mm_mullo_epi16(_mm_and_si128(c, five_bits), scale), 7);
        const __m128i g = _mm_mulhi_epu16(_mm_and_si128(c, green_bits), green_scale);
        const __m128i b = _mm_mulhi_epu16(_mm_and_si128(_mm_srli_epi16(c, 1), blue_bits), scale);
        const __m128i green_blue = _mm_or_si128(_mm_slli_epi16(g, 8), b); // low halves: G << 8 | B
        const __m128i alpha_red = _mm_or_si128(alpha, r);                 // high halves: 0xFF << 8 | R
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_unpacklo_epi16(green_blue, alpha_red));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 4), _mm_unpackhi_epi16(green_blue, alpha_red));
    }
#else
    for (u32 i = 0; i < PPU_PIXELS; i++) dst[i] = ppu_bgr555_to_rgba(src[i]);
#endif
}

static_assert(sizeof(gb_ppu::frame_rgba) >= sizeof(gb_ppu::frame_bgr555), "a parked frame fits");

void ppu_park_frame(gb_ppu* ppu) {
#if defined(__SSE2__)
    // Sixteen bytes a step (the record's arrays are 8-byte aligned at best).
    static_assert(sizeof ppu->frame_bgr555 % 16 == 0, "whole vectors");
    const u8* from = reinterpret_cast<const u8*>(ppu->frame_bgr555);
    u8* to = reinterpret_cast<u8*>(ppu->frame_rgba);
    for (size_t i = 0; i < sizeof ppu->frame_bgr555; i += 16)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)));
#else
    std::memcpy(ppu->frame_rgba, ppu->frame_bgr555, sizeof ppu->frame_bgr555);
#endif
}

void ppu_convert_parked_frame(gb_ppu* ppu) {
    // In place, from the last pixel back: pixel i's word (bytes 4i to 4i + 3)
    // only covers the parked colours of pixels 2i and 2i + 1, converted
    // already.
    u8* bytes = reinterpret_cast<u8*>(ppu->frame_rgba);
    for (u32 i = PPU_PIXELS; i-- > 0;) {
        u16 colour;
        std::memcpy(&colour, bytes + 2 * i, sizeof colour);
        const u32 rgba = ppu_bgr555_to_rgba(colour);
        std::memcpy(bytes + 4 * i, &rgba, sizeof rgba);
    }
}

void ppu_clear_frame_ready(gb_ppu* ppu) { ppu->frame_done = 0; }

const u32* ppu_get_framebuffer(const gb_ppu* ppu) { return ppu->frame_rgba; }

void ppu_reset_palettes(gb_ppu* ppu, const gb_context* ctx) {
    const Model model = model_of(ctx);
    std::memset(ppu->color_index, 0, sizeof(ppu->color_index));
    const u16 light = model == MODEL_CGB ? 0x7FFF : 0x67DC;
    const u32 light_rgba = model == MODEL_CGB ? 0xFFFFFFFFu : 0xFFE0F8D0u;
    for (u32 i = 0; i < PPU_PIXELS; i++) {
        ppu->frame_bgr555[i] = light;
        ppu->frame_rgba[i] = light_rgba;
    }
    if (model == MODEL_CGB) {
        for (u32 i = 0; i < 64; i += 2) {
            ppu->bg_palette_ram[i] = ppu->obj_palette_ram[i] = 0xFF;
            ppu->bg_palette_ram[i + 1] = ppu->obj_palette_ram[i + 1] = 0x7F;
        }
        return;
    }
    std::memset(ppu->bg_palette_ram, 0, sizeof(ppu->bg_palette_ram));
    std::memset(ppu->obj_palette_ram, 0, sizeof(ppu->obj_palette_ram));
    if (model == MODEL_COMPAT) {
        const u8* triple = kSetTriples[compat_palette_set(ctx) % 51];
        fill_palette(ppu->obj_palette_ram, 0, triple[0]);
        fill_palette(ppu->obj_palette_ram, 1, triple[1]);
        fill_palette(ppu->bg_palette_ram, 0, triple[2]);
    }
}
