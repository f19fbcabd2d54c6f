// The player's damage and knock-back (01:75ED fall_damage, 01:7614
// hazard_cell_check, 01:76C5 damage_player, 01:735F knockback_step),
// translated and compared with the interpreter through the routine harness
// with bank 1 mapped, as the player logic and the home wrapper 0x370A call
// them: tables of hits and of the guards that ignore them, the hazard
// cell's range and map lookup, the knock-back's frames to its end, and a
// hit and a knock-back in lockstep.
//
// The image is the home-bank one with fixtures/player_damage_stand_ins.sm83
// (the drop's map lookup 04:429C names test cells). The reversed walk step
// 01:71A3 and the jump start 01:7210 that the knock-back calls run as
// themselves, the jump held off by jump_lock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/player_damage_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

namespace {

// The addresses are looked up by name, so the tests hold no literal addresses for these variables.
// Widths matter when writing them: sequence_address, pushed_record and the entries of
// map_column_table are 16-bit words written with bus_write16, and the others in this group are
// handled as bytes.
const u16 kHealth = kit::guest_addr("health");
const u16 kTimer = kit::guest_addr("invulnerability_timer");
const u16 kKnockback = kit::guest_addr("knockback_active");
const u16 kFallPending = kit::guest_addr("fall_damage_pending");
const u16 kInvincible = kit::guest_addr("invincibility_mode");
// Two bytes: the range's low end here and its high end at the next address.
const u16 kRange = kit::guest_addr("hazard_cell_range");
const u16 kClimb = kit::guest_addr("climb_direction");
const u16 kCarried = kit::guest_addr("carried_object_index");
const u16 kColumns = kit::guest_addr("map_column_table");
const u16 kMap = kit::guest_addr("tile_map_buffer");
// The three stored bytes below and action_state get kMark before each hit, so a knock-back that
// wrote them can be told from a hit that left them alone.
const u16 kStoredDirection = kit::guest_addr("player_move_direction");
const u16 kStoredSpeed = kit::guest_addr("player_move_speed");
const u16 kStoredMode = kit::guest_addr("player_speed_mode");
const u16 kAction = kit::guest_addr("action_state");
const u16 kScript = kit::guest_addr("sequence_address");
const u16 kForced = kit::guest_addr("forced_move_state");
const u16 kPushState = kit::guest_addr("push_state");
const u16 kPushedRecord = kit::guest_addr("pushed_record");
// The first byte counts the queued effects and the effect numbers follow it, so a single queued
// effect lies at kSoundQueue + 1.
const u16 kSoundQueue = kit::guest_addr("sound_effect_queue");
const u16 kMoveSpeed = kit::guest_addr("move_speed");
const u16 kJumpLock = kit::guest_addr("jump_lock");
// The same address as kFallPending, because both look up fall_damage_pending. The fall test reads
// its result through this name and put() writes the start value through the other.
const u16 kFallDamage = kit::guest_addr("fall_damage_pending");
constexpr u16 kFall = 0x75ED, kHazard = 0x7614, kHit = 0x76C5, kKnockStep = 0x735F;
constexpr u16 kHitter = 0xCB80;     // the hitting object's bytes: x at +2
// Must differ from every value a knock-back is expected to store in the marked bytes (0x10 or
// 0x20, 0x22, and 0), or an untouched byte would look written.
constexpr u8 kMark = 0x5A;

using player_damage::image;

class Bank01PlayerDamage : public kit::TranslatedTest {
protected:
    // Names the four routines these tests enter. Tests that go through a further routine, such as
    // drop_carried_object, add it to the spans of their own call.
    Bank01PlayerDamage()
        : TranslatedTest(image(), {"fall_damage", "hazard_cell_check", "damage_player", "knockback_step"}) {}
};

// The player in play: every guard clear, health 5, nothing carried, scene
// 3, marks in what a hit writes.
struct Player {
    // Each field but health, scene and the position is neutral at its default: 0 clears the guard,
    // and 0xFF in carried means no object is held. A case therefore changes just the one field it
    // is about. The default y of 0x54 puts the player in map row 5, (0x54 - 4) / 16.
    u8 health = 5, scene = 0x03, invincible = 0, fall = 0, knockback = 0, timer = 0, climb = 0, forced = 0;
    u16 script = 0;
    u8 carried = 0xFF;
    u16 player_x = 0x0100, player_y = 0x0054;
};

// Writes the whole starting state, so a case inherits nothing in these variables. Callers that
// need another value in one of them, such as push_state, must write it after this call. It leaves
// move_speed, jump_lock, the map and the hitter's record alone.
void put(gb_context* c, const Player& p) {
    kit::map_rom_bank(c, 1);
    kit::bus_write(c, kHealth, p.health);
    kit::bus_write(c, guest::scene_number, p.scene);
    kit::bus_write(c, kInvincible, p.invincible);
    kit::bus_write(c, kFallPending, p.fall);
    kit::bus_write(c, kKnockback, p.knockback);
    kit::bus_write(c, kTimer, p.timer);
    kit::bus_write(c, kClimb, p.climb);
    kit::bus_write(c, kForced, p.forced);
    kit::bus_write16(c, kScript, p.script);
    kit::bus_write(c, kCarried, p.carried);
    kit::bus_write16(c, guest::player_x, p.player_x);
    kit::bus_write16(c, guest::player_y, p.player_y);
    kit::bus_write(c, kSoundQueue, 0);
    kit::bus_write(c, kStoredDirection, kMark);
    kit::bus_write(c, kStoredSpeed, kMark);
    kit::bus_write(c, kStoredMode, kMark);
    kit::bus_write(c, kAction, kMark);
    kit::bus_write(c, kPushState, 0);
}

// What a damage leaves: health, the timer, the knock-back's stored bytes
// (kMark: untouched) and the effects queued.
struct Outcome {
    // sounds is the number of effects queued, not an effect number.
    u8 health, timer, knockback, direction, speed, sounds;
};

// Checks the health, the timer, the knock-back flag, the four marked bytes and the sound queue of
// the translated machine against one expected row.
void expect_outcome(gb_context* t, const Outcome& o) {
    EXPECT_EQ(kit::ram(t, kHealth), o.health);
    EXPECT_EQ(kit::ram(t, kTimer), o.timer);
    EXPECT_EQ(kit::ram(t, kKnockback), o.knockback);
    EXPECT_EQ(kit::ram(t, kStoredDirection), o.direction);
    EXPECT_EQ(kit::ram(t, kStoredSpeed), o.speed);
    // Player_speed_mode and action_state have no field in Outcome; their expected value follows
    // from the direction. With direction 0x10 or 0x20 both must be 0, and with direction kMark
    // both must still hold 0x5A.
    const u8 knocked = o.direction != kMark ? 0 : kMark;  // a knock-back clears both
    EXPECT_EQ(kit::ram(t, kStoredMode), knocked);
    EXPECT_EQ(kit::ram(t, kAction), knocked);
    // A wrong count ends this helper here, so the next line does not read a queue entry that was
    // never filled.
    ASSERT_EQ(kit::ram(t, kSoundQueue), o.sounds);
    if (o.sounds) { EXPECT_EQ(kit::ram(t, static_cast<u16>(kSoundQueue + 1)), 0x0F); }
}

// Fits only a player who starts with health 5, timer 0 and no knock-back. Cases whose guard is one
// of those values spell out their own row, because the guard's value is still there afterwards.
constexpr Outcome kUntouched{5, 0, 0, kMark, kMark, 0};

// An object's hit, C points, the hitting object's x at HL + 2.
struct Hit {
    const char* name;
    Player player;
    u8 points;
    u16 hitter_x;
    Outcome want;
};

TEST_F(Bank01PlayerDamage, AnObjectsHitByScene) {
    // Takes a plain function pointer, which a lambda without captures converts to. An edit can
    // thus use constants but no local variables.
    auto with = [](void (*edit)(Player&)) {
        Player p;
        edit(p);
        return p;
    };
    // Health is judged by bit 7 after the subtraction: 2 - 3 gives 0xFF and 1 - 3 gives 0xFE, and
    // both end as 0xFF, while 1 - 1 = 0 is still alive. The direction comes from comparing the two
    // x values: a hitter at 0x0100 or beyond gives 0x10, one at 0x00FF gives 0x20. Scenes that set
    // a timer do not knock back, and they skip the timer when health is used up; the sound is
    // queued either way.
    const Hit hits[] = {
        {"knock-back: the hitter at the player's x, Right", Player{}, 1, 0x0100, {4, 0, 1, 0x10, 0x22, 1}},
        {"knock-back: the hitter one pixel left, Left", Player{}, 1, 0x00FF, {4, 0, 1, 0x20, 0x22, 1}},
        {"knock-back: the hitter far right", Player{}, 2, 0x0250, {3, 0, 1, 0x10, 0x22, 1}},
        {"used up: stored as 0xFF, knock-back all the same", with([](Player& p) { p.health = 2; }), 3, 0x0100,
         {0xFF, 0, 1, 0x10, 0x22, 1}},
        {"health 1 minus 1 is 0, not used up", with([](Player& p) { p.health = 1; }), 1, 0x0100, {0, 0, 1, 0x10, 0x22, 1}},
        {"health 1 minus 3: 0xFE is stored as 0xFF", with([](Player& p) { p.health = 1; }), 3, 0x0100,
         {0xFF, 0, 1, 0x10, 0x22, 1}},
        {"scene 0x0D: 120 frames", with([](Player& p) { p.scene = 0x0D; }), 1, 0x0100, {4, 0x78, 0, kMark, kMark, 1}},
        {"scene 0x17: 120 frames", with([](Player& p) { p.scene = 0x17; }), 1, 0x0100, {4, 0x78, 0, kMark, kMark, 1}},
        {"scene 0x1E: 120 frames", with([](Player& p) { p.scene = 0x1E; }), 1, 0x0100, {4, 0x78, 0, kMark, kMark, 1}},
        {"scene 0x15: 60 frames", with([](Player& p) { p.scene = 0x15; }), 1, 0x0100, {4, 0x3C, 0, kMark, kMark, 1}},
        {"scene 0x15 used up: no timer", with([](Player& p) { p.scene = 0x15; p.health = 1; }), 2, 0x0100,
         {0xFF, 0, 0, kMark, kMark, 1}},
        {"scene 0x1E used up: no timer", with([](Player& p) { p.scene = 0x1E; p.health = 1; }), 2, 0x0100,
         {0xFF, 0, 0, kMark, kMark, 1}},
        {"scene 0x16 knocks back", with([](Player& p) { p.scene = 0x16; }), 1, 0x0100, {4, 0, 1, 0x10, 0x22, 1}},
        {"scene 0x18, the hitter to the left: speed 0x22", with([](Player& p) { p.scene = 0x18; }), 1, 0x00F0,
         {4, 0, 1, 0x20, 0x22, 1}},
        {"invincibility_mode 1 still hurts", with([](Player& p) { p.invincible = 1; }), 1, 0x0100,
         {4, 0, 1, 0x10, 0x22, 1}},
        // The guards, each alone.
        {"invincibility_mode 2", with([](Player& p) { p.invincible = 2; }), 1, 0x0100, kUntouched},
        {"a fall pending", with([](Player& p) { p.fall = 1; }), 1, 0x0100, kUntouched},
        {"a script running (low byte)", with([](Player& p) { p.script = 0x0001; }), 1, 0x0100, kUntouched},
        {"a script running (high byte)", with([](Player& p) { p.script = 0x4100; }), 1, 0x0100, kUntouched},
        {"knocked back already", with([](Player& p) { p.knockback = 1; }), 1, 0x0100,
         {5, 0, 1, kMark, kMark, 0}},
        {"invulnerable for one more frame", with([](Player& p) { p.timer = 1; }), 1, 0x0100,
         {5, 1, 0, kMark, kMark, 0}},
        {"climbing", with([](Player& p) { p.climb = 1; }), 1, 0x0100, kUntouched},
        {"a forced run", with([](Player& p) { p.forced = 0x10; }), 1, 0x0100, kUntouched},
        {"health used up", with([](Player& p) { p.health = 0xFF; }), 1, 0x0100, {0xFF, 0, 0, kMark, kMark, 0}},
        {"health 0x80 counts as used up", with([](Player& p) { p.health = 0x80; }), 1, 0x0100,
         {0x80, 0, 0, kMark, kMark, 0}},
    };
    std::vector<kit::Case> cases;
    for (const Hit& h : hits) {
        kit::Case k;
        k.name = h.name;
        k.entry = kHit;
        k.spans = {"damage_player"};
        // The row is copied into both lambdas, which are stored in the case and called later, once
        // run_cases works through the finished list.
        k.setup = [h](gb_context* c) {
            put(c, h.player);
            kit::bus_write16(c, static_cast<u16>(kHitter + 2), h.hitter_x);
            // HL points at the hitter's record, 0xCB80, so the x written above lies at 0xCB82; C
            // carries the points to take off.
            c->h = kHitter >> 8;
            c->l = kHitter & 0xFF;
            c->c = h.points;
        };
        k.check = [h](gb_context* t) { expect_outcome(t, h.want); };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(1));
}

// A carried object is put down first; HL and BC come through the drop, so
// the points and the hitter's side are the ones the caller gave. The
// pushed object's byte: low byte + 9 with no carry into the high byte.
TEST_F(Bank01PlayerDamage, AHitDropsTheCarriedObjectAndClearsThePushedByte) {
    kit::RoutineCall call;
    call.entry = kHit;
    // The drop is listed as well because this call runs through it before the damage is done.
    call.spans = {"damage_player", "drop_carried_object"};
    call.max_interpreted_share = 0.2;  // the far call into the stand-in lookup
    call.setup = [](gb_context* c) {
        Player p;
        // Object 2's record starts 2 * 16 bytes into object_records, and its x is the word at
        // offset 2. That word must afterwards hold the player's x, 0x0100.
        p.carried = 2;
        put(c, p);
        // The carried object beyond the level: put at the player's x.
        kit::bus_write16(c, static_cast<u16>(guest::object_records + 2 * 16 + 2), 0xFFF0);
        // Left of the player's 0x0100, so the expected direction is 0x20. If the drop lost HL, the
        // comparison would use some other word.
        kit::bus_write16(c, static_cast<u16>(kHitter + 2), 0x00F0);
        c->h = kHitter >> 8;
        c->l = kHitter & 0xFF;
        c->c = 2;
        // Set after put(), which clears it. The hit is expected to bring it back to 0.
        kit::bus_write(c, kPushState, 1);
        // The low byte is chosen to overflow: 0xF8 + 9 = 0x101, of which 0x01 is kept, giving
        // 0xDD01. A full 16-bit addition would give 0xDE01. Both bytes are marked with 0x77, so
        // the checks show which of the two was cleared.
        kit::bus_write16(c, kPushedRecord, 0xDDF8);
        kit::bus_write(c, 0xDD01, 0x77);
        kit::bus_write(c, 0xDE01, 0x77);
    };
    kit::run_checked(image(), call, [](gb_context* t) {
        EXPECT_EQ(kit::ram(t, kCarried), 0xFF);
        EXPECT_EQ(kit::ram16(t, static_cast<u16>(guest::object_records + 2 * 16 + 2)), 0x0100);
        // Health 5 less the 2 points in C is 3, which also shows that C came through the drop
        // unchanged.
        expect_outcome(t, {3, 0, 1, 0x20, 0x22, 1});
        EXPECT_EQ(kit::ram(t, 0xDD01), 0x00);
        EXPECT_EQ(kit::ram(t, 0xDE01), 0x77);
        EXPECT_EQ(kit::ram(t, kPushState), 0x00);
    });
}

// A long fall: two points, or used up with the fall still pending.
TEST_F(Bank01PlayerDamage, FallDamage) {
    struct Fall {
        const char* name;
        u8 health, invincible, health_after, timer, pending, sounds;
    };
    // What counts is bit 7 of the result, not of the health before: 0x81 - 2 = 0x7F survives,
    // though an object's hit would treat 0x81 as used up already, and 0x82 - 2 = 0x80 is stored as
    // 0xFF. A survivor gets 120 frames of invulnerability, one sound and the pending flag cleared.
    // A used-up player keeps the flag and gets neither timer nor sound.
    const Fall falls[] = {
        {"health 5", 5, 0, 3, 0x78, 0, 1},
        {"health 2 leaves 0", 2, 0, 0, 0x78, 0, 1},
        {"health 1 is used up", 1, 0, 0xFF, 0, 1, 0},
        {"health 0 is used up", 0, 0, 0xFF, 0, 1, 0},
        {"health 0x81: 0x7F, bit 7 clear", 0x81, 0, 0x7F, 0x78, 0, 1},
        {"health 0x82: 0x80 is used up", 0x82, 0, 0xFF, 0, 1, 0},
        {"invincibility_mode 1 still falls", 5, 1, 3, 0x78, 0, 1},
        {"invincibility_mode 2: nothing", 5, 2, 5, 0, 1, 0},
        {"invincibility_mode 0xFF: nothing", 5, 0xFF, 5, 0, 1, 0},
    };
    std::vector<kit::Case> cases;
    for (const Fall& f : falls) {
        kit::Case k;
        k.name = f.name;
        k.entry = kFall;
        k.spans = {"fall_damage"};
        k.setup = [f](gb_context* c) {
            Player p;
            p.health = f.health;
            p.invincible = f.invincible;
            // Starts at 1 so that a 0 afterwards can only come from the routine.
            p.fall = 1;
            p.knockback = 1;  // not a guard of the fall
            // Climbing holds off an object's hit but must not hold off a fall.
            p.climb = 1;
            put(c, p);
        };
        k.check = [f](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kHealth), f.health_after);
            EXPECT_EQ(kit::ram(t, kTimer), f.timer);
            EXPECT_EQ(kit::ram(t, kFallDamage), f.pending);
            ASSERT_EQ(kit::ram(t, kSoundQueue), f.sounds);
            if (f.sounds) { EXPECT_EQ(kit::ram(t, static_cast<u16>(kSoundQueue + 1)), 0x0F); }
            // A fall does not knock back, so the stored direction keeps its mark.
            EXPECT_EQ(kit::ram(t, kStoredDirection), kMark);
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(1));
}

