// Bank 1's metasprite writers (widths 1 to 5, each with every flip),
// entered the game's way: the writer selector 0x1B76 picks the
// writer from the writer table by the type record's width and the flip
// selection, pushes its start and returns into it; the writer leaves through
// 0x1BC3. Each call runs translated and interpreted through the routine
// harness, and the shadow OAM it leaves is checked entry by entry against
// the writers' rule: rows top to bottom and columns left to right on the
// screen (Y + 8 per row, X + 8 per column), the flip choosing which grid
// cell each place shows, 0 cells left out, the room check before each row.
//
// The image is the home-bank one plus fixtures/metasprite_writer_heads.sm83
// (the first instructions of the eleven writers whose translation starts
// later) and the bank-1 data the selector reads: object types with their
// records at the game's place (20 bytes each from 0x4D36, object_type_table
// at 0x529A) and the writer table. The tile grids are in work RAM.
#include <gtest/gtest.h>

#include <array>
#include <iostream>
#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/routine_lockstep.h"
#include "support/sprite_grid_rule.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

const u16 kRows = kit::guest_addr("sprite_row_count");
const u16 kFlips = kit::guest_addr("sprite_flip_attributes");
const u16 kY = kit::guest_addr("work_pointer");
const u16 kLeftX = kit::guest_addr("work_position");
const u16 kX = static_cast<u16>(kit::guest_addr("work_position") + 2);
const u16 kOamPointer = kit::guest_addr("oam_write_pointer");
const u16 kShadowOam = kit::guest_addr("shadow_oam");
const u16 kTypeTable = kit::guest_addr("object_type_table");
const u16 kWriterTable = kit::guest_addr("metasprite_writer_table");
constexpr u16 kTypeRecords = 0x4D36;  // bank 1: 20 bytes per type
constexpr u16 kGrid = 0xC200;         // the tile grid, in work RAM bank 0
constexpr u8 kFill = 0xEE;            // the shadow OAM before a call
constexpr u8 kTypeAttribute = 0x03;   // every type's record +0x11
constexpr u16 kFrameLists = 0x7C00;   // bank 1: type t's frame list at 0x7C00 + 8 t
constexpr u8 kFrameX = 0x02, kFrameY = 0x03;  // frame 1's offsets; its grid starts one row on
const u16 kFrameSelector = kit::guest_addr("frame_selector");
const u16 kSpriteMaps = kit::guest_addr("sprite_map_pointers");
constexpr u16 kDriver = 0xCF00;  // work RAM: CALL 0x1BCA, CALL 0x1B58, RET

// Each writer: its start (the word of the writer table) and its check span.
struct Writer {
    int width, flip;
    u16 start;
    const char* span;
    bool head_interpreted;  // its first instructions have no translation
};
const Writer kWriters[] = {
    {1, 0, 0x5668, "metasprite_writer_w1", false},        {1, 1, 0x56A5, "metasprite_writer_w1_xflip", false},
    {1, 2, 0x56F0, "metasprite_writer_w1_yflip", false},  {1, 3, 0x5744, "metasprite_writer_w1_xyflip", false},
    {2, 0, 0x5797, "metasprite_writer_w2", false},        {2, 1, 0x57E6, "metasprite_writer_w2_xflip", true},
    {2, 2, 0x5843, "metasprite_writer_w2_yflip", false},  {2, 3, 0x58A9, "metasprite_writer_w2_xyflip", true},
    {3, 0, 0x590E, "metasprite_writer_w3", true},         {3, 1, 0x596F, "metasprite_writer_w3_xflip", true},
    {3, 2, 0x59DE, "metasprite_writer_w3_yflip", false},  {3, 3, 0x5A56, "metasprite_writer_w3_xyflip", true},
    {4, 0, 0x5ACD, "metasprite_writer_w4", true},         {4, 1, 0x5B40, "write_sprite_grid_4x", true},
    {4, 2, 0x5BC1, "write_sprite_grid_4y", false},        {4, 3, 0x5C4B, "write_sprite_grid_4xy", true},
    {5, 0, 0x5CD4, "write_sprite_grid_5", true},          {5, 1, 0x5D59, "write_sprite_grid_5x", true},
    {5, 2, 0x5DEC, "write_sprite_grid_5y", false},        {5, 3, 0x5E88, "write_sprite_grid_5xy", true},
};

