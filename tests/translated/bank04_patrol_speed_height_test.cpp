// Bank 4's patrol speed and height (04:5ADB left, 04:5B03 right, 04:5B28
// the refresh for the current direction, 04:5B30 the next height): 2 pixels
// a call, or n + 1 (n the high nibble of player_saved_state, 2 or more)
// when the player's last horizontal input points the same way; a random
// row of patrol_height_table (rows 2 and 3 only at difficulty 2), or 0xFFFF
// on a rightward turn once patrol_end_timer is 0. Each case is one call,
// run translated and interpreted.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/translated_test.h"

namespace {

// Checks four bank 4 routines that set a patrol's horizontal velocity and its target height, using
// a ROM image with known heights patched in. The tests turn rows or seeds into cases whose setup
// writes guest RAM and whose check reads it back, then hand the batch to run_cases. The speed test
// expects exact velocities. The height tests work from the random state left after the call, or
// from the set of heights gathered over many seeds, so they hold no copy of the random generator.
constexpr u16 kLeft = 0x5ADB, kRight = 0x5B03, kRefresh = 0x5B28, kChoose = 0x5B30;
// patrol_height_table, the cartridge's: stand-ins here.
constexpr u16 kHeights[4] = {0x0040, 0x0058, 0x0070, 0x0088};

const u16 kHeightTable = kit::guest_addr("patrol_height_table");
const u16 kVelocity = kit::guest_addr("patrol_velocity_x");
const u16 kTargetY = kit::guest_addr("patrol_target_y");
const u16 kEndTimer = kit::guest_addr("patrol_end_timer");
const u16 kSaved = kit::guest_addr("player_saved_state");
const u16 kDirection = kit::guest_addr("object_direction");
const u16 kDifficulty = kit::guest_addr("difficulty_level");
const u16 kRandom = kit::guest_addr("random_state");

// Lays the heights out as the guest reads them, low byte first: 0x0058 becomes 0x58, 0x00. Row r
// therefore starts at kHeightTable + 2 * r.
kit::BuiltImage build() {
    std::vector<u8> table;
    for (u16 h : kHeights) {
        table.push_back(static_cast<u8>(h));
        table.push_back(static_cast<u8>(h >> 8));
    }
    return home_bank::builder().patch_at(4, kHeightTable, table, "the patrol's height table").build();
}

// Built on the first call and then shared, so the reference stays valid for the fixture and each
// batch of cases. The first call comes from the fixture's constructor, by which time the addresses
// above are initialised.
const kit::BuiltImage& image() {
    static const kit::BuiltImage img = build();
    return img;
}

class Bank04PatrolSpeedHeight : public kit::TranslatedTest {
protected:
    Bank04PatrolSpeedHeight()
        : TranslatedTest(image(), {"set_patrol_speed_left", "set_patrol_speed_right", "refresh_patrol_speed",
                                   "choose_patrol_height"}) {}
};

// The speed from the last input and n, for each setter and for the
// refresh in the direction the old velocity gives.
TEST_F(Bank04PatrolSpeedHeight, Speeds) {
    struct S {
        const char* name;
        u16 entry;
        u16 old_velocity;
        u8 direction, saved;
        u16 want;
        const char* span;
    };
    // In saved 0x5A the high nibble gives n = 5, so the speed is 6, and leftward that is 0xFFFA.
    // With n = 1 both rules give 2. Direction bit 0x20 stands for Left and 0x10 for Right; with
    // both set, either setter takes the faster speed. In the refresh rows a zero high byte means
    // rightward, so 0x00FE goes right while 0x0100 goes left.
    const std::vector<S> rows = {
        {"left, Left last, n 1", kLeft, 0x0000, 0x20, 0x1F, 0xFFFE, "set_patrol_speed_left"},
        {"left, Left last, n 2", kLeft, 0x0000, 0x20, 0x2F, 0xFFFD, "set_patrol_speed_left"},
        {"left, Left last, n 15", kLeft, 0x0000, 0x20, 0xF0, 0xFFF0, "set_patrol_speed_left"},
        {"left, Right last, n 15", kLeft, 0x0000, 0x10, 0xF0, 0xFFFE, "set_patrol_speed_left"},
        {"left, no input, n 15", kLeft, 0x0000, 0x00, 0xF0, 0xFFFE, "set_patrol_speed_left"},
        {"left, both bits, n 5", kLeft, 0x0000, 0x30, 0x5A, 0xFFFA, "set_patrol_speed_left"},
        {"right, Right last, n 1", kRight, 0xFFFF, 0x10, 0x10, 0x0002, "set_patrol_speed_right"},
        {"right, Right last, n 2", kRight, 0xFFFF, 0x10, 0x20, 0x0003, "set_patrol_speed_right"},
        {"right, Right last, n 15", kRight, 0xFFFF, 0x10, 0xFF, 0x0010, "set_patrol_speed_right"},
        {"right, Left last, n 15", kRight, 0xFFFF, 0x20, 0xF0, 0x0002, "set_patrol_speed_right"},
        {"right, both bits, n 5", kRight, 0xFFFF, 0x30, 0x50, 0x0006, "set_patrol_speed_right"},
        {"refresh of 0x0000: rightward", kRefresh, 0x0000, 0x10, 0x40, 0x0005, "refresh_patrol_speed"},
        {"refresh of 0x00FE: rightward", kRefresh, 0x00FE, 0x00, 0x40, 0x0002, "refresh_patrol_speed"},
        {"refresh of 0xFFFD: leftward", kRefresh, 0xFFFD, 0x20, 0x40, 0xFFFB, "refresh_patrol_speed"},
        {"refresh of 0x0100: leftward", kRefresh, 0x0100, 0x00, 0x40, 0xFFFE, "refresh_patrol_speed"},
    };
    std::vector<kit::Case> cases;
    for (const S& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = r.entry;
        k.spans = {r.span};
        // The refresh passes through one of the setters, so that routine's span is listed too. The
        // sign of the wanted speed picks it: 0xFFFB is leftward, 0x0005 rightward.
        if (r.entry == kRefresh)
            k.spans.push_back(r.want >= 0x8000 ? "set_patrol_speed_left" : "set_patrol_speed_right");
        k.setup = [r](gb_context* c) {
            kit::map_wram_bank(c, 1);
            kit::set_ram16(c, kVelocity, r.old_velocity);
            kit::set_ram(c, kDirection, r.direction);
            kit::set_ram(c, kSaved, r.saved);
            // A marker that the check expects unchanged: changing the speed must not touch the
            // target height.
            kit::set_ram16(c, kTargetY, 0x1234);
        };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(kit::ram16(t, kVelocity), r.want);
            EXPECT_EQ(kit::ram16(t, kTargetY), 0x1234);
            EXPECT_EQ(kit::ram(t, kDirection), r.direction);
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

// 0xFFFF only moving right with the end timer exactly 0, and then the
// random state stands; otherwise the row of the new random byte's low two
// bits, bit 1 cleared below difficulty 2 and above it.
TEST_F(Bank04PatrolSpeedHeight, Heights) {
    // One state for the height choice; none marks the rows that must give 0xFFFF and leave the
    // random state alone.
    struct H {
        const char* name;
        u16 velocity, timer;
        u8 difficulty;
        bool none;
    };
    // Direction here follows bit 15 of the velocity, unlike the refresh rows above: 0x7F02 is
    // still rightward. Timer 0x0100 has a zero low byte, so it catches a test of that byte alone.
    const std::vector<H> rows = {
        {"right, timer 0: none", 0x0002, 0x0000, 2, true},
        {"right, timer 1", 0x0002, 0x0001, 2, false},
        {"right, timer 0x0100", 0x0003, 0x0100, 2, false},
        {"right, timer 0xFFFF", 0x0002, 0xFFFF, 0, false},
        {"left, timer 0", 0xFFFE, 0x0000, 2, false},
        {"velocity 0x7F02 is rightward: none", 0x7F02, 0x0000, 1, true},
        {"velocity 0x8002 is leftward", 0x8002, 0x0000, 1, false},
        {"difficulty 0", 0xFFFE, 0x0000, 0, false},
        {"difficulty 1", 0xFFFE, 0x0000, 1, false},
        {"difficulty 3", 0xFFFE, 0x0000, 3, false},
    };
    const u32 seeds[] = {0x00000000u, 0x5A3C96E1u, 0xC3A5F00Fu, 0x01234567u, 0x89ABCDEFu, 0xDEADBEEFu};
    std::vector<kit::Case> cases;
    for (const H& r : rows)
        for (u32 seed : seeds) {
            kit::Case k;
            k.name = std::string(r.name) + ", seed " + std::to_string(seed);
            k.entry = kChoose;
            k.spans = {"choose_patrol_height"};
            k.max_interpreted_share = 0.6;  // the random step runs in bank 1
            k.setup = [r, seed](gb_context* c) {
                kit::map_wram_bank(c, 1);
                kit::set_ram16(c, kVelocity, r.velocity);
                kit::set_ram16(c, kEndTimer, r.timer);
                kit::set_ram(c, kDifficulty, r.difficulty);
                // Neither a table height nor 0xFFFF, so a call that leaves the target unwritten
                // fails in each row.
                kit::set_ram16(c, kTargetY, 0x1234);
                // The seed goes in low byte first: 0x5A3C96E1 puts 0xE1 at kRandom and 0x5A at
                // kRandom + 3. The check reassembles it in the same order.
                for (int b = 0; b < 4; ++b) kit::bus_write(c, static_cast<u16>(kRandom + b), static_cast<u8>(seed >> (8 * b)));
            };
            k.check = [r, seed](gb_context* t) {
                EXPECT_EQ(kit::ram16(t, kVelocity), r.velocity);
                EXPECT_EQ(kit::ram16(t, kEndTimer), r.timer);
                u32 now = 0;
                for (int b = 0; b < 4; ++b) now |= static_cast<u32>(kit::ram(t, static_cast<u16>(kRandom + b))) << (8 * b);
                if (r.none) {
                    EXPECT_EQ(kit::ram16(t, kTargetY), 0xFFFF);
                    EXPECT_EQ(now, seed) << "no random step";
                    return;
                }
                EXPECT_NE(now, seed) << "one random step";
                // The row comes from the state after the call, because the routine steps the
                // generator before using its first byte.
                int row = kit::ram(t, kRandom) & 3;
                // Clearing bit 1 folds row 2 onto 0 and row 3 onto 1. Difficulty 3 is folded as
                // well, so the condition is "not 2" rather than "below 2".
                if (r.difficulty != 2) row &= 1;
                EXPECT_EQ(kit::ram16(t, kTargetY), kHeights[row]) << "row " << row;
                // HL must end just past the two-byte entry read: for row 3 that is the table's
                // address + 8.
                EXPECT_EQ(t->hl, kHeightTable + 2 * row + 2);
            };
            cases.push_back(k);
        }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

// Over many seeds at difficulty 2 every row comes up; below it only rows
// 0 and 1.
TEST_F(Bank04PatrolSpeedHeight, RowsReachedByDifficulty) {
    for (u8 difficulty : {u8{2}, u8{1}}) {
        // Filled by the checks through a reference, so it has to outlive run_cases and is compared
        // only afterwards. It starts empty for each difficulty.
        std::set<u16> seen;
        std::vector<kit::Case> cases;
        for (u32 n = 0; n < 64; ++n) {
            kit::Case k;
            k.name = "seed " + std::to_string(n);
            k.entry = kChoose;
            k.spans = {"choose_patrol_height"};
            k.max_interpreted_share = 0.6;
            // The product wraps at 32 bits, so n = 2 gives 0x3C6EF372. The multiplier is odd,
            // which keeps the 64 seeds distinct.
            const u32 seed = n * 0x9E3779B9u;
            k.setup = [difficulty, seed](gb_context* c) {
                kit::map_wram_bank(c, 1);
                // Leftward, so the 0xFFFF result cannot occur and the end timer needs no setting.
                kit::set_ram16(c, kVelocity, 0xFFFE);
                kit::set_ram(c, kDifficulty, difficulty);
                for (int b = 0; b < 4; ++b) kit::bus_write(c, static_cast<u16>(kRandom + b), static_cast<u8>(seed >> (8 * b)));
            };
            k.check = [&seen](gb_context* t) { seen.insert(kit::ram16(t, kTargetY)); };
            cases.push_back(k);
        }
        kit::run_cases(image(), cases, kit::from_rom_bank(4));
        // Comparing whole sets checks both ways: each permitted height must turn up, and no other
        // value may.
        if (difficulty == 2)
            EXPECT_EQ(seen, (std::set<u16>{kHeights[0], kHeights[1], kHeights[2], kHeights[3]}));
        else
            EXPECT_EQ(seen, (std::set<u16>{kHeights[0], kHeights[1]}));
    }
}

}  // namespace
