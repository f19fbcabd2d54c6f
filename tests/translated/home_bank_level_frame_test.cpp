// The level frame routine, the standing step, the scene frame handlers 0x05F8
// and 0x065F with the level timer, the timed table step and the message
// queue (with the real message window), on an image of their own: the
// landed home-bank listings, these listings, the real scroll engine (bank
// 6's expander with bank 2's vertical target), spawn-list searches, window
// and box tests, the status bar's numbers, the player's screen position and
// collision pass, the actor logic with its ground poses (bank 3, with bank
// 1's surface class) and bank 1's frame wait over a test level's map,
// records and spawn list, the sound driver of
// bank 0x0F with its quiet music (the sounds it starts noted:
// sound_driver_data.h), and the stand-ins of
// fixtures/level_frame_stand_ins.sm83, which log their calls (what the frame
// routine calls, in which bank, with which type filters and sprite pointer;
// the texts the message window expands). Runs are compared with the
// interpreter: whole frames in lockstep, single routines through the routine
// harness.
#include <gtest/gtest.h>

#include <iostream>

#include <string>
#include <vector>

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

const u16 kFirstScanType = kit::guest_addr("first_scan_type");
const u16 kPauseActive = kit::guest_addr("pause_active");
const u16 kSceneXLimit = kit::guest_addr("scene_x_limit");
const u16 kPublishedScx = kit::guest_addr("scroll_published_scx");
const u16 kStreamXA = kit::guest_addr("stream_x_a");
const u16 kTimedStepAccumulator = kit::guest_addr("timed_step_accumulator");
const u16 kTimedStepFirst = kit::guest_addr("timed_step_first");
const u16 kTimedStepIndex = kit::guest_addr("timed_step_index");
// The scroll engine's variables (the expander 06:5110 runs in every frame).
const u16 kFocusX = kit::guest_addr("camera_focus_x");
const u16 kFocusXPrevious = kit::guest_addr("camera_focus_x_previous");
const u16 kFocusY = kit::guest_addr("camera_focus_y");
const u16 kFocusYPrevious = kit::guest_addr("camera_focus_y_previous");
const u16 kFocusYTarget = kit::guest_addr("camera_focus_y_target");
const u16 kLook = kit::guest_addr("look_offset_x");
const u16 kLookTarget = kit::guest_addr("look_offset_target_x");
const u16 kEase = kit::guest_addr("ease_fraction");
const u16 kAutoScrollOff = kit::guest_addr("auto_scroll_off");
const u16 kSpeedX = kit::guest_addr("player_speed_x");
const u16 kLockX = kit::guest_addr("scroll_lock_x");
const u16 kMovedRight = kit::guest_addr("scroll_moved_right");
const u16 kMovedDown = kit::guest_addr("scroll_moved_down");
const u16 kShake = kit::guest_addr("screen_shake_counter");
const u16 kCrouch = kit::guest_addr("crouch_state");
const u16 kCameraY = kit::guest_addr("camera_y");
const u16 kCameraXMax = kit::guest_addr("camera_x_max");
const u16 kCameraYBound = kit::guest_addr("camera_y_bound");
const u16 kScxNext = kit::guest_addr("scx_next");
const u16 kScyNext = kit::guest_addr("scy_next");
const u16 kBgColumn = kit::guest_addr("camera_bg_column");
const u16 kBgColumnLast = kit::guest_addr("camera_bg_column_last");
const u16 kBgRow = kit::guest_addr("camera_bg_row");
const u16 kBgRowLast = kit::guest_addr("camera_bg_row_last");
const u16 kBgRowOffset = kit::guest_addr("camera_bg_row_offset");
const u16 kMetatileX = kit::guest_addr("camera_metatile_x");
const u16 kMetatileXRight = kit::guest_addr("camera_metatile_x_right");
const u16 kMetatileY = kit::guest_addr("camera_metatile_y");
const u16 kMetatileYBottom = kit::guest_addr("camera_metatile_y_bottom");
const u16 kPending = kit::guest_addr("strip_pending_counts");
const u16 kStripWords = kit::guest_addr("strip_vram_addresses");
const u16 kTileBuffers = kit::guest_addr("strip_tile_buffers");
const u16 kAttributeBuffers = kit::guest_addr("strip_attribute_buffers");
const u16 kColumnOffsets = kit::guest_addr("map_column_offsets");
const u16 kColumnHeight = kit::guest_addr("map_column_height");
const u16 kMap = kit::guest_addr("tile_map_buffer");
const u16 kTileTable = kit::guest_addr("metatile_tile_table");
const u16 kAttributeTable = kit::guest_addr("metatile_attribute_table");
// The spawn pass's variables.
const u16 kSpawnList = kit::guest_addr("spawn_list_pointer");
const u16 kSpawnBank = kit::guest_addr("spawn_list_bank");
const u16 kAreaBounds = kit::guest_addr("object_area_bounds");
const u16 kStopFlags = kit::guest_addr("spawn_stop_flags");
const u16 kStopFlagsY = kit::guest_addr("spawn_stop_flags_y");

// The call log of the stand-ins and the counters they keep.
constexpr u16 kLog = 0xC900, kVblankCount = 0xCA00, kFramesDone = 0xCA01, kMarkObjects = 0xCA10, kYStep = 0xCA11, kResetClearsPanel = 0xCA12, kXStep = 0xCA13, kTimedResults = 0xCA20;
// Written 0 by the frame routine every frame, before the sprite steps.
constexpr u16 kFrameClearedByte = 0xC3DC;
// The test drivers, in bank 0x33 (mapped before they start): the frame
// driver makes an inline far call of 0x2661 (bank 1) at 33:7E24, and 7E28 is
// its return point; the timed driver returns. The call log's code at
// 33:7E00, which the tests copy to work RAM (kCallLogCode) for the stand-ins.
constexpr u8 kDriverBank = 0x33;
constexpr u16 kFrameDriver = 0x7E20, kFrameReturn = 0x7E28, kTimedDriver = 0x7E40;
constexpr u16 kCallLogSource = 0x7E00, kCallLogCode = 0xCB00, kCallLogSize = 13;
constexpr u16 kFarCallReturn = 0x146D;  // the inline far call's return trampoline
constexpr u16 kActorLogic = 0x67D6;     // the bank-3 actor logic that 0x34FF calls
constexpr u16 kGameModeStandIn = 0x7100;

// Guest variables the tests set and read.
const u16 kPlatform = kit::guest_addr("platform_index");
const u16 kPanel = kit::guest_addr("status_panel_flag");
const u16 kTimer = kit::guest_addr("level_timer");
const u16 kBandState = kit::guest_addr("band_state");
const u16 kFailureMessage = kit::guest_addr("failure_message_flag");
const u16 kQueue = kit::guest_addr("level_message_queue");
const u16 kGap = kit::guest_addr("message_gap_counter");
const u16 kCountdown = kit::guest_addr("level_countdown");
const u16 kHealthMax = kit::guest_addr("health_max");
const u16 kObjectY = kit::guest_addr("object_y");
const u16 kCollisionStartY = kit::guest_addr("collision_start_y");
const u16 kAreaInside = kit::guest_addr("area_inside_flag");
const u16 kAreaLeft = kit::guest_addr("area_left_flag");
const u16 kAreaTop = kit::guest_addr("area_top_flag");
const u16 kDropPhase = kit::guest_addr("drop_phase");
const u16 kDropTimer = kit::guest_addr("drop_timer");
const u16 kDifficulty = kit::guest_addr("difficulty_level");
const u16 kObjectCounter = kit::guest_addr("object_number_counter");
const u16 kScreenX = kit::guest_addr("player_screen_x");
const u16 kScreenY = kit::guest_addr("player_screen_y");
constexpr u16 kTimerSteps = 0xDCD1;

// Type 3's record in bank 1 (through object_type_table) with its standing
// height at +0x10; the bank-3 heights of type-0 objects.
constexpr u16 kType3Record = 0x5400;
constexpr u8 kType3Height = 0x18;
u8 type0_height(int d) { return static_cast<u8>(0x03 + 5 * d); }

// The level map as the level set-up leaves it for a map of 0x20 metatiles
// per column: column c from tile_map_buffer + 0x20 c. The frames here reach
// columns 32-47 only (the bytes from 0xCC35; the call log and its code lie
// in front of them), and those hold map bytes that encode column and row.
// Tile records (WRAM bank 1) and attribute records (bank 2) of the
// metatiles 0x00-0x7F, with distinct bytes within any 12 neighbours.
constexpr int kColumns = 64, kMapHeight = 0x20, kFirstMapColumn = 32, kLastMapColumn = 47;
u8 map_value(int column, int row) { return static_cast<u8>((column % 8) * 16 + row % 16); }
u8 tile_value(int index, int k) { return static_cast<u8>(index + 0x40 * k); }
u8 attribute_value(int index, int k) { return static_cast<u8>(0x80 + 3 * index + 0x41 * k); }

// The camera that the expander keeps 0x50 left of and 0x46 above the focus
// (0x54 in scene 0x15): below 0 it is 0; capped at camera_x_max and at
// camera_y_bound - 8.
u16 camera_x_for(u16 focus_x, u16 x_max) {
    const u16 v = static_cast<u16>(focus_x - 0x50);
    return (v & 0x8000) ? 0 : v >= x_max ? x_max : v;
}
u16 camera_y_for(u16 focus_y, u8 scene, u16 y_bound) {
    const u16 v = static_cast<u16>(focus_y - (scene == 0x15 ? 0x54 : 0x46));
    const u16 cap = static_cast<u16>(y_bound - 8);
    return (v & 0x8000) ? 0 : v >= cap ? cap : v;
}

// The spawn list, placed at the same address in bank 3 (where the starting
// search reads it) and in bank 5 (the level's spawn-table bank, where the
// pass walks it): eight entries and the end entry, positioned along x (or
// along y in scene 0x15's list) against the window 0x0300-0x0400 (the
// position + 200 compared), across it inside 0x0000-0x0400. The search
// probes entries 0 and 3 (behind) and stops at 6 (ahead): the pass starts
// at entry 3. Entries 1 and 2, out of order, lie beyond the far edge: a pass
// from entry 0 would end there. Entry 4 is inside and spawns (slot 4, type
// 3, class 1); 5 is behind; 6, beyond, is passed over by its status byte
// (1); entry 7 beyond ends the pass.
constexpr u16 kSpawnListX = 0x7E00, kSpawnListY = 0x7E80;
constexpr u8 kSpawnListBank = 5;
constexpr u16 kAlong[8] = {0x0100, 0x0500, 0x0500, 0x0200, 0x0280, 0x0238, 0x0400, 0x0600};
u16 across(int k) { return static_cast<u16>(0x0100 + k); }
constexpr int kSpawned = 4, kPassedOver = 6, kLastTested = 7;
constexpr u8 kSpawnType = 3, kSpawnClass = 1;
// The position bytes (y, then x) of entry k.
std::vector<u8> entry_position(int k, bool by_y) {
    const u16 y = by_y ? kAlong[k] : across(k), x = by_y ? across(k) : kAlong[k];
    return {static_cast<u8>(y & 0xFF), static_cast<u8>(y >> 8), static_cast<u8>(x & 0xFF), static_cast<u8>(x >> 8)};
}
std::vector<u8> spawn_list(bool by_y) {
    std::vector<u8> list;
    for (int k = 0; k < 8; ++k) {
        const std::vector<u8> p = entry_position(k, by_y);
        list.insert(list.end(), p.begin(), p.end());
        list.insert(list.end(), {static_cast<u8>(k), kSpawnType, kSpawnClass, 0x00});
    }
    list.insert(list.end(), {0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00});
    return list;
}
// Class 1's row of the class table in the spawn-table bank: its spawn
// routine at 05:5090 (a RET). Type 3's record bytes +0x0E/+0x0F, which the
// spawn copies into the record's bytes 9 and 10.
constexpr u16 kClassRoutine = 0x5090;
const std::vector<u8> kType3Tail = {0xE3, 0xF3};

