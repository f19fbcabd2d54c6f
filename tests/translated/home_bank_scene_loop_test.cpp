// The scene loop, the level set-up and the lives routines on the synthetic
// cartridge: the loop's passes over the test levels (the real scene set-up,
// start-up frames and level frame routine, stand-ins for the banked
// routines, which leave marks in WRAM 0xDAE0-0xDAEF), a level start through
// the host API, scene changes, lost lives, game over and a timer run-out
// driven by the state the loop reads between passes, and the loop in
// lockstep with the interpreter through its entry, a level's set-up, a scene
// change and a lost life. The routines are compared with the interpreter at
// their return through the routine harness.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "host_api.h"
#include "support/door_rows.h"
#include "support/course_image.h"
#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/native_count.h"
#include "support/puzzle_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/sound_writes.h"
#include "support/translated_test.h"
#include "support/unpacker_stream.h"
#include "support/start_up_presses.h"

using namespace home_bank;
using translated_harness::difference;

namespace {

const u16 kIntroPrevious = kit::guest_addr("scene_intro_previous");
const u16 kSceneAtEntry = kit::guest_addr("scene_at_loop_entry");
const u16 kBootFirstPass = kit::guest_addr("boot_first_pass");
const u16 kHealthMax = kit::guest_addr("health_max");
const u16 kCheat = kit::guest_addr("cheat_level");
const u16 kFailureMessage = kit::guest_addr("failure_message_flag");
const u16 kLifeLostRestart = kit::guest_addr("life_lost_restart");
const u16 kPerScene = kit::guest_addr("per_scene_routine");
const u16 kStartup = kit::guest_addr("start_up_routine");
const u16 kPatternsEnd = kit::guest_addr("sprite_patterns_end");
const u16 kWorkArea = kit::guest_addr("mode_work_block");
const u16 kObjectTypeListPointer = kit::guest_addr("object_type_list_pointer");
constexpr u16 kWorkAreaSize = 0x2C;
// Marks of the stand-ins (fixtures/home_bank_scene_stand_ins.sm83); the
// cut-scene's offset as the real cut-scene player keeps it. The real sound
// driver plays the level's music, song 0F:4DDF, whose image data counts its
// starts (sound_data::kSongStarts).
const u16 kCutSceneSelector = kit::guest_addr("cut_scene_selector");
constexpr u16 kInitSaw = 0xDAE0, kPasswordDisplays = 0xDAE5, kEntries = 0xDAEA;
// The picture screen (03:7E86) that the message and game-over screens show
// and wait in, the real one: its instructions before and after the wait
// (13 a show) and 5 a frame of the wait.
constexpr const char* kPictureScreen = "init_screen_sprites";
// Shows of the picture screen since `from` (fewer than five): 13n + 5 x the
// frames waited, so the count modulo 5 gives n (13n = 3n modulo 5).
int picture_shows(const kit::CountMark& from) {
    const uint64_t count = native_since(from, kPictureScreen);
    for (int n = 0; n < 5; n++)
        if ((13 * n) % 5 == static_cast<int>(count % 5) && count >= 18u * static_cast<uint64_t>(n)) return n;
    return -1;
}
// Level frames: the level frame routine counts them in frame_counter.
constexpr u16 kSongStarts = sound_data::kSongStarts;
// Places in the loop.
// The cut-scene player's entry: the driver call pending there is the one
// the scene change asked for before the cut-scene.
constexpr u16 kCutScenePlayer = 0x3C5F;
constexpr u16 kLoopEntry = 0x24D2, kPass = 0x25C2, kChangeTest = 0x25DC, kFailureTest = 0x25E3;
constexpr u16 kStartupFrames = 0x18F2, kFadeInWithFrames = 0x1481, kAfterSetUp = 0x25B3;
const char* const kOwnSpans[] = {"scene_loop", "level_setup", "leave_scene", "life_lost"};

// Starts of the level's music since the count was last cleared.
size_t music_starts(const gb_context* ctx) { return kit::ram(ctx, kSongStarts); }

// The driver call pending (routine, argument) when the machine, stepped on
// from a scene change request, enters the cut-scene player.
struct PendingCall {
    bool reached = false;
    u16 routine = 0;
    u8 argument = 0xEE;
};
PendingCall pending_at_cut_scene(gb_context* ctx) {
    PendingCall p;
    p.reached = run_to(ctx, kCutScenePlayer, 4000000);
    p.routine = kit::ram16(ctx, guest::sound_call_address);
    p.argument = kit::ram(ctx, guest::sound_call_request);
    return p;
}

// The test image with scene intro bytes changed (scene, byte).
std::vector<u8> with_intros(const std::vector<std::pair<int, u8>>& intros) {
    std::vector<u8> img = image();
    for (auto [scene, byte] : intros) img[intro_byte_offset(scene)] = byte;
    return img;
}

// The test image with game mode 4's data: its tiles (a packed stream; the
// plain view data stays zero), an empty object type list, the lane map's
// records (a run of 0x171 distance units without doubled obstacles, built
// by 02:46C6, for every difficulty), no hazard before distance 0xFFFF, and
// the targets of the player's and the hazard's inline far calls at 02:4152
// and 02:454D (the mover stand-in 01:7B10).
std::vector<u8> with_mode4_data() {
    std::vector<u8> img = image();
    unpacker_stream::Stream tiles(unpacker_stream::Signature::Rnx);
    tiles.literal(0x00);
    tiles.match(0x3F, 1);
    tiles.end(false);
    std::copy(tiles.bytes.begin(), tiles.bytes.end(), img.begin() + 0x0B * 0x4000 + (0x5B28 - 0x4000));
    const size_t records = 2u * 0x4000u + (0x46B7u - 0x4000u);
    for (size_t d = 0; d < 3; d++) {
        const u8 record[5] = {0x71, 0x01, 0x00, 0xC6, 0x46};
        for (size_t k = 0; k < 5; k++) img[records + 5 * d + k] = record[k];
    }
    img[0x020C] = 0xFF;
    const size_t starts = 2u * 0x4000u + (0x45B4u - 0x4000u);
    for (size_t k = 0; k < 6; k++) img[starts + k] = 0xFF;
    for (u16 site : {0x4153, 0x454E}) {
        const size_t operands = 2u * 0x4000u + (site - 0x4000u);
        img[operands] = 0x10;
        img[operands + 1] = 0x7B;
        img[operands + 2] = 0x01;
    }
    return img;
}

class HomeBankSceneLoop : public kit::TranslatedTest {
protected:
    HomeBankSceneLoop() : TranslatedTest(built(), {"scene_loop"}) {}
    void TearDown() override {
        dv_close();
        TranslatedTest::TearDown();
    }
    // A level started through the host API on `img`.
    static void start(const std::vector<u8>& img, u8 scene) {
        ASSERT_EQ(dv_load(img.data(), img.size()), 1);
        ASSERT_EQ(dv_start_level(scene), 1);
    }
    // Ticks with the kit's presses for the screens that wait (the message
    // and game-over screens, a new game's title) and none in a level, where a
    // new Start press pauses the game; or with `buttons` throughout.
    static void ticks(int n) {
        std::vector<u8> frame(DV_FRAME_CAPACITY);
        for (int k = 0; k < n; k++) {
            const u8 buttons = kit::screen_buttons(dv_current(), dv_current()->frame_count);
            ASSERT_GT(dv_tick(buttons, frame.data(), frame.size()), 0u);
        }
    }
    static void ticks(int n, u8 buttons) {
        std::vector<u8> frame(DV_FRAME_CAPACITY);
        for (int k = 0; k < n; k++) ASSERT_GT(dv_tick(buttons, frame.data(), frame.size()), 0u);
    }
    // Between passes, sets what the loop reads, then ticks until the loop
    // has entered the next scene and runs its passes again (one more level
    // set-up, its 40 frames done).
    static void act_and_settle(const std::function<void(gb_context*)>& set) {
        gb_context* ctx = dv_current();
        const u8 entries = kit::ram(ctx, kEntries);
        set(ctx);
        for (int k = 0; k < 200 && kit::ram(dv_current(), kEntries) == entries; k++) ticks(1);
        ASSERT_NE(kit::ram(dv_current(), kEntries), entries) << "no new scene entered";
        ticks(45);
        EXPECT_EQ(kit::ram(dv_current(), kEntries), static_cast<u8>(entries + 1)) << "one scene entry";
        EXPECT_EQ(kit::ram(dv_current(), guest::frame_ready_flag), 1) << "level frames run";
    }
};

// dv_start_level(1) through the real loop: no password display and no
// cut-scene, the level set-up with every record free and every spawn slot
// clear when the init routine runs, the level frame routine stored for the
// passes and the start-up frames, the display on, one level frame per tick,
// the level's music requested, all of it with the loop and the set-up run
// natively.
TEST_F(HomeBankSceneLoop, LevelStartRunsTheRealLoopIntoTheLevel) {
    ASSERT_EQ(dv_load(image().data(), image().size()), 1);
    const kit::CountMark from = kit::mark(dv_current());
    ASSERT_EQ(dv_start_level(1), 1);
    const gb_context* ctx = dv_current();
    EXPECT_GT(native_since(from, "scene_loop"), 0u);
    EXPECT_GT(native_since(from, "level_setup"), 0u);
    for (const char* name : {"scene_setup", "level_start_up_frames", "level_frame"})
        EXPECT_GT(native_since(from, name), 0u) << name << ": the real routine on the way into the level";
    EXPECT_EQ(kit::ram(ctx, guest::scene_number), 1);
    EXPECT_EQ(kit::ram(ctx, kSceneAtEntry), 1);
    EXPECT_EQ(kit::ram(ctx, kBootFirstPass), 0);
    EXPECT_EQ(kit::ram(ctx, guest::game_mode), 1);
    EXPECT_EQ(kit::ram(ctx, kPerScene), 0x61);
    EXPECT_EQ(kit::ram(ctx, kPerScene + 1), 0x26);
    EXPECT_EQ(kit::ram(ctx, kPerScene + 2), 0x01);
    EXPECT_EQ(kit::ram(ctx, kStartup), 0x61);
    EXPECT_EQ(kit::ram(ctx, kStartup + 1), 0x26);
    EXPECT_EQ(kit::ram(ctx, kStartup + 2), 0x01);
    EXPECT_EQ(kit::ram(ctx, kInitSaw), 1) << "records 0xFD and spawn slots 0 when the init routine ran";
    EXPECT_EQ(kit::ram16(ctx, kPatternsEnd), 0x8010);
    EXPECT_EQ(kit::ram(ctx, kPatternsEnd + 2), 0x01);
    EXPECT_EQ(kit::ram(ctx, kEntries), 1);
    EXPECT_EQ(kit::ram(ctx, kPasswordDisplays), 0);
    EXPECT_EQ(native_since(from, "cut_scene_player"), 0u) << "no cut-scene";
    EXPECT_EQ(kit::ram16(ctx, guest::last_sound_call), kLevelMusic) << "the level's music, requested by the scene set-up";
    EXPECT_NE(ctx->io[0x40] & 0x80, 0) << "LCD on";
    EXPECT_EQ(ctx->ime, 1);
    EXPECT_EQ(ctx->io[0x80], 0x03) << "IE";
    // Between two frames the level runs with ROM bank 1 (at the tick's end
    // the main line may be inside a far call of the level frame).
    ASSERT_TRUE(run_to_frame_wait(dv_current()));
    EXPECT_EQ(kit::ram(ctx, guest::current_rom_bank), 1);
    // One pass per tick, each one level frame (frame_counter + 1).
    const u8 frames = kit::ram(ctx, guest::frame_counter);
    kit::set_ram(dv_current(), kSongStarts, 0);
    const kit::CountMark passes = kit::mark(dv_current());
    ticks(20, 0);
    ctx = dv_current();
    EXPECT_EQ(static_cast<u8>(kit::ram(ctx, guest::frame_counter) - frames), 20);
    EXPECT_GT(native_since(passes, "level_frame"), 0u) << "the passes run the real level frame routine";
    EXPECT_EQ(native_since(passes, "scene_loop"), 20u * 22u) << "twenty passes of 22 instructions";
    EXPECT_EQ(music_starts(ctx), 0u) << "the music is not requested again";
    EXPECT_EQ(kit::ram(ctx, guest::scene_number), 1);
}

// From the cartridge entry with scene 1 requested, the two machines in
// lockstep: the loop's entry with interrupts off until the start-up frames,
// the level set-up (the music requested once, made at the first frame with
// A = 0), three passes, an ordinary change to scene 2 set between passes,
// and a life lost in scene 2 (restart at scene 0). The loop's and the
// set-up's instructions run natively.
TEST_F(HomeBankSceneLoop, EntrySetUpChangeAndLostLifeMatchTheInterpreter) {
    g_joypad_dpad = 0xFF;
    auto t = machine(image(), true), i = machine(image(), false);
    ASSERT_TRUE(t && i);
    Lockstep run(t.get(), i.get(), 1);
    // Past the boot screen, the text-variant choice and the title: the kit's
    // start-up presses by the translated machine's clock, then Start held.
    std::string d;
    for (u64 k = 0; k < kit::kStartUpSteps && d.empty() && !(t->pc == kLoopEntry && !t->halted); ++k) {
        g_joypad_buttons = kit::start_up_line(t.get());
        d = run.step();
    }
    g_joypad_buttons = kit::start_held_line();
    ASSERT_TRUE(d.empty()) << d;
    ASSERT_EQ(t->pc, kLoopEntry);
    for (gb_context* ctx : {t.get(), i.get()}) kit::set_ram(ctx, kSongStarts, 0);
    const kit::CountMark from = kit::mark(t.get());
    // The start-up screens count frame_counter on too: the set-up's frames
    // are counted from here.
    const u8 frames_at_entry = kit::ram(t.get(), guest::frame_counter);

    // Entry and set-up: interrupts off from the loop's DI until the start-up
    // frames. The driver's calls are noted as its slots are entered.
    bool reached_startup = false, interrupts_on_early = false, in_fade = false;
    int music_in_fade = 0;
    kit::DriverCalls calls;
    u16 from_pc = t->pc;
    u8 from_bank = static_cast<u8>(t->rom_bank);
    auto watch = [&](const gb_context* c) {
        if (kit::enters_driver_slot(from_pc, from_bank, c) && !in_fade) calls.push_back({static_cast<u8>(c->pc & 0xFF), c->a, c->b, c->c});
        from_pc = c->pc;
        from_bank = static_cast<u8>(c->rom_bank);
        if (c->pc == kStartupFrames) reached_startup = true;
        if (c->pc != kLoopEntry && !reached_startup && (c->ime || c->ei_pending)) interrupts_on_early = true;
        if (in_fade && c->pc == 0x406B && c->rom_bank == 0x0F && !c->halted) ++music_in_fade;
    };
    d = run.until(
        [&](const gb_context* c) {
            watch(c);
            return c->pc == kFadeInWithFrames;
        },
        3000000);
    ASSERT_TRUE(d.empty()) << d;
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].slot, 0x6B) << "the level's music at the first frame";
    EXPECT_EQ(calls[0].a, 0);
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const kit::DriverCall& k) { return k.slot == 0x6B; }), 1) << "and once";
    EXPECT_EQ(music_starts(t.get()), 1u) << "the song started";
    in_fade = true;
    d = run.until(
        [&](const gb_context* c) {
            watch(c);
            return c->pc == kAfterSetUp;
        },
        3000000);
    ASSERT_TRUE(d.empty()) << d;
    EXPECT_TRUE(reached_startup);
    EXPECT_FALSE(interrupts_on_early) << "interrupts off from the loop's entry to the start-up frames";
    EXPECT_EQ(t->ime, 1) << "on after the fade-in";
    EXPECT_EQ(kit::ram(t.get(), kInitSaw), 1);
    EXPECT_EQ(static_cast<u8>(kit::ram(t.get(), guest::frame_counter) - frames_at_entry), 40)
        << "eight start-up frames, 32 fade-in steps";
    EXPECT_EQ(music_in_fade, 0) << "not again during the fade-in";

    // Three passes, then a change to scene 2 set before the request's test.
    for (int pass = 0; pass < 3; pass++) {
        d = run.until_pc(kChangeTest, 200000);
        ASSERT_TRUE(d.empty()) << d;
        d = run.step();
        ASSERT_TRUE(d.empty()) << d;
    }
    d = run.until_pc(kChangeTest, 200000);
    ASSERT_TRUE(d.empty()) << d;
    for (gb_context* ctx : {t.get(), i.get()}) kit::set_ram(ctx, guest::scene_change_request, 0x02);
    d = run.until([](const gb_context* c) { return c->pc == kPass && kit::ram(c, guest::scene_number) == 2; }, 4000000);
    ASSERT_TRUE(d.empty()) << d;
    for (const gb_context* ctx : {t.get(), i.get()}) {
        EXPECT_EQ(kit::ram(ctx, guest::previous_scene), 1);
        EXPECT_EQ(kit::ram(ctx, kIntroPrevious), 1) << "scene 1 has no start work: kept";
        EXPECT_EQ(kit::ram(ctx, kPasswordDisplays), 1);
        EXPECT_EQ(kit::ram(ctx, kEntries), 2);
        EXPECT_EQ(kit::ram(ctx, guest::scene_change_request), 0xFF) << "cleared by the scene-entry reset";
    }

    // A life lost in scene 2: the restart at scene 0.
    const u8 lives = kit::ram(t.get(), guest::lives_count);
    d = run.until_pc(kFailureTest, 200000);
    ASSERT_TRUE(d.empty()) << d;
    for (gb_context* ctx : {t.get(), i.get()}) kit::set_ram(ctx, guest::failure_flag, 1);
    // life_lost_restart: set by the lost life, then taken and cleared by the
    // scene set-up when it restarts the music (0x3FAD).
    bool restart_flagged = false;
    d = run.until(
        [&](const gb_context* c) {
            if (kit::ram(c, kLifeLostRestart) == 1) restart_flagged = true;
            return c->pc == kPass && kit::ram(c, guest::scene_number) == 0;
        },
        4000000);
    ASSERT_TRUE(d.empty()) << d;
    EXPECT_TRUE(restart_flagged) << "life_lost_restart set on the way to the restart";
    for (const gb_context* ctx : {t.get(), i.get()}) {
        EXPECT_EQ(kit::ram(ctx, guest::lives_count), static_cast<u8>(lives - 1));
        EXPECT_EQ(kit::ram(ctx, guest::previous_scene), 0xFF);
        EXPECT_EQ(kit::ram(ctx, kIntroPrevious), 0);
        EXPECT_EQ(kit::ram(ctx, kLifeLostRestart), 0) << "cleared by the scene set-up's music restart";
        EXPECT_EQ(kit::ram(ctx, kEntries), 3);
        EXPECT_EQ(kit::ram(ctx, guest::failure_flag), 0);
    }
    const kit::Counted counted = kit::since(from, t.get());
    for (const char* name : kOwnSpans) EXPECT_GT(counted.native_in(name), 0u) << name;
    std::printf("[ share    ] loop entry to the restart: %llu native, %llu interpreted (%.1f %%)\n",
                static_cast<unsigned long long>(counted.native_total), static_cast<unsigned long long>(counted.interpreted),
                100.0 * counted.interpreted_share());
    g_joypad_buttons = 0xFF;
}

