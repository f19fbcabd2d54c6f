// Bank 2's HUD tile set-up (02:4A0A) with its icon upload, the tile swap and
// the marker, the three level event checks (02:47DE, 02:48AF, 02:49A6), the
// scripted-input start (02:4BCB) and the chained far calls (02:4C14), run
// translated on the synthetic cartridge and compared with the interpreter.
// The image is the home bank's with the stand-ins of
// fixtures/spawner_stand_ins.sm83 (the class spawn routine 03:7E00 that
// object creation reaches) and of
// fixtures/level_events_stand_ins.sm83 (the level driver in bank 0x39), bank
// 4's rise step, bank 1's
// real hazard check, and the scene patterns at 04:645E that the home bank's
// pattern loader 0x2C8D unpacks. A driven level in lockstep first, then each
// routine's edge cases through the routine harness.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/status_split.h"
#include "support/routine_harness.h"
#include "support/translated_harness.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

constexpr u8 kDriverBank = 0x39;
constexpr u16 kDriverStart = 0x4000, kPassStart = 0x4004, kPassDone = 0x4014;
// Marks of the stand-ins: the call log (count, then ids) and the driver's
// passes; the class spawn routine's calls and the bank it ran with.
constexpr u16 kPasses = 0xC5F0, kCreated = 0xCA88, kCreatedBank = 0xCA90;
constexpr u16 kWalkStep = 0x41AF;  // bank 4's rise step, entered by far call
// Guest state.
const u16 kTrigger = kit::guest_addr("window_trigger_x");
const u16 kBandState = kit::guest_addr("band_state");
const u16 kDropTimer = kit::guest_addr("drop_timer");
const u16 kPlayerHoldCounters = kit::guest_addr("player_hold_counters");
const u16 kPlayerLowBox = kit::guest_addr("player_low_box");
const u16 kSequenceHoldCounter = kit::guest_addr("sequence_hold_counter");
const u16 kSpawnListSceneFlag = kit::guest_addr("spawn_list_scene_flag");
const u16 kTrailIndex = kit::guest_addr("trail_index");
constexpr u16 kCode = 0xDCCF;
const u16 kScriptFrames = kit::guest_addr("sequence_frames");
const u16 kArmed = kit::guest_addr("scripted_input_armed");
constexpr u16 kBoxCount = 0xDCD9, kBoxChoice = 0xDCD6, kCountDown = 0xDFB4;
const u16 kSaved = kit::guest_addr("saved_tile_pairs");
const u16 kStatusBarMap = kit::guest_addr("status_bar_map");
constexpr u16 kCallerSp = 0xDFF0;

// The cartridge's tables, made up for the test.
std::vector<u8> icon_tiles() {
    std::vector<u8> t(64);
    for (int k = 0; k < 64; ++k) t[static_cast<size_t>(k)] = static_cast<u8>(0xA0 + 3 * k);
    return t;
}
constexpr u16 kMarkerOffset = 0x0050;  // the fourth word; the other three must not be used
const std::vector<u8> kMarkerOffsets = {0x11, 0x00, 0x22, 0x00, 0x33, 0x00, kMarkerOffset & 0xFF, kMarkerOffset >> 8};
// Window objects: code 1 at x 0x0190, code 3 at x 0x0290 (x + 0x70 is
// 0x0200 and 0x0300), each naming a description in bank 2.
constexpr u16 kObjectX1 = 0x0190, kObjectX3 = 0x0290, kDescriptions = 0x7E80;
constexpr u8 kType1 = 0x31, kType3 = 0x33, kClass = 0x26;
const std::vector<u8> kWindowTable = {kObjectX1 & 0xFF, kObjectX1 >> 8, kDescriptions & 0xFF, kDescriptions >> 8,
                                      kObjectX3 & 0xFF, kObjectX3 >> 8, (kDescriptions + 2) & 0xFF, kDescriptions >> 8};
const std::vector<u8> kDescriptionBytes = {kType1, kClass, kType3, kClass};
// Class rows of bank 3 up to class 0x26: classes 0 (the area spawn's) and
// 0x26 spawn through the counting stand-in 03:7E00.
std::vector<u8> class_rows() {
    std::vector<u8> rows(16 * (kClass + 1), 0);
    for (int c : {0, static_cast<int>(kClass)}) {
        rows[static_cast<size_t>(16 * c + 4)] = 0x00;
        rows[static_cast<size_t>(16 * c + 5)] = 0x7E;
    }
    return rows;
}
// Input scripts (first count, buttons, end): the window object's, the two
// after its trigger, the scripted-input start's and the box event's two.
struct Script {
    u16 at;
    u8 count, buttons;
};
const Script kScripts[] = {{0x2E14, 0x03, 0x08}, {0x2E1A, 0x05, 0x20}, {0x2E31, 0x06, 0x40},
                           {0x2E73, 0x07, 0x10}, {0x2D8B, 0x08, 0x01}, {0x2D92, 0x09, 0x02}};

// The scene patterns at 04:645E, packed: 0x30 bytes for VRAM bank 1 from
// 0x9140, past the tiles the set-up saves.
const unpacker_stream::Stream& scene_patterns() {
    static const unpacker_stream::Stream s = [] {
        unpacker_stream::Stream p(unpacker_stream::Signature::Rnx);
        for (u8 b : {0x3C, 0x66, 0x7E, 0x18}) p.literal(b);
        p.match(0x2C, 4);
        p.end(false);
        return p;
    }();
    return s;
}
::testing::AssertionResult scene_patterns_in_vram_bank_1(const gb_context* c) {
    const std::vector<u8>& want = scene_patterns().out;
    for (size_t k = 0; k < want.size(); ++k)
        if (c->vram[0x2000 + 0x1140 + k] != want[k]) return ::testing::AssertionFailure() << "scene pattern byte " << k;
    return ::testing::AssertionSuccess();
}

