// Bank 4's spawner (04:503F, its copy 04:703F) and the scene-flag
// behaviours (04:5017-5123) with their copies (04:7017-703E, 04:70D1-70DE,
// 04:70DF-7123). One frame per row for record 3 with work_pointer at it:
// the spawner's cooldown, phase timer, distance test and its two creations
// through the home bank's object creator; the relocation by a scene flag,
// the attribute byte, the flag copied into the record's byte +9. Then the
// stories through the home bank's object scan, in lockstep: the spawner
// creates types 0x1F and 0x42 and waits 0xF0 frames; the item 03:7404
// sets scene_flags+1, which 04:50EA copies into its record. Each copy runs
// from one prepared state as its lower address does, and a level whose
// behaviour rows name the copies gives what rows naming the lower
// routines give.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "regions.h"
#include "support/home_bank_image.h"
#include "support/lockstep.h"
#include "support/native_count.h"
#include "support/object_behaviour_image.h"
#include "support/object_scan_pair.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

namespace {

using objects::kSlot;
using objects::record;
constexpr int kN = 3;

constexpr u16 kSpawner = 0x503F, kRelocate = 0x5017, kRelocate2 = 0x5022, kAttribute3C = 0x50CB, kAttributeF0 = 0x50D1;
constexpr u16 kMirrors[5] = {0x50DF, 0x50EA, 0x50F5, 0x5100, 0x510B};
constexpr u16 kRet = 0x57A6;  // a bank-4 RET: the behaviour of the kinds the spawner makes

// Object types: the counting type handler, the item 03:7404, and a handler
// noting the byte +9 it finds.
constexpr u8 kCountType = 0x00, kItemType = 0x02, kSeeType = 0x03;
constexpr u16 kItemRecord = 0x5410, kSeeRecord = 0x5420;  // bank 1
constexpr u16 kItemHandler = 0x7404, kSeeHandler = 0x4F40;  // bank 3
constexpr u16 kSeenByte9 = 0xC8A0, kSeenCalls = 0xC8A1;

const u16 kPlayerX = kit::guest_addr("player_x");
const u16 kOverride = kit::guest_addr("object_frame_override");
const u16 kFlags = kit::guest_addr("scene_flags");
const u16 kAttribute = kit::guest_addr("sprite_attribute");
const u16 kWorkArea = kit::guest_addr("object_work_area");
const u16 kSoundQueue = kit::guest_addr("sound_effect_queue");
const u16 kPlayerState = kit::guest_addr("player_state_byte");
const u16 kSlotCounter = kit::guest_addr("spawn_slot_counter");

// Behaviour kinds of the scan images; the lower image's routines, or their
// copies 0x2000 higher.
enum Kind : u8 { kSpawnerKind, kRelocateKind, kRelocate2Kind, kAttribute3CKind, kAttributeF0Kind, kMirrorKind0 };
constexpr u8 kFirstMade = 0x21, kSecondMade = 0x4F;  // the classes the spawner gives

u16 routine_of(u8 kind, bool copies) {
    u16 r = kRet;
    if (kind == kSpawnerKind) r = kSpawner;
    if (kind == kRelocateKind) r = kRelocate;
    if (kind == kRelocate2Kind) r = kRelocate2;
    if (kind == kAttribute3CKind) return kAttribute3C;  // its entry's copy has no translation
    if (kind == kAttributeF0Kind) r = kAttributeF0;
    if (kind >= kMirrorKind0 && kind < kMirrorKind0 + 5) r = kMirrors[kind - kMirrorKind0];
    return r != kRet && copies ? static_cast<u16>(r + 0x2000) : r;
}

kit::BuiltImage build(bool copies) {
    std::vector<u8> rows(16 * (kSecondMade + 1), 0);
    for (int k = 0; k <= kSecondMade; ++k) {
        const u16 behaviour = routine_of(static_cast<u8>(k), copies);
        rows[16 * k] = behaviour & 0xFF;
        rows[16 * k + 1] = behaviour >> 8;
        rows[16 * k + 2] = objects::kHitHandler & 0xFF;
        rows[16 * k + 3] = objects::kHitHandler >> 8;
        rows[16 * k + 4] = objects::kSetUpRet & 0xFF;
        rows[16 * k + 5] = objects::kSetUpRet >> 8;
    }
    std::vector<u8> types;
    for (int k = 0; k < 0x80; ++k) {
        const u16 r = k == kItemType ? kItemRecord : k == kSeeType ? kSeeRecord : objects::kTypeRecord;
        types.push_back(r & 0xFF);
        types.push_back(r >> 8);
    }
    std::vector<u8> records(0x30, 0);
    for (int k = 0; k < 3; ++k) {
        const u16 handler = k == 0 ? objects::kTypeHandler : k == 1 ? kItemHandler : kSeeHandler;
        records[16 * k + 0x0C] = handler & 0xFF;
        records[16 * k + 0x0D] = handler >> 8;
    }
    kit::ImageBuilder b = home_bank::builder();
    b.stand_ins({kit::fixture("object_behaviour_stand_ins.sm83"), kit::fixture("scene_flag_stand_ins.sm83")})
        .patch_at(3, kit::guest_addr("behaviour_class_table"), rows, "behaviour rows")
        .patch("object_type_table", types)
        .patch_at(1, objects::kTypeRecord, records, "the type records");
    return b.build();
}

const kit::BuiltImage& image() {
    static const kit::BuiltImage img = build(false);
    return img;
}
const kit::BuiltImage& copies_image() {
    static const kit::BuiltImage img = build(true);
    return img;
}

u8 rec(const gb_context* t, int n, int k) { return kit::ram(t, static_cast<u16>(record(n) + k)); }
u16 rec16(const gb_context* t, int n, int k) { return kit::ram16(t, static_cast<u16>(record(n) + k)); }
int live_records(const gb_context* t) {
    int n = 0;
    for (int m = 0; m < 8; ++m) n += rec(t, m, 4) != 0xFD;
    return n;
}

// Record 3 and the world around it.
struct Rec {
    u16 y = 0x0080, x = 0x0100;
    u8 type = kCountType, byte9 = 0x00, timer = 0x10, counter = 0x00;
    u16 player_x = 0x0110;
    u8 override_byte = 0x00;
    u8 flags[5] = {0, 0, 0, 0, 0};
    std::vector<int> used = {};  // other records in use
};

// Record 3 live (slot kSlot), every other record free unless named in
// `used`; the work area filled with 0xA0 + offset, as a previous object
// may leave it; the player at player_x; no sound queued; slot numbers
// from 0x61 for the objects made; BC at the third flag, HL and DE in free
// work RAM.
void put(gb_context* c, const Rec& r) {
    const u8 bytes[16] = {static_cast<u8>(r.y), static_cast<u8>(r.y >> 8), static_cast<u8>(r.x), static_cast<u8>(r.x >> 8),
                          kSlot, r.type, 0x77, 0x00, 0x10, r.byte9, r.timer, r.counter, 0x00, 0x00, 0x08, 0x10};
    objects::live_record(c, kN, bytes);
    for (int m : r.used) {
        kit::bus_write(c, static_cast<u16>(record(m) + 4), static_cast<u8>(0x50 + m));
        kit::bus_write(c, static_cast<u16>(record(m) + 5), 0x30);
    }
    for (int k = 0; k < 0x20; ++k) kit::bus_write(c, static_cast<u16>(kWorkArea + k), static_cast<u8>(0xA0 + k));
    kit::bus_write16(c, kPlayerX, r.player_x);
    kit::bus_write(c, kOverride, r.override_byte);
    for (int k = 0; k < 5; ++k) kit::bus_write(c, static_cast<u16>(kFlags + k), r.flags[k]);
    kit::bus_write(c, kSoundQueue, 0);
    kit::bus_write(c, kSlotCounter, 0);
    kit::bus_write(c, kPlayerState, 0);
    kit::bus_write(c, kAttribute, 0x00);
    kit::bus_write(c, kSeenByte9, 0xEE);
    kit::bus_write(c, kSeenCalls, 0);
    kit::map_rom_bank(c, 4);
    c->bc = static_cast<u16>(kFlags + 2);
    c->de = 0xC320;
    c->hl = 0xC300;
}

const char* span_of(u16 entry) {
    if (entry >= 0x703F && entry <= 0x70CA) return "spawner_object_behaviour_copy";
    if (entry >= 0x7017 && entry <= 0x703E) return "event_height_handler";
    if (entry >= 0x70D1 && entry <= 0x70DE) return "type_param_f0_handler";
    if (entry >= 0x70DF && entry <= 0x7123) return "event_byte_mirror_handler";
    if (entry >= 0x503F && entry <= 0x50CA) return "spawner_object_behaviour";
    if (entry >= 0x5017 && entry <= 0x503E) return "flag_relocate_behaviour";
    if (entry >= 0x50CB && entry <= 0x50DE) return "attribute_object_behaviour";
    return "flag_state_behaviour";
}

class Bank04SpawnerSceneFlags : public kit::TranslatedTest {
protected:
    Bank04SpawnerSceneFlags()
        : TranslatedTest(image(),
                         {"spawner_object_behaviour", "spawner_object_behaviour_copy", "flag_relocate_behaviour",
                          "attribute_object_behaviour", "flag_state_behaviour", "event_height_handler", "type_param_f0_handler",
                          "event_byte_mirror_handler"},
                         {"stand_in_cell_lookup"}) {}
};

kit::Case frame(const std::string& name, u16 entry, const Rec& r, const kit::Check& check) {
    kit::Case k;
    k.name = name;
    k.entry = entry;
    k.setup = [r](gb_context* c) { put(c, r); };
    k.check = check;
    k.spans = {span_of(entry)};
    k.max_interpreted_share = 0.6;  // the stand-in handlers run in the interpreter
    return k;
}

// One spawner frame. Made: 0 none, 1 the type-0x1F object only, 2 both;
// then the cooldown, phase and timer stored in the record, and where the
// two objects are (y, x).
struct SpawnRow {
    const char* name;
    Rec r;
    int made;
    u8 counter, step, timer;
    u16 first_x = 0, second_y = 0, second_x = 0;
};

Rec at(u16 player_x, u16 x = 0x0100, u16 y = 0x0080) {
    Rec r;
    r.player_x = player_x, r.x = x, r.y = y;
    return r;
}
template <typename F>
Rec with(Rec r, F f) {
    f(r);
    return r;
}

void check_spawn(gb_context* t, const SpawnRow& w) {
    EXPECT_EQ(rec(t, kN, 11), w.counter) << "cooldown";
    EXPECT_EQ(rec(t, kN, 9), w.step) << "phase";
    EXPECT_EQ(rec(t, kN, 10), w.timer) << "phase timer";
    EXPECT_EQ(kit::ram(t, static_cast<u16>(objects::kTypeCalls + kN)), 1) << "the type dispatch, once";
    std::vector<int> made;
    for (int m = 0; m < 8; ++m)
        if (m != kN && rec(t, m, 4) != 0xFD && rec(t, m, 5) != 0x30) made.push_back(m);
    ASSERT_EQ(static_cast<int>(made.size()), w.made);
    if (w.made >= 1) {
        const int m = made[0];
        EXPECT_EQ(rec(t, m, 5), 0x1F);
        EXPECT_EQ(rec(t, m, 8), 0x21);
        EXPECT_EQ(rec16(t, m, 0), 0x0070);
        EXPECT_EQ(rec16(t, m, 2), w.first_x);
        EXPECT_EQ(rec(t, m, 4), 0x61) << "the first slot number";
    }
    if (w.made == 2) {
        const int m = made[1];
        EXPECT_EQ(rec(t, m, 5), 0x42);
        EXPECT_EQ(rec(t, m, 8), 0x4F);
        EXPECT_EQ(rec16(t, m, 0), w.second_y);
        EXPECT_EQ(rec16(t, m, 2), w.second_x);
        EXPECT_GT(m, made[0]) << "made after the type-0x1F object";
    }
}

TEST_F(Bank04SpawnerSceneFlags, SpawnerFrame) {
    const SpawnRow rows[] = {
        {"player 0x10 right: both made, cooldown 0xF0", at(0x0110), 2, 0xF0, 0, 0x0F, 0x00AC, 0x0068, 0x0108},
        {"player 1 right: made", at(0x0101), 2, 0xF0, 0, 0x0F, 0x009D, 0x0068, 0x0108},
        {"player 0x3B right: made", at(0x013B), 2, 0xF0, 0, 0x0F, 0x00D7, 0x0068, 0x0108},
        {"same x (A = 0x1E after the negation): none", at(0x0100), 0, 0x00, 0, 0x0F},
        {"player 0x3C right (A = 0x1E): none", at(0x013C), 0, 0x00, 0, 0x0F},
        {"player 0x9E right (A = 0x80): none", at(0x019E), 0, 0x00, 0, 0x0F},
        {"player 1 left: none", at(0x00FF), 0, 0x00, 0, 0x0F},
        {"player 0x110 right: low bytes only, made", at(0x0210), 2, 0xF0, 0, 0x0F, 0x01AC, 0x0068, 0x0108},
        {"object_frame_override set: none", with(at(0x0110), [](Rec& r) { r.override_byte = 1; }), 0, 0x00, 0, 0x0F},
        {"phase 1: none", with(at(0x0110), [](Rec& r) { r.byte9 = 1; }), 0, 0x00, 1, 0x0F},
        {"phase 0x80, any non-zero: none", with(at(0x0110), [](Rec& r) { r.byte9 = 0x80; }), 0, 0x00, 0x80, 0x0F},
        {"object x 0x0180, player 0x10 right: made", at(0x0190, 0x0180), 2, 0xF0, 0, 0x0F, 0x012C, 0x0068, 0x0188},
        {"cooldown 5: counts down only", with(at(0x0110), [](Rec& r) { r.counter = 5; }), 0, 0x04, 0, 0x0F},
        {"cooldown 1: 0, nothing made this frame", with(at(0x0110), [](Rec& r) { r.counter = 1; }), 0, 0x00, 0, 0x0F},
        {"timer 1: phase 1 for 0xF0", with(at(0x0300), [](Rec& r) { r.timer = 1; }), 0, 0x00, 1, 0xF0},
        {"timer 1 in phase 1: phase 0 for 0x3C", with(at(0x0300), [](Rec& r) { r.timer = 1, r.byte9 = 1; }), 0, 0x00, 0, 0x3C},
        {"timer 1 at step 3: phase 0 for 0x3C", with(at(0x0300), [](Rec& r) { r.timer = 1, r.byte9 = 3; }), 0, 0x00, 0, 0x3C},
        {"timer 0: 0xFF stored, no phase change", with(at(0x0300), [](Rec& r) { r.timer = 0; }), 0, 0x00, 0, 0xFF},
        {"timer 1 while making: made, then phase 1", with(at(0x0110), [](Rec& r) { r.timer = 1; }), 2, 0xF0, 1, 0xF0, 0x00AC,
         0x0068, 0x0108},
        {"timer 1 in the cooldown: the phase changes", with(at(0x0110), [](Rec& r) { r.timer = 1, r.counter = 5; }), 0, 0x04, 1,
         0xF0},
        {"player low: the first x wraps below 0", at(0x0030, 0x0020), 2, 0xF0, 0, 0x0F, 0xFFCC, 0x0068, 0x0028},
        {"object x 0x01FC: the second x carries", at(0x020C, 0x01FC), 2, 0xF0, 0, 0x0F, 0x01A8, 0x0068, 0x0204},
        {"object y 0x0150: the second 0x100 higher", at(0x0110, 0x0100, 0x0150), 2, 0xF0, 0, 0x0F, 0x00AC, 0x0038, 0x0108},
        {"object y 0x0010: the borrow is lost", at(0x0110, 0x0100, 0x0010), 2, 0xF0, 0, 0x0F, 0x00AC, 0x00F8, 0x0108},
        {"one free record: only the type-0x1F object", with(at(0x0110), [](Rec& r) { r.used = {0, 1, 2, 4, 5, 7}; }), 1, 0xF0, 0,
         0x0F, 0x00AC},
        {"no free record: none, cooldown 0xF0",
         with(at(0x0110), [](Rec& r) { r.used = {0, 1, 2, 4, 5, 6, 7}; }), 0, 0xF0, 0, 0x0F},
    };
    std::vector<kit::Case> cases;
    for (const SpawnRow& w : rows) {
        cases.push_back(frame(w.name, kSpawner, w.r, [w](gb_context* t) { check_spawn(t, w); }));
        cases.push_back(frame(std::string(w.name) + " (copy)", 0x703F, w.r, [w](gb_context* t) { check_spawn(t, w); }));
    }
    // Entered at the phase timer with carry set (0x50A9 is an entry): the
    // phase still changes.
    for (u8 step : {0, 1}) {
        Rec r = at(0x0300);
        r.timer = 1, r.byte9 = step;
        kit::Case k = frame(step ? "at 0x50A9, carry set, phase 1: to 0" : "at 0x50A9, carry set, phase 0: to 1", 0x50A9, r,
                            [step](gb_context* t) {
                                EXPECT_EQ(rec(t, kN, 9), step ? 0 : 1);
                                EXPECT_EQ(rec(t, kN, 10), step ? 0x3C : 0xF0);
                            });
        k.setup = [r, step](gb_context* c) {
            put(c, r);
            kit::bus_write(c, static_cast<u16>(record(kN) + 9), step);
            // what the routine's head leaves: the record in the work area
            kit::bus_write(c, kit::guest_addr("object_timer"), 1);
            kit::bus_write(c, kit::guest_addr("script_step"), step);
            kit::bus_write16(c, kit::guest_addr("object_x"), 0x0100);
            kit::bus_write16(c, kit::guest_addr("object_y"), 0x0080);
            kit::bus_write(c, kit::guest_addr("object_counter"), 0);
            c->flag_c = 1;
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

// The scene-flag behaviours, one frame: the record's y and byte +9, 0xFFBA,
// the work area, and what the type handler saw.
TEST_F(Bank04SpawnerSceneFlags, SceneFlagFrame) {
    std::vector<kit::Case> cases;
    struct Reloc {
        const char* name;
        u16 entry;
        u8 flags[5];
        u16 y, want_y;
    };
    const Reloc relocs[] = {
        {"first flag 0: y as loaded", kRelocate, {0, 1, 1, 1, 1}, 0x0123, 0x0123},
        {"first flag 1: y 0x0050", kRelocate, {1, 0, 0, 0, 0}, 0x0123, 0x0050},
        {"first flag 0x80: y 0x0050", kRelocate, {0x80, 0, 0, 0, 0}, 0x0050, 0x0050},
        {"third flag 0xFF: y 0x0050", kRelocate2, {0, 0, 0xFF, 0, 0}, 0x0180, 0x0050},
        {"third flag 0, the others set: y as loaded", kRelocate2, {1, 1, 0, 1, 1}, 0x0180, 0x0180},
    };
    for (const Reloc& w : relocs)
        for (u16 entry : {w.entry, static_cast<u16>(w.entry + 0x2000)}) {
            Rec r;
            r.y = w.y, r.timer = 0x3A;
            std::copy(std::begin(w.flags), std::end(w.flags), r.flags);
            cases.push_back(frame(std::string(w.name) + (entry >= 0x7000 ? " (copy)" : ""), entry, r, [w](gb_context* t) {
                EXPECT_EQ(rec16(t, kN, 0), w.want_y);
                EXPECT_EQ(rec16(t, kN, 2), 0x0100);
                EXPECT_EQ(rec(t, kN, 10), 0x3A) << "the record loaded and stored whole";
                EXPECT_EQ(kit::ram16(t, kit::guest_addr("object_y")), w.want_y);
                EXPECT_EQ(kit::ram(t, static_cast<u16>(objects::kTypeCalls + kN)), 0) << "no type dispatch";
            }));
        }
    for (u16 entry : {kAttribute3C, kAttributeF0, static_cast<u16>(kAttributeF0 + 0x2000)}) {
        Rec r;
        r.type = kSeeType, r.byte9 = 0x5C, r.flags[0] = 1;
        const u8 want = entry == kAttribute3C ? 0x3C : 0xF0;
        char name[48];
        std::snprintf(name, sizeof name, "attribute from 0x%04X", entry);
        cases.push_back(frame(name, entry, r, [want](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kAttribute), want);
            EXPECT_EQ(kit::ram(t, kSeenCalls), 1) << "the type dispatch";
            EXPECT_EQ(kit::ram(t, kSeenByte9), 0x5C);
            EXPECT_EQ(rec16(t, kN, 0), 0x0080) << "the record untouched";
            EXPECT_EQ(rec(t, kN, 9), 0x5C);
            EXPECT_EQ(rec(t, kN, 10), 0x10);
            for (int k = 0; k < 0x10; ++k)
                EXPECT_EQ(kit::ram(t, static_cast<u16>(kWorkArea + k)), 0xA0 + k) << "the work area is neither loaded nor stored";
        }));
    }
    // Each mirror entry copies its own flag's whole value, after the type
    // handler saw the byte as it was.
    for (int e = 0; e < 5; ++e)
        for (u16 base : {kMirrors[e], static_cast<u16>(kMirrors[e] + 0x2000)}) {
            Rec r;
            r.type = kSeeType, r.byte9 = 0x99;
            for (int k = 0; k < 5; ++k) r.flags[k] = static_cast<u8>(0x11 * (k + 1));
            const u8 want = static_cast<u8>(0x11 * (e + 1));
            char name[64];
            std::snprintf(name, sizeof name, "mirror 0x%04X: flag %d", base, e);
            cases.push_back(frame(name, base, r, [want](gb_context* t) {
                EXPECT_EQ(rec(t, kN, 9), want);
                EXPECT_EQ(t->hl, record(kN) + 10) << "stored with LD (HL+),A; the despawn check keeps HL";
                EXPECT_EQ(kit::ram(t, kSeenByte9), 0x99) << "the type handler sees the byte before the copy";
                EXPECT_EQ(rec(t, kN, 10), 0x10);
                EXPECT_EQ(rec(t, kN, 4), kSlot);
                for (int k = 0; k < 0x10; ++k) EXPECT_EQ(kit::ram(t, static_cast<u16>(kWorkArea + k)), 0xA0 + k);
            }));
        }
    // Outside the despawn window the record is freed, and its byte +9 has
    // been written first.
    for (u16 entry : {kMirrors[0], static_cast<u16>(kMirrors[0] + 0x2000), kMirrors[4], static_cast<u16>(kMirrors[4] + 0x2000)}) {
        Rec r;
        r.x = 0x1800, r.byte9 = 0x99;
        for (int k = 0; k < 5; ++k) r.flags[k] = static_cast<u8>(0x5A + k);
        const u8 want = static_cast<u8>(entry == kMirrors[0] || entry == kMirrors[0] + 0x2000 ? 0x5A : 0x5E);
        cases.push_back(frame("freed: the mirror copies before the despawn check", entry, r, [want](gb_context* t) {
            EXPECT_EQ(rec(t, kN, 4), 0xFD) << "freed";
            EXPECT_EQ(rec(t, kN, 9), want);
        }));
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

// Every entry the regions have, lower and copy, against the interpreter one
// instruction at a time.
const std::vector<u16>& all_entries() {
    static const std::vector<u16> list = {
        0x503F, 0x505D, 0x5067, 0x50A9, 0x50C9, 0x5017, 0x5020, 0x5022, 0x5028, 0x5038, 0x503E, 0x50CB, 0x50CD, 0x50D1,
        0x50DF, 0x50EA, 0x50F5, 0x50FE, 0x5100, 0x510B, 0x703F, 0x7017, 0x7022, 0x703E, 0x70D1, 0x70DF, 0x70EA, 0x70F5,
        0x70FE, 0x7100, 0x710B, 0x7111};
    return list;
}

TEST_F(Bank04SpawnerSceneFlags, InLockstep) {
    for (u16 e : all_entries()) {
        SCOPED_TRACE(e);
        Rec r = at(0x0110);
        r.timer = 1;
        r.flags[0] = 1, r.flags[2] = 2;
        kit::RoutineCall call;
        call.entry = e;
        call.setup = [r, e](gb_context* c) {
            put(c, r);
            // Mid-routine entries find what the instructions before them
            // leave: the loaded work area, A the distance, HL a flag.
            if (e == 0x505D || e == 0x5067 || e == 0x50A9 || e == 0x50C9 || e == 0x5020 || e == 0x5028 || e == 0x5038) {
                kit::bus_write(c, kit::guest_addr("object_timer"), 1);
                kit::bus_write16(c, kit::guest_addr("object_x"), 0x0100);
                kit::bus_write16(c, kit::guest_addr("object_y"), 0x0080);
                kit::bus_write(c, kit::guest_addr("object_counter"), 0);
                kit::bus_write(c, kit::guest_addr("script_step"), 0);
                c->a = 0xF2;
                c->hl = kFlags;
            }
        };
        call.spans = {span_of(e)};
        call.max_interpreted_share = 0.6;
        kit::run_routine_lockstep(image(), call);
    }
}

// Each copy entry from one prepared state, at the copy and 0x2000 lower:
// the same registers, flags, cycles and memory, apart from the return
// addresses the copy's calls left below the stack.
constexpr u16 kStackTop = 0xC100, kLeftOutFrom = 0xC080;

void expect_copy_runs_as_lower(const std::string& name, u16 copy, const Rec& r) {
    SCOPED_TRACE(name);
    kit::RoutineCall upper, lower;
    upper.entry = copy;
    lower.entry = static_cast<u16>(copy - 0x2000);
    for (kit::RoutineCall* call : {&upper, &lower}) {
        call->setup = [r](gb_context* c) { put(c, r); };
        call->max_interpreted_share = 0.6;
        call->sp = kStackTop;
    }
    upper.spans = {span_of(copy)};
    lower.spans = {span_of(lower.entry)};
    kit::RoutineRun up = kit::run_routine(image(), upper), low = kit::run_routine(image(), lower);
    ASSERT_TRUE(kit::matches_interpreter(up, upper));
    ASSERT_TRUE(kit::matches_interpreter(low, lower));
    EXPECT_GT(up.counted.native_in(span_of(copy)), 0u);
    EXPECT_EQ(up.cycles, low.cycles);
    gb_context* u = up.translated.get();
    const gb_context* l = low.translated.get();
    for (u16 a = kLeftOutFrom; a < kStackTop; ++a) kit::set_ram(u, a, kit::ram(l, a));
    EXPECT_EQ(kit::machine_difference_of(u, l), "");
}

TEST_F(Bank04SpawnerSceneFlags, CopiesRunAsTheirLowerAddresses) {
    const u16 copies[] = {0x703F, 0x7017, 0x7022, 0x703E, 0x70D1, 0x70DF, 0x70EA, 0x70F5, 0x70FE, 0x7100, 0x710B, 0x7111};
    for (u16 e : copies) {
        Rec r = at(0x0110);
        r.type = kSeeType;
        r.flags[0] = 0x21, r.flags[1] = 0x32, r.flags[2] = 0x43, r.flags[3] = 0x54, r.flags[4] = 0x65;
        char name[48];
        std::snprintf(name, sizeof name, "0x%04X", e);
        expect_copy_runs_as_lower(name, e, r);
    }
    // The spawner's copy through its other paths, and the mirror's copy
    // for a record it frees.
    expect_copy_runs_as_lower("spawner: cooldown", 0x703F, with(at(0x0110), [](Rec& r) { r.counter = 3; }));
    expect_copy_runs_as_lower("spawner: phase change", 0x703F, with(at(0x0300), [](Rec& r) { r.timer = 1, r.byte9 = 1; }));
    expect_copy_runs_as_lower("spawner: one free record", 0x703F, with(at(0x0110), [](Rec& r) { r.used = {0, 1, 2, 4, 5, 7}; }));
    expect_copy_runs_as_lower("spawner: too far", 0x703F, at(0x013C));
    expect_copy_runs_as_lower("relocate: flag 0", 0x7017, at(0x0110));
    expect_copy_runs_as_lower("mirror: freed", 0x70DF, with(at(0x0110), [](Rec& r) { r.x = 0x1800, r.flags[0] = 7; }));
}

// Through the object scan: the spawner (timer 0, so phase 0 lasts 0x100
// frames) makes its two objects on the first frame, waits 0xF0 frames and
// makes two more on the 0xF2nd.
TEST_F(Bank04SpawnerSceneFlags, SpawnerCreatesThenWaits) {
    objects::ScanPair s(image().bytes, [](gb_context* c) {
        Rec r = at(0x0110);
        r.timer = 0;
        put(c, r);
        // the spawner in record 0, kind 0
        for (int k = 0; k < 16; ++k) {
            kit::bus_write(c, static_cast<u16>(record(0) + k), kit::bus_read(c, static_cast<u16>(record(kN) + k)));
            kit::bus_write(c, static_cast<u16>(record(kN) + k), 0xFD);
        }
        kit::bus_write(c, static_cast<u16>(record(0) + 8), kSpawnerKind);
        kit::bus_write(c, kit::guest_addr("object_scan_only_type"), 0);
        kit::bus_write(c, kit::guest_addr("object_scan_skip_type"), 0);
    });
    ASSERT_TRUE(s.passes(1));
    EXPECT_EQ(s.ram(static_cast<u16>(record(1) + 5)), 0x1F);
    EXPECT_EQ(s.ram(static_cast<u16>(record(1) + 8)), kFirstMade);
    EXPECT_EQ(s.ram(static_cast<u16>(record(2) + 5)), 0x42);
    EXPECT_EQ(s.ram(static_cast<u16>(record(2) + 8)), kSecondMade);
    EXPECT_EQ(s.ram(static_cast<u16>(record(0) + 11)), 0xF0);
    EXPECT_EQ(s.ram(static_cast<u16>(record(0) + 10)), 0xFF) << "timer 0 stored as 0xFF";
    ASSERT_TRUE(s.passes(0xF0));
    EXPECT_EQ(live_records(s.t()), 3) << "nothing made while the cooldown runs";
    EXPECT_EQ(s.ram(static_cast<u16>(record(0) + 11)), 0x00);
    ASSERT_TRUE(s.passes(1));
    EXPECT_EQ(live_records(s.t()), 5);
    EXPECT_EQ(s.ram(static_cast<u16>(record(3) + 5)), 0x1F);
    EXPECT_EQ(s.ram(static_cast<u16>(record(4) + 5)), 0x42);
    EXPECT_EQ(s.ram(static_cast<u16>(record(0) + 11)), 0xF0);
    EXPECT_EQ(s.ram(static_cast<u16>(record(0) + 9)), 0x00) << "still phase 0";
    s.expect_native({"spawner_object_behaviour"});
    std::printf("[ spawner scan, 0xF2 passes ] native share %.4f\n", s.native_share());
    RecordProperty("native_share", std::to_string(s.native_share()));
}

// Through the object scan: record 0 mirrors scene_flags+1 (04:50EA), record
// 1 is an item (type handler 03:7404, behaviour 04:50D1). With the player
// in state 2 the item sets the flag, queues sound 0x0A and is removed; the
// mirror, which ran before it in that pass, copies the flag on the next.
TEST_F(Bank04SpawnerSceneFlags, ItemFlagMirroredNextPass) {
    objects::ScanPair s(image().bytes, [](gb_context* c) {
        put(c, Rec{});
        for (int k = 0; k < 0x80; ++k) kit::bus_write(c, static_cast<u16>(record(0) + k), 0xFD);
        const u8 mirror[16] = {0x80, 0x00, 0x00, 0x01, kSlot, kSeeType, 0x77, 0x00, kMirrorKind0 + 1, 0x99, 0, 0, 0, 0, 0x08, 0x10};
        const u8 item[16] = {0x80, 0x00, 0x40, 0x01, kSlot + 1, kItemType, 0x77, 0x00, kAttributeF0Kind, 0x00, 0, 0, 0, 0, 0x08, 0x10};
        for (int k = 0; k < 16; ++k) {
            kit::bus_write(c, static_cast<u16>(record(0) + k), mirror[k]);
            kit::bus_write(c, static_cast<u16>(record(1) + k), item[k]);
        }
        kit::bus_write(c, static_cast<u16>(guest::object_spawn_slots + kSlot + 1), 0xFF);
        kit::bus_write(c, kit::guest_addr("object_scan_only_type"), 0);
        kit::bus_write(c, kit::guest_addr("object_scan_skip_type"), 0);
    });
    ASSERT_TRUE(s.passes(1));
    EXPECT_EQ(s.ram(static_cast<u16>(record(0) + 9)), 0x00) << "the flag 0 copied";
    EXPECT_EQ(s.ram(static_cast<u16>(kFlags + 1)), 0x00) << "the player not in state 2";
    s.write(kPlayerState, 2);
    ASSERT_TRUE(s.passes(1));
    EXPECT_EQ(s.ram(static_cast<u16>(kFlags + 1)), 0x01);
    EXPECT_EQ(s.ram(kSoundQueue), 1);
    EXPECT_EQ(s.ram(static_cast<u16>(kSoundQueue + 1)), 0x0A);
    EXPECT_EQ(s.ram(static_cast<u16>(record(1) + 4)), 0xFD) << "the item removed";
    EXPECT_EQ(s.ram(static_cast<u16>(guest::object_spawn_slots + kSlot + 1)), 0xF9) << "for good";
    EXPECT_EQ(s.ram(static_cast<u16>(record(0) + 9)), 0x00) << "the mirror ran before the item";
    EXPECT_EQ(s.ram(kAttribute), 0xF0);
    ASSERT_TRUE(s.passes(1));
    EXPECT_EQ(s.ram(static_cast<u16>(record(0) + 9)), 0x01);
    EXPECT_EQ(s.ram(kSeenByte9), 0x00) << "the type handler saw the previous pass's byte";
    s.expect_native({"flag_state_behaviour", "attribute_object_behaviour"});
    std::printf("[ item and mirror scan ] native share %.4f\n", s.native_share());
}

// A level whose behaviour rows name the copies (0x703F, 0x7017, 0x7022,
// 0x70D1, 0x70DF, 0x70EA) gives, pass after pass, the records, sounds and
// handler counts that rows naming the lower routines give.
void level(gb_context* c) {
    put(c, Rec{});
    for (int k = 0; k < 0x80; ++k) kit::bus_write(c, static_cast<u16>(record(0) + k), 0xFD);
    struct L {
        u8 kind, type, byte9, timer;
        u16 y, x;
    };
    const L objs[6] = {{kSpawnerKind, kCountType, 0, 0x02, 0x0080, 0x0100},  {kRelocateKind, kCountType, 0, 0, 0x0090, 0x0120},
                       {kRelocate2Kind, kCountType, 0, 0, 0x00A0, 0x0130},   {kAttributeF0Kind, kItemType, 0, 0, 0x0080, 0x0140},
                       {kMirrorKind0, kSeeType, 0x99, 0, 0x0080, 0x0150},      {kMirrorKind0 + 1, kSeeType, 0x99, 0, 0x0080, 0x0160}};
    for (int n = 0; n < 6; ++n) {
        const L& o = objs[n];
        const u8 bytes[16] = {static_cast<u8>(o.y), static_cast<u8>(o.y >> 8), static_cast<u8>(o.x), static_cast<u8>(o.x >> 8),
                              static_cast<u8>(kSlot + n), o.type, 0x77, 0x00, o.kind, o.byte9, o.timer, 0x00, 0x00, 0x00, 0x08, 0x10};
        for (int k = 0; k < 16; ++k) kit::bus_write(c, static_cast<u16>(record(n) + k), bytes[k]);
        kit::bus_write(c, static_cast<u16>(guest::object_spawn_slots + kSlot + n), 0xFF);
    }
    kit::bus_write(c, kFlags, 1);
    kit::bus_write(c, static_cast<u16>(kFlags + 2), 0);
    kit::bus_write(c, kPlayerState, 2);
    kit::bus_write16(c, kPlayerX, 0x0110);
    kit::bus_write(c, kit::guest_addr("object_scan_only_type"), 0);
    kit::bus_write(c, kit::guest_addr("object_scan_skip_type"), 0);
}

TEST_F(Bank04SpawnerSceneFlags, LevelWithRowsNamingCopies) {
    auto up = home_bank::machine(copies_image().bytes, true), low = home_bank::machine(image().bytes, true),
         up_i = home_bank::machine(copies_image().bytes, false);
    ASSERT_TRUE(up && low && up_i);
    EXPECT_TRUE(copies_image().problems.empty());
    for (gb_context* c : {up.get(), low.get(), up_i.get()}) {
        level(c);
        c->sp = 0xC0F0;
        c->ime = 0;
    }
    const kit::CountMark from = kit::mark(up.get());
    for (int pass = 0; pass < 6; ++pass) {
        SCOPED_TRACE(pass);
        if (pass == 3)
            for (gb_context* c : {up.get(), low.get(), up_i.get()}) kit::bus_write(c, static_cast<u16>(kFlags + 2), 0x40);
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
        for (u16 a = kSeenByte9; a <= kSeenCalls; ++a) EXPECT_EQ(kit::ram(up.get(), a), kit::ram(low.get(), a));
        for (u16 a = guest::object_spawn_slots; a < guest::object_spawn_slots + 0x80; ++a)
            EXPECT_EQ(kit::ram(up.get(), a), kit::ram(low.get(), a));
        EXPECT_EQ(kit::ram(up.get(), kAttribute), kit::ram(low.get(), kAttribute));
        EXPECT_EQ(up->cycles, low->cycles);
    }
    // What the level came to: the item took its flag and went, the mirrors
    // hold scene_flags and scene_flags+1, the first relocated object sits at
    // y 0x0050, the second moved once its flag was set, the spawner made
    // its two objects into the free records.
    const gb_context* t = up.get();
    EXPECT_EQ(rec(t, 3, 4), 0xFD) << "the item's record stays free";
    EXPECT_EQ(rec(t, 4, 9), 0x01);
    EXPECT_EQ(rec(t, 5, 9), 0x01);
    EXPECT_EQ(rec16(t, 1, 0), 0x0050);
    EXPECT_EQ(rec16(t, 2, 0), 0x0050);
    int made = 0;
    for (int m = 0; m < 8; ++m) made += rec(t, m, 8) == kFirstMade || rec(t, m, 8) == kSecondMade;
    EXPECT_EQ(made, 2);
    const kit::Counted counted = kit::since(from, up.get());
    for (const char* s : {"spawner_object_behaviour_copy", "event_height_handler", "type_param_f0_handler", "event_byte_mirror_handler"})
        EXPECT_GT(counted.native_in(s), 0u) << s;
    std::printf("[ level with rows naming copies ] %llu native, %llu interpreted, share %.4f\n",
                static_cast<unsigned long long>(counted.native_total), static_cast<unsigned long long>(counted.interpreted),
                1.0 - counted.interpreted_share());
}

// One frame of each routine start: the share of the instructions run natively.
TEST_F(Bank04SpawnerSceneFlags, NativeShareOfOneFrameEach) {
    u64 native = 0, interpreted = 0;
    for (u16 entry : {kSpawner, kRelocate, kRelocate2, kAttribute3C, kAttributeF0, kMirrors[0], kMirrors[1], kMirrors[2],
                      kMirrors[3], kMirrors[4]}) {
        SCOPED_TRACE(entry);
        Rec r = at(0x0110);
        r.flags[0] = 1;
        kit::Case k = frame("", entry, r, {});
        const kit::Shared shared = kit::from_rom_bank(4);
        const kit::RoutineRun run = kit::run_checked(image(), kit::call_of(k, shared), shared.check);
        EXPECT_GT(run.counted.native_in(span_of(entry)), 0u);
        native += run.counted.native_total;
        interpreted += run.counted.interpreted;
    }
    const double share = native + interpreted ? static_cast<double>(native) / static_cast<double>(native + interpreted) : 0.0;
    std::printf("[ spawner and scene-flag behaviours ] %llu native, %llu interpreted: native share %.4f\n",
                static_cast<unsigned long long>(native), static_cast<unsigned long long>(interpreted), share);
    RecordProperty("native_share", std::to_string(share));
}

}  // namespace
