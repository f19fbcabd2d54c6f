// Bank 4's top-of-screen and cell-stop behaviours, one frame per row for
// record 3 with work_pointer at it: the hidden wait and its random delay,
// the count through 8 and 7 (placed above the player, shown) to 0 (moving,
// sound 0x0D), y kept at camera y + 8; the cell stop moving over a cell
// above its bound, stopping once at the bound, and taking one from 0xDCD0
// when its record is freed.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/object_behaviour_image.h"
#include "support/routine_cases.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

namespace {

using objects::record;
using objects::kSlot;
// Index of the one record under test. put, rec and rec16 all go through it, so the offsets in the
// checks are plain offsets into that record.
constexpr int kN = 3;
constexpr u16 kTop = 0x435E, kCellStop = 0x43C6;
const u16 kStepKind = 0xFFF5;  // where the movement step keeps its B
// A cell value above this bound lets the object move; a value equal to it or below stops it.
const u16 kBound = kit::guest_addr("floor_cell_high");
const u16 kCount = 0xDCD0;     // what a freed cell-stop record takes one from
// The low byte is 0xFC so that adding 8 carries into the high byte: 0x01FC + 8 = 0x0204.
constexpr u16 kCameraY = 0x01FC;

// Offsets as put lays them out: 0-1 y, 2-3 x, 4 the spawn slot (0xFD once freed), 7 flags, 9 and
// 10 step, 12 state, 13 substate.
u8 rec(const gb_context* t, int k) { return kit::ram(t, static_cast<u16>(record(kN) + k)); }
u16 rec16(const gb_context* t, int k) { return kit::ram16(t, static_cast<u16>(record(kN) + k)); }
// The queue's first byte is its count and the entries follow it. An empty queue gives 0, which the
// rows use for no sound.
u8 queued(const gb_context* t) {
    return kit::ram(t, guest::sound_effect_queue) ? kit::ram(t, static_cast<u16>(guest::sound_effect_queue + 1)) : 0;
}

// Record 3 at (x, y) with the given flags, step, timer, state, substate.
void put(gb_context* c, u16 x, u16 y, u8 flags, u8 step, u8 state, u8 substate) {
    // Words go in low byte first, and step fills both bytes 9 and 10.
    const u8 bytes[16] = {static_cast<u8>(y), static_cast<u8>(y >> 8), static_cast<u8>(x), static_cast<u8>(x >> 8),
                          kSlot, 0x00, 0x00, flags, objects::kPatrol, step, step, 0x00, state, substate, 0x08, 0x10};
    objects::live_record(c, kN, bytes);
    kit::bus_write16(c, kit::guest_addr("camera_y"), kCameraY);
    // Differs from every x the tests give the record, so a copy of the player's x shows up in the
    // result.
    kit::bus_write16(c, kit::guest_addr("player_x"), 0x0321);
    kit::bus_write(c, guest::sound_effect_queue, 0);
    // A marker that is neither of the B values the behaviours pass (2 and 4). If it is still there
    // after the frame, the movement step did not run.
    kit::bus_write(c, kStepKind, 0xEE);
}

class Bank04TopCellStop : public kit::TranslatedTest {
protected:
    Bank04TopCellStop() : TranslatedTest(objects::image(), {"top_of_screen_object_behaviour", "cell_stop_object_behaviour"}) {}
};

// State 0: hidden, a delay of (random AND 0x27) + 1, state 1.
TEST_F(Bank04TopCellStop, HiddenWaitStarts) {
    std::vector<kit::Case> cases;
    for (u8 seed : {0x00, 0x37, 0xC8}) {
        kit::Case k;
        k.name = "random seed " + std::to_string(seed);
        k.entry = kTop;
        // The seed is captured by value because the cases run only after this loop has ended.
        k.setup = [seed](gb_context* c) {
            put(c, 0x0100, 0x0040, 0x00, 0x00, 0x00, 0x00);
            kit::bus_write(c, kit::guest_addr("random_state"), seed);
        };
        k.check = [](gb_context* t) {
            // Read after the run, because the delay comes from the byte the routine left there and
            // not from the seed. The mask 0x27 keeps bits 0-2 and 5, so the delay is 1-8 or
            // 0x21-0x28: a random byte of 0xFF gives 0x27 + 1 = 0x28.
            const u8 random = kit::ram(t, kit::guest_addr("random_state"));
            EXPECT_EQ(rec(t, 13), static_cast<u8>((random & 0x27) + 1));
            EXPECT_EQ(rec(t, 12), 1);
            EXPECT_EQ(rec(t, 7), 0x04) << "hidden";
            EXPECT_EQ(rec16(t, 2), 0x0100);
            EXPECT_EQ(rec16(t, 0), 0x0040) << "y is left for state 1";
        };
        k.spans = {"top_of_screen_object_behaviour"};
        k.max_interpreted_share = 0.6;
        cases.push_back(k);
    }
    kit::run_cases(objects::image(), cases, kit::from_rom_bank(4));
}

// State 1: the count; y = camera y + 8 on every frame of it.
TEST_F(Bank04TopCellStop, CountDown) {
    struct Row {
        const char* name;
        u8 count;
        u8 want_count, want_state, want_flags;
        u16 want_x;
        u8 want_step, sound;
    };
    // The count is lowered first and the new value picks the action: 8 or more stays hidden, 7
    // takes the player's x and shows the object, lower values leave x alone, and 0 enters state 2
    // with step 0x20 and the sound. 0x28 is the longest delay state 0 can give.
    const Row rows[] = {
        {"9: still hidden", 0x09, 0x08, 1, 0x04, 0x0100, 0x00, 0},
        {"8: placed above the player, shown", 0x08, 0x07, 1, 0x00, 0x0321, 0x00, 0},
        {"5: shown where it is", 0x05, 0x04, 1, 0x00, 0x0100, 0x00, 0},
        {"1: moving from the next frame", 0x01, 0x00, 2, 0x00, 0x0100, 0x20, 0x0D},
        {"0x28: hidden", 0x28, 0x27, 1, 0x04, 0x0100, 0x00, 0},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = kTop;
        // Flags start at 0x04, hidden, so the rows that expect 0x00 prove that the frame itself
        // clears the bit.
        k.setup = [r](gb_context* c) { put(c, 0x0100, 0x0040, 0x04, 0x00, 0x01, r.count); };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(rec(t, 13), r.want_count);
            EXPECT_EQ(rec(t, 12), r.want_state);
            EXPECT_EQ(rec(t, 7), r.want_flags);
            EXPECT_EQ(rec16(t, 2), r.want_x);
            EXPECT_EQ(rec(t, 9), r.want_step);
            EXPECT_EQ(rec(t, 10), r.want_step);
            EXPECT_EQ(queued(t), r.sound);
            // The sum is 0x0204; adding to the low byte alone would leave 0x0104.
            EXPECT_EQ(rec16(t, 0), kCameraY + 8) << "y follows the camera, carry included";
            // This holds for the row that reaches 0 as well: that frame only sets state 2, and the
            // first movement comes one frame later.
            EXPECT_EQ(kit::bus_read(t, kStepKind), 0xEE) << "no movement step";
        };
        k.spans = {"top_of_screen_object_behaviour"};
        k.max_interpreted_share = 0.6;
        cases.push_back(k);
    }
    // Moving: the movement step with B = 4, state 2 kept.
    kit::Case k;
    k.name = "state 2: moving";
    k.entry = kTop;
    // State 2 with step 0x20 and flags 0 is what the count's last frame leaves behind.
    k.setup = [](gb_context* c) { put(c, 0x0100, 0x0040, 0x00, 0x20, 0x02, 0x00); };
    k.check = [](gb_context* t) {
        EXPECT_EQ(kit::bus_read(t, kStepKind), 0x04);
        EXPECT_EQ(rec(t, 12), 2);
    };
    k.spans = {"top_of_screen_object_behaviour", "test_object_player_contact"};
    k.max_interpreted_share = 0.6;
    cases.push_back(k);
    kit::run_cases(objects::image(), cases, kit::from_rom_bank(4));
}