kit::ImageBuilder events_builder() {
    kit::ImageBuilder b = base_builder();
    b.patch_at(4, 0x645E, scene_patterns().bytes, "scene patterns");
    b.stand_ins({kit::fixture("spawner_stand_ins.sm83"), kit::fixture("level_events_stand_ins.sm83")})
        .patch("hud_icon_tiles", icon_tiles())
        .patch("marker_offset_table", kMarkerOffsets)
        .patch("window_object_table", kWindowTable)
        .patch("spawn_class_table", class_rows())
        .patch_at(2, kDescriptions, kDescriptionBytes, "window object descriptions")
        // The six bytes between the window object's script start (the call
        // ending at 0x48A1) and its restore at 0x48A8 are given by no
        // listing. The routine's steps go from the script start straight
        // on to the restore, so the stand-in does only that: a jump to
        // 0x48A8 (the restore itself does not fit in six bytes), the
        // other four bytes never reached.
        .patch_at(2, 0x48A2, {0x18, 0x04, 0x00, 0x00, 0x00, 0x00}, "jump to 0x48A8");
    for (const Script& s : kScripts) b.patch_at(0, s.at, {s.count, s.buttons, 0xFF, 0x00}, "input script");
    return b;
}

const kit::BuiltImage& events_image() {
    static const kit::BuiltImage image = events_builder().build();
    return image;
}



// A level: WRAM bank 1, LCD off (the set-up's VRAM copies need VRAM), all
// object records free, every spawn status 0, no script running, the level
// event bytes and the marks clear; camera x 0x0100, player (0x0120, 0x0040).
void level(gb_context* c) {
    kit::map_wram_bank(c, 1);
    kit::bus_write(c, 0xFF40, 0x00);
    c->ime = 0;
    for (u16 a = guest::object_records; a < guest::object_records + 0x80; ++a) kit::bus_write(c, a, 0xFD);
    for (u16 a = guest::object_spawn_slots; a < guest::object_spawn_slots + 0x80; ++a) kit::bus_write(c, a, 0);
    kit::bus_write(c, guest::object_number_counter, 0x37);
    for (u16 a = 0xDCCF; a <= 0xDCD9; ++a) kit::bus_write(c, a, 0);
    for (u16 a : {guest::sequence_pointer, guest::sequence_address, static_cast<u16>(guest::sequence_address + 1), kScriptFrames, kArmed,
                  kCountDown, static_cast<u16>(0xDF7E), static_cast<u16>(0xDF81), static_cast<u16>(0xDF75)})
        kit::bus_write(c, a, 0);
    for (u16 a : {static_cast<u16>(0xFFDB), static_cast<u16>(0xFFD4), guest::joypad_held, guest::joypad_pressed}) kit::bus_write(c, a, 0);
    for (u16 a = 0xCA80; a <= 0xCAA0; ++a) kit::bus_write(c, a, 0);
    kit::bus_write16(c, guest::camera_x, 0x0100);
    kit::bus_write16(c, guest::player_x, 0x0120);
    kit::bus_write16(c, guest::player_y, 0x0040);
}

// The live record of the given type, or -1.
int record_of_type(const gb_context* c, u8 type) {
    for (int r = 0; r < 8; ++r) {
        const u16 at = static_cast<u16>(guest::object_records + 16 * r);
        if (kit::ram(c, static_cast<u16>(at + 4)) != 0xFD && kit::ram(c, static_cast<u16>(at + 5)) == type) return r;
    }
    return -1;
}
int live_records(const gb_context* c) {
    int n = 0;
    for (int r = 0; r < 8; ++r) n += kit::ram(c, static_cast<u16>(guest::object_records + 16 * r + 4)) != 0xFD;
    return n;
}
// Expects one record of `type` at (x, y) with the class byte kClass or 0.
void expect_record(const gb_context* c, u8 type, u8 cls, u16 x, u16 y) {
    const int r = record_of_type(c, type);
    ASSERT_GE(r, 0) << "a record of type " << int(type);
    const u16 at = static_cast<u16>(guest::object_records + 16 * r);
    EXPECT_EQ(kit::ram16(c, at), y);
    EXPECT_EQ(kit::ram16(c, static_cast<u16>(at + 2)), x);
    EXPECT_EQ(kit::ram(c, static_cast<u16>(at + 8)), cls);
}

class Bank02LevelEvents : public kit::TranslatedTest {
protected:
    Bank02LevelEvents() : TranslatedTest(events_image()) {}
};

// The routine harness on one routine of bank 2, called with bank 2 mapped
// on a prepared level.
kit::RoutineRun run_event(u16 entry, const std::vector<std::string>& spans, double share,
                          const std::function<void(gb_context*)>& set) {
    kit::RoutineCall call;
    call.entry = entry;
    call.sp = kCallerSp;
    call.spans = spans;
    call.max_interpreted_share = share;
    call.setup = [&](gb_context* c) {
        level(c);
        kit::map_rom_bank(c, 2);
        set(c);
    };
    kit::RoutineRun run = kit::run_checked(events_image(), call);
    return run;
}

// ---------------------------------------------------------------------------
// The driven level: the set-up, then passes of the four checks while the
// test moves the camera and the player, in lockstep with the interpreter.
// Object 1 spawns when the camera reaches its x (script 0x2E14); the player
// reaching x + 0x70 starts 0x2E31; object 3 spawns (0x2E14 again) and
// enables the area spawn, which creates an object while the player stands
// in its box; the player reaching object 3's trigger starts 0x2E1A; the box
// event starts 0x2D8B on its second qualifying pass; armed, Down starts
// 0x2E73 in place, and bank 4's walk step runs on every pass that is not
// armed.
struct PassPlan {
    u16 camera, player_x, player_y;
    std::function<void(gb_context*)> extra;  // pokes before the pass, on both machines
};