// The hazard cell: the map byte at column player_x / 16 (through the column
// table) and row (player_y - 4) / 16. The test map's column c starts at
// offset 0x14 * c; the cell is set per case and every other map byte is
// 0xEE.
constexpr u16 kColumnCells = 0x14, kMapColumns = 0x20;

// low and high are written to the two range bytes as they stand, even when reversed; cell is the
// map byte placed under the player.
struct Hazard {
    const char* name;
    Player player;
    u8 low, high, cell;
    Outcome want;
};

// Computes the cell separately from the routine, so that the setup can place the byte where the
// lookup should find it. For x 0x0120 and y 0x0054 the column is 0x12 and the row 5: 0x14 * 0x12 +
// 5 = 0x16D bytes into the map. player_y must be at least 4, and the row must stay below 0x14 or
// the cell would fall into the next column.
u16 hazard_cell(const Player& p) {
    return static_cast<u16>(kMap + kColumnCells * (p.player_x >> 4) + ((p.player_y - 4) >> 4));
}

TEST_F(Bank01PlayerDamage, HazardCells) {
    auto with = [](void (*edit)(Player&)) {
        Player p;
        // Column 0x12 with bit 3 clear, so the default knock-back direction is Right (0x10).
        p.player_x = 0x0120;
        edit(p);
        return p;
    };
    const Player at = with([](Player&) {});
    const Outcome hurt{4, 0, 1, 0x10, 0x22, 1};
    const Outcome none{5, 0, 0, kMark, kMark, 0};
    // There is no hitting object here, so bit 3 of player_x picks the direction: 0x0120 gives
    // Right, 0x0128 and 0x011F give Left. A hit costs one point. The guards differ from an
    // object's hit: a running script does not stop it, and scene 0x17 knocks back instead of
    // setting a timer. With the reversed range 0x40 to 0x30, a cell equal to the low byte still
    // hurts, although it is above the high byte.
    const Hazard hazards[] = {
        {"the lowest cell of the range", at, 0x30, 0x34, 0x30, hurt},
        {"the highest cell of the range", at, 0x30, 0x34, 0x34, hurt},
        {"inside", at, 0x30, 0x34, 0x32, hurt},
        {"below", at, 0x30, 0x34, 0x2F, none},
        {"above", at, 0x30, 0x34, 0x35, none},
        {"reversed range: the low byte's cell hurts", at, 0x40, 0x30, 0x40, hurt},
        {"reversed range: between is safe", at, 0x40, 0x30, 0x35, none},
        {"reversed range: the high byte's cell is safe", at, 0x40, 0x30, 0x30, none},
        {"bit 3 of player_x set: knocked Left", with([](Player& p) { p.player_x = 0x0128; }), 0x30, 0x34, 0x31,
         {4, 0, 1, 0x20, 0x22, 1}},
        {"the column below: 0x011F", with([](Player& p) { p.player_x = 0x011F; }), 0x30, 0x34, 0x31,
         {4, 0, 1, 0x20, 0x22, 1}},
        {"bit 7 of player_x's low byte: column 0x18", with([](Player& p) { p.player_x = 0x0180; }), 0x30, 0x34, 0x31, hurt},
        {"high byte 0: column 0x0F", with([](Player& p) { p.player_x = 0x00F0; }), 0x30, 0x34, 0x31, hurt},
        {"y - 4 borrows into the high byte", with([](Player& p) { p.player_y = 0x0102; }), 0x30, 0x34, 0x31, hurt},
        {"row 0 at y 4", with([](Player& p) { p.player_y = 0x0004; }), 0x30, 0x34, 0x31, hurt},
        {"health 0: plain decrement to 0xFF, knock-back", with([](Player& p) { p.health = 0; }), 0x30, 0x34, 0x31,
         {0xFF, 0, 1, 0x10, 0x22, 1}},
        {"scene 0x0D: 120 frames", with([](Player& p) { p.scene = 0x0D; }), 0x30, 0x34, 0x31, {4, 0x78, 0, kMark, kMark, 1}},
        {"scene 0x1E: 120 frames", with([](Player& p) { p.scene = 0x1E; }), 0x30, 0x34, 0x31, {4, 0x78, 0, kMark, kMark, 1}},
        {"scene 0x0D, health 0: 0xFF and no timer", with([](Player& p) { p.scene = 0x0D; p.health = 0; }), 0x30, 0x34,
         0x31, {0xFF, 0, 0, kMark, kMark, 1}},
        {"scene 0x17 knocks back", with([](Player& p) { p.scene = 0x17; }), 0x30, 0x34, 0x31, hurt},
        {"invincibility_mode 2", with([](Player& p) { p.invincible = 2; }), 0x30, 0x34, 0x31, none},
        {"a fall pending", with([](Player& p) { p.fall = 1; }), 0x30, 0x34, 0x31, none},
        {"knocked back already", with([](Player& p) { p.knockback = 1; }), 0x30, 0x34, 0x31, {5, 0, 1, kMark, kMark, 0}},
        {"invulnerable", with([](Player& p) { p.timer = 1; }), 0x30, 0x34, 0x31, {5, 1, 0, kMark, kMark, 0}},
        {"climbing", with([](Player& p) { p.climb = 1; }), 0x30, 0x34, 0x31, none},
        {"health used up", with([](Player& p) { p.health = 0xFF; }), 0x30, 0x34, 0x31, {0xFF, 0, 0, kMark, kMark, 0}},
        {"health 0x80 counts as used up", with([](Player& p) { p.health = 0x80; }), 0x30, 0x34, 0x31,
         {0x80, 0, 0, kMark, kMark, 0}},
        {"health 2 (bit 1 only) is hurt", with([](Player& p) { p.health = 2; }), 0x30, 0x34, 0x31, {1, 0, 1, 0x10, 0x22, 1}},
        {"a script does not guard it", with([](Player& p) { p.script = 0x4100; }), 0x30, 0x34, 0x31, hurt},
    };
    std::vector<kit::Case> cases;
    for (const Hazard& h : hazards) {
        kit::Case k;
        k.name = h.name;
        k.entry = kHazard;
        k.spans = {"hazard_cell_check"};
        k.setup = [h](gb_context* c) {
            put(c, h.player);
            kit::bus_write(c, kRange, h.low);
            kit::bus_write(c, static_cast<u16>(kRange + 1), h.high);
            // Fills all 0x20 columns of 0x14 cells with 0xEE, which lies outside every range in
            // the table. A lookup that lands on a wrong cell of the map then reads as no hazard
            // and fails the cases that expect a hit.
            for (u16 a = kMap; a < kMap + kColumnCells * kMapColumns; ++a) kit::bus_write(c, a, 0xEE);
            // The table holds offsets from the start of the map, two bytes per column, not
            // addresses: column 0x12 gets 0x0168.
            for (u16 col = 0; col < kMapColumns; ++col)
                kit::bus_write16(c, static_cast<u16>(kColumns + 2 * col), static_cast<u16>(kColumnCells * col));
            // Has to follow the fill, which would overwrite it.
            kit::bus_write(c, hazard_cell(h.player), h.cell);
        };
        k.check = [h](gb_context* t) { expect_outcome(t, h.want); };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(1));
}