// Scene changes set between passes, through the host API: a direct change
// (request 0x80) to scene 0 with its cut-scene, a change into a scene whose
// intro byte is 0x20 (music 0F:4089 before the cut-scene) and one with
// another intro byte (the driver silenced), A -> B -> A where only A has
// start work (the way back shows neither password nor cut-scene), a change
// to the scene itself, and a change request beside a lost life.
TEST_F(HomeBankSceneLoop, SceneChangesFollowTheRequestAndTheIntroBytes) {
    {
        SCOPED_TRACE("direct change 0x80");
        start(with_intros({{0, 0x06}}), 1);
        std::fill(dv_current()->wram + 0x1000 + (kWorkArea - 0xD000),
                  dv_current()->wram + 0x1000 + (kWorkArea - 0xD000) + kWorkAreaSize, 0x55);
        const kit::CountMark from = kit::mark(dv_current());
        PendingCall pending;
        act_and_settle([&pending](gb_context* c) {
            kit::set_ram(c, guest::scene_change_request, 0x80);
            pending = pending_at_cut_scene(c);
        });
        const gb_context* ctx = dv_current();
        EXPECT_GT(native_since(from, "scene_loop"), 0u);
        EXPECT_GT(native_since(from, "leave_scene"), 0u);
        EXPECT_GT(native_since(from, "cut_scene_player"), 0u) << "the real cut-scene player";
        EXPECT_EQ(kit::ram(ctx, guest::scene_number), 0);
        EXPECT_EQ(kit::ram(ctx, guest::previous_scene), 0xFF);
        EXPECT_EQ(kit::ram(ctx, kIntroPrevious), 0xFF);
        for (u16 k = 0; k < kWorkAreaSize; k++) EXPECT_EQ(kit::ram(ctx, kWorkArea + k), 0) << "level work area byte " << k;
        EXPECT_EQ(kit::ram(ctx, kPasswordDisplays), 1);
        EXPECT_EQ(kit::ram(ctx, kCutSceneSelector), 0x06);
        EXPECT_TRUE(pending.reached) << "the cut-scene player entered";
        EXPECT_EQ(pending.routine, 0x4053) << "the driver silenced before the cut-scene";
        EXPECT_EQ(pending.argument, 0);
        EXPECT_EQ(kit::ram(ctx, guest::game_mode), 1);
    }
    for (u8 intro : {u8{0x20}, u8{0x0E}}) {
        SCOPED_TRACE("ordinary change into a scene with intro byte " + std::to_string(intro));
        start(with_intros({{2, intro}}), 1);
        const kit::CountMark from = kit::mark(dv_current());
        PendingCall pending;
        act_and_settle([&pending](gb_context* c) {
            kit::set_ram(c, guest::scene_change_request, 0x02);
            pending = pending_at_cut_scene(c);
        });
        const gb_context* ctx = dv_current();
        EXPECT_EQ(kit::ram(ctx, guest::scene_number), 2);
        EXPECT_EQ(kit::ram(ctx, guest::previous_scene), 1);
        EXPECT_EQ(kit::ram(ctx, kIntroPrevious), 1) << "scene 1's intro byte is 0xFF: kept";
        EXPECT_GT(native_since(from, "cut_scene_player"), 0u);
        EXPECT_EQ(kit::ram(ctx, kCutSceneSelector), intro);
        EXPECT_TRUE(pending.reached) << "the cut-scene player entered";
        EXPECT_EQ(pending.routine, intro == 0x20 ? 0x4089 : 0x4053);
        EXPECT_EQ(pending.argument, 0);
    }
    {
        SCOPED_TRACE("A -> B -> A");
        start(with_intros({{2, 0x04}}), 2);
        act_and_settle([](gb_context* c) { kit::set_ram(c, guest::scene_change_request, 0x03); });
        const gb_context* ctx = dv_current();
        EXPECT_EQ(kit::ram(ctx, guest::scene_number), 3);
        EXPECT_EQ(kit::ram(ctx, guest::previous_scene), 2);
        EXPECT_EQ(kit::ram(ctx, kIntroPrevious), 2) << "A's intro byte is not 0xFF";
        const kit::CountMark back = kit::mark(dv_current());
        act_and_settle([](gb_context* c) { kit::set_ram(c, guest::scene_change_request, 0x02); });
        ctx = dv_current();
        EXPECT_EQ(kit::ram(ctx, guest::scene_number), 2);
        EXPECT_EQ(kit::ram(ctx, guest::previous_scene), 3);
        EXPECT_EQ(kit::ram(ctx, kIntroPrevious), 2) << "B's intro byte is 0xFF: kept";
        EXPECT_EQ(native_since(back, "cut_scene_player"), 0u) << "no cut-scene on the way back";
        EXPECT_EQ(kit::ram(ctx, kPasswordDisplays), 2) << "the display is called; it returns at once for a scene already entered";
        EXPECT_EQ(kit::ram(ctx, kEntries), 3);
    }
    {
        SCOPED_TRACE("ordinary change to the scene itself, which has start work");
        start(with_intros({{2, 0x04}}), 2);
        const kit::CountMark from = kit::mark(dv_current());
        act_and_settle([](gb_context* c) { kit::set_ram(c, guest::scene_change_request, 0x02); });
        const gb_context* ctx = dv_current();
        EXPECT_EQ(kit::ram(ctx, guest::scene_number), 2);
        EXPECT_EQ(kit::ram(ctx, guest::previous_scene), 2);
        EXPECT_EQ(kit::ram(ctx, kIntroPrevious), 2);
        EXPECT_EQ(native_since(from, "cut_scene_player"), 0u) << "restarted without its start work";
    }
    {
        SCOPED_TRACE("a change request and a lost life after the same pass");
        start(image(), 1);
        kit::set_ram(dv_current(), kSongStarts, 0);
        act_and_settle([](gb_context* c) {
            kit::set_ram(c, guest::lives_count, 3);
            kit::set_ram(c, guest::scene_change_request, 0x03);
            kit::set_ram(c, guest::failure_flag, 1);
        });
        const gb_context* ctx = dv_current();
        EXPECT_EQ(kit::ram(ctx, guest::scene_number), 3) << "the change wins";
        EXPECT_EQ(kit::ram(ctx, guest::lives_count), 3) << "no life taken";
        EXPECT_EQ(kit::ram(ctx, kLifeLostRestart), 0);
        EXPECT_EQ(music_starts(ctx), 0u) << "no restart flag: the same music goes on through the repeat filter";
        EXPECT_EQ(kit::ram(ctx, guest::failure_flag), 0) << "cleared by the next scene-entry reset";
    }
}

