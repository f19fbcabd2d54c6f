// The pause (01:6269) with frame advance and level select, translated and
// compared with the interpreter. The routine waits inside itself for many
// frames, so each call runs both machines frame by frame with the joypad
// lines of a script (one button byte per frame, the same on both machines
// at the same cycle), to the routine's return; then the whole machines are
// compared and the outcome is checked: the pause tiles, the sound-driver
// entries requested (0F:404D pausing, 0F:4050 resuming, 0F:4053 silencing
// for the level select, as the real driver and the image's sound data show
// them: support/sound_driver_data.h), effect 8, frame
// advance, and the level select's scene change. The scene loop's own call
// at 0x25EC runs in the scene-loop tests.
//
// The image is the home-bank one (with the scene-selectable test 01:637C)
// and the scene table's selectable bytes: scenes 0x03, 0x07 and 0x1C.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "apu.h"
#include "gb.h"
#include "host_api.h"
#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/lockstep.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

const u16 kBusy = kit::guest_addr("pause_step_busy");
const u16 kWorkRequest = kit::guest_addr("vblank_work_request");
const u16 kWorkCount = kit::guest_addr("vblank_work_count");
const u16 kAdvance = kit::guest_addr("frame_advance_mode");
const u16 kHoldFrames = kit::guest_addr("select_hold_frames");
const u16 kShown = kit::guest_addr("level_select_scene");
const u16 kPauseTiles = kit::guest_addr("pause_tiles");
const u16 kCheat = kit::guest_addr("cheat_level");
const u16 kVramShadow = kit::guest_addr("vram_bank_shadow");
const u16 kSceneTable = kit::guest_addr("scene_table");
constexpr u16 kPause = 0x6269;
const std::vector<u8> kSelectable = {0x03, 0x07, 0x1C};

// dv_buttons bits.
constexpr u8 kA = 0x10, kB = 0x20, kSelect = 0x40, kStart = 0x80, kLeft = 0x02, kRight = 0x01;

// Where the byte row 0xFF of the scene table would have lies in bank 6.
constexpr u32 kRowFFSelectable = 6u * 0x4000 + (0x471Cu + 10u * 0xFF + 7u - 0x4000u);

// `top`: scene 0x1F selectable as well. Either way the bytes the table's
// rows 0x20 and 0xFF would have are not 0: the searches stop before them.
// Row 0x20's is patched; row 0xFF's lies inside the metatile expander's code
// (06:5119, the operand of its first JR Z), which is not 0.
kit::BuiltImage build_image(bool top) {
    kit::ImageBuilder b = base_builder();
    std::vector<u8> rows(33 * 10, 0);
    for (u8 s : kSelectable) rows[10u * s + 7] = 1;
    if (top) rows[10u * 0x1F + 7] = 1;
    rows[10u * 0x20 + 7] = 1;
    b.patch("scene_table", rows);
    b.patch("screen_object_types", {0xFF});
    return b.build();
}
const kit::BuiltImage& image_built(bool top = false) {
    static const kit::BuiltImage plain = build_image(false), with_top = build_image(true);
    return top ? with_top : plain;
}


// The lines P1 shows for a dv_buttons byte (0 = pressed).
void lines_of(u8 buttons, u8* lines) {
    lines[0] = static_cast<u8>(0xF0 | (~buttons & 0x0F));
    lines[1] = static_cast<u8>(0xF0 | (~(buttons >> 4) & 0x0F));
}

// A button byte per frame; the last one stays.
struct Script {
    std::vector<std::pair<int, u8>> from;  // (first frame, buttons), in order
    u8 at(int frame) const {
        u8 b = 0;
        for (const auto& [f, v] : from)
            if (frame >= f) b = v;
        return b;
    }
};

// The game as the scene loop calls the pause: bank 1, the LCD and the
// vertical-blank interrupt on, game mode 1, Start newly pressed unless told.
struct Before {
    u8 cheat = 0, advance = 0, hold_frames = 0, pressed = 0x08, held = 0x08;
    u8 scene = 0x07, vram_bank = 0;
    bool top = false;  // the image with scene 0x1F selectable
};

