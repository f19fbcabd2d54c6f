// The home bank's arithmetic services, screen clears and banked word read on
// the synthetic cartridge: every row of an input table run translated in
// lockstep with the interpreter (registers, flags, cycles and memory at
// every instruction boundary) and through the routine harness (the whole
// machine at the return), its results checked against the arithmetic; the
// clears against the memory they touch; the banked read with a vertical
// blank at every point of its bank switches; and divisor 0, which never
// ends, step for step as the interpreter runs it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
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
using translated_harness::difference;
using translated_harness::step;

namespace {

constexpr u16 kLoop = 0x780F, kSp = 0xDFF0;  // a stand-in loop (bank 0x34) the routines return to

struct Regs {
    u8 a;
    u16 bc, de, hl;
    bool z, n, h, c;
};

void set_regs(gb_context* ctx, const Regs& r) {
    ctx->a = r.a;
    ctx->bc = r.bc;
    ctx->de = r.de;
    ctx->hl = r.hl;
    ctx->flag_z = r.z;
    ctx->flag_n = r.n;
    ctx->flag_h = r.h;
    ctx->flag_c = r.c;
}

// Calls `entry` on a translated and an all-interpreted machine (return to
// kLoop), steps both one instruction at a time and compares them after
// every step. `before` runs on both before each step (k = steps so far).
// The first difference, "" when none; `returned` says whether the routine
// came back within max_steps.
struct LockstepRun {
    std::string difference;
    bool returned = false;
    uint64_t steps = 0, native = 0;
    test_image::context_ptr t, i;
};
LockstepRun lockstep_call(u16 entry, const std::function<void(gb_context*)>& setup, uint64_t max_steps,
                          const std::string& span, const std::function<void(uint64_t, gb_context*)>& before = {}) {
    LockstepRun run;
    run.t = machine(image(), true);
    run.i = machine(image(), false);
    if (!run.t || !run.i) {
        run.difference = "no machine";
        return run;
    }
    for (gb_context* ctx : {run.t.get(), run.i.get()}) {
        ctx->ime = 0;
        ctx->io[0x0F] = 0;
        setup(ctx);
        ctx->sp = kSp;
        kit::bus_write(ctx, kSp - 1, kLoop >> 8);
        kit::bus_write(ctx, kSp - 2, kLoop & 0xFF);
        ctx->sp = kSp - 2;
        ctx->pc = entry;
    }
    const kit::CountMark from = kit::mark(run.t.get());
    for (; run.steps < max_steps && !(run.t->pc == kLoop && run.t->sp == kSp); ++run.steps) {
        if (before) {
            before(run.steps, run.t.get());
            before(run.steps, run.i.get());
        }
        step(run.t.get());
        step(run.i.get());
        const std::string d = difference(run.t.get(), run.i.get());
        if (!d.empty()) {
            run.difference = "step " + std::to_string(run.steps) + ": " + d;
            return run;
        }
    }
    run.returned = run.t->pc == kLoop && run.t->sp == kSp;
    run.native = kit::since(from, run.t.get()).native_in(span);
    return run;
}

// The name of the routine that holds a home-bank address.
std::string span_of(u16 addr) {
    const int k = kit::span_at(0, addr);
    return k >= 0 ? gbrt_span_name(static_cast<u32>(k)) : "(none)";
}

class HomeBankArithmetic : public kit::TranslatedTest {
protected:
    HomeBankArithmetic() : TranslatedTest(built(), {"divide_hl_by_c"}) {}
};

// One row: a routine, its inputs, and what it must give back.
struct Row {
    const char* name;
    u16 entry;
    Regs in;
    std::function<void(const gb_context*)> check;
    std::vector<std::string> spans;
};

void run_rows(const std::vector<Row>& rows) {
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        kit::RoutineCall call;
        call.entry = r.entry;
        call.spans = r.spans;
        call.setup = [&r](gb_context* ctx) {
            set_regs(ctx, r.in);
            ctx->io[0x70] = 1;
            for (u16 a = 0xC300; a < 0xC310; ++a) kit::bus_write(ctx, a, 0xEE);
        };
        const kit::RoutineRun run = kit::run_checked(built(), call);
        EXPECT_EQ(run.counted.interpreted, 0u);
        r.check(run.translated.get());
        const LockstepRun ls = lockstep_call(r.entry, call.setup, 200000, span_of(r.entry));
        EXPECT_EQ(ls.difference, "");
        EXPECT_TRUE(ls.returned);
        EXPECT_GT(ls.native, 0u);
    }
}

