// Game mode 4's hazard object (02:44BD with its delay lookup 02:45EA), the
// player damage (02:4614), the hazard sprite (02:4640) and the lives-digit
// redraw (02:44B5), run translated on the synthetic cartridge and compared
// with the interpreter: single calls through the routine harness (whole
// machine at the return), a hazard's whole life in lockstep (every
// instruction boundary).
//
// The image is the home-bank one with fixtures/hazard_stand_ins.sm83: the
// bank-1 mover the hazard's inline far call reaches (its operand bytes are
// written here: 01:7B10), a one-tile sprite writer and the drivers in the
// spare bank 0x37; the lives digits are bank 3's own. The data: the start and delay tables,
// the two frame lists, object type 1 with its frame list and tiles, and the
// sprite writer table.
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

// Game mode 4 and the player.
const u16 kHazard = kit::guest_addr("hazard_state");
const u16 kHazardX = kit::guest_addr("hazard_x");
const u16 kHazardY = kit::guest_addr("hazard_y");
const u16 kCountdown = kit::guest_addr("hazard_countdown");
const u16 kSavedStep = kit::guest_addr("hazard_saved_step");
const u16 kSavedExtra = kit::guest_addr("hazard_saved_extra");
const u16 kSavedCount = kit::guest_addr("hazard_saved_count");
const u16 kImmunity = kit::guest_addr("damage_immunity_count");
const u16 kStepCount = kit::guest_addr("hazard_step_count");
const u16 kStepExtra = kit::guest_addr("hazard_step_extra");
const u16 kSelector = kit::guest_addr("behaviour_selector");
const u16 kFlipAttributes = kit::guest_addr("sprite_flip_attributes");
const u16 kFrameSelector = kit::guest_addr("frame_selector");
const u16 kSpriteMaps = kit::guest_addr("sprite_map_pointers");
constexpr u16 kCallerSp = 0xDFF0;

// The fixture's bytes and drivers.
constexpr u16 kMoverCalls = 0xDAE0, kFramesLeft = 0xDAE8;
constexpr u8 kDriverBank = 0x37;
constexpr u16 kFramesDriver = 0x4000, kAfterHazard = 0x4010, kFrameEnd = 0x4017;

// Type 1's record, frame list and tiles (bank 1): a one-tile group whose
// frame f shows tile 0x60 + f with the attribute byte 0x05.
constexpr u16 kTypeRecord = 0x7B80, kFrameList = 0x7BA0, kTiles = 0x7BD0;
constexpr u8 kTypeAttributes = 0x05;

std::vector<u8> words(std::initializer_list<u16> ws) {
    std::vector<u8> v;
    for (u16 w : ws) {
        v.push_back(static_cast<u8>(w & 0xFF));
        v.push_back(static_cast<u8>(w >> 8));
    }
    return v;
}

// Start distances per difficulty level: 6, 0x0105, 8.
const std::vector<u8> kStartTable = words({0x0006, 0x0105, 0x0008});
// Delay records (distance, delay), four per difficulty level, the larger
// distances first. Level 2 has none at or below any distance under 0x100.
const std::vector<u8> kDelayTable = words({0x0100, 0x0005, 0x000A, 0x0008, 0x0006, 0x0010, 0x0000, 0x0040,  //
                                           0x0300, 0x0111, 0x0120, 0x0122, 0x0100, 0x0133, 0x0020, 0x0144,  //
                                           0x0400, 0x0211, 0x0300, 0x0222, 0x0200, 0x0233, 0x0100, 0x0244});
// The two frame lists: (0x20, 2), (0x30, 3) at 0x468E, running on into
// (0x10, 4), (0x28, 5), (0x40, 8), (0xFF, 9) at 0x4692.
const std::vector<u8> kFrameTables = {0x20, 2, 0x30, 3, 0x10, 4, 0x28, 5, 0x40, 8, 0xFF, 9};

std::vector<u8> type_record() {
    std::vector<u8> r(0x12, 0);
    r[0] = 1;  // height
    r[1] = 1;  // width
    r[0x0A] = kFrameList & 0xFF;
    r[0x0B] = kFrameList >> 8;
    r[0x11] = kTypeAttributes;
    return r;
}
std::vector<u8> frame_list() {  // entry f: tile offset f, no x or y offset
    std::vector<u8> l;
    for (u8 f = 0; f < 10; ++f)
        for (u8 b : {f, u8{0}, u8{0}, u8{0}}) l.push_back(b);
    return l;
}
std::vector<u8> tiles() {
    std::vector<u8> t;
    for (u8 f = 0; f < 10; ++f) t.push_back(static_cast<u8>(0x60 + f));
    return t;
}

