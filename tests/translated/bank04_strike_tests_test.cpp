// The strike step test, the strike point test and the vertical tracking of
// bank 4, each run from its lower entry and (the step test and the
// tracking) from its upper copy's: tables of the cases at the edges the
// routines draw (step 2 with player_action_flags 1 only; a box open below
// and closed above on both axes; even frames, low bytes, bit 7 of the
// difference, both ends of blocking_tile_range, an x below 0x14), on the
// small map of 0x20 cells per column.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/object_behaviour_image.h"
#include "support/routine_cases.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

namespace {

// Each upper copy lies 0x2000 above its lower entry: 0x4CF6 and 0x6CF6, 0x4D0B and 0x6D0B. All of
// these addresses fall in the switchable ROM window 0x4000-0x7FFF, so they mean these routines
// only while bank 4 is mapped.
constexpr u16 kStrikeStep = 0x4CF6, kStrikeStepCopy = 0x6CF6;
constexpr u16 kTrack = 0x4D0B, kTrackCopy = 0x6D0B;
constexpr u16 kStrikePoint = 0x4DA5;
const u16 kAnimStep = kit::guest_addr("anim_step");
const u16 kActionFlags = kit::guest_addr("player_action_flags");
const u16 kPlayerX = kit::guest_addr("player_x");
const u16 kPlayerY = kit::guest_addr("player_y");
const u16 kObjectX = kit::guest_addr("object_x");
const u16 kObjectY = kit::guest_addr("object_y");
const u16 kWorkPosition = kit::guest_addr("work_position");
const u16 kTestBox = kit::guest_addr("test_box");
const u16 kFrameCounter = kit::guest_addr("frame_counter");
// Two bytes, the first and the last blocking tile, both inclusive.
const u16 kBlocking = kit::guest_addr("blocking_tile_range");
using objects::cell;

class Bank04StrikeTests : public kit::TranslatedTest {
protected:
    // The five routines entered directly by the tests. The helpers test_point_in_box and
    // map_cell_at_object are named only in the spans of the cases that reach them.
    Bank04StrikeTests()
        : TranslatedTest(objects::image(), {"test_strike_step", "test_strike_step_copy", "track_player_vertically",
                                            "track_player_vertically_copy", "test_strike_point"}) {}
};

// Carry only at step 2 (the high nibble) with player_action_flags exactly 1.
TEST_F(Bank04StrikeTests, StrikeStepNeedsStepTwoAndActionOne) {
    struct Row {
        u8 anim, flags;
        bool carry;
    };
    // 0x2F shows that the low nibble is ignored, and 0x02 that a 2 there does not count as the
    // step. Action 0x03 has bit 0 set and still fails, so the flags are compared as a whole byte
    // and not tested by bit.
    const Row rows[] = {{0x20, 0x01, true}, {0x2F, 0x01, true}, {0x20, 0x03, false}, {0x20, 0x00, false},
                        {0x21, 0x02, false}, {0x10, 0x01, false}, {0x30, 0x01, false}, {0x02, 0x01, false}};
    std::vector<kit::Case> cases;
    for (u16 entry : {kStrikeStep, kStrikeStepCopy})
        for (const Row& r : rows) {
            kit::Case k;
            char name[80];
            std::snprintf(name, sizeof name, "%s: step byte 0x%02X, action 0x%02X", entry == kStrikeStep ? "lower" : "copy",
                          r.anim, r.flags);
            k.name = name;
            k.entry = entry;
            k.setup = [r](gb_context* c) {
                kit::bus_write(c, kAnimStep, r.anim);
                kit::bus_write(c, kActionFlags, r.flags);
                // A marker value: the check expects it back, so the routine must leave b alone for
                // its caller.
                c->b = 0x5B;
            };
            k.check = [r](gb_context* t) {
                EXPECT_EQ(t->flag_c, r.carry ? 1 : 0);
                EXPECT_EQ(t->flag_n, 0);
                // With carry, a is also 0 and Z is set. Without it, only H is pinned besides C and
                // N, because a and Z may differ with the condition that failed.
                if (r.carry) {
                    EXPECT_EQ(t->a, 0x00);
                    EXPECT_EQ(t->flag_z, 1);
                } else {
                    EXPECT_EQ(t->flag_h, 1);
                }
                EXPECT_EQ(t->b, 0x5B);
            };
            k.spans = {entry == kStrikeStep ? "test_strike_step" : "test_strike_step_copy"};
            // When the step matches, the copy's path also runs through the lower routine, so the
            // carry rows entered at the copy name both.
            if (entry == kStrikeStepCopy && r.carry) k.spans = {"test_strike_step_copy", "test_strike_step"};
            cases.push_back(k);
        }
    kit::run_cases(objects::image(), cases, kit::from_rom_bank(4));
}

// The object at (0x0100, 0x0080): the point (player_x + 0x32, player_y)
// hits for x in (0xEC, 0x114] and y in (0x76, 0x8A].
TEST_F(Bank04StrikeTests, StrikePointBoxIsOpenBelowClosedAbove) {
    struct Row {
        const char* name;
        u16 object_x, player_x, player_y;
        u8 hit;
    };
    // The point's x is player_x + 0x32: 0x00BA gives 0x00EC, the excluded minimum, and 0x00E2
    // gives 0x0114, the included maximum. For object_x 8 the box runs from 0xFFF4 to 0x001C;
    // player_x 0xFFDE wraps to 0x0010 and must hit although 0xFFF4 is larger unsigned, while
    // 0xFFEB wraps to 0x001D, one past the maximum.
    const Row rows[] = {
        {"centre", 0x0100, 0x00CE, 0x0080, 1},
        {"x on the minimum", 0x0100, 0x00BA, 0x0080, 0},
        {"x one past the minimum", 0x0100, 0x00BB, 0x0080, 1},
        {"x on the maximum", 0x0100, 0x00E2, 0x0080, 1},
        {"x one past the maximum", 0x0100, 0x00E3, 0x0080, 0},
        {"y on the minimum", 0x0100, 0x00CE, 0x0076, 0},
        {"y on the maximum", 0x0100, 0x00CE, 0x008A, 1},
        {"y one past the maximum", 0x0100, 0x00CE, 0x008B, 0},
        {"object_x 8: the minimum wraps below 0", 0x0008, 0xFFDE, 0x0080, 1},
        {"object_x 8: the point past its maximum", 0x0008, 0xFFEB, 0x0080, 0},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = kStrikePoint;
        k.setup = [r](gb_context* c) {
            kit::bus_write16(c, kObjectX, r.object_x);
            kit::bus_write16(c, kObjectY, 0x0080);
            kit::bus_write16(c, kPlayerX, r.player_x);
            kit::bus_write16(c, kPlayerY, r.player_y);
            // hl must survive the call, including the work done by the box helper.
            c->hl = 0x4321;
        };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(t->a, r.hit);
            EXPECT_EQ(t->hl, 0x4321);
            // The point is left in work_position with y first and x two bytes on.
            EXPECT_EQ(kit::ram16(t, kWorkPosition), r.player_y);
            // The cast matters for the wrapping rows: 0xFFDE + 0x32 is 0x10010 as an int and could
            // never equal a 16-bit read.
            EXPECT_EQ(kit::ram16(t, static_cast<u16>(kWorkPosition + 2)), static_cast<u16>(r.player_x + 0x32));
            // The box is four words, y minimum, y maximum, x minimum, x maximum. The y pair is
            // constant because setup fixes object_y at 0x0080, giving 0x0A either way.
            const u16 box[4] = {0x0076, 0x008A, static_cast<u16>(r.object_x - 0x14), static_cast<u16>(r.object_x + 0x14)};
            for (int k = 0; k < 4; ++k) EXPECT_EQ(kit::ram16(t, static_cast<u16>(kTestBox + 2 * k)), box[k]) << k;
        };
        k.spans = {"test_strike_point", "test_point_in_box"};
        k.max_interpreted_share = 0.5;
        cases.push_back(k);
    }
    kit::run_cases(objects::image(), cases, kit::from_rom_bank(4));
}

