// Bank 2's background-map streamer (02:4CC5), on the home-bank image: calls
// one by one, each from the state a model of the strip queue gives (the
// four edges' counters, half-done bits, targets and buffers), compared with
// the interpreter and checked against that model: which half of which
// strip is copied, where its 24 tiles and 24 attributes land in the 32 x 32
// map (columns wrapping at the bottom, rows inside their line), the state
// left behind and the banks given back. Then each of the eight blocks in
// lockstep, and a frame of the level's vertical blank that calls it.
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

constexpr u16 kStreamer = 0x4CC5, kStub = 0x1402;
const u16 kColumnFlags = kit::guest_addr("stream_column_flags");
const u16 kRowFlags = kit::guest_addr("stream_row_flags");
const u16 kWramShadow = kit::guest_addr("wram_bank_shadow");
const u16 kVramShadow = kit::guest_addr("vram_bank_shadow");
constexpr u16 kMap = 0x9800, kMapSize = 0x400;
constexpr u8 kUntouched = 0xEE;

// The four edges: counter, half-done flag, target, buffers, and which tile
// column or row of the strip each half goes to (offset from the target) from
// which half of the buffer.
struct Edge {
    const char* name;
    const char* pending;
    bool column_flags;  // the bit is in 0xFF9A (else 0xFF9B)
    u8 bit;
    const char* target;
    const char* tiles;
    const char* attributes;
    bool column;
    u16 first_offset, first_source, second_offset, second_source;
};
enum { kRight, kLeft, kBottom, kTop };
const Edge kEdges[4] = {
    {"right", "right_column_pending", true, 0, "right_column_target", "right_column_tiles", "right_column_attributes", true, 0, 0, 1, 24},
    {"left", "left_column_pending", true, 1, "left_column_target", "left_column_tiles", "left_column_attributes", true, 1, 24, 0, 0},
    {"bottom", "bottom_row_pending", false, 0, "bottom_row_target", "bottom_row_tiles", "bottom_row_attributes", false, 0, 0, 0x20, 24},
    {"top", "top_row_pending", false, 1, "top_row_target", "top_row_tiles", "top_row_attributes", false, 0x20, 24, 0, 0},
};
u16 addr(const char* name) { return kit::guest_addr(name); }

// Buffer byte k of an edge: tiles and attributes distinct over all edges.
u8 tile_byte(int edge, int k) { return static_cast<u8>((edge << 6) | k); }
u8 attribute_byte(int edge, int k) { return static_cast<u8>(((edge << 6) | k) ^ 0x2A); }

// Map address of tile k (0-23) of a half starting at `start`.
u16 half_address(bool column, u16 start, int k) {
    if (column) return static_cast<u16>(kMap + ((start - kMap + 0x20 * k) & (kMapSize - 1)));
    return static_cast<u16>((start & ~0x1F) | ((start + k) & 0x1F));
}

// The queue and the map as a call finds and leaves them.
struct State {
    std::array<u8, 4> pending = {0, 0, 0, 0};
    u8 column_flags = 0, row_flags = 0;
    std::array<u16, 4> targets = {0x9800, 0x9800, 0x9800, 0x9800};
    u8 vram_bank = 0;                     // vram_bank_shadow (and VBK) on entry
    std::array<std::vector<u8>, 2> map;   // the two banks' 0x9800-0x9BFF
    State() {
        map[0].assign(kMapSize, kUntouched);
        map[1].assign(kMapSize, kUntouched);
    }
    u8& flags(int e) { return kEdges[e].column_flags ? column_flags : row_flags; }
};

