// Game mode 4's lane map (02:469A, the three builder copies 02:46C6, 02:470F,
// 02:4758 and the segment filler 02:47A1) and its view builder (02:42C7 with
// its copy routines), run translated on the synthetic cartridge and compared
// with the interpreter. The lane map is checked against the track's rules
// (nine clear units and a lane, each segment's gaps, a clear end) and against
// a model of the random generator and the segment steps; the view against
// the picture each screen cell comes from. A driver in bank 0x36 builds the
// map and runs frames of counters, view and upload in lockstep with the
// interpreter, and the background map then shows the view.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "ppu.h"
#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

const u16 kLaneMap = kit::guest_addr("lane_map");
const u16 kLaneMapEnd = kit::guest_addr("lane_map_end");
const u16 kLaneMapSize = static_cast<u16>(kLaneMapEnd - kLaneMap);
const u16 kPairChance = kit::guest_addr("lane_pair_chance");
const u16 kLastLane = kit::guest_addr("lane_last_value");
const u16 kBufferEnd = static_cast<u16>(guest::tile_map_buffer + 16 * 40);
constexpr u16 kDriverCount = 0xDAF0;
constexpr u16 kLoop = 0x780F;  // a stand-in loop (bank 0x34) that lockstep runs return to
constexpr u8 kDriverBank = 0x36;

// The difficulty records at 02:46B7: end distance, pair chance, builder.
struct Record {
    u16 end;
    u8 chance;
    u16 builder;
};
constexpr Record kRecords[3] = {{0x000C, 0x20, 0x46C6}, {0x0171, 0x00, 0x470F}, {0x0123, 0x40, 0x4758}};

// Picture offsets, deliberately not in picture order, so that a picture
// taken by position instead of through its table shows.
constexpr u16 kTopOffsets[3] = {120, 0, 60};
constexpr u16 kStripOffsets[8] = {4 * 66, 7 * 66, 0, 5 * 66, 66, 6 * 66, 2 * 66, 3 * 66};
constexpr u16 kLaneOffsets[4] = {3 * 140, 0, 2 * 140, 140};

std::vector<u8> words(const u16* w, int n) {
    std::vector<u8> out;
    for (int k = 0; k < n; k++) {
        out.push_back(static_cast<u8>(w[k] & 0xFF));
        out.push_back(static_cast<u8>(w[k] >> 8));
    }
    return out;
}

const kit::BuiltImage& image_built() {
    static const kit::BuiltImage img = [] {
        std::vector<u8> records;
        for (const Record& r : kRecords)
            for (u8 b : {static_cast<u8>(r.end & 0xFF), static_cast<u8>(r.end >> 8), r.chance,
                         static_cast<u8>(r.builder & 0xFF), static_cast<u8>(r.builder >> 8)})
                records.push_back(b);
        return kit::ImageBuilder()
            .listings({kit::guest_dir() + "/bank00", kit::guest_dir() + "/bank02", kit::guest_dir() + "/bank06/palette_upload.sm83"})
            .stand_ins({kit::fixture("home_bank_stand_ins.sm83"), kit::fixture("lanes_view_stand_ins.sm83")})
            .patch("lane_setup_records", records)
            .patch("top_rows_offset_table", words(kTopOffsets, 3))
            .patch("side_strip_offset_table", words(kStripOffsets, 8))
            .patch("lane_graphic_offset_table", words(kLaneOffsets, 4))
            .build();
    }();
    return img;
}

void map_banks(gb_context* c, u8 rom_bank, u8 wram_bank) {
    kit::map_rom_bank(c, rom_bank);
    kit::map_wram_bank(c, wram_bank);
}

void set_random(gb_context* c, u32 state) {
    for (int k = 0; k < 4; k++) kit::set_ram(c, static_cast<u16>(guest::random_state + k), static_cast<u8>(state >> (8 * k)), 0);
}

class Bank02LanesView : public kit::TranslatedTest {
protected:
    Bank02LanesView() : TranslatedTest(image_built(), {"fill_lane_segment", "build_mode4_view"}) {}
};

// ---------------------------------------------------------------- lane map

