// Bank 3's per-type object routines as the type dispatch runs them, each
// called with bank 3 mapped and work_pointer at record 2: the pick-up and
// approach tests with the pushes that put the player back beside an object,
// the row test and the contact push-back, the hazard and the items, and the
// scene objects that post messages, start sequences and gate the player.
// Rows of cases against the interpreter with the outcome each routine is
// meant to give; the hurt behind 03:6F48 is bank 1's own, seen through the
// health it takes. Last, frames of the object scan in lockstep: a gate and
// an item reached through bank 4's behaviours and the type dispatch.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/object_behaviour_image.h"
#include "support/object_scan_pair.h"
#include "support/routine_cases.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

namespace {

const u16 kWorkPointer = kit::guest_addr("work_pointer");
const u16 kPlayerX = kit::guest_addr("player_x");
const u16 kObjectX = kit::guest_addr("object_x");
const u16 kObjectY = kit::guest_addr("object_y");
const u16 kScriptStep = kit::guest_addr("script_step");
const u16 kCarried = kit::guest_addr("carried_object_index");
const u16 kStanding = kit::guest_addr("standing_object_index");
const u16 kFall = kit::guest_addr("player_fall_state");
const u16 kFlip = kit::guest_addr("object_flip_x");
const u16 kState = kit::guest_addr("player_state_byte");
const u16 kSavedState = kit::guest_addr("player_saved_state");
const u16 kCounterA = kit::guest_addr("player_frame_counter_a");
const u16 kCounterB = kit::guest_addr("player_frame_counter_b");
const u16 kCooldown = kit::guest_addr("message_cooldown");
const u16 kDirection = kit::guest_addr("player_direction_flags");
const u16 kRowCopy = kit::guest_addr("player_y_copy");
const u16 kSavedX = kit::guest_addr("saved_player_x");
const u16 kContactFlag = kit::guest_addr("object_contact_flag");
const u16 kHealth = kit::guest_addr("health");
const u16 kQueue = kit::guest_addr("status_message_queue");
const u16 kSequence = kit::guest_addr("sequence_address");
const u16 kFlags = kit::guest_addr("scene_flags");
const u16 kScene = kit::guest_addr("scene_number");
const u16 kRecord = static_cast<u16>(guest::object_records + 2 * 0x10);
constexpr u8 kSlot = 0x13;
constexpr u8 kExtent = 0x0C;  // record byte +0x0E
constexpr u16 kObjX = 0x0240;
constexpr u16 kRow = 0x0088;

// What every row starts from: record 2 live at (kObjX, kRow) with half-width
// kExtent, its work area loaded, the player on its row at x 0x0100 facing
// nowhere, frame counters 5, no cool-down, no sequence, no flags, health 3
// and nothing that holds back the hurt routine.
void world(gb_context* c) {
    const u8 bytes[16] = {static_cast<u8>(kRow), static_cast<u8>(kRow >> 8), static_cast<u8>(kObjX),
                          static_cast<u8>(kObjX >> 8), kSlot, 0x03, 0x00, 0x00,
                          0x01, 0x00, 0x00, 0x00, 0x00, 0x00, kExtent, 0x10};
    for (int i = 0; i < 16; ++i) kit::bus_write(c, static_cast<u16>(kRecord + i), bytes[i]);
    kit::bus_write16(c, kWorkPointer, kRecord);
    kit::bus_write16(c, kObjectX, kObjX);
    kit::bus_write16(c, kObjectY, kRow);
    kit::bus_write(c, kScriptStep, 0x00);
    kit::bus_write16(c, kPlayerX, 0x0100);
    kit::bus_write16(c, kRowCopy, kRow);
    kit::bus_write16(c, kSavedX, 0x0777);
    kit::bus_write(c, kCarried, 0xFF);
    kit::bus_write(c, kStanding, 0xFF);
    kit::bus_write(c, kFall, 0x00);
    kit::bus_write(c, kFlip, 0x00);
    kit::bus_write(c, kState, 0x02);
    kit::bus_write(c, kSavedState, 0x5A);
    kit::bus_write(c, kCounterA, 0x05);
    kit::bus_write(c, kCounterB, 0x05);
    kit::bus_write(c, kCooldown, 0x00);
    kit::bus_write(c, kDirection, 0x00);
    kit::bus_write(c, kContactFlag, 0x00);
    kit::bus_write16(c, kSequence, 0x0000);
    for (u16 i = 0; i < 6; ++i) kit::bus_write(c, static_cast<u16>(kQueue + i), 0xEE);
    for (u16 i = 0; i < 10; ++i) kit::bus_write(c, static_cast<u16>(kFlags + i), 0x00);
    kit::bus_write(c, kScene, 0x03);
    kit::bus_write(c, kHealth, 0x03);
    for (const char* n : {"fall_flag", "knockback_active", "invulnerability_timer", "climb_direction",
                          "forced_move_state", "cheat_level"})
        kit::bus_write(c, kit::guest_addr(n), 0x00);
    kit::bus_write(c, guest::sound_effect_queue, 0);
    kit::bus_write(c, static_cast<u16>(guest::object_spawn_slots + kSlot), 0xFF);
}

u16 queue(const gb_context* t, int slot) { return kit::ram16(t, static_cast<u16>(kQueue + 2 * slot)); }
u8 flag(const gb_context* t, u16 addr) { return kit::ram(t, addr); }
u16 F(int k) { return static_cast<u16>(kFlags + k); }  // scene flag 0xDCCF + k

kit::Case make(const char* name, u16 entry, std::function<void(gb_context*)> setup, kit::Check check,
               std::vector<std::string> spans) {
    kit::Case k;
    k.name = name;
    k.entry = entry;
    k.setup = [setup](gb_context* c) {
        world(c);
        if (setup) setup(c);
    };
    k.check = std::move(check);
    k.spans = std::move(spans);
    k.max_interpreted_share = 0.05;
    return k;
}

class Bank03ObjectRoutines : public kit::TranslatedTest {
protected:
    Bank03ObjectRoutines()
        : TranslatedTest(home_bank::built(), {"test_pick_up_object", "test_object_approach_checks",
                                              "object_player_contact", "scene_object_handler_74b9"}) {}
};

// Pick-up with HL = the record and 0xFFAA = its index: an object at the
// player's own x counts as on the right; each failing condition leaves
// everything alone.
TEST_F(Bank03ObjectRoutines, PickUp) {
    struct Row {
        const char* name;
        u16 player_x;
        u8 flip, carried, standing, state, fall;
        bool taken;
    };
    const Row rows[] = {
        {"same x, not flipped", kObjX, 0x00, 0xFF, 0xFF, 0x02, 0x00, true},
        {"same x, flipped", kObjX, 0x20, 0xFF, 0xFF, 0x02, 0x00, false},
        {"object left, flipped", 0x0241, 0x20, 0xFF, 0xFF, 0x02, 0x00, true},
        {"object left, not flipped", 0x0241, 0x00, 0xFF, 0xFF, 0x02, 0x00, false},
        {"object right across the high byte", 0x01FF, 0x00, 0xFF, 0xFF, 0x02, 0x00, true},
        {"already carrying", kObjX, 0x00, 0x04, 0xFF, 0x02, 0x00, false},
        {"standing on an object", kObjX, 0x00, 0xFF, 0x01, 0x02, 0x00, false},
        {"player state 1", kObjX, 0x00, 0xFF, 0xFF, 0x01, 0x00, false},
        {"falling", kObjX, 0x00, 0xFF, 0xFF, 0x02, 0x20, false},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows)
        cases.push_back(make(
            r.name, 0x7171,
            [r](gb_context* c) {
                kit::bus_write16(c, kPlayerX, r.player_x);
                kit::bus_write(c, kFlip, r.flip);
                kit::bus_write(c, kCarried, r.carried);
                kit::bus_write(c, kStanding, r.standing);
                kit::bus_write(c, kState, r.state);
                kit::bus_write(c, kFall, r.fall);
                kit::bus_write(c, kWorkPointer, 0x02);  // the index, not the address
                c->h = static_cast<u8>(kRecord >> 8);
                c->l = static_cast<u8>(kRecord);
            },
            [r](gb_context* t) {
                EXPECT_EQ(t->flag_c, r.taken ? 1 : 0);
                EXPECT_EQ(kit::ram(t, kCarried), r.taken ? 0x02 : r.carried);
                EXPECT_EQ(kit::ram(t, kSavedState), r.taken ? 0x00 : 0x5A);
            },
            {"test_pick_up_object"}));
    kit::run_cases(home_bank::built(), cases, kit::from_rom_bank(3));
}

// The approach test: strictly beyond object_x + 8 facing left for 0x10,
// at or before object_x - 8 facing right for 0x20 (unsigned, modulo
// 0x10000); counters of 5, no cool-down; a trigger starts the cool-down.
TEST_F(Bank03ObjectRoutines, Approach) {
    struct Row {
        const char* name;
        u8 side;
        u16 object_x, player_x;
        u8 direction, counter_a, counter_b, cooldown;
        bool triggered;
    };
    const Row rows[] = {
        {"0x10 at +8", 0x10, kObjX, kObjX + 8, 0x20, 5, 5, 0, false},
        {"0x10 at +9", 0x10, kObjX, kObjX + 9, 0x20, 5, 5, 0, true},
        {"0x10 at +9 facing right", 0x10, kObjX, kObjX + 9, 0x10, 5, 5, 0, false},
        {"0x10 on the left", 0x10, kObjX, kObjX - 0x20, 0x20, 5, 5, 0, false},
        {"0x20 at -8", 0x20, kObjX, kObjX - 8, 0x10, 5, 5, 0, true},
        {"0x20 at -7", 0x20, kObjX, kObjX - 7, 0x10, 5, 5, 0, false},
        {"0x20 at -8 facing left", 0x20, kObjX, kObjX - 8, 0x20, 5, 5, 0, false},
        {"0x20, object_x 4 wraps below 0", 0x20, 0x0004, 0x0100, 0x10, 5, 5, 0, true},
        {"first counter 4", 0x20, kObjX, kObjX - 8, 0x10, 4, 5, 0, false},
        {"second counter 4", 0x20, kObjX, kObjX - 8, 0x10, 5, 4, 0, false},
        {"cool-down running", 0x20, kObjX, kObjX - 8, 0x10, 5, 5, 1, false},
        {"0x10 across the high byte", 0x10, 0x02F8, 0x0301, 0x20, 5, 5, 0, true},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows)
        cases.push_back(make(
            r.name, 0x75C2,
            [r](gb_context* c) {
                kit::bus_write16(c, kObjectX, r.object_x);
                kit::bus_write16(c, kPlayerX, r.player_x);
                kit::bus_write(c, kDirection, r.direction);
                kit::bus_write(c, kCounterA, r.counter_a);
                kit::bus_write(c, kCounterB, r.counter_b);
                kit::bus_write(c, kCooldown, r.cooldown);
                c->a = r.side;
            },
            [r](gb_context* t) {
                EXPECT_EQ(t->flag_c, r.triggered ? 0 : 1);
                EXPECT_EQ(kit::ram(t, kCooldown), r.triggered ? 0x64 : r.cooldown);
            },
            {"test_object_approach", "test_object_approach_checks"}));
    kit::run_cases(home_bank::built(), cases, kit::from_rom_bank(3));
}

// The pushes beside the object: right = object_x + extent - 4, left =
// object_x - extent + 4, carries and borrows into the high byte.
TEST_F(Bank03ObjectRoutines, Pushes) {
    struct Row {
        u16 entry;
        u16 object_x;
        u8 extent;
        u16 want;
    };
    const Row rows[] = {
        {0x7586, kObjX, kExtent, kObjX + kExtent - 4},
        {0x7586, 0x01F8, 0x10, 0x0204},
        {0x7586, 0x0000, 0x02, 0xFFFE},
        {0x75A4, kObjX, kExtent, kObjX - kExtent + 4},
        {0x75A4, 0x0208, 0x10, 0x01FC},
        {0x75A4, 0xFFFE, 0x00, 0x0002},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        char name[64];
        std::snprintf(name, sizeof name, "%s of 0x%04X by 0x%02X", r.entry == 0x7586 ? "right" : "left",
                      r.object_x, r.extent);
        cases.push_back(make(
            name, r.entry,
            [r](gb_context* c) {
                kit::bus_write16(c, kObjectX, r.object_x);
                kit::bus_write(c, static_cast<u16>(kRecord + 0x0E), r.extent);
            },
            [r](gb_context* t) { EXPECT_EQ(kit::ram16(t, kPlayerX), r.want); },
            {r.entry == 0x7586 ? "push_player_right_of_object" : "push_player_left_of_object"}));
    }
    kit::run_cases(home_bank::built(), cases, kit::from_rom_bank(3));
}

// The row test and the contact: the hurt (health 3 to 2) only with the
// script running, the object on the row and the player left of it; the
// push-back or the flag within 16 pixels (the low byte of the difference).
TEST_F(Bank03ObjectRoutines, RowAndContact) {
    // On the same row the carry is cleared by AND A, which leaves A as the
    // high byte last compared.
    struct RowCase {
        const char* name;
        u16 object_y, row;
        bool same;
    };
    const RowCase rows[] = {{"same row", kRow, kRow, true},
                            {"low byte differs", kRow, kRow + 1, false},
                            {"high byte differs", kRow, kRow + 0x100, false},
                            {"same row, high byte 1", 0x0188, 0x0188, true}};
    std::vector<kit::Case> cases;
    for (const RowCase& r : rows)
        cases.push_back(make(
            r.name, 0x7634,
            [r](gb_context* c) {
                kit::bus_write16(c, kObjectY, r.object_y);
                kit::bus_write16(c, kRowCopy, r.row);
            },
            [r](gb_context* t) {
                EXPECT_EQ(t->flag_c, r.same ? 0 : 1);
                EXPECT_EQ(t->h, static_cast<u8>(r.object_y >> 8));
                EXPECT_EQ(t->l, static_cast<u8>(r.object_y));
                if (r.same) {
                    EXPECT_EQ(t->a, static_cast<u8>(r.row >> 8));
                }
            },
            {"test_object_at_player_y"}));
    struct Contact {
        const char* name;
        int dx;  // player_x - object_x
        bool on_row;
        u8 step;
        bool hurt, pushed, flagged;
    };
    const Contact contacts[] = {
        {"15 left, on the row, script running", -15, true, 1, true, true, false},
        {"16 left, on the row, script running", -16, true, 1, true, false, false},
        {"15 left, script still", -15, true, 0, false, true, false},
        {"15 left, off the row, script running", -15, false, 1, false, false, true},
        {"15 right, on the row", 15, true, 1, false, true, false},
        {"16 right, on the row", 16, true, 1, false, false, false},
        {"0x0105 right counts as 5", 0x105, true, 1, false, true, false},
        {"0x0105 right, off the row", 0x105, false, 1, false, false, true},
        {"level with it", 0, true, 1, false, true, false},
    };
    for (const Contact& r : contacts)
        cases.push_back(make(
            r.name, 0x764A,
            [r](gb_context* c) {
                kit::bus_write16(c, kPlayerX, static_cast<u16>(kObjX + r.dx));
                kit::bus_write16(c, kRowCopy, r.on_row ? kRow : kRow - 0x10);
                kit::bus_write(c, kScriptStep, r.step);
            },
            [r](gb_context* t) {
                EXPECT_EQ(kit::ram(t, kHealth), r.hurt ? 0x02 : 0x03);
                EXPECT_EQ(kit::ram16(t, kPlayerX), r.pushed ? 0x0777 : static_cast<u16>(kObjX + r.dx));
                EXPECT_EQ(kit::ram(t, kContactFlag), r.flagged ? 0x81 : 0x00);
            },
            {"object_player_contact", "test_object_at_player_y"}));
    kit::run_cases(home_bank::built(), cases, kit::from_rom_bank(3));
}

// The hazard compares only the y low bytes; the items act in player state
// 2: their flag, sound effect 0x0A, the record removed for good.
TEST_F(Bank03ObjectRoutines, HazardAndItems) {
    std::vector<kit::Case> cases;
    struct Hazard {
        const char* name;
        u16 row;
        bool hurt;
    };
    for (const Hazard& r : {Hazard{"same low byte", kRow, true}, Hazard{"same low byte, high differs", kRow + 0x100, true},
                            Hazard{"low byte differs", kRow + 1, false}})
        cases.push_back(make(
            r.name, 0x73E3, [r](gb_context* c) { kit::bus_write16(c, kRowCopy, r.row); },
            [r](gb_context* t) { EXPECT_EQ(kit::ram(t, kHealth), r.hurt ? 0x02 : 0x03); }, {"hazard_object_handler"}));
    struct Item {
        u16 entry;
        int flag;
        const char* span;
    };
    const Item items[] = {{0x73F2, 0, "item_object_handler"},
                          {0x7404, 1, "item_object_handler_2"},
                          {0x7416, 2, "item_object_handler_3"}};
    for (const Item& it : items)
        for (u8 state : {0x02, 0x03}) {
            char name[64];
            std::snprintf(name, sizeof name, "item 0x%04X in state %d", it.entry, state);
            cases.push_back(make(
                name, it.entry, [state](gb_context* c) { kit::bus_write(c, kState, state); },
                [it, state](gb_context* t) {
                    const bool taken = state == 2;
                    for (int k = 0; k < 3; ++k) EXPECT_EQ(flag(t, F(k)), taken && k == it.flag ? 1 : 0) << k;
                    EXPECT_EQ(kit::ram(t, guest::sound_effect_queue), taken ? 1 : 0);
                    if (taken) {
                        EXPECT_EQ(kit::ram(t, static_cast<u16>(guest::sound_effect_queue + 1)), 0x0A);
                    }
                    EXPECT_EQ(kit::ram(t, static_cast<u16>(kRecord + 4)), taken ? 0xFD : kSlot);
                    EXPECT_EQ(kit::ram(t, static_cast<u16>(guest::object_spawn_slots + kSlot)), taken ? 0xF9 : 0xFF);
                },
                {it.span}));
        }
    cases.push_back(make(
        "the empty routine", 0x7286, nullptr,
        [](gb_context* t) { EXPECT_EQ(kit::ram16(t, kPlayerX), 0x0100); }, {"no_object_action"}));
    kit::run_cases(home_bank::built(), cases, kit::from_rom_bank(3));
}

// The scene objects. A trigger is set up as the Part's approach wants it:
// 0x10 with the player 0x20 right of the object facing left, 0x20 with
// the player 0x20 left of it facing right; "no trigger" leaves the player
// 0x20 right of the object facing left for 0x20 (and facing right for
// 0x10, where bit 4 then matters).
struct Scene {
    const char* name;
    u16 entry;
    std::function<void(gb_context*)> setup;
    // Expected: the three queue slots (0xEEEE untouched), the sequence, the
    // player's x, the flags 0xDCCF-0xDCD8.
    u16 q[3];
    u16 sequence;
    u16 player_x;
    std::vector<std::pair<int, u8>> flags;
};

void trig10(gb_context* c) {
    kit::bus_write16(c, kPlayerX, kObjX + 0x20);
    kit::bus_write(c, kDirection, 0x20);
}
void trig20(gb_context* c) {
    kit::bus_write16(c, kPlayerX, kObjX - 0x20);
    kit::bus_write(c, kDirection, 0x10);
}
void miss20(gb_context* c) {  // beyond on the right facing left: 0x20 does not trigger
    kit::bus_write16(c, kPlayerX, kObjX + 0x20);
    kit::bus_write(c, kDirection, 0x20);
}
void miss10(gb_context* c) {  // left of the object facing right: 0x10 does not trigger
    kit::bus_write16(c, kPlayerX, kObjX - 0x20);
    kit::bus_write(c, kDirection, 0x10);
}
std::function<void(gb_context*)> with(std::function<void(gb_context*)> base, std::vector<std::pair<int, u8>> flags,
                                      std::function<void(gb_context*)> more = {}) {
    return [base, flags, more](gb_context* c) {
        base(c);
        for (auto [k, v] : flags) kit::bus_write(c, F(k), v);
        if (more) more(c);
    };
}
void busy(gb_context* c) { kit::bus_write16(c, kSequence, 0x2E00); }

constexpr u16 E = 0xEEEE;
constexpr u16 kRight = kObjX + kExtent - 4;      // push_player_right_of_object
constexpr u16 kLeftCall = kObjX - kExtent + 4;   // push_player_left_of_object
constexpr u16 kLeftInline = kObjX - kExtent - 4; // the inline left push
constexpr u16 kAt10 = kObjX + 0x20, kAt20 = kObjX - 0x20;

void run_scenes(const std::vector<Scene>& scenes) {
    std::vector<kit::Case> cases;
    for (const Scene& s : scenes) {
        std::vector<std::string> spans;
        switch (s.entry) {
        case 0x7287: spans = {"scene_object_handler_7287"}; break;
        case 0x72D1: spans = {"scene_object_handler_72d1"}; break;
        case 0x7332: spans = {"scene_object_handler_7332"}; break;
        case 0x7380: spans = {"scene_object_handler_7380"}; break;
        case 0x73B0: spans = {"scene_object_handler_73b0"}; break;
        case 0x7428: spans = {"scene_object_handler_7428"}; break;
        case 0x74B9: spans = {"scene_object_handler_74b9"}; break;
        default: spans = {"scene_object_handler_756b"}; break;
        }
        cases.push_back(make(
            s.name, s.entry, s.setup,
            [s](gb_context* t) {
                for (int k = 0; k < 3; ++k) EXPECT_EQ(queue(t, k), s.q[k]) << "slot " << k;
                EXPECT_EQ(kit::ram16(t, kSequence), s.sequence);
                EXPECT_EQ(kit::ram16(t, kPlayerX), s.player_x);
                for (int k = 0; k < 10; ++k) {
                    u8 want = 0;
                    for (auto [fk, v] : s.flags)
                        if (fk == k) want = v;
                    EXPECT_EQ(flag(t, F(k)), want) << "flag 0x" << std::hex << F(k);
                }
            },
            spans));
    }
    kit::run_cases(home_bank::built(), cases, kit::from_rom_bank(3));
}

TEST_F(Bank03ObjectRoutines, MessageObjects) {
    run_scenes({
        {"7287: first meeting", 0x7287, with(trig20, {}), {E, 0x60DA, E}, 0, kAt20, {{7, 1}}},
        {"7287: script flag set", 0x7287, with(trig20, {{8, 1}}), {0x60E0, 0x60E6, E}, 0x2DF5, kAt20, {{8, 1}}},
        {"7287: off the row", 0x7287, with(trig20, {}, [](gb_context* c) { kit::bus_write16(c, kRowCopy, kRow + 1); }),
         {E, E, E}, 0, kAt20, {}},
        {"7287: sequence running", 0x7287, with(trig20, {}, busy), {E, E, E}, 0x2E00, kAt20, {}},
        {"7287: no trigger", 0x7287, with(miss20, {}), {E, E, E}, 0, kAt10, {}},
        {"73B0: trigger", 0x73B0, with(trig20, {}), {E, 0x60CE, E}, 0x2E59, kAt20, {}},
        {"73B0: no trigger facing left", 0x73B0, with(miss20, {}), {E, E, E}, 0, kAt10, {}},
        {"73B0: no trigger facing nowhere", 0x73B0,
         with(miss20, {}, [](gb_context* c) { kit::bus_write(c, kDirection, 0x00); }), {E, E, E}, 0, kLeftCall, {}},
        {"73B0: done once", 0x73B0, with(trig20, {}, [](gb_context* c) { kit::bus_write(c, kScriptStep, 1); }),
         {E, E, E}, 0, kAt20, {}},
        {"73B0: sequence running", 0x73B0, with(miss20, {}, [](gb_context* c) {
             busy(c);
             kit::bus_write(c, kDirection, 0x00);
         }), {E, E, E}, 0x2E00, kAt10, {}},
        {"756B: trigger", 0x756B, with(trig10, {}), {0x6164, 0x615E, E}, 0, kAt10, {}},
        {"756B: does not wait for a sequence", 0x756B, with(trig10, {}, busy), {0x6164, 0x615E, E}, 0x2E00, kAt10, {}},
        {"756B: no trigger", 0x756B, with(miss10, {}), {E, E, E}, 0, kAt20, {}},
        {"7380: first", 0x7380, with(trig10, {}), {E, E, E}, 0x2D8B, kAt10, {}},
        {"7380: after 0xDCD6", 0x7380, with(trig10, {{7, 1}}), {E, E, E}, 0x2D92, kAt10, {{7, 1}}},
        {"7380: 0xDCD7 set", 0x7380, with(trig10, {{8, 1}}), {E, E, E}, 0, kAt10, {{8, 1}}},
        {"7380: 0xDCD8 set", 0x7380, with(trig10, {{9, 1}}), {E, E, E}, 0, kAt10, {{9, 1}}},
        {"7380: no trigger facing right", 0x7380, with(miss10, {}), {E, E, E}, 0, kAt20, {}},
        {"7380: no trigger facing nowhere", 0x7380,
         with(miss10, {}, [](gb_context* c) { kit::bus_write(c, kDirection, 0x00); }), {E, E, E}, 0, kRight, {}},
    });
}

TEST_F(Bank03ObjectRoutines, Gates) {
    run_scenes({
        // 0x72D1: the gate that opens on its own trigger.
        {"72D1: closed, no trigger", 0x72D1, with(miss10, {}, [](gb_context* c) { kit::bus_write(c, kDirection, 0); }),
         {E, E, E}, 0, kRight, {}},
        {"72D1: opens", 0x72D1, with(trig10, {}), {0x60EC, 0x60F2, E}, 0, kAt10, {{3, 1}}},
        {"72D1: open, again", 0x72D1, with(trig10, {{3, 1}}), {0x60EC, 0x60F2, E}, 0, kAt10, {{3, 1}}},
        {"72D1: open, at +8 facing left: no trigger", 0x72D1,
         with(trig10, {{3, 1}}, [](gb_context* c) { kit::bus_write16(c, kPlayerX, kObjX + 8); }), {E, E, E}, 0, kObjX + 8,
         {{3, 1}}},
        {"72D1: open, no trigger", 0x72D1, with(miss10, {{3, 1}}, [](gb_context* c) { kit::bus_write(c, kDirection, 0); }),
         {E, E, E}, 0, kAt20, {{3, 1}}},
        {"72D1: item 3 taken", 0x72D1, with(trig10, {{2, 1}}), {E, 0x60F8, E}, 0x2E02, kAt10, {{2, 1}}},
        {"72D1: item 3 taken, no push", 0x72D1,
         with(miss10, {{2, 1}}, [](gb_context* c) { kit::bus_write(c, kDirection, 0); }), {E, E, E}, 0, kAt20, {{2, 1}}},
        {"72D1: facing right", 0x72D1, with(miss10, {}), {E, E, E}, 0, kAt20, {}},
        {"72D1: sequence running", 0x72D1, with(miss10, {}, [](gb_context* c) {
             busy(c);
             kit::bus_write(c, kDirection, 0);
         }), {E, E, E}, 0x2E00, kAt20, {}},
        // 0x7332: the inline left push until its trigger.
        {"7332: no trigger", 0x7332, with(miss20, {}), {E, E, E}, 0, kLeftInline, {}},
        {"7332: trigger", 0x7332, with(trig20, {}), {E, 0x60FE, E}, 0, kAt20, {}},
        {"7332: item 2 taken, trigger", 0x7332, with(trig20, {{1, 1}}), {E, 0x6104, E}, 0x2DD0, kAt20, {{1, 1}}},
        {"7332: item 2 taken, no trigger", 0x7332, with(miss20, {{1, 1}}), {E, E, E}, 0, kLeftInline, {{1, 1}}},
        {"7332: no trigger, the push borrows from the high byte", 0x7332, with(miss20, {}, [](gb_context* c) {
             kit::bus_write16(c, kObjectX, 0x0205);
         }), {E, E, E}, 0, static_cast<u16>(0x0205 - kExtent - 4), {}},
        {"7332: does not wait for a sequence", 0x7332, with(miss20, {}, busy), {E, E, E}, 0x2E00, kLeftInline, {}},
        // 0x7428: item 1 gates the messages; the push also on the frame of
        // the first message.
        {"7428: item 1 missing, trigger", 0x7428, with(trig20, {}), {E, 0x610A, E}, 0, kLeftInline, {{1, 1}}},
        {"7428: item 1 missing, no trigger", 0x7428, with(miss20, {}), {E, E, E}, 0, kLeftInline, {}},
        {"7428: item 1, trigger, 0xDCD0 clear", 0x7428, with(trig20, {{0, 1}}), {0x610A, 0x6116, 0x6110}, 0x2DC3, kAt20,
         {{0, 1}}},
        {"7428: item 1, trigger, 0xDCD0 set", 0x7428, with(trig20, {{0, 1}, {1, 1}}), {0x6116, 0x6110, E}, 0x2DC3, kAt20,
         {{0, 1}, {1, 1}}},
        {"7428: item 1, no trigger", 0x7428, with(miss20, {{0, 1}}), {E, E, E}, 0, kLeftInline, {{0, 1}}},
        {"7428: sequence running", 0x7428, with(miss20, {}, busy), {E, E, E}, 0x2E00, kAt10, {}},
        {"7428: off the row", 0x7428,
         with(miss20, {}, [](gb_context* c) { kit::bus_write16(c, kRowCopy, kRow + 0x100); }), {E, E, E}, 0, kAt10, {}},
        // 0x74B9.
        {"74B9: scene 0 tests 0x20", 0x74B9, with(trig20, {}, [](gb_context* c) { kit::bus_write(c, kScene, 0); }),
         {0x6086, 0x608C, E}, 0, kAt20, {}},
        {"74B9: scene 0, 0x10 does not trigger", 0x74B9,
         with(trig10, {}, [](gb_context* c) { kit::bus_write(c, kScene, 0); }), {E, E, E}, 0, kAt10, {}},
        {"74B9: item 3 missing, trigger, then the push", 0x74B9, with(trig10, {}), {0x612E, 0x6134, E}, 0,
         static_cast<u16>(kObjX + kExtent - 4), {}},
        {"74B9: item 3 missing, facing right", 0x74B9, with(miss10, {}), {E, E, E}, 0, kAt20, {}},
        {"74B9: closed, no trigger", 0x74B9,
         with(miss10, {{2, 1}}, [](gb_context* c) { kit::bus_write(c, kDirection, 0); }), {E, E, E}, 0, kRight, {{2, 1}}},
        {"74B9: closed, no trigger facing right", 0x74B9, with(miss10, {{2, 1}}), {E, E, E}, 0, kAt20, {{2, 1}}},
        {"74B9: opens", 0x74B9, with(trig10, {{2, 1}}), {0x611C, 0x6122, 0x6128}, 0, kAt10, {{2, 1}, {3, 1}}},
        {"74B9: open, again", 0x74B9, with(trig10, {{2, 1}, {3, 1}}), {0x611C, 0x6122, 0x6128}, 0, kAt10,
         {{2, 1}, {3, 1}}},
        {"74B9: open, no trigger", 0x74B9,
         with(miss10, {{2, 1}, {3, 1}}, [](gb_context* c) { kit::bus_write(c, kDirection, 0); }), {E, E, E}, 0, kAt20,
         {{2, 1}, {3, 1}}},
        {"74B9: off the row", 0x74B9,
         with(trig10, {{2, 1}}, [](gb_context* c) { kit::bus_write16(c, kRowCopy, kRow + 1); }), {E, E, E}, 0, kAt10,
         {{2, 1}}},
    });
}

// The block: nothing for the object stood on or while a hold runs; from the
// far side or off its row the move is undone; on its row (low bytes of y)
// the hold starts and the player turns towards it. The landing test 03:7059
// runs first from its listing: it lands a falling player (vertical state
// 0x20, no platform) within 4 of the block's top (y + 0x10 less type 3's
// height 0x10: the player's y 0x0079 on a block at y 0x0089), who then
// stands on it (the index from B = 0xDD, as the dispatch leaves it, and the
// record's low byte); a miss still leaves platform_top in work_pointer, which the
// block routine puts back before the middle reads the record through it.
// The middle of the routine runs from the stand-in bytes of
// fixtures/block_object_middle.sm83.
constexpr u16 kBlockTypeRecord = 0x5400;  // bank 1
constexpr u8 kBlockHeight = 0x10;
const kit::BuiltImage& block_image() {
    static const kit::BuiltImage img = [] {
        std::vector<u8> types(8, 0), record(0x11, 0);
        types[6] = kBlockTypeRecord & 0xFF;
        types[7] = kBlockTypeRecord >> 8;
        record[0x10] = kBlockHeight;
        return home_bank::base_builder()
            .stand_ins({kit::fixture("block_object_middle.sm83")})
            .patch("object_type_table", types)
            .patch_at(1, kBlockTypeRecord, record, "type 3's record: its height at +0x10")
            .build();
    }();
    return img;
}

TEST_F(Bank03ObjectRoutines, BlockHold) {
    ASSERT_TRUE(block_image().dropped.empty()) << block_image().report();
    ASSERT_TRUE(block_image().problems.empty()) << block_image().report();
    const u16 kPlayerY = kit::guest_addr("player_y");
    const u16 kHold = kit::guest_addr("hold_state");
    const u16 kHeld = kit::guest_addr("held_record");
    const u16 kSide = kit::guest_addr("player_side");
    const u16 kStarted = kit::guest_addr("hold_started");
    const u16 kSpeed = kit::guest_addr("player_saved_speed");
    const u16 kVertical = kit::guest_addr("player_vertical_state");
    const u16 kJumpBlocked = kit::guest_addr("jump_blocked");
    struct Row {
        const char* name;
        u16 player_x, player_y;
        u8 standing, hold, far_side, vertical;
        enum { Nothing, Undone, Held, Landed } want;
        u8 side, direction;
    };
    const Row rows[] = {
        {"stood on", kObjX, 0x0089, 0x02, 0x00, 0x05, 0x00, Row::Nothing, 0, 0},
        {"a hold runs", kObjX, 0x0089, 0xFF, 0x01, 0x05, 0x00, Row::Nothing, 0, 0},
        {"from the far side", kObjX, 0x0089, 0xFF, 0x00, 0x01, 0x00, Row::Undone, 0, 0},
        {"off its row", kObjX, 0x008A, 0xFF, 0x00, 0x05, 0x00, Row::Undone, 0, 0},
        {"at its x: right of it", kObjX, 0x0089, 0xFF, 0x00, 0x05, 0x00, Row::Held, 1, 0x20},
        {"one left of it", kObjX - 1, 0x0089, 0xFF, 0x00, 0x05, 0x00, Row::Held, 0, 0x10},
        {"above it by 0x100, same low byte", kObjX + 0x100, 0x0189, 0xFF, 0x00, 0x05, 0x00, Row::Held, 1, 0x20},
        {"left across the high byte", 0x01FF, 0x0089, 0xFF, 0x00, 0x05, 0x00, Row::Held, 0, 0x10},
        {"falling on its row: no landing, the hold", kObjX, 0x0089, 0xFF, 0x00, 0x05, 0x20, Row::Held, 1, 0x20},
        {"falling onto its top: lands and stands on it", kObjX, 0x007A, 0xFF, 0x00, 0x05, 0x20, Row::Landed, 0, 0},
        {"falling, 4 above its top: no landing", kObjX, 0x007D, 0xFF, 0x00, 0x05, 0x20, Row::Undone, 0, 0},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k = make(
            r.name, 0x71B2,
            [r, kPlayerY, kHold, kSide, kVertical, kJumpBlocked](gb_context* c) {
                kit::bus_write(c, kRecord, 0x89);
                kit::bus_write(c, static_cast<u16>(kRecord + 0x0C), 0x77);
                kit::bus_write(c, static_cast<u16>(kRecord + 0x0D), r.far_side);
                kit::bus_write(c, kSide, 0x00);
                kit::bus_write16(c, kPlayerX, r.player_x);
                kit::bus_write16(c, kPlayerY, r.player_y);
                kit::bus_write(c, kStanding, r.standing);
                kit::bus_write(c, kHold, r.hold);
                kit::bus_write(c, kVertical, r.vertical);
                kit::bus_write(c, kJumpBlocked, 0x33);
                kit::bus_write(c, kit::guest_addr("player_saved_speed"), 0x5B);
                c->b = 0xDD;  // the record's high byte, as the dispatch leaves it
            },
            [r, kPlayerY, kHold, kHeld, kSide, kStarted, kSpeed, kVertical, kJumpBlocked](gb_context* t) {
                EXPECT_EQ(kit::ram16(t, kWorkPointer), kRecord) << "work_pointer put back";
                const bool held = r.want == Row::Held, landed = r.want == Row::Landed;
                const bool untouched = r.want == Row::Nothing || landed;
                EXPECT_EQ(kit::ram(t, static_cast<u16>(kRecord + 0x0C)), untouched ? 0x77 : held ? 0x01 : 0x00);
                EXPECT_EQ(kit::ram(t, kRecord), held ? 0x88 : 0x89);
                EXPECT_EQ(kit::ram16(t, kPlayerX), r.want == Row::Undone ? 0x0777 : r.player_x);
                EXPECT_EQ(kit::ram(t, kHold), held ? 0x01 : r.hold);
                // The landing: on the block's top (0x0089 - height - 0x10),
                // standing on record 2, the fall and the jump block ended.
                EXPECT_EQ(kit::ram16(t, kPlayerY), landed ? 0x0079 : r.player_y);
                EXPECT_EQ(kit::ram(t, kStanding), landed ? 0x02 : r.standing);
                EXPECT_EQ(kit::ram(t, kVertical), landed ? 0x00 : r.vertical);
                EXPECT_EQ(kit::ram(t, kJumpBlocked), landed ? 0x00 : 0x33);
                if (held) {
                    EXPECT_EQ(kit::ram16(t, kHeld), kRecord);
                    EXPECT_EQ(kit::ram(t, kSide), r.side);
                    EXPECT_EQ(kit::ram(t, kDirection), r.direction);
                    EXPECT_EQ(kit::ram(t, kStarted), 0x01);
                    EXPECT_EQ(kit::ram(t, kSavedState), 0x00);
                    EXPECT_EQ(kit::ram(t, kSpeed), 0x00);
                    EXPECT_EQ(kit::ram(t, kState), 0x00);
                } else {
                    EXPECT_EQ(kit::ram(t, kSavedState), 0x5A);
                    EXPECT_EQ(kit::ram(t, kDirection), 0x00);
                }
            },
            {"block_object_handler", "platform_offset"});
        if (r.want == Row::Held) k.spans.push_back("block_object_hold_tail");
        if (r.want == Row::Undone) k.spans.push_back("block_object_hold_tail");
        k.max_interpreted_share = 0.7;  // the middle runs from stand-in bytes
        cases.push_back(k);
    }
    kit::run_cases(block_image(), cases, kit::from_rom_bank(3));
}

TEST_F(Bank03ObjectRoutines, InLockstep) {
    struct Call {
        u16 entry;
        std::function<void(gb_context*)> setup;
        const char* span;
    };
    const Call calls[] = {
        {0x764A, [](gb_context* c) {
             kit::bus_write16(c, kPlayerX, kObjX - 15);
             kit::bus_write(c, kScriptStep, 1);
         }, "object_player_contact"},
        {0x74B9, with(trig10, {{2, 1}}), "scene_object_handler_74b9"},
        {0x7428, with(trig20, {}), "scene_object_handler_7428"},
        {0x72D1, with(miss10, {}, [](gb_context* c) { kit::bus_write(c, kDirection, 0); }), "scene_object_handler_72d1"},
        {0x7404, nullptr, "item_object_handler_2"},
    };
    for (const Call& k : calls) {
        kit::RoutineCall call;
        call.entry = k.entry;
        call.setup = [k](gb_context* c) {
            kit::map_rom_bank(c, 3);
            world(c);
            if (k.setup) k.setup(c);
        };
        call.spans = {k.span};
        call.max_interpreted_share = 0.05;
        kit::run_routine_lockstep(home_bank::built(), call);
    }
}

// Frames of the level's object scan (0x31CF, pass after pass from the kit's
// driver), translated and interpreted in lockstep: bank 4's behaviours call
// the type dispatch 0x3416, which runs the bank-3 routine that the object's
// type record names. Behaviour class 0 is the cell stop (04:43C6, standing
// still over a cell at its bound, in state 2), class 1 the carryable update
// with the despawn check (04:4442). Types 0-2 name the gate 03:72D1, the
// item 03:7404 and the gate 03:7332. Between frames the test does what the
// player logic would: the player's x and facing, its two frame counters, and
// the cool-down that the home routine counts down.
constexpr u16 kScanTypeRecords = 0x5400;  // bank 1, 16 bytes a type
constexpr u16 kScanHandlers[3] = {0x72D1, 0x7404, 0x7332};
const kit::BuiltImage& scan_image() {
    static const kit::BuiltImage img = [] {
        std::vector<u8> rows(32, 0), types, records(16 * 3, 0);
        const u16 behaviours[2] = {0x43C6, 0x4442};
        for (int k = 0; k < 2; ++k) {
            rows[16 * k] = behaviours[k] & 0xFF;
            rows[16 * k + 1] = behaviours[k] >> 8;
            rows[16 * k + 2] = objects::kHitHandler & 0xFF;
            rows[16 * k + 3] = objects::kHitHandler >> 8;
        }
        for (int t = 0; t < 3; ++t) {
            const u16 at = static_cast<u16>(kScanTypeRecords + 16 * t);
            types.push_back(at & 0xFF);
            types.push_back(at >> 8);
            records[16 * t + 0x0C] = kScanHandlers[t] & 0xFF;
            records[16 * t + 0x0D] = kScanHandlers[t] >> 8;
        }
        return home_bank::builder()
            .with_listing(home_bank::kCellProbes)
            .without_stand_in(home_bank::kCellLookup)
            .stand_ins({kit::fixture("object_behaviour_stand_ins.sm83")})
            .patch_at(3, kit::guest_addr("behaviour_class_table"), rows, "behaviour rows 0-1")
            .patch("object_type_table", types)
            .patch_at(1, kScanTypeRecords, records, "the gate and item type records")
            .build();
    }();
    return img;
}

enum ScanClass : u8 { kCellStopClass = 0, kCarryableClass = 1 };
enum ScanType : u8 { kGate72D1 = 0, kItem7404 = 1, kGate7332 = 2 };

// Record n at (x, kRow) of the given class and type; every other record
// free unless kept; the map all 0x29 with the cell stop's bound 0x30.
void scan_record(gb_context* c, int n, u16 x, ScanClass cls, ScanType type, bool first) {
    const u8 bytes[16] = {static_cast<u8>(kRow), static_cast<u8>(kRow >> 8), static_cast<u8>(x), static_cast<u8>(x >> 8),
                          static_cast<u8>(objects::kSlot + n), type, 0x00, 0x00, cls, 0x00, 0x00, 0x00, 0x02, 0x28,
                          kExtent, 0x10};
    if (first) {
        objects::live_record(c, n, bytes);
        return;
    }
    for (int k = 0; k < 16; ++k) kit::bus_write(c, static_cast<u16>(objects::record(n) + k), bytes[k]);
    kit::bus_write(c, static_cast<u16>(guest::object_spawn_slots + bytes[4]), 0xFF);
}
void scan_world(gb_context* c) {
    kit::map_wram_bank(c, 1);
    objects::small_map(c, 0x29);
    kit::bus_write(c, kit::guest_addr("floor_cell_high"), 0x30);
    kit::bus_write16(c, kPlayerX, 0x0100);
    kit::bus_write16(c, kRowCopy, kRow);
    kit::bus_write(c, kCarried, 0xFF);
    kit::bus_write(c, kStanding, 0xFF);
    kit::bus_write(c, kState, 0x00);
    kit::bus_write(c, kCounterA, 0x05);
    kit::bus_write(c, kCounterB, 0x05);
    kit::bus_write(c, kCooldown, 0x00);
    kit::bus_write(c, kDirection, 0x00);
    kit::bus_write16(c, kSequence, 0x0000);
    for (u16 i = 0; i < 6; ++i) kit::bus_write(c, static_cast<u16>(kQueue + i), 0xEE);
    for (u16 i = 0; i < 10; ++i) kit::bus_write(c, static_cast<u16>(kFlags + i), 0x00);
    kit::bus_write(c, guest::sound_effect_queue, 0);
}

// One frame of a scripted run: what the test sets before the pass (x,
// facing, both frame counters; a cool-down of -1 is left as the last frame
// left it) and what the pass must leave.
struct ScanFrame {
    const char* what;
    u16 x;
    u8 facing, counters;
    int cooldown;
    u16 want_x;
    u16 q[3];
    std::vector<std::pair<int, u8>> flags;
    u16 sequence = 0;
};
void run_frames(objects::ScanPair& pair, const std::vector<ScanFrame>& frames) {
    for (const ScanFrame& f : frames) {
        SCOPED_TRACE(f.what);
        pair.write16(kPlayerX, f.x);
        pair.write(kDirection, f.facing);
        pair.write(kCounterA, f.counters);
        pair.write(kCounterB, f.counters);
        if (f.cooldown >= 0) pair.write(kCooldown, static_cast<u8>(f.cooldown));
        for (u16 i = 0; i < 6; ++i) pair.write(static_cast<u16>(kQueue + i), 0xEE);
        ASSERT_TRUE(pair.passes(1));
        EXPECT_EQ(pair.ram16(kPlayerX), f.want_x);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(pair.ram16(static_cast<u16>(kQueue + 2 * k)), f.q[k]) << "slot " << k;
        for (int k = 0; k < 10; ++k) {
            u8 want = 0;
            for (auto [fk, v] : f.flags)
                if (fk == k) want = v;
            EXPECT_EQ(pair.ram(F(k)), want) << "flag 0x" << std::hex << F(k);
        }
        EXPECT_EQ(pair.ram16(kSequence), f.sequence);
    }
}
void print_share(const char* what, const objects::ScanPair& pair) {
    const kit::Counted k = pair.counted();
    std::printf("[ %s ] %llu instructions native, %llu interpreted: native share %.4f\n", what,
                static_cast<unsigned long long>(k.native_total), static_cast<unsigned long long>(k.interpreted),
                pair.native_share());
    ::testing::Test::RecordProperty("native_share", std::to_string(pair.native_share()));
}

// The gate 03:72D1 right of the player's way (object_x 0x0240, extent
// 0x0C): the player is put back at object_x + 8 while the frame counters
// are below 5, at or before object_x + 8 and facing nowhere; facing right it
// is let be; beyond object_x + 8 facing left its approach triggers: both
// messages, 0xDCD2 set, the cool-down started, no push. Open, the player
// walks through while the cool-down runs, and the next trigger posts again.
TEST_F(Bank03ObjectRoutines, GateInScanFrames) {
    ASSERT_TRUE(scan_image().ok()) << scan_image().report();
    ASSERT_TRUE(scan_image().dropped.empty()) << scan_image().report();
    objects::ScanPair pair(scan_image().bytes, [](gb_context* c) {
        scan_record(c, 2, kObjX, kCellStopClass, kGate72D1, true);
        scan_world(c);
    });
    constexpr u16 kBack = kObjX + kExtent - 4;
    run_frames(pair, {
        {"walking in, counters 3: put back", 0x0250, 0x20, 3, -1, kBack, {E, E, E}, {}},
        {"against it, counters 4: put back", 0x0246, 0x20, 4, -1, kBack, {E, E, E}, {}},
        {"counters 5, not beyond +8: put back", 0x0247, 0x20, 5, -1, kBack, {E, E, E}, {}},
        {"facing right: let be", 0x0246, 0x10, 5, -1, 0x0246, {E, E, E}, {}},
        {"beyond +8 facing nowhere: put back", 0x0250, 0x00, 5, -1, kBack, {E, E, E}, {}},
        {"beyond +8 facing left: triggers", 0x0249, 0x20, 5, -1, 0x0249, {0x60EC, 0x60F2, E}, {{3, 1}}},
        {"open, cool-down running: walks through", 0x0240, 0x20, 5, -1, 0x0240, {E, E, E}, {{3, 1}}},
        {"open, again after the cool-down", 0x0250, 0x20, 5, 0, 0x0250, {0x60EC, 0x60F2, E}, {{3, 1}}},
    });
    EXPECT_EQ(pair.ram(kCooldown), 0x64);
    EXPECT_EQ(pair.ram(static_cast<u16>(objects::record(2) + 4)), objects::kSlot + 2) << "the gate stays";
    pair.expect_native({"cell_stop_object_behaviour", "scene_object_handler_72d1", "test_object_approach_checks",
                        "push_player_right_of_object"});
    print_share("gate frames", pair);
}

// The item 03:7404 (record 1, on the carryable update) and the gate 03:7332
// (record 2, left of the player's way): before the item the gate's trigger
// posts 0x60FE; the frame the player state is 2 the item sets 0xDCD0,
// queues sound 0x0A and is removed for good, and the gate, its cool-down
// running, puts the player back at object_x - extent - 4; its next trigger
// posts 0x6104 and starts sequence 0x2DD0. The freed record stays free.
TEST_F(Bank03ObjectRoutines, ItemAndGateInScanFrames) {
    ASSERT_TRUE(scan_image().ok()) << scan_image().report();
    objects::ScanPair pair(scan_image().bytes, [](gb_context* c) {
        scan_record(c, 1, 0x0180, kCarryableClass, kItem7404, true);
        scan_record(c, 2, kObjX, kCellStopClass, kGate7332, false);
        scan_world(c);
    });
    constexpr u16 kInline = kObjX - kExtent - 4;
    run_frames(pair, {{"item not taken, trigger", 0x0220, 0x10, 5, -1, 0x0220, {E, 0x60FE, E}, {}}});
    EXPECT_EQ(pair.ram(static_cast<u16>(objects::record(1) + 4)), objects::kSlot + 1) << "the item stays";
    pair.write(kState, 0x02);
    pair.write(guest::sound_effect_queue, 0);
    run_frames(pair, {{"item taken, cool-down running", 0x0220, 0x10, 5, -1, kInline, {E, E, E}, {{1, 1}}}});
    // The carryable's own movement step may queue its sound as well.
    const u8 queued = pair.ram(guest::sound_effect_queue);
    bool item_sound = false;
    for (u8 k = 0; k < queued && k < 4; ++k)
        item_sound |= pair.ram(static_cast<u16>(guest::sound_effect_queue + 1 + k)) == 0x0A;
    EXPECT_TRUE(item_sound) << "sound 0x0A queued";
    EXPECT_EQ(pair.ram(static_cast<u16>(objects::record(1) + 4)), 0xFD) << "record freed";
    EXPECT_EQ(pair.ram(static_cast<u16>(guest::object_spawn_slots + objects::kSlot + 1)), 0xF9) << "removed for good";
    run_frames(pair, {{"flag set, trigger", kInline, 0x10, 5, 0, kInline, {E, 0x6104, E}, {{1, 1}}, 0x2DD0},
                      {"item gone", kInline, 0x00, 5, -1, kInline, {E, E, E}, {{1, 1}}, 0x2DD0}});
    EXPECT_EQ(pair.ram(static_cast<u16>(objects::record(1) + 4)), 0xFD);
    pair.expect_native({"update_object_then_despawn", "object_record_update", "item_object_handler_2",
                        "cell_stop_object_behaviour", "scene_object_handler_7332", "test_object_approach_checks"});
    print_share("item and gate frames", pair);
}

}  // namespace