// Lost lives set between passes, through the host API: a restart group
// (scene 8 restarts scene 6 without its start work), the level timer's run
// out (failure_flag with the message flag: the message screen, health
// refilled, scene 0x0C kept), and game over (lives 0: the game-over screen,
// then a new game from 0x0A3A at scene 0 with the hook sites run again).
TEST_F(HomeBankSceneLoop, LostLivesRestartOrEndTheGame) {
    {
        SCOPED_TRACE("scene 8, three lives");
        start(with_intros({{6, 0x07}}), 8);
        const kit::CountMark from = kit::mark(dv_current());
        kit::set_ram(dv_current(), kSongStarts, 0);
        act_and_settle([](gb_context* c) {
            kit::set_ram(c, guest::lives_count, 3);
            kit::set_ram(c, guest::health, 1);
            kit::set_ram(c, guest::failure_flag, 1);
        });
        const gb_context* ctx = dv_current();
        EXPECT_GT(native_since(from, "life_lost"), 0u);
        EXPECT_EQ(kit::ram(ctx, guest::lives_count), 2);
        EXPECT_EQ(kit::ram(ctx, guest::scene_number), 6);
        EXPECT_EQ(kit::ram(ctx, kIntroPrevious), 6);
        EXPECT_EQ(kit::ram(ctx, guest::previous_scene), 5);
        EXPECT_EQ(kit::ram(ctx, guest::health), kit::ram(ctx, kHealthMax));
        // The restart's flag makes the scene set-up request the same music
        // again (0x3FAD, past the repeat filter) and clear the flag.
        EXPECT_EQ(music_starts(ctx), 1u) << "the level's music started again after the lost life";
        EXPECT_EQ(kit::ram(ctx, kLifeLostRestart), 0);
        EXPECT_EQ(picture_shows(from), 0) << "no message screen";
        EXPECT_EQ(native_since(from, "cut_scene_player"), 0u) << "the restart shows no cut-scene";
        EXPECT_EQ(native_since(from, "game_over_screen"), 0u) << "no game-over screen";
    }
    {
        SCOPED_TRACE("timer run out in scene 0x0C");
        start(image(), 0x0C);
        const kit::CountMark from = kit::mark(dv_current());
        act_and_settle([](gb_context* c) {
            kit::set_ram(c, guest::lives_count, 3);
            kit::set_ram(c, guest::health, 0);
            kit::set_ram(c, guest::failure_flag, 1);
            kit::set_ram(c, kFailureMessage, 1);
        });
        const gb_context* ctx = dv_current();
        EXPECT_EQ(picture_shows(from), 1) << "the message screen shown once, left with a press";
        EXPECT_GT(native_since(from, "failure_message_screen"), 0u) << "the real message screen";
        EXPECT_EQ(kit::ram(ctx, guest::health), kit::ram(ctx, kHealthMax));
        EXPECT_EQ(kit::ram(ctx, guest::lives_count), 2);
        EXPECT_EQ(kit::ram(ctx, guest::scene_number), 0x0C);
        EXPECT_EQ(kit::ram(ctx, kIntroPrevious), 0x0C);
        EXPECT_EQ(kit::ram(ctx, kFailureMessage), 0) << "cleared by the scene-entry reset";
    }
    {
        SCOPED_TRACE("game over");
        start(image(), 1);
        ASSERT_EQ(dorvex_set_initial_lives(5), 1);
        const kit::CountMark from = kit::mark(dv_current());
        act_and_settle([](gb_context* c) {
            kit::set_ram(c, guest::lives_count, 0);
            kit::set_ram(c, guest::failure_flag, 1);
        });
        const gb_context* ctx = dv_current();
        EXPECT_EQ(picture_shows(from), 1) << "the game-over screen shown once, left with a press";
        EXPECT_GT(native_since(from, "game_over_screen"), 0u) << "the real game-over screen";
        EXPECT_EQ(kit::ram(ctx, guest::scene_number), 0) << "a new game at scene 0";
        EXPECT_EQ(kit::ram(ctx, guest::previous_scene), 0xFF);
        EXPECT_EQ(kit::ram(ctx, kIntroPrevious), 0xFF);
        EXPECT_EQ(kit::ram(ctx, guest::lives_count), 5) << "the starting-lives hook ran again";
        EXPECT_EQ(kit::ram(ctx, kBootFirstPass), 0);
        EXPECT_EQ(kit::ram(ctx, kPasswordDisplays), 0) << "the new game's first entry shows no password";
        EXPECT_EQ(kit::ram(ctx, guest::game_mode), 1);
    }
}

