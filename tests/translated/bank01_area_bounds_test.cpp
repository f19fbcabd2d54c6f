// The level frame's area bounds (01:60EF, its listed part from 01:6107),
// platform release (01:61B0) and level exit check (01:6391), translated and
// compared with the interpreter through the routine harness with bank 1
// mapped, as the home level frame calls them: every bound word from the
// camera (16-bit sums that wrap), the release with and without the window
// flag, and the exit at its threshold.
//
// The image is the home-bank one plus fixtures/area_bounds_stand_ins.sm83:
// the bounds routine's first 24 bytes, which no listing gives.
#include <gtest/gtest.h>

#include <string>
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

// Checks four entry points of bank 1 by filling guest RAM, running the routine, then comparing the
// bytes it leaves with values worked out here in C++. The two bounds tests share put_camera, which
// must run before the routine, and expect_bounds, which recomputes the sums from the same camera.
// The release and exit tests instead turn rows of inputs into a table of cases with a setup and a
// check each, and hand the whole table to run_cases. RAM addresses are looked up by name, while
// the routine entries are fixed numbers.
const u16 kCameraX = kit::guest_addr("camera_x");
const u16 kCameraY = kit::guest_addr("camera_y");
const u16 kBounds = kit::guest_addr("object_area_bounds");
const u16 kPlatform = kit::guest_addr("platform_index");
const u16 kInWindow = kit::guest_addr("object_in_window_flags");
const u16 kSavedPhase = kit::guest_addr("player_jump_phase");
const u16 kSavedFraction = kit::guest_addr("saved_motion_fraction");
const u16 kSavedSpeed = kit::guest_addr("jump_start_speed");
const u16 kExitArmed = kit::guest_addr("level_exit_armed");
const u16 kLimit = kit::guest_addr("scene_limit_x");
constexpr u16 kAreaBounds = 0x60EF, kListedPart = 0x6107, kRelease = 0x61B0, kExit = 0x6391;

// Built on the first call and shared by every later one, so all tests here run against the same
// image.
const kit::BuiltImage& image() {
    static const kit::BuiltImage built =
        home_bank::base_builder().stand_ins({kit::fixture("area_bounds_stand_ins.sm83")}).build();
    return built;
}

class Bank01AreaBounds : public kit::TranslatedTest {
protected:
    Bank01AreaBounds() : TranslatedTest(image(), {"compute_area_bounds", "release_platform_check", "level_exit_check"}) {}
};

// The words 0xDC80-0xDC93: camera y or x plus a constant.
struct Bound {
    bool y;
    u16 add;
};
// Order matters: entry k describes the word at 0xDC80 + 2k, and the flag picks camera y (true) or
// x (false). Entry 3 is x + 0x0190 at 0xDC86, so x 0x0310 gives 0x04A0.
const Bound kWords[10] = {{true, 0x00A0},  {true, 0x0168}, {false, 0x00A0}, {false, 0x0190}, {true, 0x0096},
                          {true, 0x017C},  {false, 0x00AA}, {false, 0x017C}, {true, 0x00A0},  {true, 0x016E}};

void expect_bounds(const gb_context* t, u16 x, u16 y, bool carry_in) {
    // This byte is the high half of a 16-bit sum whose low half belongs to the routine's head, so
    // the carry into the listed part counts. With x 0x1234 and the carry set it is 0x12 + 1 + 1 =
    // 0x14; with x 0xFF70 it wraps to 0x01.
    EXPECT_EQ(kit::ram(t, static_cast<u16>(kBounds + 3)), static_cast<u8>((x >> 8) + 1 + (carry_in ? 1 : 0))) << "0xDC7F";
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(kit::ram16(t, static_cast<u16>(kBounds + 4 + 2 * k)), static_cast<u16>((kWords[k].y ? y : x) + kWords[k].add))
            << "word " << k;
    EXPECT_EQ(t->rom_bank, 1);
}