void setup(gb_context* c, const Before& w) {
    kit::map_rom_bank(c, 1);
    kit::map_wram_bank(c, 1);
    kit::select_vram_bank(c, w.vram_bank);
    kit::set_ram(c, guest::lcdc_shadow, 0x91);
    kit::bus_write(c, 0xFF40, 0x91);
    kit::bus_write(c, 0xFF41, 0x00);
    kit::bus_write(c, 0xFF0F, 0x00);
    kit::bus_write(c, 0xFFFF, 0x01);
    c->ime = 1;
    kit::set_ram(c, guest::game_mode, 1);
    kit::set_ram(c, kCheat, w.cheat);
    kit::set_ram(c, kAdvance, w.advance);
    kit::set_ram(c, kHoldFrames, w.hold_frames);
    kit::set_ram(c, kBusy, 0);
    kit::set_ram(c, kWorkRequest, 0);
    kit::set_ram(c, kWorkCount, 0);
    home_bank::put_oam_dma(c);
    kit::set_ram(c, guest::joypad_pressed, w.pressed);
    kit::set_ram(c, guest::joypad_held, w.held);
    kit::set_ram(c, guest::scene_number, w.scene);
    kit::set_ram(c, guest::scene_change_request, 0xFF);
    kit::set_ram(c, kShown, 0x99);
    kit::set_ram(c, guest::sound_effect_queue, 0);
    kit::set_ram16(c, guest::sound_call_address, 0);
    kit::set_ram16(c, guest::last_sound_call, 0x4068);
    for (u16 mark : {sound_data::kLastSoundNumber, sound_data::kSlot404DCalls, sound_data::kSlot4050Calls, sound_data::kSlot404DSeenBy4050})
        kit::set_ram(c, mark, 0);
    for (u16 k = 0; k < 16; ++k) kit::bus_write(c, static_cast<u16>(0xFF30 + k), 0xEE);  // wave RAM, until silenced
    for (u16 k = 0; k < 40; ++k) kit::set_ram(c, static_cast<u16>(guest::hud_row_buffer + k), 0x55);
}

struct PauseRun {
    kit::RoutineRun run;
    int frames = 0;
};

// The call of the pause, both machines with the script's lines, to the
// return (within max_frames): frame by frame and compared at the return, or
// in lockstep, compared after every instruction.
PauseRun run_pause(const Before& w, const Script& script, bool lockstep = false, int max_frames = 300) {
    PauseRun r;
    kit::RoutineCall call;
    call.entry = kPause;
    call.sp = 0xDFF0;
    call.spans = {"pause_step"};
    // The two untranslated driver slots and the first instruction after each
    // interrupt return run in the interpreter.
    call.max_interpreted_share = 0.05;
    call.setup = [w](gb_context* c) { setup(c, w); };
    kit::BreakpointOn breakpoint;
    const kit::BuiltImage& image = image_built(w.top);
    if (!kit::boot_pair(image, call, r.run)) return r;
    gb_context* machines[2] = {r.run.translated.get(), r.run.interpreted.get()};
    u8 lines[2][2];
    const u16 trap = image.return_trap;
    for (int m = 0; m < 2; ++m) {
        machines[m]->joypad_source = lines[m];
        lines_of(script.at(0), lines[m]);
        kit::enter(machines[m], call, trap);
    }
    const kit::CountMark from = kit::mark(machines[0]);
    const u32 start = machines[0]->cycles;
    if (lockstep) {
        kit::Lockstep both(machines[0], machines[1]);
        const u64 limit = static_cast<u64>(max_frames) * GB_CYCLES_PER_FRAME;
        gb_context* t = machines[0];
        while (!(t->pc == trap && !t->halted && t->sp == call.sp) && t->cycles - start < limit) {
            r.frames = static_cast<int>((t->cycles - start) / GB_CYCLES_PER_FRAME);
            for (auto& l : lines) lines_of(script.at(r.frames), l);
            r.run.difference = both.step();
            if (!r.run.difference.empty()) break;
        }
        r.run.returned = t->pc == trap && !t->halted && t->sp == call.sp && machines[1]->sp == call.sp;
    } else {
        const u16 stop = static_cast<u16>(trap + 1);
        bool done[2] = {false, false};
        for (r.frames = 0; r.frames < max_frames && !(done[0] && done[1]); ++r.frames) {
            for (int m = 0; m < 2; ++m) {
                if (done[m]) continue;
                lines_of(script.at(r.frames), lines[m]);
                if (machines[m]->frame_ready) gb_reset_frame(machines[m]);
                gb_run_cycles_until(machines[m], GB_CYCLES_PER_FRAME, stop);
                done[m] = machines[m]->pc == stop && machines[m]->sp == call.sp;
            }
        }
        r.run.returned = done[0] && done[1];
    }
    for (gb_context* m : machines) m->joypad_source = nullptr;
    r.run.counted = kit::since(from, machines[0]);
    // Run frame by frame the machines stop after the return trap, which
    // the interpreter ran; it is not the routine's.
    if (!lockstep && r.run.returned && r.run.counted.interpreted) --r.run.counted.interpreted;
    if (!r.run.returned && r.run.difference.empty()) r.run.difference = "no return";
    if (r.run.difference.empty()) {
        // The sound unit is stepped lazily (the driver writes its registers):
        // synced on both first, as the routine harness does.
        for (gb_context* m : machines) gbrt_audio_sync(m);
        r.run.difference = kit::machine_difference_of(machines[0], machines[1]);
    }
    EXPECT_TRUE(kit::matches_interpreter(r.run, call));
    return r;
}