// Object type t = 5 x (height index) + width - 1: heights 3, 1 and 0 (0
// rows on entry: the count runs down from 256).
constexpr u8 kHeights[] = {3, 1, 0};
u8 type_of(int width, u8 height) {
    for (u8 h = 0; h < 3; ++h)
        if (kHeights[h] == height) return static_cast<u8>(5 * h + width - 1);
    return 0xFF;
}
u16 record_of(u8 type) { return static_cast<u16>(kTypeRecords + 20 * type); }

kit::BuiltImage build_image() {
    kit::ImageBuilder b = base_builder();
    b.stand_ins({kit::fixture("metasprite_writer_heads.sm83")});
    std::vector<u8> table;
    for (u8 t = 0; t < 15; ++t) {
        const u16 r = record_of(t);
        table.push_back(r & 0xFF);
        table.push_back(r >> 8);
        std::vector<u8> record(20, 0);
        record[0] = kHeights[t / 5];
        record[1] = static_cast<u8>(t % 5 + 1);
        record[0x0A] = static_cast<u8>((kFrameLists + 8 * t) & 0xFF);
        record[0x0B] = static_cast<u8>((kFrameLists + 8 * t) >> 8);
        record[0x11] = kTypeAttribute;
        b.patch_at(1, r, record, "an object type record");
        // Frame 0 at the grid, no offsets; frame 1 a row on, at (+2, +3).
        const u8 width = static_cast<u8>(t % 5 + 1);
        b.patch_at(1, static_cast<u16>(kFrameLists + 8 * t), {0, 0, 0, 0, width, 0, kFrameX, kFrameY}, "a frame list");
    }
    b.patch("object_type_table", table);
    std::vector<u8> writers(40, 0);
    for (const Writer& w : kWriters) {
        const size_t at = 8 * (w.width - 1) + 2 * w.flip;
        writers[at] = w.start & 0xFF;
        writers[at + 1] = w.start >> 8;
    }
    b.patch("metasprite_writer_table", writers);
    return b.build();
}

const kit::BuiltImage& image_built() {
    static const kit::BuiltImage img = build_image();
    return img;
}

using Entry = kit::OamEntry;  // Y, X, tile, attribute

// A grid: cell k holds tile 0x80 + k, except the cells `empty` names.
std::vector<u8> grid_with(size_t cells, std::vector<size_t> empty = {}) {
    std::vector<u8> g(cells);
    for (size_t k = 0; k < cells; ++k) g[k] = static_cast<u8>(0x80 + k);
    for (size_t k : empty) g[k] = 0;
    return g;
}

// What a writer leaves, by its rule.
kit::DrawnGrid draw(int width, int flip, u8 rows, const std::vector<u8>& grid, u8 y, u8 x, u16 pointer) {
    return kit::draw_grid(width, flip, rows, grid, y, x, pointer, kTypeAttribute);
}

// One call of the selector for a writer: the grid at kGrid, the shadow OAM
// filled with kFill and its pointer at `pointer`.
struct Call {
    std::string name;
    const Writer* writer;
    u8 rows;
    std::vector<u8> grid;
    u8 y = 0x30, x = 0x20;
    u16 pointer = 0xC000;
    u16 grid_at = kGrid;
};

