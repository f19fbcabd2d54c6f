// Picture unit: reset state, mode lengths, STAT and v-blank interrupt
// timing, LCD switching and register behaviour.
#include <algorithm>
#include <string>
#include <vector>

#include "ppu_fixture.h"

using namespace ppu_test;

namespace {

// ---------------------------------------------------------------------------
// Reset
// ---------------------------------------------------------------------------

struct ResetCase {
    Model model;
    // OPRI is listed as the stored value. Its IO mirror has the upper seven bits set, so 0 is
    // mirrored as 0xFE and 1 as 0xFF.
    u8 dma, opri;
    u16 bgr555;
    // Alpha is in the top byte, then red, green and blue, while bgr555 keeps red in its low five
    // bits. The non-colour pair is not related by a plain shift: its green is 30 in BGR555, which
    // shifts to 0xF0, but the RGBA value holds 0xF8. Both frames therefore need their own expected
    // value.
    u32 rgba;
};

TEST(PpuReset, PostBootStateByModel) {
    const ResetCase cases[] = {
        {Model::cgb, 0x00, 0, 0x7FFF, 0xFFFFFFFFu},
        {Model::compat, 0x00, 1, 0x67DC, 0xFFE0F8D0u},
        {Model::dmg, 0xFF, 1, 0x67DC, 0xFFE0F8D0u},
    };
    for (const ResetCase& c : cases) {
        SCOPED_TRACE(model_name(c.model));
        ContextPtr ctx = make_context(c.model);
        ASSERT_TRUE(ctx);
        gb_ppu* p = ctx->ppu;
        // Dirty the record first so the reset has something to undo.
        std::memset(p, 0x5A, sizeof(*p));
        // The context supplies the model, and the reset also writes the IO mirror through it, so
        // both the record and ctx->io are checked afterwards.
        ppu_reset(p, ctx.get());
        EXPECT_EQ(p->lcdc, 0x91);
        EXPECT_EQ(p->stat, 0x81);
        EXPECT_EQ(p->ly, 0x91);
        EXPECT_EQ(p->line, 0x91);
        EXPECT_EQ(p->mode, 1u);
        EXPECT_EQ(p->dot, 4u);
        EXPECT_EQ(p->dma, c.dma);
        EXPECT_EQ(p->opri, c.opri);
        EXPECT_EQ(p->bcps, 0xC0);
        // These are the lengths of a plain line: 80 dots of mode 2, 172 of mode 3 and 204 of
        // h-blank add up to 456.
        EXPECT_EQ(p->mode3_dots, 172);
        EXPECT_EQ(p->hblank_dots, 204);
        EXPECT_EQ(p->frame_done, 0);
        // The frame buffers are checked at their ends, so a fill that stops short of PPU_PIXELS is
        // caught.
        EXPECT_EQ(p->color_index[PPU_PIXELS - 1], 0);
        EXPECT_EQ(p->frame_bgr555[0], c.bgr555);
        EXPECT_EQ(p->frame_bgr555[PPU_PIXELS - 1], c.bgr555);
        EXPECT_EQ(p->frame_rgba[0], c.rgba);
        EXPECT_EQ(p->frame_rgba[PPU_PIXELS - 1], c.rgba);
        // The first and fourth bytes equal the reset values of LCDC and BGP that the IO mirror is
        // compared with further down.
        const u8 latch[8] = {0x91, 0x00, 0x00, 0xFC, 0xFF, 0xFF, 0x00, 0x00};
        EXPECT_EQ(std::memcmp(p->line_latch, latch, 8), 0);
        // These bytes held 0x5A from the memset, so the reset has to clear even the parts of the
        // record that carry no state.
        for (u8 b : p->unused_19) EXPECT_EQ(b, 0);
        for (u8 b : p->unused_276e9) EXPECT_EQ(b, 0);
        // IO mirror.
        EXPECT_EQ(ctx->io[IO_LCDC], 0x91);
        EXPECT_EQ(ctx->io[IO_STAT], 0x81);
        EXPECT_EQ(ctx->io[IO_LY], 0x91);
        EXPECT_EQ(ctx->io[IO_DMA], c.dma);
        EXPECT_EQ(ctx->io[IO_BGP], 0xFC);
        EXPECT_EQ(ctx->io[IO_BCPS], 0xC0);
        EXPECT_EQ(ctx->io[IO_OCPS], 0xC0);
        EXPECT_EQ(ctx->io[IO_OPRI], (u8)(c.opri | 0xFE));
    }
}

// With no context there is no model to ask, and the init must give the same DMA, OPRI and RGBA
// values as the dmg row above. The record is filled with 0x33 first, so a zero found later was
// written by the init.
TEST(PpuReset, InitWithoutContextIsNonColour) {
    auto p = std::make_unique<gb_ppu>();
    std::memset(p.get(), 0x33, sizeof(gb_ppu));
    ppu_init(p.get());
    EXPECT_EQ(p->dma, 0xFF);
    EXPECT_EQ(p->opri, 1);
    EXPECT_EQ(p->frame_rgba[100], 0xFFE0F8D0u);
    EXPECT_EQ(p->bg_palette_ram[0], 0);
    // Fields the reset keeps were zeroed by the init.
    EXPECT_EQ(p->sprite_oam_index[0], 0);
    EXPECT_EQ(p->sprite_y[9], 0);
}

// Compares the whole record byte by byte, so any internal counter that moves counts as a change.
TEST(PpuTick, ZeroDotsOrLcdOffChangeNothing) {
    ContextPtr ctx = make_context(Model::cgb);
    auto before = std::make_unique<gb_ppu>();
    std::memcpy(before.get(), ctx->ppu, sizeof(gb_ppu));
    ppu_tick(ctx->ppu, ctx.get(), 0);
    EXPECT_EQ(std::memcmp(before.get(), ctx->ppu, sizeof(gb_ppu)), 0);

    // 0x11 is 0x91 without bit 7, the LCD enable bit. Switching off changes the record itself, so
    // the snapshot has to be taken again after this write.
    ppu_write_register(ctx->ppu, ctx.get(), 0xFF40, 0x11);
    std::memcpy(before.get(), ctx->ppu, sizeof(gb_ppu));
    const u8 if_before = ctx->io[IO_IF];
    // 100000 dots is more than a whole frame of 70224, so a unit that still counted would have
    // reached v-blank and changed IF.
    ppu_tick(ctx->ppu, ctx.get(), 100000);
    EXPECT_EQ(std::memcmp(before.get(), ctx->ppu, sizeof(gb_ppu)), 0);
    EXPECT_EQ(ctx->io[IO_IF], if_before);
}

// ---------------------------------------------------------------------------
// Mode-3 length
// ---------------------------------------------------------------------------

struct Mode3Case {
    const char* name;
    Model model;
    u8 lcdc;
    // Only the low three bits lengthen mode 3: 13 & 7 is 5, so SCX 13 costs the same 5 dots as SCX
    // 5.
    u8 scx;
    u8 wx, wy;
    std::vector<u8> object_x; // objects on the measured line
    u16 mode3;
};

// Far enough down the frame that WY can be tried both above it (5, window latched) and below it
// (20, window not reached yet).
constexpr int kLine = 10;

// Sets up one line, measures it from mode 2 to the next line's mode 2 and compares the lengths the
// unit settled on. The result must not depend on how many dots each tick is given. An ASSERT that
// fails in here ends only this call, and the caller goes on with its next case.
void check_mode3(const Mode3Case& c, u32 chunk) {
    SCOPED_TRACE(std::string(c.name) + " / " + model_name(c.model) + " / chunk " + std::to_string(chunk));
    ContextPtr ctx = make_context(c.model);
    gb_context* g = ctx.get();
    clear_objects(g);
    for (size_t i = 0; i < c.object_x.size(); i++) set_object(g, (int)i, kLine + 16, c.object_x[i], 0, 0);
    ppu_write_register(g->ppu, g, 0xFF43, c.scx);
    ppu_write_register(g->ppu, g, 0xFF4B, c.wx);
    ppu_write_register(g->ppu, g, 0xFF4A, c.wy);
    // The scroll and window registers are written before the restart, so the whole measured frame
    // runs with them.
    restart_lcd(g, c.lcdc);
    to_frame_start(g);
    // Line kLine begins; measure it in chunks.
    ASSERT_TRUE(step_until(g, [](const gb_ppu* p) { return p->line == kLine && p->mode == PPU_MODE_OAM; }, 10000));
    u32 total = 0;
    // The loop stops in mode 2 of the following line, before that line has a mode 3 of its own.
    // mode3_dots and hblank_dots therefore still describe kLine when they are compared.
    while (!(g->ppu->line == kLine + 1 && g->ppu->mode == PPU_MODE_OAM)) {
        ppu_tick(g->ppu, g, chunk);
        total += chunk;
        // Ends the loop if the next line never comes.
        ASSERT_LT(total, 2000u);
    }
    // The dots beyond the line start are in the new line.
    EXPECT_EQ(total - g->ppu->dot, 456u) << "a line is always 456 dots";
    // In chunks of 7 the loop ends at 66 * 7 = 462 dots with dot at 6, which leaves 456 for the
    // line. What remains after the 80 dots of mode 2 is 376, shared between mode 3 and h-blank.
    EXPECT_EQ(g->ppu->mode3_dots, c.mode3);
    EXPECT_EQ(g->ppu->hblank_dots, 376 - c.mode3);
}

// Each expected length is 172 plus SCX & 7 plus the charges for objects and window. An object
// costs 6, and the first in a tile column up to 5 more, less when it is not aligned: X 8 with SCX
// 3 costs 6 + 2, and X 20 costs 6 + 1. A window that starts costs 6, but with WX 0 and SCX 3 the
// total is 180, one less than the plain sum of 181.
TEST(PpuTiming, Mode3LengthRules) {
    // All ten share one column, so only the first pays the alignment part: 11 + 9 * 6 = 65, and
    // 172 + 65 = 237.
    const std::vector<u8> ten_at_8(10, 8);
    const Mode3Case cases[] = {
        {"plain", Model::cgb, 0x91, 0, 0, 0, {}, 172},
        {"plain", Model::dmg, 0x91, 0, 0, 0, {}, 172},
        {"scx 5", Model::cgb, 0x91, 5, 0, 0, {}, 177},
        {"scx 13 counts its low bits", Model::dmg, 0x91, 13, 0, 0, {}, 177},
        {"ten objects at x 8", Model::cgb, 0x93, 0, 0, 0, ten_at_8, 237},
        {"ten objects at x 8", Model::dmg, 0x93, 0, 0, 0, ten_at_8, 237},
        {"objects only charged with bit 1 on dmg", Model::dmg, 0x91, 0, 0, 0, ten_at_8, 172},
        {"objects always charged on cgb", Model::cgb, 0x91, 0, 0, 0, ten_at_8, 237},
        {"compat mode follows bit 1", Model::compat, 0x91, 0, 0, 0, ten_at_8, 172},
        {"x 168 never charged", Model::dmg, 0x93, 0, 0, 0, {168}, 172},
        {"x 167 charged at the last pixel", Model::dmg, 0x93, 0, 0, 0, {167}, 172 + 6},
        {"x 0 to 8 all charged at pixel 0", Model::dmg, 0x93, 0, 0, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 236},
        {"alignment by scx", Model::dmg, 0x93, 3, 0, 0, {8}, 172 + 3 + 6 + 2},
        {"one column charged once", Model::dmg, 0x93, 0, 0, 0, {20, 22}, 172 + 6 + 1 + 6},
        {"window wx 7", Model::cgb, 0xB1, 0, 7, 0, {}, 178},
        {"window wx 0 scx 3", Model::cgb, 0xB1, 3, 0, 0, {}, 180},
        {"window wx 0 scx 0", Model::dmg, 0xB1, 0, 0, 0, {}, 178},
        {"window wx 100", Model::dmg, 0xB1, 0, 100, 0, {}, 178},
        {"window wx 166", Model::dmg, 0xB1, 0, 166, 0, {}, 178},
        {"window wx 167 never starts", Model::cgb, 0xB1, 0, 167, 0, {}, 172},
        {"window off without bg on dmg", Model::dmg, 0xA0, 0, 7, 0, {}, 172},
        {"window on without bg on cgb", Model::cgb, 0xA0, 0, 7, 0, {}, 178},
        {"wy latched on an earlier line", Model::dmg, 0xB1, 0, 7, 5, {}, 178},
        {"wy below the line", Model::dmg, 0xB1, 0, 7, 20, {}, 172},
        {"object column inside the window", Model::cgb, 0xB3, 0, 7, 0, {8}, 178 + 11},
    };
    for (const Mode3Case& c : cases) {
        check_mode3(c, 1);
        // 456 is 65 * 7 + 1, so mode and line changes fall inside a chunk and the tick has to
        // carry the remainder over.
        check_mode3(c, 7);
    }
}

// ---------------------------------------------------------------------------
// STAT and v-blank interrupt timing
// ---------------------------------------------------------------------------

// Positions (dots after the start of line 0, 1..70224) at which IF bit 1
// was raised during one frame.
std::vector<u32> stat_requests(Model model, u8 stat_enables, u8 lyc, std::vector<std::pair<u32, u8>>* stat_at = nullptr) {
    ContextPtr ctx = make_context(model);
    gb_context* g = ctx.get();
    clear_objects(g);
    // LYC and the STAT enables are set before the LCD restart, and IF is cleared at the frame
    // start, so requests made during setup do not reach the list.
    ppu_write_register(g->ppu, g, 0xFF45, lyc);
    ppu_write_register(g->ppu, g, 0xFF41, stat_enables);
    restart_lcd(g, 0x91);
    to_frame_start(g);
    g->io[IO_IF] = 0;
    std::vector<u32> at;
    for (u32 t = 1; t <= GB_CYCLES_PER_FRAME; t++) {
        ppu_tick(g->ppu, g, 1);
        if (g->io[IO_IF] & INT_STAT) at.push_back(t);
        // Clearing IF after every dot makes each entry a new request. A STAT line that merely
        // stays high adds nothing.
        g->io[IO_IF] = 0;
        // Probes are filled after the tick, so they see STAT at position t. A probe at position 0
        // would never be filled.
        if (stat_at) {
            for (auto& probe : *stat_at)
                if (probe.first == t) probe.second = ppu_read_register(g->ppu, 0xFF41);
        }
    }
    return at;
}

// Frame position of a dot; pos(144, 0) is 65664 and pos(154, 0) is 70224, the start of the next
// frame.
constexpr u32 pos(u32 line, u32 dot) { return line * 456 + dot; }

// Lists the requests in ascending order, because the vectors are compared element by element.
std::vector<u32> oam_requests(bool cgb) {
    std::vector<u32> v;
    for (u32 line = 1; line <= 143; line++) v.push_back(pos(line, 0) - 1);
    // The OAM source also fires around the start of v-blank: at 65660 on cgb, four dots early, and
    // at 65664 on dmg.
    v.push_back(cgb ? pos(144, 0) - 4 : pos(144, 0));
    v.push_back(pos(154, 0));
    return v;
}

// Each row enables one or two STAT sources: 0x40 is LYC, 0x20 OAM, 0x10 v-blank and 0x08 h-blank.
// LYC 200 lies past the last line, 153, and so keeps the comparison out of a row. LYC 50 requests
// only at dot 80, although the coincidence bit is already up at dot 4.
TEST(PpuStat, InterruptTimingTable) {
    struct Case {
        const char* name;
        Model model;
        u8 enables;
        u8 lyc;
        std::vector<u32> expected;
    };
    std::vector<u32> hblank;
    // H-blank begins 252 dots into each visible line. The ten v-blank lines have none, which
    // leaves 144 entries.
    for (u32 line = 0; line < 144; line++) hblank.push_back(pos(line, 80 + 172));
    std::vector<u32> oam_lyc = oam_requests(false);
    // Line 50 holds the line high from the LYC match into line 51's OAM
    // event, which is therefore not requested.
    oam_lyc.erase(std::find(oam_lyc.begin(), oam_lyc.end(), pos(51, 0) - 1));
    const Case cases[] = {
        {"lyc 50 at the end of mode 2", Model::cgb, 0x40, 50, {pos(50, 80)}},
        {"lyc 50 dmg", Model::dmg, 0x40, 50, {pos(50, 80)}},
        {"lyc 0 at line 153 dot 4", Model::cgb, 0x40, 0, {pos(153, 4)}},
        {"lyc 150 at the v-blank line start", Model::dmg, 0x40, 150, {pos(150, 0)}},
        {"lyc never matching", Model::cgb, 0x40, 200, {}},
        {"oam dmg", Model::dmg, 0x20, 200, oam_requests(false)},
        {"oam cgb", Model::cgb, 0x20, 200, oam_requests(true)},
        {"oam compat behaves as cgb", Model::compat, 0x20, 200, oam_requests(true)},
        {"oam and lyc share the line", Model::dmg, 0x60, 50, oam_lyc},
        {"h-blank", Model::cgb, 0x08, 200, hblank},
        {"v-blank", Model::dmg, 0x10, 200, {pos(144, 0)}},
        // The v-blank source keeps the line high into line 0's OAM event.
        {"v-blank and oam on dmg", Model::dmg, 0x30, 200, [] {
             auto v = oam_requests(false);
             // Drops pos(154, 0), which oam_requests appends last. The two sources also meet at
             // pos(144, 0), which stays a single request.
             v.pop_back();
             return v;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + model_name(c.model));
        EXPECT_EQ(stat_requests(c.model, c.enables, c.lyc), c.expected);
    }
}

TEST(PpuStat, CoincidenceBitRisesAtDot4) {
    std::vector<std::pair<u32, u8>> probes = {{pos(50, 0), 0}, {pos(50, 3), 0}, {pos(50, 4), 0}, {pos(51, 0) - 1, 0}};
    // Only the probes matter here, so the returned request list is ignored.
    stat_requests(Model::cgb, 0x40, 50, &probes);
    EXPECT_EQ(probes[0].second & 0x04, 0) << "line 50 start";
    EXPECT_EQ(probes[1].second & 0x04, 0) << "line 50 dot 3";
    // 0x06 is the coincidence bit (4) together with mode 2.
    EXPECT_EQ(probes[2].second & 0x07, 0x06) << "line 50 dot 4 shows mode 2 and the match";
    EXPECT_EQ(probes[3].second & 0x04, 0) << "LY already 51 at the last h-blank dot";
}

// The mode shown in STAT trails the internal one. A line shows mode 0 for its first 4 dots, mode 3
// from dot 83 rather than 80, and mode 0 from dot 253 rather than 252.
TEST(PpuStat, StatModeBitsAlongALine) {
    ContextPtr ctx = make_context(Model::cgb);
    gb_context* g = ctx.get();
    clear_objects(g);
    restart_lcd(g, 0x91);
    to_frame_start(g);
    ASSERT_TRUE(step_until(g, [](const gb_ppu* p) { return p->line == 20; }, 20000));
    // (dot of line 20, STAT mode bits) for a plain line.
    const std::pair<u32, u8> expected[] = {{0, 0}, {3, 0}, {4, 2}, {79, 2}, {80, 2}, {82, 2}, {83, 3},
                                           {251, 3}, {252, 3}, {253, 0}, {455, 0}};
    u32 done = 0;
    for (auto [dot, mode] : expected) {
        // The dots must be in ascending order because the difference is unsigned. The first step
        // is 0 dots, which changes nothing.
        ppu_tick(g->ppu, g, dot - done);
        done = dot;
        EXPECT_EQ(ppu_read_register(g->ppu, 0xFF41) & 3, mode) << "dot " << dot;
        EXPECT_EQ(g->io[IO_STAT] & 3, mode) << "IO mirror at dot " << dot;
    }
    // LY changes one dot before the line ends.
    EXPECT_EQ(ppu_read_register(g->ppu, 0xFF44), 21);
    EXPECT_EQ(g->ppu->line, 20);
}

// ---------------------------------------------------------------------------
// LCD switching and frames
// ---------------------------------------------------------------------------

TEST(PpuLcd, SwitchOffAndOn) {
    for (Model m : {Model::dmg, Model::cgb}) {
        SCOPED_TRACE(model_name(m));
        ContextPtr ctx = make_context(m);
        gb_context* g = ctx.get();
        gb_ppu* p = g->ppu;
        to_frame_start(g);
        // Switching off in the middle of drawing means that line, mode and LY all have something
        // to lose.
        ASSERT_TRUE(step_until(g, [](const gb_ppu* q) { return q->line == 60 && q->mode == PPU_MODE_DRAW; }, 70224));
        // Set by hand so that the zero expected after the switch-off can only come from the
        // register write.
        p->frame_done = 1;
        ppu_write_register(p, g, 0xFF40, 0x11);
        EXPECT_EQ(ppu_read_register(p, 0xFF44), 0);
        EXPECT_EQ(ppu_read_register(p, 0xFF41) & 3, 0);
        EXPECT_EQ(g->io[IO_LY], 0);
        EXPECT_EQ(p->frame_done, 0);
        ppu_tick(p, g, 5000); // dropped
        // Cleared so that the wait for v-blank below cannot end on an old request.
        g->io[IO_IF] = 0;
        ppu_write_register(p, g, 0xFF40, 0x91);
        EXPECT_EQ(p->ly, 0);
        // The first line has no mode 2 and lasts 452 dots.
        u32 first_line = 0;
        bool saw_mode2 = false;
        while (p->line == 0) {
            if ((ppu_read_register(p, 0xFF41) & 3) == 2) saw_mode2 = true;
            ppu_tick(p, g, 1);
            first_line++;
            ASSERT_LT(first_line, 1000u);
        }
        EXPECT_FALSE(saw_mode2);
        EXPECT_EQ(first_line, 452u);
        EXPECT_EQ(p->mode, (u32)PPU_MODE_OAM);
        // The v-blank interrupt comes after lines 1 to 143.
        u32 to_vblank = 0;
        while (!(g->io[IO_IF] & INT_VBLANK)) {
            ppu_tick(p, g, 1);
            to_vblank++;
            ASSERT_LT(to_vblank, 80000u);
        }
        EXPECT_EQ(to_vblank, 143u * 456u);
        EXPECT_EQ(p->line, 144);
    }
}

TEST(PpuLcd, LcdOnWithLycZero) {
    ContextPtr ctx = make_context(Model::cgb);
    gb_context* g = ctx.get();
    // LYC and the enable are written with the LCD off, where LY reads 0 and equals LYC, yet the
    // match must wait for the switch-on.
    ppu_write_register(g->ppu, g, 0xFF40, 0x11);
    ppu_write_register(g->ppu, g, 0xFF45, 0);
    ppu_write_register(g->ppu, g, 0xFF41, 0x40);
    g->io[IO_IF] = 0;
    EXPECT_EQ(ppu_read_register(g->ppu, 0xFF41) & 0x04, 0) << "no coincidence update while off";
    ppu_write_register(g->ppu, g, 0xFF40, 0x91);
    // Only the coincidence bit is set; the mode bits still read 0 because the first line has no
    // mode 2.
    EXPECT_EQ(ppu_read_register(g->ppu, 0xFF41) & 0x07, 0x04);
    EXPECT_EQ(g->io[IO_IF] & INT_STAT, INT_STAT) << "lcd-enable check sees LY = LYC = 0";
}

// Makes background colour 0 of palette 0 the given BGR555 colour and steps
// to the next v-blank, through a whole frame drawn in it.
void draw_frame_in(gb_context* g, u16 colour) {
    // Index 0 with bit 7 set, so the index advances by itself and the two data writes fill bytes 0
    // and 1, low byte first. Palette writes are dropped in mode 3, so a caller must not be
    // drawing. Both tests call this from v-blank.
    ppu_write_register(g->ppu, g, 0xFF68, 0x80);
    ppu_write_register(g->ppu, g, 0xFF69, static_cast<u8>(colour));
    ppu_write_register(g->ppu, g, 0xFF69, static_cast<u8>(colour >> 8));
    to_frame_start(g);
    ASSERT_TRUE(step_until(g, [](const gb_ppu* q) { return q->mode == PPU_MODE_VBLANK; }, 80000));
}

// While frame_done is set, a later v-blank still interrupts and the working frame is still
// redrawn, but the host's picture and frame_ready stay as they were. Clearing the flag lets the
// next v-blank hand over a frame again.
TEST(PpuFrame, FrameHeldUntilCleared) {
    ContextPtr ctx = make_context(Model::cgb);
    gb_context* g = ctx.get();
    gb_ppu* p = g->ppu;
    g->frame_ready = 0;
    draw_frame_in(g, 0x001F); // red
    EXPECT_EQ(p->frame_done, 1);
    EXPECT_EQ(g->frame_ready, 1);
    // The RGB frame is what the host is given.
    EXPECT_EQ(gb_get_framebuffer(g)[0], 0xFFFF0000u);
    EXPECT_EQ(gb_get_framebuffer(g)[PPU_PIXELS - 1], 0xFFFF0000u);
    // Next frame green, without the host taking the first.
    g->frame_ready = 0;
    g->io[IO_IF] = 0;
    draw_frame_in(g, 0x03E0);
    EXPECT_EQ(g->io[IO_IF] & INT_VBLANK, INT_VBLANK);
    EXPECT_EQ(g->frame_ready, 0);
    // The working frame is already green while the host still gets red, so the two buffers are
    // separate.
    EXPECT_EQ(p->frame_bgr555[0], 0x03E0);
    EXPECT_EQ(gb_get_framebuffer(g)[0], 0xFFFF0000u) << "the held frame stays";
    // Once cleared, the next v-blank converts again.
    ppu_clear_frame_ready(p);
    to_frame_start(g);
    ASSERT_TRUE(step_until(g, [](const gb_ppu* q) { return q->mode == PPU_MODE_VBLANK; }, 80000));
    // The palette was not touched again, so this is the same green: 0x03E0 has green at 31, which
    // widens to 0xFF.
    EXPECT_EQ(gb_get_framebuffer(g)[0], 0xFF00FF00u);
    EXPECT_EQ(g->frame_ready, 1);
}

// A finished frame that nobody asked for is still the one given later, after
// the next frame has been drawn over the picture unit's working frame.
TEST(PpuFrame, FrameNotAskedForSurvivesTheNextFrame) {
    ContextPtr ctx = make_context(Model::cgb);
    gb_context* g = ctx.get();
    g->frame_ready = 0;
    draw_frame_in(g, 0x001F); // red, finished and not asked for
    draw_frame_in(g, 0x03E0); // green over the whole working frame
    // Makes sure that the working frame no longer holds any red at its end, so the red read next
    // must have been kept elsewhere.
    ASSERT_EQ(g->ppu->frame_bgr555[PPU_PIXELS - 1], 0x03E0);
    const u32* frame = gb_get_framebuffer(g);
    EXPECT_EQ(frame[0], 0xFFFF0000u);
    EXPECT_EQ(frame[PPU_PIXELS - 1], 0xFFFF0000u);
    // Nothing may be left to convert once the host has asked for the frame.
    EXPECT_EQ(g->frame_rgb_owed, 0);
}

// ---------------------------------------------------------------------------
// Registers
// ---------------------------------------------------------------------------

TEST(PpuRegisters, PlainRegistersAndMirror) {
    ContextPtr ctx = make_context(Model::cgb);
    gb_context* g = ctx.get();
    gb_ppu* p = g->ppu;
    // LCDC, STAT and LY are left out because they do not simply store the byte written.
    const u16 plain[] = {0xFF42, 0xFF43, 0xFF45, 0xFF46, 0xFF47, 0xFF48, 0xFF49, 0xFF4A, 0xFF4B};
    u8 v = 0x21;
    for (u16 addr : plain) {
        ppu_write_register(p, g, addr, v);
        EXPECT_EQ(ppu_read_register(p, addr), v) << std::hex << addr;
        EXPECT_EQ(g->io[addr - 0xFF00], v) << std::hex << addr;
        // Gives each register its own value, 0x21, 0x34 and so on up to 0xB9, so a write that
        // lands in the wrong one shows.
        v = (u8)(v + 0x13);
    }
    // LY ignores writes; the mirror keeps LY.
    const u8 ly = p->ly;
    ppu_write_register(p, g, 0xFF44, 0x55);
    EXPECT_EQ(ppu_read_register(p, 0xFF44), ly);
    EXPECT_EQ(g->io[IO_LY], ly);
    // STAT: only bits 3-6 are written; bit 7 reads as 1 but is stored as 0.
    ppu_write_register(p, g, 0xFF41, 0xFF);
    EXPECT_EQ(p->stat & 0x80, 0);
    // Bits 3 to 6 come from the write and bit 7 is added on reading. The mode bits keep following
    // visible_mode.
    EXPECT_EQ(ppu_read_register(p, 0xFF41) & 0xF8, 0xF8);
    EXPECT_EQ(ppu_read_register(p, 0xFF41) & 0x03, p->visible_mode & 3);
    EXPECT_EQ(g->io[IO_STAT], ppu_read_register(p, 0xFF41));
    // Unknown addresses.
    EXPECT_EQ(ppu_read_register(p, 0xFF4C), 0xFF);
    // 0xFF6C is OPRI, which has an IO mirror, but this read function does not answer for it.
    EXPECT_EQ(ppu_read_register(p, 0xFF6C), 0xFF);
    // Palette index registers.
    ppu_write_register(p, g, 0xFF68, 0xFF);
    // Bit 6 is dropped from the stored index (0xFF becomes 0xBF) and set again in the read value
    // and the mirror.
    EXPECT_EQ(p->bcps, 0xBF);
    EXPECT_EQ(ppu_read_register(p, 0xFF68), 0xFF);
    EXPECT_EQ(g->io[IO_BCPS], 0xFF);
    ppu_write_register(p, g, 0xFF6A, 0x05);
    EXPECT_EQ(g->io[IO_OCPS], 0x45);
}

TEST(PpuRegisters, PaletteDataAccessAroundMode3) {
    ContextPtr ctx = make_context(Model::cgb);
    gb_context* g = ctx.get();
    gb_ppu* p = g->ppu;
    clear_objects(g);
    to_frame_start(g);
    ASSERT_TRUE(step_until(g, [](const gb_ppu* q) { return q->mode == PPU_MODE_DRAW && q->visible_mode == 3; }, 1000));
    // Writes in mode 3 are dropped, the index still advances and wraps.
    ppu_write_register(p, g, 0xFF6A, 0xBF);
    // The complement differs from the old byte in every bit, so a write that got through could not
    // go unnoticed.
    const u8 old = p->obj_palette_ram[0x3F];
    ppu_write_register(p, g, 0xFF6B, (u8)~old);
    EXPECT_EQ(p->obj_palette_ram[0x3F], old);
    // Index 0x3F wraps to 0 and the auto-increment bit stays set.
    EXPECT_EQ(p->ocps, 0x80);
    EXPECT_EQ(ppu_read_register(p, 0xFF6B), 0xFF);
    EXPECT_EQ(ppu_read_register(p, 0xFF69), 0xFF);
    // At the end of mode 3 (no objects) STAT still shows mode 3 for one dot,
    // and so do palette reads, while writes are already accepted.
    ASSERT_TRUE(step_until(g, [](const gb_ppu* q) { return q->mode == PPU_MODE_HBLANK; }, 1000));
    // No dot passes between here and the tick below, so the refused read and the accepted write
    // happen at the same moment.
    EXPECT_EQ(p->visible_mode, 3);
    EXPECT_EQ(ppu_read_register(p, 0xFF69), 0xFF);
    ppu_write_register(p, g, 0xFF68, 0x02);
    ppu_write_register(p, g, 0xFF69, 0x42);
    EXPECT_EQ(p->bg_palette_ram[2], 0x42);
    EXPECT_EQ(p->bcps, 0x02) << "no auto-increment without bit 7";
    ppu_tick(p, g, 1);
    EXPECT_EQ(p->visible_mode, 0);
    // BCPS still points at byte 2, because its auto-increment bit was clear, so this reads back
    // the byte just written.
    EXPECT_EQ(ppu_read_register(p, 0xFF69), 0x42);
}

} // namespace