const kit::BuiltImage& image_built() {
    static const kit::BuiltImage img =
        base_builder()
            .stand_ins({kit::fixture("hazard_stand_ins.sm83")})
            .patch("hazard_start_table", kStartTable)
            .patch("hazard_delay_table", kDelayTable)
            .patch("hazard_frame_tables", kFrameTables)
            .patch_at(2, 0x454E, {0x10, 0x7B, 0x01}, "the hazard mover's far-call operands")
            .patch_at(1, 0x529A + 2, words({kTypeRecord}), "object type 1")
            .patch_at(1, kTypeRecord, type_record(), "object type 1's record")
            .patch_at(1, kFrameList, frame_list(), "object type 1's frame list")
            .patch_at(1, kTiles, tiles(), "object type 1's tiles")
            .patch_at(1, 0x5F23, words({0x7B40}), "the one-tile sprite writer")
            .build();
    return img;
}

std::vector<u8> queued_effects(const gb_context* c) {
    std::vector<u8> q;
    for (u8 k = 0; k < kit::ram(c, guest::sound_effect_queue) && k < 4; ++k) q.push_back(kit::ram(c, static_cast<u16>(guest::sound_effect_queue + 1 + k)));
    return q;
}

// ROM bank `bank` mapped the game's way, WRAM bank 1, interrupts off.
void map_banks(gb_context* c, u8 bank) {
    kit::map_rom_bank(c, bank);
    kit::map_wram_bank(c, 1);
    c->ime = 0;
}

// What a frame of the mode sees: the hazard's bytes, the player, the damage
// state, the sound queue and the mover's call count.
struct World {
    u8 difficulty = 0;
    u16 distance = 6;
    u8 hazard = 1, x = 0x50, y = 0x30, step = 0x01, extra = 0x33, count = 0x2C;
    u16 countdown = 7;
    u16 player_x = 0x0090, player_y = 0x0040;  // far from the hazard unless a case moves it
    u8 health = 3, cooldown = 0, immunity = 0, scene = 0x16;
    u8 mover_calls = 5;  // past the call that turns the tests on
    std::vector<u8> queued;
};

void put(gb_context* c, const World& w) {
    kit::bus_write(c, guest::difficulty_level, w.difficulty);
    kit::bus_write16(c, guest::mode4_distance, w.distance);
    kit::bus_write(c, kHazard, w.hazard);
    kit::bus_write(c, kHazardX, w.x);
    kit::bus_write(c, kHazardY, w.y);
    kit::bus_write(c, kSavedStep, w.step);
    kit::bus_write(c, kSavedExtra, w.extra);
    kit::bus_write(c, kSavedCount, w.count);
    kit::bus_write16(c, kCountdown, w.countdown);
    kit::bus_write16(c, guest::player_x, w.player_x);
    kit::bus_write16(c, guest::player_y, w.player_y);
    kit::bus_write(c, guest::health, w.health);
    kit::bus_write(c, guest::damage_cooldown, w.cooldown);
    kit::bus_write(c, kImmunity, w.immunity);
    kit::bus_write(c, guest::scene_number, w.scene);
    kit::bus_write(c, kMoverCalls, w.mover_calls);
    kit::bus_write(c, guest::sound_effect_queue, static_cast<u8>(w.queued.size()));
    for (size_t k = 0; k < 4; ++k)
        kit::bus_write(c, static_cast<u16>(guest::sound_effect_queue + 1 + k), k < w.queued.size() ? w.queued[k] : 0xEE);
    // Marks in the object work area that show whether the hazard was loaded.
    kit::bus_write16(c, guest::object_x, 0x9999);
    kit::bus_write16(c, guest::object_y, 0x9999);
    kit::bus_write(c, guest::script_step, 0x99);
    kit::bus_write(c, kSelector, 0x99);
}

class Bank02Hazard : public kit::TranslatedTest {
protected:
    Bank02Hazard() : TranslatedTest(image_built()) {}
};

// One call of the hazard step (bank 2 mapped, as the per-frame step calls it),
// expected to match the interpreter.
kit::RoutineRun run_hazard(const World& w, kit::RoutineCall* call) {
    call->entry = 0x44BD;
    call->sp = kCallerSp;
    call->spans = {"step_hazard_object", "step_hazard_object_after_move", "hazard_delay_lookup", "player_damage"};
    call->max_interpreted_share = 0.4;  // the mover stand-in and the return point 0x4551
    call->setup = [w](gb_context* c) {
        map_banks(c, 2);
        put(c, w);
    };
    return kit::run_checked(image_built(), *call);
}

// ---------------------------------------------------------------------------
// The hazard step, one frame from a given state.

struct HazardCase {
    const char* name;
    World w;
    // after the call
    u8 hazard, x, y, step, count;
    u16 countdown;
    u8 health, cooldown;
    std::vector<u8> queued;
    u8 mover_calls;
};

World with(World w, void (*edit)(World&)) {
    edit(w);
    return w;
}