// The special scenes through the host API: their set-ups in bank 2 (with
// the scene-entry resets and the LCD on; game mode 3's the real one, with
// the course's stand-ins), their music, their per-scene
// routines in bank 2 called once per tick; no level set-up. Game mode 4's
// set-up and frame are the real ones: a frame counts frame_counter on, one
// every tick at double speed; so are the puzzle's (scene 0x1D, on the image
// with the puzzle's data), whose set-up waits for a button.
// Then a request for scene 0x1F from a level: the end-of-game sequence with
// bank 3 and the warm start at 0x09D8 with the previous bank mapped again.
TEST_F(HomeBankSceneLoop, SpecialScenesAndTheEndOfTheGame) {
    struct Special {
        u8 scene;
        u16 routine;
        u16 music;
        u8 mode;
    };
    const Special specials[] = {{0x1D, 0x6126, 0x406B, 2}, {0x0B, 0x6933, 0x4080, 3}, {0x16, 0x40BE, 0x4074, 4}};
    const u16 kFrameCounter = kit::guest_addr("frame_counter");
    constexpr u16 kSpecialPasses = 0xDAEF;
    // The puzzle's passes are counted by the lives digits (03:5687), which
    // it calls once a pass: 18 instructions a call and 21 a heart, all native.
    const auto digits_calls = [](const kit::CountMark& mark, const gb_context* c) {
        const u64 hearts = kit::ram(c, kit::guest_addr("health_max"));
        return native_since(mark, "put_lives_digits") / (18 + 21 * hearts);
    };
    const std::vector<u8> mode4_image = with_mode4_data();
    for (const Special& sp : specials) {
        SCOPED_TRACE("scene " + std::to_string(sp.scene));
        const bool real_routine = sp.scene == 0x16, puzzle = sp.scene == 0x1D, course = sp.scene == 0x0B;
        // Game mode 3's set-up is real: the image with its course stand-ins.
        const std::vector<u8>& img = real_routine ? mode4_image
                                     : puzzle     ? puzzle_image::built().bytes
                                     : course     ? course::image_built().bytes
                                                  : image();
        ASSERT_EQ(dv_load(img.data(), img.size()), 1);
        const kit::CountMark from = kit::mark(dv_current());
        ASSERT_EQ(dv_start_level(sp.scene), 1);
        // The puzzle's set-up waits for a button after its opening picture,
        // then shuffles the board, before the loop stores its frame.
        for (int k = 0; puzzle && k < 600 && kit::ram16(dv_current(), kPerScene) != sp.routine; k++) ticks(1, DV_BUTTON_A);
        gb_context* ctx = dv_current();
        EXPECT_GT(native_since(from, "scene_loop"), 0u);
        EXPECT_EQ(native_since(from, "level_setup"), 0u) << "no level set-up";
        EXPECT_EQ(native_since(from, "scene_setup"), 0u) << "no scene set-up from the scene table";
        EXPECT_EQ(kit::ram16(ctx, kPerScene), sp.routine);
        EXPECT_EQ(kit::ram(ctx, kPerScene + 2), 2);
        EXPECT_EQ(kit::ram16(ctx, guest::last_sound_call), sp.music);
        EXPECT_EQ(kit::ram(ctx, guest::game_mode), sp.mode);
        EXPECT_EQ(kit::ram(ctx, guest::scene_change_request), 0xFF);
        // The puzzle's frame refreshes the status-bar values once a pass.
        const u16 counter = real_routine ? kFrameCounter : kSpecialPasses;
        const u8 passes = kit::ram(ctx, counter);
        const kit::CountMark before_ticks = kit::mark(ctx);
        ticks(10, 0);
        ctx = dv_current();
        // At double speed, which the boot switches on, game mode 4's frame
        // (its view and the view's upload) fits in one tick.
        EXPECT_EQ(ctx->double_speed, 1);
        if (puzzle) {
            EXPECT_EQ(digits_calls(before_ticks, ctx), 10u);
        } else {
            EXPECT_EQ(static_cast<u8>(kit::ram(ctx, counter) - passes), 10);
        }
        EXPECT_EQ(kit::ram(ctx, guest::scene_number), sp.scene);
        if (real_routine) {
            EXPECT_GT(native_since(from, "level_frame_step"), 0u);
            EXPECT_GT(native_since(from, "setup_game_mode_4"), 0u);
        }
        if (puzzle) {
            EXPECT_GT(native_since(from, "mode2_frame_step"), 0u);
            EXPECT_GT(native_since(from, "setup_game_mode_2"), 0u);
        }
        if (course) {
            EXPECT_GT(native_since(from, "setup_game_mode_3"), 0u);
            EXPECT_GT(native_since(from, "upload_course_rows"), 0u);
            EXPECT_EQ(kit::ram(ctx, guest::sound_driver_enabled), 1);
        }
    }
    {
        SCOPED_TRACE("scene 0x1F");
        start(image(), 1);
        gb_context* ctx = dv_current();
        const kit::CountMark from = kit::mark(ctx);
        kit::set_ram(ctx, guest::scene_change_request, 0x1F);
        ASSERT_TRUE(run_to(ctx, 0x09D8, 2000000)) << "the warm start";
        EXPECT_GT(native_since(from, "scene_loop"), 0u);
        EXPECT_EQ(kit::ram(ctx, 0xDAE8), 1) << "the end-of-game sequence ran once";
        EXPECT_EQ(kit::ram(ctx, guest::scene_number), 0x1F);
        EXPECT_EQ(kit::ram(ctx, guest::previous_scene), 1);
        EXPECT_EQ(kit::ram(ctx, guest::current_rom_bank), 1) << "the bank before the sequence, mapped again";
        EXPECT_EQ(ctx->rom_bank, 1);
        EXPECT_EQ(kit::ram(ctx, guest::game_mode), 0) << "left through 0x2AA5";
    }
}

