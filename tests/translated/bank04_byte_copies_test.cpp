// The copies of bank 4's own code 0x2000 higher: the wanderer's tail, the
// fractional step and the timed mover (04:6739-6847), the patrol, move-left
// and pop-up behaviours with their hit test (04:6849-6959), the left
// runner's near test from 04:6C60 on, the strike point test (04:6DA5), the
// distance, speed and blocking routines (04:748C, 04:753B, 04:76E9) and
// the object routines of 04:78D0-7F8D.
// Nothing calls a copy; a behaviour row naming one runs it, and it must
// then do exactly what its lower routine does. So every entry of the
// copies is run from one prepared state twice, at the copy and 0x2000
// lower, each translated against the interpreter: the two translated
// machines must agree in registers, flags, cycles and memory, apart from
// the return addresses pushed below the stack pointer. The copies' own
// outcomes at the edges that matter are checked on the copies, every copy
// entry runs in lockstep, and a level's object scan with behaviour rows
// naming copies gives what the rows naming the lower routines give.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "regions.h"
#include "support/home_bank_image.h"
#include "support/lockstep.h"
#include "support/object_behaviour_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

namespace {

using objects::record;

constexpr u8 kMadeKind = 0x38;  // the periodic spawner's kind
constexpr u16 kWobble = 0x57A7;  // patrol_wobble_table: stand-in offsets here

const u16 kPlayerX = kit::guest_addr("player_x");
const u16 kPlayerY = kit::guest_addr("player_y");
const u16 kObjectX = kit::guest_addr("object_x");
const u16 kObjectY = kit::guest_addr("object_y");
const u16 kFlags = kit::guest_addr("object_flags");
const u16 kStep = kit::guest_addr("script_step");
const u16 kTimer = kit::guest_addr("object_timer");
const u16 kCounter = kit::guest_addr("object_counter");
const u16 kState = kit::guest_addr("object_state");
const u16 kSubstate = kit::guest_addr("object_substate");
const u16 kAnimStep = kit::guest_addr("anim_step");
const u16 kActionFlags = kit::guest_addr("player_action_flags");
const u16 kDifficulty = kit::guest_addr("difficulty_level");
const u16 kFrameCounter = kit::guest_addr("frame_counter");
const u16 kRandom = kit::guest_addr("random_state");
const u16 kSoundQueue = kit::guest_addr("sound_effect_queue");
const u16 kTestBox = kit::guest_addr("test_box");
const u16 kWorkPosition = kit::guest_addr("work_position");
const u16 kSceneNumber = kit::guest_addr("scene_number");
const u16 kSequenceAddress = kit::guest_addr("sequence_address");
const u16 kMessagePointer = kit::guest_addr("message_pointer");
const u16 kCameraX = kit::guest_addr("camera_x");
const u16 kCameraY = kit::guest_addr("camera_y");
const u16 kPatrolVelocityX = kit::guest_addr("patrol_velocity_x");
const u16 kObjectDirection = kit::guest_addr("object_direction");

// Behaviour rows for every kind up to the periodic spawner's: the given
// routines for the kinds named, a RET (0x57A6) for the others, the bank-3
// RET as the set-up routine; every object type uses the counting type
// handler; the wobble table holds offsets of its own.
kit::BuiltImage build(const std::map<u8, u16>& named) {
    std::vector<u8> rows(16 * (kMadeKind + 1), 0);
    for (int k = 0; k <= kMadeKind; ++k) {
        const auto it = named.find(static_cast<u8>(k));
        const u16 behaviour = it != named.end() ? it->second : 0x57A6;
        rows[16 * k] = behaviour & 0xFF;
        rows[16 * k + 1] = behaviour >> 8;
        rows[16 * k + 2] = objects::kHitHandler & 0xFF;
        rows[16 * k + 3] = objects::kHitHandler >> 8;
        rows[16 * k + 4] = objects::kSetUpRet & 0xFF;
        rows[16 * k + 5] = objects::kSetUpRet >> 8;
    }
    std::vector<u8> type_record(0x10, 0);
    type_record[0x0C] = objects::kTypeHandler & 0xFF;
    type_record[0x0D] = objects::kTypeHandler >> 8;
    std::vector<u8> types;
    for (int k = 0; k < 0x40; ++k) {
        types.push_back(objects::kTypeRecord & 0xFF);
        types.push_back(objects::kTypeRecord >> 8);
    }
    std::vector<u8> wobble;
    for (int k = 0; k < 128; ++k) wobble.push_back(static_cast<u8>(0xF3 + 5 * k));
    kit::ImageBuilder b = home_bank::builder();
    b.stand_ins({kit::fixture("object_behaviour_stand_ins.sm83")})
        .patch_at(3, kit::guest_addr("behaviour_class_table"), rows, "behaviour rows")
        .patch("object_type_table", types)
        .patch_at(1, objects::kTypeRecord, type_record, "the object type record")
        .patch_at(4, kWobble, wobble, "the patrol's wobble table");
    return b.build();
}

const kit::BuiltImage& image() {
    static const kit::BuiltImage img = build({});
    return img;
}

u8 rec(const gb_context* t, int n, int k) { return kit::ram(t, static_cast<u16>(record(n) + k)); }
u16 rec16(const gb_context* t, int n, int k) { return kit::ram16(t, static_cast<u16>(record(n) + k)); }

// The active object's record (number 2) and its work-area copy.
struct Object {
    u16 y = 0x0080, x = 0x0100;
    u8 script = 0x77, flags = 0x00, kind = 0x10;
    u8 step = 0x00, timer = 0x05, counter = 0x03, state = 0x00, substate = 0x00;
};

// The prepared state every copy entry starts from: record 2 live and
// loaded into the work area, the player 0x32 pixels left of it at its
// height and not striking, difficulty 1 on an even frame, a seeded random
// state, the registers set to harmless addresses (HL and DE in free work
// RAM), no sound queued.
void world(gb_context* c, const Object& o) {
    const u8 bytes[16] = {static_cast<u8>(o.y), static_cast<u8>(o.y >> 8), static_cast<u8>(o.x), static_cast<u8>(o.x >> 8),
                          objects::kSlot, 0x00, o.script, o.flags, o.kind, o.step, o.timer, o.counter, o.state,
                          o.substate, 0x08, 0x10};
    objects::live_record(c, 2, bytes);
    for (int m = 0; m < 8; ++m)
        if (m != 2)
            for (int k = 9; k < 14; ++k) kit::bus_write(c, static_cast<u16>(record(m) + k), 0);
    kit::bus_write16(c, kObjectY, o.y);
    kit::bus_write16(c, kObjectX, o.x);
    kit::bus_write(c, kFlags, o.flags);
    kit::bus_write(c, kStep, o.step);
    kit::bus_write(c, kTimer, o.timer);
    kit::bus_write(c, kCounter, o.counter);
    kit::bus_write(c, kState, o.state);
    kit::bus_write(c, kSubstate, o.substate);
    kit::bus_write16(c, kPlayerX, static_cast<u16>(o.x - 0x32));
    kit::bus_write16(c, kPlayerY, o.y);
    kit::bus_write16(c, kCameraX, 0x0000);
    kit::bus_write16(c, kCameraY, 0x0000);
    kit::bus_write(c, kAnimStep, 0x00);
    kit::bus_write(c, kActionFlags, 0x00);
    kit::bus_write(c, kDifficulty, 0x01);
    kit::bus_write(c, kFrameCounter, 0x04);
    kit::bus_write(c, kSceneNumber, 0x03);
    kit::bus_write16(c, kSequenceAddress, 0x0000);
    kit::bus_write16(c, kMessagePointer, 0x0000);
    kit::bus_write(c, kSoundQueue, 0x00);
    for (int k = 0; k < 4; ++k) kit::bus_write(c, static_cast<u16>(kRandom + k), static_cast<u8>(0x6B + 0x2F * k));
    kit::map_rom_bank(c, 4);
    c->a = 0x21;
    c->bc = 0x0203;
    c->de = 0xC320;
    c->hl = 0xC300;
    c->flag_z = 0;
    c->flag_n = 1;
    c->flag_h = 0;
    c->flag_c = 1;
}

// The player striking, the strike point on the object.
void striking(gb_context* c) {
    kit::bus_write(c, kAnimStep, 0x20);
    kit::bus_write(c, kActionFlags, 0x01);
}

// A WRAM driver for entries that expect words pushed by the code before
// them: pushes the words, sets HL and A and jumps to the entry. It lies in
// the stack's page below the harness's stack top, among the bytes the
// comparison of a copy with its lower routine leaves out. It uses only
// instructions the dispatcher's work-RAM executor runs itself (no PUSH, no
// LD HL,nn): an instruction it declines starts an interpreter stretch, and
// a jump the executor runs inside that stretch does not end it, so the
// interpreter would go on into the entry up to the next taken transfer.
// Each word is "pushed" by ADD SP,-2, LD HL,SP+0 and two LD (HL+),A;
// those leave the flags as the last LD HL,SP+0 sets them.
constexpr u16 kDriver = 0xC0C0;
constexpr u16 kLeftOutFrom = 0xC0C0;  // up to the stack top 0xC100

void write_driver(gb_context* c, const std::vector<u16>& pushed, u16 hl, u16 entry) {
    u16 at = kDriver;
    auto put = [&](u8 v) { kit::bus_write(c, at++, v); };
    const u8 a = c->a;
    for (u16 w : pushed) {
        put(0xE8), put(0xFE);                                // add sp,-2
        put(0xF8), put(0x00);                                // ld hl,sp+0
        put(0x3E), put(static_cast<u8>(w & 0xFF)), put(0x22);  // ld a,low; ld (hl+),a
        put(0x3E), put(static_cast<u8>(w >> 8)), put(0x22);    // ld a,high; ld (hl+),a
    }
    put(0x26), put(static_cast<u8>(hl >> 8));    // ld h,n
    put(0x2E), put(static_cast<u8>(hl & 0xFF));  // ld l,n
    put(0x3E), put(a);                           // ld a,n
    put(0xC3), put(static_cast<u8>(entry & 0xFF)), put(static_cast<u8>(entry >> 8));  // jp entry
}

// One row of the table of copy entries.
struct Row {
    std::string name;
    u16 copy;                  // the entry in the copy; the lower one is 0x2000 below
    Object object = {};
    std::function<void(gb_context*)> extra = {};
    std::vector<u16> pushed = {};  // entered through the driver with these words pushed
    u16 pushed_hl = 0;
};

kit::RoutineCall call_at(const Row& r, u16 entry) {
    kit::RoutineCall call;
    const bool driven = !r.pushed.empty();
    call.entry = driven ? kDriver : entry;
    call.setup = [r, entry, driven](gb_context* c) {
        world(c, r.object);
        if (r.extra) r.extra(c);
        if (driven) write_driver(c, r.pushed, r.pushed_hl, entry);
    };
    call.max_interpreted_share = 0.95;  // the handlers of banks 1 and 3 are stand-ins
    return call;
}

void expect_copy_runs_its_lower_routine(const Row& r, const std::string& copy_span, const std::string& lower_span) {
    SCOPED_TRACE(r.name);
    kit::RoutineCall upper = call_at(r, r.copy), lower = call_at(r, static_cast<u16>(r.copy - 0x2000));
    upper.spans = {copy_span};
    const int held = kit::span_at(4, lower.entry);
    lower.spans = {!r.pushed.empty() ? lower_span : held >= 0 ? gbrt_span_name(static_cast<u32>(held)) : "(none)"};
    kit::RoutineRun up = kit::run_routine(image(), upper), low = kit::run_routine(image(), lower);
    ASSERT_TRUE(kit::matches_interpreter(up, upper));
    ASSERT_TRUE(kit::matches_interpreter(low, lower));
    EXPECT_TRUE(kit::spans_ran_natively(up));
    EXPECT_GT(up.counted.native_in(copy_span), 0u);
    EXPECT_TRUE(kit::spans_ran_natively(low));
    EXPECT_EQ(up.cycles, low.cycles);
    // The return addresses the copy pushed name the copy; leave them out.
    gb_context* u = up.translated.get();
    const gb_context* l = low.translated.get();
    for (u16 a = kLeftOutFrom; a < upper.sp; ++a) kit::set_ram(u, a, kit::ram(l, a));
    EXPECT_EQ(kit::machine_difference_of(u, l), "");
}

// The copies, their spans and their entries at instruction starts; the
// lower routine's span is the one that holds entry - 0x2000.
struct Copy {
    const char* span;
    const char* lower;  // the span 0x2000 lower that holds the copy's head
    std::vector<u16> entries;
};

const std::vector<Copy>& copies() {
    static const std::vector<Copy> list = {
        {"wandering_object_tail_copy", "wandering_object_body",
         {0x6739, 0x6740, 0x674F, 0x675C, 0x6774, 0x677C, 0x677E, 0x6788, 0x678A, 0x678C, 0x6795, 0x6797, 0x6798, 0x679A,
          0x679C, 0x67A5, 0x67AF, 0x67B1, 0x67BB, 0x67C2, 0x67C4, 0x67CC, 0x67CF, 0x67D0}},
        {"fraction_accumulate", "fractional_step", {0x67D4, 0x67DC, 0x67DE, 0x67E5}},
        {"delayed_fall_handlers", "timed_mover_behaviour",
         {0x67EF, 0x67F9, 0x67FB, 0x6801, 0x680B, 0x6810, 0x682C, 0x683C, 0x683E, 0x6841}},
        {"pacing_walker_handler", "patrol_object_behaviour", {0x6849, 0x6861, 0x6869}},
        {"left_walk_stop_handler", "move_left_behaviour", {0x688E, 0x68AE}},
        {"peek_and_hide_handler", "popup_object_behaviour", {0x68BF}},
        {"player_trigger_test", "test_object_hit", {0x6943}},
        {"player_zone_wake_tail", "left_runner_near_test", {0x6C60, 0x6C8A, 0x6CB4, 0x6CE3, 0x6CEA}},
        {"player_ahead_box_test", "test_strike_point", {0x6DA5, 0x6DC3}},
        {"test_object_near_player_x_copy", "test_object_near_player_x", {0x748C}},
        {"difficulty_speed_copy", "difficulty_speed", {0x753B, 0x7548}},
        {"stop_at_blocking_object_copy", "stop_at_blocking_object",
         {0x76E9, 0x76EA, 0x76FF, 0x7701, 0x7702, 0x7704, 0x7720, 0x7737, 0x773E}},
        {"record_patrol_trail_copy", "record_patrol_trail", {0x78D0, 0x78D6, 0x78D7, 0x78D8, 0x78E2, 0x78EA, 0x78F0, 0x78F6}},
        {"set_patrol_position_copy", "set_patrol_position",
         {0x78F7, 0x78FA, 0x78FE, 0x7900, 0x7902, 0x7903, 0x7905, 0x7907, 0x7909, 0x790B, 0x790D, 0x7921, 0x7926, 0x792F}},
        {"patrol_speed_copy", "set_patrol_speed_left",
         {0x7ADB, 0x7ADF, 0x7AEA, 0x7AFA, 0x7B02, 0x7B03, 0x7B07, 0x7B09, 0x7B12, 0x7B14, 0x7B22, 0x7B24, 0x7B28, 0x7B2E}},
        {"choose_patrol_height_copy", "choose_patrol_height", {0x7B30, 0x7B35, 0x7B5C, 0x7B5D, 0x7B5E, 0x7B69}},
        {"load_object_record_copy", "load_object_record", {0x7B76, 0x7BA1, 0x7BA4}},
        {"store_object_record_copy", "store_object_record", {0x7BAB, 0x7BB9, 0x7BBD, 0x7BC2, 0x7BC9, 0x7BCA, 0x7BD0}},
        {"wake_on_first_record_near_copy", "wake_on_first_record_near",
         {0x7C78, 0x7C7C, 0x7CAA, 0x7CB0, 0x7CB2, 0x7CB4, 0x7CB6, 0x7CBA, 0x7CC0, 0x7CC2, 0x7CC4, 0x7CCA}},
        {"accumulate_step_speed_copy", "accumulate_step_speed", {0x7CCB, 0x7CCD, 0x7CDD, 0x7CDF, 0x7CE1, 0x7CE9}},
        {"encounter_walkers_copy", "encounter_walker_speedup",
         {0x7CEA, 0x7CF8, 0x7D02, 0x7D08, 0x7D19, 0x7D21, 0x7D26, 0x7D29}},
        {"encounter_walker_message_copy", "encounter_walker_message", {0x7D39, 0x7D47, 0x7D51, 0x7D60}},
        {"encounter_test_step_copy", "encounter_test_step", {0x7D64, 0x7D67, 0x7D6E}},
        {"scene_frame_handler_copy", "scene_frame_handler", {0x7D7F, 0x7D94, 0x7D9C}},
        {"idle_animation_handler_copy", "idle_animation_handler",
         {0x7DA0, 0x7DAF, 0x7DB0, 0x7DCA, 0x7DCE, 0x7DD7, 0x7DE0, 0x7DE1, 0x7DE5, 0x7DEA}},
        {"distance_to_player_x_copy", "distance_to_player_x",
         {0x7DF3, 0x7DF5, 0x7DF6, 0x7DF9, 0x7E00, 0x7E01, 0x7E03, 0x7E09, 0x7E0C}},
        {"set_script_byte_copy", "set_script_byte", {0x7E0F, 0x7E19}},
        {"land_object_copy", "land_object", {0x7E1B, 0x7E22, 0x7E28}},
        {"init_particle_burst_copy", "init_particle_burst", {0x7E2D, 0x7E2F, 0x7E4F, 0x7E57}},
        {"periodic_spawn_handler_copy", "periodic_spawn_handler", {0x7E5D, 0x7E6F, 0x7EAB}},
        {"timed_vanish_handler_copy", "timed_vanish_handler", {0x7EAC, 0x7EC3, 0x7EC9, 0x7ECD, 0x7ECF}},
        {"purge_flag_handler_copy", "purge_flag_handler", {0x7ED8, 0x7EDC, 0x7EEA}},
        {"flag4_static_handler_copy", "flag4_static_handler", {0x7EEB}},
        {"contact_test_only_handler_copy", "contact_test_only_handler", {0x7EFC}},
        {"typed_static_handler_copy", "typed_static_handler", {0x7F03}},
        {"static_object_handler_copy", "static_object_handler", {0x7F0D}},
        {"event_stage_removal_handler_copy", "event_stage_removal_handler", {0x7F1A}},
        {"scene_direction_handler_copy", "scene_direction_handler", {0x7F77}},
    };
    return list;
}

std::string span_of(u16 entry) {
    for (const Copy& c : copies())
        for (u16 e : c.entries)
            if (e == entry) return c.span;
    return "";
}

class Bank04ByteCopies : public kit::TranslatedTest {
protected:
    Bank04ByteCopies() : TranslatedTest(image(), spans(), {"stand_in_cell_lookup"}) {}
    static std::vector<std::string> spans() {
        std::vector<std::string> s;
        for (const Copy& c : copies()) s.push_back(c.span);
        return s;
    }
};

}  // namespace