TEST_F(Bank02Hazard, OneFrameOfTheHazardFromEachState) {
    const World base;  // a hazard at (0x50, 0x30) with its tests on, the player far away
    const HazardCase cases[] = {
        // Waiting: nothing at all below the start distance, even with a hazard.
        {"below the start distance", with(base, [](World& w) { w.distance = 5; }),
         1, 0x50, 0x30, 0x01, 0x2C, 7, 3, 0, {}, 5},
        {"high bytes equal, low byte below", with(base, [](World& w) { w.difficulty = 1; w.distance = 0x0104; }),
         1, 0x50, 0x30, 0x01, 0x2C, 7, 3, 0, {}, 5},
        {"low byte above, high byte below", with(base, [](World& w) { w.difficulty = 1; w.distance = 0x00FF; }),
         1, 0x50, 0x30, 0x01, 0x2C, 7, 3, 0, {}, 5},
        {"high byte above the start", with(base, [](World& w) { w.hazard = 0; w.distance = 0x0105; }),
         0, 0x50, 0x30, 0x01, 0x2C, 6, 3, 0, {}, 5},
        // Counting.
        {"countdown 1 becomes 0, no spawn yet", with(base, [](World& w) { w.hazard = 0; w.countdown = 1; }),
         0, 0x50, 0x30, 0x01, 0x2C, 0, 3, 0, {}, 5},
        {"countdown 0x0100 borrows", with(base, [](World& w) { w.hazard = 0; w.countdown = 0x0100; }),
         0, 0x50, 0x30, 0x01, 0x2C, 0x00FF, 3, 0, {}, 5},
        // Spawn: at the player's x (low byte), y 0x28, tests off, the next
        // countdown looked up by distance.
        {"spawn at the start distance", with(base, [](World& w) { w.hazard = 0; w.countdown = 0; w.player_x = 0x0163; }),
         1, 0x63, 0x28, 0x10, 0x2C, 0x0010, 3, 0, {0x15}, 5},
        {"spawn, 16-bit distance records", with(base, [](World& w) { w.hazard = 0; w.countdown = 0; w.difficulty = 1; w.distance = 0x0110; }),
         1, 0x90, 0x28, 0x10, 0x2C, 0x0133, 3, 0, {0x15}, 5},
        {"spawn with no record: countdown 0", with(base, [](World& w) { w.hazard = 0; w.countdown = 0; w.difficulty = 2; w.distance = 8; }),
         1, 0x90, 0x28, 0x10, 0x2C, 0, 3, 0, {0x15}, 5},
        // Moving with the tests off: no landing, no contact.
        {"tests off at 0x40, player on it", with(base, [](World& w) { w.step = 0x10; w.y = 0x38; w.player_x = 0x50; w.player_y = 0x40; }),
         1, 0x50, 0x40, 0x10, 0x2C, 7, 3, 0, {}, 6},
        {"the mover turns the tests on", with(base, [](World& w) { w.step = 0x10; w.y = 0x38; w.mover_calls = 1; }),
         1, 0x50, 0x40, 0x00, 0x00, 7, 3, 0, {0x11}, 2},
        // Landing: y low byte 0x40-0x7F.
        {"lands at 0x40", with(base, [](World& w) { w.y = 0x38; }), 1, 0x50, 0x40, 0x00, 0x00, 7, 3, 0, {0x11}, 6},
        {"lands at 0x7F", with(base, [](World& w) { w.y = 0x77; }), 1, 0x50, 0x7F, 0x00, 0x00, 7, 3, 0, {0x11}, 6},
        {"0x3F does not land", with(base, [](World& w) { w.y = 0x37; }), 1, 0x50, 0x3F, 0x01, 0x2C, 7, 3, 0, {}, 6},
        {"0x80 does not land", with(base, [](World& w) { w.y = 0x78; }), 1, 0x50, 0x80, 0x01, 0x2C, 7, 3, 0, {}, 6},
        {"0xC0 does not land", with(base, [](World& w) { w.y = 0xB8; }), 1, 0x50, 0xC0, 0x01, 0x2C, 7, 3, 0, {}, 6},
        // Contact (the hazard at 0x50, moved to y 0x38).
        {"x difference 9 right touches", with(base, [](World& w) { w.player_x = 0x59; w.player_y = 0x38; }),
         1, 0x50, 0x38, 0x01, 0x2C, 7, 2, 0x78, {0x0F}, 6},
        {"x difference 10 right does not", with(base, [](World& w) { w.player_x = 0x5A; w.player_y = 0x38; }),
         1, 0x50, 0x38, 0x01, 0x2C, 7, 3, 0, {}, 6},
        {"x difference 9 left touches", with(base, [](World& w) { w.player_x = 0x47; w.player_y = 0x38; }),
         1, 0x50, 0x38, 0x01, 0x2C, 7, 2, 0x78, {0x0F}, 6},
        {"x difference 10 left does not", with(base, [](World& w) { w.player_x = 0x46; w.player_y = 0x38; }),
         1, 0x50, 0x38, 0x01, 0x2C, 7, 3, 0, {}, 6},
        {"player y = hazard y + 0x17 touches", with(base, [](World& w) { w.player_x = 0x50; w.player_y = 0x4F; }),
         1, 0x50, 0x38, 0x01, 0x2C, 7, 2, 0x78, {0x0F}, 6},
        {"player y = hazard y + 0x18 does not", with(base, [](World& w) { w.player_x = 0x50; w.player_y = 0x50; }),
         1, 0x50, 0x38, 0x01, 0x2C, 7, 3, 0, {}, 6},
        {"player y = hazard y - 1: never", with(base, [](World& w) { w.player_x = 0x50; w.player_y = 0x37; }),
         1, 0x50, 0x38, 0x01, 0x2C, 7, 3, 0, {}, 6},
        {"only the low bytes count", with(base, [](World& w) { w.player_x = 0x0255; w.player_y = 0x0140; }),
         1, 0x50, 0x38, 0x01, 0x2C, 7, 2, 0x78, {0x0F}, 6},
        {"landing and contact in one frame", with(base, [](World& w) { w.y = 0x38; w.player_x = 0x50; w.player_y = 0x40; }),
         1, 0x50, 0x40, 0x00, 0x00, 7, 2, 0x78, {0x11, 0x0F}, 6},
        {"contact while cooling down", with(base, [](World& w) { w.player_x = 0x50; w.player_y = 0x38; w.cooldown = 5; }),
         1, 0x50, 0x38, 0x01, 0x2C, 7, 3, 5, {}, 6},
        // Resting: the count runs to 8, where the hazard is gone; no move.
        {"resting, count 6", with(base, [](World& w) { w.step = 0; w.count = 6; w.player_x = 0x50; w.player_y = 0x30; }),
         1, 0x50, 0x30, 0x00, 0x07, 7, 3, 0, {}, 5},
        {"resting, count 7: gone", with(base, [](World& w) { w.step = 0; w.count = 7; }),
         0, 0x50, 0x30, 0x00, 0x07, 7, 3, 0, {}, 5},
    };
    for (const HazardCase& k : cases) {
        SCOPED_TRACE(k.name);
        kit::RoutineCall call;
        const kit::RoutineRun run = run_hazard(k.w, &call);
        const gb_context* t = run.translated.get();
        EXPECT_EQ(kit::ram(t, kHazard), k.hazard);
        EXPECT_EQ(kit::ram(t, kHazardX), k.x);
        EXPECT_EQ(kit::ram(t, kHazardY), k.y);
        EXPECT_EQ(kit::ram(t, kSavedStep), k.step);
        EXPECT_EQ(kit::ram(t, kSavedCount), k.count);
        EXPECT_EQ(kit::ram16(t, kCountdown), k.countdown);
        EXPECT_EQ(kit::ram(t, guest::health), k.health);
        EXPECT_EQ(kit::ram(t, guest::damage_cooldown), k.cooldown);
        EXPECT_EQ(queued_effects(t), k.queued);
        EXPECT_EQ(kit::ram(t, kMoverCalls), k.mover_calls);
        const bool spawned = !k.w.hazard && k.hazard;
        EXPECT_EQ(kit::ram(t, kSavedExtra), spawned ? 0x00 : 0x33) << "0xFFCA passes through the work area; a spawn clears it";
        const u16 start[3] = {0x0006, 0x0105, 0x0008};
        if (k.w.hazard && k.w.distance >= start[k.w.difficulty]) {
            EXPECT_EQ(kit::ram16(t, guest::object_x), k.w.x) << "the work area holds the hazard, high bytes 0";
            EXPECT_EQ(kit::ram(t, guest::object_y + 1), 0);
            EXPECT_EQ(kit::ram(t, kSelector), k.w.step ? 1 : 0x99) << "behaviour 1, only when it moves";
        } else {
            EXPECT_EQ(kit::ram16(t, guest::object_y), 0x9999) << "the work area is left alone";
            EXPECT_EQ(kit::ram(t, kSelector), 0x99);
        }
        EXPECT_EQ(t->rom_bank, 2);
    }
}