// 0x2AB2 and 0x2AA5 through the routine harness (LCD off, so the fade-out
// does nothing and the hardware re-initialisation waits for no line): the
// restart groups, scene 0x10 restarting itself, cheat_level 1 and 2, lives
// 0; health refilled and game_mode kept by a lost life, game_mode 0 and
// nothing else changed by leaving a scene.
TEST_F(HomeBankSceneLoop, LifeLostAndLeaveSceneMatchTheInterpreter) {
    struct Case {
        u16 entry;
        u8 scene, lives, cheat;
        u8 want_lives, want_scene, want_intro, want_previous, want_mode;
    };
    constexpr u8 kIntroMark = 0x33, kPreviousMark = 0x44, kMode = 7;
    const Case cases[] = {
        {0x2AB2, 0x08, 3, 0, 2, 0x06, 0x06, 0x05, kMode},
        {0x2AB2, 0x09, 3, 0, 2, 0x06, 0x06, 0x05, kMode},
        {0x2AB2, 0x1B, 3, 0, 2, 0x19, 0x19, 0x18, kMode},
        {0x2AB2, 0x03, 3, 0, 2, 0x00, 0x00, 0xFF, kMode},
        {0x2AB2, 0x05, 3, 0, 2, 0x00, 0x00, 0xFF, kMode},
        {0x2AB2, 0x0F, 3, 0, 2, 0x0E, 0x0E, 0x0D, kMode},
        {0x2AB2, 0x13, 3, 0, 2, 0x11, 0x11, 0x10, kMode},
        {0x2AB2, 0x0C, 3, 0, 2, 0x0C, kIntroMark, kPreviousMark, kMode},
        {0x2AB2, 0x10, 3, 0, 2, 0x10, kIntroMark, kPreviousMark, kMode},
        {0x2AB2, 0x1D, 3, 0, 2, 0x1D, kIntroMark, kPreviousMark, kMode},
        {0x2AB2, 0x08, 0, 0, 0xFF, 0x06, 0x06, 0x05, kMode},
        {0x2AB2, 0x08, 0, 2, 0, 0x06, 0x06, 0x05, kMode},
        {0x2AB2, 0x08, 4, 1, 3, 0x06, 0x06, 0x05, kMode},
        {0x2AB2, 0x08, 4, 0xFF, 4, 0x06, 0x06, 0x05, kMode},
        {0x2AA5, 0x08, 3, 0, 3, 0x08, kIntroMark, kPreviousMark, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("entry " + std::to_string(c.entry) + ", scene " + std::to_string(c.scene) + ", lives " +
                     std::to_string(c.lives) + ", cheat_level " + std::to_string(c.cheat));
        kit::RoutineCall call;
        call.entry = c.entry;
        call.setup = [&c](gb_context* ctx) {
            kit::bus_write(ctx, 0xFF40, 0x00);
            kit::set_ram(ctx, guest::lcdc_shadow, 0x00);
            kit::set_ram(ctx, guest::scene_number, c.scene);
            kit::set_ram(ctx, guest::lives_count, c.lives);
            kit::set_ram(ctx, kCheat, c.cheat);
            kit::set_ram(ctx, kIntroPrevious, kIntroMark);
            kit::set_ram(ctx, guest::previous_scene, kPreviousMark);
            kit::set_ram(ctx, guest::health, 1);
            kit::set_ram(ctx, kHealthMax, 4);
            kit::set_ram(ctx, guest::game_mode, kMode);
        };
        call.spans = {c.entry == 0x2AB2 ? "life_lost" : "leave_scene", "hw_init", "far_call", "lcd_off"};
        call.max_interpreted_share = 0.05;
        const kit::RoutineRun run = kit::run_checked(built(), call);
        const gb_context* ctx = run.translated.get();
        EXPECT_EQ(kit::ram(ctx, guest::lives_count), c.want_lives);
        EXPECT_EQ(kit::ram(ctx, guest::scene_number), c.want_scene);
        EXPECT_EQ(kit::ram(ctx, kIntroPrevious), c.want_intro);
        EXPECT_EQ(kit::ram(ctx, guest::previous_scene), c.want_previous);
        EXPECT_EQ(kit::ram(ctx, guest::game_mode), c.want_mode);
        EXPECT_EQ(kit::ram(ctx, guest::health), c.entry == 0x2AB2 ? 4 : 1);
        EXPECT_EQ(kit::ram(ctx, guest::current_rom_bank), 1) << "ROM bank 1, as the re-initialisation leaves it";
        EXPECT_EQ(ctx->ime, 1);
    }
}

// The level's object type list (01:7E00) given one type, 0x01, whose plain
// pattern block (12:4000) is 0x340 bytes, 52 tiles, with a one-byte
// tile-index map (13:4000): its record at 01:7E40.
void give_the_level_one_type(std::vector<u8>& img) {
    auto at = [&img](u32 bank, u16 addr) -> u8& { return img.at(bank * 0x4000u + (addr - 0x4000u)); };
    at(1, 0x7E00) = 0x01;
    at(1, 0x7E01) = 0xFF;
    at(1, 0x529A + 2) = 0x40;
    at(1, 0x529A + 3) = 0x7E;
    const u8 record[0x14] = {0, 0, 0x40, 0x03, 0x00, 0x40, 0x01, 0x00, 0x00, 0x40,
                             0, 0, 0,    0,    0,    0,    0,    0,    0x12, 0x13};
    for (u16 k = 0; k < 0x14; k++) at(1, static_cast<u16>(0x7E40 + k)) = record[k];
    for (u16 k = 0; k < 0x340; k++) at(0x12, static_cast<u16>(0x4000 + k)) = static_cast<u8>(k);
    at(0x13, 0x4000) = 0x01;
}

// The level set-up through the routine harness, from the state the loop
// leaves (interrupts and LCD off, ROM bank 1, scene 1), with the object
// records and spawn slots full of other bytes and two ends of the sprite
// patterns (no object types; one type of 52 tiles): both tables cleared
// before the init routine runs, the patterns' end and its tile number, the
// start-up routine 01:2661, eight start-up frames and 32 fade-in frames,
// display and interrupts on at the return.
TEST_F(HomeBankSceneLoop, LevelSetUpMatchesTheInterpreter) {
    struct Case {
        u16 patterns_end;
        u8 tile;
        bool one_type;
    };
    const Case cases[] = {{0x8010, 0x01, false}, {0x8350, 0x35, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("sprite patterns end at " + std::to_string(c.patterns_end));
        kit::BuiltImage img = built();
        if (c.one_type) give_the_level_one_type(img.bytes);
        kit::RoutineCall call;
        call.entry = 0x27DB;
        call.setup = [](gb_context* ctx) {
            kit::bus_write(ctx, 0xFF40, 0x00);
            kit::set_ram(ctx, guest::lcdc_shadow, 0x03);
            kit::map_rom_bank(ctx, 1);
            kit::set_ram(ctx, guest::scene_number, 1);
            put_oam_dma(ctx);
            ctx->io[0x80] = 0x03;
            ctx->ime = 0;
            std::fill(ctx->wram + 0x1000 + (guest::object_records - 0xD000), ctx->wram + 0x1000 + (guest::object_records - 0xD000) + 0x80, 0x12);
            std::fill(ctx->wram + (guest::object_spawn_slots - 0xC000), ctx->wram + (guest::object_spawn_slots - 0xC000) + 0x80, 0x34);
        };
        call.spans = {"level_setup", "vblank_handler", "fade_in_level", "frame_wait", "lcd_on", "jump_bc", "wrap_225e"};
        call.max_interpreted_share = 0.9;
        const kit::RoutineRun run = kit::run_checked(img, call);
        const gb_context* ctx = run.translated.get();
        EXPECT_EQ(run.counted.native_in("level_setup"), 65u) << "every instruction of the set-up, natively";
        EXPECT_EQ(kit::ram(ctx, kInitSaw), 1) << "records 0xFD and spawn slots 0 when the init routine ran";
        for (u16 k = 0; k < 0x80; k++) {
            EXPECT_EQ(kit::ram(ctx, guest::object_records + k), 0xFD) << k;
            EXPECT_EQ(kit::ram(ctx, guest::object_spawn_slots + k), 0);
        }
        EXPECT_EQ(kit::ram16(ctx, kPatternsEnd), c.patterns_end);
        EXPECT_EQ(kit::ram(ctx, kPatternsEnd + 2), c.tile);
        EXPECT_EQ(kit::ram(ctx, guest::game_mode), 1);
        EXPECT_EQ(kit::ram(ctx, kStartup), 0x61);
        EXPECT_EQ(kit::ram(ctx, kStartup + 1), 0x26);
        EXPECT_EQ(kit::ram(ctx, kStartup + 2), 0x01);
        EXPECT_EQ(kit::ram(ctx, guest::frame_counter), 40) << "eight start-up frames, 32 fade-in steps";
        EXPECT_EQ(kit::ram16(ctx, kObjectTypeListPointer), 0x7E00) << "the type list pointer the scene set-up stored";
        EXPECT_NE(ctx->io[0x40] & 0x80, 0) << "LCD on";
        EXPECT_EQ(ctx->ime, 1);
        for (int k = 0; k < 16; k++) EXPECT_EQ(ctx->vram[k], 0) << "tile 0 byte " << k;
        std::printf("[ share    ] level set-up: %llu native, %llu interpreted\n",
                    static_cast<unsigned long long>(run.counted.native_total),
                    static_cast<unsigned long long>(run.counted.interpreted));
    }
}

// The test level's scroll engine in the level frames of the real loop: the
// level set-up leaves map_column_height 0x20, the column offsets 0x20 c
// (03:59D6, from column -3) and the camera's bounds of the header. With the
// vertical scroll locked at camera_y 0x40 (the player falls to the level's
// floor) and the strips taken. The real player logic walks the player: its
// walk step faces right at the start, so the camera offset heads for
// camera_offset_right (-12, set by the new game) and the start x 0x50 puts
// the camera at 12. Put at x 0x62 with speed 0x30 and no button held, the
// player brakes by 2 a frame and moves the sum of 0x2E, 0x2C, ..., 0x02
// sixteenths (34 pixels and 8 left over) to 0x84, a focus of 0x90: the
// camera (step limit 4 a frame) follows to 0x40 and enters four
// metatile columns, four right column strips, the last one at BG column 8
// + 20, row 8 - 2, from map column 14, rows 3-14, its tile and attribute
// bytes by the placement rule from the level's records, which the level's
// vertical blank (0x0E92) streams into the map. Far to the right
// the camera stops at camera_x_max. A shake from 0x80 takes row 0 of the
// shake table (+3) in the next frame, then row 7 (-4).
TEST_F(HomeBankSceneLoop, LevelFramesScrollOverTheTestLevel) {
    const u16 camera_y = kit::guest_addr("camera_y"), pending = kit::guest_addr("strip_pending_counts");
    const u16 shake = kit::guest_addr("screen_shake_counter");
    start(image(), 1);
    gb_context* ctx = dv_current();
    const kit::CountMark from = kit::mark(ctx);
    EXPECT_EQ(kit::ram(ctx, kit::guest_addr("map_column_height")), test_levels::kMapHeight);
    for (int c = -1; c < test_levels::kMapColumns; c++)
        EXPECT_EQ(kit::ram16(ctx, static_cast<u16>(kit::guest_addr("map_column_offsets") + 2 * c)), static_cast<u16>(0x20 * c)) << c;
    EXPECT_EQ(kit::ram16(ctx, kit::guest_addr("camera_x_max")), test_levels::kCameraXMax);
    EXPECT_EQ(kit::ram16(ctx, kit::guest_addr("camera_y_bound")), test_levels::kCameraYBound);
    EXPECT_EQ(kit::ram(ctx, kit::guest_addr("camera_offset_target")), 0xF4) << "facing right";
    EXPECT_EQ(kit::ram16(ctx, guest::camera_x), 0x000C) << "the start x 0x50 is 12 left of the focus";

    ASSERT_TRUE(run_to_frame_wait(ctx));
    kit::set_ram(ctx, kit::guest_addr("scroll_lock_y"), 1);
    kit::set_ram16(ctx, camera_y, 0x0040);
    for (u16 k = 0; k < 4; k++) kit::set_ram(ctx, static_cast<u16>(pending + k), 0);
    kit::set_ram(ctx, kit::guest_addr("player_speed_x"), 0x30);
    kit::set_ram16(ctx, guest::player_x, 0x0062);
    ticks(30, 0);
    ctx = dv_current();
    EXPECT_EQ(kit::ram16(ctx, guest::player_x), 0x0084) << "braked to a stop";
    EXPECT_EQ(kit::ram(ctx, kit::guest_addr("player_speed_x")), 0);
    EXPECT_EQ(kit::ram16(ctx, guest::camera_x), 0x0040);
    EXPECT_EQ(kit::ram16(ctx, camera_y), 0x0040);
    EXPECT_EQ(kit::ram(ctx, kit::guest_addr("scx_next")), 0x40);
    // The camera entered four right column strips; the level's vertical blank
    // (0x0E92, through bank 2's streamer) put each into the map, half a strip
    // a frame, so none is left pending.
    for (u16 k = 0; k < 4; k++) EXPECT_EQ(kit::ram(ctx, static_cast<u16>(pending + k)), 0) << "strips pending, edge " << k;
    const u16 column = kit::ram16(ctx, static_cast<u16>(kit::guest_addr("strip_vram_addresses") + 4));
    EXPECT_EQ(column, 0x9800 + 6 * 32 + 28);
    const u16 tiles = static_cast<u16>(kit::guest_addr("strip_tile_buffers") + 2 * 48);
    const u16 attributes = static_cast<u16>(kit::guest_addr("strip_attribute_buffers") + 2 * 48);
    // The strip's two map columns, 24 rows down from its address (wrapping
    // inside the 32-row map): tile numbers in VRAM bank 0, attributes in bank 1.
    auto map_byte = [&](int bank, int half, int row) {
        const int offset = (column - 0x9800 + 32 * row) % 0x400 + half;
        return ctx->vram[0x2000 * bank + 0x1800 + offset];
    };
    for (int m = 0; m < 12; m++) {
        const u8 index = test_levels::map_value(14, 3 + m);
        for (int k = 0; k < 4; k++) {
            const int half = k & 1, row = 2 * m + (k >> 1);
            const u16 at = static_cast<u16>(half * 24 + row);
            SCOPED_TRACE("metatile " + std::to_string(m) + " quarter " + std::to_string(k));
            EXPECT_EQ(kit::ram(ctx, static_cast<u16>(tiles + at)), test_levels::tile_record_byte(index, k));
            EXPECT_EQ(kit::ram(ctx, static_cast<u16>(attributes + at), 2), test_levels::attribute_record_byte(index, k));
            EXPECT_EQ(map_byte(0, half, row), test_levels::tile_record_byte(index, k)) << "tile in the map";
            EXPECT_EQ(map_byte(1, half, row), test_levels::attribute_record_byte(index, k)) << "attribute in the map";
        }
    }

    // The jump to 0x300 stops the player (its speed reads 0 from the next
    // frame on), so the focus follows at its slowest step, a pixel a frame:
    // 0x1B0 - 0x90 frames to the cap, and some to spare.
    kit::set_ram16(ctx, guest::player_x, 0x0300);
    ticks(320, 0);
    ctx = dv_current();
    EXPECT_EQ(kit::ram16(ctx, guest::camera_x), test_levels::kCameraXMax);

    ASSERT_TRUE(run_to_frame_wait(ctx));
    kit::set_ram(ctx, shake, 0x80);
    ticks(1, 0);
    ctx = dv_current();
    ASSERT_TRUE(run_to_frame_wait(ctx));
    EXPECT_EQ(kit::ram(ctx, shake), 0x3F);
    EXPECT_EQ(kit::ram16(ctx, camera_y), 0x0040 + test_levels::kShakeRows[0]);
    ticks(1, 0);
    ctx = dv_current();
    ASSERT_TRUE(run_to_frame_wait(ctx));
    EXPECT_EQ(kit::ram(ctx, shake), 0x3E);
    EXPECT_EQ(kit::ram16(ctx, camera_y), 0x0040 + test_levels::kShakeRows[0] + test_levels::kShakeRows[7]);
    EXPECT_GT(native_since(from, "metatile_expander"), 120u * 200u) << "the expander runs natively in every frame";
}

}  // namespace

namespace {

// The player in level frames of the test level (scene 1, a floor scene) on
// the real level frame routine and bank 1's player logic, with a top speed
// for speed_mode 0: Right walks and
// faces right, Left brakes, turns and faces left, and Down on a climb cell
// (the climb bounds set to the cell under the player) starts a climb that
// moves the player three pixels down in its first frame. Prints the native
// share of these frames (the kit's count).
TEST_F(HomeBankSceneLoop, PlayerWalksTurnsAndClimbsInLevelFrames) {
    const u16 speed = kit::guest_addr("player_move_speed"), facing = kit::guest_addr("player_facing_left");
    const u16 climb = kit::guest_addr("climb_direction"), bounds = kit::guest_addr("floor_cell_bounds");
    // The shared image with bank 4's real map cell probes in place of the
    // one-row cell lookup: the climb start reads the cells under and above
    // the player through them. top_speed_table (bank 1) gives speed_mode 0
    // a top speed of 0x18.
    static const kit::BuiltImage probes =
        home_bank::builder().with_listing(home_bank::kCellProbes).without_stand_in(home_bank::kCellLookup).build();
    ASSERT_TRUE(probes.ok());
    std::vector<u8> img = probes.bytes;
    const u16 top_speeds = kit::guest_addr("top_speed_table");
    const std::vector<u8> speeds = {0x18, 0x30, 0x0C, 0x00};
    std::copy(speeds.begin(), speeds.end(), img.begin() + 0x4000 + (top_speeds - 0x4000));
    start(img, 1);
    gb_context* ctx = dv_current();
    ASSERT_TRUE(run_to_frame_wait(ctx));
    const kit::CountMark from = kit::mark(ctx);
    const u16 x0 = kit::ram16(ctx, guest::player_x);

    ticks(24, DV_BUTTON_RIGHT);
    ctx = dv_current();
    const u16 x1 = kit::ram16(ctx, guest::player_x);
    EXPECT_GT(x1, x0) << "walked right";
    EXPECT_GT(kit::ram(ctx, speed), 0);
    EXPECT_EQ(kit::ram(ctx, facing), 0);

    ticks(60, DV_BUTTON_LEFT);
    ctx = dv_current();
    EXPECT_LT(kit::ram16(ctx, guest::player_x), x1) << "braked, turned and walked left";
    EXPECT_EQ(kit::ram(ctx, facing), 1);

    ticks(60, 0);
    ctx = dv_current();
    ASSERT_TRUE(run_to_frame_wait(ctx));
    EXPECT_EQ(kit::ram(ctx, speed), 0) << "stopped";
    const u16 x = kit::ram16(ctx, guest::player_x), y = kit::ram16(ctx, guest::player_y);
    const u16 column = kit::ram16(ctx, static_cast<u16>(kit::guest_addr("map_column_offsets") + 2 * (x >> 4)));
    const u8 cell = kit::ram(ctx, static_cast<u16>(kit::guest_addr("tile_map_buffer") + column + (y >> 4)));
    kit::set_ram(ctx, static_cast<u16>(bounds + 4), cell);
    kit::set_ram(ctx, static_cast<u16>(bounds + 6), cell);
    EXPECT_EQ(kit::ram(ctx, climb), 0);
    ticks(1, DV_BUTTON_DOWN);
    ctx = dv_current();
    EXPECT_EQ(kit::ram(ctx, climb), 1) << "cell " << int{cell};
    EXPECT_EQ(kit::ram16(ctx, guest::player_y), y + 3);

    const kit::Counted counted = kit::since(from, ctx);
    const double share = 1.0 - counted.interpreted_share();
    std::printf("[ level frames ] %llu instructions native, %llu interpreted: native share %.4f\n",
                static_cast<unsigned long long>(counted.native_total), static_cast<unsigned long long>(counted.interpreted),
                share);
    RecordProperty("native_share", std::to_string(share));
    EXPECT_GT(counted.native_in("player_state_logic"), 0u);
    EXPECT_GT(counted.native_in("climb_start_check"), 0u);
}

}  // namespace

namespace {

// Up in a door's trigger rectangle in level frames of the test level, on the
// real level frame routine, player logic and door check: the door's trigger
// and its six bytes are stored, the player stopped and the walk-in script
// 0x2E60 started; the frames after it play the script. The row search 01:6B14
// picks scene 1's door table itself; its row loops are stand-ins here
// (fixtures/door_entry_stand_ins.sm83: they note the table and row size,
// count the searches at 0xCB60 and answer the trigger at 0xCB61 with the
// door bytes at 0xCB62).
// Prints the native share of these frames (the kit's count).
TEST_F(HomeBankSceneLoop, PlayerTakesADoorInLevelFrames) {
    const u16 trigger = kit::guest_addr("door_trigger"), destination = kit::guest_addr("door_destination");
    const u16 tail = kit::guest_addr("door_data_tail"), script = kit::guest_addr("sequence_address");
    const u16 speed = kit::guest_addr("move_speed");
    constexpr u16 kLookups = 0xCB60, kLookupResult = 0xCB61, kDoorBytes = 0xCB62;
    constexpr u16 kRowSize = 0xCB6D, kTable = 0xCB6E;
    static const kit::BuiltImage doors = [] {
        kit::ImageBuilder b = home_bank::builder();
        b.stand_ins({kit::fixture("door_entry_stand_ins.sm83")});
        return doors::with_loop_jumps(b).build();
    }();
    ASSERT_TRUE(doors.ok()) << doors.report();
    std::vector<u8> img = doors.bytes;
    const u16 top_speeds = kit::guest_addr("top_speed_table");
    const std::vector<u8> speeds = {0x18, 0x30, 0x0C, 0x00};
    std::copy(speeds.begin(), speeds.end(), img.begin() + 0x4000 + (top_speeds - 0x4000));
    start(img, 1);
    gb_context* ctx = dv_current();
    ASSERT_TRUE(run_to_frame_wait(ctx));
    const kit::CountMark from = kit::mark(ctx);
    const std::vector<u8> door = {0x34, 0x12, 0x78, 0x56, 0xAA, 0xBB};

    // No row matches: Up alone starts nothing.
    kit::set_ram(ctx, kLookups, 0);
    kit::set_ram(ctx, kLookupResult, 0);
    ticks(4, DV_BUTTON_RIGHT);
    ticks(1, DV_BUTTON_UP);
    ctx = dv_current();
    ASSERT_TRUE(run_to_frame_wait(ctx));
    EXPECT_GT(kit::ram(ctx, kLookups), 0) << "the door check searched the rows";
    EXPECT_EQ(kit::ram(ctx, trigger), 0);
    EXPECT_EQ(kit::ram16(ctx, script), 0);
    EXPECT_GT(kit::ram(ctx, speed), 0) << "still walking";

    // A row matches (destination scene 3).
    kit::set_ram(ctx, kLookups, 0);
    kit::set_ram(ctx, kLookupResult, 0x83);
    for (u16 k = 0; k < door.size(); ++k) kit::set_ram(ctx, static_cast<u16>(kDoorBytes + k), door[k]);
    ticks(1, DV_BUTTON_UP);
    ctx = dv_current();
    ASSERT_TRUE(run_to_frame_wait(ctx));
    EXPECT_EQ(kit::ram(ctx, kLookups), 1) << "one row search";
    EXPECT_EQ(kit::ram16(ctx, kTable), 0x6A6E) << "scene 1's door table";
    EXPECT_EQ(kit::ram(ctx, kRowSize), 16);
    EXPECT_EQ(kit::ram(ctx, trigger), 0x83);
    for (u16 k = 0; k < 4; ++k) EXPECT_EQ(kit::ram(ctx, static_cast<u16>(destination + k)), door[k]) << k;
    EXPECT_EQ(kit::ram(ctx, tail), door[4]);
    EXPECT_EQ(kit::ram(ctx, static_cast<u16>(tail + 1)), door[5]);
    EXPECT_EQ(kit::ram16(ctx, script), kit::guest_addr("door_script")) << "the walk-in script";
    EXPECT_EQ(kit::ram(ctx, speed), 0) << "stopped";

    // While the door sequence runs, Up searches no more rows.
    ticks(3, DV_BUTTON_UP);
    ctx = dv_current();
    EXPECT_EQ(kit::ram(ctx, kLookups), 1);
    EXPECT_EQ(kit::ram(ctx, trigger), 0x83);

    const kit::Counted counted = kit::since(from, ctx);
    const double share = 1.0 - counted.interpreted_share();
    std::printf("[ door frames ] %llu instructions native, %llu interpreted: native share %.4f\n",
                static_cast<unsigned long long>(counted.native_total), static_cast<unsigned long long>(counted.interpreted),
                share);
    RecordProperty("native_share", std::to_string(share));
    EXPECT_GT(counted.native_in("door_entry_check"), 0u);
    EXPECT_GT(counted.native_in("door_trigger_lookup"), 0u);
    EXPECT_GT(counted.native_in("door_table_select_01"), 0u);
    EXPECT_GT(counted.native_in("player_state_logic"), 0u);
}

}  // namespace
