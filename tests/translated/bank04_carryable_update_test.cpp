// Bank 4's carryable object update (04:444B) and its two wrappers (04:440C
// marks the script byte, 04:4442 runs the update alone), one frame per row
// for record 3 with work_pointer at it: kept still while carried (carry
// set, no despawn check), a negative x falling without a probe, landing on
// one or two probed cells at the landing limit (cells below 0x28 passed over
// when there are two), lifted four pixels out of a floor, falling otherwise,
// the range flag and its landing limit, and the first update after being
// carried: let go inside cells it goes above the player and lands.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/object_behaviour_image.h"
#include "support/routine_cases.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

namespace {

using objects::cell;
using objects::kSlot;
using objects::record;
constexpr int kN = 3;
constexpr u16 kMarkCarried = 0x440C, kThenDespawn = 0x4442, kUpdate = 0x444B;
const u16 kStepKind = 0xFFF5;  // where the movement step keeps its B
const u16 kThresholds = kit::guest_addr("cell_thresholds");
const u16 kCarried = kit::guest_addr("carried_object_index");
const u16 kCellPointer = kit::guest_addr("map_cell_pointer");
constexpr u16 kAnyY = 0xFFFF;
constexpr u8 kBack = 0x50;  // above every threshold, outside the box range
// cell_thresholds: head limit, limit while the range flag is set, range
// low, range high (also the landing limit).
constexpr u8 kHead = 0x30, kFlagLimit = 0x31, kRangeLow = 0x40, kLimit = 0x38;

u8 rec(const gb_context* t, int k) { return kit::ram(t, static_cast<u16>(record(kN) + k)); }
u16 rec16(const gb_context* t, int k) { return kit::ram16(t, static_cast<u16>(record(kN) + k)); }

struct Put {
    u16 x = 0x0068, y = 0x0085;
    u8 state = 0, substate = 0, carried = 0xFF;
    u8 thresholds[4] = {kHead, kFlagLimit, kRangeLow, kLimit};
    std::vector<std::pair<u16, u8>> cells = {};
    u16 player_x = 0x0321, player_y = 0x0095;
};

// Record 3 at (x, y), script byte 0x77, script_step 0x20; a map of kBack
// cells with the given ones; the player at (player_x, player_y).
void put(gb_context* c, const Put& p) {
    const u8 bytes[16] = {static_cast<u8>(p.y), static_cast<u8>(p.y >> 8), static_cast<u8>(p.x), static_cast<u8>(p.x >> 8),
                          kSlot, 0x00, 0x77, 0x00, objects::kPatrol, 0x20, 0x00, 0x00, p.state, p.substate, 0x08, 0x10};
    objects::live_record(c, kN, bytes);
    objects::small_map(c, kBack);
    for (const auto& [a, v] : p.cells) kit::bus_write(c, a, v);
    for (int k = 0; k < 4; ++k) kit::bus_write(c, static_cast<u16>(kThresholds + k), p.thresholds[k]);
    kit::bus_write(c, kCarried, p.carried);
    kit::bus_write16(c, kit::guest_addr("player_x"), p.player_x);
    kit::bus_write16(c, kit::guest_addr("player_y"), p.player_y);
    kit::bus_write(c, kStepKind, 0xEE);
    kit::bus_write16(c, kCellPointer, 0xBEEF);
}

class Bank04CarryableUpdate : public kit::TranslatedTest {
protected:
    Bank04CarryableUpdate()
        : TranslatedTest(objects::image(), {"update_object_mark_carried", "update_object_then_despawn", "object_record_update",
                                            "object_record_update_settled"}) {}
};

// What one update leaves: y (kAnyY: the home bank's per-pixel path decides), the movement step's B (0xEE: none), the
// substate, and whether it settled (script_step 0).
struct Row {
    const char* name;
    Put put;
    u16 want_y;
    u8 want_step, want_substate;
    bool settled;
};

void run_rows(const std::vector<Row>& rows) {
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = kUpdate;
        k.setup = [r](gb_context* c) { put(c, r.put); };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(kit::bus_read(t, kStepKind), r.want_step) << "the movement step's B";
            if (r.want_step == 0xEE && r.want_y != kAnyY) {
                EXPECT_EQ(rec16(t, 0), r.want_y);
            }
            EXPECT_EQ(rec(t, 13), r.want_substate);
            EXPECT_EQ(rec(t, 12), 0) << "object_state is 0 after any uncarried update";
            EXPECT_EQ(rec(t, 9), r.settled ? 0x00 : 0x20);
            EXPECT_EQ(t->flag_c, 0);
            EXPECT_EQ(t->a, 0);
            if (r.want_step == 0x02) {
                EXPECT_EQ(t->flag_z, 1) << "falling ends with XOR A";
                EXPECT_EQ(t->flag_n, 0);
                EXPECT_EQ(t->flag_h, 0);
            }
        };
        k.spans = {"object_record_update", "probe_cells_at_point"};
        if (r.settled) k.spans.push_back("object_record_update_settled");
        k.max_interpreted_share = 0.6;
        cases.push_back(k);
    }
    kit::run_cases(objects::image(), cases, kit::from_rom_bank(4));
}

