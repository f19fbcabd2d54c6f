// The home bank's far calls and restart services on the synthetic cartridge:
// the inline far call (RST 08), the fixed far-call stubs with the bank
// restore tail, the bank wrappers, and the RST 00-30 services, each run
// translated and compared with the interpreter through the routine harness;
// the far-call paths in lockstep, with a vertical-blank interrupt arriving
// between a shadow write and its bank-register write. Every test also counts
// what ran natively: only the stand-ins may go to the interpreter.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/level_map.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/translated_test.h"

using namespace home_bank;
using translated_harness::difference;
using translated_harness::set_all_regions;
using translated_harness::step;

namespace {

const u16 kFadeFrameFlag = kit::guest_addr("fade_frame_flag");
const u16 kSpawnEntryStatus = kit::guest_addr("spawn_entry_status");
constexpr u16 kSeenInlineA = 0xC800;
const u16 kSaveArea = kit::guest_addr("farcall_save_area");  // the inline far call's parked L, H, E, D
// Drivers in the stand-in listing, in the spare bank 0x34: the bank their
// far calls return to is theirs.
constexpr u8 kDriverBank = 0x34;
constexpr u16 kInlineCall = 0x7800, kAfterInline = 0x7804, kAfterStub = 0x7807;
// Drivers that return: an inline far call to 05:4000, a call of the fixed
// stub 0x1A0B, and RST 30 twice.
constexpr u16 kInlineDriver = 0x7820, kStubDriver = 0x7825, kSwapTwiceDriver = 0x7829;
constexpr u64 kDriverReturn = 16;  // the driver's own RET
constexpr u16 kCallerSp = 0xDFF0;  // above every block the tests copy
// The game's stack lies in the fixed work-RAM bank: routines that switch the
// WRAM bank (the fade-in) keep what they saved there across the switch.
constexpr u16 kFixedBankSp = 0xCFF0;
constexpr u8 kCallerBank = 2;

// Cycles the far-call mechanisms add to their targets, and what the
// targets themselves cost: the inline far call's stand-in in bank 5, and
// the fixed stub 0x1A0B's real target, the actor tile upload's next quarter
// (03:584F: actor_frame_state's staged bit cleared, its quarter + 1 modulo
// 4; A = the new quarter, the flags of its AND: Z from the quarter, N and C
// clear, H set).
constexpr u64 kInlineOverhead = 432, kStubOverhead = 196;
constexpr u64 kInlineTargetCost = 16 + 12 + 12 + 12 + 16 + 8 + 12 + 16 + 8 + 8 + 16;
constexpr u64 kStubTargetCost = 16 + 8 + 4 + 8 + 16 + 16;
// actor_frame_state before the stub's call: staged, quarter 2; after it,
// quarter 3.
constexpr u8 kFrameStateBefore = 0x86, kFrameStateAfter = 0x03;

// The caller's state at a far call: the caller's bank (2 for a home-bank
// routine, the driver's bank for a driver) selected the proper way,
// distinct registers, Z and N and C set, interrupts off.
void caller_state(gb_context* ctx, u16 pc, u8 bank = kCallerBank) {
    kit::map_rom_bank(ctx, bank);
    ctx->sp = kCallerSp;
    ctx->a = 0x42;
    ctx->b = 0x0B;
    ctx->c = 0x0C;
    ctx->d = 0x0D;
    ctx->e = 0x0E;
    ctx->h = 0x0F;
    ctx->l = 0x77;
    ctx->flag_z = 1;
    ctx->flag_n = 1;
    ctx->flag_h = 0;
    ctx->flag_c = 1;
    ctx->ime = 0;
    ctx->pc = pc;
}

class HomeBankFarCall : public kit::TranslatedTest {
protected:
    HomeBankFarCall() : TranslatedTest(built(), {"far_call"}) {}
};

// Each mechanism called by a driver that returns, translated against the
// interpreter (cycles, flags and every memory). Only the stand-ins run in the
// interpreter: for the inline far call the driver's RST and RET (2), the
// target in bank 5 (5) and its tail in banks 5 and 7 (6), the return
// trampoline being native; for the stub the driver's CALL and RET (2), its
// real target running natively.
TEST_F(HomeBankFarCall, InlineFarCallAndFixedStubHandBackWhatTheirCallersRelyOn) {
    kit::RoutineCall inline_call;
    inline_call.entry = kInlineDriver;
    inline_call.sp = kCallerSp;
    inline_call.setup = [](gb_context* c) { caller_state(c, kInlineDriver, kDriverBank); };
    inline_call.spans = {"rst08", "far_call", "far_call_return"};
    inline_call.max_interpreted_share = 0.5;
    const kit::RoutineRun inline_run = kit::run_checked(built(), inline_call);
    EXPECT_EQ(inline_run.counted.interpreted, 13u) << "only the stand-ins are interpreted";
    EXPECT_EQ(inline_run.counted.native_in("rst08"), 1u);
    EXPECT_EQ(inline_run.counted.native_in("far_call_return"), 4u);
    EXPECT_EQ(inline_run.cycles, kInlineOverhead + kInlineTargetCost + kDriverReturn);

    kit::RoutineCall stub_call;
    stub_call.entry = kStubDriver;
    stub_call.sp = kCallerSp;
    stub_call.setup = [](gb_context* c) {
        caller_state(c, kStubDriver, kDriverBank);
        kit::bus_write(c, guest::actor_frame_state, kFrameStateBefore);
    };
    stub_call.spans = {"bank_restore", "advance_actor_tile_quarter"};
    stub_call.max_interpreted_share = 0.5;
    const kit::RoutineRun stub_run = kit::run_checked(built(), stub_call);
    EXPECT_EQ(stub_run.counted.interpreted, 2u) << "only the driver is interpreted";
    EXPECT_EQ(stub_run.counted.native_in("advance_actor_tile_quarter"), 6u);
    EXPECT_EQ(stub_run.cycles, kStubOverhead + kStubTargetCost + kDriverReturn);

    for (bool translated : {true, false}) {
        SCOPED_TRACE(translated ? "translated" : "interpreted");
        const gb_context* ctx = translated ? inline_run.translated.get() : inline_run.interpreted.get();
        EXPECT_EQ(kit::ram(ctx, kSeenInlineA), 0x77) << "the target sees the caller's L in A";
        EXPECT_EQ(ctx->a, kDriverBank) << "A = the caller's bank";
        EXPECT_EQ(ctx->flag_z, 1);
        EXPECT_EQ(ctx->flag_n, 1);
        EXPECT_EQ(ctx->flag_h, 0);
        EXPECT_EQ(ctx->flag_c, 1);
        EXPECT_EQ(ctx->bc, 0xB1C1);
        EXPECT_EQ(ctx->de, 0xD1E1);
        EXPECT_EQ(ctx->hl, 0x4151);
        EXPECT_EQ(ctx->sp, kCallerSp);
        // The target switched to bank 7 and left it; the caller's is back.
        EXPECT_EQ(kit::ram(ctx, guest::current_rom_bank), kDriverBank);
        EXPECT_EQ(ctx->rom_bank, kDriverBank);
        const u8 parked[4] = {0x77, 0x0F, 0x0E, 0x0D};  // L, H, E, D
        for (int k = 0; k < 4; k++) EXPECT_EQ(kit::ram(ctx, 0xDEED + k), parked[k]) << k;

        ctx = translated ? stub_run.translated.get() : stub_run.interpreted.get();
        EXPECT_EQ(kit::ram(ctx, guest::actor_frame_state), kFrameStateAfter) << "the target ran (it lies in bank 3 only)";
        EXPECT_EQ(ctx->a, kFrameStateAfter) << "the target's A";
        EXPECT_EQ(ctx->c, kFrameStateAfter);
        EXPECT_EQ(ctx->b, kDriverBank);
        // The target's flags, each the opposite of the caller's.
        EXPECT_EQ(ctx->flag_z, 0);
        EXPECT_EQ(ctx->flag_n, 0);
        EXPECT_EQ(ctx->flag_h, 1);
        EXPECT_EQ(ctx->flag_c, 0);
        EXPECT_EQ(ctx->de, 0x0D0E) << "the caller's DE and HL, untouched";
        EXPECT_EQ(ctx->hl, 0x0F77);
        EXPECT_EQ(ctx->sp, kCallerSp);
        EXPECT_EQ(kit::ram(ctx, guest::current_rom_bank), kDriverBank);
        EXPECT_EQ(ctx->rom_bank, kDriverBank);
    }
}

// Every fixed stub and bank wrapper, through the routine harness: its target
// runs with the stub's bank mapped and recorded in current_rom_bank (the
// target, placed in the image for the test, writes the shadow it sees to
// kTargetSaw and keeps A and the flags); afterwards the caller's bank is
// selected again; a stub hands back B = that bank and C = A = the target's A
// (here the stub's bank number); a wrapper hands back A = the caller's bank
// and the caller's flags. Only the targets run in the interpreter.
TEST_F(HomeBankFarCall, EveryStubAndWrapperMapsItsBankAndRestoresTheCallers) {
    struct Case {
        u16 entry;
        u8 bank;
        u16 target;
        bool wrapper;
        u16 second_target = 0;  // a wrapper's second routine, in the same bank
    };
    const Case cases[] = {
        {0x09A8, 2, 0x4C14, false}, {0x09B9, 2, 0x4ABC, false}, {0x1402, 2, 0x4CC5, false},
        {0x1413, 2, 0x4CA8, false}, {0x1424, 2, 0x4C1E, false}, {0x19E9, 6, 0x5110, false},
        {0x19FA, 3, 0x5862, false}, {0x1A0B, 3, 0x584F, false}, {0x1A1C, 3, 0x583A, false},
        {0x1A2D, 3, 0x57B7, false}, {0x1A3E, 3, 0x58C2, false}, {0x1A4F, 3, 0x5930, false},
        {0x1A60, 3, 0x5879, false}, {0x1A71, 3, 0x5979, false}, {0x1A82, 3, 0x59D6, false},
        {0x1A93, 3, 0x56E1, false}, {0x1AA4, 3, 0x5AD9, false}, {0x1AB5, 3, 0x5687, false},
        {0x1AC6, 3, 0x5650, false}, {0x2CDE, 2, 0x5E73, false}, {0x2CEF, 2, 0x5C48, false},
        {0x2D00, 2, 0x5C55, false}, {0x2F12, 3, 0x5C40, false}, {0x2F23, 3, 0x5E00, false},
        {0x2F34, 3, 0x65DB, false}, {0x34DA, 1, 0x65A4, false},
        {0x016C, 1, 0x1BCA, true, 0x1B58}, {0x0185, 1, 0x7522, true, 0x61C5}, {0x1548, 2, 0x5F2E, true},
        {0x17DE, 6, 0x4A6A, true},  {0x225E, 1, 0x2272, true},  {0x34EB, 1, 0x3382, true, 0x7426},
        {0x370A, 1, 0x76C5, true},  {0x3F7E, 3, 0x7EEA, true},
    };
    constexpr u16 kTargetSaw = 0xC880;
    // push af; ldh a,(current_rom_bank); ld (kTargetSaw),a; pop af; ret
    const std::vector<u8> recorder = {0xF5, 0xF0, 0x8F, 0xEA, kTargetSaw & 0xFF, kTargetSaw >> 8, 0xF1, 0xC9};
    constexpr u64 kRecorderInstructions = 5;
    constexpr u64 kObjectResetInstructions = 76;
    kit::BuiltImage img = built();
    auto put_recorder = [&](u8 bank, u16 addr) {
        for (size_t k = 0; k < recorder.size(); k++) {
            const u16 a = static_cast<u16>(addr + k);
            if (a < 0x4000) {
                ASSERT_LT(kit::span_at(0, a), 0) << "a home-bank target inside a listing at " << a;
            }
            img.bytes.at(a < 0x4000 ? a : bank * 0x4000u + (a - 0x4000u)) = recorder[k];
        }
    };
    // A target that has a listing of its own (0x1BCA, the metasprite
    // set-up; 0x3382, the gravity step, whose bank-1 motion step 01:7426 is
    // the second target; bank 2's sprite hiding 02:5F2E) runs as itself,
    // natively; the recorder then sits at the wrapper's second target only.
    // A listed bank-3 target gets a small level map (support/level_map.h)
    // for the collision pass to run on.
    // Three listed bank-2 targets keep the recorder, as they go on into code
    // this image has no listing for: 02:4C14 (inline far calls of 01:7614
    // and 04:41AF), 02:4ABC (the far call 0x1A71, whose target holds a
    // recorder here) and 02:5C55 (inline far calls of 01:71A7 and 01:7210).
    auto listed_in = [](u8 bank, u16 target) {
        if (target >= 0x4000 && bank == 2 && (target == 0x4C14 || target == 0x4ABC || target == 0x5C55)) return false;
        return kit::span_at(target < 0x4000 ? 0 : bank, target) >= 0;
    };
    // A listed second target (0x1B58, the metasprite writer dispatch) runs
    // as itself too, with the flip selection's "emit nothing" bit set so
    // that it returns before entering a writer; nothing records the bank.
    // The sprite-pattern loader behind 0x225E, when listed, runs as itself
    // on an empty list (one 0xFF byte in work RAM).
    constexpr u16 kEmptyTypeList = 0xC881;
    for (const Case& c : cases) {
        if (!listed_in(c.bank, c.target)) put_recorder(c.bank, c.target);
        if (c.second_target && !listed_in(c.bank, c.second_target)) put_recorder(c.bank, c.second_target);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE("entry " + std::to_string(c.entry));
        kit::RoutineCall call;
        call.entry = c.entry;
        call.sp = kCallerSp;
        auto listed = [&c, &listed_in](u16 target) { return listed_in(c.bank, target); };
        call.setup = [&c, listed](gb_context* ctx) {
            caller_state(ctx, c.entry);
            // The listed sprite hiding with every entry in use: nothing to hide.
            if (c.target == 0x5F2E && listed(c.target)) kit::set_ram(ctx, guest::oam_write_pointer, 0xA0);
            kit::bus_write(ctx, kTargetSaw, 0);
            if (c.second_target && listed(c.second_target)) ctx->hram[0x3A] = 0x04;  // flip selection: emit nothing
            if (c.target >= 0x4000 && listed(c.target)) level_map::put_map(ctx);
            // The listed object hit with invincibility_mode 2: its first guard returns.
            if (c.target == 0x76C5 && listed(c.target)) kit::bus_write(ctx, kit::guest_addr("invincibility_mode"), 2);
            if (c.target == 0x2272 && listed(c.target)) {
                kit::bus_write(ctx, kEmptyTypeList, 0xFF);
                ctx->hl = kEmptyTypeList;
            }
        };
        call.max_interpreted_share = 0.5;
        const kit::RoutineRun run = kit::run_checked(img, call);
        const u64 recorders = (listed(c.target) ? 0 : 1) + (c.second_target && !listed(c.second_target) ? 1 : 0);
        // The object-state reset 01:7522 has no case at its start: when
        // listed, the interpreter runs its 76 instructions.
        const u64 reset = c.target == 0x7522 && listed(c.target) ? kObjectResetInstructions : 0;
        EXPECT_EQ(run.counted.interpreted, kRecorderInstructions * recorders + reset) << "only the targets are interpreted";
        for (const gb_context* ctx : {run.translated.get(), run.interpreted.get()}) {
            SCOPED_TRACE(ctx == run.translated.get() ? "translated" : "interpreted");
            if (recorders) {
                EXPECT_EQ(kit::ram(ctx, kTargetSaw), c.bank) << "the target ran with its bank recorded (and mapped: it lies there only)";
            }
            EXPECT_EQ(ctx->sp, kCallerSp);
            EXPECT_EQ(kit::ram(ctx, guest::current_rom_bank), kCallerBank);
            EXPECT_EQ(ctx->rom_bank, kCallerBank);
            if (c.wrapper) {
                EXPECT_EQ(ctx->a, kCallerBank);
                EXPECT_EQ(ctx->flag_z, 1);
                EXPECT_EQ(ctx->flag_n, 1);
                EXPECT_EQ(ctx->flag_c, 1);
            } else if (listed(c.target)) {
                EXPECT_EQ(ctx->a, ctx->c) << "A = C = the target's A";
                EXPECT_EQ(ctx->b, kCallerBank);
            } else {
                EXPECT_EQ(ctx->a, c.bank);
                EXPECT_EQ(ctx->c, c.bank);
                EXPECT_EQ(ctx->b, kCallerBank);
                EXPECT_EQ(ctx->flag_n, 1) << "the target's flags (the target keeps the caller's)";
            }
        }
    }
}

// The home routines built on bank switches: the fade-in and fade-out around
// inline far calls (the fade-in's 32 steps with a bare RET as their bank-6
// step, one level frame each after 0x1481), the far reads, the bank-select
// tail and the bank-6 calls of the vertical-blank handler. Each runs through
// the routine harness, from a stack in the fixed work-RAM bank, translated
// against the interpreter; besides the spans it relies on (LCD on and off
// and the far-call return among them), only the stand-ins it reaches run in
// the interpreter (a bare RET per target), or, where the vertical blank
// comes during LCD off's wait for a line or the level frames run, a small
// share.
TEST_F(HomeBankFarCall, BankSwitchingHomeRoutinesMatchTheInterpreter) {
    constexpr u64 kShareOnly = ~0ull;  // the interpreted count is not fixed
    struct Case {
        const char* name;
        u16 entry;
        std::vector<std::string> spans;  // empty: the one holding the entry
        u64 stand_in_instructions;
        std::function<void(gb_context*)> setup;
        std::function<void(const gb_context*)> check;
    };
    kit::BuiltImage img = built();
    auto put = [&](u8 bank, u16 addr, u8 value) {
        if (addr < 0x4000) {
            ASSERT_LT(kit::span_at(0, addr), 0) << "a home-bank byte inside a listing at " << addr;
        }
        img.bytes.at(addr < 0x4000 ? addr : bank * 0x4000u + (addr - 0x4000u)) = value;
    };
    put(6, 0x4C8A, 0xC9);  // the palette fade's step (no wait: the fade's 32 steps run at once)
    put(6, 0x4BCA, 0xC9);  // the fade-out
    put(6, 0x4E2D, 0xC9);
    put(6, 0x4E39, 0xC9);
    put(9, 0x4567, 0xA7);  // a byte for the far read through E
    put(1, 0x5000, 0x34);  // a word for the bank-1 far read
    put(1, 0x5001, 0x12);
    put(1, 0x5100, 0xF0);  // a pointer 0x52F0 ...
    put(1, 0x5101, 0x52);
    put(1, 0x5310, 0x6B);  // ... + D = 0x20 carries into 0x5310
    put(8, 0x4321, 0x8E);  // an actor attribute byte
    put(2, 0x4BCB, 0xC9);  // the player-state step after the object set-up
    const Case cases[] = {
        {"LCD on and fade-in", 0x1474, {"fade_in", "rst08", "far_call", "lcd_on", "far_call_return", "fade_in_steps"}, 32,
         [](gb_context* c) { kit::bus_write(c, kFadeFrameFlag, 1); },
         [](const gb_context* c) {
             EXPECT_EQ(kit::ram(c, kFadeFrameFlag), 0);
             EXPECT_TRUE(c->io[0x40] & 0x80);
             EXPECT_EQ(c->a, kCallerBank);
         }},
        {"LCD on and fade-in with level frames", 0x1481,
         {"fade_in_level", "rst08", "far_call", "lcd_on", "far_call_return", "fade_in_steps", "level_frame"}, kShareOnly,
         [](gb_context* c) {
             // A level for the fade's level frames: the vertical-blank
             // interrupt on, the sprite DMA a lone RET, no frame handler of
             // its own (a lone RET), every object record free.
             kit::bus_write(c, 0xFFFF, 0x01);
             c->hram[0] = 0xC9;
             kit::bus_write(c, guest::scene_frame_handler, 0x97);
             kit::bus_write(c, 0xC481, 0x29);
             for (u16 a = 0xDD42; a <= 0xDDC1; ++a) kit::bus_write(c, a, 0xFD);
             level_map::put_map(c);  // and a map for the player's collision
         },
         [](const gb_context* c) {
             EXPECT_EQ(kit::ram(c, kFadeFrameFlag), 1);
             EXPECT_TRUE(c->io[0x40] & 0x80);
         }},
        {"fade-out and LCD off", 0x148E, {"fade_out", "rst08", "far_call", "far_call_return", "lcd_off", "copy_bytes_vector", "copy_bytes_loop"}, kShareOnly,
         [](gb_context*) {},
         [](const gb_context* c) {
             EXPECT_FALSE(c->io[0x40] & 0x80);
             EXPECT_EQ(c->a, kCallerBank) << "the far call's A, kept by 0x0B98";
         }},
        {"far read through E", 0x0463, {}, 0,
         [](gb_context* c) {
             c->e = 9;
             c->hl = 0x4567;
         },
         [](const gb_context* c) {
             EXPECT_EQ(c->e, 0xA7);
             EXPECT_EQ(c->hl, 0x4567);
             EXPECT_EQ(c->a, kCallerBank);
             EXPECT_EQ(c->flag_z, 1);
             EXPECT_EQ(c->flag_c, 1);
         }},
        {"far read of a bank-1 word", 0x371E, {}, 0, [](gb_context* c) { c->hl = 0x5000; },
         [](const gb_context* c) {
             EXPECT_EQ(c->bc, 0x1234);
             EXPECT_EQ(c->hl, 0x5001);
             EXPECT_EQ(c->a, kCallerBank);
         }},
        {"far read through a bank-1 pointer plus D", 0x3359, {}, 0,
         [](gb_context* c) {
             c->bc = 0x5100;
             c->d = 0x20;
         },
         [](const gb_context* c) {
             EXPECT_EQ(c->e, 0x6B);
             EXPECT_EQ(c->a, 0x6B);
             EXPECT_EQ(c->d, 0x53);
             EXPECT_EQ(c->bc, 0x5100);
             EXPECT_EQ(c->flag_z, 1);
             EXPECT_EQ(c->flag_n, 1);
             EXPECT_EQ(c->flag_c, 1);
         }},
        {"bank-8 byte fetch", 0x1958, {}, 0,
         [](gb_context* c) {
             c->hl = 0x4321;
             c->de = 0xC900;
         },
         [](const gb_context* c) {
             EXPECT_EQ(kit::ram(c, 0xC900), 0x8E);
             EXPECT_EQ(c->hl, 0x4321);
             EXPECT_EQ(c->de, 0xC900);
             EXPECT_EQ(c->a, kCallerBank);
             EXPECT_EQ(c->flag_c, 1);
         }},
        {"object-slot set-up from 0x097B", 0x097B, {"object_slot_setup", "object_spawner", "rst08", "far_call", "far_call_return"}, 1,
         [](gb_context* c) {
             for (u16 a = 0xFFCD; a <= 0xFFD0; a++) kit::bus_write(c, a, 0x99);
             kit::bus_write(c, kSpawnEntryStatus, 0xFF);  // the one record already spawned: the spawner steps over it
         },
         [](const gb_context* c) {
             for (u16 a = 0xFFCD; a <= 0xFFD0; a++) EXPECT_EQ(kit::ram(c, a), 0) << a;
             EXPECT_EQ(c->hl, 0xD5A5 + 16) << "the spawner leaves HL past its one entry";
             EXPECT_EQ(c->de, 0x0000);
             EXPECT_EQ(c->bc, 0xC441);
             EXPECT_EQ(c->a, kCallerBank);
         }},
        {"bank-select tail", 0x022A, {}, 0, [](gb_context* c) { c->a = 5; },
         [](const gb_context* c) {
             EXPECT_EQ(kit::ram(c, guest::current_rom_bank), 5);
             EXPECT_EQ(c->rom_bank, 5);
             EXPECT_EQ(c->a, 5);
             EXPECT_EQ(c->flag_z, 1);
         }},
        {"bank-register tail (0x040E)", 0x040E, {}, 0, [](gb_context* c) { c->a = 7; },
         [](const gb_context* c) {
             EXPECT_EQ(c->rom_bank, 7);
             EXPECT_EQ(kit::ram(c, guest::current_rom_bank), kCallerBank) << "the shadow is left alone";
             EXPECT_EQ(c->a, 7);
         }},
        {"bank 6 by the register alone (0x18E0)", 0x18E0, {}, 1, [](gb_context*) {},
         [](const gb_context* c) {
             EXPECT_EQ(c->rom_bank, 6);
             EXPECT_EQ(kit::ram(c, guest::current_rom_bank), kCallerBank) << "the shadow is left alone";
         }},
        {"bank 6 by the register alone (0x18E9)", 0x18E9, {}, 1, [](gb_context*) {},
         [](const gb_context* c) {
             EXPECT_EQ(c->rom_bank, 6);
             EXPECT_EQ(kit::ram(c, guest::current_rom_bank), kCallerBank);
         }},
    };
    // Which routines put the caller's bank back (the tail and the bank-6 calls
    // select a bank on purpose).
    const bool restores[] = {true, true, true, true, true, true, true, true, false, false, false, false};
    ASSERT_EQ(std::size(restores), std::size(cases));
    for (size_t k = 0; k < std::size(cases); k++) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.name);
        kit::RoutineCall call;
        call.entry = c.entry;
        call.sp = kFixedBankSp;
        call.spans = c.spans;
        call.setup = [&c](gb_context* ctx) {
            caller_state(ctx, c.entry);
            c.setup(ctx);
        };
        call.max_interpreted_share = c.stand_in_instructions == 0 ? 0.0 : c.stand_in_instructions == kShareOnly ? 0.2 : 0.5;
        const kit::RoutineRun run = kit::run_checked(img, call);
        if (c.stand_in_instructions != kShareOnly) {
            EXPECT_EQ(run.counted.interpreted, c.stand_in_instructions) << "only the stand-ins are interpreted";
        }
        const gb_context* t = run.translated.get();
        EXPECT_EQ(t->sp, kFixedBankSp);
        if (restores[k]) {
            EXPECT_EQ(t->rom_bank, kCallerBank);
            EXPECT_EQ(kit::ram(t, guest::current_rom_bank), kCallerBank);
        }
        c.check(t);
    }
}

