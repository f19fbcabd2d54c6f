// The end-of-game text scroll (03:7EEA; its first instructions stand-in
// bytes, the rest guest/bank03/ending_text.sm83), translated and compared
// with the interpreter, run frame by frame under a button script: a text
// of exactly 19 rows stops with SCY at 7 and no row requested; 21 rows ask
// for two rows (copied in by the vertical blank's game-mode-0x0A routine)
// and stop with SCY at 23; buttons while the text scrolls do nothing, any
// button (Select too) ends the final wait; IE comes back from the word the
// first instructions pushed, VRAM bank 0 is selected again. The BG map as
// the text stops: 19 rows of 20 tiles and the requested rows, the fill
// around them. One run in lockstep, HALT waits included.
//
// The image: the home-bank listings with bank 2's row copy as game mode
// 0x0A's vertical-blank routine, the text in bank 5 and the first
// instructions at 03:7EEA (IE pushed, only the vertical blank enabled,
// every sprite hidden through CALL 0x1548).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_harness.h"
#include "support/scripted_run.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

constexpr u16 kEnding = 0x7EEA;
constexpr u16 kText = 0x7236;  // bank 5: the page's text
const u16 kRowsRequested = kit::guest_addr("hram_work_area");
constexpr u16 kBuffer = 0xC835;

// Text of `rows` one-character lines, as the home text expander reads it.
std::vector<u8> text(int rows) {
    std::vector<u8> t;
    for (int k = 0; k < rows; ++k) {
        t.push_back(static_cast<u8>(0x01 + k));
        t.push_back(0x00);
    }
    t.push_back(0xFF);
    return t;
}

kit::BuiltImage build(int rows) {
    std::vector<u8> modes = game_mode_table();
    modes[2 * 0x0A] = 0x26;  // game mode 0x0A: the row copy 02:7C26
    modes[2 * 0x0A + 1] = 0x7C;
    return base_builder()
        .without("game_mode_vblank_table")
        .patch("game_mode_vblank_table", modes)
        .patch_at(5, kText, text(rows), "the ending's text")
        .patch_at(3, kEnding,
                  {0xF0, 0xFF,         // ldh a,(IE)
                   0xF5,               // push af
                   0x3E, 0x01,         // ld a,1
                   0xE0, 0xFF,         // ldh (IE),a
                   0x3E, 0x00,         // ld a,0
                   0xE0, 0xB0,         // ldh (oam_write_pointer),a
                   0x3E, 0xC0,         // ld a,0xC0
                   0xE0, 0xB1,         // ldh (oam_write_pointer+1),a
                   0xCD, 0x48, 0x15},  // call 0x1548
                  "the ending's first instructions")
        .build();
}
const kit::BuiltImage& image_built(int rows) {
    static const kit::BuiltImage nineteen = build(19), twenty_one = build(21);
    return rows == 19 ? nineteen : twenty_one;
}

class Bank03EndingText : public kit::TranslatedTest {
protected:
    Bank03EndingText() : TranslatedTest(image_built(19), {"ending_text_scroll"}) {}
};

// As 0x3F7E calls it: ROM bank 3, the LCD off, IE 0x05.
kit::RoutineCall ending_call() {
    kit::RoutineCall call;
    call.entry = kEnding;
    call.spans = {"ending_text_scroll"};
    // The first instructions and the instruction after each interrupt
    // return run in the interpreter.
    call.max_interpreted_share = 0.05;
    call.max_frames = 1000;
    call.setup = [](gb_context* c) {
        kit::map_rom_bank(c, 3);
        kit::map_wram_bank(c, 1);
        kit::set_ram(c, guest::lcdc_shadow, 0x13);
        kit::bus_write(c, 0xFF40, 0x13);
        kit::bus_write(c, 0xFF0F, 0x00);
        kit::bus_write(c, 0xFFFF, 0x05);
        c->ime = 1;
        for (u16 k = 0; k < 10; ++k) kit::set_ram(c, static_cast<u16>(0xFF80 + k), image_built(19).bytes.at(0x0B7D + k));
        kit::set_ram(c, guest::stat_jump_vector, 0xD9);
        kit::set_ram16(c, guest::sound_call_address, 0);
        kit::set_ram(c, guest::sound_call_request, 0);
        kit::set_ram16(c, guest::last_sound_call, 0x4068);
        kit::set_ram(c, guest::game_mode, 1);
        kit::select_vram_bank(c, 0);
        kit::bus_write(c, 0xFF42, 0x55);
        kit::bus_write(c, 0xFF43, 0x66);
    };
    return call;
}

// The scroll takes 4 frames a pixel: 19 rows stop after 32 frames of it, 21
// rows after 96; the set-up and the LCD's switch-on come first.
constexpr int kStopped19 = 120, kStopped21 = 190;

