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

#include "support/home_bank_image.h"
#include "support/routine_harness.h"
#include "support/unpacker_stream.h"

using namespace home_bank;

namespace {

// Game mode 4's variables.
constexpr u16 kGameMode = 0xC2D7, kSceneListBank = 0xC4A7, kWarmupRoutine = 0xC4AE;
constexpr u16 kDistance = 0xDCD9, kSubframe = 0xDCD8, kTick = 0xDCF8, kPhase = 0xDCF7, kEndFlag = 0xDCEB;
constexpr u16 kDistanceEnd = 0xC2FB, kHazardActive = 0xDCEC, kHazardCountdown = 0xDCF0;
constexpr u16 kLaneMap = 0xD5C3, kBuffer = 0xC835, kEdgeCounter = 0xDCDF;
// The player, the frame and the scene.
constexpr u16 kPlayerX = 0xFFF6, kPlayerY = 0xFFF8, kObjectX = 0xFFCD, kObjectY = 0xFFCF, kScriptStep = 0xFFC8;
constexpr u16 kWork9 = 0xFFD9, kWork7 = 0xFFD7, kSelector = 0xFFF5, kFlipRequest = 0xDF8B;
constexpr u16 kFrameCounter = 0xFFDD, kOamPointer = 0xFFB0, kAnchor = 0xDE78, kCooldown = 0xDF77;
constexpr u16 kHealth = 0xDF86, kFailure = 0xDEE8, kRequest = 0xDF84, kScene = 0xFFE8;
constexpr u16 kCurrentBank = 0xFF8F, kWramShadow = 0xFFFA, kVramShadow = 0xFFFC, kLcdcShadow = 0xFF90;
constexpr u16 kStatVector = 0xC2D4;
// Marks of the stand-ins: mode 4's (0xDAD0-0xDAD3), the lives digits'
// (03:5687) and the actor's (the actor logic 03:67D6 that 0x34FF reaches).
constexpr u16 kBank1StepCalls = 0xDAD0, kMoverSelector = 0xDAD1, kMoverCalls = 0xDAD2, kBank2StepCalls = 0xDAD3,
              kDigitsCalls = 0xDAD6, kActorLogicCalls = 0xDAC1;
constexpr u16 kDifficulty = 0xDED9;
// Places in the scene loop: the set-up's inline far call and its return.
constexpr u16 kSetUpCall = 0x2586, kAfterSetUp = 0x258A;
constexpr u16 kStack = 0xC100;

constexpr u8 kLaneX[4] = {0xA5, 0x40, 0x50, 0x60};  // index 0 is never read
constexpr u16 kEnd = 0x000C;

// The pictures the mode's graphics loader (0x019C) unpacks: the view data
// (0x72C bytes from 0C:7548 to 0xCB05, through the fixed bank into WRAM bank
// 1) holds a tile byte per address, the bank-2 data (0x72C bytes from
// 0D:4000 to 0xD260 in WRAM bank 2) its complement, so that a byte shows
// where it was taken from.
u8 tile_fill(u16 a) { return static_cast<u8>((a & 0xFF) ^ (a >> 8)); }
u8 attr_fill(u16 a) { return static_cast<u8>(~tile_fill(a)); }
constexpr u16 kViewData = 0xCB05, kBank2Data = 0xD260, kDataSize = 0x72C;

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

u8 peek(const gb_context* c, u16 a) { return a >= 0xFF80 ? hram(c, a) : wram1(c, a); }
u16 peek16(const gb_context* c, u16 a) { return static_cast<u16>(peek(c, a) | peek(c, static_cast<u16>(a + 1)) << 8); }
void poke(gb_context* c, u16 a, u8 v) {
    if (a >= 0xFF80) c->hram[a - 0xFF80] = v;
    else if (a >= 0xD000) c->wram[0x1000 + (a - 0xD000)] = v;
    else c->wram[a - 0xC000] = v;
}
void poke16(gb_context* c, u16 a, u16 v) {
    poke(c, a, static_cast<u8>(v & 0xFF));
    poke(c, static_cast<u16>(a + 1), static_cast<u8>(v >> 8));
}
u8 vram(const gb_context* c, int bank, u16 a) { return c->vram[bank * 0x2000 + (a - 0x8000)]; }

class Bank02Mode4Frames : public ::testing::Test {
protected:
    void SetUp() override {
        if (image_built().bytes.empty()) GTEST_SKIP() << "dorvex-translate not built; the test image needs it";
        if (region_index("setup_game_mode_4") < 0 || region_index("level_frame_step") < 0)
            GTEST_SKIP() << "generated/ holds no game mode 4 set-up or frame";
        ASSERT_TRUE(image_built().ok()) << image_built().report();
        ASSERT_TRUE(image_built().dropped.empty()) << image_built().report();
    }
    void TearDown() override {
        g_joypad_dpad = 0xFF;
        g_joypad_buttons = 0xFF;
    }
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
    g_joypad_buttons = static_cast<u8>(~(DV_BUTTON_START >> 4));  // past the title
    auto t = machine(image_built().bytes, true), i = machine(image_built().bytes, false);
    ASSERT_TRUE(t && i);
    Lockstep run(t.get(), i.get(), 0x16);
    std::string d = run.until_pc(kSetUpCall, 1000000);
    ASSERT_EQ(d, "");
    ASSERT_EQ(hram(t.get(), kScene), 0x16);
    for (gb_context* c : {t.get(), i.get()}) {
        poke(c, kEndFlag, 1);
        poke(c, kSubframe, 5);
        poke(c, kTick, 3);
        poke(c, kPhase, 2);
        poke16(c, kDistance, 0x1234);
        poke(c, kHazardActive, 1);
        poke16(c, kHazardCountdown, 0x5678);
        poke(c, kSceneListBank, 0x33);
        poke16(c, kPlayerX, 0x0123);
        poke16(c, kPlayerY, 0x0456);
        for (u16 a : {kBank1StepCalls, kMoverSelector, kMoverCalls, kBank2StepCalls, kDigitsCalls, kActorLogicCalls})
            poke(c, a, 0);
    }
    const u8 frames_before = hram(t.get(), kFrameCounter);
    const kit::CountMark from = kit::mark(t.get());