// The object at x 0x0064 probes column 5 (x - 0x14 = 0x50); blocking cells
// 0x30-0x35.
struct Track {
    const char* name;
    u8 frame;
    u16 object_y, player_y;
    // Row of the height after the step, in cells of 0x10: 0x0080 stepping up gives 0x007F, row 7,
    // not row 8.
    int probed_row;  // -1: no probe
    u8 cell;
    u16 want_y;
    // Last and defaulted, so that table rows can leave it out.
    u16 object_x = 0x0064;
};

void run_tracking(u16 entry, const std::vector<Track>& rows) {
    std::vector<kit::Case> cases;
    for (const Track& r : rows) {
        kit::Case k;
        k.name = std::string(entry == kTrack ? "lower: " : "copy: ") + r.name;
        k.entry = entry;
        k.setup = [r](gb_context* c) {
            objects::small_map(c, 0x00);
            // Written after small_map, so that laying out the map cannot overwrite the tile under
            // test.
            if (r.probed_row >= 0) kit::bus_write(c, cell(5, r.probed_row), r.cell);
            kit::bus_write(c, kBlocking, 0x30);
            kit::bus_write(c, static_cast<u16>(kBlocking + 1), 0x35);
            kit::bus_write(c, kFrameCounter, r.frame);
            kit::bus_write16(c, kObjectX, r.object_x);
            kit::bus_write16(c, kObjectY, r.object_y);
            kit::bus_write16(c, kPlayerY, r.player_y);
            // A marker that tells whether a probe took place: without one hl keeps this value,
            // with one it ends as the address of the probed cell.
            c->hl = 0x1234;
        };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(kit::ram16(t, kObjectX), r.object_x) << "object_x restored";
            // For x below 0x14 the probe does not land in column 5, so neither want_y nor the cell
            // address is checked; such a row only tests that object_x is restored.
            if (r.object_x >= 0x14) {
                EXPECT_EQ(kit::ram16(t, kObjectY), r.want_y);
            }
            if (r.probed_row < 0) {
                EXPECT_EQ(t->hl, 0x1234) << "no probe";
            } else if (r.object_x >= 0x14) {
                EXPECT_EQ(t->hl, cell(5, r.probed_row)) << "the cell 0x14 left at the new height";
            }
        };
        k.spans = {entry == kTrack ? "track_player_vertically" : "track_player_vertically_copy", "map_cell_at_object"};
        if (r.probed_row < 0) k.spans = {entry == kTrack ? "track_player_vertically" : "track_player_vertically_copy"};
        cases.push_back(k);
    }
    kit::run_cases(objects::image(), cases, kit::from_rom_bank(4));
}