// The knock-back from speed 0x22: 17 frames of movement (0x20 down to 0),
// the 18th ends it with 120 frames of invulnerability and keeps speed 0.
// A frame that moves walks the object against move_direction (Right here):
// (subpixel + speed) / 16 pixels left, the rest kept as the subpixel.
const u16 kObjectX = kit::guest_addr("object_x");
const u16 kSubpixel = kit::guest_addr("move_subpixel");
// The moving object's own direction byte, separate from the stored player_move_direction that a
// hit writes.
const u16 kMoveDirection = kit::guest_addr("move_direction");
constexpr u16 kWalkFrom = 0x0200;

// The knocked-back object at x 0x0200, subpixel 0, latched Right.
void walk_state(gb_context* c) {
    // The subpixel starts at 0 so that one step's result depends on the speed alone, as
    // expect_walked assumes.
    kit::bus_write16(c, kObjectX, kWalkFrom);
    kit::bus_write(c, kSubpixel, 0);
    kit::bus_write(c, kMoveDirection, 0x10);
}

// The object walked left by speed / 16 pixels, speed % 16 kept (0: not walked).
void expect_walked(gb_context* t, u8 speed) {
    // Speed 0x20 moves 2 pixels and keeps 0; speed 0x1E moves 1 pixel and keeps 14.
    EXPECT_EQ(kit::bus_read16(t, kObjectX), kWalkFrom - (speed >> 4)) << "object_x";
    EXPECT_EQ(kit::bus_read(t, kSubpixel), speed & 0x0F) << "subpixel";
}

