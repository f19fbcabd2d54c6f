// The home bank's far calls and restart services on the synthetic cartridge:
// the inline far call (RST 08), the fixed far-call stubs with the bank
// restore tail, the bank wrappers, and the RST 00-30 services, translated and
// interpreted; the far-call paths in lockstep, with a vertical-blank
// interrupt arriving between a shadow write and its bank-register write.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/home_bank_image.h"

using namespace home_bank;
using translated_harness::difference;
using translated_harness::set_all_regions;
using translated_harness::step;

namespace {

constexpr u16 kCurrentBank = 0xFF8F, kVblankFlag = 0xFF8C;
constexpr u16 kSeenInlineA = 0xC800, kSeenStubA = 0xC801;
// Drivers in the stand-in listing.
constexpr u16 kInlineCall = 0x3800, kAfterInline = 0x3804, kAfterStub = 0x3807;
constexpr u16 kStop = 0x380F;  // JR to itself
constexpr u16 kCallerSp = 0xDFF0;  // above every block the tests copy
constexpr u8 kCallerBank = 2;

// Cycles the far-call mechanisms add to their targets, and what the test
// targets themselves cost.
constexpr u64 kInlineOverhead = 432, kStubOverhead = 196;
constexpr u64 kInlineTargetCost = 16 + 12 + 12 + 12 + 16 + 8 + 12 + 16 + 8 + 8 + 16;
constexpr u64 kStubTargetCost = 16 + 12 + 12 + 8 + 8 + 16;

struct Destroy {
    void operator()(gb_context* c) const { gb_context_destroy(c); }
};
using Machine = std::unique_ptr<gb_context, Destroy>;

Machine machine(const std::vector<u8>& img, bool translated) {
    Machine m(test_image::boot(img));
    if (!m) return m;
    gbrt_check_spans(m.get());
    if (!translated) set_all_regions(m.get(), 1);
    return m;
}

// The caller's state at a far call: bank 2 selected the proper way, distinct
// registers, Z and N and C set, interrupts off.
void caller_state(gb_context* ctx, u16 pc) {
    ctx->hram[kCurrentBank - 0xFF80] = kCallerBank;
    gb_write8(ctx, 0x2000, kCallerBank);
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

class HomeBankFarCall : public ::testing::Test {
protected:
    void SetUp() override {
        if (image().empty()) GTEST_SKIP() << "dorvex-translate not built; the test image needs it";
        if (region_index("far_call") < 0) GTEST_SKIP() << "generated/ holds no home-bank unit";
    }
};

TEST_F(HomeBankFarCall, InlineFarCallAndFixedStubHandBackWhatTheirCallersRelyOn) {
    for (bool translated : {true, false}) {
        SCOPED_TRACE(translated ? "translated" : "interpreted");
        Machine m = machine(image(), translated);
        ASSERT_TRUE(m);
        gb_context* ctx = m.get();
        caller_state(ctx, kInlineCall);

        u64 start = ctx->total_cycles;
        ASSERT_TRUE(run_to(ctx, kAfterInline, 1000));
        EXPECT_EQ(ctx->total_cycles - start, kInlineOverhead + kInlineTargetCost);
        EXPECT_EQ(wram1(ctx, kSeenInlineA), 0x77) << "the target sees the caller's L in A";
        EXPECT_EQ(ctx->a, kCallerBank) << "A = the caller's bank";
        EXPECT_EQ(ctx->flag_z, 1);
        EXPECT_EQ(ctx->flag_n, 1);
        EXPECT_EQ(ctx->flag_h, 0);
        EXPECT_EQ(ctx->flag_c, 1);
        EXPECT_EQ(ctx->bc, 0xB1C1);
        EXPECT_EQ(ctx->de, 0xD1E1);
        EXPECT_EQ(ctx->hl, 0x4151);
        EXPECT_EQ(ctx->sp, kCallerSp);
        // The target switched to bank 7 and left it; the caller's is back.
        EXPECT_EQ(hram(ctx, kCurrentBank), kCallerBank);
        EXPECT_EQ(ctx->rom_bank, kCallerBank);
        const u8 parked[4] = {0x77, 0x0F, 0x0E, 0x0D};  // L, H, E, D
        for (int k = 0; k < 4; k++) EXPECT_EQ(wram1(ctx, 0xDEED + k), parked[k]) << k;

        start = ctx->total_cycles;
        ASSERT_TRUE(run_to(ctx, kAfterStub, 1000));
        EXPECT_EQ(ctx->total_cycles - start, kStubOverhead + kStubTargetCost);
        EXPECT_EQ(wram1(ctx, kSeenStubA), 3) << "the target sees the stub's bank in A";
        EXPECT_EQ(ctx->a, 0x10) << "the target's A";
        EXPECT_EQ(ctx->c, 0x10);
        EXPECT_EQ(ctx->b, kCallerBank);
        EXPECT_EQ(ctx->flag_z, 0);
        EXPECT_EQ(ctx->flag_n, 0);
        EXPECT_EQ(ctx->flag_h, 0);
        EXPECT_EQ(ctx->flag_c, 1) << "the target's flags";
        EXPECT_EQ(ctx->de, 0xDE01);
        EXPECT_EQ(ctx->hl, 0x4E02);
        EXPECT_EQ(ctx->sp, kCallerSp);
        EXPECT_EQ(hram(ctx, kCurrentBank), kCallerBank);
        EXPECT_EQ(ctx->rom_bank, kCallerBank);
    }
}

// Every fixed stub and bank wrapper: its target (a bare RET placed in the
// image) runs with the stub's bank mapped; afterwards the caller's bank is
// selected again; a stub hands back B = that bank and C = A = the target's A
// (here the stub's bank number); a wrapper hands back A = the caller's bank
// and the caller's flags.
TEST_F(HomeBankFarCall, EveryStubAndWrapperMapsItsBankAndRestoresTheCallers) {
    struct Case {
        u16 entry;
        u8 bank;
        u16 target;
        bool wrapper;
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
        {0x016C, 1, 0x1BCA, true},  {0x0185, 1, 0x7522, true},  {0x1548, 2, 0x5F2E, true},
        {0x17DE, 6, 0x4A6A, true},  {0x225E, 1, 0x2272, true},  {0x34EB, 1, 0x3382, true},
        {0x370A, 1, 0x76C5, true},  {0x3F7E, 3, 0x7EEA, true},
    };
    // Bare RETs at every target (and the second routines of 0x016C and 0x0185).
    std::vector<u8> img = image();
    auto put_ret = [&](u8 bank, u16 addr) {
        size_t offset = addr < 0x4000 ? addr : bank * 0x4000u + (addr - 0x4000u);
        img.at(offset) = 0xC9;
    };
    for (const Case& c : cases) put_ret(c.bank, c.target);
    put_ret(1, 0x1B58);
    put_ret(1, 0x61C5);
    for (bool translated : {true, false}) {
        Machine m = machine(img, translated);
        ASSERT_TRUE(m);
        gb_context* ctx = m.get();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(translated ? "translated " : "interpreted ") + "entry " + std::to_string(c.entry));
            caller_state(ctx, c.entry);
            ctx->sp = kCallerSp - 2;  // a call from the stop loop
            gb_write8(ctx, kCallerSp - 2, kStop & 0xFF);
            gb_write8(ctx, kCallerSp - 1, kStop >> 8);
            bool target_ran = false;
            for (int i = 0; i < 200 && ctx->pc != kStop; i++) {
                step(ctx);
                if (ctx->pc == c.target && ctx->rom_bank == c.bank && hram(ctx, kCurrentBank) == c.bank) target_ran = true;
            }
            ASSERT_EQ(ctx->pc, kStop);
            EXPECT_TRUE(target_ran);
            EXPECT_EQ(ctx->sp, kCallerSp);
            EXPECT_EQ(hram(ctx, kCurrentBank), kCallerBank);
            EXPECT_EQ(ctx->rom_bank, kCallerBank);
            if (c.wrapper) {
                EXPECT_EQ(ctx->a, kCallerBank);
                EXPECT_EQ(ctx->flag_z, 1);
                EXPECT_EQ(ctx->flag_n, 1);
                EXPECT_EQ(ctx->flag_c, 1);
            } else {
                EXPECT_EQ(ctx->a, c.bank);
                EXPECT_EQ(ctx->c, c.bank);
                EXPECT_EQ(ctx->b, kCallerBank);
                EXPECT_EQ(ctx->flag_n, 1) << "the target's flags (a bare RET keeps the caller's)";
            }
        }
    }
}