// What one call does, as the queue's rules say: a begun strip's second half
// first (right, left, bottom, top), else the first half of a queued one
// (right, left, top, bottom). Returns the edge served, -1 for none.
int model_call(State& s) {
    auto copy = [&s](int e, bool first) {
        const Edge& g = kEdges[e];
        const u16 start = static_cast<u16>(s.targets[e] + (first ? g.first_offset : g.second_offset));
        const int source = first ? g.first_source : g.second_source;
        for (int k = 0; k < 24; ++k) {
            const u16 a = half_address(g.column, start, k);
            if (a < kMap || a >= kMap + kMapSize) throw std::out_of_range("a strip outside the map: strips start on even rows");
            s.map[s.vram_bank][a - kMap] = tile_byte(e, source + k);
            s.map[1][a - kMap] = attribute_byte(e, source + k);
        }
    };
    for (int e : {kRight, kLeft, kBottom, kTop}) {
        const u8 bit = static_cast<u8>(1 << kEdges[e].bit);
        if (s.flags(e) & bit) {
            s.flags(e) = static_cast<u8>(s.flags(e) & ~bit);
            copy(e, false);
            s.pending[e] = static_cast<u8>(s.pending[e] - 1);
            return e;
        }
    }
    for (int e : {kRight, kLeft, kTop, kBottom}) {
        if (s.pending[e]) {
            copy(e, true);
            s.flags(e) = static_cast<u8>(s.flags(e) | (1 << kEdges[e].bit));
            return e;
        }
    }
    return -1;
}

// The machine in the state: LCD off (the vertical blank's free VRAM), the
// queue, the buffers, the map, the bank shadows with registers that differ
// from them (SVBK 3, VBK the other bank), ROM bank 2.
void put(gb_context* c, const State& s, bool map_bank_2 = true) {
    if (map_bank_2) kit::map_rom_bank(c, 2);
    kit::bus_write(c, 0xFF40, 0x11);
    for (int e = 0; e < 4; ++e) {
        kit::set_ram(c, addr(kEdges[e].pending), s.pending[e]);
        kit::set_ram16(c, addr(kEdges[e].target), s.targets[e]);
        for (int k = 0; k < 48; ++k) {
            kit::set_ram(c, static_cast<u16>(addr(kEdges[e].tiles) + k), tile_byte(e, k));
            kit::set_ram(c, static_cast<u16>(addr(kEdges[e].attributes) + k), attribute_byte(e, k), 2);
        }
    }
    kit::set_ram(c, kColumnFlags, s.column_flags);
    kit::set_ram(c, kRowFlags, s.row_flags);
    for (int b = 0; b < 2; ++b)
        for (u16 k = 0; k < kMapSize; ++k) c->vram[0x2000 * b + (kMap - 0x8000) + k] = s.map[b][k];
    kit::bus_write(c, 0xFF70, 3);
    kit::bus_write(c, 0xFF4F, static_cast<u8>(s.vram_bank ^ 1));
    kit::set_ram(c, kWramShadow, 1);
    kit::set_ram(c, kVramShadow, s.vram_bank);
    // The VRAM bank the tiles go to is the one selected: VBK as its shadow.
    kit::bus_write(c, 0xFF4F, s.vram_bank);
}

void expect_state(const gb_context* t, const State& s, bool copied) {
    for (int e = 0; e < 4; ++e) EXPECT_EQ(kit::ram(t, addr(kEdges[e].pending)), s.pending[e]) << kEdges[e].name << " counter";
    EXPECT_EQ(kit::ram(t, kColumnFlags), s.column_flags);
    EXPECT_EQ(kit::ram(t, kRowFlags), s.row_flags);
    for (int b = 0; b < 2; ++b)
        for (u16 k = 0; k < kMapSize; ++k)
            EXPECT_EQ(kit::vram(t, b, static_cast<u16>(kMap + k)), s.map[b][k]) << "bank " << b << " at " << kMap + k;
    EXPECT_EQ(kit::ram(t, kWramShadow), 1);
    EXPECT_EQ(kit::ram(t, kVramShadow), s.vram_bank);
    if (copied) {
        EXPECT_EQ(t->wram_bank, 1) << "SVBK from its shadow";
        EXPECT_EQ(kit::io_register(t, 0xFF4F) & 1, s.vram_bank) << "VBK from its shadow";
    } else {
        EXPECT_EQ(t->wram_bank, 3) << "no bank register written";
        EXPECT_EQ(t->a, 0);
    }
}