kit::RoutineCall routine_call(const Call& k) {
    kit::RoutineCall call;
    call.entry = 0x1B76;
    call.spans = {"metasprite_dispatch", k.writer->span, "store_oam_pointer"};
    // A writer whose first instructions have no translation runs in the
    // interpreter from its start to the first jump it takes, often the end
    // of its first row.
    call.max_interpreted_share = k.writer->head_interpreted ? 0.7 : 0.0;
    call.setup = [k](gb_context* c) {
        kit::map_rom_bank(c, 1);
        for (u16 a = 0; a < 0xA0; ++a) kit::bus_write(c, static_cast<u16>(kShadowOam + a), kFill);
        for (size_t i = 0; i < k.grid.size(); ++i) kit::bus_write(c, static_cast<u16>(k.grid_at + i), k.grid[i]);
        kit::bus_write16(c, kOamPointer, k.pointer);
        kit::bus_write(c, kY, k.y);
        kit::bus_write(c, kX, k.x);
        kit::bus_write(c, kLeftX, 0x99);
        kit::bus_write(c, kFlips, static_cast<u8>(k.writer->flip));
        const u8 type = type_of(k.writer->width, k.rows);
        c->a = type;
        c->bc = record_of(type);
        c->hl = k.grid_at;
    };
    return call;
}

// The shadow OAM, the pointer, the rows left and the left X, as the rule
// says.
void expect_drawn(const gb_context* t, const Call& k) {
    const kit::DrawnGrid want = draw(k.writer->width, k.writer->flip, k.rows, k.grid, k.y, k.x, k.pointer);
    std::vector<u8> oam(0xA0, kFill);
    const size_t first = (k.pointer - kShadowOam) / 4;
    for (size_t e = 0; e < want.entries.size(); ++e)
        for (size_t b = 0; b < 4; ++b) oam[4 * (first + e) + b] = want.entries[e][b];
    EXPECT_EQ(std::vector<u8>(t->wram, t->wram + 0xA0), oam);
    EXPECT_EQ(kit::ram16(t, kOamPointer), want.pointer);
    EXPECT_EQ(kit::ram(t, kRows), want.rows_left);
    EXPECT_EQ(kit::ram(t, kLeftX), k.x) << "the left column's X";
}

void run_calls(const std::vector<Call>& calls) {
    for (const Call& k : calls) {
        SCOPED_TRACE(k.name + " (" + k.writer->span + ")");
        kit::run_checked(image_built(), routine_call(k), [&k](gb_context* t) { expect_drawn(t, k); });
    }
}

class Bank01MetaspriteWriters : public kit::TranslatedTest {
protected:
    Bank01MetaspriteWriters()
        : TranslatedTest(image_built(), {"metasprite_writer_w1", "metasprite_writer_w4", "write_sprite_grid_5"}) {}
};

// The rule with a hand-written example, so that the test's own rule is
// known right: a 2 x 3 grid in each flip, the middle cell of the top row
// empty.
TEST_F(Bank01MetaspriteWriters, TheRuleOnAHandWrittenGrid) {
    const std::vector<u8> g = {1, 0, 3, 4, 5, 6};  // rows (1 0 3) and (4 5 6)
    const u8 a = kTypeAttribute;
    const std::vector<Entry> by_flip[4] = {
        {{0x30, 0x20, 1, a}, {0x30, 0x30, 3, a}, {0x38, 0x20, 4, a}, {0x38, 0x28, 5, a}, {0x38, 0x30, 6, a}},
        {{0x30, 0x20, 3, a | 0x20}, {0x30, 0x30, 1, a | 0x20}, {0x38, 0x20, 6, a | 0x20}, {0x38, 0x28, 5, a | 0x20},
         {0x38, 0x30, 4, a | 0x20}},
        {{0x30, 0x20, 4, a | 0x40}, {0x30, 0x28, 5, a | 0x40}, {0x30, 0x30, 6, a | 0x40}, {0x38, 0x20, 1, a | 0x40},
         {0x38, 0x30, 3, a | 0x40}},
        {{0x30, 0x20, 6, a | 0x60}, {0x30, 0x28, 5, a | 0x60}, {0x30, 0x30, 4, a | 0x60}, {0x38, 0x20, 3, a | 0x60},
         {0x38, 0x30, 1, a | 0x60}},
    };
    for (int flip = 0; flip < 4; ++flip)
        EXPECT_EQ(draw(3, flip, 2, g, 0x30, 0x20, 0xC000).entries, by_flip[flip]) << "flip " << flip;
    // And the width-3 writers draw by that rule: the grid with an empty
    // third row (the records give heights 3, 1 and 0 only).
    std::vector<u8> g3 = g;
    g3.insert(g3.end(), {0, 0, 0});
    std::vector<Call> calls;
    for (const Writer& w : kWriters)
        if (w.width == 3) calls.push_back({"the hand-written grid", &w, 3, g3});
    ASSERT_EQ(calls.size(), 4u);
    run_calls(calls);
}

