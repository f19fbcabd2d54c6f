// The boot screen 04:619A as the title loader calls it (ROM bank 4, the LCD
// off, the vertical blank on): its palettes, the BG map and attributes
// built from the unpacked maps, then the wait for a new Start press, taken
// from the screen's 0x78th frame on, or for 0x300 frames; IE back and the
// LCD off at its return. It runs the button-sequence check (04:6224) every
// frame; the test counts the check's calls and notes the frame count the
// screen pushed at a frame with a new press. Three button sequences
// entered while it runs raise button_code_stage from 0 to 3.
//
// The image is the home-bank one: its title graphics give the tile map at
// 0xCC1D, the attribute map at 0xD005 and the palettes at 13:6078.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "apu.h"
#include "ppu.h"
#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/native_count.h"
#include "support/routine_harness.h"
#include "support/scripted_run.h"
#include "support/sound_driver_data.h"
#include "support/title_graphics.h"
#include "support/translated_harness.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

constexpr u16 kBootScreen = 0x619A;
constexpr u8 kIeBefore = 0x05;                 // vertical blank and timer
constexpr u8 kSequenceStep = 0x33, kByteD7 = 0x44;  // 0xFFD5 and 0xFFD7 before the call

class Bank04BootScreen : public kit::TranslatedTest {
protected:
    Bank04BootScreen() : TranslatedTest(built(), {"scene_screen_setup", "button_sequence_check", "match_button_sequence"}) {}
};

kit::RoutineCall boot_screen_call(u8 ie_before = kIeBefore) {
    kit::RoutineCall call;
    call.entry = kBootScreen;
    call.spans = {"scene_screen_setup", "button_sequence_check", "match_button_sequence"};
    // The far calls' returns inside the home loaders and the first
    // instruction after each interrupt return run in the interpreter.
    call.max_interpreted_share = 0.05;
    call.max_frames = 0x380;
    call.setup = [ie_before](gb_context* c) {
        kit::map_rom_bank(c, 4);
        kit::map_wram_bank(c, 1);
        kit::set_ram(c, guest::lcdc_shadow, 0x11);
        kit::bus_write(c, 0xFF40, 0x11);
        kit::bus_write(c, 0xFF0F, 0x00);
        kit::bus_write(c, 0xFFFF, ie_before);
        c->ime = 1;
        for (u16 k = 0; k < 10; ++k) kit::set_ram(c, static_cast<u16>(0xFF80 + k), built().bytes.at(0x0B7D + k));
        kit::set_ram(c, guest::stat_jump_vector, 0xD9);
        kit::set_ram16(c, guest::sound_call_address, 0);
        kit::set_ram(c, guest::sound_call_request, 0);
        kit::set_ram(c, guest::joypad_held, 0);
        kit::set_ram(c, 0xFFD5, kSequenceStep);
        kit::set_ram(c, 0xFFD7, kByteD7);
        kit::bus_write(c, 0xFF42, 0x21);
        kit::bus_write(c, 0xFF43, 0x22);
        kit::set_ram(c, guest::button_code_stage, 0);
        // Tiles a tidy fill would not leave: the map and its attributes.
        for (u16 a = 0x9800; a < 0x9C00; ++a) {
            kit::select_vram_bank(c, 1);
            kit::bus_write(c, a, 0x77);
            kit::select_vram_bank(c, 0);
            kit::bus_write(c, a, 0x66);
        }
        kit::set_ram(c, guest::vram_bank_shadow, 0);
        // The unpacked maps as the title loader leaves them, no byte like
        // its neighbour's: 18 rows of 20 tiles at 0xCC1D, their attributes
        // at 0xD005 (and one byte past each).
        for (u16 k = 0; k <= 18 * 20; ++k) {
            kit::set_ram(c, static_cast<u16>(0xCC1D + k), static_cast<u8>(0x80 + k % 0x3D));
            kit::set_ram(c, static_cast<u16>(0xD005 + k), static_cast<u8>(k % 0x0F), 1);
        }
    };
    return call;
}

// What the test sees of the check on one machine: its calls (the screen's
// frames) and the frame count the screen pushed at the last call with a new
// press (0xFFFF: none).
struct CheckCalls {
    u16 calls = 0;
    u16 pressed_at = 0xFFFF;
};

