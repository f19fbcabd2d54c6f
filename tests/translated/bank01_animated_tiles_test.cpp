// Bank 1's animated background tiles: the three tile-pair handlers (01:4313,
// 01:4361, 01:43AF) entered directly and through the dispatch of 01:429A,
// with the LCD on so that the real HBlank copy 01:41A8 moves their tiles
// into VRAM. The frame table and the sixteen animation tiles are the test's
// own: every frame number is read back as the tile the handler must have
// copied, (n - 1) * 16 in 8 bits above 0x4000, so a wrong row, column,
// tile or destination shows as a wrong tile.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/native_count.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

const u16 kPhases = kit::guest_addr("tile_pair_phases");
const u16 kPairIndex = kit::guest_addr("tile_pair_index");
const u16 kTriggerState = kit::guest_addr("trigger_state");
constexpr u16 kDispatch = 0x429A;
constexpr std::array<u16, 3> kPairHandler = {0x4313, 0x4361, 0x43AF};
const std::array<const char*, 3> kPairSpan = {"tile_pair_handler_0", "tile_pair_handler_1", "tile_pair_handler_2"};
constexpr u16 kLcdc = 0xFF40, kStat = 0xFF41;
constexpr u8 kUntouched = 0x5A;

// Row r, column p: one of the sixteen tiles, each row and each column
// showing six (four) different ones. The bits above the tile number (n - 1's
// high nibble) vary too: the 8-bit shift drops them, so 0 and numbers above
// 16 pick tiles like any other.
u8 frame_number(int r, int p) {
    const int tile = (5 * r + 3 * p) % 16;
    const int high = (3 * r + 5 * p + 1) % 16;
    return static_cast<u8>((tile | high << 4) + 1);
}

// The bytes after the frame table's neighbour, the HBlank copy (0x41F9-
// 0x4227, which no listing gives), filled with frame numbers of their own:
// a phase byte far out of its range reads its row bytes there.
constexpr u16 kBeyond = 0x41F9, kBeyondEnd = 0x4228;
u8 beyond_byte(u16 addr) { return static_cast<u8>((addr * 5) % 14 + 2 + 0x30); }

std::vector<u8> beyond() {
    std::vector<u8> b;
    for (u16 a = kBeyond; a < kBeyondEnd; ++a) b.push_back(beyond_byte(a));
    return b;
}

// The frame number the handler of pair k reads for its tile t (0, 1) at
// phase p: the byte at 0x4190 + the 8-bit sum 8k + 4t + p, the carry of the
// address's low byte taken into its high byte.
u8 frame_read(int k, int t, u8 p) {
    const u16 addr = static_cast<u16>(0x4190 + ((8 * k + 4 * t + p) & 0xFF));
    if (addr >= kBeyond && addr < kBeyondEnd) return beyond_byte(addr);
    const int i = addr - 0x4190;
    return frame_number(i / 4, i % 4);
}

// The tile a frame number selects, 0-15.
int tile_of(u8 n) { return ((static_cast<unsigned>(n) - 1) * 16 & 0xFF) / 16; }

u8 graphics_byte(int tile, int i) { return static_cast<u8>((tile * 16 + i) ^ 0xA5); }

std::vector<u8> frame_table() {
    std::vector<u8> t;
    for (int r = 0; r < 6; ++r)
        for (int p = 0; p < 4; ++p) t.push_back(frame_number(r, p));
    return t;
}

std::vector<u8> graphics() {
    std::vector<u8> g;
    for (int tile = 0; tile < 16; ++tile)
        for (int i = 0; i < 16; ++i) g.push_back(graphics_byte(tile, i));
    return g;
}

const kit::BuiltImage& image() {
    static const kit::BuiltImage built = builder()
                                             .patch("tile_animation_frames", frame_table())
                                             .patch("animated_tile_graphics", graphics())
                                             .patch_at(1, kBeyond, beyond(), "bytes after the HBlank copy")
                                             .build();
    return built;
}

class Bank01AnimatedTiles : public kit::TranslatedTest {
protected:
    Bank01AnimatedTiles()
        : TranslatedTest(image(), {"tile_pair_handler_0", "tile_pair_handler_1", "tile_pair_handler_2",
                                   "animated_tiles_handler", "hblank_vram_copy"}) {}
};