// drop_phase_table (bank 2), one byte per difficulty level.
const std::vector<u8> kDropPhases = {0x31, 0x32, 0x33};

// anim_limit_table: every sequence's steps kAnimStepLength frames long.
constexpr size_t kAnimSequences = 0x42;
constexpr u8 kAnimStepLength = 6;

// The timed-step table at 0x0657: three pairs and the end marker.
const std::vector<u8> kTimedTable = {0x11, 0x21, 0x12, 0x22, 0x13, 0x23, 0xFF, 0x00};

// The area record 02:4AB3 of the handler 0x05F8: scene 3, x 0x0155-0x0200,
// y 0x0000-0x1000.
const std::vector<u8> kHandlerArea = {0x03, 0x55, 0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x10};
// What the handler 0x05F8 logs: nothing. Bank 4's rise follow (not active:
// it returns), the spawner's window test of its one entry at 0xD4DD (bank
// 3's, through 0x1A3E), bank 1's pushed-object step (no push: it returns) and
// in scene 3 the area trigger with bank 3's box test are all real.
const std::vector<u8> kHandler05F8Log = {};

// The message tables of the queue test in bank 5 (k = 1-3): tables 0x5100,
// 0x5200 and 0x5353 (a non-zero address whose two bytes are equal: a slot
// counts as taken when its word is not 0) hold the three text addresses
// 0x6k11, 0x6k12, 0x6k13.
u16 message_table(int k) { return static_cast<u16>(k == 3 ? 0x5353 : 0x5000 + 0x100 * k); }
u16 message_text(int k) { return static_cast<u16>(0x6011 + 0x100 * k); }
std::vector<u8> message_table_bytes(int k) {
    std::vector<u8> t;
    for (int v = 0; v < 3; ++v) {
        t.push_back(static_cast<u8>((message_text(k) + v) & 0xFF));
        t.push_back(static_cast<u8>((message_text(k) + v) >> 8));
    }
    return t;
}

kit::BuiltImage build_image() {
    std::vector<std::string> files;
    for (const char* f : {"boot.sm83", "copy_bytes.sm83", "far_calls.sm83", "frame_services.sm83",
                          "hud_row_buffer.sm83", "joypad_stat.sm83", "lcd_switching.sm83", "oam_dma.sm83",
                          "scroll_state.sm83", "sound_requests.sm83", "stat_handler.sm83", "vblank.sm83",
                          "vectors.sm83", "level_frame.sm83", "scene_frame_handlers.sm83", "message_queue.sm83",
                          "arithmetic.sm83",
                          "object_spawner.sm83", "scene_value.sm83", "input_scripts.sm83",
                          "object_spawning.sm83", "actor_frames.sm83", "text_screens.sm83",
                          "sprite_writers.sm83"})
        files.push_back(kit::guest_dir() + "/bank00/" + f);
    files.push_back(kit::guest_dir() + "/bank02/area_trigger.sm83");
    files.push_back(kit::guest_dir() + "/bank06/data_area_routines.sm83");
    files.push_back(kit::guest_dir() + "/bank06/palette_upload.sm83");
    files.push_back(kit::guest_dir() + "/bank01/vertical_shifts.sm83");
    files.push_back(kit::guest_dir() + "/bank01/pushed_object.sm83");
    files.push_back(kit::guest_dir() + "/bank02/oam_tail_hide.sm83");
    files.push_back(kit::guest_dir() + "/bank00/record_stores.sm83");
    files.push_back(kit::guest_dir() + "/bank02/scroll_target.sm83");
    files.push_back(kit::guest_dir() + "/bank03/spawn_search.sm83");
    files.push_back(kit::guest_dir() + "/bank06/step_by_sixteenth.sm83");
    files.push_back(kit::guest_dir() + "/bank06/metatile_expander.sm83");
    files.push_back(kit::guest_dir() + "/bank03/anim_primitives.sm83");
    files.push_back(kit::guest_dir() + "/bank01/frame_wait.sm83");
    files.push_back(kit::guest_dir() + "/bank01/position_triggers.sm83");
    files.push_back(kit::guest_dir() + "/bank04/player_rise.sm83");
    // Bank 3's window tests, status bar numbers, player screen position and
    // the player's collision pass with its chain.
    for (const char* f : {"window_tests.sm83", "lives_display.sm83", "player_sprite_frame.sm83", "player_collision.sm83",
                          "collision_dispatcher.sm83", "body_cells.sm83", "ceiling_bump.sm83", "wall_push.sm83",
                          "feet_floor.sm83", "floor_slope.sm83", "box_cells.sm83", "surface_profiles.sm83"})
        files.push_back(kit::guest_dir() + "/bank03/" + f);
    // The actor logic that 0x34FF calls every frame, its ground poses and
    // the surface class they ask bank 1 for.
    files.push_back(kit::guest_dir() + "/bank03/actor_logic.sm83");
    files.push_back(kit::guest_dir() + "/bank03/ground_poses.sm83");
    files.push_back(kit::guest_dir() + "/bank01/surface_type.sm83");
    std::vector<u8> modes;
    for (int mode = 0; mode <= 10; ++mode) {
        modes.push_back(kGameModeStandIn & 0xFF);
        modes.push_back(kGameModeStandIn >> 8);
    }
    std::vector<u8> types(8, 0);
    types[6] = kType3Record & 0xFF;
    types[7] = kType3Record >> 8;
    std::vector<u8> heights;
    for (int d = 0; d < 0x30; ++d) heights.push_back(type0_height(d - 0x10));
    kit::ImageBuilder b;
    b.listings(files)
        .stand_ins({kit::fixture("level_frame_stand_ins.sm83")})
        .patch("game_mode_vblank_table", modes)
        .patch("timed_step_table", kTimedTable)
        .patch("drop_phase_table", kDropPhases)
        .patch("object_type_table", types)
        .patch("standing_height_table", heights)
        .patch("anim_limit_table", std::vector<u8>(kAnimSequences, kAnimStepLength))
        .patch_at(1, kType3Record + 0x0E, kType3Tail, "type 3's record bytes for a spawned object")
        .patch_at(1, kType3Record + 0x10, {kType3Height}, "type 3's standing height")
        .patch_at(2, 0x4AB3, kHandlerArea, "the area record of the handler 0x05F8");
    for (u8 bank : {u8(3), kSpawnListBank}) {
        b.patch_at(bank, kSpawnListX, spawn_list(false), "the spawn list along x");
        b.patch_at(bank, kSpawnListY, spawn_list(true), "the spawn list along y");
    }
    const u16 class_row = static_cast<u16>(kit::guest_addr("spawn_class_table") + 16 * kSpawnClass);
    b.patch_at(kSpawnListBank, class_row + 4, {kClassRoutine & 0xFF, kClassRoutine >> 8}, "class 1's spawn routine")
        .patch_at(kSpawnListBank, kClassRoutine, {0xC9}, "class 1's spawn routine: RET");
    for (int k = 1; k <= 3; ++k) b.patch_at(5, message_table(k), message_table_bytes(k), "a message table of the queue test");
    add_frame_attributes(b);
    sound_data::add_driver(b);
    return b.build();
}

const kit::BuiltImage& level_image() {
    static const kit::BuiltImage image = build_image();
    return image;
}

std::vector<u8> call_log(gb_context* ctx) {
    std::vector<u8> log;
    for (int k = 0; k < kit::bus_read(ctx, kLog); ++k) log.push_back(kit::bus_read(ctx, static_cast<u16>(kLog + 1 + k)));
    return log;
}
struct Level {
    u16 handler = 0x065F;
    u8 scene = 0x03;
    u8 panel = 1;
    u8 dfbc = 0xC8;
    u8 dfa7 = 0;
    u16 y = 0x09A8, x = 0x0100;
    u8 y_step = 0, x_step = 0;
    u8 timer = 0x14, timer_steps = 0;
    u8 vblank_flag = 0;
    u8 mark_objects = 0;
    u8 look = 0;  // look_offset_x and its target
    u8 lives = 0x27, hearts = 4;  // lives_count and health_max (health is 3)
    u16 x_max = 0x0340, y_bound = 0x0168;
};

// The level's map, its metatile records and its spawn set-up in work RAM.
void put_level_data(gb_context* ctx) {
    for (int c = -3; c < kColumns; ++c)
        kit::set_ram16(ctx, static_cast<u16>(kColumnOffsets + 2 * c), static_cast<u16>(c * kMapHeight));
    kit::set_ram(ctx, kColumnHeight, kMapHeight);
    for (int c = kFirstMapColumn; c <= kLastMapColumn; ++c)
        for (int r = 0; r < kMapHeight; ++r) kit::set_ram(ctx, static_cast<u16>(kMap + c * kMapHeight + r), map_value(c, r));
    for (int n = 0; n < 0x80; ++n)
        for (int k = 0; k < 4; ++k) {
            kit::set_ram(ctx, static_cast<u16>(kTileTable + 4 * n + k), tile_value(n, k), 1);
            kit::set_ram(ctx, static_cast<u16>(kAttributeTable + 4 * n + k), attribute_value(n, k), 2);
        }
    // The active window of the spawn pass, x then y (low, high bound).
    const bool by_y = kit::bus_read(ctx, guest::scene_number) == 0x15;
    const u16 along[2] = {0x0300, 0x0400}, across_bounds[2] = {0x0000, 0x0400};
    for (int k = 0; k < 2; ++k) {
        kit::bus_write16(ctx, static_cast<u16>(kAreaBounds + 2 * k), by_y ? across_bounds[k] : along[k]);
        kit::bus_write16(ctx, static_cast<u16>(kAreaBounds + 4 + 2 * k), by_y ? along[k] : across_bounds[k]);
    }
    kit::bus_write(ctx, kSpawnBank, kSpawnListBank);
    kit::bus_write16(ctx, kSpawnList, by_y ? kSpawnListY : kSpawnListX);
    for (int k = 0; k < 9; ++k) kit::bus_write(ctx, static_cast<u16>(guest::object_spawn_slots + k), k == kPassedOver ? 1 : 0);
    // Record 0 free (byte 4 = 0xFD), the other seven in use.
    for (int r = 0; r < 8; ++r)
        for (int k = 0; k < 16; ++k)
            kit::bus_write(ctx, static_cast<u16>(guest::object_records + 16 * r + k), k == 4 && r == 0 ? 0xFD : 0x00);
    for (u16 a : {kStopFlags, kStopFlagsY}) kit::bus_write(ctx, a, 0);
}