// Buttons held while the check has been called `count` times, so that the
// screen reads them in its next frame, the one whose pushed count is
// `count` (its frame count after the step: count + 1).
struct Press {
    u16 count;
    u8 buttons;
};
u8 buttons_at(const std::vector<Press>& presses, bool hold_start, u16 calls) {
    u8 b = hold_start ? kit::kButtonStart : 0;
    for (const Press& p : presses)
        if (p.count == calls) b |= p.buttons;
    return b;
}

// The call on both machines, the joypad lines of each set from its own
// count of the check's calls: frame by frame to the return and the machines
// compared then, or in lockstep, compared after every instruction; `at_first_frame`
// sees the translated machine once the screen's first frame has run.
// In lockstep, `at_call` sees the translated machine at each call of the
// check with the calls so far, this one included, and `at_lcd_on` sees it
// as the screen's CALL 0x1474 switches the LCD on (at 0x0B87). IE is
// `ie_before` at the call.
kit::RoutineRun run_with_presses(const std::vector<Press>& presses, bool hold_start, bool lockstep, CheckCalls& calls_seen,
                                 const std::function<void(gb_context*)>& at_first_frame = {},
                                 const std::function<void(gb_context*, u16)>& at_call = {},
                                 const std::function<void(gb_context*)>& at_lcd_on = {}, u8 ie_before = kIeBefore) {
    const kit::RoutineCall call = boot_screen_call(ie_before);
    kit::RoutineRun r;
    kit::BreakpointOn breakpoint;
    if (!kit::boot_pair(built(), call, r)) return r;
    gb_context* machines[2] = {r.translated.get(), r.interpreted.get()};
    u8 lines[2][2];
    const u16 trap = built().return_trap;
    for (int m = 0; m < 2; ++m) {
        machines[m]->joypad_source = lines[m];
        kit::joypad_lines_of(buttons_at(presses, hold_start, 0), lines[m]);
        kit::enter(machines[m], call, trap);
    }
    const kit::CountMark from = kit::mark(machines[0]);
    const u64 limit = static_cast<u64>(call.max_frames) * GB_CYCLES_PER_FRAME;
    const u64 start = machines[0]->cycles;
    bool first_seen = false;
    CheckCalls seen[2];
    const auto first_frame = [&](gb_context* t) {
        if (!first_seen && seen[0].calls == 1 && t->pc == 0x6207) {
            first_seen = true;
            if (at_first_frame) at_first_frame(t);
        }
    };
    if (lockstep) {
        // A call of the check: the machine at 0x6224 right after the CALL at
        // 0x6204; the screen's count lies above the return address.
        kit::Lockstep both(machines[0], machines[1]);
        gb_context* t = machines[0];
        u16 before[2] = {0, 0};
        while (!(t->pc == trap && !t->halted && t->sp == call.sp) && t->cycles - start < limit) {
            for (int m = 0; m < 2; ++m) {
                kit::joypad_lines_of(buttons_at(presses, hold_start, seen[m].calls), lines[m]);
                before[m] = machines[m]->pc;
            }
            r.difference = both.step();
            if (!r.difference.empty()) break;
            if (at_lcd_on && t->pc == 0x0B87 && before[0] == 0x1474) at_lcd_on(t);
            for (int m = 0; m < 2; ++m) {
                gb_context* c = machines[m];
                if (c->pc != 0x6224 || before[m] != 0x6204) continue;
                ++seen[m].calls;
                if (kit::ram(c, guest::joypad_pressed)) seen[m].pressed_at = kit::ram16(c, static_cast<u16>(c->sp + 2));
                if (m == 0 && at_call) at_call(c, seen[m].calls);
            }
            first_frame(t);
        }
        r.returned = t->pc == trap && !t->halted && t->sp == call.sp && machines[1]->sp == call.sp;
    } else {
        // Frame by frame: between frames the screen waits for the vertical
        // blank with its count on the stack, and joypad_pressed holds the
        // presses its last frame read; the frame after the last wait is the
        // one that returns.
        const u16 stop = static_cast<u16>(trap + 1);
        bool done[2] = {false, false};
        for (u32 f = 0; f < call.max_frames && !(done[0] && done[1]); ++f)
            for (int m = 0; m < 2; ++m) {
                if (done[m]) continue;
                gb_context* c = machines[m];
                const int waiting = title_graphics::waiting_screen_frames(c);
                if (waiting > seen[m].calls) {
                    seen[m].calls = static_cast<u16>(waiting);
                    if (kit::ram(c, guest::joypad_pressed)) seen[m].pressed_at = static_cast<u16>(waiting - 1);
                }
                kit::joypad_lines_of(buttons_at(presses, hold_start, seen[m].calls), lines[m]);
                if (c->frame_ready) gb_reset_frame(c);
                gb_run_cycles_until(c, GB_CYCLES_PER_FRAME, stop);
                done[m] = c->pc == stop && c->sp == call.sp;
                if (done[m]) {
                    if (kit::ram(c, guest::joypad_pressed)) seen[m].pressed_at = seen[m].calls;
                    ++seen[m].calls;
                }
            }
        r.returned = done[0] && done[1];
    }
    EXPECT_EQ(seen[0].calls, seen[1].calls) << "the check's calls on the two machines";
    EXPECT_EQ(seen[0].pressed_at, seen[1].pressed_at);
    calls_seen = seen[0];
    for (gb_context* m : machines) m->joypad_source = nullptr;
    r.counted = kit::since(from, machines[0]);
    if (!lockstep && r.returned && r.counted.interpreted) --r.counted.interpreted;  // the trap, run after the return
    if (!r.returned && r.difference.empty()) r.difference = "no return";
    if (r.difference.empty()) {
        for (gb_context* m : machines) gbrt_audio_sync(m);
        r.difference = kit::machine_difference_of(machines[0], machines[1]);
    }
    EXPECT_TRUE(kit::matches_interpreter(r, call));
    EXPECT_TRUE(!at_first_frame || first_seen) << "the screen's first frame";
    return r;
}