    // The set-up.
    d = run.until_pc(kAfterSetUp, 3000000);
    ASSERT_EQ(d, "");
    const gb_context* m = t.get();
    EXPECT_EQ(peek(m, kGameMode), 4);
    EXPECT_EQ(peek16(m, kDistance), 4) << "eight frames do not finish a distance unit";
    EXPECT_EQ(peek(m, kSubframe), 8);
    EXPECT_EQ(peek(m, kTick), 0);
    EXPECT_EQ(peek(m, kPhase), 1);
    EXPECT_EQ(peek(m, kEndFlag), 0);
    EXPECT_EQ(peek(m, kHazardActive), 0);
    EXPECT_EQ(peek16(m, kHazardCountdown), 0);
    EXPECT_EQ(peek16(m, kDistanceEnd), kEnd);
    EXPECT_EQ(hram(m, kWramShadow), 1);
    EXPECT_EQ(m->wram_bank, 1);
    EXPECT_EQ(peek16(m, kPlayerX), 0x0050);
    EXPECT_EQ(peek16(m, kPlayerY), 0x0040);
    EXPECT_EQ(peek16(m, kWarmupRoutine), 0x40BE);
    EXPECT_EQ(peek(m, kWarmupRoutine + 2), 2);
    EXPECT_EQ(peek(m, kSceneListBank), 0);
    EXPECT_EQ(static_cast<u8>(hram(m, kFrameCounter) - frames_before), 8) << "the eight start-up frames";
    EXPECT_EQ(peek(m, kBank1StepCalls), 1) << "01:4557 once";
    EXPECT_EQ(peek(m, kBank2StepCalls), 8) << "a player step in every start-up frame";
    EXPECT_EQ(peek(m, kMoverCalls), 8);
    EXPECT_EQ(peek(m, kMoverSelector), 4);
    EXPECT_EQ(peek(m, kActorLogicCalls), 8);
    EXPECT_EQ(peek(m, kDigitsCalls), 10) << "the HUD load's (in the graphics loader), the set-up's, each frame's";
    // Rows 0-1 of the view buffer: tiles from 0xCB05 (fixed bank),
    // attributes from 0xD260 in WRAM bank 2 (not bank 1's bytes there).
    int wrong = 0;
    for (int row = 0; row < 2; row++)
        for (int k = 0; k < 20; k++) {
            wrong += peek(m, static_cast<u16>(kBuffer + 40 * row + k)) != tile_fill(static_cast<u16>(0xCB05 + 20 * row + k));
            wrong += peek(m, static_cast<u16>(kBuffer + 40 * row + 20 + k)) != attr_fill(static_cast<u16>(0xD260 + 20 * row + k));
        }
    EXPECT_EQ(wrong, 0) << "rows 0-1 bytes not from their sources";
    // The track: nine clear units, then the first obstacle.
    for (u16 k = 0; k < 9; k++) EXPECT_EQ(peek(m, static_cast<u16>(kLaneMap + k)), 0) << "unit " << k;
    const u8 lane = peek(m, kLaneMap + 9), next = peek(m, kLaneMap + 10);
    ASSERT_TRUE(lane >= 1 && lane <= 3) << "unit 9 holds " << int(lane);
    ASSERT_TRUE(next == 0 || next == lane);