// Each pass is a separate call with its state set up anew; only the speed is carried over, read
// back from the machine. It falls by 2 per frame, so 0x22 (34) reaches 0 on frame 17. Frame 18
// starts at 0, cannot subtract 2 and ends the knock-back.
TEST_F(Bank01PlayerDamage, KnockbackRunsSeventeenFramesThenEnds) {
    u8 speed = 0x22;
    int moved = 0;
    for (int frame = 1; frame <= 18; ++frame) {
        kit::RoutineCall call;
        call.entry = kKnockStep;
        call.spans = {"knockback_step"};
        call.max_interpreted_share = 0.3;
        // The speed is captured by value, so the setup uses this frame's starting speed even
        // though the check below changes the variable.
        call.setup = [speed](gb_context* c) {
            kit::map_rom_bank(c, 1);
            kit::bus_write(c, kMoveSpeed, speed);
            kit::bus_write(c, kKnockback, 1);
            // Cleared so that 0x78 on the last frame, and 0 on the others, is the routine's doing.
            kit::bus_write(c, kTimer, 0);
            kit::bus_write(c, kJumpLock, 1);
            walk_state(c);
        };
        bool ended = false;
        kit::run_checked(image(), call, [&](gb_context* t) {
            // The routine clears knockback_active when it ends, and this tells which set of
            // expectations applies.
            ended = kit::ram(t, kKnockback) == 0;
            if (ended) {
                EXPECT_EQ(kit::ram(t, kTimer), 0x78);
                EXPECT_EQ(kit::ram(t, kMoveSpeed), speed) << "the speed it had stays";
                expect_walked(t, 0);
            } else {
                EXPECT_EQ(kit::ram(t, kMoveSpeed), speed - 2);
                EXPECT_EQ(kit::ram(t, kTimer), 0);
                // The walk uses the speed after the subtraction: the first frame moves by 0x20,
                // not 0x22.
                expect_walked(t, static_cast<u8>(speed - 2));
                // Must come after the checks above, which still need the speed the frame started
                // with.
                speed = kit::ram(t, kMoveSpeed);
                ++moved;
            }
        });
        // Fails both when the knock-back ends early and when it runs past frame 18.
        EXPECT_EQ(ended, frame == 18) << "frame " << frame;
    }
    EXPECT_EQ(moved, 17);
    EXPECT_EQ(speed, 0);
}