// The screen as its first frame shows it: the BG map cleared to 0xC5, 18
// rows of 20 tiles from 0xCC1D, row 17 from the text row at 0xC835, their
// attributes from 0xD005 in VRAM bank 1, the palettes uploaded, the LCD
// on, the scroll at 0. (IE is the vertical-blank handler's by then: the
// screen's own is checked as the LCD comes on.)
void expect_screen_shown(gb_context* c) {
    EXPECT_NE(kit::io_register(c, 0xFF40) & 0x80, 0) << "the LCD on";
    EXPECT_EQ(kit::io_register(c, 0xFF42), 0);
    EXPECT_EQ(kit::io_register(c, 0xFF43), 0);
    EXPECT_EQ(kit::ram(c, guest::vram_bank_shadow), 0);
    EXPECT_EQ(kit::io_register(c, 0xFF4F) & 1, 0);
    EXPECT_EQ(kit::ram(c, 0xFFD5), 0);
    EXPECT_EQ(kit::ram(c, 0xFFD7), 0);
    for (u16 row = 0; row < 32; ++row)
        for (u16 col = 0; col < 32; ++col) {
            const u16 at = static_cast<u16>(0x9800 + 0x20 * row + col);
            u8 tile = 0xC5, attribute = 0x77;
            if (col < 20 && row < 18) {
                tile = row == 17 ? kit::ram(c, static_cast<u16>(0xC835 + col), 1)
                                 : kit::ram(c, static_cast<u16>(0xCC1D + 20 * row + col), 1);
                attribute = kit::ram(c, static_cast<u16>(0xD005 + 20 * row + col), 1);
            }
            ASSERT_EQ(kit::vram(c, 0, at), tile) << "row " << row << " column " << col;
            ASSERT_EQ(kit::vram(c, 1, at), attribute) << "attribute row " << row << " column " << col;
        }
    // The text row holds the one-line text among the 0xC5 of the fill.
    std::vector<u8> row17;
    for (u16 col = 0; col < 20; ++col) row17.push_back(kit::vram(c, 0, static_cast<u16>(0x9A20 + col)));
    const std::vector<u8> text = {0xE5, 0xE6, 0xE7};  // codes 0x21-0x23 in the font from tile 0xC5 on
    EXPECT_NE(std::search(row17.begin(), row17.end(), text.begin(), text.end()), row17.end());
    EXPECT_EQ(std::count(row17.begin(), row17.end(), 0xC5), 17);
    const std::vector<u8> palettes = title_graphics::boot_palettes();
    for (u16 k = 0; k < 0x40; ++k) ASSERT_EQ(kit::ram(c, static_cast<u16>(0xD020 + k), 2), palettes[k]) << k;
    for (int k = 0; k < 0x40; ++k) ASSERT_EQ(c->ppu->bg_palette_ram[k], palettes[static_cast<size_t>(k)]) << k;
}