// ---------------------------------------------------------------------------
// Player damage: immunity, cool-down, the last point, scene 0x0B, and a full
// sound queue (the request is dropped, the rest of the hit happens).

struct DamageCase {
    const char* name;
    u8 immunity, cooldown, health, scene;
    std::vector<u8> queued;
    u8 want_health, want_cooldown;
    std::vector<u8> want_queued;
};

TEST_F(Bank02Hazard, PlayerDamage) {
    const DamageCase cases[] = {
        {"a hit", 0, 0, 3, 0x16, {}, 2, 0x78, {0x0F}},
        {"a hit in scene 0x0B", 0, 0, 3, 0x0B, {}, 2, 0x0A, {0x01}},
        {"immunity 1 still hits", 1, 0, 3, 0x16, {}, 2, 0x78, {0x0F}},
        {"immunity 2: nothing", 2, 0, 3, 0x16, {}, 3, 0, {}},
        {"immunity 0x80: nothing", 0x80, 0, 3, 0x0B, {}, 3, 0, {}},
        {"cooling down: nothing", 0, 1, 3, 0x16, {}, 3, 1, {}},
        {"the last point: health 0 becomes 0xFF, no sound, no cool-down", 0, 0, 0, 0x16, {}, 0xFF, 0, {}},
        {"the last point in scene 0x0B", 0, 0, 0, 0x0B, {}, 0xFF, 0, {}},
        {"health 1 becomes 0 with sound and cool-down", 0, 0, 1, 0x16, {}, 0, 0x78, {0x0F}},
        {"three queued: the hit sound is the fourth", 0, 0, 3, 0x16, {4, 5, 6}, 2, 0x78, {4, 5, 6, 0x0F}},
        {"a full sound queue drops the hit sound", 0, 0, 3, 0x16, {4, 5, 6, 7}, 2, 0x78, {4, 5, 6, 7}},
    };
    for (const DamageCase& k : cases) {
        SCOPED_TRACE(k.name);
        kit::RoutineCall call;
        call.entry = 0x4614;
        call.sp = kCallerSp;
        call.spans = {"player_damage"};
        call.setup = [&k](gb_context* c) {
            map_banks(c, 2);
            World w;
            w.immunity = k.immunity;
            w.cooldown = k.cooldown;
            w.health = k.health;
            w.scene = k.scene;
            w.queued = k.queued;
            put(c, w);
            c->bc = 0x1234;
            c->de = 0x5678;
            c->hl = 0x9ABC;
        };
        const kit::RoutineRun run = kit::run_checked(image_built(), call);
        const gb_context* t = run.translated.get();
        EXPECT_EQ(kit::ram(t, guest::health), k.want_health);
        EXPECT_EQ(kit::ram(t, guest::damage_cooldown), k.want_cooldown);
        EXPECT_EQ(queued_effects(t), k.want_queued);
        if (k.queued.size() == 4) {
            EXPECT_EQ(kit::ram(t, static_cast<u16>(guest::sound_effect_queue + 4)), 7) << "the queue's last entry stays";
        }
        EXPECT_EQ(kit::ram(t, kImmunity), k.immunity);
        EXPECT_EQ(t->bc, 0x1234);
        EXPECT_EQ(t->de, 0x5678);
        EXPECT_EQ(t->hl, 0x9ABC);
    }
}

