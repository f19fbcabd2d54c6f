// The opcode rows: lengths and durations against the published SM83 tables,
// the operand placeholders against the lengths, and the disassembler.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "opcodes.h"

namespace {

// Published durations in machine cycles, conditions not met; 0 marks the
// opcodes without an instruction (they cost one machine cycle here).
constexpr uint8_t kMachineCycles[256] = {
    1, 3, 2, 2, 1, 1, 2, 1, 5, 2, 2, 2, 1, 1, 2, 1, // 0x
    1, 3, 2, 2, 1, 1, 2, 1, 3, 2, 2, 2, 1, 1, 2, 1, // 1x
    2, 3, 2, 2, 1, 1, 2, 1, 2, 2, 2, 2, 1, 1, 2, 1, // 2x
    2, 3, 2, 2, 3, 3, 3, 1, 2, 2, 2, 2, 1, 1, 2, 1, // 3x
    1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 2, 1, // 4x
    1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 2, 1, // 5x
    1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 2, 1, // 6x
    2, 2, 2, 2, 2, 2, 1, 2, 1, 1, 1, 1, 1, 1, 2, 1, // 7x
    1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 2, 1, // 8x
    1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 2, 1, // 9x
    1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 2, 1, // Ax
    1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 2, 1, // Bx
    2, 3, 3, 4, 3, 4, 2, 4, 2, 4, 3, 1, 3, 6, 2, 4, // Cx
    2, 3, 3, 0, 3, 4, 2, 4, 2, 4, 3, 0, 3, 0, 2, 4, // Dx
    3, 3, 2, 0, 0, 4, 2, 4, 4, 1, 4, 0, 0, 0, 2, 4, // Ex
    3, 3, 2, 1, 0, 4, 2, 4, 3, 2, 4, 1, 0, 0, 2, 4, // Fx
};

// Bytes per instruction, opcode byte included, laid out like the table above. 0xCB counts as one
// byte here because the two-byte length of prefixed instructions is checked on the gb_cb_opcodes
// rows; opcodes without an instruction also count as one.
constexpr uint8_t kLength[256] = {
    1, 3, 1, 1, 1, 1, 2, 1, 3, 1, 1, 1, 1, 1, 2, 1, // 0x
    2, 3, 1, 1, 1, 1, 2, 1, 2, 1, 1, 1, 1, 1, 2, 1, // 1x
    2, 3, 1, 1, 1, 1, 2, 1, 2, 1, 1, 1, 1, 1, 2, 1, // 2x
    2, 3, 1, 1, 1, 1, 2, 1, 2, 1, 1, 1, 1, 1, 2, 1, // 3x
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, // 4x
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, // 5x
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, // 6x
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, // 7x
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, // 8x
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, // 9x
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, // Ax
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, // Bx
    1, 1, 3, 3, 3, 1, 2, 1, 1, 1, 3, 1, 3, 3, 2, 1, // Cx
    1, 1, 3, 1, 3, 1, 2, 1, 1, 1, 3, 1, 3, 1, 2, 1, // Dx
    2, 1, 1, 1, 1, 1, 2, 1, 2, 1, 3, 1, 1, 1, 2, 1, // Ex
    2, 1, 1, 1, 1, 1, 2, 1, 2, 1, 3, 1, 1, 1, 2, 1, // Fx
};

TEST(Opcodes, BaseRowsMatchThePublishedLengthsAndDurations) {
    // These are the same opcodes that hold 0 in kMachineCycles, so the two lists must change
    // together. Membership is compared with gb_opcode_unused for all 256 values, so a valid opcode
    // reported as unused fails as well.
    const uint8_t unused[] = {0xD3, 0xDB, 0xDD, 0xE3, 0xE4, 0xEB, 0xEC, 0xED, 0xF4, 0xFC, 0xFD};
    for (int op = 0; op < 256; op++) {
        const gb_opcode_info& row = gb_opcodes[op];
        const bool is_unused = std::memchr(unused, op, sizeof unused) != nullptr;
        EXPECT_EQ(is_unused, gb_opcode_unused(static_cast<uint8_t>(op))) << std::hex << op;
        EXPECT_EQ(kLength[op], row.length) << "length of 0x" << std::hex << op;
        // The table counts machine cycles while the rows count clock cycles, four to one: CALL a16
        // (0xCD) holds 6 and must give 24. A 0 entry becomes 4.
        const int cycles = kMachineCycles[op] == 0 ? 4 : kMachineCycles[op] * 4;
        EXPECT_EQ(cycles, row.cycles) << "cycles of 0x" << std::hex << op;
        if (is_unused) {
            EXPECT_STREQ("UNUSED", row.mnemonic);
        }
    }
}

TEST(Opcodes, ConditionalRowsCarryTheirTakenDurations) {
    for (int op = 0; op < 256; op++) {
        const gb_opcode_info& row = gb_opcodes[op];
        // Starts from the untaken duration, so a row that matches none of the masks below must
        // hold the same value in both fields.
        int taken = row.cycles;
        // The mask 0xE7 drops bits 3 and 4, which select the condition, so one test covers NZ, Z,
        // NC and C: 0x38 & 0xE7 is 0x20. The unconditional JR, 0x18, gives 0x00 and stays out.
        if ((op & 0xE7) == 0x20) taken = 12; // JR cc
        if ((op & 0xE7) == 0xC0) taken = 20; // RET cc
        if ((op & 0xE7) == 0xC2) taken = 16; // JP cc
        if ((op & 0xE7) == 0xC4) taken = 24; // CALL cc
        EXPECT_EQ(taken, row.cycles_taken) << "taken cycles of 0x" << std::hex << op;
        // The flag is checked in both directions: it must be set where the two durations differ,
        // such as 8 and 20 for RET cc, and clear everywhere else.
        EXPECT_EQ(taken != row.cycles, (row.flags & GB_OPF_CONDITIONAL) != 0) << std::hex << op;
    }
}

TEST(Opcodes, PrefixedRowsMatchThePublishedDurations) {
    for (int op = 0; op < 256; op++) {
        const gb_opcode_info& row = gb_cb_opcodes[op];
        // The low three bits of a prefixed opcode select the operand, and 6 stands for (HL), which
        // needs extra memory accesses. BIT only reads that byte and takes 12 cycles; the other
        // groups also write it back and take 16.
        const bool hl = (op & 7) == 6;
        const bool bit = op >= 0x40 && op < 0x80;
        EXPECT_EQ(2, row.length) << std::hex << op;
        EXPECT_EQ(!hl ? 8 : bit ? 12 : 16, row.cycles) << "cycles of CB 0x" << std::hex << op;
        EXPECT_EQ(row.cycles, row.cycles_taken);
        EXPECT_EQ(hl, std::strstr(row.mnemonic, "(HL)") != nullptr) << row.mnemonic;
    }
}

// The placeholder in each mnemonic must agree with the operand kind and the
// length, since the translator sizes instructions from the text.
TEST(Opcodes, OperandPlaceholdersAgreeWithKindAndLength) {
    struct Placeholder {
        const char* text;
        uint8_t kind;
        int bytes;
    } placeholders[] = {{"d16", GB_OPERAND_D16, 2}, {"a16", GB_OPERAND_A16, 2}, {"d8", GB_OPERAND_D8, 1},
                        {"a8", GB_OPERAND_A8, 1},   {"r8", GB_OPERAND_R8, 1}};
    for (int op = 0; op < 256; op++) {
        const gb_opcode_info& row = gb_opcodes[op];
        const std::string text = row.mnemonic;
        int found = 0;
        int bytes = 0;
        uint8_t kind = GB_OPERAND_NONE;
        // The loop runs on after a match so that a mnemonic containing two placeholders raises
        // found to 2 and fails below. With no match, kind stays GB_OPERAND_NONE and bytes stays 0.
        for (const Placeholder& p : placeholders) {
            if (text.find(p.text) != std::string::npos) {
                found++;
                bytes = p.bytes;
                kind = p.kind;
            }
        }
        EXPECT_LE(found, 1) << text;
        EXPECT_EQ(kind, row.operand) << text;
        // LD (a16),SP has a two-byte placeholder, so 1 + 2 gives 3. STOP shows no operand in its
        // text yet occupies two bytes, which the placeholder rule alone would miss.
        const int expected_length = op == 0x10 ? 2 : 1 + bytes; // STOP skips one byte
        EXPECT_EQ(expected_length, row.length) << text;
    }
}

TEST(Opcodes, MnemonicsUseTheAgreedSpelling) {
    struct Case {
        int op;
        const char* text;
    } cases[] = {
        {0xFA, "LD A,(a16)"}, {0x20, "JR NZ,r8"},   {0xE0, "LDH (a8),A"},  {0x22, "LD (HL+),A"},
        {0x3A, "LD A,(HL-)"}, {0xF8, "LD HL,SP+r8"}, {0xE8, "ADD SP,r8"},  {0xFF, "RST 38H"},
        {0xE2, "LD (C),A"},   {0xE9, "JP (HL)"},     {0xCB, "PREFIX CB"},  {0x10, "STOP"},
        {0x76, "HALT"},       {0x08, "LD (a16),SP"}, {0x96, "SUB (HL)"},   {0x8E, "ADC A,(HL)"},
        {0xC4, "CALL NZ,a16"}, {0xD8, "RET C"},      {0x36, "LD (HL),d8"}, {0xF1, "POP AF"},
    };
    for (const Case& k : cases) EXPECT_STREQ(k.text, gb_opcodes[k.op].mnemonic) << std::hex << k.op;
    EXPECT_STREQ("BIT 7,(HL)", gb_cb_opcodes[0x7E].mnemonic);
    EXPECT_STREQ("SWAP A", gb_cb_opcodes[0x37].mnemonic);
    EXPECT_STREQ("RES 0,B", gb_cb_opcodes[0x80].mnemonic);
    EXPECT_STREQ("SET 3,L", gb_cb_opcodes[0xDD].mnemonic);
    EXPECT_STREQ("RLC B", gb_cb_opcodes[0x00].mnemonic);
}

TEST(Opcodes, TransferFlagsMarkEveryControlTransfer) {
    // STOP and HALT belong to the set although they do not jump. The prefix byte 0xCB and the
    // opcodes without an instruction are expected to report false.
    const int transfers[] = {0x10, 0x18, 0x20, 0x28, 0x30, 0x38, 0x76, 0xC0, 0xC2, 0xC3, 0xC4, 0xC7,
                             0xC8, 0xC9, 0xCA, 0xCC, 0xCD, 0xCF, 0xD0, 0xD2, 0xD4, 0xD7, 0xD8, 0xD9,
                             0xDA, 0xDC, 0xDF, 0xE7, 0xE9, 0xEF, 0xF7, 0xFF};
    for (int op = 0; op < 256; op++) {
        bool expected = false;
        for (int t : transfers) expected |= t == op;
        EXPECT_EQ(expected, gb_opcode_transfers(static_cast<uint8_t>(op))) << std::hex << op;
    }
}

TEST(Opcodes, DisassemblerFillsInOperands) {
    struct Case {
        std::vector<uint8_t> bytes;
        int length;
        const char* text;
    } cases[] = {
        {{0xFA, 0x00, 0xC0}, 3, "LD A,(0xC000)"},
        {{0x20, 0xFD}, 2, "JR NZ,-3"},
        {{0x18, 0x05}, 2, "JR 5"},
        {{0xE0, 0x46}, 2, "LDH (0xFF46),A"},
        {{0x3E, 0x28}, 2, "LD A,0x28"},
        {{0x01, 0x34, 0x12}, 3, "LD BC,0x1234"},
        {{0xF8, 0x80}, 2, "LD HL,SP+-128"},
        {{0xCB, 0x7E}, 2, "BIT 7,(HL)"},
        {{0x10, 0x00}, 2, "STOP"},
        {{0xD3}, 1, "UNUSED"},
        {{0xC9}, 1, "RET"},
        // Too few bytes for the instruction.
        {{0xFA, 0x00}, 0, ""},
        {{0xCB}, 0, ""},
        {{}, 0, ""},
    };
    // Operand bytes are little-endian, so 00 C0 prints as 0xC000. An a8 operand prints as its full
    // address, 0x46 becoming 0xFF46, and an r8 operand prints as the signed displacement itself,
    // 0xFD becoming -3, not as a jump target.
    for (const Case& k : cases) {
        char out[32];
        // Filling the buffer with a visible character means the terminator has to come from the
        // disassembler, even in the cases that return 0 and must leave an empty string.
        std::memset(out, 'x', sizeof out);
        // For the empty vector data() may be null, so the byte count has to be tested before the
        // first byte is read.
        const int length = gb_disassemble(k.bytes.data(), static_cast<int>(k.bytes.size()), out, sizeof out);
        EXPECT_EQ(k.length, length) << k.text;
        EXPECT_STREQ(k.text, out);
    }
}

TEST(Opcodes, DisassemblerTruncatesToTheGivenBuffer) {
    const uint8_t bytes[] = {0xFA, 0x00, 0xC0};
    char out[6];
    // Six bytes leave room for five characters and the terminator, so the text is cut to "LD A,".
    // The result is still the instruction length, 3, so a caller can step on regardless of its
    // buffer size.
    EXPECT_EQ(3, gb_disassemble(bytes, 3, out, sizeof out));
    EXPECT_STREQ("LD A,", out);
}

} // namespace
