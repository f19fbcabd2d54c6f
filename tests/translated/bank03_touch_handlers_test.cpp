// Bank 3's touch handlers: no action, damage, the extra life, the time
// bonus, the platform landing test, the health pickups and the Up-button
// handlers, each called the game's way: through the home touch dispatch
// 0x304D for an object record whose kind's row of the touch-handler table
// names the handler. The images are the home-bank one with one row per
// handler, a landing profile and the Up handlers' tile words in bank 1
// (three images, each with another of them at the block patch's address);
// the damage routine behind 0x370A is bank 1's own, seen through the point
// it takes, its sound effect and the knock-back direction it reads from the
// HL a handler hands on. Tables of cases
// against the interpreter with the outcome each handler is meant to give,
// and the damaging, removing and landing paths in lockstep.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_builder.h"
#include "support/routine_cases.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

namespace {

constexpr u16 kDispatch = 0x304D;  // the home touch dispatch
const u16 kWorkPointer = kit::guest_addr("work_pointer");
const u16 kMode = kit::guest_addr("touch_damage_mode");
const u16 kLives = kit::guest_addr("lives_count");
const u16 kTaken = kit::guest_addr("extra_life_taken");
const u16 kTimer = kit::guest_addr("level_timer");
const u16 kScene = kit::guest_addr("scene_number");
const u16 kTable = kit::guest_addr("touch_handler_table");
const u16 kRecord = static_cast<u16>(guest::object_records + 5 * 0x10);  // record 5
constexpr u8 kSlot = 0x21;
const u16 kVertical = kit::guest_addr("player_vertical_state");
const u16 kPlatform = kit::guest_addr("platform_index");
const u16 kPlayerX = kit::guest_addr("player_x");
const u16 kPlayerY = kit::guest_addr("player_y");
const u16 kProfilePointer = kit::guest_addr("landing_profile_pointer");
const u16 kHealth = kit::guest_addr("health");
const u16 kHealthMax = kit::guest_addr("health_max");
const u16 kPickupFlags = kit::guest_addr("pickup_flags");
const u16 kJoypad = kit::guest_addr("joypad_held");
const u16 kSpeed = kit::guest_addr("player_move_speed");
const u16 kActionTimer = kit::guest_addr("player_action_timer");
const u16 kUpFlags = kit::guest_addr("up_action_flags");
const u16 kKnockback = kit::guest_addr("knockback_active");
const u16 kMoveDirection = kit::guest_addr("player_move_direction");
const u16 kCarried = kit::guest_addr("carried_object_index");
// The player's x: the record's own x (0x0260) lies right of it, the word at
// record + 8 (kind, byte 9) left of it, the word at record + 0x0F (0x05,
// then kBeyondRecord) right of it again, so the knock-back direction shows
// which of the three HLs the damage got.
constexpr u16 kDamagePlayerX = 0x0100;
constexpr u8 kBeyondRecord = 0x03;

struct Handler {
    u8 kind;
    u16 addr;
    const char* span;
};
const Handler kNone1{0x01, 0x6E39, "touch_no_action"};
const Handler kNone2{0x02, 0x6F9F, "touch_no_action_2"};
const Handler kByState{0x03, 0x6F17, "state_damage"};
const Handler kByMode{0x04, 0x6F23, "mode_damage"};
const Handler kByModeA{0x05, 0x6F2F, "mode_damage_twins"};
const Handler kByModeB{0x06, 0x6F37, "mode_damage_twins"};
const Handler kByFlag{0x07, 0x6F41, "flag_damage"};
const Handler kAlways{0x08, 0x6F48, "damage_player"};
const Handler kByClearFlag{0x09, 0x6FA0, "clear_flag_damage"};
const Handler kExtraLife{0x0A, 0x6F4E, "extra_life"};
const Handler kTimeBonus{0x0B, 0x6F67, "time_bonus"};
const Handler kLanding{0x0C, 0x6E7A, "platform_landing_test"};
const Handler kPickup[4] = {{0x0D, 0x6F73, "health_pickups"},
                            {0x0E, 0x6F77, "health_pickups"},
                            {0x0F, 0x6F7B, "health_pickups"},
                            {0x10, 0x6F7F, "health_pickups"}};
const Handler kUp[5] = {{0x11, 0x6D3C, "up_action_1"},
                        {0x12, 0x6D5D, "up_action_2"},
                        {0x13, 0x6D87, "up_action_3"},
                        {0x14, 0x6DA7, "up_action_4"},
                        {0x15, 0x6DD0, "up_action_5"}};
const Handler kAll[] = {kNone1,     kNone2,     kByState,   kByMode,   kByModeA, kByModeB, kByFlag,
                        kAlways,    kByClearFlag, kExtraLife, kTimeBonus, kLanding, kPickup[0], kPickup[1],
                        kPickup[2], kPickup[3], kUp[0],     kUp[1],    kUp[2],   kUp[3],   kUp[4]};

// The landing profile: entry i (dx = i - 16) is i / 2 + 2 (the surface i / 2
// above the record's y), but entry 0 is 0x01 (1 below) and entry 31 is 0x00
// (2 below).
std::vector<u8> landing_profile() {
    std::vector<u8> p;
    for (int i = 0; i < 32; ++i) p.push_back(static_cast<u8>(i / 2 + 2));
    p[0] = 0x01;
    p[31] = 0x00;
    return p;
}

// The Up handlers' tile words in bank 1 (handlers 2, 4, 5): the one of
// `patched` (0-2) is 0xC838, the address the block patch 03:5650 writes its
// eight bytes to; the others 0xC858, which it leaves alone.
constexpr u16 kPatched = 0xC838, kLeftAlone = 0xC858;
const std::vector<u8> kBlock = {0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68};

kit::BuiltImage build_image(int patched) {
    kit::ImageBuilder b = home_bank::base_builder();
    std::vector<u8> rows(16 * 0x16, 0xEE);
    for (const Handler& h : kAll) {
        rows[16 * h.kind] = static_cast<u8>(h.addr);
        rows[16 * h.kind + 1] = static_cast<u8>(h.addr >> 8);
    }
    b.patch("touch_handler_table", rows);
    b.patch("landing_profile", landing_profile());
    std::vector<u8> words(8, 0x00);
    const int offsets[] = {0, 4, 6};
    for (int i = 0; i < 3; ++i) {
        const u16 w = i == patched ? kPatched : kLeftAlone;
        words[offsets[i]] = static_cast<u8>(w);
        words[offsets[i] + 1] = static_cast<u8>(w >> 8);
    }
    b.patch("up_action_tile_words", words);
    b.patch("c838_patch_bytes", kBlock);
    return b.build();
}

// Each image built the first time a test asks for it (most use only the
// first).
const kit::BuiltImage& image(int patched = 0) {
    static std::optional<kit::BuiltImage> imgs[3];
    if (!imgs[patched]) imgs[patched] = build_image(patched);
    return *imgs[patched];
}

u16 field(int offset) { return static_cast<u16>(kRecord + offset); }

struct Record {
    u8 state = 0x00, f9 = 0x00, fd = 0x00, fc = 0x00;
};

// What the game holds around a touch: lives 9, the scene 0x07 (its extra
// life already taken once), time 0x40, damage mode 1, the record's slot
// live, health 2 of 3, nothing carried, the player at x kDamagePlayerX.
void put(gb_context* c, const Handler& h, const Record& r) {
    const u8 bytes[16] = {0x40, 0x01, 0x60, 0x02, kSlot, 0x03, r.state, 0x00,
                          h.kind, r.f9, 0x00, 0x00, r.fc, r.fd, 0x77, 0x05};
    for (int i = 0; i < 16; ++i) kit::bus_write(c, field(i), bytes[i]);
    kit::bus_write(c, kWorkPointer, static_cast<u8>(kRecord));
    kit::bus_write(c, static_cast<u16>(kWorkPointer + 1), static_cast<u8>(kRecord >> 8));
    kit::bus_write(c, kMode, 0x01);
    kit::bus_write(c, kLives, 0x09);
    kit::bus_write(c, kScene, 0x07);
    kit::bus_write(c, static_cast<u16>(kTaken + 7), 0x01);
    kit::bus_write(c, guest::sound_effect_queue, 0);
    kit::bus_write(c, static_cast<u16>(guest::object_spawn_slots + kSlot), 0x01);
    kit::bus_write(c, static_cast<u16>(kRecord + 16), kBeyondRecord);
    kit::bus_write(c, kCarried, 0xFF);  // nothing carried
    kit::bus_write(c, kKnockback, 0);
    kit::bus_write(c, kMoveDirection, 0);
    kit::bus_write16(c, kPlayerX, kDamagePlayerX);
    kit::bus_write(c, kVertical, 0x20);
    kit::bus_write(c, kPlatform, 0xFF);
    kit::bus_write(c, kHealthMax, 0x03);
    kit::bus_write(c, kHealth, 0x02);
    for (u16 i = 0; i < 4; ++i) kit::bus_write(c, static_cast<u16>(kPickupFlags + i), 0x00);
    kit::bus_write(c, kJoypad, 0x40);
    kit::bus_write(c, kSpeed, 0x55);
    kit::bus_write(c, static_cast<u16>(kSpeed + 1), 0x56);
    kit::bus_write(c, kActionTimer, 0x00);
    for (u16 i = 0; i < 5; ++i) kit::bus_write(c, static_cast<u16>(kUpFlags + i), 0x00);
    kit::bus_write(c, kTimer, 0x40);  // the same byte as the second Up flag
    for (u16 i = 0; i < 12; ++i) kit::bus_write(c, static_cast<u16>(kPatched + i), 0xEE);
}

// The outcome: the damage call (none: hl 0), lives, the scene's taken byte
// (scene s), time, the record removed, the effect queued.
struct Want {
    u16 damage_hl = 0;  // 0: no damage
    u8 lives = 0x09, timer = 0x40;
    bool removed = false;
    u8 effect = 0;
    u8 scene = 0x07;
};

struct Row {
    const char* name;
    Handler handler;
    Record record;
    Want want;
    std::function<void(gb_context*)> extra = {};
};

bool removed(const gb_context* t) {
    return kit::ram(t, field(4)) == 0xFD && kit::ram(t, static_cast<u16>(guest::object_spawn_slots + kSlot)) == 0xF9;
}
u8 queued(const gb_context* t) {
    return kit::ram(t, guest::sound_effect_queue) == 0 ? 0 : kit::ram(t, static_cast<u16>(guest::sound_effect_queue + 1));
}

void check(gb_context* t, const Want& w) {
    EXPECT_EQ(kit::ram(t, kHealth), w.damage_hl ? 0x01 : 0x02) << "one point of damage";
    EXPECT_EQ(kit::ram(t, kKnockback), w.damage_hl ? 1 : 0) << "knock-back";
    if (w.damage_hl) {
        const u16 hit_x = static_cast<u16>(kit::bus_read(t, static_cast<u16>(w.damage_hl + 2)) |
                                           kit::bus_read(t, static_cast<u16>(w.damage_hl + 3)) << 8);
        EXPECT_EQ(kit::ram(t, kMoveDirection), hit_x >= kDamagePlayerX ? 0x10 : 0x20) << "knock-back direction from HL";
    }
    EXPECT_EQ(kit::ram(t, kLives), w.lives) << "lives";
    EXPECT_EQ(kit::ram(t, static_cast<u16>(kTaken + w.scene)), 0x01) << "extra life taken";
    EXPECT_EQ(kit::ram(t, kTimer), w.timer) << "time";
    EXPECT_EQ(removed(t), w.removed) << "removed";
    EXPECT_EQ(queued(t), w.damage_hl ? 0x0F : w.effect) << "sound effect";
    EXPECT_EQ(kit::ram(t, kWorkPointer), static_cast<u8>(kRecord)) << "work_pointer restored";
}

void run_rows(const std::vector<Row>& rows) {
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = kDispatch;
        k.spans = {"behaviour_handler_call", r.handler.span};
        k.setup = [r](gb_context* c) {
            put(c, r.handler, r.record);
            if (r.extra) r.extra(c);
        };
        k.check = [r](gb_context* t) { check(t, r.want); };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

class Bank03TouchHandlers : public kit::TranslatedTest {
protected:
    Bank03TouchHandlers()
        : TranslatedTest(image(), {"touch_no_action", "touch_no_action_2", "state_damage", "mode_damage",
                                   "mode_damage_twins", "flag_damage", "damage_player", "clear_flag_damage",
                                   "extra_life", "time_bonus", "platform_landing_test", "health_pickups",
                                   "up_action_1", "up_action_2", "up_action_3", "up_action_4", "up_action_5",
                                   "up_action_tail"}) {}
};

void mode(gb_context* c, u8 v) { kit::bus_write(c, kMode, v); }

// Damage: one point through 0x370A, with the HL each handler hands on; the
// conditions as the handlers test them.
TEST_F(Bank03TouchHandlers, DamageConditions) {
    const u16 rec = kRecord;
    const u16 rec6 = static_cast<u16>(kRecord + 6), recd = static_cast<u16>(kRecord + 0x0D);
    auto mode2 = [](gb_context* c) { mode(c, 2); };
    auto mode0 = [](gb_context* c) { mode(c, 0); };
    run_rows({
        {"no action 6E39", kNone1, {0x32, 0x00, 0x01}, {}},
        {"no action 6F9F", kNone2, {0x32, 0x00, 0x01}, {}},
        {"state 0x32 (low nibble 2)", kByState, {0x32}, {rec6}},
        {"state 0x02", kByState, {0x02}, {rec6}},
        {"state 0x23", kByState, {0x23}, {}},
        {"state 0x20", kByState, {0x20}, {}},
        {"mode 1", kByMode, {}, {rec}},
        {"mode 2", kByMode, {}, {}, mode2},
        {"mode 0", kByMode, {}, {}, mode0},
        {"twin A, mode 1", kByModeA, {}, {rec}},
        {"twin A, mode 2", kByModeA, {}, {}, mode2},
        {"twin B, mode 1", kByModeB, {}, {rec}},
        {"twin B, mode 2", kByModeB, {}, {}, mode2},
        {"+0x0D 1", kByFlag, {0, 0, 0x01}, {recd}},
        {"+0x0D 0x80", kByFlag, {0, 0, 0x80}, {recd}},
        {"+0x0D 0", kByFlag, {0, 0, 0x00}, {}},
        {"always", kAlways, {0x23, 0x05, 0x00}, {rec}},
        {"+9 0", kByClearFlag, {0, 0x00}, {rec}},
        {"+9 1", kByClearFlag, {0, 0x01}, {}},
        {"+9 0x80", kByClearFlag, {0, 0x80}, {}},
    });
}

// The extra life: lives + 1 with no limit, the scene's taken byte 1 (again),
// effect 0x0A, the object removed for good; the time bonus: + 10, wrapping,
// no sound, the object removed.
TEST_F(Bank03TouchHandlers, ExtraLifeAndTimeBonus) {
    auto lives = [](u8 v) { return [v](gb_context* c) { kit::bus_write(c, kLives, v); }; };
    auto scene = [](u8 v) { return [v](gb_context* c) { kit::bus_write(c, kScene, v); }; };
    auto timer = [](u8 v) { return [v](gb_context* c) { kit::bus_write(c, kTimer, v); }; };
    Want life9{0, 0x0A, 0x40, true, 0x0A};
    Want life255{0, 0x00, 0x40, true, 0x0A};
    Want life_scene1f{0, 0x0A, 0x40, true, 0x0A, 0x1F};
    run_rows({
        {"9 lives", kExtraLife, {}, life9},
        {"0xFF lives", kExtraLife, {}, life255, lives(0xFF)},
        {"scene 0x1F", kExtraLife, {}, life_scene1f, scene(0x1F)},
        {"time 0x40", kTimeBonus, {}, {0, 0x09, 0x4A, true}},
        {"time 0xF8 wraps to 2", kTimeBonus, {}, {0, 0x09, 0x02, true}, timer(0xF8)},
    });
}

void put16(gb_context* c, u16 addr, u16 v) {
    kit::bus_write(c, addr, static_cast<u8>(v));
    kit::bus_write(c, static_cast<u16>(addr + 1), static_cast<u8>(v >> 8));
}
u16 ram16(const gb_context* t, u16 addr) {
    return static_cast<u16>(kit::ram(t, addr) | kit::ram(t, static_cast<u16>(addr + 1)) << 8);
}

// The landing test on the record at y 0x0140, x 0x0260: the player lands
// from 1 pixel above the surface to 3 below it (the distance's low byte
// alone), the record's +0x0C/+0x0D start its timer outside scene 0x18.
TEST_F(Bank03TouchHandlers, PlatformLanding) {
    struct LandingRow {
        const char* name;
        u16 player_x, player_y;
        u16 surface;  // 0: no landing
        u8 vertical = 0x20, platform = 0xFF, fc = 0x00, scene = 0x07;
    };
    const LandingRow rows[] = {
        {"dx 3: on the surface", 0x0263, 0x0137, 0x0137},
        {"dx 3: 3 below", 0x0263, 0x013A, 0x0137},
        {"dx 3: 4 below", 0x0263, 0x013B, 0},
        {"dx 3: 1 above", 0x0263, 0x0136, 0x0137},
        {"dx 3: 2 above", 0x0263, 0x0135, 0},
        {"dx 3: 256 below", 0x0263, 0x0237, 0x0137},
        {"dx -16: surface 1 below y", 0x0250, 0x0141, 0x0141},
        {"dx 15: surface 2 below y", 0x026F, 0x0143, 0x0142},
        {"dx 0: surface 8 above y", 0x0260, 0x0138, 0x0138},
        {"dx -1 (x high byte borrow)", 0x025F, 0x0139, 0x0139},
        {"scene 0x18", 0x0263, 0x0137, 0x0137, 0x20, 0xFF, 0x00, 0x18},
        {"vertical state 0x21", 0x0263, 0x0137, 0, 0x21},
        {"vertical state 0", 0x0263, 0x0137, 0, 0x00},
        {"standing on record 2", 0x0263, 0x0137, 0, 0x20, 0x02},
        {"record +0x0C 3", 0x0263, 0x0137, 0, 0x20, 0xFF, 0x03},
        {"record +0x0C 2", 0x0263, 0x0137, 0x0137, 0x20, 0xFF, 0x02},
        {"record +0x0C 4", 0x0263, 0x0137, 0x0137, 0x20, 0xFF, 0x04},
    };
    std::vector<kit::Case> cases;
    for (const LandingRow& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = kDispatch;
        k.spans = {"behaviour_handler_call", "platform_landing_test"};
        k.setup = [r](gb_context* c) {
            put(c, kLanding, Record{0, 0, 0x07, r.fc});
            put16(c, kPlayerX, r.player_x);
            put16(c, kPlayerY, r.player_y);
            kit::bus_write(c, kVertical, r.vertical);
            kit::bus_write(c, kPlatform, r.platform);
            kit::bus_write(c, kScene, r.scene);
        };
        k.check = [r](gb_context* t) {
            const bool lands = r.surface != 0;
            EXPECT_EQ(ram16(t, kProfilePointer), kit::guest_addr("landing_profile"));
            EXPECT_EQ(ram16(t, kPlayerY), lands ? r.surface : r.player_y) << "player_y";
            EXPECT_EQ(kit::ram(t, kPlatform), lands ? 5 : r.platform) << "platform_index";
            EXPECT_EQ(kit::ram(t, kVertical), lands ? 0 : r.vertical) << "vertical state";
            const bool timer = lands && r.scene != 0x18;
            EXPECT_EQ(kit::ram(t, field(0x0C)), timer ? 0x01 : r.fc) << "+0x0C";
            EXPECT_EQ(kit::ram(t, field(0x0D)), timer ? 0x20 : 0x07) << "+0x0D";
            EXPECT_EQ(ram16(t, field(0)), 0x0140) << "the record's y";
            EXPECT_EQ(ram16(t, kWorkPointer), kRecord) << "work_pointer restored";
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

// The health pickups: below the limit, health + 1, the variant's flag, effect
// 0x0A, the object removed; at the limit nothing at all.
TEST_F(Bank03TouchHandlers, HealthPickups) {
    std::vector<kit::Case> cases;
    for (int v = 0; v < 4; ++v) {
        for (const bool full : {false, true}) {
            kit::Case k;
            k.name = "variant " + std::to_string(v) + (full ? ", full health" : "");
            k.entry = kDispatch;
            k.spans = {"behaviour_handler_call", "health_pickups"};
            k.setup = [v, full](gb_context* c) {
                put(c, kPickup[v], {});
                if (full) kit::bus_write(c, kHealth, 0x03);
            };
            k.check = [v, full](gb_context* t) {
                EXPECT_EQ(kit::ram(t, kHealth), 0x03);
                for (int i = 0; i < 4; ++i)
                    EXPECT_EQ(kit::ram(t, static_cast<u16>(kPickupFlags + i)), !full && i == v ? 1 : 0) << i;
                EXPECT_EQ(queued(t), full ? 0 : 0x0A);
                EXPECT_EQ(removed(t), !full);
            };
            cases.push_back(k);
        }
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

// The Up handlers: Up held while standing zeroes the speed bytes; the
// first time, the handler's own flag, the timer 0x3C, effect 2, and for
// handlers 2, 4 and 5 the block patch called with their own word (the
// image whose word for that handler is 0xC838 gets the eight bytes there).
TEST_F(Bank03TouchHandlers, UpButtonHandlers) {
    struct UpRow {
        std::string name;
        int handler;
        u8 joypad = 0x40, vertical = 0x00, flag = 0x00;
        bool acts() const { return joypad & 0x40 && vertical == 0; }
        bool first() const { return acts() && flag == 0; }
    };
    const int tile_word[5] = {-1, 0, -1, 1, 2};  // which image's patched word the handler reads
    for (int patched = 0; patched < 3; ++patched) {
        std::vector<kit::Case> cases;
        for (int h = 0; h < 5; ++h) {
            if (patched > 0 && tile_word[h] < 0) continue;
            const std::string n = "handler " + std::to_string(h + 1);
            std::vector<UpRow> rows = {{n, h}};
            if (patched == 0) {
                rows.push_back({n + ", only Up's neighbours held", h, 0xBF});
                rows.push_back({n + ", in the air", h, 0x40, 0x20});
                rows.push_back({n + ", used", h, 0xFF, 0x00, 0x01});
            }
            for (const UpRow& r : rows) {
                const bool tiles = r.first() && tile_word[h] == patched;
                kit::Case k;
                k.name = r.name + " (word " + std::to_string(patched) + ")";
                k.entry = kDispatch;
                k.spans = {"behaviour_handler_call", kUp[h].span};
                if (r.first()) k.spans.push_back("up_action_tail");
                k.setup = [r](gb_context* c) {
                    put(c, kUp[r.handler], {});
                    for (u16 i = 0; i < 5; ++i) kit::bus_write(c, static_cast<u16>(kUpFlags + i), 0x00);
                    kit::bus_write(c, kJoypad, r.joypad);
                    kit::bus_write(c, kVertical, r.vertical);
                    kit::bus_write(c, static_cast<u16>(kUpFlags + r.handler), r.flag);
                };
                k.check = [r, tiles](gb_context* t) {
                    EXPECT_EQ(kit::ram(t, kSpeed), r.acts() ? 0x00 : 0x55);
                    EXPECT_EQ(kit::ram(t, static_cast<u16>(kSpeed + 1)), r.acts() ? 0x00 : 0x56);
                    for (int i = 0; i < 5; ++i)
                        EXPECT_EQ(kit::ram(t, static_cast<u16>(kUpFlags + i)),
                                  i == r.handler && (r.first() || r.flag) ? 1 : 0)
                            << "flag " << i;
                    EXPECT_EQ(kit::ram(t, kActionTimer), r.first() ? 0x3C : 0x00);
                    EXPECT_EQ(queued(t), r.first() ? 0x02 : 0x00);
                    for (u16 i = 0; i < 12; ++i) {
                        const bool gap = i >= 4 && i < 8;
                        EXPECT_EQ(kit::ram(t, static_cast<u16>(kPatched + i)),
                                  tiles && !gap ? kBlock[i < 4 ? i : i - 4] : 0xEE)
                            << "tile byte " << i;
                    }
                };
                cases.push_back(k);
            }
        }
        kit::run_cases(image(patched), cases, kit::from_rom_bank(4));
    }
}

// In lockstep: damage by state (through 0x6F48 with HL = record + 6) and by
// +9, the extra life, the time bonus.
TEST_F(Bank03TouchHandlers, PathsInLockstep) {
    const Row rows[] = {
        {"state", kByState, {0x12}, {static_cast<u16>(kRecord + 6)}},
        {"+9", kByClearFlag, {0, 0x00}, {kRecord}},
        {"extra life", kExtraLife, {}, {0, 0x0A, 0x40, true, 0x0A}},
        {"time bonus", kTimeBonus, {}, {0, 0x09, 0x4A, true}},
        {"pickup 2", kPickup[2], {}, {}},
        {"landing", kLanding, {}, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        kit::RoutineCall call;
        call.entry = kDispatch;
        call.spans = {"behaviour_handler_call", r.handler.span};
        call.setup = [r](gb_context* c) {
            kit::map_rom_bank(c, 4);
            put(c, r.handler, r.record);
        };
        const bool own_check = r.handler.addr == kPickup[2].addr || r.handler.addr == kLanding.addr;
        if (r.handler.addr == kLanding.addr)
            call.setup = [r](gb_context* c) {
                kit::map_rom_bank(c, 4);
                put(c, r.handler, r.record);
                put16(c, kPlayerX, 0x0263);
                put16(c, kPlayerY, 0x0136);
            };
        kit::run_routine_lockstep(image(), call, [r, own_check](gb_context* t) {
            if (!own_check) return check(t, r.want);
            if (r.handler.addr == kLanding.addr) {
                EXPECT_EQ(ram16(t, kPlayerY), 0x0137);
                EXPECT_EQ(kit::ram(t, kPlatform), 5);
            } else {
                EXPECT_EQ(kit::ram(t, static_cast<u16>(kPickupFlags + 2)), 1);
                EXPECT_TRUE(removed(t));
            }
        });
    }
}

}  // namespace