// Bank 1 mapped, interrupts off, the tile area 0x8F00-0x91FF filled with
// kUntouched while the LCD is off, then the LCD on and the machine in the
// OAM search of some line; the phases, frame_counter and the pair index as
// given, the player far left of the trigger.
void prepare(gb_context* c, std::array<u8, 3> phases, u8 frame, u8 index) {
    kit::map_rom_bank(c, 1);
    kit::bus_write(c, 0xFFFF, 0x00);
    kit::bus_write(c, kLcdc, 0x00);
    for (u16 a = 0x8F00; a < 0x9200; ++a) kit::bus_write(c, a, kUntouched);
    kit::bus_write(c, kLcdc, 0x91);
    while ((kit::bus_read(c, kStat) & 3) != 2) gb_tick(c, 4);
    for (int k = 0; k < 3; ++k) kit::bus_write(c, static_cast<u16>(kPhases + k), phases[k]);
    kit::bus_write(c, guest::frame_counter, frame);
    kit::bus_write(c, kPairIndex, index);
    kit::bus_write16(c, guest::player_x, 0x0100);
    kit::bus_write16(c, guest::player_y, 0x0010);
    kit::bus_write(c, kTriggerState, 0);
}

// What the six tiles at 0x9000 must show: per tile the animation tile, or
// -1 for untouched.
using Shown = std::array<int, 6>;

void expect_shown(const gb_context* t, const Shown& shown, const std::string& when) {
    for (int row = 0; row < 6; ++row) {
        for (int i = 0; i < 16; ++i) {
            const u16 a = static_cast<u16>(0x9000 + 16 * row + i);
            const u8 want = shown[row] < 0 ? kUntouched : graphics_byte(shown[row], i);
            ASSERT_EQ(kit::vram(t, 0, a), want) << when << ": tile " << row << " byte " << i;
        }
    }
    for (u16 a = 0x8F00; a < 0x9000; ++a) ASSERT_EQ(kit::vram(t, 0, a), kUntouched) << when << std::hex << " at " << a;
    for (u16 a = 0x9060; a < 0x9200; ++a) ASSERT_EQ(kit::vram(t, 0, a), kUntouched) << when << std::hex << " at " << a;
}