// One probed cell (x = 0x68, column 6, row 8): compared with the limit
// whatever its value; the head test is not made.
TEST_F(Bank04CarryableUpdate, OneCell) {
    const u16 under = cell(6, 8);
    std::vector<Row> rows = {
        {"at the limit: lands, y on the cell's grid", Put{.cells = {{under, kLimit}}}, 0x0080, 0xEE, 0, true},
        {"just above the limit: falls", Put{.cells = {{under, kLimit + 1}}}, 0x0085, 0x02, 0, false},
        {"below 0x28: compared, lands", Put{.cells = {{under, 0x10}}}, kAnyY, 0xEE, 0, true},
        {"above the limit, a floor above: still falls", Put{.y = 0x0082, .cells = {{under, kBack}, {cell(6, 7), kHead}}}, 0, 0x02, 0,
         false},
    };
    run_rows(rows);
}

// Two probed cells (x = 0x62: columns 5 and 6, row 8 at y = 0x82): a cell
// below 0x28 is passed over; the cell 4 pixels up (row 7, from column 5)
// at or below the head limit lifts the object.
TEST_F(Bank04CarryableUpdate, TwoCells) {
    const u16 left = cell(5, 8), right = cell(6, 8), head = cell(5, 7);
    std::vector<Row> rows = {
        {"left below 0x28, right at the limit: lands on the right", Put{.x = 0x0062, .y = 0x0082, .cells = {{left, 0x10}, {right, kLimit}}},
         0x0080, 0xEE, 0, true},
        {"left under the limit: lands", Put{.x = 0x0062, .y = 0x0082, .cells = {{left, kHead}}}, 0x0080, 0xEE, 0, true},
        {"left below 0x28, right above: falls", Put{.x = 0x0062, .y = 0x0082, .cells = {{left, 0x10}, {right, kLimit + 1}}}, 0, 0x02, 0,
         false},
        {"head cell at the head limit: lifted 4 and set on its grid", Put{.x = 0x0062, .y = 0x0082, .cells = {{head, kHead}}}, 0x0070,
         0xEE, 0, true},
        {"head cell above the head limit: falls", Put{.x = 0x0062, .y = 0x0082, .cells = {{head, kHead + 1}}}, 0, 0x02, 0, false},
        {"lifted across the high byte", Put{.x = 0x0062, .y = 0x0102, .cells = {{cell(5, 0x0F), kHead}}}, 0x00F0, 0xEE, 0, true},
    };
    run_rows(rows);
}

// The range flag (object_substate): the landing limit is cell_thresholds+1
// while it is set; it is cleared when no probed cell is at or below +3.
// Only the first update after being carried (object_state 1) runs the
// range test, which also takes a cell equal to its low end above +3.
TEST_F(Bank04CarryableUpdate, RangeFlag) {
    const u16 under = cell(6, 8);
    std::vector<Row> rows = {
        {"flag set, cell above its limit, at +3: falls, flag kept", Put{.substate = 1, .cells = {{under, 0x35}}}, 0, 0x02, 1, false},
        {"flag set, cell at its limit: lands, flag cleared", Put{.substate = 1, .cells = {{under, kFlagLimit}}}, 0x0080, 0xEE, 0, true},
        {"flag set, cell above +3: falls, flag cleared", Put{.substate = 1, .cells = {{under, kLimit + 1}}}, 0, 0x02, 0, false},
        {"after carrying, cell = range low above +3: the flag's limit 0x45, lands",
         Put{.state = 1, .thresholds = {kHead, 0x45, kRangeLow, kLimit}, .cells = {{under, kRangeLow}}}, 0x0085, 0xEE, 0, true},
        {"not after carrying: no range test, falls",
         Put{.state = 0, .thresholds = {kHead, 0x45, kRangeLow, kLimit}, .cells = {{under, kRangeLow}}}, 0, 0x02, 0, false},
        {"after carrying, cell inside the range: flag set, its limit 0x41 keeps it falling",
         Put{.state = 1, .thresholds = {kHead, 0x41, kRangeLow, 0x48}, .cells = {{under, 0x44}}}, 0, 0x02, 1, false},
        {"not after carrying, the same cell: lands at +3",
         Put{.state = 0, .thresholds = {kHead, 0x41, kRangeLow, 0x48}, .cells = {{under, 0x44}}}, 0x0080, 0xEE, 0, true},
        {"after carrying, cell at the range's high end: flag set",
         Put{.state = 1, .thresholds = {kHead, 0x41, kRangeLow, 0x48}, .cells = {{under, 0x48}}}, 0, 0x02, 1, false},
        {"after carrying, cell just below the range: no flag, lands",
         Put{.state = 1, .thresholds = {kHead, 0x41, kRangeLow, 0x48}, .cells = {{under, 0x3F}}}, 0x0080, 0xEE, 0, true},
        {"after carrying, one cell: the column to its right is not tested",
         Put{.state = 1, .thresholds = {kHead, kHead, kRangeLow, 0x48}, .cells = {{under, 0x3F}, {cell(7, 8), 0x44}}}, 0x0080, 0xEE,
         0, true},
        {"after carrying, cell above the range: no flag, falls",
         Put{.state = 1, .thresholds = {kHead, 0x60, kRangeLow, 0x48}, .cells = {{under, 0x50}}}, 0, 0x02, 0, false},
        {"flag set, one cell above +3, at +3 to its right: cleared",
         Put{.substate = 1, .cells = {{under, kLimit + 1}, {cell(7, 8), 0x35}}}, 0, 0x02, 0, false},
        {"flag set, two cells, the right one at +3: kept",
         Put{.x = 0x0062, .y = 0x0082, .substate = 1, .cells = {{cell(5, 8), kBack}, {cell(6, 8), 0x35}}}, 0, 0x02, 1, false},
    };
    run_rows(rows);
}