// The shifts by four, the 16-bit division (with its 44-cycle pass), the
// multiplication, the 8-bit divisions and the decimal split over a table of
// inputs, the edge rows among them.
TEST_F(HomeBankArithmetic, ResultsOverAnInputTable) {
    std::vector<Row> rows;
    auto shift_de = [&](u16 de, u16 want, bool carry) {
        rows.push_back({"0x14B3", 0x14B3, {0x77, 0xB1C1, de, 0x4151, true, true, true, !carry},
                        [=](const gb_context* c) {
                            EXPECT_EQ(c->de, want);
                            EXPECT_EQ(c->a, want & 0xFF);
                            EXPECT_EQ(c->bc, 0xB1C1);
                            EXPECT_EQ(c->hl, 0x4151);
                            EXPECT_EQ(c->flag_c, carry);
                            EXPECT_EQ(c->flag_z, 0);
                            EXPECT_EQ(c->flag_n, 0);
                            EXPECT_EQ(c->flag_h, 0);
                        },
                        {}});
    };
    shift_de(0x1234, 0x0123, false);
    shift_de(0x0018, 0x0001, true);
    shift_de(0xFFFF, 0x0FFF, true);
    shift_de(0x0000, 0x0000, false);
    for (u16 hl : {0xFFFF, 0x1234, 0x0008, 0x0000}) {
        rows.push_back({"0x14C2", 0x14C2, {0x00, 0x0102, 0x0304, hl, false, true, true, true},
                        [=](const gb_context* c) {
                            EXPECT_EQ(c->hl, hl >> 4);
                            EXPECT_EQ(c->a, (hl >> 4) & 0xFF);
                            EXPECT_EQ(c->bc, 0x0102);
                            EXPECT_EQ(c->de, 0x0304);
                            EXPECT_EQ(c->flag_c, (hl >> 3) & 1);
                        },
                        {}});
    }
    struct Div16 {
        u16 hl;
        u8 c;
    };
    for (const Div16& d : {Div16{1000, 10}, Div16{300, 1}, Div16{5, 7}, Div16{0, 3}, Div16{0xFFFF, 255}, Div16{255, 255}}) {
        rows.push_back({"0x14E7", 0x14E7, {0x5A, static_cast<u16>(0x3300 | d.c), 0xD00E, d.hl, true, false, true, false},
                        [=](const gb_context* c) {
                            const unsigned q = d.hl / d.c, r = d.hl % d.c;
                            EXPECT_EQ(c->b, q & 0xFF) << "quotient modulo 256";
                            EXPECT_EQ(c->a, r);
                            EXPECT_EQ(c->c, d.c);
                            EXPECT_EQ(c->de, 0xD00E);
                            EXPECT_EQ(c->hl, static_cast<u16>(r - d.c));
                        },
                        {}});
    }
    struct Mul {
        u16 hl;
        u8 c;
    };
    for (const Mul& m : {Mul{0x1234, 0x10}, Mul{0x1234, 0}, Mul{0xFFFF, 255}, Mul{7, 1}}) {
        rows.push_back({"0x14F6", 0x14F6, {0x99, static_cast<u16>(0x4400 | m.c), 0xBEEF, m.hl, false, true, false, true},
                        [=](const gb_context* c) {
                            EXPECT_EQ(c->hl, static_cast<u16>(m.hl * m.c));
                            EXPECT_EQ(c->a, m.c);
                            EXPECT_EQ(c->bc, 0x4400);
                            EXPECT_EQ(c->de, 0xBEEF);
                            EXPECT_EQ(c->flag_z, 1);
                            if (m.c == 0) { EXPECT_EQ(c->flag_c, 0); }
                        },
                        {}});
    }
    struct Div8 {
        u8 a, c;
    };
    for (const Div8& d : {Div8{255, 1}, Div8{7, 8}, Div8{0, 9}, Div8{200, 7}, Div8{255, 255}}) {
        rows.push_back({"0x1516", 0x1516, {d.a, static_cast<u16>(0x0100 | d.c), 0x1357, 0x2468, true, true, true, false},
                        [=](const gb_context* c) {
                            EXPECT_EQ(c->b, d.a / d.c);
                            EXPECT_EQ(c->a, d.a % d.c);
                            EXPECT_EQ(c->c, d.c);
                            EXPECT_EQ(c->de, 0x1357);
                            EXPECT_EQ(c->hl, 0x2468);
                            EXPECT_EQ(c->flag_c, 1);
                            EXPECT_EQ(c->flag_z, d.a % d.c == 0);
                        },
                        {}});
        rows.push_back({"0x0BFB", 0x0BFB, {d.a, static_cast<u16>(0x2200 | d.c), 0x1357, 0x2468, false, true, true, false},
                        [=](const gb_context* c) {
                            EXPECT_EQ(c->e, d.a / d.c);
                            EXPECT_EQ(c->a, d.a % d.c);
                            EXPECT_EQ(c->bc, 0x2200 | d.c);
                            EXPECT_EQ(c->d, 0x13);
                            EXPECT_EQ(c->hl, 0x2468);
                            EXPECT_EQ(c->flag_c, 1);
                            EXPECT_EQ(c->flag_z, d.a % d.c == 0);
                        },
                        {}});
        rows.push_back({"0x0C03", 0x0C03, {d.a, static_cast<u16>(0x2200 | d.c), 0x1357, 0x2468, false, false, false, false},
                        [=](const gb_context* c) {
                            EXPECT_EQ(c->a, d.a % d.c);
                            EXPECT_EQ(c->de, 0x1357);
                            EXPECT_EQ(c->flag_c, 1);
                        },
                        {}});
    }
    for (u8 v : {255, 100, 0, 9, 42}) {
        rows.push_back({"0x1506", 0x1506, {v, 0x0000, 0x7788, 0xC300, false, false, false, false},
                        [=](const gb_context* c) {
                            EXPECT_EQ(kit::ram(c, 0xC300), v / 100);
                            EXPECT_EQ(kit::ram(c, 0xC301), v / 10 % 10);
                            EXPECT_EQ(kit::ram(c, 0xC302), v % 10);
                            EXPECT_EQ(kit::ram(c, 0xC303), 0xEE);
                            EXPECT_EQ(c->hl, 0xC303);
                            EXPECT_EQ(c->a, v % 10);
                            EXPECT_EQ(c->b, v / 10 % 10);
                            EXPECT_EQ(c->c, 10);
                            EXPECT_EQ(c->de, 0x7788);
                        },
                        {"decimal_split", "divide_a_by_c"}});
    }
    run_rows(rows);
}