// ---------------------------------------------------------------------------
// The delay lookup: the first record whose distance is not above the run's,
// 16-bit compares, none found gives 0; HL = DE = the delay, C kept.

TEST_F(Bank02Hazard, DelayLookupTakesTheFirstRecordNotAboveTheDistance) {
    struct Case {
        const char* name;
        u8 level;
        u16 distance, want;
        u8 want_b;
    };
    const Case cases[] = {
        {"the first record", 0, 0x0100, 0x0005, 4},
        {"high byte above, low byte below the first", 0, 0x0200, 0x0005, 4},
        {"just below the first: the second", 0, 0x00FF, 0x0008, 3},
        {"equal to a record's distance", 0, 0x0006, 0x0010, 2},
        {"the last record (distance 0)", 0, 0x0005, 0x0040, 1},
        {"high bytes equal, low byte decides (below)", 1, 0x011F, 0x0133, 2},
        {"high bytes equal, low byte decides (equal)", 1, 0x0120, 0x0122, 3},
        {"low byte above, high byte below", 1, 0x00FF, 0x0144, 1},
        {"below every record: 0", 1, 0x001F, 0x0000, 0},
        {"below every record of level 2: 0", 2, 0x00FF, 0x0000, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        kit::RoutineCall call;
        call.entry = 0x45EA;
        call.sp = kCallerSp;
        call.spans = {"hazard_delay_lookup"};
        call.setup = [&k](gb_context* c) {
            map_banks(c, 2);
            kit::bus_write16(c, guest::mode4_distance, k.distance);
            c->hl = static_cast<u16>(0x45BA + 16 * k.level);
            c->bc = 0x77C7;
            c->de = 0xEEEE;
        };
        const kit::RoutineRun run = kit::run_checked(image_built(), call);
        const gb_context* t = run.translated.get();
        EXPECT_EQ(t->hl, k.want);
        EXPECT_EQ(t->de, k.want);
        EXPECT_EQ(t->c, 0xC7);
        EXPECT_EQ(t->b, k.want_b) << "records left when it stopped";
        EXPECT_EQ(kit::ram16(t, guest::mode4_distance), k.distance);
    }
}

// ---------------------------------------------------------------------------
// The hazard sprite: nothing without a hazard; frames 6/7 while it rests;
// otherwise from the frame lists (0x468E with bit 4 of the step, else
// 0x4692; the first list runs on into the second).

TEST_F(Bank02Hazard, HazardSpriteFrames) {
    struct Case {
        const char* name;
        u8 step, count, frame;
    };
    const Case cases[] = {
        {"resting, count 0", 0x00, 0x00, 6},
        {"resting, count 3", 0x00, 0x03, 6},
        {"resting, count 4", 0x00, 0x04, 7},
        {"resting, count 7", 0x00, 0x07, 7},
        {"resting, count 0x2B (bit 2 clear)", 0x00, 0x2B, 6},
        {"tests off, below the first limit", 0x10, 0x1F, 2},
        {"tests off, equal to the first limit", 0x10, 0x20, 3},
        {"tests off, 0x2C", 0x10, 0x2C, 3},
        {"tests off, past the first list", 0x10, 0x35, 8},
        {"tests off with other bits, 0x2C", 0x31, 0x2C, 3},
        {"moving, below the first limit", 0x01, 0x0F, 4},
        {"moving, equal to the first limit", 0x01, 0x10, 5},
        {"moving, 0x2C", 0x01, 0x2C, 8},
        {"moving, 0xFE", 0x01, 0xFE, 9},
        {"moving with bit 5, 0x2C", 0x20, 0x2C, 8},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        kit::RoutineCall call;
        call.entry = 0x4640;
        call.sp = kCallerSp;
        call.spans = {"draw_hazard_sprite", "wrap_016c", "metasprite_setup", "metasprite_dispatch"};
        call.max_interpreted_share = 0.3;  // the one-tile writer
        call.setup = [&k](gb_context* c) {
            map_banks(c, 2);
            World w;
            w.x = 0x47;
            w.y = 0x3A;
            w.step = k.step;
            w.count = k.count;
            put(c, w);
            kit::bus_write16(c, static_cast<u16>(kSpriteMaps + 2), kTiles);
            kit::bus_write16(c, guest::oam_write_pointer, guest::shadow_oam + 8);
            kit::bus_write(c, kFlipAttributes, 0x5A);
        };
        const kit::RoutineRun run = kit::run_checked(image_built(), call);
        const gb_context* t = run.translated.get();
        EXPECT_EQ(kit::ram(t, kFrameSelector), k.frame);
        // One entry: 16 - 8 below and 8 - 4 right of the hazard's position.
        EXPECT_EQ(kit::ram(t, guest::shadow_oam + 8), 0x3A + 8);
        EXPECT_EQ(kit::ram(t, guest::shadow_oam + 9), 0x47 + 4);
        EXPECT_EQ(kit::ram(t, guest::shadow_oam + 10), 0x60 + k.frame);
        EXPECT_EQ(kit::ram(t, guest::shadow_oam + 11), kTypeAttributes) << "no flips, the type's attribute bits";
        EXPECT_EQ(kit::ram16(t, guest::oam_write_pointer), guest::shadow_oam + 12);
        EXPECT_EQ(t->rom_bank, 2) << "the caller's bank again";
        EXPECT_EQ(kit::ram(t, kHazard), 1);
    }
}

TEST_F(Bank02Hazard, NoHazardNoSprite) {
    kit::RoutineCall call;
    call.entry = 0x4640;
    call.sp = kCallerSp;
    call.spans = {"draw_hazard_sprite"};
    call.setup = [](gb_context* c) {
        map_banks(c, 2);
        World w;
        w.hazard = 0;
        put(c, w);
        kit::bus_write16(c, static_cast<u16>(kSpriteMaps + 2), kTiles);
        kit::bus_write16(c, guest::oam_write_pointer, guest::shadow_oam);
        for (u16 a = guest::shadow_oam; a < guest::shadow_oam + 0xA0; ++a) kit::bus_write(c, a, 0xEE);
        kit::bus_write(c, kFlipAttributes, 0x5A);
        kit::bus_write(c, kFrameSelector, 0x77);
        c->hl = 0x1357;
    };
    const kit::RoutineRun run = kit::run_checked(image_built(), call);
    const gb_context* t = run.translated.get();
    EXPECT_EQ(kit::ram(t, kFlipAttributes), 0x5A) << "not even the attribute input";
    EXPECT_EQ(kit::ram(t, kFrameSelector), 0x77);
    EXPECT_EQ(kit::ram16(t, guest::oam_write_pointer), guest::shadow_oam);
    for (u16 a = guest::shadow_oam; a < guest::shadow_oam + 0xA0; ++a) ASSERT_EQ(kit::ram(t, a), 0xEE) << a;
    EXPECT_EQ(t->hl, 0x1357);
    EXPECT_EQ(t->a, 0);
    EXPECT_EQ(t->flag_z, 1);
}

// The lives digits through the fixed far call, from bank 2: the real
// routine writes the digit tiles and the hearts into hud_row_buffer, and
// bank 2 is mapped again afterwards.
TEST_F(Bank02Hazard, RefreshLivesDigits) {
    kit::RoutineCall call;
    call.entry = 0x44B5;
    call.sp = kCallerSp;
    call.spans = {"refresh_lives_digits", "bank_restore", "put_lives_digits"};
    call.setup = [](gb_context* c) {
        map_banks(c, 2);
        for (u16 k = 0; k < 40; ++k) kit::bus_write(c, static_cast<u16>(guest::hud_row_buffer + k), 0xEE);
        kit::bus_write(c, guest::lives_count, 12);
        kit::bus_write(c, guest::health, 1);
        kit::bus_write(c, kit::guest_addr("health_max"), 3);
    };
    const kit::RoutineRun run = kit::run_checked(image_built(), call);
    const gb_context* t = run.translated.get();
    for (u16 k = 0; k < 40; ++k) {
        u8 want = 0xEE;
        if (k == 27) want = 0x03;  // tens: 1
        if (k == 28) want = 0x04;  // ones: 2
        if (k >= 10 && k < 13) want = k == 10 ? 0x10 : 0x12;
        if (k >= 30 && k < 33) want = k == 30 ? 0x11 : 0x13;
        EXPECT_EQ(kit::ram(t, static_cast<u16>(guest::hud_row_buffer + k)), want) << "hud_row_buffer + " << k;
    }
    EXPECT_EQ(t->rom_bank, 2);
    EXPECT_EQ(kit::ram(t, guest::current_rom_bank), 2);
}

// ---------------------------------------------------------------------------
// A hazard's life, frame by frame, in lockstep with the interpreter: the
// driver runs the counters, the hazard, its sprite and the cool-down count
// each frame, from the state the mode's set-up leaves (distance 4, nothing
// counted yet) on difficulty level 0 (start 6, delay 0x10 at distance 6).

struct FrameNote {
    u16 distance = 0;
    u8 hazard = 0, x = 0, y = 0, step = 0, count = 0;
    u16 countdown = 0;
    u8 health = 0, cooldown = 0;
    std::vector<u8> queued;
    // at the end of the frame
    bool drawn = false;
    u8 sprite_y = 0, sprite_x = 0, tile = 0;
};

TEST_F(Bank02Hazard, AHazardsLifeInLockstep) {
    constexpr int kFrames = 60;
    test_image::context_ptr t = machine(image_built().bytes, true);
    test_image::context_ptr i = machine(image_built().bytes, false);
    ASSERT_TRUE(t && i);
    const u16 trap = image_built().return_trap;
    for (gb_context* c : {t.get(), i.get()}) {
        kit::bus_write(c, 0xFF40, 0x00);
        map_banks(c, kDriverBank);
        World w;
        w.distance = 4;
        w.hazard = 0;
        w.countdown = 0;
        w.x = w.y = w.step = w.extra = w.count = 0;
        w.player_x = 0x0050;
        w.player_y = 0x0040;
        w.mover_calls = 0;
        put(c, w);
        kit::bus_write(c, guest::mode4_subframe, 0);
        kit::bus_write(c, guest::mode4_anim_tick, 0);
        kit::bus_write(c, guest::mode4_anim_phase, 0);
        kit::bus_write16(c, guest::mode4_distance_end, 0x000C);
        kit::bus_write(c, guest::mode4_end_flag, 0);
        kit::bus_write(c, kFramesLeft, kFrames);
        kit::bus_write16(c, static_cast<u16>(kSpriteMaps + 2), kTiles);
        c->sp = kCallerSp;
        kit::bus_write(c, static_cast<u16>(kCallerSp - 1), static_cast<u8>(trap >> 8));
        kit::bus_write(c, static_cast<u16>(kCallerSp - 2), static_cast<u8>(trap & 0xFF));
        c->sp = static_cast<u16>(kCallerSp - 2);
        c->pc = kFramesDriver;
    }
    const kit::CountMark from = kit::mark(t.get());
    Lockstep both(t.get(), i.get());
    auto in_driver_at = [](u16 pc) {
        return [pc](const gb_context* c) { return c->pc == pc && c->rom_bank == kDriverBank; };
    };
    std::vector<FrameNote> notes;
    for (int f = 0; f < kFrames; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f + 1));
        ASSERT_EQ(both.until(in_driver_at(kAfterHazard), 200000), "");
        const gb_context* c = t.get();
        FrameNote n;
        n.distance = kit::ram16(c, guest::mode4_distance);
        n.hazard = kit::ram(c, kHazard);
        n.x = kit::ram(c, kHazardX);
        n.y = kit::ram(c, kHazardY);
        n.step = kit::ram(c, kSavedStep);
        n.count = kit::ram(c, kSavedCount);
        n.countdown = kit::ram16(c, kCountdown);
        n.health = kit::ram(c, guest::health);
        n.cooldown = kit::ram(c, guest::damage_cooldown);
        n.queued = queued_effects(c);
        ASSERT_EQ(both.until(in_driver_at(kFrameEnd), 200000), "");
        n.drawn = kit::ram16(c, guest::oam_write_pointer) == guest::shadow_oam + 4;
        n.sprite_y = kit::ram(c, guest::shadow_oam);
        n.sprite_x = kit::ram(c, guest::shadow_oam + 1);
        n.tile = kit::ram(c, guest::shadow_oam + 2);
        notes.push_back(n);
    }
    ASSERT_EQ(both.until_pc(trap, 200000), "");
    const kit::Counted counted = kit::since(from, t.get());

    // Waiting until the distance reaches 6 (frame 32).
    for (int f = 0; f < 31; ++f) {
        EXPECT_EQ(notes[f].hazard, 0) << "frame " << f + 1;
        EXPECT_TRUE(notes[f].queued.empty()) << "frame " << f + 1;
        EXPECT_FALSE(notes[f].drawn) << "frame " << f + 1;
    }
    EXPECT_EQ(notes[30].distance, 5);
    // Spawn: sound 0x15, at the player's x, y 0x28, tests off, next in 0x10.
    const FrameNote& spawn = notes[31];
    EXPECT_EQ(spawn.distance, 6);
    EXPECT_EQ(spawn.hazard, 1);
    EXPECT_EQ(spawn.x, 0x50);
    EXPECT_EQ(spawn.y, 0x28);
    EXPECT_EQ(spawn.step, 0x10);
    EXPECT_EQ(spawn.countdown, 0x0010);
    EXPECT_EQ(spawn.queued, (std::vector<u8>{0x15}));
    // Moved: 0x30 with the tests off, then 0x38 with the tests on, which
    // touches the player (0x50, 0x40): health 3 - 1, sound 0x0F, cool-down 0x78.
    EXPECT_EQ(notes[32].y, 0x30);
    EXPECT_EQ(notes[32].step, 0x10);
    EXPECT_EQ(notes[32].health, 3);
    EXPECT_EQ(notes[33].y, 0x38);
    EXPECT_EQ(notes[33].step, 0x01);
    EXPECT_EQ(notes[33].health, 2);
    EXPECT_EQ(notes[33].cooldown, 0x78);
    EXPECT_EQ(notes[33].queued, (std::vector<u8>{0x15, 0x0F}));
    // Landing at 0x40: sound 0x11; the player is touched again but cools down.
    EXPECT_EQ(notes[34].y, 0x40);
    EXPECT_EQ(notes[34].step, 0x00);
    EXPECT_EQ(notes[34].health, 2);
    EXPECT_EQ(notes[34].cooldown, 0x77);
    EXPECT_EQ(notes[34].queued, (std::vector<u8>{0x15, 0x0F, 0x11}));
    // Resting seven frames, gone in the eighth after the landing.
    for (int f = 35; f < 42; ++f) {
        EXPECT_EQ(notes[f].hazard, 1) << "frame " << f + 1;
        EXPECT_EQ(notes[f].count, f - 34) << "frame " << f + 1;
        EXPECT_EQ(notes[f].y, 0x40) << "frame " << f + 1;
    }
    EXPECT_EQ(notes[42].hazard, 0);
    EXPECT_EQ(notes[42].countdown, 0x0010) << "the countdown waited while the hazard was there";
    // The sprite, frame by frame: tests off (list 0x468E, 0x2C: frame 3),
    // moving (list 0x4692: frame 8), resting (6, then 7 from count 4), gone.
    const u8 frames[] = {3, 3, 8, 6, 6, 6, 6, 7, 7, 7, 7};
    for (int f = 31; f < 42; ++f) {
        SCOPED_TRACE("sprite of frame " + std::to_string(f + 1));
        EXPECT_TRUE(notes[f].drawn);
        EXPECT_EQ(notes[f].tile, 0x60 + frames[f - 31]);
        EXPECT_EQ(notes[f].sprite_x, 0x54);
        EXPECT_EQ(notes[f].sprite_y, notes[f].y + 8);
    }
    EXPECT_FALSE(notes[42].drawn);
    // Counting the 0x10 frames down, then the next hazard (distance 7).
    EXPECT_EQ(notes[43].countdown, 0x000F);
    EXPECT_EQ(notes[58].countdown, 0x0000);
    EXPECT_EQ(notes[58].hazard, 0);
    EXPECT_EQ(notes[59].hazard, 1);
    EXPECT_EQ(notes[59].distance, 7);
    EXPECT_EQ(notes[59].countdown, 0x0010);
    EXPECT_EQ(notes[59].queued, (std::vector<u8>{0x15, 0x0F, 0x11, 0x15}));

    // The share of the run's instructions done natively (the driver, the
    // mover and the sprite writer are stand-ins; 0x4551 is interpreted).
    const char* spans[] = {"step_hazard_object", "step_hazard_object_after_move", "hazard_delay_lookup",
                           "player_damage", "draw_hazard_sprite"};
    for (const char* s : spans) {
        EXPECT_GT(counted.native_in(s), 0u) << s;
        std::cout << s << ": " << counted.native_in(s) << " native\n";
    }
    std::cout << "life of a hazard, " << kFrames << " frames: " << counted.native_total << " native, "
              << counted.interpreted << " interpreted (share " << counted.interpreted_share() << ")\n";
    EXPECT_LT(counted.interpreted_share(), 0.25);
}

}  // namespace