// What the real driver shows of the vertical blanks' calls (the image's
// sound data, sound_driver_data.h): sound 8 started by number, and the
// calls of the two slots the pause and the resume request.
bool effect_8_played(const gb_context* c) { return kit::ram(c, sound_data::kLastSoundNumber) == 8; }
bool paused_music(const gb_context* c) { return kit::ram(c, sound_data::kSlot404DCalls) != 0; }
bool resumed_music(const gb_context* c) { return kit::ram(c, sound_data::kSlot4050Calls) != 0; }
// The silencing (0F:4053) reloads wave RAM with the image's bytes 0-15.
bool silenced(const gb_context* c) {
    for (u16 k = 0; k < 16; ++k)
        if (c->apu->wave_ram[k] != image_built(false).bytes[k]) return false;
    return true;
}
std::vector<u8> pause_tiles(const gb_context* c) {
    std::vector<u8> t;
    for (u16 k = 0; k < 4; ++k) t.push_back(kit::ram(c, static_cast<u16>(kPauseTiles + k)));
    return t;
}
const std::vector<u8> kTiles = {0x70, 0x71, 0x72, 0x73};

class Bank01Pause : public kit::TranslatedTest {
protected:
    Bank01Pause() : TranslatedTest(image_built(), {"pause_step"}) {}
};

// Without a new Start press the call only marks itself busy.
TEST_F(Bank01Pause, NoNewStartOnlyMarksTheCallBusy) {
    Before w;
    w.pressed = 0x07;  // A, B and Select new, Start only held
    w.held = 0x0F;
    w.cheat = 1;
    const PauseRun r = run_pause(w, {{{0, kStart}}});
    const gb_context* t = r.run.translated.get();
    ASSERT_TRUE(r.run.returned);
    EXPECT_LE(r.frames, 1);
    EXPECT_EQ(kit::ram(t, kBusy), 1);
    EXPECT_EQ(pause_tiles(t), std::vector<u8>(4, 0x55));
    EXPECT_EQ(kit::ram(t, kAdvance), 0);
    EXPECT_EQ(kit::ram(t, kWorkRequest), 0);
    EXPECT_EQ(kit::ram(t, kWorkCount), 0);
    EXPECT_FALSE(paused_music(t));
    EXPECT_FALSE(resumed_music(t));
    EXPECT_EQ(kit::ram(t, guest::sound_effect_queue), 0);
    EXPECT_FALSE(effect_8_played(t));
}

// Start pauses: the pause tiles, 0F:404D and effect 8; while paused every
// waited frame asks for the vertical blank's work; with cheat_level 0,
// Select and A+B do nothing; Start resumes: the status bar cleared and its
// frame tiles back, 0F:4050.
TEST_F(Bank01Pause, StartPausesAndStartResumes) {
    const Script script{{{0, 0}, {4, kSelect}, {6, 0}, {8, kA | kB}, {13, 0}, {15, kStart}}};
    const PauseRun r = run_pause(Before{}, script);
    const gb_context* t = r.run.translated.get();
    ASSERT_TRUE(r.run.returned);
    EXPECT_GE(r.frames, 15) << "held until Start";
    EXPECT_EQ(kit::ram(t, sound_data::kSlot404DCalls), 1) << "0F:404D called";
    EXPECT_EQ(kit::ram(t, sound_data::kSlot4050Calls), 1) << "0F:4050 called";
    EXPECT_EQ(kit::ram(t, sound_data::kSlot404DSeenBy4050), 1) << "0F:4050 after it";
    EXPECT_TRUE(effect_8_played(t));
    EXPECT_NE(pause_tiles(t), kTiles) << "the status bar rebuilt";
    for (u16 k = 0; k < 40; ++k)
        EXPECT_NE(kit::ram(t, static_cast<u16>(guest::hud_row_buffer + k)), 0x55) << "status bar byte " << k << " cleared";
    // Every paused pass asked for the vertical blank's work, and the level's
    // routine (0x0E92) did it and took the request: once a frame at most, on
    // most of the frames the pause held.
    EXPECT_EQ(kit::ram(t, kWorkRequest), 0);
    EXPECT_GE(kit::ram(t, kWorkCount), 10);
    EXPECT_LE(kit::ram(t, kWorkCount), r.frames);
    EXPECT_EQ(kit::ram(t, kAdvance), 0);
    EXPECT_EQ(kit::ram(t, guest::scene_change_request), 0xFF);
    EXPECT_EQ(kit::ram(t, guest::game_mode), 1);
    EXPECT_EQ(kit::ram(t, kBusy), 1);
}