// The home routines built on bank switches: the fade-in and fade-out around
// inline far calls, the far reads, the bank-select tail and the bank-6
// calls of the vertical-blank handler. Each is called from the stop loop,
// translated and interpreted; the two machines must end identical.
TEST_F(HomeBankFarCall, BankSwitchingHomeRoutinesMatchTheInterpreter) {
    struct Case {
        const char* name;
        u16 entry;
        std::function<void(gb_context*)> setup, check;
    };
    std::vector<u8> img = image();
    auto put = [&](u8 bank, u16 addr, u8 value) {
        img.at(addr < 0x4000 ? addr : bank * 0x4000u + (addr - 0x4000u)) = value;
    };
    put(6, 0x18A0, 0xC9);  // the palette fade (a home address, called with bank 6 mapped)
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
    put(0, 0x0561, 0xC9);  // the list spawner
    put(2, 0x4BCB, 0xC9);  // the player-state step after the object set-up
    const Case cases[] = {
        {"LCD on and fade-in", 0x1474, [](gb_context* c) { gb_write8(c, 0xC3EB, 1); },
         [](gb_context* c) {
             EXPECT_EQ(wram1(c, 0xC3EB), 0);
             EXPECT_TRUE(c->io[0x40] & 0x80);
             EXPECT_EQ(c->a, kCallerBank);
         }},
        {"LCD on and fade-in with level frames", 0x1481, [](gb_context*) {},
         [](gb_context* c) {
             EXPECT_EQ(wram1(c, 0xC3EB), 1);
             EXPECT_TRUE(c->io[0x40] & 0x80);
         }},
        {"fade-out and LCD off", 0x148E, [](gb_context*) {},
         [](gb_context* c) {
             EXPECT_FALSE(c->io[0x40] & 0x80);
             EXPECT_EQ(c->a, kCallerBank) << "the far call's A, kept by 0x0B98";
         }},
        {"far read through E", 0x0463,
         [](gb_context* c) {
             c->e = 9;
             c->hl = 0x4567;
         },
         [](gb_context* c) {
             EXPECT_EQ(c->e, 0xA7);
             EXPECT_EQ(c->hl, 0x4567);
             EXPECT_EQ(c->a, kCallerBank);
             EXPECT_EQ(c->flag_z, 1);
             EXPECT_EQ(c->flag_c, 1);
         }},
        {"far read of a bank-1 word", 0x371E, [](gb_context* c) { c->hl = 0x5000; },
         [](gb_context* c) {
             EXPECT_EQ(c->bc, 0x1234);
             EXPECT_EQ(c->hl, 0x5001);
             EXPECT_EQ(c->a, kCallerBank);
         }},
        {"far read through a bank-1 pointer plus D", 0x3359,
         [](gb_context* c) {
             c->bc = 0x5100;
             c->d = 0x20;
         },
         [](gb_context* c) {
             EXPECT_EQ(c->e, 0x6B);
             EXPECT_EQ(c->a, 0x6B);
             EXPECT_EQ(c->d, 0x53);
             EXPECT_EQ(c->bc, 0x5100);
             EXPECT_EQ(c->flag_z, 1);
             EXPECT_EQ(c->flag_n, 1);
             EXPECT_EQ(c->flag_c, 1);
         }},
        {"bank-8 byte fetch", 0x1958,
         [](gb_context* c) {
             c->hl = 0x4321;
             c->de = 0xC900;
         },
         [](gb_context* c) {
             EXPECT_EQ(wram1(c, 0xC900), 0x8E);
             EXPECT_EQ(c->hl, 0x4321);
             EXPECT_EQ(c->de, 0xC900);
             EXPECT_EQ(c->a, kCallerBank);
             EXPECT_EQ(c->flag_c, 1);
         }},
        {"object-slot set-up from 0x097B", 0x097B,
         [](gb_context* c) {
             for (u16 a = 0xFFCD; a <= 0xFFD0; a++) gb_write8(c, a, 0x99);
         },
         [](gb_context* c) {
             for (u16 a = 0xFFCD; a <= 0xFFD0; a++) EXPECT_EQ(hram(c, a), 0) << a;
             EXPECT_EQ(c->hl, 0xD5A5);
             EXPECT_EQ(c->de, 0x0001);
             EXPECT_EQ(c->a, kCallerBank);
         }},
        {"bank-select tail", 0x022A, [](gb_context* c) { c->a = 5; },
         [](gb_context* c) {
             EXPECT_EQ(hram(c, kCurrentBank), 5);
             EXPECT_EQ(c->rom_bank, 5);
             EXPECT_EQ(c->a, 5);
             EXPECT_EQ(c->flag_z, 1);
         }},
        {"bank-register tail (0x040E)", 0x040E, [](gb_context* c) { c->a = 7; },
         [](gb_context* c) {
             EXPECT_EQ(c->rom_bank, 7);
             EXPECT_EQ(hram(c, kCurrentBank), kCallerBank) << "the shadow is left alone";
             EXPECT_EQ(c->a, 7);
         }},
        {"bank 6 by the register alone (0x18E0)", 0x18E0, [](gb_context*) {},
         [](gb_context* c) {
             EXPECT_EQ(c->rom_bank, 6);
             EXPECT_EQ(hram(c, kCurrentBank), kCallerBank) << "the shadow is left alone";
         }},
        {"bank 6 by the register alone (0x18E9)", 0x18E9, [](gb_context*) {},
         [](gb_context* c) {
             EXPECT_EQ(c->rom_bank, 6);
             EXPECT_EQ(hram(c, kCurrentBank), kCallerBank);
         }},
    };
    // Which routines put the caller's bank back (the tail and the bank-6 calls
    // select a bank on purpose).
    const bool restores[] = {true, true, true, true, true, true, true, true, false, false, false, false};
    ASSERT_EQ(std::size(restores), std::size(cases));
    for (size_t k = 0; k < std::size(cases); k++) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.name);
        Machine t = machine(img, true), i = machine(img, false);
        ASSERT_TRUE(t && i);
        for (gb_context* ctx : {t.get(), i.get()}) {
            caller_state(ctx, c.entry);
            ctx->sp = kCallerSp - 2;
            gb_write8(ctx, kCallerSp - 2, kStop & 0xFF);
            gb_write8(ctx, kCallerSp - 1, kStop >> 8);
            c.setup(ctx);
            ASSERT_TRUE(run_to(ctx, kStop, 200000));
        }
        std::string d = difference(t.get(), i.get());
        EXPECT_TRUE(d.empty()) << d;
        EXPECT_EQ(t->sp, kCallerSp);
        if (restores[k]) {
            EXPECT_EQ(t->rom_bank, kCallerBank);
            EXPECT_EQ(hram(t.get(), kCurrentBank), kCallerBank);
        }
        c.check(t.get());
    }
}