// The scroll engine at rest on the player (as after an earlier call): the
// focus on the player less the look offset, the camera and its coordinates
// from it, the last BG column and row recorded, nothing pending.
void put_camera(gb_context* ctx, const Level& l) {
    const u16 focus_x = static_cast<u16>(l.x - static_cast<int8_t>(l.look));
    for (u16 a : {kFocusX, kFocusXPrevious}) kit::bus_write16(ctx, a, focus_x);
    for (u16 a : {kFocusY, kFocusYPrevious, kFocusYTarget}) kit::bus_write16(ctx, a, l.y);
    kit::bus_write(ctx, kLook, l.look);
    kit::bus_write(ctx, kLookTarget, l.look);
    for (u16 a : {kEase, kAutoScrollOff, kLockX, kShake, kCrouch}) kit::bus_write(ctx, a, 0);
    kit::bus_write(ctx, kSpeedX, 0x30);  // a step limit of 4 pixels
    kit::bus_write16(ctx, kCameraXMax, l.x_max);
    kit::bus_write16(ctx, kCameraYBound, l.y_bound);
    const u16 cx = camera_x_for(focus_x, l.x_max), cy = camera_y_for(l.y, l.scene, l.y_bound);
    kit::bus_write16(ctx, guest::camera_x, cx);
    kit::bus_write16(ctx, kCameraY, cy);
    kit::bus_write(ctx, kScxNext, static_cast<u8>(cx));
    kit::bus_write(ctx, kScyNext, static_cast<u8>(cy));
    const u8 column = static_cast<u8>(2 * ((cx & 0xFF) >> 4)), row = static_cast<u8>(2 * ((cy & 0xFF) >> 4));
    for (u16 a : {kBgColumn, kBgColumnLast}) kit::bus_write(ctx, a, column);
    for (u16 a : {kBgRow, kBgRowLast}) kit::bus_write(ctx, a, row);
    kit::bus_write16(ctx, kBgRowOffset, static_cast<u16>(32 * row));
    kit::bus_write16(ctx, kMetatileX, static_cast<u16>(cx >> 4));
    kit::bus_write16(ctx, kMetatileXRight, static_cast<u16>((cx + 0xA0) >> 4));
    kit::bus_write16(ctx, kMetatileY, static_cast<u16>(cy >> 4));
    kit::bus_write16(ctx, kMetatileYBottom, static_cast<u16>((cy + 0x90) >> 4));
    for (u16 k = 0; k < 4; ++k) kit::bus_write(ctx, static_cast<u16>(kPending + k), 0);
    for (u16 k = 0; k < 8; ++k) kit::bus_write(ctx, static_cast<u16>(kStripWords + k), 0);
}

// The call log's code copied to work RAM, where every stand-in calls it.
void install_call_log(gb_context* ctx) {
    const size_t from = kDriverBank * 0x4000u + (kCallLogSource - 0x4000u);
    for (u16 k = 0; k < kCallLogSize; ++k) kit::bus_write(ctx, static_cast<u16>(kCallLogCode + k), level_image().bytes.at(from + k));
}

// Bank 0x33 mapped (shadow and register) for a test driver.
void map_driver_bank(gb_context* ctx) {
    kit::bus_write(ctx, guest::current_rom_bank, kDriverBank);
    kit::bus_write(ctx, 0x2000, kDriverBank);
}

// A level as the scene loop runs it: ROM bank 1 and WRAM bank 1 mapped, LCD
// on, vertical-blank interrupts on, game mode 0 (the counting stand-in); the
// call log installed.
void set_level(gb_context* ctx, const Level& l) {
    install_call_log(ctx);
    kit::bus_write(ctx, 0xD4DF, 0x34);      // the spawn entry's x, low byte
    kit::bus_write16(ctx, guest::sequence_address, 0x0000);  // no input script
    kit::bus_write(ctx, guest::current_rom_bank, 1);
    kit::bus_write(ctx, 0x2000, 1);
    kit::bus_write(ctx, guest::wram_bank_shadow, 1);
    kit::bus_write(ctx, 0xFF70, 1);
    kit::bus_write(ctx, guest::lcdc_shadow, 0x91);
    kit::bus_write(ctx, 0xFF40, 0x91);
    kit::bus_write(ctx, 0xFF0F, 0x00);
    kit::bus_write(ctx, 0xFFFF, 0x01);
    ctx->ime = 1;
    kit::bus_write(ctx, guest::game_mode, 0);
    kit::bus_write(ctx, guest::sound_driver_enabled, 0);
    kit::bus_write(ctx, guest::vblank_flag, l.vblank_flag);
    kit::bus_write(ctx, guest::scene_number, l.scene);
    kit::bus_write16(ctx, guest::scene_frame_handler, l.handler);
    kit::bus_write(ctx, kPanel, l.panel);
    kit::bus_write(ctx, kFirstScanType, l.dfbc);
    kit::bus_write(ctx, 0xDFA7, l.dfa7);
    kit::bus_write(ctx, kPlatform, 0xFF);
    kit::bus_write(ctx, 0xC4A8, 0x05);
    kit::bus_write16(ctx, 0xC49D, 0x4567);
    kit::bus_write(ctx, 0xC0A0, 0);
    kit::bus_write(ctx, guest::scroll_published_scy, 0);
    kit::bus_write16(ctx, guest::player_y, l.y);
    kit::bus_write16(ctx, guest::player_x, l.x);
    kit::bus_write(ctx, kYStep, l.y_step);
    kit::bus_write(ctx, kXStep, l.x_step);
    kit::bus_write(ctx, kTimer, l.timer);
    kit::bus_write(ctx, kTimerSteps, l.timer_steps);
    kit::bus_write(ctx, guest::health, 3);
    kit::bus_write(ctx, guest::lives_count, l.lives);
    kit::bus_write(ctx, kHealthMax, l.hearts);
    kit::bus_write(ctx, guest::frame_counter, 0x40);
    kit::bus_write(ctx, kMarkObjects, l.mark_objects);
    kit::bus_write(ctx, 0xDFB6, 0x77);
    kit::bus_write(ctx, 0xC2EA, 0x05);
    for (u16 a : {u16(0xDCCF), kBandState, u16(0xC2ED), u16(0xDF5A), u16(0xDF5B), u16(0xDFCD), u16(0xFFDB), guest::failure_flag,
                  kFailureMessage, kVblankCount, kFramesDone, kResetClearsPanel, kLog, u16(0xDCD2),
                  u16(0xDFB5), u16(0xC485), u16(0xC486), u16(0xDF91), u16(0xDF92)})
        kit::bus_write(ctx, a, 0);
    put_level_data(ctx);
    put_camera(ctx, l);
}

// Both machines at the frame driver (bank 0x33) on the level `l`.
void start_frames(gb_context* t, gb_context* i, const Level& l) {
    for (gb_context* ctx : {t, i}) {
        set_level(ctx, l);
        map_driver_bank(ctx);
        ctx->sp = 0xC100;
        ctx->pc = kFrameDriver;
    }
}

class HomeBankLevelFrame : public kit::TranslatedTest {
protected:
    HomeBankLevelFrame() : TranslatedTest(level_image(), {"level_frame"}) {}
};

// The ids and values one frame logs after the handler, with 0xDFBC = 0xC8
// (one object scan) and 0xDFA7 = 0 (the bank-1 vertical-shift step, which
// runs first, logs nothing; the expander, which follows it, is the real
// one): the area bounds in bank 1, the sequence, the work area, the
// limit, the player logic (bank 3's screen position before it, the
// collision pass after it and the player frame routine 0x34FF are real and
// log nothing), the store, the actor frame step, the placement, the window,
// the sprite driver (pointer 0xC000), the scan (A = 8, no type run alone,
// 0xC8 skipped, 0xC489 = 1, pointer 0xC008 from the driver's two sprites),
// the platform release (the real hiding from 0xC008 follows, which logs
// nothing: the scan's sprite taken back; the real effect sprites, called
// between the two, draw nothing outside scenes 6-9; the spawn pass and its
// starting search are real too), the exit check, the range test, the
// cool-down (the status bar's numbers follow, real).
const std::vector<u8> kChain = {0xEF, 0x01, 0x8F, 0x93, 0x90, 0xDD,
                                0xEC, 0xC5, 0xD7, 0x2F, 0x60, 0x00, 0xCF, 0x08, 0x00, 0xC8, 0x01,
                                0x08, 0xB0, 0x91, 0x98, 0x19};

// The camera after a frame's expander call on the focus (focus_x, focus_y):
// camera_x and camera_y, their low bytes in scx_next and scy_next and
// published for the next vertical blank.
void expect_camera(gb_context* ctx, const Level& l, u16 focus_x, u16 focus_y) {
    EXPECT_EQ(kit::bus_read16(ctx, kFocusX), focus_x);
    EXPECT_EQ(kit::bus_read16(ctx, kFocusY), focus_y);
    const u16 cx = camera_x_for(focus_x, l.x_max), cy = camera_y_for(focus_y, l.scene, l.y_bound);
    EXPECT_EQ(kit::bus_read16(ctx, guest::camera_x), cx);
    EXPECT_EQ(kit::bus_read16(ctx, kCameraY), cy);
    EXPECT_EQ(kit::bus_read(ctx, kScxNext), static_cast<u8>(cx));
    EXPECT_EQ(kit::bus_read(ctx, kScyNext), static_cast<u8>(cy));
    EXPECT_EQ(kit::bus_read(ctx, kPublishedScx), static_cast<u8>(cx));
    EXPECT_EQ(kit::bus_read(ctx, guest::scroll_published_scy), static_cast<u8>(cy));
}
std::vector<u8> pending_counts(gb_context* ctx) {
    std::vector<u8> v;
    for (u16 k = 0; k < 4; ++k) v.push_back(kit::bus_read(ctx, static_cast<u16>(kPending + k)));
    return v;
}

// The status bar's numbers as the frame leaves them in hud_row_buffer:
// the lives as two digit tiles (digit + 2) at row 1, columns 7 and 8; the
// hearts from row 0, column 10: full (0x10 above 0x11) below health 3,
// then empty (0x12 above 0x13); the column after the last heart untouched.
void expect_status_bar(gb_context* ctx, const Level& l) {
    const u16 row1 = static_cast<u16>(guest::hud_row_buffer + 20);
    EXPECT_EQ(kit::bus_read(ctx, static_cast<u16>(row1 + 7)), 2 + l.lives / 10) << "lives, tens";
    EXPECT_EQ(kit::bus_read(ctx, static_cast<u16>(row1 + 8)), 2 + l.lives % 10) << "lives, units";
    for (int k = 0; k <= l.hearts; ++k) {
        const u16 top = static_cast<u16>(guest::hud_row_buffer + 10 + k);
        const u8 want_top = k == l.hearts ? 0 : k < 3 ? 0x10 : 0x12;
        EXPECT_EQ(kit::bus_read(ctx, top), want_top) << "heart " << k << ", top";
        EXPECT_EQ(kit::bus_read(ctx, static_cast<u16>(top + 20)), want_top ? want_top + 1 : 0) << "heart " << k << ", bottom";
    }
}
// The player's screen position: player_x and player_y as bank 3's routine
// saw them, less the camera, low bytes only.
void expect_screen_position(gb_context* ctx, u16 x, u16 y) {
    EXPECT_EQ(kit::bus_read(ctx, kScreenX), static_cast<u8>(x - kit::bus_read16(ctx, guest::camera_x)));
    EXPECT_EQ(kit::bus_read(ctx, kScreenY), static_cast<u8>(y - kit::bus_read16(ctx, kCameraY)));
}

// What the spawn pass leaves after its first run from entry 3: entry 4's
// object in record 0 (position, slot 4, type, zero bytes, class, then type
// 3's record bytes), slot 4's status 0xFF, and the pass ended by entry 7
// (its position the last one tested, the stop flag of its axis set).
void expect_spawn(gb_context* ctx, bool by_y) {
    std::vector<u8> record = entry_position(kSpawned, by_y);
    record.insert(record.end(), {static_cast<u8>(kSpawned), kSpawnType, 0x00, 0x00, kSpawnClass, kType3Tail[0], kType3Tail[1]});
    for (size_t k = 0; k < record.size(); ++k)
        EXPECT_EQ(kit::bus_read(ctx, static_cast<u16>(guest::object_records + k)), record[k]) << "record 0 byte " << k;
    EXPECT_EQ(kit::bus_read(ctx, static_cast<u16>(guest::object_records + 16 + 4)), 0x00) << "record 1 untouched";
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(kit::bus_read(ctx, static_cast<u16>(guest::object_spawn_slots + k)), k == kSpawned ? 0xFF : k == kPassedOver ? 1 : 0)
            << "status of entry " << k;
    const std::vector<u8> last = entry_position(kLastTested, by_y);
    for (u16 k = 0; k < 4; ++k) EXPECT_EQ(kit::bus_read(ctx, static_cast<u16>(guest::work_position + k)), last[k]) << k;
    EXPECT_EQ(kit::bus_read(ctx, kStopFlags), by_y ? 0 : 1);
    EXPECT_EQ(kit::bus_read(ctx, kStopFlagsY), by_y ? 1 : 0);
}