// The generator the random byte steps: the 32-bit state shifts left, the new
// bit 0 = NOT(bit 31 XOR bit 21 XOR bit 1 XOR bit 0); the byte is the low one.
u8 next_random(u32& s) {
    const u32 bit = ~((s >> 31) ^ (s >> 21) ^ (s >> 1) ^ s) & 1;
    s = (s << 1) | bit;
    return static_cast<u8>(s & 0xFF);
}

// What the track's rules say one segment writes: a gap of (random AND C) +
// B - 1 clear units (8-bit, 0 meaning 256), a lane from the next byte, the
// lane once more when the third byte's low six bits are below the chance;
// while the pointer is below the end.
struct TrackModel {
    u32 random;
    u8 chance;
    u8 last = 0;
    std::vector<u8> mem = std::vector<u8>(0x10000, 0);
    u16 segment(u16 hl, u16 de, u8 b, u8 c) {
        do {
            u8 gap = static_cast<u8>((next_random(random) & c) + b - 1);
            do mem[hl++] = 0;
            while (--gap != 0);
            const u8 r = next_random(random);
            last = r < 0x55 ? 1 : r < 0xAA ? 2 : 3;
            mem[hl++] = last;
            if ((next_random(random) & 0x3F) < chance) mem[hl++] = last;
        } while (hl < de);
        return hl;
    }
};

struct Segment {
    u16 end;
    u8 min_gap, mask;
};
constexpr Segment kSegments[6] = {{0x000A, 10, 0}, {0xD611, 7, 3}, {0xD655, 6, 3},
                                  {0xD699, 5, 3}, {0xD6DD, 3, 3}, {0xD721, 2, 3}};

std::vector<u8> model_map(u32 seed, u8 chance) {
    TrackModel m{seed, chance};
    u16 hl = kLaneMap;
    for (const Segment& s : kSegments) hl = m.segment(hl, s.end, s.min_gap, s.mask);
    while (hl != kLaneMapEnd) m.mem[hl++] = 0;
    return std::vector<u8>(m.mem.begin() + kLaneMap, m.mem.begin() + kLaneMapEnd);
}

std::vector<u8> lane_map_of(const gb_context* c) {
    std::vector<u8> out;
    for (u16 a = kLaneMap; a < kLaneMapEnd; a++) out.push_back(kit::ram(c, a, 1));
    return out;
}

// Reads a map as the track's steps (clear units, then one or two units of
// one lane) and checks it against the rules: the first step is nine clear
// units and a lane; every later step belongs to the first segment whose end
// its start lies below and has that segment's gap; obstacles are lanes 1-3,
// doubled as the chance allows (0: never, 64: always); the map ends clear
// from 0xD726. Returns the number of doubled obstacles.
int check_track(const std::vector<u8>& map, u8 chance) {
    int doubled = 0, single = 0;
    size_t at = 0, step = 0;
    while (at < map.size()) {
        const size_t start = at;
        while (at < map.size() && map[at] == 0) at++;
        if (at == map.size()) break;  // the clear end
        const size_t gap = at - start;
        const u8 lane = map[at++];
        EXPECT_TRUE(lane >= 1 && lane <= 3) << "unit " << at - 1 << " holds " << int(lane);
        const bool pair = at < map.size() && map[at] != 0;
        if (pair) {
            EXPECT_EQ(map[at], lane) << "a doubled obstacle keeps its lane, unit " << at;
            at++;
            EXPECT_TRUE(at == map.size() || map[at] == 0) << "three obstacles in a row at " << at;
        }
        (pair ? doubled : single)++;
        const u16 where = static_cast<u16>(kLaneMap + start);
        int seg = 0;
        if (step > 0) {
            seg = 1;
            while (seg < 5 && where >= kSegments[seg].end) seg++;
            EXPECT_LT(where, kSegments[5].end) << "a step started after the last segment's end";
        }
        const int lo = kSegments[seg].min_gap - 1, hi = lo + kSegments[seg].mask;
        EXPECT_TRUE(static_cast<int>(gap) >= lo && static_cast<int>(gap) <= hi)
            << "step " << step << " at 0x" << std::hex << where << std::dec << " (segment " << seg + 1 << "): gap "
            << gap << ", not " << lo << "-" << hi;
        step++;
    }
    EXPECT_GT(step, 30u) << "the track has its steps";
    for (size_t k = 0; k < 9; k++) EXPECT_EQ(map[k], 0) << "unit " << k;
    EXPECT_NE(map[9], 0) << "the tenth unit holds the first obstacle";
    for (u16 a = 0xD726; a < kLaneMapEnd; a++) EXPECT_EQ(map[a - kLaneMap], 0) << std::hex << "0x" << a;
    if (chance == 0) { EXPECT_EQ(doubled, 0) << "pair chance 0"; }
    if (chance >= 0x40) { EXPECT_EQ(single, 0) << "pair chance 64"; }
    return doubled;
}