// A negative x: the falling step without a probe (map_cell_pointer kept).
TEST_F(Bank04CarryableUpdate, NegativeXFallsWithoutProbe) {
    std::vector<kit::Case> cases;
    for (u16 x : {0x8000, 0xFFF8}) {
        kit::Case k;
        k.name = "x " + std::to_string(x);
        k.entry = kUpdate;
        k.setup = [x](gb_context* c) { put(c, Put{.x = x, .cells = {}}); };
        k.check = [](gb_context* t) {
            EXPECT_EQ(kit::bus_read(t, kStepKind), 0x02);
            EXPECT_EQ(kit::ram16(t, kCellPointer), 0xBEEF) << "no probe";
            EXPECT_EQ(t->flag_c, 0);
        };
        k.spans = {"object_record_update"};
        k.max_interpreted_share = 0.6;
        cases.push_back(k);
    }
    kit::run_cases(objects::image(), cases, kit::from_rom_bank(4));
}

// The carried object stays as it is with object_state 1 and carry set, so
// the wrapper skips the despawn check (x outside the window: not freed);
// any other carried index, or none, updates it and the check frees it.
// update_object_mark_carried writes its script byte: 0 carried, else 1.
TEST_F(Bank04CarryableUpdate, CarriedAndWrappers) {
    struct R {
        const char* name;
        u16 entry;
        u8 carried;
        bool kept;
        u8 script;
    };
    const R rows[] = {
        {"then-despawn, carried: kept still", kThenDespawn, kN, true, 0x77},
        {"then-despawn, another carried: freed", kThenDespawn, 2, false, 0x77},
        {"then-despawn, none carried: freed", kThenDespawn, 0xFF, false, 0x77},
        {"mark-carried, carried: script 0, kept", kMarkCarried, kN, true, 0x00},
        {"mark-carried, another carried: script 1, freed", kMarkCarried, 4, false, 0x01},
        {"mark-carried, none carried: script 1, freed", kMarkCarried, 0xFF, false, 0x01},
        {"mark-carried, index 0xFE carried: script 1", kMarkCarried, 0xFE, false, 0x01},
    };
    std::vector<kit::Case> cases;
    for (const R& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = r.entry;
        k.setup = [r](gb_context* c) { put(c, Put{.x = 0x1800, .state = 0, .carried = r.carried, .cells = {}}); };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(rec(t, 4), r.kept ? kSlot : 0xFD);
            EXPECT_EQ(rec(t, 6), r.script);
            EXPECT_EQ(rec(t, 12), r.kept ? 1 : 0);
            if (r.kept) {
                EXPECT_EQ(kit::bus_read(t, kStepKind), 0xEE) << "no update";
            }
            EXPECT_EQ(rec16(t, 2), 0x1800);
        };
        k.spans = {r.entry == kThenDespawn ? "update_object_then_despawn" : "update_object_mark_carried", "object_record_update"};
        k.max_interpreted_share = 0.6;
        cases.push_back(k);
    }
    kit::run_cases(objects::image(), cases, kit::from_rom_bank(4));
}