// Fifty level frames of a level with the status panel and the band handler
// 0x065F, translated and interpreted in lockstep (every instruction, the
// vertical-blank handler included). The player moves down 2 a frame from 0x09A8
// and the timer stands at 1 unit, 0x2A steps. Every frame: one vertical
// blank, frame_counter + 1, 0xDC94 = 1 at the return (the vertical-blank
// routine takes it), the published scroll values, 0xDFB6 and 0xC2EA cleared
// (no object marked them), player_y_copy = the handler's player_y, the
// handler's calls logged and then exactly the frame chain. Along the
// way: the unit ends on frame 3 (warning sound 6), 0xDCCF = 1 from 0x09B6
// (frame 8), the motion reset from 0x09C0 (frame 13), the band sequence on
// frame 33 (0x09E8) and the flags on frame 34, the time running out on frame
// 48 (failure_flag and failure_message_flag, as the scene loop reads them
// for a lost life, with the count at 000).
TEST_F(HomeBankLevelFrame, FiftyFramesMatchTheInterpreter) {
    auto t = machine(level_image().bytes, true), i = machine(level_image().bytes, false);
    ASSERT_TRUE(t && i);
    Level l;
    l.y_step = 2;
    l.timer = 1;
    l.timer_steps = 0x2A;
    start_frames(t.get(), i.get(), l);
    // Last frame's sprites in the shadow OAM, for the hiding to take away.
    for (gb_context* ctx : {t.get(), i.get()})
        for (u16 a = 0xC000; a < 0xC0A0; ++a) kit::bus_write(ctx, a, 0x66);
    const kit::CountMark from = kit::mark(t.get());
    Lockstep ls(t.get(), i.get());
    gb_context* ctx = t.get();
    for (int n = 1; n <= 50; ++n) {
        SCOPED_TRACE("frame " + std::to_string(n));
        if (n > 1) {
            ASSERT_EQ(ls.step(), "");
        }
        // The bank the frame routine returns with: current_rom_bank when the
        // last return into the far call's trampoline lands (the driver's own
        // far call then maps bank 0x33 back).
        const kit::CountMark frame_from = kit::mark(t.get());
        int bank_at_return = -1, logic_calls = 0;
        const std::string d = ls.until(
            [&bank_at_return, &logic_calls](const gb_context* c) {
                if (c->pc == kFarCallReturn && !c->halted) bank_at_return = kit::ram(c, guest::current_rom_bank);
                if (c->pc == kActorLogic && kit::mapped_rom_bank(c) == 3) ++logic_calls;
                return c->pc == kFrameReturn && !c->halted;
            },
            2000000);
        ASSERT_EQ(d, "");
        const u16 y = static_cast<u16>(l.y + 2 * (n - 1));  // what the handler saw
        EXPECT_EQ(kit::bus_read(ctx, guest::frame_counter), static_cast<u8>(0x40 + n));
        EXPECT_EQ(kit::bus_read(ctx, guest::frame_ready_flag), 1);
        EXPECT_EQ(kit::bus_read(ctx, kVblankCount), n);
        // The camera on the player: x fixed, the focus following y down 2
        // a frame (from frame 2), camera_y at its cap far above; no strip.
        expect_camera(ctx, l, l.x, y);
        EXPECT_EQ(kit::bus_read(ctx, kMovedDown), n >= 2 ? 1 : 0);
        EXPECT_EQ(pending_counts(ctx), std::vector<u8>(4, 0));
        expect_spawn(ctx, false);
        expect_status_bar(ctx, l);
        expect_screen_position(ctx, l.x, y);
        // The collision pass on the object work area (y 0, within
        // camera_limit_y) runs its chain every frame and moves nothing, until
        // the band's flags set level_end_flag (frame 34): then its dispatcher
        // returns at once.
        const kit::Counted in_frame = kit::since(frame_from, ctx);
        EXPECT_GT(in_frame.native_in("player_scene_update"), 20u);
        EXPECT_GT(in_frame.native_in("bank03_state_dispatcher"), 0u);
        EXPECT_EQ(in_frame.native_in("body_cells_setup") > 0, n < 34) << "the chain's first step";
        EXPECT_EQ(in_frame.native_in("feet_floor_check") > 0, n < 34) << "the chain's floor step";
        EXPECT_EQ(kit::bus_read16(ctx, kObjectY), 0x0000);
        EXPECT_EQ(kit::bus_read16(ctx, kCollisionStartY), 0x0000);
        EXPECT_EQ(kit::bus_read(ctx, 0xDFB6), 0);
        EXPECT_EQ(kit::bus_read(ctx, 0xC2EA), 0);
        EXPECT_EQ(kit::bus_read16(ctx, guest::player_y_copy), y);
        EXPECT_EQ(kit::bus_read16(ctx, guest::player_y), y + 2);
        const std::vector<u8> log = call_log(ctx);
        ASSERT_GE(log.size(), kChain.size());
        EXPECT_EQ(std::vector<u8>(log.end() - static_cast<long>(kChain.size()), log.end()), kChain);
        // The hiding from 0xC008: every Y byte behind the driver's two sprites
        // is 0, the rest of those entries kept.
        for (u16 a = 0xC008; a < 0xC0A0; a += 4) EXPECT_EQ(kit::bus_read(ctx, a), 0) << "Y at " << a;
        for (u16 a = 0xC00D; a < 0xC0A0; ++a) {
            if (a % 4 != 0) {
                EXPECT_EQ(kit::bus_read(ctx, a), 0x66) << "byte " << a;
            }
        }
        const std::vector<u8> handler_log(log.begin(), log.end() - static_cast<long>(kChain.size()));
        std::vector<u8> expected_handler;
        EXPECT_EQ(kit::bus_read16(ctx, guest::sequence_address), n >= 33 ? 0x2E14 : 0x0000) << "the sequence at 0x2E14 from frame 33";
        if (y >= 0x09C0) expected_handler.push_back(0x54);   // the motion reset
        expected_handler.push_back(0x6A);                     // the status panel step
        EXPECT_EQ(handler_log, expected_handler);
        EXPECT_EQ(logic_calls, 1) << "the player frame routine's actor logic, once a frame";
        // The actor logic's panel branch: sequence 0x1E, started on frame 1
        // (step 0), then one home animation step a frame, each step
        // kAnimStepLength frames (the next step's frame id is not 0xFF).
        EXPECT_EQ(kit::bus_read(ctx, kit::guest_addr("anim_sequence")), 0x1E);
        EXPECT_EQ(kit::bus_read(ctx, kit::guest_addr("anim_step")),
                  ((n - 1) / kAnimStepLength) << 4 | (n - 1) % kAnimStepLength);
        EXPECT_EQ(in_frame.native_in("actor_logic"), 9u) << "the chain up to the panel test";
        EXPECT_EQ(in_frame.native_in("panel_and_hold_poses"), n == 1 ? 6u : 8u);
        EXPECT_EQ(bank_at_return, 1) << "ROM bank 1 again after the player frame routine";
        EXPECT_EQ(kit::bus_read(ctx, 0xDCCF), y >= 0x09B6 ? 1 : 0);
        EXPECT_EQ(kit::bus_read(ctx, kBandState), n < 33 ? 0 : n == 33 ? 1 : 2);
        EXPECT_EQ(kit::bus_read(ctx, 0xC2ED), n >= 34 ? 1 : 0);
        EXPECT_EQ(kit::bus_read(ctx, 0xDF5A), n >= 34 ? 1 : 0);
        EXPECT_EQ(kit::bus_read(ctx, 0xDF5B), n >= 34 ? 1 : 0);
        // The timer: 1 unit and 0x2A steps before frame 1.
        const int steps = 0x2A + n;
        const bool out = steps >= 0x5A;  // the count has passed 0
        const u8 units = steps < 0x2D ? 1 : 0;
        EXPECT_EQ(kit::bus_read(ctx, kTimer), units);
        EXPECT_EQ(kit::bus_read(ctx, kTimerSteps), steps < 0x2D ? steps : out ? steps - 0x5A : steps - 0x2D);
        EXPECT_EQ(kit::bus_read(ctx, guest::failure_flag), out ? 1 : 0);
        EXPECT_EQ(kit::bus_read(ctx, kFailureMessage), out ? 1 : 0);
        EXPECT_EQ(kit::bus_read(ctx, guest::timer_digits + 2), 2 + units);
        // The warning for the unit that ended on frame 3, started by the
        // sound driver at the next vertical blank; none when the time ran out.
        EXPECT_EQ(kit::ram(ctx, sound_data::kSoundStarts, 1), n >= 4 ? 1 : 0);
        if (n >= 4) {
            EXPECT_EQ(kit::ram(ctx, sound_data::kLastSoundNumber, 1), 6);
        }
        if (n == 48) {
            EXPECT_EQ(kit::bus_read(ctx, kTimer), 0);
            EXPECT_EQ(kit::bus_read(ctx, kTimerSteps), 0);
            EXPECT_EQ(kit::bus_read(ctx, guest::timer_digits), 2);
            EXPECT_EQ(kit::bus_read(ctx, guest::timer_digits + 1), 2);
            EXPECT_EQ(kit::bus_read(ctx, guest::timer_digits + 2), 2);
        }
    }
    const kit::Counted counted = kit::since(from, t.get());
    // The frame routine runs natively, all but the call at 0x26A9 (a bound;
    // the run_checked share and the lockstep hold the rest).
    EXPECT_GT(counted.native_in("level_frame"), 50u * 100u);
    // The effect sprites every frame: the scene test alone (scene 3), natively.
    EXPECT_EQ(counted.native_in("effect_sprites"), 50u * 9u);
    EXPECT_GT(counted.native_in("frame_handler_timer"), 0u);
    EXPECT_GT(counted.native_in("frame_handler_band"), 0u);
    EXPECT_EQ(counted.native_in("stand_on_object"), 50u * 3u);
    EXPECT_EQ(counted.native_in("frame_id_lookup"), 50u * 30u) << "the player's frame looked up once a frame";
    // The scroll engine and the spawn pass's search, natively every frame.
    EXPECT_GT(counted.native_in("metatile_expander"), 50u * 200u);
    EXPECT_GT(counted.native_in("update_scroll_target_y"), 50u * 10u);
    EXPECT_GE(counted.native_in("find_spawn_start_x"), 50u * 3u * 11u) << "three probes a frame";
    // Bank 3's screen position (11 instructions) and status bar numbers,
    // natively every frame.
    EXPECT_EQ(counted.native_in("compute_player_screen_pos"), 50u * 11u);
    EXPECT_GE(counted.native_in("put_lives_digits"), 50u * 4u * 21u) << "four hearts a frame";
    std::printf("[ native ] 50 level frames: %llu native, %llu interpreted (share %.4f)\n",
                static_cast<unsigned long long>(counted.native_total), static_cast<unsigned long long>(counted.interpreted),
                counted.interpreted_share());
}