TEST_F(Bank02LevelEvents, DrivenLevelSpawnsWindowObjectsAndStartsScriptsInLockstep) {
    test_image::context_ptr t_ctx = machine(events_image().bytes, true);
    test_image::context_ptr i_ctx = machine(events_image().bytes, false);
    ASSERT_TRUE(t_ctx && i_ctx);
    gb_context* t = t_ctx.get();
    for (gb_context* c : {t, i_ctx.get()}) {
        level(c);
        // Cleared by the set-up (0xDCD5, the trigger's high byte, is not,
        // and would hold back every spawn).
        for (u16 a = 0xDCD0; a <= 0xDCD4; ++a) kit::bus_write(c, a, 0x5A);
        for (u32 k = 0; k < 0x4000; ++k) c->vram[k] = static_cast<u8>(k * 7 + (k >> 13) * 0x40);
        kit::select_vram_bank(c, 0);
        kit::bus_write(c, kCountDown, 3);
        kit::map_rom_bank(c, kDriverBank);
        c->sp = 0xC100;
        c->pc = kDriverStart;
    }

    // The plan: camera from 0x0168 in steps of 8 with the player 0x30 to
    // its right, up to object 3 (camera 0x0290); then the area box, object
    // 3's trigger, the event box and the armed start.
    std::vector<PassPlan> plan;
    for (u16 cam = 0x0168; cam <= kObjectX3; cam = static_cast<u16>(cam + 8))
        plan.push_back({cam, static_cast<u16>(cam + 0x30), 0x0040, nullptr});
    const size_t spawn1 = (kObjectX1 - 0x0168) / 8, spawn3 = plan.size() - 1;
    const size_t trigger1 = (0x0200 - 0x30 - 0x0168) / 8;  // player x reaches 0x0200
    const size_t in_area = plan.size();
    plan.push_back({0x0298, 0x0180, 0x0200, nullptr});  // inside the area box: one object
    const size_t trigger3 = plan.size();
    plan.push_back({0x02A0, 0x0300, 0x0040, nullptr});
    const size_t box1 = plan.size();
    auto box_ready = [](gb_context* c) {
        kit::bus_write(c, kBoxCount, 2);
        kit::bus_write(c, kSequenceHoldCounter, 5);
        kit::bus_write(c, kPlayerHoldCounters, 5);
    };
    plan.push_back({0x0A80, 0x0AF0, 0x0040, box_ready});
    plan.push_back({0x0A88, 0x0AF8, 0x0040, nullptr});
    const size_t armed = plan.size();
    plan.push_back({0x0A90, 0x0B40, 0x0040, [](gb_context* c) { kit::bus_write(c, kArmed, 1); }});
    const size_t down = plan.size();
    plan.push_back({0x0A98, 0x0B48, 0x0040, [](gb_context* c) { kit::bus_write(c, guest::joypad_held, 0x80); }});
    plan.push_back({0x0AA0, 0x0B50, 0x0040, nullptr});

    Lockstep both(t, i_ctx.get());
    const kit::CountMark from = kit::mark(t);
    size_t pass = 0;
    bool set_up_checked = false;
    std::vector<u16> scripts_started;
    u16 last_script = 0;
    int walk_steps = 0;
    for (u64 k = 0; k < 400000 && pass < plan.size(); ++k) {
        if (t->pc == kPassStart && !set_up_checked) {
            set_up_checked = true;
            SCOPED_TRACE("after the set-up");
            for (u16 a = 0xDCD0; a <= 0xDCD4; ++a) EXPECT_EQ(kit::ram(t, a), 0) << std::hex << a;
            for (u16 k2 = 0; k2 < 64; ++k2) EXPECT_EQ(kit::vram(t, 1, static_cast<u16>(0x9490 + k2)), icon_tiles()[k2]);
            for (u16 k2 = 0; k2 < 32; ++k2) {
                EXPECT_EQ(kit::ram(t, static_cast<u16>(kSaved + 32 + k2)), kit::ram(t, static_cast<u16>(kSaved + k2)));
                EXPECT_EQ(kit::ram(t, static_cast<u16>(kSaved + 96 + k2)), kit::ram(t, static_cast<u16>(kSaved + 64 + k2)));
            }
            EXPECT_TRUE(kit::status_split_armed(t)) << "bank 1's split at 01:454B";
            EXPECT_TRUE(scene_patterns_in_vram_bank_1(t));
        }
        if (t->pc == kPassStart) {
            ASSERT_EQ(kit::ram(t, kPasses), pass) << "one way round the driver per pass";
            const PassPlan& p = plan[pass];
            for (gb_context* c : {t, i_ctx.get()}) {
                kit::bus_write16(c, guest::camera_x, p.camera);
                kit::bus_write16(c, guest::player_x, p.player_x);
                kit::bus_write16(c, guest::player_y, p.player_y);
                if (p.extra) p.extra(c);
            }
        }
        if (t->pc == kPassDone) {
            SCOPED_TRACE("pass " + std::to_string(pass));
            ASSERT_EQ(t->rom_bank, kDriverBank);
            ASSERT_EQ(kit::ram(t, guest::current_rom_bank), kDriverBank);
            const u16 script = kit::ram16(t, guest::sequence_address);
            if (script != last_script) scripts_started.push_back(script);
            last_script = script;
            if (pass < spawn1) {
                EXPECT_EQ(live_records(t), 0);
            }
            if (pass == spawn1) {
                EXPECT_EQ(live_records(t), 1);
                expect_record(t, kType1, kClass, kObjectX1 - 16, 0x0090);
                EXPECT_EQ(kit::ram16(t, kTrigger), kObjectX1 + 0x70);
                EXPECT_EQ(kit::ram(t, kCode), 1);
                EXPECT_EQ(kit::ram(t, kDropTimer), 1);
                EXPECT_EQ(script, 0x2E14);
                EXPECT_EQ(kit::ram(t, kScriptFrames), 0x03);
            }
            if (pass > spawn1 && pass < trigger1) {
                EXPECT_EQ(kit::ram16(t, kTrigger), kObjectX1 + 0x70) << "pending";
            }
            if (pass == trigger1) {
                EXPECT_EQ(kit::ram16(t, kTrigger), 0);
                EXPECT_EQ(script, 0x2E31) << "code 1's script";
            }
            if (pass > trigger1 && pass < spawn3) {
                EXPECT_EQ(live_records(t), 1) << "object 1 spawns once";
            }
            if (pass == spawn3) {
                EXPECT_EQ(live_records(t), 2);
                expect_record(t, kType3, kClass, kObjectX3 - 16, 0x0090);
                EXPECT_EQ(kit::ram16(t, kTrigger), kObjectX3 + 0x70);
                EXPECT_EQ(kit::ram(t, kCode), 3);
                EXPECT_EQ(kit::ram(t, kTrailIndex), 1);
                EXPECT_EQ(script, 0x2E14);
            }
            if (pass == in_area) {
                EXPECT_EQ(live_records(t), 3);
                expect_record(t, 0x00, 0x00, 0x01A0, 0x01DF);
            }
            if (pass == trigger3) {
                EXPECT_EQ(live_records(t), 3) << "outside the area box again";
                EXPECT_EQ(kit::ram16(t, kTrigger), 0);
                EXPECT_EQ(script, 0x2E1A) << "code 3's script";
            }
            if (pass == box1) {
                EXPECT_EQ(kit::ram(t, kBoxCount), 1);
                EXPECT_EQ(script, 0x2E1A);
            }
            if (pass == box1 + 1) {
                EXPECT_EQ(kit::ram(t, kBoxCount), 0);
                EXPECT_EQ(script, 0x2D8B);
            }
            if (pass == armed) {
                EXPECT_EQ(kit::ram(t, kArmed), 1) << "Down not held";
                EXPECT_EQ(walk_steps, static_cast<int>(armed)) << "no walk step while armed";
            }
            if (pass == down) {
                EXPECT_EQ(kit::ram(t, kArmed), 0);
                EXPECT_EQ(script, 0x2E73);
                EXPECT_EQ(kit::ram(t, guest::sequence_pointer), 0);
                EXPECT_EQ(kit::ram(t, kScriptFrames), 0x07);
                EXPECT_EQ(kit::ram(t, guest::joypad_held), 0x10);
                EXPECT_EQ(kit::ram(t, guest::joypad_pressed), 0x10);
                EXPECT_EQ(kit::ram(t, guest::scene_exit_byte), 2);
                EXPECT_EQ(kit::ram(t, kSpawnListSceneFlag), 1);
                EXPECT_EQ(walk_steps, static_cast<int>(armed));
            }
            EXPECT_EQ(kit::ram(t, kCountDown), pass < 3 ? static_cast<u8>(2 - pass) : 0);
            ++pass;
        }
        if (t->pc == kWalkStep) ++walk_steps;
        const std::string d = both.step();
        ASSERT_EQ(d, "");
    }
    ASSERT_EQ(pass, plan.size()) << "stopped at pc " << std::hex << t->pc;
    EXPECT_EQ(walk_steps, static_cast<int>(plan.size()) - 2) << "every pass but the armed two";
    EXPECT_EQ(scripts_started, (std::vector<u16>{0x2E14, 0x2E31, 0x2E14, 0x2E1A, 0x2D8B, 0x2E73}));
    EXPECT_EQ(kit::ram(t, kCreated), 3) << "two window objects and the area's";
    EXPECT_EQ(kit::ram(t, kCreatedBank), 3);

    const kit::Counted counted = kit::since(from, t);
    u64 own = 0;
    for (const char* s : {"hud_tile_setup", "upload_hud_tiles", "window_object_step", "spawn_window_object",
                          "spawn_window_object_exit", "box_script_event", "area_spawn_event", "scripted_input_start"}) {
        EXPECT_GT(counted.native_in(s), 0u) << s;
        own += counted.native_in(s);
    }
    RecordProperty("native_instructions", std::to_string(counted.native_total));
    RecordProperty("interpreted_instructions", std::to_string(counted.interpreted));
    RecordProperty("event_routines_native_instructions", std::to_string(own));
    std::cout << "driven level: " << counted.native_total << " native (" << own << " in the event routines), "
              << counted.interpreted << " interpreted (stand-ins, return points)\n";
}