TEST_F(Bank04StrikeTests, TrackingStepsTowardsThePlayerUnlessBlocked) {
    // The direction comes from bit 7 of object_y minus player_y, low bytes only. 0x80 - 0x40 =
    // 0x40 steps up; 0x40 - 0x80 = 0xC0 steps down. From 0x00FF towards 0x0010 the difference is
    // 0xEF, so the object moves down, away from the player, and the step carries to 0x0100, row
    // 0x10.
    const std::vector<Track> rows = {
        {"odd frame: nothing", 0x01, 0x0080, 0x0040, -1, 0, 0x0080},
        {"same low byte, other high byte: nothing", 0x02, 0x0140, 0x0040, -1, 0, 0x0140},
        {"below the player: up", 0x02, 0x0080, 0x0040, 7, 0x2F, 0x007F},
        {"up into 0x30: back", 0x02, 0x0080, 0x0040, 7, 0x30, 0x0080},
        {"up into 0x35: back", 0x02, 0x0080, 0x0040, 7, 0x35, 0x0080},
        {"up into 0x36: taken", 0x02, 0x0080, 0x0040, 7, 0x36, 0x007F},
        {"up from 0x0100 borrows", 0x00, 0x0100, 0x00F0, 0x0F, 0x00, 0x00FF},
        {"up from 0x0100 blocked: back across the high byte", 0x00, 0x0100, 0x00F0, 0x0F, 0x30, 0x0100},
        {"above the player: down", 0x02, 0x0040, 0x0080, 4, 0x00, 0x0041},
        {"down into 0x30: back", 0x02, 0x0040, 0x0080, 4, 0x30, 0x0040},
        {"down into 0x35: back", 0x02, 0x0040, 0x0080, 4, 0x35, 0x0040},
        {"difference 0x80 counts as above: down", 0x02, 0x00C0, 0x0040, 0x0C, 0x00, 0x00C1},
        {"down from 0x00FF carries", 0x02, 0x00FF, 0x0010, 0x10, 0x00, 0x0100},
    };
    run_tracking(kTrack, rows);
    run_tracking(kTrackCopy, rows);
    // x below 0x14: the probe's x borrows into the high byte; x comes back.
    Track low{"object_x 0x0010", 0x02, 0x0080, 0x0040, 7, 0x00, 0x007F};
    // 0x0010 - 0x14 wraps to 0xFFFC, so restoring object_x has to undo the borrow in the high byte
    // too.
    low.object_x = 0x0010;
    run_tracking(kTrack, {low});
}

TEST_F(Bank04StrikeTests, InLockstep) {
    // The lower strike step has no call of its own: the setup meets both of its conditions, and on
    // that path the copy runs into it.
    for (u16 entry : {kStrikePoint, kTrack, kTrackCopy, kStrikeStepCopy}) {
        kit::RoutineCall call;
        call.entry = entry;
        call.setup = [](gb_context* c) {
            // Must come before the call, since every entry is an address inside bank 4.
            kit::map_rom_bank(c, 4);
            objects::small_map(c, 0x00);
            // One setup serves all four entries. For tracking, the even frame and the difference
            // 0xC0 step object_y from 0x0040 to 0x0041, the probe at column 5, row 4 finds 0x31,
            // inside the blocking range, and the step is taken back.
            kit::bus_write(c, cell(5, 4), 0x31);
            kit::bus_write(c, kBlocking, 0x30);
            kit::bus_write(c, static_cast<u16>(kBlocking + 1), 0x35);
            kit::bus_write(c, kFrameCounter, 0x04);
            kit::bus_write16(c, kObjectX, 0x0064);
            kit::bus_write16(c, kObjectY, 0x0040);
            kit::bus_write16(c, kPlayerY, 0x0080);
            kit::bus_write16(c, kPlayerX, 0x0040);
            kit::bus_write(c, kAnimStep, 0x20);
            kit::bus_write(c, kActionFlags, 0x01);
        };
        call.spans = {entry == kStrikePoint ? "test_strike_point"
                      : entry == kTrack   ? "track_player_vertically"
                      : entry == kTrackCopy ? "track_player_vertically_copy"
                                            : "test_strike_step_copy"};
        call.max_interpreted_share = 0.5;
        kit::run_routine_lockstep(objects::image(), call);
    }
}

}  // namespace