// The other branches of the frame, ten frames in lockstep: scene 0x15 with
// the status panel (two vertical blanks a frame, vblank_flag 0 at the
// return), the handler 0x05F8, objects of type 0x29 before the sprite driver
// (0xDFBC), the actor frame step after the scans (0xDFA7 = 2) and objects
// that mark 0xDFB5 and bit 7 of 0xC2EA (so 0xDFB6 keeps its value and 0xC2EA
// is not cleared). The player walks right 1 a frame on y = 0x0170 from x =
// 0x0274: the handler's trigger fires on frame 5 (x = 0x0278), once, and
// sets camera_x_max to 0x0230. The camera (look offset 6) follows 1 a frame
// from x 0x021E and enters a new metatile column on frame 3: the right
// column strip, its count 1, its BG-map address and its tile and attribute
// bytes from map column 44, rows 0x10-0x1B; nothing more after it. The spawn
// pass searches along y (the entries' y and x swapped).
TEST_F(HomeBankLevelFrame, PanelSceneFramesWithTheTriggerHandlerMatchTheInterpreter) {
    auto t = machine(level_image().bytes, true), i = machine(level_image().bytes, false);
    ASSERT_TRUE(t && i);
    Level l;
    l.handler = 0x05F8;
    l.scene = 0x15;
    l.dfbc = 0x29;
    l.dfa7 = 2;
    l.y = 0x0170;
    l.x = 0x0274;
    l.x_step = 1;
    l.mark_objects = 1;
    l.look = 6;
    start_frames(t.get(), i.get(), l);
    const std::vector<u8> handler = kHandler05F8Log;  // scene 0x15: the area record is scene 3's
    const std::vector<u8> chain = {0xEF, 0x01, 0x8F, 0x93, 0x90, 0xDD,
                                   0xEC, 0xD7, 0x2F, 0xCF, 0x08, 0x29, 0x00, 0x01, 0x00, 0x60, 0x00, 0xCF, 0x08,
                                   0x00, 0x29, 0x01, 0x08, 0xC5, 0xB0, 0x91, 0x98, 0x19};
    // The right column strip of frame 3: BG column 4 + 20 in the BG row 2
    // - 2; map column 44 from row 0x11 - 1; 2 x 24 tiles by the placement
    // rule (metatile m's top-left and bottom-left tiles in line 0, bytes 2m
    // and 2m + 1, its top-right and bottom-right in line 1).
    std::vector<u8> strip_tiles(48), strip_attributes(48);
    for (int m = 0; m < 12; ++m) {
        const u8 index = map_value(44, 0x10 + m);
        for (int k = 0; k < 4; ++k) {
            const size_t at = static_cast<size_t>((k & 1) * 24 + 2 * m + (k >> 1));
            strip_tiles[at] = tile_value(index, k);
            strip_attributes[at] = attribute_value(index, k);
        }
    }
    const u16 right_tiles = static_cast<u16>(kTileBuffers + 2 * 48), right_attributes = static_cast<u16>(kAttributeBuffers + 2 * 48);
    std::vector<u8> expected = handler;
    expected.insert(expected.end(), chain.begin(), chain.end());
    const kit::CountMark from = kit::mark(t.get());
    Lockstep ls(t.get(), i.get());
    gb_context* ctx = t.get();
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE("frame " + std::to_string(n));
        if (n > 1) {
            ASSERT_EQ(ls.step(), "");
        }
        ASSERT_EQ(ls.until_pc(kFrameReturn, 4000000), "");
        EXPECT_EQ(kit::bus_read(ctx, kVblankCount), 2 * n);
        EXPECT_EQ(kit::bus_read(ctx, guest::vblank_flag), 0);
        EXPECT_EQ(kit::bus_read(ctx, guest::frame_counter), static_cast<u8>(0x40 + n));
        EXPECT_EQ(kit::bus_read(ctx, guest::frame_ready_flag), 1);
        EXPECT_EQ(call_log(ctx), expected);
        EXPECT_EQ(kit::bus_read(ctx, 0xDFB6), 0x77);
        EXPECT_EQ(kit::bus_read(ctx, 0xC2EA), 0x85);
        EXPECT_EQ(kit::bus_read(ctx, guest::object_scan_only_type), 0x00);
        EXPECT_EQ(kit::bus_read(ctx, guest::object_scan_skip_type), 0x29);
        EXPECT_EQ(kit::bus_read(ctx, 0xC489), 0x00);
        const bool fired = n >= 5;
        EXPECT_EQ(kit::bus_read16(ctx, kSceneXLimit), fired ? 0x0230 : l.x_max);
        EXPECT_EQ(kit::bus_read(ctx, guest::timer_digits), fired ? 1 : 0);
        const u16 x = static_cast<u16>(l.x + n - 1);  // what the expander saw
        Level now = l;
        now.x_max = fired ? 0x0230 : l.x_max;
        expect_camera(ctx, now, static_cast<u16>(x - l.look), l.y);
        EXPECT_EQ(kit::bus_read(ctx, kMovedRight), n >= 2 ? 1 : 0);
        EXPECT_EQ(pending_counts(ctx), (std::vector<u8>{static_cast<u8>(n >= 3 ? 1 : 0), 0, 0, 0}));
        if (n >= 3) {
            EXPECT_EQ(kit::bus_read16(ctx, static_cast<u16>(kStripWords + 4)), 0x9800 + 24) << "the right column's BG-map address";
            for (u16 k = 0; k < 48; ++k) {
                EXPECT_EQ(kit::ram(ctx, static_cast<u16>(right_tiles + k)), strip_tiles[k]) << "tile byte " << k;
                EXPECT_EQ(kit::ram(ctx, static_cast<u16>(right_attributes + k), 2), strip_attributes[k]) << "attribute byte " << k;
            }
        }
        EXPECT_EQ(kit::bus_read(ctx, guest::wram_bank_shadow), 1);
        EXPECT_EQ(kit::bus_read(ctx, 0xFF70) & 7, 1);
        expect_spawn(ctx, true);
        expect_status_bar(ctx, l);
        expect_screen_position(ctx, x, l.y);
    }
    const kit::Counted counted = kit::since(from, t.get());
    // The frame routine and the handler run natively, every frame.
    EXPECT_GT(counted.native_in("level_frame"), 10u * 100u);
    EXPECT_GT(counted.native_in("frame_handler_05f8"), 10u * 10u);
}

