// Bank 1's event routines (01:77FF-79EA), translated and compared with the
// interpreter through the routine harness with bank 1 mapped, as the
// level's frame routine and the scripts' command 0xFD reach them: each
// routine's bytes, pointers and requests, the far calls into the spawn-table
// routines (stand-ins that note the kind they keep), the palette copy, and
// the two script starts at their thresholds.
//
// The image is the home-bank one (with bank 1's real spawn-kind removal
// 01:4B14-4B53 behind the far calls) and the far call's bank byte at
// 01:783D. The level's spawn table lies in work RAM; every object record is
// in use, so the home bank's object creation (0x2167) finds none free and
// writes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

namespace {

const u16 kPrefix = kit::guest_addr("message_prefix_pointer");
const u16 kMessage = kit::guest_addr("message_pointer");
const u16 kRecords = kit::guest_addr("object_records");
const u16 kScriptAddress = kit::guest_addr("sequence_address");
const u16 kScriptCursor = kit::guest_addr("sequence_pointer");
const u16 kTriggerX = kit::guest_addr("script_trigger_x");
const u16 kTriggerScript = kit::guest_addr("script_trigger_address");
const u16 kPalettes = kit::guest_addr("shown_object_palettes");
const u16 kSpeed = kit::guest_addr("player_move_speed");
const u16 kSubpixel = kit::guest_addr("player_move_subpixel");
const u16 kDirection = kit::guest_addr("player_move_direction");
const u16 kFacing = kit::guest_addr("player_facing_left");
const u16 kLock = kit::guest_addr("jump_lock");
const u16 kCorner = kit::guest_addr("work_position");
constexpr u16 kSpawnTable = 0xC8C0;  // the level's spawn table, 8-byte records, the kind at +6
// The kinds of its records (then the end byte 0xFF), and the slots' status
// before: a removed kind's slots become 0xF9 whatever they held.
const std::vector<u8> kKinds = {0x3D, 0x42, 0x46, 0x43, 0x3D, 0x11, 0x46};
const std::vector<u8> kSlotsBefore = {0x00, 0xFE, 0x00, 0x01, 0xFE, 0x00, 0x02};
constexpr u16 kScript = 0xC880;    // a script in work RAM: its first byte 0x42
constexpr u16 kPaletteSource = 0x4E78;
constexpr u8 kPaletteBank = 0x13;

const kit::BuiltImage& image() {
    static const kit::BuiltImage built = home_bank::builder()
                                             .patch_at(1, 0x783D, {0x01}, "the bank of the far call to 0x4B18")
                                             .build();
    return built;
}

void spawn_table(gb_context* c) {
    kit::bus_write16(c, kit::guest_addr("spawn_table_pointer"), kSpawnTable);
    kit::bus_write(c, kit::guest_addr("spawn_table_bank"), 1);
    for (size_t i = 0; i < kKinds.size(); ++i) {
        kit::bus_write(c, static_cast<u16>(kSpawnTable + 8 * i + 6), kKinds[i]);
        kit::bus_write(c, static_cast<u16>(guest::object_spawn_slots + i), kSlotsBefore[i]);
    }
    kit::bus_write(c, static_cast<u16>(kSpawnTable + 8 * kKinds.size() + 6), 0xFF);
    kit::bus_write(c, static_cast<u16>(guest::object_spawn_slots + kKinds.size()), 0x00);
}

// Every slot whose record has `kind` removed (0xF9), the others as before;
// the slot after the end byte untouched. Kind 0: no removal ran.
void expect_kind_removed(const gb_context* t, u8 kind) {
    for (size_t i = 0; i < kKinds.size(); ++i)
        EXPECT_EQ(kit::ram(t, static_cast<u16>(guest::object_spawn_slots + i)),
                  kind != 0 && kKinds[i] == kind ? 0xF9 : kSlotsBefore[i]) << "slot " << i;
    EXPECT_EQ(kit::ram(t, static_cast<u16>(guest::object_spawn_slots + kKinds.size())), 0x00);
}

// Byte k of the 32 palette bytes at 13:4E78, as the image holds them (the
// home-bank image has data of its own there).
u8 palette_byte(int k) {
    return image().bytes.at(kPaletteBank * 0x4000u + (kPaletteSource - 0x4000u) + static_cast<unsigned>(k));
}

class Bank01EventRoutines : public kit::TranslatedTest {
protected:
    Bank01EventRoutines() : TranslatedTest(image(), {"event_message_6152", "reset_player_motion", "start_script_past_x"}) {}
};

// Marks in every byte the routines write; every record in use.
void marks(gb_context* c) {
    for (u16 a : {u16{0xDCCF}, u16{0xDCD0}, u16{0xDCD1}, u16{0xDCD3}, u16{0xDCD7}, u16{0xDCD8}, u16{0xDF67},
                  u16{0xDF69}, u16{0xDFCC}, u16{0xDFCD}, u16{0xDC67}, u16{0xDF5A}, u16{0xDF5B}, u16{0xDF7E},
                  u16{0xDF7F}, u16{0xDF8B}, u16{0xDFAC}})
        kit::bus_write(c, a, 0x55);
    kit::bus_write(c, 0xDF68, 0xA4);
    kit::bus_write16(c, kPrefix, 0x5555);
    kit::bus_write16(c, kMessage, 0x5555);
    kit::bus_write(c, guest::scene_change_request, 0x33);
    kit::bus_write(c, guest::scene_number, 0x0C);
    spawn_table(c);
    for (int i = 0; i < 8; ++i) kit::bus_write(c, static_cast<u16>(kRecords + 16 * i + 4), 0x20);
}

struct Setting {
    u16 address;
    u8 value;
};
// A case: the routine at `entry` leaves `want` and its 16-bit pointers.
struct Event {
    const char* name;
    u16 entry;
    std::vector<Setting> want;
    u16 prefix = 0x5555, message = 0x5555;
    u8 kind = 0;  // the kind whose slots the spawn-kind removal marks, 0: none
    const char* span = "";
    double interpreted = 0.0;
};

TEST_F(Bank01EventRoutines, EachRoutineSetsItsBytes) {
    const std::vector<Event> events = {
        {"0xDCCF cleared", 0x77FF, {{0xDCCF, 0}}, 0x5555, 0x5555, 0, "event_clear_area_flag"},
        {"0xDCD7 cleared", 0x7804, {{0xDCD7, 0}}, 0x5555, 0x5555, 0, "event_clear_script_flag"},
        {"timer units cleared", 0x7809, {{0xDCD0, 0}, {0xDCD1, 0x55}}, 0x5555, 0x5555, 0, "event_clear_timer_units"},
        {"timer frames cleared", 0x780E, {{0xDCD1, 0}, {0xDCD0, 0x55}}, 0x5555, 0x5555, 0, "event_clear_timer_frames"},
        {"0xDCD3 and kind 0x3D", 0x7813, {{0xDCD3, 1}}, 0x5555, 0x5555, 0x3D, "event_keep_kind_3d", 0.6},
        {"kind 0x43 and bit 0 of 0xDF68", 0x781D, {{0xDF68, 0xA5}}, 0x5555, 0x5555, 0x43, "event_keep_kind_46", 0.6},
        {"0xDF69", 0x782A, {{0xDF69, 1}}, 0x5555, 0x5555, 0, "event_set_df69"},
        {"0xDCD8 and kind 0x46", 0x7830, {{0xDCD8, 1}}, 0x5555, 0x5555, 0x46, "event_keep_kind_43", 0.6},
        {"kind 0x42, an object, 0xDCD3", 0x783A,
         {{0xDCD3, 1}, {kCorner, 0xDF}, {static_cast<u16>(kCorner + 1), 0x01}, {static_cast<u16>(kCorner + 2), 0xA0},
          {static_cast<u16>(kCorner + 3), 0x01}},
         0x5555, 0x5555, 0x42, "event_spawn_object_tail", 0.6},
        {"message 0x60CE, interpreted", 0x785D, {}, 0x5555, 0x60CE, 0, "event_message_60ce", 1.0},
        {"message 0x614C and the timer's frames", 0x7868, {{0xDCD1, 1}}, 0x5555, 0x614C, 0, "event_message_614c"},
        {"texts 0x6152 and 0x6158", 0x7878, {}, 0x6152, 0x6158, 0, "event_message_6152"},
        {"message 0x6092", 0x788D, {}, 0x5555, 0x6092, 0, "event_message_6092"},
        {"message 0x6098", 0x7898, {}, 0x5555, 0x6098, 0, "event_message_6098"},
        {"message 0x609E", 0x78A3, {}, 0x5555, 0x609E, 0, "event_message_609e"},
        {"scroll locks off", 0x78AE, {{0xDFCD, 0}, {0xDFCC, 0}}, 0x5555, 0x5555, 0, "event_scroll_locks"},
        {"scroll locks on", 0x78B1, {{0xDFCD, 1}, {0xDFCC, 1}}, 0x5555, 0x5555, 0, "event_scroll_locks"},
        {"scene 0x0C: request 0x0E, scene 5", 0x78BA,
         {{guest::scene_change_request, 0x0E}, {guest::scene_number, 5}, {0xDF7E, 0}, {0xDF7F, 0}}, 0x5555, 0x5555, 0,
         "event_scene_five"},
        {"entered at 0x78C1: no request", 0x78C1,
         {{guest::scene_change_request, 0x33}, {guest::scene_number, 5}, {0xDF7E, 0}, {0xDF7F, 0}}, 0x5555, 0x5555, 0,
         "event_scene_five"},
        {"jump lock on", 0x78CD, {{0xDF67, 1}}, 0x5555, 0x5555, 0, "event_jump_lock_on"},
        {"jump lock off", 0x78D3, {{0xDF67, 0}}, 0x5555, 0x5555, 0, "event_jump_lock_off"},
        {"jump lock off (XOR)", 0x78EB, {{0xDF67, 0}}, 0x5555, 0x5555, 0, "event_jump_lock_clear"},
        {"advance guard", 0x78F0, {{0xDC67, 1}}, 0x5555, 0x5555, 0, "event_advance_guard_on"},
        {"texts 0x60B0 and 0x60B6", 0x78F6, {}, 0x60B0, 0x60B6, 0, "event_message_60b0"},
        {"no prefix, message 0x60BC", 0x790B, {}, 0x0000, 0x60BC, 0, "event_message_60bc"},
        {"an object at 0x00A0, 0x0070", 0x7920,
         {{kCorner, 0x70}, {static_cast<u16>(kCorner + 1), 0x00}, {static_cast<u16>(kCorner + 2), 0xA0},
          {static_cast<u16>(kCorner + 3), 0x00}},
         0x5555, 0x5555, 0, "event_spawn_at_a0_70", 0.6},
        {"texts 0x60C2 and 0x60C8", 0x7938, {}, 0x60C2, 0x60C8, 0, "event_message_60c2"},
        {"scene 0x1F requested", 0x794D, {{guest::scene_change_request, 0x1F}}, 0x5555, 0x5555, 0, "event_request_scene_1f"},
        {"the player's motion reset", 0x7954, {{0xDF67, 0}, {0xDF7E, 0}, {0xDF7F, 0}, {0xDF8B, 0}, {0xDFAC, 0x10}},
         0x5555, 0x5555, 0, "reset_player_motion"},
        {"0xDF5A and 0xDF5B", 0x79E2, {{0xDF5A, 1}, {0xDF5B, 1}}, 0x5555, 0x5555, 0, "event_set_df5a_df5b"},
    };
    std::vector<kit::Case> cases;
    for (const Event& e : events) {
        kit::Case k;
        k.name = e.name;
        k.entry = e.entry;
        k.spans = {e.span};
        if (e.kind != 0) k.spans.push_back("remove_spawn_kind");
        k.max_interpreted_share = e.interpreted;
        k.require_spans_on = e.interpreted < 1.0;
        k.setup = marks;
        k.check = [e](gb_context* t) {
            for (const Setting& s : e.want) EXPECT_EQ(kit::ram(t, s.address), s.value) << std::hex << s.address;
            EXPECT_EQ(kit::ram16(t, kPrefix), e.prefix);
            EXPECT_EQ(kit::ram16(t, kMessage), e.message);
            expect_kind_removed(t, e.kind);
            // Bytes no routine of the case names keep their marks.
            if (e.entry != 0x7954 && e.entry < 0x78CD) { EXPECT_EQ(kit::ram(t, kLock), 0x55); }
            if (e.entry != 0x7954) { EXPECT_EQ(kit::ram(t, kFacing), 0x55); }
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(1));
}

// SET 0,A keeps the flags the far call gives back (the ones of the call).
TEST_F(Bank01EventRoutines, BitSetKeepsTheOtherBitsAndTheFlags) {
    for (const u8 before : {u8{0x00}, u8{0xFE}, u8{0x01}}) {
        kit::RoutineCall call;
        call.entry = 0x781D;
        call.spans = {"event_keep_kind_46"};
        call.max_interpreted_share = 0.6;
        call.setup = [before](gb_context* c) {
            kit::map_rom_bank(c, 1);
            kit::bus_write(c, 0xDF68, before);
            c->flag_z = 1;
            c->flag_n = 0;
            c->flag_h = 1;
            c->flag_c = 1;
        };
        kit::run_checked(image(), call, [before](gb_context* t) {
            EXPECT_EQ(kit::ram(t, 0xDF68), before | 1);
            EXPECT_EQ(t->flag_z, 1);
            EXPECT_EQ(t->flag_h, 1);
            EXPECT_EQ(t->flag_c, 1);
        });
    }
}

// 0x78BA in 8 bits: scene 0xFE requests scene 0x00.
TEST_F(Bank01EventRoutines, SceneRequestWrapsAndThePalettesCopyRestoresTheBanks) {
    kit::RoutineCall call;
    call.entry = 0x78BA;
    call.spans = {"event_scene_five"};
    call.setup = [](gb_context* c) {
        kit::map_rom_bank(c, 1);
        kit::bus_write(c, guest::scene_number, 0xFE);
    };
    kit::run_checked(image(), call, [](gb_context* t) { EXPECT_EQ(kit::ram(t, guest::scene_change_request), 0x00); });

    call.entry = 0x78D8;
    call.spans = {"event_jump_lock_palettes"};
    call.max_interpreted_share = 0.0;
    call.setup = [](gb_context* c) {
        kit::map_rom_bank(c, 1);
        kit::map_wram_bank(c, 1);
        kit::bus_write(c, kLock, 0);
        kit::set_ram(c, static_cast<u16>(kPalettes + 32), 0x5A, 2);
    };
    std::vector<u8> source;
    for (int k = 0; k < 32; ++k) source.push_back(palette_byte(k));
    ASSERT_NE(std::count(source.begin(), source.end(), source[0]), 32) << "the source bytes tell a copy apart";
    kit::run_checked(image(), call, [](gb_context* t) {
        EXPECT_EQ(kit::ram(t, kLock), 1);
        for (int k = 0; k < 32; ++k) EXPECT_EQ(kit::ram(t, static_cast<u16>(kPalettes + k), 2), palette_byte(k)) << k;
        EXPECT_EQ(kit::ram(t, static_cast<u16>(kPalettes + 32), 2), 0x5A) << "32 bytes only";
        EXPECT_EQ(t->rom_bank, 1);
        EXPECT_EQ(t->wram_bank, 1);
    });
}

// 0x7967 starts the script once object_x + 16 reaches the threshold;
// 0x798D while object_x is below it. High bytes first, then the low ones.
TEST_F(Bank01EventRoutines, ScriptStartsAtTheirThresholds) {
    struct Case {
        u16 entry, x, threshold;
        bool starts;
    };
    const Case cases[] = {
        {0x7967, 0x0150, 0x0160, true},  {0x7967, 0x014F, 0x0160, false}, {0x7967, 0x00F5, 0x0100, true},
        {0x7967, 0x01E0, 0x0200, false}, {0x7967, 0x01F8, 0x0200, true},  {0x7967, 0xFFF8, 0x0000, true},
        {0x798D, 0x015F, 0x0160, true},  {0x798D, 0x0160, 0x0160, false}, {0x798D, 0x00FF, 0x0100, true},
        {0x798D, 0x0200, 0x0160, false}, {0x798D, 0x0008, 0x0000, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.entry) + " x " + std::to_string(k.x) + " threshold " + std::to_string(k.threshold));
        kit::RoutineCall call;
        call.entry = k.entry;
        call.spans = {k.entry == 0x7967 ? "start_script_past_x" : "start_script_before_x"};
        if (k.starts) call.spans.push_back("set_sequence_pointer");
        call.setup = [&k](gb_context* c) {
            kit::map_rom_bank(c, 1);
            kit::bus_write16(c, guest::object_x, k.x);
            kit::bus_write16(c, kTriggerX, k.threshold);
            kit::bus_write16(c, kTriggerScript, kScript);
            kit::bus_write(c, kScript, 0x42);
            kit::bus_write16(c, kScriptAddress, 0x5555);
            kit::bus_write(c, kScriptCursor, 0x55);
        };
        kit::run_checked(image(), call, [&k](gb_context* t) {
            EXPECT_EQ(kit::ram16(t, kScriptAddress), k.starts ? kScript : 0x5555);
            EXPECT_EQ(kit::ram(t, kScriptCursor), k.starts ? 0 : 0x55);
        });
    }
}

TEST_F(Bank01EventRoutines, FarCallsAndTheInterpretedStartInLockstep) {
    const std::pair<u16, const char*> entries[] = {{0x7813, "event_keep_kind_3d"},
                                                    {0x783A, "event_spawn_object"},
                                                    {0x785D, "event_message_60ce"},
                                                    {0x7920, "event_spawn_at_a0_70"},
                                                    {0x7967, "start_script_past_x"}};
    for (const auto& [entry, span] : entries) {
        SCOPED_TRACE(span);
        kit::RoutineCall call;
        call.entry = entry;
        call.spans = {span};
        call.max_interpreted_share = 1.0;
        call.setup = [](gb_context* c) {
            kit::map_rom_bank(c, 1);
            marks(c);
            kit::bus_write16(c, guest::object_x, 0x0200);
            kit::bus_write16(c, kTriggerX, 0x0180);
            kit::bus_write16(c, kTriggerScript, kScript);
        };
        kit::run_routine_lockstep(image(), call);
    }
}

}  // namespace