struct Camera {
    u16 x, y;
};
// The third and fifth cameras make word sums pass 0xFFFF. The low bytes of x give the head both
// results: 0x00 + 0xF0 has no carry, while 0x10 + 0xF0 is exactly 0x100 and has one.
const Camera kCameras[] = {{0x0000, 0x0000}, {0x1234, 0x0567}, {0xFF70, 0xFF00}, {0x00F0, 0x00FF}, {0x0310, 0xFE98}};

void put_camera(gb_context* c, const Camera& k) {
    kit::map_rom_bank(c, 1);
    kit::bus_write16(c, kCameraX, k.x);
    kit::bus_write16(c, kCameraY, k.y);
    // Covers the 4 bytes before the words and the 20 bytes of words, so a byte the routine fails
    // to write still shows 0x5A.
    for (u16 a = 0; a < 0x18; ++a) kit::bus_write(c, static_cast<u16>(kBounds + a), 0x5A);
}

// Entered at its listed part with the carry set or clear: all native.
TEST_F(Bank01AreaBounds, ListedPartMakesEveryWordFromTheCamera) {
    for (const Camera& k : kCameras)
        for (bool carry : {false, true}) {
            SCOPED_TRACE(std::to_string(k.x) + ", " + std::to_string(k.y) + (carry ? " carry" : ""));
            kit::RoutineCall call;
            call.entry = kListedPart;
            call.spans = {"compute_area_bounds"};
            call.setup = [k, carry](gb_context* c) {
                put_camera(c, k);
                // The carry is an input here because the head that would produce it is skipped.
                c->flag_c = carry;
            };
            kit::run_checked(image(), call, [k, carry](gb_context* t) {
                expect_bounds(t, k.x, k.y, carry);
                EXPECT_EQ(kit::ram(t, static_cast<u16>(kBounds + 2)), 0x5A) << "the head's byte";
            });
        }
}

// From the routine's start (0x60EF, no case): the interpreter runs the head
// and, with no yield, the rest; stepped, the cases take over after the head
// (the stand-in head's last addition gives the carry).
TEST_F(Bank01AreaBounds, FromItsStartThroughTheInterpreterAndResumedTranslated) {
    for (const Camera& k : kCameras) {
        SCOPED_TRACE(std::to_string(k.x) + ", " + std::to_string(k.y));
        kit::RoutineCall call;
        call.entry = kAreaBounds;
        call.spans = {"compute_area_bounds"};
        // The head has no translated case, and an unstepped run stays in the interpreter to the
        // end, so a fully interpreted run has to be accepted.
        call.max_interpreted_share = 1.0;
        call.setup = [k](gb_context* c) { put_camera(c, k); };
        // Mirrors the head's last addition on the low byte of x: 0x34 + 0xF0 = 0x124 carries, 0x00
        // + 0xF0 does not.
        const bool carry = (k.x & 0xFF) + 0xF0 > 0xFF;
        auto check = [k, carry](gb_context* t) { expect_bounds(t, k.x, k.y, carry); };
        kit::run_checked(image(), call, check);
        const kit::RoutineRun stepped = kit::run_routine_lockstep(image(), call, check);
        // The same count is expected for every camera, so the listed part must not take a
        // different path when a sum carries.
        EXPECT_EQ(stepped.counted.native_in("compute_area_bounds"), 64u) << "every listed instruction";
    }
}