// What the screen gives back: IE, the LCD off.
void expect_screen_left(gb_context* c, u8 ie_before = kIeBefore) {
    EXPECT_EQ(kit::bus_read(c, 0xFFFF), ie_before) << "IE back";
    EXPECT_EQ(kit::io_register(c, 0xFF40) & 0x80, 0) << "the LCD off";
}

struct Row {
    const char* name;
    std::vector<Press> presses;  // the screen's pushed count at the read, buttons
    bool hold_start;             // Start held from the first frame on
    u16 calls;                   // calls of the check: frames the screen ran
    u16 last_press;              // the count the check noted at the last press
    u8 matched;                  // sequence_match_index at the return (the screen starts it at 0)
};

// Start is looked at from the screen's frame 0x78 on, only as a new press;
// other buttons reach the check every frame but never end the screen;
// without Start it lasts 0x300 frames.
TEST_F(Bank04BootScreen, WaitsForANewStartFromFrame0x78OrFor0x300Frames) {
    const std::vector<Row> rows = {
        {"no button: 0x300 frames", {}, false, 0x300, 0xFFFF, 0},
        {"Start in frame 0x77: not looked at", {{0x76, kit::kButtonStart}}, false, 0x300, 0x76, 0},
        {"Start in frame 0x78: taken", {{0x77, kit::kButtonStart}}, false, 0x78, 0x77, 0},
        {"Up, then Up in frame 0x78, Down later: none ends it, all reach the check",
         {{0x10, kit::kButtonUp}, {0x77, kit::kButtonUp}, {0x200, kit::kButtonDown}}, false, 0x300, 0x200, 3},
        {"Start with A in frame 0x2FF: taken", {{0x2FE, kit::kButtonStart | kit::kButtonA}}, false, 0x2FF, 0x2FE, 0},
        {"Start in frame 0x300: the time-out first", {{0x2FF, kit::kButtonStart}}, false, 0x300, 0x2FF, 0},
        {"Start held from the first frame: one new press only", {}, true, 0x300, 0x00, 0},
        {"Start held on from frame 0x77: not new in frame 0x78", {{0x76, kit::kButtonStart}, {0x77, kit::kButtonStart}}, false, 0x300, 0x76, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CheckCalls seen;
        const kit::RoutineRun run = run_with_presses(r.presses, r.hold_start, false, seen);
        ASSERT_TRUE(run.returned) << run.difference;
        gb_context* t = run.translated.get();
        EXPECT_EQ(seen.calls, r.calls);
        EXPECT_EQ(seen.pressed_at, r.last_press);
        EXPECT_EQ(kit::ram(t, guest::sequence_match_index), r.matched);
        EXPECT_EQ(kit::ram(t, guest::button_code_stage), 0);
        expect_screen_left(t);
    }
}

// Start in frame 0x78, in lockstep with the interpreter from the call to the
// return, with the screen checked at its first frame and as the LCD comes
// on: only the vertical blank of the caller's IE enabled (the STAT
// interrupt of IE 0x03 too is off until the vertical-blank handler's first
// run sets its own), the scroll already at 0 (the entry's SCX and SCY are
// not; game mode 0's vertical blank zeroes both again each frame). IE is
// the caller's again at the return. The native share of the first row.
TEST_F(Bank04BootScreen, ShowsTheScreenAndTakesStartInFrame0x78InLockstep) {
    const u8 entries[] = {kIeBefore, 0x03};
    kit::Counted counted;
    for (const u8 ie_before : entries) {
        SCOPED_TRACE("IE " + std::to_string(ie_before) + " at the call");
        CheckCalls seen;
        int lcd_on_seen = 0;
        const auto lcd_on = [&](gb_context* c) {
            ++lcd_on_seen;
            EXPECT_EQ(kit::bus_read(c, 0xFFFF), ie_before & 0x01) << "IE while the screen is shown";
            EXPECT_EQ(kit::io_register(c, 0xFF42), 0) << "SCY";
            EXPECT_EQ(kit::io_register(c, 0xFF43), 0) << "SCX";
        };
        const kit::RoutineRun run = run_with_presses({{0x77, kit::kButtonStart}}, false, true, seen, expect_screen_shown, {},
                                                     lcd_on, ie_before);
        ASSERT_TRUE(run.returned) << run.difference;
        gb_context* t = run.translated.get();
        EXPECT_EQ(lcd_on_seen, 1);
        EXPECT_EQ(seen.calls, 0x78);
        EXPECT_EQ(seen.pressed_at, 0x77);
        expect_screen_left(t, ie_before);
        if (ie_before == kIeBefore) counted = run.counted;
    }
    EXPECT_GT(counted.native_in("scene_screen_setup"), 0u);
    std::printf("[ boot screen ] %llu native, %llu interpreted: native share %.4f\n",
                static_cast<unsigned long long>(counted.native_total),
                static_cast<unsigned long long>(counted.interpreted), 1.0 - counted.interpreted_share());
    RecordProperty("native_share", std::to_string(1.0 - counted.interpreted_share()));
}

// The three button sequences entered one after the other while the screen
// runs, each press in a frame of its own with a frame released between; a
// wrong press on the way starts sequence 2 over. Each completion queues 0x0F
// and raises button_code_stage: 0 to 3. Start then ends the screen. In
// lockstep with the interpreter.
TEST_F(Bank04BootScreen, ThreeButtonSequencesRaiseTheStageToThreeInLockstep) {
    std::vector<Press> presses;
    u16 count = 4;
    const auto enter = [&](const std::vector<u8>& pressed) {
        for (u8 p : pressed) {
            presses.push_back({count, title_graphics::pressed_bits(p)});
            count = static_cast<u16>(count + 2);
        }
    };
    enter(title_graphics::sequence(0));
    const u16 first_done = static_cast<u16>(count - 2);
    enter({title_graphics::sequence(1)[0], title_graphics::sequence(1)[0]});  // Left, then Left again: a wrong press
    enter(title_graphics::sequence(1));
    const u16 second_done = static_cast<u16>(count - 2);
    enter(title_graphics::sequence(2));
    const u16 third_done = static_cast<u16>(count - 2);
    presses.push_back({0x77, kit::kButtonStart});
    // The stage before each completing frame's call and at the next call;
    // the sound effects started from the first call on.
    u8 stage_before[3] = {0xFF, 0xFF, 0xFF}, stage_after[3] = {0xFF, 0xFF, 0xFF};
    const u16 done_at[3] = {first_done, second_done, third_done};
    u8 starts_before = 0;
    CheckCalls seen;
    const kit::RoutineRun run = run_with_presses(presses, false, true, seen, {}, [&](gb_context* t, u16 calls) {
        if (calls == 1) starts_before = kit::ram(t, sound_data::kSoundStarts);
        for (int k = 0; k < 3; ++k) {
            if (calls == done_at[k] + 1u) stage_before[k] = kit::ram(t, guest::button_code_stage);
            if (calls == done_at[k] + 2u) stage_after[k] = kit::ram(t, guest::button_code_stage);
        }
    });
    ASSERT_TRUE(run.returned) << run.difference;
    gb_context* t = run.translated.get();
    EXPECT_EQ(seen.calls, 0x78);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(stage_before[k], k) << "before sequence " << k + 1 << "'s last entry";
        EXPECT_EQ(stage_after[k], k + 1) << "after sequence " << k + 1;
    }
    EXPECT_EQ(kit::ram(t, guest::button_code_stage), 3);
    EXPECT_EQ(kit::ram(t, guest::sequence_match_index), 0) << "Start, no entry, last";
    EXPECT_EQ(static_cast<u8>(kit::ram(t, sound_data::kSoundStarts) - starts_before), 3) << "three effects started";
    EXPECT_EQ(kit::ram(t, sound_data::kLastSoundNumber), 0x0F);
}

}  // namespace