// The restart services at their vectors, each called through the routine
// harness and compared with the interpreter, cycles and flags included:
// every instruction from the vector to the return runs natively (RST 30
// twice goes through a driver, whose three instructions are interpreted).
// Cycles run from the vector to the return (the RST itself not included).
TEST_F(HomeBankFarCall, RestartServicesDoTheirWork) {
    struct Case {
        std::string name;
        u16 entry;
        std::vector<std::string> spans;  // empty: the one holding the entry
        u64 driver_instructions;          // interpreted: a driver's own
        std::function<void(gb_context*)> setup;
        std::function<void(const gb_context*)> check;
        u64 cycles;
    };
    auto mem = [](const gb_context* c, u16 a) { return kit::bus_read(const_cast<gb_context*>(c), a); };
    std::vector<Case> cases = {
        {"RST 00 fill of 0x1000 bytes", 0x0000, {"copy_bytes_vector", "copy_bytes_loop"}, 0,
         [](gb_context* c) {
             kit::bus_write(c, 0xC835, 0xC5);
             c->hl = 0xC835;
             c->de = 0xC836;
             c->bc = 0x0FFF;
             c->a = 0x33;
         },
         [&](const gb_context* c) {
             int fives = 0;
             for (u32 a = 0xC835; a < 0xD835; a++) fives += mem(c, static_cast<u16>(a)) == 0xC5;
             EXPECT_EQ(fives, 0x1000);
             EXPECT_EQ(mem(c, 0xD835), 0);
             EXPECT_EQ(c->bc, 0);
             EXPECT_EQ(c->a, 0);
             EXPECT_EQ(c->flag_z, 1);
             EXPECT_EQ(c->flag_n | c->flag_h | c->flag_c, 0);
             EXPECT_EQ(c->hl, 0xD834);
             EXPECT_EQ(c->de, 0xD835);
         },
         16 + 52ull * 0x0FFE + 48 + 16},
        {"RST 00 of one byte", 0x0000, {"copy_bytes_vector", "copy_bytes_loop"}, 0,
         [](gb_context* c) {
             kit::bus_write(c, 0xC900, 0x11);
             kit::bus_write(c, 0xC901, 0x22);
             c->hl = 0xC900;
             c->de = 0xCA00;
             c->bc = 1;
         },
         [&](const gb_context* c) {
             EXPECT_EQ(mem(c, 0xCA00), 0x11);
             EXPECT_EQ(mem(c, 0xCA01), 0x00);
             EXPECT_EQ(c->hl, 0xC901);
             EXPECT_EQ(c->de, 0xCA01);
         },
         16 + 48 + 16},
    };

    // RST 18 (HL += A) and RST 20 (DE += A) on the same inputs. A ends as the
    // new high byte with the flags of the final SUB: N set, Z when the high
    // byte is 0, H and C the borrows of high + carry - low. The flags going
    // in are the opposite of those coming out, so none may survive.
    struct Add {
        const char* what;
        u16 pair;
        u8 a;
        u16 sum;
        u8 high;
        u8 z, h, c;
    };
    const Add adds[] = {
        {"carry into the high byte", 0x12F0, 0x20, 0x1310, 0x13, 0, 0, 0},
        {"wrap to zero", 0xFFF0, 0x10, 0x0000, 0x00, 1, 0, 0},
        {"low byte wraps to zero", 0x00FF, 0x01, 0x0100, 0x01, 0, 0, 0},
        {"A = 0", 0x4567, 0x00, 0x4567, 0x45, 0, 0, 0},
        {"half borrow", 0x010A, 0x05, 0x010F, 0x01, 0, 1, 0},
        {"borrow", 0x80C0, 0x30, 0x80F0, 0x80, 0, 0, 1},
        {"half borrow and borrow", 0x01F0, 0x0F, 0x01FF, 0x01, 0, 1, 1},
        {"wrap past zero", 0xFFFF, 0xFF, 0x00FE, 0x00, 1, 0, 0},
    };
    for (bool de : {false, true}) {
        for (const Add& x : adds) {
            cases.push_back(
                {std::string(de ? "RST 20, " : "RST 18, ") + x.what, static_cast<u16>(de ? 0x0020 : 0x0018), {}, 0,
                 [x, de](gb_context* c) {
                     (de ? c->de : c->hl) = x.pair;
                     (de ? c->hl : c->de) = 0xABCD;
                     c->bc = 0x1234;
                     c->a = x.a;
                     c->flag_z = !x.z;
                     c->flag_n = 0;
                     c->flag_h = !x.h;
                     c->flag_c = !x.c;
                 },
                 [x, de](const gb_context* c) {
                     EXPECT_EQ(de ? c->de : c->hl, x.sum);
                     EXPECT_EQ(de ? c->hl : c->de, 0xABCD);
                     EXPECT_EQ(c->bc, 0x1234);
                     EXPECT_EQ(c->a, x.high);
                     EXPECT_EQ(c->flag_z, x.z);
                     EXPECT_EQ(c->flag_n, 1);
                     EXPECT_EQ(c->flag_h, x.h);
                     EXPECT_EQ(c->flag_c, x.c);
                 },
                 4 * 5 + 16});
        }
    }

    // RST 28: one byte from HL to DE, HL and DE up, BC down; A and every
    // flag as they were, whatever BC becomes (DEC BC sets no flag).
    struct Step {
        const char* what;
        u16 from, to, count;
        u8 a;
        u8 z, n, h, c;
    };
    const Step steps[] = {
        {"count 5, Z and H set", 0xC900, 0xCA00, 5, 0x5A, 1, 0, 1, 0},
        {"count 1 to 0, flags clear, across a page", 0xC8FF, 0xCAFF, 1, 0x00, 0, 0, 0, 0},
        {"count 0 wraps, every flag set", 0xC9F0, 0xCBF0, 0, 0xFF, 1, 1, 1, 1},
        {"from ROM into high RAM", 0x0018, 0xFFA0, 0x8000, 0x81, 0, 1, 0, 1},
    };
    for (const Step& x : steps) {
        cases.push_back({std::string("RST 28, ") + x.what, 0x0028, {}, 0,
                         [x](gb_context* c) {
                             if (x.from >= 0xC000) kit::bus_write(c, x.from, 0x99);
                             c->hl = x.from;
                             c->de = x.to;
                             c->bc = x.count;
                             c->a = x.a;
                             c->flag_z = x.z;
                             c->flag_n = x.n;
                             c->flag_h = x.h;
                             c->flag_c = x.c;
                         },
                         [x, mem](const gb_context* c) {
                             const u8 copied = x.from >= 0xC000 ? 0x99 : image()[x.from];
                             EXPECT_EQ(mem(c, x.to), copied);
                             EXPECT_EQ(c->hl, static_cast<u16>(x.from + 1));
                             EXPECT_EQ(c->de, static_cast<u16>(x.to + 1));
                             EXPECT_EQ(c->bc, static_cast<u16>(x.count - 1));
                             EXPECT_EQ(c->a, x.a);
                             EXPECT_EQ(c->flag_z, x.z);
                             EXPECT_EQ(c->flag_n, x.n);
                             EXPECT_EQ(c->flag_h, x.h);
                             EXPECT_EQ(c->flag_c, x.c);
                         },
                         16 + 8 + 8 + 8 + 12 + 8 + 16});
    }

    // RST 30: DE and HL swapped, A, the flags and BC kept; twice in a row
    // puts them back.
    auto swap_setup = [](gb_context* c) {
        c->de = 0x1234;
        c->hl = 0x5678;
        c->bc = 0x9ABC;
        c->a = 0xC3;
        c->flag_z = 1;
        c->flag_n = 0;
        c->flag_h = 1;
        c->flag_c = 1;
    };
    auto swap_kept = [](const gb_context* c) {
        EXPECT_EQ(c->bc, 0x9ABC);
        EXPECT_EQ(c->a, 0xC3);
        EXPECT_EQ(c->flag_z, 1);
        EXPECT_EQ(c->flag_n, 0);
        EXPECT_EQ(c->flag_h, 1);
        EXPECT_EQ(c->flag_c, 1);
    };
    cases.push_back({"RST 30 once", 0x0030, {}, 0, swap_setup,
                     [swap_kept](const gb_context* c) {
                         EXPECT_EQ(c->de, 0x5678);
                         EXPECT_EQ(c->hl, 0x1234);
                         swap_kept(c);
                     },
                     16 + 16 + 12 + 12 + 16});
    cases.push_back({"RST 30 twice", kSwapTwiceDriver, {"rst30"}, 3, swap_setup,
                     [swap_kept](const gb_context* c) {
                         EXPECT_EQ(c->de, 0x1234);
                         EXPECT_EQ(c->hl, 0x5678);
                         swap_kept(c);
                     },
                     2 * (16 + 72) + kDriverReturn});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::RoutineCall call;
        call.entry = c.entry;
        call.sp = kCallerSp;
        call.spans = c.spans;
        call.setup = [&c](gb_context* ctx) {
            caller_state(ctx, c.entry, c.entry == kSwapTwiceDriver ? kDriverBank : kCallerBank);
            c.setup(ctx);
        };
        call.max_interpreted_share = c.driver_instructions ? 0.25 : 0.0;
        const kit::RoutineRun run = kit::run_checked(built(), call);
        EXPECT_EQ(run.counted.interpreted, c.driver_instructions);
        EXPECT_EQ(run.cycles, c.cycles);
        for (const gb_context* ctx : {run.translated.get(), run.interpreted.get()}) {
            SCOPED_TRACE(ctx == run.translated.get() ? "translated" : "interpreted");
            EXPECT_EQ(ctx->sp, kCallerSp);
            c.check(ctx);
        }
    }
}