// The restart services at their vectors, each called by an RST in the driver
// stand-in and stopped at the return address.
TEST_F(HomeBankFarCall, RestartServicesDoTheirWork) {
    struct Case {
        const char* name;
        u16 pc, stop;
        std::function<void(gb_context*)> setup, check;
        u64 cycles;  // 0: not checked
    };
    auto mem = [](gb_context* c, u16 a) { return gb_read8(c, a); };
    const Case cases[] = {
        {"RST 00 fill of 0x1000 bytes", 0x3809, 0x380A,
         [](gb_context* c) {
             gb_write8(c, 0xC835, 0xC5);
             c->hl = 0xC835;
             c->de = 0xC836;
             c->bc = 0x0FFF;
             c->a = 0x33;
         },
         [&](gb_context* c) {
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
         16 + 16 + 52ull * 0x0FFE + 48 + 16},
        {"RST 00 of one byte", 0x3809, 0x380A,
         [](gb_context* c) {
             gb_write8(c, 0xC900, 0x11);
             gb_write8(c, 0xC901, 0x22);
             c->hl = 0xC900;
             c->de = 0xCA00;
             c->bc = 1;
         },
         [&](gb_context* c) {
             EXPECT_EQ(mem(c, 0xCA00), 0x11);
             EXPECT_EQ(mem(c, 0xCA01), 0x00);
             EXPECT_EQ(c->hl, 0xC901);
             EXPECT_EQ(c->de, 0xCA01);
         },
         16 + 16 + 48 + 16},
        {"RST 18 carry into H", 0x380A, 0x380B,
         [](gb_context* c) {
             c->hl = 0x12F0;
             c->a = 0x20;
             c->bc = 0x1234;
         },
         [](gb_context* c) {
             EXPECT_EQ(c->hl, 0x1310);
             EXPECT_EQ(c->a, 0x13);
             EXPECT_EQ(c->flag_z, 0);
             EXPECT_EQ(c->flag_n, 1);
             EXPECT_EQ(c->bc, 0x1234);
         },
         0},
        {"RST 18 wrap to zero", 0x380A, 0x380B,
         [](gb_context* c) {
             c->hl = 0xFFF0;
             c->a = 0x10;
         },
         [](gb_context* c) {
             EXPECT_EQ(c->hl, 0x0000);
             EXPECT_EQ(c->a, 0);
             EXPECT_EQ(c->flag_z, 1);
         },
         0},
        {"RST 20", 0x380B, 0x380C,
         [](gb_context* c) {
             c->de = 0x00FF;
             c->a = 1;
             c->hl = 0xABCD;
         },
         [](gb_context* c) {
             EXPECT_EQ(c->de, 0x0100);
             EXPECT_EQ(c->a, 0x01);
             EXPECT_EQ(c->hl, 0xABCD);
         },
         0},
        {"RST 28 keeps A and flags", 0x380C, 0x380D,
         [](gb_context* c) {
             gb_write8(c, 0xC900, 0x99);
             c->hl = 0xC900;
             c->de = 0xCA00;
             c->bc = 5;
             c->a = 0x5A;
             c->flag_z = 1;
             c->flag_n = 0;
             c->flag_h = 1;
             c->flag_c = 0;
         },
         [&](gb_context* c) {
             EXPECT_EQ(mem(c, 0xCA00), 0x99);
             EXPECT_EQ(c->hl, 0xC901);
             EXPECT_EQ(c->de, 0xCA01);
             EXPECT_EQ(c->bc, 4);
             EXPECT_EQ(c->a, 0x5A);
             EXPECT_EQ(c->flag_z, 1);
             EXPECT_EQ(c->flag_n, 0);
             EXPECT_EQ(c->flag_h, 1);
             EXPECT_EQ(c->flag_c, 0);
         },
         0},
        {"RST 30 once", 0x380D, 0x380E,
         [](gb_context* c) {
             c->de = 0x1234;
             c->hl = 0x5678;
         },
         [](gb_context* c) {
             EXPECT_EQ(c->de, 0x5678);
             EXPECT_EQ(c->hl, 0x1234);
         },
         0},
        {"RST 30 twice", 0x380D, 0x380F,
         [](gb_context* c) {
             c->de = 0x1234;
             c->hl = 0x5678;
         },
         [](gb_context* c) {
             EXPECT_EQ(c->de, 0x1234);
             EXPECT_EQ(c->hl, 0x5678);
         },
         0},
    };
    for (bool translated : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(translated ? "translated, " : "interpreted, ") + c.name);
            Machine m = machine(image(), translated);
            ASSERT_TRUE(m);
            gb_context* ctx = m.get();
            caller_state(ctx, c.pc);
            c.setup(ctx);
            const u64 start = ctx->total_cycles;
            ASSERT_TRUE(run_to(ctx, c.stop, 100000));
            if (c.cycles) {
                EXPECT_EQ(ctx->total_cycles - start, c.cycles);
            }
            EXPECT_EQ(ctx->sp, kCallerSp);
            c.check(ctx);
        }
    }
}

