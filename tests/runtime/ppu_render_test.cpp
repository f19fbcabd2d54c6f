// Picture unit: pixel colours, object priority, palettes, compatibility
// palettes, frame conversion, and the equivalence of pixel runs with single
// dots.
#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "ppu_fixture.h"

using namespace ppu_test;

namespace {

// ---------------------------------------------------------------------------
// Frame conversion
// ---------------------------------------------------------------------------

// The eight-bit value of each five-bit component.
const u8 kExpanded[32] = {0,   8,   16,  24,  32,  41,  49,  57,  65,  74,  82,  90,  98,  106, 115, 123,
                          131, 139, 148, 156, 164, 172, 180, 189, 197, 205, 213, 222, 230, 238, 246, 255};

// Pins the conversion of single words first, then uses a separate five-to-eight-bit table to check
// whole frames, and last the parked path and the byte layout. All the frame checks share one
// context, so each refills frame_bgr555 before converting.
TEST(PpuConvert, ComponentsAndWholeFrame) {
    EXPECT_EQ(ppu_bgr555_to_rgba(0x7FFF), 0xFFFFFFFFu);
    EXPECT_EQ(ppu_bgr555_to_rgba(0x0000), 0xFF000000u);
    EXPECT_EQ(ppu_bgr555_to_rgba(0x001F), 0xFFFF0000u);
    EXPECT_EQ(ppu_bgr555_to_rgba(0x7C00), 0xFF0000FFu);
    EXPECT_EQ(ppu_bgr555_to_rgba(0x8000), 0xFF000000u) << "bit 15 is ignored";
    // Component 16 sits in the middle of the table, where kExpanded[16] is 131, or 0x83, so the
    // three equal components give 0xFF838383.
    EXPECT_EQ(ppu_bgr555_to_rgba(16 | 16 << 5 | 16 << 10), 0xFF838383u);

    ContextPtr ctx = make_context(Model::cgb);
    gb_ppu* p = ctx->ppu;
    // The product wraps at 32 bits and its upper half becomes the colour, which scatters the
    // values and often sets bit 15. For i = 1 the word is 0x9E37: red 23, green 17, blue 7, so the
    // pixel must be 0xFFBD8B39.
    for (u32 i = 0; i < PPU_PIXELS; i++) p->frame_bgr555[i] = (u16)(i * 2654435761u >> 16);
    ppu_convert_frame(p);
    for (u32 i = 0; i < PPU_PIXELS; i++) {
        const u16 c = p->frame_bgr555[i];
        const u32 want = 0xFF000000u | (u32)kExpanded[c & 31] << 16 | (u32)kExpanded[(c >> 5) & 31] << 8 |
                         kExpanded[(c >> 10) & 31];
        ASSERT_EQ(p->frame_rgba[i], want) << "pixel " << i;
    }
    // Every colour once, with and without bit 15, over two frames.
    for (u32 base = 0; base < 0x8000; base += PPU_PIXELS) {
        // The mask wraps the second frame back to colour 0 once base + i reaches 0x8000, so the
        // rest of that frame repeats low colours. Odd positions carry bit 15, which must not
        // change the result.
        for (u32 i = 0; i < PPU_PIXELS; i++) p->frame_bgr555[i] = (u16)(((base + i) & 0x7FFF) | (i & 1) << 15);
        ppu_convert_frame(p);
        for (u32 i = 0; i < PPU_PIXELS; i++) {
            const u16 c = p->frame_bgr555[i];
            const u32 want = 0xFF000000u | (u32)kExpanded[c & 31] << 16 | (u32)kExpanded[(c >> 5) & 31] << 8 |
                             kExpanded[(c >> 10) & 31];
            ASSERT_EQ(p->frame_rgba[i], want) << "colour " << std::hex << c;
        }
    }
    // A frame kept in frame_rgba's memory while the next one is drawn gives
    // the same words, converted where it lies.
    for (u32 i = 0; i < PPU_PIXELS; i++) p->frame_bgr555[i] = (u16)(i * 40503u + 7);
    // Parking has to come before the refill below. Overwriting frame_bgr555 with white then shows
    // that the later conversion works from the parked copy: a read of the live frame would turn
    // the whole picture white.
    ppu_park_frame(p);
    for (u32 i = 0; i < PPU_PIXELS; i++) p->frame_bgr555[i] = 0x7FFF;
    ppu_convert_parked_frame(p);
    for (u32 i = 0; i < PPU_PIXELS; i++) ASSERT_EQ(p->frame_rgba[i], ppu_bgr555_to_rgba((u16)(i * 40503u + 7))) << i;
    // In memory: blue, green, red, 0xFF.
    p->frame_bgr555[0] = 0x001F | (8 << 5) | (1 << 10);
    // Blue 1 expands to 8, green 8 to 65 and red 31 to 255. Reading the result as bytes fixes the
    // order in memory, which a comparison of whole words could not show.
    ppu_convert_frame(p);
    const u8* bytes = reinterpret_cast<const u8*>(ppu_get_framebuffer(p));
    EXPECT_EQ(bytes[0], 8);
    EXPECT_EQ(bytes[1], 65);
    EXPECT_EQ(bytes[2], 255);
    EXPECT_EQ(bytes[3], 255);
}

// ---------------------------------------------------------------------------
// Colour lookup
// ---------------------------------------------------------------------------

TEST(PpuPalette, LookupByModel) {
    // One context per model, because the lookup chooses its rule from the context's model and
    // compatibility setting, not from its arguments.
    ContextPtr cgb = make_context(Model::cgb);
    ContextPtr compat = make_context(Model::compat);
    ContextPtr dmg = make_context(Model::dmg);
    for (gb_ppu* p : {cgb->ppu, compat->ppu, dmg->ppu}) {
        for (u32 i = 0; i < 64; i++) {
            // Each byte is its own index plus a base, so a wrong result tells which entry was
            // read. Background bytes span 0x40 to 0x7F and object bytes 0x80 to 0xBF, so the two
            // memories can't be confused.
            p->bg_palette_ram[i] = (u8)(0x40 + i);
            p->obj_palette_ram[i] = (u8)(0x80 + i);
        }
    }
    // Builds the colour expected at a given low byte; the high byte is stored next and is one
    // larger. Background palette 5, colour 3 starts at byte 46, so lo is 0x6E and the word is
    // 0x6F6E.
    auto word = [](u8 lo) { return (u16)(lo | (lo + 1) << 8); };
    // CGB: palette memory by palette and colour; the DMG palette byte is unused.
    EXPECT_EQ(ppu_bg_color(cgb->ppu, cgb.get(), 5, 3, 0x00), word(0x40 + 5 * 8 + 6));
    EXPECT_EQ(ppu_obj_color(cgb->ppu, cgb.get(), 7, 1, 0xFF), word(0x80 + 7 * 8 + 2));
    // Compatibility: the shade picks the colour of palette 0 (background) or
    // of palette 0/1 (objects).
    EXPECT_EQ(ppu_bg_color(compat->ppu, compat.get(), 3, 1, 0x0C), word(0x40 + 3 * 2));
    // In 0x10, colour 2 maps to shade 1 (bits 5-4 are 01), so the word comes from object palette
    // 1, colour 1, at byte 10.
    EXPECT_EQ(ppu_obj_color(compat->ppu, compat.get(), 1, 2, 0x10), word(0x80 + 8 + 1 * 2));
    // In 0x80, colour 3 maps to shade 2 (bits 7-6 are 10), so the word starts at byte 4 of object
    // palette 0.
    EXPECT_EQ(ppu_obj_color(compat->ppu, compat.get(), 0, 3, 0x80), word(0x80 + 2 * 2));
    // DMG: the fixed shade table.
    const u16 shades[4] = {0x67DC, 0x32EE, 0x2A66, 0x0841};
    // 0xE4 maps each colour to the shade of the same number, while 0x1B reverses them, hence
    // shades[3 - c] for objects.
    for (u8 c = 0; c < 4; c++) {
        EXPECT_EQ(ppu_bg_color(dmg->ppu, dmg.get(), 0, c, 0xE4), shades[c]);
        EXPECT_EQ(ppu_obj_color(dmg->ppu, dmg.get(), 1, c, 0x1B), shades[3 - c]);
    }
    EXPECT_EQ(ppu_bg_color(dmg->ppu, nullptr, 0, 2, 0xE4), shades[2]) << "no context means DMG";
}

// ---------------------------------------------------------------------------
// Single pixels
// ---------------------------------------------------------------------------

// Fills one 8x8 tile with a single colour index.
void solid_tile(gb_context* ctx, u32 bank, u32 offset, u8 color) {
    // A row takes two bytes, the low bits of its eight pixels first and the high bits second.
    // Colour 2 is therefore 0x00 followed by 0xFF in each row.
    for (u32 r = 0; r < 8; r++) {
        ctx->vram[bank * 0x2000 + offset + r * 2] = (color & 1) ? 0xFF : 0x00;
        ctx->vram[bank * 0x2000 + offset + r * 2 + 1] = (color & 2) ? 0xFF : 0x00;
    }
}

// A tile whose row r has colour index `row_colors[r]` in every column, for
// flip tests.
void striped_tile(gb_context* ctx, u32 bank, u32 offset, const u8 row_colors[8]) {
    // Uses the same two-plane layout as solid_tile, but the colour varies by row. As a row is
    // uniform, such a tile reveals a vertical flip and can't reveal a horizontal one.
    for (u32 r = 0; r < 8; r++) {
        ctx->vram[bank * 0x2000 + offset + r * 2] = (row_colors[r] & 1) ? 0xFF : 0x00;
        ctx->vram[bank * 0x2000 + offset + r * 2 + 1] = (row_colors[r] & 2) ? 0xFF : 0x00;
    }
}

// Unique colours: background palette p colour c, object palette p colour c.
u16 bg_word(u32 p, u32 c) { return (u16)(0x0100 * p + 0x10 + c); }
// Object words start at 0x2000, while the largest background word is 0x0713. The priority test
// relies on that gap to tell which source an expected colour belongs to, and on the low two bits
// still being the colour index.
u16 obj_word(u32 p, u32 c) { return (u16)(0x2000 + 0x100 * p + c); }

// Stores each word low byte first, at palette * 8 + colour * 2. Call it after make_context, whose
// reset would overwrite these values.
void unique_palettes(gb_ppu* p) {
    for (u32 pal = 0; pal < 8; pal++) {
        for (u32 c = 0; c < 4; c++) {
            p->bg_palette_ram[pal * 8 + c * 2] = (u8)bg_word(pal, c);
            p->bg_palette_ram[pal * 8 + c * 2 + 1] = (u8)(bg_word(pal, c) >> 8);
            p->obj_palette_ram[pal * 8 + c * 2] = (u8)obj_word(pal, c);
            p->obj_palette_ram[pal * 8 + c * 2 + 1] = (u8)(obj_word(pal, c) >> 8);
        }
    }
}

// An object's position in the list passed to render_one becomes its OAM index, and its tile number
// is that position plus one.
struct Obj {
    // The raw OAM X byte, eight more than the screen column: 12 covers columns 4 to 11.
    u8 x;
    u8 attr;
    u8 color; // solid colour of its tile
};

// Renders pixel (x, line 40) of a scene whose background is one solid tile of
// colour bg_color with map attribute bg_attr, and returns the pixel's index
// into the frame arrays.
u32 render_one(gb_context* ctx, u8 lcdc, u8 x, u8 bg_color, u8 bg_attr, const std::vector<Obj>& objs) {
    // Sets up the state for one pixel by hand instead of ticking to it. VRAM and OAM are cleared
    // on each call, so calls on one context don't affect each other, but palettes and opri are
    // left as the caller set them.
    gb_ppu* p = ctx->ppu;
    std::memset(ctx->vram, 0, GB_VRAM_SIZE);
    clear_objects(ctx);
    p->lcdc = lcdc;
    p->scx = p->scy = 0;
    p->ly = p->line = 40;
    p->window_active = 0;
    solid_tile(ctx, 0, 0x0000, bg_color); // tile 0 at 0x8000 (LCDC bit 4 set)
    // Fills the attribute half of the first map, which lies in bank 1 at the same offset as the
    // tile numbers in bank 0. Those tile numbers stay 0 from the clear above, so the whole
    // background uses tile 0.
    for (u32 i = 0; i < 32 * 32; i++) ctx->vram[0x2000 + 0x1800 + i] = bg_attr;
    for (size_t i = 0; i < objs.size(); i++) {
        const u8 tile = (u8)(1 + i);
        solid_tile(ctx, 0, tile * 16u, objs[i].color);
        set_object(ctx, (int)i, 40 + 16, objs[i].x, tile, objs[i].attr);
    }
    // Selection reads the line, LCDC and OAM, so it must follow all of the setup above and come
    // before the pixel is drawn.
    ppu_select_sprites(p, ctx);
    p->pixel_x = x;
    ppu_render_pixel(p, ctx);
    return 40u * 160 + x;
}

// Each case draws column 6. Objects at X 12 and 14 both cover it (columns 4-11 and 6-13), while
// one at X 20 starts at column 12 and misses it.
TEST(PpuPixel, ObjectPriorityCgb) {
    struct Case {
        const char* name;
        // With opri 0 the lower OAM entry wins an overlap; with opri 1 the smaller X wins. The
        // first two cases differ in nothing else.
        u8 lcdc, opri;
        u8 bg_color, bg_attr;
        std::vector<Obj> objs;
        u16 expected;
    };
    const Case cases[] = {
        {"oam order wins", 0x93, 0, 0, 0, {{14, 0x01, 1}, {12, 0x02, 2}}, obj_word(1, 1)},
        {"x order with opri set", 0x93, 1, 0, 0, {{14, 0x01, 1}, {12, 0x02, 2}}, obj_word(2, 2)},
        {"transparent object does not hide", 0x93, 0, 0, 0, {{14, 0x01, 0}, {12, 0x02, 3}}, obj_word(2, 3)},
        {"object over background colour 0 despite its flag", 0x93, 0, 0, 0, {{12, 0x83, 1}}, obj_word(3, 1)},
        {"object flag hides it over colour 2", 0x93, 0, 2, 0x04, {{12, 0x83, 1}}, bg_word(4, 2)},
        {"map priority hides the object", 0x93, 0, 1, 0x85, {{12, 0x03, 1}}, bg_word(5, 1)},
        {"map priority is void over colour 0", 0x93, 0, 0, 0x85, {{12, 0x03, 1}}, obj_word(3, 1)},
        {"object shown without priority bits", 0x93, 0, 3, 0x06, {{12, 0x03, 2}}, obj_word(3, 2)},
        {"lcdc bit 0 clear: object over everything", 0x92, 0, 3, 0x86, {{12, 0x83, 2}}, obj_word(3, 2)},
        {"lcdc bit 0 clear: background still drawn", 0x92, 0, 3, 0x86, {}, bg_word(6, 3)},
        {"lcdc bit 1 clear: no objects", 0x91, 0, 1, 0x00, {{12, 0x03, 2}}, bg_word(0, 1)},
        {"outside the object", 0x93, 0, 1, 0x00, {{20, 0x03, 2}}, bg_word(0, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContextPtr ctx = make_context(Model::cgb);
        // A fresh CGB context has its object colours all white, so without these words the winner
        // of an overlap could not be identified.
        unique_palettes(ctx->ppu);
        ctx->ppu->opri = c.opri;
        const u32 i = render_one(ctx.get(), c.lcdc, 6, c.bg_color, c.bg_attr, c.objs);
        EXPECT_EQ(ctx->ppu->frame_bgr555[i], c.expected);
        // The expected colour itself says whether an object or the background should win, thanks
        // to the ranges of obj_word and bg_word.
        const bool obj = c.expected >= 0x2000;
        // On the CGB model color_index holds the tile's colour number. For bg_word(6, 3), 0x613,
        // taking off 0x10 leaves 0x603, whose low two bits are 3.
        EXPECT_EQ(ctx->ppu->color_index[i], obj ? (c.expected & 3) : ((c.expected - 0x10) & 3)) << "raw index";
    }
}

// In these two modes color_index holds the shade after the palette byte is applied, not the raw
// colour, so the expected value shows both which source won and which palette register it went
// through.
TEST(PpuPixel, ObjectPriorityMonochrome) {
    // BGP, OBP0 and OBP1 map colour c to shades that tell the source apart.
    struct Case {
        const char* name;
        Model model;
        u8 lcdc;
        u8 bg_color;
        std::vector<Obj> objs;
        // Worked through for the first case: the object at X 12 wins with colour 1, and attribute
        // bit 4 selects OBP1, which gives shade 2. Had the other object won, OBP0 would have given
        // shade 0.
        u8 shade;
    };
    // BGP 0xE7: identity except colour 0 -> 3. OBP0 0xD2: 1->0, 2->1, 3->3 (c=1 gives 0). OBP1 0x1B: reversed.
    const Case cases[] = {
        {"left object wins despite higher entry", Model::dmg, 0x93, 0, {{14, 0x00, 1}, {12, 0x10, 1}}, 2},
        {"equal x: lower entry wins", Model::dmg, 0x93, 0, {{12, 0x00, 2}, {12, 0x10, 1}}, 1},
        {"transparent left object", Model::dmg, 0x93, 0, {{12, 0x10, 0}, {14, 0x00, 3}}, 3},
        {"behind flag over colour 0", Model::dmg, 0x93, 0, {{12, 0x90, 2}}, 1},
        {"behind flag over colour 1", Model::dmg, 0x93, 1, {{12, 0x90, 3}}, 1},
        {"behind flag over colour 2 (compat)", Model::compat, 0x93, 2, {{12, 0x90, 3}}, 2},
        {"no behind flag over colour 2", Model::dmg, 0x93, 2, {{12, 0x10, 3}}, 0},
        {"bg off: colour 0 and objects still drawn", Model::dmg, 0x92, 3, {{12, 0x90, 2}}, 1},
        {"bg off without objects shows BGP colour 0", Model::dmg, 0x92, 3, {}, 3},
        {"compat x order ignores opri", Model::compat, 0x93, 0, {{14, 0x00, 1}, {12, 0x10, 1}}, 2},
    };
    const u16 shades[4] = {0x67DC, 0x32EE, 0x2A66, 0x0841};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + model_name(c.model));
        ContextPtr ctx = make_context(c.model);
        gb_ppu* p = ctx->ppu;
        p->bgp = 0xE7;
        p->obp0 = 0xD2;
        p->obp1 = 0x1B;
        p->opri = 0; // compatibility mode must still use X order
        const u32 i = render_one(ctx.get(), c.lcdc, 6, c.bg_color, 0, c.objs);
        EXPECT_EQ(p->color_index[i], c.shade);
        // The fixed shade table applies to DMG alone. Compatibility mode takes its colours from
        // palette memory, which the next test covers.
        if (c.model == Model::dmg) {
            EXPECT_EQ(p->frame_bgr555[i], shades[c.shade]);
        }
    }
}

TEST(PpuPixel, CompatibilityColoursComeFromPaletteMemory) {
    ContextPtr ctx = make_context(Model::compat);
    gb_ppu* p = ctx->ppu;
    unique_palettes(p);
    // 0xE4 leaves colour numbers unchanged in all three registers, so the colour index expected
    // below is the one drawn in the tile.
    p->bgp = 0xE4;
    p->obp0 = 0xE4;
    p->obp1 = 0xE4;
    u32 i = render_one(ctx.get(), 0x93, 6, 2, 0, {});
    EXPECT_EQ(p->frame_bgr555[i], bg_word(0, 2));
    // Of attribute 0x17, bit 4 selects object palette 1. The low three bits would name palette 7
    // on a CGB, so obj_word(7, 3) here would mean they had been used.
    i = render_one(ctx.get(), 0x93, 6, 0, 0, {{12, 0x17, 3}}); // OBP1; CGB palette bits ignored
    EXPECT_EQ(p->frame_bgr555[i], obj_word(1, 3));
    // With bit 4 clear and the same low bits, the colour must come from object palette 0.
    i = render_one(ctx.get(), 0x93, 6, 0, 0, {{12, 0x07, 1}});
    EXPECT_EQ(p->frame_bgr555[i], obj_word(0, 1));
}

TEST(PpuPixel, TileAddressingAndAttributes) {
    ContextPtr ctx = make_context(Model::cgb);
    gb_context* g = ctx.get();
    gb_ppu* p = g->ppu;
    unique_palettes(p);
    // Writes one map cell with its attribute, draws a single pixel through it and returns the
    // colour index. The cell is computed without scrolling, so scx and scy must be 0.
    auto draw_bg = [&](u8 lcdc, u8 tile, u8 attr, u8 x, u8 line) {
        p->lcdc = lcdc;
        p->ly = p->line = line;
        // An empty selection keeps objects out of the picture without having to clear OAM.
        p->sprites = 0;
        p->window_active = 0;
        // LCDC bit 3 selects the map. The attribute goes to the same offset in bank 1.
        const u32 map = (lcdc & 0x08) ? 0x1C00 : 0x1800;
        const u32 cell = map + (line / 8) * 32 + x / 8;
        g->vram[cell] = tile;
        g->vram[0x2000 + cell] = attr;
        p->pixel_x = x;
        ppu_render_pixel(p, g);
        return p->color_index[line * 160u + x];
    };
    std::memset(g->vram, 0, GB_VRAM_SIZE);
    // Signed addressing: tile 0x80 at 0x8800, tile 0x7F at 0x97F0.
    solid_tile(g, 0, 0x0800, 3);
    // With signed numbering, tile 0x7F lies 127 tiles above offset 0x1000: 0x1000 + 0x7F0 =
    // 0x17F0. Tile 0x80 counts as -128 and lands at 0x0800.
    solid_tile(g, 0, 0x17F0, 2);
    solid_tile(g, 0, 0x0000, 1);
    EXPECT_EQ(draw_bg(0x81, 0x80, 0, 0, 0), 3);
    EXPECT_EQ(draw_bg(0x81, 0x7F, 0, 8, 0), 2);
    EXPECT_EQ(draw_bg(0x81, 0x00, 0, 16, 0), 0) << "tile 0 reads 0x9000 when bit 4 is clear";
    EXPECT_EQ(draw_bg(0x91, 0x80, 0, 24, 0), 3) << "unsigned: 0x8800 again";
    EXPECT_EQ(draw_bg(0x91, 0x00, 0, 32, 0), 1);
    // Second map and bank 1 tile data.
    solid_tile(g, 1, 0x0050, 2);
    // 0x99 has bit 3 set, so this reads the second map, and attribute 0x08 takes the tile from
    // bank 1. Tile 5 is blank in bank 0, which is why the next call, without the attribute,
    // expects 0.
    EXPECT_EQ(draw_bg(0x99, 0x05, 0x08, 40, 0), 2);
    EXPECT_EQ(draw_bg(0x91, 0x05, 0x00, 40, 0), 0);
    // Palette from the attribute.
    draw_bg(0x91, 0x00, 0x06, 48, 0);
    EXPECT_EQ(p->frame_bgr555[48], bg_word(6, 1));
    // Y flip: tile 6 rows 0..7 hold colours 0,1,2,3,0,1,2,3 shifted.
    const u8 rows[8] = {1, 2, 3, 0, 0, 0, 0, 3};
    striped_tile(g, 0, 0x0060, rows);
    EXPECT_EQ(draw_bg(0x91, 0x06, 0x00, 0, 9), 2);
    EXPECT_EQ(draw_bg(0x91, 0x06, 0x40, 0, 9), 0) << "row 1 flipped reads row 6";
    EXPECT_EQ(draw_bg(0x91, 0x06, 0x40, 0, 15), 1) << "row 7 flipped reads row 0";
    // X flip: a tile with only its leftmost column set.
    g->vram[0x0070] = 0x80;
    // Setting the top bit in both planes makes column 0 colour 3 and leaves the other seven
    // columns 0. Column 56 is the tile's left edge and 63 its right edge, where the flipped tile
    // shows the mark.
    g->vram[0x0071] = 0x80;
    EXPECT_EQ(draw_bg(0x91, 0x07, 0x00, 56, 0), 3);
    EXPECT_EQ(draw_bg(0x91, 0x07, 0x20, 56, 0), 0);
    EXPECT_EQ(draw_bg(0x91, 0x07, 0x20, 63, 0), 3);
    // DMG ignores attributes entirely.
    ContextPtr dmg = make_context(Model::dmg);
    std::memcpy(dmg->vram, g->vram, GB_VRAM_SIZE);
    dmg->ppu->lcdc = 0x91;
    dmg->ppu->bgp = 0xE4;
    dmg->ppu->ly = 0;
    dmg->ppu->pixel_x = 40;
    dmg->vram[0x1800 + 5] = 0x05;
    ppu_render_pixel(dmg->ppu, dmg.get());
    EXPECT_EQ(dmg->ppu->color_index[40], 0) << "bank 1 is not used";
}

TEST(PpuPixel, TallObjectsAndFlips) {
    ContextPtr ctx = make_context(Model::dmg);
    gb_context* g = ctx.get();
    gb_ppu* p = g->ppu;
    p->bgp = p->obp0 = 0xE4;
    std::memset(g->vram, 0, GB_VRAM_SIZE);
    clear_objects(g);
    // Tile pair 0x10/0x11: row k of the pair has colour (k % 3) + 1, first
    // column only, so X flip moves it to the last column.
    for (u32 k = 0; k < 16; k++) {
        // Neighbouring rows have different colours, none of them 0, so reading a row one off
        // changes the result and a 0 means the pixel was transparent.
        const u8 c = (u8)(k % 3 + 1);
        g->vram[0x100 + k * 2] = (c & 1) ? 0x80 : 0;
        g->vram[0x100 + k * 2 + 1] = (c & 2) ? 0x80 : 0;
    }
    auto shade = [&](u8 tile, u8 attr, u32 row, u32 col) {
        set_object(g, 0, 16 + 50, 8 + 20, tile, attr);
        p->lcdc = 0x97; // 8x16 objects
        p->ly = p->line = (u8)(50 + row);
        // Both OAM and the line may have changed since the last call, so the selection has to be
        // made again before drawing.
        ppu_select_sprites(p, g);
        p->pixel_x = (u16)(20 + col);
        ppu_render_pixel(p, g);
        return p->color_index[p->ly * 160u + p->pixel_x];
    };
    EXPECT_EQ(shade(0x10, 0x00, 0, 0), 1);
    EXPECT_EQ(shade(0x11, 0x00, 0, 0), 1) << "bit 0 of the tile number is ignored";
    EXPECT_EQ(shade(0x10, 0x00, 10, 0), 10 % 3 + 1) << "rows 8-15 come from the second tile";
    // The flip covers the pair as one 16-row object: row 1 becomes 15 - 1 = 14, which lies in the
    // second tile and has colour 3. Flipping within the first tile alone would read row 6, colour
    // 1.
    EXPECT_EQ(shade(0x10, 0x40, 1, 0), 14 % 3 + 1) << "Y flip: row 1 reads row 14";
    EXPECT_EQ(shade(0x11, 0x40, 14, 0), 1 % 3 + 1) << "Y flip: row 14 reads row 1";
    EXPECT_EQ(shade(0x10, 0x00, 0, 7), 0);
    EXPECT_EQ(shade(0x10, 0x20, 0, 7), 1) << "X flip";
    EXPECT_EQ(shade(0x10, 0x20, 0, 0), 0);
    // The same object is not selected 16 lines below its top.
    p->ly = p->line = 66;
    ppu_select_sprites(p, g);
    EXPECT_EQ(p->sprites, 0);
}

TEST(PpuPixel, SelectionLimitAndRecordedPosition) {
    ContextPtr ctx = make_context(Model::dmg);
    gb_context* g = ctx.get();
    gb_ppu* p = g->ppu;
    clear_objects(g);
    for (int i = 0; i < 40; i++) set_object(g, i, (i % 2) ? 16 + 30 : 16 + 90, (u8)(8 + i), 0, 0);
    p->lcdc = 0x93;
    p->ly = 30;
    ppu_select_sprites(p, g);
    ASSERT_EQ(p->sprites, 10);
    for (int n = 0; n < 10; n++) {
        EXPECT_EQ(p->sprite_oam_index[n], 2 * n + 1);
        // X was set to 8 plus the entry number, so the last object kept, entry 19, must be
        // recorded with X 27.
        EXPECT_EQ(p->sprite_x[n], 8 + 2 * n + 1);
        EXPECT_EQ(p->sprite_y[n], 46);
    }
    // An object with Y below 16 is partly above the screen.
    clear_objects(g);
    set_object(g, 0, 9, 20, 0, 0);
    p->ly = 0;
    ppu_select_sprites(p, g);
    EXPECT_EQ(p->sprites, 1);
    p->ly = 1;
    ppu_select_sprites(p, g);
    EXPECT_EQ(p->sprites, 0);
}

// The line's objects against a plain reading of the rule, on random object
// tables that crowd some lines (Y bytes near the lines tested, wrapping past
// 255) and both object heights: the first ten in OAM order whose rows cover
// the line, with their X and Y.
TEST(PpuPixel, SelectionMatchesTheRuleOnRandomTables) {
    ContextPtr ctx = make_context(Model::cgb);
    gb_context* g = ctx.get();
    gb_ppu* p = g->ppu;
    // The fixed seed makes the tables the same on each run, so the table and line in a failure
    // message can be reproduced.
    std::mt19937 rng(99);
    for (int table = 0; table < 200; table++) {
        for (u32 i = 0; i < GB_OAM_SIZE; i++) g->oam[i] = (u8)rng();
        // About half the objects are moved into a band of 24 Y values. With tall objects, roughly
        // 13 of those 20 cover a line in the middle of the band, enough to reach the limit of ten.
        // The largest value, 159 + 23, still fits a byte.
        const u32 crowd = rng() % 160;
        for (u32 i = 0; i < 40; i++)
            if (rng() % 2) g->oam[i * 4] = (u8)(crowd + rng() % 24);
        p->lcdc = (rng() % 2) ? 0x97 : 0x93;
        const u32 height = (p->lcdc & 0x04) ? 16 : 8;
        for (u32 ly = 0; ly < 144; ly++) {
            p->ly = p->line = (u8)ly;
            ppu_select_sprites(p, g);
            std::vector<u32> expected;
            for (u32 i = 0; i < 40 && expected.size() < 10; i++) {
                const int row = (int)ly + 16 - (int)g->oam[i * 4];
                if (row >= 0 && row < (int)height) expected.push_back(i);
            }
            // The count is asserted first because the loop below reads that many recorded entries.
            ASSERT_EQ(p->sprites, expected.size()) << "table " << table << " line " << ly;
            for (u32 n = 0; n < expected.size(); n++) {
                ASSERT_EQ(p->sprite_oam_index[n], expected[n]) << "table " << table << " line " << ly;
                EXPECT_EQ(p->sprite_x[n], g->oam[expected[n] * 4 + 1]);
                EXPECT_EQ(p->sprite_y[n], g->oam[expected[n] * 4]);
            }
        }
    }
}

TEST(PpuPixel, MidLineOamChanges) {
    // An object covering pixels 40-47 of line 30; its attributes are changed
    // while pixel 44 is next, and its X byte too.
    ContextPtr ctx = make_context(Model::cgb);
    gb_context* g = ctx.get();
    gb_ppu* p = g->ppu;
    unique_palettes(p);
    std::memset(g->vram, 0, GB_VRAM_SIZE);
    clear_objects(g);
    solid_tile(g, 0, 0x10, 1);
    set_object(g, 0, 16 + 30, 8 + 40, 1, 0x02);
    restart_lcd(g, 0x93);
    // An ASSERT failing inside this helper returns from the helper, not from the test, so the
    // steps after it would still run.
    to_frame_start(g);
    // At this point pixels 40 to 43 are already drawn and pixel 44 is not, so the writes below
    // fall in the middle of the object.
    ASSERT_TRUE(step_until(g, [](const gb_ppu* q) { return q->line == 30 && q->mode == PPU_MODE_DRAW && q->pixel_x == 44; }, 20000));
    g->oam[3] = 0x05;   // palette 5
    g->oam[1] = 8 + 100; // X moves: ignored for this line
    // H-blank means the rest of the line has been drawn, so the row can be read.
    ASSERT_TRUE(step_until(g, [](const gb_ppu* q) { return q->mode == PPU_MODE_HBLANK; }, 1000));
    const u16* row = p->frame_bgr555 + 30 * 160;
    // Pixels drawn before the write keep palette 2, and those after it use palette 5, so
    // attributes are read while the line is drawn and not just at selection.
    for (int x = 40; x < 44; x++) EXPECT_EQ(row[x], obj_word(2, 1)) << x;
    for (int x = 44; x < 48; x++) EXPECT_EQ(row[x], obj_word(5, 1)) << x;
    EXPECT_EQ(row[48], bg_word(0, 0));
    // The new X byte, 108, would put the object's left edge at column 100. Background there shows
    // that the position recorded at selection is the one used.
    EXPECT_EQ(row[100], bg_word(0, 0));
}

TEST(PpuPixel, WindowDrawsFromItsOwnMapAndLineCounter) {
    ContextPtr ctx = make_context(Model::dmg);
    gb_context* g = ctx.get();
    gb_ppu* p = g->ppu;
    std::memset(g->vram, 0, GB_VRAM_SIZE);
    clear_objects(g);
    solid_tile(g, 0, 0x10, 3);                               // tile 1
    // Colours 1 and 2 alternate by row, so being one window line off changes the result. Neither
    // equals the background's solid 3.
    const u8 rows[8] = {1, 2, 1, 2, 1, 2, 1, 2};
    striped_tile(g, 0, 0x20, rows);                          // tile 2
    for (u32 i = 0; i < 1024; i++) g->vram[0x1C00 + i] = 2;   // window map: striped
    for (u32 i = 0; i < 1024; i++) g->vram[0x1800 + i] = 1;   // background map: solid 3
    ppu_write_register(p, g, 0xFF47, 0xE4);
    ppu_write_register(p, g, 0xFF4A, 20);
    // WX is seven more than the window's first column, so 87 starts it at column 80.
    ppu_write_register(p, g, 0xFF4B, 7 + 80);
    // 0xF1 turns on the window, gives it the map at 0x1C00, leaves the background on 0x1800, uses
    // unsigned tile numbers and keeps objects off.
    restart_lcd(g, 0xF1);
    // Waiting for the next regular frame means that WY, WX and the maps are in place for all the
    // lines checked below.
    to_frame_start(g);
    ASSERT_TRUE(step_until(g, [](const gb_ppu* q) { return q->mode == PPU_MODE_VBLANK; }, 80000));
    const u8* ci = p->color_index;
    EXPECT_EQ(ci[19 * 160 + 100], 3) << "above WY";
    EXPECT_EQ(ci[20 * 160 + 79], 3) << "left of the window";
    EXPECT_EQ(ci[20 * 160 + 80], 1) << "window line 0";
    EXPECT_EQ(ci[21 * 160 + 159], 2) << "window line 1";
    EXPECT_EQ(p->window_line, 144 - 20) << "one window line per line drawn from WY on";
}

// ---------------------------------------------------------------------------
// Compatibility palettes from the cartridge header
// ---------------------------------------------------------------------------

TEST(PpuPalette, CompatibilitySetsFromHeader) {
    struct Case {
        const char* name;
        u8 licensee;
        // Writes the characters 01 at 0x144 and 0x145. The two cases with licensee 0x33 differ in
        // this alone and must end with different palettes.
        bool new_licensee_01;
        u8 checksum;
        u8 fourth;
        u16 obj0[4], obj1[4], bg[4];
    };
    const Case cases[] = {
        {"unlicensed: set 0", 0x00, false, 0x88, 'A', {0x7FFF, 0x421F, 0x1CF2, 0}, {0x7FFF, 0x421F, 0x1CF2, 0},
         {0x7FFF, 0x1BEF, 0x6180, 0}},
        {"licensee 01, entry 1", 0x01, false, 0x88, 'A', {0x7E74, 0x03FF, 0x0180, 0}, {0x7E74, 0x03FF, 0x0180, 0},
         {0x7E74, 0x03FF, 0x0180, 0}},
        {"licensee 33 with 01", 0x33, true, 0x88, 'A', {0x7E74, 0x03FF, 0x0180, 0}, {0x7E74, 0x03FF, 0x0180, 0},
         {0x7E74, 0x03FF, 0x0180, 0}},
        {"licensee 33 without 01", 0x33, false, 0x88, 'A', {0x7FFF, 0x421F, 0x1CF2, 0},
         {0x7FFF, 0x421F, 0x1CF2, 0}, {0x7FFF, 0x1BEF, 0x6180, 0}},
        {"ambiguous checksum, letter B", 0x01, false, 0xB3, 'B', {0x299F, 0x001A, 0x000C, 0},
         {0x7C00, 0x7FFF, 0x3FFF, 0x7E00}, {0x7E74, 0x03FF, 0x0180, 0}},
        {"ambiguous checksum, letter U", 0x01, false, 0xB3, 'U', {0x7FFF, 0x01DF, 0x0112, 0},
         {0x7FFF, 0x01DF, 0x0112, 0}, {0x7FFF, 0x42B5, 0x3DC8, 0}},
        {"ambiguous checksum, no letter", 0x01, false, 0xB3, 'Z', {0x7FFF, 0x421F, 0x1CF2, 0},
         {0x7FFF, 0x421F, 0x1CF2, 0}, {0x7FFF, 0x1BEF, 0x6180, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContextPtr ctx = make_context(Model::compat);
        gb_context* g = ctx.get();
        std::free(g->rom);
        // The ROM block is released with std::free, so its replacement comes from std::calloc.
        // Zero filling also keeps the title bytes not set below from adding to the checksum.
        g->rom = static_cast<u8*>(std::calloc(0x8000, 1));
        g->rom_size = 0x8000;
        g->rom[0x14B] = c.licensee;
        if (c.new_licensee_01) {
            g->rom[0x144] = '0';
            g->rom[0x145] = '1';
        }
        g->rom[0x137] = c.fourth;
        // Chosen so that the title bytes sum to the wanted checksum modulo 256 whatever the fourth
        // letter is. For 0xB3 with 'B' (0x42) this byte is 0x71, and 0x71 + 0x42 = 0xB3.
        g->rom[0x134] = (u8)(c.checksum - c.fourth);
        // The palettes are chosen from the header during reset, so the reset done by make_context,
        // before this header existed, has to be repeated.
        ppu_reset(g->ppu, g);
        for (u32 k = 0; k < 4; k++) {
            auto word = [&](const u8* ram, u32 pal) { return (u16)(ram[pal * 8 + k * 2] | ram[pal * 8 + k * 2 + 1] << 8); };
            EXPECT_EQ(word(g->ppu->obj_palette_ram, 0), c.obj0[k]) << "obj0 colour " << k;
            EXPECT_EQ(word(g->ppu->obj_palette_ram, 1), c.obj1[k]) << "obj1 colour " << k;
            EXPECT_EQ(word(g->ppu->bg_palette_ram, 0), c.bg[k]) << "bg colour " << k;
        }
        // Byte 8 opens background palette 1 and byte 16 object palette 2, the first ones beyond
        // those that compatibility mode fills.
        EXPECT_EQ(g->ppu->bg_palette_ram[8], 0) << "other palettes stay zero";
        EXPECT_EQ(g->ppu->obj_palette_ram[16], 0);
    }
    // A colour console starts white, a monochrome one with zeroed memories.
    ContextPtr cgb = make_context(Model::cgb);
    for (u32 i = 0; i < 64; i += 2) ASSERT_EQ(cgb->ppu->obj_palette_ram[i] | cgb->ppu->obj_palette_ram[i + 1] << 8, 0x7FFF);
    ContextPtr dmg = make_context(Model::dmg);
    for (u32 i = 0; i < 64; i++) ASSERT_EQ(dmg->ppu->bg_palette_ram[i], 0);
}

// ---------------------------------------------------------------------------
// Runs against single dots
// ---------------------------------------------------------------------------

struct Write {
    u32 at; // dot position from the start of the run
    u16 addr;
    u8 value;
};

// Draws the whole scene from the given generator, so two contexts given equally seeded generators
// receive identical scenes.
void random_scene(std::mt19937& rng, gb_context* g, bool with_objects) {
    auto byte = [&] { return (u8)(rng() & 0xFF); };
    for (u32 i = 0; i < GB_VRAM_SIZE; i++) g->vram[i] = byte();
    // Many empty and simple tiles so the picture has structure.
    for (u32 i = 0; i < 0x1800; i += 2)
        if (rng() % 3 == 0) g->vram[i] = g->vram[i + 1] = 0;
    for (u32 i = 0; i < GB_OAM_SIZE; i++) g->oam[i] = byte();
    if (!with_objects) {
        // Y 0 places even a tall object entirely above the screen. LCDC bit 1 is cleared further
        // down as well.
        for (u32 i = 0; i < 40; i++) g->oam[i * 4] = 0;
    } else {
        // Limiting Y to 0 to 175 keeps most objects on the screen, where Y runs up to 159, and so
        // crowds the lines.
        for (u32 i = 0; i < 40; i++) g->oam[i * 4] = (u8)(rng() % 176);
    }
    for (u32 i = 0; i < 64; i++) {
        g->ppu->bg_palette_ram[i] = byte();
        g->ppu->obj_palette_ram[i] = byte();
    }
    g->ppu->opri = rng() & 1;
    const u16 regs[] = {0xFF42, 0xFF43, 0xFF47, 0xFF48, 0xFF49};
    for (u16 r : regs) ppu_write_register(g->ppu, g, r, byte());
    // The ranges run slightly past the screen: WY above 143 means the window is not reached, and
    // WX above 166 puts it beyond the right edge.
    ppu_write_register(g->ppu, g, 0xFF4A, (u8)(rng() % 150));
    ppu_write_register(g->ppu, g, 0xFF4B, (u8)(rng() % 175));
    u8 lcdc = byte() | 0x80;
    if (!with_objects) lcdc &= ~0x02;
    // Done last, so the picture starts from a fresh LCD start with all registers already set.
    restart_lcd(g, lcdc);
}

std::vector<Write> random_writes(std::mt19937& rng, u32 span) {
    std::vector<Write> w;
    const u16 regs[] = {0xFF40, 0xFF42, 0xFF43, 0xFF47, 0xFF4A, 0xFF4B, 0xFF41, 0xFF45};
    const int count = (int)(rng() % 40);
    for (int i = 0; i < count; i++) {
        u16 addr = regs[rng() % 8];
        u8 value = (u8)rng();
        // Keeping bit 7 set means a random LCDC write can't switch the LCD off during the run.
        if (addr == 0xFF40) value |= 0x80;
        w.push_back({(u32)(rng() % span), addr, value});
    }
    // The replay loops advance through the list once and need ascending positions. Writes at the
    // same position may end up in either order, which does no harm because both machines replay
    // the same sorted list.
    std::sort(w.begin(), w.end(), [](const Write& a, const Write& b) { return a.at < b.at; });
    return w;
}

// Runs two identical machines over the same scene and register writes, one dot by dot and the
// other in random chunks, and requires the same final state. Drawing many pixels at once must not
// be observable.
TEST(PpuRun, RunsMatchSingleDotsOnRandomScenes) {
    std::mt19937 rng(12345);
    const Model models[] = {Model::cgb, Model::dmg, Model::compat};
    const u32 span = 3 * GB_CYCLES_PER_FRAME;
    for (int scene = 0; scene < 36; scene++) {
        const Model model = models[scene % 3];
        // Models change with each scene and this flag with each group of three, so scenes 6 to 8,
        // 15 to 17 and so on have objects and each model gets four of them.
        const bool with_objects = (scene / 3) % 3 == 2;
        SCOPED_TRACE("scene " + std::to_string(scene) + " " + model_name(model));
        const u32 seed = rng();
        ContextPtr a = make_context(model), b = make_context(model);
        {
            // Two generators with one seed, as sharing a single one would give the second machine
            // a different scene.
            std::mt19937 r1(seed), r2(seed);
            random_scene(r1, a.get(), with_objects);
            random_scene(r2, b.get(), with_objects);
        }
        const std::vector<Write> writes = random_writes(rng, span);
        // Setting up the scene restarts the LCD, so flags are cleared here to leave just what the
        // run itself raises.
        a->io[IO_IF] = b->io[IO_IF] = 0;
        a->frame_ready = b->frame_ready = 0;
        // a: one dot at a time; b: random chunks, split at the writes.
        size_t next = 0;
        u32 t = 0;
        while (t < span) {
            u32 until = next < writes.size() ? writes[next].at : span;
            while (t < until) {
                ppu_tick(a->ppu, a.get(), 1);
                t++;
            }
            // A write at position t takes effect after t dots and before the next one. The loop
            // handles several writes at one position, and the chunked replay below uses the same
            // rule.
            while (next < writes.size() && writes[next].at == t) {
                ppu_write_register(a->ppu, a.get(), writes[next].addr, writes[next].value);
                next++;
            }
        }
        next = 0;
        t = 0;
        while (t < span) {
            u32 until = next < writes.size() ? writes[next].at : span;
            while (t < until) {
                // Chunks of 1 to 700 dots can end inside a line or span more than a whole 456-dot
                // line.
                u32 chunk = 1 + rng() % 700;
                // A chunk must stop where the next write is due. At dot 1000 with a write at 1200,
                // a chunk of 500 is cut to 200.
                if (chunk > until - t) chunk = until - t;
                ppu_tick(b->ppu, b.get(), chunk);
                t += chunk;
            }
            while (next < writes.size() && writes[next].at == t) {
                ppu_write_register(b->ppu, b.get(), writes[next].addr, writes[next].value);
                next++;
            }
        }
        const gb_ppu* pa = a->ppu;
        const gb_ppu* pb = b->ppu;
        for (u32 i = 0; i < PPU_PIXELS; i++) {
            if (pa->color_index[i] != pb->color_index[i] || pa->frame_bgr555[i] != pb->frame_bgr555[i]) {
                ADD_FAILURE() << "pixel (" << i % 160 << ", " << i / 160 << ") differs: dots "
                              << (int)pa->color_index[i] << "/" << std::hex << pa->frame_bgr555[i] << " runs "
                              << std::dec << (int)pb->color_index[i] << "/" << std::hex << pb->frame_bgr555[i];
                // The first differing pixel is enough to locate a fault; going on could report
                // thousands.
                break;
            }
        }
        // Compares all bytes of the two records, including internal counters the picture doesn't
        // show. A field added to gb_ppu that depends on chunk sizes, or holds an address that
        // differs between the contexts, would make this fail.
        EXPECT_EQ(std::memcmp(pa, pb, sizeof(gb_ppu)), 0) << "whole record";
        EXPECT_EQ(a->io[IO_IF], b->io[IO_IF]);
        EXPECT_EQ(a->frame_ready, b->frame_ready);
        EXPECT_EQ(std::memcmp(a->io, b->io, GB_IO_SIZE), 0);
    }
}

} // namespace