class Bank02BgMapStreamer : public kit::TranslatedTest {
protected:
    Bank02BgMapStreamer() : TranslatedTest(built(), {"bg_map_streamer"}) {}
};

// A sequence of calls from a starting state, each call a case of its own
// that starts where the model left the previous one.
void run_sequence(const std::string& name, State s, int calls, const std::vector<int>& served, u16 entry = kStreamer) {
    std::vector<kit::Case> cases;
    for (int n = 0; n < calls; ++n) {
        State before = s;
        const int e = model_call(s);
        ASSERT_EQ(e, served[static_cast<size_t>(n)]) << name << ": the model's order, call " << n;
        kit::Case c;
        c.name = name + ", call " + std::to_string(n + 1);
        c.entry = entry;
        c.spans = {"bg_map_streamer"};
        c.setup = [before](gb_context* m) { put(m, before); };
        c.check = [s, e](gb_context* t) { expect_state(t, s, e >= 0); };
        cases.push_back(c);
    }
    kit::run_cases(built(), cases);
}

TEST_F(Bank02BgMapStreamer, NothingQueuedWritesNothing) {
    State s;
    s.column_flags = 0xFC;  // bits 2-7 only
    s.row_flags = 0xA8;
    run_sequence("nothing queued", s, 1, {-1});
}

// The right column at 0x9A8A (row 20, column 10): rows 20-31 then 0-11 of
// column 10, then column 11 on the next call, then nothing; bits 2-7 of the
// flag bytes kept throughout.
TEST_F(Bank02BgMapStreamer, RightColumnWrapsAtTheMapsBottomAndTakesTwoCalls) {
    State s;
    s.pending[kRight] = 1;
    s.targets[kRight] = 0x9A8A;
    s.column_flags = 0xA4;
    s.row_flags = 0x5C;
    run_sequence("right column", s, 3, {kRight, kRight, -1});
    // The addresses the Part's example names, from the model the checks use.
    EXPECT_EQ(half_address(true, 0x9A8A, 11), 0x9BEA);
    EXPECT_EQ(half_address(true, 0x9A8A, 12), 0x980A);
    EXPECT_EQ(half_address(true, 0x9A8A, 23), 0x996A);
}

// Rows wrap inside their line: 0x9A4A (row 18, column 10) runs to 0x9A5F,
// then 0x9A40 and 0x9A41. Top and bottom both queued: the top's first half
// comes first; once the bottom's first half is done its second half comes
// before the top's.
TEST_F(Bank02BgMapStreamer, RowsWrapInTheirLineAndTopComesBeforeBottomButSecondHalvesFirst) {
    EXPECT_EQ(half_address(false, 0x9A4A, 21), 0x9A5F);
    EXPECT_EQ(half_address(false, 0x9A4A, 22), 0x9A40);
    State s;
    s.pending[kBottom] = 1;
    s.pending[kTop] = 1;
    s.targets[kBottom] = 0x9A4A;
    s.targets[kTop] = 0x9816;
    run_sequence("top and bottom", s, 5, {kTop, kTop, kBottom, kBottom, -1});
    State b = s;
    b.pending = {0, 0, 1, 1};
    b.row_flags = 0x01;  // the bottom's first half done
    b.targets[kBottom] = 0x9A4A;
    b.targets[kTop] = 0x9816;
    run_sequence("bottom begun", b, 2, {kBottom, kTop});
}