// The far call's save area and stack live in work RAM: with another WRAM
// bank mapped at 0xD000 the save area lands in that bank. With an OAM DMA
// running, the accesses take the bus path (where the DMA decides what the
// CPU reads, so the call goes astray as on the console); translated and
// interpreted machines agree at every instruction either way.
TEST_F(HomeBankFarCall, SaveAreaFollowsTheMappedWorkRamBankAndTheDmaGate) {
    struct Case {
        u8 wram_bank;
        bool dma;
    };
    const Case cases[] = {{1, false}, {3, false}, {7, false}, {1, true}, {3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("WRAM bank " + std::to_string(c.wram_bank) + (c.dma ? ", OAM DMA running" : ""));
        Machine t = machine(image(), true), i = machine(image(), false);
        ASSERT_TRUE(t && i);
        for (gb_context* ctx : {t.get(), i.get()}) {
            caller_state(ctx, kInlineCall);
            ctx->sp = 0xC0F0;  // the boot's stack area, in bank 0
            gb_write8(ctx, 0xFF70, c.wram_bank);
            if (c.dma) gb_write8(ctx, 0xFF46, 0xC0);
        }
        bool saw_dma = false;
        u64 steps = 0;
        for (; steps < 80 && t->pc != kAfterInline; steps++) {
            saw_dma |= t->oam_dma_active != 0;
            step(t.get());
            step(i.get());
            std::string d = difference(t.get(), i.get());
            ASSERT_TRUE(d.empty()) << "step " << steps << ": " << d;
        }
        EXPECT_EQ(saw_dma, c.dma);
        if (c.dma) continue;
        ASSERT_EQ(t->pc, kAfterInline);
        const u8 parked[4] = {0x77, 0x0F, 0x0E, 0x0D};
        for (int k = 0; k < 4; k++) {
            EXPECT_EQ(t->wram[c.wram_bank * 0x1000 + 0xEED + k], parked[k]) << k;
            if (c.wram_bank != 1) {
                EXPECT_EQ(t->wram[0x1000 + 0xEED + k], 0) << "bank 1 untouched";
            }
        }
        EXPECT_EQ(t->a, kCallerBank);
        EXPECT_EQ(t->bc, 0xB1C1);
        EXPECT_EQ(t->sp, 0xC0F0);
    }
}

// The far-call paths one instruction at a time against the interpreter. At
// `inject` (the instruction right after a shadow write, or none) a vertical
// blank is requested on both machines; its handler rewrites the bank
// register from the shadow, so the new bank is already selected when the
// register write runs.
TEST_F(HomeBankFarCall, FarCallPathsMatchTheInterpreterWithAnInterruptBetweenTheTwoWrites) {
    struct Case {
        const char* name;
        u16 inject;     // pc at which the interrupt is requested, 0 = none
        u8 new_bank;    // the bank whose shadow was just written
    };
    const Case cases[] = {
        {"no interrupt", 0, 0},
        {"inline far call, after the shadow write", 0x1454, 5},
        {"fixed stub, after the shadow write", 0x1A12, 3},
        {"bank restore tail, after the shadow write", 0x19E4, kCallerBank},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Machine t = machine(image(), true), i = machine(image(), false);
        ASSERT_TRUE(t && i);
        for (gb_context* ctx : {t.get(), i.get()}) {
            caller_state(ctx, kInlineCall);
            ctx->io[0x80] = 0x01;  // IE: vertical blank only
            ctx->io[0x0F] = 0x00;
            ctx->ime = 1;
        }
        bool injected = false, handler_saw_old_register = false, new_bank_before_write = false;
        u64 steps = 0;
        for (; steps < 2000 && t->pc != kAfterStub; steps++) {
            if (c.inject && !injected && t->pc == c.inject) {
                EXPECT_EQ(hram(t.get(), kCurrentBank), c.new_bank);
                t->io[0x0F] |= 0x01;
                i->io[0x0F] |= 0x01;
                injected = true;
            }
            step(t.get());
            step(i.get());
            std::string d = difference(t.get(), i.get());
            ASSERT_TRUE(d.empty()) << "step " << steps << ": " << d;
            if (injected && t->pc == 0x0DBA) handler_saw_old_register = t->rom_bank != c.new_bank;
            if (injected && t->pc == c.inject && hram(t.get(), kVblankFlag) == 1) new_bank_before_write = t->rom_bank == c.new_bank;
        }
        ASSERT_EQ(t->pc, kAfterStub) << "after " << steps << " steps";
        if (c.inject) {
            EXPECT_TRUE(injected);
            EXPECT_EQ(hram(t.get(), kVblankFlag), 1) << "the handler ran";
            EXPECT_TRUE(handler_saw_old_register);
            EXPECT_TRUE(new_bank_before_write) << "the handler selected the shadow's bank";
        }
        // Whatever the interrupt, the callers get the same results.
        EXPECT_EQ(t->a, 0x10);
        EXPECT_EQ(t->b, kCallerBank);
        EXPECT_EQ(t->de, 0xDE01);
        EXPECT_EQ(wram1(t.get(), kSeenInlineA), 0x77);
        EXPECT_EQ(wram1(t.get(), kSeenStubA), 3);
        EXPECT_EQ(t->rom_bank, kCallerBank);
        EXPECT_EQ(hram(t.get(), kCurrentBank), kCallerBank);
        EXPECT_EQ(t->sp, kCallerSp);
    }
}

}  // namespace