// The vertical-blank wait of one frame: in scene 0x15 with the status panel
// shown, two blanks, or one when vblank_flag is already set, and vblank_flag
// 0 afterwards; in every other case one blank, the flag left as the wait
// leaves it. 0xC3DC is 0 after every frame, whatever it held.
TEST_F(HomeBankLevelFrame, FrameWaitsForItsVerticalBlanks) {
    struct Case {
        u8 scene, panel, flag;
        int blanks;
        u8 flag_after;
    };
    const Case cases[] = {{0x15, 1, 1, 1, 0}, {0x15, 1, 0, 2, 0}, {0x15, 0, 0, 1, 1}, {0x03, 1, 0, 1, 1}, {0x03, 1, 1, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("scene " + std::to_string(c.scene) + " panel " + std::to_string(c.panel) + " flag " +
                     std::to_string(c.flag));
        kit::RoutineCall call;
        call.entry = 0x2661;
        call.setup = [&c](gb_context* ctx) {
            Level l;
            l.scene = c.scene;
            l.panel = c.panel;
            l.vblank_flag = c.flag;
            l.y = 0x0100;
            set_level(ctx, l);
            // Cleared every frame after 01:74EC, which returns A != 0.
            kit::bus_write(ctx, kFrameClearedByte, 0x5C);
        };
        call.spans = {"level_frame", "frame_handler_band", "frame_handler_timer", "frame_wait", "vblank_handler",
                      "bank01_state_update"};
        call.max_interpreted_share = 0.2;
        const kit::RoutineRun run = kit::run_checked(level_image(), call);
        gb_context* ctx = run.translated.get();
        EXPECT_EQ(kit::bus_read(ctx, kVblankCount), c.blanks);
        EXPECT_EQ(kit::bus_read(ctx, guest::vblank_flag), c.flag_after);
        EXPECT_EQ(kit::bus_read(ctx, guest::frame_ready_flag), 1);
        EXPECT_EQ(kit::bus_read(ctx, guest::frame_counter), 0x41);
        EXPECT_EQ(kit::bus_read(ctx, kFrameClearedByte), 0);
        EXPECT_GT(run.counted.native_in("level_frame"), 100u);
    }
}

// Frame handler 0x05F8 alone: the object step, the spawner over the entry at
// 0xD4DD (DE = 1), whose window test (bank 3's) finds the entry left of the
// spawn window (x 0x0034: area_left_flag set, the other three side flags
// cleared), the area trigger on 02:4AB3 (player_y_copy 0 lies on the box's
// lower y bound: outside, nothing armed), and the trigger only with y =
// 0x0170 exactly, x at least 0x0278 and 0xDCD2 = 0: stream_x_a = camera x +
// 0x50 (16-bit), scene_x_limit = 0x0230, 0xDCD2 = 1.
TEST_F(HomeBankLevelFrame, TriggerHandlerFiresAtItsSpotOnly) {
    struct Case {
        u16 y, x;
        u8 taken;
        bool fires;
    };
    const Case cases[] = {{0x0170, 0x0277, 0, false}, {0x0170, 0x0278, 0, true}, {0x0170, 0x0300, 0, true},
                          {0x0171, 0x0278, 0, false}, {0x0070, 0x0278, 0, false}, {0x0170, 0x0178, 0, false},
                          {0x0170, 0x0278, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("y " + std::to_string(c.y) + " x " + std::to_string(c.x) + " taken " + std::to_string(c.taken));
        kit::RoutineCall call;
        call.entry = 0x05F8;
        call.setup = [&c](gb_context* ctx) {
            Level l;
            l.y = c.y;
            l.x = c.x;
            set_level(ctx, l);
            ctx->ime = 0;
            kit::bus_write16(ctx, guest::camera_x, 0x01F0);
            kit::bus_write16(ctx, kStreamXA, 0xAAAA);
            kit::bus_write16(ctx, kSceneXLimit, 0xBBBB);
            kit::bus_write(ctx, guest::timer_digits, c.taken);
            kit::bus_write16(ctx, guest::player_y_copy, 0x0000);
            for (u16 a : {kAreaLeft, kAreaTop, kStopFlags, kStopFlagsY}) kit::bus_write(ctx, a, 0x55);
        };
        call.max_interpreted_share = 0.9;
        const kit::RoutineRun run = kit::run_checked(level_image(), call);
        gb_context* ctx = run.translated.get();
        EXPECT_EQ(call_log(ctx), kHandler05F8Log);
        EXPECT_EQ(kit::bus_read(ctx, kAreaInside), 0) << "the area trigger found the point outside its area";
        EXPECT_EQ(kit::bus_read(ctx, kDropTimer), 0x00) << "no drop armed";
        EXPECT_EQ(kit::bus_read(ctx, kAreaLeft), 1);
        EXPECT_EQ(kit::bus_read(ctx, kAreaTop), 0);
        EXPECT_EQ(kit::bus_read(ctx, kStopFlags), 0) << "area_right_flag cleared";
        EXPECT_EQ(kit::bus_read(ctx, kStopFlagsY), 0) << "area_bottom_flag cleared";
        EXPECT_EQ(run.counted.native_in("test_area_bounds"), 15u + 4u) << "the x test's lower bound fails";
        EXPECT_EQ(run.counted.native_in("player_rise_follow"), 3u) << "bank 4's rise follow, not active";
        EXPECT_EQ(kit::bus_read16(ctx, kStreamXA), c.fires ? 0x0240 : 0xAAAA);
        EXPECT_EQ(kit::bus_read16(ctx, kSceneXLimit), c.fires ? 0x0230 : 0xBBBB);
        EXPECT_EQ(kit::bus_read(ctx, guest::timer_digits), c.fires ? 1 : c.taken);
        EXPECT_GT(run.counted.native_in("frame_handler_05f8"), 5u);
        EXPECT_GT(run.counted.native_in("pushed_object_step"), 0u);
    }
}

// The area trigger of the handler 0x05F8 on the record 02:4AB3 (scene 3, x
// 0x0155-0x0200, y 0x0000-0x1000), the point (camera x, player_y_copy)
// tested by bank 3's box test: inside when lower < value <= upper on both
// axes. Inside, the drop phase is armed once: area_inside_flag and 0xDFCC
// set, 0xDDC2 = 0xC0, drop_phase from drop_phase_table at the difficulty
// level, the drop count and the object counter 0, the drop timer 0x50.
// Outside nothing changes. In scene 4 the record is not this scene's: no
// test at all.
TEST_F(HomeBankLevelFrame, AreaTriggerArmsTheDropInsideItsBox) {
    struct Case {
        u8 scene;
        u16 camera, copy_y;
        bool inside;
    };
    const Case cases[] = {
        {3, 0x01F0, 0x0800, true},  {3, 0x0155, 0x0800, false}, {3, 0x0156, 0x0800, true},
        {3, 0x0200, 0x0800, true},  {3, 0x0201, 0x0800, false}, {3, 0x01F0, 0x0001, true},
        {3, 0x01F0, 0x1000, true},  {3, 0x01F0, 0x1001, false}, {3, 0x0100, 0x1001, false},
        {4, 0x01F0, 0x0800, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("scene " + std::to_string(c.scene) + " camera " + std::to_string(c.camera) + " y " +
                     std::to_string(c.copy_y));
        kit::RoutineCall call;
        call.entry = 0x05F8;
        call.setup = [&c](gb_context* ctx) {
            Level l;
            l.scene = c.scene;
            l.y = 0x0100;
            set_level(ctx, l);
            ctx->ime = 0;
            kit::bus_write16(ctx, guest::camera_x, c.camera);
            kit::bus_write16(ctx, guest::player_y_copy, c.copy_y);
            kit::bus_write(ctx, kDifficulty, 1);
            for (u16 a : {kDropPhase, u16(0xDFCC), u16(0xDDC2), kObjectCounter}) kit::bus_write(ctx, a, 0x00);
            kit::bus_write(ctx, kObjectCounter, 0x66);
        };
        call.max_interpreted_share = 0.9;
        const kit::RoutineRun run = kit::run_checked(level_image(), call);
        gb_context* ctx = run.translated.get();
        EXPECT_EQ(kit::bus_read(ctx, kAreaInside), c.inside ? 1 : 0);
        EXPECT_EQ(kit::bus_read(ctx, 0xDFCC), c.inside ? 1 : 0);
        EXPECT_EQ(kit::bus_read(ctx, 0xDDC2), c.inside ? 0xC0 : 0x00);
        EXPECT_EQ(kit::bus_read(ctx, kDropPhase), c.inside ? kDropPhases[1] : 0x00);
        EXPECT_EQ(kit::bus_read(ctx, kTimer), c.inside ? 0x00 : 0x14) << "drop_count";
        EXPECT_EQ(kit::bus_read(ctx, kDropTimer), c.inside ? 0x50 : 0x00);
        EXPECT_EQ(kit::bus_read(ctx, kObjectCounter), c.inside ? 0x00 : 0x66);
        EXPECT_EQ(run.counted.native_in("test_point_in_box") > 0, c.scene == 3);
        EXPECT_GT(run.counted.native_in("area_trigger_step"), 0u);
    }
}

// A frame of the trigger, through the handler's own layout: scene_x_limit is
// written by the store at 0x064A (the low byte 0x30 first, the high byte
// after it) and the handler leaves by its RET at 0x0656, the last byte
// before the timed-step table; translated and interpreted agree at every
// instruction of the frame. The expander later in the same frame caps the
// camera (0x02AA on a focus of 0x02FA) at the new limit.
TEST_F(HomeBankLevelFrame, TriggerFrameWritesTheLimitAtItsStore) {
    auto t = machine(level_image().bytes, true), i = machine(level_image().bytes, false);
    ASSERT_TRUE(t && i);
    Level l;
    l.handler = 0x05F8;
    l.y = 0x0170;
    l.x = 0x0300;
    l.look = 6;
    start_frames(t.get(), i.get(), l);
    for (gb_context* ctx : {t.get(), i.get()}) kit::bus_write16(ctx, kSceneXLimit, 0xBBBB);
    const kit::CountMark from = kit::mark(t.get());
    Lockstep ls(t.get(), i.get());
    gb_context* ctx = t.get();
    ASSERT_EQ(ls.until_pc(0x064A, 4000000), "");
    EXPECT_EQ(kit::bus_read16(ctx, kSceneXLimit), 0xBBBB);
    EXPECT_EQ(kit::bus_read16(ctx, kStreamXA), 0x02FA) << "camera x 0x02AA + 0x50, written before the limit";
    ASSERT_EQ(ls.step(), "");
    EXPECT_EQ(ctx->pc, 0x064D);
    EXPECT_EQ(kit::bus_read16(ctx, kSceneXLimit), 0xBB30);
    ASSERT_EQ(ls.until_pc(0x0656, 100), "");
    EXPECT_EQ(kit::bus_read16(ctx, kSceneXLimit), 0x0230);
    EXPECT_EQ(kit::bus_read(ctx, guest::timer_digits), 1);
    ASSERT_EQ(ls.until_pc(kFrameReturn, 4000000), "");
    EXPECT_GT(kit::since(from, ctx).native_in("frame_handler_05f8"), 30u);
    EXPECT_EQ(kit::bus_read16(ctx, guest::camera_x), 0x0230);
    EXPECT_EQ(kit::bus_read(ctx, kPublishedScx), 0x30);
}

// Frame handler 0x065F's band 0x09E8-0x09F0 with the status panel off (the
// timer step then returns from the handler: no height or health checks, no
// last step, player_y_copy untouched): band state 0 starts the sequence
// 0x2E14 and becomes 1; state 1 sets 0xC2ED and 0xDF5A and becomes 2, and
// from 1 on 0xDF5B = 1 while 0xFFDB is 0.
TEST_F(HomeBankLevelFrame, BandHandlerStepsThroughItsStates) {
    struct Case {
        u16 y;
        u8 state, vertical;
        u8 state_after, flags, df5b;
        bool sequence;
    };
    const Case cases[] = {
        {0x09E8, 0, 0, 1, 0, 0, true},  {0x09E8, 1, 0, 2, 1, 1, false}, {0x09F0, 2, 0, 2, 0, 1, false},
        {0x09F0, 2, 1, 2, 0, 0, false}, {0x09EC, 1, 1, 2, 1, 0, false}, {0x09F1, 0, 0, 0, 0, 0, false},
        {0x09E7, 1, 0, 1, 0, 0, false}, {0x08EC, 0, 0, 0, 0, 0, false}, {0x0AE8, 0, 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("y " + std::to_string(c.y) + " state " + std::to_string(c.state));
        kit::RoutineCall call;
        call.entry = 0x065F;
        call.setup = [&c](gb_context* ctx) {
            Level l;
            l.y = c.y;
            l.panel = 0;
            set_level(ctx, l);
            ctx->ime = 0;
            kit::bus_write(ctx, kBandState, c.state);
            kit::bus_write(ctx, 0xFFDB, c.vertical);
            kit::bus_write16(ctx, guest::player_y_copy, 0xEEEE);
        };
        call.spans = {"frame_handler_band", "frame_handler_timer"};
        call.max_interpreted_share = 0.9;
        const kit::RoutineRun run = kit::run_checked(level_image(), call);
        gb_context* ctx = run.translated.get();
        EXPECT_EQ(kit::bus_read(ctx, kBandState), c.state_after);
        EXPECT_EQ(kit::bus_read(ctx, 0xC2ED), c.flags);
        EXPECT_EQ(kit::bus_read(ctx, 0xDF5A), c.flags);
        EXPECT_EQ(kit::bus_read(ctx, 0xDF5B), c.df5b);
        EXPECT_EQ(call_log(ctx), std::vector<u8>{});
        EXPECT_EQ(kit::bus_read16(ctx, guest::sequence_address), c.sequence ? 0x2E14 : 0x0000) << "the sequence at 0x2E14";
        if (c.sequence) {
            EXPECT_EQ(kit::bus_read(ctx, guest::sequence_pointer), 0);
        }
        EXPECT_EQ(kit::bus_read16(ctx, guest::player_y_copy), 0xEEEE);
        EXPECT_EQ(kit::bus_read(ctx, kTimerSteps), 0) << "the timer does not run with the panel off";
    }
}

// The level timer step (through the handler 0x065F, the player far below
// the band and the thresholds): a step within the unit; a unit's end with
// the count dropping to 4 (warning sound 6 queued) or from 0xC8 (no sound);
// the count passing 0 (failure_flag and failure_message_flag, count 000, no
// sound); a stopped timer (0xFF) or the panel off: nothing, and the rest of
// the handler does not run. The digits are those of the count plus 2.
TEST_F(HomeBankLevelFrame, TimerCountsDownAndRunsOut) {
    struct Case {
        u8 panel, units, steps;
        u8 units_after, steps_after;
        bool sound, runs_out, rest;
        u8 digits[3];
    };
    const Case cases[] = {
        {1, 0x05, 0x2C, 0x04, 0x00, true, false, true, {2, 2, 6}},
        {1, 0x00, 0x2C, 0x00, 0x00, false, true, true, {2, 2, 2}},
        {1, 0x14, 0x10, 0x14, 0x11, false, false, true, {2, 4, 2}},
        {1, 0xC8, 0x2C, 0xC7, 0x00, false, false, true, {3, 11, 11}},
        {1, 0x05, 0x2B, 0x05, 0x2C, false, false, true, {2, 2, 7}},
        {1, 0xFF, 0x05, 0xFF, 0x05, false, false, false, {0x99, 0x99, 0x99}},
        {0, 0x05, 0x2C, 0x05, 0x2C, false, false, false, {0x99, 0x99, 0x99}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("panel " + std::to_string(c.panel) + " units " + std::to_string(c.units) + " steps " +
                     std::to_string(c.steps));
        kit::RoutineCall call;
        call.entry = 0x065F;
        call.setup = [&c](gb_context* ctx) {
            Level l;
            l.y = 0x0100;
            l.panel = c.panel;
            l.timer = c.units;
            l.timer_steps = c.steps;
            set_level(ctx, l);
            ctx->ime = 0;
            for (u16 a = guest::timer_digits; a < guest::timer_digits + 3; ++a) kit::bus_write(ctx, a, 0x99);
            kit::bus_write(ctx, guest::sound_effect_queue, 0);  // sound_effect_queue: empty
            kit::bus_write16(ctx, guest::player_y_copy, 0xEEEE);
        };
        call.spans = {"frame_handler_band", "frame_handler_timer"};
        call.max_interpreted_share = 0.9;
        const kit::RoutineRun run = kit::run_checked(level_image(), call);
        gb_context* ctx = run.translated.get();
        EXPECT_EQ(kit::bus_read(ctx, kTimer), c.units_after);
        EXPECT_EQ(kit::bus_read(ctx, kTimerSteps), c.steps_after);
        EXPECT_EQ(kit::bus_read(ctx, guest::sound_effect_queue), c.sound ? 1 : 0);
        if (c.sound) {
            EXPECT_EQ(kit::bus_read(ctx, guest::sound_effect_entries), 6);
        }
        EXPECT_EQ(kit::bus_read(ctx, guest::failure_flag), c.runs_out ? 1 : 0);
        EXPECT_EQ(kit::bus_read(ctx, kFailureMessage), c.runs_out ? 1 : 0);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(kit::bus_read(ctx, static_cast<u16>(guest::timer_digits + k)), c.digits[k]) << k;
        EXPECT_EQ(kit::bus_read16(ctx, guest::player_y_copy), c.rest ? 0x0100 : 0xEEEE);
        EXPECT_EQ(call_log(ctx), (c.rest ? std::vector<u8>{0x6A} : std::vector<u8>{}));
    }
}

// The checks after the timer (panel shown): above 0x09BF the motion reset
// 01:7954, else above 0x09B5 0xDCCF = 1; health 0xFF: the motion reset by
// far call and 0xDFCD = 1; last the status panel step, or the hazard check
// 01:7614 when the motion reset has taken the panel away.
TEST_F(HomeBankLevelFrame, HeightAndHealthChecksFollowTheTimer) {
    struct Case {
        u16 y;
        u8 health, reset_clears;
        std::vector<u8> log;
        u8 dccf, dfcd;
    };
    const Case cases[] = {
        {0x09C0, 3, 0, {0x54, 0x6A}, 0, 0},    {0x09BF, 3, 0, {0x6A}, 1, 0},       {0x09B6, 3, 0, {0x6A}, 1, 0},
        {0x09B5, 3, 0, {0x6A}, 0, 0},          {0x0A00, 3, 0, {0x54, 0x6A}, 0, 0}, {0x08FF, 3, 0, {0x6A}, 0, 0},
        {0x09C0, 3, 1, {0x54, 0x14}, 0, 0},    {0x0100, 0xFF, 0, {0x54, 0x6A}, 0, 1},
        {0x0100, 0xFF, 1, {0x54, 0x14}, 0, 1}, {0x09C0, 0xFF, 0, {0x54, 0x54, 0x6A}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("y " + std::to_string(c.y) + " health " + std::to_string(c.health) + " reset clears " +
                     std::to_string(c.reset_clears));
        kit::RoutineCall call;
        call.entry = 0x065F;
        call.setup = [&c](gb_context* ctx) {
            Level l;
            l.y = c.y;
            set_level(ctx, l);
            ctx->ime = 0;
            kit::bus_write(ctx, guest::health, c.health);
            kit::bus_write(ctx, kResetClearsPanel, c.reset_clears);
        };
        call.spans = {"frame_handler_band", "frame_handler_timer"};
        call.max_interpreted_share = 0.9;
        const kit::RoutineRun run = kit::run_checked(level_image(), call);
        gb_context* ctx = run.translated.get();
        EXPECT_EQ(call_log(ctx), c.log);
        EXPECT_EQ(kit::bus_read(ctx, 0xDCCF), c.dccf);
        EXPECT_EQ(kit::bus_read(ctx, guest::fall_test_guard), c.dfcd);
        EXPECT_EQ(kit::bus_read16(ctx, guest::player_y_copy), c.y);
        EXPECT_EQ(kit::bus_read(ctx, guest::current_rom_bank), 1) << "bank 1 mapped again after the far calls";
    }
}

// The timed table step called sixteen times with the speed 0x40: the index
// advances on every fourth call, the end marker puts it back to 0 (values 0
// and 6) in the call that reaches it; while paused nothing moves.
TEST_F(HomeBankLevelFrame, TimedTableStepAdvancesEveryFourthCall) {
    for (u8 pause : {0, 1}) {
        SCOPED_TRACE(static_cast<int>(pause));
        kit::RoutineCall call;
        call.entry = kTimedDriver;
        call.setup = [pause](gb_context* ctx) {
            Level l;
            set_level(ctx, l);
            ctx->ime = 0;
            kit::bus_write(ctx, kPauseActive, pause);
            kit::bus_write(ctx, kTimedStepAccumulator, 0x00);
            kit::bus_write(ctx, 0xDF64, 0x40);
            kit::bus_write(ctx, kTimedStepIndex, 0x00);
            kit::bus_write(ctx, kTimedStepFirst, 0x55);
            kit::bus_write(ctx, 0xC3ED, 0x66);
            map_driver_bank(ctx);
        };
        call.spans = {"timed_table_step"};
        call.max_interpreted_share = 0.8;  // the driver and its loop
        const kit::RoutineRun run = kit::run_checked(level_image(), call);
        gb_context* ctx = run.translated.get();
        std::vector<u8> indices;
        for (u16 a = kTimedResults; a < kTimedResults + 16; ++a) indices.push_back(kit::bus_read(ctx, a));
        if (pause) {
            EXPECT_EQ(indices, std::vector<u8>(16, 0));
            EXPECT_EQ(kit::bus_read(ctx, kTimedStepAccumulator), 0x00);
            EXPECT_EQ(kit::bus_read(ctx, kTimedStepFirst), 0x55);
            EXPECT_EQ(kit::bus_read(ctx, 0xC3ED), 0x66);
            EXPECT_EQ(run.counted.native_in("timed_table_step"), 16u * 3u);
        } else {
            EXPECT_EQ(indices, (std::vector<u8>{0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 0, 0, 0, 0, 1}));
            EXPECT_EQ(kit::bus_read(ctx, kTimedStepAccumulator), 0x00);
            EXPECT_EQ(kit::bus_read(ctx, kTimedStepFirst), 0x12);
            EXPECT_EQ(kit::bus_read(ctx, 0xC3ED), 0x22);
        }
    }
}

// The timed step's end marker alone: index, first and second value to 0, 0
// and 6 in the call that reads it.
TEST_F(HomeBankLevelFrame, TimedTableStepRestartsAtTheEndMarker) {
    kit::RoutineCall call;
    call.entry = 0x0777;
    call.setup = [](gb_context* ctx) {
        Level l;
        set_level(ctx, l);
        ctx->ime = 0;
        kit::bus_write(ctx, kPauseActive, 0);
        kit::bus_write(ctx, kTimedStepAccumulator, 0xF0);
        kit::bus_write(ctx, 0xDF64, 0x40);
        kit::bus_write(ctx, kTimedStepIndex, 0x02);
        kit::bus_write(ctx, kTimedStepFirst, 0x13);
        kit::bus_write(ctx, 0xC3ED, 0x23);
    };
    const kit::RoutineRun run = kit::run_checked(level_image(), call);
    gb_context* ctx = run.translated.get();
    EXPECT_EQ(run.counted.interpreted, 0u);
    EXPECT_EQ(kit::bus_read(ctx, kTimedStepAccumulator), 0x30);
    EXPECT_EQ(kit::bus_read(ctx, kTimedStepIndex), 0x00);
    EXPECT_EQ(kit::bus_read(ctx, kTimedStepFirst), 0x00);
    EXPECT_EQ(kit::bus_read(ctx, 0xC3ED), 0x06);
}

// The joypad with A held, for the message window's wait.
const u8 kHoldA[2] = {0xFF, 0xFE};
// What one shown message costs in vertical blanks with A held: the 30 of
// the window's wait 01:4D20, the first frame of its wait for A or B, and
// the two waits after it.
constexpr u8 kWindowFrames = 33;
// What the expander logs for the window of message table k after `frames`
// vertical blanks: its id and the table's first text address.
std::vector<u8> shown(int k, int frames) {
    return {0x89, static_cast<u8>(message_text(k) & 0xFF), static_cast<u8>(message_text(k) >> 8), static_cast<u8>(frames)};
}
std::vector<u8> joined(const std::vector<std::vector<u8>>& parts) {
    std::vector<u8> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The message queue on the real message window: only a second message
// (shown at once); all three (the first at once, the second 19 vertical
// blanks after the first window has closed, the third 19 after the second);
// only a first message, or nothing (not shown: the countdown steps instead,
// down to 0). Afterwards the shown slots and the gap counter are 0.
TEST_F(HomeBankLevelFrame, MessageQueueShowsItsMessagesWithTheirGaps) {
    struct Case {
        const char* name;
        u16 first, second, third;
        u8 countdown, countdown_after;
        std::vector<u8> log;
        u16 first_after;
    };
    const int gap = kWindowFrames + 19;
    const Case cases[] = {
        {"second only", 0, message_table(2), 0, 7, 7, shown(2, 0), 0},
        {"three", message_table(1), message_table(2), message_table(3), 7, 7,
         joined({shown(1, 0), shown(2, gap), shown(3, 2 * gap)}), 0},
        {"first only", message_table(1), 0, 0, 5, 4, {}, message_table(1)},
        {"nothing, countdown at 0", 0, 0, 0, 0, 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::RoutineCall call;
        call.entry = 0x2C0A;
        call.setup = [&c](gb_context* ctx) {
            Level l;
            set_level(ctx, l);
            ctx->joypad_source = kHoldA;
            kit::bus_write(ctx, guest::text_variant_index, 0);
            kit::bus_write16(ctx, kQueue, c.first);
            kit::bus_write16(ctx, kQueue + 2, c.second);
            kit::bus_write16(ctx, kQueue + 4, c.third);
            kit::bus_write(ctx, kGap, 0);
            kit::bus_write(ctx, kCountdown, c.countdown);
        };
        call.spans = {"message_queue_step", "message_window", "message_window_panel"};
        call.max_interpreted_share = 0.6;  // the stand-in of the expander
        call.max_frames = 240;
        const kit::RoutineRun run = kit::run_checked(level_image(), call);
        gb_context* ctx = run.translated.get();
        EXPECT_EQ(call_log(ctx), c.log);
        EXPECT_EQ(kit::bus_read16(ctx, kQueue), c.first_after);
        EXPECT_EQ(kit::bus_read16(ctx, kQueue + 2), 0);
        EXPECT_EQ(kit::bus_read16(ctx, kQueue + 4), 0);
        EXPECT_EQ(kit::bus_read(ctx, kGap), 0);
        EXPECT_EQ(kit::bus_read(ctx, kCountdown), c.countdown_after);
        EXPECT_EQ(kit::bus_read(ctx, 0xDEF7), 0) << "no window left shown";
        EXPECT_EQ(kit::bus_read(ctx, guest::current_rom_bank), 1) << "the level's bank after the windows";
        EXPECT_GT(run.counted.native_in("message_queue_step"), 0u);
        if (!c.log.empty()) {
            EXPECT_GT(run.counted.native_in("message_window_panel"), 0u);
            EXPECT_EQ(kit::bus_read(ctx, 0xDEF8), 3) << "the window's height: the rows the expander wrote";
        }
    }
}

// The queue with the LCD off would show its messages without gaps, but the
// message window needs the LCD: it waits for screen line 0x81, which never
// comes. Lockstep over five frames' worth of cycles: the first message's
// text expanded, then only the LY poll, the window not shown and the queue
// as it was.
TEST_F(HomeBankLevelFrame, MessageQueueWithTheDisplayOffStaysInTheWindow) {
    auto t = machine(level_image().bytes, true), i = machine(level_image().bytes, false);
    ASSERT_TRUE(t && i);
    for (gb_context* ctx : {t.get(), i.get()}) {
        Level l;
        set_level(ctx, l);
        ctx->joypad_source = kHoldA;
        kit::bus_write(ctx, guest::lcdc_shadow, 0x11);
        kit::bus_write(ctx, 0xFF40, 0x11);
        kit::bus_write(ctx, guest::text_variant_index, 0);
        kit::bus_write16(ctx, kQueue, message_table(1));
        kit::bus_write16(ctx, kQueue + 2, message_table(2));
        kit::bus_write16(ctx, kQueue + 4, message_table(3));
        kit::bus_write(ctx, kGap, 0);
        kit::bus_write(ctx, kCountdown, 7);
        ctx->sp = 0xC0FE;
        kit::bus_write16(ctx, 0xC0FE, level_image().return_trap);
        ctx->pc = 0x2C0A;
    }
    const kit::CountMark from = kit::mark(t.get());
    Lockstep ls(t.get(), i.get());
    const u64 start = t->total_cycles;
    ASSERT_EQ(ls.until([start](const gb_context* c) { return c->total_cycles - start >= 5u * 70224u; }, 2000000), "");
    gb_context* ctx = t.get();
    EXPECT_GE(ctx->pc, 0x023C);
    EXPECT_LE(ctx->pc, 0x0240);
    EXPECT_EQ(call_log(ctx), shown(1, 0));
    EXPECT_EQ(kit::bus_read(ctx, 0xDEF7), 0);
    EXPECT_EQ(kit::bus_read16(ctx, kQueue), message_table(1));
    EXPECT_EQ(kit::bus_read16(ctx, kQueue + 2), message_table(2));
    EXPECT_EQ(kit::bus_read16(ctx, kQueue + 4), message_table(3));
    EXPECT_EQ(kit::bus_read(ctx, 0xFF44), 0) << "LY stays 0 with the LCD off";
    EXPECT_GT(kit::since(from, ctx).native_in("message_window_panel"), 1000u) << "the poll runs natively";
}

// Standing on an object: none (0xFF) leaves player_y alone; type 3 takes its
// record's height (bank 1), with a borrow into the high byte; type 0 takes
// the bank-3 height at the player's offset from the object, on either side,
// and maps bank 1 back.
TEST_F(HomeBankLevelFrame, StandingStepPutsThePlayerOnTheObject) {
    struct Case {
        u8 index, type;
        u16 object_y, object_x, player_x;
        u16 y_after;
    };
    const Case cases[] = {
        {0xFF, 3, 0x0150, 0x0300, 0x0300, 0x1234},
        {2, 3, 0x0150, 0x0300, 0x0300, static_cast<u16>(0x0150 - kType3Height)},
        {2, 3, 0x0105, 0x0300, 0x0280, static_cast<u16>(0x0105 - kType3Height)},
        {7, 0, 0x0150, 0x0300, 0x0305, static_cast<u16>(0x0150 - type0_height(5))},
        {7, 0, 0x0150, 0x0300, 0x02FE, static_cast<u16>(0x0150 - type0_height(-2))},
        {0, 0, 0x0010, 0x1000, 0x1000, static_cast<u16>(0x0010 - type0_height(0))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("index " + std::to_string(c.index) + " type " + std::to_string(c.type));
        kit::RoutineCall call;
        call.entry = 0x245F;
        call.setup = [&c](gb_context* ctx) {
            Level l;
            l.y = 0x1234;
            l.x = c.player_x;
            set_level(ctx, l);
            ctx->ime = 0;
            kit::bus_write(ctx, kPlatform, c.index);
            const u16 record = static_cast<u16>(0xDD42 + 16 * (c.index & 7));
            kit::bus_write16(ctx, record, c.object_y);
            kit::bus_write16(ctx, record + 2, c.object_x);
            kit::bus_write(ctx, record + 5, c.type);
        };
        const kit::RoutineRun run = kit::run_checked(level_image(), call);
        gb_context* ctx = run.translated.get();
        EXPECT_EQ(run.counted.interpreted, 0u);
        EXPECT_EQ(kit::bus_read16(ctx, guest::player_y), c.y_after);
        EXPECT_EQ(kit::bus_read(ctx, guest::current_rom_bank), 1);
        EXPECT_EQ(ctx->rom_bank, 1u);
    }
}

// Bank 1's position check 01:48CB as the level's handler, called by the
// real frame through 0x1496 with bank 1 mapped, six frames in lockstep: in
// state 1 on y = 0x0070 the player walks right 1 a frame from x = 0x0C61;
// every frame sets level_end_flag, and the frame whose handler sees x =
// 0x0C64 starts sequence 0x2E46 and goes to state 2, which then stays. The
// hazard check (the stand-in at 01:7614) runs first on every frame. Prints
// the share of the run's guest instructions that ran natively.
TEST_F(HomeBankLevelFrame, PositionCheckHandlerStepsOnTheRealLevelLoop) {
    auto t = machine(level_image().bytes, true), i = machine(level_image().bytes, false);
    ASSERT_TRUE(t && i);
    const u16 state = kit::guest_addr("position_check_state");
    const u16 level_end = kit::guest_addr("level_end_flag");
    Level l;
    l.handler = 0x48CB;
    l.y = 0x0070;
    l.x = 0x0C61;
    l.x_step = 1;
    start_frames(t.get(), i.get(), l);
    for (gb_context* ctx : {t.get(), i.get()}) kit::bus_write(ctx, state, 1);
    const kit::CountMark from = kit::mark(t.get());
    Lockstep ls(t.get(), i.get());
    gb_context* ctx = t.get();
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE("frame " + std::to_string(n));
        if (n > 1) {
            ASSERT_EQ(ls.step(), "");
        }
        kit::bus_write(ctx, level_end, 0);
        kit::bus_write(i.get(), level_end, 0);
        ASSERT_EQ(ls.until_pc(kFrameReturn, 4000000), "");
        const bool passed = l.x + n - 1 >= 0x0C64;  // the x the handler saw
        EXPECT_EQ(kit::bus_read(ctx, state), passed ? 2 : 1);
        EXPECT_EQ(kit::bus_read16(ctx, guest::sequence_address), passed ? 0x2E46 : 0x0000);
        EXPECT_EQ(kit::bus_read(ctx, level_end), 1);
        const std::vector<u8> log = call_log(ctx);
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.front(), 0x14) << "the hazard check first";
    }
    const kit::Counted counted = kit::since(from, t.get());
    EXPECT_GT(counted.native_in("player_position_check"), 6u * 20u);
    EXPECT_GT(counted.native_in("level_frame"), 6u * 100u);
    std::cout << "position check on the level loop: " << counted.native_total << " native, " << counted.interpreted
              << " interpreted (" << 100.0 * (1.0 - counted.interpreted_share()) << " % native)\n";
}

// The actor logic 03:67D6 as the frame's player routine 0x34FF calls it,
// with the status panel off and no other state of its chain set: the ground
// poses of bank 3, asking bank 1's surface class (01:65A4) through 0x34DA.
// Standing (player_move_speed 0): 0x2F, or 0x31/0x33 on slope 3 moving right
// or left, then the frame counter + 1 within its nibble (a new sequence
// starts at step 0). Moving: 0x2D on a push surface, 0x2C while braking at
// the step of the speed left (0x20 below 8, 0x10 below 0x10, else 0), else
// 0x39 below the speed threshold (0x21, 0x12 with slow_run_threshold set)
// and 0x26 from it; a new sequence leaves anim_step 0, a running one takes
// one home animation step (its length from anim_limit_table, 6 frames
// here). One frame each, in lockstep;
// the pose checked where the frame routine returns from 0x34FF.
TEST_F(HomeBankLevelFrame, ActorLogicPicksTheGroundPoseWithThePanelOff) {
    const u16 kSequence = kit::guest_addr("anim_sequence"), kStep = kit::guest_addr("anim_step");
    const u16 kMoveSpeed = kit::guest_addr("player_move_speed"), kSurface = kit::guest_addr("surface_type");
    const u16 kMoveDirection = kit::guest_addr("move_direction"), kMoveFlags = kit::guest_addr("player_move_flags");
    const u16 kSpeedLeft = kit::guest_addr("object_state"), kSlow = kit::guest_addr("slow_run_threshold");
    constexpr u16 kAfterPlayerFrame = 0x26C4;  // the return point of the level frame's call of 0x34FF
    struct Row {
        const char* name;
        u8 speed, surface, direction, flags, speed_left, slow, sequence, step;
        u8 sequence_after, step_after;
        const char* span;
    };
    const Row rows[] = {
        {"standing", 0, 0, 0x00, 0, 0, 0, 0x40, 0x35, 0x2F, 0x01, "select_standing_anim"},
        {"standing, running sequence", 0, 0, 0x00, 0, 0, 0, 0x2F, 0x13, 0x2F, 0x14, "select_standing_anim"},
        {"standing, counter wraps in its nibble", 0, 0, 0x00, 0, 0, 0, 0x2F, 0x1F, 0x2F, 0x10, "select_standing_anim"},
        {"standing on slope 3, moving right", 0, 3, 0x10, 0, 0, 0, 0x40, 0x35, 0x31, 0x01, "select_standing_anim"},
        {"standing on slope 3, moving left", 0, 3, 0x20, 0, 0, 0, 0x40, 0x35, 0x33, 0x01, "select_standing_anim"},
        {"standing on a push surface", 0, 5, 0x00, 0, 0, 0, 0x40, 0x35, 0x2F, 0x01, "select_standing_anim"},
        {"moving on a push surface", 1, 6, 0x00, 0, 0, 0, 0x40, 0x35, 0x2D, 0x00, "select_moving_anim"},
        {"moving on slope 4, moving left", 1, 4, 0x20, 0, 0, 0, 0x40, 0x35, 0x3D, 0x00, "select_moving_anim"},
        {"moving on slope 4, moving right", 1, 4, 0x10, 0, 0, 0, 0x40, 0x35, 0x3B, 0x00, "select_moving_anim"},
        {"braking, speed left 7", 1, 0, 0x00, 2, 0x07, 0, 0x40, 0x35, 0x2C, 0x20, "select_moving_anim"},
        {"braking, speed left 8", 1, 0, 0x00, 2, 0x08, 0, 0x40, 0x35, 0x2C, 0x10, "select_moving_anim"},
        {"braking, speed left 0x10", 1, 0, 0x00, 2, 0x10, 0, 0x40, 0x35, 0x2C, 0x00, "select_moving_anim"},
        {"walking below 0x21", 1, 0, 0x00, 0, 0x20, 0, 0x40, 0x35, 0x39, 0x00, "select_moving_anim"},
        {"running from 0x21", 1, 0, 0x00, 0, 0x21, 0, 0x40, 0x35, 0x26, 0x00, "select_moving_anim"},
        {"slow runs: running from 0x12", 1, 0, 0x00, 0, 0x12, 1, 0x40, 0x35, 0x26, 0x00, "select_moving_anim"},
        {"slow runs: walking below 0x12", 1, 0, 0x00, 0, 0x11, 1, 0x40, 0x35, 0x39, 0x00, "select_moving_anim"},
        {"walking, running sequence: one home step", 1, 0, 0x00, 0, 0x20, 0, 0x39, 0x13, 0x39, 0x14, "select_moving_anim"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        auto t = machine(level_image().bytes, true), i = machine(level_image().bytes, false);
        ASSERT_TRUE(t && i);
        Level l;
        l.panel = 0;
        l.y = 0x0100;
        start_frames(t.get(), i.get(), l);
        for (gb_context* ctx : {t.get(), i.get()}) {
            for (const char* n : {"exit_target_scene", "player_hold_flags", "push_state", "player_action_timer",
                                  "player_action_byte", "forced_move_state", "script_step", "movement_state_at_start",
                                  "player_state", "knockback_active", "climb_direction", "crouch_state",
                                  "actor_frame_state", "scene_advance_guard"})
                kit::bus_write(ctx, kit::guest_addr(n), 0);
            kit::bus_write(ctx, kMoveSpeed, r.speed);
            kit::bus_write(ctx, kSurface, r.surface);
            kit::bus_write(ctx, kMoveDirection, r.direction);
            kit::bus_write(ctx, kMoveFlags, r.flags);
            kit::bus_write(ctx, kSpeedLeft, r.speed_left);
            kit::bus_write(ctx, kSlow, r.slow);
            kit::bus_write(ctx, kSequence, r.sequence);
            kit::bus_write(ctx, kStep, r.step);
        }
        const kit::CountMark from = kit::mark(t.get());
        Lockstep ls(t.get(), i.get());
        ASSERT_EQ(ls.until_pc(kAfterPlayerFrame, 4000000), "");
        gb_context* ctx = t.get();
        EXPECT_EQ(kit::bus_read(ctx, kSequence), r.sequence_after);
        EXPECT_EQ(kit::bus_read(ctx, kStep), r.step_after);
        const kit::Counted counted = kit::since(from, ctx);
        EXPECT_GT(counted.native_in("actor_logic"), 20u) << "the chain of state tests";
        EXPECT_GT(counted.native_in(r.span), 0u);
        EXPECT_GT(counted.native_in("surface_speed_class"), 0u) << "bank 1's surface class";
        EXPECT_GT(counted.native_in("select_actor_anim"), 0u);
        ASSERT_EQ(ls.until_pc(kFrameReturn, 4000000), "") << "the rest of the frame";
    }
}

}  // namespace