// Which builder copy a record sends the set-up to, by span.
const char* builder_span(u16 entry) {
    return entry == 0x46C6 ? "build_lane_map_a" : entry == 0x470F ? "build_lane_map_b" : "build_lane_map_c";
}

constexpr u8 kAbove = 0xA5;  // the byte past the map, never written

kit::RoutineCall lane_call(u16 entry, u32 seed, const std::function<void(gb_context*)>& more) {
    kit::RoutineCall call;
    call.entry = entry;
    call.sp = guest::stack_top;
    call.setup = [=](gb_context* ctx) {
        map_banks(ctx, 2, 1);
        set_random(ctx, seed);
        for (u16 a = kLaneMap; a < kLaneMapEnd; a++) kit::set_ram(ctx, a, 0xEE, 1);
        kit::set_ram(ctx, kLaneMapEnd, kAbove, 1);
        more(ctx);
    };
    return call;
}

// The set-up through each difficulty's record: its end distance and pair
// chance, its builder copy, and a track by the rules; the map equals the
// model's for the same random state.
TEST_F(Bank02LanesView, EachDifficultyRecordBuildsATrackByTheRules) {
    struct Case {
        const char* name;
        u8 difficulty;
        u32 seed;
    };
    const Case cases[] = {
        {"difficulty 0: chance 0x20, first copy", 0, 0x12345678},
        {"difficulty 0, another random state", 0, 0x00000000},
        // Its lane draws include 0x54, 0x55, 0xA9 and 0xAA, its pair draws
        // 0x1F and 0x20: every threshold is met on both sides.
        {"difficulty 0, draws on the thresholds", 0, 0x00000155},
        {"difficulty 1: chance 0, never doubled", 1, 0xCAFEBABE},
        {"difficulty 2: chance 64, always doubled", 2, 0x0BADF00D},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Record& rec = kRecords[c.difficulty];
        kit::RoutineCall call = lane_call(0x469A, c.seed, [&c](gb_context* ctx) {
            kit::set_ram(ctx, guest::difficulty_level, c.difficulty, 1);
            kit::set_ram(ctx, guest::mode4_distance_end, 0xEE, 0);
            kit::set_ram(ctx, guest::mode4_distance_end + 1, 0xEE, 0);
            kit::set_ram(ctx, kPairChance, 0xEE);
        });
        call.spans = {"lane_map_setup", builder_span(rec.builder), "fill_lane_segment", "random_byte"};
        const kit::RoutineRun run = kit::run_checked(image_built(), call);
        const gb_context* t = run.translated.get();
        EXPECT_EQ(run.counted.interpreted, 0u);
        for (u16 entry : {0x46C6, 0x470F, 0x4758})
            EXPECT_EQ(run.counted.native_in(builder_span(entry)) > 0, entry == rec.builder) << builder_span(entry);
        EXPECT_EQ(kit::ram(t, guest::mode4_distance_end, 0) | kit::ram(t, guest::mode4_distance_end + 1, 0) << 8, rec.end);
        EXPECT_EQ(kit::ram(t, kPairChance), rec.chance);
        const std::vector<u8> map = lane_map_of(t);
        const int doubled = check_track(map, rec.chance);
        if (rec.chance == 0x20) { EXPECT_GT(doubled, 0) << "a chance of one in two doubles some"; }
        EXPECT_EQ(map, model_map(c.seed, rec.chance));
        EXPECT_EQ(kit::ram(t, kLaneMapEnd, 1), kAbove) << "nothing past the map";
        EXPECT_EQ(t->hl, kLaneMapEnd);
        EXPECT_EQ(t->de, kLaneMapEnd);
        EXPECT_EQ(t->a, 0);
        u8 last = 0;
        for (u8 v : map) last = v ? v : last;
        EXPECT_EQ(kit::ram(t, kLastLane), last) << "the last lane written";
        EXPECT_EQ(kit::bus_read(run.translated.get(), 0xFF70) & 7, 1) << "WRAM bank untouched";
        EXPECT_EQ(t->rom_bank, 2);
        std::cout << c.name << ": " << run.counted.native_total << " native, " << run.counted.interpreted
                  << " interpreted\n";
    }
}