    // The player 11 to the inside of that lane's x, y 0x41, a script step.
    const u8 x = lane == 3 ? kLaneX[lane] - 0x0B : kLaneX[lane] + 0x0B;
    constexpr u8 kHealthAtStart = 0x40;
    for (gb_context* c : {t.get(), i.get()}) {
        poke16(c, kObjectX, x);
        poke16(c, kObjectY, 0x0041);
        poke(c, kScriptStep, 1);
        poke(c, kHealth, kHealthAtStart);
        poke(c, kCooldown, 0);
    }
    const u8 frames_at_start = hram(m, kFrameCounter);
    const kit::CountMark frames_from = kit::mark(m);
    d = run.until([](const gb_context* c) { return peek(c, kRequest) != 0xFF; }, 6000000);
    ASSERT_EQ(d, "");
    // Distance 4, subframe 8 after the set-up: the distance meets 0x0C in
    // the 120th frame, which raises the end flag and requests scene 0x17
    // without a player step.
    EXPECT_EQ(peek(m, kRequest), 0x17);
    EXPECT_EQ(peek(m, kEndFlag), 1);
    EXPECT_EQ(peek16(m, kDistance), kEnd);
    EXPECT_EQ(static_cast<u8>(hram(m, kFrameCounter) - frames_at_start), 120);
    EXPECT_EQ(peek(m, kBank2StepCalls), 8 + 119) << "no player step in the ending frame";
    EXPECT_EQ(peek(m, kMoverCalls), 8 + 119);
    EXPECT_EQ(peek(m, kActorLogicCalls), 8 + 119);
    EXPECT_EQ(peek(m, kHazardActive), 0) << "no hazard before distance 0xFF";
    EXPECT_EQ(peek(m, kDigitsCalls), 10 + 119) << "the ending frame requests the scene instead";
    EXPECT_EQ(hram(m, kObjectY), 0x40);
    EXPECT_EQ(hram(m, kScriptStep), 0);
    EXPECT_EQ(peek16(m, kObjectX), x) << "inside the clamp: left alone";
    // Unit 9 is the next unit in the 16 frames at distance 8, the first of
    // them the 56th after the set-up: the contact takes one point and starts
    // the cool-down of 0x78 frames, which the same frame's count-down and
    // the 63 frames up to the ending one take down to 0x38; the touches
    // after it (unit 10 as well when the obstacle is doubled) find the
    // cool-down running.
    EXPECT_EQ(peek(m, kHealth), kHealthAtStart - 1);
    EXPECT_EQ(peek(m, kCooldown), 0x78 - 1 - 63);
    EXPECT_EQ(hram(m, kWramShadow), 1);
    EXPECT_EQ(m->wram_bank, 1);

