// Game mode 4's set-up (02:4000 with its row copier 02:40AA) and its frame
// (02:40BE with the player's step 02:413C and the x clamp 02:418F) on the
// synthetic cartridge: scene 0x16 entered through the real scene loop from
// the cartridge's entry, its set-up and every frame of the run up to the
// end of the track stepped in lockstep with the interpreter; then the frame
// step, the player's step and the row copier run translated and compared
// with the interpreter at their return, case by case.
//
// The image is the home-bank image (the stand-ins for what the mode reaches
// outside the listings count their calls, see
// fixtures/mode4_scene_stand_ins.sm83) with the mode's graphics and its
// (empty) object type list, the track's records (end distance 0x0C for every
// difficulty), the lanes' x (0x40, 0x50, 0x60), the hazard's start
// (distance 6, but 0xFF for difficulty 1, the boot's, so that no hazard
// comes in the run through the loop) and delay (0x10), and the targets of
// the player's and the hazard's inline far calls (the mover stand-in
// 01:7B10).
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/translated_test.h"
#include "support/unpacker_stream.h"
#include "support/start_up_presses.h"

using namespace home_bank;

namespace {

// Game mode 4's variables.
const u16 kSceneListBank = kit::guest_addr("scene_list_bank");
const u16 kWarmupRoutine = kit::guest_addr("warmup_frame_routine");
const u16 kHazardActive = kit::guest_addr("hazard_state");
const u16 kHazardCountdown = kit::guest_addr("hazard_countdown");
const u16 kLaneMap = kit::guest_addr("lane_map");
constexpr u16 kEdgeCounter = 0xDCDF;
// The player, the frame and the scene.
const u16 kSelector = kit::guest_addr("behaviour_selector");
const u16 kFlipRequest = kit::guest_addr("actor_flip_request");
constexpr u16 kWork9 = 0xFFD9, kWork7 = 0xFFD7;
// Marks of the stand-ins: mode 4's (0xDAD0-0xDAD2); the actor logic
// (03:67D6, which 0x34FF reaches) and the lives digits (03:5687) are counted
// by their entries.
constexpr u16 kBank1StepCalls = 0xDAD0, kMoverSelector = 0xDAD1, kMoverCalls = 0xDAD2;
constexpr u16 kActorLogic = 0x67D6;  // the bank-3 actor logic that 0x34FF calls
constexpr u16 kLivesDigits = 0x5687;
// The player step 02:6A64 is the real momentum step: each call moves the
// player through apply_horizontal_speed once, 21 instructions on every path,
// so its natively run instructions count the calls.
constexpr u64 kMoveInstructions = 21;
u64 player_steps(const kit::Counted& counted) {
    const u64 n = counted.native_in("apply_horizontal_speed");
    EXPECT_EQ(n % kMoveInstructions, 0u) << n << " instructions of the move";
    return n / kMoveInstructions;
}
// Places in the scene loop: the set-up's inline far call and its return.
constexpr u16 kSetUpCall = 0x2586, kAfterSetUp = 0x258A;

constexpr u8 kLaneX[4] = {0xA5, 0x40, 0x50, 0x60};  // index 0 is never read
constexpr u16 kEnd = 0x000C;

// The pictures the mode's graphics loader (0x019C) unpacks: the view data
// (0x72C bytes from 0C:7548 to 0xCB05, through the fixed bank into WRAM bank
// 1) holds a tile byte per address, the bank-2 data (0x72C bytes from
// 0D:4000 to 0xD260 in WRAM bank 2) its complement, so that a byte shows
// where it was taken from.
u8 tile_fill(u16 a) { return static_cast<u8>((a & 0xFF) ^ (a >> 8)); }
u8 attr_fill(u16 a) { return static_cast<u8>(~tile_fill(a)); }
const u16 kViewData = kit::guest_addr("mode4_view_data");
const u16 kBank2Data = kit::guest_addr("mode_data_bank2");
constexpr u16 kDataSize = 0x72C;

const kit::BuiltImage& image_built() {
    static const kit::BuiltImage img = [] {
        const u8 records[15] = {kEnd & 0xFF, kEnd >> 8, 0x20, 0xC6, 0x46,   // difficulty 0: builder 02:46C6
                                kEnd & 0xFF, kEnd >> 8, 0x20, 0x0F, 0x47,   // 1 (the boot's): 02:470F
                                kEnd & 0xFF, kEnd >> 8, 0x40, 0x58, 0x47};  // 2: 02:4758
        std::vector<u8> view, bank2;
        for (u16 k = 0; k < kDataSize; k++) {
            view.push_back(tile_fill(static_cast<u16>(kViewData + k)));
            bank2.push_back(attr_fill(static_cast<u16>(kBank2Data + k)));
        }
        const u8 starts[6] = {0x06, 0x00, 0xFF, 0x00, 0x06, 0x00};
        std::vector<u8> delays;
        for (int k = 0; k < 3 * 4; k++) delays.insert(delays.end(), {0x00, 0x00, 0x10, 0x00});
        unpacker_stream::Stream tiles(unpacker_stream::Signature::Rnx);
        for (u8 b : {0x3C, 0x42, 0x81, 0x99}) tiles.literal(b);
        tiles.match(0x3C, 4);
        tiles.end(false);
        return builder()
            .patch("lane_setup_records", std::vector<u8>(records, records + 15))
            .patch("lane_x_table", std::vector<u8>(kLaneX, kLaneX + 4))
            .patch("hazard_start_table", std::vector<u8>(starts, starts + 6))
            .patch("hazard_delay_table", delays)
            .patch_at(0, 0x020C, {0xFF}, "mode 4's object type list: none")
            .patch_at(2, 0x4153, {0x10, 0x7B, 0x01}, "the target of the player step's inline far call")
            .patch_at(2, 0x454E, {0x10, 0x7B, 0x01}, "the target of the hazard's inline far call")
            .patch_at(0x0B, 0x5B28, tiles.bytes, "mode 4 tiles (packed)")
            .patch_at(0x0C, 0x7548, view, "mode 4 view data")
            .patch_at(0x0D, 0x4000, bank2, "mode 4 bank-2 data")
            .build();
    }();
    return img;
}

class Bank02Mode4Frames : public kit::TranslatedTest {
protected:
    Bank02Mode4Frames() : TranslatedTest(image_built(), {"setup_game_mode_4", "level_frame_step"}) {}
};

// ------------------------------------------------ the scene through the loop

// From the cartridge's entry with scene 0x16 requested, both machines in
// lockstep: the boot, the scene loop's far call of the set-up (mode 4's
// variables left dirty before it, to be cleared), the set-up with its eight
// start-up frames, then the frames of the run until the counters meet the
// end value and the frame requests the next scene. The player stands at the
// edge of the first obstacle's lane (x 11 from the lane's x) with y 0x41
// and a script step running: the first frame holds y at 0x40 and ends the
// step, and the obstacle then touches in the first frame whose next unit
// holds it (the contact's cool-down covers the rest).
TEST_F(Bank02Mode4Frames, SceneFromTheLoopSetUpAndRunToTheEndInLockstep) {
    g_joypad_dpad = 0xFF;
    auto t = machine(image_built().bytes, true), i = machine(image_built().bytes, false);
    ASSERT_TRUE(t && i);
    Lockstep run(t.get(), i.get(), 0x16);
    // Past the boot screen, the text-variant choice and the title: the kit's
    // start-up presses by the translated machine's clock, then Start held.
    std::string d;
    for (u64 k = 0; k < kit::kStartUpSteps && d.empty() && !(t->pc == kSetUpCall && !t->halted); ++k) {
        g_joypad_buttons = kit::start_up_line(t.get());
        d = run.step();
    }
    g_joypad_buttons = kit::start_held_line();
    ASSERT_EQ(d, "");
    ASSERT_EQ(t->pc, kSetUpCall);
    ASSERT_EQ(kit::ram(t.get(), guest::scene_number), 0x16);
    for (gb_context* c : {t.get(), i.get()}) {
        kit::set_ram(c, guest::mode4_end_flag, 1);
        kit::set_ram(c, guest::mode4_subframe, 5);
        kit::set_ram(c, guest::mode4_anim_tick, 3);
        kit::set_ram(c, guest::mode4_anim_phase, 2);
        kit::set_ram16(c, guest::mode4_distance, 0x1234);
        kit::set_ram(c, kHazardActive, 1);
        kit::set_ram16(c, kHazardCountdown, 0x5678);
        kit::set_ram(c, kSceneListBank, 0x33);
        kit::set_ram16(c, guest::player_x, 0x0123);
        kit::set_ram16(c, guest::player_y, 0x0456);
        for (u16 a : {kBank1StepCalls, kMoverSelector, kMoverCalls})
            kit::set_ram(c, a, 0);
    }
    const u8 frames_before = kit::ram(t.get(), guest::frame_counter);
    const kit::CountMark from = kit::mark(t.get());

    // The set-up.
    // The actor logic's entries, from the far call of 0x34FF.
    int logic_calls = 0, digits_calls = 0;
    const auto count_logic = [&logic_calls, &digits_calls](const gb_context* c) {
        if (c->pc == kActorLogic && kit::mapped_rom_bank(c) == 3) ++logic_calls;
        if (c->pc == kLivesDigits && kit::mapped_rom_bank(c) == 3) ++digits_calls;
    };
    d = run.until(
        [&count_logic](const gb_context* c) {
            count_logic(c);
            return c->pc == kAfterSetUp && !c->halted;
        },
        3000000);
    ASSERT_EQ(d, "");
    const gb_context* m = t.get();
    EXPECT_EQ(kit::ram(m, guest::game_mode), 4);
    EXPECT_EQ(kit::ram16(m, guest::mode4_distance), 4) << "eight frames do not finish a distance unit";
    EXPECT_EQ(kit::ram(m, guest::mode4_subframe), 8);
    EXPECT_EQ(kit::ram(m, guest::mode4_anim_tick), 0);
    EXPECT_EQ(kit::ram(m, guest::mode4_anim_phase), 1);
    EXPECT_EQ(kit::ram(m, guest::mode4_end_flag), 0);
    EXPECT_EQ(kit::ram(m, kHazardActive), 0);
    EXPECT_EQ(kit::ram16(m, kHazardCountdown), 0);
    EXPECT_EQ(kit::ram16(m, guest::mode4_distance_end), kEnd);
    EXPECT_EQ(kit::ram(m, guest::wram_bank_shadow), 1);
    EXPECT_EQ(m->wram_bank, 1);
    EXPECT_EQ(kit::ram16(m, guest::player_x), 0x0050);
    EXPECT_EQ(kit::ram16(m, guest::player_y), 0x0040);
    EXPECT_EQ(kit::ram16(m, kWarmupRoutine), 0x40BE);
    EXPECT_EQ(kit::ram(m, kWarmupRoutine + 2), 2);
    EXPECT_EQ(kit::ram(m, kSceneListBank), 0);
    EXPECT_EQ(static_cast<u8>(kit::ram(m, guest::frame_counter) - frames_before), 8) << "the eight start-up frames";
    EXPECT_EQ(kit::ram(m, kBank1StepCalls), 1) << "01:4557 once";
    EXPECT_EQ(player_steps(kit::since(from, m)), 8u) << "a player step in every start-up frame";
    EXPECT_EQ(kit::ram(m, kMoverCalls), 8);
    EXPECT_EQ(kit::ram(m, kMoverSelector), 4);
    EXPECT_EQ(logic_calls, 8) << "the actor logic in every start-up frame";
    EXPECT_EQ(digits_calls, 10) << "the HUD load's (in the graphics loader), the set-up's, each frame's";
    // Rows 0-1 of the view buffer: tiles from 0xCB05 (fixed bank),
    // attributes from 0xD260 in WRAM bank 2 (not bank 1's bytes there).
    int wrong = 0;
    for (int row = 0; row < 2; row++)
        for (int k = 0; k < 20; k++) {
            wrong += kit::ram(m, static_cast<u16>(guest::tile_map_buffer + 40 * row + k)) != tile_fill(static_cast<u16>(0xCB05 + 20 * row + k));
            wrong += kit::ram(m, static_cast<u16>(guest::tile_map_buffer + 40 * row + 20 + k)) != attr_fill(static_cast<u16>(0xD260 + 20 * row + k));
        }
    EXPECT_EQ(wrong, 0) << "rows 0-1 bytes not from their sources";
    // The track: nine clear units, then the first obstacle.
    for (u16 k = 0; k < 9; k++) EXPECT_EQ(kit::ram(m, static_cast<u16>(kLaneMap + k)), 0) << "unit " << k;
    const u8 lane = kit::ram(m, kLaneMap + 9), next = kit::ram(m, kLaneMap + 10);
    ASSERT_TRUE(lane >= 1 && lane <= 3) << "unit 9 holds " << int(lane);
    ASSERT_TRUE(next == 0 || next == lane);

    // The player 11 to the inside of that lane's x, y 0x41, a script step.
    const u8 x = lane == 3 ? kLaneX[lane] - 0x0B : kLaneX[lane] + 0x0B;
    constexpr u8 kHealthAtStart = 0x40;
    // Each frame's work-area load (01:7493) takes them from the player's
    // own bytes: both are set.
    for (gb_context* c : {t.get(), i.get()}) {
        kit::set_ram16(c, guest::object_x, x);
        kit::set_ram16(c, guest::object_y, 0x0041);
        kit::set_ram(c, guest::script_step, 1);
        kit::set_ram16(c, guest::player_x, x);
        kit::set_ram16(c, guest::player_y, 0x0041);
        kit::set_ram(c, kit::guest_addr("player_jump_phase"), 1);
        kit::set_ram(c, guest::health, kHealthAtStart);
        kit::set_ram(c, guest::damage_cooldown, 0);
    }
    const u8 frames_at_start = kit::ram(m, guest::frame_counter);
    const kit::CountMark frames_from = kit::mark(m);
    d = run.until(
        [&count_logic](const gb_context* c) {
            count_logic(c);
            return kit::ram(c, guest::scene_change_request) != 0xFF;
        },
        6000000);
    ASSERT_EQ(d, "");
    // Distance 4, subframe 8 after the set-up: the distance meets 0x0C in
    // the 120th frame, which raises the end flag and requests scene 0x17
    // without a player step.
    EXPECT_EQ(kit::ram(m, guest::scene_change_request), 0x17);
    EXPECT_EQ(kit::ram(m, guest::mode4_end_flag), 1);
    EXPECT_EQ(kit::ram16(m, guest::mode4_distance), kEnd);
    EXPECT_EQ(static_cast<u8>(kit::ram(m, guest::frame_counter) - frames_at_start), 120);
    EXPECT_EQ(player_steps(kit::since(from, m)), 8u + 119u) << "no player step in the ending frame";
    EXPECT_EQ(kit::ram(m, kMoverCalls), 8 + 119);
    EXPECT_EQ(logic_calls, 8 + 119);
    EXPECT_EQ(kit::ram(m, kHazardActive), 0) << "no hazard before distance 0xFF";
    EXPECT_EQ(digits_calls, 10 + 119) << "the ending frame requests the scene instead";
    EXPECT_EQ(kit::ram(m, guest::object_y), 0x40);
    EXPECT_EQ(kit::ram(m, guest::script_step), 0);
    EXPECT_EQ(kit::ram16(m, guest::object_x), x) << "inside the clamp: left alone";
    // Unit 9 is the next unit in the 16 frames at distance 8, the first of
    // them the 56th after the set-up: the contact takes one point and starts
    // the cool-down of 0x78 frames, which the same frame's count-down and
    // the 63 frames up to the ending one take down to 0x38; the touches
    // after it (unit 10 as well when the obstacle is doubled) find the
    // cool-down running.
    EXPECT_EQ(kit::ram(m, guest::health), kHealthAtStart - 1);
    EXPECT_EQ(kit::ram(m, guest::damage_cooldown), 0x78 - 1 - 63);
    EXPECT_EQ(kit::ram(m, guest::wram_bank_shadow), 1);
    EXPECT_EQ(m->wram_bank, 1);

    // The share: the set-up's interpreted instructions are mostly the
    // stand-ins' (the fade-in's bank-6 step, 32 times); in the frames, the
    // return points left to the interpreter, the stand-ins and the sprite
    // hiding's groups of entries 0-16, which have no translation.
    const kit::Counted counted = kit::since(from, m), frames = kit::since(frames_from, m);
    for (const char* span : {"setup_game_mode_4", "copy_buffer_half_rows", "level_frame_step", "mode4_player_step",
                             "mode4_player_step_after_move", "clamp_object_x", "step_mode4_counters",
                             "build_mode4_view", "upload_bg_map_rows", "lane_map_setup", "fill_lane_segment"})
        EXPECT_GT(counted.native_in(span), 0u) << span;
    std::printf("[ share    ] set-up and %d frames (obstacle in lane %d%s): %llu steps, %llu native, %llu "
                "interpreted (%.2f %%); the 120 frames alone: %llu native, %llu interpreted (%.2f %%)\n",
                static_cast<u8>(kit::ram(m, guest::frame_counter) - frames_before), lane, next == lane ? ", doubled" : "",
                static_cast<unsigned long long>(run.steps), static_cast<unsigned long long>(counted.native_total),
                static_cast<unsigned long long>(counted.interpreted), 100.0 * counted.interpreted_share(),
                static_cast<unsigned long long>(frames.native_total), static_cast<unsigned long long>(frames.interpreted),
                100.0 * frames.interpreted_share());
    EXPECT_LT(frames.interpreted_share(), 0.015);
    EXPECT_LT(counted.interpreted_share(), 0.15);
}

// ------------------------------------------------------ routines one by one

// A machine in game mode 4 as the scene loop runs it: ROM bank 2, WRAM bank
// 1, the LCD on (lcdc_shadow too, which the vertical blank writes back), the
// vertical-blank interrupt on with the sprite DMA routine in high RAM, the
// LCD STAT vector a RETI, scene 0x16, three hearts at most.
void mode4_machine(gb_context* c) {
    static const u8 kDma[10] = {0x3E, 0xC0, 0xE0, 0x46, 0x3E, 0x28, 0x3D, 0x20, 0xFD, 0xC9};
    for (int k = 0; k < 10; k++) c->hram[k] = kDma[k];
    kit::set_ram(c, guest::stat_jump_vector, 0xD9);
    kit::set_ram(c, guest::game_mode, 4);
    kit::set_ram(c, guest::scene_number, 0x16);
    kit::set_ram(c, kit::guest_addr("health_max"), 3);  // as the boot sets it: the hearts the status bar draws
    kit::map_rom_bank(c, 2);
    kit::map_wram_bank(c, 1);
    kit::select_vram_bank(c, 0);
    kit::set_ram(c, guest::lcdc_shadow, 0x93);
    kit::bus_write(c, 0xFF40, 0x93);
    kit::set_ram(c, guest::lcd_enabled_flag, 1);  // lcd_enabled_flag
    kit::bus_write(c, 0xFFFF, 0x01);
    c->io[0x0F] = 0;
    c->ime = 1;
    for (u16 a : {kBank1StepCalls, kMoverSelector, kMoverCalls})
        kit::set_ram(c, a, 0);
}

constexpr u8 kBufferMark = 0xEE, kMapMark = 0x77;

// What one frame did.
struct FrameCase {
    const char* name;
    u16 distance;
    u8 subframe, end_flag, health;
    // expected
    bool body;  // hazard, view, upload, player step, sprites, cool-down
    u8 request, failure, digits;
    u16 distance_out;
    u8 subframe_out, end_flag_out;
};

// One frame entered directly (the per-scene routine's call), after the
// vertical blank it waits for, at a distance where the hazard counts down
// (difficulty 0). With the end flag set on entry, or raised by the frame's
// own counter step, only the wait, the joypad, the count and the scene
// request run; health 0xFF raises failure_flag and skips the lives digits.
TEST_F(Bank02Mode4Frames, FrameRunsOnlyWhatTheEndFlagAndHealthAllow) {
    const FrameCase cases[] = {
        {"a running frame", 0x0006, 3, 0, 3, true, 0xFF, 0, 1, 0x0006, 4, 0},
        {"end flag set on entry (health 0xFF not looked at)", 0x0006, 3, 1, 0xFF, false, 0x17, 0, 0, 0x0006, 4, 1},
        {"end flag raised by the frame's counters", 0x000B, 15, 0, 3, false, 0x17, 0, 0, 0x000C, 0, 1},
        {"health used up", 0x0006, 3, 0, 0xFF, true, 0xFF, 1, 0, 0x0006, 4, 0},
    };
    for (const FrameCase& f : cases) {
        SCOPED_TRACE(f.name);
        kit::RoutineCall call;
        call.entry = 0x40BE;
        call.sp = guest::stack_top;
        call.spans = {"level_frame_step", "step_mode4_counters"};
        if (f.body)
            for (const char* s : {"build_mode4_view", "upload_bg_map_rows", "mode4_player_step", "clamp_object_x"})
                call.spans.push_back(s);
        call.max_interpreted_share = 0.35;  // the stand-ins, the vertical blank's callees outside the listings
        call.max_frames = 10;
        call.setup = [&f](gb_context* c) {
            mode4_machine(c);
            kit::set_ram(c, guest::difficulty_level, 0);
            kit::set_ram(c, kHazardActive, 0);
            kit::set_ram16(c, guest::mode4_distance, f.distance);
            kit::set_ram(c, guest::mode4_subframe, f.subframe);
            kit::set_ram(c, guest::mode4_anim_tick, 2);
            kit::set_ram(c, guest::mode4_anim_phase, 0);
            kit::set_ram16(c, guest::mode4_distance_end, kEnd);
            kit::set_ram(c, guest::mode4_end_flag, f.end_flag);
            kit::set_ram(c, guest::health, f.health);
            kit::set_ram(c, guest::lives_count, 5);
            for (u16 a = guest::hud_row_buffer; a < guest::hud_row_buffer + 40; a++) kit::set_ram(c, a, kBufferMark);
            kit::set_ram(c, guest::failure_flag, 0);
            kit::set_ram(c, guest::scene_change_request, 0xFF);
            kit::set_ram(c, guest::frame_counter, 0x41);
            kit::set_ram16(c, guest::player_x, 0x0055);
            kit::set_ram16(c, guest::player_y, 0x0033);
            kit::set_ram16(c, guest::actor_anchor, 0);
            kit::set_ram(c, guest::damage_cooldown, 5);
            kit::set_ram16(c, kHazardCountdown, 5);
            kit::set_ram16(c, guest::oam_write_pointer, 0xC0A0);
            kit::set_ram16(c, guest::object_x, 0x0050);
            for (u16 a = guest::tile_map_buffer + 80; a < guest::tile_map_buffer + 640; a++) kit::set_ram(c, a, kBufferMark);
            for (int bank = 0; bank < 2; bank++)
                for (u16 a = 0x9800; a < 0x9A00; a++) c->vram[bank * 0x2000 + (a - 0x8000)] = kMapMark;
        };
        const kit::RoutineRun run = kit::run_checked(image_built(), call);
        const gb_context* c = run.translated.get();
        EXPECT_EQ(kit::ram(c, guest::frame_counter), 0x42);
        EXPECT_EQ(kit::ram16(c, guest::mode4_distance), f.distance_out);
        EXPECT_EQ(kit::ram(c, guest::mode4_subframe), f.subframe_out);
        EXPECT_EQ(kit::ram(c, guest::mode4_anim_tick), 3);
        EXPECT_EQ(kit::ram(c, guest::mode4_end_flag), f.end_flag_out);
        EXPECT_EQ(kit::ram(c, guest::scene_change_request), f.request);
        EXPECT_EQ(kit::ram(c, guest::failure_flag), f.failure);
        EXPECT_EQ(kit::ram(c, static_cast<u16>(guest::hud_row_buffer + 27)), f.digits ? 0x02 : kBufferMark) << "lives tens";
        EXPECT_EQ(kit::ram(c, static_cast<u16>(guest::hud_row_buffer + 28)), f.digits ? 0x07 : kBufferMark) << "lives ones";
        EXPECT_EQ(kit::ram(c, guest::health), f.health);
        int view = 0, map = 0;
        for (u16 a = guest::tile_map_buffer + 80; a < guest::tile_map_buffer + 640; a++) view += kit::ram(c, a) != kBufferMark;
        for (int bank = 0; bank < 2; bank++)
            for (u16 a = 0x9800; a < 0x9A00; a++) map += kit::vram(c, bank, a) != kMapMark;
        const u8 n = f.body ? 1 : 0;
        EXPECT_EQ(view > 0, f.body) << view << " buffer bytes of rows 2-15 written";
        EXPECT_EQ(map > 0, f.body) << map << " map bytes written";
        EXPECT_EQ(kit::ram16(c, kHazardCountdown), f.body ? 4 : 5) << "the hazard's count-down";
        EXPECT_EQ(player_steps(run.counted), n) << "the player step";
        EXPECT_EQ(kit::ram(c, kMoverCalls), n);
        EXPECT_EQ(run.counted.native_in("scene16_poses") > 0, f.body) << "the actor logic, through the far call of 0x34FF";
        EXPECT_EQ(run.counted.native_in("actor_metasprite_writer") > 0, f.body) << "the actor's sprites, natively";
        EXPECT_EQ(kit::ram16(c, guest::oam_write_pointer), f.body ? 0xC000 : 0xC0A0);
        EXPECT_EQ(kit::ram(c, guest::actor_anchor + 1), f.body ? 0x55 : 0) << "player x low";
        EXPECT_EQ(kit::ram(c, guest::actor_anchor), f.body ? 0x33 : 0) << "player y low";
        EXPECT_EQ(kit::ram(c, guest::damage_cooldown), f.body ? 4 : 5);
        EXPECT_EQ(c->rom_bank, 2);
        EXPECT_EQ(kit::ram(c, guest::current_rom_bank), 2);
        EXPECT_EQ(kit::ram(c, guest::wram_bank_shadow), 1);
        EXPECT_EQ(c->wram_bank, 1);
        std::printf("%s: %llu native, %llu interpreted\n", f.name, static_cast<unsigned long long>(run.counted.native_total),
                    static_cast<unsigned long long>(run.counted.interpreted));
    }
}

struct StepCase {
    const char* name;
    u16 x, y;
    u8 step, edge, lane;
    u16 distance = 0x0004;
    u8 around = 0;  // the units before and after the next one
    // expected
    u16 x_out = 0, y_out = 0;
    u8 step_out = 0, edge_out = 0;
    bool touch = false;
};

// The player's step entered directly: x held to 0x38-0x67 (a held value
// with high byte 0, a value in range untouched), the byte 0xDCDF lowered by
// 4 from 0x14 up at the right edge (0x64-0x67); y held at 0x40 at most,
// which ends a script step; the next distance unit's lane touches when the
// player's x lies less than 12 from the lane's x on either side and no
// script step runs.
TEST_F(Bank02Mode4Frames, PlayerStepHoldsTheEdgesAndTouchesTheNextUnitsLane) {
    const StepCase cases[] = {
        {"x 0x20 (high 0x05) held at 0x38, high byte cleared", 0x0520, 0x10, 0, 0x20, 0, 4, 0, 0x0038, 0x10, 0, 0x20},
        {"x 0x37 held at 0x38", 0x0037, 0x10, 0, 0x20, 0, 4, 0, 0x0038, 0x10, 0, 0x20},
        {"x 0x50 (high 0x05) left alone", 0x0550, 0x10, 0, 0x20, 0, 4, 0, 0x0550, 0x10, 0, 0x20},
        {"x 0x63: 0xDCDF 0x14 kept", 0x0063, 0x10, 0, 0x14, 0, 4, 0, 0x0063, 0x10, 0, 0x14},
        {"x 0x64, the right edge: 0xDCDF 0x20 lowered to 0x1C", 0x0064, 0x10, 0, 0x20, 0, 4, 0, 0x0064, 0x10, 0, 0x1C},
        {"x 0x68 held at 0x67: 0xDCDF 0x14 to 0x10", 0x0068, 0x10, 0, 0x14, 0, 4, 0, 0x0067, 0x10, 0, 0x10},
        {"x 0x80 held at 0x67: 0xDCDF 0x13 kept", 0x0080, 0x10, 0, 0x13, 0, 4, 0, 0x0067, 0x10, 0, 0x13},
        {"lane 2 (x 0x50): x 0x45 touches", 0x0045, 0x10, 0, 0x20, 2, 4, 0, 0x0045, 0x10, 0, 0x20, true},
        {"lane 2: x 0x44 does not", 0x0044, 0x10, 0, 0x20, 2, 4, 0, 0x0044, 0x10, 0, 0x20, false},
        {"lane 2: x 0x5B touches", 0x005B, 0x10, 0, 0x20, 2, 4, 0, 0x005B, 0x10, 0, 0x20, true},
        {"lane 2: x 0x5C does not", 0x005C, 0x10, 0, 0x20, 2, 4, 0, 0x005C, 0x10, 0, 0x20, false},
        {"lane 1 (x 0x40): x 0x4B touches", 0x004B, 0x10, 0, 0x20, 1, 4, 0, 0x004B, 0x10, 0, 0x20, true},
        {"lane 1: x 0x4C does not", 0x004C, 0x10, 0, 0x20, 1, 4, 0, 0x004C, 0x10, 0, 0x20, false},
        {"lane 3 (x 0x60): x 0x55 touches", 0x0055, 0x10, 0, 0x20, 3, 4, 0, 0x0055, 0x10, 0, 0x20, true},
        {"lane 3: x 0x54 does not", 0x0054, 0x10, 0, 0x20, 3, 4, 0, 0x0054, 0x10, 0, 0x20, false},
        {"no lane in the next unit, lane 2 in the units around it", 0x0050, 0x10, 0, 0x20, 0, 4, 2, 0x0050, 0x10, 0, 0x20,
         false},
        {"a script step keeps the lane off", 0x0050, 0x30, 1, 0x20, 2, 4, 0, 0x0050, 0x30, 1, 0x20, false},
        {"y 0x41 (high 0x02) held at 0x40, the script step ended, the lane touches", 0x0050, 0x0241, 1, 0x20, 2, 4, 0,
         0x0050, 0x0240, 0, 0x20, true},
        {"y 0x40 ends a script step too", 0x0050, 0x0040, 5, 0x20, 0, 4, 0, 0x0050, 0x0040, 0, 0x20},
        {"y 0x3F keeps it", 0x0050, 0x003F, 5, 0x20, 0, 4, 0, 0x0050, 0x003F, 5, 0x20},
        {"distance 0x00FF: the next unit is 0x100", 0x0050, 0x10, 0, 0x20, 2, 0x00FF, 0, 0x0050, 0x10, 0, 0x20, true},
    };
    constexpr u8 kHealthBefore = 5;
    for (const StepCase& s : cases) {
        SCOPED_TRACE(s.name);
        kit::RoutineCall call;
        call.entry = 0x413C;
        call.sp = guest::stack_top;
        call.spans = {"mode4_player_step", "mode4_player_step_after_move", "clamp_object_x"};
        call.max_interpreted_share = 0.5;  // the stand-ins, the return point 0x4156
        call.setup = [&s](gb_context* c) {
            mode4_machine(c);
            c->ime = 0;
            kit::set_ram16(c, guest::mode4_distance, s.distance);
            for (int k = -1; k <= 3; k++) kit::set_ram(c, static_cast<u16>(kLaneMap + s.distance + k), s.around);
            kit::set_ram(c, static_cast<u16>(kLaneMap + s.distance + 1), s.lane);
            kit::set_ram16(c, guest::object_x, s.x);
            kit::set_ram16(c, guest::object_y, s.y);
            kit::set_ram(c, guest::script_step, s.step);
            kit::set_ram(c, kEdgeCounter, s.edge);
            kit::set_ram(c, kFlipRequest, 0x55);
            kit::set_ram(c, kWork9, 0);
            kit::set_ram(c, kWork7, 0);
            kit::set_ram(c, kSelector, 0);
            kit::set_ram(c, guest::health, kHealthBefore);
            kit::set_ram(c, guest::damage_cooldown, 0);
            kit::set_ram(c, 0xC2FF, 0);  // damage_immunity_count
        };
        const kit::RoutineRun run = kit::run_checked(image_built(), call);
        const gb_context* c = run.translated.get();
        EXPECT_EQ(kit::ram16(c, guest::object_x), s.x_out);
        EXPECT_EQ(kit::ram16(c, guest::object_y), s.y_out);
        EXPECT_EQ(kit::ram(c, guest::script_step), s.step_out);
        EXPECT_EQ(kit::ram(c, kEdgeCounter), s.edge_out);
        EXPECT_EQ(kit::ram(c, guest::health), s.touch ? kHealthBefore - 1 : kHealthBefore) << "the contact";
        EXPECT_EQ(kit::ram(c, guest::damage_cooldown), s.touch ? 0x78 : 0);
        EXPECT_EQ(kit::ram(c, kWork9), 2);
        EXPECT_EQ(kit::ram(c, kWork7), 2);
        EXPECT_EQ(kit::ram(c, kFlipRequest), 0);
        EXPECT_EQ(player_steps(run.counted), 1u);
        EXPECT_EQ(kit::ram(c, kMoverCalls), 1);
        EXPECT_EQ(kit::ram(c, kMoverSelector), 4) << "the mover runs for behaviour 4";
        EXPECT_EQ(c->rom_bank, 2);
    }
}

// The row copier: C rows of 20 bytes into the first halves of 40-byte rows;
// the second halves and what lies after the last row stay as they were.
TEST_F(Bank02Mode4Frames, RowCopierFillsTheFirstHalfOfEachRow) {
    constexpr u16 kSource = 0xC200, kDest = 0xC300;
    constexpr u8 kMark = 0xEE;
    for (u8 rows : {1, 2, 3}) {
        SCOPED_TRACE(std::to_string(rows) + " rows");
        kit::RoutineCall call;
        call.entry = 0x40AA;
        call.sp = guest::stack_top;
        call.spans = {"copy_buffer_half_rows"};
        call.setup = [rows](gb_context* c) {
            kit::map_rom_bank(c, 2);
            for (u16 k = 0; k < 0x100; k++) kit::set_ram(c, static_cast<u16>(kSource + k), static_cast<u8>(0x10 + k));
            for (u16 k = 0; k < 0x100; k++) kit::set_ram(c, static_cast<u16>(kDest + k), kMark);
            c->de = kSource;
            c->hl = kDest;
            c->b = 0x14;
            c->c = rows;
        };
        const kit::RoutineRun run = kit::run_checked(image_built(), call);
        const gb_context* c = run.translated.get();
        int wrong = 0;
        for (u16 k = 0; k < 0x100; k++) {
            const int row = k / 40, col = k % 40;
            const u8 want = row < rows && col < 20 ? static_cast<u8>(0x10 + 20 * row + col) : kMark;
            wrong += kit::ram(c, static_cast<u16>(kDest + k)) != want;
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(c->de, kSource + 20 * rows);
        EXPECT_EQ(c->hl, kDest + 40 * rows);
        EXPECT_EQ(c->b, 0);
        EXPECT_EQ(c->c, 0);
        EXPECT_EQ(run.counted.interpreted, 0u);
    }
}

// The set-up entered directly (LCD off, interrupts off, as the scene loop
// calls it) with WRAM bank 1 or another bank selected. The graphics loader
// gives back the bank of entry, so the run's variables are written there
// (distance 4); the first view then selects bank 1, where the eight
// start-up frames count (subframe 8 from zero). Either way the set-up ends
// with WRAM bank 1 selected, shadow and register alike, and the display on.
TEST_F(Bank02Mode4Frames, SetUpStartsTheRunAndEndsWithWramBankOne) {
    for (u8 bank : {1, 3}) {
        SCOPED_TRACE("WRAM bank " + std::to_string(bank) + " on entry");
        kit::RoutineCall call;
        call.entry = 0x4000;
        call.sp = guest::stack_top;
        call.spans = {"setup_game_mode_4", "copy_buffer_half_rows", "level_frame_step", "build_mode4_view",
                      "lane_map_setup", "build_lane_map_b", "fill_lane_segment"};
        call.max_interpreted_share = 0.6;  // the fade-in's bank-6 step (a stand-in) in each of its 32 steps
        call.setup = [bank](gb_context* c) {
            mode4_machine(c);
            c->ime = 0;
            kit::set_ram(c, guest::game_mode, 0);
            kit::set_ram(c, guest::lcdc_shadow, 0x13);
            kit::bus_write(c, 0xFF40, 0x13);
            kit::set_ram(c, guest::lcd_enabled_flag, 0);
            kit::set_ram(c, 0xDED9, 1);  // difficulty_level, as the boot sets it
            for (int k = 0; k < 4; k++) kit::set_ram(c, static_cast<u16>(0xC2E6 + k), static_cast<u8>(0x5A + 0x11 * k));
            c->wram[bank * 0x1000 + (guest::mode4_distance - 0xD000)] = 0x77;
            kit::map_wram_bank(c, bank);
        };
        const kit::RoutineRun run = kit::run_checked(image_built(), call);
        const gb_context* c = run.translated.get();
        auto at = [c](int b, u16 a) { return c->wram[b * 0x1000 + (a - 0xD000)]; };
        EXPECT_EQ(kit::ram(c, guest::wram_bank_shadow), 1);
        EXPECT_EQ(c->wram_bank, 1);
        EXPECT_EQ(kit::ram(c, guest::game_mode), 4);
        EXPECT_EQ(at(bank, guest::mode4_distance), 4) << "written in the bank of entry";
        EXPECT_EQ(at(1, guest::mode4_subframe), 8) << "counted in bank 1";
        EXPECT_EQ(at(1, guest::mode4_anim_phase), 1);
        EXPECT_EQ(at(1, guest::mode4_anim_tick), 0);
        EXPECT_EQ(player_steps(run.counted), 8u);
        EXPECT_EQ(kit::bus_read(run.translated.get(), 0xFF40) & 0x80, 0x80) << "the display on";
        EXPECT_EQ(c->rom_bank, 2);
        std::printf("set-up, bank %d: %llu native, %llu interpreted\n", bank,
                    static_cast<unsigned long long>(run.counted.native_total),
                    static_cast<unsigned long long>(run.counted.interpreted));
    }
}

}  // namespace