// The three copies called directly with the same random state and chance
// build the same map; the chance alone decides the doubling.
TEST_F(Bank02LanesView, TheThreeBuilderCopiesBuildTheSameMap) {
    const u32 seed = 0x5EED1234;
    for (u8 chance : {0x00, 0x20, 0x40, 0xFF}) {
        std::vector<u8> first;
        for (u16 entry : {0x46C6, 0x470F, 0x4758}) {
            SCOPED_TRACE(std::string(builder_span(entry)) + ", chance " + std::to_string(chance));
            kit::RoutineCall call =
                lane_call(entry, seed, [chance](gb_context* ctx) { kit::set_ram(ctx, kPairChance, chance); });
            call.spans = {builder_span(entry), "fill_lane_segment", "random_byte"};
            const kit::RoutineRun run = kit::run_checked(image_built(), call);
            EXPECT_EQ(run.counted.interpreted, 0u);
            const std::vector<u8> map = lane_map_of(run.translated.get());
            check_track(map, chance);
            if (first.empty()) {
                first = map;
                EXPECT_EQ(map, model_map(seed, chance));
            } else {
                EXPECT_EQ(map, first);
            }
        }
    }
}

// The segment filler on its own: B, C, D and E come back, HL past the last
// byte written, the last lane in 0xFFD7. A gap count of 0 (B = 1 with
// nothing random added) is counted down from 0 and clears 256 units, as the
// bytes do; an end below the start still makes one step; the 16-bit compare
// goes on while the high byte is below even when the low byte is above.
TEST_F(Bank02LanesView, SegmentFillerStepsUntilPastItsEnd) {
    struct Case {
        const char* name;
        u16 hl, de;
        u8 b, c, chance;
        u32 seed;
    };
    const Case cases[] = {
        {"gap count 0 clears 256 units", 0xD800, 0xD801, 1, 0, 0, 0x12345678},
        {"end below the start, its low byte above: one step", 0xD810, 0x00F0, 3, 3, 0x20, 0x87654321},
        {"low byte above the end's, high byte below", 0xD8F0, 0xD910, 2, 3, 0x20, 0x13579BDF},
        {"shortest gaps, every obstacle doubled", 0xD800, 0xD840, 2, 0, 0x40, 0x2468ACE0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::RoutineCall call;
        call.entry = 0x47A1;
        call.sp = guest::stack_top;
        call.spans = {"fill_lane_segment", "random_byte"};
        call.setup = [&c](gb_context* ctx) {
            map_banks(ctx, 2, 1);
            set_random(ctx, c.seed);
            for (u32 a = 0xD700; a < 0xDA00; a++) kit::set_ram(ctx, static_cast<u16>(a), 0xEE, 1);
            kit::set_ram(ctx, kPairChance, c.chance);
            ctx->hl = c.hl;
            ctx->de = c.de;
            ctx->b = c.b;
            ctx->c = c.c;
        };
        const kit::RoutineRun run = kit::run_checked(image_built(), call);
        EXPECT_EQ(run.counted.interpreted, 0u);
        const gb_context* t = run.translated.get();
        EXPECT_EQ(t->b, c.b);
        EXPECT_EQ(t->c, c.c);
        EXPECT_EQ(t->de, c.de);
        TrackModel m{c.seed, c.chance};
        for (u32 a = 0xD700; a < 0xDA00; a++) m.mem[a] = 0xEE;
        const u16 end = m.segment(c.hl, c.de, c.b, c.c);
        EXPECT_EQ(t->hl, end);
        EXPECT_EQ(kit::ram(t, kLastLane), m.last);
        int wrong = 0;
        for (u32 a = 0xD700; a < 0xDA00; a++) wrong += kit::ram(t, static_cast<u16>(a), 1) != m.mem[a];
        EXPECT_EQ(wrong, 0) << "bytes that differ from the steps' writes";
        if (c.b == 1) {
            for (u16 a = 0xD800; a < 0xD900; a++) ASSERT_EQ(kit::ram(t, a, 1), 0) << std::hex << a;
            EXPECT_NE(kit::ram(t, 0xD900, 1), 0) << "the lane after 256 clear units";
            EXPECT_EQ(kit::ram(t, 0xD901, 1), 0xEE) << "chance 0: not doubled";
            EXPECT_EQ(t->hl, 0xD901);
        }
        if (c.hl > c.de) { EXPECT_LE(t->hl, c.hl + 7) << "one step only"; }
        if (c.hl == 0xD8F0) { EXPECT_GE(t->hl, c.de); }
    }
}

// ---------------------------------------------------------------- the view

// Picture bytes: a tile byte per fixed-bank or bank-1 address, an attribute
// byte per bank-2 address; neighbours always differ, and an attribute never
// equals the tile of the same address.
u8 tile_at(u16 a) { return static_cast<u8>((a * 40503u) >> 8); }
u8 attr_at(u16 a) { return static_cast<u8>(((a * 40503u) >> 8) ^ 0x5A); }

constexpr u8 kJunk = 0xB3;  // every byte of the other banks

void fill_pictures(gb_context* ctx) {
    for (u16 a = 0xCB2D; a < 0xD000; a++) kit::set_ram(ctx, a, tile_at(a), 0);
    for (u32 a = 0xD000; a < 0xE000; a++) {
        const u16 w = static_cast<u16>(a);
        kit::set_ram(ctx, w, w < 0xD231 ? tile_at(w) : kJunk, 1);
        kit::set_ram(ctx, w, w >= 0xD288 && w < 0xD98C ? attr_at(w) : kJunk, 2);
        for (int bank = 3; bank < 8; bank++) kit::set_ram(ctx, w, kJunk, bank);
    }
}

constexpr u8 kRow01 = 0x3C, kPast = 0xC3;  // rows 0-1 and the bytes around the buffer

void fill_buffer(gb_context* ctx) {
    for (u16 a = guest::tile_map_buffer - 8; a < kBufferEnd + 8; a++)
        kit::set_ram(ctx, a, a < guest::tile_map_buffer || a >= kBufferEnd ? kPast : a < guest::tile_map_buffer + 80 ? kRow01 : 0x00, 0);
}

// One screen cell: the buffer bytes (tile, attribute) the view must hold.
struct Cell {
    u8 tile = 0, attr = 0;
};
using View = std::array<std::array<Cell, 20>, 16>;

// The view from the table of pieces: each piece copies a picture stored row
// after row into its rows and columns; later pieces cover earlier ones.
View model_view(u16 distance, u8 phase, const std::array<u8, 4>& lanes) {
    View v{};
    auto piece = [&v](int row0, int rows, int col0, int cols, u16 tiles, u16 attrs) {
        for (int r = 0; r < rows; r++)
            for (int c = 0; c < cols; c++) {
                const int k = r * cols + c;
                v[row0 + r][col0 + c] = {tile_at(static_cast<u16>(tiles + k)), attr_at(static_cast<u16>(attrs + k))};
            }
    };
    const u16 top = kTopOffsets[phase], strip = kStripOffsets[distance & 7];
    piece(2, 3, 0, 20, 0xCB2D + top, 0xD288 + top);
    piece(5, 11, 0, 6, 0xCBE1 + strip, 0xD33C + strip);
    piece(5, 11, 14, 6, 0xCDF1 + strip, 0xD54C + strip);
    struct Band {
        int row0, rows, col0, cols;
        u16 at;
    };
    const Band bands[4] = {{5, 2, 6, 8, 0}, {7, 2, 5, 10, 0x10}, {9, 4, 3, 14, 0x24}, {13, 3, 2, 16, 0x5C}};
    for (int k = 0; k < 4; k++) {
        const u16 g = kLaneOffsets[lanes[k] & 3] + bands[k].at;
        piece(bands[k].row0, bands[k].rows, bands[k].col0, bands[k].cols, 0xD001 + g, 0xD75C + g);
    }
    return v;
}

// Buffer rows 2-15 against a view: the first cell that differs, "" if none.
std::string compare_buffer(const gb_context* t, const View& want) {
    for (int r = 2; r < 16; r++)
        for (int c = 0; c < 20; c++) {
            const u8 tile = kit::ram(t, static_cast<u16>(guest::tile_map_buffer + 40 * r + c), 0);
            const u8 attr = kit::ram(t, static_cast<u16>(guest::tile_map_buffer + 40 * r + 20 + c), 0);
            if (tile != want[r][c].tile || attr != want[r][c].attr) {
                char s[120];
                std::snprintf(s, sizeof s, "row %d column %d: tile %02X attr %02X, want %02X %02X", r, c, tile, attr,
                              want[r][c].tile, want[r][c].attr);
                return s;
            }
        }
    return "";
}

struct ViewCase {
    const char* name;
    u16 distance;
    u8 phase;
    std::array<u8, 4> lanes;  // lane_map[d] .. lane_map[d + 3]
    u8 entry_bank = 1;        // WRAM bank selected on entry (holds the distance and phase)
};

kit::RoutineRun run_view(const ViewCase& c, kit::RoutineCall& call) {
    call.entry = 0x42C7;
    call.sp = guest::stack_top;
    call.spans = {"build_mode4_view", "copy_block_to_map_buffer", "lane_tile_source", "lane_attr_source",
                  "copy_three_map_rows", "copy_side_strip"};
    call.setup = [c](gb_context* ctx) {
        fill_pictures(ctx);
        fill_buffer(ctx);
        map_banks(ctx, 2, c.entry_bank);
        for (int k = 0; k < 4; k++) kit::set_ram(ctx, static_cast<u16>(kLaneMap + c.distance + k), c.lanes[k], 1);
        kit::set_ram(ctx, guest::mode4_distance, static_cast<u8>(c.distance & 0xFF), c.entry_bank);
        kit::set_ram(ctx, guest::mode4_distance + 1, static_cast<u8>(c.distance >> 8), c.entry_bank);
        kit::set_ram(ctx, guest::mode4_anim_phase, c.phase, c.entry_bank);
        if (c.entry_bank != 1) {  // other values where the builder must not look
            kit::set_ram(ctx, guest::mode4_distance, 0x40, 1);
            kit::set_ram(ctx, guest::mode4_distance + 1, 0, 1);
            kit::set_ram(ctx, guest::mode4_anim_phase, static_cast<u8>((c.phase + 1) % 3), 1);
        }
    };
    return kit::run_checked(image_built(), call);
}

// Rows 2-15 of the buffer from the pictures, whatever the buffer held, rows
// 0-1 and everything around left alone; bank 1 selected at the end; the
// distance and phase read in the bank mapped on entry; a lane byte draws the
// graphic of its low two bits.
TEST_F(Bank02LanesView, ViewComposesRowsTwoToFifteenFromThePictures) {
    const ViewCase cases[] = {
        {"distance 0, phase 0, lanes 0-3", 0, 0, {0, 1, 2, 3}},
        {"distance 0x13, phase 2, lanes 3-0", 0x13, 2, {3, 2, 1, 0}},
        {"lane byte 5 draws lane 1, 0xFE lane 2, 7 lane 3, 0x80 lane 0", 0x21, 1, {5, 0xFE, 7, 0x80}},
        {"distance over 0xFF", 0x0109, 1, {2, 2, 1, 1}},
        {"entered with WRAM bank 3", 0x0A, 2, {1, 3, 0, 2}, 3},
    };
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(c.name);
        kit::RoutineCall call;
        const kit::RoutineRun run = run_view(c, call);
        EXPECT_EQ(run.counted.interpreted, 0u);
        const gb_context* t = run.translated.get();
        EXPECT_EQ(compare_buffer(t, model_view(c.distance, c.phase, c.lanes)), "");
        int touched = 0;
        for (u16 a = guest::tile_map_buffer - 8; a < guest::tile_map_buffer + 80; a++) touched += kit::ram(t, a, 0) != (a < guest::tile_map_buffer ? kPast : kRow01);
        for (u16 a = kBufferEnd; a < kBufferEnd + 8; a++) touched += kit::ram(t, a, 0) != kPast;
        EXPECT_EQ(touched, 0) << "bytes outside rows 2-15 written";
        EXPECT_EQ(kit::ram(t, guest::wram_bank_shadow), 1);
        EXPECT_EQ(kit::bus_read(run.translated.get(), 0xFF70) & 7, 1);
        EXPECT_EQ(t->a, 1);
        EXPECT_EQ(t->hl, kLaneMap + c.distance + 4);
        EXPECT_EQ(t->rom_bank, 2);
        std::cout << c.name << ": " << run.counted.native_total << " native\n";
    }
}