// Every writer on a three-row grid whose middle row starts with an empty
// cell (for width 1 the whole row is empty and still takes its 8 pixels).
TEST_F(Bank01MetaspriteWriters, EveryWidthAndFlipOnAThreeRowGrid) {
    std::vector<Call> calls;
    for (const Writer& w : kWriters)
        calls.push_back({"three rows", &w, 3, grid_with(3 * static_cast<size_t>(w.width), {static_cast<size_t>(w.width)})});
    run_calls(calls);
}

// The room check before each row, and the 8-bit coordinates.
TEST_F(Bank01MetaspriteWriters, RoomCheckAndEdges) {
    std::vector<Call> calls;
    for (const Writer& w : kWriters) {
        const int limit = 0xA0 - 4 * w.width;
        const std::vector<u8> full = grid_with(3 * static_cast<size_t>(w.width));
        // L at the limit: that row is drawn (W entries fit), the next is
        // refused with two rows left.
        calls.push_back({"L at the limit", &w, 3, full, 0x30, 0x20, static_cast<u16>(0xC000 + limit)});
        // L above the limit: nothing, all three rows left.
        calls.push_back({"L above the limit", &w, 3, full, 0x30, 0x20, static_cast<u16>(0xC000 + limit + 4)});
        // A cut after one row: the second row no longer fits.
        calls.push_back({"cut after a row", &w, 3, full, 0x30, 0x20, static_cast<u16>(0xC000 + limit - 4 * w.width + 4)});
        // X and Y past 0xFF wrap to small values.
        calls.push_back({"wrapping X and Y", &w, 3, full, 0xF8, 0xF0, 0xC000});
        // One row: 256 passes of the offset loop in the Y flips, the same
        // cells as without.
        calls.push_back({"one row", &w, 1, grid_with(static_cast<size_t>(w.width)), 0x30, 0x20, 0xC000});
        // A count of 0 on entry: rows until the shadow OAM is full; in the Y
        // flips the offset loop makes 255 passes and the walk starts at
        // (255 x W) mod 256 cells on.
        calls.push_back({"row count 0", &w, 0, grid_with(0x300), 0x10, 0x08, 0xC000});
        // Tile 0x80 in every cell is no empty cell; a grid of zeros writes
        // nothing but still counts its rows down.
        calls.push_back({"every cell 0x80", &w, 3, std::vector<u8>(3 * static_cast<size_t>(w.width), 0x80)});
        calls.push_back({"every cell 0", &w, 3, std::vector<u8>(3 * static_cast<size_t>(w.width), 0)});
        // A grid across a 256-byte page: the row steps carry into D, or
        // borrow from it.
        calls.push_back({"a grid across a page", &w, 3, grid_with(3 * static_cast<size_t>(w.width)), 0x30, 0x20, 0xC000,
                         static_cast<u16>(0xC300 - 2 * w.width + 1)});
    }
    run_calls(calls);
}