// ---------------------------------------------------------------------------
// The HUD tile set-up, entered with either VRAM bank selected: the event
// bytes cleared (0xDCD5 kept), the icons in VRAM bank 1 only, the game's
// VRAM bank back, the four tiles read from the selected bank and each pair
// saved twice, 0xD6FD on untouched; the loaders called in order.
TEST_F(Bank02LevelEvents, HudTileSetupLoadsTheIconsAndSavesEachTilePairTwice) {
    auto fill = [](int bank, u16 a) { return static_cast<u8>((a * 5 + bank * 0x81) & 0xFF); };
    for (int bank : {0, 1}) {
        SCOPED_TRACE("VRAM bank " + std::to_string(bank));
        const kit::RoutineRun run =
            run_event(0x4A0A, {"hud_tile_setup", "upload_hud_tiles", "load_scene_patterns"}, 0.35, [&](gb_context* c) {
                for (u16 a = 0xDCCF; a <= 0xDCD9; ++a) kit::bus_write(c, a, 0x5A);
                for (u32 k = 0; k < 0x4000; ++k) c->vram[k] = fill(static_cast<int>(k >> 13), static_cast<u16>(0x8000 + (k & 0x1FFF)));
                kit::select_vram_bank(c, static_cast<u8>(bank));
                kit::bus_write(c, kStatusBarMap, 0x77);
                c->bc = 0x1234;
            });
        ASSERT_TRUE(run.returned) << run.difference;
        const gb_context* t = run.translated.get();
        for (u16 a = 0xDCD0; a <= 0xDCD4; ++a) EXPECT_EQ(kit::ram(t, a), 0) << std::hex << a;
        EXPECT_EQ(kit::ram(t, 0xDCCF), 0x5A);
        EXPECT_EQ(kit::ram(t, kBandState), 0x5A);
        for (u16 k = 0; k < 64; ++k) {
            const u16 a = static_cast<u16>(0x9490 + k);
            EXPECT_EQ(kit::vram(t, 1, a), icon_tiles()[k]) << std::hex << a;
            EXPECT_EQ(kit::vram(t, 0, a), fill(0, a)) << "VRAM bank 0 untouched at " << std::hex << a;
        }
        EXPECT_EQ(kit::vram(t, 1, 0x948F), fill(1, 0x948F));
        EXPECT_EQ(kit::vram(t, 1, 0x94D0), fill(1, 0x94D0));
        EXPECT_EQ(kit::ram(t, guest::vram_bank_shadow), bank);
        EXPECT_EQ(run.translated->io[0x4F] & 1, bank);
        const u16 sources[4] = {0x9020, 0x8F70, 0x9030, 0x8F80};
        for (int tile = 0; tile < 4; ++tile)
            for (u16 k = 0; k < 16; ++k) {
                const u16 first = static_cast<u16>(kSaved + (tile / 2) * 64 + (tile % 2) * 16 + k);
                EXPECT_EQ(kit::ram(t, first), fill(bank, static_cast<u16>(sources[tile] + k))) << "tile " << tile << " byte " << k;
                EXPECT_EQ(kit::ram(t, static_cast<u16>(first + 32)), kit::ram(t, first)) << "the pair's copy";
            }
        EXPECT_EQ(kit::ram(t, kStatusBarMap), 0x77);
        EXPECT_TRUE(kit::status_split_armed(t)) << "bank 1's split at 01:454B";
        EXPECT_TRUE(scene_patterns_in_vram_bank_1(t));
        EXPECT_EQ(t->a, 0);
        EXPECT_EQ(t->bc, 0);
        EXPECT_EQ(t->de, 0xD6FD);
        EXPECT_EQ(t->hl, 0xD6DD);
        EXPECT_EQ(run.counted.native_in("hud_tile_setup"), 33u) << "all but the call of 0x2C8D at 0x4A21";
        std::cout << "HUD tile set-up: " << run.counted.native_total << " native, " << run.counted.interpreted
                  << " interpreted (0x4A21 and the loaders)\n";
    }
}