// Each handler entered on its own: its two tiles from rows 2k and 2k + 1 at
// its phase, nothing else written; the phase one on (3 back to 0) only when
// frame_counter & 3 = 0, the other pairs' phases kept. The flags it is
// entered with change nothing. A phase byte of 0x7D (out of its range) reads
// 0x7D + 8k (+ 4) bytes past the table's start, the carry taken into the
// high byte, and is stepped to 0x7E & 3.
TEST_F(Bank01AnimatedTiles, EachHandlerCopiesItsRowsAtItsPhase) {
    struct Row {
        const char* name;
        int pair;
        std::array<u8, 3> phases;
        u8 frame;
        u8 phase_after;
        u8 flags = 0x00;  // 0xF0: Z, N, H and C set
    };
    const Row rows[] = {
        {"pair 0, phase 0, frame 0: steps", 0, {0, 2, 3}, 0x00, 1},
        {"pair 0, phase 3, frame 4: back to 0", 0, {3, 1, 2}, 0x04, 0, 0xF0},
        {"pair 0, phase 1, frame 3: stays", 0, {1, 3, 0}, 0x03, 1},
        {"pair 0, phase 2, frame 0x40, flags set", 0, {2, 0, 1}, 0x40, 3, 0xF0},
        {"pair 1, phase 2, frame 1: stays", 1, {3, 2, 1}, 0x01, 2},
        {"pair 1, phase 1, frame 0x80: steps", 1, {0, 1, 3}, 0x80, 2, 0xF0},
        {"pair 1, phase 3, frame 0xFC: back to 0", 1, {2, 3, 1}, 0xFC, 0},
        {"pair 1, phase 0, frame 0x21, flags set", 1, {1, 0, 2}, 0x21, 0, 0xF0},
        {"pair 2, phase 3, frame 2: stays", 2, {1, 0, 3}, 0x02, 3},
        {"pair 2, phase 0, frame 0xFF: stays", 2, {2, 1, 0}, 0xFF, 0, 0xF0},
        {"pair 2, phase 2, frame 0x08: steps", 2, {3, 3, 2}, 0x08, 3},
        {"pair 2, phase 1, frame 0x0C, flags set", 2, {0, 2, 1}, 0x0C, 2, 0xF0},
        {"pair 0, phase 0x7D", 0, {0x7D, 0, 0}, 0x00, 2},
        {"pair 1, phase 0x7D", 1, {0, 0x7D, 0}, 0x00, 2, 0xF0},
        {"pair 2, phase 0x7D", 2, {0, 0, 0x7D}, 0x00, 2},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = kPairHandler[r.pair];
        k.spans = {kPairSpan[r.pair], "hblank_vram_copy"};
        k.setup = [r](gb_context* c) {
            prepare(c, r.phases, r.frame, 0);
            c->f = r.flags;
            c->flag_z = c->flag_n = c->flag_h = c->flag_c = r.flags != 0 ? 1 : 0;
        };
        k.check = [r](gb_context* t) {
            Shown shown;
            shown.fill(-1);
            const u8 p = r.phases[r.pair];
            shown[2 * r.pair] = tile_of(frame_read(r.pair, 0, p));
            shown[2 * r.pair + 1] = tile_of(frame_read(r.pair, 1, p));
            expect_shown(t, shown, r.name);
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(kit::ram(t, static_cast<u16>(kPhases + k)), k == r.pair ? r.phase_after : r.phases[k])
                    << "phase of pair " << k;
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(1));
}

// Twenty-four passes of the whole handler on one machine, frame_counter one
// on between passes, from tile_pair_index 2 (pair 0 first): the pairs take
// turns 0, 1, 2, each pass refreshes only its pair's two tiles, and each
// phase steps once every twelve passes (on the pass that falls on a
// frame_counter divisible by 4). The interpreter agrees after every pass;
// only the return trap runs interpreted.
TEST_F(Bank01AnimatedTiles, PassesRotateThePairsAndStepEachPhaseEveryTwelve) {
    kit::RoutineCall call;
    call.entry = kDispatch;
    call.spans = {"animated_tiles_handler", "tile_pair_handler_0", "tile_pair_handler_1", "tile_pair_handler_2",
                  "hblank_vram_copy"};
    kit::RoutineRun run;
    ASSERT_TRUE(kit::boot_pair(image(), call, run)) << run.difference;
    ASSERT_TRUE(run.spans_off.empty());
    gb_context* t = run.translated.get();
    gb_context* i = run.interpreted.get();
    const u8 first_frame = 0x3E;
    for (gb_context* m : {t, i}) prepare(m, {0, 0, 0}, first_frame, 2);
    const kit::BreakpointOn breakpoint;
    const u16 trap = image().return_trap;
    const kit::CountMark from = kit::mark(t);
    std::array<int, 3> phase = {0, 0, 0};
    Shown shown;
    shown.fill(-1);
    std::vector<int> steps_of_pair0;
    for (int n = 0; n < 24; ++n) {
        const u8 frame = static_cast<u8>(first_frame + n);
        for (gb_context* m : {t, i}) kit::bus_write(m, guest::frame_counter, frame);
        ASSERT_TRUE(kit::run_to_return(t, call, trap)) << "pass " << n;
        ASSERT_TRUE(kit::run_to_return(i, call, trap)) << "pass " << n;
        const int k = n % 3;
        ASSERT_EQ(kit::ram(t, kPairIndex), k) << "pass " << n;
        shown[2 * k] = tile_of(frame_read(k, 0, static_cast<u8>(phase[k])));
        shown[2 * k + 1] = tile_of(frame_read(k, 1, static_cast<u8>(phase[k])));
        if ((frame & 3) == 0) {
            phase[k] = (phase[k] + 1) & 3;
            if (k == 0) steps_of_pair0.push_back(n);
        }
        expect_shown(t, shown, "pass " + std::to_string(n));
        for (int p = 0; p < 3; ++p)
            ASSERT_EQ(kit::ram(t, static_cast<u16>(kPhases + p)), phase[p]) << "pass " << n << ", pair " << p;
        ASSERT_EQ(kit::machine_difference_of(t, i), "") << "pass " << n;
    }
    // frame_counter 0x3E on: pair 0 refreshes on 0x3E, 0x41, ..., and
    // steps on 0x44 and 0x50.
    EXPECT_EQ(steps_of_pair0, (std::vector<int>{6, 18}));
    EXPECT_EQ(phase, (std::array<int, 3>{2, 2, 2}));
    const kit::Counted counted = kit::since(from, t);
    EXPECT_EQ(counted.interpreted, 24u) << "only the return trap, once a pass";
    for (const char* span : kPairSpan) EXPECT_GT(counted.native_in(span), 0u) << span;
}

// One pass of each pair through the dispatch, in lockstep with the
// interpreter at every instruction.
TEST_F(Bank01AnimatedTiles, PairsInLockstep) {
    for (int pair = 0; pair < 3; ++pair) {
        SCOPED_TRACE(pair);
        kit::RoutineCall call;
        call.entry = kDispatch;
        call.spans = {"animated_tiles_handler", kPairSpan[pair], "hblank_vram_copy"};
        call.setup = [pair](gb_context* c) {
            prepare(c, {1, 2, 3}, 0x10, static_cast<u8>((pair + 2) % 3));
        };
        kit::run_routine_lockstep(image(), call, [pair](gb_context* t) {
            Shown shown;
            shown.fill(-1);
            const u8 p = static_cast<u8>(pair + 1);
            shown[2 * pair] = tile_of(frame_read(pair, 0, p));
            shown[2 * pair + 1] = tile_of(frame_read(pair, 1, p));
            expect_shown(t, shown, "lockstep");
            EXPECT_EQ(kit::ram(t, static_cast<u16>(kPhases + pair)), (pair + 2) & 3);
        });
    }
}

}  // namespace