// The strips change with the distance's low three bits only: distances 8
// apart (and 0x100 apart) show the same strip cells, the next distance
// other ones. Cells no lane band covers are compared, with the lanes alike.
TEST_F(Bank02LanesView, DistancesEightApartShareTheirStrips) {
    auto strip_cells = [](const gb_context* t) {
        std::vector<u8> out;
        const int inner[16] = {0, 0, 0, 0, 0, 6, 6, 5, 5, 3, 3, 3, 3, 2, 2, 2};  // first column a band covers
        for (int r = 5; r < 16; r++)
            for (int c = 0; c < 20; c++)
                if (c < inner[r] || c >= 20 - inner[r])
                    for (int half : {0, 20}) out.push_back(kit::ram(t, static_cast<u16>(guest::tile_map_buffer + 40 * r + half + c), 0));
        return out;
    };
    std::vector<std::vector<u8>> strips;
    for (u16 d : {0x03, 0x0B, 0x0103, 0x04}) {
        SCOPED_TRACE(d);
        kit::RoutineCall call;
        const kit::RoutineRun run = run_view({"strips", d, 0, {1, 2, 3, 1}}, call);
        strips.push_back(strip_cells(run.translated.get()));
    }
    EXPECT_EQ(strips[1], strips[0]) << "0x0B and 0x03";
    EXPECT_EQ(strips[2], strips[0]) << "0x0103 and 0x03";
    EXPECT_NE(strips[3], strips[0]) << "0x04 shows another strip picture";
}