// The division's pass is 44 cycles and the 8-bit division's 20: a call
// takes a fixed part plus one pass per unit of the quotient and one more.
TEST_F(HomeBankArithmetic, DivisionPassesTakeTheirCycles) {
    struct Case {
        u16 entry;
        u16 hl;
        u8 a, c;
        unsigned passes, pass_cycles, fixed;
    };
    // 0x14E7: LD B (8), the passes (the last JR falls through: 4 less), LD
    // A,L, ADD A,C, RET (24). 0x1516 the same with 8 and 24.
    const Case cases[] = {{0x14E7, 1000, 0, 10, 101, 44, 8 - 4 + 24}, {0x14E7, 300, 0, 1, 301, 44, 8 - 4 + 24},
                          {0x14E7, 5, 0, 7, 1, 44, 8 - 4 + 24},       {0x1516, 0, 255, 1, 256, 20, 8 - 4 + 20},
                          {0x1516, 0, 7, 8, 1, 20, 8 - 4 + 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.passes);
        kit::RoutineCall call;
        call.entry = c.entry;
        call.setup = [&c](gb_context* ctx) {
            ctx->hl = c.hl;
            ctx->a = c.a;
            ctx->c = c.c;
        };
        const kit::RoutineRun run = kit::run_checked(built(), call);
        EXPECT_EQ(run.cycles, c.passes * c.pass_cycles + c.fixed);
        if (c.entry == 0x14E7 && c.hl == 300) { EXPECT_EQ(run.translated->b, 44) << "300 modulo 256"; }
    }
}

// Divisor 0 is never a borrow: the divisions go round for good, and the
// translated machine goes round exactly as the interpreter does.
TEST_F(HomeBankArithmetic, DivisorZeroFollowsTheGuestBytes) {
    for (u16 entry : {0x14E7, 0x1516, 0x0BFB, 0x0C03}) {
        SCOPED_TRACE(entry);
        const LockstepRun run = lockstep_call(
            entry,
            [](gb_context* ctx) {
                ctx->a = 0x35;
                ctx->bc = 0x0700;
                ctx->hl = 0x0123;
                ctx->de = 0x4455;
            },
            3000, span_of(entry));
        EXPECT_EQ(run.difference, "");
        EXPECT_FALSE(run.returned);
        EXPECT_GE(run.t->pc, entry);
        EXPECT_LT(run.t->pc, entry + 0x10);
        EXPECT_GT(run.native, 2900u);
    }
}