// With cheat_level set, Select while paused leaves for frame advance: the
// pause tiles stay, 0F:4050 is not requested.
TEST_F(Bank01Pause, SelectWhilePausedStartsFrameAdvance) {
    Before w;
    w.cheat = 1;
    const PauseRun r = run_pause(w, {{{0, 0}, {3, kSelect}}});
    const gb_context* t = r.run.translated.get();
    ASSERT_TRUE(r.run.returned);
    EXPECT_EQ(kit::ram(t, kAdvance), 1);
    EXPECT_EQ(pause_tiles(t), kTiles);
    EXPECT_TRUE(paused_music(t));
    EXPECT_TRUE(effect_8_played(t));
    EXPECT_FALSE(resumed_music(t));
    EXPECT_GE(kit::ram(t, kWorkCount), 1) << "the paused passes' work done by the level's vertical blank";
    EXPECT_EQ(kit::ram(t, kWorkRequest), 0);
}

// Frame advance, entered with frame_advance_mode set: Select lets one frame
// run, Start leaves it, Select held for 0x20 frames lets every frame run; the
// vertical blank's work is never asked for.
TEST_F(Bank01Pause, FrameAdvance) {
    struct Case {
        const char* name;
        u8 hold_frames, held;
        Script script;
        u8 want_advance, want_hold;
        bool resumed;
        int min_frames, max_frames;
    };
    const Case cases[] = {
        {"Select pressed: one frame", 5, 0x00, {{{0, 0}, {3, kSelect}}}, 1, 0, false, 3, 5},
        {"Start: frame advance off, resumed", 5, 0x00, {{{0, 0}, {3, kStart}}}, 0, 0, true, 3, 6},
        {"Select held from the start: 0x20 frames", 0, 0x04, {{{0, kSelect}}}, 1, 0x20, false, 0x20, 0x23},
        {"Select held at 0x20: the next frame", 0x20, 0x04, {{{0, kSelect}}}, 1, 0x20, false, 1, 2},
        {"Select let go after 5 frames: the count starts again", 0, 0x04, {{{0, kSelect}, {6, 0}, {10, kSelect}}}, 1, 0, false,
         10, 12},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Before w;
        w.cheat = 1;
        w.advance = 1;
        w.hold_frames = k.hold_frames;
        w.pressed = 0;
        w.held = k.held;
        const PauseRun r = run_pause(w, k.script);
        const gb_context* t = r.run.translated.get();
        ASSERT_TRUE(r.run.returned);
        EXPECT_GE(r.frames, k.min_frames);
        EXPECT_LE(r.frames, k.max_frames);
        EXPECT_EQ(kit::ram(t, kAdvance), k.want_advance);
        EXPECT_EQ(kit::ram(t, kHoldFrames), k.want_hold);
        EXPECT_EQ(resumed_music(t), k.resumed);
        EXPECT_EQ(pause_tiles(t) == std::vector<u8>(4, 0x55), !k.resumed) << "only a resume touches the status bar";
        EXPECT_EQ(kit::ram(t, kWorkRequest), 0);
        EXPECT_EQ(kit::ram(t, kWorkCount), 0) << "no work asked of the vertical blank";
        EXPECT_EQ(kit::ram(t, kBusy), 1);
    }
}