// The icon upload alone, from either bank: the registers it leaves.
TEST_F(Bank02LevelEvents, IconUploadKeepsTheGamesVramBank) {
    for (int bank : {0, 1}) {
        SCOPED_TRACE("VRAM bank " + std::to_string(bank));
        const kit::RoutineRun run = run_event(0x498D, {"upload_hud_tiles"}, 0.0, [&](gb_context* c) {
            kit::select_vram_bank(c, static_cast<u8>(bank));
        });
        ASSERT_TRUE(run.returned) << run.difference;
        const gb_context* t = run.translated.get();
        EXPECT_EQ(kit::vram(t, 1, 0x9490), icon_tiles()[0]);
        EXPECT_EQ(kit::vram(t, 1, 0x94CF), icon_tiles()[63]);
        EXPECT_EQ(t->a, bank);
        EXPECT_EQ(t->bc, 0);
        EXPECT_EQ(t->de, 0x94D0);
        EXPECT_EQ(t->hl, 0x498D);
        EXPECT_EQ(kit::ram(t, guest::vram_bank_shadow), bank);
        EXPECT_EQ(t->io[0x4F] & 1, bank);
    }
}

// ---------------------------------------------------------------------------
// The window object step, one call per case.
TEST_F(Bank02LevelEvents, WindowObjectStepSpawnsInsideTheWindowAndStartsTheTriggerScripts) {
    struct Case {
        const char* name;
        u16 camera, player_x, trigger;
        u8 code, flag1;
        // outcome
        int created_type;  // -1: nothing created
        u16 want_trigger;
        u8 want_code;
        u16 want_script;  // 0: none started
    };
    const Case cases[] = {
        {"x = camera x: spawns", kObjectX1, 0x0100, 0, 0, 0, kType1, kObjectX1 + 0x70, 1, 0x2E14},
        {"x = camera x - 39: spawns", kObjectX1 + 39, 0x0100, 0, 0, 0, kType1, kObjectX1 + 0x70, 1, 0x2E14},
        {"x = camera x - 40: not", kObjectX1 + 40, 0x0100, 0, 0, 0, -1, 0, 0, 0},
        {"x = camera x + 1: not yet", kObjectX1 - 1, 0x0100, 0, 0, 0, -1, 0, 0, 0},
        {"object 1 already spawned: object 3's turn", kObjectX3, 0x0100, 0, 1, 1, kType3, kObjectX3 + 0x70, 3, 0x2E14},
        {"pending trigger blocks the spawn", kObjectX1, 0x01FF, 0x0200, 1, 0, -1, 0x0200, 1, 0},
        {"player x = trigger, code 1: 0x2E31", kObjectX1, 0x0200, 0x0200, 1, 0, -1, 0, 1, 0x2E31},
        {"player x = trigger, code 3: 0x2E1A", kObjectX1, 0x0200, 0x0200, 3, 0, -1, 0, 3, 0x2E1A},
        {"player past the trigger by the high byte", kObjectX1, 0x0205, 0x01F0, 3, 0, -1, 0, 3, 0x2E1A},
        {"high byte below, low byte above: waits", kObjectX1, 0x01F8, 0x0210, 3, 0, -1, 0x0210, 3, 0},
        {"code 0: only the trigger cleared", kObjectX1, 0x0200, 0x0200, 0, 0, -1, 0, 0, 0},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        const kit::RoutineRun run = run_event(
            0x47DE, {"window_object_step", "spawn_window_object", "spawn_window_object_exit"}, 0.5, [&](gb_context* c) {
                kit::bus_write16(c, guest::camera_x, cs.camera);
                kit::bus_write16(c, guest::player_x, cs.player_x);
                kit::bus_write16(c, kTrigger, cs.trigger);
                kit::bus_write(c, kCode, cs.code);
                kit::bus_write(c, kDropTimer, cs.flag1);
                c->b = 0x5C;
            });
        ASSERT_TRUE(run.returned) << run.difference;
        const gb_context* t = run.translated.get();
        EXPECT_EQ(kit::ram16(t, kTrigger), cs.want_trigger);
        EXPECT_EQ(kit::ram(t, kCode), cs.want_code);
        EXPECT_EQ(kit::ram16(t, guest::sequence_address), cs.want_script);
        if (cs.created_type < 0) {
            EXPECT_EQ(live_records(t), 0);
            EXPECT_EQ(kit::ram(t, kCreated), 0);
        } else {
            EXPECT_EQ(live_records(t), 1);
            const u16 x = cs.created_type == kType1 ? kObjectX1 : kObjectX3;
            expect_record(t, static_cast<u8>(cs.created_type), kClass, static_cast<u16>(x - 16), 0x0090);
            EXPECT_EQ(kit::ram(t, static_cast<u16>(0xDCD0 + cs.want_code)), 1) << "spawned flag";
            EXPECT_EQ(kit::ram(t, kScriptFrames), 0x03);
        }
        if (cs.trigger == 0) {
            // Both entries offered: HL past the second, C its code, DE = 4,
            // B as the caller left it.
            EXPECT_EQ(t->hl, 0x4822 + 8);
            EXPECT_EQ(t->c, 3);
            EXPECT_EQ(t->b, 0x5C);
            EXPECT_EQ(t->de, 4);
        }
    }
}

