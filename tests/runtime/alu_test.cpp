// Arithmetic and flag helpers: results and flags per operation, as tables of
// cases with the values an SM83 gives, including the decimal adjust.
#include <gtest/gtest.h>

#include <cstring>

#include "alu.h"

namespace {

// Checks the arithmetic helpers by loading registers and flag bytes into a bare context, calling
// one helper and comparing the result and all four flags with a table row. Most tests go through
// the same steps: build a zeroed Cpu, preset the flags, set the inputs, run the helper, then call
// expect_flags. The preset has to come before the inputs because it overwrites the carry as well.
// Decimal adjust is also checked over every pair of two-digit operands, by chaining it after the
// add and subtract helpers.
constexpr int kKeep = -1; // the flag must keep its value from before

// Expected flag values: 0, 1 or kKeep. The fields are int rather than u8 so that they can hold the
// -1 of kKeep.
struct Flags {
    int z, n, h, c;
};

// A context that lives only in memory; the helpers touch nothing but the
// registers and the flag bytes.
struct Cpu {
    gb_context ctx;
    // Zeroing the whole context gives every field a known value, so a test needs to set only the
    // inputs it cares about.
    Cpu() { std::memset(&ctx, 0, sizeof ctx); }
    // Presets every flag to `value`, so that a flag that should be left alone
    // shows the preset afterwards.
    void preset(u8 value) { ctx.flag_z = ctx.flag_n = ctx.flag_h = ctx.flag_c = value; }
};

// `preset` must be the value the flags held before the helper ran, because kKeep is resolved to
// it. Callers that compare kept flags run with presets 0 and 1: a helper that wrongly stored a
// constant would match one of them by chance, but not both.
void expect_flags(const gb_context& ctx, Flags want, u8 preset, const std::string& label) {
    auto check = [&](const char* name, int expected, u8 actual) {
        const int e = expected == kKeep ? preset : expected;
        EXPECT_EQ(e, actual) << label << ": flag " << name;
    };
    check("Z", want.z, ctx.flag_z);
    check("N", want.n, ctx.flag_n);
    check("H", want.h, ctx.flag_h);
    check("C", want.c, ctx.flag_c);
}

// --- operations on A with an operand --------------------------------------

enum class Op { add, adc, sub, sbc, and_, or_, xor_, cp };

// One row: the inputs A, operand and carry, then the expected A and flags. The trailing
// underscores in and_, or_ and xor_ are needed because and, or and xor are reserved words in C++.
struct AccCase {
    Op op;
    u8 a, value, carry_in;
    u8 result;
    Flags flags;
};

// These helpers leave their result in ctx->a, so there is nothing to return and the caller reads A
// afterwards.
void run_acc(gb_context* ctx, Op op, u8 value) {
    switch (op) {
    case Op::add: gb_add8(ctx, value); break;
    case Op::adc: gb_adc8(ctx, value); break;
    case Op::sub: gb_sub8(ctx, value); break;
    case Op::sbc: gb_sbc8(ctx, value); break;
    case Op::and_: gb_and8(ctx, value); break;
    case Op::or_: gb_or8(ctx, value); break;
    case Op::xor_: gb_xor8(ctx, value); break;
    case Op::cp: gb_cp8(ctx, value); break;
    }
}

TEST(Alu, AccumulatorOperationsGiveResultAndAllFourFlags) {
    // The rows sit on the edges of nibble and byte. In 0x7F + 0x80 + 1 the carry alone pushes both
    // halves over, giving 0x00 with H and C set. In 0x00 - 0xFF - 1 the result is 0x00 with a
    // borrow; adding the carry to the operand in 8 bits first would wrap 0xFF to 0 and lose that
    // borrow. For cp 0x10 with 0x20 the low nibbles are equal, so C is set but H is not.
    const AccCase cases[] = {
        {Op::add, 0xFF, 0x01, 0, 0x00, {1, 0, 1, 1}},
        {Op::add, 0x0F, 0x01, 0, 0x10, {0, 0, 1, 0}},
        {Op::add, 0x80, 0x80, 0, 0x00, {1, 0, 0, 1}},
        {Op::add, 0x12, 0x34, 1, 0x46, {0, 0, 0, 0}}, // carry in is ignored
        {Op::adc, 0x0F, 0x00, 1, 0x10, {0, 0, 1, 0}},
        {Op::adc, 0xFF, 0x00, 1, 0x00, {1, 0, 1, 1}},
        {Op::adc, 0x7F, 0x80, 1, 0x00, {1, 0, 1, 1}},
        {Op::adc, 0x01, 0x01, 0, 0x02, {0, 0, 0, 0}},
        {Op::sub, 0x10, 0x01, 0, 0x0F, {0, 1, 1, 0}},
        {Op::sub, 0x01, 0x02, 0, 0xFF, {0, 1, 1, 1}},
        {Op::sub, 0x42, 0x42, 1, 0x00, {1, 1, 0, 0}},
        {Op::sbc, 0x00, 0xFF, 1, 0x00, {1, 1, 1, 1}},
        {Op::sbc, 0x10, 0x0F, 1, 0x00, {1, 1, 1, 0}},
        {Op::sbc, 0x10, 0x10, 1, 0xFF, {0, 1, 1, 1}},
        {Op::sbc, 0x35, 0x11, 0, 0x24, {0, 1, 0, 0}},
        {Op::and_, 0xF0, 0x0F, 1, 0x00, {1, 0, 1, 0}},
        {Op::and_, 0xFC, 0x3F, 0, 0x3C, {0, 0, 1, 0}},
        {Op::or_, 0x00, 0x00, 1, 0x00, {1, 0, 0, 0}},
        {Op::or_, 0x50, 0x05, 1, 0x55, {0, 0, 0, 0}},
        {Op::xor_, 0xAA, 0xAA, 1, 0x00, {1, 0, 0, 0}},
        {Op::xor_, 0xAA, 0xFF, 0, 0x55, {0, 0, 0, 0}},
        {Op::cp, 0x10, 0x01, 0, 0x10, {0, 1, 1, 0}}, // A unchanged
        {Op::cp, 0x10, 0x10, 0, 0x10, {1, 1, 0, 0}},
        {Op::cp, 0x10, 0x20, 1, 0x10, {0, 1, 0, 1}},
    };
    for (const AccCase& k : cases) {
        for (u8 preset : {0, 1}) {
            Cpu cpu;
            cpu.preset(preset);
            cpu.ctx.a = k.a;
            // Must follow preset, which would otherwise replace the row's carry.
            cpu.ctx.flag_c = k.carry_in;
            run_acc(&cpu.ctx, k.op, k.value);
            const std::string label = "op " + std::to_string(static_cast<int>(k.op)) + " A=" +
                                      std::to_string(k.a) + " v=" + std::to_string(k.value) +
                                      " c=" + std::to_string(k.carry_in);
            EXPECT_EQ(k.result, cpu.ctx.a) << label;
            expect_flags(cpu.ctx, k.flags, preset, label);
        }
    }
}

// The flag bytes are tested for zero or non-zero, not used as numbers. With carry byte 0x80, 0x10
// + 0x01 must give 0x12; adding the raw byte would give 0x91.
TEST(Alu, AnyNonZeroCarryByteCountsAsOneForAdcAndSbc) {
    Cpu cpu;
    cpu.ctx.a = 0x10;
    cpu.ctx.flag_c = 0x80;
    gb_adc8(&cpu.ctx, 0x01);
    EXPECT_EQ(0x12, cpu.ctx.a);
    // A and the carry are loaded again because the addition above changed both.
    cpu.ctx.a = 0x10;
    cpu.ctx.flag_c = 0x02;
    gb_sbc8(&cpu.ctx, 0x01);
    EXPECT_EQ(0x0E, cpu.ctx.a);
}

// --- value operations: INC, DEC, CB rotates and shifts, SWAP ------------

enum class Unary { inc, dec, rlc, rrc, rl, rr, sla, sra, swap, srl };

// One row for an operation on a value passed in and returned. INC and DEC rows use kKeep for C,
// since those two leave the carry as it was.
struct UnaryCase {
    Unary op;
    u8 value, carry_in;
    u8 result;
    Flags flags;
};

u8 run_unary(gb_context* ctx, Unary op, u8 value) {
    switch (op) {
    case Unary::inc: return gb_inc8(ctx, value);
    case Unary::dec: return gb_dec8(ctx, value);
    case Unary::rlc: return gb_rlc(ctx, value);
    case Unary::rrc: return gb_rrc(ctx, value);
    case Unary::rl: return gb_rl(ctx, value);
    case Unary::rr: return gb_rr(ctx, value);
    case Unary::sla: return gb_sla(ctx, value);
    case Unary::sra: return gb_sra(ctx, value);
    case Unary::swap: return gb_swap(ctx, value);
    case Unary::srl: return gb_srl(ctx, value);
    }
    // Reached only by a value outside the enumerators, as each case above returns.
    return 0;
}

TEST(Alu, ValueOperationsReturnResultAndLeaveARegisterAlone) {
    // Pairs of rows separate operations that are easily confused. 0x81 becomes 0xC0 under sra,
    // which copies bit 7, but 0x40 under srl, which shifts in a zero. 0x80 with carry 1 becomes
    // 0x01 under rl, which shifts the carry in, but 0x00 under sla, which ignores it.
    const UnaryCase cases[] = {
        {Unary::inc, 0xFF, 0, 0x00, {1, 0, 1, kKeep}},
        {Unary::inc, 0x0F, 1, 0x10, {0, 0, 1, kKeep}},
        {Unary::inc, 0x41, 0, 0x42, {0, 0, 0, kKeep}},
        {Unary::dec, 0x01, 0, 0x00, {1, 1, 0, kKeep}},
        {Unary::dec, 0x00, 1, 0xFF, {0, 1, 1, kKeep}},
        {Unary::dec, 0x10, 0, 0x0F, {0, 1, 1, kKeep}},
        {Unary::rlc, 0x85, 0, 0x0B, {0, 0, 0, 1}},
        {Unary::rlc, 0x00, 1, 0x00, {1, 0, 0, 0}},
        {Unary::rrc, 0x01, 0, 0x80, {0, 0, 0, 1}},
        {Unary::rrc, 0x00, 1, 0x00, {1, 0, 0, 0}},
        {Unary::rl, 0x80, 0, 0x00, {1, 0, 0, 1}},
        {Unary::rl, 0x80, 1, 0x01, {0, 0, 0, 1}},
        {Unary::rl, 0x11, 0, 0x22, {0, 0, 0, 0}},
        {Unary::rr, 0x01, 0, 0x00, {1, 0, 0, 1}},
        {Unary::rr, 0x01, 1, 0x80, {0, 0, 0, 1}},
        {Unary::rr, 0x8A, 0, 0x45, {0, 0, 0, 0}},
        {Unary::sla, 0x80, 1, 0x00, {1, 0, 0, 1}},
        {Unary::sla, 0x41, 1, 0x82, {0, 0, 0, 0}},
        {Unary::sra, 0x81, 0, 0xC0, {0, 0, 0, 1}},
        {Unary::sra, 0x01, 0, 0x00, {1, 0, 0, 1}},
        {Unary::sra, 0x8A, 1, 0xC5, {0, 0, 0, 0}},
        {Unary::swap, 0xF0, 1, 0x0F, {0, 0, 0, 0}},
        {Unary::swap, 0x00, 1, 0x00, {1, 0, 0, 0}},
        {Unary::swap, 0x12, 0, 0x21, {0, 0, 0, 0}},
        {Unary::srl, 0x01, 0, 0x00, {1, 0, 0, 1}},
        {Unary::srl, 0x81, 0, 0x40, {0, 0, 0, 1}},
        {Unary::srl, 0xFE, 1, 0x7F, {0, 0, 0, 0}},
    };
    for (const UnaryCase& k : cases) {
        for (u8 preset : {0, 1}) {
            Cpu cpu;
            cpu.preset(preset);
            cpu.ctx.flag_c = k.carry_in;
            // An arbitrary marker: the helper must return its result and leave this value in A.
            cpu.ctx.a = 0x5A;
            const u8 result = run_unary(&cpu.ctx, k.op, k.value);
            const std::string label = "op " + std::to_string(static_cast<int>(k.op)) + " v=" +
                                      std::to_string(k.value) + " c=" + std::to_string(k.carry_in);
            EXPECT_EQ(k.result, result) << label;
            EXPECT_EQ(0x5A, cpu.ctx.a) << label;
            // A kept carry shows the carry that went in, not the preset.
            Flags want = k.flags;
            // The carry was overwritten after preset, so expect_flags would resolve kKeep to the
            // wrong value; it is replaced here by the row's own carry.
            if (want.c == kKeep) want.c = k.carry_in;
            expect_flags(cpu.ctx, want, preset, label);
        }
    }
}

// --- accumulator rotates: always clear Z --------------------------------

enum class Rot { rlca, rrca, rla, rra };

// Here Z must end at 0 whatever the result. rla of 0x80 with carry 0 gives 0x00 with Z clear,
// while the same input to gb_rl in the table above sets Z.
TEST(Alu, AccumulatorRotatesClearZeroEvenForAZeroResult) {
    struct Case {
        Rot op;
        u8 a, carry_in, result, carry_out;
    } cases[] = {
        {Rot::rlca, 0x80, 0, 0x01, 1}, {Rot::rlca, 0x00, 1, 0x00, 0}, {Rot::rlca, 0x42, 0, 0x84, 0},
        {Rot::rrca, 0x01, 0, 0x80, 1}, {Rot::rrca, 0x00, 1, 0x00, 0}, {Rot::rrca, 0x42, 1, 0x21, 0},
        {Rot::rla, 0x80, 0, 0x00, 1},  {Rot::rla, 0x00, 1, 0x01, 0},  {Rot::rla, 0x95, 1, 0x2B, 1},
        {Rot::rra, 0x01, 0, 0x00, 1},  {Rot::rra, 0x00, 1, 0x80, 0},  {Rot::rra, 0x81, 1, 0xC0, 1},
    };
    for (const Case& k : cases) {
        Cpu cpu;
        // Starts Z, N and H at 1, so the zeros expected below show that the helper really clears
        // them.
        cpu.preset(1);
        cpu.ctx.a = k.a;
        cpu.ctx.flag_c = k.carry_in;
        switch (k.op) {
        case Rot::rlca: gb_rlca(&cpu.ctx); break;
        case Rot::rrca: gb_rrca(&cpu.ctx); break;
        case Rot::rla: gb_rla(&cpu.ctx); break;
        case Rot::rra: gb_rra(&cpu.ctx); break;
        }
        const std::string label = "rot " + std::to_string(static_cast<int>(k.op)) + " A=" + std::to_string(k.a);
        EXPECT_EQ(k.result, cpu.ctx.a) << label;
        expect_flags(cpu.ctx, {0, 0, 0, k.carry_out}, 1, label);
    }
}

// Z is the inverse of the tested bit: bit 3 of 0x08 is set, so Z is 0; in 0xF7 it is clear, so Z
// is 1. N must become 0 and H must become 1. The carry is not set after preset here, so kKeep can
// be compared with the preset directly.
TEST(Alu, BitTestSetsZeroFromTheBitAndKeepsCarry) {
    struct Case {
        u8 bit, value, z;
    } cases[] = {{7, 0x7F, 1}, {7, 0x80, 0}, {0, 0x01, 0}, {0, 0xFE, 1}, {3, 0x08, 0}, {3, 0xF7, 1}};
    for (const Case& k : cases) {
        for (u8 preset : {0, 1}) {
            Cpu cpu;
            cpu.preset(preset);
            gb_bit(&cpu.ctx, k.bit, k.value);
            expect_flags(cpu.ctx, {k.z, 0, 1, kKeep}, preset,
                         "bit " + std::to_string(k.bit) + " of " + std::to_string(k.value));
        }
    }
}

// H reports the carry out of bit 11 and C the one out of bit 15. 0x0FFF + 1 sets only H; 0x8000 +
// 0x8000 sets only C, as its low twelve bits are zero. That sum is also 0x0000, yet Z must still
// show the preset.
TEST(Alu, Add16LeavesZeroAndCarriesFromBits11And15) {
    struct Case {
        u16 hl, value, result;
        Flags flags;
    } cases[] = {
        {0x0FFF, 0x0001, 0x1000, {kKeep, 0, 1, 0}},
        {0xFFFF, 0x0001, 0x0000, {kKeep, 0, 1, 1}},
        {0x8000, 0x8000, 0x0000, {kKeep, 0, 0, 1}},
        {0x00FF, 0x0001, 0x0100, {kKeep, 0, 0, 0}}, // no carry from bit 7 counts
        {0x1234, 0x1111, 0x2345, {kKeep, 0, 0, 0}},
    };
    for (const auto& k : cases) {
        for (u8 preset : {0, 1}) {
            Cpu cpu;
            cpu.preset(preset);
            cpu.ctx.hl = k.hl;
            gb_add16(&cpu.ctx, k.value);
            const std::string label = "HL=" + std::to_string(k.hl) + " + " + std::to_string(k.value);
            EXPECT_EQ(k.result, cpu.ctx.hl) << label;
            expect_flags(cpu.ctx, k.flags, preset, label);
        }
    }
}

// --- decimal adjust --------------------------------------------------------

TEST(Alu, DecimalAdjustAfterAdditionAndSubtraction) {
    // After an addition, 0x06 is added if H is set or the low digit exceeds 9, and 0x60 if C is
    // set or A exceeds 0x99: 0x9A gets both and wraps to 0x00 with C set. After a subtraction only
    // the flags decide: 0xFF with H and C loses 0x66 and becomes 0x99, while 0x45 with neither
    // stays. H is expected clear in every row.
    struct Case {
        u8 a, n, h, c;
        u8 result;
        Flags flags; // N is always kept
    } cases[] = {
        // after additions
        {0x7D, 0, 0, 0, 0x83, {0, 0, 0, 0}}, // 0x45 + 0x38
        {0x9A, 0, 0, 0, 0x00, {1, 0, 0, 1}}, // 0x99 + 0x01
        {0x05, 0, 0, 1, 0x65, {0, 0, 0, 1}}, // 0x90 + 0x75
        {0x0A, 0, 0, 0, 0x10, {0, 0, 0, 0}},
        {0x12, 0, 1, 0, 0x18, {0, 0, 0, 0}}, // 0x09 + 0x09
        {0xA0, 0, 0, 0, 0x00, {1, 0, 0, 1}},
        {0x99, 0, 0, 0, 0x99, {0, 0, 0, 0}},
        {0xFA, 0, 0, 0, 0x60, {0, 0, 0, 1}},
        {0x00, 0, 0, 0, 0x00, {1, 0, 0, 0}},
        // after subtractions
        {0x0F, 1, 1, 0, 0x09, {0, 1, 0, 0}}, // 0x10 - 0x01
        {0x00, 1, 0, 1, 0xA0, {0, 1, 0, 1}},
        {0xFF, 1, 1, 1, 0x99, {0, 1, 0, 1}}, // 0x00 - 0x01
        {0x45, 1, 0, 0, 0x45, {0, 1, 0, 0}},
        {0x66, 1, 0, 1, 0x06, {0, 1, 0, 1}},
    };
    for (const auto& k : cases) {
        Cpu cpu;
        cpu.ctx.a = k.a;
        cpu.ctx.flag_n = k.n;
        cpu.ctx.flag_h = k.h;
        cpu.ctx.flag_c = k.c;
        // Set so that a non-zero result has to clear it.
        cpu.ctx.flag_z = 1;
        gb_daa(&cpu.ctx);
        const std::string label = "DAA A=" + std::to_string(k.a) + " n" + std::to_string(k.n) + " h" +
                                  std::to_string(k.h) + " c" + std::to_string(k.c);
        EXPECT_EQ(k.result, cpu.ctx.a) << label;
        // No row uses kKeep, so the preset passed here has no effect.
        expect_flags(cpu.ctx, k.flags, 0, label);
    }
}

// Every pair of BCD operands: ADD then DAA gives the decimal sum, SUB then
// DAA the decimal difference, with the carry as the decimal carry or borrow.
TEST(Alu, DecimalAdjustGivesDecimalArithmeticForEveryBcdPair) {
    // Valid for 0 to 99 only, 45 becoming 0x45; 100 would give 0xA0, which is not a decimal pair.
    // The sums and differences below are therefore reduced modulo 100 first.
    auto bcd = [](int v) { return static_cast<u8>(((v / 10) << 4) | (v % 10)); };
    for (int x = 0; x < 100; x++) {
        for (int y = 0; y < 100; y++) {
            Cpu cpu;
            cpu.ctx.a = bcd(x);
            gb_add8(&cpu.ctx, bcd(y));
            gb_daa(&cpu.ctx);
            // ASSERT ends the test at the first wrong pair instead of reporting up to ten thousand
            // of them.
            ASSERT_EQ(bcd((x + y) % 100), cpu.ctx.a) << x << " + " << y;
            ASSERT_EQ(x + y >= 100 ? 1 : 0, cpu.ctx.flag_c) << x << " + " << y;
            ASSERT_EQ((x + y) % 100 == 0 ? 1 : 0, cpu.ctx.flag_z) << x << " + " << y;

            // Only A needs reloading: gb_sub8 sets all four flags itself, so nothing left from the
            // addition reaches the second adjust.
            cpu.ctx.a = bcd(x);
            gb_sub8(&cpu.ctx, bcd(y));
            gb_daa(&cpu.ctx);
            // Adding 100 keeps the left side of % from going negative. For 3 - 5 this expects 98:
            // the subtraction leaves 0xFE with H and C set, and taking off 0x66 gives 0x98, with C
            // as the borrow.
            ASSERT_EQ(bcd((x - y + 100) % 100), cpu.ctx.a) << x << " - " << y;
            ASSERT_EQ(x < y ? 1 : 0, cpu.ctx.flag_c) << x << " - " << y;
        }
    }
}

// Z, N, H and C occupy bits 7 to 4 of F. Each flag is set alone in one row, so two swapped bits
// cannot go unnoticed, as they could with only the all-set and all-clear rows.
TEST(Alu, FlagPackingRoundTripsThroughTheFRegister) {
    struct Case {
        u8 z, n, h, c, f;
    } cases[] = {{1, 1, 1, 1, 0xF0}, {1, 0, 0, 0, 0x80}, {0, 1, 0, 0, 0x40},
                 {0, 0, 1, 0, 0x20}, {0, 0, 0, 1, 0x10}, {0, 0, 0, 0, 0x00}};
    for (const auto& k : cases) {
        Cpu cpu;
        cpu.ctx.flag_z = k.z;
        cpu.ctx.flag_n = k.n;
        cpu.ctx.flag_h = k.h;
        cpu.ctx.flag_c = k.c;
        EXPECT_EQ(k.f, gb_flags_byte(&cpu.ctx));

        // A second context, with every flag at 1, proves that unpacking both sets and clears the
        // flags rather than finding them already right.
        Cpu back;
        back.preset(1);
        gb_set_flags_byte(&back.ctx, static_cast<u8>(k.f | 0x0F)); // low nibble is dropped
        EXPECT_EQ(k.f, back.ctx.f);
        expect_flags(back.ctx, {k.z, k.n, k.h, k.c}, 1, "unpack " + std::to_string(k.f));
    }
}

} // namespace