// The cell stop over the cell under it (column 4, row 8), bound 0x30.
TEST_F(Bank04TopCellStop, CellStop) {
    struct Row {
        const char* name;
        u8 cell, state, substate;
        bool moved;
        u8 want_state, want_substate, sound;
    };
    // The third row starts in state 1 with substate 7 to show that stopping overwrites both. The
    // last row starts in state 2, where the substate 5 must survive and sound 0x11 must not be
    // queued again.
    const Row rows[] = {
        {"above the bound: moving", 0x31, 0x00, 0x00, true, 0x00, 0x00, 0},
        {"at the bound: stops", 0x30, 0x00, 0x00, false, 0x02, 0x28, 0x11},
        {"below the bound: stops", 0x02, 0x01, 0x07, false, 0x02, 0x28, 0x11},
        {"stopped already: nothing again", 0x30, 0x02, 0x05, false, 0x02, 0x05, 0},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = kCellStop;
        k.setup = [r](gb_context* c) {
            objects::small_map(c, 0x29);
            // Written after the map is set up, so the row's value is the one the behaviour finds.
            kit::bus_write(c, objects::cell(4, 8), r.cell);
            kit::bus_write(c, kBound, 0x30);
            kit::bus_write(c, kCount, 0x07);
            // With cells of 16 pixels, x 0x47 falls in column 4 and y 0x80 in row 8, the cell
            // written above.
            put(c, 0x0047, 0x0080, 0x00, 0x20, r.state, r.substate);
        };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(kit::bus_read(t, kStepKind), r.moved ? 0x02 : 0xEE);
            EXPECT_EQ(rec(t, 12), r.want_state);
            EXPECT_EQ(rec(t, 13), r.want_substate);
            EXPECT_EQ(queued(t), r.sound);
            EXPECT_EQ(kit::ram(t, static_cast<u16>(objects::kTypeCalls + kN)), 1) << "the type handler every frame";
            // The record is still live after these frames, so nothing is taken from the count.
            EXPECT_EQ(kit::ram(t, kCount), 0x07);
        };
        k.spans = {"cell_stop_object_behaviour", "map_cell_at_object"};
        k.max_interpreted_share = 0.6;
        cases.push_back(k);
    }
    // Freed by the despawn check (x outside the window): one less, 0 wraps.
    for (u8 before : {0x07, 0x00}) {
        kit::Case k;
        k.name = "freed with 0xDCD0 = " + std::to_string(before);
        k.entry = kCellStop;
        k.setup = [before](gb_context* c) {
            objects::small_map(c, 0x29);
            kit::bus_write(c, kBound, 0x30);
            kit::bus_write(c, kCount, before);
            // An x of 0x1800 is far from the player's 0x0321. The record is already stopped, in
            // state 2, which shows that a stopped object can still be freed.
            put(c, 0x1800, 0x0080, 0x00, 0x20, 0x02, 0x05);
        };
        k.check = [before](gb_context* t) {
            EXPECT_EQ(rec(t, 4), 0xFD);
            // The cast makes the expectation wrap like the byte in memory: 7 becomes 6 and 0
            // becomes 0xFF.
            EXPECT_EQ(kit::ram(t, kCount), static_cast<u8>(before - 1));
        };
        k.spans = {"cell_stop_object_behaviour"};
        k.max_interpreted_share = 0.6;
        cases.push_back(k);
    }
    kit::run_cases(objects::image(), cases, kit::from_rom_bank(4));
}

TEST_F(Bank04TopCellStop, InLockstep) {
    for (u16 entry : {kTop, kCellStop}) {
        kit::RoutineCall call;
        call.entry = entry;
        call.setup = [entry](gb_context* c) {
            // No bank is passed to the lockstep run, so the set-up maps bank 4 itself; both
            // entries lie in the switchable window at 0x4000-0x7FFF.
            kit::map_rom_bank(c, 4);
            objects::small_map(c, 0x29);
            kit::bus_write(c, kBound, 0x30);
            // A count of 8 picks the frame that does the most before moving: it lowers the count,
            // copies the player's x, clears the hidden flag and sets y from the camera.
            if (entry == kTop)
                put(c, 0x0100, 0x0040, 0x04, 0x00, 0x01, 0x08);
            else
                put(c, 0x0047, 0x0080, 0x00, 0x20, 0x00, 0x00);
        };
        call.spans = {entry == kTop ? "top_of_screen_object_behaviour" : "cell_stop_object_behaviour"};
        call.max_interpreted_share = 0.6;
        kit::run_routine_lockstep(objects::image(), call);
    }
}

}  // namespace