TEST_F(Bank01AreaBounds, PlatformReleaseOnlyForAnObjectOutsideTheWindow) {
    struct Case {
        const char* name;
        u8 index, flag;
        bool released;
    };
    // Index 0xFF means no platform, while 0 is a real record and can be released. The 0x80 row
    // shows that any nonzero flag counts as inside, not just bit 0.
    const Case cases[] = {
        {"no platform", 0xFF, 0, false},        {"record 3 outside", 3, 0, true},
        {"record 3 inside", 3, 1, false},       {"record 0 outside", 0, 0, true},
        {"record 7, flag 0x80", 7, 0x80, false}, {"record 7 outside", 7, 0, true},
    };
    std::vector<kit::Case> table;
    for (const Case& k : cases) {
        kit::Case c;
        c.name = k.name;
        c.entry = kRelease;
        c.spans = {"release_platform_check"};
        if (k.released) c.spans.push_back("reset_work_bytes");
        c.setup = [k](gb_context* ctx) {
            // Every record starts inside the window, so a release can come only from the flag of
            // the record under test; reading a neighbour's flag would fail the outside cases.
            for (u16 a = 0; a < 0x10; ++a) kit::bus_write(ctx, static_cast<u16>(kInWindow + a), 1);
            // Index 0xFF has no flag among these 16, and writing one would land far beyond them.
            if (k.index < 0x10) kit::bus_write(ctx, static_cast<u16>(kInWindow + k.index), k.flag);
            kit::bus_write(ctx, kPlatform, k.index);
            kit::bus_write(ctx, kSavedPhase, 0x10);
            kit::bus_write(ctx, kSavedFraction, 0x0C);
            kit::bus_write(ctx, kSavedSpeed, 0x3B);
        };
        c.check = [k](gb_context* t) {
            // A release puts 0xFF back as the index and resets the three motion bytes. The setup
            // values differ from the reset ones, so both a missed and an unwanted release show.
            EXPECT_EQ(kit::ram(t, kPlatform), k.released ? 0xFF : k.index);
            EXPECT_EQ(kit::ram(t, kSavedPhase), k.released ? 0x20 : 0x10);
            EXPECT_EQ(kit::ram(t, kSavedFraction), k.released ? 0 : 0x0C);
            EXPECT_EQ(kit::ram(t, kSavedSpeed), k.released ? 0x20 : 0x3B);
        };
        table.push_back(c);
    }
    kit::run_cases(image(), table, kit::from_rom_bank(1));
}

TEST_F(Bank01AreaBounds, LevelExitAtTheLimitPlus0xA8) {
    struct Case {
        u8 armed;
        u16 limit, x;
        bool requested;
    };
    // The exit needs a nonzero armed byte and x >= limit + 0xA8, compared as 16-bit values. Limit
    // 0x0158 gives 0x0200: x 0x01FF fails despite its larger low byte, and 0x0300 passes. Limit
    // 0xFF60 wraps to 0x0008, so x 8 exits and 7 does not.
    const Case cases[] = {
        {1, 0x0158, 0x0200, true},  {1, 0x0158, 0x01FF, false}, {1, 0x0158, 0x0300, true},
        {1, 0x0158, 0x0100, false}, {1, 0x0158, 0x02FF, true},  {0, 0x0158, 0x0300, false},
        {1, 0x01F0, 0x0298, true},  {1, 0x01F0, 0x0297, false}, {1, 0x01F0, 0x02A0, true},
        {1, 0xFF60, 0x0008, true},  {1, 0xFF60, 0x0007, false}, {0x80, 0x0000, 0x00A8, true},
    };
    std::vector<kit::Case> table;
    for (const Case& k : cases) {
        kit::Case c;
        c.name = "armed " + std::to_string(k.armed) + " limit " + std::to_string(k.limit) + " x " + std::to_string(k.x);
        c.entry = kExit;
        c.spans = {"level_exit_check"};
        if (k.requested) c.spans.push_back("next_scene_request");
        c.setup = [k](gb_context* ctx) {
            kit::bus_write(ctx, kExitArmed, k.armed);
            kit::bus_write16(ctx, kLimit, k.limit);
            kit::bus_write16(ctx, guest::player_x, k.x);
            // A granted request is the current scene plus one, 0x07 here; 0xFF is the idle value
            // and must survive when no exit happens.
            kit::bus_write(ctx, guest::scene_number, 0x06);
            kit::bus_write(ctx, guest::scene_change_request, 0xFF);
        };
        c.check = [k](gb_context* t) {
            EXPECT_EQ(kit::ram(t, guest::scene_change_request), k.requested ? 0x07 : 0xFF);
        };
        table.push_back(c);
    }
    kit::run_cases(image(), table, kit::from_rom_bank(1));
}

}  // namespace
