// Bank 4's patrolling object (04:5827, with its upper copy at 04:7827): the
// leaving mode (4 pixels right a call at height 0x60, the purge flag and the
// particle burst on the first pass of camera x + 0x88), the entry count
// (placed at the anchor plus the wobble, the first height 0x0048 at 0x78)
// and the patrol (trail, placement, the anchor's movement step), with the
// contact test while the object lies in the view. Each case is one call of
// the behaviour for record 3, run translated and interpreted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/object_behaviour_image.h"
#include "support/routine_cases.h"
#include "support/translated_test.h"

namespace {

using objects::record;

constexpr u16 kHandler = 0x5827, kHandlerCopy = 0x7827;
constexpr u16 kWobble = 0x57A7;  // 64 pairs of signed x, y offsets, the cartridge's: stand-ins here

// Pair i: x offset 0x33 (never used), y offset i - 0x20.
u8 wobble_y(int i) { return static_cast<u8>(i - 0x20); }

kit::BuiltImage build() {
    std::vector<u8> table;
    for (int i = 0; i < 0x40; ++i) {
        table.push_back(0x33);
        table.push_back(wobble_y(i));
    }
    return objects::plain_rows_builder(0x10, 0x6138)
        .patch_at(4, kWobble, table, "the patrol's wobble table")
        .stand_ins({kit::fixture("patrol_scan_stand_in.sm83")})
        .build();
}

const kit::BuiltImage& image() {
    static const kit::BuiltImage img = build();
    return img;
}

const u16 kTargetY = kit::guest_addr("patrol_target_y");
const u16 kPurge = kit::guest_addr("purge_objects_flag");
const u16 kPatrolX = kit::guest_addr("patrol_x");
const u16 kPatrolY = kit::guest_addr("patrol_y");
const u16 kStep = kit::guest_addr("patrol_wobble_step");
const u16 kTrailIndex = kit::guest_addr("patrol_trail_index");
const u16 kTrail = kit::guest_addr("patrol_trail");
const u16 kParticles = kit::guest_addr("particle_table");
const u16 kHitFlags = kit::guest_addr("object_hit_flags");
const u16 kPlayerBox = kit::guest_addr("player_box");

u8 rec(const gb_context* t, int k) { return kit::ram(t, static_cast<u16>(record(3) + k)); }
u16 rec16(const gb_context* t, int k) { return kit::ram16(t, static_cast<u16>(record(3) + k)); }

struct Scene {
    u16 x = 0x0150, y = 0x0070;  // the record's position
    u8 count = 0x78;             // +9, script_step
    u16 target_y = 0x0048;
    u16 camera_x = 0x0100;
    u8 purge = 0;
    u16 patrol_x = 0x0180, patrol_y = 0x0058;
    u8 step = 0x25;
    u8 trail_index = 0x05;
};

// Record 3 as the scene says; the player's box wide open, so the contact
// test, when it runs, always marks record 3; the trail and the particle
// table filled with 0xEE.
void put(gb_context* c, const Scene& s) {
    const u8 bytes[16] = {static_cast<u8>(s.y), static_cast<u8>(s.y >> 8), static_cast<u8>(s.x), static_cast<u8>(s.x >> 8),
                          objects::kSlot, 0x00, 0x00, 0x00, 0x10, s.count, 0x00, 0x00, 0x00, 0x00, 0x08, 0x10};
    objects::live_record(c, 3, bytes);
    const u8 box[4] = {0xFF, 0x00, 0xFF, 0x00};
    for (int k = 0; k < 4; ++k) kit::bus_write(c, static_cast<u16>(kPlayerBox + k), box[k]);
    kit::bus_write16(c, guest::camera_x, s.camera_x);
    kit::bus_write16(c, guest::camera_y, 0x0000);
    kit::map_wram_bank(c, 1);
    kit::bus_write16(c, kTargetY, s.target_y);
    kit::bus_write(c, kPurge, s.purge);
    kit::bus_write16(c, kPatrolX, s.patrol_x);
    kit::bus_write16(c, kPatrolY, s.patrol_y);
    kit::bus_write(c, kStep, s.step);
    kit::bus_write(c, kTrailIndex, s.trail_index);
    for (u16 a = kTrail; a < kTrail + 0x80; ++a) kit::bus_write(c, a, 0xEE);
    for (u16 a = kParticles; a < kParticles + 0x60; ++a) kit::bus_write(c, a, 0xEE);
    kit::bus_write16(c, kit::guest_addr("patrol_velocity_x"), 0x0003);
    kit::bus_write(c, kit::guest_addr("object_direction"), 0x00);
    kit::bus_write(c, kit::guest_addr("patrol_chase_timer"), 0);
    kit::bus_write(c, kit::guest_addr("patrol_chase_cooldown"), 0);
    kit::bus_write16(c, kit::guest_addr("player_x"), 0x0234);
    kit::map_rom_bank(c, 4);
}

// Whether the trail entry `index` holds (y, x), and every other entry 0xEE.
void expect_trail(const gb_context* t, int index, u16 y, u16 x) {
    for (int e = 0; e < 32; ++e) {
        const u16 a = static_cast<u16>(kTrail + 4 * e);
        if (e == index) {
            EXPECT_EQ(kit::ram16(t, a), y) << "trail entry " << e;
            EXPECT_EQ(kit::ram16(t, static_cast<u16>(a + 2)), x) << "trail entry " << e;
        } else {
            for (int b = 0; b < 4; ++b) ASSERT_EQ(kit::ram(t, static_cast<u16>(a + b)), 0xEE) << "trail entry " << e;
        }
    }
}

bool particles_untouched(const gb_context* t) {
    for (u16 a = kParticles; a < kParticles + 0x60; ++a)
        if (kit::ram(t, a) != 0xEE) return false;
    return true;
}

class Bank04PatrolObjectHandler : public kit::TranslatedTest {
protected:
    Bank04PatrolObjectHandler()
        : TranslatedTest(image(), {"patrol_object_handler", "patrol_object_handler_copy", "record_patrol_trail",
                                   "set_patrol_position", "actor_object_update"}) {}
};

// A case of the handler or of its copy. The copy's relative jumps stay in
// it; only the entry count's JP at 0x78C0 leads to the lower code (the
// store at 0x58CC), so only the entry cases rely on both spans.
kit::Case handler_case(const std::string& name, const Scene& s, u16 entry, std::function<void(gb_context*)> check) {
    kit::Case k;
    k.name = name + (entry == kHandlerCopy ? " (copy)" : "");
    k.entry = entry;
    k.spans = {"patrol_object_handler"};
    const bool entry_mode = s.target_y != 0xFFFF && s.count != 0x78;
    if (entry == kHandlerCopy)
        k.spans = entry_mode ? std::vector<std::string>{"patrol_object_handler_copy", "patrol_object_handler"}
                             : std::vector<std::string>{"patrol_object_handler_copy"};
    k.max_interpreted_share = 0.6;  // the type handler, and in the patrol the scan's stand-in
    k.setup = [s](gb_context* c) { put(c, s); };
    k.check = [check](gb_context* t) {
        kit::map_wram_bank(t, 1);
        EXPECT_EQ(kit::ram(t, static_cast<u16>(objects::kTypeCalls + 3)), 1) << "the type handler, once";
        check(t);
    };
    return k;
}

// Leaving: x + 4 at height 0x60, the trail entry of the new position; the
// purge (record bytes +0, +1 to 0x1F, then the position over them), the
// flag and the burst only on passing camera x + 0x88 with the flag clear.
TEST_F(Bank04PatrolObjectHandler, Leaving) {
    struct L {
        const char* name;
        u16 x, camera_x;
        u8 purge;
        bool purges;
    };
    const std::vector<L> rows = {
        {"one short of camera x + 0x88", 0x0183, 0x0100, 0, false},
        {"at camera x + 0x88", 0x0184, 0x0100, 0, true},
        {"past it", 0x0200, 0x0100, 0, true},
        {"past it, the flag already set", 0x0200, 0x0100, 1, false},
        {"high bytes decide: 0x01FC + 4 against 0x0188", 0x01FC, 0x0100, 0, true},
        {"high bytes decide: 0x00FC + 4 against 0x0188", 0x00FC, 0x0100, 0, false},
        {"camera x 0xFF78: the limit wraps to 0", 0x0010, 0xFF78, 0, true},
        {"camera x 0xFF77: the limit 0xFFFF", 0xFF00, 0xFF77, 0, false},
    };
    std::vector<kit::Case> cases;
    for (u16 entry : {kHandler, kHandlerCopy})
        for (const L& r : rows) {
            Scene s;
            s.target_y = 0xFFFF;
            s.y = 0x0170;  // both bytes of the height 0x0060 are written
            s.x = r.x;
            s.camera_x = r.camera_x;
            s.purge = r.purge;
            s.count = 0x30;
            const u16 nx = static_cast<u16>(r.x + 4);
            cases.push_back(handler_case(r.name, s, entry, [r, s, nx](gb_context* t) {
                EXPECT_EQ(rec16(t, 2), nx);
                EXPECT_EQ(rec16(t, 0), 0x0060) << "the position over the purge's 0x1F";
                EXPECT_EQ(rec(t, 9), 0x30) << "the count stands";
                expect_trail(t, s.trail_index, 0x0060, nx);
                EXPECT_EQ(kit::ram(t, kTrailIndex), s.trail_index + 1);
                EXPECT_EQ(kit::ram(t, kPurge), r.purges ? 1 : r.purge);
                if (r.purges) {
                    for (int n = 0; n < 12; ++n) {
                        const u16 e = static_cast<u16>(kParticles + 8 * n);
                        EXPECT_EQ(kit::ram(t, e), n % 2 ? 0x80 : 0x00) << n;
                        EXPECT_GE(kit::ram(t, static_cast<u16>(e + 4)), 0x24) << n;
                        EXPECT_LE(kit::ram(t, static_cast<u16>(e + 4)), 0x33) << n;
                        EXPECT_LE(kit::ram(t, static_cast<u16>(e + 7)), 0x07) << n;
                    }
                } else {
                    EXPECT_TRUE(particles_untouched(t));
                }
                EXPECT_EQ(kit::ram16(t, kTargetY), 0xFFFF);
                EXPECT_EQ(kit::ram16(t, kPatrolX), s.patrol_x) << "the anchor unused";
                EXPECT_EQ(kit::ram(t, kStep), s.step) << "no movement step";
                EXPECT_EQ(kit::ram(t, static_cast<u16>(kHitFlags + 3)), 0) << "no contact test while leaving";
            }));
        }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

// Entry: the count one on, the object at the anchor plus the y offset of
// the unchanged wobble step, no trail, no movement; at 0x78 the first
// height. Targets 0x00FF and 0xFF00 are not 0xFFFF.
TEST_F(Bank04PatrolObjectHandler, EntryCount) {
    struct E {
        const char* name;
        u8 count;
        u16 target_y;
        u8 after;
        u16 target_after;
    };
    const std::vector<E> rows = {
        {"count 0", 0x00, 0x0090, 0x01, 0x0090},
        {"count 0x77: counted out", 0x77, 0x0090, 0x78, 0x0048},
        {"count 0x79 goes on up", 0x79, 0x0090, 0x7A, 0x0090},
        {"count 0xFF wraps", 0xFF, 0x0090, 0x00, 0x0090},
        {"target 0x00FF is no leaving", 0x10, 0x00FF, 0x11, 0x00FF},
        {"target 0xFF00 is no leaving", 0x77, 0xFF00, 0x78, 0x0048},
    };
    std::vector<kit::Case> cases;
    for (u16 entry : {kHandler, kHandlerCopy})
        for (const E& r : rows) {
            Scene s;
            s.count = r.count;
            s.target_y = r.target_y;
            cases.push_back(handler_case(r.name, s, entry, [r, s](gb_context* t) {
                EXPECT_EQ(rec(t, 9), r.after);
                EXPECT_EQ(rec16(t, 2), s.patrol_x);
                EXPECT_EQ(rec16(t, 0), static_cast<u16>(s.patrol_y + static_cast<int8_t>(wobble_y(s.step))));
                EXPECT_EQ(kit::ram16(t, kTargetY), r.target_after);
                EXPECT_EQ(kit::ram(t, kTrailIndex), s.trail_index) << "no trail";
                expect_trail(t, -1, 0, 0);
                EXPECT_EQ(kit::ram(t, kStep), s.step);
                EXPECT_EQ(kit::ram16(t, kPatrolX), s.patrol_x);
                EXPECT_EQ(kit::ram16(t, kPatrolY), s.patrol_y);
                EXPECT_EQ(kit::ram(t, kPurge), 0);
            }));
        }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

// Patrol: the trail gets the loaded position, the object the anchor plus
// the wobble, and the movement step runs once; the count stays 0x78.
// The contact test runs for x in [camera x, camera x + 0xA0).
TEST_F(Bank04PatrolObjectHandler, PatrolAndTheView) {
    struct P {
        const char* name;
        u16 x, camera_x;
        bool contact;
        u16 patrol_x = 0x0180;  // the anchor between the turning limits
    };
    const std::vector<P> rows = {
        {"x at camera x", 0x0100, 0x0100, true},
        {"x at camera x + 0x9F", 0x019F, 0x0100, true},
        {"x at camera x + 0xA0", 0x01A0, 0x0100, false},
        {"x at camera x - 1", 0x00FF, 0x0100, false},
        {"x 0x8000 right of the camera: negative", 0x8100, 0x0100, false},
        {"camera x 0xFFF0, x 0x0010", 0x0010, 0xFFF0, true, 0x0080},
        {"x 0x0200 left of the camera: negative", 0x0100, 0x0300, false, 0x0300},
    };
    std::vector<kit::Case> cases;
    for (u16 entry : {kHandler, kHandlerCopy})
        for (const P& r : rows) {
            Scene s;
            s.x = r.x;
            s.camera_x = r.camera_x;
            s.patrol_x = r.patrol_x;
            cases.push_back(handler_case(r.name, s, entry, [r, s](gb_context* t) {
                EXPECT_EQ(kit::ram(t, static_cast<u16>(kHitFlags + 3)), r.contact ? 1 : 0) << "contact test";
                EXPECT_EQ(rec(t, 9), 0x78);
                expect_trail(t, s.trail_index, s.y, s.x);
                EXPECT_EQ(kit::ram(t, kTrailIndex), s.trail_index + 1);
                EXPECT_EQ(rec16(t, 2), s.patrol_x);
                EXPECT_EQ(rec16(t, 0), static_cast<u16>(s.patrol_y + static_cast<int8_t>(wobble_y(s.step))));
                // The movement step after the placement: 2 pixels right, a
                // quarter of the way from 0x0058 to 0x0048, the wobble on,
                // the player's x as the next target.
                EXPECT_EQ(kit::ram16(t, kPatrolX), s.patrol_x + 2);
                EXPECT_EQ(kit::ram16(t, kPatrolY), 0x0054);
                EXPECT_EQ(kit::ram(t, kStep), s.step + 1);
                EXPECT_EQ(kit::ram16(t, kit::guest_addr("patrol_target_x")), 0x0234);
                EXPECT_EQ(kit::ram16(t, kTargetY), 0x0048);
            }));
        }
    // In the entry mode the view test runs too.
    for (bool in : {true, false}) {
        Scene s;
        s.count = 0x20;
        s.x = in ? 0x0150 : 0x01A0;
        cases.push_back(handler_case(in ? "entry, in the view" : "entry, out of it", s, kHandler,
                                     [in](gb_context* t) {
                                         EXPECT_EQ(kit::ram(t, static_cast<u16>(kHitFlags + 3)), in ? 1 : 0);
                                         EXPECT_EQ(rec(t, 9), 0x21);
                                     }));
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

}  // namespace