// The box event, one call per case; the default is a qualifying call with
// the count at 2.
TEST_F(Bank02LevelEvents, BoxEventCountsInsideTheBoxAndStartsItsScriptAtZero) {
    struct Case {
        const char* name;
        std::function<void(gb_context*)> set;
        u8 want_count;
        u16 want_script;
    };
    auto at = [](u16 x, u16 y) {
        return [=](gb_context* c) {
            kit::bus_write16(c, guest::player_x, x);
            kit::bus_write16(c, guest::player_y, y);
        };
    };
    auto byte = [](u16 a, u8 v) { return [=](gb_context* c) { kit::bus_write(c, a, v); }; };
    const Case cases[] = {
        {"x 0x0AE4, the minimum edge: nothing", at(0x0AE4, 0x0020), 2, 0},
        {"x 0x0AE5: counts", at(0x0AE5, 0x0020), 1, 0},
        {"x 0x0B00, the maximum edge: counts", at(0x0B00, 0x0020), 1, 0},
        {"x 0x0B01: nothing", at(0x0B01, 0x0020), 2, 0},
        {"y 0x0050: counts", at(0x0AF0, 0x0050), 1, 0},
        {"y 0x0051: nothing", at(0x0AF0, 0x0051), 2, 0},
        {"y 0: nothing", at(0x0AF0, 0x0000), 2, 0},
        {"0xDF81 = 4: nothing", byte(0xDF81, 4), 2, 0},
        {"0xDF75 = 4: nothing", byte(0xDF75, 4), 2, 0},
        {"0xFFDB set: nothing", byte(0xFFDB, 1), 2, 0},
        {"0xDCD7 set: nothing", byte(0xDCD7, 1), 2, 0},
        {"0xDCD8 set: nothing", byte(0xDCD8, 1), 2, 0},
        {"0xDF7E set: nothing", byte(0xDF7E, 1), 2, 0},
        {"bit 4 of 0xFFD4: nothing", byte(0xFFD4, 0x10), 2, 0},
        {"0xFFD4 with every other bit: counts", byte(0xFFD4, 0xEF), 1, 0},
        {"count 1, choice 0: 0x2D8B", byte(kBoxCount, 1), 0, 0x2D8B},
        {"count 1, choice 1: 0x2D92",
         [](gb_context* c) {
             kit::bus_write(c, kBoxCount, 1);
             kit::bus_write(c, kBoxChoice, 1);
         },
         0, 0x2D92},
        {"count 0 wraps to 0xFF, no script", byte(kBoxCount, 0), 0xFF, 0},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        const kit::RoutineRun run = run_event(0x48AF, {"box_script_event"}, 0.8, [&](gb_context* c) {
            kit::bus_write16(c, guest::player_x, 0x0AF0);
            kit::bus_write16(c, guest::player_y, 0x0020);
            kit::bus_write(c, kSequenceHoldCounter, 5);
            kit::bus_write(c, kPlayerHoldCounters, 5);
            kit::bus_write(c, kBoxCount, 2);
            cs.set(c);
        });
        ASSERT_TRUE(run.returned) << run.difference;
        const gb_context* t = run.translated.get();
        EXPECT_EQ(kit::ram(t, kBoxCount), cs.want_count);
        EXPECT_EQ(kit::ram16(t, guest::sequence_address), cs.want_script);
        if (cs.want_script) {
            EXPECT_EQ(kit::ram(t, kScriptFrames), cs.want_script == 0x2D8B ? 0x08 : 0x09);
        }
    }
}