TEST_F(Bank03EndingText, TextScrollsUntilItsEndMarkerThenAnyButtonEnds) {
    using namespace kit;
    struct Row {
        const char* name;
        int rows;
        ButtonScript script;
        int stopped;  // no return before this frame
        u8 scy, requested;
    };
    const Row rows[] = {
        {"19 rows: the first check finds the marker", 19, ButtonScript{}.press(kStopped19, kButtonA), kStopped19, 7, 0},
        {"19 rows: A and Start while scrolling do nothing, Select ends", 19,
         ButtonScript{}.press(60, kButtonA).press(70, kButtonStart).press(kStopped19, kButtonSelect), kStopped19, 7, 0},
        {"21 rows: two rows requested, the third check finds the marker", 21,
         ButtonScript{}.press(kStopped21, kButtonDown), kStopped21, 23, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The BG map once the text has stopped, before the button (the LCD's
        // switch-off fills VRAM bank 0 with 0xAA): rows 0-18 and each
        // requested row hold their buffer row in columns 0-19 and keep the
        // fill 0xC5 in columns 20-31; the rows below hold the fill only.
        bool map_seen = false;
        const auto map_checked = [&](gb_context* t, int frame) {
            if (frame != r.stopped - 1) return;
            map_seen = true;
            const int copied = 19 + r.requested;
            for (int row = 0; row < 32; ++row)
                for (int col = 0; col < 32; ++col) {
                    const u16 at = static_cast<u16>(0x9800 + 32 * row + col);
                    const u8 tile =
                        row < copied && col < 20 ? kit::ram(t, static_cast<u16>(kBuffer + 20 * row + col)) : u8{0xC5};
                    ASSERT_EQ(kit::vram(t, 0, at), tile) << "BG map row " << row << " column " << col;
                }
            int text_tiles = 0;
            for (int row = 0; row < copied; ++row)
                for (int col = 0; col < 20; ++col)
                    text_tiles += kit::vram(t, 0, static_cast<u16>(0x9800 + 32 * row + col)) != 0xC5;
            EXPECT_EQ(text_tiles, copied - 1) << "a text tile per row but the first (its character's tile is the fill's)";
        };
        const ScriptedRun run = run_scripted(image_built(r.rows), ending_call(), r.script, false, 400, map_checked);
        ASSERT_TRUE(run.run.returned) << run.run.difference;
        EXPECT_TRUE(map_seen);
        EXPECT_GE(run.frames, r.stopped);
        const gb_context* t = run.run.translated.get();
        EXPECT_EQ(kit::io_register(t, 0xFF42), r.scy) << "SCY";
        EXPECT_EQ(kit::io_register(t, 0xFF43), 0) << "SCX";
        EXPECT_EQ(kit::ram(t, kRowsRequested), r.requested);
        EXPECT_EQ(kit::ram(t, guest::game_mode), 0x0A);
        EXPECT_EQ(t->io[GB_IO_IE], 0x05) << "IE back";
        // VRAM bank 0 again after the attribute fill, in the shadow and VBK.
        EXPECT_EQ(kit::ram(t, guest::vram_bank_shadow), 0);
        EXPECT_EQ(kit::io_register(t, 0xFF4F) & 1, 0);
        EXPECT_EQ(kit::io_register(t, 0xFF40) & 0x80, 0) << "the LCD off";
        // The end marker right after the text; each requested row copied by
        // the vertical blank, which moved both addresses on: the BG map's by
        // 32 from row 19 (0x9A60), the buffer's by 20 from its row 19.
        EXPECT_EQ(kit::ram(t, static_cast<u16>(kBuffer + 20 * r.rows)), 0xFF);
        EXPECT_EQ(kit::ram(t, kit::guest_addr("text_row_request")), 0) << "no row left to copy";
        EXPECT_EQ(kit::ram16(t, 0xFFAE), 0x9A60 + 32 * r.requested);
        EXPECT_EQ(kit::ram16(t, 0xFFB0), kBuffer + 20 * (19 + r.requested));
        // The attributes (VRAM bank 1, which the LCD switch-off leaves alone).
        EXPECT_EQ(t->vram[0x2000 + 0x1800 + 32 * 31 + 31], 0x07) << "attributes: palette 7";
    }
}

TEST_F(Bank03EndingText, EndingMatchesTheInterpreterAtEveryInstruction) {
    using namespace kit;
    const ScriptedRun run =
        run_scripted(image_built(19), ending_call(), ButtonScript{}.press(kStopped19, kButtonB), true, kStopped19 + 60);
    ASSERT_TRUE(run.run.returned) << run.run.difference;
    EXPECT_EQ(kit::io_register(run.run.translated.get(), 0xFF42), 7);
}

}  // namespace
