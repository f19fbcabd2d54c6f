// The status-bar split and the level's vertical blank on the synthetic
// cartridge: the level vertical-blank routine 0x0E92, bank 2's split
// (02:4C1E), HUD rows (02:4CA8) and HUD icons (02:4929), and the home
// bank's LCD STAT handlers 0x1331-0x13D0, each run translated and compared
// with the interpreter; then each of the three STAT sequences over two
// frames, stepped in lockstep against the interpreter with the interrupts
// arriving in the middle of the actor-tile upload.
#include <gtest/gtest.h>

#include <array>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "ppu.h"
#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/translated_harness.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

const u16 kWorkCount = kit::guest_addr("vblank_work_count");
const u16 kPublishedScx = kit::guest_addr("scroll_published_scx");
const u16 kSceneRoutine = kit::guest_addr("vblank_scene_routine");
const u16 kBandOn = kit::guest_addr("status_bar_enabled");
const u16 kBandRows = kit::guest_addr("status_bar_rows");
const u16 kBandMap = kit::guest_addr("status_bar_map");
constexpr u16 kIconFlagRight = 0xDCD0, kIconFlagLeft = 0xDCD1;
constexpr u16 kCallerSp = 0xDFF0;
// The sprite DMA replaced by a recorder (HRAM), and a scene routine in bank 2
// that counts its calls; both leave their marks in WRAM bank 1.
constexpr u16 kDmaMark = 0xDAF9, kSceneMark = 0xDAF8, kSceneRoutineAt = 0x7100;
constexpr u8 kVramFill = 0x77;

// The image with a scene routine at 02:7100: ld hl,kSceneMark; inc (hl); ret.
const kit::BuiltImage& scene_image() {
    static const kit::BuiltImage img = [] {
        kit::BuiltImage b = built();
        const u8 code[] = {0x21, kSceneMark & 0xFF, kSceneMark >> 8, 0x34, 0xC9};
        for (size_t k = 0; k < sizeof code; k++) b.bytes.at(2 * 0x4000u + (kSceneRoutineAt - 0x4000u) + k) = code[k];
        return b;
    }();
    return img;
}

// What the vertical-blank handler leaves for a game-mode routine or the
// split: ROM bank 2 and WRAM bank 1 selected the proper way, LCD off (so
// every VRAM write lands), VRAM filled, distinct scroll registers, a
// recorder as the sprite DMA, the scene routine installed.
void vblank_state(gb_context* ctx) {
    kit::map_rom_bank(ctx, 2);
    kit::map_wram_bank(ctx, 1);
    kit::bus_write(ctx, 0xFF40, 0x03);
    kit::bus_write(ctx, 0xFF42, 0x12);
    kit::bus_write(ctx, 0xFF43, 0x34);
    kit::bus_write(ctx, 0xFF45, 0x99);
    ctx->ime = 0;
    ctx->io[0x0F] = 0;
    ctx->io[0x80] = 0;
    for (u32 k = 0; k < 0x4000; k++) ctx->vram[k] = kVramFill;
    const u8 dma[] = {0x3E, 0x01, 0xEA, kDmaMark & 0xFF, kDmaMark >> 8, 0xC9};  // ld a,1; ld (mark),a; ret
    for (size_t k = 0; k < sizeof dma; k++) ctx->hram[k] = dma[k];
    kit::bus_write(ctx, kPublishedScx, 0x5C);
    kit::bus_write(ctx, guest::scroll_published_scy, 0x3A);
    kit::bus_write(ctx, kSceneRoutine, kSceneRoutineAt & 0xFF);
    kit::bus_write(ctx, kSceneRoutine + 1, kSceneRoutineAt >> 8);
    for (u16 k = 0; k < 120; k++) kit::bus_write(ctx, static_cast<u16>(kBandMap + k), static_cast<u8>(0x10 + k));
    for (u16 k = 0; k < 40; k++) kit::bus_write(ctx, static_cast<u16>(guest::hud_row_buffer + k), static_cast<u8>(0xB0 + k));
    kit::bus_write(ctx, guest::stat_jump_vector, 0xD9);
    kit::bus_write(ctx, guest::stat_jump_vector + 1, 0x00);
    kit::bus_write(ctx, guest::stat_jump_vector + 2, 0x00);
}

// The three bytes of stat_jump_vector.
using Vector = std::array<u8, 3>;
Vector vector_of(const gb_context* ctx) {
    return {kit::ram(ctx, guest::stat_jump_vector), kit::ram(ctx, guest::stat_jump_vector + 1), kit::ram(ctx, guest::stat_jump_vector + 2)};
}

u32 random_of(const gb_context* ctx) {
    u32 s = 0;
    for (int k = 0; k < 4; k++) s |= static_cast<u32>(kit::ram(ctx, static_cast<u16>(guest::random_state + k))) << (8 * k);
    return s;
}

class HomeBankStatusBar : public kit::TranslatedTest {
protected:
    HomeBankStatusBar() : TranslatedTest(built(), {"level_vblank", "status_bar_split"}) {}
};