// The area spawn, one call per case; by default enabled (0xDCD3 = 1), no
// trigger byte, the player inside the box.
TEST_F(Bank02LevelEvents, AreaSpawnCreatesItsObjectOnlyWhenEnabledAndInside) {
    struct Case {
        const char* name;
        u8 trigger_low, enabled;
        u16 x, y;
        bool creates;
    };
    const Case cases[] = {
        {"inside: an object", 0, 1, 0x01A0, 0x0200, true},
        {"0xDCD4 = 1: only 0xDCD4 cleared", 1, 1, 0x01A0, 0x0200, false},
        {"not enabled: nothing", 0, 0, 0x01A0, 0x0200, false},
        {"x 0x0132, the minimum edge: nothing", 0, 1, 0x0132, 0x0200, false},
        {"x 0x020E, the maximum edge: an object", 0, 1, 0x020E, 0x0200, true},
        {"y 0x017B, the minimum edge: nothing", 0, 1, 0x01A0, 0x017B, false},
        {"y 0x0243, the maximum edge: an object", 0, 1, 0x01A0, 0x0243, true},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        const kit::RoutineRun run = run_event(0x49A6, {"area_spawn_event"}, 0.8, [&](gb_context* c) {
            kit::bus_write(c, kTrigger, cs.trigger_low);
            kit::bus_write(c, static_cast<u16>(kTrigger + 1), 0x03);
            kit::bus_write(c, kTrailIndex, cs.enabled);
            kit::bus_write16(c, guest::player_x, cs.x);
            kit::bus_write16(c, guest::player_y, cs.y);
            kit::bus_write16(c, guest::work_position, 0x7777);
            kit::bus_write16(c, guest::work_position + 2, 0x7777);
        });
        ASSERT_TRUE(run.returned) << run.difference;
        const gb_context* t = run.translated.get();
        EXPECT_EQ(kit::ram(t, kTrigger), 0);
        EXPECT_EQ(kit::ram(t, static_cast<u16>(kTrigger + 1)), 0x03) << "the high byte stays";
        EXPECT_EQ(kit::ram(t, kTrailIndex), cs.enabled);
        EXPECT_EQ(live_records(t), cs.creates ? 1 : 0);
        if (cs.creates) expect_record(t, 0x00, 0x00, 0x01A0, 0x01DF);
        if (cs.trigger_low) {
            EXPECT_EQ(kit::ram16(t, guest::work_position), 0x7777) << "not even the point is set";
        }
    }
}

// ---------------------------------------------------------------------------
// The scripted-input start, one call per case; the count-down at 5 unless
// the case says otherwise.
TEST_F(Bank02LevelEvents, ScriptedInputStartTakesOverOnDownWhileArmed) {
    struct Case {
        const char* name;
        u8 armed, held, pressed, count;
        // outcome
        u8 want_count;
        bool walk_step, started;
    };
    const Case cases[] = {
        {"not armed: the walk step", 0, 0x80, 0x80, 5, 4, true, false},
        {"not armed, count-down 0 stays 0", 0, 0x00, 0x00, 0, 0, true, false},
        {"armed, Down not held: only the count-down", 1, 0x7F, 0x7F, 5, 4, false, false},
        {"armed, Down and A held: the script's buttons", 1, 0x81, 0x81, 5, 4, false, true},
        {"armed, Down held, count-down 0", 1, 0x80, 0x00, 0, 0, false, true},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        const kit::RoutineRun run = run_event(0x4BCB, {"scripted_input_start"}, 0.4, [&](gb_context* c) {
            kit::bus_write(c, kArmed, cs.armed);
            kit::bus_write(c, guest::joypad_held, cs.held);
            kit::bus_write(c, guest::joypad_pressed, cs.pressed);
            kit::bus_write(c, kCountDown, cs.count);
            kit::bus_write(c, kPlayerLowBox, 0x66);
            kit::bus_write(c, guest::scene_exit_byte, 0x66);
            kit::bus_write(c, kSpawnListSceneFlag, 0x66);
            kit::bus_write(c, guest::sequence_pointer, 0x05);  // an earlier script stopped at entry 5
            kit::bus_write(c, static_cast<u16>(guest::sequence_pointer - 1), 0x66);
            // The walk step, if reached, rises (0xDFAF and 0xDEF5 are 0x66):
            // one pixel up and one towards the target x on an even frame.
            kit::bus_write(c, guest::frame_counter, 0x00);
            kit::bus_write(c, kit::guest_addr("anim_step"), 0x30);
            kit::bus_write16(c, guest::player_x, 0x0100);
            kit::bus_write16(c, kit::guest_addr("player_target_x"), 0x0120);
            kit::bus_write16(c, guest::player_y, 0x0080);
        });
        ASSERT_TRUE(run.returned) << run.difference;
        const gb_context* t = run.translated.get();
        EXPECT_EQ(kit::ram(t, kCountDown), cs.want_count);
        EXPECT_EQ(kit::ram16(t, guest::player_x), cs.walk_step ? 0x0101 : 0x0100);
        EXPECT_EQ(kit::ram16(t, guest::player_y), cs.walk_step ? 0x007F : 0x0080);
        EXPECT_EQ(t->rom_bank, 2);
        EXPECT_EQ(kit::ram(t, static_cast<u16>(guest::sequence_pointer - 1)), 0x66) << "the byte below the index";
        if (cs.started) {
            EXPECT_EQ(kit::ram(t, guest::joypad_held), 0x10) << "the byte at 0x2E74";
            EXPECT_EQ(kit::ram(t, guest::joypad_pressed), 0x10);
            EXPECT_EQ(kit::ram16(t, guest::sequence_address), 0x2E73);
            EXPECT_EQ(kit::ram(t, guest::sequence_pointer), 0) << "the script starts at its first entry";
            EXPECT_EQ(kit::ram(t, kScriptFrames), 0x07);
            EXPECT_EQ(kit::ram(t, kPlayerLowBox), 0);
            EXPECT_EQ(kit::ram(t, guest::scene_exit_byte), 2);
            EXPECT_EQ(kit::ram(t, kSpawnListSceneFlag), 1);
            EXPECT_EQ(kit::ram(t, kArmed), 0);
        } else {
            EXPECT_EQ(kit::ram(t, guest::joypad_held), cs.held);
            EXPECT_EQ(kit::ram(t, guest::joypad_pressed), cs.pressed);
            EXPECT_EQ(kit::ram16(t, guest::sequence_address), 0);
            EXPECT_EQ(kit::ram(t, guest::sequence_pointer), 0x05);
            for (u16 a : {static_cast<u16>(0xDFA4), static_cast<u16>(0xDFAF), static_cast<u16>(0xDEF5)})
                EXPECT_EQ(kit::ram(t, a), 0x66);
            EXPECT_EQ(kit::ram(t, kArmed), cs.armed);
        }
    }
}