// The first update after being carried: let go inside cells of 0x00-0x28
// (a block around column 4, row 8), the object goes to (player_x,
// player_y - 16) and lands on the cell there; away from such cells it stays.
TEST_F(Bank04CarryableUpdate, ReleasedInsideCells) {
    struct R {
        const char* name;
        u16 player_y;
        bool inside;
        u16 want_x, want_y;
    };
    const R rows[] = {
        {"inside cells: above the player, lands", 0x0095, true, 0x00A8, 0x0080},
        {"inside cells, y borrows from the high byte", 0x0108, true, 0x00A8, 0x00F0},
        {"clear of cells: stays and lands", 0x0095, false, 0x0048, 0x0080},
    };
    std::vector<kit::Case> cases;
    for (const R& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = kThenDespawn;
        k.setup = [r](gb_context* c) {
            Put p{.x = 0x0048, .y = 0x0085, .state = 1, .player_x = 0x00A8, .player_y = r.player_y};
            if (r.inside)
                for (int col = 2; col <= 6; ++col)
                    for (int row = 6; row <= 9; ++row) p.cells.push_back({cell(col, row), 0x10});
            else
                p.cells.push_back({cell(4, 8), kLimit});
            p.cells.push_back({cell(10, 8), kLimit});
            p.cells.push_back({cell(10, 15), kLimit});
            put(c, p);
            // The box scan's arguments as another caller left them.
            kit::bus_write(c, kit::guest_addr("box_range_low"), 0x30);
            kit::bus_write(c, kit::guest_addr("box_range_high"), 0x00);
            kit::bus_write(c, kit::guest_addr("body_height"), 0x00);
            kit::bus_write(c, kit::guest_addr("body_half_width"), 0x00);
        };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(rec16(t, 2), r.want_x);
            EXPECT_EQ(rec16(t, 0), r.want_y);
            EXPECT_EQ(rec(t, 9), 0) << "landed";
            EXPECT_EQ(rec(t, 12), 0);
            EXPECT_EQ(kit::bus_read(t, kStepKind), 0xEE);
            EXPECT_EQ(rec(t, 4), kSlot);
        };
        k.spans = {"update_object_then_despawn", "object_record_update", "object_record_update_settled"};
        k.max_interpreted_share = 0.6;
        cases.push_back(k);
    }
    kit::run_cases(objects::image(), cases, kit::from_rom_bank(4));
}

TEST_F(Bank04CarryableUpdate, InLockstep) {
    struct L {
        u16 entry;
        Put p;
    };
    const L calls[] = {
        {kMarkCarried, Put{.carried = 0xFF, .cells = {{cell(6, 8), kLimit}}}},
        {kThenDespawn, Put{.x = 0x0062, .y = 0x0082, .substate = 1, .cells = {{cell(5, 7), kHead}}}},
        {kUpdate, Put{.x = 0x0048, .y = 0x0085, .state = 1, .cells = {{cell(4, 8), 0x10}, {cell(10, 8), kLimit}}, .player_x = 0x00A8}},
        {kUpdate, Put{.x = 0x0062, .y = 0x0082, .cells = {{cell(5, 8), 0x10}, {cell(6, 8), kLimit}}}},
    };
    for (const L& l : calls) {
        kit::RoutineCall call;
        call.entry = l.entry;
        call.setup = [l](gb_context* c) {
            kit::map_rom_bank(c, 4);
            put(c, l.p);
        };
        call.spans = {"object_record_update"};
        call.max_interpreted_share = 0.6;
        kit::run_routine_lockstep(objects::image(), call);
    }
}

// One frame of each entry: the share of the instructions run natively.
TEST_F(Bank04CarryableUpdate, NativeShareOfOneFrameEach) {
    u64 native = 0, interpreted = 0;
    for (u16 entry : {kMarkCarried, kThenDespawn, kUpdate}) {
        kit::Case k;
        k.entry = entry;
        k.spans = {"object_record_update"};
        k.max_interpreted_share = 0.6;
        k.setup = [](gb_context* c) { put(c, Put{.x = 0x0062, .y = 0x0082, .cells = {{cell(5, 8), 0x10}, {cell(6, 8), kLimit}}}); };
        const kit::Shared shared = kit::from_rom_bank(4);
        const kit::RoutineRun run = kit::run_checked(objects::image(), kit::call_of(k, shared), shared.check);
        EXPECT_GT(run.counted.native_in("object_record_update"), 0u);
        native += run.counted.native_total;
        interpreted += run.counted.interpreted;
    }
    const double share = native + interpreted ? static_cast<double>(native) / static_cast<double>(native + interpreted) : 0.0;
    std::printf("[ carryable update ] %llu native, %llu interpreted: native share %.4f\n", static_cast<unsigned long long>(native),
                static_cast<unsigned long long>(interpreted), share);
    RecordProperty("native_share", std::to_string(share));
}

}  // namespace
