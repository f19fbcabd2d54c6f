// The actor-tile quarter upload on the synthetic cartridge: the dispatcher
// 0x1314 and its four unrolled copies, run translated and compared with the
// interpreter through the routine harness, with what the copy must do
// checked on the translated machine; stepped one instruction at a time
// (every instruction a yield) to show that a copy resumes where it stopped,
// 0x0FEC included; and pcs inside the region that start no instruction of
// the program, which the interpreter runs on their real bytes.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/translated_harness.h"
#include "support/translated_test.h"

using namespace home_bank;
using translated_harness::set_all_regions;

namespace {

constexpr u16 kEntry = 0x1314;
const u16 kSelect = kit::guest_addr("actor_tile_buffer_select");
const u16 kSources = kit::guest_addr("actor_tile_sources");
constexpr u16 kCallerSp = 0xDFF0;
// The graphics of frame tile t: 16 bytes at 0x4000 + 0x40 * t of bank
// 0x20 + t / 4, none equal to another tile's or to the VRAM fill.
constexpr u8 kTileBankBase = 0x20;
u16 tile_address(int t) { return static_cast<u16>(0x4000 + 0x40 * t); }
u8 tile_byte(int t, int k) { return static_cast<u8>(0x80 + 16 * t + k); }
constexpr u8 kVramFill = 0x5A;

// The image with the sixteen tiles placed in banks 0x20-0x23.
const kit::BuiltImage& tile_image() {
    static const kit::BuiltImage img = [] {
        kit::BuiltImage b = built();
        for (int t = 0; t < 16; t++) {
            const u32 bank = kTileBankBase + t / 4;
            for (int k = 0; k < 16; k++) b.bytes.at(bank * 0x4000u + (tile_address(t) - 0x4000u) + k) = tile_byte(t, k);
        }
        return b;
    }();
    return img;
}

void set_source(gb_context* ctx, int t, u8 bank_byte, u16 addr) {
    const u16 e = static_cast<u16>(kSources + 3 * t);
    kit::bus_write(ctx, e, bank_byte);
    kit::bus_write(ctx, static_cast<u16>(e + 1), static_cast<u8>(addr & 0xFF));
    kit::bus_write(ctx, static_cast<u16>(e + 2), static_cast<u8>(addr >> 8));
}

// The caller: LCD off (every VRAM write lands), WRAM bank 1, VRAM bank 0
// selected the proper way, ROM bank 2, both VRAM banks filled, the sixteen
// tile sources pointing at their tiles, distinct registers, Z and C set.
void caller_state(gb_context* ctx, u8 quarter, u8 select) {
    kit::bus_write(ctx, 0xFF40, 0x00);
    kit::map_wram_bank(ctx, 1);
    kit::select_vram_bank(ctx, 0);
    kit::map_rom_bank(ctx, 2);
    for (u32 k = 0; k < 0x4000; k++) ctx->vram[k] = kVramFill;
    for (int t = 0; t < 16; t++) set_source(ctx, t, static_cast<u8>(kTileBankBase + t / 4 - 1), tile_address(t));
    kit::bus_write(ctx, guest::actor_frame_state, quarter);
    kit::bus_write(ctx, kSelect, select);
    ctx->a = 0x33;
    ctx->bc = 0x1111;
    ctx->de = 0x2222;
    ctx->hl = 0x4444;
    ctx->flag_z = 1;
    ctx->flag_n = 0;
    ctx->flag_h = 0;
    ctx->flag_c = 1;
}

class HomeBankActorTiles : public kit::TranslatedTest {
protected:
    HomeBankActorTiles() : TranslatedTest(built(), {"dorvex_upload_actor_tile_quarter"}) {}
};

// One call per case: the quarter due (bit 7 ignored) goes to the buffer the
// select names, tile after tile, and nothing else of VRAM changes; A = the
// saved VRAM bank, the caller's flags, VBK and its shadow back to bank 0,
// the fourth tile's bank left mapped and in current_rom_bank; the cycles of
// the quarter and buffer; every instruction native.
TEST_F(HomeBankActorTiles, EachQuarterGoesToItsBufferAndLeavesTheFourthTilesBank) {
    struct Case {
        const char* name;
        u8 quarter, select;
        int first_tile;   // tiles first_tile .. first_tile + 3
        u16 destination;  // VRAM bank 1
        u32 cycles;
    };
    const Case cases[] = {
        {"quarter 1: tiles 0-3, first buffer", 0x01, 0x00, 0, 0x8010, 1816},
        {"quarter 0x81: as 1", 0x81, 0x00, 0, 0x8010, 1816},
        {"quarter 1, select 1: second buffer", 0x01, 0x01, 0, 0x8110, 1824},
        {"quarter 2: tiles 4-7, first buffer", 0x02, 0x00, 4, 0x8050, 1832},
        {"quarter 2, select 1: second buffer", 0x02, 0x01, 4, 0x8150, 1840},
        {"quarter 3: tiles 8-11", 0x03, 0x00, 8, 0x8090, 1844},
        {"quarter 0x7F: as 3", 0x7F, 0x00, 8, 0x8090, 1844},
        {"quarter 0xFF, select 0xFF: as 3, second buffer", 0xFF, 0xFF, 8, 0x8190, 1852},
        {"quarter 0: tiles 12-15 cross 0x8100", 0x00, 0x00, 12, 0x80D0, 1800},
        {"quarter 0x80: as 0", 0x80, 0x00, 12, 0x80D0, 1800},
        {"quarter 0, select 0xFF", 0x00, 0xFF, 12, 0x81D0, 1808},
    };
    const char* copy_span[4] = {"dorvex_upload_actor_tiles_0_to_3", "dorvex_upload_actor_tiles_4_to_7",
                                "dorvex_upload_actor_tiles_8_to_11", "dorvex_upload_actor_tiles_12_to_15"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const char* copy = copy_span[c.first_tile / 4];
        kit::RoutineCall call;
        call.entry = kEntry;
        call.sp = kCallerSp;
        call.spans = {"dorvex_upload_actor_tile_quarter", copy};
        call.setup = [&c](gb_context* ctx) { caller_state(ctx, c.quarter, c.select); };
        const kit::RoutineRun run = kit::run_checked(tile_image(), call);
        EXPECT_EQ(run.counted.interpreted, 0u);
        // 245 instructions, of which the destination's branch skips one or two.
        EXPECT_EQ(run.counted.native_in(copy), c.select ? 244u : 243u);
        EXPECT_EQ(run.cycles, c.cycles);

        const gb_context* t = run.translated.get();
        for (u16 a = 0x8000; a < 0xA000; a++) {
            const int off = a - c.destination;
            const u8 want = off >= 0 && off < 64 ? tile_byte(c.first_tile + off / 16, off % 16) : kVramFill;
            ASSERT_EQ(kit::vram(t, 1, a), want) << "VRAM bank 1 at " << std::hex << a;
            ASSERT_EQ(t->vram[a - 0x8000], kVramFill) << "VRAM bank 0 at " << std::hex << a;
        }
        const u8 fourth_bank = static_cast<u8>(kTileBankBase + c.first_tile / 4);
        EXPECT_EQ(kit::ram(t, guest::current_rom_bank), fourth_bank);
        EXPECT_EQ(t->rom_bank, fourth_bank);
        EXPECT_EQ(t->a, 0) << "the saved VRAM bank";
        EXPECT_EQ(t->flag_z, 1);
        EXPECT_EQ(t->flag_c, 1);
        EXPECT_EQ(t->vram_bank, 0);
        EXPECT_EQ(kit::ram(t, guest::vram_bank_shadow), 0);
        EXPECT_EQ(t->bc, static_cast<u16>(c.destination + 0x3F)) << "the last byte written";
        EXPECT_EQ(t->de, static_cast<u16>(kSources + 3 * c.first_tile + 11));
        EXPECT_EQ(t->hl, static_cast<u16>(tile_address(c.first_tile + 3) + 15));
        EXPECT_EQ(kit::ram(t, guest::actor_frame_state), c.quarter);
        EXPECT_EQ(kit::ram(t, kSelect), c.select);
        EXPECT_EQ(t->sp, kCallerSp);
    }
}

// Four tiles of one quarter from four banks, one of them bank byte 0xFF,
// which maps bank 0 into the switchable window (its graphics, read at
// 0x4EE0, are the home bank's bytes at 0x0EE0); called with VRAM bank 1
// already selected, which it keeps.
TEST_F(HomeBankActorTiles, EveryTileReadsWithItsOwnBankAndByte0xFFMapsBankZero) {
    constexpr u16 kHomeTile = 0x4EE0;
    kit::RoutineCall call;
    call.entry = kEntry;
    call.sp = kCallerSp;
    call.spans = {"dorvex_upload_actor_tile_quarter", "dorvex_upload_actor_tiles_4_to_7"};
    call.setup = [](gb_context* ctx) {
        caller_state(ctx, 0x02, 0x00);
        kit::select_vram_bank(ctx, 1);
        set_source(ctx, 4, 0x22, tile_address(13));  // bank 0x23
        set_source(ctx, 5, 0x1F, tile_address(1));   // bank 0x20
        set_source(ctx, 6, 0x21, tile_address(8));   // bank 0x22
        set_source(ctx, 7, 0xFF, kHomeTile);         // bank 0
    };
    const kit::RoutineRun run = kit::run_checked(tile_image(), call);
    EXPECT_EQ(run.counted.interpreted, 0u);
    const gb_context* t = run.translated.get();
    const int from[3] = {13, 1, 8};
    for (int k = 0; k < 16; k++) {
        for (int n = 0; n < 3; n++) EXPECT_EQ(kit::vram(t, 1, static_cast<u16>(0x8050 + 16 * n + k)), tile_byte(from[n], k));
        EXPECT_EQ(kit::vram(t, 1, static_cast<u16>(0x8080 + k)), tile_image().bytes[kHomeTile - 0x4000 + k]);
    }
    EXPECT_EQ(kit::ram(t, guest::current_rom_bank), 0);
    EXPECT_EQ(t->rom_bank, 0);
    EXPECT_EQ(t->a, 1);
    EXPECT_EQ(t->vram_bank, 1);
    EXPECT_EQ(kit::ram(t, guest::vram_bank_shadow), 1);
}

// Every quarter stepped one instruction at a time against the interpreter:
// each instruction ends in a yield and the copy is resumed by the page
// dispatcher at the next instruction, 0x0FEC (the return of the first
// copy) among them; every instruction still runs native.
TEST_F(HomeBankActorTiles, ACopyResumedAfterEveryInstructionMatchesTheInterpreter) {
    const std::vector<u8>& img = tile_image().bytes;
    for (u8 quarter : {0x01, 0x02, 0x03, 0x00}) {
        SCOPED_TRACE("quarter " + std::to_string(quarter));
        test_image::context_ptr t = machine(img, true), i = machine(img, false);
        ASSERT_TRUE(t && i);
        constexpr u16 kReturnTo = 0x0150;  // the trap is not needed: stop at this pc
        for (gb_context* c : {t.get(), i.get()}) {
            caller_state(c, quarter, 0x01);
            c->ime = 0;
            c->sp = kCallerSp;
            kit::bus_write(c, static_cast<u16>(c->sp - 1), kReturnTo >> 8);
            kit::bus_write(c, static_cast<u16>(c->sp - 2), kReturnTo & 0xFF);
            c->sp = static_cast<u16>(c->sp - 2);
            c->pc = kEntry;
        }
        Lockstep both(t.get(), i.get());
        std::set<u16> seen;
        const kit::CountMark from = kit::mark(t.get());
        for (int k = 0; k < 400 && t->pc != kReturnTo; ++k) {
            seen.insert(t->pc);
            ASSERT_EQ(both.step(), "");
        }
        ASSERT_EQ(t->pc, kReturnTo);
        const size_t dispatcher = quarter == 0 ? 9 : quarter == 1 ? 11 : quarter == 2 ? 13 : 14;
        EXPECT_EQ(seen.size(), dispatcher + 244) << "one pass over every instruction of the path";
        EXPECT_EQ(kit::since(from, t.get()).interpreted, 0u);
        if (quarter == 1) { EXPECT_TRUE(seen.count(0x0FEC)); }
    }
}

// A pc inside a region that starts no instruction of the program has no
// case: the interpreter runs its real byte. 0x0FEB (the VRAM register's
// number inside the first copy's tail) is LD C,A; 0x131A (the shadow's
// address inside the dispatcher) and 0x133E (the mask 0xFD inside the
// first STAT handler) are undefined opcodes.
TEST_F(HomeBankActorTiles, APcThatStartsNoInstructionRunsItsRealBytesInTheInterpreter) {
    struct Case {
        u16 pc, next;
    };
    for (const Case c : {Case{0x0FEB, 0x0FEC}, Case{0x131A, 0x131B}, Case{0x133E, 0x133F}}) {
        SCOPED_TRACE(std::to_string(c.pc));
        test_image::context_ptr t = machine(image(), true), i = machine(image(), false);
        ASSERT_TRUE(t && i);
        for (gb_context* m : {t.get(), i.get()}) {
            m->ime = 0;
            m->a = 0x9C;
            m->bc = 0;
            m->pc = c.pc;
        }
        const u64 before = t->interpreted_instructions;
        translated_harness::step(t.get());
        translated_harness::step(i.get());
        EXPECT_EQ(translated_harness::difference(t.get(), i.get()), "");
        EXPECT_EQ(t->pc, c.next);
        EXPECT_EQ(t->interpreted_instructions - before, 1u);
        if (c.pc == 0x0FEB) {
            EXPECT_EQ(t->c, 0x9C);
        }
        // The next pc is an instruction of the region again, and runs native.
        const kit::CountMark from = kit::mark(t.get());
        translated_harness::step(t.get());
        EXPECT_EQ(kit::since(from, t.get()).interpreted, 0u);
        EXPECT_GE(kit::since(from, t.get()).native_total, 1u);
    }
}

}  // namespace