// The road every multi-tile sprite takes: the frame set-up 0x1BCA (frame 1:
// the grid a row on, X + 8 + 2, Y + 16 + 3), the centring entry 0x1B58 (Y -
// 8 x height, X - 4 x width, even), the selector and the writer, called from
// work RAM with bank 1 mapped.
TEST_F(Bank01MetaspriteWriters, TheSpriteRoadThroughTheFrameSetUpAndTheCentring) {
    for (const Writer& w : kWriters) {
        SCOPED_TRACE(w.span);
        const std::vector<u8> grid = grid_with(4 * static_cast<size_t>(w.width), {static_cast<size_t>(w.width) + 1});
        const u8 type = type_of(w.width, 3);
        const u8 x = 0x40, y = 0x50;
        kit::RoutineCall call;
        call.entry = kDriver;
        call.spans = {"metasprite_setup", "metasprite_dispatch", w.span, "store_oam_pointer"};
        call.max_interpreted_share = w.head_interpreted ? 0.7 : 0.05;  // the driver's three instructions
        call.setup = [&](gb_context* c) {
            kit::map_rom_bank(c, 1);
            for (u16 a = 0; a < 0xA0; ++a) kit::bus_write(c, static_cast<u16>(kShadowOam + a), kFill);
            for (size_t i = 0; i < grid.size(); ++i) kit::bus_write(c, static_cast<u16>(kGrid + i), grid[i]);
            const u8 driver[] = {0xCD, 0xCA, 0x1B, 0xCD, 0x58, 0x1B, 0xC9};
            for (size_t i = 0; i < sizeof driver; ++i) kit::bus_write(c, static_cast<u16>(kDriver + i), driver[i]);
            kit::bus_write16(c, static_cast<u16>(kSpriteMaps + 2 * type), kGrid);
            kit::bus_write(c, kFrameSelector, 1);
            kit::bus_write16(c, kOamPointer, 0xC010);
            kit::bus_write(c, kY, y);
            kit::bus_write(c, kX, x);
            kit::bus_write(c, kFlips, static_cast<u8>(w.flip));
            c->a = type;
        };
        const std::vector<u8> frame(grid.begin() + w.width, grid.end());
        const kit::DrawnGrid want = draw(w.width, w.flip, 3, frame, static_cast<u8>(y + 16 + kFrameY - 24),
                                static_cast<u8>(x + 8 + kFrameX - ((4 * w.width) & 0xFE)), 0xC010);
        kit::run_checked(image_built(), call, [&](gb_context* t) {
            std::vector<u8> oam(0xA0, kFill);
            for (size_t e = 0; e < want.entries.size(); ++e)
                for (size_t b = 0; b < 4; ++b) oam[0x10 + 4 * e + b] = want.entries[e][b];
            EXPECT_EQ(std::vector<u8>(t->wram, t->wram + 0xA0), oam);
            EXPECT_EQ(kit::ram16(t, kOamPointer), want.pointer);
            EXPECT_EQ(kit::ram(t, kRows), 0);
            EXPECT_EQ(t->rom_bank, 1);
        });
    }
}

// Each writer in lockstep with the interpreter, cut after its second row:
// every instruction boundary alike. The share of the instructions that ran
// natively is printed.
TEST_F(Bank01MetaspriteWriters, EachWriterWithACutInLockstep) {
    u64 native = 0, interpreted = 0;
    for (const Writer& w : kWriters) {
        Call k{"cut before the third row", &w, 3, grid_with(3 * static_cast<size_t>(w.width))};
        // The highest start that still draws the second row.
        for (k.pointer = 0xC0A0; draw(w.width, w.flip, k.rows, k.grid, k.y, k.x, k.pointer).rows_left != 1; k.pointer -= 4) {
            ASSERT_GT(k.pointer, 0xC000);
        }
        SCOPED_TRACE(w.span);
        const kit::RoutineRun run = kit::run_routine_lockstep(image_built(), routine_call(k), [&k](gb_context* t) { expect_drawn(t, k); });
        native += run.counted.native_total;
        interpreted += run.counted.interpreted;
    }
    std::cout << "writers in lockstep: " << native << " native, " << interpreted << " interpreted instructions\n";
    EXPECT_GT(native, 2 * interpreted);
}

}  // namespace