// ------------------------------------------------- frames through the driver

// The driver builds the map and runs frames of counters, view and upload
// (LCD on, double speed), translated and interpreted in lockstep. Afterwards
// the background map rows 0-15 show the buffer (tiles in VRAM bank 0,
// attributes in bank 1): rows 2-15 the view of the final distance with band
// 3 showing lane_map[d + 3], rows 0-1 what the set-up left there.
TEST_F(Bank02LanesView, FramesOfCountersViewAndUploadInLockstep) {
    constexpr u8 kFrames = 12;
    test_image::context_ptr t = machine(image_built().bytes, true), i = machine(image_built().bytes, false);
    ASSERT_TRUE(t && i);
    for (gb_context* ctx : {t.get(), i.get()}) {
        ctx->ime = 0;
        ctx->io[0x0F] = 0;
        ctx->double_speed = 1;
        fill_pictures(ctx);
        fill_buffer(ctx);
        map_banks(ctx, kDriverBank, 1);
        set_random(ctx, 0x600DCAFE);
        kit::set_ram(ctx, guest::difficulty_level, 0, 1);
        // The counters as the set-up leaves them: distance 4, subframe 8,
        // tick 0, phase 1.
        kit::set_ram(ctx, guest::mode4_distance, 4, 1);
        kit::set_ram(ctx, guest::mode4_distance + 1, 0, 1);
        kit::set_ram(ctx, guest::mode4_subframe, 8, 1);
        kit::set_ram(ctx, guest::mode4_anim_tick, 0, 1);
        kit::set_ram(ctx, guest::mode4_anim_phase, 1, 1);
        kit::set_ram(ctx, guest::mode4_end_flag, 0, 1);
        kit::set_ram(ctx, kDriverCount, kFrames, 1);
        kit::select_vram_bank(ctx, 0);
        kit::bus_write(ctx, 0xFF40, 0x91);
        ctx->sp = guest::stack_top;
        kit::bus_write(ctx, guest::stack_top - 1, kLoop >> 8);
        kit::bus_write(ctx, guest::stack_top - 2, kLoop & 0xFF);
        ctx->sp = guest::stack_top - 2;
        ctx->pc = 0x4000;
    }
    Lockstep both(t.get(), i.get());
    const kit::CountMark from = kit::mark(t.get());
    const std::string d = both.until([](const gb_context* c) { return c->pc == kLoop && c->sp == guest::stack_top; }, 4000000);
    ASSERT_EQ(d, "");
    const kit::Counted counted = kit::since(from, t.get());
    const gb_context* m = t.get();

    const u16 distance = static_cast<u16>(kit::ram(m, guest::mode4_distance, 1) | kit::ram(m, guest::mode4_distance + 1, 1) << 8);
    EXPECT_EQ(distance, 5) << "eight frames complete the distance unit";
    const u8 phase = kit::ram(m, guest::mode4_anim_phase, 1);
    const std::vector<u8> map = lane_map_of(m);
    EXPECT_EQ(map, model_map(0x600DCAFE, kRecords[0].chance));
    const std::array<u8, 4> lanes = {map[distance], map[distance + 1], map[distance + 2], map[distance + 3]};
    const View want = model_view(distance, phase, lanes);
    EXPECT_EQ(compare_buffer(m, want), "");

    int wrong = 0;
    for (int r = 0; r < 16; r++)
        for (int c = 0; c < 20; c++) {
            const u16 at = static_cast<u16>(0x9800 + 32 * r + c);
            wrong += kit::vram(m, 0, at) != kit::ram(m, static_cast<u16>(guest::tile_map_buffer + 40 * r + c), 0);
            wrong += kit::vram(m, 1, at) != kit::ram(m, static_cast<u16>(guest::tile_map_buffer + 40 * r + 20 + c), 0);
        }
    EXPECT_EQ(wrong, 0) << "map bytes that do not hold their buffer byte";
    EXPECT_EQ(kit::vram(m, 0, 0x9800), kRow01);
    // Band 3 (rows 13-15, columns 2-17) is lane_map[d + 3]'s graphic.
    const u16 g = kLaneOffsets[map[distance + 3] & 3] + 0x5C;
    for (int r = 0; r < 3; r++)
        for (int c = 0; c < 16; c++) {
            const u16 at = static_cast<u16>(0x9800 + 32 * (13 + r) + 2 + c);
            ASSERT_EQ(kit::vram(m, 0, at), tile_at(static_cast<u16>(0xD001 + g + 16 * r + c))) << "row " << 13 + r;
            ASSERT_EQ(kit::vram(m, 1, at), attr_at(static_cast<u16>(0xD75C + g + 16 * r + c))) << "row " << 13 + r;
        }
    EXPECT_EQ(kit::ram(m, guest::wram_bank_shadow), 1);
    EXPECT_EQ(kit::bus_read(t.get(), 0xFF70) & 7, 1) << "WRAM bank 1 after every frame";
    EXPECT_EQ(m->rom_bank, kDriverBank);

    for (const char* span : {"lane_map_setup", "build_lane_map_a", "fill_lane_segment", "build_mode4_view",
                             "copy_block_to_map_buffer", "lane_tile_source", "lane_attr_source",
                             "copy_three_map_rows", "copy_side_strip", "upload_bg_map_rows"})
        EXPECT_GT(counted.native_in(span), 0u) << span;
    EXPECT_LT(counted.interpreted_share(), 0.01) << "only the driver is interpreted";
    std::cout << "lane map and " << int(kFrames) << " frames: " << both.steps << " steps, " << counted.native_total
              << " native, " << counted.interpreted << " interpreted (the driver), share "
              << counted.interpreted_share() << "\n";
}

}  // namespace