namespace {

// The other record of the blocking test (record 5): y 0x0084, x 0x0108.
void blocker(gb_context* c) {
    const u16 r5 = record(5);
    kit::bus_write16(c, r5, 0x0084);
    kit::bus_write16(c, static_cast<u16>(r5 + 2), 0x0108);
    c->c = 0x84;  // its y's low byte, read before 0x76E9
}
constexpr u16 kCallerHl = 0x1234, kCallerBc = 0x5678;

// Variants of the prepared state for the routine starts, so that each
// copy's main paths run.
std::vector<Row> variants() {
    std::vector<Row> rows;
    auto add = [&](const char* name, u16 entry, Object o, std::function<void(gb_context*)> extra = {}) {
        rows.push_back(Row{name, entry, o, std::move(extra)});
    };
    Object o;
    o = {}, o.flags = 0x04, o.state = 0xFE;
    add("pacing: flags 4 at the turn", 0x6849, o);
    o = {}, o.substate = 0x01;
    add("pacing: standing", 0x6849, o);
    o = {}, o.step = 0x42;
    add("move-left: at the stop", 0x688E, o);
    o = {}, o.step = 0xFF;
    add("move-left: step 0xFF", 0x688E, o);
    const struct {
        const char* name;
        u8 step, timer;
        bool strike;
    } peeks[] = {{"peek: phase 0, timer 5", 0, 5, false},     {"peek: phase 1, timer 0x2F", 1, 0x2F, false},
                 {"peek: phase 1, struck", 1, 0x2F, true},     {"peek: phase 1, timer 0x30", 1, 0x30, false},
                 {"peek: phase 2, timer 1", 2, 1, false},      {"peek: phase 2, timer 3", 2, 3, false},
                 {"peek: phase 1, timer 0", 1, 0, false},      {"peek: phase 0, timer 0", 0, 0, false}};
    for (const auto& k : peeks) {
        o = {}, o.step = k.step, o.timer = k.timer;
        add(k.name, 0x68BF, o, k.strike ? striking : nullptr);
    }
    add("hit test: struck", 0x6943, {}, striking);
    add("hit test: step 2, the point short", 0x6943, {}, [](gb_context* c) {
        striking(c);
        kit::bus_write16(c, kPlayerX, 0x00B0);
    });
    for (u16 dx : {0x1E, 0x45, 0x46})
        add("ahead box: the player 0x1E/0x45/0x46 left", 0x6DA5, {},
            [dx](gb_context* c) { kit::bus_write16(c, kPlayerX, static_cast<u16>(0x0100 - dx)); });
    for (u16 px : {0x00DE, 0x00DD, 0x0122, 0x0123})
        add("near player x: the player at 0x00DE/0x00DD/0x0122/0x0123", 0x748C, {},
            [px](gb_context* c) { kit::bus_write16(c, kPlayerX, px); });
    for (u8 d : {0, 1, 2})
        for (u8 f : {0x04, 0x05})
            add("difficulty speed", 0x753B, {}, [d, f](gb_context* c) {
                kit::bus_write(c, kDifficulty, d);
                kit::bus_write(c, kFrameCounter, f);
            });
    o = {}, o.counter = 0;
    add("encounter speed-up: at the encounter", 0x7CEA, o);
    add("encounter turn-back: at the encounter", 0x7D02, o);
    add("message walker: the player near", 0x7D39, {}, [](gb_context* c) { kit::bus_write16(c, kPlayerX, 0x0110); });
    o = {}, o.step = 1, o.timer = 0;
    add("periodic spawner: the countdown ends", 0x7E5D, o);
    o = {}, o.step = 0, o.timer = 1;
    add("periodic spawner: the hold ends", 0x7E5D, o);
    o = {}, o.step = 0x31;
    add("timed vanish: age 0x31", 0x7EAC, o);
    for (u8 high : {0x00, 0xFF})
        for (u8 direction : {0x00, 0x10, 0x20})
            add("patrol speed refresh", 0x7B28, {}, [high, direction](gb_context* c) {
                kit::bus_write(c, static_cast<u16>(kPatrolVelocityX + 1), high);
                kit::bus_write(c, kObjectDirection, direction);
                kit::bus_write(c, kit::guest_addr("player_saved_state"), 0x50);
            });
    for (u8 level : {0, 2})
        for (u16 timer : {0x0000, 0x0100})
            for (u8 high : {0x00, 0xFF})
                add("patrol height", 0x7B30, {}, [level, timer, high](gb_context* c) {
                    kit::bus_write(c, kDifficulty, level);
                    kit::bus_write16(c, kit::guest_addr("patrol_end_timer"), timer);
                    kit::bus_write(c, static_cast<u16>(kPatrolVelocityX + 1), high);
                });
    add("purge flag set", 0x7ED8, {}, [](gb_context* c) { kit::bus_write(c, kit::guest_addr("purge_objects_flag"), 1); });
    add("event stage set", 0x7F1A, {}, [](gb_context* c) { kit::bus_write(c, kit::guest_addr("scene_event_stage"), 1); });
    add("scene 0", 0x7F77, {}, [](gb_context* c) { kit::bus_write(c, kSceneNumber, 0x00); });
    add("first record near", 0x7C78, {}, [](gb_context* c) {
        kit::bus_write16(c, record(0), 0x0090);
        kit::bus_write16(c, static_cast<u16>(record(0) + 2), 0x0110);
    });
    return rows;
}

// The left runner's near test from 0x6C60 on (and 0x4C60): the three
// words of test_box the runner pushed before it, the fourth in A (low) and
// H (high). An entry further on has the words still on the stack then and
// the next one's bytes in A and H.
constexpr u16 kZoneWords[4] = {0xB1B0, 0xB3B2, 0xB5B4, 0xB7B6};
Row zone_row(const std::string& name, u16 e) {
    Row r{name, e};
    int on_stack = 3;  // words still pushed when e runs
    u16 next = kZoneWords[3];
    if (e == 0x6C8A) on_stack = 4;
    if (e == 0x6CB4) on_stack = 2, next = kZoneWords[2];
    if (e == 0x6CE3) on_stack = 1, next = kZoneWords[1];
    if (e == 0x6CEA) on_stack = 0, next = kZoneWords[0];
    for (int k = 0; k < on_stack; ++k) r.pushed.push_back(kZoneWords[k]);
    r.pushed_hl = static_cast<u16>(next & 0xFF00);
    const u8 a = e == 0x6CB4 ? static_cast<u8>(next >> 8) : static_cast<u8>(next & 0xFF);
    r.extra = [a](gb_context* c) { c->a = a; };
    return r;
}

// The row of an entry inside a routine: what the instructions before it
// leave (words pushed, the high byte of an address in A) set up so that
// the rest of the routine runs as it does from the routine's start.
Row entry_row(const std::string& name, u16 e) {
    Row r{name, e};
    const u16 script_byte = static_cast<u16>(record(2) + 6), slot_byte = static_cast<u16>(record(2) + 4);
    if (e == 0x6739) {  // LD H,A of the script byte's address
        r.pushed = {kCallerHl};
        const u16 at = script_byte;
        r.pushed_hl = at;
        r.extra = [at](gb_context* c) { c->a = static_cast<u8>(at >> 8); };
    } else if ((e >= 0x6739 && e <= 0x67CF) || (e > 0x67EF && e <= 0x6847 && e != 0x67FB && e != 0x6801)) {
        // inside the wanderer or the timed mover, after its PUSH HL
        r.pushed = {kCallerHl};
        r.pushed_hl = 0xC300;
    } else if (e >= 0x6C60 && e <= 0x6CF5) {  // the words of test_box still on the stack, A/H the next
        r = zone_row(name, e);
    } else if (e >= 0x76E9 && e <= 0x7763) {  // the caller's HL and BC, HL at the other record's y
        r.pushed = {kCallerHl, kCallerBc};
        r.pushed_hl = static_cast<u16>(record(5) + 1);
        r.extra = blocker;
    } else if (e == 0x7DAF || e == 0x7EC3) {  // LD H,A of the record's address
        const u16 at = e == 0x7DAF ? script_byte : slot_byte;
        r.extra = [at](gb_context* c) {
            c->a = static_cast<u8>(at >> 8);
            c->l = static_cast<u8>(at & 0xFF);
        };
    } else if (e == 0x7E09 || e == 0x7E0C) {  // the sign's AF pushed
        r.pushed = {0x1230};
        r.pushed_hl = 0xC300;
    } else if (e == 0x7E4F) {  // an entry of the burst: BC pushed, HL in the table
        r.pushed = {0x0203};
        r.pushed_hl = static_cast<u16>(kit::guest_addr("particle_table") + 7);
    }
    return r;
}

// Every entry of every copy from the prepared state, and the routine
// starts from the variants, against the same entry 0x2000 lower.
TEST_F(Bank04ByteCopies, EveryEntryRunsAsItsLowerAddress) {
    for (const Copy& c : copies())
        for (u16 e : c.entries) {
            char name[80];
            std::snprintf(name, sizeof name, "%s at 0x%04X", c.span, e);
            expect_copy_runs_its_lower_routine(entry_row(name, e), c.span, c.lower);
        }
}

TEST_F(Bank04ByteCopies, RoutineStartsRunAsTheirLowerRoutines) {
    for (const Row& r : variants()) expect_copy_runs_its_lower_routine(r, span_of(r.copy), "");
    // The blocking copy: beside the blocker facing it from either side,
    // facing away, and too far below.
    const struct {
        const char* name;
        u16 x, y;
        u8 flags;
    } blocks[] = {{"blocking: left of it facing right", 0x0100, 0x0080, 0x00},
                  {"blocking: left of it facing left", 0x0100, 0x0080, 0x01},
                  {"blocking: right of it facing left", 0x010C, 0x0080, 0x01},
                  {"blocking: 8 below", 0x0100, 0x008C, 0x00}};
    for (const auto& b : blocks) {
        Row r{b.name, 0x76E9};
        r.object.x = b.x, r.object.y = b.y, r.object.flags = b.flags;
        r.pushed = {kCallerHl, kCallerBc};
        r.pushed_hl = static_cast<u16>(record(5) + 1);
        r.extra = blocker;
        expect_copy_runs_its_lower_routine(r, "stop_at_blocking_object_copy", "stop_at_blocking_object");
    }
}

// The copies' own outcomes where the routines draw their edges.
kit::Case copy_case(const char* name, u16 entry, const Object& o, std::function<void(gb_context*)> extra,
                    kit::Check check) {
    kit::Case k;
    k.name = name;
    k.entry = entry;
    k.setup = [o, extra](gb_context* c) {
        world(c, o);
        if (extra) extra(c);
    };
    k.check = std::move(check);
    k.spans = {span_of(entry)};
    k.max_interpreted_share = 0.95;
    return k;
}

TEST_F(Bank04ByteCopies, PatrolPopupCopiesAtTheirEdges) {
    std::vector<kit::Case> cases;
    Object left;
    left.flags = 0x04;
    cases.push_back(copy_case("pacing, flags 4: walks left", 0x6849, left, {}, [](gb_context* t) {
        EXPECT_EQ(rec16(t, 2, 2), 0x00FF);
        EXPECT_EQ(rec(t, 2, 7), 0x04);
        EXPECT_EQ(rec(t, 2, 12), 0x01);
        EXPECT_EQ(kit::ram(t, kit::guest_addr("patrol_running")), 1);
    }));
    Object turn = left;
    turn.state = 0xFE;
    cases.push_back(copy_case("pacing, flags 4 at the turn: left, then 5", 0x6849, turn, {}, [](gb_context* t) {
        EXPECT_EQ(rec16(t, 2, 2), 0x00FF);
        EXPECT_EQ(rec(t, 2, 7), 0x05);
        EXPECT_EQ(rec(t, 2, 12), 0x00);
    }));
    Object hide;
    hide.step = 2, hide.timer = 1;
    cases.push_back(copy_case("peek-and-hide, phase 2, timer 1: y 0x1F1F, no store", 0x68BF, hide, {}, [](gb_context* t) {
        EXPECT_EQ(rec16(t, 2, 0), 0x1F1F);
        EXPECT_EQ(rec(t, 2, 10), 0x01) << "the timer not stored";
        EXPECT_EQ(rec(t, 2, 6), 0x00) << "script byte 0";
        EXPECT_EQ(rec(t, 2, 4), 0xFD) << "freed by the despawn check";
    }));
    Object stop;
    stop.step = 0x42;
    cases.push_back(copy_case("move-left at 0x42: stands with script byte 2", 0x688E, stop, {}, [](gb_context* t) {
        EXPECT_EQ(rec16(t, 2, 2), 0x0100);
        EXPECT_EQ(rec(t, 2, 6), 0x02);
        EXPECT_EQ(rec(t, 2, 7), 0x01);
        EXPECT_EQ(kit::ram(t, static_cast<u16>(objects::kTypeCalls + 2)), 0) << "no type handler";
    }));
    cases.push_back(copy_case("hit test struck: carry, step 2, timer 6", 0x6943, {}, striking, [](gb_context* t) {
        EXPECT_EQ(t->flag_c, 1);
        EXPECT_EQ(kit::ram(t, kStep), 0x02);
        EXPECT_EQ(kit::ram(t, kTimer), 0x06);
    }));
    cases.push_back(copy_case("hit test, not striking: no carry, nothing set", 0x6943, {},
                              [](gb_context* c) { kit::bus_write16(c, kWorkPosition, 0xABCD); }, [](gb_context* t) {
        EXPECT_EQ(t->flag_c, 0);
        EXPECT_EQ(kit::ram(t, kStep), 0x00);
        EXPECT_EQ(kit::ram(t, kTimer), 0x05);
        EXPECT_EQ(kit::ram16(t, kWorkPosition), 0xABCD) << "the strike point never tested";
    }));
    for (auto& k : cases)
        if (k.entry == 0x6943 || k.entry == 0x6849) k.spans.push_back(k.entry == 0x6943 ? "test_strike_step" : "test_object_player_contact");
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

u8 queued(const gb_context* t, int n) {
    return kit::ram(t, kSoundQueue) > n ? kit::ram(t, static_cast<u16>(kSoundQueue + 1 + n)) : 0;
}

// The copy of the fractional step: the step at 0xC3E1 added to the low
// nibble of object_counter, the new fraction kept there (high nibble
// unchanged) and in D, the whole steps in E and A with the flags of the
// SWAP; the carry out of the byte is lost; HL is left alone.
TEST_F(Bank04ByteCopies, FractionAccumulateCopyAtItsEdges) {
    const struct {
        u8 counter, step;
        u8 want_counter, whole;
    } rows[] = {{0x3C, 0x05, 0x31, 1}, {0x0C, 0xF8, 0x04, 0}, {0xAC, 0xF8, 0xA4, 0}, {0x5F, 0xF1, 0x50, 0}, {0x00, 0xFF, 0x0F, 0x0F}};
    std::vector<kit::Case> cases;
    for (const auto& r : rows) {
        char name[64];
        std::snprintf(name, sizeof name, "counter 0x%02X, step 0x%02X", r.counter, r.step);
        Object o;
        o.counter = r.counter;
        cases.push_back(copy_case(name, 0x67D4, o, [r](gb_context* c) { kit::bus_write(c, kit::guest_addr("difficulty_byte"), r.step); },
                                  [r](gb_context* t) {
                                      EXPECT_EQ(kit::ram(t, kCounter), r.want_counter);
                                      EXPECT_EQ(t->e, r.whole);
                                      EXPECT_EQ(t->a, r.whole);
                                      EXPECT_EQ(t->d, r.want_counter & 0x0F);
                                      EXPECT_EQ(t->flag_z, r.whole == 0 ? 1 : 0);
                                      EXPECT_EQ(t->flag_n | t->flag_h | t->flag_c, 0);
                                      EXPECT_EQ(t->hl, 0xC300) << "HL untouched";
                                  }));
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

// The copy of the timed mover: in stage 1 with the count at 1 it queues
// 0x0D, goes to stage 2 with a count of 0x18 and makes no motion step on
// that call; a stage of 0xFF at the count's end wraps to 0 after sound
// 0x11 and the call's motion step; entered at 0x67FB (no stub of its own)
// it sets patrol_wobble_step in scene 0x18, at 0x67EF it does not.
TEST_F(Bank04ByteCopies, DelayedFallCopyAtItsEdges) {
    const u16 gravity = kit::guest_addr("gravity_step"), wobble = kit::guest_addr("patrol_wobble_step");
    const auto fresh_gravity = [gravity](gb_context* c) { kit::bus_write(c, gravity, 0xEE); };
    std::vector<kit::Case> cases;
    Object wait_ends;
    wait_ends.substate = 1, wait_ends.state = 1;
    for (u16 entry : {0x67EF, 0x67FB})
        cases.push_back(copy_case(entry == 0x67EF ? "stage 1, count 1: 0x0D, no motion yet" : "the same from 0x67FB", entry, wait_ends,
                                  fresh_gravity, [gravity](gb_context* t) {
            EXPECT_EQ(rec(t, 2, 13), 2);
            EXPECT_EQ(rec(t, 2, 12), 0x18);
            EXPECT_EQ(kit::ram(t, kSoundQueue), 1);
            EXPECT_EQ(queued(t, 0), 0x0D);
            EXPECT_EQ(kit::ram(t, gravity), 0xEE) << "no motion step";
            EXPECT_EQ(rec(t, 2, 9), 0x00) << "no fall started";
            EXPECT_EQ(rec16(t, 2, 0), 0x0080);
        }));
    Object wraps;
    wraps.substate = 0xFF, wraps.state = 1;
    cases.push_back(copy_case("stage 0xFF at the count's end: 0x11, stage 0", 0x67EF, wraps, fresh_gravity, [gravity](gb_context* t) {
        EXPECT_EQ(rec(t, 2, 13), 0x00);
        EXPECT_EQ(rec(t, 2, 12), 0x00);
        EXPECT_EQ(queued(t, 0), 0x11);
        EXPECT_EQ(kit::ram(t, gravity), 0x03) << "the motion step of this call";
    }));
    for (u16 entry : {0x67EF, 0x67FB}) {
        Object idle;
        idle.substate = 0, idle.state = 5;
        cases.push_back(copy_case(entry == 0x67EF ? "scene 0x18 from 0x67EF: stage 0 waits" : "scene 0x18 from 0x67FB: wobble step 1",
                                  entry, idle,
                                  [gravity, wobble](gb_context* c) {
                                      kit::bus_write(c, kSceneNumber, 0x18);
                                      kit::bus_write(c, gravity, 0xEE);
                                      kit::bus_write(c, wobble, 0x00);
                                  },
                                  [entry, gravity, wobble](gb_context* t) {
                                      EXPECT_EQ(kit::ram(t, wobble), entry == 0x67FB ? 1 : 0);
                                      EXPECT_EQ(rec(t, 2, 12), 5);
                                      EXPECT_EQ(kit::ram(t, kSoundQueue), 0);
                                      EXPECT_EQ(kit::ram(t, gravity), 0xEE);
                                  }));
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

// The copy of the pop-up behaviour where its phases turn: hidden in phase 0
// it shows 5 in its flags; out in phase 1 below a timer of 0x30 its script
// byte is popup_frame_table[timer >> 3] and its flags 1; at a timer of 0
// the phase flips (0 and 1) and the timer is reloaded with 0x20 + the
// random byte's low five bits.
TEST_F(Bank04ByteCopies, PeekAndHideCopyPhases) {
    const u16 table = kit::guest_addr("popup_frame_table");
    std::vector<kit::Case> cases;
    Object hidden;
    hidden.step = 0, hidden.timer = 5;
    cases.push_back(copy_case("phase 0, timer 5: flags 5, timer 4", 0x68BF, hidden, {}, [](gb_context* t) {
        EXPECT_EQ(rec(t, 2, 7), 0x05);
        EXPECT_EQ(rec(t, 2, 10), 0x04);
        EXPECT_EQ(rec(t, 2, 9), 0x00);
        EXPECT_EQ(rec(t, 2, 6), 0x77);
    }));
    for (u8 timer : {0x2F, 0x08, 0x07}) {
        Object out;
        out.step = 1, out.timer = timer;
        char name[64];
        std::snprintf(name, sizeof name, "phase 1, timer 0x%02X: frame byte %d", timer, timer >> 3);
        cases.push_back(copy_case(name, 0x68BF, out, {}, [timer, table](gb_context* t) {
            EXPECT_EQ(rec(t, 2, 6), kit::bus_read(t, static_cast<u16>(table + (timer >> 3))));
            EXPECT_EQ(rec(t, 2, 7), 0x01);
            EXPECT_EQ(rec(t, 2, 10), timer - 1);
            EXPECT_EQ(rec(t, 2, 9), 0x01);
        }));
    }
    for (u8 step : {0, 1}) {
        Object turns;
        turns.step = step, turns.timer = 0;
        cases.push_back(copy_case(step ? "phase 1, timer 0: phase 0, a new timer" : "phase 0, timer 0: phase 1, a new timer", 0x68BF,
                                  turns, {}, [step](gb_context* t) {
            EXPECT_EQ(rec(t, 2, 9), step ? 0 : 1);
            EXPECT_EQ(rec(t, 2, 10), 0x20 + (kit::ram(t, kRandom) & 0x1F)) << "0x20 + the random byte's low bits";
        }));
        cases.back().spans.push_back("random_byte");
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

// The copy of the wanderer's tail, entered inside it with the routine's HL
// pushed (bounds 0x0140-0x01C0, speed 0x18): a step right inside the bounds
// neither turns nor pauses, whatever bits besides bit 7 the direction byte
// holds; a step left shows flags 1 and carries into x's high byte; the
// random pause is counted only 0x14 or more from the minimum.
TEST_F(Bank04ByteCopies, WandererTailCopySteps) {
    const u16 bounds = kit::guest_addr("object_x_bounds");
    const struct {
        const char* name;
        u16 entry;
        u16 x;
        u8 state, counter;
        u16 want_x;
        u8 want_state, want_substate, want_flags, want_counter;
    } rows[] = {
        {"right, direction 0x02: one pixel, no turn", 0x6774, 0x0180, 0x02, 0x00, 0x0181, 0x02, 0x00, 0x00, 0x08},
        {"left: one pixel, flags 1", 0x6774, 0x0180, 0x80, 0x00, 0x017F, 0x80, 0x00, 0x01, 0x08},
        {"left across the high byte", 0x6774, 0x0200, 0x80, 0x08, 0x01FE, 0x80, 0x00, 0x01, 0x00},
        {"0x13 from the minimum: not counted", 0x6743, 0x0153, 0x00, 0x22, 0x0154, 0x00, 0x00, 0x00, 0x2A},
        {"0x14 from the minimum: counted", 0x6743, 0x0154, 0x00, 0x22, 0x0155, 0x00, 0x00, 0x00, 0x29},
    };
    for (const auto& w : rows) {
        SCOPED_TRACE(w.name);
        Row r{w.name, w.entry};
        r.object.x = w.x, r.object.state = w.state, r.object.counter = w.counter;
        r.pushed = {kCallerHl};
        r.pushed_hl = 0xC300;
        r.extra = [bounds](gb_context* c) {
            kit::bus_write(c, kit::guest_addr("difficulty_byte"), 0x18);
            kit::bus_write16(c, bounds, 0x0140);
            kit::bus_write16(c, static_cast<u16>(bounds + 2), 0x01C0);
        };
        kit::RoutineCall call = call_at(r, w.entry);
        call.spans = {"wandering_object_tail_copy"};
        kit::run_checked(image(), call, [w](gb_context* t) {
            EXPECT_EQ(rec16(t, 2, 2), w.want_x);
            EXPECT_EQ(rec(t, 2, 12), w.want_state);
            EXPECT_EQ(rec(t, 2, 13), w.want_substate);
            EXPECT_EQ(rec(t, 2, 7), w.want_flags);
            EXPECT_EQ(rec(t, 2, 11), w.want_counter);
            EXPECT_EQ(t->hl, kCallerHl) << "the routine's HL popped";
        });
    }
}

// The copies of the purge handler and the encounter test step on their
// outcomes: the purge moves the object out (y 0x1F1F, freed) only while
// purge_objects_flag is set, whatever the carry at entry; the test step
// moves the object a pixel right and, 0x14 or more from the player, returns
// no carry with A the distance's low byte; nearer, carry and counter 1.
TEST_F(Bank04ByteCopies, PurgeAndEncounterStepCopies) {
    std::vector<kit::Case> cases;
    for (u8 flag : {0, 1})
        cases.push_back(copy_case(flag ? "purge flag set: out and freed" : "purge flag clear, carry set: kept", 0x7ED8, {},
                                  [flag](gb_context* c) {
                                      kit::bus_write(c, kit::guest_addr("purge_objects_flag"), flag);
                                      c->flag_c = 1;
                                  },
                                  [flag](gb_context* t) {
                                      EXPECT_EQ(rec16(t, 2, 0), flag ? 0x1F1F : 0x0080);
                                      EXPECT_EQ(rec(t, 2, 4), flag ? 0xFD : objects::kSlot);
                                  }));
    for (u16 d : {0x32, 0x14, 0x13}) {
        char name[48];
        std::snprintf(name, sizeof name, "encounter step, the player 0x%02X left", d);
        cases.push_back(copy_case(name, 0x7D64, {}, [d](gb_context* c) { kit::bus_write16(c, kPlayerX, static_cast<u16>(0x0101 - d)); },
                                  [d](gb_context* t) {
                                      EXPECT_EQ(kit::ram16(t, kObjectX), 0x0101);
                                      EXPECT_EQ(t->flag_c, d < 0x14 ? 1 : 0);
                                      if (d >= 0x14) EXPECT_EQ(t->a, d);
                                      else EXPECT_EQ(kit::ram(t, kCounter), 0x01);
                                  }));
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));

    // The encounter walkers' copies at the encounter (counter 0, the player
    // 0x10 left): the message pointer 0x60A4 from the speed-up, 0x60AA from
    // the message walker; before it (counter 1) the message walker only
    // moves two pixels right.
    const struct {
        const char* name;
        u16 entry;
        u8 counter;
        u16 want_x, message;
    } walkers[] = {{"speed-up at the encounter", 0x7CEA, 0, 0x0101, 0x60A4},
                   {"message walker at the encounter", 0x7D39, 0, 0x0101, 0x60AA},
                   {"message walker before it", 0x7D39, 1, 0x0102, 0x0000}};
    std::vector<kit::Case> more;
    for (const auto& w : walkers) {
        Object o;
        o.counter = w.counter;
        more.push_back(copy_case(w.name, w.entry, o, [](gb_context* c) { kit::bus_write16(c, kPlayerX, 0x00F0); }, [w](gb_context* t) {
            EXPECT_EQ(rec16(t, 2, 2), w.want_x);
            EXPECT_EQ(kit::ram16(t, kMessagePointer), w.message);
        }));
    }
    kit::run_cases(image(), more, kit::from_rom_bank(4));
}

// The copies of the step-speed accumulator and the timed vanish: the
// sixteenths in script_step carry whole units into object_timer, C the
// next timer capped at 8 (carry below it); the vanish counts its timer up
// and frees the record (its spawn slot's status 0) when it reaches 0x32.
TEST_F(Bank04ByteCopies, StepSpeedAndVanishCopies) {
    std::vector<kit::Case> cases;
    const struct {
        u8 step, timer, b;
        u8 want_step, want_timer, want_c, carry;
    } speeds[] = {{0x0C, 5, 0x06, 0x02, 6, 7, 1}, {0x0C, 7, 0x06, 0x02, 8, 8, 0}, {0x03, 2, 0x04, 0x07, 2, 3, 1}};
    for (const auto& w : speeds) {
        char name[64];
        std::snprintf(name, sizeof name, "step speed: 0x%02X + 0x%02X, timer %d", w.step, w.b, w.timer);
        Object o;
        o.step = w.step, o.timer = w.timer;
        cases.push_back(copy_case(name, 0x7CCB, o, [w](gb_context* c) { c->b = w.b; }, [w](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kStep), w.want_step);
            EXPECT_EQ(kit::ram(t, kTimer), w.want_timer);
            EXPECT_EQ(t->c, w.want_c);
            EXPECT_EQ(t->flag_c, w.carry);
        }));
    }
    for (u8 timer : {0x10, 0x31}) {
        Object o;
        o.timer = timer;
        cases.push_back(copy_case(timer == 0x31 ? "vanish at 0x32: freed" : "vanish, timer 0x10: counts", 0x7EAC, o, {},
                                  [timer](gb_context* t) {
            if (timer == 0x31) {
                EXPECT_EQ(rec(t, 2, 4), 0xFD);
            } else {
                EXPECT_EQ(rec(t, 2, 4), objects::kSlot);
                EXPECT_EQ(rec(t, 2, 10), 0x11);
            }
        }));
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

// The copy of the speed refresh keeps to the copy: with the velocity's high
// byte 0 it goes on at 0x7B03 (rightward, 2 pixels), otherwise at 0x7ADB
// (leftward, -2), each reached through the copy's own span.
TEST_F(Bank04ByteCopies, PatrolSpeedRefreshCopyPicksItsSide) {
    std::vector<kit::Case> cases;
    const struct {
        const char* name;
        u8 high;
        u16 velocity;
    } rows[] = {{"high byte 0: on at 0x7B03", 0x00, 0x0002}, {"high byte 0xFF: on at 0x7ADB", 0xFF, 0xFFFE}};
    for (const auto& r : rows) {
        cases.push_back(copy_case(r.name, 0x7B28, {},
                                  [r](gb_context* c) {
                                      kit::bus_write(c, static_cast<u16>(kPatrolVelocityX + 1), r.high);
                                      kit::bus_write(c, kObjectDirection, 0x00);
                                  },
                                  [r](gb_context* t) { EXPECT_EQ(kit::ram16(t, kPatrolVelocityX), r.velocity); }));
        cases.back().require_spans_on = true;
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

// The point player_x + 0x32 against object_x - 0x14 .. + 0x14 (open below):
// the player 0x1E and 0x45 left of the object are in, 0x46 out; the box
// stays in test_box.
TEST_F(Bank04ByteCopies, AheadBoxCopyAtItsEdges) {
    std::vector<kit::Case> cases;
    const struct {
        u16 dx, dy;
        u8 in;
    } rows[] = {{0x1E, 0, 1}, {0x45, 0, 1}, {0x46, 0, 0}, {0x1D, 0, 0}, {0x30, 0x0A, 1}, {0x30, 0xFFF6, 0}};
    for (const auto& r : rows) {
        char name[64];
        std::snprintf(name, sizeof name, "the player 0x%02X left, 0x%04X below", r.dx, r.dy);
        cases.push_back(copy_case(name, 0x6DA5, {},
                                  [r](gb_context* c) {
                                      kit::bus_write16(c, kPlayerX, static_cast<u16>(0x0100 - r.dx));
                                      kit::bus_write16(c, kPlayerY, static_cast<u16>(0x0080 + r.dy));
                                  },
                                  [r](gb_context* t) {
                                      EXPECT_EQ(t->a, r.in);
                                      const u16 box[4] = {0x0076, 0x008A, 0x00EC, 0x0114};
                                      for (int k = 0; k < 4; ++k)
                                          EXPECT_EQ(kit::ram16(t, static_cast<u16>(kTestBox + 2 * k)), box[k]) << k;
                                  }));
        cases.back().spans.push_back("test_point_in_box");
        cases.back().require_spans_on = true;
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

// The copy of the left runner's near test, entered with three words of
// test_box pushed and the fourth in A/H: the object 0x32 pixels right of
// the player is near, 0x32 left is not; 0x14 below is near, 0x1E above is
// not. Near, it wakes (script_step 1, object_timer 0x12); on both paths
// test_box gets the four words back. Each row also runs at 0x4C60 to the
// same end.
TEST_F(Bank04ByteCopies, ZoneWakeTailCopyAtItsEdges) {
    const struct {
        const char* name;
        u16 player_x, player_y;
        bool near;
    } rows[] = {{"x = player_x + 0x32: near", 0x00CE, 0x0080, true},
                {"x = player_x - 0x32: not near", 0x0132, 0x0080, false},
                {"y = player_y + 0x14: near", 0x0100, 0x006C, true},
                {"y = player_y + 0x15: not near", 0x0100, 0x006B, false},
                {"y = player_y - 0x1E: not near", 0x0100, 0x009E, false},
                {"y = player_y - 0x1D: near", 0x0100, 0x009D, true}};
    for (const auto& w : rows) {
        SCOPED_TRACE(w.name);
        Row r = zone_row(w.name, 0x6C60);
        const auto words = r.extra;
        r.extra = [w, words](gb_context* c) {
            words(c);
            kit::bus_write16(c, kPlayerX, w.player_x);
            kit::bus_write16(c, kPlayerY, w.player_y);
        };
        kit::RoutineCall call = call_at(r, 0x6C60);
        call.spans = {"player_zone_wake_tail", "test_point_in_box"};
        kit::run_checked(image(), call, [w](gb_context* t) {
            EXPECT_EQ(rec(t, 2, 9), w.near ? 1 : 0) << "script_step";
            EXPECT_EQ(rec(t, 2, 10), w.near ? 0x12 : 0x05) << "object_timer";
            for (int k = 0; k < 4; ++k) EXPECT_EQ(kit::ram16(t, static_cast<u16>(kTestBox + 2 * k)), kZoneWords[k]) << k;
            EXPECT_EQ(kit::ram16(t, kWorkPosition), 0x0080) << "the point: the object";
        });
        expect_copy_runs_its_lower_routine(r, "player_zone_wake_tail", "left_runner_near_test");
    }
}

// The distance, speed and blocking copies give what their lower routines
// give: carry below a distance of 0x23, DE by difficulty and frame, and
// the object put 9 pixels beside the blocker with the caller's HL and BC
// popped.
TEST_F(Bank04ByteCopies, DistanceSpeedBlockingCopies) {
    std::vector<kit::Case> cases;
    for (u16 d : {0x22, 0x23}) {
        char name[48];
        std::snprintf(name, sizeof name, "player 0x%02X left", d);
        cases.push_back(copy_case(name, 0x748C, {}, [d](gb_context* c) { kit::bus_write16(c, kPlayerX, static_cast<u16>(0x0100 - d)); },
                                  [d](gb_context* t) {
                                      EXPECT_EQ(t->hl, d);
                                      EXPECT_EQ(t->flag_c, d < 0x23 ? 1 : 0);
                                  }));
    }
    const struct {
        u8 level, frame;
        u16 de;
    } speeds[] = {{0, 0x04, 1}, {1, 0x04, 2}, {1, 0x05, 1}, {2, 0x05, 2}};
    for (const auto& s : speeds)
        cases.push_back(copy_case("difficulty speed", 0x753B, {},
                                  [s](gb_context* c) {
                                      kit::bus_write(c, kDifficulty, s.level);
                                      kit::bus_write(c, kFrameCounter, s.frame);
                                  },
                                  [s](gb_context* t) { EXPECT_EQ(t->de, s.de); }));
    kit::run_cases(image(), cases, kit::from_rom_bank(4));

    // Entered at 0x76E9 with the caller's HL and BC pushed.
    const struct {
        const char* name;
        u16 x;
        u8 flags;
        u16 want_x;
        bool restarts;
    } blocks[] = {{"left of the blocker facing right: x - 9", 0x0100, 0x00, 0x00FF, true},
                  {"left of the blocker facing left: kept", 0x0100, 0x01, 0x0100, false},
                  {"right of the blocker facing left: x + 9", 0x010C, 0x01, 0x0111, true}};
    for (const auto& b : blocks) {
        SCOPED_TRACE(b.name);
        Row r{b.name, 0x76E9};
        r.object.x = b.x, r.object.flags = b.flags;
        r.pushed = {kCallerHl, kCallerBc};
        r.pushed_hl = static_cast<u16>(record(5) + 1);
        r.extra = blocker;
        kit::RoutineCall call = call_at(r, 0x76E9);
        call.spans = {"stop_at_blocking_object_copy"};
        kit::run_checked(image(), call, [b](gb_context* t) {
            EXPECT_EQ(kit::ram16(t, kObjectX), b.want_x);
            // the stand script restarts from its second byte (0x3320 steps on)
            if (b.restarts)
                EXPECT_NE(kit::ram(t, kStep), 0x00);
            else
                EXPECT_EQ(kit::ram(t, kStep), 0x00);
            EXPECT_EQ(t->hl, kCallerHl);
            EXPECT_EQ(t->bc, kCallerBc);
        });
    }
}

// A call made inside a copy pushes the copy's return address, and the
// lower routine returns into the copy: after the encounter walker's copy
// the word below the stack top is its last call's return, 0x7D01 (0x5D01
// from the lower routine).
TEST_F(Bank04ByteCopies, CallsInACopyReturnIntoTheCopy) {
    for (u16 entry : {0x7CEA, 0x5CEA}) {
        Row r{"encounter speed-up", entry};
        kit::RoutineCall call = call_at(r, entry);
        call.spans = {entry == 0x7CEA ? "encounter_walkers_copy" : "encounter_walker_speedup"};
        kit::run_checked(image(), call, [entry](gb_context* t) {
            EXPECT_EQ(kit::ram16(t, 0xC0FC), static_cast<u16>(entry + 0x17));
            EXPECT_EQ(rec16(t, 2, 2), 0x0102) << "two pixels right";
        });
    }
}

// The periodic spawner's copy makes its object through the inline far
// call, comes back through the interpreter at 0x7E9A and ends in its
// translated tail at 0x7EA5.
TEST_F(Bank04ByteCopies, PeriodicSpawnerCopyReturnsThroughTheInterpreter) {
    Object o;
    o.step = 1, o.timer = 0;
    kit::Case k = copy_case("the countdown ends", 0x7E5D, o, {}, [](gb_context* t) {
        int made = -1;
        for (int m = 0; m < 8; ++m)
            if (m != 2 && rec(t, m, 4) != 0xFD) made = m;
        ASSERT_GE(made, 0);
        EXPECT_EQ(rec(t, made, 8), kMadeKind);
        EXPECT_EQ(rec16(t, made, 0), 0x0080 - 0x12);
        EXPECT_EQ(rec16(t, made, 2), 0x0100 - 0x0E);
        EXPECT_EQ(rec(t, 2, 10), 0x32);
    });
    const kit::RoutineRun run = kit::run_checked(image(), kit::call_of(k, kit::from_rom_bank(4)), k.check);
    EXPECT_GT(run.counted.interpreted, 0u) << "0x7E9A runs in the interpreter";
    EXPECT_GT(run.counted.native_in("periodic_spawn_handler_copy"), 10u);
}

// Every copy entry, one instruction at a time against the interpreter.
TEST_F(Bank04ByteCopies, InLockstep) {
    for (const Copy& c : copies())
        for (u16 e : c.entries) {
            SCOPED_TRACE(e);
            kit::RoutineCall call = call_at(entry_row(c.span, e), e);
            call.spans = {c.span};
            kit::run_routine_lockstep(image(), call);
        }
}

// A level's object scan with behaviour rows naming copies (0x6849, 0x7D39,
// 0x7E5D, 0x7F77, and 0x67FB, the timed mover's second entry, which has no
// stub of its own) gives, pass after pass, the records, sounds and handler
// counts that rows naming the lower routines give.
const kit::BuiltImage& scan_image(bool copies) {
    static const kit::BuiltImage lower =
        build({{0x10, 0x4849}, {0x11, 0x5D39}, {0x12, 0x5E5D}, {0x13, 0x5F77}, {0x14, 0x47FB}});
    static const kit::BuiltImage upper =
        build({{0x10, 0x6849}, {0x11, 0x7D39}, {0x12, 0x7E5D}, {0x13, 0x7F77}, {0x14, 0x67FB}});
    return copies ? upper : lower;
}

void level(gb_context* c) {
    world(c, {});
    for (int n = 0; n < 5; ++n) {
        const u8 kind = static_cast<u8>(0x10 + n);
        const u16 x = static_cast<u16>(0x0100 + 0x30 * n);
        // record 4, the timed mover: waiting 3 passes, then moving
        const u8 bytes[16] = {0x80, 0x00, static_cast<u8>(x), static_cast<u8>(x >> 8), static_cast<u8>(objects::kSlot + n),
                              0x00, 0x77, 0x00, kind, static_cast<u8>(n == 2 ? 3 : 0), 0x00, 0x02, static_cast<u8>(n == 4 ? 3 : 0),
                              static_cast<u8>(n == 4 ? 1 : 0), 0x08, 0x10};
        for (int k = 0; k < 16; ++k) kit::bus_write(c, static_cast<u16>(record(n) + k), bytes[k]);
        kit::bus_write(c, static_cast<u16>(guest::object_spawn_slots + objects::kSlot + n), 0xFF);
    }
    kit::bus_write16(c, kPlayerX, 0x0150);
    kit::bus_write(c, kSceneNumber, 0x00);
    kit::bus_write(c, kit::guest_addr("object_scan_only_type"), 0x00);
    kit::bus_write(c, kit::guest_addr("object_scan_skip_type"), 0x00);
}

TEST_F(Bank04ByteCopies, ScanWithRowsNamingCopies) {
    auto up = home_bank::machine(scan_image(true).bytes, true), low = home_bank::machine(scan_image(false).bytes, true),
         up_i = home_bank::machine(scan_image(true).bytes, false);
    ASSERT_TRUE(up && low && up_i);
    EXPECT_TRUE(scan_image(true).problems.empty() && scan_image(false).problems.empty());
    for (gb_context* c : {up.get(), low.get(), up_i.get()}) {
        level(c);
        c->sp = 0xC0F0;
        c->ime = 0;
    }
    const kit::CountMark from = kit::mark(up.get());
    int made = 0;
    for (int pass = 0; pass < 8; ++pass) {
        SCOPED_TRACE(pass);
        for (gb_context* c : {up.get(), low.get(), up_i.get()}) {
            kit::bus_write(c, objects::kPassesLeft, 1);
            kit::bus_write(c, kSoundQueue, 0);
            kit::map_rom_bank(c, objects::kDriverBank);
            c->pc = objects::kDriver;
        }
        kit::Lockstep ls(up.get(), up_i.get());
        ASSERT_EQ(ls.until_pc(objects::kDriverStop, 2000000), "");
        ASSERT_TRUE(home_bank::run_to(low.get(), objects::kDriverStop, 2000000));
        for (u16 a = record(0); a < record(8); ++a) ASSERT_EQ(kit::ram(up.get(), a), kit::ram(low.get(), a)) << std::hex << a;
        for (u16 a = kSoundQueue; a < kSoundQueue + 5; ++a) EXPECT_EQ(kit::ram(up.get(), a), kit::ram(low.get(), a));
        for (u16 a = objects::kHitCalls; a <= objects::kHitBank; ++a) EXPECT_EQ(kit::ram(up.get(), a), kit::ram(low.get(), a));
        for (u16 a = guest::object_spawn_slots; a < guest::object_spawn_slots + 0x80; ++a)
            EXPECT_EQ(kit::ram(up.get(), a), kit::ram(low.get(), a));
        EXPECT_EQ(up->cycles, low->cycles);
        made = 0;
        for (int m = 5; m < 8; ++m) made += rec(up.get(), m, 4) != 0xFD;
    }
    EXPECT_EQ(made, 1) << "the spawner's copy made its object";
    EXPECT_EQ(rec16(up.get(), 0, 2), 0x0108) << "the pacing copy walked eight pixels";
    EXPECT_EQ(rec(up.get(), 4, 13), 2) << "the timed mover's copy moved on after its wait";
    EXPECT_EQ(rec(up.get(), 4, 12), 0x18 - 5) << "and counted five moving passes";
    const kit::Counted counted = kit::since(from, up.get());
    uint64_t copies_native = 0;
    for (const char* s : {"pacing_walker_handler", "encounter_walker_message_copy", "periodic_spawn_handler_copy",
                          "scene_direction_handler_copy", "delayed_fall_handlers"}) {
        EXPECT_GT(counted.native_in(s), 0u) << s;
        copies_native += counted.native_in(s);
    }
    uint64_t bank4_native = 0;
    for (size_t k = 0; k < counted.native.size(); ++k)
        if (gbrt_span_bank(static_cast<u32>(k)) == 4) bank4_native += counted.native[k];
    std::printf("bank 4: %llu native instructions in this scan\n", static_cast<unsigned long long>(bank4_native));
    ::testing::Test::RecordProperty("native_instructions", std::to_string(counted.native_total));
    ::testing::Test::RecordProperty("interpreted_instructions", std::to_string(counted.interpreted));
    std::printf("scan with copies: %llu native (%llu in the five copies), %llu interpreted, share %.3f\n",
                static_cast<unsigned long long>(counted.native_total), static_cast<unsigned long long>(copies_native),
                static_cast<unsigned long long>(counted.interpreted), 1.0 - counted.interpreted_share());
}

}  // namespace