// The level select: A+B held while paused (cheat_level set) silences the
// driver, loads the font with VRAM bank 1 and leaves the game's VRAM bank,
// game mode 8; Left and Right step through the selectable scenes (0x03,
// 0x07, 0x1C, with 0x1F in a second image); A, B or Start asks for the
// shown scene directly.
TEST_F(Bank01Pause, LevelSelect) {
    // The search down from scene 0 stops at 0 because row 0xFF's selectable
    // byte would stop it: that byte is the expander's code at 06:5119.
    ASSERT_NE(0, image_built().bytes.at(kRowFFSelectable));
    struct Case {
        const char* name;
        u8 scene, vram_bank;
        std::vector<std::pair<int, u8>> moves;  // after A+B, from frame 40
        u8 want_scene;
        bool top = false;
    };
    const Case cases[] = {
        {"Right from 0x07", 0x07, 0, {{45, kRight}, {47, 0}, {50, kA}}, 0x1C},
        {"Left from 0x07", 0x07, 0, {{45, kLeft}, {47, 0}, {50, kB}}, 0x03},
        {"Left twice from 0x1C", 0x1C, 0, {{45, kLeft}, {47, 0}, {49, kLeft}, {51, 0}, {53, kStart}}, 0x03},
        {"Left from 0x03: none below", 0x03, 0, {{45, kLeft}, {47, 0}, {50, kA}}, 0x03},
        {"Left from scene 0: stays 0", 0x00, 0, {{45, kLeft}, {47, 0}, {50, kA}}, 0x00},
        {"Right from 0x1C: none above", 0x1C, 0, {{45, kRight}, {47, 0}, {50, kA}}, 0x1C},
        {"Left and Right together from 0x07", 0x07, 0, {{45, kLeft | kRight}, {47, 0}, {50, kA}}, 0x07},
        {"Left and Right together from 0x1E: the Left move is lost", 0x1E, 0, {{45, kLeft | kRight}, {47, 0}, {50, kA}}, 0x1E},
        {"Right and A in one frame", 0x07, 0, {{45, kRight | kA}}, 0x1C},
        {"VRAM bank 1 kept", 0x07, 1, {{45, kStart}}, 0x07},
        {"Right from 0x1C to 0x1F", 0x1C, 0, {{45, kRight}, {47, 0}, {50, kA}}, 0x1F, true},
        {"Right from 0x1F: the search stops at 0x20", 0x1F, 0, {{45, kRight}, {47, 0}, {50, kA}}, 0x1F, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Before w;
        w.cheat = 2;
        w.scene = k.scene;
        w.vram_bank = k.vram_bank;
        w.top = k.top;
        Script script{{{0, 0}, {3, kA | kB}, {40, 0}}};
        for (const auto& m : k.moves) script.from.push_back(m);
        const PauseRun r = run_pause(w, script);
        const gb_context* t = r.run.translated.get();
        ASSERT_TRUE(r.run.returned);
        EXPECT_GE(r.frames, k.moves.back().first) << "the scene is asked for only at the confirm";
        EXPECT_EQ(kit::ram(t, guest::scene_change_request), 0x80 | k.want_scene);
        EXPECT_EQ(kit::ram(t, kShown), k.want_scene);
        EXPECT_EQ(kit::ram(t, guest::game_mode), 8);
        EXPECT_EQ(kit::ram(t, kVramShadow), k.vram_bank);
        EXPECT_EQ(kit::io_register(t, 0xFF4F) & 1, k.vram_bank) << "VBK as on entry";
        EXPECT_NE(kit::io_register(t, 0xFF40) & 0x80, 0) << "LCD on";
        EXPECT_TRUE(silenced(t)) << "the driver silenced";
        EXPECT_EQ(kit::ram16(t, guest::last_sound_call), 0x4053);
        EXPECT_TRUE(resumed_music(t)) << "resumed through the status bar path";
        EXPECT_EQ(kit::ram(t, kAdvance), 0);
    }
}

// A pause and its resume, and a level-select pass, in lockstep with the
// interpreter; the share of the instructions that ran natively is printed.
TEST_F(Bank01Pause, PauseResumeAndLevelSelectInLockstep) {
    Before w;
    w.cheat = 1;
    const PauseRun pause = run_pause(w, {{{0, 0}, {5, kStart}}}, true);
    ASSERT_TRUE(pause.run.returned);
    EXPECT_TRUE(resumed_music(pause.run.translated.get()));
    const PauseRun select = run_pause(w, {{{0, 0}, {3, kA | kB}, {30, 0}, {33, kRight}, {35, 0}, {38, kA}}}, true);
    ASSERT_TRUE(select.run.returned);
    EXPECT_EQ(kit::ram(select.run.translated.get(), guest::scene_change_request), 0x9C);
    for (const PauseRun* r : {&pause, &select})
        std::cout << (r == &pause ? "pause and resume" : "level select") << " in lockstep: " << r->run.counted.native_total
                  << " native, " << r->run.counted.interpreted << " interpreted (share " << r->run.counted.interpreted_share()
                  << ")\n";
}

}  // namespace
