// Bank 4's patrol anchor movement step (04:5930, with its upper copy at
// 04:7930): the new x into patrol_target_x, the turns at camera x - 0x20
// (0 below 0) and past camera x + 0xC0 with a new speed and height, the
// stop at patrol_target_y 0xFFFF, the x step, a quarter of the way to the
// height, the wobble step, the chase timing; the record scan from 04:5A31
// is the image's (a stand-in here). Then the patrolling object in object
// scan passes, translated and interpreted in lockstep: its entry, patrol,
// turns, a chase and its leaving with the purge.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "support/home_bank_image.h"
#include "support/lockstep.h"
#include "support/native_count.h"
#include "support/object_behaviour_image.h"
#include "support/object_scan_pair.h"
#include "support/routine_cases.h"
#include "support/translated_test.h"

namespace {

using objects::record;

constexpr u16 kMove = 0x5930, kMoveCopy = 0x7930;
constexpr u16 kWobble = 0x57A7;
constexpr u16 kHeights[4] = {0x0040, 0x0058, 0x0070, 0x0088};
constexpr u8 kPatrolKind = 0x00, kChasedKind = 0x08, kPurgedKind = 0x0B;

// Pair i of the wobble table: x offset 0x33 (never used), y offset i - 0x20.
u8 wobble_y(int i) { return static_cast<u8>(i - 0x20); }

kit::BuiltImage build() {
    std::vector<u8> wobble, heights;
    for (int i = 0; i < 0x40; ++i) {
        wobble.push_back(0x33);
        wobble.push_back(wobble_y(i));
    }
    for (u16 h : kHeights) {
        heights.push_back(static_cast<u8>(h));
        heights.push_back(static_cast<u8>(h >> 8));
    }
    // Kind 0 the patrolling object, kind 0x0B the purge flag handler (kinds 8, 9
    // and 0x0A are the ones the patrol chases); every
    // other kind a RET.
    std::vector<u8> rows(16 * 0x11, 0);
    for (int k = 0; k <= 0x10; ++k) {
        const u16 behaviour = k == kPatrolKind ? 0x5827 : k == kPurgedKind ? 0x5ED8 : 0x6138;
        rows[16 * k] = behaviour & 0xFF;
        rows[16 * k + 1] = behaviour >> 8;
        rows[16 * k + 2] = objects::kHitHandler & 0xFF;
        rows[16 * k + 3] = objects::kHitHandler >> 8;
        rows[16 * k + 4] = objects::kSetUpRet & 0xFF;
        rows[16 * k + 5] = objects::kSetUpRet >> 8;
    }
    kit::ImageBuilder b = objects::plain_rows_builder(0x10, 0x6138);
    return b.without("behaviour rows")
        .patch_at(3, kit::guest_addr("behaviour_class_table"), rows, "behaviour rows")
        .patch_at(4, kWobble, wobble, "the patrol's wobble table")
        .patch_at(4, kit::guest_addr("patrol_height_table"), heights, "the patrol's height table")
        .stand_ins({kit::fixture("patrol_scan_stand_in.sm83")})
        .build();
}

const kit::BuiltImage& image() {
    static const kit::BuiltImage img = build();
    return img;
}

const u16 kPatrolX = kit::guest_addr("patrol_x");
const u16 kPatrolY = kit::guest_addr("patrol_y");
const u16 kTargetX = kit::guest_addr("patrol_target_x");
const u16 kTargetY = kit::guest_addr("patrol_target_y");
const u16 kVelocity = kit::guest_addr("patrol_velocity_x");
const u16 kStep = kit::guest_addr("patrol_wobble_step");
const u16 kTimer = kit::guest_addr("patrol_chase_timer");
const u16 kCooldown = kit::guest_addr("patrol_chase_cooldown");
const u16 kEndTimer = kit::guest_addr("patrol_end_timer");
const u16 kPlayerX = kit::guest_addr("player_x");
const u16 kPlayerY = kit::guest_addr("player_y");
const u16 kObjectX = kit::guest_addr("object_x");
const u16 kScript = kit::guest_addr("script_step");
const u16 kStepX = kit::guest_addr("patrol_step_x");
const u16 kStepY = kit::guest_addr("patrol_step_y");
const u16 kWorkPosition = kit::guest_addr("work_position");
const u16 kDirection = kit::guest_addr("object_direction");
const u16 kSaved = kit::guest_addr("player_saved_state");
const u16 kDifficulty = kit::guest_addr("difficulty_level");
const u16 kPurge = kit::guest_addr("purge_objects_flag");
const u16 kTrail = kit::guest_addr("patrol_trail");
const u16 kTrailIndex = kit::guest_addr("patrol_trail_index");
const u16 kParticles = kit::guest_addr("particle_table");

struct Move {
    u16 camera_x = 0x0100;
    u16 patrol_x = 0x0180, patrol_y = 0x0058;
    u16 velocity = 0x0002;
    u16 target_y = 0x0048;
    u8 step = 0x10;
    u8 timer = 0, cooldown = 0;
    u16 end_timer = 0xFFFF;
    u16 object_x = 0x0180;
    u8 direction = 0x00, saved = 0x00;
    // A record of kind 8 at this x (y 0x0090) in record 2, or none.
    int chased_x = -1;
};

void put_move(gb_context* c, const Move& m) {
    kit::map_wram_bank(c, 1);
    for (u16 a = guest::object_records; a < guest::object_records + 128; ++a) kit::bus_write(c, a, 0xFD);
    if (m.chased_x >= 0) {
        const u8 bytes[16] = {0x90, 0x00, static_cast<u8>(m.chased_x), static_cast<u8>(m.chased_x >> 8),
                              0x46, 0, 0, 0, kChasedKind, 0, 0, 0, 0, 0, 8, 0x10};
        for (int k = 0; k < 16; ++k) kit::bus_write(c, static_cast<u16>(record(2) + k), bytes[k]);
        kit::bus_write(c, static_cast<u16>(guest::object_spawn_slots + 0x46), 0xFF);
    }
    kit::bus_write16(c, guest::camera_x, m.camera_x);
    kit::bus_write16(c, kPatrolX, m.patrol_x);
    kit::bus_write16(c, kPatrolY, m.patrol_y);
    kit::bus_write16(c, kTargetX, 0xAAAA);
    kit::bus_write16(c, kTargetY, m.target_y);
    kit::bus_write16(c, kVelocity, m.velocity);
    kit::bus_write(c, kStep, m.step);
    kit::bus_write(c, kTimer, m.timer);
    kit::bus_write(c, kCooldown, m.cooldown);
    kit::bus_write16(c, kEndTimer, m.end_timer);
    kit::bus_write16(c, kObjectX, m.object_x);
    kit::bus_write16(c, kPlayerX, 0x0234);
    kit::bus_write(c, kScript, 0x78);
    kit::bus_write(c, kDirection, m.direction);
    kit::bus_write(c, kSaved, m.saved);
    kit::bus_write(c, kDifficulty, 0);
    for (int k = 0; k < 4; ++k) {
        kit::bus_write(c, static_cast<u16>(kStepX + k), 0xEE);
        kit::bus_write(c, static_cast<u16>(kWorkPosition + k), 0xEE);
    }
    kit::map_rom_bank(c, 4);
}

class Bank04PatrolMovement : public kit::TranslatedTest {
protected:
    Bank04PatrolMovement()
        : TranslatedTest(image(), {"actor_object_update", "actor_object_update_copy", "patrol_object_handler",
                                   "refresh_patrol_speed", "choose_patrol_height"}) {}
};

kit::Case move_case(const std::string& name, const Move& m, u16 entry, std::function<void(gb_context*)> check) {
    kit::Case k;
    k.name = name + (entry == kMoveCopy ? " (copy)" : "");
    k.entry = entry;
    k.spans = {entry == kMoveCopy ? "actor_object_update_copy" : "actor_object_update"};
    k.max_interpreted_share = 0.7;  // the scan's stand-in runs interpreted
    k.setup = [m](gb_context* c) { put_move(c, m); };
    k.check = [check](gb_context* t) {
        kit::map_wram_bank(t, 1);
        check(t);
    };
    return k;
}

// The move without a turn: x by the velocity the refresh sets, y a quarter
// of the way (rounded toward minus infinity), the steps left in
// patrol_step_x and patrol_step_y.
TEST_F(Bank04PatrolMovement, StepsAndEasing) {
    struct R {
        const char* name;
        u16 target_y;
        u16 want_y, want_step_y;
        u8 direction = 0x00, saved = 0x00;
        u16 want_x = 0x0182;
    };
    const std::vector<R> rows = {
        {"0x10 above: 4", 0x0048, 0x0054, 0xFFFC},
        {"+1: none", 0x0059, 0x0058, 0x0000},
        {"+3: none", 0x005B, 0x0058, 0x0000},
        {"+4: 1", 0x005C, 0x0059, 0x0001},
        {"-1: -1", 0x0057, 0x0057, 0xFFFF},
        {"-3: -1", 0x0055, 0x0057, 0xFFFF},
        {"-5: -2", 0x0053, 0x0056, 0xFFFE},
        {"0x0100 below: 0x40", 0x0158, 0x0098, 0x0040},
        {"target 0x00FF is a height", 0x00FF, 0x0081, 0x0029},
        {"target 0xFF00 is a height", 0xFF00, 0x0002, 0xFFAA},
        {"Right last, n 4: 5 pixels", 0x0058, 0x0058, 0x0000, 0x10, 0x40, 0x0185},
    };
    std::vector<kit::Case> cases;
    for (u16 entry : {kMove, kMoveCopy})
        for (const R& r : rows) {
            Move m;
            m.target_y = r.target_y;
            m.direction = r.direction;
            m.saved = r.saved;
            cases.push_back(move_case(r.name, m, entry, [r](gb_context* t) {
                EXPECT_EQ(kit::ram16(t, kPatrolX), r.want_x);
                EXPECT_EQ(kit::ram16(t, kStepX), r.want_x - 0x0180);
                EXPECT_EQ(kit::ram16(t, kPatrolY), r.want_y);
                EXPECT_EQ(kit::ram16(t, kStepY), r.want_step_y);
                EXPECT_EQ(kit::ram16(t, kTargetY), r.target_y);
                EXPECT_EQ(kit::ram16(t, kTargetX), 0x0234) << "the player's x, no chase";
                EXPECT_EQ(kit::ram(t, kStep), 0x11);
                EXPECT_EQ(kit::ram(t, kScript), 0x78);
            }));
        }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

// The edges: the left limit camera x - 0x20 (0 when the camera is below
// 0x20) and a negative x turn right, past camera x + 0xC0 turns left; a
// turn moves by the old velocity, sets the new one and a height (0xFFFF on
// a rightward turn with the end timer 0, which stops the move).
TEST_F(Bank04PatrolMovement, Turns) {
    enum Turn { kNone, kRight, kLeft };
    struct R {
        const char* name;
        u16 camera_x, patrol_x, velocity, end_timer;
        Turn turn;
    };
    const std::vector<R> rows = {
        {"N on the left limit", 0x0100, 0x00E2, 0xFFFE, 0x0000, kRight},
        {"N one right of it", 0x0100, 0x00E3, 0xFFFE, 0x0000, kNone},
        {"N at camera x + 0xC0", 0x0100, 0x01BE, 0x0002, 0x0000, kNone},
        {"N at camera x + 0xC1", 0x0100, 0x01BF, 0x0002, 0x0000, kLeft},
        {"N negative", 0x0100, 0x0001, 0xFFFE, 0x0000, kRight},
        {"camera x 0x10: the limit 0, N 0", 0x0010, 0x0002, 0xFFFE, 0x0000, kRight},
        {"camera x 0x10: N 1", 0x0010, 0x0003, 0xFFFE, 0x0000, kNone},
        {"camera x 0x20: the limit 0", 0x0020, 0x0002, 0xFFFE, 0x0000, kRight},
        {"right turn with the end timer running", 0x0100, 0x00E2, 0xFFFE, 0x0001, kRight},
        {"left turn with the end timer 0", 0x0100, 0x01BF, 0x0002, 0x0000, kLeft},
        {"camera x 0x0180: the right limit 0x0240 carries", 0x0180, 0x023E, 0x0002, 0x0000, kNone},
        {"camera x 0x0180: N 0x0241", 0x0180, 0x023F, 0x0002, 0x0000, kLeft},
        {"camera x 0x0110: the left limit 0x00F0 borrows", 0x0110, 0x00F2, 0xFFFE, 0x0000, kRight},
        {"camera x 0x0110: N 0x00F1", 0x0110, 0x00F3, 0xFFFE, 0x0000, kNone},
    };
    std::vector<kit::Case> cases;
    for (u16 entry : {kMove, kMoveCopy})
        for (const R& r : rows) {
            Move m;
            m.camera_x = r.camera_x;
            m.patrol_x = r.patrol_x;
            m.object_x = r.patrol_x;
            m.velocity = r.velocity;
            m.end_timer = r.end_timer;
            cases.push_back(move_case(r.name, m, entry, [r, m](gb_context* t) {
                const u16 n = static_cast<u16>(r.patrol_x + static_cast<int16_t>(r.velocity));
                const u16 target_y = kit::ram16(t, kTargetY);
                const bool stops = r.turn == kRight && r.end_timer == 0;
                if (r.turn == kNone) {
                    EXPECT_EQ(kit::ram16(t, kVelocity), r.velocity);
                    EXPECT_EQ(target_y, m.target_y);
                } else {
                    EXPECT_EQ(kit::ram16(t, kVelocity), r.turn == kRight ? 0x0002 : 0xFFFE);
                    if (stops)
                        EXPECT_EQ(target_y, 0xFFFF);
                    else
                        EXPECT_TRUE(target_y == kHeights[0] || target_y == kHeights[1]) << std::hex << target_y;
                }
                if (stops) {
                    EXPECT_EQ(kit::ram16(t, kTargetX), n);
                    EXPECT_EQ(kit::ram16(t, kPatrolX), r.patrol_x) << "no move";
                    EXPECT_EQ(kit::ram(t, kStep), m.step);
                    EXPECT_EQ(kit::ram16(t, kStepX), 0xEEEE);
                    return;
                }
                EXPECT_EQ(kit::ram16(t, kPatrolX), n) << "moved by the old velocity";
                EXPECT_EQ(kit::ram16(t, kTargetX), 0x0234) << "then the player's x, no chase";
                EXPECT_EQ(kit::ram(t, kStep), m.step + 1);
            }));
        }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

// patrol_target_y 0xFFFF: the refresh and the new x only; nothing moves or
// counts, the scratch and script_step untouched. The wobble wrap, the
// chase timer and the cooldown, and the scan only for an object x below
// 0x8000.
TEST_F(Bank04PatrolMovement, StopWobbleChaseTiming) {
    std::vector<kit::Case> cases;
    for (u16 entry : {kMove, kMoveCopy}) {
        Move stop;
        stop.target_y = 0xFFFF;
        stop.timer = 5;
        stop.cooldown = 3;
        stop.direction = 0x10;
        stop.saved = 0x30;
        cases.push_back(move_case("target 0xFFFF", stop, entry, [](gb_context* t) {
            EXPECT_EQ(kit::ram16(t, kVelocity), 0x0004) << "refreshed";
            EXPECT_EQ(kit::ram16(t, kTargetX), 0x0184);
            EXPECT_EQ(kit::ram16(t, kPatrolX), 0x0180);
            EXPECT_EQ(kit::ram16(t, kPatrolY), 0x0058);
            EXPECT_EQ(kit::ram(t, kStep), 0x10);
            EXPECT_EQ(kit::ram(t, kTimer), 5);
            EXPECT_EQ(kit::ram(t, kCooldown), 3);
            for (int k = 0; k < 4; ++k) {
                EXPECT_EQ(kit::ram(t, static_cast<u16>(kStepX + k)), 0xEE);
                EXPECT_EQ(kit::ram(t, static_cast<u16>(kWorkPosition + k)), 0xEE);
            }
        }));
    }
    struct R {
        const char* name;
        u8 step, timer, cooldown;
        u8 want_step, want_timer, want_cooldown;
        bool target_is_player;
    };
    const std::vector<R> rows = {
        {"wobble 0x3F wraps", 0x3F, 0, 0, 0x00, 0, 0, true},
        {"wobble 0x3E", 0x3E, 0, 0, 0x3F, 0, 0, true},
        {"wobble 0x45 (out of range) to 0", 0x45, 0, 0, 0x00, 0, 0, true},
        {"chase timer 1: its end, cooldown 0xC7", 0x10, 1, 0, 0x11, 0, 0xC7, false},
        {"chase timer 5, cooldown 3", 0x10, 5, 3, 0x11, 4, 2, false},
        {"cooldown 1, no chase", 0x10, 0, 1, 0x11, 0, 0, true},
    };
    for (u16 entry : {kMove, kMoveCopy})
        for (const R& r : rows) {
            Move m;
            m.step = r.step;
            m.timer = r.timer;
            m.cooldown = r.cooldown;
            cases.push_back(move_case(r.name, m, entry, [r](gb_context* t) {
                EXPECT_EQ(kit::ram(t, kStep), r.want_step);
                EXPECT_EQ(kit::ram(t, kTimer), r.want_timer);
                EXPECT_EQ(kit::ram(t, kCooldown), r.want_cooldown);
                EXPECT_EQ(kit::ram16(t, kTargetX), r.target_is_player ? 0x0234 : 0x0182);
            }));
        }
    // A kind-8 record 0x10 right of the object: chased from an object x
    // of 0x7FFF, not from 0x8000 (no scan).
    for (u16 ox : {u16{0x7FFF}, u16{0x8000}}) {
        Move m;
        m.object_x = ox;
        m.chased_x = ox + 0x10;
        cases.push_back(move_case(ox == 0x8000 ? "object x 0x8000: no scan" : "object x 0x7FFF: a chase", m, kMove,
                                  [ox](gb_context* t) {
                                      const bool chase = ox == 0x7FFF;
                                      EXPECT_EQ(kit::ram(t, kTimer), chase ? 0xF0 : 0);
                                      EXPECT_EQ(kit::ram16(t, kTargetY), chase ? 0x0090 : 0x0048);
                                      EXPECT_EQ(kit::ram16(t, kTargetX), chase ? ox + 0x10 : 0x0234);
                                      EXPECT_EQ(kit::ram(t, kScript), 0x78);
                                  }));
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

// Both machines on this test's image at the scan driver.
class ScanPair : public objects::ScanPair {
public:
    explicit ScanPair(const std::function<void(gb_context*)>& setup) : objects::ScanPair(image().bytes, setup) {}
};

// The patrol from the set-up values (anchor at the player + (0x38, -0x10),
// velocity 3): 0x78 passes of entry at the anchor plus the wobble, then
// the first height 0x0048; the patrol with its trail; a turn left past
// camera x + 0xC0 with a height row; a chase of a kind-8 record 0x2F away
// for 0xF0 calls, then the cooldown; with the end timer 0 the rightward
// turn at the left limit ends the patrol, the object leaves at y 0x60 and
// past camera x + 0x88 sets the purge flag once and fills particle_table;
// the purge flag handler's record is then freed.
TEST_F(Bank04PatrolMovement, LevelLoopPatrol) {
    constexpr u16 kPlayerStartX = 0x0040, kPlayerStartY = 0x0070;
    ScanPair s([&](gb_context* c) {
        kit::map_wram_bank(c, 1);
        const u8 patrol[16] = {0x00, 0x00, 0x00, 0x00, objects::kSlot, 0x00, 0x00, 0x00, kPatrolKind,
                               0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x10};
        objects::live_record(c, 0, patrol);
        // The record the patrol chases: kind 8, far right of the anchor's
        // course at first; and one of the purge flag handler.
        const u8 chased[16] = {0x90, 0x00, 0x00, 0x7F, 0x46, 0x00, 0x00, 0x00, kChasedKind,
                               0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x10};
        const u8 purged[16] = {0x80, 0x00, 0x80, 0x00, 0x47, 0x00, 0x00, 0x00, kPurgedKind,
                               0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x10};
        for (int k = 0; k < 16; ++k) {
            kit::bus_write(c, static_cast<u16>(record(2) + k), chased[k]);
            kit::bus_write(c, static_cast<u16>(record(5) + k), purged[k]);
        }
        kit::bus_write(c, static_cast<u16>(guest::object_spawn_slots + 0x46), 0xFF);
        kit::bus_write(c, static_cast<u16>(guest::object_spawn_slots + 0x47), 0xFF);
        kit::bus_write16(c, kPlayerX, kPlayerStartX);
        kit::bus_write16(c, kPlayerY, kPlayerStartY);
        kit::bus_write16(c, guest::camera_x, 0x0000);
        kit::bus_write16(c, guest::camera_y, 0x0000);
        // The bank-1 set-up's values.
        kit::bus_write16(c, kPatrolX, kPlayerStartX + 0x38);
        kit::bus_write16(c, kTargetX, kPlayerStartX + 0x38);
        kit::bus_write16(c, kPatrolY, kPlayerStartY - 0x10);
        kit::bus_write16(c, kTargetY, kPlayerStartY - 0x10);
        kit::bus_write16(c, kVelocity, 0x0003);
        kit::bus_write(c, kTimer, 0);
        kit::bus_write(c, kCooldown, 0);
        kit::bus_write16(c, kEndTimer, 0xFFFF);
        kit::bus_write(c, kPurge, 0);
        kit::bus_write(c, kStep, 0x00);
        kit::bus_write(c, kTrailIndex, 0x00);
        for (u16 a = kTrail; a < kTrail + 0x80; ++a) kit::bus_write(c, a, 0xEE);
        for (u16 a = kParticles; a < kParticles + 0x60; ++a) kit::bus_write(c, a, 0xEE);
        kit::bus_write(c, kDirection, 0x00);
        kit::bus_write(c, kSaved, 0x00);
        kit::bus_write(c, kDifficulty, 2);
        for (int k = 0; k < 4; ++k) kit::bus_write(c, static_cast<u16>(kit::guest_addr("random_state") + k), 0x5A);
        kit::bus_write(c, kit::guest_addr("object_scan_only_type"), 0);
        kit::bus_write(c, kit::guest_addr("object_scan_skip_type"), 0);
    });
    const u16 anchor_x = kPlayerStartX + 0x38, anchor_y = kPlayerStartY - 0x10;
    auto rec16 = [&](int n, int k) { return s.ram16(static_cast<u16>(record(n) + k)); };

    // Entry: 0x77 passes at the anchor plus the wobble of step 0, the
    // height unchanged, no trail; the 0x78th sets 0x0048.
    ASSERT_TRUE(s.passes(0x77));
    EXPECT_EQ(s.ram(static_cast<u16>(record(0) + 9)), 0x77);
    EXPECT_EQ(rec16(0, 2), anchor_x);
    EXPECT_EQ(rec16(0, 0), static_cast<u16>(anchor_y + static_cast<int8_t>(wobble_y(0))));
    EXPECT_EQ(s.ram16(kTargetY), anchor_y);
    EXPECT_EQ(s.ram(kTrailIndex), 0);
    EXPECT_EQ(s.ram(kTrail), 0xEE);
    ASSERT_TRUE(s.passes(1));
    EXPECT_EQ(s.ram(static_cast<u16>(record(0) + 9)), 0x78);
    EXPECT_EQ(s.ram16(kTargetY), 0x0048);
    EXPECT_EQ(s.ram16(kPatrolX), anchor_x) << "the anchor still";

    // Patrol: each pass a trail entry of the position before it, the anchor
    // 2 pixels right (the refresh), easing up toward 0x0048.
    ASSERT_TRUE(s.passes(1));
    EXPECT_EQ(s.ram(kTrailIndex), 1);
    EXPECT_EQ(s.ram16(kTrail), static_cast<u16>(anchor_y + static_cast<int8_t>(wobble_y(0))));
    EXPECT_EQ(s.ram16(static_cast<u16>(kTrail + 2)), anchor_x);
    EXPECT_EQ(s.ram16(kPatrolX), anchor_x + 2);
    EXPECT_EQ(s.ram16(kPatrolY), anchor_y - 6);  // (0x48 - 0x60) / 4
    EXPECT_EQ(s.ram(kStep), 1);

    // On to the right edge: N past camera x + 0xC0 turns left with a row.
    int passes = 0;
    while (s.ram16(kVelocity) < 0x8000 && passes < 0x80) {
        ASSERT_TRUE(s.passes(1));
        ++passes;
    }
    ASSERT_LT(passes, 0x80) << "no left turn";
    EXPECT_EQ(s.ram16(kPatrolX), 0x00C2) << "the first N past 0xC0, moved by the old velocity";
    EXPECT_EQ(s.ram16(kVelocity), 0xFFFE);
    const std::set<u16> rows(std::begin(kHeights), std::end(kHeights));
    EXPECT_TRUE(rows.count(s.ram16(kTargetY))) << std::hex << s.ram16(kTargetY);
    EXPECT_EQ(s.ram(kTrailIndex), (1 + passes) & 0x1F);

    // A chase: the kind-8 record put 0x31 left of the object's next x (the
    // anchor now); a pass later it is 0x2F away and the chase starts.
    const u16 next_object_x = s.ram16(kPatrolX);
    const u16 chased_x = static_cast<u16>(next_object_x - 2 - 0x2F);
    s.write16(static_cast<u16>(record(2) + 2), chased_x);
    ASSERT_TRUE(s.passes(1));
    EXPECT_EQ(s.ram(kTimer), 0) << "0x31 away";
    ASSERT_TRUE(s.passes(1));
    EXPECT_EQ(s.ram(kTimer), 0xF0) << "0x2F away";
    EXPECT_EQ(s.ram16(kTargetY), 0x0090);
    EXPECT_EQ(s.ram16(kTargetX), chased_x);
    ASSERT_TRUE(s.passes(0xEF));
    EXPECT_EQ(s.ram(kTimer), 1);
    EXPECT_EQ(s.ram(kCooldown), 0);
    ASSERT_TRUE(s.passes(1));
    EXPECT_EQ(s.ram(kTimer), 0);
    EXPECT_EQ(s.ram(kCooldown), 0xC7) << "0xC8, one off in the same call";
    ASSERT_TRUE(s.passes(0xC7));
    EXPECT_EQ(s.ram(kCooldown), 0);

    // The end: the timer out, the next rightward turn gives 0xFFFF; then
    // the object leaves right at y 0x60.
    s.write16(kEndTimer, 0x0000);
    passes = 0;
    while (s.ram16(kTargetY) != 0xFFFF && passes < 0x100) {
        ASSERT_TRUE(s.passes(1));
        ++passes;
    }
    ASSERT_LT(passes, 0x100) << "the patrol never ended";
    EXPECT_EQ(s.ram16(kVelocity), 0x0002) << "a rightward turn";
    const u16 left_at = rec16(0, 2);
    ASSERT_TRUE(s.passes(1));
    EXPECT_EQ(rec16(0, 2), left_at + 4);
    EXPECT_EQ(rec16(0, 0), 0x0060);
    EXPECT_EQ(s.ram(kPurge), 0);
    EXPECT_EQ(rec16(5, 2), 0x0080) << "the purge handler's record waits";
    // Past camera x + 0x88: the flag once, the burst.
    passes = 0;
    while (s.ram(kPurge) == 0 && passes < 0x40) {
        ASSERT_TRUE(s.passes(1));
        ++passes;
    }
    ASSERT_EQ(s.ram(kPurge), 1);
    EXPECT_GE(rec16(0, 2), 0x0088);
    EXPECT_LT(rec16(0, 2), 0x0088 + 4);
    for (int n = 0; n < 12; ++n) {
        const u16 e = static_cast<u16>(kParticles + 8 * n);
        EXPECT_EQ(s.ram(e), n % 2 ? 0x80 : 0x00) << n;
        EXPECT_GE(s.ram(static_cast<u16>(e + 4)), 0x24) << n;
        EXPECT_LE(s.ram(static_cast<u16>(e + 4)), 0x33) << n;
        EXPECT_LE(s.ram(static_cast<u16>(e + 7)), 0x07) << n;
    }
    ASSERT_TRUE(s.passes(1));
    EXPECT_EQ(s.ram(static_cast<u16>(record(5) + 4)), 0xFD) << "the purge handler's record freed";
    EXPECT_EQ(s.ram(kPurge), 1);
    EXPECT_EQ(rec16(0, 0), 0x0060);
    ASSERT_TRUE(s.passes(4));
    EXPECT_EQ(s.ram(kPurge), 1) << "set once";

    s.expect_native({"patrol_object_handler", "actor_object_update", "record_patrol_trail", "set_patrol_position",
                     "refresh_patrol_speed", "set_patrol_speed_left", "set_patrol_speed_right",
                     "choose_patrol_height", "init_particle_burst", "purge_flag_handler"});
    const kit::Counted k = s.counted();
    const double share = static_cast<double>(k.native_total) / static_cast<double>(k.native_total + k.interpreted);
    std::printf("patrol scenario: %llu native, %llu interpreted instructions (%.2f %% native)\n",
                static_cast<unsigned long long>(k.native_total), static_cast<unsigned long long>(k.interpreted),
                100.0 * share);
    ::testing::Test::RecordProperty("native_share_percent", static_cast<int>(100 * share));
    EXPECT_GT(share, 0.5);
}

}  // namespace