// The chained far calls: 01:7614 (the real hazard check, which returns at
// its first guard with invincibility_mode 2), then 04:41AF, bank 2 mapped
// again; the registers the targets leave come back (the rise step's limit in
// B, the player's y in HL).
TEST_F(Bank02LevelEvents, ChainedFarCallsRunBothTargetsInOrder) {
    const kit::RoutineRun run = run_event(0x4C14, {"chained_far_calls", "hazard_cell_check"}, 0.6, [](gb_context* c) {
        c->bc = 0x1357;
        c->de = 0x2468;
        c->hl = 0x9ABC;
        kit::bus_write(c, kit::guest_addr("invincibility_mode"), 2);
        // The rise step in its descent: one pixel down on an even frame.
        kit::bus_write(c, guest::frame_counter, 0x00);
        kit::bus_write(c, guest::scene_exit_byte, 1);
        kit::bus_write(c, kSpawnListSceneFlag, 3);
        kit::bus_write16(c, guest::player_y, 0x00FF);
    });
    ASSERT_TRUE(run.returned) << run.difference;
    const gb_context* t = run.translated.get();
    EXPECT_EQ(run.counted.native_in("hazard_cell_check"), 3u) << "its load, compare and RET NC";
    EXPECT_EQ(kit::ram16(t, guest::player_y), 0x0100) << "the rise step ran";
    EXPECT_EQ(t->rom_bank, 2);
    EXPECT_EQ(kit::ram(t, guest::current_rom_bank), 2);
    EXPECT_EQ(t->bc, 0x6857) << "B: the rise limit the step loads";
    EXPECT_EQ(t->de, 0x2468);
    EXPECT_EQ(t->hl, 0x0100) << "the player's y the step stored";
}

// ---------------------------------------------------------------------------
// The tile swap exchanges 16 bytes, and only 16.
TEST_F(Bank02LevelEvents, TileSwapExchangesSixteenBytes) {
    constexpr u16 kA = 0xD100, kB = 0xD200;
    const kit::RoutineRun run = run_event(0x4A61, {"swap_tile_bytes"}, 0.0, [](gb_context* c) {
        for (u16 k = 0; k < 17; ++k) {
            kit::bus_write(c, static_cast<u16>(kA + k), static_cast<u8>(0x10 + k));
            kit::bus_write(c, static_cast<u16>(kB + k), static_cast<u8>(0x80 + k));
        }
        c->hl = kA;
        c->de = kB;
    });
    ASSERT_TRUE(run.returned) << run.difference;
    const gb_context* t = run.translated.get();
    for (u16 k = 0; k < 16; ++k) {
        EXPECT_EQ(kit::ram(t, static_cast<u16>(kA + k)), 0x80 + k);
        EXPECT_EQ(kit::ram(t, static_cast<u16>(kB + k)), 0x10 + k);
    }
    EXPECT_EQ(kit::ram(t, kA + 16), 0x10 + 16);
    EXPECT_EQ(kit::ram(t, kB + 16), 0x80 + 16);
    EXPECT_EQ(t->hl, kA + 16);
    EXPECT_EQ(t->de, kB + 16);
    EXPECT_EQ(t->b, 0);
    EXPECT_EQ(t->c, 0x10 + 15);
}

// The marker: the same two addresses whatever the random state (the fourth
// table word only), and the generator advanced by exactly one step.
u32 random_step(u32 s) {
    const u32 feedback = ((s >> 31) ^ (s >> 21) ^ (s >> 1) ^ s) & 1;
    return (s << 1) | (feedback ^ 1);
}

TEST_F(Bank02LevelEvents, MarkerGoesToTheFourthOffsetAndAdvancesTheRandomStateOnce) {
    for (u32 state : {0x00000000u, 0x12345678u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(state);
        const kit::RoutineRun run = run_event(0x4A75, {"place_random_marker"}, 0.2, [&](gb_context* c) {
            for (u16 a = 0xC8D2; a < 0xC8D2 + 0x100; ++a) kit::bus_write(c, a, 0);
            for (int k = 0; k < 4; ++k) kit::bus_write(c, static_cast<u16>(guest::random_state + k), static_cast<u8>(state >> (8 * k)));
        });
        ASSERT_TRUE(run.returned) << run.difference;
        const gb_context* t = run.translated.get();
        const u16 first = static_cast<u16>(0xC8D2 + kMarkerOffset);
        EXPECT_EQ(kit::ram(t, first), 0x3A);
        EXPECT_EQ(kit::ram(t, static_cast<u16>(first + 0xA0)), 0x3B);
        EXPECT_EQ(t->hl, first + 0xA0);
        for (u16 other : {0x0011, 0x0022, 0x0033}) EXPECT_EQ(kit::ram(t, static_cast<u16>(0xC8D2 + other)), 0) << other;
        u32 now = 0;
        for (int k = 0; k < 4; ++k) now |= static_cast<u32>(kit::ram(t, static_cast<u16>(guest::random_state + k))) << (8 * k);
        EXPECT_EQ(now, random_step(state));
    }
}

}  // namespace