// Every even start: columns from each even row (the wrap at the map's
// bottom comes after a different pair of tiles each time) and rows from
// each even column (the wrap inside the line likewise), all four edges
// queued at once and served in their order.
TEST_F(Bank02BgMapStreamer, EveryEvenStartWrapsAtItsOwnPlace) {
    for (u16 k = 0; k < 16; ++k) {
        State s;
        s.pending = {1, 1, 1, 1};
        s.targets[kRight] = static_cast<u16>(kMap + 0x40 * k + 6);
        s.targets[kLeft] = static_cast<u16>(kMap + 0x40 * ((k + 5) % 16) + 20);
        s.targets[kBottom] = static_cast<u16>(kMap + 0x20 * 4 + 2 * k);
        s.targets[kTop] = static_cast<u16>(kMap + 0x20 * 26 + 2 * ((k + 7) % 16));
        s.column_flags = 0x54;
        s.row_flags = 0x88;
        run_sequence("start " + std::to_string(2 * k), s, 9, {kRight, kRight, kLeft, kLeft, kTop, kTop, kBottom, kBottom, -1});
    }
}

// A counter of 2 copies the left column twice to the same target (four
// calls) and ends at 0; the left column's first half is its inner column
// (target + 1).
TEST_F(Bank02BgMapStreamer, CounterOfTwoCopiesTheStripTwice) {
    State s;
    s.pending[kLeft] = 2;
    s.targets[kLeft] = 0x981E;
    s.column_flags = 0xF0;
    run_sequence("left column twice", s, 5, {kLeft, kLeft, kLeft, kLeft, -1});
}

// With VRAM bank 1 selected on entry the tiles go to bank 1, where the
// attributes of the same call overwrite them; the registers end as the
// shadows (VBK 1, SVBK 1).
TEST_F(Bank02BgMapStreamer, TilesGoToTheSelectedVramBank) {
    State s;
    s.pending[kRight] = 1;
    s.targets[kRight] = 0x9800;
    s.vram_bank = 1;
    run_sequence("VRAM bank 1 selected", s, 2, {kRight, kRight});
}

// Through the fixed far call from bank 1, as the level's vertical blank
// calls it: the same half, bank 1 back for the caller.
TEST_F(Bank02BgMapStreamer, FarCallStubStreamsAndGivesTheBankBack) {
    State s;
    s.pending[kTop] = 1;
    s.targets[kTop] = 0x9BC6;  // the last row pair: the first half into row 31
    State after = s;
    model_call(after);
    kit::RoutineCall call;
    call.entry = kStub;
    call.spans = {"bg_map_streamer"};
    call.setup = [s](gb_context* m) {
        put(m, s, false);
        kit::map_rom_bank(m, 1);
    };
    kit::run_checked(built(), call, [after](gb_context* t) {
        expect_state(t, after, true);
        EXPECT_EQ(t->rom_bank, 1);
        kit::expect_mapped_bank_is_current(t);
    });
}

// Each block in lockstep: every instruction boundary of each half's copy,
// bank select and restore agrees with the interpreter.
TEST_F(Bank02BgMapStreamer, EveryBlockMatchesTheInterpreterAtEveryInstruction) {
    struct Start {
        const char* name;
        State s;
    };
    std::vector<Start> starts;
    for (int e = 0; e < 4; ++e) {
        State first;
        first.pending[e] = 1;
        first.targets = {0x9A8A, 0x9BDE, 0x9A4A, 0x9BD6};
        State second = first;
        second.flags(e) = static_cast<u8>(1 << kEdges[e].bit);
        starts.push_back({kEdges[e].name, first});
        starts.push_back({kEdges[e].name, second});
    }
    for (const Start& st : starts) {
        SCOPED_TRACE(st.name);
        State after = st.s;
        const int e = model_call(after);
        ASSERT_GE(e, 0);
        kit::RoutineCall call;
        call.entry = kStreamer;
        call.spans = {"bg_map_streamer"};
        const State before = st.s;
        call.setup = [before](gb_context* m) { put(m, before); };
        kit::run_routine_lockstep(built(), call, [after](gb_context* t) { expect_state(t, after, true); });
    }
}

}  // namespace