    // The share: the set-up's interpreted instructions are mostly the
    // stand-ins' (the fade-in's bank-6 step, 32 times); in the frames, the
    // return points left to the interpreter and the stand-ins.
    const kit::Counted counted = kit::since(from, m), frames = kit::since(frames_from, m);
    for (const char* span : {"setup_game_mode_4", "copy_buffer_half_rows", "level_frame_step", "mode4_player_step",
                             "mode4_player_step_after_move", "clamp_object_x", "step_mode4_counters",
                             "build_mode4_view", "upload_bg_map_rows", "lane_map_setup", "fill_lane_segment"})
        EXPECT_GT(counted.native_in(span), 0u) << span;
    std::printf("[ share    ] set-up and %d frames (obstacle in lane %d%s): %llu steps, %llu native, %llu "
                "interpreted (%.2f %%); the 120 frames alone: %llu native, %llu interpreted (%.2f %%)\n",
                static_cast<u8>(hram(m, kFrameCounter) - frames_before), lane, next == lane ? ", doubled" : "",
                static_cast<unsigned long long>(run.steps), static_cast<unsigned long long>(counted.native_total),
                static_cast<unsigned long long>(counted.interpreted), 100.0 * counted.interpreted_share(),
                static_cast<unsigned long long>(frames.native_total), static_cast<unsigned long long>(frames.interpreted),
                100.0 * frames.interpreted_share());
    EXPECT_LT(frames.interpreted_share(), 0.01);
    EXPECT_LT(counted.interpreted_share(), 0.15);
}

// ------------------------------------------------------ routines one by one

// A machine in game mode 4 as the scene loop runs it: ROM bank 2, WRAM bank
// 1, the LCD on (lcdc_shadow too, which the vertical blank writes back), the
// vertical-blank interrupt on with the sprite DMA routine in high RAM, the
// LCD STAT vector a RETI, scene 0x16.
void mode4_machine(gb_context* c) {
    static const u8 kDma[10] = {0x3E, 0xC0, 0xE0, 0x46, 0x3E, 0x28, 0x3D, 0x20, 0xFD, 0xC9};
    for (int k = 0; k < 10; k++) c->hram[k] = kDma[k];
    poke(c, kStatVector, 0xD9);
    poke(c, kGameMode, 4);
    poke(c, kScene, 0x16);
    poke(c, kCurrentBank, 2);
    gb_write8(c, 0x2000, 2);
    poke(c, kWramShadow, 1);
    gb_write8(c, 0xFF70, 1);
    poke(c, kVramShadow, 0);
    gb_write8(c, 0xFF4F, 0);
    poke(c, kLcdcShadow, 0x93);
    gb_write8(c, 0xFF40, 0x93);
    poke(c, 0xFF8D, 1);  // lcd_enabled_flag
    gb_write8(c, 0xFFFF, 0x01);
    c->io[0x0F] = 0;
    c->ime = 1;
    for (u16 a : {kBank1StepCalls, kMoverSelector, kMoverCalls, kBank2StepCalls, kDigitsCalls, kActorLogicCalls})
        poke(c, a, 0);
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
        call.sp = kStack;
        call.spans = {"level_frame_step", "step_mode4_counters"};
        if (f.body)
            for (const char* s : {"build_mode4_view", "upload_bg_map_rows", "mode4_player_step", "clamp_object_x"})
                call.spans.push_back(s);
        call.max_interpreted_share = 0.35;  // the stand-ins, the vertical blank's callees outside the listings
        call.max_frames = 10;
        call.setup = [&f](gb_context* c) {
            mode4_machine(c);
            poke(c, kDifficulty, 0);
            poke(c, kHazardActive, 0);
            poke16(c, kDistance, f.distance);
            poke(c, kSubframe, f.subframe);
            poke(c, kTick, 2);
            poke(c, kPhase, 0);
            poke16(c, kDistanceEnd, kEnd);
            poke(c, kEndFlag, f.end_flag);
            poke(c, kHealth, f.health);
            poke(c, kFailure, 0);
            poke(c, kRequest, 0xFF);
            poke(c, kFrameCounter, 0x41);
            poke16(c, kPlayerX, 0x0055);
            poke16(c, kPlayerY, 0x0033);
            poke16(c, kAnchor, 0);
            poke(c, kCooldown, 5);
            poke16(c, kHazardCountdown, 5);
            poke16(c, kOamPointer, 0xC0A0);
            poke16(c, kObjectX, 0x0050);
            for (u16 a = kBuffer + 80; a < kBuffer + 640; a++) poke(c, a, kBufferMark);
            for (int bank = 0; bank < 2; bank++)
                for (u16 a = 0x9800; a < 0x9A00; a++) c->vram[bank * 0x2000 + (a - 0x8000)] = kMapMark;
        };
        const kit::RoutineRun run = kit::run_routine(image_built(), call);
        EXPECT_TRUE(kit::matches_interpreter(run, call));
        ASSERT_TRUE(run.returned) << run.difference;
        const gb_context* c = run.translated.get();
        EXPECT_EQ(hram(c, kFrameCounter), 0x42);
        EXPECT_EQ(peek16(c, kDistance), f.distance_out);
        EXPECT_EQ(peek(c, kSubframe), f.subframe_out);
        EXPECT_EQ(peek(c, kTick), 3);
        EXPECT_EQ(peek(c, kEndFlag), f.end_flag_out);
        EXPECT_EQ(peek(c, kRequest), f.request);
        EXPECT_EQ(peek(c, kFailure), f.failure);
        EXPECT_EQ(peek(c, kDigitsCalls), f.digits);
        EXPECT_EQ(peek(c, kHealth), f.health);
        int view = 0, map = 0;
        for (u16 a = kBuffer + 80; a < kBuffer + 640; a++) view += peek(c, a) != kBufferMark;
        for (int bank = 0; bank < 2; bank++)
            for (u16 a = 0x9800; a < 0x9A00; a++) map += vram(c, bank, a) != kMapMark;
        const u8 n = f.body ? 1 : 0;
        EXPECT_EQ(view > 0, f.body) << view << " buffer bytes of rows 2-15 written";
        EXPECT_EQ(map > 0, f.body) << map << " map bytes written";
        EXPECT_EQ(peek16(c, kHazardCountdown), f.body ? 4 : 5) << "the hazard's count-down";
        EXPECT_EQ(peek(c, kBank2StepCalls), n) << "the player step";
        EXPECT_EQ(peek(c, kMoverCalls), n);
        EXPECT_EQ(peek(c, kActorLogicCalls), n) << "the far call of 0x34FF";
        EXPECT_EQ(run.counted.native_in("actor_metasprite_writer") > 0, f.body) << "the actor's sprites, natively";
        EXPECT_EQ(peek16(c, kOamPointer), f.body ? 0xC000 : 0xC0A0);
        EXPECT_EQ(peek(c, kAnchor + 1), f.body ? 0x55 : 0) << "player x low";
        EXPECT_EQ(peek(c, kAnchor), f.body ? 0x33 : 0) << "player y low";
        EXPECT_EQ(peek(c, kCooldown), f.body ? 4 : 5);
        EXPECT_EQ(c->rom_bank, 2);
        EXPECT_EQ(hram(c, kCurrentBank), 2);
        EXPECT_EQ(hram(c, kWramShadow), 1);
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
        call.sp = kStack;
        call.spans = {"mode4_player_step", "mode4_player_step_after_move", "clamp_object_x"};
        call.max_interpreted_share = 0.5;  // the stand-ins, the return point 0x4156
        call.setup = [&s](gb_context* c) {
            mode4_machine(c);
            c->ime = 0;
            poke16(c, kDistance, s.distance);
            for (int k = -1; k <= 3; k++) poke(c, static_cast<u16>(kLaneMap + s.distance + k), s.around);
            poke(c, static_cast<u16>(kLaneMap + s.distance + 1), s.lane);
            poke16(c, kObjectX, s.x);
            poke16(c, kObjectY, s.y);
            poke(c, kScriptStep, s.step);
            poke(c, kEdgeCounter, s.edge);
            poke(c, kFlipRequest, 0x55);
            poke(c, kWork9, 0);
            poke(c, kWork7, 0);
            poke(c, kSelector, 0);
            poke(c, kHealth, kHealthBefore);
            poke(c, kCooldown, 0);
            poke(c, 0xC2FF, 0);  // damage_immunity_count
        };
        const kit::RoutineRun run = kit::run_routine(image_built(), call);
        EXPECT_TRUE(kit::matches_interpreter(run, call));
        ASSERT_TRUE(run.returned) << run.difference;
        const gb_context* c = run.translated.get();
        EXPECT_EQ(peek16(c, kObjectX), s.x_out);
        EXPECT_EQ(peek16(c, kObjectY), s.y_out);
        EXPECT_EQ(hram(c, kScriptStep), s.step_out);
        EXPECT_EQ(peek(c, kEdgeCounter), s.edge_out);
        EXPECT_EQ(peek(c, kHealth), s.touch ? kHealthBefore - 1 : kHealthBefore) << "the contact";
        EXPECT_EQ(peek(c, kCooldown), s.touch ? 0x78 : 0);
        EXPECT_EQ(hram(c, kWork9), 2);
        EXPECT_EQ(hram(c, kWork7), 2);
        EXPECT_EQ(peek(c, kFlipRequest), 0);
        EXPECT_EQ(peek(c, kBank2StepCalls), 1);
        EXPECT_EQ(peek(c, kMoverCalls), 1);
        EXPECT_EQ(peek(c, kMoverSelector), 4) << "the mover runs for behaviour 4";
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
        call.sp = kStack;
        call.spans = {"copy_buffer_half_rows"};
        call.setup = [rows](gb_context* c) {
            poke(c, kCurrentBank, 2);
            gb_write8(c, 0x2000, 2);
            for (u16 k = 0; k < 0x100; k++) poke(c, static_cast<u16>(kSource + k), static_cast<u8>(0x10 + k));
            for (u16 k = 0; k < 0x100; k++) poke(c, static_cast<u16>(kDest + k), kMark);
            c->de = kSource;
            c->hl = kDest;
            c->b = 0x14;
            c->c = rows;
        };
        const kit::RoutineRun run = kit::run_routine(image_built(), call);
        EXPECT_TRUE(kit::matches_interpreter(run, call));
        ASSERT_TRUE(run.returned) << run.difference;
        const gb_context* c = run.translated.get();
        int wrong = 0;
        for (u16 k = 0; k < 0x100; k++) {
            const int row = k / 40, col = k % 40;
            const u8 want = row < rows && col < 20 ? static_cast<u8>(0x10 + 20 * row + col) : kMark;
            wrong += peek(c, static_cast<u16>(kDest + k)) != want;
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
        call.sp = kStack;
        call.spans = {"setup_game_mode_4", "copy_buffer_half_rows", "level_frame_step", "build_mode4_view",
                      "lane_map_setup", "build_lane_map_b", "fill_lane_segment"};
        call.max_interpreted_share = 0.6;  // the fade-in's bank-6 step (a stand-in) in each of its 32 steps
        call.setup = [bank](gb_context* c) {
            mode4_machine(c);
            c->ime = 0;
            poke(c, kGameMode, 0);
            poke(c, kLcdcShadow, 0x13);
            gb_write8(c, 0xFF40, 0x13);
            poke(c, 0xFF8D, 0);
            poke(c, 0xDED9, 1);  // difficulty_level, as the boot sets it
            for (int k = 0; k < 4; k++) poke(c, static_cast<u16>(0xC2E6 + k), static_cast<u8>(0x5A + 0x11 * k));
            c->wram[bank * 0x1000 + (kDistance - 0xD000)] = 0x77;
            poke(c, kWramShadow, bank);
            gb_write8(c, 0xFF70, bank);
        };
        const kit::RoutineRun run = kit::run_routine(image_built(), call);
        EXPECT_TRUE(kit::matches_interpreter(run, call));
        ASSERT_TRUE(run.returned) << run.difference;
        const gb_context* c = run.translated.get();
        auto at = [c](int b, u16 a) { return c->wram[b * 0x1000 + (a - 0xD000)]; };
        EXPECT_EQ(hram(c, kWramShadow), 1);
        EXPECT_EQ(c->wram_bank, 1);
        EXPECT_EQ(peek(c, kGameMode), 4);
        EXPECT_EQ(at(bank, kDistance), 4) << "written in the bank of entry";
        EXPECT_EQ(at(1, kSubframe), 8) << "counted in bank 1";
        EXPECT_EQ(at(1, kPhase), 1);
        EXPECT_EQ(at(1, kTick), 0);
        EXPECT_EQ(peek(c, kBank2StepCalls), 8);
        EXPECT_EQ(gb_read8(run.translated.get(), 0xFF40) & 0x80, 0x80) << "the display on";
        EXPECT_EQ(c->rom_bank, 2);
        std::printf("set-up, bank %d: %llu native, %llu interpreted\n", bank,
                    static_cast<unsigned long long>(run.counted.native_total),
                    static_cast<unsigned long long>(run.counted.interpreted));
    }
}

}  // namespace