// The clears and the byte-doubling copy: exactly the bytes they are for,
// the carry kept by the map fills, nothing either side.
TEST_F(HomeBankArithmetic, ClearsFillsAndTheDoublingCopy) {
    struct Case {
        const char* name;
        u16 entry;
        Regs in;
        std::function<void(const gb_context*)> check;
    };
    const Case cases[] = {
        {"0x0BCF: 160 zero bytes of shadow_oam", 0x0BCF, {0x55, 0x1234, 0x5678, 0x9ABC, false, false, false, true},
         [](const gb_context* c) {
             for (u16 a = 0xC000; a < 0xC0A0; ++a) EXPECT_EQ(c->wram[a - 0xC000], 0) << std::hex << a;
             EXPECT_EQ(c->wram[0xA0], 0x6B) << "0xC0A0";
             EXPECT_EQ(c->a, 0);
             EXPECT_EQ(c->b, 0);
             EXPECT_EQ(c->hl, 0xC0A0);
             EXPECT_EQ(c->flag_z, 1);
         }},
        {"0x0BDC: tile 0xC5 over 0x9800-0x9BFF", 0x0BDC, {0xC5, 0x1234, 0x5678, 0x0000, false, true, false, true},
         [](const gb_context* c) {
             for (u16 a = 0x9800; a < 0x9C00; ++a) EXPECT_EQ(c->vram[a - 0x8000], 0xC5) << std::hex << a;
             EXPECT_EQ(c->vram[0x1C00], 0x6B) << "0x9C00";
             EXPECT_EQ(c->vram[0x17FF], 0x6B) << "0x97FF";
             EXPECT_EQ(c->hl, 0x9C00);
             EXPECT_EQ(c->flag_c, 1);
             EXPECT_EQ(c->flag_z, 0);
             EXPECT_EQ(c->flag_h, 1);
         }},
        {"0x0BDA: tile 0, the carry kept", 0x0BDA, {0xC5, 0x1234, 0x5678, 0x0000, true, true, false, true},
         [](const gb_context* c) {
             for (u16 a = 0x9800; a < 0x9C00; ++a) EXPECT_EQ(c->vram[a - 0x8000], 0) << std::hex << a;
             EXPECT_EQ(c->a, 0);
             EXPECT_EQ(c->flag_c, 1);
         }},
        {"0x0BE5: tile 0 over 0x9C00-0x9FFF, the carry kept", 0x0BE5, {0xC5, 0, 0, 0, true, true, true, false},
         [](const gb_context* c) {
             for (u16 a = 0x9C00; a < 0xA000; ++a) EXPECT_EQ(c->vram[a - 0x8000], 0) << std::hex << a;
             EXPECT_EQ(c->vram[0x1BFF], 0x6B) << "0x9BFF";
             EXPECT_EQ(c->hl, 0xA000);
             EXPECT_EQ(c->flag_c, 0);
         }},
        {"0x0BF0: 0x12 0x34 doubled", 0x0BF0, {0x00, 0x0002, 0xC320, 0xC310, false, false, false, false},
         [](const gb_context* c) {
             EXPECT_EQ(c->wram[0x320], 0x12);
             EXPECT_EQ(c->wram[0x321], 0x12);
             EXPECT_EQ(c->wram[0x322], 0x34);
             EXPECT_EQ(c->wram[0x323], 0x34);
             EXPECT_EQ(c->wram[0x324], 0x6B);
             EXPECT_EQ(c->hl, 0xC312);
             EXPECT_EQ(c->de, 0xC324);
             EXPECT_EQ(c->bc, 0);
             EXPECT_EQ(c->a, 0);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        kit::RoutineCall call;
        call.entry = k.entry;
        call.setup = [&k](gb_context* ctx) {
            kit::bus_write(ctx, 0xFF40, 0x00);  // LCD off: every VRAM write lands
            for (u16 a = 0xC000; a < 0xC0A1; ++a) ctx->wram[a - 0xC000] = 0x6B;
            for (size_t a = 0; a < 0x2000; ++a) ctx->vram[a] = 0x6B;
            for (u16 a = 0xC310; a < 0xC330; ++a) ctx->wram[a - 0xC000] = 0x6B;
            ctx->wram[0x310] = 0x12;
            ctx->wram[0x311] = 0x34;
            set_regs(ctx, k.in);
        };
        const kit::RoutineRun run = kit::run_checked(built(), call);
        EXPECT_EQ(run.counted.interpreted, 0u);
        k.check(run.translated.get());
    }
}

// The banked word read, in lockstep, with a vertical blank raised before
// each of its fifteen instructions in turn (the handler writes the bank
// register from current_rom_bank before it returns): DE is the word read in
// bank A, HL one on, B and C and the entry flags kept, and afterwards the
// bank current on entry is mapped again and current_rom_bank names it.
TEST_F(HomeBankArithmetic, BankedWordReadLeavesTheCurrentBankMapped) {
    const kit::BuiltImage img = builder()
                                    .patch_at(3, 0x4000, {0x34, 0x12, 0x99}, "word in bank 3")
                                    .patch_at(0x21, 0x7FFE, {0xCD, 0xAB}, "word in bank 0x21")
                                    .build();
    ASSERT_TRUE(img.ok()) << img.report();
    struct Case {
        const char* name;
        u8 bank, entry_bank;
        u16 hl, want;
    };
    const Case cases[] = {
        {"03:4000 from bank 6", 3, 6, 0x4000, 0x1234},
        {"21:7FFE from bank 3", 0x21, 3, 0x7FFE, 0xABCD},
        {"home bank 0x0BCF from bank 5, bank 3 mapped on the way", 3, 5, 0x0BCF, 0x0021},
    };
    for (const Case& c : cases) {
        for (int interrupt_at = -1; interrupt_at < 15; ++interrupt_at) {
            SCOPED_TRACE(std::string(c.name) + ", vertical blank before instruction " + std::to_string(interrupt_at));
            auto t = machine(img.bytes, true), i = machine(img.bytes, false);
            ASSERT_TRUE(t && i);
            for (gb_context* ctx : {t.get(), i.get()}) {
                kit::map_rom_bank(ctx, c.entry_bank);
                ctx->a = c.bank;
                ctx->bc = 0x1B2C;
                ctx->hl = c.hl;
                ctx->flag_z = 1, ctx->flag_n = 0, ctx->flag_h = 1, ctx->flag_c = 0;
                ctx->hram[0] = 0xC9;  // the sprite DMA routine the game mode calls: a lone RET
                kit::set_ram(ctx, guest::vblank_flag, 0);  // vblank_flag
                kit::bus_write(ctx, guest::game_mode, 0);     // game mode 0
                kit::bus_write(ctx, 0xFF40, 0x00);
                kit::set_ram(ctx, guest::lcdc_shadow, 0x00);
                ctx->io[0x0F] = 0;
                ctx->io[0x80] = 0x01;
                ctx->ime = 1;
                ctx->sp = kSp;
                kit::bus_write(ctx, kSp - 1, kLoop >> 8);
                kit::bus_write(ctx, kSp - 2, kLoop & 0xFF);
                ctx->sp = kSp - 2;
                ctx->pc = 0x14D1;
            }
            const kit::CountMark from = kit::mark(t.get());
            int routine_steps = 0;
            for (int k = 0; k < 5000 && !(t->pc == kLoop && t->sp == kSp); ++k) {
                if (t->pc >= 0x14D1 && t->pc <= 0x14E6) {
                    if (routine_steps == interrupt_at) {
                        t->io[0x0F] |= 1;
                        i->io[0x0F] |= 1;
                    }
                    ++routine_steps;
                }
                step(t.get());
                step(i.get());
                const std::string d = difference(t.get(), i.get());
                ASSERT_EQ(d, "") << "step " << k;
            }
            ASSERT_EQ(t->pc, kLoop);
            EXPECT_EQ(kit::ram(t.get(), guest::vblank_flag), interrupt_at < 0 ? 0 : 1) << "the handler ran";
            EXPECT_EQ(routine_steps, interrupt_at < 0 ? 15 : 16) << "fifteen instructions and the interrupt's entry";
            EXPECT_EQ(t->de, c.want);
            EXPECT_EQ(t->hl, c.hl + 1);
            EXPECT_EQ(t->bc, 0x1B2C);
            EXPECT_EQ(t->a, c.entry_bank);
            EXPECT_EQ(t->flag_z, 1);
            EXPECT_EQ(t->flag_h, 1);
            EXPECT_EQ(t->flag_c, 0);
            EXPECT_EQ(kit::ram(t.get(), guest::current_rom_bank), c.entry_bank);
            EXPECT_EQ(gb_resolve_rom_bank(t.get(), 0x4000), c.entry_bank);
            EXPECT_EQ(kit::since(from, t.get()).native_in("banked_word_read"), 15u);
        }
    }
}

}  // namespace
