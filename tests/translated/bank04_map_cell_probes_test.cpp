// The map cell probes of bank 4 on a small map: 0x20 cells per column,
// column n's cells from tile_map_buffer + 0x20 * n (map_column_offsets),
// every cell 0x29 unless a row says otherwise. The address each probe
// finds (HL and map_cell_pointer) is worked out here from the position:
// the column's offset plus the low byte of y >> 4; probe_cells_at_point's
// first cell and count over the eight pixels x - 4 .. x + 3.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/object_behaviour_image.h"
#include "support/routine_cases.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

namespace {

constexpr u16 kUnderObject = 0x42EC;
constexpr u16 kAtObject = 0x4316;
constexpr u16 kFromColumn = 0x4349;
constexpr u16 kProbeSpan = 0x429C;
const u16 kObjectX = kit::guest_addr("object_x");
const u16 kObjectY = kit::guest_addr("object_y");
const u16 kProbeOffset = kit::guest_addr("map_probe_offset");
const u16 kCellPointer = kit::guest_addr("map_cell_pointer");
const u16 kCount = kit::guest_addr("probe_cell_count");
using objects::cell;

void small_map(gb_context* c) {
    objects::small_map(c, 0x29);
    kit::bus_write(c, kCount, 0xEE);
}

void expect_cell(const gb_context* t, u16 want) {
    EXPECT_EQ(t->hl, want);
    EXPECT_EQ(kit::ram16(t, kCellPointer), want) << "map_cell_pointer";
}

class Bank04MapCellProbes : public kit::TranslatedTest {
protected:
    Bank04MapCellProbes()
        : TranslatedTest(objects::image(), {"map_cell_under_object", "map_cell_at_object", "map_cell_from_column",
                                            "probe_cells_at_point"}) {}
};

// The object probes: the column from x >> 4 (its low four bits do not
// count), the row from the low byte of (y + offset) >> 4, wrapping.
TEST_F(Bank04MapCellProbes, ObjectProbesFindTheCellUnderThePosition) {
    struct Row {
        const char* name;
        u16 entry, x, y, offset;
        u16 want;
    };
    const Row rows[] = {
        {"x 0x0010: column 1", kAtObject, 0x0010, 0x0035, 0, cell(1, 3)},
        {"x 0x001F: still column 1", kAtObject, 0x001F, 0x0035, 0, cell(1, 3)},
        {"x 0x0123: column 0x12", kAtObject, 0x0123, 0x0000, 0, cell(0x12, 0)},
        {"y 0x1010: row 0x101 wraps onto row 1", kAtObject, 0x0020, 0x1010, 0, cell(2, 1)},
        {"y 0x0FF0: row 0xFF", kAtObject, 0x0020, 0x0FF0, 0, cell(2, 0xFF)},
        {"under: y + 1", kUnderObject, 0x0040, 0x004F, 0x0001, cell(4, 5)},
        {"under: y - 0x30", kUnderObject, 0x0040, 0x0050, 0xFFD0, cell(4, 2)},
        {"under: y 0x20 - 0x30 wraps to 0xFFF0, row 0xFF", kUnderObject, 0x0040, 0x0020, 0xFFD0, cell(4, 0xFF)},
        {"under: the offset's carry into the high byte", kUnderObject, 0x0040, 0x00F8, 0x0010, cell(4, 0x10)},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        cases.push_back({r.name, r.entry,
                         [r](gb_context* c) {
                             small_map(c);
                             kit::bus_write16(c, kObjectX, r.x);
                             kit::bus_write16(c, kObjectY, r.y);
                             kit::bus_write16(c, kProbeOffset, r.offset);
                         },
                         [r](gb_context* t) { expect_cell(t, r.want); },
                         r.entry == kAtObject
                             ? std::vector<std::string>{"map_cell_at_object", "shift_de_right4"}
                             : std::vector<std::string>{"map_cell_under_object", "map_cell_at_object", "shift_de_right4"}});
    }
    // A given column offset and y.
    cases.push_back({"from column: offset 0x60, y 0x0123", kFromColumn,
                     [](gb_context* c) {
                         small_map(c);
                         c->hl = 0x0060;
                         c->de = 0x0123;
                     },
                     [](gb_context* t) { expect_cell(t, cell(3, 0x12)); },
                     {"map_cell_from_column"}});
    cases.push_back({"from column: offset 0x00F8, row 0x0A carries into H", kFromColumn,
                     [](gb_context* c) {
                         small_map(c);
                         c->hl = 0x00F8;
                         c->de = 0x00A0;
                     },
                     [](gb_context* t) { expect_cell(t, static_cast<u16>(guest::tile_map_buffer + 0x0102)); },
                     {"map_cell_from_column"}});
    kit::run_cases(objects::image(), cases, kit::from_rom_bank(4));
}

// The span x - 4 .. x + 3 at y 0x0050 (row 5): its first cell and count.
TEST_F(Bank04MapCellProbes, SpanProbeCoversEightPixels) {
    struct Row {
        const char* name;
        u16 x;
        u8 cell_at_x;
        int column;
        u8 count;
    };
    const Row rows[] = {
        {"x & 0x0F = 3: the column to the left, two cells", 0x0033, 0x29, 2, 2},
        {"x & 0x0F = 4: the cell at x, one", 0x0034, 0x29, 3, 1},
        {"x & 0x0F = 12: one", 0x003C, 0x29, 3, 1},
        {"x & 0x0F = 13: the cell at x, two", 0x003D, 0x29, 3, 2},
        {"x & 0x0F = 0: to the left, two", 0x0130, 0x29, 0x12, 2},
        {"x 3: no column to the left, one", 0x0003, 0x29, 0, 1},
        {"x 0: one", 0x0000, 0x29, 0, 1},
        {"cell 0x28 under x: alone", 0x0033, 0x28, 3, 1},
        {"cell 0x00 under x: alone", 0x003D, 0x00, 3, 1},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = kProbeSpan;
        k.setup = [r](gb_context* c) {
            small_map(c);
            kit::bus_write(c, cell(r.x >> 4, 5), r.cell_at_x);
            c->hl = r.x;
            c->de = 0x0050;
        };
        k.check = [r](gb_context* t) {
            expect_cell(t, cell(r.column, 5));
            EXPECT_EQ(kit::ram(t, kCount), r.count) << "probe_cell_count";
            if (r.x < 4) {
                EXPECT_EQ(t->de, 0x0000);
            }
        };
        k.spans = {"probe_cells_at_point", "map_cell_from_column"};
        k.max_interpreted_share = 0.5;
        cases.push_back(k);
    }
    // x 0x2033: the high byte of x - 4 (0x20) is not negative, so the span
    // starts in the column to the left (column 0x203's offset set to 0x60).
    kit::Case high;
    high.name = "x 0x2033: only bit 7 of x - 4 makes it negative";
    high.entry = kProbeSpan;
    high.setup = [](gb_context* c) {
        small_map(c);
        kit::bus_write16(c, static_cast<u16>(kit::guest_addr("map_column_offsets") + 2 * 0x203), 0x0060);
        c->hl = 0x2033;
        c->de = 0x0050;
    };
    high.check = [](gb_context* t) {
        expect_cell(t, static_cast<u16>(cell(3, 5) - 0x20));
        EXPECT_EQ(kit::ram(t, kCount), 2);
        EXPECT_EQ(t->e, 0x2F);
    };
    high.spans = {"probe_cells_at_point", "map_cell_from_column"};
    high.max_interpreted_share = 0.5;
    cases.push_back(high);
    kit::run_cases(objects::image(), cases, kit::from_rom_bank(4));
}

TEST_F(Bank04MapCellProbes, ProbesInLockstep) {
    for (u16 entry : {kUnderObject, kProbeSpan}) {
        kit::RoutineCall call;
        call.entry = entry;
        call.setup = [](gb_context* c) {
            kit::map_rom_bank(c, 4);
            small_map(c);
            kit::bus_write16(c, kObjectX, 0x0047);
            kit::bus_write16(c, kObjectY, 0x0020);
            kit::bus_write16(c, kProbeOffset, 0xFFD0);
            c->hl = 0x0043;
            c->de = 0x0050;
        };
        call.spans = {entry == kUnderObject ? "map_cell_under_object" : "probe_cells_at_point"};
        call.max_interpreted_share = 0.5;
        kit::run_routine_lockstep(objects::image(), call, [entry](gb_context* t) {
            expect_cell(t, entry == kUnderObject ? cell(4, 0xFF) : cell(3, 5));
        });
    }
}

}  // namespace