// An odd speed never reaches exactly 0: 1 - 2 borrows, so the knock-back ends at once, with speed
// 1 kept, the object where it was and the full 120 frames set.
TEST_F(Bank01PlayerDamage, KnockbackAtSpeedOneEndsWithoutMoving) {
    kit::RoutineCall call;
    call.entry = kKnockStep;
    call.spans = {"knockback_step"};
    call.max_interpreted_share = 0.3;
    call.setup = [](gb_context* c) {
        kit::map_rom_bank(c, 1);
        kit::bus_write(c, kMoveSpeed, 1);
        kit::bus_write(c, kKnockback, 1);
        walk_state(c);
    };
    kit::run_checked(image(), call, [](gb_context* t) {
        EXPECT_EQ(kit::ram(t, kMoveSpeed), 1);
        EXPECT_EQ(kit::ram(t, kKnockback), 0);
        EXPECT_EQ(kit::ram(t, kTimer), 0x78);
        expect_walked(t, 0);
    });
}

// Every instruction in lockstep: a hazard hit with a drop, a hit in scene
// 0x15, a hit that knocks back, a fall and a knock-back frame.
TEST_F(Bank01PlayerDamage, Lockstep) {
    struct Run {
        u16 entry;
        std::vector<std::string> spans;
        // A plain function pointer, so the edits cannot capture; they run last in the setup and
        // can override anything put() wrote.
        void (*edit)(gb_context*);
    };
    const Run runs[] = {
        {kHazard, {"hazard_cell_check", "drop_carried_object"},
         [](gb_context* c) {
             // Object 1 is carried, which makes the hazard hit go through the drop as well.
             kit::bus_write(c, kCarried, 1);
             kit::bus_write16(c, static_cast<u16>(guest::object_records + 16 + 2), 0x8000);
             // Both ends are 0x31, so just that one cell value is in range.
             kit::bus_write(c, kRange, 0x31);
             kit::bus_write(c, static_cast<u16>(kRange + 1), 0x31);
             // Every column points at offset 0x40, so the player's x does not matter for the
             // lookup. The default y gives row 5, which is why the hazard is put at 0x40 + 5.
             for (u16 col = 0; col < 0x20; ++col) kit::bus_write16(c, static_cast<u16>(kColumns + 2 * col), 0x0040);
             kit::bus_write(c, static_cast<u16>(kMap + 0x0040 + 5), 0x31);
         }},
        {kHit, {"damage_player"}, [](gb_context* c) { kit::bus_write(c, guest::scene_number, 0x15); }},
        {kHit, {"damage_player"}, [](gb_context*) {}},
        {kFall, {"fall_damage"}, [](gb_context* c) { kit::bus_write(c, kFallPending, 1); }},
        {kKnockStep, {"knockback_step"}, [](gb_context* c) { kit::bus_write(c, kMoveSpeed, 0x22); }},
    };
    for (const Run& r : runs) {
        kit::RoutineCall call;
        call.entry = r.entry;
        call.spans = r.spans;
        call.max_interpreted_share = 0.25;
        // The order counts: the default player first, then jump_lock and the registers, then the
        // run's own edit.
        call.setup = [r](gb_context* c) {
            put(c, Player{});
            kit::bus_write(c, kJumpLock, 1);
            // HL and C are inputs of damage_player. One setup serves all the runs, so they are set
            // for the other entries too.
            c->h = kHitter >> 8;
            c->l = kHitter & 0xFF;
            c->c = 1;
            r.edit(c);
        };
        player_damage::lockstep(call);
    }
}

}  // namespace