// The level's vertical blank, one frame per case: the published scroll is
// written every time; an unready frame does nothing more (scene 0x15: the
// flag and the scene routine); a ready frame does the sprite DMA, the map
// streamer (the first half of a right column queued at 0x9800), the actor
// tiles (whose bank is put back: bank 2), the HUD rows and the scene
// routine, counts the frame, clears the flag and steps the generator.
TEST_F(HomeBankStatusBar, LevelVblankDoesTheFramesVideoWorkOnlyWhenItIsReady) {
    struct Case {
        const char* name;
        u8 ready, scene;
        bool work, scene_routine;
    };
    const Case cases[] = {
        {"unready frame: only the scroll", 0, 0x03, false, false},
        {"unready frame in scene 0x15: the scene routine", 0, 0x15, false, true},
        {"ready frame", 1, 0x03, true, true},
        {"ready frame in scene 0x15", 1, 0x15, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::RoutineCall call;
        call.entry = 0x0E92;
        call.sp = kCallerSp;
        call.spans = {"level_vblank"};
        if (c.work)
            call.spans.insert(call.spans.end(), {"dorvex_upload_actor_tile_quarter", "upload_hud_rows", "random_byte", "bg_map_streamer"});
        call.max_interpreted_share = 0.2;  // the scene routine (3 instructions), the DMA recorder (3)
        call.setup = [&c](gb_context* ctx) {
            vblank_state(ctx);
            kit::set_ram(ctx, guest::scene_number, c.scene);
            kit::set_ram(ctx, guest::vblank_flag, 0);
            kit::set_ram(ctx, kWorkCount, 0xFF);
            kit::bus_write(ctx, guest::frame_ready_flag, c.ready);
            kit::bus_write(ctx, guest::actor_frame_state, 0x01);  // actor tiles 0-3; their sources are 0: bank 1
            for (int k = 0; k < 4; k++) kit::bus_write(ctx, static_cast<u16>(guest::random_state + k), 0);
            // A right column queued at 0x9800: a ready frame streams its first half.
            kit::set_ram(ctx, kit::guest_addr("right_column_pending"), 1);
            kit::set_ram16(ctx, kit::guest_addr("right_column_target"), 0x9800);
            for (u16 k = 0; k < 48; k++) kit::set_ram(ctx, static_cast<u16>(kit::guest_addr("right_column_tiles") + k), static_cast<u8>(0xC0 + k));
        };
        const kit::RoutineRun run = kit::run_checked(scene_image(), call);
        const gb_context* t = run.translated.get();
        EXPECT_EQ(kit::io_register(t, 0xFF43), 0x5C);
        EXPECT_EQ(kit::io_register(t, 0xFF42), 0x3A);
        EXPECT_EQ(kit::ram(t, kDmaMark), c.work ? 1 : 0);
        EXPECT_EQ(kit::ram(t, kSceneMark), c.scene_routine ? 1 : 0);
        EXPECT_EQ(kit::ram(t, guest::vblank_flag), !c.work && c.scene_routine ? 1 : 0);
        EXPECT_EQ(kit::ram(t, kWorkCount), c.work ? 0x00 : 0xFF) << "counted, wrapping";
        EXPECT_EQ(kit::ram(t, guest::frame_ready_flag), 0);
        EXPECT_EQ(random_of(t), c.work ? 1u : 0u);
        EXPECT_EQ(kit::vram(t, 0, 0x9E00), c.work ? 0xB0 : kVramFill);
        EXPECT_EQ(kit::vram(t, 0, 0x9E33), c.work ? 0xB0 + 39 : kVramFill);
        EXPECT_EQ(kit::vram(t, 0, 0x9800), c.work ? 0xC0 : kVramFill) << "the streamer, on ready frames only";
        EXPECT_EQ(kit::vram(t, 0, 0x9AE0), c.work ? 0xC0 + 23 : kVramFill);
        EXPECT_EQ(kit::ram(t, kit::guest_addr("stream_column_flags")), c.work ? 1 : 0);
        EXPECT_EQ(t->rom_bank, 2);
        EXPECT_EQ(kit::ram(t, guest::current_rom_bank), 2) << "bank 2 after the upload";
        EXPECT_EQ(t->ime, 0);
    }
}

// The split of bank 2 through 0x1424 (which maps bank 2 and puts the
// caller's back), one case per band: nothing at all in scene 0x15; band
// off: LCDC with map 0x9800 and sprites on, nothing else; band on: no
// scroll, map 0x9C00 without sprites, LYC at the band's last line, the
// vector at 0x1366, the rows of the band's map in map 0x9C00 and columns
// 20-31 left alone. 0 rows is counted down as the bytes do: 256 rows.
TEST_F(HomeBankStatusBar, SplitArmsTheBandAndCopiesItsRows) {
    struct Case {
        const char* name;
        u8 scene, band, rows, lcdc_in;
        int copied_rows;  // -1: LCDC untouched
        u8 lcdc_out, lyc;
    };
    const Case cases[] = {
        {"scene 0x15, band on: untouched", 0x15, 1, 6, 0x83, -1, 0x83, 0x99},
        {"scene 0x15, band off: untouched", 0x15, 0, 6, 0x0B, -1, 0x0B, 0x99},
        {"band off", 0x03, 0, 6, 0x09, 0, 0x03, 0x99},
        {"6 rows", 0x03, 1, 6, 0x03, 6, 0x09, 0x2F},
        {"2 rows", 0x03, 1, 2, 0x03, 2, 0x09, 0x0F},
        {"1 row", 0x03, 0xFF, 1, 0x0B, 1, 0x09, 0x07},
        {"scene 0x16 is not 0x15: 2 rows", 0x16, 1, 2, 0x03, 2, 0x09, 0x0F},
        {"band flag 0x80 is on", 0x03, 0x80, 1, 0x03, 1, 0x09, 0x07},
        {"LCDC bit 0 clear stays clear", 0x03, 1, 2, 0x02, 2, 0x08, 0x0F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::RoutineCall call;
        call.entry = 0x1424;
        call.sp = kCallerSp;
        call.spans = {"status_bar_split", "far_stubs_1402"};
        if (c.scene != 0x15) call.spans.push_back(c.band ? "stat_handler_install" : "status_bar_split_band_off");
        call.setup = [&c](gb_context* ctx) {
            vblank_state(ctx);
            kit::map_rom_bank(ctx, 5);
            kit::set_ram(ctx, guest::scene_number, c.scene);
            kit::bus_write(ctx, kBandOn, c.band);
            kit::bus_write(ctx, kBandRows, c.rows);
            kit::bus_write(ctx, 0xFF40, c.lcdc_in);
        };
        const kit::RoutineRun run = kit::run_checked(built(), call);
        EXPECT_EQ(run.counted.interpreted, 0u);
        const gb_context* t = run.translated.get();
        EXPECT_EQ(kit::io_register(t, 0xFF40), c.lcdc_out);
        EXPECT_EQ(kit::io_register(t, 0xFF45), c.lyc);
        const bool band = c.copied_rows > 0;
        EXPECT_EQ(kit::io_register(t, 0xFF43), band ? 0 : 0x34);
        EXPECT_EQ(kit::io_register(t, 0xFF42), band ? 0 : 0x12);
        EXPECT_EQ(vector_of(t), (band ? Vector{0xC3, 0x66, 0x13} : Vector{0xD9, 0x00, 0x00}));
        for (int row = 0; row < 8; row++)
            for (int col = 0; col < 32; col++) {
                const u16 a = static_cast<u16>(0x9C00 + 32 * row + col);
                const u8 want = row < c.copied_rows && col < 20 ? static_cast<u8>(0x10 + 20 * row + col) : kVramFill;
                ASSERT_EQ(kit::vram(t, 0, a), want) << "row " << row << " column " << col;
            }
        EXPECT_EQ(t->rom_bank, 5);
        EXPECT_EQ(kit::ram(t, guest::current_rom_bank), 5);
    }
}

// A band of 0 rows: LYC = 0xFF and the copy runs 256 rows (the map is read
// on past its six rows, and map 0x9C00 is written round past 0x9FFF into
// 0xA000 and up, which is cartridge RAM, disabled here).
TEST_F(HomeBankStatusBar, ZeroRowsCountDownFrom256AsTheBytesDo) {
    kit::RoutineCall call;
    call.entry = 0x1424;
    call.sp = kCallerSp;
    call.spans = {"status_bar_split", "far_stubs_1402", "stat_handler_install"};
    call.setup = [](gb_context* ctx) {
        vblank_state(ctx);
        kit::set_ram(ctx, guest::scene_number, 0x03);
        kit::bus_write(ctx, kBandOn, 1);
        kit::bus_write(ctx, kBandRows, 0);
    };
    const kit::RoutineRun run = kit::run_checked(built(), call);
    const gb_context* t = run.translated.get();
    EXPECT_EQ(kit::io_register(t, 0xFF45), 0xFF);
    // 26 instructions up to the loop (DE is set a byte at a time), 67 a row
    // (59 copying, 6 moving DE on, the count and the jump), the return.
    EXPECT_EQ(run.counted.native_in("status_bar_split"), 26u + 256u * 67u + 1u);
    EXPECT_EQ(kit::vram(t, 0, 0x9FE0), kit::ram(t, static_cast<u16>(kBandMap + 20 * 31)));
}

// The HUD rows and the icons, through 0x1413 and directly with bank 2 mapped:
// rows 16 and 17 of map 0x9C00 columns 0-19 from hud_row_buffer, columns
// 20-31 kept; the icons by their flags, the right-hand one first.
TEST_F(HomeBankStatusBar, HudRowsAndIconsGoToRowsSixteenAndSeventeen) {
    {
        kit::RoutineCall call;
        call.entry = 0x1413;
        call.sp = kCallerSp;
        call.spans = {"upload_hud_rows", "far_stubs_1402"};
        call.setup = vblank_state;
        const kit::RoutineRun run = kit::run_checked(built(), call);
        EXPECT_EQ(run.counted.interpreted, 0u);
        const gb_context* t = run.translated.get();
        for (int row = 0; row < 2; row++)
            for (int col = 0; col < 32; col++) {
                const u16 a = static_cast<u16>(0x9E00 + 32 * row + col);
                EXPECT_EQ(kit::vram(t, 0, a), col < 20 ? static_cast<u8>(0xB0 + 20 * row + col) : kVramFill) << std::hex << a;
            }
    }
    struct Icons {
        u8 right, left;
        std::array<u8, 4> tiles;  // 0x9E10-0x9E13
    };
    for (const Icons c : {Icons{0, 0, {0, 0, 0, 0}}, Icons{1, 0, {0, 0, 0x49, 0x4A}}, Icons{0, 0x80, {0x4B, 0x4C, 0, 0}},
                          Icons{0xFF, 1, {0x4B, 0x4C, 0x49, 0x4A}}}) {
        SCOPED_TRACE(std::to_string(c.right) + "/" + std::to_string(c.left));
        kit::RoutineCall call;
        call.entry = 0x4929;
        call.sp = kCallerSp;
        call.spans = {"draw_hud_icons"};
        call.setup = [&c](gb_context* ctx) {
            vblank_state(ctx);
            kit::bus_write(ctx, kIconFlagRight, c.right);
            kit::bus_write(ctx, kIconFlagLeft, c.left);
        };
        const kit::RoutineRun run = kit::run_checked(built(), call);
        EXPECT_EQ(run.counted.interpreted, 0u);
        const gb_context* t = run.translated.get();
        for (int k = 0; k < 4; k++) EXPECT_EQ(kit::vram(t, 0, static_cast<u16>(0x9E10 + k)), c.tiles[k]);
        EXPECT_EQ(kit::vram(t, 0, 0x9E0F), kVramFill);
        EXPECT_EQ(kit::vram(t, 0, 0x9E14), kVramFill);
        EXPECT_EQ(t->hl, 0x9E11);
        EXPECT_EQ(t->a, c.tiles[1]);
    }
}

// Each STAT handler entered with the LCD off (STAT mode 0: no wait beyond
// the one read): its change of LCDC, scroll and LYC, the next handler in
// the vector, every register back, interrupts on after the RETI, every
// instruction native and the wait loop passed once.
TEST_F(HomeBankStatusBar, EachStatHandlerMakesItsChangeWithoutWaitingInMode0) {
    struct Case {
        u16 entry;
        const char* span;
        u8 lcdc_out, scx, scy, lyc;
        u16 next;  // 0: vector untouched
        u64 native;
    };
    // LCDC in: 0x0B (LCD off, BG map 0x9C00, sprites and BG on); scroll 0x34/0x12.
    const Case cases[] = {
        {0x1331, "stat_sprite_cut", 0x09, 0x34, 0x12, 0x7F, 0x1350, 19},
        {0x1350, "stat_bar_then_cut", 0x09, 0x00, 0x00, 0x73, 0x1331, 14},
        {0x1366, "stat_playfield", 0x03, 0x5C, 0x3A, 0x7F, 0x13C5, 24},
        {0x1391, "stat_sprite_cut_then_bar", 0x09, 0x34, 0x12, 0x7F, 0x13C5, 19},
        {0x13C5, "stat_bar", 0x09, 0x00, 0x00, 0x99, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.span);
        kit::RoutineCall call;
        call.entry = c.entry;
        call.sp = kCallerSp;
        call.spans = {c.span};
        call.setup = [](gb_context* ctx) {
            vblank_state(ctx);
            kit::bus_write(ctx, 0xFF40, 0x0B);
            ctx->af = 0x6600;
            ctx->flag_z = 0;
            ctx->flag_n = 1;
            ctx->flag_h = 1;
            ctx->flag_c = 0;
            ctx->bc = 0x1122;
            ctx->de = 0x3344;
            ctx->hl = 0x5566;
        };
        const kit::RoutineRun run = kit::run_checked(built(), call);
        EXPECT_EQ(run.counted.interpreted, 0u);
        EXPECT_EQ(run.counted.native_in(c.span), c.native) << "the wait read STAT once";
        const bool bar = c.scx == 0;
        if (bar) {
            EXPECT_EQ(run.counted.native_in("status_bar_on"), 11u);
        }
        const gb_context* t = run.translated.get();
        EXPECT_EQ(kit::io_register(t, 0xFF40), c.lcdc_out);
        EXPECT_EQ(kit::io_register(t, 0xFF43), c.scx);
        EXPECT_EQ(kit::io_register(t, 0xFF42), c.scy);
        EXPECT_EQ(kit::io_register(t, 0xFF45), c.lyc);
        EXPECT_EQ(vector_of(t), (c.next ? Vector{0xC3, static_cast<u8>(c.next & 0xFF), static_cast<u8>(c.next >> 8)}
                                        : Vector{0xD9, 0x00, 0x00}));
        EXPECT_EQ(t->a, 0x66);
        EXPECT_EQ(t->flag_z, 0);
        EXPECT_EQ(t->flag_n, 1);
        EXPECT_EQ(t->flag_h, 1);
        EXPECT_EQ(t->flag_c, 0);
        EXPECT_EQ(t->bc, 0x1122);
        EXPECT_EQ(t->de, 0x3344);
        EXPECT_EQ(t->hl, 0x5566);
        EXPECT_EQ(t->ime, 1);
    }
}

// Each of the three STAT sequences over two frames, the translated machine
// stepped against the interpreter after every instruction, with the LCD on,
// the real vertical-blank handler (game mode 1: the level routine 0x0E92 on
// unready frames) and the main line busy in the actor-tile upload, so every
// interrupt comes in the middle of a translated routine. The handlers run
// at their lines, in their order, each frame; the picture shows the band,
// the playfield and the bar where they belong.
TEST_F(HomeBankStatusBar, EachStatSequenceOverTwoFramesMatchesTheInterpreter) {
    struct Case {
        const char* name;
        u16 vector;
        u8 lyc, band;
        std::vector<std::pair<u16, u8>> per_frame;  // handler entry, LY at entry
        std::vector<const char*> spans;             // the handlers' own
    };
    const Case cases[] = {
        {"sprite cut and bar", 0x1331, 0x73, 0, {{0x1331, 0x73}, {0x1350, 0x7F}}, {"stat_sprite_cut", "stat_bar_then_cut"}},
        {"bar only", 0x13C5, 0x7F, 0, {{0x13C5, 0x7F}}, {"stat_bar"}},
        {"band of 2 rows, playfield, bar", 0x0000, 0x00, 1, {{0x1366, 0x0F}, {0x13C5, 0x7F}}, {"stat_playfield", "stat_bar"}},
    };
    constexpr u8 kMainLoopBank = 0x32;
    constexpr u16 kMainLoop = 0x4000;  // call 0x1314; jr 0x4000, in bank 0x32
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test_image::context_ptr t = machine(built().bytes, true), i = machine(built().bytes, false);
        ASSERT_TRUE(t && i);
        for (gb_context* m : {t.get(), i.get()}) {
            vblank_state(m);
            kit::map_rom_bank(m, kMainLoopBank);  // the main line's bank, shadow first
            // The upload leaves its last tile's bank mapped: every tile's bank
            // byte (bank - 1) names the main line's bank, the sources stay
            // home-bank addresses.
            for (u16 k = 0; k < 16; k++) kit::bus_write(m, static_cast<u16>(0xDE42 + 3 * k), kMainLoopBank - 1);
            kit::set_ram(m, guest::scene_number, 0x03);
            kit::set_ram(m, guest::lcdc_shadow, 0xC3);  // LCD on, window map 0x9C00, sprites, BG
            kit::bus_write(m, guest::game_mode, 1);
            kit::bus_write(m, guest::frame_ready_flag, 0);
            kit::bus_write(m, kBandOn, c.band);
            kit::bus_write(m, kBandRows, 2);
            kit::bus_write(m, guest::actor_frame_state, 0x02);
            if (c.vector) {
                kit::bus_write(m, guest::stat_jump_vector, 0xC3);
                kit::bus_write(m, guest::stat_jump_vector + 1, static_cast<u8>(c.vector & 0xFF));
                kit::bus_write(m, guest::stat_jump_vector + 2, static_cast<u8>(c.vector >> 8));
                kit::bus_write(m, 0xFF45, c.lyc);
            }
            kit::bus_write(m, 0xFF41, 0x40);  // the STAT interrupt on LY = LYC only
            m->io[0x0F] = 0;
            m->io[0x80] = 0x03;
            kit::bus_write(m, 0xFF40, 0xC3);
            m->sp = 0xC100;  // in WRAM bank 0: the handler switches bank 1 and 2
            m->pc = kMainLoop;
            m->ime = 1;
        }
        // Up to the first vertical blank, then two whole frames.
        Lockstep both(t.get(), i.get());
        std::vector<std::pair<u16, u8>> entries;
        int vblanks = 0;
        u16 last_pc = 0;
        std::map<u16, bool> handlers = {{0x1331, true}, {0x1350, true}, {0x1366, true}, {0x1391, true}, {0x13C5, true}};
        int mid_upload = 0;  // interrupts taken inside the actor-tile upload
        const kit::CountMark from = kit::mark(t.get());
        for (u64 k = 0; k < 200000 && vblanks < 3; ++k) {
            const u16 pc = t->pc;
            // The interrupt's entry and its vector's jump can make one step.
            const bool entering = pc == 0x0040 || pc == 0x0048 || pc == 0x0DBA || pc == 0xC2D4;
            if (entering && last_pc >= 0x0EE0 && last_pc <= 0x132E) ++mid_upload;
            if (!entering) last_pc = pc;
            if (pc == 0x0DBA) ++vblanks;
            if (vblanks >= 1 && vblanks < 3 && handlers.count(pc)) entries.push_back({pc, kit::io_register(t.get(), 0xFF44)});
            ASSERT_EQ(both.step(), "");
        }
        ASSERT_EQ(vblanks, 3);
        EXPECT_GE(mid_upload, 3) << "interrupts in the middle of the upload";
        std::vector<std::pair<u16, u8>> want = c.per_frame;
        want.insert(want.end(), c.per_frame.begin(), c.per_frame.end());
        EXPECT_EQ(entries, want);
        const kit::Counted counted = kit::since(from, t.get());
        EXPECT_GT(counted.native_in("dorvex_upload_actor_tiles_4_to_7"), 0u);
        EXPECT_GT(counted.native_in("level_vblank"), 0u);
        for (const char* span : c.spans) EXPECT_GT(counted.native_in(span), 0u) << span;
        EXPECT_GT(counted.native_in("status_bar_on"), 0u);
    }
}

// The level scenario: eight frames of a level. The main line (the spare
// bank 0x3F's driver of fixtures/level_scenario.sm83) switches to double
// speed as the game's start-up does (at single speed a ready frame's work
// runs past the vertical blank into the band's first lines), waits for each
// vertical blank, reads the joypad, numbers its frame in the sprite table,
// sets and publishes the scroll, steps the actor-tile quarter and flips
// the tile buffer at each new frame of tiles; the real vertical-blank
// handler runs the level routine 0x0E92 (game mode 1) and the split of a
// two-row band. Sixteen distinct actor tiles lie in banks 0x20-0x23; each
// map is made of one solid-colour tile. Stepped against the interpreter
// after every instruction, from the driver's start to the tenth vertical
// blank (the first finds no frame ready, the next eight do, the ninth
// frame is ready but not yet taken).
TEST_F(HomeBankStatusBar, EightFramesOfALevelMatchTheInterpreterAndShowBandPlayfieldAndBar) {
    constexpr u8 kLevelBank = 0x3F;
    const u16 kShadowOam = kit::guest_addr("shadow_oam");
    constexpr u16 kFrameNumber = 0xC900;
    auto tile_address = [](int t) { return static_cast<u16>(0x4000 + 0x40 * t); };
    auto tile_byte = [](int t, int k) { return static_cast<u8>(0x80 + 16 * t + k); };
    static const kit::BuiltImage img = [&] {
        kit::BuiltImage b = home_bank::builder().stand_ins({kit::fixture("level_scenario.sm83")}).build();
        if (!b.ok()) return b;
        for (int t = 0; t < 16; t++)
            for (int k = 0; k < 16; k++)
                b.bytes.at((0x20u + t / 4) * 0x4000u + (tile_address(t) - 0x4000u) + k) = tile_byte(t, k);
        return b;
    }();
    ASSERT_TRUE(img.ok() && img.dropped.empty()) << img.report();
    // BG palette 0: colour 0 grey, 1 red, 2 green, 3 blue; sprites white.
    constexpr u16 kBg[4] = {0x4210, 0x001F, 0x03E0, 0x7C00};
    constexpr u16 kObj = 0x7FFF;
    // Sprites: 0 in the band (line 8), 1 in the playfield (line 40, x moves
    // with the frame), 2 at the playfield's foot (line 120), 3 in the bar
    // (line 130); tiles 1-4 of VRAM bank 1, the actor's first four.
    const std::array<std::array<u8, 4>, 4> sprites = {{{24, 48, 1, 0x08}, {56, 0x30, 2, 0x08}, {136, 80, 3, 0x08}, {146, 100, 4, 0x08}}};
    auto start = [&](gb_context* m) {
        kit::bus_write(m, 0xFF40, 0x00);
        kit::map_rom_bank(m, kLevelBank);
        kit::map_wram_bank(m, 1);
        kit::select_vram_bank(m, 0);
        for (u32 k = 0; k < 0x4000; k++) m->vram[k] = 0;
        for (int k = 0; k < 16; k++) {
            m->vram[0x00 + k] = 0xFF;                                 // tile 0: colour 3
            m->vram[0x10 + k] = (k & 1) ? 0x00 : 0xFF;                // tile 1: colour 1
            m->vram[0x20 + k] = (k & 1) ? 0xFF : 0x00;                // tile 2: colour 2
        }
        for (u16 a = 0x9800; a < 0x9C00; a++) m->vram[a - 0x8000] = 1;  // the playfield
        // The colours in palette RAM and in palette_display_buffer, which
        // every vertical blank uploads again.
        kit::bus_write(m, 0xFF68, 0x80);
        for (int c = 0; c < 4; c++) {
            kit::bus_write(m, 0xFF69, static_cast<u8>(kBg[c] & 0xFF));
            kit::bus_write(m, 0xFF69, static_cast<u8>(kBg[c] >> 8));
            kit::set_ram16(m, static_cast<u16>(guest::palette_display_buffer + 2 * c), kBg[c], 2);
        }
        kit::bus_write(m, 0xFF6A, 0x80);
        for (int c = 0; c < 4; c++) {
            kit::bus_write(m, 0xFF6B, kObj & 0xFF);
            kit::bus_write(m, 0xFF6B, kObj >> 8);
            kit::set_ram16(m, static_cast<u16>(guest::palette_display_buffer + 0x40 + 2 * c), kObj, 2);
        }
        for (u16 k = 0; k < 40; k++) kit::bus_write(m, static_cast<u16>(kBandMap + k), 2);
        kit::bus_write(m, kBandOn, 1);
        kit::bus_write(m, kBandRows, 2);
        kit::bus_write(m, guest::game_mode, 1);
        kit::bus_write(m, guest::frame_ready_flag, 0);
        kit::bus_write(m, kSceneRoutine, 0x86);  // the scene's routine: a bare RET (0x0E86)
        kit::bus_write(m, kSceneRoutine + 1, 0x0E);
        kit::set_ram(m, guest::scene_number, 0x03);
        kit::set_ram(m, kWorkCount, 0);
        kit::set_ram(m, guest::joypad_held, 0);
        kit::bus_write(m, guest::actor_frame_state, 0x00);
        kit::bus_write(m, 0xC48C, 0xFF);
        kit::bus_write(m, kFrameNumber, 0);
        for (int t = 0; t < 16; t++) {
            const u16 e = static_cast<u16>(0xDE42 + 3 * t);
            kit::bus_write(m, e, static_cast<u8>(0x20 + t / 4 - 1));
            kit::bus_write(m, static_cast<u16>(e + 1), static_cast<u8>(tile_address(t) & 0xFF));
            kit::bus_write(m, static_cast<u16>(e + 2), static_cast<u8>(tile_address(t) >> 8));
        }
        for (u16 k = 0; k < 0xA0; k++) kit::bus_write(m, static_cast<u16>(kShadowOam + k), 0);
        for (int n = 0; n < 4; n++)
            for (int k = 0; k < 4; k++) kit::bus_write(m, static_cast<u16>(kShadowOam + 4 * n + k), sprites[n][k]);
        for (int k = 0; k < 4; k++) kit::bus_write(m, static_cast<u16>(guest::random_state + k), static_cast<u8>(0x12345678u >> (8 * k)));
        kit::bus_write(m, guest::stat_jump_vector, 0xD9);
        kit::bus_write(m, 0xFF45, 0x00);
        kit::bus_write(m, 0xFF41, 0x40);
        kit::set_ram(m, guest::lcdc_shadow, 0x93);  // LCD on, tiles at 0x8000, sprites, BG; map 0x9800
        m->io[0x0F] = 0;
        m->io[0x80] = 0x03;
        m->ime = 0;
        m->sp = 0xC100;
        m->pc = 0x4000;
        kit::bus_write(m, 0xFF40, 0x93);
    };
    g_joypad_dpad = 0xFF;
    g_joypad_buttons = 0xFE;  // A held throughout
    test_image::context_ptr t = machine(img.bytes, true), i = machine(img.bytes, false);
    ASSERT_TRUE(t && i);
    start(t.get());
    start(i.get());
    Lockstep both(t.get(), i.get());
    int vblanks = 0;
    int scroll_checks = 0;
    const kit::CountMark from = kit::mark(t.get());
    const u64 interpreted_before = i->interpreted_instructions;
    for (u64 k = 0; k < 400000; ++k) {
        const u16 pc = t->pc;
        if (pc == 0x0DBA && ++vblanks == 10) break;
        // The scroll the frame gets: 0x0E92's write and handler C's, each
        // the published pair as it stands.
        if (pc == 0x0E9C || pc == 0x138C) {
            EXPECT_EQ(kit::io_register(t.get(), 0xFF43), kit::ram(t.get(), kPublishedScx)) << pc;
            EXPECT_EQ(kit::io_register(t.get(), 0xFF42), kit::ram(t.get(), guest::scroll_published_scy)) << pc;
            ++scroll_checks;
        }
        const std::string d = both.step();
        ASSERT_EQ(d, "");
    }
    g_joypad_buttons = 0xFF;
    ASSERT_EQ(vblanks, 10);
    EXPECT_EQ(scroll_checks, 9 + 9) << "0x0E92 every frame, handler C from the second frame";
    const gb_context* c = t.get();
    EXPECT_EQ(kit::ram(c, kFrameNumber), 9);
    EXPECT_EQ(kit::ram(c, guest::frame_ready_flag), 1) << "the ninth frame waits for the next vertical blank";
    EXPECT_EQ(kit::ram(c, kWorkCount), 8) << "one count per ready frame";
    EXPECT_EQ(kit::ram(c, kPublishedScx), 18);
    EXPECT_EQ(kit::ram(c, guest::scroll_published_scy), 9);
    // OAM = the sprite table of the last frame taken (the eighth); the table
    // itself already holds the ninth.
    for (int n = 0; n < 40; n++)
        for (int k = 0; k < 4; k++) {
            const u8 want = n < 4 ? (n == 1 && k == 1 ? 0x30 + 8 : sprites[n][k]) : 0;
            EXPECT_EQ(c->oam[4 * n + k], want) << "sprite " << n << " byte " << k;
        }
    EXPECT_EQ(kit::ram(c, kShadowOam + 5), 0x30 + 9);
    // Both tile buffers of VRAM bank 1 hold the sixteen tiles: frames 1-4
    // went to the first, 5-8 to the second.
    for (int tile = 0; tile < 16; tile++)
        for (int k = 0; k < 16; k++) {
            ASSERT_EQ(c->vram[0x2000 + 0x0010 + 16 * tile + k], tile_byte(tile, k)) << "first buffer, tile " << tile;
            ASSERT_EQ(c->vram[0x2000 + 0x0110 + 16 * tile + k], tile_byte(tile, k)) << "second buffer, tile " << tile;
        }
    // random_state: one step a vertical blank from the handler, one more a
    // ready frame from 0x0E92.
    u32 want_random = 0x12345678u;
    for (int k = 0; k < 10 - 1 + 8; k++) {
        const u32 bit = ((want_random >> 31) ^ (want_random >> 21) ^ (want_random >> 1) ^ want_random ^ 1u) & 1u;
        want_random = (want_random << 1) | bit;
    }
    EXPECT_EQ(random_of(c), want_random);
    EXPECT_EQ(c->vram[0x9E04 - 0x8000], 0x0C) << "the HUD's frame tile in row 16";
    EXPECT_EQ(kit::ram(c, guest::joypad_held), 0x01) << "A held";
    EXPECT_EQ(kit::ram(c, guest::joypad_pressed), 0x00) << "pressed once, at the first read";
    // The picture of the ninth frame: the band (lines 0-15, map 0x9C00,
    // no sprites), the playfield (16-127, map 0x9800 with sprites), the bar
    // (128-143, rows 16-17 of map 0x9C00, no sprites).
    const u16* px = t->ppu->frame_bgr555;
    auto at = [px](int x, int y) { return px[y * 160 + x]; };
    for (int y = 0; y < 144; y++)
        for (int x = 0; x < 160; x++) {
            u16 want;
            if (y < 16) {
                want = kBg[2];
            } else if (y < 128) {
                const bool sprite1 = y >= 40 && y < 48 && x >= 0x30 + 8 - 8 && x < 0x30 + 8;
                const bool sprite2 = y >= 120 && x >= 72 && x < 80;
                if ((sprite1 || sprite2) && (x == (sprite1 ? 0x30 : 72))) {
                    want = kObj;  // the tiles' first column is colour 3
                } else if (sprite1 || sprite2) {
                    continue;     // the tiles' other columns vary
                } else {
                    want = kBg[1];
                }
            } else {
                const int col = x / 8;
                const bool frame_tile = (col == 4 || col == 5) || (y >= 136 && col == 6);
                want = !frame_tile ? kBg[3] : (y >= 136 && col == 6) ? kBg[1] : kBg[0];
            }
            ASSERT_EQ(at(x, y), want) << "line " << y << " x " << x;
        }
    // The share of guest instructions run native.
    const kit::Counted counted = kit::since(from, c);
    const u64 all = i->interpreted_instructions - interpreted_before;
    EXPECT_GT(counted.native_in("level_vblank"), 0u);
    EXPECT_GT(counted.native_in("status_bar_split"), 0u);
    EXPECT_GT(counted.native_in("stat_playfield"), 0u);
    EXPECT_GT(counted.native_in("stat_bar"), 0u);
    EXPECT_GT(counted.native_in("upload_hud_rows"), 0u);
    std::cout << "[ scenario ] " << all << " guest instructions, " << counted.interpreted << " interpreted in the translated run ("
              << 100.0 * static_cast<double>(counted.interpreted) / static_cast<double>(all) << " %)\n";
    EXPECT_LT(counted.interpreted * 20, all) << "at least 95 % native";
}

// The test levels' own vertical-blank routine (bytes 52-53 of their header)
// in a level entered through the host API, game mode 1 at 0x0E92: the scene
// set-up puts it in vblank_scene_routine, and each frame whose video work
// 0x0E92 does (vblank_work_count counts them) calls it once.
TEST_F(HomeBankStatusBar, TestLevelsVblankRoutineRunsOnEveryReadyFrame) {
    ASSERT_EQ(dv_load(built().bytes.data(), built().bytes.size()), 1);
    ASSERT_EQ(dv_start_level(1), 1);
    gb_context* ctx = dv_current();
    ASSERT_EQ(kit::ram16(ctx, kSceneRoutine), test_levels::kLevelVblankRoutine);
    const u8 calls_before = kit::ram(ctx, test_levels::kLevelVblankCalls), work_before = kit::ram(ctx, kWorkCount);
    const kit::CountMark from = kit::mark(ctx);
    std::vector<u8> frame(DV_FRAME_CAPACITY);
    for (int k = 0; k < 10; k++) ASSERT_GT(dv_tick(0, frame.data(), frame.size()), 0u);
    ctx = dv_current();
    const u8 ready_frames = static_cast<u8>(kit::ram(ctx, kWorkCount) - work_before);
    EXPECT_GE(ready_frames, 3) << "ten frames of the level";
    EXPECT_EQ(static_cast<u8>(kit::ram(ctx, test_levels::kLevelVblankCalls) - calls_before), ready_frames);
    EXPECT_GT(native_since(from, "level_vblank"), 0u);
    dv_close();
}

}  // namespace