// The far call's save area and stack live in work RAM: with another WRAM
// bank mapped at 0xD000 the save area lands in that bank. With an OAM DMA
// running, the accesses take the bus path (where the DMA decides what the
// CPU reads, so the call goes astray as on the console); translated and
// interpreted machines agree at every instruction either way, and the far
// call's body and its return trampoline run natively (without the DMA only
// the driver's RST, the target and its tail, 12 instructions, are
// interpreted).
TEST_F(HomeBankFarCall, SaveAreaFollowsTheMappedWorkRamBankAndTheDmaGate) {
    struct Case {
        u8 wram_bank;
        bool dma;
    };
    const Case cases[] = {{1, false}, {3, false}, {7, false}, {1, true}, {3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("WRAM bank " + std::to_string(c.wram_bank) + (c.dma ? ", OAM DMA running" : ""));
        auto t = machine(image(), true), i = machine(image(), false);
        ASSERT_TRUE(t && i);
        for (gb_context* ctx : {t.get(), i.get()}) {
            caller_state(ctx, kInlineCall, kDriverBank);
            ctx->sp = 0xC0F0;  // the boot's stack area, in bank 0
            kit::bus_write(ctx, 0xFF70, c.wram_bank);
            if (c.dma) kit::bus_write(ctx, 0xFF46, 0xC0);
        }
        bool saw_dma = false;
        u64 steps = 0;
        const kit::CountMark from = kit::mark(t.get());
        for (; steps < 80 && t->pc != kAfterInline; steps++) {
            saw_dma |= t->oam_dma_active != 0;
            step(t.get());
            step(i.get());
            std::string d = difference(t.get(), i.get());
            ASSERT_TRUE(d.empty()) << "step " << steps << ": " << d;
        }
        const kit::Counted counted = kit::since(from, t.get());
        EXPECT_EQ(counted.native_in("rst08"), 1u);
        EXPECT_GT(counted.native_in("far_call"), 0u) << "the save-area stores ran natively";
        EXPECT_EQ(saw_dma, c.dma);
        if (c.dma) continue;
        ASSERT_EQ(t->pc, kAfterInline);
        EXPECT_EQ(counted.interpreted, 12u) << "only the stand-ins are interpreted";
        EXPECT_EQ(counted.native_in("far_call_return"), 4u);
        const u8 parked[4] = {0x77, 0x0F, 0x0E, 0x0D};
        for (int k = 0; k < 4; k++) {
            EXPECT_EQ(t->wram[c.wram_bank * 0x1000 + 0xEED + k], parked[k]) << k;
            if (c.wram_bank != 1) {
                EXPECT_EQ(t->wram[0x1000 + 0xEED + k], 0) << "bank 1 untouched";
            }
        }
        EXPECT_EQ(t->a, kDriverBank);
        EXPECT_EQ(t->bc, 0xB1C1);
        EXPECT_EQ(t->sp, 0xC0F0);
    }
}

// The far-call paths one instruction at a time against the interpreter. At
// `inject` (the instruction right after a shadow write, or none) a vertical
// blank is requested on both machines; its handler rewrites the bank
// register from the shadow, so the new bank is already selected when the
// register write runs. The handler's random byte makes an inline far call
// of its own, which parks the handler's L, H, E, D over the interrupted
// code's. The sound driver's tick runs just before and leaves HL at
// wave_level_shadow and DE at the wave record's entry of wave_level_table
// (level 0). An inline far call interrupted between its two writes reloads
// those, so its target sees A = wave_level_shadow's low byte where the
// caller's L (0x77) was meant; interrupted elsewhere, the parked bytes are
// the handler's but nothing reads them again. The stub's target, the real
// 03:584F, is entered with bank 3 mapped and A = 3, the stub's bank. The far
// call, the stub and its target, the restore tail, the return trampoline,
// the vertical-blank vector and handler and the sound driver run natively:
// only the stand-ins are interpreted (the driver's two calls, the inline
// target with its tail: 13 instructions; when the interrupt comes, what the
// handler calls besides listings: none). The handler's two palette
// uploads run natively, 134 instructions each, and so does the sound driver's tick.
TEST_F(HomeBankFarCall, FarCallPathsMatchTheInterpreterWithAnInterruptBetweenTheTwoWrites) {
    struct Case {
        const char* name;
        u16 inject;     // pc at which the interrupt is requested, 0 = none
        u8 new_bank;    // the bank whose shadow was just written
        u8 target_a;    // the A the inline target records: the L reloaded from the save area
    };
    const u16 tick_hl = kit::guest_addr("wave_level_shadow"), tick_de = kit::guest_addr("wave_level_table");
    const Case cases[] = {
        {"no interrupt", 0, 0, 0x77},
        {"inline far call, after the shadow write", 0x1454, 5, static_cast<u8>(tick_hl & 0xFF)},
        {"fixed stub, after the shadow write", 0x1A12, 3, 0x77},
        {"bank restore tail, after the shadow write", 0x19E4, kDriverBank, 0x77},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto t = machine(built().bytes, true), i = machine(built().bytes, false);
        ASSERT_TRUE(t && i);
        for (gb_context* ctx : {t.get(), i.get()}) {
            caller_state(ctx, kInlineCall, kDriverBank);
            kit::bus_write(ctx, guest::actor_frame_state, kFrameStateBefore);
            ctx->io[0x80] = 0x01;  // IE: vertical blank only
            ctx->hram[0] = 0xC9;   // the sprite DMA routine at 0xFF80: a lone RET (RAM-code executor, not interpreted)
            ctx->io[0x0F] = 0x00;
            ctx->ime = 1;
        }
        bool injected = false, handler_saw_old_register = false, new_bank_before_write = false;
        int stub_target_a = -1, stub_target_bank = -1;
        u64 steps = 0;
        const kit::CountMark from = kit::mark(t.get());
        for (; steps < 2000 && t->pc != kAfterStub; steps++) {
            if (c.inject && !injected && t->pc == c.inject) {
                EXPECT_EQ(kit::ram(t.get(), guest::current_rom_bank), c.new_bank);
                t->io[0x0F] |= 0x01;
                i->io[0x0F] |= 0x01;
                injected = true;
            }
            step(t.get());
            step(i.get());
            std::string d = difference(t.get(), i.get());
            ASSERT_TRUE(d.empty()) << "step " << steps << ": " << d;
            if (injected && t->pc == 0x0DBA) handler_saw_old_register = t->rom_bank != c.new_bank;
            if (injected && t->pc == c.inject && kit::ram(t.get(), guest::vblank_flag) == 1) new_bank_before_write = t->rom_bank == c.new_bank;
            if (t->pc == 0x584F) {
                stub_target_a = t->a;
                stub_target_bank = static_cast<int>(t->rom_bank);
            }
        }
        ASSERT_EQ(t->pc, kAfterStub) << "after " << steps << " steps";
        const kit::Counted counted = kit::since(from, t.get());
        EXPECT_EQ(counted.interpreted, 13u) << "only the stand-ins are interpreted";
        EXPECT_EQ(counted.native_in("advance_actor_tile_quarter"), 6u);
        EXPECT_EQ(stub_target_a, 3) << "the stub's target sees the stub's bank in A";
        EXPECT_EQ(stub_target_bank, 3);
        EXPECT_EQ(counted.native_in("upload_cgb_palettes"), c.inject ? 2 * 134u : 0u);
        EXPECT_EQ(counted.native_in("sound_frame_tick") > 0, c.inject != 0);
        // The caller's inline far call returns through the trampoline, and so
        // does the handler's random byte.
        EXPECT_EQ(counted.native_in("far_call_return"), c.inject ? 2 * 4u : 4u);
        EXPECT_EQ(counted.native_in("random_byte"), c.inject ? 5u : 0u);
        EXPECT_GT(counted.native_in("far_call"), 0u);
        EXPECT_GT(counted.native_in("bank_restore"), 0u);
        EXPECT_EQ(counted.native_in("int_vblank"), c.inject ? 1u : 0u);
        EXPECT_EQ(counted.native_in("vblank_handler") > 0, c.inject != 0);
        if (c.inject) {
            EXPECT_TRUE(injected);
            EXPECT_EQ(kit::ram(t.get(), guest::vblank_flag), 1) << "the handler ran";
            EXPECT_TRUE(handler_saw_old_register);
            EXPECT_TRUE(new_bank_before_write) << "the handler selected the shadow's bank";
        }
        // Whatever the interrupt, the callers get the same results; the
        // inline target, what the save area gave it.
        EXPECT_EQ(t->a, kFrameStateAfter);
        EXPECT_EQ(t->b, kDriverBank);
        EXPECT_EQ(t->de, 0xD1E1) << "the inline target's DE, through the stub's target";
        EXPECT_EQ(t->hl, 0x4151);
        EXPECT_EQ(kit::ram(t.get(), kSeenInlineA), c.target_a);
        EXPECT_EQ(kit::ram(t.get(), guest::actor_frame_state), kFrameStateAfter);
        EXPECT_EQ(t->rom_bank, kDriverBank);
        EXPECT_EQ(kit::ram(t.get(), guest::current_rom_bank), kDriverBank);
        EXPECT_EQ(t->sp, kCallerSp);
        // The save area holds the last inline far call's L, H, E, D: the
        // caller's, or the handler's random byte's after an interrupt.
        const u8 caller_parked[4] = {0x77, 0x0F, 0x0E, 0x0D};
        const u8 handler_parked[4] = {static_cast<u8>(tick_hl & 0xFF), static_cast<u8>(tick_hl >> 8),
                                      static_cast<u8>(tick_de & 0xFF), static_cast<u8>(tick_de >> 8)};
        for (int k = 0; k < 4; k++) {
            EXPECT_EQ(kit::ram(t.get(), static_cast<u16>(kSaveArea + k)), c.inject ? handler_parked[k] : caller_parked[k]) << k;
        }
    }
}

}  // namespace
